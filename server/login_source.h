#pragma once
// Where a client comes from, for every rule the server keeps per address
// (refusal delays, token lanes, the caps on connections and logins, the
// turns of the password checks): an IPv4 address, an IPv4-mapped IPv6
// address as its IPv4 one, or the /64 network of an IPv6 one, which a
// single machine may hold whole.
#include <QHostAddress>
#include <QString>

QString login_source(const QHostAddress &peer);
