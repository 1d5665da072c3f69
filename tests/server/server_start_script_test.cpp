// scripts/start-server, run without a terminal as scripts/run may be.
#include "server_fixture.h"

#include <QTcpServer>
#include <QtTest>

#include <csignal>

class ServerStartScriptTest : public QObject {
    Q_OBJECT
    qint64 _pid = 0;  // the server the script left running

    static quint16 free_port()
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        return probe.serverPort();
    }

    static int run_script(const QString &home, quint16 port, QByteArray &err)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home);
        env.remove(QStringLiteral("XDG_DATA_HOME"));
        env.insert(QStringLiteral("ZORVIK_BUILD_DIR"), qEnvironmentVariable("ZORVIK_BINARY_DIR"));
        p.setProcessEnvironment(env);
        p.setStandardInputFile(QProcess::nullDevice());
        p.start(qEnvironmentVariable("ZORVIK_SOURCE_DIR") + QStringLiteral("/scripts/start-server"),
                {QStringLiteral("--port"), QString::number(port)});
        if (!p.waitForFinished(30000))
            return -1;
        err = p.readAllStandardError();
        return p.exitCode();
    }

private slots:
    void cleanup()
    {
        if (_pid > 0)
            ::kill(pid_t(_pid), SIGTERM);
        _pid = 0;
    }

    void starts_once_then_reuses()
    {
        QTemporaryDir home;
        const quint16 port = free_port();
        QByteArray err;
        QCOMPARE(run_script(home.path(), port, err), 0);
        QVERIFY2(err.contains("no account yet and no terminal"), err.constData());
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("pid (\\d+)")).match(QString::fromLatin1(err));
        QVERIFY2(m.hasMatch(), err.constData());
        _pid = m.captured(1).toLongLong();

        QCOMPARE(run_script(home.path(), port, err), 0);
        QVERIFY2(err.contains("already listening"), err.constData());

        // The local database lies under the user's data folder.
        const QString db = home.filePath(QStringLiteral(".local/share/Zorvik/server/zorvik-server.sqlite"));
        QVERIFY(QFile::exists(db));
        ServerProcess accounts(db);
        QVERIFY(accounts.add_user(QStringLiteral("teacher1"), "pw"));
        WireClient c;
        QVERIFY(c.connect_to(port));
        QCOMPARE(last_command(c.login("teacher1", "pw")), QByteArray("USER_LOGOS_LIST"));

        cleanup();
        QVERIFY(c.wait_closed());
    }
};

QTEST_GUILESS_MAIN(ServerStartScriptTest)
#include "server_start_script_test.moc"
