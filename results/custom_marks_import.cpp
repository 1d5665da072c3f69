/*
 * Keeps the installed preview in one function-local static, empty until set, which the setter and
 * the hook share.
 */
#include "results/custom_marks_import.h"

namespace {
custom_marks_import_preview &installed()
{
    static custom_marks_import_preview preview;
    return preview;
}
}  // namespace

void set_custom_marks_import_preview(custom_marks_import_preview preview) { installed() = std::move(preview); }

const custom_marks_import_preview &custom_marks_import_preview_hook() { return installed(); }
