#pragma once
// Reports the machine going offline and coming back online.
#include <QObject>

class NetworkWatcher : public QObject {
    Q_OBJECT
public:
    explicit NetworkWatcher(QObject *parent = nullptr);

signals:
    void onlineStateChanged(bool online);
};
