// One 300-dpi A4 scan of an exam sheet through every recognition step, on
// one thread, at the resolution the correction reads it (reading_resolution.h);
// and its alignment as a 200-dpi scan, at the scan's own size.
#include "recognition/box_readers.h"
#include "recognition/connected_components.h"
#include "recognition/cubic_resize.h"
#include "recognition/paper_light.h"
#include "recognition/reading_resolution.h"
#include "recognition/scan_jpeg.h"
#include "recognition/sheet_alignment.h"
#include "recognition/squares_process.h"
#include "sheets/exam_sheet.h"
#include "tests/support/scan_simulator.h"
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

namespace {

constexpr int kQuestions = 60;
constexpr int kAnswers = 5;
constexpr int kReference = 1234;

struct fixture {
    sheet_mask mask = new_sheet_mask();
    box_grid reference, id, code, group, answers, right;
    int columns = 0;
    std::vector<uchar> jpeg;  // the scan as the scanner wrote it
    std::vector<uchar> cut_jpeg;  // the same sheet, its top-left circle 3 mm off the scan
    std::vector<uchar> uneven_jpeg;  // the same sheet photographed: the light falling 40 %, a vignette, a table
    QTemporaryDir folder;
    QString jpeg_file;  // `jpeg` as a file, for the decode straight to the reading's size

    fixture()
    {
        QImage image;
        BoxRect f[6];
        create_exam_mask_main(image, mask, kQuestions, kAnswers, 1, 1, 1, "ID", "CODE", "GROUP", "Physics",
                              "Mark one box per question.", "Name", "Surname", "Date", "", false, kReference, 0,
                              columns, reference, id, code, group, answers, right, f[0], f[1], f[2], f[3], f[4],
                              f[5], 8);
        cv::Mat paper = scan_sim::print_template(image, 300);
        std::vector<scan_sim::pen_mark> marks = scan_sim::digit_marks(id, {1, 2, 3, 4, 5, 6, 7, 8});
        for (size_t q = 0; q < answers.size(); ++q)
            marks.push_back({answers[q][q % kAnswers], 1.0});
        scan_sim::draw_pen_marks(paper, marks, 300, scan_sim::ink::blue, 1);
        scan_sim::scan_options o;
        o.angle_degrees = 1.0;
        o.jpeg_quality = 0;
        const cv::Mat scan = scan_sim::scan_paper(paper, o);
        cv::imencode(".jpg", scan, jpeg, {cv::IMWRITE_JPEG_QUALITY, 85});
        o.angle_degrees = 2.0;
        const cv::Mat cut =
            scan_sim::scan_paper(paper, scan_sim::push_circle_off(o, scan_sim::sheet_corner::top_left, 3, 300));
        cv::imencode(".jpg", cut, cut_jpeg, {cv::IMWRITE_JPEG_QUALITY, 85});
        scan_sim::scan_options phone;
        phone.angle_degrees = 3.5;
        phone.light_fall = 0.4;
        phone.vignette = 0.12;
        phone.table_margin = 0.03;
        phone.blur_sigma = 1.2;
        phone.jpeg_quality = 0;
        cv::imencode(".jpg", scan_sim::scan_paper(paper, phone), uneven_jpeg, {cv::IMWRITE_JPEG_QUALITY, 85});
        jpeg_file = folder.filePath("scan.jpg");
        QFile file(jpeg_file);
        if (file.open(QIODevice::WriteOnly))
            file.write(reinterpret_cast<const char *>(jpeg.data()), qint64(jpeg.size()));
    }
};

fixture &sheet()
{
    static fixture f;
    return f;
}

enum class capture { sound, cut, uneven };

cv::Mat decode_whole(capture c = capture::sound)
{
    const fixture &f = sheet();
    return cv::imdecode(c == capture::cut ? f.cut_jpeg : c == capture::uneven ? f.uneven_jpeg : f.jpeg,
                        cv::IMREAD_COLOR);
}

// The scan as the correction reads it: the same pixels as the decode
// straight to the reading's size, and its reading luminance.
cv::Mat decode(capture c = capture::sound, cv::Mat *reading = nullptr)
{
    cv::Mat scan = decode_whole(c);
    bring_to_reading_size(scan, reading);
    return scan;
}

struct stages {
    cv::Mat aligned = cv::Mat(2105, 1488, CV_8UC3);
    cv::Mat page, work, corrected = cv::Mat(kSheetHeight, kSheetWidth, CV_8UC3);
    std::vector<cv::Point> marks;
    contour_storage storage;
    square_finder_buffers buffers{1488, 2105};
    sheet_mask mask;
    box_grid answers, fixed;
    box_grid reference, id, code, group;  // where the sheet shows them
    std::vector<int> id_read, group_read, code_read;
    answer_list read;

    int estimated = -1;
    alignment_buffers kept;
    cv::Mat reading;  // the scan's reading luminance
    // The scans here are reduced to the reading's size: one warp, as the correction does.
    void align(cv::Mat &scan)
    {
        kept.reading = reading;
        align_sheet(scan, aligned, marks, estimated, kept, sheet_warp::straight);
        kept.reading.release();
    }
    void copy_page() { cv::resize(aligned, page, cv::Size(kSheetWidth, kSheetHeight), 0, 0, cv::INTER_LINEAR); }
    void squares()
    {
        const fixture &f = sheet();
        answers = f.answers;
        mask = f.mask.clone();
        reference = f.reference;
        id = f.id;
        code = f.code;
        group = f.group;
        squares_process(aligned, work, mask, answers, fixed, f.answers, storage, buffers, kAnswers, 32, f.columns,
                        exam_row_slots(std::vector<bool>(128, true)), {&reference, &id, &code, &group});
    }
    int read_boxes()
    {
        return read_exam_boxes(page, mask, 1, 1, 1, kReference, false, reference, id, code, group,
                               answers, corrected, id_read, group_read, code_read, read, 8);
    }
};

// The whole colour decode, the measure the correction's cost is set against.
void BM_decode(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(decode_whole());
}

// The decode straight to the reading's size, from the file, as a folder run loads it.
void BM_decode_for_reading(benchmark::State &state)
{
    double scale = 1;
    for (auto _ : state)
        if (load_jpeg_for_reading(sheet().jpeg_file, scale).empty())
            state.SkipWithError("the scan was not decoded");
}

// The reduction alone: the whole decode's rows, as the decoder hands them
// (four bytes a pixel), reduced by area to the reading's size; and a scan
// that is no JPEG brought there whole (its rows widened to four bytes first).
void BM_reduce_rows(benchmark::State &state)
{
    cv::Mat rows;
    cv::cvtColor(decode_whole(), rows, cv::COLOR_BGR2BGRA);
    row_reducer reducer;
    for (auto _ : state) {
        reducer.start(rows.size(), reading_ratio(rows.size()));
        for (int y = 0; y < rows.rows; ++y)
            reducer.take_row(rows.ptr<uchar>(y));
        benchmark::DoNotOptimize(reducer.result().data);
    }
}

void BM_bring_to_reading_size(benchmark::State &state)
{
    const cv::Mat whole = decode_whole();
    cv::Mat scan;
    for (auto _ : state) {
        state.PauseTiming();
        whole.copyTo(scan);
        state.ResumeTiming();
        bring_to_reading_size(scan);
    }
}

// The same scan decoded at half size in grey, as a second decode for a
// search on a half-size image would cost.
void BM_decode_reduced_grey(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(cv::imdecode(sheet().jpeg, cv::IMREAD_REDUCED_GRAYSCALE_2));
}

// The alignment of a sound sheet, and of one whose corner circle is cut off
// (found again on the padded, cleaned scan and aligned from three circles).
void BM_align_sheet(benchmark::State &state)
{
    stages s;
    const bool cut = state.range(0) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        cv::Mat scan = decode(cut ? capture::cut : capture::sound, &s.reading);
        state.ResumeTiming();
        s.align(scan);
        if (cut && s.estimated != 0)
            state.SkipWithError("the cut circle was not taken from the other three");
    }
}

// The scan as a 200-dpi scanner gives it, which the correction aligns at its
// own size: warped there, then resized (cubic) onto the page.
cv::Mat decode_at_200_dpi()
{
    const cv::Mat whole = decode_whole();
    cv::Mat scan;
    cv::resize(whole, scan, cv::Size(), 2.0 / 3.0, 2.0 / 3.0, cv::INTER_AREA);
    return scan;
}

void BM_align_at_scan_size(benchmark::State &state)
{
    stages s;
    const cv::Mat scan200 = decode_at_200_dpi();
    cv::Mat aligned(kSheetHeight, kSheetWidth, CV_8UC3);
    for (auto _ : state) {
        state.PauseTiming();
        cv::Mat scan = scan200.clone();
        state.ResumeTiming();
        align_sheet(scan, aligned, s.marks, s.estimated, s.kept, sheet_warp::at_scan_size);
    }
}

// That resize alone, from the 200-dpi sheet onto the page: OpenCV's (0), ours (1).
void BM_cubic_resize(benchmark::State &state)
{
    const cv::Mat sheet = decode_at_200_dpi();
    cv::Mat page(kSheetHeight, kSheetWidth, CV_8UC3);
    for (auto _ : state) {
        if (state.range(0) == 0)
            cv::resize(sheet, page, page.size(), 0, 0, cv::INTER_CUBIC);
        else
            resize_cubic(sheet, page);
    }
}

// The light evened out before the filters: on an evenly lit scan only the
// estimate of the paper's light, which leaves it as it is (0); on a phone's
// capture the division too (1).
void BM_even_light(benchmark::State &state)
{
    const bool uneven = state.range(0) != 0;
    const cv::Mat scan = decode(uneven ? capture::uneven : capture::sound);
    cv::Mat work;
    for (auto _ : state) {
        state.PauseTiming();
        scan.copyTo(work);
        state.ResumeTiming();
        if (even_the_light(work) != uneven)
            state.SkipWithError("the light was not judged as it is");
    }
}

// The mark search of a sound sheet with its buffers kept, through the whole
// filtered scan (0) and through the reduced search (1).
void BM_mark_search(benchmark::State &state)
{
    cv::Mat scan = decode();
    remove_coloured_pixels(scan, scan, 50);
    darken_below(scan, 170);
    mark_search_buffers buffers;
    std::vector<cv::Point> marks;
    bool upside_down = false;
    const bool reduced = state.range(0) != 0;
    for (auto _ : state) {
        const int code = reduced ? detect_marks_reduced(scan, buffers, marks, upside_down)
                                 : detect_marks_in_scan(scan, buffers, marks, upside_down);
        if (code != 0)
            state.SkipWithError("the marks were not found");
    }
}

void BM_page_copy(benchmark::State &state)
{
    stages s;
    cv::Mat scan = decode(capture::sound, &s.reading);
    s.align(scan);
    for (auto _ : state)
        s.copy_page();
}

void BM_squares_process(benchmark::State &state)
{
    stages s;
    cv::Mat scan = decode(capture::sound, &s.reading);
    s.align(scan);
    const cv::Mat aligned = s.aligned.clone();
    for (auto _ : state) {
        state.PauseTiming();
        aligned.copyTo(s.aligned);
        state.ResumeTiming();
        s.squares();
    }
}

// One map tried for a sheet whose squares contradict its four circles: the
// squares searched round the boxes as a map from three circles places them
// (here the sound sheet's own), nothing painted.
void BM_squares_agree(benchmark::State &state)
{
    stages s;
    cv::Mat scan = decode();
    s.align(scan);
    const fixture &f = sheet();
    for (auto _ : state)
        if (!squares_agree(s.aligned, {&f.answers, &f.reference, &f.id, &f.code, &f.group}, s.storage, s.buffers,
                           square_search_margin(true))
                 .confirms())
            state.SkipWithError("the sound sheet's map was not confirmed");
}

// The squares painted on the page copy, labelled where the answer boxes and
// the printed grids read them, as the boxes are re-centred on them.
void BM_page_squares(benchmark::State &state)
{
    stages s;
    cv::Mat scan = decode();
    s.align(scan);
    find_and_draw_squares(s.aligned, s.aligned, s.storage, s.buffers);
    cv::Mat page;
    cv::resize(s.aligned, page, cv::Size(kSheetWidth, kSheetHeight), 0, 0, cv::INTER_LINEAR);
    const fixture &f = sheet();
    square_regions squares;
    for (auto _ : state) {
        squares.start(page);
        for (const box_grid *grid : {&f.answers, &f.reference, &f.id, &f.code, &f.group}) {
            box_grid boxes = *grid;
            benchmark::DoNotOptimize(recentre_boxes(boxes, squares));
        }
    }
}

// The dark shapes of the whole scan, as the reference marks are searched.
void BM_scan_components(benchmark::State &state)
{
    cv::Mat scan = decode();
    cv::Mat grey, dark;
    cv::cvtColor(scan, grey, cv::COLOR_BGR2GRAY);
    cv::compare(grey, 150, dark, cv::CMP_LT);
    visit_grid visited;
    for (auto _ : state) {
        state.PauseTiming();
        ImageMask mask;
        mask = dark.clone();
        component_list components;
        state.ResumeTiming();
        detect_CCs(mask, visited, components, 8);
        visited.clear(components);
        benchmark::DoNotOptimize(components.data());
    }
}

void BM_read_exam_boxes(benchmark::State &state)
{
    stages s;
    cv::Mat scan = decode(capture::sound, &s.reading);
    s.align(scan);
    s.copy_page();
    s.squares();
    for (auto _ : state)
        if (s.read_boxes() != 1)
            state.SkipWithError("the sheet was not read");
}

// The whole recognition of one sheet, without and with the decode; and of
// the phone's capture without it.
void BM_recognition_total(benchmark::State &state)
{
    stages s;
    const bool with_decode = state.range(0) == 1;
    for (auto _ : state) {
        if (!with_decode)
            state.PauseTiming();
        double scale = 1;
        jpeg_file jpeg;
        cv::Mat scan = with_decode && read_jpeg_file(sheet().jpeg_file, jpeg)
                           ? decode_for_reading(jpeg, scale, &s.reading)
                           : decode(state.range(0) == 2 ? capture::uneven : capture::sound, &s.reading);
        if (!with_decode)
            state.ResumeTiming();
        s.align(scan);
        s.copy_page();
        s.squares();
        if (s.read_boxes() != 1)
            state.SkipWithError("the sheet was not read");
    }
}

}  // namespace

BENCHMARK(BM_decode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_decode_for_reading)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_decode_reduced_grey)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_reduce_rows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_bring_to_reading_size)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_align_sheet)->Arg(0)->Arg(1)->ArgName("circle_cut")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_align_at_scan_size)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_cubic_resize)->Arg(0)->Arg(1)->ArgName("ours")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_mark_search)->Arg(0)->Arg(1)->ArgName("reduced")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_page_copy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_squares_process)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_squares_agree)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_page_squares)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_scan_components)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_read_exam_boxes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_even_light)->Arg(0)->Arg(1)->ArgName("uneven")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_recognition_total)->Arg(0)->Arg(1)->ArgName("with_decode")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_recognition_total)->Arg(2)->ArgName("uneven_capture")->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);  // the sheet drawer paints text
    cv::setNumThreads(1);              // as each of a folder run's workers
    benchmark::Initialize(&argc, argv);
    sheet();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
