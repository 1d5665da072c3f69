#pragma once
// A version made at random: its statement order shuffled so that, as far as
// it can be, no statement stands where an existing version prints it, and
// its letters drawn within the answers of the statement printed there.
// Widget-free.
#include <QRandomGenerator>
#include <QStringList>
#include <functional>
#include <vector>

namespace versions {
// True when some existing version prints statement `number` (1 .. N) at
// position `position` (0 .. Q - 1).
using statement_at = std::function<bool(int number, int position)>;

// The repeat avoidance of an order `order` (statement numbers, N entries)
// among `existing_versions` versions: nothing when there are N or more.
std::vector<int> avoid_repeats(std::vector<int> order, int num_questions, int existing_versions,
                               const statement_at &in_column);

struct random_version_input {
    int num_questions = 0;  // Q
    int num_answers = 1;    // A
    QStringList test_statement_ids;  // N entries, the test's own order
    // Answers of each statement of the bank by id; an id it lacks counts as
    // the bank's first statement, an empty bank as A answers.
    std::function<int(int statement_id)> answers_of;
    int existing_versions = 0;
    statement_at in_column;
};
struct random_version_cells {
    QStringList positions;  // Q texts: statement numbers, "-1000" past N
    QStringList letters;    // Q capital letters
};
random_version_cells make_random_version(const random_version_input &in, QRandomGenerator &random);
}  // namespace versions
