/*
 * Settles three titles independently, each by its own flag, so that afterwards an empty title
 * alone tells that its field is off.
 */
#include "statements/title_fields.h"

namespace statements {
namespace {
void prepare_one(int flag, QString &title)
{
    if (flag == 0)
        title.clear();
    else if (title.isEmpty())
        title = QStringLiteral(" ");
}
}  // namespace

void prepare_title_fields(int flag_1, int flag_2, int flag_3, QString &title_1, QString &title_2,
                          QString &title_3)
{
    prepare_one(flag_1, title_1);
    prepare_one(flag_2, title_2);
    prepare_one(flag_3, title_3);
}
}  // namespace statements
