// What a new teacher meets on the first run, against the real server: the
// login keys and the waiting state, an unreachable server, the menus whole in
// each language with Qt's own texts, the captions and save proposals of a
// test whose name has accents, before and after a language switch, and a
// typed output folder that is not there yet.
#include "app/core/globals.h"
#include "connection/user_session.h"
#include "correction/correction_hooks.h"
#include "viewers/image_viewer.h"
#include "mainwindow/caps_lock.h"
#include "mainwindow/ventana_principal.h"
#include "window_fixture.h"
#include "app/print_dialog.h"
#include "tests/support/read_only_folder.h"
#include "tests/support/window_shots.h"
#include <QActionGroup>
#include <QApplication>
#include <QDialogButtonBox>
#include <QMenuBar>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTcpServer>
#include <QToolButton>
#include <QTemporaryDir>
#include <QtTest>
#include <map>
#include <poppler-qt6.h>

namespace {
// An exam whose name has accents; the name travels as its Latin-1 bytes.
const QString kAccentName = QStringLiteral("F\u00edsica 2\u00ba Bachillerato");
const QString kAccentExam = QStringLiteral("1202;;;10;;;4;;;0;;;0;;;0;;;0;;;") + kAccentName +
                            QStringLiteral(";;;1;;;ID;;;CODE;;;GROUP;;;Cells;;;Mark one;;;;;;Name;;;Surname;;;Date;;;0");

// With ZORVIK_MAINWINDOW_SHOTS set to a folder, the window is saved there as we look at it.
void save_shot(QWidget *window, const QString &name)
{
    const QString folder = qEnvironmentVariable("ZORVIK_MAINWINDOW_SHOTS");
    if (folder.isEmpty())
        return;
    QCoreApplication::processEvents();
    window_shots::save(window, folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// Every action reachable from the menu bar, submenus included.
QList<QAction *> menu_actions(QMenuBar *bar)
{
    QList<QAction *> out;
    QList<QAction *> todo = bar->actions();
    while (!todo.isEmpty()) {
        QAction *a = todo.takeFirst();
        if (a->isSeparator())
            continue;
        out << a;
        if (a->menu())
            todo << a->menu()->actions();
    }
    return out;
}
}  // namespace

class TestMainWindowFirstRun : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void no_warnings_at_start();
    void login_keys_and_waiting();
    void unreachable_server_named();
    void menus_whole_in_each_language();
    void accented_test_and_heading();
    void panels_fit_their_texts();
    void statement_preview_prints_to_pdf();
    void missing_output_folder_data();
    void missing_output_folder();
    void folders_of_other_computers_data();
    void folders_of_other_computers();
    void summary_images_open_the_viewer();

private:
    void choose_language(const QString &code);
    void log_in(const QString &user, const QString &password);
    QTemporaryDir home;
    TestServer server;
    VentanaPrincipal *window = nullptr;
    RecordingFactory factory;
    ScreenlessAnswers *answers = nullptr;
};

void TestMainWindowFirstRun::initTestCase()
{
    QVERIFY(home.isValid());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toLocal8Bit());
    QVERIFY(server.start(home.filePath(QStringLiteral("server.sqlite")), {{"dana", "dana-pass"}}));
    set_window_factory(&factory);
    set_caps_lock_hook([] { return false; });
}

void TestMainWindowFirstRun::init()
{
    answers = new ScreenlessAnswers;
    window = new VentanaPrincipal();
    window->session()->set_server(QStringLiteral("127.0.0.1"), server.port());
    window->show();
}

void TestMainWindowFirstRun::cleanup()
{
    const QString shown = window->current_language();
    if (shown == QLatin1String("es") || shown == QLatin1String("ca"))
        choose_language(QStringLiteral("en"));
    delete window;
    window = nullptr;
    delete answers;
    answers = nullptr;
}

void TestMainWindowFirstRun::choose_language(const QString &code)
{
    for (QAction *a : window->languageGroup->actions())
        if (a->data().toString() == code)
            a->trigger();
    QCOMPARE(window->current_language(), code);
    // The window re-sets its texts when the language-change event reaches it.
    QTRY_COMPARE(window->menuUser->title(), QCoreApplication::translate("VentanaPrincipal", "&User"));
}

void TestMainWindowFirstRun::log_in(const QString &user, const QString &password)
{
    window->lineEdit_user->setText(user);
    window->lineEdit_pass->setText(password);
    QTest::keyClick(window->lineEdit_pass, Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(window->menuBar()->isVisible(), 10000);
}

void TestMainWindowFirstRun::no_warnings_at_start()
{
    // Style sheets name only properties Qt knows; nothing else complains either.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    VentanaPrincipal other;
    other.show();
    QCoreApplication::processEvents();
    QVERIFY(other.frame_login->isVisible());
}

void TestMainWindowFirstRun::login_keys_and_waiting()
{
    // A refused login is answered late: meanwhile the window shows it waits.
    window->lineEdit_user->setText(QStringLiteral("dana"));
    window->lineEdit_pass->setText(QStringLiteral("wrong"));
    QTest::keyClick(window->lineEdit_user, Qt::Key_Enter);
    QVERIFY(!window->pushButton_login_accept->isEnabled());
    QCOMPARE(window->cursor().shape(), Qt::BusyCursor);
    // Enter again while waiting starts nothing more.
    QTest::keyClick(window->lineEdit_pass, Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(answers->count_containing(QStringLiteral("User not identified")), 1, 10000);
    QVERIFY(window->pushButton_login_accept->isEnabled());
    QCOMPARE(window->cursor().shape(), Qt::ArrowCursor);
    QVERIFY(window->frame_login->isVisible());

    // Enter in the password box logs in as the button does.
    QVERIFY(!window->checkBox_remember_credentials->isChecked());
    log_in(QStringLiteral("dana"), QStringLiteral("dana-pass"));
    QCOMPARE(answers->count_containing(QStringLiteral("User not identified")), 1);
    QVERIFY(window->pushButton_login_accept->isEnabled());
    // Logging out without "Remember" leaves both boxes empty.
    window->session()->accionLogOutLanzada();
    QVERIFY(window->frame_login->isVisible());
    QVERIFY(window->lineEdit_user->text().isEmpty());
    QVERIFY(window->lineEdit_pass->text().isEmpty());
}

void TestMainWindowFirstRun::unreachable_server_named()
{
    // A port nobody listens on: the box names the address tried and the command that starts the server.
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost));
    const quint16 port = probe.serverPort();
    probe.close();
    window->session()->set_server(QStringLiteral("127.0.0.1"), port);
    window->lineEdit_user->setText(QStringLiteral("dana"));
    window->lineEdit_pass->setText(QStringLiteral("dana-pass"));
    QTest::mouseClick(window->pushButton_login_accept, Qt::LeftButton);
    QCOMPARE(answers->texts.value(0), QStringLiteral("Error when connecting to the host"));
    const QString informative = answers->informatives.value(0);
    QVERIFY2(informative.contains(QStringLiteral("127.0.0.1")) && informative.contains(QString::number(port)) &&
                 informative.contains(QStringLiteral("scripts/start-server")),
             qPrintable(informative));
    QVERIFY(window->pushButton_login_accept->isEnabled());
    QCOMPARE(window->cursor().shape(), Qt::ArrowCursor);
}

void TestMainWindowFirstRun::menus_whole_in_each_language()
{
    log_in(QStringLiteral("dana"), QStringLiteral("dana-pass"));
    std::map<QAction *, std::pair<QString, QString>> english;
    for (QAction *a : menu_actions(window->menuBar()))
        english[a] = {a->text(), a->statusTip()};
    QVERIFY(english.size() > 30);
    const QString version = window->label_version->text();
    const QString link = window->label_login_forget->text();

    const std::map<QString, QString> cancel{{"es", "Cancelar"}, {"ca", "Cancel\u00b7la"}};
    for (const QString code : {QStringLiteral("es"), QStringLiteral("ca")}) {
        choose_language(code);
        QStringList left;
        const auto check = [&](const QString &what, const QString &shown, const QString &source) {
            const QString translated = QCoreApplication::translate("VentanaPrincipal", source.toUtf8().constData());
            if (!source.isEmpty() && translated != source && shown == source)
                left << what + QStringLiteral(": ") + source;
        };
        for (const auto &[action, texts] : english) {
            check(QStringLiteral("text"), action->text(), texts.first);
            check(QStringLiteral("status tip"), action->statusTip(), texts.second);
        }
        QVERIFY2(left.isEmpty(), qPrintable(code + QStringLiteral(" left in English: ") + left.join(" | ")));
        // The language names, the version, the login links and the notice of the change.
        for (QAction *a : window->languageGroup->actions())
            QVERIFY2(!QStringList({"English", "Spanish", "Catalan"}).contains(a->text()), qPrintable(a->text()));
        QVERIFY(window->label_version->text() != version);
        QVERIFY(window->label_login_forget->text() != link);
        QVERIFY(!window->statusBar()->currentMessage().startsWith(QStringLiteral("Current Language")));
        // Qt's own buttons speak the language too.
        QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        QCOMPARE(box.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')), cancel.at(code));
    }
}

void TestMainWindowFirstRun::accented_test_and_heading()
{
    log_in(QStringLiteral("dana"), QStringLiteral("dana-pass"));
    UserSession *s = window->session();
    s->send(QStringLiteral("CIN:dana---") + kAccentExam);
    s->send(QStringLiteral("CEN:dana---") + kAccentExam);
    QTRY_COMPARE_WITH_TIMEOUT(window->treeWidget->topLevelItemCount(), 1, 10000);
    QCOMPARE(window->treeWidget->topLevelItem(0)->text(3), kAccentName);
    // Log in again: the first test is selected on its own and names the panel.
    s->accionLogOutLanzada();
    log_in(QStringLiteral("dana"), QStringLiteral("dana-pass"));
    QTRY_COMPARE(s->exam_code, QStringLiteral("1202"));
    QCOMPARE(window->treeWidget->topLevelItem(0)->text(3), kAccentName);
    QCOMPARE(window->label_test_name->text(), QStringLiteral("Test name: ") + kAccentName);
    QVERIFY(window->label_4->text().contains(kAccentName));
    window->actionCorrect->trigger();
    QVERIFY(window->frame_2->isVisible());
    // The folder made for it carries the same name.
    answers->folder = home.filePath(QStringLiteral("out"));
    QTest::mouseClick(window->pushButton_browse_2, Qt::LeftButton);
    QVERIFY(QFileInfo::exists(__QS_path_workspace + QStringLiteral("1202_") + kAccentName + QStringLiteral("/results")));
    // The template's save dialogs propose the name whole, accents and all, in the teacher's language.
    const auto proposals = [&] {
        answers->save_file.clear();
        window->save_mask();
        window->save_mask_statement();
        return QStringList{QFileInfo(answers->starts.value(answers->starts.size() - 2)).fileName(),
                           QFileInfo(answers->starts.last()).fileName()};
    };
    QCOMPARE(proposals(), (QStringList{QStringLiteral("answer_sheet_") + kAccentName + QStringLiteral(".pdf"),
                                       QStringLiteral("statements_") + kAccentName + QStringLiteral(".pdf")}));

    for (const QString code : {QStringLiteral("es"), QStringLiteral("ca")}) {
        choose_language(code);
        const QString heading = QCoreApplication::translate("VentanaPrincipal", "Test to correct: ");
        QVERIFY(heading != QLatin1String("Test to correct: "));
        QVERIFY2(window->label_4->text().startsWith(heading) && window->label_4->text().contains(kAccentName),
                 qPrintable(window->label_4->text()));
        QVERIFY(window->label_test_name->text().contains(kAccentName));
        const QStringList proposed = proposals();
        QCOMPARE(proposed[0], QCoreApplication::translate("VentanaPrincipal", "answer_sheet") + QLatin1Char('_') +
                                  kAccentName + QStringLiteral(".pdf"));
        QVERIFY(!proposed.join(QString()).contains(QChar(0xFFFD)));
    }
}

void TestMainWindowFirstRun::panels_fit_their_texts()
{
    const auto cut_in = [](QWidget *panel) { return window_shots::cut_texts(panel).join(QStringLiteral(", ")); };
    // The window a teacher sees on a small laptop screen.
    window->setWindowState(Qt::WindowNoState);
    window->resize(1200, 800);
    for (const QString code : {QStringLiteral("en"), QStringLiteral("es"), QStringLiteral("ca")}) {
        if (window->current_language() != code)
            choose_language(code);
        if (!window->frame_login->isVisible()) {
            window->session()->accionLogOutLanzada();
            QVERIFY(window->frame_login->isVisible());
        }
        QVERIFY2(cut_in(window->centralWidget()).isEmpty(), qPrintable(code + ": " + cut_in(window->centralWidget())));
        save_shot(window, QStringLiteral("logged_out_") + code);
        log_in(QStringLiteral("dana"), QStringLiteral("dana-pass"));
        QTRY_VERIFY(window->frame_4->isVisible());
        QVERIFY2(cut_in(window->centralWidget()).isEmpty(), qPrintable(code + ": " + cut_in(window->centralWidget())));
        save_shot(window, QStringLiteral("user_space_") + code);
        // The smallest window: the test's long name wraps under its preview.
        window->resize(window->minimumSize());
        QVERIFY2(cut_in(window->centralWidget()).isEmpty(), qPrintable(code + ": " + cut_in(window->centralWidget())));
        QVERIFY(window->label_test_name->text().endsWith(kAccentName));
        save_shot(window, QStringLiteral("user_space_smallest_") + code);
        window->resize(1200, 800);
        window->actionCorrect->trigger();
        QVERIFY(window->frame_2->isVisible());
        window->lineEdit->setText(home.filePath(QStringLiteral("scans/")));
        QVERIFY2(cut_in(window->frame_2).isEmpty(), qPrintable(code + ": " + cut_in(window->frame_2)));
        save_shot(window, QStringLiteral("correction_panel_") + code);
        QTest::mouseClick(window->but_f2_cancel, Qt::LeftButton);
    }
}

void TestMainWindowFirstRun::statement_preview_prints_to_pdf()
{
    log_in(QStringLiteral("dana"), QStringLiteral("dana-pass"));
    QTRY_COMPARE(window->session()->exam_code, QStringLiteral("1202"));
    // The printed test's preview: its Print button prints through the program's dialog.
    const QString out = home.filePath(QStringLiteral("statements.pdf"));
    set_print_dialog_hook([&](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(out);
        return true;
    });
    bool printed_from_preview = false;
    QTimer::singleShot(0, this, [&] {
        auto *preview = qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget());
        if (!preview)
            return;
        for (QAction *a : preview->findChildren<QAction *>())
            if (a->text() == QLatin1String("Print")) {
                a->trigger();
                printed_from_preview = true;
            }
        preview->reject();
    });
    window->pushButton_view_statement->click();
    QVERIFY(window->pushButton_view_statement->isChecked());
    window->actionShow->trigger();
    set_print_dialog_hook(nullptr);
    QVERIFY(printed_from_preview);
    std::unique_ptr<Poppler::Document> pdf = Poppler::Document::load(out);
    QVERIFY(pdf);
    QVERIFY(pdf->numPages() >= 1);
    QVERIFY(pdf->page(0)->text(QRectF()).contains(QStringLiteral("Cells")));
    QCOMPARE(answers->count_containing(QStringLiteral("printed to the file")), 1);
}

// A typed output folder that is not there yet is offered to be made, named;
// one that cannot be made is named as not existing; a file is named as one at
// once; only a folder that is there without write permission gets the
// permissions message. A folder typed without its full path lies in the tests
// folder, as the field says, never in the program's working folder.
void TestMainWindowFirstRun::missing_output_folder_data()
{
    QTest::addColumn<QString>("output");  // under the test's home, or the tests folder when relative
    QTest::addColumn<bool>("relative");
    QTest::addColumn<int>("button");  // the teacher's answer to the offer
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("made");
    QTest::addColumn<QString>("says");  // the box after the offer, if any
    QTest::newRow("made when she says so") << "new/results" << false << int(QMessageBox::Yes) << true << true
                                           << QString();
    QTest::newRow("left when she does not") << "unwanted" << false << int(QMessageBox::No) << true << false
                                            << QString();
    QTest::newRow("cannot be made") << "a_file/results" << false << int(QMessageBox::Yes) << true << false
                                    << "does not exist and could not be created";
    QTest::newRow("names a file") << "a_file" << false << int(QMessageBox::Yes) << false << false
                                  << "is a file, not a folder.";
    QTest::newRow("there without write permission") << "locked" << false << int(QMessageBox::Ok) << false << true
                                                    << "Please, select a folder with writing permissions!!";
    QTest::newRow("relative, made in the tests folder") << "typed_out/results" << true << int(QMessageBox::Yes)
                                                        << true << true << QString();
    QTest::newRow("relative, there in the tests folder") << "typed_there" << true << int(QMessageBox::Ok) << false
                                                         << true << QString();
    QTest::newRow("relative, names a file there") << "a_file" << true << int(QMessageBox::Yes) << false << false
                                                  << "is a file, not a folder.";
}

void TestMainWindowFirstRun::missing_output_folder()
{
    QFETCH(QString, output);
    QFETCH(bool, relative);
    QFETCH(int, button);
    QFETCH(bool, asked);
    QFETCH(bool, made);
    QFETCH(QString, says);
    QTemporaryDir place;
    QVERIFY(place.isValid());
    // The program's working folder is a fresh one, so what a run makes there shows.
    const QString working = QDir::currentPath();
    QVERIFY(QDir::setCurrent(place.path()));
    const auto back = qScopeGuard([&] { QDir::setCurrent(working); });
    const QString input = place.filePath(QStringLiteral("scans"));
    QVERIFY(QDir().mkpath(input));
    read_only_folder locked(place.filePath(QStringLiteral("locked")));
    if (output == QLatin1String("locked") && !(locked.usable() && locked.lock()))
        QSKIP("no read-only folder can be made here");
    log_in(QStringLiteral("dana"), QStringLiteral("dana-pass"));
    QTRY_COMPARE(window->session()->exam_code, QStringLiteral("1202"));
    const QString workspace = QDir::fromNativeSeparators(__QS_path_workspace);
    const QDir base(relative ? workspace : place.path());
    for (const QDir &at : {QDir(place.path()), QDir(workspace)}) {
        QFile in_the_way(at.filePath(QStringLiteral("a_file")));
        QVERIFY(in_the_way.open(QIODevice::WriteOnly));
    }
    QVERIFY(QDir().mkpath(QDir(workspace).filePath(QStringLiteral("typed_there"))));
    window->actionCorrect->trigger();
    QVERIFY(window->frame_2->isVisible());
    QVERIFY(window->lineEdit_2->toolTip().contains(QDir::toNativeSeparators(__QS_path_workspace)));
    window->lineEdit->setText(input);
    window->lineEdit_2->setText(relative ? output : place.filePath(output));
    answers->button = button;
    QTest::mouseClick(window->pushButton_do, Qt::LeftButton);
    const QString folder = QDir::toNativeSeparators(base.filePath(output) + QLatin1Char('/'));
    const QStringList texts = answers->texts;
    QVERIFY(!texts.isEmpty());
    if (asked)
        QCOMPARE(texts[0], QStringLiteral("The output folder %1 does not exist.").arg(folder));
    else
        QCOMPARE(answers->count_containing(QStringLiteral("does not exist")), 0);
    QCOMPARE(QFileInfo(base.filePath(output)).isDir(), made);
    // The field shows the folder the run uses.
    QCOMPARE(QDir::toNativeSeparators(window->lineEdit_2->text()), folder);
    QVERIFY(!QFileInfo::exists(place.filePath(QStringLiteral("typed_out"))));
    const int after = asked ? 1 : 0;
    if (says.isEmpty()) {
        // Refused by her: nothing more is said; made: the run goes on.
        if (!made)
            QCOMPARE(texts.size(), after);
    } else {
        QVERIFY2(texts.size() > after && texts[after].contains(says), qPrintable(texts.join(QStringLiteral(" | "))));
        if (output != QLatin1String("locked"))  // the permissions message names no folder
            QVERIFY(texts[after].contains(QDir::toNativeSeparators(base.filePath(output))));
    }
    if (output != QLatin1String("locked"))
        QCOMPARE(answers->count_containing(QStringLiteral("writing permissions")), 0);
}

// A folder field takes a place of this computer only: a web address or
// another computer's file: URL is said to be none, the field keeps it, and
// nothing is offered to be made, in the tests folder or at the root; a local
// file: URL is the folder it names.
void TestMainWindowFirstRun::folders_of_other_computers_data()
{
    QTest::addColumn<QString>("output");  // "<place>": the test's own folder
    QTest::addColumn<bool>("taken");
    QTest::newRow("a web address") << "https://example.com/x" << false;
    QTest::newRow("another computer's file") << "file://server/share/x" << false;
    QTest::newRow("this computer's file: URL") << "file://<place>/out" << true;
    QTest::newRow("the same, localhost") << "file://localhost<place>/out" << true;
}

void TestMainWindowFirstRun::folders_of_other_computers()
{
    QFETCH(QString, output);
    QFETCH(bool, taken);
    QTemporaryDir place;
    QVERIFY(place.isValid());
    const QString input = place.filePath(QStringLiteral("scans"));
    QVERIFY(QDir().mkpath(input));
    log_in(QStringLiteral("dana"), QStringLiteral("dana-pass"));
    QTRY_COMPARE(window->session()->exam_code, QStringLiteral("1202"));
    const QString workspace = QDir::fromNativeSeparators(__QS_path_workspace);
    const QStringList in_workspace = QDir(workspace).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    window->actionCorrect->trigger();
    window->lineEdit->setText(input);
    output.replace(QStringLiteral("<place>"), place.path());
    window->lineEdit_2->setText(output);
    answers->button = int(QMessageBox::No);
    QTest::mouseClick(window->pushButton_do, Qt::LeftButton);
    QVERIFY(!answers->texts.isEmpty());
    if (taken) {
        // Offered as the folder it names.
        QCOMPARE(answers->texts[0], QStringLiteral("The output folder %1 does not exist.")
                                        .arg(QDir::toNativeSeparators(place.filePath(QStringLiteral("out/")))));
        return;
    }
    QCOMPARE(answers->texts.size(), 1);
    QVERIFY2(answers->texts[0].startsWith(output + QStringLiteral(" is not a folder of this computer.")),
             qPrintable(answers->texts[0]));
    QCOMPARE(answers->count_containing(QStringLiteral("does not exist")), 0);
    QCOMPARE(window->lineEdit_2->text(), output);
    QCOMPARE(QDir(workspace).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), in_workspace);
    QVERIFY(!QFileInfo::exists(QStringLiteral("/server")));
}

QTEST_MAIN(TestMainWindowFirstRun)
// A click on a scan in the correction summary shows it in the image viewer.
void TestMainWindowFirstRun::summary_images_open_the_viewer()
{
    QVERIFY(correction_hooks().open_image_viewer);
    QWidget owner;
    QImage scan(40, 30, QImage::Format_RGB32);
    scan.fill(Qt::red);
    correction_hooks().open_image_viewer(scan, &owner);
    const auto viewers = owner.findChildren<ImageViewer *>();
    QCOMPARE(viewers.size(), 1);
    ImageViewer *viewer = viewers.first();
    QVERIFY(viewer->isWindow());
    QVERIFY(viewer->isVisible());
    QCOMPARE(viewer->windowModality(), Qt::ApplicationModal);
    QCOMPARE(viewer->imageLabel()->pixmap().toImage().pixelColor(5, 5), QColor(Qt::red));
    viewer->close();
    QTRY_VERIFY(owner.findChildren<ImageViewer *>().isEmpty());
}

#include "test_mainwindow_first_run.moc"
