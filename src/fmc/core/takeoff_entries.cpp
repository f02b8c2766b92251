/*
 * Stores crew takeoff entries in global FMC values, most of them with no further check. A speed
 * and its confirmation are held apart, so deleting one clears the flag and keeps the number, which
 * can be confirmed again while a weight and flap setting exist. Wind and restore-altitude changes
 * also ask for new predictions, and a new CG can move the stabilizer trim.
 */
#include "fmc/core/takeoff_entries.h"

#include <cmath>

#include "fmc/core/fmc_fuel.h"
#include "fmc/core/fmc_perf_values.h"
#include "fmc/core/fmc_values.h"
#include "fmc/core/scratchpad_messages.h"
#include "perf/n1_limits.h"
#include "perf/perf_message.h"
#include "perf/takeoff_trim.h"
#include "sim/gauge_api.h"
#include "sim/key_event_ids.h"
#include "sim/sim_mirror.h"
#include "state/options.h"
#include "systems/flight_controls.h"

namespace {

// With g_pred_rebuild set, trajectory_integrate also publishes its path and refreshes the path
// values on the legs.
void predictions_anew() { g_pred_request = g_pred_rebuild = 1; }

// Any index other than 0 or 1 selects V2, here and in the flag lookup below.
double& takeoff_speed(int32_t which) { return which == 0 ? g_v1 : which == 1 ? g_vr : g_v2; }
uint8_t& takeoff_speed_set(int32_t which) { return which == 0 ? g_v1_set : which == 1 ? g_vr_set : g_v2_set; }

// The computed takeoff trim, sent to the stabilizer while it can be driven.
void set_takeoff_trim() {
    if (g_takeoff_cg == -1.0 || g_gross_weight == -1.0 || TO_FLAP == -1) return;
    int32_t code = 0;
    char text[kPerfMessageSize] = "";
    double trim = takeoff_stab_trim(g_gross_weight, g_takeoff_cg, g_to_n1_select, TO_FLAP, &code, text);
    // A result that is not finite leaves the earlier g_takeoff_trim in place and sends nothing.
    if (!std::isfinite(trim)) return;
    g_takeoff_trim = trim;
    if (g_stab_trim_elec_ok)
        trigger_key_event(key_event::kElevatorTrimSet, static_cast<uint32_t>(takeoff_trim_axis(trim)));
}

}  // namespace

void fmc_enter_takeoff_speed(int32_t which, double knots) {
    takeoff_speed(which) = knots;
    takeoff_speed_set(which) = 1;
}

void fmc_confirm_takeoff_speed(int32_t which) {
    uint8_t& confirmed = takeoff_speed_set(which);
    // An already confirmed speed stays confirmable after the weight or flap setting is lost.
    bool shown = (g_gross_weight != -1.0 && TO_FLAP != -1) || confirmed;
    if (shown && takeoff_speed(which) != -1.0) confirmed = 1;
}

void fmc_delete_takeoff_speed(int32_t which) { takeoff_speed_set(which) = 0; }

void takeoff_speeds_reset(int32_t cdu) {
    if (!g_v1_set && !g_vr_set && !g_v2_set) return;
    scratchpad_message_add(cdu, 0, "TAKEOFF SPEEDS DELETED");
    g_v1_set = g_vr_set = g_v2_set = 0;
}

void fmc_enter_takeoff_cg(double cg) {
    g_takeoff_cg = cg;
    if (g_options.AutoSetTrim) set_takeoff_trim();
}

void fmc_delete_takeoff_cg() { g_takeoff_cg = -1.0; }

int32_t takeoff_trim_axis(double trim_units) {
    // Written as a negation so that NaN also ends here; the two bounds keep llround within range.
    if (!(trim_units > -1000.0)) return 16383;
    if (trim_units > 1000.0) return -16383;
    // Hundredths of a unit, as the page shows the trim, so that both ends come out exact.
    int64_t hundredths = std::llround(trim_units * 100.0);
    // For 5.00 units, 16383 * (1710 - 1040) / 1710 gives 6419; 8.35 units gives 0, the middle of
    // the axis.
    int64_t value = 16383 * (1710 - 2 * (hundredths + 20)) / 1710;
    return static_cast<int32_t>(value > 16383 ? 16383 : value < -16383 ? -16383 : value);
}

void fmc_enter_runway_wind(const int32_t* direction, const int32_t* speed) {
    if (direction) g_rw_wind_dir = *direction == 360 ? 0 : *direction;
    if (speed) g_rw_wind_speed = *speed;
    predictions_anew();
}

void fmc_delete_runway_wind() {
    g_rw_wind_dir = g_rw_wind_speed = -1;
    predictions_anew();
}

void fmc_enter_runway_slope_heading(const double* slope, const int32_t* heading) {
    if (heading) {
        g_rw_heading = *heading;
        g_rw_heading_auto = 0;
    }
    if (slope) g_rw_slope = *slope;
}

void fmc_delete_runway_slope_heading() {
    g_rw_heading_auto = 1;
    g_rw_slope = 0.0;
    g_rw_heading = -1;
}

// A value outside 0 to 2 also restarts at 0.
void fmc_runway_condition_next() { g_rw_cond = g_rw_cond >= 0 && g_rw_cond < 2 ? g_rw_cond + 1 : 0; }

void fmc_cutback_toggle() { g_cutback_armed = g_cutback_armed ? 0 : 1; }

void fmc_enter_restore_altitude(int32_t feet) {
    RESTORE_ALT = feet;
    predictions_anew();
}

void fmc_enter_acceleration_height(int32_t feet) { g_accel_ht = feet; }

void fmc_enter_assumed_temperature(double celsius) { g_assumed_temp = celsius; }

void fmc_enter_takeoff_oat(double celsius) {
    g_takeoff_oat = celsius;
    g_takeoff_oat_auto = 0;
}

void fmc_delete_sel_oat() {
    g_assumed_temp = kNoTemperature;
    // The OAT takes the simulator's current value at once.
    g_takeoff_oat = g_tok_oat.value.n;
    g_takeoff_oat_auto = 1;
}

void fmc_select_takeoff_rating(int32_t selection) { g_to_n1_select = selection; }

void fmc_select_n1_limit(int32_t selection) { g_n1_limit_manual = selection; }
