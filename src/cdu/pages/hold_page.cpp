// RTE HOLD: one hold of the shown route a page (fix, quadrant and radial, inbound course and turn, leg time or
// distance, the fix's constraint, FIX ETA, EFC, the holding time the destination fuel allows and the best
// holding speed), and the ERASE, NEXT HOLD and EXIT HOLD prompts. Without that hold the CDU goes back to
// RTE LEGS page 1.
#include <algorithm>
#include <cstdio>

#include "cdu/pages/cdu_pages.h"
#include "base/units.h"
#include "cdu/pages/legs_columns.h"
#include "cdu/pages/page_draw.h"
#include "cdu/pages/page_route.h"
#include "fmc/route/active_route.h"
#include "fmc/core/fmc_values.h"
#include "fmc/core/route_markers.h"
#include "fmc/route/holds.h"
#include "fmc/route/route_list.h"
#include "fmc/route/rte_edits.h"
#include "fmc/route/route_page_entries.h"
#include "navdb/procedures.h"
#include "perf/drag.h"
#include "perf/engine_model.h"
#include "perf/fmc_lookups.h"
#include "sim/sim_mirror.h"
#include "sim/token_ids.h"

namespace {

constexpr int32_t kDay = 86400;
// With more recorded holds than this, the NEXT HOLD prompt is no longer offered.
constexpr int32_t kMaxHoldsForNext = 4;

int32_t mag(bool active) { return active ? kCduMagenta : kCduWhite; }

// 0 or less is no reference altitude: the current altitude.
double reference_altitude(const FlightPlanLeg* h) { return h->reserved > 0 ? h->reserved : -1000.0; }

// While a route is active the title names that route, even if the page was asked for the other
// one. A pending change is tested first, so MOD replaces ACT; ACT needs a hold as the route's
// first leg. "RTE" starts at column 6 in all three forms.
void title(int32_t cdu, int32_t route_shown) {
    int32_t route = route_active() ? g_active_route : route_shown;
    bool pending = route_mod_pending(route);
    const FlightPlanLeg* head = g_route_heads[route == 1 ? kRte1 : kRte2];
    if (g_active_route == route && pending) {
        page_put(cdu, "MOD", 0, 2, kLarge, kCduReverse);
        page_putf(cdu, 0, 6, kLarge, kCduWhite, "RTE %d HOLD", route);
    } else if (g_active_route == route && head && head->type == LegType::kHold) {
        page_putf(cdu, 0, 2, kLarge, kCduWhite, "ACT RTE %d HOLD", route);
    } else {
        page_putf(cdu, 0, 6, kLarge, kCduWhite, "RTE %d HOLD", route);
    }
}

void labels(int32_t cdu) {
    page_put(cdu, " FIX", 1, 0, kSmall);
    page_put(cdu, "SPD/TGT ALT", 1, 13, kSmall);
    page_put(cdu, " QUAD/RADIAL", 3, 0, kSmall);
    page_put(cdu, "FIX ETA", 3, 17, kSmall);
    page_put(cdu, " INBD CRS/DIR", 5, 0, kSmall);
    page_put(cdu, "EFC TIME", 5, 16, kSmall);
    page_put(cdu, " LEG TIME", 7, 0, kSmall);
    page_put(cdu, "HOLD AVAIL", 7, 14, kSmall);
    page_put(cdu, " LEG DIST", 9, 0, kSmall);
    page_put(cdu, "BEST SPEED", 9, 14, kSmall);
}

void left_values(int32_t cdu, const HoldRecord& h, bool active) {
    // An empty quadrant stands for a missing radial too; the radial is not tested by itself.
    if (h.quad[0] == '\0') {
        page_put(cdu, "--/---", 4, 0);
    } else {
        // The parts meet without a gap: a quadrant "NE/" fills columns 0 to 2, radial "045"
        // columns 3 to 5, and the degree sign column 6.
        page_putf_right(cdu, 4, 5, kLarge, mag(active), "%03.0f", h.radial);
        page_putf_right(cdu, 4, 2, kLarge, mag(active), "%s/", h.quad);
        page_put(cdu, " ", 4, 6, kLarge, active ? kCduMagentaDegree : kCduDegree);
    }
    if (h.inbound_crs >= 0.0) {
        page_putf_right(cdu, 6, 10, kLarge, mag(active), "%03.0f /%s TURN", h.inbound_crs, h.dir);
        // With a one-letter direction, "045 /R TURN" fills columns 0 to 10 and leaves a space at
        // column 3 for the degree sign. It has to be drawn after the text, whose space covers the
        // same cell.
        page_put(cdu, " ", 6, 3, kLarge, active ? kCduMagentaDegree : kCduDegree);
    }
    if (h.leg_time < 0.0) {
        page_put(cdu, "-.-", 8, 0);
        page_put(cdu, "MIN", 8, 4, kSmall);
    } else {
        page_putf(cdu, 8, 0, kLarge, mag(active), "%.1f", h.leg_time);
        page_put(cdu, "MIN", 8, 4, kSmall, mag(active));
    }
    if (h.leg_dist < 0.0) {
        page_put(cdu, "--.-", 10, 0);
        page_put(cdu, "NM", 10, 4, kSmall);
    } else {
        page_putf_right(cdu, 10, 3, kLarge, mag(active), "%.1f", h.leg_dist);
        page_put(cdu, "NM", 10, 4, kSmall, mag(active));
    }
}

// A window constraint moves the slash from column 17 to 11, leaving six more columns for the
// altitude part. Speed text and dashes are placed from the slash, so they move with it.
void speed_column(int32_t cdu, const FlightPlanLeg* leg, bool active) {
    int32_t shift = leg->alt_kind == AltitudeConstraint::kWindow ? 6 : 0;
    int32_t slash = 17 - shift;
    if (!legs_has_speed(leg)) {
        page_put(cdu, "---/", 2, slash - 3, kLarge, leg->mod_speed ? kCduReverse : kCduWhite);
        return;
    }
    char text[16];
    legs_speed_text(leg, text, sizeof text);
    // A speed that is no constraint is small and never magenta. Reverse video for a modified speed
    // takes precedence over the active leg's colour.
    if (!leg->speed_constraint)
        page_put_right(cdu, text, 2, slash - 1, kSmall, leg->mod_speed ? kCduReverse : kCduWhite);
    else
        page_put_right(cdu, text, 2, slash - 1, kLarge, leg->mod_speed ? kCduReverse : mag(active));
    // The slash is reversed only when speed and altitude are both modified, so that the two
    // reversed fields join into one.
    page_put(cdu, "/", 2, slash, kLarge, leg->mod_alt && leg->mod_speed ? kCduReverse : kCduWhite);
}

void fix_eta(int32_t cdu, const HoldRecord& h) {
    // A negative prediction leaves the whole field blank, including the Z.
    if (h.pred_time < 0) return;
    // The 64-bit sum cannot overflow for a large pred_time, and the remainder wraps it past
    // midnight: 23:50 plus 1200 s leaves 600 s, shown as 0010.0.
    int64_t t = int64_t{static_cast<int32_t>(tok(kTokZuluHour))} * 3600 +
                static_cast<int32_t>(tok(kTokZuluMinute)) * 60 + h.pred_time;
    t %= kDay;
    int32_t hours = static_cast<int32_t>(t / 3600);
    int32_t minutes = static_cast<int32_t>((t - hours * 3600) / 60);
    int32_t seconds = static_cast<int32_t>(t - hours * 3600 - minutes * 60);
    // Rounds to the nearest tenth of a minute: 45 s is 7 tenths with 3 s left over, giving 8. The
    // carries below must run from tenths to minutes to hours, as each can cause the next.
    int32_t tenths = seconds / 6 + (seconds % 6 >= 3 ? 1 : 0);
    if (tenths == 10) {
        tenths = 0;
        ++minutes;
    }
    if (minutes == 60) {
        minutes = 0;
        ++hours;
    }
    if (hours == 24) hours = 0;
    page_putf_right(cdu, 4, 22, kLarge, kCduWhite, "%02d%02d.%d", hours, minutes, tenths);
    page_put(cdu, "Z", 4, 23, kSmall);
}

void efc_time(int32_t cdu, const HoldRecord& h) {
    if (h.efc_time >= 0) {
        // Whole days are removed and odd seconds dropped: 45296 shows as 1234. Unlike FIX ETA, a
        // missing time shows dashes and keeps its Z.
        int32_t t = h.efc_time % kDay;
        page_putf_right(cdu, 6, 22, kLarge, kCduWhite, "%02d%02d", t / 3600, (t % 3600) / 60);
    } else {
        page_put(cdu, "----", 6, 19);
    }
    page_put(cdu, "Z", 6, 23, kSmall);
}

// Holding fuel flow of both engines, kg/h: each engine gives half the drag at the holding speed (the engine
// model's ten-halving lever search), at that N1's fuel flow.
double holding_fuel_flow(double speed) {
    // Air data are those at the aircraft now, not at the hold's altitude; the hold affects the
    // result just through the speed passed in.
    double altitude = tok(kTokAltitude), temperature = tok(kTokOutsideAirTemp), pressure = tok(kTokStaticPressure);
    // The drag and engine functions are given pounds, so the kilogram weight is converted here and
    // the flow converted back in the return line.
    double weight = g_gross_weight_kg / kKgPerPound;
    double need = 0.5 * perf_table_weight_speed_alt(altitude, speed, weight, 0, 0.0);
    double n1 = lever_for_thrust(need, altitude, speed, pressure, 1, temperature, 1, weight);
    return engine_fuel_flow(n1, altitude, speed, temperature, pressure, weight) * 2.0 * kKgPerPound;
}

// The time the fuel above the reserves lasts at the destination, holding here.
void hold_available(int32_t cdu, const FlightPlanLeg* leg) {
    double fuel = g_dest_marker.fuel, reserves = g_fuel_reserves;
    // Written as negated comparisons so that a NaN also leaves the field blank, as do missing fuel
    // figures and fuel at or below the reserves.
    if (!(fuel > 0.0) || !(reserves > 0.0) || !(fuel - reserves > 0.0)) return;
    // The clamp applies to the fuel calculation; the BEST SPEED line prints the same lookup
    // without it.
    double speed = std::clamp(perf_lookup_gw_alt(reference_altitude(leg)), 180.0, 280.0);
    double flow = holding_fuel_flow(speed);
    if (!(flow > 0.0)) return;
    // With 3000 kg above the reserves and a flow of 2400 kg/h this gives 4500 s, or 75 minutes,
    // shown as "1+15".
    double seconds = (fuel - reserves) / flow * 3600.0;
    // A tiny flow can give a time too large for an int32_t; this bound keeps the cast below
    // defined.
    if (!(seconds < 1e8)) return;
    int32_t minutes = static_cast<int32_t>(seconds / 60.0);
    page_putf_right(cdu, 8, 23, kLarge, kCduWhite, "%d+%02d", minutes / 60, minutes % 60);
}

// Counts from 1 and includes holds without a record, so the caller must still test leg->hold. An n
// of zero or less finds nothing.
const FlightPlanLeg* nth_hold(const FlightPlanLeg* leg, int32_t n) {
    for (int32_t count = 0; leg; leg = leg->next)
        if (leg->type == LegType::kHold && ++count == n) return leg;
    return nullptr;
}

// Leaves out holds without a record, so the result can be lower than the numbering nth_hold uses.
int32_t recorded_holds(const FlightPlanLeg* leg) {
    int32_t n = 0;
    for (; leg; leg = leg->next)
        if (leg->type == LegType::kHold && leg->hold) ++n;
    return n;
}

}  // namespace

void cdu_page_hold(int32_t cdu) {
    // The cast turns a negative index into a large one, so one comparison rejects both ends.
    if (static_cast<uint32_t>(cdu) > 1) return;
    int32_t route = page_shown_route(cdu);
    int32_t list = page_shown_list(route);
    bool active_route = page_route_active(route), modified = page_route_modified(route);
    const FlightPlanLeg* head = g_route_heads[list];
    page_putf_right(cdu, 0, 22, kSmall, kCduWhite, "%d/%d", g_hold_page[cdu], g_hold_count[cdu]);
    title(cdu, route);
    labels(cdu);
    const FlightPlanLeg* leg = nth_hold(head, g_hold_page[cdu]);
    // Title and labels are already drawn here. The redirect selects the LEGS group and its first
    // sub-page, and the return keeps the missing record from being dereferenced.
    if (leg == nullptr || leg->hold == nullptr) {
        fmc_show_legs_page(cdu, 1);
        g_cdu_page_group[cdu] = kCduGroupLegs;
        g_cdu_subpage[cdu][kCduGroupLegs] = 0;
        return;
    }
    const HoldRecord& h = *leg->hold;
    bool active = leg == head && active_route;
    page_put(cdu, leg->name1, 2, 0, kLarge, leg->mod_inserted ? kCduReverse : mag(active));
    left_values(cdu, h, active);
    legs_altitude_column(cdu, leg, 2, mag(active), kCduWhite);
    speed_column(cdu, leg, active);
    fix_eta(cdu, h);
    efc_time(cdu, h);
    hold_available(cdu, leg);
    page_putf_right(cdu, 10, 21, kLarge, kCduWhite, "%.0f", perf_lookup_gw_alt(reference_altitude(leg)));
    page_put(cdu, "KT", 10, 22, kSmall);
    int32_t holds = recorded_holds(head);
    // Both prompts use the start of row 12, so a pending modification hides NEXT HOLD until it is
    // gone.
    if (modified) page_put(cdu, "<ERASE", 12, 0);
    else if (holds >= 1 && holds <= kMaxHoldsForNext) page_put(cdu, "<NEXT HOLD", 12, 0);
    if (active_route && head && head->type == LegType::kHold) {
        // The exit armed in the MOD copy shows while that copy is the list shown, for either route.
        bool armed = g_hold_exit_armed[modified ? 1 : 0] != 0;
        // The two texts differ by one character, so their start columns do too; both end at column
        // 23.
        if (armed) page_put(cdu, "EXIT ARMED>", 12, 13, kLarge, kCduReverse);
        else page_put(cdu, "EXIT HOLD>", 12, 14);
    }
}
