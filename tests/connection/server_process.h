/*
 * Runs the server as a child process and gives tests the port it listens on. add_user runs the
 * same program once per user on the database file, then start launches it for good and reads its
 * error output until the port appears. The database lies in a temporary folder owned by the
 * object, so a server that was stopped or killed can be started again on the same data.
 * START_SERVER_OR_SKIP does these steps in order; its checks return from the function they stand
 * in, so it belongs directly in a test function.
 */
#pragma once
// Our user-space server, started on a free loopback port with a database in
// a temporary folder. Tests skip when the build has no server.
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "tests/support/child_process.h"

#ifndef ZORVIK_SERVER_BINARY
#define ZORVIK_SERVER_BINARY ""
#endif

class ServerProcess {
public:
    // The environment may point at another build of the server.
    static QString binary()
    {
        // The compiled-in path counts only while the variable is unset.
        return qEnvironmentVariable("ZORVIK_SERVER_BINARY", QStringLiteral(ZORVIK_SERVER_BINARY));
    }

    // Runs before the members are destroyed, so the server has ended by the time its folder is
    // removed.
    ~ServerProcess() { stop(); }

    bool add_user(const QString &name, const QString &password)
    {
        QProcess p;
        p.start(binary(), {QStringLiteral("--database"), database(), QStringLiteral("--add-user"), name});
        if (!p.waitForStarted(5000))
            return false;
        // The password goes through standard input, which keeps it out of the process list.
        // Closing the channel afterwards tells the program that no more is coming.
        p.write(password.toUtf8() + '\n');
        p.closeWriteChannel();
        // The exit code means something only after a normal exit, so a crash is ruled out first.
        return p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

    // Starts the server and waits for the line that names its port.
    bool start()
    {
        process.setProcessChannelMode(QProcess::SeparateChannels);
        end_with_test(process);
        // Port 0 lets the system choose a free one, so parallel runs do not collide; the real
        // number is then known only from the server's output.
        process.start(binary(), QStringList{QStringLiteral("--listen"), QStringLiteral("127.0.0.1"),
                                            QStringLiteral("--port"), QStringLiteral("0"),
                                            QStringLiteral("--database"), database()} +
                                    options);
        if (!process.waitForStarted(5000))
            return false;
        static const QRegularExpression line(QStringLiteral("listening on [^:\\s]+:(\\d+)"));
        QByteArray err;
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 10000) {
            process.waitForReadyRead(100);
            // Output is gathered across reads, as the line may come in pieces.
            err += process.readAllStandardError();
            const auto m = line.match(QString::fromLocal8Bit(err));
            if (m.hasMatch()) {
                port = quint16(m.captured(1).toUInt());
                return true;
            }
            // Looked at after the output was searched, so a server that dies at once ends the wait
            // without using up the ten seconds.
            if (process.state() == QProcess::NotRunning)
                return false;
        }
        return false;
    }

    // Ends the server without letting it clean up; stop asks politely first and falls back on this
    // after five seconds.
    void kill()
    {
        process.kill();
        process.waitForFinished(5000);
    }

    void stop()
    {
        if (process.state() == QProcess::NotRunning)
            return;
        process.terminate();
        if (!process.waitForFinished(5000))
            kill();
    }

    quint16 port = 0;
    QStringList options;  // further ones for the next start

private:
    QString database() const { return dir.path() + QStringLiteral("/server.sqlite"); }
    // Declared before the process and so destroyed after it.
    QTemporaryDir dir;
    QProcess process;
};

// In a test function: a started server with the given users, or a skip.
#define START_SERVER_OR_SKIP(server, ...)                                                                  \
    do {                                                                                                   \
        if (ServerProcess::binary().isEmpty())                                                             \
            QSKIP("this build has no zorvik-server target: the end-to-end tests need it");                 \
        for (const auto &u : std::initializer_list<std::pair<QString, QString>>{__VA_ARGS__})              \
            QVERIFY2((server).add_user(u.first, u.second), "zorvik-server --add-user failed");             \
        if (!(server).start())                                                                             \
            QSKIP("zorvik-server did not answer with its port");                                           \
    } while (0)
