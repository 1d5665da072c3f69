#pragma once
// The editor of one statement of the bank: the statement and its answers in
// one document between protected tag lines, its options, a live preview,
// formatting, tables, images, printing, and the record sent to the server
// when the window closes.
#include "app/core/records.h"
#include "statements/pasted_images.h"
#include "texttools/rich_text_window.h"
#include "ui_statement_editor_DLG.h"
#include <QList>
#include <QPointer>
#include <QTextImageFormat>
#include <vector>

class ClientConnection;
class QLabel;
class QMimeData;
class myTextEdit;

class statement_editor : public rich_text_window, public Ui::statement_editor_DLG {
    Q_OBJECT
public:
    statement_editor(const QString &user, ClientConnection *connection, const struct_statement &record,
                     const std::vector<struct_labels> &labels, const QString &caption_subjects,
                     const QString &caption_grades, const QStringList &subjects, const QStringList &grades,
                     const QStringList &folders, const QStringList &statement_names,
                     const QList<int> &statement_ids, bool editing, QWidget *caller);

    myTextEdit *textEdit = nullptr;
    QAction *actionSave = nullptr, *actionPrint = nullptr, *actionPrintPreview = nullptr,
            *actionExportPdf = nullptr, *actionClose = nullptr, *actionInsertImage = nullptr,
            *actionAbout = nullptr;
    QMenu *context_menu = nullptr, *menu_table_options = nullptr, *menu_image = nullptr;
    QAction *context_copy = nullptr, *context_select_all = nullptr, *context_cut = nullptr,
            *context_paste = nullptr;

    // The document's parts, as the last split found them.
    QString QS_statement_html;
    QStringList _QS_list_answers_html;
    QStringList QS_list_parts_html;
    QStringList QS_list_answer_placeholders;
    QString QS_statement_placeholder;

    bool _b_existing_statement = false;
    bool _b_duplicate = false;
    bool _b_modifications_done = false;
    // An option, the number of answers or an edited image changed since the
    // last save (the document keeps its own modified state).
    bool _b_fields_changed = false;
    bool _b_statement_saved = false;
    qint32 _i32_statement_id = -1;
    QString _QS_msg_statement;
    struct_statement _statement_out;
    QStringList _QS_list_images_in_text_at_beginning;
    QStringList _QS_list_images_removed_after_image_edition;
    // The image sources the statement opened with, and the names of the
    // images stored in this window: the statement's own.
    QStringList _QS_list_image_sources_at_beginning;
    QStringList _QS_list_images_stored_here;

    QTextCursor context_cursor;
    QTextImageFormat context_image_format;
    QPointer<QTextTable> context_table;

    void split_document();
    void rebuild_document();
    QString preview_html();
    bool tags_intact() const;
    bool build_statement_record(QString &wire_text, struct_statement &record);
    bool name_in_bank() const;
    bool maybeSave();
    // Edits not saved in the window, or a saved record not sent yet.
    bool holds_unsent_work() const;
    void send_statement();
    void send_images_to_server();
    void copy_images_for_duplicate(const QStringList &names);
    void edit_object_at_cursor();
    void edit_image_at_cursor();
    bool cursor_outside_content();
    bool load_html_file(const QString &path);
    // The images between `from` and `to` that are not the statement's own
    // files are stored as inserted ones, or taken out (pasted_images.h);
    // `handed_over` is the image the pasted data held itself.
    pasted_image_counts take_images_in(int from, int to, const QByteArray &handed_over = {},
                                       const QString &base = {});
    // The limit's box when images were past it; how many were left out.
    void tell_images_left_out(const pasted_image_counts &counts);
    // Takes out of the data's HTML the images past the room the rest of the
    // statement (outside `from`..`to`) leaves; how many it took out.
    int keep_image_room(QMimeData &data, int from, int to);
    // Removes the files stored here after the first `count`, with their names.
    void forget_images_stored_since(int count);

public slots:
    void fileOpen();
    bool fileSave();
    void about();
    void set_modifications_true();
    void add_label();
    void del_label();
    void set_num_ans();
    void set_num_ans_correct();
    void insertImage();
    void RContext(const QPoint &pos) override;
    void refresh_preview_tab();
    void refresh_preview_tab(int);
    void set_html_code_to_textEdit();

protected:
    void closeEvent(QCloseEvent *event) override;
    QString printHtml() const override;
    bool insertionAllowed() override;
    void insertSymbols(const QString &text) override;
    void changeText(const std::function<void()> &change) override;
    void cutSelection() override;
    void undoText() override;
    void redoText() override;
    void addLeadingInsertActions(QMenu *menu, QToolBar *bar) override;

private:
    void open_with_room_to_write(QWidget *caller);
    // The options' width that shows the label names chosen whole.
    int options_for_whole_labels(int least_options) const;
    void build_file_actions();
    void build_exit_toolbar();
    void setup_label_combos(const std::vector<struct_labels> &labels);
    void fill_from_record(const struct_statement &record);
    void select_label(QComboBox *combo, const QString &ref_number);
    void warn_outside_content();
    void warn_image_limit();
    // Why Save, or the send at close, stored nothing: the tag lines are not whole.
    void warn_tags_not_whole();
    // A change of the document: it counts once the tag check kept it.
    void document_changed();
    void document_change_checked(bool kept);
    void document_change_kept();
    // Save enabled, and the window marked, exactly while something is unsaved.
    void show_save_state();
    void show_unsent_notice();
    bool unstored_statement_may_go();

    QString QS_user;
    ClientConnection *connection = nullptr;
    QPointer<QWidget> caller_window;
    struct_statement _struct_statement_in;
    std::vector<struct_labels> _vec_labels;
    QString QS_caption_subjects, QS_caption_grades;
    QStringList QS_list_subjects, QS_list_grades, QS_list_folders;
    QStringList _QS_list_statement_names;
    QList<int> _vec_int_id_statements;
    QStringList QS_list_answer_labels;
    // The parts of the last successful save: what closing sends images for.
    QStringList _QS_list_parts_saved;
    QLabel *label_unsent = nullptr;
};
