/*
 * Writes the HOLD page's entries straight into the record of one hold leg. A key first calls
 * hold_edit_begin, which settles the list and the hold's number; the entry methods take that
 * HoldEdit and find the leg again by number, so no leg pointer is kept between calls. They use the
 * leg and its record without a test, so found must be true before they are called.
 */
#include "fmc/route/hold_entries.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "base/numeric.h"
#include "base/units.h"
#include "cdu/screen/cdu_screen.h"
#include "fmc/core/fmc_values.h"
#include "fmc/route/active_route.h"
#include "fmc/route/holds.h"
#include "fmc/route/leg_constraints.h"
#include "fmc/route/route_list.h"
#include "fmc/route/rte_edits.h"
#include "perf/airspeed.h"
#include "perf/wind_components.h"
#include "sim/sim_mirror.h"
#include "sim/token_ids.h"

namespace {

constexpr double kMinLegTas = 150.0;

FlightPlanLeg* hold_leg(const HoldEdit& e) {
    int32_t count = 0;
    for (FlightPlanLeg* leg = g_route_heads[e.list]; leg; leg = leg->next)
        if (leg->type == LegType::kHold && ++count == e.number) return leg;
    return nullptr;
}

// Each upper bound belongs to its sector: 22.5 is N and 22.6 is NE. N is tested first because it
// spans the wrap at 360.
const char* quadrant_of(double radial) {
    if (radial > 337.5 || radial <= 22.5) return "N";
    if (radial <= 67.5) return "NE";
    if (radial <= 112.5) return "E";
    if (radial <= 157.5) return "SE";
    if (radial <= 202.5) return "S";
    if (radial <= 247.5) return "SW";
    if (radial <= 292.5) return "W";
    return "NW";
}

void set_radial(HoldRecord& h, double radial) {
    h.radial = radial;
    std::snprintf(h.quad, sizeof h.quad, "%s", quadrant_of(radial));
}

void mark_if(FlightPlanLeg* leg, bool changed) {
    if (changed) leg->mod_extra[0] = 1;
}

}  // namespace

HoldEdit hold_edit_begin(int32_t cdu) {
    HoldEdit e{};
    e.route = g_rte_shows_rte1[cdu] ? 1 : 2;
    // Must be read before rte_edit_list, which may begin the modification; began compares the
    // state on both sides of that call.
    bool was_pending = route_mod_pending(e.route);
    e.list = rte_edit_list(cdu);
    e.began = !was_pending && route_mod_pending(e.route);
    e.number = g_hold_page[cdu];
    const FlightPlanLeg* leg = hold_leg(e);
    e.found = leg != nullptr && leg->hold != nullptr;
    return e;
}

void hold_enter_radial(const HoldEdit& e, int32_t radial) {
    FlightPlanLeg* leg = hold_leg(e);
    HoldRecord& h = *leg->hold;
    set_radial(h, radial);
    // Radial 200 gives 380, which normalises to an inbound course of 20.
    double inbound = normalise_angle_360(h.radial + 180.0);
    mark_if(leg, inbound != h.inbound_crs);
    h.inbound_crs = inbound;
}

void hold_enter_inbound(const HoldEdit& e, const int32_t* course_given, const char* turn) {
    FlightPlanLeg* leg = hold_leg(e);
    HoldRecord& h = *leg->hold;
    if (course_given != nullptr) {
        double course = normalise_angle_360(*course_given);
        mark_if(leg, course != h.inbound_crs);
        h.inbound_crs = course;
        set_radial(h, normalise_angle_360(course + 180.0));
        if (turn[0]) std::snprintf(h.dir, sizeof h.dir, "%s", turn);
    } else {
        mark_if(leg, std::strcmp(h.dir, turn) != 0);
        std::snprintf(h.dir, sizeof h.dir, "%s", turn);
    }
}

void hold_enter_leg_time(const HoldEdit& e, double minutes) {
    FlightPlanLeg* leg = hold_leg(e);
    HoldRecord& h = *leg->hold;
    // -1.0 marks the form not in use, so going from a distance to a time counts as a change even
    // when the minutes are equal.
    mark_if(leg, h.leg_time != minutes || h.leg_dist != -1.0);
    h.leg_time = minutes;
    h.leg_dist = -1.0;
    double tas = airspeed_cas_to_tas(tok(kTokAirspeed), tok(kTokAltitude), tok(kTokOutsideAirTemp), 1, 0.0, 0, 0,
                                     g_gross_weight_kg / kKgPerPound);
    // At the floor of 150 knots with no wind, 1.5 minutes gives 3.75 NM, and 0.5 minutes counts as
    // one, giving 2.5 NM.
    tas = std::max(tas, kMinLegTas);
    // Below a minute the leg is the distance of one minute.
    h.hold_speed_dist = (tas + g_wind_along_track) * (minutes < 1.0 ? 1.0 : minutes) / 60.0;
}

void hold_enter_leg_distance(const HoldEdit& e, double nm) {
    FlightPlanLeg* leg = hold_leg(e);
    mark_if(leg, leg->hold->leg_dist != nm || leg->hold->leg_time != -1.0);
    leg->hold->leg_dist = nm;
    leg->hold->leg_time = -1.0;
}

int32_t hold_enter_constraint(int32_t cdu, const HoldEdit& e) { return leg_set_constraint(cdu, e.list, hold_leg(e)); }

void hold_enter_efc(const HoldEdit& e, int32_t seconds) { hold_leg(e)->hold->efc_time = seconds; }
