// The program's CSV files through a real spreadsheet: LibreOffice Calc,
// headless, each run with a fresh profile of its own in a temporary folder
// (so that runs, also of tests side by side, never meet). The exports of a
// corrected exam (results and statistics), its class list, versions, labels
// and custom values are opened with a fresh profile's import defaults
// (comma, semicolon and tab ticked as separators) in es_ES and en_US and read
// cell for cell as the program shows them; class lists that Calc saves from
// an xlsx file (UTF-8 with ",", ";", the tab and every text quoted, and
// Windows-1252) import whole. The runs are batched: every file of a kind in
// one run, the runs side by side.
#include "app/core/csv_file.h"
#include "app/core/records.h"
#include "mainwindow/user_config.h"
#include "results/csv_reports.h"
#include "results/custom_mark_values.h"
#include "results/exam_statistics.h"
#include "students/csv_import_dialogs.h"
#include "students/names_rules.h"
#include "tests/results/statistics_sheets.h"
#include "versions/version_csv.h"
#include "tests/support/child_process.h"
#include "tests/support/test_files.h"

#include <QDir>
#include <QLocale>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <memory>

namespace {
const char kCsvFilter[] = "Text - txt - csv (StarCalc)";

// A cell as the spreadsheet holds it.
struct sheet_cell {
    bool number = false;
    double value = 0;
    QString text;
};
using sheet_rows = QList<QList<sheet_cell>>;

// The text of a <text:p> of a flat ODS file, its space, tab and break elements as characters.
QString paragraph_text(QXmlStreamReader &xml)
{
    QString text;
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::Characters:
            text += xml.text();
            break;
        case QXmlStreamReader::StartElement:
            ++depth;
            if (xml.name() == QLatin1String("s"))
                text += QString(qMax(1, xml.attributes().value(QLatin1String("text:c")).toInt()), QLatin1Char(' '));
            else if (xml.name() == QLatin1String("tab"))
                text += QLatin1Char('\t');
            else if (xml.name() == QLatin1String("line-break"))
                text += QLatin1Char('\n');
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    return text;
}

// The first sheet of a flat ODS file, without the empty cells and rows it ends with.
sheet_rows flat_ods_rows(const QString &path)
{
    QFile file(path);
    sheet_rows rows;
    if (!file.open(QIODevice::ReadOnly))
        return rows;
    QXmlStreamReader xml(&file);
    int empty_rows = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::EndElement && xml.name() == QLatin1String("table"))
            break;
        if (!xml.isStartElement() || xml.name() != QLatin1String("table-row"))
            continue;
        const int row_repeat = qMax(1, xml.attributes().value(QLatin1String("table:number-rows-repeated")).toInt());
        QList<sheet_cell> row;
        int empty_cells = 0;
        while (!xml.atEnd() && !(xml.readNext() == QXmlStreamReader::EndElement && xml.name() == QLatin1String("table-row"))) {
            if (!xml.isStartElement())
                continue;
            const QXmlStreamAttributes a = xml.attributes();
            const int repeat = qMax(1, a.value(QLatin1String("table:number-columns-repeated")).toInt());
            sheet_cell cell;
            cell.number = a.value(QLatin1String("office:value-type")) == QLatin1String("float");
            cell.value = a.value(QLatin1String("office:value")).toDouble();
            QStringList paragraphs;
            while (!xml.atEnd() && !(xml.readNext() == QXmlStreamReader::EndElement &&
                                     xml.name().endsWith(QLatin1String("table-cell"))))
                if (xml.isStartElement() && xml.name() == QLatin1String("p"))
                    paragraphs << paragraph_text(xml);
            cell.text = paragraphs.join(QLatin1Char('\n'));
            if (!cell.number && cell.text.isEmpty()) {
                empty_cells += repeat;
                continue;
            }
            for (; empty_cells > 0; --empty_cells)
                row << sheet_cell();
            for (int k = 0; k < repeat; ++k)
                row << cell;
        }
        if (row.isEmpty()) {
            empty_rows += row_repeat;
            continue;
        }
        for (; empty_rows > 0; --empty_rows)
            rows << QList<sheet_cell>();
        for (int k = 0; k < row_repeat; ++k)
            rows << row;
    }
    return rows;
}

// A flat ODS file of text cells, the cells that read as whole numbers as numbers.
QByteArray flat_ods_of(const QList<QStringList> &rows, const QSet<QString> &numbers)
{
    QByteArray out;
    QXmlStreamWriter xml(&out);
    const QString office = "urn:oasis:names:tc:opendocument:xmlns:office:1.0",
                  table = "urn:oasis:names:tc:opendocument:xmlns:table:1.0",
                  text = "urn:oasis:names:tc:opendocument:xmlns:text:1.0";
    xml.writeStartDocument();
    xml.writeNamespace(office, "office");
    xml.writeNamespace(table, "table");
    xml.writeNamespace(text, "text");
    xml.writeStartElement(office, "document");
    xml.writeAttribute(office, "version", "1.2");
    xml.writeAttribute(office, "mimetype", "application/vnd.oasis.opendocument.spreadsheet");
    xml.writeStartElement(office, "body");
    xml.writeStartElement(office, "spreadsheet");
    xml.writeStartElement(table, "table");
    xml.writeAttribute(table, "name", "Class");
    for (const QStringList &row : rows) {
        xml.writeStartElement(table, "table-row");
        for (const QString &cell : row) {
            xml.writeStartElement(table, "table-cell");
            if (numbers.contains(cell)) {
                xml.writeAttribute(office, "value-type", "float");
                xml.writeAttribute(office, "value", QString::number(cell.toInt()));
            } else {
                xml.writeAttribute(office, "value-type", "string");
            }
            for (const QString &paragraph : cell.split(QLatin1Char('\n')))
                xml.writeTextElement(text, "p", paragraph);
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndDocument();
    return out;
}

// One run of the spreadsheet, started; its profile a fresh folder of its own.
// soffice starts soffice.bin as a child of its own, which a signal to soffice
// alone leaves running: the run goes through timeout(1), which holds them in
// a process group of their own, ends the group at the run's time limit, and
// passes on the SIGTERM it gets when the test ends (also killed or crashed),
// killing the group a few seconds later.
struct calc_run {
    std::unique_ptr<QTemporaryDir> profile = std::make_unique<QTemporaryDir>();
    std::unique_ptr<QProcess> process = std::make_unique<QProcess>();
    QString what;

    calc_run(const QString &soffice, const QString &name, QStringList arguments) : what(name)
    {
        arguments.prepend(QStringLiteral("--norestore"));
        arguments.prepend(QStringLiteral("--headless"));
        arguments.prepend(QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profile->path()).toString());
        // Far above a run's minutes on a busy machine; two rounds stay within
        // the test function's time limit (CMakeLists.txt).
        arguments = QStringList{QStringLiteral("--kill-after=5"), QStringLiteral("400"), soffice} + arguments;
        process->setProcessChannelMode(QProcess::MergedChannels);
        end_with_test(*process, [] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
        process->start(QStringLiteral("timeout"), arguments);
    }
    ~calc_run()
    {
        if (process->state() != QProcess::NotRunning) {
            process->terminate();
            process->waitForFinished(-1);
        }
    }
    calc_run(const calc_run &) = delete;
    calc_run &operator=(const calc_run &) = delete;
    // Waits for the run's end: its time limit bounds it.
    QString finished() const
    {
        if (!process->waitForFinished(-1) || process->exitStatus() != QProcess::NormalExit || process->exitCode() != 0)
            return what + QStringLiteral(" (exit %1%2): ")
                              .arg(process->exitCode())
                              .arg(process->exitStatus() == QProcess::NormalExit ? "" : ", crashed") +
                   QString::fromLocal8Bit(process->readAll());
        return QString();
    }
};

// The import filter's options: comma, semicolon and tab as separators, the
// quote as text delimiter, UTF-8, from line 1, the locale given, quoted fields
// not taken as text, no special numbers: a fresh profile's defaults.
QString import_options(int locale)
{
    return QStringLiteral("--infilter=%1:44/59/9,34,76,1,,%2,false,false").arg(QLatin1String(kCsvFilter)).arg(locale);
}

struct locale_case {
    QString name;
    int calc_language;  // the spreadsheet's language code
    QLocale locale;
};
const locale_case kLocales[] = {{"es_ES", 3082, QLocale(QLocale::Spanish, QLocale::Spain)},
                                {"en_US", 1033, QLocale(QLocale::English, QLocale::UnitedStates)},
                                {"ca_ES", 1027, QLocale(QLocale::Catalan, QLocale::Spain)}};

// The program's languages and the spreadsheet's locale of each.
const std::pair<const char *, const char *> kLanguages[] = {{"es", "es_ES"}, {"ca", "ca_ES"}, {"en", "en_US"}};

// Whether a cell of the program is one figure: digits with one decimal comma or point at most.
bool is_figure(const QString &cell)
{
    static const QRegularExpression figure(QStringLiteral("^-?[0-9]+([.,][0-9]+)?$"));
    return figure.match(cell.trimmed()).hasMatch();
}

// The cells of a file of the program as its import reads them.
QList<QStringList> program_cells(const QString &path)
{
    QStringList lines;
    QList<QStringList> rows;
    if (!read_csv_lines(path, lines))
        return rows;
    for (const QString &line : lines)
        rows << split_csv_line(line, QStringLiteral(";"));
    return rows;
}

// Why the spreadsheet's cells are not the program's, empty when they are: each
// cell whole; one the locale reads as a number a number of that value, any
// other the text.
QString cells_differ(const QList<QStringList> &expected, const sheet_rows &sheet, const QLocale &locale)
{
    QList<QStringList> wanted = expected;
    for (QStringList &row : wanted)
        while (!row.isEmpty() && row.last().isEmpty())
            row.removeLast();
    while (!wanted.isEmpty() && wanted.last().isEmpty())
        wanted.removeLast();
    QLocale strict = locale;
    strict.setNumberOptions(QLocale::RejectGroupSeparator);
    for (qsizetype r = 0; r < qMax(wanted.size(), sheet.size()); ++r) {
        const QStringList want = wanted.value(r);
        const QList<sheet_cell> got = sheet.value(r);
        if (want.size() != got.size())
            return QStringLiteral("row %1: %2 cells where the program has %3 (%4)")
                .arg(r + 1)
                .arg(got.size())
                .arg(want.size())
                .arg(want.join(QStringLiteral(" | ")));
        for (qsizetype c = 0; c < want.size(); ++c) {
            bool is_number = false;
            const double value = strict.toDouble(want[c].trimmed(), &is_number);
            const sheet_cell &cell = got[c];
            const bool same = is_number ? cell.number && qFuzzyCompare(1.0 + cell.value, 1.0 + value)
                                        : !cell.number && cell.text == want[c];
            if (!same)
                return QStringLiteral("row %1, cell %2: the spreadsheet shows %3 \"%4\" where the program has \"%5\"")
                    .arg(r + 1)
                    .arg(c + 1)
                    .arg(cell.number ? QStringLiteral("the number") : QStringLiteral("the text"))
                    .arg(cell.number ? QString::number(cell.value) : cell.text)
                    .arg(want[c]);
        }
    }
    return QString();
}

// A corrected exam's sheets as the results window shows them, its mark with the point.
const QStringList kTitles = {"Name",    "ID",   "Test Path", "Code",  "Group", "Mark",  "Pass/Fail",
                             "Link",    "Correct Answers",     "Wrong Answers",  "Blank Answers", "Q1", "Q2", "Q3"};
const std::vector<QStringList> kSheets = {
    {"Núñez Ibáñez, María José", "00012345", "/scans/a.png", "1", "05", "0.67", "Failed", "", "1", "2", "0", "A", "C",
     "D"},
    {"D’Amico; Luca", "00000007", "/scans/b.png", "1", "05", "10", "Pass", "", "3", "0", "0", "B", "C", "A"},
    {"O\"Brien\tAnn", "10000000", "/scans/c.png", "2", "12", "6.5", "Pass", "", "2", "1", "0", "B", "A", "A"},
};

// The class list of the names window: its captions and rows.
const QStringList kNamesCaptions = {"Name", "Surname", "ID", "Code", "Group", "Date", "Mail"};
const QList<QStringList> kPeople = {
    {"María José", "Núñez Ibáñez, de la Peña", "00001234", "1", "05", "3 May", "mj@x.es"},
    {"Luca", "D’Amico", "00000007", "2", "05", "3 May; 2nd call\nmorning", "l@x.it"},
    {"“Pepa”", "Œuvre – Šárka Žák", "12345678", "3", "12", "", ""},
    {"Zoë", "O\"Brien, Jr", "00000042", "0", "01", "4 May", "z@x.ie"},
};
// Class lists of ";" where one line holds a faulty quote beside pupils
// whose notes run over two lines, as the spreadsheets and hands of the
// teachers leave them; `whole`: the first cells of the pupils whose rows
// are well formed, read by the spreadsheet as the program reads them.
struct faulty_list {
    const char *name;
    const char *character_set;  // the spreadsheet's import option
    QByteArray bytes;
    QStringList whole;
};
const faulty_list kFaultyLists[] = {
    {"bare_quotes_latin1", "1",
     QByteArray("Nom;Cognom;Notes\r\nAna;Ruiz;\"Falta\ntarda\"\r\nPepe;Gil;\"Diu \"hola\" sempre\"\r\n"
                "Eva;Sanz;\"Repeteix\nf\xEDsica\"\r\nLuis;Mas;x\r\n"),
     {"Nom", "Ana", "Eva", "Luis"}},
    {"stray_quote_typed_last", "76",
     QByteArray("Name;Surname;Notes\r\nAna;Ruiz;\"Falta\ntarda\"\r\nEva;Gil;\"Top\nstudent\"\r\n"
                "Luis;Mas;\"Top\" student, keep an eye\r\n"),
     {"Name", "Ana", "Eva"}},
    {"stray_quote_above_notes", "76",
     QByteArray("Name;Notes;Group\nToni;\"Top\" student;1A\nPepe;\"Falta; tarda\nJustificada\";1B\nEva;x;1C\n"),
     {"Name", "Pepe", "Eva"}},
};
}  // namespace

class TestSpreadsheetFiles : public QObject {
    Q_OBJECT

    QString _soffice;
    QTemporaryDir _dir;
    // Each export and the rows the program shows for it.
    QMap<QString, QList<QStringList>> _exports;
    // What the spreadsheet made: per locale, each export's cells; each class list it saved.
    QMap<QString, QMap<QString, sheet_rows>> _opened;
    QMap<QString, QString> _saved_lists;

    QString path(const QString &name) const { return _dir.filePath(name); }

    void write_exports()
    {
        // Each separator chosen, and none chosen in each language (the language's).
        QList<std::pair<QString, QString>> separators{{"comma", ","}, {"point", "."}};
        for (const auto &[language, locale] : kLanguages)
            separators.append({QStringLiteral("language_") + QLatin1String(language),
                               language_decimal_point(QLatin1String(language))});
        for (const auto &[tag, dp] : separators) {
            report_context c;
            c.test_code = "4321";
            c.decimal_point = dp;
            c.threshold = 4.5;
            c.questions = 3;
            c.titles = kTitles;
            const QString results = path("exports/results_" + tag + ".csv");
            QVERIFY(write_csv_file(results, all_sheets_report(c, kSheets).rows));
            c.versions = {statistics_version(1, 5)};
            QVERIFY(write_csv_file(path("exports/sheet_" + tag + ".csv"), sheet_report(c, kSheets[0]).rows));

            statistics_style style;
            style.decimal_point = dp;
            // Band limits with decimals: 0,77, 1,54 ...
            style.max_mark = 7.7;
            exam_parameters test;
            test.QS_code_in = "4321";
            test.QS_num_questions = "1";
            test.QS_num_answers = "4";
            test.QS_CODI_title = "Code, version";
            test.QS_group_title = "Group";
            // Three sheets: shares of a third, with decimals.
            std::vector<statistics_sheet> sheets(2, {"1", "3", 5.5, "A"});
            sheets.push_back({"1", "3", 2.25, "B"});
            const std::vector<permutations_answers> versions = {statistics_version(1, 3)};
            const struct_correction record = statistics_record(sheets, versions);
            const std::vector<std::vector<int>> correct{{2}}, blank{{0}}, wrong{{1}};
            const statistics_pages pages =
                build_exam_statistics({record, correct, blank, wrong, versions, test, style, "Mon Jan 1 10:00:00 2024"});
            QVERIFY(write_csv_lines(path("exports/statistics_" + tag + ".csv"), pages.QSList_export_statistics_csv));
        }
        std::vector<QStringList> names{kNamesCaptions};
        names.insert(names.end(), kPeople.begin(), kPeople.end());
        QVERIFY(write_csv_file(path("exports/class_list.csv"), names));
        QVERIFY(write_csv_file(path("exports/custom_values.csv"),
                               custom_values_csv({"Mark", "Value"}, {{"9,5", "Excel·lent\n(amb menció)"},
                                                                     {"8", "Notable; alt"},
                                                                     {"6.5", "Bé, \"just\""}})));
        QVERIFY(write_csv_file(path("exports/versions.csv"),
                               versions::versions_csv_rows("Permutations for Test ID: 4321", {"Code", "Group", "Q1", "Q2"},
                                                           {{"1", "05", "A", "C"}, {"2", "05", "B", "D"}},
                                                           {{"1", "05", "2", "1"}, {"2", "05", "1", "2"}}, 1, 1)));
        // The labels window's table as its export writes it.
        QVERIFY(write_csv_file(path("exports/labels.csv"),
                               {{"Colour", "Name", "Academic", "Degree", "Matter", "Subject", "Grade", "Department",
                                 "Group", "Description", "Reference"},
                                {"#ff0000", "Maths, 2nd; A", "1", "ESO", "Ciències", "Àlgebra", "2n", "Matemàtiques",
                                 "2n A", "Fraccions, \"regla de tres\"\ni percentatges", "17"}}));
        for (const QString &file : QDir(path("exports")).entryList({"*.csv"}))
            _exports[file.chopped(4)] = program_cells(path("exports/" + file));
    }

private slots:
    void initTestCase()
    {
        _soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
        if (_soffice.isEmpty())
            QSKIP("no spreadsheet here: soffice (Debian's libreoffice-calc-nogui) is not installed");
        QVERIFY(_dir.isValid());
        QVERIFY(QDir(_dir.path()).mkpath("exports"));
        write_exports();
        QVERIFY(test_files::write_all(path("class_list.fods"), flat_ods_of(QList<QStringList>{kNamesCaptions} + kPeople,
                                                                          {"1", "2", "3", "0", "00000042"})));

        // The exports opened in each locale, and the class list saved as xlsx, side by side.
        std::vector<std::unique_ptr<calc_run>> runs;
        QStringList exports;
        for (const QString &name : _exports.keys())
            exports << path("exports/" + name + ".csv");
        for (const locale_case &l : kLocales)
            runs.push_back(std::make_unique<calc_run>(
                _soffice, l.name,
                QStringList{import_options(l.calc_language), "--convert-to", "fods", "--outdir", path(l.name)} +
                    exports));
        runs.push_back(std::make_unique<calc_run>(
            _soffice, "xlsx", QStringList{"--convert-to", "xlsx", "--outdir", path("xlsx"), path("class_list.fods")}));
        // The class lists with a faulty quote, opened at ";" alone.
        QVERIFY(QDir(_dir.path()).mkpath("faulty"));
        for (const faulty_list &f : kFaultyLists) {
            const QString file = path(QStringLiteral("faulty/%1.csv").arg(QLatin1String(f.name)));
            QVERIFY(test_files::write_all(file, f.bytes));
            runs.push_back(std::make_unique<calc_run>(
                _soffice, f.name,
                QStringList{QStringLiteral("--infilter=%1:59,34,%2,1,,1033,false,false")
                                .arg(QLatin1String(kCsvFilter), QLatin1String(f.character_set)),
                            "--convert-to", "fods", "--outdir", path("faulty_opened"), file}));
        }
        for (const auto &run : runs)
            QVERIFY2(run->finished().isEmpty(), qPrintable(run->finished()));
        for (const locale_case &l : kLocales)
            for (const QString &name : _exports.keys())
                _opened[l.name][name] = flat_ods_rows(path(l.name + "/" + name + ".fods"));

        // The class list saved from the xlsx file as a teacher saves it, each form in a run of its own.
        struct saved_form {
            const char *name;
            const char *options;  // separator, text delimiter, character set, ..., quote every text cell
        };
        const saved_form forms[] = {{"utf8_comma", "44,34,76,1,,0,false,true,true"},
                                    {"utf8_semicolon", "59,34,76,1,,0,false,true,true"},
                                    {"utf8_tab", "9,34,76,1,,0,false,true,true"},
                                    {"utf8_quote_all", "44,34,76,1,,0,true,true,true"},
                                    {"windows_1252", "59,34,1,1,,0,false,true,true"},
                                    {"utf16_unicode", "59,34,65535,1,,0,false,true,true"},
                                    {"utf16_tab", "9,34,65535,1,,0,false,true,true"}};
        runs.clear();
        for (const saved_form &f : forms) {
            runs.push_back(std::make_unique<calc_run>(
                _soffice, f.name,
                QStringList{"--convert-to", QStringLiteral("csv:%1:%2").arg(QLatin1String(kCsvFilter), f.options),
                            "--outdir", path(f.name), path("xlsx/class_list.xlsx")}));
            _saved_lists[f.name] = path(QStringLiteral("%1/class_list.csv").arg(f.name));
        }
        for (const auto &run : runs)
            QVERIFY2(run->finished().isEmpty(), qPrintable(run->finished()));
    }

    // Every export, in every locale, shows each cell the program shows, whole.
    void exports_open_cell_for_cell_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("file");
        for (const locale_case &l : kLocales)
            for (const QString &name : _exports.keys())
                QTest::newRow(qPrintable(l.name + " " + name)) << l.name << name;
    }
    void exports_open_cell_for_cell()
    {
        QFETCH(QString, locale);
        QFETCH(QString, file);
        const sheet_rows &sheet = _opened[locale][file];
        QVERIFY(!sheet.isEmpty());
        QLocale l;
        for (const locale_case &c : kLocales)
            if (c.name == locale)
                l = c.locale;
        const QString differ = cells_differ(_exports[file], sheet, l);
        QVERIFY2(differ.isEmpty(), qPrintable(differ));
    }

    // A mark written with the locale's decimal point is a number there: the
    // spreadsheet can sum it; with the other, it is the text the program shows.
    void marks_are_numbers_in_their_locale()
    {
        const auto mark = [&](const QString &locale, const QString &file) {
            const sheet_rows &sheet = _opened[locale][file];
            for (const QList<sheet_cell> &row : sheet)
                if (!row.isEmpty() && row[0].text.startsWith(QStringLiteral("Núñez")))
                    return row.value(5);
            return sheet_cell();
        };
        QVERIFY(mark("es_ES", "results_comma").number);
        QCOMPARE(mark("es_ES", "results_comma").value, 0.67);
        QVERIFY(mark("en_US", "results_point").number);
        QCOMPARE(mark("en_US", "results_point").value, 0.67);
        QCOMPARE(mark("en_US", "results_comma").text, QStringLiteral("0,67"));
    }

    // With no separator chosen, the language's: her spreadsheet, in her
    // language, reads every mark and every figure of the statistics as a
    // number (an average takes them all).
    void figures_are_numbers_in_the_language_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("locale");
        for (const auto &[language, locale] : kLanguages)
            QTest::newRow(language) << QString::fromLatin1(language) << QString::fromLatin1(locale);
    }
    void figures_are_numbers_in_the_language()
    {
        QFETCH(QString, language);
        QFETCH(QString, locale);
        for (const QString kind : {"results_language_", "sheet_language_", "statistics_language_"}) {
            const QString file = kind + language;
            const QList<QStringList> &program = _exports[file];
            const sheet_rows &sheet = _opened[locale][file];
            QVERIFY(!sheet.isEmpty());
            int figures = 0;
            for (qsizetype r = 0; r < program.size(); ++r)
                for (qsizetype c = 0; c < program[r].size(); ++c) {
                    if (!is_figure(program[r][c]))
                        continue;
                    ++figures;
                    const sheet_cell cell = sheet.value(r).value(c);
                    QVERIFY2(cell.number, qPrintable(QStringLiteral("%1, row %2, cell %3: \"%4\" is text")
                                                         .arg(file)
                                                         .arg(r + 1)
                                                         .arg(c + 1)
                                                         .arg(program[r][c])));
                }
            // The marks and shares with decimals are among them.
            QVERIFY(figures > 5);
            bool decimals = false;
            for (const QStringList &row : program)
                for (const QString &cell : row)
                    decimals = decimals || (is_figure(cell) && cell.contains(QRegularExpression("[.,]")));
            QVERIFY2(decimals, qPrintable(file));
        }
    }

    // A faulty quote reaches no well-formed row: each pupil's row reads as
    // the spreadsheet reads it, notes over two lines whole.
    void faulty_quotes_keep_every_well_formed_row_data()
    {
        QTest::addColumn<int>("list");
        for (int k = 0; k < int(std::size(kFaultyLists)); ++k)
            QTest::newRow(kFaultyLists[k].name) << k;
    }
    void faulty_quotes_keep_every_well_formed_row()
    {
        QFETCH(int, list);
        const faulty_list &f = kFaultyLists[list];
        QStringList lines;
        QVERIFY(read_csv_lines(path(QStringLiteral("faulty/%1.csv").arg(QLatin1String(f.name))), lines));
        const csv_reading read = csv_read_records(csv_text_of(lines), QStringLiteral(";"));
        QVERIFY(read.unsplit_lines.empty());
        const sheet_rows sheet = flat_ods_rows(path(QStringLiteral("faulty_opened/%1.fods").arg(QLatin1String(f.name))));
        for (const QString &first : f.whole) {
            QStringList ours, calc;
            for (const QString &record : read.records)
                if (const QStringList cells = split_csv_line(record, QStringLiteral(";")); cells.first() == first)
                    ours = cells;
            for (const QList<sheet_cell> &row : sheet)
                if (!row.isEmpty() && row.first().text == first)
                    for (const sheet_cell &c : row)
                        calc << c.text;
            QVERIFY2(!ours.isEmpty(), qPrintable(first));
            QCOMPARE(ours, calc);
        }
    }

    // The class lists Calc saved import whole: every person with every cell,
    // the IDs as the import reads them (eight digits), nothing left out.
    void saved_class_lists_import_whole_data()
    {
        QTest::addColumn<QString>("file");
        for (auto k = _saved_lists.cbegin(); k != _saved_lists.cend(); ++k)
            QTest::newRow(qPrintable(k.key())) << k.value();
    }
    void saved_class_lists_import_whole()
    {
        QFETCH(QString, file);
        QStringList lines;
        QVERIFY2(read_csv_lines(file, lines), qPrintable(file));
        QTableWidget target(0, int(kNamesCaptions.size()));
        QPushButton remove_row, export_csv, personalised, remove_all;
        bool shown = false, modified = false;
        test_files::answered_boxes boxes;
        auto *preview = new open_csv_delimiters(lines, csv_delimiter_guess(lines, 9), 1, 1, 1, &target, &remove_row,
                                                &export_csv, &personalised, &remove_all, shown, kNamesCaptions,
                                                modified, kNamesCaptions);
        preview->setAttribute(Qt::WA_DeleteOnClose);
        preview->show();
        QCOMPARE(preview->table_data->rowCount(), kPeople.size());
        QPointer<open_csv_delimiters> open(preview);
        preview->pushButton_accept->click();
        QTRY_VERIFY(!open);
        QCOMPARE(boxes.texts, QStringList());
        QList<QStringList> imported;
        for (int r = 0; r < target.rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < target.columnCount(); ++c)
                cells << (target.item(r, c) ? target.item(r, c)->text() : QString());
            imported << cells;
        }
        // An ID the spreadsheet held as a number comes without its leading
        // zeros, as the import reads it today; the names table's cell check
        // shows it with eight digits.
        QList<QStringList> expected = kPeople;
        expected[3][names::col_id] = QStringLiteral("42");
        QCOMPARE(imported, expected);
        QCOMPARE(names::checked_cell(names::col_id, imported[3][names::col_id], 1, 1), kPeople[3][names::col_id]);
    }
};

QTEST_MAIN(TestSpreadsheetFiles)
#include "test_spreadsheet_files.moc"
