#pragma once
// What the main window's tests share: a real server on a loopback port with
// a temporary database, boxes and choosers answered without a screen, and a
// factory that records the windows the main window asks for.
#include "mainwindow/window_factory.h"
#include <QProcess>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <QStringList>
#include <vector>

class TestServer {
public:
    ~TestServer();
    // Creates the accounts (name, password) and starts listening with the
    // given options; false when it cannot.
    bool start(const QString &database, const std::vector<std::pair<QString, QString>> &accounts,
               const QStringList &options = {});
    void kill();
    // After kill: the same database served again on the same port.
    bool restart();
    quint16 port() const { return port_; }
    // What it has logged so far.
    QByteArray log();

private:
    bool listen(quint16 port);

    QProcess process_;
    QByteArray log_;
    QString database_;
    QStringList options_;
    quint16 port_ = 0;
};

// Between the program and the server, as a network that has stalled one
// way: what the server sends reaches the program, what the program sends
// does not reach the server. cut() ends the program's side.
class StalledLink : public QObject {
public:
    explicit StalledLink(quint16 server_port);
    quint16 port() const { return listener_.serverPort(); }
    void cut();

private:
    QTcpServer listener_;
    QTcpSocket *program_ = nullptr;
    QTcpSocket server_;
    quint16 server_port_;
};

struct RecordingFactory : WindowFactory {
    std::vector<window_request> requests;
    QWidget *create_window(const window_request &request, VentanaPrincipal *) override
    {
        requests.push_back(request);
        return nullptr;
    }
    int count(window_kind kind) const
    {
        int n = 0;
        for (const auto &r : requests)
            n += r.kind == kind;
        return n;
    }
};

// A new main window, shown, that logs in as `user` with `password` on the
// loopback `port` and waits for its menus (the test fails when they never show).
void log_in(VentanaPrincipal *&window, quint16 port, const QString &user, const QString &password, int wait_ms);

// Message boxes and choosers answered by the test; every box text is kept.
struct ScreenlessAnswers {
    ScreenlessAnswers();
    ~ScreenlessAnswers();
    QStringList texts;
    QStringList informatives;
    QString open_file, save_file, folder;
    QStringList starts;  // where each chooser started
    // When set, every box is answered with this button instead of its default.
    int button = 0;
    int count_containing(const QString &part) const;
};
