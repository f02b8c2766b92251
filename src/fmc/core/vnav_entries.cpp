/*
 * Stores what the VNAV pages accept in index 1 of the paired values or in the _mod values, while a
 * few calls write shared values directly. A speed entry sets two things together: the speed mode
 * and the number that belongs to it. Optional halves come as pointers, and a null one leaves its
 * stored value alone. The last calls act at EXEC, on index 0 of the descend-now request and on the
 * uplink status.
 */
#include "fmc/core/vnav_entries.h"

#include "base/units.h"
#include "fmc/core/fmc_values.h"
#include "fmc/core/panel_entries.h"
#include "fmc/core/speed_schedule_values.h"
#include "perf/fmc_lookups.h"

namespace {

constexpr int32_t kNone = -1;
constexpr int32_t kNoAltitude = -1000;
constexpr double kNoDeviation = -1000.0;

// Returns a reference into the MOD copy, so assigning through it changes the page's mode. Descent
// leaves the switch and shares the final return, which gives every path a result.
SpeedMode& speed_mode(VnavSpeeds page) {
    switch (page) {
    case VnavSpeeds::Climb: return g_clb_speed_mode[1];
    case VnavSpeeds::Cruise: return g_crz_speed_mode[1];
    case VnavSpeeds::CruiseClimb: return g_crz_clb_speed_mode[1];
    case VnavSpeeds::CruiseDescent: return g_crz_des_speed_mode[1];
    case VnavSpeeds::Descent: break;
    }
    return g_des_speed_mode[1];
}

}  // namespace

void fmc_delete_vnav_cruise_altitude() { g_cruise_alt_mod = kNoAltitude; }

void fmc_enter_climb_speed(const int32_t* cas, const double* mach, bool eo) {
    // CAS and Mach together make a climb schedule, and eo plays no part in it. Only a single value
    // is sent to the engine-out or the selected store.
    if (cas && mach) {
        g_clb_speed_mode[1] = SpeedMode::ClimbCasMach;
        g_clb_sel_speed[1] = *cas;
        g_clb_sel_mach[1] = *mach;
    } else if (cas) {
        g_clb_speed_mode[1] = eo ? SpeedMode::EngineOutCas : SpeedMode::SelectedCas;
        (eo ? g_clb_eo_speed : g_clb_sel_speed)[1] = *cas;
    } else if (mach) {
        g_clb_speed_mode[1] = eo ? SpeedMode::EngineOutMach : SpeedMode::SelectedMach;
        (eo ? g_clb_eo_mach : g_clb_sel_mach)[1] = *mach;
    }
}

void fmc_enter_cruise_speed(VnavSpeeds page, const int32_t* cas, const double* mach) {
    // The cruise descent has no engine-out variant here and shares g_crz_sel_mach and
    // g_crz_sel_speed with the other cruise pages. Give at least one value: the mode changes even
    // when both are null.
    if (page == VnavSpeeds::CruiseDescent) {
        g_crz_des_speed_mode[1] = mach ? SpeedMode::SelectedMach : SpeedMode::SelectedCas;
        if (mach) g_crz_sel_mach[1] = *mach;
        else if (cas) g_crz_sel_speed[1] = *cas;
        return;
    }
    SpeedMode& mode = speed_mode(page);
    // The mode already in the MOD copy decides. From EngineOut, a Mach entry gives EngineOutMach
    // and fills g_crz_eo_mach; from a mode outside that range it gives SelectedMach and fills
    // g_crz_sel_mach.
    const bool eo = speed_mode_engine_out(mode);
    if (mach) {
        mode = eo ? SpeedMode::EngineOutMach : SpeedMode::SelectedMach;
        (eo ? g_crz_eo_mach : g_crz_sel_mach)[1] = *mach;
    } else if (cas) {
        mode = eo ? SpeedMode::EngineOutCas : SpeedMode::SelectedCas;
        (eo ? g_crz_eo_speed : g_crz_sel_speed)[1] = *cas;
    }
}

void fmc_enter_descent_speed(const int32_t* cas, const double* mach) {
    g_des_speed_mode[1] = cas && mach ? SpeedMode::DescentCasMach
                          : cas       ? SpeedMode::SelectedCas
                                      : SpeedMode::SelectedMach;
    if (cas) g_des_sel_speed[1] = *cas;
    if (mach) g_des_sel_mach[1] = *mach;
}

void fmc_select_speed_mode(VnavSpeeds page, SpeedMode mode) { speed_mode(page) = mode; }

void fmc_update_max_angle_speed() {
    // The weight is held in kilograms and the lookup is given pounds. At zero weight the earlier
    // speed stays.
    if (g_gross_weight > 0.0) g_max_angle_speed = speed_by_weight_t(g_gross_weight * kPoundsPerKg);
}

void fmc_select_engine_out_side(int32_t side) { g_eng_out_side = side; }

void fmc_enter_speed_restriction(bool climb, const int32_t* speed, const int32_t* feet) {
    if (speed) (climb ? g_clb_restr_speed : g_speed_restriction)[1] = *speed;
    if (feet) (climb ? g_clb_restr_alt : g_speed_restriction_alt)[1] = *feet;
}

// Both halves go to -1, the altitude too, unlike the -1000 that marks a deleted cruise or TAI
// altitude.
void fmc_delete_speed_restriction(bool climb) {
    (climb ? g_clb_restr_speed : g_speed_restriction)[1] = (climb ? g_clb_restr_alt : g_speed_restriction_alt)[1] =
        kNone;
}

void fmc_enter_vnav_cruise_wind(const int32_t* direction, const int32_t* speed) {
    if (direction) g_crz_wind_entries[1][0] = *direction;
    if (speed) g_crz_wind_entries[1][1] = *speed;
}

void fmc_delete_vnav_cruise_wind() { g_crz_wind_entries[1][0] = g_crz_wind_entries[1][1] = kNone; }

void fmc_request_descend_now() { g_des_now_pending[1] = 1; }

void fmc_enter_tai_altitudes(const int32_t* on, const int32_t* off) {
    // The first index picks ON or OFF and the second the copy, the reverse of g_crz_wind_entries.
    if (on) g_tai_alt[0][1] = *on;
    if (off) g_tai_alt[1][1] = *off;
}

void fmc_delete_tai_altitudes() { g_tai_alt[0][1] = g_tai_alt[1][1] = kNoAltitude; }

void fmc_enter_descent_isa_deviation(double celsius) { g_descent_isa_dev_mod = celsius; }

void fmc_delete_descent_isa_deviation() { g_descent_isa_dev_mod = kNoDeviation; }

void fmc_enter_forecast_wind(int32_t slot, const int32_t* direction, const int32_t* speed) {
    DesForecast& f = g_des_forecasts_mod[slot];
    if (direction) f.wind_dir = *direction, f.wind_dir_modified = 1;
    if (speed) f.wind_speed = *speed, f.wind_speed_modified = 1;
}

void fmc_delete_forecast_wind(int32_t slot) {
    DesForecast& f = g_des_forecasts_mod[slot];
    f.wind_dir = f.wind_speed = kNone;
    // A deletion counts as a change of both halves, so both flags are set just as an entry sets
    // them.
    f.wind_dir_modified = f.wind_speed_modified = 1;
}

void fmc_exec_descend_now() {
    g_des_now_pending[0] = 0;
    fmc_descend_now();
}

void fmc_cruise_wind_uplink_taken(int32_t cdu) { g_crz_wind_status[cdu] = 0; }

void fmc_descent_forecasts_uplink_taken(int32_t cdu) { g_des_fcst_status[cdu] = 0; }
