// Tables, images and the context menu of the statement editor; printing and
// the PDF export come from the shared rich-text component.
#include "app/core/globals.h"
#include "app/core/image_sources.h"
#include "app/core/safe_name.h"
#include "app/core/statement_image_names.h"
#include "app/file_chooser.h"
#include "app/file_helpers.h"
#include "app/message_box.h"
#include "app/pdf_export.h"
#include "app/statement_image_budget.h"
#include "connection/statement_images.h"
#include "statements/my_text_edit.h"
#include "statements/pasted_images.h"
#include "statements/statement_document.h"
#include "statements/statement_editor.h"
#include "texttools/image_editor.h"
#include <QCursor>
#include <algorithm>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QHash>
#include <QMenu>
#include <QMimeData>
#include <QStringDecoder>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QtMath>

namespace {
void warn_no_parent(const QString &text)
{
    MessageRequest r;
    r.kind = MessageRequest::Warning;
    r.text = text;
    show_message(nullptr, r);
}

constexpr int kMaxImages = 5;
}  // namespace

void statement_editor::warn_outside_content() { warn_no_parent(tr("The lines with tags cannot be edited.")); }

bool statement_editor::cursor_outside_content()
{
    return statement_document::cursor_outside_content(textEdit->textCursor());
}

bool statement_editor::insertionAllowed() { return textEdit->insertion_allowed(); }

// As the editor's Paste has them: "~" goes in as "-".
void statement_editor::insertSymbols(const QString &text) { rich_text_window::insertSymbols(without_tildes(text)); }

void statement_editor::changeText(const std::function<void()> &change) { textEdit->guarded_change(change); }

void statement_editor::cutSelection() { textEdit->my_cut(); }

void statement_editor::undoText() { textEdit->guarded_undo(); }

void statement_editor::redoText() { textEdit->guarded_redo(); }

void statement_editor::warn_image_limit()
{
    warn_no_parent(tr("Number of images exceed the limit of ") + QString::number(kMaxImages) +
                   tr("  images per statement. Please remove a previous image to insert a new one."));
}

void statement_editor::insertImage()
{
    if (!textEdit->insertion_allowed())
        return;
    QStringList images;
    get_images_list_from_text(QS_list_parts_html, images);
    if (images.size() >= kMaxImages) {
        warn_image_limit();
        return;
    }
    QString name;
    QSize own;
    if (!add_statement_image(this, name, &own))
        return;
    const int before = int(_QS_list_images_stored_here.size());
    _QS_list_images_stored_here << name;
    QTextImageFormat image;
    image.setName(__QS_path_user_statement_images + name);
    // Scaled down: as wide as it came. Wider than a printed page: shown and
    // printed at the page's width, the file as it is.
    const QSize stored = QImageReader(image.name()).size();
    keep_shown_size(image, own, stored);
    fit_image_to_page(image, stored, printed_text_width());
    if (!textEdit->guarded_change([&] { textEdit->textCursor().insertImage(image); }))
        forget_images_stored_since(before);
}

int statement_editor::keep_image_room(QMimeData &data, int from, int to)
{
    const int room = std::max(0, kMaxImages - images_outside(*textEdit->document(), from, to));
    int dropped = 0;
    // Every kind of HTML the insertion may read, the richest first.
    for (const QString &rich : {QStringLiteral("application/x-qrichtext"), QStringLiteral("application/x-qt-richtext")})
        if (data.hasFormat(rich)) {
            int out = 0;
            const QString html = html_within_image_room(QString::fromUtf8(data.data(rich)), room, out);
            if (out > 0)
                data.setData(rich, html.toUtf8());
            dropped = std::max(dropped, out);
        }
    if (data.hasHtml()) {
        int out = 0;
        const QString html = html_within_image_room(data.html(), room, out);
        if (out > 0)
            data.setHtml(html);
        dropped = std::max(dropped, out);
    }
    return dropped;
}

void statement_editor::forget_images_stored_since(int count)
{
    while (_QS_list_images_stored_here.size() > count) {
        const QString name = _QS_list_images_stored_here.takeLast();
        if (is_safe_path_component(name))
            QFile::remove(__QS_path_user_statement_images + name);
    }
}

pasted_image_counts statement_editor::take_images_in(int from, int to, const QByteArray &handed_over,
                                                     const QString &base)
{
    const QString folder = __QS_path_user_statement_images;
    QTextCursor end(textEdit->document());
    end.movePosition(QTextCursor::End);
    to = std::min(to, end.position());
    const bool whole = from == 0 && to == end.position();
    QStringList elsewhere;
    {
        // The names the rest of the document holds.
        QTextCursor before(textEdit->document()), after(textEdit->document());
        before.setPosition(from, QTextCursor::KeepAnchor);
        after.movePosition(QTextCursor::End);
        after.setPosition(to, QTextCursor::KeepAnchor);
        get_images_list_from_text({before.selection().toHtml(), after.selection().toHtml()}, elsewhere);
    }
    pasted_image_rules rules;
    // A file of the folder is the statement's own when it opened with it, it
    // was stored here or the rest of the statement shows it; another
    // statement's file is copied, so that removing it there keeps it here.
    // A link it was stored with is taken as a pasted one.
    // At a save, a file of its own here under a name an earlier version
    // gave, which a picture of another computer may have too, is copied as
    // it is under a name of its own, one for each file.
    QHash<QString, QString> renamed;
    rules.keep = [&](const QString &source) {
        const QString name = image_source_file_name(source);
        const bool own = _QS_list_images_in_text_at_beginning.contains(name) ||
                         _QS_list_images_stored_here.contains(name) || elsewhere.contains(name);
        const bool kept = (source == folder + name && own) ||
                          (_QS_list_image_sources_at_beginning.contains(source) && !source_is_link(source));
        if (kept && whole && !is_own_statement_image_name(name) && !source_is_link(source) &&
            QFileInfo(source).isFile()) {
            renamed.insert(source, renamed.value(source));
            return false;
        }
        return kept;
    };
    rules.store = [this, folder, &renamed](const QString &path, const QByteArray &bytes, image_refusal &why,
                                           QSize &own) {
        if (const auto copy = renamed.constFind(path); copy != renamed.cend() && !copy->isEmpty()) {
            own = QImageReader(*copy).size();
            return *copy;
        }
        QString name;
        const statement_image_intake took =
            renamed.contains(path) ? copy_statement_image_file(path, name, &own)
            : path.isEmpty()       ? take_statement_image_data(bytes, name, &own)
                                   : take_statement_image_file(path, name, &own);
        why = took == statement_image_intake::declined  ? image_refusal::declined
              : took == statement_image_intake::drawing ? image_refusal::drawing
                                                        : image_refusal::none;
        if (took != statement_image_intake::stored)
            return QString();
        _QS_list_images_stored_here << name;
        if (renamed.contains(path))
            renamed[path] = folder + name;
        return folder + name;
    };
    rules.base = base;
    rules.handed_over = handed_over;
    rules.limit = kMaxImages;
    // Over the whole statement (a save) the images it holds as its own stay.
    rules.limit_kept = !whole;
    rules.page_width = printed_text_width();
    return take_pasted_images(*textEdit->document(), from, to, rules);
}

void statement_editor::tell_images_left_out(const pasted_image_counts &counts)
{
    if (counts.over_limit > 0)
        warn_image_limit();
    if (counts.left_out > 0)
        warn_no_parent(tr("Images left out: %1. They could not be read (a link to another computer, or a missing or "
                          "unreadable file); a statement keeps only the images stored with it.")
                           .arg(counts.left_out));
    if (counts.drawings > 0)
        show_warning(nullptr,
                     tr("Images left out: %1. They are SVG drawings, which a statement cannot hold; a statement "
                        "keeps PNG, JPEG, BMP and GIF pictures.")
                         .arg(counts.drawings),
                     tr("Export each from the drawing program as a PNG picture and insert that."));
}

void statement_editor::edit_object_at_cursor()
{
    context_cursor = textEdit->textCursor();
    context_image_format = context_cursor.charFormat().toImageFormat();
    context_table = context_cursor.currentTable();
    if (context_image_format.isValid() && context_image_format.isImageFormat())
        edit_image_at_cursor();
    else if (context_table)
        TableSetting();
}

void statement_editor::edit_image_at_cursor()
{
    if (!context_image_format.isValid() || !context_image_format.isImageFormat())
        return;
    const QString path = context_image_format.name();
    // The editor sizes the picture by its pixels, which show at the scale
    // they showed at before (a picture kept for print holds more pixels than
    // its points), the page's width at most.
    const QSize pixels = QImageReader(path).size();
    Interface *editor = Interface::self(this);
    editor->SetFormat(context_image_format);
    editor->exec();
    QTextImageFormat edited = editor->GetFormat();
    if (!edited.isValid() || !edited.isImageFormat())
        return;
    const qreal was_width = context_image_format.width(), was_height = context_image_format.height();
    if (!pixels.isEmpty() && (was_width > 0 || was_height > 0) &&
        (edited.width() != was_width || edited.height() != was_height)) {
        const qreal across = was_width > 0 ? was_width / pixels.width() : was_height / pixels.height();
        const qreal down = was_height > 0 ? was_height / pixels.height() : across;
        edited.setWidth(qRound(edited.width() * across));
        edited.setHeight(qRound(edited.height() * down));
    }
    fit_image_to_page(edited, QSize(), printed_text_width());
    // Never fewer pixels than the picture now shows.
    limit_image_file_size(path, quint32(kStatementImageBytes),
                          edited.width() > 0 && edited.height() > 0
                              ? QSize(qCeil(edited.width()), qCeil(edited.height()))
                              : QSize());
    // The image character is the one the format was read from: before the
    // cursor, or after it at the start of a block.
    QTextCursor c = context_cursor;
    c.clearSelection();
    int at = c.position() - 1;
    const QTextDocument *doc = textEdit->document();
    if (at < 0 || doc->characterAt(at) != QChar::ObjectReplacementCharacter)
        at = c.position();
    c.setPosition(at);
    c.setPosition(at + 1, QTextCursor::KeepAnchor);
    c.setCharFormat(edited);
    split_document();
    rebuild_document();
    set_modifications_true();
    const QString name = QFileInfo(path).fileName();
    if (!_QS_list_images_removed_after_image_edition.contains(name))
        _QS_list_images_removed_after_image_edition << name;
}

namespace {
// The menu with every entry that would change the text disabled; the
// window's own actions it shows stay as they are elsewhere.
void disable_editing_entries(QMenu *menu, const QList<QAction *> &reading)
{
    for (QAction *a : menu->actions()) {
        if (a->isSeparator() || reading.contains(a))
            continue;
        if (a->menu() || a->parent() == menu) {
            a->setEnabled(false);
            continue;
        }
        auto *shown = new QAction(a->icon(), a->text(), menu);
        shown->setEnabled(false);
        menu->insertAction(a, shown);
        menu->removeAction(a);
    }
}
}  // namespace

void statement_editor::RContext(const QPoint &)
{
    textEdit->narrow_to_content();
    const QTextCursor cursor = textEdit->textCursor();
    const bool marks = statement_document::selection_holds_mark(cursor);
    const bool tag_line = !marks && statement_document::on_tag_line(cursor);
    const bool gap = !marks && !tag_line && statement_document::in_gap(cursor);
    // A key that changes nothing brings no box: asked for from the keyboard,
    // the menu opens with only what reads the text.
    const bool keyboard = textEdit->menu_from_keyboard();
    const bool editable = !marks && !tag_line && !gap;
    if (!editable && !keyboard) {
        if (marks)
            warn_no_parent(tr("The selection contains tags that can't be modified. Please, avoid their selection to "
                              "edit the text."));
        else if (tag_line)
            warn_outside_content();
        else
            warn_no_parent(tr("Please, write inside the tags designed for this purpose."));
        return;
    }
    context_cursor = cursor;
    context_image_format = cursor.charFormat().toImageFormat();
    context_table = cursor.currentTable();
    saved_cursor = cursor;
    current_table = context_table;

    // The menus of earlier requests go when the next one is built.
    delete context_menu;
    context_menu = new QMenu(this);
    addFormatEntries(context_menu);
    addTableOptionMenu(context_menu, context_table != nullptr);
    menu_table_options = context_menu->findChildren<QMenu *>().value(0);
    menu_image = context_menu->addMenu(QIcon(QStringLiteral(":/myresources/IconImage.png")), tr("Image edit or new "));
    menu_image->addAction(actionInsertImage);
    if (context_image_format.isValid() && context_image_format.isImageFormat()) {
        const QString name = QFileInfo(context_image_format.name()).fileName();
        menu_image->addAction(tr("Image edit ") + QLatin1Char('"') + name + QLatin1Char('"') + tr(" width - height"),
                              this, &statement_editor::edit_image_at_cursor);
    }
    context_copy = context_menu->addAction(tr("&Copy"), textEdit, &QTextEdit::copy);
    context_copy->setShortcut(QKeySequence(tr("Ctrl+C")));
    context_select_all = context_menu->addAction(tr("&Select all"), textEdit, &QTextEdit::selectAll);
    context_select_all->setShortcut(QKeySequence(tr("Ctrl+A")));
    context_cut = context_menu->addAction(tr("&Cut"), textEdit, &myTextEdit::my_cut);
    context_cut->setShortcut(QKeySequence(tr("Ctrl+X")));
    context_paste = context_menu->addAction(tr("&Paste"), textEdit, &QTextEdit::paste);
    context_paste->setShortcut(QKeySequence(tr("Ctrl+V")));
    if (!editable)
        disable_editing_entries(context_menu, {context_copy, context_select_all});
    // From the keyboard, at the caret.
    context_menu->popup(keyboard ? textEdit->viewport()->mapToGlobal(textEdit->cursorRect().bottomLeft())
                                 : QCursor::pos());
}

void statement_editor::fileOpen()
{
    const QString path =
        choose_open_file(this, tr("Open File..."), QString(), tr("HTML-Files (*.htm *.html);;All Files (*)"));
    if (!path.isEmpty())
        load_html_file(path);
}

bool statement_editor::load_html_file(const QString &path)
{
    QFile file(path);
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = file.readAll();
    auto encoding = QStringConverter::encodingForHtml(data);
    QStringDecoder decode(encoding.value_or(QStringConverter::Latin1));
    const QString text = decode(data);
    if (Qt::mightBeRichText(text)) {
        // No more images than a statement holds are read at all.
        int dropped = 0;
        textEdit->setHtml(html_within_image_room(text, kMaxImages, dropped));
        // Its images, relative ones from the file's folder.
        pasted_image_counts counts =
            take_images_in(0, textEdit->document()->characterCount(), {}, QFileInfo(path).absolutePath());
        counts.over_limit += dropped;
        tell_images_left_out(counts);
    } else
        textEdit->setPlainText(QString::fromLocal8Bit(data));
    return true;
}
