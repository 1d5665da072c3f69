#pragma once
// Registers the windows of this folder with the program's window factory.
void install_editors_windows();
