// The session's handling of each reply, its flags and the requests it sends,
// with a local peer on the far end to read what goes out.
#include "app/core/text_helpers.h"
#include "connection/client_connection.h"
#include "connection/connection_settings.h"
#include "connection/user_session.h"
#include "connection/wire_messages.h"
#include "connection_fixtures.h"
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTranslator>

namespace {
// One test of the tests list, 19 fields joined by ";;;". use_id, the fourth field, is the one that
// decides below whether names may be entered for the test.
QString exam(const QString &code, const QString &name, const QString &use_id = QStringLiteral("1"),
             const QString &kind = QStringLiteral("1"))
{
    return QStringList{code, "3", "4", use_id, "1", "1", "0", name, kind, "ID", "C", "G", "T", "I", "", "N", "S",
                       "D", "0"}
        .join(";;;");
}
}  // namespace

// Each test gets its own peer, connection, view and session. Most replies are handed straight to
// the session, and the effects are read from its public state, from the calls the view recorded
// and from the boxes. What the session sends goes over a real local socket and is read at the
// peer's end.
class TestReplyDispatch : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    std::unique_ptr<LocalPeer> peer;
    std::unique_ptr<ClientConnection> connection;
    std::unique_ptr<RecordingView> view;
    std::unique_ptr<UserSession> session;
    std::unique_ptr<BoxRecorder> boxes;

    // Skips the socket: the reply is handled before this returns, so a test can check the result
    // on the next line. Cases about the arrival of bytes write through the peer instead and have
    // to wait.
    void reply(const char *command, const QString &payload = QString())
    {
        session->procesarMensaje(connection.get(), QString::fromLatin1(command), payload);
    }
    // USER_PATH counts only while a login is waiting, so the flag has to be set first. The name is
    // set before it too, because the greeting and the later requests contain it.
    void log_in()
    {
        session->QS_user_name = QStringLiteral("ana");
        session->_b_login_waiting = true;
        reply("USER_PATH", QStringLiteral("/srv/ana"));
    }
    // Takes the next count messages the peer received, in order. Messages read once are gone, so a
    // test that calls this repeatedly has to account for each request.
    QStringList sent(int count)
    {
        QStringList out;
        for (const QByteArray &m : peer->read_messages(count))
            out << QString::fromLatin1(m);
        return out;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        // The program's folders are pointed at a temporary one, so the logo test writes nothing
        // among real data. The final slash is needed, as file names are appended directly.
        __QS_path_logos = dir.path() + QStringLiteral("/logos/");
        __QS_path_data = dir.path() + QLatin1Char('/');
        QDir().mkpath(__QS_path_logos);
    }

    // Qt Test runs this before every test function and every data row, so no flag or list of one
    // session reaches the next.
    void init()
    {
        boxes = std::make_unique<BoxRecorder>();
        peer = std::make_unique<LocalPeer>();
        connection = std::make_unique<ClientConnection>();
        view = std::make_unique<RecordingView>();
        session = std::make_unique<UserSession>(connection.get(), view.get());
        connection->conectarse(QStringLiteral("127.0.0.1"), peer->port(), QStringLiteral("ana"),
                               QStringLiteral("pw"), QStringLiteral("2.3"));
        QVERIFY(peer->accept());
        // Connecting sends three messages of its own. They are read away here; otherwise the first
        // call of sent() would return them instead of the requests under test.
        QCOMPARE(peer->read_messages(3).size(), 3);
    }
    void cleanup()
    {
        // The session goes first because it holds plain pointers to the connection and the view.
        // The view itself is replaced by the next init, when no session points to it any more.
        session.reset();
        connection.reset();
        peer.reset();
        boxes.reset();
    }

    // Replies that do not fit the state are ignored: before a login is waiting, a path does not
    // log in, a refusal shows no box and a tests list fills no tree.
    void replies_only_in_their_state()
    {
        reply("USER_PATH", QStringLiteral("/srv/x"));  // nobody asked to log in
        QVERIFY(session->_b_logged_out);
        reply("NOT_CONNECTED");
        QVERIFY(boxes->boxes.empty());
        reply("USER_EXAMS", exam("10", "a"));
        QVERIFY(session->tree.items.empty());

        log_in();
        QVERIFY(!session->_b_logged_out);
        QCOMPARE(session->user_path, QStringLiteral("/srv/ana"));
        // The order counts as well: the user's space is shown first and the configuration follows.
        QCOMPARE(view->calls, (QStringList{"user_space:User: ana", "config"}));
        reply("USER_PATH", QStringLiteral("/srv/again"));  // a second answer changes nothing
        QCOMPARE(session->user_path, QStringLiteral("/srv/ana"));
    }

    // The text after the command is not shown; the box has the program's own words.
    void refused_login_box()
    {
        session->_b_login_waiting = true;
        reply("NOT_CONNECTED", QStringLiteral("eee"));
        QCOMPARE(boxes->texts(),
                 QStringList{"User not identified. Please, try again with the correct user and password"});
        QVERIFY(session->_b_logged_out);
    }

    void login_delay_box()
    {
        // An attempt the server did not check: the seconds to wait, then the
        // refusal, answered by one box.
        session->_b_login_waiting = true;
        reply("LOGIN_DELAY", QStringLiteral("12"));
        reply("NOT_CONNECTED", QStringLiteral("eee"));
        // The waiting time takes the place of the usual "User not identified" text, which must not
        // appear as well.
        QCOMPARE(boxes->texts(), QStringList{"Too many wrong passwords have been given for this user. Please wait "
                                             "12 s and try again."});
        QVERIFY(!session->_b_login_waiting);
        QVERIFY(session->_b_logged_out);
        reply("LOGIN_DELAY", QStringLiteral("12"));  // nobody waits for it
        QCOMPARE(boxes->boxes.size(), size_t(1));
    }

    void account_full_box_says_how_long_a_place_is_kept_data()
    {
        QTest::addColumn<QByteArray>("idle");  // what the server said before the reason; empty: nothing
        QTest::addColumn<QString>("said");
        // 1800 s are 30 whole minutes and are told as such; the 90 s below would be one and a
        // half, so they stay in seconds.
        QTest::newRow("in minutes") << QByteArray("1800") << QStringLiteral("for up to 30 min on this server.");
        QTest::newRow("in seconds") << QByteArray("90") << QStringLiteral("for up to 90 s on this server.");
        // A server that does not say it.
        QTest::newRow("not said") << QByteArray() << QStringLiteral("until the server's idle time has passed.");
    }
    void account_full_box_says_how_long_a_place_is_kept()
    {
        QFETCH(QByteArray, idle);
        QFETCH(QString, said);
        session->_b_login_waiting = true;
        // As the server sends them, for the program and for an earlier one.
        QByteArray replies;
        // Sent ahead of the reason for closing, since the box can name the time only if it is
        // already known by then.
        if (!idle.isEmpty())
            replies += wire_message("IDLE_TIMEOUT:" + idle);
        // Three messages follow each other, but the user should see one box: the notice and the
        // refusal after the reason must not add their own.
        replies += wire_message("CLOSING:ACCOUNT_FULL") + wire_message("VALIDATION:an earlier program's notice") +
                   wire_message("NOT_CONNECTED:");
        peer->write(replies);
        // These bytes really travel over the socket, so the event loop has to run until the box
        // appears.
        QTRY_COMPARE(boxes->boxes.size(), size_t(1));
        QCOMPARE(boxes->texts(), QStringList{"The server closed the connection: this user is logged in on too many "
                                             "connections at once."});
        QCOMPARE(boxes->boxes.front().informative,
                 QStringLiteral("Log out on a computer you no longer use, or close the program there, and try again. "
                                "A computer that went away without logging out keeps its place ") +
                     said);
        QVERIFY(session->_b_logged_out);
    }

    // A refused save is an error of that one change: the user gets a box and stays logged in.
    void refused_save_box()
    {
        log_in();
        reply("NOT_STORED", QStringLiteral("CIN"));
        QCOMPARE(boxes->boxes.size(), size_t(1));
        QVERIFY(boxes->texts().first().startsWith(QStringLiteral("The server did not store the change")));
        QVERIFY(!session->_b_logged_out);
    }

    void notice_data()
    {
        QTest::addColumn<QString>("payload");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("link");
        // The length decides: two characters hide the notice, while the three of "abc" below are
        // shown.
        QTest::newRow("two characters hide it") << "ok" << "<hidden>" << false;
        QTest::newRow("plain notice") << "abc" << "abc" << false;
        // A server text that looks like a link is passed on as plain text, with the link mark off.
        QTest::newRow("markup stays text") << "<a href=\"x\">y</a>" << "<a href=\"x\">y</a>" << false;
        // Here the link is the program's own. The payload only triggers it, and its "2.4" does not
        // appear in what is shown.
        QTest::newRow("new version link")
            << "New version 2.4"
            << QStringLiteral("<a href=\"%1\">New version of ZORVIK is already available. Please, download it "
                              "from the web page.</a>")
                   .arg(product_web_site())
            << true;
    }
    void notice()
    {
        QFETCH(QString, payload);
        QFETCH(QString, shown);
        QFETCH(bool, link);
        log_in();
        reply("VALIDATION", payload);
        QCOMPARE(view->notice, shown);
        QCOMPARE(view->notice_is_link, link);
    }

    // After each new list the session decides which test becomes current: the first by default,
    // the earlier one when asked to reselect, or the last when asked for that. The two request
    // flags are set by hand here.
    void selection_after_the_tests_list()
    {
        log_in();
        const QString list = exam("10", "a") + "---" + exam("20", "b") + "---" + exam("30", "c");
        reply("USER_EXAMS", list);
        QCOMPARE(view->loaded_index, 0);
        QCOMPARE(session->exam_code, QStringLiteral("10"));
        QCOMPARE(session->vec_test_codes, (std::vector<int>{10, 20, 30}));
        // Selecting a test asks the server for its statement orders, answers and names, each
        // request with the user and the test code.
        QCOMPARE(sent(3), (QStringList{"EX_STA_PERM:ana---10", "ANS:ana---10", "NAM:ana---10"}));

        session->exam_code = QStringLiteral("20");
        session->_b_reselect_test = true;
        reply("USER_EXAMS", list);
        QCOMPARE(session->exam_code, QStringLiteral("20"));
        QVERIFY(!session->_b_reselect_test);

        session->exam_code = QStringLiteral("99");  // gone from the list: tried again next time
        session->_b_reselect_test = true;
        // A value no load would give: if it is still there afterwards, no test was loaded.
        view->loaded_index = -5;
        reply("USER_EXAMS", list);
        QCOMPARE(view->loaded_index, -5);
        QVERIFY(session->_b_reselect_test);
        QCOMPARE(session->i32_test_kind, 0);
        // The failed search left the flag set. It is cleared by hand so that the search for 99
        // does not mix with the next case.
        session->_b_reselect_test = false;

        session->_b_select_last_test = true;
        reply("USER_EXAMS", list);
        QCOMPARE(session->exam_code, QStringLiteral("30"));
        // With an empty list there is no last test, yet the request must not stay pending and act
        // on some later list.
        session->_b_select_last_test = true;
        reply("USER_EXAMS", QString());
        QVERIFY(!session->_b_select_last_test);
        QVERIFY(session->tree.items.empty());
        QCOMPARE(session->current_test_item, -1);
    }

    // The window needs three things: somebody asked for it, the statement orders have come, and
    // then real answers arrive. It is the answers' reply that opens it.
    void versions_window_opens_when_asked_and_ready()
    {
        log_in();
        reply("USER_EXAMS", exam("10", "a"));
        // "bad" lacks its cells and is skipped, so one order is stored. The reply names no test;
        // the id 10 comes from the current one.
        reply("USER_EX_STA_PERM", QStringLiteral("1+++2+++17;4|bad"));
        QCOMPARE(session->exam_permutation_statements.vec_permutation_statements.size(), size_t(1));
        QCOMPARE(session->exam_permutation_statements.i32_test_id, 10);
        reply("USER_EX_ANS", QStringLiteral("1+++2+++A;B;C"));
        QCOMPARE(session->vec_permutations.size(), size_t(1));
        QVERIFY(!view->calls.contains("versions_window"));  // nobody asked

        session->_b_set_permutations_asked = true;
        // "NULL" brings no answers, so the window stays shut and the request stays open for a
        // later reply.
        reply("USER_EX_ANS", QStringLiteral("NULL"));
        QVERIFY(!view->calls.contains("versions_window"));
        QVERIFY(session->_b_set_permutations_asked);
        // The orders received before still count, so this reply completes the set.
        reply("USER_EX_ANS", QStringLiteral("1+++2+++A;B;C"));
        QCOMPARE(view->calls.count("versions_window"), 1);
        QCOMPARE(session->i32_num_questions, 3);
        QVERIFY(!session->_b_set_permutations_asked);
        // Opening uses up both marks; the next window needs a new request and new orders.
        QVERIFY(!session->_b_statements_received);

        // Answers ahead of the statement orders open nothing, and the orders open nothing either.
        session->_b_set_permutations_asked = true;
        reply("USER_EX_ANS", QStringLiteral("1+++2+++A;B;C"));
        reply("USER_EX_STA_PERM", QString());
        QCOMPARE(view->calls.count("versions_window"), 1);
        // Even an empty reply counts as the orders having come.
        QVERIFY(session->_b_statements_received);
    }

    void names_window_and_its_refusal_data()
    {
        QTest::addColumn<QString>("use_id");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<int>("box_count");
        QTest::newRow("test with ID") << "1" << "names_window" << 0;
        QTest::newRow("test without ID") << "0" << "" << 1;
    }
    // Both rows run the same replies. The names are stored either way; only the window depends on
    // the test's ID field, and without one a box explains why it stays shut.
    void names_window_and_its_refusal()
    {
        QFETCH(QString, use_id);
        QFETCH(QString, opened);
        QFETCH(int, box_count);
        log_in();
        reply("USER_EXAMS", exam("10", "a", use_id));
        session->_b_set_names_asked = true;
        reply("USER_EX_NAM", QStringLiteral("NULL"));
        QVERIFY(session->_b_set_names_asked);
        // Only "NULL" itself keeps the window shut, not a name that holds it.
        reply("USER_EX_NAM", QStringLiteral("Ana+++Nullman+++12345678+++1+++2+++d+++m"));
        QCOMPARE(session->vec_students.size(), size_t(1));
        QCOMPARE(session->vec_students[0].i32_code, 1);
        QCOMPARE(view->calls.contains("names_window"), !opened.isEmpty());
        QCOMPARE(int(boxes->boxes.size()), box_count);
        if (box_count)
            QCOMPARE(boxes->boxes[0].text, QStringLiteral("Your test does not have ID for evaluated people to "
                                                          "insert the corresponding names."));
        // The request is finished in both cases, also when it was refused, so the box does not
        // come back with the next names.
        QVERIFY(!session->_b_set_names_asked);
    }

    void no_window_for_a_deleted_test_item()
    {
        log_in();
        reply("USER_EXAMS", exam("10", "a"));
        // A search for 77 in a list that holds only 10 leaves a filled tree with no current test,
        // as after a test was deleted.
        session->_b_reselect_test = true;
        session->exam_code = QStringLiteral("77");
        reply("USER_EXAMS", exam("10", "a"));  // rebuilt, nothing current
        session->_b_set_names_asked = true;
        session->_b_set_permutations_asked = true;
        // The orders come first, so the one thing still missing for the versions window is a
        // current test.
        reply("USER_EX_STA_PERM", QString());
        reply("USER_EX_ANS", QStringLiteral("1+++2+++A"));
        reply("USER_EX_NAM", QStringLiteral("A+++B+++1+++1+++1+++d+++m"));
        QVERIFY(!view->calls.contains("names_window"));
        QVERIFY(!view->calls.contains("versions_window"));
        QCOMPARE(session->vec_students.size(), size_t(1));
    }

    // The captions the server leaves empty are the program's own words.
    void empty_captions_in_the_teachers_language()
    {
        QTranslator catalan;
        QVERIFY(catalan.load(QStringLiteral(":/myresources/trans_ca")));
        // The captions are translated when the replies are handled, so the translator has to be in
        // place before them. It is removed again before the comparisons, which shows that the
        // stored texts no longer depend on it.
        QCoreApplication::installTranslator(&catalan);
        log_in();
        reply("SUBJ", QStringLiteral("||"));
        reply("GRAD", QStringLiteral("||Primer"));
        QCoreApplication::removeTranslator(&catalan);
        QCOMPARE(session->label_attributes.QS_attribute_1, QStringLiteral("Assignatura"));
        QCOMPARE(session->label_attributes.QS_attribute_2, QStringLiteral("Curs"));
        QCOMPARE(session->label_attributes.QSList_grades, QStringList{"Primer"});
    }

    // Lists are stored whenever they come, but the statements window opens only if it was asked
    // for, and just once for each request. GETLABELS needs no such flag.
    void lists_and_their_windows()
    {
        log_in();
        reply("SUBJ", utf8_as_latin1(QStringLiteral("Mat\u00e8ria||\u00c0lgebra+++Geo")));
        QCOMPARE(session->label_attributes.QS_attribute_1, QStringLiteral("Mat\u00e8ria"));
        QCOMPARE(session->label_attributes.QSList_subjects, (QStringList{"\u00c0lgebra", "Geo"}));
        reply("GRAD", QStringLiteral("||"));
        // Without a translator the empty caption becomes the English word.
        QCOMPARE(session->label_attributes.QS_attribute_2, QStringLiteral("Grade"));

        // Exactly 16 fields, the count the statement parser insists on; adding or dropping one
        // here would leave the bank empty.
        const QString statement = QStringList{"4", "", "st", "", "", "", "5", "", "", "", "<p/>", "", "", "1", "",
                                              "0"}
                                      .join(__QS_sep_fields);
        reply("STATEMENTS", statement);
        QCOMPARE(session->vec_statements.size(), size_t(1));
        QVERIFY(!view->calls.contains("statements_window"));
        session->_b_set_statements_asked = true;
        reply("STATEMENTS", statement);
        QCOMPARE(view->calls.count("statements_window"), 1);
        QVERIFY(!session->_b_set_statements_asked);
        reply("GETLABELS");
        QCOMPARE(view->calls.count("labels_window"), 1);

        reply("USER_EXAMS", exam("10", "a"));
        // The test's label 5 arrives before the labels themselves are known. The tree can show its
        // name and colour only after LABELS, whose row ends with the reference number 5.
        reply("USER_EX_LABELS", QStringLiteral("10||5"));
        reply("LABELS", utf8_as_latin1(QStringLiteral("#112233+++\u00c9tica+++1+++d+++m+++s+++g+++dp+++gr+++ds+++5")));
        QCOMPARE(session->vec_labels.size(), size_t(1));
        QCOMPARE(session->tree.items[0].columns[0], QStringLiteral("\u00c9tica"));
        QCOMPARE(session->tree.items[0].label_colors[0], QColor(0x11, 0x22, 0x33));

        // Two entries for the same test: the later one counts, so the result is 7. Test 11 has
        // none and gets 8.
        reply("USER_EX_COLUMN_ID", QStringLiteral("10||6---10||7"));
        QString columns;
        session->get_test_id_columns(QStringLiteral("10"), columns);
        QCOMPARE(columns, QStringLiteral("7"));
        session->get_test_id_columns(QStringLiteral("11"), columns);
        QCOMPARE(columns, QStringLiteral("8"));
    }

    void logo_download()
    {
        log_in();
        QImage image(2, 2, QImage::Format_RGB32);
        image.fill(Qt::green);
        QVERIFY(image.save(__QS_path_logos + QStringLiteral("have.png")));
        QVERIFY(image.save(__QS_path_logos + QStringLiteral("case.png")));

        reply("USER_LOGOS_LIST", QStringLiteral("  "));
        // The one logo named is already on disk, so no dialog opens, just as for the blank list
        // before it.
        reply("USER_LOGOS_LIST", QStringLiteral("have.png"));
        QCOMPARE(view->logo_dialogs, 0);

        // Of four names two are fetched: have.png exists, and ../x.png is left out because it
        // points outside the logo folder. CASE.png is wanted although case.png is there, since
        // names are compared with their capitals.
        reply("USER_LOGOS_LIST", QStringLiteral("a.png+++have.png+++../x.png+++CASE.png"));
        QCOMPARE(session->_QS_list_logos_missed_in_client, (QStringList{"a.png", "CASE.png"}));
        QCOMPARE(view->logo_dialog_max, 2);
        QCOMPARE(view->logo_dialog_label, QStringLiteral("Downloading 2 logo images from the server!!!"));
        // Logos are requested one at a time: the next request goes out only when the one before
        // has been answered.
        QCOMPARE(sent(1), QStringList{"IMS:ana---a.png"});
        reply("LOGO_DOWNLOADED");
        QCOMPARE(view->logo_dialog_value, 1);
        QCOMPARE(sent(1), QStringList{"IMS:ana---CASE.png"});
        reply("LOGO_DOWNLOADED");
        QVERIFY(!session->logo_download_running());
        QCOMPARE(view->calls.count("logos_done"), 1);
        reply("LOGO_DOWNLOADED");  // none running: nothing
        QCOMPARE(view->calls.count("logos_done"), 1);
    }

    void logo_that_never_arrives_is_skipped()
    {
        log_in();
        // Shortens the wait so that the test does not have to sit through the normal one.
        session->set_logo_wait_ms(50);
        reply("USER_LOGOS_LIST", QStringLiteral("lost.png+++next.png"));
        QCOMPARE(sent(1), QStringList{"IMS:ana---lost.png"});
        // No reply was given in between, so only the expired wait can have sent this request.
        QCOMPARE(sent(1), QStringList{"IMS:ana---next.png"});
        QCOMPARE(session->_ui32_skipped_logos, 1u);
        reply("LOGO_DOWNLOADED");
        QVERIFY(!session->logo_download_running());
        // The skipped logo is counted apart: one skipped and one received end a download of two.
        QCOMPARE(session->_ui32_received_logos, 1u);
    }

    void logo_upload_acknowledgement()
    {
        log_in();
        // Switched off by hand to show that the acknowledgement turns it on. A second one must
        // leave it on rather than toggle it.
        __b_logo_download_messages_enabled = false;
        reply("LOGO_UPLOADED", QStringLiteral("whatever"));
        QVERIFY(__b_logo_download_messages_enabled);
        reply("LOGO_UPLOADED", QStringLiteral("whatever"));
        QVERIFY(__b_logo_download_messages_enabled);
    }

    void lost_connection_while_logged_in()
    {
        log_in();
        reply("USER_EXAMS", exam("10", "a"));
        peer->peer()->disconnectFromHost();
        QTRY_VERIFY(session->_b_logged_out);
        // Gives a second box the time to appear; the comparison below would otherwise pass too
        // early.
        QTest::qWait(50);
        QCOMPARE(boxes->texts(),
                 QStringList{"The connection with the server has been lost. Please try to connect it again."});
        QVERIFY(session->tree.items.empty());
        // The stored answers go back to "NULL", the same text the server uses for none, so nothing
        // of the lost session can open a window.
        QCOMPARE(session->QS_answers_message, QStringLiteral("NULL"));
        QVERIFY(view->calls.contains("logged_out"));
        QVERIFY(view->calls.contains("close_forced"));
        QVERIFY(!__b_forced_closed);
    }

    // The connection from init is open but nobody logged in, so its end is no news for the user.
    void closing_while_logged_out_shows_nothing()
    {
        peer->peer()->disconnectFromHost();
        QTRY_VERIFY(!connection->isConnected());
        QTest::qWait(50);
        QVERIFY(boxes->boxes.empty());
    }

    // Losing the network is reported only after it has been there, and only once until it returns.
    // It does not log the user out by itself.
    void offline_warning_once()
    {
        session->red_desconectada(false);  // right after start: not shown
        QVERIFY(boxes->boxes.empty());
        session->red_desconectada(true);
        QVERIFY(view->calls.contains("enable"));
        session->red_desconectada(false);
        session->red_desconectada(false);
        QCOMPARE(boxes->boxes.size(), size_t(1));
        QVERIFY(!view->calls.contains("logged_out"));
    }

    // Cancel keeps the session as it is. It is also the default button, so that pressing Enter by
    // accident does not log out.
    void logout_asks_first()
    {
        log_in();
        boxes->answer = QMessageBox::Cancel;
        session->accionLogOutLanzada();
        QVERIFY(!session->_b_logged_out);
        QCOMPARE(boxes->boxes.back().default_button, QMessageBox::Cancel);
        boxes->answer = QMessageBox::Ok;
        session->accionLogOutLanzada();
        QVERIFY(session->_b_logged_out);
        QVERIFY(view->calls.contains("bg"));
        // Leaves time for the end of the connection to be noticed; the two boxes counted are the
        // two questions asked above.
        QTest::qWait(50);
        QCOMPARE(boxes->boxes.size(), size_t(2));  // no lost-connection box
    }

    void login_box_checks()
    {
        // Only blanks count as no name at all.
        view->user_box = QStringLiteral("   ");
        session->check_user();
        QCOMPARE(boxes->boxes.back().title, QStringLiteral("Datos Vacios"));
        QCOMPARE(boxes->boxes.back().text, QStringLiteral("User vacio"));
        // A name that would read as a path to another folder is refused with a box of its own,
        // before the view is asked to set up its paths.
        view->user_box = QStringLiteral("../other");
        session->check_user();
        QCOMPARE(boxes->boxes.size(), size_t(2));
        QVERIFY(!view->calls.contains("paths"));
    }

    // The message needs just the user's name, so no login is made here; the part after "---" stays
    // empty.
    void keep_alive_names_the_user()
    {
        session->QS_user_name = QStringLiteral("ana");
        session->send_to_server_Iam_here();
        QCOMPARE(sent(1), QStringList{"IAMHERE:ana---"});
    }
};

QTEST_MAIN(TestReplyDispatch)
#include "tst_reply_dispatch.moc"
