/*
 * Steps the anti-ice valves, window heat and probe heat once per call, tells the simulator what
 * changed and sets the panel lights. The panel step runs first, then the takeoff latch settles the
 * wing switch, then the valves travel, and only after that are the open flags, events and lights
 * judged from the new positions. Valve positions, the takeoff latch and the disagreement timers
 * carry over from call to call; the flags and lights are worked out afresh. The light conditions
 * are kept apart from the lamp levels so that other code can follow a fault without the lights.
 */
#include "systems/ice_rain.h"
#include "base/load_values.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "systems/power_gate.h"
#include "controls/ground_items_records.h"
#include "controls/systems_panels/anti_ice_panel_records.h"
#include "controls/panel_steps.h"
#include "sim/gauge_api.h"
#include "sim/key_event_ids.h"
#include "sim/sim_mirror.h"
#include "sound/sound_play.h"
#include "state/options.h"
#include "systems/air_conditioning.h"
#include "systems/air_ground.h"
#include "systems/engines.h"
#include "systems/failures.h"
#include "systems/lamp_level.h"
#include "systems/nav_radios.h"
#include "systems/system_steps.h"

int32_t g_eng_anti_ice_valve_pos[2];
int32_t g_wing_ai_valve_pos[2];
uint8_t g_eng_anti_ice_open[2];
uint8_t g_wing_anti_ice_on;
uint8_t g_wing_ai_takeoff_latch;
uint8_t g_wing_ai_interlock[2];
uint8_t g_window_heat_power[2];
uint8_t g_window_heating[4];
uint8_t g_probe_unheated[8];
uint8_t g_pitot_blocked[2];
int32_t g_cowl_valve_timer[2] = {108, 108}, g_cowl_ai_timer[2] = {54, 54}, g_wing_valve_timer[2] = {108, 108};
uint8_t g_cowl_valve_light[2], g_cowl_disagree_light[2], g_wing_valve_light[2];
uint8_t g_window_on_light[4], g_window_ovht_light[4], g_probe_light[8];
uint8_t g_cond_cowl_disagree[2], g_cond_window_ovht[4], g_cond_probe[8];

namespace {


// A valve moves toward its target, opening by 5 and closing by 4 per update; true when it moved.
bool travel(int32_t& pos, int32_t target) {
    // The step is clamped to the target, so a valve stops exactly there: 98 opening gives 100, not
    // 103, and 2 closing gives 0. A full opening takes 20 updates and a full closing 25.
    const int32_t before = pos;
    if (pos < target) pos = std::min(pos + 5, target);
    else if (pos > target) pos = std::max(pos - 4, target);
    return pos != before;
}

// Any one of the three feeds is enough to supply the lights.
bool light_supply() {
    return (elec_powered(kBrkLampsFeedBattery, kBusBatterySection871) ||
                                           elec_powered(kBrkLampsFeedA, kBusDc1Section763) ||
                                           elec_powered(kBrkLampsFeedB, kBusDc2Section797));
}

// A disagreement timer restarts while its valve agrees with the switch, and has run out when not positive.
bool disagreement_out(int32_t& timer, int32_t pos, uint8_t sw, bool hold, int32_t restart, double band) {
    // The switch must read 0 or 1, since it is scaled to a position of 0 or 100. With whole-number
    // positions a band of 1.0 asks for the exact end, while 10.0 accepts 0 to 9 or 91 to 100. A
    // hold counts as agreement.
    if (std::abs(pos - 100.0 * sw) < band || hold) {
        timer = restart;
        return false;
    }
    // The count stops at 0, so the result stays true until agreement reloads it. From 108 the
    // 108th disagreeing update in a row is the first to return true.
    if (timer > 0) --timer;
    return timer <= 0;
}

// Sends the event only while the simulator's value is the opposite of the wanted one, so a settled
// state causes no traffic. If the value lags, the event is repeated on each update until it
// follows.
void sync(bool wanted, int32_t token, uint32_t event) {
    const double sim = tok(token);
    if ((wanted && sim == 0.0) || (!wanted && sim == 1.0)) trigger_key_event(event, wanted ? 1 : 0);
}

bool running() { return tok(kTokEngine1Running) != 0.0 || tok(kTokEngine2Running) != 0.0; }

}  // namespace

void update_ice_rain() {
    // Engine 1's flag and the wing flag are set further down only under panel power, so without
    // this reset they would keep their last value when that power goes.
    g_eng_anti_ice_open[0] = g_eng_anti_ice_open[1] = g_wing_anti_ice_on = 0;
    for (uint8_t& h : g_window_heating) h = 0;
    ice_rain_panel_step();

    // The latch follows the thrust levers while the first ground flag holds, whatever the wing
    // switch says, and freezes once that flag drops. A lever at exactly 60.0 does not set it.
    if (g_on_ground[0]) g_wing_ai_takeoff_latch = g_thrust_lever_angle[0] > 60.0 || g_thrust_lever_angle[1] > 60.0;
    const bool airborne = !g_on_ground[0] || !g_on_ground[1];
    if (Wing_AntiIce_Switch_Status) {
        // True only in the update where a ground flag drops, so the crew can switch wing anti-ice
        // on again later in flight.
        const bool lift_off = (g_on_ground_prev[0] && !g_on_ground[0]) || (g_on_ground_prev[1] && !g_on_ground[1]);
        // With the latch set, leaving the ground moves the switch off with its sound. The latch is
        // cleared too, or it would go on holding the valves closed after the switch is set on
        // again in the air.
        if (g_wing_ai_takeoff_latch && airborne) {
            Wing_AntiIce_Switch_Status = 0;
            g_wing_ai_takeoff_latch = 0;
            sound_play("WingAntiIceSwitchOnOff", 1);
        } else if (!g_wing_ai_takeoff_latch && lift_off) {
            Wing_AntiIce_Switch_Status = 0;
        }
    }

    bool wing_moved[2] = {false, false}, cowl_moved[2] = {false, false};
    const bool panel = elec_powered(kBrkAntiIceControl, kBusDc1Section722);
    // Cleared on each update so that the interlock holds only while the branch that raises it is
    // reached.
    g_wing_ai_interlock[0] = g_wing_ai_interlock[1] = 0;
    if (panel) {
        const uint8_t sov_fail[2] = {g_fail_wing_ai_sov_l_closed, g_fail_wing_ai_sov_r_closed};
        for (int w = 0; w < 2; ++w) {
            int32_t target = 0;
            if (!sov_fail[w] && Wing_AntiIce_Switch_Status) {
                // The latch leaves the target at 0 with the switch on. The interlock flag then
                // keeps the wing disagreement timer loaded, so the commanded difference is not
                // shown as a stuck valve.
                if (g_wing_ai_takeoff_latch)
                    g_wing_ai_interlock[w] = 1;
                else
                    target = (w == 1 || g_circuit_breakers[kBrkWingAntiIceValves]) && g_duct_pressurized[w] ? 100 : 0;
            }
            // Without its breaker a valve stays where it is instead of closing, and counts as not
            // moving.
            if (g_circuit_breakers[kBrkWingAntiIceValves]) wing_moved[w] = travel(g_wing_ai_valve_pos[w], target);
        }
        // A failed valve or an unpressurized duct gives target 0, so an open valve travels closed
        // even with the switch on and the disagreement timers start to run.
        const int32_t target = !g_fail_cowl_sov_1_closed && Eng_1_AntiIce_Switch_Status && g_duct_pressurized[0] ? 100 : 0;
        if (g_circuit_breakers[kBrkCowlAntiIce1Valve]) cowl_moved[0] = travel(g_eng_anti_ice_valve_pos[0], target);
    }
    // Engine 2 has its own control and valve feeds, so it keeps working when the panel supply for
    // engine 1 and the wings is lost.
    if (elec_powered(kBrkCowlAntiIce2Control, kBusBatterySection885)) {
        const int32_t target = !g_fail_cowl_sov_2_closed && Eng_2_AntiIce_Switch_Status && g_duct_pressurized[1] ? 100 : 0;
        if (elec_powered(kBrkCowlAntiIce2Valve, kBusDc2Section838)) cowl_moved[1] = travel(g_eng_anti_ice_valve_pos[1], target);
    }

    g_window_heat_power[0] = (g_circuit_breakers[kBrkWindowHeatLFwd] || g_circuit_breakers[kBrkWindowHeatRSide]) && g_bus_powered[kBusXfer1Section792];
    g_window_heat_power[1] = (g_circuit_breakers[kBrkWindowHeatRFwd] || g_circuit_breakers[kBrkWindowHeatLSide]) && g_bus_powered[kBusXfer2Section867];
    // The groups are crossed: group 0 heats the left forward and right side windows, group 1 the
    // left side and right forward ones. Losing one group leaves one window heated on each side.
    const int group[4] = {1, 0, 1, 0};
    const int breaker[4] = {kBrkWindowHeatLSide, kBrkWindowHeatLFwd, kBrkWindowHeatRFwd, kBrkWindowHeatRSide};
    // The group, breaker, failure and switch arrays share one window order: left side, left
    // forward, right forward, right side.
    const uint8_t fail[4] = {g_fail_window_heat_l_side, g_fail_window_heat_l_fwd, g_fail_window_heat_r_fwd,
                             g_fail_window_heat_r_side};
    for (int w = 0; w < 4; ++w)
        g_window_heating[w] = g_window_heat_power[group[w]] && g_circuit_breakers[breaker[w]] && !fail[w] &&
                              Window_Heat_Switch_Status[w];

    if (panel) {
        // The flag needs the breaker as well as the position. A valve opening from 0 reaches 90,
        // and so counts as open, after 18 updates.
        g_eng_anti_ice_open[0] = g_circuit_breakers[kBrkCowlAntiIce1Valve] && g_eng_anti_ice_valve_pos[0] >= 90;
        g_wing_anti_ice_on = g_circuit_breakers[kBrkWingAntiIceValves] && (g_wing_ai_valve_pos[0] >= 90 || g_wing_ai_valve_pos[1] >= 90);
    }
    g_eng_anti_ice_open[1] = elec_powered(kBrkCowlAntiIce2Control, kBusBatterySection885) && elec_powered(kBrkCowlAntiIce2Valve, kBusDc2Section838) &&
                             g_eng_anti_ice_valve_pos[1] >= 90;

    const bool pitot_ok = tok(kTokPitotFailure) == 0.0;
    constexpr int kPitotCover[2] = {0, 3};   // COVER_L_PITOT, COVER_R_PITOT
    for (int s = 0; s < 2; ++s) g_pitot_blocked[s] = g_ground_equipment[kPitotCover[s]] != 0;
    const int probe_breaker[8] = {kBrkCaptPitotHeat, kBrkProbeHeatA2, kBrkProbeHeatA3, kBrkProbeHeatA4, kBrkProbeHeatB1, kBrkProbeHeatB2, kBrkProbeHeatB3, kBrkProbeHeatB4};
    bool heated[8];
    for (int p = 0; p < 8; ++p) {
        const int bus = p == 0 ? kBusAcStandby : p < 4 ? kBusXfer1Section791 : kBusXfer2Section866;
        // This flag tells only that a probe cannot be heated for lack of power or by failure. A
        // probe that is merely switched off has 0 here and is sorted out by heated below.
        g_probe_unheated[p] = !(elec_powered(probe_breaker[p], bus) && pitot_ok && !(p == 0 && g_fail_capt_pitot_heat));
        const bool side_a = p < 4;
        const uint8_t sw = side_a ? Probe_Heat_Switch_1_Status : Probe_Heat_Switch_2_Status;
        const bool control = side_a ? elec_powered(kBrkProbeHeatAutoA, kBusDcStandbySection881) : elec_powered(kBrkProbeHeatAutoB, kBusDc2Section838);
        // Lack of power wins over the switch, and the switch over the automatic case, which needs
        // the option, control power, the first display unit ready and an engine running.
        if (g_probe_unheated[p])
            heated[p] = false;
        else if (sw)
            heated[p] = true;
        else
            heated[p] = g_options.OATstyle != 1 && control && g_deu_ready[0] && running();
        const bool sensing = side_a ? elec_powered(kBrkProbeSensingA, kBusDc1Section763) : elec_powered(kBrkProbeSensingB, kBusDc2Section838);
        g_cond_probe[p] = sensing && light_supply() && !heated[p];
        g_probe_light[p] = lamp_level(sensing && light_supply(), g_cond_probe[p]);
    }

    sync(g_eng_anti_ice_open[0], kTokEngine1AntiIce, key_event::kEngine1AntiIceSet);
    sync(g_eng_anti_ice_open[1], kTokEngine2AntiIce, key_event::kEngine2AntiIceSet);
    sync(g_wing_anti_ice_on, kTokStructuralDeice, key_event::kStructuralDeiceSet);
    // The simulator has one pitot heat state, which is on while any of probes 0, 4 and 5 is
    // heated.
    sync(heated[0] || heated[4] || heated[5], kTokPitotHeat, key_event::kPitotHeatSet);

    const uint8_t eng_sw[2] = {Eng_1_AntiIce_Switch_Status, Eng_2_AntiIce_Switch_Status};
    const bool cowl_power[2] = {elec_powered(kBrkCowlAntiIce1Valve, kBusDc1Section722), elec_powered(kBrkCowlAntiIce2Valve, kBusDc2Section838)};
    for (int e = 0; e < 2; ++e) {
        // Two timers watch the same valve. With the switch on and the valve stuck at 0 the cowl
        // light comes after 54 updates and the valve light after 108. A normal opening takes 20,
        // so neither runs out, but the valve light shows while the valve moves.
        const bool valve_out = disagreement_out(g_cowl_valve_timer[e], g_eng_anti_ice_valve_pos[e], eng_sw[e], false, 108, 1.0);
        g_cowl_valve_light[e] = lamp_level(light_supply() && cowl_power[e], valve_out || cowl_moved[e]);
        const bool cowl_out = disagreement_out(g_cowl_ai_timer[e], g_eng_anti_ice_valve_pos[e], eng_sw[e], false, 54, 10.0);
        g_cond_cowl_disagree[e] = light_supply() && cowl_out;
        g_cowl_disagree_light[e] = lamp_level(light_supply(), g_cond_cowl_disagree[e]);
    }
    for (int w = 0; w < 2; ++w) {
        const bool out = disagreement_out(g_wing_valve_timer[w], g_wing_ai_valve_pos[w], Wing_AntiIce_Switch_Status,
                                          g_wing_ai_interlock[w], 108, 1.0);
        g_wing_valve_light[w] = lamp_level(panel && light_supply(), out || wing_moved[w]);
    }
    for (int w = 0; w < 4; ++w) {
        const bool power = g_window_heat_power[group[w]] && light_supply();
        // Test value 0 darkens the ON lights and raises the overheat lights, value 2 forces the ON
        // lights, and other values show the real heating.
        g_window_on_light[w] = lamp_level(power, (g_window_heating[w] && g_window_heat_test != 0) || g_window_heat_test == 2);
        g_cond_window_ovht[w] = power && (fail[w] || g_window_heat_test == 0);
        g_window_ovht_light[w] = lamp_level(power, g_cond_window_ovht[w]);
    }
}

LOAD_VALUES(g_cond_cowl_disagree, g_cond_probe, g_cond_window_ovht, g_cowl_ai_timer, g_cowl_disagree_light,
            g_cowl_valve_light, g_cowl_valve_timer, g_eng_anti_ice_open, g_eng_anti_ice_valve_pos, g_pitot_blocked,
            g_probe_light, g_probe_unheated, g_window_heat_power, g_window_heating, g_window_on_light,
            g_window_ovht_light, g_wing_ai_interlock, g_wing_ai_takeoff_latch, g_wing_ai_valve_pos,
            g_wing_anti_ice_on, g_wing_valve_light, g_wing_valve_timer)
