#pragma once
// The names statement pictures are stored under. Every computer of an
// account stores into its own folder and uploads to one server, so a name
// must never be given twice anywhere: earlier versions gave the first paste
// of every computer the same name, and one statement then showed another's
// picture.
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

// A name of its own: `base` (shortened, less a part drawn before), "_", 16
// hex digits drawn at random, ".", `suffix`. Drawn, not made from the
// picture's content: one picture put into two statements, on one computer
// or two, gets two names, so that removing one statement never takes the
// other's picture.
QString own_statement_image_name(const QString &base, const QString &suffix);
// Whether a name is one of those; false for a name an earlier version gave.
bool is_own_statement_image_name(const QString &name);
// For each name an earlier version gave that a source of the texts names
// by its path, the folders those sources name it in: one folder, one
// computer's picture; two or more, the first pastes of two computers,
// stored alike, of which the server keeps one.
QHash<QString, QSet<QString>> earlier_picture_folders(const QStringList &texts);
// The names of those named in two or more folders. On a computer whose
// folder ignores case (`ignore_case`), "Graph.png" and "graph.png" name one
// file: names alike but for case, from two paths, are such names too.
QSet<QString> pictures_named_alike(const QStringList &texts, bool ignore_case = false);
// Whether the file system of the folder (which exists) ignores the case of names.
bool folder_ignores_case(const QString &folder);
