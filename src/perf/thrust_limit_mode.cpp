/*
 * Defines the shared thrust limit mode, which starts at zero.
 */
#include "perf/thrust_limit_mode.h"

int32_t g_n1_limit_mode;
