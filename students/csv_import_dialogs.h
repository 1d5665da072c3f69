#pragma once
// The CSV import previews: a file's lines, the choice of delimiter (";",
// ",", the tab or any text typed), and the fields of the lines the import takes.
// Accept appends those lines to the caller's table; Cancel changes nothing.
// One for the names table, one for a custom mark values table, one for the
// versions window, which builds its versions from the rows.
#include "app/core/csv_file.h"
#include "students/import_rules.h"
#include "ui_set_separator_DLG.h"
#include "ui_set_separator_permutations_DLG.h"
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <vector>

class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QTextEdit;
class set_permutations;

class csv_delimiters_dialog : public QWidget {
    Q_OBJECT
public:
    ~csv_delimiters_dialog() override;

    QStringList vec_QS_lines;
    QString QS_delimiter;
    csv_reading _read;                            // the lines read at the delimiter
    std::vector<QStringList> vec_QSlist_content;  // the fields of each line taken
    std::vector<int> vec_content_lines;            // their lines in the file, from 1
    // The lines that hold data but were not taken (or could not be split), and why: the import says so.
    struct left_out_line {
        int line = 0;  // from 1
        QString why;
    };
    std::vector<left_out_line> vec_left_out;
    // The lines taken whose quote was read as a character (csv_reading::quote_lines).
    std::vector<left_out_line> vec_quote_read;

public slots:
    void fill_table_apply_delimiter();
    virtual void save_data() = 0;
    void exit();
    void apply_puntocoma_delimiter(bool checked);
    void apply_comma_delimiter(bool checked);
    void apply_tab_delimiter(bool checked);
    void apply_other_delimiter(bool checked);
    void split_other(const QString &text);
    void remove_all_rows();

protected:
    struct preview_widgets {
        QTextEdit *text = nullptr;
        QRadioButton *semicolon = nullptr, *comma = nullptr, *tab = nullptr, *other = nullptr;
        QLineEdit *other_text = nullptr;
        QTableWidget *table = nullptr;
        QPushButton *accept = nullptr, *cancel = nullptr;
    };
    csv_delimiters_dialog() = default;
    // After the form is set up: the lines, the guess preselected, the preview's
    // columns with their captions, the first split and the connections.
    void start(const preview_widgets &widgets, const QStringList &lines, const QString &guess,
               const QStringList &captions);
    // Whether a line's fields are taken (the fields may be corrected); why not
    // otherwise, or none for a line that is no data.
    virtual bool take_line(QStringList &fields, csv_import::line_refusal &why) const = 0;
    // The refusal in the words of the message.
    QString refusal_text(const csv_import::line_refusal &why) const;
    // `lines` with the lines left out of the preview, in file order.
    std::vector<left_out_line> with_left_out(std::vector<left_out_line> lines) const;
    // `left_out` as message lines, "Line 7: ...", a long list cut with a count.
    QStringList listed_lines(const std::vector<left_out_line> &left_out) const;
    // `listed` followed by the lines taken whose quote was read as a character, under their heading.
    QString with_quotes_read(const QString &listed) const;
    // The captions of the preview's columns.
    QStringList captions() const;
    preview_widgets _w;

private:
    // A delimiter of the radio buttons, chosen.
    void use_delimiter(bool checked, const QString &delimiter);
};

// The names table's import. A line that heads the columns with `captions` or
// with `own_captions` (the window's, which its export writes) is no person.
class open_csv_delimiters : public csv_delimiters_dialog, public Ui::set_separator_DLG {
    Q_OBJECT
public:
    open_csv_delimiters(const QStringList &lines, const QString &delimiter, int use_id, int use_code, int use_group,
                        QTableWidget *target, QPushButton *remove_row, QPushButton *export_csv,
                        QPushButton *personalized_tests, QPushButton *remove_all, bool &b_display_parent_test,
                        const QStringList &captions, bool &b_modified, const QStringList &own_captions = {});

public slots:
    void save_data() override;

protected:
    bool take_line(QStringList &fields, csv_import::line_refusal &why) const override;

private:
    // What the refusal says of the columns of the file's heading line, if any.
    QStringList column_faults() const;
    // Why nothing of the file could be imported.
    void say_nothing_taken() const;

    int _use_id, _use_code, _use_group;
    std::vector<QStringList> _headings;
    QStringList _captions;
    QTableWidget *_target;
    std::vector<QWidget *> _enabled_after;
    bool &_b_display_parent_test;
    bool &_b_modified;
};

// A custom mark values table (a number and its text).
class open_csv_delimiters_custom_marks : public csv_delimiters_dialog, public Ui::set_separator_DLG {
    Q_OBJECT
public:
    open_csv_delimiters_custom_marks(const QStringList &lines, const QString &delimiter, QTableWidget *target,
                                     QPushButton *remove_row, QPushButton *export_csv, QPushButton *remove_all,
                                     const QStringList &captions, bool &b_restore_sorting);
    // When set, Accept leaves the rows taken there too.
    std::vector<QStringList> *_rows_out = nullptr;

public slots:
    void save_data() override;

protected:
    bool take_line(QStringList &fields, csv_import::line_refusal &why) const override;

private:
    QTableWidget *_target;
    std::vector<QWidget *> _enabled_after;
    bool &_b_restore_sorting;
};

// The versions window's import: the rows go to its work table and its split into versions.
class open_csv_delimiters_permutations : public csv_delimiters_dialog, public Ui::set_separator_permutations_DLG {
    Q_OBJECT
public:
    open_csv_delimiters_permutations(const QStringList &lines, const QString &delimiter, QTableWidget *target,
                                     QPushButton *remove_row, QPushButton *export_csv, QPushButton *print_versions,
                                     QPushButton *duplicate, QPushButton *remove_all, bool &b_display_parent_test,
                                     const QStringList &captions, bool &b_modified, set_permutations *window);

public slots:
    void save_data() override;

protected:
    bool take_line(QStringList &fields, csv_import::line_refusal &why) const override;

private slots:
    void closeEvent(QCloseEvent *event) override;

private:
    QTableWidget *_target;
    std::vector<QWidget *> _enabled_after;
    bool &_b_display_parent_test;
    QPointer<set_permutations> _window;
};
