// 50 teachers log in and save at once on loopback; every save is stored.
// Bounded in count, with a deadline only so a broken server cannot hang CI.
#include "server/password_hash.h"
#include "server/user_store.h"
#include "server/wire_payload.h"
#include "server_fixture.h"

#include <QtTest>

#include <memory>

namespace {
// Drives many simulated teachers against a real server process from a single event loop, then
// checks the result twice: in the last list each client was sent, and in the database after the
// server has stopped. Each client is a small state machine fed by its socket: being connected
// sends the login, the login's closing reply starts the first save, and the end of each pushed
// list starts the next. Accounts must be in the database before the server starts, and the clients
// move only while the test's wait runs the event loop.
constexpr int kClients = 50;
constexpr int kSavesEach = 3;

QByteArray user_name(int k)
{
    return "teacher" + QByteArray::number(k);
}

// The title carries the teacher's name, so a list delivered to the wrong client can be told apart.
QByteArray exam_record(int code, int k)
{
    return QByteArray::number(code) + ";;;5;;;4;;;1;;;0;;;0;;;0;;;Exam of " + user_name(k) +
           ";;;1;;;I;;;C;;;G;;;T;;;In;;; ;;;N;;;S;;;D;;;0";
}

// One teacher: log in, then save kSavesEach exams one after another, each
// ending when the server pushes the new list.
class LoadClient : public QObject {
public:
    LoadClient(int index, quint16 port) : _index(index), _reader(16 * 1024 * 1024, 0xFFFFFF)
    {
        connect(&_socket, &QTcpSocket::connected, this, [this]() {
            send("CAN", "pw" + QByteArray::number(_index));
            send("VER", "2.3");
            send("CON", user_name(_index));
        });
        connect(&_socket, &QTcpSocket::readyRead, this, [this]() { on_read(); });
        _socket.connectToHost(QStringLiteral("127.0.0.1"), port);
    }

    bool done() const { return _saves_seen == kSavesEach; }
    QByteArray last_exams() const { return _last_exams; }

private:
    void send(const QByteArray &command, const QByteArray &payload)
    {
        _socket.write(wire_payload::text_message(command, payload));
    }

    void save_next()
    {
        // Codes run 1111, 1112, 1113 for every teacher, so the same codes are in use under all
        // names at once. The count rises before anything is sent, so on_read() already sees this
        // save as pending when its replies come.
        const int code = 1111 + _saves_sent++;
        const QByteArray u = user_name(_index);
        send("CIN", u + "---" + exam_record(code, _index));
        send("MOD_NUM_COLS_ID", u + "---" + QByteArray::number(code) + "---7");
        send("MODLABELS", u + "---" + QByteArray::number(code) + "--- +++ +++ ");
        send("CEN", u + "---" + exam_record(code, _index));
    }

    void on_read()
    {
        _reader.append(_socket.readAll());
        wire_item item;
        QString error;
        // One read may hold several items or only part of one, so the loop takes whole items until
        // the reader has no more.
        while (_reader.next(item, error) == FrameReader::Status::Item) {
            if (item.command == "USER_LOGOS_LIST")
                save_next();
            else if (item.command == "USER_EXAMS" && _saves_sent > 0)
                _last_exams = item.payload;
            else if (item.command == "USER_EXAMS_STATEMENT_CONFIG" && _saves_sent > _saves_seen) {
                // Counted only while a save is pending, so the same command arriving during login
                // does not pass for a finished save.
                ++_saves_seen;
                if (_saves_sent < kSavesEach)
                    save_next();
            }
        }
    }

    int _index;
    QTcpSocket _socket;
    FrameReader _reader;
    int _saves_sent = 0;
    int _saves_seen = 0;
    // Replaced by each list pushed after the first save began; the final one should hold all the
    // exams.
    QByteArray _last_exams;
};
}  // namespace

class ServerLoadTest : public QObject {
    Q_OBJECT
private slots:
    void fifty_clients_save_at_once()
    {
        QTemporaryDir dir;
        const QString db = dir.filePath(QStringLiteral("db.sqlite"));
        {
            // Cheap hashes: this test is about the traffic, not the hashing.
            QVERIFY(password_hash::init());
            // Destroyed at the end of this block, before the server opens the same file.
            UserStore store;
            QString error;
            QVERIFY(store.open(db, error));
            for (int k = 0; k < kClients; ++k)
                QVERIFY(store.add_account(QString::fromLatin1(user_name(k)),
                                          password_hash::hash("pw" + QByteArray::number(k),
                                                              password_hash::Strength::Minimal),
                                          error));
        }
        ServerProcess server(db);
        QVERIFY(server.start());

        std::vector<std::unique_ptr<LoadClient>> clients;
        for (int k = 0; k < kClients; ++k)
            clients.push_back(std::make_unique<LoadClient>(k, server.port()));
        auto all_done = [&]() {
            for (const auto &c : clients)
                if (!c->done())
                    return false;
            return true;
        };
        QTRY_VERIFY_WITH_TIMEOUT(all_done(), 120000);

        for (int k = 0; k < kClients; ++k) {
            const QList<QByteArray> tests = wire_payload::split(clients[size_t(k)]->last_exams(), "---");
            QCOMPARE(tests.size(), kSavesEach);
            // The closing separator matters: without it, "Exam of teacher1" would also match "Exam
            // of teacher10".
            QVERIFY(tests.last().contains("Exam of " + user_name(k) + ";;;"));
        }
        server.stop();

        UserStore store;
        QString error;
        QVERIFY(store.open(db, error));
        for (int k = 0; k < kClients; ++k) {
            const std::vector<stored_test> tests = store.tests(QString::fromLatin1(user_name(k)));
            QCOMPARE(tests.size(), size_t(kSavesEach));
            // The 7 travels in MOD_NUM_COLS_ID, apart from the exam record, so this shows that
            // message was stored as well.
            for (const stored_test &t : tests)
                QCOMPARE(t.id_columns, QByteArray("7"));
        }
    }
};

QTEST_GUILESS_MAIN(ServerLoadTest)
#include "server_load_test.moc"
