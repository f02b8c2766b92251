// The approach tune check: the receivers the engaged autopilots use against the approach's landing aid and
// course, with "RW/APP TUNE DISAGREE" and "RW/APP CRS ERROR" on both CDUs.
#pragma once
#include <cstdint>

extern uint8_t g_tune_disagree_shown, g_crs_error_shown;

void approach_tune_check();
