/*
 * Carries out one account command against the user store and turns the outcome into an exit
 * status, 0 for done and 1 for anything else. Listing and removing act on the store at once.
 * Adding a user and changing a password share one path: the account is looked up, the password is
 * read and checked, its hash is made, and only that hash goes to the store. Names listed go to
 * standard output, while prompts, errors and confirmations go to standard error, so a listing can
 * be piped cleanly.
 */
#include "server/account_commands.h"

#include "app/core/wire_constants.h"
#include "server/password_hash.h"
#include "server/user_store.h"
#include "server/wire_payload.h"

#include <cstdio>
#include <iostream>
#include <string>
#include <termios.h>
#include <unistd.h>

namespace {
void print_error(const QString &text)
{
    std::fprintf(stderr, "zorvik-server: %s\n", text.toLocal8Bit().constData());
}

// One line from the terminal without echo.
bool read_hidden_line(const char *prompt, std::string &line)
{
    std::fprintf(stderr, "%s", prompt);
    std::fflush(stderr);
    termios old_mode{};
    // Remembers whether the mode could be read, so that only a mode really obtained is changed and
    // later put back.
    const bool have_mode = tcgetattr(STDIN_FILENO, &old_mode) == 0;
    if (have_mode) {
        termios quiet = old_mode;
        quiet.c_lflag &= ~tcflag_t(ECHO);
        // TCSAFLUSH also discards input typed before the prompt, so stray keys do not become part
        // of the password.
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
    }
    // The result is held rather than returned, because echo must come back on even when input has
    // ended.
    const bool ok = bool(std::getline(std::cin, line));
    if (have_mode)
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &old_mode);
    // The user's Enter was not echoed, so the cursor is moved to a new line here.
    std::fprintf(stderr, "\n");
    return ok;
}

// The password as the program's login sends it: each character as one
// Latin-1 byte.
bool read_password(QByteArray &password)
{
    std::string first;
    // Typing at a terminal is unseen, so it is asked for twice; piped input is a single line taken
    // as it is.
    if (isatty(STDIN_FILENO)) {
        std::string second;
        if (!read_hidden_line("Password: ", first) || !read_hidden_line("Password again: ", second))
            return false;
        if (first != second) {
            print_error(QStringLiteral("the two passwords differ"));
            return false;
        }
    } else if (!std::getline(std::cin, first)) {
        print_error(QStringLiteral("no password on standard input"));
        return false;
    }
    // getline removes only the line feed, so a line ending in CR LF would otherwise leave a
    // carriage return in the password.
    if (!first.empty() && first.back() == '\r')
        first.pop_back();
    const QString text = QString::fromLocal8Bit(first.data(), qsizetype(first.size()));
    std::fill(first.begin(), first.end(), '\0');
    if (text.isEmpty()) {
        print_error(QStringLiteral("the password must not be empty"));
        return false;
    }
    // toLatin1 cannot represent characters above 0xFF, and different passwords could then end up
    // as the same bytes. For example, é (U+00E9) passes and becomes the one byte E9, while €
    // (U+20AC) is refused.
    for (QChar c : text)
        if (c.unicode() > 0xFF) {
            print_error(QStringLiteral("the program sends passwords in Latin-1: use only Latin-1 characters"));
            return false;
        }
    password = text.toLatin1();
    return true;
}
}  // namespace

// Fills `why` only when it returns false. The tests go from form and length to character range to
// protocol separators, and the first that fails gives the reason.
bool is_valid_account_name(const QString &name, QString &why)
{
    if (!wire_payload::is_plain_name(name) || name.size() > 64) {
        why = QStringLiteral("a user name is one plain name of at most 64 characters, without / \\ .. or control characters");
        return false;
    }
    for (QChar c : name)
        if (c.unicode() > 0xFF) {
            why = QStringLiteral("a user name may only hold Latin-1 characters");
            return false;
        }
    // The name opens every request payload, followed by one of these.
    if (name.contains(QLatin1String(wire::sep_parts)) || name.contains(QLatin1String(wire::sep_user)) ||
        name.trimmed() != name) {
        why = QStringLiteral("a user name may not hold \"---\" or \"+|-+|-\" nor begin or end with a blank");
        return false;
    }
    return true;
}

int run_account_command(UserStore &store, const server_options &options)
{
    // Comes before the switch, so even listing and removing fail when the library cannot start.
    if (!password_hash::init()) {
        print_error(QStringLiteral("libsodium could not be started"));
        return 1;
    }
    const QString &name = options.account;
    switch (options.action) {
    case server_options::Action::ListUsers:
        for (const QString &n : store.account_names())
            std::printf("%s\n", n.toLocal8Bit().constData());
        return 0;
    case server_options::Action::RemoveUser:
        if (!store.remove_account(name)) {
            print_error(QStringLiteral("no user \"%1\"").arg(name));
            return 1;
        }
        std::fprintf(stderr, "removed user \"%s\" and everything stored for it\n", name.toLocal8Bit().constData());
        return 0;
    case server_options::Action::AddUser:
    case server_options::Action::SetPassword: {
        const bool adding = options.action == server_options::Action::AddUser;
        QString why;
        // The name rules apply only to new accounts; for a password change it is enough that the
        // account exists.
        if (adding && !is_valid_account_name(name, why)) {
            print_error(why);
            return 1;
        }
        QByteArray existing;
        // `existing` only serves to learn whether the account is there. Asking before the prompt
        // spares the user from typing a password for a command that cannot succeed.
        if (!adding && !store.account_hash(name, existing)) {
            print_error(QStringLiteral("no user \"%1\"").arg(name));
            return 1;
        }
        if (adding && store.account_hash(name, existing)) {
            print_error(QStringLiteral("user \"%1\" exists already").arg(name));
            return 1;
        }
        QByteArray password;
        if (!read_password(password))
            return 1;
        const QByteArray hash = password_hash::hash(password);
        // The plain password is overwritten before the hash is examined, so the failure exits
        // below are covered too.
        password.fill('\0');
        if (hash.isEmpty()) {
            print_error(QStringLiteral("the password could not be hashed"));
            return 1;
        }
        QString error;
        if (adding && !store.add_account(name, hash, error)) {
            print_error(error);
            return 1;
        }
        if (!adding && !store.set_password(name, hash)) {
            print_error(QStringLiteral("nothing was changed: the password of \"%1\" and the tokens of its machines "
                                       "are as they were, because %2")
                            .arg(name, store.last_error()));
            return 1;
        }
        std::fprintf(stderr, "%s user \"%s\"\n", adding ? "added" : "changed the password of",
                     name.toLocal8Bit().constData());
        return 0;
    }
    // Serving is not an account command, so reaching here with it ends in status 1.
    case server_options::Action::Serve: break;
    }
    return 1;
}
