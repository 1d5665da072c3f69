/*
 * Builds the HTML of statement blocks and shows it in editors. A table row is read into a
 * statement and a list of answers, which compose_statement_html normalises, orders, optionally
 * restyles, labels and joins; the previews take the same route with default options. The work is
 * done on HTML text by position, so it relies on each answer having a known point where its
 * content starts, which prepared_answer and first_run_position provide. Pictures are fetched in a
 * separate step that comes before composing.
 */
#include "statements/block_composer.h"
#include "app/core/text_helpers.h"
#include "connection/statement_images.h"
#include "statements/random_index.h"
#include "statements/statement_table.h"
#include <QRegularExpression>
#include <QTableWidget>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>

namespace statements {
namespace {
const QString kBlankParagraph = QStringLiteral(
    "<p style=\"-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; "
    "-qt-block-indent:0; text-indent:0px; font-size:10pt;\"><br /></p>");
const QString kEmptyAnswer = QStringLiteral(
    "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; "
    "text-indent:0px;\"><span style=\" font-size:8pt; color:#000000;\"> </span><span style=\" font-size:8pt;\"> "
    "</span></p>");
const QString kGuard = QStringLiteral("<span style=\" font-size:8pt;\"> </span>");
const QString kInlineGap = QStringLiteral("&#160;&#160;&#160;&#160;&#160;&#160;");
const QString kAnswerSeparator = QStringLiteral("++||----");

QString blank_paragraphs(int n) { return n > 0 ? kBlankParagraph.repeated(n) : QString(); }

// Parses the HTML instead of looking at its length, so that markup holding only blanks counts as
// empty.
bool has_visible_text(const QString &html)
{
    return !QTextDocumentFragment::fromHtml(html).toPlainText().trimmed().isEmpty();
}

// Every answer gets a styled run where its content starts (an 8-point
// blank before an image or unstyled text), so that its label has a place;
// an answer with neither text nor image prints as the empty answer.
QString prepared_answer(const QString &answer)
{
    const bool image = answer.contains(QLatin1String("<img"));
    if (!answer.contains(QLatin1String("<span")) && !image && !has_visible_text(answer))
        return kEmptyAnswer;
    bool styled = false;
    // For "<p>abc</p>" the position is 3 and no styled run starts there, so the guard goes between
    // "<p>" and "abc". An answer that already starts with a span is returned unchanged, which
    // makes a second pass over a prepared answer harmless.
    const qsizetype at = first_run_position(answer, styled);
    if (styled)
        return answer;
    QString out = answer;
    out.insert(at, kGuard);
    return out;
}

// Finds the first point size at or after `from`, as text without its unit: "font-size:12pt" gives
// "12". The 10 added below is the length of "font-size:". Empty when no size is found.
QString label_size(const QString &answer, qsizetype from)
{
    const qsizetype start = answer.indexOf(QLatin1String("font-size:"), from);
    if (start < 0)
        return QString();
    const qsizetype value = start + 10;
    const qsizetype end = answer.indexOf(QLatin1String("pt"), value);
    return end < 0 ? QString() : answer.mid(value, end - value);
}

QString opening_tag_of_first_run(const QString &html)
{
    const qsizetype start = html.indexOf(QLatin1String("<span"));
    if (start < 0)
        return QString();
    const qsizetype end = html.indexOf(QLatin1Char('>'), start);
    return end < 0 ? QString() : html.mid(start, end - start + 1);
}

QString cell(QTableWidget *table, int row, int column)
{
    const QTableWidgetItem *item = table->item(row, column);
    return item ? item->text() : QString();
}

void set_block(QTextEdit *editor, const QString &block)
{
    if (Qt::mightBeRichText(block))
        editor->setHtml(block);
    else
        editor->setPlainText(block);
}
}  // namespace

// The pattern asks for a blank or ">" after "<p", so that "<pre>" does not match. In a whole
// document this also skips the head. For "<p><span>x</span></p>" the result is 3 with `styled`
// true; for "<p>x<span>y</span></p>" it is 3 with `styled` false, as the paragraph opens with
// plain text. Without a paragraph, the first span counts, or else position 0.
qsizetype first_run_position(const QString &html, bool &styled)
{
    static const QRegularExpression paragraph(QStringLiteral("<p[\\s>]"));
    const QRegularExpressionMatch m = paragraph.match(html);
    if (m.hasMatch()) {
        const qsizetype close = html.indexOf(QLatin1Char('>'), m.capturedStart());
        if (close >= 0) {
            styled = QStringView(html).mid(close + 1).startsWith(QLatin1String("<span"));
            return close + 1;
        }
    }
    const qsizetype span = html.indexOf(QLatin1String("<span"));
    styled = span >= 0;
    return styled ? span : 0;
}

// Works by a round trip through a QTextDocument, so even with a null sample the HTML comes back
// rewritten as a whole document.
void apply_style_sample(QString &html, const QTextEdit *sample, bool use_size, bool use_color, bool use_font,
                        bool use_alignment, bool use_weight)
{
    QTextDocument document;
    document.setHtml(html);
    QTextCursor all(&document);
    all.select(QTextCursor::Document);
    if (sample) {
        QTextCursor from(sample->document());
        from.select(QTextCursor::Document);
        // After selecting the whole document the cursor stands at its end, so these are the
        // formats of the sample's last character and, for the alignment, its last paragraph.
        const QTextCharFormat s = from.charFormat();
        QTextCharFormat f;
        if (use_size && s.fontPointSize() > 0)
            f.setFontPointSize(s.fontPointSize());
        if (use_color && s.foreground().color().isValid())
            f.setForeground(QBrush(s.foreground().color(), Qt::SolidPattern));
        if (use_font && !s.fontFamilies().toStringList().isEmpty())
            f.setFontFamilies(s.fontFamilies().toStringList());
        if (use_weight) {
            f.setFontWeight(s.fontWeight());  // QFont::Normal when the sample is not bold
            f.setFontItalic(s.fontItalic());
            f.setFontUnderline(s.fontUnderline());
        }
        if (use_alignment) {
            QTextBlockFormat b;
            b.setAlignment(from.blockFormat().alignment());
            all.mergeBlockFormat(b);
        }
        // Merging changes only the properties set in `f`; whatever was not chosen keeps the value
        // it has in the text.
        all.mergeCharFormat(f);
    }
    html = document.toHtml();
}

void compose_statement_html(const QString &statement, const QStringList &answers, int num_answers,
                            int num_correct, bool in_line, const block_options &o, int seed,
                            QString &statement_part, QString &answers_part)
{
    QStringList prepared;
    prepared.reserve(answers.size());
    for (const QString &a : answers)
        prepared << prepared_answer(a);

    statement_part = statement + blank_paragraphs(o.lines_after_statement);
    int count = int(prepared.size());
    // A limit of 0 prints no answers; a limit above the stored number has no effect.
    if (o.max_answers >= 0 && o.max_answers < count)
        count = o.max_answers;
    // places[j] is the index of the prepared answer printed at place j, so labels follow the
    // printed order and not the stored one.
    const std::vector<int> places = answer_places(count, o.target, seed);

    QStringList labels;
    list_answer_labels(labels);
    const QString letters_tag = o.letters_style ? opening_tag_of_first_run(o.answer_letters_html) : QString();
    answers_part.clear();
    for (int j = 0; j < count; ++j) {
        QString answer = prepared.at(places[size_t(j)]);
        if (o.answers_style) {
            const style_sample &s = o.answers_sample;
            apply_style_sample(answer, s.sample, s.use_size, s.use_color, s.use_font, true, s.use_weight);
            // Restyling returned a new whole document, whose first paragraph may no longer open
            // with a span, so the answer is prepared again before its label position is sought.
            answer = prepared_answer(answer);
        }
        bool styled = false;
        qsizetype at = first_run_position(answer, styled);
        // Read before the label goes in and before the in-line cut, while `at` still refers to the
        // full answer.
        const QString size = label_size(answer, at);
        QString gap;
        if (in_line) {
            // Drops the outer paragraph tags so that the answers run on in one line:
            // "<p><span>x</span></p>" has `at` 3 and `end` 17, leaving the 14 characters
            // "<span>x</span>". Without a closing tag the length is -1, which takes the rest. The
            // content now starts at 0, hence the reset of `at`.
            const qsizetype end = answer.lastIndexOf(QLatin1String("</p>"));
            answer = answer.mid(at, end > at ? end - at : -1);
            gap = j > 0 ? kInlineGap : QString();
            at = 0;
        }
        // In stored order the correct answers are the first num_correct ones, so 2 of them mark
        // "*a)" and "*b)". With a target only that place is marked: target 2 gives "*c)".
        const bool marked = o.print_solutions && (o.target < 0 ? j < num_correct : j == o.target);
        const QString text = gap + (marked ? QStringLiteral("*") : QString()) + labels.value(j) + QLatin1Char(' ');
        QString label;
        if (!o.letters_style) {
            const QString size_style = size.isEmpty() ? QString() : QStringLiteral(" font-size:%1pt;").arg(size);
            label = QStringLiteral("<span style=\"%1 color:#000000;\">%2</span>").arg(size_style, text);
        } else if (!letters_tag.isEmpty()) {
            label = letters_tag + text + QStringLiteral("</span>");
        } else {
            label = text;
        }
        answer.insert(at, label);
        answers_part += answer;
        if (!in_line && j != num_answers - 1)
            answers_part += blank_paragraphs(o.lines_between_answers);
    }
}

void compose_row_block(QTableWidget *table, int row, QTextEdit *block_editor, const block_options &options,
                       answers_layout layout, QString &statement_part, QString &answers_part)
{
    const QString statement = statement_images_here(cell(table, row, col_statement));
    // Empty parts are kept so that a blank answer holds its place and letter. An empty cell
    // therefore yields one empty answer, not none.
    const QStringList answers =
        statement_images_here(cell(table, row, col_answers)).split(kAnswerSeparator, Qt::KeepEmptyParts);
    const int num_answers = cell(table, row, col_number_answers).toInt();
    const int num_correct = cell(table, row, col_number_answers_correct).toInt();
    const bool in_line = layout == layout_inline ||
                         (layout == layout_own && cell(table, row, col_answers_inline).toInt() == 1);
    // Works on a copy because an unshuffled block marks its solutions whatever the caller's option
    // says, and the caller's options must stay as they were.
    block_options o = options;
    if (o.target < 0)
        o.print_solutions = true;
    compose_statement_html(statement, answers, num_answers, num_correct, in_line, o, row, statement_part,
                           answers_part);
    // The editor may be null; the two parts are still returned to the caller.
    if (block_editor)
        set_block(block_editor, statement_part + answers_part);
}

QString statement_preview_html(const QString &statement, const QStringList &answers, int num_answers,
                               int num_correct, const QString &answer_letters_html, bool letters_style,
                               bool in_line)
{
    block_options o;
    o.answer_letters_html = answer_letters_html;
    o.letters_style = letters_style;
    QString statement_part, answers_part;
    compose_statement_html(statement, answers, num_answers, num_correct, in_line, o, 0, statement_part,
                           answers_part);
    return statement_part + answers_part;
}

// Both ends of the row range are included. The texts are collected first so that one call covers
// all the rows; a null table gives an empty list.
void bring_row_images(QTableWidget *table, int first, int last)
{
    QStringList texts;
    for (int r = first; table && r <= last; ++r)
        texts << cell(table, r, col_statement) << cell(table, r, col_answers);
    bring_statement_images(texts);
}

void preview_statement(QTableWidget *table, int row, QTextEdit *view)
{
    bring_row_images(table, row, row);
    QString statement_part, answers_part;
    compose_row_block(table, row, view, block_options(), layout_own, statement_part, answers_part);
}
}  // namespace statements
