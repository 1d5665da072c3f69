#pragma once
// What the labels tests share: label records, the windows open on screen,
// a caller that keeps what it is handed back, and table reading helpers.
#include "app/core/records.h"
#include "editors/labels_caller.h"
#include <QApplication>
#include <QStringList>
#include <QWidget>
#include <vector>

class set_labels;

struct_labels make_label(const QString &color, const QString &name, bool academic = false,
                         const QString &degree = QString(), const QString &matter = QString(),
                         const QString &subject = QString(), const QString &grade = QString(),
                         const QString &department = QString(), const QString &group = QString(),
                         const QString &description = QString(), const QString &ref = QString());
// The two labels whose "LABELS:" bytes the tests know.
std::vector<struct_labels> wire_fixture();
QString wire_fixture_message(const QString &user);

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
