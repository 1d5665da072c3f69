#pragma once
// The two headers of a printed test as HTML: the title with the logo, the
// student's data and the instructions. "Box ID" frames the data beside the
// instructions and can print a person's values; "Classic" writes one line
// of captions with underscores to fill in by hand. Captions, titles, values
// and the logo path are plain texts and are escaped; title, instructions and
// the student-info sample are HTML.
#include <QString>

namespace statements {
struct header_texts {
    QString title_html;
    QString name_caption, surname_caption, date_caption;
    QString id_title, code_title, group_title;  // empty: the test does not use that field
    QString name, surname, date, id, code, group;  // Box ID only; empty leaves a line to fill in
    QString instructions_html;
    QString logo_path;
    QString student_info_html;  // style sample of the student data
};

struct header_options {
    int logo_width = 100, logo_height = 100;  // pixels
    int logo_size_step = 0;
    bool student_info = true;
    bool name = true, surname = true, date = true, id = true, code = true, group = true;
    bool show_logo = true;
    bool info_style = false;
    bool logo_inline = true;
    int logo_alignment = 0;  // 0 left, 1 centre, 2 right
};

// The logo's scale for a size step: 1 + s/4 for s > 0, its inverse below 0,
// 1 outside -50..50.
double logo_scale(int size_step);
// The image's size attributes within the logo box (300 x 50 times the scale).
QString logo_size_attributes(int width, int height, int size_step);

QString write_header_1(const header_texts &texts, header_options options);  // Box ID
QString write_header_2(const header_texts &texts, header_options options);  // Classic
}  // namespace statements
