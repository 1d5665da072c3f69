#pragma once
// Registers the text tools' windows with the program's window factory: the
// formatted-text editor (`window_kind::text_editor`).
void install_texttools_windows();
