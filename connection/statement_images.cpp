#include "connection/statement_images.h"
#include "app/core/globals.h"
#include "app/core/image_sources.h"
#include "app/core/safe_name.h"
#include "connection/client_connection.h"
#include "connection/logo_transfer.h"
#include "connection/wire_messages.h"
#include <QFile>
#include <QObject>

void get_images_list_from_text(const QStringList &texts, QStringList &names)
{
    for (const QString &text : texts)
        for (const image_source &source : image_sources(text))
            names << image_source_file_name(source.value);
}

void get_images_list_from_statement(const QString &html, QStringList &names)
{
    get_images_list_from_text(QStringList{html}, names);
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
    for (const QString &name : names)
        if (is_safe_path_component(name))
            QFile::remove(__QS_path_user_statement_images + name);
    remove_statement_images_from_server(names, user_name, connection);
}

void remove_statement_images_from_server(const QStringList &names, const QString &user_name,
                                         ClientConnection *connection)
{
    if (names.isEmpty())
        return;
    connection->sendMessage(
        add_end_marker(QStringLiteral("REM_IM_STATEMENT:") + user_name + __QS_sep_user + names.join(__QS_sep_fields)));
}
