#include "mainwindow/user_config.h"
#include "app/core/file_replace.h"
#include "app/core/setting_values.h"
#include "app/core/text_helpers.h"
#include <QFile>
#include <QStringList>
#include <QTextStream>

namespace {
const char *const kKeys[] = {"LANGUAGE",        "BG_COLOR",      "DECIMAL_POINT",      "USE_MARGINS_PDF",
                             "NUM_FILES_PDF",   "OPEN_INFO_MARKS", "CORRECTION_WORKERS", "PATH_WORKSPACE",
                             "PATH_LOGOS",      "PATH_STATEMENT_IMAGES"};

// A folder's name: one cell, which a plain line carries but for a line break.
const setting_form kFolder{};

const setting_form *form_of(const QString &key)
{
    return key.startsWith(QLatin1String("PATH_")) ? &kFolder : nullptr;
}

bool is_known_key(const QString &key)
{
    for (const char *k : kKeys)
        if (key == QLatin1String(k))
            return true;
    return false;
}
}  // namespace

QString user_config_path(const QString &data_folder, const QString &user)
{
    return data_folder + user + QStringLiteral(".conf");
}

QString user_config_text(const user_config_values &v)
{
    QString text;
    const auto line = [&text](const char *key, const QString &value) {
        text += QLatin1String(key) + QLatin1Char(':') + value + QLatin1Char('\n');
    };
    line("LANGUAGE", v.language);
    line("BG_COLOR", QString::number(v.bg_color));
    // Not chosen: the language's, marked as such, so that it follows the language when read back.
    // Chosen: marked so, as the version before wrote its default bare.
    // Still unsure (never asked: her language's is "."): bare as read, so that she is asked once hers is another.
    line("DECIMAL_POINT", v.decimal_point.isEmpty() ? language_decimal_point(v.language) + QLatin1Char(':') +
                                                          QLatin1String(kDecimalPointOfLanguage)
                          : v.decimal_point_unsure && v.decimal_point == QLatin1String(".")
                              ? v.decimal_point
                              : v.decimal_point + QLatin1Char(':') + QLatin1String(kDecimalPointChosen));
    line("USE_MARGINS_PDF", QString::number(v.use_margins_pdf));
    line("NUM_FILES_PDF", QString::number(v.num_files_pdf));
    line("OPEN_INFO_MARKS", QString::number(v.open_info_marks));
    // Before the last key line: a program that does not know it skips it,
    // where after the last one it would take it for a results setting.
    line("CORRECTION_WORKERS", QString::number(v.correction_workers));
    // A folder as it is named, escaped only where a line break is in its name,
    // after the plain line: the last of the two a program reads is the one it
    // keeps. One that knows no escaped key takes a last one for its first
    // results line, whose key it passes over.
    for (const auto &[key, folder] : {std::pair{"PATH_WORKSPACE", &v.path_workspace},
                                      std::pair{"PATH_LOGOS", &v.path_logos},
                                      std::pair{"PATH_STATEMENT_IMAGES", &v.path_statement_images}})
        for (const QString &l : setting_lines(QLatin1String(key), {{*folder}}, kFolder))
            text += l + QLatin1Char('\n');
    for (const QString &r : v.results_configuration)
        text += r + QLatin1Char('\n');
    return text;
}

bool write_user_config_file(const QString &path, const user_config_values &values, QString &error)
{
    return write_file_replacing(path, user_config_text(values).toUtf8(), &error);
}

user_config_read parse_user_config_text(const QString &text)
{
    user_config_read read;
    read.opened = true;
    QStringList lines = text.split(QLatin1Char('\n'));
    // A final line end leaves no line behind it.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    qsizetype first_results = 0;
    for (QString &line : lines)
        // A folder or a results text may end in a blank of its own: it reads back as written.
        line = line_as_written(line);
    const std::vector<bool> passed_over =
        setting_lines_passed_over(std::vector<QString>(lines.cbegin(), lines.cend()), form_of);
    for (qsizetype j = 0; j < lines.size(); ++j) {
        const QString &line = lines[j];
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        bool escaped = false;
        const QString key = setting_key(colon < 0 ? line.trimmed() : line.left(colon), &escaped);
        if (!is_known_key(key))
            continue;
        first_results = j + 1;
        if (passed_over[size_t(j)])
            continue;
        // A key without a colon counts as an empty value.
        const QString rest = colon < 0 ? QString() : line.mid(colon + 1);
        user_config_entry entry;
        entry.key = key;
        if (key.startsWith(QLatin1String("PATH_")))
            entry.value = escaped ? unescaped_setting_cell(rest) : rest;
        else if (colon >= 0) {  // as it always read: of the line trimmed
            const QString value = line.trimmed().mid(colon + 1);
            entry.value = value.section(QLatin1Char(':'), 0, 0);
            entry.marked = value.contains(QLatin1Char(':'));
            // A separator that follows the language is none chosen.
            if (key == QLatin1String("DECIMAL_POINT") &&
                value.section(QLatin1Char(':'), 1, 1) == QLatin1String(kDecimalPointOfLanguage))
                entry.value.clear();
        }
        read.entries.push_back(entry);
    }
    if (first_results < lines.size()) {
        read.has_results = true;
        for (qsizetype j = first_results; j < lines.size(); ++j)
            read.results_configuration.push_back(lines[j]);
    }
    return read;
}

user_config_read read_user_config_file(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return user_config_read();
    QTextStream in(&file);
    return parse_user_config_text(in.readAll());
}

void apply_user_config(const user_config_read &read, user_config_values &v)
{
    for (const user_config_entry &e : read.entries) {
        if (e.key == QLatin1String("LANGUAGE"))
            v.language = e.value;
        else if (e.key == QLatin1String("BG_COLOR"))
            v.bg_color = config_number(e.value);
        else if (e.key == QLatin1String("DECIMAL_POINT")) {
            v.decimal_point = e.value;
            v.decimal_point_unsure = !e.marked && e.value == QLatin1String(".");
        }
        else if (e.key == QLatin1String("USE_MARGINS_PDF"))
            v.use_margins_pdf = config_number(e.value);
        else if (e.key == QLatin1String("NUM_FILES_PDF"))
            v.num_files_pdf = config_number(e.value);
        else if (e.key == QLatin1String("OPEN_INFO_MARKS"))
            v.open_info_marks = config_number(e.value);
        else if (e.key == QLatin1String("CORRECTION_WORKERS"))
            v.correction_workers = config_number(e.value);
        else if (e.key == QLatin1String("PATH_WORKSPACE"))
            v.path_workspace = e.value;
        else if (e.key == QLatin1String("PATH_LOGOS"))
            v.path_logos = e.value;
        else if (e.key == QLatin1String("PATH_STATEMENT_IMAGES"))
            v.path_statement_images = e.value;
    }
    if (read.has_results)
        v.results_configuration = read.results_configuration;
}

QString language_decimal_point(const QString &language)
{
    return language == QLatin1String("es") || language == QLatin1String("ca") ? QStringLiteral(",")
                                                                                : QStringLiteral(".");
}

bool decimal_point_to_ask(const user_config_values &values)
{
    return values.decimal_point_unsure && language_decimal_point(values.language) != QLatin1String(".");
}

quint32 config_number(const QString &value)
{
    bool ok = false;
    const quint32 n = value.toUInt(&ok, 10);
    return ok ? n : 0;
}
