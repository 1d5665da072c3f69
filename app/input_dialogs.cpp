#include "app/input_dialogs.h"
#include <QInputDialog>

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
    return QInputDialog::getInt(parent, request.title, request.label, request.value, request.minimum,
                                request.maximum, request.step, ok);
}

QString ask_text(QWidget *parent, const TextRequest &request, bool *ok)
{
    if (text_hook()) {
        const auto [text, accepted] = text_hook()(request);
        if (ok)
            *ok = accepted;
        return text;
    }
    return QInputDialog::getText(parent, request.title, request.label, QLineEdit::Normal, request.text, ok);
}
