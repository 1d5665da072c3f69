/*
 * Finds the pictures named in statement HTML and keeps the local folder and the server in step
 * with them. Showing a statement takes two steps: bring_statement_images fetches what is missing,
 * then statement_images_here points the HTML at the folder's files. Both rely on
 * picture_elsewhere, which holds back names that may belong to two different pictures. Those
 * names, and the sources several statements share, are stored by check_statement_pictures in the
 * login's StatementImageFetch, so it has to run before the other functions can take them into
 * account.
 */
#include "connection/statement_images.h"
#include "app/core/globals.h"
#include "app/core/image_sources.h"
#include "app/core/safe_name.h"
#include "app/core/statement_image_names.h"
#include "connection/client_connection.h"
#include "app/message_box.h"
#include "connection/logo_transfer.h"
#include "connection/statement_image_fetch.h"
#include "connection/wire_messages.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>

void get_images_list_from_text(const QStringList &texts, QStringList &names)
{
    // Names are added after those already in the list, and a picture shown twice is listed twice.
    for (const QString &text : texts)
        for (const image_source &source : image_sources(text))
            names << image_source_file_name(source.value);
}

void get_images_list_from_statement(const QString &html, QStringList &names)
{
    get_images_list_from_text(QStringList{html}, names);
}

namespace {
// The picture's name when its source names a file this computer lacks (a
// statement saved on another computer names that one's folder); empty otherwise.
QString name_elsewhere(const QString &source)
{
    // A path that exists here gives an empty name, because the HTML can already show that file and
    // nothing has to be fetched or replaced.
    const QString path = image_source_path(source);
    if (path.isEmpty() || QFileInfo::exists(path))
        return {};
    // The name is later appended to the folder's path, so one that is no plain file name counts as
    // no picture.
    const QString name = image_source_file_name(path);
    return is_safe_path_component(name) ? name : QString();
}

bool named_alike(const QString &name)
{
    // Before the first login there is no fetch to ask, and no name counts as alike.
    const StatementImageFetch *fetch = StatementImageFetch::current();
    return fetch && fetch->named_alike(name);
}

// That name, unless two computers' pictures were stored under it
// (pictures_named_alike): the folder's or the server's file of that name is
// then perhaps another statement's picture, and this one's is not fetched
// nor shown from it.
QString picture_elsewhere(const QString &source)
{
    const QString name = name_elsewhere(source);
    return named_alike(name) ? QString() : name;
}

// The name is joined directly to the folder string. An empty name would test the folder itself, so
// callers check for that first.
bool in_folder(const QString &name) { return QFileInfo::exists(__QS_path_user_statement_images + name); }

void remove_from_folder(const QStringList &names)
{
    for (const QString &name : names)
        if (is_safe_path_component(name))
            QFile::remove(__QS_path_user_statement_images + name);
}
}  // namespace

QStringList missing_statement_images(const QStringList &texts)
{
    QStringList names;
    for (const QString &text : texts)
        for (const image_source &source : image_sources(text))
            if (const QString name = picture_elsewhere(source.value);
                !name.isEmpty() && !names.contains(name) && !in_folder(name))
                names << name;
    return names;
}

void bring_statement_images(const QStringList &texts)
{
    StatementImageFetch *fetch = StatementImageFetch::current();
    if (!fetch)
        return;
    QStringList missing;
    // Names already refused in this login are left out before fetching, which also keeps the
    // warning below from coming back at every redraw.
    for (const QString &name : missing_statement_images(texts))
        if (!fetch->known_unavailable(name))
            missing << name;
    if (missing.isEmpty())
        return;
    const picture_fetch_outcome got = fetch->fetch(missing);
    // Also empty when another fetch was already running; that one reports its own failures.
    if (got.not_had.isEmpty())
        return;
    QString why;
    // One reason covers the whole list, the last one the fetch set: if the connection ends after
    // the server lacked a picture, the text speaks of the connection.
    switch (got.reason) {
    case picture_fetch_outcome::why::earlier_server:
        why = QObject::tr("This server does not send statement pictures back. Copy them into the folder %1 from "
                          "the computer where they were inserted.")
                  .arg(QDir::toNativeSeparators(__QS_path_user_statement_images));
        break;
    case picture_fetch_outcome::why::no_connection:
        why = QObject::tr("There is no connection with the server. Please, connect again to have them.");
        break;
    default:
        why = QObject::tr("The server does not hold them.");
    }
    show_warning(nullptr,
                 QObject::tr("These pictures of the statements are not on this computer and could not be had from "
                             "the server: %1")
                     .arg(got.not_had.join(QStringLiteral(", "))),
                 why);
}

void check_statement_pictures(const std::vector<struct_statement> &statements)
{
    StatementImageFetch *fetch = StatementImageFetch::current();
    if (!fetch)
        return;
    QStringList texts;
    for (const struct_statement &s : statements)
        texts << s.QS_statement << s.QS_answers;
    // Has to be stored before the last loop, where named_alike reads it back through the current
    // fetch.
    fetch->set_named_alike(pictures_named_alike(texts, folder_ignores_case(__QS_path_user_statement_images)));
    QSet<QString> seen, shared;
    for (const struct_statement &s : statements) {
        // Collecting each statement's sources in a set first keeps a picture repeated within one
        // statement from counting as shared. If one statement shows a, a and the next a, b, the
        // sets are {a} and {a, b}, and only a is shared.
        QSet<QString> own;
        for (const image_source &source : image_sources(s.QS_statement + s.QS_answers))
            own.insert(source.value);
        for (const QString &source : own)
            if (seen.contains(source))
                shared.insert(source);
        seen.unite(own);
    }
    fetch->set_shared_sources(shared);
    QStringList check;
    for (const struct_statement &s : statements) {
        bool in_doubt = false;
        for (const QString &text : {s.QS_statement, s.QS_answers})
            for (const image_source &source : image_sources(text))
                in_doubt = in_doubt || named_alike(name_elsewhere(source.value));
        // first_word_on marks the statement as told when asked, so it must come second: asked
        // first, it would also mark statements that are not in doubt.
        if (in_doubt && fetch->first_word_on(s.ui32_statement_id))
            check << s.QS_name;
    }
    if (check.isEmpty())
        return;
    show_warning(nullptr,
                 QObject::tr("Check the pictures of these statements: %1. An earlier version stored each under the "
                             "name of a picture of another statement, inserted on another computer, and this "
                             "computer cannot tell which of the two is theirs, so it shows neither.")
                     .arg(check.join(QStringLiteral(", "))),
                 QObject::tr("Open each on the computer where it was written and save it there: it shows its own "
                             "picture there, and the save gives the picture a name of its own on every computer. "
                             "Where that computer is not at hand, insert the picture again."));
}

QStringList pictures_shared_in_bank(const QStringList &texts)
{
    const StatementImageFetch *fetch = StatementImageFetch::current();
    QStringList names;
    // Matching is by the source as written, not by file name, so equal names in different folders
    // are not taken for one file. Without a login's fetch the result is empty.
    if (fetch)
        for (const QString &text : texts)
            for (const image_source &source : image_sources(text))
                if (fetch->shares_source(source.value))
                    names << image_source_file_name(source.value);
    return names;
}

QString statement_images_here(const QString &html)
{
    QString out;
    qsizetype from = 0;
    for (const image_source &source : image_sources(html)) {
        const QString name = picture_elsewhere(source.value);
        if (name.isEmpty() || !in_folder(name))
            continue;
        // Copies the text between the last replaced source and this one, which needs the sources
        // in text order. For a source at 10 of length 5, characters 0 to 9 are copied, the
        // folder's path is written and from becomes 15.
        out += html.mid(from, source.start - from);
        out += image_source_text(__QS_path_user_statement_images + name);
        from = source.start + source.length;
    }
    // from is still 0 when nothing was replaced, and the HTML is returned unchanged.
    return from == 0 ? html : out + html.mid(from);
}

void upload_statement_images(const QStringList &names, ClientConnection *connection)
{
    if (names.isEmpty())
        return;
    upload_images(names, QObject::tr("statement images!!!"), QStringLiteral("IMP:"),
                  __QS_path_user_statement_images, connection);
}

void remove_statement_images_client(const QStringList &names, const QString &user_name, ClientConnection *connection)
{
    if (names.isEmpty())
        return;
    // Whether another statement still shows these files is not checked here, unlike in
    // remove_pictures_of_statement; the caller has to leave such names out.
    remove_from_folder(names);
    remove_statement_images_from_server(names, user_name, connection);
}

void remove_pictures_of_statement(const QString &html, const QStringList &others, const QString &user_name,
                                  ClientConnection *connection)
{
    QSet<QString> shown;
    for (const QString &text : others)
        for (const image_source &source : image_sources(text))
            shown.insert(source.value);
    // names goes to the server and here to the local folder; here lacks the names stored alike.
    QStringList names, here;
    for (const image_source &source : image_sources(html)) {
        // Another statement shows that very file (a copy that kept it): it stays.
        if (shown.contains(source.value))
            continue;
        const QString name = image_source_file_name(source.value);
        names << name;
        // Going through name_elsewhere limits the test to sources whose file this computer lacks.
        if (!named_alike(name_elsewhere(source.value)))
            here << name;
    }
    remove_from_folder(here);
    remove_statement_images_from_server(names, user_name, connection);
}

void remove_statement_images_from_server(const QStringList &names, const QString &user_name,
                                         ClientConnection *connection)
{
    if (names.isEmpty())
        return;
    // All names travel in one request. The connection is used only when there are names, and must
    // not be null then.
    connection->sendMessage(
        add_end_marker(QStringLiteral("REM_IM_STATEMENT:") + user_name + __QS_sep_user + names.join(__QS_sep_fields)));
}
