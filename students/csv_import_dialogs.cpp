/*
 * Previews a CSV file split at a delimiter the user picks and, on accept, copies the lines taken
 * into another window's table. The base dialog holds the lines, the delimiter and the accepted
 * records, and a change of delimiter rebuilds the preview, the records and the lists of refused or
 * doubtful lines together. Three subclasses, for names, custom marks and versions, supply
 * take_line, which judges a line, and save_data, which writes to the target. Their constructors
 * call setupUi before start, because start uses the widgets setupUi makes. File line numbers
 * travel beside the records so that messages can name them.
 */
#include "students/csv_import_dialogs.h"
#include "app/core/csv_file.h"
#include "app/core/globals.h"
#include "app/core/typed_number.h"
#include "app/message_box.h"
#include "app/window_helpers.h"
#include "students/import_rules.h"
#include "students/names_rules.h"
#include "versions/set_permutations.h"
#include <QCloseEvent>
#include <QIcon>
#include <QSet>
#include <algorithm>
#include <optional>
#include <set>

namespace {
// Spaces alone count as blank.
bool is_blank(const QString &text) { return text.trimmed().isEmpty(); }

// At most this many lines are listed in a message; the rest are counted.
constexpr int kMostListed = 20;
}  // namespace

csv_delimiters_dialog::~csv_delimiters_dialog() = default;

// Called from the body of a subclass's constructor, not from the base's: filling the preview calls
// take_line, which has to reach the subclass's version with its members already set.
void csv_delimiters_dialog::start(const preview_widgets &widgets, const QStringList &lines, const QString &guess,
                                  const QStringList &captions)
{
    _w = widgets;
    center_on_screen(this);
    setWindowIcon(QIcon(QStringLiteral(":/myresources/IconZorvik.png")));
    // The first delimiter found in the guess wins, in the order semicolon, tab, comma. With none
    // of them no button is checked and the preview stays empty until the user chooses.
    bool chosen = true;
    if (guess.contains(QLatin1Char(';')))
        _w.semicolon->setChecked(true);
    else if (guess.contains(QLatin1Char('\t')))
        _w.tab->setChecked(true);
    else if (guess.contains(QLatin1Char(',')))
        _w.comma->setChecked(true);
    else
        chosen = false;
    vec_QS_lines = lines;
    QS_delimiter = guess;
    // The file's characters as they are, one paragraph a line.
    _w.text->setPlainText(lines.join(QLatin1Char('\n')));
    // The columns come before the first fill, which reads the captions back from the table's
    // header and cuts its rows to the column count.
    _w.table->setColumnCount(int(captions.size()));
    _w.table->setHorizontalHeaderLabels(captions);
    _w.table->resizeColumnsToContents();
    _w.table->clearContents();
    _w.other_text->setEnabled(false);
    // setChecked does not emit clicked, so the guessed delimiter has to be applied here by hand.
    if (chosen)
        fill_table_apply_delimiter();
    connect(_w.accept, &QPushButton::clicked, this, &csv_delimiters_dialog::save_data);
    connect(_w.cancel, &QPushButton::clicked, this, &csv_delimiters_dialog::exit);
    connect(_w.semicolon, &QRadioButton::clicked, this, &csv_delimiters_dialog::apply_puntocoma_delimiter);
    connect(_w.comma, &QRadioButton::clicked, this, &csv_delimiters_dialog::apply_comma_delimiter);
    connect(_w.tab, &QRadioButton::clicked, this, &csv_delimiters_dialog::apply_tab_delimiter);
    connect(_w.other, &QRadioButton::clicked, this, &csv_delimiters_dialog::apply_other_delimiter);
    // Fires at each change of the text, so the preview follows the delimiter while it is typed.
    connect(_w.other_text, &QLineEdit::textChanged, this, &csv_delimiters_dialog::split_other);
}

// Rebuilds everything that depends on the delimiter. A record ends up accepted, listed as left out
// with its reason, or passed over in silence as a heading, a title or a blank line.
void csv_delimiters_dialog::fill_table_apply_delimiter()
{
    remove_all_rows();
    // These two lists run in parallel: entry k of vec_content_lines is the file line of record k.
    // They are cleared and extended together, and save_data relies on that for its messages.
    vec_QSlist_content.clear();
    vec_content_lines.clear();
    vec_left_out.clear();
    vec_quote_read.clear();
    const QString first_caption = captions().value(0).trimmed();
    // Read again at this delimiter: where a quoted field ends depends on it.
    _read = csv_read_records(csv_text_of(vec_QS_lines), QS_delimiter);
    for (qsizetype k = 0; k < _read.records.size(); ++k) {
        const int line = _read.first_lines[size_t(k)];
        // The binary search needs the reader's line lists in ascending order. A line found here is
        // refused before any splitting, so take_line does not see it.
        if (std::binary_search(_read.unsplit_lines.cbegin(), _read.unsplit_lines.cend(), line)) {
            vec_left_out.push_back({line, tr("its quotes do not show where its fields end, so it was not split")});
            continue;
        }
        QStringList fields = split_csv_line(_read.records[k], QS_delimiter);
        // The empty fields a spreadsheet pads a line with to the widest row's
        // make no title a line of data.
        qsizetype filled = fields.size();
        // Stops at one field, so a line of empty fields counts as 1. "Class 5B;;;" splits into
        // four fields but counts as 1 and can pass as a title.
        while (filled > 1 && fields.at(filled - 1).isEmpty())
            --filled;
        csv_import::line_refusal why;
        // take_line may change the fields, which is why the filled ones are counted before this
        // call.
        if (!take_line(fields, why)) {
            // No data: a blank line, a heading of the columns, a title above the rows.
            const bool heading = !first_caption.isEmpty() &&
                                 fields.first().trimmed().compare(first_caption, Qt::CaseInsensitive) == 0;
            // A lone field is a title just as long as no record has been accepted; further down it
            // is reported as a refused line.
            const bool title = vec_QSlist_content.empty() && filled == 1;
            // A line is listed when take_line gave a reason and nothing marks it as a line without
            // data. A subclass can therefore silence a refusal by resetting the reason.
            if (why.what != csv_import::line_refusal::none && !heading && !title &&
                !std::all_of(fields.cbegin(), fields.cend(), is_blank))
                vec_left_out.push_back({line, refusal_text(why)});
            continue;
        }
        const int row = _w.table->rowCount();
        _w.table->insertRow(row);
        // Surplus fields are not displayed but stay in the record, and a short line leaves its
        // last cells without items.
        for (int c = 0; c < fields.size() && c < _w.table->columnCount(); ++c)
            _w.table->setItem(row, c, new QTableWidgetItem(fields[c]));
        vec_QSlist_content.push_back(fields);
        vec_content_lines.push_back(line);
        // Such a line is imported all the same; the note asks the user to check it afterwards.
        if (std::binary_search(_read.quote_lines.cbegin(), _read.quote_lines.cend(), line))
            vec_quote_read.push_back(
                {line, tr("a quote opens a field there and closes it nowhere, so it was read as a character")});
    }
    _w.table->resizeColumnsToContents();
}

// Puts the imported lines that need checking under the list of refused ones, with an empty line
// between them when both are present. Without such lines the text comes back unchanged.
QString csv_delimiters_dialog::with_quotes_read(const QString &listed) const
{
    if (vec_quote_read.empty())
        return listed;
    QStringList out;
    if (!listed.isEmpty())
        out << listed << QString();
    out << tr("Imported, to be checked:") << listed_lines(vec_quote_read);
    return out.join(QLatin1Char('\n'));
}

// Cancelling leaves the target table as it was, because save_data alone writes to it.
void csv_delimiters_dialog::exit() { close(); }

QStringList csv_delimiters_dialog::captions() const
{
    QStringList out;
    // A column without a header item gives an empty caption, so that positions in the list still
    // match the columns.
    for (int c = 0; c < _w.table->columnCount(); ++c)
        out << (_w.table->horizontalHeaderItem(c) ? _w.table->horizontalHeaderItem(c)->text() : QString());
    return out;
}

QString csv_delimiters_dialog::refusal_text(const csv_import::line_refusal &why) const
{
    using csv_import::line_refusal;
    switch (why.what) {
    case line_refusal::too_few_fields:
        return tr("it has fewer than %1 fields with this delimiter").arg(why.number);
    case line_refusal::no_key_column:
        return tr("the test has neither ID nor code to tell the people apart");
    case line_refusal::key_not_digits:
        return tr("\"%1\" is no ID or code of digits").arg(why.field);
    case line_refusal::not_a_number:
        return tr("\"%1\" is not a number").arg(why.field);
    case line_refusal::not_a_whole_number:
        return tr("\"%1\" is not a whole number").arg(why.field);
    case line_refusal::empty_field:
        return tr("its field %1 is empty").arg(why.number);
    case line_refusal::none:
        break;
    }
    return QString();
}

std::vector<csv_delimiters_dialog::left_out_line>
csv_delimiters_dialog::with_left_out(std::vector<left_out_line> lines) const
{
    // The list is taken by value, so the caller's own stays as it was. Sorting by line mixes
    // refusals from the preview with those found on saving, in the order of the file.
    lines.insert(lines.end(), vec_left_out.begin(), vec_left_out.end());
    std::sort(lines.begin(), lines.end(),
              [](const left_out_line &a, const left_out_line &b) { return a.line < b.line; });
    return lines;
}

QStringList csv_delimiters_dialog::listed_lines(const std::vector<left_out_line> &left_out) const
{
    QStringList out;
    for (const left_out_line &l : left_out) {
        // With 25 lines the list holds 20 of them and then "... 25 lines in all."; with exactly 20
        // there is no such ending.
        if (out.size() == kMostListed) {
            out << tr("... %1 lines in all.").arg(left_out.size());
            break;
        }
        out << tr("Line %1: %2.").arg(l.line).arg(l.why);
    }
    return out;
}

void csv_delimiters_dialog::use_delimiter(bool checked, const QString &delimiter)
{
    if (!checked)
        return;
    // The free text field is of use for the other delimiter alone, so choosing a fixed one
    // switches it off.
    _w.other_text->setEnabled(false);
    QS_delimiter = delimiter;
    fill_table_apply_delimiter();
}

void csv_delimiters_dialog::apply_puntocoma_delimiter(bool checked) { use_delimiter(checked, QStringLiteral(";")); }

void csv_delimiters_dialog::apply_comma_delimiter(bool checked) { use_delimiter(checked, QStringLiteral(",")); }

void csv_delimiters_dialog::apply_tab_delimiter(bool checked) { use_delimiter(checked, QStringLiteral("\t")); }

void csv_delimiters_dialog::apply_other_delimiter(bool checked)
{
    if (!checked)
        return;
    remove_all_rows();
    // What the preview does not show is not imported either.
    vec_QSlist_content.clear();
    vec_content_lines.clear();
    // Nothing is split yet: QS_delimiter keeps its former value until a change of this text
    // reaches split_other.
    _w.other_text->setEnabled(true);
}

void csv_delimiters_dialog::split_other(const QString &)
{
    // The text can also change while another button is chosen, and must not replace that button's
    // delimiter then.
    if (!_w.other->isChecked())
        return;
    QS_delimiter = _w.other_text->text();
    fill_table_apply_delimiter();
}

void csv_delimiters_dialog::remove_all_rows()
{
    // Goes from the last row up, so that a removal does not shift the rows still to be removed.
    // clearContents would empty the cells but keep the rows.
    for (int r = _w.table->rowCount() - 1; r >= 0; --r)
        _w.table->removeRow(r);
}

// ---- Names -------------------------------------------------------------------

open_csv_delimiters::open_csv_delimiters(const QStringList &lines, const QString &delimiter, int use_id, int use_code,
                                         int use_group, QTableWidget *target, QPushButton *remove_row,
                                         QPushButton *export_csv, QPushButton *personalized_tests,
                                         QPushButton *remove_all, bool &b_display_parent_test,
                                         const QStringList &captions, bool &b_modified,
                                         const QStringList &own_captions)
    : _use_id(use_id), _use_code(use_code), _use_group(use_group), _headings{captions, own_captions},
      _captions(captions), _target(target),
      _enabled_after{remove_row, export_csv, personalized_tests, remove_all},
      _b_display_parent_test(b_display_parent_test), _b_modified(b_modified)
{
    setupUi(this);
    // The widgets are matched by position. The four radio buttons have the same type, so a swapped
    // pair would still compile and set the wrong delimiter.
    start({textEdit, radioButton_puntocoma, radioButton_comma, radioButton_tab, radioButton_other,
           lineEdit_other_delimiter, table_data, pushButton_accept, pushButton_cancel},
          lines, delimiter, captions);
}

bool open_csv_delimiters::take_line(QStringList &fields, csv_import::line_refusal &why) const
{
    // Keeps the fields as the file gave them, since take_names_line may change them and the
    // heading test needs the originals.
    const QStringList given = fields;
    if (csv_import::take_names_line(fields, _use_id, _use_code, _headings, &why))
        return true;
    // A heading in another order is no person; the refusal names its columns.
    if (csv_import::is_names_heading(given, _headings))
        why = {};
    return false;
}

// Looks for a heading whose columns differ from the table's order and describes the first one
// found; an empty list means there is nothing to say.
QStringList open_csv_delimiters::column_faults() const
{
    for (qsizetype k = 0; k < _read.records.size(); ++k) {
        // A heading stands above the people, so the search ends at the first accepted line. When
        // no line was accepted, it goes through the whole file.
        if (!vec_content_lines.empty() && _read.first_lines[size_t(k)] >= vec_content_lines.front())
            break;
        const std::vector<csv_import::names_column_place> places = csv_import::misplaced_names_columns(
            split_csv_line(_read.records[k], QS_delimiter), _use_id, _use_code, _use_group, _headings);
        if (places.empty())
            continue;
        QStringList said;
        // Places count from 0 and are printed from 1: a caption found at place 1 that belongs at 0
        // reads as the file's column 2, taken as column 1. A negative place means the file lacks
        // the column.
        for (const csv_import::names_column_place &p : places) {
            const QString caption = _captions.value(p.column);
            said << (p.in_file < 0 ? tr("The file has no \"%1\" column.").arg(caption)
                                   : tr("The file's column %1 is \"%2\", which the table takes as column %3.")
                                         .arg(p.in_file + 1)
                                         .arg(caption)
                                         .arg(p.column + 1));
        }
        said << tr("The table takes the columns in this order: %1.").arg(_captions.join(QStringLiteral(", ")));
        QStringList columns;
        for (const QString &field : split_csv_line(_read.records[k], QS_delimiter))
            columns << field.trimmed();
        said << tr("The file's columns are: %1.").arg(columns.join(QStringLiteral(", ")));
        return said;
    }
    return {};
}

void open_csv_delimiters::say_nothing_taken() const
{
    QStringList said = column_faults();
    // column_faults already ends with the expected order, so the order is added here just when it
    // found nothing.
    if (said.isEmpty())
        said << tr("The table takes the columns in this order: %1.").arg(_captions.join(QStringLiteral(", ")));
    const QStringList listed = listed_lines(vec_left_out);
    if (!listed.isEmpty())
        said << QString() << listed;
    show_warning(nullptr,
                 vec_left_out.empty() ? tr("Nothing was imported: the file holds no line of a person.")
                                      : tr("Nothing was imported. No line of the file could be taken:"),
                 said.join(QLatin1Char('\n')));
}

// Runs in stages: refuse the whole file on a bad value, stop if no line was accepted, sort out the
// people already known, then write the rest. The target and the modified flag are not touched
// before the last stage, so the earlier exits leave both as they were.
void open_csv_delimiters::save_data()
{
    // All or nothing: a value the table cannot take imports no line.
    bool long_ids = false;
    const std::vector<csv_import::names_fault> faults =
        csv_import::check_names_rows(vec_QSlist_content, vec_content_lines, _use_code, _use_group, long_ids);
    if (!faults.empty()) {
        // A wrong column order can explain many bad values at once, so it is told before the
        // single values.
        QStringList listed = column_faults();
        if (!listed.isEmpty())
            listed << QString();
        for (const csv_import::names_fault &f : faults) {
            const QString field = f.field == csv_import::names_fault::id     ? tr("ID")
                                  : f.field == csv_import::names_fault::code ? tr("Code")
                                                                             : tr("Group");
            // The last two texts go in with a single arg call, so that a "%" sequence inside the
            // field's name or the value is not taken for a placeholder.
            listed << tr("Line %1, %2: \"%3\"").arg(f.line).arg(field, f.value);
        }
        show_warning(nullptr, tr("Nothing was imported. These lines hold values the table cannot take:"),
                     listed.join(QLatin1Char('\n')));
        close();
        return;
    }
    if (vec_QSlist_content.empty()) {
        say_nothing_taken();
        close();
        return;
    }
    // A person the table holds already, or the file names twice, is not added again.
    QSet<QString> known;
    // Table rows and file lines get their keys from the same names_key call with the same three
    // flags; otherwise equal people would not match. A missing cell becomes empty text to keep the
    // columns in place.
    for (int r = 0; r < _target->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < names::kColumns; ++c)
            cells << (_target->item(r, c) ? _target->item(r, c)->text() : QString());
        known.insert(csv_import::names_key(cells, _use_id, _use_code, _use_group));
    }
    std::vector<QStringList> rows;
    std::vector<left_out_line> present;
    for (size_t k = 0; k < vec_QSlist_content.size(); ++k) {
        const QStringList &fields = vec_QSlist_content[k];
        const QString key = csv_import::names_key(fields, _use_id, _use_code, _use_group);
        if (known.contains(key)) {
            // The person as the table shows them: the key, the name and the surname.
            const QStringList cells = csv_import::names_cells(fields);
            // The message names a person by ID when the test uses it, otherwise by code.
            const int key = _use_id == 1 ? int(names::col_id) : int(names::col_code);
            QStringList who;
            // Blank parts are left out so that the joined text has no double spaces.
            for (const int c : {key, int(names::col_name), int(names::col_surname)})
                if (!is_blank(cells[c]))
                    who << names::checked_cell(c, cells[c], _use_code, _use_group).trimmed();
            present.push_back({vec_content_lines[k], tr("%1 is in the table already").arg(who.join(QLatin1Char(' ')))});
            continue;
        }
        known.insert(key);
        rows.push_back(fields);
    }
    const std::vector<left_out_line> not_taken = with_left_out(present);
    // Records were accepted to get this far, so an empty list means that each of them was a
    // repeat.
    if (rows.empty()) {
        show_warning(nullptr, tr("Nothing was imported: every person of the file is in the table already."),
                     listed_lines(not_taken).join(QLatin1Char('\n')));
        close();
        return;
    }
    // Set once it is certain that at least one row will be added.
    _b_modified = true;
    // Stays false while the cells are filled and the table is not yet complete, and goes back to
    // true after the last one.
    _b_display_parent_test = false;
    const int n = _target->rowCount();
    for (size_t k = 0; k < rows.size(); ++k) {
        const int row = n + int(k);
        _target->insertRow(row);
        const QStringList cells = csv_import::names_cells(rows[k]);
        // Each cell passes the table's cell check as a typed one does.
        for (int c = 0; c < names::kColumns; ++c)
            _target->setItem(row, c, new QTableWidgetItem(cells[c]));
    }
    // Comes after the rows are in, because the message asks the user to look at the table.
    if (long_ids) {
        MessageRequest m;
        m.kind = MessageRequest::Plain;
        m.text = tr("There are ID numbers with more than 8 digits. They have been trimmed to 8 digits. Please, verify "
                    "the ID numbers in the table.");
        show_message(nullptr, m);
    }
    if (_target->rowCount() > 0) {
        _target->setEnabled(true);
        for (QWidget *w : _enabled_after)
            w->setEnabled(true);
    }
    _target->resizeColumnsToContents();
    _b_display_parent_test = true;
    // Refused lines come first, with any lines to be checked added below; otherwise the lines to
    // be checked are listed alone. A clean import closes without a message.
    if (!not_taken.empty())
        show_warning(nullptr, tr("People imported: %1. These lines of the file were not imported:").arg(rows.size()),
                     with_quotes_read(listed_lines(not_taken).join(QLatin1Char('\n'))));
    else if (!vec_quote_read.empty())
        show_warning(nullptr, tr("People imported: %1. Please check these lines of the file:").arg(rows.size()),
                     with_quotes_read(QString()));
    close();
}

// ---- Custom mark values ------------------------------------------------------

open_csv_delimiters_custom_marks::open_csv_delimiters_custom_marks(const QStringList &lines,
                                                                   const QString &delimiter, QTableWidget *target,
                                                                   QPushButton *remove_row, QPushButton *export_csv,
                                                                   QPushButton *remove_all,
                                                                   const QStringList &captions,
                                                                   bool &b_restore_sorting)
    : _target(target), _enabled_after{remove_row, export_csv, remove_all}, _b_restore_sorting(b_restore_sorting)
{
    setupUi(this);
    start({textEdit, radioButton_puntocoma, radioButton_comma, radioButton_tab, radioButton_other,
           lineEdit_other_delimiter, table_data, pushButton_accept, pushButton_cancel},
          lines, delimiter, captions);
}

bool open_csv_delimiters_custom_marks::take_line(QStringList &fields, csv_import::line_refusal &why) const
{
    return csv_import::take_custom_marks_line(fields, &why);
}

// Unlike the import of names, this one tells about refused lines before it writes and then goes on
// with the rest.
void open_csv_delimiters_custom_marks::save_data()
{
    // A mark the table holds already, or the file gives twice, is not added
    // again: a second import adds only what the first did not.
    std::set<double> known;
    // Marks are compared as numbers, so 1.5 and 1.50 are the same mark. Cells that are missing or
    // do not parse are passed over.
    for (int r = 0; r < _target->rowCount(); ++r)
        if (const QTableWidgetItem *item = _target->item(r, 0))
            if (const std::optional<double> value = parse_typed_number(item->text()))
                known.insert(*value);
    std::vector<QStringList> rows;
    std::vector<left_out_line> present;
    for (size_t k = 0; k < vec_QSlist_content.size(); ++k) {
        const QStringList &fields = vec_QSlist_content[k];
        // insert tests and records in one step: its second value is false when the mark was there
        // already, from the table or from an earlier line. Fields 0 and 1 are read without a
        // check, so take_custom_marks_line must accept nothing shorter.
        if (!known.insert(parse_typed_number(fields[0]).value_or(0.0)).second) {
            present.push_back({vec_content_lines[k], tr("the mark %1 is in the table already (%2)")
                                                         .arg(fields[0].trimmed(), fields[1].trimmed())});
            continue;
        }
        rows.push_back(fields);
    }
    const std::vector<left_out_line> not_taken = with_left_out(present);
    // The texts are tried in order: no line accepted, no new mark, lines to be checked only, lines
    // refused. When no row goes in, the lines to be checked are left out, since their heading
    // calls them imported.
    if (rows.empty() || !not_taken.empty() || !vec_quote_read.empty())
        show_warning(nullptr,
                     vec_QSlist_content.empty()
                         ? tr("Nothing was imported: no line of the file starts with a mark value and its text.")
                     : rows.empty()       ? tr("Nothing was imported: every mark of the file is in the table already.")
                     : not_taken.empty() ? tr("Please check these lines of the file:")
                                         : tr("These lines of the file were not imported:"),
                     rows.empty() ? listed_lines(not_taken).join(QLatin1Char('\n'))
                                  : with_quotes_read(listed_lines(not_taken).join(QLatin1Char('\n'))));
    // Sorting must be off on entry, as this method does not switch it off. With it on, a row could
    // move as soon as its mark is set, and the text would then land in another row.
    _b_restore_sorting = true;
    for (const QStringList &fields : rows) {
        const int row = _target->rowCount();
        _target->insertRow(row);
        auto *value = new QTableWidgetItem;
        // Stored as a number rather than as text, so that sorting puts 9 before 10.
        value->setData(Qt::DisplayRole, parse_typed_number(fields[0]).value_or(0.0));
        _target->setItem(row, 0, value);
        _target->setItem(row, 1, new QTableWidgetItem(fields[1]));
    }
    // A caller that asked for the rows gets those added, without the repeats.
    if (_rows_out)
        *_rows_out = rows;
    if (_target->rowCount() > 0) {
        _target->setEnabled(true);
        for (QWidget *w : _enabled_after)
            w->setEnabled(true);
    }
    // Sorting comes on after the last row is complete, and the flag is lowered again once it has
    // been used.
    if (_b_restore_sorting) {
        _target->setSortingEnabled(true);
        _b_restore_sorting = false;
    }
    _target->resizeColumnsToContents();
    close();
}

// ---- Versions ----------------------------------------------------------------

open_csv_delimiters_permutations::open_csv_delimiters_permutations(
    const QStringList &lines, const QString &delimiter, QTableWidget *target, QPushButton *remove_row,
    QPushButton *export_csv, QPushButton *print_versions, QPushButton *duplicate, QPushButton *remove_all,
    bool &b_display_parent_test, const QStringList &captions, bool &, set_permutations *window)
    : _target(target), _enabled_after{remove_row, export_csv, print_versions, duplicate, remove_all},
      _b_display_parent_test(b_display_parent_test), _window(window)
{
    setupUi(this);
    start({textEdit, radioButton_puntocoma, radioButton_comma, radioButton_tab, radioButton_other,
           lineEdit_other_delimiter, table_data, pushButton_accept, pushButton_cancel},
          lines, delimiter, captions);
}

bool open_csv_delimiters_permutations::take_line(QStringList &fields, csv_import::line_refusal &why) const
{
    return csv_import::take_versions_line(fields, &why);
}

// Takes versions without looking for repeats. Refused lines are reported but do not stop the
// others; an import with no accepted line ends here.
void open_csv_delimiters_permutations::save_data()
{
    if (vec_QSlist_content.empty() || !vec_left_out.empty() || !vec_quote_read.empty())
        show_warning(nullptr,
                     vec_QSlist_content.empty()
                         ? tr("Nothing was imported: no line of the file starts with a code and a group.")
                     : vec_left_out.empty() ? tr("Please check these lines of the file:")
                                            : tr("These lines of the file are no versions and were not imported:"),
                     vec_QSlist_content.empty() ? listed_lines(vec_left_out).join(QLatin1Char('\n'))
                                                : with_quotes_read(listed_lines(vec_left_out).join(QLatin1Char('\n'))));
    if (vec_QSlist_content.empty()) {
        close();
        return;
    }
    // The window's split decides, all or nothing, and keeps the unsaved state with it.
    _b_display_parent_test = false;
    bool out_of_form = false;
    for (const QStringList &fields : vec_QSlist_content) {
        const int row = _target->rowCount();
        _target->insertRow(row);
        // Cells the record does not fill get a space, so that each column of the preview has an
        // item in the new row.
        for (int c = 0; c < _w.table->columnCount(); ++c)
            _target->setItem(row, c, new QTableWidgetItem(c < fields.size() ? fields[c] : QStringLiteral(" ")));
        // A code longer than one character or a group longer than two raises the message: code
        // "12" does, and so does group "007", but "3" with "07" does not. The cells themselves
        // take the fields unchanged.
        out_of_form = out_of_form || fields[0].size() > 1 || fields[1].size() > 2;
    }
    if (out_of_form) {
        MessageRequest m;
        m.kind = MessageRequest::Plain;
        m.text = tr("There are code or group numbers that didn't match the specifications. They have been corrected "
                    "to standard code and group. Please, verify the table.");
        show_message(nullptr, m);
    }
    _target->resizeColumnsToContents();
    _b_display_parent_test = true;
    if (_window) {
        // The window gets the records themselves, not the cells just written.
        _window->split_imported_table_into_tables(vec_QSlist_content);
        // The window's own answers table decides, not the target: if the split leaves it without
        // rows, the buttons stay as they are. Without a window they are not enabled either.
        if (_window->table_answers->rowCount() > 0)
            for (QWidget *w : _enabled_after)
                w->setEnabled(true);
    }
    close();
}

// Accept and cancel both end in close, so either way the versions window comes back to the front,
// unless the close was forced or there is no window.
void open_csv_delimiters_permutations::closeEvent(QCloseEvent *event)
{
    event->accept();
    if (!__b_forced_closed && _window)
        _window->activateWindow();
}
