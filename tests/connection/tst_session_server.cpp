// The session against our real server on a loopback port: login, the lists
// after it, the current test's requests, a lost connection, logos and
// statement images.
#include "app/file_chooser.h"
#include "app/file_helpers.h"
#include "connection/client_connection.h"
#include "connection/connection_settings.h"
#include "connection/device_tokens.h"
#include "connection/logo_transfer.h"
#include "connection/statement_images.h"
#include "connection/user_session.h"
#include "connection/wire_messages.h"
#include "connection_fixtures.h"
#include "server_process.h"
#include <QDir>
#include <QImage>
#include <QListWidget>
#include <QTemporaryDir>

namespace {
// Joins 19 fields with ;;; into one test's record, in which only the code (field 0) and the name
// (field 7) vary. exam("101", "Algebra") begins 101;;;3;;;4, and the empty field after "I" still
// takes its place, so two separators stand in a row there.
QString exam(const QString &code, const QString &name)
{
    return QStringList{code, "3", "4", "1", "0", "0", "0", name, "1", "ID", "C", "G", "T", "I", "", "N", "S", "D",
                       "0"}
        .join(";;;");
}

// One teacher's session with its own view and logos folder.
struct Client {
    // The order of these members matters: session is given pointers to connection and view, so
    // both are built before it and destroyed after it.
    ClientConnection connection;
    RecordingView view;
    UserSession session{&connection, &view};
    // Starts empty and is deleted with the client, so a second client stands for a machine that
    // has no logos yet.
    QTemporaryDir logos;

    // The login itself is left to login(), so that a test can attach its own listeners to
    // connection first.
    Client(const ServerProcess &server, const QString &user, const QString &password)
    {
        session.set_server(QStringLiteral("127.0.0.1"), server.port);
        view.user_box = user;
        view.password_box = password;
        use_logos();
    }
    // The logos path is one global for the whole process: the client built last sets it, and
    // whoever reads it afterwards gets that client's folder. The slash is added because file names
    // are appended to the path directly.
    void use_logos() { __QS_path_logos = logos.path() + QLatin1Char('/'); }
    // The server's answer comes later through the event loop, so after a login that should succeed
    // the tests wait on _b_logged_out or on a message.
    void login() { session.check_user(); }
    // The server answers one connection's requests in order: once this
    // round trip's answer is here, every request sent before it was handled.
    bool requests_handled()
    {
        bool answered = false;
        // Connected before the request is sent, so that the answer cannot slip by. Other commands
        // arriving meanwhile leave the flag alone.
        const auto seen = QObject::connect(&connection, &ClientConnection::newMessage,
                                           [&](ClientConnection *, const QString &command, const QString &) {
                                               if (command == QLatin1String("GETLABELS"))
                                                   answered = true;
                                           });
        connection.sendMessage(add_end_marker(QStringLiteral("ASKLABELS:") + view.user_box + QStringLiteral("---")));
        // qWaitFor runs the event loop while it waits, which lets the connection send and receive.
        // After 10 seconds it gives up and the method returns false.
        const bool in_time = QTest::qWaitFor([&] { return answered; }, 10000);
        // The slot writes to the local `answered` by reference, so it has to be gone before the
        // method returns.
        QObject::disconnect(seen);
        return in_time;
    }
};
}  // namespace

// Each test starts its own ServerProcess with the one account it needs, and declares its
// BoxRecorder first, so that the recorder is destroyed last and is still there while clients and
// server go down. The data folder is shared by the whole class.
class TestSessionServer : public QObject {
    Q_OBJECT
    QTemporaryDir data;

private slots:
    // Qt Test runs this once before the tests. The data path is a global too, and gets its closing
    // slash like the logos path.
    void initTestCase()
    {
        QVERIFY(data.isValid());
        __QS_path_data = data.path() + QLatin1Char('/');
    }

    void login_fills_the_lists_and_selects_the_first_test()
    {
        BoxRecorder boxes;
        ServerProcess server;
        // The password holds a space, so the logins below also show that it reaches the server
        // whole.
        START_SERVER_OR_SKIP(server, {QStringLiteral("ana"), QStringLiteral("pa ss")});
        {
            Client first(server, QStringLiteral("ana"), QStringLiteral("pa ss"));
            first.login();
            QTRY_VERIFY_WITH_TIMEOUT(!first.session._b_logged_out, 10000);
            // Each record goes out under both commands, so four requests are sent for the two
            // tests.
            for (const QString &record : {exam("101", "Algebra"), exam("102", "Biology")}) {
                first.session.send(QStringLiteral("CIN:ana---") + record);
                first.session.send(QStringLiteral("CEN:ana---") + record);
            }
            // Waiting for both items keeps the logout below from overtaking the requests just
            // sent.
            QTRY_COMPARE_WITH_TIMEOUT(first.session.tree.items.size(), size_t(2), 10000);
            first.session.reset_all_parameters();  // logout: no lost-connection box
        }
        // A fresh session with nothing in its lists: the two tests it shows below can only have
        // come from the server.
        Client second(server, QStringLiteral("ana"), QStringLiteral("pa ss"));
        second.login();
        QTRY_VERIFY_WITH_TIMEOUT(!second.session._b_logged_out, 10000);
        // Only the first three calls are compared, since these come in a fixed order at login;
        // what follows them is left open.
        QCOMPARE(second.view.calls.mid(0, 3),
                 (QStringList{"paths", "user_space:User: ana", "config"}));
        QTRY_COMPARE_WITH_TIMEOUT(second.session.vec_test_codes, (std::vector<int>{101, 102}), 10000);
        QCOMPARE(second.session.tree.items[0].columns[3], QStringLiteral("Algebra"));
        // Nothing was clicked: the first item is selected by the login itself, and exam_code has
        // to follow it.
        QCOMPARE(second.session.current_test_item, 0);
        QCOMPARE(second.session.exam_code, QStringLiteral("101"));
        // The three requests of the selected test were answered.
        QTRY_VERIFY_WITH_TIMEOUT(second.session._b_statements_received, 10000);
        // The text "NULL" stands for a message that has not arrived, so the wait ends with the
        // first real one.
        QTRY_VERIFY_WITH_TIMEOUT(second.session.QS_names_message != QStringLiteral("NULL"), 10000);
        // Checked without a wait of its own: by the time the names are in, the answers are
        // expected to be there.
        QVERIFY(second.session.QS_answers_message != QStringLiteral("NULL"));
        QVERIFY(boxes.boxes.empty());
    }

    void the_machine_keeps_its_token_for_the_next_login()
    {
        BoxRecorder boxes;
        ServerProcess server;
        START_SERVER_OR_SKIP(server, {QStringLiteral("ana"), QStringLiteral("pw")});
        const QString path = device_tokens_path();
        // An earlier test has logged in as the same user, so a token may be left; without it this
        // login has to obtain a new one.
        QFile::remove(path);
        QString first_token;
        {
            Client c(server, QStringLiteral("ana"), QStringLiteral("pw"));
            c.login();
            // The macro evaluates its condition again and again, so the assignment inside it
            // rereads the file each time and leaves the token found in first_token.
            QTRY_VERIFY_WITH_TIMEOUT(!(first_token = device_token_of(path, credentials_key(), QStringLiteral("ana"))).isEmpty(),
                                     10000);
            c.session.reset_all_parameters();
        }
        // Readable by the user only, and not in the clear.
        QCOMPARE(QFile::permissions(path) & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup |
                                             QFile::WriteOther),
                 QFileDevice::Permissions());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(!file.readAll().contains(first_token.toLatin1()));
        // The next login sends it: the server knows it and gives no new one.
        Client again(server, QStringLiteral("ana"), QStringLiteral("pw"));
        QStringList replies;
        // Attached before the login, so that the list holds each command of this connection from
        // the start.
        connect(&again.connection, &ClientConnection::newMessage, this,
                [&](ClientConnection *, const QString &command, const QString &) { replies << command; });
        again.login();
        // A missing command can only be judged once a later one is in: the logos list marks the
        // point by which DEVICE would have come.
        QTRY_VERIFY_WITH_TIMEOUT(replies.contains(QStringLiteral("USER_LOGOS_LIST")), 10000);
        QVERIFY(!replies.contains(QStringLiteral("DEVICE")));
        QCOMPARE(device_token_of(path, credentials_key(), QStringLiteral("ana")), first_token);
        QVERIFY(boxes.boxes.empty());
        again.session.reset_all_parameters();
    }

    // Both rows expect the same box, so the refusal does not tell a wrong password from an unknown
    // user.
    void refused_login_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::newRow("wrong password") << "ana" << "nope";
        QTest::newRow("unknown user") << "bob" << "pw";
    }
    void refused_login()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        BoxRecorder boxes;
        ServerProcess server;
        START_SERVER_OR_SKIP(server, {QStringLiteral("ana"), QStringLiteral("pw")});
        Client c(server, user, password);
        c.login();
        QTRY_VERIFY_WITH_TIMEOUT(!boxes.boxes.empty(), 15000);
        // The whole list is compared, so a second box would fail the test as well.
        QCOMPARE(boxes.texts(),
                 QStringList{"User not identified. Please, try again with the correct user and password"});
        QVERIFY(c.session._b_logged_out);
        // The calls carry their arguments, as in "user_space:User: ana", so the joined text is
        // searched for the name alone.
        QVERIFY(!c.view.calls.join(' ').contains("user_space"));
    }

    void a_full_account_says_why()
    {
        BoxRecorder boxes;
        ServerProcess server;
        // The options have to be set before the server starts. With a limit of one connection, the
        // second login is the one turned away.
        server.options = {QStringLiteral("--max-connections-per-account"), QStringLiteral("1")};
        START_SERVER_OR_SKIP(server, {QStringLiteral("ana"), QStringLiteral("pw")});
        Client first(server, QStringLiteral("ana"), QStringLiteral("pw"));
        first.login();
        QTRY_VERIFY_WITH_TIMEOUT(!first.session._b_logged_out, 10000);
        // Her right password on a second machine: the reason, in one box.
        Client second(server, QStringLiteral("ana"), QStringLiteral("pw"));
        second.login();
        QTRY_VERIFY_WITH_TIMEOUT(!second.connection.isConnected(), 15000);
        QCOMPARE(boxes.texts(), QStringList{"The server closed the connection: this user is logged in on too many "
                                            "connections at once."});
        QVERIFY(second.session._b_logged_out);
        QVERIFY(!second.session._b_login_waiting);
        // The notice for an earlier program is not shown by this one.
        QVERIFY(second.view.notice.isEmpty());
        // Turning the second machine away must leave the first one's session as it was.
        QVERIFY(!first.session._b_logged_out);
        first.session.reset_all_parameters();
    }

    void lost_connection_while_logged_in()
    {
        BoxRecorder boxes;
        ServerProcess server;
        START_SERVER_OR_SKIP(server, {QStringLiteral("ana"), QStringLiteral("pw")});
        Client c(server, QStringLiteral("ana"), QStringLiteral("pw"));
        c.login();
        QTRY_VERIFY_WITH_TIMEOUT(!c.session._b_logged_out, 10000);
        server.kill();
        QTRY_VERIFY_WITH_TIMEOUT(c.session._b_logged_out, 10000);
        // Gives a second box time to appear, because the comparison below allows exactly one.
        QTest::qWait(100);
        QCOMPARE(boxes.texts(),
                 QStringList{"The connection with the server has been lost. Please try to connect it again."});
        QVERIFY(c.view.calls.contains("logged_out"));
        QVERIFY(c.view.calls.contains("close_forced"));
    }

    void server_down()
    {
        BoxRecorder boxes;
        ServerProcess server;
        START_SERVER_OR_SKIP(server, {QStringLiteral("ana"), QStringLiteral("pw")});
        // The server was started only to get a port; once it is stopped, nothing listens there and
        // the connection is refused.
        server.stop();
        Client c(server, QStringLiteral("ana"), QStringLiteral("pw"));
        c.login();
        // There is no wait here: the box must already have been shown when login() returns.
        QCOMPARE(boxes.texts(), QStringList{"Error when connecting to the host"});
        QVERIFY(c.session._b_logged_out);
        QVERIFY(!c.session._b_login_waiting);
    }

    void logos_travel_between_machines()
    {
        BoxRecorder boxes;
        ServerProcess server;
        START_SERVER_OR_SKIP(server, {QStringLiteral("ana"), QStringLiteral("pw")});
        QTemporaryDir source;
        // A plain colour saved as PNG, which loses nothing, so the downloaded pixel can be
        // compared exactly at the end of the journey.
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(QColor(10, 120, 200));
        const QString picked = source.path() + QStringLiteral("/crest.png");
        QVERIFY(image.save(picked));
        // Answers the file chooser in place of a user. The hook refers to the local `picked` and
        // is taken away again below.
        set_chooser_hook([&](const ChooserRequest &) { return picked; });

        {
            Client desk(server, QStringLiteral("ana"), QStringLiteral("pw"));
            desk.login();
            QTRY_VERIFY_WITH_TIMEOUT(!desk.session._b_logged_out, 10000);
            QListWidget list;
            QVERIFY(check_number_of_logos());
            add_logo_image(&list, &desk.connection, nullptr);
            QCOMPARE(list.currentItem()->text(), QStringLiteral("crest.png"));
            // The upload's own progress loop may already have taken LOGO_UPLOADED:
            // only the flag's end state is the server's answer.
            QTRY_VERIFY_WITH_TIMEOUT(__b_logo_download_messages_enabled, 10000);
            desk.session.reset_all_parameters();
        }
        set_chooser_hook(nullptr);

        // Building this client moves the logos path to its own empty folder, so crest.png can only
        // get there by download.
        Client laptop(server, QStringLiteral("ana"), QStringLiteral("pw"));
        laptop.login();
        QTRY_COMPARE_WITH_TIMEOUT(laptop.view.logo_dialog_max, 1, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(laptop.view.calls.contains("logos_done"), 10000);
        QCOMPARE(laptop.session._ui32_received_logos, 1u);
        const QImage downloaded(__QS_path_logos + QStringLiteral("crest.png"));
        QCOMPARE(downloaded.size(), QSize(40, 20));
        QCOMPARE(downloaded.pixelColor(5, 5), QColor(10, 120, 200));

        // A logo the server does not hold is skipped after the wait.
        laptop.session.set_logo_wait_ms(200);
        // Hands the message straight to the session as if the server had sent it, since the server
        // would not list a logo it lacks.
        laptop.session.procesarMensaje(&laptop.connection, QStringLiteral("USER_LOGOS_LIST"),
                                       QStringLiteral("ghost.png"));
        QTRY_VERIFY_WITH_TIMEOUT(!laptop.session.logo_download_running(), 5000);
        QCOMPARE(laptop.session._ui32_skipped_logos, 1u);

        QListWidget list;
        list.addItem(QStringLiteral("crest.png"));
        list.setCurrentRow(0);
        // The row is made both current and selected, as a click would leave it.
        list.item(0)->setSelected(true);
        remove_logo(&list, QStringLiteral("ana"), &laptop.connection);
        QVERIFY(!QFile::exists(__QS_path_logos + QStringLiteral("crest.png")));
        QCOMPARE(list.count(), 0);
        // The server must have handled the removal before this session ends, or the third login
        // could still be offered the logo.
        QVERIFY(laptop.requests_handled());
        laptop.session.reset_all_parameters();

        Client third(server, QStringLiteral("ana"), QStringLiteral("pw"));
        QStringList logo_lists;
        connect(&third.connection, &ClientConnection::newMessage, this,
                [&](ClientConnection *, const QString &command, const QString &payload) {
                    if (command == QLatin1String("USER_LOGOS_LIST"))
                        logo_lists << payload;
                });
        third.login();
        // Exactly one list is expected per login; its content is checked only once it is there.
        QTRY_COMPARE_WITH_TIMEOUT(logo_lists.size(), 1, 10000);
        QVERIFY(!logo_lists[0].contains(QLatin1String("crest.png")));  // removed on the server too
        QCOMPARE(third.view.logo_dialogs, 0);
        QVERIFY(boxes.boxes.empty());
    }

    void statement_images_upload_and_removal()
    {
        BoxRecorder boxes;
        ServerProcess server;
        START_SERVER_OR_SKIP(server, {QStringLiteral("ana"), QStringLiteral("pw")});
        QTemporaryDir images;
        // Another global folder, again with a closing slash because the file name is appended to
        // it.
        __QS_path_user_statement_images = images.path() + QLatin1Char('/');
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::yellow);
        QVERIFY(image.save(__QS_path_user_statement_images + QStringLiteral("fig1.png")));

        Client c(server, QStringLiteral("ana"), QStringLiteral("pw"));
        c.login();
        QTRY_VERIFY_WITH_TIMEOUT(!c.session._b_logged_out, 10000);
        QStringList names;
        // Only the file name is kept from the image's source: /any/where/fig1.png gives fig1.png,
        // to be looked up in the statement images folder.
        get_images_list_from_statement(QStringLiteral("<p><img src=\"/any/where/fig1.png\" /></p>"), names);
        QCOMPARE(names, QStringList{"fig1.png"});
        upload_statement_images(names, &c.connection);
        remove_statement_images_client(names, QStringLiteral("ana"), &c.connection);
        QVERIFY(!QFile::exists(__QS_path_user_statement_images + QStringLiteral("fig1.png")));
        QVERIFY(c.requests_handled());
        QVERIFY(c.connection.isConnected());  // the server took both without closing
        QVERIFY(boxes.boxes.empty());
    }
};

// Supplies main() with the application object that QListWidget needs. The moc file is included
// after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestSessionServer)
#include "tst_session_server.moc"
