/*
 * Counts down the electrical panel's click timers: sprung switches return to their rest position,
 * open guards close and pressed lights come back out. A click handler, such as the drive
 * disconnect's, starts a timer and stores its sound flag. This step then reads both, changes the
 * shown state and plays the closing or release sound. It works directly on the panel's shared
 * globals.
 */
#include "controls/electrical/electrical_panel.h"
#include "controls/panel_steps.h"

#include "base/control_primitives.h"
#include "base/countdown.h"
#include "sound/sound_play.h"

namespace {

// A sprung switch goes back to 1 once its timer has run out.
void spring_home(uint8_t& sw, int32_t& timer, uint8_t play, const char* click) {
    if (timer_was_out(timer) && spring_back(sw, 1)) sound_play(click, play);
}

// A guard left open over its guarded position closes once its timer has run out; `hold` stops the timer.
void cover_home(uint8_t& shown, int32_t& timer, uint8_t play, uint8_t closes_at, uint8_t hold, const char* click) {
    // `closes_at` is where the cover may fall and `hold` is where the count is stopped; 0, a
    // closed cover, matches neither in the calls below.
    if (timer_was_out(timer, shown != hold) && cover_drop(shown, shown == closes_at)) sound_play(click, play);
}

// Entry i is paired with g_elec_light_click[i], so both orders must agree or a button sounds with
// another one's flag.
int32_t* const kLightPressTimers[kElecLightCount] = {
    &g_press_grd_power_avail, &g_press_drive[0],          &g_press_drive[1],          &g_press_stby_pwr_off,
    &g_press_gen_off_bus[0],  &g_press_gen_off_bus[1],    &g_press_transfer_bus_off[0], &g_press_transfer_bus_off[1],
    &g_press_source_off[0],   &g_press_source_off[1],     &g_press_apu_gen_off_bus,   &g_press_bat_discharge,
    &g_press_tr_unit,         &g_press_elec,
};

}  // namespace

void electrical_panel_timers_step() {
    for (int i = 0; i < 2; ++i) {
        // Closes at 1 and holds at 2, so a pushed disconnect switch keeps its cover open.
        cover_home(g_drive_disc_guard[i], g_drive_disc_timer[i], g_drive_disc_click[i], 1, 2,
                   "GeneratorDriveSwitchCoverClose");
        spring_home(g_gen_switch[i], g_gen_switch_timer[i], g_gen_switch_click[i], "GeneratorSwitchOff");
        spring_home(g_apu_gen_switch[i], g_apu_gen_switch_timer[i], g_apu_gen_switch_click[i], "GeneratorSwitchOff");
    }
    spring_home(g_grd_power_switch, g_grd_power_timer, g_grd_power_click, "GroundPowerSwitchOff");
    // For the next three guards the closing position is the highest lever position (2, 2 and 3),
    // and lever 1 holds the cover open.
    cover_home(Battery_Switch_Status, g_battery_guard_timer, g_battery_guard_click, 2, 1, "BatterySwitchCoverClose");
    cover_home(Bus_Transfer_Switches_Status, g_bus_transfer_guard_timer, g_bus_transfer_guard_click, 2, 1,
               "ElectricalPanelBusTransferSwitchCoverClose");
    cover_home(STANDBY_POWER_Switch_Status, g_standby_guard_timer, g_standby_guard_click, 3, 1,
               "StandbyPowerSwitchCoverClose");
    // This button rests at 0, not 1, so spring_home does not fit it.
    if (timer_was_out(g_elec_maint_timer) && spring_back(g_elec_maint_button, 0))
        sound_play("ElectricalPanelMaintButtonOut", g_elec_maint_click);
    for (int i = 0; i < kElecLightCount; ++i)
        if (countdown_step(*kLightPressTimers[i])) sound_play("Button", g_elec_light_click[i]);
}
