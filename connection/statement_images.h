#pragma once
// Images of the statement bank's HTML: finding their names, uploading the
// files and removing them from the folder and from the server.
#include <QString>
#include <QStringList>

class ClientConnection;

// Appends the file name of every image source (app/core/image_sources.h), in text order.
void get_images_list_from_text(const QStringList &texts, QStringList &names);
void get_images_list_from_statement(const QString &html, QStringList &names);
void upload_statement_images(const QStringList &names, ClientConnection *connection);
void remove_statement_images_client(const QStringList &names, const QString &user_name, ClientConnection *connection);
void remove_statement_images_from_server(const QStringList &names, const QString &user_name,
                                         ClientConnection *connection);
