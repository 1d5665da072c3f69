// Two computers of one teacher on the real server: the laptop is the program
// (a main window logged in through the relay), the desktop a second client of
// the same account that saves the test meanwhile. The laptop edits and saves
// from the server's current copy, and a save over the desktop's asks first.
#include "connection/user_session.h"
#include "editor_session.h"
#include "editors/exam_editor.h"
#include "editors/survey_editor.h"
#include "mainwindow/ventana_principal.h"
#include "server/frame_reader.h"
#include "server/wire_payload.h"
#include <QPointer>
#include <QScopeGuard>
#include <QTcpSocket>
#include <QtTest>

namespace {
constexpr int kWait = 20000;
const QByteArray kExam = "1201;;;10;;;4;;;1;;;0;;;0;;;0;;;Maths;;;1;;;ID;;;CODE;;;GROUP;;;Maths test;;;"
                         "Mark one answer;;; ;;;Name;;;Surname;;;Date;;;0";
const QString kChanged = QStringLiteral("has been changed on the server since this window read it");
const QString kDeleted = QStringLiteral("has been deleted on the server since this window read it");

QStringList editor_saves(const RecordingProxy &proxy) { return messages_of(proxy, {"CIN:", "CEN:"}); }

// The second computer: a client of the account on a connection of its own,
// waiting for each reply it needs (a failed wait ends with the connection).
class WireDesktop {
public:
    bool log_in(quint16 port, const QByteArray &user)
    {
        socket.connectToHost(QHostAddress::LocalHost, port);
        if (!socket.waitForConnected(kWait))
            return false;
        for (const auto &[command, payload] : {std::pair<QByteArray, QByteArray>{"CAN", "pw"}, {"VER", "2.3"},
                                                {"CON", user}})
            send(command, payload);
        return !until("USER_LOGOS_LIST").isNull();
    }
    void send(const QByteArray &command, const QByteArray &payload)
    {
        socket.write(wire_payload::text_message(command, payload));
    }
    // The payload of the next reply with `command`, the ones before it passed over.
    QByteArray until(const QByteArray &command, QByteArray *exams = nullptr)
    {
        for (;;) {
            wire_item item;
            QString error;
            const FrameReader::Status status = reader.next(item, error);
            if (status == FrameReader::Status::Item) {
                if (exams && item.command == "USER_EXAMS")
                    *exams = item.payload;
                if (item.command == command)
                    return item.payload.isNull() ? QByteArray("") : item.payload;
                continue;
            }
            if (status == FrameReader::Status::Error ||
                (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(kWait)))
                return {};
            reader.append(socket.readAll());
        }
    }

private:
    QTcpSocket socket;
    FrameReader reader{64 * 1024 * 1024, 64 * 1024 * 1024};
};
}  // namespace

class TestEditorServerCopy : public QObject, public EditorSession {
    Q_OBJECT
    // The desktop: the same account on a connection of its own.
    std::unique_ptr<WireDesktop> desktop;

    void desktop_login(const QByteArray &user)
    {
        desktop = std::make_unique<WireDesktop>();
        QVERIFY(desktop->log_in(server.port(), user));
    }
    // The desktop's save of the record (or the test's deletion), answered with the lists.
    void desktop_sends(const QByteArray &command, const QByteArray &payload)
    {
        desktop->send(command, payload);
        QVERIFY(!desktop->until("USER_EXAMS_STATEMENT_CONFIG").isNull());
    }
    // The test's record as the server holds it now; empty when it is not listed.
    QList<QByteArray> server_record(const QByteArray &user)
    {
        desktop->send("EXAM_LIST", user);
        QByteArray tests;
        desktop->until("USER_EXAMS_STATEMENT_CONFIG", &tests);
        for (const QByteArray &test : tests.split('-'))
            if (test.startsWith("1201;;;"))
                return test.split(';');
        return {};
    }
    static QByteArray field(const QList<QByteArray> &record, int k)
    {
        // Split on ";": each field is three pieces further on.
        return record.value(3 * k);
    }
    // The laptop: logged in, the test stored and opened in its editor.
    myQtApp *laptop_editor(const QString &user)
    {
        login(user);
        shoot_messages(answers.get(), user);
        UserSession *s = window->session();
        s->send(QStringLiteral("CIN:") + user + QStringLiteral("---") + QString::fromLatin1(kExam));
        s->send(QStringLiteral("CEN:") + user + QStringLiteral("---") + QString::fromLatin1(kExam));
        [&] { QTRY_VERIFY_WITH_TIMEOUT(tree_item(window, QStringLiteral("1201")), kWait); }();
        settle();
        select(QStringLiteral("1201"));
        window->actionEdit->trigger();
        return shown_window<myQtApp>();
    }

private slots:
    void initTestCase()
    {
        start_server({"ada", "bea", "cai", "dov", "eva", "fil", "gus", "hal"});
    }
    void cleanup()
    {
        close_session();
        desktop.reset();
    }
    void edit_opens_the_servers_copy();
    void save_over_another_computers_asks_data();
    void save_over_another_computers_asks();
    void survey_save_over_another_computers_asks();
    void edit_with_the_connection_lost_opens_nothing();
};

void TestEditorServerCopy::edit_opens_the_servers_copy()
{
    // Gone once closed: a new editor may then take its address.
    QPointer<myQtApp> first = laptop_editor(QStringLiteral("ada"));
    QVERIFY(first);
    QCOMPARE(first->textEdit_instructions->toPlainText(), QStringLiteral("Mark one answer"));
    QVERIFY(first->close());
    // The desktop changes the informative text; the laptop's list is the one it read before.
    desktop_login("ada");
    desktop_sends("CEN", "ada---" + QByteArray(kExam).replace("Mark one answer", "Desktop text"));
    window->actionEdit->trigger();
    myQtApp *e = shown_window<myQtApp>();
    QVERIFY(e);
    QVERIFY(e != first);
    QCOMPARE(e->textEdit_instructions->toPlainText(), QStringLiteral("Desktop text"));
    QCOMPARE(window->session()->exam_code, QStringLiteral("1201"));
    QVERIFY(e->close());

    // Deleted on the desktop: the laptop says so and opens nothing.
    desktop_sends("DIN", "ada---1201");
    window->actionEdit->trigger();
    QVERIFY(!shown_window<myQtApp>());
    QCOMPARE(answers->count_containing(QStringLiteral("The test #1201 is no longer on the server")), 1);
}

void TestEditorServerCopy::save_over_another_computers_asks_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("desktop");  // what the desktop does meanwhile
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("title");         // the test title the server holds at the end
    QTest::addColumn<QString>("instructions");  // its informative text then
    // Nobody else saved: no question, the laptop's save goes.
    QTest::newRow("unchanged") << "bea" << "" << 0 << "" << "Laptop title" << "Mark one answer";
    // The desktop's save stays unless the teacher chooses to overwrite it.
    QTest::newRow("cancel") << "cai" << "save" << int(QMessageBox::Cancel) << kChanged << "Maths test"
                            << "Desktop text";
    QTest::newRow("reload") << "dov" << "save" << int(QMessageBox::Discard) << kChanged << "Maths test"
                            << "Desktop text";
    QTest::newRow("overwrite") << "eva" << "save" << int(QMessageBox::Save) << kChanged << "Laptop title"
                               << "Mark one answer";
    QTest::newRow("deleted, saved again") << "fil" << "delete" << int(QMessageBox::Save) << kDeleted
                                          << "Laptop title" << "Mark one answer";
}

void TestEditorServerCopy::save_over_another_computers_asks()
{
    QFETCH(QString, user);
    QFETCH(QString, desktop);
    QFETCH(int, answer);
    QFETCH(QString, asked);
    QFETCH(QString, title);
    QFETCH(QString, instructions);
    const QByteArray name = user.toLatin1();
    QPointer<myQtApp> e = laptop_editor(user);
    QVERIFY(e);
    desktop_login(name);
    if (desktop == QLatin1String("save"))
        desktop_sends("CEN", name + "---" + QByteArray(kExam).replace("Mark one answer", "Desktop text"));
    else if (desktop == QLatin1String("delete"))
        desktop_sends("DIN", name + "---1201");
    e->lineEdit_test_title->setText(QStringLiteral("Laptop title"));
    proxy.clear();
    answers->button = answer;
    e->actionSave->trigger();
    if (asked.isEmpty())
        QCOMPARE(answers->count_containing(QStringLiteral("on the server since this window read it")), 0);
    else
        QCOMPARE(answers->count_containing(asked), 1);
    const bool saved = answer == 0 || answer == QMessageBox::Save;
    QCOMPARE(answers->count_containing(QStringLiteral("has been saved")), saved ? 1 : 0);
    settle();
    QCOMPARE(editor_saves(proxy).size(), !saved ? 0 : desktop == QLatin1String("delete") ? 2 : 1);

    if (answer == QMessageBox::Discard) {
        // The window goes without its changes; the server's copy opens in its place.
        QTRY_VERIFY_WITH_TIMEOUT(!e, kWait);
        myQtApp *again = shown_window<myQtApp>();
        QVERIFY(again);
        QCOMPARE(again->textEdit_instructions->toPlainText(), QStringLiteral("Desktop text"));
        QCOMPARE(again->lineEdit_test_title->text(), QStringLiteral("Maths test"));
    } else if (answer == QMessageBox::Cancel) {
        // Nothing written, the teacher's edit still in the window.
        QVERIFY(e->modifications_done());
        QCOMPARE(e->lineEdit_test_title->text(), QStringLiteral("Laptop title"));
    }
    const QList<QByteArray> record = server_record(name);
    QCOMPARE(QString::fromLatin1(field(record, 12)), title);
    QCOMPARE(QString::fromLatin1(field(record, 13)), instructions);

    if (saved) {
        // Its own save is the copy it read: the next one asks nothing.
        const int questions = answers->count_containing(QStringLiteral("on the server since this window read it"));
        e->lineEdit_test_title->setText(QStringLiteral("Laptop title 2"));
        e->actionSave->trigger();
        QCOMPARE(answers->count_containing(QStringLiteral("on the server since this window read it")), questions);
        QCOMPARE(QString::fromLatin1(field(server_record(name), 12)), QStringLiteral("Laptop title 2"));
    }
}

// The survey editor is the same window: its save asks the same way.
void TestEditorServerCopy::survey_save_over_another_computers_asks()
{
    const QByteArray survey = "1201;;;2;;;2;;;1;;;0;;;0;;;0;;;Poll;;;2;;;4;;;ID;;;CODE;;;GROUP;;;Poll title;;;"
                              "Rate them;;; ;;;Name;;;Surname;;;Date;;;0;;;Q1;;;Q2;;;S1;;;S2";
    login(QStringLiteral("gus"));
    shoot_messages(answers.get(), QStringLiteral("gus"));
    UserSession *s = window->session();
    s->send(QStringLiteral("CUN:gus---") + QString::fromLatin1(survey));
    s->send(QStringLiteral("BEN:gus---") + QString::fromLatin1(survey));
    QTRY_VERIFY_WITH_TIMEOUT(tree_item(window, QStringLiteral("1201")), kWait);
    settle();
    select(QStringLiteral("1201"));
    window->actionEdit->trigger();
    temp_enc_zel *e = shown_window<temp_enc_zel>();
    QVERIFY(e);
    desktop_login("gus");
    desktop_sends("BEN", "gus---" + QByteArray(survey).replace("Rate them", "Desktop text"));
    e->lineEdit_test_title->setText(QStringLiteral("Laptop title"));
    proxy.clear();
    answers->button = QMessageBox::Cancel;
    e->actionSave->trigger();
    QCOMPARE(answers->count_containing(kChanged), 1);
    settle();
    QCOMPARE(messages_of(proxy, {"CUN:", "BEN:"}), QStringList());
    QCOMPARE(field(server_record("gus"), 14), QByteArray("Desktop text"));
    // Her choice: overwrite.
    answers->button = QMessageBox::Save;
    e->actionSave->trigger();
    QCOMPARE(answers->count_containing(kChanged), 2);
    const QList<QByteArray> record = server_record("gus");
    QCOMPARE(field(record, 13), QByteArray("Laptop title"));
    QCOMPARE(field(record, 14), QByteArray("Rate them"));
}

// The connection lost while Edit waits for the server's copy: the session
// has ended, and no editor opens on what is left of it.
void TestEditorServerCopy::edit_with_the_connection_lost_opens_nothing()
{
    myQtApp *first = laptop_editor(QStringLiteral("hal"));
    QVERIFY(first);
    QVERIFY(first->close());
    proxy.cut_on("EXAM_LIST");
    const auto restore = qScopeGuard([this] { proxy.cut_on(QByteArray()); });
    window->actionEdit->trigger();
    QCOMPARE(answers->count_containing(QStringLiteral("The connection with the server has been lost")), 1);
    QVERIFY(!shown_window<myQtApp>());
    QVERIFY(!shown_window<temp_enc_zel>());
}

QTEST_MAIN(TestEditorServerCopy)
#include "test_editor_server_copy.moc"
