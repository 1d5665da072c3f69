#pragma once
// The results window: one result file of an exam or a survey, its tests tree
// with one row per sheet, the tool pages of the Inspector tab, the corrected
// sheet of the selected row and the Statistics tab. The result file is the
// window's record: the window rewrites it whole after every change and when
// it closes, and never writes a file it could not read whole.
//
// The slots are defined in the file that holds their part of the window:
// correction_results.cpp (construction), results_settings_form.cpp (the
// settings header on the controls), results_reading.cpp, results_writing.cpp,
// results_wiring.cpp, results_layout_slots.cpp (side menu, resizing, zoom by
// wheel); results_scoring.cpp (marks, style, custom values, discarded
// questions), results_examined_sheet.cpp and results_examined_sheet_view.cpp (the
// inspected sheet and its view), results_editing.cpp, results_alerts.cpp
// (alerts and search), results_dialogs.cpp, results_exports.cpp;
// results_statistics_pages.cpp, results_statistics_view.cpp,
// results_statistics_navigation.cpp, results_statistics_outputs.cpp (exam
// statistics) and results_survey_statistics.cpp.
#include "app/core/records.h"
#include "results/results_records.h"
#include "results/statistics_pages.h"
#include "ui_corr_res_DLG.h"
#include <QBrush>
#include <QCursor>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <utility>
#include <vector>

class MyGraphicsScene;
class MyGraphicsScene_inspector;
class QButtonGroup;
class QCloseEvent;
class QGraphicsView;
class QTreeWidgetItem;
class my_QScrollArea_corr_res;
struct answer_counts;
struct mark_outcome;
struct mark_rules;
struct result_file_contents;
struct results_settings;
struct settings_changes;
struct settings_controls;
struct custom_marks_table;
struct top_legend;
enum class alert_rule;

// Columns of the tests tree; answer column k (from 1) is 10 + k.
enum results_column {
    kColumnId = 0,
    kColumnName = 1,
    kColumnSurname = 2,
    kColumnCode = 3,
    kColumnGroup = 4,
    kColumnMark = 5,
    kColumnPassFail = 6,
    kColumnTestPath = 7,
    kColumnCorrect = 8,
    kColumnWrong = 9,
    kColumnBlank = 10,
    kFixedColumns = 11,
};

class correction_results : public QWidget, public Ui::corr_res_DLG {
    Q_OBJECT
public:
    // An exam's window. `versions` is the caller's list: its answers are cut
    // or padded to the test's number of questions. `flag` 1: opened from the
    // main window, the file's own settings; 0: right after a correction run,
    // the results preferences over the file's settings.
    correction_results(std::vector<permutations_answers> &versions, const QString &path, const exam_parameters &exam,
                       const std::vector<struct_student> &students, int flag, QWidget *parent);
    // A survey's window, the same way.
    correction_results(std::vector<permutations_answers> &versions, const QString &path,
                       const encuesta_parameters &survey, const std::vector<struct_student> &students, int flag,
                       QWidget *parent);
    ~correction_results() override;

    // Whether the window read its file whole; only then does it write it.
    bool file_read_whole() const { return b_file_read_whole; }

    // ---- Members, in the order of the window's table ----
    bool b_edit_results = false;
    bool b_show_wrong_questions = true;
    bool b_show_blank_questions = true;
    bool b_show_correct_questions = true;
    bool b_show_marks = true;
    bool b_show_pass_fail = true;
    bool b_use_manual_marks = false;
    QWidget *main_window = nullptr;
    struct_correction exam_params;
    // The mark the inspected sheet's header shows, as it shows it.
    QString QS_sheet_mark_shown;
    // Drawing buffers of the inspected sheet and its exports.
    QImage Qim_corrected, Qim_corrected_mask;
    QImage Qim_marks, Qim_marks_mask, Qim_info, Qim_info_mask;
    QImage Qim_marks_info, Qim_marks_info_mask;
    QImage Qim_inspector_view;
    // The statistics pages and their sizes.
    std::vector<std::vector<struct_graphical_results>> vec_vec_str_graph_res;
    std::vector<qint32> vec_page_width;
    std::vector<qint32> vec_page_height;
    QPainter painter;
    quint32 ui32_current_page = 0;
    bool b_marks_available = false;
    bool b_order_by_question = true;
    std::vector<std::vector<int>> answer_correct, answer_blank, answer_wrong;
    std::vector<permutations_answers> vec_permutations;
    encuesta_parameters encuesta_parameters_in;
    exam_parameters exam_parameters_in;
    std::vector<QString> vec_QS_test_codes, vec_QS_test_groups;
    QString QS_path_results_folder;
    bool b_inspector_tab = true;
    std::vector<std::array<int, 4>> vec_box_rects;
    std::vector<struct_student> vec_students;
    QString QS_path_results_file;
    quint32 ui32_test_kind = 1;
    bool b_permutations_available = false;
    qint32 i32_pie_legend_option = 2;
    my_QScrollArea_corr_res *inspector_panel = nullptr;
    bool b_alerts_shown = false;
    bool b_has_students = false;
    bool b_use_discarded_questions = false;
    double fl64_threshold = 5.0;
    qint32 i32_decimals = 2;
    std::vector<struct_discard_questions> vec_discard_questions;
    QString QS_discard_code, QS_discard_group;
    std::vector<std::vector<int>> vec_band_marks;
    std::vector<QString> vec_band_texts;
    QStringList QSList_export_statistics_csv;
    bool b_use_threshold = true;
    bool b_toolbox_menu_visible = true;
    bool b_reload_statistics = true;
    QString QS_path_statistic_result, QS_path_statistic_results, QS_path_statistics_csv;
    QString QS_last_export_file, QS_last_export_folder;
    QGraphicsView *view_statistics = nullptr;
    MyGraphicsScene *scene_statistics = nullptr;
    double fl64_scale_statistics = 1.0;
    QButtonGroup *buttonGroupStatistics = nullptr;
    QButtonGroup *buttonGroupInspector = nullptr;
    qint32 i32_statistics_tool = 1000;
    qint32 i32_inspector_tool = 1000;
    QCursor cursor_statistics, cursor_inspector;
    bool b_statistics_dragging = false;
    bool b_inspector_dragging = false;
    QGraphicsView *view_inspector = nullptr;
    MyGraphicsScene_inspector *scene_inspector = nullptr;
    QString QS_group_title, QS_code_title;
    QBrush brush_row_background;
    QList<QTreeWidgetItem *> list_search_results;
    qint32 i32_search_index = 0;
    qint32 i32_id_digits = 0;
    QString QS_id_zero_prefix;
    bool b_custom_marks_ready = false;
    QString QS_last_export_custom_marks, QS_last_import_custom_marks, QS_custom_marks_folder;
    QStringList QS_list_custom_marks_titles;
    std::vector<struct_custom_mark_value> vec_custom_mark_values;
    std::vector<struct_force_manual_marks> vec_force_manual_marks;
    QString QS_alert_text;

    // ---- Further state of the window's parts ----
    qint32 i32_discard_permutation_index = 0;  // the version shown before a reading
    qint32 i32_current_alert_column = 0;
    double fl64_scale_inspector = 1.0;
    double fl64_max_mark = 10.0;
    std::vector<QStringList> vec_QSL_custom_marks_rows;
    QPointer<QWidget> image_viewer;
    // The inspected sheet's code and group name a version.
    bool b_permutation_found = false;
    // Its corrected image was loaded (else a blank page is shown).
    bool b_sheet_loaded = false;
    // The box mask of the layer shown: the scene reads the box under the pointer here.
    QImage Qim_shown_mask;
    // Page ranges of the statistics.
    quint32 _num_pages = 0, _num_pages_detected = 0;
    quint32 ui32_first_page = 0, ui32_last_page = 0;
    quint32 ui32_page_perm_first = 0, ui32_page_perm_overall = 0;
    quint32 ui32_page_boxes_first = 0, ui32_page_boxes_overall = 0;
    quint32 ui32_page_boxes_no_NA_first = 0, ui32_page_boxes_no_NA_overall = 0;

    // The marks settings' controls that the results preferences share.
    settings_controls menu_controls() const;
    custom_marks_table custom_marks();

    // ---- Exports of corrected sheets and reports (results_exports.cpp) ----
    int print_csv_results_one_file();
    int print_csv_results_per_test();
    int print_csv_results_selected();
    int print_csv_test_report(const QString &path, QTreeWidgetItem *item, QString *error = nullptr);
    void export_selected_sheet_image();
    void export_all_sheet_images();

public slots:
    // ---- The settings header (results_settings_form.cpp) ----
    qint32 read_menu_configuration(const result_file_contents &contents, quint32 &ui32_num_file_header);
    void set_up_menu_configuration(const std::vector<QString> &vec_QS_config_file);
    void save_menu_configuration(std::vector<QString> &lines, const QString &QS_code_exam, const QString &QS_num_quest,
                                 const QString &QS_num_answers);

    // ---- Reading (results_reading.cpp) ----
    int read_file_results(const QString &file_in);
    int process_line(const QStringList &cells);

    // ---- Rewriting (results_writing.cpp) ----
    int save_text_results();
    void print_header_csv_exam(std::vector<QString> &lines, int star_number_question, const QString &QS_code_exam,
                               const QString &QS_num_quest, const QString &QS_num_answers);
    void print_header_csv_encuesta(std::vector<QString> &lines, bool b_res_order_by_question, int star_number_question,
                                   const QString &QS_code_exam, const QString &QS_num_quest,
                                   const QString &QS_num_answers);

    // ---- Side menu and layout (results_layout_slots.cpp) ----
    void resize_widgets();
    void enable_disable_buttons(int index_tab);
    void show_hide_toolbox_menu();
    void scroll_to_item(QTreeWidgetItem *aux, int column);

    // ---- Marks (results_scoring.cpp) ----
    void init_mark_vectors();
    void obtain_final_punctuation(str_punctuation &ans_punctuation);
    void recompute_marks();
    void recompute_marks_button();
    void recompute_discard();
    void apply_new_style_threshold();
    void set0decimals(bool b_state);
    void set1decimals(bool b_state);
    void set2decimals(bool b_state);
    void set3decimals(bool b_state);
    void set_apto_no_apto();
    void radioButton_numeric_pressed(bool b_state);
    void radioButton_letters_pressed(bool b_state);
    void update_questions_form(int value);
    void pushButton_add_mark_pressed();
    void pushButton_add_mark_pressed1();
    void pushButton_add_mark_pressed2();
    void pushButton_add_mark_pressed3();
    void pushButton_add_mark_pressed4();
    void pushButton_add_mark_pressed5();
    void pushButton_add_mark_pressed6();
    void pushButton_add_mark_pressed7();
    void pushButton_add_mark_pressed8();
    void pushButton_add_mark_pressed9();
    void pushButton_add_mark_pressed10();
    void pushButton_remove_mark_pressed();
    void pushButton_remove_mark_pressed1();
    void pushButton_remove_mark_pressed2();
    void pushButton_remove_mark_pressed3();
    void pushButton_remove_mark_pressed4();
    void pushButton_remove_mark_pressed5();
    void pushButton_remove_mark_pressed6();
    void pushButton_remove_mark_pressed7();
    void pushButton_remove_mark_pressed8();
    void pushButton_remove_mark_pressed9();
    void pushButton_remove_mark_pressed10();
    void checkBox_use_custom_marks_values_checked();
    void do_insertRow_custom_marks();
    void do_removeRow_custom_marks();
    void do_removeRow_all_custom_marks();
    void pushButton_import_excel_custom_values_checked();
    void pushButton_export_excel_custom_values_checked();
    void update_discarded_questions_with_code(const QString &QS_text_selection);
    void discard_button_pressed();
    void no_discard_button_pressed();

    // ---- The inspected sheet (results_examined_sheet.cpp) ----
    void show_exam(QTreeWidgetItem *item_exam);
    void show_exam2();
    void pushButton_display_solutions_clicked();
    void display_marks_in_tests();
    void load_exam_at_label(QTreeWidgetItem *item_exam);
    void read_file_aio(const QString &path);
    void reset_background_inspector_view(QImage &Qim_in, QImage &Qim_in_mask);
    void change_all_results_exam(QTreeWidgetItem *item_exam);
    void draw_top_legend_inspector(qint32 ui32_x_start, qint32 ui32_y_start, qint32 ui32_width, qint32 ui32_height,
                                   QPainter &painter, QFont &font1, QPen &pen_aux, quint32 &num_wrong,
                                   quint32 &num_correct, quint32 &num_blank, QString &QS_final_res);
    void draw_top_legend_inspector(qint32 ui32_x_start, qint32 ui32_y_start, qint32 ui32_width, qint32 ui32_height,
                                   QPainter &painter, QFont &font1, QPen &pen_aux, QString &QS_final_res);
    void draw_bottom_legend_inspector(qint32 ui32_x_start, qint32 ui32_y_start, qint32 ui32_width, qint32 ui32_height,
                                      qint32 &i32_perm_matched, QPainter &painter, QFont &font1, QPen &pen_aux);
    bool check_code_group(QTreeWidgetItem *item_exam);
    bool check_selected_permutation_exists(QTreeWidgetItem *item_exam);
    bool check_permutation(QTreeWidgetItem *item_exam, quint32 num_answer, quint8 answer_result);
    int check_permutation_solution(QTreeWidgetItem *item, quint32 num_answer);
    void change_result_exam(int casilla, int pregunta);
    void change_result(int casilla, int pergunta, int subject);
    void image_viewer_inspector();

    // ---- The inspector's view and tools (results_examined_sheet_view.cpp) ----
    void buttonGroupInspectorClicked(int id);
    void drawCursorInspector(int ui32_kind_of_cursor);
    void scaleImage_inspector(double factor);
    void zoomIn_inspector();
    void zoomOut_inspector();
    void normalSize_inspector();
    void fit_in_view_inspector(QRectF rect, Qt::AspectRatioMode aspectRatioMode, double &fl64_scale_factor);
    void fit_to_window_inspector();
    void fit_to_width_inspector();

    // ---- Editing one sheet and forced marks (results_editing.cpp) ----
    void edit_res();
    void enable_modif_res();
    void enable_modif_id();
    void enable_modif_code();
    void enable_modif_group();
    void modify_result();
    void modify_result_manual_marks();
    void enable_modif_marks();
    void enable_modif_marks(bool b_state);

    // ---- Alerts and search (results_alerts.cpp) ----
    void show_hide_alerts();
    void goto_first_alert();
    void goto_last_alert();
    void goto_next_alert();
    void goto_previous_alert();
    void clean_previous_alerts_selection();
    void show_hide_search();
    void do_search_text();
    void goto_next_search();
    void goto_previous_search();
    void search_text_changed();
    void pushButton_test_alert_pressed();

    // ---- Dialogs of the menu buttons (results_dialogs.cpp) ----
    void open_settings_form();
    void export_results_excel();
    void open_export_images_form();

    // ---- Exam statistics (results_statistics_*.cpp) ----
    void load_graphical_results_exam(struct_correction &str_correction, std::vector<std::vector<int>> &answer_correct,
                                     std::vector<std::vector<int>> &answer_blank,
                                     std::vector<std::vector<int>> &answer_wrong,
                                     std::vector<permutations_answers> &vec_permutations,
                                     exam_parameters &exam_parameters_in);
    void show_overall_results();
    void show_permutation_results();
    void show_overall_perm_results();
    void show_stat_perm_results();
    void show_stat_overall_results();
    void show_next_statistic();
    void show_previous_statistic();
    void change_NC_consideration(int NC_use_state);
    void save_result();
    void save_overall_result();
    void export_statistics_csv();
    void show_image_viewer_slot();
    void paint_graphs_label(quint32 index);
    void paint_graphs_label_visor(quint32 index);
    void reset_background_statistics_view(QImage &Qim_in);
    void zoomIn();
    void zoomOut();
    void scaleImage(double factor);
    void fit_to_width();
    void fit_to_window();
    void fit_in_view(QRectF rect, Qt::AspectRatioMode aspectRatioMode, double &fl64_scale_factor);
    void drawCursor(int ui32_kind_of_cursor);
    void buttonGroupClicked(int id);
    // Page 0 of the statistics from gathered counts; the survey builder calls it too.
    void load_graphical_results_overall_graphs(
        struct_graphical_results &str_graph_res_aux, std::vector<struct_graphical_results> &vec_str_graph_res_aux,
        QStringList &QSList_export_statistics_csv, struct_correction &exam_params, quint32 &pos_x_max, quint32 &pos_x,
        quint32 &pos_y, quint32 &exams_big_five, quint32 &num_decimals, std::vector<quint32> &percentage_marks,
        quint32 &percentage_mark_9, quint32 &percentage_mark_10,
        std::vector<std::vector<quint32>> &vec_perm_percentage_marks, std::vector<quint32> &vec_perm_percentage_mark_9,
        std::vector<quint32> &vec_perm_percentage_mark_10, QStringList &vec_colors,
        std::vector<std::vector<qint32>> &vec_permutation_results, QString &QS_code_title, QString &QS_group_title,
        QString &QS_ref_number, QString &QS_date_in, quint32 &ui32_num_page);

    // ---- Survey statistics (results_survey_statistics.cpp) ----
    void load_graphical_results_encuesta(struct_correction &str_correction,
                                         std::vector<std::vector<int>> &answer_correct,
                                         std::vector<std::vector<int>> &answer_blank,
                                         std::vector<std::vector<int>> &answer_wrong,
                                         std::vector<permutations_answers> &vec_permutations,
                                         encuesta_parameters &encuesta_parameters_in);
    void change_results_order(int state);
    // The title row of a box table; the two counts are not used.
    QString print_header_csv_statistics_encuesta(encuesta_parameters &exam_parameters_in, quint32 num_questions,
                                                 quint32 num_subjects, bool b_order_by_question, bool b_use_NC);

public:
    // ---- Statistics pages shared by the exam and survey builders ----
    void draw_statistics_header(std::vector<struct_graphical_results> &vec_str_graph_res_aux, quint32 pos_x,
                                quint32 pos_y, QString &QS_ref_number, QString &QS_date_in, quint32 ui32_num_page);
    QString print_header_csv_statistics_exam(exam_parameters &exam_parameters_in, bool b_use_NC);
    // The mark style, threshold, bands and decimal point the pages are built with.
    statistics_style current_statistics_style() const;
    // A finished build into the window's pages; the page range stays within them.
    void take_statistics_pages(statistics_pages &&pages);
    // Page `index` as an image; a null image when no such page was built.
    QImage render_statistics_page_of(quint32 index) const;

    // What the two constructors read of their record.
    struct test_fields;

    // Ctrl and the wheel over the current tab's view zoom it; the window
    // filters every event of the program.
    bool eventFilter(QObject *obj, QEvent *event) override;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    // Coming to the front, the window looks whether its file was replaced
    // (a share may tell no watcher of another computer's change).
    void changeEvent(QEvent *event) override;

private:
    friend class MyGraphicsScene_inspector;
    void build(std::vector<permutations_answers> &versions, const QString &path, const test_fields &test,
               const std::vector<struct_student> &students, int flag, QWidget *parent);
    void take_versions(std::vector<permutations_answers> &versions, const test_fields &test);
    void set_tree_header(const test_fields &test);
    void add_tree_rows();
    QString first_mark_text(double mark) const;

    // The settings header on the controls (results_settings_form.cpp).
    void read_settings_from_form(results_settings &settings) const;
    void write_settings_to_form(const results_settings &settings, const settings_changes &changes);
    // The whole file as lines and rows, and its one write; false when it failed.
    // `only_when_changed`: nothing is written without an edit or a setting changed.
    bool write_results_file(bool only_when_changed);
    QString unwritten_text() const;
    // The row the file holds for the tree's row, as this window writes it; `name` its scan.
    QByteArray row_of_item(const QTreeWidgetItem *item, QString &name) const;
    // What the row was as read, so that a write changes only what was edited since.
    // `places` counts the rows of each scan read so far.
    void remember_row_read(QTreeWidgetItem *item, QHash<QString, int> &places) const;
    std::vector<QString> header_lines();
    std::vector<QString> vec_QS_header_written;
    // The header as the window last read or wrote it, and the digest of the
    // file's bytes then: a change since is another writer's.
    std::vector<QString> vec_QS_header_read;
    QByteArray QBA_file_digest;
    // The last write found the file replaced since the window read it.
    bool b_file_replaced_at_write = false;
    QString QS_write_error;
    // A run of this program still writing the file: the title says so until it ends, and the rows are read again.
    void watch_run_writing();
    bool b_run_watched = false;
    void refresh_rows_from_file();
    // The file another writer replaced is read again (results_file_watch.cpp).
    void watch_file_replaced();
    void look_at_file_again();
    bool file_replaced() const;
    // The scan (its corrected image's path and its place among that scan's
    // rows) the edit fields are filled for: the row shown. Apply writes to
    // that row only.
    QString QS_edit_path;
    int i32_edit_place = 0;
    bool is_edit_row(const QTreeWidgetItem *item) const;
    // Whether the edit fields hold what the teacher typed for that row: a box
    // ticked, or forced marks other than the ones stored for it.
    bool edit_pending() const;
    // Drops what the edit fields hold, when the row they were for is gone from
    // the file (`gone`) or is no longer the current one, and says so when
    // they held an edit (`pending`).
    void drop_pending_edit(bool gone, bool pending);
    static constexpr int kRowReadRole = Qt::UserRole + 1;
    // Its place among the rows of its scan in the file (two runs may leave two).
    static constexpr int kRowPlaceRole = Qt::UserRole + 2;

    void wire_signals();
    void init_menu_buttons();
    // Tool panels and helpers of the later parts.
    void create_statistics_toolbar();
    QWidget *create_statistics_tool_button(const QString &caption, const QString &icon, int id);
    void create_inspector_toolbar();
    void reset_edit_results_form();
    void refresh_edit_marks_form(QTreeWidgetItem *item);
    void edit_clicked_box(bool &hit, unsigned &box_value, int &x, int &y);
    void reload_results_from_file();
    void obtain_test_mark_text(const QString &path, int &num_correct, int &num_blank, int &num_wrong,
                               QString &QS_final_res);
    QString choose_custom_marks_csv();

    // Marks (results_scoring.cpp).
    alert_rule current_alert_rule() const;
    // The answer cells a version's solutions are counted over.
    int counted_question_bound() const;
    mark_rules current_mark_rules() const;
    // The sheet's forced values while forced marks are in use.
    const struct_force_manual_marks *forced_marks_of(const QString &path) const;
    mark_outcome sheet_mark_of(const QString &path, const answer_counts &counts) const;
    // Saves the file and reads it back; false (nothing read) when the save failed.
    bool save_and_reload();
    void apply_decimals(int decimals, bool b_state);
    void move_band_marks(int band, bool into_band);
    void move_discard_questions(bool discard);

    // The inspected sheet (results_examined_sheet.cpp).
    void paint_sheet(QTreeWidgetItem *item_exam);
    // A survey sheet's read answers on the chosen layer.
    void paint_survey_sheet(QTreeWidgetItem *item_exam);
    // The layer the display buttons choose: image and mask.
    std::pair<QImage *, QImage *> chosen_layer();
    void show_message_layer(const QString &message);
    // The solutions of the versions of the row's code and group.
    std::vector<const std::vector<char> *> sheet_versions(QTreeWidgetItem *item_exam) const;
    QStringList answer_cells(QTreeWidgetItem *item_exam) const;
    // The sheet's mark, with the forced-marks alert of the inspector.
    mark_outcome inspected_mark(const QString &path, const answer_counts &counts);
    top_legend legend_of(const mark_outcome &mark) const;
    // Writes the image as 8-bit BGR over the file; reports a failure.
    bool write_sheet_picture(const QImage &image, const QString &path);
    // The same without a message: false with why in `error`.
    static bool write_sheet_picture_quietly(const QImage &image, const QString &path, QString &error);
    // The end of an export of `total` files: `done`, or which were not written and why.
    void show_export_end(const std::vector<std::pair<QString, QString>> &unwritten, int total, const QString &done);
    void change_answer(int first_box, int letter, int column);

    // The inspector's tools (results_examined_sheet_view.cpp).
    QWidget *create_inspector_tool_button(const QString &tool_tip, const QString &icon, int id);

    // Editing (results_editing.cpp): refuses "," and line breaks in the fields,
    // and what the result file cannot hold.
    bool edited_fields_refused();
    // Says which of the fields (caption, text), written to the result file as
    // Latin-1, holds a character it cannot hold; false when none does.
    bool latin1_refused(const std::vector<std::pair<QString, QString>> &fields);
    // The settings' texts that the result file cannot hold, said before an apply.
    bool typed_texts_refused();

    // Alerts (results_alerts.cpp).
    void go_to_alert_cell(QTreeWidgetItem *item, int column);
    void go_to_first_alert_of(QTreeWidgetItem *item);
    void go_to_last_alert_of(QTreeWidgetItem *item);

    // Exports (results_exports.cpp).
    // Loads and paints the row's sheet; the picture the display buttons choose.
    const QImage &prepare_sheet_picture(QTreeWidgetItem *item);
    // `what` (a translated file name) with the test's name, else its reference, after it.
    QString proposed_name(const QString &what) const;

    bool b_file_read_whole = false;
    // The names' columns as wide as their texts and titles need; they give
    // way at a size too small for them and the marks (fit_marks_in_tree).
    int i32_name_width = 0, i32_surname_width = 0;
    void fit_marks_in_tree();
    // The columns of numbers and short codes as wide as their values and titles, then fit_marks_in_tree.
    void fit_tree_columns();
    // The resting widths of the band editor's labels (their form width + 40).
    int i32_label_8_width = 0;
    int i32_numeric_mark_width = 0;
};
