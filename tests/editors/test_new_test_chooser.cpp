// The new-test chooser: its models and pictures, which editor "Next" opens,
// the enlarged picture, and closing.
#include "app/core/globals.h"
#include "app/message_box.h"
#include "connection/client_connection.h"
#include "editor_fixture.h"
#include "editors/exam_editor.h"
#include "editors/new_test_chooser.h"
#include "editors/survey_editor.h"
#include "mainwindow/ventana_principal.h"
#include "tests/support/window_shots.h"
#include <QApplication>
#include <QPointer>
#include <QtTest>
#include <memory>

namespace {
// The editors a chooser opened over the main window.
template <class Editor>
QList<Editor *> opened(VentanaPrincipal *w)
{
    // Direct children only: an editor counts when the main window itself is its parent, so one
    // hung under the chooser would be missed here and fail the tests.
    return w->findChildren<Editor *>(QString(), Qt::FindDirectChildrenOnly);
}
}  // namespace

// The main window and the connection are made once and shared by the tests; chooser() opens a
// fresh chooser for each test and cleanup() removes it with its editors, so the rows don't see
// each other's windows.
class TestNewTestChooser : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void models_and_pictures();
    void next_opens_the_chosen_editor_data();
    void next_opens_the_chosen_editor();
    void picture_clicks_data();
    void picture_clicks();
    void closing_gives_the_main_window_back();
    void screenshots();

private:
    myQtApp_encuesta *chooser(bool modal = true);

    std::unique_ptr<EditorFolders> folders;
    // Turns null by itself when the chooser is deleted, so "!*last" is how a test learns that it
    // has gone. The outer pointer is empty until chooser() has run once, which is why cleanup()
    // checks both.
    std::unique_ptr<QPointer<myQtApp_encuesta>> last;
    VentanaPrincipal *main_window = nullptr;
    ClientConnection *offline = nullptr;
};

void TestNewTestChooser::initTestCase()
{
    folders = std::make_unique<EditorFolders>();
    main_window = new VentanaPrincipal();
    main_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(main_window));
    offline = new ClientConnection();
    // Messages that go through the hook are answered with Ok at once, so no box waits for a click
    // and stalls the run.
    set_message_hook([](const MessageRequest &) { return int(QMessageBox::Ok); });
}

void TestNewTestChooser::cleanupTestCase()
{
    set_message_hook(nullptr);
    // The main window goes before the connection, because choosers under it were handed a pointer
    // to that connection.
    delete main_window;
    delete offline;
}

void TestNewTestChooser::cleanup()
{
    // Raised while the windows are destroyed and lowered at the end, so the next test starts with
    // ordinary closing. The lists are copies, so deleting the children doesn't disturb the loop
    // over them.
    __b_forced_closed = true;
    qDeleteAll(opened<myQtApp>(main_window));
    qDeleteAll(opened<temp_enc_zel>(main_window));
    if (last && *last)
        delete last->data();
    __b_forced_closed = false;
}

// As the main window's New opens it.
myQtApp_encuesta *TestNewTestChooser::chooser(bool modal)
{
    // The code 1111 is handed in here, and the editors opened from this chooser are expected to
    // propose 1112.
    auto *c = new myQtApp_encuesta(__QS_path_user, QStringLiteral("teacher"), {1111}, offline, sample_labels(),
                                   sample_bank({5, 7}), struct_label_attributes(), main_window);
    // Closing deletes the chooser, so it must be on the heap, and a reference to it is dead once
    // it has closed.
    c->setAttribute(Qt::WA_DeleteOnClose);
    // A widget with a parent is normally drawn inside it; the Window flag makes it a window of its
    // own, and the "|" keeps the flags the chooser set itself.
    c->setWindowFlags(c->windowFlags() | Qt::Window);
    // Set before show(), since a change of modality has no effect on a window already visible. The
    // non-modal form lets a test activate another window beside the chooser.
    if (modal)
        c->setWindowModality(Qt::ApplicationModal);
    c->show();
    last = std::make_unique<QPointer<myQtApp_encuesta>>(c);
    return c;
}

void TestNewTestChooser::models_and_pictures()
{
    myQtApp_encuesta &c = *chooser();
    QCOMPARE(c.size(), QSize(482, 500));
    // Equal minimum and maximum mean that the window can't be resized.
    QCOMPARE(c.minimumSize(), c.maximumSize());
    QCOMPARE(c.windowTitle(), QStringLiteral("Create new test"));
    QVERIFY(c.checkBox_temp_basic->isChecked());
    // isHidden() asks whether the widget itself was hidden, so the answer doesn't depend on its
    // parents being on screen.
    QVERIFY(c.checkBox_statement_for_question->isHidden());
    QVERIFY(c.scrollArea_image_statement_2->isHidden());
    // The survey model unchecks the standard one; a checked model stays checked when clicked.
    QTest::mouseClick(c.checkBox_temp_zel, Qt::LeftButton);
    QVERIFY(c.checkBox_temp_zel->isChecked());
    QVERIFY(!c.checkBox_temp_basic->isChecked());
    QTest::mouseClick(c.checkBox_temp_zel, Qt::LeftButton);
    QVERIFY(c.checkBox_temp_zel->isChecked());
    // Each picture is its model's sheet, drawn by the program's sheet drawers.
    const QImage exam(QStringLiteral(":/myresources/ImTestStandard.png"));
    const QImage with_file(QStringLiteral(":/myresources/ImTestStandard_two_files.png"));
    const QImage survey(QStringLiteral(":/myresources/ImTestStatement.png"));
    for (const QImage &picture : {exam, with_file, survey})
        QCOMPARE(picture.size(), QSize(795, 1124));
    QVERIFY(exam != with_file);
    QVERIFY(exam != survey);
    const QList<QLabel *> labels = c.findChildren<QLabel *>();
    // Counts the labels at any depth, hidden ones included, that hold a full-size sheet. Three
    // means one for each model above and none for the fourth, hidden area.
    int shown = 0;
    for (const QLabel *l : labels)
        shown += !l->pixmap().isNull() && l->pixmap().size() == QSize(795, 1124);
    QCOMPARE(shown, 3);
}

void TestNewTestChooser::next_opens_the_chosen_editor_data()
{
    QTest::addColumn<QString>("model");
    QTest::newRow("untouched") << "";
    QTest::newRow("correction file") << "checkBox_temp_basic_correction_file";
    QTest::newRow("survey") << "checkBox_temp_zel";
}

void TestNewTestChooser::next_opens_the_chosen_editor()
{
    QFETCH(QString, model);
    myQtApp_encuesta &c = *chooser();
    if (!model.isEmpty())
        QTest::mouseClick(c.findChild<QCheckBox *>(model), Qt::LeftButton);
    QTest::mouseClick(c.pushButton_next, Qt::LeftButton);
    // The deletion is carried out by the event loop after the close, so the test has to keep
    // events running until the pointer turns null.
    QTRY_VERIFY(!*last);  // the chooser closed and went
    const auto exams = opened<myQtApp>(main_window);
    const auto surveys = opened<temp_enc_zel>(main_window);
    QWidget *editor = nullptr;
    if (model == QLatin1String("checkBox_temp_zel")) {
        QCOMPARE(exams.size(), 0);
        QCOMPARE(surveys.size(), 1);
        editor = surveys.first();
        QCOMPARE(surveys.first()->spinBox1->value(), 4);
        QCOMPARE(surveys.first()->spinBox_code->value(), 1112);
    } else {
        QCOMPARE(surveys.size(), 0);
        QCOMPARE(exams.size(), 1);
        editor = exams.first();
        QCOMPARE(exams.first()->checkBox_4->isChecked(), !model.isEmpty());  // the correction-file flag
        // The limits of what the sheet draws, with correction rows or without.
        QCOMPARE(exams.first()->spinBox1->value(), 20);
        // Only the untouched and the correction-file rows come this way, so an empty model stands
        // for the standard sheet (128 and 12) and any other for the sheet with correction rows (64
        // and 11).
        QCOMPARE(exams.first()->spinBox1->maximum(), model.isEmpty() ? 128 : 64);
        QCOMPARE(exams.first()->spinBox2->maximum(), model.isEmpty() ? 12 : 11);
        QCOMPARE(exams.first()->spinBox_code->value(), 1112);
    }
    QVERIFY(editor->isWindow());
    QVERIFY(editor->isMaximized());
    QCOMPARE(editor->windowModality(), Qt::ApplicationModal);
    QVERIFY(editor->testAttribute(Qt::WA_DeleteOnClose));
    // The window system reports activation some time after the editor is shown, so this one is
    // waited for.
    QTRY_COMPARE(QApplication::activeWindow(), editor);
}

void TestNewTestChooser::picture_clicks_data()
{
    QTest::addColumn<QString>("area");
    QTest::addColumn<QPoint>("offset");  // from the area's top left; (-1, -1) its bottom right + 1
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("picture");
    QTest::newRow("standard") << "scrollArea_image_standard" << QPoint(40, 50) << int(Qt::LeftButton)
                              << ":/myresources/ImTestStandard.png";
    QTest::newRow("correction file") << "scrollArea_image_standard_correction_file" << QPoint(5, 5)
                                     << int(Qt::LeftButton) << ":/myresources/ImTestStandard_two_files.png";
    QTest::newRow("survey, a pixel past the corner") << "scrollArea_image_statement" << QPoint(-1, -1)
                                                      << int(Qt::LeftButton) << ":/myresources/ImTestStatement.png";
    QTest::newRow("right button") << "scrollArea_image_standard" << QPoint(40, 50) << int(Qt::RightButton) << "";
    QTest::newRow("hidden fourth model") << "scrollArea_image_statement_2" << QPoint(40, 50) << int(Qt::LeftButton)
                                         << "";
}

void TestNewTestChooser::picture_clicks()
{
    QFETCH(QString, area);
    QFETCH(QPoint, offset);
    QFETCH(int, button);
    QFETCH(QString, picture);
    myQtApp_encuesta &c = *chooser();
    QVERIFY(QTest::qWaitForWindowExposed(&c));
    const QRect r = c.findChild<QScrollArea *>(area)->geometry();
    // bottomRight() is the last point inside the rectangle: for x 10 and width 100 it is 109, so
    // adding 1 gives 110, just outside. The survey row expects the viewer to open even there.
    const QPoint at = offset == QPoint(-1, -1) ? r.bottomRight() + QPoint(1, 1) : r.topLeft() + offset;
    // Pressed where the teacher clicks: on the picture, or beside it.
    QWidget *target = c.childAt(at) ? c.childAt(at) : &c;
    // childAt() gives null where no visible child lies, as over the hidden area, and then the
    // chooser takes the click itself. mouseClick() wants a position inside its target, hence the
    // mapping from the chooser's coordinates.
    QTest::mouseClick(target, Qt::MouseButton(button), {}, target->mapFrom(&c, at));
    if (picture.isEmpty()) {
        QVERIFY(!c.last_picture_viewer());
        return;
    }
    ImageViewer *viewer = c.last_picture_viewer();
    QVERIFY(viewer);
    QCOMPARE(viewer->parentWidget(), &c);
    QVERIFY(viewer->isWindow());
    QVERIFY(viewer->isVisible());
    QCOMPARE(viewer->windowModality(), Qt::ApplicationModal);
    // Images in different formats compare as unequal even when they look the same, so both are
    // brought to RGB32 first.
    QCOMPARE(viewer->imageLabel()->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
             QImage(picture).convertToFormat(QImage::Format_RGB32));
    // The viewer deletes itself when closed, so a plain pointer would be left dangling.
    QPointer<ImageViewer> gone = viewer;
    viewer->close();
    QTRY_VERIFY(!gone);
}

void TestNewTestChooser::closing_gives_the_main_window_back()
{
    myQtApp_encuesta &c = *chooser();
    // Waits until the chooser is active, so that finding the main window active later shows it was
    // really given back.
    QVERIFY(QTest::qWaitForWindowActive(&c));
    QTest::mouseClick(c.Button_cancel, Qt::LeftButton);
    QTRY_VERIFY(!*last);
    QVERIFY(opened<myQtApp>(main_window).isEmpty());
    QVERIFY(opened<temp_enc_zel>(main_window).isEmpty());
    QTRY_COMPARE(QApplication::activeWindow(), main_window);

    // After the connection was lost the main window is left alone.
    myQtApp_encuesta &forced = *chooser(false);
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    // The flag is up just during close(), so the chooser has to act on it there and not in its
    // later deletion.
    __b_forced_closed = true;
    forced.close();
    __b_forced_closed = false;
    QTRY_VERIFY(!*last);
    // Lets a late activation of the main window come through before the check; a waiting
    // comparison would pass at the first look and miss it.
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::activeWindow(), &other);
}

// The chooser, to look at (see EditorShots).
void TestNewTestChooser::screenshots()
{
    EditorShots shots;
    if (!shots.wanted())
        QSKIP("ZORVIK_EDITOR_SHOTS is not set");
    myQtApp_encuesta &c = *chooser();
    QVERIFY(QTest::qWaitForWindowExposed(&c));
    window_shots::save(&c, shots.path(QStringLiteral("chooser")));
    // The survey model's picture enlarged.
    const QRect r = c.scrollArea_image_statement->geometry();
    QTest::mouseClick(c.childAt(r.center()), Qt::LeftButton, {}, c.childAt(r.center())->mapFrom(&c, r.center()));
    QVERIFY(c.last_picture_viewer());
    QVERIFY(QTest::qWaitForWindowExposed(c.last_picture_viewer()));
    window_shots::save(c.last_picture_viewer(), shots.path(QStringLiteral("chooser_picture")));
}

QTEST_MAIN(TestNewTestChooser)
#include "test_new_test_chooser.moc"
