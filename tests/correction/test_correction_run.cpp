// Folder runs end to end on simulated scans of sheets drawn by our own code.
#include "app/core/file_replace.h"
#include "app/core/globals.h"
#include "app/message_box.h"
#include "correction/correction_hooks.h"
#include "correction/correction_log.h"
#include "correction/correction_runs.h"
#include "correction/folder_run.h"
#include "correction/recorrection.h"
#include "correction/result_file.h"
#include "correction/sheet_commit.h"
#include "correction/sheet_engine.h"
#include "tests/correction/correction_fixture.h"
#include "tests/support/test_files.h"
#include "tests/support/full_disk.h"
#include "tests/support/hostile_images.h"
#include "tests/support/read_only_folder.h"
#include "tests/support/captured_messages.h"
#include <algorithm>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QTimer>
#include <QTreeWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <cstring>
#include <random>
#include <unistd.h>

namespace {
// Runs the correction over folders of simulated scans and compares what it leaves: result rows,
// corrected images, box files, summary texts and temporaries. initTestCase draws seven scans into
// a shared folder, which the tests run directly or copy from into folders of their own. Some tests
// call the run functions with a silent progress, others the dialog functions while
// captured_messages answers the boxes. Disk failures come from FullDisk or from functions put in
// place of the real writes and renames. exam_run_through_the_dialogs needs the result file that
// exam_folder_end_to_end wrote before it.
const int kDpi = 150;

// A missing file and an empty one both read as an empty array, so two reads can compare equal with
// neither file there. The tests that compare old and new files of a sheet therefore check first
// that the old ones are not empty.
QByteArray read_all(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray link(const QByteArray &n) { return "=HIPERVINCULO(\"" + n + "_corrected.jpg\" ; \" " + n + "_link\") "; }

// Odd seeds tilt the sheet by 0.4 degrees and even ones by -0.3, so the shared scans lean both
// ways. The same seed gives the same options, which lets a test draw a scan again under the same
// conditions.
scan_sim::scan_options options(unsigned seed, bool upside_down = false)
{
    scan_sim::scan_options o;
    o.seed = seed;
    o.angle_degrees = seed % 2 ? 0.4 : -0.3;
    o.upside_down = upside_down;
    return o;
}

// Blurred noise with no sheet in it. Its size decides how far it gets: at 1300 x 1800 its marks
// are looked for and not found, at 600 x 800 it is refused as smaller than an answer sheet.
cv::Mat noise_photo(int w, int h)
{
    cv::Mat photo(h, w, CV_8UC3);
    cv::randu(photo, cv::Scalar::all(60), cv::Scalar::all(200));
    cv::GaussianBlur(photo, photo, cv::Size(9, 9), 3);
    return photo;
}

// Every file of `from`, hidden ones included, copied into `to` (emptied first).
void copy_folder(const QString &from, const QString &to)
{
    // Emptying the target makes the copy exact. Files present only in the target would otherwise
    // stay, and QFile::copy does not write over a file that exists. Hidden files have to come
    // along because an unfinished commit keeps its steps under names that begin with a dot.
    QDir(to).removeRecursively();
    QDir().mkpath(to);
    for (const QString &f : QDir(from).entryList(QDir::Files | QDir::Hidden))
        QFile::copy(from + "/" + f, to + "/" + f);
}

using test_files::hidden_files;

// A sheet's three as a folder holds them: its row, its corrected image, its box file.
struct sheet_three {
    // The row field holds every row that names the sheet, each ended by a newline, so a sheet
    // entered twice does not compare equal to the same sheet entered once.
    QByteArray row, image, boxes;
    // All three must match. A new row beside an old image equals neither the old set nor the new
    // one, which is how the tests below recognise a mix.
    bool operator==(const sheet_three &o) const { return row == o.row && image == o.image && boxes == o.boxes; }
};
// Reads the three from a folder given without a closing slash. A row is recognised by the name
// between commas, as in ",a_first.png,"; the link cell, where the name has other characters around
// it, does not match by itself.
sheet_three sheet_in(const QString &folder, const QString &result_name, const QString &name)
{
    sheet_three t;
    for (const QByteArray &r : test_files::result_rows(folder + "/" + result_name))
        if (r.contains("," + name.toLatin1() + ","))
            t.row += r + "\n";
    t.image = read_all(folder + "/" + name + "_corrected.jpg");
    t.boxes = read_all(folder + "/" + name + "_corrected.aio");
    return t;
}

// The path an open file descriptor names.
QByteArray path_of(int fd)
{
    char path[4096] = {};
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(fd);
    // readlink writes no closing zero byte. The array starts zeroed and one byte is held back from
    // the size, so the path ends properly even at full length. A failed call gives an empty array.
    return ::readlink(link.constData(), path, sizeof path - 1) > 0 ? QByteArray(path) : QByteArray();
}

// The real work behind a replaced rename function. Removals come through the same function with an
// empty target, so a replacement that only renamed would leave the files that were to be removed.
int rename_or_unlink(const QByteArray &from, const QByteArray &to)
{
    return to.isEmpty() ? ::unlink(from.constData()) : ::rename(from.constData(), to.constData());
}

// Qt lists hidden windows among the top-level ones too, and the first summary found is returned. A
// test that leaves its summary undeleted would hand it to the next test, so the tests delete
// theirs or wait until it is gone.
correction_log *open_summary()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *log = qobject_cast<correction_log *>(w))
            return log;
    return nullptr;
}
}  // namespace

// Qt Test runs these slots in the order they are declared, after initTestCase; if that one skips
// or fails, none of the others runs. The shared scans are not drawn again between tests, so a test
// that changes scans does so in a folder of its own, apart from the landscape scan the first run
// turns upright.
class TestCorrectionRun : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    // Ten questions of four answers under the code 1234. Expected values further down rest on
    // these numbers: the 10 * 4 box lines of a box file, the ten last cells of a row, and the name
    // 1234_zorvik_result_global.xm.
    test_fixture exam_ = make_exam_fixture("1234", 10, 4);
    QString input_, output_;

    // One sheet corrected by a folder run into `run`'s "out", then another
    // student's sheet under its name in "in", to be corrected again.
    struct sheet_to_recorrect {
        // The input folder ends with a slash and the output folder does not, so callers add one
        // where a run or a request needs it. result_file is the full path, result_name its last
        // part, used to find the same file in copies of the folder.
        QString in, out, name, result_file, result_name;
    };
    // Afterwards the output folder holds the first student's results while the scan of that name
    // already shows someone else, so correcting it again has to change the row and the image. If a
    // copy or a write fails an empty struct comes back, and callers check result_file before they
    // use the rest.
    sheet_to_recorrect corrected_once(const QTemporaryDir &run)
    {
        sheet_to_recorrect s{run.filePath("in/"), run.filePath("out"), "a_first.png", {}, {}};
        QDir().mkpath(s.in);
        QDir().mkpath(s.out);
        if (!QFile::copy(input_ + s.name, s.in + s.name))
            return {};
        // The folder run comes before the scan is replaced: its results are the old state that the
        // re-correction tests start from and compare with.
        SilentProgress progress;
        s.result_file = run_exam_folder(s.in, exam_.exam, s.out + "/", progress).QS_File_zorvik;
        s.result_name = QFileInfo(s.result_file).fileName();
        // Differs from the first student in id, in the next two entries and in the answers, so old
        // and new rows can not be mistaken for each other.
        const student_sheet other{{8, 7, 6, 5, 4, 3, 2, 1}, {2}, {1, 2}, {{}, {0, 2}, {3}, {3}, {3}, {3}, {2}, {1}, {0}, {0}}};
        if (!write_scan(exam_.scan(other, kDpi, options(9)), s.in + s.name))
            return {};
        return s;
    }

private slots:
    void initTestCase()
    {
        // Asked before anything is drawn: without the drawers or the recognition the whole class
        // is skipped rather than failed.
        if (!make_recognition_engine())
            QSKIP("the sheet drawers or the mark recognition are not part of this build");
        input_ = dir_.filePath("scans/");
        output_ = dir_.filePath("results/");
        QVERIFY(QDir().mkpath(input_));
        QVERIFY(QDir().mkpath(output_));
        // Boxes are counted from 0 and the row shows them from 1: {3} is written as 4, an empty
        // list as an empty cell, two boxes as "?". The id and the two entries after it are written
        // as they stand, so {1} and {0, 5} become 1 and 05.
        const student_sheet first{{1, 2, 3, 4, 5, 6, 7, 8}, {1}, {0, 5}, {{0}, {1}, {2}, {3}, {0}, {1}, {2}, {3}, {0}, {1}}};
        const student_sheet second{{8, 7, 6, 5, 4, 3, 2, 1}, {2}, {1, 2}, {{}, {0, 2}, {3}, {3}, {3}, {3}, {2}, {1}, {0}, {0}}};
        QVERIFY(write_scan(exam_.scan(first, kDpi, options(1)), input_ + "a_first.png"));
        QVERIFY(write_scan(exam_.scan(second, kDpi, options(2)), input_ + "b_second.jpg"));
        // The same student as the first scan, turned by 180 degrees. Its row must equal the first
        // one in everything but the name.
        QVERIFY(write_scan(exam_.scan(first, kDpi, options(3, true)), input_ + "c_upside.png"));
        // A well-drawn sheet of a test with another code: its marks can be found, yet it must not
        // enter this test's results.
        const test_fixture other = make_exam_fixture("999", 10, 4);
        QVERIFY(write_scan(other.scan(first, kDpi, options(4)), input_ + "d_other.png"));
        QVERIFY(write_scan(noise_photo(1300, 1800), input_ + "e_photo.png"));
        QVERIFY(write_scan(noise_photo(600, 800), input_ + "f_small.png"));
        // A scan lying on its side. The first folder run that reads it also writes it back
        // upright, so later tests that use the shared folder find it already turned.
        cv::Mat landscape;
        cv::rotate(exam_.scan(second, kDpi, options(5)), landscape, cv::ROTATE_90_COUNTERCLOCKWISE);
        QVERIFY(write_scan(landscape, input_ + "g_landscape.png"));
    }

    // The plain run without dialogs: it sorts the seven scans into corrected and skipped, then
    // compares rows, header, images and box files. The output stays in the shared results folder,
    // where the next test expects to find it.
    void exam_folder_end_to_end()
    {
        SilentProgress progress;
        const folder_run_outcome out = run_exam_folder(input_, exam_.exam, output_, progress);
        QCOMPARE(int(out.end), int(run_end::corrected));
        QCOMPARE(out.vec_corrected, (std::vector<QString>{"a_first.png", "b_second.jpg", "c_upside.png", "g_landscape.png"}));
        QCOMPARE(out.vec_skipped, (std::vector<QString>{"d_other.png", "e_photo.png"}));
        QVERIFY(out.b_detection_error);
        // Seven files but six entries: the scan refused for its size has no marks to keep and
        // stands in neither list above. The progress below still counts it, and so reaches 7.
        QCOMPARE(out.vec_image_marks.size(), size_t(6));
        QCOMPARE(progress.value(), 7);
        QCOMPARE(out.QS_File_zorvik, output_ + "1234_zorvik_result_global.xm");

        const QByteArray a = "0,12345678,a_first.png," + link("a_first.png") + ",1,05,1,2,3,4,1,2,3,4,1,2";
        // The second student left question 1 blank and marked two boxes on question 2, which gives
        // the empty cell and the "?" after 12.
        const QByteArray b = "0,87654321,b_second.jpg," + link("b_second.jpg") + ",2,12,,?,4,4,4,4,3,2,1,1";
        const QByteArray c = "0,12345678,c_upside.png," + link("c_upside.png") + ",1,05,1,2,3,4,1,2,3,4,1,2";
        // The landscape scan shows the second student too, so it repeats that row under its own
        // name and link.
        const QByteArray g = "0,87654321,g_landscape.png," + link("g_landscape.png") + ",2,12,,?,4,4,4,4,3,2,1,1";
        QCOMPARE(test_files::result_rows(out.QS_File_zorvik), (QList<QByteArray>{a, b, c, g}));
        // The file's lines end with a carriage return and a newline, which the comparison of the
        // header has to spell out.
        QVERIFY(read_all(out.QS_File_zorvik).startsWith("%YAML:1.0\r\nTEST_CODE:1234\r\nNUM_QUESTIONS:10\r\n"));

        for (const QString &n : out.vec_corrected) {
            QVERIFY2(QImage(output_ + n + "_corrected.jpg").size() == QSize(795, 1124), qPrintable(n));
            const QList<QByteArray> boxes = read_all(output_ + n + "_corrected.aio").split('\n');
            QCOMPARE(boxes.size(), 10 * 4 + 2);  // 40 boxes, the empty line, the end
        }
        for (const QString &n : out.vec_skipped)
            QVERIFY(!QFile::exists(output_ + n + "_corrected.jpg"));
        // The landscape scan was turned upright on disk.
        const QImage turned(input_ + "g_landscape.png");
        QVERIFY(turned.height() > turned.width());
    }

    // The same folder through the dialog function, followed by the summary window's whole life:
    // shown, kept open by Cancel, changed by a repair, closed. It relies on the result file of the
    // test above; in an empty output folder the question about replacing it would not be asked and
    // the list of boxes would be one shorter.
    void exam_run_through_the_dialogs()
    {
        captured_messages boxes;
        QString opened_on;
        // Stands in for the results window and records what would have been opened. The function
        // writes to a local variable of this test, so the hook is cleared at the end; left in
        // place it would outlive that variable.
        correction_hooks().open_results_exam = [&](const std::vector<permutations_answers> &, const QString &file,
                                                   const exam_parameters &, const std::vector<struct_student> &, int flag,
                                                   QWidget *) { opened_on = file + ":" + QString::number(flag); };
        qint32 corrected = 0;
        QWidget main_window;
        // The first test's result file is there: the run asks before replacing it.
        QCOMPARE(correct_exams(input_, exam_.exam, output_, corrected, {}, {1.0, 0.3333, 0.0}, {}, false, &main_window), 0);
        QCOMPARE(corrected, 4);
        QCOMPARE(boxes.texts, (QStringList{"The output folder already holds a result file of this test: " + output_ +
                                               "1234_zorvik_result_global.xm",
                                           "Tests corrected!!!"}));
        // The end box says which run it is about: the test and its scans' folder.
        const QString test = exam_.exam.QS_test_name.isEmpty() ? exam_.exam.QS_code_in : exam_.exam.QS_test_name;
        QCOMPARE(boxes.informatives.last(), "Test " + test + ", scans of " + QDir::toNativeSeparators(input_) +
                                                ".\nPress continue to see a summary of the results.");
        // Three skipped, though the run itself lists two: the summary adds the scan that is too
        // small, and gives the reason on its line.
        const QByteArray info = "Corrected Tests: 4\na_first.png\nb_second.jpg\nc_upside.png\ng_landscape.png\n\n \n \n"
                                "Skipped images: 3\nd_other.png\ne_photo.png\n"
                                "f_small.png: smaller than an answer sheet: 600 x 800 pixels\n\n";
        // The summary file is there as soon as the run ends.
        QCOMPARE(read_all(output_ + "correction_info.txt"), info);
        correction_log *summary = open_summary();
        QVERIFY(summary);
        QCOMPARE(summary->findChild<QTreeWidget *>("treeWidget")->topLevelItemCount(), 4);
        // The scan too small for a sheet is counted and listed with the skipped ones.
        QCOMPARE(summary->findChild<QLabel *>("label_skipped")->text(), QString("3"));
        // The first corrected scan is shown with its corrected image.
        QCOMPARE(summary->image_sheet.size(), QImage(input_ + "a_first.png").size());
        QCOMPARE(summary->image_corrected.size(), QSize(795, 1124));

        // Skipped scans make closing ask first; Cancel stays.
        boxes.answer = QMessageBox::Cancel;
        // close() returns false when the window refuses, so this shows that the answer Cancel
        // reached it and the window is still usable.
        QVERIFY(!summary->close());
        boxes.answer = QMessageBox::Ok;
        // A repair in the manual marks editor changes the lists: closing rewrites the file.
        summary->apply_manual_marks_update(summary->vec_image_marks,
                                           {"a_first.png", "b_second.jpg", "c_upside.png", "g_landscape.png", "e_photo.png"},
                                           {"d_other.png"});
        // Taken before closing because the window goes away by itself afterwards and the plain
        // pointer can not tell when. QPointer turns null at that moment, and QTRY_VERIFY below
        // lets the event loop run until it has.
        QPointer<correction_log> guard(summary);
        QVERIFY(summary->close());
        QCOMPARE(boxes.texts.last(), QString("There are some test that could not be corrected."));
        QCOMPARE(opened_on, output_ + "1234_zorvik_result_global.xm:0");
        // The photo moved from the skipped to the corrected list by the repair, so the counts
        // change from 4 and 3 to 5 and 2. The scan that was too small was in neither list handed
        // over and must still be there with its reason.
        QCOMPARE(read_all(output_ + "correction_info.txt"),
                 QByteArray("Corrected Tests: 5\na_first.png\nb_second.jpg\nc_upside.png\ng_landscape.png\ne_photo.png\n"
                            "\n \n \nSkipped images: 2\nd_other.png\n"
                            "f_small.png: smaller than an answer sheet: 600 x 800 pixels\n\n"));
        QTRY_VERIFY(guard.isNull());
        correction_hooks().open_results_exam = nullptr;
    }

    // One row for each way a run can end without a corrected sheet. A single "-" means that the
    // input folder is not even made, while an empty list makes it and leaves it empty. The last
    // column says whether a summary window is to be expected.
    void end_messages_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("summary");
        QTest::newRow("missing folder") << QStringList{"-"} << "The input directory can't be openned!!!" << false;
        QTest::newRow("no scans") << QStringList{} << "No test images found in the folder." << true;
        QTest::newRow("photos only") << QStringList{"e_photo.png"} << "Errors while detecting the test images." << true;
        // As the summary says: each TIFF listed with its reason, no wrong path.
        QTest::newRow("TIFF scans only") << QStringList{"copier.tif", "second.tiff"}
                                         << "None of the files in the folder is a scan this program reads. Files "
                                            "not read: 2."
                                         << true;
        QTest::newRow("another test") << QStringList{"d_other.png", "f_small.png"}
                                      << "The test images inside the folder don't correspond to the selected test template!!!"
                                      << true;
    }
    // Each row gets new folders and an earlier result file. What happens to that file depends on
    // whether there was a scan to try: with none it stays and no question is asked, otherwise the
    // run asks and puts a file without rows in its place.
    void end_messages()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, message);
        QFETCH(bool, summary);
        QTemporaryDir run;
        const QString in = run.filePath("in/"), out = run.filePath("out/");
        QDir().mkpath(out);
        if (files != QStringList{"-"})
            QDir().mkpath(in);
        const auto tiff = [](const QString &f) { return f.endsWith(".tif") || f.endsWith(".tiff"); };
        for (const QString &f : files) {
            if (tiff(f)) {
                QFile t(in + f);
                QVERIFY(t.open(QIODevice::WriteOnly));
                // The length is given because the bytes contain zeros, at which a plain string
                // would end.
                t.write(QByteArray("II*\0\x08\0\0\0", 8));
            } else if (f != "-") {
                QVERIFY(QFile::copy(input_ + f, in + f));
            }
        }
        // TIFF files do not count as scans here, so a folder of nothing else behaves like an empty
        // one towards the earlier result file. This one flag decides both the number of boxes and
        // the fate of the file below.
        const bool scans = std::any_of(files.begin(), files.end(), [&](const QString &f) { return f != "-" && !tiff(f); });
        // An earlier result file stays when the run finds nothing to correct in a missing or empty folder.
        const QString result = out + "1234_zorvik_result_global.xm";
        QFile old(result);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("earlier results\r\n");
        old.close();

        captured_messages boxes;
        // Starts at -1 so that the 0 expected afterwards must have been set by the call.
        qint32 corrected = -1;
        QCOMPARE(correct_exams(in, exam_.exam, out, corrected, {}, {1.0, 0.3333, 0.0}, {}, false, nullptr), 0);
        QCOMPARE(corrected, 0);
        // Scans to correct and an earlier result file: the run asked first (OK replaces it).
        QCOMPARE(boxes.texts.size(), scans ? 2 : 1);
        QCOMPARE(boxes.texts.last(), message);
        correction_log *log = open_summary();
        // A missing folder ends before there is anything to sum up; the other rows leave a summary
        // even though nothing was corrected.
        QCOMPARE(log != nullptr, summary);
        if (!scans)
            QCOMPARE(read_all(result), QByteArray("earlier results\r\n"));
        else
            QVERIFY(test_files::result_rows(result).isEmpty());
        if (log) {
            // Nothing corrected: closing writes nothing and opens no results.
            QVERIFY(log->close());
            QVERIFY(!QFile::exists(out + "correction_info.txt"));
            // Removed here because the next data row looks for a summary among all top-level
            // windows and would find this one.
            delete log;
        }
    }

    // A plain file stands where the output folder should be, so nothing can be created below it.
    // Unlike taking away permissions, this also holds for a user who may write anywhere. One box
    // is shown, no summary appears and no sheet counts as corrected.
    void unwritable_result_file_is_reported()
    {
        QTemporaryDir run;
        const QString blocked = run.filePath("blocked");
        QFile f(blocked);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        captured_messages boxes;
        qint32 corrected = 0;
        QCOMPARE(correct_exams(input_, exam_.exam, blocked + "/", corrected, {}, {1.0, 0.3333, 0.0}, {}, false, nullptr), 0);
        QCOMPARE(boxes.texts, QStringList{"The result file could not be written."});
        QVERIFY(!open_summary());
        QCOMPARE(corrected, 0);
    }

    // Two moments of a full disk, each on a disk of its own. Before the header, the run ends as
    // result_unwritable and the earlier file is untouched; after it, the run goes on through the
    // scans but no sheet may count as corrected.
    void full_disk_run_is_not_corrected()
    {
        {
            // Full from the start: the earlier result file stays as it was.
            FullDisk disk;
            const QString earlier = disk.folder() + "1234_zorvik_result_global.xm";
            // Written while there is still room, since filling the disk first would leave nothing
            // to protect.
            write_file_replacing(earlier, "earlier results");
            disk.fill();
            SilentProgress progress;
            const folder_run_outcome o = run_exam_folder(input_, exam_.exam, disk.folder(), progress);
            QCOMPARE(int(o.end), int(run_end::result_unwritable));
            QCOMPARE(read_all(earlier), QByteArray("earlier results"));
        }
        {
            // Full once the header is written: no sheet's files, so no row and
            // no sheet corrected; each read sheet is skipped with why.
            FullDisk disk;
            disk.fill(1);
            SilentProgress progress;
            const folder_run_outcome o = run_exam_folder(input_, exam_.exam, disk.folder(), progress);
            QCOMPARE(int(o.end), int(run_end::sheets_unwritten));
            QVERIFY(o.vec_corrected.empty());
            // Four sheets that were read but not written, and the two that are skipped on any
            // disk. The scan that is too small is again left out of this list.
            QCOMPARE(o.vec_skipped, (std::vector<QString>{"a_first.png", "b_second.jpg", "c_upside.png", "d_other.png",
                                                          "e_photo.png", "g_landscape.png"}));
            QCOMPARE(o.vec_unwritten.size(), size_t(4));
            for (const unwritten_sheet &n : o.vec_unwritten) {
                // The corrected image is what fails for all four sheets, so the note names it and
                // not the box file or the row.
                QCOMPARE(int(n.part), int(unwritten_part::corrected_image));
                QVERIFY2(n.error.contains("write"), qPrintable(n.error));
            }
            QVERIFY(test_files::result_rows(o.QS_File_zorvik).isEmpty());
            QVERIFY(read_all(o.QS_File_zorvik).startsWith("%YAML:1.0"));
        }
    }

    // A disk that fills during the run: a row only for a sheet whose
    // corrected image and box file are there whole; every other sheet read is
    // skipped with why, and the summary says so.
    void disk_filling_during_the_run_data()
    {
        // From hardly any room to more, so that the disk fills at different points of the run. How
        // many sheets fit is not fixed, and the test below therefore checks how the counts relate
        // instead of what they are.
        QTest::addColumn<int>("room_kb");
        for (int kb : {40, 300, 600, 1500})
            QTest::newRow(qPrintable(QString("%1 KB free").arg(kb))) << kb;
    }
    // Needs a disk with a real limit, as the amount written before the failure matters here.
    // Whatever fits, the rows, the corrected list and the files must agree, and corrected and
    // unwritten sheets together must make four.
    void disk_filling_during_the_run()
    {
        QFETCH(int, room_kb);
        FullDisk disk("4m");
        if (!disk.really_full())
            QSKIP("no tmpfs can be mounted here: the injected full disk above covers the rule");
        QVERIFY(disk.leave_free(qint64(room_kb) * 1024));
        captured_messages boxes;
        qint32 corrected = -1;
        QCOMPARE(correct_exams(input_, exam_.exam, disk.folder(), corrected, {}, {1.0, 0.3333, 0.0}, {}, false, nullptr), 0);
        correction_log *summary = open_summary();
        const QString result = disk.folder() + "1234_zorvik_result_global.xm";
        if (!summary) {
            // Not even the header fitted.
            QCOMPARE(boxes.texts, QStringList{"The result file could not be written."});
            return;
        }
        const QList<QByteArray> rows = test_files::result_rows(result);
        QCOMPARE(qsizetype(summary->vec_corrected().size()), rows.size());
        QCOMPARE(corrected, qint32(rows.size()));
        for (const QByteArray &row : rows) {
            // The name is the third cell of a row, as in "0,12345678,a_first.png,...", so
            // splitting at commas gives it at index 2.
            const QString name = QString::fromLatin1(row.split(',').at(2));
            QVERIFY2(std::find(summary->vec_corrected().begin(), summary->vec_corrected().end(), name) !=
                         summary->vec_corrected().end(),
                     qPrintable(name));
            // The image must open at its full size, as a file cut short by the full disk could
            // still exist under the right name.
            QCOMPARE(QImage(disk.folder() + name + "_corrected.jpg").size(), QSize(795, 1124));
            QCOMPARE(read_all(disk.folder() + name + "_corrected.aio").split('\n').size(), 10 * 4 + 2);
        }
        // The four sheets of the test are corrected or listed unwritten, with why.
        QCOMPARE(summary->vec_corrected().size() + summary->vec_unwritten.size(), size_t(4));
        QTreeWidget *skipped = summary->findChild<QTreeWidget *>("treeWidget_skipped");
        for (const unwritten_sheet &n : summary->vec_unwritten) {
            const QList<QTreeWidgetItem *> items = skipped->findItems(n.name, Qt::MatchExactly);
            QCOMPARE(items.size(), 1);
            QVERIFY2(items[0]->toolTip(0).startsWith("Not corrected: its "), qPrintable(items[0]->toolTip(0)));
        }
        const QString notes = summary->findChild<QLabel *>("label_notes")->text();
        // With enough room this is an ordinary run, and the note mentions only the scan that is
        // too small. Otherwise the box and the note must both give the number of unwritten sheets.
        if (summary->vec_unwritten.empty()) {
            QCOMPARE(boxes.texts.last(), QString("Tests corrected!!!"));
            QCOMPARE(notes, QString("Not read, so not corrected: f_small.png (smaller than an answer sheet: 600 x 800 "
                                    "pixels)."));
        } else {
            QCOMPARE(boxes.texts.last(), QString("Some sheets were read but could not be written, so they are not "
                                                 "corrected: %1.")
                                             .arg(summary->vec_unwritten.size()));
            QVERIFY2(notes.contains(QString("Read but not written, so not corrected: %1").arg(summary->vec_unwritten.size())),
                     qPrintable(notes));
        }
        // The flag is global, not part of the window, so it is lowered again right after the
        // deletion; left raised it would still be set for the summaries of later tests.
        __b_forced_closed = true;
        delete summary;
        __b_forced_closed = false;
    }

    // A name the result file cannot hold is renamed and the summary says so;
    // where the scan cannot be renamed it is read but not corrected, with why.
    void renamed_scans_in_the_summary()
    {
        // Latin-1 has the second letter of this name but not the third, so the name as a whole can
        // not be kept.
        const QString odd = QStringLiteral("Z\u00f3\u0142w 1.png");
        for (const bool writable : {true, false}) {
            QTemporaryDir run;
            const QString in = run.filePath("in/"), out = run.filePath("out/");
            QDir().mkpath(out);
            // Also makes the input folder, which nothing else in this test does. It stays writable
            // until lock() is called, so the scans can still be copied in.
            read_only_folder folder(in);
            if (!writable && !folder.usable())
                QSKIP("no folder can be made read-only here");
            QVERIFY(QFile::copy(input_ + "a_first.png", in + odd));
            QVERIFY(QFile::copy(input_ + "b_second.jpg", in + "b_second.jpg"));
            if (!writable)
                QVERIFY(folder.lock());
            captured_messages boxes;
            qint32 corrected = 0;
            QCOMPARE(correct_exams(in, exam_.exam, out, corrected, {}, {1.0, 0.3333, 0.0}, {}, false, nullptr), 0);
            correction_log *summary = open_summary();
            QVERIFY(summary);
            const QString notes = summary->findChild<QLabel *>("label_notes")->text();
            if (writable) {
                QCOMPARE(summary->vec_corrected().size(), size_t(2));
                const QString renamed = summary->vec_corrected()[0];
                // Only the end is compared, because something is put in front of the plain
                // letters. The full new name is taken from the corrected list and then looked for
                // on disk, in the note and in the row.
                QVERIFY2(renamed.endsWith("_Zolw 1.png"), qPrintable(renamed));
                QVERIFY(QFile::exists(in + renamed));
                QCOMPARE(notes, "Renamed, as the result file can not hold their names: " + odd + " is now " + renamed +
                                    ".");
                QVERIFY(test_files::result_rows(summary->QS_path_result_file)[0].contains("," + renamed.toLatin1() + ","));
            } else {
                QCOMPARE(summary->vec_corrected(), std::vector<QString>{"b_second.jpg"});
                // Listed under its own name, as no rename took place. The other scan keeps its
                // name and is corrected, so one sheet that can not be renamed does not stop the
                // run.
                QCOMPARE(summary->vec_skipped, std::vector<QString>{odd});
                QCOMPARE(summary->vec_unwritten.size(), size_t(1));
                QCOMPARE(int(summary->vec_unwritten[0].part), int(unwritten_part::name));
                QVERIFY(!QFile::exists(out + odd + "_corrected.jpg"));
                QCOMPARE(test_files::result_rows(summary->QS_path_result_file).size(), 1);
                QVERIFY2(notes.startsWith("Read but not written, so not corrected: 1"), qPrintable(notes));
            }
            __b_forced_closed = true;
            delete summary;
            __b_forced_closed = false;
        }
    }

    // Every file of the folder is corrected or listed with the skipped ones,
    // those not read with why: in the summary's list and note, and in
    // correction_info.txt. A hostile image is refused, never written over.
    void files_not_read_are_listed_with_why()
    {
        // Two good scans among files that are refused for different reasons. The reason for each
        // is then looked up in four places: the list's tip, the note, the note's own tip and
        // correction_info.txt.
        QTemporaryDir run;
        const QString in = run.filePath("in/"), out = run.filePath("out/");
        // Neither this subfolder nor the hidden file below may turn up in a list or a count; the
        // seven expected entries contain neither.
        QVERIFY(QDir().mkpath(in) && QDir().mkpath(out) && QDir().mkpath(in + "a_subfolder"));
        QVERIFY(QFile::copy(input_ + "a_first.png", in + "a_first.png"));
        QVERIFY(QFile::copy(input_ + "b_second.jpg", in + "b_second.jpg"));
        const cv::Mat sheet = exam_.scan(numbered_student(3), kDpi, options(6));
        // A real sheet of the right test, so that only its format can be the reason it is refused.
        QVERIFY(cv::imwrite(QFile::encodeName(in + "copier.tif").toStdString(), sheet));
        {
            QPdfWriter pdf(in + "scanner.pdf");
            QPainter painter(&pdf);
            painter.drawText(100, 100, "a scanned page");
        }
        // Gives false for a file that can not be opened and for a short write, so each use can
        // stand inside QVERIFY.
        const auto write = [&](const QString &name, const QByteArray &bytes) {
            QFile f(in + name);
            return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
        };
        QVERIFY(write("notes.txt", "Scanned on Monday\n"));
        QVERIFY(write(".hidden", "the file manager does not show it"));
        QVERIFY(write("photo.gif", hostile::gif({1200, 1700}, {{0, 0, 1, 1}})));
        // Encoded in memory because cv::imwrite chooses the format by the suffix, and this name
        // has none.
        std::vector<uchar> png;
        QVERIFY(cv::imencode(".png", sheet, png));
        QVERIFY(write("scan_without_suffix", QByteArray(reinterpret_cast<const char *>(png.data()), qsizetype(png.size()))));
        cv::Mat grey;
        cv::cvtColor(sheet, grey, cv::COLOR_BGR2GRAY);
        // The bytes are kept to show at the end that the refused file was left exactly as it was.
        // The 300 passed here is not the number reported: the message counts 306 scans in the
        // file.
        const QByteArray repeated = hostile::progressive_jpeg(grey, 300);
        QVERIFY(write("repeated_scans.jpg", repeated));
        QVERIFY(QFile::copy(input_ + "f_small.png", in + "tiny.png"));

        captured_messages boxes;
        qint32 corrected = 0;
        QCOMPARE(correct_exams(in, exam_.exam, out, corrected, {}, {1.0, 0.3333, 0.0}, {}, false, nullptr), 0);
        QCOMPARE(corrected, 2);
        correction_log *summary = open_summary();
        QVERIFY(summary);
        // The order matters, since the lines of correction_info.txt are built from it: first the
        // files not taken as scans by kind or name, then the two with a fitting name whose image
        // was refused, each group sorted by name.
        const std::vector<std::pair<QString, QString>> unread{
            {"copier.tif", "not a scan this program reads: TIFF"},
            {"notes.txt", "not an image: scans are read from PNG, JPEG and BMP files"},
            {"photo.gif", "not a scan this program reads: GIF"},
            {"scan_without_suffix", "a PNG image under a name that is not read as a scan: name it .png, .jpg or .bmp"},
            {"scanner.pdf", "PDF: print or export the pages as images first"},
            {"repeated_scans.jpg", "a JPEG of 306 scans: at most 50 are read"},
            {"tiny.png", "smaller than an answer sheet: 600 x 800 pixels"},
        };
        // The two counts add up to the files the folder shows.
        QCOMPARE(summary->findChild<QLabel *>("label_corrected")->text(), QString("2"));
        QCOMPARE(summary->findChild<QLabel *>("label_skipped")->text(), QString::number(unread.size()));
        QTreeWidget *skipped = summary->findChild<QTreeWidget *>("treeWidget_skipped");
        QCOMPARE(skipped->topLevelItemCount(), int(unread.size()));
        QByteArray info_lines;
        for (const auto &[name, why] : unread) {
            const QList<QTreeWidgetItem *> items = skipped->findItems(name, Qt::MatchExactly);
            QVERIFY2(items.size() == 1, qPrintable(name));
            QCOMPARE(items[0]->toolTip(0), why);
            info_lines += (name + ": " + why + "\n").toUtf8();
        }
        const QString notes = summary->findChild<QLabel *>("label_notes")->text();
        // With seven files the note gives only their number and leaves the reasons to its tip. A
        // single unread file is named in the note itself, as disk_filling_during_the_run expects.
        QCOMPARE(notes, QString("7 files were not read, so not corrected (each with the reason in the list of skipped "
                                "images and in the tip of this note)."));
        QVERIFY(summary->findChild<QLabel *>("label_notes")->toolTip().contains(
            "copier.tif (not a scan this program reads: TIFF); notes.txt ("));
        // Not read, it has no marks to repair.
        summary->findChild<QTreeWidget *>("treeWidget_skipped")->setCurrentItem(skipped->findItems("copier.tif", Qt::MatchExactly)[0]);
        QVERIFY(!summary->findChild<QPushButton *>("pushButton_manual_detection")->isEnabled());
        QCOMPARE(read_all(out + "correction_info.txt"),
                 "Corrected Tests: 2\na_first.png\nb_second.jpg\n\n \n \nSkipped images: 7\n" + info_lines + "\n");
        QCOMPARE(read_all(in + "repeated_scans.jpg"), repeated);
        __b_forced_closed = true;
        delete summary;
        __b_forced_closed = false;
    }

    // The run turns a landscape scan and reduces a 600-dpi one on disk, each
    // only once its original is kept byte for byte; a scan whose original
    // cannot be kept is read from memory and stays as it came. A 600-dpi
    // JPEG, decoded at half its size, is reduced to the same size and read
    // as the same sheet.
    void scans_written_over_keep_their_originals()
    {
        // The three scans show one sheet, so the rows can be compared with each other as well as
        // with nothing lost. The outer loop runs it twice: once where originals can be kept, once
        // where they can not.
        const student_sheet sheet{{1, 2, 3, 4, 5, 6, 7, 8}, {1}, {0, 5}, {{0}, {1}, {2}, {3}, {0}, {1}, {2}, {3}, {0}, {1}}};
        const cv::Mat upright = exam_.scan(sheet, kDpi, options(7));
        cv::Mat landscape, fine;
        cv::rotate(upright, landscape, cv::ROTATE_90_COUNTERCLOCKWISE);
        // 600 / 150 = 4, so the fine scan has four times the pixels along each side of the sheet
        // it is made from.
        cv::resize(upright, fine, cv::Size(), 600.0 / kDpi, 600.0 / kDpi, cv::INTER_LINEAR);
        for (const bool keepable : {true, false}) {
            QTemporaryDir run;
            const QString in = run.filePath("in/"), out = run.filePath("out/");
            QDir().mkpath(in);
            QDir().mkpath(out);
            QVERIFY(write_scan(landscape, in + "landscape.jpg"));
            // A low compression level, as this large image would otherwise take longer to write.
            // The pixels are the same at each level.
            QVERIFY(cv::imwrite(QFile::encodeName(in + "fine.png").toStdString(), fine,
                                {cv::IMWRITE_PNG_COMPRESSION, 1}));
            QVERIFY(write_scan(fine, in + "wide.jpg"));
            // Read before the run, which writes over these files; afterwards the originals would
            // be known only from the folder being tested.
            const QByteArray landscape_bytes = read_all(in + "landscape.jpg"), fine_bytes = read_all(in + "fine.png");
            const QByteArray wide_bytes = read_all(in + "wide.jpg");
            if (!keepable) {
                // Something in the way of the originals folder.
                QFile blocker(in + "original_scans");
                QVERIFY(blocker.open(QIODevice::WriteOnly));
            }
            SilentProgress progress;
            const folder_run_outcome o = run_exam_folder(in, exam_.exam, out, progress);
            QCOMPARE(int(o.end), int(run_end::corrected));
            QCOMPARE(o.vec_corrected, (std::vector<QString>{"fine.png", "landscape.jpg", "wide.jpg"}));
            const QImage turned(in + "landscape.jpg"), reduced(in + "fine.png");
            const QList<QByteArray> rows = test_files::result_rows(o.QS_File_zorvik);
            QCOMPARE(rows.size(), 3);
            // With the name exchanged, in its own cell and in the link, the JPEG's row must equal
            // the PNG's byte for byte. The rows are in order of name: fine.png is the first,
            // wide.jpg the third.
            QCOMPARE(QByteArray(rows[2]).replace("wide.jpg", "fine.png"), rows[0]);
            if (keepable) {
                QCOMPARE(read_all(in + "original_scans/landscape.jpg"), landscape_bytes);
                QCOMPARE(read_all(in + "original_scans/fine.png"), fine_bytes);
                QCOMPARE(read_all(in + "original_scans/wide.jpg"), wide_bytes);
                QCOMPARE(QDir(in + "original_scans").entryList(QDir::Files),
                         (QStringList{"fine.png", "landscape.jpg", "wide.jpg"}));
                // A quarter turn swaps the sides: the width of the turned scan is the number of
                // rows of the landscape one.
                QCOMPARE(turned.size(), QSize(landscape.rows, landscape.cols));
                QCOMPARE(reduced.width(), 2500);
                QCOMPARE(QImage(in + "wide.jpg").size(), reduced.size());
            } else {
                // The three sheets were corrected in this case too, as checked above, so the
                // turning and the reducing happened in memory only.
                QCOMPARE(read_all(in + "landscape.jpg"), landscape_bytes);
                QCOMPARE(read_all(in + "fine.png"), fine_bytes);
                QCOMPARE(read_all(in + "wide.jpg"), wide_bytes);
            }
            // Corrected again, nothing more is kept: the scans hold what the run wrote.
            SilentProgress again;
            QCOMPARE(int(run_exam_folder(in, exam_.exam, out, again).end), int(run_end::corrected));
            if (keepable)
                QCOMPARE(QDir(in + "original_scans").entryList(QDir::Files),
                         (QStringList{"fine.png", "landscape.jpg", "wide.jpg"}));
        }
    }

    // A name in bytes of another system's encoding: no file opens by the name
    // the listing shows, so the run renames it by its letters and corrects it;
    // where it cannot be renamed it is skipped, with why.
    void scan_named_in_another_encoding()
    {
        // The same scan once where it can be renamed and once where the folder is locked. Either
        // way the other scan must be corrected, so a name that can not be opened costs no more
        // than its own sheet.
        for (const bool writable : {true, false}) {
            QTemporaryDir run;
            const QString in = run.filePath("in/"), out = run.filePath("out/");
            QDir().mkpath(out);
            read_only_folder folder(in);
            if (!writable && !folder.usable())
                QSKIP("no folder can be made read-only here");
            QVERIFY(QFile::copy(input_ + "a_first.png", in + "plain.png"));
            // The accented letters are single bytes here, which do not form valid UTF-8. The
            // escapes end where they should because a space and an r are not hexadecimal digits.
            const QByteArray latin1 = QFile::encodeName(in) + "Jos\xE9 P\xE9rez.PNG";
            // Copied under a plain name first and then renamed by the system call, because a
            // QString name would be encoded again on its way to the disk and these bytes would not
            // come out.
            QCOMPARE(::rename(QFile::encodeName(in + "plain.png").constData(), latin1.constData()), 0);
            QVERIFY(QFile::copy(input_ + "b_second.jpg", in + "b_second.jpg"));
            if (!writable)
                QVERIFY(folder.lock());
            SilentProgress progress;
            const folder_run_outcome o = run_exam_folder(in, exam_.exam, out, progress);
            // The lists show the name with its letters recognised, not with signs for undecodable
            // bytes.
            const QString shown = QStringLiteral("Jos\u00e9 P\u00e9rez.PNG");
            if (writable) {
                QCOMPARE(int(o.end), int(run_end::corrected));
                QCOMPARE(o.vec_renamed.size(), size_t(1));
                QCOMPARE(o.vec_renamed[0].from, shown);
                const QString renamed = o.vec_renamed[0].to;
                // Digits and an underscore go in front, the accents are dropped, and the suffix
                // keeps its capitals.
                QVERIFY2(QRegularExpression("^\\d+_Jose Perez\\.PNG$").match(renamed).hasMatch(), qPrintable(renamed));
                QCOMPARE(o.vec_corrected.size(), size_t(2));
                QVERIFY(std::find(o.vec_corrected.begin(), o.vec_corrected.end(), renamed) != o.vec_corrected.end());
                QVERIFY(QFile::exists(in + renamed));
                QVERIFY(!QFile::exists(QFile::decodeName(latin1)));
            } else {
                // One sheet was corrected, but the end still says that a sheet was left unwritten,
                // so a caller can not take the run for a complete one.
                QCOMPARE(int(o.end), int(run_end::sheets_unwritten));
                QCOMPARE(o.vec_corrected, std::vector<QString>{"b_second.jpg"});
                QCOMPARE(o.vec_skipped, std::vector<QString>{shown});
                QCOMPARE(o.vec_unwritten.size(), size_t(1));
                QCOMPARE(int(o.vec_unwritten[0].part), int(unwritten_part::name));
            }
        }
    }

    // The silent progress cancels by itself at 2. Rows are in the file as soon as their sheets are
    // done, not gathered for the end, so the two finished sheets stay in both the list and the
    // file.
    void cancel_keeps_rows_written_so_far()
    {
        QTemporaryDir run;
        const QString out = run.filePath("out/");
        QDir().mkpath(out);
        SilentProgress progress(2);
        const folder_run_outcome o = run_exam_folder(input_, exam_.exam, out, progress);
        QCOMPARE(int(o.end), int(run_end::cancelled));
        QCOMPARE(o.vec_corrected.size(), size_t(2));
        QCOMPARE(test_files::result_rows(o.QS_File_zorvik).size(), 2);
    }

    // One folder and two answers in turn. Cancel must leave everything untouched, including files
    // the run would have added; OK then lets the same call go through, which also shows that the
    // refusal left nothing behind that gets in its way.
    void earlier_result_file_kept_unless_replaced()
    {
        QTemporaryDir run;
        const QString out = run.filePath("out/");
        QDir().mkpath(out);
        const QString result = out + "1234_zorvik_result_global.xm";
        // Not a complete result file, and with a byte outside ASCII: it has to survive as bytes,
        // not as something read and written again.
        const QByteArray earlier = "%YAML:1.0\r\nTEST_CODE:1234\r\nearlier rows, \xe9 included\r\n";
        QFile old(result);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(earlier);
        old.close();
        captured_messages boxes;
        qint32 corrected = -1;
        // Cancel: nothing runs, the earlier file is kept byte for byte.
        boxes.answer = QMessageBox::Cancel;
        QCOMPARE(correct_exams(input_, exam_.exam, out, corrected, {}, {1.0, 0.3333, 0.0}, {}, false, nullptr), -1);
        QCOMPARE(boxes.texts, QStringList{"The output folder already holds a result file of this test: " + result});
        QCOMPARE(read_all(result), earlier);
        // No summary and no corrected image: the question comes before any scan is processed.
        QVERIFY(!open_summary());
        QVERIFY(!QFile::exists(out + "a_first.png_corrected.jpg"));
        // OK: the run replaces it.
        boxes.answer = QMessageBox::Ok;
        QCOMPARE(correct_exams(input_, exam_.exam, out, corrected, {}, {1.0, 0.3333, 0.0}, {}, false, nullptr), 0);
        QCOMPARE(corrected, 4);
        QCOMPARE(test_files::result_rows(result).size(), 4);
        correction_log *summary = open_summary();
        QVERIFY(summary);
        QVERIFY(QFile::exists(out + "correction_info.txt"));
        __b_forced_closed = true;
        summary->close();
        __b_forced_closed = false;
        delete summary;
    }

    void cancelled_run_says_what_it_kept()
    {
        QTemporaryDir run;
        const QString out = run.filePath("out/");
        QDir().mkpath(out);
        captured_messages boxes;
        // The teacher presses Cancel once the first sheet is done.
        QTimer cancel;
        // The call below returns only when the run is over, so the cancel has to come from the
        // event loop. With an interval of 0 the timer fires whenever the loop has nothing else to
        // do, and acts once a visible progress dialog has reached 1.
        connect(&cancel, &QTimer::timeout, this, [] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *p = qobject_cast<QProgressDialog *>(w); p && p->isVisible() && p->value() >= 1)
                    p->cancel();
        });
        cancel.start(0);
        qint32 corrected = 0;
        QCOMPARE(correct_exams(input_, exam_.exam, out, corrected, {}, {1.0, 0.3333, 0.0}, {}, false, nullptr), -1);
        cancel.stop();
        const QList<QByteArray> rows = test_files::result_rows(out + "1234_zorvik_result_global.xm");
        // Just when the timer fires is not fixed, so the number of rows is only bounded: at least
        // the first sheet, fewer than all four. The message must then give that very number.
        QVERIFY(rows.size() >= 1 && rows.size() < 4);
        QCOMPARE(boxes.texts.size(), 1);
        QCOMPARE(boxes.texts[0], QString("The correction was cancelled. Sheets corrected before the cancel: %1.")
                                     .arg(rows.size()));
        QVERIFY(!open_summary());
    }

    // Goes through one sheet corrected again and again: once well, then with a photo in its place,
    // then with no file writable, then with only the result file unwritable. The lists and the
    // output folder carry over from step to step, so the expected values depend on this order.
    void recorrection_replaces_only_on_success()
    {
        QTemporaryDir run;
        const QString in = run.filePath("in/"), out = run.filePath("out/");
        QDir().mkpath(in);
        QDir().mkpath(out);
        for (const char *f : {"a_first.png", "b_second.jpg", "e_photo.png"})
            QVERIFY(QFile::copy(input_ + f, in + f));
        SilentProgress progress;
        const folder_run_outcome o = run_exam_folder(in, exam_.exam, out, progress);
        QCOMPARE(test_files::result_rows(o.QS_File_zorvik).size(), 2);

        // Empty lists, not those of the folder run, so they show only what the re-corrections add.
        std::vector<QString> corrected, skipped;
        std::vector<cv::Point> points;
        SilentProgress again;
        const recorrection_request request{in + "a_first.png", out, o.QS_File_zorvik, true};
        QCOMPARE(int(recorrect_exam_sheet(request, exam_.exam, corrected, skipped, points, again)),
                 int(recorrection_end::corrected));
        QList<QByteArray> rows = test_files::result_rows(o.QS_File_zorvik);
        QCOMPARE(rows.size(), 2);
        // The sheet's old row was taken out and the new one added at the end: the file still has
        // two rows, but the other sheet now comes first.
        QVERIFY(rows[0].contains(",b_second.jpg,"));
        QVERIFY(rows[1].contains(",a_first.png,"));
        QCOMPARE(corrected, std::vector<QString>{"a_first.png"});

        // A failed attempt keeps the sheet's row; the photo is listed as skipped.
        QFile::remove(in + "a_first.png");
        QVERIFY(QFile::copy(input_ + "e_photo.png", in + "a_first.png"));
        // Compared as a whole file, which would also show a row that was removed and written back
        // in another place.
        const QByteArray before = read_all(o.QS_File_zorvik);
        QCOMPARE(int(recorrect_exam_sheet(request, exam_.exam, corrected, skipped, points, again)),
                 int(recorrection_end::marks_not_found));
        QCOMPARE(read_all(o.QS_File_zorvik), before);
        QCOMPARE(skipped, std::vector<QString>{"a_first.png"});
        QCOMPARE(points.size(), size_t(5));

        // Through the dialog layer the failure is told.
        captured_messages boxes;
        // Any value other than 0 would do; it shows that the failing call sets the count.
        qint32 count = 7;
        QCOMPARE(recorrect_exam_test(in + "a_first.png", exam_.exam, out, count, o.QS_File_zorvik, true, corrected,
                                     skipped, points),
                 -2);
        QCOMPARE(count, 0);
        QCOMPARE(boxes.texts, QStringList{"Errors while detecting the test image."});

        // A sheet read again whose files cannot be written keeps its old row and is not corrected.
        QFile::remove(in + "a_first.png");
        QVERIFY(QFile::copy(input_ + "a_first.png", in + "a_first.png"));
        const QByteArray rows_before = read_all(o.QS_File_zorvik);
        const std::vector<QString> corrected_before = corrected;
        boxes.texts.clear();
        // From here each write fails as on a full disk. The function sets errno because the reason
        // shown to the user is taken from it.
        set_file_write_function([](int, const char *, std::size_t) -> long {
            errno = ENOSPC;
            return -1;
        });
        // The result is kept and compared only after the real writing is back. A failed QCOMPARE
        // leaves the test at once, and would leave the failing function in place for the tests
        // that follow.
        const int full = recorrect_exam_test(in + "a_first.png", exam_.exam, out, count, o.QS_File_zorvik, true,
                                             corrected, skipped, points);
        set_file_write_function(nullptr);
        QCOMPARE(full, -2);
        QCOMPARE(boxes.texts, QStringList{"The corrected image or the box file of the sheet could not be written, so "
                                          "it is not corrected."});
        QCOMPARE(read_all(o.QS_File_zorvik), rows_before);
        QCOMPARE(corrected, corrected_before);
        // One entry for each failed attempt so far: the photo, the photo through the dialog layer,
        // and the full disk. Repeated names are not merged.
        QCOMPARE(skipped, (std::vector<QString>{"a_first.png", "a_first.png", "a_first.png"}));

        // Read again with its row unwritable: the corrected image and the box
        // file stay those of the old row, and the sheet is listed with why.
        const QByteArray image_before = read_all(out + "a_first.png_corrected.jpg");
        const QByteArray boxes_before = read_all(out + "a_first.png_corrected.aio");
        QVERIFY(!image_before.isEmpty() && !boxes_before.isEmpty());
        // Another student's sheet under the name: three new files, were they written.
        const student_sheet other{{8, 7, 6, 5, 4, 3, 2, 1}, {2}, {1, 2}, {{}, {0, 2}, {3}, {3}, {3}, {3}, {2}, {1}, {0}, {0}}};
        QVERIFY(write_scan(exam_.scan(other, kDpi, options(9)), in + "a_first.png"));
        // Fails only for files whose path contains the result file's name, which takes in a
        // temporary written for it. The image and the box file can therefore be written, and the
        // failure comes after them.
        set_file_write_function([](int fd, const char *data, std::size_t size) -> long {
            char path[4096] = {};
            const QByteArray link = "/proc/self/fd/" + QByteArray::number(fd);
            if (::readlink(link.constData(), path, sizeof path - 1) > 0 && strstr(path, "_zorvik_result_global.xm")) {
                errno = ENOSPC;
                return -1;
            }
            return long(::write(fd, data, size));
        });
        QString informative;
        // Takes over from the hook of captured_messages to catch the detail text as well, and goes
        // on filling the same list of texts.
        set_message_hook([&](const MessageRequest &r) {
            boxes.texts << r.text;
            informative = r.informative;
            return int(QMessageBox::Ok);
        });
        boxes.texts.clear();
        std::vector<unwritten_sheet> notes;
        const int unwritable = recorrect_exam_test(in + "a_first.png", exam_.exam, out, count, o.QS_File_zorvik, true,
                                                   corrected, skipped, points, &notes);
        set_file_write_function(nullptr);
        QCOMPARE(unwritable, -2);
        QCOMPARE(boxes.texts, QStringList{"The result file could not be written."});
        QVERIFY2(informative.contains("No space left on device"), qPrintable(informative));
        QCOMPARE(read_all(o.QS_File_zorvik), rows_before);
        // The new image could be written, so finding the old one here means that it was not put in
        // place before the row was sure, or was taken back.
        QCOMPARE(read_all(out + "a_first.png_corrected.jpg"), image_before);
        QCOMPARE(read_all(out + "a_first.png_corrected.aio"), boxes_before);
        QCOMPARE(notes.size(), size_t(1));
        QCOMPARE(int(notes[0].part), int(unwritten_part::row));
        QCOMPARE(corrected, corrected_before);
        // A failed write must not leave its temporary behind either.
        QCOMPARE(QDir(out).entryList(QDir::Hidden | QDir::Files).filter(".tmp"), QStringList{});
    }

    // A re-correction stopped at any point (the disk as it stood before each
    // write, rename and removal) or failing at any step leaves, once the
    // folder is settled, the sheet's old row, image and box file or its new
    // three, never a mix, and no file of its own beside them.
    void recorrection_stopped_or_failing_at_each_step()
    {
        // Works in two halves on one starting state. First a successful re-correction is
        // photographed before each step and each picture is settled as after a crash; then the
        // same re-correction is made to fail at nine steps in turn.
        QTemporaryDir run;
        // Another student's sheet under the name: three new files.
        const sheet_to_recorrect s = corrected_once(run);
        QVERIFY(!s.result_file.isEmpty());
        const QString &in = s.in, &out = s.out, &name = s.name, &result_name = s.result_name;
        SilentProgress progress;
        const sheet_three old = sheet_in(out, result_name, name);
        QVERIFY(!old.row.isEmpty() && !old.image.isEmpty() && !old.boxes.isEmpty());
        const QString pristine = run.filePath("pristine");
        // Kept so that each failing step can start from the old three again, and as the source for
        // the second result file below.
        copy_folder(out, pristine);
        const recorrection_request request{in + name, out + "/", s.result_file, true};
        std::vector<QString> corrected, skipped;
        std::vector<cv::Point> points;

        // Stopped: the folder kept as it stands before every step.
        int stops = 0;
        // Copies are numbered from 0, and copy k shows the folder after k steps. The copy is made
        // before the step, so the first is the untouched folder.
        const auto keep_stop = [&] { copy_folder(out, run.filePath("stop%1").arg(stops++)); };
        set_file_write_function([&](int fd, const char *data, std::size_t size) -> long {
            keep_stop();
            return long(::write(fd, data, size));
        });
        // Renames and removals both come through here, so the clearing up at the end is recorded
        // as well.
        set_file_rename_function([&](const QByteArray &from, const QByteArray &to) {
            keep_stop();
            return rename_or_unlink(from, to);
        });
        const recorrection_end done = recorrect_exam_sheet(request, exam_.exam, corrected, skipped, points, progress);
        set_file_write_function(nullptr);
        set_file_rename_function(nullptr);
        QCOMPARE(int(done), int(recorrection_end::corrected));
        const sheet_three fresh = sheet_in(out, result_name, name);
        // Were these equal, the comparison with old or new below could not tell a mix from a
        // proper set.
        QVERIFY(!(fresh.row == old.row) && !(fresh.image == old.image));
        QCOMPARE(hidden_files(out), QStringList{});
        // The nine steps listed further down and at least one more. A smaller number would mean
        // that some steps pass by the two functions and are not covered.
        QVERIFY(stops >= 10);
        int olds = 0, news = 0;
        // The temporaries carry the id of the process that holds them, and this process is still
        // running. Giving them the id of one that has ended makes them look left by a crash, so
        // that settling may clear them.
        const qint64 ended = test_files::ended_process_id();
        QVERIFY(ended > 0);
        for (int k = 0; k < stops; ++k) {
            const QString stop = run.filePath("stop%1").arg(k);
            // Stopped there: its writer ended.
            test_files::as_left_by_an_ended_writer(stop, ended);
            // Another test corrected into the same folder, its results opened
            // first: its result file, which holds no row of this sheet, settles nothing of it.
            const QString other_result = stop + "/7_" + result_name;
            QVERIFY(QFile::copy(pristine + "/" + result_name, other_result));
            // An empty replacement removes the sheet's row, so this file no longer says anything
            // about the sheet. It is settled first on purpose: if it decided the sheet's fate, the
            // second call would come too late and a mix could remain.
            QVERIFY(replace_rows_of_image(other_result, name, QByteArray()));
            settle_sheet_commits(other_result);
            settle_sheet_commits(stop + "/" + result_name);
            const sheet_three left = sheet_in(stop, result_name, name);
            QVERIFY2(left == old || left == fresh, qPrintable(QString("stop %1").arg(k)));
            olds += left == old;
            news += left == fresh;
            QVERIFY2(hidden_files(stop).isEmpty(), qPrintable(hidden_files(stop).join(", ")));
        }
        // Both outcomes must occur. If all the stops ended the same way, the point at which the
        // new set takes over would not lie within the recorded steps.
        QVERIFY(olds > 0 && news > 0);

        // Failing: each step in turn; the old three stay, and the sheet is not corrected.
        struct failing_step {
            // Shown when a check fails, to tell which of the nine steps it was.
            const char *what;
            bool write;           // a write fails, else a rename
            const char *path_end; // of the file written, or of the rename's target
            // The part the note has to name. It is the part whose step failed, so setting aside
            // the old image counts as the image's failure.
            unwritten_part part;
        };
        // In the order of the commit: the new files are written first, then the old ones are moved
        // aside and the new ones put in their place, and the row comes last. The ends are matched
        // exactly, so "_corrected.jpg" does not catch "_corrected.jpg.new".
        const failing_step steps[] = {
            {"new image written", true, "_corrected.jpg.new", unwritten_part::corrected_image},
            {"new box file written", true, "_corrected.aio.new", unwritten_part::box_file},
            {"row file written", true, "_corrected.row", unwritten_part::row},
            {"row written", true, "_zorvik_result_global.xm", unwritten_part::row},
            {"old image set aside", false, "_corrected.jpg.old", unwritten_part::corrected_image},
            {"image put in place", false, "_corrected.jpg", unwritten_part::corrected_image},
            {"old box file set aside", false, "_corrected.aio.old", unwritten_part::box_file},
            {"box file put in place", false, "_corrected.aio", unwritten_part::box_file},
            {"row put in place", false, "_zorvik_result_global.xm", unwritten_part::row},
        };
        for (const failing_step &step : steps) {
            copy_folder(pristine, out);
            // Only the first such step fails, so that undoing it can succeed.
            bool failed_once = false;
            // Decides by the end of a path whether this is the step to fail. It is handed to the
            // functions below by reference, so they must be removed before this round of the loop
            // ends.
            const auto fails = [&](const QByteArray &path) {
                // A temporary file written for the path ends "<path>.<random>.<holder>.tmp".
                QByteArray target = path;
                // ".a_first.png_corrected.jpg.new.x1.77.tmp" loses ".tmp", then ".77", then ".x1",
                // and ends with "_corrected.jpg.new" as the step's path does.
                if (target.endsWith(".tmp")) {
                    target.chop(4);
                    for (int part = 0; part < 2; ++part)
                        target.truncate(target.lastIndexOf('.'));
                }
                if (failed_once || !target.endsWith(step.path_end))
                    return false;
                // An assignment, not a comparison: it records the failure and returns true in one
                // go.
                return failed_once = true;
            };
            if (step.write)
                set_file_write_function([&](int fd, const char *data, std::size_t size) -> long {
                    if (fails(QFileInfo(QString::fromLocal8Bit(path_of(fd))).fileName().toLocal8Bit().mid(1))) {
                        errno = ENOSPC;
                        return -1;
                    }
                    return long(::write(fd, data, size));
                });
            else
                set_file_rename_function([&](const QByteArray &from, const QByteArray &to) {
                    // A removal has an empty target and is let through, so undoing the commit can
                    // still clear its files.
                    if (!to.isEmpty() && fails(to)) {
                        errno = EIO;
                        return -1;
                    }
                    return rename_or_unlink(from, to);
                });
            std::vector<unwritten_sheet> notes;
            const recorrection_end end =
                recorrect_exam_sheet(request, exam_.exam, corrected, skipped, points, progress, nullptr, &notes);
            set_file_write_function(nullptr);
            set_file_rename_function(nullptr);
            // Proves that the step was reached at all. After a change to a file's name no path
            // would match, nothing would fail, and the checks below would be about an ordinary
            // success.
            QVERIFY2(failed_once, step.what);
            QVERIFY2(end != recorrection_end::corrected, step.what);
            QVERIFY2(sheet_in(out, result_name, name) == old, step.what);
            // The undoing has to be complete within the call itself: nothing is settled here
            // afterwards.
            QVERIFY2(hidden_files(out).isEmpty(), qPrintable(QString(step.what) + ": " + hidden_files(out).join(", ")));
            QCOMPARE(notes.size(), size_t(1));
            QVERIFY2(notes[0].part == step.part, step.what);
        }
    }

    // A re-correction stopped with the old image set aside, then the whole
    // folder corrected again into the same place (as after a crash): the
    // run's rows, images and box files are what the results show, the old
    // image set aside never put back over the run's.
    void folder_run_after_a_stopped_recorrection()
    {
        // Takes a copy of the output folder in the middle of a re-correction and goes on with the
        // copy, as if the program had ended there. The danger is the old image, still set aside,
        // which settling could take for the one to restore.
        QTemporaryDir run;
        const sheet_to_recorrect s = corrected_once(run);
        QVERIFY(!s.result_file.isEmpty());
        const QString &in = s.in, &out = s.out, &name = s.name, &result_name = s.result_name;
        SilentProgress progress;
        const QString stopped = run.filePath("stopped");
        // Acts on one rename only, the one from ".new" to the final image name, and copies before
        // it happens: at that point the old image has been moved aside and no image stands in its
        // place. The re-correction then goes on in the original folder, which is not looked at
        // again.
        set_file_rename_function([&](const QByteArray &from, const QByteArray &to) {
            // Stopped as the new image is put in place, the old one set aside.
            if (to.endsWith(name.toLatin1() + "_corrected.jpg") && from.endsWith(".new"))
                copy_folder(out, stopped);
            return rename_or_unlink(from, to);
        });
        std::vector<QString> corrected, skipped;
        std::vector<cv::Point> points;
        recorrect_exam_sheet({in + name, out + "/", s.result_file, true}, exam_.exam, corrected, skipped, points,
                             progress);
        set_file_rename_function(nullptr);
        // Makes sure that the copy was taken at the intended moment; without the old image set
        // aside the rest would prove nothing.
        QVERIFY(QFileInfo::exists(stopped + "/." + name + "_corrected.jpg.old"));
        // Then a third student's sheet under the name, and the folder corrected again.
        const student_sheet third{{1, 1, 2, 2, 3, 3, 4, 4}, {1}, {0, 3}, {{1}, {1}, {1}, {1}, {2}, {2}, {2}, {2}, {3}, {3}}};
        QVERIFY(write_scan(exam_.scan(third, kDpi, options(9)), in + name));
        QCOMPARE(int(run_exam_folder(in, exam_.exam, stopped + "/", progress).end), int(run_end::corrected));
        const sheet_three by_run = sheet_in(stopped, result_name, name);
        QVERIFY(by_run.image != read_all(stopped + "/." + name + "_corrected.jpg.old"));
        settle_sheet_commits(stopped + "/" + result_name);  // as the results window opens
        // The run's three must be unchanged after settling, and the check after it shows that the
        // leftovers were dropped and not just ignored.
        QVERIFY(sheet_in(stopped, result_name, name) == by_run);
        QCOMPARE(hidden_files(stopped), QStringList{});
    }

    // A write of the result file stopped half way leaves its temporary, which
    // the next opening clears: also that of a name so long that the
    // temporary's keeps only its end.
    void stopped_write_of_a_long_result_file_cleared()
    {
        // The temporary has to look as if its writer had ended, or the opening would have to leave
        // it to a process that still runs.
        const qint64 ended = test_files::ended_process_id();
        QVERIFY(ended > 0);
        // In UTF-8 the second letter takes two bytes: 60 + 2 * 90 + 4 = 244. File names on the
        // usual Linux file systems end at 255 bytes, too few for the random part, the holder and
        // ".tmp" on top, so the temporary's name is cut at the front.
        const QString long_name = QString(60, 'a') + QString(90, QChar(0xF1)) + ".zrv";  // 244 bytes
        for (const QString &result_name : {QStringLiteral("r.zrv"), long_name}) {
            QTemporaryDir dir;
            const QString result = dir.filePath(result_name);
            QVERIFY(test_files::write_all(result, "rows"));
            staged_file stopped;
            // Writes the temporary and stops there: the test never puts it in place, so the result
            // file keeps its old content.
            QVERIFY(stopped.write(result, "half written", nullptr));
            test_files::as_left_by_an_ended_writer(dir.path(), ended);
            // There must be one temporary to clear, or the empty list after settling would say
            // nothing.
            QCOMPARE(hidden_files(dir.path()).filter(".tmp").size(), 1);
            settle_sheet_commits(result);
            QVERIFY2(hidden_files(dir.path()).isEmpty(), qPrintable(hidden_files(dir.path()).join(", ")));
            QCOMPARE(read_all(result), QByteArray("rows"));
        }
    }

    // A survey instead of an exam: one good sheet and an exam's sheet in the same folder, then the
    // exam's sheet alone through the dialogs. The second part uses the same output folder and so
    // meets the first part's result file.
    void survey_folder_end_to_end()
    {
        // Three questions with four subjects each give the twelve columns from Q1 S1 to Q3 S4 in
        // the header below; 5 is the number of boxes in a row.
        const test_fixture survey = make_survey_fixture("77", 3, 4, 5);
        QTemporaryDir run;
        const QString in = run.filePath("in/"), out = run.filePath("out/");
        QDir().mkpath(in);
        QDir().mkpath(out);
        // One rating box per subject row: entry k gets box k % 5.
        student_sheet s;
        s.id = {1, 1, 2, 2, 3, 3, 4, 4};
        for (size_t k = 0; k < survey.answer_boxes.size(); ++k)
            s.marks.push_back({int(k % 5)});
        QVERIFY(write_scan(survey.scan(s, kDpi, options(6)), in + "p1.png"));
        QVERIFY(QFile::copy(input_ + "a_first.png", in + "x_exam.png"));
        SilentProgress progress;
        const folder_run_outcome o = run_encuesta_folder(in, survey.encuesta, out, survey.texts, progress);
        QCOMPARE(int(o.end), int(run_end::corrected));
        QCOMPARE(o.vec_corrected, std::vector<QString>{"p1.png"});
        QCOMPARE(o.vec_skipped, std::vector<QString>{"x_exam.png"});
        const QByteArray bytes = read_all(o.QS_File_zorvik);
        QVERIFY(bytes.contains("\r\nNUM_ANSWERS:4\r\n"));
        QVERIFY(bytes.contains("CODE, GROUP,Q1 S1,Q1 S2,Q1 S3,Q1 S4,Q2 S1,Q2 S2,Q2 S3,Q2 S4,Q3 S1,Q3 S2,Q3 S3,Q3 S4,\r\n"));
        encuesta_cell_grid cells;
        build_encuesta_cell_grid(survey.answer_boxes, 3, 4, cells);
        std::vector<std::vector<char>> answers;
        // The letters follow the marks made above: entry 7 got box 7 % 5 = 2 and must read as C.
        for (size_t k = 0; k < survey.answer_boxes.size(); ++k)
            answers.push_back({char('A' + k % 5)});
        // The expected row is built by the program's own function, so this checks what was read
        // from the scan, not the layout of the row. The id is passed as grid rows, where digit 1
        // is row 0: 1, 1, 2, 2 becomes 0, 0, 1, 1.
        const QByteArray expected = encuesta_row(0, {0, 0, 1, 1, 2, 2, 3, 3}, {}, {}, answers, "p1.png", cells);
        QCOMPARE(test_files::result_rows(o.QS_File_zorvik), QList<QByteArray>{expected});
        QVERIFY(QFile::exists(out + "p1.png_corrected.aio"));

        // A survey folder holding only an exam's sheet.
        QFile::remove(in + "p1.png");
        captured_messages boxes;
        qint32 count = 0;
        QCOMPARE(correct_encuesta(in, survey.encuesta, out, survey.texts, false, count, {}, {1.0, 0.3333, 0.0}, {},
                                  false, nullptr),
                 0);
        // The first run's result file is there: asked first, OK replaces it.
        QCOMPARE(boxes.texts, (QStringList{"The output folder already holds a result file of this test: " + o.QS_File_zorvik,
                                           "Test images inside the folder don't correspond to the selected test template!!!"}));
        // Deleting a null pointer does nothing, so this holds whether or not the run left a
        // summary.
        delete open_summary();
    }
};

// Starts a full application because the tests open real windows. The moc include after it is
// needed since the Q_OBJECT class stands in this source and not in a header.
QTEST_MAIN(TestCorrectionRun)
#include "test_correction_run.moc"
