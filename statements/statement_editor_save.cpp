// Saving a statement: the record built from the window, kept until the
// window closes, then sent with its images.
#include "app/core/globals.h"
#include "app/core/image_sources.h"
#include "app/core/text_helpers.h"
#include "app/core/wire_constants.h"
#include "app/file_helpers.h"
#include "app/lost_connection_windows.h"
#include "app/message_box.h"
#include "connection/client_connection.h"
#include "connection/statement_images.h"
#include "connection/wire_messages.h"
#include "statements/my_text_edit.h"
#include "statements/statement_editor.h"
#include "statements/statement_record.h"
#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QStatusBar>
#include <QTextDocument>

namespace {
// The names of pictures the texts show from no file here: another
// computer's, stored under a name this folder's file of which may be
// another statement's picture (pictures_named_alike). That file is neither
// copied for them nor sent as theirs.
QStringList pictures_from_elsewhere(const QStringList &texts)
{
    QStringList names;
    for (const QString &text : texts)
        for (const image_source &source : image_sources(text))
            if (const QString path = image_source_path(source.value); !path.isEmpty() && !QFileInfo::exists(path))
                names << image_source_file_name(source.value);
    return names;
}
}  // namespace

bool statement_editor::name_in_bank() const
{
    return _QS_list_statement_names.contains(lineEdit_name->text(), Qt::CaseSensitive);
}

bool statement_editor::build_statement_record(QString &wire_text, struct_statement &record)
{
    if (lineEdit_name->text().trimmed().isEmpty()) {
        show_warning(this, tr("Statement Name is empty. "), tr("Please, write a name before saving."));
        return false;
    }
    const bool own_name = !_b_duplicate && lineEdit_name->text() == _struct_statement_in.QS_name;
    if (name_in_bank() && !own_name) {
        MessageRequest ask;
        ask.kind = MessageRequest::Warning;
        ask.text = tr("The statement name is already in use by other statements.");
        ask.informative = tr("Do you want to save anyway?");
        ask.buttons = QMessageBox::Ok | QMessageBox::Cancel;
        ask.default_button = QMessageBox::Cancel;
        if (show_message(this, ask) != QMessageBox::Ok)
            return false;
    }
    statement_fields f;
    f.id = _i32_statement_id;
    QStringList refs;
    for (QComboBox *c : {comboBox_label1, comboBox_label2, comboBox_label3}) {
        QString ref;
        get_label_ref_number(_vec_labels, c->isHidden() ? QString() : c->currentText(), ref);
        refs << ref;
    }
    f.labels_id = refs.join(QLatin1Char(','));
    f.name = lineEdit_name->text();
    f.subject = comboBox_subject->currentText();
    f.grade = comboBox_grade->currentText();
    f.folder = comboBox_folder->currentText();
    f.description = textEdit_description->toPlainText();
    f.difficulty = spinBox_difficulty->value();
    f.statement_html = QS_statement_html;
    f.answers_html = _QS_list_answers_html.mid(0, spinBox_num_answers->value());
    f.correct = spinBox_num_ans_correct->value();
    f.answers_inline = checkBox_ans_inline->isChecked();
    // A new or duplicated statement is new to the server at every save.
    f.creation_date = _b_existing_statement ? _struct_statement_in.QS_creation_date : QStringLiteral("NOW");
    record = statement_record(f);
    wire_text = statement_wire_text(record);
    return true;
}

bool statement_editor::fileSave()
{
    // No statement is stored pointing at a file that is not stored with it,
    // whichever way its image came in.
    pasted_image_counts images;
    textEdit->guarded_change(
        [&] { images = take_images_in(0, textEdit->document()->characterCount()); });
    tell_images_left_out(images);
    split_document();
    if (!tags_intact()) {
        warn_tags_not_whole();
        return false;
    }
    QString wire_text;
    struct_statement record;
    if (!build_statement_record(wire_text, record))
        return false;
    if (statement_parts_hold_tags(record)) {
        warn_tags_not_whole();
        return false;
    }
    _QS_msg_statement = wire_text;
    _statement_out = record;
    _QS_list_parts_saved = QS_list_parts_html;
    _b_statement_saved = true;
    _b_fields_changed = false;
    textEdit->document()->setModified(false);
    show_save_state();
    actionSave->setEnabled(false);
    show_unsent_notice();
    return true;
}

void statement_editor::warn_tags_not_whole()
{
    show_warning(this, tr("The lines with tags of this statement are not whole: the statement has not been saved."),
                 tr("Undo the last changes until every line with tags is back in its place, then save again."));
}

bool statement_editor::holds_unsent_work() const
{
    return _b_statement_saved || (_b_modifications_done && actionSave->isEnabled());
}

// The two-stage save keeps the record here until the window closes: the
// window says so, so that nobody takes the greyed Save for a stored statement.
void statement_editor::show_unsent_notice()
{
    if (!label_unsent) {
        label_unsent = new QLabel(this);
        label_unsent->setObjectName(QStringLiteral("label_statement_unsent"));
        statusBar()->addWidget(label_unsent, 1);
    }
    label_unsent->setText(tr("Saved in this window: the statement is sent to the server when the window closes."));
    label_unsent->show();
}

void statement_editor::send_statement()
{
    connection->sendMessage(add_end_marker(add_statement_text(QS_user, _QS_msg_statement)));
}

void statement_editor::send_images_to_server()
{
    // The images of the record sent, not of later changes the teacher discarded.
    QStringList current;
    get_images_list_from_text(_QS_list_parts_saved, current);
    image_changes changes = statement_image_changes(current, _QS_list_images_in_text_at_beginning, _b_duplicate,
                                                    _QS_list_images_removed_after_image_edition);
    for (const QString &name : pictures_from_elsewhere(_QS_list_parts_saved))
        changes.upload.removeAll(name);
    // A file the statement opened with that another statement shows too stays for that one.
    for (const QString &name :
         pictures_shared_in_bank({_struct_statement_in.QS_statement, _struct_statement_in.QS_answers}))
        changes.remove.removeAll(name);
    remove_statement_images_client(changes.remove, QS_user, connection);
    upload_statement_images(changes.upload, connection);
}

bool statement_editor::maybeSave()
{
    if (!_b_modifications_done)
        return true;
    if (actionSave->isEnabled()) {
        MessageRequest ask;
        ask.kind = MessageRequest::Warning;
        ask.text = tr("The document has been modified.\nDo you want to save your changes?");
        ask.buttons = QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel;
        const int answer = show_message(this, ask);
        if (answer == QMessageBox::Save) {
            if (!fileSave())
                return false;
        } else if (answer != QMessageBox::Discard) {
            return false;
        }
    }
    if (_b_statement_saved) {
        if (statement_parts_hold_tags(_statement_out)) {
            warn_tags_not_whole();
            return false;
        }
        if (!connection || !connection->isLoggedIn())
            return unstored_statement_may_go();
        send_statement();
        send_images_to_server();
    }
    return true;
}

// Without a login the saved record stays in the window, as the labels window
// keeps its labels; only the teacher's Discard lets it go unstored.
bool statement_editor::unstored_statement_may_go()
{
    MessageRequest ask;
    ask.kind = MessageRequest::Warning;
    ask.text = tr("There is no connection with the server: the statement has not been stored.");
    ask.informative = tr("The window stays open with the statement: log in again, then close the window to "
                         "store it. Discard closes the window without storing the statement.");
    ask.buttons = QMessageBox::Ok | QMessageBox::Discard;
    ask.default_button = QMessageBox::Ok;
    if (show_message(this, ask) == QMessageBox::Discard)
        return true;
    offer_reconnect();
    return false;
}

void statement_editor::closeEvent(QCloseEvent *event)
{
    if (lost_connection_close(this, event, holds_unsent_work()))
        return;
    if (!maybeSave()) {
        event->ignore();
        return;
    }
    event->accept();
    if (caller_window)
        caller_window->activateWindow();
}

void statement_editor::copy_images_for_duplicate(const QStringList &names)
{
    QString html = textEdit->toHtml();
    // A picture from elsewhere is not copied from this folder's file of its name.
    const QStringList elsewhere = pictures_from_elsewhere({html});
    QStringList done;
    for (const QString &name : names) {
        if (done.contains(name) || !html.contains(name) || elsewhere.contains(name))
            continue;
        done << name;
        QString path = __QS_path_user_statement_images + name;
        QString copy_name;
        // A copy that fails keeps the original reference.
        if (!statement_image_copy_to_folder(false, path, copy_name))
            continue;
        html = replace_image_source(html, name, __QS_path_user_statement_images + copy_name);
    }
    {
        const QSignalBlocker block(textEdit);
        textEdit->clear();
        textEdit->setHtml(html);
    }
    split_document();
}
