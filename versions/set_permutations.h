#pragma once
// The versions window of one test: the answers table (code, group and the
// correct letter of each question per version), for an exam the statements
// table (the statement printed at each position per version), the answer
// sheet of the selected version as a clickable preview, its statement sheet,
// saving to the server, CSV export and import, and printing per version.
// A version is found in both tables by its pair of code and group texts.
#include "app/core/records.h"
#include "app/core/statement_config.h"
#include "sheets/sheet_boxes.h"
#include "ui_set_perm_DLG.h"
#include <QCursor>
#include <QImage>
#include <QMainWindow>
#include <QPointer>
#include <QRandomGenerator>
#include <QStringList>
#include <QTableWidget>
#include <QTextEdit>
#include <array>
#include <functional>
#include <string>
#include <vector>

class ClientConnection;
class ImageViewer;
class MyGraphicsScene_permutations;
class PdfViewer;
class QActionGroup;
class QGraphicsView;
class QHBoxLayout;
class QPainter;
class QPrinter;
namespace versions {
struct marks_request;
}

// The version drawn in the preview and on printed sheets.
struct permutation_display {
    int i32_code = 0;
    int i32_group_tens = 0;
    int i32_group_units = 0;
    std::vector<int> vec_answers;  // 0 for "A" ... 12 for "M"
};

class set_permutations : public QMainWindow, public Ui::set_perm_DLG {
    Q_OBJECT
public:
    // An exam (kind 1): both tables. `test_entry` holds the test's fields as
    // the tests tree lists them (field k at index k); the window keeps a copy.
    set_permutations(const QString &user, ClientConnection *client, const std::vector<permutations_answers> &versions,
                     int use_code, int use_group, const std::string &exam_code, int num_questions, int num_answers,
                     const exam_parameters &exam, const QStringList &test_entry,
                     const struct_exam_permutation_statements &orders, const struct_statement_config &options,
                     const struct_test_statements &test_statements, const std::vector<struct_labels> &labels,
                     const std::vector<struct_statement> &bank, QWidget *main_window);
    // Any other test (a survey): the answers table only, one column per
    // question and subject.
    set_permutations(const QString &user, ClientConnection *client, const std::vector<permutations_answers> &versions,
                     int use_code, int use_group, const std::string &exam_code, int num_questions, int num_subjects,
                     const encuesta_parameters &survey, const QStringList &test_entry, QWidget *main_window);
    ~set_permutations() override;

    // Unsaved changes; `actionSave` follows.
    void set_saved_state();
    void set_unsaved_state();

    // Answers table (insertion core: answers values and statements values).
    void do_insertRow(const QStringList &answers_values, const QStringList &statements_values);
    // Statements table.
    void fill_table_statements();
    void do_insertRow_statements(const QStringList &values);
    void insert_default_statements_row(const QString &code, const QString &group);
    bool pair_in_table(QTableWidget *table, int column_a, const QString &code, int column_b, const QString &group) const;
    bool value_in_column(QTableWidget *table, int column, const QString &value) const;
    bool statement_in_column(int number, int column) const;
    // The imported rows (fields of each accepted line, in file order) become versions.
    void split_imported_table_into_tables(const std::vector<QStringList> &vec_QSlist_content);

    // Preview.
    void update_test_boxes_draw();
    void insert_value_from_box(int box_code);
    void preview_row_pdf();
    void refresh_statement_sheet();
    // Printing.
    void export_answers_one_file();
    void export_statements_one_file();
    void export_answer_sheets_several_files();
    void export_statement_sheets_several_files();
    // Tests draw the random versions from a known seed.
    void set_random_seed(quint32 seed) { _random.seed(seed); }

    // The cells of a table as rows of texts.
    static std::vector<QStringList> table_texts(QTableWidget *table);

public slots:
    void cancel_new_exam();
    void do_insertRow();
    void do_insertRow_random();
    void do_removeRow();
    void do_duplicate_perm();
    void change_current_row(int row, int column);
    void change_current_row_cursor();
    bool send_answers_to_bbdd2();
    // Save from the menu or the tool bar: the teacher is told it is done.
    void save_versions();
    void check_inserted_value(int row, int column);
    void show_mask();
    void show_save_mask_image_label(bool b_save_display, QString &QS_path_save_images);
    // Writes the marked sheet as a one-page PDF; false when it could not be written.
    bool save_mask_image_label_pdf(QString &QS_path_save_images, bool with_answers = true);
    // 1 when the sheet was drawn, 0 when its layout does not fit.
    int save_mask_image_label_pdf_all_one_file(QPainter &painter);
    int get_plantilla_pdf(QPainter &painter);
    void compute_template_image();
    void preview_permutation();
    void fill_struct_permutation_solutions(int row);
    void fill_struct_permutation_solutions_statements(int row);
    void export_permutation_tests();
    QString getPath_csv();
    void open_csv();
    void export_to_csv();
    void do_removeRow_all();
    void zoomIn();
    void zoomOut();
    void normalSize();
    void fit_to_width();
    void fit_to_window();
    void fit_in_view(QRectF rect, Qt::AspectRatioMode aspectRatioMode, double &fl64_scale_factor);
    void drawCursor(int ui32_kind_of_cursor);
    void display_message(int i_in);
    void change_sorting();
    void change_current_row_statements(int row, int column);
    void check_inserted_value_statements(int row, int column);
    void change_current_row_cursor_statements();
    void show_save_mask_image_label_statements(bool b_save_display, QString &QS_path_save_images);

private slots:
    void scaleImage(double factor);
    void actionGroupClicked(QAction *action);
    void edit_noedit_test_permutation();
    void compute_mask_casillas();
    void reset_background_view(QImage &Qim_in, QImage &Qim_in_mask);
    bool eventFilter(QObject *obj, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void switch_view_boxes_statement_checked();
    void filePrintPreview();
    void printPreview(QPrinter *printer);

public:
    bool _b_edit_permutation = true;
    bool _b_print_solutions = false;
    QPointer<QWidget> _main_window;
    QStringList _test_entry;
    int _row_index = 10000;
    std::string _exam_code;
    QString _user;
    ClientConnection *_client = nullptr;
    int _num_answers = 0;
    int _use_id = 0;
    int _use_code = 0;
    int _use_group = 0;
    QString _test_reference;
    exam_parameters _exam_parameters;
    encuesta_parameters _encuesta_parameters;
    permutation_display _str_perm_sol_display;
    std::array<box_grid, 6> _vec_preview_grids;  // [2] is the CODE grid
    std::array<BoxRect, 6> _preview_field_rects;
    std::array<box_grid_f, 6> _vec_pdf_grids;
    std::array<BoxRectF, 6> _pdf_field_rects;
    QImage _Qim_template;
    QImage _Qim_display;
    bool _b_tables_ready = false;
    bool _b_duplicating = false;
    std::vector<std::array<std::array<int, 3>, 4>> _vec_casillas;
    QStringList _header_labels;
    QPointer<ImageViewer> _image_viewer;
    QString _path_open_csv, _path_save_csv, _path_export, _path_last;
    QGraphicsView *_view = nullptr;
    MyGraphicsScene_permutations *_scene = nullptr;
    double _fl64_scale_factor = 1.0;
    int _ui32_kind_of_cursor = 1000;
    QCursor _cursor;
    bool _b_mouse_pressed = false;
    QImage _Qim_mask;
    QActionGroup *_tool_group = nullptr;
    int _test_kind = 0;
    bool _b_inserting = false;
    bool _b_sorting = false;
    bool _b_unsaved_changes = false;
    QPointer<PdfViewer> _pdf_viewer;
    struct_statement_config _struct_statement_config;
    struct_test_statements _struct_test_statements;
    struct_exam_permutation_statements _struct_exam_permutation_statements;
    int _num_questions = 0;
    struct_permutation_statements _struct_permutation_staments_display;
    QTextEdit _text_edit_statements;
    QHBoxLayout *_layout_preview = nullptr;
    int _row_index_statements = 10000;
    bool _b_answers_table_active = true;
    QString _QS_code_selected, _QS_group_selected;
    QString _QS_code_selected_statements, _QS_group_selected_statements;
    QTableWidget _table_statements_selected_permutation;
    std::vector<struct_labels> _vec_labels;
    std::vector<struct_statement> _vec_statements;
    // The import's work table, never shown.
    QTableWidget _table_import;

private:
    void build(bool with_statements, const std::vector<permutations_answers> &versions, int num_subjects);
    void setup_toolbar_actions();
    void fill_table_answers(const std::vector<permutations_answers> &versions, int answer_columns);
    void enable_row_buttons(bool enabled);
    void switch_view_off_and_disable();
    void show_blank_template();
    int num_statements() const { return int(_struct_test_statements.QS_list_test_staments.size()); }
    // The statements row of the version whose answers row is `answers_row`, by pair; -1 when it has none.
    int statements_twin(int answers_row) const;
    int answers_twin(int statements_row) const;
    // Answer boxes of a survey, in the order of its cells.
    std::vector<int> survey_slots() const;
    // The PDF file to export to: asked, remembered, checked; empty when there is none.
    // The base of the PDF of answer sheets, or of `statements`, the teacher chooses.
    QString ask_export_file(bool statements);
    // The test's name as the teacher wrote it.
    QString test_name() const;
    // One PDF per version, named after the chosen file, `kind`, the pair and
    // the row from 1; `write` writes one and says whether it could.
    void export_each_version(const QString &kind, const std::function<bool(int row, const QString &file)> &write);
    // Loads answers row `row` and its statement order, and writes its statement sheet.
    void load_version(int row);
    // What the sheet of the loaded version is marked with.
    versions::marks_request marks_for_display(bool answers) const;
    int mark_pdf_sheet(QPainter &painter, bool answers);
    QString table_name(bool answers) const;
    // The code (column 0) or group (column 1) typed into `row` of `table`, put
    // in its form; `previous` comes back when it is out of form or makes a
    // pair twice. An accepted value is copied into `twin_row` of `other` and
    // returned; empty when nothing was accepted.
    QString check_pair_cell(QTableWidget *table, int row, int column, const QString &previous,
                            const QString &duplicate_warning, QTableWidget *other, int twin_row);

    QRandomGenerator _random;
};
