/*
 * Runs the periodic sound update against set inputs and checks the background loops, the APU
 * sounds and the exterior hydraulics. Each tick works out a target for a loop from speeds,
 * positions, power and view, moves the loop's level a step towards it and starts, stops or sets
 * the volume of its buffer. Levels, flags and the APU state are globals that last from tick to
 * tick, so the order of ticks within a test matters. The fixture loads the files and opens the
 * gates first, so that a test changes just the inputs it is about.
 */
#include <algorithm>
#include <cmath>
#include <functional>

#include "animation/vc/vc_misc_state.h"
#include "controls/systems_panels/levers.h"
#include "systems/lever_records.h"
#include "animation/animation.h"
#include "sim/gear_position.h"
#include "frame/first_update.h"
#include "sim/aircraft_config.h"
#include "frame/scheduler.h"
#include "sim/module_context.h"
#include "sim/sim_mirror.h"
#include "sim/simconnect_link.h"
#include "sound/sound_buffer.h"
#include "sound/sound_start.h"
#include "sound/sound_table.h"
#include "sound/sound_update.h"
#include "sound_fixture.h"
#include "state/options.h"
#include "systems/electrical.h"
#include "systems/air_conditioning.h"
#include "systems/apu.h"
#include "systems/gear.h"
#include "systems/hydraulics.h"

class SoundUpdateTest : public SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        // NoseGearAirflow is left out on purpose, for the test of a missing buffer. Each file
        // lasts one second: 22050 frames at 22050 Hz.
        for (const char* w : {"Drag", "Cockpit", "APU", "APUStartup", "APUShutdown", "Hydraulics_ext",
                              "NoseGearAirflow_ext", "Electrics", "Packs"})
            write_sound(std::string("Misc/Jexa737VIZ_") + w + ".wav", wav::mono16(22050, 22050));
        make_device();
        load_cockpit_sounds();
        g_options.SoundVolumeCockpitBackground = 100;   // c = 1
        // A negative delay means that the quiet period after the start is over. With 0 or more,
        // the first ticks would leave the loops untouched.
        g_sound_start_delay = -1;
        g_view_mode = ViewMode::kVirtualCockpit;
        // While this is 0 the view counts as unknown and the sounds are held back.
        g_view_changed = 1;
    }
    static void tick(int n = 1) {
        for (int i = 0; i < n; ++i) sound_update(nullptr, 0, 0, 0);
    }
    static plat::audio::Buffer buffer(const char* word) { return sound_buffer(sound_slot(word)); }
    static uint32_t status(const char* word) {
        uint32_t s = 0;
        plat::audio::get_status(buffer(word), &s);
        return s;
    }
    static int32_t volume(const char* word) {
        // Starts at 1, which no attenuation can be, so a call that writes nothing is noticed.
        int32_t v = 1;
        plat::audio::get_volume(buffer(word), &v);
        return v;
    }
    // Drag's target: the flap term at IAS 200 with c = 1.
    static void drag_target(double target) {
        g_tok_cas.value.n = 200.0;
        // 6144 in both tokens stands for a target of 1, so a target of 0.5 writes 3072 to each.
        token_record(329)->value.n = target * 6144.0;
        token_record(330)->value.n = target * 6144.0;
    }
};

TEST_F(SoundUpdateTest, LevelStepsNeverOvershoot) {
    drag_target(0.01);
    // The small step is 0.008, so a full step from here would reach 0.013. The level must stop at
    // the target of 0.01.
    g_sound_loops[kLoopDrag].level = 0.005;
    tick();
    EXPECT_DOUBLE_EQ(g_sound_loops[kLoopDrag].level, 0.01);
    drag_target(0.5);
    tick();   // at 0.01 still the small step, above it the large one
    EXPECT_DOUBLE_EQ(g_sound_loops[kLoopDrag].level, 0.018);
    // The large step is 0.015: 0.018 + 0.015 = 0.033. The rest of the way to 0.5 takes 32 such
    // steps, so 40 ticks are enough and the surplus ticks must not move the level.
    tick();
    EXPECT_DOUBLE_EQ(g_sound_loops[kLoopDrag].level, 0.033);
    tick(40);
    EXPECT_DOUBLE_EQ(g_sound_loops[kLoopDrag].level, 0.5);
    EXPECT_EQ(status("Drag"), plat::audio::kStatusPlaying | plat::audio::kStatusLooping);
    // The volume is in hundredths of a decibel: 2000 * log10(0.5) is about -602.06, and the cast
    // drops the fraction to give -602.
    EXPECT_EQ(volume("Drag"), static_cast<int32_t>(2000.0 * std::log10(0.5)));
    drag_target(0.0);
    tick(40);
    EXPECT_DOUBLE_EQ(g_sound_loops[kLoopDrag].level, 0.00001);   // the floor, silent
    EXPECT_EQ(g_sound_loops[kLoopDrag].playing, 0);
    EXPECT_EQ(status("Drag"), 0u);
}

// Each loop left long enough under steady inputs settles on its target; the expected levels are worked out
// from the loops' rules (a target of 0 or less ends on the silent floor).
TEST_F(SoundUpdateTest, EachLoopSettlesOnItsTarget) {
    struct Case {
        const char* what;
        SoundLoop loop;
        // Called after the common reset, so a case sets just the inputs that differ from a still,
        // dark aircraft.
        std::function<void()> inputs;
        double expected;
        bool gear_moving = false;
    };
    const Case cases[] = {
        {"drag, spoilers", kLoopDrag, [] {
             g_tok_cas.value.n = 140;
             token_record(326)->value.n = token_record(327)->value.n = 8000;
             token_record(329)->value.n = token_record(330)->value.n = 3072;
         }, 0.375},
        {"drag, flaps, c 0.7", kLoopDrag, [] {
             // A setting of 60 gives c = 0.7. One flap token at 6144 and the other at 0 average to
             // half, so the target is 0.5 * 0.7 = 0.35.
             g_options.SoundVolumeCockpitBackground = 60;
             g_tok_cas.value.n = 250;
             token_record(326)->value.n = token_record(327)->value.n = 1000;
             token_record(329)->value.n = 6144;
         }, 0.35},
        {"nose gear rattle, gear moving", kLoopNoseGearRattle, [] { g_tok_cas.value.n = 170; }, 0.375, true},
        {"nose gear rattle, gear still", kLoopNoseGearRattle, [] { g_tok_cas.value.n = 170; }, 0.00001},
        {"speed brake rattle, 200 kt", kLoopSpeedbrakeCockpitRattle, [] {
             g_tok_cas.value.n = 200;
             g_speedbrake_lever = 224;
         }, 0.3375},
        {"speed brake rattle, 160 kt", kLoopSpeedbrakeCockpitRattle, [] {
             g_tok_cas.value.n = 160;
             g_speedbrake_lever = 130;
         }, 19.0 / 224.0},
        {"speed brake rattle, 300 kt", kLoopSpeedbrakeCockpitRattle, [] {
             // The same lever position as at 200 kt gives the same 0.3375, so the extra speed adds
             // nothing here.
             g_tok_cas.value.n = 300;
             g_speedbrake_lever = 224;
         }, 0.3375},
        {"electrics, powered", kLoopElectrics, [] { g_bus_powered[38] = 1; }, 0.8},
        {"electrics, dark", kLoopElectrics, [] {}, 0.00001},
        {"packs, high flow", kLoopPacks, [] {
             // The pack sound needs a powered bus and a pack that is switched on. The flow mode of
             // that pack then chooses between 0.7 for high and 0.4 for normal.
             g_bus_powered[0] = 1;
             g_pack_on[1] = 1;
             g_pack_flow_mode[1] = PackFlow::kHigh;
         }, 0.7},
        {"packs, normal flow", kLoopPacks, [] {
             // Pack 1 is set to high flow but is off, so its mode must not raise the level above
             // the 0.4 of pack 0.
             g_bus_powered[1] = 1;
             g_pack_on[0] = 1;
             g_pack_flow_mode[0] = PackFlow::kNormal;
             g_pack_flow_mode[1] = PackFlow::kHigh;   // not running
         }, 0.4},
        {"packs, unpowered", kLoopPacks, [] {
             g_pack_on[0] = 1;
             g_pack_flow_mode[0] = PackFlow::kHigh;
         }, 0.00001},
        {"cockpit, main buses", kLoopCockpit, [] { g_bus_powered[35] = g_bus_powered[1] = 1; }, 0.4},
        {"cockpit, standby only", kLoopCockpit, [] { g_bus_powered[38] = 1; }, 0.2},
        {"gear drag, down", kLoopDragGear, [] {
             g_tok_cas.value.n = 100;
             g_gear_pos_nose = g_gear_pos_left = g_gear_pos_right = 80;
         }, 0.1},
        {"gear drag, half way", kLoopDragGear, [] {
             // Gear travel counts from 1 to 80, so 40 is (40 - 1) / 79 of the way. Multiplied by
             // the 0.1 of the gear fully down, this gives 3.9 / 79.
             g_tok_cas.value.n = 100;
             g_gear_pos_nose = g_gear_pos_left = g_gear_pos_right = 40;
         }, 3.9 / 79.0},
        {"nose gear airflow", kLoopNoseGearAirflow, [] {
             g_tok_cas.value.n = 150;
             g_gear_pos_nose = 80;
         }, 0.5},
        {"nose gear airflow, half way", kLoopNoseGearAirflow, [] {
             // 40.5 is exactly half of the travel from 1 to 80, as 39.5 / 79 = 0.5. The speed part
             // at 90 kt is 0.25, half of what 150 kt gives, so the level is 0.125.
             g_tok_cas.value.n = 90;
             g_gear_pos_nose = 40.5;
         }, 0.125},
        {"nose gear airflow outside", kLoopNoseGearAirflowExt, [] {
             g_view_mode = ViewMode::kNone;
             g_tok_cas.value.n = 150;
             g_gear_pos_nose = 80;
         }, 0.5},
        {"ground roll", kLoopNoseGearGroundroll, [] {
             g_tok_on_ground.value.n = 1;
             g_tok_ground_speed.value.n = 42.5;
         }, 0.35},
        {"airport, 40 kt", kLoopAirportAmbient, [] {
             g_tok_radio_altitude.value.n = 20;
             g_tok_cas.value.n = 40;
             g_vc_window_pos[0] = 25;
         }, 0.325 * (5.0 / 6.0) * 0.5},
        {"airport, 40 kt, c 0.4", kLoopAirportAmbient, [] {
             // A setting of 20 gives c = 0.4, and 0.065 is 0.325 * 0.4 * 0.5. The factor 0.4
             // stands where the case at full setting has 5 / 6.
             g_options.SoundVolumeCockpitBackground = 20;
             g_tok_radio_altitude.value.n = 20;
             g_tok_cas.value.n = 40;
             g_vc_window_pos[0] = 25;
         }, 0.065},
        {"airport, standing", kLoopAirportAmbient, [] {
             g_tok_radio_altitude.value.n = 20;
             g_tok_cas.value.n = 20;
             g_vc_window_pos[1] = 50;
         }, 0.55},
    };
    // The electrics loop stays silent up to frame 10, so its case could not reach 0.8 with a lower
    // count.
    g_frame_count = 11;
    for (const Case& c : cases) {
        // Puts the shared inputs back so that no case depends on the one before it. An input that
        // a new case changes has to be reset here as well.
        g_options.SoundVolumeCockpitBackground = 100;
        g_view_mode = ViewMode::kVirtualCockpit;
        g_tok_cas.value.n = 0;
        g_tok_ground_speed.value.n = 0;
        g_tok_on_ground.value.n = 0;
        g_tok_radio_altitude.value.n = 1000;
        for (int t = 326; t <= 330; ++t) token_record(t)->value.n = 0;
        g_gear_pos_nose = g_gear_pos_left = g_gear_pos_right = 0;
        g_gear_position[0] = 0;
        std::fill(std::begin(g_bus_powered), std::end(g_bus_powered), 0);
        g_pack_on[0] = g_pack_on[1] = 0;
        g_pack_flow_mode[0] = g_pack_flow_mode[1] = PackFlow::kOff;
        g_vc_window_pos[0] = g_vc_window_pos[1] = 0;
        g_speedbrake_lever = 0;
        // Levels start from 0 again, so a level left by an earlier case cannot pass for a settled
        // one.
        for (FadedLoop& l : g_sound_loops) l = FadedLoop{};
        c.inputs();
        for (int i = 0; i < 150; ++i) {
            // The position changes on each tick, so the gear counts as moving right up to the last
            // one. With a single change the rattle would fade to the floor again, as in the case
            // with the gear still.
            if (c.gear_moving) g_gear_position[0] = i % 2 ? 50 : 0;
            tick();
        }
        // The last step lands on the target itself, which allows a tolerance that covers just
        // floating-point rounding.
        EXPECT_NEAR(g_sound_loops[c.loop].level, c.expected, 1e-12) << c.what;
    }
}

TEST_F(SoundUpdateTest, AClosedGateStopsTheLoopAndKeepsItsLevel) {
    drag_target(0.5);
    tick(10);
    // Ten ticks leave the level well short of 0.5, so there is room to see it rise again after the
    // gate opens.
    double level = g_sound_loops[kLoopDrag].level;
    EXPECT_EQ(g_sound_loops[kLoopDrag].playing, 1);
    g_sim_paused = 1;
    tick(5);
    // Compared exactly: a closed gate stops the buffer but takes no step, not even towards
    // silence.
    EXPECT_EQ(g_sound_loops[kLoopDrag].level, level);
    EXPECT_EQ(status("Drag"), 0u);
    g_sim_paused = 0;
    g_view_mode = static_cast<ViewMode>(5);   // outside
    tick();
    EXPECT_EQ(status("Drag"), 0u);
    g_view_mode = ViewMode::kCockpit2D;
    tick();
    // The level goes on from the value it was held at, so the sound returns without a new fade
    // from zero.
    EXPECT_GT(g_sound_loops[kLoopDrag].level, level);
    EXPECT_NE(status("Drag"), 0u);
}

TEST_F(SoundUpdateTest, AMissingBufferSilencesOnlyItsLoop) {
    // Bus 0 together with bus 35 gives the cockpit loop its 0.4. It settles normally although
    // another loop in the same tick has no buffer.
    g_bus_powered[0] = 1;
    g_bus_powered[35] = 1;
    g_tok_cas.value.n = 100.0;
    g_gear_pos_nose = 80.0;
    tick(40);
    // NoseGearAirflow has no file: its level and flag still move.
    EXPECT_GT(g_sound_loops[kLoopNoseGearAirflow].level, 0.1);
    EXPECT_EQ(g_sound_loops[kLoopNoseGearAirflow].playing, 1);
    EXPECT_DOUBLE_EQ(g_sound_loops[kLoopCockpit].level, 0.4);
    EXPECT_EQ(status("Cockpit"), plat::audio::kStatusPlaying | plat::audio::kStatusLooping);
    // Only after frame 10 do the electrics sound.
    EXPECT_EQ(g_sound_loops[kLoopElectrics].level, 0.0);
    g_frame_count = 11;
    tick();
    EXPECT_GT(g_sound_loops[kLoopElectrics].level, 0.0);
    // Outside, of these only the exterior airflow.
    g_view_mode = ViewMode::kNone;
    tick();
    EXPECT_EQ(status("Cockpit"), 0u);
    EXPECT_NE(status("NoseGearAirflow_ext"), 0u);
}

TEST_F(SoundUpdateTest, OnlyEngineSoundsDuringTheQuietPeriod) {
    g_sound_start_delay = 54;
    g_bus_powered[35] = 1;
    // The count goes from 54 down to -1 in 55 ticks. The last of these is still quiet, and the
    // loops begin to move on the next one.
    tick(55);
    EXPECT_EQ(g_sound_loops[kLoopCockpit].level, 0.0);
    EXPECT_EQ(g_sound_start_delay, -1);
    tick();
    EXPECT_GT(g_sound_loops[kLoopCockpit].level, 0.0);
}

TEST_F(SoundUpdateTest, ApuSoundStates) {
    // An open window makes the APU audible in the virtual cockpit. With both closed, the running
    // state would not be reached.
    g_vc_window_pos[0] = 10.0;
    struct Step {
        ApuState apu_state;
        double speed;
        ApuSound sound_state;
        const char* playing;   // the one APU buffer that plays
    };
    // The steps share one run, because the new sound state depends on the previous one as well as
    // on the APU. While the APU starts, 20 gives the start sound and 60 the running loop, and 40
    // keeps the state from before. Moving a row can therefore change what the rows after it should
    // expect.
    const Step steps[] = {
        {ApuState::kOff, 0.0, ApuSound::kShutdown, nullptr},          // off and spun down: nothing to hear
        {ApuState::kStarting, 5.0, ApuSound::kStart, "APUStartup"},
        {ApuState::kRunning, 99.0, ApuSound::kRunning, "APU"},
        {ApuState::kOff, 90.0, ApuSound::kShutdown, "APUShutdown"},
        {ApuState::kStarting, 40.0, ApuSound::kShutdown, "APUShutdown"},   // exactly 40: no change
        {ApuState::kStarting, 60.0, ApuSound::kRunning, "APU"},
        {ApuState::kOff, 60.0, ApuSound::kShutdown, "APUShutdown"},
        {ApuState::kStarting, 20.0, ApuSound::kStart, "APUStartup"},
        {ApuState::kOff, 20.0, ApuSound::kShutdown, "APUShutdown"},
        {ApuState::kRunning, 99.0, ApuSound::kRunning, "APU"},
    };
    for (const Step& s : steps) {
        g_apu_state = s.apu_state;
        g_apu_n = s.speed;
        tick();
        EXPECT_EQ(g_apu_sound_state, s.sound_state) << static_cast<int>(s.apu_state) << " " << s.speed;
        for (const char* w : {"APU", "APUStartup", "APUShutdown"}) {
            // The null test has to come first, since a std::string cannot be built from a null
            // pointer.
            bool expected = s.playing && std::string(s.playing) == w;
            EXPECT_EQ(status(w) != 0, expected) << w << " at " << static_cast<int>(s.apu_state) << " " << s.speed;
        }
    }
    // The table checks that a buffer plays at all. This adds that the running sound, left on by
    // the last step, is a loop.
    EXPECT_EQ(status("APU"), plat::audio::kStatusPlaying | plat::audio::kStatusLooping);
}

TEST_F(SoundUpdateTest, ApuLoopInTheVirtualCockpitFollowsTheWindows) {
    g_apu_state = ApuState::kRunning;
    g_vc_window_pos[1] = 30.0;
    tick();
    EXPECT_EQ(g_apu_sound_state, ApuSound::kRunning);
    // Moves the play cursor off 0, so that the later check for a restart means something.
    plat::audio::advance(200);
    EXPECT_GT(sound_play_position(buffer("APU")), 0u);
    // 0.5 counts as closed and 1.0 as open, so these values enclose the limit. Opening the other
    // window shows that either one is enough.
    g_vc_window_pos[1] = 0.5;
    tick();
    EXPECT_EQ(g_apu_sound_state, ApuSound::kNone);
    EXPECT_EQ(status("APU"), 0u);
    g_vc_window_pos[0] = 1.0;
    tick();
    EXPECT_EQ(g_apu_sound_state, ApuSound::kRunning);
    EXPECT_EQ(sound_play_position(buffer("APU")), 0u);   // from the start of the loop
    EXPECT_NE(status("APU"), 0u);
    g_view_mode = ViewMode::kCockpit2D;   // never heard in the 2-D cockpit
    tick();
    EXPECT_EQ(status("APU"), 0u);
}

TEST_F(SoundUpdateTest, AnInterruptedStartResumesWhereItStopped) {
    g_apu_state = ApuState::kStarting;
    g_apu_n = 10.0;
    g_vc_window_pos[0] = 50.0;
    tick();
    // 300 ms is well inside the one-second file, so the start sound is interrupted before it ends.
    plat::audio::advance(300);
    uint32_t at = sound_play_position(buffer("APUStartup"));
    ASSERT_GT(at, 0u);
    g_view_changed = 0;   // no view known: inhibited
    tick();
    // The position has to be saved before the buffer is stopped, or the place would be lost.
    EXPECT_EQ(g_apu_start_resume_pos, at);
    EXPECT_EQ(status("APUStartup"), 0u);
    g_view_changed = 1;
    tick();
    // The clock does not advance between these ticks, so the position must match exactly. The
    // saved value is used once and then cleared, so that a later start begins at 0.
    EXPECT_EQ(sound_play_position(buffer("APUStartup")), at);
    EXPECT_EQ(g_apu_start_resume_pos, 0u);
    EXPECT_NE(status("APUStartup"), 0u);
}

TEST_F(SoundUpdateTest, ExteriorHydraulicsOutsideWhileAPumpRuns) {
    g_stby_hyd_pressurised = 1;
    // The pump already runs here, so the silence comes from the cockpit view alone.
    tick();
    EXPECT_EQ(status("Hydraulics_ext"), 0u);
    g_view_mode = static_cast<ViewMode>(7);
    tick();
    EXPECT_EQ(status("Hydraulics_ext"), plat::audio::kStatusPlaying | plat::audio::kStatusLooping);
    EXPECT_EQ(g_hydraulics_ext_playing, 1);
    // The view stays outside, so it is the loss of pressure that stops the loop and clears its
    // flag.
    g_stby_hyd_pressurised = 0;
    tick();
    EXPECT_EQ(status("Hydraulics_ext"), 0u);
    EXPECT_EQ(g_hydraulics_ext_playing, 0);
}

TEST_F(SoundUpdateTest, ShutDownSilencesUntilSoundStartsAgain) {
    g_bus_powered[35] = 1;
    g_sound_started = 1;
    tick(3);
    EXPECT_NE(status("Cockpit"), 0u);
    g_sound_shut_down = 1;
    // The silence lasts exactly this tick: the flag is still set when the sounds are handled and
    // is cleared afterwards, so the next tick plays again.
    tick();
    EXPECT_EQ(status("Cockpit"), 0u);
    EXPECT_EQ(g_sound_shut_down, 0);   // the start flag is set: cleared at the end of the tick
    tick();
    EXPECT_NE(status("Cockpit"), 0u);
}
