/*
 * Runs the APU model once per update: the timers first, then the inlet door, the lamps, the run
 * state with its speed, the EGT and the fuel. The order matters, because the EGT reads the speed
 * run_step has just set and the fuel burn reads the load EGT just worked out. The switch and fire
 * entries change the shared state and timers, and the next update acts on them. While the APU is
 * running or off, run_step repeats its key event until the simulator's own APU agrees.
 */
#include "systems/apu.h"
#include "base/load_values.h"

#include <algorithm>
#include <cmath>

#include "systems/power_gate.h"
#include "controls/systems_panels/engine_apu_panel_records.h"
#include "controls/panel_steps.h"
#include "controls/systems_panels/fire_panel_records.h"
#include "base/frame_rate.h"
#include "sim/gauge_api.h"
#include "sim/key_event_ids.h"
#include "sim/module_context.h"
#include "sim/sim_mirror.h"
#include "sim/sim_state.h"
#include "sim/simconnect_link.h"
#include "sound/sound_update.h"
#include "systems/air_conditioning.h"
#include "systems/air_ground.h"
#include "systems/apu_control.h"
#include "systems/apu_fuel.h"
#include "systems/electrical.h"
#include "systems/failures.h"
#include "systems/fire_protection.h"
#include "systems/fuel.h"
#include "systems/ice_rain.h"
#include "systems/lamp_level.h"
#include "systems/system_steps.h"

ApuState g_apu_state;
double g_apu_n = 0.0;
double g_apu_egt;
uint8_t g_apu_egt_peak_armed = 1;
double g_apu_load_egt;
double g_apu_door;
uint8_t g_apu_ecu_powered;
uint8_t g_apu_fault;
uint8_t g_apu_fire_shutdown;
double g_apu_fuel_used;
// The timers that start at -1 are idle there; the door fault delay instead rests at its full 180.
int32_t g_apu_start_delay = -1;
int32_t g_apu_runup_hold = -1;
int32_t g_apu_cooldown_timer = -1;
int32_t g_apu_low_oil_window = -1;
int32_t g_apu_fault_hold_off = -1;
int32_t g_apu_fault_hold_rate = -1;
int32_t g_apu_door_fault_delay = 180;
uint8_t g_apu_light_level[4];
uint8_t g_apu_light_cond[4];

namespace {

enum ApuLight { kDoor, kLowOil, kFault, kOverSpeed };
constexpr int32_t kFaultHold = 5400;
constexpr int32_t kLowOilWindow = 540;
constexpr int32_t kCooldownUpdates = 1080;
// The level change of a burn: the tanks' capacities in kilograms.
constexpr double kCenterTankKg = 12990.0, kMainTankKg = 3869.0;

int rate_steps() { return static_cast<int>(g_sim_rate); }

// Takes the simulation rate off a timer and stops at -1, so an idle timer stays idle and a high
// rate cannot carry it further down.
void fall_by_rate(int32_t& timer) {
    if (timer < 0) return;
    timer = std::max(timer - rate_steps(), -1);
}

// The speed change for one update, by speed band. With the start's steps, 0 to 99.9 percent takes
// about 300 updates, 125 of them below 25 percent.
double speed_step(double n, const double (&steps)[4]) {
    if (n < 25.0) return steps[0];
    if (n < 35.0) return steps[1];
    if (n < 50.0) return steps[2];
    return steps[3];
}

bool light_power() {
    return g_circuit_breakers[kBrkElecLampsB] &&
           (elec_powered(kBrkLampsFeedB, kBusDc2Section797) ||
            elec_powered(kBrkLampsFeedBattery, kBusBatterySection871));
}

void light(ApuLight which, bool power, bool condition) {
    // The condition is stored without the button press, so holding a light in raises its level but
    // never its condition.
    g_apu_light_cond[which] = power && condition;
    g_apu_light_level[which] = lamp_level(power, g_apu_light_cond[which] || button_held(g_apu_lights[which]));
}

void door_step() {
    // After a shutdown the door stays open until the speed falls below 30 percent, but a fire
    // shutdown lets it close at once.
    const bool open = g_apu_state != ApuState::kOff || (g_apu_n >= 30.0 && !g_apu_fire_shutdown);
    const double target = open ? (g_on_ground[1] ? 45.0 : 17.0) : 0.0;
    // In the first frames the door is put straight at its target, so a loaded flight does not show
    // it travelling.
    if (g_frame_count <= 10) {
        g_apu_door = target;
        return;
    }
    // Without control power the door stays where it is. With it, opening from 0 to 45 takes 90
    // updates.
    if (!g_apu_ecu_powered) return;
    if (open) {
        if (g_apu_door < target) g_apu_door = std::min(g_apu_door + 0.5, target);
    } else {
        g_apu_door = std::max(g_apu_door - 0.5, 0.0);
    }
}

void lights_step() {
    const bool power = light_power() && g_apu_ecu_powered;
    // The door disagrees when it is not fully shut on a stopped APU, or is nearly shut on one that
    // is running or cooling down. A normal shutdown does not get here, as the door starts closing
    // at 30 percent and is shut well before 10.
    const bool disagree =
        (g_apu_state == ApuState::kOff && g_apu_n < 10.0 && g_apu_door > 0.0) ||
        ((g_apu_state == ApuState::kRunning || g_apu_state == ApuState::kCoolingDown) && g_apu_door < 5.0);
    bool door_cond = false;
    if (disagree) {
        if (g_apu_door_fault_delay > -1) --g_apu_door_fault_delay;
        // Lit from the 180th disagreeing update in a row; one update of agreement loads the delay
        // again.
        door_cond = g_apu_door_fault_delay < 1;
    } else {
        g_apu_door_fault_delay = 180;
    }
    light(kDoor, power, door_cond);

    // The window alone lights the lamp. A fault also lights it while the switch is away from OFF,
    // and after that until the hold-off has run out.
    bool low_oil = g_apu_low_oil_window > 0;
    if (g_apu_fault)
        low_oil = g_apu_fault_hold_off >= 1 || (g_apu_fault_hold_rate >= 1 && APU_Switch_Status != 0) || low_oil;
    light(kLowOil, power, low_oil);
    // Lit during the early part of a start, until the speed reaches 30 percent.
    light(kFault, power, g_apu_state == ApuState::kStarting && APU_Switch_Status != 0 && g_apu_n < 30.0);
    light(kOverSpeed, power, false);
}

void shut_down() {
    g_apu_egt_peak_armed = 1;
    g_apu_state = ApuState::kOff;
}

void run_step() {
    if (g_apu_fault) {
        // Loaded before shut_down, which sets the state to off. On later updates of the same fault
        // the state is already off, so the hold-off is not loaded again.
        if (g_apu_state != ApuState::kOff) g_apu_fault_hold_off = kFaultHold;
        shut_down();
    } else if ((!g_apu_ecu_powered || APU_Fire_Switch_Status >= 3) && g_sound_start_delay < 1) {
        shut_down();
    }
    const double apu_token = tok(kTokApuRunning);
    switch (g_apu_state) {
        case ApuState::kStarting:
            // A cold start waits here with the state already at starting, so the FAULT lamp's
            // condition can hold before the speed moves.
            if (g_apu_start_delay >= 1) break;
            if (g_apu_n < 99.9) {
                g_apu_n = std::min(g_apu_n + speed_step(g_apu_n, {0.2, 0.3, 0.4, 0.5}), 99.9);
                break;
            }
            // Here -1 means the hold has not begun. It is loaded on the first update at full
            // speed, and the APU counts as running only when the countdown ends.
            if (g_apu_runup_hold == -1) {
                g_apu_runup_hold = 630;
            } else if (countdown_step(g_apu_runup_hold)) {
                g_apu_runup_hold = -1;
                g_apu_state = ApuState::kRunning;
                trigger_key_event(key_event::kApuStarter, 0);
            }
            break;
        case ApuState::kRunning:
            if (apu_token < 0.5) trigger_key_event(key_event::kApuStarter, 0);
            break;
        // The speed is held while cooling down; update_apu ends this state when the cooldown timer
        // runs out.
        case ApuState::kCoolingDown: break;
        case ApuState::kOff:
        default:
            if (apu_token > 0.5) trigger_key_event(key_event::kApuOff, 0);
            g_apu_n = std::max(g_apu_n - speed_step(g_apu_n, {0.1, 0.15, 0.2, 0.3}), 0.0);
            // Cleared so that a start broken off during the hold gets the whole hold next time.
            g_apu_runup_hold = -1;
            break;
    }
}

void egt_step() {
    // A temperature the simulator cannot give would stay in the EGT for good.
    if (!std::isfinite(g_tok_oat.value.n)) return;
    const double t = std::clamp(g_tok_oat.value.n, -17.0, 39.0);
    // Both are fractions of a temperature range: a goes from 0 at -17 to 1 at 15 degrees, b from 0
    // at 15 to 1 at 39. The full-speed EGT is thus 391.5 at -17, 436.5 at 15 and 480.5 at 39, with
    // no jump at 15.
    const double a = (t + 17.0) * 0.03125, b = (t - 15.0) / 24.0;
    const bool cold = t < 15.0;
    const double full = cold ? 391.5 + 45.0 * a : 436.5 + 44.0 * b;
    g_apu_load_egt = 0.0;
    if (g_apu_gen_online) {
        const double load = std::clamp(tok(kTokElecLoad2) + tok(kTokElecLoad1), 0.0, 10.0);
        // At 15 degrees a full load of 10 adds 0.8 * 25.5 = 20.4 degrees, and no load still adds
        // 74 percent of 25.5.
        g_apu_load_egt = (74.0 + 6.0 * load / 10.0) / 100.0 * (cold ? 21.5 + 4.0 * a : 25.5 + 4.0 * b);
    }
    if (g_apu_bleed_valve_open) {
        // The bleed's share is lowest, 97, at 15 degrees and rises to 107 at either end. One pack
        // adds all of it, or 1.2 times at high flow; two packs add 0.6, plus 0.2 for each at high
        // flow.
        const double bl = cold ? 107.0 - 10.0 * a : 97.0 + 10.0 * b;
        const int packs = g_pack_on[0] + g_pack_on[1];
        if (packs == 1) {
            const int p = g_pack_on[0] ? 0 : 1;
            g_apu_load_egt += bl + (g_pack_flow_mode[p] == PackFlow::kHigh ? 0.2 * bl : 0.0);
        } else if (packs == 2) {
            g_apu_load_egt += 0.6 * bl;
            for (int p = 0; p < 2; ++p)
                if (g_pack_flow_mode[p] == PackFlow::kHigh) g_apu_load_egt += 0.2 * bl;
        }
        if (g_eng_anti_ice_open[0]) g_apu_load_egt += 0.1 * bl;
        if (g_eng_anti_ice_open[1] && g_isolation_valve_open) g_apu_load_egt += 0.05 * bl;
        if (g_wing_anti_ice_on) g_apu_load_egt += (g_isolation_valve_open ? 0.08 : 0.05) * bl;
    }

    double s = 15.0 + (full - 15.0) / 100.0 * g_apu_n;
    // While the peak is armed the EGT follows the speed up to 99 percent, then climbs by smaller
    // and smaller steps to 890, which disarms it. It then falls back, slowly at first, and below
    // 840 settles on the steady value plus the load.
    if (g_apu_egt_peak_armed) {
        if (g_apu_n < 99.0) {
            s = 4.35 * g_apu_n + 15.0;
        } else {
            const double e = g_apu_egt;
            const double climb = e < 840.0 ? 2.175 : e < 850.0 ? 1.75 : e < 870.0 ? 1.25 : 0.5;
            g_apu_egt = std::min(e + climb, 890.0);
            if (g_apu_egt >= 890.0) g_apu_egt_peak_armed = 0;
            s = g_apu_egt;
        }
    } else if (g_apu_egt > 840.0) {
        g_apu_egt -= g_apu_egt > 870.0 ? 0.5 : g_apu_egt > 850.0 ? 1.25 : 1.75;
        s = g_apu_egt;
    } else {
        s += g_apu_load_egt;
    }
    // Moves 2 degrees per update towards the target and takes the target itself once within 3, so
    // it does not swing around it. In the peak the target is the EGT itself, and this changes
    // nothing.
    if (std::fabs(g_apu_egt - s) >= 3.0)
        g_apu_egt += g_apu_egt < s ? 2.0 : -2.0;
    else
        g_apu_egt = s;
}

void fuel_step() {
    if (g_apu_state == ApuState::kOff || g_sim_paused || g_slew_active || g_sim_stalled) return;
    const double tick = g_tok_tick18.value.n;
    // Lets one burn through for each kFramesPerSecond ticks, so the burn stands for a whole
    // second.
    if (!std::isfinite(tick) || std::fmod(tick, kFramesPerSecond) != 1.0) return;
    const double r = g_sim_rate;
    if (!std::isfinite(g_tok_altitude.value.n) || !std::isfinite(r)) return;
    const double burn = apu_fuel_burn_kg(g_tok_altitude.value.n, g_apu_load_egt, r);
    const ApuFeed feed{g_ctr_l_pump_on != 0, g_ctr_r_pump_on != 0, g_l_fwd_pump_on || g_l_aft_pump_on,
                       g_r_fwd_pump_on || g_r_aft_pump_on, g_crossfeed_valve_open != 0};
    const int tank = apu_source_tank(feed);
    if (tank < 0) {
        // A feed that has run dry stops the APU without a cooldown, unless fuel is unlimited.
        if (g_unlimited_fuel == 0.0) shut_down();
        return;
    }
    // Tank levels are fractions of capacity, so the kilograms are divided by the tank's size.
    const double level = fuel_tank_level_add(tank, -(burn / (tank == 0 ? kCenterTankKg : kMainTankKg)));
    if (level > 0.0 && level < 1.0) simconnect_set_data(static_cast<uint32_t>(kDefFuelCenter + tank), level);
    g_apu_fuel_used += burn;
}

}  // namespace

// The rate falls from 100 kg an hour at sea level to 65 at 20000 ft and 45 from 35000 ft up. At
// 10000 ft it is 82.5; a load EGT of 40 raises that by a tenth to 90.75, about 0.025 kg per
// second.
double apu_fuel_burn_kg(double altitude_ft, double load_egt, double rate) {
    double y = 45.0;
    if (altitude_ft < 20000.0)
        y = 100.0 - 35.0 * altitude_ft / 20000.0;
    else if (altitude_ft < 35000.0)
        y = 65.0 - 20.0 * (altitude_ft - 20000.0) / 15000.0;
    return (1.0 + load_egt / 400.0) * (y / 3600.0 * rate);
}

// The first match wins: centre, left main, right main, then suction. The right-hand pumps count
// only with the crossfeed open.
int apu_source_tank(const ApuFeed& feed) {
    if (feed.center_left || (feed.center_right && feed.crossfeed_open)) return 0;
    if (feed.left_main) return 1;
    if (feed.right_main && feed.crossfeed_open) return 2;
    if (g_fuel_tank_levels[1] > 0.0) return 1;
    return -1;
}

void apu_start(bool at_start) {
    // The speed was held during the cooldown, so no new run-up is needed. The cooldown timer may
    // go on falling, since it acts only in the cooling-down state.
    if (g_apu_state == ApuState::kCoolingDown) {
        g_apu_state = ApuState::kRunning;
        trigger_key_event(key_event::kApuStarter, 0);
        return;
    }
    if (g_apu_state == ApuState::kOff && at_start && g_apu_n < 7.0) {
        g_apu_state = ApuState::kStarting;
        trigger_key_event(key_event::kApuStarter, 0);
    }
}

void apu_switch_off() {
    // A second OFF must not load the cooldown timer again.
    if (g_apu_state == ApuState::kCoolingDown) return;
    if (g_apu_state == ApuState::kRunning) {
        g_apu_state = ApuState::kCoolingDown;
        g_apu_cooldown_timer = kCooldownUpdates;
        return;
    }
    // A start that has not reached running stops at once, with no cooldown.
    g_apu_state = ApuState::kOff;
    g_apu_egt_peak_armed = 1;
    trigger_key_event(key_event::kApuOff, 0);
}

bool apu_shutdown() {
    const bool was_on = g_apu_state != ApuState::kOff;
    // The window is loaded only on the first call, as later ones find the APU off. No key event is
    // sent here; run_step sends it.
    if (was_on) {
        g_apu_state = ApuState::kOff;
        g_apu_low_oil_window = kLowOilWindow;
    }
    g_apu_egt_peak_armed = 1;
    return was_on;
}

void apu_restore(bool running) {
    if (running) {
        g_apu_n = 96.7;
        g_apu_state = ApuState::kRunning;
        // Left armed, the peak would hold the EGT on the start line, 4.35 * 96.7 + 15 = about 436,
        // and ignore the load.
        g_apu_egt_peak_armed = 0;
        g_apu_egt = 450.0;
        return;
    }
    g_apu_n = 0.0;
    g_apu_door = 0.0;
    g_apu_state = ApuState::kOff;
    g_apu_egt_peak_armed = 1;
    g_apu_egt = 15.0;
}

void update_apu() {
    g_apu_fault = g_apu_fire_shutdown || g_fail_apu_fault;
    apu_panel_timers_step();
    for (uint8_t& l : g_apu_light_level) l = 0;

    if (!g_apu_fault || APU_Switch_Status != 0)
        g_apu_fault_hold_rate = kFaultHold;
    else
        fall_by_rate(g_apu_fault_hold_rate);
    // At a rate of 4 the 1080 updates of cooldown pass in 270.
    fall_by_rate(g_apu_cooldown_timer);
    if (g_apu_cooldown_timer < 1 && g_apu_state == ApuState::kCoolingDown) {
        g_apu_state = ApuState::kOff;
        g_apu_egt_peak_armed = 1;
        trigger_key_event(key_event::kApuOff, 0);
    }
    // Counted in updates whatever the simulation rate, unlike the cooldown.
    if (g_apu_start_delay >= 0) --g_apu_start_delay;
    if (APU_Switch_Status == 0 && g_apu_fault_hold_off >= 0) --g_apu_fault_hold_off;
    if (g_apu_low_oil_window >= 0) {
        // The window runs only with the switch at 1 and the fire switch below 3; otherwise it is
        // filled up again, which keeps the lamp's condition alive.
        if (APU_Fire_Switch_Status < 3 && APU_Switch_Status == 1)
            --g_apu_low_oil_window;
        else
            g_apu_low_oil_window = kLowOilWindow;
    }
    // Must come before the steps below, which all but the last two read it.
    g_apu_ecu_powered = elec_powered(kBrkApuControl, kBusBatterySwitchB);
    door_step();
    lights_step();
    run_step();
    egt_step();
    fuel_step();
}

LOAD_VALUES(g_apu_cooldown_timer, g_apu_door, g_apu_door_fault_delay, g_apu_ecu_powered, g_apu_egt,
            g_apu_egt_peak_armed, g_apu_fault, g_apu_fault_hold_off, g_apu_fault_hold_rate, g_apu_fire_shutdown,
            g_apu_fuel_used, g_apu_light_cond, g_apu_light_level, g_apu_load_egt, g_apu_low_oil_window, g_apu_n,
            g_apu_runup_hold, g_apu_start_delay, g_apu_state)

void apu_start_delay_arm() {
    // An APU still at 30 degrees or more gets no delay, and the timer keeps its value.
    if (g_apu_egt < 30.0) g_apu_start_delay = 162;
}
