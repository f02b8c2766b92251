/*
 * Sends crew entries for weights, fuel, cruise conditions and limits either straight into the
 * active globals or into their modified twins. The entries that can go either way ask mod_once,
 * which judges by an active key value before anything is written; most of the others begin a
 * modification and write the twin. Gross weight and ZFW entries derive one from the other through
 * the fuel, where a negative fuel means unknown and leaves the other weight alone. Elsewhere -1
 * and -1000 mark a value as unset.
 */
#include "fmc/core/perf_init_entries.h"
#include "cdu/keys/cdu_selections.h"

#include "fmc/core/fmc_fuel.h"
#include "fmc/core/fmc_values.h"
#include "fmc/route/route_mod.h"
#include "fmc/route/route_path.h"
#include "perf/atmosphere.h"
#include "sim/sim_mirror.h"

namespace {

// Whether the write goes into the modification: yes while one is pending, and once the key value is set
// (beginning one then).
bool mod_once(int32_t cdu, bool key_set) {
    // A pending modification takes the write even while the active key value is still unset.
    if (g_mod_pending) return true;
    if (!key_set) return false;
    mod_begin_group1(cdu);
    return true;
}

// The active value is its own key and is tested before the write. With the cost index at -1, an
// entry of 50 goes active; a following 80 finds 50 there, begins a modification and lands in the
// modified value. A delete passes `unset` as the value and takes the same way.
template <typename T>
void mod_once_value(int32_t cdu, T& active, T& modified, T unset, T value) {
    if (mod_once(cdu, active != unset)) modified = value;
    else active = value;
}

void predictions_anew() {
    g_pred_request = g_pred_rebuild = 1;
    route_markers_clear();
}

double sensed_fuel() { return g_fuel_total_kg; }

}  // namespace

void fmc_perf_init_modify(int32_t cdu) {
    if (!g_mod_pending) mod_begin_group1(cdu);
}

void fmc_enter_gross_weight(int32_t cdu, double kg) {
    fmc_perf_init_modify(cdu);
    g_mod_gross_weight = kg;
    // With 8000 kg of modified fuel, an entry of 60000 kg gives a ZFW of 52000 kg.
    if (g_mod_fuel >= 0.0) g_mod_zfw = kg - g_mod_fuel;
}

void fmc_enter_cruise_cg(int32_t cdu, double cg, bool by_default) {
    fmc_perf_init_modify(cdu);
    g_cruise_cg_mod = cg;
    g_cruise_cg_default_mod = by_default ? 1 : 0;
}

void fmc_delete_fuel(int32_t cdu) {
    // Cleared directly, outside the modification begun on the next line.
    g_perf_plan_fuel = -1.0;
    fmc_perf_init_modify(cdu);
    g_mod_fuel = g_fuel_source_sensed ? g_totalizer_fuel : g_calc_fuel;
    g_fuel_auto_mod = 1;
    g_fuel_aux_mod = 0.0;
}

void fmc_enter_plan_fuel(double kg) { g_perf_plan_fuel = kg; }

void fmc_enter_fuel(int32_t cdu, double kg) {
    fmc_perf_init_modify(cdu);
    g_fuel_auto_mod = 0;
    // Keeps the entry's offset from the sensed fuel at this moment: 9000 kg entered over 8500
    // sensed gives 500.
    g_fuel_aux_mod = kg - sensed_fuel();
    g_mod_fuel = kg;
}

void fmc_take_sensed_zfw() {
    // The sensed fuel while the FMC has none, so that an unset fuel does not pass for 1 kg less. A pending
    // modification takes the value too, or EXEC would restore the old one.
    double fuel = g_fmc_fuel >= 0.0 ? g_fmc_fuel : sensed_fuel();
    g_zfw = g_gross_weight_kg - fuel;
    if (g_fmc_fuel >= 0.0) g_gross_weight = g_gross_weight_kg;
    if (g_mod_pending) {
        g_mod_zfw = g_zfw;
        // Summed from the modified fuel, which can differ from the active one, so the active gross
        // weight can't simply be copied.
        if (g_mod_fuel >= 0.0) g_mod_gross_weight = g_mod_fuel + g_mod_zfw;
    }
    predictions_anew();
}

void fmc_enter_zfw(int32_t cdu, double kg) {
    // The key is the reserves, not the ZFW itself: until reserves are active, a ZFW can be entered
    // again and again without a modification, unless one is pending.
    if (mod_once(cdu, g_fuel_reserves != -1.0)) {
        g_mod_zfw = kg;
        if (g_mod_fuel >= 0.0) g_mod_gross_weight = g_mod_fuel + kg;
    } else {
        g_zfw = kg;
        if (g_fmc_fuel >= 0.0) g_gross_weight = g_fmc_fuel + kg;
        predictions_anew();
    }
}

void fmc_enter_reserves(int32_t cdu, double kg) { mod_once_value(cdu, g_fuel_reserves, g_fuel_reserves_mod, -1.0, kg); }

void fmc_enter_cost_index(int32_t cdu, int32_t cost_index) {
    mod_once_value(cdu, g_cost_index, g_cost_index_mod, -1, cost_index);
}

void fmc_enter_cruise_altitude(int32_t feet) {
    g_cruise_alt_mod = feet;
    g_phase_to_cruise = 1;
}

void fmc_delete_cruise_altitude(int32_t cdu) {
    fmc_perf_init_modify(cdu);
    g_cruise_alt_mod = -1000;
}

void fmc_enter_cruise_wind(int32_t cdu, const int32_t* direction, const int32_t* speed) {
    // The side is chosen once, so direction and speed land together; a null pointer leaves its
    // half unchanged.
    bool mod = mod_once(cdu, g_perf_init_complete == 1);
    if (direction) (mod ? g_perf_cruise_wind_dir_mod : g_perf_cruise_wind_dir) = *direction;
    if (speed) (mod ? g_perf_cruise_wind_speed_mod : g_perf_cruise_wind_speed) = *speed;
}

void fmc_delete_cruise_wind(int32_t cdu) {
    fmc_perf_init_modify(cdu);
    g_perf_cruise_wind_dir_mod = g_perf_cruise_wind_speed_mod = -1;
}

void fmc_enter_isa_deviation(int32_t cdu, double deviation) {
    bool mod = mod_once(cdu, g_perf_init_complete == 1);
    // The cruise altitude has to come from the side being written. At 35000 ft the standard
    // temperature is about -54.3, so a deviation of +10 gives an OAT of -44.3; with no altitude
    // the OAT becomes unset.
    int32_t crz = mod ? g_cruise_alt_mod : g_cruise_alt;
    (mod ? g_isa_dev_mod : g_isa_dev) = deviation;
    (mod ? g_mod_tc_oat : g_tc_oat) = crz > 0 ? isa_temperature_c(crz) + deviation : -1000.0;
}

void fmc_enter_tc_oat(int32_t cdu, double oat) {
    // An ISA deviation entry that derived an OAT has already set this key, so a following OAT
    // entry begins a modification.
    bool mod = mod_once(cdu, g_tc_oat != -1000.0);
    int32_t crz = mod ? g_cruise_alt_mod : g_cruise_alt;
    (mod ? g_mod_tc_oat : g_tc_oat) = oat;
    (mod ? g_isa_dev_mod : g_isa_dev) = crz > 0 ? oat - isa_temperature_c(crz) : -1000.0;
}

void fmc_delete_cruise_temperatures(int32_t cdu) {
    fmc_perf_init_modify(cdu);
    g_isa_dev_mod = g_mod_tc_oat = -1000.0;
}

void fmc_enter_transition_altitude(int32_t cdu, int32_t feet) {
    fmc_perf_init_modify(cdu);
    g_transition_altitude_mod = feet;
}

void fmc_enter_speed_limit(int32_t cdu, int32_t phase, bool maximum, const double* cas, const double* mach) {
    fmc_perf_init_modify(cdu);
    // A mark of 0 means entered and 1 means default, kept separately for CAS and Mach so that
    // entering one leaves the other's mark alone.
    PerfLimitSpeeds& m = g_perf_limits_speeds_mod;
    if (cas) {
        (maximum ? m.max_cas[phase] : m.min_cas[phase]) = *cas;
        (maximum ? m.max_cas_mark[phase] : m.min_cas_mark[phase]) = 0;
    }
    if (mach) {
        (maximum ? m.max_mach[phase] : m.min_mach[phase]) = *mach;
        (maximum ? m.max_mach_mark[phase] : m.min_mach_mark[phase]) = 0;
    }
}

void fmc_delete_speed_limit(int32_t cdu, int32_t phase, bool maximum) {
    fmc_perf_init_modify(cdu);
    PerfLimitSpeeds& m = g_perf_limits_speeds_mod;
    (maximum ? m.max_cas[phase] : m.min_cas[phase]) = maximum ? kLimitMaxCasDefault : kLimitMinCasDefault;
    (maximum ? m.max_mach[phase] : m.min_mach[phase]) = maximum ? kLimitMaxMachDefault : kLimitMinMachDefault;
    (maximum ? m.max_cas_mark[phase] : m.min_cas_mark[phase]) = 1;
    (maximum ? m.max_mach_mark[phase] : m.min_mach_mark[phase]) = 1;
}

void fmc_enter_time_error_tolerance(int32_t cdu, int32_t seconds) {
    fmc_perf_init_modify(cdu);
    g_rta_tolerance_mod = seconds;
    g_rta_tolerance_mark_mod = 0;
}

void fmc_delete_time_error_tolerance(int32_t cdu) {
    fmc_perf_init_modify(cdu);
    g_rta_tolerance_mod = 30;
    g_rta_tolerance_mark_mod = 1;
}
