// The screenshots of the small windows whose own tests have no slot for them:
// the template print dialog, the text tools, the image viewer and the message
// boxes, at their opening sizes. With ZORVIK_WINDOW_SHOTS set to a folder they
// are saved there (ZORVIK_WINDOW_SHOTS_LANG: es or ca); otherwise every slot
// is skipped.
#include "app/input_dialogs.h"
#include "app/message_box.h"
#include "sheets/print_general.h"
#include "tests/support/window_shots.h"
#include "texttools/character_window.h"
#include "texttools/image_editor.h"
#include "texttools/table_setting.h"
#include "texttools/text_editor.h"
#include "viewers/image_viewer.h"
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextTable>
#include <QtTest>
#include <memory>

namespace {
// Makes the sample picture in memory, so the image editor and the viewer show the same drawing
// without needing an image file from the source tree.
QImage drawing()
{
    QImage image(600, 400, QImage::Format_RGB32);
    // A QImage built from a size starts with undefined pixels, so the fill has to come before any
    // drawing.
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(QPen(Qt::darkBlue, 6));
    // Centred: 400 by 240 within 600 by 400 leaves 100 pixels left and right and 80 above and
    // below.
    p.drawEllipse(QRect(100, 80, 400, 240));
    return image;
}

// Shows the window at its opening size and saves it.
bool shoot(const window_shots::session &shots, QWidget *w, const QString &name)
{
    // The save is tried only once the window is exposed; a timeout or a failed save both return
    // false, which fails the caller's QVERIFY.
    w->show();
    return QTest::qWaitForWindowExposed(w) && shots.save(w, name);
}
}  // namespace

// The slots share one screenshot session and one temporary folder, both set up before the first
// window is shown.
class TestWindowShots : public QObject {
    Q_OBJECT
    std::unique_ptr<window_shots::session> shots_;
    QTemporaryDir dir_;

private slots:
    void initTestCase()
    {
        shots_ = std::make_unique<window_shots::session>();
        // A skip in initTestCase skips the other slots too, so they use shots_ without checking it
        // again.
        if (!shots_->active())
            QSKIP("set ZORVIK_WINDOW_SHOTS to a folder to save the screenshots");
        QVERIFY(dir_.isValid());
    }

    void print_dialog()
    {
        for (bool exam : {true, false}) {
            auto *d = new print_general(exam, nullptr);
            // The dialog must not delete itself on closing, because the loop deletes it
            // explicitly.
            d->setAttribute(Qt::WA_DeleteOnClose, false);
            QVERIFY(shoot(*shots_, d, exam ? QStringLiteral("print_dialog_exam") : QStringLiteral("print_dialog_survey")));
            delete d;
        }
    }

    void text_tools()
    {
        QTextEdit target;
        target.setHtml(QStringLiteral("<p><b>Examen final</b> de <i>Física</i> 2º</p><table border=\"1\">"
                                      "<tr><td>Nombre</td><td>Grupo</td></tr></table>"));
        for (bool format : {false, true}) {
            auto *editor = new text_editor(&target, format, nullptr);
            QVERIFY(shoot(*shots_, editor, format ? QStringLiteral("text_format") : QStringLiteral("text_editor")));
            delete editor;
        }
        CharacterWindow symbols;
        QVERIFY(shoot(*shots_, &symbols, QStringLiteral("symbol_picker")));

        QTextCursor c(target.document());
        // A new cursor stands at the start of the document; moving it to the end puts the new
        // table after the existing content.
        c.movePosition(QTextCursor::End);
        QTextTable *table = c.insertTable(2, 2);
        // This window and the image editor below come from self() rather than new, so they are
        // closed here and not deleted.
        Table_Setting *settings = Table_Setting::self(nullptr);
        settings->SetFormat(table);
        QVERIFY(shoot(*shots_, settings, QStringLiteral("table_settings")));
        settings->close();

        // The image format refers to its picture by file name, so the drawing has to be on disk
        // first.
        const QString file = dir_.filePath(QStringLiteral("drawing.png"));
        QVERIFY(drawing().save(file));
        QTextImageFormat image;
        image.setName(file);
        Interface *images = Interface::self(nullptr);
        images->SetFormat(image);
        QVERIFY(shoot(*shots_, images, QStringLiteral("image_editor")));
        images->close();

        // The question of the table command, the title it needs in a title bar.
        QTimer::singleShot(0, this, [this] {
            // Runs inside the event loop of the question asked below; closing the box lets that
            // blocking call return.
            if (QWidget *w = QApplication::activeModalWidget()) {
                shots_->save(w, QStringLiteral("table_columns_question"));
                w->close();
            }
        });
        bool ok = false;
        ask_integer(nullptr, {tr_table("New Table cool"), tr_table("Column:"), 3, 1, 10, 1}, &ok);
    }

    void image_viewer()
    {
        QWidget caller;
        auto *v = new ImageViewer(drawing(), &caller);
        QVERIFY(shoot(*shots_, v, QStringLiteral("image_viewer")));
        delete v;
    }

    void message_boxes()
    {
        // Requested before the question opens, since the call that shows the box returns only
        // after it is answered.
        shots_->save_next_modal(QStringLiteral("box_save_before_closing"));
        ask_save_before_closing(QCoreApplication::translate("set_labels", "There are changes that have not been saved."),
                                QCoreApplication::translate("set_labels", "Do you want to save them before closing?"),
                                [] { return true; });
        shots_->save_next_modal(QStringLiteral("box_yes_no"));
        ask_yes_no(nullptr, QCoreApplication::translate("VentanaPrincipal", "You are going to logout."),
                   QCoreApplication::translate("VentanaPrincipal", "Do you want to continue?"));
    }

private:
    // Looks the text up under the rich_text_window context; tr() would search under this test
    // class. Without a translation the source text comes back.
    static QString tr_table(const char *text) { return QCoreApplication::translate("rich_text_window", text); }
};

QTEST_MAIN(TestWindowShots)
#include "test_window_shots.moc"
