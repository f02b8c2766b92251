/*
 * Assembles a complete flight in the FMC's global records, so predictions can run without any page
 * input. The build loads navigation tables and procedures, chains their legs into route list 0,
 * then sets the runways, the from leg, the path, the weights and the sensor tokens. Each stage
 * uses what the earlier ones left in the globals, so the order matters. The clear routine frees
 * the lists and resets the globals to their unset values.
 */
#include "support/demo_route.h"

#include <cstdlib>
#include <cstring>

#include "fmc/core/fmc_perf_values.h"
#include "fmc/core/fmc_values.h"
#include "fmc/core/route_markers.h"
#include "fmc/core/trajectory.h"
#include "fmc/route/route_legs.h"
#include "fmc/route/route_path.h"
#include "fmc/route/route_tidy.h"
#include "navdb/loaders.h"
#include "navdb/nav_tables.h"
#include "navdb/procedure_reader.h"
#include "navdb/procedures.h"
#include "sim/magvar.h"
#include "sim/sim_mirror.h"
#include "support/navdb_test_util.h"
#include "support/path_layout.h"
#include "systems/irs_model.h"

namespace {

// Walks to the tail of list 0 and links both directions there; with an empty list the leg becomes
// the head and its `prev` stays as it was.
FlightPlanLeg* append(FlightPlanLeg* leg) {
    FlightPlanLeg* last = g_route_heads[0];
    while (last && last->next) last = last->next;
    if (last) last->next = leg, leg->prev = last;
    else g_route_heads[0] = leg;
    return leg;
}

// Procedures are chained by `next_proc` and the legs inside one by `next_leg`, so the result is
// the first leg of the first procedure with that exact name. Null when the file for this kind was
// not read or lacks it.
const ProcedureLeg* procedure(int32_t kind, const char* name) {
    for (const ProcedureLeg* p = g_procedure_lists[kind]; p; p = p->next_proc)
        if (std::strcmp(p->name, name) == 0) return p;
    return nullptr;
}

// Adds one route leg for each procedure leg, in order. A null procedure adds nothing and returns
// false, which lets the lookup be passed in directly.
bool add_procedure(const ProcedureLeg* p, LegType type, WaypointType waypoint_type) {
    if (!p) return false;
    for (; p; p = p->next_leg) {
        // The coordinates lie outside any real latitude or longitude, so they cannot pass for a
        // position before the procedure data is applied.
        FlightPlanLeg* leg = append(route_leg_new("", -200.0, -200.0, LegType::kFix));
        leg_from_procedure(0, leg, p);
        // Set after `leg_from_procedure`, so that these types replace whatever that call left in
        // the two fields.
        leg->type = type;
        leg->waypoint_type = waypoint_type;
    }
    return true;
}

void add_airway(const char* name, double lat, double lon) {
    FlightPlanLeg* leg = append(route_leg_new(name, lat, lon, LegType::kAirway));
    leg->waypoint_type = WaypointType::kEnRoute;
}

// The result points into `g_runways`, so it must be used or copied before the table is cleared or
// loaded again.
const RunwayRecord* runway(const char* airport, const char* designator) {
    for (int32_t i = 0; i < g_runway_count; ++i)
        if (!std::strcmp(g_runways[i].airport_ident, airport) && !std::strcmp(g_runways[i].designator, designator))
            return &g_runways[i];
    return nullptr;
}

}  // namespace

// The zeroed allocation leaves the leg unlinked until a caller places it in a list or slot. Names
// longer than the fields are cut and stay terminated.
FlightPlanLeg* route_leg_new(const char* name, double lat, double lon, LegType type) {
    auto* leg = static_cast<FlightPlanLeg*>(std::calloc(1, sizeof(FlightPlanLeg)));
    leg_init(leg, true);
    std::snprintf(leg->name, sizeof leg->name, "%s", name);
    std::snprintf(leg->name1, sizeof leg->name1, "%s", name);
    leg_new_key(leg);
    leg->lat = lat;
    leg->lon = lon;
    leg->type = type;
    return leg;
}

bool demo_route_build() {
    std::memset(g_magvar_grid, 0, sizeof g_magvar_grid);
    set_navdata_root(source_dir() + "/data/Documents/Prepar3D v5 Add-ons/JexaData");
    clear_runway_table();
    if (!load_wpnav_fixes(1) || !load_wpnav_runways(1) || !load_airports_list(1) || !load_wpnav_navaids(1) ||
        !load_wpnav_airways(1))
        return false;
    // The slot numbers 0, 6 and 8 are the same ones `procedure` is given below; reading must come
    // first because the lookup sees only lists already filled.
    procedure_file_read(0, "KSEA");
    procedure_file_read(6, "KPDX");
    procedure_file_read(8, "KPDX");
    if (!add_procedure(procedure(0, "OLYMP2"), LegType::kSid, WaypointType::kSid)) return false;
    add_airway("CHEHA", 46.65, -122.95);
    add_airway("LEWIS", 46.3, -122.9);
    if (!add_procedure(procedure(6, "COLUM1"), LegType::kStar, WaypointType::kStar) ||
        !add_procedure(procedure(8, "I10R"), LegType::kApproach, WaypointType::kApproach))
        return false;
    // The approach's missed-approach point is the runway.
    for (FlightPlanLeg* l = g_route_heads[0]; l; l = l->next)
        if (l->map) {
            std::strcpy(l->name, "RW10R");
            std::strcpy(l->name1, "RW10R");
            // The name has changed since the leg was made, so it gets a fresh key.
            leg_new_key(l);
            l->type = LegType::kRunway;
        }
    route_tidy(0);
    const RunwayRecord* sea = runway("KSEA", "16L");
    const RunwayRecord* pdx = runway("KPDX", "10R");
    if (!sea || !pdx) return false;
    g_origin_runways[0][0] = *sea;
    g_dest_runways[0][0] = *pdx;
    g_dest_runway_data[0].runway = *pdx;
    std::strcpy(g_origin_idents[0], "KSEA");
    std::strcpy(g_dest_idents[0], "KPDX");
    // The from leg is kept outside list 0, and is in place before the path and its lengths are
    // laid.
    g_from_legs[0] = route_leg_new("RW16L", sea->threshold.lat, sea->threshold.lon, LegType::kFix);
    g_position = sea->threshold;
    lay_straight_path(0);
    from_leg_path_lengths();
    // Routes are numbered from 1 here but indexed from 0: active route 1 is the list at
    // `g_route_heads[0]`.
    g_active_route = 1;
    g_cruise_alt = 20000;
    g_zfw = 55000.0;
    // Fuel is not set on its own; it is the difference, 63,000 - 55,000 = 8,000 kg.
    g_gross_weight = 63000.0;
    g_fuel_reserves = 2000.0;
    g_cost_index = 30;
    g_flight_phase = FlightPhase::Preflight;
    g_n1_limit_sel = kN1Clb;   // as the FMC step selects it before takeoff
    token_record(kTokOnGround)->value.n = 1.0;
    token_record(kTokAltitude)->value.n = sea->elevation_ft;
    g_pred_rebuild = 1;
    return true;
}

void demo_route_clear() {
    for (int32_t list = 0; list < kRouteLists; ++list) leg_list_free(list);
    g_active_route = 0;
    g_n1_limit_sel = 0;
    g_position = kUnsetPosition;
    g_cruise_alt = 0;
    // Weights, reserves and cost index go back to -1, not 0, so that unset stays distinct from an
    // entered zero.
    g_zfw = g_gross_weight = -1.0;
    g_fuel_reserves = -1.0;
    g_cost_index = -1;
    g_pred_rebuild = g_pred_in_progress = 0;
    g_vertical_path_count = g_trajectory_count = 0;
    token_record(kTokOnGround)->value.n = 0.0;
    route_markers_clear();
    g_step_climb_count = g_step_climb_kept = 0;
    g_step_climb_hold = -1;
    for (auto& slot : g_dest_idents) slot[0] = 0;
    for (auto& slot : g_origin_idents) slot[0] = 0;
    g_dest_threshold = kUnsetPosition;
}
