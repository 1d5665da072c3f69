// Every text the program looks up has its Spanish and Catalan entry, in the
// context of the lookup: the texts lupdate finds in the sources and forms,
// and those our own lookup helpers take. A failure lists each text missing,
// with its context and where it is looked up.
#include "catalogue_scan.h"
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

using namespace catalogue_scan;

namespace {
// The helpers that look texts up outside tr(), so that lupdate does not see
// the texts they are called with. `defined_in`: where the helper calls the
// translation with a text that is not a literal.
struct lookup_helper {
    const char *call;
    int text_argument;
    QStringList contexts;
    const char *defined_in;
};
const QList<lookup_helper> kHelpers = {
    {"tr_main", 0, {"VentanaPrincipal"}, "connection/user_session.cpp"},
    {"tr_lost", 0, {"lost_connection"}, "app/lost_connection_windows.cpp"},
    {"tr_print", 0, {"print_dialog"}, "app/print_dialog.cpp"},
    {"tr_combine", 0, {"combine_results"}, "results/result_merge.cpp"},
    {"tr_box", 0, {"number_spin_box"}, "app/number_fields.cpp"},
    {"tr_field", 0, {"field_guards"}, "app/field_guards.cpp"},
    {"tr_results", 0, {"correction_results"}, "results/csv_reports.cpp"},
    {"pass_text_shown", 1, {"correction_results"}, "results/settings_controls.cpp"},
    {"tr_results", 0, {"correction_results"}, "results/sheet_painting.cpp"},
    // Everything drawn on a sheet: the test's own texts and the caption keys.
    {"sheet_text", 0, {"QObject"}, "sheets/sheet_state.cpp"},
    {"draw_caption_text", 1, {"QObject"}, nullptr},
    {"draw_caption_text_pdf", 1, {"QObject"}, nullptr},
    {"draw_instructions_text", 1, {"QObject"}, nullptr},
    {"draw_sheet_title", 1, {"QObject"}, nullptr},
    {"draw_sheet_title_pdf", 1, {"QObject"}, nullptr},
    // The values written into the student box of a personalised sheet.
    {"draw_text_in_rect", 1, {""}, "app/window_helpers.cpp"},
    {"draw_text_in_rectf", 1, {""}, "app/window_helpers.cpp"},
    // The custom marks table's `tr`: the results window's or the results preferences'.
    {"t.tr", 0, {"correction_results", "preference_results"}, nullptr},
};

// Lookups of texts that are the teacher's own, never the program's.
struct own_texts {
    const char *file;
    const char *context;
};
const QList<own_texts> kOwnTexts = {
    {"sheets/encuesta_blocks.cpp", "QObject"},  // a survey's subject titles and question texts
};

// tr() or translate() of a variable: the texts it takes are marked where they
// are written (QT_TR_NOOP, QT_TRANSLATE_NOOP), so lupdate finds them there.
struct marked_lookup {
    const char *file;
    const char *argument;
};
const QList<marked_lookup> kMarkedLookups = {
    {"labels/set_labels.cpp", "k"},
    {"mainwindow/main_config.cpp", "messages[theme]"},
    {"mainwindow/main_menus.cpp", "e.text"},
    {"mainwindow/main_menus.cpp", "name"},
    {"marks/marks_form.cpp", "t.label"},
    {"marks/marks_form.cpp", "t.tooltip"},
    {"marks/marks_tests_list.cpp", "kImageFilter"},
    {"results/results_examined_sheet_view.cpp", "t.tool_tip"},
    {"results/results_statistics_view.cpp", "t.caption"},
    {"students/set_names.cpp", "fallback"},
    {"versions/set_permutations.cpp", "fallback"},
};

// Texts lupdate finds that our catalogues leave out on purpose.
struct kept_out {
    const char *context;
    const char *source;
    const char *why;
};
const QList<kept_out> kKeptOut = {
    {"QPrintPreviewDialog", "Print", "Qt's own catalogue names the preview's print action; the lookup finds it"},
};

// Translations that read as the English text, rightly: names, cognates,
// key names. Texts without a word (shortcuts, digits, arrows) need no entry.
struct same_words {
    const char *lang;  // "es", "ca", or nullptr for both
    const char *source;
};
const QList<same_words> kSameWords = {
    {nullptr, "ID"},          {nullptr, "Color"},     {nullptr, "Audiovisual"}, {nullptr, "excel .csv (*.csv)"},
    {nullptr, "PDF (*.pdf)"}, {nullptr, "Error "},    {nullptr, "&Manual"},     {nullptr, "&Color"},
    {nullptr, "Inspector"},   {nullptr, "Editor"},    {nullptr, "Zoom:"},       {nullptr, "&Color..."},
    {nullptr, "Dingbats"},    {nullptr, "Phags-pa"},  {nullptr, "&Test"},       {nullptr, " tests."},
    {"es", "Logo"},           {"ca", "Logo"},         {"ca", "Art"},            {"ca", "Data"},
    {"ca", "Format"},         {"ca", "F&ormat"},      {"ca", "Decimals"},   {nullptr, "Delete"},
    // The main window's two hidden actions, named in Spanish in the form.
    {"es", "Abrir"},          {"es", "Nuevo"},
};

QString source_dir() { return qEnvironmentVariable("ZORVIK_SOURCE_DIR"); }

QStringList program_folders()
{
    QStringList folders = QStringLiteral(ZORVIK_PROGRAM_FOLDERS).split(QLatin1Char(','), Qt::SkipEmptyParts);
    folders.removeAll(QStringLiteral("resources"));
    folders << QStringLiteral("forms");
    return folders;
}

QString shown(const QString &text)
{
    QString s = text;
    s.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return s.size() > 160 ? s.left(160) + QStringLiteral("...") : s;
}

// A word a reader sees: two letters in a row, outside markup and key names.
bool has_word(const QString &s)
{
    QString plain = s;
    plain.remove(QRegularExpression(QStringLiteral("<head>.*</head>"), QRegularExpression::DotMatchesEverythingOption));
    plain.remove(QRegularExpression(QStringLiteral("<[^>]*>|&[a-z]+;|Ctrl\\+|Shift\\+|Alt\\+")));
    return plain.contains(QRegularExpression(QStringLiteral("\\p{L}\\p{L}")));
}
// QTest cuts long failure messages: the list goes to the log line by line.
bool listed_none(const QStringList &items, const QString &header)
{
    if (items.isEmpty())
        return true;
    qWarning().noquote() << header;
    for (const QString &item : items)
        qWarning().noquote() << "  " + item;
    return false;
}
}  // namespace

class TestCatalogues : public QObject {
    Q_OBJECT

    QList<code_file> code_;
    lupdate_run lupdate_;
    QTemporaryDir work_;

    // Every text the helpers are called with as a literal.
    QList<looked_up> helper_texts() const
    {
        QList<looked_up> texts;
        QSet<QString> seen;
        for (const lookup_helper &h : kHelpers) {
            if (seen.contains(QLatin1String(h.call)))
                continue;
            seen << QLatin1String(h.call);
            for (const code_file &f : code_) {
                for (const call_site &c : find_calls(f, QLatin1String(h.call))) {
                    if (c.arguments.size() <= h.text_argument)
                        continue;
                    const std::optional<QString> text = literal_text(c.arguments[h.text_argument]);
                    if (!text)
                        continue;
                    for (const QString &context : h.contexts)
                        texts << looked_up{context, *text, QString(),
                                           f.path + QLatin1Char(':') + QString::number(f.line_of(c.offset))};
                }
            }
        }
        return texts;
    }

    static bool marked_lookup_at(const code_file &f, const QString &argument)
    {
        return std::any_of(kMarkedLookups.cbegin(), kMarkedLookups.cend(), [&](const auto &m) {
            return f.path == QLatin1String(m.file) && argument == QLatin1String(m.argument);
        });
    }

    bool kept_out(const looked_up &t) const
    {
        return std::any_of(kKeptOut.cbegin(), kKeptOut.cend(), [&](const auto &k) {
            return t.context == QLatin1String(k.context) && t.source == QString::fromUtf8(k.source);
        });
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(!source_dir().isEmpty(), "ZORVIK_SOURCE_DIR is not set");
        QVERIFY(work_.isValid());
        code_ = read_code(source_dir(), program_folders());
        QVERIFY(!code_.isEmpty());
        lupdate_ = run_lupdate(QStringLiteral(ZORVIK_LUPDATE), source_dir(), program_folders(), work_.path());
        QVERIFY2(lupdate_.error.isEmpty(), qPrintable(lupdate_.error));
        QVERIFY(lupdate_.texts.size() > 1000);
    }

    // The reading of helper calls: what counts as a literal text, and what not.
    void helper_calls_are_read_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("contexts");
        const QStringList none;
        QTest::newRow("literal") << "f(tr_main(\"Log in\"));" << QStringList{"Log in"} << none;
        QTest::newRow("side by side, over lines")
            << "tr_main(\"one \"\n        \"two\")" << QStringList{"one two"} << none;
        QTest::newRow("escapes") << "tr_main(\"say \\\"hi\\\",\\n\\x41\")" << QStringList{"say \"hi\",\nA"} << none;
        QTest::newRow("wrapped") << "tr_main(QStringLiteral(\"a, b\"), 2)" << QStringList{"a, b"} << none;
        QTest::newRow("a variable") << "tr_main(text)" << none << none;
        QTest::newRow("marked") << "tr_main(QT_TRANSLATE_NOOP(\"ctx\", \"t\"))" << none << QStringList{"ctx"};
        QTest::newRow("part of a longer name") << "my_tr_main(\"a\"); x.tr_main(\"b\"); p->tr_main(\"c\");" << none
                                               << none;
        QTest::newRow("in comments") << "// tr_main(\"a\")\n/* tr_main(\"b\") */ tr_main(\"c\")"
                                     << QStringList{"c"} << none;
        QTest::newRow("comment marks in a literal") << "tr_main(\"a // b /* c\")" << QStringList{"a // b /* c"}
                                                    << none;
    }
    void helper_calls_are_read()
    {
        QFETCH(QString, code);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, contexts);
        QStringList read, marked;
        for (const call_site &c : find_calls(code_of(QStringLiteral("x.cpp"), code), QStringLiteral("tr_main"))) {
            if (const std::optional<QString> t = literal_text(c.arguments.value(0)))
                read << *t;
            if (const std::optional<QString> m = noop_context(c.arguments.value(0)))
                marked << *m;
        }
        QCOMPARE(read, texts);
        QCOMPARE(marked, contexts);
    }

    // A tr() that lupdate cannot give a context is a text no catalogue can
    // hold, unless one of our helpers names the contexts it looks up in.
    void lupdate_places_every_text()
    {
        QSet<QString> helper_sites;
        for (const looked_up &t : helper_texts())
            helper_sites << t.where;
        QStringList lost;
        static const QRegularExpression placed(QStringLiteral("^(.+:\\d+): (.*(cannot be called without context|lacks "
                                                              "Q_OBJECT macro).*)$"));
        for (const QString &w : lupdate_.warnings) {
            const QRegularExpressionMatch m = placed.match(w);
            if (m.hasMatch() && !helper_sites.contains(m.captured(1)))
                lost << m.captured(1) + QStringLiteral(": ") + m.captured(2);
        }
        QVERIFY2(listed_none(lost, QStringLiteral("lupdate cannot tell in which context these texts are looked up; "
                                                  "call tr() of the class whose context holds them:")),
                 "texts without a context");
    }

    // Every lookup of a text that is not a literal is one this check knows.
    void every_lookup_helper_is_known()
    {
        QStringList unknown;
        for (const code_file &f : code_) {
            for (const QString &callee : {QStringLiteral("QCoreApplication::translate"),
                                          QStringLiteral("QApplication::translate")}) {
                for (const call_site &c : find_calls(f, callee)) {
                    if (c.arguments.size() < 2 || literal_text(c.arguments[1]) || noop_context(c.arguments[1]))
                        continue;
                    const QString context = literal_text(c.arguments[0]).value_or(QStringLiteral("?"));
                    const bool helper = std::any_of(kHelpers.cbegin(), kHelpers.cend(), [&](const auto &h) {
                        return h.defined_in && f.path == QLatin1String(h.defined_in) && h.contexts.contains(context);
                    });
                    const bool own = std::any_of(kOwnTexts.cbegin(), kOwnTexts.cend(), [&](const auto &o) {
                        return f.path == QLatin1String(o.file) && context == QLatin1String(o.context);
                    });
                    if (!helper && !own && !marked_lookup_at(f, c.arguments[1]))
                        unknown << f.path + QLatin1Char(':') + QString::number(f.line_of(c.offset)) +
                                       QStringLiteral(": a lookup in \"") + context + QStringLiteral("\" of ") +
                                       c.arguments[1];
                }
            }
            for (const call_site &c : find_calls(f, QStringLiteral("tr"))) {
                if (c.arguments.isEmpty() || literal_text(c.arguments[0]) ||
                    c.arguments[0].startsWith(QLatin1String("QT_TR")))
                    continue;
                if (!marked_lookup_at(f, c.arguments[0]))
                    unknown << f.path + QLatin1Char(':') + QString::number(f.line_of(c.offset)) +
                                   QStringLiteral(": tr() of ") + c.arguments[0];
            }
        }
        for (const lookup_helper &h : kHelpers) {
            for (const code_file &f : code_) {
                for (const call_site &c : find_calls(f, QLatin1String(h.call))) {
                    if (c.arguments.size() <= h.text_argument)
                        continue;
                    const std::optional<QString> context = noop_context(c.arguments[h.text_argument]);
                    if (context && !h.contexts.contains(*context))
                        unknown << f.path + QLatin1Char(':') + QString::number(f.line_of(c.offset)) +
                                       QStringLiteral(": ") + QLatin1String(h.call) +
                                       QStringLiteral(" looks up in another context than its mark, ") + *context;
                }
            }
        }
        QVERIFY2(listed_none(unknown, QStringLiteral("Lookups the catalogue check cannot follow: add the helper to "
                                                     "kHelpers (or the marked variable to kMarkedLookups) in "
                                                     "tests/app/test_catalogues.cpp:")),
                 "lookups the check does not know");
    }

    void every_text_has_es_and_ca_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::newRow("es") << "es";
        QTest::newRow("ca") << "ca";
    }
    void every_text_has_es_and_ca()
    {
        QFETCH(QString, lang);
        QString error;
        const catalogue committed =
            read_catalogues(source_dir() + QStringLiteral("/resources/translations"), lang, error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QStringList missing;
        QSet<QString> listed;
        for (const looked_up &t : lupdate_.texts + helper_texts()) {
            const QString k = key(t.context, t.source, t.comment);
            if (committed.value(k).translated || kept_out(t) || listed.contains(k))
                continue;
            listed << k;
            missing << QStringLiteral("context \"%1\": \"%2\"%3  (%4)")
                           .arg(t.context, shown(t.source),
                                t.comment.isEmpty() ? QString() : QStringLiteral(" [") + t.comment + QLatin1Char(']'),
                                t.where);
        }
        QVERIFY2(listed_none(missing, QStringLiteral("%1 texts lack their finished entry in "
                                                     "resources/translations/*_%2.ts:")
                                          .arg(missing.size())
                                          .arg(lang)),
                 "texts without their translation");
    }

    // A box that says which button to press shows that button: its OK button,
    // named by Qt's own catalogue.
    void boxes_name_the_button_they_show_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::newRow("en") << "en";
        QTest::newRow("es") << "es";
        QTest::newRow("ca") << "ca";
    }
    void boxes_name_the_button_they_show()
    {
        QFETCH(QString, lang);
        QTranslator qt;
        if (lang != QLatin1String("en")) {
            QVERIFY(qt.load(QStringLiteral("qtbase_") + lang, QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
            QCoreApplication::installTranslator(&qt);
        }
        const QString ok = QCoreApplication::translate("QPlatformTheme", "OK").remove(QLatin1Char('&'));
        QCoreApplication::removeTranslator(&qt);
        QString error;
        const catalogue committed =
            read_catalogues(source_dir() + QStringLiteral("/resources/translations"), lang, error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        for (const char *text : {"Press continue to see a summary of the results.",
                                 "Press continue to see a summary of the tests correctly detected."}) {
            const entry_state e = committed.value(key(QStringLiteral("QObject"), QLatin1String(text), QString()));
            QVERIFY2(e.translated && e.translation.contains(ok), qPrintable(e.translation + QStringLiteral(" / ") + ok));
        }
    }

    // A translation that is the English text left as it was.
    void translations_are_not_english_data() { every_text_has_es_and_ca_data(); }
    void translations_are_not_english()
    {
        QFETCH(QString, lang);
        QString error;
        const catalogue committed =
            read_catalogues(source_dir() + QStringLiteral("/resources/translations"), lang, error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QStringList english;
        for (auto it = committed.cbegin(); it != committed.cend(); ++it) {
            const QStringList parts = it.key().split(QChar(0x1F));
            const QString &source = parts[1];
            if (!it->translated || it->translation != source || !has_word(source))
                continue;
            const bool same = std::any_of(kSameWords.cbegin(), kSameWords.cend(), [&](const auto &s) {
                return (!s.lang || lang == QLatin1String(s.lang)) && source == QString::fromUtf8(s.source);
            });
            if (!same)
                english << QStringLiteral("context \"%1\": \"%2\"  (%3)").arg(parts[0], shown(source), it->file);
        }
        english.sort();
        QVERIFY2(listed_none(english, QStringLiteral("Translations left in English (translate them, or add a word "
                                                     "that reads the same to kSameWords):")),
                 "translations left in English");
    }
};

QTEST_GUILESS_MAIN(TestCatalogues)
#include "test_catalogues.moc"
