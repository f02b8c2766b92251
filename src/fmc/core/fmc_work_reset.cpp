// The start-up reset of the FMC's route-dependent work records to their empty values.
#include <cstring>

#include "fmc/core/fmc_work_reset.h"

#include "fmc/core/fmc_values.h"
#include "fmc/core/route_markers.h"
#include "fmc/route/route_path.h"
#include "fmc/route/route_records.h"
#include "systems/fmc_work_records.h"
#include "systems/refuel.h"
#include "cdu/keys/vnav_entries.h"
#include "cdu/screen/cdu_screen.h"
#include "fmc/route/route_list.h"

namespace {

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
    std::memset(g_cdu_lsk_text, 0, sizeof g_cdu_lsk_text);
    std::memset(g_refuel_tanks, 0, sizeof g_refuel_tanks);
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
