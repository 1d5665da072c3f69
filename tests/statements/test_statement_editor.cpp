// The statement editor window without a server: its three opening modes,
// the tag guard through the real text edit, labels, tables and images, the
// keys, the context menu, the preview and its PDF.
#include "tests/support/picture_names.h"
#include "app/core/globals.h"
#include "tests/support/image_data_source.h"
#include "tests/support/teacher_pictures.h"
#include "texttools/image_editor.h"
#include "app/core/image_sources.h"
#include "app/core/wire_constants.h"
#include "app/elided_combo_box.h"
#include "app/file_chooser.h"
#include "app/input_dialogs.h"
#include "app/message_box.h"
#include "app/pdf_export.h"
#include "app/image_helpers.h"
#include "app/print_dialog.h"
#include "connection/statement_images.h"
#include "app/printed_page_view.h"
#include "statements/my_text_edit.h"
#include "statements/statement_document.h"
#include "statements/statement_editor.h"
#include "statements/statement_record.h"
#include "statements/statement_table.h"
#include "statements/test_sheet_writer.h"
#include "texttools/rich_text_window.h"
#include "texttools/text_print.h"
#include "tests/support/window_shots.h"
#include "tests/statements/editor_windows.h"
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QRandomGenerator>
#include <QPrinter>
#include <QScreen>
#include <QScrollBar>
#include <QStyleHints>
#include <QTableWidget>
#include <QTemporaryDir>
#include "texttools/character_window.h"
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextTable>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <QTranslator>
#include <QPageSize>
#include <QPointer>
#include <QtTest>
#include <deque>
#include <memory>
#include <poppler-qt6.h>

using namespace statement_document;

namespace {
const QString kTagRefused = QStringLiteral("The lines with tags cannot be edited.");
const QString kGapRefused = QStringLiteral("Please, write inside the tags designed for this purpose.");
const QString kStatement = QStringLiteral(
    "Remove this line and write here your statement. Example: What is the value of the Avogadro's constant?");
const QString kCorrect = QStringLiteral("Remove this line and write here the correct answer. Example: 6.02214 E23");
const QString kWrong = QStringLiteral("Remove this line and write here a wrong answer. Example: 3.45 E10");
const QString kOneImageLeftOut =
    QStringLiteral("Images left out: 1. They could not be read (a link to another computer, or a missing or "
                   "unreadable file); a statement keeps only the images stored with it.");

struct_labels label(const QString &name, const QString &ref, const QString &colour)
{
    struct_labels l;
    l.color = QColor(colour);
    l.label_name = name;
    l.QS_ref_number = ref;
    return l;
}

const std::vector<struct_labels> kLabels{label("Algebra", "7", "#3c78d8"), label("Physics", "9", "#e06666"),
                                         label("Lab", "12", "#93c47d")};

struct_statement stored_record(const QString &labels = QStringLiteral("7, ,12"))
{
    struct_statement s;
    s.ui32_statement_id = 41;
    s.QS_labels_id = labels;
    s.QS_name = QStringLiteral("Avogadro");
    s.QS_subject = QStringLiteral("Chemistry");
    s.QS_grade = QStringLiteral("2nd");
    s.QS_description = QStringLiteral("moles");
    s.i32_difficulty = 6;
    s.QS_test_where_appears = QStringLiteral("0");
    s.QS_statement = QStringLiteral("<p>What is N<sub>A</sub>?</p>");
    s.QS_answers = QStringLiteral("<p>6.022e23</p>++||----<p>6.022 x 10^23</p>++||----<p>3.14</p>++||----"
                                  "<p>42</p>++||----<p>0</p>");
    s.QS_creation_date = QStringLiteral("2024-05-06 10:00:00");
    s.i32_number_answers_correct = 3;
    s.QS_folder = QStringLiteral("Moles");
    s.i32_answers_inline = 1;
    return s;
}

QStringList block_texts(const QTextDocument *doc)
{
    QStringList out;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        out << b.text();
    return out;
}

// The plain text of every part of the statement, as the split reads them.
QStringList part_texts(const QStringList &parts)
{
    QStringList out;
    for (const QString &part : parts) {
        QTextDocument d;
        d.setHtml(part);
        out << d.toPlainText();
    }
    return out;
}

QTextTable *first_table(const QTextDocument *doc)
{
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        if (QTextTable *t = QTextCursor(b).currentTable())
            return t;
    return nullptr;
}

QStringList table_cells(QTextTable *table)
{
    QStringList out;
    for (int r = 0; r < table->rows(); ++r)
        for (int c = 0; c < table->columns(); ++c) {
            const QTextTableCell cell = table->cellAt(r, c);
            QTextCursor in = cell.firstCursorPosition();
            in.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
            out << in.selectedText();
        }
    return out;
}

QStringList texts(const QMenu *menu)
{
    QStringList out;
    for (QAction *a : menu->actions())
        out << (a->isSeparator() ? QStringLiteral("|") : a->text());
    return out;
}
}  // namespace

class TestStatementEditor : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir;
    QWidget caller;
    QList<MessageRequest> messages;
    int answer_button = QMessageBox::Ok;
    std::deque<std::pair<int, bool>> numbers;
    QString chosen_file;

    statement_editor *open(const struct_statement &record = {}, bool editing = false,
                           const QStringList &names = {})
    {
        auto *e = new statement_editor(QStringLiteral("ana"), nullptr, record, kLabels,
                                       QCoreApplication::translate("VentanaPrincipal", "Subject"), QString(), {"Physics", "Chemistry"}, {"2nd", "1st"}, {"Moles", "Atoms"},
                                       names, {41}, editing, &caller);
        e->setAttribute(Qt::WA_DeleteOnClose);
        return e;
    }
    // The cursor at `offset` into the first block whose text is `text` (-1: its end).
    static void place(statement_editor *e, const QString &text, int offset = 0, int select = 0)
    {
        for (QTextBlock b = e->textEdit->document()->begin(); b.isValid(); b = b.next()) {
            if (b.text() != text)
                continue;
            QTextCursor c(b);
            c.setPosition(b.position() + (offset < 0 ? b.length() - 1 : offset));
            if (select)
                c.setPosition(c.position() + select, QTextCursor::KeepAnchor);
            e->textEdit->setTextCursor(c);
            return;
        }
        QFAIL(qPrintable("no block " + text));
    }
    // A selection from `offset` into the block `from` to `to_offset` into the
    // block `to` (-1: the block's end); anchor and caret in that order.
    static void select(statement_editor *e, const QString &from, int offset, const QString &to, int to_offset)
    {
        const auto at = [e](const QString &text, int k) {
            for (QTextBlock b = e->textEdit->document()->begin(); b.isValid(); b = b.next())
                if (b.text() == text)
                    return b.position() + (k < 0 ? b.length() - 1 : k);
            return -1;
        };
        const int anchor = at(from, offset), caret = at(to, to_offset);
        QVERIFY(anchor >= 0 && caret >= 0);
        QTextCursor c(e->textEdit->document());
        c.setPosition(anchor);
        c.setPosition(caret, QTextCursor::KeepAnchor);
        e->textEdit->setTextCursor(c);
    }
    // The caret at the start of the block after the tag line.
    static void place_after(statement_editor *e, const QString &tag)
    {
        for (QTextBlock b = e->textEdit->document()->begin(); b.isValid(); b = b.next())
            if (b.text() == tag) {
                e->textEdit->setTextCursor(QTextCursor(b.next()));
                return;
            }
        QFAIL(qPrintable("no block " + tag));
    }
    // Shown and active, as a teacher's window is.
    static bool active(statement_editor *e)
    {
        e->show();
        e->activateWindow();
        return QTest::qWaitForWindowActive(e);
    }
    // `data` dragged in and dropped at the caret.
    static void drop_at_caret(QTextEdit *edit, const QMimeData *data)
    {
        const QPoint at = edit->cursorRect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit->viewport(), &enter);
        QDropEvent drop(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit->viewport(), &drop);
    }
    // The image sources of the record the last save built.
    static QStringList saved_sources(const statement_editor *e)
    {
        QStringList out;
        for (const image_source &source : image_sources(e->_statement_out.QS_statement))
            out << source.value;
        return out;
    }
    // A small red picture saved at `path`.
    static void save_picture(const QString &path)
    {
        QImage picture(20, 20, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(path));
    }
    QStringList message_texts() const
    {
        QStringList out;
        for (const MessageRequest &m : messages)
            out << m.text;
        return out;
    }

private slots:
    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        __QS_path_user_statement_images = dir->path() + QStringLiteral("/images/");
        QDir().mkpath(__QS_path_user_statement_images);
        messages.clear();
        numbers.clear();
        answer_button = QMessageBox::Ok;
        set_message_hook([this](const MessageRequest &m) {
            messages << m;
            return answer_button;
        });
        set_integer_hook([this](const IntegerRequest &r) {
            if (numbers.empty())
                return std::make_pair(r.value, false);
            const auto a = numbers.front();
            numbers.pop_front();
            return a;
        });
        set_chooser_hook([this](const ChooserRequest &) { return chosen_file; });
    }
    void cleanup()
    {
        delete_statement_editors();
        set_message_hook(nullptr);
        set_integer_hook(nullptr);
        set_chooser_hook(nullptr);
        set_print_dialog_hook(nullptr);
        set_print_preview_hook(nullptr);
        QApplication::clipboard()->clear();
    }

    void new_statement();
    void edited_statement_keeps_its_labels();
    void room_for_text_and_labels_data();
    void room_for_text_and_labels();
    void duplicate_opens_modified();
    void tag_words_stay_english_in_spanish();
    void guard_data();
    void guard();
    void refused_changes_stay_refused_data();
    void refused_changes_stay_refused();
    void save_refuses_broken_tag_lines();
    void paste_of_no_text_data();
    void paste_of_no_text();
    void copy_across_tag_lines();
    void undo_steps_data();
    void undo_steps();
    void refused_drag_drops_nothing();
    void drops_where_the_pointer_is_data();
    void drops_where_the_pointer_is();
    void keys_that_change_nothing_data();
    void keys_that_change_nothing();
    void insertions_over_selections_data();
    void insertions_over_selections();
    void triple_click_replaces_a_line();
    void tab_between_table_cells();
    void wide_image_fits_the_page();
    void edited_picture_keeps_its_size_on_the_page();
    void images_at_most_five();
    void images_from_elsewhere_become_own_files();
    void links_a_statement_was_stored_with_become_own_files();
    void pasted_rich_text_with_a_tilde_keeps_its_images();
    void any_readable_image_is_stored_data();
    void any_readable_image_is_stored();
    void image_handed_over_in_several_kinds();
    void pasted_drawing_said_to_be_one_data();
    void pasted_drawing_said_to_be_one();
    void drawing_alone_on_the_clipboard_said_to_be_one();
    void pasted_images_kept_whole_or_scaled_data();
    void pasted_images_kept_whole_or_scaled();
    void inserted_files_that_are_no_picture_data();
    void inserted_files_that_are_no_picture();
    void pasted_images_past_the_limit_unread();
    void image_tags_past_the_room_data();
    void image_tags_past_the_room();
    void tables_only_inside_parts();
    void symbols_inserted_inside_parts();
    void keys_and_menus();
    void context_menu();
    void menu_key_where_nothing_is_edited();
    void preview_and_its_pdf();
    void preview_readable_at_opening();
    void screenshots();
};

void TestStatementEditor::new_statement()
{
    statement_editor *e = open();
    QCOMPARE(e->windowTitle(), QStringLiteral("Statement Editor - New statement"));
    // On a desk's screen the text pane is as wide as a printed page's text;
    // on a smaller one it keeps its tag lines unbroken beside the preview;
    // the window with its frame stays on the screen, and on a small one fills it.
    if (qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(QLatin1String("offscreen")))
        QCOMPARE(QGuiApplication::screens().size(), 4);
    for (QScreen *screen : QGuiApplication::screens()) {
        caller.setScreen(screen);
        caller.setGeometry(QRect(screen->availableGeometry().topLeft() + QPoint(100, 100), QSize(400, 300)));
        caller.show();
        QVERIFY(QTest::qWaitForWindowExposed(&caller));
        statement_editor *sized = open();
        sized->show();
        QVERIFY(QTest::qWaitForWindowExposed(sized));
        const QRect room = screen->availableGeometry();
        QCOMPARE(sized->height(), 625);
        QVERIFY2(room.contains(sized->frameGeometry()),
                 qPrintable(screen->name() + QStringLiteral(": %1 wide at %2")
                                                 .arg(sized->frameGeometry().width())
                                                 .arg(sized->frameGeometry().x())));
        if (room.width() >= 1920)
            QVERIFY2(sized->textEdit->viewport()->width() >=
                         printed_text_width() + 2 * sized->textEdit->document()->documentMargin(),
                     qPrintable(QString::number(sized->textEdit->viewport()->width())));
        else if (room.width() < 1280)
            QCOMPARE(sized->frameGeometry().width(), room.width());
        for (QTextBlock b = sized->textEdit->document()->begin(); b.isValid(); b = b.next())
            if (is_tag_line(b))
                QVERIFY2(b.layout()->lineCount() == 1, qPrintable(screen->name() + QStringLiteral(": ") + b.text()));
        sized->close();
        caller.hide();
    }
    caller.setScreen(QGuiApplication::primaryScreen());
    QCOMPARE(block_texts(e->textEdit->document()).size(), 11);
    QCOMPARE(block_texts(e->textEdit->document())[1], kStatement);
    QVERIFY(!e->actionSave->isEnabled());
    QVERIFY(!e->_b_modifications_done);
    for (QWidget *w : std::initializer_list<QWidget *>{e->label_num_ans_correct, e->spinBox_num_ans_correct,
                                                       e->label_folder, e->comboBox_folder, e->pushButton_HTML_2,
                                                       e->comboBox_label2, e->comboBox_label3})
        QVERIFY2(w->isHidden(), qPrintable(w->objectName()));
    QCOMPARE(e->label_subject->text(), QStringLiteral("Subject"));
    QCOMPARE(e->label_grade->text(), QStringLiteral("Grades"));
    QCOMPARE(e->comboBox_subject->itemText(0), QStringLiteral(" "));
    QCOMPARE(e->spinBox_difficulty->value(), 1);
    // The first character typed into a placeholder enables Save and shows in the preview.
    e->show();
    place(e, kStatement, 6);
    QTest::keyClicks(e->textEdit, QStringLiteral("XY"));
    QVERIFY(e->actionSave->isEnabled());
    QVERIFY(e->textEdit_preview2->toPlainText().contains(QLatin1String("RemoveXY this line")));
    QVERIFY(e->textEdit_preview2->toPlainText().contains(QLatin1String("*a) Remove this line")));
    // Raising the answers shows "answer_3" as a wrong answer.
    e->spinBox_num_answers->setValue(3);
    QVERIFY(block_texts(e->textEdit->document()).contains(QStringLiteral("answer_3")));
    QVERIFY(block_texts(e->textEdit->document()).contains(tag_line_text(true, 3, false)));
    QVERIFY(block_texts(e->textEdit->document())[1].contains(QLatin1String("RemoveXY")));
    // The add and delete buttons show and hide the label boxes, the third first.
    e->button_add_label->click();
    e->button_add_label->click();
    QVERIFY(!e->comboBox_label2->isHidden() && !e->comboBox_label3->isHidden());
    QVERIFY(!e->button_add_label->isEnabled());
    e->button_del_label->click();
    QVERIFY(e->comboBox_label3->isHidden() && !e->comboBox_label2->isHidden());
    e->button_del_label->click();
    QVERIFY(e->comboBox_label2->isHidden() && !e->button_del_label->isEnabled());
}

void TestStatementEditor::edited_statement_keeps_its_labels()
{
    statement_editor *e = open(stored_record(), true, {"Avogadro", "Other"});
    QCOMPARE(e->windowTitle(), QStringLiteral("Statement Editor - Avogadro"));
    QVERIFY(!e->actionSave->isEnabled());
    QVERIFY(!e->_b_modifications_done);
    QCOMPARE(e->spinBox_num_answers->value(), 5);
    QCOMPARE(e->spinBox_num_ans_correct->value(), 3);
    QCOMPARE(e->comboBox_label1->currentText(), QStringLiteral("Algebra"));
    QVERIFY(e->comboBox_label2->isHidden());
    QVERIFY(!e->comboBox_label3->isHidden());
    QCOMPARE(e->comboBox_label3->currentText(), QStringLiteral("Lab"));
    QCOMPARE(e->comboBox_subject->currentText(), QStringLiteral("Chemistry"));
    QCOMPARE(e->comboBox_folder->currentText(), QStringLiteral("Moles"));
    QVERIFY(e->checkBox_ans_inline->isChecked());
    QVERIFY(block_texts(e->textEdit->document()).contains(tag_line_text(true, 3, true)));
    QVERIFY(block_texts(e->textEdit->document()).contains(tag_line_text(true, 4, false)));
    // Saved unchanged, under its own name: no question, the same labels and counts.
    QVERIFY(e->fileSave());
    QVERIFY(messages.isEmpty());
    const QStringList fields = e->_QS_msg_statement.split(QStringLiteral("|-|++++"));
    QCOMPARE(fields.size(), 16);
    QCOMPARE(fields[0], QStringLiteral("41"));
    QCOMPARE(fields[1], QStringLiteral("7, ,12"));
    QCOMPARE(fields[12], QStringLiteral("2024-05-06 10:00:00"));
    QCOMPARE(fields[11].split(QStringLiteral("++||----")).size(), 5);
    QCOMPARE(fields[13], QStringLiteral("3"));
    QCOMPARE(fields[14], QStringLiteral("Moles"));
    // Another statement's name asks; Cancel keeps nothing.
    e->lineEdit_name->setText(QStringLiteral("Other"));
    answer_button = QMessageBox::Cancel;
    const QString kept = e->_QS_msg_statement;
    QVERIFY(!e->fileSave());
    QCOMPARE(messages.last().text, QStringLiteral("The statement name is already in use by other statements."));
    QCOMPARE(e->_QS_msg_statement, kept);
    // A blank name is refused.
    e->lineEdit_name->setText(QStringLiteral("   "));
    QVERIFY(!e->fileSave());
    QCOMPARE(messages.last().text, QStringLiteral("Statement Name is empty. "));
    // An unknown label number selects nothing, not the previous position's label.
    statement_editor *unknown = open(stored_record(QStringLiteral("7,99,12")), true);
    QVERIFY(unknown->comboBox_label2->isHidden());
    QCOMPARE(unknown->comboBox_label2->currentIndex(), 0);
}

void TestStatementEditor::room_for_text_and_labels_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("chosen");  // the record's label numbers
    QTest::addColumn<bool>("long_names");
    for (const char *screen : {"old", "laptop", "wide", "desk"})
        for (const auto &[chosen, count] : {std::pair{" , , ", "no labels"}, std::pair{"21, , ", "one label"},
                                            std::pair{"21,22,23", "three labels"}})
            for (const bool long_names : {false, true}) {
                if (QString::fromLatin1(count) == QLatin1String("no labels") && long_names)
                    continue;
                QTest::addRow("%s, %s, %s", screen, count, long_names ? "60 characters" : "short")
                    << QString::fromLatin1(screen) << QString::fromLatin1(chosen) << long_names;
            }
}

// On every screen the text pane has a printed page's width where the screen
// has room for it beside the least options and preview, and on an old one
// its tag lines unbroken; the label boxes, one under the other, show each
// name whole or cut with "…" and the whole name in the tooltip; on a desk's
// screen every name shows whole. The window stays on the screen.
void TestStatementEditor::room_for_text_and_labels()
{
    if (!qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(QLatin1String("offscreen")))
        QSKIP("the screens are the offscreen platform's");
    QFETCH(QString, screen);
    QFETCH(QString, chosen);
    QFETCH(bool, long_names);
    QScreen *on = nullptr;
    for (QScreen *s : QGuiApplication::screens())
        if (s->name() == screen)
            on = s;
    QVERIFY(on);
    const QStringList names =
        long_names ? QStringList{QStringLiteral("Trigonometria esfèrica i geometria analítica de l'espai, 2n."),
                                 QStringLiteral("Termodinàmica dels gasos ideals i reals: problemes resolts A"),
                                 QStringLiteral("Equacions diferencials ordinàries de primer ordre: exercicis")}
                   : QStringList{QStringLiteral("Àlgebra"), QStringLiteral("Física"), QStringLiteral("Lab")};
    if (long_names)
        for (const QString &name : names)
            QCOMPARE(name.size(), 60);
    const std::vector<struct_labels> labels{label(names[0], "21", "#3c78d8"), label(names[1], "22", "#e06666"),
                                            label(names[2], "23", "#93c47d")};
    caller.setScreen(on);
    caller.setGeometry(QRect(on->availableGeometry().topLeft() + QPoint(100, 100), QSize(400, 300)));
    caller.show();
    QVERIFY(QTest::qWaitForWindowExposed(&caller));
    auto *e = new statement_editor(QStringLiteral("ana"), nullptr, stored_record(chosen), labels,
                                   QStringLiteral("Subject"), QString(), {"Chemistry"}, {"2nd"}, {"Moles"}, {}, {41},
                                   true, &caller);
    e->setAttribute(Qt::WA_DeleteOnClose);
    e->show();
    QVERIFY(QTest::qWaitForWindowExposed(e));
    const QRect room = on->availableGeometry();
    const int text = e->textEdit->viewport()->width();
    const QString where = QStringLiteral("%1 wide: text %2, options %3, preview %4")
                              .arg(e->width())
                              .arg(text)
                              .arg(e->dockWidget->width())
                              .arg(e->dockWidget_4->width());
    QVERIFY2(room.contains(e->frameGeometry()), qPrintable(where));
    const qreal page = printed_text_width() + 2 * e->textEdit->document()->documentMargin();
    if (room.width() >= 1280)
        QVERIFY2(text >= page, qPrintable(where));
    else
        QCOMPARE(e->frameGeometry().width(), room.width());
    for (QTextBlock b = e->textEdit->document()->begin(); b.isValid(); b = b.next())
        if (is_tag_line(b))
            QVERIFY2(b.layout()->lineCount() == 1, qPrintable(where + QStringLiteral(": ") + b.text()));
    int shown = 0;
    for (elided_combo_box *box : {e->comboBox_label1, e->comboBox_label2, e->comboBox_label3}) {
        if (box->isHidden() || box->currentIndex() <= 0)
            continue;
        ++shown;
        QVERIFY(names.contains(box->currentText()));
        const QString text_shown = box->shown_text();
        QHelpEvent tip(QEvent::ToolTip, box->rect().center(), box->mapToGlobal(box->rect().center()));
        QToolTip::hideText();
        QApplication::sendEvent(box, &tip);
        if (text_shown == box->currentText()) {
            QVERIFY2(!QToolTip::isVisible(), qPrintable(where));
        } else {
            QVERIFY2(room.width() < 1920, qPrintable(where + QStringLiteral(": ") + text_shown));
            QVERIFY2(text_shown.endsWith(QChar(0x2026)) && text_shown.size() >= 8, qPrintable(text_shown));
            QVERIFY(box->currentText().startsWith(text_shown.chopped(1)));
            QCOMPARE(QToolTip::text(), box->currentText());
        }
        QToolTip::hideText();
        // The list shows every whole name as its tooltip.
        QCOMPARE(box->itemData(box->currentIndex(), Qt::ToolTipRole).toString(), box->currentText());
        // A box holds the whole of its shown text.
        QVERIFY2(box->fontMetrics().horizontalAdvance(text_shown) + box->iconSize().width() <= box->width(),
                 qPrintable(where));
    }
    QCOMPARE(shown, int(chosen.split(QLatin1Char(',')).size() - chosen.count(QLatin1Char(' '))));
    e->close();
    caller.hide();
    caller.setScreen(QGuiApplication::primaryScreen());
}

void TestStatementEditor::duplicate_opens_modified()
{
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QVERIFY(picture.save(__QS_path_user_statement_images + QStringLiteral("cell.png")));
    struct_statement r = stored_record();
    r.QS_statement = QStringLiteral("<p>Which? <img src=\"") + __QS_path_user_statement_images +
                     QStringLiteral("cell.png\" /></p>");
    statement_editor *e = open(r, false, {"Avogadro"});
    QCOMPARE(e->windowTitle(), QStringLiteral("Statement Editor - Duplicate statement"));
    QCOMPARE(e->lineEdit_name->text(), QStringLiteral("Avogadro_copy"));
    QVERIFY(e->actionSave->isEnabled());
    QVERIFY(e->_b_duplicate && e->_b_modifications_done);
    QCOMPARE(undrawn(e->_QS_list_images_in_text_at_beginning), QStringList{"cell.png"});
    const QString copy = e->_QS_list_images_in_text_at_beginning.value(0);
    QVERIFY(QFile::exists(__QS_path_user_statement_images + copy));
    QVERIFY(e->QS_statement_html.contains(QLatin1String("/") + copy));
    QVERIFY(!e->QS_statement_html.contains(QLatin1String("/cell.png")));
    QVERIFY(e->fileSave());
    const QStringList fields = e->_QS_msg_statement.split(QStringLiteral("|-|++++"));
    QCOMPARE(fields[0], QStringLiteral("-1"));
    QCOMPARE(fields[12], QStringLiteral("NOW"));
    // Closing a saved record without a connection says it was not stored and
    // keeps the window with it; only Discard lets it go.
    QVERIFY(!e->close());
    QCOMPARE(messages.last().text,
             QStringLiteral("There is no connection with the server: the statement has not been stored."));
    QVERIFY(e->_b_statement_saved);
    answer_button = QMessageBox::Discard;
    QVERIFY(e->close());
}

void TestStatementEditor::tag_words_stay_english_in_spanish()
{
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/myresources/trans_es")));
    QApplication::installTranslator(&translator);
    statement_editor *e = open();
    const QStringList blocks = block_texts(e->textEdit->document());
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(blocks[0], QStringLiteral("<~zorvik.statement> do not remove this line"));
    QCOMPARE(blocks[4], QStringLiteral("<~zorvik.answer_correct 1> do not remove this line"));
    QVERIFY(e->windowTitle() != QStringLiteral("Statement Editor - New statement"));
    QVERIFY(blocks[1] != kStatement);
}

void TestStatementEditor::guard_data()
{
    QTest::addColumn<QString>("block");  // where the caret stands; "gap" the gap before answer 1
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("select");
    QTest::addColumn<QString>("action");  // "key:<text>", "ctrl+z", "shift", "backspace", "delete", "return",
                                          // "paste:<text>", "pastehtml:<html>", "cut",
                                          // "drop:<text>", "ime:<text>"
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("effect");  // a block text the document then holds
    const QString open0 = tag_line_text(true, 0, false);
    const QString close0 = tag_line_text(false, 0, false);
    const QString close1 = tag_line_text(false, 1, true);
    // Shift alone changes nothing: it may start Ctrl+Shift+Z (Redo) or a selection.
    QTest::newRow("Shift on a tag line") << open0 << 3 << 0 << "shift" << "" << open0;
    QTest::newRow("letter on a tag line") << close0 << 3 << 0 << "key:x" << kTagRefused << close0;
    QTest::newRow("typing in a gap") << "gap" << 0 << 0 << "key:x" << kGapRefused << open0;
    QTest::newRow("tilde in a part") << kStatement << 6 << 0 << "key:~"
                                     << "" << "Remove- this line and write here your statement. Example: What is "
                                              "the value of the Avogadro's constant?";
    QTest::newRow("Backspace at a part's start") << kStatement << 0 << 0 << "backspace" << kTagRefused << kStatement;
    QTest::newRow("Delete at a part's end") << kCorrect << -1 << 0 << "delete" << kTagRefused << close1;
    QTest::newRow("Control+Z on a tag line") << open0 << 1 << 0 << "ctrl+z" << "" << open0;
    QTest::newRow("Return on an opening line") << open0 << 2 << 0 << "return" << "" << open0;
    QTest::newRow("paste on a tag line") << open0 << 2 << 0 << "paste:text" << kTagRefused << open0;
    QTest::newRow("paste with a tilde") << kCorrect << 0 << 0 << "paste:a~b" << ""
                                        << "a-bRemove this line and write here the correct answer. Example: 6.02214 E23";
    QTest::newRow("paste in a gap") << "gap" << 0 << 0 << "paste:lost" << kGapRefused << open0;
    QTest::newRow("selection across a tag line, key") << kStatement << 10 << 200 << "key:x" << kTagRefused << close0;
    QTest::newRow("selection across a tag line, cut") << kStatement << 10 << 200 << "cut" << kTagRefused << close0;
    // A selection that only touches a tag line is narrowed to its content: typing replaces that.
    QTest::newRow("selection from an opening line's end")
        << open0 << -1 << 4 << "key:x" << ""
        << "xove this line and write here your statement. Example: What is the value of the Avogadro's constant?";
    QTest::newRow("selection up to a closing line's start, pasted over")
        << kCorrect << 0 << int(kCorrect.size() + 1) << "paste:6.0" << "" << "6.0";
    QTest::newRow("selection up to a closing line's start, cut") << kCorrect << 7 << int(kCorrect.size() - 6)
                                                                 << "cut" << "" << "Remove ";
    QTest::newRow("drop on a tag line") << open0 << 2 << 0 << "drop:dropped" << kTagRefused << open0;
    QTest::newRow("drop with a tilde") << kStatement << 0 << 0 << "drop:x~y" << ""
                                       << "x-y" + kStatement;
    QTest::newRow("input-method tilde") << kCorrect << 0 << 0 << "ime:~~" << "" << "--" + kCorrect;
    QTest::newRow("input method on a tag line") << open0 << 2 << 0 << "ime:n" << kTagRefused << open0;
    // A change the key guard lets through but that brings a mark in is taken back.
    QTest::newRow("pasted HTML holding a mark") << kStatement << 0 << 0 << "pastehtml:<p>&lt;~zorvik.statement&gt; x</p>"
                                                << kTagRefused << kStatement;
}

void TestStatementEditor::guard()
{
    QFETCH(QString, block);
    QFETCH(int, offset);
    QFETCH(int, select);
    QFETCH(QString, action);
    QFETCH(QString, refusal);
    QFETCH(QString, effect);
    statement_editor *e = open();
    e->show();
    QVERIFY(QTest::qWaitForWindowExposed(e));
    if (block == QLatin1String("gap")) {
        QTextCursor c(e->textEdit->document()->findBlockByNumber(3));
        e->textEdit->setTextCursor(c);
    } else {
        place(e, block, offset, select);
    }
    const QString argument = action.section(QLatin1Char(':'), 1);
    myTextEdit *edit = e->textEdit;
    if (action.startsWith(QLatin1String("key:")))
        QTest::keyClicks(edit, argument);
    else if (action == QLatin1String("shift"))
        QTest::keyClick(edit, Qt::Key_Shift, Qt::ShiftModifier);
    else if (action == QLatin1String("ctrl+z"))
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    else if (action == QLatin1String("backspace"))
        QTest::keyClick(edit, Qt::Key_Backspace);
    else if (action == QLatin1String("delete"))
        QTest::keyClick(edit, Qt::Key_Delete);
    else if (action == QLatin1String("return"))
        QTest::keyClick(edit, Qt::Key_Return);
    else if (action == QLatin1String("cut"))
        e->actionCut->trigger();
    else if (action.startsWith(QLatin1String("paste:"))) {
        QApplication::clipboard()->setText(argument);
        e->actionPaste->setEnabled(true);
        e->actionPaste->trigger();
    } else if (action.startsWith(QLatin1String("pastehtml:"))) {
        auto *data = new QMimeData;
        data->setHtml(argument);
        QApplication::clipboard()->setMimeData(data);
        e->actionPaste->setEnabled(true);
        e->actionPaste->trigger();
    } else if (action.startsWith(QLatin1String("drop:"))) {
        auto *data = new QMimeData;
        data->setText(argument);
        drop_at_caret(edit, data);
        delete data;
    } else if (action.startsWith(QLatin1String("ime:"))) {
        QInputMethodEvent ime;
        ime.setCommitString(argument);
        QApplication::sendEvent(edit, &ime);
    }
    if (refusal.isEmpty())
        QCOMPARE(message_texts(), QStringList());
    else
        QCOMPARE(message_texts().value(0), refusal);
    QVERIFY2(block_texts(edit->document()).contains(effect), qPrintable(block_texts(edit->document()).join('\n')));
    QVERIFY(e->tags_intact());
    if (action == QLatin1String("return")) {
        // A new paragraph at the start of the statement.
        QCOMPARE(edit->document()->findBlockByNumber(1).text(), QString());
        QCOMPARE(edit->document()->findBlockByNumber(2).text(), kStatement);
    }
}

void TestStatementEditor::refused_changes_stay_refused_data()
{
    QTest::addColumn<QString>("path");  // the refused change
    QTest::addColumn<QString>("redo");  // how the teacher asks for Redo
    for (const char *path : {"Ctrl+V of HTML holding a tag line", "drop of HTML holding a tag line",
                             "a move across parts by code"})
        for (const char *redo : {"Ctrl+Shift+Z", "Ctrl+Y", "tool bar", "Edit menu"})
            QTest::addRow("%s, then %s", path, redo) << QString::fromLatin1(path) << QString::fromLatin1(redo);
}

// A change that breaks the tag lines is taken back off the redo stack:
// Redo, by any of its paths, brings nothing back; Undo is never refused, also
// over a selection across the tags; the modified state is what it was; Save
// keeps every part.
void TestStatementEditor::refused_changes_stay_refused()
{
    QFETCH(QString, path);
    QFETCH(QString, redo);
    statement_editor *e = open();
    QVERIFY(active(e));
    myTextEdit *edit = e->textEdit;
    const auto refused_change = [&] {
        const QString tagged = QStringLiteral("<p>x</p><p>") + __QS_tag_open_html + __QS_tag_word_correct +
                               QStringLiteral(" 1&gt; do not remove this line</p><p>y</p>");
        if (path.startsWith(QLatin1String("Ctrl+V"))) {
            auto *data = new QMimeData;
            data->setHtml(tagged);
            QApplication::clipboard()->setMimeData(data);
            place(e, kWrong, 6);
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        } else if (path.startsWith(QLatin1String("drop"))) {
            place(e, kWrong, 6);
            QMimeData data;
            data.setHtml(tagged);
            drop_at_caret(edit, &data);
        } else {
            // What a drag of a selection from answer 1 into answer 2, dropped
            // a little further, does to the document, in one step: the text
            // goes, and comes in with its tags' "~" as "-".
            select(e, kCorrect, 10, kWrong, 5);
            QTextCursor moving = edit->textCursor();
            moving.beginEditBlock();
            const QString text = moving.selectedText();
            moving.removeSelectedText();
            moving.setPosition(moving.block().position() + 3);
            moving.insertText(without_tildes(text));
            moving.endEditBlock();
        }
        QTRY_COMPARE(message_texts(), QStringList{kTagRefused});
        messages.clear();
    };
    const auto ask_redo = [&] {
        if (redo == QLatin1String("Ctrl+Shift+Z")) {
            QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        } else if (redo == QLatin1String("Ctrl+Y")) {
            QTest::keyClick(edit, Qt::Key_Y, Qt::ControlModifier);
        } else if (redo == QLatin1String("tool bar")) {
            for (QToolBar *bar : e->findChildren<QToolBar *>())
                if (bar->windowTitle() == QLatin1String("Edit Actions"))
                    QTest::mouseClick(bar->widgetForAction(e->actionRedo), Qt::LeftButton);
        } else {
            QMenu *menu = e->menuBar()->actions()[1]->menu();
            QVERIFY(menu->actions().contains(e->actionRedo));
            e->actionRedo->trigger();
        }
    };
    const QStringList opened = block_texts(edit->document());

    // Refused first thing: nothing counts as changed, and closing asks nothing.
    refused_change();
    QCOMPARE(block_texts(edit->document()), opened);
    QVERIFY(!edit->document()->isRedoAvailable() && !e->actionRedo->isEnabled());
    QVERIFY(!e->actionSave->isEnabled() && !e->isWindowModified() && !e->_b_modifications_done);
    ask_redo();
    QCOMPARE(block_texts(edit->document()), opened);

    // Typed and saved, then refused: the saved state stays unmodified.
    e->lineEdit_name->setText(QStringLiteral("Kept"));
    select(e, kStatement, 0, kStatement, -1);
    QTest::keyClicks(edit, QStringLiteral("What is 2+2?"));
    QTest::keyClick(edit, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(e->_b_statement_saved && !e->actionSave->isEnabled());
    const QStringList saved = block_texts(edit->document());
    refused_change();
    QCOMPARE(block_texts(edit->document()), saved);
    QVERIFY(!e->actionSave->isEnabled() && !e->isWindowModified());
    ask_redo();
    QCOMPARE(block_texts(edit->document()), saved);
    QVERIFY(e->tags_intact());

    // Undo over a selection across the tags: let through, the typing goes
    // (the first letter over the placeholder, then the rest).
    select(e, kCorrect, 2, kWrong, 2);
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(message_texts(), QStringList());
    QCOMPARE(block_texts(edit->document()), opened);
    QVERIFY(e->actionSave->isEnabled());
    // Redo brings the typing back, and with it the saved state.
    ask_redo();
    ask_redo();
    QCOMPARE(block_texts(edit->document()), saved);
    QVERIFY(!e->actionSave->isEnabled());
    QCOMPARE(message_texts(), QStringList());

    // Saved again after one more letter: every part in its place.
    place(e, QStringLiteral("What is 2+2?"), -1);
    QTest::keyClick(edit, Qt::Key_Space);
    QVERIFY(e->fileSave());
    QTextDocument statement;
    statement.setHtml(e->_statement_out.QS_statement);
    QCOMPARE(statement.toPlainText(), QStringLiteral("What is 2+2? "));
    QCOMPARE(part_texts(e->_statement_out.QS_answers.split(QStringLiteral("++||----"))),
             (QStringList{kCorrect, kWrong}));
    QVERIFY(!statement_parts_hold_tags(e->_statement_out));
}

// A broken document that no undo can mend (set by code) is never saved.
void TestStatementEditor::save_refuses_broken_tag_lines()
{
    statement_editor *e = open();
    e->lineEdit_name->setText(QStringLiteral("Broken"));
    QString html = e->textEdit->toHtml();
    html.remove(html.indexOf(__QS_tag_close_html), __QS_tag_close_html.size());
    e->textEdit->setHtml(html);
    QTRY_VERIFY(!messages.isEmpty());
    messages.clear();
    QVERIFY(!e->tags_intact());
    QVERIFY(!e->fileSave());
    QCOMPARE(message_texts(),
             QStringList{"The lines with tags of this statement are not whole: the statement has not been saved."});
    QVERIFY(!e->_b_statement_saved && e->_QS_msg_statement.isEmpty());
    // A stored statement that took in a tag mark opens with its own tag lines only.
    struct_statement r = stored_record();
    r.QS_answers.replace(QStringLiteral("<p>42</p>"),
                         QStringLiteral("<p>") + __QS_tag_close_html + QStringLiteral("statement&gt; 42</p>"));
    statement_editor *opened = open(r, true);
    QVERIFY(opened->tags_intact());
    QVERIFY(block_texts(opened->textEdit->document()).contains(QStringLiteral("</-zorvik.statement> 42")));
}

void TestStatementEditor::paste_of_no_text_data()
{
    QTest::addColumn<QString>("kind");  // what the clipboard holds
    QTest::addColumn<QString>("path");
    for (const char *kind : {"nothing", "data of no kind", "an image", "text"})
        for (const char *path : {"Ctrl+V", "Edit menu", "tool bar", "context menu", "middle button", "drop"})
            QTest::addRow("%s, %s", kind, path) << QString::fromLatin1(kind) << QString::fromLatin1(path);
}

// Whatever the clipboard holds, or what a drop carries, a paste by any path
// inserts the text or the image it holds or nothing, and never takes the
// window down (under X11 an empty clipboard still hands over data, of no kind
// at all). An image goes in as a file of the statement's own.
void TestStatementEditor::paste_of_no_text()
{
    QFETCH(QString, kind);
    QFETCH(QString, path);
    statement_editor *e = open();
    QVERIFY(active(e));
    myTextEdit *edit = e->textEdit;
    const bool middle = path == QLatin1String("middle button");
    const QClipboard::Mode mode = middle ? QClipboard::Selection : QClipboard::Clipboard;
    if (middle && !QApplication::clipboard()->supportsSelection())
        QSKIP("no selection clipboard on this platform");
    QClipboard *clipboard = QApplication::clipboard();
    if (kind == QLatin1String("nothing")) {
        clipboard->clear(mode);
    } else {
        auto *data = new QMimeData;
        if (kind == QLatin1String("an image"))
            data->setImageData(QImage(4, 4, QImage::Format_RGB32));
        else if (kind == QLatin1String("text"))
            data->setText(QStringLiteral("6.0 "));
        clipboard->setMimeData(data, mode);
    }
    place(e, kCorrect, 0);
    const QStringList before = block_texts(edit->document());
    if (path == QLatin1String("Ctrl+V")) {
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    } else if (path == QLatin1String("Edit menu") || path == QLatin1String("tool bar")) {
        // Paste stays enabled only while the clipboard holds text: the click goes through whatever it holds.
        e->actionPaste->setEnabled(true);
        if (path == QLatin1String("Edit menu")) {
            QVERIFY(e->menuBar()->actions()[1]->menu()->actions().contains(e->actionPaste));
            e->actionPaste->trigger();
        } else {
            for (QToolBar *bar : e->findChildren<QToolBar *>())
                if (bar->windowTitle() == QLatin1String("Edit Actions"))
                    QTest::mouseClick(bar->widgetForAction(e->actionPaste), Qt::LeftButton);
        }
    } else if (path == QLatin1String("context menu")) {
        e->RContext(QPoint());
        QVERIFY(e->context_menu);
        e->context_paste->trigger();
        e->context_menu->hide();
    } else if (middle) {
        QTest::mouseClick(edit->viewport(), Qt::MiddleButton, Qt::NoModifier, edit->cursorRect().topLeft() + QPoint(1, 2));
    } else {
        // What the platform hands over for the clipboard, dropped as it is.
        QMimeData none;
        drop_at_caret(edit, clipboard->mimeData() ? clipboard->mimeData() : &none);
    }
    QCOMPARE(message_texts(), QStringList());
    QVERIFY(e->tags_intact());
    QStringList expected = before;
    if (kind == QLatin1String("text"))
        expected[expected.indexOf(kCorrect)] = QStringLiteral("6.0 ") + kCorrect;
    const bool image = kind == QLatin1String("an image");
    if (image)
        expected[expected.indexOf(kCorrect)] = QChar(QChar::ObjectReplacementCharacter) + kCorrect;
    QCOMPARE(block_texts(edit->document()), expected);
    QStringList images;
    get_images_list_from_statement(edit->toHtml(), images);
    QCOMPARE(undrawn(images), image ? QStringList{"pasted_image.png"} : QStringList());
    QCOMPARE(QDir(__QS_path_user_statement_images).entryList(QDir::Files), images);
}

// A copy changes nothing and is never refused; across a tag line it holds the
// parts' text without the tag lines, which then pastes into an answer and saves.
void TestStatementEditor::copy_across_tag_lines()
{
    statement_editor *e = open();
    QVERIFY(active(e));
    myTextEdit *edit = e->textEdit;
    const QStringList opened = block_texts(edit->document());
    // On a tag line, by the key: nothing refused, nothing changed.
    place(e, tag_line_text(true, 0, false), 2, 5);
    QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(message_texts(), QStringList());
    // From the statement across its closing line and the correct answer's opening line.
    const QString copied = kStatement.mid(75) + QLatin1Char('\n') + kCorrect.left(6);
    const QList<std::function<void()>> copies{
        [&] { QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier); },
        [&] { QTest::keyClick(edit, Qt::Key_Insert, Qt::ControlModifier); },
        [&] { e->actionCopy->trigger(); },
    };
    for (const auto &copy : copies) {
        QApplication::clipboard()->clear();
        select(e, kStatement, 75, kCorrect, 6);
        copy();
        QCOMPARE(message_texts(), QStringList());
        QCOMPARE(block_texts(edit->document()), opened);
        QCOMPARE(QApplication::clipboard()->text(), copied);
        QVERIFY(!QApplication::clipboard()->mimeData()->html().contains(QLatin1String("zorvik")));
    }
    // Pasted at the wrong answer's start and saved: the tags whole, the parts as pasted.
    place(e, kWrong, 0);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(message_texts(), QStringList());
    QVERIFY(e->tags_intact());
    e->lineEdit_name->setText(QStringLiteral("Copied"));
    QVERIFY(e->fileSave());
    QCOMPARE(message_texts(), QStringList());
    QTextDocument statement;
    statement.setHtml(e->_statement_out.QS_statement);
    QCOMPARE(statement.toPlainText(), kStatement);
    QCOMPARE(part_texts(e->_statement_out.QS_answers.split(QStringLiteral("++||----"))),
             (QStringList{kCorrect, kStatement.mid(75) + QLatin1Char('\n') + kCorrect.left(6) + kWrong}));
    QVERIFY(!statement_parts_hold_tags(e->_statement_out));
}

void TestStatementEditor::undo_steps_data()
{
    // Text is typed; <BS> Backspace, <DEL> Delete (<KPDEL> the keypad's),
    // <RET> Return, <LEFT> and <UP> arrows; a "!" marks what the editor
    // refuses: <BS!> a Backspace that would join the tag line or make a mark,
    // <DOT!> a "." that would make one, <PASTE!> a paste of a tag line, taken
    // back (the plain box pastes and undoes it).
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("offset");  // the caret's place in the statement's placeholder
    QTest::addColumn<QString>("stored");  // a stored statement's text, in place of the placeholder
    QTest::newRow("typing") << " abcdef" << 6 << QString();
    QTest::newRow("Backspace") << "<BS><BS><BS><BS>" << 20 << QString();
    QTest::newRow("Delete") << "<DEL><DEL><DEL><DEL>" << 20 << QString();
    QTest::newRow("typing then Backspace") << " abcdef<BS><BS><BS><BS>" << 6 << QString();
    QTest::newRow("typing then Delete") << " abc<DEL><DEL><DEL>" << 6 << QString();
    QTest::newRow("Backspace then typing") << "<BS><BS>xy" << 6 << QString();
    QTest::newRow("a tilde typed") << "ab~cd" << 6 << QString();
    QTest::newRow("Return between") << "ab<RET>cd" << 6 << QString();
    QTest::newRow("a refused Backspace between") << "ab<BS><BS><BS!>cd" << 0 << QString();
    QTest::newRow("a refused paste between") << "ab<PASTE!>cd" << 6 << QString();
    QTest::newRow("Backspace across a paragraph's start") << "ab<RET>cd<BS><BS><BS><BS>" << 6 << QString();
    QTest::newRow("Delete across a paragraph's end") << "ab<RET>cd<LEFT><LEFT><UP><DEL><DEL><DEL>" << 6 << QString();
    QTest::newRow("the keypad's Delete") << "<KPDEL><KPDEL><KPDEL>" << 6 << QString();
    // Stored by the old program with a "~" in the text: the same steps. A key
    // that would make a mark of it is refused alone.
    const QString tilde = QStringLiteral("About ~5 moles");
    QTest::newRow("typing after a tilde") << " abcdef" << int(tilde.size()) << tilde;
    QTest::newRow("typing before a tilde") << "ab cd" << 0 << tilde;
    QTest::newRow("Backspace after a tilde") << "<BS><BS><BS><BS>" << int(tilde.size()) << tilde;
    QTest::newRow("Delete before a tilde") << "<DEL><DEL><DEL>" << 1 << tilde;
    QTest::newRow("a key refused as it would make a mark") << "k<DOT!>" << 13 << QStringLiteral("About <~zorvi 5");
    QTest::newRow("a Backspace refused as it would make a mark") << "<BS><BS!>" << 14
                                                                 << QStringLiteral("About <~zorvxyik. 5");
}

// Each run of keys is undone step by step as a plain text box given the same
// keys (but the refused ones) undoes it; a refused change leaves no step.
void TestStatementEditor::undo_steps()
{
    QFETCH(QString, keys);
    QFETCH(int, offset);
    QFETCH(QString, stored);
    const QString text = stored.isEmpty() ? kStatement : stored;
    struct_statement record = stored_record();
    record.QS_statement = statement_paragraph(stored);
    statement_editor *e = stored.isEmpty() ? open() : open(record, true);
    QVERIFY(active(e));
    myTextEdit *edit = e->textEdit;
    QTextEdit plain;
    plain.setHtml(statement_paragraph(text));
    place(e, text, offset);
    QTextCursor at(plain.document());
    at.setPosition(offset);
    plain.setTextCursor(at);
    auto *tagged = new QMimeData;
    tagged->setHtml(QStringLiteral("<p>") + __QS_tag_close_html + QStringLiteral("statement&gt; x</p>"));
    QApplication::clipboard()->setMimeData(tagged);

    static const QRegularExpression token(QStringLiteral("<[A-Z]+!?>|[^<]"));
    int refused = 0;
    for (auto it = token.globalMatch(keys); it.hasNext();) {
        const QString k = it.next().captured();
        const QHash<QString, Qt::Key> named{{"<BS>", Qt::Key_Backspace}, {"<BS!>", Qt::Key_Backspace},
                                            {"<DEL>", Qt::Key_Delete}, {"<RET>", Qt::Key_Return},
                                            {"<LEFT>", Qt::Key_Left}, {"<UP>", Qt::Key_Up},
                                            {"<DOT!>", Qt::Key_Period}};
        if (k == QLatin1String("<PASTE!>")) {
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
            QTest::keyClick(&plain, Qt::Key_V, Qt::ControlModifier);
            QTest::keyClick(&plain, Qt::Key_Z, Qt::ControlModifier);
        } else if (k == QLatin1String("<KPDEL>")) {
            QTest::keyClick(edit, Qt::Key_Delete, Qt::KeypadModifier);
            QTest::keyClick(&plain, Qt::Key_Delete, Qt::KeypadModifier);
        } else if (named.contains(k)) {
            QTest::keyClick(edit, named[k]);
            if (!k.endsWith(QLatin1String("!>")))
                QTest::keyClick(&plain, named[k]);
        } else {
            QTest::keyClicks(edit, k);
            QTest::keyClicks(&plain, k == QLatin1String("~") ? QStringLiteral("-") : k);
        }
        refused += k.endsWith(QLatin1String("!>"));
        QTRY_COMPARE(messages.size(), refused);
    }
    // The statement's paragraphs, between its two tag lines.
    const auto statement_text = [edit] {
        const QStringList blocks = block_texts(edit->document());
        return blocks.mid(1, blocks.indexOf(tag_line_text(false, 0, false)) - 1).join(QLatin1Char('\n'));
    };
    const auto undone = [](QWidget *target, const std::function<QString()> &text) {
        QStringList steps{text()};
        for (int k = 0; k < 12; ++k) {
            QTest::keyClick(target, Qt::Key_Z, Qt::ControlModifier);
            if (text() == steps.last())
                break;
            steps << text();
        }
        return steps;
    };
    const QStringList steps = undone(edit, statement_text);
    QCOMPARE(steps, undone(&plain, [&plain] { return plain.toPlainText(); }));
    QCOMPARE(steps.last(), text);
    QCOMPARE(message_texts(), QStringList(refused, kTagRefused));
}

// A drag out of the editor onto the "Statement Name" field: text of one part
// moves there; a selection across parts, whose move would be refused, drops
// nothing: the field and the statement stay as they were.
void TestStatementEditor::refused_drag_drops_nothing()
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QSKIP("no drag and drop on this platform");
    statement_editor *e = open();
    QVERIFY(active(e));
    myTextEdit *edit = e->textEdit;
    QLineEdit *name = e->lineEdit_name;
    // Press inside the selection, move past the drag distance; the drag's own
    // loop then takes the pointer to the field and lets go there.
    const auto drag_to_name = [&] {
        const QTextCursor selection = edit->textCursor();
        QTextCursor start(selection);
        start.setPosition(selection.selectionStart() + 2);
        const QPoint from = edit->cursorRect(start).center();
        const QPoint to = name->mapTo(e, name->rect().center());
        QTimer::singleShot(0, e, [&, to] {
            // A pointer already there would not move.
            QTest::mouseMove(e->windowHandle(), to - QPoint(3, 0));
            QTest::mouseMove(e->windowHandle(), to);
            QTest::mouseRelease(e->windowHandle(), Qt::LeftButton, Qt::NoModifier, to);
        });
        QTest::mousePress(edit->viewport(), Qt::LeftButton, Qt::NoModifier, from);
        QMouseEvent move(QEvent::MouseMove, from + QPoint(QApplication::startDragDistance() + 20, 0),
                         edit->viewport()->mapToGlobal(from + QPoint(QApplication::startDragDistance() + 20, 0)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit->viewport(), &move);
    };
    name->clear();
    select(e, kStatement, 7, kStatement, 16);
    drag_to_name();
    QTRY_COMPARE(name->text(), QStringLiteral("this line"));
    QCOMPARE(message_texts(), QStringList());
    const QString moved = kStatement.left(7) + kStatement.mid(16);
    QVERIFY(block_texts(edit->document()).contains(moved));

    name->clear();
    const QStringList before = block_texts(edit->document());
    select(e, moved, 10, kCorrect, 5);
    drag_to_name();
    QTRY_COMPARE(message_texts(), QStringList{kTagRefused});
    QCOMPARE(name->text(), QString());
    QCOMPARE(block_texts(edit->document()), before);
    QVERIFY(e->tags_intact());

    // Selecting across the parts with the mouse is no drag: no box, and the
    // selection the middle button pastes holds the parts' text alone.
    messages.clear();
    place(e, moved, 3);
    const QPoint from = edit->cursorRect().center();
    place(e, kCorrect, 4);
    const QPoint to = edit->cursorRect().center();
    QTest::mousePress(edit->viewport(), Qt::LeftButton, Qt::NoModifier, from);
    QMouseEvent move(QEvent::MouseMove, to, edit->viewport()->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(edit->viewport(), &move);
    QTest::mouseRelease(edit->viewport(), Qt::LeftButton, Qt::NoModifier, to);
    QVERIFY(edit->textCursor().hasSelection());
    QCOMPARE(message_texts(), QStringList());
    QCOMPARE(QApplication::clipboard()->text(QClipboard::Selection),
             selected_content(edit->textCursor()).toPlainText());
    QVERIFY(!QApplication::clipboard()->text(QClipboard::Selection).contains(QLatin1String("zorvik")));
}

void TestStatementEditor::drops_where_the_pointer_is_data()
{
    QTest::addColumn<QString>("onto");   // a block's text, or "gap" the gap before answer 1
    QTest::addColumn<QString>("caret");  // where the caret was left
    QTest::addColumn<QString>("refusal");  // the box of a drop handed over where the drag was refused
    const QString close0 = tag_line_text(false, 0, false);
    for (const QString &caret : {kCorrect, tag_line_text(true, 1, true)}) {
        const QString where = caret == kCorrect ? QStringLiteral("caret in a part") : QStringLiteral("caret on a tag line");
        QTest::addRow("onto a tag line, %s", qPrintable(where)) << close0 << caret << kTagRefused;
        QTest::addRow("onto a gap, %s", qPrintable(where)) << "gap" << caret << kGapRefused;
        QTest::addRow("onto a part, %s", qPrintable(where)) << kWrong << caret << QString();
    }
}

// Text moved in from elsewhere (another field, another program) is taken or
// refused where the pointer is, wherever the caret was left: refused over a
// tag line or a gap from the drag's first move, so that its source keeps the
// text, with no box in the middle of the drag; taken onto a part. A drop
// handed over all the same is refused with the box.
void TestStatementEditor::drops_where_the_pointer_is()
{
    QFETCH(QString, onto);
    QFETCH(QString, caret);
    QFETCH(QString, refusal);
    const bool taken = refusal.isEmpty();
    statement_editor *e = open();
    QVERIFY(active(e));
    myTextEdit *edit = e->textEdit;
    if (onto == QLatin1String("gap"))
        edit->setTextCursor(QTextCursor(edit->document()->findBlockByNumber(3)));
    else
        place(e, onto, 2);
    const QPoint at = edit->cursorRect().center();
    place(e, caret, 4);
    QStringList after = block_texts(edit->document());
    if (taken)
        after[after.indexOf(onto)] = kWrong.left(2) + QStringLiteral("moved") + kWrong.mid(2);
    QMimeData data;
    data.setText(QStringLiteral("moved"));
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit->viewport(), &enter);
    QDragMoveEvent move(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit->viewport(), &move);
    QCOMPARE(move.isAccepted(), taken);
    QCOMPARE(message_texts(), QStringList());
    QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    drop.setDropAction(Qt::MoveAction);
    QApplication::sendEvent(edit->viewport(), &drop);
    QCOMPARE(message_texts(), taken ? QStringList() : QStringList{refusal});
    QCOMPARE(block_texts(edit->document()), after);
    QVERIFY2(taken || !drop.isAccepted() || drop.dropAction() == Qt::IgnoreAction,
             "the source would take the text away as moved");
    QVERIFY(e->tags_intact());
}

void TestStatementEditor::keys_that_change_nothing_data()
{
    QTest::addColumn<QString>("where");  // a tag line, or "gap"
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("refusal");  // the box a key that changes the text still brings
    QTest::addColumn<QString>("text");     // the text the key brings
    const QString open0 = tag_line_text(true, 0, false);
    const struct {
        const char *name;
        int key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {{"Ctrl+A", Qt::Key_A, Qt::ControlModifier}, {"Escape", Qt::Key_Escape, {}},
                {"F1", Qt::Key_F1, {}}, {"F12", Qt::Key_F12, {}}, {"F35", Qt::Key_F35, {}},
                {"Menu", Qt::Key_Menu, {}}, {"Insert", Qt::Key_Insert, {}},
                {"Caps Lock", Qt::Key_CapsLock, {}}, {"Num Lock", Qt::Key_NumLock, {}},
                {"Shift", Qt::Key_Shift, Qt::ShiftModifier}, {"Control", Qt::Key_Control, Qt::ControlModifier},
                {"Alt", Qt::Key_Alt, Qt::AltModifier}, {"Meta", Qt::Key_Meta, Qt::MetaModifier},
                {"a dead accent", Qt::Key_Dead_Acute, {}}, {"Shift+End", Qt::Key_End, Qt::ShiftModifier},
                {"Page Down", Qt::Key_PageDown, {}}};
    for (const QString &where : {open0, QStringLiteral("gap")})
        for (const auto &k : keys)
            QTest::addRow("%s, %s", k.name, where == open0 ? "tag line" : "gap")
                << where << k.key << int(k.modifiers) << QString() << QString();
    // Keys next to them that do change the text stay refused, whatever key
    // brings the text.
    QTest::newRow("Shift+Insert pastes, tag line") << open0 << int(Qt::Key_Insert) << int(Qt::ShiftModifier) << kTagRefused << QString();
    QTest::newRow("Tab, tag line") << open0 << int(Qt::Key_Tab) << 0 << kTagRefused << QString();
    QTest::newRow("Ctrl+X, gap") << "gap" << int(Qt::Key_X) << int(Qt::ControlModifier) << kGapRefused << QString();
    for (const QString &where : {open0, QStringLiteral("gap")})
        QTest::addRow("a dead accent that brings its letter, %s", where == open0 ? "tag line" : "gap")
            << where << int(Qt::Key_Dead_Acute) << 0 << (where == open0 ? kTagRefused : kGapRefused)
            << QStringLiteral("\u00e9");
}

// A key that changes no text is never refused, on a tag line or in a gap, and
// does there what it does in a plain text box: Ctrl+A selects the document.
void TestStatementEditor::keys_that_change_nothing()
{
    QFETCH(QString, where);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, refusal);
    QFETCH(QString, text);
    statement_editor *e = open();
    QVERIFY(active(e));
    myTextEdit *edit = e->textEdit;
    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    if (where == QLatin1String("gap"))
        edit->setTextCursor(QTextCursor(edit->document()->findBlockByNumber(3)));
    else
        place(e, where, 2);
    QTextEdit plain;
    plain.setDocument(edit->document()->clone(&plain));
    QTextCursor at(plain.document());
    at.setPosition(edit->textCursor().position());
    plain.setTextCursor(at);
    const QStringList before = block_texts(edit->document());
    // Keys with no text of their own, as the platform sends them.
    QTest::sendKeyEvent(QTest::Click, edit, Qt::Key(key), text, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(message_texts(), refusal.isEmpty() ? QStringList() : QStringList{refusal});
    QCOMPARE(block_texts(edit->document()), before);
    if (!refusal.isEmpty())
        return;
    QTest::sendKeyEvent(QTest::Click, &plain, Qt::Key(key), QString(), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(edit->textCursor().anchor(), plain.textCursor().anchor());
    QCOMPARE(edit->textCursor().position(), plain.textCursor().position());
    if (key == Qt::Key_A)
        QCOMPARE(edit->textCursor().selectedText().size(), edit->document()->characterCount() - 1);
}

void TestStatementEditor::insertions_over_selections_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("from_offset");
    QTest::addColumn<QString>("to");
    QTest::addColumn<int>("to_offset");
    QTest::addColumn<int>("lands");      // the part the object lands in; -1 refused
    QTest::addColumn<QString>("gone");   // a text of that part the object replaces
    QTest::addColumn<QString>("path");
    const QString open0 = tag_line_text(true, 0, false);
    const QString close1 = tag_line_text(false, 1, true);
    struct selection {
        const char *name;
        QString from;
        int from_offset;
        QString to;
        int to_offset;
        int lands;
        QString gone;
    };
    const selection selections[] = {
        {"inside one part", kStatement, 7, kStatement, 16, 0, "Remove this line"},
        {"across statement and answer 1", kStatement, 10, kCorrect, 5, -1, ""},
        {"across two answers", kCorrect, 3, kWrong, 4, -1, ""},
        {"from an opening line's end", open0, -1, kStatement, 6, 0, "Remove this"},
        {"up to a closing line's start", kCorrect, 0, close1, 0, 1, "correct answer"},
        {"up to a closing line's start, backwards", close1, 0, kCorrect, 0, 1, "correct answer"},
    };
    const char *paths[] = {"Ctrl+T", "Insert menu, table", "tool bar, table", "context menu, table",
                           "Ctrl+Shift+I", "Insert menu, image", "tool bar, image", "context menu, image"};
    for (const selection &sel : selections)
        for (const char *path : paths)
            QTest::addRow("%s, %s", sel.name, path) << sel.from << sel.from_offset << sel.to << sel.to_offset
                                                    << sel.lands << sel.gone << QString::fromLatin1(path);
}

// Each insertion path over each kind of selection, read back through the
// split: refused, every part as it was; allowed, the object in its part.
void TestStatementEditor::insertions_over_selections()
{
    QFETCH(QString, from);
    QFETCH(int, from_offset);
    QFETCH(QString, to);
    QFETCH(int, to_offset);
    QFETCH(int, lands);
    QFETCH(QString, gone);
    QFETCH(QString, path);
    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(Qt::green);
    chosen_file = dir->filePath(QStringLiteral("green.png"));
    QVERIFY(picture.save(chosen_file));
    numbers = {{2, true}, {2, true}, {50, true}};

    statement_editor *e = open();
    QVERIFY(active(e));
    e->split_document();
    const QStringList before = part_texts(e->QS_list_parts_html);
    select(e, from, from_offset, to, to_offset);

    const bool table = path == QLatin1String("Ctrl+T") || path.endsWith(QLatin1String("table"));
    QAction *action = table ? e->actionInsertTable : e->actionInsertImage;
    if (path.startsWith(QLatin1String("Ctrl"))) {
        QTest::keyClick(e->textEdit, table ? Qt::Key_T : Qt::Key_I,
                        table ? Qt::ControlModifier : Qt::ControlModifier | Qt::ShiftModifier);
    } else if (path.startsWith(QLatin1String("Insert menu"))) {
        QMenu *insert = e->menuBar()->actions()[3]->menu();
        QVERIFY(insert->actions().contains(action));
        insert->actions()[insert->actions().indexOf(action)]->trigger();
    } else if (path.startsWith(QLatin1String("tool bar"))) {
        QToolBar *bar = nullptr;
        for (QToolBar *b : e->findChildren<QToolBar *>())
            if (b->windowTitle() == QLatin1String("Insert Actions"))
                bar = b;
        QVERIFY(bar);
        auto *button = qobject_cast<QToolButton *>(bar->widgetForAction(action));
        QVERIFY(button);
        button->click();
    } else {
        e->RContext(QPoint());
        if (e->context_menu) {
            QMenu *menu = table ? e->menu_table_options : e->menu_image;
            for (QAction *a : menu->actions())
                if (a->text() == (table ? QStringLiteral("Insert Table here") : QStringLiteral("Insert &Image")))
                    a->trigger();
            e->context_menu->hide();
        }
    }

    QVERIFY(e->tags_intact());
    e->split_document();
    const QStringList after = part_texts(e->QS_list_parts_html);
    QCOMPARE(after.size(), before.size());
    const QString mark = table ? QStringLiteral("<table") : QStringLiteral("<img");
    if (lands < 0) {
        QVERIFY(!messages.isEmpty());
        QCOMPARE(after, before);
        for (const QString &part : e->QS_list_parts_html)
            QVERIFY(!part.contains(mark));
        return;
    }
    QCOMPARE(message_texts(), QStringList());
    for (int k = 0; k < after.size(); ++k) {
        QCOMPARE(e->QS_list_parts_html[k].contains(mark), k == lands);
        if (k != lands)
            QCOMPARE(after[k], before[k]);
    }
    QVERIFY2(before[lands].contains(gone) && !after[lands].contains(gone), qPrintable(after[lands]));
}

// A triple-click selects a placeholder line with its paragraph end; typing,
// capitals with Shift included, replaces the line and keeps its tag lines.
void TestStatementEditor::triple_click_replaces_a_line()
{
    QStyleHints *hints = QGuiApplication::styleHints();
    const int interval = hints->mouseDoubleClickInterval();
    // The third click counts however slowly the machine runs.
    hints->setMouseDoubleClickInterval(600000);
    statement_editor *e = open();
    e->show();
    QVERIFY(QTest::qWaitForWindowExposed(e));
    myTextEdit *edit = e->textEdit;
    for (const QString &line : {kStatement, kWrong}) {
        QTextCursor inside(edit->document());
        for (QTextBlock b = edit->document()->begin(); b.isValid(); b = b.next())
            if (b.text() == line)
                inside.setPosition(b.position() + 2);
        const QPoint at = edit->cursorRect(inside).center();
        QTest::mouseDClick(edit->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseClick(edit->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(edit->textCursor().selectedText(), line + QChar(QChar::ParagraphSeparator));
        QTest::keyClick(edit, Qt::Key_Shift, Qt::ShiftModifier);
        QTest::keyClicks(edit, line == kStatement ? QStringLiteral("What is N?") : QStringLiteral("Zero"));
    }
    hints->setMouseDoubleClickInterval(interval);
    QCOMPARE(message_texts(), QStringList());
    QVERIFY(e->tags_intact());
    e->split_document();
    QCOMPARE(part_texts(e->QS_list_parts_html), (QStringList{"What is N?", kCorrect, "Zero"}));
}

// Tab between the twelve values of a table: each in its own cell, a fourth
// row added after the last cell, and so in the printed test.
void TestStatementEditor::tab_between_table_cells()
{
    statement_editor *e = open();
    e->show();
    QVERIFY(QTest::qWaitForWindowExposed(e));
    myTextEdit *edit = e->textEdit;
    e->lineEdit_name->setText(QStringLiteral("Table"));
    select(e, kStatement, 0, kStatement, -1);
    QTest::keyClicks(edit, QStringLiteral("Fill in:"));
    numbers = {{3, true}, {3, true}, {100, true}};
    e->actionInsertTable->trigger();
    QTextTable *table = first_table(edit->document());
    QVERIFY(table);
    edit->setTextCursor(table->cellAt(0, 0).firstCursorPosition());
    QStringList values;
    for (int v = 1; v <= 12; ++v) {
        values << QString::number(v * 10);
        QTest::keyClicks(edit, values.last());
        if (v < 12)
            QTest::keyClick(edit, Qt::Key_Tab);
    }
    QCOMPARE(table->rows(), 4);
    QCOMPARE(table_cells(table), values);
    // Shift+Tab goes back a cell with its value selected: typing replaces it.
    QTest::keyClick(edit, Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyClicks(edit, QStringLiteral("110"));
    QCOMPARE(table_cells(table), values);
    QCOMPARE(message_texts(), QStringList());
    QVERIFY(e->tags_intact());
    // Outside a table Tab types a tab, as before.
    select(e, kCorrect, 0, kCorrect, 0);
    QTest::keyClick(edit, Qt::Key_Tab);
    QVERIFY(block_texts(edit->document()).contains(QLatin1Char('\t') + kCorrect));

    // The printed test of the saved statement holds the same cells.
    QVERIFY(e->fileSave());
    QTableWidget rows(1, statements::kStatementTableColumns);
    int row = 0;
    statements::modify_row_values(&rows, row, e->_statement_out, kLabels);
    const struct_statement_config options = statements::start_sheet_options(QStringLiteral("<p>Test</p>"), QString());
    QTextEdit sheet;
    statements::write_test_sheet_edit(options.QS_title, "", "", "", "", "", "", QString(), QString(), QString(),
                                      QString(), 100, 100, &rows, options, -1, &sheet);
    // The header has tables of its own: the statement's holds the first value.
    QTextTable *printed = sheet.document()->find(values[0]).currentTable();
    QVERIFY(printed);
    QCOMPARE(printed->rows(), 4);
    QCOMPARE(table_cells(printed), values);
}

// A photo wider than the page is shown and printed at the page's width; its file is not touched.
void TestStatementEditor::wide_image_fits_the_page()
{
    QImage photo(1200, 800, QImage::Format_RGB32);
    photo.fill(Qt::darkGray);
    chosen_file = dir->filePath(QStringLiteral("photo.png"));
    QVERIFY(photo.save(chosen_file));
    QImage small(200, 100, QImage::Format_RGB32);
    small.fill(Qt::yellow);
    const QString small_file = dir->filePath(QStringLiteral("small.png"));
    QVERIFY(small.save(small_file));
    statement_editor *e = open();
    select(e, kStatement, 0, kStatement, 0);
    e->actionInsertImage->trigger();
    chosen_file = small_file;
    select(e, kCorrect, 0, kCorrect, 0);
    e->actionInsertImage->trigger();
    QVERIFY(messages.isEmpty());
    QList<QTextImageFormat> images;
    for (QTextBlock b = e->textEdit->document()->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                images << it.fragment().charFormat().toImageFormat();
    QCOMPARE(images.size(), 2);
    const qreal page = printed_text_width();
    QVERIFY(page > 400 && page < 600);
    // Shown and printed at the page's width, its pixels kept whole.
    QCOMPARE(images[0].width(), qreal(qRound(page)));
    QCOMPARE(images[0].height(), qreal(qRound(800 * page / 1200)));
    QCOMPARE(QImage(images[0].name()).size(), QSize(1200, 800));
    QVERIFY(!images[1].hasProperty(QTextFormat::ImageWidth));
    QCOMPARE(QImage(images[1].name()).size(), QSize(200, 100));
    // The preview pane draws the page as it prints: the photo whole, across
    // the page's text width, scaled to the pane but kept readable, the page
    // scrolling across where the pane is narrower.
    e->show();
    QVERIFY(QTest::qWaitForWindowExposed(e));
    printed_page_view *pane = e->textEdit_preview2;
    QVERIFY(pane->page_scale() < 1);
    const qreal scale = pane->page_scale();
    // The first and the last column of the photo's grey, in view pixels.
    const auto grey_columns = [pane] {
        const QImage shown = pane->viewport()->grab().toImage();
        int from = -1, to = -1;
        for (int x = 0; x < shown.width(); ++x)
            for (int y = 0; y < shown.height(); ++y)
                if (qAbs(qGray(shown.pixel(x, y)) - 128) < 12) {
                    to = x;
                    if (from < 0)
                        from = x;
                    break;
                }
        return std::make_pair(from, to);
    };
    QScrollBar *across = pane->horizontalScrollBar();
    across->setValue(0);
    const int grey_from = grey_columns().first;
    across->setValue(across->maximum());
    const int grey_to = grey_columns().second;
    const qreal shift = across->maximum() * scale;
    QVERIFY2(qAbs(grey_from - (pane->page_left() + 4 * scale)) <= 2 &&
                 qAbs(grey_to - (pane->page_left() + (4 + page) * scale - shift)) <= 2,
             qPrintable(QStringLiteral("%1 to %2, %3 scrolled").arg(grey_from).arg(grey_to).arg(shift)));
    // On the printed page the photo stands whole, short of the right edge.
    const QString pdf = dir->filePath(QStringLiteral("photo.pdf"));
    chosen_file = pdf;
    e->actionExportPdf->trigger();
    std::unique_ptr<Poppler::Document> doc = Poppler::Document::load(pdf);
    QVERIFY(doc && doc->numPages() >= 1);
    const QImage page_image = std::unique_ptr<Poppler::Page>(doc->page(0))->renderToImage(72, 72);
    const auto grey_in_column = [&page_image](int x) {
        for (int y = 0; y < page_image.height(); ++y)
            if (qAbs(qGray(page_image.pixel(x, y)) - 128) < 20)
                return true;
        return false;
    };
    QVERIFY(grey_in_column(page_image.width() / 2));
    QVERIFY(!grey_in_column(page_image.width() - 2));
}

void TestStatementEditor::images_at_most_five()
{
    QImage picture(20, 20, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QString source = dir->filePath(QStringLiteral("dot.png"));
    QVERIFY(picture.save(source));
    statement_editor *e = open();
    place(e, kStatement, 0);
    // Not on a tag line, nor in a gap.
    place(e, tag_line_text(true, 0, false), 1);
    e->actionInsertImage->trigger();
    QCOMPARE(message_texts(), QStringList{kTagRefused});
    messages.clear();
    chosen_file = source;
    for (int i = 0; i < 5; ++i) {
        place_after(e, tag_line_text(true, 1, true));
        e->actionInsertImage->trigger();
        e->split_document();
    }
    QVERIFY(messages.isEmpty());
    QStringList names;
    for (const QString &part : e->QS_list_parts_html)
        names << QString::number(part.count(QLatin1String("<img")));
    QCOMPARE(names.join(','), QStringLiteral("0,5,0"));
    QCOMPARE(QDir(__QS_path_user_statement_images).entryList(QDir::Files).size(), 5);
    e->actionInsertImage->trigger();
    QCOMPARE(message_texts(), QStringList{"Number of images exceed the limit of 5  images per statement. Please "
                                          "remove a previous image to insert a new one."});
}

namespace {
QStringList stored_files()
{
    return QDir(__QS_path_user_statement_images).entryList(QDir::Files, QDir::Name);
}

QStringList image_names(const QTextDocument *doc)
{
    QStringList out;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                for (int k = 0; k < it.fragment().length(); ++k)
                    out << it.fragment().charFormat().toImageFormat().name();
    return out;
}

// The first image's format in the document.
QTextImageFormat first_image_format(const QTextDocument *doc)
{
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                return it.fragment().charFormat().toImageFormat();
    return QTextImageFormat();
}
}  // namespace

void TestStatementEditor::pasted_images_kept_whole_or_scaled_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QByteArray>("format");  // of the file and of the data: source
    QTest::addColumn<bool>("asks");
    QTest::addColumn<bool>("photo");        // grain, saved as a camera saves it
    QTest::addColumn<bool>("transparent");  // with grain in its alpha too
    QTest::newRow("a small picture") << QSize(24, 16) << QByteArray("PNG") << false << false << false;
    QTest::newRow("a diagram of 1200 x 800") << QSize(1200, 800) << QByteArray("PNG") << false << false << false;
    // Within a printed page at print resolution, 2480 x 3508, either way round: whole, unasked.
    QTest::newRow("a full-HD screenshot") << QSize(1920, 1080) << QByteArray("PNG") << false << false << false;
    QTest::newRow("a page scanned at 300 dpi") << QSize(2480, 3508) << QByteArray("PNG") << false << false << false;
    QTest::newRow("the same page on its side") << QSize(3508, 2480) << QByteArray("PNG") << false << false << false;
    QTest::newRow("a pixel past the page") << QSize(2481, 3508) << QByteArray("PNG") << true << false << false;
    QTest::newRow("6000 x 6000 in a small file") << QSize(6000, 6000) << QByteArray("PNG") << true << false << false;
    QTest::newRow("a strip of 2000 x 8000") << QSize(2000, 8000) << QByteArray("PNG") << true << false << false;
    QTest::newRow("a bitmap of 700 x 700, past the bytes")
        << QSize(700, 700) << QByteArray("BMP") << true << false << false;
    QTest::newRow("a camera's JPEG of 1000 x 1000") << QSize(1000, 1000) << QByteArray("JPG") << false << true << false;
    QTest::newRow("a transparent drawing of 700 x 700, past the bytes")
        << QSize(700, 700) << QByteArray("PNG") << true << true << true;
}

// A pasted or inserted image is kept whole within a printed page's pixels
// and the file's bytes, whatever its width on the page; past either it asks,
// naming which, and is stored scaled down to the pixels a large image is
// scaled to (never enlarged), shown as wide as it came (the page's width at
// most), or not at all when declined; compactly, within the server's image
// limit, the same whether pasted or inserted.
void TestStatementEditor::pasted_images_kept_whole_or_scaled()
{
    QFETCH(QSize, size);
    QFETCH(QByteArray, format);
    QFETCH(bool, asks);
    QFETCH(bool, photo);
    QFETCH(bool, transparent);
    QImage image(size, transparent ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    image.fill(QColor(200, 220, 240));
    QRandomGenerator grain(7);
    for (int y = 0; y < image.height(); y += photo ? 1 : 40)
        for (int x = 0; x < image.width(); ++x) {
            const int g = photo ? int(grain.bounded(24)) : 0;
            image.setPixel(x, y,
                           photo ? qRgba(std::min(255, x * 255 / size.width() + g),
                                         std::min(255, y * 255 / size.height() + g), 128 + g,
                                         transparent ? 128 + 4 * g : 255)
                                 : qRgb(20, 60, 120));
        }
    const int quality = photo ? 92 : -1;
    const QString source = image_data_source(image, format, quality);
    const QString file = dir->filePath(QStringLiteral("picture.") + QString::fromLatin1(format).toLower());
    QVERIFY(image.save(file, format, quality));
    const qint64 own = qint64(size.width()) * size.height();
    const bool past_page = std::max(size.width(), size.height()) > 3508 || std::min(size.width(), size.height()) > 2480;
    const qint64 bytes = QFileInfo(file).size();
    QCOMPARE(bytes > 500000, asks && !past_page);
    const QString pixels = QStringLiteral("%1 x %2 pixels, where a printed page holds 2480 x 3508")
                               .arg(size.width())
                               .arg(size.height());
    const QString scale_question =
        past_page ? QStringLiteral("The picture is too large to be added whole: %1.").arg(pixels)
                  : QStringLiteral("The picture's file is too large to be added whole: %1 KB, where a statement "
                                   "keeps at most 500 KB.")
                        .arg((bytes + 999) / 1000);
    const QString what_each_does = QStringLiteral(
        "OK scales it down and adds it, as wide on the page as it would have been; Cancel leaves it out of the "
        "statement.");
    QSize pasted;
    for (const bool inserted : {false, true})
        for (const int answer : {int(QMessageBox::Cancel), int(QMessageBox::Ok)}) {
            if (!asks && answer == QMessageBox::Cancel)
                continue;
            const QString row = QStringLiteral("%1, %2").arg(inserted ? "inserted" : "pasted").arg(answer);
            statement_editor *e = open();
            place(e, kStatement, 0);
            messages.clear();
            answer_button = answer;
            if (inserted) {
                chosen_file = file;
                e->actionInsertImage->trigger();
            } else {
                auto *data = new QMimeData;
                data->setHtml(QStringLiteral("<p>See <img src=\"%1\" /></p>").arg(source));
                QApplication::clipboard()->setMimeData(data);
                e->textEdit->paste();
            }
            QCOMPARE(message_texts(), asks ? QStringList{scale_question} : QStringList{});
            if (asks)
                QCOMPARE(messages[0].informative, what_each_does);
            const QStringList files = stored_files();
            if (answer == QMessageBox::Cancel) {
                QVERIFY2(files.isEmpty(), qPrintable(row + ": " + files.join(',')));
                QVERIFY(image_names(e->textEdit->document()).isEmpty());
                e->close();
                continue;
            }
            QCOMPARE(files.size(), 1);
            const QString stored = __QS_path_user_statement_images + files[0];
            QCOMPARE(image_names(e->textEdit->document()), QStringList{stored});
            const QSize kept = QImageReader(stored).size();
            const QString got = row + QStringLiteral(": %1 x %2").arg(kept.width()).arg(kept.height());
            // Asked: as many pixels as print it sharp where it shows and fit
            // the bytes, never fewer than it shows, in its proportions.
            if (!asks || (own <= 500000 && !transparent)) {
                QCOMPARE(kept, size);
            } else {
                const QSize shown = statement_image_shown(size), sharp = statement_image_size(size);
                QVERIFY2(kept.width() >= shown.width() && kept.height() >= shown.height() &&
                             kept.width() <= sharp.width() && kept.height() <= sharp.height(),
                         qPrintable(got));
                QVERIFY2(qAbs(qreal(kept.width()) / kept.height() - qreal(size.width()) / size.height()) < 0.01,
                         qPrintable(got));
            }
            QVERIFY2(QFileInfo(stored).size() <= 500000, qPrintable(got));
            // On the page as wide as it came, scaled or not: the page's width at most.
            const QTextImageFormat shown = first_image_format(e->textEdit->document());
            const qreal width = shown.width() > 0 ? shown.width() : kept.width();
            QVERIFY2(qAbs(width - std::min(qreal(size.width()), printed_text_width())) <= 1,
                     qPrintable(got + QStringLiteral(", shown %1 wide").arg(width)));
            if (inserted)
                QCOMPARE(kept, pasted);
            pasted = kept;
            QVERIFY(QFile::remove(stored));
            e->close();
        }
}

// The image editor sizes a picture by its pixels: a picture kept with more
// pixels than the points it shows at (a photo scaled for print) keeps its
// size on the page when it is edited, and a width chosen there shows at
// the same scale.
void TestStatementEditor::edited_picture_keeps_its_size_on_the_page()
{
    chosen_file = dir->filePath(QStringLiteral("photo.jpg"));
    QVERIFY(photo(1600, 1200, 60).save(chosen_file, "jpg", 95));
    QVERIFY(QFileInfo(chosen_file).size() > 500000);
    statement_editor *e = open();
    select(e, kStatement, 0, kStatement, 0);
    answer_button = QMessageBox::Ok;
    e->actionInsertImage->trigger();
    const qreal page = printed_text_width();
    const QTextImageFormat inserted = first_image_format(e->textEdit->document());
    const QSize pixels = QImageReader(inserted.name()).size();
    QVERIFY2(pixels.width() > 2 * page, qPrintable(QString::number(pixels.width())));
    QCOMPARE(inserted.width(), qreal(qRound(page)));
    for (const int chosen : {0, pixels.width() / 2}) {
        QTextCursor at_image(e->textEdit->document());
        for (QTextBlock b = e->textEdit->document()->begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it)
                if (it.fragment().charFormat().isImageFormat())
                    at_image.setPosition(it.fragment().position() + 1);
        e->textEdit->setTextCursor(at_image);
        QTimer::singleShot(0, [chosen] {
            if (Interface *d = Interface::self(nullptr)) {
                if (chosen > 0)
                    d->spinBox->setValue(chosen);
                d->accept();
            }
        });
        e->edit_object_at_cursor();
        const QTextImageFormat edited = first_image_format(e->textEdit->document());
        const qreal expected = chosen > 0 ? page / 2 : page;
        QVERIFY2(qAbs(edited.width() - expected) <= 1 && qAbs(edited.height() - expected * 1200 / 1600) <= 1,
                 qPrintable(QStringLiteral("chosen %1: shown %2 x %3").arg(chosen).arg(edited.width()).arg(edited.height())));
    }
    e->close();
}

// Insert Image says why it leaves a file out: an SVG drawing (by its name
// or its content, whether or not this machine could read one) or a file that
// is no picture; a picture beside them goes in.
void TestStatementEditor::inserted_files_that_are_no_picture_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("says");  // empty: taken
    const QByteArray svg = "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"30\" "
                           "height=\"20\"><rect width=\"30\" height=\"20\" fill=\"green\"/></svg>";
    QTest::newRow("an SVG drawing") << "drawing.svg" << svg << "%1 is an SVG drawing, which a statement cannot hold.";
    QTest::newRow("an SVG drawing named as a PNG") << "drawing.png" << svg
                                                  << "%1 is an SVG drawing, which a statement cannot hold.";
    QTest::newRow("no picture") << "notes.png" << QByteArray("plain words") << "%1 could not be read as a picture.";
    QTest::newRow("a picture") << "green.png" << QByteArray() << QString();
}

void TestStatementEditor::inserted_files_that_are_no_picture()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, says);
    chosen_file = dir->filePath(name);
    if (content.isEmpty()) {
        QImage picture(30, 20, QImage::Format_RGB32);
        picture.fill(Qt::green);
        QVERIFY(picture.save(chosen_file));
    } else {
        QFile f(chosen_file);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(content) == content.size());
    }
    statement_editor *e = open();
    place(e, kStatement, 0);
    messages.clear();
    e->actionInsertImage->trigger();
    if (says.isEmpty()) {
        QCOMPARE(message_texts(), QStringList());
        QCOMPARE(image_names(e->textEdit->document()).size(), 1);
    } else {
        QCOMPARE(message_texts(), QStringList{says.arg(QDir::toNativeSeparators(chosen_file))});
        QVERIFY(!messages[0].informative.isEmpty());
        QVERIFY(image_names(e->textEdit->document()).isEmpty());
        QCOMPARE(stored_files(), QStringList());
    }
    e->close();
}

// HTML of thousands of images: the first five go in, the rest are taken out
// unread (their data would not even read as images), with the limit's box
// alone; a paste refused for what it holds leaves no image file behind.
void TestStatementEditor::pasted_images_past_the_limit_unread()
{
    QImage dot(4, 4, QImage::Format_RGB32);
    dot.fill(Qt::red);
    const QString readable = image_data_source(dot);
    QString html = QStringLiteral("<p>Many:");
    for (int i = 0; i < 4000; ++i)
        html += QStringLiteral("<img src=\"%1\" />")
                    .arg(i < 5 ? readable : QStringLiteral("data:image/png;base64,bm90IGFuIGltYWdl"));
    html += QStringLiteral("</p>");
    statement_editor *e = open();
    place(e, kStatement, 0);
    auto *data = new QMimeData;
    data->setHtml(html);
    QApplication::clipboard()->setMimeData(data);
    e->textEdit->paste();
    QCOMPARE(message_texts(), QStringList{"Number of images exceed the limit of 5  images per statement. Please "
                                          "remove a previous image to insert a new one."});
    QCOMPARE(image_names(e->textEdit->document()).size(), 5);
    QCOMPARE(stored_files().size(), 5);
    // Room for three more once three are gone: the next paste keeps three.
    messages.clear();
    for (int k = 0; k < 3; ++k) {
        QTextCursor c(e->textEdit->document());
        c.setPosition(e->textEdit->document()->find(QString(QChar::ObjectReplacementCharacter)).selectionStart());
        c.deleteChar();
    }
    QCOMPARE(image_names(e->textEdit->document()).size(), 2);
    place(e, kCorrect, 0);
    data = new QMimeData;
    data->setHtml(html);
    QApplication::clipboard()->setMimeData(data);
    e->textEdit->paste();
    QCOMPARE(image_names(e->textEdit->document()).size(), 5);
    QCOMPARE(stored_files().size(), 8);
    QCOMPARE(messages.size(), 1);

    // Refused because it holds a tag line: nothing of it is stored.
    statement_editor *refused = open();
    const QStringList before = stored_files();
    messages.clear();
    data = new QMimeData;
    data->setHtml(QStringLiteral("<p>x <img src=\"%1\" /></p><p>").arg(readable) + __QS_tag_open_html +
                  __QS_tag_word_correct + QStringLiteral(" 1&gt; do not remove this line</p><p>y</p>"));
    QApplication::clipboard()->setMimeData(data);
    place(refused, kWrong, 6);
    refused->textEdit->paste();
    QTRY_COMPARE(message_texts(), QStringList{kTagRefused});
    QCOMPARE(stored_files(), before);
    QVERIFY(image_names(refused->textEdit->document()).isEmpty());
    // The same dropped from another program.
    QVERIFY(active(refused));
    messages.clear();
    auto *dropped = new QMimeData;
    dropped->setHtml(data->html());
    place(refused, kWrong, 6);
    drop_at_caret(refused->textEdit, dropped);
    delete dropped;
    QTRY_COMPARE(message_texts(), QStringList{kTagRefused});
    QCOMPARE(stored_files(), before);
    QVERIFY(image_names(refused->textEdit->document()).isEmpty());
}

void TestStatementEditor::image_tags_past_the_room_data()
{
    QTest::addColumn<QString>("tag");  // three of it, "x" after each
    QTest::addColumn<QString>("before");
    QTest::newRow("double quotes") << "<img src=\"a.png\" />" << "";
    QTest::newRow("upper case, single quotes") << "<IMG SRC='a.png'>" << "";
    QTest::newRow("no quotes") << "<img src=data:image/png;base64,iVBORw0KGgo>" << "";
    QTest::newRow("a '>' in an attribute before src") << "<img alt=\"1 > 0\" src=\"a.png\">" << "";
    QTest::newRow("after one in a comment") << "<img src=\"a.png\">" << "<!-- <img src=\"old.png\"> -->";
}

// Past the room, the tags the document would make images of are taken out
// whole, as the document reads them: the first two stay, no piece of a tag
// shows as text, and one in a comment takes no room.
void TestStatementEditor::image_tags_past_the_room()
{
    QFETCH(QString, tag);
    QFETCH(QString, before);
    const QString html = QStringLiteral("<p>") + before + tag + QStringLiteral("x") + tag + QStringLiteral("x") + tag +
                         QStringLiteral("x</p>");
    int dropped = -1;
    const QString kept = html_within_image_room(html, 2, dropped);
    QCOMPARE(dropped, 1);
    QTextDocument doc;
    doc.setHtml(kept);
    QCOMPARE(image_names(&doc).size(), 2);
    QCOMPARE(doc.toPlainText().remove(QChar::ObjectReplacementCharacter), QStringLiteral("xxx"));
}

void TestStatementEditor::tables_only_inside_parts()
{
    QCOMPARE(new_table_html(2, 1, 50),
             QStringLiteral("<table border=\"1\" align=\"center\" width=\"50%\" cellspacing=\"0\" cellpadding=\"0\" "
                            "bgcolor=\"#ffffff\">\n<tr>\n<td><p></p></td>\n<td><p></p></td>\n</tr>\n</table>"));
    statement_editor *e = open();
    QTextCursor gap(e->textEdit->document()->findBlockByNumber(7));
    e->textEdit->setTextCursor(gap);
    numbers = {{2, true}, {1, true}, {50, true}};
    e->actionInsertTable->trigger();
    QCOMPARE(message_texts(), QStringList{kGapRefused});
    QCOMPARE(numbers.size(), 3u);
    messages.clear();
    place(e, kCorrect, -1);
    e->actionInsertTable->trigger();
    QVERIFY(messages.isEmpty());
    e->split_document();
    QVERIFY(e->_QS_list_answers_html[0].contains(QLatin1String("<table")));
    QVERIFY(e->tags_intact());
    // What is typed next goes into the table's first cell; so in a table
    // put inside a cell, into the new one's.
    QTest::keyClicks(e->textEdit, QStringLiteral("ab"));
    QTextTable *table = first_table(e->textEdit->document());
    QVERIFY(table);
    QCOMPARE(table_cells(table).value(0), QStringLiteral("ab"));
    numbers = {{3, true}, {1, true}, {50, true}};
    e->actionInsertTable->trigger();
    QTest::keyClicks(e->textEdit, QStringLiteral("c"));
    QTextTable *inner = e->textEdit->textCursor().currentTable();
    QVERIFY(inner && inner != table && inner->columns() == 3);
    QCOMPARE(table_cells(inner), (QStringList{"c", "", ""}));
    QVERIFY(e->tags_intact());
}

void TestStatementEditor::symbols_inserted_inside_parts()
{
    statement_editor *e = open();
    e->actionInsertSymbol->trigger();
    CharacterWindow *picker = e->findChild<CharacterWindow *>();
    QVERIFY(picker);
    // Between parts the picker's Insert is refused as a paste is; the characters wait in its line.
    QTextCursor gap(e->textEdit->document()->findBlockByNumber(7));
    e->textEdit->setTextCursor(gap);
    const QString before = e->textEdit->toPlainText();
    picker->insertCharacter(QStringLiteral("\u03c0"));
    picker->insertButton()->click();
    QCOMPARE(message_texts(), QStringList{kGapRefused});
    QCOMPARE(e->textEdit->toPlainText(), before);
    messages.clear();
    // Inside the correct answer it goes in, "~" as "-" like a typed one.
    place(e, kCorrect, -1);
    picker->lineEdit()->setText(QStringLiteral("\u03c0~"));
    picker->insertButton()->click();
    QVERIFY(messages.isEmpty());
    e->split_document();
    QVERIFY2(e->_QS_list_answers_html[0].contains(QStringLiteral("\u03c0-")), qPrintable(e->_QS_list_answers_html[0]));
    QVERIFY(e->tags_intact());
}

void TestStatementEditor::keys_and_menus()
{
    statement_editor *e = open();
    QStringList menus;
    for (QAction *a : e->menuBar()->actions())
        menus << a->text();
    QCOMPARE(menus, (QStringList{"&File", "&Edit", "F&ormat", "I&nsert", "Help"}));
    QHash<QString, QString> keys;
    for (QAction *a : e->findChildren<QAction *>()) {
        for (const QKeySequence &k : a->shortcuts()) {
            const QString key = k.toString();
            QVERIFY2(!keys.contains(key), qPrintable(key + ": " + keys.value(key) + ", " + a->text()));
            keys.insert(key, a->text());
        }
    }
    QCOMPARE(keys.value("Ctrl+P"), QStringLiteral("&Print..."));
    QCOMPARE(keys.value("Ctrl+R"), QStringLiteral("&Right"));
    QCOMPARE(keys.value("Ctrl+I"), QStringLiteral("&Italic"));
    QVERIFY(!keys.value("Ctrl+Shift+I").isEmpty());
    QCOMPARE(e->findChildren<QToolBar *>().size(), 6);
    // The insert menu starts with the image.
    QMenu *insert = e->menuBar()->actions()[3]->menu();
    QCOMPARE(insert->actions()[0], e->actionInsertImage);
    e->actionAbout->trigger();
    QCOMPARE(messages.last().title, QStringLiteral("About"));
}

void TestStatementEditor::context_menu()
{
    statement_editor *e = open();
    place(e, tag_line_text(true, 0, false), 2);
    e->RContext(QPoint());
    QCOMPARE(message_texts(), QStringList{kTagRefused});
    QVERIFY(!e->context_menu);
    place(e, kStatement, 0, 120);
    e->RContext(QPoint());
    QCOMPARE(message_texts().last(), QStringLiteral("The selection contains tags that can't be modified. Please, "
                                                   "avoid their selection to edit the text."));
    messages.clear();
    place(e, kCorrect, 3);
    e->RContext(QPoint());
    QVERIFY(messages.isEmpty());
    QVERIFY(e->context_menu);
    QCOMPARE(texts(e->context_menu),
             (QStringList{"&Color...", "&Bold", "&Italic", "&Underline", "|", "&Left", "&Right", "C&enter",
                          "&Justify", "Table Option", "Image edit or new ", "&Copy", "&Select all", "&Cut",
                          "&Paste"}));
    QCOMPARE(texts(e->menu_table_options), QStringList{"Insert Table here"});
    QCOMPARE(texts(e->menu_image), QStringList{"Insert &Image"});
    e->context_menu->hide();
    // Inside a table: all nine entries.
    numbers = {{2, true}, {2, true}, {80, true}};
    place(e, kCorrect, -1);
    e->actionInsertTable->trigger();
    QTextTable *table = e->textEdit->textCursor().currentTable();
    if (!table) {
        QTextCursor c(e->textEdit->document());
        for (QTextBlock b = e->textEdit->document()->begin(); b.isValid() && !table; b = b.next())
            table = QTextCursor(b).currentTable();
    }
    QVERIFY(table);
    e->textEdit->setTextCursor(table->cellAt(0, 0).firstCursorPosition());
    e->RContext(QPoint());
    QCOMPARE(e->menu_table_options->actions().size(), 9);
    e->context_menu->hide();
    // On an image: its own entry, named by the file alone.
    QImage picture(20, 20, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    chosen_file = dir->filePath(QStringLiteral("blue.png"));
    QVERIFY(picture.save(chosen_file));
    place(e, kStatement, 0);
    e->actionInsertImage->trigger();
    e->RContext(QPoint());
    QCOMPARE(undrawn(texts(e->menu_image)),
             (QStringList{"Insert &Image", "Image edit \"blue.png\" width - height"}));
    e->context_menu->hide();
}

// The Menu key or Shift+F10 where nothing may be edited brings no box: the
// menu opens at the caret with only Copy and Select all enabled, the
// window's own format actions untouched. Asked for by the pointer there,
// the box as before; from the keyboard inside a part, the whole menu.
void TestStatementEditor::menu_key_where_nothing_is_edited()
{
    statement_editor *e = open();
    QVERIFY(active(e));
    myTextEdit *edit = e->textEdit;
    const QStringList opened = block_texts(edit->document());
    const auto ask = [&](QContextMenuEvent::Reason reason) {
        const QPoint at = edit->cursorRect().center();
        QContextMenuEvent request(reason, at, edit->viewport()->mapToGlobal(at));
        QApplication::sendEvent(reason == QContextMenuEvent::Keyboard ? static_cast<QWidget *>(edit)
                                                                      : edit->viewport(),
                                &request);
    };
    const QString tag = tag_line_text(true, 0, false);
    struct where {
        const char *name;
        std::function<void()> place_caret;
    };
    const where refused[] = {{"tag line", [&] { place(e, tag, 2); }},
                             {"gap", [&] { e->textEdit->setTextCursor(QTextCursor(edit->document()->findBlockByNumber(7))); }},
                             {"a mark selected", [&] { place(e, kStatement, 0, 120); }}};
    for (const where &w : refused) {
        w.place_caret();
        messages.clear();
        ask(QContextMenuEvent::Keyboard);
        QVERIFY2(messages.isEmpty(), w.name);
        QVERIFY2(e->context_menu && e->context_menu->isVisible(), w.name);
        QVERIFY(e->context_copy->isEnabled() && e->context_select_all->isEnabled());
        for (QAction *a : e->context_menu->actions())
            if (!a->isSeparator() && a != e->context_copy && a != e->context_select_all)
                QVERIFY2(!a->isEnabled(), qPrintable(QString::fromLatin1(w.name) + ": " + a->text()));
        QVERIFY(e->actionTextBold->isEnabled());
        e->context_menu->hide();
        QTest::keyClick(edit, Qt::Key_F10, Qt::ShiftModifier);
        QTest::keyClick(edit, Qt::Key_Menu);
        QVERIFY2(messages.isEmpty(), w.name);
        QCOMPARE(block_texts(edit->document()), opened);
        // Asked for by the pointer: the box.
        w.place_caret();
        ask(QContextMenuEvent::Mouse);
        QVERIFY2(messages.size() == 1, w.name);
        QVERIFY(!e->context_menu->isVisible());
    }
    place(e, kCorrect, 3);
    messages.clear();
    ask(QContextMenuEvent::Keyboard);
    QVERIFY(messages.isEmpty() && e->context_menu->isVisible());
    QVERIFY(e->context_cut->isEnabled() && e->context_paste->isEnabled());
    QVERIFY(e->menu_image->menuAction()->isEnabled());
    e->context_menu->hide();
}

// What the statement opened with stays as it was; its own image copied and
// pasted stays one file; another statement's file is copied; HTML brought in
// by the HTML code, not by a paste, is taken at the save the same way.
void TestStatementEditor::images_from_elsewhere_become_own_files()
{
    QImage picture(20, 20, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QString folder = __QS_path_user_statement_images;
    for (const QString &name : {"own.png", "other.png"})
        QVERIFY(picture.save(folder + name));
    const QString outside = dir->filePath(QStringLiteral("outside.png"));
    QVERIFY(picture.save(outside));
    const QString opened_with = QStringLiteral("<p>Q <img src=\"/elsewhere/old.png\" /><img src=\"") + folder +
                                QStringLiteral("own.png\" /></p>");
    struct_statement r = stored_record();
    r.QS_statement = opened_with;
    statement_editor *e = open(r, true);
    const auto sources = [e] {
        e->split_document();
        QStringList out;
        for (const QString &part : e->QS_list_parts_html)
            for (const image_source &source : image_sources(part))
                out << source.value;
        return out;
    };
    const QStringList at_opening{"/elsewhere/old.png", folder + "own.png"};
    QCOMPARE(sources(), at_opening);
    // Its own image, copied and pasted into an answer; another statement's, pasted.
    QTextCursor own(e->textEdit->document()->findBlockByNumber(1));
    own.setPosition(own.block().position() + 3);
    own.setPosition(own.position() + 1, QTextCursor::KeepAnchor);
    e->textEdit->setTextCursor(own);
    e->textEdit->copy();
    place(e, QStringLiteral("42"), 0);
    e->textEdit->paste();
    auto *other = new QMimeData;
    other->setHtml(QStringLiteral("<img src=\"") + folder + QStringLiteral("other.png\" />"));
    QApplication::clipboard()->setMimeData(other);
    e->textEdit->paste();
    QCOMPARE(message_texts(), QStringList());
    QCOMPARE(undrawn(sources()), at_opening + QStringList({folder + "own.png", folder + "other.png"}));
    QVERIFY(sources().constLast() != folder + "other.png");
    QVERIFY(e->fileSave());
    QCOMPARE(message_texts(), QStringList());
    // Saved: the file it opened with, named as an earlier version named it,
    // goes as one copy under a name of its own; the one missing here stays.
    const QStringList saved = saved_sources(e);
    QCOMPARE(undrawn(saved), at_opening);
    QVERIFY(saved[1] != folder + "own.png" && QFile::exists(saved[1]));
    QStringList answers;
    get_images_list_from_text(e->QS_list_parts_html, answers);
    QCOMPARE(answers.count(QFileInfo(saved[1]).fileName()), 2);

    // The HTML code: a file and a remote link; Save takes the file, leaves the link out.
    e->textEdit_preview2->setPlainText(opened_with + QStringLiteral("<p><img src=\"") +
                                       QUrl::fromLocalFile(outside).toString() +
                                       QStringLiteral("\" /><img src=\"http://example.com/x.png\" /></p>"));
    e->set_html_code_to_textEdit();
    QVERIFY(e->fileSave());
    QCOMPARE(message_texts(), QStringList{kOneImageLeftOut});
    QCOMPARE(undrawn(saved_sources(e)), at_opening + QStringList{folder + "outside.png"});
    QVERIFY(QFile::exists(saved_sources(e).constLast()));
}

// A readable image is stored whatever suffix its file has: pasted from a
// file and inserted alike. A kind that cannot be written (GIF), or a suffix
// that names no kind, is stored as PNG; PNG and JPEG keep their names.
void TestStatementEditor::any_readable_image_is_stored_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("kind");  // as written; "GIF" from a fixture
    QTest::addColumn<QString>("stored");
    QTest::newRow("gif") << "dot.gif" << QByteArray("GIF") << "dot.png";
    QTest::newRow("no suffix") << "chart" << QByteArray("PNG") << "chart.png";
    QTest::newRow("other suffix") << "graph.webp" << QByteArray("PNG") << "graph.png";
    QTest::newRow("jpeg named png") << "photo.png" << QByteArray("JPEG") << "photo.png";
    QTest::newRow("upper case") << "UP.PNG" << QByteArray("PNG") << "UP.PNG";
    QTest::newRow("jpeg") << "cell.jpeg" << QByteArray("JPEG") << "cell.jpeg";
    QTest::newRow("bmp") << "map.bmp" << QByteArray("BMP") << "map.jpg";
}

void TestStatementEditor::any_readable_image_is_stored()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, kind);
    QFETCH(QString, stored);
    const QString path = dir->filePath(file);
    if (kind == "GIF") {
        QFile gif(path);
        QVERIFY(gif.open(QIODevice::WriteOnly));
        gif.write(QByteArray::fromBase64("R0lGODlhAQABAIAAAAAAAP///yH5BAEAAAAALAAAAAABAAEAAAIBRAA7"));
    } else {
        QImage picture(30, 20, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        QVERIFY(picture.save(path, kind.constData()));
    }
    const QString folder = __QS_path_user_statement_images;
    const auto sources = [](statement_editor *e) {
        QStringList out;
        for (const image_source &source : image_sources(e->textEdit->toHtml()))
            out << source.value;
        return out;
    };
    statement_editor *e = open();
    place(e, kCorrect, 0);
    auto *page = new QMimeData;
    page->setHtml(QStringLiteral("<p>See <img src=\"%1\"></p>").arg(QUrl::fromLocalFile(path).toString()));
    QApplication::clipboard()->setMimeData(page);
    e->textEdit->paste();
    QCOMPARE(message_texts(), QStringList());
    QCOMPARE(undrawn(sources(e)), QStringList{folder + stored});
    QVERIFY(!QImage(sources(e).constFirst()).isNull());

    // Inserted from the file dialog, which offers the same kinds.
    place(e, kWrong, 0);
    chosen_file = path;
    e->actionInsertImage->trigger();
    QCOMPARE(message_texts(), QStringList());
    QCOMPARE(sources(e).size(), 2);
    QVERIFY(!QImage(sources(e).at(1)).isNull());
    // Each file, the second under a name of its own, holds the kind its suffix names.
    for (const QString &source : sources(e)) {
        QImageReader reader(source);
        reader.setDecideFormatFromContent(true);
        const QString suffix = QFileInfo(source).suffix().toLower();
        QCOMPARE(QString::fromLatin1(reader.format()), suffix == QLatin1String("jpg") ? QStringLiteral("jpeg") : suffix);
    }
}

// A drawing program hands its picture over in several kinds, a vector one
// first: the first kind that reads as an image is taken.
void TestStatementEditor::image_handed_over_in_several_kinds()
{
    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    QByteArray png;
    QBuffer buffer(&png);
    QVERIFY(buffer.open(QIODevice::WriteOnly) && picture.save(&buffer, "PNG"));
    statement_editor *e = open();
    place(e, kCorrect, 0);
    auto *data = new QMimeData;
    data->setData(QStringLiteral("image/svg+xml"),
                  "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"30\" height=\"20\"><rect width=\"30\" "
                  "height=\"20\" fill=\"green\"/></svg>");
    data->setData(QStringLiteral("image/png"), png);
    QApplication::clipboard()->setMimeData(data);
    e->textEdit->paste();
    QCOMPARE(message_texts(), QStringList());
    QStringList images;
    get_images_list_from_statement(e->textEdit->toHtml(), images);
    QCOMPARE(undrawn(images), QStringList{"pasted_image.png"});
    QCOMPARE(QImage(__QS_path_user_statement_images + images[0]).size(), picture.size());
}

// An SVG drawing pasted (a file, a link to it, its data) is left out as the
// drawing it is, beside a picture taken; handed over with a picture of
// itself, that picture is taken and nothing said.
void TestStatementEditor::pasted_drawing_said_to_be_one_data()
{
    QTest::addColumn<QString>("source");  // %1: the drawing's file
    QTest::addColumn<bool>("with_picture");
    QTest::addColumn<QStringList>("told");
    const QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"30\" height=\"20\"><rect "
                           "width=\"30\" height=\"20\" fill=\"green\"/></svg>";
    const QStringList drawing{"Images left out: 1. They are SVG drawings, which a statement cannot hold; a statement "
                              "keeps PNG, JPEG, BMP and GIF pictures."};
    QTest::newRow("file") << "%1" << false << drawing;
    QTest::newRow("file: link") << "file://%1" << false << drawing;
    QTest::newRow("data") << "data:image/svg+xml;base64," + QString::fromLatin1(svg.toBase64()) << false << drawing;
    // As drawing programs write it: a byte order mark, the declaration, a comment and the doctype first.
    const QByteArray written = "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!-- Drawn by hand -->\n"
                               "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" "
                               "\"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">\n" +
                               svg;
    QTest::newRow("data as written") << "data:image/svg+xml;base64," + QString::fromLatin1(written.toBase64())
                                     << false << drawing;
    QTest::newRow("data, doctype first")
        << "data:image/svg+xml;base64," +
               QString::fromLatin1(written.mid(written.indexOf("<!DOCTYPE")).toBase64())
        << false << drawing;
    QTest::newRow("with a picture of itself") << "%1" << true << QStringList();
}

void TestStatementEditor::pasted_drawing_said_to_be_one()
{
    QFETCH(QString, source);
    QFETCH(bool, with_picture);
    QFETCH(QStringList, told);
    const QString drawing = dir->filePath(QStringLiteral("drawing.svg"));
    QFile file(drawing);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"30\" height=\"20\"><rect width=\"30\" "
               "height=\"20\" fill=\"green\"/></svg>");
    file.close();
    const QString picture = dir->filePath(QStringLiteral("beside.png"));
    save_picture(picture);
    statement_editor *e = open();
    place(e, kCorrect, 0);
    auto *data = new QMimeData;
    if (with_picture) {
        QImage png(30, 20, QImage::Format_RGB32);
        png.fill(Qt::darkGreen);
        data->setImageData(png);
        data->setHtml(QStringLiteral("<img src=\"%1\">").arg(source.arg(drawing)));
    } else {
        data->setHtml(QStringLiteral("<img src=\"%1\"><img src=\"%2\">").arg(source.arg(drawing), picture));
    }
    QApplication::clipboard()->setMimeData(data);
    e->textEdit->paste();
    QCOMPARE(message_texts(), told);
    QStringList images;
    get_images_list_from_statement(e->textEdit->toHtml(), images);
    // The picture beside it, or the one it came with.
    QCOMPARE(images.size(), 1);
    QVERIFY(images[0].endsWith(QLatin1String(".png")));
}

// A drawing program's copy that holds the drawing alone: told what it is,
// nothing goes in.
void TestStatementEditor::drawing_alone_on_the_clipboard_said_to_be_one()
{
    statement_editor *e = open();
    place(e, kCorrect, 0);
    const QString before = e->textEdit->toHtml();
    auto *data = new QMimeData;
    data->setData(QStringLiteral("image/svg+xml"),
                  "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"30\" height=\"20\"/>");
    QApplication::clipboard()->setMimeData(data);
    e->textEdit->paste();
    QCOMPARE(message_texts(), QStringList{"Images left out: 1. They are SVG drawings, which a statement cannot "
                                          "hold; a statement keeps PNG, JPEG, BMP and GIF pictures."});
    QCOMPARE(e->textEdit->toHtml(), before);
}

// A statement stored pointing at a teacher's file or a remote image (as
// pastes were once taken) is mended at its next save: the file is stored
// with it, the remote image left out and told; its own images stay as they are.
void TestStatementEditor::links_a_statement_was_stored_with_become_own_files()
{
    const QString folder = __QS_path_user_statement_images;
    save_picture(folder + QStringLiteral("own.png"));
    const QString desktop = dir->filePath(QStringLiteral("chart 1.png"));
    save_picture(desktop);
    struct_statement r = stored_record();
    r.QS_statement = QStringLiteral("<p>Q <img src=\"%1own.png\" /><img src=\"own.png\" /><img src=\"%2\" />"
                                    "<img src=\"https://example.com/x.png\" /></p>")
                         .arg(folder, QUrl::fromLocalFile(desktop).toString(QUrl::FullyEncoded));
    statement_editor *e = open(r, true);
    e->lineEdit_name->setText(QStringLiteral("Mended"));
    QVERIFY(e->fileSave());
    QCOMPARE(message_texts(), QStringList{kOneImageLeftOut});
    // Its own file, named as an earlier version named it, goes under a name
    // of its own.
    QCOMPARE(undrawn(saved_sources(e)), (QStringList{folder + "own.png", "own.png", folder + "chart 1.png"}));
    QVERIFY(QFile::exists(saved_sources(e).constLast()));
    // Sent: the new files uploaded; nothing of the links' names removed (the
    // folder's "x.png" may be another statement's).
    QStringList current;
    get_images_list_from_text(e->QS_list_parts_html, current);
    const image_changes changes =
        statement_image_changes(current, e->_QS_list_images_in_text_at_beginning, false, {});
    QCOMPARE(undrawn(changes.upload), (QStringList{"own.png", "chart 1.png"}));
    QCOMPARE(changes.remove, QStringList{"own.png"});
}

// Rich text whose text holds a "~" (a statement of the old program, a web
// page) goes in with its "~" as "-", its images and its formatting kept.
void TestStatementEditor::pasted_rich_text_with_a_tilde_keeps_its_images()
{
    const QString folder = __QS_path_user_statement_images;
    save_picture(folder + QStringLiteral("own.png"));
    const QString outside = dir->filePath(QStringLiteral("outside.png"));
    save_picture(outside);
    struct_statement r = stored_record();
    r.QS_statement = QStringLiteral("<p>About ~5 <b>moles</b> <img src=\"%1own.png\" /></p>").arg(folder);
    statement_editor *e = open(r, true);
    const auto images = [e] {
        QStringList out;
        get_images_list_from_statement(e->textEdit->toHtml(), out);
        return out;
    };
    // Its own paragraph copied into an answer.
    place(e, QStringLiteral("About ~5 moles ") + QChar(QChar::ObjectReplacementCharacter), 0, 16);
    e->textEdit->copy();
    place(e, QStringLiteral("3.14"), 0);
    e->textEdit->paste();
    // Another program's, with a file of the teacher's.
    place(e, QStringLiteral("42"), 0);
    auto *page = new QMimeData;
    page->setHtml(QStringLiteral("<p>Near ~3 <img src=\"%1\"></p>").arg(QUrl::fromLocalFile(outside).toString()));
    page->setText(QStringLiteral("Near ~3 "));
    QApplication::clipboard()->setMimeData(page);
    e->textEdit->paste();
    QCOMPARE(message_texts(), QStringList());
    QCOMPARE(undrawn(images()), (QStringList{"own.png", "own.png", "outside.png"}));
    const QStringList blocks = block_texts(e->textEdit->document());
    const QChar image(QChar::ObjectReplacementCharacter);
    QVERIFY2(blocks.contains(QStringLiteral("About -5 moles ") + image + QStringLiteral("3.14")), qPrintable(blocks.join('|')));
    QVERIFY2(blocks.contains(QStringLiteral("Near -3 ") + image + QStringLiteral("42")), qPrintable(blocks.join('|')));
    QVERIFY(e->tags_intact());
    // The bold word stays bold.
    const QTextBlock pasted = e->textEdit->document()->find(QStringLiteral("About -5 moles")).block();
    QTextCursor bold(pasted);
    bold.setPosition(pasted.position() + 10);
    QVERIFY(bold.charFormat().fontWeight() >= QFont::Bold);
    // Nor does the text take a font of the machine's.
    const QTextBlock near = e->textEdit->document()->find(QStringLiteral("Near -3")).block();
    QTextCursor plain(near);
    plain.setPosition(near.position() + 2);
    QVERIFY(!plain.charFormat().hasProperty(QTextFormat::FontFamilies));
    QVERIFY(!plain.charFormat().hasProperty(QTextFormat::FontPointSize));
}

void TestStatementEditor::preview_and_its_pdf()
{
    statement_editor *e = open(stored_record(), true);
    e->checkBox_ans_inline->setChecked(false);
    QVERIFY(e->textEdit_preview2->toPlainText().contains(QLatin1String("*a) 6.022e23")));
    QVERIFY(e->textEdit_preview2->toPlainText().contains(QLatin1String("d) 42")));
    e->pushButton_HTML->click();
    QVERIFY(e->textEdit_preview2->toPlainText().contains(QLatin1String("<p")));
    e->pushButton_HTML->click();
    chosen_file = dir->filePath(QStringLiteral("avogadro"));
    e->actionExportPdf->trigger();
    const QString pdf = chosen_file + QStringLiteral(".pdf");
    QVERIFY(QFile::exists(pdf));
    std::unique_ptr<Poppler::Document> doc = Poppler::Document::load(pdf);
    QVERIFY(doc && doc->numPages() == 1);
    const QString text = doc->page(0)->text(QRectF());
    QVERIFY2(text.contains(QLatin1String("*a) 6.022e23")), qPrintable(text));
    QVERIFY(text.contains(QLatin1String("*c) 3.14")));
    QVERIFY(text.contains(QLatin1String("d) 42")));
    QVERIFY(!text.contains(QLatin1String("zorvik")));
    if (const QString keep = qEnvironmentVariable("ZORVIK_STATEMENT_SHOTS"); !keep.isEmpty())
        QFile::copy(pdf, keep + QStringLiteral("/statement_preview.pdf"));
    // Print: the statement document itself, its tag lines included.
    const QString printed = dir->filePath(QStringLiteral("printed.pdf"));
    set_print_dialog_hook([&](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed);
        return true;
    });
    e->actionPrint->trigger();
    std::unique_ptr<Poppler::Document> paper = Poppler::Document::load(printed);
    QVERIFY(paper && paper->numPages() >= 1);
    QVERIFY(paper->page(0)->text(QRectF()).contains(QLatin1String("<~zorvik.statement>")));
    // The print preview shows the preview, as the PDF does.
    const QString previewed = dir->filePath(QStringLiteral("previewed.pdf"));
    set_print_preview_hook([&](QPrinter &printer, const std::function<int(QPrinter *)> &paint) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(previewed);
        QCOMPARE(paint(&printer), 1);
    });
    e->actionPrintPreview->trigger();
    std::unique_ptr<Poppler::Document> shown = Poppler::Document::load(previewed);
    QVERIFY(shown && shown->page(0)->text(QRectF()).contains(QLatin1String("*b) 6.022 x 10^23")));
}

// On every screen the preview opens with 10-point text at least 8 pixels
// high, on the page as it prints: on a laptop's screen a whole line of the
// page shows, the text pane narrowing; on a smaller one what does not fit
// scrolls across; on a desk's the page shows whole.
void TestStatementEditor::preview_readable_at_opening()
{
    if (!qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(QLatin1String("offscreen")))
        QSKIP("the screens are the offscreen platform's");
    const qreal page = QPageSize(QPageSize::A4).sizePoints().width();
    for (QScreen *screen : QGuiApplication::screens()) {
        caller.setScreen(screen);
        caller.setGeometry(QRect(screen->availableGeometry().topLeft() + QPoint(100, 100), QSize(400, 300)));
        caller.show();
        QVERIFY(QTest::qWaitForWindowExposed(&caller));
        statement_editor *e = open(stored_record(), true);
        e->show();
        QVERIFY(QTest::qWaitForWindowExposed(e));
        printed_page_view *pane = e->textEdit_preview2;
        const qreal scale = pane->page_scale();
        const QString where = screen->name() + QStringLiteral(": scale %1, %2 px wide").arg(scale).arg(pane->width());
        QVERIFY2(10.0 * pane->logicalDpiY() / 72.0 * scale >= 8, qPrintable(where));
        QCOMPARE(pane->lineWrapColumnOrWidth(), qRound(page));
        QScrollBar *across = pane->horizontalScrollBar();
        QVERIFY2(across->maximum() + pane->viewport()->width() / scale >= page - 1, qPrintable(where));
        // A line of the page: its text width from the document's margin, at the scale drawn.
        const qreal line_end =
            pane->page_left() + (pane->document()->documentMargin() + printed_text_width()) * scale;
        if (screen->availableGeometry().width() >= 1280)
            QVERIFY2(across->value() == 0 && pane->viewport()->width() >= line_end, qPrintable(where));
        if (screen->availableGeometry().width() >= 1920)
            QVERIFY2(across->maximum() == 0 && pane->viewport()->width() >= page * scale - 1, qPrintable(where));
        e->close();
        caller.hide();
    }
    caller.setScreen(QGuiApplication::primaryScreen());
}

// Under Xvfb with ZORVIK_STATEMENT_SHOTS=<folder> (QT_QPA_PLATFORM=xcb): a
// duplicated statement with an image and a table; ZORVIK_STATEMENT_SHOTS_LANG
// picks a catalogue.
void TestStatementEditor::screenshots()
{
    const QString folder = qEnvironmentVariable("ZORVIK_STATEMENT_SHOTS");
    if (folder.isEmpty())
        QSKIP("ZORVIK_STATEMENT_SHOTS not set");
    QTranslator translator;
    const QString lang = qEnvironmentVariable("ZORVIK_STATEMENT_SHOTS_LANG");
    if (!lang.isEmpty()) {
        QVERIFY(translator.load(QStringLiteral(":/myresources/trans_") + lang));
        QApplication::installTranslator(&translator);
    }
    QImage picture(160, 90, QImage::Format_RGB32);
    picture.fill(QColor(220, 235, 250));
    for (int x = 20; x < 140; ++x)
        picture.setPixelColor(x, 80 - (x - 20) / 2, QColor(30, 120, 60));
    QVERIFY(picture.save(__QS_path_user_statement_images + QStringLiteral("slope.png")));
    struct_statement r = stored_record();
    r.QS_statement = QStringLiteral("<p>What is the slope of the line?</p><p><img src=\"") +
                     __QS_path_user_statement_images +
                     QStringLiteral("slope.png\" /></p><table border=\"1\" width=\"60%\"><tr><td><p>x</p></td><td><p>0"
                                    "</p></td><td><p>2</p></td></tr><tr><td><p>y</p></td><td><p>1</p></td><td><p>2"
                                    "</p></td></tr></table>");
    r.QS_answers = QStringLiteral("<p>1/2</p>++||----<p>2</p>++||----<p>0</p>++||----<p>-1/2</p>");
    r.i32_number_answers_correct = 1;
    r.i32_answers_inline = 0;
    const QString suffix = (lang.isEmpty() ? QString() : "_" + lang) + QStringLiteral(".png");
    statement_editor *e = open(r, false);
    e->show();
    QVERIFY(QTest::qWaitForWindowExposed(e));
    QTest::qWait(300);
    window_shots::save(e, folder + QStringLiteral("/statement_editor_opening") + suffix);
    e->resize(1200, 800);
    QTest::qWait(300);
    window_shots::save(e, folder + QStringLiteral("/statement_editor") + suffix);
    // Three labels, one of a long name, as the editor opens.
    const std::vector<struct_labels> labels{
        label(QStringLiteral("Trigonometria esfèrica i geometria analítica de l'espai, 2n."), "21", "#3c78d8"),
        label(QStringLiteral("Física"), "22", "#e06666"), label(QStringLiteral("Laboratori"), "23", "#93c47d")};
    auto *labelled = new statement_editor(QStringLiteral("ana"), nullptr, stored_record(QStringLiteral("21,22,23")),
                                          labels, QStringLiteral("Subject"), QString(), {"Chemistry"}, {"2nd"},
                                          {"Moles"}, {}, {41}, true, nullptr);
    labelled->setAttribute(Qt::WA_DeleteOnClose);
    labelled->show();
    QVERIFY(QTest::qWaitForWindowExposed(labelled));
    QTest::qWait(300);
    window_shots::save(labelled, folder + QStringLiteral("/statement_editor_labels") + suffix);
    // A pasted SVG drawing: the box that says what it is.
    QFile svg(dir->filePath(QStringLiteral("drawing.svg")));
    QVERIFY(svg.open(QIODevice::WriteOnly));
    svg.write("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"30\" height=\"20\"/>");
    svg.close();
    set_message_hook([&](const MessageRequest &m) {
        QMessageBox box;
        fill_message_box(box, m);
        box.show();
        if (QTest::qWaitForWindowExposed(&box))
            window_shots::save(&box, folder + QStringLiteral("/statement_svg_left_out") + suffix);
        return int(QMessageBox::Ok);
    });
    statement_editor *drawing = open();
    // Into the statement's text, named in any language.
    QTextCursor into(drawing->textEdit->document()->findBlockByNumber(1));
    into.movePosition(QTextCursor::EndOfBlock);
    drawing->textEdit->setTextCursor(into);
    auto *data = new QMimeData;
    data->setHtml(QStringLiteral("<img src=\"%1\">").arg(svg.fileName()));
    QApplication::clipboard()->setMimeData(data);
    drawing->textEdit->paste();
    QApplication::removeTranslator(&translator);
}

// Screens of their own, whatever the platform's default: a laptop's
// 1280 x 800, an old 1024 x 768, a desk's 1920 x 1080 and a wide laptop's
// 1366 x 768.
int main(int argc, char **argv)
{
    QTemporaryDir screens;
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen" && screens.isValid()) {
        const QString config = screens.filePath(QStringLiteral("screens.json"));
        QFile file(config);
        if (file.open(QIODevice::WriteOnly))
            file.write(R"({"screens": [
                {"name": "laptop", "x": 0, "y": 0, "width": 1280, "height": 800, "logicalDpi": 96},
                {"name": "old", "x": 1280, "y": 0, "width": 1024, "height": 768, "logicalDpi": 96},
                {"name": "desk", "x": 2304, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96},
                {"name": "wide", "x": 4224, "y": 0, "width": 1366, "height": 768, "logicalDpi": 96}]})");
        file.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    }
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestStatementEditor test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "test_statement_editor.moc"
