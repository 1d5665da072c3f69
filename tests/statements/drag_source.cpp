// A text box in a program of its own, for the drag tests: it shows its text
// at the place given with its first word selected, and says on its standard
// output where to press to drag that word ("ready X Y", screen pixels), when
// its drag starts ("dragging") and what it holds once the drag is done
// ("dropped TEXT"), its text whenever something else changes it ("text
// TEXT"), and where a drag over it is ("over X Y"), once its answer to the
// drag has reached the X server.
// usage: drag_source TEXT X Y
#include <QApplication>
#include <QDropEvent>
#include <QMouseEvent>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <xcb/xcb.h>

namespace {
void say(const QString &line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

class source_edit : public QTextEdit {
public:
    using QTextEdit::QTextEdit;

protected:
    // Called as the drag starts; the drag runs inside the move that started it.
    QMimeData *createMimeDataFromSelection() const override
    {
        dragging = true;
        say(QStringLiteral("dragging"));
        return QTextEdit::createMimeDataFromSelection();
    }
    void mouseMoveEvent(QMouseEvent *e) override
    {
        QTextEdit::mouseMoveEvent(e);
        if (dragging) {
            dragging = false;
            say(QStringLiteral("dropped ") + toPlainText());
        }
    }
    void dragMoveEvent(QDragMoveEvent *e) override
    {
        QTextEdit::dragMoveEvent(e);
        const QPoint at = viewport()->mapToGlobal(e->position().toPoint());
        // The answer goes out once this move is handled.
        QTimer::singleShot(0, this, [at] {
            xcb_connection_t *c = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
            free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
            say(QStringLiteral("over %1 %2").arg(at.x()).arg(at.y()));
        });
    }
    void paintEvent(QPaintEvent *e) override
    {
        QTextEdit::paintEvent(e);
        if (told)
            return;
        told = true;
        QTextCursor inside(document());
        inside.setPosition(2);
        const QPoint at = viewport()->mapToGlobal(cursorRect(inside).center());
        say(QStringLiteral("ready %1 %2").arg(at.x()).arg(at.y()));
    }

private:
    mutable bool dragging = false;
    bool told = false;
};
}  // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4)
        return 2;
    source_edit edit;
    edit.setPlainText(args[1]);
    QTextCursor word(edit.document());
    word.movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
    edit.setTextCursor(word);
    QObject::connect(edit.document(), &QTextDocument::contentsChanged, &edit,
                     [&edit] { say(QStringLiteral("text ") + edit.toPlainText()); });
    edit.setGeometry(args[2].toInt(), args[3].toInt(), 300, 80);
    edit.show();
    return app.exec();
}
