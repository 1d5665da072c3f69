/*
 * Turns a results_settings model into KEY:value text lines and back. On reading,
 * apply_settings_lines walks the lines in order, splits them at ":", converts the value for the
 * key it finds, and reports the keys it met so that a caller knows which values to take over. On
 * writing, settings_preference_lines lists the settings in a fixed order, and
 * settings_header_lines cuts that list into sections and adds the test's own lines. Both
 * directions share the setting_form constants and the separators, so a change to how a value is
 * written needs the same change where it is read.
 */
#include "results/results_settings.h"
#include "app/core/setting_values.h"
#include "app/core/text_helpers.h"
#include "app/core/typed_number.h"
#include "app/core/globals.h"
#include <QVariant>
#include <cmath>

namespace {
// A list in a value: split at ";" keeping empty parts, one empty part is none.
QStringList number_list(const QString &value)
{
    QStringList out = value.split(QLatin1Char(';'));
    // Qt splits an empty string into one empty part, which would count as a list of one. "3;;5"
    // keeps its three parts, the middle one empty.
    if (out.size() == 1 && out.first().isEmpty())
        out.clear();
    return out;
}

// Text that is no number reads as 0.0 and replaces the current value; it does not leave the
// setting as it was.
double real_value(const QString &value) { return parse_typed_number(value).value_or(0.0); }

int int_value(const QString &value)
{
    bool ok = false;
    // The base is fixed at ten, so "010" is 10, while "12.5" and "0x10" fail and give 0.
    const int v = value.toInt(&ok, 10);
    return ok ? v : 0;
}

// A part past the end reads as empty text, so a line cut short gives empty lists instead of an
// index out of range.
QString part(const QStringList &parts, qsizetype i) { return i < parts.size() ? parts[i] : QString(); }

// The reader takes "1" alone as on, so the text written has to be exactly this digit.
QString flag(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }

// What an earlier program put in a cell of a plain line in place of the
// separators of its key's value.
QString earlier_custom_cell(const QString &cell)
{
    // The replacements work in place, hence the copy. "a;b|c:d" becomes "a,b/c.d".
    QString out = cell;
    out.replace(QLatin1Char(';'), QLatin1Char(',')).replace(QLatin1Char('|'), QLatin1Char('/'));
    return out.replace(QLatin1Char(':'), QLatin1Char('.'));
}

// The counterpart for a band text, where ";" alone separates: "A;B" becomes "A,B", while "|" and
// ":" stay.
QString earlier_band_text(const QString &cell)
{
    QString out = cell;
    return out.replace(QLatin1Char(';'), QLatin1Char(','));
}

// These forms serve both directions: form_of hands them to the reader and
// settings_preference_lines to the writer. Their separators have to match the splits done below,
// "|" between rows and ";" between cells for the custom values, and ";" between band texts.
const setting_form kText{};
const setting_form kBandTexts{QChar(), QLatin1Char(';'), QStringLiteral(";"), earlier_band_text};
const setting_form kCustomValues{QLatin1Char('|'), QLatin1Char(';'), QStringLiteral(";|:"), earlier_custom_cell};

// The four keys named here are the ones settings_preference_lines writes through setting_lines; a
// key added there needs its form here too. Other keys give null. The pointers lead to constants of
// this namespace, so nobody frees them.
const setting_form *form_of(const QString &key)
{
    if (key == QLatin1String("TEXT_APPROVED") || key == QLatin1String("TEXT_FAILED"))
        return &kText;
    if (key == QLatin1String("CORRESPONDENCE_TEXT"))
        return &kBandTexts;
    if (key == QLatin1String("CUSTOM_MARK_VALUES"))
        return &kCustomValues;
    return nullptr;
}

// `cell` as written, or as it was before it was escaped.
QString cell_of(const QString &cell, bool escaped) { return escaped ? unescaped_setting_cell(cell) : cell; }

// Replaces the whole table. "9.5;Great|x;Odd" gives a row with mark "9.5" and text "Great", then
// one with an empty mark and text "Odd".
void apply_custom_rows(const QString &value, bool escaped, results_settings &s)
{
    s.custom_rows.clear();
    // Without this return, the split of an empty value would add one blank row.
    if (value.trimmed().isEmpty())
        return;
    for (const QString &row : value.split(QLatin1Char('|'))) {
        // The cells are cut while still escaped; unescaping first would bring back separators that
        // belong to a text and cut it there. The split returns at least one part, so cells[0]
        // exists even for an empty row.
        const QStringList cells = row.split(QLatin1Char(';'));
        custom_mark_row r;
        // A cell that is no number leaves the mark cell without an item.
        if (const std::optional<double> mark = parse_typed_number(cell_of(cells[0], escaped)))
            r.mark = QVariant(*mark).toString();
        // A row without ";" keeps an empty text, and cells after the second are ignored.
        if (cells.size() > 1)
            r.text = cell_of(cells[1], escaped);
        s.custom_rows.push_back(r);
    }
}

// Replaces the list of forced marks. Here __QS_sep_fields stands between records and
// __QS_sep_records between the fields of one record, whatever the names suggest;
// settings_header_lines joins them the same way.
void apply_forced_marks(const QString &value, results_settings &s)
{
    s.forced_marks.clear();
    if (value.trimmed().isEmpty())
        return;
    for (const QString &record : value.trimmed().split(__QS_sep_fields)) {
        const QStringList f = record.split(__QS_sep_records);
        // A record of fewer than five fields is dropped whole, and the others are still read. In a
        // record that is kept, a count that is no integer becomes 0.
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

// Sets the evaluated and discarded questions of the records that match. A version without a record
// in s.discard is ignored, and with `every_version` the version text is not looked at.
void apply_discard(const QString &version, const QString &evaluated, const QString &discarded, bool every_version,
                   results_settings &s)
{
    // "B|02" gives code "B" and group "02". The code is taken as one character and the group as
    // the last two, so the character between them is not checked.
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

// 0.3333 is written "0.3333" and 1.0 as "1", but 12345678 becomes "1.23457e+07", so digits past
// the sixth do not survive writing and reading.
QString settings_real(double value) { return QString::number(value, 'g', 6); }

// Works directly on `s`, so fields whose keys do not appear keep their values. When a key is
// applied twice, the later line wins for plain values.
settings_changes apply_settings_lines(const std::vector<QString> &lines, results_settings &s)
{
    settings_changes changes;
    // Decided over the whole list before the loop, since a text may stand on two lines, escaped
    // and plain. The result is indexed like `lines`, so the two have to stay in step.
    const std::vector<bool> passed_over = setting_lines_passed_over(lines, form_of);
    for (size_t n = 0; n < lines.size(); ++n) {
        if (passed_over[n])
            continue;
        const QString &raw = lines[n];
        const QString line = raw.trimmed();
        // The split goes on past the first colon, so for "KEY:a:b" the value is "a" and "b" is the
        // third part.
        const QStringList parts = line.split(QLatin1Char(':'));
        if (parts.size() < 2)
            continue;
        bool escaped = false;
        // The key comes back in the form compared below, and `escaped` tells whether its texts
        // need unescaping.
        const QString key = setting_key(parts[0], &escaped);
        const QString &value = parts[1];
        // The free texts and the forced marks' paths may hold a ":" themselves,
        // and end in a blank of their own.
        const QString rest = line_as_written(raw).mid(parts[0].size() + 1);
        // The last branch alone clears this, so a known key counts as met even when its value is
        // refused: "DISPLAY_MARKS_IN_TEST:7" changes nothing but is still reported.
        bool known = true;
        if (key == QLatin1String("ALERTS_AS_ERROR")) {
            s.alerts_as_error = value == QLatin1String("1");
        } else if (key == QLatin1String("DISPLAY_MARKS_IN_TEST")) {
            // One digit holds two flags: 0 neither, 1 both, 2 the marks alone, 3 the information
            // alone. Other values leave both flags as they were.
            if (value == QLatin1String("0") || value == QLatin1String("1") || value == QLatin1String("2") ||
                value == QLatin1String("3")) {
                s.display_marks = value == QLatin1String("1") || value == QLatin1String("2");
                s.display_info = value == QLatin1String("1") || value == QLatin1String("3");
            }
        } else if (key == QLatin1String("DECIMALS")) {
            // Whatever is not "0", "1" or "2" means three decimals, an empty value included.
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
            // The two style flags are stored independently and may both be on. The key met last is
            // kept so that the caller can tell which line came later.
            changes.last_style_key = 1;
        } else if (key == QLatin1String("MAX_MARK")) {
            s.max_mark = real_value(value);
        } else if (key == QLatin1String("QUALITATIVE")) {
            s.qualitative = value == QLatin1String("1");
            changes.last_style_key = 2;
        } else if (key == QLatin1String("NUM_QUALITATIVE")) {
            s.num_qualitative = int_value(value);
        } else if (key == QLatin1String("MARK_QUALITATIVE")) {
            // The list is replaced, not extended. An empty value leaves one empty entry, since
            // this split does not go through number_list.
            s.mark_qualitative.clear();
            for (const QString &m : value.split(QLatin1Char(';')))
                s.mark_qualitative << m.trimmed();
        } else if (key == QLatin1String("CORRESPONDENCE_QUALITATIVE")) {
            // Cleared first, so that bands missing from a shorter line end up empty instead of
            // keeping old marks.
            for (QStringList &band : s.band_marks)
                band.clear();
            const QStringList bands = value.split(QLatin1Char(';'));
            // "0,1;2" puts "0" and "1" in the first band and "2" in the second. Bands past
            // kQualitativeBands are ignored, which keeps the index inside the array.
            for (qsizetype k = 0; k < bands.size() && k < kQualitativeBands; ++k)
                for (const QString &m : bands[k].trimmed().split(QLatin1Char(','))) {
                    const QString mark = m.trimmed();
                    // An empty band splits into one empty part; dropping it keeps that band's list
                    // empty.
                    if (!mark.isEmpty())
                        s.band_marks[size_t(k)] << mark;
                }
        } else if (key == QLatin1String("CORRESPONDENCE_TEXT")) {
            const QStringList texts = rest.split(QLatin1Char(';'));
            // Unlike the marks above, the texts are not cleared: a line with three texts replaces
            // the first three and leaves the rest. They are split before unescaping, as in
            // apply_custom_rows.
            for (qsizetype k = 0; k < texts.size() && k < kQualitativeBands; ++k)
                s.band_texts[size_t(k)] = cell_of(texts[k], escaped);
        } else if (key == QLatin1String("USE_CUSTOM_VALUES")) {
            // A value other than "0" or "1" leaves the flag alone, whereas for "ALERTS_AS_ERROR"
            // anything but "1" switches it off.
            if (value == QLatin1String("1") || value == QLatin1String("0"))
                s.use_custom_values = value == QLatin1String("1");
        } else if (key == QLatin1String("CUSTOM_MARK_VALUES")) {
            // Stops at the next colon as `value` does, but is cut from the line as written, so
            // blanks at the end of the last text are kept.
            apply_custom_rows(rest.section(QLatin1Char(':'), 0, 0), escaped, s);
        } else if (key == QLatin1String("USE_MANUAL_MARKS")) {
            if (value == QLatin1String("1") || value == QLatin1String("0"))
                s.use_manual_marks = value == QLatin1String("1");
        } else if (key == QLatin1String("CUSTOM_MANUAL_MARKS")) {
            apply_forced_marks(rest, s);
        } else if (key == QLatin1String("PERMUTATION_ALL")) {
            // Here the evaluated list directly follows the key. In the next branch the version
            // comes first, so "PERMUTATION:A|01:1;2:3" evaluates 1 and 2 and discards 3 for code
            // "A", group "01".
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

// The order is relied on: settings_header_lines copies the first two lines by position and cuts
// the rest at "NUMERIC:" and "USE_CUSTOM_VALUES:". A line added or moved here can land in another
// section.
std::vector<QString> settings_preference_lines(const results_settings &s)
{
    std::vector<QString> out;
    const auto add = [&out](const char *key, const QString &value) {
        out.push_back(QLatin1String(key) + QLatin1Char(':') + value);
    };
    add("ALERTS_AS_ERROR", flag(s.alerts_as_error));
    // The inverse of the reader's mapping: marks on with information off gives 2, and marks off
    // with information on gives 3.
    const int display = s.display_marks ? (s.display_info ? 1 : 2) : (s.display_info ? 3 : 0);
    add("DISPLAY_MARKS_IN_TEST", QString::number(display));
    // A count outside 0 to 2 is written as 3, the value the reader falls back to.
    add("DECIMALS", QString::number(s.decimals >= 0 && s.decimals <= 2 ? s.decimals : 3));
    add("CORRECT_SCORE", settings_real(s.correct_score));
    add("WRONG_SCORE", settings_real(s.wrong_score));
    add("BLANK_SCORE", settings_real(s.blank_score));
    add("USE_THRESHOLD_MARK", flag(s.use_threshold));
    add("THRESHOLD", settings_real(s.threshold));
    // The texts as typed: escaped only where the plain line would not read them back.
    const auto add_lines = [&out](const QStringList &lines) { out.insert(out.end(), lines.begin(), lines.end()); };
    // setting_lines can return more than one line for a text, so its result is appended as a list.
    // The braces make one row of one cell.
    add_lines(setting_lines(QStringLiteral("TEXT_APPROVED"), {{s.text_approved}}, kText));
    add_lines(setting_lines(QStringLiteral("TEXT_FAILED"), {{s.text_failed}}, kText));
    add("NUMERIC", flag(s.numeric));
    add("MAX_MARK", settings_real(s.max_mark));
    add("QUALITATIVE", flag(s.qualitative));
    add("NUM_QUALITATIVE", QString::number(s.num_qualitative));
    add("MARK_QUALITATIVE", s.mark_qualitative.join(QLatin1Char(';')));
    QStringList bands, texts;
    // Empty bands are written too, since the position in the line is what tells the reader which
    // band a part belongs to. With marks 5 and 6 in the second band alone, the line starts
    // ";5,6;".
    for (int k = 0; k < kQualitativeBands; ++k) {
        bands << s.band_marks[size_t(k)].join(QLatin1Char(','));
        texts << s.band_texts[size_t(k)];
    }
    add("CORRESPONDENCE_QUALITATIVE", bands.join(QLatin1Char(';')));
    add_lines(setting_lines(QStringLiteral("CORRESPONDENCE_TEXT"), {texts}, kBandTexts));
    add("USE_CUSTOM_VALUES", flag(s.use_custom_values));
    std::vector<QStringList> rows;
    // The cells stand in the order apply_custom_rows reads them, the mark first and the text
    // second.
    for (const custom_mark_row &r : s.custom_rows)
        rows.push_back({r.mark, r.text});
    add_lines(setting_lines(QStringLiteral("CUSTOM_MARK_VALUES"), rows, kCustomValues));
    return out;
}

std::vector<QString> settings_header_lines(const results_settings &s, const QString &test_code,
                                           const QString &num_questions, const QString &num_answers)
{
    std::vector<QString> out;
    const auto add = [&out](const QString &line) { out.push_back(line); };
    add(QStringLiteral("%YAML:1.0"));
    add(QStringLiteral("TEST_CODE:") + test_code);
    add(QStringLiteral("NUM_QUESTIONS:") + num_questions);
    add(QStringLiteral("NUM_ANSWERS:") + num_answers);
    add(QString());
    // The preference lines, with the header's section lines between them.
    const std::vector<QString> lines = settings_preference_lines(s);
    // Copies the half-open range from `first` up to but not including `last`, so neighbouring
    // calls can share a bound without repeating a line.
    const auto copy = [&](size_t first, size_t last) {
        out.insert(out.end(), lines.begin() + long(first), lines.begin() + long(last));
    };
    // A text may take two lines (escaped and plain): the sections start at their first keys.
    const auto first_of = [&](const char *key) {
        // The colon in the key passed in stops a longer key from matching. When nothing matches,
        // the result is lines.size(), which copy accepts as an end.
        size_t k = 0;
        while (k < lines.size() && !lines[k].startsWith(QLatin1String(key)))
            ++k;
        return k;
    };
    const size_t style = first_of("NUMERIC:"), custom = first_of("USE_CUSTOM_VALUES:");
    copy(0, 2);
    // The section lines have no colon, so apply_settings_lines skips them when the header is read
    // back.
    add(QStringLiteral("RECOMPUTE_MARKS"));
    add(QStringLiteral("PUNCTUATION"));
    // Runs from "DECIMALS" through the pass and fail texts, however many lines those texts take.
    copy(2, style);
    add(QStringLiteral("STYLE"));
    copy(style, custom);
    add(QStringLiteral("CUSTOM MARKS"));
    copy(custom, lines.size());
    add(QStringLiteral("MANUAL_MARKS"));
    add(QStringLiteral("USE_MANUAL_MARKS:") + flag(s.use_manual_marks));
    QStringList forced;
    for (const struct_force_manual_marks &m : s.forced_marks) {
        // The separators may not appear inside a field; the stored record keeps its text.
        const auto clean = [](QString text) {
            text.replace(__QS_sep_records, QStringLiteral(";"));
            text.replace(__QS_sep_fields, QStringLiteral("|"));
            return text;
        };
        // The order of these five fields is the one apply_forced_marks reads by index, f[0] to
        // f[4].
        forced << QStringList{clean(m.QS_test_path), QString::number(m.i32_num_correct),
                              QString::number(m.i32_num_blank), QString::number(m.i32_num_wrong),
                              clean(m.QS_final_mark)}
                      .join(__QS_sep_records);
    }
    // With no forced marks the value is empty, and reading it back clears the list.
    add(QStringLiteral("CUSTOM_MANUAL_MARKS:") + forced.join(__QS_sep_fields));
    add(QStringLiteral("DISCARD_QUESTIONS:"));
    // The group is expected to be two characters long and the code one, since apply_discard cuts
    // the version by length and not at the "|".
    for (const struct_discard_questions &d : s.discard)
        add(QStringLiteral("PERMUTATION:") + d.QS_code + QLatin1Char('|') + d.QS_group + QLatin1Char(':') +
            d.QSL_evaluated.join(QLatin1Char(';')) + QLatin1Char(':') + d.QSL_discarded.join(QLatin1Char(';')));
    add(QString());
    add(QStringLiteral("TEST RESULTS:"));
    return out;
}
