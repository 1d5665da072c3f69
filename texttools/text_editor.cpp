/*
 * Lets the user format a copy of a caller's rich text field in a window of its own. The
 * constructor builds the menus and toolbars, wires the editing area and loads the field's HTML;
 * from then on the two texts are apart until close_save() writes the copy back. Quit and the
 * window's own close leave the field as it was. All these ways end in closeEvent(), where the
 * lost-connection handling first sees the document's modified flag.
 */
#include "texttools/text_editor.h"
#include "app/lost_connection_windows.h"
#include "app/message_box.h"
#include "app/window_helpers.h"
#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolBar>

text_editor::text_editor(QTextEdit *target, bool format_only, QWidget *parent) : target_(target)
{
    setupUi(this);
    center_child(parent, this);
    apply_background_style(QStringLiteral("text_editor"), this);
    setToolButtonStyle(Qt::ToolButtonFollowStyle);
    setEditingArea(textEdit);

    createFileActions();
    createEditActions();
    createFormatActions();
    QMenu *help = menuBar()->addMenu(tr("Help"));
    actionAbout = help->addAction(tr("About"), this, &text_editor::about);

    if (format_only)
        textEdit->setReadOnly(true);

    wireEditingArea();
    connect(pushButton_save_close, &QPushButton::clicked, this, &text_editor::close_save);

    if (target_)
        textEdit->setHtml(target_->document()->toHtml());
    // Loading the caller's text is no edit of the user's, so the flag starts cleared; closeEvent()
    // passes it on as the sign of changes that could be lost.
    textEdit->document()->setModified(false);
}

void text_editor::createFileActions()
{
    QToolBar *tb = addToolBar(tr("File Actions"));
    QMenu *menu = menuBar()->addMenu(tr("&File"));
    menu->addSeparator();

    actionPrint = makeAction(QStringLiteral("IconPrint.png"), tr("&Print..."), QKeySequence::Print, true);
    connect(actionPrint, &QAction::triggered, this, &text_editor::filePrint);
    tb->addAction(actionPrint);
    menu->addAction(actionPrint);

    actionPrintPreview = makeAction(QStringLiteral("IconPrint.png"), tr("Print Preview..."), QKeySequence(), false);
    connect(actionPrintPreview, &QAction::triggered, this, &text_editor::filePrintPreview);
    menu->addAction(actionPrintPreview);

    actionExportPdf = makeAction(QStringLiteral("IconExport.png"), tr("&Export PDF..."), Qt::CTRL | Qt::Key_D, true);
    connect(actionExportPdf, &QAction::triggered, this, &text_editor::filePrintPdf);
    tb->addAction(actionExportPdf);
    menu->addAction(actionExportPdf);

    menu->addSeparator();
    actionQuit = makeAction(QString(), tr("&Quit"), Qt::CTRL | Qt::Key_Q, false);
    // Quit goes to close() and not to close_save(), so the caller's field keeps its old text.
    connect(actionQuit, &QAction::triggered, this, &text_editor::close);
    menu->addAction(actionQuit);
}

void text_editor::about()
{
    show_about(this, tr("About"),
               tr("Zorvik text editor. Write here your text adding the format you consider necessary."));
}

void text_editor::close_save()
{
    // The QPointer turns null when the field is destroyed while the editor is open; nothing is
    // written then.
    if (target_)
        target_->setHtml(textEdit->document()->toHtml());
    close();
}

void text_editor::closeEvent(QCloseEvent *event)
{
    // The text typed here is the teacher's work until "Save and Close" hands
    // it to the field: a lost connection keeps the window, and so its caller.
    if (lost_connection_close(this, event, textEdit->document()->isModified()))
        return;
    event->accept();
}
