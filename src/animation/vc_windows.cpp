/*
 * Defines the two window positions, which start at 0, closed.
 */
#include "animation/vc_windows.h"
#include "base/load_values.h"

double g_window_open[2];

LOAD_VALUES(g_window_open)
