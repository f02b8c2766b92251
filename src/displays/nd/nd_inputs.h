// What the navigation display reads that no other step keeps yet: the GPWS and predictive windshear states,
// the terrain peaks, runway awareness, weather radar and TCAS extras, and the radio
// terms the bearing pointers, deviation bars and data blocks add to the receivers' own records. Other steps
// write them; the ND only reads. Per-side arrays: 0 captain, 1 first officer, or receiver 1 and 2.
#pragma once
#include <cstdint>

#include "base/geodesy.h"
#include "autoflight/mcp_records.h"
#include "controls/fmc_source_switch_records.h"
#include "fmc/core/gls_channels.h"
#include "fmc/path/runway_lookup_records.h"
#include "sim/sim_state.h"
#include "surveillance/alert_lights.h"
#include "surveillance/gpws_callout_records.h"
#include "surveillance/gpws_records.h"
#include "surveillance/map_picture_records.h"   // g_terrain_highest, g_terrain_lowest
#include "surveillance/pws_records.h"
#include "surveillance/weather_link.h"
#include "surveillance/wxr_records.h"
#include "systems/lever_records.h"



// The ranges of the self-test's cursor (bytes into its aural) in which the displays show each test annunciation.
struct GpwsTestRange {
    uint32_t first, last;
    constexpr bool holds(uint32_t cursor) const { return cursor >= first && cursor <= last; }
};
constexpr GpwsTestRange kGpwsTestTerrFail{200001, 1299999};
constexpr GpwsTestRange kGpwsTestTerrainWarning{1300001, 1699999};
constexpr GpwsTestRange kGpwsTestTerrainCaution{1700001, 1799999};
constexpr GpwsTestRange kGpwsTestObstacleWarning{1800001, 2099999};
constexpr GpwsTestRange kGpwsTestObstacleCaution{2100001, 2299999};
constexpr GpwsTestRange kGpwsTestWindshear{420001, 1199999};
constexpr GpwsTestRange kGpwsTestPullUp{200001, 419999}, kGpwsTestPullUpAgain{1200001, 1749999};
extern uint8_t g_on_taxiway_alert, g_short_runway_alert, g_short_runway_alert_2;

// Weather radar and TCAS.
extern uint8_t g_wxr_control;              // 0 TEST

// Radios: the first terms of the four bearings (the mirror's token terms are added), the inhibits of the NAV
// TEST's deflections and the ADF's flag that shows its bearing during the ADF TEST; the GLS channel texts are
// the FMC's.
extern double g_vor1_bearing_base, g_vor2_bearing_base, g_adf1_bearing_base, g_adf2_bearing_base;
extern uint8_t g_nav_loc_inhibit[2], g_nav_gs_inhibit[2];
extern uint8_t g_adf_status_flag[2];
