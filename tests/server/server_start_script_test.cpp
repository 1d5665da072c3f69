// scripts/start-server, run without a terminal as scripts/run may be.
#include "server_fixture.h"

#include <QTcpServer>
#include <QtTest>

#include <csignal>

// Runs the start script as a child process with a temporary home directory and judges it by its
// exit code, its error output and a real connection to the port. The script exits while the server
// it started lives on, so the process id is read from the message and kept in _pid. Qt Test calls
// cleanup() after each slot, even a failed one, which ends that server.
class ServerStartScriptTest : public QObject {
    Q_OBJECT
    qint64 _pid = 0;  // the server the script left running

    static quint16 free_port()
    {
        // Port 0 lets the system pick an unused port. The probe closes when it goes out of scope,
        // which frees the port for the server.
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        return probe.serverPort();
    }

    // `port` 0: the script takes the port from the program's settings.
    static int run_script(const QString &home, quint16 port, QByteArray &err)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home);
        // XDG_DATA_HOME would take precedence over HOME when the data folder is looked up, and the
        // run could then reach the real user's data.
        env.remove(QStringLiteral("XDG_DATA_HOME"));
        env.insert(QStringLiteral("ZORVIK_BUILD_DIR"), qEnvironmentVariable("ZORVIK_BINARY_DIR"));
        p.setProcessEnvironment(env);
        p.setStandardInputFile(QProcess::nullDevice());
        QStringList args;
        if (port)
            args << QStringLiteral("--port") << QString::number(port);
        p.start(qEnvironmentVariable("ZORVIK_SOURCE_DIR") + QStringLiteral("/scripts/start-server"), args);
        // -1 stands for a script that did not start or finish within 30 seconds. `err` then keeps
        // its old content.
        if (!p.waitForFinished(30000))
            return -1;
        err = p.readAllStandardError();
        return p.exitCode();
    }

    // The server the script left running, as its message names it; 0 for none.
    static qint64 started_pid(const QByteArray &err)
    {
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("pid (\\d+)")).match(QString::fromLatin1(err));
        return m.hasMatch() ? m.captured(1).toLongLong() : 0;
    }

private slots:
    void cleanup()
    {
        // kill() with 0 or a negative id signals a whole process group, hence the test. Resetting
        // _pid makes a second call harmless.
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
        _pid = started_pid(err);
        QVERIFY2(_pid > 0, err.constData());

        // The same port again: the script must succeed without starting another server, so _pid
        // still names the first one.
        QCOMPARE(run_script(home.path(), port, err), 0);
        QVERIFY2(err.contains("already listening"), err.constData());

        // The local database lies under the user's data folder.
        const QString db = home.filePath(QStringLiteral(".local/share/Zorvik/server/zorvik-server.sqlite"));
        QVERIFY(QFile::exists(db));
        // This object is never started; it only adds an account to the database of the server
        // already running, which must accept the login without a restart.
        ServerProcess accounts(db);
        QVERIFY(accounts.add_user(QStringLiteral("teacher1"), "pw"));
        WireClient c;
        QVERIFY(c.connect_to(port));
        QCOMPARE(last_command(c.login("teacher1", "pw")), QByteArray("USER_LOGOS_LIST"));

        // Called by hand so that the closing of the open connection can be checked; the automatic
        // call afterwards finds _pid at 0.
        cleanup();
        QVERIFY(c.wait_closed());
    }

    // The port the program will connect to: its server/port setting.
    void port_from_the_settings()
    {
        QTemporaryDir home;
        const quint16 port = free_port();
        QVERIFY(port != 7788);
        const QString data = home.filePath(QStringLiteral(".local/share/Zorvik"));
        QVERIFY(QDir().mkpath(data));
        QFile ini(data + QStringLiteral("/settings.ini"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[server]\nhost=127.0.0.1\nport=" + QByteArray::number(port) + "\n");
        // Closing writes the buffered text out before the script reads the file.
        ini.close();
        QByteArray err;
        QCOMPARE(run_script(home.path(), 0, err), 0);
        QVERIFY2(err.contains("on 127.0.0.1:" + QByteArray::number(port)), err.constData());
        _pid = started_pid(err);
        QVERIFY2(_pid > 0, err.constData());
        WireClient c;
        QVERIFY(c.connect_to(port));
    }
};

QTEST_GUILESS_MAIN(ServerStartScriptTest)
#include "server_start_script_test.moc"
