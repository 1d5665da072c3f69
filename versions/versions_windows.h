#pragma once
// Registers the versions window with the main window's factory.
void install_versions_windows();
