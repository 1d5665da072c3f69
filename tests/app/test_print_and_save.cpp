// The one print dialog and the save chooser's rules: a machine without
// printers prints to a PDF file that poppler reads back, every print ends
// with a word, and saved names get their type's suffix in the user's folder,
// never in one of the program's own.
#include "app/core/globals.h"
#include "app/file_chooser.h"
#include "app/message_box.h"
#include "app/print_dialog.h"
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <poppler-qt6.h>

namespace {
int draw_pages(QPrinter &printer, int pages)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return kPrintFailed;
    for (int k = 1; k <= pages; ++k) {
        painter.drawText(QPointF(100, 100), QStringLiteral("Page %1").arg(k));
        if (k < pages)
            printer.newPage();
    }
    return painter.end() ? pages : kPrintFailed;
}
}  // namespace

class TestPrintAndSave : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void dialogOffersPdfWithoutPrinters();
    void everyOutcomeSaysSo_data();
    void everyOutcomeSaysSo();
    void saveNamesGetSuffixInOwnFolder();
    void saveProposals_data();
    void saveProposals();

private:
    QTemporaryDir home;
    QList<MessageRequest> messages;
};

void TestPrintAndSave::initTestCase()
{
    QVERIFY(home.isValid());
    QVERIFY(QPrinterInfo::availablePrinterNames().isEmpty());
}

void TestPrintAndSave::init()
{
    messages.clear();
    set_message_hook([this](const MessageRequest &r) {
        messages << r;
        return int(QMessageBox::Ok);
    });
}

void TestPrintAndSave::cleanup()
{
    set_message_hook(nullptr);
    set_print_dialog_hook(nullptr);
    set_chooser_hook(nullptr);
}

void TestPrintAndSave::dialogOffersPdfWithoutPrinters()
{
    // The real dialog: its printer list offers the PDF file, preselected
    // on a name in the user's own folder; accepting prints there.
    QStringList offered;
    QString file_shown;
    QTimer::singleShot(0, this, [&] {
        auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        for (QComboBox *box : dialog->findChildren<QComboBox *>())
            for (int i = 0; i < box->count(); ++i)
                offered << box->itemText(i);
        file_shown = dialog->printer()->outputFileName();
        dialog->accept();
    });
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("sheet_%1").arg(QCoreApplication::applicationPid()));
    printer.setResolution(72);
    QVERIFY(print_with_dialog(nullptr, printer, 2, [](QPrinter &p) { return draw_pages(p, 2); }));
    QVERIFY2(offered.join(QLatin1Char('|')).contains(QStringLiteral("PDF")), qPrintable(offered.join('|')));
    QCOMPARE(QFileInfo(printer.outputFileName()).absolutePath(), QFileInfo(teacher_folder()).absoluteFilePath());
    QVERIFY(printer.outputFileName().endsWith(printer.docName() + QStringLiteral(".pdf")));
    std::unique_ptr<Poppler::Document> d = Poppler::Document::load(printer.outputFileName());
    QVERIFY(d);
    QCOMPARE(d->numPages(), 2);
    QVERIFY(d->page(1)->text(QRectF()).contains(QStringLiteral("Page 2")));
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].kind, MessageRequest::Success);
    QVERIFY(messages[0].text.contains(QDir::toNativeSeparators(printer.outputFileName())));
}

void TestPrintAndSave::everyOutcomeSaysSo_data()
{
    QTest::addColumn<int>("pages");
    QTest::addColumn<bool>("writable");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("says");
    QTest::newRow("printed") << 1 << true << int(MessageRequest::Success) << "printed to the file";
    QTest::newRow("empty range") << 0 << true << int(MessageRequest::Warning) << "Nothing was printed";
    QTest::newRow("cancelled") << int(kPrintCancelled) << true << int(MessageRequest::Warning) << "cancelled";
    QTest::newRow("unwritable file") << 1 << false << int(MessageRequest::Warning) << "could not be printed";
}

void TestPrintAndSave::everyOutcomeSaysSo()
{
    QFETCH(int, pages);
    QFETCH(bool, writable);
    QFETCH(int, kind);
    QFETCH(QString, says);
    const QString out = writable ? home.filePath(QStringLiteral("out_%1.pdf").arg(QTest::currentDataTag()))
                                 : home.filePath(QStringLiteral("missing/folder/out.pdf"));
    set_print_dialog_hook([&](QPrinter &p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(out);
        return true;
    });
    QPrinter printer;
    const bool printed = print_with_dialog(nullptr, printer, 1, [pages](QPrinter &p) {
        return pages > 0 ? draw_pages(p, pages) : pages;
    });
    QCOMPARE(printed, pages > 0 && writable);
    QCOMPARE(messages.size(), 1);
    QCOMPARE(int(messages[0].kind), kind);
    QVERIFY2(messages[0].text.contains(says), qPrintable(messages[0].text));

    // A cancelled dialog prints nothing and needs no word.
    messages.clear();
    set_print_dialog_hook([](QPrinter &) { return false; });
    bool painted = false;
    QVERIFY(!print_with_dialog(nullptr, printer, 1, [&](QPrinter &) { return painted = true, 1; }));
    QVERIFY(!painted);
    QVERIFY(messages.isEmpty());
}

void TestPrintAndSave::saveNamesGetSuffixInOwnFolder()
{
    QStringList starts;
    QString answer;
    set_chooser_hook([&](const ChooserRequest &r) {
        starts << r.start;
        return answer;
    });
    struct Case {
        QString typed, filter, start, saved, started;
    };
    const QString own = user_own_folder();
    const QList<Case> cases{
        {"/tmp/x/plantilla", "pdf(*.pdf)", QString(), "/tmp/x/plantilla.pdf", own},
        {"/tmp/x/page", "Png Image (*.png)", QDir::tempPath(), "/tmp/x/page.png", QDir::tempPath()},
        {"/tmp/x/page.PNG", "Png Image (*.png)", "page.png", "/tmp/x/page.PNG", QDir(own).filePath("page.png")},
        {"/tmp/x/notes.v2", "Images (*.png *.jpg)", QString(), "/tmp/x/notes.v2", own},
        {QString(), "pdf(*.pdf)", QString(), QString(), own},
    };
    for (const Case &c : cases) {
        answer = c.typed;
        QCOMPARE(choose_save_file(nullptr, QStringLiteral("Save"), c.start, c.filter), c.saved);
        QCOMPARE(starts.takeLast(), c.started);
    }
    QCOMPARE(own, QDir::homePath());
    // Open choosers start in the user's folder too; their answer is not touched.
    answer = QStringLiteral("/tmp/x/scan");
    QCOMPARE(choose_open_file(nullptr, QStringLiteral("Open"), QString(), "Images (*.png)"), answer);
    QCOMPARE(starts.takeLast(), own);
}

void TestPrintAndSave::saveProposals_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("proposed");  // "~" the home folder, "@" the tests folder
    QTest::addColumn<bool>("with_tests_folder");
    const QString pdf = QStringLiteral("PDF (*.pdf)"), csv = QStringLiteral("excel .csv (*.csv)");
    QTest::newRow("a CSV name under a PDF filter") << "@/versiones.csv" << pdf << "@/versiones.pdf" << true;
    QTest::newRow("no suffix") << "@/1_Exam/results/test_results" << "*.csv" << "@/1_Exam/results/test_results.csv"
                               << true;
    QTest::newRow("a dot in a name") << "@/1_Exam/results/test_results_Ann.Lee" << "*.csv"
                                     << "@/1_Exam/results/test_results_Ann.Lee.csv" << true;
    QTest::newRow("one of the filter's own") << "@/1_Exam/results/page.JPG" << "Images (*.png *.jpg)"
                                             << "@/1_Exam/results/page.JPG" << true;
    QTest::newRow("statement images") << "~/Zorvik/users/alice/statements/images/pic.png" << pdf << "@/pic.pdf"
                                      << true;
    QTest::newRow("statement images folder") << "~/Zorvik/users/alice/statements/images" << csv << "@" << true;
    QTest::newRow("the user's working files") << "~/Zorvik/users/alice/pdf_aux.pdf" << "Png Image (*.png)"
                                              << "@/pdf_aux.png" << true;
    QTest::newRow("logos") << "~/Zorvik/users/alice/logos/" << csv << "@" << true;
    QTest::newRow("a folder that is not there") << "user/" << csv << "@" << true;
    QTest::newRow("a file in one that is not there") << "/no/such/folder/names.csv" << csv << "@/names.csv" << true;
    QTest::newRow("a bare name") << "test" << pdf << "~/test.pdf" << true;
    QTest::newRow("no tests folder") << "~/Zorvik/users/alice/pdf_aux.pdf" << pdf << "~/pdf_aux.pdf" << false;
}

void TestPrintAndSave::saveProposals()
{
    QFETCH(QString, start);
    QFETCH(QString, filter);
    QFETCH(QString, proposed);
    QFETCH(bool, with_tests_folder);
    const QString home = QDir::homePath();
    const QString user = home + "/Zorvik/users/alice/";
    for (const char *folder : {"my_tests/1_Exam/results", "logos", "statements/images"})
        QVERIFY(QDir().mkpath(user + folder));
    struct kept_folders {
        QString *folders[5] = {&__QS_path_data, &__QS_path_user, &__QS_path_workspace, &__QS_path_logos,
                               &__QS_path_user_statement_images};
        QString values[5] = {*folders[0], *folders[1], *folders[2], *folders[3], *folders[4]};
        ~kept_folders()
        {
            for (int k = 0; k < 5; ++k)
                *folders[k] = values[k];
            set_chooser_hook(nullptr);
        }
    } kept;
    __QS_path_data = home + "/Zorvik/";
    __QS_path_user = user;
    __QS_path_workspace = with_tests_folder ? user + "my_tests/" : QString();
    __QS_path_logos = user + "logos/";
    __QS_path_user_statement_images = user + "statements/images/";
    const auto expand = [&](QString path) {
        if (path.startsWith('@'))
            path.replace(0, 1, user + "my_tests");
        else if (path.startsWith('~'))
            path.replace(0, 1, home);
        return path;
    };
    QStringList starts;
    set_chooser_hook([&](const ChooserRequest &r) {
        starts << r.start;
        return QString();
    });
    choose_save_file(nullptr, QStringLiteral("Save"), expand(start), filter);
    QCOMPARE(starts.value(0), expand(proposed));
    // An open chooser starts in the program's folders when asked to (the
    // statement images), but not in a folder that is not there.
    choose_open_file(nullptr, QStringLiteral("Open"), expand(start), filter);
    if (start.contains(QStringLiteral("statements/images")))
        QCOMPARE(starts.value(1), expand(start));
    if (start.startsWith(QStringLiteral("/no/")))
        QCOMPARE(starts.value(1), expand("@/names.csv"));
}

int main(int argc, char *argv[])
{
    // The user's own folder is a fresh home, so that nothing lands in the real one.
    QTemporaryDir user_home;
    qputenv("HOME", user_home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", user_home.filePath(QStringLiteral("config")).toLocal8Bit());
    QApplication app(argc, argv);
    TestPrintAndSave test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_print_and_save.moc"
