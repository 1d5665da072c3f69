/*
 * Lets the user pick one of the offered models and opens the matching editor in place of this
 * window. The constructor keeps copies of the codes, labels and statements only to pass them on to
 * that editor. Each model has a picture laid over its area of the form, and a click there opens it
 * in the image viewer. Both ways out, next and cancel, end in closeEvent, which deletes the
 * pictures.
 */
#include "editors/new_test_chooser.h"
#include "app/core/globals.h"
#include "app/my_qscrollarea.h"
#include "app/window_helpers.h"
#include "editors/exam_editor.h"
#include "editors/survey_editor.h"
#include "mainwindow/ventana_principal.h"
#include "viewers/image_viewer.h"
#include <QButtonGroup>
#include <QCloseEvent>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>

namespace {
// The index ties each picture to its area: form_areas, picture_areas and the list in
// mousePressEvent have to keep this order.
const char *const kPictures[3] = {":/myresources/ImTestStandard.png", ":/myresources/ImTestStandard_two_files.png",
                                  ":/myresources/ImTestStatement.png"};

const QString kAreaStyle = QStringLiteral(
    "background: qlineargradient(spread:reflect, x1:0.553, y1:0, x2:0.568, y2:1, stop:0 rgba(255, 255, 255, 255), "
    "stop:0.495146 rgba(245, 245, 245, 255), stop:1 rgba(255, 255, 255, 255));border: 1px solid gray;border-radius: "
    "5px;");

// A window of its own over `parent` (null: over every window).
void show_over(QWidget *window, QWidget *parent, bool maximised)
{
    // Without Qt::Window the editor would be embedded in its new parent. setParent hides it, so
    // showing comes second.
    window->setParent(parent, window->windowFlags() | Qt::Window);
    show_modal_window(window, maximised);
}
}  // namespace

myQtApp_encuesta::myQtApp_encuesta(const QString &user_path, const QString &user, const std::vector<int> &used_codes,
                                   ClientConnection *con, const std::vector<struct_labels> &labels,
                                   const std::vector<struct_statement> &statements,
                                   const struct_label_attributes &attributes, VentanaPrincipal *main)
    : QWidget(nullptr), vec_labels(labels)
{
    setupUi(this);
    main_window = main;
    if (main)
        center_child(main, this);
    apply_background_style(QStringLiteral("myQtApp_encuesta"), this);
    // That model is not offered.
    checkBox_statement_for_question->hide();
    scrollArea_image_statement_2->hide();
    QS_user_path = user_path;
    QS_user = user;
    vec_used_codes = used_codes;
    vec_statements = statements;
    label_attributes = attributes;
    connection = con;

    models = new QButtonGroup(this);
    QScrollArea *form_areas[3] = {scrollArea_image_standard, scrollArea_image_standard_correction_file,
                                  scrollArea_image_statement};
    for (int k = 0; k < 3; ++k) {
        picture_labels[k] = new QLabel(this);
        // Laid over the form's area: the pointing hand says it can be clicked.
        picture_areas[k] = new my_QScrollArea(this);
        picture_areas[k]->setGeometry(form_areas[k]->geometry());
        picture_areas[k]->setSizePolicy(form_areas[k]->sizePolicy());
        picture_areas[k]->setStyleSheet(kAreaStyle);
        picture_areas[k]->show();
    }
    setWindowIcon(QIcon(QStringLiteral(":/myresources/IconZorvik.png")));
    for (int k = 0; k < 3; ++k)
        put_image(QString::fromLatin1(kPictures[k]), picture_labels[k], picture_areas[k]);
    for (QCheckBox *c : {checkBox_temp_basic, checkBox_temp_basic_correction_file, checkBox_temp_zel})
        models->addButton(c);
    // Exclusive means checking one model unchecks the others, which open_temp_dialog relies on
    // when it tells them apart.
    models->setExclusive(true);
    connect(Button_cancel, &QPushButton::clicked, this, &myQtApp_encuesta::cancel_new_exam);
    connect(pushButton_next, &QPushButton::clicked, this, &myQtApp_encuesta::open_temp_dialog);
}

myQtApp_encuesta::~myQtApp_encuesta() = default;

void myQtApp_encuesta::put_image(QString QS_image, QLabel *imageLabel, QScrollArea *scrollarea)
{
    const QImage image(QS_image);
    imageLabel->setBackgroundRole(QPalette::Base);
    // The Ignored policy lets the label shrink below the picture's own size, and the scaled
    // contents then fit the picture to it.
    imageLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    imageLabel->setScaledContents(true);
    scrollarea->setBackgroundRole(QPalette::Dark);
    // The scroll area takes ownership of the label here, which decides the order of deletion in
    // closeEvent.
    scrollarea->setWidget(imageLabel);
    imageLabel->setPixmap(QPixmap::fromImage(image));
}

void myQtApp_encuesta::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QScrollArea *under[3] = {scrollArea_image_standard, scrollArea_image_standard_correction_file,
                                   scrollArea_image_statement};
    const QPoint at = event->position().toPoint();
    for (int k = 0; k < 3; ++k) {
        const QRect r = under[k]->geometry();
        // One pixel past the right and bottom columns counts too.
        if (at.x() < r.left() || at.x() > r.right() + 1 || at.y() < r.top() || at.y() > r.bottom() + 1)
            continue;
        picture_viewer = open_image_viewer(QImage(QString::fromLatin1(kPictures[k])), this);
        return;
    }
}

void myQtApp_encuesta::open_temp_dialog()
{
    QWidget *editor = nullptr;
    // The first two models share one editor; the flag is true only for the correction file model.
    // With no model checked, editor stays null and the window just closes.
    if (checkBox_temp_basic->isChecked() || checkBox_temp_basic_correction_file->isChecked())
        editor = new myQtApp(QS_user_path, QS_user, connection, vec_used_codes,
                             !checkBox_temp_basic->isChecked(), vec_labels, vec_statements, label_attributes,
                             main_window);
    else if (checkBox_temp_zel->isChecked())
        editor = new temp_enc_zel(QS_user, connection, vec_used_codes, main_window);
    // Turns null by itself if the editor is destroyed before it is raised below.
    QPointer<QWidget> opened = editor;
    // The editor's parent is the main window, not this one, so it outlives the chooser.
    if (editor)
        show_over(editor, main_window, true);
    close();
    // Closing gives the main window back the focus; the new editor keeps the front.
    if (opened) {
        opened->raise();
        opened->activateWindow();
    }
}

void myQtApp_encuesta::cancel_new_exam() { close(); }

void myQtApp_encuesta::closeEvent(QCloseEvent *event)
{
    // The label goes first and removes itself from its area; the other way round the area would
    // delete it and the label would be deleted twice. The null pointers make a second close
    // harmless.
    for (int k = 0; k < 3; ++k) {
        delete picture_labels[k];
        picture_labels[k] = nullptr;
        delete picture_areas[k];
        picture_areas[k] = nullptr;
    }
    event->accept();
    if (!__b_forced_closed && main_window)
        main_window->activateWindow();
}
