// The account commands of the command line, and the connections one account may hold.
#include "server/user_store.h"
#include "server_fixture.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

#include <memory>
#include <vector>

namespace {
// Runs one statement on the database file beside the server's own connection.
bool run_sql(const QString &db, const QString &statement)
{
    // Declared outside the block so that the result outlives the connection's handle.
    bool ok = false;
    {
        // A connection name of its own keeps this apart from Qt's default connection and from the
        // "holder" one used below.
        QSqlDatabase sql = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("beside"));
        sql.setDatabaseName(db);
        ok = sql.open() && QSqlQuery(sql).exec(statement);
    }
    // Only after the block: Qt wants no QSqlDatabase or query still using a connection when it is
    // removed.
    QSqlDatabase::removeDatabase(QStringLiteral("beside"));
    return ok;
}
}  // namespace

// Each test works in its own temporary directory and database, so none depends on what another
// left behind. Accounts are changed by running the server's program as a command, and the outcome
// is read back in one of three ways: the command's exit code and output, a UserStore opened on the
// same file, or a login over a real connection.
class ServerAccountsTest : public QObject {
    Q_OBJECT
private slots:
    void add_change_list_remove()
    {
        QTemporaryDir dir;
        // The new temporary directory is empty, so "sub" does not exist yet and has to be made
        // before the first account can be stored.
        const QString db = dir.filePath(QStringLiteral("sub/db.sqlite"));
        ServerProcess server(db);
        QByteArray out, err;
        QVERIFY(server.add_user(QStringLiteral("teacher1"), "first secret"));
        QVERIFY(server.add_user(QString::fromUtf8("Jos\xC3\xA9"), "x"));
        QVERIFY(!server.add_user(QStringLiteral("teacher1"), "again"));  // exists
        QCOMPARE(server.run_command({QStringLiteral("--list-users")}, {}, &out), 0);
        // Sorted by name, not by time of adding: the second one added comes first. The refused
        // repeat of teacher1 left no second line.
        QCOMPARE(out, QByteArray("Jos\xC3\xA9\nteacher1\n"));

        // Names the protocol cannot carry, and empty passwords, are refused.
        for (const QString &bad : {QStringLiteral("../x"), QStringLiteral("a/b"), QStringLiteral("a---b"),
                                   QStringLiteral(" pad"), QStringLiteral("a+|-+|-b"), QString::fromUtf8("\xE2\x82\xAC")})
            QVERIFY2(!server.add_user(bad, "pw"), qPrintable(bad));
        // The password is read from the input, where a bare newline is an empty one.
        QVERIFY(server.run_command({QStringLiteral("--add-user"), QStringLiteral("nopw")}, "\n") != 0);

        // Only an Argon2id hash is stored.
        QFile file(db);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Searches the raw bytes of the file, so the password would be found in whatever table it
        // had been written to.
        const QByteArray bytes = file.readAll();
        file.close();
        QVERIFY(!bytes.contains("first secret"));
        {
            // In a block of its own, so that this store is gone before the server starts on the
            // same file.
            UserStore store;
            QString error;
            QVERIFY(store.open(db, error));
            QByteArray hash;
            QVERIFY(store.account_hash(QStringLiteral("teacher1"), hash));
            QVERIFY(hash.startsWith("$argon2id$"));
        }

        QVERIFY(server.start());
        WireClient before;
        QVERIFY(before.connect_to(server.port()));
        QCOMPARE(last_command(before.login("teacher1", "first secret")), QByteArray("USER_LOGOS_LIST"));
        server.stop();

        // The newline ends the password and is not part of it: the login with "second" below gets
        // in.
        QCOMPARE(server.run_command({QStringLiteral("--set-password"), QStringLiteral("teacher1")}, "second\n"), 0);
        QVERIFY(server.run_command({QStringLiteral("--set-password"), QStringLiteral("ghost")}, "x\n") != 0);
        // A short refusal delay, as the login with the old password is refused on purpose and its
        // answer waits for that delay.
        QVERIFY(server.start({QStringLiteral("--refusal-delay"), QStringLiteral("10")}));
        WireClient old_pw, new_pw;
        QVERIFY(old_pw.connect_to(server.port()) && new_pw.connect_to(server.port()));
        QCOMPARE(commands_of(old_pw.login("teacher1", "first secret")), QList<QByteArray>{"NOT_CONNECTED"});
        QCOMPARE(last_command(new_pw.login("teacher1", "second")), QByteArray("USER_LOGOS_LIST"));
        // Gives the account some data, for the removal below to take away.
        new_pw.send_text("CIN", "teacher1---1111;;;3;;;4;;;1;;;0;;;0;;;0;;;T;;;1;;;I;;;C;;;G;;;T;;;In;;; ;;;N;;;S;;;D;;;0");
        new_pw.send_text("ASKLABELS", "teacher1");
        // Waiting for this answer keeps the server from being stopped before it has read the CIN,
        // which went ahead of the question on the same connection.
        QCOMPARE(new_pw.next().command, QByteArray("GETLABELS"));
        server.stop();

        // Removing the account removes its data too.
        QCOMPARE(server.run_command({QStringLiteral("--remove-user"), QStringLiteral("teacher1")}, {}), 0);
        // A second removal finds no such account and has to say so by its exit code.
        QVERIFY(server.run_command({QStringLiteral("--remove-user"), QStringLiteral("teacher1")}, {}) != 0);
        QCOMPARE(server.run_command({QStringLiteral("--list-users")}, {}, &out), 0);
        QCOMPARE(out, QByteArray("Jos\xC3\xA9\n"));
        // The same name again: anything still kept under it would now turn up as the new person's
        // tests.
        QVERIFY(server.add_user(QStringLiteral("teacher1"), "new person"));
        UserStore store;
        QString error;
        QVERIFY(store.open(db, error));
        QVERIFY(store.tests(QStringLiteral("teacher1")).empty());
    }

    // Makes the change fail at each of its two steps, first at storing the password, then at
    // removing the tokens, and compares the stored hash and token with those from before. The last
    // run, with nothing in the way, shows that the same command does change both, so the failures
    // came from the obstacles.
    void a_new_password_and_the_forgotten_tokens_are_one_change()
    {
        QTemporaryDir dir;
        const QString db = dir.filePath(QStringLiteral("db.sqlite"));
        ServerProcess server(db);
        QVERIFY(server.add_user(QStringLiteral("teacher1"), "old"));
        const QByteArray selector = "0011223344556677";
        QByteArray old_hash;
        {
            UserStore store;
            QString error;
            QVERIFY2(store.open(db, error), qPrintable(error));
            // Written straight into the store, so no login is needed to get a token; the selector
            // is what finds it again later.
            QVERIFY(store.add_device_token(QStringLiteral("teacher1"), selector, "secret hash"));
            QVERIFY(store.account_hash(QStringLiteral("teacher1"), old_hash));
        }
        // Opens a new store at each call, so it reads what the file holds now. A QVERIFY that
        // fails in a lambda leaves only the lambda: the test is marked as failed, but the caller
        // goes on.
        const auto state = [&db, &selector](QByteArray &hash, bool &token_kept) {
            UserStore store;
            QString error, user;
            QByteArray secret;
            QVERIFY2(store.open(db, error), qPrintable(error));
            QVERIFY(store.account_hash(QStringLiteral("teacher1"), hash));
            token_kept = store.device_token(selector, user, secret);
        };
        // The change fails: the password and the tokens stay as they were, and
        // the command says so, and why.
        const auto refused = [&](const QByteArray &why) {
            QByteArray err;
            QVERIFY(server.run_command({QStringLiteral("--set-password"), QStringLiteral("teacher1")}, "new\n",
                                       nullptr, &err) != 0);
            QVERIFY2(err.contains("nothing was changed: the password of \"teacher1\" and the tokens of its machines "
                                  "are as they were, because ") &&
                         err.contains(why),
                     err.constData());
            QByteArray hash;
            bool token_kept = false;
            state(hash, token_kept);
            // Hashes can be compared byte by byte here because an unchanged account keeps the very
            // same one; hashing even the same password again would take a new salt and differ.
            QCOMPARE(hash, old_hash);
            QVERIFY(token_kept);
        };
        // Another program writes to the database meanwhile.
        {
            QSqlDatabase holder = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
            holder.setDatabaseName(db);
            QVERIFY(holder.open());
            // Takes SQLite's write lock at once, without writing anything. Others can still read,
            // which refused() needs to look at the account while the lock is held.
            QVERIFY(QSqlQuery(holder).exec(QStringLiteral("BEGIN IMMEDIATE")));
            refused("the new password could not be stored (database is locked");
            // Lets go of the write lock, without which the trigger below could not be created.
            QVERIFY(QSqlQuery(holder).exec(QStringLiteral("ROLLBACK")));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("holder"));
        // The tokens cannot be removed, as when the disk fills between the two statements.
        QVERIFY(run_sql(db, QStringLiteral("CREATE TRIGGER keep_tokens BEFORE DELETE ON device_tokens "
                                           "BEGIN SELECT RAISE(ABORT, 'tokens kept'); END")));
        // The trigger runs for each row to be deleted, so it needs the token added above. ABORT
        // undoes only the statement that failed, so the old hash is back only if the password's
        // update shares a transaction with the delete and is rolled back with it.
        refused("its machines' tokens could not be forgotten (tokens kept");
        QByteArray hash;
        bool token_kept = false;
        // Once they can, both change.
        QVERIFY(run_sql(db, QStringLiteral("DROP TRIGGER keep_tokens")));
        QCOMPARE(server.run_command({QStringLiteral("--set-password"), QStringLiteral("teacher1")}, "new\n"), 0);
        state(hash, token_kept);
        QVERIFY(hash != old_hash);
        QVERIFY(!token_kept);
    }

    // Fills the account's two places, then tries four more logins: the right password with no
    // place left, a wrong one, another account, and the right one again once a place is free.
    void an_account_holds_its_most_connections()
    {
        QTemporaryDir dir;
        auto s = server_of_two_teachers(dir, QStringLiteral("per account"));
        QVERIFY(s);
        // The idle timeout is given so that its value can be looked for in the answer: 600 comes
        // back both in IDLE_TIMEOUT and in the notice's text.
        QVERIFY(s->start({QStringLiteral("--max-connections-per-account"), QStringLiteral("2"),
                          QStringLiteral("--idle-timeout"), QStringLiteral("600")}));
        // Keeps both clients alive to the end of the test; one destroyed early would drop its
        // connection and free a place.
        std::vector<std::unique_ptr<WireClient>> hers;
        for (int k = 0; k < 2; ++k) {
            hers.push_back(std::make_unique<WireClient>());
            QVERIFY(hers.back()->connect_to(s->port()));
            QCOMPARE(last_command(hers.back()->login("teacher1", "pw one", "")), QByteArray("USER_LOGOS_LIST"));
        }
        // A third, with her right password: how long a computer that went
        // away keeps its place and the reason, then for an earlier program a
        // notice and the refusal it knows, and the connection closes.
        WireClient third;
        QVERIFY(third.connect_to(s->port()));
        third.send_login("teacher1", "pw one", "");
        const QList<wire_item> items = third.until("NOT_CONNECTED", kNoDeadline);
        QCOMPARE(commands_of(items), (QList<QByteArray>{"IDLE_TIMEOUT", "CLOSING", "VALIDATION", "NOT_CONNECTED"}));
        QCOMPARE(payload_of(items, "IDLE_TIMEOUT"), QByteArray("600"));
        QCOMPARE(payload_of(items, "CLOSING"), QByteArray("ACCOUNT_FULL"));
        const QByteArray notice = payload_of(items, "VALIDATION");
        QVERIFY2(notice.contains("too many connections at once (at most 2)") &&
                     notice.contains("went away without logging out keeps its place for up to 600 s"),
                 notice.constData());
        QVERIFY(third.wait_closed(kNoDeadline));
        QVERIFY(s->wait_for_log("disconnecting: the password was right, but \"teacher1\" already holds the most "
                                   "connections, 2 (--max-connections-per-account)"));
        // A wrong password is refused as any other: nothing said of the account.
        WireClient wrong;
        QVERIFY(wrong.connect_to(s->port()));
        // The account is still full here, yet neither CLOSING nor VALIDATION comes: that it is
        // full is told only to someone who has the right password.
        QCOMPARE(commands_of(wrong.login("teacher1", "nope")), QList<QByteArray>{"NOT_CONNECTED"});
        // Another account is in; and one of hers that leaves makes room.
        WireClient colleague;
        QVERIFY(colleague.connect_to(s->port()));
        QCOMPARE(last_command(colleague.login("teacher2", "pw two")), QByteArray("USER_LOGOS_LIST"));
        hers.front()->socket().disconnectFromHost();
        // The server learns of the disconnection a little later than the client. Without this wait
        // the next login could still find two connections held and be refused.
        QVERIFY(s->wait_for_log("user teacher1 disconnected"));
        WireClient again;
        QVERIFY(again.connect_to(s->port()));
        QCOMPARE(last_command(again.login("teacher1", "pw one")), QByteArray("USER_LOGOS_LIST"));
    }

    void command_line_errors()
    {
        QTemporaryDir dir;
        ServerProcess server(dir.filePath(QStringLiteral("db.sqlite")));
        QByteArray out;
        QCOMPARE(server.run_command({QStringLiteral("--help")}, {}, &out), 0);
        for (const char *option : {"--listen", "--port", "--database", "--add-user", "--set-password",
                                   "--remove-user", "--list-users", "--max-connections-per-account"})
            QVERIFY2(out.contains(option), option);
        // The README sends administrators here for every limit and its default.
        for (const char *limit : {"--max-message-bytes", "--max-image-bytes", "--idle-timeout", "--login-timeout",
                                  "--max-connections", "--max-unauthenticated-per-address", "--refusal-delay",
                                  "--max-refusal-delay"}) {
            // Cuts out this option's own entry, from its name to the next line that starts an
            // option, so that a default given for a later option does not count for it. The last
            // entry has no next one, and a length of -1 takes all that is left.
            const qsizetype at = out.indexOf(limit);
            QVERIFY2(at >= 0, limit);
            const qsizetype next = out.indexOf("\n  --", at + 1);
            QVERIFY2(out.mid(at, next < 0 ? -1 : next - at).contains("(default"), limit);
        }
        // Ports end at 65535, so this one must be refused and not cut down to 16 bits, which would
        // give 4464.
        QVERIFY(server.run_command({QStringLiteral("--port"), QStringLiteral("70000")}, {}) != 0);
        QVERIFY(server.run_command({QStringLiteral("--listen"), QStringLiteral("not-an-address")}, {}) != 0);
        QVERIFY(server.run_command({QStringLiteral("--list-users"), QStringLiteral("--remove-user"),
                                    QStringLiteral("x")},
                                   {}) != 0);
    }
};

QTEST_GUILESS_MAIN(ServerAccountsTest)
#include "server_accounts_test.moc"
