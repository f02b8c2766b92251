// CRZ, CRZ CLB and CRZ DES: the cruise copy's speed, the altitudes above, step points, the fuel saved by a
// climb or lost by a descent, the fuel at the destination and the wind.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "autoflight/autoflight.h"
#include "base/units.h"
#include "cdu/keys/vnav_entries.h"
#include "cdu/pages/page_draw.h"
#include "cdu/pages/page_route.h"
#include "cdu/pages/progress_pages.h"
#include "cdu/pages/vnav_page_parts.h"
#include "fmc/core/fmc_perf_values.h"
#include "fmc/core/fmc_values.h"
#include "fmc/core/route_markers.h"
#include "fmc/core/speed_schedule_values.h"
#include "fmc/core/vnav_entries.h"
#include "fmc/route/route_checks.h"
#include "fmc/route/route_records.h"
#include "perf/airspeed.h"
#include "perf/atmosphere.h"
#include "perf/drag.h"
#include "perf/econ_speeds.h"
#include "perf/engine_model.h"
#include "perf/fmc_lookups.h"
#include "sim/sim_mirror.h"
#include "state/options.h"

namespace {

// The values index kSuffix, kLimSuffix and the page numbers in cruise_page, so a new or moved
// entry must be matched in those three tables. The order is not the display order: CRZ is value 0
// but page 2/3.
enum CruisePage { kCrz, kCrzClb, kCrzDes };

constexpr const char* kSuffix[3] = {"CRZ", "CRZ CLB", "CRZ DES"};
// The LIM titles use these shorter words because of width: "ACT 210 LIM CRZ CLB" from column 2
// would run into column 20, where the page number starts.
constexpr const char* kLimSuffix[3] = {"CRZ", "CLB", "DES"};
constexpr double kUnset = -1000.0;

// CRZ DES is left out on purpose of the test, so an engine-out mode does not change that page's
// speed label.
bool engine_out(int32_t page, SpeedMode mode) {
    return (page == kCrz || page == kCrzClb) && speed_mode_engine_out(mode);
}

// Each page has its own pair of modes. Index 0 is the copy in force and index 1 the pending
// modification, which is why speed_row compares the two to find a changed mode.
SpeedMode page_mode(int32_t page, int32_t i) {
    return page == kCrz ? g_crz_speed_mode[i] : page == kCrzClb ? g_crz_clb_speed_mode[i] : g_crz_des_speed_mode[i];
}

bool td_far() { return g_td_marker.distance_from_aircraft > 100.0; }

// The first step point not yet passed: kRouteMarkerListSize when all are.
int32_t next_step_index() {
    // A distance of exactly -10 marks a passed step point. The scan stops at the first entry
    // without that mark, so it relies on passed points standing at the front of the list.
    int32_t n = 0;
    while (n < kRouteMarkerListSize && g_step_climb_markers[n].distance_from_aircraft == -10.0) ++n;
    return n;
}

// The step point before the next one was passed within five minutes.
bool step_due_now() {
    // With n at 0 no point has been passed, and the n > 0 test keeps n - 1 inside the array. When
    // the whole list is passed, n - 1 is still its last entry.
    int32_t n = next_step_index();
    return n > 0 && std::abs(g_step_climb_markers[n - 1].time - progress_time_of_day()) <= 300;
}

// The next step point lies ahead with the step and T/D far enough for it to count.
const RouteMarker* next_step_ahead(int32_t i) {
    // Returns null past the end of the list, for a negative distance, without an active route,
    // without a step altitude (-1000), or with T/D 100 or less away. The pointer refers to the
    // global marker list, so use it at once rather than keep it.
    int32_t n = next_step_index();
    if (n >= kRouteMarkerListSize || g_step_climb_markers[n].distance_from_aircraft < 0.0) return nullptr;
    if (!vnav_route_active() || g_step_altitude[i] == -1000 || !td_far()) return nullptr;
    return &g_step_climb_markers[n];
}

void altitude_text(int32_t altitude_ft, char* out, size_t size, int32_t level_rule) {
    format_altitude_fl(altitude_ft, out, size, level_rule);
}

// ---- Fuel figures

// Fuel flow per unit of distance at the altitude's ECON cruise Mach in ISA, level at the current weight.
double fuel_per_distance(int32_t altitude_ft) {
    // The ECON Mach becomes a CAS, the CAS gives the drag, the drag a thrust setting, and that
    // setting a fuel flow. Half the drag goes into the lever lookup. Callers use the result only
    // as a ratio between two altitudes, so a constant factor in the flow cancels out.
    const double h = altitude_ft;
    const double kg = g_gross_weight_kg;
    const double lb = kg / kKgPerPound;
    const double mach = econ_speed_select(altitude_ft, kg, g_cost_index, 0.0, 0.0, 2);
    const double cas = airspeed_tas_to_cas(mach, h, 0.0, 0, 0.0, 0, 1, lb);
    const double t = isa_temperature_c(h);
    // The engine model gets the pressure in sixteenths of a hectopascal, so 1013.25 hPa goes in as
    // 16212.
    const double p16 = isa_pressure_hpa(h) * 16.0;
    const double drag = perf_table_weight_speed_alt(h, cas, lb, 0, 0.0);
    const double n1 = lever_for_thrust(drag * 0.5, h, cas, 0.0, 0, 0.0, 0, lb);
    const double flow = engine_fuel_flow(n1, h, cas, t, p16, lb);
    // True airspeed in knots from Mach and absolute temperature: at -56.5 C and Mach 0.80, the
    // square root of 216.65 is 14.72, and 14.72 * 0.80 * 38.967854 gives about 459. A zero result
    // yields 0.0 below, which fuel_ratio_gain rejects.
    const double tas = std::sqrt(t + 273.15) * mach * 38.967854;
    return tas > 0.0 ? flow / tas : 0.0;
}

// 1 - q(a) / q(b); false when either figure is not a usable positive number.
bool fuel_ratio_gain(int32_t a, int32_t b, double* gain) {
    // Positive when altitude a burns less than b: 9.5 against 10.0 gives 0.05. Swapping the
    // arguments therefore turns a saving into a loss.
    double qa = fuel_per_distance(a), qb = fuel_per_distance(b);
    // The negated comparisons also catch NaN, which a plain "<= 0.0" would let through. On false
    // the gain is left untouched, so callers must give up rather than read it.
    if (!(qa > 0.0) || !(qb > 0.0) || !std::isfinite(qa) || !std::isfinite(qb)) return false;
    *gain = 1.0 - qa / qb;
    return true;
}

// An invalid position and a distance of zero or less both become kUnset, so callers need just one
// "> 0.0" test for a marker that cannot be used.
double marker_distance_or_unset(const RouteMarker& m) {
    return latlon_valid(&m.position) && m.distance_from_aircraft > 0.0 ? m.distance_from_aircraft : kUnset;
}

// The share of the flight left at the new altitude: from the step point (or now) to T/D, of the way to go.
bool cruise_fraction(int32_t i, double* f) {
    double dest = marker_distance_or_unset(g_dest_marker);
    double td = marker_distance_or_unset(g_td_marker);
    // Both markers are needed, since the destination distance is the divisor. On false the output
    // is left as it was.
    if (!(dest > 0.0 && td > 0.0)) return false;
    double step = kUnset;
    if (g_step_altitude[0] != -1000 && next_step_index() < kRouteMarkerListSize) {
        // A point passed moments ago counts as a climb starting now, so it is tested before the
        // next point ahead. With T/D at 900 and the destination at 1000, a step due now gives 0.9,
        // while a step point 300 ahead gives (900 - 300) / 1000 = 0.6.
        if (step_due_now())
            step = 0.0;
        else if (const RouteMarker* m = next_step_ahead(i))
            step = m->distance_from_aircraft;
    }
    *f = std::clamp((td - step) / dest, 0.0, 1.0);
    return true;
}

void figure(int32_t cdu, double value) {
    // A negative figure is not drawn, so a climb that would burn more fuel leaves the row under
    // the label blank. NaN fails the first comparison as well.
    if (value >= 0.0 && std::isfinite(value)) page_putf_right(cdu, 8, 23, kLarge, kCduWhite, "%.1f%%", value);
}

// The step altitude is the new level and the cruise altitude the old one. A gain of 0.05 over a
// fraction of 0.6 shows as 0.05 * 100 * 0.6 * 0.6 = 1.8%.
void step_saving(int32_t cdu, int32_t i) {
    double f = 0.0, gain = 0.0;
    if (!cruise_fraction(i, &f) || !fuel_ratio_gain(g_step_altitude[0], g_cruise_alt, &gain)) return;
    figure(cdu, gain * 100.0 * f * 0.6);
}

// Same sum as step_saving, but during a cruise climb the cruise altitude is already the new level,
// so it moves to the first argument and the level the climb started from becomes the second.
void climb_saving(int32_t cdu, int32_t i) {
    double f = 0.0, gain = 0.0;
    if (!cruise_fraction(i, &f) || !fuel_ratio_gain(g_cruise_alt, g_crz_step_start_alt, &gain)) return;
    figure(cdu, gain * 100.0 * f * 0.6);
}

// The arguments are the reverse of climb_saving, so the result is positive when the lower level
// burns more. The distance left plays no part here: a gain of 0.05 shows as 0.05 * 100 * 0.1 =
// 0.5%.
void descent_penalty(int32_t cdu) {
    double gain = 0.0;
    if (!fuel_ratio_gain(g_crz_step_start_alt, g_cruise_alt, &gain)) return;
    figure(cdu, gain * 100.0 * 0.1);
}

// ---- Titles

bool override_title(int32_t cdu, int32_t page) {
    // In cruise, a reason code that overrides the page's own mode also supplies the title, using
    // the live target. False means nothing was drawn and the caller must write the title itself.
    if (g_flight_phase != FlightPhase::Cruise) return false;
    const int32_t r = vnav_reason();
    const double t = vnav_target();
    // The reason code tells how to read the target, which may be knots or Mach. A target of 0.785
    // with reason 44 reads "ACT M.785 CRZ".
    if (r == 43 || r == 45 || r == 55)
        page_putf(cdu, 0, 2, kLarge, kCduWhite, "ACT %.0fKT %s", t, kSuffix[page]);
    else if (r == 44 || r == 56)
        page_putf(cdu, 0, 2, kLarge, kCduWhite, "ACT M.%.0f %s", t * 1000.0, kSuffix[page]);
    else if (r >= 46 && r <= 54)
        page_putf(cdu, 0, 2, kLarge, kCduWhite, "ACT %.0f LIM %s", t, kLimSuffix[page]);
    else
        return false;
    return true;
}

// The mode words of the page, from the given column.
void mode_words(int32_t cdu, int32_t page, SpeedMode mode, int32_t i, int32_t column) {
    const char* sfx = kSuffix[page];
    const int32_t cas = g_crz_sel_speed[i];
    const double mach = g_crz_sel_mach[i] * 1000.0;
    auto words = [&](const char* text) { page_putf(cdu, 0, column, kLarge, kCduWhite, "%s %s", text, sfx); };
    // Modes common to the three pages return from the switch. The rest fall through to the page
    // tests below, where a mode that does not belong to the page draws nothing.
    switch (mode) {
    case SpeedMode::None: page_put(cdu, sfx, 0, column); return;
    case SpeedMode::Econ: words("ECON"); return;
    case SpeedMode::SelectedCas: page_putf(cdu, 0, column, kLarge, kCduWhite, "%dKT %s", cas, sfx); return;
    case SpeedMode::SelectedMach: page_putf(cdu, 0, column, kLarge, kCduWhite, "M.%.0f %s", mach, sfx); return;
    default: break;
    }
    if (page == kCrz) {
        // The last test in this chain depends on the order of the SpeedMode values: whatever is
        // not matched earlier and is not above EngineOutMach reads as ENG OUT. The climb branch
        // does the same, so reordering the enum would change titles.
        if (mode == SpeedMode::CruiseLrc) words("LRC");
        else if (mode == SpeedMode::CruiseRta) words("RTA");
        else if (mode <= SpeedMode::EngineOutMach) words("ENG OUT");
    } else if (page == kCrzClb) {
        // These strings are whole titles, so they bypass words(), which would add the page suffix
        // a second time.
        if (mode == SpeedMode::ClimbMaxRate) page_put(cdu, g_flight_phase == FlightPhase::Cruise ? "MAX RAT CRZE CLB" : "MAX RATE CRZE CLB", 0, column);
        else if (mode == SpeedMode::ClimbMaxAngle) words("MAX ANGLE");
        else if (mode <= SpeedMode::EngineOutMach) words("ENG OUT");
        else if (mode == SpeedMode::ClimbCasMach && vnav_pair_shows_cas(cas, g_crz_sel_mach[i]))
            page_putf(cdu, 0, column, kLarge, kCduWhite, "%dKT CLB", cas);
        else if (mode == SpeedMode::ClimbCasMach)
            page_putf(cdu, 0, column, kLarge, kCduWhite, "M.%.0f CLB", mach);
        else if (mode == SpeedMode::ClimbRta) words("RTA");
    } else {
        if (mode == SpeedMode::DescentRta) words("RTA");
        else if (mode == SpeedMode::DescentCasMach && vnav_reason() == 61)
            page_putf(cdu, 0, column, kLarge, kCduWhite, "%dKT %s", cas, sfx);
        else if (mode == SpeedMode::DescentCasMach)
            page_putf(cdu, 0, column, kLarge, kCduWhite, "M.%.0f %s", mach, sfx);
    }
}

void cruise_title(int32_t cdu, int32_t page, SpeedMode mode, int32_t i, bool mod) {
    // The override comes first because a title drawn by it is complete; going on would write the
    // mode words over it.
    if (override_title(cdu, page)) return;
    const bool cruise = g_flight_phase == FlightPhase::Cruise;
    if (page == kCrz && cruise && !mod) {
        // One piece: "ACT" and the words run together from column 2.
        page_put(cdu, "ACT", 0, 2);
        mode_words(cdu, page, mode, i, 6);
        return;
    }
    // CRZ reaches this point in the cruise phase just when a modification is pending, so its
    // active flag is false; the climb and descent pages pass true throughout cruise.
    vnav_title_prefix(cdu, mod, page != kCrz && cruise);
    mode_words(cdu, page, mode, i, 6);
}

// ---- Row 4

double econ_cas(int32_t i) {
    return airspeed_tas_to_cas(g_econ_cruise[i], vnav_cruise_alt(), 0.0, 0, 0.0, 0, 1, vnav_weight_lb());
}

// The mode picks which speed is shown, i picks the copy it comes from, and the reason code tells
// whether VNAV is flying that speed, which turns it magenta. Returning early in each branch keeps
// the order of the tests significant.
void speed_row(int32_t cdu, int32_t page, SpeedMode mode, int32_t i, bool mod) {
    if (!vnav_perf_complete()) return;
    const int32_t r = vnav_reason();
    if (page != kCrzDes && g_flight_phase == FlightPhase::Cruise && (r == 55 || r == 56)) {
        vnav_mcp_line(cdu);
        return;
    }
    char text[16], cas[16], mach[16];
    // On CRZ, reason 45 puts the live target in place of the mode's own speed, whatever the mode
    // is.
    if (page == kCrz && r == 45) {
        page_putf(cdu, 4, 0, kLarge, kCduMagenta, "%.0f", vnav_target());
        return;
    }
    const bool mode_changed = mod && page_mode(page, 1) != page_mode(page, 0);
    // Unlike mode_changed, these two do not look at mod, so both places that use them must add
    // that test; otherwise a stale difference between the copies would show as a change.
    const bool cas_changed = g_crz_sel_speed[1] != g_crz_sel_speed[0];
    const bool mach_changed = g_crz_sel_mach[1] != g_crz_sel_mach[0];
    // Reverse video for a pending change wins over magenta for a speed being flown. The two codes
    // are the reasons that mean this speed is in use; a speed with a single reason passes it
    // twice.
    auto single = [&](const char* t, bool entered_changed, int32_t code_a, int32_t code_b) {
        bool changed = mode_changed || (mod && entered_changed);
        int32_t colour = changed ? kCduReverse : (r == code_a || r == code_b) ? kCduMagenta : kCduWhite;
        page_put(cdu, t, 4, 0, kLarge, colour);
    };
    if (mode == SpeedMode::None || mode == SpeedMode::Econ) {
        // Reason 31 means ECON is flown as a CAS, so the Mach is converted at the cruise altitude.
        // Otherwise the Mach is shown without its zero, 0.785 as ".785".
        if (r == 31)
            std::snprintf(text, sizeof text, "%.0f", econ_cas(i));
        else
            std::snprintf(text, sizeof text, ".%.0f", g_econ_cruise[i] * 1000.0);
        // While ECON is being flown, CRZ and CRZ CLB show the live target instead of the computed
        // speed. A changed mode skips this so that the reverse video below still appears.
        if (page != kCrzDes && (r == 31 || r == 32) && !mode_changed) {
            vnav_target_text(text, sizeof text);
            page_put(cdu, text, 4, 0, kLarge, kCduMagenta);
            return;
        }
        single(text, false, 31, 32);
        return;
    }
    if (mode == SpeedMode::SelectedCas) {
        std::snprintf(text, sizeof text, "%d", g_crz_sel_speed[i]);
        single(text, cas_changed, 35, 35);
        return;
    }
    if (mode == SpeedMode::SelectedMach) {
        std::snprintf(text, sizeof text, ".%.0f", g_crz_sel_mach[i] * 1000.0);
        single(text, mach_changed, 36, 36);
        return;
    }
    // An RTA speed has no stored entry to print, so the live VNAV target is shown.
    if ((page == kCrz && mode == SpeedMode::CruiseRta) || (page == kCrzClb && mode == SpeedMode::ClimbRta) ||
        (page == kCrzDes && mode == SpeedMode::DescentRta)) {
        vnav_target_text(text, sizeof text);
        single(text, false, 39, 39);
        return;
    }
    if (page == kCrz && mode == SpeedMode::CruiseLrc) {
        // As with ECON, the reason selects the unit: 37 shows the long-range Mach converted to
        // CAS, and other reasons show it as Mach.
        if (r == 37)
            std::snprintf(text, sizeof text, "%.0f",
                          airspeed_tas_to_cas(g_lrc_mach, vnav_cruise_alt(), 0.0, 0, 0.0, 0, 1, vnav_weight_lb()));
        else
            std::snprintf(text, sizeof text, ".%.0f", g_lrc_mach * 1000.0);
        single(text, false, 37, 38);
        return;
    }
    if (page == kCrzClb && mode == SpeedMode::ClimbMaxRate) {
        std::snprintf(text, sizeof text, "%.0f", g_max_rate_speed);
        single(text, false, 33, 33);
        return;
    }
    if (page == kCrzClb && mode == SpeedMode::ClimbMaxAngle) {
        std::snprintf(text, sizeof text, "%.0f", g_max_angle_speed);
        single(text, false, 34, 34);
        return;
    }
    if (page != kCrzDes && mode == SpeedMode::EngineOut) {
        std::snprintf(text, sizeof text, "%.0f", g_eo_crz_speed);
        single(text, false, 40, 40);
        return;
    }
    if (page != kCrzDes && mode == SpeedMode::EngineOutCas) {
        std::snprintf(text, sizeof text, "%d", g_crz_eo_speed[i]);
        single(text, g_crz_eo_speed[1] != g_crz_eo_speed[0], 41, 41);
        return;
    }
    if (page != kCrzDes && mode == SpeedMode::EngineOutMach) {
        std::snprintf(text, sizeof text, ".%.0f", g_crz_eo_mach[i] * 1000.0);
        single(text, g_crz_eo_mach[1] != g_crz_eo_mach[0], 42, 42);
        return;
    }
    // What remains are the CAS/Mach pairs. A change to either half, or to the mode, reverses both,
    // and the highlight is then dropped.
    const bool pair_changed = mode_changed || (mod && (cas_changed || mach_changed));
    std::snprintf(cas, sizeof cas, "%d", g_crz_sel_speed[i]);
    std::snprintf(mach, sizeof mach, ".%.0f", g_crz_sel_mach[i] * 1000.0);
    if (page == kCrzClb && mode == SpeedMode::ClimbCasMach) {
        // The highlight is 1 for the CAS half, 2 for the Mach half and 0 for neither. The climb
        // pair lists CAS first and the descent pair Mach first.
        int32_t highlight = pair_changed ? 0 : r == 35 ? 1 : r == 36 ? 2 : 0;
        vnav_pair_cas_first(cdu, cas, mach, highlight, pair_changed ? kCduReverse : kCduWhite);
    } else if (page == kCrzDes && mode == SpeedMode::DescentCasMach) {
        bool on_mach = !pair_changed && r == 36, on_cas = !pair_changed && r == 35;
        vnav_pair_mach_first(cdu, mach, cas, on_mach, on_cas, false, pair_changed ? kCduReverse : kCduWhite);
    }
}

// ---- Left side below the speed

void turbulence_n1(int32_t cdu) {
    page_put(cdu, " TURB N1", 5, 0, kSmall);
    // The lookup waits until weight, reserves, cost index and cruise altitude have been entered;
    // until then the label stands alone. Zero is a valid entry for reserves and cost index.
    if (!(g_gross_weight > 0.0 && g_fuel_reserves >= 0.0 && g_cost_index >= 0 && g_cruise_alt > 0)) return;
    double n = perf_lookup_current_gw(g_tok_altitude.value.n);
    page_putf_right(cdu, 6, 4, kLarge, kCduWhite, "%.1f", n);
    page_put_right(cdu, "/", 6, 5);
    page_putf_right(cdu, 6, 11, kLarge, kCduWhite, "%.1f%%", n);
}

void crz_left(int32_t cdu, SpeedMode mode, int32_t i) {
    if (mode == SpeedMode::CruiseRta) {
        page_put(cdu, " TIME ERROR", 5, 0, kSmall);
        vnav_rta_status(cdu, 6, i, 10, 0);
    } else if (speed_mode_engine_out(mode)) {
        page_put(cdu, " CON N1", 5, 0, kSmall);
        // A negative N1 means there is no value to show.
        if (vnav_con_n1() >= 0.0) page_putf_right(cdu, 6, 5, kLarge, kCduWhite, "%.1f%%", vnav_con_n1());
    } else if (mode >= SpeedMode::None && mode <= SpeedMode::CruiseLrc) {
        turbulence_n1(cdu);
    }
    // The engine-out layout uses rows 7 and 8 for its own prompt, so it returns before the
    // destination fuel and the ECON and LRC prompts are drawn.
    if (speed_mode_engine_out(mode)) {
        page_put(cdu, "<LT ENG OUT", 8, 0, kLarge, g_eng_out_side == 1 ? kCduReverse : kCduWhite);
        page_dashes(cdu, 7);
        return;
    }
    int32_t route = page_shown_route(cdu);
    page_putf(cdu, 7, 0, kSmall, kCduWhite, " FUEL AT %.4s", static_cast<const char*>(g_dest_idents[page_shown_slot(route)]));
    if (g_dest_marker.fuel > 0.0) {
        char text[16];
        progress_fuel_text(g_dest_marker.fuel, text, sizeof text);
        page_put_right(cdu, text, 8, 12);
        // W/STEP appears under the same conditions that make a step point count in
        // next_step_ahead, so it goes away close to T/D.
        if (next_step_ahead(i)) page_put(cdu, "W/STEP", 8, 1, kSmall);
    }
    if (mode != SpeedMode::Econ) page_put(cdu, "<ECON", 10, 0);
    if (mode != SpeedMode::CruiseLrc) page_put(cdu, "<LRC", 12, 0);
    page_dashes(cdu, 9);
}

void crz_des_restriction(int32_t cdu, int32_t i) {
    page_put(cdu, " SPD REST", 5, 0, kSmall);
    const int32_t r = vnav_reason();
    bool changed = i == 1 && (g_speed_restriction[1] != g_speed_restriction[0] ||
                              g_speed_restriction_alt[1] != g_speed_restriction_alt[0]);
    // A flap limit being flown hides the entered restriction, so this test must come before the
    // one for an empty restriction.
    if (r >= 46 && r <= 54) {
        page_putf(cdu, 6, 0, kLarge, changed ? kCduReverse : kCduMagenta, "%.0f/FLAPS", vnav_target());
        return;
    }
    if (g_speed_restriction_alt[i] < 1) {
        page_put(cdu, "---/-----", 6, 0, kLarge, changed ? kCduReverse : kCduWhite);
        return;
    }
    char alt[16];
    altitude_text(g_speed_restriction_alt[i], alt, sizeof alt, 1);
    int32_t colour = changed ? kCduReverse : r == 45 ? kCduMagenta : kCduWhite;
    page_putf(cdu, 6, 0, kLarge, colour, "%d/%s", g_speed_restriction[i], alt);
}

// ---- Right side

void crz_right(int32_t cdu, SpeedMode mode, int32_t i, bool mod) {
    char text[16];
    if (speed_mode_engine_out(mode)) {
        if (vnav_perf_complete()) {
            page_put_right(cdu, "MAX ALT", 1, 23, kSmall);
            altitude_text(g_max_alt, text, sizeof text, 0);
            page_put_right(cdu, text, 2, 23);
        }
        page_put_right(cdu, "RT ENG OUT>", 8, 23, kLarge, g_eng_out_side == 2 ? kCduReverse : kCduWhite);
    } else if (mode >= SpeedMode::None && mode <= SpeedMode::CruiseRta) {
        if (td_far()) {
            page_put_right(cdu, "STEP", 1, 23, kSmall);
            if (g_step_altitude[i] == -1000) {
                page_put_right(cdu, "-----", 2, 23);
            } else {
                altitude_text(g_step_altitude[i], text, sizeof text, 0);
                page_put_right(cdu, text, 2, 23);
            }
        }
        if (g_flight_phase == FlightPhase::Cruise) {
            const RouteMarker* ahead = next_step_ahead(i);
            // The "NOW" window is tested first, so a step point just passed stays on the page for
            // up to five minutes even if another lies ahead. With neither, the rows fall back to
            // T/D.
            if (g_step_altitude[i] != -1000 && step_due_now()) {
                page_put_right(cdu, "STEP POINT", 3, 23, kSmall);
                page_put_right(cdu, "NOW", 4, 23);
            } else if (g_step_altitude[i] != -1000 && ahead) {
                page_put_right(cdu, "STEP POINT", 3, 23, kSmall);
                vnav_time_distance(cdu, 4, 15, ahead->time >= 0, ahead->time, vnav_marker_distance(*ahead));
            } else {
                page_put_right(cdu, "TO T/D", 3, 23, kSmall);
                if (g_td_marker.time >= 0)
                    vnav_time_distance(cdu, 4, 15, true, g_td_marker.time, vnav_marker_distance(g_td_marker));
            }
        }
        vnav_wind_line(cdu, i);
        // The saving needs a step above the present cruise altitude. The test reads copy 0, as
        // step_saving does, so a pending step has no effect on it until it is in force.
        if (g_cruise_alt < g_step_altitude[0] && g_step_altitude[0] > 0) {
            page_put_right(cdu, "SAVINGS", 7, 23, kSmall);
            step_saving(cdu, i);
        }
    }
    vnav_bottom_prompts(cdu, speed_mode_engine_out(mode), mod);
}

void marker_line(int32_t cdu, const RouteMarker& m, int32_t level_rule) {
    // Passed markers carry a negative distance, so they draw neither the altitude nor the time.
    if (!(m.distance_from_aircraft > 0.0)) return;
    char text[16];
    altitude_text(m.altitude, text, sizeof text, level_rule);
    page_putf_right(cdu, 3, 23, kSmall, kCduWhite, "TO %s", text);
    vnav_time_distance(cdu, 4, 15, m.time >= 0, m.time, vnav_marker_distance(m));
}

void reduced(int32_t cdu) {
    page_put(cdu, "CRZ", 0, 6);
    vnav_cruise_alt_line(cdu, g_mod_group2_pending == 1 ? g_cruise_alt_mod : 0);
}

void cruise_page(int32_t cdu, int32_t page) {
    static constexpr const char* kNumber[3] = {"2/3", "1/3", "3/3"};
    page_put(cdu, kNumber[page], 0, 20, kSmall);
    // Once the flight is past the cruise phase there is no cruise speed to show, and the page
    // keeps its number, a bare title and the altitude line.
    if (g_flight_phase > FlightPhase::Cruise) {
        reduced(cdu);
        return;
    }
    const int32_t i = vnav_crz_set();
    const bool mod = i == 1;
    const SpeedMode mode = page_mode(page, i);
    const bool eo = engine_out(page, mode);
    cruise_title(cdu, page, mode, i, mod);
    vnav_cruise_alt_line(cdu, vnav_cruise_alt());
    page_put(cdu, eo ? " ENG OUT SPD" : " TGT SPD", 3, 0, kSmall);
    if (page == kCrz && mode >= SpeedMode::None && mode <= SpeedMode::CruiseRta) {
        page_put(cdu, g_max_alt_code == 1 ? "OPT/MAX-B" : "OPT/MAX-T", 1, 9, kSmall);
        if (g_max_alt > 0 && g_opt_alt > 0) {
            char text[16];
            altitude_text(g_max_alt, text, sizeof text, 0);
            // The maximum is written to the right of the slash and the optimum to the left,
            // right-aligned to columns 15 and 11, so the order on screen matches OPT/MAX.
            page_put_right(cdu, text, 2, 15);
            page_put(cdu, "/", 2, 12);
            altitude_text(g_opt_alt, text, sizeof text, 0);
            page_put_right(cdu, text, 2, 11);
        }
    }
    speed_row(cdu, page, mode, i, mod);
    if (page == kCrz) {
        crz_left(cdu, mode, i);
        crz_right(cdu, mode, i, mod);
        return;
    }
    if (page == kCrzClb) {
        if (eo) {
            vnav_engine_out_sides(cdu);
        } else {
            vnav_climb_restriction(cdu, 46, 54, 45, i == 1, false);
            page_put(cdu, "------------", 7, 0);
            if (mode != SpeedMode::Econ) page_put(cdu, "<ECON", 8, 0);
            if (mode == SpeedMode::ClimbRta) {
                page_put_right(cdu, " TIME ERROR", 1, 23, kSmall);
                vnav_rta_status(cdu, 2, i, 17);
            }
            marker_line(cdu, g_route_markers[0], 0);
            vnav_wind_line(cdu, i);
            // Mirrors the descent page's test below: the saving is shown for a climb from a known
            // starting level, and equal levels count as neither climb nor descent.
            if (g_crz_step_start_alt > 0 && g_cruise_alt > 0 && g_crz_step_start_alt < g_cruise_alt) {
                page_put_right(cdu, "SAVINGS", 7, 23, kSmall);
                climb_saving(cdu, i);
            }
            page_put_right(cdu, "------------", 9, 23);
        }
        if (mode != SpeedMode::ClimbMaxRate && !eo) page_put(cdu, "<MAX RATE", 10, 0);
        // Hides the prompt for the modes from ClimbMaxAngle to EngineOutMach, another test that
        // depends on the order of the SpeedMode values.
        if (mode < SpeedMode::ClimbMaxAngle || mode > SpeedMode::EngineOutMach) page_put(cdu, "<MAX ANGLE", 12, 0);
        vnav_bottom_prompts(cdu, eo, mod);
        return;
    }
    // The two other pages have returned by now, so the rest is CRZ DES.
    crz_des_restriction(cdu, i);
    page_dashes(cdu, 9);
    page_put(cdu, "<FORECAST", 12, 0);
    if (mode == SpeedMode::DescentRta) {
        page_put_right(cdu, " TIME ERROR", 1, 23, kSmall);
        vnav_rta_status(cdu, 2, i, 17);
    }
    marker_line(cdu, g_step_descent_markers[0], 1);
    vnav_wind_line(cdu, i);
    page_put_right(cdu, "PENALTY", 7, 23, kSmall);
    // The PENALTY label stays in place, but its figure needs a cruise altitude below the level the
    // descent started from.
    if (g_crz_step_start_alt > 0 && g_cruise_alt > 0 && g_cruise_alt < g_crz_step_start_alt) descent_penalty(cdu);
    page_put_right(cdu, "PLANNED DES>", 10, 23);
    page_put_right(cdu, mod ? "ERASE>" : "RTA>", 12, 23);
}

}  // namespace

void vnav_page_crz(int32_t cdu) { cruise_page(cdu, kCrz); }
void vnav_page_crz_clb(int32_t cdu) { cruise_page(cdu, kCrzClb); }
void vnav_page_crz_des(int32_t cdu) { cruise_page(cdu, kCrzDes); }
