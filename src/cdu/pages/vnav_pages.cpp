// Page group 4: the CLB page and what the six VNAV pages share. Every frame rebuilds the page from the
// climb, cruise and descent copies, the shown route's predictions and markers and the speed flown.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "autoflight/autoflight.h"
#include "base/numeric.h"
#include "base/units.h"
#include "cdu/pages/cdu_pages.h"
#include "cdu/pages/legs_columns.h"
#include "cdu/pages/page_draw.h"
#include "cdu/pages/page_route.h"
#include "cdu/pages/progress_pages.h"
#include "cdu/pages/vnav_page_parts.h"
#include "autoflight/mcp_records.h"
#include "fmc/core/vnav_entries.h"
#include "fmc/route/active_route.h"
#include "fmc/core/fmc_perf_values.h"
#include "fmc/core/fmc_values.h"
#include "fmc/core/route_markers.h"
#include "fmc/core/speed_schedule_values.h"
#include "fmc/route/route_checks.h"
#include "fmc/route/route_list.h"
#include "fmc/route/route_records.h"
#include "navdb/procedures.h"
#include "perf/airspeed.h"
#include "sim/magvar.h"
#include "sim/sim_mirror.h"
#include "sim/token_ids.h"
#include "state/options.h"
#include "systems/air_ground.h"
#include "systems/irs_model.h"

namespace {

// Seconds in a day. The ETA and the RTA error are both folded by it, so a time past midnight stays
// a valid time of day.
constexpr int32_t kDay = 86400;

LatLon leg_position(const FlightPlanLeg* l) { return {l->lat, l->lon}; }

// The format must take exactly one double. Integer speeds passed in are converted by the
// parameter, which is why callers print them with "%.0f" and not "%d".
void snap_text(char* out, size_t size, const char* format, double v) { std::snprintf(out, size, format, v); }

}  // namespace

// ---- What the pages share

int32_t vnav_clb_set() { return g_mod_group2_pending == 1 ? 1 : 0; }
// The result serves directly as the index into the two-element copies: 0 reads the active value, 1
// the MOD one.
int32_t vnav_crz_set() { return g_mod_group3_pending == 1 ? 1 : 0; }
int32_t vnav_des_set() { return g_mod_group4_pending == 1 ? 1 : 0; }

// A pending climb group, cruise group or g_mod_pending selects the MOD altitude. A pending descent
// group (group 4) alone does not.
int32_t vnav_cruise_alt() {
    bool mod = g_mod_group2_pending == 1 || g_mod_group3_pending == 1 || g_mod_pending == 1;
    return mod ? g_cruise_alt_mod : g_cruise_alt;
}

// Zero is a valid cost index and a negative one means not entered, while weight and cruise
// altitude must be above zero.
bool vnav_perf_complete() { return g_gross_weight > 0.0 && g_cost_index >= 0 && g_cruise_alt > 0; }

bool vnav_route_active() {
    return active_route_first_leg() != nullptr;
}

// The route check has to come first because g_active_route supplies the index. Callers must be
// ready for null.
const FlightPlanLeg* vnav_shown_list() {
    if (!route_active()) return nullptr;
    return g_route_heads[page_shown_list(g_active_route)];
}

// The fallback position is returned without a validity test, so vnav_next_constraint tests the
// result again before measuring from it.
LatLon vnav_aircraft_position() {
    if (latlon_valid(&g_position)) return g_position;
    return {tok(kTokLatitude), tok(kTokLongitude)};
}

int32_t vnav_reason() { return g_fmc_speed_reason; }
double vnav_target() { return g_fmc_target_speed; }
// The stored weight is in kilograms, so dividing by kilograms per pound gives pounds.
double vnav_weight_lb() { return g_gross_weight_kg / kKgPerPound; }

// The comparison relies on the order of the WaypointType values: whatever sorts after
// kSidTransition counts as the descent side. vnav_next_constraint uses the same test, so the two
// must change together.
void vnav_leg_altitude(const FlightPlanLeg* leg, int32_t altitude_ft, char* out, size_t size) {
    bool level_rule = leg->flt_phase == LegPhase::kDescent || leg->waypoint_type > WaypointType::kSidTransition;
    format_altitude_fl(altitude_ft, out, size, level_rule ? 1 : 0);
}

// Walks the shown legs once and keeps a running distance to the leg being tested. With 12 NM to
// the first leg, 8 NM to the second and 15 NM to a constrained third, the result is that third leg
// at 35 NM.
VnavConstraint vnav_next_constraint(bool descent) {
    VnavConstraint found{nullptr, 0.0};
    const FlightPlanLeg* leg = legs_first_shown(vnav_shown_list());
    if (!leg) return found;
    LatLon here = vnav_aircraft_position();
    LatLon first = leg_position(leg);
    // An invalid end starts the sum at 0 instead of measuring from a meaningless position. The
    // constraint can still be found then, but its distance lacks that part.
    double distance = latlon_valid(&first) && latlon_valid(&here) ? gc_distance_nm(&here, &first) : 0.0;
    for (; leg; leg = legs_next_shown(leg)) {
        bool in_phase = descent ? leg->flt_phase == LegPhase::kDescent || leg->waypoint_type > WaypointType::kSidTransition : leg->flt_phase == LegPhase::kClimb;
        // The first leg outside the phase ends the search, so a constraint beyond it is not
        // reported even if later legs return to the phase.
        if (!in_phase) return found;
        if (leg->alt_kind != AltitudeConstraint::kNone) {
            found.leg = leg;
            // The cap keeps the distance to three digits, the width vnav_time_distance leaves for
            // it.
            found.distance_nm = std::min(distance, 999.0);
            return found;
        }
        // The length to the next leg is added after the current leg has been tested, so the sum
        // always belongs to the leg under test.
        const FlightPlanLeg* next = legs_next_shown(leg);
        if (!next) break;
        LatLon a = leg_position(leg), b = leg_position(next);
        if (latlon_valid(&a) && latlon_valid(&b)) distance += gc_distance_nm(&a, &b);
    }
    return found;
}

// Zero means either that the constraint is met or that it cannot be judged. An altitude below -999
// counts as absent, so a missing prediction or limit raises no error on the page.
int32_t vnav_constraint_error(const FlightPlanLeg* leg) {
    // alt1 holds the upper or exact limit and alt2 the lower one, which is why at-or-above reads
    // alt2 and the other single limits read alt1.
    int32_t p = leg->pred_alt, u = leg->alt1, l = leg->alt2;
    switch (leg->alt_kind) {
    case AltitudeConstraint::kAtOrBelow: return p < -999 || u < -999 ? 0 : std::max(0, p - u);
    case AltitudeConstraint::kAtOrAbove: return p < -999 || l < -999 ? 0 : std::min(0, p - l);
    case AltitudeConstraint::kWindow:
        if (p < -999 || u < -999 || l < -999) return 0;
        // With a window of 8000 to 10000 ft, a prediction of 10400 gives 400, 7700 gives -300 and
        // 9000 gives 0.
        return p > u ? p - u : p < l ? p - l : 0;
    case AltitudeConstraint::kAt: return p < -999 || u < -999 ? 0 : p - u;
    default: return 0;
    }
}

void vnav_constraint_lines(int32_t cdu, const FlightPlanLeg* leg) {
    page_putf_right(cdu, 1, 23, kSmall, kCduWhite, leg->type == LegType::kHold ? "HOLD AT %s" : "AT %s", leg->name1);
    // A leg with mod_alt set shows its constraint in reverse video. The name on row 1 stays white.
    int32_t colour = leg->mod_alt ? kCduReverse : kCduWhite;
    char upper[16], lower[16], text[24];
    vnav_leg_altitude(leg, leg->alt1, upper, sizeof upper);
    vnav_leg_altitude(leg, leg->alt2, lower, sizeof lower);
    switch (leg->alt_kind) {
    case AltitudeConstraint::kAtOrBelow: page_putf_right(cdu, 2, 23, kLarge, colour, "%sB", upper); break;
    case AltitudeConstraint::kAtOrAbove: page_putf_right(cdu, 2, 23, kLarge, colour, "%sA", lower); break;
    case AltitudeConstraint::kWindow: {
        // The limit met first on the way: the lower one climbing, the upper one descending, stands left.
        bool climbing = leg->flt_phase <= LegPhase::kClimb;
        std::snprintf(text, sizeof text, "%sA", lower);
        // The two limits end at columns 17 and 23, and the climbing test swaps them, so the "A"
        // and "B" texts must take opposite columns in both calls.
        page_put_right(cdu, text, 2, climbing ? 17 : 23, kLarge, colour);
        std::snprintf(text, sizeof text, "%sB", upper);
        page_put_right(cdu, text, 2, climbing ? 23 : 17, kLarge, colour);
        break;
    }
    // An exact altitude has no suffix letter, so it ends one column earlier and its digits line up
    // with those of the "A" and "B" forms.
    case AltitudeConstraint::kAt: page_put_right(cdu, upper, 2, 22, kLarge, colour); break;
    case AltitudeConstraint::kS: page_putf_right(cdu, 2, 23, kLarge, colour, "%sS", upper); break;
    default: break;
    }
}

void vnav_eta_text(int64_t time_to_go_s, char* out, size_t size) {
    int64_t t = progress_time_of_day() + time_to_go_s;
    if (t >= kDay) t -= kDay;
    // The remainder of a negative number is negative in C++, so a day is added and the remainder
    // taken again. A sum of -100 s becomes 86300, and 87000 s, already reduced above, stays 600.
    t = ((t % kDay) + kDay) % kDay;
    // The tenths are cut off, not rounded: 47265 s is 13:07:45, and 45 / 6 gives 7, so the text is
    // "1307.7".
    std::snprintf(out, size, "%02d%02d.%d", static_cast<int>(t / 3600), static_cast<int>(t % 3600 / 60),
                  static_cast<int>(t % 60 / 6));
}

// Close in, the stored distance is replaced by the direct one. If the direct distance is itself 10
// NM or more, the mean of the two is returned: 8 NM stored and 12 NM direct give 10. Without a
// valid FMC position the stored value stands, as the simulator's position is not used here.
double vnav_marker_distance(const RouteMarker& m) {
    double d = m.distance_from_aircraft;
    LatLon here = g_position;
    if (d >= 10.0 || !latlon_valid(&m.position) || !latlon_valid(&here)) return d;
    double direct = gc_distance_nm(&here, &m.position);
    return direct < 10.0 ? direct : (direct + d) / 2.0;
}

// The "Z" and "/" follow eta_end, while the distance and unit have fixed columns. With eta_end at
// 16 they stand in 17 and 18, leaving 19 to 21 for the distance, so a larger eta_end would run
// into it.
void vnav_time_distance(int32_t cdu, int32_t row, int32_t eta_end, bool has_time, int64_t time_to_go_s,
                        double distance_nm) {
    char text[24];
    if (has_time) {
        vnav_eta_text(time_to_go_s, text, sizeof text);
        page_put_right(cdu, text, row, eta_end);
    } else {
        page_put_right(cdu, "----.-", row, eta_end);
    }
    page_put(cdu, "Z", row, eta_end + 1, kSmall);
    page_put(cdu, "/", row, eta_end + 2);
    // Zero and negative distances are written as dashes, so a caller without a distance can pass
    // 0.
    if (distance_nm > 0.0) {
        progress_distance_text(distance_nm, text, sizeof text);
        page_put_right(cdu, text, row, 21);
    } else {
        page_put(cdu, "---", row, 19);
    }
    page_put(cdu, "NM", row, 22, kSmall);
}

// Finds the RTA waypoint by name, compares its predicted arrival with the required time and
// chooses the word by the kind of RTA. An unmatched name or an unknown kind leaves the row
// untouched.
void vnav_rta_status(int32_t cdu, int32_t row, int32_t set, int32_t word_end, int32_t at_column) {
    const FlightPlanLeg* leg = nullptr;
    if (route_active()) {
        // The search follows the active list itself, not the shown one, and stops at the first
        // match. Unnamed legs are skipped, otherwise a blank RTA name would match them.
        for (leg = active_route_first_leg(); leg; leg = leg->next)
            if (leg->name[0] != '\0' && std::strncmp(leg->name, g_rta_fix[set], sizeof g_rta_fix[set]) == 0) break;
    }
    if (!leg) return;
    // Positive means late. The cast widens the sum to 64 bits before the additions, so they cannot
    // overflow 32 bits.
    int64_t error = static_cast<int64_t>(leg->pred_time) + leg->pred_clock - g_rta_time[set];
    // Arrival and required time are times of day: an error across midnight is the short way round.
    error %= kDay;
    // An arrival at 00:05 (300 s) against a required 23:55 (86100 s) gives -85800. Adding a day
    // turns that into 600, ten minutes late instead of almost a day early.
    if (error > kDay / 2) error -= kDay;
    if (error < -kDay / 2) error += kDay;
    const int64_t tolerance = g_rta_tolerance;
    const char* word = nullptr;
    // Kind 0 is judged on both sides, kind 1 reports only early and kind 2 only late. With a
    // tolerance of 30 s, an error of +45 s is "LATE" for kinds 0 and 2 but "ON TIME" for kind 1.
    switch (g_rta_kind[set]) {
    case 0: word = std::llabs(error) <= tolerance ? "ON TIME" : error > 0 ? "LATE" : "EARLY"; break;
    case 1: word = error < -tolerance ? "EARLY" : "ON TIME"; break;
    case 2: word = error > tolerance ? "LATE" : "ON TIME"; break;
    default: return;
    }
    // The first letter is enough, as the other two words begin with "L" and "E". A new word
    // starting with "O" would lose its time error.
    bool on_time = word[0] == 'O';
    if (at_column >= 0) {
        page_put(cdu, word, row, at_column);
    } else {
        page_put_right(cdu, word, row, on_time ? 23 : word_end);
    }
    if (on_time) return;
    // The limit of 3599 s keeps the text at "59:59" or less and so within five columns. The sign
    // is dropped because the word already gives the direction: 95 s reads "01:35".
    int64_t m = std::min<int64_t>(std::llabs(error), 3599);
    page_putf_right(cdu, row, at_column >= 0 ? 10 : 23, kLarge, kCduWhite, "%02d:%02d", static_cast<int>(m / 60),
                    static_cast<int>(m % 60));
}

void vnav_target_text(char* out, size_t size) {
    // One variable holds both kinds of target: up to 1.0 it is a Mach, above that a speed in
    // knots. vnav_mcp_line divides them the same way.
    double t = vnav_target();
    if (t <= 1.0)
        snap_text(out, size, ".%.0f", t * 1000.0);
    else
        snap_text(out, size, "%.0f", t);
}

// "/MCP" begins at column 3, so the Mach is cut to two digits: .78 fills columns 0 to 2 just as
// 280 does.
void vnav_mcp_line(int32_t cdu) {
    double t = vnav_target();
    if (t <= 1.0)
        page_putf(cdu, 4, 0, kLarge, kCduMagenta, ".%.0f", t * 100.0);
    else
        page_putf(cdu, 4, 0, kLarge, kCduMagenta, "%.0f", t);
    page_put(cdu, "/MCP", 4, 3);
}

void vnav_pair_cas_first(int32_t cdu, const char* cas, const char* mach, int32_t highlight, int32_t colour) {
    // A highlight of 0 covers both a speed that is not flown and a changed one. The pair is then
    // drawn as one text, so reverse video runs through the slash as well.
    if (highlight != 1 && highlight != 2) {
        page_putf(cdu, 4, 0, kLarge, colour, "%s/%s", cas, mach);
        return;
    }
    // Split drawing uses fixed columns and relies on a three-digit CAS in 0 to 2, the slash at 3
    // and the Mach from 4.
    page_put(cdu, mach, 4, 4, kLarge, highlight == 2 ? kCduMagenta : kCduWhite);
    page_put(cdu, cas, 4, 0, kLarge, highlight == 1 ? kCduMagenta : kCduWhite);
    page_put(cdu, "/", 4, 3);
}

void vnav_pair_mach_first(int32_t cdu, const char* mach, const char* cas, int32_t highlight_mach,
                          int32_t highlight_cas, int32_t highlight_slash, int32_t colour) {
    // The slash flag has no effect on its own: unless one half is highlighted, the whole pair
    // takes the single colour.
    if (!highlight_mach && !highlight_cas) {
        page_putf(cdu, 4, 0, kLarge, colour, "%s/%s", mach, cas);
        return;
    }
    page_put_right(cdu, mach, 4, 3, kLarge, highlight_mach ? kCduMagenta : kCduWhite);
    page_put(cdu, "/", 4, 4, kLarge, highlight_slash ? kCduMagenta : kCduWhite);
    page_put(cdu, cas, 4, 5, kLarge, highlight_cas ? kCduMagenta : kCduWhite);
}

// A pending change takes precedence over the flown phase. With neither, columns 2 to 4 are left
// alone.
void vnav_title_prefix(int32_t cdu, bool mod, bool flown) {
    if (mod)
        page_put(cdu, "MOD", 0, 2, kLarge, kCduReverse);
    else if (flown)
        page_put(cdu, "ACT", 0, 2);
}

// Converts the CAS to a Mach at the present altitude and weight. Low down, 280 kt corresponds to
// far less than Mach .780, so the CAS is shown. Higher up its Mach passes .780 and the Mach form
// takes over.
bool vnav_pair_shows_cas(int32_t cas, double mach) {
    double cas_mach = airspeed_cas_to_tas(cas, g_tok_altitude.value.n, 0.0, 0, 0.0, 0, 1, vnav_weight_lb());
    return mach > cas_mach;
}

void vnav_cruise_alt_line(int32_t cdu, int32_t altitude_ft) {
    page_put(cdu, " CRZ ALT", 1, 0, kSmall);
    // Zero or less counts as no altitude, and five boxes fill the same columns 0 to 4.
    // vnav_page_clb passes 0 on purpose to get them.
    if (altitude_ft > 0) {
        char text[16];
        format_altitude_fl(altitude_ft, text, sizeof text, 0);
        page_put_right(cdu, text, 2, 4);
    } else {
        page_boxes(cdu, 2, 0, 5);
    }
}

// "ERASE>" wins over "RTA>" on row 12. With an engine out and nothing pending, that row stays
// empty.
void vnav_bottom_prompts(int32_t cdu, bool engine_out, bool mod) {
    page_put_right(cdu, engine_out ? "ALL ENG>" : "ENG OUT>", 10, 23);
    if (mod)
        page_put_right(cdu, "ERASE>", 12, 23);
    else if (!engine_out)
        page_put_right(cdu, "RTA>", 12, 23);
}

void vnav_wind_line(int32_t cdu, int32_t set) {
    const int32_t* entered = g_crz_wind_entries[set];
    // Direction and speed must both be entered. Zero is a valid value for either, and a negative
    // one marks it missing. With one missing, both shown values come from the sensed wind, never a
    // mix.
    bool given = entered[0] >= 0 && entered[1] >= 0;
    page_put_right(cdu, entered[0] < 0 || entered[1] < 0 ? "ACTUAL WIND" : "EST WIND", 5, 23, kSmall);
    LatLon here = vnav_aircraft_position();
    // Variation is added to the sensed direction but not to an entered one. The sum can pass 360,
    // as 355 + 10 does, so it is normalised before it is printed.
    double direction = given ? entered[0] : tok(kTokWindDirection) + magvar_at(&here);
    double speed = given ? entered[1] : tok(kTokWindSpeed);
    page_putf_right(cdu, 6, 18, kLarge, kCduWhite, "%03.0f", normalise_angle_360(direction));
    page_degree(cdu, 6, 19);
    page_put(cdu, "/", 6, 20);
    page_putf_right(cdu, 6, 23, kLarge, kCduWhite, "%.0f", speed);
}

void vnav_climb_restriction(int32_t cdu, int32_t flaps_first, int32_t flaps_last, int32_t restriction_reason,
                            bool mod, bool speed_unset_below_one) {
    page_put(cdu, " SPD REST", 5, 0, kSmall);
    const int32_t r = vnav_reason();
    // A flap limit being flown replaces the restriction altogether, even one with a pending
    // change.
    if (r >= flaps_first && r <= flaps_last) {
        page_putf(cdu, 6, 0, kLarge, kCduMagenta, "%.0f/FLAPS", vnav_target());
        return;
    }
    // A pending cruise copy carries the climb restriction too.
    int32_t k = g_mod_group2_pending == 1 || g_mod_group3_pending == 1 ? 1 : 0;
    bool changed =
        mod && (g_clb_restr_speed[1] != g_clb_restr_speed[0] || g_clb_restr_alt[1] != g_clb_restr_alt[0]);
    // The altitude decides whether a restriction exists. Deleting one in the MOD copy leaves its
    // altitude below 1 while the active copy still has it, so the dashes appear in reverse video.
    if (g_clb_restr_alt[k] < 1) {
        page_put(cdu, "---/-----", 6, 0, kLarge, changed ? kCduReverse : kCduWhite);
        return;
    }
    char alt[16];
    format_altitude_fl(g_clb_restr_alt[k], alt, sizeof alt, 0);
    // A pending change outranks the flown highlight, so a restriction that is both changed and
    // flown shows reversed, not magenta.
    int32_t colour = changed ? kCduReverse : r == restriction_reason ? kCduMagenta : kCduWhite;
    // Callers differ in what marks a missing speed: with the flag set, anything below 1 does,
    // otherwise only -1, and a stored 0 would be printed as a number.
    bool no_speed = speed_unset_below_one ? g_clb_restr_speed[k] < 1 : g_clb_restr_speed[k] == -1;
    if (no_speed)
        page_putf(cdu, 6, 0, kLarge, colour, "---/%s", alt);
    else
        page_putf(cdu, 6, 0, kLarge, colour, "%d/%s", g_clb_restr_speed[k], alt);
}

// The continuous rating of the engine still running.
double vnav_con_n1() { return g_n1_con[g_eng_out_side == 1 ? 1 : 0]; }

void vnav_engine_out_sides(int32_t cdu) {
    page_dashes(cdu, 7);
    page_put(cdu, "<LT ENG OUT", 8, 0, kLarge, g_eng_out_side == 1 ? kCduReverse : kCduWhite);
    page_put_right(cdu, "MAX ALT", 1, 23, kSmall);
    // Without complete performance data or with a negative maximum altitude, the label stands
    // alone with nothing below it.
    if (vnav_perf_complete() && g_max_alt >= 0) {
        char text[16];
        format_altitude_fl(g_max_alt, text, sizeof text, 0);
        page_put_right(cdu, text, 2, 23);
    }
    page_put_right(cdu, "CON N1", 3, 23, kSmall);
    // Side 1 out reads the rating at index 1. Side 2, and also no side chosen, reads index 0.
    double con = vnav_con_n1();
    if (con >= 0.0) page_putf_right(cdu, 4, 23, kLarge, kCduWhite, "%.1f", con);
    page_put_right(cdu, "RT ENG OUT>", 8, 23, kLarge, g_eng_out_side == 2 ? kCduReverse : kCduWhite);
}

// ---- CLB

namespace {

// One climb speed made ready for drawing. clb_speed fills it from the chosen copy and
// clb_speed_row compares its codes with the current speed reason to pick the colour.
struct ClbSpeed {
    char text[2][16];   // CAS and Mach halves of a pair; text[0] alone otherwise
    bool pair;
    int32_t code[2];    // reasons that make the half (or the text) the speed flown
    bool entered_changed;
};

ClbSpeed clb_speed(SpeedMode mode, int32_t i) {
    ClbSpeed s{};
    // The initialiser leaves the codes at 0, so they are set to -1 to keep a speed reason of 0
    // from highlighting a text that has no code.
    s.code[0] = s.code[1] = -1;
    // Fills the first text and code only, so pair stays false and the row draws a single value.
    auto one = [&](const char* format, double v, int32_t code) {
        snap_text(s.text[0], sizeof s.text[0], format, v);
        s.code[0] = code;
    };
    switch (mode) {
    case SpeedMode::None:
    case SpeedMode::Econ:
        snap_text(s.text[0], sizeof s.text[0], "%.0f", g_econ_speed[i]);
        // A Mach is scaled by 1000 and printed after a literal point, so 0.784 reads ".784".
        snap_text(s.text[1], sizeof s.text[1], ".%.0f", g_econ_climb[i] * 1000.0);
        s.pair = true;
        s.code[0] = 1;
        s.code[1] = 2;
        break;
    case SpeedMode::SelectedCas:
        one("%.0f", g_clb_sel_speed[i], 5);
        s.entered_changed = g_clb_sel_speed[1] != g_clb_sel_speed[0];
        break;
    case SpeedMode::SelectedMach:
        one(".%.0f", g_clb_sel_mach[i] * 1000.0, 6);
        s.entered_changed = g_clb_sel_mach[1] != g_clb_sel_mach[0];
        break;
    // The computed speeds from here to EngineOut have no entered copies to compare, so
    // entered_changed stays false and only a change of mode marks them.
    case SpeedMode::ClimbMaxRate: one("%.0f", g_max_rate_speed, 3); break;
    case SpeedMode::ClimbMaxAngle: one("%.0f", g_max_angle_speed, 4); break;
    case SpeedMode::EngineOut: one("%.0f", g_eo_clb_speed, 7); break;
    case SpeedMode::EngineOutCas:
        one("%.0f", g_clb_eo_speed[i], 8);
        s.entered_changed = g_clb_eo_speed[1] != g_clb_eo_speed[0];
        break;
    case SpeedMode::EngineOutMach:
        one(".%.0f", g_clb_eo_mach[i] * 1000.0, 9);
        s.entered_changed = g_clb_eo_mach[1] != g_clb_eo_mach[0];
        break;
    case SpeedMode::ClimbCasMach:
        snap_text(s.text[0], sizeof s.text[0], "%.0f", g_clb_sel_speed[i]);
        snap_text(s.text[1], sizeof s.text[1], ".%.0f", g_clb_sel_mach[i] * 1000.0);
        s.pair = true;
        s.code[0] = 10;
        s.code[1] = 11;
        s.entered_changed = g_clb_sel_speed[1] != g_clb_sel_speed[0] || g_clb_sel_mach[1] != g_clb_sel_mach[0];
        break;
    case SpeedMode::ClimbRta:
        // An RTA speed is one text that may be a CAS or a Mach, depending on the target. It
        // therefore carries two codes, and either one turns it magenta.
        vnav_target_text(s.text[0], sizeof s.text[0]);
        s.code[0] = 12;
        s.code[1] = 13;
        break;
    default: s.text[0][0] = '\0'; break;
    }
    return s;
}

// Writes a title for the limit or mode actually flown and returns true, or returns false and draws
// nothing. On true, clb_title stops, so neither "MOD" nor the selected mode appears in the title.
bool clb_override_title(int32_t cdu, bool flown) {
    const int32_t r = vnav_reason();
    const double t = vnav_target();
    char words[32];
    int32_t column = 6;
    // The order of tests matters for reason 29: the case on the ground must come before the
    // general one, or it would never be reached. Reason 22 with a target of 230 gives "230 LIM
    // CLB", and reason 15 with 0.78 gives "M.780 CLB".
    if (r == 15 || r == 30)
        snap_text(words, sizeof words, "M.%.0f CLB", t * 1000.0);
    else if (r >= 20 && r <= 28)
        snap_text(words, sizeof words, "%.0f LIM CLB", t);
    else if (r == 14 || r == 16 || r == 18 || r == 19)
        snap_text(words, sizeof words, "%.0fKT CLB", t);
    else if (r == 29 && g_mcp_ias_mach == 1 && g_on_ground[0] && g_on_ground[1])
        snap_text(words, sizeof words, "%.0f CLB", t), column = 8;
    else if (r == 29)
        snap_text(words, sizeof words, "%.0fKT CLB", t);
    else
        return false;
    // "ACT " is four characters long, so starting four columns earlier leaves the words where they
    // stand without it.
    if (flown)
        page_putf(cdu, 0, column - 4, kLarge, kCduWhite, "ACT %s", words);
    else
        page_put(cdu, words, 0, column);
    return true;
}

void clb_title(int32_t cdu, SpeedMode mode, int32_t i, bool mod) {
    const bool flown = g_active_route != 0;
    if (clb_override_title(cdu, flown)) return;
    vnav_title_prefix(cdu, mod, flown);
    switch (mode) {
    case SpeedMode::None: page_put(cdu, "CLB", 0, 6); break;
    case SpeedMode::Econ: page_put(cdu, "ECON CLB", 0, 6); break;
    case SpeedMode::SelectedCas: page_putf(cdu, 0, 6, kLarge, kCduWhite, "%dKT CLB", g_clb_sel_speed[i]); break;
    case SpeedMode::SelectedMach: page_putf(cdu, 0, 6, kLarge, kCduWhite, "M.%.0f CLB", g_clb_sel_mach[i] * 1000.0); break;
    case SpeedMode::ClimbMaxRate: page_put(cdu, "MAX RATE CLB", 0, 6); break;
    case SpeedMode::ClimbMaxAngle: page_put(cdu, "MAX ANGLE CLB", 0, 6); break;
    case SpeedMode::EngineOut:
    case SpeedMode::EngineOutCas:
    case SpeedMode::EngineOutMach: page_put(cdu, "ENG OUT CLB", 0, 6); break;
    case SpeedMode::ClimbCasMach:
        // The title names just one half of the pair, the one that governs at the present altitude,
        // while the speed row shows both.
        if (vnav_pair_shows_cas(g_clb_sel_speed[i], g_clb_sel_mach[i]))
            page_putf(cdu, 0, 6, kLarge, kCduWhite, "%dKT CLB", g_clb_sel_speed[i]);
        else
            page_putf(cdu, 0, 6, kLarge, kCduWhite, "M.%.0f CLB", g_clb_sel_mach[i] * 1000.0);
        break;
    case SpeedMode::ClimbRta: page_put(cdu, "RTA CLB", 0, 6); break;
    default: break;
    }
}

void clb_speed_row(int32_t cdu, SpeedMode mode, int32_t i, bool mod) {
    if (!vnav_perf_complete()) return;
    const int32_t r = vnav_reason();
    // With reason 29 or 30 before cruise, the MCP speed replaces the selected one, and a pending
    // change to that speed is not shown on this row.
    if (g_flight_phase < FlightPhase::Cruise && (r == 29 || r == 30)) {
        vnav_mcp_line(cdu);
        return;
    }
    ClbSpeed s = clb_speed(mode, i);
    // Either a different mode or a different entered value counts as a change, so re-entering the
    // same mode with a new speed is marked too.
    bool changed = mod && (g_clb_speed_mode[1] != g_clb_speed_mode[0] || s.entered_changed);
    if (s.pair) {
        // A changed pair gets highlight 0, because the split form of vnav_pair_cas_first ignores
        // the colour passed to it and would lose the reverse video.
        int32_t highlight = changed ? 0 : r == s.code[0] ? 1 : r == s.code[1] ? 2 : 0;
        vnav_pair_cas_first(cdu, s.text[0], s.text[1], highlight, changed ? kCduReverse : kCduWhite);
        return;
    }
    int32_t colour = changed ? kCduReverse : (r == s.code[0] || r == s.code[1]) ? kCduMagenta : kCduWhite;
    page_put(cdu, s.text[0], 4, 0, kLarge, colour);
}

// Gives the label for the thrust limit in use, or null when there is none to show, which clb_right
// tests before drawing.
const char* n1_label() {
    // RESTORE_ALT is compared with height above the ground, not altitude. At 1800 ft over a field
    // at 600 ft the height is 1200, so a RESTORE_ALT of 1500 still allows the cutback label.
    double height = g_tok_altitude.value.n - g_ground_elevation_ft;
    if (g_flight_phase == FlightPhase::Climb && RESTORE_ALT > height && g_options.QuietClimb && g_cutback_armed && g_cutback_n1 > 0.0)
        return "CUTBACK N1";
    switch (g_n1_limit_sel) {
    case kN1Ga: return "GA N1";
    case kN1Con: return "CON N1";
    case kN1Clb:
        switch (CLB_N1_Reduces_select_SEL) {
        case 0: return "CLB N1";
        case 1: return "CLB-1 N1";
        case 2: return "CLB-2 N1";
        default: return nullptr;
        }
    case kN1Crz: return "CRZ N1";
    default: return nullptr;
    }
}

// Rows 3 and 4 have one use at a time: the RTA error in RTA mode, else the next constraint, else
// the top of climb. The constraint on rows 1 and 2 is drawn in each of these cases.
void clb_right(int32_t cdu, SpeedMode mode, int32_t i) {
    VnavConstraint next = vnav_next_constraint(false);
    if (next.leg) vnav_constraint_lines(cdu, next.leg);
    if (mode == SpeedMode::ClimbRta) {
        page_put_right(cdu, "TIME ERROR", 3, 23, kSmall);
        vnav_rta_status(cdu, 4, i, 17);
    } else if (next.leg) {
        page_putf_right(cdu, 3, 23, kSmall, kCduWhite, "TO %s", next.leg->name1);
        // A leg without a positive predicted time still shows its distance, with dashes for the
        // ETA.
        vnav_time_distance(cdu, 4, 16, next.leg->pred_time > 0, next.leg->pred_time, next.distance_nm);
    } else {
        page_put_right(cdu, "TO T/C", 3, 23, kSmall);
        // A negative marker time means no prediction, and row 4 then stays blank under its label.
        // Zero is accepted as a time.
        if (g_tc_marker.time >= 0) vnav_time_distance(cdu, 4, 16, true, g_tc_marker.time, vnav_marker_distance(g_tc_marker));
    }
    if (mode != SpeedMode::ClimbRta && next.leg) {
        int32_t error = vnav_constraint_error(next.leg);
        // Errors up to 50 ft either way are not shown. An error of +120 reads "120" with "HI" and
        // -120 reads "120" with "LO", the letters replacing the sign.
        if (std::abs(error) > 50) {
            page_putf_right(cdu, 5, 23, kSmall, kCduWhite, "ERR %s", next.leg->name1);
            page_putf_right(cdu, 6, 21, kLarge, kCduWhite, "%d", std::abs(error));
            page_put(cdu, error >= 1 ? "HI" : "LO", 6, 22, kSmall);
        }
    }
    if (const char* label = n1_label()) page_put_right(cdu, label, 7, 23, kSmall);
    // Right engine first, as the limit pair reads on this page.
    if (g_n1_limit[0] > 0.0 && g_n1_limit[1] > 0.0) {
        page_putf_right(cdu, 8, 16, kLarge, kCduWhite, "%.1f", g_n1_limit[1]);
        page_put(cdu, "/", 8, 17);
        page_putf_right(cdu, 8, 22, kLarge, kCduWhite, "%.1f", g_n1_limit[0]);
        page_put(cdu, "%", 8, 23);
    }
    page_put_right(cdu, "------------", 9, 23);
}

}  // namespace

// Takes the copy index once and hands it to the title, speed row and right side, so these parts
// agree on active or MOD values within a frame.
void vnav_page_clb(int32_t cdu) {
    page_put(cdu, "1/3", 0, 20, kSmall);
    const int32_t i = vnav_clb_set();
    const bool mod = i == 1;
    // Once the climb is over, the page keeps only its title and the cruise altitude line, with
    // boxes unless a climb change is pending. The return skips the speeds and prompts.
    if (g_flight_phase >= FlightPhase::Cruise) {
        page_put(cdu, "CLB", 0, 6);
        vnav_cruise_alt_line(cdu, mod ? g_cruise_alt_mod : 0);
        return;
    }
    const SpeedMode mode = g_clb_speed_mode[i];
    const bool engine_out = speed_mode_engine_out(mode);
    clb_title(cdu, mode, i, mod);
    page_put(cdu, " CRZ ALT", 1, 0, kSmall);
    const int32_t crz = vnav_cruise_alt();
    if (crz > 0) {
        char text[16];
        format_altitude_fl(crz, text, sizeof text, 0);
        page_put(cdu, text, 2, 0);
    } else {
        page_boxes(cdu, 2, 0, 5);
    }
    page_put(cdu, engine_out ? " ENG OUT SPD" : " TGT SPD", 3, 0, kSmall);
    clb_speed_row(cdu, mode, i, mod);
    if (engine_out) {
        vnav_engine_out_sides(cdu);
    } else {
        // Reasons 20 to 28 are the ones clb_override_title writes as "LIM CLB", and 19 is among
        // its "KT CLB" ones. A renumbering must change both places.
        vnav_climb_restriction(cdu, 20, 28, 19, g_mod_group2_pending == 1, true);
        page_put(cdu, "------------", 7, 0);
        // The mode already selected is not offered again. With no mode set, all three prompts
        // appear.
        if (mode != SpeedMode::Econ) page_put(cdu, "<ECON", 8, 0);
        if (mode != SpeedMode::ClimbMaxRate) page_put(cdu, "<MAX RATE", 10, 0);
        if (mode != SpeedMode::ClimbMaxAngle) page_put(cdu, "<MAX ANGLE", 12, 0);
        // Drawn only with all engines, because vnav_engine_out_sides uses the same right-hand rows
        // for MAX ALT and CON N1.
        clb_right(cdu, mode, i);
    }
    vnav_bottom_prompts(cdu, engine_out, mod);
}

void cdu_page_vnav(int32_t cdu) {
    // The index is checked before it is used on g_cdu_subpage. A sub-page number outside 0 to 5
    // draws nothing.
    if (cdu < 0 || cdu > 1) return;
    switch (g_cdu_subpage[cdu][kCduGroupVnav]) {
    case 0: vnav_page_clb(cdu); break;
    case 1: vnav_page_crz(cdu); break;
    case 2: vnav_page_crz_clb(cdu); break;
    case 3: vnav_page_crz_des(cdu); break;
    case 4: vnav_page_des(cdu); break;
    case 5: vnav_page_forecasts(cdu); break;
    default: break;
    }
}
