/*
 * Drives the standby instrument one isfd_update at a time and checks its states, its countdown and
 * its button clicks. The fixture supplies breaker, bus, battery and ground contact through the
 * module's globals, so a test changes a global, runs updates and reads g_isfd. Durations are
 * counted in updates, which makes them exact: the power-up test, the two aligning states, then
 * operating. Loops that repeat this sequence first put g_isfd.state back to kIsfdOff.
 */
#include "hud/isfd_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/countdown.h"
#include "controls/electrical/electrical_panel.h"
#include "controls/standby_commands.h"
#include "displays/display_unit.h"
#include "hud/hgs.h"
#include "sim/sim_mirror.h"
#include "sound/sound_play.h"
#include "sound/sound_table.h"
#include "systems/electrical.h"
#include "systems/electrical_ids.h"
#include "systems/failures.h"

namespace {

// One call seen by the sound observer. A call with play 0 is recorded as well, so a click that
// asks for no sound still counts.
struct Played {
    std::string word;
    uint8_t play;
};
std::vector<Played> g_played;

// A powered standby instrument on a stationary aircraft on the ground.
class IsfdStep : public ::testing::Test {
protected:
    void SetUp() override {
        // These are the supplies that the power-loss test cuts one at a time; for the battery
        // switch 2 is on and 1 counts as off.
        g_circuit_breakers[kBrkIsfd] = 1;
        g_bus_powered[kBusBatterySection884] = 1;
        g_battery_switch = 2;
        g_tok_on_ground.value.n = 1.0;
        g_played.clear();
        g_sound_play_observer = [](int32_t slot, uint8_t play) { g_played.push_back({sound_slot_word(slot), play}); };
    }
    // The observer is a global that outlives the fixture; left set, it would go on recording plays
    // made after the test.
    void TearDown() override { g_sound_play_observer = nullptr; }

    static void run(int updates) {
        for (int i = 0; i < updates; ++i) isfd_update();
    }
    // Updates until the state changes (at most `limit`); the number run.
    static int run_while_in(int32_t state, int limit = 4000) {
        // The update that leaves the state is counted too, and a state that is not the current one
        // gives 0. A result equal to the limit may mean that the state never changed.
        int n = 0;
        while (g_isfd.state == state && n < limit) {
            isfd_update();
            ++n;
        }
        return n;
    }
    // Needs kIsfdOff at entry: one update starts the test, then 144 and 1620 follow, so update
    // 1765 is the first in kIsfdOperating. A failed ASSERT_EQ returns from this helper only, and
    // the calling test goes on.
    static void operating() {
        run(kIsfdTestUpdates + kIsfdAlignUpdates + 1);
        ASSERT_EQ(g_isfd.state, kIsfdOperating);
    }
    // The second argument is 0 for the press and 1 for the release. The state changes within these
    // calls, so the tests check it before running another update.
    static void att_rst() {
        isfd_att_rst_press(1, 0);
        isfd_att_rst_press(1, 1);
    }
};

// One countdown serves both phases: it falls from 144 to 1, is reloaded with 1620, and runs on
// into the late state without a reload. From 1620 at update 145 it reaches 1080 at 685, and the
// step to 1079 brings kIsfdAligningLate. After 0 it rests at -1: 35 updates later it has not
// counted further.
TEST_F(IsfdStep, PowerUpTestAndAlignmentTakeTheirUpdates) {
    struct Step {
        int update;   // since power came
        int32_t state;
        int32_t countdown;
    } steps[] = {
        {1, kIsfdPowerUpTest, 144},  {144, kIsfdPowerUpTest, 1}, {145, kIsfdAligning, 1620},
        {685, kIsfdAligning, 1080},  {686, kIsfdAligningLate, 1079}, {1764, kIsfdAligningLate, 1},
        {1765, kIsfdOperating, 0},   {1800, kIsfdOperating, -1},
    };
    int done = 0;
    for (const Step& s : steps) {
        // The rows hold absolute update numbers in rising order, so only the difference is run:
        // 143 updates between the first two.
        run(s.update - done);
        done = s.update;
        EXPECT_EQ(g_isfd.state, s.state) << "update " << s.update;
        EXPECT_EQ(g_isfd.align_countdown, s.countdown) << "update " << s.update;
    }
    EXPECT_EQ(g_isfd.failed, 0);
    EXPECT_EQ(g_display_units[6].blank, 0);
}

TEST_F(IsfdStep, NoPowerOrFailureBlanksAndOneUpdateRestartsTheTest) {
    struct Case {
        const char* what;
        void (*cut)();
        void (*restore)();
    } cases[] = {
        {"breaker", [] { g_circuit_breakers[kBrkIsfd] = 0; }, [] { g_circuit_breakers[kBrkIsfd] = 1; }},
        {"bus", [] { g_bus_powered[kBusBatterySection884] = 0; }, [] { g_bus_powered[kBusBatterySection884] = 1; }},
        {"battery off", [] { g_battery_switch = 1; }, [] { g_battery_switch = 2; }},
        {"failure", [] { g_fail_isfd = 1; }, [] { g_fail_isfd = 0; }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        g_isfd.state = kIsfdOff;
        g_isfd.align_countdown = kTimerIdle;
        // 944 updates end inside the late state, which lasts from update 686 to 1764, so the cut
        // comes while the countdown is running.
        run(kIsfdTestUpdates + 800);
        ASSERT_EQ(g_isfd.state, kIsfdAligningLate);
        k.cut();
        run(1);
        EXPECT_EQ(g_isfd.state, kIsfdOff);
        EXPECT_EQ(g_isfd.failed, 1);
        EXPECT_EQ(g_display_units[6].blank, 1);
        // A failure leaves the supply intact, so powered stays 1 there and drops to 0 in the three
        // other cases.
        EXPECT_EQ(g_isfd.powered, std::string(k.what) == "failure");
        k.restore();
        run(1);
        EXPECT_EQ(g_isfd.state, kIsfdPowerUpTest);
        EXPECT_EQ(g_isfd.align_countdown, kIsfdTestUpdates);
        EXPECT_EQ(g_display_units[6].blank, 0);
        // A full test and alignment again.
        EXPECT_EQ(run_while_in(kIsfdPowerUpTest), kIsfdTestUpdates);
        // The early state takes 541 of these updates and the late one 1079, together 1620; a
        // countdown resumed from before the cut would give fewer.
        EXPECT_EQ(run_while_in(kIsfdAligning) + run_while_in(kIsfdAligningLate), kIsfdAlignUpdates);
        EXPECT_EQ(g_isfd.state, kIsfdOperating);
    }
}

TEST_F(IsfdStep, TaxiWhileAligningWaitsForAttRstThenAlignsInFull) {
    for (int32_t moved_in : {kIsfdAligning, kIsfdAligningLate}) {
        SCOPED_TRACE(moved_in);
        g_isfd.state = kIsfdOff;
        run(1);
        run_while_in(kIsfdPowerUpTest);
        if (moved_in == kIsfdAligningLate) run_while_in(kIsfdAligning);
        g_tok_ground_speed.value.n = 1.0;   // not above 1 kt
        run(10);
        EXPECT_EQ(g_isfd.state, moved_in);
        g_tok_ground_speed.value.n = 2.0;
        run(1);
        EXPECT_EQ(g_isfd.state, kIsfdAttitudeReset);
        g_tok_ground_speed.value.n = 0.0;
        // Longer than a whole alignment of 1620, so one still running unseen would have finished
        // by now.
        run(3000);   // stopping does not bring it back
        EXPECT_EQ(g_isfd.state, kIsfdAttitudeReset);
        att_rst();
        EXPECT_EQ(g_isfd.state, kIsfdAligning);
        EXPECT_EQ(run_while_in(kIsfdAligning) + run_while_in(kIsfdAligningLate), kIsfdAlignUpdates);
        EXPECT_EQ(g_isfd.state, kIsfdOperating);
    }
}

TEST_F(IsfdStep, MovingAsTheTestEndsGoesStraightToAttRst) {
    g_tok_ground_speed.value.n = 2.0;   // the test itself does not mind
    // The same 145 updates as at rest: speed first counts on the update that would have begun the
    // alignment.
    EXPECT_EQ(run_while_in(kIsfdOff) + run_while_in(kIsfdPowerUpTest), 1 + kIsfdTestUpdates);
    EXPECT_EQ(g_isfd.state, kIsfdAttitudeReset);
}

// In the air, bank, vertical speed and acceleration are remembered: bank 6 at update 5 fails the
// run at its end. Ground speed counts only as it stands at the end, so 2 kt at update 100 and 0
// afterwards passes. Bank wraps at 360: 354 is 6 to the left and fails, 356 is 4 and passes.
TEST_F(IsfdStep, ReinitFailsAtItsLastUpdateOnMotion) {
    struct Case {
        const char* what;
        bool airborne;
        int at;   // update of INIT with the motion, the others steady
        double bank, vertical_speed, accel, ground_speed;
        int32_t ends;
    } cases[] = {
        {"steady in the air", true, 1, 0, 0, 0, 0, kIsfdOperating},
        {"bank 6 early in the air", true, 5, 6, 0, 0, 0, kIsfdReinitFailed},
        {"bank 6 left (354)", true, 5, 354, 0, 0, 0, kIsfdReinitFailed},
        {"bank 5 is not beyond", true, 5, 5, 0, 0, 0, kIsfdOperating},
        {"bank 4 left (356)", true, 5, 356, 0, 0, 0, kIsfdOperating},
        {"climb 250 fpm", true, 100, 0, 250, 0, 0, kIsfdReinitFailed},
        {"descent 201 fpm", true, 100, 0, -201, 0, 0, kIsfdReinitFailed},
        {"accelerating 0.3", true, 178, 0, 0, 0.3, 0, kIsfdReinitFailed},
        {"bank on the ground is not judged", false, 5, 6, 0, 0, 0, kIsfdOperating},
        {"taxi at the last update", false, 179, 0, 0, 0, 2, kIsfdReinitFailed},
        {"taxi stopped before the end", false, 100, 0, 0, 0, 2, kIsfdOperating},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        g_tok_on_ground.value.n = 1.0;
        g_isfd.state = kIsfdOff;
        operating();
        g_tok_on_ground.value.n = k.airborne ? 0.0 : 1.0;
        g_isfd.motion_latch = 1;   // ATT RST forgets an earlier motion
        att_rst();
        ASSERT_EQ(g_isfd.state, kIsfdReinit);
        EXPECT_EQ(g_isfd.motion_latch, 0);
        for (int u = 1; u <= kIsfdReinitUpdates; ++u) {
            // The motion lasts a single update and the others write steady values, so an early
            // motion can fail the run only by being remembered.
            const bool now = u == k.at;
            token_record(kTokBank)->value.n = now ? k.bank : 0.0;
            g_total_vertical_speed = now ? k.vertical_speed : 0.0;
            g_accel_long = now ? k.accel : 0.0;
            g_tok_ground_speed.value.n = now ? k.ground_speed : 0.0;
            isfd_update();
            // Even a motion at update 5 must not end INIT early.
            if (u == kIsfdReinitUpdates - 2) {
                EXPECT_EQ(g_isfd.state, kIsfdReinit);
            }
        }
        EXPECT_EQ(g_isfd.state, k.ends);
    }
}

TEST_F(IsfdStep, FailedReinitTakesAnotherAttRst) {
    operating();
    g_tok_on_ground.value.n = 0.0;
    att_rst();
    token_record(kTokBank)->value.n = 10.0;
    run(kIsfdReinitUpdates);
    ASSERT_EQ(g_isfd.state, kIsfdReinitFailed);
    // The failed state does not time out, and the bank of 10 is still there; leaving it takes a
    // new ATT RST, which runs the full length again.
    run(500);
    EXPECT_EQ(g_isfd.state, kIsfdReinitFailed);
    token_record(kTokBank)->value.n = 0.0;
    att_rst();
    EXPECT_EQ(run_while_in(kIsfdReinit), kIsfdReinitUpdates);
    EXPECT_EQ(g_isfd.state, kIsfdOperating);
}

TEST_F(IsfdStep, ReleaseClickAsTheHoldRunsOut) {
    struct Case {
        const char* what;
        void (*press)(uint8_t, int32_t);
        IsfdButtonId id;
        bool released;
        uint8_t play;
        int click_at;   // updates after the press
    } cases[] = {
        {"ATT RST pressed and released", isfd_att_rst_press, kIsfdAttRst, true, 1, 2},
        {"STD held", isfd_std_press, kIsfdStd, false, 1, 12},
        {"BRT+ held", isfd_bright_up_press, kIsfdBrtUp, false, 1, 18},
        {"APP released, no sound asked", isfd_app_press, kIsfdApp, true, 0, 2},
    };
    operating();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        g_played.clear();
        k.press(k.play, 0);
        if (k.released) k.press(k.play, 1);
        ASSERT_EQ(g_played.size(), 1u);   // the press click, at once
        // Stops one update short of the expected click to show that neither the flag nor the sound
        // comes early; the next update changes both.
        for (int u = 1; u < k.click_at; ++u) isfd_update();
        EXPECT_EQ(g_isfd.buttons[k.id].pressed, 1);
        EXPECT_EQ(g_played.size(), 1u);
        isfd_update();
        EXPECT_EQ(g_isfd.buttons[k.id].pressed, 0);
        ASSERT_EQ(g_played.size(), 2u);
        EXPECT_EQ(g_played[1].word, "ButtonSmall");
        EXPECT_EQ(g_played[1].play, k.play);
        run(30);
        EXPECT_EQ(g_played.size(), 2u);   // once
    }
}

}  // namespace
