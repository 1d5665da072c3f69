#pragma once
// Print options of one test's statement pages, as the server stores them:
// code "||" then 40 options joined by the field separator.
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

class QWidget;

struct struct_statement_config {
    static constexpr int kNumOptions = 40;

    qint32 i32_test_code = 0;
    // Numbers and flags start at the exam editor's start values.
    qint32 i32_header_template = 0;
    bool b_show_logo = true;
    qint32 i32_logo_size = 0;
    bool b_logo_inline = true;
    qint32 i32_logo_alignment = 0;
    QString QS_title;
    bool b_student_info = true;
    bool b_st_name = true;
    bool b_st_surname = true;
    bool b_st_date = true;
    bool b_st_ID = true;
    bool b_st_code = true;
    bool b_st_group = true;
    bool b_st_info_style = false;
    QString QS_st_info_style;
    QString QS_title_instructions;
    QString QS_title_statements;
    bool b_questions_title_style = true;
    bool b_questions_title_inline = true;
    qint32 i32_statements_lines_between = 2;
    bool b_statements_style = false;
    QString QS_statements_style;
    bool b_use_statements_size = true;
    bool b_use_statements_color = true;
    bool b_use_statements_type = true;
    bool b_use_statements_alignment = true;
    bool b_use_statements_bold = true;
    bool b_answers_letters_style = false;
    QString QS_title_answers;
    qint32 i32_answers_lines_after_statement = 1;
    bool b_answers_use_position = false;
    bool b_answers_use_inline = true;
    bool b_answers_use_new_line = false;
    qint32 i32_answers_lines_between = 0;
    bool b_answers_style = false;
    QString QS_answers_style;
    bool b_use_answers_size = true;
    bool b_use_answers_color = true;
    bool b_use_answers_type = true;
    bool b_use_answers_bold = true;

    struct_statement_config() = default;
    // Stored options are whole only when the three style samples came back.
    bool samples_stored() const
    {
        return !QS_statements_style.isEmpty() && !QS_title_answers.isEmpty() && !QS_answers_style.isEmpty();
    }

    // One entry of the server's list: "<code>||<fields>".
    explicit struct_statement_config(const QString &entry);

    // Sets the 40 options only when the text holds at least 40 fields.
    void read_fields(const QString &fields);
    // The 40 options in wire form: in rich texts both list separators become
    // "|", quotes are doubled and characters beyond Latin-1 become "&#N;".
    QString fields_text() const;
    // "<code>||<fields>", the form of one entry of the server's list.
    QString entry_text() const;

    // The test editor's 40 widgets in option order: a combo box, check boxes,
    // spin boxes and text edits as the options' kinds require.
    using FormWidgets = std::array<QWidget *, kNumOptions>;
    void read_from_form(const FormWidgets &widgets);
    void write_to_form(const FormWidgets &widgets) const;
};

// Copies the first record whose code equals `test_code` into `target`;
// with no match `target` is left as it was. Returns whether one matched.
bool find_statement_config(const std::vector<struct_statement_config> &list, qint32 test_code,
                           struct_statement_config &target);
