// The Flight control panel: the rudder pedal's airspeed factor, the flap and speed brake levers' detents,
// the pedal adjustment's bounds, the yokes, the trim wheel and the trim key events.
#include <cmath>
#include <limits>

#include "animation/animation.h"
#include "animation/vc/vc_fltctl_state.h"
#include "animation/vc/vc_panels.h"
#include "animation/vc_tuning.h"
#include "sim/token_ids.h"
#include "systems/flight_controls.h"
#include "systems/lever_records.h"
#include "vc_fixture.h"

namespace {

using VcFltCtl = VcTest;

// Drives the panel through its trigger variable or the state behind it, lets the fixture run
// updates, and checks the named variables that come out. Travel is compared update by update, so a
// changed rate, a wrong order or a missing last step gives a different sequence. The two levers
// with a detent need it fully out before they move. Where a test calls clear(), earlier updates
// have already made their writes, and the lists of writes and sounds start again from there.
constexpr const char* kFltTrigger = "VC_Flight_Control_trigger_VAL";
const double kNan = std::numeric_limits<double>::quiet_NaN();

TEST_F(VcFltCtl, TheRudderPedalAnswersLessAtSpeed) {
    struct Case {
        double knots;
        double factor;
    };
    // Half the rudder limit (26 degrees) shows the factor as (0.5 / factor + 1) x 50.
    const Case cases[] = {{75.0, 0.95}, {300.0, 0.9375}, {500.0, 0.8625}, {1000.0, 0.675}, {5000.0, 0.675},
                          {-500.0, 0.6}, {kNan, 0.6}};
    // 13 degrees is half the limit, so a factor of 0.9375 shows (0.5 / 0.9375 + 1) x 50 = 76.67,
    // and a smaller factor shows more. From 300 to 1000 knots the expected factors fall by
    // 0.000375 a knot, and 5000 gives the same as 1000.
    token_record(kTokRudder)->value.n = 13.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.knots);
        g_tok_cas.value.n = c.knots;
        step(20);
        EXPECT_NEAR(sim.named_vars["VC_Rudder_Pedal_VAL"], std::min(100.0, (0.5 / c.factor + 1.0) * 50.0), 1e-9);
    }
    // The airspeed is still the NaN of the last case, so the factor stays 0.6 and the pedal
    // already shows 91.67. An infinite rudder angle must leave it there. This check depends on the
    // NaN case being last in the table.
    token_record(kTokRudder)->value.n = std::numeric_limits<double>::infinity();
    step(5);
    EXPECT_NEAR(sim.named_vars["VC_Rudder_Pedal_VAL"], (0.5 / 0.6 + 1.0) * 50.0, 1e-9);
}

TEST_F(VcFltCtl, TheFlapLeverLiftsOutOfItsDetentSlowsInTheGateAndDropsIn) {
    step(4);
    clear();
    g_flap_lever = 2;
    std::vector<double> lever, detent;
    for (int i = 0; i < 44; ++i) {
        step();
        lever.push_back(sim.named_vars["VC_FLAP_Lever_VAL"]);
        detent.push_back(sim.named_vars["VC_FLAP_Lever_Detent_VAL"]);
    }
    EXPECT_EQ(std::vector<double>(detent.begin(), detent.begin() + 8), run_of(1.25, 10.0, 1.25));
    EXPECT_EQ(std::vector<double>(lever.begin(), lever.begin() + 8), std::vector<double>(8, 0.0));
    EXPECT_EQ(std::vector<double>(lever.begin() + 8, lever.begin() + 12), run_of(2.0, 8.0, 2.0));
    // Fourteen updates of 0.3 take the lever from 8 to 12.2. The step from 11.9 is still slow and
    // the one from 12.2 is not, so the gate ends between these two. 0.3 has no exact binary form,
    // hence the tolerance here and below.
    for (int i = 12; i < 26; ++i) EXPECT_NEAR(lever[i], 8.0 + 0.3 * (i - 11), 1e-9) << i;
    const std::vector<double> last = {14.2, 16.2, 18.2, 20.0};
    // The last step is cut from 2.0 to 1.8 so that the lever stops on 20. It arrives on the 30th
    // update, which leaves 14 of the 44 for the detent to drop back to 0.
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(lever[26 + i], last[i], 1e-9);
    EXPECT_EQ(lever.back(), 20.0);
    EXPECT_EQ(detent.back(), 0.0);
    EXPECT_EQ(g_flap_lever_detent_anim, 0.0);
}

TEST_F(VcFltCtl, TheFlapLeverFollowsItsTestValues) {
    g_flap_lever_test = 25.0;
    g_flap_detent_test = 5.0;
    step(20);
    EXPECT_EQ(sim.named_vars["VC_FLAP_Lever_VAL"], 0.0);   // the detent never lifts it
    // The lever's target has been 25 since the start, so the detent reaching 10 is what lets it
    // go. At the rates of the test above, 4 updates for the detent and 25 for the lever make 29,
    // within the 30 run here.
    g_flap_detent_test = 10.0;
    step(30);
    EXPECT_EQ(sim.named_vars["VC_FLAP_Lever_VAL"], 25.0);
    g_flap_detent_test = 5.0;
    step(10);
    EXPECT_EQ(sim.named_vars["VC_FLAP_Lever_VAL"], 25.0);
    EXPECT_EQ(sim.named_vars["VC_FLAP_Lever_Detent_VAL"], 5.0);
}

TEST_F(VcFltCtl, TheSpeedBrakeLeverLeavesItsDetentBeforeItTravels) {
    g_spoiler_power = 1;
    step();
    clear();
    set_named(kFltTrigger, 44);
    // Four updates lift the detent and four move the lever, the last one cut from 11.5 to 0.5 to
    // end on 35. The ninth finds both at their targets and writes nothing.
    step(9);
    EXPECT_EQ(written("VC_Spoiler_Lever_Detent_VAL"), run_of(2.5, 10.0, 2.5));
    EXPECT_EQ(written("VC_Spoiler_Lever_VAL"), (std::vector<double>{11.5, 23.0, 34.5, 35.0}));
    EXPECT_EQ(g_speedbrake_armed, 1);
    EXPECT_EQ(played.size(), 1u);
    // Already at ARMED nothing happens; DOWN disarms, even at DOWN.
    g_speedbrake_armed = 0;
    set_named(kFltTrigger, 44);
    step();
    EXPECT_EQ(g_speedbrake_armed, 0);
    EXPECT_EQ(played.size(), 1u);
    set_named(kFltTrigger, 43);
    step();
    EXPECT_EQ(g_speedbrake_lever, 0);
    // The flag was already 0 when the first 43 came, so it is raised by hand here. With the lever
    // already down, the second 43 shows that disarming does not depend on a move.
    g_speedbrake_armed = 1;
    set_named(kFltTrigger, 43);
    step();
    EXPECT_EQ(g_speedbrake_armed, 0);
}

TEST_F(VcFltCtl, ThePedalAdjustmentStaysWithinItsTravel) {
    struct Case {
        double from;
        int code;
        double to;
    };
    // Code 20 raises the first pedal's value and 19 lowers it, and 3 stops at 0 instead of going
    // below. Code 22 belongs to the other pedal: the first stays at 50, and the second is checked
    // at 55 after the loop.
    const Case cases[] = {{95, 20, 100}, {100, 20, 100}, {5, 19, 0}, {0, 19, 0}, {50, 22, 50}, {3, 19, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        g_rudder_pedal_adjust[0] = c.from;
        set_named(kFltTrigger, c.code);
        step();
        EXPECT_EQ(g_rudder_pedal_adjust[0], c.to);
    }
    EXPECT_EQ(g_rudder_pedal_adjust[1], 55.0);
}

TEST_F(VcFltCtl, YokesStowAtTheirRateAndShowTheSurfaces) {
    step();
    clear();
    set_named(kFltTrigger, 37);
    step(8);
    EXPECT_EQ(written("VC_CAPT_YOKE_Move_VAL"), (std::vector<double>{17.5, 35, 52.5, 70, 87.5, 100}));
    EXPECT_TRUE(written("VC_FO_YOKE_Move_VAL").empty());
    struct Case {
        double aileron;
        double shown;
    };
    // The yoke shows 200 - 2 x position, so 50 gives 100. At -20 the sum would be 240 and is held
    // at 200.
    const Case cases[] = {{50, 100}, {0, 200}, {100, 0}, {-20, 200}, {kNan, 200}};
    for (const Case& c : cases) {
        g_aileron_pos_l = c.aileron;
        step();
        EXPECT_EQ(sim.named_vars["VC_YOKE_AILERON_VAL"], c.shown) << c.aileron;
    }
}

TEST_F(VcFltCtl, TheTrimWheelAngleWrapsIntoOneTurn) {
    struct Case {
        double angle;
        double shown;
    };
    // Shown is the angle's part of a turn in percent: 370 wraps to 10 degrees, or 2.78, and -90 to
    // 270 degrees, or 75. A shown value of -1 marks a case without an exact result: a finite angle
    // must still land from 0 up to but not including 100, and NaN must leave the variable as it
    // was.
    const Case cases[] = {{90, 25}, {370, 2.7777777777777777}, {-90, 75}, {1e300, -1}, {kNan, -1}};
    for (const Case& c : cases) {
        g_trim_wheel_angle = c.angle;
        const double before = sim.named_vars["VC_STAB_TRIM_WHEEL_VAL"];
        step();
        const double shown = sim.named_vars["VC_STAB_TRIM_WHEEL_VAL"];
        if (c.shown >= 0)
            EXPECT_NEAR(shown, c.shown, 1e-9) << c.angle;
        else if (std::isfinite(c.angle))
            EXPECT_TRUE(shown >= 0.0 && shown < 100.0) << c.angle;
        else
            EXPECT_EQ(shown, before) << c.angle;
    }
}

TEST_F(VcFltCtl, TheTrimCodesSendTheirKeyEventsUntested) {
    set_named(kFltTrigger, 41);
    step();
    set_named(kFltTrigger, 42);
    step();
    // ASSERT ends the test when the count is wrong, so the indexing below cannot run past the end
    // of the list.
    ASSERT_EQ(sim.key_events.size(), 2u);
    EXPECT_EQ(sim.key_events[0].id, 65615u);
    EXPECT_EQ(sim.key_events[0].value, 1u);
    EXPECT_EQ(sim.key_events[1].id, 65607u);
    EXPECT_EQ(sim.key_events[1].value, 1u);
}

}  // namespace
