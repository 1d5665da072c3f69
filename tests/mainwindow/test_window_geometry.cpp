// Every window on a school laptop's 1024 x 768 screen, with the desktop's
// scale at 100, 125 and 150 %, in each language: the window, the frame and
// title bar its window manager draws included, lies within the screen's
// available area, each of its buttons lies on it, whole, and each field Tab
// stops at can be brought into view. Each scale runs in a child process of
// its own (Qt takes the scale at start). CTest runs it on an X display of
// its own with a window manager (tests/support/x11_session); run offscreen,
// the screen is set by a configuration file and no window has a frame.
#include "app/core/records.h"
#include "app/screen_fit.h"
#include "editors/editor_fixture.h"
#include "editors/editors_windows.h"
#include "editors/exam_editor.h"
#include "app/core/globals.h"
#include "labels/labels_windows.h"
#include "mainwindow/ventana_principal.h"
#include "mainwindow/window_factory.h"
#include "preferences/preferences_windows.h"
#include "results/correction_results.h"
#include "results/results_windows.h"
#include "tests/results/results_fixture.h"
#include "sheets/print_general.h"
#include "statements/my_text_edit.h"
#include "statements/statement_editor.h"
#include "statements/statement_editor_hook.h"
#include "app/pdf_export.h"
#include "statements/statement_editor_windows.h"
#include "statements/statements_windows.h"
#include "students/set_names.h"
#include "students/students_windows.h"
#include "tests/support/window_shots.h"
#include "texttools/texttools_windows.h"
#include "texttools/character_window.h"
#include "texttools/image_editor.h"
#include "versions/set_permutations.h"
#include "versions/versions_windows.h"
#include "correction/info_marks.h"
#include "correction/correction_log.h"
#include "app/window_helpers.h"
#include "app/lost_connection_windows.h"
#include <QMessageBox>
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QLibraryInfo>
#include <QMainWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTextImageFormat>
#include <QDialog>
#include <QGridLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QToolBar>
#include <QTranslator>
#include <QWindow>
#include <QtTest>
#include <functional>
#include <memory>

namespace {
const char *kChild = "ZORVIK_GEOMETRY_SCALE";

// What is wrong with `window` on its screen, one line a fault.
QStringList misplaced(QWidget *window)
{
    QStringList faults;
    // A fractional scale rounds the window's logical size up by at most a pixel.
    const qreal scale = window->screen()->devicePixelRatio();
    const int rounding = qFuzzyCompare(scale, qreal(qRound(scale))) ? 0 : 1;
    const QRect area = window->screen()->availableGeometry().adjusted(0, 0, rounding, rounding);
    if (!area.contains(frame_geometry(window)))
        faults << QStringLiteral("window at %1,%2 %3x%4 out of %5x%6")
                      .arg(frame_geometry(window).x())
                      .arg(frame_geometry(window).y())
                      .arg(frame_geometry(window).width())
                      .arg(frame_geometry(window).height())
                      .arg(area.width())
                      .arg(area.height());
    // What scrolls to fit shows as it did.
    for (QScrollArea *a : window->findChildren<QScrollArea *>())
        if (a->property("scrolls_to_fit").toBool() && a->isVisible() && !(a->widget() && a->widget()->isVisible()))
            faults << a->objectName() + QStringLiteral(" shows nothing");
    for (QAbstractButton *b : window->findChildren<QAbstractButton *>()) {
        if (b->window() != window || !b->isVisible())
            continue;
        // Buttons a teacher scrolls to, or that a bar folds into its menu, are looked at there.
        bool scrolled = false;
        for (QWidget *p = b->parentWidget(); p && p != window; p = p->parentWidget())
            if (qobject_cast<QTabBar *>(p) || qobject_cast<QToolBar *>(p) ||
                (qobject_cast<QAbstractScrollArea *>(p->parentWidget()) &&
                 static_cast<QAbstractScrollArea *>(p->parentWidget())->viewport() == p))
                scrolled = true;
        // A dock tabbed behind another shows at a click on its tab.
        for (QWidget *p = b->parentWidget(); p && p != window; p = p->parentWidget())
            if (auto *dock = qobject_cast<QDockWidget *>(p); dock && dock->visibleRegion().isEmpty())
                if (auto *main = qobject_cast<QMainWindow *>(window); main && !main->tabifiedDockWidgets(dock).isEmpty())
                    scrolled = true;
        if (scrolled || qobject_cast<QDockWidget *>(b->parentWidget()))
            continue;
        const QString name = b->objectName() + QStringLiteral(" \"") + b->text() + QLatin1Char('"');
        // What of it its parents leave in view.
        QRect shown(b->mapTo(window, QPoint(0, 0)), b->size());
        for (QWidget *p = b->parentWidget(); p; p = p->parentWidget()) {
            shown &= QRect(p->mapTo(window, QPoint(0, 0)), p->size());
            if (p == window)
                break;
        }
        if (shown.size() != b->size())
            faults << name + QStringLiteral(" clipped to %1x%2 of %3x%4")
                                 .arg(shown.width())
                                 .arg(shown.height())
                                 .arg(b->width())
                                 .arg(b->height());
        const QRect on_screen(b->mapToGlobal(QPoint(0, 0)), b->size());
        if (!area.contains(on_screen))
            faults << name + QStringLiteral(" off the screen at %1,%2").arg(on_screen.x()).arg(on_screen.y());
    }
    return faults;
}

// The widgets Tab goes through, in order.
QList<QWidget *> tab_stops(QWidget *window)
{
    QList<QWidget *> stops;
    for (QWidget *w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() && w->isVisibleTo(window))
            stops << w;
    return stops;
}

// The fields Tab stops at that cannot be brought into view: each is
// scrolled to by every scroll it lies in, then must show on the screen.
QStringList unreachable(QWidget *window)
{
    QStringList faults;
    const QRect area = window->screen()->availableGeometry().adjusted(0, 0, 1, 1);
    for (QWidget *w : tab_stops(window)) {
        if (w->window() != window || !w->isVisible())
            continue;
        QList<QScrollArea *> areas;
        for (QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget())
            if (auto *a = qobject_cast<QScrollArea *>(p); a && a->widget() && a->widget()->isAncestorOf(w))
                areas << a;
        // The whole field, not only its cursor, as a scroll area brings a field with the focus into view.
        for (QScrollArea *a : areas) {
            const QRect r(w->mapTo(a->widget(), QPoint(0, 0)), w->size());
            a->ensureVisible(r.center().x(), r.center().y(), r.width() / 2 + 1, r.height() / 2 + 1);
        }
        QRect shown(w->mapTo(window, QPoint(0, 0)), w->size());
        for (QWidget *p = w->parentWidget(); p; p = p->parentWidget()) {
            shown &= QRect(p->mapTo(window, QPoint(0, 0)), p->size());
            if (p == window)
                break;
        }
        // A tall text box shows a few lines of itself; anything else shows whole.
        const QSize least = qobject_cast<QAbstractScrollArea *>(w) ? w->size().boundedTo(QSize(40, 20)) : w->size();
        const QRect on_screen(window->mapToGlobal(shown.topLeft()), shown.size());
        if (shown.width() < least.width() || shown.height() < least.height() || !area.contains(on_screen))
            faults << QStringLiteral("%1 %2 out of reach (%3x%4 of %5x%6 shown)")
                          .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName())
                          .arg(shown.width())
                          .arg(shown.height())
                          .arg(w->width())
                          .arg(w->height());
    }
    return faults;
}

// Shown, and framed where a window manager frames windows: only then is
// its frame counted.
bool framed_on_screen(QWidget *w)
{
    if (!QTest::qWaitForWindowExposed(w))
        return false;
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return true;
    return QTest::qWaitFor([w] { return frame_geometry(w) != w->geometry() || w->isFullScreen(); }, 15000);
}

// What is wrong with the window's place or what it holds, once settled.
QString faults_of(QWidget *w)
{
    QStringList faults;
    // A loaded machine may take its time to frame and place it: the wait ends as soon as all is well.
    QTest::qWaitFor([&] { return (faults = misplaced(w) + unreachable(w)).isEmpty(); }, 15000);
    return faults.join(QStringLiteral("; "));
}

struct_labels long_label(const QString &name, const QString &number)
{
    struct_labels l;
    l.label_name = name;
    l.color = QColor(60, 120, 216);
    l.QS_ref_number = number;
    return l;
}

using opener = std::function<QWidget *(VentanaPrincipal &)>;

QWidget *through_factory(VentanaPrincipal &main, window_kind kind, bool maximised)
{
    window_request r;
    r.kind = kind;
    r.test_kind = kind == window_kind::survey_editor ? 2 : 1;
    r.num_questions = 20;
    r.num_answers = 4;
    return main.open_window(r, maximised);
}
// The results window on a real correction run's result file, made once per process.
results_runs &corrected()
{
    static results_runs runs;
    static const bool made = runs.make();
    if (!made)
        qWarning("no correction run in this build");
    return runs;
}

std::vector<permutations_answers> &versions()
{
    static std::vector<permutations_answers> kept{{0, 1, 2, {'A', 'B', 'C', 'D', 'A'}}};
    return kept;
}

QWidget *open_results(VentanaPrincipal &m)
{
    results_runs &runs = corrected();
    static std::vector<struct_student> students;
    auto *w = new correction_results(versions(), runs.copy_run(runs.exam_run), runs.exam.exam, students, 1, &m);
    show_modal_window(w, true);
    return w;
}

// The summary of the same run, as it opens when the run ends.
QWidget *open_summary(VentanaPrincipal &m)
{
    results_runs &runs = corrected();
    const QString file = runs.copy_run(runs.exam_run);
    const QString output = QFileInfo(file).absolutePath() + QLatin1Char('/');
    auto *w = new correction_log(versions(), file, runs.exam.exam, {}, 1, {QStringLiteral("a.png"), QStringLiteral("b.png")},
                                 {}, output, output, {}, &m);
    show_modal_window(w, false);
    return w;
}
}  // namespace

Q_DECLARE_METATYPE(opener)

class TestWindowGeometry : public QObject {
    Q_OBJECT
private slots:
    void each_scale_data();
    void each_scale();
    void windows_fit_data();
    void windows_fit();
    void fitting_window_keeps_its_size();
    void statement_editor_leaves_room_to_write();
    void too_large_windows_scroll();
    void empty_middle_does_not_scroll();
    void unmaximised_window_fits();
    void long_message_scrolls();
    void banner_after_opening_fits();
    void keyboard_order_kept_data();
    void keyboard_order_kept();
    void screenshots();
};

void TestWindowGeometry::each_scale_data()
{
    QTest::addColumn<QString>("scale");
    for (const char *s : {"1", "1.25", "1.5"})
        QTest::newRow(s) << QString::fromLatin1(s);
}

// The table below, at each scale, in a process of its own.
void TestWindowGeometry::each_scale()
{
    if (qEnvironmentVariableIsSet(kChild))
        QSKIP("the child runs the table");
    QFETCH(QString, scale);
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kChild), scale);
    env.insert(QStringLiteral("QT_SCALE_FACTOR"), scale);
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("windows_fit"), QStringLiteral("fitting_window_keeps_its_size"),
                 QStringLiteral("statement_editor_leaves_room_to_write"), QStringLiteral("too_large_windows_scroll"),
                 QStringLiteral("keyboard_order_kept"), QStringLiteral("empty_middle_does_not_scroll"),
                 QStringLiteral("unmaximised_window_fits"),
                 QStringLiteral("long_message_scrolls"), QStringLiteral("banner_after_opening_fits")});
    QVERIFY(child.waitForStarted());
    QVERIFY(child.waitForFinished(240000));
    // The child's faults alone: a message this long would be cut short.
    QByteArrayList faults;
    for (const QByteArray &line : child.readAll().split('\n'))
        if (line.startsWith("FAIL!") || line.contains("Received signal") || line.contains("Loc: ["))
            faults << line;
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, faults.join('\n').constData());
}

void TestWindowGeometry::windows_fit_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<opener>("open");
    const QList<std::pair<const char *, opener>> windows{
        {"main window", [](VentanaPrincipal &m) { return static_cast<QWidget *>(&m); }},
        {"results preferences",
         [](VentanaPrincipal &m) { return through_factory(m, window_kind::results_preferences, false); }},
        {"general preferences",
         [](VentanaPrincipal &m) { return through_factory(m, window_kind::general_preferences, false); }},
        {"new test", [](VentanaPrincipal &m) { return through_factory(m, window_kind::new_test_chooser, false); }},
        {"exam editor", [](VentanaPrincipal &m) { return through_factory(m, window_kind::exam_editor, true); }},
        {"survey editor", [](VentanaPrincipal &m) { return through_factory(m, window_kind::survey_editor, true); }},
        // The questions of a survey of eight, on their own page below two bands of subjects.
        {"survey editor questions",
         [](VentanaPrincipal &m) {
             QWidget *w = through_factory(m, window_kind::survey_editor, true);
             w->findChild<QSpinBox *>(QStringLiteral("spinBox1"))->setValue(8);
             w->findChild<QSpinBox *>(QStringLiteral("spinBox2"))->setValue(6);
             w->findChild<QTabWidget *>(QStringLiteral("tabWidget"))->setCurrentIndex(1);
             return w;
         }},
        {"character map",
         [](VentanaPrincipal &) {
             auto *w = new CharacterWindow;
             w->setAttribute(Qt::WA_DeleteOnClose);
             w->show();
             return static_cast<QWidget *>(w);
         }},
        {"image editor",
         [](VentanaPrincipal &m) {
             static QTemporaryDir dir;
             const QString file = dir.filePath(QStringLiteral("figura.png"));
             QImage picture(640, 480, QImage::Format_RGB32);
             picture.fill(Qt::white);
             picture.save(file);
             Interface *w = Interface::self(&m);
             QTextImageFormat image;
             image.setName(file);
             w->SetFormat(image);
             // As the statement editor opens it, without waiting in it.
             w->open();
             return static_cast<QWidget *>(w);
         }},
        {"labels", [](VentanaPrincipal &m) { return through_factory(m, window_kind::labels, false); }},
        {"statement bank", [](VentanaPrincipal &m) { return through_factory(m, window_kind::statements, false); }},
        {"versions",
         [](VentanaPrincipal &m) {
             auto *w = new set_permutations(QStringLiteral("ana"), nullptr, {}, 1, 1, "1201", 20, 5,
                                            encuesta_parameters(), QStringList(), &m);
             show_modal_window(w, true);
             return static_cast<QWidget *>(w);
         }},
        {"names",
         [](VentanaPrincipal &m) {
             auto *w = new set_names(QStringLiteral("ana"), nullptr, {}, 1, 1, 1, "1201", 20, encuesta_parameters(),
                                     QStringList(), &m);
             show_modal_window(w, true);
             return static_cast<QWidget *>(w);
         }},
        {"reference marks",
         [](VentanaPrincipal &m) {
             auto *d = new info_marks(true, &m);
             show_modal_window(d, false);
             return static_cast<QWidget *>(d);
         }},
        {"message",
         [](VentanaPrincipal &m) {
             auto *box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Zorvik"),
                                         QCoreApplication::translate("VentanaPrincipal", "There are changes that have not been saved."),
                                         QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, &m);
             // A list of files.
             QStringList files;
             for (int i = 1; i <= 12; ++i)
                 files << QStringLiteral("escaneo_%1_alumnado_de_segundo_curso.png").arg(i);
             box->setInformativeText(files.join(QLatin1Char('\n')));
             show_modal_window(box, false);
             return static_cast<QWidget *>(box);
         }},
        {"statement editor",
         [](VentanaPrincipal &m) {
             statements::statement_editor_request r;
             r.user = QStringLiteral("ana");
             r.labels = {long_label(QString(60, QLatin1Char('M')), QStringLiteral("21"))};
             return statements::open_statement_editor(r, &m);
         }},
        {"results", open_results},
        {"correction summary", open_summary},
        {"combine results",
         [](VentanaPrincipal &m) {
             window_request r;
             r.kind = window_kind::combine_results;
             r.test_code = QStringLiteral("1201");
             r.test_kind = 1;
             r.num_questions = 20;
             r.num_answers = 4;
             return m.open_window(r, false);
         }},
        {"pdf viewer",
         [](VentanaPrincipal &m) {
             static QTemporaryDir dir;
             const QString pdf = dir.filePath(QStringLiteral("pdf_aux.pdf"));
             if (!QFile::exists(pdf)) {
                 QPdfWriter writer(pdf);
                 QPainter p(&writer);
                 p.drawText(QPointF(200, 200), QStringLiteral("Examen"));
             }
             window_request r;
             r.kind = window_kind::pdf_viewer;
             r.result_file = pdf;
             return m.open_window(r, false);
         }},
        {"text editor",
         [](VentanaPrincipal &m) {
             static QTextEdit target;
             target.setHtml(QStringLiteral("<p><b>Examen final</b> de <i>Física</i></p>"));
             window_request r;
             r.kind = window_kind::text_editor;
             r.target = &target;
             r.caller = &m;
             return m.open_window(r, false);
         }},
        {"print templates",
         [](VentanaPrincipal &m) {
             auto *d = new print_general(true, &m);
             d->setAttribute(Qt::WA_DeleteOnClose);
             d->show();
             return static_cast<QWidget *>(d);
         }},
    };
    for (const char *language : {"en", "es", "ca"})
        for (const auto &[name, open] : windows)
            QTest::addRow("%s %s", name, language) << QString::fromLatin1(language) << open;
}

void TestWindowGeometry::windows_fit()
{
    if (!qEnvironmentVariableIsSet(kChild))
        QSKIP("run by each_scale at each scale");
    QFETCH(QString, language);
    QFETCH(opener, open);
    QTranslator program, qt;
    QVERIFY(program.load(QStringLiteral(":/myresources/trans_") + language));
    QApplication::installTranslator(&program);
    if (qt.load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qt);
    {
        VentanaPrincipal main;
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QPointer<QWidget> w = open(main);
        QVERIFY(w);
        QVERIFY(framed_on_screen(w));
        const QString faults = faults_of(w);
        // With ZORVIK_GEOMETRY_SHOTS set to a folder: the screen as the teacher sees it.
        if (const QString shots = qEnvironmentVariable("ZORVIK_GEOMETRY_SHOTS"); !shots.isEmpty())
            w->screen()->grabWindow(0).save(QStringLiteral("%1/%2 at %3.png")
                                                .arg(shots, QString::fromLatin1(QTest::currentDataTag()),
                                                     qEnvironmentVariable(kChild)));
        QVERIFY2(faults.isEmpty(), qPrintable(faults));
        if (w != &main)
            delete w;
    }
    QApplication::removeTranslator(&program);
    QApplication::removeTranslator(&qt);
}

// A window that fits is left exactly as it was: its size, and every widget's place.
void TestWindowGeometry::fitting_window_keeps_its_size()
{
    if (!qEnvironmentVariableIsSet(kChild))
        QSKIP("run by each_scale at each scale");
    QWidget small;
    auto *ok = new QPushButton(QStringLiteral("OK"), &small);
    ok->setGeometry(20, 120, 80, 28);
    small.resize(300, 160);
    small.move(40, 30);
    small.show();
    QVERIFY(QTest::qWaitForWindowExposed(&small));
    QCOMPARE(small.size(), QSize(300, 160));
    // A fractional scale places it to the nearest device pixel.
    QVERIFY2((small.pos() - QPoint(40, 30)).manhattanLength() <= 2, qPrintable(QStringLiteral("at %1,%2").arg(small.x()).arg(small.y())));
    QCOMPARE(ok->geometry(), QRect(20, 120, 80, 28));
    QCOMPARE(small.findChildren<QAbstractScrollArea *>().size(), 0);
}

// A window laid out by hand (760 x 640) and one by a layout (a list of at
// least 700 x 600), each with its buttons at the bottom: where the screen
// holds them (1024 x 768 at 100 %) they stay as they are; where it does
// not, all but the buttons scrolls (a list that scrolls by itself gives up
// height) and the buttons keep their size, in view.
void TestWindowGeometry::too_large_windows_scroll()
{
    if (!qEnvironmentVariableIsSet(kChild))
        QSKIP("run by each_scale at each scale");
    const bool room = window_room(nullptr, nullptr).height() >= 640 + 20;
    const auto scrolls = [](const QWidget *w) {
        for (const QWidget *p = w->parentWidget(); p; p = p->parentWidget())
            if (qobject_cast<const QScrollArea *>(p))
                return true;
        return false;
    };
    QWidget by_hand;
    by_hand.setObjectName(QStringLiteral("by_hand"));
    by_hand.resize(760, 640);
    auto *field = new QLineEdit(&by_hand);
    field->setGeometry(20, 20, 700, 24);
    auto *list = new QListWidget(&by_hand);
    list->setGeometry(20, 60, 700, 500);
    auto *ok = new QPushButton(QStringLiteral("OK"), &by_hand);
    ok->setGeometry(560, 590, 80, 28);
    auto *cancel = new QPushButton(QStringLiteral("Cancel"), &by_hand);
    cancel->setGeometry(650, 590, 80, 28);
    by_hand.move(10, 10);
    by_hand.show();
    QVERIFY(QTest::qWaitForWindowExposed(&by_hand));
    QVERIFY2(misplaced(&by_hand).isEmpty(), qPrintable(misplaced(&by_hand).join(QStringLiteral("; "))));
    QCOMPARE(scrolls(field), !room);
    QCOMPARE(scrolls(ok) || scrolls(cancel), false);
    QCOMPARE(ok->size(), QSize(80, 28));
    if (room) {
        QCOMPARE(by_hand.size(), QSize(760, 640));
        QCOMPARE(ok->geometry(), QRect(560, 590, 80, 28));
        QCOMPARE(list->geometry(), QRect(20, 60, 700, 500));
    }

    QDialog laid;
    auto *layout = new QVBoxLayout(&laid);
    auto *tall = new QListWidget(&laid);
    tall->setMinimumSize(700, 600);
    layout->addWidget(tall);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &laid);
    layout->addWidget(buttons);
    laid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&laid));
    QVERIFY2(misplaced(&laid).isEmpty(), qPrintable(misplaced(&laid).join(QStringLiteral("; "))));
    // The list scrolls by itself: it gives up some of its least height.
    QCOMPARE(tall->height() < 600, !room);
    QVERIFY(!scrolls(buttons));
}

// A main window yet to open its document (the marks editor: an empty
// central widget between docks of tools), drawn larger than the screen and
// maximised: its empty middle shows no scroll bars, at any scale.
void TestWindowGeometry::empty_middle_does_not_scroll()
{
    if (!qEnvironmentVariableIsSet(kChild))
        QSKIP("run by each_scale at each scale");
    QMainWindow window;
    window.setCentralWidget(new QWidget);
    auto *dock = new QDockWidget(QStringLiteral("Tools"), &window);
    auto *tools = new QWidget;
    auto *column = new QVBoxLayout(tools);
    for (int i = 0; i < 6; ++i)
        column->addWidget(new QPushButton(QStringLiteral("Tool %1").arg(i)));
    dock->setWidget(tools);
    window.addDockWidget(Qt::LeftDockWidgetArea, dock);
    window.resize(1000, 740);
    window.showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!qobject_cast<QScrollArea *>(window.centralWidget()));
    QVERIFY2(misplaced(&window).isEmpty(), qPrintable(misplaced(&window).join(QStringLiteral("; "))));
}

// A window drawn larger than the screen and opened maximised (the editors),
// then restored by the teacher (a double-click on its title): it comes back
// within the screen, its title bar and buttons in view.
void TestWindowGeometry::unmaximised_window_fits()
{
    if (!qEnvironmentVariableIsSet(kChild))
        QSKIP("run by each_scale at each scale");
    // A window, as the editors are: a window manager may keep a dialog from maximising.
    QWidget window;
    auto *column = new QVBoxLayout(&window);
    column->addWidget(new QListWidget(&window));
    column->addWidget(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &window));
    window.resize(1100, 900);
    window.move(-40, -60);
    window.showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The window system gives it back the size it was drawn at, then it fits.
    QTRY_VERIFY(window.isMaximized() && frame_geometry(&window) != window.geometry());
    window.showNormal();
    QTRY_VERIFY(!window.isMaximized());
    QTRY_VERIFY2(misplaced(&window).isEmpty(), qPrintable(misplaced(&window).join(QStringLiteral("; "))));
}

// A message taller than the screen (the files a merge could not copy, one
// a line): its text scrolls, its buttons stay on the screen.
void TestWindowGeometry::long_message_scrolls()
{
    if (!qEnvironmentVariableIsSet(kChild))
        QSKIP("run by each_scale at each scale");
    QStringList files;
    for (int i = 1; i <= 60; ++i)
        files << QStringLiteral("/home/ana/zorvik/1201/escaneo_%1.png").arg(i);
    // Over the window it comes from, whose frame tells the box's own before the box is drawn.
    QWidget opener;
    opener.resize(400, 300);
    opener.show();
    QVERIFY(framed_on_screen(&opener));
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Zorvik"), QStringLiteral("These files could not be copied:"),
                    QMessageBox::Ok, &opener);
    box.setInformativeText(files.join(QLatin1Char('\n')));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QTRY_VERIFY2(misplaced(&box).isEmpty(), qPrintable(misplaced(&box).join(QStringLiteral("; "))));
    const QScrollArea *text = box.findChild<QScrollArea *>();
    QVERIFY(text);
    // The box is laid out around its scrolling text, above its buttons.
    const QWidget *buttons = box.findChild<QDialogButtonBox *>();
    QTRY_VERIFY(box.rect().contains(text->geometry()) && text->geometry().bottom() < buttons->y() &&
                text->height() > buttons->height());
}

// A lost connection while the statement editor holds unsent text: the
// window stays open and grows a notice above its text after it was shown
// and placed; it is fitted again, its bottom and its fields on the screen.
void TestWindowGeometry::banner_after_opening_fits()
{
    if (!qEnvironmentVariableIsSet(kChild))
        QSKIP("run by each_scale at each scale");
    VentanaPrincipal main;
    main.show();
    QVERIFY(framed_on_screen(&main));
    statements::statement_editor_request r;
    r.user = QStringLiteral("ana");
    QPointer<statement_editor> e = qobject_cast<statement_editor *>(statements::open_statement_editor(r, &main));
    QVERIFY(e);
    QVERIFY(framed_on_screen(e));
    QString faults = faults_of(e);
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
    QTest::keyClicks(e->lineEdit_name, QStringLiteral("Tema 1"));
    QVERIFY(e->actionSave->isEnabled());
    __b_forced_closed = true;
    e->close();
    __b_forced_closed = false;
    QVERIFY(e && e->isVisible());
    const QWidget *notice = e->findChild<QWidget *>(QStringLiteral("lost_connection_notice"));
    QVERIFY(notice);
    QTRY_VERIFY(notice->isVisible());
    faults = faults_of(e);
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
    const QRect banner(notice->mapToGlobal(QPoint(0, 0)), notice->size());
    QVERIFY(e->screen()->availableGeometry().contains(banner));
    connection_back();
    delete e;
}

void TestWindowGeometry::keyboard_order_kept_data()
{
    QTest::addColumn<bool>("main_window");
    QTest::addColumn<QString>("fields");
    for (const bool main_window : {false, true})
        for (const char *fields : {"on a page", "in a layout", "by hand"})
            if (!(main_window && QByteArray(fields) == "in a layout"))
                QTest::addRow("%s, fields %s", main_window ? "main window" : "dialog", fields)
                    << main_window << QString::fromLatin1(fields);
}

// Fields that move into a scroll keep the focus the window gave one of them
// and the order Tab goes through them; the scroll takes no stop of its own.
void TestWindowGeometry::keyboard_order_kept()
{
    if (!qEnvironmentVariableIsSet(kChild))
        QSKIP("run by each_scale at each scale");
    QFETCH(bool, main_window);
    QFETCH(QString, fields);
    std::unique_ptr<QWidget> window(main_window ? static_cast<QWidget *>(new QMainWindow) : new QDialog);
    auto *holder = main_window ? new QWidget : window.get();
    QWidget *parent = holder;
    QGridLayout *grid = nullptr;
    if (fields == QLatin1String("on a page")) {
        parent = new QWidget(holder);
        grid = new QGridLayout(parent);
    } else if (fields == QLatin1String("in a layout")) {
        grid = new QGridLayout;
    }
    QList<QLineEdit *> edits;
    for (int i = 0; i < 4; ++i) {
        auto *edit = new QLineEdit(parent);
        edit->setObjectName(QStringLiteral("edit_%1").arg(i));
        edits << edit;
        if (grid) {
            edit->setMinimumSize(700, 220);
            grid->addWidget(edit, i, 0);
        } else {
            edit->setGeometry(10, 10 + 220 * i, 700, 24);
        }
    }
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, holder);
    if (grid) {
        auto *column = new QVBoxLayout(holder);
        if (parent == holder)
            column->addLayout(grid);
        else
            column->addWidget(parent);
        column->addWidget(buttons);
    } else {
        holder->setMinimumSize(760, 920);
        buttons->setGeometry(500, 880, 200, 30);
    }
    if (auto *main = qobject_cast<QMainWindow *>(window.get()))
        main->setCentralWidget(holder);
    window->resize(760, 930);
    edits[2]->setFocus();
    const QPointer<QLineEdit> moved = edits[0];
    const QList<QWidget *> before = tab_stops(window.get());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QApplication::setActiveWindow(window.get());
    QTRY_VERIFY(window->isActiveWindow());
    QVERIFY(!window->findChildren<QScrollArea *>().isEmpty());
    QVERIFY(moved && moved->isVisible());
    QCOMPARE(QApplication::focusWidget(), edits[2]);
    QCOMPARE(tab_stops(window.get()), before);
}

// The statement editor's text keeps most of a printed line beside its docks
// (306 px of 587 was too little): on a screen with room for it the docks
// stand side by side as before; on a narrower one they share a column, a
// tab each.
void TestWindowGeometry::statement_editor_leaves_room_to_write()
{
    if (!qEnvironmentVariableIsSet(kChild))
        QSKIP("run by each_scale at each scale");
    VentanaPrincipal main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    statements::statement_editor_request r;
    r.user = QStringLiteral("ana");
    QPointer<statement_editor> e = qobject_cast<statement_editor *>(statements::open_statement_editor(r, &main));
    QVERIFY(e);
    QVERIFY(QTest::qWaitForWindowExposed(e));
    const bool wide = e->screen()->availableGeometry().width() >= 1024;
    const QString where = QStringLiteral("text %1 px of a %2 px line, window %3")
                              .arg(e->textEdit->width())
                              .arg(printed_text_width())
                              .arg(e->width());
    QVERIFY2(e->textEdit->width() >= printed_text_width() * 0.6, qPrintable(where));
    QVERIFY2(e->tabifiedDockWidgets(e->dockWidget).isEmpty() == wide, qPrintable(where));
    QVERIFY(e->screen()->availableGeometry().contains(frame_geometry(e)));
    delete e;
}

// With ZORVIK_WINDOW_SHOTS set to a folder, under Xvfb with a window
// manager (QT_QPA_PLATFORM=xcb), the whole screen as the teacher sees it
// with each of these windows open, in ZORVIK_WINDOW_SHOTS_LANG; what is
// misplaced on it goes to "<folder>/misplaced.txt".
void TestWindowGeometry::screenshots()
{
    window_shots::session shots;
    if (!shots.active())
        QSKIP("set ZORVIK_WINDOW_SHOTS to a folder to save the screenshots");
    EditorFolders folders;
    VentanaPrincipal main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QFile log(qEnvironmentVariable("ZORVIK_WINDOW_SHOTS") + QStringLiteral("/misplaced.txt"));
    QVERIFY(log.open(QIODevice::Append | QIODevice::Text));
    const auto shoot = [&](QWidget *w, const QString &name) {
        if (!w || !QTest::qWaitForWindowExposed(w))
            return false;
        // The window manager's frame is drawn around it.
        if (!QTest::qWaitFor([w] { return frame_geometry(w) != w->geometry() || w->isMaximized(); }, 5000))
            return false;
        QCoreApplication::processEvents();
        log.write((name + QStringLiteral(": ") + misplaced(w).join(QStringLiteral("; ")) + QLatin1Char('\n')).toUtf8());
        return w->screen()->grabWindow(0).save(shots.file(name));
    };
    QVERIFY(shoot(&main, QStringLiteral("geometry_main_window")));
    QPointer<QWidget> prefs = through_factory(main, window_kind::results_preferences, false);
    QVERIFY(shoot(prefs, QStringLiteral("geometry_results_preferences")));
    delete prefs;
    // An exam of three labels of 60 characters, on its Basic Configuration.
    const QStringList names{QStringLiteral("Trigonometría esférica y geometría analítica del espacio, 2º"),
                            QStringLiteral("Termodinámica de los gases ideales y reales: problemas resue"),
                            QStringLiteral("Ecuaciones diferenciales ordinarias de primer orden: ejercic")};
    std::vector<struct_labels> labels;
    for (int k = 0; k < 3; ++k)
        labels.push_back(long_label(names[k], QString::number(21 + k)));
    const exam_parameters exam = sample_exam();
    struct_test_statements none;
    none.i32_test_code = exam.QS_code_in.toInt();
    QPointer<myQtApp> editor = new myQtApp(__QS_path_user, QStringLiteral("ana"), nullptr, exam, {1201}, labels, {},
                                           struct_label_attributes(), names, {}, none, false, &main);
    show_modal_window(editor, true);
    QVERIFY(shoot(editor, QStringLiteral("geometry_exam_editor_basic")));
    delete editor;
    statements::statement_editor_request r;
    r.user = QStringLiteral("ana");
    r.labels = labels;
    r.statement.QS_labels_id = QStringLiteral("21,22,23");
    QPointer<QWidget> statement = statements::open_statement_editor(r, &main);
    QVERIFY(shoot(statement, QStringLiteral("geometry_statement_editor")));
    delete statement;
    QPointer<QWidget> results = open_results(main);
    QVERIFY(shoot(results, QStringLiteral("geometry_results")));
    delete results;
    QPointer<QWidget> summary = open_summary(main);
    QVERIFY(shoot(summary, QStringLiteral("geometry_correction_summary")));
    delete summary;
}

// One 1024 x 768 screen, whatever the platform's default.
int main(int argc, char **argv)
{
    QTemporaryDir screens;
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen" && screens.isValid()) {
        const QString config = screens.filePath(QStringLiteral("screens.json"));
        QFile file(config);
        if (file.open(QIODevice::WriteOnly))
            file.write(R"({"screens": [{"name": "laptop", "x": 0, "y": 0, "width": 1024, "height": 768, "logicalDpi": 96}]})");
        file.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    }
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    fit_windows_to_screens();
    install_editors_windows();
    install_labels_windows();
    install_students_windows();
    install_versions_windows();
    install_statements_windows();
    install_preferences_windows();
    install_statement_editor_windows();
    install_texttools_windows();
    install_results_windows();
    TestWindowGeometry test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "test_window_geometry.moc"
