// What a field holds after a message about a value it refused: the message
// names it, and the field holds just that, however the teacher left the box
// (Tab, a click elsewhere, Enter), in English and in Spanish.
#include "app/field_guards.h"
#include "app/message_box.h"
#include "app/number_fields.h"
#include "tests/support/test_files.h"
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QSignalBlocker>
#include <QTextEdit>
#include <QTimer>
#include <QTranslator>
#include <QVBoxLayout>
#include <QtTest>

namespace {
enum class leave { tab, click, enter };
}
Q_DECLARE_METATYPE(leave)

class TestFieldMessages : public QObject {
    Q_OBJECT

    // Leaves `field` as the row says: Tab, a click on `other`, or Enter.
    static void leave_field(QWidget *field, QWidget *other, leave how)
    {
        if (how == leave::tab)
            QTest::keyClick(field, Qt::Key_Tab);
        else if (how == leave::click)
            QTest::mouseClick(other, Qt::LeftButton);
        else
            QTest::keyClick(field, Qt::Key_Return);
    }

    // Types `text` a key at a time, letters beyond ASCII too (which QTest's keys do not take).
    static void type(QWidget *field, const QString &text)
    {
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(field, &press);
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(field, &release);
        }
    }

    // The program's catalogue of `language` installed; English needs none.
    static bool speak(QTranslator &translator, const QString &language)
    {
        if (language == QLatin1String("en"))
            return true;
        return translator.load(QStringLiteral(":/myresources/trans_") + language) &&
               QApplication::installTranslator(&translator);
    }

    // A table's width in %, 10 to 100, set to 60 with its signals blocked, as a dialog fills it.
    static whole_spin_box *table_width_box()
    {
        auto *width = new whole_spin_box;
        width->setRange(10, 100);
        width->setSuffix(QStringLiteral("%"));
        const QSignalBlocker quiet(width);
        width->setValue(60);
        return width;
    }

private slots:
    void messages_name_what_the_field_holds_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("field");  // width: a table's width in %, 10 to 100; line, text: 10 characters
        QTest::addColumn<QString>("typed");  // over the whole text; "paste:" pasted into the emptied field
        QTest::addColumn<leave>("how");
        QTest::addColumn<bool>("emptied");  // then emptied and left the same way
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("informative");
        struct texts {
            QString range, whole, letter, length, kept60, kept25, kept_text, range150;
        };
        const texts en{"\"2\" is outside the range of this field, from 10 to 100.",
                       "This field needs a whole number.",
                       "\"x\" is not a whole number. This field takes digits only, as in 25.",
                       "This field holds at most 10 characters.",
                       "The field keeps \"60%\".",
                       "The field keeps \"25%\".",
                       QString::fromUtf8("The field keeps \"Física\"."),
                       "\"150\" is outside the range of this field, from 10 to 100."};
        const texts es{QString::fromUtf8("«2» está fuera del intervalo de este campo, de 10 a 100."),
                       QString::fromUtf8("Este campo necesita un número entero."),
                       QString::fromUtf8("«x» no es un número entero. Este campo solo admite dígitos, como en 25."),
                       QString::fromUtf8("Este campo admite como máximo 10 caracteres."),
                       QString::fromUtf8("El campo conserva «60%»."),
                       QString::fromUtf8("El campo conserva «25%»."),
                       QString::fromUtf8("El campo conserva «Física»."),
                       QString::fromUtf8("«150» está fuera del intervalo de este campo, de 10 a 100.")};
        // One letter past the limit: the field goes back to the "Física" it held before the typing.
        const QString subject = QString::fromUtf8("Matemàtique");
        const QString held = QString::fromUtf8("Física");
        for (const auto &[language, t] : {std::pair{QStringLiteral("en"), en}, std::pair{QStringLiteral("es"), es}}) {
            for (const auto &[how, name] : {std::pair{leave::tab, "Tab"}, std::pair{leave::click, "click"},
                                            std::pair{leave::enter, "Enter"}}) {
                const QByteArray at = language.toLatin1() + ", " + name;
                // The width was set with the dialog's signals blocked: it goes back to that.
                QTest::addRow("%s: out of range", at.constData())
                    << language << "width" << "2" << how << false << "60%" << t.range << t.kept60;
                // A typed value is kept, however the box was left.
                QTest::addRow("%s: typed, then emptied", at.constData())
                    << language << "width" << "25" << how << true << "25%" << t.whole << t.kept25;
                // Not the 15 the typing made so far: what the field held before it.
                QTest::addRow("%s: the digit past the range", at.constData())
                    << language << "width" << "150" << how << false << "60%" << t.range150 << t.kept60;
                QTest::addRow("%s: a letter", at.constData())
                    << language << "width" << "x" << how << false << "60%" << t.letter << t.kept60;
                QTest::addRow("%s: a line too long", at.constData())
                    << language << "line" << subject << how << false << held << t.length << t.kept_text;
                if (how != leave::enter)  // Enter is a new line in a text box
                    QTest::addRow("%s: a text too long", at.constData())
                        << language << "text" << subject << how << false << held << t.length << t.kept_text;
                QTest::addRow("%s: a paste too long", at.constData())
                    << language << "line" << "paste:" + subject << how << false << held << t.length << t.kept_text;
            }
        }
    }
    void messages_name_what_the_field_holds()
    {
        QFETCH(QString, language);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(leave, how);
        QFETCH(bool, emptied);
        QFETCH(QString, shown);
        QFETCH(QString, message);
        QFETCH(QString, informative);
        QTranslator translator;
        QVERIFY(speak(translator, language));
        test_files::answered_boxes boxes;
        QWidget form;
        auto *layout = new QVBoxLayout(&form);
        whole_spin_box *width = table_width_box();
        auto *line = new QLineEdit(QString::fromUtf8("Física"));
        line->setMaxLength(10);
        auto *text = new QTextEdit;
        text->setPlainText(QString::fromUtf8("Física"));
        make_single_line(text);
        limit_text_length(text, 10);
        auto *other = new QLineEdit;
        for (QWidget *w : {static_cast<QWidget *>(width), static_cast<QWidget *>(line), static_cast<QWidget *>(text),
                           static_cast<QWidget *>(other)})
            layout->addWidget(w);
        guard_field_limits(&form);
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));

        QWidget *box = field == QLatin1String("width") ? static_cast<QWidget *>(width)
                       : field == QLatin1String("line") ? static_cast<QWidget *>(line)
                                                        : static_cast<QWidget *>(text);
        const auto shown_now = [&] {
            return box == width ? width->text() : box == line ? line->text() : text->toPlainText();
        };
        box->setFocus();
        QTRY_VERIFY(box->hasFocus());
        if (box == width)
            width->selectAll();
        else if (box == line && !typed.startsWith(QLatin1String("paste:")))
            line->selectAll();
        else if (box == text)
            text->selectAll();
        if (typed.startsWith(QLatin1String("paste:"))) {
            QApplication::clipboard()->setText(typed.mid(6));
            line->paste();
        } else {
            type(box, typed);
        }
        leave_field(box, other, how);
        if (emptied) {
            QCOMPARE(width->value(), 25);
            QVERIFY(boxes.texts.isEmpty());
            box->setFocus();
            QTRY_VERIFY(box->hasFocus());
            width->selectAll();
            QTest::keyClick(box, Qt::Key_Backspace);
            leave_field(box, other, how);
        }
        // Said once, or once for each letter typed beyond the limit.
        const int said = box != width && !typed.startsWith(QLatin1String("paste:")) ? int(typed.size()) - 10 : 1;
        QTRY_COMPARE(boxes.texts.size(), said);
        QCoreApplication::processEvents();
        QCOMPARE(boxes.texts.size(), said);
        for (int k = 0; k < said; ++k) {
            QCOMPARE(boxes.texts[k], message);
            QCOMPARE(boxes.informatives[k], informative);
        }
        QCOMPARE(shown_now(), shown);
        if (box == width)
            QCOMPARE(width->value(), emptied ? 25 : 60);
        QApplication::removeTranslator(&translator);
    }

    // A real box takes the focus, which ends the typing: a letter typed after
    // a number the box can not take yet names what the box holds once that
    // typing is ended, as it does after the box is closed.
    void a_box_that_takes_the_focus_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("informative");
        QTest::newRow("unfinished, then a letter") << "2x" << "60%" << "The field keeps \"60%\".";
        // Not the 25 the typing made so far: what the box held before it.
        QTest::newRow("a number, then a letter") << "25x" << "60%" << "The field keeps \"60%\".";
        QTest::newRow("a letter alone") << "x" << "60%" << "The field keeps \"60%\".";
    }
    void a_box_that_takes_the_focus()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, informative);
        QWidget form;
        auto *layout = new QVBoxLayout(&form);
        whole_spin_box *width = table_width_box();
        layout->addWidget(width);
        layout->addWidget(new QLineEdit);
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        width->setFocus();
        QTRY_VERIFY(width->hasFocus());
        width->selectAll();
        QStringList said;
        QTimer poll;
        connect(&poll, &QTimer::timeout, &form, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isActiveWindow())
                return;
            said << box->informativeText();
            box->accept();
        });
        poll.start(10);
        type(width, typed);
        QTRY_COMPARE(said.size(), 1);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QCoreApplication::processEvents();
        QCOMPARE(said.size(), 1);
        QCOMPARE(width->text(), shown);
        QCOMPARE(said[0], informative);
    }

    // Typing on while the refusal's box opens: what the keys write reaches
    // neither the box (no letter, space or sign presses its button) nor the
    // field behind it; Enter answers it, and the field holds what it held
    // before the typing.
    void typing_on_does_not_reach_the_box()
    {
        QWidget form;
        auto *layout = new QVBoxLayout(&form);
        auto *line = new QLineEdit(QStringLiteral("Data"));
        line->setMaxLength(10);
        layout->addWidget(line);
        layout->addWidget(new QLineEdit);
        guard_field_limits(&form);
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        line->setFocus();
        QTRY_VERIFY(line->hasFocus());
        line->selectAll();
        QStringList said;
        bool open_after_typing = false;
        QTimer poll;
        connect(&poll, &QTimer::timeout, &form, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isActiveWindow() || !said.isEmpty())
                return;
            said << box->informativeText();
            QWidget *focus = QApplication::focusWidget();
            // "D" and "O" are what the OK button's caption starts with in ca and en.
            for (const Qt::Key key : {Qt::Key_L, Qt::Key_Space, Qt::Key_D, Qt::Key_O, Qt::Key_Apostrophe})
                QTest::keyClick(focus ? focus : box, key);
            open_after_typing = box->isVisible();
            QTest::keyClick(focus ? focus : box, Qt::Key_Return);
        });
        poll.start(10);
        type(line, QStringLiteral("Data i hora"));
        QTRY_COMPARE(said.size(), 1);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QVERIFY(open_after_typing);
        QCOMPARE(said[0], QStringLiteral("The field keeps \"Data\"."));
        QCOMPARE(line->text(), QStringLiteral("Data"));
    }

    // The refusal of characters a Latin-1 field cannot hold names them and
    // advises in the teacher's language, each kind as she can follow it: a
    // Greek letter by its name, a letter written apart typed again, an
    // invisible character deleted where it stands, a dash as a hyphen.
    void characters_outside_latin1_named_and_advised_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("named");
        QTest::addColumn<QString>("advice");
        const QString beta = QString::fromUtf8("Ángulo β"), apart = QString::fromUtf8("Que\u0301 tal"),
                      hidden = QString::fromUtf8("Matem\u200Báticas"), dash = QString::fromUtf8("1A – 1B"),
                      mu = QString::fromUtf8("5 μm"), latin1 = QString::fromUtf8("Ñandú, «Física» 5 µm");
        QTest::newRow("en: a Greek letter") << "en" << beta << QString::fromUtf8("\"β\" (Greek letter beta)")
                                            << QString::fromUtf8("Latin-1 has no Greek letters: write \"beta\" for \"β\".");
        QTest::newRow("en: mu, which Latin-1 has as the micro sign")
            << "en" << mu << QString::fromUtf8("\"μ\" (Greek letter mu)")
            << QString::fromUtf8("Latin-1 has no Greek letters: write \"µ\" for \"μ\".");
        QTest::newRow("en: a letter and its accent written apart")
            << "en" << apart << QString::fromUtf8("\"e\u0301\" (a letter and its accent written apart)")
            << QString::fromUtf8("Delete \"e\u0301\" and type it again as one letter: it looks like \"é\" but is "
                                 "written as a letter and its accent apart, as some computers keep it.");
        QTest::newRow("en: an invisible character")
            << "en" << hidden << QString::fromUtf8("an invisible character (zero width space) after \"Matem\"")
            << QString::fromUtf8("Delete the invisible character after \"Matem\": it shows nothing but is there.");
        QTest::newRow("en: an invisible character first")
            << "en" << QChar(0xFEFF) + QStringLiteral("Nom") << "an invisible character (zero width no-break space) at the "
                                                          "start of the field"
            << "Delete the invisible character at the start of the field: it shows nothing but is there.";
        QTest::newRow("en: an accent apart that makes no Latin-1 letter")
            << "en" << QString::fromUtf8("x\u0301 = 2") << "an accent written apart (combining acute accent) after \"x\""
            << "Delete the accent written apart after \"x\": Latin-1 has no such letter.";
        QTest::newRow("en: Latin-1's own letters and signs") << "en" << latin1 << QString() << QString();
        QTest::newRow("es: a Greek letter") << "es" << beta << QString::fromUtf8("«β» (letra griega beta)")
                                            << QString::fromUtf8("Latin-1 no tiene letras griegas: escriba «beta» en "
                                                                 "lugar de «β».");
        QTest::newRow("es: an invisible character")
            << "es" << hidden
            << QString::fromUtf8("un carácter invisible (espacio de ancho cero) después de «Matem»")
            << QString::fromUtf8("Borre el carácter invisible después de «Matem»: no se ve, pero está ahí.");
        QTest::newRow("es: an en dash") << "es" << dash << QString::fromUtf8("«–» (semirraya)")
                                        << QString::fromUtf8("Escriba «-» en lugar de «–».");
        QTest::newRow("ca: a letter and its accent written apart")
            << "ca" << apart << QString::fromUtf8("«e\u0301» (una lletra i el seu accent escrits per separat)")
            << QString::fromUtf8("Esborreu «e\u0301» i torneu-la a escriure com una sola lletra: sembla «é», però "
                                 "està escrita com una lletra i el seu accent per separat, com la guarden alguns "
                                 "ordinadors.");
        // ICU spells lambda "lamda" and names accents and forms in English: the letter's own name only.
        QTest::newRow("es: lambda, an accented alpha, a final sigma")
            << "es" << QString::fromUtf8("λ ά ς")
            << QString::fromUtf8("«λ» (letra griega lambda), «ά» (letra griega alpha), «ς» (letra griega "
                                 "sigma)")
            << QString::fromUtf8("Latin-1 no tiene letras griegas: escriba «lambda» en lugar de «λ». Latin-1 no "
                                 "tiene letras griegas: escriba «alpha» en lugar de «ά». Latin-1 no tiene letras "
                                 "griegas: escriba «sigma» en lugar de «ς».");
        QTest::newRow("ca: a capital Omega with tonos")
            << "ca" << QString::fromUtf8("Ώ") << QString::fromUtf8("«Ώ» (lletra grega Omega)")
            << QString::fromUtf8("El Latin-1 no té lletres gregues: escriviu «Omega» en lloc de «Ώ».");
        QTest::newRow("ca: an invisible character and an en dash")
            << "ca" << hidden + QString::fromUtf8(" – 2n")
            << QString::fromUtf8("un caràcter invisible (espai d'amplada zero) després de «Matem», «–» (guió mitjà)")
            << QString::fromUtf8("Escriviu «-» en lloc de «–». Esborreu el caràcter invisible després de «Matem»: "
                                 "no es veu, però hi és.");
    }
    void characters_outside_latin1_named_and_advised()
    {
        QFETCH(QString, language);
        QFETCH(QString, text);
        QFETCH(QString, named);
        QFETCH(QString, advice);
        QTranslator translator;
        QVERIFY(speak(translator, language));
        QCOMPARE(unsavable_characters(text), named);
        QCOMPARE(latin1_advice(text), advice);
        // With ZORVIK_MESSAGE_SHOTS set, the refusal's box as a window shows it, to look at.
        if (const QString shots = qEnvironmentVariable("ZORVIK_MESSAGE_SHOTS"); !shots.isEmpty() && !named.isEmpty()) {
            MessageRequest r;
            r.text = named;
            r.informative = advice;
            QMessageBox box;
            fill_message_box(box, r);
            box.show();
            QVERIFY(QTest::qWaitForWindowExposed(&box));
            QTest::qWait(300);
            QString tag = QString::fromLatin1(QTest::currentDataTag());
            for (QChar &c : tag)
                if (!c.isLetterOrNumber())
                    c = QLatin1Char('_');
            box.screen()->grabWindow(0).save(shots + QStringLiteral("/latin1_") + tag + QStringLiteral(".png"));
        }
        QApplication::removeTranslator(&translator);
    }

    // The one rule's four sentences.
    void the_sentence_after()
    {
        QCOMPARE(field_after_message(QStringLiteral("60%")), QStringLiteral("The field keeps \"60%\"."));
        QCOMPARE(field_after_message(QStringLiteral("-1000"), true), QStringLiteral("The field now holds \"-1000\"."));
        QCOMPARE(field_after_message(QString()), QStringLiteral("The field stays empty."));
        QCOMPARE(field_after_message(QString(), true), QStringLiteral("The field is now empty."));
    }
};

QTEST_MAIN(TestFieldMessages)
#include "test_field_messages.moc"
