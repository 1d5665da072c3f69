// The login pool on stand-in checks that hold their thread until let go: how
// many run at once, and that a finished check's thread takes up the next one
// while nothing runs the event loop.
#include "server/password_check_pool.h"

#include <QMutex>
#include <QSemaphore>
#include <QThread>
#include <QWaitCondition>
#include <QtTest>

#include <algorithm>

namespace {
constexpr int kWait = 30000;  // only bounds a failure

class HeldChecks {
public:
    bool check(const QByteArray &hash, const QByteArray &password)
    {
        QMutexLocker lock(&_mutex);
        _most = std::max(_most, ++_running);
        _started << hash;
        _started_count.release();
        while (!_open && !_let_go.contains(hash))
            _opened.wait(&_mutex);
        --_running;
        return password == "right";
    }
    void open()
    {
        QMutexLocker lock(&_mutex);
        _open = true;
        _opened.wakeAll();
    }
    void let_go(const QByteArray &hash)
    {
        QMutexLocker lock(&_mutex);
        _let_go << hash;
        _opened.wakeAll();
    }
    bool wait_started(int n) { return _started_count.tryAcquire(n, kWait); }
    int most()
    {
        QMutexLocker lock(&_mutex);
        return _most;
    }
    QList<QByteArray> started()
    {
        QMutexLocker lock(&_mutex);
        return _started;
    }

private:
    QMutex _mutex;
    QWaitCondition _opened;
    QSemaphore _started_count;
    bool _open = false;
    QList<QByteArray> _let_go;  // checks let go before the rest
    int _running = 0;
    int _most = 0;
    QList<QByteArray> _started;
};

struct outcomes {
    QMutex mutex;
    QMap<quint64, bool> matches;
    QSemaphore count;
    void add(quint64 id, bool m)
    {
        QMutexLocker lock(&mutex);
        matches.insert(id, m);
        count.release();
    }
};

password_check check_of(quint64 id, qint64 memory, const QByteArray &password = "right",
                        const QString &source = QString())
{
    password_check c;
    c.id = id;
    c.source = source;
    c.hash = "hash" + QByteArray::number(id);
    c.password = password;
    c.memory = memory;
    return c;
}

password_check first_of(quint64 id, const QString &account, const QString &source = QString())
{
    password_check c = check_of(id, 10, "right", source);
    c.first = true;
    c.account = account;
    return c;
}
}  // namespace

class PasswordCheckPoolTest : public QObject {
    Q_OBJECT
private slots:
    void checks_at_once_data()
    {
        QTest::addColumn<int>("at_once");
        QTest::addColumn<qint64>("cap");
        QTest::addColumn<QList<qint64>>("memory");
        QTest::addColumn<int>("most");
        const int cores = std::max(2, QThread::idealThreadCount());
        QTest::newRow("one per core") << cores << qint64(1) << QList<qint64>(cores + 3, 0) << cores;
        QTest::newRow("two fit the cap") << 4 << qint64(100) << QList<qint64>{40, 40, 40, 40, 40} << 2;
        QTest::newRow("over the cap, alone") << 4 << qint64(100) << QList<qint64>{150, 150, 10} << 1;
    }
    void checks_at_once()
    {
        QFETCH(int, at_once);
        QFETCH(qint64, cap);
        QFETCH(QList<qint64>, memory);
        QFETCH(int, most);
        HeldChecks held;
        outcomes done;
        PasswordCheckPool pool(
            at_once, cap, [&done](quint64 id, bool m) { done.add(id, m); },
            [&held](const QByteArray &h, const QByteArray &p) { return held.check(h, p); });
        for (int k = 0; k < memory.size(); ++k)
            pool.add(check_of(quint64(k + 1), memory[k], k % 2 ? "wrong" : "right"));
        QVERIFY(held.wait_started(most));
        held.open();
        // This thread runs no event loop while the rest take their turn.
        QVERIFY(done.count.tryAcquire(int(memory.size()), kWait));
        QCOMPARE(held.most(), most);
        QCOMPARE(done.matches.size(), memory.size());
        for (int k = 0; k < memory.size(); ++k)
            QCOMPARE(done.matches.value(quint64(k + 1)), k % 2 == 0);
    }

    void waiting_checks_take_their_turn()
    {
        HeldChecks held;
        outcomes done;
        PasswordCheckPool pool(
            1, qint64(1) << 30, [&done](quint64 id, bool m) { done.add(id, m); },
            [&held](const QByteArray &h, const QByteArray &p) { return held.check(h, p); });
        for (quint64 id : {1, 2, 3})
            pool.add(check_of(id, 10));
        for (quint64 id : {4, 5, 6})
            pool.add(first_of(id, QStringLiteral("account%1").arg(id)));
        QVERIFY(held.wait_started(1));
        // A dropped check never runs, waiting among the first or the others.
        QVERIFY(pool.drop(2));
        QVERIFY(pool.drop(5));
        QVERIFY(!pool.drop(1));  // running
        QVERIFY(!pool.drop(2));
        QVERIFY(!pool.drop(9));
        held.open();
        QVERIFY(done.count.tryAcquire(4, kWait));
        pool.stop();
        // Those marked first go before the others that were waiting, but on
        // the one slot they take turns with them.
        QCOMPARE(held.started(), (QList<QByteArray>{"hash1", "hash4", "hash3", "hash6"}));
        QCOMPARE(done.matches.keys(), (QList<quint64>{1, 3, 4, 6}));
    }

    void sources_take_turns_data()
    {
        QTest::addColumn<bool>("first");
        QTest::newRow("without a token") << false;
        QTest::newRow("with one") << true;
    }
    void sources_take_turns()
    {
        QFETCH(bool, first);
        HeldChecks held;
        outcomes done;
        PasswordCheckPool pool(
            1, qint64(1) << 30, [&done](quint64 id, bool m) { done.add(id, m); },
            [&held](const QByteArray &h, const QByteArray &p) { return held.check(h, p); });
        // One address's pile waits before two others' single checks: each of
        // those goes before the rest of the pile, and the pile in its order.
        const QList<std::pair<int, QString>> sent = {{1, "z"}, {2, "a"}, {3, "a"}, {4, "a"},
                                                     {5, "a"}, {6, "b"}, {7, "c"}, {8, "a"}};
        for (const auto &[id, source] : sent)
            pool.add(first ? first_of(quint64(id), QStringLiteral("account%1").arg(id), source)
                           : check_of(quint64(id), 10, "right", source));
        QVERIFY(held.wait_started(1));
        // Dropped, the last of a source leaves its turn to the next.
        QVERIFY(pool.drop(6));
        held.open();
        QVERIFY(done.count.tryAcquire(int(sent.size()) - 1, kWait));
        QCOMPARE(held.started(),
                 (QList<QByteArray>{"hash1", "hash2", "hash7", "hash3", "hash4", "hash5", "hash8"}));
    }

    void the_others_room_is_kept_in_memory_as_in_threads_data()
    {
        QTest::addColumn<int>("at_once");
        QTest::addColumn<qint64>("cap");
        QTest::addColumn<int>("firsts_running");
        // Four fit the memory, far fewer than the threads.
        QTest::newRow("memory below the threads") << 8 << qint64(40) << 3;
        QTest::newRow("threads below the memory") << 3 << qint64(1000) << 2;
        // Only two fit side by side: one each.
        QTest::newRow("two fit the memory") << 8 << qint64(25) << 1;
    }
    void the_others_room_is_kept_in_memory_as_in_threads()
    {
        QFETCH(int, at_once);
        QFETCH(qint64, cap);
        QFETCH(int, firsts_running);
        HeldChecks held;
        outcomes done;
        PasswordCheckPool pool(
            at_once, cap, [&done](quint64 id, bool m) { done.add(id, m); },
            [&held](const QByteArray &h, const QByteArray &p) { return held.check(h, p); });
        // A failed check leaves none held for the pool to wait on.
        const auto let_all_go = qScopeGuard([&held]() { held.open(); });
        // A login without a token runs; token logins of many accounts come
        // and take what is left, as nothing else waits; then another login
        // without one comes.
        pool.add(check_of(100, 10));
        QVERIFY(held.wait_started(1));
        constexpr int kFirsts = 10;
        for (int k = 1; k <= kFirsts; ++k)
            pool.add(first_of(quint64(k), QStringLiteral("account%1").arg(k)));
        QVERIFY(held.wait_started(firsts_running));
        pool.add(check_of(101, 10));
        // The first one's room goes to it, not to a token login.
        held.let_go("hash100");
        QVERIFY(held.wait_started(1));
        const QList<QByteArray> started = held.started();
        QCOMPARE(started.size(), firsts_running + 2);
        QCOMPARE(started.back(), QByteArray("hash101"));
        held.open();
        QVERIFY(done.count.tryAcquire(kFirsts + 2, kWait));
    }

    void one_account_and_the_first_ones_leave_room()
    {
        HeldChecks held;
        outcomes done;
        PasswordCheckPool pool(
            4, qint64(1) << 30, [&done](quint64 id, bool m) { done.add(id, m); },
            [&held](const QByteArray &h, const QByteArray &p) { return held.check(h, p); });
        const QString a = QStringLiteral("a"), b = QStringLiteral("b");
        for (const auto &[id, account] : {std::pair{1, a}, {2, a}, {3, a}, {4, a}, {5, b}})
            pool.add(first_of(quint64(id), account));
        pool.add(check_of(6, 10));
        pool.add(check_of(7, 10));
        // Account a's third and fourth wait for its first two, though slots
        // are free; b's goes; the last slot is the others', while they wait.
        QVERIFY(held.wait_started(4));
        QList<QByteArray> running = held.started();
        std::sort(running.begin(), running.end());  // in whichever order their threads came
        QCOMPARE(running, (QList<QByteArray>{"hash1", "hash2", "hash5", "hash6"}));
        held.open();
        QVERIFY(done.count.tryAcquire(7, kWait));
        QCOMPARE(held.most(), 4);
    }
};

QTEST_GUILESS_MAIN(PasswordCheckPoolTest)
#include "password_check_pool_test.moc"
