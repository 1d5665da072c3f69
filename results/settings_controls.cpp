/*
 * Moves result settings between a settings record and the widgets that edit them.
 * read_settings_controls takes a full snapshot of the widgets, while write_settings_controls
 * touches only the settings named in the change list and then calls follow-ups for the controls
 * that depend on them. The remaining functions handle such dependent state: visible band rows,
 * enabled fields, the precision of the threshold, and marks moved between the pool and a band.
 */
#include "results/settings_controls.h"
#include "results/mark_lists.h"
#include <QCoreApplication>
#include <QTableWidget>
#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {
QStringList item_texts(const QListWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

void set_items(QListWidget *list, const QStringList &texts)
{
    list->clear();
    list->addItems(texts);
}

// A new result file holds "Pass" and "Failed" until the teacher writes other
// texts: those two are the program's own, and shown in the teacher's language.
QString pass_text_shown(const QString &stored, const char *english)
{
    // The match is exact and case-sensitive: "Pass" is translated, while "pass" or "Passed" is
    // shown as stored.
    return stored == QLatin1String(english) ? QCoreApplication::translate("correction_results", english) : stored;
}
}  // namespace

void read_settings_controls(const settings_controls &c, results_settings &s)
{
    s.alerts_as_error = c.alert->isChecked();
    s.display_marks = c.display_marks->isChecked();
    s.display_info = c.display_info->isChecked();
    // 3 stands unless one of the first three buttons is checked, so the fourth is never asked.
    // With the third button checked the result is 2.
    s.decimals = 3;
    for (int d = 0; d < 3; ++d)
        if (c.decimals[size_t(d)]->isChecked()) {
            s.decimals = d;
            break;
        }
    s.correct_score = c.correct->value();
    s.wrong_score = c.wrong->value();
    s.blank_score = c.blank->value();
    s.use_threshold = c.apto->isChecked();
    s.threshold = c.threshold->value();
    s.text_approved = c.approved->text();
    s.text_failed = c.failed->text();
    s.numeric = c.numeric->isChecked();
    s.qualitative = c.letters->isChecked();
    s.max_mark = c.max_mark->value();
    s.num_qualitative = c.qualitative->value();
    s.mark_qualitative = item_texts(c.pool);
    // Reads all the bands, including rows that show_band_rows has hidden, so their marks and texts
    // are not lost when fewer bands are in use.
    for (size_t k = 0; k < size_t(kQualitativeBands); ++k) {
        s.band_marks[k] = item_texts(c.bands[k]);
        s.band_texts[k] = c.texts[k]->text();
    }
    s.use_custom_values = c.custom.use->isChecked();
    s.custom_rows = custom_marks_rows(c.custom.table);
}

// Follow-ups are called explicitly because Qt's change signals stay silent when a widget already
// holds the value being set; the dependent controls are then still brought up to date.
void write_settings_controls(const settings_controls &c, const results_settings &s, const settings_changes &changes,
                             const settings_follow_ups &follow)
{
    if (changes.has("ALERTS_AS_ERROR"))
        (s.alerts_as_error ? c.alert : c.alert2)->setChecked(true);
    if (changes.has("DISPLAY_MARKS_IN_TEST")) {
        // Where display is not allowed both boxes end up unchecked, whatever the settings say.
        c.display_marks->setChecked(c.display_allowed && s.display_marks);
        c.display_info->setChecked(c.display_allowed && s.display_info);
    }
    if (changes.has("DECIMALS")) {
        // The value is used directly as an index, so it must be from 0 to 3, the range
        // read_settings_controls produces.
        c.decimals[size_t(s.decimals)]->setChecked(true);
        follow.decimals(s.decimals);
    }
    if (changes.has("CORRECT_SCORE"))
        c.correct->setValue(s.correct_score);
    if (changes.has("WRONG_SCORE"))
        c.wrong->setValue(s.wrong_score);
    if (changes.has("BLANK_SCORE"))
        c.blank->setValue(s.blank_score);
    if (changes.has("USE_THRESHOLD_MARK")) {
        c.apto->setChecked(s.use_threshold);
        follow.pass_fail();
    }
    // Belongs after the decimals: a double spin box rounds what it is given to its current
    // precision, so 4.25 set while it shows one decimal would lose its last digit.
    if (changes.has("THRESHOLD"))
        c.threshold->setValue(s.threshold);
    if (changes.has("TEXT_APPROVED"))
        c.approved->setText(pass_text_shown(s.text_approved, "Pass"));
    if (changes.has("TEXT_FAILED"))
        c.failed->setText(pass_text_shown(s.text_failed, "Failed"));
    // A checked radio button cannot be unchecked on its own: the other one is
    // checked instead, and the style line met last decides.
    const auto numeric = [&] {
        c.numeric->setChecked(s.numeric);
        follow.numeric(s.numeric);
    };
    const auto letters = [&] {
        c.letters->setChecked(s.qualitative);
        follow.letters(s.qualitative);
    };
    // 1 means the numeric line came last, 2 the qualitative one. The later style is applied second
    // so that it wins: with both true and key 1, letters is checked first and numeric then takes
    // over. Any other value leaves the style untouched.
    if (changes.last_style_key == 1) {
        if (changes.has("QUALITATIVE"))
            letters();
        numeric();
    } else if (changes.last_style_key == 2) {
        if (changes.has("NUMERIC"))
            numeric();
        letters();
    }
    if (changes.has("MAX_MARK"))
        c.max_mark->setValue(s.max_mark);
    if (changes.has("NUM_QUALITATIVE")) {
        // The number is set before the follow-up that shows the matching rows.
        c.qualitative->setValue(s.num_qualitative);
        follow.band_rows(s.num_qualitative);
    }
    if (changes.has("MARK_QUALITATIVE"))
        set_items(c.pool, s.mark_qualitative);
    if (changes.has("CORRESPONDENCE_QUALITATIVE"))
        for (size_t k = 0; k < size_t(kQualitativeBands); ++k)
            set_items(c.bands[k], s.band_marks[k]);
    if (changes.has("CORRESPONDENCE_TEXT"))
        for (size_t k = 0; k < size_t(kQualitativeBands); ++k)
            c.texts[k]->setText(s.band_texts[k]);
    if (changes.has("USE_CUSTOM_VALUES"))
        c.custom.use->setChecked(s.use_custom_values);
    if (changes.has("CUSTOM_MARK_VALUES"))
        fill_custom_marks_table(c.custom.table, s.custom_rows);
}

void show_band_rows(const settings_controls &c, int rows)
{
    // Out-of-range numbers are clamped: -1 shows no row, and a number above kQualitativeBands
    // shows them all.
    const int shown = std::min(std::max(rows, 0), int(kQualitativeBands));
    for (size_t k = 0; k < size_t(kQualitativeBands); ++k) {
        const bool on = int(k) < shown;
        // The element type is spelled out because the pointers are of different widget classes and
        // no common type would be deduced.
        for (QWidget *w : std::initializer_list<QWidget *>{c.adds[k], c.removes[k], c.bands[k], c.texts[k]}) {
            w->setEnabled(on);
            w->setVisible(on);
        }
    }
}

// The two groups are always opposite: numeric marks need the maximum, qualitative ones the band
// controls. Disabling keeps the values, so switching back restores them.
void enable_style_controls(const settings_controls &c, bool numeric)
{
    c.max_mark_label->setEnabled(numeric);
    c.max_mark->setEnabled(numeric);
    for (QWidget *w : std::initializer_list<QWidget *>{c.qualitative_label, c.qualitative, c.bands_frame})
        w->setEnabled(!numeric);
}

void enable_pass_fail_texts(const settings_controls &c)
{
    // Reads the check box itself, so call it after the box has been set. A partly checked state
    // counts as off.
    const bool on = c.apto->checkState() == Qt::Checked;
    for (QWidget *w : std::initializer_list<QWidget *>{c.approved_label, c.approved, c.failed_label, c.failed})
        w->setEnabled(on);
}

void set_threshold_decimals(const settings_controls &c, int decimals)
{
    // Lowering the decimals can round the threshold already held. The step follows as one unit of
    // the last digit: 2 decimals give 0.01, 0 give 1.
    c.threshold->setDecimals(decimals);
    c.threshold->setSingleStep(std::pow(10.0, -decimals));
}

void move_band_marks(const settings_controls &c, int band, bool into_band)
{
    // band is not checked here and must be from 0 to kQualitativeBands - 1.
    QListWidget *list = c.bands[size_t(band)];
    if (into_band)
        move_selected_numbers(c.pool, list);
    else
        move_selected_numbers(list, c.pool);
}
