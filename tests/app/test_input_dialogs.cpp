// The number and text questions without their hooks: the dialog a teacher
// sees is wide enough for its whole title, and gives back what was typed, or
// nothing when it was cancelled.
#include "app/input_dialogs.h"
#include <QApplication>
#include <QInputDialog>
#include <QTimer>
#include <QtTest>
#include <functional>

namespace {
// Runs `answer` on the question dialog once it is shown.
void when_asked(std::function<void(QInputDialog *)> answer)
{
    QTimer::singleShot(0, [answer] {
        auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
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
        when_asked([&](QInputDialog *d) {
            width = d->width();
            title_width = bold_width(d, d->windowTitle());
            d->setIntValue(7);
            d->accept();
        });
        bool ok = false;
        QCOMPARE(ask_integer(nullptr, {title, QStringLiteral("Columnas:"), 3, 1, 10, 1}, &ok), 7);
        QVERIFY(ok);
        QVERIFY2(width >= title_width + 100, qPrintable(QStringLiteral("%1 for %2").arg(width).arg(title_width)));
    }

    void text_cancelled()
    {
        when_asked([](QInputDialog *d) {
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
