#include "surveillance/attitude_alert_records.h"

uint8_t g_bank_upset = 0;
double g_tcas_ra_vs_limits[2] = {kNoVsLimit, kNoVsLimit};
double g_spd_lim[2] = {-1.0, -1.0};
