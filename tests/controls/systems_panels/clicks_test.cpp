/*
 * Checks which sounds the controls ask for, in what order and with which play flag. Handlers are
 * called directly, and their requests collect in g_sound_requests, which sound_words() reduces to
 * the words alone. Refused or repeated actions must add nothing to that list. The chime test also
 * needs a real audio buffer, because the chime's play position decides whether it may start again.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "controls/electrical/electrical_handlers.h"
#include "controls/electrical/electrical_panel.h"
#include "controls/systems_panels/engine_apu_panel.h"
#include "controls/systems_panels/hydraulics_gear_panel.h"
#include "controls/systems_panels/lights_panel.h"
#include "support/controls_fixture.h"
#include "platform/audio.h"
#include "sound/sound_table.h"
#include "support/sound_recorder/sound_recorder.h"
#include "surveillance/alert_table.h"
#include "systems/electrical_step.h"
#include "systems/gear.h"
#include "systems/electrical.h"

namespace {

using Words = std::vector<std::string>;

class Clicks : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        // The list is global, so it is emptied last, and neither an earlier test nor the setup
        // itself adds to a test's words.
        g_sound_requests.clear();
    }
    // Kept out of SetUp so that the chime test can first work the switch without power and see no
    // chime.
    static void chime_power() {
        g_circuit_breakers[674] = 1;
        g_bus_powered[36] = 1;
        g_circuit_breakers[654] = 1;
        g_bus_powered[19] = 1;
    }
};

TEST_F(Clicks, StartLeverClicksByItsDirectionOfTravel) {
    ctl_start_lever_toggle(1, 0);
    ctl_start_lever_toggle(1, 0);
    ctl_start_lever_toggle(1, 1);
    EXPECT_EQ(sound_words(), (Words{"FuelLeverLeftOn", "FuelLeverLeftCutOff", "FuelLeverRightOn"}));
}

TEST_F(Clicks, EveryClickCarriesTheCallersPlayFlag) {
    ctl_dc_meters_inc(0);
    ctl_dc_meters_inc(1);
    ASSERT_EQ(g_sound_requests.size(), 2u);
    EXPECT_EQ(g_sound_requests[0].play_flag, 0);
    EXPECT_EQ(g_sound_requests[1].play_flag, 1);
    ctl_dc_meters_set(1, 2);  // already there: no click
    EXPECT_EQ(g_sound_requests.size(), 2u);
}

TEST_F(Clicks, BatteryGuardSequence) {
    ctl_battery_guard_click(1);
    ctl_battery_guard_click(1);
    ctl_battery_guard_click(1);
    updates(electrical_update, 20);
    EXPECT_EQ(Battery_Switch_Status, 0);
    Words words = sound_words();
    // Keeps only the words that begin with Battery, since the electrical updates may ask for other
    // sounds. The three clicks on the guard give four words.
    words.erase(
        std::remove_if(words.begin(), words.end(), [](const std::string& w) { return w.rfind("Battery", 0) != 0; }),
        words.end());
    EXPECT_EQ(words,
              (Words{"BatterySwitchCoverOpen", "BatterySwitchOff", "BatterySwitchOn", "BatterySwitchCoverClose"}));
}

TEST_F(Clicks, ApuGeneratorSetToOffClicksOffAndStaysOff) {
    ctl_apu_gen_1_set(1, 0);
    EXPECT_EQ(sound_words(), (Words{"GeneratorSwitchOff"}));
    EXPECT_EQ(g_apu_gen_switch[0], 0);
}

TEST_F(Clicks, LockedGearLeverIsSilentAndTheLightClicksOnce) {
    g_gear_lever_locked = 1;
    ctl_gear_lever_toggle(1);
    ctl_gear_light_press(1, 6, 0);
    // No update runs between the two presses, so the light is still down and the second one makes
    // no click.
    ctl_gear_light_press(1, 6, 0);
    EXPECT_EQ(sound_words(), (Words{"Button"}));
}

TEST_F(Clicks, CutoutStopsOnlyTheFirstGearWarning) {
    g_gear_horn_state = 2;
    ctl_gear_warning_cutout_press(1, 0);
    // Released by hand, so that the next press counts as a new one.
    g_gear_warning_cutout_pressed = 0;
    g_gear_horn_state = 1;
    ctl_gear_warning_cutout_press(1, 0);
    // Both presses click, but only horn state 1 is silenced. A stop is recorded in the same list,
    // with "stop " before the word.
    EXPECT_EQ(sound_words(), (Words{"SwitchSmall", "SwitchSmall", "stop LandingGear"}));
}

TEST_F(Clicks, CabinChimeNeedsItsPowerAndIsNotRestartedWhileSounding) {
    ctl_no_smoking_inc(1);  // no chime power
    chime_power();
    ctl_no_smoking_dec(1);
    EXPECT_EQ(sound_words(), (Words{"SeatBeltSignSwitch", "SeatBeltSignSwitch", "PassengerSigns"}));
    ctl_no_smoking_inc(0);  // a silent command asks for the chime without its play flag
    EXPECT_EQ(g_sound_requests.back().word, "PassengerSigns");
    EXPECT_EQ(g_sound_requests.back().play_flag, 0);

    using namespace plat::audio;
    Device device = nullptr;
    ASSERT_EQ(create_device(&device), 0);
    // Mono 16-bit sound: 22050 samples of 2 bytes make 44100 bytes a second.
    WaveFormat f{1, 1, 22050, 44100, 2, 16, 0};
    BufferDesc d{sizeof(BufferDesc), 0, 4000, 0, &f, {}};
    Buffer chime = nullptr;
    ASSERT_EQ(create_buffer(device, &d, &chime), 0);
    // A position other than 0 counts as still sounding; 1000 lies inside the 4000-byte buffer.
    set_current_position(chime, 1000);  // still sounding
    const int32_t slot = sound_slot("PassengerSigns");
    // The handlers look the chime up in this table, so the buffer must be in its slot before the
    // belts switch moves.
    g_sound_buffers[slot].store(chime);
    g_sound_requests.clear();
    g_circuit_breakers[652] = 1;
    ctl_fasten_belts_inc(1);
    ctl_fasten_belts_dec(1);
    EXPECT_EQ(sound_words(), (Words{"SeatBeltSignSwitch", "SeatBeltSignSwitch"}));
    set_current_position(chime, 0);  // ended: the next step chimes again
    ctl_fasten_belts_inc(1);
    EXPECT_EQ(sound_words().back(), "PassengerSigns");
    // The slot is emptied before the buffer is released, so the global table does not keep a
    // pointer to a freed buffer.
    g_sound_buffers[slot].store(nullptr);
    release(chime);
    release_device(device);
}

}  // namespace
