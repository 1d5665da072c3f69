/*
 * Supplies the editor tests with fixed data and with objects that change program-wide state. The
 * sample functions return fresh values and touch nothing shared. EditorFolders points the global
 * paths into its temporary directory, so it must outlive whatever uses those paths. EditorShots
 * may install a translator and MessageAnswers takes over the message hook; both undo this in their
 * destructors, so their lifetime bounds the effect.
 */
#include "editor_fixture.h"
#include "app/core/globals.h"
#include "editors/exam_editor.h"
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTableWidget>
#include <QTextCursor>
#include <QTextEdit>

EditorFolders::EditorFolders()
{
    const QString root = dir.path() + QLatin1Char('/');
    for (const char *sub : {"user/", "user/logos/", "workspace/"})
        QDir().mkpath(root + QLatin1String(sub));
    // The logos path must end in a slash, since the file name is appended to it directly below.
    __QS_path_user = root + QStringLiteral("user/");
    __QS_path_logos = root + QStringLiteral("user/logos/");
    __QS_path_workspace = root + QStringLiteral("workspace");
    QImage logo(240, 120, QImage::Format_RGB32);
    logo.fill(Qt::white);
    QPainter p(&logo);
    p.fillRect(20, 20, 200, 80, QColor(20, 60, 160));
    // The painter has to let go of the image before it is saved, and it would otherwise stay
    // active until the end of the scope.
    p.end();
    logo.save(__QS_path_logos + logo_name);
}

std::vector<struct_labels> sample_labels()
{
    std::vector<struct_labels> l(2);
    l[0].label_name = QStringLiteral("Maths");
    l[0].color = QColor(255, 0, 0);
    l[0].QS_ref_number = QStringLiteral("7");
    l[1].label_name = QStringLiteral("Exam");
    l[1].color = QColor(0, 0, 255);
    l[1].QS_ref_number = QStringLiteral("3");
    return l;
}

struct_statement sample_statement(quint32 id, const QString &name)
{
    struct_statement s;
    s.ui32_statement_id = id;
    // This is the reference number of the "Maths" label in sample_labels(), so the two must change
    // together.
    s.QS_labels_id = QStringLiteral("7");
    s.QS_name = name.isEmpty() ? QStringLiteral("Statement %1").arg(id) : name;
    s.QS_subject = QStringLiteral("Math");
    s.QS_grade = QStringLiteral("1st");
    s.QS_description = QStringLiteral(" ");
    s.i32_difficulty = 5;
    s.QS_statement = QStringLiteral("<p>What is %1 + 1?</p>").arg(id);
    // For id 3 the question is "What is 3 + 1?" and the answers are 4 and 0, so one is right, as
    // the count below says. The largest quint32 would wrap to 0 and make both answers equal.
    s.QS_answers = QStringLiteral("<p>%1</p>++||----<p>0</p>").arg(id + 1);
    s.QS_creation_date = QStringLiteral("2024-01-02");
    s.i32_number_answers_correct = 1;
    s.QS_folder = QStringLiteral("Folder");
    return s;
}

std::vector<struct_statement> sample_bank(std::initializer_list<quint32> ids)
{
    std::vector<struct_statement> out;
    for (quint32 id : ids)
        out.push_back(sample_statement(id));
    return out;
}

exam_parameters sample_exam(const QString &code)
{
    exam_parameters e;
    e.QS_code_in = code;
    e.QS_num_questions = QStringLiteral("30");
    e.QS_num_answers = QStringLiteral("4");
    e.QS_use_ID = QStringLiteral("1");
    e.QS_use_code = QStringLiteral("0");
    e.QS_use_group = QStringLiteral("1");
    e.QS_correct_file = QStringLiteral("0");
    e.QS_test_name = QStringLiteral("Maths");
    e.QS_test_kind = QStringLiteral("1");
    e.QS_ID_title = QStringLiteral("DNI");
    e.QS_CODI_title = QStringLiteral("Code");
    e.QS_group_title = QStringLiteral("Group");
    e.QS_test_title = QString::fromLatin1("F\xc3\xadsica final");  // wire form of "Física final"
    e.QS_instructions = QStringLiteral("Mark one answer");
    e.QS_logo_file = QStringLiteral(" ");
    e.QS_field_name = QStringLiteral("Name");
    e.QS_field_surname = QStringLiteral("Surname");
    e.QS_field_date = QStringLiteral("Date");
    e.QS_big_letters = QStringLiteral("0");
    e.QS_test_enunciado = QStringLiteral("6");
    return e;
}

struct_statement_config stored_options()
{
    struct_statement_config c;
    c.i32_test_code = 1201;
    c.QS_title = QStringLiteral("<p align=\"center\"><b>Stored title</b></p>");
    c.QS_st_info_style = QStringLiteral("<p>Name</p>");
    c.QS_title_instructions = QStringLiteral("<p>Read carefully</p>");
    c.QS_title_statements = QStringLiteral("<p>Question</p>");
    c.QS_statements_style = QStringLiteral("<p>Statement</p>");
    c.QS_title_answers = QStringLiteral("<p>a)</p>");
    c.QS_answers_style = QStringLiteral("<p>Answer</p>");
    return c;
}

QStringList table_ids(myQtApp &editor)
{
    QStringList ids;
    // Column 0 must hold an item in each row, because item() returns null for a cell that was
    // never set.
    for (int r = 0; r < editor.table_data->rowCount(); ++r)
        ids << editor.table_data->item(r, 0)->text();
    return ids;
}

EditorShots::EditorShots() : folder(qEnvironmentVariable("ZORVIK_EDITOR_SHOTS"))
{
    const QString lang = qEnvironmentVariable("ZORVIK_EDITOR_SHOTS_LANG");
    // The language changes only after a successful load, so a missing translation leaves "en" in
    // the file names as well as on the screen.
    if (!lang.isEmpty() && translator.load(QStringLiteral(":/myresources/trans_") + lang)) {
        QCoreApplication::installTranslator(&translator);
        language = lang;
    }
}

// Removing a translator that was never installed does nothing, so no flag is needed.
EditorShots::~EditorShots() { QCoreApplication::removeTranslator(&translator); }

QString EditorShots::path(const QString &name) const
{
    return folder + QLatin1Char('/') + name + QLatin1Char('_') + language + QStringLiteral(".png");
}

MessageAnswers::MessageAnswers()
{
    // The hook holds this object's address, so the object must stay where it is while installed.
    // The button is read at each call, which lets a test change the answer between two boxes.
    set_message_hook([this](const MessageRequest &r) {
        boxes.push_back(r);
        return button;
    });
}

// This clears the hook instead of putting an earlier one back, so two of these objects do not
// nest.
MessageAnswers::~MessageAnswers() { set_message_hook(nullptr); }

int MessageAnswers::count(const QString &part) const
{
    int n = 0;
    // The two matches are joined before adding, so a box with the part in both text and title
    // counts once. An empty part matches every box.
    for (const auto &b : boxes)
        n += b.text.contains(part) || b.title.contains(part);
    return n;
}
