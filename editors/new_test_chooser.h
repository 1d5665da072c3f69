#pragma once
// The "Create new test" window of the main window's New: the models of a new
// test, each with a picture of its answer sheet; "Next" opens the exam
// editor (with or without a correction file) or the survey editor for a new
// test. A click on a picture shows it enlarged.
#include "app/core/records.h"
#include "ui_myQtAppDLG_encuesta.h"
#include "viewers/image_viewer.h"
#include <QPointer>
#include <QString>
#include <QWidget>
#include <vector>

class ClientConnection;
class QButtonGroup;
class QLabel;
class QScrollArea;
class VentanaPrincipal;
class my_QScrollArea;

class myQtApp_encuesta : public QWidget, public Ui::myQtAppDLG_encuesta {
    Q_OBJECT
public:
    myQtApp_encuesta(const QString &user_path, const QString &user, const std::vector<int> &used_codes,
                     ClientConnection *connection, const std::vector<struct_labels> &labels,
                     const std::vector<struct_statement> &statements, const struct_label_attributes &label_attributes,
                     VentanaPrincipal *main_window);
    ~myQtApp_encuesta() override;

    // The viewer the last click on a picture opened (null once it closed).
    ImageViewer *last_picture_viewer() const { return picture_viewer; }

public slots:
    void cancel_new_exam();
    void open_temp_dialog();
    void put_image(QString QS_image, QLabel *imageLabel, QScrollArea *scrollarea);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    VentanaPrincipal *main_window = nullptr;
    QString QS_user_path;
    QString QS_user;
    ClientConnection *connection = nullptr;
    std::vector<int> vec_used_codes;
    std::vector<struct_labels> vec_labels;
    std::vector<struct_statement> vec_statements;
    struct_label_attributes label_attributes;
    my_QScrollArea *picture_areas[3] = {};
    QLabel *picture_labels[3] = {};
    QButtonGroup *models = nullptr;
    QPointer<ImageViewer> picture_viewer;
};
