#include "surveillance/attitude_alert_records.h"
#include "base/load_values.h"

uint8_t g_bank_upset = 0;
double g_tcas_ra_vs_limits[2] = {kNoVsLimit, kNoVsLimit};
double g_spd_lim[2] = {-1.0, -1.0};

LOAD_VALUES(g_bank_upset, g_spd_lim, g_tcas_ra_vs_limits)
