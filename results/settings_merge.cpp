/*
 * Settles two diverging settings headers by a three-way comparison with the last common one.
 * settings_header_of cuts a file's bytes into header lines, and merged_settings_header groups such
 * lines by key and picks one side's whole group for each key. Nothing is kept between calls.
 */
#include "results/settings_merge.h"
#include "app/core/setting_values.h"
#include <QByteArray>
#include <QHash>
#include <QList>

namespace {
QString key_of(const QString &line)
{
    const QString t = line.trimmed();
    const qsizetype colon = t.indexOf(QLatin1Char(':'));
    // A text's escaped line and its plain one are the one setting.
    bool escaped = false;
    return colon < 0 ? t : setting_key(t.left(colon), &escaped);
}

QHash<QString, std::vector<QString>> by_key(const std::vector<QString> &lines)
{
    QHash<QString, std::vector<QString>> groups;
    for (const QString &l : lines)
        groups[key_of(l)].push_back(l);
    return groups;
}
}  // namespace

std::vector<QString> merged_settings_header(const std::vector<QString> &base, const std::vector<QString> &ours,
                                            const std::vector<QString> &theirs)
{
    const QHash<QString, std::vector<QString>> b = by_key(base), o = by_key(ours), t = by_key(theirs);
    std::vector<QString> out;
    QHash<QString, bool> done;
    for (const QString &line : ours) {
        // A line without a key (a blank line, a section's name, the column
        // titles) is the window's, where the window writes it.
        if (!line.contains(QLatin1Char(':'))) {
            out.push_back(line);
            continue;
        }
        // All lines of a key go out together at its first place in `ours`; later ones are skipped
        // here.
        const QString key = key_of(line);
        if (done.value(key))
            continue;
        done.insert(key, true);
        const std::vector<QString> &mine = o[key];
        const auto found = t.constFind(key);
        // Whole groups are compared, so an added, dropped or reordered line counts as a change. A
        // key new in `ours` meets an empty group in `base` and is kept too. Keys that only
        // `theirs` holds are not written.
        const std::vector<QString> &kept = mine != b.value(key) || found == t.constEnd() ? mine : *found;
        out.insert(out.end(), kept.begin(), kept.end());
    }
    return out;
}

std::vector<QString> settings_header_of(const QByteArray &content)
{
    std::vector<QString> lines;
    QList<QByteArray> all = content.split('\n');
    if (all.isEmpty() || !all.first().contains("%YAML"))
        return lines;
    // Without a "TEST RESULTS:" line the loop runs to the end and returns every line of the
    // content.
    for (qsizetype i = 0; i < all.size(); ++i) {
        QByteArray l = all[i];
        if (l.endsWith('\r'))
            l.chop(1);
        lines.push_back(QString::fromLatin1(l));
        if (l == "TEST RESULTS:") {
            if (i + 1 < all.size())
                lines.push_back(QString::fromLatin1(all[i + 1].endsWith('\r') ? all[i + 1].chopped(1) : all[i + 1]));
            break;
        }
    }
    return lines;
}
