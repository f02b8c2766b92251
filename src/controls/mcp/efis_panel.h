// EFIS control panels (side 0 captain, 1 first officer) and the forward-panel instrument switches. Each
// switch keeps its own position; only a powered panel copies it into the effective setting the displays read.
#pragma once
#include <cstdint>

#include "controls/control_models.h"

extern uint8_t g_efis_radio_mins_shown[2];
extern uint8_t g_efis_baro_mins_shown[2];
extern uint8_t g_efis_mins_mode[2];      // 0 RADIO, 1 BARO
extern int32_t g_efis_radio_mins[2];     // feet; -1000 not set
extern int32_t g_efis_baro_mins[2];
extern uint8_t g_efis_baro_units[2];     // 0 IN, 1 HPA
extern uint8_t g_efis_baro_std[2];
extern uint8_t g_efis_baro_preselect_on[2];
extern double g_efis_baro_preselect[2];  // inHg
extern uint8_t g_efis_panel_ok[2];

// Effective settings.
extern uint8_t g_efis_vor_adf_l[2];      // 0 none, 1 VOR, 2 ADF
extern uint8_t g_efis_vor_adf_r[2];
extern uint8_t g_nd_mode[2];        // 0 APP, 1 VOR, 2 MAP, 3 PLAN
extern uint8_t g_efis_wxr[2];
extern uint8_t g_efis_terr[2];

// Switch states, by their save keys.
extern uint8_t EFIS_1_VORADF_L_Status, EFIS_2_VORADF_L_Status;
extern uint8_t EFIS_1_VORADF_R_Status, EFIS_2_VORADF_R_Status;
extern uint8_t EFIS_1_BARO_RADIO_Status, EFIS_2_BARO_RADIO_Status;
extern uint8_t EFIS_1_Baro_Select_Status, EFIS_2_Baro_Select_Status;
extern uint8_t EFIS_1_ND_Mode_Status, EFIS_2_ND_Mode_Status;
extern uint8_t EFIS_1_ND_Range, EFIS_2_ND_Range;
extern uint8_t EFIS_1_MTRS, EFIS_2_MTRS;
extern uint8_t EFIS_1_FPV, EFIS_2_FPV;
extern uint8_t EFIS_1_TFC, EFIS_2_TFC;
extern uint8_t EFIS_1_ND_STA, EFIS_2_ND_STA;
extern uint8_t EFIS_1_ND_WPT, EFIS_2_ND_WPT;
extern uint8_t EFIS_1_ND_ARPT, EFIS_2_ND_ARPT;
extern uint8_t EFIS_1_ND_DATA, EFIS_2_ND_DATA;
extern uint8_t EFIS_1_ND_POS, EFIS_2_ND_POS;
extern uint8_t EFIS_1_full_compass_rose, EFIS_2_full_compass_rose;
extern uint8_t EFIS_1_VSD, EFIS_2_VSD;
extern uint8_t Source_Switch_Status;
extern uint8_t Control_Panel_Switch_Status;   // 0 BOTH ON 1, 1 NORMAL, 2 BOTH ON 2
extern uint8_t VHF_NAV_Switch_Status;         // 0 BOTH ON 1, 1 NORMAL, 2 BOTH ON 2
extern uint8_t g_hud_brt_auto;
extern double g_hud_combiner;                 // 0 stowed, 100 deployed

// Timers: ND mode change (90) and range change (9) read by the ND, the MINS knob counter.
extern int32_t g_nd_mode_mismatch_timer[2];
extern int32_t g_nd_range_timer[2];   // 9 at a range change, down to -19; the maps compose their layers at -15 or below
extern int32_t g_mins_knob_counter[2];

// Weather radar start sequence requested by WXR (owned by the radar).
extern uint8_t g_wxr_running;
extern uint8_t g_wxr_start_flag;
extern int32_t g_wxr_start_timer;
extern uint8_t g_wxr_start_flag2;

// Map buttons in command order; each toggles on a press (kind 0) or a plain toggle (kind 2).
enum EfisMapButton { kMtrs, kFpv, kCtr, kTfc, kSta, kWpt, kArpt, kData, kPos, kVsd, kEfisMapButtonCount };
extern PushButton g_efis_map_buttons[2][kEfisMapButtonCount];
extern PushButton g_efis_mins_rst[2];
extern PushButton g_efis_baro_std_button[2];
extern PushButton g_efis_wxr_button[2];
extern PushButton g_efis_terr_button[2];

struct EfisKnobAnimation {
    uint8_t mins36, mins3, baro36, baro3, range3, range36;
};
extern EfisKnobAnimation g_efis_anim[2];

void ctl_efis_vor_adf_l_dec(uint8_t play, int32_t side);
void ctl_efis_vor_adf_l_inc(uint8_t play, int32_t side);
void ctl_efis_vor_adf_l_set(uint8_t play, int32_t side, int32_t position);
void ctl_efis_vor_adf_r_dec(uint8_t play, int32_t side);
void ctl_efis_vor_adf_r_inc(uint8_t play, int32_t side);
void ctl_efis_vor_adf_r_set(uint8_t play, int32_t side, int32_t position);
void ctl_efis_mins_mode_set(uint8_t play, int32_t side, int32_t position);
void ctl_efis_mins_dec(uint8_t play, int32_t side, int32_t hint);
void ctl_efis_mins_inc(uint8_t play, int32_t side, int32_t hint);
void ctl_efis_mins_set(int32_t side, int32_t feet);
void ctl_efis_mins_rst_press(uint8_t play, int32_t side, int32_t release);
void ctl_efis_mtrs_press(uint8_t play, int32_t side, int32_t kind);
void ctl_efis_fpv_press(uint8_t play, int32_t side, int32_t kind);
void ctl_efis_baro_units_set(uint8_t play, int32_t side, int32_t units);
void ctl_efis_baro_dec(uint8_t play, int32_t side);
void ctl_efis_baro_inc(uint8_t play, int32_t side);
void ctl_efis_baro_std_press(uint8_t play, int32_t side, int32_t release);
void ctl_efis_ctr_press(uint8_t play, int32_t side, int32_t kind);
void ctl_efis_nd_mode_dec(uint8_t play, int32_t side);
void ctl_efis_nd_mode_inc(uint8_t play, int32_t side);
void ctl_efis_nd_mode_set(uint8_t play, int32_t side, int32_t mode);
void ctl_efis_tfc_press(uint8_t play, int32_t side, int32_t kind);
void ctl_efis_nd_range_dec(uint8_t play, int32_t side);
void ctl_efis_nd_range_inc(uint8_t play, int32_t side);
void ctl_efis_nd_range_set(uint8_t play, int32_t side, int32_t range);
void ctl_efis_wxr_press(uint8_t play, int32_t side, int32_t animate, int32_t release);
void ctl_efis_sta_press(uint8_t play, int32_t side, int32_t kind);
void ctl_efis_wpt_press(uint8_t play, int32_t side, int32_t kind);
void ctl_efis_arpt_press(uint8_t play, int32_t side, int32_t kind);
void ctl_efis_data_press(uint8_t play, int32_t side, int32_t kind);
void ctl_efis_pos_press(uint8_t play, int32_t side, int32_t kind);
void ctl_efis_terr_press(uint8_t play, int32_t side, int32_t animate, int32_t release);
void ctl_efis_vsd_press(uint8_t play, int32_t side, int32_t kind);

void ctl_source_select_dec(uint8_t play);
void ctl_source_select_inc(uint8_t play);
void ctl_source_select_set(uint8_t play, int32_t position);
void ctl_dspy_control_panel_dec(uint8_t play);
void ctl_dspy_control_panel_inc(uint8_t play);
void ctl_dspy_control_panel_set(uint8_t play, int32_t position);
void ctl_vhf_nav_transfer_dec(uint8_t play);
void ctl_vhf_nav_transfer_inc(uint8_t play);
void ctl_vhf_nav_transfer_set(uint8_t play, int32_t position);
void ctl_hud_brt_auto_toggle();
void ctl_hud_combiner_move();

// Copies side `from`'s settings to the other side (display control panel BOTH ON 1 or 2).
void efis_control_panel_copy(int32_t from);

// The navigation radio step's share: MINS knob counter, range-change timers (restarting the inboard
// unit's layers at their end) and the EFIS buttons' release timers.
void efis_panel_timers();
// The TERR and WXR maps flipped as their buttons flip them, without a press: switched on, each takes the other
// off and restarts its layer on the unit that shows the side's map.
void efis_terr_toggle(int32_t side);
void efis_wxr_toggle(int32_t side);
// Copies one side's EFIS settings to the other with the single-EFIS option.
void single_efis_sync(int32_t side);
