// RTE LEGS: four legs of the shown route a page with course, distance, ident and speed/altitude, the RNP line,
// and the bottom prompts of the route's state (modification, DIRECT TO, HOLD AT, PLAN map).
#include <cmath>
#include <cstdio>
#include <cstring>

#include "base/geodesy.h"
#include "cdu/keys/cdu_page_state.h"
#include "cdu/keys/nav_options.h"
#include "cdu/keys/vnav_entries.h"
#include "cdu/pages/cdu_pages.h"
#include "cdu/pages/legs_columns.h"
#include "cdu/pages/legs_pages.h"
#include "cdu/pages/page_draw.h"
#include "cdu/pages/page_route.h"
#include "autoflight/autoflight.h"
#include "controls/mcp/efis_panel_records.h"
#include "fmc/route/active_route.h"
#include "displays/map_geometry.h"
#include "fmc/core/fmc_values.h"
#include "fmc/route/abeam_points.h"
#include "fmc/route/holds.h"
#include "fmc/route/legs_edits.h"
#include "fmc/route/route_list.h"
#include "fmc/route/route_records.h"
#include "fmc/route/route_rnp.h"
#include "fmc/route/rte_edits.h"
#include "navdb/procedures.h"
#include "systems/air_ground.h"
#include "systems/irs_model.h"

namespace {


// Taken once per draw and handed to the helpers, so that the title, rows and prompts agree on the
// same route and list.
struct Shown {
    int32_t route;
    int32_t list;
    bool active;
    bool modified;
    const FlightPlanLeg* head;   // first shown leg
};

Shown shown(int32_t cdu) {
    Shown s;
    s.route = page_shown_route(cdu);
    // Each step feeds the next: the route gives the list, and the list gives the head, which is
    // null when there is no leg to show.
    s.list = page_shown_list(s.route);
    s.active = page_route_active(s.route);
    s.modified = page_route_modified(s.route);
    s.head = legs_first_shown(g_route_heads[s.list]);
    return s;
}

bool position_ok(double lat, double lon) {
    LatLon p{lat, lon};
    return latlon_valid(&p);
}
// Null counts as no discontinuity, so the first leg of a list, which has no predecessor, can be
// tested through its prev pointer.
bool is_disco(const FlightPlanLeg* leg) { return leg && leg->type == LegType::kDiscontinuity; }
// An unset leg breaks the route only while it has no place: the TO-column entry on an RTE line keeps the fix it
// displaced as an unset leg at its own position, which the path flies through.
bool breaks_route(const FlightPlanLeg* leg) {
    return leg && (leg->type == LegType::kDiscontinuity || (leg->type == LegType::kUnset && !position_ok(leg->lat, leg->lon)));
}
// condition is read only when condition_point is non-zero. The leg must not be null, unlike in
// is_disco.
bool vectors_leg(const FlightPlanLeg* leg) { return leg->condition_point && leg->condition == LabelKind::kVector; }
bool altitude_terminated(const FlightPlanLeg* leg) { return leg->condition_point && leg->condition == LabelKind::kAltitude; }

// The leg whose altitude the FMC is flying to (magenta): by flight phase from the head of the list.
const FlightPlanLeg* altitude_target(const FlightPlanLeg* head) {
    FlightPhase phase = g_flight_phase;
    // Outside the phases from None (exclusive) to Approach, the head of the list is the target.
    if (phase <= FlightPhase::None || phase > FlightPhase::Approach) return head;
    // Up to cruise, legs of the scanned phase are passed over while they have no constraint or end
    // at an altitude. For example, a climb leg without a constraint followed by a climb leg at
    // 5000 gives the second.
    if (phase <= FlightPhase::Cruise) {
        LegPhase scanned = phase == FlightPhase::Cruise ? LegPhase::kCruise : LegPhase::kClimb;
        const FlightPlanLeg* stop = head;
        while (stop && stop->flt_phase == scanned && (stop->alt_kind == AltitudeConstraint::kNone || altitude_terminated(stop)))
            stop = legs_next_shown(stop);
        // The leg where the scan stopped counts only if it is a climb leg with a constraint other
        // than kS; otherwise the loop below takes the first cruise leg in cruise, or the first leg
        // outside the climb before that.
        if (stop && stop->alt_kind != AltitudeConstraint::kNone && stop->alt_kind != AltitudeConstraint::kS && stop->flt_phase == LegPhase::kClimb) return stop;
        for (const FlightPlanLeg* leg = head; leg; leg = legs_next_shown(leg))
            if (phase == FlightPhase::Cruise ? leg->flt_phase == LegPhase::kCruise : leg->flt_phase != LegPhase::kClimb) return leg;
        return nullptr;
    }
    // In the later phases the target lies between the head and the runway, whichever constraint
    // comes first, with the runway itself as the fallback.
    if (!route_active()) return head;
    const FlightPlanLeg* runway = head;
    while (runway && runway->type != LegType::kRunway) runway = legs_next_shown(runway);
    // With no runway in the list there is no target, so no altitude on the page turns magenta.
    if (runway == nullptr) return nullptr;
    const FlightPlanLeg* after_runway = legs_next_shown(runway);
    // Stopping at the leg after the runway keeps the runway in the search and the missed approach
    // legs out; if the runway is last, the null check ends the loop.
    for (const FlightPlanLeg* leg = head; leg && leg != after_runway; leg = legs_next_shown(leg)) {
        // An altitude-terminated leg met before any constraint ends the search in favour of the
        // runway.
        if (altitude_terminated(leg)) return runway;
        if (leg->alt_kind != AltitudeConstraint::kNone) return leg;
    }
    return runway;
}

// Brings a course into the displayed range by at most one turn: 365 becomes 5, -10 becomes 350 and
// 0 reads as 360. Exactly -1 passes through, because label_left takes it as no course and draws
// dashes.
double shown_course(double c) {
    if (c > 360.0) return c - 360.0;
    if (c == 0.0) return 360.0;
    if (c < 0.0 && c != -1.0) return c + 360.0;
    return c;
}

// The tests run from special to general: holds, procedure turns and arcs have their own wording,
// and only the remaining legs show a course or dashes.
void label_left(int32_t cdu, const FlightPlanLeg* leg, int32_t row) {
    const FlightPlanLeg* prev = leg->prev;
    if (leg->type == LegType::kHold) {
        page_put(cdu, " HOLD AT", row, 0, kSmall);
        return;
    }
    double c = shown_course(leg->course);
    if (leg->leg_type == LegClass::kProcedureTurn) {
        page_put(cdu, "PROC TURN", row, 1, kSmall);
    } else if (leg->leg_type == LegClass::kDmeArc || leg->leg_type == LegClass::kRadiusToFix) {
        // The leg's distance serves as the arc radius, rounded to whole miles (12.6 gives 13) and
        // capped at 99 to keep it to two digits.
        int32_t radius = static_cast<int32_t>(leg->dist + 0.5);
        if (radius > 99) radius = 99;
        page_putf(cdu, row, 1, kSmall, kCduWhite, "%d ARC %s", radius, leg->turn_dir == 1 ? "L" : "R");
    } else if (c == -1.0 || leg->type == LegType::kUnset) {
        // After a discontinuity the course is left out, since label_right writes the ROUTE
        // DISCONTINUITY text over the whole row from column 0.
        if (!is_disco(prev)) {
            page_put(cdu, " ---", row, 0, kSmall);
            page_degree(cdu, row, 4, kSmall);
        }
    } else if (!is_disco(prev)) {
        // After a vectors leg without a heading, a zero heading here means there is no course to
        // show, so dashes replace the number. prev is tested first because vectors_leg
        // dereferences it.
        if (prev && vectors_leg(prev) && prev->heading <= 0.0 && leg->heading == 0.0)
            page_put_right(cdu, "---", row, 3, kSmall);
        else
            page_putf_right(cdu, row, 3, kSmall, kCduWhite, "%.0f", c);
        page_degree(cdu, row, 4, kSmall);
        // Only the value 1 adds HDG; other non-zero condition points leave the plain course.
        if (leg->condition_point == 1) page_put(cdu, "HDG", row, 5, kSmall);
    }
}

void label_right(int32_t cdu, const FlightPlanLeg* leg, int32_t row, const Shown& s) {
    const FlightPlanLeg* prev = leg->prev;
    if (leg->slope != 0.0) {
        page_put(cdu, "GP", row, 16, kSmall);
        page_putf_right(cdu, row, 22, kSmall, kCduWhite, "%.2f", std::fabs(leg->slope));
        page_degree(cdu, row, 23, kSmall);
    }
    // Without a valid position neither the discontinuity text nor a distance is drawn.
    if (position_ok(leg->lat, leg->lon)) {
        if (breaks_route(prev)) {
            page_put(cdu, "-- ROUTE DISCONTINUITY -", row, 0, kSmall);
        } else if (leg->type != LegType::kHold && !vectors_leg(leg) && leg->leg_type != LegClass::kProcedureTurn) {
            // The stored path distance holds from leg to leg, but the first leg of the active
            // route is measured from the present position, so its distance changes as the aircraft
            // moves.
            double d = leg->path_dist;
            if (leg == s.head && s.active) {
                LatLon at{leg->lat, leg->lon};
                // An invalid own position gives 0, which the code below turns into "---NM".
                d = latlon_valid(&g_position) ? gc_distance_nm(&g_position, &at) : 0.0;
            }
            char text[32];
            if (d > 0.0) {
                std::snprintf(text, sizeof text, "%.1fNM", d);
                // Five characters is the limit, so tenths survive only below ten miles: 9.4 reads
                // "9.4NM", while 12.3 would take six characters and becomes "12NM".
                if (std::strlen(text) > 5) std::snprintf(text, sizeof text, "%.0fNM", d);
            } else {
                std::snprintf(text, sizeof text, "---NM");
            }
            page_put_right(cdu, text, row, 14, kSmall);
        }
    }
    if (position_ok(leg->offset_lat, leg->offset_lon)) page_put(cdu, "OFFSET", row, 18, kSmall);
}

// Only the first leg of the active route can qualify, and its speed must be a constraint that the
// FMC target currently matches. The tolerance absorbs fractions in the target: 250.4 matches a 250
// knot constraint.
bool magenta_speed(const FlightPlanLeg* leg, const Shown& s) {
    if (leg != s.head || !leg->speed_constraint || !s.active) return false;
    if (leg->speed_in_knots) return std::fabs(g_fmc_target_speed - leg->speed_kt) < 1.0;
    return std::fabs(g_fmc_target_speed - leg->speed_mach) < 0.01;
}

void speed_column(int32_t cdu, const FlightPlanLeg* leg, int32_t row, const Shown& s) {
    // A window altitude needs six more columns on the left (12 to 17), so the slash moves from
    // column 17 to 11 and the speed then ends in column 10.
    int32_t shift = leg->alt_kind == AltitudeConstraint::kWindow ? 6 : 0;
    int32_t slash = 17 - shift, last = 16 - shift;
    // A negative VREF means none is set; the runway leg then shows a bare slash in place of a
    // speed.
    bool no_vref_runway = leg->type == LegType::kRunway && g_approach_vref < 0;
    if (!legs_has_speed(leg)) {
        if (no_vref_runway) {
            page_put(cdu, "/", row, slash);
        } else if (leg->mod_speed) {
            // The dashes and the slash are written separately so that only the dashes are
            // highlighted.
            page_put(cdu, "---", row, slash - 3, kLarge, kCduReverse);
            page_put(cdu, "/", row, slash);
        } else {
            page_put(cdu, "---/", row, slash - 3);
        }
        return;
    }
    char text[16];
    legs_speed_text(leg, text, sizeof text);
    // A speed that is not a constraint is shown small, unless it was modified, in which case it is
    // large and highlighted.
    if (!leg->speed_constraint) {
        if (no_vref_runway) {
            page_put(cdu, "/", row, slash);
        } else if (leg->mod_speed) {
            page_put(cdu, "/", row, slash);
            page_put_right(cdu, text, row, last, kLarge, kCduReverse);
        } else {
            size_t n = std::strlen(text);
            // The A or B suffix belongs to a constraint and is cut off here; the length test keeps
            // the index from going below zero.
            if (n && (text[n - 1] == 'A' || text[n - 1] == 'B')) text[n - 1] = '\0';
            page_put(cdu, "/", row, slash, kSmall);
            page_put_right(cdu, text, row, last, kSmall);
        }
        return;
    }
    page_put(cdu, "/", row, slash);
    if (no_vref_runway) return;
    // A pending modification outranks the magenta of the speed being flown.
    int32_t colour = leg->mod_speed ? kCduReverse : magenta_speed(leg, s) ? kCduMagenta : kCduWhite;
    page_put_right(cdu, text, row, last, kLarge, colour);
}

// The list must hold a leg as well: a pending DIRECT TO without one adds no prompts.
bool direct_to_extras(const Shown& s) { return g_direct_to_pending && s.modified && s.head; }

void title(int32_t cdu, const Shown& s) {
    page_putf(cdu, 0, 6, kLarge, s.active ? kCduWhite : kCduCyan, "RTE %d LEGS", s.route);
    // MOD outranks ACT, so a modified route does not show ACT even when it is active.
    if (s.modified) page_put(cdu, "MOD", 0, 2, kLarge, kCduReverse);
    else if (s.active) page_put(cdu, "ACT", 0, 2);
    page_putf_right(cdu, 0, 22, kSmall, kCduWhite, "%d/%d", g_legs_page[cdu], g_legs_page_count[cdu]);
}

// Leg rows 0..3 of the page; true when row 3's right part gave way to the DIRECT TO prompts.
bool leg_rows(int32_t cdu, const Shown& s) {
    const FlightPlanLeg* target = altitude_target(s.head);
    // A page number below 1 is treated as page 1, which keeps the starting leg index from going
    // negative: page 1 starts at leg 0, page 2 at leg kLegsPerPage.
    int32_t page = g_legs_page[cdu] < 1 ? 1 : g_legs_page[cdu];
    const FlightPlanLeg* leg = legs_shown_leg(s.list, (page - 1) * kLegsPerPage);
    bool extras = direct_to_extras(s) && g_intc_course_default;
    for (int32_t k = 0; k < kLegsPerPage; ++k, leg = legs_next_shown(leg)) {
        // Each leg takes a label row and a data row: k = 0 uses rows 1 and 2, k = 3 uses rows 7
        // and 8.
        int32_t label = 1 + 2 * k, data = 2 + 2 * k;
        bool replaced = extras && k == 3;
        // One row of dashes marks the end of the route, and the rows below it stay empty. A list
        // that ends exactly at the foot of a page gets its dashes on the next one.
        if (leg == nullptr) {
            page_put(cdu, "-----", data, 0);
            break;
        }
        // A discontinuity has only boxes for the missing fix, so the course, speed and altitude
        // are skipped.
        if (leg->type == LegType::kDiscontinuity) {
            page_put(cdu, " THEN", label, 0, kSmall);
            page_boxes(cdu, data, 0, 5);
            continue;
        }
        // Must come before label_right, whose discontinuity text starts at column 0 and has to
        // overwrite a course written here.
        label_left(cdu, leg, label);
        int32_t ident = leg->mod_inserted ? kCduReverse : (k == 0 && page == 1 && s.active) ? kCduMagenta : kCduWhite;
        page_put(cdu, leg->name1, data, 0, kLarge, ident);
        // With the DIRECT TO prompts shown, the fourth leg keeps its left label and ident but
        // gives up its right side to them.
        if (replaced) continue;
        label_right(cdu, leg, label, s);
        int32_t alt = leg == target && s.active ? kCduMagenta : kCduWhite;
        legs_altitude_column(cdu, leg, data, alt, alt);
        speed_column(cdu, leg, data, s);
    }
    // Placed after the loop, so the prompts appear even when the route ended before the fourth
    // row.
    if (extras) {
        page_put(cdu, "----------", 7, 14, kSmall);
        if (g_rte_copy_done[cdu]) page_put(cdu, "RTE COPY", 8, 15, kLarge, kCduReverse);
        else page_put(cdu, "RTE COPY>", 8, 15);
    }
    return extras;
}

void rnp_rows(int32_t cdu, bool extras) {
    // The short form leaves the columns from 11 on free, where the ABEAM PTS prompt goes one row
    // below.
    page_put(cdu, extras ? "-RNP/ACTUAL" : "-RNP/ACTUAL-------------", 9, 0, kSmall);
    // Size tells the origin: large for a manual RNP, small otherwise.
    page_putf_right(cdu, 10, 5, g_rnp_manual ? kLarge : kSmall, kCduWhite, "%.2f/", g_rnp);
    if (g_position_source != 0) page_putf(cdu, 10, 6, kSmall, kCduWhite, "%.2fNM", g_anp);
    if (!extras) return;
    if (g_abeam_pts_done[cdu]) page_put(cdu, "ABEAM PTS", 10, 14, kLarge, kCduReverse);
    else if (mod_intercept_check(cdu)) page_put(cdu, "ABEAM PTS>", 10, 14);
}

void plan_centre(int32_t cdu) {
    int32_t step = g_plan_step[cdu];
    if (step < 0 || step > 3) return;
    int32_t row = 2 + 2 * step;
    bool blank = true, dash = false;
    // Reads back the ident drawn in the row: blank cells or a dash among the first three mean
    // there is no leg to centre on. leg_rows must therefore have run already.
    for (int32_t c = 0; c < 3; ++c) {
        char ch = page_cell(cdu, row, c);
        blank = blank && ch == ' ';
        dash = dash || ch == '-';
    }
    if (!blank && !dash) page_put(cdu, "<CTR>", row, 8);
}

void bottom_rows(int32_t cdu, const Shown& s) {
    if (g_legs_hold_at_prompt[cdu] && !g_hold_at_pending[cdu]) page_boxes(cdu, 12, 0, 5);
    else if (s.modified) page_put(cdu, "<ERASE", 12, 0);
    else page_putf(cdu, 12, 0, kLarge, kCduWhite, "<RTE %d LEGS", 3 - s.route);

    // The right side serves one purpose at a time, in this order: HOLD AT, PLAN map stepping, the
    // DIRECT TO intercept course, then the route prompt.
    if (g_legs_hold_at_prompt[cdu]) {
        page_put(cdu, "--------", 11, 0);
        page_put(cdu, "HOLD AT", 11, 8, kSmall);
        page_put(cdu, "---------", 11, 15);
        // Looks at the route's own list, not the shown one, so a hold that exists only in a
        // modification does not remove PPOS.
        const FlightPlanLeg* own = g_route_heads[s.route == 1 ? kRte1 : kRte2];
        if (!g_on_ground[0] && !g_on_ground[1] && s.active && own && own->type != LegType::kHold)
            page_put(cdu, "PPOS>", 12, 19);
    } else if (g_nd_mode[cdu] == NdMode::kPlan) {
        page_put(cdu, "-----------------", 11, 0);
        page_put(cdu, "MAP CTR", 11, 17, kSmall);
        page_put(cdu, "STEP>", 12, 19);
        plan_centre(cdu);
    } else if (direct_to_extras(s)) {
        page_put(cdu, "----------------", 11, 0);
        page_put(cdu, "INTC CRS", 11, 16, kSmall);
        double crs = g_direct_to_course;
        // Zero or less means no course yet, shown as three boxes. An entered course is large
        // without a prompt; the default one is small with ">", and 45 is padded to "045".
        if (crs <= 0.0) page_boxes(cdu, 12, 21, 3);
        else if (!g_intc_course_default) page_putf_right(cdu, 12, 23, kLarge, kCduWhite, "%03.0f", crs);
        else page_putf_right(cdu, 12, 23, kSmall, kCduWhite, "%03.0f>", crs);
    } else {
        page_put(cdu, s.active ? "RTE DATA>" : "ACTIVATE>", 12, 15);
    }
}

}  // namespace

void legs_page_draw(int32_t cdu) {
    // Runs before title, which prints the page number and page count.
    legs_page_count(cdu);
    Shown s = shown(cdu);
    title(cdu, s);
    // The order matters: rnp_rows needs the result of leg_rows, and bottom_rows reads back cells
    // that leg_rows has written.
    bool extras = leg_rows(cdu, s);
    rnp_rows(cdu, extras);
    bottom_rows(cdu, s);
}

void cdu_page_legs(int32_t cdu) {
    // The unsigned cast turns a negative number into a large one, so a single test admits only 0
    // and 1 before the arrays are indexed.
    if (static_cast<uint32_t>(cdu) > 1) return;
    switch (g_cdu_subpage[cdu][kCduGroupLegs]) {
    case 0: legs_page_draw(cdu); break;
    case 1: rte_data_page_draw(cdu); break;
    default: break;
    }
}
