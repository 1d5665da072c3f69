#pragma once
// Registers the names window with the window factory and installs the CSV
// import previews in the results windows and the versions window.
void install_students_windows();
