/*
 * Wraps the character grid in a window where the user picks a font, size, style and subset and
 * collects clicked characters in an editable line. The combo boxes drive the grid through signals,
 * and the grid sends each chosen character back into the line. From there the text goes to the
 * clipboard or out through insertRequested(). The style and size lists depend on the font and are
 * refilled whenever it changes.
 */
#include "texttools/character_window.h"
#include "texttools/character_widget.h"
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

CharacterWindow::CharacterWindow(QWidget *parent) : QMainWindow(parent)
{
    auto *centralWidget = new QWidget;
    auto *fontLabel = new QLabel(tr("Font:"));
    auto *sizeLabel = new QLabel(tr("Size:"));
    auto *styleLabel = new QLabel(tr("Style:"));
    auto *fontMergingLabel = new QLabel(tr("Automatic Font Merging:"));
    auto *subsetLabel = new QLabel(tr("Subset:"));
    subsetCombo_ = new QComboBox;
    fontCombo_ = new QFontComboBox;
    sizeCombo_ = new QComboBox;
    styleCombo_ = new QComboBox;
    fontMerging_ = new QCheckBox;
    fontMerging_->setChecked(true);

    scroll_area = new QScrollArea;
    characterWidget = new CharacterWidget(this);
    // The scroll area takes ownership of the grid. It does not stretch the grid, so the scroll
    // range follows the size the grid gives itself.
    scroll_area->setWidget(characterWidget);

    // Combo entries are added in the order of subsets_, so a combo index is also an index into
    // that list; select_box() relies on this.
    fillSubsets();
    for (const symbol_subset &s : subsets_)
        subsetCombo_->addItem(s.name);

    setMinimumWidth(30);
    // Fills the lists for the initial font by hand, since no change signal has been connected yet.
    findStyles(fontCombo_->currentFont());
    findSizes(fontCombo_->currentFont());

    lineEdit_ = new QLineEdit;
    clipboardButton_last = new QPushButton(tr("&Copy last to clipboard"));
    clipboardButton = new QPushButton(tr("&Copy to clipboard"));
    insertButton_ = new QPushButton(tr("&Insert"));
    insertButton_->setToolTip(tr("Insert the characters of the line into the text"));

    // Qt calls these slots in the order they were connected: both lists are refilled before the
    // grid takes over the new family.
    connect(fontCombo_, &QFontComboBox::currentFontChanged, this, &CharacterWindow::findStyles);
    connect(fontCombo_, &QFontComboBox::currentFontChanged, this, &CharacterWindow::findSizes);
    connect(fontCombo_, &QFontComboBox::currentFontChanged, characterWidget, &CharacterWidget::updateFont);
    // The item's text on a change of item, not on every character typed.
    connect(sizeCombo_, &QComboBox::currentIndexChanged, characterWidget,
            [this](int index) { characterWidget->updateSize(sizeCombo_->itemText(index)); });
    connect(styleCombo_, &QComboBox::currentIndexChanged, characterWidget,
            [this](int index) { characterWidget->updateStyle(styleCombo_->itemText(index)); });
    connect(characterWidget, &CharacterWidget::characterSelected, this, &CharacterWindow::insertCharacter);
    connect(clipboardButton, &QPushButton::clicked, this, &CharacterWindow::updateClipboard);
    connect(clipboardButton_last, &QPushButton::clicked, this, &CharacterWindow::updateClipboard_last);
    connect(insertButton_, &QPushButton::clicked, this, &CharacterWindow::insertCollected);
    connect(fontMerging_, &QCheckBox::toggled, characterWidget, &CharacterWidget::updateFontMerging);
    // Unlike currentIndexChanged, activated is also sent when the user picks the current entry
    // again, so the same subset can be scrolled back into view.
    connect(subsetCombo_, &QComboBox::activated, this, &CharacterWindow::select_box);

    // Two rows of controls and the line above its buttons: in every language
    // the window is narrow enough for a laptop's screen at 150 %, Insert in view.
    auto *controlsLayout = new QHBoxLayout;
    controlsLayout->addWidget(fontLabel);
    controlsLayout->addWidget(fontCombo_, 1);
    controlsLayout->addWidget(sizeLabel);
    controlsLayout->addWidget(sizeCombo_, 1);
    controlsLayout->addWidget(styleLabel);
    controlsLayout->addWidget(styleCombo_, 1);
    auto *subsetLayout = new QHBoxLayout;
    subsetLayout->addWidget(fontMergingLabel);
    subsetLayout->addWidget(fontMerging_);
    subsetLayout->addSpacing(12);
    subsetLayout->addWidget(subsetLabel);
    subsetLayout->addWidget(subsetCombo_, 1);
    subsetLayout->addStretch(1);

    auto *lineLayout = new QVBoxLayout;
    lineLayout->addWidget(lineEdit_);
    auto *buttonsLayout = new QHBoxLayout;
    buttonsLayout->addStretch(1);
    buttonsLayout->addWidget(clipboardButton_last);
    buttonsLayout->addWidget(clipboardButton);
    buttonsLayout->addWidget(insertButton_);
    lineLayout->addLayout(buttonsLayout);

    auto *centralLayout = new QVBoxLayout;
    centralLayout->addLayout(controlsLayout);
    centralLayout->addLayout(subsetLayout);
    centralLayout->addWidget(scroll_area, 1);
    centralLayout->addSpacing(4);
    centralLayout->addLayout(lineLayout);
    centralWidget->setLayout(centralLayout);

    // Comes after the connections, so that the change of index also reaches the grid as a font
    // size.
    sizeCombo_->setCurrentIndex(7);
    setCentralWidget(centralWidget);
    setWindowTitle(tr("Character Map"));
    // The window may be made narrow, but it opens wide enough for every caption
    // of its controls row.
    resize(sizeHint().expandedTo(centralLayout->minimumSize()));
}

void CharacterWindow::fillSubsets()
{
    // Each number is the grid box of the subset's first character, so it depends on the grid's
    // code ranges: 0x20 to 0x7E fill boxes 0 to 94, and Latin-1 Supplement starts at 95. Its 96
    // characters put Latin Extended-A at 191. Adding or removing a code in the ranges shifts the
    // number of every subset after it.
    subsets_ = {
        {tr("Basic Latin"), 0},
        {tr("Latin-1 Supplement"), 95},
        {tr("Latin Extended-A"), 191},
        {tr("Latin Extended-B"), 319},
        {tr("IPA extensions"), 527},
        {tr("Spacing Modifier Letters"), 623},
        {tr("Combining Diacritical Marks"), 703},
        {tr("Greek and Coptic"), 819},
        {tr("Cyrillic"), 952},
        {tr("Cyrillic Supplement"), 1208},
        {tr("Arabic"), 1256},
        {tr("Thai"), 1257},
        {tr("Phonetic Extensions"), 1258},
        {tr("Phonetic Extensions Supplement"), 1386},
        {tr("Combining Diacritical Marks Supplement"), 1450},
        {tr("Latin Extended Additional"), 1463},
        {tr("Greek Extended"), 1719},
        {tr("General Punctuation"), 1957},
        {tr("Superscripts and Subscripts"), 2015},
        {tr("Currency Symbols"), 2050},
        {tr("Letterlike Symbols"), 2081},
        {tr("Number Forms"), 2109},
        {tr("Arrows"), 2159},
        {tr("Mathematical Operators"), 2250},
        {tr("Miscellaneous Technical"), 2492},
        {tr("Enclosed Alphanumerics"), 2613},
        {tr("Geometric Shapes"), 2772},
        {tr("Dingbats"), 3067},
        {tr("Glagolitic"), 3140},
        {tr("Supplemental Punctuation"), 3172},
        {tr("Modifier Tone Letters"), 3173},
        {tr("Phags-pa"), 3318},
        {tr("Alphabetic Presentation Forms"), 3368},
    };
}

void CharacterWindow::findStyles(const QFont &font)
{
    // Read before clear(), so the chosen style survives a change to a font that has it too.
    const QString currentItem = styleCombo_->currentText();
    styleCombo_->clear();
    const QStringList styles = QFontDatabase::styles(font.family());
    for (const QString &style : styles)
        styleCombo_->addItem(style);
    const int styleIndex = styleCombo_->findText(currentItem, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // A style the new family lacks falls back to the first in its list.
    styleCombo_->setCurrentIndex(styleIndex == -1 ? 0 : styleIndex);
}

void CharacterWindow::findSizes(const QFont &font)
{
    const QString currentSize = sizeCombo_->currentText();
    {
        // Keeps the grid from being resized for each intermediate state while the list is rebuilt.
        // The inner scope ends the blocking before the final choice is made, so that choice can
        // reach the grid.
        const QSignalBlocker blocker(sizeCombo_);
        sizeCombo_->clear();
        const QString style = QFontDatabase::styleString(font);
        // A scalable font offers the standard sizes and lets the user type others. A font that is
        // not scalable offers just the sizes it comes in, with typing switched off.
        if (QFontDatabase::isSmoothlyScalable(font.family(), style)) {
            const QList<int> sizes = QFontDatabase::standardSizes();
            for (int size : sizes) {
                sizeCombo_->addItem(QString::number(size));
                sizeCombo_->setEditable(true);
            }
        } else {
            const QList<int> sizes = QFontDatabase::smoothSizes(font.family(), style);
            for (int size : sizes) {
                sizeCombo_->addItem(QString::number(size));
                sizeCombo_->setEditable(false);
            }
        }
    }
    const int sizeIndex = sizeCombo_->findText(currentSize, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // If the former size is not in the new list, the entry a third of the way down is taken: index
    // 6 of 18 entries.
    if (sizeIndex == -1)
        sizeCombo_->setCurrentIndex(std::max(0, sizeCombo_->count() / 3));
    else
        sizeCombo_->setCurrentIndex(sizeIndex);
}

// Goes in at the cursor and replaces any selected text, so characters can also be added in the
// middle of the line.
void CharacterWindow::insertCharacter(const QString &character) { lineEdit_->insert(character); }

void CharacterWindow::insertCollected()
{
    const QString text = lineEdit_->text();
    // Nothing is sent for an empty line, so receivers do not get an empty insertion.
    if (text.isEmpty())
        return;
    emit insertRequested(text);
    // Cleared after sending, so a second click does not insert the same text again.
    lineEdit_->clear();
}

void CharacterWindow::updateClipboard()
{
    QClipboard *clipboard = QApplication::clipboard();
    clipboard->setText(lineEdit_->text(), QClipboard::Clipboard);
    // Only some platforms, such as X11, have a separate selection for pasting with the middle
    // button; it is filled as well where it exists.
    if (clipboard->supportsSelection())
        clipboard->setText(lineEdit_->text(), QClipboard::Selection);
}

void CharacterWindow::updateClipboard_last()
{
    const QString text = lineEdit_->text();
    // An empty line leaves the clipboard as it was, whereas updateClipboard() copies the empty
    // text.
    if (text.isEmpty())
        return;
    // The last character, a surrogate pair counted as one.
    QString last = text.right(1);
    // The line can be typed into, so it may hold characters beyond 0xFFFF. Such a character takes
    // two QChars, and copying only the last would give half of it.
    if (text.size() > 1 && text.at(text.size() - 1).isLowSurrogate() && text.at(text.size() - 2).isHighSurrogate())
        last = text.right(2);
    QClipboard *clipboard = QApplication::clipboard();
    clipboard->setText(last, QClipboard::Clipboard);
    if (clipboard->supportsSelection())
        clipboard->setText(last, QClipboard::Selection);
}

void CharacterWindow::select_box(int comboBox_index)
{
    // Also covers the -1 that a combo box uses for no entry.
    if (comboBox_index < 0 || comboBox_index >= static_cast<int>(subsets_.size()))
        return;
    const int box = static_cast<int>(subsets_[static_cast<size_t>(comboBox_index)].first_box);
    // Turns the box number into pixels. Greek and Coptic begins at box 819, which is row 51,
    // column 3, so with boxes of 40 the bars go to 2040 and 120. The box size is read afresh
    // because it grows with the font, and a scroll bar limits values beyond its range itself.
    scroll_area->verticalScrollBar()->setValue((box / characterWidget->boxColumns()) * characterWidget->boxSize());
    scroll_area->horizontalScrollBar()->setValue((box % characterWidget->boxColumns()) * characterWidget->boxSize());
}
