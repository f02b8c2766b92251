#include "surveillance/gpws_records.h"
#include "base/load_values.h"

uint8_t g_gpws_inop;

LOAD_VALUES(g_gpws_inop)
