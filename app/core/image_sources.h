#pragma once
// The images of a statement's HTML: where the file of each <img> tag is named.
// The list of a statement's images and the rewriting of their sources both
// read them here, so that an image is listed exactly when it is rewritten.
#include <QList>
#include <QString>

// The quoted value of the src attribute of one <img> tag: its place in the text.
struct image_source {
    qsizetype start = 0;
    qsizetype length = 0;
};

// Every image source of the text, in text order. Tag and attribute names in
// any case, src after other attributes, in double or single quotes; a value
// whose closing quote is missing names no image.
QList<image_source> image_sources(const QString &html);

// The file name of a source: its last path component.
QString image_source_file_name(const QString &source);
