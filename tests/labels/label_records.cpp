/*
 * Builds label records from plain values, and pairs two such records with the exact message they
 * should produce. The records and the message must be changed together.
 */
#include "label_records.h"

struct_labels make_label(const QString &color, const QString &name, bool academic, const QString &degree,
                         const QString &matter, const QString &subject, const QString &grade,
                         const QString &department, const QString &group, const QString &description,
                         const QString &ref)
{
    struct_labels l;
    l.color = QColor(color);
    l.label_name = name;
    l.b_academic = academic;
    l.QS_degree = degree;
    l.QS_matter = matter;
    l.QS_subject = subject;
    l.QS_grade = grade;
    l.QS_department = department;
    l.QS_group = group;
    l.QS_description = description;
    l.QS_ref_number = ref;
    return l;
}

std::vector<struct_labels> wire_fixture()
{
    return {make_label("#ff0000", "Maths \"A\"", true, "School", "Art", "Algebra", " ", "", "", "x---y", "7"),
            make_label("#00ff00", "a|b+c", false, "Nowhere", "", " ", " ", "D", "G", "d", "12")};
}

QString wire_fixture_message(const QString &user)
{
    // The cleaning shows in the texts: quotes are doubled, "a|b+c" becomes "a.b.c", "x---y" gets
    // three spaces and empty fields become " ". The second degree is already " " here, so a caller
    // must blank "Nowhere" before comparing.
    return QStringLiteral("LABELS:") + user +
           QStringLiteral("---#ff0000+++Maths \"\"A\"\"+++1+++School+++Art+++Algebra+++ +++ +++ +++x   y+++7||"
                          "#00ff00+++a.b.c+++0+++ +++ +++ +++ +++D+++G+++d+++12");
}
