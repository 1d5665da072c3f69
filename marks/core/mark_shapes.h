#pragma once
// The shapes of the hand-drawn marks, their burning into the working image,
// and the pictures of the cursors that preview them.
#include <QColor>
#include <QImage>
#include <QRectF>
#include <vector>

// Mark kinds: 0 round corner, 1 square corner, 2 reference number, 3 ID,
// 4 answer box.
enum mark_kind { kRoundCorner = 0, kSquareCorner = 1, kReferenceMark = 2, kIdMark = 3, kAnswerMark = 4 };

// A mark not yet burnt into the image is painted with this brush colour.
inline const QColor kUnburntMarkColor(0, 255, 0, 180);

// The shape of a mark of size `s`, around the point where it was placed.
QRectF mark_shape(int kind, int s);
// The same shape around `centre` (what a size change gives a mark).
QRectF mark_shape_around(int kind, int s, const QPointF &centre);

// One mark to burn: its outline in working-image pixels.
struct burnt_mark {
    bool round = false;
    QRectF rect;
};
// Paints the marks solid black into the image.
void burn_marks(QImage &image, const std::vector<burnt_mark> &marks);
// The white disc of one rubber stroke at (x, y).
void rub_out(QImage &image, int x, int y, int s);

// Cursor kinds that are pictures: 0 round corner, 1 square corner, 2 reference
// number and answer box, 5 ID mark, 6 rubber.
inline constexpr int kCursorPictureMaxSide = 256;
// The crosshair picture of a cursor kind for cursor size R, mark size M and
// zoom k; a picture larger than kCursorPictureMaxSide keeps its centre and is
// cut to that side. Null for other kinds or when the picture would be empty.
QImage cursor_picture(int kind, int R, int M, double k);
