// The main window's menus, actions, tool bar and groups of choices.
#include "mainwindow/ventana_principal.h"
#include <QActionGroup>
#include <QDir>
#include <QKeySequence>
#include <QLocale>
#include <QMenuBar>
#include <QToolBar>

namespace {
// An empty widget that takes up spare room. fill_menus puts one on each side of the label and
// statement buttons, so that the free space of the tool bar is shared between both sides.
QWidget *expanding_spacer(QWidget *parent)
{
    auto *w = new QWidget(parent);
    w->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return w;
}

// The language names the menu and the status bar show, in the catalogues.
const char *const kLanguageNames[] = {QT_TRANSLATE_NOOP("VentanaPrincipal", "English"),
                                      QT_TRANSLATE_NOOP("VentanaPrincipal", "Spanish"),
                                      QT_TRANSLATE_NOOP("VentanaPrincipal", "Catalan")};

// One choice of an exclusive menu group, as make_group in create_groups reads it.
struct group_entry {
    // The source text, marked with QT_TR_NOOP; make_group passes it through tr.
    const char *text;
    // Null for an entry without an icon.
    const char *icon;
    // What the group's slot reads back and what check_group_entry looks for, so changing it means
    // changing both.
    int data;
    // The state before any user's settings are loaded. The group is exclusive, so one entry at
    // most should have it set.
    bool checked;
};
}  // namespace

// Has to run before create_groups and fill_menus, which add to these menus and to the tool bar.
// The four submenus hang from Preferences, so they go when that menu is cleared and
// retranslate_menus adds them again.
void VentanaPrincipal::create_menus()
{
    menuUser = menuBar()->addMenu(tr("&User"));
    menuTest = menuBar()->addMenu(tr("&Test"));
    menuResults = menuBar()->addMenu(tr("&Results"));
    menuTools = menuBar()->addMenu(tr("&Tools"));
    menuPreferences = menuBar()->addMenu(tr("&Preferences"));
    menuHelp = menuBar()->addMenu(tr("H&elp"));
    menuLanguage = menuPreferences->addMenu(tr("&Language"));
    menuColor = menuPreferences->addMenu(tr("&Color"));
    menuDecimalSeparator = menuPreferences->addMenu(tr("&Decimal separator"));
    menuPdfExport = menuPreferences->addMenu(tr("&PDF export options"));
    toolBarFile = addToolBar(tr("&File"));
}

// Makes the actions and gives them shortcuts and status tips, without placing them in any menu;
// fill_menus does that. The window owns them, which lets them outlive the clearing of a menu.
void VentanaPrincipal::create_actions()
{
    const auto make = [this](const char *icon, const QString &text) {
        return new QAction(icon ? QIcon(QLatin1String(icon)) : QIcon(), text, this);
    };
    actionNew = make(":/myresources/IconNew.png", tr("&New"));
    actionDuplicate = make(":/myresources/IconDuplicate.png", tr("D&uplicate"));
    actionExit = make(":/myresources/IconSalir.png", tr("&Exit"));
    actionManual = make(nullptr, tr("&Manual"));
    actionAbout = make(nullptr, tr("&About"));
    actionInfoCorrection = make(nullptr, tr("&Info Correction"));
    actionLogOut = make(":/myresources/IconLogout.png", tr("Log&Out"));
    actionEdit = make(":/myresources/IconEdit.png", tr("&Edit"));
    actionDelete = make(":/myresources/IconDelete.png", tr("&Delete"));
    actionShow = make(":/myresources/IconShow.png", tr("Sh&ow"));
    actionCorrect = make(":/myresources/IconCorrect.png", tr("Co&rrect"));
    actionExportTemplate = make(":/myresources/IconExport.png", tr("E&xport test template"));
    actionOpenResults = make(":/myresources/IconResults.png", tr("Ope&n"));
    actionCombine = make(":/myresources/IconCombineResults.png", tr("Combin&e"));
    actionEditTestImage = make(":/myresources/IconPalette.png", tr("E&dit Test Image"));
    actionCheckReferenceMarks = make(":/myresources/IconCheckMarks.png", tr("Check &Reference Marks"));
    actionLabels = make(":/myresources/IconLabels.png", tr("My Labels"));
    actionStatements = make(":/myresources/IconStatements.png", tr("My Statements"));
    actionResultsPreferences = make(nullptr, tr("&Results preferences"));
    actionGeneralPreferences = make(nullptr, tr("&General preferences"));

    // An empty key or tip is skipped, so an action without a shortcut passes an empty sequence.
    const auto set = [](QAction *a, const QKeySequence &key, const QString &tip) {
        if (!key.isEmpty())
            a->setShortcut(key);
        if (!tip.isEmpty())
            a->setStatusTip(tip);
    };
    set(actionNew, QKeySequence::New, tr("Create new test"));
    set(actionDuplicate, QKeySequence(QStringLiteral("Ctrl+u")), tr("Duplicate Test"));
    set(actionExit, QKeySequence(), tr("Exit application"));
    set(actionManual, QKeySequence(QStringLiteral("Ctrl+m")), tr("Read the user's manual"));
    set(actionInfoCorrection, QKeySequence(), tr("Instructions for a correct correction"));
    set(actionAbout, QKeySequence(), tr("Information about Zorvik "));
    set(actionEdit, QKeySequence(QStringLiteral("Ctrl+e")), tr("Edit Test"));
    set(actionDelete, QKeySequence(QStringLiteral("Ctrl+d")), tr("Delete Test"));
    set(actionShow, QKeySequence(QStringLiteral("Ctrl+o")), tr("Show Test"));
    set(actionCorrect, QKeySequence(QStringLiteral("Ctrl+r")), tr("Correct Test!!"));
    set(actionOpenResults, QKeySequence(QStringLiteral("Ctrl+a")), tr("Open results file"));
    set(actionCombine, QKeySequence(QStringLiteral("Ctrl+i")), tr("Combine result files"));
    set(actionEditTestImage, QKeySequence(QStringLiteral("Ctrl+Alt+e")), tr("Edit Test Image"));
    set(actionCheckReferenceMarks, QKeySequence(QStringLiteral("Ctrl+Alt+r")), tr("Check reference marks"));
    set(actionLabels, QKeySequence(QStringLiteral("Ctrl+Alt+l")), tr("Labels"));
    // Ctrl+Alt+E belongs to Edit Test Image; two actions on one key would trigger neither.
    set(actionStatements, QKeySequence(QStringLiteral("Ctrl+Alt+s")), tr("Statements"));
    set(actionResultsPreferences, QKeySequence(QStringLiteral("Ctrl+Alt+p")), tr("Set up results preferences"));
    set(actionGeneralPreferences, QKeySequence(QStringLiteral("Ctrl+Alt+g")), tr("Set up general preferences"));
    set(actionExportTemplate, QKeySequence(QStringLiteral("Ctrl+x")), tr("Export template to image test!!"));
}

// Puts the actions in the menus and the tool bar. retranslate_menus runs it again after emptying
// the menus, so the order of the entries is decided here alone.
void VentanaPrincipal::fill_menus()
{
    menuUser->addAction(actionLogOut);
    menuUser->addAction(actionExit);
    for (QAction *a : {actionNew, actionDuplicate, actionEdit, actionShow, actionExportTemplate, actionCorrect,
                       actionDelete})
        menuTest->addAction(a);
    menuTest->addSeparator();
    menuResults->addAction(actionOpenResults);
    menuResults->addAction(actionCombine);
    for (QAction *a : {actionEditTestImage, actionCheckReferenceMarks, actionLabels, actionStatements})
        menuTools->addAction(a);
    menuPreferences->addAction(actionGeneralPreferences);
    menuPreferences->addAction(actionResultsPreferences);
    // create_groups has already added this one to Preferences. Qt moves an action that a menu
    // already holds instead of showing it twice, so it ends up last.
    if (actionShowAllLabels)
        menuPreferences->addAction(actionShowAllLabels);
    menuHelp->addAction(actionManual);
    menuHelp->addAction(actionInfoCorrection);
    menuHelp->addAction(actionAbout);

    // retranslate_menus empties the menus but not the tool bar; without this, each change of
    // language would add more separators and spacers.
    toolBarFile->clear();
    for (QAction *a : {actionNew, actionDuplicate, actionExportTemplate, actionDelete})
        toolBarFile->addAction(a);
    toolBarFile->addWidget(expanding_spacer(toolBarFile));
    toolBarFile->addSeparator();
    toolBarFile->addAction(actionLabels);
    toolBarFile->addAction(actionStatements);
    toolBarFile->addSeparator();
    toolBarFile->addWidget(expanding_spacer(toolBarFile));
}

// Makes the menus' choices and connects each group to the slot that applies and saves it. The
// entries start with the defaults checked, and get_user_config moves the checks once a teacher's
// settings are read.
void VentanaPrincipal::create_groups()
{
    // Builds one exclusive group from its rows, in the order given. retranslate_menus later sets
    // the texts by position, so the order of the rows must match the lists there.
    const auto make_group = [this](QMenu *menu, std::initializer_list<group_entry> entries) {
        auto *group = new QActionGroup(menu);
        group->setExclusive(true);
        for (const group_entry &e : entries) {
            auto *a = new QAction(e.icon ? QIcon(QLatin1String(e.icon)) : QIcon(), tr(e.text), this);
            a->setCheckable(true);
            // No slot hears this: the groups are connected after they are built, and triggered is
            // not emitted by setChecked anyway.
            a->setChecked(e.checked);
            a->setData(e.data);
            menu->addAction(a);
            group->addAction(a);
        }
        return group;
    };
    // Left empty here, because the languages depend on the program's folder; fill_language_menu
    // adds them. The connection is to the group, so it serves entries added or replaced later.
    languageGroup = new QActionGroup(menuLanguage);
    languageGroup->setExclusive(true);
    connect(languageGroup, &QActionGroup::triggered, this, &VentanaPrincipal::slotLanguageChanged);

    // 0 is the point and 1 the comma, both in slotDecimalPointChanged and in apply_decimal_point.
    decimalGroup = make_group(menuDecimalSeparator, {{QT_TR_NOOP("&dot \".\" "), nullptr, 0, true},
                                                     {QT_TR_NOOP("&comma \",\" "), nullptr, 1, false}});
    connect(decimalGroup, &QActionGroup::triggered, this, &VentanaPrincipal::slotDecimalPointChanged);
    // Data 0 means that margins are used, the reverse of the stored setting, where 1 does; the
    // slot and get_user_config both turn it round.
    marginsGroup = make_group(menuPdfExport, {{QT_TR_NOOP("&Use margins"), nullptr, 0, true},
                                              {QT_TR_NOOP("Do &not use margins"), nullptr, 1, false}});
    connect(marginsGroup, &QActionGroup::triggered, this, &VentanaPrincipal::slotUsePdfMarginsChanged);
    // Margins and number of files are separate exclusive groups in the same menu, so one entry of
    // each can be checked at once.
    menuPdfExport->addSeparator();
    numFilesGroup = make_group(menuPdfExport, {{QT_TR_NOOP("Export in 1 file"), nullptr, 0, true},
                                               {QT_TR_NOOP("Export in multiple files"), nullptr, 1, false}});
    connect(numFilesGroup, &QActionGroup::triggered, this, &VentanaPrincipal::slotUsePdfNumFilesChanged);

    // A lone switch outside the groups. Its state is not among the settings current_user_config
    // gathers, so it is not saved with them.
    actionShowAllLabels = new QAction(tr("Show all labels"), this);
    actionShowAllLabels->setCheckable(true);
    actionShowAllLabels->setData(1);
    menuPreferences->addAction(actionShowAllLabels);
    // triggered comes after the check has flipped, so the slot can read the new state from
    // isChecked.
    connect(actionShowAllLabels, &QAction::triggered, this, &VentanaPrincipal::checkBox_display_labels_pressed);

    // The data are the theme numbers. change_bg_color uses them as the index of its messages, so a
    // new color needs a message there, a higher limit and a text in retranslate_menus.
    colorGroup = make_group(menuColor, {{QT_TR_NOOP("&Silver"), ":/myresources/IconBgSilver.png", 0, true},
                                        {QT_TR_NOOP("&Gray"), ":/myresources/IconBgGray.png", 1, false},
                                        {QT_TR_NOOP("&Black"), ":/myresources/IconBgBlack.png", 2, false},
                                        {QT_TR_NOOP("B&lue"), ":/myresources/IconBgBlue.png", 3, false},
                                        {QT_TR_NOOP("Bro&wn"), ":/myresources/IconBgBrown.png", 4, false}});
    connect(colorGroup, &QActionGroup::triggered, this, &VentanaPrincipal::slotBgColorChanged);
}

// Turns a code into the name shown to the user. For es, QLocale gives Spanish, which is in the
// list and is translated; for fr it gives French, which is not, so the English name is returned.
QString VentanaPrincipal::language_name(const QString &code) const
{
    const QString english = QLocale::languageToString(QLocale(code).language());
    for (const char *name : kLanguageNames)
        if (english == QLatin1String(name))
            return tr(name);
    return english;
}

// The folder is stored first because fill_language_menu searches it. create_groups must have run
// before this, since the languages go into its group.
void VentanaPrincipal::set_program_folder(const QString &folder)
{
    QS_program_folder = folder;
    fill_language_menu();
}

// Offers one entry for each catalogue file found and can be run again, as it removes the earlier
// entries first.
void VentanaPrincipal::fill_language_menu()
{
    for (QAction *a : languageGroup->actions()) {
        // actions() returns a copy of the list, so removing entries does not disturb the loop.
        // Deleting an action also takes it out of the menu.
        languageGroup->removeAction(a);
        delete a;
    }
    QString system_language = QLocale::system().name();
    const qsizetype cut = system_language.lastIndexOf(QLatin1Char('_'));
    // es_ES becomes es, the form the catalogue names use. Without an underscore the code is empty
    // and no entry is checked for it.
    system_language = cut < 0 ? QString() : system_language.left(cut);

    QStringList files = QDir(QS_program_folder).entryList(QStringList{QStringLiteral("trans_*.qm")});
    // Without catalogues beside the program, the compiled-in ones are offered.
    if (files.isEmpty())
        files = QDir(QStringLiteral(":/myresources")).entryList(QStringList{QStringLiteral("trans_*.qm")});
    // Each name is taken by value, because the two cuts below change it.
    for (QString locale : files) {
        // trans_es.qm loses its ending here and becomes trans_es.
        locale.truncate(locale.lastIndexOf(QLatin1Char('.')));
        // Cuts up to the first underscore only: trans_es leaves es, and trans_pt_BR would leave
        // pt_BR whole.
        locale.remove(0, locale.indexOf(QLatin1Char('_')) + 1);
        const QString name = language_name(locale);
        // Both places are filled in a single call, so a percent sign followed by a digit in the
        // folder's path is not taken for a place to fill.
        const QString icon = QStringLiteral("%1/%2.ico").arg(QS_program_folder + QStringLiteral("/languages"), locale);
        auto *a = new QAction(QIcon(icon), name, this);
        a->setCheckable(true);
        // The code, not the shown name, identifies the entry: slotLanguageChanged loads it, and
        // check_group_entry and retranslate_menus look it up.
        a->setData(locale);
        menuLanguage->addAction(a);
        languageGroup->addAction(a);
        // Only marks the entry of the system's language; no catalogue is loaded here.
        if (locale == system_language)
            a->setChecked(true);
    }
}

// Run by changeEvent after a change of language. It empties the main menus, renews every text and
// then fills the menus again. The actions themselves are kept, so their shortcuts, icons, checks
// and connections survive.
void VentanaPrincipal::retranslate_menus()
{
    // clear() deletes only actions that the menu owns, such as separators; the window's actions
    // and the submenus are just taken out. The submenus themselves are not emptied, since their
    // choices only need new texts.
    for (QMenu *m : {menuUser, menuTest, menuResults, menuHelp, menuPreferences, menuTools})
        m->clear();
    menuUser->setTitle(tr("&User"));
    menuTest->setTitle(tr("&Test"));
    menuResults->setTitle(tr("&Results"));
    menuHelp->setTitle(tr("H&elp"));
    menuLanguage->setTitle(tr("&Language"));
    menuTools->setTitle(tr("Too&ls"));
    menuColor->setTitle(tr("Col&or"));
    menuDecimalSeparator->setTitle(tr("&Decimal separator"));
    menuPdfExport->setTitle(tr("&PDF export options"));
    menuPreferences->setTitle(tr("&Preferences"));

    actionNew->setText(tr("&New"));
    actionDuplicate->setText(tr("D&uplicate"));
    actionExit->setText(tr("&Exit"));
    actionManual->setText(tr("&Manual"));
    actionAbout->setText(tr("&About"));
    actionInfoCorrection->setText(tr("&Instructions for correction"));
    actionLogOut->setText(tr("Log&Out"));
    actionEdit->setText(tr("&Edit"));
    actionDelete->setText(tr("&Delete"));
    actionShow->setText(tr("Sh&ow"));
    actionCorrect->setText(tr("Co&rrect"));
    actionExportTemplate->setText(tr("E&xport test template"));
    actionOpenResults->setText(tr("Ope&n"));
    actionCombine->setText(tr("Combin&e"));
    actionEditTestImage->setText(tr("E&dit Test Image"));
    actionCheckReferenceMarks->setText(tr("Check &Reference Marks"));
    actionLabels->setText(tr("My Labels"));
    actionStatements->setText(tr("My Statements"));
    actionResultsPreferences->setText(tr("&Results preferences"));
    actionGeneralPreferences->setText(tr("&General preferences"));
    actionShowAllLabels->setText(tr("Show all labels"));
    toolBarFile->setWindowTitle(tr("&File"));
    // Each name is worked out again from the code, because the language names are translated too.
    for (QAction *a : languageGroup->actions())
        a->setText(language_name(a->data().toString()));

    // Gives the texts to a group's entries by position, in the order create_groups added them.
    // Texts beyond the last entry are ignored, and entries beyond the last text keep the old one.
    const auto texts = [](QActionGroup *g, std::initializer_list<QString> t) {
        int i = 0;
        for (const QString &s : t)
            if (i < g->actions().size())
                g->actions()[i++]->setText(s);
    };
    // These four lists repeat the order of the rows in create_groups; an entry moved in one place
    // only would show another choice's name.
    texts(colorGroup, {tr("&Silver"), tr("&Gray"), tr("&Black"), tr("B&lue"), tr("Bro&wn")});
    texts(decimalGroup, {tr("&dot \".\" "), tr("&comma \",\" ")});
    texts(marginsGroup, {tr("&Use margins"), tr("Do &not use margins")});
    texts(numFilesGroup, {tr("Export in 1 file"), tr("Export in multiple files")});

    // An action stores its tip already translated, so the tips set in create_actions have to be
    // given again in the new language.
    actionNew->setStatusTip(tr("Create new test"));
    actionDuplicate->setStatusTip(tr("Duplicate Test"));
    actionExit->setStatusTip(tr("Exit application"));
    actionManual->setStatusTip(tr("Read the user's manual"));
    actionAbout->setStatusTip(tr("Information about Zorvik "));
    actionInfoCorrection->setStatusTip(tr("Instructions for a correct correction process "));
    actionEdit->setStatusTip(tr("Edit Test"));
    actionDelete->setStatusTip(tr("Delete Test"));
    actionShow->setStatusTip(tr("Show Test"));
    actionCorrect->setStatusTip(tr("Correct Test!!"));
    actionOpenResults->setStatusTip(tr("Open results file"));
    actionExportTemplate->setStatusTip(tr("Export template to image test!!"));
    actionCombine->setStatusTip(tr("Combine result files"));
    actionEditTestImage->setStatusTip(tr("Edit Test Image"));
    actionCheckReferenceMarks->setStatusTip(tr("Check reference marks"));
    actionLabels->setStatusTip(tr("Labels"));
    actionStatements->setStatusTip(tr("Statements"));
    actionResultsPreferences->setStatusTip(tr("Set up results preferences"));
    actionGeneralPreferences->setStatusTip(tr("Set up general preferences"));

    pushButton_NEncuesta_edit->setToolTip(tr("Edit Template"));
    pushButton_NEncuesta_setans->setToolTip(tr("Set Permutations Solutions"));
    pushButton_NEncuesta_correct->setToolTip(tr("Correct Tests"));
    pushButton_NEncuesta_results->setToolTip(tr("Analyze Results"));
    pushButton_NEncuesta_set_names->setToolTip(tr("Associate ID with names,\npersonalize tests"));
    pushButton_combine_results->setToolTip(tr("Combine result files \ninto one result file "));
    pushButton_check_marks->setToolTip(tr("Check reference marks\nand correct detection errors "));
    set_link_texts();

    menuUser->addSeparator();
    // Added before fill_menus, so the submenus stand above the preference actions, as they did
    // when create_menus first made them.
    menuPreferences->addMenu(menuLanguage);
    menuPreferences->addMenu(menuColor);
    menuPreferences->addMenu(menuDecimalSeparator);
    menuPreferences->addMenu(menuPdfExport);
    // Last, because it adds to the menus emptied at the top; anything it added before that would
    // have been removed.
    fill_menus();
}
