// Navigation radio receivers, the GLS receiver and the approach guidance they give, and the display states
// the navigation radio step keeps.
#pragma once
#include <cstdint>

#include "navdb/nav_tables.h"

// The GLS receiver: the approaches near the aircraft and each side's guidance.
constexpr int kGlsNearbyCapacity = 50;

struct GlsReceiverOutput {
    uint8_t in_coverage;
    double threshold_elevation;    // feet; -1000 none
    double gs_deviation;           // display units, -119..119
    double glide_path_error;       // degrees, positive above the path
    LatLon intercept_point;        // the glide path intercept point while in coverage
    double glide_path_angle;       // degrees, negative
    double slant_distance;         // NM; -1 none
    char approach_name[8];
    uint8_t loc_valid;
    double loc_deviation;          // display units, -127..127
    double approach_course;        // degrees magnetic
    LatLon runway_end;
};

extern GlsRecord g_gls_nearby[kGlsNearbyCapacity];
extern int32_t g_gls_nearby_count;
extern LatLon g_gls_search_position;   // the position at the last rebuild
extern uint8_t g_gls_search_pending;
extern int32_t g_gls_selected[2];      // index into g_gls_nearby of each side's tuned approach; -1 none
extern GlsReceiverOutput g_gls_output[2];

// Approach guidance step.
enum AppGuidanceKind : int32_t { kGuidanceNone = 0, kGuidanceIls = 1, kGuidanceIan = 2, kGuidanceGls = 3 };
extern int32_t g_app_guidance_kind[2];    // AppGuidanceKind
extern uint8_t g_app_guidance_valid[2];
extern uint8_t g_route_approach_ready;


// The receivers, index 0 receiver 1 (captain side). The status words code 0 and 1 differently: the VOR's 1 is
// without power and 0 failed, the DME's and ADF's 1 failed and 0 without power; 3 is operating for all.
extern uint8_t g_vor_powered[2];
extern uint8_t g_vor_inop[2];
extern int32_t g_vor_status[2];
extern int32_t g_vor_test_timer[2];        // NAV TEST, 756; -1 idle
extern uint8_t g_mmr_powered[2];
enum class MmrState : int32_t { kNoPower = 0, kOperating = 3 };
extern MmrState g_mmr_state[2];
extern int32_t g_mmr_test_timer[2];        // NAV TEST, 612; -1 idle
extern uint8_t g_mmr_unavailable[2];
extern uint8_t g_loc_invalid[2];
extern uint8_t g_gs_invalid[2];
extern uint8_t g_ils_fault[2];
extern uint8_t g_dme_powered[2];
extern uint8_t g_dme_inop[2];
extern int32_t g_dme_status[2];
extern int32_t g_dme_test_timer[2];        // NAV TEST, 756; -1 idle
extern uint8_t g_dme_test_display[2];      // 0 normal, 1 the test's last 36 updates, 2 before them
extern uint8_t g_radio_altimeter_valid[2];
extern uint8_t g_adf_powered[2];
extern uint8_t g_adf_inop[2];
extern int32_t g_adf_status[2];
extern int32_t g_adf_test_timer[2];        // ADF TEST, 756; -1 idle

// Display electronics units 1 and 2.
extern uint8_t g_deu_powered[2];
extern int32_t g_deu_start_timer[2];       // updates until a DEU works after power-up (option DU_RealStart)
extern uint8_t g_deu_ready[2];
