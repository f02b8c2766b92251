/*
 * Moves the exterior model's spoilers, control surfaces, cowls, gear, wings, wipers and brake and
 * engine effects. A kStep pass advances positions toward targets worked out from simulator tokens
 * and system globals; other passes write the positions out without advancing them. The state lives
 * in g_exterior_airframe, reached here as A, and in shared globals such as the spoiler, aileron
 * and gear positions. Rates are per step, not per second, so motion speed depends on how often
 * kStep comes. In the wing code the order counts: load samples feed turbulence(), whose intensity
 * feeds oscillation(), whose result bends the wings.
 */
#include <algorithm>
#include <cmath>

#include "animation/animation.h"
#include "animation/exterior/exterior_motion.h"
#include "animation/exterior/exterior_write.h"
#include "animation/vc_tuning.h"
#include "autoflight/autoflight.h"
#include "base/load_values.h"
#include "base/units.h"
#include "controls/ground_items_records.h"
#include "controls/systems_panels/anti_ice_panel_records.h"
#include "perf/wind_components.h"
#include "platform/win.h"
#include "sim/aircraft_config.h"
#include "sim/gear_position.h"
#include "sim/sim_mirror.h"
#include "sim/sim_state.h"
#include "sound/sound_play.h"
#include "systems/air_conditioning.h"
#include "systems/apu.h"
#include "systems/pressurisation.h"
#include "systems/electrical.h"
#include "systems/engines.h"
#include "systems/fire_protection.h"
#include "systems/flaps.h"
#include "systems/flight_controls.h"
#include "systems/gear.h"
#include "systems/gear_step.h"
#include "systems/hydraulics.h"
#include "systems/power_gate.h"
#include "systems/lever_records.h"

ExteriorAirframe g_exterior_airframe;
// A sliding window with the oldest sample first: wings() shifts it down by one each step and puts
// the newest at the end.
double g_load_deviation[kLoadDeviationSamples];

LOAD_VALUES(g_exterior_airframe, g_load_deviation)

namespace {

// The wipers' power: breaker and bus per side.
constexpr int kBrkWiperLeft = 628, kBrkWiperRight = 626;
constexpr int kSpoilerCount = 12;
constexpr double kSpoilerLimit = 60.0, kSpoilerSlew = 6.0;
constexpr double kYokeStep = 0.6;
// At this rate a leg needs 250 steps to fall from 0 to 100.
constexpr double kFreeFallPerUpdate = 0.4;
// More than a leg travels in an update: the simulator placed the aircraft anew, which no lack of pressure holds.
constexpr double kGearJump = 25.0;
// Steering angle at either end of the range; gear() maps -78 to 0, straight ahead to 100 and +78
// to 200.
constexpr double kSteeringTravel = 78.0;

ExteriorAirframe& A = g_exterior_airframe;

// Never overshoots: the last step is cut short so that the value lands exactly on the target.
double move_toward(double value, double target, double by) {
    return value < target ? std::min(target, value + by) : std::max(target, value - by);
}

// A token without a record counts as 0, so averages built on it still work but are halved.
double previous_of(int32_t token) {
    const TokenVar* t = token_record(token);
    return t ? t->previous.n : 0.0;
}

// Takes the airspeed scaling back out of a token. A factor of 0 returns the value unchanged
// instead of dividing by zero.
double undivided(double value, double factor) { return factor != 0.0 ? value / factor : value; }

// Both tests compare exactly, so a token value other than 0 or 1 makes on_ground() and airborne()
// false together; callers must not treat one as the negation of the other.
bool on_ground() { return g_tok_on_ground.value.n == 1.0; }
bool airborne() { return g_tok_on_ground.value.n == 0.0; }

struct Trio {
    double outer, middle, inner;
};

// Takes the size of r and ignores its sign; the caller picks the side. Nothing rises up to 10,
// then two straight segments meet at 30 and end at 70. For r = -20 the shares are 1.75, 2.75 and
// 5.25; from 70 on they stay at 33, 33 and 38, the limits spoilers() applies to each pair.
Trio roll_share(double r) {
    const double m = std::fabs(r);
    if (m <= 10.0) return {0, 0, 0};
    if (m < 30.0) return {3.5 * (m - 10) / 20, 5.5 * (m - 10) / 20, 10.5 * (m - 10) / 20};
    const double a = std::min(m, 70.0) - 30.0;
    return {3.5 + 29.5 * a / 40, 5.5 + 27.5 * a / 40, 10.5 + 27.5 * a / 40};
}

// Two segments that meet at lever 149. A lever of 92 gives x = 0.5 and so 8.5, 9.5 and 12; at 224
// the shares reach 33, 33 and 38.
Trio speedbrake_share(double lever) {
    if (lever <= 35.0) return {0, 0, 0};
    if (lever <= 149.0) {
        const double x = (lever - 35.0) / 114.0;
        return {17 * x, 19 * x, 24 * x};
    }
    const double w = (lever - 149.0) / 75.0;
    return {17 + 16 * w, 19 + 14 * w, 24 + 14 * w};
}

// What one side of a pair exceeds is taken off the other; first is limited first.
void limit_pair(double& first, double& second, double limit) {
    // With a limit of 33, a pair of 40 and 10 becomes 33 and 3, which keeps the difference between
    // the sides. The reduced side can go below 0, so the caller has to clamp it afterwards.
    if (first > limit) {
        second -= first - limit;
        first = limit;
    }
    if (second > limit) {
        first -= second - limit;
        second = limit;
    }
}

// Chooses the hydraulic system per panel: true follows g_spoiler_sys_a_ok, false
// g_spoiler_sys_b_ok. The table is mirror-symmetric, so losing one system leaves matching panels
// working on both sides.
constexpr bool kGroupA[kSpoilerCount] = {true, true, false, true, false, true, true, false, true, false, true, true};

void spoilers(AnimationPass pass) {
    // While paused nothing is written either, whatever the pass.
    if (g_sim_paused) return;
    if (pass == AnimationPass::kStep) {
        const double f = surface_scale_by_airspeed_b();
        // Normalises the aileron token so that half the combined up and down travel gives 107.5.
        // roll_share() saturates at 70, so full roll spoiler comes well before full aileron.
        const double r = undivided(tok(kTokAileron), f) / (aileron_up_limit() + aileron_down_limit()) * 2 * 107.5;
        const Trio roll = roll_share(r);
        const Trio none{0, 0, 0};
        const Trio left_roll = r < 0 ? roll : none, right_roll = r > 0 ? roll : none;
        const double lever = g_speedbrake_lever;
        const Trio brake = speedbrake_share(lever);
        // The ground panels need both weight on wheels and the lever beyond 135.333, so in the air
        // their target remains 0 at every lever position.
        const bool ground = on_ground() && lever > 135.333;
        double lo = left_roll.outer + brake.outer, ro = right_roll.outer + brake.outer;
        double lm = left_roll.middle + brake.middle, rm = right_roll.middle + brake.middle;
        double li = left_roll.inner + brake.inner, ri = right_roll.inner + brake.inner;
        limit_pair(lo, ro, 33.0);
        limit_pair(rm, lm, 33.0);
        // The inner panels are limited twice, on separate copies, because the two panels of a side
        // belong to different pairs and each pair starts with the opposite side.
        double li1 = li, ri1 = ri, li2 = li, ri2 = ri;
        limit_pair(li1, ri1, 38.0);
        limit_pair(ri2, li2, 38.0);
        const double g_outer = ground ? 60.0 : 0.0, g_inner = ground ? 52.0 : 0.0;
        // Ordered from the left wing tip to the right one, matching kGroupA and kNames. The first,
        // last and two middle entries are the ground panels; the right side's entries mirror the
        // left's.
        double target[kSpoilerCount] = {g_outer, lo, lm, li1, li2, g_inner, g_inner, ri2, ri1, rm, ro, g_outer};
        for (int i = 0; i < kSpoilerCount; ++i) {
            double& now = g_spoiler_panel_pos[i];
            double t = std::clamp(target[i], 0.0, kSpoilerLimit);
            // Without pressure the panel ignores the command and sinks: the target is one below
            // the present position, and the smoothing below turns that into 0.7 a step, so 10
            // becomes 9.3. At 0 it stays.
            if (!(kGroupA[i] ? g_spoiler_sys_a_ok : g_spoiler_sys_b_ok)) t = std::max(0.0, now - 1.0);
            // The slew limit is applied before the 0.7 weight, so a panel really moves at most 4.2
            // a step. From 0 toward 33 the target is cut to 6 and the new position is 4.2.
            now = 0.3 * now + 0.7 * std::clamp(t, now - kSpoilerSlew, now + kSpoilerSlew);
        }
        // The maximum is taken over the four flight panels of each side; the ground panels at
        // indices 0, 5, 6 and 11 are left out.
        g_flt_spoiler_pos_l = *std::max_element(g_spoiler_panel_pos + 1, g_spoiler_panel_pos + 5);
        g_flt_spoiler_pos_r = *std::max_element(g_spoiler_panel_pos + 7, g_spoiler_panel_pos + 11);
    }
    static const char* const kNames[kSpoilerCount] = {
        "Animation_Spoiler_01_VAL", "Animation_Spoiler_02_VAL", "Animation_Spoiler_03_VAL", "Animation_Spoiler_04_VAL",
        "Animation_Spoiler_05_VAL", "Animation_Spoiler_06_VAL", "Animation_Spoiler_07_VAL", "Animation_Spoiler_08_VAL",
        "Animation_Spoiler_09_VAL", "Animation_Spoiler_10_VAL", "Animation_Spoiler_11_VAL", "Animation_Spoiler_12_VAL"};
    for (int i = 0; i < kSpoilerCount; ++i) ext_set_every(A.spoilers[i], g_spoiler_panel_pos[i] * 2, kNames[i]);
}

// The yoke follows the autopilot's command damped and slew-limited while a mode flies it.
double yoke(double previous, double target, bool damped) {
    if (!damped) return target;
    // The damper k is the weight of the old position. With k = 0.5, a move from 50 toward 60 would
    // give 55, and the limit then cuts it to 50.6.
    const double k = g_vc_yoke_damper;
    return std::clamp((1 - k) * target + k * previous, previous - kYokeStep, previous + kYokeStep);
}

bool autopilot_engaged() { return g_ap_cmd_a || g_ap_cmd_b || g_ap_cws_a || g_ap_cws_b; }
bool flaps_up() { return g_te_flap_left == 0.0 && g_te_flap_right == 0.0; }
bool primary_power() { return g_flt_ctl_a_pressurised || g_flt_ctl_b_pressurised; }

double elevator_input() {
    return undivided((tok(kTokElevator) + previous_of(kTokElevator)) / 2, surface_scale_by_airspeed_b());
}

void surfaces(AnimationPass pass) {
    if (pass == AnimationPass::kStep) {
        const double f = surface_scale_by_airspeed_b();
        // The token is averaged with its previous value to smooth the input. Trim is added after
        // the airspeed scaling is removed, since it is not divided by that factor.
        const double s = tok(kTokAileronTrim) + undivided((tok(kTokAileron) + previous_of(kTokAileron)) / 2, f);
        const double h = (aileron_up_limit() + aileron_down_limit()) / 2;
        const bool roll_damped = g_afds_roll_mode != 0 && autopilot_engaged();
        // 50 is neutral and the sides move oppositely: with s at half of h, the left goes to 25
        // and the right to 75.
        g_aileron_pos_l = yoke(g_aileron_pos_l, std::clamp(50 - 50 * s / h, 0.0, 100.0), roll_damped);
        g_aileron_pos_r = yoke(g_aileron_pos_r, std::clamp(50 + 50 * s / h, 0.0, 100.0), roll_damped);
        const double ail[2] = {g_aileron_pos_l, g_aileron_pos_r};
        for (int n = 0; n < 2; ++n) {
            // With flaps fully up the tab moves against its aileron, 30 giving 70. With flaps out
            // it moves with the aileron while either flight control system has pressure, otherwise
            // its target is 0.
            const double tab = flaps_up() ? 100 - ail[n] : (primary_power() ? ail[n] : 0.0);
            // Closes a fifth of the remaining gap per step: from 50 toward 100 the tab first goes
            // to 60, then to 68.
            A.aileron_tabs[n].current = 0.8 * A.aileron_tabs[n].current + 0.2 * tab;
        }
        g_rudder_anim =
            std::clamp((undivided(tok(kTokRudder), surface_scale_by_airspeed_a()) / rudder_limit() + 1) * 50, 0.0, 100.0);
        const double t = elevator_trim_limit();
        // Inverted scale: zero trim gives 50, trim at +t gives 0 and at -t gives 100.
        const double stab = std::clamp(100 - (t + tok(kTokElevatorTrim)) / (2 * t) * 100, 0.0, 100.0);
        A.stabilizer[0].current = A.stabilizer[1].current = stab;
        const double e = elevator_input();
        // The up and down limits may differ, so the divisor follows the sign of e; each direction
        // then uses its full half of the scale around 50.
        const double target = std::clamp(50 - 50 * e / (e < 0 ? elevator_down_limit() : elevator_up_limit()), 0.0, 100.0);
        const bool pitch_damped = g_afds_pitch_mode != PitchMode{} && autopilot_engaged();
        for (VcChannel& ch : A.elevators) ch.current = yoke(ch.current, target, pitch_damped);
        g_elevator_pos = A.elevators[0].current;
        // Same rule as for the aileron tabs: opposite to the elevator with flaps up, along with it
        // with flaps out and pressure, neutral without. The sign of th, not of e, picks the limit
        // used as reference.
        const double th = flaps_up() ? -0.75 * e : (primary_power() ? 0.5 * e : 0.0);
        const double ref = 0.75 * (th < 0 ? elevator_down_limit() : elevator_up_limit());
        for (VcChannel& ch : A.elevator_tabs) ch.current = 0.8 * ch.current + 0.2 * (50 - 50 * th / ref);
    }
    ext_set_every(A.ailerons[0], g_aileron_pos_l, "Animation_Aileron_1_VAL");
    ext_set_every(A.ailerons[1], g_aileron_pos_r, "Animation_Aileron_2_VAL");
    ext_write_every(A.aileron_tabs[0], "Animation_AileronTab_1_VAL");
    ext_write_every(A.aileron_tabs[1], "Animation_AileronTab_2_VAL");
    ext_set_every(A.rudder, g_rudder_anim, "Animation_Rudder_VAL");
    ext_write_every(A.stabilizer[0], "Animation_Stabilizer_1_VAL");
    ext_write_every(A.stabilizer[1], "Animation_Stabilizer_2_VAL");
    ext_set_every(A.stabilizer_shake[0], 0.0, "Animation_Stabilizer_1_Shake_VAL");
    ext_set_every(A.stabilizer_shake[1], 0.0, "Animation_Stabilizer_2_Shake_VAL");
    ext_write_every(A.elevators[0], "Animation_Elevator_1_VAL");
    ext_write_every(A.elevators[1], "Animation_Elevator_2_VAL");
    ext_write_every(A.elevator_tabs[0], "Animation_ElevatorTab_1_VAL");
    ext_write_every(A.elevator_tabs[1], "Animation_ElevatorTab_2_VAL");
}

void flaps_and_cowls(AnimationPass pass) {
    const bool step = pass == AnimationPass::kStep;
    ext_set_every(A.te_flaps[0], g_te_flap_left, "Animation_TE_Flap_1_VAL");
    ext_set_every(A.te_flaps[1], g_te_flap_right, "Animation_TE_Flap_2_VAL");
    ext_set_every(A.le_flaps[0], g_le_flap_left, "Animation_LE_Flap_1_VAL");
    ext_set_every(A.le_flaps[1], g_le_flap_right, "Animation_LE_Flap_2_VAL");
    ext_set_every(A.le_slats[0], g_le_slat_left, "Animation_LE_Slat_1_VAL");
    ext_set_every(A.le_slats[1], g_le_slat_right, "Animation_LE_Slat_2_VAL");
    if (step)
        for (int i = 0; i < 2; ++i) {
            const double target = g_le_flap_left > 0.0 ? A.reversers[i].current : 0.0;
            // Limited to 10 a step, so a full swing takes ten steps. The reverser position is read
            // before this function hands over the new sleeve position further down.
            A.reverse_flow[i].current = move_toward(A.reverse_flow[i].current, target, 10.0);
        }
    ext_write_every(A.reverse_flow[0], "Animation_LE_FLAPS_REV_Left_VAL");
    ext_write_every(A.reverse_flow[1], "Animation_LE_FLAPS_REV_Right_VAL");
    static const char* const kFan[4] = {"Animation_Engine_1_FanCowl_L_VAL", "Animation_Engine_1_FanCowl_R_VAL",
                                        "Animation_Engine_2_FanCowl_L_VAL", "Animation_Engine_2_FanCowl_R_VAL"};
    static const char* const kRev[4] = {"Animation_Engine_1_ReverserCowl_L_VAL", "Animation_Engine_1_ReverserCowl_R_VAL",
                                        "Animation_Engine_2_ReverserCowl_L_VAL", "Animation_Engine_2_ReverserCowl_R_VAL"};
    auto cowl = [&](VcChannel& ch, uint8_t& open, const char* name) {
        if (step) {
            // In flight the open request is dropped, so a cowl does not reopen after landing by
            // itself, and one more than 5 open snaps shut at once. On the ground it travels 2.5 a
            // step, 40 steps for the whole way.
            if (airborne()) {
                open = 0;
                if (ch.current > 5.0) ch.current = 0.0;
            } else {
                ch.current = move_toward(ch.current, open ? 100.0 : 0.0, 2.5);
            }
        }
        ext_write(ch, name, pass);
    };
    for (int i = 0; i < 4; ++i) cowl(A.fan_cowls[i], A.fan_cowl_open[i], kFan[i]);
    for (int i = 0; i < 4; ++i) cowl(A.reverser_cowls[i], A.reverser_cowl_open[i], kRev[i]);
    ext_set(A.reversers[0], g_reverser_sleeve[0], "Animation_Engine_1_Reverser_VAL", pass);
    ext_set(A.reversers[1], g_reverser_sleeve[1], "Animation_Engine_2_Reverser_VAL", pass);
}

// The gear follows the simulator's while its hydraulics hold it, on the ground and with the strut compressing;
// a leg whose uplock the alternate extension released falls free, and one neither holds nor releases stays,
// unless the simulator put it elsewhere at once.
void gear(AnimationPass pass) {
    double* const legs[3] = {&g_gear_pos_nose, &g_gear_pos_left, &g_gear_pos_right};
    const bool hydraulics = gear_hydraulic_pressure();
    if (pass == AnimationPass::kStep) {
        for (int g = 0; g < 3; ++g) {
            double& leg = *legs[g];
            // The comparison is with the simulator's own last position, not the shown leg, which
            // may have stayed behind. A change from 0 to 100 in one step counts as a jump; normal
            // travel below 25 a step does not.
            const bool jumped = std::fabs(g_gear_position[g] - A.gear_mirror_prev[g]) > kGearJump;
            // Stored on every step, whichever branch moves the leg; otherwise slow travel would
            // add up and later pass for a jump.
            A.gear_mirror_prev[g] = g_gear_position[g];
            if (hydraulics || on_ground() || g_gear_position[g] > 100.0) leg = g_gear_position[g];
            else if (g_manual_extension_active && g_uplock_released[g]) leg = std::min(100.0, leg + kFreeFallPerUpdate);
            else if (jumped) leg = g_gear_position[g];
        }
        // Without pressure the nose wheel keeps its last angle.
        if (hydraulics) A.steering.current = (g_steer_angle + kSteeringTravel) / (2 * kSteeringTravel) * 200.0;
    }
    ext_set_every(A.gear[0], g_gear_pos_nose, "Animation_Gear_C_VAL");
    ext_set_every(A.gear[1], g_gear_pos_left, "Animation_Gear_L_VAL");
    ext_set_every(A.gear[2], g_gear_pos_right, "Animation_Gear_R_VAL");
    ext_write_every(A.steering, "Animation_Gear_C_Angle_VAL");
}

void turbulence() {
    WingFlex& w = A.flex;
    double pos = 0, neg = 0;
    int np = 0, nn = 0;
    // Positive and negative samples are averaged separately. A sample of exactly 0 counts on the
    // negative side and lowers its mean.
    for (double d : g_load_deviation) {
        if (d > 0) {
            pos += d;
            ++np;
        } else {
            neg -= d;
            ++nn;
        }
    }
    w.pos_mean = np ? pos / np : 0.0;
    w.neg_mean = nn ? neg / nn : 0.0;
    // Turbulence needs both means above 0.025, so a steady pull alone does not start it. It ends
    // when either falls below 0.02; the gap between the two keeps the state from flickering.
    if (w.pos_mean > 0.025 && w.neg_mean > 0.025) w.turbulent = 1;
    else if (w.pos_mean < 0.02 || w.neg_mean < 0.02) w.turbulent = 0;
    if (w.turbulent) {
        // Means of 0.025 to 0.1 map to 0 to 1, so 0.0625 gives 0.5. Between the two thresholds the
        // result can be slightly negative, which oscillation() treats as no motion.
        w.intensity = (std::min(std::max(w.pos_mean, w.neg_mean), 0.1) - 0.025) / 0.075;
    } else {
        // After turbulence ends the motion fades by 0.005 a step instead of stopping.
        w.intensity -= 0.005;
        if (w.intensity <= 0.01) w.intensity = 0.0;
    }
}

// A taxi bump's shape over ground speed, peaking between 15 and 45 kt.
double bump(double gs, double peak) {
    // Valid from 5 to 80, the range its caller admits: the value is 0 at both ends and would be
    // negative outside. With a peak of 3, both 10 and 62.5 give 1.5.
    if (gs < 15.0) return peak * (gs - 5.0) / 10.0;
    if (gs <= 45.0) return peak;
    return -peak * (gs - 80.0) / 35.0;
}

double oscillation() {
    WingFlex& w = A.flex;
    // hold counts down to -1 while decay creeps back to 1 by about two percent a step, so a strong
    // gust dies away.
    if (w.hold >= 0) {
        --w.hold;
        if (w.decay > 1.0) w.decay = std::max(1.0, w.decay * 0.98);
        else if (w.decay < 1.0) w.decay = std::min(1.0, w.decay / 0.98);
    }
    const double gs = g_tok_ground_speed.value.n;
    double a = 0, s = 0;
    if (!airborne() && gs >= 5.0 && gs <= 80.0) {
        a = bump(gs, 3.0);
        s = bump(gs, 0.9);
    } else if ((airborne() || gs > 80.0) && w.intensity > 0.0) {
        // Boosts weak turbulence, 0.2 becoming 0.52. The boost does not compound, because
        // turbulence() recomputes the intensity each step while turbulent is set.
        if (w.turbulent && airborne()) w.intensity = std::min(1.0, w.intensity * (3 - 2 * w.intensity));
        a = 5 * w.intensity;
        s = 2.25 * w.intensity;
    } else {
        return 0.0;
    }
    const double step = std::min(1.75, s * w.step_factor);
    // A nonzero amplitude means the offset is rising to that peak; zero means it is falling back.
    if (w.amplitude != 0.0) {
        w.offset += step;
        if (w.offset >= w.amplitude) {
            // The overshoot is reflected to keep the rhythm: with a peak of 3, an offset of 3.4
            // becomes 2.6.
            w.offset = 2 * w.amplitude - w.offset;
            w.amplitude = 0.0;
            w.step_factor = w.decay;
        }
    } else {
        w.offset -= step;
        if (w.offset < 0.0) {
            w.offset = -w.offset;
            // A new gust is drawn once the last hold has run out: hold lies between 18 and 117
            // steps and decay between 1 and 3.
            if (w.hold < 1) {
                const int n = plat::crt_rand() % 100;
                w.hold = n + 18;
                w.decay = n / 99.0 * 2 + 1;
            }
            // decay acts twice and the cap of 7.5 sits between: a = 3 with decay 2 gives 6, then a
            // peak of 12.
            w.amplitude = std::min(7.5, a * w.decay) * w.decay;
            w.step_factor = w.decay;
        }
    }
    return -std::fabs(w.offset);
}

void wings(AnimationPass pass) {
    if (pass == AnimationPass::kStep) {
        const double bank = deg_to_rad(tok(kTokBank));
        const double c = std::cos(bank);
        std::copy(g_load_deviation + 1, g_load_deviation + kLoadDeviationSamples, g_load_deviation);
        // 1/cos(bank) is the load factor of a level turn, 2 at 60 degrees, so steady turns do not
        // register as turbulence.
        g_load_deviation[kLoadDeviationSamples - 1] = c != 0.0 ? tok(kTokLoadFactor) - 1 / c : 0.0;
        turbulence();
        const double contribution = oscillation();
        const double f = (std::clamp(g_tok_cas.value.n, 50.0, 150.0) - 50) / 100;
        const double tanks[2] = {tok(kTokFuelLevelLeft) / 8388608.0, tok(kTokFuelLevelRight) / 8388608.0};
        for (int i = 0; i < 2; ++i) {
            // Fuel holds the wing down: 20 with tanks at 0, 5 at 1. Airspeed between 50 and 150
            // then lifts it toward 100; half tanks at 100 give 12.5 + 87.5 * 0.5 = 56.25 before
            // the oscillation is added.
            const double b = 20 - 15 * tanks[i];
            A.wings[i].current = std::min(100.0, b + (100 - b) * f + contribution);
        }
    }
    ext_write_every(A.wings[0], "Animation_Wing_01_VAL");
    ext_write_every(A.wings[1], "Animation_Wing_02_VAL");
}

void fuselage(AnimationPass pass) {
    if (pass == AnimationPass::kStep) {
        A.radome.current = move_toward(A.radome.current, g_radome_open ? 100.0 : 0.0, 1.0);
        const bool down = g_gear_position[0] >= 100.0 || g_gear_position[1] >= 100.0 || g_gear_position[2] >= 100.0;
        const bool landing_flap = g_te_flap_left >= 160.0 || g_te_flap_right >= 160.0;
        if (!g_hyd_a_pressurised) {
            // Loss of system A pressure extends the skid regardless of gear and flaps, more slowly
            // than the powered 3.5 a step.
            A.tail_skid.current = move_toward(A.tail_skid.current, 100.0, 1.05);
            A.tail_skid_extended = 1;
        } else {
            A.tail_skid_extended = down && landing_flap;
            A.tail_skid.current = move_toward(A.tail_skid.current, A.tail_skid_extended ? 100.0 : 0.0, 3.5);
        }
    }
    ext_write(A.radome, "Animation_Radome_VAL", pass);
    ext_write(A.tail_skid, "Animation_Tail_Skid_VAL", pass);
    ext_set(A.ram_doors[0], g_ram_door_position[0], "Animation_RamAirDoor_FWD_L_VAL", pass);
    ext_set(A.ram_doors[1], g_ram_door_position[0], "Animation_RamAirDoor_AFT_L_VAL", pass);
    ext_set(A.ram_doors[2], g_ram_door_position[1], "Animation_RamAirDoor_FWD_R_VAL", pass);
    ext_set(A.ram_doors[3], g_ram_door_position[1], "Animation_RamAirDoor_AFT_R_VAL", pass);
    ext_set(A.outflow, g_outflow_valve * 100, "Animation_Outflow_Valve_VAL", pass);
}

// One wiper's sweep by its selector: 0 park finishes the sweep, 1 one sweep then a pause, 2 and 3 sweep on.
void wiper(WiperSweep& w, uint8_t selector) {
    if (selector == 1) {
        // The pause is counted down just while the selector is at 1; at other settings held has no
        // effect.
        if (w.timer >= 0 && --w.timer <= 0) w.held = 0;
        if (w.held) return;
    }
    if (selector == 0 && w.position == 0.0) return;
    const double rate = selector == 3 ? 18.0 : 10.0;
    if (!w.returning) {
        // The sound starts with a sweep leaving the rest position, once per sweep, and not while
        // parking.
        if (w.position == 0.0 && selector != 0) sound_play(selector == 3 ? "WiperFast" : "WiperSlow", 1);
        w.position = std::min(100.0, w.position + rate);
        if (w.position >= 100.0) w.returning = 1;
        return;
    }
    w.position = std::max(0.0, w.position - rate);
    if (w.position > 0.0) return;
    w.returning = 0;
    if (selector == 1) {
        // Set on arrival at rest, so the blade waits 126 steps there before the next sweep.
        w.timer = 126;
        w.held = 1;
    }
}

void wipers(AnimationPass pass) {
    const bool powered[2] = {elec_powered(kBrkWiperLeft, kBusDc1Section722),
                             elec_powered(kBrkWiperRight, kBusDc2Section838)};
    const uint8_t selectors[2] = {Wiper_L_Switch_Status, Wiper_R_Switch_Status};
    static const char* const kNames[2] = {"Animation_Wiper_L_VAL", "Animation_Wiper_R_VAL"};
    for (int i = 0; i < 2; ++i) {
        // Without power the sweep is neither advanced nor written, so the blade stops where it is,
        // even mid-sweep.
        if (!powered[i]) continue;
        if (pass == AnimationPass::kStep) wiper(A.wiper[i], selectors[i]);
        ext_set_every(A.wipers[i], A.wiper[i].position, kNames[i]);
    }
    ext_set(A.apu_inlet, g_apu_door, "Animation_APU_Inlet_Door_VAL", pass);
}

}  // namespace

void exterior_airframe_update(AnimationPass pass) {
    spoilers(pass);
    surfaces(pass);
    flaps_and_cowls(pass);
    gear(pass);
    wings(pass);
    fuselage(pass);
    wipers(pass);
}

void exterior_brakes_update(AnimationPass pass) {
    const double brakes[2] = {tok(kTokBrakeLeft), tok(kTokBrakeRight)};
    static const char* const kPressure[2] = {"Animation_Brake_Pressure_Left_VAL", "Animation_Brake_Pressure_Right_VAL"};
    for (int i = 0; i < 2; ++i) {
        VcChannel& ch = A.brake_pressure[i];
        if (pass == AnimationPass::kStep)
            ch.current = tok(kTokParkingBrake) == 0.0 ? brakes[i] * 0.03125 / 1024.0 * 100
                                                      : std::min(100.0, ch.current + 18.0);
        ext_write_every(ch, kPressure[i]);
    }
    const double temps[4] = {g_brake_temp_l1, g_brake_temp_l2, g_brake_temp_r1, g_brake_temp_r2};
    static const char* const kTyres[4] = {"Animation_TireTemp_01_VAL", "Animation_TireTemp_02_VAL",
                                          "Animation_TireTemp_03_VAL", "Animation_TireTemp_04_VAL"};
    static const char* const kSmoke[4] = {
        "Animation_TireTemp_L_Smoke_1_Display_VAL", "Animation_TireTemp_L_Smoke_2_Display_VAL",
        "Animation_TireTemp_R_Smoke_1_Display_VAL", "Animation_TireTemp_R_Smoke_2_Display_VAL"};
    constexpr double kSmokeAbove[4] = {4.5, 6.0, 4.5, 6.0};
    // Tyre heat runs from 0 at 4.9 to 1 at 10, so 7.45 shows as 0.5.
    for (int i = 0; i < 4; ++i) ext_set_every(A.tyres[i], std::clamp((temps[i] - 4.9) / 5.1, 0.0, 1.0), kTyres[i]);
    for (int i = 0; i < 4; ++i) ext_set_every(A.smoke[i], temps[i] > kSmokeAbove[i] ? 1.0 : 0.0, kSmoke[i]);
}

void exterior_engines_update(AnimationPass pass) {
    ext_set_every(A.engines[0], tok(kTokEngine1Running), "Animation_Engine_1_Running_VAL");
    ext_set_every(A.engines[1], tok(kTokEngine2Running), "Animation_Engine_2_Running_VAL");
    // An engine burns in the model just for the state 1, while the APU does so for any nonzero
    // state.
    ext_set(A.fire[0], g_eng_fire[0] == 1 ? 1.0 : 0.0, "Animation_Engine_1_Fire_FX_Display_VAL", pass);
    ext_set(A.fire[1], g_eng_fire[1] == 1 ? 1.0 : 0.0, "Animation_Engine_2_Fire_FX_Display_VAL", pass);
    ext_set(A.fire[2], g_apu_fire != 0 ? 1.0 : 0.0, "Animation_APU_Fire_FX_Display_VAL", pass);
}
