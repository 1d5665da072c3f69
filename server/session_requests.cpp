// The requests of a logged-in user. Each runs inside the transaction that
// Session::handle_request opened; a failed store call marks it for rollback.
#include "server/session.h"

#include "app/core/statement_image_names.h"
#include "app/core/wire_constants.h"
#include "server/user_lists.h"
#include "server/uploaded_png.h"
#include "server/user_store.h"
#include "server/wire_payload.h"

#include <QDateTime>
#include <QHash>

#include <algorithm>

namespace {
// A statement record is taken only when it splits into exactly this many fields, which also makes
// the fixed index below valid.
constexpr int kStatementFields = 16;
// Counted from zero, so the thirteenth field.
constexpr int kStatementDate = 12;

// The server's local date alone, such as 2024-03-09, without a time of day.
QByteArray now_text()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd")).toLatin1();
}
}  // namespace

// The result points into a table that lives as long as the program, so the caller neither owns nor
// copies it. It is null for a command not in the table, which handle_request logs and ignores.
const Session::Handler *Session::handler_for(const QByteArray &command)
{
    using S = Session;
    using P = const QByteArray &;
    // These small factories turn a table row into a Handler. The handlers outlive this call, so
    // they capture by value; the captured char pointers stay valid because the rows pass string
    // literals.
    auto field = [](const char *request, TestField f, bool by_sep_user) -> Handler {
        return [=](S &s, P p) { s.store_test_field(p, request, f, by_sep_user); };
    };
    auto text = [](const char *request, UserText kind, bool attribute_list) -> Handler {
        return [=](S &s, P p) { s.store_user_text(p, request, kind, attribute_list); };
    };
    // `kind` is what field 8 of the record must hold. With `push_lists`, the fresh lists are
    // queued only after a successful store; they are read inside the same open transaction and so
    // already show the change.
    auto record = [](const char *request, const char *kind, bool create_only, bool push_lists) -> Handler {
        return [=](S &s, P p) {
            if (s.store_test_record(p, request, kind, create_only) && push_lists)
                s.send_test_lists();
        };
    };
    // An empty list lets the versions or names window open so the teacher
    // can create the first entries; "NULL" (no such test) keeps it shut.
    auto data = [](const char *request, const char *reply, TestField f, const char *when_no_test) -> Handler {
        return [=](S &s, P p) { s.reply_test_field(p, request, reply, f, when_no_test); };
    };
    // Built once, on the first call, and not changed afterwards. A command added here also goes
    // through the size check in handle_request, unless it is named in cannot_grow_replies; a
    // handler that can enlarge a stored list must stay out of that set.
    static const QHash<QByteArray, Handler> handlers = {
        {"EX_STA_PERM", data("EX_STA_PERM", "USER_EX_STA_PERM", TestField::StatementOrders, "")},
        {"ANS", data("ANS", "USER_EX_ANS", TestField::Answers, "NULL")},
        {"NAM", data("NAM", "USER_EX_NAM", TestField::Names, "NULL")},
        {"ASKLABELS", [](S &s, P p) { s.req_ask_labels(p); }},
        {"ASKSTATEMENTS", [](S &s, P p) { s.req_ask_statements(p); }},
        {"EXAM_LIST", [](S &s, P p) { s.req_exam_list(p); }},
        {"CIN", record("CIN", "1", true, false)},
        {"CUN", record("CUN", "2", true, false)},
        {"CEN", record("CEN", "1", false, true)},
        {"BEN", record("BEN", "2", false, true)},
        {"MOD_NUM_COLS_ID", field("MOD_NUM_COLS_ID", TestField::IdColumns, false)},
        {"MODLABELS", field("MODLABELS", TestField::Labels, false)},
        {"MOD_TEST_STATEMENT_CONFIG", field("MOD_TEST_STATEMENT_CONFIG", TestField::StatementConfig, true)},
        {"MOD_TEST_STATEMENTS", field("MOD_TEST_STATEMENTS", TestField::StatementList, true)},
        {"ANS_MOD", field("ANS_MOD", TestField::Answers, false)},
        {"EX_STA_PERM_MOD", field("EX_STA_PERM_MOD", TestField::StatementOrders, false)},
        {"NAM_MOD", field("NAM_MOD", TestField::Names, false)},
        {"DIN", [](S &s, P p) { s.req_delete_test(p); }},
        {"LABELS", text("LABELS", UserText::Labels, false)},
        {"SUBJ", text("SUBJ", UserText::Subjects, true)},
        {"GRAD", text("GRAD", UserText::Grades, true)},
        {"ADD_STATEMENT", [](S &s, P p) { s.req_add_statement(p); }},
        {"REM_STATEMENT", [](S &s, P p) { s.req_remove_statement(p); }},
        {"REM_IM_STATEMENT", [](S &s, P p) { s.req_remove_statement_images(p); }},
        {"IMS", [](S &s, P p) { s.req_logo(p); }},
        {"IMS_STATEMENT", [](S &s, P p) { s.req_statement_image(p); }},
        {"REM_LOGO", [](S &s, P p) { s.req_remove_logo(p); }},
    };
    const auto it = handlers.constFind(command);
    // The address stays good because the const table is never rehashed.
    return it == handlers.constEnd() ? nullptr : &it.value();
}

// --- the current test's data -------------------------------------------------

void Session::reply_test_field(const QByteArray &payload, const char *request, const QByteArray &reply, TestField field,
                               const QByteArray &when_no_test)
{
    qint64 code = 0;
    if (!user_code(payload, code, request))
        return;
    QByteArray value;
    // A false result is answered as a missing test. A test that exists with an empty field keeps
    // its empty value, so for ANS and NAM the client can tell "NULL" from empty; for EX_STA_PERM
    // both come out empty.
    if (!_store.test_field(_user, code, field, value))
        value = when_no_test;
    // A null QByteArray and an empty one compare equal but differ in isNull(); what is sent from
    // here is at least an empty, non-null value.
    send_text(reply, value.isNull() ? QByteArray("") : value);
}

// --- lists asked for ---------------------------------------------------------

void Session::req_ask_labels(const QByteArray &payload)
{
    if (!wire_payload::is_user_only(payload, _user_bytes, wire::sep_parts)) {
        refuse("ASKLABELS", QStringLiteral("the payload does not name the logged-in user"));
        return;
    }
    // The reply has no content of its own. The user's labels go out in LABELS at login, and those
    // of the tests in USER_EX_LABELS.
    send_text("GETLABELS", QByteArray(""));
}

void Session::req_ask_statements(const QByteArray &payload)
{
    if (!wire_payload::is_user_only(payload, _user_bytes, wire::sep_parts)) {
        refuse("ASKSTATEMENTS", QStringLiteral("the payload does not name the logged-in user"));
        return;
    }
    // The same message as at login, built again from what is stored now.
    send_text("STATEMENTS", build_statements(_store.statements(_user)));
}

void Session::req_exam_list(const QByteArray &payload)
{
    QByteArray rest;
    // The quiet test comes first, since user_rest logs a refusal when it fails. Anything after the
    // user's name and separator is accepted and not used.
    if (!wire_payload::is_user_only(payload, _user_bytes, wire::sep_parts) &&
        !user_rest(payload, wire::sep_parts, rest, "EXAM_LIST"))
        return;
    send_test_lists();
}

// --- saving and deleting a test ----------------------------------------------

bool Session::store_test_record(const QByteArray &payload, const char *request, const char *kind, bool create_only)
{
    // False means either a refused record or a failed store call. Only the second sets
    // _request_failed; after a refusal nothing has been written, and handle_request commits an
    // unchanged transaction.
    QByteArray record;
    if (!user_rest(payload, wire::sep_parts, record, request))
        return false;
    record = wire_payload::restore_test_record(record);
    const QList<QByteArray> fields = wire_payload::split(record, wire::sep_test_fields);
    qint64 code = 0;
    // The size is tested first because field 8 is read in the same condition. CIN and CEN take
    // only kind "1", CUN and BEN only kind "2".
    if (fields.size() < 9 || !wire_payload::parse_code(fields[0], code) || fields[8] != kind) {
        refuse(request, QStringLiteral("not a test record"));
        return false;
    }
    // The client reads every field of a listed test without a check: a short
    // record must never be stored.
    qint64 questions = 0, subjects = 0;
    const bool exam = fields[8] == "1";
    // Both counts must parse before they enter the sum. For the second kind, 30 questions and 4
    // subjects need at least 20 + 30 + 4 = 54 fields; extra fields are let through.
    const bool complete =
        exam ? fields.size() >= 19
             : wire_payload::parse_code(fields[1], questions) && wire_payload::parse_code(fields[2], subjects) &&
                   fields.size() >= 20 + questions + subjects;
    if (!complete) {
        refuse(request, QStringLiteral("the test record is incomplete"));
        return false;
    }
    // CIN and CUN must not overwrite a test, so an existing code is refused here. CEN and BEN go
    // straight to the save below.
    if (create_only) {
        if (_store.test_exists(_user, code)) {
            refuse(request, QStringLiteral("the test exists already"));
            return false;
        }
        if (!_store.create_test(_user, code, record))
            _request_failed = true;
    } else if (!_store.save_test_record(_user, code, record)) {
        _request_failed = true;
    }
    // This speaks for the present call alone because handle_request clears the flag before each
    // handler runs.
    return !_request_failed;
}

void Session::store_test_field(const QByteArray &payload, const char *request, TestField field,
                               bool by_sep_user)
{
    // user "---" code "---" value, or user "+|-+|-" code "|||+++---" value
    qint64 code = 0;
    QByteArray value;
    // The code ends at the first separator after the user, so the value may contain that separator
    // itself: "12---a---b" after the user gives code 12 and value "a---b".
    if (!user_code_rest(payload, by_sep_user ? wire::sep_user : wire::sep_parts,
                        by_sep_user ? wire::sep_records : wire::sep_parts, code, value, request))
        return;
    // The other fields are stored exactly as they arrived.
    if (field == TestField::StatementConfig || field == TestField::Names)
        value = wire_payload::undo_quote_doubling(value);
    // Checked apart from the write, so that an unknown code is a logged refusal, while a failed
    // write rolls the request back.
    if (!_store.test_exists(_user, code)) {
        refuse(request, QStringLiteral("no such test"));
        return;
    }
    if (!_store.set_test_field(_user, code, field, value))
        _request_failed = true;
}

void Session::req_delete_test(const QByteArray &payload)
{
    qint64 code = 0;
    if (!user_code(payload, code, "DIN"))
        return;
    if (!_store.delete_test(_user, code))
        refuse("DIN", QStringLiteral("no such test"));
    // Sent even when nothing was deleted, so a client still showing a test that is gone gets the
    // current lists.
    send_test_lists();
}

// --- labels, subjects and grades ---------------------------------------------

void Session::store_user_text(const QByteArray &payload, const char *request, UserText kind, bool attribute_list)
{
    QByteArray value;
    if (!user_rest(payload, wire::sep_parts, value, request))
        return;
    // Subjects and grades are attribute lists and have their own restoring step; labels only have
    // their quotes undone.
    value = attribute_list ? wire_payload::restore_attribute_list(value) : wire_payload::undo_quote_doubling(value);
    // The whole text is replaced. If the new one is too large to send at login, handle_request
    // rolls it back and answers NOT_STORED.
    if (!_store.set_user_text(_user, kind, value))
        _request_failed = true;
}

// --- statements ----------------------------------------------------------------

void Session::req_add_statement(const QByteArray &payload)
{
    QByteArray record;
    if (!user_rest(payload, wire::sep_user, record, "ADD_STATEMENT"))
        return;
    QList<QByteArray> fields = wire_payload::split(wire_payload::undo_quote_doubling(record), wire::sep_fields);
    bool ok = false;
    // `ok` stays false for an empty field list, and toLongLong clears it for text that is no
    // number, so both end in the refusal below.
    qint64 id = fields.isEmpty() ? 0 : fields[0].toLongLong(&ok);
    if (fields.size() != kStatementFields || !ok) {
        refuse("ADD_STATEMENT", QStringLiteral("not a statement record"));
        return;
    }
    QByteArray stored;
    // A positive id that is not stored yet is kept as given and saved as a new statement.
    const bool existing = id > 0 && _store.statement(_user, id, stored);
    // Zero or a negative id asks for a new one. The same range coming back from the store means
    // that none could be allocated.
    if (id <= 0) {
        id = _store.allocate_statement_id(_user);
        if (id <= 0) {
            _request_failed = true;
            return;
        }
    }
    // The record must carry the id it is saved under: one that arrives with "0" and is given 57 is
    // stored and sent back with "57".
    fields[0] = QByteArray::number(id);
    // The creation date is the server's: kept on an update, set on the first save.
    if (existing) {
        const QList<QByteArray> old = wire_payload::split(stored, wire::sep_fields);
        // The stored record is measured too, since index 12 is read from it.
        if (old.size() == kStatementFields)
            fields[kStatementDate] = old[kStatementDate];
    } else if (fields[kStatementDate] == "NOW" || fields[kStatementDate].trimmed().isEmpty()) {
        fields[kStatementDate] = now_text();
    }
    const QByteArray out = wire_payload::join(fields, wire::sep_fields);
    if (!_store.save_statement(_user, id, out)) {
        _request_failed = true;
        return;
    }
    // The full record goes back, so the client can take over the id and date settled here. It is
    // only queued: handle_request sends it after the commit.
    send_text("STATEMENTS2", out);
}

void Session::req_remove_statement(const QByteArray &payload)
{
    QByteArray rest;
    if (!user_rest(payload, wire::sep_user, rest, "REM_STATEMENT"))
        return;
    bool ok = false;
    const qint64 id = rest.toLongLong(&ok);
    // Text that is no number stops at the first test, so the store is not asked to delete id 0. A
    // successful removal gets no reply.
    if (!ok || !_store.delete_statement(_user, id))
        refuse("REM_STATEMENT", QStringLiteral("no such statement"));
}

void Session::req_remove_statement_images(const QByteArray &payload)
{
    QByteArray rest;
    if (!user_rest(payload, wire::sep_user, rest, "REM_IM_STATEMENT"))
        return;
    for (const QByteArray &n : wire_payload::split(rest, wire::sep_fields)) {
        const QString name = QString::fromLatin1(n);
        if (!wire_payload::is_plain_name(name)) {
            refuse("REM_IM_STATEMENT", QStringLiteral("not a plain file name"));
            // One bad name does not stop the others: the pictures named before and after it are
            // still deleted.
            continue;
        }
        _store.delete_image(_user, ImageKind::Statement, name);
    }
}

// --- logos and statement images ----------------------------------------------

void Session::req_logo(const QByteArray &payload)
{
    QByteArray rest;
    if (!user_rest(payload, wire::sep_parts, rest, "IMS"))
        return;
    const QString name = QString::fromLatin1(rest);
    QByteArray png;
    // The name is checked before it reaches the store. A refusal here is only logged, unlike for a
    // statement picture, where the client gets an answer.
    if (!wire_payload::is_plain_name(name) || !_store.image(_user, ImageKind::Logo, name, png)) {
        refuse("IMS", QStringLiteral("no such logo"));
        return;
    }
    send_block("IMG:", png);
}

// One of the user's own statement pictures, or the name back when there is
// none to send: every request gets one answer, so the client never waits.
void Session::req_statement_image(const QByteArray &payload)
{
    QByteArray rest;
    // take_user is called directly because user_rest would only log a mismatch, and the request
    // would then end without its answer.
    const bool own = wire_payload::take_user(payload, _user_bytes, wire::sep_parts, rest);
    const QString name = QString::fromLatin1(rest);
    QByteArray png;
    if (own && wire_payload::is_plain_name(name) && _store.image(_user, ImageKind::Statement, name, png)) {
        send_block("IMP:", png);
        return;
    }
    refuse("IMS_STATEMENT", own ? QStringLiteral("no such statement image")
                                : QStringLiteral("the payload does not name the logged-in user"));
    // The name goes back as it was sent, even when it is not a plain one, so the client can match
    // it to its request. For another user's payload it is left empty.
    send_text("IM_STATEMENT_MISSING", own ? rest : QByteArray(""));
}

void Session::req_remove_logo(const QByteArray &payload)
{
    QByteArray rest;
    if (!user_rest(payload, wire::sep_parts, rest, "REM_LOGO"))
        return;
    const QString name = QString::fromLatin1(rest);
    if (!wire_payload::is_plain_name(name) || !_store.delete_image(_user, ImageKind::Logo, name))
        refuse("REM_LOGO", QStringLiteral("no such logo"));
}

// Called from handle_item and not through handle_request, so it opens, commits or rolls back its
// own transaction and flushes its own reply.
void Session::handle_image(const wire_item &item)
{
    const bool logo = item.tag == "IMG:";
    const char *request = logo ? "IMG block" : "IMP block";
    // The name is read out of the PNG itself; the block brings only a tag and the picture.
    const QString name = uploaded_png_name(item.png);
    if (!wire_payload::is_plain_name(name)) {
        refuse(request, QStringLiteral("not a PNG carrying a plain file name"));
        return;
    }
    // Names travel back one byte per character, and the logo list joins them
    // with "+++": any other name could be listed but never fetched or removed.
    const bool latin1 = std::all_of(name.begin(), name.end(), [](QChar c) { return c.unicode() <= 0xFF; });
    // A character above 0xFF, such as U+0142, has no Latin-1 byte and would come back as another
    // name. The "+++" rule concerns logos only, as statement pictures are not in that list.
    if (!latin1 || (logo && name.contains(QLatin1String("+++")))) {
        refuse(request, QStringLiteral("a name the client could not ask for again"));
        return;
    }
    // A statement's picture is never replaced by another's. A name of its own
    // is one picture's, edited; a name an earlier client gave may be the first
    // paste of another computer's: the picture stored first stays, unless the
    // statements name it from one folder only (a client sends the statement
    // before its pictures): then it is that computer's picture, edited there.
    QByteArray held;
    if (!logo && !is_own_statement_image_name(name) && _store.image(_user, ImageKind::Statement, name, held)) {
        // The same bytes sent again need no write, and this is not logged as a refusal.
        if (held == item.png)
            return;
        QStringList texts;
        for (const QByteArray &record : _store.statements(_user))
            texts << QString::fromUtf8(record);
        // A name that no statement mentions gives an empty set, so zero folders refuse the picture
        // just as two do; only exactly one lets the stored picture be replaced.
        if (earlier_picture_folders(texts).value(name).size() != 1) {
            refuse(request, QStringLiteral("another picture is stored under %1: it is kept").arg(name));
            return;
        }
    }
    // The checks above only read; the transaction covers the write alone.
    if (!_store.begin()) {
        log(QStringLiteral("database error: %1").arg(_store.last_error()));
        return;
    }
    _outbox.clear();
    // The commit is tried only after the save succeeded, and a failure of either one rolls back
    // and sends the client nothing.
    if (!_store.save_image(_user, logo ? ImageKind::Logo : ImageKind::Statement, name, item.png) ||
        !_store.commit()) {
        _store.rollback();
        log(QStringLiteral("%1 not stored: %2").arg(QLatin1String(request), _store.last_error()));
        return;
    }
    // Only a logo is acknowledged, and only once it is committed. For a statement picture the
    // outbox is empty and the flush writes nothing.
    if (logo)
        send_text("LOGO_UPLOADED", name.toLatin1());
    flush();
}
