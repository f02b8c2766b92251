/*
 * Simulates bleed air, packs, cabin zone temperatures, ram air doors, duct pressure and the
 * related lamps, one step per call of update_air_conditioning. Power and trips decide the valves,
 * the valves decide which ducts are supplied, the ducts and pack valves decide which packs run,
 * and the packs drive temperatures and duct load. The state lives in globals that carry over
 * between calls, so a valve without power keeps its position, and some tests deliberately or by
 * their place in the order read the previous call's value. air_trips_reset is the separate way to
 * release latched trips.
 */
#include "systems/air_conditioning.h"
#include "systems/air_control.h"
#include "base/load_values.h"

#include <algorithm>
#include <cmath>

#include "animation/animation.h"
#include "systems/power_gate.h"
#include "controls/systems_panels/air_systems_panel_records.h"
#include "controls/panel_steps.h"
#include "controls/systems_panels/fire_panel_records.h"
#include "sim/sim_mirror.h"
#include "systems/air_ground.h"
#include "systems/apu.h"
#include "systems/engines.h"
#include "systems/failures.h"
#include "systems/flaps.h"
#include "systems/ice_rain.h"
#include "systems/lamp_level.h"
#include "systems/pressurisation.h"
#include "systems/system_steps.h"

BleedStage g_bleed_hp_stage[2];
uint8_t g_bleed_valve_power[2];
uint8_t g_bleed_trip[2], g_bleed_trip_prev[2];
uint8_t g_dual_bleed[2];
uint8_t g_bleed_valve_shut[2], g_bleed_valve_open[2];
uint8_t g_eng_bleed_supply[2];
uint8_t g_apu_bleed_valve_open, g_apu_bleed_supply;
uint8_t g_ground_air_supply;
uint8_t g_isolation_valve_open;
uint8_t g_duct_pressurized[2];
double g_duct_pressure[2];
double g_duct_pressure_needle[2];
uint8_t g_pack_control_power[2];
uint8_t g_pack_trip[2];
uint8_t g_pack_valve_open[2];
uint8_t g_pack_on[2];
PackFlow g_pack_flow_mode[2];
uint8_t g_pack_auto_off[2];
int32_t g_pack_auto_off_count[2] = {-1, -1};
double g_zone_target_temp[3], g_zone_duct_temp[3], g_zone_temp[3];
double g_pack_outlet_temp[2];
uint8_t g_trim_air_on, g_trim_valve_active[3];
uint8_t g_zone_duct_ovht[3];
double g_air_temp_indicator;
double g_ram_door_position[2];
uint8_t g_ram_door_unpowered[2];
uint8_t g_lamp_bleed_trip_off[2], g_lamp_wing_body_ovht[2], g_lamp_pack[2], g_lamp_zone_temp[3], g_lamp_dual_bleed;
uint8_t g_cond_bleed_trip_off[2], g_cond_wing_body_ovht[2], g_cond_pack[2], g_cond_zone_temp[3], g_cond_dual_bleed;

namespace {

// g_air_lights: ZONE TEMP 1..3, DUAL BLEED, PACK 1/2, WING-BODY OVHT 1/2, BLEED 1/2.
constexpr int kLightZone = 0, kLightDualBleed = 3, kLightPack = 4, kLightWingBody = 6, kLightBleed = 8;

// Pressure against N1 as straight segments between points: four points for the high stage, five
// for the low. The low curve's third and fourth points share one N1, which makes a step down
// there, from 32 to 25 in every row.
struct BleedRow {
    double high_n1[4], high_psi[4];
    double low_n1[5], low_psi[5];
};
constexpr double kRowAltitude[7] = {0, 5000, 10000, 22000, 31000, 37000, 41000};
constexpr BleedRow kBleedRows[7] = {
    {{20.6, 26.7, 47.0, 54.0}, {18, 32, 32, 42}, {20.6, 26.7, 42.0, 42.0, 54.0}, {18, 32, 32, 25, 42}},
    {{23.0, 29.0, 51.5, 59.0}, {19, 32, 32, 42}, {23.0, 29.0, 45.5, 45.5, 59.0}, {19, 32, 32, 25, 42}},
    {{29.2, 32.1, 52.6, 60.0}, {25.8, 32, 32, 42}, {29.2, 32.1, 47.2, 47.2, 60.0}, {25.8, 32, 32, 25, 42}},
    {{32.5, 40.0, 63.5, 71.3}, {19.9, 32, 32, 42}, {32.5, 40.0, 58.0, 58.0, 71.3}, {19.9, 32, 32, 25, 42}},
    {{35.0, 47.0, 73.0, 79.5}, {15.5, 32, 32, 42}, {35.0, 47.0, 67.5, 67.5, 79.5}, {15.5, 32, 32, 25, 42}},
    {{38.0, 52.8, 78.0, 85.5}, {15, 32, 32, 42}, {38.0, 52.8, 73.0, 73.0, 85.5}, {15, 32, 32, 25, 42}},
    {{44.0, 58.0, 83.6, 93.5}, {15, 32, 32, 42}, {44.0, 58.0, 77.0, 77.0, 93.5}, {15, 32, 32, 25, 42}},
};

// Continues the line outside x0..x1, so callers that need a limit must clamp. Equal ends return y0
// rather than divide by zero.
double lerp(double x, double x0, double x1, double y0, double y1) {
    return x1 == x0 ? y0 : y0 + (x - x0) * (y1 - y0) / (x1 - x0);
}

// Picks the segment holding n1, then clamps to the curve's end values, so an N1 below the first
// point gives the first pressure. In the lowest row's high stage, N1 50 lies between 47 and 54 and
// gives 32 + 3 * 10 / 7, about 36.3.
double row_pressure(const BleedRow& r, bool high, double n1) {
    double p;
    if (high) {
        const int s = n1 < r.high_n1[1] ? 0 : n1 >= r.high_n1[2] ? 2 : 1;
        p = lerp(n1, r.high_n1[s], r.high_n1[s + 1], r.high_psi[s], r.high_psi[s + 1]);
        return std::clamp(p, std::min(r.high_psi[0], r.high_psi[3]), std::max(r.high_psi[0], r.high_psi[3]));
    }
    // Segment 2 is the zero-width step and is never chosen: in the lowest row, N1 just under 42
    // reads close to 32, and 42 itself starts segment 3 at 25.
    const int s = n1 < r.low_n1[1] ? 0 : n1 < r.low_n1[2] ? 1 : 3;
    p = lerp(n1, r.low_n1[s], r.low_n1[s + 1], r.low_psi[s], r.low_psi[s + 1]);
    return std::clamp(p, std::min(r.low_psi[0], r.low_psi[4]), std::max(r.low_psi[0], r.low_psi[4]));
}

// The N1 below which the bleed takes the high stage, and the N1 above which it leaves it.
double stage_threshold(const double (&points)[5], double h, double top, double slope) {
    constexpr double alt[5] = {0, 5000, 10000, 22000, 31000};
    // Above 31000 ft a straight line replaces the points, with top as its value at 37000 ft: the
    // take line gives 73 there and 77 at 41000 ft.
    if (h > 31000.0) return top + slope * (h - 37000.0);
    int i = 0;
    while (i < 3 && h > alt[i + 1]) ++i;
    return lerp(h, alt[i], alt[i + 1], points[i], points[i + 1]);
}

bool engine_running(int e) { return tok(e == 0 ? kTokEngine1Running : kTokEngine2Running) != 0.0; }
double engine_n1(int e) { return e == 0 ? g_tok_eng1_n1.value.n : g_tok_eng2_n1.value.n; }
bool fire_switch_pulled(int e) { return (e == 0 ? Engine_1_Fire_Switch_Status : Engine_2_Fire_Switch_Status) >= 3; }
uint8_t bleed_switch(int e) { return e == 0 ? Engine_Bleed_Air_Switch_1_Status : Engine_Bleed_Air_Switch_2_Status; }
uint8_t pack_switch(int p) { return p == 0 ? Pack_Switch_1_Status : Pack_Switch_2_Status; }

bool trip_power(int i) {
    return g_bleed_valve_power[i] && elec_powered(i == 0 ? kBrkBleedTrip1 : kBrkBleedTrip2, kBusBatterySection885);
}

void trips() {
    const uint8_t bleed_fail[2] = {g_fail_bleed_trip_1, g_fail_bleed_trip_2};
    const uint8_t pack_fail[2] = {g_fail_pack_trip_1, g_fail_pack_trip_2};
    for (int i = 0; i < 2; ++i) {
        g_bleed_valve_power[i] = i == 0 ? elec_powered(kBrkBleedValve1, kBusDc1Section763) : elec_powered(kBrkBleedValve2, kBusDc2Section797);
        // Valve power is set just above because trip_power reads it. Losing trip power releases
        // both the bleed and the pack trip; if the failure is still there when power returns, the
        // trip sets again.
        if (!trip_power(i)) {
            g_bleed_trip[i] = 0;
            g_pack_trip[i] = 0;
            continue;
        }
        if (bleed_fail[i]) g_bleed_trip[i] = 1;
        if (pack_fail[i]) g_pack_trip[i] = 1;
    }
    // Zone overheats latch only while their breaker's supply is live, and unlike the trips above
    // they survive a loss of power.
    const uint8_t zone_fail[3] = {g_fail_duct_ovht_cont_cab, g_fail_duct_ovht_fwd_pass, g_fail_duct_ovht_aft_pass};
    for (int z = 0; z < 3; ++z)
        if (zone_fail[z] && elec_powered(z == 1 ? kBrkZoneOvhtForward : kBrkZoneOvhtFlightDeckAft, kBusBatterySection885)) g_zone_duct_ovht[z] = 1;
}

void bleed_stages() {
    constexpr double take[5] = {39.6, 45.4, 47.4, 58.0, 67.7};
    constexpr double leave[5] = {46.0, 51.0, 52.5, 63.5, 73.0};
    const double h = g_tok_altitude.value.n;
    for (int i = 0; i < 2; ++i) {
        const double n1 = engine_n1(i);
        // The gap between the two thresholds is a hysteresis. At 7500 ft they are 46.4 and 51.75:
        // below the first the high stage is taken, above the second the low, and an N1 of 49 keeps
        // whichever stage was in use.
        if (n1 < stage_threshold(take, h, 73.0, 1.0 / 1000.0)) g_bleed_hp_stage[i] = BleedStage::kHigh;
        if (n1 > stage_threshold(leave, h, 78.0, 5.7 / 4000.0)) g_bleed_hp_stage[i] = BleedStage::kLow;
    }
}

void valves() {
    for (int i = 0; i < 2; ++i) {
        const bool power = g_bleed_valve_power[i];
        const bool on = bleed_switch(i) != 0;
        // The APU and isolation valves are set further down, so this sees their positions from the
        // previous call. APU air reaches the second engine's side only through the isolation
        // valve, hence its extra condition.
        g_dual_bleed[i] = power && on && g_apu_bleed_valve_open && (i == 0 || g_isolation_valve_open);
        // True only when the switch asks for bleed and something forbids it: no run signal, a
        // pulled fire switch, a trip or dual bleed. With the switch off it is 0, and the valve
        // closes through the assignment of on below.
        g_bleed_valve_shut[i] =
            power && on && !(g_eng_run_signal[i] && !fire_switch_pulled(i) && !g_bleed_trip_prev[i] && !g_dual_bleed[i]);
        if (g_bleed_valve_shut[i])
            g_bleed_valve_open[i] = 0;
        else if (power)
            g_bleed_valve_open[i] = on;
        // Copied after its use above, so a new trip shuts the valve one call later, and a reset
        // trip lets it open one call later too. The supply below tests g_bleed_trip itself and
        // stops at once.
        g_bleed_trip_prev[i] = g_bleed_trip[i];
    }
    // Without ECU power the valve keeps its position, but the supply below still needs a running
    // APU.
    if (g_apu_ecu_powered)
        g_apu_bleed_valve_open =
            g_tok_altitude.value.n < 18000.0 && g_apu_state == ApuState::kRunning && APU_Bleed_Air_Switch_Status && g_apu_n > 95.0;
    for (int i = 0; i < 2; ++i) g_eng_bleed_supply[i] = engine_running(i) && g_bleed_valve_open[i] && !g_bleed_trip[i];
    g_apu_bleed_supply = g_apu_state == ApuState::kRunning && g_apu_bleed_valve_open;
    g_ground_air_supply = g_exterior_items[1].in_place && g_tok_on_ground.value.n != 0.0;

    // A failure overrides both the switch and the power; if both failures are set, open wins. With
    // neither failure nor power the valve stays where it was.
    if (g_fail_isln_valve_open) {
        g_isolation_valve_open = 1;
    } else if (g_fail_isln_valve_closed) {
        g_isolation_valve_open = 0;
    } else if (elec_powered(kBrkIsolationValve, kBusXfer1Section792)) {
        switch (Isolation_Valve_Switch_Status) {
            case 0: g_isolation_valve_open = 0; break;
            case 1:
                // The middle position opens the valve as soon as one of the four pack and bleed
                // switches is off, and closes it when all four are on.
                g_isolation_valve_open = !(Pack_Switch_1_Status && Pack_Switch_2_Status &&
                                           Engine_Bleed_Air_Switch_1_Status && Engine_Bleed_Air_Switch_2_Status);
                break;
            default: g_isolation_valve_open = 1; break;
        }
    }
    const bool iso = g_isolation_valve_open;
    // APU air enters on the left and ground air on the right; each reaches the far side only
    // through the open isolation valve, as does the opposite engine's bleed.
    g_duct_pressurized[0] = g_eng_bleed_supply[0] || g_apu_bleed_supply || (iso && (g_eng_bleed_supply[1] || g_ground_air_supply));
    g_duct_pressurized[1] = g_eng_bleed_supply[1] || g_ground_air_supply || (iso && (g_eng_bleed_supply[0] || g_apu_bleed_supply));
}

void packs() {
    g_pack_control_power[0] = elec_powered(kBrkPack1ControlDc, kBusDcStandbySection881) || elec_powered(kBrkPack1ControlAc, kBusXfer1Section792);
    g_pack_control_power[1] = elec_powered(kBrkPack2ControlDc, kBusDcStandbySection882) || elec_powered(kBrkPack2ControlAc, kBusXfer2Section867);
    for (int i = 0; i < 2; ++i) {
        // Without control power or its valve supply the pack valve holds its position, even
        // against a trip or a switch turned off.
        if (g_pack_control_power[i] && elec_powered(i == 0 ? kBrkPack1Valve : kBrkPack2Valve, kBusBatterySection885))
            g_pack_valve_open[i] = pack_switch(i) != 0 && !g_pack_trip[i];
        g_pack_on[i] = g_duct_pressurized[i] && g_pack_valve_open[i];
    }
    const bool flaps_up = g_te_flap_left <= 0.0 || g_te_flap_right <= 0.0;
    // A second loop, because the high flow test looks at both pack valves and needs them both
    // updated. The first matching case wins: with one valve shut, airborne and flaps up, the pack
    // still running goes to high flow.
    for (int i = 0; i < 2; ++i) {
        PackFlow& mode = g_pack_flow_mode[i];
        if (!g_pack_on[i])
            mode = PackFlow::kOff;
        else if (g_on_ground[1] && g_apu_state == ApuState::kRunning && Pack_Switch_1_Status == 2 && Pack_Switch_2_Status == 2 &&
                 APU_Bleed_Air_Switch_Status)
            mode = PackFlow::kApuHigh;
        else if (pack_switch(i) == 2 ||
                 ((!g_pack_valve_open[0] || !g_pack_valve_open[1]) && !g_on_ground[i] && flaps_up))
            mode = PackFlow::kHigh;
        else
            mode = PackFlow::kNormal;
    }
}

// Stops exactly on target instead of passing it, so the comparison of an outlet temperature with
// lowest in zones() can become equal.
double toward(double value, double target, double step) {
    if (value < target) return std::min(value + step, target);
    return std::max(value - step, target);
}

void zones() {
    static constexpr double kSelector[8] = {0.0, 18.0, 19.5, 21.5, 23.5, 25.5, 27.5, 29.0};
    const double oat = g_tok_oat.value.n;
    const bool ac_cart = g_exterior_items[2].in_place != 0;
    const int packs_on = g_pack_on[0] + g_pack_on[1];
    bool all_off = true;
    for (int z = 0; z < 3; ++z) {
        // Limited to 7, the last index of kSelector. Its entry 0 is not used as a temperature,
        // since position 0 takes the outside air temperature instead.
        const uint8_t sel = std::min<uint8_t>(Temperature_Selector_Status[z], 7);
        all_off = all_off && sel == 0;
        if (ac_cart)
            g_zone_target_temp[z] = 23.5;
        else if (packs_on == 0 || sel == 0)
            g_zone_target_temp[z] = oat;
        else
            g_zone_target_temp[z] = kSelector[sel];
    }
    // With all selectors off and both packs running, fixed temperatures replace the outside air
    // target; an air conditioning cart rules this out by its own 23.5.
    if (!ac_cart && all_off && packs_on == 2) {
        g_zone_target_temp[0] = g_zone_target_temp[1] = 24.0;
        g_zone_target_temp[2] = 18.0;
    }
    // Both packs cool to the lowest target of the three zones, so with targets of 24, 24 and 18
    // the outlets head for 18.
    const double lowest = std::min({g_zone_target_temp[0], g_zone_target_temp[1], g_zone_target_temp[2]});
    g_trim_air_on = g_circuit_breakers[kBrkTrimAir1] && g_circuit_breakers[kBrkTrimAir2] && g_bus_powered[kBusDc2Section797] &&
                    Trim_Air_Switch_Status;
    // The aft zone compares with pack 2's outlet, as the forward cabin does.
    const double compare[3] = {g_pack_outlet_temp[0], g_pack_outlet_temp[1], g_pack_outlet_temp[1]};
    for (int z = 0; z < 3; ++z)
        g_trim_valve_active[z] = compare[z] != lowest && !g_zone_duct_ovht[z] && Temperature_Selector_Status[z] != 0;
    const double step = 0.01 * g_sim_rate;
    for (double& t : g_pack_outlet_temp) t = toward(t, lowest, step);
    for (int z = 0; z < 3; ++z) {
        const double target = g_trim_air_on && g_trim_valve_active[z] ? g_zone_target_temp[z] - 2.0
                                                                        : g_pack_outlet_temp[z == 2 ? 1 : 0];
        g_zone_duct_temp[z] = toward(g_zone_duct_temp[z], target, step);
    }
    for (int z = 0; z < 3; ++z) {
        double& t = g_zone_temp[z];
        const double target = g_zone_target_temp[z];
        // Within half a degree the zone counts as settled. Outside that, two packs or the cart
        // move it by 0.00125 per call at normal rate and one pack by 0.00075; with no pack it only
        // cools, never below the outside air temperature.
        if (std::fabs(t - target) <= 0.5) continue;
        if (ac_cart || packs_on == 2)
            t = toward(t, target, 0.00125 * g_sim_rate);
        else if (packs_on == 1)
            t = toward(t, target, 0.00075 * g_sim_rate);
        else if (t > oat)
            t = std::max(t - 0.00075 * g_sim_rate, oat);
    }
    // An unpowered indicator keeps its last reading.
    if (elec_powered(kBrkAirTempIndicator, kBusDc2Section797)) {
        const double sources[7] = {g_zone_duct_temp[0], g_zone_duct_temp[1], g_zone_duct_temp[2], g_zone_temp[1],
                                   g_zone_temp[2],      g_pack_outlet_temp[0], g_pack_outlet_temp[1]};
        g_air_temp_indicator = std::clamp(sources[std::min<uint8_t>(Air_Temperature_Source_Selector_Status, 6)], 0.0, 100.0);
    }
}

void ram_doors() {
    for (int i = 0; i < 2; ++i) {
        const bool power = i == 0 ? elec_powered(kBrkRamDoor1, kBusDc1Section763) : elec_powered(kBrkRamDoor2, kBusDc2Section797);
        g_ram_door_unpowered[i] = !power;
        if (!power) continue;
        // The door drives open on the ground or with the left flap out, and shut otherwise. At 2
        // per call the full travel takes 50 calls, whatever the simulation rate; without power it
        // stays put.
        const bool open = g_on_ground[i] || g_te_flap_left > 0.0;
        g_ram_door_position[i] = open ? std::min(g_ram_door_position[i] + 2.0, 100.0) : std::max(g_ram_door_position[i] - 2.0, 0.0);
    }
}

// Adds up the sources on each side, takes off the loads, averages and then blends across the
// isolation valve. count holds the number of sources, and type the last one added: 1 APU, 2
// engine, 3 ground air. It needs this call's supplies from valves() and flow modes from packs().
void duct_pressures() {
    double side[2] = {0.0, 0.0};
    int count[2] = {0, 0}, type[2] = {0, 0};
    const bool iso = g_isolation_valve_open;
    const double h = g_tok_altitude.value.n;
    if (g_apu_bleed_supply) {
        side[0] += 22.0, count[0] = 1, type[0] = 1;
        if (iso) side[1] += 22.0, count[1] = 1;
    }
    for (int e = 0; e < 2; ++e)
        if (g_eng_bleed_supply[e]) side[e] += engine_bleed_pressure(e, engine_n1(e), h), ++count[e], type[e] = 2;
    if (g_ground_air_supply) {
        if (iso) side[0] += 52.0, ++count[0], type[0] = 3;
        side[1] += 52.0, ++count[1], type[1] = 3;
    }
    const uint8_t duct_fail[2] = {g_fail_start_valve_open_1, g_fail_start_valve_open_2};
    const uint8_t body_ovht[2] = {g_fail_wing_body_ovht_l, g_fail_wing_body_ovht_r};
    for (int s = 0; s < 2; ++s) {
        if (g_duct_pressurized[s]) {
            if (g_pack_flow_mode[s] != PackFlow::kOff) side[s] -= s == 0 ? 2.6 : 2.5;
            if (tok(s == 0 ? kTokEngine1Starter : kTokEngine2Starter) != 0.0) {
                // While the starter runs, a side whose type is APU gains 6 and an engine or ground
                // air side loses 6.
                side[s] += type[s] == 1 ? 6.0 : -6.0;
                if (s == 0) side[s] += 0.1;
            }
            if (duct_fail[s]) side[s] -= 3.6;
            if (g_wing_anti_ice_on) side[s] -= 1.0;
            if (g_eng_anti_ice_open[s]) side[s] -= 1.0;
        }
        if (body_ovht[s]) side[s] = std::min(side[s], 15.0);
        // The sum becomes an average only here, after the loads: APU 22 and engine 44.5 without
        // loads give 33.25, and with two sources a load of 1 lowers the result by 0.5.
        if (count[s] > 1) side[s] /= count[s];
    }
    if (iso) {
        const double hi = std::max(side[0], side[1]), lo = std::min(side[0], side[1]);
        // Both sides get the same blend, weighted to the stronger one: 44.5 against 0 gives 31.15
        // on each.
        side[0] = side[1] = 0.7 * hi + 0.3 * lo;
    }
    for (int s = 0; s < 2; ++s) {
        g_duct_pressure[s] = std::max(side[s], 0.0);
        // Clears the flag for what reads it after this step; valves() works it out afresh on the
        // next call.
        if (g_duct_pressure[s] < 10.0) g_duct_pressurized[s] = 0;
    }
}

void needles() {
    if (!elec_powered(kBrkDuctPressureGauge, kBusXfer2Section867)) {
        g_duct_pressure_needle[1] = 0.0;
        return;
    }
    // A needle moves by at most 0.4 per call and rests once within 0.5 of the pressure. Without
    // its supply the left one stays where it stood, while the right one drops to zero.
    if (elec_powered(kBrkDuctNeedleL, kBusBatterySection884) && g_pack_control_power[0] &&
        std::fabs(g_duct_pressure_needle[0] - g_duct_pressure[0]) > 0.5)
        g_duct_pressure_needle[0] = toward(g_duct_pressure_needle[0], g_duct_pressure[0], 0.4);
    if (elec_powered(kBrkDuctNeedleR, kBusBatterySection885) && g_pack_control_power[1]) {
        if (std::fabs(g_duct_pressure_needle[1] - g_duct_pressure[1]) > 0.5)
            g_duct_pressure_needle[1] = toward(g_duct_pressure_needle[1], g_duct_pressure[1], 0.4);
    } else {
        g_duct_pressure_needle[1] = 0.0;
    }
}

// cond records the real condition alone, while the lamp also lights when its button is held, so a
// press does not appear as a fault in cond.
void lamp(uint8_t& out, uint8_t& cond, bool power, bool condition, int light) {
    cond = power && condition;
    out = lamp_level(power, cond || button_held(g_air_lights[light]));
}

void lamps() {
    const bool power = g_circuit_breakers[kBrkAirLamps] && (elec_powered(kBrkLampsFeedBattery, kBusBatterySection871) ||
                                                   elec_powered(kBrkLampsFeedA, kBusDc1Section763));
    for (int i = 0; i < 2; ++i) {
        lamp(g_lamp_bleed_trip_off[i], g_cond_bleed_trip_off[i], power, g_bleed_trip_prev[i], kLightBleed + i);
        lamp(g_lamp_pack[i], g_cond_pack[i], power, g_pack_trip[i] || g_pack_auto_off[i], kLightPack + i);
    }
    for (int z = 0; z < 3; ++z) lamp(g_lamp_zone_temp[z], g_cond_zone_temp[z], power, g_zone_duct_ovht[z], kLightZone + z);
    lamp(g_lamp_dual_bleed, g_cond_dual_bleed, power, g_dual_bleed[0] || g_dual_bleed[1], kLightDualBleed);

    const bool test = elec_powered(kBrkOvhtTest, kBusBatterySection885) && g_air_test_button.pressed;
    const bool body[2] = {g_fail_wing_body_ovht_l && elec_powered(kBrkFireWarning, kBusBatterySection885),
                          g_fail_wing_body_ovht_r && elec_powered(kBrkWingBodyOvhtR, kBusXfer2Section867)};
    const bool test_power = elec_powered(kBrkIrsModeSelectUnit, kBusBatterySection871);
    for (int i = 0; i < 2; ++i) {
        // The overheat test sets the condition itself on both sides, not just the lamps. These two
        // lamps are also lit without the common lamp supply tested above.
        g_cond_wing_body_ovht[i] = body[i] || test;
        const bool lit = g_cond_wing_body_ovht[i] || button_held(g_air_lights[kLightWingBody + i]);
        if (Lights_Test_Status == 0)
            g_lamp_wing_body_ovht[i] = test_power ? 2 : 0;
        else
            g_lamp_wing_body_ovht[i] = lamp_level(true, lit);
    }

    for (int i = 0; i < 2; ++i) {
        const bool airborne_clean = !g_on_ground[i] && (i == 0 ? g_te_flap_left : g_te_flap_right) <= 0.0;
        if (g_pack_control_power[i] && airborne_clean && Pack_Switch_1_Status == 0 && Pack_Switch_2_Status == 0) {
            // Counts calls with both pack switches off, this side airborne and its flap up. From
            // -1 it takes 812 calls in a row to reach 811, where it stops, so it cannot overflow;
            // one call outside these conditions starts it over. The PACK lamp above reads the
            // result on the next call.
            if (g_pack_auto_off_count[i] < 811) ++g_pack_auto_off_count[i];
            g_pack_auto_off[i] = g_pack_auto_off_count[i] >= 811;
        } else {
            g_pack_auto_off_count[i] = -1;
            g_pack_auto_off[i] = 0;
        }
    }
}

}  // namespace

// Reads the pressure from the two altitude rows around altitude_ft, interpolates between them and
// adds 2.5. At 0 ft in the low stage, N1 54 gives 42 + 2.5 = 44.5. The stage comes from
// bleed_stages(), so that must have run for the current N1.
double engine_bleed_pressure(int engine, double n1, double altitude_ft) {
    if (engine < 0 || engine > 1) return 0.0;
    const double h = altitude_ft;
    // An altitude on a boundary belongs to the row pair above it. Below 0 or above 41000 ft the
    // end pair is extended in a straight line.
    const int b = h < 5000 ? 0 : h < 10000 ? 1 : h < 22000 ? 2 : h < 31000 ? 3 : h < 37000 ? 4 : 5;
    const bool high = g_bleed_hp_stage[engine] != BleedStage::kLow;
    const double lo = row_pressure(kBleedRows[b], high, n1);
    const double hi = row_pressure(kBleedRows[b + 1], high, n1);
    return lerp(h, kRowAltitude[b], kRowAltitude[b + 1], lo, hi) + 2.5;
}

void update_air_conditioning() {
    for (uint8_t* l : {&g_lamp_dual_bleed}) *l = 0;
    for (int i = 0; i < 2; ++i) g_lamp_bleed_trip_off[i] = g_lamp_wing_body_ovht[i] = g_lamp_pack[i] = 0;
    for (uint8_t& l : g_lamp_zone_temp) l = 0;
    air_conditioning_panel_step();
    // The order matters: trips() sets the valve power that valves() uses, valves() the duct flags
    // for packs(), and packs() the running packs for zones() and the load for duct_pressures().
    // needles() and lamps() come last, to show this call's results.
    trips();
    bleed_stages();
    valves();
    packs();
    zones();
    ram_doors();
    duct_pressures();
    needles();
    lamps();
    format_altitude_windows();
}

LOAD_VALUES(g_air_temp_indicator, g_apu_bleed_supply, g_apu_bleed_valve_open, g_bleed_hp_stage, g_bleed_trip,
            g_bleed_trip_prev, g_bleed_valve_open, g_bleed_valve_power, g_bleed_valve_shut, g_cond_bleed_trip_off,
            g_cond_dual_bleed, g_cond_pack, g_cond_wing_body_ovht, g_cond_zone_temp, g_dual_bleed, g_duct_pressure,
            g_duct_pressure_needle, g_duct_pressurized, g_eng_bleed_supply, g_ground_air_supply,
            g_isolation_valve_open, g_lamp_bleed_trip_off, g_lamp_dual_bleed, g_lamp_pack, g_lamp_wing_body_ovht,
            g_lamp_zone_temp, g_pack_auto_off, g_pack_auto_off_count, g_pack_control_power, g_pack_flow_mode,
            g_pack_on, g_pack_outlet_temp, g_pack_trip, g_pack_valve_open, g_ram_door_position,
            g_ram_door_unpowered, g_trim_air_on, g_trim_valve_active, g_zone_duct_ovht, g_zone_duct_temp,
            g_zone_target_temp, g_zone_temp)

void air_trips_reset() {
    // A trip is released only when its failure is gone. The bleed trip also stays while both of
    // its side's trip conditions hold; one of them alone does not keep it.
    const uint8_t bleed_failed[2] = {g_fail_bleed_trip_1, g_fail_bleed_trip_2};
    const uint8_t pack_failed[2] = {g_fail_pack_trip_1, g_fail_pack_trip_2};
    const uint8_t zone_failed[3] = {g_fail_duct_ovht_cont_cab, g_fail_duct_ovht_fwd_pass, g_fail_duct_ovht_aft_pass};
    for (int s = 0; s < 2; ++s)
        if (!bleed_failed[s] && !(g_bleed_trip_conditions[s][0] && g_bleed_trip_conditions[s][1])) g_bleed_trip[s] = 0;
    for (int p = 0; p < 2; ++p)
        if (!pack_failed[p]) g_pack_trip[p] = 0;
    for (int z = 0; z < 3; ++z)
        if (!zone_failed[z]) g_zone_duct_ovht[z] = 0;
}
