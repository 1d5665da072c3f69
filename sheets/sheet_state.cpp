/*
 * Keeps the drawing state that the parts of a sheet share, with helpers that set it, decode texts
 * and make the blank image. What is set stays until the next call, so the big-letters state and
 * captions must be set before the parts that read them are drawn.
 */
#include "sheets/sheet_state.h"
#include "app/core/globals.h"
#include "sheets/sheet_boxes.h"
#include <QCoreApplication>

bool __b_big_letters = false;
const QColor __QC_grey_dark(100, 100, 100);
const QColor __QC_grey_light(180, 180, 180);
QColor __QC_letter_grey(180, 180, 180);
// The keys themselves; the catalogue turns them into the words drawn.
QString __QS_caption_name = QStringLiteral(QT_TRANSLATE_NOOP("QObject", "NamE"));
QString __QS_caption_surname = QStringLiteral(QT_TRANSLATE_NOOP("QObject", "SurnamE"));
QString __QS_caption_date = QStringLiteral(QT_TRANSLATE_NOOP("QObject", "DatE"));

void set_big_letters_state(int big_letters)
{
    // A value other than 0 or 1 clears the flag but leaves the letter grey of the last call.
    __b_big_letters = false;
    if (big_letters == 1) {
        __b_big_letters = true;
        __QC_letter_grey = __QC_grey_light;
    } else if (big_letters == 0) {
        __QC_letter_grey = __QC_grey_dark;
    }
}

QString sheet_text(const QString &wire_text)
{
    // Latin-1 turns each character back into one byte: "Ã³" becomes C3 B3, which translate reads
    // as UTF-8 "ó".
    const QByteArray bytes = wire_text.toLatin1();
    return QCoreApplication::translate("QObject", bytes.constData());
}

void set_student_captions(const QString &name_caption, const QString &surname_caption,
                          const QString &date_caption)
{
    __QS_caption_name = name_caption;
    __QS_caption_surname = surname_caption;
    __QS_caption_date = date_caption;
}

QImage new_template_image()
{
    QImage image(kSheetWidth, kSheetHeight, QImage::Format_RGB32);
    // 72 / 0.0254 = 2834.6 dots a metre, rounded up, so one point of font size is one pixel.
    image.setDotsPerMeterX(2835);
    image.setDotsPerMeterY(2835);
    image.fill(QColor(255, 255, 255, 255));
    return image;
}

printer_font_offset::printer_font_offset() : saved(__i32_font_size_offset)
{
    // The constructor has already stored the old offset, so nested guards each restore the value
    // they found.
    __i32_font_size_offset -= 4;
}

printer_font_offset::~printer_font_offset()
{
    __i32_font_size_offset = saved;
}
