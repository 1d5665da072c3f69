/*
 * Gathers the two sides that the catalogue tests compare: the texts looked up in the sources, and
 * the entries in the translation catalogues. Texts come from a run of lupdate, and from a small
 * scanner that blanks comments, finds calls by name, splits their arguments and decodes their
 * literals. Both lupdate's output and the committed catalogues pass through the same XML reader,
 * and key() makes the two sides comparable. The scanner works on plain text without parsing C++,
 * and its offsets stay valid because code_of() overwrites comments instead of removing them.
 * Failures are returned in error strings next to whatever was read, so callers check those first.
 */
#include "catalogue_scan.h"
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QXmlStreamReader>

namespace catalogue_scan {

namespace {
// Cleaning first folds "." and ".." parts, so "/p/app/../app/a.cpp" under "/p" becomes "app/a.cpp"
// and paths from different origins compare equal.
QString relative_to(const QString &source_dir, const QString &path)
{
    return QDir(source_dir).relativeFilePath(QDir::cleanPath(path));
}

// The text of an element and of its children, as QXmlStreamReader reads it.
QString element_text(QXmlStreamReader &xml)
{
    // The reader's default is to raise an error at a child element, which would end the reading of
    // the whole catalogue.
    return xml.readElementText(QXmlStreamReader::IncludeChildElements);
}

bool is_identifier_char(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }

// Skips a string or character literal that starts at `i`; returns the offset past it.
qsizetype skip_quoted(const QString &code, qsizetype i)
{
    const QChar quote = code[i];
    for (++i; i < code.size(); ++i) {
        // The character after a backslash is stepped over, so \" does not close the literal and a
        // continued line does not end it.
        if (code[i] == QLatin1Char('\\'))
            ++i;
        else if (code[i] == quote || code[i] == QLatin1Char('\n'))
            return i + 1;
    }
    return i;
}

// Splits the arguments of a call whose "(" is at `open`; false when it never closes.
bool split_arguments(const QString &code, qsizetype open, QStringList &arguments)
{
    // The "(" at `open` is itself counted, so the call's own commas are those at depth 1: f(a,
    // g(b, c)) gives "a" and "g(b, c)".
    int depth = 0;
    qsizetype start = open + 1;
    for (qsizetype i = open; i < code.size();) {
        const QChar c = code[i];
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            i = skip_quoted(code, i);
            continue;
        }
        if (c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{')) {
            ++depth;
        } else if (c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}')) {
            if (--depth == 0) {
                const QString last = code.mid(start, i - start).trimmed();
                // An empty pair of brackets gives no arguments, but an empty last one after a
                // comma is kept: f() gives none, f(a,) gives "a" and "".
                if (!last.isEmpty() || !arguments.isEmpty())
                    arguments << last;
                return true;
            }
        } else if (c == QLatin1Char(',') && depth == 1) {
            arguments << code.mid(start, i - start).trimmed();
            start = i + 1;
        }
        ++i;
    }
    // Arguments split so far stay in the list; the callers here use it only when the result is
    // true.
    return false;
}

// Decodes one literal's body (between its quotes) into `bytes`.
void decode_escapes(const QString &body, QByteArray &bytes)
{
    // Works on UTF-8 bytes because numeric escapes name bytes: \xC3\xA9 adds two, which the
    // callers' fromUtf8() later joins into one letter. Bytes are appended, so side by side
    // literals run together.
    const QByteArray raw = body.toUtf8();
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw[i] != '\\' || i + 1 == raw.size()) {
            bytes += raw[i];
            continue;
        }
        const char e = raw[++i];
        switch (e) {
        case 'n': bytes += '\n'; break;
        case 't': bytes += '\t'; break;
        case 'r': bytes += '\r'; break;
        case 'a': bytes += '\a'; break;
        case 'b': bytes += '\b'; break;
        case 'f': bytes += '\f'; break;
        case 'v': bytes += '\v'; break;
        case 'x': {
            int value = 0;
            // Takes every hex digit that follows, as C++ does: \x41 gives 4 * 16 + 1 = 65, "A".
            while (i + 1 < raw.size() && std::isxdigit(static_cast<unsigned char>(raw[i + 1])))
                value = value * 16 + QByteArray(1, raw[++i]).toInt(nullptr, 16);
            bytes += char(value);
            break;
        }
        default:
            if (e >= '0' && e <= '7') {
                int value = e - '0';
                // An octal escape has three digits at most, the first already in `value`: \101
                // goes 1, 8, 65, again "A".
                for (int n = 0; n < 2 && i + 1 < raw.size() && raw[i + 1] >= '0' && raw[i + 1] <= '7'; ++n)
                    value = value * 8 + (raw[++i] - '0');
                bytes += char(value);
            } else {
                bytes += e;  // \" \' \\ \?
            }
        }
    }
}

// The argument inside a wrapper such as QStringLiteral("..."), or the argument itself.
QString unwrapped(QString argument)
{
    static const QStringList wrappers{QStringLiteral("QStringLiteral"), QStringLiteral("QLatin1String"),
                                      QStringLiteral("QLatin1StringView"), QStringLiteral("QString::fromLatin1"),
                                      QStringLiteral("QString::fromUtf8")};
    for (const QString &w : wrappers) {
        if (!argument.startsWith(w))
            continue;
        const qsizetype open = argument.indexOf(QLatin1Char('('), w.size());
        QStringList inner;
        // Only blanks may stand between the name and its bracket. QLatin1StringView also starts
        // with QLatin1String, but the "View" left between them fails this test and the loop goes
        // on to the longer name. A wrapper with a second argument, such as a length, is left as it
        // is.
        if (open >= 0 && argument.mid(w.size(), open - w.size()).trimmed().isEmpty() &&
            split_arguments(argument, open, inner) && inner.size() == 1)
            return inner.first();
    }
    return argument;
}

// One message of a .ts catalogue, as lupdate and lrelease read it.
struct ts_message {
    QString context, source, comment;
    QString location_file, location_line;  // the first location
    QString type;                          // of the translation: empty when finished
    QStringList forms;                     // the translation, one form a plural form
};

// Entered on the translation's start tag and left on its end tag, which the loop in read_ts()
// needs to find the next sibling. The type is read first because attributes belong to the current
// token.
QString read_translation(QXmlStreamReader &xml, QStringList &forms)
{
    const QString type = xml.attributes().value(QLatin1String("type")).toString();
    QString text;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters())
            text += xml.text();
        else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
            forms << element_text(xml);
        else if (xml.isEndElement() && xml.name() == QLatin1String("translation"))
            break;
    }
    // A plural's forms replace the loose text, which is then just the blanks between them. An
    // empty translation gives one empty form, so the list is not empty afterwards.
    if (forms.isEmpty())
        forms << text;
    return type;
}

// On malformed XML the messages read before the break are still returned and `error` is set;
// otherwise `error` is left as it was.
QList<ts_message> read_ts(const QByteArray &bytes, QString &error)
{
    QList<ts_message> messages;
    QXmlStreamReader xml(bytes);
    QString context;
    // readNextStartElement() would read past the end of the document.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            // Holds for all messages that follow, until the next name is read.
            context = element_text(xml);
            continue;
        }
        if (xml.name() != QLatin1String("message"))
            continue;
        ts_message m;
        m.context = context;
        // Stops at the message's end tag. Each branch must consume its element to the end, or that
        // element's children would be taken for parts of the message.
        while (xml.readNextStartElement()) {
            // Once a file is stored, further locations fall through to the last branch and are
            // skipped.
            if (xml.name() == QLatin1String("location") && m.location_file.isEmpty()) {
                m.location_file = xml.attributes().value(QLatin1String("filename")).toString();
                m.location_line = xml.attributes().value(QLatin1String("line")).toString();
                xml.skipCurrentElement();
            } else if (xml.name() == QLatin1String("source")) {
                m.source = element_text(xml);
            } else if (xml.name() == QLatin1String("comment")) {
                m.comment = element_text(xml);
            } else if (xml.name() == QLatin1String("translation")) {
                m.type = read_translation(xml, m.forms);
            } else {
                xml.skipCurrentElement();
            }
        }
        messages << m;
    }
    if (xml.hasError())
        error = xml.errorString();
    return messages;
}
}  // namespace

int code_file::line_of(qsizetype offset) const
{
    return int(QStringView(code).left(offset).count(QLatin1Char('\n'))) + 1;
}

// Callers check `error` before using `texts`: a catalogue that breaks off midway leaves the part
// already read in the list.
lupdate_run run_lupdate(const QString &lupdate, const QString &source_dir, const QStringList &folders,
                        const QString &work_dir)
{
    lupdate_run run;
    const QString ts = QDir(work_dir).filePath(QStringLiteral("found.ts"));
    QStringList args{QStringLiteral("-silent"), QStringLiteral("-no-obsolete"), QStringLiteral("-locations"),
                     QStringLiteral("absolute"), QStringLiteral("-I"), source_dir};
    for (const QString &f : folders)
        args << QDir(source_dir).filePath(f);
    args << QStringLiteral("-ts") << ts;
    QProcess p;
    p.start(lupdate, args);
    // Waits up to two minutes. A program that cannot be started also makes waitForFinished()
    // return false, so that case ends here too.
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        run.error = QStringLiteral("lupdate did not run: ") + p.errorString() + QLatin1Char('\n') +
                    QString::fromLocal8Bit(p.readAllStandardError());
        return run;
    }
    for (const QString &line : QString::fromLocal8Bit(p.readAllStandardError()).split(QLatin1Char('\n'))) {
        if (!line.trimmed().isEmpty())
            run.warnings << line.trimmed().replace(source_dir + QLatin1Char('/'), QString());
    }
    QFile f(ts);
    if (!f.open(QIODevice::ReadOnly)) {
        run.error = QStringLiteral("lupdate wrote no catalogue");
        return run;
    }
    QString error;
    // File names in the catalogue are relative to its own folder, so they are resolved against
    // `work_dir` before being made relative to the sources.
    for (const ts_message &m : read_ts(f.readAll(), error))
        run.texts << looked_up{m.context, m.source, m.comment,
                               relative_to(source_dir, QDir(work_dir).absoluteFilePath(m.location_file)) +
                                   QLatin1Char(':') + m.location_line};
    if (!error.isEmpty())
        run.error = QStringLiteral("lupdate's catalogue does not read: ") + error;
    return run;
}

code_file code_of(const QString &path, QString code)
{
    // Comments become blanks; literals stay as they are.
    for (qsizetype i = 0; i < code.size();) {
        // Literals are tested first, so the // in "a // b" does not start a comment.
        if (code[i] == QLatin1Char('"') || code[i] == QLatin1Char('\'')) {
            i = skip_quoted(code, i);
        } else if (code.mid(i, 2) == QLatin1String("//")) {
            while (i < code.size() && code[i] != QLatin1Char('\n'))
                code[i++] = QLatin1Char(' ');
        } else if (code.mid(i, 2) == QLatin1String("/*")) {
            const qsizetype end = code.indexOf(QLatin1String("*/"), i + 2);
            const qsizetype stop = end < 0 ? code.size() : end + 2;
            for (; i < stop; ++i)
                if (code[i] != QLatin1Char('\n'))
                    code[i] = QLatin1Char(' ');
        } else {
            ++i;
        }
    }
    return code_file{path, code};
}

// Files that do not open are left out without notice, and folders that overlap give the same file
// twice.
QList<code_file> read_code(const QString &source_dir, const QStringList &folders)
{
    QList<code_file> files;
    for (const QString &folder : folders) {
        QDirIterator it(QDir(source_dir).filePath(folder), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            if (!f.open(QIODevice::ReadOnly))
                continue;
            files << code_of(relative_to(source_dir, f.fileName()), QString::fromUtf8(f.readAll()));
        }
    }
    // QDirIterator promises no order; sorting by path keeps the order of the tests' reports the
    // same from run to run.
    std::sort(files.begin(), files.end(), [](const code_file &a, const code_file &b) { return a.path < b.path; });
    return files;
}

QList<call_site> find_calls(const code_file &file, const QString &callee)
{
    QList<call_site> calls;
    const QString &code = file.code;
    // Moves on by one character, not past the call, so a call nested in another's arguments is
    // found as well.
    for (qsizetype at = code.indexOf(callee); at >= 0; at = code.indexOf(callee, at + 1)) {
        if (at > 0) {
            const QChar before = code[at - 1];
            // Turns away my_tr, x.tr, X::tr and p->tr when `callee` is "tr". A callee written as
            // "t.tr" holds its own dot, so the character tested is the one before "t".
            if (is_identifier_char(before) || before == QLatin1Char('.') || before == QLatin1Char(':') ||
                before == QLatin1Char('>'))
                continue;
        }
        qsizetype open = at + callee.size();
        while (open < code.size() && code[open].isSpace())
            ++open;
        // Requiring the bracket here also rejects names that go on to the right, such as tr_main
        // for "tr".
        if (open >= code.size() || code[open] != QLatin1Char('('))
            continue;
        call_site call;
        call.offset = at;
        if (split_arguments(code, open, call.arguments))
            calls << call;
    }
    return calls;
}

// Gives nullopt when anything but literals is present, or nothing at all; a written "" is a valid,
// empty text.
std::optional<QString> literal_text(const QString &argument)
{
    const QString a = unwrapped(argument.trimmed()).trimmed();
    QByteArray bytes;
    bool any = false;
    for (qsizetype i = 0; i < a.size();) {
        if (a[i].isSpace()) {
            ++i;
            continue;
        }
        // Tested before the single letter, since u8 starts with u as well.
        if (a.mid(i, 2) == QLatin1String("u8"))
            i += 2;
        else if (a[i] == QLatin1Char('u') || a[i] == QLatin1Char('L'))
            ++i;
        if (i >= a.size() || a[i] != QLatin1Char('"'))
            return std::nullopt;
        const qsizetype end = skip_quoted(a, i);
        // Refuses a lone quote, where `end` is just one past `i`, and a literal that runs out
        // before a closing quote.
        if (end - 1 <= i || a[end - 1] != QLatin1Char('"'))
            return std::nullopt;
        // `end` lies past the closing quote, so both quotes come off the length: for "ab" at 0,
        // `end` is 4 and the body has 2 characters.
        decode_escapes(a.mid(i + 1, end - i - 2), bytes);
        any = true;
        i = end;
    }
    if (!any)
        return std::nullopt;
    return QString::fromUtf8(bytes);
}

QStringList literals_outside(const QString &expression, const QStringList &lookups)
{
    // Works on a copy in which lookups are overwritten in place; its length never changes, so the
    // search offsets remain right.
    QString e = expression;
    // A lookup's call, arguments and all, takes its literals: blank it out,
    // whatever names its class (tr, t.tr, set_names::tr).
    for (const QString &lookup : lookups) {
        for (qsizetype at = e.indexOf(lookup); at >= 0; at = e.indexOf(lookup, at + 1)) {
            if (at > 0 && is_identifier_char(e[at - 1]))
                continue;
            qsizetype open = at + lookup.size();
            while (open < e.size() && e[open].isSpace())
                ++open;
            if (open >= e.size() || e[open] != QLatin1Char('('))
                continue;
            int depth = 0;
            qsizetype end = open;
            for (; end < e.size(); ++end) {
                if (e[end] == QLatin1Char('"') || e[end] == QLatin1Char('\'')) {
                    // One less, because the loop's own step then lands just past the literal.
                    // Brackets inside literals are thus not counted.
                    end = skip_quoted(e, end) - 1;
                    continue;
                }
                if (e[end] == QLatin1Char('('))
                    ++depth;
                else if (e[end] == QLatin1Char(')') && --depth == 0)
                    break;
            }
            // Includes the closing bracket. For a call that never closes, `end` reaches the end of
            // the text, hence the second bound.
            for (qsizetype i = at; i <= end && i < e.size(); ++i)
                if (e[i] != QLatin1Char('\n'))
                    e[i] = QLatin1Char(' ');
        }
    }
    QStringList out;
    QByteArray bytes;
    // Kept apart from `bytes` so that an empty literal still counts as a text.
    bool open_run = false;
    for (qsizetype i = 0; i < e.size();) {
        if (e[i] == QLatin1Char('"')) {
            const qsizetype end = skip_quoted(e, i);
            decode_escapes(e.mid(i + 1, end - i - 2), bytes);
            open_run = true;
            i = end;
            continue;
        }
        // Character literals are skipped, so the quote inside '"' does not open a string.
        if (e[i] == QLatin1Char('\'')) {
            i = skip_quoted(e, i);
            continue;
        }
        // Literals side by side, blanks between them, are one text.
        if (open_run && !e[i].isSpace()) {
            out << QString::fromUtf8(bytes);
            bytes.clear();
            open_run = false;
        }
        ++i;
    }
    if (open_run)
        out << QString::fromUtf8(bytes);
    return out;
}

std::optional<QString> noop_context(const QString &argument)
{
    const QString a = argument.trimmed();
    static const QString noop = QStringLiteral("QT_TRANSLATE_NOOP");
    if (!a.startsWith(noop))
        return std::nullopt;
    const qsizetype open = a.indexOf(QLatin1Char('('), noop.size());
    QStringList inner;
    // Exactly two arguments, which also turns away QT_TRANSLATE_NOOP3 with its three.
    if (open < 0 || !split_arguments(a, open, inner) || inner.size() != 2)
        return std::nullopt;
    return literal_text(inner.first());
}

QString key(const QString &context, const QString &source, const QString &comment)
{
    // The separator keeps ("ab", "c") apart from ("a", "bc"). The tests split keys at it to get
    // context and source back, so the order of the parts matters to them too.
    return context + QChar(0x1F) + source + QChar(0x1F) + comment;
}

catalogue read_catalogues(const QString &translations_dir, const QString &lang, QString &error)
{
    catalogue c;
    // Sorted by name, so which file wins for an entry held by several does not depend on the file
    // system.
    const QStringList files =
        QDir(translations_dir).entryList({QStringLiteral("*_") + lang + QStringLiteral(".ts")}, QDir::Files,
                                         QDir::Name);
    if (files.isEmpty())
        error = QStringLiteral("no catalogue for ") + lang + QStringLiteral(" in ") + translations_dir;
    for (const QString &name : files) {
        QFile f(QDir(translations_dir).filePath(name));
        if (!f.open(QIODevice::ReadOnly)) {
            // The remaining files are still read; when several fail, the last failure is the one
            // reported.
            error = name + QStringLiteral(" does not open");
            continue;
        }
        QString read_error;
        for (const ts_message &m : read_ts(f.readAll(), read_error)) {
            entry_state e;
            e.file = name;
            e.translation = m.forms.value(0);
            // A type such as "unfinished" rules the entry out, and so does one blank plural form.
            // The test for an empty list is needed because all_of() is true when there is nothing
            // to check.
            e.translated = !m.forms.isEmpty() && m.type.isEmpty() &&
                           std::all_of(m.forms.cbegin(), m.forms.cend(),
                                       [](const QString &t) { return !t.trimmed().isEmpty(); });
            // A new key gets a default entry, not translated, so the first one read is stored in
            // any case. After that a finished entry stays and an unfinished one gives way:
            // unfinished in a_es.ts and finished in b_es.ts keeps the second, finished in both
            // keeps the first.
            entry_state &kept = c[key(m.context, m.source, m.comment)];
            if (!kept.translated)
                kept = e;
        }
        if (!read_error.isEmpty())
            error = name + QStringLiteral(" does not read: ") + read_error;
    }
    return c;
}

}  // namespace catalogue_scan
