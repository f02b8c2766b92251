#include "autoflight/pitch_laws.h"

#include <algorithm>
#include <cmath>

#include "autoflight/autoflight.h"
#include "autoflight/autoflight_air.h"
#include "animation/animation.h"
#include "base/geodesy.h"
#include "base/units.h"
#include "systems/axis_shaping.h"
#include "base/frame_rate.h"
#include "controls/keys/key_event_records.h"
#include "autoflight/pilot_input_records.h"
#include "autoflight/mcp_records.h"
#include "controls/mcp/mcp_knobs_records.h"
#include "fmc/core/fmc_perf_values.h"
#include "fmc/core/fmc_values.h"
#include "fmc/core/path_deviations.h"
#include "fmc/core/trajectory.h"
#include "fmc/path/runway_lookup.h"
#include "perf/atmosphere.h"
#include "perf/drag.h"
#include "perf/engine_model.h"
#include "perf/speed_trend.h"
#include "sim/aircraft_config.h"
#include "sim/gauge_api.h"
#include "sim/key_event_ids.h"
#include "sim/sim_mirror.h"
#include "sim/sim_position.h"
#include "sim/sim_state.h"
#include "surveillance/speed_limits.h"
#include "systems/air_ground.h"
#include "systems/flight_controls.h"
#include "systems/irs_model.h"
#include "systems/nav_radios.h"

namespace {

constexpr double kRadToDeg = 57.29577951308232;
constexpr double kKelvinAtZeroC = 273.15;
constexpr double kSoundKtPerRootKelvin = 38.967854;   // the speed of sound in knots per root of kelvin
constexpr double kKmPerNm = 1.852, kKmhPerMps = 3.6;
constexpr int kMetresPerKm = 1000, kSecondsPerMinute = 60;
constexpr double kMinTasKt = 30.0;   // the true airspeed a rate is divided by, at least

// What every law shares: the bank the divisions by cos(bank) stop at, the stabiliser trim's range the trim mode
// moves in and its share of an increment, the elevator's hold after a command, and how much wider every
// increment limit is while a pitch button was just pressed.
constexpr double kBankGuard = 80.0;
constexpr double kStabTrimLow = -0.45, kStabTrimHigh = 14.0;
constexpr double kTrimShare = 0.4;
constexpr double kTrimAxis = 16383.0;
constexpr int32_t kElevatorHoldFrames = 90;
constexpr double kPitchButtonWiden = 25.0;

// The load-factor and attitude guard: it acts from 0.05 g inside a limit, pushing back by 0.03 per g, twice
// as hard beyond it; the attitude stays within 30 degrees nose up and 20 nose down.
constexpr double kGuardBand = 0.05;
constexpr double kGuardGain = 0.03;
constexpr int kGuardNear = 2, kGuardBeyond = 4;
constexpr int kPitchUpLimit = 30, kPitchDownLimit = 20;
constexpr double kPitchLimitGain = 0.015;
constexpr int kNeutralGain = 3;   // an increment toward 1/cos(bank) in the capture
constexpr double kLoadFactorFloor = 0.85;
constexpr double kLoadFactorCeiling = 1.2;   // times 1/cos(bank)

// The roll rate (as the simulator gives it) from which the laws count the aircraft as rolling.
constexpr double kRolling = 0.005;

double clamp(double v, double lo, double hi) { return v < lo ? lo : v > hi ? hi : v; }
double clamp_abs(double v, double limit) { return clamp(v, -limit, limit); }
double sum(const double* h) {
    double s = 0;
    for (int i = 0; i < kHistoryLength; ++i) s += h[i];
    return s;
}
double sum_less(const double* h, double x) { return sum(h) - x * kHistoryLength; }

struct Air {
    int s;              // the sensor side
    double k;           // simulation rate
    double theta;       // nose up
    double phi;         // left wing down, (-180, 180]
    double phi_guard;   // |phi| at most 80, for the divisions by cos phi
    double vs, vs_sim;
    double ias, cas;
    double h, h_sim;
    double n;
    double q, r, p, qh;
    double gamma;
    double accel;
};

Air air() {
    Air a{};
    a.s = law_side();
    a.k = update_rate();
    a.theta = law_pitch();
    a.phi = law_bank();
    a.phi_guard = std::min(std::fabs(a.phi), kBankGuard);
    a.vs = g_adiru[a.s].vertical_speed;
    a.vs_sim = tok(kTokVerticalSpeed);
    a.ias = g_adiru[a.s].ias;
    a.cas = tok(kTokAirspeed);
    a.h = g_adiru[a.s].altitude;
    a.h_sim = tok(kTokAltitude);
    a.n = tok(kTokLoadFactor);
    a.q = g_rot_rate_x;
    a.r = g_rot_rate_y;
    a.p = g_rot_rate_z;
    double c = std::cos(a.phi / kRadToDeg), sn = std::sin(a.phi / kRadToDeg);
    a.qh = c * a.q - sn * a.r;
    a.gamma = g_flight_path_angle;
    a.accel = g_speed_trend;
    return a;
}

double inv_cos(double phi_abs) { return 1.0 / std::cos(std::min(phi_abs, kBankGuard) / kRadToDeg); }

bool trim_mode() { return g_ap_stable_hold != 0; }
bool cmd() { return g_ap_cmd_a || g_ap_cmd_b; }
bool cws() { return g_ap_cws_a || g_ap_cws_b; }
bool any_engaged() { return cmd() || cws(); }
bool side_airborne() { return !g_on_ground[g_ap_side == 1 ? 1 : 0]; }
bool stab_in_range() { return g_trim_units >= kStabTrimLow && g_trim_units <= kStabTrimHigh; }
double widen() { return g_pitch_button_flag ? kPitchButtonWiden : 1.0; }

void send(uint32_t event, int32_t value) { trigger_key_event(event, static_cast<uint32_t>(value)); }

double elevator_clamped(double v) { return clamp(v, -elevator_up_limit(), elevator_down_limit()); }

void send_elevator() {
    if (g_elevator_hold_frames < 0) g_elevator_hold_frames = kElevatorHoldFrames;
    send(key_event::kElevatorSet, axis_from_command_scaled(g_elevator_cmd));
}

void send_trim(double trim) {
    double v = trim / elevator_trim_limit() * -kTrimAxis;
    if (std::isfinite(v)) send(key_event::kElevatorTrimSet, static_cast<int32_t>(clamp(v, -kTrimAxis, kTrimAxis)));
}

// The shared output stage: CWS takes over while engaged in the air; CMD moves the elevator or, in a steady
// hold, the trim by 0.4 of the increment.
void output(double u) {
    if (cws() && running() && side_airborne()) {
        pitch_cmd_cws();
        return;
    }
    if (!cmd() || !running() || !side_airborne() || !std::isfinite(u)) return;
    if (trim_mode()) {
        if (stab_in_range()) send_trim(tok(kTokElevatorTrim) + kTrimShare * u);
        return;
    }
    g_elevator_cmd = elevator_clamped(g_elevator_cmd - u);
    send_elevator();
}

double neutral_toward_bank(double u, double n, double phi_abs) {
    double p = inv_cos(phi_abs);
    if ((n < p && u > 0) || (n > p && u < 0)) return u * kNeutralGain;
    return u;
}

// How far the capture's low load-factor limit comes down for a fast climb close below the target: by 0.2 within
// 100 ft above 3000 ft/min, by 0.06 in the bands below (feet to go, ft/min); the first two only while below.
struct CaptureBand {
    bool below_only;
    int feet, vs;
};
constexpr CaptureBand kCaptureBands[] = {{true, 100, 1500}, {true, 300, 2500}, {false, 400, 4000},
                                         {false, 600, 5000}, {false, 1000, 6000}, {false, 1250, 7000}};
constexpr int kCaptureCloseFeet = 100, kCaptureCloseVs = 3000;
constexpr double kCaptureCloseMargin = 0.2, kCaptureBandMargin = 0.06;

double capture_margin(double d, double vs) {
    if (d > 0 && d < kCaptureCloseFeet && vs > kCaptureCloseVs) return kCaptureCloseMargin;
    for (const CaptureBand& b : kCaptureBands)
        if ((!b.below_only || d > 0) && d < b.feet && vs > b.vs) return kCaptureBandMargin;
    return 0;
}

double tas_fpm(double mach) {
    double tas_kt = std::sqrt(std::max(0.0, tok(kTokOutsideAirTemp) + kKelvinAtZeroC)) * mach * kSoundKtPerRootKelvin;
    return std::max(tas_kt, kMinTasKt) * kKmPerNm * kMetresPerKm * kFeetPerMetre / kSecondsPerMinute;
}

// Degrees of flight-path angle per ft/min: from the present angle and vertical speed, or from the true
// airspeed while the vertical speed is too small to divide by.
double gamma_per_fpm(double gamma, double vs) {
    if (std::fabs(vs) >= 1) return std::fabs(gamma / vs);
    return kRadToDeg / tas_fpm(tok(kTokMach));
}

double finite_or(double v, double fallback) { return std::isfinite(v) ? v : fallback; }

}  // namespace

double pitch_guard(double u, const PitchGuard& g) {
    double n = tok(kTokLoadFactor), theta = law_pitch();
    double phi_abs = std::fabs(law_bank());
    if (n > g.upper - kGuardBand) {
        if (u > 0)
            u = -kGuardGain * (n - (g.upper - kGuardBand)) * (n > g.upper ? kGuardBeyond : kGuardNear);
        else
            u *= g.away;
    } else if (n < g.lower) {
        if (u < 0)
            u = kGuardGain * (g.lower_target - n) * (n < g.lower - kGuardBand ? kGuardBeyond : kGuardNear);
        else
            u *= g.away;
    } else if (theta > kPitchUpLimit && u > 0) {
        u = -kPitchLimitGain * (theta - kPitchUpLimit);
    } else if (theta < -kPitchDownLimit && u < 0) {
        u = kPitchLimitGain * (std::fabs(theta) - kPitchDownLimit);
    } else if (g.neutral == 1) {
        u = neutral_toward_bank(u, n, phi_abs);
    }
    return clamp_abs(u, g.limit);
}

namespace {

// The capture starts within 200 ft of the target when the vertical speed would reach it in 6 s climbing or 5 s
// descending, a lead that grows with the vertical speed above 1000 ft/min (by 0.75 at 7000), as the speed falls
// below 150 kt (by 0.25 at 130 and below) and by 1.25 off the trim mode.
constexpr int kLeadVsLow = 1000, kLeadVsSpan = 6000;
constexpr double kLeadVsHigh = 7000.0, kLeadVsGain = 0.75;
constexpr int kLeadSpeedLow = 150, kLeadSpeedSpan = 20;
constexpr double kLeadSpeedFloor = 130.0, kLeadSpeedTop = 1.25, kLeadSpeedGain = 0.25;
constexpr double kLeadOffTrimMode = 1.25;
constexpr int kCaptureWindow = 200, kLeadClimbSeconds = 6, kLeadDescentSeconds = 5;

}  // namespace

bool capture_anticipation(double h, double target, double v, double factor_vs, double factor_cas) {
    double a = std::fabs(factor_vs);
    double fv = a > kLeadVsLow ? 1 + kLeadVsGain * (std::min(a, kLeadVsHigh) - kLeadVsLow) / kLeadVsSpan : 1;
    double fs = factor_cas < kLeadSpeedLow
                    ? kLeadSpeedTop - kLeadSpeedGain * (std::max(factor_cas, kLeadSpeedFloor) - kLeadSpeedFloor) /
                                          kLeadSpeedSpan
                    : 1;
    double f = fv * fs * (trim_mode() ? 1.0 : kLeadOffTrimMode);
    double k = update_rate();
    if (v > 0)
        return h < target + kCaptureWindow && target <= h + v / kSecondsPerMinute * kLeadClimbSeconds * f * k;
    if (v < 0)
        return h > target - kCaptureWindow && target >= h + v / kSecondsPerMinute * kLeadDescentSeconds * f * k;
    return false;
}

bool alt_capture_start(int32_t target_alt, int32_t vs_fpm) {
    Air a = air();
    if (capture_anticipation(a.h, target_alt, a.vs, a.vs_sim, a.cas)) {
        pitch_cmd_alt_capture(target_alt);
        return true;
    }
    pitch_cmd_fpa(std::atan(vs_fpm / tas_fpm(tok(kTokMach))) * kRadToDeg);
    return false;
}

namespace {

// The altitude capture's gains per update at rate 1: flight-path angle, pitch rate (growing by 0.35 at 30000 ft),
// altitude error, vertical speed and the altitude's integral.
// The pitch-rate term integrates into the elevator as an attitude gain: much above this it outruns the surface
// lag and the frame delay, and the hold rings at about 2 s on the elevator's rate limit.
constexpr double kCapFpaGain = 0.15, kCapRateGain = -0.15, kCapAltGain = 0.001, kCapVsGain = 0.02, kCapIntGain = 7.5e-6;
constexpr double kCapRateGrowth = 0.35;
constexpr int kCapRateGrowthAltitude = 30000;
constexpr int kCapVsLimit = 4000;
// In a bank the gains rise per degree beyond 1, the less the closer the altitude is (none at 100 ft off).
constexpr double kCapBankErrorSpan = 100.0;
constexpr double kCapBankFpa = 0.005, kCapBankRate = 0.015, kCapBankAlt = 0.025, kCapBankVs = 0.01,
                 kCapBankVsBase = 0.2, kCapBankInt = 0.02;
// Rolling, the flight-path and altitude gains follow the airspeed (150 to 250 kt), the vertical speed (to
// 500 ft/min) and the altitude (1.5 at 13000 ft, 0.5 more per 22000), and the vertical speed term narrows.
constexpr double kCapRollHigh = 0.03, kCapRollSpan = 0.025;
constexpr int kCapRollSpeedLow = 150, kCapRollSpeedHigh = 250, kCapRollSpeedSpan = 100;
constexpr double kCapRollVsHigh = 500.0;
constexpr int kCapRollVsSpan = 500;
constexpr double kCapRollAltBase = 1.5, kCapRollAltGain = 0.5;
constexpr int kCapRollAltLow = 13000, kCapRollAltSpan = 22000;
constexpr int kCapRollVsNarrowing = 3750;
constexpr int kCapFpaSumLimit = 10, kCapAltSumLimit = 1500, kCapAltErrorLimit = 150;
// Far from the altitude (10 to 250 ft) the flight-path gain halves.
constexpr int kCapFarLow = 10, kCapFarSpan = 240;
constexpr double kCapFarHigh = 250.0, kCapFarFade = 0.5;
// The increment limit grows with the bank, rolling (by 0.25 per 0.045), at a high vertical speed, and most
// close below the target at a fast climb.
constexpr double kCapLimit = 0.04, kCapLimitPerBank = 0.002;
constexpr double kCapLimitRolling = 0.25, kCapLimitRollSpan = 0.045;
constexpr int kCapFastVs = 4500;
constexpr double kCapLimitFast = 1.05;
constexpr int kCapCloseFeet = 100, kCapCloseVs = 3000;
constexpr double kCapLimitClose = 1.5;
constexpr int kCapGuardAway = 6;
constexpr double kCapGuardLimit = 0.35;

}  // namespace

void pitch_cmd_alt_capture(int32_t target_alt) {
    Air a = air();
    double k = a.k, T = target_alt, h = a.h;
    double e = (h - T) / k;
    double kf = kCapFpaGain / k, kq = (1 + kCapRateGrowth * h / kCapRateGrowthAltitude) * (kCapRateGain / k),
           ka = kCapAltGain / k, kv = kCapVsGain / k, ki = kCapIntGain / k;
    double s = clamp_abs(k * a.vs, kCapVsLimit);
    double phi_abs = std::fabs(a.phi);
    if (phi_abs > 1) {
        double c = phi_abs - 1, w = 1 - std::min(std::fabs(e), kCapBankErrorSpan) / kCapBankErrorSpan;
        kf *= 1 + kCapBankFpa * c * w;
        kq *= 1 + kCapBankRate * c * w;
        ka *= 1 + kCapBankAlt * c * w;
        kv *= 1 + kCapBankVs * c * w + kCapBankVsBase * w;
        ki *= 1 + kCapBankInt * c * w;
    }
    double p_abs = std::fabs(a.p);
    if (!trim_mode() && p_abs >= kRolling) {
        double d = (std::min(p_abs, kCapRollHigh) - kRolling) / kCapRollSpan;
        double g = 1 + d * (clamp(a.cas, kCapRollSpeedLow, kCapRollSpeedHigh) - kCapRollSpeedLow) / kCapRollSpeedSpan *
                           ((2 - std::min(std::fabs(s), kCapRollVsHigh) / kCapRollVsSpan) *
                                (kCapRollAltBase + kCapRollAltGain * (h - kCapRollAltLow) / kCapRollAltSpan) -
                            1);
        kf *= g;
        ka *= g;
        s = clamp_abs(s, kCapVsLimit - kCapRollVsNarrowing * d);
    }
    double sf = clamp_abs(sum(g_hist_fpa), kCapFpaSumLimit);
    double sa = clamp_abs(sum_less(g_hist_altitude[g_ap_side == 1 ? 1 : 0], T), kCapAltSumLimit);
    if (std::fabs(e) > kCapFarLow)
        kf *= 1 - kCapFarFade * (std::min(std::fabs(e), kCapFarHigh) - kCapFarLow) / kCapFarSpan;
    double D = a.qh * kq * kRadToDeg + a.gamma * kf + g_k_pi * sf + s * kv / kSecondsPerMinute / kFramesPerSecond +
               clamp_abs(e, kCapAltErrorLimit) * ka + sa * ki;
    double m = 1;
    if (!trim_mode())
        m = p_abs >= kRolling                         ? 1 + kCapLimitRolling * (p_abs - kRolling) / kCapLimitRollSpan
            : std::fabs(a.vs_sim) >= kCapFastVs ? kCapLimitFast
                                                      : 1;
    if (T - h > 0 && T - h < kCapCloseFeet && a.vs_sim > kCapCloseVs) m = kCapLimitClose;
    D = clamp_abs(D, (kCapLimit + kCapLimitPerBank * phi_abs) * m * widen());
    double margin = capture_margin(T - h, a.vs_sim);
    PitchGuard g{kLoadFactorCeiling * inv_cos(phi_abs), kLoadFactorFloor - margin, kLoadFactorFloor, kCapGuardAway, 1,
                 kCapGuardLimit};
    output(pitch_guard(finite_or(-D, 0), g));
}

namespace {

// The VNAV path: a flight-path angle of 0.005 degrees per foot off the path (400 ft at most), which below
// 500 ft radio grows for a position under the path (up to 100 ft), most near the ground.
constexpr int kNoVnavPathDeviation = -100000;
constexpr int kVnavPathDeviationLimit = 400;
constexpr double kVnavPathGain = 0.005;
constexpr int kVnavPathLowRadio = 500;
constexpr double kVnavPathLowBelow = 100.0;
constexpr int kVnavPathLowBelowSpan = 100;
constexpr double kVnavPathLowPowerTop = 2.5, kVnavPathLowPowerFall = 1.5;

}  // namespace

void pitch_cmd_vnav_path() {
    if (g_ap_side != 0 && g_ap_side != 1) return;
    double dev = g_vnav_path_dev > kNoVnavPathDeviation ? g_vnav_path_dev : 0;
    double d = -clamp_abs(dev, kVnavPathDeviationLimit);   // positive below the path
    double ra = g_radio_altitude[g_ap_side];
    double k = kVnavPathGain;
    if (ra < kVnavPathLowRadio && d > 0)
        k = kVnavPathGain * std::pow(1 + std::min(d, kVnavPathLowBelow) / kVnavPathLowBelowSpan,
                                 kVnavPathLowPowerTop - kVnavPathLowPowerFall * std::max(ra, 0.0) / kVnavPathLowRadio);
    double t = k * d + g_vnav_path_angle;
    int32_t i = g_vertical_path_index;
    if (g_flight_phase > FlightPhase::Cruise && i > 0 && i < g_vertical_path_count && g_vertical_path[i].path_angle < 0) t = std::min(t, 0.0);
    t = finite_or(t, 0);
    pitch_cmd_fpa(t);
    g_fd_pitch_target = fd_pitch_target(kFdFlightPath, t, 0);
}

namespace {

// The speed bands (kt) and altitude bands (feet) over which the laws schedule their pitch-rate gain (times the
// tuned gain) and their angle gain.
constexpr int kSpeedBandHigh = 300, kSpeedBandUpper = 280, kSpeedBandMiddle = 250;
constexpr int kRateGainHigh = 12, kRateGainLow = 20;
constexpr double kRateGainUpper = 17.5, kRateGainMiddle = 18.75;
constexpr double kAngleGainUpper = 1.5;
constexpr int kAngleGainMiddle = 2;
constexpr int kAltitudeBandHigh = 30000, kAltitudeBandMiddle = 20000;
constexpr double kRateAltitudeHigh = 1.5, kRateAltitudeMiddle = 1.25;
// The increment limits: narrow, wide while the path is already moving the right way, and per degree of bank.
constexpr double kLimitNarrow = 0.02, kLimitWide = 0.04, kLimitPerBank = 0.0005;
constexpr double kGuardLimit = 0.25;

// The flight-path angle law blends its gains across the speed bands (from 220 kt) and the altitude bands
// (from 15000 ft).
constexpr double kFpaRateLimit = 0.014;
constexpr int kFpaSpeedLow = 220, kFpaUpperSpan = 20, kFpaMiddleSpan = 30;
constexpr double kFpaRateFallUpper = 5.5, kFpaRateFall = 1.25, kFpaAngleChange = 0.5;
constexpr int kFpaAltitudeLow = 15000, kFpaAltitudeUpperSpan = 10000, kFpaAltitudeLowerSpan = 5000;
constexpr double kFpaRateAltitudeRise = 0.25;
constexpr double kFpaBankRate = 0.02, kFpaBankAngle = 0.005;
constexpr int kFpaSumLimit = 10;
// Nearly wings level, the rate gain fades by a quarter as the error grows from 1.5 to 3 degrees, and the limit
// grows with the error up to three times.
constexpr int kFpaLevelBank = 5;
constexpr double kFpaRateFade = 0.25, kFpaFadeLow = 1.5, kFpaFadeSpan = 1.5;
constexpr int kFpaFadeHigh = 3, kFpaLimitGrowthMax = 3;
constexpr double kFpaErrorLimit = 2.5;
constexpr double kFpaWideError = 0.25, kFpaWideRate = 0.0025;
constexpr int kFpaAccelLimit = 5;
constexpr double kFpaAccelGain = 0.6;
constexpr int kFpaGuardAway = 5;

}  // namespace

void pitch_cmd_fpa(double x) {
    Air a = air();
    double k = a.k;
    double ka = g_k_pp / k, kq = g_k_pd, ki = g_k_pi / k;
    double qh = clamp_abs(a.qh, kFpaRateLimit);
    double v = a.ias;
    if (v >= kSpeedBandHigh) {
        kq *= kRateGainHigh;
    } else if (v >= kSpeedBandUpper) {
        double t = (v - kSpeedBandUpper) / kFpaUpperSpan;
        kq *= kRateGainUpper - kFpaRateFallUpper * t;
        ka *= kAngleGainUpper - kFpaAngleChange * t;
    } else if (v >= kSpeedBandMiddle) {
        double t = (v - kSpeedBandMiddle) / kFpaMiddleSpan;
        kq *= kRateGainMiddle - kFpaRateFall * t;
        ka *= kAngleGainMiddle - kFpaAngleChange * t;
    } else if (v >= kFpaSpeedLow) {
        double t = (v - kFpaSpeedLow) / kFpaMiddleSpan;
        kq *= kRateGainLow - kFpaRateFall * t;
        ka *= kAngleGainUpper + kFpaAngleChange * t;
    } else {
        kq *= kRateGainLow;
        ka *= kAngleGainUpper;
    }
    double H = a.h_sim;
    if (H > kAltitudeBandHigh)
        kq *= kRateAltitudeHigh;
    else if (H > kAltitudeBandMiddle)
        kq *= kRateAltitudeMiddle + kFpaRateAltitudeRise * (H - kAltitudeBandMiddle) / kFpaAltitudeUpperSpan;
    else if (H > kFpaAltitudeLow)
        kq *= 1 + kFpaRateAltitudeRise * (H - kFpaAltitudeLow) / kFpaAltitudeLowerSpan;
    double phi_abs = std::fabs(a.phi);
    if (phi_abs > 1) {
        kq *= 1 + kFpaBankRate * (phi_abs - 1);
        ka *= 1 + kFpaBankAngle * (phi_abs - 1);
    }
    double err = a.gamma - x;
    double S = clamp_abs(sum_less(g_hist_fpa, x), kFpaSumLimit);
    if (phi_abs < kFpaLevelBank)
        kq *= 1 - kFpaRateFade * (clamp(std::fabs(err), kFpaFadeLow, kFpaFadeHigh) - kFpaFadeLow) / kFpaFadeSpan;
    double D = qh * kq * kRadToDeg + ka * clamp_abs(err, kFpaErrorLimit) + ki * S;
    double F = phi_abs > kFpaLevelBank ? 1 : clamp(std::fabs(err), 1, kFpaLimitGrowthMax);
    auto limit = [&](double d) {
        bool wide = (a.gamma > x + kFpaWideError && qh > kFpaWideRate && d > 0) ||
                    (a.gamma < x - kFpaWideError && qh < -kFpaWideRate && d < 0);
        return ((wide ? kLimitWide : kLimitNarrow) + kLimitPerBank * phi_abs) * F * widen();
    };
    D = clamp_abs(D, limit(D));
    double t = clamp_abs(a.accel, kFpaAccelLimit);
    if (D > 0 && t > 0) D *= 1 + kFpaAccelGain * t;
    else if (D < 0 && t < 0) D *= 1 - kFpaAccelGain * t;
    D = clamp_abs(D, limit(D));
    PitchGuard g{kLoadFactorCeiling * inv_cos(phi_abs), kLoadFactorFloor, kLoadFactorFloor, kFpaGuardAway, 1,
                 kGuardLimit};
    output(pitch_guard(finite_or(-D, 0), g));
}

namespace {

// The pilot's pitch inputs that override (the stepped elevator events 1 to 4 and the column beyond its dead
// band, 6) hold the attitude where the pilot leaves it; the resynchronisation lasts 9 updates after.
constexpr int32_t kPilotInputFirst = 1, kPilotInputLastHeld = 4, kPilotInputColumn = 6;
constexpr int32_t kCwsResyncFrames = 9;
constexpr double kCwsBankAngle = 0.025;
constexpr int kCwsSumLimit = 10;
constexpr double kCwsErrorLimit = 2.5;
constexpr double kCwsLimit = 0.04, kCwsLimitResync = 0.2, kCwsLimitRolling = 1.25;
// The load-factor limits widen beyond 10 and 20 degrees of bank, the low one mirroring the high one.
constexpr int kCwsBankLow = 10, kCwsBankHigh = 20;
constexpr double kCwsBankLowGrowth = 0.01, kCwsBankHighGrowth = 0.015;
constexpr double kCwsLoadFactorSum = 2.05;

}  // namespace

void pitch_cmd_cws() {
    int32_t in = g_pilot_pitch_input;
    if ((in >= kPilotInputFirst && in <= kPilotInputLastHeld) || in == kPilotInputColumn) {
        g_cws_resync = 1;
        g_cws_resync_frames = kCwsResyncFrames;
        g_cws_pitch_hold = law_pitch();
        g_elevator_cmd = elevator_clamped(-tok(kTokElevator));
        return;
    }
    if (g_cws_resync_frames < 1) g_cws_resync = 0;
    Air a = air();
    double k = a.k;
    double ka = g_k_pp / k, kq = g_k_pd;
    if (a.cas >= kSpeedBandHigh) {
        kq *= kRateGainHigh;
    } else if (a.cas >= kSpeedBandUpper) {
        kq *= kRateGainUpper;
        ka *= kAngleGainUpper;
    } else if (a.cas >= kSpeedBandMiddle) {
        kq *= kRateGainMiddle;
        ka *= kAngleGainMiddle;
    } else {
        kq *= kRateGainLow;
        ka *= kAngleGainUpper;
    }
    if (a.h_sim > kAltitudeBandHigh)
        kq *= kRateAltitudeHigh;
    else if (a.h_sim > kAltitudeBandMiddle)
        kq *= kRateAltitudeMiddle;
    double phi_abs = std::fabs(a.phi);
    if (phi_abs > 1) ka *= 1 + kCwsBankAngle * (phi_abs - 1);
    double S = clamp_abs(sum_less(g_hist_pitch[a.s], g_cws_pitch_hold), kCwsSumLimit);
    double D = a.qh * kq * kRadToDeg + ka * clamp_abs(a.theta - g_cws_pitch_hold, kCwsErrorLimit) + g_k_pi / k * S;
    double r = !trim_mode() && std::fabs(a.p) >= kRolling ? kCwsLimitRolling : 1;
    D = clamp_abs(D, (g_cws_resync ? kCwsLimitResync : kCwsLimit) * r);
    double upper = kLoadFactorCeiling;
    if (phi_abs > kCwsBankLow) upper *= 1 + kCwsBankLowGrowth * (phi_abs - kCwsBankLow);
    if (phi_abs > kCwsBankHigh) upper *= 1 + kCwsBankHighGrowth * (phi_abs - kCwsBankHigh);
    double lower = kCwsLoadFactorSum - upper;
    double u = pitch_guard(finite_or(-D, 0), PitchGuard{upper, lower, lower, 1, 0, kGuardLimit});
    if (!any_engaged() || !running() || !in_air_both()) return;
    if (trim_mode()) {
        if (stab_in_range()) send_trim(tok(kTokElevatorTrim) + kTrimShare * u);
        return;
    }
    g_elevator_cmd = elevator_clamped(g_elevator_cmd - u);
    send_elevator();
}

namespace {

// Speed on pitch: the integral and acceleration gains, the Mach target's conversion floor, and the 5 kt kept
// below the maximum speed, where the acceleration gain fades by up to 0.75 over 50 kt beyond.
constexpr double kSpdIntGain = 1e-4, kSpdAccelGain = 0.075;
constexpr double kSpdCasFloor = 30.0, kSpdMachFloor = 0.05;
constexpr int kSpdLimitMargin = 5, kSpdLimitFadeSpan = 50;
constexpr double kSpdLimitFade = 0.75, kSpdLimitFadeHigh = 50.0;
// The speed trend leads the speed by up to 5 s at sea level, none from 20000 ft, once it is firm (0.5 kt/s,
// 2.5 kt of lead).
constexpr int kSpdTrendLead = 5, kSpdTrendLeadAltitude = 20000;
constexpr double kSpdTrendAccel = 0.5, kSpdTrendAdd = 2.5;
// Two slower speed bands of their own, below 200 and 150 kt.
constexpr int kSpdBandLow = 200, kSpdBandSlow = 150;
constexpr int kSpdRateGainSlow = 50, kSpdAngleGainSlow = 5, kSpdRateGainSlowest = 60;
constexpr double kSpdAngleGainSlowest = 6.5;
constexpr double kSpdBankError = 0.005, kSpdBankAngle = 0.01, kSpdBankInt = 0.005;
// On a Mach target the gains grow with the vertical speed, the less the more the bank (to 30 degrees).
constexpr int kSpdMachBankSpan = 29;
constexpr double kSpdMachBankFade = 0.9, kSpdMachVsGain = 0.005, kSpdMachAccelShare = 0.75, kSpdMachIntShare = 0.5;
// A speed error that the trend is making worse doubles its gain.
constexpr int kSpdErrorNear = 5, kSpdErrorFar = 10, kSpdErrorVs = 1500, kSpdErrorBoost = 2;
// The variants: a VNAV climb below its speed eases its gains up to 2.5 degrees of path; a climb or a descent
// short of its speed holds the path level while its path is near level.
constexpr double kSpdVnavClimbAngle = 2.5, kSpdVnavGainFloor = 0.1, kSpdVnavGainRise = 0.9, kSpdVnavRateFloor = 0.3,
                 kSpdVnavRateRise = 0.7;
constexpr double kSpdLevelAngle = 0.25;
constexpr int kSpdDescentVs = -400;
// A descent 25 kt too slow flies as if 45 kt off.
constexpr int kSpdDescentSlow = 25, kSpdDescentSlowError = 45;
// The flight-path sum's limit: 20 (less in a bank, by 0.6 at 20 degrees) at sea level to 10 from 15000 ft.
constexpr int kSpdFpaSumLow = 20, kSpdFpaSumBankSpan = 20, kSpdFpaSumAltitude = 15000, kSpdFpaSumHigh = 10;
constexpr double kSpdFpaSumBankFade = 0.6, kSpdFpaSumBank = 20.0;
// A firm trend away from the speed: the error and acceleration gains rise and the rate gain follows the
// vertical speed up to 1000 ft/min.
constexpr double kSpdAccelFirm = 0.75, kSpdFirmVs = 1000.0;
constexpr int kSpdFirmVsSpan = 1000, kSpdFirmErrorGain = 5, kSpdFirmAccelGain = 10;
constexpr int kSpdSumLimit = 150;
// The increment limit grows with the acceleration beyond 0.5 kt/s.
constexpr double kSpdLimitAccelGain = 0.2, kSpdLimitAccelBase = 0.05, kSpdLimitAccelHigh = 0.25;
constexpr int kSpdWideError = 5;
constexpr double kSpdWideErrorFirm = 0.25;
// A strong acceleration the wrong way pushes the nose by 0.005 and more.
constexpr double kSpdPush = 0.005, kSpdPushAccelHigh = 4.0;
constexpr double kSpdClimbPushAccel = 1.5, kSpdClimbPushSpan = 2.5;
constexpr int kSpdDescentPushAccel = 2;
constexpr double kSpdDescentPushFrom = 2.5, kSpdDescentPushSpan = 1.5;
constexpr int kSpdVnavPushAccel = 4;
constexpr double kSpdVnavPushGain = 0.25, kSpdVnavPushHigh = 8.0;
// The load factor allowed beyond the ceiling while the speed runs away fast or slow.
constexpr double kSpdCeilingFast = 0.2, kSpdCeilingSlow = 0.1;
constexpr int kSpdGuardAway = 5;
// Unguarded, an increment toward 1/cos(bank) (bank up to 60 degrees) is 3 to 6 times larger.
constexpr double kSpdNeutralBank = 60.0;
constexpr int kSpdNeutralLow = 3, kSpdNeutralHigh = 6;
constexpr double kSpdNeutralSpan = 0.2;

}  // namespace

bool pitch_cmd_speed(double x, bool knots, int32_t variant, int32_t target_alt) {
    Air a = air();
    double k = a.k;
    double kq = g_k_pvpd, kf = g_k_pvpp / k, ke = g_k_pvvp, ki = kSpdIntGain / k, kt = kSpdAccelGain;
    double acc = a.accel;
    double phi_abs = std::fabs(a.phi);
    if (!knots) {
        x = std::max(a.cas, kSpdCasFloor) / std::max(tok(kTokMach), kSpdMachFloor) * x;
        acc += finite_or(perf_gradient(a.h_sim, a.cas, a.vs_sim), 0);
    }
    double limit = g_vmax_speed;
    if (limit > 0 && x > limit - kSpdLimitMargin) {
        kt *= 1 - kSpdLimitFade * std::min(x - (limit - kSpdLimitMargin), kSpdLimitFadeHigh) / kSpdLimitFadeSpan;
        x = limit - kSpdLimitMargin;
    }
    double w = a.ias;
    double add = acc * kMetresPerFoot * kKmhPerMps / kKmPerNm *
                 (kSpdTrendLead - kSpdTrendLead * clamp(a.h_sim, 0, kSpdTrendLeadAltitude) / kSpdTrendLeadAltitude);
    if (std::fabs(acc) > kSpdTrendAccel && std::fabs(add) > kSpdTrendAdd) w += add;
    if (w >= kSpeedBandHigh) {
        kq *= kRateGainHigh;
    } else if (w >= kSpeedBandUpper) {
        kq *= kRateGainUpper;
        kf *= kAngleGainUpper;
    } else if (w >= kSpeedBandMiddle) {
        kq *= kRateGainMiddle;
        kf *= kAngleGainMiddle;
    } else if (w >= kSpdBandLow) {
        kq *= kRateGainLow;
        kf *= kAngleGainUpper;
    } else if (w >= kSpdBandSlow) {
        kq *= kSpdRateGainSlow;
        kf *= kSpdAngleGainSlow;
    } else {
        kq *= kSpdRateGainSlowest;
        kf *= kSpdAngleGainSlowest;
    }
    if (a.h_sim > kAltitudeBandHigh)
        kq *= kRateAltitudeHigh;
    else if (a.h_sim > kAltitudeBandMiddle)
        kq *= kRateAltitudeMiddle;
    if (phi_abs > 1) {
        double c = phi_abs - 1;
        ke *= 1 + kSpdBankError * c;
        kf *= 1 + kSpdBankAngle * c;
        ki *= 1 + kSpdBankInt * c;
    }
    if (!knots) {
        double C = 1 - (phi_abs - 1) / kSpdMachBankSpan * kSpdMachBankFade, v = std::fabs(a.vs_sim);
        ke *= 1 + kSpdMachVsGain * v * C / kSecondsPerMinute;
        kt *= 1 + kSpdMachVsGain * v * kSpdMachAccelShare * C / kSecondsPerMinute;
        ki *= 1 + kSpdMachVsGain * v * kSpdMachIntShare * C / kSecondsPerMinute;
    }
    double e = w - x;
    if ((e > kSpdErrorNear && acc > 1 && a.vs_sim > kSpdErrorVs) || (e > kSpdErrorFar && acc > 1) ||
        (e < -kSpdErrorNear && acc < -1 && a.vs_sim < -kSpdErrorVs) || (e < -kSpdErrorFar && acc < -1))
        ke *= kSpdErrorBoost;
    double sf = sum(g_hist_fpa);
    double se = sum_less(g_hist_speed[a.s], x);
    if (variant == kSpeedVnav && w < x - 1 && a.gamma <= kSpdVnavClimbAngle) {
        double r = std::max(a.gamma, 0.0) / kSpdVnavClimbAngle;
        ke *= kSpdVnavGainFloor + kSpdVnavGainRise * r;
        kf *= kSpdVnavGainFloor + kSpdVnavGainRise * r;
        ki *= kSpdVnavGainFloor + kSpdVnavGainRise * r;
        kq *= kSpdVnavRateFloor + kSpdVnavRateRise * r;
    } else if (variant == kSpeedClimb && w < x - 1 && a.gamma <= kSpdLevelAngle) {
        kt = ke = ki = 0;
    } else if (variant == kSpeedDescent && w > x + 1 && (a.gamma >= -kSpdLevelAngle || a.vs_sim > kSpdDescentVs)) {
        kt = ke = ki = 0;
    }
    double D;
    if (variant == kSpeedDescent && e < -kSpdDescentSlow) {
        D = a.qh * kq * kRadToDeg + a.gamma * kf + g_k_pvpi * sf - acc * kt + kSpdDescentSlowError * ke;
    } else {
        double g0 = kSpdFpaSumLow * (1 - kSpdFpaSumBankFade * std::min(phi_abs, kSpdFpaSumBank) / kSpdFpaSumBankSpan);
        double G = a.h_sim > kSpdFpaSumAltitude ? kSpdFpaSumHigh
                                                 : g0 + a.h_sim / kSpdFpaSumAltitude * (kSpdFpaSumHigh - g0);
        if ((w > x + 1 && acc > kSpdAccelFirm) || (w < x - 1 && acc < -kSpdAccelFirm)) {
            ke *= kSpdFirmErrorGain;
            kq *= std::min(std::fabs(a.vs_sim), kSpdFirmVs) / kSpdFirmVsSpan;
            kt *= kSpdFirmAccelGain;
        }
        D = a.qh * kq * kRadToDeg + a.gamma * kf + g_k_pvpi * clamp_abs(sf, G) - acc * kt;
        if (std::fabs(e) <= G)
            D -= e * ke + clamp_abs(se, kSpdSumLimit) * ki;
        else if (e > G)
            D -= G * ke;
        else
            D += G * ke;
    }
    double h5 = kLimitPerBank * phi_abs;
    double j =
        clamp(kSpdLimitAccelGain * (std::fabs(acc) - kSpdTrendAccel) + kSpdLimitAccelBase, 0, kSpdLimitAccelHigh);
    auto lim = [&](double d) {
        bool wide = (w > x + kSpdWideError && acc > kSpdTrendAccel && d < 0) ||
                    (w < x - kSpdWideError && acc < -kSpdTrendAccel && d > 0) ||
                    (w > x + kSpdWideErrorFirm && acc > kSpdAccelFirm && d < 0) ||
                    (w < x - kSpdWideErrorFirm && acc < -kSpdAccelFirm && d > 0);
        return ((wide ? kLimitWide : kLimitNarrow) + h5 + j) * widen();
    };
    D = clamp_abs(D, lim(D));
    double A = std::min(std::fabs(acc), kSpdPushAccelHigh);
    if (variant == kSpeedClimb && acc > kSpdClimbPushAccel && D > 0)
        D = -kSpdPush * (1 + (A - kSpdClimbPushAccel) / kSpdClimbPushSpan);
    else if (variant == kSpeedDescent && acc < -kSpdDescentPushAccel && D < 0)
        D = kSpdPush * (1 + (A - kSpdDescentPushFrom) / kSpdDescentPushSpan);
    else if (variant == kSpeedVnav && acc > kSpdVnavPushAccel && D > 0)
        D = -kSpdPush * (1 + kSpdVnavPushGain * (std::min(std::fabs(acc), kSpdVnavPushHigh) - kSpdVnavPushAccel));
    D = clamp_abs(D, lim(D));
    double u = finite_or(-D, 0);
    double upper = kLoadFactorCeiling * inv_cos(phi_abs);
    if ((w > x + kSpdWideError && acc > kSpdTrendAccel && u > 0) || (w > x + 1 && acc > kSpdAccelFirm && u > 0))
        upper += kSpdCeilingFast;
    else if ((w < x - kSpdWideError && acc < -kSpdTrendAccel && u < 0) || (w < x - 1 && acc < -kSpdAccelFirm && u < 0))
        upper += kSpdCeilingSlow;
    double n = a.n, theta = a.theta;
    bool guarded = n > upper - kGuardBand || n < kLoadFactorFloor || (theta > kPitchUpLimit && u > 0) ||
                   (theta < -kPitchDownLimit && u < 0);
    if (guarded) {
        u = pitch_guard(u, PitchGuard{upper, kLoadFactorFloor, kLoadFactorFloor, kSpdGuardAway, 0, kGuardLimit});
    } else {
        double P = 1 / std::cos(std::min(phi_abs, kSpdNeutralBank) / kRadToDeg);
        if ((n < P && u > 0 && acc > -kSpdTrendAccel) || (n > P && u < 0 && acc < kSpdTrendAccel))
            u *= clamp(kSpdNeutralLow + kSpdNeutralLow * std::fabs(n - P) / kSpdNeutralSpan, kSpdNeutralLow,
                       kSpdNeutralHigh);
        u = clamp_abs(u, kGuardLimit);
    }
    if (capture_anticipation(a.h, target_alt, a.vs_sim, a.vs_sim, a.cas)) return true;
    output(u);
    return false;
}

namespace {

struct PathValues {
    double g;           // feet above the path
    double b;           // needle, +-119
    double f;           // path angle, degrees
    double h;           // angular deviation, degrees above
    double reference;   // the elevation the flare aims below
    bool ok;
};

// The glide path's height per mile of distance and tan(angle), as the station's.
constexpr double kFtPerNmGlidePath = 6075.6296;
// The FMC's glide path aims 50 ft below the threshold; its distance counts from 0.01 NM.
constexpr int kIanAimBelowThreshold = 50;
constexpr double kIanDistanceFloor = 0.01;
constexpr int kIanNoDeviation = -100000;

PathValues path_values(int32_t source) {
    PathValues v{};
    if (source == kPathSourceNav1 || source == kPathSourceNav2) {
        int i = source - kPathSourceNav1;
        LatLon gs{g_gs_latlon[i][0], g_gs_latlon[i][1]};
        double d = gc_distance_nm(&g_sim_position, &gs);
        v.f = g_gs_angle[i];   // negative: the path descends toward the station
        v.g = tok(kTokAltitude) - (g_gs_altitude_ft[i] + d * std::tan(std::fabs(v.f) / kRadToDeg) * kFtPerNmGlidePath);
        v.h = g_gs_deviation[i];
        v.b = tok(i == 0 ? kTokNav1GsNeedle : kTokNav2GsNeedle);
        v.reference = g_gs_altitude_ft[i];
        v.ok = std::isfinite(v.g) && std::isfinite(v.h);
    } else if (source == kPathSourceFmc && latlon_valid(&g_ian_threshold)) {
        v.g = g_ian_vertical_dev_ft;
        v.b = g_ian_vertical_dev_scaled;
        v.f = g_ian_glide_angle;
        v.reference = g_ian_threshold_height - kIanAimBelowThreshold;
        double d_ft = std::max(g_ian_distance, kIanDistanceFloor) * kFeetPerNm;
        v.h = std::atan((tok(kTokAltitude) - v.reference) / d_ft) * kRadToDeg + v.f;
        v.ok = std::isfinite(v.g) && std::isfinite(v.h) && v.g > kIanNoDeviation;
    }
    return v;
}

double path_radio_altitude() { return g_radio_altitude[g_ap_cmd_a ? 0 : 1]; }

}  // namespace

namespace {

// The glide path: below 1000 ft radio the angular deviation counts less (0.85 on the ground); far below the
// path (150 ft) or its needle off the scale (90) the law holds level until it tracks. It tracks above 200 ft,
// or lower while the vertical speed would take more than 2 ft of margin above 50 ft, steering 5 degrees of
// path per degree of deviation above 200 ft.
constexpr int kPathLowRadio = 1000;
constexpr double kPathLowWeight = 0.85, kPathLowWeightRise = 0.15;
constexpr int kPathFarBelow = -150, kPathNeedleOff = 90;
constexpr int kPathTrackRadio = 200, kPathTrackFloor = 50, kPathTrackMargin = 2;
constexpr int kPathSinkFeet = 33, kPathSinkVs = 600;
constexpr double kPathSinkPower = 1.25;
constexpr int kPathSteerGain = 5;
// The flare below: it starts sinking slower than 50 ft/min or above 2 ft, aiming 10 ft below the reference,
// and its vertical speed gain grows from 0.02 by 3.5 times as the sink rate rises from 50 to 100 ft/min.
constexpr int kFlareSinkLow = -50, kFlareRadioAbove = 2, kFlareAimBelow = 10;
constexpr int kFlareSinkClampLow = -100, kFlareSinkClampHigh = -50;
constexpr double kFlareVsGain = 0.02, kFlareVsGrowth = 3.5;
constexpr int kFlareSinkFrom = 50, kFlareSinkTo = 100, kFlareSinkSpan = 50;
constexpr double kFlareFpaGain = 0.075, kFlareAltGain = 0.001, kFlareIntGain = 7.5e-6;
constexpr double kFlareRateHigh = -0.24, kFlareRateUpper = -0.35, kFlareRateMiddle = -0.375, kFlareRateLow = -0.4;
constexpr double kFlareBankAlt = 0.03, kFlareBankVs = 0.025, kFlareBankFpa = 0.025;
constexpr int kFlareFpaSumLimit = 10, kFlareAltSumLow = -50, kFlareAltSumHigh = 100, kFlareAltErrorLimit = 75;
// Once down, the nose comes down by the trim or the elevator each update.
constexpr double kDeroTrim = 0.5, kDeroElevator = 0.15;

}  // namespace

GlidePath pitch_cmd_path(int32_t source) {
    GlidePath state = g_approach_state;
    if (state < GlidePath::kFlare && source == kPathSourceNone) return GlidePath::kNone;
    PathValues v = path_values(source);
    if (!v.ok && state < GlidePath::kFlare) return GlidePath::kNone;
    Air a = air();
    double k = a.k;
    double ra = path_radio_altitude();
    double l = v.h;
    if (ra < kPathLowRadio) l *= kPathLowWeight + kPathLowWeightRise * std::max(ra, 0.0) / kPathLowRadio;
    if (state < GlidePath::kTracking && (v.g <= kPathFarBelow || v.b > kPathNeedleOff)) {
        pitch_cmd_fpa(0);
        return GlidePath::kLevel;
    }
    double vs = a.vs_sim;
    bool tracking =
        ra > kPathTrackRadio ||
        (vs < 0 && ra - kPathSinkFeet * std::pow(std::fabs(vs) / kPathSinkVs, kPathSinkPower) > kPathTrackMargin &&
         ra > kPathTrackFloor);
    if (tracking && state <= GlidePath::kTracking) {
        pitch_cmd_fpa(ra > kPathTrackRadio ? v.f - kPathSteerGain * l : v.f);
        return GlidePath::kTracking;
    }
    if (vs < kFlareSinkLow || ra > kFlareRadioAbove) {
        double E = (v.ok ? v.reference : tok(kTokAltitude) - ra) - kFlareAimBelow;
        double dh = a.h_sim - E;
        double vsc = clamp(vs, kFlareSinkClampLow, kFlareSinkClampHigh);
        double kv = kFlareVsGain *
                    (1 + kFlareVsGrowth * (clamp(std::fabs(vsc), kFlareSinkFrom, kFlareSinkTo) - kFlareSinkFrom) /
                             kFlareSinkSpan);
        double kf = kFlareFpaGain / k, kq;
        if (a.cas >= kSpeedBandHigh) {
            kq = kFlareRateHigh;
        } else if (a.cas >= kSpeedBandUpper) {
            kf *= kAngleGainUpper;
            kq = kFlareRateUpper;
        } else if (a.cas >= kSpeedBandMiddle) {
            kf *= kAngleGainMiddle;
            kq = kFlareRateMiddle;
        } else {
            kf *= kAngleGainUpper;
            kq = kFlareRateLow;
        }
        double kh = kFlareAltGain / k;
        double phi_abs = std::fabs(signed_angle(tok(kTokBank)));
        if (phi_abs > 1) {
            double c = phi_abs - 1;
            kh *= 1 + kFlareBankAlt * c;
            kv *= 1 + kFlareBankVs * c;
            kf *= 1 + kFlareBankFpa * c;
        }
        double sf = clamp_abs(sum(g_hist_fpa), kFlareFpaSumLimit);
        double sh = clamp(sum_less(g_hist_sim_altitude, E), kFlareAltSumLow, kFlareAltSumHigh);
        double D = a.qh * kq * kRadToDeg + a.gamma * kf + g_k_pi * sf + vs * kv / kSecondsPerMinute / kFramesPerSecond +
                   clamp_abs(dh, kFlareAltErrorLimit) * kh;
        double u = finite_or(-(D + kFlareIntGain / k * sh), 0);
        bool sim_ground = tok(kTokOnGround) == 1.0;
        if (cws() && running() && !sim_ground) {
            pitch_cmd_cws();
            return GlidePath::kFlare;
        }
        if (!trim_mode()) {
            if (any_engaged() && running() && !sim_ground) g_elevator_cmd = elevator_clamped(g_elevator_cmd - u);
            if (!cmd() || !running() || sim_ground) return GlidePath::kFlare;
            send_elevator();
        } else if (stab_in_range() && cmd()) {
            send_trim(tok(kTokElevatorTrim) + u);
        }
        return GlidePath::kFlare;
    }
    if (g_on_ground[0] || g_on_ground[1]) return GlidePath::kOnGround;
    if (cws() && running()) {
        pitch_cmd_cws();
        return GlidePath::kFlare;
    }
    if (!cmd() || !running()) return GlidePath::kFlare;
    if (trim_mode()) {
        if (stab_in_range()) send_trim(tok(kTokElevatorTrim) - kDeroTrim / k);
        return GlidePath::kFlare;
    }
    g_elevator_cmd = elevator_clamped(g_elevator_cmd + kDeroElevator / k);
    send_elevator();
    return GlidePath::kFlare;
}

namespace {

// The gear counts as down beyond half its travel.
constexpr int kGearDownHalf = 50;
// The flight director: under CMD its target moves 0.15 of the way each update; the altitude kind flies
// -300 to +300 ft/min over 100 ft either side; the speed kinds weigh the speed error (5 kt at most, 10 kt
// of overspeed in a VNAV climb, a descent 25 kt slow as 10) by the excess thrust's climb (0.4 below
// 1000 ft/min, 1 from 2500), and below 180 kt the go-around kind's angle falls to 0.75 at 130 kt.
constexpr double kFdSmoothing = 0.15;
constexpr int kFdAltVsLow = -300, kFdAltVsSpan = 600, kFdAltBand = 100, kFdAltBandSpan = 200;
constexpr int kFdErrorLimit = 5, kFdVnavOverspeed = 10, kFdDescentSlow = -25, kFdDescentSlowAs = -10;
constexpr int kFdClimbLow = 1000, kFdClimbHigh = 2500, kFdClimbSpan = 1500;
constexpr double kFdClimbLowWeight = 0.4, kFdClimbWeightRise = 0.6, kFdClimbFloor = 1000.0;
constexpr double kFdErrorWeight = 0.25, kFdWeightBelow = 0.8, kFdWeightAbove = 0.5, kFdCmdWeightFloor = 0.8;
constexpr int kFdSlowSpeed = 180, kFdSlowSpeedSpan = 50;
constexpr double kFdSlowFloor = 0.75, kFdSlowRise = 0.25, kFdSlowLow = 130.0;
constexpr int kFdSlowFrom = 130;

// The MCP keeps a Mach in thousandths; an FMC target speed up to 1 is a Mach.
constexpr double kMcpMachScale = 1000.0, kMachAtMost = 1.0;

double weight_lb() { return gross_weight_lb(); }

double drag_now() {
    double gear = (g_gear_pos_nose + g_gear_pos_left + g_gear_pos_right) / 3;
    return perf_table_weight_speed_alt(tok(kTokAltitude), tok(kTokAirspeed), weight_lb(), gear > kGearDownHalf ? 1 : 0,
                                       (tok(kTokFlapLeft) + tok(kTokFlapRight)) / 2);
}

double thrust_at(double n1) {
    return engine_net_thrust(n1, tok(kTokAltitude), tok(kTokAirspeed), tok(kTokOutsideAirTemp),
                             tok(kTokStaticPressure), weight_lb());
}

bool engine_runs(int e) { return tok(e == 0 ? kTokEngine1Running : kTokEngine2Running) != 0; }

double mode_target_speed(double x) {
    PitchMode m = g_afds_pitch_mode;
    if (m == PitchMode::kLvlChg || m == PitchMode::kGoAround)
        return g_mcp_ias_mach ? g_mcp_speed : mach_to_cas(g_mcp_speed / kMcpMachScale);
    if (m == PitchMode::kVnav)
        return g_fmc_target_speed <= kMachAtMost ? mach_to_cas(g_fmc_target_speed) : g_fmc_target_speed;
    return x;
}

}  // namespace

double fd_pitch_target(int32_t kind, double x, int32_t variant) {
    double gamma = g_flight_path_angle;
    int side = g_ap_side == 1 ? 1 : 0;
    double theta = g_adiru[side].pitch;
    double vs_side = g_adiru[side].vertical_speed;
    auto smoothed = [&](double t) {
        if (!std::isfinite(t)) return gamma;
        return cmd() ? gamma + kFdSmoothing * (t - gamma) : t;
    };
    switch (kind) {
    case kFdVerticalSpeed:
        return smoothed(gamma_per_fpm(gamma, vs_side) * x);
    case kFdPitch:
        return gamma + x - theta;
    case kFdFlightPath:
        return x;
    case kFdAltitude: {
        double v = kFdAltVsLow + kFdAltVsSpan * (clamp_abs(x - g_adiru[law_side()].altitude, kFdAltBand) + kFdAltBand) /
                                     kFdAltBandSpan;
        return smoothed(gamma_per_fpm(gamma, vs_side) * v);
    }
    case kFdSpeedAtLimitThrust:
    case kFdSpeedOnN1: {
        bool e1 = engine_runs(0), e2 = engine_runs(1);
        double thrust;
        if (kind == kFdSpeedAtLimitThrust)
            thrust = (e1 ? thrust_at(g_n1_limit[0]) : 0) + (e2 ? thrust_at(g_n1_limit[1]) : 0);
        else
            thrust = thrust_at(x) * (e1 && e2 ? 2 : 1);
        double cas = tok(kTokAirspeed);
        double tas = std::max(cas_to_mach(cas) * kSoundKtPerRootKelvin *
                                  std::sqrt(std::max(0.0, tok(kTokOutsideAirTemp) + kKelvinAtZeroC)),
                              kMinTasKt);
        double A = tas * kKmPerNm * kMetresPerKm / kSecondsPerMinute * kFeetPerMetre * (thrust - drag_now()) /
                   std::max(weight_lb(), 1.0);
        double aa = std::fabs(A);
        double c = 1;
        if (aa < kFdClimbHigh)
            c = kFdClimbLowWeight + kFdClimbWeightRise * (std::max(aa, kFdClimbFloor) - kFdClimbLow) / kFdClimbSpan;
        double e;
        if (kind == kFdSpeedAtLimitThrust) {
            e = clamp_abs(cas - x, kFdErrorLimit);
        } else {
            e = g_adiru[law_side()].ias - mode_target_speed(x);
            if (e > kFdVnavOverspeed && variant == kSpeedVnav) e = kFdVnavOverspeed;
            else if (e < kFdDescentSlow && variant == kSpeedDescent) e = kFdDescentSlowAs;
            else e = clamp_abs(e, kFdErrorLimit);
        }
        double w = 1;
        if (std::fabs(e) >= 1) {
            bool below = g_adiru[law_side()].altitude < g_mcp_altitude;
            w = 1 + kFdErrorWeight * (std::fabs(e) - 1) * (c * (below ? kFdWeightBelow : kFdWeightAbove) - 1);
            if (cmd()) w = std::max(w, kFdCmdWeightFloor);
        }
        bool same = (A > 0 && e > 0) || (A <= 0 && e <= 0);
        double V = same ? A + (1 - w) * A : A - (1 - w) * A;
        if (kind == kFdSpeedAtLimitThrust) {
            double t = gamma_per_fpm(gamma, tok(kTokVerticalSpeed)) * V;
            if (cas < kFdSlowSpeed)
                t *= kFdSlowFloor + kFdSlowRise * (std::max(cas, kFdSlowLow) - kFdSlowFrom) / kFdSlowSpeedSpan;
            return smoothed(t);
        }
        return smoothed(gamma_per_fpm(gamma, vs_side) * V);
    }
    default:
        return gamma - theta;
    }
}

namespace {

// The reduced go-around thrust: the climb's energy share from the compressible-flow terms (the ratio of
// specific heats' 0.2 and 0.7), less the temperature lapse below the tropopause; the lever is found in ten
// halvings.
constexpr double kGaMachFloor = 0.05;
constexpr double kGaPressureTerm = 0.2, kGaPressurePower = 3.5, kGaDensityPower = 2.5, kGammaHalf = 0.7;
constexpr double kGaLapseTerm = 54.82428345;
constexpr int kGaLeverSteps = 10;

}  // namespace

double reduced_go_around_n1(double climb_fpm, double mach) {
    double W = weight_lb();
    double oat = tok(kTokOutsideAirTemp) + kKelvinAtZeroC;
    double M = std::max(mach, kGaMachFloor);
    double V = std::max(kSoundKtPerRootKelvin * std::sqrt(std::max(oat, 1.0)) * M, kMinTasKt) * kFeetPerNm /
               kSecondsPerMinute;
    double m2 = M * M;
    double a = (std::pow(1 + kGaPressureTerm * m2, kGaPressurePower) - 1) /
               (std::pow(1 + kGaPressureTerm * m2, kGaDensityPower) * kGammaHalf * m2);
    if (tok(kTokAltitude) < kTropopauseFt) a -= kGaLapseTerm / std::max(oat, 1.0);
    double R = (W * (1 + a * kGammaHalf * m2) * climb_fpm / V + drag_now()) / 2;
    double sum_n1 = 0;
    for (int e = 0; e < 2; ++e) {
        double lo = 0, hi = 1, mid = 0.5, n1 = 0;
        for (int i = 0; i < kGaLeverSteps; ++i) {
            mid = (lo + hi) / 2;
            n1 = engine_n1_from_lever(mid, tok(kTokAltitude), tok(kTokAirspeed), tok(kTokStaticPressure), 1,
                                      tok(kTokOutsideAirTemp), 1, W);
            if (R <= thrust_at(n1)) hi = mid;
            else lo = mid;
        }
        if (g_n1_limit[e] > 0) n1 = std::min(n1, g_n1_limit[e]);
        sum_n1 += n1;
    }
    return sum_n1 / 2;
}
