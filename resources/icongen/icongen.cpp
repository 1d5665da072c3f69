// Draws the program's icons into PNG files at build time.
// Usage: zorvik_icongen OUTPUT_FOLDER
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <functional>
#include <map>

namespace {
using Draw = std::function<void(QPainter &)>;
const int S = 64;

void magnifier(QPainter &p)
{
    p.setPen(QPen(QColor(40, 60, 90), 5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(QColor(220, 235, 250));
    p.drawEllipse(QPointF(26, 26), 17, 17);
    p.setPen(QPen(QColor(40, 60, 90), 8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(39, 39), QPointF(56, 56));
}

void sign(QPainter &p, bool plus)
{
    p.setPen(QPen(QColor(40, 60, 90), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(18, 26), QPointF(34, 26));
    if (plus)
        p.drawLine(QPointF(26, 18), QPointF(26, 34));
}

void arrow(QPainter &p, QPointF from, QPointF to)
{
    p.drawLine(from, to);
    const QLineF l(to, from);
    QLineF a = l;
    a.setLength(8);
    a.setAngle(l.angle() + 35);
    p.drawLine(a);
    a.setAngle(l.angle() - 35);
    p.drawLine(a);
}

const std::map<QString, Draw> &icons()
{
    static const std::map<QString, Draw> m = {
        {"IconZorvik.png",
         [](QPainter &p) {
             // An answer sheet with a filled bubble row.
             p.setPen(QPen(QColor(30, 50, 80), 3));
             p.setBrush(Qt::white);
             p.drawRoundedRect(QRectF(10, 4, 44, 56), 4, 4);
             for (int r = 0; r < 4; ++r)
                 for (int c = 0; c < 3; ++c) {
                     p.setPen(QPen(QColor(30, 50, 80), 2));
                     p.setBrush((c == (r * 2) % 3) ? QColor(200, 40, 40) : Qt::white);
                     p.drawEllipse(QPointF(21 + c * 11, 16 + r * 11), 4, 4);
                 }
         }},
        {"IconOK.png",
         [](QPainter &p) {
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(40, 160, 70));
             p.drawEllipse(QRectF(4, 4, 56, 56));
             p.setPen(QPen(Qt::white, 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
             QPainterPath path;
             path.moveTo(18, 33);
             path.lineTo(28, 43);
             path.lineTo(46, 22);
             p.setBrush(Qt::NoBrush);
             p.drawPath(path);
         }},
        {"IconZoomIn.png", [](QPainter &p) { magnifier(p); sign(p, true); }},
        {"IconZoomOut.png", [](QPainter &p) { magnifier(p); sign(p, false); }},
        {"IconZoomFitWidth.png",
         [](QPainter &p) {
             p.setPen(QPen(QColor(40, 60, 90), 4, Qt::SolidLine, Qt::RoundCap));
             p.drawLine(QPointF(6, 10), QPointF(6, 54));
             p.drawLine(QPointF(58, 10), QPointF(58, 54));
             arrow(p, QPointF(32, 32), QPointF(12, 32));
             arrow(p, QPointF(32, 32), QPointF(52, 32));
         }},
        {"IconZoomFitWindow.png",
         [](QPainter &p) {
             p.setPen(QPen(QColor(40, 60, 90), 4, Qt::SolidLine, Qt::RoundCap));
             p.setBrush(Qt::NoBrush);
             p.drawRect(QRectF(6, 6, 52, 52));
             arrow(p, QPointF(32, 32), QPointF(14, 14));
             arrow(p, QPointF(32, 32), QPointF(50, 50));
         }},
    };
    return m;
}
}  // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    for (const auto &[name, draw] : icons()) {
        QImage img(S, S, QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        draw(p);
        p.end();
        if (!img.save(out + QLatin1Char('/') + name))
            return 1;
    }
    return 0;
}
