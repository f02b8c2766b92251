/*
 * Holds one channel text per side, five characters plus the terminator.
 */
#include "fmc/core/gls_channels.h"
#include "base/load_values.h"

char g_gls_channel[2][6] = {"21172", "21172"};

LOAD_VALUES(g_gls_channel)
