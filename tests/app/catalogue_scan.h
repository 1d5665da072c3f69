#pragma once
// What the catalogue check reads: the texts lupdate finds in the program's
// sources, the calls of our own lookup helpers, and the committed catalogues.
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace catalogue_scan {

// One text as the program looks it up.
struct looked_up {
    QString context;
    QString source;
    QString comment;  // lupdate's disambiguation, empty for most texts
    QString where;    // "folder/file.cpp:line", relative to the source folder
};

struct lupdate_run {
    QList<looked_up> texts;
    QStringList warnings;  // lupdate's own lines about what it could not place
    QString error;         // empty when lupdate ran
};

// Runs lupdate over the folders (relative to `source_dir`) into a new
// catalogue in `work_dir`; every text it finds is then unfinished there.
lupdate_run run_lupdate(const QString &lupdate, const QString &source_dir, const QStringList &folders,
                        const QString &work_dir);

// A C++ source file with its comments blanked out (line breaks kept):
// what code_of makes of a file's text.
struct code_file {
    QString path;  // relative to the source folder
    QString code;
    int line_of(qsizetype offset) const;
};
code_file code_of(const QString &path, QString code);
QList<code_file> read_code(const QString &source_dir, const QStringList &folders);

// One call found in the code: where it starts and its arguments as written.
struct call_site {
    qsizetype offset = 0;
    QStringList arguments;
};
// Calls of `callee` ("tr_main", "t.tr", "QCoreApplication::translate"), not
// counting those where it is only part of a longer name.
QList<call_site> find_calls(const code_file &file, const QString &callee);

// The text of an argument made only of string literals (side by side, or in
// QStringLiteral / QLatin1String), escapes decoded as the compiler does.
std::optional<QString> literal_text(const QString &argument);
// The string literals of an expression that no lookup takes: those outside
// the calls of `lookups` ("tr", "tr_main", "QT_TR_NOOP"...), each decoded
// (side by side literals as one).
QStringList literals_outside(const QString &expression, const QStringList &lookups);

// The context of an argument written as QT_TRANSLATE_NOOP("context", "text").
std::optional<QString> noop_context(const QString &argument);

// The state of one entry in the committed catalogues of one language.
struct entry_state {
    bool translated = false;  // finished, and every form holds a translation
    QString translation;      // the first form
    QString file;
};
using catalogue = QHash<QString, entry_state>;
QString key(const QString &context, const QString &source, const QString &comment);
// Every <lang>.ts file of the folder, as lrelease joins them into one .qm.
catalogue read_catalogues(const QString &translations_dir, const QString &lang, QString &error);

}  // namespace catalogue_scan
