#pragma once
// Label records the labels tests share.
#include "app/core/records.h"
#include <QString>
#include <vector>

struct_labels make_label(const QString &color, const QString &name, bool academic = false,
                         const QString &degree = QString(), const QString &matter = QString(),
                         const QString &subject = QString(), const QString &grade = QString(),
                         const QString &department = QString(), const QString &group = QString(),
                         const QString &description = QString(), const QString &ref = QString());
// The two labels whose "LABELS:" bytes the tests know.
std::vector<struct_labels> wire_fixture();
QString wire_fixture_message(const QString &user);
