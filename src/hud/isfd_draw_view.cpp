/*
 * Collects in one IsfdView what the standby instrument's drawing needs, so that the drawing can
 * work from a single consistent copy. isfd_view_take resets the view, then fills it from the
 * display unit, g_isfd, the simulator's tokens, the altimeter mirror and the inertial reference.
 * Readings that can be unusable travel with a flag, and the value counts only while its flag is
 * set. The deviation helpers choose a source first, then ask the NAV 1 receiver or its test for
 * the needle.
 */
#include "hud/isfd_draw_parts.h"

#include <algorithm>
#include <cmath>

#include "base/numeric.h"
#include "displays/display_unit.h"
#include "displays/du_frame_renderer.h"
#include "displays/du_surface_state.h"
#include "fmc/path/runway_lookup_records.h"
#include "hud/isfd_state.h"
#include "sim/altimeter_mirror.h"
#include "sim/sim_mirror.h"
#include "systems/irs_model.h"
#include "systems/nav_frequencies.h"
#include "systems/nav_radios.h"
#include "systems/pfd_nd_annunciations.h"

namespace {

constexpr int32_t kStandbyAltimeter = 3;
// The standby instrument shows the captain's approach sources on NAV 1.
constexpr int kSide = 0;
constexpr double kSelfTestHeading = 15.0;
// NAV TEST countdown windows: the needles swing one dot one way, then the other, then none.
constexpr int32_t kTestFirst = 495, kTestSwing = 548, kTestEnd = 602;
constexpr double kTestDots = 60.0;
// A needle at full deflection; a record beyond it only pegs the diamond.
constexpr double kFullDeflection = 127.0;
constexpr uint32_t kLocalizerBit = 0x80u, kBackCourseMode = 2;
constexpr int32_t kApproachVerticalMode = 1;

bool is_finite(double v) { return std::isfinite(v); }

// Saturating first keeps an out-of-range token from overflowing the integer; the mask then leaves
// the low 16 bits.
uint32_t bcd(int32_t token) { return static_cast<uint32_t>(saturate_to_i32(tok(token))) & 0xFFFFu; }

// The NAV 1 value of one axis, as the receiver or its NAV TEST gives it.
bool nav1_value(bool lateral, int32_t app_mode, double& value) {
    const int32_t c = g_mmr_test_timer[kSide];
    const uint8_t test_flag = lateral ? g_loc_invalid[kSide] : g_gs_invalid[kSide];
    // A running test overrides the receiver, signal or not: timer 500 gives 60, 549 gives -60, and
    // 603 gives no value. Below 495 the normal reception path still applies.
    if (nav_freq_valid(bcd(kTokNav1Frequency), kSide) && !test_flag && c >= kTestFirst) {
        if (c > kTestEnd) return false;
        value = c <= kTestSwing ? kTestDots : -kTestDots;
        return true;
    }
    if (tok(kTokNav1Signal) == 0.0) return false;
    if (lateral) {
        if ((bcd(kTokNav1Code) & kLocalizerBit) == 0) return false;
        value = tok(kTokNav1Needle);
        // On the back course the needle's sense is reversed, so its sign is turned here. The test
        // values above are returned before this and keep theirs.
        if (app_mode == static_cast<int32_t>(kBackCourseMode)) value = -value;
    } else {
        if (tok(kTokNav1GsFlag) == 0.0) return false;
        value = tok(kTokNav1GsNeedle);
    }
    return true;
}

// The value may have been written even when the result is false, so callers must go by the result.
bool deviation(bool lateral, int32_t app_mode, double& value) {
    const uint8_t source = lateral ? g_loc_source[kSide] : g_gs_source[kSide];
    bool exists = false;
    // Source 2 takes the scaled IAN deviations, 1 and 3 take NAV 1, and any other number leaves
    // the axis without a deviation.
    if (source == 2) {
        value = lateral ? g_ian_lateral_dev_scaled : g_ian_vertical_dev_scaled;
        exists = true;
    } else if (source == 1 || source == 3) {
        exists = nav1_value(lateral, app_mode, value);
    }
    // Checked before the clamp, because a NaN would pass through std::clamp unchanged.
    if (!exists || !is_finite(value)) return false;
    value = std::clamp(value, -kFullDeflection, kFullDeflection);
    return true;
}

bool heading_shown(const IsfdView& v) {
    const int32_t test = g_irs_display_test[kSide];
    if (test == kIrsDisplayBlank || !is_finite(v.heading)) return false;
    // The display test counts as navigating, so its heading shows whatever state the unit is
    // really in.
    const IrsState s = test == kIrsDisplayTestValues ? IrsState::kNavigating : g_irs_state[kSide];
    return s == IrsState::kRealigning || s == IrsState::kRealigningWithPosition || s == IrsState::kNavigating ||
           (s == IrsState::kAttitude && g_irs_att_heading != -1.0 && g_irs_att_timer[kSide] <= 0);
}

}  // namespace

void isfd_view_take(IsfdView& v, int32_t unit) {
    v = IsfdView{};
    // An index out of range falls back to 6, which keeps the array reads below inside their
    // bounds.
    const int32_t u = unit >= 0 && unit < kDisplayUnitCount ? unit : 6;
    v.width = g_du_width[u];
    v.height = g_du_height[u];
    const DisplayUnit& du = g_display_units[u];
    for (int32_t i = 0; i < kIsfdColourCount; ++i) v.colour[i] = du_palette_argb(du.palette[i]);

    v.state = g_isfd.state;
    v.countdown = g_isfd.align_countdown;
    v.data_valid = tok(kTokAttitudeFailure) == 0.0 && !g_isfd.failed;

    const double pitch = tok(kTokPitch), bank = tok(kTokBank), slip = tok(kTokSlipBall);
    v.attitude_valid = v.data_valid && is_finite(pitch) && is_finite(bank);
    if (v.attitude_valid) {
        // An attitude's pitch lies within a quarter turn; beyond it the ladder's steps leave their integers.
        v.pitch = std::clamp(pitch, -90.0, 90.0);
        // fmod keeps the sign and leaves less than a full turn, so one correction is enough: 350
        // becomes -10 and -200 becomes 160.
        v.bank = std::fmod(bank, 360.0);
        if (v.bank > 180.0) v.bank -= 360.0;
        if (v.bank < -180.0) v.bank += 360.0;
        // A slip value that is not finite only centres the ball; the attitude stays valid.
        v.slip = is_finite(slip) ? std::clamp(slip, -127.0, 127.0) : 0.0;
    }
    const double speed = g_tok_cas.value.n;
    v.speed_valid = is_finite(speed);
    v.speed = v.speed_valid ? std::clamp(speed, 30.0, 999.0) : 30.0;
    const double altitude = g_indicated_altitude[kStandbyAltimeter].value;
    // Beyond the altimeter's range the drums' digits would leave their integers.
    v.altitude_valid = is_finite(altitude) && std::fabs(altitude) < 1e6;
    v.altitude = v.altitude_valid ? altitude : 0.0;

    v.heading = g_irs_display_test[kSide] == kIrsDisplayTestValues ? kSelfTestHeading : g_irs_heading;
    // The sign is tested on the raw heading, before it is normalised; a NaN fails the comparison
    // too.
    v.heading_shown = !g_isfd.failed && v.heading >= 0.0 && heading_shown(v);
    if (v.heading_shown) v.heading = normalise_angle_360(v.heading);

    v.app_mode = g_isfd.app_mode;
    // In mode 0 the deviation fields keep their reset values. A raised flag suppresses its axis'
    // deviation, and mode 2 never looks at the vertical axis.
    if (v.app_mode == 1 || v.app_mode == 2) {
        v.loc_flag = g_loc_flag[kSide] != 0;
        v.lat_exists = !v.loc_flag && deviation(true, v.app_mode, v.lat_dev);
        if (v.app_mode == kApproachVerticalMode) {
            v.gs_flag = g_gs_flag[kSide] != 0;
            v.vert_exists = !v.gs_flag && deviation(false, v.app_mode, v.vert_dev);
        }
    }

    v.std_shown = g_isfd.std_flag != 0;
    v.preset_shown = g_isfd.preselect_active != 0;
    v.hpa = g_isfd.baro_unit != 0;
    v.preset_inhg = g_isfd.preselect;
    v.baro_hpa = g_altimeter_mb[kStandbyAltimeter];
    v.baro_inhg = g_altimeter_inhg[kStandbyAltimeter];
}
