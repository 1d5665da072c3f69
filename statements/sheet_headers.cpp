/*
 * Builds the top of a printed test as one HTML string, in two layouts that share their beginning.
 * Each writer takes the options by value and hands them to common_start first, because that call
 * switches off the fields whose title is empty and returns the title and logo part. The writer
 * then lists the fields as pointers into the caller's texts and walks the list for those still on.
 * One layout measures the captions to fix a column width, the other strings them into a single
 * line.
 */
#include "statements/sheet_headers.h"
#include "app/core/own_fonts.h"
#include <QFont>
#include <QFontMetricsF>
#include <QPageSize>
#include <QTextDocument>
#include <QStringList>
#include <algorithm>
#include <QRegularExpression>
#include <cmath>

namespace statements {
namespace {
const QString kZeroMargins = QStringLiteral(
    " margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;");
const QString kSpaced = QStringLiteral(
    " margin-top:12px; margin-bottom:12px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;");

// The argument lands right after "font-size:", so it must begin with a size and may go on with
// further declarations, as in "10pt; color:#ababab;".
QString blank_paragraph(const QString &extra)
{
    return QStringLiteral("<p style=\"-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; "
                          "margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:%1\"><br /></p>")
        .arg(extra);
}
QString grey_blank() { return blank_paragraph(QStringLiteral("10pt; color:#ababab;")); }
QString red_blank() { return blank_paragraph(QStringLiteral("10pt; color:#ff0000;")); }
QString small_blank() { return blank_paragraph(QStringLiteral("8pt;")); }

// The content is taken as HTML, so callers escape plain text before passing it. An empty align
// leaves the attribute out altogether.
QString paragraph(const QString &style, const QString &content, const QString &align = QString())
{
    const QString a = align.isEmpty() ? QString() : QStringLiteral(" align=\"%1\"").arg(align);
    return QStringLiteral("<p%1 style=\"%2\">%3</p>").arg(a, style, content);
}

QString table_open(int border, int spacing, int padding)
{
    return QStringLiteral("<table border=\"%1\" style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; "
                          "margin-right:0px;\" align=\"center\" width=\"100%\" cellspacing=\"%2\" cellpadding=\"%3\" "
                          "bgcolor=\"#ffffff\">")
        .arg(border)
        .arg(spacing)
        .arg(padding);
}

// Steps shared by both headers: unused fields off, title and logo, the small gap.
QString common_start(const header_texts &t, header_options &o)
{
    // An empty ID title turns off the name and surname along with the ID, whatever the options
    // ask. The change goes into the writer's own copy of the options, which it reads when it
    // builds its field list; a list built before this call would still print the unused fields.
    if (t.id_title.isEmpty())
        o.name = o.surname = o.id = false;
    if (t.code_title.isEmpty())
        o.code = false;
    if (t.group_title.isEmpty())
        o.group = false;

    QString html;
    if (!o.show_logo) {
        html += paragraph(kSpaced, t.title_html);
    } else {
        // Both values go in through one arg call, in a single pass: with chained calls, a logo
        // path holding "%2" would have the size attributes written into it.
        const QString image = QStringLiteral("<img src=\"%1\" %2 />")
                                  .arg(t.logo_path.toHtmlEscaped(),
                                       logo_size_attributes(o.logo_width, o.logo_height, o.logo_size_step));
        html += grey_blank();
        // The alignment counts only for a logo on its own line, where values other than 0 and 1
        // end up at the right. Beside the title the logo is centred in its cell.
        if (!o.logo_inline) {
            const char *align = o.logo_alignment == 0 ? "left" : o.logo_alignment == 1 ? "center" : "right";
            html += paragraph(kZeroMargins, image, QLatin1String(align));
            html += paragraph(kSpaced, t.title_html);
        } else {
            html += table_open(0, 0, 0) + QStringLiteral("<tr><td width=\"40%\">") +
                    paragraph(kZeroMargins, image, QStringLiteral("center")) +
                    QStringLiteral("</td><td width=\"60%\">") + paragraph(kSpaced, t.title_html) +
                    QStringLiteral("</td></tr></table>");
        }
    }
    return html + small_blank();
}

// The opening tag of the sample's first styled run, or nothing.
QString info_opening_tag(const header_texts &t, const header_options &o)
{
    // An empty result tells both writers to leave out the closing span as well, so the HTML stays
    // balanced.
    if (!o.info_style)
        return QString();
    const qsizetype start = t.student_info_html.indexOf(QLatin1String("<span"));
    if (start < 0)
        return QString();
    const qsizetype end = t.student_info_html.indexOf(QLatin1Char('>'), start);
    return end < 0 ? QString() : t.student_info_html.mid(start, end - start + 1);
}

// The font the sample's run gives the titles: the document's own where it
// names none.
QFont title_font(const QString &tag)
{
    static const QRegularExpression size(QStringLiteral("font-size:\\s*([0-9.]+)pt"));
    static const QRegularExpression family(QStringLiteral("font-family:\\s*'?([^;'\"]+)"));
    static const QRegularExpression weight(QStringLiteral("font-weight:\\s*([0-9]+)"));
    // A size, family or weight is set only when the tag names it, so an empty tag gives the
    // default upright QFont. Sizes count only in pt; one in px is passed over.
    QFont font;
    if (const QRegularExpressionMatch m = size.match(tag); m.hasMatch())
        font.setPointSizeF(m.captured(1).toDouble());
    if (const QRegularExpressionMatch m = family.match(tag); m.hasMatch())
        font.setFamily(own_family(m.captured(1).trimmed()));
    if (const QRegularExpressionMatch m = weight.match(tag); m.hasMatch())
        font.setWeight(m.captured(1).toInt() >= 600 ? QFont::Bold : QFont::Normal);
    font.setItalic(tag.contains(QLatin1String("font-style:italic")));
    return font;
}

// The width of the titles' cells in the Box ID table, in the document's
// units: each title measured with its colon as the document lays it out, so
// that the widest prints whole on its line. Never past three fifths of the
// box (40% of the page's text, inside its border and padding): a title
// stored longer than the sheet's rule lets through wraps in its cell, and
// the fields' lines keep the rest.
int title_cell_width(const QString &tag, const QStringList &titles)
{
    const QFontMetricsF metrics(title_font(tag));
    qreal widest = 0;
    for (const QString &title : titles)
        widest = std::max(widest, metrics.horizontalAdvance(title + QLatin1Char(':')));
    // A4 is 595 points wide and a new document's margin is 4 on each side, so page is 587; 40% of
    // it less 22 is 212.8, and three fifths of that cuts to 127. A widest title of 80.3 gives 81 +
    // 2 = 83, one of 150 is held at 127. The 40% repeats the left cell's width in write_header_1,
    // so the two must change together.
    const qreal page = QPageSize(QPageSize::A4).sizePoints().width() - 2 * QTextDocument().documentMargin();
    return std::min(int(std::ceil(widest)) + 2, int(0.6 * (0.4 * page - 22)));
}

// One entry of a header's field list. The pointers refer into the caller's header_texts and must
// not outlive it. Classic leaves value null and Box ID leaves underscores null, so each writer may
// read only the one it filled.
struct field {
    bool on;
    const QString *caption;
    const QString *value;
    const char *underscores;  // the Classic line's blank
};
}  // namespace

double logo_scale(int s)
{
    // Step 2 gives 1.5 and step -2 gives 1 / 1.5, about 0.67. The inverse keeps the scale above
    // zero on the negative side, down to 1 / 13.5 at -50.
    if (s < -50 || s > 50 || s == 0)
        return 1.0;
    return s > 0 ? 1.0 + 0.25 * s : 1.0 / (1.0 + 0.25 * -s);
}

QString logo_size_attributes(int width, int height, int size_step)
{
    const double scale = logo_scale(size_step);
    const int box_w = int(300 * scale), box_h = int(50 * scale);
    const double w = width * scale, h = height * scale;
    auto number = [](double v) { return QString::number(v, 'g', 6); };
    const bool wide = w > box_w, tall = h > box_h;
    if (!wide && !tall)
        return QStringLiteral("width=\"%1\" height=\"%2\"").arg(number(w), number(h));
    // A logo too large for the box gets one side only, so that the other can follow in proportion.
    // The side with the smaller ratio decides: 600 x 200 at step 0 gives 300 / 600 = 0.5 and 50 /
    // 200 = 0.25, so the height is set to 50.
    const bool by_width = wide && (!tall || box_w / w <= box_h / h);
    return by_width ? QStringLiteral("width=\"%1\"").arg(box_w) : QStringLiteral("height=\"%1\"").arg(box_h);
}

QString write_header_2(const header_texts &t, header_options o)
{
    QString html = common_start(t, o);
    if (o.student_info) {
        const field fields[] = {{o.name, &t.name_caption, nullptr, "_______________________________   "},
                                {o.surname, &t.surname_caption, nullptr, "_______________________________   "},
                                {o.date, &t.date_caption, nullptr, "_________________________   "},
                                {o.id, &t.id_title, nullptr, "_________________________   "},
                                {o.code, &t.code_title, nullptr, "________   "},
                                {o.group, &t.group_title, nullptr, "________   "}};
        const QString tag = info_opening_tag(t, o);
        // One span covers the whole line here, whereas Box ID opens it anew for each caption,
        // since each sits in its own cell.
        QString line = tag;
        for (const field &f : fields)
            if (f.on)
                line += f.caption->toHtmlEscaped() + QLatin1Char(':') + QLatin1String(f.underscores);
        if (!tag.isEmpty())
            line += QStringLiteral("</span>");
        html += red_blank() + paragraph(kZeroMargins, line) + red_blank();
    }
    return html + paragraph(kSpaced, t.instructions_html) + red_blank();
}

QString write_header_1(const header_texts &t, header_options o)
{
    QString html = common_start(t, o);
    if (!o.student_info)
        return html + paragraph(kSpaced, t.instructions_html) + red_blank();
    const field fields[] = {{o.name, &t.name_caption, &t.name, nullptr},   {o.surname, &t.surname_caption, &t.surname, nullptr},
                            {o.date, &t.date_caption, &t.date, nullptr},   {o.id, &t.id_title, &t.id, nullptr},
                            {o.code, &t.code_title, &t.code, nullptr},     {o.group, &t.group_title, &t.group, nullptr}};
    const QString tag = info_opening_tag(t, o);
    QStringList titles;
    for (const field &f : fields)
        if (f.on)
            titles << *f.caption;
    // The captions are measured unescaped, since an escaped "&" would count as five characters,
    // and in the font of the same tag that dresses them below.
    const int title_cell = title_cell_width(tag, titles);
    // Three tables nest here: the outer one sets the box beside the instructions, the middle one
    // draws the frame round a single cell, the inner one holds a row per field. Their ends follow
    // the loop, so a change in the nesting needs its counterpart there.
    html += red_blank() + table_open(0, 0, 0) + QStringLiteral("<tr><td width=\"40%\">") + table_open(1, 1, 10) +
            QStringLiteral("<tr><td>") + table_open(0, 3, 0);
    for (const field &f : fields) {
        if (!f.on)
            continue;
        // Whole: the sheet's rule decides how long a title may be, never a
        // count of letters, and its cell is as wide as the widest.
        QString caption = f.caption->toHtmlEscaped() + QStringLiteral(":\t");
        if (!tag.isEmpty())
            caption = tag + caption + QStringLiteral("</span>");
        const QString value =
            f.value->isEmpty()
                ? paragraph(kSpaced, QStringLiteral("_________________________"))
                : paragraph(kSpaced, QStringLiteral("<span style=\" font-weight:600;\">%1</span>").arg(f.value->toHtmlEscaped()),
                            QStringLiteral("center"));
        html += QStringLiteral("<tr><td width=\"%1\">").arg(title_cell) + paragraph(kZeroMargins, caption) +
                QStringLiteral("</td><td>") + value + QStringLiteral("</td></tr>");
    }
    html += QStringLiteral("</table></td></tr></table></td><td width=\"60%\">") +
            paragraph(kSpaced, t.instructions_html) + QStringLiteral("</td></tr></table>");
    return html + red_blank();
}
}  // namespace statements
