// The FMC step's route upkeep: hold leg lengths, the FIX INFO cadence, the markers kept on the path between
// prediction cycles, the destination threshold, the prediction schedule and the path deviations.
#include <algorithm>
#include "base/load_values.h"
#include "base/numeric.h"
#include "cdu/keys/cdu_selections.h"
#include <cmath>
#include <cstring>
#include <initializer_list>

#include "fmc/core/fix_info.h"
#include "fmc/core/distance_to_go.h"
#include "fmc/core/fix_info_records.h"
#include "fmc/core/fmc_cdu.h"
#include "fmc/core/fmc_steps.h"
#include "fmc/core/fmc_values.h"
#include "fmc/core/path_deviations.h"
#include "fmc/core/path_work.h"
#include "fmc/core/predictions.h"
#include "fmc/core/route_markers.h"
#include "fmc/core/trajectory.h"
#include "fmc/route/route_legs.h"
#include "fmc/route/route_path.h"
#include "fmc/route/route_path_state.h"
#include "fmc/route/route_tidy.h"
#include "navdb/procedures.h"
#include "perf/atmosphere.h"
#include "sim/magvar.h"
#include "sim/module_context.h"
#include "sim/sim_mirror.h"
#include "sim/sim_state.h"
#include "state/options.h"
#include "systems/irs_model.h"

namespace {

int32_t s_fix_info_cycle = 216;   // steps down to -1, then 216 again: a cycle of 218 updates
int32_t s_fix_info_refresh = 9;

constexpr int32_t kMarkerTimer = 180;
// Compared with ==, so it has to be assigned exactly and kept out of the smoothing in
// path_values_update, which would turn it into a large but seemingly real deviation.
constexpr double kUnsetDeviation = -100000.0;

bool valid(LatLon p) { return latlon_valid(&p); }
bool paused() { return g_sim_paused != 0 || g_slew_active != 0; }

int32_t active_list() { return route_list_of(g_active_route, 0); }

// Predictions can run for the route (1 or 2) when it is the active one and the performance data is complete.
bool predictions_possible(int32_t route) {
    return g_gross_weight > 0.0 && g_fuel_reserves >= 0.0 && g_cost_index >= 0 && g_cruise_alt > 0 &&
           valid(g_position) && !(g_fmc_failed[0] && g_fmc_failed[1]) && route_number_valid(route) &&
           g_active_route == route && !g_rte_activate_pending[route - 1];
}

FlightPlanLeg* leg_by_key(int32_t list, const char* key) {
    // An empty or unknown key leaves null, which callers use to tell that the marker's leg has
    // gone.
    FlightPlanLeg* leg = nullptr;
    if (key[0]) leg_find_by_key(list, key, &leg);
    return leg;
}

FlightPlanLeg* first_end_leg(int32_t list) {
    for (FlightPlanLeg* l = g_route_heads[list]; l; l = l->next)
        if (l->map || l->type == LegType::kRunway) return l;
    return nullptr;
}

void empty_trajectories() {
    // Clears only the entries in use, with the count capped at the array size. The counts go to
    // zero last because they give the length to clear.
    if (g_vertical_path_count > 0)
        std::memset(g_vertical_path, 0, sizeof(TrajectoryPoint) * static_cast<size_t>(std::min(g_vertical_path_count, kTrajectoryPoints)));
    if (g_trajectory_count > 0)
        std::memset(g_trajectory, 0, sizeof(TrajectoryPoint) * static_cast<size_t>(std::min(g_trajectory_count, kTrajectoryPoints)));
    g_vertical_path_count = g_trajectory_count = 0;
}

// The number passed along is the phase rule for markers_reevaluate: 0 top of climb, 1 top of
// descent, 2 no phase limit. Speed markers and the destination marker are left out because they
// have updates of their own.
template <class F>
void each_kept_marker(F f) {
    f(g_tc_marker, 0);
    f(g_td_marker, 1);
    for (int i = 0; i < kRouteMarkerListSize; ++i) {
        f(g_step_climb_markers[i], 2);
        f(g_route_markers[i], 2);
        f(g_step_descent_markers[i], 2);
    }
}

void speed_markers_update() {
    if (!valid(g_position)) return;
    for (RouteMarker& m : g_speed_markers) {
        if (m.route < 0 || m.route > 3 || !g_route_heads[m.route]) continue;
        if (!paused() && m.display_timer >= 0) --m.display_timer;
        FlightPlanLeg* leg = leg_by_key(m.route, m.name);
        m.position = route_point_at_distance(m.route, leg, -m.distance_before_leg);
        if (FlightPlanLeg* end = leg_by_key(m.route, m.end_name))
            m.end_position = route_point_at_distance(m.route, end, -m.end_distance_before_leg);
        double to_go = 0.0;
        // A marker before the first leg is still ahead only if it lies between the aircraft and
        // that leg. At 5 NM before the leg it counts with 8 NM to go, but not with 3, and to_go
        // then stays 0. The distance is the one path_values_update last stored.
        if (leg && (leg != g_route_heads[m.route] ||
                    (m.distance_before_leg >= 0.0 && m.distance_before_leg <= g_dist_to_active_wpt)))
            to_go = distance_to_go(m.route, leg, m.distance_before_leg);
        if (to_go > 0.0) {
            m.distance_from_aircraft = to_go;
            m.display_timer = kMarkerTimer;
        } else {
            // A marker just passed keeps a tiny positive distance until its timer runs out, so it
            // still reads as ahead for a while; after that -1 marks it as gone.
            m.distance_from_aircraft = m.display_timer < 0 ? -1.0 : 0.00001;
        }
    }
}

void runway_marker_update() {
    const int32_t list = active_list();
    if (list < 0) {
        route_marker_init(&g_dest_marker);
        return;
    }
    route_set_end_leg(list);
    FlightPlanLeg* end = nullptr;
    for (FlightPlanLeg* l = g_route_heads[list]; l && !end; l = l->next)
        if (l->map) end = l;
    if (!end || end->type != LegType::kRunway || !valid(g_position)) {
        route_marker_init(&g_dest_marker);
        return;
    }
    const int32_t n = std::clamp(end->segment_count[0], 0, 6);
    // The leg's own position is the fallback; the point of its last path segment is preferred when
    // there is one and it is valid. The clamp keeps a bad count from indexing outside the
    // segments.
    LatLon p{end->lat, end->lon};
    if (n >= 1 && valid(LatLon{end->segments[0][n - 1].lat, end->segments[0][n - 1].lon}))
        p = LatLon{end->segments[0][n - 1].lat, end->segments[0][n - 1].lon};
    g_dest_marker.position = p;
    g_dest_marker.time = end->pred_time;
    g_dest_marker.fuel = end->pred_fuel;
    g_dest_marker.distance_from_aircraft = distance_to_go(list, end, 0.0);
}

LatLon dest_threshold() {
    const int32_t list = active_list();
    if (list < 0) return kUnsetPosition;
    const int32_t r = list, slot = route_slot_of(list);
    const char* runway = nullptr;
    // Row 8 is asked before row 6, and the first with a transition decides the runway name. Row 6
    // therefore counts only when row 8 names none.
    for (int32_t kind : {8, 6})
        if (const ProcedureLeg* p = g_selected_procedures[r * 10 + kind][0]; p && p->transition[0]) {
            runway = p->transition;
            break;
        }
    if (runway) {
        for (const RunwayRecord& rw : g_dest_runways[slot])
            if (rw.designator[0] && std::strcmp(rw.designator, runway) == 0) return rw.threshold;
    }
    // Reached when no procedure names a runway, or when the named one is not in the destination's
    // list. An index out of range or an empty designator leaves the threshold unset.
    const int32_t index = g_vfr_runway_index[r][1][0];
    if (index >= 0 && index < kRouteRunwayListSize && g_dest_runways[slot][index].designator[0])
        return g_dest_runways[slot][index].threshold;
    return kUnsetPosition;
}

// The way to the active waypoint as the LEGS and PROGRESS pages give it: straight from the aircraft.
double to_active_waypoint(const FlightPlanLeg* first) {
    const LatLon at{first->lat, first->lon};
    return valid(g_position) && valid(at) ? gc_distance_nm(&g_position, &at) : 0.0;
}

double dist_to_runway() {
    const int32_t list = active_list();
    // Without a route the straight line to the threshold has to do; 0 is returned when either end
    // is unknown.
    if (list < 0 || !g_route_heads[list])
        return valid(g_position) && valid(g_dest_threshold) ? gc_distance_nm(&g_position, &g_dest_threshold) : 0.0;
    double sum = to_active_waypoint(g_route_heads[list]);
    const FlightPlanLeg* last_valid = nullptr;
    for (const FlightPlanLeg* l = g_route_heads[list]; l; l = l->next) {
        // The first leg's path length is left out because the straight distance from the aircraft
        // stands in for it. With 10 NM to the active waypoint, legs of 20 and 30 and a last gap of
        // 0.5 to the threshold, the result is 60.5.
        if (l != g_route_heads[list]) sum += l->path_dist;
        if (valid(LatLon{l->lat, l->lon})) last_valid = l;
        // Legs beyond the end leg belong to the missed approach and must not lengthen the way to
        // the runway.
        if (l->map) break;
    }
    if (last_valid && valid(g_dest_threshold)) {
        LatLon p{last_valid->lat, last_valid->lon};
        sum += gc_distance_nm(&p, &g_dest_threshold);
    }
    return sum;
}

void schedule_step() {
    if (!predictions_possible(g_active_route)) {
        g_pred_request = g_pred_hold_request = 0;
        // Primes a start: on the first update where predictions are possible again, the countdown
        // drops from 1 to 0 and triggers a run with a rebuild. Old markers and paths are dropped
        // meanwhile so that nothing stale is shown.
        if (g_frame_count >= 11) g_pred_countdown = 1;
        g_pred_rebuild = 1;
        g_pred_in_progress = 0;
        route_markers_invalidate();
        empty_trajectories();
        return;
    }
    // Stops at -1, which is idle; 0 is seen for one update and triggers a run.
    if (g_pred_countdown >= 0) --g_pred_countdown;
    ++g_pred_frame_counter;
    enum { kTrigger, kStart, kContinue } choice;
    // The counter returns to 0 at each trigger, so without other cause the predictions are renewed
    // 200 updates after the last one.
    if (g_pred_frame_counter % 200 == 0 || g_pred_request || g_pred_countdown == 0) {
        choice = kTrigger;
    } else if (g_pred_retry_count > 0 && !g_pred_hold_request) {
        // A retry waits for the cycle in progress to end and then triggers the next, so a rebuild
        // is followed by a second run.
        choice = g_pred_in_progress ? kContinue : kTrigger;
    } else {
        // A hold request starts a new cycle without going through the trigger branch, so the frame
        // counter, countdown and retry count keep their values and the rebuild flag is used as it
        // stands.
        choice = g_pred_hold_request == 1 ? kStart : kContinue;
    }
    uint8_t rebuild = g_pred_rebuild;
    if (choice == kTrigger) {
        // A request with rebuild and an expired countdown each ask for one retry. The retry itself
        // takes the last branch, which counts down from 1 to 0 and so ends the chain. A plain
        // request with no retry left keeps the rebuild flag unchanged.
        if (g_pred_request && g_pred_rebuild) {
            g_pred_retry_count = 1;
            rebuild = 1;
        } else if (g_pred_countdown == 0) {
            g_pred_retry_count = 1;
            rebuild = 1;
        } else if (g_pred_retry_count > 0) {
            --g_pred_retry_count;
            rebuild = 1;
        }
        g_pred_request = 0;
        g_pred_frame_counter = 0;
        g_pred_countdown = -1;
        choice = kStart;
    }
    if (choice == kStart) {
        g_pred_hold_request = 0;
        // Stored before predictions_run, so the flag already holds this run's choice when the
        // cycle starts.
        g_pred_rebuild = rebuild;
        if (predictions_run()) {
            // The order matters. The flag is set before predictions_markers, which may end the
            // cycle in the same call, and the old markers are invalidated only after a successful
            // start but before new ones are placed. A failed start leaves them valid.
            g_pred_in_progress = 1;
            route_markers_invalidate();
            predictions_markers();
        } else {
            g_pred_in_progress = 0;
        }
    } else if (g_pred_in_progress) {
        predictions_markers();
    }
}

void markers_reevaluate() {
    const int32_t list = active_list();
    each_kept_marker([&](RouteMarker& m, int rule) {
        if (list < 0) {
            route_marker_init(&m);
            return;
        }
        // Leaves a marker alone when it is invalid, its time is up and no cycle is running. During
        // a cycle the valid flags have just been cleared, so they cannot decide and the marker is
        // examined further.
        if (!m.valid && !g_pred_in_progress && m.display_timer < 0) return;
        // Relies on the order of the FlightPhase values: top of climb is kept up only before
        // cruise, top of descent only before descent.
        const bool phase_ok = rule == 0 ? g_flight_phase < FlightPhase::Cruise : rule == 1 ? g_flight_phase < FlightPhase::Descent : true;
        FlightPlanLeg* leg = leg_by_key(list, m.name);
        // A marker whose leg has gone is reset at once, while one that is merely past its phase
        // stays until its timer runs out.
        if (!leg || (!phase_ok && m.display_timer < 0)) {
            route_marker_init(&m);
        } else if (phase_ok && valid(m.position)) {
            m.display_timer = kMarkerTimer;
            // Worked out anew from the leg, so the marker follows a changed path. The negative
            // distance means before the leg: 12 stored asks for the point 12 NM short of it.
            m.position = route_point_at_distance(list, leg, -m.distance_before_leg);
        }
    });
}

void legs_after_end_reset() {
    for (int32_t list = 0; list < kRouteLists; ++list)
        if (FlightPlanLeg* end = first_end_leg(list))
            for (FlightPlanLeg* l = end->next; l; l = l->next) leg_reset_predictions(list, l);
}

void missed_approach_marks() {
    const int32_t list = active_list();
    if (list < 0) return;
    bool after = false;
    for (FlightPlanLeg* l = g_route_heads[list]; l; l = l->next) {
        // Set before the map test, so the end leg itself gets 0 and the legs after it get 1.
        l->missed_approach = after ? 1 : 0;
        if (l->map) after = true;
    }
}

}  // namespace

void route_marker_timers_count() {
    each_kept_marker([](RouteMarker& m, int) {
        if (m.display_timer >= 0) --m.display_timer;
    });
}

void hold_leg_lengths_update() {
    for (int32_t list = 0; list < kRouteLists; ++list) {
        for (FlightPlanLeg* leg = g_route_heads[list]; leg; leg = leg->next) {
            // A leg distance of zero or more was given as such and needs no length worked out from
            // time and speed.
            if (leg->type != LegType::kHold || !leg->hold || leg->hold->leg_dist >= 0.0) continue;
            // The active leg uses the altitude flown now, later legs the predicted one. The
            // constraint then bounds it: 10000 ft predicted against a window of 8000 to 6000 gives
            // 8000.
            double alt = leg == g_route_heads[list] ? g_indicated_altitude[0].value : leg->pred_alt;
            switch (leg->alt_kind) {
                case AltitudeConstraint::kAtOrBelow: alt = std::min(alt, static_cast<double>(leg->alt1)); break;
                case AltitudeConstraint::kAtOrAbove: alt = std::max(alt, static_cast<double>(leg->alt2)); break;
                case AltitudeConstraint::kWindow: alt = std::max(std::min(alt, static_cast<double>(leg->alt1)), static_cast<double>(leg->alt2)); break;
                case AltitudeConstraint::kAt: alt = leg->alt1; break;
                default: break;
            }
            double t = isa_temperature_c(alt);
            // A deviation of -1000 means none was given, and the standard temperature is kept.
            if (leg->flt_phase == LegPhase::kCruise && g_isa_dev != -1000.0) t += g_isa_dev;
            if (leg->flt_phase == LegPhase::kDescent && g_descent_isa_dev != -1000.0) t += g_descent_isa_dev;
            const double speed = leg_predicted_speed(list, leg, t, 0.0, 0, 0);
            // Minutes times knots over 60 gives NM: 1.5 minutes at 210 knots is 5.25. The floors
            // keep a negative time or a very low predicted speed from giving a useless length.
            leg->hold->hold_speed_dist = std::max(0.0, leg->hold->leg_time) * std::max(100.0, speed) / 60.0;
        }
    }
}

void fix_info_upkeep() {
    const int records = g_options.STDfix ? 2 : kFixInfoRecords;
    // Each record has its own step of the cycle, 36 apart, so the abeam work is spread out and no
    // two records are done in one update.
    for (int i = 0; i < records; ++i)
        if (g_fix_info[i].ident[0] && s_fix_info_cycle == 36 * i && !fix_info_abeam_point(i))
            g_fix_info[i].crossing_found = 0;
    if (--s_fix_info_cycle < -1) s_fix_info_cycle = 216;
    for (int32_t& delay : g_fix_abeam_delay)
        if (delay >= 0) --delay;
    // The rest runs on every ninth update. The counter is reset before the position test, so a
    // missing position costs a full interval.
    if (--s_fix_info_refresh > 0) return;
    s_fix_info_refresh = 9;
    if (!valid(g_position)) return;
    for (int i = 0; i < records; ++i) {
        FixInfoRecord& r = g_fix_info[i];
        if (!r.ident[0] || !valid(r.position)) continue;
        r.bearing = gc_initial_course(&r.position, &g_position) + magvar_at(&r.position);
        r.distance = gc_distance_nm(&r.position, &g_position);
    }
    fix_info_update();
}

void init_ref_names_upkeep() {
    // The offset's start and end names of each route, shown on the LATERAL OFFSET page, go once no leg of
    // the route's own list bears them as its name or ident; the modification's are checked at EXEC.
    auto named = [](int32_t list, const char* text) {
        for (const FlightPlanLeg* leg = g_route_heads[list]; leg; leg = leg->next)
            if (std::strcmp(leg->name1, text) == 0 || std::strcmp(leg->name, text) == 0) return true;
        return false;
    };
    for (int32_t list : {kRte1, kRte2}) {
        // Two slots per list: the even one belongs to the route itself, and the odd one is not
        // touched here.
        const int32_t slot = list * 2;
        for (char* name : {g_offset_start[slot], g_offset_end[slot]})
            if (name[0] && !named(list, name)) name[0] = '\0';
    }
}

void route_markers_update() {
    speed_markers_update();
    if (g_frame_count >= 11) runway_marker_update();
    // The threshold comes before the distance, because dist_to_runway measures its last stretch to
    // g_dest_threshold.
    g_dest_threshold = dest_threshold();
    g_dist_to_runway = dist_to_runway();
}

void prediction_schedule() {
    schedule_step();
    // Every sixth tick of an 18 per second count, thus about three times a second.
    if (saturate_to_i64(g_tok_tick18.value.n) % 6 == 0) markers_reevaluate();
    for (int32_t route = 1; route <= 2; ++route) {
        // The route that is not active never qualifies, so its legs are cleared here on each call,
        // in both of its lists.
        if (predictions_possible(route)) continue;
        for (int32_t state = 0; state < 2; ++state) {
            const int32_t list = route_list_of(route, state);
            for (FlightPlanLeg* l = list >= 0 ? g_route_heads[list] : nullptr; l; l = l->next)
                leg_reset_predictions(list, l);
        }
    }
    // Comes after schedule_step, so values the prediction has just written beyond the end leg are
    // removed in the same update.
    legs_after_end_reset();
    missed_approach_marks();
    if (!predictions_possible(1) && !predictions_possible(2))
        for (FixInfoRecord& r : g_fix_info)
            for (int e = 0; e <= kFixInfoEntries; ++e) {
                FixCrossing& c = e < kFixInfoEntries ? r.entries[e] : r.abeam;
                c.pred_alt = -1000;
                c.eta = -1;
            }
}

void path_values_update() {
    const int32_t list = active_list();
    g_lnav_list = list;
    if (list < 0 || !g_route_heads[list] || (g_fmc_failed[0] && g_fmc_failed[1])) {
        // All three take the exact unset value, so the next usable deviation is adopted whole
        // instead of being blended with it.
        g_xtk_error = g_vnav_path_dev = g_vnav_path_dev_display = kUnsetDeviation;
        g_active_leg = nullptr;
        g_active_segment = -1;
        g_dist_to_active_wpt = 0.0;
        return;
    }
    g_xtk_error = lnav_cross_track();
    const FlightPlanLeg* first = g_route_heads[list];
    if (valid(g_position) && valid(LatLon{first->lat, first->lon}) && g_vertical_path_count > 0) {
        const double v = vnav_path_deviation();
        double& d = g_vnav_path_dev;
        // The first value is taken as it is. After that a growing deviation moves 1 percent per
        // update and a shrinking one 1.5 percent: from 100, an input of 200 gives 101 and an input
        // of 0 gives 98.5.
        if (d == kUnsetDeviation) d = v;
        else if ((v > d && d > 0.0) || (v < d && d < 0.0)) d = d * 0.99 + v * 0.01;
        else d = v * 0.015 + d * 0.985;
    } else {
        g_vnav_path_dev = kUnsetDeviation;
    }
    g_dist_to_active_wpt = g_active_leg ? dist_to_active_wpt() : 0.0;

    double& e = g_vnav_path_dev_display;
    const double d = g_vnav_path_dev;
    // Gaining or losing the deviation passes straight to the display value, so the unset value is
    // never averaged.
    if (e == kUnsetDeviation || d == kUnsetDeviation) {
        e = d;
        return;
    }
    if (g_sim_paused) return;
    // True when the new deviation lies between zero and the displayed one.
    const bool toward_zero = (d >= 0.0 && d <= e) || (d <= 0.0 && d >= e);
    // Three stages. While the count is positive, growth is followed at 0.05 percent per update; at
    // zero, at 0.5 percent, so 300 shown against 1300 becomes 305. In both, a move toward zero is
    // shown at once. Below zero, each update closes 5 percent of the gap in either direction.
    if (g_vnav_dev_settle > 0) {
        --g_vnav_dev_settle;
        e = toward_zero ? d : e * 0.9995 + d * 0.0005;
    } else if (g_vnav_dev_settle < 0) {
        e = e * 0.95 + d * 0.05;
    } else {
        e = toward_zero ? d : e * 0.995 + d * 0.005;
        // Once the display is within 100 of the deviation it goes over to the quicker 5 percent
        // smoothing. A move toward zero gets there at once, since the gap is then 0.
        if (std::fabs(e - d) < 100.0) g_vnav_dev_settle = -1;
    }
}

LOAD_VALUES(s_fix_info_cycle, s_fix_info_refresh)
