// What one ND call reads of the module's records, copied under the state lock before it draws: the records its
// elements read, the mirror's token values, the map's projection terms, the nearby lists and the traffic as far
// as they are filled, the active waypoint's values, what the radio texts and bearing pointers derive from
// records of other units, and the route layer's scene. The elements read only this copy (and constant tables:
// the magnetic variation grid, the layouts), so the picture is drawn outside the lock and shows one update.
#pragma once
#include <cstdint>
#include <vector>

#include "displays/display_snapshot.h"
#include "displays/display_unit.h"
#include "displays/du_map_layers.h"
#include "displays/du_pws_icon.h"
#include "displays/map_geometry.h"
#include "displays/nd/nd_receiver.h"
#include "displays/nd/nd_route.h"
#include "animation/animation.h"
#include "autoflight/autoflight.h"
#include "cdu/keys/nav_options.h"
#include "controls/mcp/efis_panel_records.h"
#include "displays/efis_selections.h"
#include "controls/mcp/mcp_knobs_records.h"
#include "controls/panel_switches.h"
#include "controls/radios/adf_panel_records.h"
#include "controls/radios/nav_panel_records.h"
#include "controls/radios/nav_panel_standby_records.h"
#include "controls/radios/transponder_panel_records.h"
#include "controls/radios/wxr_panel_records.h"
#include "controls/systems_panels/levers.h"
#include "controls/warning_panel_records.h"
#include "displays/nd/nd_inputs.h"
#include "displays/nd/nd_map_inputs.h"
#include "displays/pfd/pfd_records.h"
#include "fmc/core/fix_info_records.h"
#include "fmc/core/fmc_cdu.h"
#include "fmc/core/fmc_messages.h"
#include "fmc/core/fmc_perf_values.h"
#include "fmc/core/fmc_values.h"
#include "fmc/core/path_deviation_records.h"
#include "fmc/route/dep_arr.h"
#include "fmc/route/route_path_state.h"
#include "fmc/route/route_records.h"
#include "fmc/route/route_rnp.h"
#include "perf/wind_components.h"
#include "sim/sim_state.h"
#include "state/options.h"
#include "surveillance/map_picture_records.h"
#include "surveillance/pws_records.h"
#include "surveillance/weather_link.h"
#include "surveillance/wxr_records.h"
#include "surveillance/traffic_records.h"
#include "systems/air_ground.h"
#include "systems/engines.h"
#include "systems/irs_model.h"
#include "systems/map_display_records.h"
#include "systems/nav_radios.h"
#include "systems/nd_nearby.h"
#include "systems/pfd_nd_annunciations.h"
#include "systems/radio_panels.h"


namespace nd {

// A nearby list's entries as far as its count reaches (the count kept as it was).
template <typename Entry>
struct ListCopy {
    Entry entries[kNdListCapacity];
    int32_t count;

    void take(const NdList<Entry>& list) {
        count = list.count;
        const int32_t n = count < 0 ? 0 : count > kNdListCapacity ? kNdListCapacity : count;
        for (int32_t i = 0; i < n; ++i) entries[i] = list.entries[i];
    }
};

// The active route's head leg, when it has a position.
struct ActiveWaypoint {
    bool shown;
    char name[20], name1[20];
    double lat, lon;
    int32_t pred_time;
};

struct DrawInputs {
#define X DISPLAY_SNAPSHOT_MEMBER
#include "displays/nd/nd_input_records.inc"
#undef X
    TokenSnapshot tokens;
    MapView view;
    ListCopy<NdFix> fixes;
    ListCopy<NavaidRecord> far_navaids, near_navaids;
    ListCopy<AirportRecord> airports;
    PwsIcon pws;
    // The targets in list order, with no links: a damaged list (a loop, or more than the table holds) ends
    // the copy as it ends the walk.
    TrafficTarget traffic[kTrafficMaxTargets];
    int32_t traffic_count;
    ActiveWaypoint active;
    Receiver nav[2];
    bool nav_ils[2];         // each receiver's frequency is a landing aid's
    bool pointer[2];         // bearing pointers 1 and 2 of the control-panel side: shown, bearing, colour
    double pointer_bearing[2];
    int32_t pointer_entry[2];
    bool radio_altitude_valid;
    double radio_altitude;
    char adf_ident[2][16];
    double adf_signal[2];
    char adf_freq[2][32];
    int64_t utc_now;
    double vor_line_range_nm;   // nd_range_nm of the control-panel side, half table in PLAN, not the PFD map
    std::vector<RouteItem> route;   // the route layer's scene, when the ND draws it

    double tok(int32_t token) const { return tokens.tok(token); }
};

struct Frame;
// Takes the copy for the frame prepared; the caller holds the state lock.
void draw_inputs_take(DrawInputs& s, const Frame& f);

}  // namespace nd
