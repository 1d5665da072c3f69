/*
 * Gives the main window's tests a real server process to log in to, and answers to boxes and
 * choosers without a screen. start runs the server program once for each account, then listen
 * launches it to serve and reads the port from its output; restart relies on the database, options
 * and port kept from that run. StalledLink stands between a client and that server and passes
 * bytes in one direction. ScreenlessAnswers works through two hooks that stay set while it lives.
 */
#include "window_fixture.h"
#include "app/file_chooser.h"
#include "app/message_box.h"
#include "connection/user_session.h"
#include "mainwindow/ventana_principal.h"
#include "tests/support/child_process.h"
#include <QMenuBar>
#include <QRegularExpression>
#include <QtTest>

TestServer::~TestServer() { kill(); }

// The window is handed out before the wait, because on a timeout the QTRY macro returns from this
// function only: the caller goes on, and still has the window to delete.
void log_in(VentanaPrincipal *&window, quint16 port, const QString &user, const QString &password, int wait_ms)
{
    window = new VentanaPrincipal();
    window->session()->set_server(QStringLiteral("127.0.0.1"), port);
    window->show();
    window->lineEdit_user->setText(user);
    window->lineEdit_pass->setText(password);
    QTest::mouseClick(window->pushButton_login_accept, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(window->menuBar()->isVisible(), wait_ms);
}

bool TestServer::start(const QString &database, const std::vector<std::pair<QString, QString>> &accounts,
                       const QStringList &options)
{
    options_ = options;
    const QString program = QStringLiteral(ZORVIK_SERVER_PATH);
    for (const auto &account : accounts) {
        QProcess add;
        add.start(program, {QStringLiteral("--database"), database, QStringLiteral("--add-user"), account.first});
        // The password goes in on standard input as one line; closing the channel then marks the
        // end of input.
        add.write(account.second.toUtf8() + '\n');
        add.closeWriteChannel();
        if (!add.waitForFinished(10000) || add.exitCode() != 0)
            return false;
    }
    database_ = database;
    // Port 0 leaves the choice of a free port to the system; listen finds out which one it was.
    return listen(0);
}

// Refuses while the process still runs, so kill comes first. port_ holds the number read at the
// last launch.
bool TestServer::restart() { return process_.state() == QProcess::NotRunning && listen(port_); }

bool TestServer::listen(quint16 port)
{
    end_with_test(process_);
    process_.start(QStringLiteral(ZORVIK_SERVER_PATH),
                   QStringList{QStringLiteral("--listen"), QStringLiteral("127.0.0.1"), QStringLiteral("--port"),
                               QString::number(port), QStringLiteral("--database"), database_} +
                       options_);
    // An alias of log_: the start-up text read here stays in what log() returns, and the text of
    // an earlier run is dropped.
    QByteArray &err = log_;
    err.clear();
    const QRegularExpression listening(QStringLiteral("listening on [^:]+:(\\d+)"));
    // At most 100 rounds of up to 100 ms, so about ten seconds before giving up.
    for (int i = 0; i < 100; ++i) {
        process_.waitForReadyRead(100);
        err += process_.readAllStandardError();
        const auto m = listening.match(QString::fromLocal8Bit(err));
        if (m.hasMatch()) {
            port_ = quint16(m.captured(1).toUInt());
            return true;
        }
    }
    return false;
}

QByteArray TestServer::log()
{
    log_ += process_.readAllStandardError();
    return log_;
}

StalledLink::StalledLink(quint16 server_port) : server_port_(server_port)
{
    listener_.listen(QHostAddress::LocalHost, 0);
    connect(&listener_, &QTcpServer::newConnection, this, [this]() {
        program_ = listener_.nextPendingConnection();
        // The program's bytes stop here, read so that its close is clean.
        connect(program_, &QTcpSocket::readyRead, program_, [this]() { program_->readAll(); });
        // The server is reached only once the program has connected, so it sees no connection
        // before that.
        server_.connectToHost(QHostAddress::LocalHost, server_port_);
    });
    connect(&server_, &QTcpSocket::readyRead, this, [this]() {
        if (program_)
            program_->write(server_.readAll());
    });
    connect(&server_, &QTcpSocket::disconnected, this, [this]() {
        if (program_)
            program_->disconnectFromHost();
    });
}

// Ends only the program's side; the connection to the server is left open.
void StalledLink::cut()
{
    if (program_)
        program_->disconnectFromHost();
}

void TestServer::kill()
{
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        // Waits for the end, since restart needs the state to be NotRunning.
        process_.waitForFinished(5000);
    }
}

ScreenlessAnswers::ScreenlessAnswers()
{
    // Both hooks capture this object, so the destructor has to take them away.
    set_message_hook([this](const MessageRequest &request) {
        texts << request.text;
        informatives << request.informative;
        if (button)
            return button;
        if (request.buttons & QMessageBox::Open)
            return int(QMessageBox::Open);
        return int(QMessageBox::Ok);
    });
    set_chooser_hook([this](const ChooserRequest &r) {
        starts << r.start;
        switch (r.kind) {
        case ChooserRequest::OpenFile:
        case ChooserRequest::OpenFiles:
            return open_file;
        case ChooserRequest::SaveFile:
            return save_file;
        case ChooserRequest::Folder:
            return folder;
        }
        return QString();
    });
}

ScreenlessAnswers::~ScreenlessAnswers()
{
    set_message_hook(nullptr);
    set_chooser_hook(nullptr);
}

int ScreenlessAnswers::count_containing(const QString &part) const
{
    // Counts boxes, not occurrences: a text that holds the part twice adds one.
    int n = 0;
    for (const QString &t : texts)
        n += t.contains(part);
    return n;
}
