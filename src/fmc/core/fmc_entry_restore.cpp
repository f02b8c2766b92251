/*
 * Reads the FMC's performance and takeoff entries as plain numbers and puts such numbers back, so
 * that they can be saved and loaded. fmc_entry and fmc_entry_restore mirror each other, so an
 * entry added to one needs its counterpart in the other. The speed limits are picked by position
 * before the switch, the rest by name. Restoring only stores: it neither checks ranges nor works
 * out dependent values, and it sets the MOD copy along with the active value where a copy is
 * given. An entry not handled reads as 0 and is ignored when restored.
 */
#include "fmc/core/fmc_entry_restore.h"

#include "cdu/keys/vnav_entries.h"
#include "fmc/core/crew_entry_records.h"
#include "fmc/core/fmc_fuel.h"
#include "fmc/core/fmc_perf_values.h"
#include "fmc/core/fmc_values.h"
#include "fmc/route/route_records.h"

namespace {

// A value with its MOD copy (null where none is kept).
template <typename T>
struct Pair {
    // Must not be null, as put writes through it without a test.
    T* active;
    T* mod;
};

// Stores one number in both places, so the active and MOD values agree after a load. An integer
// type drops the fraction, 35.9 becoming 35, and the value must lie within the range of T, as the
// conversion is undefined outside it.
template <typename T>
void put(Pair<T> p, double value) {
    *p.active = static_cast<T>(value);
    if (p.mod) *p.mod = static_cast<T>(value);
}

// The speed limit `k` (0..23): phase k / 8, then minimum CAS, its mark, minimum Mach, its mark, maximum CAS,
// its mark, maximum Mach, its mark.
double* limit_value(PerfLimitSpeeds& s, int k) {
    // Halving k % 8 gives a value and its mark the same kind: k = 12 is phase 1, kind 2, the
    // maximum CAS, and k = 13 is its mark. A k outside 0..23 would index past the tables.
    const int phase = k / 8, kind = (k % 8) / 2;
    // The order of this table is the order of the kinds within k and has to match the one in
    // limit_mark, or values and marks would be paired wrongly.
    double* values[4] = {s.min_cas, s.min_mach, s.max_cas, s.max_mach};
    return &values[kind][phase];
}
uint8_t* limit_mark(PerfLimitSpeeds& s, int k) {
    const int phase = k / 8, kind = (k % 8) / 2;
    // Holds pointers to the record's own arrays, so the address returned stays good after this
    // local table is gone.
    uint8_t* marks[4] = {s.min_cas_mark, s.min_mach_mark, s.max_cas_mark, s.max_mach_mark};
    return &marks[kind][phase];
}

}  // namespace

double fmc_entry(FmcEntry entry) {
    const int e = static_cast<int>(entry);
    // The enum must keep 24 values in a row between these two, since k is simply the distance from
    // the first.
    if (e >= static_cast<int>(FmcEntry::SpeedLimitFirst) && e <= static_cast<int>(FmcEntry::SpeedLimitLast)) {
        const int k = e - static_cast<int>(FmcEntry::SpeedLimitFirst);
        // An even k is a value and an odd one a mark; both come out as double, a mark as its plain
        // number.
        return k % 2 ? *limit_mark(g_perf_limits_speeds, k) : *limit_value(g_perf_limits_speeds, k);
    }
    // The integer entries pass through double without loss, as it holds every 32-bit integer
    // exactly.
    switch (entry) {
        case FmcEntry::GrossWeight: return g_gross_weight;
        case FmcEntry::CruiseCgDefault: return g_cruise_cg_default;
        case FmcEntry::CruiseCg: return g_cruise_cg;
        case FmcEntry::Zfw: return g_zfw;
        case FmcEntry::Reserves: return g_fuel_reserves;
        case FmcEntry::CruiseAlt: return g_cruise_alt;
        case FmcEntry::CostIndex: return g_cost_index;
        case FmcEntry::CruiseWindDir: return g_perf_cruise_wind_dir;
        case FmcEntry::CruiseWindSpeed: return g_perf_cruise_wind_speed;
        case FmcEntry::IsaDev: return g_isa_dev;
        case FmcEntry::TransitionAlt: return g_transition_altitude;
        case FmcEntry::TransitionLevel: return g_transition_level;
        case FmcEntry::RtaTolerance: return g_rta_tolerance;
        case FmcEntry::RtaToleranceMark: return g_rta_tolerance_mark;
        case FmcEntry::ToN1Select: return g_to_n1_select;
        case FmcEntry::ClbN1Select: return CLB_N1_select_SEL;
        case FmcEntry::ClbN1Reduces: return CLB_N1_Reduces_select_SEL;
        case FmcEntry::TakeoffOat: return g_takeoff_oat;
        case FmcEntry::TakeoffOatAuto: return g_takeoff_oat_auto;
        case FmcEntry::TakeoffFlap: return TO_FLAP;
        case FmcEntry::TakeoffCg: return g_takeoff_cg;
        case FmcEntry::RunwayWindDir: return g_rw_wind_dir;
        case FmcEntry::RunwayWindSpeed: return g_rw_wind_speed;
        case FmcEntry::RunwaySlope: return g_rw_slope;
        case FmcEntry::RunwayHeading: return g_rw_heading;
        case FmcEntry::RunwayHeadingAuto: return g_rw_heading_auto;
        case FmcEntry::RunwayCondition: return g_rw_cond;
        case FmcEntry::ThrustReduction: return THR_REDUCTION;
        // The record marks a height as entered, while the saved number says it is the default, so
        // the mark is inverted. Index 0 is the acceleration height, 1 the thrust reduction, 2 the
        // engine-out acceleration height.
        case FmcEntry::ThrustReductionDefault: return !g_takeoff_heights_entered[1];
        case FmcEntry::RestoreAlt: return RESTORE_ALT;
        case FmcEntry::AccelHeight: return g_accel_ht;
        case FmcEntry::AccelHeightDefault: return !g_takeoff_heights_entered[0];
        case FmcEntry::AccelHeightEngineOut: return ACCEL_HT_EO;
        case FmcEntry::AccelHeightEngineOutDefault: return !g_takeoff_heights_entered[2];
        default: return 0.0;
    }
}

void fmc_entry_restore(FmcEntry entry, double v) {
    const int e = static_cast<int>(entry);
    if (e >= static_cast<int>(FmcEntry::SpeedLimitFirst) && e <= static_cast<int>(FmcEntry::SpeedLimitLast)) {
        const int k = e - static_cast<int>(FmcEntry::SpeedLimitFirst);
        // The same k picks the place in the active and in the MOD limits, so both records must
        // have the same layout.
        if (k % 2)
            put(Pair<uint8_t>{limit_mark(g_perf_limits_speeds, k), limit_mark(g_perf_limits_speeds_mod, k)}, v != 0.0);
        else
            put(Pair<double>{limit_value(g_perf_limits_speeds, k), limit_value(g_perf_limits_speeds_mod, k)}, v);
        return;
    }
    switch (entry) {
        case FmcEntry::GrossWeight: put(Pair<double>{&g_gross_weight, &g_mod_gross_weight}, v); return;
        // Marks are compared with 0 before the cast, so 0.5 becomes 1 where the cast alone would
        // make it 0.
        case FmcEntry::CruiseCgDefault: put(Pair<uint8_t>{&g_cruise_cg_default, &g_cruise_cg_default_mod}, v != 0.0); return;
        case FmcEntry::CruiseCg: put(Pair<double>{&g_cruise_cg, &g_cruise_cg_mod}, v); return;
        case FmcEntry::Zfw: put(Pair<double>{&g_zfw, &g_mod_zfw}, v); return;
        case FmcEntry::Reserves: put(Pair<double>{&g_fuel_reserves, &g_fuel_reserves_mod}, v); return;
        case FmcEntry::CruiseAlt: put(Pair<int32_t>{&g_cruise_alt, &g_cruise_alt_mod}, v); return;
        case FmcEntry::CostIndex: put(Pair<int32_t>{&g_cost_index, &g_cost_index_mod}, v); return;
        case FmcEntry::CruiseWindDir: put(Pair<int32_t>{&g_perf_cruise_wind_dir, &g_perf_cruise_wind_dir_mod}, v); return;
        case FmcEntry::CruiseWindSpeed:
            put(Pair<int32_t>{&g_perf_cruise_wind_speed, &g_perf_cruise_wind_speed_mod}, v);
            return;
        case FmcEntry::IsaDev: put(Pair<double>{&g_isa_dev, &g_isa_dev_mod}, v); return;
        case FmcEntry::TransitionAlt: put(Pair<int32_t>{&g_transition_altitude, &g_transition_altitude_mod}, v); return;
        // No MOD copy is given for this entry, so only the active value is written; the takeoff
        // and runway entries below are handled the same way.
        case FmcEntry::TransitionLevel: put(Pair<int32_t>{&g_transition_level, nullptr}, v); return;
        case FmcEntry::RtaTolerance: put(Pair<int32_t>{&g_rta_tolerance, &g_rta_tolerance_mod}, v); return;
        case FmcEntry::RtaToleranceMark: put(Pair<uint8_t>{&g_rta_tolerance_mark, &g_rta_tolerance_mark_mod}, v != 0.0); return;
        case FmcEntry::ToN1Select: put(Pair<int32_t>{&g_to_n1_select, nullptr}, v); return;
        // This selection is stored as a number and not reduced to 0 or 1, so a choice such as 2
        // survives the load.
        case FmcEntry::ClbN1Select: put(Pair<uint8_t>{&CLB_N1_select_SEL, nullptr}, v); return;
        case FmcEntry::ClbN1Reduces: put(Pair<uint8_t>{&CLB_N1_Reduces_select_SEL, nullptr}, v); return;
        case FmcEntry::TakeoffOat: put(Pair<double>{&g_takeoff_oat, nullptr}, v); return;
        case FmcEntry::TakeoffOatAuto: put(Pair<uint8_t>{&g_takeoff_oat_auto, nullptr}, v != 0.0); return;
        case FmcEntry::TakeoffFlap: put(Pair<int32_t>{&TO_FLAP, nullptr}, v); return;
        case FmcEntry::TakeoffCg: put(Pair<double>{&g_takeoff_cg, nullptr}, v); return;
        case FmcEntry::RunwayWindDir: put(Pair<int32_t>{&g_rw_wind_dir, nullptr}, v); return;
        case FmcEntry::RunwayWindSpeed: put(Pair<int32_t>{&g_rw_wind_speed, nullptr}, v); return;
        case FmcEntry::RunwaySlope: put(Pair<double>{&g_rw_slope, nullptr}, v); return;
        case FmcEntry::RunwayHeading: put(Pair<int32_t>{&g_rw_heading, nullptr}, v); return;
        case FmcEntry::RunwayHeadingAuto: put(Pair<uint8_t>{&g_rw_heading_auto, nullptr}, v != 0.0); return;
        case FmcEntry::RunwayCondition: put(Pair<int32_t>{&g_rw_cond, nullptr}, v); return;
        case FmcEntry::ThrustReduction: put(Pair<int32_t>{&THR_REDUCTION, nullptr}, v); return;
        // The inverse of the reading above: a saved 1 means default and clears the entered mark, a
        // saved 0 sets it. The height itself is restored by its own entry, so the order of the two
        // does not matter.
        case FmcEntry::ThrustReductionDefault: g_takeoff_heights_entered[1] = v == 0.0; return;
        case FmcEntry::RestoreAlt: put(Pair<int32_t>{&RESTORE_ALT, nullptr}, v); return;
        case FmcEntry::AccelHeight: put(Pair<int32_t>{&g_accel_ht, nullptr}, v); return;
        case FmcEntry::AccelHeightDefault: g_takeoff_heights_entered[0] = v == 0.0; return;
        // Assigned directly and not through put, so the conversion follows the variable's own
        // type.
        case FmcEntry::AccelHeightEngineOut: ACCEL_HT_EO = v; return;
        case FmcEntry::AccelHeightEngineOutDefault: g_takeoff_heights_entered[2] = v == 0.0; return;
        default: return;
    }
}
