#pragma once
// The user configuration file: KEY:value lines for the settings (a folder
// whose name holds a line break escaped, setting_values.h), then the results
// settings exactly as stored. Widget-free: the main window turns
// the globals into a value set, writes it, and applies what it reads.
#include <QString>
#include <vector>

// The settings of one teacher; as constructed, the defaults a teacher without
// a settings file starts from (the language and folders are the main window's).
struct user_config_values {
    QString language;
    quint32 bg_color = 0;
    // The one the teacher chose, "." or ","; empty while she has chosen none
    // and it follows the language (language_decimal_point).
    QString decimal_point;
    // The file's mark is a bare "." as the version before wrote on every
    // save, whatever the language: a choice or that default, nothing tells.
    bool decimal_point_unsure = false;
    quint32 use_margins_pdf = 1;
    quint32 num_files_pdf = 0;
    quint32 open_info_marks = 1;
    quint32 correction_workers = 0;  // 0: automatic
    QString path_workspace;
    QString path_logos;
    QString path_statement_images;
    std::vector<QString> results_configuration;
};

// One line with a known key, in file order.
struct user_config_entry {
    QString key;
    QString value;  // for the paths, everything after the first colon
    bool marked = false;  // the value is followed by a mark of this version's ("language", "chosen")
};

struct user_config_read {
    bool opened = false;
    std::vector<user_config_entry> entries;
    // Set when lines follow the last known key: they replace the results settings.
    bool has_results = false;
    std::vector<QString> results_configuration;
};

// The configuration folder (ending with a separator) followed by "<user>.conf".
QString user_config_path(const QString &data_folder, const QString &user);
// The ten key lines and the results lines, each ending with a line end.
QString user_config_text(const user_config_values &values);
// Written whole or not at all; false with `error` set when it could not be.
bool write_user_config_file(const QString &path, const user_config_values &values, QString &error);
user_config_read parse_user_config_text(const QString &text);
user_config_read read_user_config_file(const QString &path);
// What a file read holds, over `values`: each key read replaces its setting,
// lines after the last key the results settings; the rest stays.
void apply_user_config(const user_config_read &read, user_config_values &values);

// The decimal separator of a language, for a teacher who has chosen none:
// "," where its spreadsheets write one (es, ca), "." otherwise.
QString language_decimal_point(const QString &language);
// The line's value of a separator followed by the language: a program that
// does not know the mark reads the separator in force when it was written.
inline constexpr char kDecimalPointOfLanguage[] = "language";
// The mark of a separator the teacher chose: a bare one may be the version
// before's default.
inline constexpr char kDecimalPointChosen[] = "chosen";
// Whether to ask a teacher which decimal mark her exports use: her file's is
// a bare "." and her language's is another.
bool decimal_point_to_ask(const user_config_values &values);

// The number forms of a value: not a number reads as 0.
quint32 config_number(const QString &value);
