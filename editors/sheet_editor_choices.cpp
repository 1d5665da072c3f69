// The shared editor window's label boxes (with the labels window) and logo
// list (with its preview, adding and removing).
#include "app/core/globals.h"
#include "app/core/safe_name.h"
#include "app/core/text_helpers.h"
#include "app/file_helpers.h"
#include "app/image_helpers.h"
#include "app/label_widgets.h"
#include "connection/logo_transfer.h"
#include "connection/user_session.h"
#include "editors/sheet_editor_window.h"
#include "mainwindow/ventana_principal.h"
#include "mainwindow/window_factory.h"
#include <QComboBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>

// ---- labels -------------------------------------------------------------------

void sheet_editor_window::setup_label_widgets()
{
    const QString style =
        QStringLiteral("border: 1px solid gray;background-color:rgb(250, 250, 250);border-width: 1px;border-radius: 5px;");
    QComboBox *combos[3] = {w_.comboBox_label1, w_.comboBox_label2, w_.comboBox_label3};
    for (QComboBox *c : combos) {
        c->setStyleSheet(style);
        // The signal also comes when code changes the index, as select_test_labels does, so
        // showing a stored test can raise the modification flag too.
        connect(c, &QComboBox::currentIndexChanged, this, &sheet_editor_window::set_modifications_true);
    }
    connect(w_.button_add_label, &QPushButton::clicked, this, &sheet_editor_window::add_label);
    connect(w_.button_del_label, &QPushButton::clicked, this, &sheet_editor_window::del_label);
    for (QComboBox *c : combos)
        c->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(w_.comboBox_label1, &QWidget::customContextMenuRequested, this,
            &sheet_editor_window::ShowContextMenu_comboLabel1);
    connect(w_.comboBox_label2, &QWidget::customContextMenuRequested, this,
            &sheet_editor_window::ShowContextMenu_comboLabel2);
    connect(w_.comboBox_label3, &QWidget::customContextMenuRequested, this,
            &sheet_editor_window::ShowContextMenu_comboLabel3);
    action_open_labels =
        new QAction(QIcon(QStringLiteral(":/myresources/IconRightBlueArrow.png")), tr("Open Labels Menu"), this);
    // One action serves the three menus, so a single connection covers them all.
    for (QMenu *m : {&menu_label1, &menu_label2, &menu_label3})
        m->addAction(action_open_labels);
    connect(action_open_labels, &QAction::triggered, this, &sheet_editor_window::open_set_labels);
    // The boxes open in order: the second and third start hidden, and add_label and del_label read
    // from their hidden state how many are in use.
    for (QComboBox *c : {w_.comboBox_label2, w_.comboBox_label3}) {
        c->hide();
        c->setEnabled(false);
    }
    w_.button_del_label->setEnabled(false);
    fill_comboboxes_with_labels(w_.comboBox_label1, w_.comboBox_label2, w_.comboBox_label3, vec_labels);
}

void sheet_editor_window::select_test_labels(const QStringList &names)
{
    // Without names the boxes keep their choice and their visibility.
    if (names.isEmpty())
        return;
    QComboBox *combos[3] = {w_.comboBox_label1, w_.comboBox_label2, w_.comboBox_label3};
    int found = 0;
    for (int k = 0; k < 3; ++k) {
        // All three boxes hold the same items; a short list counts as blank names.
        const int index = combos[k]->findText(names.value(k).trimmed(), Qt::MatchExactly | Qt::MatchCaseSensitive);
        // A name that is not in the list gives -1, which leaves the box without a choice.
        combos[k]->setCurrentIndex(index);
        // Item 0 stands for no label, so neither it nor a missing name (-1) counts. With "A" at
        // item 2, "B" at item 5 and no third name, found ends at 2 and the second box is shown
        // below.
        found += index > 0;
    }
    if (found == 2) {
        w_.comboBox_label2->show();
        w_.comboBox_label2->setEnabled(true);
        w_.comboBox_label3->hide();
        w_.comboBox_label3->setEnabled(false);
        w_.button_del_label->setEnabled(true);
    } else if (found == 3) {
        for (QComboBox *c : {w_.comboBox_label2, w_.comboBox_label3}) {
            c->show();
            c->setEnabled(true);
        }
        w_.button_del_label->setEnabled(true);
        // All three boxes are in use, so there is none left to add.
        w_.button_add_label->setEnabled(false);
    }
}

void sheet_editor_window::add_label()
{
    b_modifications = true;
    // isHidden tells whether the box itself was hidden, also while the whole window is not on
    // screen yet; isVisible would be false then for every box.
    if (w_.comboBox_label2->isHidden()) {
        w_.comboBox_label2->show();
        w_.comboBox_label2->setEnabled(true);
        w_.button_del_label->setEnabled(true);
    } else if (w_.comboBox_label3->isHidden()) {
        w_.comboBox_label3->show();
        w_.comboBox_label3->setEnabled(true);
        w_.button_add_label->setEnabled(false);
    }
}

void sheet_editor_window::del_label()
{
    b_modifications = true;
    // The last box shown goes first, which keeps the boxes in use without a gap.
    if (!w_.comboBox_label3->isHidden()) {
        w_.comboBox_label3->hide();
        w_.comboBox_label3->setEnabled(false);
        // label_text reads hidden boxes as well, so the choice must go back to item 0 or the
        // removed label would still be sent.
        w_.comboBox_label3->setCurrentIndex(0);
        w_.button_add_label->setEnabled(true);
    } else if (!w_.comboBox_label2->isHidden()) {
        w_.comboBox_label2->hide();
        w_.comboBox_label2->setEnabled(false);
        w_.comboBox_label2->setCurrentIndex(0);
        w_.button_del_label->setEnabled(false);
    }
}

void sheet_editor_window::ShowContextMenu_comboLabel1(const QPoint &pos)
{
    // The signal gives the position inside the box, while exec needs it on the screen.
    menu_label1.exec(w_.comboBox_label1->mapToGlobal(pos));
}

void sheet_editor_window::ShowContextMenu_comboLabel2(const QPoint &pos)
{
    menu_label2.exec(w_.comboBox_label2->mapToGlobal(pos));
}

void sheet_editor_window::ShowContextMenu_comboLabel3(const QPoint &pos)
{
    menu_label3.exec(w_.comboBox_label3->mapToGlobal(pos));
}

void sheet_editor_window::open_set_labels()
{
    if (!main_window)
        return;
    window_request r;
    r.kind = window_kind::labels;
    r.caller = this;
    labels_window = main_window->open_window(r, false);
}

void sheet_editor_window::refresh_labels(const QString &payload)
{
    if (!main_window)
        return;
    main_window->load_labels(payload);
    // The session's labels are copied only after load_labels has taken in the payload. The boxes
    // are then filled from the copy, and the choice is made from QSL_test_labels, not from what
    // the boxes showed before.
    vec_labels = main_window->session()->vec_labels;
    fill_comboboxes_with_labels(w_.comboBox_label1, w_.comboBox_label2, w_.comboBox_label3, vec_labels);
    select_test_labels(QSL_test_labels);
}

QString sheet_editor_window::label_text() const
{
    // The result has three parts whatever the number of boxes shown; references 4, 7 and 9 give
    // "4+++7+++9".
    QStringList refs;
    for (const QComboBox *c : {w_.comboBox_label1, w_.comboBox_label2, w_.comboBox_label3}) {
        QString ref;
        get_label_ref_number(vec_labels, c->currentText(), ref);
        refs << ref;
    }
    return refs.join(QStringLiteral("+++"));
}

// ---- logo -----------------------------------------------------------------------

void sheet_editor_window::check_insert_logo(int state)
{
    // Any state but 0 counts as ticked. set_stored_logo calls this directly as well, so it must
    // not rely on being run by the signal.
    if (state != 0) {
        w_.lineEdit_test_logo->setEnabled(true);
        w_.listWidget_logo->setEnabled(true);
        w_.listWidget_logo->show();
        if (b_refill_logos_on_insert) {
            // addItems appends, so without the clearing each tick would list the logos once more.
            w_.listWidget_logo->clear();
            QStringList logos;
            list_logo_files(logos);
            w_.listWidget_logo->addItems(logos);
        }
        w_.scrollArea_logo->setEnabled(true);
        w_.scrollArea_logo->show();
        w_.button_add_logo->setEnabled(true);
        w_.button_del_logo->setEnabled(true);
        preview_mask_label();
        return;
    }
    // A single blank means no logo: logo_path gives no path for names of four characters or fewer.
    // Once the fields are connected, this change of text also redraws the sheet, so no redraw is
    // asked for here.
    w_.lineEdit_test_logo->setText(QStringLiteral(" "));
    w_.lineEdit_test_logo->setEnabled(false);
    w_.listWidget_logo->setEnabled(false);
    w_.scrollArea_logo->setEnabled(false);
    logo_label->clear();
    w_.button_add_logo->setEnabled(false);
    w_.button_del_logo->setEnabled(false);
}

void sheet_editor_window::set_stored_logo(const QString &logo_file)
{
    // Four characters hold no more than an extension such as ".png"; "a.png" has five and passes.
    if (logo_file.size() <= 4) {
        check_insert_logo(0);
        return;
    }
    // The redraw this asks for waits for the view, which comes last.
    w_.checkBox_logo->setChecked(true);
    // setChecked sends no signal when the box is already ticked or not connected yet, so the list
    // is prepared here by hand.
    check_insert_logo(1);
    // A logo missing from the local list selects nothing, and the name in the text field stays as
    // it was.
    const auto matches = w_.listWidget_logo->findItems(logo_file, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (!matches.isEmpty()) {
        w_.listWidget_logo->setCurrentItem(matches.first());
        preview_logo();
    }
}

void sheet_editor_window::preview_logo()
{
    const auto selected = w_.listWidget_logo->selectedItems();
    if (selected.isEmpty())
        return;
    const QString name = selected.first()->text();
    w_.lineEdit_test_logo->setText(name);
    // The name comes from a folder listing or from the server: only a plain
    // file name of the logos folder is read.
    if (!is_safe_path_component(name)) {
        // Path and size are reset together, so that nothing of the logo chosen before is left.
        QS_logo_path.clear();
        i32_logo_width = i32_logo_height = 0;
        return;
    }
    QS_logo_path = __QS_path_logos + name;
    const QImage image = read_image_file(QS_logo_path);
    // These keep the size of the file's picture, not of the scaled preview; a file that can not be
    // read counts as 0 by 0.
    i32_logo_width = image.isNull() ? 0 : image.width();
    i32_logo_height = image.isNull() ? 0 : image.height();
    if (image.isNull())
        return;
    // The picture is fitted inside the area with its proportions: 400 by 200 in an area of 100 by
    // 100 becomes 100 by 50.
    logo_label->setPixmap(
        QPixmap::fromImage(image.scaled(w_.scrollArea_logo->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void sheet_editor_window::ShowContextMenu(const QPoint &pos) { menu_logo.exec(w_.listWidget_logo->mapToGlobal(pos)); }

void sheet_editor_window::add_logo()
{
    // The number of logos is checked before anything is asked or added.
    if (!check_number_of_logos())
        return;
    add_logo_image(w_.listWidget_logo, connection, this);
}

void sheet_editor_window::removeLogo() { remove_logo(w_.listWidget_logo, QS_user, connection); }
