#pragma once
// Parts of a text document that print on one page: a question with its
// answers. A part starts at a marked block and runs up to the next marked
// block or page break; the mark is an anchor name, which the document's
// HTML and its fragments keep, so it reaches every print of the document.
class QTextBlock;
class QTextDocument;

// Marks a part's start at the block, or at the first block after it that
// holds text when it holds none.
void mark_page_part(const QTextBlock &block);
// With the document laid out on its pages (its page size set): a part that
// would run over a page's end starts a new page instead, where it fits on
// one; a part longer than a page starts a new page too, but for the first
// part of the document or after a page break, which stays under the head
// above it. Parts that already start a page, at its top or after blank
// lines or a break, and everything unmarked, stay where they are.
void keep_parts_on_pages(QTextDocument &document);
