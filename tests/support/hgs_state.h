// The HGS values the CDU's MENU group shows and sets, put to one known state for a test: HGS data valid, a
// 9843 ft runway at 433 ft with a 3.00 degree glideslope, none of them entered, PRI in use and asked for, no
// CLR or test, AIII neither armed nor counting down and none of its checks passing.
#pragma once
#include "hud/hgs_data.h"

inline void hgs_state_reset(uint8_t available = 1) {
    g_hgs.mode = 0;
    g_hgs.on_ground = 1;
    g_hgs.ias_kt = 0;
    g_hgs.clr_selected = g_hgs.test_active = 0;
    g_hgs_available = available;
    g_hgs_runway_length_ft = 9843;
    g_hgs_runway_elevation_ft = 433;
    g_hgs_gs_angle_deg = 3.0f;
    g_hgs_length_entered = g_hgs_elevation_entered = g_hgs_gs_angle_entered = 0;
    g_hgs_display_test = 0;
    g_hgs_test_state = HgsTestState::kIdle;
    g_hgs_selected_mode = g_hgs_armed_mode = HgsMode::kPri;
    g_aiii_engage_countdown = -1;
    g_aiii_ils_ok = g_aiii_approach_ok = g_aiii_conditions_ok = g_aiii_armed = 0;
}
