#pragma once
// What the correction summary and the marks check share: two lists of scans
// with their counts, the sheet view with the detected marks drawn over the
// selected scan, the viewer on a click, and the update written back by the
// manual marks editor.
#include "correction/image_marks.h"
#include "correction/run_notes.h"
#include "correction/window_layouts.h"
#include <QImage>
#include <QString>
#include <QWidget>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QTreeWidget;
class QTreeWidgetItem;
class my_QScrollArea;

class scan_list_window : public QWidget {
    Q_OBJECT
public:
    // The manual marks editor's outcome: the marks, and the scans of the
    // first list (corrected or detected) and of the skipped list; `changed`
    // is the scan it worked on, whose earlier reason no longer holds (`notes`
    // its reasons now, when it was read again but not written). When that
    // scan is the one shown, it is shown again as it is now, selected in the
    // list that holds it.
    void apply_manual_marks_update(const std::vector<struct_image_marks> &marks, const std::vector<QString> &first,
                                   const std::vector<QString> &skipped, const QString &changed = QString(),
                                   const std::vector<unwritten_sheet> &notes = {});
    // Why a sheet read was not written, as the teacher reads it.
    static QString unwritten_reason(const unwritten_sheet &note);
    // Why a file of the folder was not read, as the teacher reads it.
    static QString unread_reason_text(const unread_file &file);

    QString QS_path_input;
    QImage image_sheet;
    my_QScrollArea *area_image_sheet = nullptr;
    QLabel *label_image_sheet = nullptr;
    std::vector<struct_image_marks> vec_image_marks;
    std::vector<QString> vec_first;  // corrected (summary) or detected (check)
    std::vector<QString> vec_skipped;
    // Skipped sheets that were read but not written, with why.
    std::vector<unwritten_sheet> vec_unwritten;
    // The folder's files not read at all, with why: listed and counted with
    // the skipped ones, so that the two counts add up to the folder's files.
    std::vector<unread_file> vec_unread;
    // The scan shown last, by name: the list rows may be rebuilt under it.
    QString QS_current_scan;

public slots:
    void show_exam(QTreeWidgetItem *item);
    void show_exam2();
    void show_exam_skipped();
    void show_exam_skipped(QTreeWidgetItem *item);
    virtual void load_exam_at_label(QString QS_image_path);
    void show_mask();
    void checkBox_display_marks_pressed(bool b_is_clicked);
    void close_form();
    // Opens the manual marks editor on the scan shown (each window its own way).
    virtual void open_manual_marks() {}

protected:
    struct shared_widgets {
        QTreeWidget *tree = nullptr;
        QTreeWidget *tree_skipped = nullptr;
        QScrollArea *scroll_area = nullptr;
        QPushButton *manual = nullptr;
        QPushButton *do_button = nullptr;
        QPushButton *help = nullptr;
        QCheckBox *display_marks = nullptr;
        QLabel *count_first = nullptr;
        QLabel *count_skipped = nullptr;
        QLabel *heading_first = nullptr;
        QLabel *heading_skipped = nullptr;
        QLabel *heading_view = nullptr;
    };

    // The shared widgets of a form; both forms name them alike.
    template <class Form>
    static shared_widgets widgets_of(Form *ui)
    {
        shared_widgets w;
        w.tree = ui->treeWidget;
        w.tree_skipped = ui->treeWidget_skipped;
        w.scroll_area = ui->scrollArea;
        w.manual = ui->pushButton_manual_detection;
        w.do_button = ui->pushButton_do;
        w.help = ui->pushButton_help;
        w.display_marks = ui->checkBox_display_marks;
        w.count_first = ui->label_corrected;
        w.count_skipped = ui->label_skipped;
        w.heading_first = ui->label_folder_6;
        w.heading_skipped = ui->label_folder_7;
        w.heading_view = ui->label_folder_8;
        return w;
    }

    explicit scan_list_window(QWidget *main_window);
    // Called by the derived window once its form is set up.
    void set_up_shared(const shared_widgets &w, const QString &style_selector, const std::vector<QString> &first,
                       const std::vector<QString> &skipped, const std::vector<struct_image_marks> &marks,
                       const QString &input_folder);
    // Shows `image` stretched over a view.
    static void show_in_view(my_QScrollArea *area, QLabel *label, const QImage &image, bool base_role);
    // Whether a press at `pos` on an image of that size opens its viewer.
    static bool press_opens_viewer(const QPoint &pos, Qt::MouseButton button, const QRect &view,
                                   const QSize &image);
    void open_viewer(const QImage &image);
    // A warning with Ok and Cancel, Cancel the default; true for Ok.
    static bool ask_ok_cancel(const QString &text, const QString &informative);
    // True when no scan was skipped or the user closes anyway.
    bool skipped_scans_may_stay() const;
    // Makes the first row of the first list that has one current, which shows its scan.
    void start_with_first_scan();
    QString current_scan_path() const;
    void mousePressEvent(QMouseEvent *event) override;
    summary_layout_input layout_input(const QSize &frame) const;
    void place_shared(const summary_layout &g);

    QWidget *main_window = nullptr;
    shared_widgets w_;

    // Rebuilds both lists and their counts.
    void fill_lists();
    // After the lists were rebuilt.
    virtual void lists_refilled() {}

private:
    // A scan aligned from three reference marks is marked in its list.
    void flag_three_marks(QTreeWidgetItem *item) const;
    // A skipped sheet read but not written is marked with why.
    void flag_unwritten(QTreeWidgetItem *item) const;
public:
    // Whether the scan of that name is one of the files not read.
    bool is_unread(const QString &name) const;
    // The files not read, listed with the skipped ones.
    void set_unread(const std::vector<unread_file> &unread);
private:
    // A skipped sheet whose code squares a punched hole covers says so.
    void flag_covered_code(QTreeWidgetItem *item) const;
    void show_from(QTreeWidget *list, QTreeWidget *other, QTreeWidgetItem *item);
};
