// Printing: the answer sheet of one version on a printer page, and the
// answer sheets or statement sheets of every version, in one PDF file or in
// one file per version.
#include "app/core/file_replace.h"
#include "app/core/globals.h"
#include "app/file_chooser.h"
#include "app/message_box.h"
#include "app/pdf_export.h"
#include "app/print_dialog.h"
#include "app/window_helpers.h"
#include "correction/progress_dialog.h"
#include "mainwindow/test_rows.h"
#include "sheets/test_entry_sheet.h"
#include "statements/version_lookup.h"
#include "versions/print_permutations.h"
#include "versions/set_permutations.h"
#include "versions/version_cells.h"
#include "versions/version_marks.h"
#include <QPainter>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

namespace {
// An index past the end gives an empty string and so 0, and so does text that is no number; a
// short row therefore reads as zeros instead of failing.
int field(const QStringList &entry, int k) { return entry.value(k).toInt(); }
}  // namespace

// Draws the blank sheet of the loaded test row. _use_id is taken from field 4 of that row on each
// call, so a value set elsewhere does not last past a print.
int set_permutations::get_plantilla_pdf(QPainter &painter)
{
    _use_id = field(_test_entry, 4);
    struct_plantilla_texts texts;
    // For kind 1 the texts stay as they were constructed; for other kinds they come from the row
    // itself, starting at the first text column. _test_kind must therefore be set before this
    // runs.
    if (_test_kind != 1)
        survey_texts_from_row(_test_entry, int(__ui32_first_text_column), texts);
    return draw_test_entry_pdf(painter, {_test_entry, _exam_parameters, _encuesta_parameters, texts}, _vec_pdf_grids,
                               _pdf_field_rects);
}

// The sheet goes down first and the marks are painted over it, placed by the same grids and field
// rectangles that the drawing call is given. Grids 2 to 4 and rectangles 4 and 5 are used without
// a check of the sizes. The number returned is that of the sheet alone; save_mask_image_label_pdf
// reads 0 as a sheet that does not fit.
int set_permutations::mark_pdf_sheet(QPainter &painter, bool answers)
{
    const int drawn = get_plantilla_pdf(painter);
    versions::paint_version_marks(painter, _vec_pdf_grids[2], _vec_pdf_grids[3], _vec_pdf_grids[4],
                                  _pdf_field_rects[4], _pdf_field_rects[5], marks_for_display(answers));
    return drawn;
}

// One page of the common file. Unlike save_mask_image_label_pdf it does not set _test_kind, so the
// caller sets it before the first page and loads the version before each one.
int set_permutations::save_mask_image_label_pdf_all_one_file(QPainter &painter)
{
    return mark_pdf_sheet(painter, _b_print_solutions);
}

// Writes one sheet to a file of its own: begin opens the output, the sheet is drawn with its
// painter, and finish completes it. Each failure warns the user here, so callers only have to stop
// on false.
bool set_permutations::save_mask_image_label_pdf(QString &QS_path_save_images, bool with_answers)
{
    pdf_sheet_file out(QS_path_save_images);
    if (!out.begin(__ui32_use_margins_pdf)) {
        show_warning(this, tr("The file %1 could not be written.").arg(QS_path_save_images));
        return false;
    }
    _test_kind = field(_test_entry, 9);
    const int drawn = mark_pdf_sheet(out.painter(), with_answers);
    QString error;
    // When nothing was drawn, finish is not called and error stays empty; the message then speaks
    // of the page and not of the file.
    if (drawn == 0 || !out.finish(&error)) {
        show_warning(this, drawn == 0 ? tr("The answer sheet of this test does not fit on its page.")
                                      : tr("The file %1 could not be written.").arg(QS_path_save_images),
                     error);
        return false;
    }
    return true;
}

void set_permutations::export_permutation_tests()
{
    show_modal_window(new print_permutations(!table_statements->isHidden(), this), false);
}

QString set_permutations::test_name() const
{
    // The exam's name wins; the survey's name is taken only when the exam has none.
    return _exam_parameters.QS_test_name.isEmpty() ? _encuesta_parameters.QS_test_name : _exam_parameters.QS_test_name;
}

// Returns the chosen path without its extension, which the callers add. An empty result means
// there is nothing to export, and then the path remembered in _path_export is kept.
QString set_permutations::ask_export_file(bool statements)
{
    const QString base =
        ask_pdf_export_base(this, statements ? saved_kind::statements_pdf : saved_kind::answer_sheets_pdf,
                            file_name_for(statements ? tr("version_statements") : tr("answer_sheets"), test_name()),
                            tr("PDF (*.pdf)"), tr("Error when selecting a filename. Please, try it again!!!"));
    if (!base.isEmpty())
        _path_export = base;
    return base;
}

void set_permutations::export_answers_one_file()
{
    const QString base = ask_export_file(false);
    if (base.isEmpty())
        return;
    const QString file = base + QStringLiteral(".pdf");
    const int n = table_answers->rowCount();
    correction_progress_dialog progress(QStringLiteral("Export personalized Tests!!!"), n);
    // Read once before the loop, because the page callback draws through a method that relies on
    // _test_kind being set.
    _test_kind = field(_test_entry, 9);
    const export_end end = export_sheets_one_file(
        this, progress, file, n, __ui32_use_margins_pdf,
        [this](int i, QPainter &painter) {
            // The display structure holds one version at a time, so row i has to be loaded before
            // its page is drawn.
            fill_struct_permutation_solutions(i);
            return save_mask_image_label_pdf_all_one_file(painter);
        },
        {tr("The file %1 could not be written.").arg(file),
         tr("The answer sheet of this test does not fit on its page.")});
    if (end == export_end::done)
        show_success(nullptr, tr("Tests exported successfully!!!"));
}

// Runs write once for each row of the answers table, with that row already loaded and a file name
// made for it. The text in kind does two jobs: it becomes part of the file name, and the word
// "statements" in it selects the statements variant of the file question. A new kind for statement
// sheets must keep that word.
void set_permutations::export_each_version(const QString &kind, const std::function<bool(int, const QString &)> &write)
{
    const QString base = ask_export_file(kind.contains(QLatin1String("statements")));
    if (base.isEmpty())
        return;
    const int n = table_answers->rowCount();
    correction_progress_dialog progress(QStringLiteral("Export permutation Tests!!!"), n);
    progress.process_events();
    const export_end end = export_rows(progress, n, [&](int i) {
        fill_struct_permutation_solutions(i);
        const permutation_display &d = _str_perm_sol_display;
        // With base "out", kind "_permutation_tests_", code 3, group 12 and the first row, the
        // name is "out_permutation_tests_3_12_1.pdf". The row number at the end keeps versions
        // apart that share code and group digits. The numbers are filled into the literal before
        // it is joined to the path, so a "%1" in a chosen folder name is left alone.
        const QString file = base + kind + QStringLiteral("%1_%2%3_%4.pdf")
                                               .arg(d.i32_code)
                                               .arg(d.i32_group_tens)
                                               .arg(d.i32_group_units)
                                               .arg(i + 1);
        return write(i, file);
    });
    if (end == export_end::done)
        show_success(nullptr, tr("Permutation tests exported successfully!!!"));
}

void set_permutations::export_answer_sheets_several_files()
{
    export_each_version(QStringLiteral("_permutation_tests_"), [this](int, const QString &file) {
        // save_mask_image_label_pdf takes a reference it could change, so it gets a copy of the
        // constant name.
        QString path = file;
        return save_mask_image_label_pdf(path, _b_print_solutions);
    });
}

// Loads both halves of a version, its answers and its statement order, and rebuilds the sheet in
// _text_edit_statements, which the callers then copy or print. The answers come first, since the
// fallback below takes code and group from them.
void set_permutations::load_version(int row)
{
    fill_struct_permutation_solutions(row);
    const int twin = statements_twin(row);
    if (twin >= 0) {
        fill_struct_permutation_solutions_statements(twin);
    } else {
        // A version without an order of its own prints in the test's order.
        struct_permutation_statements &d = _struct_permutation_staments_display;
        d.i32_code = _str_perm_sol_display.i32_code;
        // The answers keep the group as two digits and the statements as one number: tens 1 and
        // units 2 become 12.
        d.i32_group = _str_perm_sol_display.i32_group_tens * 10 + _str_perm_sol_display.i32_group_units;
        QStringList numbers;
        // The order 1, 2, 3 and so on takes the same way to statement ids as an order read from
        // the table.
        for (int p = 1; p <= _num_questions; ++p)
            numbers << QString::number(p);
        d.QS_list_statements_id =
            statements::statement_ids_of_order(numbers, _struct_test_statements.QS_list_test_staments);
    }
    QString none;
    show_save_mask_image_label_statements(false, none);
}

namespace {
// Three centred red paragraphs, each opening with a line break, in front of
// the version's sheet; the sheet then starts in a plain paragraph.
void insert_solutions_warning(QTextCursor &cursor)
{
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignCenter);
    centred.setTopMargin(0);
    centred.setBottomMargin(0);
    centred.setLeftMargin(0);
    centred.setRightMargin(0);
    centred.setTextIndent(0);
    QTextCharFormat red;
    red.setForeground(QColor(0xff, 0, 0));
    red.setFontPointSize(12);
    // The empty third line leaves a gap between the warning and the sheet. The texts are looked up
    // through set_permutations::tr because a free function has no translation context of its own.
    const QString lines[] = {
        set_permutations::tr("WARNING!!! THIS TEST STATEMENT DISPLAYS THE SOLUTIONS OF THE QUESTIONS."),
        set_permutations::tr("All the correct answers are highlighted by the \"*\" symbol."), QString()};
    for (const QString &line : lines) {
        cursor.mergeBlockFormat(centred);
        cursor.insertText(QString(QChar::LineSeparator) + line, red);
        // A new block would otherwise inherit the centring and the red. The next turn merges the
        // centring in again, and the last turn leaves the cursor in a plain block.
        cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    }
}
}  // namespace

// Gathers the sheets of all versions in one document in memory and prints it after the loop, so a
// run that does not reach its end writes no file.
void set_permutations::export_statements_one_file()
{
    const QString base = ask_export_file(true);
    if (base.isEmpty())
        return;
    const QString file = base + QStringLiteral(".pdf");
    const int n = table_answers->rowCount();
    correction_progress_dialog progress(QStringLiteral("Export personalized Tests!!!"), n);
    progress.process_events();
    QTextDocument collected;
    QTextCursor cursor(&collected);
    const export_end end = export_rows(progress, n, [&](int i) {
        load_version(i);
        // Each version starts on a page of its own.
        if (i > 0)
            start_document_page(cursor);
        if (_b_print_solutions)
            insert_solutions_warning(cursor);
        // The editor is shared and the next load_version fills it anew, so its content has to be
        // appended within this turn.
        append_document_page(cursor, *_text_edit_statements.document(), false);
        return true;
    });
    if (end != export_end::done)
        return;
    QString error;
    if (!print_document_pdf(collected, file, &error)) {
        show_warning(this, tr("The file %1 could not be written.").arg(file), error);
        return;
    }
    show_success(nullptr, tr("Tests exported successfully!!!"));
}

void set_permutations::export_statement_sheets_several_files()
{
    export_each_version(QStringLiteral("_permutation_statements_test_"), [this](int row, const QString &file) {
        // export_each_version has loaded only the answers of the row; this adds the statement
        // order and builds the sheet that is printed next.
        load_version(row);
        QString error;
        if (print_document_pdf(*_text_edit_statements.document(), file, &error))
            return true;
        show_warning(this, tr("The file %1 could not be written.").arg(file), error);
        return false;
    });
}
