#pragma once
// What the statement bank needs of the test editor that opened it for a
// test. The editor sends a `window_kind::statements` request with for_test 1
// and itself as `caller`; the bank finds this interface there (dynamic_cast).
// User name, connection and the labels' attribute lists the bank reads from
// the main window as it does when the main window opens it.
#include "app/core/records.h"
#include <vector>

class statements_caller {
public:
    virtual ~statements_caller() = default;
    // The bank as the editor holds it (it may be newer than the main
    // window's list), the user's labels and their attribute captions.
    virtual const std::vector<struct_statement> &caller_bank() const = 0;
    virtual const std::vector<struct_labels> &caller_labels() const = 0;
    virtual const struct_label_attributes &caller_label_attributes() const = 0;
    // The bank's list of statements chosen for the test starts from this
    // (empty: the editor keeps its statements in its own table).
    virtual std::vector<struct_statement> &caller_test_statements() = 0;
    // "Export to test and close": the statements of the bank's test list and
    // every statement of its bank table, each read back from its rows. The
    // editor appends the chosen ones its table lacks (telling the teacher
    // once when some were there already) and keeps the bank as its copy.
    virtual void import_statements(const std::vector<struct_statement> &chosen,
                                   const std::vector<struct_statement> &bank) = 0;
};
