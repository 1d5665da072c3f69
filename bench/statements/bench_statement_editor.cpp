// What each keystroke in the statement editor costs: the document read back
// into its parts and the preview drawn again, on a statement with 14 answers,
// a table and an image; the split alone beside it. And Edit in the bank on a
// statement with four answers and a figure: the editor built, shown and painted.
#include "app/core/globals.h"
#include "bench/window_opening.h"
#include "statements/my_text_edit.h"
#include "statements/statement_document.h"
#include "statements/statement_editor.h"
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTextBlock>
#include <benchmark/benchmark.h>
#include <memory>

namespace {
// The statement images' folder in `dir`, holding "figure.png" of the size given.
void use_figure_folder(const QTemporaryDir &dir, int width, int height)
{
    // The trailing slash matters: file names are appended to this path with nothing between. The
    // path is global, so each call points it at the caller's own folder, and it has to run before
    // any statement text that copies the path in.
    __QS_path_user_statement_images = dir.path() + QStringLiteral("/");
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(QColor(200, 220, 240));
    picture.save(__QS_path_user_statement_images + QStringLiteral("figure.png"));
}

// One editor shared by the keystroke and split benchmarks, so its building is not timed with them.
// `dir` is declared before `editor` and so destroyed after it: the figure's folder outlives the
// window that shows it.
struct Fixture {
    QTemporaryDir dir;
    std::unique_ptr<statement_editor> editor;

    Fixture()
    {
        use_figure_folder(dir, 400, 300);
        struct_statement r;
        r.ui32_statement_id = 1;
        r.QS_name = QStringLiteral("Fourteen");
        r.QS_statement = QStringLiteral("<p>Which value of the table fits the figure?</p><p><img src=\"") +
                         __QS_path_user_statement_images +
                         QStringLiteral("figure.png\" /></p><table border=\"1\"><tr><td><p>x</p></td><td><p>1</p></td>"
                                        "<td><p>2</p></td></tr><tr><td><p>y</p></td><td><p>3</p></td><td><p>5</p>"
                                        "</td></tr></table>");
        QStringList answers;
        for (int k = 1; k <= 14; ++k)
            answers << QStringLiteral("<p>Answer number %1 with <b>some</b> words</p>").arg(k);
        // Answers travel as one string with this separator between them; fourteen answers give
        // thirteen separators and none at the end.
        r.QS_answers = answers.join(QStringLiteral("++||----"));
        r.i32_number_answers_correct = 3;
        r.i32_difficulty = 5;
        editor = std::make_unique<statement_editor>(QStringLiteral("ana"), nullptr, r, std::vector<struct_labels>{},
                                                    QString(), QString(), QStringList{}, QStringList{},
                                                    QStringList{}, QStringList{}, QList<int>{}, true, nullptr);
        editor->show();
        // The caret inside the statement's first paragraph.
        const QTextBlock b = editor->textEdit->document()->findBlockByNumber(1);
        QTextCursor c(b);
        // With the caret at the end of the paragraph, typed letters lengthen its text and leave
        // the image and table below alone.
        c.movePosition(QTextCursor::EndOfBlock);
        editor->textEdit->setTextCursor(c);
    }
};

// Built on the first call, which must come while the QApplication exists, since it creates a
// widget. The static itself dies after main returns, too late for a widget, so main drops the
// editor earlier.
Fixture &fixture()
{
    static Fixture f;
    return f;
}
}  // namespace

// One typed letter: the guard, the edit, the split and the preview.
static void BM_keystroke_round(benchmark::State &state)
{
    myTextEdit *edit = fixture().editor->textEdit;
    for (auto _ : state) {
        // sendEvent returns once the edit has handled the key, so that handling lies inside the
        // timed round. Letters that are accepted stay in the document, which grows a little from
        // round to round.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QApplication::sendEvent(edit, &press);
    }
}
BENCHMARK(BM_keystroke_round)->Unit(benchmark::kMillisecond);

static void BM_split_document(benchmark::State &state)
{
    // This is the same document the keystroke benchmark types into; run after it in one process,
    // the split also reads those letters.
    const QTextDocument &doc = *fixture().editor->textEdit->document();
    for (auto _ : state)
        benchmark::DoNotOptimize(statement_document::split_parts(doc));
}
BENCHMARK(BM_split_document)->Unit(benchmark::kMillisecond);

static void BM_open_editor(benchmark::State &state)
{
    QTemporaryDir dir;
    // Has to come before the statement is composed below, because the text copies the folder's
    // path. The shared fixture keeps the path of its own folder in its text.
    use_figure_folder(dir, 1200, 800);
    struct_statement r;
    r.ui32_statement_id = 4;
    r.QS_name = QStringLiteral("Falling body");
    r.QS_statement = QStringLiteral("<p>A body of 4 kg falls from rest.</p><p>Air resistance is <b>neglected</b>.</p>"
                                    "<p><img src=\"") + __QS_path_user_statement_images +
                     QStringLiteral("figure.png\" width=\"300\" height=\"200\" /></p><p>How far has it fallen "
                                    "after 4 s?</p>");
    r.QS_answers = QStringLiteral("<p>78.4 m</p>++||----<p>39.2 m</p>++||----<p>156.8 m</p>++||----<p>19.6 m</p>");
    r.i32_number_answers_correct = 1;
    r.i32_difficulty = 5;
    // Matches the reference number of the first label below; the second, "3", is not on this
    // statement.
    r.QS_labels_id = QStringLiteral("7");
    std::vector<struct_labels> labels(2);
    labels[0].label_name = QStringLiteral("Physics");
    labels[0].QS_ref_number = QStringLiteral("7");
    labels[1].label_name = QStringLiteral("Exam");
    labels[1].QS_ref_number = QStringLiteral("3");
    QStringList names;
    QList<int> ids;
    // Names and ids run in parallel: index 0 holds "Statement 1" and 1, index 59 "Statement 60"
    // and 60.
    for (int id = 1; id <= 60; ++id) {
        names << QStringLiteral("Statement %1").arg(id);
        ids << id;
    }
    for (auto _ : state) {
        auto *editor = new statement_editor(QStringLiteral("ana"), nullptr, r, labels, QStringLiteral("Subject"),
                                            QStringLiteral("Grade"), {QStringLiteral("Physics")},
                                            {QStringLiteral("2nd")}, {QStringLiteral("Mechanics")}, names, ids, true,
                                            nullptr);
        show_as_opened(editor, false);
        // Closing the window is left out of the figure; only building, showing and painting count.
        state.PauseTiming();
        delete editor;
        state.ResumeTiming();
    }
}
// Wall time also counts what is spent waiting outside this thread's CPU time, which is what a
// person at the window notices.
BENCHMARK(BM_open_editor)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    // Must precede the QApplication, which reads the platform variable when it is built. Declared
    // first, it is also destroyed last, so the screen's configuration file stays in place while
    // the application runs.
    const laptop_screen screen;
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // The widget has to go while `app` is alive. If a filter ran neither shared benchmark, this
    // call builds the fixture only to drop its editor.
    fixture().editor.reset();
    return 0;
}
