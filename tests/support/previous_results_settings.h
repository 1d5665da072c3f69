/*
 * Carries a results_settings to and from `KEY:value` text lines. The reader takes the lines in
 * order, picks the field by its key, leaves fields without a line as they were and reports the
 * keys it knew; the writer puts out the preference fields in a fixed order. The two are not
 * mirrors: the reader also takes manual marks and discarded questions, which the writer does not
 * put out. Separators are never escaped: in custom rows and band texts they are replaced,
 * elsewhere they are written as they stand.
 */
#pragma once
// The results settings reader and writer of the release before escaped
// setting lines came in, as they were: what an earlier program keeps of a
// settings file this program writes. A fixture of the tests only.
#include "app/core/globals.h"
#include "app/core/text_helpers.h"
#include "app/core/typed_number.h"
#include "results/results_settings.h"
#include <QVariant>
#include <cmath>

namespace previous_release {
namespace {
// A list in a value: split at ";" keeping empty parts, one empty part is none.
QStringList number_list(const QString &value)
{
    QStringList out = value.split(QLatin1Char(';'));
    if (out.size() == 1 && out.first().isEmpty())
        out.clear();
    return out;
}

// Text that is no number counts as 0, so such a line overwrites the field with 0 and does not
// leave the earlier value.
double real_value(const QString &value) { return parse_typed_number(value).value_or(0.0); }

// Decimal whole numbers only: an empty text or "3.5" gives 0.
int int_value(const QString &value)
{
    bool ok = false;
    const int v = value.toInt(&ok, 10);
    return ok ? v : 0;
}

// A part the line does not have reads as empty text, so callers may ask for a third or fourth part
// of a short line.
QString part(const QStringList &parts, qsizetype i) { return i < parts.size() ? parts[i] : QString(); }

// The custom values table's cell texts may not hold the header's separators.
QString custom_cell(QString cell)
{
    // The replacement loses the original signs: "a;b|c:d" is written as "a,b/c.d" and read back
    // so.
    cell.replace(QLatin1Char(';'), QLatin1Char(','));
    cell.replace(QLatin1Char('|'), QLatin1Char('/'));
    cell.replace(QLatin1Char(':'), QLatin1Char('.'));
    return cell;
}

QString flag(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }

// Replaces all rows: "10;Good|5;Pass" makes two, and a blank value leaves none.
void apply_custom_rows(const QString &value, results_settings &s)
{
    s.custom_rows.clear();
    if (value.trimmed().isEmpty())
        return;
    for (const QString &row : value.split(QLatin1Char('|'))) {
        // A split gives at least one part even for an empty row, so cells[0] exists.
        const QStringList cells = row.split(QLatin1Char(';'));
        custom_mark_row r;
        // A cell that is no number leaves the mark cell without an item.
        if (const std::optional<double> mark = parse_typed_number(cells[0]))
            r.mark = QVariant(*mark).toString();
        if (cells.size() > 1)
            r.text = cells[1];
        s.custom_rows.push_back(r);
    }
}

// Records are parted by __QS_sep_fields and the values inside a record by __QS_sep_records; keep
// that pairing when changing either split.
void apply_forced_marks(const QString &value, results_settings &s)
{
    s.forced_marks.clear();
    if (value.trimmed().isEmpty())
        return;
    for (const QString &record : value.trimmed().split(__QS_sep_fields)) {
        const QStringList f = record.split(__QS_sep_records);
        // A record needs its path, three counts and final mark; a shorter one is skipped, and
        // values past the fifth are ignored.
        if (f.size() < 5)
            continue;
        struct_force_manual_marks m;
        m.QS_test_path = f[0];
        m.i32_num_correct = int_value(f[1]);
        m.i32_num_blank = int_value(f[2]);
        m.i32_num_wrong = int_value(f[3]);
        m.QS_final_mark = f[4];
        s.forced_marks.push_back(m);
    }
}

// Changes only entries that `s.discard` already holds: a version without an entry is passed over,
// not added.
void apply_discard(const QString &version, const QString &evaluated, const QString &discarded, bool every_version,
                   results_settings &s)
{
    // The first character is the code and the last two are the group: "A01" gives "A" and "01".
    const QString code = version.left(1);
    const QString group = version.right(2);
    for (struct_discard_questions &d : s.discard) {
        if (!every_version && (d.QS_code != code || d.QS_group != group))
            continue;
        d.QSL_evaluated = number_list(evaluated);
        d.QSL_discarded = number_list(discarded);
    }
}
}  // namespace

// Six significant digits: 2.50 is written as 2.5 and 0.123456789 as 0.123457.
inline QString settings_real(double value) { return QString::number(value, 'g', 6); }

inline settings_changes apply_settings_lines(const std::vector<QString> &lines, results_settings &s)
{
    settings_changes changes;
    for (const QString &raw : lines) {
        const QString line = raw.trimmed();
        const QStringList parts = line.split(QLatin1Char(':'));
        // A line without a colon is passed over and leaves no trace in the returned changes.
        if (parts.size() < 2)
            continue;
        const QString &key = parts[0];
        const QString &value = parts[1];
        // The free texts and the forced marks' paths may hold a ":" themselves,
        // and end in a blank of their own.
        const QString rest = line_as_written(raw).mid(key.size() + 1);
        // Stands unless the last branch is reached. A known key is therefore reported even when
        // its value was refused and the field kept, as with USE_CUSTOM_VALUES:2.
        bool known = true;
        if (key == QLatin1String("ALERTS_AS_ERROR")) {
            s.alerts_as_error = value == QLatin1String("1");
        } else if (key == QLatin1String("DISPLAY_MARKS_IN_TEST")) {
            // 1 shows marks and information, 2 marks alone, 3 information alone and 0 neither;
            // another value leaves both flags as they were.
            if (value == QLatin1String("0") || value == QLatin1String("1") || value == QLatin1String("2") ||
                value == QLatin1String("3")) {
                s.display_marks = value == QLatin1String("1") || value == QLatin1String("2");
                s.display_info = value == QLatin1String("1") || value == QLatin1String("3");
            }
        } else if (key == QLatin1String("DECIMALS")) {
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
            s.text_approved = rest;
        } else if (key == QLatin1String("TEXT_FAILED")) {
            s.text_failed = rest;
        } else if (key == QLatin1String("NUMERIC")) {
            s.numeric = value == QLatin1String("1");
            // Whichever of NUMERIC (1) and QUALITATIVE (2) comes later in the lines is the one
            // remembered, whether it was switched on or off.
            changes.last_style_key = 1;
        } else if (key == QLatin1String("MAX_MARK")) {
            s.max_mark = real_value(value);
        } else if (key == QLatin1String("QUALITATIVE")) {
            s.qualitative = value == QLatin1String("1");
            changes.last_style_key = 2;
        } else if (key == QLatin1String("NUM_QUALITATIVE")) {
            s.num_qualitative = int_value(value);
        } else if (key == QLatin1String("MARK_QUALITATIVE")) {
            // Unlike number_list, an empty value leaves one empty entry here, not an empty list.
            s.mark_qualitative.clear();
            for (const QString &m : value.split(QLatin1Char(';')))
                s.mark_qualitative << m.trimmed();
        } else if (key == QLatin1String("CORRESPONDENCE_QUALITATIVE")) {
            // All bands are emptied first, so those past the end of the list hold no marks.
            // "9,10;7,8" gives 9 and 10 to the first band, 7 and 8 to the second.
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
            // The texts are not emptied first: a list shorter than the bands leaves the later
            // texts as they were.
            const QStringList texts = rest.split(QLatin1Char(';'));
            for (qsizetype k = 0; k < texts.size() && k < kQualitativeBands; ++k)
                s.band_texts[size_t(k)] = texts[k];
        } else if (key == QLatin1String("USE_CUSTOM_VALUES")) {
            if (value == QLatin1String("1") || value == QLatin1String("0"))
                s.use_custom_values = value == QLatin1String("1");
        } else if (key == QLatin1String("CUSTOM_MARK_VALUES")) {
            // Cut at the next colon, which loses nothing of a written table, since custom_cell
            // lets no colon into a cell.
            apply_custom_rows(rest.section(QLatin1Char(':'), 0, 0), s);
        } else if (key == QLatin1String("USE_MANUAL_MARKS")) {
            if (value == QLatin1String("1") || value == QLatin1String("0"))
                s.use_manual_marks = value == QLatin1String("1");
        } else if (key == QLatin1String("CUSTOM_MANUAL_MARKS")) {
            apply_forced_marks(rest, s);
        } else if (key == QLatin1String("PERMUTATION_ALL")) {
            // The lists come straight after this key, while PERMUTATION names a version before
            // them: "PERMUTATION:A01:1;2:3" evaluates 1 and 2 and discards 3 for A01.
            apply_discard(QString(), value, part(parts, 2), true, s);
        } else if (key == QLatin1String("PERMUTATION")) {
            apply_discard(value, part(parts, 2), part(parts, 3), false, s);
        } else {
            known = false;
        }
        if (known)
            changes.keys.insert(key);
    }
    return changes;
}

inline std::vector<QString> settings_preference_lines(const results_settings &s)
{
    std::vector<QString> out;
    const auto add = [&out](const char *key, const QString &value) {
        out.push_back(QLatin1String(key) + QLatin1Char(':') + value);
    };
    add("ALERTS_AS_ERROR", flag(s.alerts_as_error));
    // The reader's table turned round, so all four combinations of the two flags come back as they
    // were.
    const int display = s.display_marks ? (s.display_info ? 1 : 2) : (s.display_info ? 3 : 0);
    add("DISPLAY_MARKS_IN_TEST", QString::number(display));
    // A count outside 0 to 2 is written as 3, which is also what the reader makes of any other
    // value.
    add("DECIMALS", QString::number(s.decimals >= 0 && s.decimals <= 2 ? s.decimals : 3));
    add("CORRECT_SCORE", settings_real(s.correct_score));
    add("WRONG_SCORE", settings_real(s.wrong_score));
    add("BLANK_SCORE", settings_real(s.blank_score));
    add("USE_THRESHOLD_MARK", flag(s.use_threshold));
    add("THRESHOLD", settings_real(s.threshold));
    add("TEXT_APPROVED", s.text_approved);
    add("TEXT_FAILED", s.text_failed);
    add("NUMERIC", flag(s.numeric));
    add("MAX_MARK", settings_real(s.max_mark));
    add("QUALITATIVE", flag(s.qualitative));
    add("NUM_QUALITATIVE", QString::number(s.num_qualitative));
    add("MARK_QUALITATIVE", s.mark_qualitative.join(QLatin1Char(';')));
    QStringList bands, texts;
    for (int k = 0; k < kQualitativeBands; ++k) {
        bands << s.band_marks[size_t(k)].join(QLatin1Char(','));
        QString t = s.band_texts[size_t(k)];
        // A ";" inside a text would push the later texts one band on when they are read.
        t.replace(QLatin1Char(';'), QLatin1Char(','));
        texts << t;
    }
    add("CORRESPONDENCE_QUALITATIVE", bands.join(QLatin1Char(';')));
    add("CORRESPONDENCE_TEXT", texts.join(QLatin1Char(';')));
    add("USE_CUSTOM_VALUES", flag(s.use_custom_values));
    QStringList rows;
    for (const custom_mark_row &r : s.custom_rows)
        rows << custom_cell(r.mark) + QLatin1Char(';') + custom_cell(r.text);
    add("CUSTOM_MARK_VALUES", rows.join(QLatin1Char('|')));
    return out;
}
}  // namespace previous_release
