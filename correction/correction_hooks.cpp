/*
 * Keeps the one shared set of hooks, built at first call.
 */
#include "correction/correction_hooks.h"

correction_window_hooks &correction_hooks()
{
    static correction_window_hooks hooks;
    return hooks;
}
