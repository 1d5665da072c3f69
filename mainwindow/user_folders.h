#pragma once
// The configuration folder and the per-user folders under it. Each function
// sets its program-wide folder (ending with a separator) only when the parent
// is an existing, writable folder. Widget-free.
#include <QString>

// Makes `folder` + "/Zorvik/" the configuration folder; false when `folder`
// is not a writable folder.
bool change_path_Document_Data(QString &folder);
// The platform's data location (created when missing), else the current folder.
void choose_configuration_folder();

// False, and nothing made, when the user name is not one safe folder name.
bool change_path_user(QString &folder, const QString &user);
void change_path_workspace(QString &folder);
void change_path_logos(QString &folder);
void change_path_statement_images(QString &folder);
// The folder of the logos a user starts with ("user/logos/").
QString default_logos_folder();
// Copies the files of the logos folder `from` into `to` (both ending with a
// separator), never over a file `to` holds; when `from` is missing or
// empty, the files of `defaults` instead.
void carry_logos(const QString &from, const QString &to, const QString &defaults = default_logos_folder());
// The login's sequence: user, tests, logos and statement-images folders, then
// the default logos into an empty logos folder. False when the name is unsafe.
bool change_paths_for_user(const QString &user, const QString &default_logos = default_logos_folder());

// The folder of one test in the workspace ("<code>_<name>"); empty when the
// code or name cannot be one folder name.
QString test_folder_path(const QString &code, const QString &name);
// A folder as a teacher types or pastes it: trimmed, "~", "$HOME" and file:
// URLs read as the file dialogs read them (app/core/typed_path.h), "/"
// separators, one "/" at the end; one given without its full path lies in
// the workspace, where the test folders are, never in the program's working
// folder. Empty for a text that names no place of this computer (names_local_place).
QString typed_folder(const QString &text);
// Why a typed text that names no place of this computer (a web address,
// another computer's) is refused from a folder field, and the box's title.
QString not_a_local_folder_text(const QString &typed);
QString not_a_local_folder_title();
// Whether `folder` (with or without its trailing "/") is there but is no folder.
bool names_a_file(const QString &folder);
// "<day>_<month>_<year>" of a date, without leading zeros.
QString dated_folder_name(int day, int month, int year);
