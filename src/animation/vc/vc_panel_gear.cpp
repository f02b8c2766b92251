// The Gear panel: the gear lever and its LOCK OVERRIDE, the guarded nose wheel steering switch, the parking
// brake and its light, the autobrake selector with its MAX detent, the brake pressure needle, the manual
// extension's access door and handles, and the steering tiller.
#include "animation/vc/vc_panels.h"
#include "base/load_values.h"

#include "animation/vc/vc_channel.h"
#include "animation/vc/vc_lever.h"
#include "controls/panel_switches.h"
#include "controls/systems_panels/hydraulics_gear_panel.h"
#include "controls/systems_panels/levers.h"
#include "systems/brakes.h"
#include "systems/gear.h"
#include "systems/lever_records.h"

namespace {

// Equal to the highest case in act; a new code needs both changed.
constexpr int32_t kGearCodes = 14;
constexpr double kGearLeverRate = 4.5;
constexpr uint8_t kAutobrakeMax = 5;
constexpr double kMaxDetentKnob = 40.0;   // where the knob waits for the detent before MAX
// Detent travel for one update. Going out takes five updates (2.25, 4.5, 6.75, 9, 10), coming back
// three (6.25, 2.5, 0).
constexpr double kDetentUp = 2.25, kDetentDown = 3.75;
constexpr double kBrakeGaugeTop = 4000.0;   // psi
constexpr double kTillerStop = 78.0;        // degrees either way

VcTrigger g_gear_trigger;

// Channels in the order they are written.
VcChannel g_ch_gear_lever, g_ch_lock_override;
VcChannel g_ch_steering_cover, g_ch_steering;
VcChannel g_ch_parking_brake, g_ch_parking_light;
VcChannel g_ch_autobrake, g_ch_autobrake_detent;
VcChannel g_ch_brake_pressure;
VcChannel g_ch_manual_door, g_ch_manual_handle[3];
VcChannel g_ch_tiller;

// The handler is not told which position is wanted, so this comparison decides whether it runs. A
// code for the position the lever already holds does nothing.
void parking_brake_to(uint8_t wanted) {
    if (Parking_Brake_Lever_Status != wanted) ctl_parking_brake_set(1, 0);
}

void act(int32_t code) {
    switch (code) {
    // Codes 1 and 2 each name a lever position, but the handler takes none. It is called only when
    // the lever is elsewhere, so a repeated code does not throw the lever back.
    case 1: if (g_gear_lever != 0) ctl_gear_lever_toggle(1); break;
    case 2: if (g_gear_lever != 1) ctl_gear_lever_toggle(1); break;
    case 3: ctl_gear_lock_override_press(1, 0); break;
    case 4: ctl_gear_lock_override_press(1, 1); break;
    case 5: ctl_nose_steering_set(1, 1, 0); break;
    case 6: ctl_nose_steering_set(1, 2, 0); break;
    case 7: parking_brake_to(0); break;
    case 8: parking_brake_to(1); break;
    case 9: ctl_autobrake_dec(1); break;
    case 10: ctl_autobrake_inc(1); break;
    case 11: ctl_manual_gear_door_toggle(); break;
    case 12: ctl_manual_gear_nose_pull(); break;
    case 13: ctl_manual_gear_left_pull(); break;
    case 14: ctl_manual_gear_right_pull(); break;
    default: break;
    }
}

// On its way up to MAX the knob waits at 40 until the detent, as it stood last update, is fully out.
void autobrake(AnimationPass p) {
    VcChannel& knob = g_ch_autobrake;
    // Ten units a position, so MAX (5) is 50 and the position below it is 40.
    const double target = g_autobrake_selector * 10.0;
    // True when MAX is selected and the next step would reach or pass 40 from below. A knob
    // already past 40 is not pulled back.
    const bool at_gate = g_autobrake_selector == kAutobrakeMax && knob.current <= kMaxDetentKnob &&
                         knob.current + kVcLeverRate >= kMaxDetentKnob;
    // The detent is stepped further down, so this test sees its value from the last update. With
    // the knob arriving at 40 and the detent at 0, five updates bring the detent to 10, and the
    // sixth lets the knob go on towards 50.
    if (knob.current < target && at_gate && g_ch_autobrake_detent.current < 10.0)
        knob.current = kMaxDetentKnob;
    else
        vc_channel_step(knob, target, kVcLeverRate);
    vc_channel_write(knob, "VC_Autobrake_SW_VAL", p);
    // The detent stays out while the knob travels from 40 to just under 50 and drops once the knob
    // reaches 50. Turning the selector back from MAX also drops it at once, wherever the knob is.
    const bool in_detent = knob.current >= kMaxDetentKnob && knob.current < kMaxDetentKnob + 10.0 &&
                           g_autobrake_selector == kAutobrakeMax;
    vc_channel_step(g_ch_autobrake_detent, in_detent ? 10.0 : 0.0, kDetentUp, kDetentDown);
    vc_channel_write(g_ch_autobrake_detent, "VC_Autobrake_Detent_SW_VAL", p);
}

}  // namespace

// The trigger is handled first, so the levers below are stepped towards the state its handler has
// just left.
void vc_panel_gear_update(AnimationPass p) {
    act(vc_take_trigger("VC_Gear_trigger_VAL", g_gear_trigger, kGearCodes));

    vc_lever(g_ch_gear_lever, g_gear_lever * 100.0, "VC_Gear_Lever_VAL", p, kGearLeverRate);
    vc_lever(g_ch_lock_override, g_gear_lock_override_pressed * 10.0, "VC_Gear_Lock_Override_SW_VAL", p);
    vc_lever(g_ch_steering_cover, Nose_Wheel_Steering_Switch_Status != 0 ? 10.0 : 0.0, "VC_Gear_Steering_SW_Cover_VAL", p);
    // Lever position 1 is the channel's zero: 1 gives 0, 2 gives 10 and 0 gives -10. Codes 5 and 6
    // ask for 1 and 2.
    vc_lever(g_ch_steering, g_nose_steering.lever * 10.0 - 10.0, "VC_Gear_Steering_SW_VAL", p);
    vc_lever(g_ch_parking_brake, Parking_Brake_Lever_Status * 10.0, "VC_Parking_Brake_SW_VAL", p);
    vc_channel_set(g_ch_parking_light, g_lamp_parking_brake, "VC_Parking_Brake_Light_Display_VAL", p);
    autobrake(p);
    // A percentage of the scale, so 3000 psi gives 75. There is no clamp at this point.
    vc_channel_set(g_ch_brake_pressure, g_brake_pressure_gauge / kBrakeGaugeTop * 100.0, "VC_Brake_Pressure_needle_VAL", p);
    vc_channel_set(g_ch_manual_door, g_manual_gear_door_pos, "VC_Manual_Gear_Door_SW_VAL", p);
    vc_channel_set(g_ch_manual_handle[0], g_manual_gear_handle_pos[0], "VC_Manual_NoseGear_Handle_SW_VAL", p);
    vc_channel_set(g_ch_manual_handle[1], g_manual_gear_handle_pos[1], "VC_Manual_LeftGear_Handle_SW_VAL", p);
    vc_channel_set(g_ch_manual_handle[2], g_manual_gear_handle_pos[2], "VC_Manual_RightGear_Handle_SW_VAL", p);
    // Shifts the signed angle to a 0 to 100 range with the centred tiller in the middle: -78 gives
    // 0, 0 gives 50, 39 gives 75 and 78 gives 100.
    vc_channel_set(g_ch_tiller, (g_tiller_angle + kTillerStop) / (2.0 * kTillerStop) * 100.0,
                   "VC_Nose_Wheel_Steering_Wheel_VAL", p);
}

LOAD_VALUES(g_ch_autobrake, g_ch_autobrake_detent, g_ch_brake_pressure, g_ch_gear_lever, g_ch_lock_override,
            g_ch_manual_door, g_ch_manual_handle, g_ch_parking_brake, g_ch_parking_light, g_ch_steering,
            g_ch_steering_cover, g_ch_tiller, g_gear_trigger)
