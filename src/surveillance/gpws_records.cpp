/*
 * Holds the ground proximity state that outlives one update, with start values that mean no alert,
 * and names every variable again in one LOAD_VALUES list.
 */
#include "surveillance/gpws_records.h"
#include "base/load_values.h"

// Needs an explicit start value: zero would be kGpwsWindshear, the code that wins over all others.
int32_t g_gpws_alert_code = kGpwsNone;
int32_t g_gpws_prev_alert_code = kGpwsNone;
// Indexed by codes 0 to 13; kGpwsNone is 14, one past the end, so it must be excluded before
// indexing.
int32_t g_gpws_alert_persist[kGpwsCodeCount];
uint8_t g_gpws_obstacle_alert;
double g_gpws_sensitivity = 1.4;

uint8_t g_gpws_inop;
uint8_t g_gpws_powered;
uint8_t g_gpws_fault;

int32_t g_gpws_takeoff_timer = -1;
uint8_t g_gpws_goaround_armed;
// Negative for none, since 0 ft is a real radio altitude.
double g_gpws_mode3_ref_ra = -1.0;
int32_t g_gpws_mode2_counter;

uint8_t g_gpws_bank_alert;
int32_t g_gpws_bank_timer = 54;
uint8_t g_gpws_pitch_latch;

int32_t g_gpws_startup_delay = 180;
uint8_t g_gpws_repeat_latch[kGpwsCodeCount];
int32_t g_gpws_repeat_countdown[kGpwsCodeCount];
int32_t g_gpws_candidate = kGpwsNone;
double g_gpws_prev_bank;
double g_gpws_prev_vs;

LOAD_VALUES(g_gpws_alert_code, g_gpws_alert_persist, g_gpws_bank_alert, g_gpws_bank_timer, g_gpws_candidate,
            g_gpws_fault, g_gpws_goaround_armed, g_gpws_inop, g_gpws_mode2_counter, g_gpws_mode3_ref_ra,
            g_gpws_obstacle_alert, g_gpws_pitch_latch, g_gpws_powered, g_gpws_prev_alert_code, g_gpws_prev_bank,
            g_gpws_prev_vs, g_gpws_repeat_countdown, g_gpws_repeat_latch, g_gpws_sensitivity, g_gpws_startup_delay,
            g_gpws_takeoff_timer)
