// Settings typed with line breaks, separators, "=", quotes and "%" are saved
// in the user configuration file and read back exactly by a new start (a
// second process); the lines of older files read as they always did.
#include "app/core/file_replace.h"
#include "mainwindow/user_config.h"
#include "results/results_settings.h"
#include "tests/support/child_process.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// The settings a new start reads from the file, as the reader prints them.
QJsonObject read_in_new_start(const QString &path)
{
    QProcess reader;
    end_with_test(reader);
    reader.start(QStringLiteral(ZORVIK_SETTINGS_READER), {path});
    if (!reader.waitForFinished(-1) || reader.exitCode() != 0)
        return {};
    return QJsonDocument::fromJson(reader.readAllStandardOutput()).object();
}

QJsonArray rows_of(const QList<QStringList> &rows)
{
    QJsonArray out;
    for (const QStringList &r : rows)
        out << QJsonArray{r.value(0), r.value(1)};
    return out;
}
}  // namespace

class TestSettingsRestart : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

private slots:
    void values_read_back_after_a_restart_data()
    {
        QTest::addColumn<QString>("text");    // the pass text, the fail text, band 2's text
        QTest::addColumn<QList<QStringList>>("custom");
        QTest::addColumn<QString>("folder");  // every folder
        QTest::newRow("plain") << "Apto" << QList<QStringList>{{"5", "Bien"}, {"9.5", "Excelente"}} << "/home/ana/zorvik";
        QTest::newRow("line breaks")
            << "Apte\namb nota" << QList<QStringList>{{"9.5", "Excel·lent\n(amb menció)"}, {"10", "Matrícula"}}
            << "/home/ana/dos\nlíneas";
        QTest::newRow("CR LF and CR") << "a\r\nb\rc" << QList<QStringList>{{"4", "a\r\nb"}, {"6", "c\r"}} << "/x\r\ny";
        QTest::newRow("separators")
            << "Apto: sí; con nota | bien" << QList<QStringList>{{"8", "Notable; alt"}, {"7", "a|b:c"}, {"6", ";|:"}}
            << "C:\\Users\\ana;1\\zorvik|x";
        QTest::newRow("equals and quotes")
            << "\"Pass\" = 1" << QList<QStringList>{{"5", "= \"Aprobado\""}, {"6", "'=x'"}} << "/x/a=b \"q\"";
        QTest::newRow("percent signs")
            << "100% %0A" << QList<QStringList>{{"6", "50% %3B\n"}, {"7", "%"}} << "/x/%41\n%";
        QTest::newRow("blanks at the ends") << " Apto \n " << QList<QStringList>{{"5", " Bien\n "}} << "/x/ a\n ";
    }
    void values_read_back_after_a_restart()
    {
        QFETCH(QString, text);
        QFETCH(QList<QStringList>, custom);
        QFETCH(QString, folder);
        results_settings s;
        s.text_approved = text;
        s.text_failed = text + QStringLiteral("!");
        s.band_texts[2] = text;
        for (const QStringList &r : custom)
            s.custom_rows.push_back({r[0], r[1]});
        user_config_values v;
        v.results_configuration = settings_preference_lines(s);
        v.path_workspace = folder;
        v.path_logos = folder + QStringLiteral("/logos");
        v.path_statement_images = folder;
        const QString path = dir_.filePath(QStringLiteral("ana.conf"));
        QString error;
        QVERIFY2(write_user_config_file(path, v, error), qPrintable(error));

        const QJsonObject read = read_in_new_start(path);
        QCOMPARE(read.value("text_approved").toString(), s.text_approved);
        QCOMPARE(read.value("text_failed").toString(), s.text_failed);
        QCOMPARE(read.value("band_texts").toArray().at(2).toString(), text);
        QCOMPARE(read.value("band_texts").toArray().size(), kQualitativeBands);
        QCOMPARE(read.value("custom_rows").toArray(), rows_of(custom));
        QCOMPARE(read.value("path_workspace").toString(), folder);
        QCOMPARE(read.value("path_logos").toString(), folder + QStringLiteral("/logos"));
        QCOMPARE(read.value("path_statement_images").toString(), folder);

        // The same in a result file's header, which the results window reads.
        results_settings header;
        apply_settings_lines(settings_header_lines(s, "4321", "3", "4"), header);
        QCOMPARE(header.text_approved, s.text_approved);
        QCOMPARE(header.band_texts[2], text);
        QCOMPARE(header.custom_rows.size(), s.custom_rows.size());
        for (size_t k = 0; k < s.custom_rows.size(); ++k)
            QCOMPARE(header.custom_rows[k].text, s.custom_rows[k].text);
    }

    // A value the plain line holds is written as it always was; the others
    // under their key marked, every line still one line.
    void lines_as_written()
    {
        results_settings s;
        s.text_approved = QStringLiteral("Apto: 100%");
        s.custom_rows = {{"5", "Bien"}, {"9.5", "Excelente"}};
        std::vector<QString> lines = settings_preference_lines(s);
        QVERIFY(std::find(lines.begin(), lines.end(), QStringLiteral("TEXT_APPROVED:Apto: 100%")) != lines.end());
        QVERIFY(std::find(lines.begin(), lines.end(), QStringLiteral("CUSTOM_MARK_VALUES:5;Bien|9.5;Excelente")) !=
                lines.end());
        s.custom_rows = {{"9.5", "Excel·lent\n(amb menció)"}, {"8", "a;b|c:d%"}};
        s.band_texts[0] = QStringLiteral("A; B");
        lines = settings_preference_lines(s);
        QVERIFY(std::find(lines.begin(), lines.end(),
                          QStringLiteral("CUSTOM_MARK_VALUES%:9.5;Excel·lent%0A(amb menció)|8;a%3Bb%7Cc%3Ad%25")) !=
                lines.end());
        QVERIFY(std::find(lines.begin(), lines.end(), QStringLiteral("CORRESPONDENCE_TEXT%:A%3B B;;;;;;;;;;")) !=
                lines.end());
        for (const QString &line : lines)
            QVERIFY2(!line.contains(QLatin1Char('\n')) && !line.contains(QLatin1Char('\r')), qPrintable(line));
    }

    // A folder whose name holds a line break: the plain line an earlier
    // program reads (the break a blank), then the escaped one, read last by
    // a program that knows it. This program reads the folder whole; the file
    // as an earlier program writes it back (the line it does not know left
    // out) the plain way.
    void folder_lines_for_either_program()
    {
        user_config_values v;
        v.path_workspace = QStringLiteral("/home/ana/two\nlines");
        v.path_logos = QStringLiteral("/logos");
        v.path_statement_images = QStringLiteral("/img\nb");
        v.results_configuration = {QStringLiteral("ALERTS_AS_ERROR:1"), QStringLiteral("TEXT_APPROVED:Apte")};
        const QString text = user_config_text(v);
        QStringList lines = text.split(QLatin1Char('\n'));
        const qsizetype escaped = lines.indexOf(QStringLiteral("PATH_STATEMENT_IMAGES%:/img%0Ab"));
        QVERIFY(escaped >= 0);
        QCOMPARE(lines.value(escaped - 1), QStringLiteral("PATH_STATEMENT_IMAGES:/img b"));
        QCOMPARE(lines.value(escaped + 1), QStringLiteral("ALERTS_AS_ERROR:1"));

        user_config_values back;
        const user_config_read read = parse_user_config_text(text);
        apply_user_config(read, back);
        QCOMPARE(back.path_workspace, v.path_workspace);
        QCOMPARE(back.path_statement_images, v.path_statement_images);
        QCOMPARE(back.path_logos, v.path_logos);
        QCOMPARE(read.results_configuration, v.results_configuration);

        QStringList earlier;
        for (const QString &line : lines)
            if (!line.section(QLatin1Char(':'), 0, 0).endsWith(QLatin1Char('%')))
                earlier << line;
        user_config_values plain;
        const user_config_read read_plain = parse_user_config_text(earlier.join(QLatin1Char('\n')));
        apply_user_config(read_plain, plain);
        QCOMPARE(plain.path_workspace, QStringLiteral("/home/ana/two lines"));
        QCOMPARE(plain.path_statement_images, QStringLiteral("/img b"));
        QCOMPARE(read_plain.results_configuration, v.results_configuration);
    }

    // Files of the program before: their lines read as they always did, "%" and all.
    void older_files_read_as_before()
    {
        const QString path = dir_.filePath(QStringLiteral("old.conf"));
        QVERIFY(write_file_replacing(path,
                                     "LANGUAGE:es\nPATH_WORKSPACE:/home/ana/100%0A\nPATH_LOGOS:C:\\logos\\n\n"
                                     "PATH_STATEMENT_IMAGES:/img\nTEXT_APPROVED:Apto: 100%3B\nTEXT_FAILED:No\n"
                                     "CORRESPONDENCE_TEXT:A, B;C\nCUSTOM_MARK_VALUES:5;Bien, muy/bien. 50%|8;x\n"));
        const QJsonObject read = read_in_new_start(path);
        QCOMPARE(read.value("path_workspace").toString(), QStringLiteral("/home/ana/100%0A"));
        QCOMPARE(read.value("path_logos").toString(), QStringLiteral("C:\\logos\\n"));
        QCOMPARE(read.value("text_approved").toString(), QStringLiteral("Apto: 100%3B"));
        QCOMPARE(read.value("band_texts").toArray().at(0).toString(), QStringLiteral("A, B"));
        QCOMPARE(read.value("band_texts").toArray().at(1).toString(), QStringLiteral("C"));
        QCOMPARE(read.value("custom_rows").toArray(),
                 rows_of({{"5", "Bien, muy/bien. 50%"}, {"8", "x"}}));
    }
};

QTEST_GUILESS_MAIN(TestSettingsRestart)
#include "test_settings_restart.moc"
