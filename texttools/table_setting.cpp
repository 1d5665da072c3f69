/*
 * Keeps a copy of a table's format in step with the dialog's fields. SetFormat loads the copy and
 * fills the fields with their signals blocked; after that each change of a field, a chosen colour
 * and the closing of the window run UpdateFormats, which writes the fields back into the copy. The
 * table itself is not changed here: the caller fetches the copy with GetFormat and applies it.
 */
#include "texttools/table_setting.h"
#include "app/field_guards.h"
#include "app/input_dialogs.h"
#include <QAction>
#include <QCloseEvent>
#include <QPixmap>
#include <QSignalBlocker>
#include <QTextTable>

// Turns null by itself when the dialog is destroyed with its parent, and the next call of self
// then creates a new one.
QPointer<Table_Setting> Table_Setting::instance;

int table_alignment_code(const QString &text)
{
    if (!text.startsWith(QLatin1Char('[')))
        return 0;
    // For "[4] AlignHCenter" the bracket is found at 2 and mid(1, 1) is "4". "[]" leaves an empty
    // string, which fails to convert and gives 0.
    const int close = text.indexOf(QLatin1Char(']'), 1);
    if (close < 0)
        return 0;
    bool ok = false;
    const int code = text.mid(1, close - 1).toInt(&ok);
    return ok ? code : 0;
}

Table_Setting *Table_Setting::self(QWidget *parent)
{
    // The parent counts just when the dialog is created; later callers get the existing one under
    // its first parent.
    if (!instance)
        instance = new Table_Setting(parent);
    return instance;
}

Table_Setting::Table_Setting(QWidget *parent) : QDialog(parent)
{
    setupUi(this);
    guard_field_limits(this);
    color_action = new QAction(this);
    connect(color_action, &QAction::triggered, this, &Table_Setting::ChoisColor);
    tablecolor->setDefaultAction(color_action);
    connect(xalign, &QComboBox::currentIndexChanged, this, &Table_Setting::UpdateFormats);
    connect(largotable, &QSpinBox::valueChanged, this, &Table_Setting::UpdateFormats);
    connect(vborder, &QSpinBox::valueChanged, this, &Table_Setting::UpdateFormats);
    connect(tapadding, &QDoubleSpinBox::valueChanged, this, &Table_Setting::UpdateFormats);
    connect(taspacing, &QDoubleSpinBox::valueChanged, this, &Table_Setting::UpdateFormats);
}

void Table_Setting::SetFormat(QTextTable *table)
{
    table_ = table;
    format_ = table->format().toTableFormat();
    padding = format_.cellPadding();
    spacing = format_.cellSpacing();
    border = format_.border();
    width_length = format_.width();
    write_background = format_.hasProperty(QTextFormat::BackgroundBrush);
    background = format_.background();
    background_color = background.color();
    alignment = static_cast<int>(format_.alignment());
    // Maps Qt's flag to the position in the list below: right is item 1, centre is item 2, and
    // anything else shows as left, item 0.
    alignment_item = alignment == Qt::AlignRight ? 1 : alignment == Qt::AlignHCenter ? 2 : 0;

    // Filling the fields is no change of the format.
    const QSignalBlocker b1(tapadding), b2(taspacing), b3(vborder), b4(largotable), b5(xalign);
    // Were the signals not blocked, the first setValue would run UpdateFormats and write the old
    // values of the fields not yet filled into the new format.
    tapadding->setValue(padding);
    taspacing->setValue(spacing);
    vborder->setValue(static_cast<int>(border));
    largotable->setValue(static_cast<int>(width_length.rawValue()));
    // The list is emptied first because the same dialog is loaded again and again, and the items
    // would otherwise pile up.
    xalign->clear();
    xalign->addItems({QStringLiteral("[1] AlignLeft"), QStringLiteral("[2] AlignRight"),
                      QStringLiteral("[4] AlignHCenter")});
    xalign->setCurrentIndex(alignment_item);
    color_action->setText(tr("Table Background Color"));
    showColorIcon();
}

void Table_Setting::showColorIcon()
{
    QPixmap pix(22, 22);
    pix.fill(background_color);
    color_action->setIcon(QIcon(pix));
}

void Table_Setting::UpdateFormats()
{
    if (write_background)
        format_.setBackground(QBrush(background_color, Qt::SolidPattern));
    format_.setCellPadding(tapadding->value());
    format_.setCellSpacing(taspacing->value());
    format_.setWidth(QTextLength(QTextLength::PercentageLength, largotable->value()));
    format_.setBorder(vborder->value());
    const int code = table_alignment_code(xalign->currentText());
    // A text without a usable code gives 0 and leaves the alignment as it was.
    if (code == 1 || code == 2 || code == 4)
        format_.setAlignment(Qt::Alignment(code));
}

void Table_Setting::ChoisColor()
{
    const QColor chosen = choose_color(this, background_color);
    if (!chosen.isValid())
        return;
    background_color = chosen;
    // Must be set before UpdateFormats, which leaves the background out while it is false.
    write_background = true;
    showColorIcon();
    UpdateFormats();
}

void Table_Setting::closeEvent(QCloseEvent *event)
{
    UpdateFormats();
    event->accept();
}
