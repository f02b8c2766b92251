/*
 * Defines the one shared runway condition, which starts at 1, GOOD.
 */
#include "cdu/keys/runway_condition.h"
#include "base/load_values.h"

int32_t g_runway_condition = 1;

LOAD_VALUES(g_runway_condition)
