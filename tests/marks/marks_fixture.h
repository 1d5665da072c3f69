#pragma once
// What the editor's tests share: sheets on disk, message boxes answered
// without a screen, the mouse on the editor's view, and folders that cannot
// be written.
#include "app/message_box.h"
#include <QImage>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <functional>

class manual_marks_detector;
class QWidget;

// A white sheet with a black frame 5 pixels inside its edges and two blocks
// of ink, so that its margins are never cut.
QImage framed_sheet(int width, int height);
QByteArray file_bytes(const QString &path);

// Every box's text and informative text; each is answered with `answer`, or
// by `reply` when set.
struct answered_boxes {
    answered_boxes();
    ~answered_boxes();
    QStringList texts;
    QStringList informatives;
    // The pointer set over the program when each box came: an arrow over a
    // box that came while it was busy (message_box.h), -1 for none.
    QList<int> pointers;
    int answer = QMessageBox::Ok;
    std::function<int(const MessageRequest &)> reply;
};

// The editor shown at zoom 1 with `point` (scene pixels) in its view.
void bring_into_view(manual_marks_detector *editor, const QPointF &point);
void move_mouse(manual_marks_detector *editor, const QPointF &point);
// Moves there first, so that the tool's cursor is the one the point asks for.
void click(manual_marks_detector *editor, const QPointF &point, Qt::MouseButton button = Qt::LeftButton);
void choose_tool(manual_marks_detector *editor, int id);

// A folder that no one may write into while it lives (made immutable when
// the user writes into read-only folders anyway); `ready` false when it
// could not be set up.
struct unwritable_folder {
    explicit unwritable_folder(const QString &path);
    ~unwritable_folder();
    QString path;
    bool ready = false;

private:
    bool immutable_ = false;
};

// With ZORVIK_MARKS_SHOTS set to a folder, the window is saved there as NAME.png,
// in the language ZORVIK_MARKS_SHOTS_LANG names (es, ca) once use_shot_language ran.
void use_shot_language();
void save_shot(QWidget *window, const QString &name);

// The names in a folder, hidden ones included.
QStringList folder_entries(const QString &path);
