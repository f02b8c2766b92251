// DES and DES FORECASTS: the end of descent, the descent copy's speed and restriction, the next descent
// constraint, the path data, and the transition level, anti-ice altitudes, ISA deviation and forecast winds.
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "autoflight/autoflight.h"
#include "autoflight/vnav.h"
#include "base/units.h"
#include "cdu/pages/legs_columns.h"
#include "cdu/pages/page_draw.h"
#include "cdu/pages/vnav_page_parts.h"
#include "fmc/core/fmc_perf_values.h"
#include "fmc/core/fmc_values.h"
#include "fmc/core/path_deviations.h"
#include "fmc/core/route_markers.h"
#include "fmc/route/route_checks.h"
#include "fmc/route/route_list.h"
#include "fmc/route/route_records.h"
#include "navdb/procedures.h"
#include "sim/sim_mirror.h"
#include "sim/token_ids.h"
#include "state/options.h"
#include "systems/irs_model.h"

namespace {

// Compared for exact equality in vertical_deviation, so the value must match what is stored when
// there is no path.
constexpr double kNoDeviation = -100000.0;
constexpr double kFeetPerNmRounded = 6076.12;   // the rounded factor the path angle is computed with
// Feet per minute of climb or descent per knot of true airspeed along a one-radian path.
constexpr double kFpmPerKnot = 1.0 / 0.00988120950323974;

// Relies on the order of the flight phases: phases after Descent count as descent too, so the page
// keeps its descent layout to the end of the flight.
bool in_descent() { return g_flight_phase >= FlightPhase::Descent; }

void level_text(int32_t altitude_ft, char* out, size_t size) { format_altitude_fl(altitude_ft, out, size, 1); }

// The leg where the descent ends: the last constrained descent leg before the first runway, else that runway.
const FlightPlanLeg* end_of_descent() {
    // The search goes forward to the first runway and then back through prev, starting with the
    // runway itself, so a constraint on the runway leg wins over earlier ones. Without a runway
    // there is no end of descent.
    const FlightPlanLeg* runway = legs_first_shown(vnav_shown_list());
    while (runway && runway->type != LegType::kRunway) runway = legs_next_shown(runway);
    if (!runway) return nullptr;
    for (const FlightPlanLeg* leg = runway; leg; leg = leg->prev) {
        // Leaving the descent legs ends the search. The runway is then the answer if it is itself
        // a descent leg; otherwise the result is null, which callers must handle.
        if (leg->flt_phase != LegPhase::kDescent) return runway->flt_phase == LegPhase::kDescent ? runway : nullptr;
        if (leg->alt_kind != AltitudeConstraint::kNone) return leg;
    }
    return nullptr;
}

void end_of_descent_line(int32_t cdu, const FlightPlanLeg* ed) {
    page_put(cdu, " E/D ALT", 1, 0, kSmall);
    if (!ed) return;
    char upper[16], lower[16];
    level_text(ed->alt1, upper, sizeof upper);
    level_text(ed->alt2, lower, sizeof lower);
    // alt1 is the upper limit and alt2 the lower, so at-or-above takes alt2 while the other single
    // constraints take alt1.
    switch (ed->alt_kind) {
    case AltitudeConstraint::kNone:
        // An unconstrained leg here can only be the runway fallback from end_of_descent. Its
        // altitude is drawn small to set it apart from a real constraint, or as dashes when it has
        // none.
        if (ed->alt1 <= kNoAltitude)
            page_put(cdu, "----- ", 2, 0);
        else
            page_put(cdu, upper, 2, 0, kSmall);
        break;
    case AltitudeConstraint::kAtOrBelow: page_putf(cdu, 2, 0, kLarge, kCduWhite, "%sB", upper); break;
    case AltitudeConstraint::kAtOrAbove: page_putf(cdu, 2, 0, kLarge, kCduWhite, "%sA", lower); break;
    case AltitudeConstraint::kWindow:
        // The upper limit with its B fills columns 0 to 5 when the altitude has five characters,
        // so the lower limit starts at column 6.
        page_putf(cdu, 2, 6, kLarge, kCduWhite, "%sA", lower);
        page_putf(cdu, 2, 0, kLarge, kCduWhite, "%sB", upper);
        break;
    case AltitudeConstraint::kAt: page_put(cdu, upper, 2, 0); break;
    case AltitudeConstraint::kS: page_putf(cdu, 2, 0, kLarge, kCduWhite, "%sS", upper); break;
    default: break;
    }
}

void des_title(int32_t cdu, SpeedMode mode, int32_t i, bool mod) {
    const int32_t r = vnav_reason();
    const double t = vnav_target();
    // Once in descent, the reason code can replace the mode title with a path title built from the
    // live target: knots, then Mach, then a limit speed. Other reasons fall through to the mode
    // title.
    if (in_descent()) {
        if (r == 65 || r == 66 || r == 67 || r == 69 || r == 80) {
            page_putf(cdu, 0, 2, kLarge, kCduWhite, "ACT %.0fKT PATH DES", t);
            return;
        }
        if (r == 68 || r == 81) {
            page_putf(cdu, 0, 2, kLarge, kCduWhite, "ACT M.%.0f PATH DES", t * 1000.0);
            return;
        }
        if (r >= 70 && r <= 79) {
            page_putf(cdu, 0, 2, kLarge, kCduWhite, "ACT %.0f LIM PATH DES", t);
            return;
        }
    }
    vnav_title_prefix(cdu, mod, in_descent());
    const int32_t cas = g_des_sel_speed[i];
    const double mach = g_des_sel_mach[i] * 1000.0;
    switch (mode) {
    case SpeedMode::None: page_put(cdu, "DES", 0, 6); break;
    case SpeedMode::Econ: page_put(cdu, "ECON DES", 0, 6); break;
    case SpeedMode::SelectedCas: page_putf(cdu, 0, 6, kLarge, kCduWhite, "%dKT DES", cas); break;
    case SpeedMode::SelectedMach: page_putf(cdu, 0, 6, kLarge, kCduWhite, "M.%.0f DES", mach); break;
    case SpeedMode::DescentRta: page_put(cdu, "RTA DES", 0, 6); break;
    case SpeedMode::DescentCasMach:
        // A CAS/Mach pair shows one half in the title, and the same helper decides which one as on
        // the cruise climb page.
        if (vnav_pair_shows_cas(cas, g_des_sel_mach[i]))
            page_putf(cdu, 0, 6, kLarge, kCduWhite, "%dKT DES", cas);
        else
            page_putf(cdu, 0, 6, kLarge, kCduWhite, "M.%.0f DES", mach);
        break;
    default: break;
    }
}

// The VNAV target may be knots or Mach, and 1.0 divides the two. A target of 280.4 matches 280
// here, while 0.78 is rejected as a Mach before the values are compared.
bool near_cas(double target, double cas) { return target > 1.0 && std::fabs(target - cas) <= 1.0; }
// The counterpart of near_cas, with a tolerance of 0.01: a target of 0.785 matches 0.78, and 280
// fails at once.
bool near_mach(double target, double mach) { return target <= 1.0 && std::fabs(target - mach) <= 0.01; }

void des_speed_row(int32_t cdu, SpeedMode mode, int32_t i, bool mod) {
    if (!vnav_perf_complete()) return;
    // With speed intervention on during descent, the MCP speed takes the whole row and the modes
    // below are not looked at.
    if (in_descent() && g_spd_intv) {
        vnav_mcp_line(cdu);
        return;
    }
    const int32_t r = vnav_reason();
    const double t = vnav_target();
    // These flags already include mod, so the cases below can use them directly, unlike the ones
    // in the cruise speed_row.
    const bool mode_changed = mod && g_des_speed_mode[1] != g_des_speed_mode[0];
    const bool cas_changed = mod && g_des_sel_speed[1] != g_des_sel_speed[0];
    const bool mach_changed = mod && g_des_sel_mach[1] != g_des_sel_mach[0];
    char cas[16], mach[16];
    switch (mode) {
    case SpeedMode::None:
    case SpeedMode::Econ: {
        std::snprintf(mach, sizeof mach, ".%.0f", g_econ_descent[i] * 1000.0);
        std::snprintf(cas, sizeof cas, "%.0f", g_econ_speed_ref[i]);
        // Magenta needs both the reason and a target that agrees with the shown speed. If VNAV is
        // flying some other value under the same reason, both halves stay white.
        bool on_cas = !mode_changed && r == 57 && near_cas(t, g_econ_speed_ref[i]);
        bool on_mach = !mode_changed && r == 58 && near_mach(t, g_econ_descent[i]);
        vnav_pair_mach_first(cdu, mach, cas, on_mach, on_cas, false, mode_changed ? kCduReverse : kCduWhite);
        break;
    }
    case SpeedMode::SelectedCas: {
        bool changed = mode_changed || cas_changed;
        int32_t colour = changed ? kCduReverse : r == 59 && near_cas(t, g_des_sel_speed[i]) ? kCduMagenta : kCduWhite;
        page_putf(cdu, 4, 0, kLarge, colour, "%d", g_des_sel_speed[i]);
        break;
    }
    case SpeedMode::SelectedMach: {
        bool changed = mode_changed || mach_changed;
        int32_t colour = changed ? kCduReverse : r == 60 && near_mach(t, g_des_sel_mach[i]) ? kCduMagenta : kCduWhite;
        page_putf(cdu, 4, 0, kLarge, colour, ".%.0f", g_des_sel_mach[i] * 1000.0);
        break;
    }
    case SpeedMode::DescentRta: {
        char text[16];
        vnav_target_text(text, sizeof text);
        page_put(cdu, text, 4, 0, kLarge, mode_changed ? kCduReverse : r == 63 || r == 64 ? kCduMagenta : kCduWhite);
        break;
    }
    case SpeedMode::DescentCasMach: {
        // A change in either half marks the pair as a whole, and it also turns off both
        // highlights, so reverse and magenta do not appear together.
        bool changed = mode_changed || cas_changed || mach_changed;
        std::snprintf(mach, sizeof mach, ".%.0f", g_des_sel_mach[i] * 1000.0);
        std::snprintf(cas, sizeof cas, "%d", g_des_sel_speed[i]);
        bool on_cas = !changed && r == 61 && near_cas(t, g_des_sel_speed[i]);
        bool on_mach = !changed && r == 62 && near_mach(t, g_des_sel_mach[i]);
        vnav_pair_mach_first(cdu, mach, cas, on_mach, on_cas, on_cas || on_mach, changed ? kCduReverse : kCduWhite);
        break;
    }
    default: break;
    }
}

void des_restriction(int32_t cdu, int32_t i) {
    page_put(cdu, " SPD REST", 5, 0, kSmall);
    const int32_t r = vnav_reason();
    // As on CRZ DES, the flap limit being flown hides the entered restriction, so it is tested
    // first.
    if (r >= 70 && r <= 79) {
        page_putf(cdu, 6, 0, kLarge, kCduMagenta, "%.0f", vnav_target());
        page_put(cdu, "/FLAPS", 6, 3);
        return;
    }
    // The pending flag decides this rather than i, and either the speed or the altitude differing
    // is enough to mark the field.
    const bool changed = g_mod_group4_pending == 1 && (g_speed_restriction[1] != g_speed_restriction[0] ||
                                                       g_speed_restriction_alt[1] != g_speed_restriction_alt[0]);
    // A restriction reason without a restriction of this copy has nothing to show but the dashes.
    if (g_speed_restriction_alt[i] >= 1 && g_speed_restriction[i] >= 1) {
        char alt[16];
        level_text(g_speed_restriction_alt[i], alt, sizeof alt);
        int32_t colour = changed ? kCduReverse
                         : r == 69 && near_cas(vnav_target(), g_speed_restriction[i]) ? kCduMagenta
                                                                                       : kCduWhite;
        page_putf(cdu, 6, 0, kLarge, colour, "%d/%s", g_speed_restriction[i], alt);
        return;
    }
    page_put(cdu, "---/-----", 6, 0, kLarge, changed ? kCduReverse : kCduWhite);
}

void vertical_deviation(int32_t cdu) {
    page_put(cdu, " VERT DEV", 7, 0, kSmall);
    const double dev = g_vnav_path_dev_display;
    if (dev == kNoDeviation) return;
    // Zero counts as HI. The sign is shown by the word, so a deviation of -350 reads "350" and LO.
    page_put(cdu, dev >= 0.0 ? "HI" : "LO", 8, 4, kSmall);
    const double magnitude = std::fabs(dev);
    // The number has columns 0 to 3, just before HI or LO, so larger values are held at four
    // digits.
    if (magnitude > 9999.0)
        page_put_right(cdu, "9999", 8, 3);
    else
        page_putf_right(cdu, 8, 3, kLarge, kCduWhite, "%.0f", magnitude);
}

// A window gives its upper limit here, since just the at-or-above kind uses alt2. The WPT/ALT
// field and the bearing both go through this, so they agree.
int32_t constraint_altitude(const FlightPlanLeg* leg) { return leg->alt_kind == AltitudeConstraint::kAtOrAbove ? leg->alt2 : leg->alt1; }

void waypoint_altitude(int32_t cdu) {
    page_put_right(cdu, "WPT/ALT", 5, 23, kSmall);
    const FlightPlanLeg* leg = legs_first_shown(vnav_shown_list());
    if (!leg) return;
    // The scan ends at the first leg outside the descent, so while cruise legs still lead the list
    // the dashes are shown. Unconstrained descent legs are skipped.
    for (; leg && leg->flt_phase == LegPhase::kDescent; leg = legs_next_shown(leg)) {
        if (leg->alt_kind == AltitudeConstraint::kNone) continue;
        char alt[16];
        level_text(constraint_altitude(leg), alt, sizeof alt);
        page_putf_right(cdu, 6, 23, kLarge, kCduWhite, "%s/%s", leg->name1, alt);
        return;
    }
    page_put_right(cdu, "-----/-----", 6, 23);
}

// The descent angle from the aircraft to the next altitude it must make (degrees, negative down); false
// without a target ahead.
bool vertical_bearing(const VnavConstraint& next, const FlightPlanLeg* ed, double* degrees) {
    double altitude = 0.0, distance = 0.0;
    // The next constraint is preferred; the end of descent is used when there is none ahead, with
    // the distance to the destination. Both cases demand a positive distance.
    if (next.leg && next.distance_nm > 0.0) {
        altitude = constraint_altitude(next.leg);
        distance = next.distance_nm;
    } else if (ed && g_dest_marker.distance_from_aircraft > 0.0) {
        altitude = ed->alt_kind == AltitudeConstraint::kAtOrAbove ? ed->alt2 : ed->alt1;
        distance = g_dest_marker.distance_from_aircraft;
    } else {
        return false;
    }
    // Rejects an altitude that marks a missing entry. Otherwise the angle is a plain triangle:
    // 10000 ft to lose in 30 nm is atan2(-10000, 182284), about -3.14 degrees.
    if (altitude < -999.0) return false;
    *degrees = std::atan2(altitude - g_tok_altitude.value.n, distance * kFeetPerNmRounded) * 180.0 / kPi;
    return true;
}

void path_data(int32_t cdu, const VnavConstraint& next, const FlightPlanLeg* ed) {
    page_put_right(cdu, "FPA V/B  V/S", 7, 23, kSmall);
    if (!in_descent()) return;
    // Flight path angle, bearing and vertical speed are all negated before display, so a descent
    // reads as a positive number.
    page_putf_right(cdu, 8, 14, kLarge, kCduWhite, "%.1f", -g_flight_path_angle);
    double vb = 0.0;
    // Without a target there is no bearing, and the vertical speed derived from it is left blank
    // too; the flight path angle is already drawn.
    if (!vertical_bearing(next, ed, &vb)) return;
    page_putf_right(cdu, 8, 18, kLarge, kCduWhite, "%.1f", -vb);
    // True airspeed in knots from the measured temperature and Mach. At 300 knots on a 3.14 degree
    // path, 300 * sin(3.14) * 101.2 shows a required descent of about 1663 feet per minute.
    const double tas = std::sqrt(tok(kTokOutsideAirTemp) + 273.15) * tok(kTokMach) * 38.967854;
    page_putf_right(cdu, 8, 23, kLarge, kCduWhite, "%.0f", -(tas * std::sin(vb * kPi / 180.0) * kFpmPerKnot));
}

void des_right(int32_t cdu, SpeedMode mode, int32_t i, bool mod, const VnavConstraint& next) {
    if (in_descent() && next.leg) vnav_constraint_lines(cdu, next.leg);
    // The RTA time error uses rows 3 and 4, the same rows as the time and distance to the next
    // point, so the two exclude each other.
    if (mode == SpeedMode::DescentRta) {
        page_put_right(cdu, "TIME ERROR", 3, 23, kSmall);
        vnav_rta_status(cdu, 4, i, 16);
    } else {
        // A time of -1 stands for no prediction. The target is T/D before the descent, then the
        // next constraint, and the end of descent once no constraint is left.
        int64_t time = -1;
        double distance = 0.0;
        if (!in_descent()) {
            page_put_right(cdu, "TO T/D", 3, 23, kSmall);
            time = g_td_marker.time;
            distance = g_td_marker.distance_from_aircraft;
        } else if (next.leg) {
            page_putf_right(cdu, 3, 23, kSmall, kCduWhite, "TO %s", next.leg->name1);
            time = next.leg->pred_time;
            distance = next.distance_nm;
        } else {
            page_put_right(cdu, "TO E/D", 3, 23, kSmall);
            time = g_dest_marker.time;
            distance = g_dest_marker.distance_from_aircraft;
        }
        // A point with no positive distance keeps its label but gets no figures.
        if (distance > 0.0) vnav_time_distance(cdu, 4, 16, time >= 0, time, distance);
    }
    waypoint_altitude(cdu);
    // A pending modification has first claim on this key. DES NOW is offered in the cruise phase
    // until it has been requested; RTA is shown otherwise.
    if (mod)
        page_put_right(cdu, "ERASE>", 12, 23);
    else if (g_descend_now_request || g_flight_phase != FlightPhase::Cruise)
        page_put_right(cdu, "RTA>", 12, 23);
    else
        page_put_right(cdu, "DES NOW>", 12, 23);
}

// ---- DES FORECASTS

bool fahrenheit() { return g_options.UNIT != 0 && g_options.UNIT_OAT == 0; }

void tai_line(int32_t cdu, int32_t i) {
    page_put_right(cdu, "TAI ON/OFF", 1, 23, kSmall);
    const bool mod = i == 1;
    char text[16];
    bool changed[2];
    // Pass 0 is the ON altitude, ending at column 17, and pass 1 the OFF altitude, ending at
    // column 23. Both are compared with copy 0 to find a pending change.
    for (int32_t k = 0; k < 2; ++k) {
        const int32_t alt = g_tai_alt[k][i];
        changed[k] = mod && alt != g_tai_alt[k][0];
        if (alt == -1000)
            std::snprintf(text, sizeof text, "-----");
        else
            level_text(alt, text, sizeof text);
        page_put_right(cdu, text, 2, k == 0 ? 17 : 23, kLarge, changed[k] ? kCduReverse : kCduWhite);
    }
    // The slash is reversed when both sides are, so that two changed altitudes read as one
    // unbroken field.
    page_put(cdu, "/", 2, 18, kLarge, changed[0] && changed[1] ? kCduReverse : kCduWhite);
}

void isa_line(int32_t cdu, int32_t i) {
    page_put_right(cdu, "ISA DEV", 3, 23, kSmall);
    const double dev = i == 1 ? g_descent_isa_dev_mod : g_descent_isa_dev;
    const int32_t colour = i == 1 && dev != g_descent_isa_dev ? kCduReverse : kCduWhite;
    // The value -1000 means no entry. In Fahrenheit a deviation is scaled without adding 32,
    // because it is a difference between temperatures: 10 C shows as 18 F.
    if (dev == -1000.0)
        page_put_right(cdu, "---", 4, 21, kLarge, colour);
    else
        page_putf_right(cdu, 4, 21, kLarge, colour, "%.0f", fahrenheit() ? dev * 9.0 / 5.0 : dev);
    page_degree(cdu, 4, 22);
    page_put(cdu, fahrenheit() ? "F" : "C", 4, 23, kSmall);
}

void forecast_row(int32_t cdu, int32_t row, const DesForecast& f, bool mod) {
    // The modified flags of a row count just on the pending copy.
    const bool dir_mark = mod && f.wind_dir_modified;
    const bool speed_mark = mod && f.wind_speed_modified;
    char text[16];
    level_text(f.alt, text, sizeof text);
    page_put(cdu, text, row, 0, kLarge, mod && f.altitude_modified ? kCduReverse : kCduWhite);
    page_put_right(cdu, "KT", row, 23, kSmall);
    const int32_t dir_colour = dir_mark ? kCduReverse : kCduWhite;
    const int32_t speed_colour = speed_mark ? kCduReverse : kCduWhite;
    // Direction and speed are shown together or not at all: if one is missing, both fields become
    // dashes, though each keeps its own colour.
    if (f.wind_dir < 0 || f.wind_speed < 0) {
        page_put_right(cdu, "---", row, 16, kLarge, dir_colour);
        page_put_right(cdu, "---", row, 21, kLarge, speed_colour);
    } else {
        page_putf_right(cdu, row, 21, kLarge, speed_colour, "%d", f.wind_speed);
        page_putf_right(cdu, row, 16, kLarge, dir_colour, "%03d", f.wind_dir);
    }
    // The degree sign comes from the colour code, not the text, so a space is printed here and a
    // reversed direction needs the reversed variant to match.
    page_put_right(cdu, " ", row, 17, kLarge, dir_mark ? kCduReverseDegree : kCduDegree);
    page_put_right(cdu, "/", row, 18, kLarge, dir_mark && speed_mark ? kCduReverse : kCduWhite);
}

}  // namespace

void vnav_page_des(int32_t cdu) {
    page_put(cdu, "3/3", 0, 20, kSmall);
    const int32_t i = vnav_des_set();
    const bool mod = i == 1;
    const SpeedMode mode = g_des_speed_mode[i];
    des_title(cdu, mode, i, mod);
    // Found once and passed to both the E/D line and path_data, so the altitude shown and the one
    // used for the bearing come from the same leg.
    const FlightPlanLeg* ed = end_of_descent();
    end_of_descent_line(cdu, ed);
    page_put(cdu, " TGT SPD", 3, 0, kSmall);
    des_speed_row(cdu, mode, i, mod);
    des_restriction(cdu, i);
    if (in_descent()) vertical_deviation(cdu);
    page_dashes(cdu, 9);
    if (mode != SpeedMode::Econ) page_put(cdu, "<ECON", 10, 0);
    page_put(cdu, "<FORECAST", 12, 0);
    // Shared by des_right and path_data, so the named waypoint, its distance and the bearing refer
    // to the same constraint.
    const VnavConstraint next = vnav_next_constraint(true);
    des_right(cdu, mode, i, mod, next);
    path_data(cdu, next, ed);
}

void vnav_page_forecasts(int32_t cdu) {
    const int32_t i = vnav_des_set();
    const bool mod = i == 1;
    if (mod) page_put_right(cdu, "MOD", 0, 4, kLarge, kCduReverse);
    page_put(cdu, "DES FORECASTS", 0, 6);
    page_put(cdu, "1/1", 0, 20, kSmall);
    page_put(cdu, " TRANS LVL", 1, 0, kSmall);
    char text[16];
    level_text(g_transition_level, text, sizeof text);
    page_put(cdu, text, 2, 0);
    page_put(cdu, " CABIN RATE", 3, 0, kSmall);
    page_put_right(cdu, "350", 4, 2);
    page_put(cdu, "FPM", 4, 3, kSmall);
    if (g_options.ACARS) {
        page_put(cdu, " DES WINDS", 11, 0, kSmall);
        const int32_t state = g_des_fcst_status[cdu];
        // In states 1 to 4 the word is drawn reversed and without its "<", in place of the prompt.
        // Otherwise the prompt needs an active route.
        if (state >= 1 && state <= 4)
            page_put(cdu, "REQUEST", 12, 1, kLarge, kCduReverse);
        else if (vnav_route_active())
            page_put(cdu, "<REQUEST", 12, 0);
    }
    tai_line(cdu, i);
    isa_line(cdu, i);
    page_put(cdu, " ALT-----WIND----DIR/SPD", 5, 0, kSmall);
    const DesForecast* list = mod ? g_des_forecasts_mod : g_des_forecasts;
    int32_t row = 6;
    // The list is read from its last entry to its first, and a negative altitude marks an empty
    // entry. Empty ones take no row, so the filled ones close up from row 6.
    for (int32_t k = 2; k >= 0; --k) {
        if (list[k].alt < 0) continue;
        forecast_row(cdu, row, list[k], mod);
        row += 2;
    }
    // Continues from the row the loop above stopped at: two forecasts use rows 6 and 8, which
    // leaves row 10 for dashes.
    for (; row <= 10; row += 2) {
        page_put(cdu, "-----", row, 0);
        page_put_right(cdu, "KT", row, 23, kSmall);
        page_put_right(cdu, "--- /---", row, 21);
        page_put_right(cdu, " ", row, 17, kLarge, kCduDegree);
    }
    page_put_right(cdu, "----------", 11, 23);
    const int32_t state = g_des_fcst_status[cdu];
    // States 4 and 5 offer LOAD even while a modification is pending, so it takes the place of
    // ERASE.
    page_put_right(cdu, state == 4 || state == 5 ? "LOAD>" : mod ? "ERASE>" : "DES>", 12, 23);
}
