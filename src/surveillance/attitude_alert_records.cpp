/*
 * Storage for the bank upset flag and the two advisory limits, which start at kNoVsLimit.
 */
#include "surveillance/attitude_alert_records.h"
#include "base/load_values.h"

uint8_t g_bank_upset = 0;
double g_ra_climb_vs = kNoVsLimit;
double g_ra_descend_vs = kNoVsLimit;

LOAD_VALUES(g_bank_upset, g_ra_climb_vs, g_ra_descend_vs)
