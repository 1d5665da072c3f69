#pragma once
// The statistics pages of the results window, exam and survey alike: pages
// of texts and charts (struct_graphical_results) built once per rebuild, the
// statistics CSV lines built with them, the page header, the number forms of
// the pages and the CSV, and the rendering of one page into an image.
// Widget-free.
#include "results/results_records.h"
#include <QCoreApplication>
#include <QDateTime>
#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// The statistics' words are the results window's: one translation context.
class statistics_text {
    Q_DECLARE_TR_FUNCTIONS(correction_results)
};

using statistics_page = std::vector<struct_graphical_results>;

// Everything one build leaves for the window.
struct statistics_pages {
    std::vector<statistics_page> vec_vec_str_graph_res;
    std::vector<qint32> vec_page_width;
    std::vector<qint32> vec_page_height;
    QStringList QSList_export_statistics_csv;
    quint32 _num_pages = 0;           // P, one page per version
    quint32 _num_pages_detected = 0;  // U, one page per detected identity
    quint32 ui32_page_perm_first = 0, ui32_page_perm_overall = 0;
    quint32 ui32_page_boxes_first = 0, ui32_page_boxes_overall = 0;
    quint32 ui32_page_boxes_no_NA_first = 0, ui32_page_boxes_no_NA_overall = 0;
    // What the build counted: identities taken from the count table and questions.
    quint32 num_permutations_counted = 0;
    quint32 num_questions_counted = 0;

    // The number the headers print as the total: P + 2U + 4.
    quint32 header_total() const { return _num_pages + 2 * _num_pages_detected + 4; }
    // Appends a finished page with its size.
    void add_page(statistics_page page, qint64 width, qint64 height);
};

// The builders' working state: the element being filled (copied into the
// page at each push, so fields not set again keep their last value), the
// page being built, the layout cursor and the number of the next header.
struct statistics_cursor {
    struct_graphical_results str_graph_res_aux;
    statistics_page vec_str_graph_res_aux;
    quint32 pos_x_max = 0, pos_x = 200, pos_y = 100;
    quint32 ui32_num_page = 1;

    void push() { vec_str_graph_res_aux.push_back(str_graph_res_aux); }
    void clear_pieces();
    // A text element at (x, y) in `font`.
    void text_at(quint32 x, quint32 y, const QFont &font, const QString &text);
};

// The mark style and the numbers' forms the pages are built with.
struct statistics_style {
    bool numeric = true;  // marks on a scale to `max_mark`; else qualitative bands
    double threshold = 5.0;
    double max_mark = 10.0;
    int mark_decimals = 2;
    // Per qualitative band the whole marks it lists, and its text.
    std::vector<std::vector<int>> bands;
    std::vector<QString> band_texts;
    QString decimal_point = QStringLiteral(".");
    bool order_by_question = true;
};

// The fonts of the pages: Arial (the program's own) at a point size, bold or normal.
QFont statistics_font(int points, bool bold);

// Numbers on pages: "g" with six significant digits, "." as the point.
QString statistics_number(double value);
// Numbers in the CSV: the same with the decimal point given; a share whose
// divisor was 0 (not a finite number) is "---".
QString statistics_csv_number(double value, const QString &decimal_point);
// a / b x 100 narrowed to a float and rounded to `decimals` decimals.
float statistics_share(double a, double b, unsigned decimals);
// The complement 100 - a / b x 100, narrowed and rounded the same way.
float statistics_complement(double a, double b, unsigned decimals);
// A group on two digits ("07") where the Parts widen it.
QString two_digit_group(qint32 group);
// A free text at the start of a CSV cell, guarded as every CSV cell is.
QString statistics_csv_cell(const QString &text);

// The colour names of the chart pieces: Qt's list with its first 13 entries
// replaced by gold, coral, cyan, violet, aliceblue, lightpink, lime, coral,
// lightseagreen, aquamarine, floralwhite, sandybrown, lightslategray.
QStringList statistics_color_names();

// The three header elements of a page: the reference, the date and "Page: n/total".
void draw_statistics_header(statistics_page &page, quint32 pos_x, quint32 pos_y, const QString &QS_ref_number,
                            const QString &QS_date_in, quint32 ui32_num_page, quint32 total_pages);

// A page drawn into a white 24-bit image of its size: texts at their
// baselines, charts 50 below their titles with the pieces from 0 to 100.
QImage render_statistics_page(const statistics_page &page, qint32 width, qint32 height);

// The date text of a build: the local date and time in Qt's text form.
QString statistics_date_text();
// Tests: the time the builds read; an empty function restores the clock.
void set_statistics_clock(std::function<QDateTime()> clock);
