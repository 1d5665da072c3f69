// The program's one CSV form: what a field becomes, the bytes of a file, and
// a file read back the way the imports read it, cell for cell.
#include "app/core/csv_file.h"
#include "tests/support/previous_csv_export.h"
#include "tests/support/read_only_folder.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The records of a file of these bytes as read_csv_lines reads them; false when it could not.
bool lines_of_file(const QByteArray &bytes, QStringList &lines)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("c.csv"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return false;
    f.close();
    return read_csv_lines(path, lines);
}
}  // namespace

class TestCsvFile : public QObject {
    Q_OBJECT

private slots:
    void fields_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("read");
        QTest::newRow("plain") << "A" << "A" << "A";
        QTest::newRow("empty") << "" << "" << "";
        QTest::newRow("accented") << "Código" << "Código" << "Código";
        QTest::newRow("negative number") << "-1000" << "-1000" << "-1000";
        QTest::newRow("signed decimal, comma") << "+2,5" << "\"+2,5\"" << "+2,5";
        QTest::newRow("formula") << "=SUM(A1:A3)" << "'=SUM(A1:A3)" << "=SUM(A1:A3)";
        QTest::newRow("plus text") << "+x" << "'+x" << "+x";
        QTest::newRow("minus text") << "-A" << "'-A" << "-A";
        QTest::newRow("at") << "@cmd" << "'@cmd" << "@cmd";
        QTest::newRow("quote before a number") << "'-5" << "'-5" << "'-5";
        QTest::newRow("quote before text") << "'abc" << "'abc" << "'abc";
        QTest::newRow("typed guard") << "'=x" << "''=x" << "'=x";
        QTest::newRow("two typed guards") << "''+x" << "'''+x" << "''+x";
        QTest::newRow("quote alone") << "'" << "'" << "'";
        QTest::newRow("separator") << "a;b" << "\"a;b\"" << "a;b";
        QTest::newRow("quote") << "say \"hi\"" << "\"say \"\"hi\"\"\"" << "say \"hi\"";
        QTest::newRow("line break") << "two\nlines" << "\"two\nlines\"" << "two\nlines";
        QTest::newRow("formula with separator") << "=A1;B1" << "\"'=A1;B1\"" << "=A1;B1";
        // A spreadsheet that also splits at commas or tabs reads each of these whole.
        QTest::newRow("decimal comma") << "0,67" << "\"0,67\"" << "0,67";
        QTest::newRow("surname, name") << "Núñez Ibáñez, María José" << "\"Núñez Ibáñez, María José\""
                                       << "Núñez Ibáñez, María José";
        QTest::newRow("tab") << "a\tb" << "\"a\tb\"" << "a\tb";
        QTest::newRow("signed decimal comma") << "-2,5" << "\"-2,5\"" << "-2,5";
        QTest::newRow("decimal point") << "0.67" << "0.67" << "0.67";
    }
    void fields()
    {
        QFETCH(QString, cell);
        QFETCH(QString, written);
        QCOMPARE(csv_field(cell), written);
        // A line of it reads back field by field as the cell was, the guard gone.
        QFETCH(QString, read);
        QCOMPARE(split_csv_line(csv_line({cell, QStringLiteral("x")}), QStringLiteral(";")),
                 (QStringList{read, QStringLiteral("x")}));
    }

    void file_bytes_and_read_back()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("t.csv"));
        const std::vector<QStringList> rows = {
            {QStringLiteral("Permutations for Test ID: 7")}, {}, {"Código", "Grupo", "Q1"}, {"1", "05", "A"}};
        QString error;
        QVERIFY2(write_csv_file(path, rows, &error), qPrintable(error));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        QCOMPARE(bytes, QByteArray("\xEF\xBB\xBFPermutations for Test ID: 7\r\n\r\nC\xC3\xB3"
                                   "digo;Grupo;Q1\r\n1;05;A\r\n"));
        QStringList lines;
        QVERIFY(read_csv_lines(path, lines));
        QCOMPARE(lines, (QStringList{"Permutations for Test ID: 7", "", "Código;Grupo;Q1", "1;05;A"}));
    }

    void cells_read_back_as_written()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("r.csv"));
        const std::vector<QStringList> rows = {
            {"Ann", "two\nlines", "O\"Brien", "a;b", "'=x", "=SUM(A1)", "Núñez", ""},
            {"\"quoted\"\non two lines; and more", "-1,5", "@x", "Łukasz", "\n", "'"},
            // A separator before a cell's own line break, which a stray quote's line has too.
            {"Pepe;García;00000002\nAna", "a;\"b\"\n;", ";\n\"", "last;\nof the row"},
            {},
            {"last"}};
        QVERIFY(write_csv_file(path, rows));
        QStringList lines;
        QVERIFY(read_csv_lines(path, lines));
        QCOMPARE(lines.size(), qsizetype(rows.size()));
        for (size_t k = 0; k < rows.size(); ++k)
            QCOMPARE(split_csv_line(lines[qsizetype(k)], QStringLiteral(";")),
                     rows[k].isEmpty() ? QStringList{QString()} : rows[k]);
    }

    void line_ends_are_crlf()
    {
        const std::vector<QStringList> rows = {{"Mark", "Value"}, {}, {"5", "Pass", ""}};
        QCOMPARE(csv_content(rows), QByteArray("\xEF\xBB\xBFMark;Value\r\n\r\n5;Pass;\r\n"));
        // A cell's own line break is a bare line feed, as spreadsheets write it; a line's end is CR LF.
        QCOMPARE(csv_content({{"a;b\r\nc", "d"}}), QByteArray("\xEF\xBB\xBF\"a;b\nc\";d\r\n"));
        QCOMPARE(csv_lines_content({csv_line({"x\ny", "z"}) + "\n2;3"}),
                 QByteArray("\xEF\xBB\xBF\"x\ny\";z\r\n2;3\r\n"));
    }

    // Lines built cell by cell (the statistics) are written by the same rule:
    // a number with a decimal comma, a text with a comma or a tab quoted, a
    // cell already quoted and a formula guard kept as they are.
    void lines_written_by_the_field_rule()
    {
        QCOMPARE(csv_lines_content({";;;;;1;66,7;33,3;0", "\n;" + csv_field("Code, 1") + ";Group: 3",
                                    "x\ty;" + csv_field("a;b") + ";'=x;---"}),
                 QByteArray("\xEF\xBB\xBF;;;;;1;\"66,7\";\"33,3\";0\r\n\r\n;\"Code, 1\";Group: 3\r\n"
                            "\"x\ty\";\"a;b\";'=x;---\r\n"));
    }

    void records_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("records");
        QTest::newRow("any line end") << "1;05;A\r\n2;05;B\r3;05;C" << QStringList{"1;05;A", "2;05;B", "3;05;C"};
        QTest::newRow("empty lines kept") << "a\n\nb\n" << QStringList{"a", "", "b"};
        QTest::newRow("quoted line break") << "a;\"x\r\ny\";b\nc" << QStringList{"a;\"x\ny\";b", "c"};
        QTest::newRow("after a tab") << "a\t\"x\ny\"\nc" << QStringList{"a\t\"x\ny\"", "c"};
        QTest::newRow("after a comma") << "\"x\ny\",b\nc" << QStringList{"\"x\ny\",b", "c"};
        QTest::newRow("doubled quotes inside") << "\"say \"\"hi\n\"\"\";b" << QStringList{"\"say \"\"hi\n\"\"\";b"};
        QTest::newRow("quote inside a field") << "5\" disk;\"a\nb\"" << QStringList{"5\" disk;\"a\nb\""};
        QTest::newRow("stray quote") << "a;b\n\"c;d\ne;f\n" << QStringList{"a;b", "\"c;d", "e;f"};
        QTest::newRow("closed before no separator") << "\"c;d\ne\"f;g\nh" << QStringList{"\"c;d", "e\"f;g", "h"};
        QTest::newRow("closed before another separator") << "a;\"x\ny\",z\nb" << QStringList{"a;\"x", "y\",z", "b"};
        // A quote that closes two lines on before a separator, the file read
        // the standard way with its title's fields: one record, as a
        // spreadsheet reads it. Nothing tells it from a cell holding the
        // separator on each of its lines (the class list below).
        QTest::newRow("at a line start, closed before a separator")
            << "Ana;Ruiz;1\n\"Pepe;Gil;2\nEva\";Sanz;3\n" << QStringList{"Ana;Ruiz;1", "\"Pepe;Gil;2\nEva\";Sanz;3"};
        QTest::newRow("after a separator, closed before it") << "Pepe;\"Gil;2\r\nEva\";Sanz;3\r\n"
                                                             << QStringList{"Pepe;\"Gil;2\nEva\";Sanz;3"};
        QTest::newRow("with a tab") << "\"a\tb\nc\"\td" << QStringList{"\"a\tb\nc\"\td"};
        QTest::newRow("a cell holding the separator on each of its lines, LF")
            << "Name;Notes;Group\nPepe;\"Falta; tarda\nJustificada; si\";1A\nEva;x;1B\n"
            << QStringList{"Name;Notes;Group", "Pepe;\"Falta; tarda\nJustificada; si\";1A", "Eva;x;1B"};
        // The delimiter comes from the fields, never from a quoted cell's characters.
        QTest::newRow("the program's form, a cell of more commas than the rows hold ;")
            << QString::fromUtf8(csv_content({{"Pepe", "1,2,3,4,5,6\n7,8,9,10"}, {"Eva", "x"}}).mid(3))
            << QStringList{"Pepe;\"1,2,3,4,5,6\n7,8,9,10\"", "Eva;x"};
        QTest::newRow("the program's form, a cell of more tabs than the rows hold ;")
            << QString::fromUtf8(csv_content({{"Nom", "Notes", "Grup"}, {"Pepe", "a\tb\tc\td\te\nf\tg\th", "1A"}}).mid(3))
            << QStringList{"Nom;Notes;Grup", "Pepe;\"a\tb\tc\td\te\nf\tg\th\";1A"};
        // A field at a line start closing before ";" is of ";": a comma in
        // its first line is its text, as it is in a field after a ";".
        QTest::newRow("line start, another separator in the first line")
            << "\"Ruiz, Ana\nrepite\";Gil;1\nEva;Sanz;2\n"
            << QStringList{"\"Ruiz, Ana\nrepite\";Gil;1", "Eva;Sanz;2"};
        QTest::newRow("line start of a comma file, a semicolon in the first line")
            << "\"Ruiz; Ana\nrepite\",Gil\nEva,Sanz" << QStringList{"\"Ruiz; Ana\nrepite\",Gil", "Eva,Sanz"};
        QTest::newRow("a cell's line feed in CR LF lines")
            << "\"a;b\nc\";d\r\ne\r\n" << QStringList{"\"a;b\nc\";d", "e"};
        QTest::newRow("a bare line feed outside quotes ends a line") << "a;b\nc\r\nd" << QStringList{"a;b", "c", "d"};
        // Lines ending either way (some added in another editor): a bare line
        // feed that ends a line is a line end throughout.
        // No delimiter splits anything: the program's own form still tells its cell over lines.
        QTest::newRow("the program's form, one cell of a separator and line breaks")
            << QString::fromUtf8(csv_content({{"Nom;x\n\ny"}}).mid(3)) << QStringList{"\"Nom;x\n\ny\""};
        // The delimiter of the readings with every quote in place, though their
        // records average under two fields; not the comma a quoted cell holds.
        QTest::newRow("the program's form, cells over lines, a cell of commas")
            << QString::fromUtf8(csv_content({{"6\n7"}, {"=x", "", "1,1,2,3,4\t5\t6\n7"}, {"y", "1,2,3A2,3A"}}).mid(3))
            << QStringList{"\"6\n7\"", "'=x;;\"1,1,2,3,4\t5\t6\n7\"", "y;\"1,2,3A2,3A\""};
        // A faulty quote's lines beside a cell over lines: the delimiter is
        // still found, so the cell reads whole.
        QTest::newRow("a faulty quote's lines, a cell over lines after them")
            << "Name;Notes;Group\nPepe;\"Falta; tarda\nsegona\";1A;x;y\nEva;\"Just\nsi\";1C\n"
            << QStringList{"Name;Notes;Group", "Pepe;\"Falta; tarda", "segona\";1A;x;y", "Eva;\"Just\nsi\";1C"};
        QTest::newRow("stray quote in lines ending either way")
            << "Ana;Ruiz;1\r\n\"Pepe;Gil\nEva;Sanz;3\n" << QStringList{"Ana;Ruiz;1", "\"Pepe;Gil", "Eva;Sanz;3"};
    }
    void records()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, records);
        QCOMPARE(csv_records(text), records);
    }

    // Files as a teacher's spreadsheet leaves them, read cell for cell as the
    // spreadsheet shows them.
    void files_read_as_a_spreadsheet_reads_them_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QList<QStringList>>("rows");
        QTest::newRow("stray quotes in a Latin-1 class list")
            << QByteArray("Ana;Ruiz;00000001\r\n\"Pepe;Garc\xED" "a;00000002\r\nEva;Gil;00000003\r\n"
                          "\"Toni\" L\xF3pez;Sanz;00000004\r\nLuc\xED" "a;Vidal;00000005\r\n")
            << QList<QStringList>{{"Ana", "Ruiz", "00000001"},
                                  {"\"Pepe", "García", "00000002"},
                                  {"Eva", "Gil", "00000003"},
                                  {"\"Toni\" López", "Sanz", "00000004"},
                                  {"Lucía", "Vidal", "00000005"}};
        QTest::newRow("a quote closed two lines on before a separator, a Latin-1 class list")
            << QByteArray("Ana;Ruiz;00000001\r\n\"Pepe;Garc\xED" "a;00000002\r\nAna\";L\xF3pez;00000003\r\n"
                          "Eva;Gil;00000004\r\n")
            << QList<QStringList>{{"Ana", "Ruiz", "00000001"},
                                  {"Pepe;García;00000002\nAna", "López", "00000003"},
                                  {"Eva", "Gil", "00000004"}};
        QTest::newRow("quote inside a field") << QByteArray("5\" disk;O\"Brien\r\n")
                                              << QList<QStringList>{{"5\" disk", "O\"Brien"}};
        QTest::newRow("quoted field with a line break")
            << QByteArray("\xEF\xBB\xBF\"two\r\nlines\";b\r\n\"a;b\";\"say \"\"hi\"\"\"\r\n")
            << QList<QStringList>{{"two\nlines", "b"}, {"a;b", "say \"hi\""}};
        // As the program wrote a cell's own line break before: CR LF, as a line's end.
        QTest::newRow("an older file of the program, a comma before a cell's line break")
            << QByteArray("\xEF\xBB\xBFName;Surname\r\n\"Ruiz, Ana\r\n(repite)\";Gil\r\n")
            << QList<QStringList>{{"Name", "Surname"}, {"Ruiz, Ana\n(repite)", "Gil"}};
        QTest::newRow("a spreadsheet's LF file, a comma before a cell's line break")
            << QByteArray("Name;Surname\n\"Ruiz, Ana\n(repite)\";Gil\nEva;Sanz\n")
            << QList<QStringList>{{"Name", "Surname"}, {"Ruiz, Ana\n(repite)", "Gil"}, {"Eva", "Sanz"}};
        QTest::newRow("a cell's CR LF as it is written") << csv_content({{"a\r\nb", "c\rd"}, {"e"}})
                                                         << QList<QStringList>{{"a\nb", "c\nd"}, {"e"}};
    }
    void files_read_as_a_spreadsheet_reads_them()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QList<QStringList>, rows);
        QStringList lines;
        QVERIFY(lines_of_file(bytes, lines));
        QList<QStringList> read;
        for (const QString &line : lines)
            read << split_csv_line(line, QStringLiteral(";"));
        QCOMPARE(read, rows);
    }

    // Files as spreadsheets, scripts and the program before this version wrote
    // them, read as the imports read them: the records of the file, read again
    // at the delimiter taken, cut into cells; the lines that are not split.
    void files_read_at_their_delimiter_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("delimiter");
        QTest::addColumn<QList<QStringList>>("rows");
        QTest::addColumn<QList<int>>("unsplit");
        const QList<QStringList> first = {{"Notes", "Name", "Group"}, {"Falta; tarda\nsegona", "Pepe", "1A"},
                                          {"x", "Eva", "1B"}};
        const QList<QStringList> middle = {{"Name", "Notes", "Group"}, {"Pepe", "Falta; tarda\nsegona", "1A"},
                                           {"Eva", "x", "1B"}};
        const QList<QStringList> last = {{"Name", "Group", "Notes"}, {"Pepe", "1A", "Falta; tarda\nsegona"},
                                         {"Eva", "1B", "x"}};
        QTest::newRow("LF, first column")
            << QByteArray("Notes;Name;Group\n\"Falta; tarda\nsegona\";Pepe;1A\nx;Eva;1B\n")
                                          << ";" << first << QList<int>{};
        QTest::newRow("LF, middle column")
            << QByteArray("Name;Notes;Group\nPepe;\"Falta; tarda\nsegona\";1A\nEva;x;1B\n")
                                           << ";" << middle << QList<int>{};
        QTest::newRow("LF, last column") << QByteArray("Name;Group;Notes\nPepe;1A;\"Falta; tarda\nsegona\"\nEva;1B;x\n")
                                         << ";" << last << QList<int>{};
        QTest::newRow("CR LF throughout")
            << QByteArray("Name;Notes;Group\r\nPepe;\"Falta; tarda\r\nsegona\";1A\r\nEva;x;1B\r\n")
                                          << ";" << middle << QList<int>{};
        QTest::newRow("CR LF with LF lines")
            << QByteArray("Name;Notes;Group\r\nPepe;\"Falta; tarda\nsegona\";1A\nEva;x;1B\r\n") << ";" << middle
            << QList<int>{};
        QList<QStringList> commas = middle;
        commas[1][1] = QStringLiteral("Falta, tarda\nsegona");
        QTest::newRow("commas, LF") << QByteArray("Name,Notes,Group\nPepe,\"Falta, tarda\nsegona\",1A\nEva,x,1B\n")
                                    << "," << commas << QList<int>{};
        QList<QStringList> tabs = first;
        tabs[1][0] = QStringLiteral("Falta\ttarda\nsegona");
        QTest::newRow("tabs, CR LF")
            << QByteArray("Notes\tName\tGroup\r\n\"Falta\ttarda\r\nsegona\"\tPepe\t1A\r\nx\tEva\t1B\r\n")
                                     << "\t" << tabs << QList<int>{};
        QTest::newRow("another delimiter")
            << QByteArray("Name|Notes|Group\nPepe|\"Falta| tarda\nsegona\"|1A\nEva|x|1B\n")
                                           << "|" << QList<QStringList>{{"Name", "Notes", "Group"},
                                                                        {"Pepe", "Falta| tarda\nsegona", "1A"},
                                                                        {"Eva", "x", "1B"}}
                                           << QList<int>{};
        const QList<QStringList> pupils = {{"Name", "Surname", "ID", "Code", "Group", "Date", "Mail"},
                                           {"Ana", "Ruiz", "00000001", "0", "01", "3 May; 2nd call\nmorning", "p@x.es"},
                                           {"Eva", "Gil", "00000002", "1", "01", "", "e@x.es"}};
        QTest::newRow("the previous version's class list") << previous_version_csv(pupils) << ";" << pupils
                                                            << QList<int>{};
        QTest::newRow("Latin-1, a two-line cell")
            << QByteArray("Nom;Notes;Grup\r\nJos\xE9;\"Repeteix; f\xED" "sica\r\ni qu\xEDmica\";1A\r\n") << ";"
            << QList<QStringList>{{"Nom", "Notes", "Grup"}, {"José", "Repeteix; física\ni química", "1A"}}
            << QList<int>{};
        // A cell in the last column whose later line holds the separator: each
        // line alone would have the header's fields too, but the cell's first
        // line holds none, as a stray quote's line would (the rest of its fields).
        const QList<QStringList> marks = {{"Mark", "Text"}, {"5", "Bien\nmuy; bien"}, {"7", "Notable"}};
        QTest::newRow("the previous version's two columns, the separator in a cell's later line")
            << previous_version_csv(marks) << ";" << marks << QList<int>{};
        QTest::newRow("LF, two columns, the separator in a cell's later line")
            << QByteArray("Mark;Text\n5;\"Bien\nmuy; bien\"\n7;Notable\n") << ";" << marks << QList<int>{};
        QTest::newRow("Latin-1, the separator in a cell's later line")
            << QByteArray("Nom;Notes\r\nJos\xE9;\"f\xED" "sica\r\ni qu\xEDmica; 2n\"\r\nEva;x\r\n") << ";"
            << QList<QStringList>{{"Nom", "Notes"}, {"José", "física\ni química; 2n"}, {"Eva", "x"}} << QList<int>{};
        QTest::newRow("one column, a cell over two lines")
            << QByteArray("Notes\n\"Falta\ntarda\"\nx\n") << ";"
            << QList<QStringList>{{"Notes"}, {"Falta\ntarda"}, {"x"}} << QList<int>{};
        // The stray quotes mended before: one record a line, whatever quote follows.
        QTest::newRow("stray quotes, lone and inch marks")
            << QByteArray("Ana;Ruiz;00000001\r\n\"Pepe;Garc\xED" "a;00000002\r\nEva;Gil;00000003\r\n"
                          "\"Toni\" L\xF3pez;5\" disk;00000004\r\n")
            << ";"
            << QList<QStringList>{{"Ana", "Ruiz", "00000001"}, {"\"Pepe", "García", "00000002"},
                                  {"Eva", "Gil", "00000003"}, {"\"Toni\" López", "5\" disk", "00000004"}}
            << QList<int>{};
        QTest::newRow("a quote closed two lines on before a separator, LF")
            << QByteArray("Ana;Ruiz;1\n\"Pepe;Gil;2\nEva\";Sanz;3\n") << ";"
            << QList<QStringList>{{"Ana", "Ruiz", "1"}, {"Pepe;Gil;2\nEva", "Sanz", "3"}} << QList<int>{};
        QTest::newRow("a cell holding the separator on each of its lines, LF")
            << QByteArray("Name;Notes;Group\nPepe;\"Falta; tarda\nJustificada; si\";1A\nEva;x;1B\n") << ";"
            << QList<QStringList>{{"Name", "Notes", "Group"}, {"Pepe", "Falta; tarda\nJustificada; si", "1A"},
                                  {"Eva", "x", "1B"}}
            << QList<int>{};
        // A stray quote and an inch mark ending a later line: each line has the
        // header's fields, and the quote's field would hold the rest of its line.
        const QList<QStringList> sizes = {{"Item", "Size"}, {"\"Disk", "5"}, {"Screen", "15\""}};
        QTest::newRow("stray quote closed at a line's end")
            << QByteArray("Item;Size\n\"Disk;5\nScreen;15\"\n") << ";" << sizes << QList<int>{};
        QTest::newRow("stray quote closed at a line's end, another delimiter")
            << QByteArray("Item|Size\n\"Disk|5\nScreen|15\"\n") << "|" << sizes << QList<int>{};
        // A stray quote opening a line's last field and closed before the next
        // line's separator: each line has the header's fields, joined they
        // would not; beside another stray quote's lines and alone.
        const QList<QStringList> last_field = {{"Name", "Surname", "ID"}, {"Toni", "Mas", "\"4"},
                                               {"Joan\"", "Roig", "5"}, {"Ana", "Ruiz", "6"}};
        QTest::newRow("stray quote opening a line's last field")
            << QByteArray("Name;Surname;ID\nToni;Mas;\"4\nJoan\";Roig;5\nAna;Ruiz;6\n") << ";" << last_field
            << QList<int>{};
        // A quote closed two lines on before a separator with the title's
        // fields is one record whatever the stray quote below it does.
        QTest::newRow("stray quote opening a line's last field, beside a quote closed two lines on")
            << QByteArray("Name;Surname;ID\n\"Pepe;Gil;2\nEva\";Sanz;3\nToni;Mas;\"4\nJoan\";Roig;5\nAna;Ruiz;6\n")
            << ";"
            << QList<QStringList>{last_field[0], {"Pepe;Gil;2\nEva", "Sanz", "3"}, last_field[1], last_field[2],
                                  last_field[3]}
            << QList<int>{};
        QTest::newRow("a quote closed two lines on before a tab, CR LF")
            << QByteArray("Ana\tRuiz\t1\r\n\"Pepe\tGil\t2\r\nEva\"\tSanz\t3\r\n") << "\t"
            << QList<QStringList>{{"Ana", "Ruiz", "1"}, {"Pepe\tGil\t2\nEva", "Sanz", "3"}} << QList<int>{};
        // A stray quote elsewhere (one that closes before no separator) is
        // its own line's: every two-line cell reads whole beside it.
        QTest::newRow("a two-line cell beside a stray quote")
            << QByteArray("Name;Notes;Group\nPepe;\"Falta; tarda\nsegona\";1A\n\"Toni\" L\xF3pez;x;1B\n") << ";"
            << QList<QStringList>{middle[0], middle[1], {"\"Toni\" López", "x", "1B"}} << QList<int>{};
        QTest::newRow("a two-line cell beside a stray quote's lines")
            << QByteArray("Name;Surname;ID\nAna;Ruiz;1\n\"Pepe;Gil;2\nEva\";Sanz;3\nToni;\"Vidal\nPons\";4\n"
                          "\"Joan\" Mas;Roig;5\n")
            << ";"
            << QList<QStringList>{{"Name", "Surname", "ID"}, {"Ana", "Ruiz", "1"}, {"Pepe;Gil;2\nEva", "Sanz", "3"},
                                  {"Toni", "Vidal\nPons", "4"}, {"\"Joan\" Mas", "Roig", "5"}}
            << QList<int>{};
        // Gnumeric's Latin-1 class list: the curly quotes of a note become
        // bare quotes inside its quoted cell; the notes over two lines, above
        // and below it, read whole.
        QTest::newRow("bare quotes in a quoted cell, notes over two lines around it")
            << QByteArray("Nom;Cognom;Notes\nAna;Ruiz;\"Falta\ntarda\"\nPepe;Gil;\"Diu \"hola\" sempre\"\n"
                          "Eva;Sanz;\"Repeteix\nf\xEDsica\"\nLuis;Mas;x\n")
            << ";"
            << QList<QStringList>{{"Nom", "Cognom", "Notes"}, {"Ana", "Ruiz", "Falta\ntarda"},
                                  {"Pepe", "Gil", "\"Diu \"hola\" sempre\""}, {"Eva", "Sanz", "Repeteix\nfísica"},
                                  {"Luis", "Mas", "x"}}
            << QList<int>{};
        // Calc's UTF-8 list with one line typed by hand at its end.
        QTest::newRow("a hand-typed stray quote after notes over two lines")
            << QByteArray("Name;Surname;Notes\r\nAna;Ruiz;\"Falta\ntarda\"\r\nEva;Gil;x\r\n"
                          "Luis;Mas;\"Top\" student, keep an eye\r\n")
            << ";"
            << QList<QStringList>{{"Name", "Surname", "Notes"}, {"Ana", "Ruiz", "Falta\ntarda"}, {"Eva", "Gil", "x"},
                                  {"Luis", "Mas", "\"Top\" student, keep an eye"}}
            << QList<int>{};
        // A quote opening a file without a title line: the lines it would
        // join are no record of the rows' fields, so each is its own.
        QTest::newRow("no title, a stray quote opening the first line, an inch mark closing it")
            << QByteArray("\"Pepe;Garc\xED" "a;1A\nAna;Ruiz 12\";1B\nLuis;Gil;1C\n") << ";"
            << QList<QStringList>{{"\"Pepe", "García", "1A"}, {"Ana", "Ruiz 12\"", "1B"}, {"Luis", "Gil", "1C"}}
            << QList<int>{};
        QTest::newRow("no title, a stray quote opening the first line, a quoted field closing it")
            << QByteArray("\"Pepe;Garc\xED" "a;1A\nAna;\";x\";1B\nLuis;Gil;1C\n") << ";"
            << QList<QStringList>{{"\"Pepe", "García", "1A"}, {"Ana", ";x", "1B"}, {"Luis", "Gil", "1C"}}
            << QList<int>{};
        // A quote that opens a line's last field and never closes: whether the
        // field ends with the line nothing tells; the line is named, the rest
        // read as it is (a two-line cell too), and in CR LF lines alike.
        QTest::newRow("a quote that never closes, custom values")
            << QByteArray("Nota;Text\r\n5;Aprovat\r\n8;\"Notable alt\r\n9,5;Excel\xB7lent\r\n") << ";"
            << QList<QStringList>{{"Nota", "Text"}, {"5", "Aprovat"}, {"8", "\"Notable alt"}, {"9,5", "Excel·lent"}}
            << QList<int>{3};
        QTest::newRow("a quote that never closes beside a two-line cell")
            << QByteArray("Name;Notes;Group\nPepe;\"Falta; tarda\nsegona\";1A\nEva;x;\"1B\nToni;y;1C\n") << ";"
            << QList<QStringList>{{"Name", "Notes", "Group"}, {"Pepe", "Falta; tarda\nsegona", "1A"},
                                  {"Eva", "x", "\"1B"}, {"Toni", "y", "1C"}}
            << QList<int>{4};
        // A spreadsheet pads every line to the widest row: the padding counts not.
        QTest::newRow("a title padded with empty fields, a two-line cell")
            << QByteArray("Class 1A;;\nName;Notes;Group\nPepe;\"Falta; tarda\nJustificada; si\";1A\n") << ";"
            << QList<QStringList>{{"Class 1A", "", ""}, {"Name", "Notes", "Group"},
                                  {"Pepe", "Falta; tarda\nJustificada; si", "1A"}}
            << QList<int>{};
        QTest::newRow("a title of one field above the heading, a two-line cell")
            << QByteArray("Class 1A\nName;Notes;Group\nPepe;\"Falta; tarda\nsegona\";1A\nEva;x;1B\n") << ";"
            << QList<QStringList>{{"Class 1A"}, middle[0], middle[1], middle[2]} << QList<int>{};
        QTest::newRow("one column, a cell over two lines, a later line of two fields")
            << QByteArray("Notes\n\"Falta\ntarda\"\nx;y\n") << ";"
            << QList<QStringList>{{"Notes"}, {"Falta\ntarda"}, {"x", "y"}} << QList<int>{};
        // Neither reading: the lines of a cell over lines that has not the
        // title's fields are named, not guessed, the first piece of the cut
        // cell too; the cell over lines after them reads whole.
        QTest::newRow("neither reading")
            << QByteArray("Name;Notes;Group\nPepe;\"Falta; tarda\nsegona\";1A;x;y\n\"Toni\" L\xF3pez;x;1B\n"
                          "Eva;\"Justificada\nsi\";1C\n")
            << ";"
            << QList<QStringList>{{"Name", "Notes", "Group"}, {"Pepe", "\"Falta", " tarda"},
                                  {"segona\"", "1A", "x", "y"}, {"\"Toni\" López", "x", "1B"},
                                  {"Eva", "Justificada\nsi", "1C"}}
            << QList<int>{2, 3};
        // The program's own form, one row whose cell holds the separator before its line break.
        QTest::newRow("this version's file of one row, the separator before a cell's line break")
            << csv_content({{"Pepe;Gil;2\nEva", "Sanz", "3"}}) << ";"
            << QList<QStringList>{{"Pepe;Gil;2\nEva", "Sanz", "3"}} << QList<int>{};
        // The form this version writes tells a cell over two lines from stray
        // quotes even where each of its lines would have the header's fields.
        QTest::newRow("this version's file, a cell holding a whole line's separators")
            << csv_content({{"Ana", "Ruiz", "1"}, {"Pepe;Gil;2\nEva", "Sanz", "3"}}) << ";"
            << QList<QStringList>{{"Ana", "Ruiz", "1"}, {"Pepe;Gil;2\nEva", "Sanz", "3"}} << QList<int>{};
        // A cell's own characters are no marks of the reader's.
        QTest::newRow("private-use and line separator characters")
            << csv_content({{"\n\uE000", "a"}, {"\uE000", "\u2028"}, {"\uE000\n\u2028;"}}) << ";"
            << QList<QStringList>{{"\n\uE000", "a"}, {"\uE000", "\u2028"}, {"\uE000\n\u2028;"}} << QList<int>{};
    }
    void files_read_at_their_delimiter()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, delimiter);
        QFETCH(QList<QStringList>, rows);
        QFETCH(QList<int>, unsplit);
        QStringList lines;
        QVERIFY(lines_of_file(bytes, lines));
        const csv_reading read = csv_read_records(csv_text_of(lines), delimiter);
        QList<QStringList> cells;
        for (const QString &record : read.records)
            cells << split_csv_line(record, delimiter);
        QCOMPARE(cells, rows);
        QCOMPARE(QList<int>(read.unsplit_lines.begin(), read.unsplit_lines.end()), unsplit);
        // The same reading straight from the file's text.
        const QString text = QString::fromUtf8(bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes);
        if (text.toUtf8() == (bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes))
            QCOMPARE(csv_read_records(text, delimiter).records, read.records);
    }

    // Each record's first line in the file, a cell over two lines counted as two.
    void records_know_their_lines()
    {
        const csv_reading read =
            csv_read_records(QStringLiteral("a;b\r\n\"x\r\ny\";c\r\n\r\n\"p\nq\nr\";s\r\nt;u"), QStringLiteral(";"));
        QCOMPARE(read.records, (QStringList{"a;b", "\"x\ny\";c", "", "\"p\nq\nr\";s", "t;u"}));
        QCOMPARE(read.first_lines, (std::vector<int>{1, 2, 4, 5, 8}));
    }

    // Whatever a cell holds, what the writer writes reads back as that cell
    // (a cell's CR LF or CR as one line feed), at once and read again at ";".
    void random_cells_read_back()
    {
        const QString alphabet = QStringLiteral("a;\";'=-+@\r\n,\t \uE000\u2028\u00e9\u00f1\u00b7\u00ff");
        QRandomGenerator random(62);
        std::vector<QStringList> rows;
        for (int r = 0; r < 300; ++r) {
            QStringList row;
            const int cells = random.bounded(6);
            for (int c = 0; c < cells; ++c) {
                QString cell;
                for (int k = random.bounded(7); k > 0; --k)
                    cell += alphabet.at(random.bounded(int(alphabet.size())));
                row << cell;
            }
            rows.push_back(row);
        }
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("random.csv"));
        QVERIFY(write_csv_file(path, rows));
        QStringList lines;
        QVERIFY(read_csv_lines(path, lines));
        const QStringList again = csv_read_records(csv_text_of(lines), QStringLiteral(";")).records;
        QCOMPARE(again, lines);
        QCOMPARE(lines.size(), qsizetype(rows.size()));
        for (size_t k = 0; k < rows.size(); ++k) {
            QStringList expected = rows[k].isEmpty() ? QStringList{QString()} : rows[k];
            for (QString &cell : expected)
                cell.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                    .replace(QLatin1Char('\r'), QLatin1Char('\n'));
            QCOMPARE(split_csv_line(lines[qsizetype(k)], QStringLiteral(";")), expected);
        }
    }

    void reads_bom()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("w.csv"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("\xEF\xBB\xBF" "1;05;A\r\n2;05;B\r3;05;C");
        f.close();
        QStringList lines;
        QVERIFY(read_csv_lines(path, lines));
        QCOMPARE(lines, (QStringList{"1;05;A", "2;05;B", "3;05;C"}));
        QVERIFY(!read_csv_lines(dir.filePath(QStringLiteral("missing.csv")), lines));
    }

    // A spreadsheet's "Unicode" file: UTF-16 behind its byte-order mark, either byte order.
    void reads_utf16_with_its_byte_order_mark()
    {
        const QString text = QStringLiteral("Nom;Cognom;Notes\r\nJos\u00e9;N\u00fa\u00f1ez;\"a;\nb\"\r\n\u0141ukasz;\u20ac;x\r\n");
        const QStringList expected{"Nom;Cognom;Notes", "José;Núñez;\"a;\nb\"", "Łukasz;€;x"};
        for (const QStringConverter::Encoding e : {QStringConverter::Utf16LE, QStringConverter::Utf16BE}) {
            QStringEncoder encode(e, QStringConverter::Flag::WriteBom);
            const QByteArray bytes = encode.encode(text);
            QVERIFY(bytes.startsWith(e == QStringConverter::Utf16LE ? "\xFF\xFE" : "\xFE\xFF"));
            QStringList lines;
            QVERIFY(lines_of_file(bytes, lines));
            QCOMPARE(lines, expected);
        }
    }

    // A file that is no UTF-8 is read as Windows-1252: Latin-1's letters as
    // before, and the characters a spreadsheet on Windows (or Calc's
    // autocorrect) puts where Latin-1 has control characters; the bytes the
    // code page leaves undefined read as in Latin-1.
    void reads_windows_1252_when_no_utf8_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("Latin-1 letters") << QByteArray("Jos\xE9;N\xFA\xF1" "ez;Excel\xB7lent") << "José;Núñez;Excel·lent";
        QTest::newRow("apostrophe of autocorrect") << QByteArray("D\x92" "Amico;Luca") << "D\u2019Amico;Luca";
        QTest::newRow("quotes, dashes, euro") << QByteArray("\x93Pepa\x94 \x96 \x97;\x80" "5")
                                              << "\u201cPepa\u201d \u2013 \u2014;\u20ac5";
        QTest::newRow("letters Latin-1 lacks") << QByteArray("\x8Auvre \x8C\x9C;\x9A\x9E\x9F")
                                               << "\u0160uvre \u0152\u0153;\u0161\u017e\u0178";
        QTest::newRow("undefined bytes") << QByteArray("a\x81\x8D\x8F\x90\x9D" "b;\xFF") << "a\u0081\u008d\u008f\u0090\u009db;\u00ff";
        QTest::newRow("UTF-8 stays UTF-8") << QByteArray("D\xE2\x80\x99" "Amico;\xC5\x92") << "D\u2019Amico;\u0152";
    }
    void reads_windows_1252_when_no_utf8()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QStringList lines;
        QVERIFY(lines_of_file(bytes + "\r\n", lines));
        QCOMPARE(lines, QStringList{text});
    }

    // Records read again through csv_text_of read as the file did: a record
    // over lines alone, a last empty record.
    void records_read_again_as_they_were()
    {
        const QStringList one = csv_read_records(QString::fromUtf8(csv_content({{"Pepe;Gil;2\nEva", "Sanz", "3"}}).mid(3)),
                                                 QStringLiteral(";"))
                                    .records;
        QCOMPARE(one, QStringList{"\"Pepe;Gil;2\nEva\";Sanz;3"});
        QCOMPARE(csv_read_records(csv_text_of(one), QStringLiteral(";")).records, one);
        const QStringList trailing{"a;b", ""};
        QCOMPARE(csv_read_records(csv_text_of(trailing), QStringLiteral(";")).records, trailing);
    }

    void delimiter_guess_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("longer_than");
        QTest::addColumn<QString>("guess");
        const QString seven = QStringLiteral("Ann;Lee;00000123;1;05;;ann@x.org");
        QString tabs = seven;
        tabs.replace(';', '\t');
        QTest::newRow("seven fields at ;") << QStringList{seven, seven} << 9 << ";";
        QTest::newRow("seven fields at tabs") << QStringList{tabs, tabs} << 9 << "\t";
        QTest::newRow("all short") << QStringList{"1;2;3", "a;b"} << 9 << "";
        QTest::newRow("empty file") << QStringList{} << 9 << "";
        QTest::newRow("one ; a line is two fields") << QStringList{"abcdefgh;ij", "klmnopqr;st"} << 9 << ";";
        QTest::newRow("mean 3/3 is one field") << QStringList{"aaaa;bbbb;cc", "abcdefghijkl", "mnopqrstuvwx"} << 9
                                                << "";
        QTest::newRow("short lines count with 2") << QStringList{"5;A", "7;B"} << 2 << ";";
        QTest::newRow("both: more tab fields") << QStringList{"a;b\tc\td\te\tf"} << 9 << "\t";
        QTest::newRow("both: more ; fields") << QStringList{"a;b;c;d\te;ff"} << 9 << ";";
        QTest::newRow("both: a tie is ;") << QStringList{"aaaa;bb\tcccc"} << 9 << ";";
        QTest::newRow("commas") << QStringList{"Ann,Lee,00000123,1,05", "Bob,Ray,7,1,05"} << 9 << ",";
        QTest::newRow("; before commas") << QStringList{"Lee, Ann;Ray, Bob;x"} << 9 << ";";
        QTest::newRow("tab before commas") << QStringList{"Lee, Ann\tRay, Bob\tx"} << 9 << "\t";
        // A quoted cell's characters are no delimiters: the records of the
        // program's own form, a cell holding more tabs or commas than the rows hold ";".
        QTest::newRow("a quoted cell of tabs") << QStringList{"Nom;Notes;Grup", "Pepe;\"a\tb\tc\td\te\nf\tg\th\";1A"}
                                               << 9 << ";";
        QTest::newRow("a quoted cell of commas") << QStringList{"Pepe;\"1,2,3,4,5,6\n7,8,9,10\"", "Eva;x,y"} << 2
                                                 << ";";
        // Quotes out of place at every delimiter: the fields as before.
        QTest::newRow("an inch mark") << QStringList{"Item;Size", "Disk;5\" wide"} << 2 << ";";
        QTest::newRow("a quote typed after a comma ending a line")
            << QStringList{"Nom;Grup;Notes", "Ana Ruiz;1A;bona,\"excel\xC2\xB7lent\"", "Eva Gil;1B;x"} << 9 << ";";
        QTest::newRow("the program's form, a cell of commas and tabs, a quoted cell alone")
            << QStringList{"a;\"1,2,3,4\t5\t6\n7\"", "\"'=x\"\"q\"\"-\""} << 0 << "";
    }
    void delimiter_guess()
    {
        QFETCH(QStringList, lines);
        QFETCH(int, longer_than);
        QFETCH(QString, guess);
        QCOMPARE(csv_delimiter_guess(lines, longer_than), guess);
    }

    void split_with_other_delimiters()
    {
        QCOMPARE(split_csv_line(QStringLiteral("1\t05\tA"), QStringLiteral("\t")), (QStringList{"1", "05", "A"}));
        QCOMPARE(split_csv_line(QStringLiteral("1;;A;"), QStringLiteral(";")), (QStringList{"1", "", "A", ""}));
        QCOMPARE(split_csv_line(QStringLiteral("\"a;b\";c"), QStringLiteral(";")), (QStringList{"a;b", "c"}));
        QCOMPARE(split_csv_line(QStringLiteral("1;05"), QString()), (QStringList{"1;05"}));
    }

    void unwritable_folder_reported()
    {
        QTemporaryDir dir;
        const QString locked = dir.filePath(QStringLiteral("locked"));
        read_only_folder folder(locked);
        if (!folder.lock())
            QSKIP("no way to make a folder read-only for this user here");
        QString error;
        QVERIFY(!write_csv_file(locked + QStringLiteral("/t.csv"), {{"a"}}, &error));
        QVERIFY(!error.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestCsvFile)
#include "test_csv_file.moc"
