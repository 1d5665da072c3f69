// The table settings dialog on a real rich-text table: what it shows, what it
// writes, and that it writes nothing until something changes.
#include "app/input_dialogs.h"
#include "tests/support/test_files.h"
#include "texttools/table_setting.h"
#include <QApplication>
#include <QTranslator>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QtTest>

// Checks the single settings dialog against tables in one shared document. SetFormat loads a
// table's format into the fields; GetFormat returns it unchanged until a field changes or the
// dialog closes, and from then on holds the shown values. The dialog and the document live on from
// slot to slot, so a slot that uses the dialog starts with SetFormat on a table of its own.
class TestTableSetting : public QObject {
    Q_OBJECT
    QTextDocument document;
    QWidget owner;

    QTextTable *table(const QTextTableFormat &format)
    {
        // The table goes at the end, after those of earlier slots and rows, so the document grows
        // but no earlier table is touched.
        QTextCursor cursor(&document);
        cursor.movePosition(QTextCursor::End);
        return cursor.insertTable(2, 2, format);
    }
    Table_Setting *dialog(QTextTable *t)
    {
        Table_Setting *d = Table_Setting::self(&owner);
        d->SetFormat(t);
        return d;
    }

private slots:
    // Runs after each slot and data row, also after a failed check. The colour hook may hold
    // references to locals of the slot that set it, so it must not outlive that slot.
    void cleanup() { set_color_hook(nullptr); }

    void alignmentCodes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("code");
        // The number between the brackets is the Qt::Alignment value: 4 is AlignHCenter. Text
        // without a number or without both brackets gives 0.
        QTest::newRow("centre") << "[4] AlignHCenter" << 4;
        QTest::newRow("left") << "[1] AlignLeft" << 1;
        QTest::newRow("no number") << "[x]" << 0;
        QTest::newRow("no opening") << "4]" << 0;
        QTest::newRow("no closing") << "[4 AlignHCenter" << 0;
        QTest::newRow("empty") << "" << 0;
    }
    void alignmentCodes()
    {
        QFETCH(QString, text);
        QFETCH(int, code);
        QCOMPARE(table_alignment_code(text), code);
    }

    void showsTheTable_data()
    {
        QTest::addColumn<double>("border");
        QTest::addColumn<QTextLength>("width");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<int>("shownBorder");
        QTest::addColumn<int>("shownWidth");
        QTest::addColumn<QString>("shownAlignment");
        // The border loses its fraction, 2.6 to 2, and a variable width is shown as 10.
        QTest::newRow("border 2.6, variable width, right")
            << 2.6 << QTextLength(QTextLength::VariableLength, 0) << int(Qt::AlignRight) << 2 << 10
            << "[2] AlignRight";
        // A fixed width is no percentage and is shown as 100, and justified falls back to left.
        QTest::newRow("fixed 400, justified") << 1.0 << QTextLength(QTextLength::FixedLength, 400)
                                              << int(Qt::AlignJustify) << 1 << 100 << "[1] AlignLeft";
        QTest::newRow("50 %, centred") << 0.0 << QTextLength(QTextLength::PercentageLength, 50)
                                       << int(Qt::AlignHCenter) << 0 << 50 << "[4] AlignHCenter";
    }
    void showsTheTable()
    {
        QFETCH(double, border);
        QFETCH(QTextLength, width);
        QFETCH(int, alignment);
        QFETCH(int, shownBorder);
        QFETCH(int, shownWidth);
        QFETCH(QString, shownAlignment);
        QTextTableFormat f;
        f.setBorder(border);
        f.setWidth(width);
        f.setAlignment(Qt::Alignment(alignment));
        f.setCellPadding(3.25);
        QTextTable *t = table(f);
        Table_Setting *d = dialog(t);
        QCOMPARE(d->vborder->value(), shownBorder);
        QCOMPARE(d->largotable->value(), shownWidth);
        QCOMPARE(d->xalign->currentText(), shownAlignment);
        // The box keeps one decimal, so 3.25 shows as 3.3.
        QCOMPARE(d->tapadding->value(), 3.3);
        // Untouched, the dialog holds the table's own format.
        QCOMPARE(d->GetFormat(), t->format());
        // Any change writes every shown value.
        d->taspacing->setValue(1.5);
        // One changed field is enough to write the others too: in the first data row the returned
        // border goes from 2.6 to 2 and the variable width becomes 10 percent.
        const QTextTableFormat out = d->GetFormat();
        QCOMPARE(out.border(), double(shownBorder));
        QCOMPARE(out.width(), QTextLength(QTextLength::PercentageLength, shownWidth));
        QCOMPARE(out.cellSpacing(), 1.5);
        QCOMPARE(int(out.alignment()), table_alignment_code(shownAlignment));
        QVERIFY(!out.hasProperty(QTextFormat::BackgroundBrush));
    }

    void everyWayOfClosingKeepsTheChanges()
    {
        QTextTable *t = table(QTextTableFormat());
        Table_Setting *d = dialog(t);
        // exec blocks until the dialog closes, so the change and the click are queued first and
        // run inside its event loop.
        QTimer::singleShot(0, d, [d] {
            d->vborder->setValue(7);
            d->cancelButton->click();
        });
        d->exec();
        QCOMPARE(d->GetFormat().border(), 7.0);
        // The close button writes the shown values too.
        d->SetFormat(t);
        d->show();
        // With signals blocked the dialog does not hear of the new value. Padding 4 can then reach
        // the format only through the writing done on closing.
        d->tapadding->blockSignals(true);
        d->tapadding->setValue(4);
        d->tapadding->blockSignals(false);
        d->close();
        QCOMPARE(d->GetFormat().cellPadding(), 4.0);
    }

    // A width out of range, however the box is left: the message names the
    // table's own width, 60 %, and the box and the format keep it.
    void refusedWidthKeepsTheTablesOwn_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("key");  // how the box is left
        QTest::addColumn<QString>("informative");
        // Tab leaves the box by moving the focus, Return by confirming the entry; both have to
        // give one message and the same result.
        for (const int key : {int(Qt::Key_Tab), int(Qt::Key_Return)}) {
            QTest::addRow("en, key %x", key) << "en" << key << "The field keeps \"60%\".";
            QTest::addRow("es, key %x", key) << "es" << key << QString::fromUtf8("El campo conserva «60%».");
        }
    }
    void refusedWidthKeepsTheTablesOwn()
    {
        QFETCH(QString, language);
        QFETCH(int, key);
        QFETCH(QString, informative);
        QTranslator translator;
        if (language != QLatin1String("en")) {
            // The translator has to be installed before the entry is refused, so that the message
            // can come out in Spanish.
            QVERIFY(translator.load(QStringLiteral(":/myresources/trans_") + language));
            QApplication::installTranslator(&translator);
        }
        QTextTableFormat f;
        f.setWidth(QTextLength(QTextLength::PercentageLength, 60));
        Table_Setting *d = dialog(table(f));
        d->show();
        d->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(d));
        test_files::answered_boxes boxes;
        d->largotable->setFocus();
        d->largotable->selectAll();
        QTest::keyClicks(d->largotable, QStringLiteral("2"));
        QTest::keyClick(d->largotable, Qt::Key(key));
        QTRY_COMPARE(boxes.texts.size(), 1);
        QCOMPARE(boxes.informatives[0], informative);
        QCOMPARE(d->largotable->text(), QStringLiteral("60%"));
        d->close();
        QCOMPARE(d->GetFormat().width(), QTextLength(QTextLength::PercentageLength, 60));
        // Later slots compare English text. For the English rows nothing was installed, and the
        // call just returns false.
        QApplication::removeTranslator(&translator);
    }

    void secondTableShowsItsOwnValues()
    {
        QTextTableFormat first;
        first.setBorder(5);
        first.setBackground(Qt::red);
        QTextTable *a = table(first);
        Table_Setting *d = dialog(a);
        d->tapadding->setValue(6);
        QTextTableFormat second;
        second.setBorder(1);
        QTextTable *b = table(second);
        // The same dialog comes back for another parent argument, here null, so until the next
        // SetFormat it still holds the first table's values.
        QCOMPARE(Table_Setting::self(nullptr), d);
        d->SetFormat(b);
        QCOMPARE(d->vborder->value(), 1);
        QCOMPARE(d->tapadding->value(), 0.0);
        QCOMPARE(d->GetFormat(), b->format());
        // Changing the border writes the shown values, which must be the second table's: neither
        // the red background nor padding 6 may come through from the first.
        d->vborder->setValue(3);
        QVERIFY(!d->GetFormat().hasProperty(QTextFormat::BackgroundBrush));
        QCOMPARE(d->GetFormat().cellPadding(), 0.0);
    }

    void backgroundColour()
    {
        QTextTable *t = table(QTextTableFormat());
        Table_Setting *d = dialog(t);
        // A table without a background keeps none until a colour is chosen.
        d->vborder->setValue(2);
        QVERIFY(!d->GetFormat().hasProperty(QTextFormat::BackgroundBrush));
        QColor asked;
        // An invalid QColor is what a cancelled colour dialog returns.
        set_color_hook([&](const QColor &initial, QColorDialog::ColorDialogOptions) {
            asked = initial;
            return QColor();
        });
        d->colorAction()->trigger();
        QVERIFY(!d->GetFormat().hasProperty(QTextFormat::BackgroundBrush));
        set_color_hook([](const QColor &, QColorDialog::ColorDialogOptions) { return QColor(0, 128, 0); });
        // The button asks through the same hook as the action triggered above.
        d->tablecolor->click();
        QCOMPARE(d->GetFormat().background(), QBrush(QColor(0, 128, 0), Qt::SolidPattern));
        // The pixel lies inside the 22 pixel icon, so it shows the chosen colour.
        QCOMPARE(d->colorAction()->icon().pixmap(22, 22).toImage().pixelColor(10, 10), QColor(0, 128, 0));
        QCOMPARE(d->colorAction()->text(), QString("Table Background Color"));
        // A table with a background shows it and keeps it solid.
        QTextTableFormat white;
        white.setBackground(Qt::white);
        d->SetFormat(table(white));
        QCOMPARE(d->backgroundColor(), QColor(Qt::white));
        d->vborder->setValue(4);
        QCOMPARE(d->GetFormat().background(), QBrush(Qt::white, Qt::SolidPattern));
    }
};

QTEST_MAIN(TestTableSetting)
#include "test_table_setting.moc"
