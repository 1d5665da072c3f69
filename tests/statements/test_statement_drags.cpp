// Drags of the statement editor under X11 with a window manager, made with
// the X server's own test pointer as a teacher's mouse makes them: text of
// another program, of the window's description field and of the editor
// itself dragged in small steps onto a tag line, a gap and a part; drags out
// of the editor that end on the desktop or in another program.
#include "app/message_box.h"
#include "statements/my_text_edit.h"
#include "statements/statement_document.h"
#include "statements/statement_editor.h"
#include "tests/statements/editor_windows.h"
#include "tests/statements/x_test_input.h"
#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QPointer>
#include <QProcess>
#include <QTextBlock>
#include <QTextEdit>
#include <QtTest>
#include <functional>

using namespace statement_document;

namespace {
const QString kStatement = QStringLiteral(
    "Remove this line and write here your statement. Example: What is the value of the Avogadro's constant?");
const QString kWrong = QStringLiteral("Remove this line and write here a wrong answer. Example: 3.45 E10");
// Off every window: the desktop.
const QPoint kDesktop(1250, 780);

QStringList block_texts(const QTextDocument *doc)
{
    QStringList out;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        out << b.text();
    return out;
}

// Moves the pointer along a path with the left button held from its first
// point, and lets go at its last. Each point is sent once the one before has
// arrived where that can be seen: over the watched window, once the window
// had the drag there; the first move of another program's drag, once the
// program said its drag started; elsewhere, once `seen_elsewhere` says so.
class pointer_path : public QObject {
public:
    pointer_path(QWindow *watched, QList<QPoint> points, std::function<bool()> drag_started,
                 std::function<bool(const QPoint &)> seen_elsewhere = {})
        : watched(watched), points(std::move(points)), drag_started(std::move(drag_started)),
          seen_elsewhere(std::move(seen_elsewhere))
    {
        watched->installEventFilter(this);
    }
    void start()
    {
        x_test_input::move_to(points[0]);
        x_test_input::left_button(true);
        next = 1;
        send();
    }
    // Something that may show the last point arrived.
    void check()
    {
        if (done || next == 0 || !arrived(points[next], next == 1))
            return;
        ++next;
        // Out of the event being handled: the answer to it goes first.
        QTimer::singleShot(0, this, [this] { send(); });
    }
    bool done = false;
    // The watched window had the drop, or the drag left it, after the pointer let go.
    bool ended = false;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (done && (e->type() == QEvent::Drop || e->type() == QEvent::DragLeave))
            ended = true;
        if (e->type() == QEvent::DragEnter || e->type() == QEvent::DragMove) {
            seen = watched->mapToGlobal(static_cast<QDropEvent *>(e)->position().toPoint());
            QTimer::singleShot(0, this, [this] { check(); });
        }
        return false;
    }

private:
    void send()
    {
        if (next == points.size()) {
            x_test_input::left_button(false);
            done = true;
            return;
        }
        x_test_input::move_to(points[next]);
        check();
    }
    bool arrived(const QPoint &p, bool first_move) const
    {
        if (first_move && drag_started)
            return drag_started();
        // A drag starting here runs inside the first move: what follows comes after it.
        if (first_move)
            return true;
        if (!watched->geometry().contains(p))
            return !seen_elsewhere || seen_elsewhere(p);
        return seen == p;
    }

    QPointer<QWindow> watched;
    QList<QPoint> points;
    std::function<bool()> drag_started;
    std::function<bool(const QPoint &)> seen_elsewhere;
    int next = 0;
    QPoint seen{-1, -1};
};

// From `from` past the drag distance, then to `to` in steps of at most 12 pixels.
QList<QPoint> steps(const QPoint &from, const QPoint &to)
{
    const QPoint pulled = from + QPoint(QApplication::startDragDistance() + 8, 0);
    QList<QPoint> out{from, pulled};
    const QPoint d = to - pulled;
    const int n = qMax(1, qMax(qAbs(d.x()), qAbs(d.y())) / 12);
    for (int k = 1; k <= n; ++k)
        out << pulled + d * k / n;
    return out;
}

// Counts the drags a widget starts, and ends any drag after the first at
// once, so that a drag no button holds cannot keep the test waiting.
class drag_counter : public QObject {
public:
    explicit drag_counter(QWidget *source) { source->installEventFilter(this); }
    int drags = 0;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::ChildAdded) {
            // Whole only once its constructor is done, inside the drag's own loop.
            QPointer<QObject> child = static_cast<QChildEvent *>(e)->child();
            QTimer::singleShot(0, this, [this, child] {
                if (!qobject_cast<QDrag *>(child.data()))
                    return;
                if (++drags > 1) {
                    x_test_input::left_button(true);
                    x_test_input::left_button(false);
                }
            });
        }
        return false;
    }
};

// The mouse events a widget is given, in their order.
class mouse_events : public QObject {
public:
    explicit mouse_events(QWidget *w) { w->installEventFilter(this); }
    QList<QEvent::Type> types;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease ||
            e->type() == QEvent::MouseButtonDblClick)
            types << e->type();
        return false;
    }
};

// The drag source in a program of its own: see drag_source.cpp.
class other_program {
public:
    explicit other_program(const QString &text, const QPoint &at)
    {
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QStringLiteral(ZORVIK_DRAG_SOURCE),
                      {text, QString::number(at.x()), QString::number(at.y())});
        QObject::connect(&process, &QProcess::readyReadStandardOutput, [this] {
            while (process.canReadLine())
                lines << QString::fromUtf8(process.readLine()).chopped(1);
        });
    }
    ~other_program()
    {
        process.kill();
        process.waitForFinished();
    }
    // The last line said that starts with `word`, without it.
    QString said(const QString &word) const
    {
        for (auto it = lines.crbegin(); it != lines.crend(); ++it)
            if (it->startsWith(word + QLatin1Char(' ')) || *it == word)
                return it->mid(word.size() + 1);
        return QString();
    }
    bool has_said(const QString &word) const
    {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const QString &l) { return l == word || l.startsWith(word + QLatin1Char(' ')); });
    }
    QPoint press_point() const
    {
        const QStringList xy = said(QStringLiteral("ready")).split(QLatin1Char(' '));
        return {xy.value(0).toInt(), xy.value(1).toInt()};
    }
    QProcess process;
    QStringList lines;
};
}  // namespace

class TestStatementDrags : public QObject {
    Q_OBJECT
    QList<MessageRequest> messages;
    QWidget caller;

    statement_editor *open_editor()
    {
        auto *e = new statement_editor(QStringLiteral("ana"), nullptr, {}, {}, QStringLiteral("Subject"), QString(),
                                       {"Physics"}, {"2nd"}, {"Moles"}, {}, {41}, false, &caller);
        e->setAttribute(Qt::WA_DeleteOnClose);
        e->setGeometry(20, 40, 900, 700);
        e->show();
        e->activateWindow();
        if (!QTest::qWaitForWindowActive(e))
            return nullptr;
        return e;
    }
    // The global point of `offset` into the first block whose text is `text`
    // ("gap": the gap before answer 1).
    static QPoint point_of(myTextEdit *edit, const QString &text, int offset)
    {
        QTextBlock b = edit->document()->findBlockByNumber(3);
        if (text != QLatin1String("gap"))
            for (b = edit->document()->begin(); b.isValid() && b.text() != text; b = b.next()) {
            }
        QTextCursor c(b);
        c.setPosition(b.position() + offset);
        return edit->viewport()->mapToGlobal(edit->cursorRect(c).center());
    }
    static void select(myTextEdit *edit, const QString &text, int from, int to)
    {
        for (QTextBlock b = edit->document()->begin(); b.isValid(); b = b.next())
            if (b.text() == text) {
                QTextCursor c(b);
                c.setPosition(b.position() + from);
                c.setPosition(b.position() + to, QTextCursor::KeepAnchor);
                edit->setTextCursor(c);
                return;
            }
    }

private slots:
    void initTestCase()
    {
        if (!x_test_input::available())
            QSKIP("needs X11 and its test extension");
        QTRY_VERIFY_WITH_TIMEOUT(x_test_input::window_manager_running(), 20000);
    }
    void init()
    {
        messages.clear();
        set_message_hook([this](const MessageRequest &m) {
            messages << m;
            return int(QMessageBox::Ok);
        });
    }
    void cleanup()
    {
        delete_statement_editors();
        set_message_hook(nullptr);
    }

    void drops_data();
    void drops();
    void drags_out_data();
    void drags_out();
    void selecting_word_by_word();
};

void TestStatementDrags::drops_data()
{
    QTest::addColumn<QString>("source");  // "other program", "description", "editor"
    QTest::addColumn<QString>("onto");    // a block's text, or "gap"
    QTest::addColumn<bool>("caret_on_tag_line");
    QTest::addColumn<bool>("taken");
    const QString close0 = tag_line_text(false, 0, false);
    for (const char *source : {"other program", "description", "editor"})
        for (const bool caret : {false, true}) {
            // The editor's own drag carries its selection: the caret is in it.
            if (caret && QByteArray(source) == "editor")
                continue;
            const char *where = caret ? "caret on a tag line" : "caret in a part";
            QTest::addRow("%s onto a tag line, %s", source, where) << source << close0 << caret << false;
            QTest::addRow("%s onto a gap, %s", source, where) << source << "gap" << caret << false;
            QTest::addRow("%s onto a part, %s", source, where) << source << kWrong << caret << true;
        }
}

// Dragged in small steps: refused over a tag line or a gap all along, where
// the pointer is, so that the source keeps its text; taken onto a part,
// wherever the caret was left. No box either way.
void TestStatementDrags::drops()
{
    QFETCH(QString, source);
    QFETCH(QString, onto);
    QFETCH(bool, caret_on_tag_line);
    QFETCH(bool, taken);
    statement_editor *e = open_editor();
    QVERIFY(e);
    myTextEdit *edit = e->textEdit;
    if (caret_on_tag_line)
        select(edit, tag_line_text(true, 1, true), 3, 3);
    const QPoint target = point_of(edit, onto, 4);
    const QStringList before = block_texts(edit->document());

    std::unique_ptr<other_program> other;
    std::function<bool()> started;
    QPoint from;
    QString word;
    std::function<QString()> source_text;
    if (source == QLatin1String("other program")) {
        other = std::make_unique<other_program>(QStringLiteral("words from elsewhere"), QPoint(960, 300));
        QTRY_VERIFY_WITH_TIMEOUT(other->has_said(QStringLiteral("ready")), 20000);
        from = other->press_point();
        started = [&] { return other->has_said(QStringLiteral("dragging")); };
        word = QStringLiteral("words");
    } else if (source == QLatin1String("description")) {
        QTextEdit *description = e->textEdit_description;
        description->setPlainText(QStringLiteral("moles of gas"));
        QTextCursor c(description->document());
        c.setPosition(5, QTextCursor::KeepAnchor);
        description->setTextCursor(c);
        c.setPosition(2);
        from = description->viewport()->mapToGlobal(description->cursorRect(c).center());
        word = QStringLiteral("moles");
        source_text = [description] { return description->toPlainText(); };
    } else {
        select(edit, kStatement, 7, 11);
        from = point_of(edit, kStatement, 9);
        word = QStringLiteral("this");
        source_text = [edit] { return edit->document()->findBlockByNumber(1).text(); };
    }
    const QString source_before = other ? QStringLiteral("words from elsewhere") : source_text();
    QVERIFY(source_before.contains(word));

    pointer_path path(e->windowHandle(), steps(from, target), started);
    if (other)
        QObject::connect(&other->process, &QProcess::readyReadStandardOutput, &path, [&path] { path.check(); });
    path.start();
    QTRY_VERIFY_WITH_TIMEOUT(path.done, 30000);
    QString source_after;
    if (other) {
        // Done with the drag in both programs before the window goes.
        QTRY_VERIFY_WITH_TIMEOUT(path.ended && other->has_said(QStringLiteral("dropped")), 20000);
        source_after = other->said(QStringLiteral("dropped"));
    } else {
        source_after = source_text();
    }

    QCOMPARE(messages.size(), 0);
    QVERIFY(e->tags_intact());
    QStringList after = before;
    if (taken) {
        QCOMPARE(source_after, QString(source_before).remove(word));
        after[after.indexOf(onto)] = kWrong.left(4) + word + kWrong.mid(4);
        if (source == QLatin1String("editor"))
            after[1] = QString(kStatement).remove(7, 4);
    } else {
        QCOMPARE(source_after, source_before);
    }
    QCOMPARE(block_texts(edit->document()), after);
}

void TestStatementDrags::drags_out_data()
{
    QTest::addColumn<bool>("flick");  // the first move leaves the pane at once
    QTest::addColumn<bool>("onto_other_program");
    QTest::newRow("a flick out of the pane to the desktop") << true << false;
    QTest::newRow("small steps to the desktop") << false << false;
    QTest::newRow("a flick into another program") << true << true;
}

// A drag out of the editor ends with its drop: no second drag follows (the
// autoscroll's own moves start none), a key typed then is taken, and the
// statement saves.
void TestStatementDrags::drags_out()
{
    QFETCH(bool, flick);
    QFETCH(bool, onto_other_program);
    statement_editor *e = open_editor();
    QVERIFY(e);
    myTextEdit *edit = e->textEdit;
    std::unique_ptr<other_program> other;
    QPoint to = kDesktop;
    if (onto_other_program) {
        other = std::make_unique<other_program>(QStringLiteral("kept"), QPoint(960, 300));
        QTRY_VERIFY_WITH_TIMEOUT(other->has_said(QStringLiteral("ready")), 20000);
        to = other->press_point() + QPoint(30, 0);
    }
    select(edit, kStatement, 0, 6);
    const QPoint from = point_of(edit, kStatement, 3);
    drag_counter counter(edit->viewport());
    QList<QPoint> points = steps(from, to);
    if (flick)
        points = {from, to};
    std::function<bool(const QPoint &)> over_other;
    if (other) {
        // Let go once the other program has answered for a point over it.
        const QPoint last = to + QPoint(1, 0);
        points << last;
        over_other = [&, last](const QPoint &p) {
            return p != last ||
                   other->said(QStringLiteral("over")) == QStringLiteral("%1 %2").arg(p.x()).arg(p.y());
        };
    }
    pointer_path path(e->windowHandle(), points, {}, over_other);
    if (other)
        QObject::connect(&other->process, &QProcess::readyReadStandardOutput, &path, [&path] { path.check(); });
    path.start();
    QTRY_VERIFY_WITH_TIMEOUT(path.done, 30000);
    // A flick lets go before the editor has read the move that starts its drag.
    QTRY_COMPARE_WITH_TIMEOUT(counter.drags, 1, 20000);

    // What the autoscroll sends after its interval: a move that says the
    // left button is held, off the pane.
    const QPoint off = edit->viewport()->mapFromGlobal(to);
    QMouseEvent tick(QEvent::MouseMove, off, edit->viewport()->mapToGlobal(off), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(edit->viewport(), &tick);
    QCOMPARE(counter.drags, 1);

    const QString moved = onto_other_program ? kStatement.mid(6) : kStatement;
    QCOMPARE(edit->document()->findBlockByNumber(1).text(), moved);
    if (other)
        QTRY_COMPARE_WITH_TIMEOUT(other->said(QStringLiteral("text")).remove(QStringLiteral("Remove")),
                                  QStringLiteral("kept"), 20000);

    // The editor answers: a key typed through the server goes in at the caret.
    e->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(e));
    select(edit, kWrong, 0, 0);
    x_test_input::key("q");
    QTRY_COMPARE(edit->document()->findBlockByNumber(9).text(), QStringLiteral("q") + kWrong);
    QCOMPARE(counter.drags, 1);
    e->lineEdit_name->setText(QStringLiteral("Dragged"));
    QVERIFY(e->fileSave());
    QCOMPARE(messages.size(), 0);
}

// A double click, its button held, selects a word and the pointer moved on
// takes in the words it reaches, one move after another, up to and across a
// tag line; none of these moves is taken for the start of a drag.
void TestStatementDrags::selecting_word_by_word()
{
    statement_editor *e = open_editor();
    QVERIFY(e);
    myTextEdit *edit = e->textEdit;
    select(edit, kStatement, 0, 0);
    drag_counter counter(edit->viewport());
    // Each button event is sent once the one before has reached the editor.
    mouse_events seen(edit->viewport());
    const auto button = [&seen](bool down, QEvent::Type arrives) {
        const int before = seen.types.count(arrives);
        x_test_input::left_button(down);
        return QTest::qWaitFor([&] { return seen.types.count(arrives) > before; });
    };
    // "Remove this line and write here your statement."
    x_test_input::move_to(point_of(edit, kStatement, 8));
    QVERIFY(button(true, QEvent::MouseButtonPress));
    QVERIFY(button(false, QEvent::MouseButtonRelease));
    QVERIFY(button(true, QEvent::MouseButtonDblClick));
    QTRY_COMPARE(edit->textCursor().selectedText(), QStringLiteral("this"));
    for (const auto &[offset, selected] : {std::pair{15, "this line"}, std::pair{24, "this line and write"},
                                           std::pair{29, "this line and write here"}}) {
        x_test_input::move_to(point_of(edit, kStatement, offset));
        QTRY_COMPARE(edit->textCursor().selectedText(), QString::fromLatin1(selected));
    }
    // On across the tag line below: still a selection, no box; the primary
    // selection holds the parts' text, not the tag line.
    x_test_input::move_to(point_of(edit, tag_line_text(false, 0, false), 12));
    QTRY_VERIFY(edit->textCursor().selectedText().contains(QLatin1String("</~zorvik.")));
    QVERIFY(button(false, QEvent::MouseButtonRelease));
    QVERIFY(edit->textCursor().selectedText().startsWith(QLatin1String("this line and write here")));
    QCOMPARE(counter.drags, 0);
    QCOMPARE(messages.size(), 0);
    QTRY_VERIFY(QApplication::clipboard()->text(QClipboard::Selection).startsWith(QLatin1String("this line")));
    QVERIFY(!QApplication::clipboard()->text(QClipboard::Selection).contains(QLatin1String("zorvik")));
}

QTEST_MAIN(TestStatementDrags)
#include "test_statement_drags.moc"
