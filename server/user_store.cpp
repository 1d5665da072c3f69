/*
 * Keeps accounts and everything they own in one SQLite database, each operation being a small
 * prepared query that goes through run(). open() must succeed before the queries can work; it also
 * builds the tables, and close() or the destructor gives the connection up. Rows in the other
 * tables hang on an account by foreign key, so deleting the account takes them along. Database
 * failures come back as false, -1 or an empty result, with the reason in _last_error or the
 * caller's error string. set_password() and create_schema() open their own transaction, so neither
 * can run inside one already begun.
 */
#include "server/user_store.h"

#include <QAtomicInt>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {
// Gives each store in the process its own connection name. Qt keeps connections in a global
// registry by name, and adding a second one under the same name would replace the first. It is
// atomic so that stores may be constructed on different threads.
QAtomicInt connection_counter;

// Column names come from this switch only, never from a payload.
const char *test_column(TestField field)
{
    // There is no default case, so the compiler can warn when a field is added to the enum and not
    // here.
    switch (field) {
    case TestField::IdColumns: return "id_columns";
    case TestField::Labels: return "labels";
    case TestField::StatementConfig: return "statement_config";
    case TestField::StatementList: return "statement_list";
    case TestField::Answers: return "answers";
    case TestField::StatementOrders: return "statement_orders";
    case TestField::Names: return "names";
    }
    return "";
}

// These strings are stored in the kind column and are part of each row's key: renaming one would
// leave the rows already written unreachable.
const char *user_text_kind(UserText kind)
{
    switch (kind) {
    case UserText::Labels: return "labels";
    case UserText::Subjects: return "subjects";
    case UserText::Grades: return "grades";
    }
    return "";
}

// Part of the key of the images table, so a logo and a statement picture of the same name are two
// separate rows.
const char *image_kind(ImageKind kind)
{
    return kind == ImageKind::Logo ? "logo" : "statement";
}

// The server's local calendar day, without a time.
QByteArray today()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd")).toLatin1();
}

// Bytes go in as blobs so they come back exactly as they were sent.
QVariant blob(const QByteArray &bytes)
{
    // Qt binds a null QByteArray as SQL NULL, which the NOT NULL columns would refuse and which
    // marks a test field as never set. An empty value is therefore written as an empty blob.
    return QVariant(bytes.isNull() ? QByteArray("") : bytes);
}
}  // namespace

UserStore::UserStore()
    : _connection(QStringLiteral("zorvik-store-%1").arg(connection_counter.fetchAndAddRelaxed(1)))
{
}

UserStore::~UserStore()
{
    close();
}

// Can be called more than once: after the first call _db is no longer valid and nothing happens.
// It also tidies up after an open() that failed once the connection had been added.
void UserStore::close()
{
    if (_db.isValid()) {
        _db.close();
        // The handle has to be dropped before removeDatabase(), which expects that nothing refers
        // to the connection any more. Queries on it must be gone by then too.
        _db = QSqlDatabase();
        QSqlDatabase::removeDatabase(_connection);
    }
}

bool UserStore::exec(const QString &sql)
{
    QSqlQuery q(_db);
    if (!q.exec(sql)) {
        _last_error = q.lastError().text();
        return false;
    }
    return true;
}

bool UserStore::open(const QString &path, QString &error)
{
    // SQLite creates a missing file but not its folder, so the folder is made first.
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath())) {
        error = QStringLiteral("cannot create the folder %1").arg(info.absolutePath());
        return false;
    }
    _db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), _connection);
    _db.setDatabaseName(path);
    // Must be set before the connection opens. The timeout is in milliseconds: a statement that
    // meets another connection's lock waits up to 5 seconds before it fails as busy.
    _db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    if (!_db.open()) {
        error = _db.lastError().text();
        return false;
    }
    for (const char *pragma : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL", "PRAGMA foreign_keys=ON"})
        if (!exec(QString::fromLatin1(pragma))) {
            error = _last_error;
            return false;
        }
    QSqlQuery q(_db);
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next()) {
        error = q.lastError().text();
        return false;
    }
    // A new database reports 0. A higher version than this server knows is refused before any
    // table is touched.
    const int version = q.value(0).toInt();
    if (version == kSchemaVersion)
        return true;
    if (version > kSchemaVersion) {
        error = QStringLiteral("the database was written by a newer server (schema %1)").arg(version);
        return false;
    }
    return create_schema(error);
}

// Creates what is missing and stamps the version, all in one transaction. IF NOT EXISTS leaves a
// table that is already there as it is, so a column added to these texts does not reach an
// existing database.
bool UserStore::create_schema(QString &error)
{
    static const char *const statements[] = {
        "CREATE TABLE IF NOT EXISTS accounts ("
        " name TEXT PRIMARY KEY, password_hash TEXT NOT NULL, created TEXT NOT NULL,"
        " next_statement_id INTEGER NOT NULL DEFAULT 1)",
        "CREATE TABLE IF NOT EXISTS tests ("
        " id INTEGER PRIMARY KEY AUTOINCREMENT,"
        " user TEXT NOT NULL REFERENCES accounts(name) ON DELETE CASCADE,"
        " code INTEGER NOT NULL, record BLOB NOT NULL, created TEXT NOT NULL,"
        " id_columns BLOB, labels BLOB, statement_config BLOB, statement_list BLOB,"
        " answers BLOB, statement_orders BLOB, names BLOB,"
        " UNIQUE (user, code))",
        "CREATE TABLE IF NOT EXISTS user_texts ("
        " user TEXT NOT NULL REFERENCES accounts(name) ON DELETE CASCADE,"
        " kind TEXT NOT NULL, value BLOB NOT NULL, PRIMARY KEY (user, kind))",
        "CREATE TABLE IF NOT EXISTS statements ("
        " user TEXT NOT NULL REFERENCES accounts(name) ON DELETE CASCADE,"
        " id INTEGER NOT NULL, record BLOB NOT NULL, PRIMARY KEY (user, id))",
        "CREATE TABLE IF NOT EXISTS images ("
        " user TEXT NOT NULL REFERENCES accounts(name) ON DELETE CASCADE,"
        " kind TEXT NOT NULL, name TEXT NOT NULL, png BLOB NOT NULL,"
        " PRIMARY KEY (user, kind, name))",
        "CREATE TABLE IF NOT EXISTS device_tokens ("
        " selector TEXT PRIMARY KEY,"
        " user TEXT NOT NULL REFERENCES accounts(name) ON DELETE CASCADE,"
        " secret_hash BLOB NOT NULL, last_used INTEGER NOT NULL)",
        "CREATE INDEX IF NOT EXISTS device_tokens_by_user ON device_tokens (user, last_used)",
    };
    if (!begin()) {
        error = _last_error;
        return false;
    }
    for (const char *sql : statements)
        if (!exec(QString::fromLatin1(sql))) {
            error = _last_error;
            rollback();
            return false;
        }
    // user_version is rolled back with the rest of the transaction, so a database never carries
    // the new version with only part of its tables.
    if (!exec(QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion)) || !commit()) {
        error = _last_error;
        rollback();
        return false;
    }
    return true;
}

// SQLite does not nest transactions: calling this again before commit() or rollback() fails.
bool UserStore::begin()
{
    if (!_db.transaction()) {
        _last_error = _db.lastError().text();
        return false;
    }
    return true;
}

bool UserStore::commit()
{
    if (!_db.commit()) {
        _last_error = _db.lastError().text();
        return false;
    }
    return true;
}

// Leaves _last_error alone, so the reason for the failure outlives the undo.
void UserStore::rollback()
{
    _db.rollback();
}

namespace {
// Runs a prepared statement with its values bound in order.
bool run(QSqlQuery &q, const QString &sql, const QVariantList &values, QString &error)
{
    // Preparing drops the previous result of q. A function that uses one query twice must read its
    // values before the second run.
    if (!q.prepare(sql)) {
        error = q.lastError().text();
        return false;
    }
    // Values fill the question marks from left to right, so the list must follow the order in the
    // SQL, not that of the caller's parameters. error is written only on failure.
    for (const QVariant &v : values)
        q.addBindValue(v);
    if (!q.exec()) {
        error = q.lastError().text();
        return false;
    }
    return true;
}
}  // namespace

bool UserStore::add_account(const QString &name, const QByteArray &hash, QString &error)
{
    // Reports through the caller's error instead of _last_error. The lookup is there for a
    // readable message; the primary key on name would refuse a duplicate anyway.
    QSqlQuery q(_db);
    if (!run(q, QStringLiteral("SELECT 1 FROM accounts WHERE name = ?"), {name}, error))
        return false;
    if (q.next()) {
        error = QStringLiteral("the user already exists");
        return false;
    }
    return run(q, QStringLiteral("INSERT INTO accounts (name, password_hash, created) VALUES (?, ?, ?)"),
               {name, QString::fromLatin1(hash), QString::fromLatin1(today())}, error);
}

bool UserStore::set_password(const QString &name, const QByteArray &hash)
{
    // Both or neither: a new password with the old machines still trusted
    // would let them past the refusal delay it was changed against.
    // The error says which step failed, in the database's words.
    const auto failed = [this](const QString &step) {
        _last_error = QStringLiteral("%1 (%2)").arg(step, _last_error);
        return false;
    };
    // Nothing is open yet if this fails, so it returns without a rollback.
    if (!begin())
        return failed(QStringLiteral("the change could not begin"));
    bool changed = false;
    {
        // The inner block ends the query before the transaction is committed or rolled back.
        QSqlQuery q(_db);
        changed = run(q, QStringLiteral("UPDATE accounts SET password_hash = ? WHERE name = ?"),
                      {QString::fromLatin1(hash), name}, _last_error);
        // An UPDATE that matches no row still succeeds in SQL, so an unknown name shows only in
        // the row count.
        if (changed && q.numRowsAffected() != 1) {
            _last_error = QStringLiteral("no such account");
            changed = false;
        }
    }
    // The machines that knew the old password are trusted no longer.
    const char *step = !changed                      ? "the new password could not be stored"
                       : !forget_device_tokens(name) ? "its machines' tokens could not be forgotten"
                       : !commit()                   ? "the change could not be committed"
                                                     : nullptr;
    if (!step)
        return true;
    // Reached from any failed step, a failed commit included. An unknown account ends up as: the
    // new password could not be stored (no such account).
    rollback();
    return failed(QLatin1String(step));
}

// The cascades remove the account's tests, texts, statements, images and device tokens in the same
// statement. An unknown name gives false without a new _last_error.
bool UserStore::remove_account(const QString &name)
{
    QSqlQuery q(_db);
    return run(q, QStringLiteral("DELETE FROM accounts WHERE name = ?"), {name}, _last_error) &&
           q.numRowsAffected() == 1;
}

// An empty list means either no accounts or a failed query.
QStringList UserStore::account_names()
{
    QStringList names;
    QSqlQuery q(_db);
    if (run(q, QStringLiteral("SELECT name FROM accounts ORDER BY name"), {}, _last_error))
        while (q.next())
            names << q.value(0).toString();
    return names;
}

// False covers both an unknown name and a failed query, and leaves hash as it was.
bool UserStore::account_hash(const QString &name, QByteArray &hash)
{
    QSqlQuery q(_db);
    if (!run(q, QStringLiteral("SELECT password_hash FROM accounts WHERE name = ?"), {name}, _last_error) ||
        !q.next())
        return false;
    hash = q.value(0).toString().toLatin1();
    return true;
}

// Adds the token, then trims the user's tokens to the kDeviceTokensKept most recently used.
// last_used counts whole seconds, so ties go to the higher rowid: with a limit of 2 and three
// tokens from the same second, the first one inserted is deleted.
bool UserStore::add_device_token(const QString &user, const QByteArray &selector, const QByteArray &secret_hash)
{
    QSqlQuery q(_db);
    return run(q,
               QStringLiteral("INSERT INTO device_tokens (selector, user, secret_hash, last_used) VALUES (?, ?, ?, ?)"),
               {QString::fromLatin1(selector), user, blob(secret_hash), QDateTime::currentSecsSinceEpoch()},
               _last_error) &&
           run(q,
               QStringLiteral("DELETE FROM device_tokens WHERE user = ? AND selector NOT IN (SELECT selector FROM "
                              "device_tokens WHERE user = ? ORDER BY last_used DESC, rowid DESC LIMIT ?)"),
               {user, user, kDeviceTokensKept}, _last_error);
}

// Finds the row by selector alone and compares no secret: the caller has to check the secret
// against secret_hash before relying on user.
bool UserStore::device_token(const QByteArray &selector, QString &user, QByteArray &secret_hash)
{
    QSqlQuery q(_db);
    if (!run(q, QStringLiteral("SELECT user, secret_hash FROM device_tokens WHERE selector = ?"),
             {QString::fromLatin1(selector)}, _last_error) ||
        !q.next())
        return false;
    user = q.value(0).toString();
    secret_hash = q.value(1).toByteArray();
    return true;
}

// Moves the token to the front of the order by which add_device_token() trims. An unknown selector
// changes nothing and still returns true.
bool UserStore::touch_device_token(const QByteArray &selector)
{
    QSqlQuery q(_db);
    return run(q, QStringLiteral("UPDATE device_tokens SET last_used = ? WHERE selector = ?"),
               {QDateTime::currentSecsSinceEpoch(), QString::fromLatin1(selector)}, _last_error);
}

// Having no tokens counts as success, which set_password() relies on for accounts that never had
// one.
bool UserStore::forget_device_tokens(const QString &user)
{
    QSqlQuery q(_db);
    return run(q, QStringLiteral("DELETE FROM device_tokens WHERE user = ?"), {user}, _last_error);
}

// Ordered by the row id, that is, by creation. answers, statement_orders and names are not loaded
// here; test_field() fetches them one at a time.
std::vector<stored_test> UserStore::tests(const QString &user)
{
    std::vector<stored_test> out;
    QSqlQuery q(_db);
    if (!run(q,
             QStringLiteral("SELECT code, record, created, id_columns, labels, statement_config, statement_list"
                            " FROM tests WHERE user = ? ORDER BY id"),
             {user}, _last_error))
        return out;
    while (q.next()) {
        stored_test t;
        t.code = q.value(0).toLongLong();
        t.record = q.value(1).toByteArray();
        t.created = q.value(2).toString().toLatin1();
        // A field never set is NULL in the table and becomes a null QByteArray, by which
        // build_test_lists() knows to leave the row out.
        t.id_columns = q.value(3).isNull() ? QByteArray() : q.value(3).toByteArray();
        t.labels = q.value(4).isNull() ? QByteArray() : q.value(4).toByteArray();
        t.statement_config = q.value(5).isNull() ? QByteArray() : q.value(5).toByteArray();
        t.statement_list = q.value(6).isNull() ? QByteArray() : q.value(6).toByteArray();
        out.push_back(t);
    }
    return out;
}

// Also false when the query fails, so callers cannot take false as proof that the code is free.
bool UserStore::test_exists(const QString &user, qint64 code)
{
    QSqlQuery q(_db);
    return run(q, QStringLiteral("SELECT 1 FROM tests WHERE user = ? AND code = ?"), {user, code}, _last_error) &&
           q.next();
}

// Refuses a code the user already has; two users may share one. Should the check miss a duplicate,
// the UNIQUE constraint stops the INSERT. The optional fields start as NULL.
bool UserStore::create_test(const QString &user, qint64 code, const QByteArray &record)
{
    if (test_exists(user, code))
        return false;
    QSqlQuery q(_db);
    return run(q, QStringLiteral("INSERT INTO tests (user, code, record, created) VALUES (?, ?, ?, ?)"),
               {user, code, blob(record), QString::fromLatin1(today())}, _last_error);
}

bool UserStore::save_test_record(const QString &user, qint64 code, const QByteArray &record)
{
    if (!test_exists(user, code))
        return create_test(user, code, record);
    // Updating in place keeps the row's id, creation day and other fields, so a saved test holds
    // its position in the list.
    QSqlQuery q(_db);
    return run(q, QStringLiteral("UPDATE tests SET record = ? WHERE user = ? AND code = ?"),
               {blob(record), user, code}, _last_error);
}

bool UserStore::set_test_field(const QString &user, qint64 code, TestField field, const QByteArray &value)
{
    QSqlQuery q(_db);
    // A column name cannot be bound as a value, so it is put into the text; it comes from
    // test_column() and the values are still bound.
    const QString sql =
        QStringLiteral("UPDATE tests SET %1 = ? WHERE user = ? AND code = ?").arg(QLatin1String(test_column(field)));
    // SQLite counts matched rows even if the value stays the same, so false means no such test or
    // a failed query, not an unchanged field.
    return run(q, sql, {blob(value), user, code}, _last_error) && q.numRowsAffected() == 1;
}

// True means that the test exists, even if the field was never set; value is then null.
bool UserStore::test_field(const QString &user, qint64 code, TestField field, QByteArray &value)
{
    QSqlQuery q(_db);
    const QString sql =
        QStringLiteral("SELECT %1 FROM tests WHERE user = ? AND code = ?").arg(QLatin1String(test_column(field)));
    if (!run(q, sql, {user, code}, _last_error) || !q.next())
        return false;
    value = q.value(0).isNull() ? QByteArray() : q.value(0).toByteArray();
    return true;
}

bool UserStore::delete_test(const QString &user, qint64 code)
{
    QSqlQuery q(_db);
    return run(q, QStringLiteral("DELETE FROM tests WHERE user = ? AND code = ?"), {user, code}, _last_error) &&
           q.numRowsAffected() == 1;
}

// One statement both inserts and replaces, relying on the primary key (user, kind) to detect the
// conflict.
bool UserStore::set_user_text(const QString &user, UserText kind, const QByteArray &value)
{
    QSqlQuery q(_db);
    return run(q,
               QStringLiteral("INSERT INTO user_texts (user, kind, value) VALUES (?, ?, ?)"
                              " ON CONFLICT (user, kind) DO UPDATE SET value = excluded.value"),
               {user, QString::fromLatin1(user_text_kind(kind)), blob(value)}, _last_error);
}

// A text never stored and a failed query both give a null array.
QByteArray UserStore::user_text(const QString &user, UserText kind)
{
    QSqlQuery q(_db);
    if (!run(q, QStringLiteral("SELECT value FROM user_texts WHERE user = ? AND kind = ?"),
             {user, QString::fromLatin1(user_text_kind(kind))}, _last_error) ||
        !q.next())
        return {};
    return q.value(0).toByteArray();
}

std::vector<QByteArray> UserStore::statements(const QString &user)
{
    std::vector<QByteArray> out;
    QSqlQuery q(_db);
    if (run(q, QStringLiteral("SELECT record FROM statements WHERE user = ? ORDER BY id"), {user}, _last_error))
        while (q.next())
            out.push_back(q.value(0).toByteArray());
    return out;
}

qint64 UserStore::allocate_statement_id(const QString &user)
{
    // Never the id of a deleted statement: a test may still list it.
    QSqlQuery q(_db);
    // Takes the larger of the account's counter and one past the highest stored id, since
    // save_statement() can store an id without moving the counter. With the counter at 5 and the
    // highest id 7, it gives max(5, 8) = 8 and sets the counter to 9. If 8 is then deleted, the
    // next id is still max(9, 8) = 9. An unknown user yields no row, hence -1.
    if (!run(q,
             QStringLiteral("SELECT MAX(a.next_statement_id, COALESCE((SELECT MAX(id) FROM statements"
                            " WHERE user = a.name), 0) + 1) FROM accounts a WHERE a.name = ?"),
             {user}, _last_error) ||
        !q.next())
        return -1;
    const qint64 id = q.value(0).toLongLong();
    // The id is handed out only once the counter has been stored. The SELECT and this UPDATE are
    // separate statements, so the pair is atomic only within a transaction.
    if (!run(q, QStringLiteral("UPDATE accounts SET next_statement_id = ? WHERE name = ?"), {id + 1, user},
             _last_error))
        return -1;
    return id;
}

bool UserStore::statement(const QString &user, qint64 id, QByteArray &record)
{
    QSqlQuery q(_db);
    if (!run(q, QStringLiteral("SELECT record FROM statements WHERE user = ? AND id = ?"), {user, id}, _last_error) ||
        !q.next())
        return false;
    record = q.value(0).toByteArray();
    return true;
}

// Creates or overwrites the statement under the given id; next_statement_id stays as it is.
bool UserStore::save_statement(const QString &user, qint64 id, const QByteArray &record)
{
    QSqlQuery q(_db);
    return run(q,
               QStringLiteral("INSERT INTO statements (user, id, record) VALUES (?, ?, ?)"
                              " ON CONFLICT (user, id) DO UPDATE SET record = excluded.record"),
               {user, id, blob(record)}, _last_error);
}

// The account's counter is not lowered, which keeps the deleted id from being given out again.
bool UserStore::delete_statement(const QString &user, qint64 id)
{
    QSqlQuery q(_db);
    return run(q, QStringLiteral("DELETE FROM statements WHERE user = ? AND id = ?"), {user, id}, _last_error) &&
           q.numRowsAffected() == 1;
}

// Saving under a name already used for that kind replaces the picture.
bool UserStore::save_image(const QString &user, ImageKind kind, const QString &name, const QByteArray &png)
{
    QSqlQuery q(_db);
    return run(q,
               QStringLiteral("INSERT INTO images (user, kind, name, png) VALUES (?, ?, ?, ?)"
                              " ON CONFLICT (user, kind, name) DO UPDATE SET png = excluded.png"),
               {user, QString::fromLatin1(image_kind(kind)), name, blob(png)}, _last_error);
}

// On false, png keeps what the caller had in it.
bool UserStore::image(const QString &user, ImageKind kind, const QString &name, QByteArray &png)
{
    QSqlQuery q(_db);
    if (!run(q, QStringLiteral("SELECT png FROM images WHERE user = ? AND kind = ? AND name = ?"),
             {user, QString::fromLatin1(image_kind(kind)), name}, _last_error) ||
        !q.next())
        return false;
    png = q.value(0).toByteArray();
    return true;
}

bool UserStore::delete_image(const QString &user, ImageKind kind, const QString &name)
{
    QSqlQuery q(_db);
    return run(q, QStringLiteral("DELETE FROM images WHERE user = ? AND kind = ? AND name = ?"),
               {user, QString::fromLatin1(image_kind(kind)), name}, _last_error) &&
           q.numRowsAffected() == 1;
}

QStringList UserStore::image_names(const QString &user, ImageKind kind)
{
    QStringList names;
    QSqlQuery q(_db);
    if (run(q, QStringLiteral("SELECT name FROM images WHERE user = ? AND kind = ? ORDER BY name"),
            {user, QString::fromLatin1(image_kind(kind))}, _last_error))
        while (q.next())
            names << q.value(0).toString();
    return names;
}

// SQLite answers with a single row reading ok when it finds nothing wrong and with descriptions of
// the problems otherwise, so the first row decides. The check reads the whole database and takes
// longer as it grows.
bool UserStore::integrity_ok()
{
    QSqlQuery q(_db);
    return run(q, QStringLiteral("PRAGMA integrity_check"), {}, _last_error) && q.next() &&
           q.value(0).toString() == QLatin1String("ok");
}
