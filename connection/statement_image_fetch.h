#pragma once
// Statement pictures this computer lacks, asked of the server one at a time
// into the statement-images folder while the caller waits. The logged-in
// session's fetch is the program's one; what could not be had is kept for
// the login, so it is neither asked for nor reported again.
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

class ClientConnection;

struct picture_fetch_outcome {
    enum class why { none, no_connection, earlier_server, not_on_server };
    QStringList fetched;
    QStringList not_had;  // asked now (or could not be asked) and not had
    why reason = why::none;
};

class StatementImageFetch : public QObject {
    Q_OBJECT
public:
    StatementImageFetch(ClientConnection *connection, QObject *parent = nullptr);
    ~StatementImageFetch() override;

    // A login of `user` began on the connection: this fetch becomes the
    // program's, and forgets what the last login could not have.
    void logged_in(const QString &user);
    // The fetch of the logged-in session; none before the first login.
    static StatementImageFetch *current();

    // Asks for each name not known to be unavailable, one after another,
    // under a progress dialog; returns once each was answered or the
    // connection ended.
    picture_fetch_outcome fetch(const QStringList &names);
    bool known_unavailable(const QString &name) const { return unavailable.contains(name); }
    // Picture names of two computers' pictures (pictures_named_alike) in
    // this login: never asked for, nor shown from the folder.
    void set_named_alike(const QSet<QString> &names) { alike = names; }
    bool named_alike(const QString &name) const { return alike.contains(name); }
    // Picture sources, as written, that two or more statements of the bank
    // show: one file, kept by a copy of a statement.
    void set_shared_sources(const QSet<QString> &sources) { shared = sources; }
    bool shares_source(const QString &source) const { return shared.contains(source); }
    // True the first time in this login a statement is spoken of.
    bool first_word_on(quint32 statement) { return !told.contains(statement) && (told.insert(statement), true); }
    // How long one answer may take before the rest are given up.
    void set_answer_wait_ms(int ms) { answer_wait_ms = ms; }

private:
    ClientConnection *con;
    QString user;
    QSet<QString> unavailable;
    QSet<QString> alike;
    QSet<QString> shared;
    QSet<quint32> told;
    bool running = false;
    int answer_wait_ms = 30000;
};
