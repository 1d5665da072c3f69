#include "app/modal_reach.h"
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <vector>

namespace {
bool blocks_the_others(const QWidget *w)
{
    return w && w->isWindow() && w->isVisible() && w->windowModality() == Qt::ApplicationModal;
}

// Whether `modal` blocks `window`: a window the modal one owns (its dialogs) is not blocked by it.
bool blocks(const QWidget *modal, const QWidget *window)
{
    if (modal == window || !blocks_the_others(modal))
        return false;
    for (const QWidget *p = window->parentWidget(); p; p = p->parentWidget())
        if (p == modal)
            return false;
    return true;
}

class modal_reach : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type t = event->type();
        if (t != QEvent::WindowStateChange && t != QEvent::ActivationChange)
            return false;
        auto *w = qobject_cast<QWidget *>(watched);
        if (!w || !w->isWindow())
            return false;
        if (blocks_the_others(w) && t == QEvent::WindowStateChange) {
            // Restored itself (from the task bar): those it took down come back with it.
            if (w->isMinimized())
                take_down_with(w);
            else if (!taken_.empty())
                bring_back(w);
            return false;
        }
        QWidget *modal = modal_window_blocking(w);
        if (!modal)
            return false;
        // A blocked window restored, or brought to the front: the window it waits for comes back over it.
        const bool restored = t == QEvent::WindowStateChange && !w->isMinimized();
        const bool fronted = t == QEvent::ActivationChange && w->isActiveWindow();
        if (restored || fronted || modal->isMinimized())
            if (!w->isMinimized())
                bring_back(modal);
        return false;
    }

private:
    void take_down_with(QWidget *modal)
    {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->isVisible() && !top->isMinimized() && blocks(modal, top)) {
                taken_.push_back(top);
                top->showMinimized();
            }
    }
    void bring_back(QWidget *modal)
    {
        // After the event at hand: a state change within one is not seen by the window system.
        QTimer::singleShot(0, modal, [this, modal = QPointer<QWidget>(modal)] {
            if (!modal)
                return;
            for (const QPointer<QWidget> &w : taken_)
                if (w && w->isMinimized())
                    w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
            taken_.clear();
            // The windows it was opened from come back under it (a dialog of the results window).
            for (QWidget *w = modal; w; w = w->parentWidget() ? w->parentWidget()->window() : nullptr)
                if (w->isMinimized())
                    w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
            modal->show();
            modal->raise();
            modal->activateWindow();
        });
    }
    std::vector<QPointer<QWidget>> taken_;
};
}  // namespace

QWidget *modal_window_blocking(const QWidget *window)
{
    if (!window)
        return nullptr;
    // Of two, one opened from the other, the last opened is the one to answer first.
    if (QWidget *last = QApplication::activeModalWidget(); last && blocks(last, window))
        return last;
    for (QWidget *top : QApplication::topLevelWidgets())
        if (blocks(top, window))
            return top;
    return nullptr;
}

void keep_modal_windows_in_reach()
{
    static modal_reach *reach = nullptr;
    if (reach || !qApp)
        return;
    reach = new modal_reach(qApp);
    qApp->installEventFilter(reach);
}
