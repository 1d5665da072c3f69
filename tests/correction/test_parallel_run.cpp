// Folder runs on several workers against the same runs on one: the outcome
// and every file written byte for byte the same; Cancel and a sheet that
// throws behave as on one worker.
#include "correction/folder_run.h"
#include "correction/sheet_correction.h"
#include "correction/sheet_engine.h"
#include "correction/worker_count.h"
#include "recognition/reading_resolution.h"
#include "tests/correction/correction_fixture.h"
#include "tests/support/test_files.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMap>
#include <QTemporaryDir>
#include <QtTest>
#include <opencv2/imgproc.hpp>
#include <stdexcept>

namespace {
const int kDpi = 150;
const int kWorkers = 4;
// Scans of these widths make the throwing engine throw.
const int kThrowsStd = 1201;
const int kThrowsOther = 1203;

QByteArray read_all(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every file of a folder by name, with its bytes.
QMap<QString, QByteArray> files_of(const QString &folder)
{
    QMap<QString, QByteArray> out;
    for (const QString &n : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        out.insert(n, read_all(folder + n));
    return out;
}

scan_sim::scan_options options(unsigned seed, double angle, bool upside_down = false)
{
    scan_sim::scan_options o;
    o.seed = seed;
    o.angle_degrees = angle;
    o.upside_down = upside_down;
    return o;
}

student_sheet student(int k, int version, int questions)
{
    student_sheet s;
    s.id = {k % 10, 1, 2, 3, 4, 5, 6, (k * 7) % 10};
    s.code = {version};
    s.group = {0, k % 10};
    for (int q = 0; q < questions; ++q)
        s.marks.push_back(q % 7 == k % 7 ? std::vector<int>{} : std::vector<int>{(q + k) % 4});
    return s;
}

cv::Mat of_width(const cv::Mat &scan, int width)
{
    cv::Mat out;
    cv::resize(scan, out, cv::Size(width, scan.rows * width / scan.cols), 0, 0, cv::INTER_AREA);
    return out;
}

// The program's engine, throwing on the scans of two widths: a standard
// exception while aligning, anything else while reading.
class throwing_engine : public sheet_engine {
public:
    explicit throwing_engine(std::unique_ptr<sheet_engine> inner) : inner_(std::move(inner)) {}
    bool draw_exam_sheet(correction_run_state &s) override { return inner_->draw_exam_sheet(s); }
    bool draw_encuesta_sheet(correction_run_state &s, const struct_plantilla_texts &t) override
    {
        return inner_->draw_encuesta_sheet(s, t);
    }
    int align(cv::Mat &scan, correction_run_state &s, std::vector<cv::Point> &p) override
    {
        if (scan.cols == kThrowsStd)
            throw std::runtime_error("broken sheet");
        width_ = scan.cols;
        return inner_->align(scan, s, p);
    }
    void correct_distortion(correction_run_state &s, int boxes) override
    {
        if (width_ == kThrowsOther)
            throw 7;
        inner_->correct_distortion(s, boxes);
    }
    int read_exam(correction_run_state &s, sheet_readout &r) override { return inner_->read_exam(s, r); }
    int read_encuesta(correction_run_state &s, sheet_readout &r) override { return inner_->read_encuesta(s, r); }
    std::unique_ptr<sheet_engine> clone() const override
    {
        return std::make_unique<throwing_engine>(inner_->clone());
    }

private:
    std::unique_ptr<sheet_engine> inner_;
    int width_ = 0;
};

void compare_outcomes(const folder_run_outcome &one, const folder_run_outcome &many)
{
    QCOMPARE(int(many.end), int(one.end));
    QCOMPARE(many.vec_corrected, one.vec_corrected);
    QCOMPARE(many.vec_skipped, one.vec_skipped);
    QCOMPARE(many.b_detection_error, one.b_detection_error);
    QCOMPARE(many.vec_image_marks.size(), one.vec_image_marks.size());
    for (size_t k = 0; k < one.vec_image_marks.size(); ++k) {
        QCOMPARE(many.vec_image_marks[k].QS_file_name, one.vec_image_marks[k].QS_file_name);
        QCOMPARE(many.vec_image_marks[k].vec_points, one.vec_image_marks[k].vec_points);
        QCOMPARE(many.vec_image_marks[k].i32_estimated_mark, one.vec_image_marks[k].i32_estimated_mark);
    }
}
}  // namespace

class TestParallelRun : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    test_fixture exam_ = make_exam_fixture("4321", 24, 4);
    QString scans_;  // kept as drawn; each run works on a copy

    // A fresh copy of the scans, as a run changes its input (turned scans).
    QString copy_of_scans(const QString &name)
    {
        const QString in = dir_.filePath(name + "_in/");
        QDir().mkpath(in);
        for (const QString &f : QDir(scans_).entryList(QDir::Files))
            QFile::copy(scans_ + f, in + f);
        return in;
    }

    QString out_folder(const QString &name)
    {
        const QString out = dir_.filePath(name + "_out/");
        QDir().mkpath(out);
        return out;
    }

private slots:
    void initTestCase()
    {
        if (!make_recognition_engine())
            QSKIP("the sheet drawers or the mark recognition are not part of this build");
        scans_ = dir_.filePath("scans/");
        QVERIFY(QDir().mkpath(scans_));
        // Two versions, some upside down, PNG and JPEG.
        for (int k = 0; k < 12; ++k) {
            const cv::Mat scan = exam_.scan(student(k, k % 2, 24), kDpi, options(unsigned(k + 1), 0.1 * (k % 5) - 0.2, k % 4 == 3));
            QVERIFY(write_scan(scan, scans_ + QString("s%1.%2").arg(k, 2, 10, QChar('0')).arg(k % 3 ? "png" : "jpg")));
        }
        const test_fixture other = make_exam_fixture("999", 24, 4);
        QVERIFY(write_scan(other.scan(student(1, 0, 24), kDpi, options(40, 0.2)), scans_ + "t_other_test.png"));
        cv::Mat photo(1800, 1300, CV_8UC3);
        cv::randu(photo, cv::Scalar::all(60), cv::Scalar::all(200));
        QVERIFY(write_scan(photo, scans_ + "u_photo.png"));
        QVERIFY(write_scan(cv::Mat(800, 600, CV_8UC3, cv::Scalar::all(255)), scans_ + "v_too_small.png"));
        cv::Mat landscape;
        cv::rotate(exam_.scan(student(20, 1, 24), kDpi, options(41, 0.3)), landscape, cv::ROTATE_90_CLOCKWISE);
        QVERIFY(write_scan(landscape, scans_ + "w_landscape.png"));
    }

    void many_workers_write_what_one_writes()
    {
        SilentProgress p1, p4;
        const QString out1 = out_folder("one"), out4 = out_folder("four");
        const folder_run_outcome one = run_exam_folder(copy_of_scans("one"), exam_.exam, out1, p1, nullptr, 1);
        const folder_run_outcome many = run_exam_folder(copy_of_scans("four"), exam_.exam, out4, p4, nullptr, kWorkers);
        QCOMPARE(int(one.end), int(run_end::corrected));
        QCOMPARE(one.vec_corrected.size(), size_t(13));
        QCOMPARE(one.vec_skipped, (std::vector<QString>{"t_other_test.png", "u_photo.png"}));
        compare_outcomes(one, many);
        QCOMPARE(p4.value(), p1.value());
        // The result file, the corrected images and the box files.
        const QMap<QString, QByteArray> files1 = files_of(out1), files4 = files_of(out4);
        QCOMPARE(files1.size(), 1 + 2 * 13);
        QCOMPARE(files4.keys(), files1.keys());
        for (const QString &n : files1.keys())
            QVERIFY2(files4[n] == files1[n], qPrintable(n));
    }

    void survey_on_many_workers()
    {
        const test_fixture survey = make_survey_fixture("78", 3, 4, 5);
        const QString in = dir_.filePath("survey_in/");
        QDir().mkpath(in);
        for (int k = 0; k < 6; ++k) {
            student_sheet s;
            s.id = {k, 1, 2, 2, 3, 3, 4, 4};
            for (size_t e = 0; e < survey.answer_boxes.size(); ++e)
                s.marks.push_back({int((e + size_t(k)) % 5)});
            QVERIFY(write_scan(survey.scan(s, kDpi, options(unsigned(60 + k), 0.15 * k - 0.3, k == 4)),
                               in + QString("p%1.png").arg(k)));
        }
        QVERIFY(QFile::copy(scans_ + "s01.png", in + "x_exam.png"));
        SilentProgress p1, p4;
        const QString out1 = out_folder("survey_one"), out4 = out_folder("survey_four");
        const folder_run_outcome one = run_encuesta_folder(in, survey.encuesta, out1, survey.texts, p1, nullptr, 1);
        const folder_run_outcome many =
            run_encuesta_folder(in, survey.encuesta, out4, survey.texts, p4, nullptr, kWorkers);
        QCOMPARE(one.vec_corrected.size(), size_t(6));
        QCOMPARE(one.vec_skipped, std::vector<QString>{"x_exam.png"});
        compare_outcomes(one, many);
        QCOMPARE(files_of(out4), files_of(out1));
    }

    // Cancel after three sheets: exactly their rows and files, as on one worker.
    void cancel_keeps_the_accounted_prefix()
    {
        SilentProgress whole;
        const QString out_whole = out_folder("whole");
        const folder_run_outcome all = run_exam_folder(copy_of_scans("whole"), exam_.exam, out_whole, whole, nullptr, 1);
        for (int workers : {1, kWorkers}) {
            SilentProgress cancelling(3);
            const QString out = out_folder(QString("cancel%1").arg(workers));
            const folder_run_outcome o =
                run_exam_folder(copy_of_scans(QString("cancel%1").arg(workers)), exam_.exam, out, cancelling, nullptr, workers);
            QCOMPARE(int(o.end), int(run_end::cancelled));
            QCOMPARE(o.vec_corrected, std::vector<QString>(all.vec_corrected.begin(), all.vec_corrected.begin() + 3));
            QCOMPARE(test_files::result_rows(o.QS_File_zorvik), test_files::result_rows(all.QS_File_zorvik).mid(0, 3));
            QStringList expected{"4321_zorvik_result_global.xm"};
            for (const QString &n : o.vec_corrected)
                expected << n + "_corrected.aio" << n + "_corrected.jpg";
            expected.sort();
            QCOMPARE(QDir(out).entryList(QDir::Files | QDir::Hidden), expected);
        }
    }

    // A worker's page images lie on the bytes of the scan it decoded, larger
    // or smaller than the last, or on its own when the scan cannot hold them
    // (a PNG, a scan below 140 dpi): each sheet of a run reads, byte for byte,
    // as it reads alone in a run of its own.
    void sheet_reads_as_alone_whatever_came_before()
    {
        const QString in = dir_.filePath("sizes_in/");
        QDir().mkpath(in);
        const QStringList names = {"a.jpg", "b.jpg", "c.png", "d.jpg", "e.jpg", "f.jpg"};
        const int dpi[] = {300, 150, 150, 130, 200, 300};
        for (int k = 0; k < names.size(); ++k)
            QVERIFY(write_scan(exam_.scan(student(k, k % 2, 24), dpi[k], options(unsigned(70 + k), 0.25 - 0.1 * k)),
                               in + names[k]));
        SilentProgress p;
        const QString out = out_folder("sizes");
        const folder_run_outcome run = run_exam_folder(in, exam_.exam, out, p, nullptr, 1);
        QVERIFY(run.vec_corrected.size() >= 5);
        const QMap<QString, QByteArray> files = files_of(out);
        const QByteArray rows = files.value(QFileInfo(run.QS_File_zorvik).fileName());
        for (const QString &name : names) {
            const QString alone_in = dir_.filePath("alone_in_" + name + "/");
            QVERIFY(QDir().mkpath(alone_in) && QFile::copy(in + name, alone_in + name));
            SilentProgress q;
            const QString alone_out = out_folder("alone_" + name);
            const folder_run_outcome alone = run_exam_folder(alone_in, exam_.exam, alone_out, q, nullptr, 1);
            QCOMPARE(alone.vec_corrected.size(), size_t(std::count(run.vec_corrected.begin(), run.vec_corrected.end(), name)));
            for (const QString &suffix : {QString("_corrected.jpg"), QString("_corrected.aio")})
                QVERIFY2(read_all(alone_out + name + suffix) == files.value(name + suffix), qPrintable(name + suffix));
            const QByteArray alone_rows = read_all(alone.QS_File_zorvik);
            const QByteArray row = alone_rows.mid(alone_rows.lastIndexOf('\n', alone_rows.size() - 2) + 1);
            QVERIFY2(alone.vec_corrected.empty() || rows.contains(row), qPrintable(name));
        }
    }

    // A worker's aligned image lies on its scan's bytes where the warp reads
    // the reading luminance alone, and moves off them where the light is
    // evened and the scan itself is warped: either way, and at 600 dpi
    // narrowed and reduced on loading, each sheet reads as the one-sheet
    // correction, on images of its own, reads it.
    void worker_images_read_as_images_of_its_own()
    {
        struct scan_case {
            const char *name;
            int dpi;
            double light_fall;
        };
        const scan_case cases[] = {{"even.jpg", 300, 0}, {"light.jpg", 300, 0.45}, {"wide.jpg", 600, 0},
                                   {"wide_light.jpg", 600, 0.45}};
        const QString drawn = dir_.filePath("placed_scans/"), in = dir_.filePath("placed_in/");
        QDir().mkpath(drawn);
        QDir().mkpath(in);
        for (const scan_case &c : cases) {
            scan_sim::scan_options o = options(unsigned(90 + c.dpi / 100), 0.2);
            o.light_fall = c.light_fall;
            QVERIFY(write_scan(exam_.scan(student(c.dpi / 100, 0, 24), c.dpi, o), drawn + c.name));
            QVERIFY(QFile::copy(drawn + c.name, in + c.name));
        }
        SilentProgress p;
        const QString out = out_folder("placed");
        const folder_run_outcome run = run_exam_folder(in, exam_.exam, out, p, nullptr, 2);
        QCOMPARE(run.vec_corrected.size(), std::size(cases));
        run_kind kind;
        kind.exam = &exam_.exam;
        for (const scan_case &c : cases) {
            const QString alone = dir_.filePath(QString("placed_alone_%1/").arg(c.name));
            QVERIFY(QDir().mkpath(alone) && QFile::copy(drawn + c.name, alone + c.name));
            std::unique_ptr<sheet_engine> engine = make_recognition_engine();
            correction_run_state state;
            QVERIFY(prepare_run_state(kind, *engine, state));
            state.b_hold_row = true;
            double file_scale = 1.0;
            QString name = c.name;
            cv::Mat scan = load_scan_for_correction(alone, name, false, &file_scale, nullptr, &state.image_reading,
                                                    nullptr, &state.b_thresholded);
            state.image_page = cv::Mat(kSheetHeight, kSheetWidth, CV_8UC3, cv::Scalar::all(255));
            std::vector<cv::Point> points;
            SilentProgress q;
            correct_exam_test(state, *engine, scan, name, q, points, file_scale);
            QCOMPARE(state.i32_corrected_count, 1);
            QVERIFY2(state.held_image == read_all(out + name + "_corrected.jpg"), c.name);
            QVERIFY2(state.held_boxes == read_all(out + name + "_corrected.aio"), c.name);
            QVERIFY2(read_all(alone + name) == read_all(in + name), c.name);
        }
    }

    void worker_count_data()
    {
        QTest::addColumn<int>("setting");
        QTest::addColumn<qint64>("available_mib");
        QTest::addColumn<int>("sheets");
        QTest::addColumn<int>("expected");
        // On 8 cores, 100 MiB a worker; -1: the free memory is not known.
        QTest::newRow("automatic: one a core") << 0 << qint64(-1) << 200 << 8;
        QTest::newRow("automatic, plenty of memory") << 0 << qint64(16000) << 200 << 8;
        QTest::newRow("automatic, memory for three") << 0 << qint64(400) << 200 << 3;
        QTest::newRow("set to two") << 2 << qint64(16000) << 200 << 2;
        QTest::newRow("set above what memory holds") << 6 << qint64(400) << 200 << 3;
        QTest::newRow("no memory to spare: still one") << 0 << qint64(10) << 200 << 1;
        QTest::newRow("fewer sheets than cores") << 0 << qint64(-1) << 3 << 3;
    }
    void worker_count()
    {
        QFETCH(int, setting);
        QFETCH(qint64, available_mib);
        QFETCH(int, sheets);
        QFETCH(int, expected);
        constexpr qint64 kMiB = 1024 * 1024;
        const qint64 available = available_mib < 0 ? -1 : available_mib * kMiB;
        QCOMPARE(::worker_count(setting, 8, available, 100 * kMiB, sheets), expected);
    }

    // A worker's share covers a whole decode of the scan and its working
    // images, and this machine's free memory is known.
    void worker_memory_of_a_scan()
    {
        const qint64 a4_300 = worker_memory_bytes(cv::Size(2480, 3508));
        QVERIFY(a4_300 > qint64(2480) * 3508 * 3);
        QVERIFY(a4_300 < 200ll * 1024 * 1024);
        QVERIFY(worker_memory_bytes(cv::Size(1240, 1754)) < a4_300);
        // At 600 dpi the scan is reduced: beside its whole decode and the
        // sheet's working images, the reduced scan and its reading
        // luminance, a byte a pixel, both kept for the next sheet, its
        // tone, another byte a pixel, and the aligned sheet.
        const cv::Size a4_600(4960, 7016), read = reading_size(a4_600);
        QVERIFY(read != a4_600);
        QVERIFY(worker_memory_bytes(a4_600) - a4_600.area() * 3ll >= read.area() * 5ll + 1488ll * 2105 * 3);
        // A JPEG is decoded at the reading's size, its aligned sheet and
        // page images on its bytes; too wide, narrowed (2500 wide) and
        // reduced row by row as it is decoded at half its size: neither the
        // halved decode nor the narrowed scan, but the reduced scan, its
        // luminance and tone, and the narrowed scan's write-back encoded.
        const qint64 jpeg_300 = worker_memory_bytes(cv::Size(2480, 3508), true);
        QVERIFY(jpeg_300 < a4_300 - 2480ll * 3508 * 3 / 2);
        QVERIFY(jpeg_300 >= reading_size(cv::Size(2480, 3508)).area() * 5ll);
        const qint64 jpeg_600 = worker_memory_bytes(a4_600, true);
        const cv::Size narrowed(2500, 3536);
        QVERIFY(jpeg_600 >= reading_size(narrowed).area() * 5ll + narrowed.area() / 2);
        QVERIFY(jpeg_600 < jpeg_300 + narrowed.area());
        // Too wide, but too narrow for a halved decode to reach the narrowed
        // width (400 and 500 dpi): decoded whole, narrowed and reduced as a
        // scan of another format is, with the same images beside it.
        for (const cv::Size &between : {cv::Size(3307, 4677), cv::Size(4134, 5846)})
            QCOMPARE(worker_memory_bytes(between, true), worker_memory_bytes(between));
        QVERIFY(available_memory_bytes() > 0);
    }

    void sheet_that_throws_is_skipped()
    {
        const QString in = dir_.filePath("throw_in/");
        QDir().mkpath(in);
        for (const char *f : {"s00.jpg", "s01.png", "s02.png"})
            QVERIFY(QFile::copy(scans_ + f, in + f));
        const cv::Mat good = exam_.scan(student(5, 0, 24), kDpi, options(50, 0.1));
        QVERIFY(write_scan(of_width(good, kThrowsStd), in + "s00_throws.png"));
        QVERIFY(write_scan(of_width(good, kThrowsOther), in + "s01_throws.png"));
        for (int workers : {1, kWorkers}) {
            throwing_engine engine(make_recognition_engine());
            SilentProgress progress;
            const folder_run_outcome o =
                run_exam_folder(in, exam_.exam, out_folder(QString("throw%1").arg(workers)), progress, &engine, workers);
            QCOMPARE(int(o.end), int(run_end::corrected));
            QCOMPARE(o.vec_corrected, (std::vector<QString>{"s00.jpg", "s01.png", "s02.png"}));
            QCOMPARE(o.vec_skipped, (std::vector<QString>{"s00_throws.png", "s01_throws.png"}));
            QVERIFY(o.b_detection_error);
            QCOMPARE(test_files::result_rows(o.QS_File_zorvik).size(), 3);
        }
    }
};

QTEST_MAIN(TestParallelRun)
#include "test_parallel_run.moc"
