// The names window opened from the main window against the real server: the
// stored list as typed, a row added, saved and read back over two reopenings,
// the tests list asked for on closing, a list holding "Nullman" opening.
#include "../mainwindow/window_fixture.h"
#include "app/core/globals.h"
#include "connection/client_connection.h"
#include "connection/user_session.h"
#include "connection/wire_messages.h"
#include "mainwindow/caps_lock.h"
#include "mainwindow/ventana_principal.h"
#include "students/set_names.h"
#include "students/students_windows.h"
#include <QApplication>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

namespace {
// Milliseconds, as the limit of each wait on the server; the QTRY macros go on as soon as their
// condition holds.
constexpr int kWait = 20000;
// ID, code and group in use.
const QString kExam = QStringLiteral("2222;;;3;;;4;;;1;;;1;;;1;;;0;;;Maths;;;1;;;ID;;;CODE;;;GROUP;;;Maths test;;;"
                                     "Mark one answer;;; ;;;Name;;;Surname;;;Date;;;0");

// Writes down each window asked for and builds only the names window. A labels request gets
// nullptr, so settle() can ask for that window as often as it likes and count the requests without
// one opening.
struct NamesFactory : WindowFactory {
    std::vector<window_request> requests;
    QWidget *create_window(const window_request &r, VentanaPrincipal *main_window) override
    {
        requests.push_back(r);
        return r.kind == window_kind::names ? default_window_factory()->create_window(r, main_window) : nullptr;
    }
    int count(window_kind kind) const
    {
        int n = 0;
        for (const auto &r : requests)
            n += r.kind == kind;
        return n;
    }
};

QTreeWidgetItem *tree_item(VentanaPrincipal *w, const QString &code)
{
    for (int i = 0; i < w->treeWidget->topLevelItemCount(); ++i)
        if (w->treeWidget->topLevelItem(i)->text(4) == code)
            return w->treeWidget->topLevelItem(i);
    return nullptr;
}

// Takes visible windows only, so one that is closed but not yet deleted does not count as open.
// cleanup() calls this in a loop until no names window is left.
set_names *open_names()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *v = qobject_cast<set_names *>(w); v && v->isVisible())
            return v;
    return nullptr;
}

// Needs an item in each cell of the row, since item() gives nullptr for a cell that was never set.
QStringList row_of(QTableWidget *t, int row)
{
    QStringList out;
    for (int c = 0; c < t->columnCount(); ++c)
        out << t->item(row, c)->text();
    return out;
}

// Free texts travel as their UTF-8 bytes.
QString as_wire(const QString &text) { return QString::fromLatin1(text.toUtf8()); }
}  // namespace

class TestNamesJourney : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void stored_list_edited_saved_and_reopened();
    void list_holding_null_letters_opens();

private:
    void login(const QString &user);
    void settle();
    set_names *open_for(const QString &code);

    QTemporaryDir home;
    TestServer server;
    NamesFactory factory;
    std::unique_ptr<ScreenlessAnswers> answers;
    VentanaPrincipal *window = nullptr;
};

void TestNamesJourney::initTestCase()
{
    QVERIFY(home.isValid());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toLocal8Bit());
    QVERIFY(server.start(home.filePath(QStringLiteral("server.sqlite")), {{"alice", "pw"}}));
    install_students_windows();
    set_window_factory(&factory);
    set_caps_lock_hook([] { return false; });
}

void TestNamesJourney::cleanup()
{
    // The flag is up only while the names windows are deleted, and is lowered before the main
    // window goes and the next test begins.
    __b_forced_closed = true;
    while (set_names *v = open_names())
        delete v;
    __b_forced_closed = false;
    delete window;
    window = nullptr;
    answers.reset();
    factory.requests.clear();
}

void TestNamesJourney::login(const QString &user)
{
    // Destroys the old answers before the new ones are built. With the assignment alone, the new
    // object would be constructed first and the old destructor would run after it.
    answers.reset();
    answers = std::make_unique<ScreenlessAnswers>();
    log_in(window, server.port(), user, QStringLiteral("pw"), kWait);
    // A failed check inside log_in() returns from log_in() only, so the failure has to be looked
    // for here before the window is used.
    if (QTest::currentTestFailed())
        return;
    settle();
}

// Every reply sent before has arrived once the labels window is asked for.
void TestNamesJourney::settle()
{
    // The count is read before the message is sent: with 2 requests so far, the wait ends at 3.
    // Replies come in order, so whatever was sent earlier has been handled by then.
    const int asked = factory.count(window_kind::labels);
    window->session()->send(QStringLiteral("ASKLABELS:") + window->session()->QS_user_name + QStringLiteral("---"));
    QTRY_COMPARE_WITH_TIMEOUT(factory.count(window_kind::labels), asked + 1, kWait);
}

// Selects the test by a real click on its row, waits for the replies to that click, and only then
// opens the form. Returns nullptr when the tree has no such code or no window shows up in time.
set_names *TestNamesJourney::open_for(const QString &code)
{
    QTreeWidgetItem *item = tree_item(window, code);
    if (!item)
        return nullptr;
    QTest::mouseClick(window->treeWidget->viewport(), Qt::LeftButton, {},
                      window->treeWidget->visualItemRect(item).center());
    settle();
    window->show_set_names_form();
    set_names *v = nullptr;
    // QTRY_VERIFY returns without a value when it fails, which a function returning a pointer
    // cannot do, so it runs in a lambda. After a timeout v is still nullptr.
    [&] { QTRY_VERIFY_WITH_TIMEOUT((v = open_names()) != nullptr, kWait); }();
    return v;
}

void TestNamesJourney::stored_list_edited_saved_and_reopened()
{
    login(QStringLiteral("alice"));
    UserSession *s = window->session();
    s->send(QStringLiteral("CIN:alice---") + kExam);
    s->send(QStringLiteral("CEN:alice---") + kExam);
    // The quote doubled as the window sends it; a person without code or group.
    s->send(QStringLiteral("NAM_MOD:alice---2222---") + as_wire(QStringLiteral("José")) +
            QStringLiteral("+++Pérez+++00000001+++1+++7+++ +++ |O\"\"Brien+++Smith+++00000002+++2+++05+++ +++ |"
                           "Ann+++Lee+++00000003+++-1000+++-1000+++3 May+++ann@example.org")
                .replace(QStringLiteral("Pérez"), as_wire(QStringLiteral("Pérez"))));
    QTRY_VERIFY_WITH_TIMEOUT(tree_item(window, QStringLiteral("2222")), kWait);
    settle();

    // The records as the table should show them: group 7 becomes "07", the doubled quote is single
    // again, and -1000 for code and group shows as a blank.
    const QList<QStringList> stored = {
        {QStringLiteral("José"), QStringLiteral("Pérez"), "00000001", "1", "07", " ", " "},
        {"O\"Brien", "Smith", "00000002", "2", "05", " ", " "},
        {"Ann", "Lee", "00000003", " ", " ", "3 May", "ann@example.org"}};
    const QStringList added = {QStringLiteral("Łukasz"), QStringLiteral("Wójcik"), "00000004", "3", "12", " ",
                               " "};

    set_names *v = open_for(QStringLiteral("2222"));
    QVERIFY(v);
    QVERIFY(v->isMaximized() || v->windowState() & Qt::WindowMaximized);
    QCOMPARE(v->table_data->rowCount(), 3);
    for (int r = 0; r < 3; ++r)
        QCOMPARE(row_of(v->table_data, r), stored[r]);
    QVERIFY(!v->actionSave->isEnabled());

    v->pushButton_add_row->click();
    QCOMPARE(v->table_data->rowCount(), 4);
    QCOMPARE(row_of(v->table_data, 3), (QStringList{" ", " ", "00000000", "0", "00", " ", " "}));
    // Only five cells are typed, the ID as "4". The cell check has to pad it to "00000004", and
    // date and mail keep the blanks of the new row.
    const QStringList typed = {added[0], added[1], "4", "3", "12"};
    for (int c = 0; c < typed.size(); ++c)
        v->table_data->item(3, c)->setText(typed[c]);
    QCOMPARE(row_of(v->table_data, 3), added);
    QVERIFY(v->actionSave->isEnabled());
    v->actionSave->trigger();
    QVERIFY(!v->actionSave->isEnabled());

    // Closing asks for the tests list; the main window then holds the four names.
    QCOMPARE(s->vec_students.size(), size_t(3));
    // Until here the main window still holds the three people it had when the form opened; the
    // fourth reaches it through the reply to the list asked for on closing.
    QVERIFY(v->close());
    QTRY_COMPARE_WITH_TIMEOUT(s->vec_students.size(), size_t(4), kWait);

    // The first round reads back the added row; the second shows that the first round's unchanged
    // save neither lost nor doubled anyone.
    for (int round = 0; round < 2; ++round) {
        v = open_for(QStringLiteral("2222"));
        QVERIFY(v);
        QCOMPARE(v->table_data->rowCount(), 4);
        for (int r = 0; r < 3; ++r)
            QCOMPARE(row_of(v->table_data, r), stored[r]);
        QCOMPARE(row_of(v->table_data, 3), added);
        // A save without changes sends the same list again.
        v->actionSave->setEnabled(true);
        v->actionSave->trigger();
        QVERIFY(v->close());
        settle();
    }
    // One opening before the loop and two inside it.
    QCOMPARE(factory.count(window_kind::names), 3);
}

// Replaces the people of test 2222 by one whose surname begins with "Null". The test itself was
// stored by the slot before this one, on the server both share, so the order of the slots matters.
void TestNamesJourney::list_holding_null_letters_opens()
{
    login(QStringLiteral("alice"));
    UserSession *s = window->session();
    s->send(QStringLiteral("NAM_MOD:alice---2222---Nat+++Nullman+++00000009+++1+++01+++ +++ "));
    settle();
    set_names *v = open_for(QStringLiteral("2222"));
    QVERIFY(v);
    QCOMPARE(v->table_data->rowCount(), 1);
    QCOMPARE(v->table_data->item(0, 1)->text(), QStringLiteral("Nullman"));
    QVERIFY(v->close());
}

QTEST_MAIN(TestNamesJourney)
#include "test_names_journey.moc"
