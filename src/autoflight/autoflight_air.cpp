/*
 * Gives the control laws speed conversions, angle wrapping and the choice of sensor side. The
 * functions keep no state of their own and read the simulator's values and the module's globals at
 * each call. A result is therefore only as fresh as what the caller has already written, such as
 * g_ap_side before law_side.
 */
#include "autoflight/autoflight_air.h"

#include <cmath>

#include "autoflight/autoflight.h"
#include "base/units.h"
#include "controls/systems_panels/irs_panel_records.h"
#include "perf/airspeed.h"
#include "sim/sim_mirror.h"
#include "sim/sim_state.h"
#include "systems/air_ground.h"
#include "systems/irs_model.h"

namespace {
}

double gross_weight_lb() { return g_gross_weight_kg * kPoundsPerKg; }

double cas_to_mach(double cas_kt) {
    return airspeed_cas_to_tas(cas_kt, tok(kTokAltitude), tok(kTokOutsideAirTemp), 1, tok(kTokStaticPressure), 1, 1,
                               gross_weight_lb());
}

double mach_to_cas(double mach) {
    return airspeed_tas_to_cas(mach, tok(kTokAltitude), tok(kTokOutsideAirTemp), 1, tok(kTokStaticPressure), 1, 1,
                               gross_weight_lb());
}

double update_rate() {
    double r = g_sim_rate;
    return std::isfinite(r) && r != 0 ? r : 1.0;
}

// fmod keeps the sign, so one correction is enough: 350 becomes -10, -270 becomes 90, and -180
// becomes 180.
double signed_angle(double d) {
    if (!std::isfinite(d)) return 0;
    d = std::fmod(d, 360.0);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}

// Switch position 2 puts both sides on unit 1 and position 0 puts both on unit 0; in between, each
// side reads its own.
int law_side() {
    if (g_ap_side == 0) return IRS_Switch_Status == 2 ? 1 : 0;
    if (g_ap_side == 1) return IRS_Switch_Status != 0 ? 1 : 0;
    return 1;
}

double law_bank() { return signed_angle(g_adiru[law_side()].bank); }
double law_pitch() { return g_adiru[law_side()].pitch; }

bool in_air_both() { return !g_on_ground[0] && !g_on_ground[1]; }

bool running() { return g_sim_paused == 0 && g_slew_active == 0; }

double speed_trend_kt(double seconds) { return g_speed_trend * 0.3048 * 3.6 / 1.852 * seconds; }
