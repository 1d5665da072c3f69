// Password checks in a child process of their own, against real hashes.
#include "server/password_check_process.h"
#include "server/password_hash.h"

#include <QtTest>

// Checks passwords through a helper child process and through the library call in this process,
// and requires both to give the same answer. initTestCase makes one real hash that the data rows
// and the fallback test then share, so it has to succeed first. The last test names a helper that
// does not exist and expects the check to be done here instead.
class PasswordCheckProcessTest : public QObject {
    Q_OBJECT
    const QString _helper = QStringLiteral(ZORVIK_PASSWORD_CHECK_EXE);
    // The request puts a newline between hash and password: one inside the
    // password, or a zero byte, must stay part of it.
    const QByteArray _password = QByteArray("pass\nwo\0rd", 10);
    QByteArray _hash;

private slots:
    void initTestCase()
    {
        QVERIFY(password_hash::init());
        _hash = password_hash::hash(_password, password_hash::Strength::Minimal);
        QVERIFY(!_hash.isEmpty());
    }

    void the_child_answers_as_the_check_in_this_process_data()
    {
        QTest::addColumn<QByteArray>("hash");
        QTest::addColumn<QByteArray>("password");
        QTest::newRow("right") << _hash << _password;
        // What is left of the password if the request were split at the newline inside it; a match
        // here would mean the rest was lost.
        QTest::newRow("cut at the newline") << _hash << QByteArray("pass");
        QTest::newRow("wrong") << _hash << QByteArray("password");
        QTest::newRow("empty") << _hash << QByteArray();
        QTest::newRow("no hash") << QByteArray() << _password;
        QTest::newRow("not a hash") << QByteArray("$argon2id$v=19$m=8,t=1,p=1$x$y") << _password;
        // Works on a copy, since replace changes its object and the comparison with _hash needs
        // the original.
        QTest::newRow("zero byte in the hash") << QByteArray(_hash).replace(5, 1, QByteArray(1, '\0')) << _password;
    }
    void the_child_answers_as_the_check_in_this_process()
    {
        QFETCH(QByteArray, hash);
        QFETCH(QByteArray, password);
        QString error;
        const child_check outcome = check_in_child(_helper, hash, password, error);
        // Ruled out first: a child that never ran would otherwise count as "no match" and pass all
        // rows but "right".
        QVERIFY2(outcome != child_check::NotRun, qPrintable(error));
        const bool matches = password_hash::verify(hash, password);
        QCOMPARE(outcome == child_check::Matches, matches);
        // Agreement alone would also hold if both were wrong alike, so the expected answer is
        // fixed here too.
        QCOMPARE(matches, hash == _hash && password == _password);
    }

    // Without its helper the server still checks, in its own process.
    void a_missing_helper_falls_back_to_this_process()
    {
        const QString missing = QDir::temp().filePath(QStringLiteral("no-such-zorvik-password-check"));
        QString error;
        QCOMPARE(check_in_child(missing, _hash, _password, error), child_check::NotRun);
        QVERIFY(!error.isEmpty());
        const PasswordCheckPool::verifier verify = child_process_verifier(missing);
        QVERIFY(verify(_hash, _password));
        // Shows that the fallback really checks and does not just accept.
        QVERIFY(!verify(_hash, "wrong"));
    }
};

QTEST_GUILESS_MAIN(PasswordCheckProcessTest)
#include "password_check_process_test.moc"
