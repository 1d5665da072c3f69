/*
 * Checks whether a result file belongs to a test by comparing text from the file with the test's
 * code and counts. result_file_matches reads the file and hands back the values it found.
 * compare_result_values then tells which of them differ, the code before the counts.
 */
#include "mainwindow/result_file_match.h"
#include <QFile>
#include <QStringList>
#include <QTextStream>

bool result_file_matches(const QString &path, int header_kind, const QString &code, const QString &questions,
                         const QString &answers, result_file_values &values)
{
    values = result_file_values();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream in(&file);
    if (header_kind == 0) {
        QString first;
        if (!in.readLineInto(&first))
            return false;
        return first == code;
    }
    QString line;
    while (in.readLineInto(&line)) {
        // Only the ends of the line are trimmed: TEST_CODE:57 gives 57, while TEST_CODE: 57 keeps
        // the space before the number. A key met twice keeps its last value.
        const QStringList parts = line.trimmed().split(QLatin1Char(':'));
        if (parts.size() < 2)
            continue;
        if (parts[0] == QLatin1String("TEST_CODE"))
            values.code = parts[1];
        else if (parts[0] == QLatin1String("NUM_QUESTIONS"))
            values.questions = parts[1];
        else if (parts[0] == QLatin1String("NUM_ANSWERS"))
            values.answers = parts[1];
    }
    return values.code == code && values.questions == questions && values.answers == answers;
}

result_match compare_result_values(const result_file_values &v, const QString &code, const QString &questions,
                                   const QString &answers)
{
    if (v.code != code)
        return result_match::code_differs;
    const bool q = v.questions != questions;
    const bool a = v.answers != answers;
    if (q && a)
        return result_match::questions_and_answers_differ;
    if (q)
        return result_match::questions_differ;
    if (a)
        return result_match::answers_differ;
    return result_match::matches;
}
