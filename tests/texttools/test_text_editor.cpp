// The formatted-text editor on a plain text field: write-back, format-only
// mode, formatting and its feedback, tables and the context menu, printing
// and PDF export, and its opening through the window factory.
#include "app/file_chooser.h"
#include "app/input_dialogs.h"
#include "app/message_box.h"
#include "app/print_dialog.h"
#include "mainwindow/window_factory.h"
#include "texttools/character_window.h"
#include "texttools/table_setting.h"
#include "texttools/text_editor.h"
#include "texttools/text_print.h"
#include "texttools/texttools_windows.h"
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFontComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextList>
#include <QTextTable>
#include <QtTest>
#include <deque>
#include <poppler-qt6.h>

namespace {
// Positions used below count characters of the plain text: Physics takes 14 to 20, the paragraph
// break is 21, and the second paragraph starts at 22.
const QString sample = QStringLiteral("<p>Final exam of <b>Physics</b></p><p>Read every question</p>");

// charFormat describes the character before the cursor's position. Ending the selection at
// position + 1 therefore reads the character at position itself: 15 in the sample is the h of
// Physics. The position must have a character after it.
QTextCharFormat format_at(QTextEdit *edit, int position)
{
    QTextCursor c(edit->document());
    c.setPosition(position);
    c.setPosition(position + 1, QTextCursor::KeepAnchor);
    return c.charFormat();
}

// Without an anchor this sets a bare cursor. With one it selects from the anchor to the position,
// in either direction: place(edit, 0, 5) selects the first five characters and leaves the cursor
// at 0.
void place(QTextEdit *edit, int position, int anchor = -1)
{
    QTextCursor c(edit->document());
    c.setPosition(anchor < 0 ? position : anchor);
    if (anchor >= 0)
        c.setPosition(position, QTextCursor::KeepAnchor);
    edit->setTextCursor(c);
}

// Walks the blocks from the start, those inside table cells included, and returns the table around
// the first block that has one. Null means the document has no table.
QTextTable *first_table(QTextDocument *doc)
{
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        QTextCursor c(b);
        if (QTextTable *t = c.currentTable())
            return t;
    }
    return nullptr;
}

QStringList texts(const QMenu *menu)
{
    QStringList out;
    for (QAction *a : menu->actions())
        out << (a->isSeparator() ? QStringLiteral("|") : a->text());
    return out;
}

// Reads the first page alone. A file that does not load, or has no page, gives an empty string, so
// a contains check on it fails without a crash.
QString pdf_text(const QString &path)
{
    std::unique_ptr<Poppler::Document> doc = Poppler::Document::load(path);
    if (!doc || doc->numPages() < 1)
        return QString();
    std::unique_ptr<Poppler::Page> page = doc->page(0);
    return page->text(QRectF());
}
}  // namespace

// Opens the editor on a plain text field and checks what it shows, what it does to its own copy
// and what it writes back. Integer, message and colour requests go to hooks set by init: answers
// come from queues or are fixed, so these requests do not wait for a user. The file chooser, print
// dialog and preview get their hooks in the slots that need them. A slot ends by deleting the
// editor or by closing it, which deletes it too.
class TestTextEditor : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir;
    QWidget caller;
    // Rebuilt by init before each slot and data row and deleted by cleanup, so changes written
    // back do not reach the next one.
    QTextEdit *target = nullptr;
    // Answers for the integer questions in the order they are asked, each with its accepted flag.
    // An empty queue means Cancel.
    std::deque<std::pair<int, bool>> numbers;
    QList<IntegerRequest> asked;
    QList<MessageRequest> messages;
    // Colours to be chosen, first one first; with none left the colour dialog counts as cancelled.
    QList<QColor> colours;

    // The editor takes the caller but has no parent widget, as windowAndActions checks. The caller
    // does not delete it, so the slot has to delete or close it; the attribute makes closing
    // delete it.
    text_editor *open(bool format_only = false)
    {
        auto *e = new text_editor(target, format_only, &caller);
        e->setAttribute(Qt::WA_DeleteOnClose);
        return e;
    }
    void answer(std::initializer_list<int> values)
    {
        for (int v : values)
            numbers.emplace_back(v, true);
    }
    // A new table at the end of the text, with the cursor in its first cell.
    QTextTable *insert_table(text_editor *e, int columns = 2, int rows = 2)
    {
        place(e->textEdit, e->textEdit->toPlainText().size());
        // The editor asks for columns, rows and width in percent, in this order; newTable checks
        // the questions.
        answer({columns, rows, 50});
        e->actionInsertTable->trigger();
        QTextTable *t = first_table(e->textEdit->document());
        // No table comes back if the insertion failed; the cursor then stays where it is. The
        // result is the first table of the document, which is sure to be the new one when there
        // was none before.
        if (t)
            e->textEdit->setTextCursor(t->cellAt(0, 0).firstCursorPosition());
        return t;
    }

private slots:
    // A list style or a font chosen from its box with the keyboard, the next
    // letters typed go into the text: an "o" no longer picks "Ordered List".
    void typing_goes_on_in_the_text_after_a_box()
    {
        text_editor *e = open(false);
        e->show();
        QVERIFY(QTest::qWaitForWindowExposed(e));
        // Keyboard focus goes to the active window's widgets, so the window must be active before
        // a box can take it.
        QApplication::setActiveWindow(e);
        QTRY_VERIFY(e->isActiveWindow());
        QTextEdit *area = e->textEdit;
        for (QComboBox *box : {static_cast<QComboBox *>(e->comboStyle), static_cast<QComboBox *>(e->comboFont)}) {
            place(area, 3);
            box->setFocus();
            QTRY_VERIFY(box->hasFocus());
            // For the list style the entry 1 is chosen. The font box keeps its current font, since
            // choosing it again is enough to test the focus.
            const int chosen = box == e->comboStyle ? 1 : box->currentIndex();
            box->setCurrentIndex(chosen);
            // Setting the index from code sends neither of these signals; they come with a choice
            // by the user, so both are sent by hand.
            emit box->activated(chosen);
            emit box->textActivated(box->itemText(chosen));
            QTRY_VERIFY(area->hasFocus());
            const QString before = area->toPlainText();
            // The letter goes to whichever widget has the focus. Had the box kept it, the letter
            // would act on the box and the text would not grow.
            QTest::keyClicks(QApplication::focusWidget(), "o");
            QCOMPARE(area->toPlainText().size(), before.size() + 1);
        }
        delete e;
    }

    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        target = new QTextEdit(&caller);
        target->setHtml(sample);
        numbers.clear();
        asked.clear();
        messages.clear();
        colours.clear();
        // With no answer left the hook returns the request's own value and false, as a cancelled
        // dialog would. The request is recorded in both cases.
        set_integer_hook([this](const IntegerRequest &r) {
            asked << r;
            if (numbers.empty())
                return std::make_pair(r.value, false);
            const auto a = numbers.front();
            numbers.pop_front();
            return a;
        });
        set_message_hook([this](const MessageRequest &m) {
            messages << m;
            return int(QMessageBox::Ok);
        });
        set_color_hook([this](const QColor &, QColorDialog::ColorDialogOptions) {
            return colours.isEmpty() ? QColor() : colours.takeFirst();
        });
    }
    // Runs after a failed check as well. Hooks hold this object or locals of the slot by
    // reference, so they are taken away before a later slot can call them.
    void cleanup()
    {
        set_integer_hook(nullptr);
        set_message_hook(nullptr);
        set_color_hook(nullptr);
        set_chooser_hook(nullptr);
        set_print_dialog_hook(nullptr);
        set_print_preview_hook(nullptr);
        delete target;
    }

    void windowAndActions()
    {
        text_editor *e = open();
        QCOMPARE(e->windowTitle(), QString("Text Editor"));
        QCOMPARE(e->size(), QSize(755, 475));
        QCOMPARE(e->parentWidget(), nullptr);
        QStringList menus;
        for (QAction *a : e->menuBar()->actions())
            menus << a->text();
        QCOMPARE(menus, (QStringList{"&File", "&Edit", "F&ormat", "I&nsert", "Help"}));
        QCOMPARE(e->comboStyle->count(), 9);
        QCOMPARE(e->comboSize->currentText(), QString::number(QApplication::font().pointSize()));
        QVERIFY(!e->actionCut->isEnabled() && !e->actionCopy->isEnabled());
        QVERIFY(!e->actionUndo->isEnabled());
        // No two actions share a key.
        QHash<QString, QString> keys;
        // findChildren searches the whole window, so actions of nested widgets are compared too.
        // On a clash the message names both actions.
        for (QAction *a : e->findChildren<QAction *>()) {
            for (const QKeySequence &k : a->shortcuts()) {
                const QString key = k.toString();
                QVERIFY2(!keys.contains(key), qPrintable(key + ": " + keys.value(key) + ", " + a->text()));
                keys.insert(key, a->text());
            }
        }
        QCOMPARE(keys.value("Ctrl+P"), QString("&Print..."));
        QCOMPARE(keys.value("Ctrl+R"), QString("&Right"));
        e->actionAbout->trigger();
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.at(0).title, QString("About"));
        // Cut and Copy follow the selection.
        place(e->textEdit, 0, 5);
        QVERIFY(e->actionCut->isEnabled() && e->actionCopy->isEnabled());
        place(e->textEdit, 2);
        QVERIFY(!e->actionCut->isEnabled());
        // Paste follows the clipboard: text enables it, an image without text disables it.
        QApplication::clipboard()->setText("text");
        QVERIFY(e->actionPaste->isEnabled());
        auto *image_only = new QMimeData;
        image_only->setImageData(QImage(2, 2, QImage::Format_RGB32));
        QApplication::clipboard()->setMimeData(image_only);
        QVERIFY(!e->actionPaste->isEnabled());
        delete e;
    }

    void saveAndCloseWritesBack()
    {
        text_editor *e = open();
        QPointer<text_editor> alive(e);
        QCOMPARE(e->textEdit->toPlainText(), target->toPlainText());
        // The write-back has to send textChanged, the signal by which others learn that the
        // field's content is new.
        QSignalSpy changed(target, &QTextEdit::textChanged);
        QTest::mouseClick(e->pushButton_save_close, Qt::LeftButton);
        QVERIFY(changed.count() >= 1);
        QCOMPARE(target->toPlainText(), QString("Final exam of Physics\nRead every question"));
        // 15 lies in Physics and 2 in Final: the bold must come back on the one and not spread to
        // the other.
        QVERIFY(format_at(target, 15).font().bold());
        QVERIFY(!format_at(target, 2).font().bold());
        // A widget that deletes itself on close does so later from the event loop, so the check
        // waits for it.
        QTRY_VERIFY(!alive);
    }

    void quitAndCloseWriteNothing()
    {
        for (int way = 0; way < 2; ++way) {
            text_editor *e = open();
            QPointer<text_editor> alive(e);
            e->textEdit->setPlainText("changed");
            if (way == 0)
                e->actionQuit->trigger();
            else
                e->close();
            QCOMPARE(target->toPlainText(), QString("Final exam of Physics\nRead every question"));
            QTRY_VERIFY(!alive);
        }
    }

    void formatOnlyChangesFormatsNotText()
    {
        text_editor *e = open(true);
        QTextEdit *area = e->textEdit;
        QVERIFY(area->isReadOnly());
        place(area, 3);
        // Typing, pasting and cutting are tried in turn; the text must be the same after them.
        QTest::keyClicks(area, "xyz");
        QApplication::clipboard()->setText("pasted");
        e->actionPaste->trigger();
        place(area, 0, 5);
        e->actionCut->trigger();
        QCOMPARE(area->toPlainText(), QString("Final exam of Physics\nRead every question"));

        place(area, 2);
        e->actionTextBold->trigger();
        e->actionAlignCenter->trigger();
        place(area, 25);
        e->comboStyle->setCurrentIndex(4);
        emit e->comboStyle->activated(4);
        QTextTable *t = insert_table(e);
        QVERIFY(t);
        QTest::mouseClick(e->pushButton_save_close, Qt::LeftButton);

        QVERIFY(format_at(target, 2).font().bold());
        QCOMPARE(target->document()->begin().blockFormat().alignment(), Qt::AlignHCenter);
        QTextBlock list_block = target->document()->findBlock(target->toPlainText().indexOf("Read"));
        QVERIFY(list_block.textList());
        QCOMPARE(list_block.textList()->format().style(), QTextListFormat::ListDecimal);
        QTextTable *written = first_table(target->document());
        QVERIFY(written);
        QCOMPARE(written->rows(), 2);
        // The table adds line breaks and perhaps placeholder characters to the plain text. With
        // them taken out, the words must be the sample's, with nothing typed, pasted or cut.
        QCOMPARE(target->toPlainText().remove(QChar::ObjectReplacementCharacter).remove('\n').trimmed(),
                 QString("Final exam of PhysicsRead every question"));
    }

    void characterFormats()
    {
        text_editor *e = open();
        QTextEdit *area = e->textEdit;
        // Without a selection, Bold takes the word under the cursor, and what is typed next.
        place(area, 2);
        e->actionTextBold->trigger();
        // Positions 0 and 4 are the ends of the word Final, 6 is the first letter of exam, so the
        // bold covers the word and stops there.
        QVERIFY(format_at(area, 0).font().bold());
        QVERIFY(format_at(area, 4).font().bold());
        QVERIFY(!format_at(area, 6).font().bold());
        QVERIFY(area->currentCharFormat().font().bold());
        // Unchecked Bold writes the normal weight.
        e->actionTextBold->trigger();
        QCOMPARE(format_at(area, 0).fontWeight(), int(QFont::Normal));

        // Highlight on is yellow; off paints white.
        place(area, 8);
        e->actionHighlight->trigger();
        QCOMPARE(format_at(area, 6).background(), QBrush(Qt::yellow, Qt::SolidPattern));
        e->actionHighlight->trigger();
        QCOMPARE(format_at(area, 6).background(), QBrush(Qt::white, Qt::SolidPattern));
        QVERIFY(format_at(area, 6).hasProperty(QTextFormat::BackgroundBrush));

        // Superscript and Subscript uncheck each other.
        place(area, 16);
        e->actionSubscript->trigger();
        QVERIFY(e->actionSubscript->isChecked());
        e->actionSuperscript->trigger();
        QVERIFY(!e->actionSubscript->isChecked());
        QCOMPARE(format_at(area, 15).verticalAlignment(), QTextCharFormat::AlignSuperScript);

        // These are merged into the word's format one after another; none of the four may undo
        // another.
        e->actionStrikeOut->trigger();
        e->actionOverLine->trigger();
        e->actionTextUnderline->trigger();
        e->actionTextItalic->trigger();
        const QFont f = format_at(area, 15).font();
        QVERIFY(f.strikeOut() && f.overline() && f.underline() && f.italic());
        // One colour is queued, so the first trigger gets it and the second finds the queue empty,
        // which counts as a cancel.
        colours << QColor(200, 0, 0);
        e->actionTextColor->trigger();
        QCOMPARE(format_at(area, 15).foreground().color(), QColor(200, 0, 0));
        QCOMPARE(e->actionTextColor->icon().pixmap(16, 16).toImage().pixelColor(8, 8), QColor(200, 0, 0));
        // A cancelled colour dialog changes nothing.
        e->actionTextColor->trigger();
        QCOMPARE(format_at(area, 15).foreground().color(), QColor(200, 0, 0));
        delete e;
    }

    void feedbackFollowsTheCursor()
    {
        // In the plain text heavy takes 6 to 10 and under 12 to 16, so positions 8 and 14 lie in
        // them and 2 lies in plain.
        target->setHtml("<p>plain <span style=\"font-weight:600; background-color:#ffff00;\">heavy</span> "
                        "<span style=\" text-decoration: underline;\">under</span></p>"
                        "<p align=\"right\">right</p>");
        text_editor *e = open();
        QTextEdit *area = e->textEdit;
        place(area, 8);
        QVERIFY(e->actionTextBold->isChecked());
        QVERIFY(e->actionHighlight->isChecked());
        place(area, 2);
        QVERIFY(!e->actionTextBold->isChecked());
        QVERIFY(!e->actionHighlight->isChecked());
        place(area, 14);
        QVERIFY(e->actionTextUnderline->isChecked());
        place(area, area->toPlainText().indexOf("right") + 2);
        QVERIFY(e->actionAlignRight->isChecked());
        // Subscript is not read from the text.
        e->actionSubscript->setChecked(true);
        place(area, 2);
        QVERIFY(e->actionSubscript->isChecked());
        delete e;
    }

    // A refused size names why and the size the box shows again: the text's
    // own, also one the list does not hold (7.5).
    void sizes_data()
    {
        QTest::addColumn<double>("text_size");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("size");
        QTest::addColumn<QString>("message");
        const QString range = "\"%1\" is outside the range of this field, from 1 to 1638.";
        // A size of 0 marks an entry that must be refused; the message is then the one expected.
        // An accepted entry has an empty message.
        QTest::newRow("zero") << 12.0 << "0" << 0.0 << range.arg("0");
        QTest::newRow("negative") << 12.0 << "-3" << 0.0 << range.arg("-3");
        QTest::newRow("letters") << 12.0
                                 << "abc" << 0.0
                                 << "\"abc\" is not a number. A number takes a decimal comma or a decimal point, as "
                                    "in 0,25 or 0.25.";
        QTest::newRow("zero, at 7.5") << 7.5 << "0" << 0.0 << range.arg("0");
        QTest::newRow("fraction") << 12.0 << "10.5" << 10.5 << QString();
        QTest::newRow("comma") << 12.0 << "10,5" << 10.5 << QString();
    }
    void sizes()
    {
        QFETCH(double, text_size);
        QFETCH(QString, typed);
        QFETCH(double, size);
        QFETCH(QString, message);
        target->setHtml(QStringLiteral("<p><span style=\"font-size:%1pt\">Final exam</span></p>").arg(text_size));
        text_editor *e = open();
        place(e->textEdit, 2);
        const QString shown = QString::number(text_size);
        QCOMPARE(e->comboSize->currentText(), shown);
        // An editable combo box adds typed text to its list on Return by default. The count before
        // typing shows later whether a refused entry got in.
        const int listed = e->comboSize->count();
        QLineEdit *line = e->comboSize->lineEdit();
        line->clear();
        QTest::keyClicks(line, typed);
        QTest::keyClick(line, Qt::Key_Return);
        QCOMPARE(format_at(e->textEdit, 2).fontPointSize(), size > 0 ? size : text_size);
        if (size > 0) {
            QCOMPARE(e->comboSize->currentText(), QString::number(size));
            QCOMPARE(messages.size(), 0);
        } else {
            QTRY_COMPARE(messages.size(), 1);
            QCOMPARE(messages[0].text, message);
            QCOMPARE(messages[0].informative, QStringLiteral("The field keeps \"%1\".").arg(shown));
            QCOMPARE(e->comboSize->currentText(), shown);
            // Nothing refused stays in the list of sizes.
            QStringList items;
            for (int k = 0; k < e->comboSize->count(); ++k)
                items << e->comboSize->itemText(k);
            QVERIFY2(e->comboSize->count() == listed, qPrintable(items.join(' ')));
        }
        delete e;
    }

    void listStyles()
    {
        target->setHtml("<ul><li>one</li><li>two</li></ul><p>three</p>");
        text_editor *e = open();
        QTextEdit *area = e->textEdit;
        place(area, 1);
        // A change of style must keep the indent of the existing list, so it is noted first.
        const int indent = area->textCursor().currentList()->format().indent();
        e->textStyle(4);
        QTextList *list = area->textCursor().currentList();
        QCOMPARE(list->format().style(), QTextListFormat::ListDecimal);
        QCOMPARE(list->format().indent(), indent);
        e->textStyle(0);
        QVERIFY(!area->textCursor().currentList());
        place(area, area->toPlainText().indexOf("three"));
        // The style box has 9 entries, 0 to 8, so 12 matches none of them; the result is a disc
        // list. The paragraph was in no list, so the indent starts at 1.
        e->textStyle(12);
        QCOMPARE(area->textCursor().currentList()->format().style(), QTextListFormat::ListDisc);
        QCOMPARE(area->textCursor().currentList()->format().indent(), 1);
        delete e;
    }

    void newTable()
    {
        // The arguments are columns first, then rows: one row with two cells comes out. Each cell
        // holds an empty paragraph, and the width is a percentage.
        QCOMPARE(new_table_html(2, 1, 50),
                 QString("<table border=\"1\" align=\"center\" width=\"50%\" cellspacing=\"0\" cellpadding=\"0\" "
                         "bgcolor=\"#ffffff\">\n<tr>\n<td><p></p></td>\n<td><p></p></td>\n</tr>\n</table>"));
        text_editor *e = open();
        // Cancelling the first question asks nothing more.
        e->actionInsertTable->trigger();
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.at(0).title, QString("New Table cool"));
        QVERIFY(!first_table(e->textEdit->document()));

        QTextTable *t = insert_table(e, 2, 2);
        QVERIFY(t);
        // One question came from the cancelled try and three from this one, so index 1 is the
        // columns, 2 the rows and 3 the width.
        QCOMPARE(asked.size(), 4);
        QCOMPARE(asked.at(2).label, QString("Row:"));
        QCOMPARE(asked.at(3).maximum, 100);
        QCOMPARE(asked.at(3).minimum, 10);
        QCOMPARE(t->rows(), 2);
        QCOMPARE(t->columns(), 2);
        const QTextTableFormat f = t->format();
        QCOMPARE(f.width(), QTextLength(QTextLength::PercentageLength, 50));
        QCOMPARE(f.border(), 1.0);
        QCOMPARE(f.alignment(), Qt::AlignHCenter);
        QCOMPARE(f.cellSpacing(), 0.0);
        QCOMPARE(f.cellPadding(), 0.0);
        QCOMPARE(f.background().color(), QColor(Qt::white));
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 2; ++c) {
                const QTextTableCell cell = t->cellAt(r, c);
                // Equal first and last positions mean an empty cell: the empty paragraph in the
                // HTML leaves no extra block.
                QCOMPARE(cell.firstPosition(), cell.lastPosition());
            }
        delete e;
    }

    // Tab and Shift+Tab move between the cells of a table, in both modes; a
    // Tab past the last cell adds a row; outside a table Tab types a tab.
    void tabMovesBetweenCells_data()
    {
        QTest::addColumn<bool>("format_only");
        QTest::newRow("free text") << false;
        QTest::newRow("format only") << true;
    }
    void tabMovesBetweenCells()
    {
        QFETCH(bool, format_only);
        text_editor *e = open(format_only);
        e->show();
        QVERIFY(QTest::qWaitForWindowExposed(e));
        e->textEdit->setFocus();
        QTextTable *t = insert_table(e, 2, 2);
        QVERIFY(t);
        // Row and column in one number, row times ten plus column: 10 is the first cell of the
        // second row.
        const auto cell_of_caret = [e, t] {
            const QTextTableCell c = t->cellAt(e->textEdit->textCursor());
            return c.row() * 10 + c.column();
        };
        QStringList values{"7", "8", "9", "10"};
        for (int k = 0; k < 4; ++k) {
            // For k = 0 to 3 this gives 0, 1, 10 and 11, the cells in reading order.
            QCOMPARE(cell_of_caret(), (k / 2) * 10 + k % 2);
            QTest::keyClicks(e->textEdit, values[k]);
            if (k < 3)
                QTest::keyClick(e->textEdit, Qt::Key_Tab);
        }
        // Shift+Tab reaches a widget as Key_Backtab, not as Key_Tab with Shift.
        QTest::keyClick(e->textEdit, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(cell_of_caret(), 10);
        // The first Tab goes back to the last cell, the second passes it and adds row 2, whose
        // first cell is 20.
        QTest::keyClick(e->textEdit, Qt::Key_Tab);
        QTest::keyClick(e->textEdit, Qt::Key_Tab);
        QCOMPARE(t->rows(), 3);
        QCOMPARE(cell_of_caret(), 20);
        // In format-only mode the Tabs moved the cursor but the digits were refused, so the cell
        // is empty; otherwise it holds 10.
        QCOMPARE(t->cellAt(1, 1).firstCursorPosition().block().text(), format_only ? QString() : values[3]);
        place(e->textEdit, 0);
        QTest::keyClick(e->textEdit, Qt::Key_Tab);
        QCOMPARE(e->textEdit->toPlainText().startsWith(QLatin1Char('\t')), !format_only);
        delete e;
    }

    void contextMenu()
    {
        text_editor *e = open();
        place(e->textEdit, 2);
        // The menus are the window's children.
        QMenu *outside = e->buildContextMenu();
        QCOMPARE(texts(outside), (QStringList{"&Color...", "&Bold", "&Italic", "&Underline", "|", "&Left",
                                                    "&Right", "C&enter", "&Justify", "Table Option"}));
        QMenu *options = outside->actions().last()->menu();
        QCOMPARE(texts(options), QStringList{"Insert Table here"});

        // insert_table leaves the cursor in the first cell, and the menu built there offers the
        // table entries.
        insert_table(e);
        QMenu *inside = e->buildContextMenu();
        QCOMPARE(texts(inside->actions().last()->menu()),
                 (QStringList{"Insert Table here", "Table (this) Propriety BackgroundColor, Padding, Spacing",
                              "Merge selected cell (if select)", "Append Row on this table",
                              "Append Cools on this table", "Remove this row", "Remove this cool",
                              "Set Cell backgroundColor", "Set Cell Width"}));
        // The right click runs the menu at the pointer; it closes without a choice.
        QTimer::singleShot(0, this, [] {
            // The menu blocks until it closes, so this runs from its event loop. Without it the
            // test would hang there.
            if (QWidget *popup = QApplication::activePopupWidget())
                popup->close();
        });
        emit e->textEdit->customContextMenuRequested(QPoint(5, 5));
        QVERIFY(!QApplication::activePopupWidget());
        delete e;
    }

    void tableOperations()
    {
        text_editor *e = open();
        QTextTable *t = insert_table(e);
        // Outside a table the operations ask nothing.
        place(e->textEdit, e->textEdit->toPlainText().size());
        const int questions = asked.size();
        e->AppendTableRows();
        e->SetColumLarge();
        QCOMPARE(asked.size(), questions);

        e->textEdit->setTextCursor(t->cellAt(0, 0).firstCursorPosition());
        answer({2});
        e->AppendTableRows();
        QCOMPARE(t->rows(), 4);
        t->cellAt(1, 0).firstCursorPosition().insertText("new");
        QCOMPARE(t->cellAt(3, 0).firstCursorPosition().block().text(), QString());
        e->textEdit->setTextCursor(t->cellAt(0, 1).firstCursorPosition());
        answer({3});
        e->AppendTableCools();
        QCOMPARE(t->columns(), 5);
        // The cursor is in column 1 of row 0. The two calls remove the column and then the row the
        // cursor is in, so 5 columns become 4 and 4 rows become 3.
        e->RemoveCoolByCursorPosition();
        QCOMPARE(t->columns(), 4);
        e->RemoveRowByCursorPosition();
        QCOMPARE(t->rows(), 3);

        // Merging the selected cells of the first row.
        QTextCursor c = t->cellAt(0, 0).firstCursorPosition();
        c.setPosition(t->cellAt(0, 1).firstPosition(), QTextCursor::KeepAnchor);
        e->textEdit->setTextCursor(c);
        e->MergeCellByCursorPosition();
        QCOMPARE(t->cellAt(0, 0).columnSpan(), 2);

        // A half-transparent cell colour is applied opaque; a cancel changes nothing.
        e->textEdit->setTextCursor(t->cellAt(1, 0).firstCursorPosition());
        colours << QColor(255, 0, 0, 100);
        e->SetTableCellColor();
        QCOMPARE(t->cellAt(1, 0).format().background(), QBrush(QColor(255, 0, 0), Qt::SolidPattern));
        e->SetTableCellColor();
        QCOMPARE(t->cellAt(1, 0).format().background().color(), QColor(255, 0, 0));

        // Column widths: only a listed column changes.
        QTextTableFormat f = t->format();
        // The table has 4 columns by now, so the list needs 4 widths. It must be in the format
        // before SetColumLarge runs, which replaces one entry of it.
        f.setColumnWidthConstraints(QList<QTextLength>(4, QTextLength(QTextLength::PercentageLength, 25)));
        t->setFormat(f);
        e->textEdit->setTextCursor(t->cellAt(1, 1).firstCursorPosition());
        answer({40});
        e->SetColumLarge();
        const QList<QTextLength> widths = t->format().columnWidthConstraints();
        QCOMPARE(widths.at(1), QTextLength(QTextLength::PercentageLength, 40));
        // The others keep 25 although the sum is now 115; nothing is shared out again.
        QCOMPARE(widths.at(0), QTextLength(QTextLength::PercentageLength, 25));
        QCOMPARE(widths.at(3), QTextLength(QTextLength::PercentageLength, 25));
        delete e;
    }

    void removingTheOnlyRowRemovesTheTable()
    {
        text_editor *e = open();
        QTextTable *t = insert_table(e, 3, 1);
        QVERIFY(t);
        e->RemoveRowByCursorPosition();
        QVERIFY(!first_table(e->textEdit->document()));
        // The text is the sample again, so no blank line is left where the table was.
        QCOMPARE(e->textEdit->toPlainText(), QString("Final exam of Physics\nRead every question"));
        delete e;
    }

    void tableSettingsApplyHoweverClosed()
    {
        text_editor *e = open();
        QTextTable *t = insert_table(e);
        // TableSetting waits in the dialog, so the change is queued beforehand. self gives back
        // the dialog that is open then.
        QTimer::singleShot(0, this, [e] {
            Table_Setting *d = Table_Setting::self(e);
            d->vborder->setValue(5);
            d->cancelButton->click();
        });
        e->TableSetting();
        // self with null returns the existing dialog without moving it to another parent.
        QCOMPARE(Table_Setting::self(nullptr)->parentWidget(), e);
        QCOMPARE(t->format().border(), 5.0);
        delete e;
    }

    void pdfExport()
    {
        QString offered;
        QString answer_path;
        // The hook reads answer_path by reference, so a later assignment changes the answer to the
        // next request; an empty path is a cancel.
        set_chooser_hook([&](const ChooserRequest &r) {
            offered = r.title + "|" + r.filter;
            return answer_path;
        });
        text_editor *e = open();
        e->textEdit->append("Unsaved line");
        // A list and a table, unsaved too, reach the PDF as the editor shows them.
        place(e->textEdit, e->textEdit->toPlainText().indexOf("Read"));
        e->textStyle(4);
        QTextTable *t = insert_table(e);
        t->cellAt(1, 1).firstCursorPosition().insertText("Cell text");
        // A name without a suffix gets .pdf. The one below with .txt is kept as it is, though the
        // content is a PDF.
        answer_path = dir->filePath("notes");
        e->actionExportPdf->trigger();
        QCOMPARE(offered, QString("Export PDF|*.pdf"));
        const QString text = pdf_text(dir->filePath("notes.pdf"));
        QVERIFY2(text.contains("Final exam of Physics") && text.contains("Unsaved line") &&
                     text.contains("Cell text") && text.contains("1."),
                 qPrintable(text));
        answer_path = dir->filePath("notes.txt");
        e->actionExportPdf->trigger();
        QVERIFY(pdf_text(dir->filePath("notes.txt")).contains("Read every question"));
        // A cancel writes nothing; a folder that does not exist is reported.
        answer_path.clear();
        e->actionExportPdf->trigger();
        answer_path = dir->filePath("missing/out.pdf");
        e->actionExportPdf->trigger();
        // Just the failed export reports something: the two successful ones and the cancel add no
        // message.
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.at(0).text, QString("The PDF file could not be written."));
        // Hidden files are listed too, so a temporary file left behind by a failed or finished
        // export would show.
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{"notes.pdf", "notes.txt"}));

        // The rendered page shows the text.
        std::unique_ptr<Poppler::Document> doc = Poppler::Document::load(dir->filePath("notes.pdf"));
        const QImage page = doc->page(0)->renderToImage(72, 72);
        int dark = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                dark += qGray(page.pixel(x, y)) < 128;
        // Text extraction alone does not prove visible ink; a count of dark pixels does.
        QVERIFY(dark > 50);
        // With this variable set, the PDF is also copied to the folder it names, for looking at.
        // QFile::copy does not replace a file that exists.
        if (qEnvironmentVariableIsSet("ZORVIK_TEXTTOOLS_SHOTS"))
            QFile::copy(dir->filePath("notes.pdf"), qEnvironmentVariable("ZORVIK_TEXTTOOLS_SHOTS") + "/export.pdf");
        delete e;
    }

    void printAndPreview()
    {
        // The teacher prints to a PDF file; with text selected, the selection only.
        const QString printed = dir->filePath("printed.pdf");
        bool selection_only = false;
        set_print_dialog_hook([&](QPrinter &printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(printed);
            printer.setPrintRange(selection_only ? QPrinter::Selection : QPrinter::AllPages);
            return true;
        });
        text_editor *e = open();
        e->actionPrint->trigger();
        QVERIFY(pdf_text(printed).contains("Read every question"));
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.at(0).kind, MessageRequest::Success);
        place(e->textEdit, 0, 10);
        selection_only = true;
        e->actionPrint->trigger();
        // The second run writes to the same file, so it has to replace the first output: the word
        // question may not be in it.
        const QString selected = pdf_text(printed);
        QVERIFY2(selected.contains("Final exam") && !selected.contains("question"), qPrintable(selected));

        const QString previewed = dir->filePath("preview.pdf");
        set_print_preview_hook([&](QPrinter &printer, const std::function<int(QPrinter *)> &paint) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(previewed);
            QCOMPARE(paint(&printer), 1);
        });
        e->actionPrintPreview->trigger();
        QVERIFY(pdf_text(previewed).contains("Final exam of Physics"));
        delete e;
    }

    void symbolPickers()
    {
        text_editor *e = open();
        e->actionInsertSymbol->trigger();
        e->actionInsertSymbol->trigger();
        const QList<CharacterWindow *> pickers = e->findChildren<CharacterWindow *>();
        QCOMPARE(pickers.size(), 2);
        QPointer<CharacterWindow> first(pickers.at(0));
        QVERIFY(first->isWindow() && first->isVisible());
        QCOMPARE(first->windowModality(), Qt::NonModal);
        QCOMPARE(first->windowTitle(), QString("Character Map"));

        // Insert puts the collected characters at the editor's cursor, in its
        // character format, and starts a new collection.
        e->editingArea()->setPlainText(QStringLiteral("x = "));
        // setPlainText leaves the cursor at the start, so it is moved behind the text first.
        e->editingArea()->moveCursor(QTextCursor::End);
        first->insertCharacter(QString(QChar(0x03b1)));
        first->insertCharacter(QString(QChar(0x2264)));
        first->insertButton()->click();
        QCOMPARE(e->editingArea()->toPlainText(), QString("x = ") + QChar(0x03b1) + QChar(0x2264));
        QVERIFY(first->lineEdit()->text().isEmpty());
        first->insertButton()->click();
        // The text had 4 characters and two were inserted, so 6 means that the second click, with
        // the line now empty, added nothing.
        QCOMPARE(e->editingArea()->toPlainText().size(), 6);
        // One undo takes the insertion back.
        e->editingArea()->undo();
        QCOMPARE(e->editingArea()->toPlainText(), QString("x = "));
        delete e;
        // The pickers are the editor's children and go with it; the guarded pointer turns null.
        QVERIFY(!first);
    }

    void openedThroughTheWindowFactory()
    {
        install_texttools_windows();
        window_request request;
        request.kind = window_kind::text_editor;
        request.caller = &caller;
        // Without a target field the factory has nothing to edit and gives null.
        QCOMPARE(window_factory()->create_window(request, nullptr), nullptr);
        request.target = target;
        // Mode 1 opens the editor for formats only, which the read-only check below shows.
        request.mode = 1;
        QWidget *w = window_factory()->create_window(request, nullptr);
        auto *e = qobject_cast<text_editor *>(w);
        QVERIFY(e);
        // Here the editor does have the caller as parent, unlike in open, yet it is a window of
        // its own and blocks the others.
        QCOMPARE(e->parentWidget(), &caller);
        QVERIFY(e->isWindow());
        QCOMPARE(e->windowModality(), Qt::ApplicationModal);
        QVERIFY(e->testAttribute(Qt::WA_DeleteOnClose));
        QVERIFY(e->textEdit->isReadOnly());
        QPointer<QWidget> alive(w);
        e->show();
        QVERIFY(QTest::qWaitForWindowExposed(e));
        QTest::mouseClick(e->pushButton_save_close, Qt::LeftButton);
        QTRY_VERIFY(!alive);
    }
};

QTEST_MAIN(TestTextEditor)
#include "test_text_editor.moc"
