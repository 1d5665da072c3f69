/*
 * Makes the sheets, the answers, the mouse moves and the locked folders that the editor's tests
 * use. Mouse helpers take scene points and build on each other: click calls move_mouse, which
 * calls bring_into_view, so a point is mapped to the viewport only after zoom and scroll are
 * settled. The boxes' hook and the folder's lock last as long as the objects that set them.
 */
#include "tests/marks/marks_fixture.h"
#include "marks/manual_marks_detector.h"
#include "tests/support/window_shots.h"
#include <QAbstractButton>
#include <QButtonGroup>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QPainter>
#include <QTranslator>
#include <QtTest>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

QImage framed_sheet(int width, int height)
{
    QImage sheet(width, height, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    p.setPen(QPen(Qt::black, 1));
    // A one-pixel pen draws the far lines at x + width: on a 795 wide sheet at 5 + 784 = 789,
    // which leaves columns 790 to 794 white, five as on the left.
    p.drawRect(5, 5, width - 11, height - 11);
    p.fillRect(QRect(width / 4, height / 5, width / 8, height / 10), QColor(40, 40, 40));
    p.fillRect(QRect(width / 2, height / 2, width / 6, height / 12), QColor(90, 20, 20));
    return sheet;
}

// Empty when the file cannot be opened, just as for an empty file.
QByteArray file_bytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

answered_boxes::answered_boxes()
{
    set_message_hook([this](const MessageRequest &r) {
        texts << r.text;
        informatives << r.informative;
        pointers << (QGuiApplication::overrideCursor() ? int(QGuiApplication::overrideCursor()->shape()) : -1);
        // The box is recorded before reply runs, so reply can already count it.
        return reply ? reply(r) : answer;
    });
}

answered_boxes::~answered_boxes() { set_message_hook(nullptr); }

void bring_into_view(manual_marks_detector *editor, const QPointF &point)
{
    if (editor->scale_factor() != 1.0)
        editor->normalSize();
    editor->view()->centerOn(point);
}

void move_mouse(manual_marks_detector *editor, const QPointF &point)
{
    bring_into_view(editor, point);
    // A move the scene sees even when the mouse already stood on that pixel of the screen.
    const QPoint at = editor->view()->mapFromScene(point);
    QTest::mouseMove(editor->view()->viewport(), at + QPoint(0, 1));
    QTest::mouseMove(editor->view()->viewport(), at);
}

void click(manual_marks_detector *editor, const QPointF &point, Qt::MouseButton button)
{
    move_mouse(editor, point);
    // Mapped anew, since move_mouse may have scrolled the view.
    QTest::mouseClick(editor->view()->viewport(), button, Qt::NoModifier, editor->view()->mapFromScene(point));
}

// The id must be one of the group's: button() gives null for others.
void choose_tool(manual_marks_detector *editor, int id) { editor->tool_buttons()->button(id)->click(); }

namespace {
bool set_immutable(const QString &path, bool on)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return false;
    // The flags are read first so that only the immutable bit changes and the folder's other
    // attributes survive.
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return ok;
}

// Tries a real file, because permission bits do not stop a privileged user.
bool writable(const QString &folder)
{
    QFile probe(folder + QStringLiteral("/.probe"));
    const bool ok = probe.open(QIODevice::WriteOnly);
    if (ok)
        probe.remove();
    return ok;
}
}  // namespace

unwritable_folder::unwritable_folder(const QString &folder) : path(folder)
{
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    if (writable(path))
        immutable_ = set_immutable(path, true);
    // Judged by a second try, whichever of the two means took effect.
    ready = !writable(path);
}

unwritable_folder::~unwritable_folder()
{
    // The flag goes first: an immutable folder refuses a change of permissions.
    if (immutable_)
        set_immutable(path, false);
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

QStringList folder_entries(const QString &path)
{
    // Subfolders are left out, so a folder such as original_scans does not show in the list;
    // sorting by name makes it comparable.
    return QDir(path).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

void use_shot_language()
{
    // Static because the application keeps only a pointer to an installed translator.
    static QTranslator translator;
    const QString language = qEnvironmentVariable("ZORVIK_MARKS_SHOTS_LANG");
    if (!language.isEmpty() && translator.load(QStringLiteral(":/myresources/trans_") + language))
        QCoreApplication::installTranslator(&translator);
}

void save_shot(QWidget *window, const QString &name)
{
    const QString folder = qEnvironmentVariable("ZORVIK_MARKS_SHOTS");
    if (folder.isEmpty())
        return;
    // Lets pending layout and paint events run before the picture is taken.
    QCoreApplication::processEvents();
    window_shots::save(window, folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}
