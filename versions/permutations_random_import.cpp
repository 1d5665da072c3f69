// Versions made at random and versions imported from the rows of a file.
#include "app/message_box.h"
#include "versions/random_version.h"
#include "versions/set_permutations.h"
#include "versions/version_cells.h"
#include "versions/version_import.h"

// Adds one random version under the next free pair of code and group. In both tables columns 0 and
// 1 hold that pair and the questions start at column 2, which explains each 2 below.
void set_permutations::do_insertRow_random()
{
    QString code, group;
    versions::next_free_code_group(table_texts(table_answers), _use_code, _use_group, code, group);
    versions::random_version_input in;
    const bool with_statements = table_statements->columnCount() > 2;
    // Without statement columns the width of the answers table gives the number of questions: 22
    // columns make 20 questions.
    in.num_questions = with_statements ? _num_questions : table_answers->columnCount() - 2;
    in.num_answers = _num_answers;
    if (with_statements)
        in.test_statement_ids = _struct_test_statements.QS_list_test_staments;
    in.existing_versions = table_statements->rowCount();
    // Positions count from 0 here, so position 0 asks about column 2, the first question. The test
    // lets the generator see which statements other versions already have at that place.
    in.in_column = [this](int number, int position) { return statement_in_column(number, position + 2); };
    // Gives the number of answers of a statement by its id. An unknown id falls back to the first
    // statement, and with no statements at all to the test's common number of answers.
    in.answers_of = [this](int id) {
        const struct_statement *found = nullptr;
        for (const struct_statement &s : _vec_statements)
            if (int(s.ui32_statement_id) == id) {
                found = &s;
                break;
            }
        if (!found && !_vec_statements.empty())
            found = &_vec_statements.front();
        if (!found)
            return _num_answers;
        // The mark stands between answers, so there is one answer more than there are marks: three
        // marks mean four answers.
        return int(found->QS_answers.count(QStringLiteral("++||----"))) + 1;
    };
    const versions::random_version_cells cells = versions::make_random_version(in, _random);
    QStringList answers{code, group};
    answers << cells.letters;
    QStringList order{code, group};
    if (with_statements)
        order << cells.positions;
    do_insertRow(answers, order);
}

// Takes in all rows or none: the rows are checked together, and a single fault stops the import
// before the first insertion. The tables therefore never hold half of a file because of a bad
// line.
void set_permutations::split_imported_table_into_tables(const std::vector<QStringList> &vec_QSlist_content)
{
    versions::import_table_shape shape;
    shape.use_code = _use_code;
    shape.use_group = _use_group;
    shape.answer_columns = table_answers->columnCount() - 2;
    // A statements table with fewer than two columns would give a negative count; it counts as
    // having no positions.
    shape.position_columns = qMax(0, table_statements->columnCount() - 2);
    shape.num_answers = _num_answers;
    shape.num_statements = num_statements();
    // The pairs already in the table go along so that a row repeating one of them can be reported
    // as a fault.
    for (const QStringList &row : table_texts(table_answers))
        shape.present.push_back({row.value(0), row.value(1)});
    std::vector<versions::import_fault> faults;
    const std::vector<versions::imported_version> found = versions::split_imported_rows(vec_QSlist_content, shape, faults);
    if (!faults.empty()) {
        QStringList lines;
        for (const versions::import_fault &f : faults) {
            QString why;
            // There is no default case: a fault kind without a case here would show its line with
            // nothing after the colon.
            switch (f.what) {
            case versions::import_fault::bad_code: why = tr("the code \"%1\" is no digit from 0 to 9").arg(f.field); break;
            case versions::import_fault::bad_group: why = tr("the group \"%1\" is no number from 0 to 99").arg(f.field); break;
            case versions::import_fault::short_row: why = tr("the line has too few fields"); break;
            case versions::import_fault::bad_letter: why = tr("\"%1\" is not one of the test's answers").arg(f.field); break;
            case versions::import_fault::bad_position: why = tr("the position \"%1\" is no whole number").arg(f.field); break;
            case versions::import_fault::pair_twice: why = tr("its code and group come twice in the file"); break;
            case versions::import_fault::pair_present: why = tr("the table has this code and group already"); break;
            }
            lines << f.line + QStringLiteral(": ") + why;
        }
        show_warning(this, tr("Nothing was imported. These lines cannot become versions:"), lines.join(QLatin1Char('\n')));
        return;
    }
    for (const versions::imported_version &v : found)
        do_insertRow(v.answers, v.statements);
}
