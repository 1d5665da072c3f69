#pragma once
// Shared pieces of the connection tests: answering message boxes, a local
// peer that speaks raw bytes, and a session view that records what it is told.
#include "app/core/globals.h"
#include "app/message_box.h"
#include "connection/session_view.h"
#include <QByteArray>
#include <QCoreApplication>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <functional>
#include <memory>
#include <vector>

inline QByteArray wire_message(const QByteArray &text) { return text + __QBA_message_end_marker; }

// Records every box and answers it with `answer`.
struct BoxRecorder {
    std::vector<MessageRequest> boxes;
    int answer = QMessageBox::Ok;
    BoxRecorder()
    {
        set_message_hook([this](const MessageRequest &s) {
            boxes.push_back(s);
            return answer;
        });
    }
    ~BoxRecorder() { set_message_hook(nullptr); }
    QStringList texts() const
    {
        QStringList out;
        for (const auto &b : boxes)
            out << b.text;
        return out;
    }
};

// A loopback listener standing in for the far end when a test needs exact bytes.
class LocalPeer {
public:
    LocalPeer() { server.listen(QHostAddress::LocalHost, 0); }
    quint16 port() const { return server.serverPort(); }
    // Waits for the client that connected.
    bool accept()
    {
        if (!server.hasPendingConnections() && !server.waitForNewConnection(3000))
            return false;
        socket.reset(server.nextPendingConnection());
        return socket != nullptr;
    }
    void write(const QByteArray &bytes)
    {
        socket->write(bytes);
        socket->flush();
    }
    // Reads until `count` whole text messages have arrived (or a few seconds pass).
    QList<QByteArray> read_messages(int count)
    {
        // The client flushes from the event loop, so let it run while waiting.
        for (int tries = 0; tries < 150 && received.count(__QBA_message_end_marker) < count; ++tries) {
            QTest::qWait(20);
            received += socket->readAll();
        }
        QList<QByteArray> out;
        qsizetype at;
        while ((at = received.indexOf(__QBA_message_end_marker)) >= 0) {
            out << received.left(at);
            received.remove(0, at + __QBA_message_end_marker.size());
        }
        return out;
    }
    QTcpSocket *peer() { return socket.get(); }

private:
    QTcpServer server;
    std::unique_ptr<QTcpSocket> socket;
    QByteArray received;
};

// Remembers the calls a session makes on the main window.
class RecordingView : public SessionView {
public:
    QString user_box, password_box;
    bool remember_checked = false;
    std::function<void(bool)> on_remember;
    QStringList calls;
    QString notice;
    bool notice_is_link = false;
    int loaded_index = -1;
    int logo_dialog_max = -1, logo_dialog_value = -1, logo_dialogs = 0;

    QString login_user_text() const override { return user_box; }
    QString login_password_text() const override { return password_box; }
    void set_login_boxes(const QString &u, const QString &p) override
    {
        user_box = u;
        password_box = p;
    }
    void set_remember_checked(bool c) override
    {
        remember_checked = c;
        if (on_remember)
            on_remember(c);
    }
    void change_paths_for_user() override { calls << QStringLiteral("paths"); }
    void get_user_config() override { calls << QStringLiteral("config"); }
    void change_bg_color(quint32) override { calls << QStringLiteral("bg"); }
    void show_user_space(const QString &caption) override { calls << QStringLiteral("user_space:") + caption; }
    void show_logged_out() override { calls << QStringLiteral("logged_out"); }
    void show_tests_tree() override {}
    void hide_current_test() override {}
    void tests_tree_changed() override {}
    void fill_current_test(int index) override { loaded_index = index; }
    void show_notice(const QString &text, bool link) override
    {
        notice = text;
        notice_is_link = link;
    }
    void hide_notice() override { notice = QStringLiteral("<hidden>"); }
    void close_other_windows() override
    {
        calls << (__b_forced_closed ? QStringLiteral("close_forced") : QStringLiteral("close"));
    }
    void enable_windows() override { calls << QStringLiteral("enable"); }
    void open_set_labels() override { calls << QStringLiteral("labels_window"); }
    void open_set_statements() override { calls << QStringLiteral("statements_window"); }
    void open_set_permutations() override { calls << QStringLiteral("versions_window"); }
    void open_set_names() override { calls << QStringLiteral("names_window"); }
    QString logo_dialog_label;
    void logo_download_started(int count, const QString &label) override
    {
        logo_dialog_label = label;
        ++logo_dialogs;
        logo_dialog_max = count;
        logo_dialog_value = 0;
    }
    void logo_download_progress(int value) override { logo_dialog_value = value; }
    void logo_download_finished() override { calls << QStringLiteral("logos_done"); }
};
