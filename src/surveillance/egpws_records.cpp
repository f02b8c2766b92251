#include "surveillance/egpws_records.h"

int32_t g_egpws_level;
