#include "app/input_dialogs.h"
#include <QFontMetrics>
#include <QInputDialog>
#include <QLabel>

namespace {
ColorHook &color_hook()
{
    static ColorHook h;
    return h;
}
IntegerHook &integer_hook()
{
    static IntegerHook h;
    return h;
}
TextHook &text_hook()
{
    static TextHook h;
    return h;
}

// A title bar cuts a title wider than its small dialog: the dialog is made wide
// enough for its title in a bold face, with room for the title bar's buttons.
void fit_title(QInputDialog &dialog, const QString &title, const QString &label)
{
    dialog.setWindowTitle(title);
    dialog.setLabelText(label);
    QFont bold = dialog.font();
    bold.setBold(true);
    // The dialog's layout sets its size from its widgets: the label carries the width.
    if (auto *text = dialog.findChild<QLabel *>())
        text->setMinimumWidth(QFontMetrics(bold).horizontalAdvance(title) + 120);
}
}  // namespace

void set_text_hook(TextHook hook) { text_hook() = std::move(hook); }
void set_color_hook(ColorHook hook) { color_hook() = std::move(hook); }
void set_integer_hook(IntegerHook hook) { integer_hook() = std::move(hook); }

QColor choose_color(QWidget *parent, const QColor &initial, QColorDialog::ColorDialogOptions options)
{
    if (color_hook())
        return color_hook()(initial, options);
    return QColorDialog::getColor(initial, parent, QString(), options);
}

int ask_integer(QWidget *parent, const IntegerRequest &request, bool *ok)
{
    if (integer_hook()) {
        const auto [value, accepted] = integer_hook()(request);
        if (ok)
            *ok = accepted;
        return value;
    }
    QInputDialog dialog(parent);
    dialog.setInputMode(QInputDialog::IntInput);
    dialog.setIntRange(request.minimum, request.maximum);
    dialog.setIntStep(request.step);
    dialog.setIntValue(request.value);
    fit_title(dialog, request.title, request.label);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    if (ok)
        *ok = accepted;
    return accepted ? dialog.intValue() : request.value;
}

QString ask_text(QWidget *parent, const TextRequest &request, bool *ok)
{
    if (text_hook()) {
        const auto [text, accepted] = text_hook()(request);
        if (ok)
            *ok = accepted;
        return text;
    }
    QInputDialog dialog(parent);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextValue(request.text);
    fit_title(dialog, request.title, request.label);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    if (ok)
        *ok = accepted;
    return accepted ? dialog.textValue() : QString();
}
