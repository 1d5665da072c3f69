#pragma once
// What the exam editor's tests share: the program's folders in a temporary
// place with one logo, sample labels, statements and records, and a
// printed-test writer that numbers the statements of the table.
#include "app/core/records.h"
#include "app/core/statement_config.h"
#include "app/message_box.h"
#include "mainwindow/window_factory.h"
#include <QString>
#include <QTemporaryDir>
#include <QTranslator>
#include <vector>

class QTextEdit;
class myQtApp;

struct EditorFolders {
    EditorFolders();
    QTemporaryDir dir;
    QString logo_name = QStringLiteral("school.png");
};

std::vector<struct_labels> sample_labels();
struct_statement sample_statement(quint32 id, const QString &name = QString());
std::vector<struct_statement> sample_bank(std::initializer_list<quint32> ids);
// An exam record as the main window hands it over (wire texts).
exam_parameters sample_exam(const QString &code = QStringLiteral("1201"));
// Print options whose three samples are set, so that the editor takes them.
struct_statement_config stored_options();

// The ids of the editor's statement table, in row order.
QStringList table_ids(myQtApp &editor);

// With ZORVIK_EDITOR_SHOTS set to a folder, a test saves its windows there as
// we look at them; with ZORVIK_EDITOR_SHOTS_LANG (es, ca) they show in that
// language while this lives.
struct EditorShots {
    EditorShots();
    ~EditorShots();
    bool wanted() const { return !folder.isEmpty(); }
    // The folder's "<name>_<language>.png".
    QString path(const QString &name) const;
    QString folder;
    QString language = QStringLiteral("en");
    QTranslator translator;
};

// Message boxes answered without a screen with `button`; every box is kept.
struct MessageAnswers {
    MessageAnswers();
    ~MessageAnswers();
    std::vector<MessageRequest> boxes;
    int button = QMessageBox::Ok;
    // Boxes whose text or title holds `part`.
    int count(const QString &part) const;
};

// A window factory that builds nothing and keeps every request.
struct RequestedWindows : WindowFactory {
    std::vector<window_request> requests;
    QWidget *create_window(const window_request &r, VentanaPrincipal *) override
    {
        requests.push_back(r);
        return nullptr;
    }
};
