#pragma once
// The identification titles of a printed test: a field that is off loses its
// title (the header then leaves its row out), one that is on keeps a row even
// when untitled.
#include <QString>

namespace statements {
// Each title whose flag is 0 becomes empty; a title whose flag is set and
// which is empty becomes " ".
void prepare_title_fields(int flag_1, int flag_2, int flag_3, QString &title_1, QString &title_2,
                          QString &title_3);
}  // namespace statements
