/*
 * Tells whether Caps Lock is on. A hook, while one is set, decides alone; otherwise the X server
 * is asked, and only when Qt runs on xcb.
 */
#include "mainwindow/caps_lock.h"
#include <QGuiApplication>
#ifdef ZORVIK_HAVE_XKB
#include <X11/XKBlib.h>
#include <qguiapplication_platform.h>
#endif

namespace {
std::function<bool()> &hook()
{
    // Built on first use, so a hook can be set even while other files' statics are initialised.
    static std::function<bool()> h;
    return h;
}

bool x_indicator_caps_lock()
{
#ifdef ZORVIK_HAVE_XKB
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display *display = x11 ? x11->display() : nullptr;
    if (!display)
        return false;
    unsigned int state = 0;
    if (XkbGetIndicatorState(display, XkbUseCoreKbd, &state) != Success)
        return false;
    // Indicator 0 of the core keyboard is Caps Lock.
    return (state & 1u) != 0;
#else
    return false;
#endif
}
}  // namespace

void set_caps_lock_hook(std::function<bool()> h) { hook() = std::move(h); }

bool caps_lock_on()
{
    // An empty function tests false, so setting one brings the real query back.
    if (hook())
        return hook()();
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return false;
    return x_indicator_caps_lock();
}
