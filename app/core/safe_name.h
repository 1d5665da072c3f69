#pragma once
// Names that come from a person or from the server become folder or file names.
// A name may never lead outside the folder it belongs to.
#include <QString>

// True when `name` can be used as it is as one path component: not empty,
// not "." or "..", no '/', '\\', NUL or control character.
bool is_safe_path_component(const QString &name);
// The name with every separator and control character replaced by '_';
// "", "." and ".." become "_".
QString safe_path_component(const QString &name);
// Whether `path` is `folder` or lies inside it, links resolved; a path not
// written yet counts by its folder. False when either is empty.
bool lies_within(const QString &path, const QString &folder);
// `name` inside `folder`, with one '/' between them whether or not the
// folder ends with a separator.
QString path_in_folder(const QString &folder, const QString &name);
