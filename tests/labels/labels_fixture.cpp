/*
 * Reads the labels window for the tests: a cell without an item gives an empty string, and a
 * refused payload gives "<refused>", so both can be compared as plain text.
 */
#include "labels_fixture.h"
#include "labels/set_labels.h"

QStringList column_texts(const set_labels &w, int column)
{
    QStringList out;
    for (int r = 0; r < w.table_data->rowCount(); ++r)
        out << (w.table_data->item(r, column) ? w.table_data->item(r, column)->text() : QString());
    return out;
}

QString payload_of(set_labels &w)
{
    QString payload;
    return w.check_labels_and_build_payload(payload) ? payload : QStringLiteral("<refused>");
}
