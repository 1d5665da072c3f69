/*
 * Holds the two layout names as statics built on first call; the combo box is appended to, not
 * cleared, so the header's indexes need an empty one.
 */
#include "statements/header_templates.h"
#include <QComboBox>
#include <QIcon>

namespace statements {
const QString &header_template_box_id()
{
    static const QString name = QStringLiteral("1.- Box ID");
    return name;
}

const QString &header_template_classic()
{
    static const QString name = QStringLiteral("2.- Classic");
    return name;
}

void fill_header_template_combo(QComboBox *combo)
{
    combo->addItem(QIcon(), header_template_box_id());
    combo->addItem(QIcon(), header_template_classic());
}
}  // namespace statements
