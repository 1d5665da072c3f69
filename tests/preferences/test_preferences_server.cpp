// Both preference windows opened from the real main window, logged in to the
// real server on a loopback port: Save reaches the user configuration file,
// a fresh login reads it back, another user never gets the first one's
// lines; the general folders are browsed, saved with their logos, restored;
// every text reads back with the blanks it ends with; a second teacher's save
// dialogs and, without a settings file, her settings start afresh.
#include "app/core/globals.h"
#include "app/file_chooser.h"
#include "connection/user_session.h"
#include "mainwindow/caps_lock.h"
#include "mainwindow/user_config.h"
#include "mainwindow/ventana_principal.h"
#include "mainwindow/window_factory.h"
#include "mainwindow/window_fixture.h"
#include "preferences/preference_general.h"
#include "preferences/preference_results.h"
#include "preferences/preferences_windows.h"
#include "support/read_only_folder.h"
#include "support/test_files.h"
#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

using namespace test_files;

namespace {
const QStringList kGeneralKeys{"LANGUAGE",      "BG_COLOR",        "DECIMAL_POINT",
                               "USE_MARGINS_PDF", "NUM_FILES_PDF", "OPEN_INFO_MARKS",
                               "CORRECTION_WORKERS", "PATH_WORKSPACE", "PATH_LOGOS",     "PATH_STATEMENT_IMAGES"};

QStringList file_lines(const QString &path)
{
    QString text = QString::fromUtf8(read_all(path));
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text.split(QLatin1Char('\n'));
}

template <class Window>
Window *open_only()
{
    Window *found = nullptr;
    int n = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *x = qobject_cast<Window *>(w); x && x->isVisible()) {
            found = x;
            ++n;
        }
    return n == 1 ? found : nullptr;
}

QStringList built(preference_results &w)
{
    w.build_configuration_lines();
    return QStringList(w.vec_configuration_lines.begin(), w.vec_configuration_lines.end());
}
}  // namespace

class TestPreferencesServer : public QObject {
    Q_OBJECT

    QTemporaryDir home_;
    TestServer server_;
    VentanaPrincipal *window_ = nullptr;
    ScreenlessAnswers *answers_ = nullptr;
    user_config_values before_login_;  // the settings of a fresh run

    void login(const QString &user)
    {
        delete window_;
        window_ = nullptr;
        log_in(window_, server_.port(), user, user + QStringLiteral("-pass"), 10000);
    }

    // Logs out of the same window and in again as `user`: the same run.
    void log_in_again(const QString &user)
    {
        window_->session()->accionLogOutLanzada();
        QTRY_VERIFY(window_->lineEdit_user->isVisible());
        window_->lineEdit_user->setText(user);
        window_->lineEdit_pass->setText(user + QStringLiteral("-pass"));
        QTest::keyClick(window_->lineEdit_pass, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(window_->session()->QS_user_name == user && window_->menuBar()->isVisible(), 10000);
    }

    QString conf(const QString &user) const { return __QS_path_data + user + QStringLiteral(".conf"); }

    preference_results *open_results()
    {
        window_->actionResultsPreferences->trigger();
        return open_only<preference_results>();
    }

    preference_general *open_general()
    {
        window_->actionGeneralPreferences->trigger();
        return open_only<preference_general>();
    }

    QString folder(const QString &name) const
    {
        const QString path = home_.filePath(name);
        QDir().mkpath(path);
        return path;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(home_.isValid());
        qputenv("XDG_DATA_HOME", home_.filePath(QStringLiteral("data")).toLocal8Bit());
        // The default logos a login seeds, relative to the working folder.
        QVERIFY(QDir::setCurrent(home_.path()));
        QVERIFY(QDir().mkpath(QStringLiteral("user/logos")));
        QVERIFY(write_all(QStringLiteral("user/logos/zorvik_logo.png"), "default logo"));
        QVERIFY(server_.start(home_.filePath(QStringLiteral("server.sqlite")),
                              {{"alice", "alice-pass"}, {"bob", "bob-pass"}, {"carol", "carol-pass"},
                               {"dan", "dan-pass"}, {"erin", "erin-pass"}, {"fay", "fay-pass"}}));
        set_window_factory(nullptr);
        install_preferences_windows();
        before_login_ = VentanaPrincipal().current_user_config();
        set_caps_lock_hook([] { return false; });
    }

    void init() { answers_ = new ScreenlessAnswers; }

    void cleanup()
    {
        delete window_;
        window_ = nullptr;
        delete answers_;
        answers_ = nullptr;
        __b_forced_closed = false;
    }

    void results_saved_and_read_back()
    {
        login(QStringLiteral("alice"));
        QVERIFY(vec_results_configuration.empty());
        QPointer<preference_results> w = open_results();
        QVERIFY(w);
        QCOMPARE(w->windowModality(), Qt::ApplicationModal);
        QVERIFY(w->testAttribute(Qt::WA_DeleteOnClose));
        w->spin_box_correct->setValue(0.5);
        w->radioButton_letters->click();
        w->spinBox_qualitative->setValue(3);
        w->listWidget_numeric_mark->item(4)->setSelected(true);
        w->pushButton_add_mark2->click();
        w->lineEdit_correspondence_to_mark_2->setText(QStringLiteral("Mitad"));
        const QStringList saved = built(*w);
        w->pushButton_do->click();
        QTRY_VERIFY(w.isNull());

        // The ten general lines, then the nineteen results lines.
        const QStringList lines = file_lines(conf("alice"));
        QCOMPARE(lines.size(), 29);
        for (int i = 0; i < 10; ++i)
            QVERIFY2(lines[i].startsWith(kGeneralKeys[i] + QLatin1Char(':')), qPrintable(lines[i]));
        QCOMPARE(lines.mid(10), saved);
        QCOMPARE(lines[13], QString("CORRECT_SCORE:0.5"));
        QCOMPARE(lines[25], QString("CORRESPONDENCE_QUALITATIVE:;;4;;;;;;;;"));
        QCOMPARE(QStringList(vec_results_configuration.begin(), vec_results_configuration.end()), saved);

        // A fresh login reads them back into the window.
        login(QStringLiteral("alice"));
        QCOMPARE(QStringList(vec_results_configuration.begin(), vec_results_configuration.end()), saved);
        w = open_results();
        QVERIFY(w);
        QCOMPARE(w->spin_box_correct->value(), 0.5);
        QCOMPARE(w->listWidget_marks_added_2->item(0)->text(), QString("4"));
        QCOMPARE(w->lineEdit_correspondence_to_mark_2->text(), QString("Mitad"));
        QVERIFY(w->radioButton_letters->isChecked());
        // Closed without Save, the change discarded when asked: nothing changes.
        w->spin_box_correct->setValue(0.25);
        answers_->button = QMessageBox::Discard;
        w->close();
        answers_->button = 0;
        QCOMPARE(answers_->count_containing(QStringLiteral("There are changes that have not been saved.")), 1);
        QTRY_VERIFY(w.isNull());
        QCOMPARE(file_lines(conf("alice")).mid(10), saved);

        // Another user whose file holds no results lines starts from the defaults.
        QVERIFY(write_all(conf("bob"), "LANGUAGE:en\nBG_COLOR:0\n"));
        login(QStringLiteral("bob"));
        QVERIFY(vec_results_configuration.empty());
        w = open_results();
        QVERIFY(w);
        QCOMPARE(w->spin_box_correct->value(), 1.0);
        QCOMPARE(built(*w).value(14), QString("MARK_QUALITATIVE:0;1;2;3;4;5;6;7;8;9;10"));
        w->close();
        QTRY_VERIFY(w.isNull());
        window_->numFilesGroup->actions().at(1)->trigger();
        QCOMPARE(file_lines(conf("bob")).size(), 10);
    }

    void results_save_refused_by_the_folder()
    {
        login(QStringLiteral("alice"));
        read_only_folder locked(__QS_path_data);
        if (!locked.usable() || !locked.lock())
            QSKIP("no read-only folder can be made here");
        QPointer<preference_results> w = open_results();
        QVERIFY(w);
        w->pushButton_do->click();
        QTRY_VERIFY(w.isNull());
        QCOMPARE(answers_->count_containing(QStringLiteral("could not be saved")), 1);
    }

    void general_folders_browsed()
    {
        login(QStringLiteral("alice"));
        QPointer<preference_general> g = open_general();
        QVERIFY(g);
        QCOMPARE(g->windowModality(), Qt::ApplicationModal);
        QCOMPARE(g->lineEdit_config_files->text(), __QS_path_data);
        QCOMPARE(g->lineEdit_import_save_test->text(), __QS_path_workspace);
        QCOMPARE(g->lineEdit_path_logos->text(), __QS_path_logos);
        QVERIFY(g->lineEdit_config_files->isReadOnly());

        // Cancelled: unchanged.
        const QString workspace = __QS_path_workspace;
        answers_->folder.clear();
        g->button_browse_import_save_test->click();
        QCOMPARE(g->lineEdit_import_save_test->text(), workspace);
        // Writable: with one trailing separator; the program's folder waits for Save.
        answers_->folder = folder(QStringLiteral("tests_here"));
        g->button_browse_import_save_test->click();
        QCOMPARE(g->lineEdit_import_save_test->text(), home_.filePath(QStringLiteral("tests_here/")));
        QCOMPARE(__QS_path_workspace, workspace);
        // Browse starts in the folder the field names, also one typed there.
        g->lineEdit_import_save_test->setText(folder(QStringLiteral("typed")));
        answers_->folder.clear();
        g->button_browse_import_save_test->click();
        QCOMPARE(answers_->starts.last(), folder(QStringLiteral("typed")));
        // Unwritable: the warning, the field as it was.
        read_only_folder locked(folder(QStringLiteral("locked")));
        if (locked.usable() && locked.lock()) {
            answers_->folder = home_.filePath(QStringLiteral("locked"));
            g->button_browse_path_logos->click();
            QCOMPARE(answers_->count_containing(QStringLiteral("You don't have permissions to write")), 1);
            QCOMPARE(g->lineEdit_path_logos->text(), __QS_path_logos);
        }
        g->close();
        QTRY_VERIFY(g.isNull());
    }

    // Typed folders on "Save": a web address is refused with a word and the
    // window stays with what was typed; a file: URL is taken as its folder.
    void general_folders_typed()
    {
        login(QStringLiteral("alice"));
        const QString workspace = __QS_path_workspace;
        QPointer<preference_general> g = open_general();
        QVERIFY(g);
        for (const QString &typed : {QStringLiteral("https://example.com/tests"), QStringLiteral("smb://server/x")}) {
            g->lineEdit_import_save_test->setText(typed);
            const int before = answers_->count_containing(QStringLiteral("is not a folder of this computer"));
            g->pushButton_do->click();
            QCOMPARE(answers_->count_containing(QStringLiteral("is not a folder of this computer")), before + 1);
            QVERIFY(g && g->isVisible());
            QCOMPARE(g->lineEdit_import_save_test->text(), typed);
            QCOMPARE(__QS_path_workspace, workspace);
        }
        const QString tests = folder(QStringLiteral("typed_tests"));
        g->lineEdit_import_save_test->setText(QUrl::fromLocalFile(tests).toString());
        g->pushButton_do->click();
        QTRY_VERIFY(g.isNull());
        QCOMPARE(__QS_path_workspace, tests + QLatin1Char('/'));
    }

    void general_saved_with_the_logos()
    {
        login(QStringLiteral("alice"));
        const QString old_logos = __QS_path_logos;
        QCOMPARE(read_all(old_logos + QStringLiteral("zorvik_logo.png")), QByteArray("default logo"));
        QVERIFY(write_all(old_logos + QStringLiteral("school.png"), "old school"));
        const QString new_logos = folder(QStringLiteral("logos_new")) + QLatin1Char('/');
        QVERIFY(write_all(new_logos + QStringLiteral("school.png"), "new school"));
        const QString tests = folder(QStringLiteral("tests_saved")) + QLatin1Char('/');

        QPointer<preference_general> g = open_general();
        QVERIFY(g);
        answers_->folder = tests;
        g->button_browse_import_save_test->click();
        answers_->folder = new_logos;
        g->button_browse_path_logos->click();
        QCOMPARE(g->lineEdit_path_logos->text(), new_logos);
        QCOMPARE(g->spinBox_workers->value(), 0);
        QCOMPARE(g->spinBox_workers->text(), QStringLiteral("Automatic"));
        const int workers = std::min(2, g->spinBox_workers->maximum());
        g->spinBox_workers->setValue(workers);
        g->pushButton_do->click();
        QTRY_VERIFY(g.isNull());
        QCOMPARE(__ui32_correction_workers, quint32(workers));
        QCOMPARE(read_all(new_logos + QStringLiteral("zorvik_logo.png")), QByteArray("default logo"));
        QCOMPARE(read_all(new_logos + QStringLiteral("school.png")), QByteArray("new school"));
        QCOMPARE(__QS_path_workspace, tests);
        QCOMPARE(__QS_path_logos, new_logos);
        const QStringList lines = file_lines(conf("alice"));
        QVERIFY(lines.contains(QStringLiteral("PATH_WORKSPACE:") + tests));
        QVERIFY(lines.contains(QStringLiteral("PATH_LOGOS:") + new_logos));
        QVERIFY(lines.contains(QStringLiteral("CORRECTION_WORKERS:%1").arg(workers)));

        // From an empty logos folder a new one gets the default logos.
        __QS_path_logos = folder(QStringLiteral("logos_empty")) + QLatin1Char('/');
        const QString fresh = folder(QStringLiteral("logos_fresh")) + QLatin1Char('/');
        g = open_general();
        QVERIFY(g);
        answers_->folder = fresh;
        g->button_browse_path_logos->click();
        g->pushButton_do->click();
        QTRY_VERIFY(g.isNull());
        QCOMPARE(QDir(fresh).entryList(QDir::Files), QStringList{"zorvik_logo.png"});
        // The count stays what was saved, and a fresh login reads it back.
        QCOMPARE(__ui32_correction_workers, quint32(workers));
        __ui32_correction_workers = 0;
        login(QStringLiteral("alice"));
        QCOMPARE(__ui32_correction_workers, quint32(workers));
        __ui32_correction_workers = 0;
    }

    void general_restored_at_once()
    {
        login(QStringLiteral("alice"));
        const QString user = __QS_path_user;
        __QS_path_workspace = folder(QStringLiteral("elsewhere")) + QLatin1Char('/');
        window_->write_user_config();
        QPointer<preference_general> g = open_general();
        QVERIFY(g);
        g->pushButto_restore->click();
        QCOMPARE(__QS_path_workspace, QDir::toNativeSeparators(user + QStringLiteral("my_tests/")));
        QCOMPARE(__QS_path_logos, QDir::toNativeSeparators(user + QStringLiteral("logos/")));
        QCOMPARE(g->lineEdit_import_save_test->text(), __QS_path_workspace);
        QCOMPARE(g->lineEdit_path_logos->text(), __QS_path_logos);
        // Closed without Save: the file still holds the old folder.
        g->close();
        QTRY_VERIFY(g.isNull());
        QVERIFY(file_lines(conf("alice")).contains(QStringLiteral("PATH_WORKSPACE:") + home_.filePath("elsewhere/")));
    }

    // A blank at the end of each preferences text: the file holds it, the
    // next login reads it back, and the results preferences show it.
    void blanks_at_the_end_read_back_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("shown");  // what the results form builds from it; empty for a folder
        QTest::newRow("tests folder") << "PATH_WORKSPACE" << home_.filePath("Exams ") << QString();
        QTest::newRow("tests folder, blanks both ends") << "PATH_WORKSPACE" << " /t/Exams  " << QString();
        QTest::newRow("logos folder") << "PATH_LOGOS" << home_.filePath("logos /") + " " << QString();
        QTest::newRow("statement images") << "PATH_STATEMENT_IMAGES" << home_.filePath("images ") << QString();
        QTest::newRow("pass text") << "TEXT_APPROVED" << "Apto " << "TEXT_APPROVED:Apto ";
        QTest::newRow("fail text") << "TEXT_FAILED" << "No apto  " << "TEXT_FAILED:No apto  ";
        QTest::newRow("band text") << "CORRESPONDENCE_TEXT" << "Suspenso;Aprobado "
                                   << "CORRESPONDENCE_TEXT:Suspenso;Aprobado ;;;;;;;;;";
        QTest::newRow("custom value") << "CUSTOM_MARK_VALUES" << "5;Aprobado " << "CUSTOM_MARK_VALUES:5;Aprobado ";
    }
    void blanks_at_the_end_read_back()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QString, shown);
        login(QStringLiteral("carol"));
        QString *folder = key == QLatin1String("PATH_WORKSPACE") ? &__QS_path_workspace
                          : key == QLatin1String("PATH_LOGOS")   ? &__QS_path_logos
                          : key == QLatin1String("PATH_STATEMENT_IMAGES") ? &__QS_path_user_statement_images
                                                                          : nullptr;
        const QString line = key + QLatin1Char(':') + value;
        if (folder)
            *folder = value;
        else
            vec_results_configuration = {line};
        window_->write_user_config();
        QVERIFY(file_lines(conf("carol")).contains(line));
        if (folder)
            folder->clear();
        else
            vec_results_configuration.clear();

        login(QStringLiteral("carol"));
        if (folder) {
            QCOMPARE(*folder, value);
        } else {
            QCOMPARE(QStringList(vec_results_configuration.begin(), vec_results_configuration.end()), QStringList{line});
            QPointer<preference_results> w = open_results();
            QVERIFY(w);
            QVERIFY2(built(*w).contains(shown), qPrintable(built(*w).join(QLatin1Char('|'))));
            w->close();
            QTRY_VERIFY(w.isNull());
        }
        QFile::remove(conf("carol"));
    }

    // In one run, a teacher without a settings file starts from the defaults
    // after another changed every setting of hers; the first gets hers back;
    // a menu checks none of its entries for a value it does not list.
    void second_teacher_starts_from_the_defaults()
    {
        QFile::remove(conf("erin"));
        QFile::remove(conf("fay"));
        login(QStringLiteral("erin"));
        const auto checked = [](QActionGroup *group) {
            return group->checkedAction() ? group->checkedAction()->data() : QVariant();
        };
        // Every setting of hers changed through the program.
        QAction *spanish = nullptr;
        for (QAction *a : window_->languageGroup->actions())
            if (a->data().toString() == QLatin1String("es"))
                spanish = a;
        QVERIFY(spanish);
        spanish->trigger();
        window_->colorGroup->actions().at(3)->trigger();
        window_->decimalGroup->actions().at(1)->trigger();
        window_->marginsGroup->actions().at(1)->trigger();
        window_->numFilesGroup->actions().at(1)->trigger();
        __ui32_correction_workers = 4;
        __ui32_open_info_marks = 0;
        vec_results_configuration = {QStringLiteral("DECIMALS:1")};
        const QString erins_tests = folder(QStringLiteral("erins_tests")) + QLatin1Char('/');
        __QS_path_workspace = erins_tests;
        window_->write_user_config();
        QCOMPARE(window_->current_language(), QStringLiteral("es"));
        QCOMPARE(__ui32_bg_color, 3u);
        const QByteArray erins = read_all(conf("erin"));

        // What the program had before any login, with her own folders.
        const auto is_default = [&](const QString &user) {
            QVERIFY2(__QS_path_user.contains(user), qPrintable(__QS_path_user));
            user_config_values expected = before_login_;
            expected.path_workspace = QDir::toNativeSeparators(__QS_path_user + QStringLiteral("my_tests/"));
            expected.path_logos = QDir::toNativeSeparators(__QS_path_user + QStringLiteral("logos/"));
            expected.path_statement_images =
                QDir::toNativeSeparators(__QS_path_user + QStringLiteral("statements/images/"));
            QCOMPARE(user_config_text(window_->current_user_config()), user_config_text(expected));
            QCOMPARE(__QS_language, before_login_.language);
            // The language menu checks the language in force, or none when it does not list it.
            const QVariant language = checked(window_->languageGroup);
            QVERIFY2(!language.isValid() || language.toString() == __QS_language, qPrintable(language.toString()));
            QCOMPARE(checked(window_->colorGroup), QVariant(0));
            QCOMPARE(checked(window_->decimalGroup), QVariant(0));
            QCOMPARE(checked(window_->marginsGroup), QVariant(0));
            QCOMPARE(checked(window_->numFilesGroup), QVariant(0));
            // Nothing written for her until she changes a setting.
            QVERIFY(!QFileInfo::exists(conf(user)));
        };
        log_in_again(QStringLiteral("fay"));
        is_default(QStringLiteral("fay"));
        if (QTest::currentTestFailed())
            return;
        // The results preferences open on their defaults too.
        QPointer<preference_results> w = open_results();
        QVERIFY(w);
        QCOMPARE(w->spin_box_correct->value(), 1.0);
        w->close();
        QTRY_VERIFY(w.isNull());

        // The first teacher again: all of hers, as her file holds them.
        log_in_again(QStringLiteral("erin"));
        QCOMPARE(user_config_text(window_->current_user_config()).toUtf8(), erins);
        QCOMPARE(checked(window_->decimalGroup), QVariant(1));
        QCOMPARE(checked(window_->colorGroup), QVariant(3));
        QCOMPARE(checked(window_->languageGroup), QVariant(QStringLiteral("es")));
        log_in_again(QStringLiteral("fay"));
        is_default(QStringLiteral("fay"));

        // Values her menus do not list, after the first teacher's: no entry stays checked for hers.
        log_in_again(QStringLiteral("erin"));
        QVERIFY(write_all(conf("fay"), "LANGUAGE:fr\nBG_COLOR:9\nDECIMAL_POINT:;\nUSE_MARGINS_PDF:5\nNUM_FILES_PDF:7\n"));
        log_in_again(QStringLiteral("fay"));
        for (QActionGroup *group : {window_->languageGroup, window_->colorGroup, window_->decimalGroup,
                                    window_->marginsGroup, window_->numFilesGroup})
            if (const QAction *shown = group->checkedAction())
                QFAIL(qPrintable(shown->text()));
        QFile::remove(conf("fay"));
    }

    // After one teacher logs out and another logs in, the second's first save
    // dialog of each kind opens in the documents, not in the first's folder;
    // the same teacher logging in again keeps hers.
    void second_teacher_starts_afresh_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("filter");
        QTest::newRow("results") << int(saved_kind::results_csv) << "results_1234" << "*.csv";
        QTest::newRow("personalised sheets") << int(saved_kind::personal_sheets_pdf) << "sheets" << "PDF (*.pdf)";
        QTest::newRow("class list") << int(saved_kind::class_list_csv) << "class_list" << "excel .csv (*.csv)";
    }
    void second_teacher_starts_afresh()
    {
        QFETCH(int, kind);
        QFETCH(QString, name);
        QFETCH(QString, filter);
        const saved_kind k = saved_kind(kind);
        const QString own = QDir(user_own_folder()).filePath(with_filter_suffix(name, filter));
        login(QStringLiteral("alice"));
        const QString alices = folder(QStringLiteral("alices_exports"));
        answers_->save_file = alices + QStringLiteral("/mine");
        QVERIFY(!choose_save_as(window_, k, name, filter).isEmpty());
        answers_->save_file.clear();
        choose_save_as(window_, k, name, filter);
        QCOMPARE(QFileInfo(answers_->starts.last()).absolutePath(), alices);
        // The same teacher again: her folder.
        log_in_again(QStringLiteral("alice"));
        choose_save_as(window_, k, name, filter);
        QCOMPARE(QFileInfo(answers_->starts.last()).absolutePath(), alices);
        // Another teacher: the documents.
        log_in_again(QStringLiteral("dan"));
        choose_save_as(window_, k, name, filter);
        QCOMPARE(answers_->starts.last(), own);
    }
};

QTEST_MAIN(TestPreferencesServer)
#include "test_preferences_server.moc"
