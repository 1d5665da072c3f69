/*
 * Turns a statement and its answers into one editable HTML document and back again.
 * build_document_html wraps each part in an opening and a closing tag line; split_parts finds
 * those lines in the edited document and cuts out the HTML between them, and take_split hands the
 * pieces to their variables. The other checks serve the editing in between: they tell whether a
 * cursor or selection meets a tag line, take content without such lines, and compare the lines
 * with the expected list. Both directions rest on the same marks, so their plain and HTML forms
 * must stay in step.
 */
#include "statements/statement_document.h"
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextList>
#include <algorithm>
#include <memory>

// The plain forms are looked for in the text of blocks, the escaped ones are written into HTML.
// The slash stands between "<" and "~", so neither mark contains the other.
const QString __QS_tag_open = QStringLiteral("<~zorvik.");
const QString __QS_tag_close = QStringLiteral("</~zorvik.");
const QString __QS_tag_open_html = QStringLiteral("&lt;~zorvik.");
const QString __QS_tag_close_html = QStringLiteral("&lt;/~zorvik.");
const QString __QS_tag_word_statement = QStringLiteral("statement");
const QString __QS_tag_word_correct = QStringLiteral("answer_correct");
const QString __QS_tag_word_wrong = QStringLiteral("answer_wrong");

bool text_contains(const QString &text, const QString &part) { return text.contains(part, Qt::CaseSensitive); }

namespace statement_document {

namespace {
const QString P = QStringLiteral(
    " margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;");
const QString kRemoveLine = QStringLiteral("do not remove this line");

QString paragraph_open() { return QStringLiteral("<p style=\"") + P + QStringLiteral("\">"); }

// Leaves the span and the paragraph open: the caller must add the answer's number and then
// tag_end, which closes both. With the number 1, tag_correct_open and tag_end show the same text
// as tag_line_text(true, 1, true).
QString answer_tag_open(const QString &mark, const QString &colour, const QString &word)
{
    return paragraph_open() + QStringLiteral("<span style=\" font-size:10pt; font-weight:600; color:") + colour +
           QStringLiteral(";\">") + mark + word + QLatin1Char(' ');
}

QString statement_tag(const QString &mark, const QString &blank_style)
{
    return paragraph_open() + QStringLiteral("<span style=\" font-size:10pt; font-weight:600; color:#0055ff;\">") +
           mark + __QS_tag_word_statement + QStringLiteral("&gt;</span><span style=\"") + blank_style +
           QStringLiteral("\"> </span><span style=\" font-size:10pt; color:#ababab;\">") + kRemoveLine +
           QStringLiteral("</span></p>");
}

// A blank part becomes an empty paragraph, so that a line to type on remains between its two tag
// lines.
QString part_or_empty(const QString &html) { return html.trimmed().isEmpty() ? empty_part_html() : html; }

// Marks no typed text can hold: a tag line's place in the exported HTML.
const QString kSentinel = QStringLiteral("\uE000zorvik-tag\uE001");
}  // namespace

QString html_head()
{
    return QStringLiteral(
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" \"http://www.w3.org/TR/REC-html40/strict.dtd\">\n"
        "<html><head><meta name=\"qrichtext\" content=\"1\" /><style type=\"text/css\">\n"
        "p, li { white-space: pre-wrap; }\n"
        "</style></head><body style=\" font-family:'MS Shell Dlg 2'; font-size:7.5pt; font-weight:400; "
        "font-style:normal;\">\n");
}

QString html_tail() { return QStringLiteral("</body></html>"); }

QString html_gap()
{
    return QStringLiteral("<p style=\"-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; "
                          "margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:10pt;\"><br /></p>");
}

QString empty_part_html()
{
    return QStringLiteral("<p style=\"-qt-paragraph-type:empty;") + P + QStringLiteral("\"><br /></p>");
}

QString tag_statement_open() { return statement_tag(__QS_tag_open_html, QStringLiteral(" font-size:10pt; color:#ff0000;")); }
QString tag_statement_close() { return statement_tag(__QS_tag_close_html, QStringLiteral(" font-size:10pt;")); }
QString tag_correct_open() { return answer_tag_open(__QS_tag_open_html, QStringLiteral("#00aa00"), __QS_tag_word_correct); }
QString tag_correct_close() { return answer_tag_open(__QS_tag_close_html, QStringLiteral("#00aa00"), __QS_tag_word_correct); }
QString tag_wrong_open() { return answer_tag_open(__QS_tag_open_html, QStringLiteral("#dd0000"), __QS_tag_word_wrong); }
QString tag_wrong_close() { return answer_tag_open(__QS_tag_close_html, QStringLiteral("#dd0000"), __QS_tag_word_wrong); }

QString tag_end()
{
    return QStringLiteral("&gt;</span><span style=\" font-size:10pt;\"> </span><span style=\" font-size:10pt; "
                          "color:#ababab;\">") +
           kRemoveLine + QStringLiteral("</span></p>");
}

QString statement_paragraph(const QString &text)
{
    return paragraph_open() + QStringLiteral("<span style=\" font-size:10pt; color:#000000;\">") +
           text.toHtmlEscaped() + QStringLiteral("</span></p>");
}

QString answer_paragraph(const QString &text)
{
    return paragraph_open() + QStringLiteral("<span style=\" font-size:10pt;\">") + text.toHtmlEscaped() +
           QStringLiteral("</span></p>");
}

// Answer 0 stands for the statement, and correct is then ignored. The text must equal what the
// HTML tag lines show, blanks included, because tags_intact compares whole lines.
QString tag_line_text(bool opening, int answer, bool correct)
{
    const QString mark = opening ? __QS_tag_open : __QS_tag_close;
    if (answer == 0)
        return mark + __QS_tag_word_statement + QStringLiteral("> ") + kRemoveLine;
    return mark + (correct ? __QS_tag_word_correct : __QS_tag_word_wrong) + QLatin1Char(' ') +
           QString::number(answer) + QStringLiteral("> ") + kRemoveLine;
}

// The correct answers come first. For 2 answers with 1 correct the list has 6 lines: the
// statement's pair, the pair of correct 1 and the pair of wrong 2.
QStringList expected_tag_lines(int answers, int correct)
{
    QStringList lines{tag_line_text(true, 0, false), tag_line_text(false, 0, false)};
    for (int k = 1; k <= answers; ++k) {
        lines << tag_line_text(true, k, k <= correct);
        lines << tag_line_text(false, k, k <= correct);
    }
    return lines;
}

QString build_document_html(const QString &statement_html, const QStringList &answers_html, int answers,
                            int correct)
{
    QString html = html_head();
    html += tag_statement_open() + part_or_empty(statement_html) + tag_statement_close();
    for (int k = 1; k <= answers; ++k) {
        const QString number = QString::number(k);
        // Answers missing from the list are written as empty parts, and those beyond the count are
        // left out.
        const QString part = part_or_empty(k - 1 < answers_html.size() ? answers_html[k - 1] : QString());
        html += html_gap();
        if (k <= correct)
            html += tag_correct_open() + number + tag_end() + part + tag_correct_close() + number + tag_end();
        else
            html += tag_wrong_open() + number + tag_end() + part + tag_wrong_close() + number + tag_end();
    }
    return html + html_tail();
}

QStringList split_parts(const QTextDocument &document)
{
    // Each tag line of a copy becomes a plain paragraph holding only the
    // sentinel, whatever formats or list the teacher gave it; the parts are
    // then the exported HTML between those paragraphs.
    std::unique_ptr<QTextDocument> copy(document.clone());
    // One entry per sentinel, in document order: the sentinel is the same for both kinds of tag
    // line, so only this list remembers which kind stood there.
    QList<bool> opening;
    for (QTextBlock b = copy->begin(); b.isValid(); b = b.next()) {
        const QString text = b.text();
        const bool open = text_contains(text, __QS_tag_open);
        if (!open && !text_contains(text, __QS_tag_close))
            continue;
        opening << open;
        // A list item would be exported as an li element, and the search below for the enclosing p
        // would then miss its bounds.
        if (QTextList *list = b.textList())
            list->remove(b);
        QTextCursor c(b);
        c.setBlockFormat(QTextBlockFormat());
        c.setBlockCharFormat(QTextCharFormat());
        // The selection stops before the block's separator, so the sentinel replaces the line's
        // text without joining the paragraph to the next one.
        c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        c.insertText(kSentinel, QTextCharFormat());
    }
    const QString html = copy->toHtml();

    QStringList parts;
    bool inside = false;
    qsizetype content_start = 0;
    qsizetype from = 0;
    for (bool open : opening) {
        const qsizetype at = html.indexOf(kSentinel, from);
        if (at < 0)
            break;
        // The sentinel is widened to its whole paragraph, so that nothing of a tag line gets into
        // a part; 4 is the length of the closing p tag.
        const qsizetype element_start = html.lastIndexOf(QLatin1String("<p"), at);
        qsizetype element_end = html.indexOf(QLatin1String("</p>"), at);
        element_end = element_end < 0 ? html.size() : element_end + 4;
        from = element_end;
        // A second opening line before a closing one restarts the part, and a closing line with
        // none open is passed over: open, open, close gives one part, the content after the
        // second.
        if (open) {
            inside = true;
            content_start = element_end;
        } else if (inside) {
            inside = false;
            QString part = html.mid(content_start, element_start - content_start);
            while (part.startsWith(QLatin1Char('\n')))
                part.remove(0, 1);
            while (part.endsWith(QLatin1Char('\n')))
                part.chop(1);
            parts << part;
            // The statement and kMaxAnswers answers are the most that is kept; later pairs are
            // dropped.
            if (parts.size() == kMaxAnswers + 1)
                break;
        }
    }
    return parts;
}

void take_split(const QStringList &parts, QString &statement_html, QStringList &answers_html,
                QStringList &parts_html)
{
    // Handed over whatever the number of parts, whereas fewer than two leave the statement and the
    // answers as they were.
    parts_html = parts;
    if (parts.size() < 2)
        return;
    statement_html = parts[0];
    // Part 0 is the statement, so part i goes to answer i - 1. Three parts with five stored
    // answers replace the first two and keep the other three.
    for (qsizetype i = 1; i < parts.size(); ++i) {
        while (answers_html.size() < i)
            answers_html << QString();
        answers_html[i - 1] = parts[i];
    }
}

QString part_without_tag_marks(const QString &html)
{
    // The tilde becomes a hyphen, so a mark written whole inside a part no longer matches those of
    // the tag lines.
    QString out = html;
    out.replace(__QS_tag_open_html, QStringLiteral("&lt;-zorvik."));
    out.replace(__QS_tag_close_html, QStringLiteral("&lt;/-zorvik."));
    return out;
}

QStringList initial_answers(const QString &answer_word, const QString &correct_text, const QString &wrong_text,
                            int answers, int correct)
{
    QStringList out;
    // Fills all kMaxAnswers places, used or not. With 3 answers and 1 correct, the first gets the
    // correct text, the next two the wrong text, and the fourth the answer word with a 4.
    for (int k = 1; k <= kMaxAnswers; ++k) {
        QString text = answer_word + QString::number(k);
        if (k <= answers)
            text = k <= correct ? correct_text : wrong_text;
        out << answer_paragraph(text);
    }
    return out;
}

// Holding a mark is enough: a tag line with extra text typed into it still counts here, though
// tags_intact rejects it.
bool is_tag_line(const QTextBlock &block)
{
    if (!block.isValid())
        return false;
    const QString text = block.text();
    return text_contains(text, __QS_tag_open) || text_contains(text, __QS_tag_close);
}

bool on_tag_line(const QTextCursor &cursor) { return is_tag_line(cursor.block()); }

bool selection_holds_mark(const QTextCursor &cursor)
{
    if (!cursor.hasSelection())
        return false;
    const QString text = cursor.selectedText();
    return text_contains(text, __QS_tag_open) || text_contains(text, __QS_tag_close);
}

// The gap is known by its neighbours alone, a closing line just before or an opening line just
// after, and whatever is typed in the block makes no difference.
bool in_gap(const QTextCursor &cursor)
{
    const QTextBlock block = cursor.block();
    const QTextBlock before = block.previous();
    const QTextBlock after = block.next();
    return (before.isValid() && text_contains(before.text(), __QS_tag_close)) ||
           (after.isValid() && text_contains(after.text(), __QS_tag_open));
}

// Looks only at the blocks where the selection starts and ends, and so also catches a selection of
// half a mark. A tag line wholly inside is found by selection_holds_mark, which is why
// selected_content asks both.
bool selection_touches_tag_line(const QTextCursor &cursor)
{
    if (!cursor.hasSelection() || !cursor.document())
        return false;
    const QTextDocument *doc = cursor.document();
    return is_tag_line(doc->findBlock(cursor.selectionStart())) || is_tag_line(doc->findBlock(cursor.selectionEnd()));
}

QTextCursor content_part(const QTextCursor &cursor)
{
    if (!cursor.hasSelection() || !cursor.document() || selection_holds_mark(cursor))
        return cursor;
    const QTextDocument *doc = cursor.document();
    const int from = cursor.selectionStart();
    const int to = cursor.selectionEnd();
    int start = from;
    int end = to;
    const QTextBlock first = doc->findBlock(from);
    // A selection from the very end of a tag line takes in only that line's break, so the start
    // moves on to the next block. The end is treated likewise when it lies at the very start of a
    // tag line.
    if (is_tag_line(first) && from == first.position() + first.length() - 1)
        start = from + 1;
    const QTextBlock last = doc->findBlock(to);
    if (is_tag_line(last) && to == last.position() && to > 0)
        end = to - 1;
    if (start == from && end == to)
        return cursor;
    // Nothing between the two tag lines: an empty selection on the first.
    if (start > end)
        start = end = from;
    // The direction is kept, so that extending the selection goes on from the same side as before.
    const bool forward = cursor.position() >= cursor.anchor();
    QTextCursor out(cursor);
    out.setPosition(forward ? start : end);
    out.setPosition(forward ? end : start, QTextCursor::KeepAnchor);
    return out;
}

QTextDocumentFragment selected_content(const QTextCursor &cursor)
{
    if (!cursor.document() || (!selection_holds_mark(cursor) && !selection_touches_tag_line(cursor)))
        return cursor.selection();
    const QTextDocument *doc = cursor.document();
    const int from = cursor.selectionStart();
    const int to = cursor.selectionEnd();
    QTextDocument out;
    QTextCursor write(&out);
    bool written = false;
    // A run is a stretch of neighbouring content blocks not yet copied; -1 means that none is
    // open. Copying it in one piece keeps its own paragraph breaks.
    int run_from = -1, run_to = -1;
    const auto take_run = [&] {
        if (run_from < 0)
            return;
        QTextCursor run(doc->findBlock(run_from));
        run.setPosition(run_from);
        run.setPosition(run_to, QTextCursor::KeepAnchor);
        // The new document already has an empty first block, so a break is needed only from the
        // second run on.
        if (written)
            write.insertBlock();
        write.insertFragment(run.selection());
        written = true;
        run_from = -1;
    };
    // A tag line or a gap ends the current run. The first and last blocks are clipped to the
    // selection, and the call after the loop copies a run that reaches its end.
    for (QTextBlock b = doc->findBlock(from); b.isValid() && b.position() <= to; b = b.next()) {
        if (is_tag_line(b) || in_gap(QTextCursor(b))) {
            take_run();
            continue;
        }
        if (run_from < 0)
            run_from = std::max(from, b.position());
        run_to = std::min(to, b.position() + b.length() - 1);
    }
    take_run();
    // The fragment takes its own copy of the content, so it outlives the local document.
    return QTextDocumentFragment(&out);
}

bool cursor_outside_content(const QTextCursor &cursor) { return on_tag_line(cursor) || in_gap(cursor); }

bool tags_intact(const QTextDocument &document, int answers, int correct)
{
    const QStringList expected = expected_tag_lines(answers, correct);
    qsizetype i = 0;
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
        if (!is_tag_line(b))
            continue;
        // Tag lines must match in text, order and number: a changed, moved or extra one fails
        // here, a missing last one at the final count. Their formatting is not compared.
        if (i >= expected.size() || b.text() != expected[i])
            return false;
        ++i;
    }
    return i == expected.size();
}

}  // namespace statement_document
