#include "statements/statement_editor.h"
#include <QDockWidget>
#include "app/label_captions.h"
#include "app/field_guards.h"
#include "app/core/image_sources.h"
#include "app/core/text_helpers.h"
#include "app/label_widgets.h"
#include "app/message_box.h"
#include "app/pdf_export.h"
#include "app/width_shares.h"
#include "app/screen_fit.h"
#include "app/window_helpers.h"
#include "connection/statement_images.h"
#include "statements/my_text_edit.h"
#include "statements/statement_document.h"
#include "statements/block_composer.h"
#include "statements/statement_record.h"
#include "app/core/wire_constants.h"
#include "app/core/name_order.h"
#include <QAction>
#include <QFontMetricsF>
#include <QBoxLayout>
#include <QLayout>
#include <QTextBlock>
#include <QtMath>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <QSizePolicy>
#include <QTextDocument>
#include <QToolBar>
#include <algorithm>

using namespace statement_document;

statement_editor::statement_editor(const QString &user, ClientConnection *connection_in,
                                   const struct_statement &record, const std::vector<struct_labels> &labels,
                                   const QString &caption_subjects, const QString &caption_grades,
                                   const QStringList &subjects, const QStringList &grades,
                                   const QStringList &folders, const QStringList &statement_names,
                                   const QList<int> &statement_ids, bool editing, QWidget *caller)
    : rich_text_window(nullptr)
{
    // 1-2: form, place, what the caller gave, style.
    setupUi(this);
    guard_field_limits(this);
    if (caller)
        center_child(caller, this);
    caller_window = caller;
    _struct_statement_in = record;
    connection = connection_in;
    QS_user = user;
    apply_background_style(QStringLiteral("statement_editor"), this);
    setToolButtonStyle(Qt::ToolButtonFollowStyle);

    // 3-5: actions, menus, tool bars, Help, the text edit as the one tab.
    textEdit = new myTextEdit(this);
    setEditingArea(textEdit);
    build_file_actions();
    createEditActions();
    createFormatActions();
    build_exit_toolbar();
    QMenu *help = menuBar()->addMenu(tr("Help"));
    actionAbout = help->addAction(tr("About"), this, &statement_editor::about);
    tabWidget->addTab(textEdit, tr("Editor"));
    textEdit->setFocus();

    // 6-8: not modified; the hidden widgets; the document's wiring.
    textEdit->document()->setModified(false);
    setWindowModified(false);
    label_num_ans_correct->hide();
    spinBox_num_ans_correct->hide();
    wireEditingArea();
    connect(textEdit->document(), &QTextDocument::modificationChanged, this, &statement_editor::show_save_state);
    show_save_state();
    pushButton_HTML_2->hide();

    // 9-13: the bank's names and ids, letters, captions and lists, placeholders.
    _QS_list_statement_names = statement_names;
    _vec_int_id_statements = statement_ids;
    list_answer_labels(QS_list_answer_labels);
    spinBox_num_ans_correct->setMaximum(spinBox_num_answers->value());
    _vec_labels = labels;
    QS_caption_subjects = attribute_caption(caption_subjects, false);
    QS_caption_grades = attribute_caption(caption_grades, true);
    QS_list_subjects = subjects;
    QS_list_grades = grades;
    ensure_blank_entry(QS_list_subjects, QS_list_grades);
    sort_names(QS_list_subjects);
    sort_names(QS_list_grades);
    QS_list_folders = folders;
    label_subject->setText(QS_caption_subjects);
    label_grade->setText(QS_caption_grades);
    comboBox_subject->addItems(QS_list_subjects);
    comboBox_grade->addItems(QS_list_grades);
    comboBox_folder->addItems(QS_list_folders);
    QS_statement_placeholder =
        tr("Remove this line and write here your statement. Example: What is the value of the Avogadro's constant?");
    QS_statement_html = statement_paragraph(QS_statement_placeholder);
    _QS_list_answers_html =
        initial_answers(tr("answer_"), tr("Remove this line and write here the correct answer. Example: 6.02214 E23"),
                        tr("Remove this line and write here a wrong answer. Example: 3.45 E10"),
                        spinBox_num_answers->value(), spinBox_num_ans_correct->value());
    for (int k = 1; k <= kMaxAnswers; ++k)
        QS_list_answer_placeholders << tr("answer_") + QString::number(k);

    // 14-16: the menu, the label boxes, the opening mode.
    _b_existing_statement = editing;
    _b_duplicate = false;
    setup_label_combos(labels);
    const QString title = tr("Statement Editor") + QStringLiteral(" - ");
    if (editing) {
        setWindowTitle(title + record.QS_name);
        _b_modifications_done = false;
        _i32_statement_id = static_cast<qint32>(record.ui32_statement_id);
        fill_from_record(record);
        split_document();
    } else if (!record.QS_name.isEmpty()) {
        setWindowTitle(title + tr("Duplicate statement"));
        _i32_statement_id = -1;
        _b_duplicate = true;
        fill_from_record(record);
        split_document();
        lineEdit_name->setText(record.QS_name + QStringLiteral("_copy"));
        _b_modifications_done = true;
        QStringList names;
        get_images_list_from_text(QS_list_parts_html, names);
        copy_images_for_duplicate(names);
        rebuild_document();
        split_document();
    } else {
        setWindowTitle(title + tr("New statement"));
        _i32_statement_id = -1;
        rebuild_document();
        split_document();
        _b_modifications_done = false;
    }
    textEdit->document()->setModified(false);

    // 17: the images the statement opened with.
    for (const QString &part : QS_list_parts_html)
        for (const image_source &source : image_sources(part)) {
            _QS_list_image_sources_at_beginning << source.value;
            // A link names no file stored with the statement: none to keep or remove.
            if (!source_is_link(source.value))
                _QS_list_images_in_text_at_beginning << image_source_file_name(source.value);
        }
    _b_statement_saved = false;

    // 18: from here on, changes count.
    connect(textEdit, &QTextEdit::textChanged, this, &statement_editor::document_changed);
    connect(textEdit, &myTextEdit::change_checked, this, &statement_editor::document_change_checked);
    connect(lineEdit_name, &QLineEdit::textChanged, this, &statement_editor::set_modifications_true);
    connect(textEdit_description, &QTextEdit::textChanged, this, &statement_editor::set_modifications_true);
    connect(spinBox_num_answers, &QSpinBox::valueChanged, this, &statement_editor::set_num_ans);
    connect(spinBox_num_ans_correct, &QSpinBox::valueChanged, this, &statement_editor::set_num_ans_correct);
    connect(spinBox_difficulty, &QSpinBox::valueChanged, this, &statement_editor::set_modifications_true);
    for (QComboBox *c : {comboBox_folder, comboBox_subject, comboBox_grade})
        connect(c, &QComboBox::currentIndexChanged, this, &statement_editor::set_modifications_true);
    connect(checkBox_ans_inline, &QCheckBox::stateChanged, this, &statement_editor::set_modifications_true);
    connect(pushButton_HTML, &QPushButton::clicked, this, qOverload<>(&statement_editor::refresh_preview_tab));
    connect(pushButton_HTML_2, &QPushButton::clicked, this, &statement_editor::set_html_code_to_textEdit);
    if (_b_duplicate)
        set_modifications_true();

    // 19-20: the folder is carried, not shown; the preview.
    label_folder->hide();
    comboBox_folder->hide();
    refresh_preview_tab(1);
    open_with_room_to_write(caller);
}

int statement_editor::options_for_whole_labels(int least_options) const
{
    // Past the options' least width, what the widest label name shown needs.
    int more = 0;
    for (QComboBox *c : {comboBox_label1, comboBox_label2, comboBox_label3}) {
        if (c->isHidden() || c->currentIndex() <= 0)
            continue;
        const int least_text = c->minimumContentsLength() * c->fontMetrics().horizontalAdvance(QLatin1Char('x'));
        more = std::max(more, c->fontMetrics().horizontalAdvance(c->currentText()) + 4 - least_text);
    }
    return least_options + more;
}

void statement_editor::open_with_room_to_write(QWidget *caller)
{
    // The options take what their fields need at least (their widgets
    // hidden by now no longer counted; the label boxes cut long names).
    dockWidget->setMinimumWidth(0);
    // The name's caption as wide as its text, not the form's fixed 135 pixels.
    label_15->setMinimumWidth(0);
    dockWidgetContents->layout()->invalidate();
    dockWidgetContents->layout()->activate();
    const int least_options = dockWidget->minimumSizeHint().width();
    const int whole_labels = options_for_whole_labels(least_options);
    // The preview as wide as its page needs to be read whole; where the
    // screen has no room for that, its page scrolls across.
    const QMargins around = dockWidgetContents_6->layout()->contentsMargins();
    const int least_preview = dockWidget_4->minimumWidth();
    const int readable = std::max(least_preview, textEdit_preview2->readable_width() + around.left() + around.right());
    // Beside the docks' own frames, the central area's width goes to the
    // text pane, none to margins at its sides.
    const QMargins central = verticalLayout->contentsMargins();
    verticalLayout->setContentsMargins(0, central.top(), 0, central.bottom());
    // Beside the text, the document's margins, a scroll bar, and the frames
    // of the pane and its tab.
    const int frames = qRound(2 * textEdit->document()->documentMargin()) +
                       style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 22;
    const int pane = qRound(printed_text_width()) + frames;
    resize(std::max(width(), whole_labels + readable + pane), height());
    if (caller)
        center_child(caller, this);
    // As wide as the screen allows, frame included.
    fit_window_to_screen(this, caller);
    // The text pane a page's width first, as far as the screen allows; then
    // the preview its whole line; then the options their label names whole.
    const width_shares shares =
        share_width(width(), pane, {{least_preview, readable}, {least_options, std::max(least_options, whole_labels)}});
    if (shares.pane >= pane * 2 / 3) {
        resizeDocks({dockWidget_4, dockWidget}, shares.docks, Qt::Horizontal);
        return;
    }
    // A screen too narrow for two thirds of a line of the text beside both
    // docks: the preview and the options share one column, a tab each.
    tabifyDockWidget(dockWidget, dockWidget_4);
    // The dock behind the other's tab keeps its fields out of Tab's way
    // (they lie under the front one's) until its own tab is chosen.
    for (QDockWidget *dock : {dockWidget, dockWidget_4})
        connect(dock, &QDockWidget::visibilityChanged, dock, [dock](bool in_front) {
            if (dock->widget())
                dock->widget()->setVisible(in_front || dock->isFloating());
        });
    dockWidget_4->widget()->hide();
    dockWidget->raise();
    const width_shares column = share_width(
        width(), pane, {{std::max(least_options, least_preview), std::max({readable, least_options, whole_labels})}});
    resizeDocks({dockWidget}, column.docks, Qt::Horizontal);
}

void statement_editor::build_file_actions()
{
    QToolBar *tb = addToolBar(tr("File Actions"));
    QMenu *menu = menuBar()->addMenu(tr("&File"));
    menu->addSeparator();
    actionSave = makeAction(QStringLiteral("IconSave.png"), tr("&Save"), QKeySequence::Save, false);
    actionSave->setEnabled(false);
    connect(actionSave, &QAction::triggered, this, &statement_editor::fileSave);
    tb->addAction(actionSave);
    menu->addAction(actionSave);
    actionPrint = makeAction(QStringLiteral("IconPrint.png"), tr("&Print..."), QKeySequence::Print, true);
    connect(actionPrint, &QAction::triggered, this, &rich_text_window::filePrint);
    menu->addAction(actionPrint);
    actionPrintPreview = makeAction(QStringLiteral("IconPdfPreview.png"), tr("Print Preview..."), {}, false);
    connect(actionPrintPreview, &QAction::triggered, this, &rich_text_window::filePrintPreview);
    tb->addAction(actionPrintPreview);
    menu->addAction(actionPrintPreview);
    actionExportPdf = makeAction(QStringLiteral("IconExport.png"), tr("&Export PDF..."), Qt::CTRL | Qt::Key_D, true);
    connect(actionExportPdf, &QAction::triggered, this, &rich_text_window::filePrintPdf);
    tb->addAction(actionExportPdf);
    menu->addAction(actionExportPdf);
    menu->addSeparator();
    actionClose = makeAction(QStringLiteral("IconLeftBlueArrow.png"), tr("Cl&ose and back"), Qt::CTRL | Qt::Key_Q,
                             false);
    connect(actionClose, &QAction::triggered, this, &QWidget::close);
    menu->addAction(actionClose);
    preview_fits_width = true;
}

void statement_editor::addLeadingInsertActions(QMenu *menu, QToolBar *bar)
{
    actionInsertImage = makeAction(QStringLiteral("IconInsertImage.png"), tr("Insert &Image"),
                                   Qt::CTRL | Qt::SHIFT | Qt::Key_I, true);
    connect(actionInsertImage, &QAction::triggered, this, &statement_editor::insertImage);
    bar->addAction(actionInsertImage);
    menu->addAction(actionInsertImage);
}

void statement_editor::build_exit_toolbar()
{
    QToolBar *tb = addToolBar(tr("Exit"));
    auto *spacer = new QWidget(tb);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    tb->addWidget(spacer);
    tb->addAction(actionClose);
}

void statement_editor::setup_label_combos(const std::vector<struct_labels> &labels)
{
    const QString style = QStringLiteral(
        "border: 1px solid gray;background-color:rgb(250, 250, 250);border-width: 1px;border-radius: 5px;");
    // One box under the other, each as wide as the options: a label's
    // colour and as much of its name as the room holds, the whole name in
    // the tooltip (elided_combo_box). The names never widen the options.
    auto *column = new QVBoxLayout;
    column->setSpacing(2);
    for (QComboBox *c : {comboBox_label1, comboBox_label2, comboBox_label3}) {
        c->setStyleSheet(style);
        c->setMinimumContentsLength(8);
        horizontalLayout->removeWidget(c);
        column->addWidget(c);
        // Filling and selecting while the window is built go under signal blockers.
        connect(c, &QComboBox::currentIndexChanged, this, &statement_editor::set_modifications_true);
    }
    horizontalLayout->insertLayout(1, column, 1);
    connect(button_add_label, &QPushButton::clicked, this, &statement_editor::add_label);
    connect(button_del_label, &QPushButton::clicked, this, &statement_editor::del_label);
    comboBox_label2->hide();
    comboBox_label2->setEnabled(false);
    comboBox_label3->hide();
    comboBox_label3->setEnabled(false);
    button_del_label->setEnabled(false);
    const QSignalBlocker b1(comboBox_label1), b2(comboBox_label2), b3(comboBox_label3);
    fill_comboboxes_with_labels(comboBox_label1, comboBox_label2, comboBox_label3, labels);
}

void statement_editor::select_label(QComboBox *combo, const QString &ref_number)
{
    // Each look-up starts from a blank name: an unknown number selects nothing.
    QColor colour;
    QString name;
    get_label_color_and_name(_vec_labels, ref_number, colour, name);
    const int at = name.isEmpty() ? -1 : combo->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    const QSignalBlocker block(combo);
    if (at > 0)
        combo->setCurrentIndex(at);
}

void statement_editor::fill_from_record(const struct_statement &r)
{
    const QSignalBlocker b1(spinBox_num_answers), b2(spinBox_num_ans_correct);
    lineEdit_name->setText(r.QS_name);
    textEdit_description->setPlainText(r.QS_description);
    // Its pictures are shown, and saved again, from this computer's folder.
    bring_statement_images({r.QS_statement, r.QS_answers});
    const QStringList pieces =
        statement_images_here(r.QS_answers).split(QLatin1String(wire::sep_answers), Qt::KeepEmptyParts);
    for (qsizetype i = 0; i < pieces.size() && i < kMaxAnswers; ++i)
        _QS_list_answers_html[i] = part_without_tag_marks(pieces[i]);
    spinBox_num_answers->setValue(static_cast<int>(pieces.size()));
    spinBox_num_ans_correct->setMaximum(spinBox_num_answers->value());
    spinBox_num_ans_correct->setValue(r.i32_number_answers_correct);
    spinBox_difficulty->setValue(r.i32_difficulty);
    QS_statement_html = part_without_tag_marks(statement_images_here(r.QS_statement));

    const QStringList positions = label_positions(r.QS_labels_id);
    if (positions[0] != QLatin1String(" "))
        select_label(comboBox_label1, positions[0]);
    QComboBox *more[] = {comboBox_label2, comboBox_label3};
    for (int k = 1; k < 3; ++k) {
        QComboBox *combo = more[k - 1];
        select_label(combo, positions[k]);
        const bool shown = positions[k] != QLatin1String(" ") && combo->currentIndex() > 0;
        combo->setVisible(shown);
        combo->setEnabled(shown);
        if (shown) {
            button_del_label->setEnabled(true);
            if (k == 2)
                button_add_label->setEnabled(false);
        }
    }
    const auto select_text = [](QComboBox *combo, const QString &text) {
        const QSignalBlocker block(combo);
        const int at = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (at > 0)
            combo->setCurrentIndex(at);
    };
    select_text(comboBox_folder, r.QS_folder);
    // The folder is carried, not edited here: one the list lacks (the bank
    // passes none) stays the statement's.
    if (comboBox_folder->currentText() != r.QS_folder && !r.QS_folder.isEmpty()) {
        const QSignalBlocker block(comboBox_folder);
        comboBox_folder->addItem(r.QS_folder);
        comboBox_folder->setCurrentIndex(comboBox_folder->count() - 1);
    }
    select_text(comboBox_subject, r.QS_subject);
    select_text(comboBox_grade, r.QS_grade);
    checkBox_ans_inline->setChecked(r.i32_answers_inline == 1);
    rebuild_document();
}

void statement_editor::split_document()
{
    take_split(split_parts(*textEdit->document()), QS_statement_html, _QS_list_answers_html, QS_list_parts_html);
}

void statement_editor::rebuild_document()
{
    // No change of the teacher's: the modification mark stays as it was.
    const QSignalBlocker block(textEdit);
    const bool modified = textEdit->document()->isModified();
    textEdit->clear();
    textEdit->setHtml(build_document_html(QS_statement_html, _QS_list_answers_html, spinBox_num_answers->value(),
                                          spinBox_num_ans_correct->value()));
    textEdit->document()->setModified(modified);
}

bool statement_editor::tags_intact() const
{
    return statement_document::tags_intact(*textEdit->document(), spinBox_num_answers->value(),
                                           spinBox_num_ans_correct->value());
}

QString statement_editor::preview_html()
{
    split_document();
    const int n = spinBox_num_answers->value();
    return statements::statement_preview_html(QS_statement_html, _QS_list_answers_html.mid(0, n), n,
                                              spinBox_num_ans_correct->value(), QString(), false,
                                              checkBox_ans_inline->isChecked());
}

QString statement_editor::printHtml() const { return const_cast<statement_editor *>(this)->preview_html(); }

void statement_editor::refresh_preview_tab() { refresh_preview_tab(1); }

void statement_editor::refresh_preview_tab(int)
{
    textEdit_preview2->clear();
    const QString html = preview_html();
    // The statement as it prints, or its HTML code as text.
    textEdit_preview2->set_page_layout(!pushButton_HTML->isChecked());
    if (pushButton_HTML->isChecked())
        textEdit_preview2->setPlainText(html);
    else
        textEdit_preview2->setHtml(html);
}

void statement_editor::set_html_code_to_textEdit()
{
    QS_statement_html = textEdit_preview2->toPlainText();
    rebuild_document();
    refresh_preview_tab(1);
}

void statement_editor::set_modifications_true()
{
    _b_fields_changed = true;
    _b_modifications_done = true;
    show_save_state();
    refresh_preview_tab(1);
}

void statement_editor::document_changed()
{
    // A change the tag check may still take back counts once it is kept.
    if (!textEdit->changing() && tags_intact())
        document_change_kept();
}

void statement_editor::document_change_checked(bool kept)
{
    if (kept) {
        document_change_kept();
        return;
    }
    // Taken back: the document is as it was, and so is what counts as changed.
    show_save_state();
    refresh_preview_tab(1);
}

void statement_editor::document_change_kept()
{
    _b_modifications_done = true;
    show_save_state();
    refresh_preview_tab(1);
}

void statement_editor::show_save_state()
{
    if (!actionSave)
        return;
    const bool unsaved = textEdit->document()->isModified() || _b_fields_changed;
    actionSave->setEnabled(unsaved);
    setWindowModified(unsaved);
}

void statement_editor::add_label()
{
    set_modifications_true();
    if (comboBox_label2->isHidden()) {
        comboBox_label2->show();
        comboBox_label2->setEnabled(true);
        button_del_label->setEnabled(true);
    } else if (comboBox_label3->isHidden()) {
        comboBox_label3->show();
        comboBox_label3->setEnabled(true);
        button_add_label->setEnabled(false);
    }
}

void statement_editor::del_label()
{
    set_modifications_true();
    if (!comboBox_label3->isHidden()) {
        comboBox_label3->hide();
        comboBox_label3->setEnabled(false);
        comboBox_label3->setCurrentIndex(0);
        button_add_label->setEnabled(true);
    } else if (!comboBox_label2->isHidden()) {
        comboBox_label2->hide();
        comboBox_label2->setEnabled(false);
        comboBox_label2->setCurrentIndex(0);
        button_del_label->setEnabled(false);
    }
}

void statement_editor::set_num_ans()
{
    // The document still shows the old counts: read it back under them.
    const int answers = spinBox_num_answers->value();
    {
        const QSignalBlocker block(spinBox_num_ans_correct);
        split_document();
        spinBox_num_ans_correct->setMaximum(answers);
    }
    rebuild_document();
    set_modifications_true();
}

void statement_editor::set_num_ans_correct()
{
    split_document();
    rebuild_document();
    set_modifications_true();
}

void statement_editor::about()
{
    show_about(this, tr("About"), tr("Statements editor. Write here your statements to be included into the database."));
}

