/*
 * Reads and writes the print options of a test as one line of text, driven by a single table. The
 * table ties each position in the text to a member and its kind; read_fields and fields_text both
 * walk it, so its order is the stored format. The constructor and entry_text put the test code in
 * front of the fields, and find_statement_config picks a record by that code.
 */
#include "app/core/statement_config.h"
#include "app/core/statement_config_fields.h"
#include "app/core/wire_constants.h"

namespace statement_config_fields {
namespace {
using C = struct_statement_config;
// Each helper sets the one member pointer its kind uses and leaves the others null, so a switch on
// the kind must come before any access. Index and Number share the integer pointer.
Field idx(qint32 C::*m) { return {Kind::Index, m, nullptr, nullptr}; }
Field num(qint32 C::*m) { return {Kind::Number, m, nullptr, nullptr}; }
Field flag(bool C::*m) { return {Kind::Flag, nullptr, m, nullptr}; }
Field rich(QString C::*m) { return {Kind::RichText, nullptr, nullptr, m}; }
}  // namespace

// Row k describes field k of the text, so moving a row changes what stored entries mean. A new
// option needs its row and a higher kNumOptions together: with a row too few the array still
// compiles, its last entry holding null member pointers.
const std::array<Field, C::kNumOptions> &table()
{
    static const std::array<Field, C::kNumOptions> t = {
        idx(&C::i32_header_template), flag(&C::b_show_logo), num(&C::i32_logo_size),
        flag(&C::b_logo_inline), num(&C::i32_logo_alignment), rich(&C::QS_title),
        flag(&C::b_student_info), flag(&C::b_st_name), flag(&C::b_st_surname), flag(&C::b_st_date),
        flag(&C::b_st_ID), flag(&C::b_st_code), flag(&C::b_st_group), flag(&C::b_st_info_style),
        rich(&C::QS_st_info_style), rich(&C::QS_title_instructions), rich(&C::QS_title_statements),
        flag(&C::b_questions_title_style), flag(&C::b_questions_title_inline),
        num(&C::i32_statements_lines_between), flag(&C::b_statements_style),
        rich(&C::QS_statements_style), flag(&C::b_use_statements_size),
        flag(&C::b_use_statements_color), flag(&C::b_use_statements_type),
        flag(&C::b_use_statements_alignment), flag(&C::b_use_statements_bold),
        flag(&C::b_answers_letters_style), rich(&C::QS_title_answers),
        num(&C::i32_answers_lines_after_statement), flag(&C::b_answers_use_position),
        flag(&C::b_answers_use_inline), flag(&C::b_answers_use_new_line),
        num(&C::i32_answers_lines_between), flag(&C::b_answers_style), rich(&C::QS_answers_style),
        flag(&C::b_use_answers_size), flag(&C::b_use_answers_color), flag(&C::b_use_answers_type),
        flag(&C::b_use_answers_bold),
    };
    return t;
}
}  // namespace statement_config_fields

using namespace statement_config_fields;

struct_statement_config::struct_statement_config(const QString &entry)
{
    const int pos = entry.indexOf(QStringLiteral("||"));
    // Without "||", or with nothing before it, the record keeps its start values and code 0. In
    // "12||..." pos is 2 and the fields begin at 4.
    if (pos > 0) {
        i32_test_code = entry.left(pos).toInt(nullptr, 10);
        read_fields(entry.mid(pos + 2));
    }
}

void struct_statement_config::read_fields(const QString &text)
{
    // Empty parts are kept because an empty option must still hold its place; dropping it would
    // shift every later one.
    const QStringList parts = text.split(QString::fromLatin1(wire::sep_fields), Qt::KeepEmptyParts,
                                         Qt::CaseSensitive);
    // Too few fields change nothing, so a record is never half read; fields past the last option
    // are ignored.
    if (parts.size() < kNumOptions)
        return;
    for (int k = 0; k < kNumOptions; ++k) {
        const Field &f = table()[k];
        const QString &p = parts[k];
        switch (f.kind) {
        case Kind::Index:
        case Kind::Number: this->*f.i = p.toInt(nullptr, 10); break;
        // Empty or non-numeric text converts to 0, so it clears a flag even where the start value
        // is true.
        case Kind::Flag: this->*f.b = p.toInt(nullptr, 10) != 0; break;
        case Kind::RichText: this->*f.s = p; break;
        }
    }
}

namespace {
// The options travel as Latin-1: other characters go as HTML character
// references, which the rich text reads back as the same characters.
QString latin1_html(const QString &html)
{
    QString out;
    out.reserve(html.size());
    // Goes by whole code points, so that a character stored as a surrogate pair becomes one
    // reference: U+1F600 gives "&#128512;", and U+20AC gives "&#8364;". Characters up to 0xFF stay
    // as they are.
    for (const char32_t c : html.toUcs4()) {
        if (c <= 0xff)
            out += QChar(char16_t(c));
        else
            out += QStringLiteral("&#%1;").arg(quint32(c));
    }
    return out;
}
}  // namespace

QString struct_statement_config::fields_text() const
{
    const QString sep = QString::fromLatin1(wire::sep_fields);
    // Entries of the server's list are joined by the answers separator.
    const QString answers_sep = QString::fromLatin1(wire::sep_answers);
    QStringList out;
    for (const Field &f : table()) {
        switch (f.kind) {
        case Kind::Index:
        case Kind::Number: out << QString::number(this->*f.i); break;
        case Kind::Flag: out << QString::fromLatin1((this->*f.b) ? "1" : "0"); break;
        case Kind::RichText: {
            QString s = this->*f.s;
            // A separator left inside a text would be read as the end of its field and move the
            // options after it. The change is one way: the text comes back with "|" in that place.
            s.replace(sep, QStringLiteral("|"));
            s.replace(answers_sep, QStringLiteral("|"));
            s.replace(QStringLiteral("\""), QStringLiteral("\"\""));
            out << latin1_html(s);
            break;
        }
        }
    }
    // Separators stand between fields only, so splitting the text again gives exactly kNumOptions
    // parts.
    return out.join(sep);
}

// Uses the same "||" the constructor looks for, which takes the first one as the end of the code;
// later ones stay in the fields.
QString struct_statement_config::entry_text() const
{
    return QString::number(i32_test_code) + QStringLiteral("||") + fields_text();
}

bool find_statement_config(const std::vector<struct_statement_config> &list, qint32 test_code,
                           struct_statement_config &target)
{
    // Codes need not be unique, and the earliest record wins. One built from an entry without a
    // code has code 0, so a search for 0 can find it.
    for (const auto &c : list) {
        if (c.i32_test_code == test_code) {
            target = c;
            return true;
        }
    }
    return false;
}
