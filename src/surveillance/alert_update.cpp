// The alerts step, in its fixed order; the speed-limit and stall-warning steps take their places in it.
#include "surveillance/alert_update.h"
#include "base/load_values.h"

#include "controls/panel_steps.h"
#include "controls/systems_panels/lights_panel_records.h"
#include "controls/warning_panel_records.h"
#include "sim/sim_mirror.h"
#include "sound/sound_play.h"
#include "surveillance/alert_lights.h"
#include "surveillance/alert_raise.h"
#include "surveillance/alert_table.h"
#include "surveillance/speed_warnings.h"
#include "systems/nav_radios.h"
#include "systems/power_gate.h"

uint8_t g_fire_warn_lights[kAlertSides];
uint8_t g_master_caution_lights[kAlertSides];
uint8_t g_system_annunciator_lights[12];
uint8_t g_takeoff_config_lights[kAlertSides];
uint8_t g_cabin_altitude_lights[kAlertSides];
uint8_t g_fdr_off_test_light, g_maint_test_light;
uint8_t g_aural_unpowered;
uint8_t g_lights_test_active;
uint8_t g_lights_test_latch;
uint8_t g_cabin_altitude_horn;
uint8_t g_tcas_below_1550, g_tcas_below_1100, g_tcas_below_1000, g_tcas_below_500;
// Starts at the value that stands for an absent condition, so the full delay lies ahead of the
// first alert.
int32_t g_fuel_alert_delays[2] = {180, 180};
int32_t g_flap_device_timer = 18;
int32_t g_gear_lever_timer = -1;
int32_t g_gear_horn_hold = -1;
uint8_t g_awm_tests_active;
int32_t g_awm_clacker_timer = -1;

namespace {

constexpr int kBrkAuralWarning = 243;
constexpr uint8_t kHeld = kLitPressMark;

bool lights_test_switch() { return Lights_Test_Status == 0; }

// Either supply keeps the master caution and the system annunciators lit.
bool annunciator_powered() {
    return elec_powered(kBrkMasterCaution1, kBusDc1Section763) ||
           elec_powered(kBrkMasterCaution2, kBusBatterySection871);
}

}  // namespace

uint8_t alert_light_level(bool forced) {
    if (forced) return 2;
    return Lights_Test_Status == 1 ? 2 : 1;
}

bool alert_lights_forced() { return g_lights_test_active != 0; }

// Must come before the other steps: alert_raise reads the power flag set here, and most light
// steps write only when a light is on, so this clearing is what turns the others off.
void aural_power_and_lights_out_step() {
    const bool aural_powered = elec_powered(kBrkAuralWarning, kBusBatterySection871);
    g_aural_unpowered = aural_powered ? 0 : 1;
    // Drops the brightness but keeps the press mark: a bright light with its button held is 2 + 3
    // = 5 and becomes 3, an unpressed 2 becomes 0.
    for (uint8_t& l : g_fire_warn_lights) l = l > 2 ? kHeld : 0;
    for (uint8_t& l : g_master_caution_lights) l = l > 2 ? kHeld : 0;
    for (uint8_t& l : g_system_annunciator_lights) l = 0;
    for (int s = 0; s < kAlertSides; ++s) g_takeoff_config_lights[s] = g_cabin_altitude_lights[s] = 0;
    g_fdr_off_test_light = g_maint_test_light = 0;
}

void release_timers_step() {
    gear_warning_cutout_timer_step();
    alerts_panel_step();
}

// Works on the switch's movement, with the latch remembering that TEST was already seen. MASTER
// CAUTION can therefore end the active test while the switch is still at TEST, and it is not
// started again until the switch has left that position and returned.
void lights_test_latch_step() {
    const bool test = lights_test_switch();
    if (test && !g_lights_test_latch) g_lights_test_latch = g_lights_test_active = 1;
    if (!test && g_lights_test_latch) g_lights_test_latch = g_lights_test_active = 0;
}

void fire_warning_lights_step() {
    const bool raised = g_alert_groups[kAlertFireGroup].flag != 0;
    const bool powered = elec_powered(kBrkFireWarning, kBusBatterySection885);
    for (int s = 0; s < kAlertSides; ++s) {
        const uint8_t held = g_fire_warn_light[s].pressed >= kHeld ? kHeld : 0;
        // Dim at switch position 2, bright at the other two. The lights test by itself does not
        // light the fire warning, as the level needs a raised flag.
        const uint8_t level = powered && raised ? (Lights_Test_Status == 2 ? 1 : 2) : 0;
        g_fire_warn_lights[s] = static_cast<uint8_t>(level + held);
    }
    // Silences the bell but leaves the flag and entries alone, so the lights come back with the
    // power.
    if (!powered && raised) sound_stop(alert_aural(kAlertFireGroup));
}

void master_caution_lights_step() {
    // The press mark is written before the power check, so a held button still shows as pressed on
    // a dark light.
    for (int s = 0; s < kAlertSides; ++s)
        g_master_caution_lights[s] = g_master_caution_light[s].pressed >= kHeld ? kHeld : 0;
    if (!annunciator_powered()) return;
    const bool forced = alert_lights_forced() || g_recall_display_timer > 0;
    // The level is added on top of the press mark: forced and held gives 3 + 2 = 5. The system
    // annunciators have no button, so theirs is simply assigned.
    if (g_master_caution_flag || forced)
        for (uint8_t& l : g_master_caution_lights) l = static_cast<uint8_t>(l + alert_light_level(forced));
    for (int g = 0; g < kAlertSystemGroups; ++g)
        if (g_alert_groups[g].flag || forced) g_system_annunciator_lights[g] = alert_light_level(forced);
}

// Runs after the horn steps. A loss of power does not clear their entries, so sounds already
// looping have to be stopped here.
void unpowered_aural_step() {
    if (!g_aural_unpowered) return;
    const char* horn = alert_aural(13);
    // The horn is stopped here only if a warning's flag claims it. One started by the aural
    // warning test is left to that step, which sees the power loss itself.
    if ((g_alert_groups[13].flag || g_alert_groups[15].flag) && alert_aural_sounding(horn)) sound_stop(horn);
    for (uint32_t group : {uint32_t{kAlertFireGroup}, uint32_t{14}}) {
        const char* word = alert_aural(group);
        if (alert_aural_sounding(word)) sound_stop(word);
    }
}

namespace {

// Holds a reference to the global flag, so that one function can step all the gates and write
// their results in place.
struct Gate {
    uint8_t& below;
    double set_below;
    double clear_at;
};

void gate_step(const Gate& gate) {
    const bool valid[2] = {g_radio_altimeter_valid[0] != 0, g_radio_altimeter_valid[1] != 0};
    const double* ra = g_radio_altitude;
    if (!gate.below) {
        const bool any = valid[0] || valid[1];
        // An invalid altimeter is left out of the vote, but at least one must be valid. For the
        // 1100 gate, 1090 and 1120 ft do not set it, while 1090 ft with the other invalid does.
        // Once set, a valid first altimeter at 1120 ft keeps it, and 1150 ft clears it.
        const bool all_below = (!valid[0] || ra[0] < gate.set_below) && (!valid[1] || ra[1] < gate.set_below);
        if (any && all_below) gate.below = 1;
        return;
    }
    // The first altimeter decides while it is valid; without it the second does; with neither the gate opens.
    const bool clear = valid[0] ? ra[0] >= gate.clear_at : (!valid[1] || ra[1] >= gate.clear_at);
    if (clear) gate.below = 0;
}

}  // namespace

// The 1100 and 1000 gates clear 50 ft above the height that sets them; the 500 and 1550 gates set
// and clear at the same height.
void radio_altitude_gates_step() {
    const Gate gates[] = {{g_tcas_below_1100, 1100.0, 1150.0},
                          {g_tcas_below_1000, 1000.0, 1050.0},
                          {g_tcas_below_500, 500.0, 500.0},
                          {g_tcas_below_1550, 1550.0, 1550.0}};
    for (const Gate& g : gates) gate_step(g);
}

void test_lights_step() {
    const bool test = lights_test_switch();
    const bool fdr_powered = g_circuit_breakers[kBrkPassOxyLamp] &&
                             (elec_powered(kBrkLampsFeedA, kBusDc1Section763) ||
                              elec_powered(kBrkLampsFeedB, kBusDc2Section797));
    const bool maint_powered = g_circuit_breakers[kBrkElecLampsB] &&
                               (elec_powered(kBrkLampsFeedB, kBusDc2Section797) ||
                                elec_powered(kBrkLampsFeedBattery, kBusBatterySection871));
    // No branch is needed to switch this off, since the first step has already zeroed it. The test
    // forces full brightness, while a held button alone follows the bright or dim setting.
    if (fdr_powered && (test || button_held(g_warning_lights[kLightFdrOff])))
        g_fdr_off_test_light = alert_light_level(test);
    if (maint_powered && (test || button_held(g_warning_lights[kLightMaint])))
        g_maint_test_light = alert_light_level(test);
}

// The order carries meaning. Power and cleared lights come first and the test latch before the
// lights that read it. The lights run ahead of alert_entries_step, so a system alert raised there
// shows from the next update. The unpowered step follows the horns it has to silence, and the
// aural test comes after the horn groups because it reads their flags.
void alerts_update() {
    aural_power_and_lights_out_step();
    release_timers_step();
    speed_warning_power_step();
    slew_hold_step();
    stall_warning_test_step();
    stick_shaker_step();
    lights_test_latch_step();
    fire_warning_lights_step();
    master_caution_lights_step();
    speed_limits_step();
    airspeed_low_step();
    alert_entries_step();
    takeoff_config_step();
    gear_horn_step();
    cabin_altitude_step();
    unpowered_aural_step();
    overspeed_clacker_step();
    radio_altitude_gates_step();
    aural_warning_test_step();
    test_lights_step();
}

LOAD_VALUES(g_awm_clacker_timer, g_awm_tests_active, g_aural_unpowered, g_cabin_altitude_horn, g_cabin_altitude_lights,
            g_fdr_off_test_light, g_fire_warn_lights, g_flap_device_timer, g_fuel_alert_delays, g_gear_horn_hold,
            g_gear_lever_timer, g_lights_test_active, g_lights_test_latch, g_maint_test_light,
            g_master_caution_lights, g_system_annunciator_lights, g_takeoff_config_lights, g_tcas_below_1000,
            g_tcas_below_1100, g_tcas_below_1550, g_tcas_below_500)
