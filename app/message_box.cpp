#include "app/message_box.h"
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

int show_message(QWidget *parent, const MessageSpec &spec)
{
    if (hook())
        return hook()(spec);
    QMessageBox box(parent);
    box.setWindowTitle(spec.title);
    box.setWindowIcon(QIcon(QStringLiteral(":/myresources/IconZorvik.png")));
    switch (spec.kind) {
    case MessageSpec::Success: box.setIconPixmap(QPixmap(QStringLiteral(":/myresources/IconOK.png"))); break;
    case MessageSpec::Information: box.setIcon(QMessageBox::Information); break;
    case MessageSpec::Question: box.setIcon(QMessageBox::Question); break;
    case MessageSpec::Warning: box.setIcon(QMessageBox::Warning); break;
    }
    box.setText(spec.text);
    if (!spec.informative.isEmpty())
        box.setInformativeText(spec.informative);
    box.setStandardButtons(spec.buttons);
    if (spec.default_button != QMessageBox::NoButton)
        box.setDefaultButton(spec.default_button);
    return box.exec();
}

int show_warning(QWidget *parent, const QString &text, const QString &informative)
{
    MessageSpec s;
    s.kind = MessageSpec::Warning;
    s.text = text;
    s.informative = informative;
    return show_message(parent, s);
}

int show_success(QWidget *parent, const QString &text, const QString &informative)
{
    MessageSpec s;
    s.kind = MessageSpec::Success;
    s.text = text;
    s.informative = informative;
    return show_message(parent, s);
}

bool ask_yes_no(QWidget *parent, const QString &text, const QString &informative,
                QMessageBox::StandardButton default_button)
{
    MessageSpec s;
    s.kind = MessageSpec::Question;
    s.text = text;
    s.informative = informative;
    s.buttons = QMessageBox::Yes | QMessageBox::No;
    s.default_button = default_button;
    return show_message(parent, s) == QMessageBox::Yes;
}
