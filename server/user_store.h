#pragma once
// The server's one SQLite database: accounts and every teacher's data.
// Only bound parameters reach SQL; every request runs in one transaction.
#include <QByteArray>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <vector>

struct stored_test {
    qint64 code = 0;
    QByteArray record;
    QByteArray created;
    QByteArray id_columns;        // null when never sent
    QByteArray labels;            // label reference numbers joined by "+++"
    QByteArray statement_config;  // the 40 print options
    QByteArray statement_list;    // statement ids
};

// Per-test values that arrive in their own messages.
enum class TestField { IdColumns, Labels, StatementConfig, StatementList, Answers, StatementOrders, Names };
// Per-user lists that are stored whole.
enum class UserText { Labels, Subjects, Grades };
enum class ImageKind { Logo, Statement };

class UserStore {
public:
    // 2: device tokens.
    static constexpr int kSchemaVersion = 2;
    // A user's device tokens kept: the most recently used.
    static constexpr int kDeviceTokensKept = 32;

    UserStore();
    ~UserStore();
    UserStore(const UserStore &) = delete;
    UserStore &operator=(const UserStore &) = delete;

    // Creates the file, its folder and the schema when missing.
    bool open(const QString &path, QString &error);
    void close();

    // One transaction around each request.
    bool begin();
    bool commit();
    void rollback();

    bool add_account(const QString &name, const QByteArray &hash, QString &error);
    // Also forgets the user's device tokens, in one transaction: not inside another.
    bool set_password(const QString &name, const QByteArray &hash);
    // Removes the account and everything stored for it.
    bool remove_account(const QString &name);
    QStringList account_names();
    bool account_hash(const QString &name, QByteArray &hash);

    // Device tokens (device_token.h): only their selector and secret hash.
    // Adding one drops the user's least recently used beyond kDeviceTokensKept.
    bool add_device_token(const QString &user, const QByteArray &selector, const QByteArray &secret_hash);
    // False when no token has the selector.
    bool device_token(const QByteArray &selector, QString &user, QByteArray &secret_hash);
    bool touch_device_token(const QByteArray &selector);
    bool forget_device_tokens(const QString &user);

    std::vector<stored_test> tests(const QString &user);
    bool test_exists(const QString &user, qint64 code);
    // False when the code is already one of the user's tests.
    bool create_test(const QString &user, qint64 code, const QByteArray &record);
    // Creates the test when it is missing.
    bool save_test_record(const QString &user, qint64 code, const QByteArray &record);
    // False when there is no such test.
    bool set_test_field(const QString &user, qint64 code, TestField field, const QByteArray &value);
    // False when there is no such test; `value` is null when never stored.
    bool test_field(const QString &user, qint64 code, TestField field, QByteArray &value);
    bool delete_test(const QString &user, qint64 code);

    bool set_user_text(const QString &user, UserText kind, const QByteArray &value);
    QByteArray user_text(const QString &user, UserText kind);

    std::vector<QByteArray> statements(const QString &user);
    // A new id, never given out before for this user; -1 on failure.
    qint64 allocate_statement_id(const QString &user);
    bool statement(const QString &user, qint64 id, QByteArray &record);
    bool save_statement(const QString &user, qint64 id, const QByteArray &record);
    bool delete_statement(const QString &user, qint64 id);

    bool save_image(const QString &user, ImageKind kind, const QString &name, const QByteArray &png);
    bool image(const QString &user, ImageKind kind, const QString &name, QByteArray &png);
    bool delete_image(const QString &user, ImageKind kind, const QString &name);
    QStringList image_names(const QString &user, ImageKind kind);

    // SQLite's own check of the file: true when it reports "ok".
    bool integrity_ok();

    QString last_error() const { return _last_error; }

private:
    bool create_schema(QString &error);
    bool exec(const QString &sql);

    QString _connection;
    QSqlDatabase _db;
    QString _last_error;
};
