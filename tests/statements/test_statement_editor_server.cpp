// The statement editor against the real server: a main window logged in
// through a relay that keeps the program's messages, the editor opened on its
// connection and lists as the bank opens it, and the server's replies and
// store read back.
#include "tests/support/picture_names.h"
#include "../editors/editor_session.h"
#include "app/core/globals.h"
#include "app/core/image_sources.h"
#include "app/core/text_helpers.h"
#include "app/core/wire_constants.h"
#include "app/message_box.h"
#include "connection/client_connection.h"
#include "connection/statement_image_fetch.h"
#include "connection/statement_images.h"
#include "connection/user_session.h"
#include "connection/wire_messages.h"
#include "mainwindow/ventana_principal.h"
#include "server/user_store.h"
#include "statements/my_text_edit.h"
#include "statements/statement_document.h"
#include "statements/set_statements.h"
#include "statements/statement_editor.h"
#include "statements/statement_editor_windows.h"
#include "statements/statement_record.h"
#include "statements/statement_table.h"
#include "statements/statements_windows.h"
#include "statements/test_sheet_writer.h"
#include "mainwindow/user_folders.h"
#include "texttools/image_editor.h"
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QImage>
#include <QInputMethodEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QScopeGuard>
#include <QTextBlock>
#include <QTimer>
#include <QToolBar>
#include <QtTest>
#include <poppler-qt6.h>

using namespace statement_document;

namespace {
constexpr int kWait = 20000;
const QString kStatement = QStringLiteral(
    "Remove this line and write here your statement. Example: What is the value of the Avogadro's constant?");

struct_labels label(const QString &name, const QString &ref)
{
    struct_labels l;
    l.color = QColor(Qt::darkGreen);
    l.label_name = name;
    l.QS_ref_number = ref;
    return l;
}

// The session's factory, with the bank built for real.
struct BankFactory : WindowFactory {
    WindowFactory *recording = nullptr;
    QWidget *create_window(const window_request &r, VentanaPrincipal *main_window) override
    {
        if (r.kind == window_kind::statements)
            return default_window_factory()->create_window(r, main_window);
        return recording->create_window(r, main_window);
    }
};

// The records of the program's ADD_STATEMENT messages, as the server reads them.
QList<QStringList> sent_records(const RecordingProxy &proxy, const QString &user)
{
    QList<QStringList> out;
    const QString head = QStringLiteral("ADD_STATEMENT:") + user + QLatin1String(wire::sep_user);
    for (QString m : messages_of(proxy, {"ADD_STATEMENT:"})) {
        m.remove(0, head.size());
        m.replace(QStringLiteral("\"\""), QStringLiteral("\""));
        out << latin1_as_utf8(m).split(QLatin1String(wire::sep_fields));
    }
    return out;
}

// The caret over the text of a block (typing replaces it), found by its text.
void select_block(statement_editor *e, const QString &text)
{
    for (QTextBlock b = e->textEdit->document()->begin(); b.isValid(); b = b.next())
        if (b.text() == text) {
            QTextCursor c(b);
            c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
            e->textEdit->setTextCursor(c);
            return;
        }
    QFAIL(qPrintable("no block " + text));
}

// Text as an input method commits it: letters beyond Latin-1 included.
void compose(statement_editor *e, const QString &text)
{
    QInputMethodEvent ime;
    ime.setCommitString(text);
    QApplication::sendEvent(e->textEdit, &ime);
}
}  // namespace

class TestStatementEditorServer : public QObject, public EditorSession {
    Q_OBJECT
    std::vector<struct_labels> labels{label("Algebra", "7"), label("Optics", "9")};
    BankFactory bank_factory;

    statement_editor *open(const struct_statement &record = {}, bool editing = false)
    {
        UserSession *s = window->session();
        QStringList names;
        QList<int> ids;
        for (const struct_statement &st : s->vec_statements) {
            names << st.QS_name;
            ids << static_cast<qint32>(st.ui32_statement_id);
        }
        auto *e = new statement_editor(s->QS_user_name, window->connection_ptr(), record, labels,
                                       QStringLiteral("Subject"), QStringLiteral("Grade"), {"Physics"}, {"1st"}, {},
                                       names, ids, editing, window);
        e->setParent(window, Qt::Window);
        e->setAttribute(Qt::WA_DeleteOnClose);
        e->show();
        return e;
    }
    // What the server holds, once the editor's messages have been handled.
    struct_statement stored(const QString &name)
    {
        window->session()->send(QStringLiteral("ASKSTATEMENTS:") + window->session()->QS_user_name +
                                QStringLiteral("---"));
        struct_statement found;
        const auto has = [&] {
            for (const struct_statement &s : window->session()->vec_statements)
                if (s.QS_name == name) {
                    found = s;
                    return true;
                }
            return false;
        };
        settle();
        [&] { QTRY_VERIFY_WITH_TIMEOUT(has(), kWait); }();
        return found;
    }
    QStringList server_images(const QString &user)
    {
        UserStore store;
        QString error;
        if (!store.open(home.filePath(QStringLiteral("server.sqlite")), error))
            return {QStringLiteral("cannot open: ") + error};
        return store.image_names(user, ImageKind::Statement);
    }

private slots:
    void initTestCase()
    {
        start_server({"ana", "ben", "cruz", "dana", "eloy", "fay", "gil", "ivo", "jo", "kim", "lu", "mo", "ned", "ola",
                      "pia", "quim", "rita"});
        install_statements_windows();
        install_statement_editor_windows();
        bank_factory.recording = &factory;
        set_window_factory(&bank_factory);
    }
    void cleanup() { close_session(); }
    void new_statement_reaches_the_server_and_comes_back();
    void nothing_is_sent_without_a_save();
    void discard_after_a_save_sends_the_saved_record();
    void images_inserted_deleted_edited_and_duplicated();
    void separators_keep_their_fields();
    void written_from_the_bank();
    void saved_statement_outlives_a_server_restart();
    void image_named_with_html_characters_reaches_the_server();
    void refused_paste_never_reaches_the_server();
    void pasted_images_stored_with_the_statement();
    void pictures_reach_a_second_home_folder();
    void earlier_server_leaves_pictures_missing();
    void each_statement_keeps_its_own_picture_everywhere();
    void pictures_earlier_versions_stored_alike();
    void duplicate_of_a_picture_stored_alike();
    void picture_names_asked_of_the_server_data();
    void picture_names_asked_of_the_server();

private:
    // On the first home folder: a statement with a picture pasted and one
    // inserted, saved; then that folder is gone and the program starts on
    // `second`, logged in through `port` (the relay by default).
    void pictures_on_a_first_computer(const QString &user);
    void second_computer(const QString &user, const QString &second, quint16 port = 0);
    // The program started on the home folder `folder` (its own data), logged in as `user`.
    void on_computer(const QString &user, const QString &folder);
    QString computer;  // the home folder on_computer started on
    // The bank open, and the pixels of each colour its preview of the statement draws.
    QList<int> shown_colours(const QString &statement, const QList<QColor> &colours);
};

namespace {
const QColor kPasted(200, 30, 30);
const QColor kInserted(30, 160, 40);
// The pictures of two computers, "red" and "blue": a pink and a teal no text of the editor draws.
const QColor kRed(220, 40, 220);
const QColor kBlue(30, 200, 190);

// Pixels of about that colour in the document as it draws.
int colour_pixels(const QTextDocument &document, const QColor &colour)
{
    QTextDocument copy;
    copy.setHtml(document.toHtml());
    copy.setTextWidth(600);
    QImage page(600, int(copy.size().height()) + 1, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    copy.drawContents(&painter);
    painter.end();
    int n = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor p = page.pixelColor(x, y);
            n += qAbs(p.red() - colour.red()) + qAbs(p.green() - colour.green()) + qAbs(p.blue() - colour.blue()) < 30;
        }
    return n;
}

// A statement as an earlier version sent it, its picture in this computer's folder.
void send_earlier_statement(VentanaPrincipal *window, const QString &user, const QString &name)
{
    statement_fields f;
    f.name = name;
    f.statement_html =
        QStringLiteral("<p>Which? <img src=\"%1pasted_image.png\" /></p>").arg(__QS_path_user_statement_images);
    f.answers_html = QStringList{QStringLiteral("<p>A</p>"), QStringLiteral("<p>B</p>")};
    f.creation_date = QStringLiteral("NOW");
    window->connection_ptr()->sendMessage(
        add_end_marker(add_statement_text(user, statement_wire_text(statement_record(f)))));
}

// That picture as an earlier version's first paste in this computer's folder.
bool earlier_picture_here(const QColor &colour)
{
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(colour);
    return picture.save(__QS_path_user_statement_images + QStringLiteral("pasted_image.png"));
}

QStringList source_values(const struct_statement &statement)
{
    QStringList out;
    for (const image_source &source : image_sources(statement.QS_statement + statement.QS_answers))
        out << source.value;
    return out;
}

// The names of a statement's pictures, in text order.
QStringList picture_names(const struct_statement &statement)
{
    QStringList names;
    get_images_list_from_text({statement.QS_statement, statement.QS_answers}, names);
    return names;
}

bool shows_both(const QTextDocument &document)
{
    return colour_pixels(document, kPasted) > 500 && colour_pixels(document, kInserted) > 500;
}
}  // namespace

void TestStatementEditorServer::pictures_on_a_first_computer(const QString &user)
{
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toLocal8Bit());
    choose_configuration_folder();
    login(user);
    QImage inserted(40, 30, QImage::Format_RGB32);
    inserted.fill(kInserted);
    answers->open_file = home.filePath(user + QStringLiteral("-graph.png"));
    QVERIFY(inserted.save(answers->open_file));
    QByteArray pasted;
    {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(kPasted);
        QBuffer buffer(&pasted);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
    }
    statement_editor *e = open();
    e->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(e));
    e->lineEdit_name->setText(QStringLiteral("Two pictures"));
    select_block(e, kStatement);
    auto *page = new QMimeData;
    page->setHtml(QStringLiteral("<p>Which?</p><p><img src=\"data:image/png;base64,%1\"></p>")
                      .arg(QString::fromLatin1(pasted.toBase64())));
    QApplication::clipboard()->setMimeData(page);
    QTest::keyClick(e->textEdit, Qt::Key_V, Qt::ControlModifier);
    e->actionInsertImage->trigger();
    e->actionSave->trigger();
    QVERIFY(e->_b_statement_saved);
    QVERIFY(e->close());
    const auto held = [&] {
        QStringList list = undrawn(server_images(user));
        list.sort();
        return list;
    };
    QTRY_COMPARE_WITH_TIMEOUT(held(), (QStringList{user + "-graph.png", "pasted_image.png"}), kWait);
    QTRY_COMPARE_WITH_TIMEOUT(window->session()->vec_statements.size(), size_t(1), kWait);
}

void TestStatementEditorServer::second_computer(const QString &user, const QString &second, quint16 port)
{
    const QString first_images = __QS_path_user_statement_images;
    close_session();
    QVERIFY(QDir(first_images).removeRecursively());
    qputenv("XDG_DATA_HOME", home.filePath(second).toLocal8Bit());
    choose_configuration_folder();
    answers = std::make_unique<ScreenlessAnswers>();
    shoot_messages(answers.get(), user);
    log_in(window, port ? port : proxy.port(), user, QStringLiteral("pw"), kWait);
    settle();
    QVERIFY(__QS_path_user_statement_images.startsWith(home.filePath(second)));
    QCOMPARE(window->session()->vec_statements.size(), size_t(1));
}

void TestStatementEditorServer::pictures_reach_a_second_home_folder()
{
    pictures_on_a_first_computer(QStringLiteral("kim"));
    second_computer(QStringLiteral("kim"), QStringLiteral("data2"));
    const QString here = __QS_path_user_statement_images;
    const QStringList names = picture_names(window->session()->vec_statements[0]);
    QCOMPARE(undrawn(names), (QStringList{"pasted_image.png", "kim-graph.png"}));
    const auto both_here = [&] { return QFile::exists(here + names[0]) && QFile::exists(here + names[1]); };
    const auto forget_them = [&] {
        for (const QString &name : names)
            QFile::remove(here + name);
    };
    QVERIFY(!both_here());

    // Shown: the bank's preview fetches them into this computer's folder.
    window->actionStatements->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(shown_window<set_statements>(), kWait);
    set_statements *bank = shown_window<set_statements>();
    bank->table_data->setCurrentCell(0, 4);
    QVERIFY2(both_here(), qPrintable(answers->texts.join("|") + answers->informatives.join("|")));
    QTextEdit *preview = nullptr;
    for (QTextEdit *t : bank->findChildren<QTextEdit *>())
        if (t->isReadOnly() && t->toPlainText().contains(QLatin1String("Which?")))
            preview = t;
    QVERIFY(preview);
    QVERIFY(shows_both(*preview->document()));

    // Printed: the test sheet of the bank's table, with neither file here.
    forget_them();
    QTextEdit sheet;
    statements::write_test_sheet({}, 100, 100, bank->table_data, statements::start_sheet_options("T", "I"), {}, true,
                                 -1, &sheet);
    QVERIFY(both_here());
    QVERIFY(shows_both(*sheet.document()));
    QVERIFY(bank->close());

    // Opened in the editor and saved: the statement names this computer's pictures, which the server still holds.
    forget_them();
    proxy.clear();
    statement_editor *e = open(window->session()->vec_statements[0], true);
    QVERIFY(both_here());
    QVERIFY(shows_both(*e->textEdit->document()));
    select_block(e, QStringLiteral("Which?"));
    QTest::keyClicks(e->textEdit, QStringLiteral("Which one?"));
    e->actionSave->trigger();
    QVERIFY(e->close());
    const struct_statement back = stored(QStringLiteral("Two pictures"));
    QStringList sources;
    for (const image_source &source : image_sources(back.QS_statement + back.QS_answers))
        sources << source.value;
    QCOMPARE(sources, (QStringList{here + names[0], here + names[1]}));
    QCOMPARE(messages_of(proxy, {"REM_IM_STATEMENT:"}), QStringList());
    QStringList held = server_images(QStringLiteral("kim"));
    held.sort();
    QStringList both = names;
    both.sort();
    QCOMPARE(held, both);
    QCOMPARE(answers->count_containing(QStringLiteral("could not be had")), 0);
}

void TestStatementEditorServer::earlier_server_leaves_pictures_missing()
{
    pictures_on_a_first_computer(QStringLiteral("lu"));
    // The earlier server never said it serves the request.
    proxy.keep_back("SERVES");
    const auto restore = qScopeGuard([this] { proxy.keep_back(QByteArray()); });
    second_computer(QStringLiteral("lu"), QStringLiteral("data3"));
    const QString here = __QS_path_user_statement_images;
    const QStringList names = picture_names(window->session()->vec_statements[0]);
    proxy.clear();
    window->actionStatements->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(shown_window<set_statements>(), kWait);
    set_statements *bank = shown_window<set_statements>();
    bank->table_data->setCurrentCell(0, 4);
    // Missing as before, and the teacher told which.
    QVERIFY(!QFile::exists(here + names[0]) && !QFile::exists(here + names[1]));
    QCOMPARE(answers->count_containing(QStringLiteral("These pictures of the statements are not on this computer "
                                                      "and could not be had from the server: ") +
                                       names.join(QStringLiteral(", "))),
             1);
    QVERIFY(answers->informatives.last().contains(QLatin1String("does not send statement pictures back")));
    // Once per login: shown again, printed, opened, nothing more is said or asked.
    bank->table_data->setCurrentCell(0, 3);
    QTextEdit sheet;
    statements::write_test_sheet({}, 100, 100, bank->table_data, statements::start_sheet_options("T", "I"), {}, true,
                                 -1, &sheet);
    QVERIFY(open(window->session()->vec_statements[0], true)->close());
    QCOMPARE(answers->count_containing(QStringLiteral("could not be had")), 1);
    settle();
    QCOMPARE(messages_of(proxy, {"IMS_STATEMENT:"}), QStringList());
}

// Pictures asked for by name, each with one after it: spaces, Latin-1 letters
// and an upper-case suffix come back; a name the wire cannot carry one byte
// a character (the server never holds one) is not had, and the picture after
// it is still asked for.
void TestStatementEditorServer::picture_names_asked_of_the_server_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("held");
    QTest::newRow("spaces") << "mo" << "my graph 2.png" << true;
    QTest::newRow("Latin-1 letters, upper-case suffix") << "ned" << QString::fromUtf8("Gr\u00e1fico \u00d1.PNG")
                                                        << true;
    QTest::newRow("beyond Latin-1") << "ola" << QString::fromUtf8("Screenshot 10.00.00\u202fAM.png") << false;
}

void TestStatementEditorServer::picture_names_asked_of_the_server()
{
    QFETCH(QString, user);
    QFETCH(QString, name);
    QFETCH(bool, held);
    login(user);
    const QString here = __QS_path_user_statement_images;
    QVERIFY(QDir().mkpath(here));
    const QStringList names{name, QStringLiteral("after.png")};
    for (const QString &n : names) {
        QImage image(8, 6, QImage::Format_RGB32);
        image.fill(kInserted);
        QVERIFY(image.save(here + n, "PNG"));
    }
    upload_statement_images(names, window->connection_ptr());
    // Handled in order: the first is stored (or refused) once the last is there.
    QTRY_VERIFY_WITH_TIMEOUT(server_images(user).contains(QStringLiteral("after.png")), kWait);
    QCOMPARE(server_images(user).contains(name), held);
    for (const QString &n : names)
        QVERIFY(QFile::remove(here + n));

    StatementImageFetch *fetch = window->session()->picture_fetch();
    fetch->set_answer_wait_ms(kWait);
    const picture_fetch_outcome got = fetch->fetch(names);
    QCOMPARE(got.fetched, held ? names : QStringList{QStringLiteral("after.png")});
    QCOMPARE(got.not_had, held ? QStringList() : QStringList{name});
    if (!held)
        QVERIFY(got.reason == picture_fetch_outcome::why::not_on_server);
    for (const QString &n : got.fetched)
        QCOMPARE(QImage(here + n).size(), QSize(8, 6));
}

void TestStatementEditorServer::new_statement_reaches_the_server_and_comes_back()
{
    login(QStringLiteral("ana"));
    statement_editor *e = open();
    e->lineEdit_name->setText(QStringLiteral("Say \"hi\" — 中文"));
    select_block(e, kStatement);
    compose(e, QStringLiteral("Is \"x\" ≥ 2? Ωμέγα"));
    e->comboBox_label1->setCurrentIndex(1);
    e->spinBox_difficulty->setValue(3);
    QVERIFY(e->actionSave->isEnabled());
    e->actionSave->trigger();
    QVERIFY(!e->actionSave->isEnabled());
    QVERIFY(e->close());
    QTRY_COMPARE_WITH_TIMEOUT(sent_records(proxy, "ana").size(), 1, kWait);
    const QStringList f = sent_records(proxy, "ana")[0];
    QCOMPARE(f.size(), 16);
    QCOMPARE(f[0], QStringLiteral("-1"));
    QCOMPARE(f[1], QStringLiteral("7, , "));
    QCOMPARE(f[2], QStringLiteral("Say \"hi\" — 中文"));
    QCOMPARE(f[3], QStringLiteral(" "));  // the blank entry sorts first
    QCOMPARE(f[5], QStringLiteral(" "));
    QCOMPARE(f[6], QStringLiteral("3"));
    QCOMPARE(f.mid(7, 3), (QStringList{"0", "0", "0"}));
    QCOMPARE(f[11].split(QLatin1String(wire::sep_answers)).size(), 2);
    QCOMPARE(f[12], QStringLiteral("NOW"));
    QCOMPARE(f[13], QStringLiteral("1"));
    QCOMPARE(f[15], QStringLiteral("0"));
    QTextDocument shown;
    shown.setHtml(f[10]);
    QCOMPARE(shown.toPlainText(), QStringLiteral("Is \"x\" ≥ 2? Ωμέγα"));
    // The quotes travel doubled, the text as its UTF-8 bytes.
    const QString raw = messages_of(proxy, {"ADD_STATEMENT:"})[0];
    QVERIFY(raw.contains(QLatin1String("Say \"\"hi\"\"")));
    QVERIFY(raw.contains(QString::fromLatin1(QStringLiteral("中文").toUtf8())));
    // STATEMENTS2 came back into the session, and a fresh STATEMENTS holds it identical.
    QTRY_VERIFY_WITH_TIMEOUT(!window->session()->vec_statements.empty(), kWait);
    const QStringList back = window->session()->vec_statements.back().to_fields();
    const struct_statement again = stored(f[2]);
    QCOMPARE(again.to_fields(), back);
    QVERIFY(static_cast<qint32>(again.ui32_statement_id) > 0);
    QVERIFY(again.QS_creation_date != QLatin1String("NOW"));
    for (int i : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15})
        QCOMPARE(back[i], f[i]);
}

void TestStatementEditorServer::nothing_is_sent_without_a_save()
{
    login(QStringLiteral("ben"));
    // Opened and closed at once, new and edited.
    QVERIFY(open()->close());
    struct_statement r;
    r.ui32_statement_id = 5;
    r.QS_name = QStringLiteral("Kept");
    r.QS_statement = QStringLiteral("<p>Q</p>");
    r.QS_answers = QStringLiteral("<p>A</p>++||----<p>B</p>");
    r.i32_number_answers_correct = 1;
    r.i32_difficulty = 1;
    QVERIFY(open(r, true)->close());
    QVERIFY(answers->texts.isEmpty());
    // Every save refused (a blank name), then Discard.
    statement_editor *e = open();
    select_block(e, kStatement);
    QTest::keyClicks(e->textEdit, QStringLiteral("abc"));
    answers->button = QMessageBox::Discard;
    e->actionSave->trigger();
    QVERIFY(!e->_b_statement_saved);
    QVERIFY(e->close());
    settle();
    QCOMPARE(sent_records(proxy, "ben").size(), 0);
}

void TestStatementEditorServer::discard_after_a_save_sends_the_saved_record()
{
    login(QStringLiteral("cruz"));
    statement_editor *e = open();
    e->lineEdit_name->setText(QStringLiteral("First"));
    select_block(e, kStatement);
    QTest::keyClicks(e->textEdit, QStringLiteral("saved text"));
    e->actionSave->trigger();
    select_block(e, QStringLiteral("saved text"));
    QTest::keyClicks(e->textEdit, QStringLiteral("later text"));
    QVERIFY(e->actionSave->isEnabled());
    answers->button = QMessageBox::Discard;
    QVERIFY(e->close());
    QTRY_COMPARE_WITH_TIMEOUT(sent_records(proxy, "cruz").size(), 1, kWait);
    QVERIFY(sent_records(proxy, "cruz")[0][10].contains(QLatin1String("saved text")));
    QVERIFY(!sent_records(proxy, "cruz")[0][10].contains(QLatin1String("later text")));
}

void TestStatementEditorServer::images_inserted_deleted_edited_and_duplicated()
{
    login(QStringLiteral("dana"));
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::darkYellow);
    answers->open_file = home.filePath(QStringLiteral("graph.png"));
    QVERIFY(picture.save(answers->open_file));

    // Inserted into a new statement: sent after the record.
    statement_editor *e = open();
    e->lineEdit_name->setText(QStringLiteral("With image"));
    select_block(e, kStatement);
    QTest::keyClicks(e->textEdit, QStringLiteral("See "));
    e->actionInsertImage->trigger();
    QStringList inserted;
    get_images_list_from_statement(e->textEdit->toHtml(), inserted);
    QCOMPARE(undrawn(inserted), QStringList{"graph.png"});
    const QString graph = inserted[0];
    const QString local = __QS_path_user_statement_images + graph;
    QVERIFY(QFile::exists(local));
    e->actionSave->trigger();
    QVERIFY(e->close());
    settle();
    QCOMPARE(messages_of(proxy, {"ADD_STATEMENT:", "IMP:", "REM_IM_STATEMENT:"}).size(), 2);
    QVERIFY(messages_of(proxy, {"ADD_STATEMENT:", "IMP:"})[1].startsWith(QLatin1String("IMP:")));
    struct_statement with_image = stored(QStringLiteral("With image"));
    QTRY_COMPARE_WITH_TIMEOUT(server_images("dana"), QStringList{graph}, kWait);

    // Edited in place: uploaded again, nothing removed first.
    proxy.clear();
    statement_editor *edit = open(with_image, true);
    QTextBlock first = edit->textEdit->document()->findBlockByNumber(1);
    QTextCursor at_image(first);
    at_image.setPosition(first.position() + first.text().indexOf(QChar::ObjectReplacementCharacter) + 1);
    edit->textEdit->setTextCursor(at_image);
    QTimer::singleShot(0, [] {
        if (Interface *d = Interface::self(nullptr)) {
            d->spinBox->setValue(32);
            d->accept();
        }
    });
    edit->edit_object_at_cursor();
    QCOMPARE(edit->_QS_list_images_removed_after_image_edition, QStringList{graph});
    edit->actionSave->trigger();
    QVERIFY(edit->close());
    settle();
    QStringList sent = messages_of(proxy, {"ADD_STATEMENT:", "IMP:", "REM_IM_STATEMENT:"});
    QCOMPARE(sent.size(), 2);
    QVERIFY(sent[0].startsWith(QLatin1String("ADD_STATEMENT:dana+|-+|-") + QString::number(with_image.ui32_statement_id)));
    QCOMPARE(sent[1], QStringLiteral("IMP:"));
    with_image = stored(QStringLiteral("With image"));
    QVERIFY(with_image.QS_statement.contains(QLatin1String("width=\"32\"")));

    // Duplicated: the copy is a file of its own, sent as such.
    proxy.clear();
    statement_editor *dup = open(with_image, false);
    const QString copy = dup->_QS_list_images_in_text_at_beginning.value(0);
    QVERIFY(undrawn(copy) == QLatin1String("graph.png") && copy != graph);
    QVERIFY(QFile::exists(__QS_path_user_statement_images + copy));
    dup->actionSave->trigger();
    QVERIFY(dup->close());
    settle();
    QCOMPARE(messages_of(proxy, {"ADD_STATEMENT:", "IMP:", "REM_IM_STATEMENT:"}).size(), 2);
    const auto held = [this] {
        QStringList list = server_images(QStringLiteral("dana"));
        list.sort();
        return list;
    };
    QStringList both{graph, copy};
    both.sort();
    QTRY_COMPARE_WITH_TIMEOUT(held(), both, kWait);
    QVERIFY(stored(QStringLiteral("With image_copy")).QS_statement.contains(copy));

    // Deleted from the edited statement: removed here and on the server.
    proxy.clear();
    statement_editor *del = open(with_image, true);
    QTextBlock b = del->textEdit->document()->findBlockByNumber(1);
    QTextCursor image(b);
    image.setPosition(b.position() + b.text().indexOf(QChar::ObjectReplacementCharacter));
    image.setPosition(image.position() + 1, QTextCursor::KeepAnchor);
    del->textEdit->setTextCursor(image);
    QTest::keyClick(del->textEdit, Qt::Key_Delete);
    del->actionSave->trigger();
    QVERIFY(del->close());
    settle();
    QCOMPARE(messages_of(proxy, {"ADD_STATEMENT:", "IMP:", "REM_IM_STATEMENT:"}),
             (QStringList{messages_of(proxy, {"ADD_STATEMENT:"})[0], "REM_IM_STATEMENT:dana+|-+|-" + graph}));
    QVERIFY(!QFile::exists(local));
    QTRY_COMPARE_WITH_TIMEOUT(server_images("dana"), QStringList{copy}, kWait);
}

void TestStatementEditorServer::separators_keep_their_fields()
{
    login(QStringLiteral("eloy"));
    statement_editor *e = open();
    e->lineEdit_name->setText(QStringLiteral("a|-|++++b|||+++---c"));
    e->spinBox_num_answers->setValue(3);
    select_block(e, QStringLiteral("answer_3"));
    QTest::keyClicks(e->textEdit, QStringLiteral("x ++||---- y | z"));
    e->actionSave->trigger();
    QVERIFY(e->close());
    const struct_statement back = stored(QStringLiteral("a.-.++++b...+++---c"));
    const QStringList answers_back = back.QS_answers.split(QLatin1String(wire::sep_answers));
    QCOMPARE(answers_back.size(), 3);
    QTextDocument third;
    third.setHtml(answers_back[2]);
    QCOMPARE(third.toPlainText(), QStringLiteral("x ++||---- y | z"));
}

void TestStatementEditorServer::written_from_the_bank()
{
    login(QStringLiteral("fay"));
    // A statement stored in a folder, as an earlier save left it.
    struct_statement filed;
    filed.ui32_statement_id = quint32(-1);
    filed.QS_labels_id = QStringLiteral(" , , ");
    filed.QS_name = QStringLiteral("Filed");
    filed.QS_subject = filed.QS_grade = filed.QS_description = QStringLiteral(" ");
    filed.i32_difficulty = 2;
    filed.QS_test_where_appears = QStringLiteral("0");
    filed.QS_statement = QStringLiteral("<p>Filed question</p>");
    filed.QS_answers = QStringLiteral("<p>yes</p>++||----<p>no</p>");
    filed.QS_creation_date = QStringLiteral("NOW");
    filed.i32_number_answers_correct = 1;
    filed.QS_folder = QStringLiteral("Moles");
    window->session()->send(QStringLiteral("ADD_STATEMENT:fay+|-+|-") +
                            filed.to_fields().join(QLatin1String(wire::sep_fields)));
    QTRY_COMPARE_WITH_TIMEOUT(window->session()->vec_statements.size(), size_t(1), kWait);
    proxy.clear();

    // "My Statements" opens the bank; the teacher picks the stored statement,
    // then writes a new one from the insert button.
    window->actionStatements->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(shown_window<set_statements>(), kWait);
    set_statements *bank = shown_window<set_statements>();
    QCOMPARE(bank->table_data->rowCount(), 1);
    bank->table_data->setCurrentCell(0, 4);
    bank->pushButton_add_row->click();
    statement_editor *e = shown_window<statement_editor>();
    QVERIFY(e);
    QCOMPARE(e->parentWidget(), bank);
    QCOMPARE(e->windowModality(), Qt::ApplicationModal);
    QCOMPARE(e->windowTitle(), QStringLiteral("Statement Editor - New statement"));
    e->lineEdit_name->setText(QStringLiteral("From the bank"));
    select_block(e, kStatement);
    QTest::keyClicks(e->textEdit, QStringLiteral("Two plus two?"));
    e->actionSave->trigger();
    QVERIFY(e->close());
    QTRY_COMPARE_WITH_TIMEOUT(sent_records(proxy, "fay").size(), 1, kWait);
    // The server's STATEMENTS2 puts it in the bank's table, current and highlighted.
    QTRY_COMPARE_WITH_TIMEOUT(bank->table_data->rowCount(), 2, kWait);
    QCOMPARE(bank->table_data->item(1, 4)->text(), QStringLiteral("From the bank"));
    QCOMPARE(bank->current_row(), 1);
    QCOMPARE(bank->table_data->currentRow(), 1);
    const QList<QTableWidgetItem *> highlighted = bank->table_data->selectedItems();
    QVERIFY(!highlighted.isEmpty());
    for (const QTableWidgetItem *item : highlighted)
        QCOMPARE(item->row(), 1);
    QVERIFY(bank->preview()->toPlainText().contains(QLatin1String("Two plus two?")));
    const QString written_id = bank->table_data->item(1, 0)->text();
    const QString filed_id = bank->table_data->item(0, 0)->text();

    // Deleting the highlighted row names it, and the server removes that one.
    answers->button = QMessageBox::Ok;
    bank->pushButton_rem_row->click();
    QCOMPARE(answers->texts.last(), QStringLiteral("You are going to remove the statement \"From the bank\". This "
                                                   "step can not be undone.\nDo you want to continue?"));
    settle();
    QCOMPARE(messages_of(proxy, {"REM_STATEMENT:"}), QStringList{"REM_STATEMENT:fay+|-+|-" + written_id});
    QCOMPARE(bank->table_data->rowCount(), 1);
    QCOMPARE(bank->table_data->item(0, 0)->text(), filed_id);
    window->session()->send(QStringLiteral("ASKSTATEMENTS:fay---"));
    settle();
    QTRY_COMPARE_WITH_TIMEOUT(window->session()->vec_statements.size(), size_t(1), kWait);
    QCOMPARE(window->session()->vec_statements[0].QS_name, QStringLiteral("Filed"));

    // Edited from the bank: the stored record, its id and its folder kept.
    bank->table_data->setCurrentCell(0, 4);
    bank->button_edit->click();
    statement_editor *edit = shown_window<statement_editor>();
    QVERIFY(edit);
    QCOMPARE(edit->windowTitle(), QStringLiteral("Statement Editor - Filed"));
    QVERIFY(!edit->actionSave->isEnabled());
    select_block(edit, QStringLiteral("Filed question"));
    QTest::keyClicks(edit->textEdit, QStringLiteral("Filed again"));
    edit->actionSave->trigger();
    QVERIFY(edit->close());
    QTRY_VERIFY_WITH_TIMEOUT(bank->preview()->toPlainText().contains(QLatin1String("Filed again")), kWait);
    const struct_statement back = stored(QStringLiteral("Filed"));
    QCOMPARE(QString::number(back.ui32_statement_id), filed_id);
    QCOMPARE(back.QS_folder, QStringLiteral("Moles"));
}

// As a teacher meets it: a statement saved in the window, the server stopped,
// a new login once it is back, and the statement on the server at the close.
void TestStatementEditorServer::saved_statement_outlives_a_server_restart()
{
    const auto back_up = qScopeGuard([this] { server.restart(); });
    shots_language();
    login(QStringLiteral("gil"));
    QPointer<statement_editor> e = open();
    e->lineEdit_name->setText(QStringLiteral("Survivor"));
    select_block(e, kStatement);
    QTest::keyClicks(e->textEdit, QStringLiteral("kept text"));
    e->actionSave->trigger();
    QVERIFY(e->_b_statement_saved && !e->actionSave->isEnabled());
    const auto *unsent = e->findChild<QLabel *>(QStringLiteral("label_statement_unsent"));
    QVERIFY(unsent && unsent->isVisible());
    save_shot(e, QStringLiteral("statement_editor_saved"));
    QCOMPARE(unsent->text(),
             QCoreApplication::translate("statement_editor", "Saved in this window: the statement is sent to the "
                                                             "server when the window closes."));

    server.kill();
    QTRY_VERIFY_WITH_TIMEOUT(window->frame_login->isVisible(), kWait);
    QVERIFY(e && e->isVisible() && e->_b_statement_saved);
    QVERIFY(e->findChild<QWidget *>(QStringLiteral("lost_connection_notice"))->isVisible());
    save_shot(e, QStringLiteral("statement_editor_kept"));
    // Closed while the server is away: not stored, and the window stays.
    QVERIFY(!e->close());
    QCOMPARE(answers->texts.last(),
             QStringLiteral("There is no connection with the server: the statement has not been stored."));
    QCOMPARE(sent_records(proxy, "gil").size(), 0);

    QVERIFY(server.restart());
    log_in_again();
    if (QTest::currentTestFailed())
        return;
    QVERIFY(!e->findChild<QWidget *>(QStringLiteral("lost_connection_notice")));
    settle();
    QVERIFY(e->close());
    QTRY_COMPARE_WITH_TIMEOUT(sent_records(proxy, "gil").size(), 1, kWait);
    QTextDocument shown;
    shown.setHtml(stored(QStringLiteral("Survivor")).QS_statement);
    QCOMPARE(shown.toPlainText(), QStringLiteral("kept text"));
}

// A file name the statement's HTML writes with references ("&amp;", "&lt;")
// is the name uploaded, and the name a fresh data folder reads back.
void TestStatementEditorServer::image_named_with_html_characters_reaches_the_server()
{
    const QString chosen = QStringLiteral("Q&A <1>.png");
    login(QStringLiteral("eloy"));
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    answers->open_file = home.filePath(chosen);
    QVERIFY(picture.save(answers->open_file));
    statement_editor *e = open();
    e->lineEdit_name->setText(QStringLiteral("Entities"));
    select_block(e, kStatement);
    e->actionInsertImage->trigger();
    QStringList inserted;
    get_images_list_from_statement(e->textEdit->toHtml(), inserted);
    QCOMPARE(undrawn(inserted), QStringList{chosen});
    const QString name = inserted[0];
    const QString local = __QS_path_user_statement_images + name;
    QVERIFY(QFile::exists(local));
    QVERIFY(e->textEdit->toHtml().contains(QLatin1String("Q&amp;A &lt;1&gt;_")));
    e->actionSave->trigger();
    QVERIFY(e->close());
    settle();
    QTRY_COMPARE_WITH_TIMEOUT(server_images("eloy"), QStringList{name}, kWait);
    UserStore store;
    QString error;
    QVERIFY2(store.open(home.filePath(QStringLiteral("server.sqlite")), error), qPrintable(error));
    QByteArray held;
    QVERIFY(store.image("eloy", ImageKind::Statement, name, held));
    QCOMPARE(QImage::fromData(held).pixel(5, 5), picture.pixel(5, 5));

    // Another computer: a data folder of its own, the statement from the server.
    close_session();
    QTemporaryDir fresh;
    const QByteArray data_home = qgetenv("XDG_DATA_HOME");
    const auto restore = qScopeGuard([&] { qputenv("XDG_DATA_HOME", data_home); });
    qputenv("XDG_DATA_HOME", fresh.path().toLocal8Bit());
    login(QStringLiteral("eloy"));
    QVERIFY(__QS_path_user_statement_images.startsWith(fresh.path()));
    QStringList listed;
    get_images_list_from_statement(stored(QStringLiteral("Entities")).QS_statement, listed);
    QCOMPARE(listed, QStringList{name});
    QVERIFY(server_images("eloy").contains(listed.first()));
}

// A paste of HTML holding a tag line is refused; Redo from the tool bar
// brings nothing back; what Save stores and the server keeps has its
// statement and both answers, and opens with every tag line.
void TestStatementEditorServer::refused_paste_never_reaches_the_server()
{
    login(QStringLiteral("ivo"));
    statement_editor *e = open();
    e->show();
    e->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(e));
    e->lineEdit_name->setText(QStringLiteral("Pasted"));
    select_block(e, kStatement);
    QTest::keyClicks(e->textEdit, QStringLiteral("Which gas?"));
    auto *data = new QMimeData;
    data->setHtml(QStringLiteral("<p>") + __QS_tag_close_html + QStringLiteral("statement&gt; do not remove this "
                                                                               "line</p><p>Oxygen</p>"));
    QApplication::clipboard()->setMimeData(data);
    QTest::keyClick(e->textEdit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(answers->texts.last(), QStringLiteral("The lines with tags cannot be edited."));
    // Redo, then Save, from the tool bars.
    const auto click = [e](const char *bar_title, QAction *action) {
        for (QToolBar *bar : e->findChildren<QToolBar *>())
            if (bar->windowTitle() == QLatin1String(bar_title))
                QTest::mouseClick(bar->widgetForAction(action), Qt::LeftButton);
    };
    click("Edit Actions", e->actionRedo);
    QVERIFY(e->tags_intact());
    click("File Actions", e->actionSave);
    QVERIFY(e->_b_statement_saved);
    QVERIFY(e->close());

    const struct_statement back = stored(QStringLiteral("Pasted"));
    QTextDocument statement;
    statement.setHtml(back.QS_statement);
    QCOMPARE(statement.toPlainText(), QStringLiteral("Which gas?"));
    const QStringList parts = back.QS_answers.split(QLatin1String(wire::sep_answers));
    QCOMPARE(parts.size(), 2);
    for (const QString &part : parts)
        QVERIFY2(!part.contains(QLatin1String("zorvik")), qPrintable(part));
    QVERIFY(!back.QS_statement.contains(QLatin1String("zorvik")));
    statement_editor *again = open(back, true);
    QVERIFY(again->tags_intact());
    QCOMPARE(again->textEdit->document()->blockCount(), 11);
}

// HTML from another program (a web page, a word processor) holding images:
// those read from a file or from their data are stored and uploaded as
// inserted ones, counted in the limit; a remote link is never fetched but
// left out, and the teacher is told; the statement prints its images once the
// teacher's own files are gone.
void TestStatementEditorServer::pasted_images_stored_with_the_statement()
{
    login(QStringLiteral("jo"));
    QTemporaryDir desktop;
    const QList<QColor> colours{QColor(200, 30, 30), QColor(30, 160, 40), QColor(40, 60, 200),
                                QColor(220, 160, 20), QColor(150, 40, 170), QColor(20, 170, 170),
                                QColor(90, 90, 90)};
    const auto picture = [&](int k) {
        QImage image(60, 40, QImage::Format_RGB32);
        image.fill(colours[k]);
        return image;
    };
    const auto saved = [&](int k, const QString &name) {
        const QString path = desktop.filePath(name);
        picture(k).save(path);
        return path;
    };
    const QString a = saved(0, QStringLiteral("a b.png"));
    const QString b = saved(1, QStringLiteral("b.png"));
    QByteArray c;
    {
        QBuffer buffer(&c);
        buffer.open(QIODevice::WriteOnly);
        picture(2).save(&buffer, "PNG");
    }
    statement_editor *e = open();
    e->show();
    e->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(e));
    e->lineEdit_name->setText(QStringLiteral("Pasted images"));

    // A file: URL, a path, data, and a remote link, by Ctrl+V.
    select_block(e, kStatement);
    auto *page = new QMimeData;
    page->setHtml(QStringLiteral("<p>Which graph?</p><p><img src=\"%1\"><img src=\"%2\"><img src=\"data:image/png;"
                                 "base64,%3\"><img src=\"https://example.com/graph.png\"></p>")
                      .arg(QUrl::fromLocalFile(a).toString(QUrl::FullyEncoded), b, QString::fromLatin1(c.toBase64())));
    QApplication::clipboard()->setMimeData(page);
    answers->texts.clear();
    QTest::keyClick(e->textEdit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(answers->texts,
             QStringList{"Images left out: 1. They could not be read (a link to another computer, or a missing or "
                         "unreadable file); a statement keeps only the images stored with it."});

    // Four more from the context menu's Paste: two go past the limit of five.
    select_block(e, QStringLiteral("Remove this line and write here the correct answer. Example: 6.02214 E23"));
    auto *more = new QMimeData;
    QString html;
    for (int k = 3; k < 7; ++k)
        html += QStringLiteral("<img src=\"%1\">")
                    .arg(QUrl::fromLocalFile(saved(k, QStringLiteral("more%1.png").arg(k))).toString());
    more->setHtml(html);
    QApplication::clipboard()->setMimeData(more);
    answers->texts.clear();
    e->RContext(QPoint());
    e->context_paste->trigger();
    e->context_menu->hide();
    QCOMPARE(answers->texts, QStringList{"Number of images exceed the limit of 5  images per statement. Please remove "
                                         "a previous image to insert a new one."});
    e->actionSave->trigger();
    QVERIFY(e->_b_statement_saved);
    QVERIFY(e->close());

    // On the server: the five taken, under the names of the statement's folder.
    const QStringList names{"a b.png", "b.png", "more3.png", "more4.png", "pasted_image.png"};
    const auto held = [this] {
        QStringList list = undrawn(server_images(QStringLiteral("jo")));
        list.sort();
        return list;
    };
    QTRY_COMPARE_WITH_TIMEOUT(held(), names, kWait);
    const struct_statement back = stored(QStringLiteral("Pasted images"));
    QStringList sources;
    for (const QString &part : {back.QS_statement, back.QS_answers})
        for (const image_source &source : image_sources(part))
            sources << source.value;
    QCOMPARE(sources.size(), 5);
    for (const QString &source : sources)
        QVERIFY2(source.startsWith(__QS_path_user_statement_images) && QFile::exists(source), qPrintable(source));
    for (const char *foreign : {"file:", "http", "data:", "more5", "more6"})
        QVERIFY2(!(back.QS_statement + back.QS_answers).contains(QLatin1String(foreign)), foreign);

    // The teacher's own files gone, the statement prints every image it took.
    QVERIFY(desktop.remove());
    statement_editor *again = open(back, true);
    answers->save_file = home.filePath(QStringLiteral("pasted.pdf"));
    again->actionExportPdf->trigger();
    std::unique_ptr<Poppler::Document> pdf = Poppler::Document::load(answers->save_file);
    QVERIFY(pdf && pdf->numPages() >= 1);
    const QImage printed = std::unique_ptr<Poppler::Page>(pdf->page(0))->renderToImage(72, 72);
    const auto shows = [&printed](const QColor &colour) {
        int n = 0;
        for (int y = 0; y < printed.height(); ++y)
            for (int x = 0; x < printed.width(); ++x) {
                const QColor p = printed.pixelColor(x, y);
                n += qAbs(p.red() - colour.red()) + qAbs(p.green() - colour.green()) +
                         qAbs(p.blue() - colour.blue()) < 30;
            }
        return n;
    };
    for (int k = 0; k < 5; ++k)
        QVERIFY2(shows(colours[k]) > 1000, qPrintable(colours[k].name()));
    for (int k = 5; k < 7; ++k)
        QCOMPARE(shows(colours[k]), 0);
    QVERIFY(again->close());
}

void TestStatementEditorServer::on_computer(const QString &user, const QString &folder)
{
    close_session();
    // The other computers' folders are not on this one.
    QDir dir(home.path());
    if (!computer.isEmpty())
        QVERIFY(dir.rename(computer, computer + QStringLiteral(".elsewhere")));
    if (dir.exists(folder + QStringLiteral(".elsewhere")))
        QVERIFY(dir.rename(folder + QStringLiteral(".elsewhere"), folder));
    computer = folder;
    qputenv("XDG_DATA_HOME", home.filePath(folder).toLocal8Bit());
    choose_configuration_folder();
    answers = std::make_unique<ScreenlessAnswers>();
    shoot_messages(answers.get(), folder);
    log_in(window, proxy.port(), user, QStringLiteral("pw"), kWait);
    settle();
    proxy.clear();
    QVERIFY(__QS_path_user_statement_images.startsWith(home.filePath(folder)));
}

QList<int> TestStatementEditorServer::shown_colours(const QString &statement, const QList<QColor> &colours)
{
    set_statements *bank = shown_window<set_statements>();
    if (!bank) {
        window->actionStatements->trigger();
        [&] { QTRY_VERIFY_WITH_TIMEOUT(shown_window<set_statements>(), kWait); }();
        bank = shown_window<set_statements>();
    }
    QList<int> counts;
    if (!bank)
        return counts;
    for (int row = 0; row < bank->table_data->rowCount(); ++row)
        if (bank->table_data->item(row, statements::col_name)->text() == statement)
            bank->table_data->setCurrentCell(row, statements::col_name);
    for (const QColor &colour : colours)
        counts << colour_pixels(*bank->preview()->document(), colour);
    return counts;
}

// One account on three computers, each with a home folder of its own: the
// first two paste a picture of their own, each the first of its folder,
// into a statement of their own. Every statement shows, prints and is saved
// with its own picture on every computer.
void TestStatementEditorServer::each_statement_keeps_its_own_picture_everywhere()
{
    const QString user = QStringLiteral("pia");
    const QColor red = kRed, blue = kBlue;
    const QList<std::pair<QString, QColor>> written{{QStringLiteral("pc-red"), red},
                                                    {QStringLiteral("pc-blue"), blue}};
    for (const auto &[folder, colour] : written) {
        on_computer(user, folder);
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(colour);
        auto *data = new QMimeData;
        data->setImageData(picture);
        QApplication::clipboard()->setMimeData(data);
        statement_editor *e = open();
        e->lineEdit_name->setText(folder);
        select_block(e, kStatement);
        e->textEdit->paste();
        e->actionSave->trigger();
        QVERIFY(e->close());
        settle();
    }
    QStringList stored_names = undrawn(server_images(user));
    QCOMPARE(stored_names, (QStringList{"pasted_image.png", "pasted_image.png"}));

    for (const QString &folder : {"pc-red", "pc-blue", "pc-third"}) {
        on_computer(user, folder);
        QCOMPARE(window->session()->vec_statements.size(), size_t(2));
        // Shown: each its own colour only.
        QCOMPARE(shown_colours(QStringLiteral("pc-red"), {red, blue}).value(1), 0);
        QVERIFY(shown_colours(QStringLiteral("pc-red"), {red, blue}).value(0) > 500);
        QCOMPARE(shown_colours(QStringLiteral("pc-blue"), {red, blue}).value(0), 0);
        QVERIFY(shown_colours(QStringLiteral("pc-blue"), {red, blue}).value(1) > 500);
        // Printed: the bank's test sheet draws both.
        QTextEdit sheet;
        statements::write_test_sheet({}, 100, 100, shown_window<set_statements>()->table_data,
                                     statements::start_sheet_options("T", "I"), {}, true, -1, &sheet);
        QVERIFY(colour_pixels(*sheet.document(), red) > 500 && colour_pixels(*sheet.document(), blue) > 500);
        QVERIFY(shown_window<set_statements>()->close());
        QCOMPARE(answers->count_containing(QStringLiteral("Check the pictures")), 0);
        // Saved here: it keeps the picture it came with.
        const std::vector<struct_statement> listed = window->session()->vec_statements;
        for (const struct_statement &s : listed) {
            statement_editor *e = open(s, true);
            const QColor own = s.QS_name == QLatin1String("pc-red") ? red : blue;
            const QColor other = own == red ? blue : red;
            QVERIFY(colour_pixels(*e->textEdit->document(), own) > 500);
            QCOMPARE(colour_pixels(*e->textEdit->document(), other), 0);
            e->textEdit_description->setPlainText(QStringLiteral("Saved on ") + folder);
            e->actionSave->trigger();
            QVERIFY(e->close());
            QCOMPARE(picture_names(stored(s.QS_name)), picture_names(s));
        }
    }
}

// Statements written by an earlier version on two computers, each with the
// first paste of its folder under the same name, the server holding one of
// the two: each shows its own picture where it was written and none where
// that cannot be told, and the teacher is told which; saved where it was
// written, it takes a name of its own and shows its picture everywhere.
void TestStatementEditorServer::pictures_earlier_versions_stored_alike()
{
    const QColor red = kRed, blue = kBlue;
    const QString user = QStringLiteral("quim");
    const QList<std::pair<QString, QColor>> written{{QStringLiteral("old-red"), red},
                                                    {QStringLiteral("old-blue"), blue}};
    const auto send_earlier = [&](const QString &name) { send_earlier_statement(window, user, name); };
    for (const auto &[folder, colour] : written) {
        on_computer(user, folder);
        QVERIFY(earlier_picture_here(colour));
        send_earlier(folder);
        upload_statement_images({QStringLiteral("pasted_image.png")}, window->connection_ptr());
        settle();
    }
    // A second statement of the same picture where the last was written.
    send_earlier(QStringLiteral("old-blue copy"));
    settle();
    QCOMPARE(server_images(user), QStringList{"pasted_image.png"});
    const QString check = QStringLiteral("Check the pictures of these statements: ");
    const auto told = [&] { return answers->count_containing(check); };
    const auto told_of = [&](const QString &names) { return answers->count_containing(check + names + "."); };

    // Where each was written: its own; the other, none; told of that one only.
    on_computer(user, QStringLiteral("old-red"));
    QVERIFY(shown_colours(QStringLiteral("old-red"), {red})[0] > 500);
    QCOMPARE(shown_colours(QStringLiteral("old-red"), {blue})[0], 0);
    QCOMPARE(shown_colours(QStringLiteral("old-blue"), {red, blue}), (QList<int>{0, 0}));
    QCOMPARE(told(), 1);
    QCOMPARE(told_of(QStringLiteral("old-blue, old-blue copy")), 1);
    // Removing one of those leaves this computer's own file of that name.
    set_statements *bank = shown_window<set_statements>();
    QCOMPARE(shown_colours(QStringLiteral("old-blue copy"), {red, blue}), (QList<int>{0, 0}));
    answers->button = QMessageBox::Ok;
    bank->do_removeRow();
    answers->button = 0;
    settle();
    QCOMPARE(bank->table_data->rowCount(), 2);
    QVERIFY(QFile::exists(__QS_path_user_statement_images + QStringLiteral("pasted_image.png")));
    QVERIFY(shown_colours(QStringLiteral("old-red"), {red})[0] > 500);
    on_computer(user, QStringLiteral("old-blue"));
    QVERIFY(shown_colours(QStringLiteral("old-blue"), {blue})[0] > 500);
    QCOMPARE(shown_colours(QStringLiteral("old-blue"), {red})[0], 0);
    QCOMPARE(shown_colours(QStringLiteral("old-red"), {red, blue}), (QList<int>{0, 0}));
    QCOMPARE(told_of(QStringLiteral("old-red")), 1);
    // A third computer: neither, both told, once a login; printing fetches nothing.
    on_computer(user, QStringLiteral("old-third"));
    QCOMPARE(shown_colours(QStringLiteral("old-red"), {red, blue}), (QList<int>{0, 0}));
    QCOMPARE(shown_colours(QStringLiteral("old-blue"), {red, blue}), (QList<int>{0, 0}));
    QTextEdit sheet;
    statements::write_test_sheet({}, 100, 100, shown_window<set_statements>()->table_data,
                                 statements::start_sheet_options("T", "I"), {}, true, -1, &sheet);
    QCOMPARE(colour_pixels(*sheet.document(), red) + colour_pixels(*sheet.document(), blue), 0);
    QCOMPARE(told(), 1);
    QCOMPARE(told_of(QStringLiteral("old-red, old-blue")), 1);
    QVERIFY(!QFile::exists(__QS_path_user_statement_images + QStringLiteral("pasted_image.png")));
    // Saved here, it still names the picture it was written with.
    QVERIFY(shown_window<set_statements>()->close());
    const struct_statement before = window->session()->vec_statements[0];
    const auto sources = [](const struct_statement &statement) {
        QStringList out;
        for (const image_source &source : image_sources(statement.QS_statement))
            out << source.value;
        return out;
    };
    statement_editor *third = open(before, true);
    third->textEdit_description->setPlainText(QStringLiteral("Saved on the third"));
    third->actionSave->trigger();
    QVERIFY(third->close());
    QCOMPARE(sources(stored(before.QS_name)), sources(before));
    QCOMPARE(sources(before).size(), 1);

    // Saved where each was written: under a name of its own, its own picture everywhere.
    for (const auto &[folder, colour] : written) {
        on_computer(user, folder);
        const std::vector<struct_statement> listed = window->session()->vec_statements;
        for (const struct_statement &s : listed)
            if (s.QS_name == folder) {
                statement_editor *e = open(s, true);
                select_block(e, QStringLiteral("A"));
                QTest::keyClicks(e->textEdit, QStringLiteral("A."));
                e->actionSave->trigger();
                QVERIFY(e->close());
                const QStringList names = picture_names(stored(folder));
                QCOMPARE(undrawn(names), QStringList{"pasted_image.png"});
                QVERIFY(names[0] != QLatin1String("pasted_image.png"));
            }
    }
    on_computer(user, QStringLiteral("old-third"));
    QCOMPARE(told(), 0);
    QVERIFY(shown_colours(QStringLiteral("old-red"), {red})[0] > 500);
    QCOMPARE(shown_colours(QStringLiteral("old-red"), {blue})[0], 0);
    QVERIFY(shown_colours(QStringLiteral("old-blue"), {blue})[0] > 500);
    QCOMPARE(shown_colours(QStringLiteral("old-blue"), {red})[0], 0);
}

// An earlier version's statement of another computer, its picture stored
// under the name of this computer's own first paste, duplicated here: the
// copy is given neither this computer's picture nor sends it as its own,
// and shows its picture where the original was written.
void TestStatementEditorServer::duplicate_of_a_picture_stored_alike()
{
    const QColor red = kRed, blue = kBlue;
    const QString user = QStringLiteral("rita");
    for (const auto &[folder, colour] : QList<std::pair<QString, QColor>>{{QStringLiteral("dup-red"), red},
                                                                          {QStringLiteral("dup-blue"), blue}}) {
        on_computer(user, folder);
        QVERIFY(earlier_picture_here(colour));
        send_earlier_statement(window, user, folder);
        upload_statement_images({QStringLiteral("pasted_image.png")}, window->connection_ptr());
        settle();
    }
    // A second statement of that very file where it was written.
    send_earlier_statement(window, user, QStringLiteral("dup-blue again"));
    settle();
    on_computer(user, QStringLiteral("dup-red"));
    const struct_statement blue_one = stored(QStringLiteral("dup-blue"));
    statement_editor *dup = open(blue_one, false);
    QCOMPARE(colour_pixels(*dup->textEdit->document(), red), 0);
    proxy.clear();
    dup->actionSave->trigger();
    QVERIFY(dup->close());
    settle();
    QCOMPARE(messages_of(proxy, {"IMP:"}), QStringList());
    QCOMPARE(source_values(stored(QStringLiteral("dup-blue_copy"))), source_values(blue_one));
    QVERIFY(QFile::exists(__QS_path_user_statement_images + QStringLiteral("pasted_image.png")));
    on_computer(user, QStringLiteral("dup-blue"));
    QVERIFY(shown_colours(QStringLiteral("dup-blue_copy"), {blue})[0] > 500);
    QCOMPARE(shown_colours(QStringLiteral("dup-blue_copy"), {red})[0], 0);
    const QString file = __QS_path_user_statement_images + QStringLiteral("pasted_image.png");
    // Saved there, the copy takes its picture under a name of its own; the
    // file it shares with the others stays, here and on the server.
    QVERIFY(shown_window<set_statements>()->close());
    statement_editor *e = open(stored(QStringLiteral("dup-blue_copy")), true);
    e->textEdit_description->setPlainText(QStringLiteral("Saved where it was written"));
    e->actionSave->trigger();
    QVERIFY(e->close());
    settle();
    QCOMPARE(undrawn(picture_names(stored(QStringLiteral("dup-blue_copy")))), QStringList{"pasted_image.png"});
    QCOMPARE(messages_of(proxy, {"REM_IM_STATEMENT:"}), QStringList());
    QVERIFY(QFile::exists(file));
    // One of those that share it removed: it stays for the other.
    QVERIFY(shown_colours(QStringLiteral("dup-blue again"), {blue})[0] > 500);
    answers->button = QMessageBox::Ok;
    shown_window<set_statements>()->do_removeRow();
    answers->button = 0;
    settle();
    QCOMPARE(messages_of(proxy, {"REM_IM_STATEMENT:"}), QStringList());
    QCOMPARE(shown_window<set_statements>()->table_data->rowCount(), 3);
    QVERIFY(QFile::exists(file));
    QVERIFY(shown_colours(QStringLiteral("dup-blue"), {blue})[0] > 500);
    QCOMPARE(undrawn(server_images(user)), (QStringList{"pasted_image.png", "pasted_image.png"}));
}

QTEST_MAIN(TestStatementEditorServer)
#include "test_statement_editor_server.moc"

