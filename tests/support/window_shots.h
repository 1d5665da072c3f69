#pragma once
// How the tests look at a window: its picture saved for the eye, and the
// texts it shows cut, found by measure. A text is cut when its widget is
// narrower or lower than the text needs, or when a frame around the widget
// hides part of it.
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLibraryInfo>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QTableView>
#include <QTextStream>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <QTreeView>
#include <QApplication>
#include <QWidget>
#include <algorithm>

namespace window_shots {

inline QString plain(QString text)
{
    text.remove(QLatin1Char('&'));
    return text;
}

// The size the widget's text needs, or an empty size for a widget that shows none.
inline QSize text_needs(const QWidget *w)
{
    if (auto *l = qobject_cast<const QLabel *>(w)) {
        if (l->text().isEmpty() || l->wordWrap() || !l->pixmap().isNull())
            return {};
        return l->sizeHint();
    }
    if (auto *b = qobject_cast<const QAbstractButton *>(w)) {
        auto *tool = qobject_cast<const QToolButton *>(w);
        if (b->text().isEmpty() || (tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly))
            return {};
        if (qobject_cast<const QPushButton *>(w)) {
            // A push button's hint has a minimum width of its own: measure the text.
            const int margin = w->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, w);
            const int icon = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
            return {w->fontMetrics().horizontalAdvance(plain(b->text())) + icon + margin,
                    w->fontMetrics().height()};
        }
        return b->sizeHint();
    }
    if (auto *g = qobject_cast<const QGroupBox *>(w)) {
        if (g->title().isEmpty())
            return {};
        const int check = g->isCheckable() ? w->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w) + 6 : 0;
        return {w->fontMetrics().horizontalAdvance(plain(g->title())) + check + 8, 0};
    }
    return {};
}

inline QString shown(const QWidget *w)
{
    if (auto *l = qobject_cast<const QLabel *>(w))
        return l->text();
    if (auto *b = qobject_cast<const QAbstractButton *>(w))
        return b->text();
    if (auto *g = qobject_cast<const QGroupBox *>(w))
        return g->title();
    return {};
}

// Where in the window a label draws its text, by its alignment.
inline QRect label_text_rect(const QLabel *l, const QWidget *window)
{
    const QSize needs = l->sizeHint();
    const int w = std::min(needs.width(), l->width());
    int x = 0;
    if (l->alignment() & Qt::AlignRight)
        x = l->width() - w;
    else if (l->alignment() & Qt::AlignHCenter)
        x = (l->width() - w) / 2;
    return QRect(l->mapTo(window, QPoint(x, 0)), QSize(w, l->height())).adjusted(1, 2, -1, -2);
}

// The cells of a table or tree on screen whose text shows in part with no
// "…": a column narrower than its text that does not elide, or a column that
// runs past the view's edge with its text.
inline QStringList cut_cells(const QAbstractItemView *view)
{
    QStringList cut;
    const QAbstractItemModel *model = view->model();
    if (!model || !view->viewport()->isVisible())
        return cut;
    const QRect shown = view->viewport()->rect();
    const int margin = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
    const auto *tree = qobject_cast<const QTreeView *>(view);
    const auto *table = qobject_cast<const QTableView *>(view);
    const auto *list = qobject_cast<const QListView *>(view);
    const auto column_hidden = [&](int c) {
        return (tree && tree->isColumnHidden(c)) || (table && table->isColumnHidden(c));
    };
    const auto row_hidden = [&](int r) {
        return (tree && tree->isRowHidden(r, QModelIndex())) || (table && table->isRowHidden(r));
    };
    const bool wraps = (tree && tree->wordWrap()) || (table && table->wordWrap()) || (list && list->wordWrap());
    for (int r = 0; r < model->rowCount(); ++r) {
        if (row_hidden(r))
            continue;
        for (int c = 0; c < model->columnCount(); ++c) {
            const QModelIndex index = model->index(r, c);
            const QRect cell = view->visualRect(index);
            if (column_hidden(c) || cell.isEmpty() || !cell.intersects(shown) || view->indexWidget(index))
                continue;
            const QString text = index.data(Qt::DisplayRole).toString();
            if (text.trimmed().isEmpty() || text.contains(QLatin1Char('\n')) || wraps)
                continue;
            const QVariant font = index.data(Qt::FontRole);
            const QFontMetrics metrics(font.isValid() ? font.value<QFont>() : view->font());
            int needs = metrics.horizontalAdvance(text) + margin;
            if (!index.data(Qt::DecorationRole).isNull())
                needs += view->iconSize().isValid() ? view->iconSize().width() + 4
                                                    : view->style()->pixelMetric(QStyle::PM_SmallIconSize) + 4;
            if (index.data(Qt::CheckStateRole).isValid())
                needs += view->style()->pixelMetric(QStyle::PM_IndicatorWidth) + 4;
            const bool elides = view->textElideMode() != Qt::ElideNone;
            const int visible = std::min(cell.right(), shown.right()) - std::max(cell.left(), shown.left()) + 1;
            // What the column leaves out of a text it is too narrow for, it elides.
            const bool column_cuts = cell.width() < needs && !elides;
            // A view that elides at its edge too shows "…" there.
            const bool edge_cuts = cell.width() >= needs && visible < needs && cell.left() >= shown.left() &&
                                   !view->property("elides_at_edge").toBool();
            if (column_cuts || edge_cuts)
                cut << QStringLiteral("%1 cell %2,%3 \"%4\" (%5 of %6 px%7)")
                           .arg(view->objectName())
                           .arg(r)
                           .arg(c)
                           .arg(text)
                           .arg(edge_cuts ? visible : cell.width())
                           .arg(needs)
                           .arg(edge_cuts ? QStringLiteral(", at the view's edge") : QString());
        }
    }
    return cut;
}

// The visible widgets of `window` whose text is cut, and the cells of its
// tables (cut_cells), each as "name "text" (why)".
inline QStringList cut_texts(const QWidget *window)
{
    QStringList cut;
    for (const QAbstractItemView *v : window->findChildren<QAbstractItemView *>())
        if (v->isVisible() && v->window() == window->window() && !qobject_cast<const QHeaderView *>(v))
            cut << cut_cells(v);
    // Two one-line labels whose texts overlap hide part of each other.
    QList<const QLabel *> labels;
    for (const QLabel *l : window->findChildren<QLabel *>())
        if (l->isVisible() && l->window() == window->window() && !l->text().isEmpty() && !l->wordWrap() &&
            l->pixmap().isNull())
            labels << l;
    for (qsizetype i = 0; i < labels.size(); ++i)
        for (qsizetype j = i + 1; j < labels.size(); ++j)
            if (label_text_rect(labels[i], window).intersects(label_text_rect(labels[j], window)))
                cut << QStringLiteral("\"%1\" over \"%2\"").arg(labels[i]->text(), labels[j]->text());
    for (const QWidget *w : window->findChildren<QWidget *>()) {
        // Widgets of another window (a dialog the window owns) are looked at on their own.
        if (!w->isVisibleTo(window) || !w->isVisible() || w->window() != window->window())
            continue;
        const QString name = (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                        : w->objectName()) +
                             QStringLiteral(" \"") + shown(w) + QLatin1Char('"');
        if (auto *header = qobject_cast<const QHeaderView *>(w)) {
            const int margin = 2 * w->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, w);
            const bool across = header->orientation() == Qt::Horizontal;
            for (int i = 0; header->model() && i < header->count(); ++i) {
                if (header->isSectionHidden(i) || !across)
                    continue;
                const QString text = header->model()->headerData(i, Qt::Horizontal).toString();
                const int size = header->sectionSize(i);
                if (!text.isEmpty() && size > 0 && header->fontMetrics().horizontalAdvance(text) + margin > size)
                    cut << QStringLiteral("%1 column \"%2\" (%3 of %4 px)")
                               .arg(header->parentWidget() ? header->parentWidget()->objectName() : QString(), text)
                               .arg(size)
                               .arg(header->fontMetrics().horizontalAdvance(text) + margin);
            }
            continue;
        }
        const QSize needs = text_needs(w);
        if (needs.isEmpty() && needs.width() <= 0)
            continue;
        if (w->width() < needs.width())
            cut << name + QStringLiteral(" (%1 of %2 px wide)").arg(w->width()).arg(needs.width());
        else if (needs.height() > 0 && w->height() + 2 < needs.height())
            cut << name + QStringLiteral(" (%1 of %2 px high)").arg(w->height()).arg(needs.height());
        // The part of the text a frame around the widget hides.
        const QRect text_rect(w->mapTo(window, QPoint(0, 0)), QSize(std::min(needs.width(), w->width()), w->height()));
        for (const QWidget *p = w->parentWidget(); p && p != window->parentWidget(); p = p->parentWidget()) {
            // What a scroll area hides is scrolled to, not cut.
            if (auto *area = qobject_cast<const QAbstractScrollArea *>(p->parentWidget()); area && area->viewport() == p)
                break;
            const QRect frame(p->mapTo(window, QPoint(0, 0)), p->size());
            if (!frame.contains(text_rect.topRight() - QPoint(2, 0))) {
                cut << name + QStringLiteral(" (hidden by %1 past x %2)")
                                  .arg(p->objectName())
                                  .arg(frame.right() - text_rect.left());
                break;
            }
            if (p == window)
                break;
        }
    }
    return cut;
}

// Saves the window's picture at `path`; with ZORVIK_CUT_TEXTS set to a file,
// the texts it cuts are added there, each after the picture's name.
inline bool save(QWidget *window, const QString &path)
{
    const bool saved = window->grab().save(path);
    const QString log = qEnvironmentVariable("ZORVIK_CUT_TEXTS");
    if (!log.isEmpty()) {
        QFile f(log);
        if (f.open(QIODevice::Append | QIODevice::Text)) {
            QTextStream out(&f);
            for (const QString &c : cut_texts(window))
                out << path.section(QLatin1Char('/'), -1) << ": " << c << '\n';
        }
    }
    return saved;
}

// The same for a window held by a smart pointer.
template <class Holder>
bool save(const Holder &window, const QString &path)
{
    return save(static_cast<QWidget *>(&*window), path);
}

// With the folder variable set, windows are saved there as a test looks at
// them, in the language the language variable names (en, es, ca): the
// program's catalogue and Qt's own are installed while the session lives.
class session {
public:
    explicit session(const char *folder_variable = "ZORVIK_WINDOW_SHOTS",
                     const char *language_variable = "ZORVIK_WINDOW_SHOTS_LANG")
        : folder_(qEnvironmentVariable(folder_variable)),
          language_(qEnvironmentVariable(language_variable, QStringLiteral("en")))
    {
        if (!active())
            return;
        if (program_.load(QStringLiteral(":/myresources/trans_") + language_))
            installed_ = QApplication::installTranslator(&program_);
        if (language_ != QLatin1String("en") &&
            qt_.load(QStringLiteral("qtbase_") + language_, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QApplication::installTranslator(&qt_);
    }
    ~session()
    {
        QApplication::removeTranslator(&program_);
        QApplication::removeTranslator(&qt_);
    }
    session(const session &) = delete;
    session &operator=(const session &) = delete;
    bool active() const { return !folder_.isEmpty(); }
    bool translated() const { return installed_; }
    // <folder>/<name>_<language>.png
    QString file(const QString &name) const { return folder_ + QLatin1Char('/') + name + QLatin1Char('_') + language_ + QStringLiteral(".png"); }
    bool save(QWidget *window, const QString &name) const
    {
        QCoreApplication::processEvents();
        return window && window_shots::save(window, file(name));
    }

    // Saves the next modal window once it shows (a message box, a question),
    // then closes it.
    void save_next_modal(const QString &name) const
    {
        QTimer::singleShot(0, [this, name] {
            if (QWidget *w = QApplication::activeModalWidget()) {
                save(w, name);
                w->close();
            }
        });
    }

private:
    QString folder_, language_;
    QTranslator program_, qt_;
    bool installed_ = false;
};

}  // namespace window_shots
