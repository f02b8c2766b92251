// The Miscellaneous panel's codes, its items' motion rules and its light and sign variables.
#include <algorithm>
#include <cmath>

#include "animation/vc/vc_misc_state.h"
#include "controls/systems_panels/lights_panel_records.h"
#include "platform/win.h"
#include "state/options.h"
#include "systems/lights.h"
#include "systems/oxygen.h"
#include "systems/panel_lighting.h"
#include "vc_fixture.h"

namespace {

using VcMisc = VcTest;

// Drives the cockpit animation one update at a time through the shared fixture and compares the
// values it writes, the sounds it plays and the panel state with expected ones. The usual order is
// to set globals, step so that the setup's own writes are done, clear the records, set a trigger
// code with click and step again. After that, written gives one variable's values since the clear,
// in order, and plays counts one sound. Panel state and options are globals, so cases inside one
// test see what earlier cases left.
TEST_F(VcMisc, TheCaptainsWindowOpensOnTheGroundAndClosesAfterItsPin) {
    step();
    clear();
    click(1);
    step(20);
    // The window opens 3 an update and the last step is cut at the stop: 48 + 3 would be 51, so 50
    // follows. That makes 17 updates, within the 20 run here.
    std::vector<double> open = run_of(3.0, 48.0, 3.0);
    open.push_back(50.0);
    EXPECT_EQ(written("VC_CAPT_Window_VAL"), open);
    EXPECT_EQ(plays("WindowMove"), 1);
    EXPECT_TRUE(written("VC_CAPT_Window_LockPin_VAL").empty());

    // The clear empties the sounds as well as the writes, so the counts below belong to the second
    // click alone.
    clear();
    click(1);
    step(40);
    const std::vector<double> pin = written("VC_CAPT_Window_LockPin_VAL");
    // The pin goes out to 10 and back to 0 by 1 an update, 20 writes in all. The turning value 10
    // is listed once, so the way back starts at 9.
    std::vector<double> expected_pin = run_of(1.0, 10.0, 1.0);
    for (double v : run_of(9.0, 0.0, -1.0)) expected_pin.push_back(v);
    EXPECT_EQ(pin, expected_pin);
    // Closing starts from 50, so the first value is 47. From 2 a full step would give -1, and the
    // stop makes it 0.
    std::vector<double> close = run_of(47.0, 2.0, -3.0);
    close.push_back(0.0);
    EXPECT_EQ(written("VC_CAPT_Window_VAL"), close);
    EXPECT_EQ(plays("WindowUnlock"), 1);
    EXPECT_EQ(plays("WindowMove"), 1);
    EXPECT_TRUE(written("VC_FO_Window_VAL").empty());

    // In the air the code does nothing.
    g_tok_on_ground.value.n = 0.0;
    // Code 2 is the first officer's window, index 1. Both the command and the position are
    // checked, so a command merely stored for later would fail too.
    click(2);
    step(3);
    EXPECT_EQ(g_vc_window_cmd[1], 0);
    EXPECT_EQ(g_vc_window_pos[1], 0.0);
}

TEST_F(VcMisc, TheSeatMovesForwardToItsRestWithItsLeverHeld) {
    // The rest position comes from the option. 7 is not on the seat's grid of 5, so the last step
    // has to be cut short.
    g_options.CaptainSeatForwardPos = 7;
    g_vc_seat_pos[0] = 100.0;
    g_vc_seat_cmd[0] = 1;
    step();
    clear();
    click(3);
    step(40);
    // The lever moves 15 an update and is cut at both ends: 90 + 15 becomes 100, and 10 - 15
    // becomes 0. While it is held at 100 nothing new is written, so the hold shows as a single 100
    // between the two runs.
    std::vector<double> lever = run_of(15.0, 90.0, 15.0);
    lever.push_back(100.0);
    for (double v : run_of(85.0, 10.0, -15.0)) lever.push_back(v);
    lever.push_back(0.0);
    EXPECT_EQ(written("VC_CAPT_Seat_LockLever_VAL"), lever);
    // From 100 the seat loses 5 an update. After 10 the next step would reach 5, past the rest, so
    // it ends on 7 after 19 moves.
    std::vector<double> seat = run_of(95.0, 10.0, -5.0);
    seat.push_back(7.0);
    EXPECT_EQ(written("VC_CAPT_Seat_VAL"), seat);
}

TEST_F(VcMisc, CodesOnTheirBoundsAndOnTheirOwnState) {
    struct Case {
        const char* what;
        void (*arrange)();
        int code;
        bool (*holds)();
        // Whether the code plays any sound at all. A code refused at its bound is expected to stay
        // silent.
        bool clicks;
    };
    // The cases share one fixture and run in this order. The first mask case leaves test_pressed
    // at 1, so the second sets it back to 0 before its own code; otherwise its check would hold
    // without the code working.
    const Case cases[] = {
        {"lights test at its top", [] { Lights_Test_Status = 2; }, 45, [] { return Lights_Test_Status == 2; }, false},
        {"reading light 1 at 4", [] { g_reading_light_switch[0] = 4; }, 105, [] { return g_reading_light_switch[0] == 4; }, false},
        {"reading light 1 at 0", [] { g_reading_light_switch[0] = 0; }, 104, [] { return g_reading_light_switch[0] == 0; }, false},
        {"mask 1 test by its first code", [] {}, 134, [] { return g_crew_masks[0].test_pressed == 1; }, true},
        {"mask 1 test by its second code", [] { g_crew_masks[0].test_pressed = 0; }, 135, [] { return g_crew_masks[0].test_pressed == 1; }, true},
        {"mask 1 release without a press", [] {}, 138, [] { return g_crew_masks[0].emergency.timer == 2; }, false},
        {"code without an action", [] {}, 7, [] { return true; }, false},
        {"map light head at its stop", [] { g_vc_map_light_axis_x[0] = 90.0; }, 94, [] { return g_vc_map_light_axis_x[0] == 90.0; }, false},
        {"first officer's circuit-breaker light", [] {}, 132, [] { return g_vc_cb_light_rotate_target[1] == 55.0; }, false},
        {"clothes hook 4", [] {}, 129, [] { return g_vc_clothes_hook[3] == 1 && g_vc_clothes_hook_timer[3] == 11; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        // This update takes in the arranged state, so any sound or write it causes falls before
        // the clear and is not credited to the code.
        step();
        clear();
        click(c.code);
        step();
        EXPECT_TRUE(c.holds());
        EXPECT_EQ(!played.empty(), c.clicks);
        // The trigger must return to 0 for a refused code and for one without an action too, not
        // just where something moved.
        EXPECT_EQ(sim.named_vars["VC_Miscellaneous_trigger_VAL"], 0.0);
    }
}

TEST_F(VcMisc, HandleTogglesItsTarget) {
    std::vector<double> targets;
    for (int i = 0; i < 2; ++i) {
        click(86);
        step();
        // The target is read rather than the handle's position, so one update after each click is
        // enough.
        targets.push_back(g_vc_handle_target[0]);
    }
    EXPECT_EQ(targets, (std::vector<double>{100.0, 0.0}));
}

TEST_F(VcMisc, TheEmergencyLightCodeOpensAClosedGuardOnly) {
    Emergency_Light_Switch_Status = 0;
    step(5);
    clear();
    click(12);
    step(5);
    // The guard needs four updates of 2.5 to reach 10. The switch's own variable stays unwritten
    // meanwhile: the first click ends at status 2, and only the second, with the guard open, gives
    // 3.
    EXPECT_EQ(written("VC_Emergency_Light_SW_Cover_VAL"), run_of(2.5, 10.0, 2.5));
    EXPECT_TRUE(written("VC_Emergency_Light_SW_VAL").empty());
    EXPECT_EQ(plays("SwitchCoverOpen"), 1);
    EXPECT_EQ(Emergency_Light_Switch_Status, 2);
    click(12);
    step();
    EXPECT_EQ(Emergency_Light_Switch_Status, 3);
}

TEST_F(VcMisc, HiddenSunBlindsDropAtOnce) {
    g_options.SunBlinds = 1;
    click(88);
    step(30);
    // The blind must be fully down first, or the single 0 expected below would not prove a jump.
    ASSERT_EQ(sim.named_vars["VC_VISOR1_MOVE_VAL"], 100.0);
    g_options.SunBlinds = 0;
    clear();
    step();
    EXPECT_EQ(written("VC_VISOR1_MOVE_VAL"), (std::vector<double>{0.0}));
    // The stored command is reset together with the shown value.
    EXPECT_EQ(g_sun_visor[0], 0);
}

TEST_F(VcMisc, LeversAndNeedlesTakeTheirCallsToTheTarget) {
    struct Case {
        const char* name;
        void (*set)();
        double target;
        // Writes needed to get from 0 to the target, which fixes the speed: 92.5 in 37 and 20 in 8
        // are 2.5 a call, while 100 in 14 takes more than 7 a call.
        size_t calls;
    };
    const Case cases[] = {
        {"VC_Oxygen_needle_VAL", [] { g_oxygen_pressure = 1850.0; }, 92.5, 37},
        {"VC_CB_Light_Bright_SW_VAL", [] { CB_Light_Control_Status = 20; }, 100.0, 40},
        {"VC_Map_Light_CAPT_SW_VAL", [] { g_map_light[0] = 20; }, 100.0, 14},
        {"VC_Landing_Light_1_SW_VAL", [] { Landing_Light_1_Switch_Status = 2; }, 20.0, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.set();
        clear();
        // More updates than the longest case's 40 calls. The surplus adds no entries, as a lever
        // at its target is not written again.
        step(60);
        const std::vector<double> w = written(c.name);
        ASSERT_FALSE(w.empty());
        EXPECT_EQ(w.back(), c.target);
        // The first call also writes the start value 0.
        EXPECT_EQ(w.size() - (w.front() == 0.0 ? 1 : 0), c.calls);
    }
}

TEST_F(VcMisc, BrightnessShowsOnCurvesAndDisplays) {
    struct Case {
        double brightness;
        double curve, rounded, cb_display;
    };
    // The displays run from 0 to 20, so 0.5 shows 10. At 0.025 the product is 0.5, which tells the
    // two kinds apart: the rounded displays show 1, the circuit-breaker one 0. The curve is not
    // linear, with 20 at half brightness and 75 at full.
    const Case cases[] = {{0.5, 20.0, 10.0, 10.0}, {0.025, 1.0, 1.0, 0.0}, {1.0, 75.0, 20.0, 20.0}, {0.0, 0.0, 0.0, 0.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.brightness);
        g_cb_panel_light = g_compass_light = g_map_light_level[0] = g_aft_electronics_flood_light = c.brightness;
        std::fill(std::begin(g_overhead_panel_light), std::end(g_overhead_panel_light), c.brightness);
        step();
        EXPECT_DOUBLE_EQ(sim.named_vars["VC_CB_Flood_Light_VAL"], c.curve);
        EXPECT_DOUBLE_EQ(sim.named_vars["VC_Compass_Light_VAL"], c.curve);
        EXPECT_DOUBLE_EQ(sim.named_vars["VC_OVHD_Panel_Light_C390_VAL"], c.curve);
        EXPECT_EQ(sim.named_vars["VC_Map_Light_CAPT_Display_VAL"], c.rounded);
        EXPECT_EQ(sim.named_vars["VC_Aft_Electronics_Flood_Bright_Display_VAL"], c.rounded);
        EXPECT_EQ(sim.named_vars["VC_CB_Light_Bright_Display_VAL"], c.cb_display);
    }
    // A brightness that is no number keeps what was shown.
    g_cb_panel_light = std::nan("");
    // The last case left the display at 0, so an empty list means that 0 was kept.
    clear();
    step();
    EXPECT_TRUE(written("VC_CB_Light_Bright_Display_VAL").empty());
}

TEST_F(VcMisc, StrobesFlashThreeAndTwoUpdatesInEachCycle) {
    g_strobe_light_on[0] = g_strobe_light_on[1] = 1;
    int winglet = 0, tail = 0;
    // The phase is set before every update, so the 27 phases of a cycle are each shown once,
    // whatever the update does to the counter.
    for (int phase = 0; phase < 27; ++phase) {
        g_strobe_phase = phase;
        step();
        winglet += sim.named_vars["STROBE_Winglet_Light_Flash_Display_VAL"] == 1.0;
        tail += sim.named_vars["STROBE_Tail_Light_Flash_Display_VAL"] == 1.0;
    }
    EXPECT_EQ(winglet, 3);
    EXPECT_EQ(tail, 2);
    g_strobe_light_on[0] = g_strobe_light_on[1] = 0;
    g_strobe_phase = 24;
    step();
    EXPECT_EQ(sim.named_vars["STROBE_Winglet_Light_Flash_Display_VAL"], 0.0);
}

TEST_F(VcMisc, ReadingLightSwitchShowsItsQuarter) {
    // Each position is worth 25, so 3 shows 75 and the top position 4 would show 100.
    g_reading_light_switch[0] = 3;
    step();
    EXPECT_EQ(sim.named_vars["VC_FlightCrew1_Reading_Light_Switch_VAL"], 75.0);
}

TEST_F(VcMisc, RandomValuesStayInTheirRanges) {
    // A fixed seed makes the draws the same in every run.
    plat::crt_srand(12345);
    double low[2] = {1e9, 1e9}, high[2] = {-1e9, -1e9};
    for (int i = 0; i < 10000; ++i) {
        step();
        const double v[2] = {sim.named_vars["VC_Random_1_VAL"], sim.named_vars["VC_Random_2_VAL"]};
        for (int k = 0; k < 2; ++k) {
            low[k] = std::min(low[k], v[k]);
            high[k] = std::max(high[k], v[k]);
        }
        ASSERT_EQ(v[1], std::floor(v[1]));
        // Drops the growing write record now and then. The values are read from named_vars, which
        // this leaves alone.
        if (i % 100 == 0) sim.named_writes.clear();
    }
    EXPECT_GE(low[0], 0.0);
    EXPECT_LE(high[0], 1.0);
    // The second value is a whole number, and both ends must really be drawn: 10000 draws over the
    // 11 values 5 to 15. The first value is only held within 0 to 1.
    EXPECT_EQ(low[1], 5.0);
    EXPECT_EQ(high[1], 15.0);
}

}  // namespace
