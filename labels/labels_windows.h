#pragma once
// Registers the labels window with the program's window factory.
void install_labels_windows();
