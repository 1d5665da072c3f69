/*
 * Recognises the program's default captions in whichever known language they were stored, and
 * gives them back in the language now installed. attribute_caption goes through a table of context
 * and source pairs, and names_in_any_language compares the stored text with the source and its
 * translations from the catalogues that stored_languages loads once.
 */
#include "app/label_captions.h"
#include <QCoreApplication>
#include <QList>
#include <QTranslator>
#include <memory>
#include <vector>

const QList<const QTranslator *> &stored_languages()
{
    // Lives until the program ends, because the list below hands out bare pointers to these
    // translators. A catalogue that does not load is left out, so the list may be shorter than the
    // languages named here.
    static const std::vector<std::unique_ptr<QTranslator>> owned = [] {
        std::vector<std::unique_ptr<QTranslator>> v;
        for (const char *lang : {"es", "ca"}) {
            auto t = std::make_unique<QTranslator>();
            if (t->load(QStringLiteral(":/myresources/trans_") + QLatin1String(lang)))
                v.push_back(std::move(t));
        }
        return v;
    }();
    static const QList<const QTranslator *> all = [] {
        QList<const QTranslator *> l;
        for (const auto &t : owned)
            l << t.get();
        return l;
    }();
    return all;
}

bool names_in_any_language(const QString &stored, const char *context, const char *source)
{
    // Outer spaces and letter case do not count: " subjects " matches "Subjects".
    const QString s = stored.trimmed();
    if (s.compare(QLatin1String(source), Qt::CaseInsensitive) == 0)
        return true;
    for (const QTranslator *t : stored_languages()) {
        const QString translated = t->translate(context, source);
        // A catalogue without this entry gives an empty string; unless that is ruled out, a blank
        // stored text would match it.
        if (!translated.isEmpty() && s.compare(translated, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QString attribute_caption(const QString &stored, bool grades)
{
    // The defaults the program has given these captions: the session's when
    // the server keeps none, and the windows' own. A default stored in one
    // language is shown as the same default in the teacher's.
    static const char *const subjects[][2] = {{"VentanaPrincipal", "Subject"},
                                              {"label_attributes", "Subjects"},
                                              {"set_labels", "Subjects"},
                                              {"set_statements", "Subjects"},
                                              {"statement_editor", "Subjects"},
                                              {"set_label_attributes", "Subjects"}};
    // The same word stands under several contexts because each may translate it differently.
    static const char *const grade_captions[][2] = {{"VentanaPrincipal", "Grade"},
                                                    {"label_attributes", "Grades"},
                                                    {"set_labels", "Grades"},
                                                    {"set_statements", "Grades"},
                                                    {"statement_editor", "Grades"}};
    if (stored.trimmed().isEmpty())
        return grades ? QCoreApplication::translate("label_attributes", "Grades")
                      : QCoreApplication::translate("label_attributes", "Subjects");
    // The first match in table order wins: "grade" matches the first pair of the grades and is
    // shown as the singular. Text that matches no pair comes back exactly as stored, spaces
    // included.
    const auto shown = [&](const auto &defaults) {
        for (const auto &d : defaults)
            if (names_in_any_language(stored, d[0], d[1]))
                return QCoreApplication::translate(d[0], d[1]);
        return stored;
    };
    return grades ? shown(grade_captions) : shown(subjects);
}
