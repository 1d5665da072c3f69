/*
 * Turns the editor's fields into a record, the record into wire text, and the wire text into the
 * message that adds it. The separators hold only because the free text is cleaned while the record
 * is built, before anything is joined. The image functions work apart from that path, on file
 * names and HTML alone.
 */
#include "statements/statement_record.h"
#include "app/core/text_helpers.h"
#include "app/core/wire_constants.h"
#include "app/core/image_sources.h"
#include "statements/statement_document.h"

namespace {
QString plain_field(QString text)
{
    text.replace(QLatin1Char('|'), QLatin1Char('.'));
    return text;
}

QString html_field(QString html)
{
    // The entity still shows as a bar once the HTML is rendered, so the reader sees no change.
    html.replace(QLatin1Char('|'), QLatin1String("&#124;"));
    return html;
}
}  // namespace

bool statement_parts_hold_tags(const struct_statement &statement)
{
    for (const QString *part : {&statement.QS_statement, &statement.QS_answers})
        for (const QString *mark : {&__QS_tag_open_html, &__QS_tag_close_html, &__QS_tag_open, &__QS_tag_close})
            if (text_contains(*part, *mark))
                return true;
    return false;
}

struct_statement statement_record(const statement_fields &f)
{
    struct_statement s;
    // An id of -1 is stored as 4294967295, the same 32 bits, and reads back as -1 through a signed
    // cast.
    s.ui32_statement_id = static_cast<quint32>(f.id);
    s.QS_labels_id = f.labels_id;
    s.QS_name = plain_field(f.name);
    s.QS_subject = f.subject;
    s.QS_grade = f.grade;
    s.QS_folder = f.folder;
    s.QS_description = f.description.isEmpty() ? QStringLiteral(" ") : plain_field(f.description);
    s.i32_difficulty = f.difficulty;
    s.i32_difficulty_automatic = 0;
    s.i32_number_uses = 0;
    s.QS_test_where_appears = QStringLiteral("0");
    s.QS_statement = html_field(f.statement_html);
    QStringList answers;
    for (const QString &a : f.answers_html)
        answers << html_field(a);
    // Three answers are joined by two separators; the statement table counts the separators and
    // adds one to get the number back.
    s.QS_answers = answers.isEmpty() ? QStringLiteral(" ") : answers.join(QLatin1String(wire::sep_answers));
    s.QS_creation_date = f.creation_date;
    s.i32_number_answers_correct = f.correct;
    s.i32_answers_inline = f.answers_inline ? 1 : 0;
    return s;
}

QString statement_wire_text(const struct_statement &statement)
{
    return statement.to_fields().join(QLatin1String(wire::sep_fields));
}

QString add_statement_text(const QString &user, const QString &wire_text)
{
    QString bytes = utf8_as_latin1(wire_text);
    // Doubled after the conversion without harm to other letters, since in UTF-8 the quote's byte
    // stands for nothing but a quote.
    bytes.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QStringLiteral("ADD_STATEMENT:") + user + QLatin1String(wire::sep_user) + bytes;
}

QStringList label_positions(const QString &labels_id)
{
    // "4,7" gives "4", "7", " ". An empty text splits into one empty entry, so its first position
    // is empty and not " ".
    QStringList positions = labels_id.split(QLatin1Char(','));
    while (positions.size() < 3)
        positions << QStringLiteral(" ");
    return positions.mid(0, 3);
}

image_changes statement_image_changes(const QStringList &current, const QStringList &at_beginning, bool duplicate,
                                      const QStringList &edited)
{
    image_changes out;
    if (duplicate) {
        out.upload = current;
        return out;
    }
    // Names are paired one to one, so repeats count. With `current` a, a, b and `at_beginning` a,
    // c, the first a is paired, c is removed, and the second a and b are uploaded.
    QList<bool> marked(current.size(), false);
    for (const QString &name : at_beginning) {
        bool found = false;
        for (qsizetype i = 0; i < current.size(); ++i) {
            if (!marked[i] && current[i] == name) {
                marked[i] = true;
                found = true;
                break;
            }
        }
        if (!found)
            out.remove << name;
    }
    for (qsizetype i = 0; i < current.size(); ++i)
        if (!marked[i])
            out.upload << current[i];
    // An edited image is added only if it was there at the beginning and still is; a new one is in
    // the upload list already, and a deleted one has nothing to send.
    for (const QString &name : edited)
        if (!out.upload.contains(name) && at_beginning.contains(name) && current.contains(name))
            out.upload << name;
    return out;
}

QString replace_image_source(const QString &html, const QString &old_name, const QString &new_path)
{
    QString out;
    qsizetype last = 0;
    // The positions refer to the original text, so the result is built apart; replacing in place
    // with a path of another length would shift the later ones.
    for (const image_source &source : image_sources(html)) {
        out += html.mid(last, source.start - last);
        out += image_source_file_name(source.value) == old_name ? image_source_text(new_path)
                                                                : html.mid(source.start, source.length);
        last = source.start + source.length;
    }
    out += html.mid(last);
    return out;
}
