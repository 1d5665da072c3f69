// A window that blocks the program (as the results window blocks the main
// window) minimised: the main window goes down with it and brings it back
// restored, from the task bar; brought to the front, the main window brings
// it back over itself. A window that blocks nothing is minimised alone.
#include "app/modal_reach.h"
#include <QApplication>
#include <QMessageBox>
#include <QtTest>
#include <memory>

class TestModalReach : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { keep_modal_windows_in_reach(); }

    void minimised_with_the_window_it_blocks()
    {
        QWidget main;
        main.resize(400, 300);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QWidget results(&main, Qt::Window);
        results.setWindowModality(Qt::ApplicationModal);
        results.resize(300, 200);
        results.show();
        QVERIFY(QTest::qWaitForWindowExposed(&results));
        QCOMPARE(modal_window_blocking(&main), &results);

        results.showMinimized();
        QTRY_VERIFY(main.isMinimized());
        // From the task bar: the main window restored brings the results back, in front.
        main.showNormal();
        QTRY_VERIFY(!results.isMinimized());
        QTRY_VERIFY(results.isVisible() && !main.isMinimized());
        QTRY_COMPARE(QApplication::activeWindow(), &results);

        // Again, and the main window brought back otherwise (its state cleared by the window system).
        results.showMinimized();
        QTRY_VERIFY(main.isMinimized());
        main.setWindowState(Qt::WindowNoState);
        QTRY_VERIFY(!results.isMinimized());

        // Closed, it blocks nothing: the main window is minimised alone.
        results.close();
        QCOMPARE(modal_window_blocking(&main), nullptr);
        main.showMinimized();
        QVERIFY(main.isMinimized());
        QCoreApplication::processEvents();
        QVERIFY(main.isMinimized());
        main.showNormal();
    }

    // Two that block, one opened from the other (the results window and its
    // preferences), as many times as the windows' order may differ: the last
    // opened blocks the main window; the first minimised takes the main
    // window down, and the main window restored brings both back, the last
    // opened in front.
    void one_opened_from_another()
    {
        for (int k = 0; k < 6; ++k) {
            auto main = std::make_unique<QWidget>();
            main->show();
            QVERIFY(QTest::qWaitForWindowExposed(main.get()));
            auto *results = new QWidget(main.get(), Qt::Window);
            results->setWindowModality(Qt::ApplicationModal);
            results->show();
            QVERIFY(QTest::qWaitForWindowExposed(results));
            auto *prefs = new QWidget(results, Qt::Dialog);
            prefs->setWindowModality(Qt::ApplicationModal);
            prefs->show();
            QVERIFY(QTest::qWaitForWindowExposed(prefs));
            QCOMPARE(modal_window_blocking(main.get()), prefs);
            QCOMPARE(modal_window_blocking(results), prefs);
            QCOMPARE(modal_window_blocking(prefs), nullptr);

            results->showMinimized();
            QTRY_VERIFY(main->isMinimized());
            main->showNormal();
            QTRY_VERIFY(!results->isMinimized() && !main->isMinimized());
            QTRY_COMPARE(QApplication::activeWindow(), prefs);
        }
    }

    // A window that blocks nothing (not modal) minimised: the other stays.
    void a_window_that_blocks_nothing()
    {
        QWidget main;
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QWidget other(&main, Qt::Window);
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        other.showMinimized();
        QCoreApplication::processEvents();
        QVERIFY(!main.isMinimized());
        QVERIFY(other.isMinimized());
    }
};

QTEST_MAIN(TestModalReach)
#include "test_modal_reach.moc"
