#pragma once
// Values of the installation that the connection needs, read from
// "settings.ini" in the program data folder; each has a built-in default.
#include <QString>

inline constexpr quint16 kDefaultServerPort = 7788;
inline constexpr const char *kClientVersion = "2.3";

// "server/host" and "server/port".
QString server_host_name();
quint16 server_port();
quint64 credentials_key();
QString product_web_site();
