/*
 * Holds the computed V2, starting at the not-computed mark.
 */
#include "fmc/core/takeoff_data.h"

double g_v2 = -1.0;
