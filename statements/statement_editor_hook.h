#pragma once
// How the statement bank opens the statement editor, which lives in a
// library built on top of this one. The editor's library installs its
// builder; until one is installed, "Insert row", "Edit statement" and
// "Duplicate row" open nothing.
#include "app/core/records.h"
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class ClientConnection;
class QWidget;

namespace statements {
enum class statement_editor_mode {
    new_statement,  // a blank record, saved as a new statement
    edit,           // the current row's statement, saved over it
    duplicate,      // a copy of the current row's statement, saved as a new one
};

// What the bank hands over. The editor tells the bank nothing back: it sends
// "ADD_STATEMENT:" itself and the bank rewrites or appends the row when the
// server's "STATEMENTS2" reply comes in on the same connection.
struct statement_editor_request {
    QString user;
    ClientConnection *connection = nullptr;  // not owned
    struct_statement statement;              // blank for a new statement
    std::vector<struct_labels> labels;
    QString attribute_caption_1, attribute_caption_2;  // subjects, grades
    QStringList subjects, grades, folders;
    QStringList names;      // column "Name" of every bank row, in row order, hidden rows included
    std::vector<int> ids;   // column "ID Num" of the same rows (0 where no number)
    statement_editor_mode mode = statement_editor_mode::new_statement;
    bool edit() const { return mode == statement_editor_mode::edit; }
};

// Builds the editor with `bank` as its parent and returns it, not shown; the
// bank makes it a top-level, application-modal window deleted on close and
// shows it. Null when nothing could be opened.
using statement_editor_builder = std::function<QWidget *(const statement_editor_request &, QWidget *bank)>;

// Installs the builder (an empty one removes it).
void set_statement_editor_builder(statement_editor_builder builder);
// The installed builder's window, shown as said above; null without a builder.
QWidget *open_statement_editor(const statement_editor_request &request, QWidget *bank);
}  // namespace statements
