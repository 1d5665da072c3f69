#pragma once
// Images of the statement bank's HTML: finding their names, uploading the
// files and removing them from the folder and from the server.
#include "app/core/records.h"
#include "app/core/statement_image_names.h"  // pictures_named_alike
#include <QSet>
#include <QString>
#include <QStringList>
#include <vector>

class ClientConnection;

// Appends the file name of every image source (app/core/image_sources.h), in text order.
void get_images_list_from_text(const QStringList &texts, QStringList &names);
void get_images_list_from_statement(const QString &html, QStringList &names);
// The pictures of the texts whose source names a file this computer lacks
// and the statement-images folder lacks too, each once, in text order.
QStringList missing_statement_images(const QStringList &texts);
// When a statement is shown, printed or opened: its pictures missing here
// are fetched from the server into the folder, and the teacher is told of
// those that could not be had (once per login).
void bring_statement_images(const QStringList &texts);
// When the bank's statements arrive: those names are kept for the login, and
// the teacher is told, once a login, which statements show a picture stored
// under one of them from another computer (they show none of them here).
void check_statement_pictures(const std::vector<struct_statement> &statements);
// The names of the texts' pictures whose very file (the source as written)
// another statement of the bank shows too: a copy that kept it.
QStringList pictures_shared_in_bank(const QStringList &texts);
// The HTML with each picture whose source names a file this computer lacks
// shown from the folder's file of that name, when there is one: a statement
// saved on another computer names that computer's folder.
QString statement_images_here(const QString &html);
void upload_statement_images(const QStringList &names, ClientConnection *connection);
void remove_statement_images_client(const QStringList &names, const QString &user_name, ClientConnection *connection);
// A statement removed (`html`: its texts as stored): its pictures go from
// this folder and from the server; one stored alike from another computer
// (pictures_named_alike) stays in this folder, whose file of that name may
// be another statement's own, and goes from the server all the same, whose
// file may be this one's. One whose source another statement of `others`
// names as well (a duplicate that kept it) stays in both.
void remove_pictures_of_statement(const QString &html, const QStringList &others, const QString &user_name,
                                  ClientConnection *connection);
void remove_statement_images_from_server(const QStringList &names, const QString &user_name,
                                         ClientConnection *connection);
