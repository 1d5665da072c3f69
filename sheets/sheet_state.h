#pragma once
// Page units, the printer factors and the drawing state shared by every part
// of a sheet. The state is set by the frame of each sheet and read by the
// parts drawn after it; sheets are drawn one at a time on the GUI thread.
#include <QColor>
#include <QImage>
#include <QtGlobal>
#include <QString>

// Printer units per page unit.
inline constexpr double sheet_sx = 991.0 / 794.5;
inline constexpr double sheet_sy = 1401.0 / 1122.0;

extern bool __b_big_letters;
extern QColor __QC_letter_grey;
extern const QColor __QC_grey_dark;
extern const QColor __QC_grey_light;
extern QString __QS_caption_name;
extern QString __QS_caption_surname;
extern QString __QS_caption_date;

// Sets the big-letters flag and, for 0 or 1, the letter grey.
void set_big_letters_state(int big_letters);

// A sheet text (its UTF-8 bytes one per character) as it is drawn: its
// translation when the catalogue has one, else its UTF-8 decoding.
QString sheet_text(const QString &wire_text);

// Every sheet drawer hands its three captions to the student box this way;
// they stay set after the sheet.
void set_student_captions(const QString &name_caption, const QString &surname_caption,
                          const QString &date_caption);

// A new template image: 795 x 1124 RGB32 at 72 dpi, white.
QImage new_template_image();

// Printer sheets set their texts 4 points smaller; restored on every way out.
struct printer_font_offset {
    printer_font_offset();
    ~printer_font_offset();
    printer_font_offset(const printer_font_offset &) = delete;
    printer_font_offset &operator=(const printer_font_offset &) = delete;
    const qint32 saved;
};
