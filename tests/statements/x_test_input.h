#pragma once
// The X server's own test input (pointer and keys as a teacher's hands give
// them), sent on the program's connection to the server, after every request
// the program made before it. Each call returns once the server has handled it.
#include <QPoint>

namespace x_test_input {

// On X11 with the test extension.
bool available();
// A window manager runs on the display.
bool window_manager_running();
void move_to(const QPoint &global);
void left_button(bool down);
// Presses and releases the key of an X key name ("q", "Escape").
void key(const char *name);

}  // namespace x_test_input
