#pragma once
// The main window, hub of the program: the login frame, the user's tests
// tree and the current test, its answer-sheet preview and export, the
// correction panel, result files, and the opening of every other window.
// The server session (lists, flags, replies) is a UserSession; this window
// is its view.
#include "app/core/records.h"
#include "app/core/statement_config.h"
#include "connection/session_view.h"
#include "ui_MainWindow.h"
#include <QHash>
#include <QMainWindow>
#include <QPixmap>
#include <QPointer>
#include <QTableWidget>
#include <QTextEdit>
#include <QTranslator>
#include <string>
#include <vector>

class ClientConnection;
class NetworkWatcher;
class PdfViewer;
class QAction;
class QActionGroup;
class QMenu;
class QPrinter;
class QTextDocument;
class QProgressDialog;
class QToolBar;
class QTreeWidgetItem;
class UserSession;
class my_QScrollArea;
class reconnect_dialog;
struct main_layout;
struct user_config_values;
enum class window_kind;

class VentanaPrincipal : public QMainWindow, public Ui::MainWindow, public SessionView {
    Q_OBJECT
public:
    VentanaPrincipal();
    ~VentanaPrincipal() override;

    // The session with the user's lists and the current test's data.
    UserSession *session() const { return user_session; }
    ClientConnection *connection_ptr() const { return connection; }
    const exam_parameters &current_exam() const { return exam_param; }
    const encuesta_parameters &current_encuesta() const { return encuesta_param; }
    QTreeWidgetItem *current_item() const { return current_test_item; }
    QString current_test_name() const { return QS_test_name; }
    QString current_language() const { return QS_current_language; }
    QPointer<PdfViewer> last_pdf_viewer() const { return pdf_viewer; }

    // Rewrites the logged-in user's configuration file from the globals.
    void write_user_config();
    // The settings in force, as the configuration file holds them.
    user_config_values current_user_config() const;
    void load_language(const QString &code);
    void set_label_attributes(const struct_label_attributes &attributes);
    void load_labels(const QString &labels_text);
    // The selected test's label names, print options and statements, by its code.
    QStringList get_current_test_labels() const;
    struct_statement_config get_current_test_options() const;
    struct_test_statements get_current_test_statements() const;
    bool template_shown() const { return b_template_shown; }

    // Opens a window built by the factory as a top-level, application-modal window.
    QWidget *open_window(const struct window_request &request, bool maximised);
    // The test of that reference becomes current and opens in its editor.
    void edit_test(const QString &code);
    // The versions or names window of the selected test, with its sizes, options and statements.
    void open_current_test_window(window_kind kind);

    // Where the translation files are looked for (the program's folder by default).
    void set_program_folder(const QString &folder);

    // SessionView.
    QString login_user_text() const override;
    QString login_password_text() const override;
    void set_login_boxes(const QString &user, const QString &password) override;
    void set_remember_checked(bool checked) override;
    void set_login_waiting(bool waiting) override;
    void change_paths_for_user() override;
    void get_user_config() override;
    void change_bg_color(quint32 theme) override;
    void show_user_space(const QString &user_caption) override;
    void show_logged_out() override;
    void show_tests_tree() override;
    void hide_current_test() override;
    void tests_tree_changed() override;
    void fill_current_test(int index) override;
    void show_notice(const QString &text, bool rich_link) override;
    void hide_notice() override;
    void close_other_windows() override;
    // After a lost connection, over the windows that kept their work: the dialog that logs in again.
    void offer_reconnect();
    void enable_windows() override;
    void open_set_labels() override;
    void open_set_statements() override;
    void open_set_permutations() override;
    void open_set_names() override;
    void logo_download_started(int count, const QString &label) override;
    void logo_download_progress(int value) override;
    void logo_download_finished() override;

    // The menus, actions and groups.
    QMenu *menuUser = nullptr, *menuTest = nullptr, *menuResults = nullptr, *menuTools = nullptr,
          *menuPreferences = nullptr, *menuHelp = nullptr, *menuLanguage = nullptr, *menuColor = nullptr,
          *menuDecimalSeparator = nullptr, *menuPdfExport = nullptr;
    QToolBar *toolBarFile = nullptr;
    QAction *actionNew = nullptr, *actionDuplicate = nullptr, *actionExit = nullptr, *actionManual = nullptr,
            *actionAbout = nullptr, *actionInfoCorrection = nullptr, *actionLogOut = nullptr,
            *actionEdit = nullptr, *actionDelete = nullptr, *actionShow = nullptr, *actionCorrect = nullptr,
            *actionExportTemplate = nullptr, *actionOpenResults = nullptr, *actionCombine = nullptr,
            *actionEditTestImage = nullptr, *actionCheckReferenceMarks = nullptr, *actionLabels = nullptr,
            *actionStatements = nullptr, *actionResultsPreferences = nullptr,
            *actionGeneralPreferences = nullptr, *actionShowAllLabels = nullptr;
    QActionGroup *languageGroup = nullptr, *colorGroup = nullptr, *decimalGroup = nullptr,
                 *marginsGroup = nullptr, *numFilesGroup = nullptr;
    my_QScrollArea *scrollArea_template = nullptr;

public slots:
    void seConecto();
    void seDesconecto(ClientConnection *con, QString nick);
    void procesarMensaje(ClientConnection *con, QString comando, QString mensaje);
    void errorConexion();
    void save_mask();
    void save_mask_statement();
    void show_set_permutations_form();
    void show_set_names_form();

protected slots:
    void slotLanguageChanged(QAction *action);
    void slotBgColorChanged(QAction *action);
    void slotDecimalPointChanged(QAction *action);
    void slotUsePdfMarginsChanged(QAction *action);
    void slotUsePdfNumFilesChanged(QAction *action);

private slots:
    void accionNuevoLanzada_encuesta();
    void on_pushButton_login_cancel_clicked();
    void accionLogOutLanzada();
    void reset_all_parameters();
    void accionAcercaDeLanzada();
    void accionManualLanzada();
    void accionSalirLanzada();
    // The PDF of the test's answer sheet, or of its `statements`, the teacher chooses.
    QString getPath_save_template(bool statements);
    void getPath();
    void getPath2();
    QString getPath_zorvik();
    void correct();
    void correct_encuesta();
    void cancel_f2();
    void load_selected_exam(QTreeWidgetItem *item);
    void load_selected_exam();
    void open_corrector();
    void open_corrector(QTreeWidgetItem *item);
    void show_mask();
    int compute_test_template(bool b_for_pdf, QString &QS_output_name_pdf, QImage &output_template);
    void show_combine_results();
    void show_check_reference_marks_detection();
    void show_my_student_names_lists();
    void show_manual_marks_detector();
    void show_results_preferences();
    void show_general_preferences();
    void show_my_labels();
    void show_my_statements();
    void clean_login();
    void check_user();
    ClientConnection *conexion();
    void delete_exam_from_bbdd();
    void edit_exam();
    void duplicate_test();
    void open_correct_form();
    void show_mask_image_label();
    void do_correction();
    void open_results();
    void red_desconectada(bool state);
    void send_image_to_server();
    void check_connection();
    void remember_credentials(int state);
    void show_info_correction();
    void view_statement(bool b_open_dialog, QTextEdit &text_edit);
    void printPreview(QPrinter *printer);
    // Prints a copy of the document's pages; the number of pages printed.
    int print_text_pages(const QTextDocument &document, QPrinter &printer);
    void export_tests();
    void checkBox_display_labels_pressed();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // Construction, in steps.
    void create_menus();
    void create_actions();
    void fill_menus();
    void create_groups();
    void fill_language_menu();
    void retranslate_menus();
    void set_link_texts();
    // The language's name in the language in force.
    QString language_name(const QString &code) const;
    // The captions that name the current test: panel heading, name and reference.
    void set_test_captions();
    void switch_translator(QTranslator &translator, const QString &file_name);
    void update_caps_lock_warning();
    void place_panels(const main_layout &layout);
    void fit_test_info();
    void install_correction_hooks();
    // The folder of the scan the user picks; empty when the dialog is cancelled.
    QString choose_scan_folder(const QString &start);
    void open_test_editor(bool duplicate);
    // The test of that reference went from the server meanwhile.
    void show_test_gone(const QString &code);
    void send_test_request(const char *command);
    bool ask_for_test_window(bool &asked_flag);
    bool test_selected() const;
    void show_test_not_found(const QString &text);
    QString test_folder() const;
    bool make_output_folder(const QString &folder);
    // Today's results folder of the current test, made when missing; empty without one.
    QString todays_results_folder();
    // Shows the correction panel, its folder fields saying where a typed folder lies.
    void show_correction_panel();
    // The folder fields' tool tip: where a folder typed without its full path lies.
    void explain_typed_folders();
    // Fills the correction panel's empty folder fields: with the folders typed
    // for this test before in this run, where they are still there, else with
    // the test's own folders.
    void propose_correction_folders();
    // Keeps the folders the panel's fields hold for the current test.
    void keep_typed_folders();
    // The folders typed for each test (by its folder) in this run: scans, results.
    QHash<QString, std::pair<QString, QString>> typed_correction_folders;
    // Checks the entry holding `data`, or none when no entry does.
    void check_group_entry(QActionGroup *group, const QVariant &data);
    // The chosen separator, or the language's, in force and checked in the menu.
    void apply_decimal_point();
    // Which mark a teacher's exports use, asked where her settings cannot tell.
    QString ask_decimal_point();
    void put_in_template_area(const QPixmap &pixmap);
    void show_pdf(const QString &file);
    void run_correction(bool survey);
    void rebuild_tree_widget();

    UserSession *user_session = nullptr;
    ClientConnection *connection = nullptr;
    NetworkWatcher *network_manager = nullptr;

    QTranslator translator;
    // Qt's own texts (standard buttons, file dialogs) in the chosen language.
    QString QS_current_language;
    // The language in force before any login: a teacher's default.
    QString QS_start_language;
    // The decimal separator the teacher chose; empty: the language's.
    QString QS_chosen_decimal_point;
    // Her file's "." is the version before's bare one and she was not asked yet.
    bool b_decimal_point_unsure = false;
    QString QS_program_folder;

    QTreeWidgetItem *current_test_item = nullptr;
    QString QS_test_name;
    exam_parameters exam_param;
    encuesta_parameters encuesta_param;
    bool b_correction_flag = false;

    bool b_template_shown = false;
    int i32_top_offset = 0;
    QLabel *label_logo = nullptr;
    QLabel *label_logo_2 = nullptr;
    QPixmap pixmap_logo;
    QPixmap pixmap_logo_2;
    QTableWidget table_statements;
    QTextEdit text_edit_statement;
    QPointer<PdfViewer> pdf_viewer;
    QString QS_check_marks_folder;
    QPointer<QProgressDialog> download_progress;
    QPointer<reconnect_dialog> reconnect;
};
