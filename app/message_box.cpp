/*
 * Builds the program's message boxes from a MessageRequest and returns the teacher's answer. The
 * functions at the end fill in a request and pass it to show_message, which drops a request that
 * no longer holds, hands it to the hook when one is set, and otherwise runs a QMessageBox until it
 * is closed. The hook is a single shared object that set_message_hook replaces.
 */
#include "app/message_box.h"
#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QCursor>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>

namespace {
MessageHook &hook()
{
    static MessageHook h;
    return h;
}
}  // namespace

void set_message_hook(MessageHook h) { hook() = std::move(h); }

namespace {
// While a box waits for the teacher, a window opening behind it does not
// make her wait: the pointer is no busy one until the box is closed.
struct pointer_for_box {
    // Read once, before the arrow is set, so the destructor restores exactly when the constructor
    // has set. Qt stacks override cursors: taking off the arrow brings the wait cursor back.
    const bool busy = QGuiApplication::overrideCursor() && QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor;
    pointer_for_box()
    {
        if (busy)
            QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    }
    ~pointer_for_box()
    {
        if (busy)
            QGuiApplication::restoreOverrideCursor();
    }
    pointer_for_box(const pointer_for_box &) = delete;
    pointer_for_box &operator=(const pointer_for_box &) = delete;
};
}  // namespace

void fill_message_box(QMessageBox &box, const MessageRequest &request)
{
    box.setWindowTitle(request.title);
    box.setWindowIcon(QIcon(QStringLiteral(":/myresources/IconZorvik.png")));
    switch (request.kind) {
    case MessageRequest::Success: box.setIconPixmap(QPixmap(QStringLiteral(":/myresources/IconOK.png"))); break;
    case MessageRequest::Information: box.setIcon(QMessageBox::Information); break;
    case MessageRequest::Question: box.setIcon(QMessageBox::Question); break;
    case MessageRequest::Warning: box.setIcon(QMessageBox::Warning); break;
    case MessageRequest::Plain: break;
    }
    box.setText(request.text);
    if (!request.informative.isEmpty())
        box.setInformativeText(request.informative);
    // Has to come before the texts and the default: button() finds only buttons already in the
    // box, and a text for one that is not there is skipped.
    box.setStandardButtons(request.buttons);
    for (const auto &[button, text] : request.button_texts)
        if (QAbstractButton *b = box.button(button))
            b->setText(text);
    if (request.default_button != QMessageBox::NoButton)
        box.setDefaultButton(request.default_button);
}

namespace {
// Keeps the typing that went on when the box opened out of it.
class typing_kept_out : public QObject {
public:
    // Installed on the application because keys go to the focused widget, often a button and not
    // the box itself. The box is the parent, so the filter ends with it.
    explicit typing_kept_out(QMessageBox *box) : QObject(box), box_(box) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type t = event->type();
        if (t != QEvent::KeyPress && t != QEvent::KeyRelease && t != QEvent::ShortcutOverride)
            return false;
        auto *w = qobject_cast<QWidget *>(watched);
        // Keys meant for widgets outside the box pass untouched.
        if (!w || (w != box_ && !box_->isAncestorOf(w)))
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        // Key combinations such as Alt with a button's letter still work. Shift is not listed, so
        // capitals are kept out like small letters.
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            return false;
        // Enter writes a control character and the arrows write nothing, so they pass; "a" is
        // stopped, and so is a space, which would press the focused button.
        const QString text = key->text();
        // Enter and Escape answer the box; what a key writes does not.
        return !text.isEmpty() && text.at(0).isPrint();
    }

private:
    QMessageBox *box_;
};
}  // namespace

int show_message(QWidget *parent, const MessageRequest &request)
{
    const pointer_for_box pointer;
    // Checked ahead of the hook, so an outdated request does not reach it either.
    if (request.holds_while && !request.holds_while())
        return kMessageOutdated;
    if (hook())
        return hook()(request);
    QMessageBox box(parent);
    fill_message_box(box, request);
    if (request.about_typing)
        new typing_kept_out(&box);
    if (request.holds_while) {
        auto *watch = new QTimer(&box);
        // `box` and `request` can be captured by reference: exec() below returns only once the box
        // is closed, and the timer is destroyed with the box.
        QObject::connect(watch, &QTimer::timeout, &box, [&box, &request] {
            if (!request.holds_while())
                box.done(kMessageOutdated);
        });
        // Four checks a second; done() ends exec(), which then returns kMessageOutdated to the
        // caller.
        watch->start(250);
    }
    return box.exec();
}

// True means the window may close: after Discard, or after Save when `save` itself returns true.
// Cancel and a save that returns false both keep it open.
bool ask_save_before_closing(const QString &text, const QString &informative, const std::function<bool()> &save,
                             QMessageBox::StandardButton default_button)
{
    MessageRequest m;
    m.text = text;
    m.informative = informative;
    m.buttons = QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel;
    m.default_button = default_button;
    const int answer = show_message(nullptr, m);
    if (answer == QMessageBox::Save)
        return save();
    return answer == QMessageBox::Discard;
}

int show_warning(QWidget *parent, const QString &text, const QString &informative)
{
    MessageRequest s;
    s.kind = MessageRequest::Warning;
    s.text = text;
    s.informative = informative;
    return show_message(parent, s);
}

// Differs from show_warning only in `about_typing`, for warnings that come up while the teacher is
// writing and might be answered by her next key.
int show_typing_warning(QWidget *parent, const QString &text, const QString &informative)
{
    MessageRequest s;
    s.kind = MessageRequest::Warning;
    s.text = text;
    s.informative = informative;
    s.about_typing = true;
    return show_message(parent, s);
}

int show_success(QWidget *parent, const QString &text, const QString &informative)
{
    MessageRequest s;
    s.kind = MessageRequest::Success;
    s.text = text;
    s.informative = informative;
    return show_message(parent, s);
}

int show_about(QWidget *parent, const QString &title, const QString &text)
{
    MessageRequest s;
    s.kind = MessageRequest::Information;
    s.title = title;
    s.text = text;
    return show_message(parent, s);
}

bool ask_yes_no(QWidget *parent, const QString &text, const QString &informative,
                QMessageBox::StandardButton default_button)
{
    MessageRequest s;
    s.kind = MessageRequest::Question;
    s.text = text;
    s.informative = informative;
    s.buttons = QMessageBox::Yes | QMessageBox::No;
    s.default_button = default_button;
    // Anything other than Yes counts as no, including a box closed without choosing a button.
    return show_message(parent, s) == QMessageBox::Yes;
}
