#pragma once
// The preview scene of the versions window: the box map lies under the shown
// sheet; a click on a box in pointer mode edits the selected version, in the
// zoom modes it zooms, with editing off it opens the version's PDF preview.
#include <QGraphicsScene>

class QGraphicsSceneMouseEvent;
class set_permutations;

// Box codes read from the box map: answer boxes from 0, GROUP boxes from
// 10000, CODE boxes from 11000.
inline constexpr int kGroupBoxCodes = 10000;
inline constexpr int kCodeBoxCodes = 11000;
// The colour of the box of running number `index` of a grid whose first
// colour has blue `first_blue` (255 answers, 29 CODE, 28 GROUP).
QRgb box_code_colour(int index, int first_blue);
// The box code of a map pixel; false for the background.
bool box_code_of_pixel(QRgb pixel, int &code);

class MyGraphicsScene_permutations : public QGraphicsScene {
    Q_OBJECT
public:
    MyGraphicsScene_permutations(int *kind_of_cursor, bool *mouse_pressed, qreal x, qreal y, qreal width,
                                 qreal height, set_permutations *owner);

    // The box under the event's scene position; false off the boxes.
    bool get_box_code_under_mouse(QGraphicsSceneMouseEvent *event, int &box_code, int &x, int &y) const;

signals:
    void show_image_viewer();

protected:
    bool event(QEvent *event) override;

private:
    int *_kind_of_cursor;
    bool *_mouse_pressed;
    set_permutations *_owner;
};
