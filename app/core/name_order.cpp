/*
 * Orders names by ICU collation, falling back to plain QString comparison when ICU gives no
 * collator or reports an error. Comparing and sorting all end in the three-argument compare_names,
 * which holds one mutex from the collator's lookup until its result is ready.
 */
#include "app/core/name_order.h"
#include "app/core/globals.h"
#include <QHash>
#include <algorithm>
#include <memory>
#include <mutex>
#include <unicode/coll.h>
#include <unicode/locid.h>

namespace {
// One collator per language, made once; the library's collators are not for
// two threads at once.
std::mutex guard;

// Call with guard held: the map has no lock of its own and keeps ownership of the returned
// collator.
icu::Collator *collator_for(const QString &language)
{
    static QHash<QString, std::shared_ptr<icu::Collator>> made;
    auto it = made.find(language);
    if (it != made.end())
        return it->get();
    UErrorCode status = U_ZERO_ERROR;
    std::shared_ptr<icu::Collator> c(
        icu::Collator::createInstance(icu::Locale(language.isEmpty() ? "en" : language.toLatin1().constData()), status));
    if (U_FAILURE(status))
        c.reset();
    // A failure is stored too, as null, so later comparisons in that language skip the creation.
    made.insert(language, c);
    return c.get();
}
}  // namespace

int compare_names(const QString &a, const QString &b, const QString &language)
{
    const std::lock_guard<std::mutex> lock(guard);
    icu::Collator *c = collator_for(language);
    if (!c)
        return a.compare(b);
    UErrorCode status = U_ZERO_ERROR;
    const UCollationResult r = c->compare(reinterpret_cast<const UChar *>(a.utf16()), int32_t(a.size()),
                                          reinterpret_cast<const UChar *>(b.utf16()), int32_t(b.size()), status);
    if (U_FAILURE(status))
        return a.compare(b);
    return r == UCOL_LESS ? -1 : r == UCOL_GREATER ? 1 : 0;
}

int compare_names(const QString &a, const QString &b) { return compare_names(a, b, __QS_language); }

void sort_names(QStringList &names)
{
    // One copy serves the whole sort, since std::stable_sort needs the same order throughout.
    const QString language = __QS_language;
    std::stable_sort(names.begin(), names.end(),
                     [&language](const QString &a, const QString &b) { return compare_names(a, b, language) < 0; });
}
