// The engine, APU and cargo fire protection steps: detection, extinguishing and the annunciators.
#include <algorithm>
#include "base/load_values.h"

#include "systems/power_gate.h"
#include "controls/systems_panels/engine_apu_panel_records.h"
#include "controls/systems_panels/fire_panel_records.h"
#include "controls/panel_steps.h"
#include "sim/gauge_api.h"
#include "sim/key_event_ids.h"
#include "sim/sim_mirror.h"
#include "systems/apu.h"
#include "systems/apu_control.h"
#include "systems/failure_scheduler.h"
#include "systems/failures.h"
#include "systems/fire_control.h"
#include "systems/fire_protection.h"
#include "systems/lamp_level.h"
#include "systems/system_steps.h"

namespace {

// The order must match the press-to-test buttons, because lamp() uses the same number for
// g_fire_lamps and g_fire_lights.
enum FireLamp { kWheelWell, kFault, kApuDetInop, kEng1Ovht, kEng2Ovht, kLeftBottle, kRightBottle, kApuBottle,
                kExtL, kExtR, kExtApu, kLavatorySmoke };
// g_fire_lights after the engine panel's twelve: CARGO EXT FWD, CARGO EXT AFT, DETECTOR FAULT.
constexpr int kCargoSquibPress = 12, kDetectorFaultPress = 14;
// Pressure means strictly above 18, so a full bottle of 72 loses it after 54 drain steps.
constexpr int32_t kBottlePressure = 18, kBottleRecharge = 72;
// The remaining position of the test switch, 1, matches neither value and runs no test.
constexpr uint8_t kFireTestFault = 0, kFireTestOvht = 2;

bool bus31(int breaker) { return elec_powered(breaker, kBusBatterySection885); }

bool lamp_supply() {
    return elec_powered(kBrkLampsFeedB, kBusDc2Section797) || elec_powered(kBrkLampsFeedBattery, kBusBatterySection871);
}

// Without power the condition is masked out, and only the held press-to-test button still asks for
// light; lamp_level receives the power state too and settles the level.
void lamp(FireLamp which, bool power, bool condition) {
    g_fire_lamps[which] = lamp_level(power, (power && condition) || button_held(g_fire_lights[which]));
}

// Detection through the selected loops: A, NORMAL (either sound), B.
bool detection(uint8_t selection, bool a_fault, bool b_fault) {
    // With loop A faulted and B sound, selection 0 detects nothing while 1 and 2 still detect
    // through B.
    switch (selection) {
        case 0: return !a_fault;
        case 2: return !b_fault;
        default: return !a_fault || !b_fault;
    }
}

bool engine_detection(int e) {
    return detection(e == 0 ? OVHT_DET_1_Switch_Status : OVHT_DET_2_Switch_Status, g_eng_loop_a_fault[e],
                     g_eng_loop_b_fault[e]);
}

// The APU handle's own breaker must be in, but either of the two shutoff feeds is enough.
bool apu_fire_power() {
    return g_circuit_breakers[kBrkApuFireHandle] &&
           (elec_powered(kBrkShutoffDc, kBusDc2Section797) || elec_powered(kBrkShutoffHotBattery, kBusSwitchedHotBattery));
}

// Replaces the light level of a status byte and keeps the position, which is stored in steps of 3:
// value 7 with level 2 gives 6 + 2 = 8. The level must be 0..2, or it would spill into the
// position.
uint8_t with_level(uint8_t value, uint8_t level) { return static_cast<uint8_t>(value / 3 * 3 + level); }

// Squib circuits: the left bottle's two, the right bottle's two, the APU bottle's.
bool g_squib_circuit_fault[5];

}  // namespace

// One update of the engine and APU side. The order matters: supplies and fires first, then
// countdowns and bottle charges, and the lights last, so that they show this update's state.
void update_fire_panel() {
    const int squib_breaker[5] = {kBrkLeftBottleSquib1, kBrkLeftBottleSquib2, kBrkRightBottleSquib1, kBrkRightBottleSquib2, kBrkApuBottleSquib};
    for (int i = 0; i < 5; ++i) g_squib_circuit_fault[i] = !elec_powered(squib_breaker[i], kBusSwitchedHotBattery);
    // Flattens bottle and circuit into one index: the right bottle's second circuit is 2 * 1 + 1 =
    // 3.
    for (int b = 0; b < 2; ++b)
        for (int c = 0; c < 2; ++c) g_engine_bottle_squib_dead[b][c] = g_squib_circuit_fault[2 * b + c];
    g_apu_squib_live = !g_squib_circuit_fault[4];

    // Both loops of an engine hang on one breaker, so losing it ends detection at every loop
    // selection.
    for (int e = 0; e < 2; ++e) g_eng_loop_a_fault[e] = g_eng_loop_b_fault[e] = !bus31(e == 0 ? kBrkEngine1FireDetection : kBrkEngine2FireDetection);
    g_apu_det_fault = !bus31(kBrkApuFireDetection);

    g_apu_fire = tok(kTokApuFire) != 0.0 || g_fail_apu_fire;
    g_apu_fire_shutdown = g_apu_fire && apu_fire_power() && g_apu_ecu_powered;
    // apu_shutdown() is called only while the fire shutdown condition holds, and the key event
    // follows only when it returns true.
    if (g_apu_fire_shutdown && apu_shutdown()) trigger_key_event(key_event::kApuOff, 0);
    const uint8_t eng_fail[2] = {g_fail_eng_fire_1, g_fail_eng_fire_2};
    for (int e = 0; e < 2; ++e) {
        g_eng_fire[e] = tok(e == 0 ? kTokEngine1Fire : kTokEngine2Fire) != 0.0 || eng_fail[e];
        // Forgets earlier discharges once the fire is out, so that they cannot help to clear a
        // later fire failure.
        if (!g_eng_fire[e]) g_eng_discharge_count[e] = 0;
    }

    if (countdown_step(g_apu_discharge_timer)) {
        g_apu_discharge_timer = -1;
        // Index 62 is the APU fire failure. g_apu_fire was worked out above, so the lights below
        // still show the fire during this update.
        set_failure_active(62, 0);
        if (tok(kTokApuFire) != 0.0) trigger_key_event(key_event::kApuFireExtinguisher, 1);
    }
    for (int e = 0; e < 2; ++e) {
        if (!countdown_step(g_eng_discharge_timer[e])) continue;
        g_eng_discharge_timer[e] = -1;
        // A simulator fire and a fire failure are handled separately: the first needs the key
        // event, the second the cleared slot, and both can apply at once.
        if (tok(e == 0 ? kTokEngine1Fire : kTokEngine2Fire) != 0.0) {
            // The value combines bottle and engine: the left bottle into engine 2 sends 12, the
            // right bottle 22. A bottle recharged in the meantime is available again and sends
            // nothing.
            if (!g_engine_bottle_available[0][e]) trigger_key_event(key_event::kEngineFireExtinguisher, 11 + e);
            if (!g_engine_bottle_available[1][e]) trigger_key_event(key_event::kEngineFireExtinguisher, 21 + e);
        }
        // Slots 60 and 61 are the engine fires. The count is above 0 only if a bottle still under
        // pressure was sent to this engine during the current fire.
        if (eng_fail[e] && g_eng_discharge_count[e] > 0) set_failure_active(60 + e, 0);
    }
    fire_panel_timers_step();
    for (int b = 0; b < 2; ++b)
        if ((!g_engine_bottle_available[b][0] || !g_engine_bottle_available[b][1]) && g_engine_bottle_charge[b] > 0)
            --g_engine_bottle_charge[b];
    if (!g_apu_bottle_available && g_apu_bottle_charge > 0) --g_apu_bottle_charge;
    // Read after the drain above, so a charge going from 19 to 18 lights the discharge lamp in the
    // same update.
    const bool pressure[3] = {g_engine_bottle_charge[0] > kBottlePressure, g_engine_bottle_charge[1] > kBottlePressure,
                              g_apu_bottle_charge > kBottlePressure};

    const bool ovht_test = g_fire_test_switch == kFireTestOvht, fault_test = g_fire_test_switch == kFireTestFault;
    // These bytes carry a position as well as a light level, hence with_level instead of a plain
    // assignment.
    uint8_t* const handle[2] = {&Engine_1_Fire_Switch_Status, &Engine_2_Fire_Switch_Status};
    uint8_t* const lever[2] = {&Engine_1_Start_Lever_Status, &Engine_2_Start_Lever_Status};
    const bool handle_power[2] = {bus31(kBrkEngine1FireDetection), (g_circuit_breakers[kBrkEngine2FireDetection] || g_circuit_breakers[kBrkFireWarning]) &&
                                                 g_bus_powered[kBusBatterySection885]};
    for (int e = 0; e < 2; ++e) {
        // The test also goes through engine_detection, so it leaves the light dark when the
        // selected loops are faulted.
        g_eng_fire_light_cond[e] = handle_power[e] && (g_eng_fire[e] || ovht_test) && engine_detection(e);
        const uint8_t level = lamp_level(handle_power[e], g_eng_fire_light_cond[e]);
        *handle[e] = with_level(*handle[e], level);
        *lever[e] = with_level(*lever[e], level);
        g_eng_ovht_cond[e] = bus31(kBrkFireWarning) && engine_detection(e) && (g_eng_fire[e] || ovht_test);
        // A burning engine is enough on its own, with or without power or sound loops; the
        // overheat test counts only through its powered condition.
        g_engine_fire_warning[e] = g_eng_fire[e] || g_eng_ovht_cond[e];
    }
    const bool apu_power = (g_circuit_breakers[kBrkApuFireDetection] || g_circuit_breakers[kBrkFireWarning]) && g_bus_powered[kBusBatterySection885];
    g_apu_fire_light_cond = apu_power && (g_apu_fire || ovht_test) && !g_apu_det_fault;
    APU_Fire_Switch_Status = with_level(APU_Fire_Switch_Status, lamp_level(apu_power, g_apu_fire_light_cond));

    const bool warn = bus31(kBrkFireWarning);
    const bool panel = g_circuit_breakers[kBrkFirePanelLamps] && lamp_supply();
    g_wheel_well_fire_cond = warn && ovht_test;
    lamp(kWheelWell, warn, ovht_test);
    lamp(kLeftBottle, panel, !pressure[0]);
    lamp(kRightBottle, panel, !pressure[1]);
    lamp(kApuBottle, panel, !pressure[2]);
    // The test light wants both circuits sound, although a discharge needs only one.
    const bool left_sound = !g_squib_circuit_fault[0] && !g_squib_circuit_fault[1];
    const bool right_sound = !g_squib_circuit_fault[2] && !g_squib_circuit_fault[3];
    const uint8_t ext = g_ext_test_switch;
    // Switch position 0 checks the path to the first engine, 2 the path to the second, and 1
    // neither. A left bottle already sent to the first engine leaves EXT L dark at 0, but it can
    // still light at 2.
    auto squib_test = [ext](bool sound, int bottle) {
        return sound && ((ext == 0 && g_engine_bottle_available[bottle][0]) ||
                         (ext == 2 && g_engine_bottle_available[bottle][1]));
    };
    lamp(kExtL, panel, squib_test(left_sound, 0));
    lamp(kExtR, panel, squib_test(right_sound, 1));
    lamp(kExtApu, warn, ext != 1 && !g_squib_circuit_fault[4] && g_apu_bottle_available);
    lamp(kApuDetInop, panel, fault_test || g_apu_det_fault);
    lamp(kEng1Ovht, warn, g_eng_ovht_cond[0]);
    lamp(kEng2Ovht, warn, g_eng_ovht_cond[1]);
    // Follows the selected loops rather than the raw faults, so a fault on an unselected loop
    // stays unannounced.
    lamp(kFault, warn, !engine_detection(0) || !engine_detection(1) || fault_test);
    lamp(kLavatorySmoke,
         g_circuit_breakers[kBrkForwardPanelLamps] && (elec_powered(kBrkLampsFeedA, kBusDc1Section763) ||
                                     elec_powered(kBrkLampsFeedB, kBusDc2Section797)),
         false);
}

// One update of the cargo side: supplies and failures, then the bottle drain and the clearing of
// fires, then the lights. It takes the charge as it stands after the drain.
void update_fire_protection() {
    const int loop_breaker[4] = {kBrkCargoFwdLoopA, kBrkCargoFwdLoopB, kBrkCargoAftLoopA, kBrkCargoAftLoopB};
    // Paired with loop_breaker by position. The A loops use one DC bus and the B loops the other,
    // so one lost bus leaves a loop in both compartments.
    const int loop_bus[4] = {kBusDc1Section722, kBusDc2Section838, kBusDc1Section722, kBusDc2Section838};
    for (int i = 0; i < 4; ++i) g_cargo_loop_fault[i] = !elec_powered(loop_breaker[i], loop_bus[i]);
    g_cargo_squib_live[0] = elec_powered(kBrkCargoBottle1Squib, kBusSwitchedHotBattery);
    g_cargo_squib_live[1] = elec_powered(kBrkCargoBottle2Squib, kBusSwitchedHotBattery);
    g_cargo_fire_fwd = g_fail_cargo_fire_fwd;
    g_cargo_fire_aft = g_fail_cargo_fire_aft;
    fire_protection_timers_step();
    bool fired_into[2] = {false, false};
    for (int b = 0; b < 2; ++b) {
        const bool fired = !g_cargo_bottle_available[b][0] || !g_cargo_bottle_available[b][1];
        // Unlike the engine bottles, a cargo bottle drains only while its squib is live; losing
        // the supply halts the count.
        if (fired && g_cargo_squib_live[b] && g_cargo_bottle_charge[b] > 0) --g_cargo_bottle_charge[b];
        for (int c = 0; c < 2; ++c) fired_into[c] = fired_into[c] || !g_cargo_bottle_available[b][c];
    }
    // A cargo fire failure ends only when a charge has run down to 0, which takes 72 drain steps
    // from full, not at the moment of discharge.
    if (g_cargo_bottle_charge[0] == 0 || g_cargo_bottle_charge[1] == 0) {
        if (fired_into[0] && g_fail_cargo_fire_fwd) set_failure_active(63, 0);
        if (fired_into[1] && g_fail_cargo_fire_aft) set_failure_active(64, 0);
    }

    const bool power = g_circuit_breakers[kBrkElecLampsA] &&
                       (elec_powered(kBrkLampsFeedA, kBusDc1Section763) ||
                        elec_powered(kBrkLampsFeedBattery, kBusBatterySection871));
    const bool test = g_cargo_fire_test_pressed != 0;
    bool discharge = test;
    for (int b = 0; b < 2; ++b)
        discharge = discharge || (g_cargo_bottle_charge[b] <= kBottlePressure && g_cargo_squib_live[b]);
    g_cargo_discharge_light = lamp_level(power, discharge);
    uint8_t& sw = CARGO_FIRE_Discharge_Switch_Status;
    // The byte is (level + 3 if pressed) * 2 plus a low bit that is preserved. With 7 and level 2
    // the switch is pressed, and the result is (2 + 3) * 2 + 1 = 11.
    const bool pressed = sw >= 6;
    sw = static_cast<uint8_t>((g_cargo_discharge_light + (pressed ? 3 : 0)) * 2 + (sw & 1));

    const uint8_t selection[2] = {DET_Select_1_Switch_Status, DET_Select_2_Switch_Status};
    uint8_t* const arm[2] = {&FWD_Cargo_FIRE_Switch_Status, &AFT_Cargo_FIRE_Switch_Status};
    const bool fire[2] = {g_cargo_fire_fwd != 0, g_cargo_fire_aft != 0};
    bool lost[2];
    for (int c = 0; c < 2; ++c) {
        const bool available = detection(selection[c], g_cargo_loop_fault[2 * c], g_cargo_loop_fault[2 * c + 1]);
        lost[c] = !available;
        // The arm byte is the level plus 3 for the second switch position: 4 with a new level of 2
        // becomes 5.
        const uint8_t level = lamp_level(power, (fire[c] || test) && available);
        *arm[c] = static_cast<uint8_t>(level + (*arm[c] >= 3 ? 3 : 0));
    }
    // A bottle sent to one compartment still passes the squib test; the light is lost once both
    // entries are 0.
    for (int b = 0; b < 2; ++b)
        g_cargo_squib_light[b] =
            lamp_level(power, (test && g_cargo_squib_live[b] &&
                               (g_cargo_bottle_available[b][0] || g_cargo_bottle_available[b][1])) ||
                                  button_held(g_fire_lights[kCargoSquibPress + b]));
    bool any_fault = false;
    for (uint8_t f : g_cargo_loop_fault) any_fault = any_fault || f;
    // Outside the test only a compartment without detection counts. With just forward loop A
    // faulted and NORMAL selected, loop B still covers the compartment, so the light stays dark
    // until the test is pressed.
    const bool fault = test ? any_fault && !(lost[0] && lost[1]) : lost[0] != lost[1];
    g_cargo_detector_fault_light = lamp_level(power, fault || button_held(g_fire_lights[kDetectorFaultPress]));
}

LOAD_VALUES(g_squib_circuit_fault)

void fire_apu_bottle_discharge() {
    // Leaving early also protects a running countdown: a repeated call would otherwise set it back
    // to 180.
    if (!g_apu_bottle_available || !g_apu_squib_live) return;
    g_apu_discharge_timer = 180;
    g_apu_bottle_available = 0;
}

// One live circuit is enough to fire. Both arguments index the arrays unchecked and must be 0 or
// 1.
void fire_engine_bottle_discharge(int bottle, int32_t engine) {
    if (g_engine_bottle_squib_dead[bottle][0] && g_engine_bottle_squib_dead[bottle][1]) return;
    if (!g_engine_bottle_available[bottle][engine]) return;
    // A bottle at 18 or below is still marked as used, but neither counts nor starts the timer. A
    // second pressurised bottle into the same engine restarts the wait at 180.
    if (g_engine_bottle_charge[bottle] > kBottlePressure) {
        ++g_eng_discharge_count[engine];
        g_eng_discharge_timer[engine] = 180;
    }
    g_engine_bottle_available[bottle][engine] = 0;
}

// No timer is set here; update_fire_protection sees the cleared entry, drains the bottle and ends
// the fire at 0.
void fire_cargo_bottles_discharge(int compartment) {
    for (int b = 0; b < 2; ++b)
        if (g_cargo_bottle_charge[b] > kBottlePressure && g_cargo_squib_live[b])
            g_cargo_bottle_available[b][compartment] = 0;
}

// Leaves the discharge count and timer alone, so a discharge already under way can still clear the
// engine's fire failure.
void fire_engine_bottle_recharge(int32_t bottle) {
    g_engine_bottle_available[bottle][0] = g_engine_bottle_available[bottle][1] = 1;
    g_engine_bottle_charge[bottle] = kBottleRecharge;
}

bool fire_apu_handle_override_hold() {
    if (g_apu_fire_handle_override) return false;
    g_apu_fire_handle_override = 1;
    return true;
}

void fire_apu_bottle_recharge() {
    g_apu_bottle_available = 1;
    g_apu_bottle_charge = kBottleRecharge;
}

// Also erases where the bottles went: a recharge before a count reaches 0 keeps that discharge
// from clearing a cargo fire.
void fire_cargo_bottles_recharge() {
    for (int b = 0; b < 2; ++b) {
        g_cargo_bottle_available[b][0] = g_cargo_bottle_available[b][1] = 1;
        g_cargo_bottle_charge[b] = kBottleRecharge;
    }
}
