#pragma once
// One dialog for the whole program that edits a copy of a rich-text table's
// format: border, width, padding, spacing, alignment and background. Every
// change goes into the copy at once; the calling editor applies the copy
// however the dialog was closed.
#include "ui_Table_Setting.h"
#include <QColor>
#include <QDialog>
#include <QPointer>
#include <QTextLength>
#include <QTextTableFormat>

class QTextTable;
class QAction;

// The number between a leading "[" and the first "]" ("[4] AlignHCenter" is
// 4); 0 when the text has none.
int table_alignment_code(const QString &text);

class Table_Setting : public QDialog, public Ui::Table_Setting {
    Q_OBJECT
public:
    // The program's one dialog, created as a child of `parent` on first use.
    static Table_Setting *self(QWidget *parent);

    void SetFormat(QTextTable *table);
    QTextTableFormat GetFormat() const { return format_; }
    QColor backgroundColor() const { return background_color; }
    QAction *colorAction() const { return color_action; }

public slots:
    void ChoisColor();
    void UpdateFormats();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    explicit Table_Setting(QWidget *parent);
    void showColorIcon();

    static QPointer<Table_Setting> instance;
    QTextTable *table_ = nullptr;
    QTextTableFormat format_;
    qreal padding = 0, spacing = 0, border = 0;
    QTextLength width_length{QTextLength::VariableLength, 0};
    QBrush background;
    int alignment = 0;
    int alignment_item = 0;
    QColor background_color;
    // A table without a background keeps none until a colour is chosen.
    bool write_background = false;
    QAction *color_action = nullptr;
};
