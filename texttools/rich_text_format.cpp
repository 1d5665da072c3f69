/*
 * Applies character, paragraph and list formatting to the editing area and keeps the toolbar in
 * step with the text at the cursor. The character slots each build a format holding just the
 * property they change and pass it to applyCharFormat, which merges it into the text. In the other
 * direction, cursorPositionChanged reads the alignment and current format back and hands them to
 * the show methods, which set the buttons, boxes and colour icon. The slots for toggled properties
 * read the new state from their action, so the action must have changed before the slot runs.
 */
#include "app/input_dialogs.h"
#include "app/number_fields.h"
#include "texttools/rich_text_window.h"
#include <QAction>
#include <QComboBox>
#include <QFontComboBox>
#include <QFontInfo>
#include <QPixmap>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextList>

// Merging changes the properties set in the format and leaves the others alone, so bold text stays
// bold when its colour changes. Without a selection the word under the cursor is taken; this
// happens on a copy of the text cursor, so the user sees no selection appear. The second merge
// goes to the editor itself, so that text typed next has the format too.
void rich_text_window::applyCharFormat(const QTextCharFormat &format)
{
    QTextCursor cursor = editing_area->textCursor();
    if (!cursor.hasSelection())
        cursor.select(QTextCursor::WordUnderCursor);
    cursor.mergeCharFormat(format);
    editing_area->mergeCurrentCharFormat(format);
}

void rich_text_window::textBold()
{
    QTextCharFormat fmt;
    fmt.setFontWeight(actionTextBold->isChecked() ? QFont::Bold : QFont::Normal);
    applyCharFormat(fmt);
}

void rich_text_window::textUnderline()
{
    QTextCharFormat fmt;
    fmt.setUnderlineStyle(actionTextUnderline->isChecked() ? QTextCharFormat::SingleUnderline
                                                           : QTextCharFormat::NoUnderline);
    applyCharFormat(fmt);
}

void rich_text_window::textItalic()
{
    QTextCharFormat fmt;
    fmt.setFontItalic(actionTextItalic->isChecked());
    applyCharFormat(fmt);
}

void rich_text_window::textOverLine()
{
    QTextCharFormat fmt;
    fmt.setFontOverline(actionOverLine->isChecked());
    applyCharFormat(fmt);
}

void rich_text_window::textStrikeOut()
{
    QTextCharFormat fmt;
    fmt.setFontStrikeOut(actionStrikeOut->isChecked());
    applyCharFormat(fmt);
}

void rich_text_window::textSuperscript()
{
    QTextCharFormat fmt;
    fmt.setVerticalAlignment(actionSuperscript->isChecked() ? QTextCharFormat::AlignSuperScript
                                                            : QTextCharFormat::AlignNormal);
    // Superscript and subscript are values of one alignment property, so setting either replaces
    // the other and both buttons must not stay pressed.
    actionSubscript->setChecked(false);
    applyCharFormat(fmt);
}

void rich_text_window::textSubscript()
{
    QTextCharFormat fmt;
    fmt.setVerticalAlignment(actionSubscript->isChecked() ? QTextCharFormat::AlignSubScript
                                                          : QTextCharFormat::AlignNormal);
    actionSuperscript->setChecked(false);
    applyCharFormat(fmt);
}

void rich_text_window::textHighlight()
{
    QTextCharFormat fmt;
    // Switching off paints a white background instead of removing the property;
    // cursorPositionChanged looks for yellow, so such text shows the button released.
    fmt.setBackground(QBrush(actionHighlight->isChecked() ? Qt::yellow : Qt::white, Qt::SolidPattern));
    applyCharFormat(fmt);
}

void rich_text_window::textFamily(const QString &f)
{
    QTextCharFormat fmt;
    fmt.setFontFamilies({f});
    applyCharFormat(fmt);
}

void rich_text_window::textSize(const QString &p)
{
    // The sizes a font takes: from the smallest of the list to far above the largest.
    constexpr double kSmallest = 1, kLargest = 1638;
    double size = 0;
    const typed_number_fault fault = read_typed_number(p.trimmed(), kSmallest, kLargest, 2, size);
    if (fault != typed_number_fault::none) {
        // The box shows the size of the text again, as it did before the
        // typing: the message names it.
        showFont(editing_area->currentCharFormat().font());
        // The box is read here for the size to name, so showFont has to run before this call.
        refuse_typed_number(comboSize, p.trimmed(), fault, QString::number(kSmallest), QString::number(kLargest),
                            comboSize->currentText());
        return;
    }
    QTextCharFormat fmt;
    fmt.setFontPointSize(size);
    applyCharFormat(fmt);
}

// Index 0 takes the selected paragraphs out of their lists; other indexes put them into a list
// with the chosen marker.
void rich_text_window::textStyle(int styleIndex)
{
    QTextCursor cursor = editing_area->textCursor();
    if (styleIndex == 0) {
        // Each paragraph keeps its own format, out of its list: merging an
        // object index of -1 would merge nothing.
        const QTextDocument *doc = editing_area->document();
        QTextBlock block = doc->findBlock(cursor.selectionStart());
        const QTextBlock last = doc->findBlock(cursor.selectionEnd());
        // The edit block joins the changes to all the paragraphs into a single undo step.
        cursor.beginEditBlock();
        for (;; block = block.next()) {
            QTextBlockFormat bfmt = block.blockFormat();
            bfmt.setObjectIndex(-1);
            QTextCursor(block).setBlockFormat(bfmt);
            // Testing after the change means that a selection within one paragraph still gets that
            // paragraph done.
            if (block == last || !block.isValid())
                break;
        }
        cursor.endEditBlock();
        return;
    }
    // Index 1, and any index without a case below, keeps the disc.
    QTextListFormat::Style style = QTextListFormat::ListDisc;
    switch (styleIndex) {
    case 2: style = QTextListFormat::ListCircle; break;
    case 3: style = QTextListFormat::ListSquare; break;
    case 4: style = QTextListFormat::ListDecimal; break;
    case 5: style = QTextListFormat::ListLowerAlpha; break;
    case 6: style = QTextListFormat::ListUpperAlpha; break;
    case 7: style = QTextListFormat::ListLowerRoman; break;
    case 8: style = QTextListFormat::ListUpperRoman; break;
    default: break;
    }
    cursor.beginEditBlock();
    QTextBlockFormat blockFmt = cursor.blockFormat();
    QTextListFormat listFmt;
    // Inside a list, its format is kept and just the marker changes. Otherwise the paragraph's
    // indent moves into the list: indent 2 becomes list indent 3 and the paragraph goes to 0, so
    // that the indent is not counted twice.
    if (cursor.currentList()) {
        listFmt = cursor.currentList()->format();
    } else {
        listFmt.setIndent(blockFmt.indent() + 1);
        blockFmt.setIndent(0);
        cursor.setBlockFormat(blockFmt);
    }
    listFmt.setStyle(style);
    cursor.createList(listFmt);
    cursor.endEditBlock();
}

void rich_text_window::textColor()
{
    const QColor col = choose_color(this, editing_area->textColor());
    // An invalid colour leaves both the text and the icon unchanged.
    if (!col.isValid())
        return;
    QTextCharFormat fmt;
    fmt.setForeground(QBrush(col, Qt::SolidPattern));
    applyCharFormat(fmt);
    showColor(col);
}

void rich_text_window::textAlign(QAction *a)
{
    if (a == actionAlignLeft)
        editing_area->setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
    else if (a == actionAlignCenter)
        editing_area->setAlignment(Qt::AlignHCenter);
    else if (a == actionAlignRight)
        editing_area->setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
    else if (a == actionAlignJustify)
        editing_area->setAlignment(Qt::AlignJustify);
}

void rich_text_window::currentCharFormatChanged(const QTextCharFormat &format)
{
    showFont(format.font());
    showColor(format.foreground().color());
}

void rich_text_window::cursorPositionChanged()
{
    showAlignment(editing_area->alignment());
    const QTextCharFormat fmt = editing_area->currentCharFormat();
    currentCharFormatChanged(fmt);
    // The brushes are compared whole, colour and pattern, so a background in another shade does
    // not press the button.
    actionHighlight->setChecked(fmt.background() == QBrush(Qt::yellow, Qt::SolidPattern));
}

void rich_text_window::showFont(const QFont &f)
{
    // QFontInfo names the family really used for drawing, which can differ from the requested one
    // when that is not installed.
    comboFont->setCurrentIndex(comboFont->findText(QFontInfo(f).family(), Qt::MatchExactly | Qt::MatchCaseSensitive));
    // A fractional size shows as typed (10.5, not 11): the combo box would
    // otherwise take the rounded entry as a new choice.
    // A size the list does not hold (7.5) is shown all the same, never an empty box.
    const QString size = QString::number(f.pointSizeF());
    const int listed = comboSize->findText(size);
    if (listed >= 0)
        comboSize->setCurrentIndex(listed);
    else
        comboSize->setEditText(size);
    // Any weight above normal counts as bold here, demi-bold included, and in the next line
    // oblique counts as italic.
    actionTextBold->setChecked(f.weight() > QFont::Normal);
    actionTextItalic->setChecked(f.style() != QFont::StyleNormal);
    actionTextUnderline->setChecked(f.underline());
    actionOverLine->setChecked(f.overline());
    actionStrikeOut->setChecked(f.strikeOut());
}

void rich_text_window::showColor(const QColor &c)
{
    QPixmap pix(16, 16);
    pix.fill(c);
    actionTextColor->setIcon(QIcon(pix));
}

void rich_text_window::showAlignment(Qt::Alignment a)
{
    // Bits are tested instead of the whole value because the alignment can carry further flags,
    // such as AlignAbsolute.
    if (a & Qt::AlignLeft)
        actionAlignLeft->setChecked(true);
    else if (a & Qt::AlignHCenter)
        actionAlignCenter->setChecked(true);
    else if (a & Qt::AlignRight)
        actionAlignRight->setChecked(true);
    else if (a & Qt::AlignJustify)
        actionAlignJustify->setChecked(true);
}
