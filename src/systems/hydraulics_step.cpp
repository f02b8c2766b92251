/*
 * Moves the hydraulic systems on by one frame: fluid quantities, then which pumps deliver, then
 * pressures, and from these the standby rudder, flap conditions and lights. The pressurised flags
 * are taken before the pressures move, so they and the standby pump work from the pressures of the
 * previous frame. The rudder and flap conditions come later and see the new ones.
 */
#include "systems/hydraulics_step.h"
#include "systems/hydraulics.h"

#include <algorithm>
#include <cmath>

#include "animation/animation.h"
#include "systems/power_gate.h"
#include "controls/systems_panels/fire_panel_records.h"
#include "controls/systems_panels/flight_control_panel_records.h"
#include "controls/systems_panels/hydraulics_gear_panel_records.h"
#include "controls/panel_steps.h"
#include "sim/module_context.h"
#include "sim/sim_mirror.h"
#include "systems/air_ground.h"
#include "systems/failures.h"
#include "systems/flaps.h"
#include "systems/lamp_level.h"

namespace {

constexpr double kFull = 0.99;
constexpr double kQtyRate = 0.002;
constexpr double kPressurised = 1300.0;
constexpr double kDepressurised = 60.0;
// The reservoir levels below which a pump's suction stands uncovered.
constexpr double kEdpASuction = 15.0 / 38.0, kBSuction = 6.45 / 41.0, kEmdpASuction = 1.0 / 57.0;
constexpr double kStbySuction = 0.3;
constexpr double kStbyLeakFloor = 0.72;   // the standby reservoir is fed from B's, which keeps this much
enum FltControl : uint8_t { kStbyRud = 1, kFltOff = 2, kFltOn = 3 };
enum AltnMaster : uint8_t { kAltnOff = 1, kAltnArm = 2 };
enum HydLight { kEng1Low, kEng2Low, kElec1Low, kElec2Low, kElec1Ovht, kElec2Ovht };

bool engine_fire_pulled(uint8_t fire_switch) { return fire_switch >= 3; }

// Fluid held by the gear legs that are not down and locked.
double quantity_target() {
    // With all legs up this is 0.99 - 0.1818 - 0.0833, about 0.725. The tests against 100 keep a
    // compressed strut, which reads above 100, from adding fluid.
    double q = kFull;
    if (g_gear_pos_right < 100.0) q -= (100.0 - g_gear_pos_right) / 1100.0;
    if (g_gear_pos_left < 100.0) q -= (100.0 - g_gear_pos_left) / 1100.0;
    if (g_gear_pos_nose < 100.0) q -= (100.0 - g_gear_pos_nose) / 1200.0;
    return q;
}

// The dead band of 0.01 is wider than the step of 0.002, so the level settles near the target
// instead of hunting around it.
void toward(double& qty, double target) {
    if (std::fabs(qty - target) <= 0.01) return;
    qty += qty < target ? kQtyRate : -kQtyRate;
}
// Drains at 0.002 a frame, about 495 frames from full to empty. A level already at or below the
// floor is left alone.
void leak_to(double& qty, double floor) {
    if (qty > floor) qty = std::max(floor, qty - kQtyRate);
}

// B's own leak takes precedence over the standby leak, which draws B down only to its floor. A
// leaking reservoir is not refilled by the gear target.
void quantities() {
    const double q = quantity_target();
    if (g_fail_hyd_qty_a) leak_to(g_hyd_a_qty, 0.0); else toward(g_hyd_a_qty, q);
    if (g_fail_hyd_qty_b)
        leak_to(g_hyd_b_qty, 0.0);
    else if (g_fail_hyd_qty_stby)
        leak_to(g_hyd_b_qty, kStbyLeakFloor);
    else
        toward(g_hyd_b_qty, q);
    if (g_fail_hyd_qty_stby) leak_to(g_stby_hyd_quantity, 0.0); else toward(g_stby_hyd_quantity, q);
}

void pumps() {
    if (elec_powered(kBrkEdp1FireShutoff, kBusBatterySection885))
        g_edp1_fire_shutoff = engine_fire_pulled(Engine_1_Fire_Switch_Status);
    if (elec_powered(kBrkEdp2FireShutoff, kBusBatterySection885))
        g_edp2_fire_shutoff = engine_fire_pulled(Engine_2_Fire_Switch_Status);
    // A switch circuit without power leaves its pump delivering.
    const bool edp1_off = elec_powered(kBrkEdp1Switch, kBusBatterySection871) && ENG_1_HYD_Switch_Status == 0;
    const bool edp2_off = elec_powered(kBrkEdp2Switch, kBusDcStandbySection882) && ENG_2_HYD_Switch_Status == 0;
    // A's engine pump loses suction at 15/38, about 0.39, while its electric pump goes on down to
    // about 0.018. Both B pumps stop at about 0.157.
    g_edp_a_on = g_hyd_a_qty > kEdpASuction && tok(kTokEngine1Running) != 0.0 && !g_edp1_fire_shutoff &&
                 !g_fail_edp_1 && !edp1_off;
    g_edp_b_on = g_hyd_b_qty > kBSuction && tok(kTokEngine2Running) != 0.0 && !g_edp2_fire_shutoff &&
                 !g_fail_edp_2 && !edp2_off;
    g_emdp_b_on = g_hyd_b_qty > kBSuction && elec_powered(kBrkEmdp1Control, kBusDc1) &&
                  elec_powered(kBrkEmdp1Motor, kBusXfer1) && ELEC_1_HYD_Switch_Status == 1 && !g_fail_emdp_1 &&
                  !g_fail_emdp_ovht_1;
    g_emdp_a_on = g_hyd_a_qty > kEmdpASuction && elec_powered(kBrkEmdp2Control, kBusDc2) &&
                  elec_powered(kBrkEmdp2Motor, kBusXfer2) && ELEC_2_HYD_Switch_Status == 1 && !g_fail_emdp_2 &&
                  !g_fail_emdp_ovht_2;
}

bool flap_extended() { return g_te_flap_left > 0.0 || g_te_flap_right > 0.0; }
// Not the opposite of flap_extended(): with one side at 0 and the other at 5 both are true, so
// callers must mind which they test first.
bool flap_up() { return g_te_flap_left == 0.0 || g_te_flap_right == 0.0; }
bool a_or_b_low() { return g_hyd_a_press < kPressurised || g_hyd_b_press < kPressurised; }
bool moving_or_airborne() { return !g_on_ground[1] || g_tok_ground_speed.value.n > 60.0; }
uint8_t flt_control(int system) { return g_flt_guards[system].lever; }
uint8_t altn_master() { return g_flt_guards[4].lever; }

void standby_pump() {
    // Without both supplies the commands keep their last values, but the pump does not run,
    // because hydraulics_step() cleared its flag at the start of the frame.
    if (elec_powered(kBrkStbyPumpControl, kBusBatterySection885) && elec_powered(kBrkStbyPumpMotor, kBusXfer2)) {
        g_stby_pump_cmd_a = flt_control(0) == kStbyRud || flt_control(1) == kStbyRud || altn_master() == kAltnArm;
        // The automatic start needs every condition at once; the manual command above needs just
        // one of its three switches.
        g_stby_pump_cmd_b = (flt_control(0) == kFltOn || flt_control(1) == kFltOn) && altn_master() == kAltnOff &&
                            flap_extended() && moving_or_airborne() && a_or_b_low();
        if ((g_stby_pump_cmd_a || g_stby_pump_cmd_b) && g_stby_hyd_quantity > kStbySuction)
            g_stby_hyd_pressurised = !g_fail_stby_hyd_pump;
    }
}

// An engine pump takes precedence over the electric one and only raises pressure. From 60 it adds
// 30 a frame and stops at 3060, the first value not below 3050, after 100 frames. An electric pump
// alone steers into its band and holds there; with no pump, pressure falls by 10 a frame to 60.
void pressure(double& press, bool edp, bool emdp, double edp_top, double emdp_low, double emdp_high) {
    // The first frames jump straight to the end value, so a start with pumps running has no slow
    // build-up.
    if (g_frame_count <= 10) {
        press = edp || emdp ? 3050.0 : kDepressurised;
    } else if (edp) {
        if (press < edp_top) press += 30.0;
    } else if (emdp) {
        if (press < emdp_low) press += 20.0;
        else if (press > emdp_high) press -= 10.0;
    } else if (press > kDepressurised) {
        press -= 10.0;
    }
}

void standby_rudder() {
    // Without control power the flag is left as it was, unlike the last branch, where lost sensing
    // clears it.
    if (!elec_powered(kBrkStbyPumpControl, kBusBatterySection885)) return;
    if (flt_control(0) == kStbyRud || flt_control(1) == kStbyRud) {
        g_stby_rudder_flag = 1;
    } else if (elec_powered(kBrkStbyRudderSensingA, kBusDc2Section797) ||
               elec_powered(kBrkStbyRudderSensingB, kBusDc1Section763)) {
        g_stby_rudder_flag = flap_extended() && moving_or_airborne() && a_or_b_low();
    } else {
        g_stby_rudder_flag = 0;
    }
}

// The flap system's automatic conditions: alternate flaps down, the power transfer unit, leading-edge auto.
void flap_conditions() {
    const bool altn_power = elec_powered(kBrkAltnFlapControl, kBusDc1Section763);
    if (!altn_power)
        g_altn_flap_latch = 0;
    else if (g_altn_flap_latch)
        g_altn_flap_latch = altn_master() != kAltnOff;
    else
        g_altn_flap_latch = altn_master() == kAltnArm && g_altn_flap_switch == 2;
    const bool altn_down = altn_power && altn_master() == kAltnArm && g_altn_flap_switch == 2;

    // An unpowered sensor cannot report air, so with both unpowered the aircraft does not count as
    // airborne here.
    const bool airborne_sensing = (elec_powered(kBrkAirGroundSensing1, kBusDc1Section763) && !g_on_ground[0]) ||
                                  (elec_powered(kBrkAirGroundSensing2, kBusDc1Section763) && !g_on_ground[1]);
    // Once on, the unit stays on even if B climbs back over 2400, until one of these conditions
    // resets it. A single flap side at 0 is enough for that.
    if (!airborne_sensing || flap_up() || altn_down)
        g_ptu_active = 0;
    else if (flap_extended() && g_hyd_b_press < 2400.0)
        g_ptu_active = 1;

    if (!g_le_auto) {
        // An active power transfer unit prevents this from being set, but does not clear it once
        // set.
        g_le_auto = !altn_down && !g_ptu_active && airborne_sensing && flap_extended();
    } else {
        const bool ground = elec_powered(kBrkAirGroundSensing2, kBusDc1Section763) && g_on_ground[1];
        if (ground || (airborne_sensing && flap_up()) || (altn_down && airborne_sensing && flap_extended()))
            g_le_auto = 0;
    }
}

void lights() {
    const bool feed = elec_powered(kBrkLampsFeedB, kBusDc2Section797) ||
                      elec_powered(kBrkLampsFeedBattery, kBusBatterySection871);
    const bool power_a = g_circuit_breakers[kBrkHydALamps] && feed;
    const bool power_b = g_circuit_breakers[kBrkHydBLamps] && feed;
    // A pulled fire switch keeps its engine's low pressure light out, since the pump is then shut
    // off on purpose. This reads the switch itself, not the stored shutoff.
    g_hyd_light_cond[kEng1Low] = !g_edp_a_on && !engine_fire_pulled(Engine_1_Fire_Switch_Status);
    g_hyd_light_cond[kEng2Low] = !g_edp_b_on && !engine_fire_pulled(Engine_2_Fire_Switch_Status);
    g_hyd_light_cond[kElec1Low] = !g_emdp_b_on;
    g_hyd_light_cond[kElec2Low] = !g_emdp_a_on;
    g_hyd_light_cond[kElec1Ovht] = g_fail_emdp_ovht_1;
    g_hyd_light_cond[kElec2Ovht] = g_fail_emdp_ovht_2;
    // ENG 1 and ELEC 2 are system A's pumps, ELEC 1 and ENG 2 system B's.
    const bool power[kHydLightCount] = {power_a, power_b, power_b, power_a, power_b, power_a};
    for (int i = 0; i < kHydLightCount; ++i)
        g_hyd_lamps[i] = lamp_level(power[i], g_hyd_light_cond[i] || g_hyd_lights[i].timer > 0);
}

}  // namespace

void hydraulics_step() {
    // Cleared first because standby_pump() only writes its flag when the pump has power, a command
    // and enough fluid.
    g_hyd_a_pressurised = g_hyd_b_pressurised = g_stby_hyd_pressurised = 0;
    g_edp_a_on = g_edp_b_on = g_emdp_a_on = g_emdp_b_on = 0;
    hydraulics_panel_timers_step();
    quantities();
    pumps();
    // Has to come before standby_pump() and pressure(): the flag lags the pressure by one frame.
    // From 60 with an engine pump, pressure passes 1300 on the 42nd step, at 1320, and the flag
    // follows on the next frame.
    g_hyd_a_pressurised = g_hyd_a_press >= kPressurised;
    g_hyd_b_pressurised = g_hyd_b_press >= kPressurised;
    standby_pump();
    pressure(g_hyd_a_press, g_edp_a_on, g_emdp_a_on, 3050.0, 2890.0, 2980.0);
    pressure(g_hyd_b_press, g_edp_b_on, g_emdp_b_on, 3100.0, 2920.0, 2990.0);
    standby_rudder();
    flap_conditions();
    lights();
}
