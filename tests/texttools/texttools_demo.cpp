// A developer's tool, not a test: opens one of the text tools with sample
// content, for screenshots under Xvfb.
// Usage: texttools_demo text|format|image FILE|table|table-refusal|color|symbols [LANGUAGE]
// (table-refusal: a width of 2 typed over the table's 60 % and left with Enter.)
#include "app/core/globals.h"
#include "texttools/character_window.h"
#include "texttools/color_picker.h"
#include "texttools/image_editor.h"
#include "texttools/table_setting.h"
#include "texttools/text_editor.h"
#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTextTable>
#include <QTimer>
#include <QTranslator>
#include <QVBoxLayout>

// The first argument picks one window; its branch shows it and stays in app.exec() until the
// application quits. No branch tests for "symbols": that word, like an unknown one, falls through
// to the character window at the end.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString what = args.value(1, QStringLiteral("text"));
    // The image tool takes a file in second place, so its language moves to third: "color es"
    // reads args.value(2), "image a.png es" reads args.value(3). With no language the string is
    // empty and no translator is loaded.
    const QString language = args.size() > 2 && what != QLatin1String("image") ? args.value(2) : args.value(3);
    QTranslator translator;
    if (!language.isEmpty() && translator.load(QStringLiteral(":/myresources/trans_") + language))
        QApplication::installTranslator(&translator);

    // Lives on main's stack until app.exec() returns, because the text editor works through a
    // pointer to it.
    QTextEdit target;
    target.setHtml(QStringLiteral("<p><b>Final exam</b> of <i>Physics</i> 2º</p><ul><li>Read every question</li>"
                                  "<li>Mark one box</li></ul><table border=\"1\" width=\"60%\" align=\"center\">"
                                  "<tr><td>Name</td><td>Group</td></tr><tr><td></td><td></td></tr></table>"));
    if (what == QLatin1String("text") || what == QLatin1String("format")) {
        auto *editor = new text_editor(&target, what == QLatin1String("format"), nullptr);
        editor->show();
        return app.exec();
    }
    if (what == QLatin1String("image")) {
        // The images folder, with its closing slash, is set before the editor receives a format
        // naming the file.
        __QS_path_user_statement_images = QFileInfo(args.value(2)).absolutePath() + QLatin1Char('/');
        QTextImageFormat format;
        format.setName(args.value(2));
        Interface *editor = Interface::self(nullptr);
        editor->SetFormat(format);
        editor->show();
        return app.exec();
    }
    if (what.startsWith(QLatin1String("table"))) {
        QTextCursor c(target.document());
        // The new table goes after the sample content, which already holds a table of its own.
        c.movePosition(QTextCursor::End);
        QTextTable *table = c.insertTable(2, 2);
        QTextTableFormat f = table->format();
        f.setBorder(2);
        f.setAlignment(Qt::AlignRight);
        f.setWidth(QTextLength(QTextLength::PercentageLength, 60));
        table->setFormat(f);
        Table_Setting *dialog = Table_Setting::self(nullptr);
        dialog->SetFormat(table);
        dialog->show();
        // The delay lets the event loop start and show the dialog before keys arrive. With the
        // dialog as context, the call is dropped if the dialog is destroyed first.
        if (what == QLatin1String("table-refusal"))
            QTimer::singleShot(500, dialog, [dialog] {
                dialog->activateWindow();
                dialog->largotable->setFocus();
                // Selecting the whole text makes the typed 2 replace the old width instead of
                // joining it.
                dialog->largotable->selectAll();
                for (const auto &[key, text] : {std::pair{Qt::Key_2, QStringLiteral("2")}, std::pair{Qt::Key_Return, QStringLiteral("\r")}}) {
                    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
                    QApplication::sendEvent(dialog->largotable, &press);
                }
            });
        return app.exec();
    }
    if (what == QLatin1String("color")) {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        // Owned by the stack window, which deletes it when this branch returns.
        auto *picker = new QtColorPicker(QColor(0x00, 0x80, 0xff), &window, -1, true);
        layout->addWidget(picker);
        layout->addStretch();
        window.resize(360, 300);
        window.show();
        QTimer::singleShot(300, picker, [picker] { picker->click(); });
        return app.exec();
    }
    auto *picker = new CharacterWindow;
    picker->resize(900, 600);
    picker->show();
    return app.exec();
}
