#pragma once
// The images of a statement's HTML: where the file of each <img> tag is named.
// The list of a statement's images and the rewriting of their sources both
// read them here, so that an image is listed exactly when it is rewritten.
#include <QList>
#include <QString>

// The quoted value of the src attribute of one <img> tag: its place in the
// text, and the name it holds, its character references decoded ("Q&amp;A
// &lt;1&gt;.png" holds "Q&A <1>.png"), as the document that wrote it reads it.
struct image_source {
    qsizetype start = 0;
    qsizetype length = 0;
    QString value;
};

// Every image source of the text, in text order. Tag and attribute names in
// any case, src after other attributes, in double or single quotes; a value
// whose closing quote is missing names no image.
QList<image_source> image_sources(const QString &html);

// The file a source names on the computer that reads it: a path (a drive of
// Windows too) or a file: URL; empty for a relative name, another URL
// (data:, http:) or a resource.
QString image_source_path(const QString &source);
// The file name of a source's value: its last path component.
QString image_source_file_name(const QString &source);
// A name as an attribute value in quotes holds it: "&", "<", ">" and both quotes as references.
QString image_source_text(const QString &name);
