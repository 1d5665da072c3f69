// The printed test: the answer shuffle, the statement blocks, the two
// headers and the sheet with its three entry points.
#include "app/core/records.h"
#include "app/pdf_export.h"
#include "tests/support/longest_title.h"
#include "statements/block_composer.h"
#include "statements/random_index.h"
#include "statements/sheet_headers.h"
#include "statements/sheet_selection.h"
#include "statements/statement_table.h"
#include "statements/test_sheet_version.h"
#include "statements/test_sheet_writer.h"
#include <QImage>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QtTest>
#include <memory>
#include <poppler-qt6.h>

namespace {
// One paragraph with one styled run, in the shape the tests feed to the composer. The text goes in
// as markup, unescaped, so callers can pass "<b>" or "<br />" inside it. The size is filled in
// first: a percent sequence inside the text is then not taken for a placeholder.
QString run(const QString &text, int size = 12) { return QStringLiteral("<p><span style=\" font-size:%1pt;\">%2</span></p>").arg(size).arg(text); }

// A stored question with the fields the composer needs. The visible text is "What is <id>?", which
// the tests search for later. `correct` counts the correct answers from the first one on: with 2,
// answers 1 and 2 get the mark as long as the stored order is kept.
struct_statement statement(quint32 id, const QStringList &answers, int correct, bool in_line = false)
{
    struct_statement s;
    s.ui32_statement_id = id;
    s.QS_name = QStringLiteral("Statement %1").arg(id);
    s.QS_statement = run(QStringLiteral("What is %1?").arg(id), 14);
    // The answers are kept as one string with this separator between them, none after the last.
    // Tests that fill QS_answers by hand have to join with the same characters, or the answers
    // would run together as one.
    s.QS_answers = answers.join(QStringLiteral("++||----"));
    s.i32_number_answers_correct = correct;
    s.i32_answers_inline = in_line ? 1 : 0;
    return s;
}

// Answers numbered by their stored position, from 1. After a shuffle the number still tells which
// stored answer landed where, so "c) answer 1" means the first stored answer took the third place.
QStringList answers(int n)
{
    QStringList out;
    for (int i = 0; i < n; ++i)
        out << run(QStringLiteral("answer %1").arg(i + 1));
    return out;
}

// The row has to exist before its values are written, so it is inserted at the end first. With two
// rows in the table, rowCount() is 2 and the new row gets index 2.
void add_row(QTableWidget &table, const struct_statement &s)
{
    int row = table.rowCount();
    table.insertRow(row);
    statements::modify_row_values(&table, row, s, {});
}

// Goes through a document fragment, so tags and entities are resolved by Qt's own HTML reader and
// the tests compare what a reader would see.
QString plain(const QString &html) { return QTextDocumentFragment::fromHtml(html).toPlainText(); }

// The labels of a block's answers ("*a) answer 1", ...), one per answer, in order.
QStringList labelled_answers(const QString &html)
{
    // A label is an optional star, a letter from a to n and a bracket, then one blank and the
    // numbered text. Only answers made by answers() or with the same wording match, and at most
    // fourteen letters are covered; a test with more answers needs a wider range here.
    static const QRegularExpression re(QStringLiteral("(\\*?[a-n]\\) answer \\d+)"));
    QStringList out;
    for (auto it = re.globalMatch(plain(html)); it.hasNext();)
        out << it.next().captured(1);
    return out;
}

// Composes the row whose index is `seed`, as the row number is what varies the shuffle. The table
// therefore gets seed + 1 equal rows: seed 1 makes two and composes the second. The result is the
// two parts the composer hands back, statement first; the text editor passed along is not read.
QString compose(const struct_statement &s, const statements::block_options &o, int seed = 0,
                statements::answers_layout layout = statements::layout_own)
{
    QTableWidget table(0, statements::kStatementTableColumns);
    for (int r = 0; r <= seed; ++r)
        add_row(table, s);
    QString statement_part, answers_part;
    QTextEdit block;
    statements::compose_row_block(&table, seed, &block, o, layout, statement_part, answers_part);
    return statement_part + answers_part;
}

// Captions for every field but no student values, so the headers print lines to fill in. Each test
// changes its own copy. The logo path names no file made here; tests that show the logo give its
// width and height in the header options instead.
statements::header_texts header_texts()
{
    statements::header_texts t;
    t.title_html = QStringLiteral("<b>Final exam</b>");
    t.name_caption = QStringLiteral("Name");
    t.surname_caption = QStringLiteral("Surname");
    t.date_caption = QStringLiteral("Date");
    t.id_title = QStringLiteral("ID");
    t.code_title = QStringLiteral("Code");
    t.group_title = QStringLiteral("Group");
    t.instructions_html = QStringLiteral("<i>Read carefully</i>");
    t.logo_path = QStringLiteral("/logos/logo.png");
    return t;
}

// The plain starting point for whole sheets: no logo, the heading on its own line above the
// statement, no blank lines between statements. Tests switch on just what they examine. "Question"
// is the text to which the sheet adds the number, giving "Question 1. ".
struct_statement_config sheet_options()
{
    struct_statement_config o;
    o.QS_title = QStringLiteral("<p>Final exam</p>");
    o.QS_title_instructions = QStringLiteral("<p>Read carefully</p>");
    o.QS_title_statements = QStringLiteral("<p>Question</p>");
    o.b_show_logo = false;
    o.b_questions_title_inline = false;
    o.i32_statements_lines_between = 0;
    return o;
}

// One entry a paragraph, table cells included, and empty paragraphs kept as empty strings, so
// blank lines can be counted. A line break inside a paragraph does not split it: it shows as
// QChar::LineSeparator in the entry.
QStringList block_texts(const QTextDocument &document)
{
    QStringList out;
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next())
        out << b.text();
    return out;
}

// Question `q`'s statement: `lines` lines "Line l of question q." in a run of `size` points.
QString numbered_lines(int q, int lines, int size)
{
    // The lines are joined by breaks within one paragraph, so the height grows evenly with the
    // line count and no paragraph spacing comes in between. Each line names its number and its
    // question, which lets a test find the page of the first and of the last line.
    QStringList text;
    for (int l = 1; l <= lines; ++l)
        text << QStringLiteral("Line %1 of question %2.").arg(l).arg(q);
    return run(text.join(QStringLiteral("<br />")), size);
}

// The printed test of the table's questions, printed to `file` and read
// back; `copies` of it in one file, each from a new page, as the versions'
// tests are.
std::unique_ptr<Poppler::Document> printed_test(QTableWidget &table, const struct_statement_config &o,
                                                const QString &file, int copies = 1)
{
    // The code and group titles are left empty here, so the sheets read back carry only the name,
    // surname, date and ID fields.
    QTextEdit sheet;
    statements::write_test_sheet_edit(o.QS_title, "Name", "Surname", "Date", "ID", "", "", o.QS_title_instructions,
                                      QString(), QString(), QString(), 100, 100, &table, o, -1, &sheet);
    QTextDocument collected;
    QTextCursor cursor(&collected);
    // Each copy after the first is asked to open a new page; the first must not, or the file would
    // begin with an empty one.
    for (int k = 0; k < copies; ++k)
        append_document_page(cursor, *sheet.document(), k > 0);
    // One copy is printed straight from the sheet's own document, several from the collected one.
    // A failed print gives a null pointer, as does a file Poppler can't load, so callers verify
    // the pointer before they read a page.
    if (!print_document_pdf(copies == 1 ? *sheet.document() : collected, file))
        return nullptr;
    return Poppler::Document::load(file);
}
}  // namespace

// Goes from the parts to the whole: the shuffle, one composed block, the headers, then full sheets
// read from the editor's document or from a printed PDF. A slot whose name ends in _data fills the
// table for the slot of the same name, which QtTest then runs once per row. The slots share no
// members: each builds its own table and editors, so any of them can be run alone.
class TestPrintedTest : public QObject {
    Q_OBJECT
private slots:
    void the_shuffle_is_ours_and_places_the_first_answer()
    {
        // The same seed gives the same places everywhere; the first answer lands at the target.
        for (int target = 0; target < 5; ++target) {
            // The result maps a place to a stored answer, not the other way round. With target 2,
            // places[2] is 0: the third label carries the first stored answer.
            const auto places = statements::answer_places(5, target, 3);
            QCOMPARE(places, statements::answer_places(5, target, 3));
            QCOMPARE(places[size_t(target)], 0);
            // Sorted, the places must be exactly 0 to 4. That shows a true permutation, with no
            // answer lost and none printed twice, whatever order the seed gave.
            std::vector<int> sorted = places;
            std::sort(sorted.begin(), sorted.end());
            QCOMPARE(sorted, (std::vector<int>{0, 1, 2, 3, 4}));
        }
        // Out of range: stored order.
        QCOMPARE(statements::answer_places(4, 4, 1), (std::vector<int>{0, 1, 2, 3}));
        // Valid targets for four answers are 0 to 3, so both 4 and -1 fall outside and leave the
        // order as stored. A target of -1 is also how the block tests ask for an unshuffled block.
        QCOMPARE(statements::answer_places(4, -1, 1), (std::vector<int>{0, 1, 2, 3}));
        // Different rows shuffle the other answers differently somewhere.
        bool differs = false;
        // One seed may give the same order as seed 0 by chance, so a single difference among seeds
        // 1 to 19 is enough and the loop stops there.
        for (int seed = 1; seed < 20 && !differs; ++seed)
            differs = statements::answer_places(6, 0, seed) != statements::answer_places(6, 0, 0);
        QVERIFY(differs);
        // An index has to lie in 0 to n - 1 for every n. The loop starts at n = 1, where 0 is the
        // one value allowed, as an empty range has no index to give.
        statements::shuffle_generator g(7);
        for (int n = 1; n < 30; ++n) {
            const int i = statements::random_index(n, g);
            QVERIFY(i >= 0 && i < n);
        }
    }

    void statement_blocks_data()
    {
        // The column names and types have to match the QFETCH calls in statement_blocks(), and all
        // columns must be declared before the first row is added.
        QTest::addColumn<int>("target");
        QTest::addColumn<bool>("solutions");
        QTest::addColumn<int>("max_answers");
        QTest::addColumn<QStringList>("expected");  // "?" stands for any label of a shuffled answer
        // Target -1 means no shuffle. The statement is built with two correct answers, so the
        // first two labels carry the star.
        QTest::newRow("editor: stored order, two correct")
            << -1 << true << -1 << QStringList{"*a) answer 1", "*b) answer 2", "c) answer 3", "d) answer 4"};
        // Places count from 0, so target 2 is label c. Once a target applies, only the answer
        // placed there is starred, although the statement counts two as correct; the second one
        // sits unmarked among the "?" entries.
        QTest::newRow("version: first answer third, marked")
            << 2 << true << -1 << QStringList{"?", "?", "*c) answer 1", "?"};
        // The same placing as the row above without the star: leaving out the solutions must not
        // change the order, or the solved and unsolved prints would not match.
        QTest::newRow("version without solutions") << 2 << false << -1 << QStringList{"?", "?", "c) answer 1", "?"};
        // Four answers have places 0 to 3, so 4 names none. The block falls back to the stored
        // order and also drops the marks, even with solutions asked for, unlike target -1, which
        // keeps them.
        QTest::newRow("target past the count: stored order, no mark")
            << 4 << true << -1 << QStringList{"a) answer 1", "b) answer 2", "c) answer 3", "d) answer 4"};
        // The limit cuts the fourth answer and leaves the marks of the first two as they were.
        QTest::newRow("at most three") << -1 << true << 3 << QStringList{"*a) answer 1", "*b) answer 2", "c) answer 3"};
    }
    void statement_blocks()
    {
        QFETCH(int, target);
        QFETCH(bool, solutions);
        QFETCH(int, max_answers);
        QFETCH(QStringList, expected);
        statements::block_options o;
        o.target = target;
        o.print_solutions = solutions;
        o.max_answers = max_answers;
        // Row 1 rather than row 0, so the shuffle is tried with a seed other than zero.
        const QString block = compose(statement(1, answers(4), 2), o, 1);
        const QStringList got = labelled_answers(block);
        // The sizes are compared first because the loop reads `expected` by the index of `got`.
        // QCOMPARE leaves the test on a mismatch, so no index runs past the end.
        QCOMPARE(got.size(), expected.size());
        for (int i = 0; i < got.size(); ++i) {
            // The letter belongs to the place, not to the answer. At a "?" the answer is unknown,
            // yet its label is not: at i = 1 the text must start with "b", without a star.
            if (expected[i] != QLatin1String("?"))
                QCOMPARE(got[i], expected[i]);
            else
                QVERIFY2(!got[i].startsWith(QLatin1Char('*')) && got[i].startsWith(QChar('a' + i)), qPrintable(got[i]));
        }
        // Each answer once.
        QStringList numbers = got;
        // The last word of "*c) answer 1" is "1", the stored number. If an answer had been printed
        // twice, removing duplicates would make the list shorter than the labels found.
        for (QString &n : numbers)
            n = n.section(QLatin1Char(' '), -1);
        numbers.removeDuplicates();
        QCOMPARE(numbers.size(), got.size());
        // The same row composed again gives the same block.
        QCOMPARE(compose(statement(1, answers(4), 2), o, 1), block);
    }

    // A label is not part of the stored answer, so its look has to come from somewhere: from the
    // answer's own run by default, here 12 points and black, or from the sample for letters once
    // letters_style is set, here bold and blue.
    void labels_take_the_answer_size_or_the_letters_sample()
    {
        statements::block_options o;
        const QString block = compose(statement(1, {run(QStringLiteral("answer 1"), 12)}, 1), o);
        QTextDocument d;
        d.setHtml(block);
        // find() leaves the cursor at the end of the match, and charFormat() reads the character
        // before the cursor. The format checked is thus that of the label's last character, not of
        // the answer that follows it.
        QTextCursor c = d.find(QStringLiteral("*a) "));
        QVERIFY(!c.isNull());
        QCOMPARE(c.charFormat().fontPointSize(), 12.0);
        QCOMPARE(c.charFormat().foreground().color(), QColor(Qt::black));
        // The sample's own text, "a)", only carries the style. The label printed still comes from
        // the place and the mark, so the search below is again for "*a) ".
        o.letters_style = true;
        o.answer_letters_html = QStringLiteral("<p><span style=\" font-weight:700; color:#0000ff;\">a)</span></p>");
        d.setHtml(compose(statement(1, {run(QStringLiteral("answer 1"), 12)}, 1), o));
        c = d.find(QStringLiteral("*a) "));
        QVERIFY(c.charFormat().fontWeight() > QFont::Normal);
        QCOMPARE(c.charFormat().foreground().color(), QColor(Qt::blue));
    }

    void in_line_against_a_column()
    {
        statements::block_options o;
        // Set for both layouts on purpose. Only the column spreads its answers by two blank lines;
        // the line layout must come out as one paragraph despite it.
        o.lines_between_answers = 2;
        const struct_statement s = statement(1, answers(3), 1);
        QTextDocument line, column;
        line.setHtml(compose(s, o, 0, statements::layout_inline));
        column.setHtml(compose(s, o, 0, statements::layout_column));
        // In line: one paragraph after the statement and its blank line, six
        // no-break spaces opening the later labels.
        const QString nbsp6(6, QChar(0x00A0));
        // No-break spaces are expected because ordinary blanks in a row would collapse into one
        // when the HTML is read, and the answers would stand too close together.
        QCOMPARE(block_texts(line),
                 (QStringList{"What is 1?", "", "*a) answer 1" + nbsp6 + "b) answer 2" + nbsp6 + "c) answer 3"}));
        // In a column: two blank lines between answers, none after the last.
        QCOMPARE(block_texts(column), (QStringList{"What is 1?", "", "*a) answer 1", "", "", "b) answer 2", "", "",
                                                   "c) answer 3"}));
        // Layout 0 follows the statement's own flag.
        QTextDocument own;
        // The statement's inline flag is set and compose() is left at its default layout, so this
        // must give the very paragraphs that the forced line layout gave.
        own.setHtml(compose(statement(1, answers(3), 1, true), o));
        QCOMPARE(block_texts(own), block_texts(line));
    }

    void answers_without_styled_runs_keep_their_label()
    {
        statements::block_options o;
        // Three answers without a styled span from which a label could take its place or look: an
        // image alone, a bare paragraph and a single blank. The blank one still has to show "c) ",
        // or the letters printed would not agree with the number of stored answers.
        const QStringList given{QStringLiteral("<p><img src=\"/img/map.png\" /></p>"), QStringLiteral("<p>Paris</p>"),
                                QStringLiteral(" ")};
        const QString block = compose(statement(1, given, 1), o);
        QTextDocument d;
        d.setHtml(block);
        // (Blanks between runs collapse as in any HTML.)
        QCOMPARE(block_texts(d).mid(2), (QStringList{QStringLiteral("*a) ") + QChar(QChar::ObjectReplacementCharacter),
                                                     "b) Paris", "c) "}));
        // The image-only answer: its label, then an 8-point blank, then the image.
        QTextCursor c = d.find(QStringLiteral("*a) "));
        c.movePosition(QTextCursor::NextCharacter);
        QCOMPARE(c.charFormat().fontPointSize(), 8.0);
        c.movePosition(QTextCursor::NextCharacter);
        QVERIFY(c.charFormat().isImageFormat());
    }

    void answers_restyled_from_the_sample()
    {
        QTextEdit sample;
        // The sample holds every trait at once, 16 points, bold, red and centred, so that a trait
        // lent without its flag would show up in the checks. The editor is passed by address and
        // must outlive the composing that reads it.
        sample.setHtml(QStringLiteral("<p align=\"center\"><span style=\" font-size:16pt; font-weight:700; "
                                      "color:#ff0000;\">Answer</span></p>"));
        statements::block_options o;
        o.answers_style = true;
        o.answers_sample = {&sample, true, true, false, true, false};
        QTextDocument d;
        d.setHtml(compose(statement(1, answers(2), 1), o));
        QTextCursor c = d.find(QStringLiteral("answer 2"));
        QCOMPARE(c.charFormat().fontPointSize(), 16.0);
        QCOMPARE(c.charFormat().foreground().color(), QColor(Qt::red));
        QCOMPARE(c.charFormat().fontWeight(), int(QFont::Normal));  // weight not lent
        // The mask keeps the horizontal bits alone, so a vertical alignment flag can't upset the
        // comparison.
        QCOMPARE(c.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        // Weight lent: a sample that is not bold writes a normal weight, never 0.
        sample.setHtml(QStringLiteral("<p><span style=\" font-weight:400;\">Answer</span></p>"));
        o.answers_sample.use_weight = true;
        QString bold = run(QStringLiteral("<b>answer 1</b>"));
        // Works on the string in place, here with the weight as the only trait lent. The bold tag
        // inside the answer has to give way to the sample's normal weight.
        statements::apply_style_sample(bold, &sample, false, false, false, false, true);
        QTextDocument w;
        w.setHtml(bold);
        QCOMPARE(w.find(QStringLiteral("answer 1")).charFormat().fontWeight(), int(QFont::Normal));
        QVERIFY(!bold.contains(QLatin1String("font-weight:0")));
    }

    void logo_sizes_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("attributes");
        // At step 0 the logo's box is 300 by 50 pixels. A logo that fits, this one exactly, keeps
        // its own size and gets both attributes.
        QTest::newRow("300 x 50") << 300 << 50 << 0 << "width=\"300\" height=\"50\"";
        // Too wide for the box: only the width is written, and the height follows from the
        // picture's proportions, here 25. Writing both as 300 and 50 would stretch it.
        QTest::newRow("600 x 50") << 600 << 50 << 0 << "width=\"300\"";
        // Too tall: the height alone is written, and the width follows, here 50.
        QTest::newRow("100 x 100") << 100 << 100 << 0 << "height=\"50\"";
        // Too large on both sides, so the tighter one decides. 900 by 300 is three times as wide
        // as high and the box six times, so the height limits it: 50 high gives a width of 150.
        QTest::newRow("900 x 300") << 900 << 300 << 0 << "height=\"50\"";
        QTest::newRow("step 4 doubles the box") << 300 << 50 << 4 << "width=\"600\" height=\"100\"";
        // The doubled box is 600 by 100. The logo is just 100 high before scaling but 1300 wide,
        // so the width is the side that limits it.
        QTest::newRow("step 4 box") << 1300 << 100 << 4 << "width=\"600\"";
        QTest::newRow("step -4 halves it") << 300 << 50 << -4 << "width=\"150\" height=\"25\"";
        QTest::newRow("step -4 box") << 100 << 100 << -4 << "height=\"25\"";
        // A step out of range is not cut to the nearest valid one: it gives the same size as step
        // 0.
        QTest::newRow("step 60 counts as 0") << 300 << 50 << 60 << "width=\"300\" height=\"50\"";
        // Step 2 scales by one and a half: 60 becomes 90 and 25 becomes 37.5. The scaled logo
        // still fits in the scaled box, so both sides are written, and the half pixel is kept
        // rather than rounded.
        QTest::newRow("fractions") << 60 << 25 << 2 << "width=\"90\" height=\"37.5\"";
    }
    void logo_sizes()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, step);
        QFETCH(QString, attributes);
        QCOMPARE(statements::logo_size_attributes(width, height, step), attributes);
    }

    void classic_student_line()
    {
        statements::header_options o;
        o.show_logo = false;
        // With these four fields off, the name and the code are left, which makes the whole
        // student line short enough to compare character by character: 31 underscores for the name
        // and 8 for the code.
        o.surname = o.date = o.id = o.group = false;
        QTextDocument d;
        d.setHtml(statements::write_header_2(header_texts(), o));
        // (The three blanks after each run collapse into one, as in any HTML.)
        const QString line = QStringLiteral("Name:") + QString(31, QLatin1Char('_')) + QStringLiteral(" Code:") +
                             QString(8, QLatin1Char('_')) + QStringLiteral(" ");
        QVERIFY2(block_texts(d).contains(line), qPrintable(block_texts(d).join(QLatin1Char('|'))));
        QVERIFY(d.toPlainText().contains(QStringLiteral("Final exam")));
        QVERIFY(d.toPlainText().contains(QStringLiteral("Read carefully")));
    }

    void fields_the_test_does_not_use_are_left_out()
    {
        statements::header_texts t = header_texts();
        // Clearing the ID title alone has to remove the name and the surname too: the three go
        // together in both headers. The date and the code don't depend on it and must stay.
        t.id_title.clear();
        statements::header_options o;
        o.show_logo = false;
        QTextDocument classic, box;
        classic.setHtml(statements::write_header_2(t, o));
        box.setHtml(statements::write_header_1(t, o));
        for (const QTextDocument *d : {&classic, &box}) {
            const QString text = d->toPlainText();
            // The search respects case, so the "name:" inside "Surname:" can't be taken for the
            // name field; each of the two checks stands for its own caption.
            QVERIFY(!text.contains(QStringLiteral("Name:")) && !text.contains(QStringLiteral("Surname:")) &&
                    !text.contains(QStringLiteral("ID:")));
            QVERIFY(text.contains(QStringLiteral("Date:")) && text.contains(QStringLiteral("Code:")));
        }
    }

    void box_id_fields()
    {
        // Three kinds of value in one box: the name is left empty and gets a line to write on, the
        // surname holds text that looks like a tag, and the code is a single blank, which counts
        // as a value.
        statements::header_texts t = header_texts();
        t.name_caption = QStringLiteral("Student name");  // 12 characters
        t.surname = QStringLiteral("<img src=\"x.png\"> & co");
        t.code = QStringLiteral(" ");
        statements::header_options o;
        o.show_logo = false;
        QTextDocument d;
        d.setHtml(statements::write_header_1(t, o));
        const QStringList blocks = block_texts(d);
        QVERIFY2(blocks.contains(QStringLiteral("Student name: ")), qPrintable(blocks.join(QLatin1Char('|'))));
        QVERIFY(blocks.contains(QString(25, QLatin1Char('_'))));  // the empty name
        // A person's value is text, even when it looks like markup.
        QVERIFY(blocks.contains(QStringLiteral("<img src=\"x.png\"> & co")));
        // Had the surname been read as markup, the document would hold an image and write it back
        // as a real tag with this ending. Escaped text writes its quotes as entities, so the
        // sequence can't come from it.
        QVERIFY(!d.toHtml().contains(QLatin1String("x.png\" />")));
        // A blank value is printed, centred and bold, not as a line to fill in.
        QTextCursor c = d.find(QStringLiteral("Code:"));
        QVERIFY(!c.isNull());
        // Only paragraphs that are both blank and centred are counted. Exactly one is expected,
        // the code's value; an empty field shows underscores and so is not blank.
        int blank_rows = 0;
        for (QTextBlock b = d.begin(); b.isValid(); b = b.next())
            if (b.text().trimmed().isEmpty() && (b.blockFormat().alignment() & Qt::AlignHCenter))
                ++blank_rows;
        QCOMPARE(blank_rows, 1);
    }

    // Every title the sheet's rule lets through prints whole on the printed
    // test, on its one line: the longest start of a long title each field
    // takes, "Data i hora" among them, in a real PDF read back.
    void box_id_titles_print_whole_where_the_sheet_takes_them()
    {
        statements::header_texts t = header_texts();
        t.name_caption = longest_title_typed(field_name, QStringLiteral("Nom i cognoms de l'alumne"));
        t.surname_caption = longest_title_typed(field_surname, QStringLiteral("Segon cognom de l'alumne"));
        t.date_caption = QStringLiteral("Data i hora");
        t.id_title = longest_title_typed(field_id, QStringLiteral("Document d'identitat"));
        t.code_title = longest_title_typed(field_code, QString::fromUtf8("C\u00f3digo de la clase"));
        t.group_title = longest_title_typed(field_group, QStringLiteral("Grup de la classe"));
        // The date title is used whole, not shortened to fit like the others. It therefore has to
        // pass the sheet's rule first, otherwise printing it on one line would prove nothing about
        // titles the rule admits.
        QVERIFY(title_fits_where_printed(field_date, t.date_caption, false, 8));
        const QStringList titles{t.name_caption, t.surname_caption, t.date_caption, t.id_title, t.code_title,
                                 t.group_title};
        // Guards the test itself: a rule that cut a title down to almost nothing would let the
        // search below succeed on a few letters and a colon.
        for (const QString &title : titles)
            QVERIFY2(title.size() > 4, qPrintable(title));
        // In the sheet's letters, and in a larger style the teacher chose.
        for (const int style : {0, 15}) {
            // Style 0 leaves info_style off, so the box keeps its own letters. Style 15 turns it
            // on with a 15-point italic sample, which makes every title wider and is the harder
            // case for staying on one line.
            statements::header_options o;
            o.show_logo = false;
            o.info_style = style > 0;
            t.student_info_html = QStringLiteral("<p><span style=\" font-size:%1pt; font-style:italic;\">x</span></p>").arg(style);
            QTextDocument d;
            d.setHtml(statements::write_header_1(t, o));
            QTemporaryDir dir;
            const QString file = dir.filePath(QStringLiteral("header.pdf"));
            QVERIFY(print_document_pdf(d, file));
            const std::unique_ptr<Poppler::Document> pdf = Poppler::Document::load(file);
            QVERIFY(pdf && pdf->numPages() == 1);
            const std::unique_ptr<Poppler::Page> page = pdf->page(0);
            // The page's words in reading order, each line's on one text line.
            QStringList lines;
            QList<qreal> tops;
            // Words are put together again into lines by height: one whose top differs by more
            // than 2 points from the top of the line's first word opens a new line. The small
            // tolerance keeps words of one line together when their boxes differ slightly.
            for (const std::unique_ptr<Poppler::TextBox> &word : page->textList()) {
                const qreal top = word->boundingBox().top();
                if (tops.isEmpty() || qAbs(tops.last() - top) > 2) {
                    tops << top;
                    lines << word->text();
                } else {
                    lines.last() += QLatin1Char(' ') + word->text();
                }
            }
            // A title that wrapped would have its last words and the colon on a later line, so no
            // line could begin with the whole title and its colon.
            for (const QString &title : titles)
                QVERIFY2(std::any_of(lines.cbegin(), lines.cend(),
                                     [&](const QString &line) { return line.startsWith(title + QLatin1Char(':')); }),
                         qPrintable(QStringLiteral("%1 at %2 pt in ").arg(title).arg(style) + lines.join(QLatin1Char('|'))));
        }
    }

    // A title stored longer than the sheet's rule lets through (an earlier
    // version's) wraps in its cell, every word of it printed: the fields'
    // lines keep the rest of the box, each on three lines at most, and the box
    // stays at the head of its page.
    void box_id_title_stored_long_wraps_in_its_cell()
    {
        statements::header_texts t = header_texts();
        // Set directly, without the rule that shortens titles, to stand for a stored title longer
        // than the rule would take.
        t.name_caption = QStringLiteral("Nom i cognoms complets de l'alumne");
        statements::header_options o;
        o.show_logo = false;
        QTextDocument d;
        d.setHtml(statements::write_header_1(t, o));
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("header.pdf"));
        QVERIFY(print_document_pdf(d, file));
        const std::unique_ptr<Poppler::Document> pdf = Poppler::Document::load(file);
        QVERIFY(pdf && pdf->numPages() == 1);
        const std::unique_ptr<Poppler::Page> page = pdf->page(0);
        QStringList words;
        qreal lowest = 0;
        for (const std::unique_ptr<Poppler::TextBox> &word : page->textList()) {
            words << word->text();
            // Poppler measures from the top of the page downwards, so the largest bottom edge
            // belongs to the lowest word.
            lowest = std::max(lowest, word->boundingBox().bottom());
        }
        // The words are joined by blanks with no regard to lines, so a wrapped title is still
        // found, provided that its words follow each other and none is missing.
        const QString seen = words.join(QLatin1Char(' '));
        QVERIFY2(seen.contains(t.name_caption + QLatin1Char(':')), qPrintable(seen));
        // 25 underscores a field, as three runs at most.
        QCOMPARE(words.count(QStringLiteral("_")), 0);
        // Six fields with at most three runs of underscores each make 18. More would mean that the
        // wide title squeezed the other column until the lines broke into small pieces.
        QVERIFY2(words.filter(QRegularExpression(QStringLiteral("^_+$"))).size() <= 18, qPrintable(seen));
        QVERIFY2(lowest < 400, qPrintable(QString::number(lowest)));
    }

    void logo_beside_or_above_the_title()
    {
        statements::header_options o;
        // The sizes are given here because the logo's path leads to no file made by the test; the
        // header needs them to work out the image's width and height.
        o.logo_width = 300;
        o.logo_height = 50;
        QTextDocument beside, above;
        beside.setHtml(statements::write_header_2(header_texts(), o));
        o.logo_inline = false;
        o.logo_alignment = 2;
        above.setHtml(statements::write_header_2(header_texts(), o));
        // The first paragraph holding an image, or an invalid block when there is none.
        auto image_block = [](const QTextDocument &d) {
            for (QTextBlock b = d.begin(); b.isValid(); b = b.next())
                if (b.text().contains(QChar(QChar::ObjectReplacementCharacter)))
                    return b;
            return QTextBlock();
        };
        const QTextBlock in_table = image_block(beside);
        QVERIFY(in_table.isValid());
        // currentTable() is null outside a table, which tells the two layouts apart: a logo beside
        // the title sits in a table cell, a logo above it in a paragraph of its own. There
        // logo_alignment decides, and 2 stands for the right.
        QVERIFY(QTextCursor(in_table).currentTable());
        QCOMPARE(in_table.blockFormat().alignment(), Qt::AlignHCenter);
        const QTextBlock alone = image_block(above);
        QVERIFY(!QTextCursor(alone).currentTable());
        QVERIFY(alone.blockFormat().alignment() & Qt::AlignRight);
    }

    void the_sheet_numbers_its_statements()
    {
        QTableWidget table(0, statements::kStatementTableColumns);
        // The ids differ from the row numbers on purpose: the headings must count 1, 2, 3 by the
        // place in the table, while the text "What is 11?" shows which question stands there.
        for (quint32 id : {11u, 12u, 13u})
            add_row(table, statement(id, answers(2), 1));
        struct_statement_config o = sheet_options();
        QTextEdit sheet;
        statements::write_test_sheet_edit(o.QS_title, "Name", "Surname", "Date", "ID", "Code", "Group",
                                          o.QS_title_instructions, QString(), QString(), QString(), 100, 100, &table, o,
                                          -1, &sheet);
        const QStringList blocks = block_texts(*sheet.document());
        // Heading, a line break, the statement; then its answers.
        const QString br(QChar::LineSeparator);
        // The heading and the statement share one paragraph with a line break between them, so
        // they are looked up as one entry. For n = 2 it is "Question 2. ", the separator, then
        // "What is 12?".
        for (int n = 1; n <= 3; ++n)
            QVERIFY2(blocks.contains(QStringLiteral("Question %1. ").arg(n) + br + QStringLiteral("What is %1?").arg(10 + n)),
                     qPrintable(blocks.join(QLatin1Char('|'))));
        const QString text = sheet.toPlainText();
        QVERIFY(text.indexOf(QStringLiteral("Question 1.")) < text.indexOf(QStringLiteral("Question 2.")));
        QVERIFY(text.indexOf(QStringLiteral("Read carefully")) < text.indexOf(QStringLiteral("Question 1.")));
        // The selection finds statement 2 from its heading to the block before statement 3.
        QTextEdit title;
        title.setHtml(o.QS_title_statements);
        // The selection counts from 0, so 1 asks for the second statement. The text to look for
        // comes from the title editor, which must hold the same heading as the one the sheet was
        // written with. The selection is returned in `c`.
        int n = 1;
        QTextCursor c;
        statements::select_statement_in_sheet_with_cursor(&sheet, &title, n, c);
        QVERIFY(c.selectedText().startsWith(QStringLiteral("Question 2. ")));
        QVERIFY(c.selectedText().contains(QStringLiteral("b) answer 2")));
        QVERIFY(!c.selectedText().contains(QStringLiteral("Question 3")));

        // In line and with two blank lines before each statement.
        o.b_questions_title_inline = true;
        o.i32_statements_lines_between = 2;
        statements::write_test_sheet_edit(o.QS_title, "Name", "Surname", "Date", "ID", "Code", "Group",
                                          o.QS_title_instructions, QString(), QString(), QString(), 100, 100, &table, o,
                                          -1, &sheet);
        const QStringList inline_blocks = block_texts(*sheet.document());
        const qsizetype third = inline_blocks.indexOf(QStringLiteral("Question 3. What is 13?"));
        // Three earlier paragraphs are read by position below, so the index must be at least 3.
        // This also catches a heading that was not found, as indexOf then gives -1.
        QVERIFY(third > 2);
        QCOMPARE(inline_blocks.mid(third - 2, 2), (QStringList{"", ""}));
        QVERIFY(inline_blocks.at(third - 3).contains(QStringLiteral("answer 2")));
    }

    void heading_in_the_statement_style()
    {
        QTableWidget table(0, statements::kStatementTableColumns);
        struct_statement s = statement(1, answers(2), 1);
        // Size and weight both differ from the sheet's plain letters, so a heading that kept its
        // own style would fail one of the two checks below.
        s.QS_statement = QStringLiteral("<p><span style=\" font-size:14pt; font-weight:700;\">Bold question</span></p>");
        add_row(table, s);
        struct_statement_config o = sheet_options();
        o.b_questions_title_style = true;
        o.b_questions_title_inline = true;
        QTextEdit sheet;
        statements::write_test_sheet_edit(o.QS_title, "", "", "", "", "", "", QString(), QString(), QString(), QString(),
                                          100, 100, &table, o, -1, &sheet);
        QTextCursor c = sheet.document()->find(QStringLiteral("Question 1. "));
        QVERIFY(!c.isNull());
        QCOMPARE(c.charFormat().fontPointSize(), 14.0);
        QVERIFY(c.charFormat().fontWeight() > QFont::Normal);
        QVERIFY(block_texts(*sheet.document()).contains(QStringLiteral("Question 1. Bold question")));
        // A plain statement (no styled run) still carries its heading first.
        table.setRowCount(0);
        s.QS_statement = QStringLiteral("<p>Plain <b>question</b></p>");
        add_row(table, s);
        statements::write_test_sheet_edit(o.QS_title, "", "", "", "", "", "", QString(), QString(), QString(), QString(),
                                          100, 100, &table, o, -1, &sheet);
        QVERIFY(block_texts(*sheet.document()).contains(QStringLiteral("Question 1. Plain question")));
    }

    void an_empty_table_gives_the_header_alone_and_the_classic_line_its_spacing_data()
    {
        // Index 0 gives the box and 1 the classic line with its extra spacing. Any other index,
        // here 2, still falls to the classic line but without the spacing, so the spacing depends
        // on the exact index and not on which header was written.
        QTest::addColumn<int>("header");
        QTest::addColumn<bool>("spaced");
        QTest::newRow("Box ID") << 0 << false;
        QTest::newRow("Classic") << 1 << true;
        QTest::newRow("another index: Classic, not spaced") << 2 << false;
    }
    void an_empty_table_gives_the_header_alone_and_the_classic_line_its_spacing()
    {
        QFETCH(int, header);
        QFETCH(bool, spaced);
        QTableWidget table(0, statements::kStatementTableColumns);
        struct_statement_config o = sheet_options();
        o.i32_header_template = header;
        QTextEdit sheet;
        statements::write_test_sheet_edit(o.QS_title, "Name", "Surname", "Date", "ID", "Code", "Group",
                                          o.QS_title_instructions, QString(), QString(), QString(), 100, 100, &table, o,
                                          -1, &sheet);
        QVERIFY(!sheet.toPlainText().contains(QStringLiteral("Question")));
        QVERIFY(sheet.toPlainText().contains(QStringLiteral("Read carefully")));
        // Spaced paragraphs are found by their line height type, not by their text. Each must be
        // the line with the fields to fill in, and the count then shows that the spacing was set
        // once for the classic header and nowhere for the others.
        int spaced_blocks = 0;
        for (QTextBlock b = sheet.document()->begin(); b.isValid(); b = b.next())
            if (b.blockFormat().lineHeightType() == QTextBlockFormat::LineDistanceHeight) {
                QVERIFY(b.text().contains(QLatin1String(":____")));
                QCOMPARE(b.blockFormat().lineHeight(), 16.0);
                ++spaced_blocks;
            }
        QCOMPARE(spaced_blocks, spaced ? 1 : 0);
    }

    // With ZORVIK_PRINTED_SHOTS set to a folder, a printed test in each header
    // is saved there as a PDF to look at: a logo, answers in line and in a
    // column, an image answer.
    void pages_to_look_at()
    {
        // Without the variable the test is skipped, not passed, so a plain run leaves no files
        // behind. The folder has to exist already: saving an image does not create it.
        const QString folder = qEnvironmentVariable("ZORVIK_PRINTED_SHOTS");
        if (folder.isEmpty())
            QSKIP("set ZORVIK_PRINTED_SHOTS to a folder to save the printed tests");
        QImage logo(600, 200, QImage::Format_RGB32);
        logo.fill(QColor(30, 110, 180));
        const QString logo_path = folder + QStringLiteral("/logo.png");
        QImage figure(120, 60, QImage::Format_RGB32);
        figure.fill(QColor(220, 120, 40));
        const QString figure_path = folder + QStringLiteral("/figure.png");
        QVERIFY(logo.save(logo_path) && figure.save(figure_path));
        QTableWidget table(0, statements::kStatementTableColumns);
        add_row(table, statement(1, answers(4), 2, true));
        add_row(table, statement(2, answers(5), 1));
        QStringList with_image = answers(3);
        // The second answer is replaced, not the first, so the starred answer remains text and the
        // image gets a plain "b)" label.
        with_image[1] = QStringLiteral("<p><img src=\"%1\" width=\"120\" height=\"60\" /></p>").arg(figure_path);
        add_row(table, statement(3, with_image, 1));
        for (int header : {0, 1}) {
            struct_statement_config o = sheet_options();
            o.i32_header_template = header;
            o.b_show_logo = true;
            o.QS_title = QStringLiteral("<p align=\"center\"><span style=\" font-size:14pt; font-weight:700;\">Final exam</span></p>");
            QTextEdit sheet;
            statements::test_sheet_texts t;
            t.title_html = o.QS_title;
            t.name_caption = QStringLiteral("Name");
            t.surname_caption = QStringLiteral("Surname");
            t.date_caption = QStringLiteral("Data i hora");
            t.id_title = QStringLiteral("ID");
            t.code_title = QStringLiteral("Code");
            t.group_title = QStringLiteral("Group");
            t.code = QStringLiteral("3");
            t.instructions_html = o.QS_title_instructions;
            t.logo_path = logo_path;
            // The logo's pixel size is passed by hand and has to agree with the 600 by 200 image
            // saved above, or its proportions on the page would be wrong.
            statements::write_test_sheet(t, 600, 200, &table, o, {}, true, -1, &sheet);
            const QString file = folder + QStringLiteral("/printed_test_header_%1.pdf").arg(header + 1);
            QVERIFY(print_document_pdf(*sheet.document(), file));
        }
    }

    // Twenty questions of every length, one with a table, one with a figure
    // and one longer than a page, printed: each question's heading and its
    // last answer stand on one page, read back page by page; the long one
    // starts a page.
    void questions_keep_to_their_pages()
    {
        QTemporaryDir dir;
        const QString figure = dir.filePath(QStringLiteral("figure.png"));
        QImage picture(400, 260, QImage::Format_RGB32);
        picture.fill(QColor(40, 120, 200));
        QVERIFY(picture.save(figure));
        constexpr int kLong = 16;
        QTableWidget table(0, statements::kStatementTableColumns);
        for (int q = 1; q <= 20; ++q) {
            struct_statement s = statement(quint32(q), {}, 1);
            // The lengths run from 1 to 11 lines in a mixed order: question 1 gets 7 % 11 + 1 = 8,
            // question 2 gets 14 % 11 + 1 = 4 and question 11 gets 1. The page ends thus fall at
            // different points of the questions. Question 16 gets 90 lines to outgrow a page.
            const int lines = q == kLong ? 90 : (q * 7) % 11 + 1;
            QString html;
            for (int l = 1; l <= lines; ++l)
                html += run(QStringLiteral("Line %1 of the text of question number %2.").arg(l).arg(q));
            if (q == 7)
                html += QStringLiteral("<table border=\"1\" width=\"80%\"><tr><td><p>x</p></td><td><p>1</p></td></tr>"
                                       "<tr><td><p>y</p></td><td><p>2</p></td></tr><tr><td><p>z</p></td><td><p>3"
                                       "</p></td></tr></table>");
            if (q == 12)
                html += QStringLiteral("<p><img src=\"%1\" width=\"400\" height=\"260\" /></p>").arg(figure);
            s.QS_statement = html;
            // Each answer names its question and closes with a semicolon. Without it, a search for
            // "Q2" would also be met by "Q20"; the dot after the number does the same for the
            // headings.
            QStringList four;
            for (int a = 1; a <= 4; ++a)
                four << run(QStringLiteral("answer %1 to Q%2;").arg(a).arg(q));
            s.QS_answers = four.join(QStringLiteral("++||----"));
            add_row(table, s);
        }
        struct_statement_config o = sheet_options();
        o.i32_statements_lines_between = 1;
        o.i32_answers_lines_between = 1;
        QTextEdit sheet;
        statements::write_test_sheet_edit(o.QS_title, "Name", "Surname", "Date", "ID", "", "", o.QS_title_instructions,
                                          QString(), QString(), QString(), 100, 100, &table, o, -1, &sheet);
        const QString file = dir.filePath(QStringLiteral("twenty.pdf"));
        QVERIFY(print_document_pdf(*sheet.document(), file));
        std::unique_ptr<Poppler::Document> pdf = Poppler::Document::load(file);
        // The questions must fill at least five pages; on fewer there would be hardly any page end
        // for a question to run across.
        QVERIFY(pdf && pdf->numPages() > 4);
        QStringList pages;
        // An empty rectangle asks Poppler for the text of the whole page.
        for (int p = 0; p < pdf->numPages(); ++p)
            pages << std::unique_ptr<Poppler::Page>(pdf->page(p))->text(QRectF());
        // The first page holding the text, counted from 0, or -1 when it is on none. The caller
        // checks for -1 before using the result as an index.
        const auto page_of = [&pages](const QString &text) {
            for (int p = 0; p < pages.size(); ++p)
                if (pages[p].contains(text))
                    return p;
            return -1;
        };
        for (int q = 1; q <= 20; ++q) {
            const int first = page_of(QStringLiteral("Question %1.").arg(q));
            const int last = page_of(QStringLiteral("answer 4 to Q%1;").arg(q));
            QVERIFY2(first >= 0 && last >= 0, qPrintable(QString::number(q)));
            if (q == kLong) {
                // The long question can't stay on one page, so it is held to another rule: nothing
                // but blanks may come before its heading on the page, and its last answer must
                // fall on a later one.
                QVERIFY2(pages[first].trimmed().startsWith(QStringLiteral("Question %1.").arg(q)),
                         qPrintable(pages[first].left(80)));
                QVERIFY(last > first);
            } else {
                QVERIFY2(first == last, qPrintable(QStringLiteral("question %1 on pages %2 to %3")
                                                       .arg(q).arg(first + 1).arg(last + 1)));
            }
        }
        // QFile::copy does not replace an existing file, so remove the old PDF from the folder
        // before looking at a new one.
        if (const QString keep = qEnvironmentVariable("ZORVIK_PRINTED_SHOTS"); !keep.isEmpty())
            QFile::copy(file, keep + QStringLiteral("/twenty_questions.pdf"));
    }

    // A question longer than a page after 0 to 4 blank lines: in one of the
    // pairs the question before it ends so near a page's end that the blank
    // lines run onto the next page. No page is left without a question on
    // it, and each long question starts a page.
    void blank_lines_never_take_a_page_data()
    {
        QTest::addColumn<int>("blank_lines");
        for (int n = 0; n <= 4; ++n)
            QTest::addRow("%d blank lines", n) << n;
    }
    void blank_lines_never_take_a_page()
    {
        QFETCH(int, blank_lines);
        // Each pair: a question one small line longer than the last pair's,
        // then one of 60 lines, which ends where every other one does. The
        // first question is short, to share the header's page.
        constexpr int kPairs = 12;
        QTableWidget table(0, statements::kStatementTableColumns);
        for (int q = 1; q <= 2 * kPairs; ++q) {
            struct_statement s = statement(quint32(q), {}, 1);
            const bool is_long = q % 2 == 0;
            // The odd questions are in 8-point letters and grow by one line a pair: question 3 has
            // 44 + 1 = 45 lines, question 23 has 55. Such small steps move the end of the question
            // little by little down the page, so that one pair meets the page end within the blank
            // lines. The even ones have 50 lines of 12 points each.
            s.QS_statement = numbered_lines(q, is_long ? 50 : q == 1 ? 2 : 44 + q / 2, is_long ? 12 : 8);
            s.QS_answers = answers(2).join(QStringLiteral("++||----"));
            add_row(table, s);
        }
        struct_statement_config o = sheet_options();
        o.i32_statements_lines_between = blank_lines;
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("pairs.pdf"));
        std::unique_ptr<Poppler::Document> pdf = printed_test(table, o, file);
        QVERIFY(pdf);
        if (const QString keep = qEnvironmentVariable("ZORVIK_PRINTED_SHOTS"); !keep.isEmpty())
            QFile::copy(file, keep + QStringLiteral("/pairs_%1_blank_lines.pdf").arg(blank_lines));
        int long_ones = 0;
        for (int p = 0; p < pdf->numPages(); ++p) {
            // Trimmed so that a heading at the head of the page stands at position 0, which the
            // check for the long questions relies on.
            const QString text = std::unique_ptr<Poppler::Page>(pdf->page(p))->text(QRectF()).trimmed();
            // These words stand in every numbered line, so a page filled only by blank lines, or
            // by a heading left behind, fails here.
            QVERIFY2(text.contains(QStringLiteral("of question")), qPrintable(QStringLiteral("page %1 of %2: \"%3\"")
                                                                                .arg(p + 1).arg(pdf->numPages()).arg(text)));
            // The heading has to be followed by its own first line, with just blanks or line ends
            // between. Group 1 is the question's number; odd ones are the short questions of the
            // pairs, which may start anywhere on a page, and are passed over.
            const QRegularExpression long_start(QStringLiteral("Question (\\d+)\\.\\s*Line 1 of"));
            for (auto it = long_start.globalMatch(text); it.hasNext();) {
                const auto m = it.next();
                if (m.captured(1).toInt() % 2 != 0)
                    continue;
                ++long_ones;
                QVERIFY2(m.capturedStart() == 0, qPrintable(QStringLiteral("question %1 starts inside page %2")
                                                                .arg(m.captured(1)).arg(p + 1)));
            }
        }
        // Makes sure that all twelve long questions were seen. If the pattern had matched none,
        // the loop above would have had nothing to check and would have passed.
        QCOMPARE(long_ones, kPairs);
    }

    // The first question, under the header: one longer than a page starts
    // there, as a page of the header alone would hold no question in every
    // copy; one that fits on a page but not under the header moves whole. So
    // in each version's test of a file of them all.
    void first_question_and_the_header_page_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("moves");
        QTest::addColumn<int>("copies");
        // With 70 lines the question outgrows any page, so moving it would gain nothing and it
        // stays under the header. With 34 it fits on a page but not below the header, so it moves.
        // The rows with three copies ask for the same on pages that are not the file's first.
        QTest::newRow("longer than a page") << 70 << false << 1;
        QTest::newRow("fits on a page of its own") << 34 << true << 1;
        QTest::newRow("longer than a page, in three versions") << 70 << false << 3;
        QTest::newRow("fits on a page of its own, in three versions") << 34 << true << 3;
    }
    void first_question_and_the_header_page()
    {
        QFETCH(int, lines);
        QFETCH(bool, moves);
        QFETCH(int, copies);
        QTableWidget table(0, statements::kStatementTableColumns);
        for (int q = 1; q <= 3; ++q) {
            struct_statement s = statement(quint32(q), {}, 1);
            // Only the first question has the length under test. The two after it are three lines
            // long and are there so that the sheet does not end with it.
            s.QS_statement = numbered_lines(q, q == 1 ? lines : 3, 12);
            s.QS_answers = answers(2).join(QStringLiteral("++||----"));
            add_row(table, s);
        }
        QTemporaryDir dir;
        std::unique_ptr<Poppler::Document> pdf =
            printed_test(table, sheet_options(), dir.filePath(QStringLiteral("first_question.pdf")), copies);
        QVERIFY(pdf);
        // The pages holding the words, in order.
        const auto pages_of = [&pdf](const QString &words) {
            QList<int> out;
            for (int p = 0; p < pdf->numPages(); ++p)
                if (std::unique_ptr<Poppler::Page>(pdf->page(p))->text(QRectF()).contains(words))
                    out << p;
            return out;
        };
        const QList<int> headers = pages_of(QStringLiteral("Read carefully"));
        const QList<int> first_lines = pages_of(QStringLiteral("Line 1 of question 1."));
        const QList<int> last_lines = pages_of(QStringLiteral("Line %1 of question 1.").arg(lines));
        // One hit per copy in each list, checked before the loop, so that index k means the same
        // copy in all three.
        QCOMPARE(headers.size(), copies);
        QCOMPARE(first_lines.size(), copies);
        QCOMPARE(last_lines.size(), copies);
        for (int k = 0; k < copies; ++k) {
            // For one copy that moves, the header is on page 0 and the question's first and last
            // lines are both on page 1. For one that stays, the first line shares page 0 with the
            // header and the last line comes on a later page.
            QCOMPARE(first_lines[k], headers[k] + (moves ? 1 : 0));
            if (moves)
                QCOMPARE(last_lines[k], first_lines[k]);
            else
                QVERIFY(last_lines[k] > first_lines[k]);
        }
    }

    void version_sheets()
    {
        QTemporaryDir dir;
        const QString logo = dir.filePath(QStringLiteral("logo.png"));
        QImage(600, 50, QImage::Format_RGB32).save(logo);
        // The size is read from the file itself, so a real image is saved first. A file that is
        // not there gives 100 by 100 instead of an empty size, which the header could not scale.
        QCOMPARE(statements::logo_pixel_size(logo), QSize(600, 50));
        QCOMPARE(statements::logo_pixel_size(dir.filePath(QStringLiteral("missing.png"))), QSize(100, 100));

        QTableWidget table(0, statements::kStatementTableColumns);
        for (quint32 id : {1u, 2u, 3u})
            add_row(table, statement(id, answers(5), 1));
        struct_statement_config o = sheet_options();
        o.b_show_logo = true;
        QTextEdit first, second;
        const int four = 4;
        // The list holds one target a row: 3, 0 and 1 put the first answer of the three statements
        // at d, a and b. The limit of four is handed over by address and cuts each list of five;
        // the targets all lie within the four places left.
        statements::write_test_sheet_version("Name", "Surname", "Date", "ID", "Code", "Group", "Ann", "Lee", "",
                                             "12345678", "1", "05", logo, &table, o, {3, 0, 1}, 1, &four, &first);
        statements::write_test_sheet_version("Name", "Surname", "Date", "ID", "Code", "Group", "Ann", "Lee", "",
                                             "12345678", "1", "05", logo, &table, o, {3, 0, 1}, 1, &four, &second);
        QCOMPARE(first.toHtml(), second.toHtml());  // every reprint the same
        const QString text = first.toPlainText();
        for (const char *value : {"Ann", "Lee", "12345678", "05"})
            QVERIFY2(text.contains(QLatin1String(value)), value);
        QCOMPARE(labelled_answers(first.toHtml()).size(), 12);  // at most four of five, three statements
        for (const char *mark : {"*d) answer 1", "*a) answer 1", "*b) answer 1"})
            QVERIFY2(text.contains(QLatin1String(mark)), mark);
        // One star a statement, so no other answer is marked beside the three placed above.
        QCOMPARE(text.count(QLatin1Char('*')), 3);
        // The logo is 600 by 50, wider than the 300 by 50 box, so its width is set to 300, as in
        // the "600 x 50" row of logo_sizes_data().
        QVERIFY(first.toHtml().contains(QLatin1String("width=\"300\"")));
        // The title comes from the options.
        QVERIFY(text.contains(QStringLiteral("Final exam")));
    }
};

// Widgets need an application object, which this macro creates before it runs the slots. The class
// is declared in a source file and not in a header, so the generated moc code has to be included
// below it.
QTEST_MAIN(TestPrintedTest)
#include "test_printed_test.moc"
