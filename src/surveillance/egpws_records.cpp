#include "surveillance/egpws_records.h"
#include "base/load_values.h"

int32_t g_egpws_level;

LOAD_VALUES(g_egpws_level)
