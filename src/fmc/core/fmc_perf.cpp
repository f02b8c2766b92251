/*
 * Computes the FMC's N1 limits, performance speeds and altitudes, and takeoff speeds into shared
 * globals. The thrust update chooses the limit mode, fills the limit and rating arrays, derives
 * the level-flight and cutback N1 from them and ends with the reference N1. The speed update fills
 * the active and MOD speed sets; its ECON cruise Mach is in turn read by the level-flight N1. The
 * rule functions outside the anonymous namespace work on their arguments alone, apart from the
 * update functions. g_gross_weight is in kilograms and is divided by kKgPerPound where a function
 * takes pounds.
 */
#include "fmc/core/fmc_perf.h"
#include "base/load_values.h"
#include "base/units.h"
#include "fmc/core/fmc_steps.h"

#include <algorithm>
#include <cmath>

#include "animation/animation.h"
#include "autoflight/autoflight.h"
#include "base/numeric.h"
#include "systems/du_page_items.h"
#include "controls/mcp/mcp_knobs_records.h"
#include "fmc/core/scratchpad_messages.h"
#include "fmc/core/fmc_cdu.h"
#include "fmc/core/fmc_fuel.h"
#include "fmc/core/fmc_values.h"
#include "fmc/core/speed_schedule_values.h"
#include "perf/econ_speeds.h"
#include "perf/fmc_lookups.h"
#include "fmc/core/vnav_entries.h"
#include "fmc/route/route_list.h"
#include "perf/airspeed.h"
#include "perf/atmosphere.h"
#include "perf/drag.h"
#include "perf/engine_model.h"
#include "perf/n1_limit_select.h"
#include "perf/n1_limits.h"
#include "perf/takeoff_speeds.h"
#include "perf/takeoff_trim.h"
#include "perf/wind_components.h"
#include "sim/sim_mirror.h"
#include "sim/sim_state.h"
#include "state/options.h"
#include "systems/air_ground.h"

int32_t g_n1_limit_manual;
double g_n1_limit[2] = {-1.0, -1.0};
double g_n1_ga[2], g_n1_con[2];
double g_n1_climb[2], g_n1_climb_full[2];
double g_n1_level, g_n1_level_con;
double g_n1_ref[2];
double g_econ_speed[2], g_econ_climb[2], g_econ_cruise[2], g_econ_speed_ref[2], g_econ_descent[2];
double g_phase_speed_lower, g_phase_speed_upper;
int32_t g_max_alt = -1000;
int32_t g_opt_alt = -1000;
uint8_t g_max_alt_code;
int32_t g_dest_elevation;
double g_takeoff_trim;
double g_assumed_temp = -100.0;
int32_t g_assumed_temp_timer = 36;
double g_takeoff_cg = -1.0;
int32_t g_rw_wind_dir = -1, g_rw_wind_speed = -1;
double g_rw_slope;
int32_t g_rw_heading = -1;
uint8_t g_rw_heading_auto = 1;
int32_t g_rw_cond;
int32_t g_accel_ht = 1500;

namespace {


bool both_fmcs_failed() { return g_fmc_failed[0] && g_fmc_failed[1]; }
double altitude() { return g_tok_altitude.value.n; }
double airspeed() { return g_tok_cas.value.n; }
double oat() { return g_tok_oat.value.n; }
double pressure() { return tok(kTokStaticPressure); }
// Taken from g_gross_weight_kg rather than the FMC's g_gross_weight, which reads -1 while unset,
// so the thrust tables have a weight before one is entered.
double sim_weight_lb() { return g_gross_weight_kg / kKgPerPound; }
// One clear ground flag is enough, so the takeoff speeds stop being recomputed as soon as either
// side lifts off.
bool airborne() { return !g_on_ground[0] || !g_on_ground[1]; }

// The deviation from ISA at the current altitude, as the lookups take it.
double isa_deviation_here() { return oat() - (isa_deviation_base_c(altitude()) + 0.73); }

// Phases after cruise also answer with the cruise mode; n1_limit_mode_for looks at it in climb and
// cruise only.
SpeedMode phase_speed_mode() {
    if (g_flight_phase <= FlightPhase::Climb) return g_clb_speed_mode[0];
    return g_crz_speed_mode[0];
}

// The cruise speed as a CAS at the cruise altitude in ISA, by the cruise speed mode.
double cruise_cas(double cruise_alt) {
    auto mach_cas = [&](double m) {
        return airspeed_tas_to_cas(m, cruise_alt, 0.0, 0, 0.0, 0, 1, g_gross_weight / kKgPerPound);
    };
    switch (g_crz_speed_mode[0]) {
        case SpeedMode::None:
        case SpeedMode::Econ: return mach_cas(g_econ_cruise[0]);
        case SpeedMode::SelectedCas: return g_crz_sel_speed[0];
        case SpeedMode::SelectedMach: return mach_cas(g_crz_sel_mach[0]);
        case SpeedMode::CruiseLrc: return mach_cas(g_lrc_mach);
        case SpeedMode::CruiseRta: return mach_cas(39.0);
        case SpeedMode::EngineOut: return g_eo_crz_speed;
        case SpeedMode::EngineOutCas: return g_crz_eo_speed[0];
        case SpeedMode::EngineOutMach: return mach_cas(g_crz_eo_mach[0]);
        default: return mach_cas(g_econ_cruise[0]);
    }
}

// The N1 that holds level flight, found by halving the drag between two engines and asking which
// N1 gives that thrust. It is worked out for the present conditions and for the cruise altitude in
// ISA, and the higher one is kept.
void level_flight_n1() {
    double w = sim_weight_lb();
    double here = lever_for_thrust(perf_table_weight_speed_alt(altitude(), airspeed(), w, 0, 0.0) / 2.0, altitude(),
                                   airspeed(), pressure(), 1, oat(), 1, w);
    // These stand in until a cruise altitude is entered.
    double alt = 30000.0, cas = 280.0;
    if (g_cruise_alt > 0) alt = g_cruise_alt, cas = cruise_cas(alt);
    // Pressure is passed in sixteenths of a hectopascal, hence the factor.
    double p = isa_pressure_hpa(alt) * 16.0;
    double cruise = lever_for_thrust(perf_table_weight_speed_alt(alt, cas, w, 0, 0.0) / 2.0, alt, cas, p, 1,
                                     isa_temperature_c(alt), 1, w);
    double n1 = std::max(here, cruise);
    // Kept one percent under engine 1's climb limit, so g_n1_climb must be filled first: a need of
    // 95 with a climb limit of 92.4 gives 91.4. The next line does the same against the continuous
    // rating.
    g_n1_level = std::min({n1, 104.3, g_n1_climb[0] - 1.0});
    g_n1_level_con = std::min({n1, 104.3, g_n1_con[0] - 1.0});
}

// The N1 for a shallow climb at the FMC target speed after the quiet-climb cutback. Any missing
// input, an unarmed cutback or the loss of both FMCs stores -1, meaning no value.
void cutback_n1() {
    double v = g_fmc_target_speed;
    if (!g_options.QuietClimb || !g_cutback_armed || g_gross_weight <= 0 || g_cruise_alt <= 0 ||
        both_fmcs_failed() || v <= 0) {
        g_cutback_n1 = -1.0;
        return;
    }
    double h = altitude();
    double w = g_gross_weight / kKgPerPound;
    // A target below 1 is a Mach number and becomes CAS here, since the drag lookup and the climb
    // rate below work in knots.
    if (v < 1.0) v = airspeed_tas_to_cas(v, h, oat(), 1, pressure(), 1, 1, w);
    double tas = airspeed_cas_to_tas(v, h, oat(), 1, pressure(), 1, 0, w);
    double theta = isa_temperature_ratio(h);
    // TAS over the speed of sound in knots, 38.967854 times the root of the ISA temperature in
    // kelvin: 661.5 kt at sea level, so 250 kt is Mach 0.378.
    double m = tas / (38.967854 * std::sqrt(theta * 288.15));
    bool gear = (g_gear_pos_nose + g_gear_pos_left + g_gear_pos_right) / 3.0 > 50.0;
    double config = (tok(kTokFlapLeft) + tok(kTokFlapRight)) / 2.0;
    double drag = perf_table_weight_speed_alt(h, v, w, gear ? 1 : 0, config);
    // A climb gradient of 1.2 percent, in feet per minute: 200 kt is 20,254 ft/min along the path,
    // which gives 243 ft/min up.
    double vs = v * 1852.0 * 3.28084 / 60.0 * 0.012;
    // The floor keeps climb_energy_factor from dividing by zero when the aircraft stands still;
    // the TAS floor of 1 two lines on does the same for the thrust.
    double m2 = std::max(m * m, 1e-6);
    double f = climb_energy_factor(std::sqrt(m2), oat(), h);
    double thrust = w * vs * (1.0 + 0.7 * m2 * f) / std::max(tas * 1852.0 / 60.0 * 3.28084, 1.0) + drag;
    g_cutback_n1 = lever_for_thrust(thrust, h, v, pressure(), 1, oat(), 1, sim_weight_lb());
}

// Fills one set, 0 active or 1 MOD. Without a weight, cost index or cruise altitude it returns
// before writing, so the set keeps its earlier speeds; a cost index of 0 is a valid entry.
void econ_set(int set, int32_t ci, double gw, int32_t crz) {
    if (gw <= 0 || ci < 0 || crz <= 0) return;
    g_econ_speed[set] = econ_speed_ci_wind(ci, gw, g_wind_along_track, isa_deviation_here());
    g_econ_climb[set] = econ_speed_mach(ci, gw, crz, 1);
    g_econ_cruise[set] = econ_speed_mach(ci, gw, crz, 2);
    g_econ_descent[set] = econ_speed_mach(ci, gw, crz, 3);
    g_econ_speed_ref[set] = speed_by_alt_weight(ci, gw);
}

// Each bound is the lower of its CAS limit and its Mach limit turned into CAS at the present
// altitude, so the Mach limit takes over when high: 340 kt against a Mach worth 280 kt gives 280.
// Phases after cruise use index 2.
void phase_speed_window() {
    int i = g_flight_phase <= FlightPhase::Climb ? 0 : g_flight_phase == FlightPhase::Cruise ? 1 : 2;
    const PerfLimitSpeeds& s = g_perf_limits_speeds;
    double w = g_gross_weight / kKgPerPound;
    auto cas_of = [&](double m) { return airspeed_tas_to_cas(m, altitude(), oat(), 1, pressure(), 1, 1, w); };
    g_phase_speed_lower = std::min(s.min_cas[i], cas_of(s.min_mach[i]));
    g_phase_speed_upper = std::min(s.max_cas[i], cas_of(s.max_mach[i]));
}

void altitudes() {
    if (both_fmcs_failed()) {
        g_opt_alt = g_max_alt = -1000;
        g_max_alt_code = 0;
        return;
    }
    double d = isa_deviation_here();
    g_opt_alt = g_gross_weight > 0 && g_cost_index >= 0
                    ? saturate_to_i32(std::trunc(perf_lookup_weight_setting(g_gross_weight, d)), -1000)
                    : -1000;
    // The maximum altitude also needs the cruise CG; without it the optimum altitude set just
    // above still stands.
    if (g_gross_weight <= 0 || g_cruise_cg <= 0) {
        g_max_alt = -1000;
        g_max_alt_code = 0;
        return;
    }
    bool engine_out = (g_flight_phase <= FlightPhase::Climb && speed_mode_engine_out(g_clb_speed_mode[0])) ||
                      (g_flight_phase == FlightPhase::Cruise && speed_mode_engine_out(g_crz_speed_mode[0]));
    // Engine-out modes use their own altitude lookup, which gives no code, so the buffet title is
    // cleared.
    if (engine_out) {
        int32_t previous = g_max_alt;
        g_max_alt = max_altitude_store(altitude_by_weight_rating(g_gross_weight, d));
        g_max_alt_code = 0;
        if (g_opt_alt != -1000 && previous != -1000) g_opt_alt += g_max_alt - previous;
    } else {
        int32_t code = 0;
        g_max_alt = max_altitude_store(max_altitude_lookup(g_gross_weight, g_cruise_cg, d, &code));
        g_max_alt_code = static_cast<uint8_t>(code);
    }
}

// The first destination runway's elevation of the active route (RTE 1 without one); -1000 none.
int32_t destination_runway_elevation() {
    int32_t slot = g_active_route == 2 ? 2 : 0;
    if (!g_dest_idents[slot][0]) return -1000;
    return std::max(g_dest_runways[slot][0].elevation_ft, -1000);
}

}  // namespace

// The Mach number must not be 0, as its square is in the divisor. At Mach 0.5 and 15 C the first
// term is 0.942 and the troposphere term 0.190, which leaves 0.752.
double climb_energy_factor(double mach, double oat_c, double altitude_ft) {
    double m2 = mach * mach;
    double q = 1.0 + 0.2 * m2;
    double f = (std::pow(q, 3.5) - 1.0) / (0.7 * m2 * std::pow(q, 2.5));
    // Above the tropopause the standard temperature no longer falls with height, so the lapse term
    // drops out.
    if (altitude_ft <= kTropopauseFt) f -= 54.82428345 / (oat_c + 273.15);
    return f;
}

// The order of the tests is the priority: a manual selection beats everything, then engine-out in
// climb or cruise, then go-around or approach, and last the automatic choice between CLB and CRZ.
int32_t n1_limit_mode_for(const N1ModeInputs& in) {
    if (in.manual != 0) return in.manual;
    if ((in.phase == FlightPhase::Climb || in.phase == FlightPhase::Cruise) && speed_mode_engine_out(in.phase_speed_mode)) return kN1Con;
    if (in.go_around || in.pitch_mode == PitchMode::kApp || in.pitch_mode == PitchMode::kGoAround || in.speed_floor)
        return kN1Ga;
    // Climb thrust for a level change to a higher MCP altitude, before cruise, or in cruise more
    // than 200 ft low: with a cruise altitude of 35,000 ft, 34,700 ft gives CLB and 34,850 ft
    // gives CRZ.
    if (in.auto_reduction &&
        ((in.pitch_mode == PitchMode::kLvlChg && in.mcp_altitude > in.altitude) || in.phase < FlightPhase::Cruise ||
         (in.phase == FlightPhase::Cruise && in.cruise_alt - in.altitude > 200.0)))
        return kN1Clb;
    return kN1Crz;
}

// At 12,500 ft the second derate has washed out to 6 x 2,500 / 5,000 = 3, so a climb limit of 94
// becomes 91. A derate other than 1 or 2 changes nothing.
double derated_climb_n1(double climb_n1, int32_t derate, double altitude_ft) {
    if (derate != 1 && derate != 2) return climb_n1;
    double cut = derate == 1 ? 3.0 : 6.0;
    if (altitude_ft >= 15000.0) return climb_n1;
    if (altitude_ft > 10000.0) cut *= (15000.0 - altitude_ft) / 5000.0;
    return climb_n1 - cut;
}

// Starts from the limits, so AUTO or an unset value leaves them in force. A value set for one
// engine replaces that engine's alone: limits of 95 and 95 with ENG 1 at 88 give 88 and 95.
void n1_references(const N1SetSelection& set, const double limit[2], double out[2]) {
    out[0] = limit[0];
    out[1] = limit[1];
    switch (set.selection) {
        case 3:
            if (set.value[0] > 0) out[0] = out[1] = set.value[0];
            break;
        case 1:
            if (set.value[1] > 0) out[0] = set.value[1];
            break;
        case 0:
            if (set.value[2] > 0) out[1] = set.value[2];
            break;
        default: break;
    }
}

bool reference_speeds(double weight_lb, double* max_rate, double* max_angle) {
    if (weight_lb <= 0) return false;
    *max_rate = max_rate_climb_speed(weight_lb);
    *max_angle = speed_by_weight_t(weight_lb);
    return true;
}

// Written as a negated range test so that NaN fails it too and reads as no altitude, and so that
// the cast stays within int32_t. 37,650.9 becomes 37,650 and 43,000 becomes 41,000.
int32_t max_altitude_store(double lookup_ft) {
    if (!(lookup_ft > -1e9 && lookup_ft < 1e9)) return -1000;
    return std::min(static_cast<int32_t>(lookup_ft), 41000);
}

// Ascending order guarantees V1 <= VR <= V2, which three separate lookups need not give.
void sort_takeoff_speeds(double v[3]) { std::sort(v, v + 3); }

void thrust_limits_update() {
    N1ModeInputs in{};
    in.manual = g_n1_limit_manual;
    in.phase = g_flight_phase;
    in.phase_speed_mode = phase_speed_mode();
    in.go_around = g_at_mode == AtMode::kToga && g_ga_thrust_flag;
    in.pitch_mode = g_afds_pitch_mode;
    in.speed_floor = false;
    in.auto_reduction = g_options.AutoThrustReduction != 0;
    in.mcp_altitude = g_mcp_altitude;
    in.altitude = altitude();
    in.cruise_alt = g_cruise_alt;
    g_n1_limit_sel = n1_limit_mode_for(in);

    double h = altitude(), v = airspeed(), p = pressure(), w = sim_weight_lb();
    if (both_fmcs_failed()) {
        n1_limit_mode_fmcs_failed();
    } else {
        // Before takeoff an entered takeoff temperature replaces the measured one for the limit;
        // the ratings further down use the measured one throughout.
        double t = g_flight_phase == FlightPhase::Preflight && g_takeoff_oat > -1000.0 ? g_takeoff_oat : oat();
        int32_t rating = g_flight_phase < FlightPhase::Cruise ? 1 : g_flight_phase == FlightPhase::Cruise ? 2 : 3;
        for (int e = 0; e < 2; ++e) g_n1_limit[e] = n1_limit_select(e, rating, 0, h, v, t, p, 0, w);
    }
    // The ratings are refreshed even with both FMCs failed.
    for (int e = 0; e < 2; ++e) {
        g_n1_ga[e] = ga_n1_table(e, h, v, oat(), p, w);
        g_n1_con[e] = con_n1_table(e, h, v, oat(), p, w);
        g_n1_climb_full[e] = climb_n1_table(e, h, v, oat(), p, w);
        g_n1_climb[e] = derated_climb_n1(g_n1_climb_full[e], CLB_N1_Reduces_select_SEL, h);
    }
    // What the EEC allows: the selected limit and each rating's; with both FMCs failed it keeps its own. The
    // CON or go-around rating is set only while it is the limit in force: it lies above every climb rating, so
    // offered always it would be the EEC's ceiling and a climb derate would never lower it.
    if (!both_fmcs_failed()) {
        double t = g_flight_phase == FlightPhase::Preflight && g_takeoff_oat > -1000.0 ? g_takeoff_oat : oat();
        for (int e = 0; e < 2; ++e) {
            FmcN1Values& f = g_fmc_n1_values[e];
            f.selected = g_n1_limit[e];
            f.cruise = n1_limit_select(e, 2, 0, h, v, t, p, 1, w);
            f.con_ga = g_n1_limit_mode == ThrustLimitMode::kGoAround     ? g_n1_ga[e]
                       : g_n1_limit_mode == ThrustLimitMode::kContinuous ? g_n1_con[e]
                                                                         : 0.0;
            f.climb = g_n1_climb[e];
        }
    }
    // Both calls need the values above: the level-flight N1 is capped by this step's climb and
    // continuous ratings.
    level_flight_n1();
    cutback_n1();

    // A takeoff limit reloads the count. After leaving it, the assumed temperature lasts 35 more
    // calls and is unset on the 36th; at 0 the count rests.
    if (g_n1_limit_mode >= ThrustLimitMode::kTakeoff && g_n1_limit_mode <= ThrustLimitMode::kDeratedTakeoff2)
        g_assumed_temp_timer = 36;
    else if (g_assumed_temp_timer > 0 && --g_assumed_temp_timer == 0)
        g_assumed_temp = -100.0;
    if (g_flight_phase == FlightPhase::Preflight) g_climb_thrust_request = 0;
    if (g_flight_phase >= FlightPhase::Cruise) g_climb_thrust_request = 1;
    // The values must be in the order BOTH, ENG 1, ENG 2, which n1_references indexes.
    const N1SetSelection set{g_n1_set_mode, {g_n1_set_both, g_n1_set_eng1, g_n1_set_eng2}};
    n1_references(set, g_n1_limit, g_n1_ref);
}

void perf_speeds_update() {
    // The long-range cruise Mach needs a weight and a cruise altitude; otherwise the last one
    // stays.
    if (reference_speeds(g_gross_weight / kKgPerPound, &g_max_rate_speed, &g_max_angle_speed) && g_cruise_alt > 0)
        g_lrc_mach = perf_lookup_int_weight(g_gross_weight, g_cruise_alt);
    econ_set(0, g_cost_index, g_gross_weight, g_cruise_alt);
    // Without a complete modification the MOD set mirrors the active one, so readers of index 1
    // find usable speeds either way.
    bool mod_set = g_cost_index_mod >= 0 && g_mod_gross_weight > 0 && g_cruise_alt_mod > 0;
    if (mod_set) {
        econ_set(1, g_cost_index_mod, g_mod_gross_weight, g_cruise_alt_mod);
    } else {
        g_econ_speed[1] = g_econ_speed[0];
        g_econ_climb[1] = g_econ_climb[0];
        g_econ_cruise[1] = g_econ_cruise[0];
        g_econ_speed_ref[1] = g_econ_speed_ref[0];
        g_econ_descent[1] = g_econ_descent[0];
    }
    phase_speed_window();
    // One engine-out speed for the CLB and CRZ pages alike.
    if (g_gross_weight > 0) g_eo_crz_speed = g_eo_clb_speed = perf_lookup_weight_alt(g_gross_weight, altitude());
    altitudes();
    const int32_t elevation = destination_runway_elevation();
    // The reference elevation keeps -1000 for no runway, while g_dest_elevation turns it into 0.
    g_dest_ref_elevation = elevation;
    g_dest_elevation = elevation <= -1000 ? 0 : elevation;
    g_takeoff_trim = g_takeoff_cg != -1.0 && g_gross_weight != -1.0 && TO_FLAP != -1
                         ? takeoff_stab_trim(g_gross_weight, g_takeoff_cg, g_to_n1_select, TO_FLAP, nullptr, nullptr)
                         : 0.0;
}

// Recomputed while on the ground with a weight and flap setting, then left as they are in flight;
// with both FMCs failed they are unset.
void takeoff_speeds_update() {
    if (both_fmcs_failed()) {
        g_v1 = g_vr = g_v2 = -1.0;
        return;
    }
    if (!airborne() && g_gross_weight != -1.0 && TO_FLAP != -1) {
        double wind = 0.0;
        int32_t slot = g_active_route == 2 ? 2 : 0;
        if (g_rw_wind_dir >= 0 && g_rw_wind_speed >= 0) {
            double heading = g_rw_heading_auto || g_rw_heading < 0 ? g_origin_runway_data[slot].runway.heading
                                                                   : g_rw_heading;
            // The headwind component, negative for a tailwind: wind 300 at 20 kt on heading 270
            // gives 20 x cos 30 = 17.3 kt.
            wind = g_rw_wind_speed * std::cos((g_rw_wind_dir - heading) * kPi / 180.0);
        }
        double t = g_takeoff_oat > -1000.0 ? g_takeoff_oat : oat();
        double v[3];
        for (int s = 0; s < 3; ++s) {
            int32_t code = 0;
            v[s] = takeoff_speeds(s, g_gross_weight, TO_FLAP, altitude(), t, g_rw_slope, wind, g_to_n1_select,
                                  g_assumed_temp, g_rw_cond, 0.0, &code, nullptr);
        }
        // Sorting comes before the entered speeds are honoured, so a speed with its set flag keeps
        // its value whatever the order of the computed ones.
        sort_takeoff_speeds(v);
        if (!g_v1_set) g_v1 = v[0];
        if (!g_vr_set) g_vr = v[1];
        if (!g_v2_set) g_v2 = v[2];
    }
    // Once both radio altitudes are above the acceleration height, the entries are released and
    // the next computation on the ground may replace them.
    if (g_radio_altitude[0] > g_accel_ht && g_radio_altitude[1] > g_accel_ht) g_v1_set = g_vr_set = g_v2_set = 0;
}

void takeoff_page_upkeep() {
    // True only in the step that climbs through 15,000 ft. The climb derate has washed out to
    // nothing there, so dropping it causes no jump in N1.
    if (g_tok_altitude.previous.n <= 15000.0 && altitude() > 15000.0) {
        CLB_N1_Reduces_select_SEL = 0;
        g_to_n1_select = 0;
    } else if (g_to_n1_select == 3 && !g_options.EngineBump) {
        g_to_n1_select = 0;
        CLB_N1_Reduces_select_SEL = 0;
        // The entered speeds belonged to the thrust selection just withdrawn, so they go with it,
        // and both CDUs are told only if there were any.
        if (g_v1_set || g_vr_set || g_v2_set) {
            for (int32_t cdu = 0; cdu < 2; ++cdu) scratchpad_message_add(cdu, 0, "TAKEOFF SPEEDS DELETED");
            g_v1_set = g_vr_set = g_v2_set = 0;
        }
    }
}

LOAD_VALUES(g_accel_ht, g_assumed_temp, g_assumed_temp_timer, g_dest_elevation, g_econ_climb, g_econ_cruise,
            g_econ_descent, g_econ_speed, g_econ_speed_ref, g_max_alt, g_max_alt_code, g_n1_climb, g_n1_climb_full,
            g_n1_con, g_n1_ga, g_n1_level, g_n1_level_con, g_n1_limit, g_n1_limit_manual, g_n1_ref,
            g_opt_alt, g_phase_speed_lower, g_phase_speed_upper,
            g_rw_cond, g_rw_heading, g_rw_heading_auto, g_rw_slope, g_rw_wind_dir, g_rw_wind_speed, g_takeoff_cg,
            g_takeoff_trim)
