#pragma once
// The Caps Lock state for the login's warning: the X keyboard's indicator on
// xcb, off on every other platform. Tests set their own answer.
#include <functional>

bool caps_lock_on();
// While set, caps_lock_on() returns what the hook says.
void set_caps_lock_hook(std::function<bool()> hook);
