/*
 * Turns one leg's speed and altitude into text and steps through the leg list. The text functions
 * write into the caller's buffer; legs_altitude_column picks the altitude field by constraint
 * kind, formats it through legs_altitude_text and places it so that the digits line up from row to
 * row.
 */
#include "cdu/pages/legs_columns.h"

#include <cstdio>

#include "cdu/pages/page_draw.h"
#include "fmc/route/route_checks.h"
#include "fmc/route/route_list.h"
#include "fmc/route/rte_edits.h"
#include "navdb/procedures.h"

void legs_altitude_text(const FlightPlanLeg* leg, int32_t altitude, char* out, int32_t size) {
    // A leg counts as descent side by its phase, or by a waypoint type from kStar upwards whatever
    // its phase.
    bool descent_side = leg->flt_phase == LegPhase::kDescent || leg->waypoint_type >= WaypointType::kStar;
    format_altitude_fl(altitude, out, static_cast<size_t>(size), descent_side ? 1 : 0);
}

bool legs_has_speed(const FlightPlanLeg* leg) {
    // speed_in_knots decides which of the two fields is read; zero in that field means no speed.
    return leg->speed_in_knots ? leg->speed_kt >= 1 : leg->speed_mach > 0.0;
}

void legs_speed_text(const FlightPlanLeg* leg, char* out, int32_t size) {
    // Terminated before the check, so that the early return leaves an empty string.
    out[0] = '\0';
    if (!legs_has_speed(leg)) return;
    const char* suffix = leg->speed_kind == SpeedConstraint::kAtOrAbove ? "A" : leg->speed_kind == SpeedConstraint::kAtOrBelow ? "B" : "";
    // Mach is written in thousandths behind a bare point: 0.78 gives 780 and reads ".780".
    if (leg->speed_in_knots)
        std::snprintf(out, static_cast<size_t>(size), "%d%s", leg->speed_kt, suffix);
    else
        std::snprintf(out, static_cast<size_t>(size), ".%.0f%s", leg->speed_mach * 1000.0, suffix);
}

void legs_altitude_column(int32_t cdu, const FlightPlanLeg* leg, int32_t row, int32_t constraint_colour,
                          int32_t prediction_colour) {
    char a[16], b[16], text[40];
    int32_t colour = leg->mod_alt ? kCduReverse : constraint_colour;
    switch (leg->alt_kind) {
    case AltitudeConstraint::kNone:
        if (leg->pred_alt <= kNoAltitude) {
            page_put(cdu, "----- ", row, 18, kLarge, leg->mod_alt ? kCduReverse : kCduWhite);
        } else {
            legs_altitude_text(leg, leg->pred_alt, a, sizeof a);
            page_put_right(cdu, a, row, 22, kSmall, leg->mod_alt ? kCduReverse : prediction_colour);
        }
        break;
    case AltitudeConstraint::kAtOrBelow:
    case AltitudeConstraint::kS:
        // The suffix letter takes column 23, so the digits end in column 22 like those of an
        // altitude without a suffix.
        legs_altitude_text(leg, leg->alt1, a, sizeof a);
        std::snprintf(text, sizeof text, "%s%s", a, leg->alt_kind == AltitudeConstraint::kS ? "S" : "B");
        page_put_right(cdu, text, row, 23, kLarge, colour);
        break;
    case AltitudeConstraint::kAtOrAbove:
        legs_altitude_text(leg, leg->alt2, a, sizeof a);
        std::snprintf(text, sizeof text, "%sA", a);
        page_put_right(cdu, text, row, 23, kLarge, colour);
        break;
    case AltitudeConstraint::kAt:
        legs_altitude_text(leg, leg->alt1, a, sizeof a);
        page_put_right(cdu, a, row, 22, kLarge, colour);
        break;
    case AltitudeConstraint::kWindow: {
        legs_altitude_text(leg, leg->alt2, a, sizeof a);   // at or above
        legs_altitude_text(leg, leg->alt1, b, sizeof b);   // at or below
        char lower[20], upper[20];
        std::snprintf(lower, sizeof lower, "%sA", a);
        std::snprintf(upper, sizeof upper, "%sB", b);
        // Before cruise the lower bound comes first, afterwards the upper one. With alt2 6000 and
        // alt1 8000, a climb leg shows the 6000 bound on the left and a descent leg the 8000
        // bound.
        bool climb = leg->flt_phase < LegPhase::kCruise;
        page_put_right(cdu, climb ? lower : upper, row, 17, kLarge, colour);
        page_put_right(cdu, climb ? upper : lower, row, 23, kLarge, colour);
        break;
    }
    default: break;
    }
}

// Accepts null, so a loop may step on from the end of the list.
const FlightPlanLeg* legs_next_shown(const FlightPlanLeg* leg) {
    return leg ? legs_first_shown(leg->next) : nullptr;
}

const FlightPlanLeg* legs_first_shown(const FlightPlanLeg* leg) {
    while (leg && rte_pending_airway(leg)) leg = leg->next;
    return leg;
}
