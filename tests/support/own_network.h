#pragma once
// A network of the test's own: the calling thread, and every process it
// starts from then on, moves into a new network namespace whose loopback is
// up and holds further IPv6 addresses, so that clients can come from
// addresses the machine has not got. Only where the system lets a test make
// one (root, namespaces allowed); else nothing changes and `why` says so.
#include <QHostAddress>
#include <QList>
#include <QString>

#include <cerrno>
#include <cstring>
#include <net/if.h>
#include <netinet/in.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace own_network_detail {
// As the kernel takes an IPv6 address for an interface (linux/ipv6.h).
struct in6_ifreq {
    in6_addr ifr6_addr;
    quint32 ifr6_prefixlen;
    int ifr6_ifindex;
};

inline bool fail(QString &why, const char *what)
{
    why = QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(errno)));
    return false;
}
}  // namespace own_network_detail

// Each of `addresses` goes on the loopback with a /64 prefix.
inline bool enter_own_network(const QList<QHostAddress> &addresses, QString &why)
{
    using namespace own_network_detail;
    if (::unshare(CLONE_NEWNET) != 0)
        return fail(why, "no network namespace of its own");
    const int v4 = ::socket(AF_INET, SOCK_DGRAM, 0);
    if (v4 < 0)
        return fail(why, "no socket");
    ifreq up{};
    std::strncpy(up.ifr_name, "lo", IFNAMSIZ - 1);
    const bool raised = ::ioctl(v4, SIOCGIFFLAGS, &up) == 0 && ((up.ifr_flags |= IFF_UP), true) &&
                        ::ioctl(v4, SIOCSIFFLAGS, &up) == 0;
    ::close(v4);
    if (!raised)
        return fail(why, "the loopback does not come up");
    const int v6 = ::socket(AF_INET6, SOCK_DGRAM, 0);
    if (v6 < 0)
        return fail(why, "no IPv6 socket");
    bool added = true;
    for (const QHostAddress &a : addresses) {
        in6_ifreq request{};
        const Q_IPV6ADDR bytes = a.toIPv6Address();
        std::memcpy(&request.ifr6_addr, &bytes, sizeof bytes);
        request.ifr6_prefixlen = 64;
        request.ifr6_ifindex = int(::if_nametoindex("lo"));
        added = added && ::ioctl(v6, SIOCSIFADDR, &request) == 0;
    }
    if (!added) {
        fail(why, "an address could not be added to the loopback");
        ::close(v6);
        return false;
    }
    ::close(v6);
    return true;
}
