/*
 * Fetches missing pictures by sending one request and waiting for its answer before the next.
 * fetch() filters the names, turns them all down when there is no login or the server lacks the
 * request, and otherwise loops under a modal dialog while a slot on statementImageAnswer reports
 * each result. Names that could not be had go into a set that logged_in() empties, so logged_in()
 * has to run at each login, also to set the user sent in the requests.
 */
#include "connection/statement_image_fetch.h"
#include "app/core/safe_name.h"
#include "connection/client_connection.h"
#include "connection/wire_messages.h"
#include <QCoreApplication>
#include <QIcon>
#include <QPointer>
#include <QProgressDialog>
#include <algorithm>


namespace {
// QPointer becomes null when the object it tracks is destroyed, so current() then returns null and
// not a dangling pointer.
QPointer<StatementImageFetch> &program_fetch()
{
    static QPointer<StatementImageFetch> fetch;
    return fetch;
}

constexpr const char *kRequest = "IMS_STATEMENT";
}  // namespace

StatementImageFetch::StatementImageFetch(ClientConnection *connection, QObject *parent)
    : QObject(parent), con(connection)
{
}

StatementImageFetch::~StatementImageFetch() = default;

void StatementImageFetch::logged_in(const QString &login_user)
{
    user = login_user;
    unavailable.clear();
    alike.clear();
    shared.clear();
    told.clear();
    program_fetch() = this;
}

StatementImageFetch *StatementImageFetch::current() { return program_fetch(); }

picture_fetch_outcome StatementImageFetch::fetch(const QStringList &asked)
{
    picture_fetch_outcome out;
    QStringList names;
    // Names dropped here appear in neither list of the outcome, so the caller reports nothing
    // about them.
    for (const QString &name : asked)
        if (!names.contains(name) && !unavailable.contains(name) && is_safe_path_component(name))
            names << name;
    // A fetch already waiting (a window redrawn meanwhile) leaves these to it.
    if (names.isEmpty() || running)
        return out;
    // Not asked again in this login (a redraw would say it again): the next login asks anew.
    const auto give_up = [&](picture_fetch_outcome::why why, qsizetype from) {
        out.reason = why;
        for (qsizetype i = from; i < names.size(); ++i) {
            out.not_had << names[i];
            unavailable.insert(names[i]);
        }
    };
    if (!con->isLoggedIn()) {
        give_up(picture_fetch_outcome::why::no_connection, 0);
        return out;
    }
    if (!con->serves(QLatin1String(kRequest))) {
        give_up(picture_fetch_outcome::why::earlier_server, 0);
        return out;
    }

    // Set before the dialog exists: setValue() on a modal QProgressDialog processes events, and a
    // redraw among them can call fetch() again.
    running = true;
    QProgressDialog progress(
        QCoreApplication::translate("QObject", "Downloading %1 statement images from the server").arg(names.size()),
        QString(), 0, int(names.size()));
    progress.setWindowTitle(QStringLiteral("Zorvik"));
    progress.setWindowIcon(QIcon(QStringLiteral(":/myresources/IconZorvik.png")));
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setCancelButton(nullptr);
    progress.setMinimumDuration(0);
    progress.setValue(0);

    bool answered = false, stored = false;
    QString waited;
    // A late answer to a request given up before is not this one's.
    const auto answer = connect(con, &ClientConnection::statementImageAnswer, this, [&](const QString &name, bool ok) {
        // An answer without a name counts for whichever request is waiting.
        if (answered || (!name.isEmpty() && name != waited))
            return;
        answered = true;
        stored = ok;
    });
    qsizetype i = 0;
    for (; i < names.size(); ++i) {
        // Requests travel one byte a character and the server keeps no other
        // names: any other would be asked for as another and wait in vain.
        if (!std::all_of(names[i].begin(), names[i].end(), [](QChar c) { return c.unicode() <= 0xFF; })) {
            out.not_had << names[i];
            out.reason = picture_fetch_outcome::why::not_on_server;
            unavailable.insert(names[i]);
            progress.setValue(int(i + 1));
            continue;
        }
        // Both are reset before sending, because the slot judges an answer by them.
        answered = false;
        waited = names[i];
        con->sendMessage(add_end_marker(QLatin1String(kRequest) + QLatin1Char(':') + user + QStringLiteral("---") +
                                        names[i]));
        if (!con->waitUntil([&] { return answered; }, answer_wait_ms))
            break;
        if (stored) {
            out.fetched << names[i];
        } else {
            out.not_had << names[i];
            out.reason = picture_fetch_outcome::why::not_on_server;
            unavailable.insert(names[i]);
        }
        progress.setValue(int(i + 1));
    }
    // The slot refers to locals of this call, so it must be disconnected before they go out of
    // scope.
    disconnect(answer);
    running = false;
    // After a break, i is still at the unanswered name. With five names and no answer at i = 2,
    // the first two keep their results, the last three are given up and the reason becomes
    // no_connection.
    if (i < names.size())
        give_up(picture_fetch_outcome::why::no_connection, i);
    return out;
}
