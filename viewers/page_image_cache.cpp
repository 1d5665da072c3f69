/*
 * Keeps rendered images in a QCache keyed by the owner's address, so an owner must remove its
 * entry before that address is reused.
 */
#include "viewers/page_image_cache.h"
#include <QCache>

namespace page_image_cache {
namespace {
QCache<const void *, QImage> &cache()
{
    static QCache<const void *, QImage> c(max_cost);
    return c;
}
}  // namespace

QImage find(const void *owner)
{
    const QImage *image = cache().object(owner);
    return image ? *image : QImage();
}

bool contains(const void *owner) { return cache().contains(owner); }

void insert(const void *owner, const QImage &image)
{
    // Removed first, so that a new image too large to keep does not leave the older one behind.
    cache().remove(owner);
    const qsizetype cost = image.sizeInBytes();
    if (cost > max_cost)
        return;
    cache().insert(owner, new QImage(image), cost);
}

void remove(const void *owner) { cache().remove(owner); }

qsizetype total_cost() { return cache().totalCost(); }

}  // namespace page_image_cache
