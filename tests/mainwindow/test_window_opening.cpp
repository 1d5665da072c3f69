// A window that keeps the teacher waiting shows it: the busy cursor from the
// click until the window is up, its construction and its show (polish,
// layout) included, and no longer.
#include "app/message_box.h"
#include "mainwindow/ventana_principal.h"
#include "mainwindow/window_factory.h"
#include "statements/statement_editor_hook.h"
#include <QGuiApplication>
#include <QPointer>
#include <QtTest>

namespace {
bool waiting() { return QGuiApplication::overrideCursor() && QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor; }

// What the teacher's pointer showed while the window was built and shown.
struct Probe : QWidget {
    Probe() : built_waiting(waiting()) {}
    void showEvent(QShowEvent *e) override
    {
        shown_waiting = waiting();
        QWidget::showEvent(e);
    }
    bool built_waiting = false;
    bool shown_waiting = false;
};

struct ProbeFactory : WindowFactory {
    QPointer<Probe> last;
    bool build = true;
    bool refuse = false;  // the window says why it does not open, and does not
    QWidget *create_window(const window_request &, VentanaPrincipal *) override
    {
        if (refuse)
            show_warning(nullptr, QStringLiteral("Could not open the input file."));
        if (!build)
            return nullptr;
        last = new Probe;
        return last;
    }
};
}  // namespace

class TestWindowOpening : public QObject {
    Q_OBJECT
private slots:
    void factory_windows_wait_until_shown_data();
    void factory_windows_wait_until_shown();
    void statement_editor_waits_until_shown();
    void refusal_box_shows_no_wait();
};

void TestWindowOpening::factory_windows_wait_until_shown_data()
{
    QTest::addColumn<bool>("maximised");
    QTest::addColumn<bool>("built");
    QTest::newRow("shown") << false << true;
    QTest::newRow("maximised") << true << true;
    QTest::newRow("not built") << false << false;
}

void TestWindowOpening::factory_windows_wait_until_shown()
{
    QFETCH(bool, maximised);
    QFETCH(bool, built);
    VentanaPrincipal main_window;
    ProbeFactory factory;
    factory.build = built;
    set_window_factory(&factory);
    window_request r;
    r.kind = window_kind::exam_editor;
    QWidget *w = main_window.open_window(r, maximised);
    set_window_factory(nullptr);
    QVERIFY(!waiting());  // given back however the opening ended
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    if (!built) {
        QCOMPARE(w, nullptr);
        return;
    }
    QVERIFY(factory.last && w == factory.last.data());
    QVERIFY(factory.last->built_waiting);
    QVERIFY(factory.last->shown_waiting);
    QVERIFY(w->isVisible());
    delete w;
}

void TestWindowOpening::statement_editor_waits_until_shown()
{
    QWidget bank;
    QPointer<Probe> probe;
    statements::set_statement_editor_builder([&probe](const statements::statement_editor_request &, QWidget *) {
        probe = new Probe;
        return static_cast<QWidget *>(probe.data());
    });
    QWidget *w = statements::open_statement_editor(statements::statement_editor_request(), &bank);
    statements::set_statement_editor_builder({});
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    QVERIFY(probe && w == probe.data());
    QVERIFY(probe->built_waiting);
    QVERIFY(probe->shown_waiting);
    QVERIFY(w->isVisible());
}

// A box that a window shows while it opens waits for the teacher, not she
// for it: the pointer over it is no busy one; the wait shows again after it.
void TestWindowOpening::refusal_box_shows_no_wait()
{
    VentanaPrincipal main_window;
    ProbeFactory factory;
    factory.build = false;
    factory.refuse = true;
    QList<bool> waiting_at_box;
    set_message_hook([&](const MessageRequest &) {
        waiting_at_box << waiting();
        return int(QMessageBox::Ok);
    });
    set_window_factory(&factory);
    window_request r;
    r.kind = window_kind::results_exam;
    QCOMPARE(main_window.open_window(r, false), nullptr);
    factory.build = true;
    QWidget *w = main_window.open_window(r, false);
    set_window_factory(nullptr);
    set_message_hook(nullptr);
    QCOMPARE(waiting_at_box, (QList<bool>{false, false}));
    QVERIFY(factory.last && w == factory.last.data());
    QVERIFY(factory.last->shown_waiting);
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    delete w;
}

QTEST_MAIN(TestWindowOpening)
#include "test_window_opening.moc"
