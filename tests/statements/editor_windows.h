#pragma once
// The statement editor windows a test opened, closed at its end.
#include "statements/statement_editor.h"
#include <QApplication>
#include <QPointer>

// Deleting one window may delete others (its own windows): each goes once.
inline void delete_statement_editors()
{
    QList<QPointer<QWidget>> editors;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<statement_editor *>(w))
            editors << w;
    for (const QPointer<QWidget> &w : editors)
        delete w.data();
}
