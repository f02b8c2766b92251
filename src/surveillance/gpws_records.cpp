#include "surveillance/gpws_records.h"

uint8_t g_gpws_inop;
