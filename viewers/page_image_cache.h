#pragma once
// The one process-wide cache of rendered pages, least recently used first out,
// bounded by the bytes of image data. Only the GUI thread touches it.
#include <QImage>

namespace page_image_cache {

constexpr qsizetype max_cost = 33554432;

// A copy of the entry, which becomes the most recently used; null when none.
QImage find(const void *owner);
bool contains(const void *owner);
// Replaces the owner's entry; an image dearer than the whole cache is not kept.
void insert(const void *owner, const QImage &image);
void remove(const void *owner);
qsizetype total_cost();

}  // namespace page_image_cache
