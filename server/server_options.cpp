/*
 * Turns the command line into a filled server_options, or into a text for the caller to print. The
 * options are declared first, then parsed, and then checked in a fixed order: help, stray
 * arguments, the account action, the numbers, the listen address and the database path. The first
 * problem ends the run with false and its text in `error`. Values are written along the way, so
 * after a false return `options` may be partly changed and should not be used.
 */
#include "server/server_options.h"

#include <QCommandLineParser>
#include <QHostAddress>
#include <QStandardPaths>

namespace {
// A block's length field must keep its first byte 0: that is how a block is
// told from a text message.
constexpr qint64 kMaxImageLimit = 0xFFFFFF;
}  // namespace

QString default_database_path()
{
    // The generic data location does not contain the application's name, so the path is the same
    // whatever name the program sets. On Linux it is usually
    // ~/.local/share/Zorvik/server/zorvik-server.sqlite. Nothing is created here.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Zorvik/server/zorvik-server.sqlite");
}

// `arguments` must begin with the program's name, as QCoreApplication::arguments() does, because
// the parser skips the first entry. `options` must come in holding the defaults: an option that is
// not given leaves its field alone, except the database path, which is set in either case.
bool parse_server_options(const QStringList &arguments, server_options &options, QString &error, bool &help)
{
    help = false;
    QCommandLineParser parser;
    // The figures in this text are typed in, not computed, and have to follow the code: the 2
    // checks of one account are PasswordCheckPool::kAccountAtOnce, and the 16 is 1 GiB divided by
    // the 64 MiB of an interactive hash.
    parser.setApplicationDescription(
        QStringLiteral("Zorvik user-space server: keeps each teacher's tests, versions, lists, labels, "
                       "statements and logos, and serves them to the program.\n\n"
                       "Password checks run one per core at most, and only as many at once as fit in 1 GiB of "
                       "memory with what each hash asks for (64 MiB for a new account's: 16). Each login from the "
                       "program gives its machine a token for that user, of which only a hash is kept. Every rule per address takes an IPv6 /64 as one address, and an IPv4-mapped IPv6 "
                       "address as its IPv4 one. Logins without a token are checked by turns between the "
                       "addresses they come from, and in the order they came within one address: logins from "
                       "many addresses hold a login from another back by about one check of each, however many "
                       "each sends. Logins that carry their machine's token go first, by turns between addresses "
                       "too, but at most 2 of one account at once, and while logins without one wait they leave "
                       "them room for one check, a core and its memory."));
    // Declared as an ordinary option, so that asking for help comes back to the caller like any
    // other result and the parser does not end the process itself.
    const QCommandLineOption help_option({QStringLiteral("h"), QStringLiteral("help")},
                                         QStringLiteral("Show this help and exit."));
    const QCommandLineOption listen({QStringLiteral("listen")}, QStringLiteral("Address to listen on (default 127.0.0.1)."),
                                    QStringLiteral("ADDRESS"));
    // The default named here is only help text. The port really used without this option is the
    // one `options` came with, so the two must be changed together; the same goes for the other
    // defaults typed into these descriptions.
    const QCommandLineOption port({QStringLiteral("port")},
                                  QStringLiteral("Port to listen on (default 7788; 0 lets the system choose)."),
                                  QStringLiteral("N"));
    // The default is filled in from the function that also supplies it at the end of parsing, so
    // the help shows the path for the user who runs it.
    const QCommandLineOption database({QStringLiteral("database")},
                                      QStringLiteral("Database file (default %1).").arg(default_database_path()),
                                      QStringLiteral("FILE"));
    // 4194304 bytes are 4 MiB. The range check further down accepts 1024 bytes up to 1 GiB.
    const QCommandLineOption max_text({QStringLiteral("max-message-bytes")},
                                      QStringLiteral("Largest text message accepted (default 4194304)."),
                                      QStringLiteral("BYTES"));
    const QCommandLineOption max_image({QStringLiteral("max-image-bytes")},
                                       QStringLiteral("Largest image block accepted (default %1).").arg(wire::max_image_block_bytes),
                                       QStringLiteral("BYTES"));
    const QCommandLineOption idle({QStringLiteral("idle-timeout")},
                                  QStringLiteral("Seconds after a client's last whole message before its "
                                                 "connection is closed (default 1800)."),
                                  QStringLiteral("SECONDS"));
    const QCommandLineOption login_timeout({QStringLiteral("login-timeout")},
                                           QStringLiteral("Seconds a connection may stay without logging in before "
                                                          "it is closed, once any login it sent has been answered; "
                                                          "the client is told why (default 30)."),
                                           QStringLiteral("SECONDS"));
    const QCommandLineOption max_connections({QStringLiteral("max-connections")},
                                             QStringLiteral("Clients connected at once (default 1024: four large "
                                                            "schools, fewer when the open-file limit is lower). At "
                                                            "the cap a new one takes the place of the oldest not "
                                                            "logged in that is not logging in, which is told why; "
                                                            "with none, new ones wait until one leaves."),
                                             QStringLiteral("N"));
    const QCommandLineOption max_per_account({QStringLiteral("max-connections-per-account")},
                                             QStringLiteral("Connections logged in as one account at once (default "
                                                            "16: a teacher's computers). A further login of it is "
                                                            "refused even with the right password, and its "
                                                            "connection closed; the client is told why. A computer "
                                                            "that went away without closing its connection keeps "
                                                            "the place until the idle timeout."),
                                             QStringLiteral("N"));
    const QCommandLineOption max_unauthenticated(
        {QStringLiteral("max-unauthenticated-per-address")},
        QStringLiteral("Connections not yet logged in kept from one address (default 256: the teachers of a large "
                       "school logging in at once behind one router). A further one from there takes the place of "
                       "the oldest that has sent no whole login, or none since its last answer; one whose login "
                       "is being checked or answered is never closed. Logins being checked from one address are "
                       "capped at as many without a token: a further one is not checked unless it carries its "
                       "machine's token, and those that carry one take none of that share. "
                       "Either way the client is told why."),
        QStringLiteral("N"));
    // This delay and the longest one below work as a pair: the first is where the doubling starts,
    // the second where it stops.
    const QCommandLineOption refusal({QStringLiteral("refusal-delay")},
                                     QStringLiteral("Milliseconds before a refused login is answered; doubles with "
                                                    "each further refusal of the same name from the same address. "
                                                    "Until it has been answered and its delay has passed, further "
                                                    "logins of that name from there are answered at once with the "
                                                    "time left to wait, and not checked, whether or not the refused "
                                                    "client is still connected: one name from one address is "
                                                    "checked at most once per delay, twice a minute at the default "
                                                    "longest one. A login that carries the token its machine got at "
                                                    "its last login of that name is held in the same way only by "
                                                    "the token's own refusals from that address, doubling from the "
                                                    "shortest, whatever other clients send. Each of those counts "
                                                    "against its name from there too, its delay added after what "
                                                    "the name still had to wait, and the name is not checked there "
                                                    "while a check with the token runs: a copy of a token, used "
                                                    "with it and without it, gets one check per delay as without "
                                                    "it, but for its own first, shorter delays (default 500)."),
                                     QStringLiteral("MS"));
    // With the defaults the delays go 500, 1000, 2000, 4000, 8000 and 16000 ms; the next doubling
    // would give 32000, so the cap of 30000 takes over from there.
    const QCommandLineOption max_refusal({QStringLiteral("max-refusal-delay")},
                                         QStringLiteral("The longest that delay grows to, in milliseconds "
                                                        "(default 30000)."),
                                         QStringLiteral("MS"));
    // Only the name is a value of the option. A password given as an argument could be seen in the
    // system's list of processes.
    const QCommandLineOption add_user({QStringLiteral("add-user")},
                                      QStringLiteral("Create an account; the password is read from the terminal, "
                                                     "or as one line from standard input."),
                                      QStringLiteral("NAME"));
    const QCommandLineOption set_password({QStringLiteral("set-password")},
                                          QStringLiteral("Change the password of an account and forget the "
                                                        "tokens its machines got at their logins, both or neither: "
                                                        "when it cannot, it says that nothing was changed, and "
                                                        "why."),
                                          QStringLiteral("NAME"));
    const QCommandLineOption remove_user({QStringLiteral("remove-user")},
                                         QStringLiteral("Remove an account and everything stored for it."),
                                         QStringLiteral("NAME"));
    // Without a value name this is a plain flag. In "--list-users anna" the name is left over as a
    // positional argument and is refused below.
    const QCommandLineOption list_users({QStringLiteral("list-users")}, QStringLiteral("List the accounts."));
    // An option has to be in this list as well as declared above: one left out would be reported
    // as unknown on the command line, and isSet() would not find it.
    parser.addOptions({help_option, listen, port, database, max_text, max_image, idle, login_timeout, max_connections,
                       max_per_account, max_unauthenticated, refusal, max_refusal, add_user, set_password,
                       remove_user, list_users});

    // parse() only reports a failure, where process() would print it and exit. Unknown options and
    // missing values end here, even when --help is given beside them.
    if (!parser.parse(arguments)) {
        error = parser.errorText();
        return false;
    }
    // Help comes back as false with `help` set and the text in `error`; main() then prints it to
    // standard output and exits with 0. Standing before the checks below, it still works beside a
    // stray argument or a bad number.
    if (parser.isSet(help_option)) {
        help = true;
        error = parser.helpText();
        return false;
    }
    if (!parser.positionalArguments().isEmpty()) {
        error = QStringLiteral("unexpected argument: %1").arg(parser.positionalArguments().first());
        return false;
    }

    // Counts the different actions given, not how often each one appears: "--add-user a --add-user
    // b" is one action, and value() gives the last name, b.
    int actions = 0;
    auto take_action = [&](const QCommandLineOption &o, server_options::Action a, bool has_name) {
        if (!parser.isSet(o))
            return;
        ++actions;
        // Without an action option this is never reached and the caller's action stands. With two,
        // the later call below overwrites the earlier one, which does no harm as the count then
        // refuses the command line.
        options.action = a;
        if (has_name)
            options.account = parser.value(o);
    };
    take_action(add_user, server_options::Action::AddUser, true);
    take_action(set_password, server_options::Action::SetPassword, true);
    take_action(remove_user, server_options::Action::RemoveUser, true);
    // Listing concerns no single account, so options.account stays as it was.
    take_action(list_users, server_options::Action::ListUsers, false);
    if (actions > 1) {
        error = QStringLiteral("give only one of --add-user, --set-password, --remove-user, --list-users");
        return false;
    }

    // Reads one numeric option into `out` if it lies from `low` to `high`, both included. An
    // option not given counts as a success and leaves `out` untouched, which is how the defaults
    // survive.
    auto number = [&](const QCommandLineOption &o, qint64 low, qint64 high, qint64 &out) {
        if (!parser.isSet(o))
            return true;
        bool ok = false;
        const qint64 v = parser.value(o).toLongLong(&ok);
        // `ok` is needed beside the range: text such as "abc" converts to 0, which would pass as a
        // port. A number too large for qint64 clears `ok` too.
        if (!ok || v < low || v > high) {
            error = QStringLiteral("--%1 must be a number from %2 to %3").arg(o.names().first()).arg(low).arg(high);
            return false;
        }
        out = v;
        return true;
    };
    // number() writes through a qint64 reference and these fields are narrower, so they go through
    // copies. Each copy starts from the field's present value, so writing it back changes nothing
    // when its option was not given.
    qint64 p = options.port, idle_s = options.idle_timeout_s, login_s = options.login_timeout_s,
           refusal_ms = options.refusal_delay_ms, max_refusal_ms = options.max_refusal_delay_ms,
           connections = options.max_connections, unauthenticated = options.max_unauthenticated_per_address,
           per_account = options.max_connections_per_account;
    // The chain stops at the first bad number, so with several the error names the first in this
    // order, not in that of the command line. "--port 70000" gives "--port must be a number from 0
    // to 65535". The limits hold beside an account action too.
    if (!number(port, 0, 65535, p) || !number(max_text, 1024, 1024LL * 1024 * 1024, options.max_text_bytes) ||
        !number(max_image, 1024, kMaxImageLimit, options.max_image_bytes) ||
        !number(idle, 1, 7 * 24 * 3600, idle_s) || !number(login_timeout, 1, 3600, login_s) ||
        !number(refusal, 1, 60000, refusal_ms) || !number(max_refusal, 1, 600000, max_refusal_ms) ||
        !number(max_connections, 1, 1000000, connections) || !number(max_unauthenticated, 1, 1000000, unauthenticated) ||
        !number(max_per_account, 1, 1000000, per_account))
        return false;
    // The casts lose nothing as long as the upper limits above fit the fields: the largest among
    // the int ones is 1000000, and 65535 just fits a quint16. Whoever raises a limit has to check
    // this again.
    options.max_connections = int(connections);
    options.max_connections_per_account = int(per_account);
    options.max_unauthenticated_per_address = int(unauthenticated);
    options.refusal_delay_ms = int(refusal_ms);
    options.max_refusal_delay_ms = int(max_refusal_ms);
    options.port = quint16(p);
    options.idle_timeout_s = int(idle_s);
    options.login_timeout_s = int(login_s);

    if (parser.isSet(listen)) {
        options.listen = parser.value(listen);
        if (QHostAddress(options.listen).isNull()) {
            error = QStringLiteral("--listen needs an IP address, not \"%1\"").arg(options.listen);
            return false;
        }
    }
    // A path given by the user is taken as it stands, and a relative one stays relative. Whether
    // the file can be opened shows only when main() opens the store.
    options.database = parser.isSet(database) ? parser.value(database) : default_database_path();
    return true;
}
