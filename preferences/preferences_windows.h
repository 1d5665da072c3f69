#pragma once
// Registers the results and the general preferences with the main window's
// window factory.
void install_preferences_windows();
