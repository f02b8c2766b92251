#include "autoflight/pitch_laws.h"

#include <algorithm>
#include <cmath>

#include "autoflight/autoflight.h"
#include "autoflight/autoflight_air.h"
#include "animation/animation.h"
#include "base/geodesy.h"
#include "systems/axis_shaping.h"
#include "base/frame_rate.h"
#include "controls/keys/key_event_records.h"
#include "controls/mcp/mcp_knobs_records.h"
#include "fmc/core/fmc_perf_values.h"
#include "fmc/core/fmc_values.h"
#include "fmc/core/path_deviations.h"
#include "fmc/core/trajectory.h"
#include "fmc/path/runway_lookup.h"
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
constexpr double kFtPerNm = 6076.11568;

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
    a.phi_guard = std::min(std::fabs(a.phi), 80.0);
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

double inv_cos(double phi_abs) { return 1.0 / std::cos(std::min(phi_abs, 80.0) / kRadToDeg); }

bool trim_mode() { return g_ap_stable_hold != 0; }
bool cmd() { return g_ap_cmd_a || g_ap_cmd_b; }
bool cws() { return g_ap_cws_a || g_ap_cws_b; }
bool any_engaged() { return cmd() || cws(); }
bool side_airborne() { return !g_on_ground[g_ap_side == 1 ? 1 : 0]; }
bool stab_in_range() { return g_trim_units >= -0.45 && g_trim_units <= 14.0; }
double widen() { return g_pitch_button_flag ? 25.0 : 1.0; }

void send(uint32_t event, int32_t value) { trigger_key_event(event, static_cast<uint32_t>(value)); }

double elevator_clamped(double v) { return clamp(v, -elevator_up_limit(), elevator_down_limit()); }

void send_elevator() {
    if (g_elevator_hold_frames < 0) g_elevator_hold_frames = 90;
    send(key_event::kElevatorSet, axis_from_command_scaled(g_elevator_cmd));
}

void send_trim(double trim) {
    double v = trim / elevator_trim_limit() * -16383.0;
    if (std::isfinite(v)) send(key_event::kElevatorTrimSet, static_cast<int32_t>(clamp(v, -16383, 16383)));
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
        if (stab_in_range()) send_trim(tok(kTokElevatorTrim) + 0.4 * u);
        return;
    }
    g_elevator_cmd = elevator_clamped(g_elevator_cmd - u);
    send_elevator();
}

double neutral_toward_bank(double u, double n, double phi_abs) {
    double p = inv_cos(phi_abs);
    if ((n < p && u > 0) || (n > p && u < 0)) return u * 3;
    return u;
}

double capture_margin(double d, double vs) {
    if (d > 0 && d < 100 && vs > 3000) return 0.2;
    if ((d > 0 && d < 100 && vs > 1500) || (d > 0 && d < 300 && vs > 2500) || (d < 400 && vs > 4000) ||
        (d < 600 && vs > 5000) || (d < 1000 && vs > 6000) || (d < 1250 && vs > 7000))
        return 0.06;
    return 0;
}

double tas_fpm(double mach) {
    double tas_kt = std::sqrt(std::max(0.0, tok(kTokOutsideAirTemp) + 273.15)) * mach * 38.967854;
    return std::max(tas_kt, 30.0) * 1.852 * 1000 * 3.28084 / 60;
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
    if (n > g.upper - 0.05) {
        if (u > 0)
            u = -0.03 * (n - (g.upper - 0.05)) * (n > g.upper ? 4 : 2);
        else
            u *= g.away;
    } else if (n < g.lower) {
        if (u < 0)
            u = 0.03 * (g.lower_target - n) * (n < g.lower - 0.05 ? 4 : 2);
        else
            u *= g.away;
    } else if (theta > 30 && u > 0) {
        u = -0.015 * (theta - 30);
    } else if (theta < -20 && u < 0) {
        u = 0.015 * (std::fabs(theta) - 20);
    } else if (g.neutral == 1) {
        u = neutral_toward_bank(u, n, phi_abs);
    }
    return clamp_abs(u, g.limit);
}

bool capture_anticipation(double h, double target, double v, double factor_vs, double factor_cas) {
    double a = std::fabs(factor_vs);
    double fv = a > 1000 ? 1 + 0.75 * (std::min(a, 7000.0) - 1000) / 6000 : 1;
    double fs = factor_cas < 150 ? 1.25 - 0.25 * (std::max(factor_cas, 130.0) - 130) / 20 : 1;
    double f = fv * fs * (trim_mode() ? 1.0 : 1.25);
    double k = update_rate();
    if (v > 0) return h < target + 200 && target <= h + v / 60 * 6 * f * k;
    if (v < 0) return h > target - 200 && target >= h + v / 60 * 5 * f * k;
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

void pitch_cmd_alt_capture(int32_t target_alt) {
    Air a = air();
    double k = a.k, T = target_alt, h = a.h;
    double e = (h - T) / k;
    // The pitch-rate term integrates into the elevator as an attitude gain: much above this it outruns the
    // surface lag and the frame delay, and the hold rings at about 2 s on the elevator's rate limit.
    double kf = 0.15 / k, kq = (1 + 0.35 * h / 30000) * (-0.15 / k), ka = 0.001 / k, kv = 0.02 / k,
           ki = 7.5e-6 / k;
    double s = clamp_abs(k * a.vs, 4000);
    double phi_abs = std::fabs(a.phi);
    if (phi_abs > 1) {
        double c = phi_abs - 1, w = 1 - std::min(std::fabs(e), 100.0) / 100;
        kf *= 1 + 0.005 * c * w;
        kq *= 1 + 0.015 * c * w;
        ka *= 1 + 0.025 * c * w;
        kv *= 1 + 0.01 * c * w + 0.2 * w;
        ki *= 1 + 0.02 * c * w;
    }
    double p_abs = std::fabs(a.p);
    if (!trim_mode() && p_abs >= 0.005) {
        double d = (std::min(p_abs, 0.03) - 0.005) / 0.025;
        double g = 1 + d * (clamp(a.cas, 150, 250) - 150) / 100 *
                           ((2 - std::min(std::fabs(s), 500.0) / 500) * (1.5 + 0.5 * (h - 13000) / 22000) - 1);
        kf *= g;
        ka *= g;
        s = clamp_abs(s, 4000 - 3750 * d);
    }
    double sf = clamp_abs(sum(g_hist_fpa), 10);
    double sa = clamp_abs(sum_less(g_hist_altitude[g_ap_side == 1 ? 1 : 0], T), 1500);
    if (std::fabs(e) > 10) kf *= 1 - 0.5 * (std::min(std::fabs(e), 250.0) - 10) / 240;
    double D = a.qh * kq * kRadToDeg + a.gamma * kf + g_k_pi * sf + s * kv / 60 / kFramesPerSecond + clamp_abs(e, 150) * ka +
               sa * ki;
    double m = 1;
    if (!trim_mode()) m = p_abs >= 0.005 ? 1 + 0.25 * (p_abs - 0.005) / 0.045 : std::fabs(a.vs_sim) >= 4500 ? 1.05 : 1;
    if (T - h > 0 && T - h < 100 && a.vs_sim > 3000) m = 1.5;
    D = clamp_abs(D, (0.04 + 0.002 * phi_abs) * m * widen());
    double margin = capture_margin(T - h, a.vs_sim);
    PitchGuard g{1.2 * inv_cos(phi_abs), 0.85 - margin, 0.85, 6, 1, 0.35};
    output(pitch_guard(finite_or(-D, 0), g));
}

void pitch_cmd_vnav_path() {
    if (g_ap_side != 0 && g_ap_side != 1) return;
    double dev = g_vnav_path_dev > -100000 ? g_vnav_path_dev : 0;
    double d = -clamp_abs(dev, 400);   // positive below the path
    double ra = g_radio_altitude[g_ap_side];
    double k = 0.005;
    if (ra < 500 && d > 0) k = 0.005 * std::pow(1 + std::min(d, 100.0) / 100, 2.5 - 1.5 * std::max(ra, 0.0) / 500);
    double t = k * d + g_vnav_path_angle;
    int32_t i = g_vertical_path_index;
    if (g_flight_phase > FlightPhase::Cruise && i > 0 && i < g_vertical_path_count && g_vertical_path[i].path_angle < 0) t = std::min(t, 0.0);
    t = finite_or(t, 0);
    pitch_cmd_fpa(t);
    g_fd_pitch_target = fd_pitch_target(4, t, 0);
}

void pitch_cmd_fpa(double x) {
    Air a = air();
    double k = a.k;
    double ka = g_k_pp / k, kq = g_k_pd, ki = g_k_pi / k;
    double qh = clamp_abs(a.qh, 0.014);
    double v = a.ias;
    if (v >= 300) {
        kq *= 12;
    } else if (v >= 280) {
        double t = (v - 280) / 20;
        kq *= 17.5 - 5.5 * t;
        ka *= 1.5 - 0.5 * t;
    } else if (v >= 250) {
        double t = (v - 250) / 30;
        kq *= 18.75 - 1.25 * t;
        ka *= 2 - 0.5 * t;
    } else if (v >= 220) {
        double t = (v - 220) / 30;
        kq *= 20 - 1.25 * t;
        ka *= 1.5 + 0.5 * t;
    } else {
        kq *= 20;
        ka *= 1.5;
    }
    double H = a.h_sim;
    if (H > 30000)
        kq *= 1.5;
    else if (H > 20000)
        kq *= 1.25 + 0.25 * (H - 20000) / 10000;
    else if (H > 15000)
        kq *= 1 + 0.25 * (H - 15000) / 5000;
    double phi_abs = std::fabs(a.phi);
    if (phi_abs > 1) {
        kq *= 1 + 0.02 * (phi_abs - 1);
        ka *= 1 + 0.005 * (phi_abs - 1);
    }
    double err = a.gamma - x;
    double S = clamp_abs(sum_less(g_hist_fpa, x), 10);
    if (phi_abs < 5) kq *= 1 - 0.25 * (clamp(std::fabs(err), 1.5, 3) - 1.5) / 1.5;
    double D = qh * kq * kRadToDeg + ka * clamp_abs(err, 2.5) + ki * S;
    double F = phi_abs > 5 ? 1 : clamp(std::fabs(err), 1, 3);
    auto limit = [&](double d) {
        bool wide = (a.gamma > x + 0.25 && qh > 0.0025 && d > 0) || (a.gamma < x - 0.25 && qh < -0.0025 && d < 0);
        return ((wide ? 0.04 : 0.02) + 0.0005 * phi_abs) * F * widen();
    };
    D = clamp_abs(D, limit(D));
    double t = clamp_abs(a.accel, 5);
    if (D > 0 && t > 0) D *= 1 + 0.6 * t;
    else if (D < 0 && t < 0) D *= 1 - 0.6 * t;
    D = clamp_abs(D, limit(D));
    PitchGuard g{1.2 * inv_cos(phi_abs), 0.85, 0.85, 5, 1, 0.25};
    output(pitch_guard(finite_or(-D, 0), g));
}

void pitch_cmd_cws() {
    int32_t in = g_pilot_pitch_input;
    if ((in >= 1 && in <= 4) || in == 6) {
        g_cws_resync = 1;
        g_cws_resync_frames = 9;
        g_cws_pitch_hold = law_pitch();
        g_elevator_cmd = elevator_clamped(-tok(kTokElevator));
        return;
    }
    if (g_cws_resync_frames < 1) g_cws_resync = 0;
    Air a = air();
    double k = a.k;
    double ka = g_k_pp / k, kq = g_k_pd;
    if (a.cas >= 300) {
        kq *= 12;
    } else if (a.cas >= 280) {
        kq *= 17.5;
        ka *= 1.5;
    } else if (a.cas >= 250) {
        kq *= 18.75;
        ka *= 2;
    } else {
        kq *= 20;
        ka *= 1.5;
    }
    if (a.h_sim > 30000)
        kq *= 1.5;
    else if (a.h_sim > 20000)
        kq *= 1.25;
    double phi_abs = std::fabs(a.phi);
    if (phi_abs > 1) ka *= 1 + 0.025 * (phi_abs - 1);
    double S = clamp_abs(sum_less(g_hist_pitch[a.s], g_cws_pitch_hold), 10);
    double D = a.qh * kq * kRadToDeg + ka * clamp_abs(a.theta - g_cws_pitch_hold, 2.5) + g_k_pi / k * S;
    double r = !trim_mode() && std::fabs(a.p) >= 0.005 ? 1.25 : 1;
    D = clamp_abs(D, (g_cws_resync ? 0.2 : 0.04) * r);
    double upper = 1.2;
    if (phi_abs > 10) upper *= 1 + 0.01 * (phi_abs - 10);
    if (phi_abs > 20) upper *= 1 + 0.015 * (phi_abs - 20);
    double lower = 2.05 - upper;
    double u = pitch_guard(finite_or(-D, 0), PitchGuard{upper, lower, lower, 1, 0, 0.25});
    if (!any_engaged() || !running() || !in_air_both()) return;
    if (trim_mode()) {
        if (stab_in_range()) send_trim(tok(kTokElevatorTrim) + 0.4 * u);
        return;
    }
    g_elevator_cmd = elevator_clamped(g_elevator_cmd - u);
    send_elevator();
}

bool pitch_cmd_speed(double x, bool knots, int32_t variant, int32_t target_alt) {
    Air a = air();
    double k = a.k;
    double kq = g_k_pvpd, kf = g_k_pvpp / k, ke = g_k_pvvp, ki = 1e-4 / k, kt = 0.075;
    double acc = a.accel;
    double phi_abs = std::fabs(a.phi);
    if (!knots) {
        x = std::max(a.cas, 30.0) / std::max(tok(kTokMach), 0.05) * x;
        acc += finite_or(perf_gradient(a.h_sim, a.cas, a.vs_sim), 0);
    }
    double limit = g_speed_limits.max_speed;
    if (limit > 0 && x > limit - 5) {
        kt *= 1 - 0.75 * std::min(x - (limit - 5), 50.0) / 50;
        x = limit - 5;
    }
    double w = a.ias;
    double add = acc * 0.3048 * 3.6 / 1.852 * (5 - 5 * clamp(a.h_sim, 0, 20000) / 20000);
    if (std::fabs(acc) > 0.5 && std::fabs(add) > 2.5) w += add;
    if (w >= 300) {
        kq *= 12;
    } else if (w >= 280) {
        kq *= 17.5;
        kf *= 1.5;
    } else if (w >= 250) {
        kq *= 18.75;
        kf *= 2;
    } else if (w >= 200) {
        kq *= 20;
        kf *= 1.5;
    } else if (w >= 150) {
        kq *= 50;
        kf *= 5;
    } else {
        kq *= 60;
        kf *= 6.5;
    }
    if (a.h_sim > 30000)
        kq *= 1.5;
    else if (a.h_sim > 20000)
        kq *= 1.25;
    if (phi_abs > 1) {
        double c = phi_abs - 1;
        ke *= 1 + 0.005 * c;
        kf *= 1 + 0.01 * c;
        ki *= 1 + 0.005 * c;
    }
    if (!knots) {
        double C = 1 - (phi_abs - 1) / 29 * 0.9, v = std::fabs(a.vs_sim);
        ke *= 1 + 0.005 * v * C / 60;
        kt *= 1 + 0.005 * v * 0.75 * C / 60;
        ki *= 1 + 0.005 * v * 0.5 * C / 60;
    }
    double e = w - x;
    if ((e > 5 && acc > 1 && a.vs_sim > 1500) || (e > 10 && acc > 1) || (e < -5 && acc < -1 && a.vs_sim < -1500) ||
        (e < -10 && acc < -1))
        ke *= 2;
    double sf = sum(g_hist_fpa);
    double se = sum_less(g_hist_speed[a.s], x);
    if (variant == 1 && w < x - 1 && a.gamma <= 2.5) {
        double r = std::max(a.gamma, 0.0) / 2.5;
        ke *= 0.1 + 0.9 * r;
        kf *= 0.1 + 0.9 * r;
        ki *= 0.1 + 0.9 * r;
        kq *= 0.3 + 0.7 * r;
    } else if (variant == 2 && w < x - 1 && a.gamma <= 0.25) {
        kt = ke = ki = 0;
    } else if (variant == 3 && w > x + 1 && (a.gamma >= -0.25 || a.vs_sim > -400)) {
        kt = ke = ki = 0;
    }
    double D;
    if (variant == 3 && e < -25) {
        D = a.qh * kq * kRadToDeg + a.gamma * kf + g_k_pvpi * sf - acc * kt + 45 * ke;
    } else {
        double g0 = 20 * (1 - 0.6 * std::min(phi_abs, 20.0) / 20);
        double G = a.h_sim > 15000 ? 10 : g0 + a.h_sim / 15000 * (10 - g0);
        if ((w > x + 1 && acc > 0.75) || (w < x - 1 && acc < -0.75)) {
            ke *= 5;
            kq *= std::min(std::fabs(a.vs_sim), 1000.0) / 1000;
            kt *= 10;
        }
        D = a.qh * kq * kRadToDeg + a.gamma * kf + g_k_pvpi * clamp_abs(sf, G) - acc * kt;
        if (std::fabs(e) <= G)
            D -= e * ke + clamp_abs(se, 150) * ki;
        else if (e > G)
            D -= G * ke;
        else
            D += G * ke;
    }
    double h5 = 0.0005 * phi_abs, j = clamp(0.2 * (std::fabs(acc) - 0.5) + 0.05, 0, 0.25);
    auto lim = [&](double d) {
        bool wide = (w > x + 5 && acc > 0.5 && d < 0) || (w < x - 5 && acc < -0.5 && d > 0) ||
                    (w > x + 0.25 && acc > 0.75 && d < 0) || (w < x - 0.25 && acc < -0.75 && d > 0);
        return ((wide ? 0.04 : 0.02) + h5 + j) * widen();
    };
    D = clamp_abs(D, lim(D));
    double A = std::min(std::fabs(acc), 4.0);
    if (variant == 2 && acc > 1.5 && D > 0) D = -0.005 * (1 + (A - 1.5) / 2.5);
    else if (variant == 3 && acc < -2 && D < 0) D = 0.005 * (1 + (A - 2.5) / 1.5);
    else if (variant == 1 && acc > 4 && D > 0) D = -0.005 * (1 + 0.25 * (std::min(std::fabs(acc), 8.0) - 4));
    D = clamp_abs(D, lim(D));
    double u = finite_or(-D, 0);
    double upper = 1.2 * inv_cos(phi_abs);
    if ((w > x + 5 && acc > 0.5 && u > 0) || (w > x + 1 && acc > 0.75 && u > 0))
        upper += 0.2;
    else if ((w < x - 5 && acc < -0.5 && u < 0) || (w < x - 1 && acc < -0.75 && u < 0))
        upper += 0.1;
    double n = a.n, theta = a.theta;
    bool guarded = n > upper - 0.05 || n < 0.85 || (theta > 30 && u > 0) || (theta < -20 && u < 0);
    if (guarded) {
        u = pitch_guard(u, PitchGuard{upper, 0.85, 0.85, 5, 0, 0.25});
    } else {
        double P = 1 / std::cos(std::min(phi_abs, 60.0) / kRadToDeg);
        if ((n < P && u > 0 && acc > -0.5) || (n > P && u < 0 && acc < 0.5))
            u *= clamp(3 + 3 * std::fabs(n - P) / 0.2, 3, 6);
        u = clamp_abs(u, 0.25);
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

PathValues path_values(int32_t source) {
    PathValues v{};
    if (source == 1 || source == 2) {
        int i = source - 1;
        LatLon gs{g_gs_latlon[i][0], g_gs_latlon[i][1]};
        double d = gc_distance_nm(&g_sim_position, &gs);
        v.f = g_gs_angle[i];   // negative: the path descends toward the station
        v.g = tok(kTokAltitude) - (g_gs_altitude_ft[i] + d * std::tan(std::fabs(v.f) / kRadToDeg) * 6075.6296);
        v.h = g_gs_deviation[i];
        v.b = tok(i == 0 ? kTokNav1GsNeedle : kTokNav2GsNeedle);
        v.reference = g_gs_altitude_ft[i];
        v.ok = std::isfinite(v.g) && std::isfinite(v.h);
    } else if (source == 3 && latlon_valid(&g_ian_threshold)) {
        v.g = g_ian_vertical_dev_ft;
        v.b = g_ian_vertical_dev_scaled;
        v.f = g_ian_glide_angle;
        v.reference = g_ian_threshold_height - 50;
        double d_ft = std::max(g_ian_distance, 0.01) * kFtPerNm;
        v.h = std::atan((tok(kTokAltitude) - v.reference) / d_ft) * kRadToDeg + v.f;
        v.ok = std::isfinite(v.g) && std::isfinite(v.h) && v.g > -100000;
    }
    return v;
}

double path_radio_altitude() { return g_radio_altitude[g_ap_cmd_a ? 0 : 1]; }

}  // namespace

int32_t pitch_cmd_path(int32_t source) {
    int32_t state = g_approach_state;
    if (state < 3 && source == 0) return 0;
    PathValues v = path_values(source);
    if (!v.ok && state < 3) return 0;
    Air a = air();
    double k = a.k;
    double ra = path_radio_altitude();
    double l = v.h;
    if (ra < 1000) l *= 0.85 + 0.15 * std::max(ra, 0.0) / 1000;
    if (state < 2 && (v.g <= -150 || v.b > 90)) {
        pitch_cmd_fpa(0);
        return 1;
    }
    double vs = a.vs_sim;
    bool tracking = ra > 200 || (vs < 0 && ra - 33 * std::pow(std::fabs(vs) / 600, 1.25) > 2 && ra > 50);
    if (tracking && state <= 2) {
        pitch_cmd_fpa(ra > 200 ? v.f - 5 * l : v.f);
        return 2;
    }
    if (vs < -50 || ra > 2) {
        double E = (v.ok ? v.reference : tok(kTokAltitude) - ra) - 10;
        double dh = a.h_sim - E;
        double vsc = clamp(vs, -100, -50);
        double kv = 0.02 * (1 + 3.5 * (clamp(std::fabs(vsc), 50, 100) - 50) / 50);
        double kf = 0.075 / k, kq;
        if (a.cas >= 300) {
            kq = -0.24;
        } else if (a.cas >= 280) {
            kf *= 1.5;
            kq = -0.35;
        } else if (a.cas >= 250) {
            kf *= 2;
            kq = -0.375;
        } else {
            kf *= 1.5;
            kq = -0.4;
        }
        double kh = 0.001 / k;
        double phi_abs = std::fabs(signed_angle(tok(kTokBank)));
        if (phi_abs > 1) {
            double c = phi_abs - 1;
            kh *= 1 + 0.03 * c;
            kv *= 1 + 0.025 * c;
            kf *= 1 + 0.025 * c;
        }
        double sf = clamp_abs(sum(g_hist_fpa), 10);
        double sh = clamp(sum_less(g_hist_sim_altitude, E), -50, 100);
        double D = a.qh * kq * kRadToDeg + a.gamma * kf + g_k_pi * sf + vs * kv / 60 / kFramesPerSecond + clamp_abs(dh, 75) * kh;
        double u = finite_or(-(D + 7.5e-6 / k * sh), 0);
        bool sim_ground = tok(kTokOnGround) == 1.0;
        if (cws() && running() && !sim_ground) {
            pitch_cmd_cws();
            return 3;
        }
        if (!trim_mode()) {
            if (any_engaged() && running() && !sim_ground) g_elevator_cmd = elevator_clamped(g_elevator_cmd - u);
            if (!cmd() || !running() || sim_ground) return 3;
            send_elevator();
        } else if (stab_in_range() && cmd()) {
            send_trim(tok(kTokElevatorTrim) + u);
        }
        return 3;
    }
    if (g_on_ground[0] || g_on_ground[1]) return 4;
    if (cws() && running()) {
        pitch_cmd_cws();
        return 3;
    }
    if (!cmd() || !running()) return 3;
    if (trim_mode()) {
        if (stab_in_range()) send_trim(tok(kTokElevatorTrim) - 0.5 / k);
        return 3;
    }
    g_elevator_cmd = elevator_clamped(g_elevator_cmd + 0.15 / k);
    send_elevator();
    return 3;
}

namespace {

double weight_lb() { return gross_weight_lb(); }

double drag_now() {
    double gear = (g_gear_pos_nose + g_gear_pos_left + g_gear_pos_right) / 3;
    return perf_table_weight_speed_alt(tok(kTokAltitude), tok(kTokAirspeed), weight_lb(), gear > 50 ? 1 : 0,
                                       (tok(kTokFlapLeft) + tok(kTokFlapRight)) / 2);
}

double thrust_at(double n1) {
    return engine_net_thrust(n1, tok(kTokAltitude), tok(kTokAirspeed), tok(kTokOutsideAirTemp),
                             tok(kTokStaticPressure), weight_lb());
}

bool engine_runs(int e) { return tok(e == 0 ? kTokEngine1Running : kTokEngine2Running) != 0; }

double mode_target_speed(double x) {
    int32_t m = g_afds_pitch_mode;
    if (m == kPitchLvlChg || m == kPitchGoAround)
        return g_mcp_ias_mach ? g_mcp_speed : mach_to_cas(g_mcp_speed / 1000.0);
    if (m == kPitchVnav) return g_fmc_target_speed <= 1.0 ? mach_to_cas(g_fmc_target_speed) : g_fmc_target_speed;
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
        return cmd() ? gamma + 0.15 * (t - gamma) : t;
    };
    switch (kind) {
    case 2:
        return smoothed(gamma_per_fpm(gamma, vs_side) * x);
    case 3:
        return gamma + x - theta;
    case 4:
        return x;
    case 5: {
        double v = -300 + 600 * (clamp_abs(x - g_adiru[law_side()].altitude, 100) + 100) / 200;
        return smoothed(gamma_per_fpm(gamma, vs_side) * v);
    }
    case 1:
    case 6: {
        bool e1 = engine_runs(0), e2 = engine_runs(1);
        double thrust;
        if (kind == 1)
            thrust = (e1 ? thrust_at(g_n1_limit[0]) : 0) + (e2 ? thrust_at(g_n1_limit[1]) : 0);
        else
            thrust = thrust_at(x) * (e1 && e2 ? 2 : 1);
        double cas = tok(kTokAirspeed);
        double tas = std::max(cas_to_mach(cas) * 38.967854 * std::sqrt(std::max(0.0, tok(kTokOutsideAirTemp) + 273.15)), 30.0);
        double A = tas * 1.852 * 1000 / 60 * 3.28084 * (thrust - drag_now()) / std::max(weight_lb(), 1.0);
        double aa = std::fabs(A);
        double c = aa < 2500 ? 0.4 + 0.6 * (std::max(aa, 1000.0) - 1000) / 1500 : 1;
        double e;
        if (kind == 1) {
            e = clamp_abs(cas - x, 5);
        } else {
            e = g_adiru[law_side()].ias - mode_target_speed(x);
            if (e > 10 && variant == 1) e = 10;
            else if (e < -25 && variant == 3) e = -10;
            else e = clamp_abs(e, 5);
        }
        double w = 1;
        if (std::fabs(e) >= 1) {
            bool below = g_adiru[law_side()].altitude < g_mcp_altitude;
            w = 1 + 0.25 * (std::fabs(e) - 1) * (c * (below ? 0.8 : 0.5) - 1);
            if (cmd()) w = std::max(w, 0.8);
        }
        bool same = (A > 0 && e > 0) || (A <= 0 && e <= 0);
        double V = same ? A + (1 - w) * A : A - (1 - w) * A;
        if (kind == 1) {
            double t = gamma_per_fpm(gamma, tok(kTokVerticalSpeed)) * V;
            if (cas < 180) t *= 0.75 + 0.25 * (std::max(cas, 130.0) - 130) / 50;
            return smoothed(t);
        }
        return smoothed(gamma_per_fpm(gamma, vs_side) * V);
    }
    default:
        return gamma - theta;
    }
}

double reduced_go_around_n1(double climb_fpm, double mach) {
    double W = weight_lb();
    double oat = tok(kTokOutsideAirTemp) + 273.15;
    double M = std::max(mach, 0.05);
    double V = std::max(38.967854 * std::sqrt(std::max(oat, 1.0)) * M, 30.0) * 6076.11568 / 60;
    double m2 = M * M;
    double a = (std::pow(1 + 0.2 * m2, 3.5) - 1) / (std::pow(1 + 0.2 * m2, 2.5) * 0.7 * m2);
    if (tok(kTokAltitude) < 36089) a -= 54.82428345 / std::max(oat, 1.0);
    double R = (W * (1 + a * 0.7 * m2) * climb_fpm / V + drag_now()) / 2;
    double sum_n1 = 0;
    for (int e = 0; e < 2; ++e) {
        double lo = 0, hi = 1, mid = 0.5, n1 = 0;
        for (int i = 0; i < 10; ++i) {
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
