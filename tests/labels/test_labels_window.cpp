// The labels window and the subjects and grades dialog on their own (no
// server): the form, the rows, sorting, the CSV export, the colour picker,
// closing, and saving refused while there is no connection.
#include "../mainwindow/window_fixture.h"
#include "app/core/csv_file.h"
#include "app/core/globals.h"
#include "app/input_dialogs.h"
#include "connection/client_connection.h"
#include "labels/my_combo_labels.h"
#include "labels/set_label_attributes.h"
#include "labels/set_labels.h"
#include "labels_fixture.h"
#include "texttools/color_picker.h"
#include "tests/support/window_shots.h"
#include <QCheckBox>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTranslator>
#include <QtTest>
#include <memory>

namespace {
// Separators have no text, so they are written as "|" and a comparison checks the grouping too.
// The "&" of the keyboard shortcuts is kept.
QStringList action_texts(const QList<QAction *> &actions)
{
    QStringList out;
    for (const QAction *a : actions)
        out << (a->isSeparator() ? QStringLiteral("|") : a->text());
    return out;
}

// A cell may hold the control itself or a container around it; both are tried, in that order. Null
// when the cell has no widget or none of the type T, so the callers, which use the result at once,
// must name a column that holds that control.
template <class T> T *control(set_labels &w, int row, int column)
{
    QWidget *cell = w.table_data->cellWidget(row, column);
    if (auto *direct = qobject_cast<T *>(cell))
        return direct;
    return cell ? cell->findChild<T *>() : nullptr;
}

}  // namespace

// Each test opens its windows through open(), which records them for cleanup(). The connection
// they get is made but not connected, so a save can be tried and is refused. Questions and
// messages go to the scripted answers, which keep their texts and reply with the button set by the
// test.
class TestLabelsWindow : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void form();
    void opening_data();
    void opening();
    void rows_shown_as_stored();
    void degrees_stored_in_another_language();
    void add_row_defaults();
    void duplicate_and_remove();
    void removal_cancelled_changes_nothing();
    void widget_of_another_row();
    void sorting();
    void names_in_the_language_order();
    void attribute_columns_refilled();
    void csv_export();
    void colour_picked();
    void closing();
    void no_connection();
    void screenshots();

private:
    // The defaults give a window with no subjects, no grades and no calling window; a test names
    // just what it is about.
    set_labels *open(const std::vector<struct_labels> &labels, const QStringList &subjects = {},
                     const QStringList &grades = {}, const QString &caption_1 = QStringLiteral("Subject"),
                     const QString &caption_2 = QStringLiteral("Grade"), QWidget *caller = nullptr);

    std::unique_ptr<ScreenlessAnswers> answers;
    std::unique_ptr<ClientConnection> offline;
    // Owned here and deleted in cleanup(), so a test may close a window but must not delete it.
    std::vector<set_labels *> windows;
};

// Runs before each test and data row, so the recorded texts start empty. closing() relies on that
// when it counts the questions from 0.
void TestLabelsWindow::init()
{
    answers = std::make_unique<ScreenlessAnswers>();
    offline = std::make_unique<ClientConnection>();
}

// The windows go first, while the connection they point to still exists, and with the flag up so
// that unsaved changes raise no question.
void TestLabelsWindow::cleanup()
{
    __b_forced_closed = true;
    for (set_labels *w : windows)
        delete w;
    windows.clear();
    __b_forced_closed = false;
    offline.reset();
    answers.reset();
    set_text_hook(nullptr);
}

set_labels *TestLabelsWindow::open(const std::vector<struct_labels> &labels, const QStringList &subjects,
                                   const QStringList &grades, const QString &caption_1, const QString &caption_2,
                                   QWidget *caller)
{
    // Built directly and not by the main window, so a test controls the list, the captions and the
    // calling window.
    auto *w = new set_labels(QStringLiteral("bob"), offline.get(), labels, caption_1, caption_2, subjects, grades,
                             caller, nullptr);
    windows.push_back(w);
    // Shown, because several tests check that a window stays visible after a refused close.
    w->show();
    return w;
}

// Fixes the visible form: headers, menus, tool bar, state after opening and help text. No
// translator is installed, so the texts are the English ones in the source.
void TestLabelsWindow::form()
{
    set_labels &w = *open(wire_fixture(), {"Algebra"});
    QCOMPARE(w.windowTitle(), QStringLiteral("Set labels"));
    QCOMPARE(w.table_data->columnCount(), int(set_labels::column_count));
    QStringList headers;
    for (int c = 0; c < w.table_data->columnCount(); ++c)
        headers << w.table_data->horizontalHeaderItem(c)->text();
    QCOMPARE(headers, (QStringList{"Color", "Label Name", "Academic", "Degree", "Matter", "Subject", "Grade",
                                   "Department", "Group", "Description", "Ref_number"}));
    // The reference number stays in the table, where sorting, copying and export treat it like
    // other columns, but the teacher doesn't see it.
    QVERIFY(w.table_data->isColumnHidden(set_labels::col_ref_number));
    QVERIFY(w.label->text().startsWith(QStringLiteral("Example:")));
    QCOMPARE(w.label->text().count(QLatin1Char('|')), 9);
    QCOMPARE(action_texts(w.menuFile->actions()),
             (QStringList{"&Import From Excel (.csv)", "&Export to Excel (.csv)", "&Generate templates (PDF)", "|",
                          "Save", " Close and back"}));
    // The action is still in the menu, so the list above contains it, though it is not shown.
    QVERIFY(!w.actionImport_From_Excel_csv->isVisible());
    QCOMPARE(action_texts(w.menuEdit->actions()),
             (QStringList{"Sort", "|", "&Add Row", "Dupli&cate Row", "|", "&Delete Row", "Remove All Rows"}));
    QCOMPARE(action_texts(w.menuView->actions()), (QStringList{"|", "Manage Subjects and Grades"}));
    QCOMPARE(action_texts(w.menuAbout->actions()), QStringList{"Help"});
    QStringList bar = action_texts(w.toolBar->actions());
    // Entry 5 is the stretch between the two halves of the bar; a fixed word stands in for
    // whatever text it has.
    bar.replace(5, QStringLiteral("<spacer>"));
    QCOMPARE(bar, (QStringList{"&Add Row", "Dupli&cate Row", "|", "&Delete Row", "|", "<spacer>", "Sort", "|", "Save",
                               "|", " Close and back"}));
    // Opened as stored: nothing to save, the last row current.
    QVERIFY(!w.is_modified() && !w.actionSave->isEnabled());
    // Rows count from 0, so the second of the two fixture rows is current.
    QCOMPARE(w.current_row(), 1u);
    QCOMPARE(w.degrees().size(), 9);
    QCOMPARE(w.matters().size(), 33);
    // The first matter and the last degree are checked along with the counts, which pins the order
    // of the lists without writing them out.
    QCOMPARE(control<QComboBox>(w, 0, set_labels::col_matter)->itemText(0), QStringLiteral("Archeology"));
    QCOMPARE(control<QComboBox>(w, 0, set_labels::col_degree)->itemText(8), QStringLiteral("Other"));

    w.actionHelp->trigger();
    QCOMPARE(answers->texts.last(), QStringLiteral("This form is devoted to manage the labels used to define the "
                                                   "statements and tests that you create.\n"));
}

// An empty caption has a fallback of its own for each column, so each is left empty in turn.
// Counted from 0, header 5 is the subject and header 6 the grade.
void TestLabelsWindow::opening_data()
{
    QTest::addColumn<QString>("caption_1");
    QTest::addColumn<QString>("caption_2");
    QTest::addColumn<QString>("header_5");
    QTest::addColumn<QString>("header_6");
    QTest::newRow("both") << "Topic" << "Year" << "Topic" << "Year";
    QTest::newRow("no first") << "" << "Year" << "Subjects" << "Year";
    QTest::newRow("no second") << "Topic" << "" << "Topic" << "Grades";
}

// Also checks an empty list, where the actions that need a row are off until one is added.
void TestLabelsWindow::opening()
{
    QFETCH(QString, caption_1);
    QFETCH(QString, caption_2);
    set_labels &w = *open({}, {}, {}, caption_1, caption_2);
    QFETCH(QString, header_5);
    QFETCH(QString, header_6);
    QCOMPARE(w.table_data->horizontalHeaderItem(set_labels::col_subject)->text(), header_5);
    QCOMPARE(w.table_data->horizontalHeaderItem(set_labels::col_grade)->text(), header_6);
    // An empty list: a disabled table until a row is added.
    QVERIFY(!w.table_data->isEnabled());
    QVERIFY(!w.action_Duplicate_Permutation->isEnabled() && !w.action_Remove_Row->isEnabled());
    QVERIFY(!w.actionSave->isEnabled());
    // A value of its own for "no row", since 0 would mean the first one.
    QCOMPARE(w.current_row(), set_labels::no_row);
    w.action_Add_Permutation->trigger();
    QVERIFY(w.table_data->isEnabled());
    QVERIFY(w.action_Duplicate_Permutation->isEnabled() && w.action_Remove_Row->isEnabled());
    QVERIFY(w.actionSave->isEnabled() && w.is_modified());
}

// What a row shows, what its hidden keys hold and what get_row_values() reads must agree, also for
// stored values that the lists don't offer.
void TestLabelsWindow::rows_shown_as_stored()
{
    set_labels &w = *open(wire_fixture(), {"Algebra"});
    QCOMPARE(column_texts(w, set_labels::col_color), (QStringList{"#ff0000", "#00ff00"}));
    QCOMPARE(column_texts(w, set_labels::col_academic), (QStringList{"1", "0"}));
    // A degree not in the list shows no entry; it is read as " ".
    QCOMPARE(control<QComboBox>(w, 1, set_labels::col_degree)->currentIndex(), -1);
    QCOMPARE(column_texts(w, set_labels::col_degree), (QStringList{"School", " "}));
    QCOMPARE(column_texts(w, set_labels::col_subject), (QStringList{"Algebra", " "}));
    // The sort keys are invisible, the name is not.
    QCOMPARE(w.table_data->item(0, set_labels::col_color)->font().pointSize(), 1);
    QVERIFY(w.table_data->item(0, set_labels::col_name)->font().bold());
    QVERIFY(w.table_data->item(0, set_labels::col_name)->font().pointSize() > 1);
    struct_labels l;
    QVERIFY(w.get_row_values(0, l));
    // Three hyphens have a meaning on the wire, but in the window the text is kept as written.
    QCOMPARE(l.QS_description, QStringLiteral("x---y"));
    QCOMPARE(l.QS_department, QStringLiteral(" "));
    l.label_name = QStringLiteral("untouched");
    // The rows are 0 and 1, so 2 is out of range: the call returns false and leaves the struct as
    // it was, which the marker name shows.
    QVERIFY(!w.get_row_values(2, l));
    QCOMPARE(l.label_name, QStringLiteral("untouched"));

    // A subject no longer in the list shows " " and is saved so.
    set_labels &gone = *open({make_label("#123456", "Old", false, "", "", "Latin", "", "", "", "", "1")},
                             {"Algebra"});
    QCOMPARE(control<QComboBox>(gone, 0, set_labels::col_subject)->currentText(), QStringLiteral(" "));
    // Eleven fields joined by "+++": colour, name and academic mark, seven blanks from degree to
    // description, then the reference number. An empty field goes as one blank, and the lost
    // subject Latin does too.
    QCOMPARE(payload_of(gone), QStringLiteral("#123456+++Old+++0+++ +++ +++ +++ +++ +++ +++ +++1"));
}

// A degree or matter stored in English or in the other translation is shown,
// and saved, in the teacher's language; an unknown one as the rule says.
void TestLabelsWindow::degrees_stored_in_another_language()
{
    // Installed before the window is made, because its lists of degrees and matters are translated
    // at that point.
    QTranslator catalan;
    QVERIFY(catalan.load(QStringLiteral(":/myresources/trans_ca")));
    QApplication::installTranslator(&catalan);
    set_labels &w = *open({make_label("#123456", "A", true, "School", "History", " ", " ", "", "", "", "1"),
                           make_label("#654321", "B", true, "Universidad", "Historia", " ", " ", "", "", "", "2"),
                           make_label("#abcdef", "C", true, "Kindergarten", "History", " ", " ", "", "", "", "3")});
    // The texts stay in Catalan without the translator: they were fixed when the window was
    // filled. Taking it out before the comparisons keeps it from reaching other tests.
    QApplication::removeTranslator(&catalan);
    // School is the English form and Universidad the Spanish one; both are recognised and shown in
    // Catalan. Kindergarten is in no list and reads as blank.
    QCOMPARE(column_texts(w, set_labels::col_degree), (QStringList{"Escola", "Universitat", " "}));
    QCOMPARE(column_texts(w, set_labels::col_matter), (QStringList{"Història", "Història", "Història"}));
}

// A new row gets fixed defaults and a drawn reference number. The highest stored number is 5, so
// the draw must lie from 6 to 105, that is from the highest plus 1 to the highest plus 100.
void TestLabelsWindow::add_row_defaults()
{
    std::vector<struct_labels> labels{make_label("#000000", "One", false, "", "", "", "", "", "", "", "3"),
                                      make_label("#000000", "Two", false, "", "", "", "", "", "", "", "5")};
    set_labels &w = *open(labels, {"Math", "Art"}, {"1st"});
    QSet<int> refs;
    // Many rounds, as a single draw could fall in the range by luck. The added row is removed at
    // the end of each, so the highest number is 5 again for the next.
    for (int k = 0; k < 40; ++k) {
        w.action_Add_Permutation->trigger();
        struct_labels l;
        QVERIFY(w.get_row_values(quint32(w.table_data->rowCount() - 1), l));
        QCOMPARE(l.color, QColor(255, 255, 255));
        QCOMPARE(l.label_name, QStringLiteral("New label"));
        QVERIFY(l.b_academic);
        QCOMPARE(l.QS_degree, QStringLiteral("School"));
        QCOMPARE(l.QS_matter, QStringLiteral("Art"));
        // The lists offer Math, Art and 1st, but a new label starts with no subject and no grade,
        // unlike degree and matter, which start on a real entry.
        QCOMPARE(l.QS_subject, QStringLiteral(" "));
        QCOMPARE(l.QS_grade, QStringLiteral(" "));
        QCOMPARE(l.QS_department, QStringLiteral(" "));
        const int ref = l.QS_ref_number.toInt();
        refs.insert(ref);
        QVERIFY2(ref >= 6 && ref <= 105, qPrintable(l.QS_ref_number));
        // Only the first new row's range is the one of 3 and 5.
        w.table_data->removeRow(w.table_data->rowCount() - 1);
    }
    // If the hundred values are equally likely, forty equal draws practically can't happen, so a
    // single value would mean that the number is not drawn.
    QVERIFY(refs.size() > 1);
}

// Walks one table through copying, removing several rows, emptying it, and adding a row to the
// empty table.
void TestLabelsWindow::duplicate_and_remove()
{
    set_labels &w = *open(wire_fixture(), {"Algebra"});
    // The current row (the last) is copied with a new reference number.
    w.table_data->setCurrentCell(0, set_labels::col_name);
    w.action_Duplicate_Permutation->trigger();
    // The copy goes to the end, as row 2, and not next to the row it was made from.
    QCOMPARE(w.table_data->rowCount(), 3);
    struct_labels first, copy;
    w.get_row_values(0, first);
    w.get_row_values(2, copy);
    QCOMPARE(copy.label_name, first.label_name);
    QCOMPARE(copy.color, first.color);
    QCOMPARE(copy.QS_subject, QStringLiteral("Algebra"));
    QCOMPARE(copy.QS_description, first.QS_description);
    // The same rule as for an added row: the fixture's highest number is 12, so the copy gets one
    // from 13 to 112 and not that of its source.
    QVERIFY(copy.QS_ref_number.toInt() >= 13 && copy.QS_ref_number.toInt() <= 112);
    w.action_Add_Permutation->trigger();

    // Cells of three rows selected: the three go after one question.
    w.table_data->clearSelection();
    // With this mode the loop below can add one cell after another; in single selection each new
    // cell would drop the one before.
    w.table_data->setSelectionMode(QAbstractItemView::MultiSelection);
    for (int row : {0, 2, 3})
        w.table_data->setCurrentCell(row, set_labels::col_name, QItemSelectionModel::Select);
    const int asked = answers->texts.size();
    w.action_Remove_Row->trigger();
    QCOMPARE(answers->texts.size(), asked + 1);
    QCOMPARE(answers->texts.last(), QStringLiteral("You are going to remove this label."));
    // Rows 0, 2 and 3 were selected, so the fixture's second label remains. Removing from the top
    // down without care would shift the later rows and take a wrong one.
    QCOMPARE(column_texts(w, set_labels::col_name), QStringList{"a|b+c"});
    // The current row has to be valid again after the removal, and the one row left is now row 0.
    QCOMPARE(w.current_row(), 0u);

    w.actionRemove_All_Rows->trigger();
    QCOMPARE(answers->texts.last(), QStringLiteral("You are going to remove the content of the table."));
    QCOMPARE(w.table_data->rowCount(), 0);
    QVERIFY(!w.table_data->isEnabled() && !w.action_Remove_Row->isEnabled());
    QCOMPARE(w.current_row(), set_labels::no_row);
    // An empty table gives an empty text and not a row of blanks, which the server would read as a
    // label.
    QCOMPARE(payload_of(w), QString());
    // A new row no one pressed yet is not current: Duplicate does nothing.
    w.action_Add_Permutation->trigger();
    // Adding a row enables the action, but no row is current yet, so it has to cope with no_row
    // and copy nothing.
    w.action_Duplicate_Permutation->trigger();
    QCOMPARE(w.table_data->rowCount(), 1);
}

// Both ways of removing ask first; Cancel must leave the rows and also the modified mark as they
// were.
void TestLabelsWindow::removal_cancelled_changes_nothing()
{
    set_labels &w = *open(wire_fixture(), {"Algebra"});
    answers->button = QMessageBox::Cancel;
    w.table_data->selectRow(0);
    w.action_Remove_Row->trigger();
    w.actionRemove_All_Rows->trigger();
    QCOMPARE(answers->texts.size(), 2);
    QCOMPARE(w.table_data->rowCount(), 2);
    QVERIFY(!w.is_modified());
}

// The controls cover their cells, so the table doesn't get the mouse press itself. The window has
// to find out which row the control belongs to, or an action such as Duplicate would work on the
// wrong label.
void TestLabelsWindow::widget_of_another_row()
{
    set_labels &w = *open(wire_fixture(), {"Algebra"});
    QCOMPARE(w.current_row(), 1u);
    // A click on row 0's check box: row 0's key follows, and it becomes current.
    QCheckBox *check = control<QCheckBox>(w, 0, set_labels::col_academic);
    QTest::mouseClick(check, Qt::LeftButton);
    // The academic marks were 1 and 0. The click clears row 0 alone, and the hidden key that
    // sorting uses changes with the box.
    QCOMPARE(column_texts(w, set_labels::col_academic), (QStringList{"0", "0"}));
    QCOMPARE(w.current_row(), 0u);
    QVERIFY(w.is_modified() && w.actionSave->isEnabled());

    // A press on row 1's combo makes row 1 current before the popup opens.
    auto *combo = control<myComboLabels>(w, 1, set_labels::col_matter);
    // Counts the signal: one press must announce itself once, and by then the row is current.
    QSignalSpy pressed(combo, &myComboLabels::combo_clicked_signal);
    QTest::mouseClick(combo, Qt::LeftButton);
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(w.current_row(), 1u);
    combo->hidePopup();
    // Set by index with no mouse involved, so the key must follow the change of choice and not the
    // click.
    combo->setCurrentIndex(combo->findText(QStringLiteral("Music")));
    QCOMPARE(column_texts(w, set_labels::col_matter), (QStringList{"Art", "Music"}));
}

// The colour column sorts by the text of the colour, so the rows come out as #0000aa, #00bb00,
// #cc0000. Any change to a key while sorting is on can move its row.
void TestLabelsWindow::sorting()
{
    std::vector<struct_labels> labels{make_label("#cc0000", "C"), make_label("#0000aa", "A"),
                                      make_label("#00bb00", "B")};
    set_labels &w = *open(labels);
    w.actionSort->trigger();
    QVERIFY(w.is_sorting() && w.actionSort->isChecked());
    QCOMPARE(column_texts(w, set_labels::col_name), (QStringList{"A", "B", "C"}));
    // The rows are sent in the order shown, so sorting changes the order in which labels are
    // stored. Rows are joined by "||", and section 2 is the third.
    QVERIFY(payload_of(w).startsWith(QStringLiteral("#0000aa+++A")));
    QCOMPARE(payload_of(w).section(QStringLiteral("||"), 2, 2).left(7), QStringLiteral("#cc0000"));

    // A changed colour re-sorts; its row stays current where it went.
    control<QtColorPicker>(w, 0, set_labels::col_color)->setCurrentColor(QColor("#ff0000"));
    // A goes from #0000aa to #ff0000, now the highest, and moves from row 0 to row 2. A row number
    // taken before the change would then point to B.
    QCOMPARE(column_texts(w, set_labels::col_name), (QStringList{"B", "C", "A"}));
    QCOMPARE(w.current_row(), 2u);
    // A header click sorts by that column's keys.
    w.table_data->horizontalHeader()->sectionClicked(set_labels::col_name);
    // The order is set explicitly, so the result doesn't hang on which direction the header click
    // chose.
    w.table_data->sortByColumn(set_labels::col_name, Qt::DescendingOrder);
    QCOMPARE(column_texts(w, set_labels::col_name), (QStringList{"C", "B", "A"}));

    w.actionSort->trigger();
    QVERIFY(!w.is_sorting());
    w.action_Add_Permutation->trigger();
    // Turning sorting off leaves the rows as they stand and adds the new one at the end. In a
    // table still sorted by falling names, "New label" would have come first.
    QCOMPARE(column_texts(w, set_labels::col_name), (QStringList{"C", "B", "A", "New label"}));
}

// Subjects, grades and label names sort as the teacher's language orders
// them: an accented first letter among its own.
void TestLabelsWindow::names_in_the_language_order()
{
    // The language is a global shared with the other tests, so its value is kept here and put back
    // at the end.
    const QString language = __QS_language;
    __QS_language = QStringLiteral("es");
    set_labels &w = *open({make_label("#111111", QString::fromUtf8("Óptica"), false, "", "", QString::fromUtf8("Geometría"), "1"),
                           make_label("#222222", QString::fromUtf8("Zoología")), make_label("#333333", QString::fromUtf8("Música"))},
                          {QString::fromUtf8("Geometría"), QString::fromUtf8("Álgebra"), QString::fromUtf8("Biología")},
                          {"2", "1"});
    // By plain character code Á (U+00C1) comes after Z, and Álgebra would be last. In the
    // language's order it stands with A, after the blank choice.
    QCOMPARE(w.QS_list_subjects, (QStringList{" ", QString::fromUtf8("Álgebra"), QString::fromUtf8("Biología"),
                                              QString::fromUtf8("Geometría")}));
    auto *subjects = control<QComboBox>(w, 0, set_labels::col_subject);
    QStringList shown;
    for (int k = 0; k < subjects->count(); ++k)
        shown << subjects->itemText(k);
    // The combo is filled in the order of the list, so both show the subjects alike.
    QCOMPARE(shown, w.QS_list_subjects);
    w.table_data->sortByColumn(set_labels::col_name, Qt::AscendingOrder);
    // The table has to compare names in the same way: by code Ó (U+00D3) would come after the Z of
    // Zoología.
    QCOMPARE(column_texts(w, set_labels::col_name),
             (QStringList{QString::fromUtf8("Música"), QString::fromUtf8("Óptica"), QString::fromUtf8("Zoología")}));
    __QS_language = language;
}

// Changing the captions and lists has no effect on the table until refresh_attribute_columns() is
// called. That call renews the headers and combos and keeps each row's choice if it is still
// offered.
void TestLabelsWindow::attribute_columns_refilled()
{
    set_labels &w = *open({make_label("#111111", "One", false, "", "", "Math", "1st"),
                           make_label("#222222", "Two", false, "", "", "Art", "2nd")},
                          {"Math", "Art"}, {"1st", "2nd"});
    w.QS_attribute_caption_1 = QStringLiteral("Topics");
    w.QS_attribute_caption_2 = QStringLiteral("Years");
    w.QS_list_subjects = QStringList{"Math", "Music"};
    w.QS_list_grades = QStringList{"2nd"};
    w.refresh_attribute_columns();
    QCOMPARE(w.table_data->horizontalHeaderItem(set_labels::col_subject)->text(), QStringLiteral("Topics"));
    QCOMPARE(w.table_data->horizontalHeaderItem(set_labels::col_grade)->text(), QStringLiteral("Years"));
    // Row 0 keeps Math and row 1 loses Art, which is no longer listed. For the grades it is the
    // reverse: 1st is gone and 2nd stays.
    QCOMPARE(column_texts(w, set_labels::col_subject), (QStringList{"Math", " "}));
    QCOMPARE(column_texts(w, set_labels::col_grade), (QStringList{" ", "2nd"}));
    auto *subjects = control<QComboBox>(w, 1, set_labels::col_subject);
    // The blank choice and the two new subjects: the combo is emptied before it is filled again,
    // and the blank one is put in front although the new list lacks it.
    QCOMPARE(subjects->count(), 3);
    QCOMPARE(subjects->itemText(0), QStringLiteral(" "));
    QVERIFY(w.is_modified());
}

// Reads the file back with the program's own CSV functions, so a semicolon or a quote inside a
// field is tested both in writing and in reading.
void TestLabelsWindow::csv_export()
{
    QTemporaryDir dir;
    set_labels &w = *open({make_label("#ff0000", "Maths; A", true, "School", "Art", "Algebra", "", "Sci", "1A",
                                      "say \"hi\"", "7"),
                           make_label("#00ff00", "Biología", false, "", "", "", "", "", "", "", "12")},
                          {"Algebra"}, {}, "Topic", "Year");
    // Given without an extension; the export adds ".csv", as the name read below shows.
    answers->save_file = dir.filePath(QStringLiteral("labels"));
    w.action_Export_to_Excel_csv->trigger();
    QCOMPARE(answers->texts.last(), QStringLiteral("Table successfully exported!!!"));
    QStringList lines;
    QVERIFY(read_csv_lines(dir.filePath(QStringLiteral("labels.csv")), lines));
    QCOMPARE(lines.size(), 3);
    // The header line uses the window's captions, here Topic and Year, and includes the reference
    // number although its column is hidden.
    QCOMPARE(split_csv_line(lines[0], ";"),
             (QStringList{"Color", "Label Name", "Academic", "Degree", "Matter", "Topic", "Year", "Department",
                          "Group", "Description", "Ref_number"}));
    // A choice left open is an empty cell, as a spreadsheet writes it.
    QCOMPARE(split_csv_line(lines[1], ";"), (QStringList{"#ff0000", "Maths; A", "1", "School", "Art", "Algebra", "",
                                                   "Sci", "1A", "say \"hi\"", "7"}));
    // The row with mostly empty fields still has eleven cells, so the columns stay aligned.
    QCOMPARE(split_csv_line(lines[2], ";").size(), 11);
    QCOMPARE(split_csv_line(lines[2], ";")[1], QStringLiteral("Biología"));

    // A file that cannot be written: the box, the earlier one kept.
    answers->save_file = dir.filePath(QStringLiteral("missing/labels.csv"));
    w.action_Export_to_Excel_csv->trigger();
    QCOMPARE(answers->texts.last(), QStringLiteral("Error when opening the file. Please try again!!!"));
    QVERIFY(!QFile::exists(answers->save_file));
    // Cancelled: nothing.
    const int boxes = answers->texts.size();
    // An empty file name is how the scripted dialog plays a cancelled one.
    answers->save_file.clear();
    w.action_Export_to_Excel_csv->trigger();
    QCOMPARE(answers->texts.size(), boxes);
}

// Picks a colour in the two ways offered, from the popup's grid and from the colour dialog, and
// checks that key and payload follow.
void TestLabelsWindow::colour_picked()
{
    set_labels &w = *open(wire_fixture(), {"Algebra"});
    auto *picker = control<QtColorPicker>(w, 0, set_labels::col_color);
    QTest::mouseClick(picker, Qt::LeftButton);
    ColorPickerPopup *popup = picker->popup();
    QTRY_VERIFY(popup->isVisible());
    auto *item = qobject_cast<ColorPickerItem *>(popup->widgetAt(4, 5));
    QVERIFY(item);
    // The item takes the colour on release; the press that opened the popup went to the picker.
    QTest::mouseRelease(item, Qt::LeftButton);
    QVERIFY(!popup->isVisible());
    QVERIFY(w.is_modified() && w.actionSave->isEnabled());
    QCOMPARE(w.table_data->item(0, set_labels::col_color)->text(), QStringLiteral("#0080ff"));
    QVERIFY(payload_of(w).startsWith(QStringLiteral("#0080ff+++")));
    // The colour dialog of the more button.
    set_color_hook([](const QColor &, QColorDialog::ColorDialogOptions) { return QColor(0xAB, 0xCD, 0xEF); });
    // Clicks the picker of the second row, and the change is then looked for in section 1 of the
    // payload, which is that row.
    QTest::mouseClick(control<QtColorPicker>(w, 1, set_labels::col_color), Qt::LeftButton);
    control<QtColorPicker>(w, 1, set_labels::col_color)->popup()->getColorFromDialog();
    // The hook is global and would answer the colour dialogs of later tests.
    set_color_hook(nullptr);
    // Eight characters take in the first "+" of the separator, so the colour is known to end after
    // six digits.
    QCOMPARE(payload_of(w).section(QStringLiteral("||"), 1, 1).left(8), QStringLiteral("#abcdef+"));
}

// Three cases in turn, with the recorded texts running on from one to the next: nothing changed,
// changes given up, and a connection that was lost.
void TestLabelsWindow::closing()
{
    // Not modified: no question.
    set_labels *w = open(wire_fixture(), {"Algebra"});
    QVERIFY(w->close());
    QCOMPARE(answers->texts.size(), 0);
    // Modified, No: closed without a word more.
    w = open(wire_fixture(), {"Algebra"});
    w->action_Add_Permutation->trigger();
    answers->button = QMessageBox::No;
    QVERIFY(w->close());
    QCOMPARE(answers->texts, QStringList{"There are changes that have not been saved."});
    // After a lost connection: no question, and the changes stay open.
    w = open(wire_fixture(), {"Algebra"});
    w->action_Add_Permutation->trigger();
    __b_forced_closed = true;
    // The flag stands for the lost connection here. With unsaved changes the close is refused and
    // a notice put in the window, so the work can still be seen.
    QVERIFY(!w->close());
    __b_forced_closed = false;
    // Still the one question of the case before, so the refusal came without a box.
    QCOMPARE(answers->texts.size(), 1);
    QVERIFY(w->is_modified() && w->findChild<QWidget *>(QStringLiteral("lost_connection_notice")));
    // With the flag down the usual question returns, and the No set earlier gives up the changes.
    QVERIFY(w->close());
}

// The rule checked throughout: what could not be sent stays in the window as unsaved, and nobody
// is told that it was saved.
void TestLabelsWindow::no_connection()
{
    ProbeCaller caller;
    set_labels &w = *open(wire_fixture(), {"Algebra"}, {}, "S", "G", &caller);
    w.action_Add_Permutation->trigger();
    w.actionSave->trigger();
    QCOMPARE(answers->texts.last(),
             QStringLiteral("There is no connection with the server: the labels have not been saved."));
    // The calling window is handed the labels after a save, so after a refused one it must have
    // received nothing.
    QVERIFY(caller.payloads.isEmpty());
    QVERIFY(w.is_modified() && w.actionSave->isEnabled());
    // Closing with OK: not saved, so the window stays.
    answers->button = QMessageBox::Ok;
    // OK means save first, which fails again without a connection; closing regardless would lose
    // the added row.
    QVERIFY(!w.close());
    QVERIFY(w.isVisible());

    // The subjects and grades dialog keeps its changes too.
    w.actionManage_Subjects->trigger();
    QList<set_label_attributes *> dialogs = open_windows<set_label_attributes>();
    QCOMPARE(dialogs.size(), 1);
    // The dialog follows the same rule: accepting it without a connection leaves it open and
    // modified.
    set_label_attributes &d = *dialogs.first();
    set_text_hook([](const TextRequest &) { return std::pair<QString, bool>(QStringLiteral("Music"), true); });
    d.pushButton_add_subject->click();
    d.pushButton_do->click();
    QCOMPARE(answers->texts.last(),
             QStringLiteral("There is no connection with the server: the subjects and grades have not been saved."));
    QVERIFY(d.isVisible() && d.is_modified());
    QVERIFY(!d.close());
    // The labels window takes over the dialog's lists once they are saved, so the unsaved Music
    // must not appear in it.
    QVERIFY(!w.QS_list_subjects.contains(QStringLiteral("Music")));
    // A lost connection keeps both with their changes.
    __b_forced_closed = true;
    QVERIFY(!d.close());
    QVERIFY(!w.close());
    __b_forced_closed = false;
    // With the flag down again, No gives up the dialog's changes, and now it may close.
    answers->button = QMessageBox::No;
    QVERIFY(d.close());
}

// Under Xvfb with ZORVIK_LABELS_SHOTS=<folder> (QT_QPA_PLATFORM=xcb): the
// window with rows, the colour popup, the subjects and grades dialog.
void TestLabelsWindow::screenshots()
{
    // Skipped in ordinary runs. The folder must exist already, as nothing here creates it.
    const QString folder = qEnvironmentVariable("ZORVIK_LABELS_SHOTS");
    if (folder.isEmpty())
        QSKIP("ZORVIK_LABELS_SHOTS not set");
    QTranslator translator;
    // Optional second variable with a language code such as "ca". The translator goes in before
    // the window is made, because texts and lists are translated then.
    if (const QString lang = qEnvironmentVariable("ZORVIK_LABELS_SHOTS_LANG"); !lang.isEmpty()) {
        QVERIFY(translator.load(QStringLiteral(":/myresources/trans_") + lang));
        QApplication::installTranslator(&translator);
    }
    std::vector<struct_labels> labels{
        make_label("#3c78d8", "Maths 2B", true, "School", "Mathematics", "Algebra", "Second year", "Sciences", "2B",
                   "Equations and functions", "7"),
        make_label("#e06666", "History 1A", true, "School", "History", "Modern history", "First year",
                   "Humanities", "1A", "From 1500 to 1800", "9"),
        make_label("#93c47d", "Biology lab", false, "University", "Biology", " ", " ", "Sciences", "Lab",
                   "Practical sessions", "12")};
    // The captions a teacher has before naming her own, as the main window gives them.
    set_labels &w = *open(labels, {"Algebra", "Modern history"}, {"First year", "Second year"},
                          QCoreApplication::translate("VentanaPrincipal", "Subject"),
                          QCoreApplication::translate("VentanaPrincipal", "Grade"));
    w.resize(1100, 420);
    // Runs the event loop for a moment so that the window is laid out and painted before the
    // picture is taken.
    QTest::qWait(300);
    window_shots::save(&w, folder + QStringLiteral("/labels_window.png"));
    auto *picker = control<QtColorPicker>(w, 1, set_labels::col_color);
    QTest::mouseClick(picker, Qt::LeftButton);
    QTest::qWait(300);
    window_shots::save(picker->popup(), folder + QStringLiteral("/labels_colour_popup.png"));
    // An open popup holds the mouse and keyboard input, so it is closed before the dialog is
    // opened.
    picker->popup()->hide();
    w.actionManage_Subjects->trigger();
    set_label_attributes *d = open_windows<set_label_attributes>().first();
    QTest::qWait(300);
    window_shots::save(d, folder + QStringLiteral("/labels_attributes.png"));
    // Lets the dialog close without a question; it has no changes to lose.
    __b_forced_closed = true;
    d->close();
    __b_forced_closed = false;
}

QTEST_MAIN(TestLabelsWindow)
#include "test_labels_window.moc"
