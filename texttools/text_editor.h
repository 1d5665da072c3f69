#pragma once
// The editor of a test's formatted texts (title, instructions, style samples).
// It edits a copy of the caller's text field and writes the HTML back only on
// "Save and Close". In format-only mode the text itself cannot be typed over,
// but formats, alignment, lists and tables still change. A lost connection
// does not close it while it holds changes.
#include "texttools/rich_text_window.h"
#include "ui_text_editor_DLG.h"
#include <QPointer>

class text_editor : public rich_text_window, public Ui::text_editor_DLG {
    Q_OBJECT
public:
    text_editor(QTextEdit *target, bool format_only, QWidget *parent);

    QAction *actionPrint = nullptr, *actionPrintPreview = nullptr, *actionExportPdf = nullptr,
            *actionQuit = nullptr, *actionAbout = nullptr;

public slots:
    void about();
    void close_save();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void createFileActions();

    QPointer<QTextEdit> target_;
};
