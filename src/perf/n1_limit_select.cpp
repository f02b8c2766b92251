/*
 * Chooses which N1 limit governs an engine and records the matching display mode in
 * g_n1_limit_mode. n1_limit_select tries takeoff first, then go-around and continuous, then the
 * quiet-climb cutback, and last climb or cruise. Within it only a normal call writes the mode; it
 * first clears any mode but go-around, which persists between calls until another limit overwrites
 * it or n1_limit_mode_go_around_ends turns it into TO. The cruise limit and the takeoff bump
 * search the engine model for the lever position that yields a given thrust.
 */
#include "perf/n1_limit_select.h"
#include "base/load_values.h"

#include <algorithm>
#include <cmath>

#include "base/units.h"
#include "fmc/core/fmc_perf_values.h"
#include "fmc/core/fmc_values.h"
#include "perf/airspeed.h"
#include "perf/atmosphere.h"
#include "perf/drag.h"
#include "perf/engine_model.h"
#include "perf/n1_limits.h"
#include "perf/perf_message.h"
#include "sim/aircraft_config.h"
#include "sim/sim_mirror.h"
#include "state/options.h"
#include "systems/air_conditioning.h"
#include "systems/ice_rain.h"

ThrustLimitMode g_n1_limit_mode;

// Lasts only until the next normal n1_limit_select call, which clears it.
void n1_limit_mode_fmcs_failed() { g_n1_limit_mode = ThrustLimitMode::kAtLimit; }

void n1_limit_mode_go_around_ends() {
    if (g_n1_limit_mode == ThrustLimitMode::kGoAround) g_n1_limit_mode = ThrustLimitMode::kTakeoff;
}

namespace {


// N1 at the middle of the lever bracket left after ten halvings toward the thrust.
template <class N1, class Thrust>
double n1_for_thrust(double target, N1 n1_at, Thrust thrust_at) {
    // The search assumes thrust does not fall as the lever advances. Ten halvings leave a bracket
    // of 1/1024, so the midpoint is within 1/2048 of the crossing. If the target is out of reach,
    // lo keeps rising and the N1 at lever 2047/2048 is returned.
    double lo = 0.0, hi = 1.0;
    for (int i = 0; i < 10; ++i) {
        double mid = (lo + hi) / 2.0;
        if (thrust_at(n1_at(mid)) >= target) hi = mid;
        else lo = mid;
    }
    return n1_at((lo + hi) / 2.0);
}

double climb_limit(int32_t engine, double altitude_ft, double airspeed_kt, double oat_c, double p16, double weight_lb,
                   bool write) {
    double n = climb_n1_table(engine, altitude_ft, airspeed_kt, oat_c, p16, weight_lb);
    const int32_t sel = CLB_N1_Reduces_select_SEL;
    if (sel == 1 || sel == 2) {
        const double reduce = sel == 1 ? 3.0 : 6.0;
        // The reduction is full below 10000 ft and fades to nothing at 15000 ft: with selection 2
        // at 12500 ft, 6 is taken off and 3 given back.
        if (altitude_ft <= 15000.0) {
            n -= reduce;
            if (altitude_ft >= 10000.0) n += reduce * (altitude_ft - 10000.0) / 5000.0;
            if (write) g_n1_limit_mode = sel == 1 ? ThrustLimitMode::kClimb1 : ThrustLimitMode::kClimb2;
            return n;
        }
        // Above 15000 ft the reduction has run out, so plain CLB is shown.
        if (write) g_n1_limit_mode = ThrustLimitMode::kClimb;
        return n;
    }
    if (sel == 0 && write) g_n1_limit_mode = ThrustLimitMode::kClimb;
    return n;
}

double cruise_limit(int32_t engine, double altitude_ft, double airspeed_kt, double oat_c, double p16, double weight_lb,
                    bool query) {
    const double w = query ? weight_lb : g_gross_weight_kg * kPoundsPerKg;
    // In level flight each of the two engines carries half the drag.
    const double half_drag = perf_table_weight_speed_alt(altitude_ft, airspeed_kt, w, 0, 0.0) / 2.0;
    double now = n1_for_thrust(
        half_drag, [&](double lever) { return engine_n1_from_lever(lever, altitude_ft, airspeed_kt, p16, 1, oat_c, 1, w); },
        [&](double n1) { return engine_net_thrust(n1, altitude_ft, airspeed_kt, oat_c, p16, w); });

    double ac = 30000.0, vc = 280.0;
    if (g_cruise_alt >= 1) {
        ac = g_cruise_alt;
        double mach = 0.0;
        switch (g_crz_speed_mode[0]) {
        case SpeedMode::SelectedCas: vc = g_crz_sel_speed[0]; break;
        case SpeedMode::EngineOut: vc = g_eo_crz_speed; break;
        case SpeedMode::EngineOutCas: vc = g_crz_eo_speed[0]; break;
        case SpeedMode::SelectedMach: mach = g_crz_sel_mach[0]; break;
        case SpeedMode::CruiseLrc: mach = g_lrc_mach; break;
        case SpeedMode::EngineOutMach: mach = g_crz_eo_mach[0]; break;
        case SpeedMode::CruiseRta: {
            // The RTA's true airspeed as a Mach number at the cruise altitude's standard temperature.
            mach = g_rta_speed[0] / (38.967854 * std::sqrt(isa_deviation_base_c(ac) + 273.15));
            if (mach > 0.999) mach = 0.999;
            break;
        }
        default: mach = g_econ_cruise[0]; break;
        }
        const SpeedMode mode = g_crz_speed_mode[0];
        // The three modes excluded here have already set vc in knots; the others set a Mach number
        // that must first be converted at the cruise altitude.
        if (mode != SpeedMode::SelectedCas && mode != SpeedMode::EngineOut && mode != SpeedMode::EngineOutCas) vc = airspeed_tas_to_cas(mach, ac, oat_c, 1, p16, 1, 1, w);
    }
    const double tc = isa_deviation_base_c(ac);
    const double pc = isa_pressure_hpa(ac) * 16.0;
    double crz = n1_for_thrust(
        half_drag, [&](double lever) { return engine_n1_from_lever(lever, ac, vc, 0.0, 0, 0.0, 0, w); },
        [&](double n1) { return engine_net_thrust(n1, ac, vc, tc, pc, w); });
    // The larger of the present and cruise-point N1 wins, is capped at 104.3 and then held at
    // least 1 below the climb limit.
    return std::min(climb_n1_table(engine, altitude_ft, airspeed_kt, oat_c, p16, weight_lb) - 1.0,
                    std::min(104.3, std::max(now, crz)));
}

}  // namespace

const char* n1_limit_mode_text(ThrustLimitMode mode) {
    // Indexed by the enum value, so the order must match ThrustLimitMode; raising the count
    // without adding a text would leave a null pointer here.
    static const char* const kTexts[kThrustLimitModeCount] = {
        "----", "TO", "TO 1", "TO 2", "D-TO", "D-TO 1", "D-TO 2", "CLB",
        "CLB 1", "CLB 2", "CRZ", "G/A", "CON", "Q-CLB", "TO B", "A/T LIM"};
    const int32_t m = static_cast<int32_t>(mode);
    return m >= 0 && m < kThrustLimitModeCount ? kTexts[m] : kTexts[0];
}

double n1_takeoff_bump(double altitude_ft, double airspeed_kt, double oat_c, double pressure_16th, double weight_lb) {
    auto n1_at = [&](double lever) {
        return engine_n1_from_lever(lever, altitude_ft, airspeed_kt, pressure_16th, 1, oat_c, 1, weight_lb);
    };
    auto thrust_at = [&](double n1) {
        return engine_net_thrust(n1, altitude_ft, airspeed_kt, oat_c, pressure_16th, weight_lb);
    };
    // If the engine reaches neither thrust, both searches end at the same lever, the difference is
    // 0 and the result is 0.9.
    double bump = n1_for_thrust(30000.0, n1_at, thrust_at) - n1_for_thrust(29320.0, n1_at, thrust_at);
    return std::min(2.9, std::max(0.9, bump));
}

double n1_limit_select(int32_t engine, int32_t phase_class, int32_t, double altitude_ft, double airspeed_kt,
                       double oat_c, double pressure_16th, int32_t query, double weight_lb) {
    const bool normal = query == 0;
    // Go-around is kept because the takeoff test below depends on it; clearing the others means a
    // path that writes no mode shows dashes.
    if (normal && g_n1_limit_mode != ThrustLimitMode::kGoAround) g_n1_limit_mode = ThrustLimitMode::kNone;
    const ThrustLimitMode mode = g_n1_limit_mode;
    const double p16 = isa_pressure_hpa(altitude_ft) * 16.0;

    bool takeoff = false;
    if (normal) {
        const double radio = g_tok_radio_altitude.value.n;
        // Takeoff lasts up to the THR_REDUCTION radio height, and beyond it while automatic
        // reduction is off and climb thrust has not been requested.
        takeoff = phase_class == 1 && mode != ThrustLimitMode::kGoAround &&
                  (THR_REDUCTION >= radio || (!g_options.AutoThrustReduction && !g_climb_thrust_request));
    } else if (query == 1) {
        takeoff = phase_class == 1 && THR_REDUCTION >= altitude_ft;
    }
    if (takeoff) {
        // An engine index other than 0 or 1 must not reach the arrays; it counts as packs on and
        // anti-ice on.
        const bool side = engine == 0 || engine == 1;
        const int32_t packs_on = side ? g_pack_valve_open[engine] : 1;
        const int32_t anti_ice = side ? (g_eng_anti_ice_valve_pos[engine] > 0 ? 1 : 0) : 1;
        int32_t code = 0;
        char text[kPerfMessageSize] = "";
        double n = takeoff_n1_table(g_engine_rating, altitude_ft, airspeed_kt, oat_c, p16, 1, kNoTemperature,
                                    g_assumed_temp, packs_on, anti_ice, weight_lb, g_to_n1_select, &code, text);
        const bool assumed = g_assumed_temp > kNoTemperature;
        ThrustLimitMode written = ThrustLimitMode::kNone;
        switch (g_to_n1_select) {
        case 0: written = assumed ? ThrustLimitMode::kDeratedTakeoff : ThrustLimitMode::kTakeoff; break;
        case 1: written = assumed ? ThrustLimitMode::kDeratedTakeoff1 : ThrustLimitMode::kTakeoff1; break;
        case 2: written = assumed ? ThrustLimitMode::kDeratedTakeoff2 : ThrustLimitMode::kTakeoff2; break;
        case 3:
            written = ThrustLimitMode::kTakeoffBump;
            // Added after the table's own cap. The table has already dropped the assumed
            // temperature for selection 3, so there is no derated variant of this mode.
            n += n1_takeoff_bump(altitude_ft, airspeed_kt, oat_c, pressure_16th, weight_lb);
            break;
        default: break;
        }
        if (normal && written != ThrustLimitMode::kNone) g_n1_limit_mode = written;
        return n;
    }

    // Go-around and continuous are settled before the quiet-climb test, so the cutback can replace
    // climb or cruise thrust but not these two.
    switch (g_n1_limit_sel) {
    case 1:
        if (normal) g_n1_limit_mode = ThrustLimitMode::kGoAround;
        return ga_n1_table(engine, altitude_ft, airspeed_kt, oat_c, p16, weight_lb);
    case 2:
        if (normal) g_n1_limit_mode = ThrustLimitMode::kContinuous;
        return con_n1_table(engine, altitude_ft, airspeed_kt, oat_c, p16, weight_lb);
    default: break;
    }
    // RESTORE_ALT is compared with the height above the ground elevation, not with the altitude
    // itself.
    if (normal && phase_class == 1 && g_cutback_n1 > 0.0 && RESTORE_ALT > altitude_ft - g_ground_elevation_ft &&
        g_options.QuietClimb && g_cutback_armed) {
        g_n1_limit_mode = ThrustLimitMode::kQuietClimb;
        return g_cutback_n1;
    }
    switch (g_n1_limit_sel) {
    case 3: return climb_limit(engine, altitude_ft, airspeed_kt, oat_c, p16, weight_lb, normal);
    case 4: {
        double n = cruise_limit(engine, altitude_ft, airspeed_kt, oat_c, p16, weight_lb, !normal);
        if (normal) g_n1_limit_mode = ThrustLimitMode::kCruise;
        return n;
    }
    default: return 0.0;
    }
}

LOAD_VALUES(g_n1_limit_mode)
