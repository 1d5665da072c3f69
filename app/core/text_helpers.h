#pragma once
// Text preparation for server messages, number formatting, answer letters and
// label look-ups. No state; widget-free.
#include "app/core/records.h"
#include <QColor>
#include <QString>
#include <QStringList>
#include <vector>

void replace_all_repeatedly(QString &text, const QString &pattern, const QString &replacement);
void sanitize_message_field(QString &text);
QString utf8_as_latin1(const QString &text);
// Inverse of utf8_as_latin1: a wire text back to the text it carries.
QString latin1_as_utf8(const QString &text);
// Bytes read as UTF-8, or as Latin-1 when they are no UTF-8 (a text stored
// or saved in the old 8-bit form).
QString utf8_or_latin1(const QByteArray &bytes);
// Bytes read as UTF-8, or as Windows-1252 when they are no UTF-8: the 8-bit
// form spreadsheets save a CSV file in (Latin-1's letters, and ’ € “ ” – — Š Œ
// œ where Latin-1 has control characters; a byte it leaves undefined reads as in Latin-1).
QString utf8_or_windows1252(const QByteArray &bytes);
// A settings line as it was written: the white space before it and its line
// end taken off, the blanks a value ends with kept.
QString line_as_written(const QString &line);
// True when every character of the text is Latin-1: what a field written as
// Latin-1 (a test record's name, a result file's cell) can hold.
bool is_latin1(const QString &text);

float round_to_decimals(float value, unsigned decimals);
QString double_to_text(double value, int decimals);

void answer_number_to_letter(qint32 &answer_number, QString &letter);
void letter_to_answer_number(const QString &letter, qint32 &answer_number);
void list_answer_labels(QStringList &labels);

void get_label_color_and_name(const std::vector<struct_labels> &labels, const QString &ref_number,
                              QColor &color, QString &name);
void get_label_ref_number(const std::vector<struct_labels> &labels, const QString &label_name,
                          QString &ref_number);
void get_label_name(const std::vector<struct_labels> &labels, const QString &ref_number,
                    QString &name);
void ensure_blank_entry(QStringList &first, QStringList &second);
