// The main window against the real server: login, the tests tree, the
// template, export, a correction run, logout and another user; a lost
// connection; a refused unsafe user name; the configuration after login.
#include "app/core/globals.h"
#include "app/file_helpers.h"
#include "app/lost_connection_windows.h"
#include "app/pdf_export.h"
#include "app/message_box.h"
#include "app/my_qscrollarea.h"
#include "viewers/pdf_viewer.h"
#include "connection/client_connection.h"
#include "connection/user_session.h"
#include "connection/wire_messages.h"
#include "correction/check_marks_log.h"
#include "correction/correction_log.h"
#include "mainwindow/caps_lock.h"
#include "mainwindow/reconnect_dialog.h"
#include "mainwindow/ventana_principal.h"
#include "results/correction_results.h"
#include "results/results_windows.h"
#include "sheets/plantilla_entry_points.h"
#include "support/scan_simulator.h"
#include "window_fixture.h"
#include "tests/support/window_shots.h"
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QScopeGuard>
#include <QScreen>
#include <QSettings>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>
#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>

namespace {
// A test travels as one string with its fields split by ";;;". The leading 1201, 10 and 4 are the
// code, the questions and the answers, and they must agree with the arguments of exam_template()
// and exam_preview(), or the sheets those draw no longer belong to the test the window has
// selected.
const QString kExam = QStringLiteral("1201;;;10;;;4;;;0;;;0;;;0;;;0;;;Maths;;;1;;;ID;;;CODE;;;GROUP;;;Maths test;;;"
                                     "Mark one answer;;;;;;Name;;;Surname;;;Date;;;0");
// The survey has 3 questions, so q1, q2 and q3 close the record together with s1 and s2;
// preview_in_viewer() counts those three questions after selecting it.
const QString kSurvey = QStringLiteral("1300;;;3;;;2;;;0;;;0;;;0;;;0;;;Poll;;;2;;;5;;;ID;;;C;;;G;;;Poll title;;;"
                                       "Rate;;;;;;N;;;S;;;D;;;0;;;q1;;;q2;;;q3;;;s1;;;s2");

// Draws the exam straight into a picture with the values kExam carries. The scan simulator prints
// and scans this picture, so the correction run works on the same sheet the program expects for
// test 1201.
QImage exam_template()
{
    QImage image(795, 1124, QImage::Format_RGB32);
    plantilla_exam_image(QStringLiteral("1201"), 10, 4, false, false, false, "ID", "CODE", "GROUP", "Maths test",
                         "Mark one answer", "Name", "Surname", "Date", false, 0, QString(), image, 8);
    return image;
}

// The exam's sheet as it prints, which the previews show.
QImage exam_preview()
{
    // The lambda draws the sheet on the painter it is handed and passes back the drawing
    // function's own result. The arguments have to stay equal to those of exam_template(), as both
    // stand for the one exam in kExam.
    return printed_sheet_picture([](QPainter &painter) {
        return plantilla_exam_pdf(painter, QStringLiteral("1201"), 10, 4, false, false, false, "ID", "CODE", "GROUP",
                                  "Maths test", "Mark one answer", "Name", "Surname", "Date", false, 0, QString(), 8);
    });
}

// With ZORVIK_MAINWINDOW_SHOTS set to a folder, the window is saved there as we look at it.
void save_shot(QWidget *window, const char *name)
{
    const QString folder = qEnvironmentVariable("ZORVIK_MAINWINDOW_SHOTS");
    // An unset variable reads as an empty string, so an ordinary run leaves here before the
    // window's state or size is touched.
    if (folder.isEmpty())
        return;
    // The normal state comes before the resize because a maximized window does not keep a size
    // given to it. The events are then run so that the layout has settled at 1200 x 800 when the
    // picture is taken.
    window->setWindowState(Qt::WindowNoState);
    window->resize(1200, 800);
    QCoreApplication::processEvents();
    window_shots::save(window, folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
}

// A window with the program's closing rule for a lost connection.
class WorkWindow : public QMainWindow {
public:
    WorkWindow(const QString &title, bool unsaved_work, QWidget *parent = nullptr)
        : QMainWindow(parent), unsaved(unsaved_work)
    {
        setWindowTitle(title);
        // With a parent, the window is owned and deleted by it; the flag keeps it a separate
        // window instead of a widget drawn inside the parent.
        if (parent)
            setWindowFlag(Qt::Window);
    }
    // Handed to lost_connection_close() on each close, so its value at that moment decides, not
    // the one at construction.
    bool unsaved;

protected:
    // A false result means the lost-connection rule has nothing to say, and the window closes
    // normally. After a true result the event is left exactly as that function set it.
    void closeEvent(QCloseEvent *event) override
    {
        if (!lost_connection_close(this, event, unsaved))
            event->accept();
    }
};

// Counts dark samples to tell a drawn page from a blank one. It looks at every second pixel of
// every second row, so a 400 x 600 image gives 200 x 300 = 60000 samples, about a quarter of its
// pixels.
int dark_pixels(const QImage &image)
{
    int n = 0;
    // A sample counts when its grey value is below 100 of 255; the comparison adds 1 or 0 to the
    // sum.
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            n += qGray(image.pixel(x, y)) < 100;
    return n;
}
}  // namespace

class TestMainWindowJourney : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    // Runs before the other tests that create tests for alice, because it expects her tree to hold
    // exactly the two it sends.
    void journey();
    void lost_connection();
    void login_closed_says_why_data();
    void login_closed_says_why();
    void server_port_from_the_settings();
    void unsafe_user_refused();
    void user_configuration_applied();
    void earlier_decimal_point_asked_once_data();
    void earlier_decimal_point_asked_once();
    void language_switch();
    void no_test_selected();
    void test_actions();
    void result_file_refused();
    void reference_mark_check();
    void caps_lock_and_exit();
    void preview_in_viewer();

private:
    // A failed check inside these two helpers returns from the helper alone; the calling test goes
    // on with its next line.
    void login(const QString &user, const QString &password);
    void login_with_tests();
    // Declared before the server, so it is destroyed after it: the folder with the database
    // outlives the server object that uses it.
    QTemporaryDir home;
    QString database;
    TestServer server;
    // Owned by the test class: made in init(), deleted in cleanup(), and replaced halfway by
    // server_port_from_the_settings().
    VentanaPrincipal *window = nullptr;
    RecordingFactory factory;
    // Fills in for the user in message boxes and file dialogs and keeps the texts shown. A button
    // of 0 takes the box's default answer, and an empty save_file acts as a cancelled dialog.
    ScreenlessAnswers *answers = nullptr;
};

void TestMainWindowJourney::initTestCase()
{
    QVERIFY(home.isValid());
    // Set before the first window is made, so the data folder found through this variable lies in
    // the temporary home and not in the account of whoever runs the tests.
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toLocal8Bit());
    database = home.filePath(QStringLiteral("server.sqlite"));
    QVERIFY(server.start(database, {{"alice", "alice-pass"}, {"bob", "bob-pass"}}));
    // From here on a request for a secondary window is recorded in the factory, where tests can
    // count it and read its arguments. preview_in_viewer() takes the factory out for a moment to
    // get a real viewer.
    set_window_factory(&factory);
    install_results_windows();
    // A fixed answer keeps the real state of the keyboard out of the tests; caps_lock_and_exit()
    // swaps the hook to try both states.
    set_caps_lock_hook([] { return false; });
}

void TestMainWindowJourney::init()
{
    // A new object for each test makes the list of texts start empty, which tests that compare its
    // exact size rely on. It exists before the window is built and is deleted after it.
    answers = new ScreenlessAnswers;
    factory.requests.clear();
    window = new VentanaPrincipal();
    // The test server's port is known only once it runs, so it is given to the session here, after
    // construction and before any login.
    window->session()->set_server(QStringLiteral("127.0.0.1"), server.port());
    window->show();
}

void TestMainWindowJourney::cleanup()
{
    delete window;
    window = nullptr;
    delete answers;
    answers = nullptr;
}

// Logs in through the form as a user would. It needs a window that shows the login form, and it
// returns once the menu bar has appeared.
void TestMainWindowJourney::login(const QString &user, const QString &password)
{
    window->lineEdit_user->setText(user);
    window->lineEdit_pass->setText(password);
    QTest::mouseClick(window->pushButton_login_accept, Qt::LeftButton);
    // The server's answer arrives through the event loop, so the check is repeated for up to 10
    // seconds; the menu bar stays hidden until the login has succeeded.
    QTRY_VERIFY_WITH_TIMEOUT(window->menuBar()->isVisible(), 10000);
    QVERIFY(window->frame_login->isHidden());
    // Only the end of the label is compared, because a caption in the current language stands
    // before the name.
    QVERIFY(window->label_user->text().endsWith(user));
}

// Follows one teacher from login to results, with each stage building on the one before: the
// selected exam gives the exported sheet, the same sheet is scanned and corrected, and the results
// file opens at the end. A stage moved out of this order would lack its input.
void TestMainWindowJourney::journey()
{
    save_shot(window, "logged_out");
    login(QStringLiteral("alice"), QStringLiteral("alice-pass"));
    UserSession *s = window->session();
    // New tests are created, then saved (which sends the lists back).
    s->send(QStringLiteral("CIN:alice---") + kExam);
    // Each message names the user, then "---", then the record. The exam goes before the survey,
    // and the checks below rely on finding it in the first row.
    s->send(QStringLiteral("CEN:alice---") + kExam);
    s->send(QStringLiteral("CUN:alice---") + kSurvey);
    s->send(QStringLiteral("BEN:alice---") + kSurvey);
    // Exactly 2 holds only with a database in which alice has no tests yet.
    QTRY_COMPARE_WITH_TIMEOUT(window->treeWidget->topLevelItemCount(), 2, 10000);
    // A row can be there before its column 5 has text, so the count alone does not show that the
    // list is complete.
    QTRY_VERIFY(!window->treeWidget->topLevelItem(0)->text(5).isEmpty());
    QStringList names;
    for (int i = 0; i < 2; ++i)
        names << window->treeWidget->topLevelItem(i)->text(3);
    QCOMPARE(names, (QStringList{"Maths", "Poll"}));

    // Selecting the exam asks for its data; the three replies come back.
    QTreeWidgetItem *exam = window->treeWidget->topLevelItem(0);
    // visualItemRect() answers in the viewport's coordinates, which is why the click below goes to
    // the viewport and not to the tree widget.
    const QRect row = window->treeWidget->visualItemRect(exam);
    // Lowered before the click, so that the wait further down proves a reply to this selection and
    // not one left from an earlier one.
    s->_b_statements_received = false;
    QTest::mouseClick(window->treeWidget->viewport(), Qt::LeftButton, {}, row.center());
    // The kind and the code are compared without waiting because the click itself sets them; what
    // comes from the server is waited for below.
    QCOMPARE(s->i32_test_kind, 1);
    QCOMPARE(s->exam_code, QStringLiteral("1201"));
    QTRY_VERIFY(s->_b_statements_received);
    // The text "NULL" marks a reply that has not come yet. An empty message is a valid reply, for
    // an exam with no answers stored.
    QTRY_VERIFY(s->QS_answers_message != QLatin1String("NULL") || s->QS_answers_message.isEmpty());
    QCOMPARE(window->current_exam().QS_test_title, QStringLiteral("Maths test"));
    QVERIFY(window->label_test_code->text().endsWith(QStringLiteral("#1201")));

    // The small preview is the exam's own sheet.
    auto *preview = qobject_cast<QLabel *>(window->scrollArea_template->widget());
    QVERIFY(preview);
    // QImage's comparison also looks at the pixel format, which a trip through a pixmap may
    // change, so the picture is brought to one known format first.
    const QImage shown = preview->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown, exam_preview());

    save_shot(window, "user_space");

    // Export: the PDF's page shows the sheet, and the viewer opens on it.
    answers->save_file = home.filePath(QStringLiteral("template.pdf"));
    // The slot is called by name and, being in the same thread, has finished when invokeMethod()
    // returns; a false result would mean that no such slot exists. The save dialog inside it gets
    // the path set just above.
    QVERIFY(QMetaObject::invokeMethod(window, "save_mask"));
    QVERIFY(QFileInfo(answers->save_file).size() > 0);
    const cv::Mat page = scan_sim::render_pdf_page(answers->save_file, 50);
    QVERIFY(!page.empty());
    // The QImage borrows the matrix's memory without copying, so the matrix must stay alive while
    // the image is used. The step is passed because rows may be padded, and the format is BGR
    // because that is OpenCV's channel order.
    QImage rendered(page.data, page.cols, page.rows, int(page.step), QImage::Format_BGR888);
    // More than 200 dark samples shows that something was drawn on the page; it does not compare
    // the sheet itself.
    QVERIFY(dark_pixels(rendered) > 200);
    QCOMPARE(factory.count(window_kind::pdf_viewer), 1);
    QCOMPARE(factory.requests.back().result_file, answers->save_file);
    // A cancelled save dialog writes nothing and opens nothing.
    answers->save_file.clear();
    // With no path the count must stay at the 1 reached by the first export, so a second viewer
    // would show up here.
    QVERIFY(QMetaObject::invokeMethod(window, "save_mask"));
    QCOMPARE(factory.count(window_kind::pdf_viewer), 1);
    // Show previews the same sheet from the user's folder.
    window->actionShow->trigger();
    // Show uses no save dialog: the sheet goes to a fixed file in the user's folder, and that is
    // the file the viewer is asked to open.
    QCOMPARE(factory.requests.back().result_file, __QS_path_user + QStringLiteral("pdf_aux.pdf"));
    QVERIFY(QFileInfo(__QS_path_user + QStringLiteral("pdf_aux.pdf")).size() > 0);

    // Correction panel with a folder of simulated scans.
    QVERIFY(QMetaObject::invokeMethod(window, "open_corrector"));
    QVERIFY(window->frame_2->isVisible());
    QVERIFY(window->frame_2->isEnabled());
    QVERIFY(window->scrollArea_template->isHidden());
    const QString input = home.filePath(QStringLiteral("scans"));
    const QString output = home.filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(input));
    QVERIFY(QDir().mkpath(output));
    // The paper is printed once and scanned twice; only the seed differs, which gives two
    // different scans of the same sheet.
    const cv::Mat paper = scan_sim::print_template(exam_template(), 150);
    for (unsigned k = 1; k <= 2; ++k) {
        scan_sim::scan_options o;
        o.seed = k;
        o.jpeg_quality = 0;
        QVERIFY(cv::imwrite(QStringLiteral("%1/sheet%2.png").arg(input).arg(k).toStdString(),
                            scan_sim::scan_paper(paper, o)));
    }
    // The editor made the test's folder when it saved the test.
    QVERIFY(!create_test_folders(nullptr, QStringLiteral("1201"), QStringLiteral("Maths"), false).isEmpty());
    // Opened again, the fields show where the editor said the scans go, and today's results folder.
    QVERIFY(QMetaObject::invokeMethod(window, "cancel_f2"));
    // The fields are filled when the panel opens, so it has to be closed and opened again to
    // notice the folders made in between.
    QVERIFY(QMetaObject::invokeMethod(window, "open_corrector"));
    // The day and the month go into the folder's name without leading zeros, so the fifth of March
    // starts with "5_3_".
    const QDate day = QDate::currentDate();
    // The workspace path already ends in "/", as a later check that appends to it directly shows.
    // Cleaning removes the doubled slash and leaves none at the end, so the parts added below
    // start with their own.
    const QString test_folder = QDir::cleanPath(__QS_path_workspace + QStringLiteral("/1201_Maths"));
    QCOMPARE(window->lineEdit->text(), test_folder + QStringLiteral("/scanned_tests/"));
    QCOMPARE(window->lineEdit_2->text(),
             test_folder + QStringLiteral("/results/%1_%2_%3/").arg(day.day()).arg(day.month()).arg(day.year()));
    // Folders she typed for the test come back with the panel, where they are
    // still there; one taken away since gives way to the test's own again.
    {
        // Both folders are deleted when this block ends, which sets up the case after it:
        // remembered folders that no longer exist.
        QTemporaryDir typed_scans, typed_results;
        // The scans folder is typed without a final "/" and the results folder with one. Both come
        // back with exactly one, so the slash is added only where it is lacking.
        window->lineEdit->setText(typed_scans.path());
        window->lineEdit_2->setText(typed_results.path() + QLatin1Char('/'));
        QVERIFY(QMetaObject::invokeMethod(window, "cancel_f2"));
        // Closing empties the field, so the path seen after reopening was remembered for the test
        // and not just left in the box.
        QVERIFY(window->lineEdit->text().isEmpty());
        QVERIFY(QMetaObject::invokeMethod(window, "open_corrector"));
        QCOMPARE(window->lineEdit->text(), typed_scans.path() + QLatin1Char('/'));
        QCOMPARE(window->lineEdit_2->text(), typed_results.path() + QLatin1Char('/'));
        // The panel is closed before the folders vanish, so the next opening has to check the disk
        // again.
        QVERIFY(QMetaObject::invokeMethod(window, "cancel_f2"));
    }
    QVERIFY(QMetaObject::invokeMethod(window, "open_corrector"));
    // With the typed folder gone, the field shows the test's own scans folder again and not a path
    // that leads nowhere.
    QCOMPARE(window->lineEdit->text(), test_folder + QStringLiteral("/scanned_tests/"));
    // Needs a second variable of its own. The language goes back to English at once, because later
    // checks compare English captions.
    if (!qEnvironmentVariableIsEmpty("ZORVIK_MAINWINDOW_SHOTS_LANG")) {
        window->load_language(qEnvironmentVariable("ZORVIK_MAINWINDOW_SHOTS_LANG"));
        save_shot(window, "correction_panel_proposed");
        window->load_language(QStringLiteral("en"));
    }
    // The first button asks for a file and keeps only its folder, so choosing sheet1.png leaves
    // the scans folder with a final "/". The second one asks for a folder directly.
    answers->open_file = input + QStringLiteral("/sheet1.png");
    answers->folder = output;
    QTest::mouseClick(window->pushButton_browse, Qt::LeftButton);
    QTest::mouseClick(window->pushButton_browse_2, Qt::LeftButton);
    QCOMPARE(window->lineEdit->text(), input + QLatin1Char('/'));
    QCOMPARE(window->lineEdit_2->text(), output + QLatin1Char('/'));
    // The output chooser made the test's dated results folder.
    const QDate today = QDate::currentDate();
    QVERIFY(QFileInfo::exists(__QS_path_workspace + QStringLiteral("1201_Maths/results/%1_%2_%3")
                                                        .arg(today.day())
                                                        .arg(today.month())
                                                        .arg(today.year())));
    save_shot(window, "correction_panel");
    // A folder typed in the field, without its last "/", is the same folder.
    window->lineEdit->clear();
    // Real key events type the path, so the field goes through the same steps as under a user's
    // hands; setText() would skip them.
    QTest::keyClicks(window->lineEdit, input);
    QCOMPARE(window->lineEdit->text(), input);
    // The run is finished when the click returns, so the windows it leaves are looked for straight
    // away. The button has also added the missing "/" to the field.
    QTest::mouseClick(window->pushButton_do, Qt::LeftButton);
    QCOMPARE(window->lineEdit->text(), input + QLatin1Char('/'));
    // The main window offers no way to reach the summary, so it is searched for among the
    // top-level widgets; the cast gives null for windows of another class.
    correction_log *summary = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *c = qobject_cast<correction_log *>(w))
            summary = c;
    // If the run was refused there is no summary, and the failure message then lists the boxes
    // that were shown, which carry the reason.
    QVERIFY2(summary, qPrintable(answers->texts.join(QStringLiteral(" | "))));
    QCOMPARE(int(summary->vec_corrected().size()), 2);
    summary->close();
    QVERIFY(QFileInfo::exists(output + QStringLiteral("/correction_info.txt")));
    // The journey ends in the results window of the new file, one row per scan.
    correction_results *results = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *r = qobject_cast<correction_results *>(w))
            results = r;
    QVERIFY(results);
    QVERIFY(results->isVisible());
    QCOMPARE(results->QS_path_results_file, output + QStringLiteral("/1201_zorvik_result_global.xm"));
    QCOMPARE(results->treeWidget->topLevelItemCount(), 2);
    // Rows follow the order of the scans. The picture with the marks keeps the scan's full name
    // and adds a suffix, so sheet1.png becomes sheet1.png_corrected.jpg in the output folder.
    QCOMPARE(results->treeWidget->topLevelItem(0)->text(kColumnTestPath),
             output + QStringLiteral("/sheet1.png_corrected.jpg"));
    // The window is deleted some time after it closes, through the event loop. The QPointer turns
    // null at that moment, while the plain pointer would be left dangling.
    QPointer<correction_results> closing(results);
    QVERIFY(results->close());
    QTRY_VERIFY(closing.isNull());

    // Log out; another user sees none of these tests.
    s->accionLogOutLanzada();
    // Logging out clears the window at once, so these checks need no wait.
    QVERIFY(window->frame_login->isVisible());
    QCOMPARE(window->treeWidget->topLevelItemCount(), 0);
    QVERIFY(window->menuBar()->isHidden());
    login(QStringLiteral("bob"), QStringLiteral("bob-pass"));
    // Something that must not arrive cannot be waited for by a condition, so a fixed 300 ms gives
    // a wrong list time to show up.
    QTest::qWait(300);
    QCOMPARE(window->treeWidget->topLevelItemCount(), 0);
    // A kind of 0 means that no test is selected; an exam is 1 and a survey is 2.
    QCOMPARE(s->i32_test_kind, 0);

    // A name with accents reads the same in the tree and in the caption.
    const QString accented = QStringLiteral("Biolog\u00eda 3\u00ba");
    QString record = kExam;
    // The separators are part of the search, so only the name field changes. In the title "Maths
    // test" no ";;;" follows "Maths", and it stays as it was.
    record.replace(QStringLiteral(";;;Maths;;;"), QStringLiteral(";;;") + accented + QStringLiteral(";;;"));
    s->send(QStringLiteral("CIN:bob---") + record);
    s->send(QStringLiteral("CEN:bob---") + record);
    QTRY_COMPARE_WITH_TIMEOUT(window->treeWidget->topLevelItemCount(), 1, 10000);
    QCOMPARE(window->treeWidget->topLevelItem(0)->text(3), accented);
    // Nothing was clicked: the newly saved test is selected by the program itself, and its name
    // then reaches the caption.
    QTRY_COMPARE(window->label_test_name->text(), QStringLiteral("Test name: ") + accented);
}

// Kills the server under a logged-in user, checks which windows close and which stay, then starts
// it again and logs in from the dialog the program offers. The server shared by the other tests is
// not touched.
void TestMainWindowJourney::lost_connection()
{
    // A server of its own, which goes away while the user is logged in.
    TestServer lost;
    QVERIFY(lost.start(home.filePath(QStringLiteral("lost.sqlite")), {{"carol", "carol-pass"}}));
    window->session()->set_server(QStringLiteral("127.0.0.1"), lost.port());
    window->checkBox_remember_credentials->setChecked(true);
    // A failed check leaves the function early, so a guard unticks the box on every way out; the
    // window still exists then, as cleanup() runs later.
    const auto forget = qScopeGuard([this] { window->checkBox_remember_credentials->setChecked(false); });
    login(QStringLiteral("carol"), QStringLiteral("carol-pass"));
    // A plain widget with no closing rule of its own, which should simply be closed.
    QWidget other;
    other.setWindowTitle(QStringLiteral("Other window"));
    other.show();
    // Unchanged windows close; one with unsaved work stays, and so does the
    // window it was opened over.
    WorkWindow unchanged(QStringLiteral("Unchanged"), false);
    WorkWindow holder(QStringLiteral("Holder"), false);
    // Allocated with new because the holder owns it: the holder's destructor deletes it, and a
    // second owner would delete it twice.
    auto *editor = new WorkWindow(QStringLiteral("Editor"), true, &holder);
    for (QWidget *w : std::initializer_list<QWidget *>{&unchanged, &holder, editor})
        w->show();
    // The count from before makes sure that the loss is reported by exactly one box, however many
    // windows are affected.
    const int before = answers->texts.size();
    lost.kill();
    QTRY_VERIFY_WITH_TIMEOUT(window->frame_login->isVisible(), 10000);
    QVERIFY(window->treeWidget->isHidden());
    QVERIFY(window->menuBar()->isHidden());
    QCOMPARE(answers->texts.size(), before + 1);
    QVERIFY(answers->texts.last().contains(QStringLiteral("connection with the server has been lost")));
    QVERIFY(other.isHidden());
    QVERIFY(unchanged.isHidden());
    QVERIFY(holder.isVisible() && editor->isVisible());
    // Only the window with unsaved work is on the list. The holder stays on screen because the
    // editor belongs to it, but it is not counted as kept.
    QCOMPARE(kept_windows(), QList<QWidget *>{editor});
    // The notice is found by its object name inside the kept window, and it must be gone again
    // after the new login at the end of this test.
    QVERIFY(editor->findChild<QWidget *>(QStringLiteral("lost_connection_notice")));
    QVERIFY(!__b_forced_closed);

    // Remembered: the password is back in the boxes and in the offer to log in again.
    QCOMPARE(window->lineEdit_pass->text(), QStringLiteral("carol-pass"));
    reconnect_dialog *again = nullptr;
    // The dialog must also be visible, so one that exists but is hidden does not pass for the
    // offer.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *d = qobject_cast<reconnect_dialog *>(w); d && d->isVisible())
            again = d;
    QVERIFY(again);
    QCOMPARE(again->lineEdit_password->text(), QStringLiteral("carol-pass"));
    // No server is set again before the dialog logs in, so the restarted one has to answer on the
    // port given to the session at the start.
    QVERIFY(lost.restart());
    QTest::mouseClick(again->pushButton_login, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(window->menuBar()->isVisible(), 10000);
    // The new login releases the kept windows: the list empties and the editor stays open without
    // its notice, ready to be saved.
    QVERIFY(kept_windows().isEmpty());
    QVERIFY(!editor->findChild<QWidget *>(QStringLiteral("lost_connection_notice")));
}

void TestMainWindowJourney::login_closed_says_why_data()
{
    // Goes to the server's command line. The limits are set to 1 so that a single further
    // connection, or a single second, is enough to end the login.
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("end");  // what ends the login: another connection, the server's clock, the network
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("advice");  // the box's informative text; not compared when empty
    QTest::addColumn<QByteArray>("logged");
    const QString address_full = QStringLiteral(
        "The server closed the connection: too many connections from this computer's network are logging in at once.");
    // The program's unfinished login fills the one place, and the newcomer's connection makes the
    // server end it with this reason.
    QTest::newRow("too many from the address")
        << QStringList{QStringLiteral("--max-unauthenticated-per-address"), QStringLiteral("1")}
        << QStringLiteral("newcomer") << QStringLiteral("en") << address_full << QString()
        << QByteArray("] disconnecting: too many connections from this address");
    QTest::newRow("too many at once")
        << QStringList{QStringLiteral("--max-connections"), QStringLiteral("1")} << QStringLiteral("newcomer")
        << QStringLiteral("en")
        << QStringLiteral("The server closed the connection: it has too many connections at once.") << QString()
        << QByteArray("] disconnecting: too many connections at once");
    const QStringList timeout{QStringLiteral("--login-timeout"), QStringLiteral("1")};
    QTest::newRow("login took too long")
        << timeout << QStringLiteral("clock") << QStringLiteral("en")
        << QStringLiteral("The server closed the connection: the login took too long.") << QString()
        << QByteArray("] disconnecting: not logged in within 1 s");
    // Same server and same cause as the row before. Only the box is translated; the line in the
    // server's log stays in English.
    QTest::newRow("login took too long, in Catalan")
        << timeout << QStringLiteral("clock") << QStringLiteral("ca")
        << QStringLiteral("El servidor ha tancat la connexió: l'inici de sessió ha trigat massa.") << QString()
        << QByteArray("] disconnecting: not logged in within 1 s");
    // Her other machine holds the account's one place; one that went away
    // would hold it for this server's idle time, which the box names.
    const QStringList account{QStringLiteral("--max-connections-per-account"), QStringLiteral("1"),
                              QStringLiteral("--idle-timeout"), QStringLiteral("600")};
    const QByteArray account_logged("] disconnecting: the password was right, but \"dave\" already holds the most "
                                    "connections, 1");
    // The limit is tested after the password, as the logged line shows, so this row needs a
    // complete login. The idle time of 600 seconds appears in the advice as 600 / 60 = 10 min.
    QTest::newRow("too many of the account")
        << account << QStringLiteral("account") << QStringLiteral("en")
        << QStringLiteral("The server closed the connection: this user is logged in on too many connections at once.")
        << QStringLiteral("Log out on a computer you no longer use, or close the program there, and try again. A "
                          "computer that went away without logging out keeps its place for up to 10 min on this "
                          "server.")
        << account_logged;
    QTest::newRow("too many of the account, in Spanish")
        << account << QStringLiteral("account") << QStringLiteral("es")
        << QStringLiteral("El servidor ha cerrado la conexión: este usuario tiene la sesión iniciada en demasiadas "
                          "conexiones a la vez.")
        << QStringLiteral("Cierre la sesión en un ordenador que ya no use, o cierre allí el programa, e inténtelo de "
                          "nuevo. Un ordenador que se fue sin cerrar la sesión conserva su lugar durante 10 min como "
                          "máximo en este servidor.")
        << account_logged;
    QTest::newRow("too many of the account, in Catalan")
        << account << QStringLiteral("account") << QStringLiteral("ca")
        << QStringLiteral("El servidor ha tancat la connexió: aquest usuari té la sessió iniciada en massa connexions "
                          "alhora.")
        << QStringLiteral("Tanqueu la sessió en un ordinador que ja no feu servir, o tanqueu-hi el programa, i "
                          "torneu-ho a provar. Un ordinador que se'n va anar sense tancar la sessió conserva el seu "
                          "lloc durant 10 min com a màxim en aquest servidor.")
        << account_logged;
    // A cut network brings no reason from the server, so the program falls back on its general
    // message. The empty last column skips the check of the log.
    QTest::newRow("no reason") << QStringList() << QStringLiteral("network") << QStringLiteral("en")
                               << QStringLiteral("There is no connection with the server") << QString()
                               << QByteArray();
}

// Each row starts its own server with its own limits, begins a login from the form and has it
// ended in the way named by the row. The program must answer with one box that gives the reason
// and must make the form usable again.
void TestMainWindowJourney::login_closed_says_why()
{
    QFETCH(QStringList, options);
    QFETCH(QString, end);
    QFETCH(QString, language);
    QFETCH(QString, message);
    QFETCH(QString, advice);
    QFETCH(QByteArray, logged);
    TestServer own;
    // The row's name is part of the file name, so no row finds the database of another one.
    const QString db = home.filePath(QStringLiteral("closed-%1.sqlite").arg(QString::fromLatin1(QTest::currentDataTag())));
    QVERIFY(own.start(db, {{"dave", "dave-pass"}}, options));
    // The program's login never reaches the server whole; or it does, and
    // another machine of hers holds the account's one connection.
    StalledLink link(own.port());
    // Declared outside the condition, so the socket stays open and keeps the account's only place
    // until the function ends.
    QTcpSocket her_other_machine;
    if (end == QLatin1String("account")) {
        her_other_machine.connectToHost(QHostAddress::LocalHost, own.port());
        QVERIFY(her_other_machine.waitForConnected(10000));
        // The login is written by hand in the server's own messages: password, version and user,
        // each closed with the end marker.
        for (const char *message : {"CAN:dave-pass", "VER:2.3", "CON:dave"})
            her_other_machine.write(add_end_marker(QLatin1String(message)).toLatin1());
        // Waits until the server has accepted the other machine. Without it the two logins would
        // race, and the program might get the one place itself.
        QTRY_VERIFY_WITH_TIMEOUT(own.log().contains("user dave logged in"), 10000);
    }
    // The account case needs the login to reach the server complete, so it connects directly. The
    // others go through the stalled link, which keeps the login unfinished until something ends
    // it.
    window->session()->set_server(QStringLiteral("127.0.0.1"),
                                  end == QLatin1String("account") ? own.port() : link.port());
    QTranslator translator;
    if (language != QLatin1String("en")) {
        QVERIFY(translator.load(QStringLiteral(":/myresources/trans_%1.qm").arg(language)));
        // Installed before the click, so the box is already built in the row's language.
        QCoreApplication::installTranslator(&translator);
    }
    // Removing a translator that was never installed does nothing, so the English rows can share
    // the guard. It also works when a check fails and returns early.
    const auto english = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
    window->lineEdit_user->setText(QStringLiteral("dave"));
    window->lineEdit_pass->setText(QStringLiteral("dave-pass"));
    const int before = answers->texts.size();
    QTest::mouseClick(window->pushButton_login_accept, Qt::LeftButton);
    QVERIFY(!window->pushButton_login_accept->isEnabled());
    // The program's connection has to be the first one the server knows; otherwise the newcomer
    // below could arrive before it and be the one that is closed.
    QTRY_VERIFY_WITH_TIMEOUT(own.log().contains("] connected\n"), 10000);
    // Kept at function level so the connection stays open while the box is awaited; inside the
    // branch it would close right after connecting.
    QTcpSocket newcomer;
    if (end == QLatin1String("newcomer")) {
        newcomer.connectToHost(QHostAddress::LocalHost, own.port());
        QVERIFY(newcomer.waitForConnected(10000));
    } else if (end == QLatin1String("network")) {
        link.cut();
    }
    // Answered with a box, never with the Accept button alone.
    QTRY_COMPARE_WITH_TIMEOUT(answers->texts.size(), before + 1, 30000);
    QCOMPARE(answers->texts.last(), message);
    if (!advice.isEmpty())
        QCOMPARE(answers->informatives.last(), advice);
    // Accept was disabled by the click. It has to be enabled again, or the user could not try once
    // more.
    QVERIFY(window->pushButton_login_accept->isEnabled());
    QVERIFY(window->frame_login->isVisible());
    // The server's log names the address and the reason; its reason may
    // reach the program before the line reaches this test's pipe.
    if (!logged.isEmpty())
        QTRY_VERIFY2_WITH_TIMEOUT(own.log().contains("[127.0.0.1:") && own.log().contains(logged),
                                  own.log().constData(), 10000);
}

// Proves that a window which nobody gave a server finds it through the settings file. The port is
// the one this run's server happened to get, so it can only have come from there.
void TestMainWindowJourney::server_port_from_the_settings()
{
    QVERIFY(server.port() != 7788);
    QSettings ini(__QS_path_data + QStringLiteral("settings.ini"), QSettings::IniFormat);
    ini.setValue(QStringLiteral("server/host"), QStringLiteral("127.0.0.1"));
    ini.setValue(QStringLiteral("server/port"), server.port());
    // QSettings writes with a delay, so the values are forced to disk before the window that must
    // read them is built.
    ini.sync();
    // The file is removed even when a check fails, so later tests do not start with this server in
    // the settings.
    const auto drop = qScopeGuard([&ini] { QFile::remove(ini.fileName()); });
    // A window as the program starts it: no server chosen but the settings'.
    delete window;
    // Takes the place of the window from init(), whose server was set by hand. cleanup() then
    // deletes this one, as the member points to it.
    window = new VentanaPrincipal();
    window->show();
    login(QStringLiteral("alice"), QStringLiteral("alice-pass"));
}

// User names become folder names. Under the users folder, "../escape" would lead to "escape" one
// level up, so the test looks for a new folder in both places.
void TestMainWindowJourney::unsafe_user_refused()
{
    const QString users = __QS_path_data + QStringLiteral("users");
    // Earlier tests may have left folders here, so the list is compared with itself before and
    // after instead of being expected empty.
    const QStringList before = QDir(users).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    window->lineEdit_user->setText(QStringLiteral("../escape"));
    window->lineEdit_pass->setText(QStringLiteral("x"));
    QTest::mouseClick(window->pushButton_login_accept, Qt::LeftButton);
    // Checked without waiting: the refusal has to come during the click, with no answer from the
    // server involved.
    QCOMPARE(answers->texts.size(), 1);
    QVERIFY(window->frame_login->isVisible());
    QCOMPARE(QDir(users).entryList(QDir::Dirs | QDir::NoDotAndDotDot), before);
    QVERIFY(!QFileInfo::exists(__QS_path_data + QStringLiteral("escape")));
}

// Writes a settings file for bob by hand, logs in and compares globals and menus with it, then
// changes one option and reads the file back. The globals are process-wide, so the test restores
// them itself.
void TestMainWindowJourney::user_configuration_applied()
{
    QFile conf(__QS_path_data + QStringLiteral("bob.conf"));
    QVERIFY(conf.open(QIODevice::WriteOnly));
    // Written before the login, because that is when the file is read. It holds only four keys, so
    // the others must take their defaults.
    conf.write("DECIMAL_POINT:,\nBG_COLOR:3\nUSE_MARGINS_PDF:0\nMARK_MAX:10\n");
    conf.close();
    login(QStringLiteral("bob"), QStringLiteral("bob-pass"));
    QCOMPARE(__QS_decimal_point, QStringLiteral(","));
    QCOMPARE(__ui32_bg_color, 3u);
    // MARK_MAX belongs to the results windows and is kept as its whole line, so it can be written
    // back unchanged.
    QCOMPARE(vec_results_configuration, std::vector<QString>{QStringLiteral("MARK_MAX:10")});
    QCOMPARE(window->decimalGroup->checkedAction()->data().toInt(), 1);
    // The menu's value is not the setting's: USE_MARGINS_PDF:0 checks the action whose data is 1.
    // For the decimal mark, data 1 is the comma and 0 the point.
    QCOMPARE(window->marginsGroup->checkedAction()->data().toInt(), 1);
    QCOMPARE(window->colorGroup->checkedAction()->data().toInt(), 3);
    // A change rewrites the whole file in its fixed order.
    window->numFilesGroup->actions().at(1)->trigger();
    QVERIFY(conf.open(QIODevice::ReadOnly));
    // Lines are compared by position to hold the order fixed. CORRECTION_WORKERS was not in the
    // file written above, yet it is there now, so a save writes the defaults too. value() gives an
    // empty array for a missing line, which fails the comparison without a crash.
    const QList<QByteArray> lines = conf.readAll().split('\n');
    QCOMPARE(lines.value(1), QByteArray("BG_COLOR:3"));
    QCOMPARE(lines.value(4), QByteArray("NUM_FILES_PDF:1"));
    QCOMPARE(lines.value(6), QByteArray("CORRECTION_WORKERS:0"));
    QCOMPARE(lines.value(10), QByteArray("MARK_MAX:10"));
    __QS_decimal_point = QStringLiteral(".");
    __ui32_use_margins_pdf = 1;
    __ui32_num_files_pdf = 0;
    vec_results_configuration.clear();
    // remove() closes the file first, although it is still open for reading; its name must be free
    // for the folder made next.
    QVERIFY(conf.remove());
    // A file that cannot be written is reported, not passed over.
    QVERIFY(QDir().mkdir(conf.fileName()));
    answers->texts.clear();
    // Triggering the other option starts a new save, which now meets the folder.
    window->numFilesGroup->actions().at(0)->trigger();
    QCOMPARE(answers->count_containing(QStringLiteral("could not be saved")), 1);
    QVERIFY(QDir().rmdir(conf.fileName()));
}

// The version before wrote a bare "DECIMAL_POINT:." on every save, whatever
// the language: a Spanish or Catalan teacher's is asked about once, and her
// answer kept; a mark this version wrote, or an English teacher's point, is not.
void TestMainWindowJourney::earlier_decimal_point_asked_once_data()
{
    // A mark is stored bare, with ":language" when it follows the language, or with ":chosen" when
    // the user decided. Only a bare point together with Spanish or Catalan leads to the question.
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<int>("answer");  // 0: the box's default
    QTest::addColumn<bool>("asked");
    QTest::addColumn<QString>("mark");
    QTest::addColumn<QByteArray>("kept");
    // The default answer is the comma, and it is stored as chosen, so the next login has nothing
    // left to ask.
    QTest::newRow("es, the earlier point, the default taken")
        << QByteArray("LANGUAGE:es\nDECIMAL_POINT:.\n") << 0 << true << "," << QByteArray("DECIMAL_POINT:,:chosen");
    QTest::newRow("ca, the earlier point, the point taken")
        << QByteArray("LANGUAGE:ca\nDECIMAL_POINT:.\n") << int(QMessageBox::No) << true << "."
        << QByteArray("DECIMAL_POINT:.:chosen");
    QTest::newRow("es, a point chosen in this version")
        << QByteArray("LANGUAGE:es\nDECIMAL_POINT:.:chosen\n") << 0 << false << "." << QByteArray("DECIMAL_POINT:.:chosen");
    QTest::newRow("ca, the language's") << QByteArray("LANGUAGE:ca\nDECIMAL_POINT:,:language\n") << 0 << false << ","
                                        << QByteArray("DECIMAL_POINT:,:language");
    // The line break is part of the expected text: "DECIMAL_POINT:," alone would also match a line
    // that had been given a suffix.
    QTest::newRow("es, a comma the earlier version wrote")
        << QByteArray("LANGUAGE:es\nDECIMAL_POINT:,\n") << 0 << false << "," << QByteArray("DECIMAL_POINT:,\n");
    QTest::newRow("en, the earlier point") << QByteArray("LANGUAGE:en\nDECIMAL_POINT:.\n") << 0 << false << "."
                                           << QByteArray("DECIMAL_POINT:.\n");
}

void TestMainWindowJourney::earlier_decimal_point_asked_once()
{
    QFETCH(QByteArray, settings);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(QString, mark);
    QFETCH(QByteArray, kept);
    const QString path = __QS_path_data + QStringLiteral("bob.conf");
    QFile conf(path);
    QVERIFY(conf.open(QIODevice::WriteOnly));
    conf.write(settings);
    conf.close();
    // Set before the login, since the question comes up while the login is being completed.
    answers->button = answer;
    // With ZORVIK_MAINWINDOW_SHOTS set, the question as the program builds it, and the screen it is up on.
    if (const QString shots = qEnvironmentVariable("ZORVIK_MAINWINDOW_SHOTS"); !shots.isEmpty())
        set_message_hook([this, shots](const MessageRequest &request) {
            // This hook replaces the one that normally keeps the texts, so it has to record them
            // itself; the checks below count them.
            answers->texts << request.text;
            answers->informatives << request.informative;
            QMessageBox box;
            fill_message_box(box, request);
            box.show();
            QTest::qWaitForWindowExposed(&box);
            QTest::qWait(500);
            // Static, so the number goes on rising from row to row and two Spanish rows do not
            // overwrite each other. The tag "es, the earlier point, the default taken" is cut at
            // its first comma, which gives decimal_question_es_1.png for the first picture.
            static int n = 0;
            const QString name = shots + QStringLiteral("/decimal_question_") +
                                 QString::fromLatin1(QTest::currentDataTag()).section(QLatin1Char(','), 0, 0) +
                                 QStringLiteral("_%1").arg(++n);
            window_shots::save(&box, name + QStringLiteral(".png"));
            box.screen()->grabWindow(0).save(name + QStringLiteral("_screen.png"));
            // Follows the same convention as the usual answers: 0 means the default, here Ok.
            return answers->button ? answers->button : int(QMessageBox::Ok);
        });
    login(QStringLiteral("bob"), QStringLiteral("bob-pass"));
    // Translated after the login, when bob's language is in force, so it reads exactly as the box
    // did.
    const QString question = QCoreApplication::translate("VentanaPrincipal", "Which decimal mark should your exports use?");
    QCOMPARE(answers->texts.count(question), asked ? 1 : 0);
    QCOMPARE(__QS_decimal_point, mark);
    QVERIFY(conf.open(QIODevice::ReadOnly));
    const QByteArray now = conf.readAll();
    conf.close();
    QVERIFY2(now.contains(kept), now.constData());
    // Logged in again: never asked twice.
    window->session()->accionLogOutLanzada();
    login(QStringLiteral("bob"), QStringLiteral("bob-pass"));
    // The list of texts was not cleared, so the same count as before means that the second login
    // asked nothing.
    QCOMPARE(answers->texts.count(question), asked ? 1 : 0);
    QCOMPARE(__QS_decimal_point, mark);
    window->session()->accionLogOutLanzada();
    QVERIFY(QFile::remove(path));
    // The language and the decimal mark outlive the window, and later tests compare English texts,
    // so both go back to where they started.
    for (QAction *a : window->languageGroup->actions())
        if (a->data().toString() == QLatin1String("en"))
            a->trigger();
    __QS_decimal_point = QStringLiteral(".");
}

// Checks that languages are listed once, that captions follow a switch at once, and that the
// decimal mark follows the language only until the user chooses one.
void TestMainWindowJourney::language_switch()
{
    // No catalogue beside the test program: the compiled-in ones are listed.
    QCOMPARE(window->languageGroup->actions().size(), 3);
    QTemporaryDir program;
    for (const char *lang : {"es", "ca", "en"})
        QVERIFY(QFile::copy(QStringLiteral(":/myresources/trans_%1.qm").arg(QLatin1String(lang)),
                            program.filePath(QStringLiteral("trans_%1.qm").arg(QLatin1String(lang)))));
    // The folder now offers the same three languages as the compiled-in catalogues; the list must
    // stay at 3 and not grow to 6.
    window->set_program_folder(program.path());
    QCOMPARE(window->languageGroup->actions().size(), 3);
    QAction *spanish = nullptr;
    for (QAction *a : window->languageGroup->actions())
        if (a->data().toString() == QLatin1String("es"))
            spanish = a;
    QVERIFY(spanish);
    QCOMPARE(spanish->text(), QStringLiteral("Spanish"));
    spanish->trigger();
    QCOMPARE(window->current_language(), QStringLiteral("es"));
    // Widgets take their new texts when the language event reaches them, so the caption is waited
    // for, while the current language is already set.
    QTRY_COMPARE(window->pushButton_login_accept->text(), QStringLiteral("Aceptar"));
    QCOMPARE(window->menuUser->title(), QStringLiteral("&Usuario"));
    QCOMPARE(window->menuUser->actions().first()->isSeparator(), true);
    // No separator chosen: the language's, checked in its menu.
    QCOMPARE(__QS_decimal_point, QStringLiteral(","));
    QCOMPARE(window->decimalGroup->checkedAction()->data().toInt(), 1);
    const auto choose_language = [&](const char *code) {
        for (QAction *a : window->languageGroup->actions())
            if (a->data().toString() == QLatin1String(code))
                a->trigger();
    };
    choose_language("en");
    QTRY_COMPARE(window->pushButton_login_accept->text(), QStringLiteral("Accept"));
    QCOMPARE(__QS_decimal_point, QStringLiteral("."));
    QCOMPARE(window->decimalGroup->checkedAction()->data().toInt(), 0);
    // A chosen one stays whatever the language.
    window->decimalGroup->actions().at(1)->trigger();
    // The comma is also Catalan's own mark, so it is the return to English that proves the point:
    // the language alone would bring back ".".
    choose_language("ca");
    choose_language("en");
    QCOMPARE(__QS_decimal_point, QStringLiteral(","));
    window->decimalGroup->actions().at(0)->trigger();
    // The reverse case: Spanish would set a comma, but the point chosen in the line above stays.
    choose_language("es");
    QCOMPARE(__QS_decimal_point, QStringLiteral("."));
    choose_language("en");
}

// Brings the window to the state most action tests need: alice logged in, the exam selected and
// its data received. It sends the records itself, so a test that uses it can also be run alone.
void TestMainWindowJourney::login_with_tests()
{
    login(QStringLiteral("alice"), QStringLiteral("alice-pass"));
    UserSession *s = window->session();
    s->send(QStringLiteral("CIN:alice---") + kExam);
    s->send(QStringLiteral("CEN:alice---") + kExam);
    s->send(QStringLiteral("CUN:alice---") + kSurvey);
    s->send(QStringLiteral("BEN:alice---") + kSurvey);
    // Let the lists that the save sends back arrive before anything is asked.
    QTest::qWait(500);
    // Asks only for some rows, since alice may already have these tests from an earlier one.
    QTRY_VERIFY_WITH_TIMEOUT(window->treeWidget->topLevelItemCount() > 0, 10000);
    // Nothing is clicked; the wait ends when the program has selected the exam by itself, and the
    // next one when its statements have come.
    QTRY_COMPARE(s->exam_code, QStringLiteral("1201"));
    QTRY_VERIFY(s->_b_statements_received);
}

// Runs without a login, so no test can be selected. The actions are triggered directly, although
// the menu bar that holds them is hidden.
void TestMainWindowJourney::no_test_selected()
{
    const std::vector<std::pair<QAction *, QString>> cases = {
        {window->actionCorrect, "Select a test to correct."},
        {window->actionEdit, "Select a test to edit."},
        {window->actionDuplicate, "Select a test to edit."},
        {window->actionDelete, "You can not delete anything."},
        {window->actionOpenResults, "Select a test first."},
        {window->actionCombine, "Select one test first."},
        {window->actionShow, "Select a test to generate the template."},
    };
    for (const auto &[action, text] : cases) {
        answers->texts.clear();
        action->trigger();
        // The whole list is compared, so an action that shows a second box fails as well.
        QCOMPARE(answers->texts, QStringList{text});
    }
    answers->texts.clear();
    QVERIFY(QMetaObject::invokeMethod(window, "show_set_names_form"));
    QCOMPARE(answers->texts, QStringList{"Select one test first."});
    // The flag must stay down: were it raised with no request sent, a later reply could be taken
    // for the answer to this one.
    QVERIFY(!window->session()->_b_set_names_asked);
    QVERIFY(window->frame_2->isHidden());
    QVERIFY(factory.requests.empty());
}

// Walks through the actions on a selected exam. Those that need data from the server raise a flag
// and open their window on the reply, so they are waited for; the others open at once and are
// compared directly.
void TestMainWindowJourney::test_actions()
{
    login_with_tests();
    UserSession *s = window->session();
    // Versions and names: the request flag, then the window on the reply.
    QTest::mouseClick(window->pushButton_NEncuesta_setans, Qt::LeftButton);
    QVERIFY(s->_b_reselect_test);
    QTRY_COMPARE(factory.count(window_kind::permutations), 1);
    QCOMPARE(factory.requests.back().test_code, QStringLiteral("1201"));
    QTest::mouseClick(window->pushButton_NEncuesta_set_names, Qt::LeftButton);
    // The request succeeds, but this exam has no ID, so a box takes the place of the names window.
    QTRY_COMPARE(answers->count_containing(QStringLiteral("does not have ID")), 1);
    QCOMPARE(factory.count(window_kind::names), 0);
    window->actionLabels->trigger();
    QTRY_COMPARE(factory.count(window_kind::labels), 1);
    window->actionStatements->trigger();
    QTRY_COMPARE(factory.count(window_kind::statements), 1);
    // The reply has used up the request flag, so a later reply of the same sort does not open the
    // window again.
    QVERIFY(!s->_b_set_statements_asked);

    window->actionEdit->trigger();
    QCOMPARE(factory.requests.back().kind, window_kind::exam_editor);
    // Edit and Duplicate ask for the same editor; only this flag tells it whether to change the
    // test or start a copy.
    QVERIFY(!factory.requests.back().duplicate);
    window->actionDuplicate->trigger();
    QVERIFY(factory.requests.back().duplicate);
    window->actionNew->trigger();
    QCOMPARE(factory.requests.back().kind, window_kind::new_test_chooser);
    QVERIFY(s->_b_select_last_test);
    window->actionResultsPreferences->trigger();
    QCOMPARE(factory.requests.back().kind, window_kind::results_preferences);

    // "Back" empties the folders; a click on the test closes the panel.
    window->actionCorrect->trigger();
    window->lineEdit->setText(QStringLiteral("/somewhere/"));
    QTest::mouseClick(window->but_f2_cancel, Qt::LeftButton);
    QVERIFY(window->frame_2->isHidden());
    QVERIFY(window->lineEdit->text().isEmpty());
    QVERIFY(window->scrollArea_template->isVisible());

    // Delete asks first; Cancel sends nothing and keeps the test.
    answers->button = QMessageBox::Cancel;
    window->actionDelete->trigger();
    // Gives a wrongly sent deletion 200 ms to come back as a changed list before the rows are
    // counted.
    QTest::qWait(200);
    QCOMPARE(window->treeWidget->topLevelItemCount() > 0, true);
    // Back to the default answer, so the rest of the test is not cancelled as well.
    answers->button = 0;

    // The switch shows the printed test's first page in the preview area instead.
    QVERIFY(window->pushButton_view_statement->isEnabled());
    window->pushButton_view_statement->click();
    QVERIFY(window->pushButton_view_statement->isChecked());
    auto *page = qobject_cast<QLabel *>(window->scrollArea_template->widget());
    QVERIFY(page && !page->pixmap().isNull());
    // The template picture is 795 x 1124, so another size shows that the area really holds the
    // printed page and not the old picture.
    QVERIFY(page->pixmap().size() != QSize(795, 1124));
    window->pushButton_view_statement->click();
    // The widget is asked for again after each click, as the area may hold a new label and the old
    // pointer could be stale.
    page = qobject_cast<QLabel *>(window->scrollArea_template->widget());
    QCOMPARE(page->pixmap().size(), QSize(795, 1124));

    // Show all labels shows the two hidden label columns.
    QVERIFY(window->treeWidget->isColumnHidden(1));
    window->actionShowAllLabels->trigger();
    QVERIFY(!window->treeWidget->isColumnHidden(1));
    QVERIFY(!window->treeWidget->isColumnHidden(2));
}

// Tries files that differ from the selected exam, 1201 with 10 questions and 4 answers, in one
// point after another, and checks that each refusal names that point. Then a matching file must
// open, with the preview or the correction panel in front.
void TestMainWindowJourney::result_file_refused()
{
    login_with_tests();
    const QString path = home.filePath(QStringLiteral("other.xm"));
    // The file is closed when the lambda ends, so its text is on disk before the program opens it.
    // A failed check in here leaves only the lambda.
    const auto write = [&path](const QByteArray &text) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    };
    answers->open_file = path;
    // The third case has the right number with a space before it and is still refused, so the
    // value is compared as it is written. The last two hold no usable header: a bare number fails
    // on the code and an empty file on its type.
    const std::vector<std::pair<QByteArray, QString>> cases = {
        {"%YAML:1.0\nTEST_CODE:1300\nNUM_QUESTIONS:10\nNUM_ANSWERS:4\n", "test reference"},
        {"%YAML:1.0\nTEST_CODE:1201\nNUM_QUESTIONS:11\nNUM_ANSWERS:5\n", "number of questions and answers"},
        {"%YAML:1.0\nTEST_CODE:1201\nNUM_QUESTIONS: 10\nNUM_ANSWERS:4\n", "number of questions of"},
        {"%YAML:1.0\nTEST_CODE:1201\nNUM_QUESTIONS:10\nNUM_ANSWERS:5\n", "number of answers"},
        {"9999\n", "test reference"},
        {"", "Could not  find the file type"},
    };
    for (const auto &[text, expected] : cases) {
        write(text);
        answers->texts.clear();
        window->actionOpenResults->trigger();
        // Two texts each time: the question that comes before the file dialog, then the refusal.
        QCOMPARE(answers->texts.size(), 2);
        QVERIFY2(answers->texts.last().contains(expected), qPrintable(answers->texts.last()));
    }
    QCOMPARE(factory.count(window_kind::results_exam), 0);
    // A matching file opens the results window, with the correction panel in front too.
    write("%YAML:1.0\nTEST_CODE:1201\nNUM_QUESTIONS:10\nNUM_ANSWERS:4\n");
    window->actionOpenResults->trigger();
    QCOMPARE(factory.count(window_kind::results_exam), 1);
    QCOMPARE(factory.requests.back().result_file, path);
    window->actionCorrect->trigger();
    // Makes sure the panel really covers the template, so the next opening tests that situation
    // and not the earlier one again.
    QVERIFY(!window->template_shown());
    answers->texts.clear();
    window->actionOpenResults->trigger();
    QCOMPARE(factory.count(window_kind::results_exam), 2);
    QCOMPARE(factory.requests.back().result_file, path);
    QCOMPARE(answers->texts.size(), 1);  // the question before the file dialog, no refusal
    // And a file of another test is refused there as well.
    write("%YAML:1.0\nTEST_CODE:1300\nNUM_QUESTIONS:10\nNUM_ANSWERS:4\n");
    answers->texts.clear();
    window->actionOpenResults->trigger();
    QVERIFY2(answers->texts.last().contains("test reference"), qPrintable(answers->texts.last()));
    QCOMPARE(factory.count(window_kind::results_exam), 2);
}

// Checks a folder with one good scan and three files that must be skipped for different reasons: a
// blank page, a text file and a picture that is too small.
void TestMainWindowJourney::reference_mark_check()
{
    const QString folder = home.filePath(QStringLiteral("check"));
    QVERIFY(QDir().mkpath(folder));
    const cv::Mat scan = scan_sim::scan_paper(scan_sim::print_template(exam_template(), 150), {});
    cv::Mat landscape;
    // The scan is laid on its side, so the marks are found only if the program turns the page
    // itself.
    cv::rotate(scan, landscape, cv::ROTATE_90_COUNTERCLOCKWISE);
    QVERIFY(cv::imwrite((folder + QStringLiteral("/a.png")).toStdString(), landscape));
    // A blank portrait page, 1754 rows by 1240 columns: large enough to be read, but with no marks
    // to find.
    QVERIFY(cv::imwrite((folder + QStringLiteral("/b.png")).toStdString(),
                        cv::Mat(1754, 1240, CV_8UC3, cv::Scalar(255, 255, 255))));
    QFile notes(folder + QStringLiteral("/notes.txt"));
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.close();
    QVERIFY(cv::imwrite((folder + QStringLiteral("/c.png")).toStdString(),
                        cv::Mat(800, 600, CV_8UC3, cv::Scalar(255, 255, 255))));
    // One file is chosen, but the whole folder it lies in is checked.
    answers->open_file = folder + QStringLiteral("/a.png");
    window->actionCheckReferenceMarks->trigger();
    QVERIFY(answers->texts.contains(QStringLiteral("Marks checked!!!")));
    check_marks_log *log = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *c = qobject_cast<check_marks_log *>(w))
            log = c;
    QVERIFY(log);
    QCOMPARE(log->vec_detected(), std::vector<QString>{QStringLiteral("a.png")});
    // Every other file of the folder is listed with the skipped ones, with why.
    QCOMPARE(log->vec_unread.size(), size_t(2));
    // The text file comes before c.png, so this list does not follow the alphabet.
    QCOMPARE(log->vec_unread[0].name, QStringLiteral("notes.txt"));
    QCOMPARE(int(log->vec_unread[0].reason), int(unread_reason::not_image));
    QCOMPARE(log->vec_unread[1].name, QStringLiteral("c.png"));
    QCOMPARE(int(log->vec_unread[1].reason), int(unread_reason::too_small));
    // The skipped count is 1 + 2 = 3: the blank b.png, which was read but has no marks, and the
    // two files that could not be used. That is why it is larger than vec_unread.
    QCOMPARE(log->findChild<QLabel *>(QStringLiteral("label_skipped"))->text(), QStringLiteral("3"));
    log->close();
    // The scans on disk are left as they were.
    const QImage a(folder + QStringLiteral("/a.png"));
    // Still wider than high, so the turned page was used in memory and not written back over the
    // user's scan.
    QVERIFY(a.width() > a.height());
}

void TestMainWindowJourney::caps_lock_and_exit()
{
    set_caps_lock_hook([] { return true; });
    // The lock's state is looked at when a key is pressed, so each change of the hook needs a key
    // click before the label follows.
    QTest::keyClick(window, Qt::Key_A);
    QVERIFY(window->label_capLock_alert->isVisible());
    set_caps_lock_hook([] { return false; });
    QTest::keyClick(window, Qt::Key_A);
    QVERIFY(window->label_capLock_alert->isHidden());
    // Closing asks; Cancel keeps the program running.
    answers->button = QMessageBox::Cancel;
    // close() gives false when the window refuses. Afterwards cleanup() can still delete it, as
    // deleting a widget asks no close question.
    QVERIFY(!window->close());
    QCOMPARE(answers->texts.last(), QStringLiteral("You are going to exit the program."));
    QVERIFY(window->isVisible());
}

void TestMainWindowJourney::preview_in_viewer()
{
    login_with_tests();
    // The program's own factory: Show opens the PDF preview window on the sheet.
    set_window_factory(nullptr);
    window->actionShow->trigger();
    set_window_factory(&factory);
    QVERIFY(window->last_pdf_viewer());
    // The document loads after the window is there, so the loading is waited for.
    QTRY_VERIFY(window->last_pdf_viewer()->isDocumentLoaded());
    QVERIFY(!window->last_pdf_viewer()->isModal());
    window->last_pdf_viewer()->close();

    // The survey's sheet is drawn in the preview area too.
    QTreeWidgetItem *survey = nullptr;
    for (int i = 0; i < window->treeWidget->topLevelItemCount(); ++i)
        if (window->treeWidget->topLevelItem(i)->text(4) == QLatin1String("1300"))
            survey = window->treeWidget->topLevelItem(i);
    QVERIFY(survey);
    QTest::mouseClick(window->treeWidget->viewport(), Qt::LeftButton, {},
                      window->treeWidget->visualItemRect(survey).center());
    // The click sets the kind at once: 2 for a survey, where the exam gives 1.
    QCOMPARE(window->session()->i32_test_kind, 2);
    QCOMPARE(window->current_encuesta().vec_QS_questions.size(), size_t(3));
    QCOMPARE(__ui32_first_text_column, 21u);
    auto *preview = qobject_cast<QLabel *>(window->scrollArea_template->widget());
    QVERIFY(preview);
    QCOMPARE(preview->pixmap().size(), QSize(795, 1124));
    // A survey offers no switch to the printed test, while test_actions() finds the same button
    // enabled for an exam.
    QVERIFY(!window->pushButton_view_statement->isEnabled());
}

// Supplies main() with a QApplication, which the widgets need. The class with Q_OBJECT is declared
// in a source file, so its generated code has to be included after it.
QTEST_MAIN(TestMainWindowJourney)
#include "test_mainwindow_journey.moc"
