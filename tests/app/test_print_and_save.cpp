// The one print dialog and the save dialogs' rules: a machine without
// printers (the tests' own print set-up) prints to a PDF file that poppler reads back, every print ends
// with a word, and each kind of file saved starts in the folder the last one
// of its kind went to, else the user's documents, with a name of its own
// and its type's suffix, never the name of a file another kind saved.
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
    void saveDialogsStartWhereTheirKindWent();
    void saveNamesGetTheirSuffix_data();
    void saveNamesGetTheirSuffix();
    void proposalsNeverNameAnotherKindsFile();
    void openChoosersStartInTheirFolder();

private:
    QTemporaryDir home;
    QList<MessageRequest> messages;
};

void TestPrintAndSave::initTestCase()
{
    QVERIFY(home.isValid());
    // The tests' own print set-up has no printers (machine_printers.cpp),
    // whatever queues this machine has.
    QVERIFY2(QPrinterInfo::availablePrinterNames().isEmpty(),
             qPrintable(QPrinterInfo::availablePrinterNames().join(QLatin1Char(' '))));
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
    QCOMPARE(QFileInfo(printer.outputFileName()).absolutePath(), QFileInfo(user_own_folder()).absoluteFilePath());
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

void TestPrintAndSave::saveDialogsStartWhereTheirKindWent()
{
    forget_save_folders();
    QList<ChooserRequest> asked;
    QString answer;
    set_chooser_hook([&](const ChooserRequest &r) {
        asked << r;
        return answer;
    });
    QTemporaryDir place;
    QVERIFY(QDir(place.path()).mkpath(QStringLiteral("notas")));
    const QString own = user_own_folder();
    // The first of a kind: the user's documents, the name proposed, a title in her language.
    answer = place.filePath(QStringLiteral("notas/resultados_1ºB"));
    QCOMPARE(choose_save_as(nullptr, saved_kind::results_csv, QStringLiteral("resultados_1ºB"), QStringLiteral("*.csv")),
             answer + QStringLiteral(".csv"));
    QCOMPARE(asked.last().start, QDir(own).filePath(QStringLiteral("resultados_1ºB.csv")));
    QVERIFY(asked.last().saved == saved_kind::results_csv);
    QCOMPARE(asked.last().title, QStringLiteral("Save file"));
    // The next of that kind starts where the last went; another kind does not.
    answer.clear();
    choose_save_as(nullptr, saved_kind::results_csv, QStringLiteral("a/b"), QStringLiteral("*.csv"),
                   QStringLiteral("Export"));
    QCOMPARE(asked.last().start, place.filePath(QStringLiteral("notas/a_b.csv")));
    QCOMPARE(asked.last().title, QStringLiteral("Export"));
    choose_save_as(nullptr, saved_kind::class_list_csv, QStringLiteral("llista"), QStringLiteral("excel .csv (*.csv)"));
    QCOMPARE(asked.last().start, QDir(own).filePath(QStringLiteral("llista.csv")));
    // A cancel keeps the kind's folder; a folder export of the kind takes and keeps one too.
    choose_save_as(nullptr, saved_kind::results_csv, QStringLiteral("r"), QStringLiteral("*.csv"));
    QCOMPARE(asked.last().start, place.filePath(QStringLiteral("notas/r.csv")));
    answer = place.path();
    QCOMPARE(choose_save_folder(nullptr, saved_kind::sheet_images, QStringLiteral("Folder")), place.path());
    QVERIFY(asked.last().kind == ChooserRequest::Folder);
    QCOMPARE(asked.last().start, own);
    QCOMPARE(save_folder_of(saved_kind::sheet_images), QDir::cleanPath(place.path()));
    // A kind's folder that is gone leaves the documents.
    QVERIFY(QDir(place.filePath(QStringLiteral("notas"))).removeRecursively());
    QCOMPARE(save_folder_of(saved_kind::results_csv), own);
    forget_save_folders();
    QCOMPARE(save_folder_of(saved_kind::sheet_images), own);
}

void TestPrintAndSave::saveNamesGetTheirSuffix_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("proposed");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");
    const QString pdf = QStringLiteral("PDF (*.pdf)"), png = QStringLiteral("Png Image (*.png)");
    QTest::newRow("a CSV name under a PDF filter") << "versiones.csv" << pdf << "versiones.pdf" << "/x/v" << "/x/v.pdf";
    QTest::newRow("a dot in a name") << "resultados_Ann.Lee" << "*.csv" << "resultados_Ann.Lee.csv"
                                     << "/x/Ann.Lee.csv" << "/x/Ann.Lee.csv";
    QTest::newRow("one of the filter's own") << "hoja.JPG" << "Images (*.png *.jpg)" << "hoja.JPG" << "/x/page.PNG"
                                             << "/x/page.PNG";
    QTest::newRow("typed with an extension of its own") << "notas" << "Images (*.png *.jpg)" << "notas.png"
                                                        << "/x/notes.v2" << "/x/notes.v2";
    QTest::newRow("typed without") << "pagina_1" << png << "pagina_1.png" << "/x/page" << "/x/page.png";
    QTest::newRow("cancelled") << "plantilla" << pdf << "plantilla.pdf" << QString() << QString();
}

void TestPrintAndSave::saveNamesGetTheirSuffix()
{
    QFETCH(QString, name);
    QFETCH(QString, filter);
    QFETCH(QString, proposed);
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    forget_save_folders();
    QString start;
    set_chooser_hook([&](const ChooserRequest &r) {
        start = r.start;
        return typed;
    });
    QCOMPARE(choose_save_as(nullptr, saved_kind::page_image, name, filter), saved);
    QCOMPARE(start, QDir(user_own_folder()).filePath(proposed));
    forget_save_folders();
}

void TestPrintAndSave::proposalsNeverNameAnotherKindsFile()
{
    forget_save_folders();
    QTemporaryDir place;
    QString answer;
    QStringList starts;
    set_chooser_hook([&](const ChooserRequest &r) {
        starts << r.start;
        return answer;
    });
    const auto save = [&](saved_kind kind, const QString &name, const QString &file) {
        answer = file.isEmpty() ? QString() : place.filePath(file);
        const QString chosen = choose_save_as(nullptr, kind, name, QStringLiteral("*.csv"));
        if (!chosen.isEmpty()) {
            QFile f(chosen);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
    };
    const auto proposed = [&] { return QFileInfo(starts.last()).fileName(); };
    // The class list saved under the versions' name, and a versions_2.csv there already.
    save(saved_kind::class_list_csv, QStringLiteral("class_list"), QStringLiteral("versions.csv"));
    save(saved_kind::versions_csv, QStringLiteral("versions"), QStringLiteral("versions_2.csv"));
    save(saved_kind::versions_csv, QStringLiteral("versions"), QString());
    QCOMPARE(proposed(), QStringLiteral("versions_3.csv"));
    // Its own kind's file is proposed (the dialog asks before replacing it).
    save(saved_kind::versions_csv, QStringLiteral("versions_2"), QString());
    QCOMPARE(proposed(), QStringLiteral("versions_2.csv"));
    // Once the other kind's file is gone, its name is free again.
    QVERIFY(QFile::remove(place.filePath(QStringLiteral("versions.csv"))));
    save(saved_kind::versions_csv, QStringLiteral("versions"), QString());
    QCOMPARE(proposed(), QStringLiteral("versions.csv"));
    forget_save_folders();
}

void TestPrintAndSave::openChoosersStartInTheirFolder()
{
    // An open chooser starts where it is asked to, or in the user's folder; a
    // folder that is not there, the root, or a hidden one (the program's own
    // data, whose files the dialog hides) gives the tests folder, and a hidden
    // tests folder the user's own.
    QStringList starts;
    set_chooser_hook([&](const ChooserRequest &r) {
        starts << r.start;
        return QStringLiteral("/tmp/x/scan");
    });
    QTemporaryDir images;
    QCOMPARE(choose_open_file(nullptr, QStringLiteral("Open"), QString(), "Images (*.png)"), QStringLiteral("/tmp/x/scan"));
    QCOMPARE(starts.takeLast(), user_own_folder());
    choose_open_file(nullptr, QStringLiteral("Open"), images.filePath(QStringLiteral("pic.png")), "Images (*.png)");
    QCOMPARE(starts.takeLast(), images.filePath(QStringLiteral("pic.png")));
    choose_open_file(nullptr, QStringLiteral("Open"), QStringLiteral("/no/such/folder/names.csv"), "*.csv");
    QCOMPARE(starts.takeLast(), QDir(teacher_folder()).filePath(QStringLiteral("names.csv")));
    QCOMPARE(user_own_folder(), QDir::homePath());
    const QString workspace = __QS_path_workspace;
    QVERIFY(QDir(images.path()).mkpath(QStringLiteral("tests")));
    QVERIFY(QDir(images.path()).mkpath(QStringLiteral(".local/share/zorvik/tests")));
    __QS_path_workspace = images.filePath(QStringLiteral("tests")) + QLatin1Char('/');
    QCOMPARE(teacher_folder(), images.filePath(QStringLiteral("tests")));
    const QString hidden = images.filePath(QStringLiteral(".local/share/zorvik/tests"));
    const QString tests = images.filePath(QStringLiteral("tests"));
    const QList<std::pair<QString, QString>> unseen{{QStringLiteral("/"), tests},
                                                          {QStringLiteral("/names.csv"), tests + QStringLiteral("/names.csv")},
                                                          {hidden + QStringLiteral("/names.csv"), tests + QStringLiteral("/names.csv")}};
    for (const auto &[start, expected] : unseen) {
        choose_open_file(nullptr, QStringLiteral("Open"), start, "*.csv");
        QCOMPARE(starts.takeLast(), expected);
    }
    // A visible folder beside them still opens as asked.
    choose_folder(nullptr, QStringLiteral("Folder"), images.path());
    QCOMPARE(starts.takeLast(), images.path());
    __QS_path_workspace = hidden + QLatin1Char('/');
    QCOMPARE(teacher_folder(), user_own_folder());
    __QS_path_workspace = workspace;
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
