/*
 * Gives the PFD's shared records their storage and start values, and names each of them in
 * LOAD_VALUES.
 */
#include "displays/pfd/pfd_records.h"
#include "base/load_values.h"

double g_pfd_heading[2] = {-1.0, -1.0};
double g_pfd_track;
int32_t g_tru_box_timer;
int32_t g_vpath_alert_timer = -1;
FmaShown g_fma_shown;

uint8_t g_aoa_disagree;

uint8_t g_clock_failed[2];


LOAD_VALUES(g_aoa_disagree, g_clock_failed, g_fma_shown, 
            g_pfd_heading, g_pfd_track, g_tru_box_timer, g_vpath_alert_timer)
