/*
 * Fills six check boxes from the names window's print fields and, on a print button, copies them
 * back before calling one of that window's four exports. The two print slots share the copying
 * step; each has its own pair of exports, and the one-file box chooses within the pair. The names
 * window is held by a QPointer, so it is tested before use.
 */
#include "students/print_personalized_tests.h"
#include "app/core/globals.h"
#include "app/window_helpers.h"
#include "students/set_names.h"
#include <QCloseEvent>

// The QWidget parent is null, so the dialog is a window of its own and no parent deletes it. The
// connection to the names window's destroyed signal does that instead.
print_personalized_tests::print_personalized_tests(bool mode, set_names *names_window)
    : QWidget(nullptr), _names_window(names_window)
{
    setupUi(this);
    if (names_window)
        center_child(names_window, this);
    apply_background_style(QStringLiteral("print_personalized_tests"), this);
    // Zero ticks the one-file box and any other value the several-files box. The print slots read
    // only the one-file box.
    const bool several = __ui32_num_files_pdf != 0;
    checkBox_export_several_files->setChecked(several);
    checkBox_export_one_file->setChecked(!several);
    init_from_set_names();
    if (!mode)
        pushButton_print_statements->hide();
    connect(pushButton_print_answers, &QPushButton::clicked, this, &print_personalized_tests::print_answers);
    connect(pushButton_print_statements, &QPushButton::clicked, this, &print_personalized_tests::print_statements);
    connect(pushButton_cancel, &QPushButton::clicked, this, &print_personalized_tests::cancel);
    // The dialog belongs to its window and goes with it.
    if (names_window)
        connect(names_window, &QObject::destroyed, this, &QObject::deleteLater);
}

print_personalized_tests::~print_personalized_tests() = default;

void print_personalized_tests::init_from_set_names()
{
    if (!_names_window)
        return;
    const struct_print_personal_fields &f = _names_window->_print_personal_fields;
    // The table holds pointers to the captions, which stay valid because f refers to the window's
    // own record and not to a copy.
    const std::pair<QCheckBox *, std::pair<bool, const QString *>> boxes[] = {
        {checkBox_print_names, {f.b_print_name, &f.QS_caption_name}},
        {checkBox_print_surnames, {f.b_print_surname, &f.QS_caption_surname}},
        {checkBox_print_ID, {f.b_print_id, &f.QS_caption_id}},
        {checkBox_print_code, {f.b_print_code, &f.QS_caption_code}},
        {checkBox_print_group, {f.b_print_group, &f.QS_caption_group}},
        {checkBox_print_date, {f.b_print_date, &f.QS_caption_date}}};
    for (const auto &[box, flag_and_caption] : boxes) {
        // Blanks count only for this test: a caption of spaces keeps the box's present text, while
        // " Name " is shown with its spaces.
        if (!flag_and_caption.second->trimmed().isEmpty())
            box->setText(*flag_and_caption.second);
        box->setChecked(flag_and_caption.first);
    }
}

void print_personalized_tests::read_print_flags(struct_print_personal_fields &fields) const
{
    fields.b_print_name = checkBox_print_names->isChecked();
    fields.b_print_surname = checkBox_print_surnames->isChecked();
    fields.b_print_id = checkBox_print_ID->isChecked();
    fields.b_print_code = checkBox_print_code->isChecked();
    fields.b_print_group = checkBox_print_group->isChecked();
    fields.b_print_date = checkBox_print_date->isChecked();
}

void print_personalized_tests::hand_flags_to_window()
{
    struct_print_personal_fields fields;
    read_print_flags(fields);
    // The whole record is replaced, so the window's captions become empty too. A later
    // init_from_set_names() then leaves the box texts as they are.
    _names_window->_print_personal_fields = fields;
}

void print_personalized_tests::print_answers()
{
    if (!_names_window)
        return;
    // The exports take no arguments, so the flags must be in the window before either is called.
    hand_flags_to_window();
    if (checkBox_export_one_file->isChecked())
        _names_window->export_personalized_tests_one_pdf_file();
    else
        _names_window->export_personalized_tests_several_pdfs();
}

void print_personalized_tests::print_statements()
{
    if (!_names_window)
        return;
    hand_flags_to_window();
    if (checkBox_export_one_file->isChecked())
        _names_window->export_personalized_tests_one_pdf_file_statements();
    else
        _names_window->export_personalized_tests_several_pdfs_statements();
}

void print_personalized_tests::cancel() { close(); }

void print_personalized_tests::closeEvent(QCloseEvent *event)
{
    event->accept();
    // The QPointer may be null here, when the names window has already gone.
    if (!__b_forced_closed && _names_window)
        _names_window->activateWindow();
}
