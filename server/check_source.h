#pragma once
// Where a login comes from, as the login pool shares its checks out: an IPv4
// address, or the /64 network of an IPv6 one, which a single machine may
// hold whole.
#include <QHostAddress>
#include <QString>

QString check_source(const QHostAddress &peer);
