// The horn groups the alerts step raises from its own logic: take-off configuration, landing gear and cabin
// altitude, and the aural warning module's test of the horn and the clacker.
#include "surveillance/alert_update.h"

#include "autoflight/autoflight.h"
#include "controls/panel_switches.h"
#include "controls/systems_panels/lights_panel_records.h"
#include "controls/warning_panel_records.h"
#include "sim/module_context.h"
#include "sim/sim_mirror.h"
#include "sound/sound_play.h"
#include "surveillance/alert_lights.h"
#include "surveillance/alert_raise.h"
#include "surveillance/alert_table.h"
#include "systems/air_ground.h"
#include "systems/engines.h"
#include "systems/flaps.h"
#include "systems/flight_controls.h"
#include "systems/lever_records.h"
#include "systems/nav_radios.h"
#include "systems/power_gate.h"
#include "systems/pressurisation.h"

namespace {

constexpr uint32_t kTakeoffConfigGroup = 13, kGearGroup = 14, kCabinAltitudeGroup = 15;
constexpr double kAdvancedLever = 53.0;
// The gear horn's conditions are ignored until g_frame_count has passed this value.
constexpr int32_t kHornFrameHoldOff = 540;
constexpr int32_t kFlapDeviceDelay = 18, kGearLeverDelay = 215, kGearHornHold = 18, kClackerTest = 71;
constexpr int kBrkAuralWarning = 243;
constexpr int kBrkCabinAltitudeWarning = kBrkGearLeverLock;   // the warning shares the lever lock's breaker

// Acts on the change alone. An alert_raise every update would rewrite the entry as unacknowledged
// and undo an acknowledgement. When alert_raise refuses for lack of power the entry stays
// inactive, so the next update tries again and the horn starts once power is there.
void follow(uint32_t group, int index, bool present) {
    const bool active = g_alert_groups[group].entries[index].active != 0;
    if (present && !active) alert_raise(group, index);
    if (!present && active) alert_clear(group, index);
}

// Both ends are included, and acknowledged entries count as well.
bool any_active(uint32_t group, int first, int last) {
    for (int e = first; e <= last; ++e)
        if (g_alert_groups[group].entries[e].active) return true;
    return false;
}

// A side needs its lamp breaker in and at least one of its two feeds powered.
bool horn_light_powered(int side) {
    if (side == 0)
        return g_circuit_breakers[kBrkGearRedLamps] && (elec_powered(kBrkLampsFeedBattery, kBusBatterySection871) ||
                                                         elec_powered(kBrkLampsFeedA, kBusDc1Section763));
    return g_circuit_breakers[kBrkHydALamps] && (elec_powered(kBrkLampsFeedB, kBusDc2Section797) ||
                                                  elec_powered(kBrkLampsFeedBattery, kBusBatterySection871));
}

// Power comes first, so an unpowered light stays dark even in the lights test. The test position
// gives full brightness whether or not there is a warning; otherwise a warning or a held button
// lights it at the level the switch selects.
uint8_t horn_light(bool powered, bool lit, const PushButton& press) {
    if (!powered) return 0;
    if (Lights_Test_Status == 0) return 2;
    return lit || button_held(press) ? alert_light_level(false) : 0;
}

bool flap_devices_in_position() {
    return g_le_flap_left >= 100.0 && g_le_flap_right >= 100.0 && g_le_slat_left >= 50.0 && g_le_slat_right >= 50.0;
}

// Both groups play the same looping sound, so either flag means that an alert owns it and the test
// must neither start nor stop it.
bool horn_group_sounding() { return g_alert_groups[kTakeoffConfigGroup].flag || g_alert_groups[kCabinAltitudeGroup].flag; }

}  // namespace

void takeoff_config_step() {
    // Reloaded to 18 while the devices are in position or their electronics have no power, then
    // counted down to -1, where it rests. The entry below needs a negative timer, so the devices
    // must be out of position for 19 updates in a row (18 to 17 on the first, 0 to -1 on the
    // nineteenth).
    if (!g_flap_electronics_powered || flap_devices_in_position()) g_flap_device_timer = kFlapDeviceDelay;
    else if (g_flap_device_timer >= 0) --g_flap_device_timer;
    const bool advanced = g_thrust_lever_angle[0] > kAdvancedLever || g_thrust_lever_angle[1] > kAdvancedLever;
    for (int s = 0; s < 2; ++s) {
        // Side 0 fills entries 6 to 10 and side 1 entries 0 to 4, five conditions in the same
        // order; entry 5 is not used here.
        const int first = s == 0 ? 6 : 0;
        const bool armed = advanced && g_on_ground[0];
        const bool flaps_out = g_te_flap_left < 20.0 || g_te_flap_left > 120.0;
        follow(kTakeoffConfigGroup, first, g_flap_device_timer < 0 && advanced && g_on_ground[s]);
        follow(kTakeoffConfigGroup, first + 1, armed && g_fcc_available[s] && flaps_out);
        follow(kTakeoffConfigGroup, first + 2, armed && g_spoiler_power && g_speedbrake_lever >= 35);
        follow(kTakeoffConfigGroup, first + 3, armed && Parking_Brake_Lever_Status == 1);
        // Trim from 2.95 to 8.65 units, ends included, raises nothing.
        follow(kTakeoffConfigGroup, first + 4, armed && (g_trim_units < 2.95 || g_trim_units > 8.65));
    }
    // Read back from the table and not from the conditions, so a warning that alert_raise refused
    // does not light, while an acknowledged one stays lit until its condition goes.
    const bool lit[2] = {any_active(kTakeoffConfigGroup, 0, 4), any_active(kTakeoffConfigGroup, 6, 10)};
    const WarningLight press[2] = {kLightTakeoffConfigL, kLightTakeoffConfigR};
    for (int s = 0; s < 2; ++s)
        g_takeoff_config_lights[s] = horn_light(horn_light_powered(s), lit[s], g_warning_lights[press[s]]);
}

void gear_horn_step() {
    const bool lever_down = g_gear_lever == 1;
    // Stays at 215 while the lever is down and reaches -1 on the 216th update after it leaves that
    // position, which the large flap settings below wait for.
    if (lever_down) g_gear_lever_timer = kGearLeverDelay;
    else if (g_gear_lever_timer >= 0) --g_gear_lever_timer;
    // The lever being down counts only while one of its two supplies is powered.
    const bool safe = lever_down && (elec_powered(kBrkGearLever, kBusDc1Section763) ||
                                     elec_powered(kBrkGearLeverBattery, kBusBatterySection885));
    const bool both_running = g_engine_turning[0] && g_engine_turning[1];
    // One lever's flag is enough in both cases; when either engine is not turning, the 53 flags
    // replace the 44 ones.
    const bool retarded = both_running ? (g_tla_below_44[0] || g_tla_below_44[1])
                                       : (g_tla_below_53[0] || g_tla_below_53[1]);
    const bool counted = g_frame_count > kHornFrameHoldOff;
    const bool fcc_valid = g_fcc_available[0] || g_fcc_available[1];
    const uint8_t detent = g_flap_lever;
    int32_t state = kGearHornNone;
    // The flap lever picks the rule. Up to 4 the horn also needs retarded thrust and a valid first
    // radio altimeter: 150 ft gives Below200, 500 ft gives Below800 and 800 ft gives none. At 5
    // and 6, or higher with neither FCC available, retarded thrust is enough at any height. Higher
    // with an FCC, an expired lever timer sounds it even with thrust up.
    if (detent <= 4) {
        if (!safe && retarded && counted && g_fcc_available[0] && g_radio_altimeter_valid[0]) {
            const double ra = g_radio_altitude[0];
            state = ra <= 200.0 ? kGearHornBelow200 : ra < 800.0 ? kGearHornBelow800 : kGearHornNone;
        }
    } else if (detent <= 6 || !fcc_valid) {
        if (!safe && retarded && counted) state = kGearHornFlaps15Or25;
    } else if (!safe && counted && (g_gear_lever_timer < 0 || retarded)) {
        state = kGearHornFlaps30Or40;
    }
    // A horn once started keeps its state for the 18 updates after the one that started it.
    if (g_gear_horn_hold > 0) {
        --g_gear_horn_hold;
    } else {
        // The hold is loaded only on the step from silence to a horn. A later change from one horn
        // state to another takes effect at once.
        if (g_gear_horn_state == kGearHornNone && state != kGearHornNone) g_gear_horn_hold = kGearHornHold;
        g_gear_horn_state = state;
    }
    follow(kGearGroup, 0, g_gear_horn_state != kGearHornNone);
}

void cabin_altitude_step() {
    const bool powered = elec_powered(kBrkCabinAltitudeWarning, kBusBatterySection885) ||
                         elec_powered(kBrkAuralWarning, kBusBatterySection871);
    // Exactly at the limit there is no warning yet. Losing both supplies makes the condition false
    // as well, which clears a warning already raised.
    const double limit = g_high_alt_landing_active ? 15200.0 : 10000.0;
    follow(kCabinAltitudeGroup, 0, powered && g_cabin_altitude > limit);
    const bool lit = g_alert_groups[kCabinAltitudeGroup].entries[0].active != 0;
    const WarningLight press[2] = {kLightCabinAltL, kLightCabinAltR};
    // Both lights take side 1's lamp supply.
    for (int s = 0; s < 2; ++s)
        g_cabin_altitude_lights[s] = horn_light(horn_light_powered(1), lit, g_warning_lights[press[s]]);
}

void aural_warning_test_step() {
    const bool powered = !g_aural_unpowered;
    // Bit 0 is the test at switch position 0, bit 1 the one at position 2; each needs its own
    // ground flag and the module's power.
    const uint8_t tests = static_cast<uint8_t>((powered && g_on_ground[0] && g_awm_test_switch == 0 ? 1 : 0) |
                                               (powered && g_on_ground[1] && g_awm_test_switch == 2 ? 2 : 0));
    const char* horn = alert_aural(kTakeoffConfigGroup);
    // The mask keeps the tests that were not running at the last update: with 1 stored and 2 now,
    // 2 is new and the horn is started again. A horn that an alert already sounds is left alone.
    if ((tests & ~g_awm_tests_active) != 0 && !horn_group_sounding()) sound_play_looping(horn, 1);
    if (g_awm_tests_active != 0 && tests == 0) {
        if (!horn_group_sounding()) sound_stop(horn);
        // If the clacker already sounds for another reason, no timer is loaded, so the end of the
        // test does not cut it short.
        if (!alert_aural_sounding("OverSpeed")) {
            sound_play_looping("OverSpeed", 1);
            g_awm_clacker_timer = kClackerTest;
        }
    }
    // Stored after both comparisons above, which need the previous update's value.
    g_awm_tests_active = tests;
    // Also runs in the update that loaded the timer: 71 becomes 70 at once, and the clacker stops
    // on the 72nd count, when -1 is reached.
    if (g_awm_clacker_timer >= 0 && --g_awm_clacker_timer < 0) sound_stop("OverSpeed");
}
