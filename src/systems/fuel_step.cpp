// The fuel system step and the aircraft fuel file.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/countdown.h"
#include "base/frame_rate.h"
#include "base/numeric.h"
#include "base/units.h"
#include "controls/electrical/electrical_panel.h"
#include "controls/systems_panels/engine_apu_panel_records.h"
#include "controls/systems_panels/fire_panel_records.h"
#include "controls/systems_panels/fuel_panel_records.h"
#include "controls/panel_steps.h"
#include "controls/systems_panels/lights_panel_records.h"
#include "platform/diag.h"
#include "platform/paths.h"
#include "platform/win.h"
#include "sim/gauge_api.h"
#include "sim/key_event_ids.h"
#include "sim/module_context.h"
#include "sim/sim_mirror.h"
#include "sim/sim_state.h"
#include "sim/simconnect_link.h"
#include "sound/sound_play.h"
#include "state/options.h"
#include "systems/electrical.h"
#include "systems/engine_tokens.h"
#include "systems/engines.h"
#include "systems/fuel_control.h"
#include "systems/failures.h"
#include "systems/fuel.h"
#include "systems/fuel_file.h"
#include "systems/system_steps.h"

namespace {

constexpr int kTankCentre = 1, kTankLeft = 2, kTankRight = 3;
// Indexed by g_engine_feed_tank: centre 1 gives code 6, left 2 gives 2, right 3 gives 3. Slot 0
// only fills the gap, as feed_tanks assigns 1 to 3.
constexpr int32_t kSelectorCode[4] = {0, 6, 2, 3};   // by feed tank
constexpr uint32_t kSelectorEvent[2] = {key_event::kEngine1FuelSelector, key_event::kEngine2FuelSelector};
constexpr int32_t kSelectorToken[2] = {kTokEngine1TankSelector, kTokEngine2TankSelector};
constexpr int32_t kFuelValveToken[2] = {kTokEngine1FuelValve, kTokEngine2FuelValve};
constexpr int32_t kMixtureToken[2] = {kTokEngine1Mixture, kTokEngine2Mixture};
constexpr int32_t kFailedToken[2] = {kTokEngine1Failed, kTokEngine2Failed};
constexpr uint32_t kMixtureEvent[2] = {key_event::kEngine1Fuel, key_event::kEngine2Fuel};
constexpr uint32_t kValveEvent[2] = {key_event::kEngine1FuelValveToggle, key_event::kEngine2FuelValveToggle};

// The fuel panel's press-to-test lights in command order.
enum FuelLight { kLightCtrL, kLightCtrR, kLightAft1, kLightFwd1, kLightAft2, kLightFwd2, kLightXfeed,
                 // The values index g_fuel_lights. Engine 2's valve and spar entries must directly
                 // follow engine 1's, because valve_lamps adds the engine number to the first of
                 // each pair.
                 kLightFilter1, kLightFilter2, kLightEngValve1, kLightEngValve2, kLightSpar1, kLightSpar2 };

bool powered(int breaker, int bus) { return g_circuit_breakers[breaker] && g_bus_powered[bus]; }
bool running(int e) { return tok(kRunningToken[e]) != 0.0; }
// Position 3 and up counts as idle for the valve lamps, while engine_fuel_supply already lets an
// engine start from position 2.
bool lever_idle(int e) { return (e == 0 ? Engine_1_Start_Lever_Status : Engine_2_Start_Lever_Status) >= 3; }
bool fire_pulled(int e) { return (e == 0 ? Engine_1_Fire_Switch_Status : Engine_2_Fire_Switch_Status) >= 3; }

// Either feed is enough once the lamp breaker is in. This group lights centre left, both forward
// pumps, right aft and filter 1; lamp_power_b lights centre right, left aft and filter 2.
bool lamp_power_a() {
    return g_circuit_breakers[kBrkHydALamps] &&
           (powered(kBrkLampsFeedB, kBusDc2Section797) || powered(kBrkLampsFeedBattery, kBusBatterySection871));
}
bool lamp_power_b() {
    return g_circuit_breakers[kBrkFuelLampsB] && (powered(kBrkLampsFeedBattery, kBusBatterySection871) ||
                                                 powered(kBrkLampsFeedA, kBusDc1Section763));
}

bool light_held(int light) { return g_fuel_lights[light].timer > 0; }

// A lamp with a level of its own (valve lamps): the test, the press, else the condition's level.
uint8_t level_lamp(uint8_t cond, int light) {
    // Position 0 is the lights test and wins over press and condition. The condition's level is
    // returned as it is, so the switch does not dim it: for a valve lamp, 1 and 2 tell two states
    // apart.
    if (Lights_Test_Status == 0) return 2;
    if (light_held(light)) return Lights_Test_Status == 1 ? 2 : 1;
    return cond;
}
// A lit-or-dark lamp: lit by the press or the condition, bright or dim by the lights switch.
uint8_t lit_lamp(bool cond, int light) {
    if (Lights_Test_Status == 0) return 2;
    if (light_held(light) || cond) return Lights_Test_Status == 1 ? 2 : 1;
    return 0;
}

// Gallons times pounds per gallon times kilograms per pound: 1000 gallons at 6.7 lb make about
// 3039 kg, whatever unit the displays use.
double tank_kg(int32_t token) { return tok(token) * tok(kTokFuelWeightPerGallon) * kKgPerPound; }

// A quantity counts when it is a number in 0..100000 (the tank's capacity at most); anything else, a text
// that is not a number among them, leaves the tank as it is.
bool tank_value(const char* text, double* kg) {
    char* end = nullptr;
    double v = std::strtod(text, &end);
    // strtod leaves end at the start when it finds no number, which is how an empty text or a
    // plain word is refused.
    if (end == text) return false;
    while (*end == ' ' || *end == '\t') ++end;
    // The range test is negated so that NaN fails it too. "3000 " passes, "3000 kg" stops at the k
    // and is refused, and so is 100000 itself. The caller's kg is written only on success.
    if (*end != '\0' || !(v >= 0.0 && v < 100000.0)) return false;
    *kg = v;
    return true;
}

// Each pump's pressure moves by 0.04 an update and the pump counts as on above 0.99. From 0 that
// takes 25 updates, but a drop from 1.0 to 0.96 turns it off in the first update after demand
// ends. The pressures carry over between updates, the on flags do not.
void centre_pumps(double qc) {
    bool demand_l = powered(kBrkFuelPumpCtrL, kBusXfer1Section792) && Fuel_CENTER_L_Switch_Status == 1 &&
                    !g_fail_fuel_pump_ctr_l && qc > 10.0;
    double& pl = g_ctr_pump_pressure[0];
    pl = demand_l ? std::min(1.0, pl + 0.04) : std::max(0.0, pl - 0.04);
    g_ctr_l_pump_on = pl > 0.99;
    bool demand_r = powered(kBrkFuelPumpCtrR, kBusXfer2Section867) && Fuel_CENTER_R_Switch_Status == 1 &&
                    !g_fail_fuel_pump_ctr_r && qc > 10.0;
    double& pr = g_ctr_pump_pressure[1];
    // The right pump starting from rest while the left one runs makes the left lamp blink through
    // its start timer. The test must come before the ramp below, which lifts the pressure to 0.04
    // and would make it fail.
    if (demand_r && pr < 0.01 && g_ctr_l_pump_on) g_ctr_lowp_start_timer[0] = 1;
    pr = demand_r ? std::min(1.0, pr + 0.04) : std::max(0.0, pr - 0.04);
    g_ctr_r_pump_on = pr > 0.99;
}

// Picks for how many of 18 ticks each centre lamp is lit while the tank holds between 10 and 28
// kg; pressure_lamps does the lighting. The less fuel, the longer it can be lit: at 12.5 kg n is
// 17 and the count 0 to 16, at 27.5 kg n is 2 and the count 0 or 1.
void nearly_empty_flicker(double qc) {
    const int64_t tick = saturate_to_i64(tok(kTokTick18));
    if (!(qc > 10.0 && qc < 28.0)) return;
    const int n = static_cast<int>(20.0 - (qc - 10.0) / 18.0 * 18.0);
    if (n <= 0) return;
    // The different periods, 45 and 38 ticks, keep the two lamps from changing in step. Between
    // draws the last count stands.
    if (g_ctr_l_pump_on && powered(kBrkFuelPumpCtrL, kBusXfer1Section792) && !g_fail_fuel_pump_ctr_l && tick % 45 == 0)
        g_ctr_lowp_flicker[0] = static_cast<uint8_t>(plat::crt_rand() % n);
    if (g_ctr_r_pump_on && powered(kBrkFuelPumpCtrR, kBusXfer2Section867) && !g_fail_fuel_pump_ctr_r && tick % 38 == 0)
        g_ctr_lowp_flicker[1] = static_cast<uint8_t>(plat::crt_rand() % n);
}

// Each engine takes centre fuel if its own centre pump runs, or the other one with the crossfeed
// open. Failing that it takes the opposite main tank, but only when its own has no pump on, the
// opposite one has and the crossfeed is open. Otherwise it stays on its own main tank, even with
// no pump running.
void feed_tanks() {
    const bool xfeed = g_crossfeed_valve_open;
    const bool left_main = g_l_fwd_pump_on || g_l_aft_pump_on, right_main = g_r_fwd_pump_on || g_r_aft_pump_on;
    if (g_ctr_l_pump_on || (g_ctr_r_pump_on && xfeed))
        g_engine_feed_tank[0] = kTankCentre;
    else if (!left_main && right_main && xfeed)
        g_engine_feed_tank[0] = kTankRight;
    else
        g_engine_feed_tank[0] = kTankLeft;
    if (g_ctr_r_pump_on || (g_ctr_l_pump_on && xfeed))
        g_engine_feed_tank[1] = kTankCentre;
    else if (!right_main && left_main && xfeed)
        g_engine_feed_tank[1] = kTankLeft;
    else
        g_engine_feed_tank[1] = kTankRight;

    // The IPC link's rate is 0 until it has been read: the countdown then reloads as at rate 1.
    if (g_feed_sync_timer > 0)
        --g_feed_sync_timer;
    else
        g_feed_sync_timer = g_sim_rate > 0.0 ? saturate_to_i32(36.0 / g_sim_rate) : 36;
    // A selector on a known tank that is not the wanted one ends the wait at once, and does so on
    // every update until the simulator agrees. A selector at some other code waits for the
    // countdown: 36 updates at rate 1, 9 at rate 4.
    for (int e = 0; e < 2; ++e) {
        const int32_t selector = saturate_to_i32(tok(kSelectorToken[e]));
        const int feed = g_engine_feed_tank[e];
        if ((selector == 6 && feed != kTankCentre) || (selector == 2 && feed != kTankLeft) ||
            (selector == 3 && feed != kTankRight))
            g_feed_sync_timer = 0;
    }
    // Events are held back for the first ten frames, though the feed tanks are already worked out.
    if (g_frame_count <= 10 || g_feed_sync_timer != 0) return;
    for (int e = 0; e < 2; ++e) {
        const int32_t code = kSelectorCode[g_engine_feed_tank[e]];
        if (saturate_to_i32(tok(kSelectorToken[e])) != code) trigger_key_event(kSelectorEvent[e], code);
    }
}

// Works on the g_fuel_qty values, which must already be in the unit the option selects, since the
// limits change with it. Each alert has separate set and clear limits and keeps its state between
// them, so a quantity hovering at one limit does not make it flash.
void quantity_alerts() {
    const bool lb = g_options.UNIT == 1;
    const double low_set = lb ? 1300 : 590, low_clear = lb ? 1625 : 737;
    const double config_set = lb ? 1600 : 726, config_clear = lb ? 800 : 363;
    const double q1 = g_fuel_qty_1, q2 = g_fuel_qty_2, qc = g_fuel_qty_ctr;
    // In kilograms LOW comes on below 590 and goes off at 737: a tank at 650 keeps whatever state
    // it had.
    for (int i = 0; i < 2; ++i) {
        const double q = i == 0 ? q1 : q2;
        if (q < low_set) g_fuel_low[i] = 1;
        else if (q >= low_clear) g_fuel_low[i] = 0;
    }
    const bool engine_runs = running(0) || running(1), centre_pump = g_ctr_l_pump_on || g_ctr_r_pump_on;
    // Needs more than 726 kg in the centre tank, an engine running and both centre pumps off. It
    // ends below 363 kg, or at once when a pump comes on or the engines stop.
    if (qc > config_set && engine_runs && !centre_pump)
        g_fuel_config = 1;
    else if (qc < config_clear || !engine_runs || centre_pump)
        g_fuel_config = 0;

    const double d = std::fabs(q1 - q2);
    const double raise = lb ? 1000.0 : 453.0, clear = lb ? 200.0 : 91.0;
    // In kilograms the alert is raised only in the air; in pounds it can come on the ground too.
    // Clearing does not depend on this.
    const bool may_raise = lb || tok(kTokOnGround) == 0.0;
    if (may_raise && d > raise && g_imbalance_timer <= 0) {
        g_fuel_imbalance = tok(kTokFuelQuantityLeft) > tok(kTokFuelQuantityRight) ? 2 : 1;
    } else if (d < clear) {
        // Reloaded on each update with the tanks nearly level, so the minute's wait begins when
        // the difference reaches the clear limit, not when it passes the raise limit.
        g_imbalance_timer = 1080;
        g_fuel_imbalance = 0;
    }
}

void valve_lamps() {
    const bool cold = !g_bus_powered[kBusXfer1] && !g_bus_powered[kBusXfer2] && g_battery_switch == 1;
    for (int e = 0; e < 2; ++e) {
        const TokenVar* valve = token_record(kFuelValveToken[e]);
        if (cold) {
            // While cold the travel timers are held near 54 and the delay at 54. Once power
            // returns they run down together and the delay ends last, so this travel is never
            // shown: valve_level ignores it while the delay runs.
            g_eng_fuel_valve_transit[e] = g_spar_valve_transit[e] = 54;
        } else if (valve->value.n != valve->previous.n) {
            // Both lamps' travel starts from a change in the simulator's one fuel valve value and
            // lasts a second.
            g_eng_fuel_valve_transit[e] = g_spar_valve_transit[e] = kFramesPerSecond;
        }
        countdown_step(g_eng_fuel_valve_transit[e]);
        countdown_step(g_spar_valve_transit[e]);
    }
    if (cold)
        g_eng_valve_delay = 54;
    else
        countdown_step(g_eng_valve_delay);

    // Gives 2 while the valve moves or disagrees with the lever, 1 when it is closed with the
    // lever short of idle, and 0 when it is open at idle. An open engine valve at idle still gives
    // 2 while N2 is below 20.
    auto valve_level = [](bool open, int32_t transit, bool idle, bool n2_low, bool recheck) -> uint8_t {
        if (recheck || (transit > 0 && g_eng_valve_delay < 0)) return 2;
        if (!open) return idle ? 2 : 1;
        return !idle || n2_low ? 2 : 0;
    };
    for (int e = 0; e < 2; ++e) {
        const bool idle = lever_idle(e);
        // Without power only the condition needs clearing: update_fuel_system has already darkened
        // the lamp, and skipping level_lamp keeps even the lights test from lighting it.
        if (powered(e == 0 ? kBrkEngValveLamp1 : kBrkEngValveLamp2, kBusBatterySection871)) {
            const bool n2_low = tok(kN2Token[e]) < 20.0;
            g_cond_eng_valve[e] = valve_level(g_eng_fuel_valve_open[e], g_eng_fuel_valve_transit[e], idle,
                                              idle && n2_low, g_valve_recheck_timer[e] >= 0);
            g_lamp_eng_valve_closed[e] = level_lamp(g_cond_eng_valve[e], kLightEngValve1 + e);
        } else {
            g_cond_eng_valve[e] = 0;
        }
        if (powered(kBrkSparValveLamps, kBusBatterySwitchB)) {
            g_cond_spar_valve[e] = valve_level(g_spar_valve_open[e], g_spar_valve_transit[e], idle, false,
                                               g_valve_recheck_timer[e] >= 0);
            g_lamp_spar_valve_closed[e] = level_lamp(g_cond_spar_valve[e], kLightSpar1 + e);
        } else {
            g_cond_spar_valve[e] = 0;
        }
    }
    if (powered(kBrkFuelTempXfeedLamp, kBusBatterySection871)) {
        const bool selector = Fuel_Crossfeed_Selector_Status != 0;
        // Same scheme as the other valves: 2 for travel or a valve that differs from its selector,
        // 1 for open as selected, 0 for closed as selected.
        if (g_crossfeed_transit >= 0)
            g_cond_xfeed_valve = 2;
        else if (g_crossfeed_valve_open)
            g_cond_xfeed_valve = selector ? 1 : 2;
        else
            g_cond_xfeed_valve = selector ? 2 : 0;
        g_lamp_xfeed_valve_open = level_lamp(g_cond_xfeed_valve, kLightXfeed);
    } else {
        g_cond_xfeed_valve = 0;
    }
}

void pressure_lamps(double qc) {
    const int64_t tick = saturate_to_i64(tok(kTokTick18));
    auto centre = [&](int side, bool breaker, bool failed, uint8_t sw, bool on) {
        // Comes before the on test, so it decides the lamp whenever the tank is nearly empty. A
        // count of 5 lights the lamp for the first 5 of every 18 ticks.
        if (breaker && !failed && qc > 10.0 && qc < 28.0 && sw == 1) return tick % kFramesPerSecond < g_ctr_lowp_flicker[side];
        // A centre pump that is switched off stays dark; a main pump that is switched off lights
        // its lamp.
        if (!on) return sw == 1;
        return g_ctr_lowp_start_timer[side] >= 0;
    };
    // With the group unpowered the lamps stay dark from the start of the step, while the
    // conditions keep their last values.
    if (lamp_power_a()) {
        g_cond_ctr_l_low_press = centre(0, powered(kBrkFuelPumpCtrL, kBusXfer1Section792), g_fail_fuel_pump_ctr_l,
                                        Fuel_CENTER_L_Switch_Status, g_ctr_l_pump_on);
        g_lamp_ctr_l_low_press = lit_lamp(g_cond_ctr_l_low_press, kLightCtrL);
        g_cond_l_fwd_low_press = !g_l_fwd_pump_on || Fuel_L_FWD_Switch_Status == 0;
        g_lamp_l_fwd_low_press = lit_lamp(g_cond_l_fwd_low_press, kLightFwd1);
        g_cond_r_fwd_low_press = !g_r_fwd_pump_on || Fuel_R_FWD_Switch_Status == 0;
        g_lamp_r_fwd_low_press = lit_lamp(g_cond_r_fwd_low_press, kLightFwd2);
        g_cond_r_aft_low_press = !g_r_aft_pump_on || Fuel_R_AFT_Switch_Status == 0;
        g_lamp_r_aft_low_press = lit_lamp(g_cond_r_aft_low_press, kLightAft2);
        g_lamp_filter_bypass[0] = lit_lamp(false, kLightFilter1);
    }
    if (lamp_power_b()) {
        g_cond_ctr_r_low_press = centre(1, powered(kBrkFuelPumpCtrR, kBusXfer2Section867), g_fail_fuel_pump_ctr_r,
                                        Fuel_CENTER_R_Switch_Status, g_ctr_r_pump_on);
        g_lamp_ctr_r_low_press = lit_lamp(g_cond_ctr_r_low_press, kLightCtrR);
        g_cond_l_aft_low_press = !g_l_aft_pump_on || Fuel_L_AFT_Switch_Status == 0;
        g_lamp_l_aft_low_press = lit_lamp(g_cond_l_aft_low_press, kLightAft1);
        g_lamp_filter_bypass[1] = lit_lamp(false, kLightFilter2);
    }
}

// The right igniter needs its control breaker on the DC standby section as well as standby AC. The
// left one runs from its transfer bus, and falls back on standby AC only while the right igniter's
// control is without power.
bool igniter_powered(int e, bool right) {
    const int right_breaker = e == 0 ? kBrkIgniter1Right : kBrkIgniter2Right;
    const int standby = e == 0 ? kBrkIgniter1Standby : kBrkIgniter2Standby;
    const int standby_bus = e == 0 ? kBusAcStandby : kBusAcStandbyB;
    const bool right_control = powered(right_breaker, kBusDcStandbySection882);
    if (right) return right_control && powered(standby, standby_bus);
    const int left = e == 0 ? kBrkIgniter1Left : kBrkIgniter2Left;
    const int left_bus = e == 0 ? kBusXfer1Section791 : kBusXfer2Section867;
    return powered(left, left_bus) || (powered(standby, standby_bus) && !right_control);
}

void engine_fuel_supply() {
    for (int e = 0; e < 2; ++e) {
        const bool flameout = e == 0 ? g_fail_flameout_1 : g_fail_flameout_2;
        // The recheck timer blocks only an engine that is not running; one that runs keeps its
        // supply through a recheck.
        const bool supply = tok(kFailedToken[e]) == 0.0 && !flameout &&
                            (running(e) || g_valve_recheck_timer[e] < 0) && g_eng_fuel_valve_open[e] &&
                            g_spar_valve_open[e] && !fire_pulled(e);
        // Tells only whether fuel could reach the engine: a stopped engine with open valves reads
        // 0 here even without ignition.
        g_fuel_shutoff[e] = !supply;
        const uint8_t ign = Ignition_Select_Switch_Status;
        const uint8_t lever = e == 0 ? Engine_1_Start_Lever_Status : Engine_2_Start_Lever_Status;
        // Ignition select 0 uses the left igniter, 2 the right and 1 both, of which one with power
        // is enough.
        const bool ignition = (igniter_powered(e, false) && (ign == 0 || ign == 1)) ||
                              (igniter_powered(e, true) && (ign == 1 || ign == 2));
        // A running engine needs neither lever nor ignition to go on burning; only loss of supply
        // stops it.
        const bool fuel_on = supply && (running(e) || (lever >= 2 && ignition));
        if (g_frame_count <= 10) continue;
        const double mixture = tok(kMixtureToken[e]), valve = tok(kFuelValveToken[e]);
        if (fuel_on) {
            if (mixture != 16384.0) trigger_key_event(kMixtureEvent[e], 16384);
            // The valve event is a toggle, so it may go out only when the valve is in the wrong
            // state; sent without the test it would flip the valve on each update.
            if (valve == 0.0) trigger_key_event(kValveEvent[e], 0);
        } else {
            if (mixture != 0.0) trigger_key_event(kMixtureEvent[e], 0);
            if (valve != 0.0) trigger_key_event(kValveEvent[e], 0);
        }
    }
}

}  // namespace

// Nothing in the section takes effect, the seat map included, unless LoadFuel is 1. Tanks are read
// and checked first and sent together at the end, so a bad value costs only its own tank.
void fuel_file_apply() {
    static constexpr const char* kSections[5] = {"737-7", "737-8", "737-8200", "737-9", "737-10"};
    static constexpr const char* kSeatMaps[4] = {"737_8_2L166S", "737_8_2L178S", "737_8_1L189S", "737_8200_1L197S"};
    if (g_variant < 0 || g_variant > 4) return;
    const char* section = kSections[g_variant];
    char path[kPathSize + 16];
    std::snprintf(path, sizeof path, "%s\\Config.ini", addon_dir());
    char text[256];
    plat::get_private_profile_string(section, "LoadFuel", "", text, sizeof text, path);
    if (!text[0]) {
        // The file holds the fuel to load and the flag that asks for it; without the flag it is of no use.
        char why[64];
        std::snprintf(why, sizeof why, "[%s] LoadFuel is missing", section);
        // A missing file, section or key all read back as empty text, so the cause to report is
        // worked out here.
        plat::report_bad_file(path, !plat::file_exists(path) ? "missing" : plat::file_empty(path) ? "empty" : why);
        return;
    }
    if (std::strtol(text, nullptr, 10) != 1) return;
    // Cleared before the tanks are read, so the request is used up even if their values turn out
    // bad, and the next run does not refuel.
    plat::write_private_profile_string(section, "LoadFuel", "0", path);
    struct Tank {
        const char* key;
        double capacity;
        uint32_t definition;
    };
    // The definition numbers follow the feed tank numbers: centre 1, left 2, right 3.
    static constexpr Tank kTanks[3] = {{"Tank_Main_1", kMainTankCapacityKg, 2},
                                       {"Tank_Center", kCenterTankCapacityKg, 1},
                                       {"Tank_Main_2", kMainTankCapacityKg, 3}};
    double kg[3];
    bool given[3];
    char why[64];
    for (int i = 0; i < 3; ++i) {
        plat::get_private_profile_string(section, kTanks[i].key, "", text, sizeof text, path);
        given[i] = tank_value(text, &kg[i]);
        // An absent key is no error and leaves the tank alone; only text that cannot be used is
        // reported.
        if (given[i] || !text[0]) continue;
        std::snprintf(why, sizeof why, "[%s] %s: not a mass of 0 to 100000 kg", section, kTanks[i].key);
        plat::report_bad_file(path, why);
    }
    plat::get_private_profile_string(section, "SeatMap", "", text, sizeof text, path);
    // An empty SeatMap counts as known: g_seat_map keeps its value and nothing is reported.
    bool seat_map_known = !text[0];
    for (int m = 0; m < 4; ++m)
        if (std::strcmp(text, kSeatMaps[m]) == 0) {
            g_seat_map = m;
            seat_map_known = true;
        }
    if (!seat_map_known) {
        std::snprintf(why, sizeof why, "[%s] SeatMap: not a known seat map", section);
        plat::report_bad_file(path, why);
    }
    // Sent as a fraction of capacity: 6495 kg in the centre tank is 0.5, and 5000 kg in a main
    // tank is cut to 3869 and sent as 1.0.
    for (int i = 0; i < 3; ++i)
        if (given[i]) simconnect_set_data(kTanks[i].definition, std::min(kg[i], kTanks[i].capacity) / kTanks[i].capacity);
}

// Order matters: pumps come before the flicker, the crossfeed valve before feed_tanks, and all of
// them before the alerts and lamps that read them.
void update_fuel_system() {
    g_ctr_l_pump_on = g_ctr_r_pump_on = g_l_fwd_pump_on = g_l_aft_pump_on = g_r_fwd_pump_on = g_r_aft_pump_on = 0;
    // Cleared on every update because the lamp functions write a lamp only when it has power;
    // without this it would stay lit after a power loss.
    g_lamp_eng_valve_closed[0] = g_lamp_eng_valve_closed[1] = 0;
    g_lamp_spar_valve_closed[0] = g_lamp_spar_valve_closed[1] = 0;
    g_lamp_filter_bypass[0] = g_lamp_filter_bypass[1] = 0;
    g_lamp_xfeed_valve_open = g_lamp_ctr_l_low_press = g_lamp_ctr_r_low_press = 0;
    g_lamp_l_fwd_low_press = g_lamp_l_aft_low_press = g_lamp_r_fwd_low_press = g_lamp_r_aft_low_press = 0;

    // Counted before centre_pumps, so that a start timer set there is still running when
    // pressure_lamps reads it.
    countdown_step(g_ctr_lowp_start_timer[0]);
    countdown_step(g_ctr_lowp_start_timer[1]);
    fuel_system_panel_timers_step();   // the lamps' press timers and the crossfeed transit
    countdown_step(g_imbalance_timer);

    if (g_fuel_file_delay >= 1) {
        --g_fuel_file_delay;
    } else if (g_simconnect_open && !g_fuel_file_done) {
        // Set before the call, so the file is applied once a run whatever comes of it.
        g_fuel_file_done = 1;
        fuel_file_apply();
    }

    const double q1 = tank_kg(kTokFuelQuantityLeft), q2 = tank_kg(kTokFuelQuantityRight);
    const double qc = tank_kg(kTokFuelQuantityCenter);
    centre_pumps(qc);
    // Each main tank has one pump on either transfer bus, so losing one bus still leaves a pump
    // for both tanks.
    g_l_fwd_pump_on = powered(kBrkFuelPumpFwd1, kBusXfer1Section792) && Fuel_L_FWD_Switch_Status == 1 &&
                      !g_fail_fuel_pump_fwd_1 && q1 > 10.0;
    g_l_aft_pump_on = powered(kBrkFuelPumpAft1, kBusXfer2Section867) && Fuel_L_AFT_Switch_Status == 1 &&
                      !g_fail_fuel_pump_aft_1 && q1 > 10.0;
    g_r_fwd_pump_on = powered(kBrkFuelPumpFwd2, kBusXfer2Section867) && Fuel_R_FWD_Switch_Status == 1 &&
                      !g_fail_fuel_pump_fwd_2 && q2 > 10.0;
    g_r_aft_pump_on = powered(kBrkFuelPumpAft2, kBusXfer1Section792) && Fuel_R_AFT_Switch_Status == 1 &&
                      !g_fail_fuel_pump_aft_2 && q2 > 10.0;
    nearly_empty_flicker(qc);

    // A valve failed open ignores power and selector. Without power it is not written at all and
    // stays where it was.
    if (g_fail_crossfeed_open)
        g_crossfeed_valve_open = 1;
    else if (powered(kBrkCrossfeedValve, kBusBatterySection871))
        g_crossfeed_valve_open = Fuel_Crossfeed_Selector_Status != 0;
    feed_tanks();

    const bool fqis = powered(kBrkFqisDc1, kBusDc1Section763) ||
                      powered(kBrkFqisBattery, kBusBatterySection871);
    g_fqis_powered = fqis;
    for (uint8_t& f : g_fuel_qty_fail) f = !fqis;
    quantity_alerts();

    // At -40 outside the fuel heads for -23.
    const double target = g_tok_oat.value.n * 0.7 + 5.0;
    // A full centre tank slows the change: 0.0001 an update at level 8388608 against 0.0004 when
    // empty, times the simulation rate. At rate 0 the temperature stands still.
    const double step = (0.0004 - 0.0003 * tok(kTokFuelLevelCenter) / 8388608.0) * g_sim_rate;
    if (g_frame_count <= 10)
        g_fuel_temp = target;
    else if (g_fuel_temp < target)
        g_fuel_temp += step;
    else if (g_fuel_temp > target)
        g_fuel_temp -= step;
    g_fuel_temp_display = powered(kBrkFuelTempXfeedLamp, kBusBatterySection871) ? g_fuel_temp : -56.0;

    valve_lamps();
    pressure_lamps(qc);
    engine_fuel_supply();
}

void fuel_crossfeed_selector_moved() {
    const bool powered = g_circuit_breakers[kBrkCrossfeedValve] && g_bus_powered[kBusBatterySection871];
    // Starts only the one-second travel that lights the lamp bright; the valve record itself
    // changes in update_fuel_system.
    if (powered && !g_crossfeed_failed_closed && !g_fail_crossfeed_open) g_crossfeed_transit = kFramesPerSecond;
}

// Until this falls below 0, valve_lamps shows the crossfeed valve as moving.
void fuel_crossfeed_transit_step() { countdown_step(g_crossfeed_transit); }
