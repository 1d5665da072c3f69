// Numbers as a teacher types them: the reading of a typed text, and the
// spin boxes of every form, which take a decimal comma or point and refuse
// the rest with a message, keeping their value.
#include "app/core/typed_number.h"
#include "app/number_fields.h"
#include "tests/support/test_files.h"
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QLocale>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QtTest>
#include <optional>

// Not keys: a turn of the mouse wheel up or down, in a list of keys.
constexpr int kWheelUp = -1;
// Both wheel values are negative, so neither can equal a Qt::Key, whose values are positive, and
// one QList<int> can mix keys and wheel turns.
constexpr int kWheelDown = -2;

// The workers box of the preferences: its special value's word, "Automatic", shown.
bool shown_workers_box(whole_spin_box &workers)
{
    workers.setRange(0, 64);
    // A spin box shows this text instead of the number while its value is its minimum, so the word
    // appears only because 0 is both the bottom of the range and the value set.
    workers.setSpecialValueText(QStringLiteral("Automatic"));
    workers.setValue(0);
    workers.show();
    return QTest::qWaitForWindowExposed(&workers);
}

// QtTest runs a slot once for each row that its partner with the _data suffix adds. In the tests
// that expect or rule out messages, answered_boxes is created before the first key, and its texts
// are then counted to see what the teacher was told.
class TestNumberFields : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls this once before the other slots, so the default locale is set before a box is
    // built.
    void initTestCase()
    {
        // Whatever the machine's locale: here one whose decimal point is a comma.
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    }

    // In the rows where number is false, the 0.0 only fills the column: typed_texts compares the
    // value for the true rows alone.
    void typed_texts_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("number");
        QTest::addColumn<double>("value");
        QTest::newRow("comma") << "0,25" << true << 0.25;
        QTest::newRow("point") << "0.25" << true << 0.25;
        QTest::newRow("negative") << "-1" << true << -1.0;
        QTest::newRow("exponent after a comma") << "1,5e2" << true << 150.0;
        QTest::newRow("spaces around") << " 7,5 " << true << 7.5;
        QTest::newRow("no digit before the point") << ",5" << true << 0.5;
        QTest::newRow("no digit after the point") << "5," << true << 5.0;
        QTest::newRow("letters") << "abc" << false << 0.0;
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("sign alone") << "-" << false << 0.0;
        // A comma and a point together are refused; the comma is not taken as a thousands
        // separator.
        QTest::newRow("two separators") << "1,000.5" << false << 0.0;
        QTest::newRow("exponent without digits") << "1e" << false << 0.0;
        // The spelling is that of a number, but the value is beyond the largest double, about
        // 1.8e308.
        QTest::newRow("too large") << "1e999" << false << 0.0;
        QTest::newRow("a number then text") << "3 points" << false << 0.0;
    }
    void typed_texts()
    {
        QFETCH(QString, typed);
        QFETCH(bool, number);
        QFETCH(double, value);
        const std::optional<double> read = parse_typed_number(typed);
        QCOMPARE(read.has_value(), number);
        // An empty optional must not be dereferenced. The QCOMPARE above leaves the test on a
        // mismatch, so number being true means that a value is there.
        if (number)
            QCOMPARE(*read, value);
    }

    // The arguments after the text are the minimum, the maximum, the number of decimals and the
    // variable that receives the value. With 4 decimals 0,33335 becomes 0.3334; -1 decimals asks
    // for a whole number.
    void fields_of_a_range()
    {
        double v = -7;
        QCOMPARE(read_typed_number("0,33335", 0, 1, 4, v), typed_number_fault::none);
        QCOMPARE(v, 0.3334);
        QCOMPARE(read_typed_number("-1", 0, 1, 4, v), typed_number_fault::out_of_range);
        QCOMPARE(read_typed_number("1,5e2", 0, 1, 4, v), typed_number_fault::out_of_range);
        QCOMPARE(read_typed_number("abc", 0, 1, 4, v), typed_number_fault::not_a_number);
        QCOMPARE(read_typed_number("2,5", 0, 10, -1, v), typed_number_fault::not_whole);
        // Wholeness is judged on the value and not on the spelling: 1,5e1 has a comma but equals
        // 15, while 2,5 above is refused.
        QCOMPARE(read_typed_number("1,5e1", 0, 20, -1, v), typed_number_fault::none);
        QCOMPARE(v, 15.0);
        // A refused text leaves the value as it was.
        v = 3;
        QCOMPARE(read_typed_number("", 0, 10, 2, v), typed_number_fault::not_a_number);
        QCOMPARE(v, 3.0);
    }

    // Here true means that further typing could still bring the text into the range from minimum
    // to maximum, so a box has to let it stand for now. False means that nothing added at the end
    // can help.
    void unfinished_numbers_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<bool>("unfinished");
        QTest::newRow("empty") << "" << 0.0 << 1.0 << true;
        // The sign alone is let through even with a minimum of 0, whereas -1 in the same range is
        // refused further down.
        QTest::newRow("sign") << "-" << 0.0 << 1.0 << true;
        QTest::newRow("comma") << "," << 0.0 << 1.0 << true;
        QTest::newRow("exponent to come") << "1,5e" << 0.0 << 1000.0 << true;
        QTest::newRow("exponent's sign") << "1e-" << 0.0 << 1000.0 << true;
        // Two more digits give 1200 to 1299, all inside the range.
        QTest::newRow("more digits to come") << "12" << 1111.0 << 1399.0 << true;
        // One or two more digits give at most 399, below the range, and three give at least 3000,
        // above it.
        QTest::newRow("no more digits reach the range") << "3" << 1111.0 << 1399.0 << false;
        // Two more digits give 1000 to 1099, still short of 1111, and a third gives at least
        // 10000.
        QTest::newRow("nor after a second one") << "10" << 1111.0 << 1399.0 << false;
        // The zero adds nothing to the value, so 01200 is still possible.
        QTest::newRow("leading zero") << "0" << 1111.0 << 1399.0 << true;
        // More decimals keep the value under 0.4, and the minimum is 0.5. In the next row 0,4 can
        // still grow to 0,45.
        QTest::newRow("decimals stay below") << "0,3" << 0.5 << 1.0 << false;
        QTest::newRow("decimals may reach") << "0,4" << 0.45 << 1.0 << true;
        // Decimals stay above -7, which is over the maximum of -10, and one more digit gives -60
        // or lower, under the minimum of -50. In the next row -1 can become -10 to -19.
        QTest::newRow("below zero, out of reach") << "-6" << -50.0 << -10.0 << false;
        QTest::newRow("more digits below zero") << "-1" << -50.0 << -10.0 << true;
        QTest::newRow("too large already") << "150" << 1.0 << 128.0 << false;
        QTest::newRow("too small already") << "-1" << 0.0 << 1.0 << false;
        QTest::newRow("letters") << "a" << 0.0 << 1.0 << false;
        // An exponent needs a digit before it, so this text is lost from its first letter, unlike
        // 1,5e above.
        QTest::newRow("exponent first") << "e" << 0.0 << 1.0 << false;
        QTest::newRow("two separators") << "1,2," << 0.0 << 9.0 << false;
    }
    void unfinished_numbers()
    {
        QFETCH(QString, typed);
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(bool, unfinished);
        QCOMPARE(typed_number_unfinished(typed, minimum, maximum), unfinished);
    }

    void decimal_box_takes_a_comma_or_a_point()
    {
        test_files::answered_boxes boxes;
        decimal_spin_box box;
        box.setRange(0, 1);
        box.setDecimals(4);
        box.setValue(0.3333);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        // Enter closes each round, and selecting everything first makes the second text replace
        // the first. The value checked after the loop is therefore that of 0.5 alone; 0,25 is
        // checked further down.
        for (const char *typed : {"0,25", "0.5"}) {
            box.selectAll();
            QTest::keyClicks(&box, QString::fromLatin1(typed));
            QTest::keyClick(&box, Qt::Key_Return);
        }
        QCOMPARE(box.value(), 0.5);
        QCOMPARE(box.text(), QStringLiteral("0.5000"));  // a point, whatever the locale
        // The value follows what is typed, as it is typed.
        box.selectAll();
        QTest::keyClicks(&box, QStringLiteral("0,25"));
        // Enter has not been pressed since the typing, so this value comes from the keystrokes
        // alone.
        QCOMPARE(box.value(), 0.25);
        // Gives queued events a chance to run, so a message put off until after the keystrokes
        // would be in the list before it is checked for being empty.
        QCoreApplication::processEvents();
        QVERIFY(boxes.texts.isEmpty());
    }

    // What a teacher types and the box's value after Enter: what cannot
    // become a number of the range is refused as it is typed; a number left
    // unfinished goes back to the value before the typing, not to the digits
    // typed first.
    void refusals_data()
    {
        // The whole column picks the box to type in, message holds the beginning of the expected
        // text, and shown is what the box displays after the refusal.
        QTest::addColumn<bool>("whole");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        // Only the first letter is quoted, because it is refused before the b and the c arrive.
        QTest::newRow("letters") << false << "abc" << "\"a\" is not a number." << "0.3333";
        QTest::newRow("empty") << false << "" << "This field needs a number." << "0.3333";
        QTest::newRow("below") << false << "-1" << "\"-1\" is outside the range of this field, from 0.0000 to 1.0000."
                               << "0.3333";
        // With a maximum of 1 the text is refused at the 5, so the message quotes 1,5 and not the
        // rest. The e2 that follows must not bring a second message.
        QTest::newRow("above, then unfinished") << false << "1,5e2" << "\"1,5\" is outside the range" << "0.3333";
        // Nothing is said at the e, since an exponent may follow; it is Enter that ends the typing
        // and brings the refusal.
        QTest::newRow("unfinished exponent") << false << "0,5e" << "\"0,5e\" is not a number." << "0.3333";
        // Back to what the box held before the typing, not to the "2" or "10" it made so far.
        QTest::newRow("a part of a whole number") << true << "2,5" << "\"2,5\" is not a whole number." << "40%";
        QTest::newRow("beyond a whole range") << true << "101" << "\"101\" is outside the range of this field, from 0 "
                                                                  "to 100."
                                              << "40%";
    }
    void refusals()
    {
        QFETCH(bool, whole);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, shown);
        test_files::answered_boxes boxes;
        decimal_spin_box decimal;
        decimal.setRange(0, 1);
        decimal.setDecimals(4);
        decimal.setValue(0.3333);
        whole_spin_box percent;
        percent.setRange(0, 100);
        percent.setSuffix(QStringLiteral("%"));
        percent.setValue(40);
        // Both boxes are built for each row, but only the chosen one is shown and typed in. The
        // cast gives the two branches of the conditional a common type.
        QAbstractSpinBox &box = whole ? static_cast<QAbstractSpinBox &>(percent) : decimal;
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        box.selectAll();
        // An empty string would send no key at all, so the field is emptied with a real Backspace
        // on the selected text.
        if (typed.isEmpty())
            QTest::keyClick(&box, Qt::Key_Backspace);
        else
            QTest::keyClicks(&box, typed);
        QTest::keyClick(&box, Qt::Key_Return);
        // Waits for the message, which may come from the event loop after the key has been
        // handled.
        QTRY_COMPARE(boxes.texts.size(), 1);
        QVERIFY2(boxes.texts[0].startsWith(message), qPrintable(boxes.texts[0]));
        QCOMPARE(box.text(), shown);
        // Said once, though the box asks again.
        QCoreApplication::processEvents();
        QCOMPARE(boxes.texts.size(), 1);
    }

    // A whole box says whole numbers; the word of a special value gives way to typing.
    void whole_box_with_a_word_for_its_special_value()
    {
        test_files::answered_boxes boxes;
        whole_spin_box workers;
        QVERIFY(shown_workers_box(workers));
        QCOMPARE(workers.text(), QStringLiteral("Automatic"));
        // The cursor goes behind the word with nothing selected, and the digit must still replace
        // the whole word instead of being added to it.
        QTest::keyClick(&workers, Qt::Key_End);
        QTest::keyClicks(&workers, QStringLiteral("4"));
        QCOMPARE(workers.text(), QStringLiteral("4"));
        QCOMPARE(workers.value(), 4);
        // Back at the minimum, so the word is shown again. A single Backspace at its end then has
        // to clear all of it, not just the last letter.
        workers.setValue(0);
        QTest::keyClick(&workers, Qt::Key_End);
        QTest::keyClick(&workers, Qt::Key_Backspace);
        QCOMPARE(workers.text(), QString());
        QTest::keyClicks(&workers, QStringLiteral("12"));
        QTest::keyClick(&workers, Qt::Key_Return);
        QCOMPARE(workers.value(), 12);
        QTest::keyClicks(&workers, QStringLiteral("a"));
        QTRY_COMPARE(boxes.texts.size(), 1);
        // The letter is quoted alone, not as 12a: a spin box selects its text on Enter, so the
        // next key replaces the 12.
        QCOMPARE(boxes.texts[0], QStringLiteral("\"a\" is not a whole number. This field takes digits only, as in 25."));
        QCOMPARE(workers.value(), 12);
    }

    // Emptied and left with Tab, the box gives back what it showed before
    // the typing, its word too, and says so; stepping to the word and back
    // does not leave an older number behind.
    void emptied_box_keeps_what_it_showed_data()
    {
        QTest::addColumn<bool>("whole");
        QTest::addColumn<QList<int>>("steps");  // keys (or kWheelUp, kWheelDown) before the typing
        QTest::addColumn<QString>("typed");     // then typed over the whole text, and erased
        QTest::addColumn<QString>("kept");
        // Goes from 0 to 1 and back to 0, so the box ends on its word again and must return to
        // that word, not to the 1 in between.
        const QList<int> up_and_down{Qt::Key_Up, Qt::Key_Down};
        const QList<int> none;
        QTest::newRow("word, not stepped") << true << none << "" << "Automatic";
        QTest::newRow("stepped to 1 and back to the word") << true << up_and_down << "" << "Automatic";
        QTest::newRow("wheel to 1 and back to the word") << true << QList<int>{kWheelUp, kWheelDown} << ""
                                                         << "Automatic";
        QTest::newRow("stepped to 1") << true << QList<int>{Qt::Key_Up} << "" << "1";
        QTest::newRow("decimal, stepped back to the word") << false << up_and_down << "" << "Automatic";
        // The same step of 1 as in the whole box, shown with the one decimal the test sets.
        QTest::newRow("decimal, stepped to 1") << false << QList<int>{Qt::Key_Up} << "" << "1.0";
        // Digits typed and erased are no value she gave: the box goes back to what it showed before.
        QTest::newRow("digit typed on the word") << true << none << "3" << "Automatic";
        QTest::newRow("digit typed after a step") << true << QList<int>{Qt::Key_Up} << "3" << "1";
        QTest::newRow("decimal, typed with a point") << false << none << "2.5" << "Automatic";
        QTest::newRow("decimal, typed with a comma") << false << none << "2,5" << "Automatic";
    }
    void emptied_box_keeps_what_it_showed()
    {
        QFETCH(bool, whole);
        QFETCH(QList<int>, steps);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        test_files::answered_boxes boxes;
        QWidget form;
        auto *layout = new QVBoxLayout(&form);
        auto *workers = new whole_spin_box;
        workers->setRange(0, 64);
        auto *share = new decimal_spin_box;
        share->setRange(0, 5);
        share->setDecimals(1);
        QAbstractSpinBox *box = whole ? static_cast<QAbstractSpinBox *>(workers) : share;
        box->setSpecialValueText(QStringLiteral("Automatic"));
        layout->addWidget(workers);
        layout->addWidget(share);
        // Gives Tab a further stop after the decimal box, so either box loses the focus to another
        // field.
        layout->addWidget(new QLineEdit);
        form.show();
        form.activateWindow();
        // A widget has the keyboard focus only while its window is active, so activation must come
        // before the focus check below.
        QVERIFY(QTest::qWaitForWindowActive(&form));
        box->setFocus();
        QTRY_VERIFY(box->hasFocus());
        QCOMPARE(box->text(), QStringLiteral("Automatic"));
        for (int key : steps) {
            if (key == kWheelUp || key == kWheelDown) {
                const QPointF at = QPointF(box->rect().center());
                // A turn of 120 is one notch of an ordinary wheel, counted in eighths of a degree,
                // so each event makes one step. The scroll phase is none, as for a plain mouse.
                QWheelEvent wheel(at, box->mapToGlobal(at), QPoint(), QPoint(0, key == kWheelUp ? 120 : -120),
                                  Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
                QApplication::sendEvent(box, &wheel);
            } else {
                QTest::keyClick(box, Qt::Key(key));
            }
        }
        if (!typed.isEmpty()) {
            box->selectAll();
            QTest::keyClicks(box, typed);
            // The text must stand as typed, its comma included, which also shows that the digits
            // were accepted before they are erased.
            QCOMPARE(box->text(), typed);
        }
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        // An empty text counts as unfinished, so Backspace alone brings no message. Tab takes the
        // focus away, which ends the typing and makes the box speak.
        QTest::keyClick(box, Qt::Key_Tab);
        QTRY_COMPARE(boxes.texts.size(), 1);
        QCOMPARE(boxes.texts[0], whole ? QStringLiteral("This field needs a whole number.")
                                       : QStringLiteral("This field needs a number."));
        QCOMPARE(boxes.informatives[0], QStringLiteral("The field keeps \"%1\".").arg(kept));
        QCOMPARE(box->text(), kept);
        const double value = whole ? workers->value() : share->value();
        // The word stands for the minimum, 0; the rows that keep a number have each stepped up
        // once, to 1.
        QCOMPARE(value, kept == QLatin1String("Automatic") ? 0.0 : 1.0);
    }

    // Letters that come by no key of their own (an input method's, a paste
    // from the menu or the middle button) are refused as typed ones, once.
    void whole_box_word_refuses_letters_by_any_way_data()
    {
        QTest::addColumn<bool>("input_method");
        QTest::addColumn<QString>("letters");
        // This letter is in the word on display, yet it must not pass as the start of that word
        // being typed.
        QTest::newRow("input method, a letter of the word") << true << "A";
        QTest::newRow("input method, other letters") << true << "x";
        QTest::newRow("pasted, a part of the word") << false << "Auto";
        QTest::newRow("pasted, other letters") << false << "xy";
    }
    void whole_box_word_refuses_letters_by_any_way()
    {
        QFETCH(bool, input_method);
        QFETCH(QString, letters);
        test_files::answered_boxes boxes;
        whole_spin_box workers;
        QVERIFY(shown_workers_box(workers));
        // Both ways in end at the line edit inside the spin box, so the test addresses it directly
        // and bypasses the key handling of the box.
        auto *edit = workers.findChild<QLineEdit *>();
        QVERIFY(edit);
        workers.selectAll();
        if (input_method) {
            // An input method delivers its finished text in a commit string with no key press, so
            // a check made on key presses alone would miss it.
            QInputMethodEvent commit;
            commit.setCommitString(letters);
            QCoreApplication::sendEvent(edit, &commit);
        } else {
            QGuiApplication::clipboard()->setText(letters);
            // The clipboard text goes in as one piece, so the message quotes all of Auto, where
            // typed letters are refused at the first one.
            edit->paste();
        }
        QTRY_COMPARE(boxes.texts.size(), 1);
        QVERIFY2(boxes.texts[0].startsWith(QStringLiteral("\"%1\" is not a whole number.").arg(letters)),
                 qPrintable(boxes.texts[0]));
        QCOMPARE(workers.text(), QStringLiteral("Automatic"));
        QCoreApplication::processEvents();
        QCOMPARE(boxes.texts.size(), 1);
    }

    void whole_box_reads_its_suffix()
    {
        whole_spin_box percent;
        percent.setRange(0, 100);
        percent.setSuffix(QStringLiteral("%"));
        percent.selectAll();  // the digits, not the suffix
        // The new digits replace the 40-style number only, and the suffix stays behind them. The
        // text is then read as 75%, and the sign must not make it a refused number.
        QTest::keyClicks(&percent, QStringLiteral("75"));
        QTest::keyClick(&percent, Qt::Key_Return);
        QCOMPARE(percent.value(), 75);
        QCOMPARE(percent.text(), QStringLiteral("75%"));
    }
};

QTEST_MAIN(TestNumberFields)
#include "test_number_fields.moc"
