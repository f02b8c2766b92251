/*
 * Works out the pitch, guidance, flight path, runway and rotation cues for one update of the
 * head-up display. The functions write their results into g_hgs and take values that would
 * otherwise depend on each other, such as the flight path symbol and the guidance cue, from
 * g_hgs_previous. Latches, countdowns and states in the globals below carry each law from one
 * update to the next, so a function called twice in an update would advance its blend or ramp
 * twice. Pitch, on-ground state, runway length and acceleration are read from g_hgs and must be
 * filled in before these functions run.
 */
#include "hud/hgs_cues.h"
#include "base/load_values.h"

#include <algorithm>
#include <cmath>

#include "base/numeric.h"
#include "base/units.h"
#include "hud/hgs_data.h"
#include "systems/irs_test_hold.h"

uint8_t g_hgs_toga_latch;
uint8_t g_hgs_flare_captured;
uint8_t g_hgs_fpv_case_latch;
int32_t g_hgs_fpv_countdown;
HgsRollState g_hgs_roll_state;
// Highest ground speed of the current takeoff roll in knots, zero outside kAccelerating.
double g_hgs_peak_ground_speed;
uint8_t g_hgs_rollout_latch;
HgsDecelState g_hgs_decel_state;
int32_t g_hgs_rotation_countdown = -1;
double g_hgs_rotation_start;

namespace {

// Marks a pitch cue as absent, because zero is a real cue angle.
constexpr float kNoCue = -1000.0f;
// Serves as both the largest move per update and the capture tolerance. A gap of 1 degree takes
// about 67 updates to close.
constexpr double kFlareStep = 0.015;
constexpr int32_t kBlendUpdates = 10;
constexpr int32_t kRotationUpdates = 72;
constexpr double kRotationTarget = 8.0;

// A NaN fails both comparisons and comes back unchanged, so callers test for finite commands
// first.
double clampd(double v, double lo, double hi) { return v < lo ? lo : v > hi ? hi : v; }
// The aircraft lies between two points when the courses to them point apart.
bool between(const LatLon* aircraft, const LatLon* a, const LatLon* b) {
    // The cosine removes the wrap at 360. Courses of 10 and 190 give -1, so the aircraft is
    // between the points; 350 and 10 give about 0.94, so it is not.
    return std::cos((gc_initial_course(aircraft, a) - gc_initial_course(aircraft, b)) * kPi / 180) <= 0;
}
bool fcc_operational(const HgsInputs& in) { return in.fcc_operational[0] || in.fcc_operational[1]; }

}  // namespace

// Solves the spherical right triangle: the sine of the offset is the sine of the distance a to p
// times the sine of the angle between the two courses. Distances are turned into radians of arc
// first and back into NM at the end.
double hgs_cross_track_nm(const LatLon* a, const LatLon* b, const LatLon* p) {
    const double rad = kPi / 180.0, nm_per_rad = 180.0 * 60.0 / kPi;
    double d = gc_distance_nm(a, p) / nm_per_rad;
    double diff = (gc_initial_course(a, p) - gc_initial_course(a, b)) * rad;
    return safe_asin(std::sin(diff) * std::sin(d)) * nm_per_rad;
}

void hgs_toga_cue() {
    HgsData& h = g_hgs;
    const HgsData& p = g_hgs_previous;
    // Once set, the latch ignores speed and guidance and drops only when the previous pitch
    // annunciation leaves 1. Without it the cue would vanish as soon as the guidance came back
    // above -10.
    if (g_hgs_toga_latch) {
        if (p.fma_pitch != 1) g_hgs_toga_latch = 0;
    } else if (h.ground_speed_kt > 65 && p.fma_pitch == 1 && p.guidance_pitch < -10) {
        g_hgs_toga_latch = 1;
    }
    // In the air the previous flight path offset is taken out of the cue; on the ground it is not.
    if (g_hgs_toga_latch)
        h.toga_pitch_cue = h.on_ground == 1 ? p.guidance_pitch + h.pitch_deg
                                            : p.guidance_pitch + h.pitch_deg - p.fpv_pitch;
    else
        h.toga_pitch_cue = kNoCue;
    h.aux_cue = kNoCue;
}

void hgs_guidance_cue(const HgsInputs& in, const HgsCueContext& c) {
    HgsData& h = g_hgs;
    const HgsData& p = g_hgs_previous;
    const double P = h.pitch_deg, F = in.fpa, D = p.radio_alt_ft;
    const bool engaged = in.ap_engaged[0] || in.ap_engaged[1] || in.cws_engaged[0] || in.cws_engaged[1];
    bool available = false, vertical_valid = false, fd_branch = false;
    double cmd = 0.0;
    // With no autopilot or CWS engaged, pitch code 6 or roll code 5 alone is enough to withhold
    // the director commands.
    if (engaged || (in.afds_pitch_code != 6 && in.afds_roll_code != 5)) {
        const bool flare_lost = in.afds_pitch_code == 5 && in.flare_state == 3 && !in.opt_fail_op_autoland;
        available = !(flare_lost || in.gpws_bank_alert);
        if (available && in.fd_valid && in.afds_pitch_code != 0 && std::isfinite(in.fd_pitch_cmd) && std::isfinite(F)) {
            // The command is taken relative to the flight path angle and its sign is turned. A
            // command of 5 with a path of 2 gives -3.
            cmd = -clampd(in.fd_pitch_cmd - F, -15, 15);
            h.guidance_pitch = hgs_field(cmd);
            g_hgs_flare_captured = 0;
            vertical_valid = fd_branch = true;
        }
    }
    // With no director command, pitch guidance is valid only while the flare law below can supply
    // it.
    if (!fd_branch) {
        if (c.no_flare) g_hgs_flare_captured = 0;
        vertical_valid = !c.no_flare;
    }
    // Read after the director branch has had its chance to clear the flag, so a valid director
    // command makes the flare law step instead of following the target directly.
    const bool captured = g_hgs_flare_captured != 0;
    if (c.no_flare) {
        g_hgs_flare_captured = 0;
        // Outside the flare the command is placed relative to the flight path symbol, using the
        // symbol's position from the previous update.
        if (fd_branch && c.pitch_usable) h.guidance_pitch = hgs_field(cmd + p.fpv_pitch);
    } else {
        double a, b;
        if (h.on_ground) {
            a = -P;
            b = 1.5;
        } else {
            // Above 50 ft the target starts 0.2 below the flight path and reaches it at 40 ft.
            a = p.fpv_pitch - (0.2 - (clampd(D, 40, 50) - 40) / 10 * 0.2);
            // The term above takes nothing from the symbol's position at 50 ft, 0.1 at 45 ft and
            // 0.2 at 40 ft or below. This second bound equals the symbol position for a flight
            // path of -0.5 degrees, and the larger of the two is used.
            b = 0.5 - P;
        }
        const double t = std::max(a, b);
        if (captured) {
            h.guidance_pitch = hgs_field(t);
        } else {
            const double prev = p.guidance_pitch;
            // Capture takes effect on the next update at the earliest; this update still makes its
            // step below.
            if (std::fabs(prev - t) < kFlareStep) g_hgs_flare_captured = 1;
            if (prev > t) h.guidance_pitch = hgs_field(prev - kFlareStep);
            else if (prev < t) h.guidance_pitch = hgs_field(prev + kFlareStep);
        }
    }
    h.guidance_pitch_invalid = vertical_valid ? 0 : 1;
    bool lateral_valid;
    if (available && in.roll_guidance_valid && in.afds_roll_code != 0 && std::isfinite(in.fd_roll_cmd)) {
        // Converts the roll error into a sideways offset from the drift position. A roll of 5
        // against a command of -5 gives 10 / 2.5 = 4, then 4.8; the offset is limited to 12 either
        // way.
        h.guidance_lateral = hgs_field(p.drift_deg + 1.2 * clampd((c.roll - in.fd_roll_cmd) / 2.5, -10, 10));
        lateral_valid = true;
    } else {
        lateral_valid = !c.no_flare;
    }
    // In the flare the cue sits on the drift position, replacing any roll command written above.
    if (!c.no_flare) h.guidance_lateral = p.drift_deg;
    h.guidance_lateral_invalid = lateral_valid ? 0 : 1;
    h.guidance_valid = vertical_valid && lateral_valid;
}

void hgs_flight_path(const HgsInputs& in, const HgsCueContext& c) {
    HgsData& h = g_hgs;
    // Counted down before the case is chosen, so a blend started below uses the full 10 in its
    // first update and 9 in the next.
    if (g_hgs_fpv_countdown > 0) --g_hgs_fpv_countdown;
    double k = g_hgs_fpv_countdown;
    const double P = h.pitch_deg, F = std::isfinite(in.fpa) ? in.fpa : 0.0;
    if (fcc_operational(in)) {
        double v;
        int32_t blend_case;
        // On the ground the symbol leaves its fixed reference once pitch_deg is below -3, before
        // lift-off.
        if ((h.on_ground && P < -3) || !h.on_ground) {
            if (g_hgs_fpv_case_latch != 1) {
                g_hgs_fpv_case_latch = 1;
                g_hgs_fpv_countdown = kBlendUpdates;
                k = kBlendUpdates;
            }
            // Blends from the ground reference of 1.5 to the negated flight path angle. With F =
            // 3, v is 1.5 at k = 10, -0.75 at k = 5 and -3 at k = 0.
            v = k / kBlendUpdates * (F + 1.5) - F;
            blend_case = h.on_ground ? 1 : 3;
        } else {
            if (g_hgs_fpv_case_latch) {
                g_hgs_fpv_case_latch = 0;
                g_hgs_fpv_countdown = kBlendUpdates;
                k = kBlendUpdates;
            }
            // The reverse blend, from -F at k = 10 to 1.5 at k = 0.
            v = 1.5 - k / kBlendUpdates * (F + 1.5);
            blend_case = 2;
        }
        h.fpv_pitch = hgs_field(v);
        h.fpv_blend_case = hgs_field(blend_case);
        // Makes the symbol relative to the aircraft's pitch: v = -3 with P = -5 gives 2. On the
        // ground in the flare regime the blend is bypassed and the symbol stays at -P.
        if (c.pitch_usable) h.fpv_pitch = hgs_field(!c.no_flare && h.on_ground == 1 ? -P : v - P);
    } else {
        h.fpv_blend_case = 4;
        h.fpv_pitch = 0;
    }
    const int32_t st = in.irs_state[0];
    const bool drift_ok = st >= 4 && st <= 6 && std::isfinite(in.irs_track) && std::isfinite(in.irs_heading);
    if (drift_ok) {
        const int side = in.irs_transfer == 2 ? 1 : 0;
        // The test heading replaces only the heading; the track stays live, so the drift shown in
        // the test depends on both.
        double t = in.irs_track, hd = in.adiru_test[side] ? kIrsTestHeading : in.irs_heading;
        if (in.heading_ref_flag) {
            t = normalise_angle_360(t + in.magvar);
            hd = normalise_angle_360(hd + in.magvar);
        }
        // Written only with usable IRS data; otherwise drift_deg is left alone and fpv_state below
        // goes to 0.
        h.drift_deg = hgs_field(normalise_angle_360(t - hd));
    }
    if (!fcc_operational(in) || !drift_ok) h.fpv_state = 0;
    else h.fpv_state = h.mode == 1 || h.mode == 3 ? 3 : 2;
}

// Gives the distance to the far end in metres, in steps of 50. It is -1 when there is no valid
// position, threshold or length, and the full runway length when the aircraft is not over the
// runway.
void hgs_runway_remaining(const HgsInputs& in) {
    HgsData& h = g_hgs;
    const LatLon thr = in.fmc_threshold;
    if (latlon_valid(&in.position) && latlon_valid(&thr)) {
        const double len = g_hgs_runway_length_ft / kFeetPerMetre + 0.5;
        if (len < 1) {
            h.runway_remaining_m = -1;
        } else {
            const LatLon end = gc_destination(&thr, g_hgs_previous.rwy_heading_deg + in.magvar, len / kMetresPerNm);
            // Either side of the centre line counts as on it.
            const bool on_line = std::fabs(hgs_cross_track_nm(&thr, &end, &in.position)) < 0.25;
            if (between(&in.position, &thr, &end) && on_line) {
                const double m = len - gc_along_track(&thr, &end, &in.position) * kMetresPerNm + 0.5;
                // Rounds to the nearest 50 m: 1234 becomes 1250 and 1220 becomes 1200. A negative
                // distance becomes 0.
                if (m <= h.runway_length_m)
                    h.runway_remaining_m = m < 0 ? 0 : static_cast<int32_t>(m / 50 + 0.5) * 50;
                else
                    h.runway_remaining_m = h.runway_length_m;
            } else {
                h.runway_remaining_m = h.runway_length_m;
            }
        }
    } else {
        h.runway_remaining_m = -1;
    }
    if (in.afds_pitch_code == 7 && h.on_ground == 1) h.spare_flag = 0;
}

// Picks a runway, tracks the takeoff roll and the landing rollout, then derives the deceleration
// scale. In stop_scale_ft, -3 means no scale, -2 accelerating, -1 no usable prediction, and zero
// or more a scale position.
void hgs_rollout(const HgsInputs& in) {
    HgsData& h = g_hgs;
    const double gs = std::isfinite(in.ground_speed) ? in.ground_speed : 0.0;
    const double gs_prev = std::isfinite(in.ground_speed_prev) ? in.ground_speed_prev : 0.0;
    const bool route = in.active_route == 1 || in.active_route == 2;
    const bool runway_conditions = route && latlon_valid(&in.position) && in.irs_state[0] == 6;
    LatLon q = kUnsetPosition;
    int32_t course = 0;
    double magvar = 0.0;
    if (runway_conditions) {
        const bool o = in.origin_valid && latlon_valid(&in.origin_threshold);
        const bool n = in.dest_valid && latlon_valid(&in.dest_threshold);
        // With both ends of the route valid the nearer threshold wins, and a tie goes to the
        // origin.
        bool use_dest = n;
        if (o && n)
            use_dest =
                gc_distance_nm(&in.position, &in.origin_threshold) > gc_distance_nm(&in.position, &in.dest_threshold);
        if (o || n) {
            q = use_dest ? in.dest_threshold : in.origin_threshold;
            course = use_dest ? in.dest_course : in.origin_course;
            magvar = use_dest ? in.dest_magvar : in.origin_magvar;
        }
    }
    bool near = false;
    double d1 = 0.0, d2 = 0.0;
    LatLon end = kUnsetPosition;
    if (latlon_valid(&q) && h.runway_length_m > 0) {
        end = gc_destination(&q, course - magvar, h.runway_length_m / 1000.0 / 1.852);
        d2 = hgs_cross_track_nm(&q, &end, &in.position);
        d1 = gc_along_track(&q, &end, &in.position);
        near = std::fabs(d2) < 0.5 && std::fabs(d1) < 5;
    }
    if (!runway_conditions) {
        h.stop_scale_ft = -3;
        g_hgs_roll_state = HgsRollState::kIdle;
        g_hgs_peak_ground_speed = 0;
        g_hgs_rollout_latch = 0;
    } else {
        if (!in.on_ground[0] || gs < 40 || !near) {
            g_hgs_roll_state = HgsRollState::kIdle;
            g_hgs_peak_ground_speed = 0;
        } else if (g_hgs_roll_state == HgsRollState::kIdle) {
            // Only an upward crossing of 40 kt starts a takeoff roll. A landing arrives faster
            // than that and is picked up by g_hgs_rollout_latch instead.
            if (gs_prev <= 40 && gs > 40) {
                g_hgs_roll_state = HgsRollState::kAccelerating;
                g_hgs_peak_ground_speed = gs;
            } else {
                g_hgs_peak_ground_speed = 0;
            }
        } else if (g_hgs_roll_state == HgsRollState::kAccelerating) {
            // A drop of more than 7 kt from the peak ends the acceleration: after a peak of 100,
            // 93 does not but 92 does. Speeding up again does not return to kAccelerating; the
            // state must first go back to kIdle.
            if (g_hgs_peak_ground_speed - gs > 7) {
                g_hgs_roll_state = HgsRollState::kDecelerating;
                g_hgs_peak_ground_speed = 0;
            } else if (gs > g_hgs_peak_ground_speed) {
                g_hgs_peak_ground_speed = gs;
            }
        } else {
            g_hgs_peak_ground_speed = 0;
        }
        // The latch needs more than 80 kt to set but holds down to 25 kt, so the scale stays up
        // through the slow part of the rollout.
        if (!in.on_ground[0] || gs < 25 || !near) {
            g_hgs_rollout_latch = 0;
        } else if (!g_hgs_rollout_latch && (!in.on_ground_at_start || in.ground_update_count <= 29) && !in.paused &&
                   !in.slewing && gs > 80) {
            g_hgs_rollout_latch = 1;
        }
        if (!near) {
            h.stop_scale_ft = -3;
        } else if (g_hgs_roll_state == HgsRollState::kDecelerating || g_hgs_rollout_latch) {
            const double a = h.accel_ftps2 * kMetresPerFoot;
            // Without deceleration there is no stopping point, and this branch also keeps a zero
            // from reaching the division below.
            if (a >= 0) {
                h.stop_scale_ft = 10000;
            } else {
                if (between(&in.position, &q, &end) && d2 < 0.5) {
                    const double v = (in.tailwind_kt + in.cas) * 1.852 * 1000 / 3600;
                    const double t = std::fabs(v / a);
                    // Stopping distance at constant deceleration. With v = 60 m/s and a = -3, t is
                    // 20 s and the distance is -600 + 1200 = 600 m.
                    const double stop = 0.5 * a * t * t + v * t;
                    const double left = h.runway_length_m - d1 * kMetresPerNm - stop;
                    // Scale position from the runway left after the stop: 2000 ft left gives 6000,
                    // 8000 ft or more gives 0, and an overrun of 500 ft gives 8500.
                    h.stop_scale_ft = std::max(0.0, 8000 - left * kFeetPerMetre);
                    if (!std::isfinite(h.stop_scale_ft)) h.stop_scale_ft = -1;
                } else {
                    h.stop_scale_ft = -1;
                }
            }
        } else if (g_hgs_roll_state == HgsRollState::kAccelerating) {
            h.stop_scale_ft = -2;
        } else {
            h.stop_scale_ft = -3;
        }
    }
    // Pausing or slewing freezes the enable state and its output, although the scale value above
    // has already been updated.
    if (in.paused || in.slewing) return;
    // Only -3 gives 0; the -2 and -1 codes still count as a scale.
    const uint8_t z = h.stop_scale_ft >= -2 ? 1 : 0;
    const bool ra_low = in.ra_valid[0] && in.radio_altitude[0] < 400;
    switch (g_hgs_decel_state) {
    case HgsDecelState::kIdle:
        if (in.on_ground[0] && gs > 25) {
            g_hgs_decel_state = HgsDecelState::kOnGround;
            h.stop_scale_enable = z;
        } else if (!in.on_ground[0] && ra_low) {
            g_hgs_decel_state = HgsDecelState::kLowApproach;
            h.stop_scale_enable = z;
        } else {
            h.stop_scale_enable = 1;
        }
        break;
    case HgsDecelState::kOnGround:
        if (gs < 25 || !in.on_ground[0]) {
            g_hgs_decel_state = HgsDecelState::kIdle;
            h.stop_scale_enable = 1;
        } else {
            h.stop_scale_enable = z;
        }
        break;
    case HgsDecelState::kLowApproach:
        // Touchdown does not end this state. It lasts until the aircraft slows below 25 kt or the
        // radio altitude becomes invalid or passes 400 ft.
        if (gs < 25 || !in.ra_valid[0] || in.radio_altitude[0] > 400) {
            g_hgs_decel_state = HgsDecelState::kIdle;
            h.stop_scale_enable = 1;
        } else {
            h.stop_scale_enable = z;
        }
        break;
    }
}

void hgs_rotation_cue(const HgsInputs& in) {
    HgsData& h = g_hgs;
    if (in.vr == -1 || !in.vr_set || !in.takeoff_bugs_shown) {
        g_hgs_rotation_countdown = -1;
        h.rotation_cue = kNoCue;
        g_hgs_rotation_start = 0;
        return;
    }
    // Starts on the one update in which the airspeed passes VR, so airspeed that is already above
    // VR when the bugs appear shows no cue.
    if (in.cas_prev <= in.vr && in.cas > in.vr) {
        g_hgs_rotation_countdown = kRotationUpdates;
        g_hgs_rotation_start = -h.pitch_deg;
    } else {
        // Stops at 0 instead of running on to -1, which keeps the cue at its target after the ramp
        // ends.
        if (g_hgs_rotation_countdown >= 1) --g_hgs_rotation_countdown;
        if (g_hgs_rotation_countdown < 0) {
            h.rotation_cue = kNoCue;
            g_hgs_rotation_start = 0;
            return;
        }
    }
    const double k = g_hgs_rotation_countdown;
    // Ramps from the pitch at VR to 8 degrees. Starting from 0, the cue is 0 at k = 72, 4 at k =
    // 36 and 8 at k = 0, and it never goes below 0.
    h.rotation_cue = std::max(0.0, k / kRotationUpdates * (g_hgs_rotation_start - kRotationTarget) + kRotationTarget);
}

// Names all ten state variables defined at the top.
LOAD_VALUES(g_hgs_decel_state, g_hgs_flare_captured, g_hgs_fpv_case_latch, g_hgs_fpv_countdown, g_hgs_peak_ground_speed,
            g_hgs_roll_state, g_hgs_rollout_latch, g_hgs_rotation_countdown, g_hgs_rotation_start, g_hgs_toga_latch)
