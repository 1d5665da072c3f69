#include "server/login_source.h"

QString login_source(const QHostAddress &peer)
{
    bool v4 = false;
    const quint32 ipv4 = peer.toIPv4Address(&v4);
    // A server listening on both takes IPv4 clients as mapped IPv6 addresses.
    if (v4)
        return QHostAddress(ipv4).toString();
    if (peer.protocol() != QAbstractSocket::IPv6Protocol)
        return peer.toString();
    Q_IPV6ADDR bytes = peer.toIPv6Address();
    for (int k = 8; k < 16; ++k)
        bytes[k] = 0;
    return QHostAddress(bytes).toString() + QStringLiteral("/64");
}
