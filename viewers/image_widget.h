#pragma once
// The image viewer's scroll area: turns Ctrl + wheel on the viewer window into
// zoom requests.
#include <QScrollArea>

class ImageWidget : public QScrollArea {
    Q_OBJECT
public:
    explicit ImageWidget(QWidget *parent = nullptr);
    ~ImageWidget() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void zoomValueChangedIn();
    void zoomValueChangedOut();
};
