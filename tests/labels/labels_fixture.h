#pragma once
// What the labels window tests share: the label records, the windows open,
// a caller that keeps what it is handed back, and table reading helpers.
#include "label_records.h"
#include "editors/labels_caller.h"
#include <QApplication>
#include <QStringList>
#include <QWidget>
#include <vector>

class set_labels;

template <class T> QList<T *> open_windows()
{
    QList<T *> out;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *x = qobject_cast<T *>(w); x && x->isVisible())
            out << x;
    return out;
}

// The column's item texts, top to bottom.
QStringList column_texts(const set_labels &w, int column);
// The payload the window would send.
QString payload_of(set_labels &w);

// An editor stand-in: keeps every labels payload handed back.
struct ProbeCaller : QWidget, labels_caller {
    QStringList payloads;
    void refresh_labels(const QString &payload) override { payloads << payload; }
};
