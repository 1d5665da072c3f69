#include "app/core/wire_constants.h"

namespace wire {
const QByteArray &message_end_marker()
{
    // The 0xF1 byte is written as an escape so the source encoding cannot change it.
    static const QByteArray marker(
        "vyyw.ptmbzrgtbzwmcxcxgtbmgzvtbmc" "\xF1"
        "gtpwbyxxr-porvex-mimim804917362051749208wzpz47mbvtwzrgtbzrgtmrbwycwbv\n\r");
    return marker;
}

const QByteArray &image_end_marker()
{
    static const QByteArray marker(
        "pgr.wvb" "\xF1"
        "zcxmqnty_tobev_wrvvurnzqpbyxceghsd-porvex-mimim927361054820139051vrbotmwnzpxeuzrgsqbyvtwcj");
    return marker;
}
}  // namespace wire
