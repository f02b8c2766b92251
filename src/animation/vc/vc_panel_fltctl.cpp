// The Flight control panel: the guarded FLT CONTROL, SPOILER, ALTERNATE FLAPS, STAB TRIM and ELEVATOR JAM
// switches, the yaw damper and LE DEVICES TEST, the trim controls and indicators, the rudder pedals and
// brakes, the yokes, the flap and speed brake levers with their detents and the stabilizer trim wheel.
#include "animation/vc/vc_panels.h"
#include "base/load_values.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "animation/animation.h"
#include "animation/vc/vc_channel.h"
#include "animation/vc/vc_fltctl_state.h"
#include "animation/vc/vc_lever.h"
#include "animation/vc_tuning.h"
#include "controls/panel_switches.h"
#include "controls/systems_panels/flight_control_panel.h"
#include "controls/systems_panels/trim_levers.h"
#include "sim/aircraft_config.h"
#include "sim/gauge_api.h"
#include "sim/key_event_ids.h"
#include "sim/sim_mirror.h"
#include "sim/token_ids.h"
#include "sound/sound_play.h"
#include "systems/electrical.h"
#include "systems/electrical_ids.h"
#include "systems/flight_controls.h"
#include "systems/lever_entries.h"
#include "systems/lever_records.h"
#include "systems/speedbrake.h"

namespace {

// Equal to the last case in act(); keep the two in step.
constexpr int32_t kFltCtlCodes = 46;
constexpr int32_t kSpeedbrakeDown = 0, kSpeedbrakeArmed = 35;
constexpr double kPedalRate = 7.5, kYokeRate = 17.5;
constexpr double kPedalAdjustStep = 5.0;
constexpr double kBrakeAxisFull = 32768.0;
constexpr double kFastestAirspeed = 1000.0;   // knots: beyond, the factor's last segment would turn negative
constexpr double kFlapLeverRate = 2.0, kFlapGateRate = 0.3, kFlapDetentRate = 1.25;
constexpr double kFlapGates[] = {10.0, 50.0};   // flaps 1 and 15
// Measured to each side of a gate's centre, so the gates cover 8..12 and 48..52 of the lever's
// travel.
constexpr double kFlapGateWidth = 2.0;
constexpr double kSpeedbrakeLeverRate = 11.5;
// Slightly below the full 10, so a lever may start moving before its detent has finished lifting.
constexpr double kDetentOut = 9.5;   // a lever leaves its detent from here

// The guarded switches in g_flt_guards' order.
enum FltGuard { kFltA, kFltB, kSpoilerA, kSpoilerB, kAltnFlaps, kTrimPri, kTrimBu, kTrimOverride, kElevJam };

VcTrigger g_fltctl_trigger;

// Channels in the order they are written.
VcChannel g_ch_flt_cover[2], g_ch_flt[2];
VcChannel g_ch_altn_master_cover, g_ch_altn_master, g_ch_altn_flap;
VcChannel g_ch_spoiler_cover[2], g_ch_spoiler[2];
VcChannel g_ch_yaw_damper, g_ch_le_test;
VcChannel g_ch_elev_jam_cover, g_ch_elev_jam;
VcChannel g_ch_pedal_adjust[2];
VcChannel g_ch_pedal_brake[2];
VcChannel g_ch_pedal;
VcChannel g_ch_trim_indicator;
VcChannel g_ch_flap_lever, g_ch_flap_detent;
VcChannel g_ch_trim_pri_cover, g_ch_trim_pri, g_ch_trim_bu_cover, g_ch_trim_bu;
VcChannel g_ch_speedbrake_lever, g_ch_speedbrake_detent;
VcChannel g_ch_rudder_trim_needle, g_ch_rudder_trim_flag;
VcChannel g_ch_aileron_trim, g_ch_rudder_trim;
VcChannel g_ch_override_cover, g_ch_override;
VcChannel g_ch_wheel_trim[2];
VcChannel g_ch_yoke_aileron, g_ch_yoke_elevator;
VcChannel g_ch_yoke_move[2];
VcChannel g_ch_trim_wheel;
VcChannel g_ch_trim_wheel_handle[2];

// Keeps the stored adjustment within 0..100 in steps of 5, shortening the last step at either end:
// 98 goes up to 100, 3 goes down to 0. Twenty steps cover the range.
void pedal_adjust(int side, int dir) {
    double& v = g_rudder_pedal_adjust[side];
    if (dir < 0 && v >= 0.0) v = std::max(0.0, v - kPedalAdjustStep);
    if (dir > 0 && v < 100.0) v = std::min(100.0, v + kPedalAdjustStep);
}

void speedbrake_to_armed() {
    // With the lever already at 35 nothing further happens, not even another try at arming.
    if (g_speedbrake_lever == kSpeedbrakeArmed) return;
    // The lever moves whatever the power state; only the sound and the arming depend on the
    // conditions that follow. They are read after the move, so they reflect anything it changed.
    speedbrake_lever_move(kSpeedbrakeArmed);
    if (g_speedbrake_armed || !g_spoiler_power || !g_circuit_breakers[kBrkSpeedBrakeArm] ||
        !g_bus_powered[kBusDc2Section797] || g_speedbrake_auto_deployed)
        return;
    sound_play("SpeedBrakeLeverArm", 1);
    speedbrake_arm_set(true);
}

void act(int32_t code) {
    switch (code) {
    case 1: ctl_flt_control_a_dec(1); break;
    case 2: ctl_flt_control_a_inc(1); break;
    case 3: ctl_flt_control_b_dec(1); break;
    case 4: ctl_flt_control_b_inc(1); break;
    case 5: ctl_altn_flap_master_dec(1); break;
    case 6: ctl_altn_flap_master_inc(1); break;
    case 7: ctl_altn_flap_dec(1); break;
    case 8: ctl_altn_flap_inc(1); break;
    case 9: ctl_spoiler_a_dec(1); break;
    case 10: ctl_spoiler_a_inc(1); break;
    case 11: ctl_spoiler_b_dec(1); break;
    case 12: ctl_spoiler_b_inc(1); break;
    case 13: case 14: ctl_yaw_damper_set(1, code - 13); break;
    case 15: case 16: ctl_le_devices_test_press(1, code - 15); break;
    case 17: case 18: ctl_elev_jam_set(1, code - 16, 0); break;
    // The quotient picks the side and even codes raise the value: code 21 gives side 1 and
    // direction -1, code 22 side 1 and +1.
    case 19: case 20: case 21: case 22: pedal_adjust((code - 19) / 2, code % 2 == 0 ? 1 : -1); break;
    // The selected position is 1 or 2, not 0 or 1; the jam and override switches above and below
    // use the same numbering.
    case 23: case 24: ctl_stab_trim_pri_set(1, code - 22, 0); break;
    case 25: case 26: ctl_stab_trim_bu_set(1, code - 24, 0); break;
    case 27: ctl_aileron_trim_dec(1); break;
    case 28: ctl_aileron_trim_inc(1); break;
    case 29: ctl_rudder_trim_dec(1); break;
    case 30: ctl_rudder_trim_inc(1); break;
    case 31: case 32: ctl_stab_trim_override_set(1, code - 30, 0); break;
    // Codes 33 and 34 belong to side 0, 35 and 36 to side 1. The release for each side is a
    // separate code, 39 or 40.
    case 33: case 35: ctl_stab_trim_nose_down(1, (code - 33) / 2, 1, 1); break;
    case 34: case 36: ctl_stab_trim_nose_up(1, (code - 34) / 2, 1, 1); break;
    // Toggles the target between 0 and 100. Any value other than 0 returns to 0, and the channel
    // travels there at the yoke rate.
    case 37: case 38: g_yoke_move[code - 37] = g_yoke_move[code - 37] == 0.0 ? 100.0 : 0.0; break;
    case 39: case 40: ctl_stab_trim_release(code - 39); break;
    // These two go to the simulator as key events instead of through a panel control.
    case 41: trigger_key_event(key_event::kElevatorTrimUp, 1); break;
    case 42: trigger_key_event(key_event::kElevatorTrimDown, 1); break;
    case 43:
        // Lowering also disarms, whether or not the lever was at the armed position.
        speedbrake_lever_move(kSpeedbrakeDown);
        speedbrake_arm_set(false);
        break;
    case 44: speedbrake_to_armed(); break;
    // The flip keeps a handle at 0 or 1, and the update shows it out only at exactly 1.
    case 45: case 46: g_trim_wheel_handle[code - 45] ^= 1; break;
    default: break;
    }
}

// NaN never compares equal, even to itself, so a test for it needs isnan or isfinite, not ==.
constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();
// A value worked out from a simulator value that is not finite is no value: its channel keeps its place.
double of_finite(double source, double value) { return std::isfinite(source) ? value : kNoValue; }

// Any non-zero status opens the cover, so the different open states look alike.
double cover(uint8_t shown) { return shown != 0 ? 10.0 : 0.0; }
// Lever value 1 shows at 0 and value 2 at 10; a value of 0 would give -10.
double guarded_lever(FltGuard g) { return g_flt_guards[g].lever * 10.0 - 10.0; }

// The rudder answers less at speed: factors at 0, 50, 100, 200 and 400 kt, the end segments carried on.
double airspeed_factor(double knots) {
    static constexpr double kKnots[] = {0, 50, 100, 200, 400};
    static constexpr double kFactor[] = {0.6, 0.9, 1.0, 0.975, 0.9};
    // Negative speeds count as 0. Over the clamped range the factor stays between 0.6, at
    // standstill, and 1.0, at 100 kt.
    const double v = std::clamp(knots, 0.0, kFastestAirspeed);
    // The index stops at 3, so the i + 1 lookups stay inside the five-entry tables and speeds
    // above 400 kt extend the 200 to 400 segment.
    int i = 0;
    while (i < 3 && v >= kKnots[i + 1]) ++i;
    // At 300 kt the index is 3 and the result is 0.975 + 0.5 * (0.9 - 0.975) = 0.9375.
    return kFactor[i] + (v - kKnots[i]) / (kKnots[i + 1] - kKnots[i]) * (kFactor[i + 1] - kFactor[i]);
}

double rudder_pedal_target() {
    const double cas = g_tok_cas.value.n, rudder = tok(kTokRudder);
    // Checked first because the clamps would turn an infinite input into a plausible speed or a
    // pedal at its stop.
    if (!std::isfinite(cas) || !std::isfinite(rudder)) return kNoValue;
    const double f = airspeed_factor(cas);
    // Dividing by the factor undoes the loss of rudder at speed, so the picture follows the pedal
    // and not the surface.
    const double r = f != 0.0 ? rudder / f : rudder;
    // Maps minus limit..plus limit to 0..100 with 50 as neutral. At 50 kt the factor is 0.9, so a
    // rudder at 0.45 of the limit becomes 0.5 of it and gives 75.
    return std::clamp((r / rudder_limit() + 1.0) * 0.5 * 100.0, 0.0, 100.0);
}

double brake_pedal(int32_t token) {
    const double v = tok(token);
    // An axis value of 16384 gives 50. Nothing is clamped here, so values outside the axis range
    // pass through.
    return of_finite(v, v * 100.0 / kBrakeAxisFull);
}

// The scale is reversed: 0 gives 200, 50 gives the middle 100 and 100 gives 0. The finite check is
// still needed, as the clamp alone would show an infinity as a full deflection.
double yoke(double surface) { return of_finite(surface, std::clamp(200.0 - surface * 2.0, 0.0, 200.0)); }

double trim_wheel(double angle) {
    if (!std::isfinite(angle)) return kNoValue;
    // fmod keeps the sign of its argument, hence the added turn for negative angles: -90 becomes
    // 270 and shows 75, while 810 becomes 90 and shows 25.
    double a = std::fmod(angle, 360.0);
    if (a < 0.0) a += 360.0;
    return a / 360.0 * 100.0;
}

double gate_distance(double lever) {
    // Starts just beyond the gate width, so a lever far from both gates yields 3 and not its true
    // distance. That is enough for the comparison with the width: 11.5 gives 1.5, 30 gives 3.
    double nearest = kFlapGateWidth + 1.0;
    for (double g : kFlapGates) nearest = std::min(nearest, std::fabs(lever - g));
    return nearest;
}

// The lever is lifted out of its detent before it travels; inside a gate it moves slowly and the detent
// follows its depth in the gate; at its place it drops back in.
void flap_lever(AnimationPass p) {
    VcChannel& lever = g_ch_flap_lever;
    VcChannel& detent = g_ch_flap_detent;
    // Taken before the lever steps, so one pass keeps a single rate and a single detent rule even
    // when the step crosses a gate's edge.
    const bool gated = gate_distance(lever.current) <= kFlapGateWidth;
    // A test value of 0 or more replaces the real lever position, and the detent then follows its
    // own test value too. Negative means no test.
    const bool testing = g_flap_lever_test >= 0.0;
    const double target = testing ? g_flap_lever_test : g_flap_lever * 10.0;
    // The gate alternative is needed because the detent can sit below 9.5 inside a gate, where the
    // lever would otherwise stop.
    if (detent.current >= kDetentOut || gated) vc_channel_step(lever, target, gated ? kFlapGateRate : kFlapLeverRate);
    vc_channel_write(lever, "VC_FLAP_Lever_VAL", p);
    double detent_target;
    if (testing) {
        detent_target = g_flap_detent_test;
    } else if (gated) {
        const double from_first = std::fabs(lever.current - kFlapGates[0]);
        const double depth = from_first < kFlapGateWidth ? from_first : std::fabs(lever.current - kFlapGates[1]);
        detent_target = depth * 0.5 * 10.0;
    } else {
        // Compared with the lever as just stepped, so outside the gates the detent begins to drop
        // in the very pass the lever reaches its target.
        detent_target = target != lever.current ? 10.0 : 0.0;
    }
    vc_lever(detent, detent_target, "VC_FLAP_Lever_Detent_VAL", p, kFlapDetentRate);
    // Published after the detent's own step, so readers get this pass's value.
    g_flap_lever_detent_anim = detent.current;
}

void speedbrake_lever(AnimationPass p) {
    VcChannel& lever = g_ch_speedbrake_lever;
    VcChannel& detent = g_ch_speedbrake_detent;
    // Uses the detent as left by the previous pass. On a move from 0 to 35 the detent therefore
    // rises first while the lever waits.
    if (detent.current >= kDetentOut) vc_channel_step(lever, g_speedbrake_lever, kSpeedbrakeLeverRate);
    vc_channel_write(lever, "VC_Spoiler_Lever_VAL", p);
    // Either condition holds the detent out: the command lifts it before the lever has moved, and
    // the lever's own position keeps it out on the way down until it is at 1 or below.
    vc_lever(detent, g_speedbrake_lever > 1 || lever.current > 1.0 ? 10.0 : 0.0, "VC_Spoiler_Lever_Detent_VAL", p);
}

}  // namespace

void vc_panel_fltctl_update(AnimationPass p) {
    // Comes before the channels so that a switch moved by act() can show in this same pass.
    act(vc_take_trigger("VC_Flight_Control_trigger_VAL", g_fltctl_trigger, kFltCtlCodes));

    // Cover and lever have separate sources: the cover follows the switch status, the lever its
    // record in g_flt_guards. The other guarded pairs below work the same way.
    vc_lever(g_ch_flt_cover[0], cover(Flight_Control_A_Switch_Status), "VC_Flight_Control_A_SW_Cover_VAL", p);
    vc_lever(g_ch_flt[0], guarded_lever(kFltA), "VC_Flight_Control_A_SW_VAL", p);
    vc_lever(g_ch_flt_cover[1], cover(Flight_Control_B_Switch_Status), "VC_Flight_Control_B_SW_Cover_VAL", p);
    vc_lever(g_ch_flt[1], guarded_lever(kFltB), "VC_Flight_Control_B_SW_VAL", p);
    vc_lever(g_ch_altn_master_cover, cover(Altn_Flap_Master_Switch_Status), "VC_Altn_Flap_Master_SW_Cover_VAL", p);
    vc_lever(g_ch_altn_master, guarded_lever(kAltnFlaps), "VC_Altn_Flap_Master_SW_VAL", p);
    vc_lever(g_ch_altn_flap, g_altn_flap_switch * 10.0, "VC_Altn_Flap_SW_VAL", p);
    vc_lever(g_ch_spoiler_cover[0], cover(Spoiler_A_Switch_Status), "VC_Spoiler_A_SW_Cover_VAL", p);
    vc_lever(g_ch_spoiler[0], guarded_lever(kSpoilerA), "VC_Spoiler_A_SW_VAL", p);
    vc_lever(g_ch_spoiler_cover[1], cover(Spoiler_B_Switch_Status), "VC_Spoiler_B_SW_Cover_VAL", p);
    vc_lever(g_ch_spoiler[1], guarded_lever(kSpoilerB), "VC_Spoiler_B_SW_VAL", p);
    vc_lever(g_ch_yaw_damper, Yaw_Damper_Switch_Status * 10.0, "VC_Yaw_Damper_SW_VAL", p);
    vc_lever(g_ch_le_test, g_le_devices_test * 10.0, "VC_LE_Devices_TEST_SW_VAL", p);
    vc_lever(g_ch_elev_jam_cover, cover(Elevator_Jam_Landing_Assist_Switch_Status), "VC_Elev_Jam_SW_Cover_VAL", p);
    // Reversed against guarded_lever: value 2 shows at 0 and everything else at 10.
    vc_lever(g_ch_elev_jam, g_flt_guards[kElevJam].lever == 2 ? 0.0 : 10.0, "VC_Elev_Jam_SW_VAL", p);
    vc_lever(g_ch_pedal_adjust[0], g_rudder_pedal_adjust[0], "VC_CAPT_Rudder_Pedal_Adjust_VAL", p);
    vc_lever(g_ch_pedal_adjust[1], g_rudder_pedal_adjust[1], "VC_FO_Rudder_Pedal_Adjust_VAL", p);
    vc_lever(g_ch_pedal_brake[0], brake_pedal(kTokBrakeLeft), "VC_Rudder_Pedal_Brake_Left_VAL", p);
    vc_lever(g_ch_pedal_brake[1], brake_pedal(kTokBrakeRight), "VC_Rudder_Pedal_Brake_Right_VAL", p);
    // The target may be NaN when the speed or rudder is not finite.
    vc_lever(g_ch_pedal, rudder_pedal_target(), "VC_Rudder_Pedal_VAL", p, kPedalRate);
    vc_channel_set(g_ch_trim_indicator, g_trim_units * 10.0, "VC_Stabilizer_Trim_Indicator_VAL", p);
    flap_lever(p);
    vc_lever(g_ch_trim_pri_cover, cover(Stab_Trim_Primary_Switch_Status), "VC_Stab_Trim_PRI_SW_Cover_VAL", p);
    vc_lever(g_ch_trim_pri, guarded_lever(kTrimPri), "VC_Stab_Trim_PRI_SW_VAL", p);
    vc_lever(g_ch_trim_bu_cover, cover(Stab_Trim_Backup_Switch_Status), "VC_Stab_Trim_BU_SW_Cover_VAL", p);
    vc_lever(g_ch_trim_bu, guarded_lever(kTrimBu), "VC_Stab_Trim_BU_SW_VAL", p);
    speedbrake_lever(p);
    // A needle value of -1..1 becomes 0..200, with 100 as the centre.
    vc_channel_set(g_ch_rudder_trim_needle, (g_rudder_trim_needle + 1.0) * 0.5 * 200.0, "VC_RUDDER_Trim_Needle_VAL", p);
    vc_channel_set(g_ch_rudder_trim_flag, g_rudder_trim_off ? 1.0 : 0.0, "VC_RUDDER_Trim_Flag_Display_VAL", p);
    vc_lever(g_ch_aileron_trim, g_aileron_trim_switch * 10.0, "VC_AILERON_Trim_SW_VAL", p);
    vc_lever(g_ch_rudder_trim, g_rudder_trim_knob * 10.0, "VC_RUDDER_Trim_SW_VAL", p);
    vc_lever(g_ch_override_cover, cover(Stabilizer_Trim_Override_Switch_Status),
             "VC_Stabilizer_Trim_Override_SW_Cover_VAL", p);
    vc_lever(g_ch_override, guarded_lever(kTrimOverride), "VC_Stabilizer_Trim_Override_SW_VAL", p);
    vc_lever(g_ch_wheel_trim[0], g_wheel_trim_switch[0] * 10.0, "VC_Stabilizer_Trim_SW_VAL", p);
    vc_lever(g_ch_wheel_trim[1], g_wheel_trim_switch[1] * 10.0, "VC_Stabilizer_Trim_SW_FO_VAL", p);
    // Both yokes share these two channels, and the aileron picture comes from the left aileron
    // alone.
    vc_channel_set(g_ch_yoke_aileron, yoke(g_aileron_pos_l), "VC_YOKE_AILERON_VAL", p);
    vc_channel_set(g_ch_yoke_elevator, yoke(g_elevator_pos), "VC_YOKE_ELEVATOR_VAL", p);
    vc_lever(g_ch_yoke_move[0], g_yoke_move[0], "VC_CAPT_YOKE_Move_VAL", p, kYokeRate);
    vc_lever(g_ch_yoke_move[1], g_yoke_move[1], "VC_FO_YOKE_Move_VAL", p, kYokeRate);
    // The value jumps from near 100 back to 0 at each full turn, so it is set directly; easing it
    // like a lever would run the wheel backwards through the turn.
    vc_channel_set(g_ch_trim_wheel, trim_wheel(g_trim_wheel_angle), "VC_STAB_TRIM_WHEEL_VAL", p);
    vc_lever(g_ch_trim_wheel_handle[0], g_trim_wheel_handle[0] == 1 ? 10.0 : 0.0, "VC_STAB_TRIM_WHEEL_L_Handle_VAL", p);
    vc_lever(g_ch_trim_wheel_handle[1], g_trim_wheel_handle[1] == 1 ? 10.0 : 0.0, "VC_STAB_TRIM_WHEEL_R_Handle_VAL", p);
}

// Names every channel declared above and the trigger, but not the pedal, yoke and wheel handle
// values, which live elsewhere.
LOAD_VALUES(g_ch_aileron_trim, g_ch_altn_flap, g_ch_altn_master, g_ch_altn_master_cover, g_ch_elev_jam,
            g_ch_elev_jam_cover, g_ch_flap_detent, g_ch_flap_lever, g_ch_flt, g_ch_flt_cover, g_ch_le_test,
            g_ch_override, g_ch_override_cover, g_ch_pedal, g_ch_pedal_adjust, g_ch_pedal_brake, g_ch_rudder_trim,
            g_ch_rudder_trim_flag, g_ch_rudder_trim_needle, g_ch_speedbrake_detent, g_ch_speedbrake_lever,
            g_ch_spoiler, g_ch_spoiler_cover, g_ch_trim_bu, g_ch_trim_bu_cover, g_ch_trim_indicator,
            g_ch_trim_pri, g_ch_trim_pri_cover, g_ch_trim_wheel, g_ch_trim_wheel_handle, g_ch_wheel_trim,
            g_ch_yaw_damper, g_ch_yoke_aileron, g_ch_yoke_elevator, g_ch_yoke_move, g_fltctl_trigger)
