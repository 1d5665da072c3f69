#pragma once
// Names that come from a person or from the server become folder or file names.
// A name may never lead outside the folder it belongs to.
#include <QString>

// The name with every separator, control character and character a Windows
// share refuses replaced by '_': for a piece of a name that is put together.
QString safe_name_characters(const QString &name);
// True when `name` can be used as it is as one path component: not empty,
// not "." or "..", no '/', '\\', NUL or control character.
bool is_safe_path_component(const QString &name);
// A name the program makes, which every file system of a school takes: every
// separator, control character and character a Windows share refuses
// (< > : " | ? *) and the trailing dots and blanks replaced by '_', and a
// name Windows keeps for a device (CON, PRN, AUX, NUL, COM1-9, LPT1-9, the
// ports also of a superscript 1, 2 or 3; with or without an extension) given
// a '_' after it; "" becomes "_". A name past kFileNameBytes is cut at whole
// characters before its extension.
QString safe_path_component(const QString &name);
// Whether `path` is `folder` or lies inside it, links resolved; a path not
// written yet counts by its folder. False when either is empty.
bool lies_within(const QString &path, const QString &folder);
// `name` inside `folder`, with one '/' between them whether or not the
// folder ends with a separator.
QString path_in_folder(const QString &folder, const QString &name);

// The longest file name a file system of a school takes, in bytes of the
// name as the system gets it (UTF-8 here; FAT32's 255 characters are no fewer).
inline constexpr int kFileNameBytes = 255;
// The bytes of `name` as a file name.
int file_name_bytes(const QString &name);
// `text` cut to at most `bytes` bytes as a file name, at whole characters (a
// letter and its accents stay together); `from_start` cuts its start instead of its end.
QString cut_to_bytes(const QString &text, int bytes, bool from_start = false);
