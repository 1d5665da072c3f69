#pragma once
// The names window of one test: the people who sit it (name, surname, ID,
// version code and group, date, mail) in a table beside a preview of the
// current person's personalised answer sheet or, for an exam, statement
// page; saving to the server, CSV export and import, and printing one
// personalised sheet or statement page per person.
#include "app/core/records.h"
#include "app/core/statement_config.h"
#include "app/editor_scene.h"
#include "sheets/test_entry_sheet.h"
#include "students/names_rules.h"
#include "ui_set_name_DLG.h"
#include <QCursor>
#include <QImage>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <QTableWidget>
#include <QTextEdit>
#include <functional>
#include <string>
#include <vector>

class ClientConnection;
class ImageViewer;
class PdfViewer;
class QActionGroup;
class QGraphicsView;
class QPainter;
class QPrinter;

// Which personal values the personalised pages print, and the print dialog's captions.
struct struct_print_personal_fields {
    bool b_print_name = true, b_print_surname = true, b_print_id = true, b_print_code = true, b_print_group = true,
         b_print_date = true;
    QString QS_caption_name, QS_caption_surname, QS_caption_id, QS_caption_code, QS_caption_group, QS_caption_date;
};

// The current person's version and its solutions (0 = A per question).
struct struct_permutation_solutions {
    int code = names::kNone;
    int group_tens = names::kNone;
    int group_units = names::kNone;
    std::vector<quint32> solutions;
};

class set_names : public QMainWindow, public Ui::set_name_DLG {
    Q_OBJECT
public:
    // An exam (kind 1). `test_entry` holds the test's fields as the tests
    // tree lists them (field k at index k); the window keeps a copy.
    set_names(const QString &user, ClientConnection *connection, const std::vector<struct_student> &names,
              int use_id, int use_code, int use_group, const std::string &test_code, int num_questions,
              int num_answers, const exam_parameters &exam, const QStringList &test_entry,
              const struct_exam_permutation_statements &orders, const struct_statement_config &options,
              const struct_test_statements &test_statements, const std::vector<struct_labels> &labels,
              const std::vector<struct_statement> &bank, const std::vector<permutations_answers> &versions,
              QWidget *main_window);
    // Any other test (a survey): no statement pages; the answers per question
    // are the survey's rating boxes.
    set_names(const QString &user, ClientConnection *connection, const std::vector<struct_student> &names,
              int use_id, int use_code, int use_group, const std::string &test_code, int num_questions,
              const encuesta_parameters &survey, const QStringList &test_entry, QWidget *main_window);
    ~set_names() override;

    void mark_modified();
    void mark_saved();
    void read_display_flags();
    void setup_view_toolbar();
    void update_test_statement();
    // The PDF preview of the current row.
    void preview_row_pdf();
    // The cells of the table, row by row.
    std::vector<QStringList> table_rows() const;

public slots:
    void cancel_new_exam();
    void do_insertRow();
    void do_removeRow();
    void do_removeRow_all();
    void do_duplicate_perm();
    void change_current_row(int row, int column);
    void change_current_row_cursor();
    QString getPath_csv();
    void open_csv();
    bool send_answers_to_bbdd2();
    void check_inserted_value(int row, int column);
    void show_mask();
    void show_save_mask_image_label(bool b_save_display, QString &QS_path_save_images);
    void compute_template_image();
    void fill_struct_student_data(int row);
    void fill_struct_permutation_solutions(int row);
    void fill_struct_permutation_solutions_statements(int row);
    void export_to_csv();
    void export_personalized_tests();
    void export_personalized_tests_several_pdfs();
    void export_personalized_tests_one_pdf_file();
    void export_personalized_tests_several_pdfs_statements();
    void export_personalized_tests_one_pdf_file_statements();
    void show_help();
    // False when the file could not be written or the sheet does not fit.
    bool save_mask_image_label_pdf(QString &QS_path_save_images);
    // 1 when the sheet was drawn, 0 when its layout does not fit.
    int save_mask_image_label_pdf_all_one_file(QPainter &painter);
    int get_plantilla_pdf(QPainter &painter);
    void zoomIn();
    void zoomOut();
    void normalSize();
    void fit_to_width();
    void fit_to_window();
    void fit_in_view(QRectF rect, Qt::AspectRatioMode aspectRatioMode, double &fl64_scale_factor);
    void drawCursor(int ui32_kind_of_cursor);
    void refresh_display();
    void display_message(int i_in);
    void change_sorting();
    void show_save_mask_image_label_statements(bool b_save_display, QString &QS_path_save_images);

private slots:
    void scaleImage(double factor);
    void actionGroupClicked(QAction *action);
    void reset_background_view(QImage &Qim_in);
    bool eventFilter(QObject *obj, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void switch_view_boxes_statement_checked();
    void filePrintPreview();
    void printPreview(QPrinter *printer);

public:
    struct_print_personal_fields _print_personal_fields;
    QStringList _test_entry;
    int _row_index = names::kNoRow;
    std::string _str_test_code;
    QString _QS_user;
    ClientConnection *_connection = nullptr;
    int _i32_num_answers = 0;
    int _i32_use_code = 0;
    int _i32_use_group = 0;
    int _i32_use_id = 0;
    exam_parameters _exam_parameters;
    encuesta_parameters _encuesta_parameters;
    struct_plantilla_texts _survey_texts;
    names::struct_student_data _struct_student_data;
    sheet_grids _box_grids;
    sheet_places _box_rects;
    sheet_grids_f _box_grids_pdf;
    sheet_places_f _box_rects_pdf;
    QImage _QIm_template;
    QImage _QIm_template_personalized;
    bool _b_table_ready = true;
    bool _b_duplicating = false;
    bool _b_in_cell_check = false;
    QPointer<ImageViewer> _image_viewer;
    QString _QS_path_csv;
    QString _QS_path_export_csv;
    QString _QS_file_export;
    QString _QS_file_default;
    int _i32_test_kind = 1;
    QStringList _QSL_column_captions;
    QGraphicsView *_view = nullptr;
    MyGraphicsScene_zoom<set_names> *_scene = nullptr;
    double _fl64_scale_factor = 1.0;
    qint32 _ui32_kind_of_cursor = kToolNone;
    QCursor _cursor;
    bool _b_grabbing = false;
    QActionGroup *_action_group_cursor = nullptr;
    bool _b_sorting_enabled = false;
    bool _b_modified = false;
    QPointer<PdfViewer> _pdf_viewer;
    struct_statement_config _struct_statement_config;
    struct_test_statements _struct_test_statements;
    struct_exam_permutation_statements _struct_exam_permutation_statements;
    struct_permutation_solutions _str_perm_sol_display;
    int _num_questions = 0;
    struct_permutation_statements _struct_permutation_staments_display;
    QTextEdit _textedit_statement_page;
    QTableWidget _table_statements_selected_permutation;
    std::vector<struct_labels> _vec_labels;
    std::vector<struct_statement> _vec_statements;
    std::vector<permutations_answers> _vec_permutations;
    QPointer<QWidget> _main_window;
    bool _b_init_done = false;
    int _i32_num_id_columns = 8;

    // The names the shared sheet scene and tools read.
    QGraphicsView *&graphicsView = _view;
    double &d_scale = _fl64_scale_factor;
    QCursor &cursor_view = _cursor;
    qint32 &i32_tool_mode = _ui32_kind_of_cursor;
    bool &b_drag = _b_grabbing;

private:
    void build(const std::vector<struct_student> &names);
    void fill_table(const std::vector<struct_student> &names);
    void enable_row_widgets(bool enabled);
    // The preview shows the test's sheet without personal values.
    void show_blank_template();
    test_entry_sheet entry_sheet() const { return {_test_entry, _exam_parameters, _encuesta_parameters, _survey_texts}; }
    // The personal values of the current record by six switches, on the image or a printer page.
    void paint_personal_values(QPainter &painter, const bool switches[6], bool on_page);
    bool row_exists(int row) const { return row >= 0 && row < table_data->rowCount(); }
    QString cell(int row, int column) const;
    // The PDF export file's base name, or empty.
    // The base of the PDF of answer sheets, or of `statements`, the teacher chooses.
    QString ask_export_base(bool statements);
    // The test's name as the teacher wrote it.
    QString test_name() const;
    // One file per row, named `base`, `kind`, name, surname, ID, "_tests_" and the row from 1.
    void export_each_person(const QString &kind, const QString &done_text,
                            const std::function<bool(int row, const QString &file)> &write);
    // The records and statement page of `row`.
    void load_person_page(int row);
    bool version_found() const;
};
