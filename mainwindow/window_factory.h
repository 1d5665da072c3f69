#pragma once
// The windows that the main window opens but other folders build: editors,
// results, list windows, preferences. The main window describes each opening
// as a request; the installed factory builds the window (or nothing while it
// is not built yet) and the main window shows what comes back.
#include "app/core/records.h"
#include "app/core/statement_config.h"
#include <QString>
#include <QStringList>
#include <functional>

class QTextEdit;
class QWidget;
class VentanaPrincipal;

enum class window_kind {
    new_test_chooser,
    exam_editor,
    survey_editor,
    results_exam,
    results_survey,
    combine_results,
    manual_marks_editor,
    results_preferences,
    general_preferences,
    labels,
    statements,
    permutations,
    names,
    pdf_viewer,   // `result_file` is the PDF to show
    text_editor,  // `target` is the text field edited, `mode` 1 format only
};

struct window_request {
    window_kind kind = window_kind::new_test_chooser;
    bool duplicate = false;     // editors: edit a copy saved as a new test
    QString result_file;        // results window
    int results_flag = 1;       // results window: 1 settings from the file's header
    QString test_code;          // combine results, list windows
    int test_kind = 0;          // 1 exam, 2 survey
    int num_questions = 0;
    int num_answers = 0;
    QStringList test_label_names;          // editors
    struct_statement_config test_options;  // exam editor, versions, names
    struct_test_statements test_statements;
    QWidget *caller = nullptr;   // the window that asked (editors opening labels, statements, text tools)
    int for_test = 0;            // statement bank: 1 when opened for a test editor
    QTextEdit *target = nullptr; // text editor: the field whose document it edits (outlives the window)
    int mode = 0;                // text editor: 0 free text, 1 format only
};

class WindowFactory {
public:
    virtual ~WindowFactory() = default;
    // The new window (parented to the main window or not), or null when that
    // window does not exist yet. The main window reads the rest of what the
    // window needs (lists, records, connection) through its accessors.
    virtual QWidget *create_window(const window_request &request, VentanaPrincipal *main_window) = 0;
};

// The factory the main window uses; by default one that opens the PDF viewer
// and nothing else yet.
WindowFactory *window_factory();
// The program's own factory, for installed ones to hand on the kinds they do not build.
WindowFactory *default_window_factory();
// Installs a factory (not owned); null restores the default.
void set_window_factory(WindowFactory *factory);

// The program's factory builds each kind through the builder registered for
// it. Each folder that builds windows registers its kinds from an install
// function that the program calls at start-up (and tests call as needed); a
// later registration of a kind replaces the earlier one.
using window_builder = std::function<QWidget *(const window_request &, VentanaPrincipal *)>;
void register_window_builder(window_kind kind, window_builder builder);
