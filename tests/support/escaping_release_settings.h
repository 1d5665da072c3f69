/*
 * Applies saved "KEY:value" lines to a results_settings in place and reports which keys it
 * recognised. A trailing mark on the key says that the line's free text is escaped; the key is
 * matched without the mark, and text cells are decoded only after the line has been split at its
 * separators. Lines are applied in order, so a later one overrides an earlier one, and a setting
 * with no line keeps the value it came with. Discards, forced marks and number conversion go
 * through the helpers of previous_release.
 */
#pragma once
// The results settings reader of the release that brought escaped setting
// lines in, as it was: it reads a key's escaped line and its plain line alike
// and keeps the last it reads. A fixture of the tests only.
#include "tests/support/previous_results_settings.h"

namespace escaping_release {
namespace {
// Serves two purposes: at the end of a key it flags the whole line as escaped, and inside a cell
// it starts a two-digit hex escape.
constexpr QChar kEscapedKeyMark = QLatin1Char('%');

int hex_digit(QChar c)
{
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        return c.unicode() - '0';
    if (c >= QLatin1Char('A') && c <= QLatin1Char('F'))
        return c.unicode() - 'A' + 10;
    if (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
        return c.unicode() - 'a' + 10;
    return -1;
}

// Decodes in one pass, so decoded output is never decoded again: "%2541" gives "%41", not "A". A
// mark without two hex digits after it is copied through as ordinary text.
QString unescaped_setting_cell(const QString &cell)
{
    QString out;
    out.reserve(cell.size());
    for (qsizetype i = 0; i < cell.size(); ++i) {
        // Both digits must lie inside the cell, hence i + 2 < size: a "%4" at the end stays as it
        // is. A -1 here covers both no mark and a bad first digit.
        const int high = cell.at(i) == kEscapedKeyMark && i + 2 < cell.size() ? hex_digit(cell.at(i + 1)) : -1;
        const int low = high >= 0 ? hex_digit(cell.at(i + 2)) : -1;
        if (low >= 0) {
            // Two digits reach at most 255. For "%3B" this is 3 * 16 + 11 = 59, a ";" that could
            // not have stood unescaped in a separated cell.
            out += QChar(char16_t(high * 16 + low));
            i += 2;
        } else {
            out += cell.at(i);
        }
    }
    return out;
}

QString setting_key(const QString &written, bool *escaped)
{
    // Just one final mark is taken off, so "TEXT_FAILED%" and "TEXT_FAILED" give the same key and
    // differ only in the flag.
    const bool marked = written.endsWith(kEscapedKeyMark);
    if (escaped)
        *escaped = marked;
    return marked ? written.chopped(1) : written;
}
}  // namespace

namespace {
// Its helpers that the release before it had as they are.
using previous_release::apply_discard;
using previous_release::apply_forced_marks;
using previous_release::int_value;
using previous_release::part;
using previous_release::real_value;

// `cell` as written, or as it was before it was escaped.
QString cell_of(const QString &cell, bool escaped) { return escaped ? unescaped_setting_cell(cell) : cell; }

void apply_custom_rows(const QString &value, bool escaped, results_settings &s)
{
    // Clearing comes before the empty check, so a line with an empty value removes the rows
    // already there.
    s.custom_rows.clear();
    if (value.trimmed().isEmpty())
        return;
    // Rows split at "|" and cells at ";" before decoding; decoding first would turn an escaped
    // separator inside a text into a real one. "5;Good|7" gives two rows, the second without a
    // text.
    for (const QString &row : value.split(QLatin1Char('|'))) {
        const QStringList cells = row.split(QLatin1Char(';'));
        custom_mark_row r;
        // A cell that is no number leaves the mark cell without an item.
        if (const std::optional<double> mark = parse_typed_number(cell_of(cells[0], escaped)))
            r.mark = QVariant(*mark).toString();
        if (cells.size() > 1)
            r.text = cell_of(cells[1], escaped);
        s.custom_rows.push_back(r);
    }
}

}  // namespace

inline settings_changes apply_settings_lines(const std::vector<QString> &lines, results_settings &s)
{
    settings_changes changes;
    for (const QString &raw : lines) {
        const QString line = raw.trimmed();
        const QStringList parts = line.split(QLatin1Char(':'));
        // A line without a ":" has no value and is skipped, so parts[1] below is always there.
        if (parts.size() < 2)
            continue;
        bool escaped = false;
        const QString key = setting_key(parts[0], &escaped);
        const QString &value = parts[1];
        // The free texts and the forced marks' paths may hold a ":" themselves,
        // and end in a blank of their own.
        const QString rest = line_as_written(raw).mid(parts[0].size() + 1);
        bool known = true;
        if (key == QLatin1String("ALERTS_AS_ERROR")) {
            s.alerts_as_error = value == QLatin1String("1");
        } else if (key == QLatin1String("DISPLAY_MARKS_IN_TEST")) {
            // 1 shows both marks and info, 2 marks only, 3 info only and 0 neither. Another value
            // leaves both flags alone, yet the key still counts as known.
            if (value == QLatin1String("0") || value == QLatin1String("1") || value == QLatin1String("2") ||
                value == QLatin1String("3")) {
                s.display_marks = value == QLatin1String("1") || value == QLatin1String("2");
                s.display_info = value == QLatin1String("1") || value == QLatin1String("3");
            }
        } else if (key == QLatin1String("DECIMALS")) {
            // Every value other than 0, 1 or 2 ends up as 3 decimals.
            s.decimals = value == QLatin1String("0")   ? 0
                         : value == QLatin1String("1") ? 1
                         : value == QLatin1String("2") ? 2
                                                       : 3;
        } else if (key == QLatin1String("CORRECT_SCORE")) {
            s.correct_score = real_value(value);
        } else if (key == QLatin1String("WRONG_SCORE")) {
            s.wrong_score = real_value(value);
        } else if (key == QLatin1String("BLANK_SCORE")) {
            s.blank_score = real_value(value);
        } else if (key == QLatin1String("USE_THRESHOLD_MARK")) {
            s.use_threshold = value == QLatin1String("1");
        } else if (key == QLatin1String("THRESHOLD")) {
            s.threshold = real_value(value);
        } else if (key == QLatin1String("TEXT_APPROVED")) {
            s.text_approved = cell_of(rest, escaped);
        } else if (key == QLatin1String("TEXT_FAILED")) {
            s.text_failed = cell_of(rest, escaped);
        } else if (key == QLatin1String("NUMERIC")) {
            s.numeric = value == QLatin1String("1");
            // Set whatever the value is, even "0": it tells which of NUMERIC (1) and QUALITATIVE
            // (2) came last, not which is on.
            changes.last_style_key = 1;
        } else if (key == QLatin1String("MAX_MARK")) {
            s.max_mark = real_value(value);
        } else if (key == QLatin1String("QUALITATIVE")) {
            s.qualitative = value == QLatin1String("1");
            changes.last_style_key = 2;
        } else if (key == QLatin1String("NUM_QUALITATIVE")) {
            s.num_qualitative = int_value(value);
        } else if (key == QLatin1String("MARK_QUALITATIVE")) {
            s.mark_qualitative.clear();
            for (const QString &m : value.split(QLatin1Char(';')))
                s.mark_qualitative << m.trimmed();
        } else if (key == QLatin1String("CORRESPONDENCE_QUALITATIVE")) {
            // All bands are emptied first, so those the line doesn't reach end up without marks.
            // "A,B;C" puts A and B in band 0, C in band 1 and nothing in the rest; bands past
            // kQualitativeBands are ignored.
            for (QStringList &band : s.band_marks)
                band.clear();
            const QStringList bands = value.split(QLatin1Char(';'));
            for (qsizetype k = 0; k < bands.size() && k < kQualitativeBands; ++k)
                for (const QString &m : bands[k].trimmed().split(QLatin1Char(','))) {
                    const QString mark = m.trimmed();
                    if (!mark.isEmpty())
                        s.band_marks[size_t(k)] << mark;
                }
        } else if (key == QLatin1String("CORRESPONDENCE_TEXT")) {
            const QStringList texts = rest.split(QLatin1Char(';'));
            // Unlike the band marks, texts aren't cleared first: a band beyond the end of the list
            // keeps its earlier text.
            for (qsizetype k = 0; k < texts.size() && k < kQualitativeBands; ++k)
                s.band_texts[size_t(k)] = cell_of(texts[k], escaped);
        } else if (key == QLatin1String("USE_CUSTOM_VALUES")) {
            if (value == QLatin1String("1") || value == QLatin1String("0"))
                s.use_custom_values = value == QLatin1String("1");
        } else if (key == QLatin1String("CUSTOM_MARK_VALUES")) {
            // Takes the part up to the next ":", so a colon within a row's text survives only when
            // escaped as "%3A".
            apply_custom_rows(rest.section(QLatin1Char(':'), 0, 0), escaped, s);
        } else if (key == QLatin1String("USE_MANUAL_MARKS")) {
            if (value == QLatin1String("1") || value == QLatin1String("0"))
                s.use_manual_marks = value == QLatin1String("1");
        } else if (key == QLatin1String("CUSTOM_MANUAL_MARKS")) {
            apply_forced_marks(rest, s);
        } else if (key == QLatin1String("PERMUTATION_ALL")) {
            // This form has no leading field of its own, so its arguments start at the value;
            // PERMUTATION below passes its value first and shifts the other two along by one part.
            apply_discard(QString(), value, part(parts, 2), true, s);
        } else if (key == QLatin1String("PERMUTATION")) {
            apply_discard(value, part(parts, 2), part(parts, 3), false, s);
        } else {
            known = false;
        }
        // The key goes in without its mark, so the plain and escaped lines of one setting make a
        // single entry. Unknown keys are left out.
        if (known)
            changes.keys.insert(key);
    }
    return changes;
}
}  // namespace escaping_release
