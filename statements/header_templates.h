#pragma once
// The two header layouts of a printed test. Their names are the same in
// every language.
#include <QString>

class QComboBox;

namespace statements {
const QString &header_template_box_id();   // "1.- Box ID", index 0
const QString &header_template_classic();  // "2.- Classic", index 1
// Appends both names, each with an empty icon and no data.
void fill_header_template_combo(QComboBox *combo);
}  // namespace statements
