#include "app/input_dialogs.h"
#include "app/number_fields.h"
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLabel>
#include <QVBoxLayout>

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
// The dialog's layout sets its size from its widgets: the label carries the width.
void fit_title(QDialog &dialog, const QString &title, QLabel *label)
{
    dialog.setWindowTitle(title);
    QFont bold = dialog.font();
    bold.setBold(true);
    if (label)
        label->setMinimumWidth(QFontMetrics(bold).horizontalAdvance(title) + 120);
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
    // The forms' own whole-number box: "2,5" is refused as it is typed, never cut to 2.
    QDialog dialog(parent);
    auto *layout = new QVBoxLayout(&dialog);
    auto *label = new QLabel(request.label, &dialog);
    auto *box = new whole_spin_box(&dialog);
    box->setRange(request.minimum, request.maximum);
    box->setSingleStep(request.step);
    box->setValue(request.value);
    label->setBuddy(box);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(label);
    layout->addWidget(box);
    layout->addWidget(buttons);
    fit_title(dialog, request.title, label);
    box->selectAll();
    box->setFocus();
    const bool accepted = dialog.exec() == QDialog::Accepted;
    if (ok)
        *ok = accepted;
    if (!accepted)
        return request.value;
    box->interpretText();
    return box->value();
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
    dialog.setLabelText(request.label);
    fit_title(dialog, request.title, dialog.findChild<QLabel *>());
    const bool accepted = dialog.exec() == QDialog::Accepted;
    if (ok)
        *ok = accepted;
    return accepted ? dialog.textValue() : QString();
}
