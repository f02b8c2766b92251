// PROGRESS 1/5 and 2/5: the flight's progress along the shown route and the air data of the moment. Every
// value is read anew each frame; the pages keep nothing.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "base/numeric.h"
#include "base/units.h"
#include "cdu/keys/cdu_selections.h"
#include "cdu/pages/cdu_pages.h"
#include "cdu/pages/legs_columns.h"
#include "cdu/pages/page_draw.h"
#include "cdu/pages/page_entries.h"
#include "cdu/pages/page_route.h"
#include "cdu/pages/progress_pages.h"
#include "cdu/keys/nav_options.h"
#include "fmc/core/fmc_fuel.h"
#include "fmc/core/fmc_messages.h"
#include "fmc/core/fmc_values.h"
#include "fmc/core/route_markers.h"
#include "fmc/route/route_list.h"
#include "fmc/route/route_path.h"
#include "fmc/route/route_path_state.h"
#include "fmc/route/route_records.h"
#include "fmc/core/path_deviations.h"
#include "perf/atmosphere.h"
#include "perf/wind_components.h"
#include "sim/sim_mirror.h"
#include "sim/token_ids.h"
#include "state/options.h"
#include "systems/apu.h"
#include "systems/irs_model.h"

namespace {

// Draws PROGRESS 1/5, 2/5 and 5/5 and provides the time, distance and fuel formatting that the RTA
// and RNP pages reuse. cdu_page_progress dispatches on the CDU's stored subpage, and the chosen
// page reads the route lists, predictions and simulator values straight from globals. Predicted
// times are mostly seconds still to go, so they are added to progress_time_of_day() and wrapped to
// a clock time by progress_eta. Negative or zero values commonly stand for "not available" and
// leave their field blank, so each field is tested before it is formatted.
constexpr int32_t kDay = 86400;
// Marks a deviation that has no value; it must be compared before clamping or formatting, since a
// clamp would turn it into a plausible number.
constexpr double kUnsetValue = -100000.0;

// A NaN coordinate fails these comparisons as well, so it is rejected along with values out of
// range.
bool position_ok(double lat, double lon) { return lat >= -90.0 && lat <= 90.0 && lon >= -180.0 && lon <= 180.0; }

// Holds, airway legs without a name and legs without a usable position are passed over, so the
// page's lines go to legs that can be named and measured.
bool waypoint(const FlightPlanLeg* l) {
    return l->type != LegType::kHold && !(l->type == LegType::kAirway && l->name1[0] == '\0') && position_ok(l->lat, l->lon);
}

// The search includes the leg it is given, so a caller looking for the one after must pass its
// next pointer. A null start returns null.
const FlightPlanLeg* next_waypoint(const FlightPlanLeg* l) {
    for (; l; l = l->next)
        if (waypoint(l)) return l;
    return nullptr;
}

void wind_row(int32_t cdu, int32_t row, bool with_unit) {
    // The wind is shown relative to the heading. With wind 010 and heading 350 the difference is
    // -340; fmod keeps the negative sign and the added 360 gives 020.
    double d = std::fmod(tok(kTokWindDirection) - tok(kTokHeading), 360.0);
    if (d < 0.0) d += 360.0;
    page_putf_right(cdu, row, 2, kLarge, kCduWhite, "%03.0f", d);
    page_degree(cdu, row, 3);
    page_put(cdu, "/", row, 4);
    // The cap holds the speed to three digits, columns 5 to 7, so it cannot run into the slash at
    // column 4.
    page_putf_right(cdu, row, 7, kLarge, kCduWhite, "%.0f", std::min(tok(kTokWindSpeed), 999.0));
    if (with_unit) page_put(cdu, "KT", row, 8, kSmall);
}

// A negative course means the leg has none, and the label is left blank.
void course_label(int32_t cdu, int32_t row, double course) {
    if (course < 0.0) return;
    page_putf_right(cdu, row, 3, kSmall, kCduWhite, "%03.0f", course);
    page_degree(cdu, row, 4, kSmall);
}

// The shown route's leg line: name, DTG, ETA and fuel.
void waypoint_row(int32_t cdu, int32_t row, const FlightPlanLeg* l, double dtg, int32_t colour) {
    page_putf(cdu, row, 0, kLarge, colour, "%.9s", l->name1);
    char text[16];
    if (dtg > 0.0) {
        progress_distance_text(dtg, text, sizeof text);
        page_put_right(cdu, text, row, 12);
    }
    // pred_time is seconds to go, hence the clock is added: at 23:50 (85800 s) with 1200 s to go
    // the sum is 87000, which progress_eta wraps to 600 s and prints as 0010.
    if (l->pred_time > 0) progress_eta(cdu, row, 17, l->pred_time + progress_time_of_day());
    if (l->pred_fuel > 0.0) {
        progress_fuel_text(l->pred_fuel, text, sizeof text);
        page_put_right(cdu, text, row, 23);
    }
}

void from_row(int32_t cdu, const FlightPlanLeg* from) {
    if (!from || !from->name1[0]) return;
    page_putf(cdu, 2, 0, kLarge, kCduWhite, "%.9s", from->name1);
    char text[16];
    if (from->pred_alt != kNoAltitude) {
        legs_altitude_text(from, from->pred_alt, text, sizeof text);
        page_put_right(cdu, text, 2, 12);
    }
    // The ATA is the clock time the leg sequenced at; a FROM leg laid at the aircraft or the runway was never
    // passed and keeps none. Its time to go is what the last prediction had left, not a time of day.
    if (from->pred_clock > 0) progress_eta(cdu, 2, 17, from->pred_clock);
    if (from->pred_fuel > 0.0) {
        progress_fuel_text(from->pred_fuel, text, sizeof text);
        page_put_right(cdu, text, 2, 23);
    }
}

// Row 10 of an event: its ETA and the distance to it.
void event_row(int32_t cdu, int32_t time, double distance) {
    // Zero counts as a valid time here, unlike in the leg rows; a negative time leaves the ETA
    // blank while the slash is still drawn.
    if (time >= 0) progress_eta(cdu, 10, 3, time + progress_time_of_day());
    page_put(cdu, "/", 10, 5);
    if (distance < 0.0) return;   // a cleared marker: the climb met the descent, or no prediction yet
    char text[16];
    progress_distance_text(distance, text, sizeof text);
    page_put_right(cdu, text, 10, 8);
    page_put(cdu, "NM", 10, 9, kSmall);
}

// A marker's distance, taken nearer than 10 NM from the direct distance to it.
double marker_distance(const RouteMarker& m) {
    double d = m.distance_from_aircraft;
    if (d >= 10.0 || !latlon_valid(&m.position) || !latlon_valid(&g_position)) return d;
    double direct = gc_distance_nm(&g_position, &m.position);
    return direct < 10.0 ? direct : (direct + d) / 2.0;
}

// Chooses one event for rows 9 and 10. The first two tests compare phases by order, so FlightPhase
// must keep its declared sequence: up to Climb shows the top of climb, from Descent on the end of
// descent. What remains in between chooses between a step point and the top of descent.
void vertical_event(int32_t cdu) {
    if (g_flight_phase <= FlightPhase::Climb) {
        page_put(cdu, "TO T/C", 9, 0, kSmall);
        event_row(cdu, g_tc_marker.time, marker_distance(g_tc_marker));
        return;
    }
    if (g_flight_phase >= FlightPhase::Descent) {
        page_put(cdu, "TO E/D", 9, 0, kSmall);
        event_row(cdu, g_dest_marker.time, g_dest_marker.distance_from_aircraft);
        return;
    }
    // Entries whose distance is exactly -10.0 are skipped, so next stops at the first step that
    // does not carry that mark, or at the list size when there is none.
    int32_t next = 0;
    while (next < kRouteMarkerListSize && g_step_climb_markers[next].distance_from_aircraft == -10.0) ++next;
    // The bounds are tested before the array is read: next - 1 needs next > 0. Here the skipped
    // entry's time is compared with the time of day itself, and less than 300 seconds apart shows
    // NOW.
    if (next > 0 && next < kRouteMarkerListSize &&
        std::abs(g_step_climb_markers[next - 1].time - progress_time_of_day()) < 300) {
        page_put(cdu, "TO STEP POINT", 9, 0, kSmall);
        page_put(cdu, "NOW", 10, 0);
        return;
    }
    // A step is announced when it has a distance, a route is active and the top of descent is more
    // than 200 NM away; if any of these fails, the top of descent is shown.
    if (next < kRouteMarkerListSize && g_step_climb_markers[next].distance_from_aircraft >= 0.0 &&
        g_active_route != 0 && g_td_marker.distance_from_aircraft > 200.0) {
        page_put(cdu, "TO STEP POINT", 9, 0, kSmall);
        event_row(cdu, g_step_climb_markers[next].time, marker_distance(g_step_climb_markers[next]));
        return;
    }
    page_put(cdu, "TO T/D", 9, 0, kSmall);
    event_row(cdu, g_td_marker.time, marker_distance(g_td_marker));
}

void fuel_quantity(int32_t cdu) {
    page_put_right(cdu, "FUEL QTY", 9, 23, kSmall);
    // While "VERIFY GW AND FUEL" stands the FMC's fuel is not to be trusted.
    if (g_fmc_fuel > 0.0 && !g_fmc_msg.verify_gw_fuel) {
        // Truncates to tenths of a thousand instead of rounding: 12370 gives 123.7, cut to 123,
        // shown as 12.3. progress_fuel_text rounds, so it would print 12.4 for the same quantity.
        double value = g_options.UNIT == 1 ? g_fmc_fuel / kKgPerPound : g_fmc_fuel;
        page_putf_right(cdu, 10, 23, kLarge, kCduWhite, "%.1f", std::trunc(value / 100.0) / 10.0);
    } else {
        page_put(cdu, "--.-", 10, 20);
    }
}

void title(int32_t cdu, int32_t route, int32_t page) {
    // Ten characters of flight number, a space and the word make 19 characters, which exactly fill
    // columns 0 to 18. Routes are numbered from 1, hence the route - 1 index.
    page_putf_right(cdu, 0, 18, kLarge, kCduWhite, "%.10s PROGRESS", g_flt_no[route - 1]);
    page_putf(cdu, 0, 20, kSmall, kCduWhite, "%d/5", page);
}

void progress_1(int32_t cdu) {
    // Three different indices follow from the CDU's shown route: the route number for flight
    // number and status, the list for the legs, and the slot for the origin and destination
    // idents. They are not interchangeable.
    const int32_t route = page_shown_route(cdu);
    const int32_t list = page_shown_list(route);
    const int32_t slot = page_shown_slot(route);
    title(cdu, route, 1);
    page_put(cdu, " FROM     ALT  ATA  FUEL", 1, 0, kSmall);
    from_row(cdu, g_from_legs[list]);
    page_put(cdu, "DTG  ETA  FUEL", 3, 10, kSmall);
    const FlightPlanLeg* to = next_waypoint(g_route_heads[list]);
    const FlightPlanLeg* after = to ? next_waypoint(to->next) : nullptr;
    if (to) {
        double dtg = to->path_dist;
        // A path distance of exactly zero is replaced by the direct distance from the FMC
        // position, when that position is valid.
        if (dtg == 0.0 && latlon_valid(&g_position)) {
            LatLon p{to->lat, to->lon};
            dtg = gc_distance_nm(&g_position, &p);
        }
        course_label(cdu, 3, to->course);
        waypoint_row(cdu, 4, to, dtg, kCduMagenta);
        if (after) {
            course_label(cdu, 5, after->course);
            // The second waypoint's distance is cumulative: the way from the first to the second
            // plus what is left to the first. With 12 NM to go and 30 NM between them it reads 42.
            waypoint_row(cdu, 6, after, leg_list_distance(to, after) + dtg, kCduWhite);
        }
    }
    const bool active = page_route_active(route);
    // The order matters: an inactive route reads INACT even if it is modified, and MOD in turn
    // hides DEST.
    page_put(cdu, !active ? "INACT" : page_route_modified(route) ? "MOD" : "DEST", 7, 0, kSmall);
    // An approach or a runway-only arrival chosen at the origin: the route returns there.
    const int32_t r = route - 1, state = page_route_modified(route) ? 1 : 0;
    // Each route has its own block of ten entries, so route 1 reads index 4 and route 2 index 14;
    // state picks the modified copy while a change is pending. A runway index below zero means
    // none is chosen.
    const bool origin_approach = g_selected_procedures[4 + 10 * r][state] != nullptr || g_vfr_runway_index[r][0][state] >= 0;
    page_putf(cdu, 8, 0, kLarge, kCduWhite, "%.4s", static_cast<const char*>(origin_approach ? g_origin_idents[slot] : g_dest_idents[slot]));
    // Distance, ETA and fuel belong to the active route's prediction, so an inactive route shows
    // its ident alone.
    if (active) {
        char text[16];
        if (g_dist_to_runway > 0.0) {
            progress_distance_text(g_dist_to_runway, text, sizeof text);
            page_put_right(cdu, text, 8, 12);
        }
        if (g_dest_marker.time > 0) progress_eta(cdu, 8, 17, g_dest_marker.time + progress_time_of_day());
        if (g_dest_marker.fuel > 0.0) {
            progress_fuel_text(g_dest_marker.fuel, text, sizeof text);
            page_put_right(cdu, text, 8, 23);
        }
    }
    vertical_event(cdu);
    fuel_quantity(cdu);
    page_put(cdu, " WIND", 11, 0, kSmall);
    wind_row(cdu, 12, true);
    page_put_right(cdu, "NAV STATUS>", 12, 23);
}

void progress_2(int32_t cdu) {
    title(cdu, page_shown_route(cdu), 2);
    // The label carries the sign and the number below it is printed without one; exactly zero
    // reads as HEADWIND.
    page_put(cdu, g_wind_along_track > 0.0 ? " TAILWIND" : " HEADWIND", 1, 0, kSmall);
    page_put_right(cdu, " CROSSWIND", 1, 23, kSmall);
    char text[16];
    // The printed length places the unit right behind the number: "35" returns 2, so KT starts at
    // column 2. The clamp keeps both letters of KT on the row and turns an error return into
    // column 0.
    int n = std::snprintf(text, sizeof text, "%.0f", std::fabs(g_wind_along_track));
    page_put(cdu, text, 2, 0);
    page_put(cdu, "KT", 2, std::clamp(n, 0, 21), kSmall);
    std::snprintf(text, sizeof text, "%.0f", std::fabs(g_crosswind));
    // Testing the printed text rather than the value drops the side letter for anything that
    // rounds to zero, such as 0.4 knots. Positive crosswind is marked L.
    if (std::strcmp(text, "0") != 0) page_put(cdu, g_crosswind > 0.0 ? "L" : "R", 2, 18);
    page_put_right(cdu, text, 2, 21);
    page_put(cdu, "KT", 2, 22, kSmall);
    page_put(cdu, " WIND", 3, 0, kSmall);
    page_put_right(cdu, "SAT/ISA DEV", 3, 23, kSmall);
    wind_row(cdu, 4, false);
    const double sat = tok(kTokOutsideAirTemp);
    page_putf_right(cdu, 4, 15, kLarge, kCduWhite, "%.0f", sat);
    page_degree(cdu, 4, 16);
    page_put(cdu, "C", 4, 17, kSmall);
    page_put(cdu, "/", 4, 18);
    // The limits keep the deviation to a sign and two digits, columns 19 to 21, clear of the slash
    // at 18.
    page_putf_right(cdu, 4, 21, kLarge, kCduWhite, "%.0f",
                    std::clamp(sat - isa_temperature_c(tok(kTokAltitude)), -99.0, 99.0));
    page_degree(cdu, 4, 22);
    page_put(cdu, "C", 4, 23, kSmall);
    page_put(cdu, " XTK ERROR", 5, 0, kSmall);
    page_put_right(cdu, "VERT DEV", 5, 23, kSmall);
    if (g_xtk_error != kUnsetValue) {
        // The clamp keeps the number within five characters, columns 1 to 5, so column 0 stays
        // free for the side letter. The 0.005 thresholds match two-decimal rounding: smaller
        // errors print 0.00 and get no letter.
        double x = std::clamp(g_xtk_error, -99.985, 99.985);
        if (x >= 0.005) page_put(cdu, "R", 6, 0);
        if (x <= -0.005) page_put(cdu, "L", 6, 0);
        page_putf_right(cdu, 6, 5, kLarge, kCduWhite, "%.2f", std::fabs(x));
        page_put(cdu, "NM", 6, 6, kSmall);
    }
    if (g_flight_phase >= FlightPhase::Descent && g_vnav_path_dev_display != kUnsetValue) {
        double v = g_vnav_path_dev_display;
        if (std::fabs(v) > 9999.0) page_put_right(cdu, "9999", 6, 21);
        else page_putf_right(cdu, 6, 21, kLarge, kCduWhite, "%.0f", std::fabs(v));
        page_put(cdu, v >= 0.0 ? "HI" : "LO", 6, 22, kSmall);
    }
    page_put(cdu, " GPS-L TRK", 7, 0, kSmall);
    page_put_right(cdu, "TAS", 7, 23, kSmall);
    // With neither IRS navigating, the page ends here with the track and TAS labels drawn but
    // their values blank. Anything added below this line is subject to the same condition.
    if (g_irs_state[0] != IrsState::kNavigating && g_irs_state[1] != IrsState::kNavigating) return;
    if (g_gps_update) {
        double track = std::fmod(tok(kTokTrueHeading) + g_drift_angle, 360.0);
        if (track < 0.0) track += 360.0;
        page_putf_right(cdu, 8, 2, kLarge, kCduWhite, "%.0f", track);
        page_degree(cdu, 8, 3);
        page_put(cdu, "T", 8, 4);
    }
    // True airspeed as Mach times the speed of sound in knots, which is 38.967854 times the square
    // root of the absolute temperature. At -56.5 degrees and Mach 0.80: sqrt(216.65) = 14.72,
    // times 38.967854 is 573.6, times 0.80 gives 459. The lower limit of zero keeps the root from
    // returning NaN.
    page_putf_right(cdu, 8, 21, kLarge, kCduWhite, "%.0f",
                    std::sqrt(std::max(0.0, sat + 273.15)) * tok(kTokMach) * 38.967854);
    page_put(cdu, "KT", 8, 22, kSmall);
}

void fuel_progress(int32_t cdu) {
    page_put(cdu, "FUEL PROGRESS", 0, 4);
    page_put_right(cdu, "5/5", 0, 22, kSmall);
    page_put(cdu, " APU FUEL USED", 7, 0, kSmall);
    char text[16];
    progress_fuel_text(g_apu_fuel_used, text, sizeof text);
    page_put_right(cdu, text, 8, 4);
    page_dashes(cdu, 10);
    // Written after the dashes so that the heading sits inside the dashed line.
    page_put(cdu, "FUEL QTY", 10, 8, kSmall);
    page_put(cdu, "TOTALIZER", 11, 1, kSmall);
    page_put_right(cdu, "CALCULATED", 11, 22, kSmall);
    progress_fuel_text(g_totalizer_fuel, text, sizeof text);
    page_put_right(cdu, text, 12, 4);
    progress_fuel_text(std::max(0.0, g_calc_fuel), text, sizeof text);
    page_put_right(cdu, text, 12, 22);
    // The ACT tag stands beside the source in use and the lone arrow beside the other one, which
    // marks it as the choice still open. The calculated fuel above is held at zero or more before
    // it is printed.
    if (g_fuel_source_sensed) {
        page_put(cdu, "<ACT>", 12, 5);
        page_put(cdu, ">", 12, 23);
    } else {
        page_put(cdu, "<", 12, 0);
        page_put_right(cdu, "<ACT>", 12, 18);
    }
}

}  // namespace

// For example 14:05:30 gives 50400 + 300 + 30 = 50730. Each clock part is converted before the
// sum, so fractions of a second are dropped.
int32_t progress_time_of_day() {
    return saturate_to_i32(tok(kTokZuluHour)) * 3600 + saturate_to_i32(tok(kTokZuluMinute)) * 60 +
           saturate_to_i32(tok(kTokZuluSecond));
}

void progress_eta(int32_t cdu, int32_t row, int32_t last_column, int64_t t) {
    // The % operator keeps the sign of a negative time, so a day is added and the remainder taken
    // again: -60 becomes 86340, printed as 2359. Seconds are cut off, not rounded.
    t = ((t % kDay) + kDay) % kDay;
    page_putf_right(cdu, row, last_column, kLarge, kCduWhite, "%02d%02d", static_cast<int>(t / 3600),
                    static_cast<int>(t % 3600 / 60));
    page_put(cdu, "Z", row, last_column + 1, kSmall);
}

void progress_distance_text(double nm, char* out, size_t size) {
    // snprintf returns the length it wanted to write, which serves as the width test: 99.9 has
    // four characters and is printed again as "100".
    if (std::snprintf(out, size, "%.1f", nm) > 3) std::snprintf(out, size, "%.0f", nm);
}

void progress_fuel_text(double kg, char* out, size_t size) {
    std::snprintf(out, size, "%.1f", (g_options.UNIT == 1 ? kg / kKgPerPound : kg) / 1000.0);
}

void cdu_page_progress(int32_t cdu) {
    // The stored subpage counts from 0 while the titles count from 1. An index outside 0 to 4
    // draws nothing.
    switch (g_cdu_subpage[cdu][kCduGroupProgress]) {
    case 0: progress_1(cdu); break;
    case 1: progress_2(cdu); break;
    case 2: rta_progress_page(cdu); break;
    case 3: rnp_progress_page(cdu); break;
    case 4: fuel_progress(cdu); break;
    default: break;
    }
}
