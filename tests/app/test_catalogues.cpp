// Every text the program looks up has its Spanish and Catalan entry, in the
// context of the lookup: the texts lupdate finds in the sources and forms,
// and those our own lookup helpers take. A failure lists each text missing,
// with its context and where it is looked up.
#include "catalogue_scan.h"
#include <QLibraryInfo>
#include <QMap>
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
    {"app/label_captions.cpp", "d[1]"},  // the captions' defaults, each a tr() of the window it names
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
    // The unit of an idle time, the same abbreviation in every language.
    {nullptr, "%1 min"},
    // File names proposed in a save dialog.
    {"ca", "text"},           {"ca", "versions"},
    // The main window's two hidden actions, named in Spanish in the form.
    {"es", "Abrir"},          {"es", "Nuevo"},
};

// The calls that show a text to the teacher, on screen or on paper: a word
// written into one of them, outside every lookup, reaches her in English.
const char *const kShowingCalls[] = {
    "setText", "setWindowTitle", "setStatusTip", "setToolTip", "setWhatsThis", "setTitle", "setPlaceholderText",
    "setLabelText", "setCancelButtonText", "setTabText", "setItemText", "showMessage", "addAction", "addMenu",
    "addToolBar", "setHeaderLabels", "setHeaderLabel", "setHorizontalHeaderLabels", "setVerticalHeaderLabels",
    "addItem", "addItems", "insertItem", "drawText", "QProgressDialog", "QAction", "QMenu", "QLabel",
    "QPushButton", "QCheckBox", "QRadioButton", "QGroupBox", "QTableWidgetItem", "choose_open_file",
    "choose_open_files", "choose_folder", "choose_save_as", "choose_save_folder", "choose_csv_file",
    "file_name_for", "show_warning", "show_success", "show_information",
};
// Calls of a file's own that show what they are given.
struct showing_call_in {
    const char *file;
    const char *call;
};
const QList<showing_call_in> kShowingCallsIn = {
    {"results/statistics_pages.cpp", "add"},  // a statistics page's text element
};
// Fields of what the message boxes and the statistics pages show.
const char *const kShownFields[] = {"text", "informative", "title", "QS_text"};

// Words written where the texts are shown that the program keeps in English
// on purpose, each with the reason.
struct kept_english {
    const char *text;
    const char *why;
};
const QList<kept_english> kKeptEnglish = {
    {"Zorvik", "the program's name"},
    {"Cancel correction", "the progress boxes' button, kept in English"},
    {"Cancel", "the progress boxes' button, kept in English"},
    {"Zorvik is now Correcting Tests!!!", "the correction's progress box, kept in English"},
    {"Checking Reference Marks!!!", "the reference-mark check's progress box, kept in English"},
    {"Exporting results!!!", "the image exports' progress box, kept in English"},
    {"Exporting Statistics!!!", "the statistics export's progress box, kept in English"},
    {"Export personalized Tests!!!", "the PDF exports' progress box, kept in English"},
    {"Export permutation Tests!!!", "the PDF exports' progress box, kept in English"},
    {"Test Alert!!!", "the sheet alert box's title, kept in English"},
    {"Edit Atributes", "the labels table's context menu entry, kept in English"},
    {"Datos Vacios", "the empty login's box, written in Spanish"},
    {"User vacio", "the empty login's box, written in Spanish"},
    {"Statement Alert", "the box of a statement added twice, kept in English"},
    {"One or more statements have been already added to the test.", "that box's text, kept in English"},
    {"This statement has been already added to the test.", "that box's text, kept in English"},
    {"Quiltrak", "the PDF viewer's boxes' title, kept in English"},
    {"Zorvik Create/Edit test", "an embedded view's title, kept in English"},
    {"Zorvik Statistics", "an embedded view's title, kept in English"},
    {"Zorvik Inspector", "an embedded view's title, kept in English"},
    {"Standard", "the rich text window's list styles, kept in English"},
    {"Bullet List (Disc)", "a list style"},
    {"Bullet List (Circle)", "a list style"},
    {"Bullet List (Square)", "a list style"},
    {"Ordered List (Decimal)", "a list style"},
    {"Ordered List (Alpha lower)", "a list style"},
    {"Ordered List (Alpha upper)", "a list style"},
    {"Ordered List (Roman lower)", "a list style"},
    {"Ordered List (Roman upper)", "a list style"},
    {"[1] AlignLeft", "the table alignments, kept in English and read back by their number"},
    {"[2] AlignRight", "a table alignment"},
    {"[4] AlignHCenter", "a table alignment"},
    {"_copy", "the suffix of a duplicated statement's name, stored with it"},
    {"name", "a PNG text key, never shown"},
    {"grey", "a colour's name given to QColor, never shown"},
    {"sepia", "the colour name a filter entry carries, as the filter reads it back"},
    {"mycolor", "the colour name a filter entry carries, as the filter reads it back"},
};

// Short texts that one window means otherwise than the others, where their
// translations rightly differ.
struct other_meaning {
    const char *context;
    const char *source;  // without its "&"
};
const QList<other_meaning> kOtherMeanings = {
    {"corr_res_DLG", "Correct"},                          // the correct answers, not the verb
    {"manual_marks_detector", "Delete"},                  // the key's name, twice: the key and the verb
    {"preference_results_DLG", "Display"},                // the name of a page of settings
    {"set_labels", "Language"},                           // a subject taught, not the program's language
    {"create_edit_test_basic_DLG", "Number answers"},     // a narrow column's title
    {"set_name_DLG", "Activate/Deactivate Filters"},      // it sorts the names table
};

// Parts of a sentence whose opening "¡" another piece holds.
const char *const kExclamationTails[] = {"logo images from the server!!!", "logo images!!!", "statement images!!!"};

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

// A word a reader sees in a text shown: as has_word, leaving out resource
// paths, file patterns and the bare names of file types.
bool has_shown_word(const QString &s);

// A word a reader sees: two letters in a row, outside markup and key names.
bool has_word(const QString &s)
{
    QString plain = s;
    plain.remove(QRegularExpression(QStringLiteral("<head>.*</head>"), QRegularExpression::DotMatchesEverythingOption));
    plain.remove(QRegularExpression(QStringLiteral("<[^>]*>|&[a-z]+;|Ctrl\\+|Shift\\+|Alt\\+")));
    return plain.contains(QRegularExpression(QStringLiteral("\\p{L}\\p{L}")));
}
bool has_shown_word(const QString &s)
{
    QString plain = s;
    plain.remove(QRegularExpression(QStringLiteral("^:/\\S*$")));
    // A file's or a folder's name: "IconTable.png", "correction_info.txt", "/scanned_tests".
    plain.remove(QRegularExpression(QStringLiteral("^[\\w.-]+\\.(png|jpg|txt|csv|pdf|xm)$|^/[\\w/.-]+$")));
    plain.remove(QRegularExpression(QStringLiteral("\\*\\.\\w+|%\\d|\\b(pdf|PDF|csv|png|Png|jpg|xm)\\b")));
    return has_word(plain);
}

// Where a call of `callee` starts in `code`, member calls and qualified ones too.
QList<call_site> calls_of(const QString &code, const QString &callee)
{
    QList<call_site> calls;
    for (qsizetype at = code.indexOf(callee); at >= 0; at = code.indexOf(callee, at + 1)) {
        if ((at > 0 && (code[at - 1].isLetterOrNumber() || code[at - 1] == QLatin1Char('_'))) ||
            (at + callee.size() < code.size() &&
             (code[at + callee.size()].isLetterOrNumber() || code[at + callee.size()] == QLatin1Char('_'))))
            continue;
        const QString rest = code.mid(at);
        for (const call_site &c : find_calls(code_of(QString(), rest.left(4000)), callee))
            if (c.offset == 0) {
                calls << call_site{at, c.arguments};
                break;
            }
    }
    return calls;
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

    // A text shown or printed is looked up, unless the program keeps it in English.
    void shown_texts_are_looked_up()
    {
        QStringList lookups{QStringLiteral("tr"), QStringLiteral("translate"), QStringLiteral("QT_TR_NOOP"),
                            QStringLiteral("QT_TRANSLATE_NOOP"), QStringLiteral("QT_TR_N_NOOP")};
        for (const lookup_helper &h : kHelpers)
            lookups << QString::fromLatin1(h.call).section(QLatin1Char('.'), -1);
        const auto kept = [](const QString &text) {
            return std::any_of(kKeptEnglish.cbegin(), kKeptEnglish.cend(),
                               [&](const kept_english &k) { return text == QString::fromUtf8(k.text); });
        };
        QStringList english;
        const auto look_at = [&](const code_file &f, qsizetype offset, const QString &expression, const QString &where) {
            for (const QString &text : literals_outside(expression, lookups))
                if (has_shown_word(text) && !kept(text))
                    english << QStringLiteral("%1:%2: \"%3\" in %4")
                                   .arg(f.path)
                                   .arg(f.line_of(offset))
                                   .arg(shown(text), where);
        };
        static const QRegularExpression field_set(QStringLiteral("[.>](text|informative|title|QS_text)\\s*=\\s*([^;]*);"));
        for (const code_file &f : code_) {
            QStringList callees;
            for (const char *c : kShowingCalls)
                callees << QLatin1String(c);
            for (const showing_call_in &c : kShowingCallsIn)
                if (f.path == QLatin1String(c.file))
                    callees << QLatin1String(c.call);
            for (const QString &callee : callees)
                for (const call_site &c : calls_of(f.code, callee))
                    look_at(f, c.offset, c.arguments.join(QLatin1Char(',')), callee + QStringLiteral("()"));
            for (QRegularExpressionMatchIterator it = field_set.globalMatch(f.code); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                look_at(f, m.capturedStart(), m.captured(2), m.captured(1));
            }
        }
        english.removeDuplicates();
        QVERIFY2(listed_none(english, QStringLiteral("Texts shown in English: look them up with tr() (with their es "
                                                     "and ca entries), or add them to kKeptEnglish with the reason:")),
                 "texts shown without a lookup");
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

    // A menu entry, button or column reads the same in every window.
    void one_wording_across_windows_data() { every_text_has_es_and_ca_data(); }
    void one_wording_across_windows()
    {
        QFETCH(QString, lang);
        QString error;
        const catalogue committed =
            read_catalogues(source_dir() + QStringLiteral("/resources/translations"), lang, error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        static const QRegularExpression sentence(QStringLiteral("[.!?:]"));
        QMap<QString, QMap<QString, QStringList>> wordings;  // source, translation, contexts
        for (auto it = committed.cbegin(); it != committed.cend(); ++it) {
            const QStringList parts = it.key().split(QChar(0x1F));
            QString source = parts[1];
            source.remove(QLatin1Char('&'));
            if (!it->translated || source.contains(sentence) || source.split(QLatin1Char(' ')).size() > 5)
                continue;
            const bool other = std::any_of(kOtherMeanings.cbegin(), kOtherMeanings.cend(), [&](const auto &o) {
                return parts[0] == QLatin1String(o.context) && source == QLatin1String(o.source);
            });
            if (!other)
                wordings[source][QString(it->translation).remove(QLatin1Char('&'))] << parts[0];
        }
        QStringList differ;
        for (auto it = wordings.cbegin(); it != wordings.cend(); ++it) {
            if (it->size() < 2)
                continue;
            QStringList ways;
            for (auto w = it->cbegin(); w != it->cend(); ++w)
                ways << QStringLiteral("\"%1\" (%2)").arg(w.key(), w->join(QStringLiteral(", ")));
            differ << QStringLiteral("\"%1\": %2").arg(it.key(), ways.join(QStringLiteral(" / ")));
        }
        QVERIFY2(listed_none(differ, QStringLiteral("Texts worded apart in the %1 catalogues (one wording, or add "
                                                    "the window that means otherwise to kOtherMeanings):")
                                         .arg(lang)),
                 "one text worded apart");
    }

    // A Spanish exclamation opens with "¡" where it closes with "!".
    void spanish_exclamations_open()
    {
        QString error;
        const catalogue committed =
            read_catalogues(source_dir() + QStringLiteral("/resources/translations"), QStringLiteral("es"), error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QStringList unopened;
        for (auto it = committed.cbegin(); it != committed.cend(); ++it) {
            const QString source = it.key().split(QChar(0x1F))[1];
            const QString &t = it->translation;
            const bool tail = std::any_of(std::begin(kExclamationTails), std::end(kExclamationTails),
                                          [&](const char *s) { return source == QLatin1String(s); });
            if (it->translated && !tail && !t.contains(QLatin1String("<!")) &&
                t.count(QLatin1Char('!')) > 0 && !t.contains(QChar(0xA1)))
                unopened << QStringLiteral("\"%1\"  (%2)").arg(shown(t), it->file);
        }
        QVERIFY2(listed_none(unopened, QStringLiteral("Spanish exclamations without their opening \"\u00a1\":")),
                 "exclamations that do not open");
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
