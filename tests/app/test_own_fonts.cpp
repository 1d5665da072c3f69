// The program's own fonts on a machine whose fontconfig maps no family to
// another and whose default sans-serif is DejaVu Sans or a wide family (the
// test runs under both): every family the program names is drawn in its
// Liberation family, a family the teacher chose and the machine has is kept,
// and documents without a family are laid out in the program's default font.
#include "app/core/own_fonts.h"
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QtTest>

namespace {
// The family the first character of the HTML is laid out in.
QString laid_out_family(const QString &html)
{
    QTextDocument document;
    document.setHtml(html);
    QTextCursor cursor(&document);
    cursor.movePosition(QTextCursor::NextCharacter);
    return QFontInfo(cursor.charFormat().font()).family();
}
}  // namespace

class TestOwnFonts : public QObject {
    Q_OBJECT
private slots:
    void named_families_are_drawn_in_their_liberation_family_data()
    {
        QTest::addColumn<QString>("named");
        QTest::addColumn<QString>("drawn");
        QTest::newRow("sheets and statistics") << "Arial" << "Liberation Sans";
        QTest::newRow("statement body") << "MS Shell Dlg 2" << "Liberation Sans";
        QTest::newRow("older dialog family") << "MS Shell Dlg" << "Liberation Sans";
        QTest::newRow("instructions' pictures") << "Sans" << "Liberation Sans";
        QTest::newRow("serif") << "Times New Roman" << "Liberation Serif";
        QTest::newRow("mono") << "Courier New" << "Liberation Mono";
    }
    void named_families_are_drawn_in_their_liberation_family()
    {
        QFETCH(QString, named);
        QFETCH(QString, drawn);
        QCOMPARE(own_family(named), drawn);
        QCOMPARE(own_family(named.toUpper()), drawn);
        QCOMPARE(QFontInfo(QFont(named)).family(), drawn);
        QCOMPARE(QFontInfo(QFont(own_family(named))).family(), drawn);
        // A teacher's statement that names the family, where the machine lacks it.
        QCOMPARE(laid_out_family(QStringLiteral("<p style=\"font-family:'%1'\">x</p>").arg(named)), drawn);
    }

    void a_family_the_machine_has_is_kept()
    {
        QVERIFY(QFontDatabase::hasFamily(QStringLiteral("DejaVu Serif")));
        QCOMPARE(own_family(QStringLiteral("DejaVu Serif")), QStringLiteral("DejaVu Serif"));
        QCOMPARE(laid_out_family(QStringLiteral("<p style=\"font-family:'DejaVu Serif'\">x</p>")),
                 QStringLiteral("DejaVu Serif"));
    }

    void text_without_a_family_takes_the_program_default()
    {
        const QFont app = QApplication::font();
        QCOMPARE(QFontInfo(app).family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(app.pointSize(), 9);
        QCOMPARE(laid_out_family(QStringLiteral("<p>x</p>")), QStringLiteral("Liberation Sans"));
        QTextEdit edit;
        QCOMPARE(QFontInfo(edit.document()->defaultFont()).family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(edit.document()->defaultFont().pointSize(), 9);
    }
};

QTEST_MAIN(TestOwnFonts)
#include "test_own_fonts.moc"
