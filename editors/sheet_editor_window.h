#pragma once
// The window both test editors are: the label boxes with their menus, the
// logo list with its preview, the live answer-sheet view with its seven
// tools and Ctrl+wheel zoom, the PDF preview, the checks and bookkeeping of
// a save, and closing with the test's folders. Each editor builds its own
// form on it, hands over the widgets both forms have (same object names),
// and draws and sends its own record in generate_test.
#include "app/core/records.h"
#include "app/editor_scene.h"
#include "connection/test_copy.h"
#include "editors/labels_caller.h"
#include "editors/record_wire.h"
#include <QCursor>
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QStringList>
#include <array>
#include <functional>
#include <utility>
#include <vector>

class ClientConnection;
class QActionGroup;
class QCheckBox;
class QComboBox;
class QGraphicsView;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPainter;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QTextEdit;
class QToolBar;
class VentanaPrincipal;

class sheet_editor_window : public QMainWindow, public labels_caller {
    Q_OBJECT
public:
    // The widgets of a form that the shared code works on.
    struct shared_widgets {
        QComboBox *comboBox_label1, *comboBox_label2, *comboBox_label3;
        QPushButton *button_add_label, *button_del_label;
        QSpinBox *spinBox_code;
        QLineEdit *lineEdit_name;
        QCheckBox *checkBox, *checkBox_2, *checkBox_group, *checkBox_big_letters;
        QLabel *label_num_ID_cols;
        QSpinBox *spinBox_num_id_cols;
        QLineEdit *lineEdit_DNI, *lineEdit_CODE, *lineEdit_GROUP, *lineEdit_test_title;
        QTextEdit *textEdit_instructions;
        QLineEdit *lineEdit_field_name, *lineEdit_field_surname, *lineEdit_field_date;
        QCheckBox *checkBox_logo;
        QListWidget *listWidget_logo;
        QScrollArea *scrollArea_logo;
        QLineEdit *lineEdit_test_logo;
        QPushButton *button_add_logo, *button_del_logo;
        QToolBar *toolBar;
        QAction *actionSave, *actionClose, *actionHelp;
        QAction *actionPointer, *actionGrabber, *actionZoom_In, *actionZoom_out, *actionFit_to_width,
            *actionFit_to_window, *actionOriginal_Size;
    };
    // The same widgets of a designer form, by their object names.
    template <class Form>
    static shared_widgets widgets_of(Form *f)
    {
        return {f->comboBox_label1,      f->comboBox_label2,      f->comboBox_label3,    f->button_add_label,
                f->button_del_label,     f->spinBox_code,         f->lineEdit_name,      f->checkBox,
                f->checkBox_2,           f->checkBox_group,       f->checkBox_big_letters, f->label_num_ID_cols,
                f->spinBox_num_id_cols,  f->lineEdit_DNI,         f->lineEdit_CODE,      f->lineEdit_GROUP,
                f->lineEdit_test_title,  f->textEdit_instructions, f->lineEdit_field_name, f->lineEdit_field_surname,
                f->lineEdit_field_date,  f->checkBox_logo,        f->listWidget_logo,    f->scrollArea_logo,
                f->lineEdit_test_logo,   f->button_add_logo,      f->button_del_logo,    f->toolBar,
                f->actionSave,           f->actionClose,          f->actionHelp,         f->actionPointer,
                f->actionGrabber,        f->actionZoom_In,        f->actionZoom_out,     f->actionFit_to_width,
                f->actionFit_to_window,  f->actionOriginal_Size};
    }

    ~sheet_editor_window() override;

    // Draws the sheet (as a PDF page into `pdf_path`, or into `image`) and,
    // with `save_to_server`, sends the test. 1 when drawn (and sent), 0 when
    // refused; `quiet` keeps back the "fill all the fields" warning only.
    virtual int generate_test(bool print_pdf, bool save_to_server, bool quiet, const QString &pdf_path,
                              QImage &image) = 0;
    // The live picture: a quiet drawing into an image, shown when it worked.
    void refresh_sheet_preview();

    // labels_caller: the main window reads the payload, the boxes are
    // refilled and the test's labels selected again.
    void refresh_labels(const QString &payload) override;

    bool modifications_done() const { return b_modifications; }
    bool test_in_server() const { return b_existing; }
    const QImage &sheet_image() const { return image_sheet; }
    QGraphicsView *sheet_view() const { return graphicsView; }
    double view_scale() const { return d_scale; }
    // Live pictures drawn since the window opened.
    int redraws() const { return i32_redraws; }

    // The names the shared sheet scene reads (app/editor_scene.h).
    QGraphicsView *graphicsView = nullptr;
    double d_scale = 1.0;
    QCursor cursor_view;
    qint32 i32_tool_mode = kToolNone;
    bool b_drag = false;

public slots:
    void doSomething();
    void close_widget();
    void preview_mask_label();
    void show_mask();
    void set_big_letters(int state);
    void check_use_id(int state = 0);  // reads the box itself
    void add_logo();
    void preview_logo();
    void ShowContextMenu(const QPoint &pos);
    void ShowContextMenu_comboLabel1(const QPoint &pos);
    void ShowContextMenu_comboLabel2(const QPoint &pos);
    void ShowContextMenu_comboLabel3(const QPoint &pos);
    void removeLogo();
    void check_insert_logo(int state);
    void add_label();
    void del_label();
    void actionGroupClicked(QAction *action);
    void set_modifications_true();
    void set_modifications_false();
    void show_help();
    void open_set_labels();

protected:
    sheet_editor_window() = default;
    // After setupUi: keeps the session's parts, centres and styles the
    // window, makes the logo preview and fills the logo list.
    void set_up_shared(VentanaPrincipal *main_window, const QString &user, ClientConnection *connection,
                       const std::vector<int> &used_codes, const QString &style_selector, const shared_widgets &w);
    // A new test's name, identification boxes, title and logo.
    void set_new_test_defaults();
    void create_logo_menu();
    // A stored test's logo: chosen and previewed when its name is a logo of the list.
    void set_stored_logo(const QString &logo_file);
    // The shared fields' reactions and their redraws; each editor connects
    // its own slots of a signal before calling this.
    void connect_shared_fields();
    void setup_label_widgets();
    // The test's label names (blank or missing ones select the empty item).
    void select_test_labels(const QStringList &names);
    // The tool bar (after `leading_action` when given), the scene and the
    // view (with `beside_view` next to it when given) as the central widget,
    // then the first picture.
    void setup_view(QAction *leading_action, QWidget *beside_view);

    // The stored texts both records hold, as the server sent them.
    struct stored_fields {
        QString code, name, use_id, use_code, use_group, big_letters;
        QString id_title, code_title, group_title, test_title, instructions, logo_file;
        QString field_name, field_surname, field_date;
    };
    template <class Record>
    static stored_fields stored_of(const Record &p)
    {
        return {p.QS_code_in,     p.QS_test_name,     p.QS_use_ID,       p.QS_use_code,   p.QS_use_group,
                p.QS_big_letters, p.QS_ID_title,      p.QS_CODI_title,   p.QS_group_title, p.QS_test_title,
                p.QS_instructions, p.QS_logo_file,    p.QS_field_name,   p.QS_field_surname, p.QS_field_date};
    }
    // The reference (a free one for a copy), the name, the three boxes, big
    // letters, the decoded texts and the logo name.
    void fill_shared_fields(const stored_fields &stored);
    record_wire::common_fields shared_form_values() const;
    // The logo's file in the logos folder, empty for none.
    QString logo_path() const;
    // The reference numbers of the three label boxes joined by "+++".
    QString label_text() const;

    // Save's and the preview's refusals, each after its message: a reference
    // of another test; an incomplete form, naming the empty field (silent
    // when quiet); a save that
    // can not go (no connection, a field beyond Latin-1, a name that can not
    // name a folder). `latin1_fields` pairs each field's caption with its text.
    bool reference_refused(int own_code);
    int refuse_incomplete(bool quiet, const QString &empty_field);
    bool save_allowed(const std::vector<std::pair<QString, QString>> &latin1_fields);
    // The sheet as a PDF page into `path` (`print_pdf`) or as a picture into
    // `image`; the drawers return 1 when the sheet fits. False after telling
    // why (`layout_hint` when it does not fit); the live picture is quiet. A
    // save (`saving`) goes on when only the PDF file could not be written: that
    // is said on its own, and the picture shows that the sheet fits.
    bool draw_sheet(bool print_pdf, bool saving, const QString &path, const QString &layout_hint,
                    const std::function<int(QPainter &)> &draw_pdf, const std::function<int(QImage &)> &draw_image,
                    QImage &image);
    enum class pdf_outcome { written, does_not_fit, not_written };
    // Draws the sheet with `draw` on a PDF printer into `path` through a
    // temporary file; the reason of a file not written in `error`.
    pdf_outcome write_sheet_pdf(const QString &path, const std::function<int(QPainter &)> &draw, QString &error);
    // After the messages of a save went out.
    void saved(bool created);
    int save_test();
    // The server's copy of the test as this window read it: at opening (the
    // session's lists, just read) and after each save (`read_again`), so that
    // a save tells of another computer's.
    void note_server_copy(bool read_again = false);

    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *object, QEvent *event) override;

    VentanaPrincipal *main_window = nullptr;
    QString QS_user;
    ClientConnection *connection = nullptr;
    std::vector<int> vec_used_codes;
    bool b_existing = false;
    bool b_duplicate = false;
    bool b_modifications = false;
    bool b_created_now = false;
    int i32_big_letters = 0;
    std::vector<struct_labels> vec_labels;
    QStringList QSL_test_labels;
    QPointer<QWidget> labels_window;
    QPointer<QWidget> pdf_viewer;
    QLabel *logo_label = nullptr;
    // The exam editor lists the logos folder again when a logo is chosen.
    bool b_refill_logos_on_insert = false;
    QString QS_logo_path;
    int i32_logo_width = 0;
    int i32_logo_height = 0;
    QImage image_sheet;

private:
    // Before a save: the server's copy read again. False when the save must
    // not go on: the server did not answer, or another computer changed the
    // test since and the teacher did not choose to overwrite it.
    bool server_copy_allows_save();
    void reload_from_server();

    // The titles the student box prints in boxes of a fixed width.
    std::array<QLineEdit *, 6> student_title_fields() const;
    // Whether `text` typed into one of those fields prints whole everywhere the sheet prints it.
    bool title_fits(const QLineEdit *edit, const QString &text, bool big_letters) const;
    shared_widgets w_{};
    server_test_copy read_copy;
    bool read_copy_known = false;
    QAction *action_add_logo = nullptr;
    QAction *action_remove_logo = nullptr;
    QAction *action_open_labels = nullptr;
    QMenu menu_logo, menu_label1, menu_label2, menu_label3;
    MyGraphicsScene_zoom<sheet_editor_window> *scene = nullptr;
    QActionGroup *action_group = nullptr;
    int i32_redraws = 0;
    // The test name of the last successful save: the test's folder is made
    // from it when the window closes.
    QString QS_saved_name;
};
