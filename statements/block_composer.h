#pragma once
// A statement block: the printed form of one statement, its HTML followed by
// its answers labelled "a)" to "n)", in one line or in a column, optionally
// restyled from the test's samples, the correct answers marked "*", and for
// a version shuffled so that the first answer lands at its target place.
#include <QString>
#include <QStringList>

class QTableWidget;
class QTextEdit;

namespace statements {
// How a row's answers are laid out: 0 as the statement says, 1 all in one
// line, 2 all in a column.
enum answers_layout { layout_own = 0, layout_inline = 1, layout_column = 2 };

// A style sample with the properties it lends.
struct style_sample {
    const QTextEdit *sample = nullptr;
    bool use_size = false, use_color = false, use_font = false, use_alignment = false, use_weight = false;
};

// Everything of a block but the statement itself.
struct block_options {
    QString answer_letters_html;  // sample of the labels
    bool letters_style = false;   // labels styled from that sample, not the answer's own size
    bool answers_style = false;
    style_sample answers_sample;  // its alignment is always applied
    int lines_after_statement = 1;
    int lines_between_answers = 0;
    int target = -1;              // place of the first answer; negative: not shuffled
    bool print_solutions = true;
    int max_answers = -1;         // negative: no limit
};

// The block of one statement. `num_answers` is the statement's own count
// (the last answer of a column gets no gap after it); `in_line` lays the
// answers in one line; `seed` drives the shuffle.
void compose_statement_html(const QString &statement, const QStringList &answers, int num_answers,
                            int num_correct, bool in_line, const block_options &options, int seed,
                            QString &statement_part, QString &answers_part);

// The block of a table row, set as the editor's content.
void compose_row_block(QTableWidget *table, int row, QTextEdit *block_editor, const block_options &options,
                       answers_layout layout, QString &statement_part, QString &answers_part);

// The pictures of the rows that this computer lacks, fetched from the server.
void bring_row_images(QTableWidget *table, int first, int last);

// The single-statement previews: stored order, correct answers marked.
QString statement_preview_html(const QString &statement, const QStringList &answers, int num_answers,
                               int num_correct, const QString &answer_letters_html, bool letters_style,
                               bool in_line);
void preview_statement(QTableWidget *table, int row, QTextEdit *view);

// Rewrites the HTML with the chosen properties of the sample's formatting
// (read with all its text selected); returns a whole document.
void apply_style_sample(QString &html, const QTextEdit *sample, bool use_size, bool use_color, bool use_font,
                        bool use_alignment, bool use_weight);

// Where a statement's heading or an answer's label goes: the start of the
// first paragraph's content; `styled` tells that a styled run starts there.
qsizetype first_run_position(const QString &html, bool &styled);
}  // namespace statements
