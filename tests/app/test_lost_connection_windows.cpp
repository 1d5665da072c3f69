// The closing rule after a lost connection: a window with unsaved work stays
// with a notice whatever its layout, the notice's button offers the login,
// and a new login takes every notice away.
#include "app/core/globals.h"
#include "app/lost_connection_windows.h"
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>
#include <memory>

namespace {
template <class Base>
class Ruled : public Base {
public:
    bool unsaved = false;

protected:
    void closeEvent(QCloseEvent *event) override
    {
        if (!lost_connection_close(this, event, unsaved))
            event->accept();
    }
};

// One of each kind the program's windows are, each with one widget of its own.
std::unique_ptr<QWidget> make_window(const QString &kind, bool unsaved)
{
    if (kind == QLatin1String("main window")) {
        auto w = std::make_unique<Ruled<QMainWindow>>();
        w->setCentralWidget(new QLabel(QStringLiteral("own")));
        w->unsaved = unsaved;
        return w;
    }
    auto w = std::make_unique<Ruled<QWidget>>();
    w->unsaved = unsaved;
    if (kind == QLatin1String("box layout"))
        (new QVBoxLayout(w.get()))->addWidget(new QLabel(QStringLiteral("own")));
    else if (kind == QLatin1String("grid layout"))
        (new QGridLayout(w.get()))->addWidget(new QLabel(QStringLiteral("own")), 0, 1);
    return w;
}

bool forced_close(QWidget *w)
{
    __b_forced_closed = true;
    const bool closed = w->close();
    __b_forced_closed = false;
    return closed;
}
}  // namespace

class TestLostConnectionWindows : public QObject {
    Q_OBJECT
private slots:
    void cleanup()
    {
        connection_back();
        set_reconnect_offer(nullptr);
    }

    void kept_with_a_notice_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char *kind : {"main window", "box layout", "grid layout", "no layout"})
            QTest::newRow(kind) << QString::fromLatin1(kind);
    }

    void kept_with_a_notice()
    {
        QFETCH(QString, kind);
        int offers = 0;
        set_reconnect_offer([&offers] { ++offers; });
        const auto w = make_window(kind, true);
        w->resize(500, 300);
        w->show();
        QVERIFY(!forced_close(w.get()));
        QVERIFY(w->isVisible());
        QCOMPARE(kept_windows(), QList<QWidget *>{w.get()});
        // Forced again (a second loss): still one notice.
        QVERIFY(!forced_close(w.get()));
        QCOMPARE(w->findChildren<QFrame *>(QStringLiteral("lost_connection_notice")).size(), 1);
        auto *notice = w->findChild<QFrame *>(QStringLiteral("lost_connection_notice"));
        QVERIFY(notice && notice->isVisible());
        QVERIFY(w->rect().contains(QRect(notice->mapTo(w.get(), QPoint(0, 0)), notice->size())));
        auto *login = notice->findChild<QPushButton *>(QStringLiteral("lost_connection_login"));
        QVERIFY(login);
        QTest::mouseClick(login, Qt::LeftButton);
        QCOMPARE(offers, 1);
        QVERIFY(holds_kept_window(w.get()));

        connection_back();
        QVERIFY(kept_windows().isEmpty());
        QVERIFY(!w->findChild<QFrame *>(QStringLiteral("lost_connection_notice")));
        QVERIFY(!holds_kept_window(w.get()));
        // Logged in again, the window's own close rule holds.
        QVERIFY(w->close());
    }

    void others_close_as_before()
    {
        const auto clean = make_window(QStringLiteral("box layout"), false);
        clean->show();
        QVERIFY(forced_close(clean.get()));
        QVERIFY(kept_windows().isEmpty());
        // No lost connection: the rule stands aside.
        const auto busy = make_window(QStringLiteral("box layout"), true);
        busy->show();
        QVERIFY(busy->close());
        QVERIFY(!busy->findChild<QFrame *>(QStringLiteral("lost_connection_notice")));
        offer_reconnect();  // nothing installed: nothing happens
    }
};

QTEST_MAIN(TestLostConnectionWindows)
#include "test_lost_connection_windows.moc"
