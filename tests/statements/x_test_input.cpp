/*
 * Feeds a running X server synthetic pointer and key events through the XTest extension. Every
 * function takes Qt's own X connection from display(), and the three senders end with XSync, so
 * the server has handled the request by the time they return. available() must answer true before
 * the other calls are made, since they use the connection as it comes.
 */
#include "tests/statements/x_test_input.h"
#include <QGuiApplication>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace x_test_input {
namespace {
Display *display()
{
    const auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}
}  // namespace

bool available()
{
    Display *d = display();
    int event = 0, error = 0, major = 0, minor = 0;
    return d && XTestQueryExtension(d, &event, &error, &major, &minor);
}

bool window_manager_running()
{
    Display *d = display();
    const Atom check = XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == 0)
        return false;
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char *data = nullptr;
    // A property that is not set still returns Success, with no items, so the item count is what
    // decides.
    const bool found = XGetWindowProperty(d, DefaultRootWindow(d), check, 0, 1, False, AnyPropertyType, &type,
                                          &format, &items, &after, &data) == Success &&
                       items == 1;
    if (data)
        XFree(data);
    return found;
}

void move_to(const QPoint &global)
{
    Display *d = display();
    XTestFakeMotionEvent(d, -1, global.x(), global.y(), CurrentTime);
    XSync(d, False);
}

void left_button(bool down)
{
    Display *d = display();
    XTestFakeButtonEvent(d, 1, down ? True : False, CurrentTime);
    XSync(d, False);
}

void key(const char *name)
{
    Display *d = display();
    // The key code names a physical key, so "A" presses the same key as "a", without Shift.
    const KeyCode code = XKeysymToKeycode(d, XStringToKeysym(name));
    XTestFakeKeyEvent(d, code, True, CurrentTime);
    XTestFakeKeyEvent(d, code, False, CurrentTime);
    XSync(d, False);
}

}  // namespace x_test_input
