/*
 * Builds the inputs of the versions window and answers for the user while a test runs it. The
 * entry functions produce flat rows of strings, exam_of and survey_of parse such a row into
 * parameters, and the two window functions hand both the row and its parsed form to a
 * set_permutations. VersionsFolders and Answers work through global state, the path globals and
 * the message and chooser hooks, so they must be alive while the window runs. The pdf functions
 * read a file back through Poppler as an image, a page count or text.
 */
#include "versions_fixture.h"
#include "app/core/globals.h"
#include "app/file_chooser.h"
#include "app/message_box.h"
#include "mainwindow/test_rows.h"
#include "versions/set_permutations.h"
#include <QDir>
#include <QTableWidget>
#include <poppler-qt6.h>

// Redirects the global user and logo paths into the temporary folder. QTemporaryDir removes the
// folder together with this object, so keep the object for as long as code uses those paths.
VersionsFolders::VersionsFolders()
{
    // QTemporaryDir::path() has no slash at its end; it is added here because the sub-folder names
    // are simply appended.
    const QString root = dir.path() + QLatin1Char('/');
    for (const char *sub : {"user/", "user/logos/"})
        QDir().mkpath(root + QLatin1String(sub));
    __QS_path_user = root + QStringLiteral("user/");
    __QS_path_logos = root + QStringLiteral("user/logos/");
}

// Both hooks capture this, so the object must stay where it is until its destructor has cleared
// them.
Answers::Answers()
{
    set_message_hook([this](const MessageRequest &r) {
        texts << r.text;
        informatives << r.informative;
        // A nonzero button is returned for every box, whether or not the box offers it.
        if (button)
            return button;
        // A box with Save, Discard and Cancel gets Discard; a box without Discard gets Ok,
        // whatever buttons it has.
        if (r.buttons & QMessageBox::Discard)
            return int(QMessageBox::Discard);
        return int(QMessageBox::Ok);
    });
    set_chooser_hook([this](const ChooserRequest &r) {
        starts << r.start;
        QString answer = r.kind == ChooserRequest::OpenFile ? open_file : save_file;
        return answer;
    });
}

// Clears the hooks rather than putting earlier ones back, so when a nested Answers ends, the outer
// one no longer answers either.
Answers::~Answers()
{
    set_message_hook(nullptr);
    set_chooser_hook(nullptr);
}

// Each character up to the terminating zero becomes one answer: "ACB" gives the three entries A, C
// and B.
permutations_answers version(int code, int group, const char *letters)
{
    permutations_answers v;
    v.code = code;
    v.group = group;
    for (const char *c = letters; *c; ++c)
        v.vec_answers.push_back(*c);
    return v;
}

struct_permutation_statements order(int code, int group, const QStringList &numbers)
{
    struct_permutation_statements o;
    o.i32_code = code;
    o.i32_group = group;
    o.QS_list_statements_id = numbers;
    return o;
}

// The fields are positional and their order differs from the parameters: use_id goes to index 4,
// use_code to 5, use_group to 6 and correct_rows to 7. exam_window overwrites index 8, so
// inserting a field before it breaks that function.
QStringList exam_entry(const QString &code, int questions, int answers, int use_code, int use_group,
                       int correct_rows, int use_id)
{
    return QStringList{QStringLiteral("users/t/"), code, QString::number(questions), QString::number(answers),
                       QString::number(use_id), QString::number(use_code), QString::number(use_group),
                       QString::number(correct_rows), QStringLiteral("Maths"), QStringLiteral("1"),
                       QStringLiteral("ID"), QStringLiteral("CODE"), QStringLiteral("GROUP"),
                       QStringLiteral("Maths test"), QStringLiteral("Mark one answer"), QStringLiteral(" "),
                       QStringLiteral("Name"), QStringLiteral("Surname"), QStringLiteral("Date"),
                       QStringLiteral("0")};
}

// There are 21 fixed fields, then the questions, then the subjects. With 2 questions and 3
// subjects, the questions are at 21 and 22, the subjects at 23 to 25, and the row has 26 fields.
QStringList survey_entry(const QString &code, int questions, const QStringList &subjects, int boxes,
                         int use_code, int use_group)
{
    QStringList e{QStringLiteral("users/t/"), code, QString::number(questions), QString::number(subjects.size()),
                  QStringLiteral("0"), QString::number(use_code), QString::number(use_group), QStringLiteral("0"),
                  QStringLiteral("Poll"), QStringLiteral("2"), QString::number(boxes), QStringLiteral("ID"),
                  QStringLiteral("C"), QStringLiteral("G"), QStringLiteral("Poll title"), QStringLiteral("Rate"),
                  QStringLiteral(" "), QStringLiteral("N"), QStringLiteral("S"), QStringLiteral("D"),
                  QStringLiteral("0")};
    for (int q = 1; q <= questions; ++q)
        e << QStringLiteral("question %1").arg(q);
    e << subjects;
    return e;
}

exam_parameters exam_of(const QStringList &entry)
{
    exam_parameters e;
    exam_from_row(entry, QStringLiteral("8"), default_captions(), e);
    return e;
}

encuesta_parameters survey_of(const QStringList &entry)
{
    encuesta_parameters s;
    // Passed only because the call takes it; its value is not used afterwards.
    int first = 0;
    survey_from_row(entry, QStringLiteral("8"), default_captions(), s, first);
    return s;
}

// Ids are taken as given, duplicates included, and the order is kept.
std::vector<struct_statement> bank_of(const std::vector<std::pair<quint32, int>> &ids_and_answers)
{
    std::vector<struct_statement> bank;
    for (const auto &[id, answers] : ids_and_answers) {
        struct_statement s;
        s.ui32_statement_id = id;
        s.QS_name = QStringLiteral("Statement %1").arg(id);
        s.QS_statement = QStringLiteral("<p>Statement %1</p>").arg(id);
        QStringList pieces;
        for (int a = 0; a < answers; ++a)
            pieces << QStringLiteral("<p>answer %1</p>").arg(a + 1);
        // The separator stands only between answers: three answers have two separators, and zero
        // answers leave the text empty.
        s.QS_answers = pieces.join(QStringLiteral("++||----"));
        bank.push_back(s);
    }
    return bank;
}

std::unique_ptr<set_permutations> exam_window(const exam_setup &s)
{
    QStringList entry = exam_entry(s.code, s.questions, s.answers, s.use_code, s.use_group, s.correct_rows);
    // Must come before exam_of(entry) below, so that the row and the parameters parsed from it
    // carry the same name.
    entry[8] = s.name;
    struct_exam_permutation_statements orders;
    // toInt() gives 0 for text that is not a number, so the code has to be decimal digits for the
    // orders and the test statements to carry the same test id.
    orders.i32_test_id = s.code.toInt();
    orders.vec_permutation_statements = s.orders;
    struct_test_statements test_statements;
    test_statements.i32_test_code = s.code.toInt();
    test_statements.QS_list_test_staments = s.test_statements;
    return std::make_unique<set_permutations>(QStringLiteral("alice"), nullptr, s.versions, s.use_code, s.use_group,
                                              s.code.toStdString(), s.questions, s.answers, exam_of(entry), entry,
                                              orders, struct_statement_config(), test_statements,
                                              std::vector<struct_labels>(), s.bank, nullptr);
}

// The code 1300 is both in the row and in the constructor's own argument; change the two together.
std::unique_ptr<set_permutations> survey_window(const std::vector<permutations_answers> &versions, int questions,
                                                const QStringList &subjects, int boxes)
{
    const QStringList entry = survey_entry(QStringLiteral("1300"), questions, subjects, boxes, 1, 1);
    return std::make_unique<set_permutations>(QStringLiteral("alice"), nullptr, versions, 1, 1, std::string("1300"),
                                              questions, int(subjects.size()), survey_of(entry), entry, nullptr);
}

// A cell without an item gets a marker text, which keeps it distinct from a cell whose item is
// empty.
QStringList row_texts(QTableWidget *table, int row)
{
    QStringList out;
    for (int c = 0; c < table->columnCount(); ++c)
        out << (table->item(row, c) ? table->item(row, c)->text() : QStringLiteral("<none>"));
    return out;
}

// Pages count from 0. At 120 dots per inch a page 595 points wide comes out about 992 pixels wide,
// and the fixed RGB32 format lets tests read pixels the same way whatever Poppler rendered.
QImage pdf_page(const QString &file, int page)
{
    std::unique_ptr<Poppler::Document> doc = Poppler::Document::load(file);
    if (!doc || page >= doc->numPages())
        return {};
    std::unique_ptr<Poppler::Page> p = doc->page(page);
    return p ? p->renderToImage(120, 120).convertToFormat(QImage::Format_RGB32) : QImage();
}

// An unreadable file gives -1, so it can't be mistaken for a page count.
int pdf_pages(const QString &file)
{
    std::unique_ptr<Poppler::Document> doc = Poppler::Document::load(file);
    return doc ? doc->numPages() : -1;
}

QString pdf_text(const QString &file, int page)
{
    std::unique_ptr<Poppler::Document> doc = Poppler::Document::load(file);
    if (!doc || page >= doc->numPages())
        return {};
    std::unique_ptr<Poppler::Page> p = doc->page(page);
    // A null rectangle asks Poppler for the text of the whole page.
    return p ? p->text(QRectF()) : QString();
}
