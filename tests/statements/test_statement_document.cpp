// The statement document's rules without a window: the document built from
// its parts, the parts read back, the key guard's verdicts, the record with
// its separators and the image bookkeeping of a save.
#include "app/core/image_sources.h"
#include "app/core/wire_constants.h"
#include "statements/statement_document.h"
#include "statements/statement_guard.h"
#include "statements/statement_record.h"
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QtTest>

using namespace statement_document;

namespace {
// The three filler texts differ, so a search for a block by its full text finds one part and no
// other.
const QString kCorrect = QStringLiteral("Remove this line and write here the correct answer. Example: 6.02214 E23");
const QString kWrong = QStringLiteral("Remove this line and write here a wrong answer. Example: 3.45 E10");
const QString kStatement = QStringLiteral(
    "Remove this line and write here your statement. Example: What is the value of the Avogadro's constant?");

// Reads the document top to bottom as one string per block. Empty paragraphs are kept as empty
// strings, so a gap between two parts counts as an entry too.
QStringList block_texts(const QTextDocument &doc)
{
    QStringList out;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        out << b.text();
    return out;
}

// The editor's members and document, without the window.
struct Editor {
    // Members are initialised in this order and the constructor's body runs last, so rebuild()
    // already sees the statement, the answers and both counts.
    QTextDocument doc;
    QString statement = statement_paragraph(kStatement);
    // Answers that are shown later, without a text of their own, read as this prefix plus their
    // number: going from 2 to 3 answers shows "answer_3".
    QStringList answers = initial_answers(QStringLiteral("answer_"), kCorrect, kWrong, 2, 1);
    // Empty until the first split(). Afterwards entry 0 is the statement's HTML and entry i that
    // of answer i, while `answers` is counted from 0, so answer 1 is answers[0].
    QStringList parts;
    // n is the number of answers shown and m how many of them are correct. The correct ones come
    // first: answers 1 to m, then the wrong ones up to n.
    int n = 2, m = 1;

    Editor() { rebuild(); }
    // Replaces the whole document from the members. Typing that no split() has read back is lost,
    // and blocks or cursors taken earlier must be looked up again.
    void rebuild() { doc.setHtml(build_document_html(statement, answers, n, m)); }
    // The way back from the document to the members: cuts it into parts, then stores them as the
    // statement and the answers that the next rebuild() uses.
    void split() { take_split(split_parts(doc), statement, answers, parts); }
    // Changes the counts as the window would. The split has to come first, while the document
    // still has its old tag lines, or the typed texts would be overwritten by the rebuild. Going
    // from 4 answers to 3 leaves the fourth text in `answers`, ready for a later return to 4.
    void set_counts(int answers_count, int correct)
    {
        split();
        n = answers_count;
        m = correct;
        rebuild();
    }
    // The first block whose whole text is equal to `text`, or an invalid block if there is none.
    // An empty text would match the first gap.
    QTextBlock block_with(const QString &text) const
    {
        for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
            if (b.text() == text)
                return b;
        return {};
    }
    // A cursor at `offset` into the block holding `text` (-1: its end).
    QTextCursor at(const QString &text, int offset = 0) const
    {
        const QTextBlock b = block_with(text);
        QTextCursor c(b);
        // A block's length includes its paragraph separator, so the last cursor position is
        // length() - 1: a block reading "abc" has length 4 and ends at offset 3.
        c.setPosition(b.position() + (offset < 0 ? b.length() - 1 : offset));
        return c;
    }
    // The plain text of part `i` (0 the statement) as the split finds it.
    QString part_text(int i)
    {
        // The split also overwrites the statement and answers with what the document holds now. A
        // part that is missing reads as an empty string through value(), which is why tests that
        // expect an empty part check the number of parts first.
        split();
        QTextDocument one;
        one.setHtml(parts.value(i));
        return one.toPlainText();
    }
};
}  // namespace

// Qt Test runs the private slots in the order declared and calls a test once per row of the slot
// with the same name plus "_data". Each test builds its own Editor, so none depends on what
// another left behind.
class StatementDocumentTest : public QObject {
    Q_OBJECT
private slots:
    void new_statement_has_eleven_lines();
    void counts_keep_the_texts_data();
    void counts_keep_the_texts();
    void a_table_opening_an_answer_survives();
    void an_emptied_answer_keeps_later_positions();
    void formats_over_tag_lines_do_no_harm();
    void tags_intact_checks_number_order_and_text();
    void key_guard_data();
    void key_guard();
    void record_keeps_separators_out();
    void label_positions_read_blank_when_missing();
    void image_changes_data();
    void image_changes();
    void image_sources_are_replaced_whole();
};

// Three parts (the statement and two answers) of three lines each, plus an empty line between
// neighbours, make 3 * 3 + 2 = 11 blocks.
void StatementDocumentTest::new_statement_has_eleven_lines()
{
    Editor e;
    const QStringList expected{
        QStringLiteral("<~zorvik.statement> do not remove this line"),
        kStatement,
        QStringLiteral("</~zorvik.statement> do not remove this line"),
        QString(),
        QStringLiteral("<~zorvik.answer_correct 1> do not remove this line"),
        kCorrect,
        QStringLiteral("</~zorvik.answer_correct 1> do not remove this line"),
        QString(),
        QStringLiteral("<~zorvik.answer_wrong 2> do not remove this line"),
        kWrong,
        QStringLiteral("</~zorvik.answer_wrong 2> do not remove this line"),
    };
    QCOMPARE(block_texts(e.doc), expected);
    QVERIFY(tags_intact(e.doc, 2, 1));
    // The tag's own span: bold, 10 points, the kind's colour.
    const QTextBlock tag = e.block_with(expected[4]);
    // Only the line's first fragment is looked at, the one that holds the tag itself. Index 4 is
    // the opening line of the correct answer.
    const QTextCharFormat f = tag.begin().fragment().charFormat();
    QCOMPARE(f.foreground().color(), QColor(QStringLiteral("#00aa00")));
    QCOMPARE(f.fontPointSize(), 10.0);
    QVERIFY(f.fontWeight() > QFont::Normal);
    // Part 2 is the second answer, so this also shows that an untouched document splits back into
    // the text it was built from.
    QCOMPARE(e.part_text(2), kWrong);
}

void StatementDocumentTest::counts_keep_the_texts_data()
{
    QTest::addColumn<QList<int>>("steps");  // pairs of (answers, correct)
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("text");
    // Answer 2 is wrong in the first step and correct in the second. Its text "two" must stay with
    // number 2 while the tag around it changes from wrong to correct.
    QTest::newRow("M 1 to 2 with N = 3") << QList<int>{3, 1, 3, 2} << 2
                                        << "<~zorvik.answer_correct 2> do not remove this line" << "two";
    // The middle step hides answer 4 and the last one shows it again. "four" can only come back if
    // hidden answers keep their entry.
    QTest::newRow("N 4, 3, 4 restores answer 4") << QList<int>{4, 1, 3, 1, 4, 1} << 4
                                                << "<~zorvik.answer_wrong 4> do not remove this line" << "four";
    // A single step from the Editor's two answers. Nothing is typed over it, so the third answer
    // shows its initial text.
    QTest::newRow("N 2 to 3 shows answer_3") << QList<int>{3, 1} << 3
                                            << "<~zorvik.answer_wrong 3> do not remove this line" << "answer_3";
}

void StatementDocumentTest::counts_keep_the_texts()
{
    QFETCH(QList<int>, steps);
    QFETCH(int, answer);
    QFETCH(QString, tag);
    QFETCH(QString, text);
    Editor e;
    // The empty first entry lets names[k] be read with answer numbers, which start at 1.
    const QStringList names{QString(), "one", "two", "three", "four"};
    for (qsizetype i = 0; i < steps.size(); i += 2) {
        e.set_counts(steps[i], steps[i + 1]);
        // Names are written after the first pair only. Later steps must carry them along, and
        // writing them again would hide a loss.
        if (i > 0 || text == QLatin1String("answer_3"))
            continue;
        // After the first change the teacher writes every answer's name over it.
        for (int k = 1; k <= e.n; ++k) {
            // With one paragraph per answer, the block after the opening tag line is the answer
            // itself. The selection stops before the paragraph separator, so replacing the text
            // does not join the closing tag line to it.
            QTextCursor c(e.block_with(tag_line_text(true, k, k <= e.m)).next());
            c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
            c.insertText(names[k]);
        }
    }
    QVERIFY(tags_intact(e.doc, e.n, e.m));
    QVERIFY(e.block_with(tag).isValid());
    QCOMPARE(e.part_text(answer), text);
    if (text != QLatin1String("answer_3"))
        QCOMPARE(e.part_text(1), QStringLiteral("one"));
}

void StatementDocumentTest::a_table_opening_an_answer_survives()
{
    Editor e;
    // A table has no paragraph of its own before it, so its first cell comes directly after the
    // opening tag line. That makes the cut between tag and answer harder than with plain text.
    e.answers[0] = QStringLiteral("<table border=\"1\"><tr><td><p>cell A</p></td><td><p>cell B</p></td></tr></table>"
                                  "<p>after</p>");
    e.rebuild();
    e.split();
    QCOMPARE(e.parts.size(), 3);
    // Neither the tag line nor an empty paragraph may be left in front of the table.
    QVERIFY2(e.parts[1].startsWith(QLatin1String("<table")), qPrintable(e.parts[1]));
    QVERIFY(e.parts[1].contains(QLatin1String("cell B")));
    QVERIFY(!e.parts[1].contains(QLatin1String("zorvik")));
    // Rebuilt from its parts, the document still holds the table inside answer 1.
    e.rebuild();
    QVERIFY(tags_intact(e.doc, 2, 1));
    // Table cells are blocks of the document in reading order, so the block after the opening tag
    // line is the first cell. currentTable() is null for a cursor outside a table, which proves
    // the cell is still part of one.
    const QTextBlock first = e.block_with(tag_line_text(true, 1, true)).next();
    QVERIFY(QTextCursor(first).currentTable());
    QCOMPARE(first.text(), QStringLiteral("cell A"));
}

void StatementDocumentTest::an_emptied_answer_keeps_later_positions()
{
    Editor e;
    e.set_counts(3, 1);
    // With three answers of which one is correct, kWrong is answer 2. Removing its text leaves an
    // empty block between its tag lines.
    QTextCursor c = e.at(kWrong);
    c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    c.removeSelectedText();
    e.split();
    // The statement and three answers. Were the empty answer dropped, "answer_3" would slide from
    // position 3 to 2.
    QCOMPARE(e.parts.size(), 4);
    QCOMPARE(e.part_text(2), QString());
    QCOMPARE(e.part_text(3), QStringLiteral("answer_3"));
    // An answer with no block at all (its tag lines adjacent) still has its entry.
    QTextDocument adjacent;
    // Both answers are marked wrong, and answer 1 has its closing line directly after its opening
    // one.
    adjacent.setHtml(html_head() + tag_statement_open() + statement_paragraph("Q") + tag_statement_close() +
                     tag_wrong_open() + "1" + tag_end() + tag_wrong_close() + "1" + tag_end() + tag_wrong_open() +
                     "2" + tag_end() + answer_paragraph("B") + tag_wrong_close() + "2" + tag_end() + html_tail());
    const QStringList parts = split_parts(adjacent);
    QCOMPARE(parts.size(), 3);
    QCOMPARE(parts[1], QString());
    QVERIFY(parts[2].contains(QLatin1String(">B<")));
    // Rebuilt, the empty answer is a paragraph the teacher can type into.
    QTextDocument rebuilt;
    rebuilt.setHtml(build_document_html(parts[0], parts.mid(1), 2, 0));
    // Blocks 0 to 2 are the statement with its tags, 3 is the gap, 4 opens answer 1 and 5 is its
    // text. Without a paragraph for the empty answer, block 5 would be the closing tag line, which
    // the next check rules out.
    QCOMPARE(rebuilt.findBlockByNumber(5).text(), QString());
    QVERIFY(!is_tag_line(rebuilt.findBlockByNumber(5)));
}

void StatementDocumentTest::formats_over_tag_lines_do_no_harm()
{
    Editor e;
    // A tag line made a list item and partly bold; the statement centred.
    QTextCursor tag = e.at(tag_line_text(true, 0, false), 3);
    tag.createList(QTextListFormat::ListDisc);
    tag.movePosition(QTextCursor::StartOfBlock);
    tag.movePosition(QTextCursor::Right, QTextCursor::KeepAnchor, 5);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    tag.mergeCharFormat(bold);
    QTextCursor body = e.at(kStatement);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    body.mergeBlockFormat(centred);
    e.split();
    QCOMPARE(e.parts.size(), 3);
    // The alignment belongs to the statement's own block and must be kept, while the list made
    // from the tag line must not leak into the part.
    QVERIFY(e.parts[0].contains(QLatin1String("align=\"center\"")));
    QVERIFY(!e.parts[0].contains(QLatin1String("<li")));
    QVERIFY(!e.parts[0].contains(QLatin1String("zorvik")));
    QCOMPARE(e.part_text(1), kCorrect);
}

void StatementDocumentTest::tags_intact_checks_number_order_and_text()
{
    Editor e;
    QVERIFY(tags_intact(e.doc, 2, 1));
    // The tag lines have to fit the counts passed in: the document has no answer 3, and with two
    // correct answers expected the tag of answer 2 is of the wrong kind.
    QVERIFY(!tags_intact(e.doc, 3, 1));
    QVERIFY(!tags_intact(e.doc, 2, 2));
    // A part joined to its closing tag line.
    QTextCursor join = e.at(kCorrect, -1);
    // At the end of a block deleteChar() removes the paragraph separator, so the closing tag's
    // text is still there but no longer alone on its line.
    join.deleteChar();
    QVERIFY(!tags_intact(e.doc, 2, 1));
    // No split has run since the join, so the members still hold the initial texts and the rebuild
    // restores a whole document.
    e.rebuild();
    // A mark in some other block.
    QTextCursor other = e.at(kWrong, 0);
    // The start of a mark is enough, even inside an answer's text and with the real tag lines
    // untouched.
    other.insertText(QStringLiteral("</~zorvik."));
    QVERIFY(!tags_intact(e.doc, 2, 1));
}

void StatementDocumentTest::key_guard_data()
{
    QTest::addColumn<QString>("block");  // "" for the gap before answer 1
    QTest::addColumn<int>("offset");      // -1 the block's end
    QTest::addColumn<int>("select");      // characters selected from there (negative: backwards)
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("verdict");
    const QString open0 = tag_line_text(true, 0, false);
    const QString close0 = tag_line_text(false, 0, false);
    const QString open1 = tag_line_text(true, 1, true);
    const int none = Qt::NoModifier, ctrl = Qt::ControlModifier;
    // The verdict travels through the table as an int, so the enum needs no registration as a Qt
    // meta type.
    const auto v = [](guard_verdict g) { return static_cast<int>(g); };
    QTest::newRow("arrow on a tag line") << open0 << 2 << 0 << int(Qt::Key_Right) << none << "" << v(guard_verdict::pass);
    // Pressing a modifier arrives as a key event of its own before the letter, so it has to pass
    // even where the shortcut that follows is refused.
    QTest::newRow("Control on a tag line") << open0 << 2 << 0 << int(Qt::Key_Control) << ctrl << "" << v(guard_verdict::pass);
    QTest::newRow("Shift on a tag line") << open0 << 2 << 0 << int(Qt::Key_Shift) << int(Qt::ShiftModifier) << ""
                                         << v(guard_verdict::pass);
    // Copying is refused on a tag line while undo in the next row passes, so Control alone does
    // not decide the verdict.
    QTest::newRow("Control+C on a tag line") << open0 << 2 << 0 << int(Qt::Key_C) << ctrl << "" << v(guard_verdict::refuse_tag);
    QTest::newRow("Control+Z on a tag line") << open0 << 2 << 0 << int(Qt::Key_Z) << ctrl << "" << v(guard_verdict::pass);
    QTest::newRow("Return on an opening line") << open0 << 2 << 0 << int(Qt::Key_Return) << none << "\r"
                                               << v(guard_verdict::move_to_block_end);
    QTest::newRow("typing in a gap") << QString() << 0 << 0 << int(Qt::Key_A) << none << "a" << v(guard_verdict::refuse_gap);
    QTest::newRow("Control+Z in a gap") << QString() << 0 << 0 << int(Qt::Key_Z) << ctrl << "" << v(guard_verdict::pass);
    // Undo and redo pass whatever is selected. The statement has 102 characters, so its closing
    // line starts 103 after the statement's start; offset 5 plus 120 gives 125, well inside that
    // line.
    QTest::newRow("Control+Shift+Z over a selection across a tag line")
        << kStatement << 5 << 120 << int(Qt::Key_Z) << int(Qt::ControlModifier | Qt::ShiftModifier) << ""
        << v(guard_verdict::pass);
    QTest::newRow("tilde") << kStatement << 3 << 0 << int(Qt::Key_AsciiTilde) << none << "~" << v(guard_verdict::insert_dash);
    // Backspace here would remove the separator before the block and join the statement to its
    // opening tag line. Delete at the end would do the same with the closing line.
    QTest::newRow("Backspace at a part's start") << kStatement << 0 << 0 << int(Qt::Key_Backspace) << none << ""
                                                 << v(guard_verdict::refuse_tag);
    QTest::newRow("Backspace inside") << kStatement << 4 << 0 << int(Qt::Key_Backspace) << none << "" << v(guard_verdict::pass);
    QTest::newRow("Delete at a part's end") << kStatement << -1 << 0 << int(Qt::Key_Delete) << none << ""
                                            << v(guard_verdict::refuse_tag);
    QTest::newRow("Control+Delete at a part's end") << kStatement << -1 << 0 << int(Qt::Key_Delete) << ctrl << ""
                                                    << v(guard_verdict::refuse_tag);
    QTest::newRow("Delete inside") << kStatement << 2 << 0 << int(Qt::Key_Delete) << none << "" << v(guard_verdict::pass);
    QTest::newRow("selection across a tag line") << kStatement << 5 << 120 << int(Qt::Key_A) << none << "a"
                                                 << v(guard_verdict::refuse_tag);
    // The five characters are the opening line's paragraph separator and four of the statement. No
    // visible tag text is selected, yet typing would join the two lines.
    QTest::newRow("selection from an opening line's end") << open0 << -1 << 5 << int(Qt::Key_A) << none << "a"
                                                          << v(guard_verdict::refuse_tag);
    // 3 + (102 - 2) = 103, the start of the closing line: one position past the statement's last,
    // so the selection takes in just the separator between them.
    QTest::newRow("selection up to a closing line") << kStatement << 3 << int(kStatement.size()) - 2 << int(Qt::Key_A)
                                                    << none << "a" << v(guard_verdict::refuse_tag);
    QTest::newRow("selection inside a part") << kStatement << 3 << 5 << int(Qt::Key_A) << none << "a"
                                             << v(guard_verdict::pass);
    // Key_Enter is the keypad's key. It gets the same verdict as Key_Return does on an opening
    // line.
    QTest::newRow("closing line, Return") << close0 << 0 << 0 << int(Qt::Key_Enter) << none << "\r"
                                          << v(guard_verdict::move_to_block_end);
    QTest::newRow("opening line of an answer, letter") << open1 << 4 << 0 << int(Qt::Key_X) << none << "x"
                                                       << v(guard_verdict::refuse_tag);
}

void StatementDocumentTest::key_guard()
{
    QFETCH(QString, block);
    QFETCH(int, offset);
    QFETCH(int, select);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(int, verdict);
    Editor e;
    // A gap has no text to search for, so it is reached as the block before answer 1's opening
    // line. The row's offset is not used there.
    QTextCursor c = block.isEmpty() ? QTextCursor(e.block_with(tag_line_text(true, 1, true)).previous())
                                    : e.at(block, offset);
    // The anchor stays at the offset and the position moves, so the guard sees a selection with
    // the cursor at its far end.
    if (select)
        c.setPosition(c.position() + select, QTextCursor::KeepAnchor);
    QCOMPARE(static_cast<int>(key_verdict(c, key, Qt::KeyboardModifiers(modifiers), text)), verdict);
}

void StatementDocumentTest::record_keeps_separators_out()
{
    statement_fields f;
    f.labels_id = QStringLiteral("7, , ");
    // The name, the statement and the answers carry pieces that look like separators, to show that
    // they cannot split the record.
    f.name = QStringLiteral("A|-|++++B");
    f.subject = QStringLiteral("Math");
    f.grade = QStringLiteral(" ");
    f.folder = QString();
    f.description = QString();
    f.difficulty = 4;
    f.statement_html = QStringLiteral("<p>x ++||---- y</p>");
    f.answers_html = QStringList{QStringLiteral("<p>a|||+++---b</p>"), QStringLiteral("<p>\"q\" é 中</p>"),
                                 QStringLiteral("<p>+|-+|-</p>")};
    f.correct = 2;
    f.answers_inline = true;
    f.creation_date = QStringLiteral("NOW");
    const struct_statement s = statement_record(f);
    const QString wire = statement_wire_text(s);
    const QStringList fields = wire.split(QLatin1String(wire::sep_fields));
    // A separator left inside a value would raise this number and shift the fields after it.
    QCOMPARE(fields.size(), 16);
    QCOMPARE(fields[0], QStringLiteral("-1"));
    QCOMPARE(fields[1], QStringLiteral("7, , "));
    // In the plain name each "|" becomes a dot and the plus signs stay. In HTML fields the bar
    // turns into the entity &#124; instead, so nothing changes for the reader.
    QCOMPARE(fields[2], QStringLiteral("A.-.++++B"));
    QCOMPARE(fields[5], QStringLiteral(" "));
    QCOMPARE(fields[6], QStringLiteral("4"));
    QCOMPARE(fields.mid(7, 3), (QStringList{"0", "0", "0"}));
    QCOMPARE(fields[11].split(QLatin1String(wire::sep_answers)).size(), 3);
    QVERIFY(fields[11].contains(QLatin1String("a&#124;&#124;&#124;+++---b")));
    QCOMPARE(fields[12], QStringLiteral("NOW"));
    QCOMPARE(fields[13], QStringLiteral("2"));
    QCOMPARE(fields[15], QStringLiteral("1"));
    QVERIFY(!wire.contains(QLatin1String(wire::sep_records)) && !wire.contains(QLatin1String(wire::sep_user)));
    // The HTML entity still reads "|" once shown.
    QTextDocument shown;
    // Loading the first answer as HTML decodes the entities, which gives back the text as it was
    // entered.
    shown.setHtml(s.QS_answers.split(QLatin1String(wire::sep_answers))[0]);
    QCOMPARE(shown.toPlainText(), QStringLiteral("a|||+++---b"));
    // The message: UTF-8 bytes, quotes doubled.
    const QString message = add_statement_text(QStringLiteral("ana"), wire);
    QVERIFY(message.startsWith(QLatin1String("ADD_STATEMENT:ana+|-+|--1|-|++++")));
    QVERIFY(message.contains(QLatin1String("\"\"q\"\"")));
    // The message holds one character per UTF-8 byte: "é 中" takes 2 + 1 + 3 bytes and so appears
    // as six characters.
    QVERIFY(message.contains(QString::fromLatin1(QStringLiteral("é 中").toUtf8())));
}

void StatementDocumentTest::label_positions_read_blank_when_missing()
{
    QCOMPARE(label_positions(QStringLiteral("7, ,12")), (QStringList{"7", " ", "12"}));
    // Positions that are absent are filled with a blank up to three. An empty input still counts
    // as a first entry, so that one stays empty and only the other two become blanks.
    QCOMPARE(label_positions(QStringLiteral("7")), (QStringList{"7", " ", " "}));
    QCOMPARE(label_positions(QString()), (QStringList{"", " ", " "}));
}

void StatementDocumentTest::image_changes_data()
{
    QTest::addColumn<QStringList>("current");
    QTest::addColumn<QStringList>("at_beginning");
    QTest::addColumn<bool>("duplicate");
    QTest::addColumn<QStringList>("edited");
    QTest::addColumn<QStringList>("upload");
    QTest::addColumn<QStringList>("remove");
    QTest::newRow("kept") << QStringList{"a.png"} << QStringList{"a.png"} << false << QStringList{} << QStringList{}
                          << QStringList{};
    QTest::newRow("inserted and deleted") << QStringList{"a.png", "n.png"} << QStringList{"a.png", "d.png"} << false
                                          << QStringList{} << QStringList{"n.png"} << QStringList{"d.png"};
    // Uses are counted, not just names: two at the beginning and one now leave one to remove,
    // although the image is still shown.
    QTest::newRow("twice then once") << QStringList{"a.png"} << QStringList{"a.png", "a.png"} << false
                                     << QStringList{} << QStringList{} << QStringList{"a.png"};
    // An image changed in place is uploaded again under its name without being removed. Once it is
    // gone from the text, as in the next row, the edit no longer matters and only the removal is
    // left.
    QTest::newRow("edited in place") << QStringList{"a.png"} << QStringList{"a.png"} << false << QStringList{"a.png"}
                                     << QStringList{"a.png"} << QStringList{};
    QTest::newRow("edited, then deleted") << QStringList{} << QStringList{"a.png"} << false << QStringList{"a.png"}
                                          << QStringList{} << QStringList{"a.png"};
    // For a duplicate the image is uploaded even though both lists agree, where the first row with
    // equal lists uploads nothing.
    QTest::newRow("duplicate") << QStringList{"c_0.png"} << QStringList{"c_0.png"} << true << QStringList{}
                               << QStringList{"c_0.png"} << QStringList{};
}

void StatementDocumentTest::image_changes()
{
    QFETCH(QStringList, current);
    QFETCH(QStringList, at_beginning);
    QFETCH(bool, duplicate);
    QFETCH(QStringList, edited);
    QFETCH(QStringList, upload);
    QFETCH(QStringList, remove);
    // The word struct is needed: inside this class the plain name image_changes means the test
    // slot, which hides the type.
    const struct image_changes c = statement_image_changes(current, at_beginning, duplicate, edited);
    QCOMPARE(c.upload, upload);
    QCOMPARE(c.remove, remove);
}

void StatementDocumentTest::image_sources_are_replaced_whole()
{
    // Holds the name twice as a source, once as plain text and once as the tail of "aa.png". Only
    // the two sources may change.
    const QString html = QStringLiteral("<p><img src=\"/f/a.png\" /> a.png <img src=\"/f/aa.png\" width=\"3\" />"
                                        "<img src=\"/f/a.png\" /></p>");
    const QString out = replace_image_source(html, QStringLiteral("a.png"), QStringLiteral("/f/a_0.png"));
    QCOMPARE(out, QStringLiteral("<p><img src=\"/f/a_0.png\" /> a.png <img src=\"/f/aa.png\" width=\"3\" />"
                                 "<img src=\"/f/a_0.png\" /></p>"));
    // What the image list reads is what is replaced, and nothing else.
    const QString pasted = QStringLiteral("<IMG alt=\"x\" SRC=\"/f/a.png\"><img src=\"/f/a.png<p>a.png</p>");
    const QList<image_source> listed = image_sources(pasted);
    QCOMPARE(listed.size(), 1);
    // start and length mark the source's value inside the HTML, and the file name is what remains
    // of it without the folder.
    QCOMPARE(image_source_file_name(pasted.mid(listed[0].start, listed[0].length)), QStringLiteral("a.png"));
    QCOMPARE(replace_image_source(pasted, QStringLiteral("a.png"), QStringLiteral("/f/a_0.png")),
             QStringLiteral("<IMG alt=\"x\" SRC=\"/f/a_0.png\"><img src=\"/f/a.png<p>a.png</p>"));
    // A name with "&", "<", ">" or quotes is found by the name it holds and written back as its document reads it.
    const QString special = QStringLiteral("<img src=\"/f/Q&amp;A &lt;1&gt;.png\" /><img src='/f/it&#39;s.png'>");
    // Both the name and the new path are passed as plain text. The match is made on the decoded
    // source, and the path is encoded on writing: "&" becomes "&amp;" and "<" becomes "&lt;".
    QCOMPARE(replace_image_source(special, QStringLiteral("Q&A <1>.png"), QStringLiteral("/g/Q&A <1>_0.png")),
             QStringLiteral("<img src=\"/g/Q&amp;A &lt;1&gt;_0.png\" /><img src='/f/it&#39;s.png'>"));
    // The attribute keeps its single quotes, so the apostrophe in the new path has to be written
    // as an entity or it would end the value early.
    QCOMPARE(replace_image_source(special, QStringLiteral("it's.png"), QStringLiteral("/g/it's \"2\".png")),
             QStringLiteral("<img src=\"/f/Q&amp;A &lt;1&gt;.png\" /><img src='/g/it&#39;s &quot;2&quot;.png'>"));
}

// The generated main() creates the application object that Qt's fonts and text documents rely on.
// The .moc file is included because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_MAIN(StatementDocumentTest)
#include "test_statement_document.moc"
