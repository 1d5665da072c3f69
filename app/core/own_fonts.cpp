#include "app/core/own_fonts.h"

#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>

namespace {
struct family_mapping {
    const char *named;
    const char *installed;
};

// Liberation's families have the widths of Arial, Times New Roman and
// Courier New; the dialog families and the generic "Sans" take the sans one.
constexpr family_mapping kMappings[] = {
    {"Arial", "Liberation Sans"},
    {"MS Shell Dlg 2", "Liberation Sans"},
    {"MS Shell Dlg", "Liberation Sans"},
    {"Sans", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
};

// Qt's own size where the desktop names none.
constexpr int kDefaultPoints = 9;
}  // namespace

QString own_family(const QString &named)
{
    for (const family_mapping &m : kMappings)
        if (named.compare(QLatin1String(m.named), Qt::CaseInsensitive) == 0)
            return QLatin1String(m.installed);
    return named;
}

void use_own_fonts()
{
    for (const family_mapping &m : kMappings)
        QFont::insertSubstitution(QLatin1String(m.named), QLatin1String(m.installed));
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QGuiApplication::setFont(QFont(own_family(QStringLiteral("MS Shell Dlg 2")), kDefaultPoints));
}

// Referenced by the link option app_core gives every executable, so that this
// file, and with it the start-up call, is always linked in.
extern "C" void zorvik_own_fonts_at_start() {}
Q_COREAPP_STARTUP_FUNCTION(use_own_fonts)
