#include "app/page_parts.h"
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <climits>

namespace {
const QString kPartMark = QStringLiteral("zorvik-page-part");

bool starts_part(const QTextBlock &block)
{
    for (auto it = block.begin(); !it.atEnd(); ++it)
        if (it.fragment().charFormat().anchorNames().contains(kPartMark))
            return true;
    return false;
}

bool forced_break(const QTextBlock &block)
{
    return block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
}

// The frame right under the root that holds the block (a table the part
// starts with), or null when the block stands in the root frame itself.
QTextFrame *outer_frame(const QTextBlock &block, QTextFrame *root)
{
    QTextFrame *frame = QTextCursor(block).currentFrame();
    while (frame && frame != root && frame->parentFrame() != root)
        frame = frame->parentFrame();
    return frame == root ? nullptr : frame;
}

// A blank line holds nothing to print; a table's cell, even empty, has its borders.
bool holds_something(const QTextBlock &block)
{
    return block.length() > 1 || QTextCursor(block).currentTable();
}

// Whether nothing but blank lines stands above the block on its page: what
// comes before it ended on an earlier page or before a page break.
bool first_on_page(QAbstractTextDocumentLayout *layout, const QTextBlock &block, qreal page_top, qreal top_margin)
{
    QTextBlock before = block.previous();
    while (before.isValid() && !holds_something(before))
        before = before.previous();
    return !before.isValid() || layout->blockBoundingRect(before).bottom() <= page_top + top_margin + 1;
}

// A page break before the block, or none (`on` false: as it was without one).
void break_before(QTextDocument &document, const QTextBlock &block, bool on = true)
{
    const auto with = [on](QTextFormat::PageBreakFlags flags) {
        return on ? flags | QTextFormat::PageBreak_AlwaysBefore : flags & ~QTextFormat::PageBreak_AlwaysBefore;
    };
    if (QTextFrame *frame = outer_frame(block, document.rootFrame())) {
        QTextFrameFormat format = frame->frameFormat();
        format.setPageBreakPolicy(with(format.pageBreakPolicy()));
        frame->setFrameFormat(format);
    } else {
        QTextBlockFormat format = block.blockFormat();
        format.setPageBreakPolicy(with(format.pageBreakPolicy()));
        QTextCursor(block).setBlockFormat(format);
    }
    // A format change alone leaves the pages after it laid out as before:
    // everything from the break on is laid out anew.
    const int from = block.position();
    document.markContentsDirty(from, document.characterCount() - from);
}
}  // namespace

void mark_page_part(const QTextBlock &block)
{
    QTextBlock b = block;
    while (b.isValid() && b.length() <= 1)
        b = b.next();
    if (!b.isValid())
        return;
    QTextCursor c(b);
    c.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    QTextCharFormat mark;
    mark.setAnchor(true);
    mark.setAnchorNames({kPartMark});
    c.mergeCharFormat(mark);
}

void keep_parts_on_pages(QTextDocument &document)
{
    const qreal page = document.pageSize().height();
    if (page <= 0 || page >= INT_MAX)
        return;
    QAbstractTextDocumentLayout *layout = document.documentLayout();
    const qreal top_margin = document.rootFrame()->frameFormat().topMargin();
    bool first_part = true;
    for (QTextBlock first = document.begin(); first.isValid(); first = first.next()) {
        // A page started on purpose starts a document of its own (a version's test).
        if (forced_break(first))
            first_part = true;
        if (!starts_part(first))
            continue;
        const bool leading = first_part;
        first_part = false;
        // The part's last block that holds something: the blank lines
        // before the next part may stay at a page's end.
        QTextBlock last = first;
        for (QTextBlock b = first.next(); b.isValid() && !starts_part(b) && !forced_break(b); b = b.next())
            if (holds_something(b))
                last = b;
        const auto on_one_page = [&] {
            const qreal top = layout->blockBoundingRect(first).top();
            return int((layout->blockBoundingRect(last).bottom() - 1) / page) == int(top / page);
        };
        const qreal top = layout->blockBoundingRect(first).top();
        const int first_page = int(top / page);
        if (on_one_page())
            continue;
        // A page's first part, at its top or after blank lines or a break: a
        // new page would leave this one empty or with blank lines alone.
        if (first_on_page(layout, first, first_page * page, top_margin))
            continue;
        break_before(document, first);
        // Only the document's head stands above its first part: one longer
        // than a page stays under it rather than leave it on a page alone.
        if (leading) {
            document.pageCount();  // laid out anew from the break
            if (!on_one_page())
                break_before(document, first, false);
        }
    }
}
