/*
 * Builds the printable sheet of a test in a scratch document and then puts it into the target text
 * edit as HTML. write_test_sheet appends the header first, then one block per table row:
 * compose_row_block gives the statement and its answers, the statement's style sample is applied,
 * the numbered heading is inserted and the block is marked for paging. That order matters, because
 * the heading may have to keep a style other than the statement's. write_test_sheet_edit goes
 * through the same path with the person's values left empty. The other public functions prepare
 * its input: a styled title, start options and the logo's size.
 */
#include "statements/test_sheet_writer.h"
#include "app/page_parts.h"
#include "statements/block_composer.h"
#include "statements/sheet_headers.h"
#include "app/image_helpers.h"
#include <QImageReader>
#include <algorithm>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>

namespace statements {
namespace {
// One empty line of 10 points without margins; write_test_sheet repeats it to make the gap before
// a statement.
const QString kBlankParagraph = QStringLiteral(
    "<p style=\"-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; "
    "-qt-block-indent:0; text-indent:0px; font-size:10pt;\"><br /></p>");

// A new paragraph at the end holding the HTML, as a text edit's append does.
void append_paragraph(QTextDocument &document, const QString &html)
{
    QTextCursor end(&document);
    end.movePosition(QTextCursor::End);
    // An empty document already holds one block, and the first append uses it. Without this test
    // the sheet would start with a blank line.
    if (!document.isEmpty())
        end.insertBlock();
    // The document is passed as the resource provider, so images named in the HTML are looked up
    // through it.
    end.insertFragment(QTextDocumentFragment::fromHtml(html, &document));
}

// Gathers what both header writers need from the stored options, plus the logo size that the
// caller has measured.
header_options header_options_of(const struct_statement_config &o, int logo_width, int logo_height)
{
    header_options h;
    h.logo_width = logo_width;
    h.logo_height = logo_height;
    h.logo_size_step = o.i32_logo_size;
    h.student_info = o.b_student_info;
    h.name = o.b_st_name;
    h.surname = o.b_st_surname;
    h.date = o.b_st_date;
    h.id = o.b_st_ID;
    h.code = o.b_st_code;
    h.group = o.b_st_group;
    h.show_logo = o.b_show_logo;
    h.info_style = o.b_st_info_style;
    h.logo_inline = o.b_logo_inline;
    h.logo_alignment = o.i32_logo_alignment;
    return h;
}

// Both header forms share the captions, titles, logo and instructions. The template number picks
// the writer: 0 gives write_header_1, any other value write_header_2.
QString write_header(const test_sheet_texts &t, const struct_statement_config &o, int logo_width, int logo_height)
{
    header_texts h;
    h.title_html = t.title_html;
    h.name_caption = t.name_caption;
    h.surname_caption = t.surname_caption;
    h.date_caption = t.date_caption;
    h.id_title = t.id_title;
    h.code_title = t.code_title;
    h.group_title = t.group_title;
    h.instructions_html = t.instructions_html;
    h.logo_path = t.logo_path;
    h.student_info_html = t.student_info_html;
    const header_options options = header_options_of(o, logo_width, logo_height);
    // This return comes before the person's values are copied, so write_header_2 gets its name,
    // surname, date, id, code and group fields empty.
    if (o.i32_header_template != 0)
        return write_header_2(h, options);
    h.name = t.name;
    h.surname = t.surname;
    h.date = t.date;
    h.id = t.id;
    h.code = t.code;
    h.group = t.group;
    return write_header_1(h, options);
}

// Statement n's heading goes into the statement's first paragraph: inside
// its first styled run when the heading takes the statement's style, else
// just before it.
void insert_heading(QString &block, int n, const QString &word, const struct_statement_config &o)
{
    // With the heading on its own line a break follows the number; inline, the statement's text
    // goes on right after it. Statement 3 with the word Question reads "Question 3. " either way.
    const QString br = o.b_questions_title_inline ? QString() : QStringLiteral("<br>");
    const QString number = QStringLiteral(" %1. ").arg(n);
    bool styled = false;
    qsizetype at = first_run_position(block, styled);
    QString heading;
    if (o.b_questions_title_style) {
        heading = word.toHtmlEscaped() + number + br;
        // Moves the position from the start of the run's opening tag to just behind it, so that
        // the heading inherits the run's style.
        if (styled)
            at = block.indexOf(QLatin1Char('>'), at) + 1;
    } else if (const qsizetype span = o.QS_title_statements.indexOf(QLatin1String("<span")); span >= 0) {
        // Reuses the sample's first span with its style and its text, cut just before the closing
        // tag, so that the number falls inside the same style; the tag is then written again. If
        // the sample has no closing tag, the length -1 takes the rest of the text.
        const qsizetype end = o.QS_title_statements.indexOf(QLatin1String("</span>"), span);
        heading = o.QS_title_statements.mid(span, end < 0 ? -1 : end - span) + number + QStringLiteral("</span>") + br;
    } else {
        // A sample without a span has no style to carry over, so the heading is its plain text,
        // escaped because it goes into HTML.
        heading = word.toHtmlEscaped() + number + br;
    }
    block.insert(at, heading);
}

// The Classic header's student line gets 16 pixels between its lines.
void space_student_line(QTextDocument &sheet)
{
    // The search starts at the second block and ends after the first match, so one paragraph at
    // most is changed.
    for (QTextBlock b = sheet.begin().next(); b.isValid(); b = b.next()) {
        if (!b.text().contains(QLatin1String(":____")))
            continue;
        QTextCursor c(b);
        // setBlockFormat replaces the whole format; starting from the block's own keeps its
        // margins and alignment.
        QTextBlockFormat f = b.blockFormat();
        f.setLineHeight(16, QTextBlockFormat::LineDistanceHeight);
        c.setBlockFormat(f);
        return;
    }
}
}  // namespace

QString sheet_title_html(const QString &title)
{
    // The title is plain text and is escaped, so that a character such as "&" prints as typed.
    return QStringLiteral("<p align=\"center\" style=\" margin-top:12px; margin-bottom:12px; margin-left:0px; "
                          "margin-right:0px; -qt-block-indent:0; text-indent:0px;\"><span style=\" font-size:14pt; "
                          "font-weight:600;\">") +
           title.toHtmlEscaped() + QStringLiteral("</span></p>");
}

struct_statement_config start_sheet_options(const QString &title, const QString &instructions)
{
    // Makes a sample: one paragraph with a single styled span of 8 points. insert_heading looks
    // for such a span in the statements title, so a sample without it would lose its style there.
    auto run = [](const QString &text) {
        return QStringLiteral("<p><span style=\" font-size:8pt;\">%1</span></p>").arg(text.toHtmlEscaped());
    };
    struct_statement_config o;
    o.QS_title = sheet_title_html(title);
    o.QS_title_instructions = QStringLiteral("<p>%1</p>").arg(instructions.toHtmlEscaped());
    // The text of this sample is also the heading word: write_test_sheet reads it back as plain
    // text and prints "Question 1. ", "Question 2. " and so on.
    o.QS_title_statements = run(QStringLiteral("Question"));
    o.QS_title_answers = run(QStringLiteral("a)"));
    o.QS_st_info_style = run(QStringLiteral("Name"));
    o.QS_statements_style = run(QStringLiteral("Statement"));
    o.QS_answers_style = run(QStringLiteral("Answer"));
    return o;
}

QSize logo_pixel_size(const QString &path)
{
    QImageReader reader(path);
    QSize size = decoded_image_size(reader);
    // The image is decoded in full just when its size could not be told beforehand and the reader
    // passes the limit check; otherwise the size stays invalid and the default applies.
    if (!size.isValid() && reader_within_limits(reader))
        size = reader.read().size();
    // A size of 0 x 50 is valid for Qt but empty, so both tests are needed to keep a zero width or
    // height out of the header.
    return size.isValid() && !size.isEmpty() ? size : QSize(100, 100);
}

void write_test_sheet(const test_sheet_texts &texts, int logo_width, int logo_height, QTableWidget *table,
                      const struct_statement_config &o, const std::vector<int> &targets, bool print_solutions,
                      int max_answers, QTextEdit *sheet)
{
    if (!sheet)
        return;
    // The document serves to strip the sample's markup: the heading needs its bare word when it
    // takes the statement's style or when the sample has no span.
    QTextDocument title;
    title.setHtml(o.QS_title_statements);
    const QString word = title.toPlainText();

    QTextDocument accumulator;
    append_paragraph(accumulator, write_header(texts, o, logo_width, logo_height));

    // Without the position option the answers keep layout_own, whatever the inline option says;
    // with it, inline chooses between one line and a column.
    const answers_layout layout =
        !o.b_answers_use_position ? layout_own : o.b_answers_use_inline ? layout_inline : layout_column;
    // The block options keep a pointer to answers_sample, so it has to live until the last row is
    // composed.
    QTextEdit answers_sample, statements_sample;
    answers_sample.setHtml(o.QS_answers_style);
    statements_sample.setHtml(o.QS_statements_style);

    block_options b;
    b.answer_letters_html = texts.answer_letters_html;
    b.letters_style = o.b_answers_letters_style;
    b.answers_style = o.b_answers_style;
    b.answers_sample = {&answers_sample, o.b_use_answers_size, o.b_use_answers_color, o.b_use_answers_type, true,
                        o.b_use_answers_bold};
    b.lines_after_statement = o.i32_answers_lines_after_statement;
    b.lines_between_answers = o.i32_answers_lines_between;
    b.max_answers = max_answers;
    if (table)
        bring_row_images(table, 0, table->rowCount() - 1);
    const QString gap = o.i32_statements_lines_between > 0 ? kBlankParagraph.repeated(o.i32_statements_lines_between)
                                                           : QString();
    // A null table is allowed and leaves a sheet with its header alone.
    for (int r = 0; table && r < table->rowCount(); ++r) {
        // A row beyond the end of the targets gets -1, the value for answers that are not
        // shuffled.
        b.target = size_t(r) < targets.size() ? targets[size_t(r)] : -1;
        b.print_solutions = print_solutions;
        QString statement_part, answers_part;
        compose_row_block(table, r, nullptr, b, layout, statement_part, answers_part);
        // The sample restyles the statement alone and runs before the heading goes in. After it,
        // the sample would also overwrite the heading's own style.
        if (o.b_statements_style)
            apply_style_sample(statement_part, &statements_sample, o.b_use_statements_size,
                               o.b_use_statements_color, o.b_use_statements_type, o.b_use_statements_alignment,
                               o.b_use_statements_bold);
        QString block = statement_part + answers_part;
        insert_heading(block, r + 1, word, o);
        // Blocks count from 0, so the count before the append is the number of the next block, and
        // the blank lines shift the statement further. With 5 blocks and a gap of 2, blocks 5 and
        // 6 are blank and the statement starts at 7. A negative gap counts as 0, as it does for
        // the gap text.
        const int first = accumulator.blockCount() + std::max(0, o.i32_statements_lines_between);
        append_paragraph(accumulator, gap + block);
        // Each statement with its answers prints on one page where it fits.
        mark_page_part(accumulator.findBlockByNumber(first));
    }

    sheet->clear();
    sheet->setHtml(accumulator.toHtml());
    // Has to follow setHtml, which replaces the sheet's content and with it any block format set
    // earlier.
    if (o.i32_header_template == 1 && o.b_student_info)
        space_student_line(*sheet->document());
}

void write_test_sheet_edit(const QString &title_html, const QString &name_caption, const QString &surname_caption,
                           const QString &date_caption, const QString &id_title, const QString &code_title,
                           const QString &group_title, const QString &instructions_html, const QString &logo_path,
                           const QString &answer_letter_html, const QString &student_box_html, int logo_width,
                           int logo_height, QTableWidget *table, const struct_statement_config &options,
                           int num_answers, QTextEdit *target)
{
    test_sheet_texts t;
    t.title_html = title_html;
    t.name_caption = name_caption;
    t.surname_caption = surname_caption;
    t.date_caption = date_caption;
    t.id_title = id_title;
    t.code_title = code_title;
    t.group_title = group_title;
    t.instructions_html = instructions_html;
    t.logo_path = logo_path;
    t.answer_letters_html = answer_letter_html;
    t.student_info_html = student_box_html;
    // The empty target list gives each row -1, so the answers stay in the table's order, and true
    // marks the solutions.
    write_test_sheet(t, logo_width, logo_height, table, options, {}, true, num_answers, target);
}
}  // namespace statements
