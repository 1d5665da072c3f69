#pragma once
// The user's labels, subjects and grades on the wire: the "LABELS:",
// "SUBJ:" and "GRAD:" messages. Widget-free.
#include "app/core/records.h"
#include <QString>
#include <QStringList>
#include <vector>

namespace label_wire {

// One label: its eleven fields joined by "+++", every text cleaned of
// separators (double quotes doubled, blanks sent as " ").
QString label_entry(const struct_labels &label);
// The labels in order joined by "||"; empty for no labels.
QString labels_payload(const std::vector<struct_labels> &labels);
// A payload as the server stores it: the doubled quotes single again.
QString stored_form(const QString &payload);
// "LABELS:" + user + "---" + the payload as its UTF-8 bytes (no end marker).
QString labels_message(const QString &user, const QString &payload);

// A subjects or grades list: the caption (each "|" as ".", so the split
// after it stays where it is), "||", then the cleaned entries that are not
// blank joined by "+++".
QString attribute_payload(const QString &caption, const QStringList &entries);
// `command` ("SUBJ:" or "GRAD:") + user + "---" + the payload as its UTF-8 bytes.
QString attribute_message(const QString &command, const QString &user, const QString &payload);

// The reference number for a new label: the largest of `existing` (a text
// that is no number counts as 0) plus 1 plus `random` (0 to 99).
QString next_reference_number(const QStringList &existing, int random);

}  // namespace label_wire
