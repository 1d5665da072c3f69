#pragma once
// Values of the installation that the connection needs, read from
// "settings.ini" in the program data folder; each has a built-in default.
#include <QString>

inline constexpr quint16 kServerPort = 7788;
inline constexpr const char *kClientVersion = "2.3";

QString server_host_name();
quint64 credentials_key();
QString product_web_site();
