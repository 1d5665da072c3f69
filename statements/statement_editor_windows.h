#pragma once
// Installs the statement editor as the window the bank opens to write, edit
// or duplicate a statement. The program calls it at start-up; tests as needed.
void install_statement_editor_windows();
