/*
 * Resolves which side feeds each value, then bounds and validates the air data and attitude once,
 * so that the drawing code can share them. The tape and scale functions turn such values into
 * vertical positions, where a larger y is lower on the screen and 168 is the centre.
 */
#include "displays/pfd/pfd_sources.h"

#include <algorithm>
#include <cmath>

#include "base/numeric.h"
#include "controls/fmc_source_switch_records.h"
#include "controls/mcp/efis_panel_records.h"
#include "displays/display_unit.h"
#include "displays/du_map_layers.h"
#include "sim/sim_mirror.h"
#include "systems/irs_model.h"
#include "systems/map_display_records.h"
#include "systems/pfd_source_records.h"

namespace {

int32_t clamp_side(int32_t s) { return s < 0 ? 0 : s > 1 ? 1 : s; }

double wrap_180(double b) { return b > 180.0 ? b - 360.0 : b; }

}  // namespace

PfdSources pfd_sources(int32_t unit, int32_t panel_side, int32_t source_side, int32_t irs_side, int32_t half,
                       int32_t format) {
    PfdSources p{};
    p.unit = unit;
    p.half = half;
    p.format = format;
    p.s1 = clamp_side(panel_side);
    p.s2 = clamp_side(source_side);
    p.s3 = clamp_side(irs_side);
    p.pilot = unit < 2 ? 0 : 1;
    // A switch status of 2 gives both pilots FMC 1 and 0 gives both FMC 0; otherwise each pilot
    // keeps the own side.
    p.fmc_side = p.pilot == 0 ? (FMC_Switch_Status == 2 ? 1 : 0) : (FMC_Switch_Status == 0 ? 0 : 1);
    p.nav_rx = p.s2 == 0 ? VHF_NAV_Switch_Status == 2 : VHF_NAV_Switch_Status != 0;

    p.altitude = g_indicated_altitude[p.s1].value;
    // Validity is settled before the clamping below, and a NaN altitude stays NaN.
    p.altitude_valid = g_adr_altitude_valid[p.s1] != 0 && std::isfinite(p.altitude);
    const double cas = g_adc_cas[p.s3];
    p.mach = tok(kTokMach);
    p.speed_valid = g_adr_airspeed_valid[p.s3] != 0 && std::isfinite(cas) && !(p.mach > 0.835);
    // Bounded so that the tapes' digit arithmetic stays within int32 for any value the mirror delivers.
    p.speed = std::isfinite(cas) ? std::clamp(cas, 45.0, 100000.0) : 45.0;
    if (std::isfinite(p.altitude)) p.altitude = std::clamp(p.altitude, -1e7, 1e7);
    // The test values replace the bounded readings but leave the validity flags as computed.
    if (g_irs_display_test[p.s3] == kIrsDisplayTestValues) {
        p.altitude = 10000.0;
        p.speed = 137.0;
    }
    p.irs_mode = du_effective_irs_mode(p.s3);
    p.map_mode = g_map_in_pfd[p.pilot] != 0;

    const double bank = g_bank_deg[p.s3].value, pitch = g_pitch_deg[p.s3].value;
    const bool finite = std::isfinite(bank) && std::isfinite(pitch);
    // The remainder is taken first, so a bank of 270 becomes -90.
    p.bank_raw = finite ? wrap_180(std::fmod(bank, 360.0)) : 0.0;
    p.bank = finite ? wrap_180(std::trunc(std::fmod(bank, 360.0) * 10.0 + 0.5) / 10.0) : 0.0;
    // An attitude's pitch lies within a quarter turn; a larger number would carry the scale's arithmetic
    // beyond its integers.
    p.pitch = finite ? std::clamp(pitch, -90.0, 90.0) : 0.0;
    const IrsState irs = p.irs_mode;
    // Plain attitude mode counts only once its timer has run down to zero.
    const bool irs_ok = irs == IrsState::kRealigning || irs == IrsState::kRealigningWithPosition ||
                        irs == IrsState::kNavigating || (irs == IrsState::kAttitude && g_irs_att_timer[p.s3] <= 0);
    p.attitude_valid =
        finite && irs_ok && g_irs_test_state[p.s3] != IrsTestState::kFaultLights && tok(kTokAttitudeFailure) == 0.0;
    p.tick = saturate_to_i32(std::trunc(g_tok_tick18.value.n));
    return p;
}

// Two units per knot: at tape speed 137, 150 lies at 168 - 26 = 142, plus y0.
double pfd_speed_tape_y(double v, double s, double y0) { return 168.0 - (v - std::max(45.0, s)) / 10.0 * 20.0 + y0; }

// Thirty units per 100 feet: 10100 seen from 10000 lies at 138, plus y0.
double pfd_altitude_tape_y(double h, double a, double y0) { return 168.0 + (a - h) * 30.0 / 100.0 + y0; }

// The scale is compressed away from zero, and neighbouring pieces meet at their limits: 1000 gives
// 132, 2000 gives 106 and 6000 gives 88. The negative half mirrors this around 168, down to 248 at
// -6000.
double pfd_vsi_y(double v) {
    if (v >= 2000.0) return 106.0 - (v - 2000.0) / 4000.0 * 18.0;
    if (v >= 1000.0) return 132.0 - (v - 1000.0) / 1000.0 * 26.0;
    if (v >= 0.0) return 168.0 - v / 1000.0 * 36.0;
    if (v >= -1000.0) return 204.0 - (v + 1000.0) / 1000.0 * 36.0;
    if (v >= -2000.0) return 230.0 - (v + 2000.0) / 1000.0 * 26.0;
    return 248.0 - (v + 6000.0) / 4000.0 * 18.0;
}
