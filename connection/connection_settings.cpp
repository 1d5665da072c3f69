/*
 * Each getter opens the INI file anew through one helper and keeps nothing between calls; a
 * missing key yields the fallback given there.
 */
#include "connection/connection_settings.h"
#include "app/core/globals.h"
#include <QSettings>

namespace {
QVariant setting(const char *key, const QVariant &fallback)
{
    const QSettings settings(__QS_path_data + QStringLiteral("settings.ini"), QSettings::IniFormat);
    return settings.value(QLatin1String(key), fallback);
}
}  // namespace

QString server_host_name()
{
    return setting("server/host", QStringLiteral("127.0.0.1")).toString();
}

quint16 server_port()
{
    bool ok = false;
    // Text such as "0", "65536" or "abc" gives the default port, while " 80 " is trimmed to 80.
    const uint port = setting("server/port", kDefaultServerPort).toString().trimmed().toUInt(&ok, 10);
    return ok && port >= 1 && port <= 65535 ? quint16(port) : kDefaultServerPort;
}

quint64 credentials_key()
{
    bool ok = false;
    // Base 0 goes by the prefix: "0x10" is 16 and "10" is 10.
    const quint64 key = setting("credentials/key", QStringLiteral("0x2fa3f7bf46727d92")).toString().toULongLong(&ok, 0);
    return ok ? key : Q_UINT64_C(0x5a0f3c9e71b2d846);
}

QString product_web_site()
{
    return setting("product/web_site", QStringLiteral("https://zorvik.example.org/")).toString();
}
