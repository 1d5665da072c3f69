/*
 * Builds the menus, tool bars and actions of a rich-text editor window and ties them to its
 * editing area. The builders create the actions, and wireEditingArea then connects them, so it
 * needs both the finished actions and an editing area already handed over. From then on signals of
 * the text, its document and the clipboard keep the actions' state current, while triggered
 * actions call slots that change the text. Table moves by Tab and inserted symbols pass through
 * changeText, and undo, redo and cut through virtual slots, so that a derived editor can step in.
 */
#include "texttools/character_window.h"
#include "texttools/rich_text_window.h"
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QCursor>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPixmap>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolBar>

namespace {
// Icon file names are appended directly to this prefix, so it has to end with a slash.
const QString icon_folder = QStringLiteral(":/myresources/");

// The QFont setter comes in as a member pointer, so one helper can show an entry in italics or
// underlined. It starts from a default QFont and sets just that one property.
void set_menu_font(QAction *action, void (QFont::*set)(bool))
{
    QFont f;
    (f.*set)(true);
    action->setFont(f);
}
}  // namespace

rich_text_window::rich_text_window(QWidget *parent) : QMainWindow(parent) {}

QAction *rich_text_window::makeAction(const QString &icon, const QString &text, const QKeySequence &key,
                                      bool low_priority)
{
    // An empty icon name gives an action with text alone. The window is the parent and owns the
    // action, so menus and tool bars can share it without deleting it.
    auto *a = icon.isEmpty() ? new QAction(text, this) : new QAction(QIcon(icon_folder + icon), text, this);
    if (!key.isEmpty())
        a->setShortcut(key);
    // Low priority lets a tool bar that shows text beside its icons leave this action's text out.
    if (low_priority)
        a->setPriority(QAction::LowPriority);
    return a;
}

void rich_text_window::createEditActions()
{
    QToolBar *tb = addToolBar(tr("Edit Actions"));
    QMenu *menu = menuBar()->addMenu(tr("&Edit"));

    // The standard keys stand for the platform's own shortcuts, not for one fixed combination.
    actionUndo = makeAction(QStringLiteral("IconUndo.png"), tr("&Undo"), QKeySequence::Undo, false);
    actionRedo = makeAction(QStringLiteral("IconRedo.png"), tr("&Redo"), QKeySequence::Redo, true);
    actionCut = makeAction(QStringLiteral("IconEditCut.png"), tr("Cu&t"), QKeySequence::Cut, true);
    actionCopy = makeAction(QStringLiteral("IconEditCopy.png"), tr("&Copy"), QKeySequence::Copy, true);
    actionPaste = makeAction(QStringLiteral("IconEditPaste.png"), tr("&Paste"), QKeySequence::Paste, true);
    tb->addAction(actionUndo);
    menu->addAction(actionUndo);
    tb->addAction(actionRedo);
    menu->addAction(actionRedo);
    menu->addSeparator();
    for (QAction *a : {actionCut, actionCopy, actionPaste}) {
        tb->addAction(a);
        menu->addAction(a);
    }
    // The clipboard signal reports later changes only, so Paste gets its first state here, once
    // actionPaste exists.
    clipboardDataChanged();
}

void rich_text_window::createFormatActions()
{
    QToolBar *tb = addToolBar(tr("Format Actions"));
    QMenu *menu = menuBar()->addMenu(tr("F&ormat"));

    actionTextBold = makeAction(QStringLiteral("IconTextBold.png"), tr("&Bold"), Qt::CTRL | Qt::Key_B, true);
    QFont bold;
    bold.setBold(true);
    actionTextBold->setFont(bold);
    actionTextItalic = makeAction(QStringLiteral("IconTextItalic.png"), tr("&Italic"), Qt::CTRL | Qt::Key_I, true);
    set_menu_font(actionTextItalic, &QFont::setItalic);
    actionTextUnderline =
        makeAction(QStringLiteral("IconTextUnder.png"), tr("&Underline"), Qt::CTRL | Qt::Key_U, true);
    set_menu_font(actionTextUnderline, &QFont::setUnderline);
    connect(actionTextBold, &QAction::triggered, this, &rich_text_window::textBold);
    connect(actionTextItalic, &QAction::triggered, this, &rich_text_window::textItalic);
    connect(actionTextUnderline, &QAction::triggered, this, &rich_text_window::textUnderline);
    for (QAction *a : {actionTextBold, actionTextItalic, actionTextUnderline}) {
        a->setCheckable(true);
        tb->addAction(a);
        menu->addAction(a);
    }
    menu->addSeparator();

    auto *grp = new QActionGroup(this);
    // One connection serves the alignment actions: the group passes the triggered action to
    // textAlign, which tells them apart by it.
    connect(grp, &QActionGroup::triggered, this, &rich_text_window::textAlign);
    actionAlignLeft = makeAction(QStringLiteral("IconTextLeft.png"), tr("&Left"), Qt::CTRL | Qt::Key_L, true);
    actionAlignCenter = makeAction(QStringLiteral("IconTextCenter.png"), tr("C&enter"), Qt::CTRL | Qt::Key_E, true);
    actionAlignRight = makeAction(QStringLiteral("IconTextRight.png"), tr("&Right"), Qt::CTRL | Qt::Key_R, true);
    actionAlignJustify =
        makeAction(QStringLiteral("IconTextJustify.png"), tr("&Justify"), Qt::CTRL | Qt::Key_J, true);
    const bool rtl = QApplication::isRightToLeft();
    // In a right-to-left layout Right comes first and Left third; Justify is added after them and
    // stays last in both layouts. The order in the group is also the order in the tool bar and the
    // menu.
    const QList<QAction *> order = rtl ? QList<QAction *>{actionAlignRight, actionAlignCenter, actionAlignLeft}
                                       : QList<QAction *>{actionAlignLeft, actionAlignCenter, actionAlignRight};
    for (QAction *a : order)
        grp->addAction(a);
    grp->addAction(actionAlignJustify);
    // A group is exclusive by default, but that works on checkable actions: checking one alignment
    // then unchecks the one before.
    for (QAction *a : grp->actions())
        a->setCheckable(true);
    tb->addActions(grp->actions());
    menu->addActions(grp->actions());
    menu->addSeparator();

    QPixmap pix(16, 16);
    pix.fill(Qt::black);
    actionTextColor = new QAction(QIcon(pix), tr("&Color..."), this);
    connect(actionTextColor, &QAction::triggered, this, &rich_text_window::textColor);
    tb->addAction(actionTextColor);
    menu->addAction(actionTextColor);

    actionHighlight =
        makeAction(QStringLiteral("IconHighlight.png"), tr("&Highlight"), Qt::CTRL | Qt::Key_H, true);
    actionStrikeOut = makeAction(QStringLiteral("IconStrikeOut.png"), tr("&StrikeOut"),
                                 Qt::CTRL | Qt::SHIFT | Qt::Key_K, true);
    actionOverLine = makeAction(QStringLiteral("IconOverLine.png"), tr("&Overline"),
                                Qt::CTRL | Qt::SHIFT | Qt::Key_O, true);
    actionSuperscript = makeAction(QStringLiteral("IconSuperScript.png"), tr("&Superscript"),
                                   Qt::CTRL | Qt::SHIFT | Qt::Key_P, true);
    actionSubscript = makeAction(QStringLiteral("IconSubScript.png"), tr("&Subscript"),
                                 Qt::CTRL | Qt::SHIFT | Qt::Key_B, true);
    for (QAction *a : {actionStrikeOut, actionOverLine, actionSuperscript, actionSubscript})
        set_menu_font(a, &QFont::setItalic);
    connect(actionHighlight, &QAction::triggered, this, &rich_text_window::textHighlight);
    connect(actionStrikeOut, &QAction::triggered, this, &rich_text_window::textStrikeOut);
    connect(actionOverLine, &QAction::triggered, this, &rich_text_window::textOverLine);
    connect(actionSuperscript, &QAction::triggered, this, &rich_text_window::textSuperscript);
    connect(actionSubscript, &QAction::triggered, this, &rich_text_window::textSubscript);
    for (QAction *a : {actionHighlight, actionStrikeOut, actionOverLine, actionSuperscript, actionSubscript}) {
        a->setCheckable(true);
        tb->addAction(a);
        menu->addAction(a);
    }

    // Called at this point so that the Insert tool bar is added before the break below and stays
    // on the first line, with the second format bar starting a new one.
    createInsertActions();

    addToolBarBreak(Qt::TopToolBarArea);
    QToolBar *second = addToolBar(tr("Format Actions"));
    second->setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);

    comboStyle = new QComboBox(second);
    second->addWidget(comboStyle);
    // textStyle receives the index of the chosen item, not its text, so the order here is part of
    // the contract: "Ordered List (Decimal)" arrives as 4. Moving or inserting an item means
    // changing textStyle too.
    comboStyle->addItems({QStringLiteral("Standard"), QStringLiteral("Bullet List (Disc)"),
                          QStringLiteral("Bullet List (Circle)"), QStringLiteral("Bullet List (Square)"),
                          QStringLiteral("Ordered List (Decimal)"), QStringLiteral("Ordered List (Alpha lower)"),
                          QStringLiteral("Ordered List (Alpha upper)"), QStringLiteral("Ordered List (Roman lower)"),
                          QStringLiteral("Ordered List (Roman upper)")});
    // activated is sent for a choice by the user, not for setCurrentIndex in code, so showing the
    // style at the cursor does not apply it again.
    connect(comboStyle, &QComboBox::activated, this, &rich_text_window::textStyle);
    // A style or a font chosen, typing goes on in the text, not into the box
    // (where a letter would choose another item).
    connect(comboStyle, &QComboBox::activated, this, [this] { editing_area->setFocus(Qt::OtherFocusReason); });

    comboFont = new QFontComboBox(second);
    second->addWidget(comboFont);
    connect(comboFont, &QComboBox::textActivated, this, &rich_text_window::textFamily);
    connect(comboFont, &QComboBox::textActivated, this, [this] { editing_area->setFocus(Qt::OtherFocusReason); });

    comboSize = new QComboBox(second);
    comboSize->setObjectName(QStringLiteral("comboSize"));
    second->addWidget(comboSize);
    // Must come before lineEdit() is used below, since a combo box that is not editable has no
    // line edit and returns null.
    comboSize->setEditable(true);
    for (int size : QFontDatabase::standardSizes())
        comboSize->addItem(QString::number(size));
    connect(comboSize, &QComboBox::textActivated, this, &rich_text_window::textSize);
    // A typed size is taken as it is, never put in the list: the list holds
    // the usual sizes, and a size refused never stays in it.
    comboSize->setInsertPolicy(QComboBox::NoInsert);
    // With NoInsert, Return on a size that is not in the list sends no textActivated, so it is
    // applied here. A listed size such as 12 already arrives through textActivated and is skipped
    // by the check, which keeps it from being applied twice; 13, which is not a standard size,
    // takes this path.
    connect(comboSize->lineEdit(), &QLineEdit::returnPressed, this, [this] {
        if (comboSize->findText(comboSize->currentText()) < 0)
            textSize(comboSize->currentText());
    });
    // When the application font's size is not in the list, findText gives -1 and the box starts
    // with no item chosen.
    comboSize->setCurrentIndex(comboSize->findText(QString::number(QApplication::font().pointSize())));
}

void rich_text_window::createInsertActions()
{
    QToolBar *tb = addToolBar(tr("Insert Actions"));
    QMenu *menu = menuBar()->addMenu(tr("I&nsert"));
    // The hook runs before the table and symbol actions are added, so whatever a derived editor
    // adds comes first in both the menu and the tool bar.
    addLeadingInsertActions(menu, tb);
    actionInsertTable = makeAction(QStringLiteral("IconTable.png"), tr("Insert &Table"), Qt::CTRL | Qt::Key_T, true);
    connect(actionInsertTable, &QAction::triggered, this, &rich_text_window::CreateanewTable);
    actionInsertSymbol =
        makeAction(QStringLiteral("IconSymbol.png"), tr("Insert S&ymbol"), Qt::CTRL | Qt::Key_M, true);
    connect(actionInsertSymbol, &QAction::triggered, this, &rich_text_window::addSymbol);
    for (QAction *a : {actionInsertTable, actionInsertSymbol}) {
        tb->addAction(a);
        menu->addAction(a);
    }
    menu->addSeparator();
}

// Call it once for an editing area: the connections are not unique, so a second call would make
// one click on Undo undo two steps.
void rich_text_window::wireEditingArea()
{
    QTextEdit *e = editing_area;
    connect(e, &QTextEdit::currentCharFormatChanged, this, &rich_text_window::currentCharFormatChanged);
    connect(e, &QTextEdit::cursorPositionChanged, this, &rich_text_window::cursorPositionChanged);

    // The signals connected above tell of later changes, so the font, colour and alignment at the
    // start are shown by hand.
    showFont(e->font());
    showColor(e->textColor());
    showAlignment(e->alignment());

    // Undo and redo signals come from the document, not from the edit. If the edit were given
    // another document, these connections would stay with the old one.
    connect(e->document(), &QTextDocument::undoAvailable, actionUndo, &QAction::setEnabled);
    connect(e->document(), &QTextDocument::redoAvailable, actionRedo, &QAction::setEnabled);
    actionUndo->setEnabled(e->document()->isUndoAvailable());
    actionRedo->setEnabled(e->document()->isRedoAvailable());
    connect(actionUndo, &QAction::triggered, this, &rich_text_window::undoText);
    connect(actionRedo, &QAction::triggered, this, &rich_text_window::redoText);
    // Cut and Copy start disabled; copyAvailable switches them on when a selection appears and off
    // when it goes.
    actionCut->setEnabled(false);
    actionCopy->setEnabled(false);
    // The connection to a virtual slot calls the derived editor's override, if there is one,
    // whereas Copy and Paste go straight to the text edit.
    connect(actionCut, &QAction::triggered, this, &rich_text_window::cutSelection);
    connect(actionCopy, &QAction::triggered, e, &QTextEdit::copy);
    connect(actionPaste, &QAction::triggered, e, &QTextEdit::paste);
    connect(e, &QTextEdit::copyAvailable, actionCut, &QAction::setEnabled);
    connect(e, &QTextEdit::copyAvailable, actionCopy, &QAction::setEnabled);
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &rich_text_window::clipboardDataChanged);

    // With this policy the text edit sends customContextMenuRequested instead of opening its own
    // standard menu.
    e->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(e, &QTextEdit::customContextMenuRequested, this, &rich_text_window::RContext);
    e->installEventFilter(this);
}

bool rich_text_window::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != editing_area || event->type() != QEvent::KeyPress)
        return QMainWindow::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    // Shift+Tab usually arrives as Key_Backtab, but Key_Tab with the Shift modifier is also taken
    // as a step back.
    const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
    // Tab together with Ctrl or Alt is not a move between cells and goes on its normal way.
    if (!tab || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return QMainWindow::eventFilter(watched, event);
    const bool forward = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
    bool moved = false;
    // changeText has to run the change before it returns, because moved is read right after it.
    // The step is wrapped because Tab in the last cell appends a row; if an override does not run
    // the change, moved stays false.
    changeText([&] { moved = tab_to_table_cell(editing_area, forward); });
    // True stops the key here, so no tab character is typed into the cell; outside a table it is
    // false and the text edit handles the key as usual.
    return moved;
}

void rich_text_window::cutSelection() { editing_area->cut(); }

void rich_text_window::undoText() { editing_area->undo(); }

void rich_text_window::redoText() { editing_area->redo(); }

void rich_text_window::clipboardDataChanged()
{
    // actionPaste is null until createEditActions has made it.
    if (!actionPaste)
        return;
    // Without clipboard data to look at, Paste keeps its present state. Content with no text, such
    // as a bare image, disables it.
    if (const QMimeData *md = QApplication::clipboard()->mimeData())
        actionPaste->setEnabled(md->hasText());
}

void rich_text_window::addFormatEntries(QMenu *menu)
{
    // These are the same action objects as in the menu bar, so check marks and enabled states
    // agree, and deleting the context menu leaves them alive.
    menu->addAction(actionTextColor);
    menu->addAction(actionTextBold);
    menu->addAction(actionTextItalic);
    menu->addAction(actionTextUnderline);
    menu->addSeparator();
    menu->addAction(actionAlignLeft);
    menu->addAction(actionAlignRight);
    menu->addAction(actionAlignCenter);
    menu->addAction(actionAlignJustify);
}

void rich_text_window::addTableOptionMenu(QMenu *menu, bool in_table)
{
    QMenu *table = menu->addMenu(QIcon(icon_folder + QStringLiteral("IconTable.png")), tr("Table Option"));
    table->addAction(tr("Insert Table here"), this, &rich_text_window::CreateanewTable);
    // Outside a table the submenu ends with the insert entry, as the entries below act on the
    // table at the caret.
    if (!in_table)
        return;
    table->addAction(QIcon(icon_folder + QStringLiteral("IconTable.png")),
                     tr("Table (this) Propriety BackgroundColor, Padding, Spacing"), this,
                     &rich_text_window::TableSetting);
    table->addAction(QIcon(icon_folder + QStringLiteral("IconTableRow.png")), tr("Merge selected cell (if select)"),
                     this, &rich_text_window::MergeCellByCursorPosition);
    table->addAction(tr("Append Row on this table"), this, &rich_text_window::AppendTableRows);
    table->addAction(tr("Append Cools on this table"), this, &rich_text_window::AppendTableCools);
    table->addAction(tr("Remove this row"), this, &rich_text_window::RemoveRowByCursorPosition);
    table->addAction(tr("Remove this cool"), this, &rich_text_window::RemoveCoolByCursorPosition);
    table->addAction(tr("Set Cell backgroundColor"), this, &rich_text_window::SetTableCellColor);
    table->addAction(tr("Set Cell Width"), this, &rich_text_window::SetColumLarge);
}

QMenu *rich_text_window::buildContextMenu()
{
    // Cursor and table are recorded as they stand when the menu is built. current_table is a
    // guarded pointer and turns null if the table is deleted later. The table slots in the submenu
    // do not use it but look the table up again from the cursor.
    saved_cursor = editing_area->textCursor();
    current_table = saved_cursor.currentTable();
    auto *menu = new QMenu(this);
    addFormatEntries(menu);
    addTableOptionMenu(menu, current_table != nullptr);
    return menu;
}

void rich_text_window::RContext(const QPoint &)
{
    QMenu *menu = buildContextMenu();
    // exec returns after the menu has closed and the chosen action has run, so deleting the menu
    // next is in order. Without the delete, each right click would leave one more menu as a child
    // of the window.
    menu->exec(QCursor::pos());
    delete menu;
}

void rich_text_window::addSymbol()
{
    auto *picker = new CharacterWindow;
    // The Dialog flag keeps the picker a window of its own; setParent without flags would embed it
    // in the editor. The window now owns it, and setParent hides a widget, so show() has to come
    // after.
    picker->setParent(this, Qt::Dialog);
    picker->setAttribute(Qt::WA_DeleteOnClose);
    // The editor stays usable while the picker is open, so the caret can be moved between two
    // insertions.
    picker->setWindowModality(Qt::NonModal);
    connect(picker, &CharacterWindow::insertRequested, this, &rich_text_window::insertSymbols);
    picker->show();
}

void rich_text_window::insertSymbols(const QString &text)
{
    // Permission is asked at each insertion, not when the picker opens, since the caret may have
    // moved to another place meanwhile. Empty text ends here without reaching changeText.
    if (text.isEmpty() || !insertionAllowed())
        return;
    changeText([&] { editing_area->textCursor().insertText(text); });
}
