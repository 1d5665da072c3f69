// The number and text questions without their hooks: the dialog a teacher
// sees is wide enough for its whole title, and gives back what was typed, or
// nothing when it was cancelled.
#include "app/input_dialogs.h"
#include "app/number_fields.h"
#include "tests/support/test_files.h"
#include <QApplication>
#include <QInputDialog>
#include <QTimer>
#include <QtTest>
#include <functional>

namespace {
// Runs `answer` on the question dialog once it is shown.
template <class Dialog>
void when_asked(std::function<void(Dialog *)> answer)
{
    QTimer::singleShot(0, [answer] {
        auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        answer(dialog);
    });
}

int bold_width(const QWidget *w, const QString &text)
{
    QFont bold = w->font();
    bold.setBold(true);
    return QFontMetrics(bold).horizontalAdvance(text);
}
}  // namespace

class TestInputDialogs : public QObject {
    Q_OBJECT
private slots:
    void integer_with_a_long_title()
    {
        const QString title = QStringLiteral("Columnas de la nueva tabla");
        int width = 0, title_width = 0;
        when_asked<QDialog>([&](QDialog *d) {
            width = d->width();
            title_width = bold_width(d, d->windowTitle());
            auto *box = d->findChild<whole_spin_box *>();
            QVERIFY(box);
            QCOMPARE(box->value(), 3);
            QTest::keyClicks(box, QStringLiteral("7"));
            QTest::keyClick(box, Qt::Key_Return);
        });
        bool ok = false;
        QCOMPARE(ask_integer(nullptr, {title, QStringLiteral("Columnas:"), 3, 1, 10, 1}, &ok), 7);
        QVERIFY(ok);
        QVERIFY2(width >= title_width + 100, qPrintable(QStringLiteral("%1 for %2").arg(width).arg(title_width)));
    }

    // A part of a whole number is refused as it is typed, in whole-number words; a word too.
    void integer_refuses_a_part()
    {
        test_files::answered_boxes boxes;
        when_asked<QDialog>([&](QDialog *d) {
            auto *box = d->findChild<whole_spin_box *>();
            QTest::keyClicks(box, QStringLiteral("2,5"));
            QTRY_COMPARE(boxes.texts.size(), 1);
            box->selectAll();
            QTest::keyClicks(box, QStringLiteral("x"));
            QTRY_COMPARE(boxes.texts.size(), 2);
            d->reject();
        });
        bool ok = true;
        QCOMPARE(ask_integer(nullptr, {QStringLiteral("Set Cell Width"), QStringLiteral("Percentage Length:"), 10, 1, 100, 1},
                             &ok),
                 10);
        QVERIFY(!ok);
        QCOMPARE(boxes.texts, (QStringList{"\"2,5\" is not a whole number.",
                                           "\"x\" is not a whole number. This field takes digits only, as in 25."}));
    }

    void text_cancelled()
    {
        when_asked<QInputDialog>([](QInputDialog *d) {
            QCOMPARE(d->textValue(), QStringLiteral("draft"));
            d->reject();
        });
        bool ok = true;
        QCOMPARE(ask_text(nullptr, {QStringLiteral("Nom del fitxer"), QStringLiteral("Nom:"), "draft"}, &ok),
                 QString());
        QVERIFY(!ok);
    }
};

QTEST_MAIN(TestInputDialogs)
#include "test_input_dialogs.moc"
