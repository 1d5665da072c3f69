// Construction of the results window, exam and survey.
#include "results/correction_results.h"
#include "app/core/typed_number.h"
#include "app/field_guards.h"
#include "app/core/globals.h"
#include "app/core/text_helpers.h"
#include "app/message_box.h"
#include "app/window_helpers.h"
#include "results/custom_marks_table.h"
#include "results/decimal_mark.h"
#include "results/inspector_scene.h"
#include "results/mark_computation.h"
#include "results/results_layout.h"
#include "results/sheet_identity.h"
#include "results/statistics_scene.h"
#include "statements/version_lookup.h"
#include "app/name_items.h"
#include <QApplication>
#include <QButtonGroup>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QTreeWidgetItem>
#include <algorithm>
#include <cmath>

// What the two constructors read of their record, in the exam's terms.
struct correction_results::test_fields {
    // 1 for an exam, 2 for a survey. The constructors set it, and build and take_versions branch
    // on it.
    quint32 kind = 1;
    // Kept as text beside the parsed number so that the mismatch warning in take_versions can
    // quote the record as it stands.
    QString questions_text;  // the number of questions as stored
    int questions = 0;       // Q of an exam, N of a survey
    int answer_cells = 0;    // answers a version holds: Q, or N x M of a survey
    int answers = 0;         // the letters of the edit page: A, or B rating boxes
    // Sizes vec_box_rects in build, so it has to count the second set of boxes an exam gets when
    // QS_correct_file is above 0.
    int box_count = 0;       // entries of the box list
    // 1 when the sheets carry a code; with 0 take_versions sets the code of its copies to 0.
    // use_group works the same way for the group.
    int use_code = 0;
    int use_group = 0;
    QString id_digits;
    // Stored text, still to be passed through latin1_as_utf8 before it is shown. An empty title
    // leaves the form's own label in place.
    QString id_title, code_title, group_title;
    // The tree's answer columns: Q questions, times S subjects for a survey.
    int column_questions = 0;
    // Empty for an exam. For a survey its size is the S of the tree's column labels, and its
    // entries fill comboBox_sub.
    std::vector<QString> subject_titles;
};

namespace {
// toInt gives 0 for empty or non-numeric text, so a field that can't be read becomes a count of
// zero and the window is still built.
int as_int(const QString &text) { return text.toInt(); }

// The fields an exam's and a survey's record share, under the same names.
template <class Record>
correction_results::test_fields common_fields(const Record &r)
{
    // Leaves kind, answer_cells, answers, box_count, column_questions and subject_titles at their
    // defaults: these mean different things in the two records, and each constructor has to see to
    // them before it calls build.
    correction_results::test_fields t;
    t.questions_text = r.QS_num_questions;
    t.questions = as_int(r.QS_num_questions);
    t.use_code = as_int(r.QS_use_code);
    t.use_group = as_int(r.QS_use_group);
    t.id_digits = r.QS_test_enunciado;
    t.id_title = r.QS_ID_title;
    t.code_title = r.QS_CODI_title;
    t.group_title = r.QS_group_title;
    return t;
}

// The answer columns' labels: Q1..., or Q1S1, Q1S2... for a survey.
QStringList answer_labels(int questions, int subjects, bool survey)
{
    // Questions run outermost: 2 questions with 2 subjects give Q1S1, Q1S2, Q2S1, Q2S2. The
    // answers of a sheet are put into the columns in plain sequence, so this order has to be that
    // of vec_answers. A survey without subjects gets no answer labels.
    QStringList labels;
    for (int q = 1; q <= questions; ++q) {
        if (!survey) {
            labels << correction_results::tr("Q") + QString::number(q);
            continue;
        }
        for (int s = 1; s <= subjects; ++s)
            labels << correction_results::tr("Q") + QString::number(q) + correction_results::tr("S") +
                          QString::number(s);
    }
    return labels;
}
}  // namespace

// The base gets nullptr, so this is a window of its own that Qt does not delete along with parent;
// parent serves to centre it and is kept as main_window. versions is not const because
// take_versions resizes the answers inside the caller's vector.
correction_results::correction_results(std::vector<permutations_answers> &versions, const QString &path,
                                       const exam_parameters &exam, const std::vector<struct_student> &students,
                                       int flag, QWidget *parent)
    : QWidget(nullptr)
{
    // Stored before build runs, since build hands this member, not the argument, to
    // load_graphical_results_exam.
    exam_parameters_in = exam;
    test_fields t = common_fields(exam);
    t.kind = 1;
    t.answer_cells = t.questions;
    t.answers = as_int(exam.QS_num_answers);
    // 20 questions with 4 answers make 80 entries, or 160 when QS_correct_file is above 0.
    t.box_count = t.questions * t.answers * (as_int(exam.QS_correct_file) > 0 ? 2 : 1);
    t.column_questions = t.questions;
    build(versions, path, t, students, flag, parent);
}

// Translates the survey's record into the exam's terms, so that build needs few branches. The
// window has no Qt parent here either, and the caller's versions are resized in the same way.
correction_results::correction_results(std::vector<permutations_answers> &versions, const QString &path,
                                       const encuesta_parameters &survey, const std::vector<struct_student> &students,
                                       int flag, QWidget *parent)
    : QWidget(nullptr)
{
    encuesta_parameters_in = survey;
    test_fields t = common_fields(survey);
    t.kind = 2;
    // In a survey's record QS_num_answers is the number of subjects; the number of letters comes
    // from QS_num_boxes. Mixing them up would size the answer tables wrongly.
    const int subjects = as_int(survey.QS_num_answers);
    // A survey version holds one letter per question and subject.
    t.answer_cells = t.questions * subjects;
    t.answers = as_int(survey.QS_num_boxes);
    // 10 questions, 3 subjects and 5 boxes give 30 answer cells and 150 entries.
    t.box_count = t.questions * subjects * t.answers;
    // Counted from the question list, not from QS_num_questions; the tree columns and the range of
    // spinBox_ques follow this number.
    t.column_questions = int(survey.vec_QS_questions.size());
    t.subject_titles = survey.vec_QS_subject_titles;
    build(versions, path, t, students, flag, parent);
}

correction_results::~correction_results()
{
    // The views go with the window's children: no wheel may reach them then.
    qApp->removeEventFilter(this);
}

// Runs once, from either constructor, and its order matters: form and views first, then the
// versions, the results file, the marks, the tree, and last the signals, sorting and file watches.
// Each stage reads members the earlier ones filled, so a step moved up may find empty tables.
void correction_results::build(std::vector<permutations_answers> &versions, const QString &path, const test_fields &t,
                               const std::vector<struct_student> &students, int flag, QWidget *parent)
{
    const bool survey = t.kind == 2;
    // Installed on the application, so from here eventFilter is offered the events of the whole
    // program and not just those of this window. The destructor has to take it off again.
    qApp->installEventFilter(this);
    setupUi(this);
    guard_field_limits(this);
    center_child(parent, this);
    apply_background_style(QStringLiteral("correction_results"), this);
    pushButton_test_alert->hide();
    setCursor(Qt::WaitCursor);
    // Text that is no number gives 0. The value decides how student IDs are padded and matched in
    // add_tree_rows.
    i32_id_digits = t.id_digits.toInt();
    fl64_scale_statistics = 1.0;
    radioButton_alert->setChecked(true);
    radioButton_alert2->setChecked(false);

    // The edit page and the discard page name the test's own fields.
    if (!t.id_title.isEmpty())
        checkBox_mod_id->setText(tr("Modify ") + latin1_as_utf8(t.id_title) + QStringLiteral(":"));
    // The member is written only for a title that is not empty, so whatever it held before stays
    // otherwise. It keeps the stored form, while the label gets the converted one.
    if (!t.code_title.isEmpty()) {
        checkBox_mod_code->setText(tr("Modify ") + latin1_as_utf8(t.code_title) + QStringLiteral(":"));
        QS_code_title = t.code_title;
    }
    if (!t.group_title.isEmpty()) {
        checkBox_mod_group->setText(tr("Modify ") + latin1_as_utf8(t.group_title) + QStringLiteral(":"));
        QS_group_title = t.group_title;
    }
    if (!t.code_title.isEmpty() || !t.group_title.isEmpty())
        label_3->setText(latin1_as_utf8(t.code_title) + QStringLiteral(" | ") + latin1_as_utf8(t.group_title));

    update_questions_form(1);
    radioButton_numeric_pressed(true);
    main_window = parent;
    b_use_manual_marks = false;
    setWindowIcon(QIcon(QStringLiteral(":/myresources/IconZorvik.png")));
    b_use_threshold = b_toolbox_menu_visible = true;
    b_show_wrong_questions = b_show_blank_questions = b_show_correct_questions = b_show_marks = b_show_pass_fail = true;
    // The band editor's labels rest at their form width plus 40.
    i32_label_8_width = label_8->sizeHint().width() + 40;
    i32_numeric_mark_width = listWidget_numeric_mark->minimumWidth() + 40;
    if (!survey)
        label_8->setGeometry(listWidget_marks_added->x(), label_8->y(), i32_label_8_width, label_8->height());

    // The statistics view.
    i32_statistics_tool = 1000;
    // The scene is given the addresses of the tool number and the dragging flag, not their values,
    // so both have to remain members of this window. The inspector's scene below is set up the
    // same way.
    scene_statistics = new MyGraphicsScene(&i32_statistics_tool, &b_statistics_dragging, QRectF(0, 0, 1, 1), this);
    // Made without a parent; adding it to the layout below gives it one, and with it an owner.
    view_statistics = new QGraphicsView(scene_statistics);
    view_statistics->setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    view_statistics->setRenderHint(QPainter::Antialiasing);
    view_statistics->setViewportUpdateMode(QGraphicsView::BoundingRectViewportUpdate);
    view_statistics->setBackgroundBrush(QBrush(QColor(173, 193, 220), Qt::SolidPattern));
    view_statistics->setWindowTitle(QStringLiteral("Zorvik Statistics"));
    verticalLayout_24->addWidget(view_statistics);

    // The inspector panel covers scrollArea_1 and carries the inspector view.
    inspector_panel = new my_QScrollArea_corr_res(scrollArea_1);
    inspector_panel->setGeometry(scrollArea_1->geometry());
    // The panel is a child of scrollArea_1, so its position counts from that widget's corner. The
    // geometry just copied counts from the corner of scrollArea_1's parent; only its size is
    // wanted.
    inspector_panel->move(0, 0);
    inspector_panel->setSizePolicy(scrollArea_1->sizePolicy());
    i32_inspector_tool = 1000;
    scene_inspector =
        new MyGraphicsScene_inspector(&i32_inspector_tool, &b_inspector_dragging, QRectF(0, 0, 1, 1), this);
    view_inspector = new QGraphicsView(scene_inspector);
    view_inspector->setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    view_inspector->setRenderHint(QPainter::Antialiasing);
    view_inspector->setViewportUpdateMode(QGraphicsView::BoundingRectViewportUpdate);
    view_inspector->setBackgroundBrush(QBrush(QColor(173, 193, 220), Qt::SolidPattern));
    view_inspector->setWindowTitle(QStringLiteral("Zorvik Inspector"));
    view_inspector->setGeometry(scrollArea_1->geometry());
    inspector_panel->setWidget(view_inspector);

    i32_decimals = 2;
    // Taken from the form before the rows are made, because add_tree_rows decides pass or fail
    // against this member.
    fl64_threshold = spin_box_threshold->value();
    lineEdit_approved->setText(tr("Pass"));
    lineEdit_failed->setText(tr("Failed"));
    i32_pie_legend_option = 2;
    QS_path_results_file = path;
    ui32_test_kind = t.kind;
    if (!survey) {
        checkBox_results_order_subject->hide();
        checkBox_results_order_subject->setEnabled(false);
    }
    // The folder keeps its final "/"; a path without one has no folder.
    QS_path_results_folder = path.left(path.size() - path.section(QLatin1Char('/'), -1).size());
    b_alerts_shown = false;
    frame_alerts->setEnabled(false);
    frame_alerts->hide();
    textEdit_alert->setEnabled(false);
    textEdit_alert->hide();
    b_order_by_question = true;
    // The range comes before the values set further down, since a spin box clamps what it is given
    // to its current range.
    for (QDoubleSpinBox *score : {spin_box_correct, spin_box_wrong, spin_box_blank}) {
        score->setRange(0.0, 1.0);
        score->setSingleStep(0.0001);
    }
    for (decimal_spin_box *box :
         {spin_box_correct, spin_box_wrong, spin_box_blank, spin_box_threshold, doubleSpinBox_max_mark})
        box->set_decimal_mark(__QS_decimal_point);
    spin_box_correct->setValue(1.0);
    spin_box_wrong->setValue(0.3333);
    spin_box_blank->setValue(0.0);

    // Has to come before the marks are decided on: it fills vec_permutations, and whether that is
    // empty goes into b_marks_available.
    take_versions(versions, t);

    // A survey keeps its versions for their code and group, and is marked
    // no more than a survey without them.
    b_marks_available = test_is_marked(t.kind, !vec_permutations.empty());
    b_use_discarded_questions = !survey && b_marks_available;
    if (!b_marks_available) {
        for (QPushButton *b : {pushButton_display_info, pushButton_display_marks}) {
            b->setChecked(false);
            b->setEnabled(false);
        }
    }
    // One rectangle of four zeros per box. The max keeps a negative count from turning into a huge
    // size_t, which would make the allocation fail.
    vec_box_rects.assign(size_t(std::max(0, t.box_count)), {0, 0, 0, 0});
    b_permutations_available = b_marks_available;
    if (b_permutations_available) {
        // One row per version passed in, counted before take_versions merged those that became
        // equal. With 4 versions that all fall together there are 4 rows and one entry in
        // vec_permutations, so an index into the latter stays within these tables.
        const std::vector<int> zeros(size_t(std::max(0, t.answer_cells)), 0);
        answer_correct.assign(versions.size(), zeros);
        answer_blank.assign(versions.size(), zeros);
        answer_wrong.assign(versions.size(), zeros);
    }
    reset_count_table(exam_params);

    QString file = path;
    read_file_results(file);
    // With any other flag this call is left out and the configuration in vec_results_configuration
    // is not applied here.
    if (flag == 0)
        set_up_menu_configuration(vec_results_configuration);
    size_sheet_results(exam_params);

    // Held false while the first marks are computed and raised again before the final scores are
    // obtained.
    b_reload_statistics = false;
    if (b_permutations_available) {
        init_mark_vectors();
        recompute_marks();
    }
    b_reload_statistics = true;
    // The braces fill the struct by position, so the order correct, wrong, blank has to follow its
    // fields.
    str_punctuation scores{spin_box_correct->value(), spin_box_wrong->value(), spin_box_blank->value()};
    obtain_final_punctuation(scores);

    ui32_current_page = 0;
    // A QImage made from a size alone holds undefined pixels, so each of these has to be filled or
    // painted before it is shown.
    Qim_corrected = QImage(795, 1124, QImage::Format_ARGB32);
    Qim_corrected_mask = QImage(795, 1124, QImage::Format_ARGB32);
    Qim_marks = QImage(795, 1169, QImage::Format_ARGB32);
    Qim_marks_mask = QImage(795, 1169, QImage::Format_ARGB32);
    Qim_info = QImage(795, 1169, QImage::Format_ARGB32);
    Qim_info_mask = QImage(795, 1169, QImage::Format_ARGB32);
    Qim_marks_info = QImage(795, 1214, QImage::Format_ARGB32);
    Qim_marks_info_mask = QImage(795, 1214, QImage::Format_ARGB32);
    Qim_inspector_view = QImage(scrollArea_1->size(), QImage::Format_ARGB32);

    // Goes before add_tree_rows, which drops answers that lie beyond the column count set here.
    set_tree_header(t);
    b_has_students = !students.empty();
    vec_students = students;
    // Student IDs are handled at a width of 8. With 5 digits on the sheet the prefix is "000";
    // with 8 or more it is empty.
    QS_id_zero_prefix = QString(std::max(0, 8 - i32_id_digits), QLatin1Char('0'));
    add_tree_rows();

    spinBox_ques->setRange(1, survey ? t.column_questions : t.questions);
    spinBox_ques->setSingleStep(1);
    if (survey) {
        for (const QString &s : t.subject_titles)
            comboBox_sub->addItem(s);
    } else {
        comboBox_sub->hide();
        label_folder_3->hide();
    }
    // Turns a count into letters: 4 answers add A, B, C and D.
    for (int i = 0; i < t.answers; ++i)
        comboBox_res->addItem(QString(QChar('A' + i)));

    // With versions the marks are recomputed and the file rewritten; never
    // for a file that was not read whole.
    if (b_permutations_available) {
        if (b_file_read_whole)
            apply_new_style_threshold();
    } else if (survey) {
        load_graphical_results_encuesta(exam_params, answer_correct, answer_blank, answer_wrong, vec_permutations,
                                        encuesta_parameters_in);
    } else {
        load_graphical_results_exam(exam_params, answer_correct, answer_blank, answer_wrong, vec_permutations,
                                    exam_parameters_in);
    }
    if (b_permutations_available)
        show_overall_results();
    else
        show_stat_perm_results();

    // Sorting is still off, so this is the first sheet in the order of vec_marks. A results file
    // without sheets has no such row, hence the test.
    if (QTreeWidgetItem *first = treeWidget->topLevelItem(0)) {
        treeWidget->setCurrentItem(first);
        show_exam(first);
    }
    b_edit_results = false;

    if (!b_has_students) {
        treeWidget->setColumnHidden(kColumnName, true);
        treeWidget->setColumnHidden(kColumnSurname, true);
    }
    // Without marks their columns would hold nothing of use, so they are hidden, not removed: the
    // column numbers have to stay valid for the answer columns behind them.
    if (!b_marks_available) {
        for (int c :
             {int(kColumnMark), int(kColumnPassFail), int(kColumnCorrect), int(kColumnWrong), int(kColumnBlank)})
            treeWidget->setColumnHidden(c, true);
        toolBox->setItemEnabled(0, false);
        for (QWidget *w : std::initializer_list<QWidget *>{label_4, radioButton_ov_res, radioButton_perm_res,
                                                           radioButton_ov_perm_res})
            w->setEnabled(false);
    }
    // A survey never discards questions.
    if (!b_marks_available || survey)
        toolBox->setItemEnabled(1, false);
    // A flat list of sheets: no room kept for branches.
    treeWidget->setRootIsDecorated(false);
    // Marks read with the decimal mark the reports write.
    elide_at_view_edge(treeWidget, [](const QModelIndex &cell) {
        return cell.column() == kColumnMark ? with_decimal_mark(cell.data().toString(), __QS_decimal_point)
                                            : QString();
    });
    fit_section_titles(treeWidget->header());
    // Names as wide as they read, up to 120 pixels each.
    fit_columns_to_texts(treeWidget, {kColumnName, kColumnSurname});
    i32_name_width = std::min(treeWidget->columnWidth(kColumnName), 120);
    i32_surname_width = std::min(treeWidget->columnWidth(kColumnSurname), 120);
    fit_tree_columns();
    // A column sorted takes room for its sort mark; the names give way again if they must.
    connect(treeWidget->header(), &QHeaderView::sortIndicatorChanged, this, [this] {
        fit_section_titles(treeWidget->header());
        fit_marks_in_tree();
    });
    // itemAt looks at what lies at the top of the viewport and can return null even though the
    // tree has rows. In that case an empty brush is kept, and __QB_plain only when there are no
    // rows at all.
    if (QTreeWidgetItem *top = treeWidget->itemAt(0, 0))
        brush_row_background = top->background(0);
    else
        brush_row_background = treeWidget->topLevelItemCount() ? QBrush() : __QB_plain;

    // Called this late so that the values set on the widgets above do not set off the slots
    // connected here.
    wire_signals();

    b_statistics_dragging = b_inspector_dragging = false;
    if (survey) {
        pushButton_display_info->setEnabled(false);
        pushButton_display_info->setChecked(false);
    }
    init_menu_buttons();
    create_statistics_toolbar();
    create_inspector_toolbar();
    // setChecked does not emit a click, so the handler is called by hand on the next line to put
    // the tool of button 0 into effect.
    if (buttonGroupInspector && buttonGroupInspector->button(0))
        buttonGroupInspector->button(0)->setChecked(true);
    buttonGroupInspectorClicked(0);
    fit_to_width();
    fit_to_width_inspector();
    setCursor(Qt::ArrowCursor);
    view_statistics->setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    view_inspector->setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    // Turned on once the rows are in and the first sheet is shown. From here the position of a row
    // need not be the index of its sheet in the vectors of exam_params.
    treeWidget->setSortingEnabled(true);

    checkBox_use_custom_marks_values_checked();
    b_custom_marks_ready = true;
    QS_list_custom_marks_titles = QStringList{tr("Mark"), tr("Value")};
    set_up_custom_marks_table(custom_marks().w);

    button_edit_res->hide();
    reset_edit_results_form();
    // build set b_use_manual_marks to false at its start, so the second branch is taken only if a
    // call made since then has raised it.
    if (!b_permutations_available)
        frame_edit_marks->setEnabled(false);
    else if (b_use_manual_marks)
        modify_result_manual_marks();
    show_hide_search();
    tabWidget->raise();
    // Taken near the end, so that it holds the header as it reads with the settings above applied.
    vec_QS_header_written = header_lines();
    watch_run_writing();
    watch_file_replaced();
}

// Brings the answers to the test's length, fills vec_permutations with distinct versions and
// offers them on the discard page. The first test reads versions.front(), so test_is_marked has to
// answer false when there are no versions.
void correction_results::take_versions(std::vector<permutations_answers> &versions, const test_fields &t)
{
    // Only solutions that mark a sheet have a number to check.
    if (test_is_marked(t.kind, !versions.empty()) && int(versions.front().vec_answers.size()) != t.answer_cells) {
        // Only the first version's length is compared. The message informs and does not stop
        // anything: the answers are resized below and the window is built all the same.
        MessageRequest m;
        m.kind = MessageRequest::Warning;
        m.text = tr("Warning! The number of questions of the permutation results are different than the number of "
                    "questions defined in the test. This can lead to errors in marks and detected answers:") +
                 tr("\nPermutations questions number: ") + QString::number(versions.front().vec_answers.size()) +
                 tr("\nTest questions number: ") + t.questions_text +
                 tr("\n\nPlease, modify again the permutation results in order to have the correct number of "
                    "questions!!!");
        show_message(this, m);
    }
    // Changes the caller's vector. For a test of 20 questions a version with 18 answers gets two
    // more, both 'A', and one with 25 loses its last five. Afterwards all versions have the same
    // length, that of the rows in the answer tables.
    for (permutations_answers &v : versions)
        v.vec_answers.resize(size_t(std::max(0, t.answer_cells)), 'A');
    // A field the sheets don't carry is zeroed, so versions that differ in nothing else become
    // one. With code used and group not, 3|1 and 3|2 both turn into 3|0, and the first of them is
    // the one kept. When both are used, code and group stay as they are.
    for (const permutations_answers &v : versions) {
        permutations_answers copy = v;
        if (t.use_code == 1 && t.use_group == 0)
            copy.group = 0;
        else if (t.use_code == 0 && t.use_group == 1)
            copy.code = 0;
        else if (t.use_code == 0 && t.use_group == 0)
            copy.code = copy.group = 0;
        // -1 means that this pair is not in the list yet.
        if (statements::find_code_group_index(vec_permutations, copy.code, copy.group) == -1)
            vec_permutations.push_back(copy);
    }

    QStringList numbers;
    for (int q = 1; q <= t.questions; ++q)
        numbers << QString::number(q);
    listWidget_question_evaluate->addItems(numbers);
    for (int m = 0; m <= 10; ++m)
        listWidget_numeric_mark->addItem(QString::number(m));
    for (const permutations_answers &v : vec_permutations) {
        const QString code = QString::number(v.code);
        // Padded to two characters, 7 to "07" while 12 stays, because the group is read back below
        // as the last two characters of the entry.
        const QString group =
            v.group >= 0 && v.group <= 9 ? QStringLiteral("0") + QString::number(v.group) : QString::number(v.group);
        comboBox_discard_permutation->addItem(code + QStringLiteral(" | ") + group);
        // A survey's versions are listed in the combo box but get no discard record. For an exam
        // the two grow together, so record i belongs to entry i.
        if (t.kind == 2)
            continue;
        struct_discard_questions d;
        d.QS_code = code;
        d.QS_group = group;
        // A new record starts with the full list of questions evaluated, so nothing is discarded
        // yet.
        d.QSL_evaluated = numbers;
        vec_discard_questions.push_back(d);
        // The first item added to an empty combo box becomes the current one and later ones don't
        // change that, so each pass reads the first version again. From "3 | 07" come the code "3"
        // and the group "07".
        const QString current = comboBox_discard_permutation->currentText();
        QS_discard_code = current.left(1);
        QS_discard_group = current.right(2);
    }
}

void correction_results::set_tree_header(const test_fields &t)
{
    // A title that is empty or just spaces falls back to the default label; otherwise the stored
    // text is converted for display.
    const auto title = [](const QString &stored, const QString &otherwise) {
        return stored.trimmed().isEmpty() ? otherwise : latin1_as_utf8(stored);
    };
    // The order has to match the kColumn constants, and the number of these labels kFixedColumns,
    // because add_tree_rows addresses its cells through them.
    QStringList labels{title(t.id_title, QStringLiteral("ID")),
                       tr("NaME"),
                       tr("SurnaME"),
                       title(t.code_title, tr("Code")),
                       title(t.group_title, tr("Group")),
                       tr("Mark"),
                       tr("Pass/Fail"),
                       tr("Test Path"),
                       tr("Correct Answers"),
                       tr("Wrong Answers"),
                       tr("Blank Answers")};
    // After the 11 fixed labels, an exam of 20 questions comes to 31 columns, and a survey of 10
    // questions and 3 subjects to 41.
    labels << answer_labels(t.column_questions, int(t.subject_titles.size()), t.kind == 2);
    // Off until the end of build, so that rows stay in the order in which they are added.
    treeWidget->setSortingEnabled(false);
    treeWidget->setColumnCount(int(labels.size()));
    treeWidget->setHeaderLabels(labels);
    treeWidget->header()->setStyleSheet(QStringLiteral("QWidget { font-weight: bold; }"));
}

// The text of a mark in the style now chosen on the form; empty if neither numbers nor letters are
// selected and no custom text replaces it.
QString correction_results::first_mark_text(double mark) const
{
    QString text;
    // Six significant digits, not six decimals: 20/3 reads 6.66667.
    if (radioButton_numeric->isChecked())
        text = QString::number(mark, 'g', 6);
    else if (radioButton_letters->isChecked())
        text = band_text(mark, vec_band_marks, vec_band_texts, QString());
    // Comes last, so custom values take precedence over both styles. The text found so far is
    // handed along with the mark.
    if (checkBox_use_custom_marks_values->isChecked())
        text = nearest_custom_text(mark, vec_custom_mark_values, text);
    return text;
}

// Makes one row per entry of vec_marks. The other vectors of exam_params are read with the same
// index and without a check, so they have to be at least as long. vec_students, b_has_students,
// the ID prefix and the header must be set beforehand.
void correction_results::add_tree_rows()
{
    const struct_correction &r = exam_params;
    // A ticked box without any custom values counts as not custom, so the chosen style decides how
    // the mark is stored.
    const bool custom = checkBox_use_custom_marks_values->isChecked() && !vec_custom_mark_values.empty();
    QList<QTreeWidgetItem *> items;
    items.reserve(qsizetype(r.vec_marks.size()));
    QHash<QString, int> places;
    for (size_t i = 0; i < r.vec_marks.size(); ++i) {
        auto *item = new name_tree_item(0);
        const QString id = joined_cells(r.vec_id_digits[i]);
        const QString mark_text = first_mark_text(r.vec_marks[i]);
        item->setData(kColumnId, Qt::DisplayRole, id);
        item->setData(kColumnCode, Qt::DisplayRole, joined_cells(r.vec_code_digits[i]));
        item->setData(kColumnGroup, Qt::DisplayRole, joined_cells(r.vec_group_digits[i]));
        if (b_has_students) {
            // The search goes on after a match, so if two students share an ID the last one gives
            // the names. A sheet whose ID matches nobody keeps both cells empty.
            for (const struct_student &s : vec_students) {
                // With 5 digits, mid(3) turns "00012345" into "12345", and the prefix "000" makes
                // it "00012345" again, to be compared with the sheet's ID. A student's ID stored
                // as just "12345" would shrink to "45" and not match, so stored IDs need their
                // full width of 8.
                if (QS_id_zero_prefix + s.QS_id.mid(8 - i32_id_digits) == id) {
                    item->setData(kColumnName, Qt::DisplayRole, s.QS_name);
                    item->setData(kColumnSurname, Qt::DisplayRole, s.QS_surname);
                }
            }
        }
        item->setData(kColumnTestPath, Qt::DisplayRole, r.vec_QS_image_paths[i]);
        // Asks about the kind alone, not about b_marks_available. A marked kind without versions
        // therefore has these cells filled as well, and build hides their columns afterwards.
        if (test_kind_is_marked(ui32_test_kind)) {
            // The mark is read back from its text, so a number in the cell carries the rounding of
            // first_mark_text: 6.66667, not 20/3.
            const std::optional<double> read = parse_typed_number(mark_text);
            const bool number = read.has_value();
            const double value = read.value_or(0.0);
            // Custom values may be numbers or words, so the cell takes a number where the text
            // parses as one and the text itself otherwise.
            if (custom)
                item->setData(kColumnMark, Qt::DisplayRole, number ? QVariant(value) : QVariant(mark_text));
            else if (radioButton_letters->isChecked())
                item->setData(kColumnMark, Qt::DisplayRole, mark_text);
            else
                item->setData(kColumnMark, Qt::DisplayRole, value);
            // The comparison is strict, so a numeric mark equal to the threshold passes: 5 against
            // 5 gets the text of lineEdit_approved.
            item->setData(kColumnPassFail, Qt::DisplayRole,
                          (number ? value : 0.0) < fl64_threshold ? lineEdit_failed->text()
                                                                  : lineEdit_approved->text());
            item->setData(kColumnCorrect, Qt::DisplayRole, int(r.vec_correct_answers[i]));
            item->setData(kColumnWrong, Qt::DisplayRole, int(r.vec_wrong_answers[i]));
            item->setData(kColumnBlank, Qt::DisplayRole, int(r.vec_blank_answers[i]));
        }
        const std::vector<char> &answers = r.vec_answers[i];
        // Answer k goes to column kFixedColumns + k. Answers beyond the last column are left out,
        // and a sheet with fewer answers leaves its remaining cells empty.
        for (size_t k = 0; k < answers.size() && int(k) + kFixedColumns < treeWidget->columnCount(); ++k)
            item->setData(kFixedColumns + int(k), Qt::DisplayRole, QString(QLatin1Char(answers[k])));
        remember_row_read(item, places);
        items.append(item);
    }
    // Added in one call, not row by row; the tree owns the items from here on.
    treeWidget->addTopLevelItems(items);
}
