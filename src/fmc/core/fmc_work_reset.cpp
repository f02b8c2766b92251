// The start-up reset of the FMC's route-dependent work records to their empty values, the page defaults of a
// new flight, and the FMC core's departure countdown.
#include <cstring>

#include "fmc/core/fmc_work_reset.h"

#include "autoflight/autoflight_entries.h"
#include "autoflight/lnav.h"
#include "base/countdown.h"
#include "fmc/core/fix_info_records.h"
#include "fmc/route/active_route.h"
#include "fmc/core/fmc_perf_values.h"
#include "fmc/core/fmc_values.h"
#include "fmc/core/route_markers.h"
#include "fmc/route/route_path.h"
#include "fmc/route/route_rnp.h"
#include "fmc/route/route_records.h"
#include "systems/refuel.h"
#include "cdu/keys/nav_options.h"
#include "cdu/keys/vnav_entries.h"
#include "fmc/core/crew_entry_records.h"
#include "fmc/route/route_list.h"

namespace {

constexpr int32_t kDefaultTakeoffHeight = 1500;   // ft, the thrust reduction and both acceleration heights
constexpr int32_t kDefaultRestoreHeight = 3000;   // ft
constexpr int32_t kN1LimitClimb = 3;

void reset_forecasts(DesForecast* list) {
    for (int i = 0; i < 3; ++i) list[i] = DesForecast{-1000, -1, -1, 0, 0, 0};
}

}  // namespace

void reset_fmc_work_records() {
    std::memset(g_origin_runways, 0, sizeof g_origin_runways);
    std::memset(g_dest_runways, 0, sizeof g_dest_runways);
    std::memset(g_origin_idents, 0, sizeof g_origin_idents);
    std::memset(g_dest_idents, 0, sizeof g_dest_idents);
    std::memset(g_dep_runway, 0, sizeof g_dep_runway);
    refuel_tanks_reset();
    for (FixInfoRecord& r : g_fix_info) fix_info_record_reset(&r);
    for (int i = 0; i < kFixInfoRecords; ++i) {
        g_fix_abeam_shown[i] = 0;
        g_fix_abeam_delay[i] = -1;
    }
    // The CDU message lists are left alone: the loaders before this post their faults there.
    // The list counts stay: the FMC step resets them when it rebuilds its predictions.
    for (int slot = 0; slot < kRouteSlots; ++slot)
        g_origin_runway_data[slot] = g_dest_runway_data[slot] = kNoRouteRunwayData;
    route_markers_clear();
    g_step_altitude[0] = g_step_altitude[1] = -1000;
    reset_forecasts(g_des_forecasts);
    reset_forecasts(g_des_forecasts_mod);
}

void fmc_defaults_restore() {
    THR_REDUCTION = g_accel_ht = kDefaultTakeoffHeight;
    ACCEL_HT_EO = kDefaultTakeoffHeight;
    for (uint8_t& entered : g_takeoff_heights_entered) entered = 0;
    RESTORE_ALT = kDefaultRestoreHeight;
    g_rnp_manual = 0;
    g_rnp = kDefaultRnp;
    g_clb_speed_mode[0] = g_crz_speed_mode[0] = SpeedMode::Econ;
    g_n1_limit_sel = kN1LimitClimb;
    g_ref_airport[0] = g_ref_airport_pos_text[0] = 0;
    g_gate[0] = g_gate_pos_text[0] = 0;
    for (int slot = 0; slot < kRouteSlots; ++slot) g_offset_start[slot][0] = g_offset_end[slot][0] = 0;
    g_nav_autotune_state[0] = g_nav_autotune_state[1] = NavTuneMode::kAuto;
}

void fmc_departure_countdown() { departure_countdown_step(); }
