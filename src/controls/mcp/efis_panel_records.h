// EFIS control panels (side 0 captain, 1 first officer) and the forward-panel instrument switches. Each
// switch keeps its own position; only a powered panel copies it into the effective setting the displays read.
// Records and types only: the layers below the controls read them.
#pragma once
#include <cstdint>

#include "base/control_primitives.h"

extern uint8_t g_efis_radio_mins_shown[2];
extern uint8_t g_efis_baro_mins_shown[2];
// Which minimums the MINS selector sets, as its switch stands (0 RADIO, 1 BARO).
enum class MinsMode : uint8_t { kRadio = 0, kBaro = 1 };
extern MinsMode g_efis_mins_mode[2];
extern int32_t g_efis_radio_mins[2];     // feet; -1000 not set
extern int32_t g_efis_baro_mins[2];
extern uint8_t g_efis_baro_units[2];     // 0 IN, 1 HPA
extern uint8_t g_efis_baro_std[2];
extern uint8_t g_efis_baro_preselect_on[2];
extern double g_efis_baro_preselect[2];  // inHg

// Effective settings.
extern uint8_t g_efis_vor_adf_l[2];      // 0 none, 1 VOR, 2 ADF
extern uint8_t g_efis_vor_adf_r[2];
// The ND mode, in the mode selector's detents' order.
enum class NdMode : uint8_t { kApp = 0, kVor = 1, kMap = 2, kPlan = 3 };
extern NdMode g_nd_mode[2];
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
extern int32_t g_nd_range_timer[2];   // 9 at a range change, down to -19; the maps compose their layers at -15 or below
extern int32_t g_mins_knob_counter[2];

// Weather radar start sequence requested by WXR (owned by the radar).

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

extern uint8_t g_mins_display_latch[2][2];    // per side, RADIO and BARO; cleared by MINS RST
extern int32_t g_nd_plan_centre_index[2];     // PLAN centre waypoint per side; back to the first on entering PLAN
extern int32_t g_mins_knob_speed[2];          // 0 slow, 1 medium, 2 fast
// Four per-side display state pairs read by the PFD and VSD: a failed state shows the DME failed, a no-data
// state shows no distance. The source switch gives one side the other's.
enum class NavDisplayState : int32_t { kNormal = 0, kFailed = 1, kNoData = 2 };
extern NavDisplayState g_nav_display_state[2][4];
