#pragma once
// What the program's two rich-text editors share: the edit, format and insert
// actions with their menus and tool bars, the character and paragraph
// formatting and its feedback from the cursor, tables and their context menu,
// printing, print preview and PDF export, and the symbol picker. An editor
// derives from it, builds its form, hands over its editing area and calls the
// builders; it adds its own file actions.
#include <QKeySequence>
#include <QMainWindow>
#include <QPointer>
#include <QTextCursor>
#include <QTextTable>
#include <functional>

class QAction;
class QActionGroup;
class QComboBox;
class QFontComboBox;
class QMenu;
class QPrinter;
class QTextCharFormat;
class QTextEdit;
class QToolBar;

// The HTML of a new centred table: `columns` empty cells in each of `rows`
// rows, `percent` of the page wide.
QString new_table_html(int columns, int rows, int percent);
// Tab and Shift+Tab in a table: the caret goes to the next or the previous
// cell, its content selected; Tab in the last cell first appends a row,
// Shift+Tab in the first stays. False, nothing done, outside a table.
bool tab_to_table_cell(QTextEdit *edit, bool forward);

class rich_text_window : public QMainWindow {
    Q_OBJECT
public:
    explicit rich_text_window(QWidget *parent = nullptr);

    QTextEdit *editingArea() const { return editing_area; }
    QAction *actionUndo = nullptr, *actionRedo = nullptr, *actionCut = nullptr, *actionCopy = nullptr,
            *actionPaste = nullptr;
    QAction *actionTextBold = nullptr, *actionTextItalic = nullptr, *actionTextUnderline = nullptr;
    QAction *actionAlignLeft = nullptr, *actionAlignCenter = nullptr, *actionAlignRight = nullptr,
            *actionAlignJustify = nullptr;
    QAction *actionTextColor = nullptr, *actionHighlight = nullptr, *actionStrikeOut = nullptr,
            *actionOverLine = nullptr, *actionSuperscript = nullptr, *actionSubscript = nullptr;
    QAction *actionInsertTable = nullptr, *actionInsertSymbol = nullptr;
    QComboBox *comboStyle = nullptr;
    QFontComboBox *comboFont = nullptr;
    QComboBox *comboSize = nullptr;

    // The context menu of the editing area as the cursor stands now (owned by the caller).
    QMenu *buildContextMenu();

public slots:
    void filePrint();
    void filePrintPreview();
    void filePrintPdf();
    void textBold();
    void textUnderline();
    void textItalic();
    void textFamily(const QString &f);
    void textSize(const QString &p);
    void textStyle(int styleIndex);
    void textColor();
    void textAlign(QAction *a);
    void textSuperscript();
    void textSubscript();
    void textHighlight();
    void textStrikeOut();
    void textOverLine();
    void currentCharFormatChanged(const QTextCharFormat &format);
    void cursorPositionChanged();
    void clipboardDataChanged();
    void printPreview(QPrinter *printer);
    virtual void RContext(const QPoint &pos);
    void CreateanewTable();
    void TableSetting();
    void MergeCellByCursorPosition();
    void AppendTableRows();
    void AppendTableCools();
    void RemoveRowByCursorPosition();
    void RemoveCoolByCursorPosition();
    void SetTableCellColor();
    void SetColumLarge();
    void addSymbol();
    // The picker's Insert: the characters go in at the cursor, one undo step,
    // where insertionAllowed lets them.
    virtual void insertSymbols(const QString &text);
    // The Undo and Redo actions; an editor that protects parts of its text
    // checks what they bring back.
    virtual void undoText();
    virtual void redoText();

protected:
    // Tab and Shift+Tab in a table of the editing area move between its cells.
    bool eventFilter(QObject *watched, QEvent *event) override;
    void setEditingArea(QTextEdit *edit) { editing_area = edit; }
    QAction *makeAction(const QString &icon, const QString &text, const QKeySequence &key, bool low_priority);

    // Builders, in this order: the edit actions, then the format actions
    // (which build the insert actions and the second format tool bar).
    void createEditActions();
    void createFormatActions();
    void createInsertActions();
    // The statement editor puts its image action first in the insert menu.
    virtual void addLeadingInsertActions(QMenu *, QToolBar *) {}
    // Connects the editing area to the actions and shows its current format.
    void wireEditingArea();

    // The parts of a context menu: the format entries and the "Table Option" submenu.
    void addFormatEntries(QMenu *menu);
    void addTableOptionMenu(QMenu *menu, bool in_table);

    void applyCharFormat(const QTextCharFormat &format);
    void showFont(const QFont &f);
    void showColor(const QColor &c);
    void showAlignment(Qt::Alignment a);

    // The HTML that the print preview and the PDF show.
    virtual QString printHtml() const;
    // Whether a new table or picked symbols may go where the cursor stands.
    virtual bool insertionAllowed() { return true; }
    // Runs a change of the editing area's text made by an action (a new
    // table, its rows and columns, a Tab past the last cell); an editor that
    // protects parts of its text checks the change.
    virtual void changeText(const std::function<void()> &change) { change(); }
    virtual void cutSelection();

    QTextEdit *editing_area = nullptr;
    QTextCursor saved_cursor;
    QPointer<QTextTable> current_table;
    bool preview_fits_width = false;
};
