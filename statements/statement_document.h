#pragma once
// The statement document: a statement and its answers as one rich text, each
// part between two tag lines that name it. Building the document's HTML,
// reading its parts back, and the tests that keep the tag lines intact. No
// widgets: the rules work on a QTextDocument and its cursors.
#include <QString>
#include <QStringList>

class QTextBlock;
class QTextCursor;
class QTextDocument;
class QTextDocumentFragment;

// The marks and words of the tag lines; the words are never translated.
extern const QString __QS_tag_open;        // "<~zorvik."
extern const QString __QS_tag_close;       // "</~zorvik."
extern const QString __QS_tag_open_html;   // "&lt;~zorvik."
extern const QString __QS_tag_close_html;  // "&lt;/~zorvik."
extern const QString __QS_tag_word_statement;
extern const QString __QS_tag_word_correct;
extern const QString __QS_tag_word_wrong;

// Case-sensitive containment.
bool text_contains(const QString &text, const QString &part);

namespace statement_document {

// A statement holds 2 to 14 answers.
inline constexpr int kMinAnswers = 2;
inline constexpr int kMaxAnswers = 14;

// The HTML pieces the document is written from.
QString html_head();
QString html_tail();
QString html_gap();
QString tag_statement_open();
QString tag_statement_close();
QString tag_correct_open();
QString tag_correct_close();
QString tag_wrong_open();
QString tag_wrong_close();
QString tag_end();
// What an emptied part exports: one empty paragraph.
QString empty_part_html();

// One paragraph of 10-point text (black for the statement), the form of the placeholders.
QString statement_paragraph(const QString &text);
QString answer_paragraph(const QString &text);

// The plain text of a tag line: answer 0 is the statement.
QString tag_line_text(bool opening, int answer, bool correct);
// Every tag line of a document with `answers` answers, the first `correct` of them correct.
QStringList expected_tag_lines(int answers, int correct);

// The whole document: the statement, then answer k = 1..answers, the first
// `correct` of them correct. A missing or blank part is written as an empty
// paragraph, so that it can still be typed into.
QString build_document_html(const QString &statement_html, const QStringList &answers_html, int answers,
                            int correct);

// The HTML of every part, in document order (the statement first, at most 15
// parts), each with all its blocks: tables and lists that open it included.
// A part with no block yields an empty entry, so later parts keep their places.
QStringList split_parts(const QTextDocument &document);

// The editor's parts after a split: `parts_html` takes the parts; only when
// there are at least two, the statement takes the first and answer k the
// (k+1)-th (answers beyond those found keep theirs).
void take_split(const QStringList &parts, QString &statement_html, QStringList &answers_html,
                QStringList &parts_html);

// A stored part with every tag mark it holds turned into text ("~" as "-"):
// a statement stored with one opens with no tag line but its own.
QString part_without_tag_marks(const QString &html);

// The 14 answers of a new statement: "answer_" and its position, except the
// first `answers`, which hold the correct or the wrong placeholder.
QStringList initial_answers(const QString &answer_word, const QString &correct_text, const QString &wrong_text,
                            int answers, int correct);

// The tag guard's tests.
bool is_tag_line(const QTextBlock &block);
bool on_tag_line(const QTextCursor &cursor);
bool selection_holds_mark(const QTextCursor &cursor);
bool in_gap(const QTextCursor &cursor);
// A selection that ends on a tag line without holding its mark (from the end
// of an opening line, or up to the start of a closing one): removing it
// would join that line with a part.
bool selection_touches_tag_line(const QTextCursor &cursor);
// The cursor with a selection that holds no mark but touches a tag line (it
// starts at the very end of one, or ends at the very start of one, as a
// triple-click on a line selects it with its paragraph end) narrowed to the
// content between: what replaces it then keeps the tag line a block of its
// own. Any other cursor comes back as it is.
QTextCursor content_part(const QTextCursor &cursor);
// What a copy of the selection holds: the selection itself, or, when it
// reaches a tag line, the parts' content it covers without the tag lines and
// the gaps, each stretch between them a paragraph of its own.
QTextDocumentFragment selected_content(const QTextCursor &cursor);
// Where no table or image may go: a tag line or a gap.
bool cursor_outside_content(const QTextCursor &cursor);
// Every tag line a block of its own with its exact text, in number and
// order, and no other block holding a mark.
bool tags_intact(const QTextDocument &document, int answers, int correct);

}  // namespace statement_document
