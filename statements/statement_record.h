#pragma once
// A statement record from what the statement editor holds, its wire text and
// ADD_STATEMENT message, its label positions, and the image bookkeeping of a
// save. No widgets.
#include "app/core/records.h"
#include <QString>
#include <QStringList>

// What the editor's widgets and document hold at a save.
struct statement_fields {
    qint32 id = -1;
    QString labels_id;
    QString name;
    QString subject;
    QString grade;
    QString folder;
    QString description;  // plain text
    qint32 difficulty = 1;
    QString statement_html;
    QStringList answers_html;  // the answers shown, in order
    qint32 correct = 1;
    bool answers_inline = false;
    QString creation_date;
};

// The record. No free text can add a field, an answer or a record: "|" (in
// every separator) becomes "." in the name and the description and "&#124;"
// in the HTML; an empty description is " ".
struct_statement statement_record(const statement_fields &fields);
// Whether the statement or an answer holds a tag line's mark: a record so
// built took in what should have stayed a tag line, and is never stored.
bool statement_parts_hold_tags(const struct_statement &statement);
// The 16 fields joined by "|-|++++".
QString statement_wire_text(const struct_statement &statement);
// "ADD_STATEMENT:" + user + "+|-+|-" + the record as its UTF-8 bytes, double
// quotes doubled (the end marker is the sender's).
QString add_statement_text(const QString &user, const QString &wire_text);

// The three label positions of a record; a missing one reads " ".
QStringList label_positions(const QString &labels_id);

// What closing sends about images: `current` the names the saved document
// holds, `at_beginning` those it held when the window opened, `edited` those
// edited in place. An edited image is uploaded again with no removal first
// (the server replaces it), so a failed upload keeps the old one.
struct image_changes {
    QStringList upload;
    QStringList remove;
};
image_changes statement_image_changes(const QStringList &current, const QStringList &at_beginning, bool duplicate,
                                      const QStringList &edited);

// The HTML with every src value whose file name is `old_name` (and nothing
// else) pointing to `new_path` instead.
QString replace_image_source(const QString &html, const QString &old_name, const QString &new_path);
