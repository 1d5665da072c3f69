#include "correction/sheet_engine.h"

// Built while the sheet drawers or the mark recognition are not in the tree.
std::unique_ptr<sheet_engine> make_recognition_engine()
{
    return nullptr;
}
