#pragma once
// The colour, whole-number and text questions windows ask. Tests set hooks that
// answer them without a screen, as the file chooser's.
#include <QColor>
#include <QColorDialog>
#include <QString>
#include <functional>

class QWidget;

// The colour chosen, or an invalid colour when the dialog was cancelled.
QColor choose_color(QWidget *parent, const QColor &initial, QColorDialog::ColorDialogOptions options = {});

struct IntegerRequest {
    QString title;
    QString label;
    int value = 0;
    int minimum = 0;
    int maximum = 0;
    int step = 1;
};
// The number typed; `ok` false when the dialog was cancelled.
int ask_integer(QWidget *parent, const IntegerRequest &request, bool *ok);

struct TextRequest {
    QString title;
    QString label;
    QString text;
};
// The text typed; `ok` false when the dialog was cancelled.
QString ask_text(QWidget *parent, const TextRequest &request, bool *ok);

using ColorHook = std::function<QColor(const QColor &initial, QColorDialog::ColorDialogOptions options)>;
void set_color_hook(ColorHook hook);
// The hook answers the number and whether it was accepted.
using IntegerHook = std::function<std::pair<int, bool>(const IntegerRequest &request)>;
void set_integer_hook(IntegerHook hook);
// The hook answers the text and whether it was accepted.
using TextHook = std::function<std::pair<QString, bool>(const TextRequest &request)>;
void set_text_hook(TextHook hook);
