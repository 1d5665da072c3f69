/*
 * Translates Qt's reachability changes into onlineStateChanged, through one connection made in the
 * constructor.
 */
#include "connection/network_watcher.h"
#include <QNetworkInformation>

NetworkWatcher::NetworkWatcher(QObject *parent) : QObject(parent)
{
    // Without a platform backend nothing is ever reported.
    if (!QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
        return;
    connect(QNetworkInformation::instance(), &QNetworkInformation::reachabilityChanged, this,
            [this](QNetworkInformation::Reachability r) {
                // Unknown must stop here: the test below would pass it on as online, since only
                // Disconnected gives false.
                if (r == QNetworkInformation::Reachability::Unknown)
                    return;
                emit onlineStateChanged(r != QNetworkInformation::Reachability::Disconnected);
            });
}
