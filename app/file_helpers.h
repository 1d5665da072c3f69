#pragma once
// Files and folders: image listings, folder copies, test folders, statement images.
#include <QByteArray>
#include <QSize>
#include <QString>
#include <QStringList>

class QWidget;

bool file_exists(const QString &path);
void list_image_files(const QString &folder, QStringList &names);
void list_logo_files(QStringList &names);
void copy_folder_files(const QString &source_folder, const QString &target_folder);
// Returns the test's folder, or an empty text when the name could not make a
// folder inside the workspace.
QString create_test_folders(QWidget *unused, const QString &code, const QString &name, bool notify);
// Returns whether the file is now within the limit: one past it is encoded
// again within it, of its own kind, never fewer pixels than `shown` (the
// points it shows at; invalid: as it would show inserted) while that fits.
bool limit_image_file_size(const QString &image_file, const quint32 &limit, const QSize &shown = QSize());
// Insert Image's file: chosen, taken (take_statement_image_file), and one
// that could not be read said why (an SVG drawing, or no picture).
bool add_statement_image(QWidget *parent, QString &file_name, QSize *own_size = nullptr);
// What became of an image offered to a statement.
// An SVG drawing is never taken (`drawing`): a statement keeps pictures.
enum class statement_image_intake { stored, declined, unreadable, drawing };
// An image for a statement from a file, or from the bytes handed over (a
// paste, a drop), kept whole; one whose file passes 500000 bytes, or whose
// pixels pass a printed page's (kept_whole_in_statement), is decoded at
// print resolution for the width it shows once the teacher agrees
// (read_statement_image); then stored within those bytes (a PNG or JPEG
// kept whole as the bytes it came as, where no larger and holding no colour
// profile; else encode_within_budget) in the statement images folder under
// a name of its own (`file_name`, without the folder).
// `own_size`: the pixels it came with, which a scaled one is shown as wide
// as on the page.
statement_image_intake take_statement_image_file(const QString &path, QString &file_name, QSize *own_size = nullptr);
statement_image_intake take_statement_image_data(const QByteArray &bytes, QString &file_name,
                                                 QSize *own_size = nullptr);
// A statement's picture file copied byte for byte into the folder under a
// name of its own; `own_size`: its pixels.
statement_image_intake copy_statement_image_file(const QString &path, QString &file_name, QSize *own_size = nullptr);
bool statement_image_copy_to_folder(bool scale, QString &image_path, QString &file_name);
