// The editor's tool box, the file buttons of the tests list, and its style.
#include "app/window_helpers.h"
#include "marks/manual_marks_detector.h"
#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Builds the two button panels of the editor and places them in the form's grids. Each button is
// put in a cell with its caption and joins a button group under an id; the group's idClicked
// signal carries that id to buttonGroupClicked or buttonGroupDockClicked, so the ids in these
// tables must agree with those handlers. A group has to exist before its buttons are made, because
// the create functions add to it.
QWidget *button_cell(QToolButton *button, const QString &label)
{
    auto *cell = new QWidget;
    auto *layout = new QGridLayout(cell);
    // Narrow margins, so that five cells and their captions fit the dock's width.
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(button, 0, 0, Qt::AlignHCenter);
    layout->addWidget(new QLabel(label), 1, 0, Qt::AlignCenter);
    return cell;
}

QToolButton *icon_button(const QString &tooltip, const QString &icon, int side)
{
    auto *button = new QToolButton;
    button->setIcon(QIcon(icon));
    button->setIconSize(QSize(side, side));
    button->setToolTip(tooltip);
    return button;
}
}  // namespace

QWidget *manual_marks_detector::create_tool_button(const QString &label, const QString &tooltip,
                                                   const QString &icon, int id)
{
    QToolButton *button = icon_button(tooltip, icon, 40);
    // Checkable, so that a tool can stay pressed while it is in use; the file buttons are plain
    // commands and are not.
    button->setCheckable(true);
    _QButtonGroup_tools->addButton(button, id);
    return button_cell(button, label);
}

QWidget *manual_marks_detector::create_file_button(const QString &label, const QString &tooltip,
                                                   const QString &icon, int id)
{
    QToolButton *button = icon_button(tooltip, icon, 30);
    _QButtonGroup_dock->addButton(button, id);
    return button_cell(button, label);
}

void manual_marks_detector::create_tool_box()
{
    _QButtonGroup_tools = new QButtonGroup(this);
    // The group does not uncheck the other buttons by itself; which ones look pressed is left to
    // other code.
    _QButtonGroup_tools->setExclusive(false);
    struct tool {
        int id;
        const char *icon;
        const char *tooltip;
        const char *label;
    };
    // Rows may be reordered freely, but the ids may not be changed alone. A row with fewer than
    // five tools is filled up with id -1. QT_TR_NOOP only marks the texts for translation; tr()
    // below translates them when the button is made.
    const tool rows[3][5] = {
        {{7, "IconZoomFitWidth", QT_TR_NOOP("Fit width"), QT_TR_NOOP("Fit")},
         {8, "IconZoomFitWindow", QT_TR_NOOP("Fit window"), QT_TR_NOOP("Fit")},
         {9, "IconZoomIn", QT_TR_NOOP("Zoom in"), QT_TR_NOOP("Zoom in")},
         {10, "IconZoomOut", QT_TR_NOOP("Zoom out"), QT_TR_NOOP("Zoom out")},
         {-1, nullptr, nullptr, nullptr}},
        {{0, "IconPointer", QT_TR_NOOP("Pointer selector"), QT_TR_NOOP("Pointer")},
         {6, "IconHand", QT_TR_NOOP("Scroll grabber"), QT_TR_NOOP("Grabber")},
         {11, "IconRotateLeft", QT_TR_NOOP("Rotate image 90º to the Left"), QT_TR_NOOP("Rotate\nLeft")},
         {12, "IconRotateRight", QT_TR_NOOP("Rotate image 90º to the Right"), QT_TR_NOOP("Rotate\nRight")},
         {-1, nullptr, nullptr, nullptr}},
        {{2, "IconCornerMark", QT_TR_NOOP("Corner mark"), QT_TR_NOOP("Corner")},
         {3, "IconTestReference", QT_TR_NOOP("Reference number mark"), QT_TR_NOOP("Reference")},
         {4, "IconIdMarks", QT_TR_NOOP("ID mark"), QT_TR_NOOP("ID mark")},
         {5, "IconBoxAnswers", QT_TR_NOOP("Answer box mark"), QT_TR_NOOP("Answer")},
         {1, "IconRubber", QT_TR_NOOP("Rubber"), QT_TR_NOOP("Rubber")}},
    };
    auto *column = new QVBoxLayout;
    for (int r = 0; r < 3; ++r) {
        auto *row = new QHBoxLayout;
        // The last row has five buttons, so it gives up its spacing to fit the dock.
        if (r == 2)
            row->setSpacing(0);
        // Fillers are skipped before their null texts are used. An icon name such as IconZoomIn
        // becomes :/myresources/IconZoomIn.png.
        for (const tool &t : rows[r])
            if (t.id >= 0)
                row->addWidget(create_tool_button(tr(t.label), tr(t.tooltip),
                                                  QStringLiteral(":/myresources/%1.png").arg(QLatin1String(t.icon)),
                                                  t.id));
        column->addLayout(row);
    }
    auto *box = new QWidget;
    // Setting the layout makes the box the parent of the cells, which were created without one.
    box->setLayout(column);
    gridLayout->addWidget(box, 0, 0, Qt::AlignCenter);
    connect(_QButtonGroup_tools, &QButtonGroup::idClicked, this, &manual_marks_detector::buttonGroupClicked);
}

void manual_marks_detector::create_file_buttons()
{
    _QButtonGroup_dock = new QButtonGroup(this);
    _QButtonGroup_dock->setExclusive(false);
    auto *grid = new QGridLayout;
    // The buttons take rows 1 and 2 of the grid; row 0 stays empty.
    grid->setRowStretch(1, 3);
    grid->setColumnStretch(1, 3);
    grid->setHorizontalSpacing(1);
    // The captions say just Open or Close, so the tooltips tell the two buttons of a row apart.
    // Ids 0 to 3 are open folder, open file, close all and close file.
    grid->addWidget(create_file_button(tr("Open"), tr("Open folder"), QStringLiteral(":/myresources/IconOpenFolder.png"), 0), 1, 0);
    grid->addWidget(create_file_button(tr("Open"), tr("Open file"), QStringLiteral(":/myresources/IconOpenFile.png"), 1), 1, 1);
    grid->addWidget(create_file_button(tr("Close"), tr("Close all"), QStringLiteral(":/myresources/IconCloseAll.png"), 2), 2, 0);
    grid->addWidget(create_file_button(tr("Close"), tr("Close file"), QStringLiteral(":/myresources/IconCloseFile.png"), 3), 2, 1);
    // The close buttons show their own pictures while disabled.
    const char *disabled[] = {"IconCloseAllDisabled", "IconCloseFileDisabled"};
    for (int id : {2, 3}) {
        QAbstractButton *b = _QButtonGroup_dock->button(id);
        // This is a copy of the button's icon, so it has to be set again after the disabled
        // picture is added. Without that picture Qt would derive a greyed one from the normal
        // icon.
        QIcon icon = b->icon();
        // Ids 2 and 3 pick entries 0 and 1 of the names.
        icon.addFile(QStringLiteral(":/myresources/%1.png").arg(QLatin1String(disabled[id - 2])), QSize(),
                     QIcon::Disabled);
        b->setIcon(icon);
    }
    auto *buttons = new QWidget;
    buttons->setLayout(grid);
    gridLayout_2->addWidget(buttons, 0, 0, Qt::AlignCenter);
    connect(_QButtonGroup_dock, &QButtonGroup::idClicked, this, &manual_marks_detector::buttonGroupDockClicked);
}

void manual_marks_detector::apply_editor_style() { apply_background_style(QStringLiteral("manual_marks_detector"), this); }
