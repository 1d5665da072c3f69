#pragma once
// A path as a teacher types or pastes it in a folder field, read as the
// desktop's file dialogs read one: "~" and "$HOME" (or "${HOME}") at its
// start are the home folder, and a local file: URL ("file:///tmp/x",
// "file://localhost/tmp/x", "file:/tmp/x", with %-escapes) is the path it
// names (another computer's as "//host/path"). Anything else comes back as
// it was typed. Widget-free.
#include <QString>

QString expanded_typed_path(const QString &typed);

// Whether a typed text names a place of this computer: a path, or a file:
// URL without another computer's name in it. A web address or another
// URL ("https://example.com/x", "smb://server/x") and a file: URL of another
// computer ("file://server/share/x") do not; a name holding a colon
// ("notes:2024") is a path.
bool names_local_place(const QString &typed);
