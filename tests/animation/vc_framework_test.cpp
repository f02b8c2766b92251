// The trigger protocol, the channel's step and write rules, the light curve, indexed names and the forced pass.
#include <cmath>
#include <limits>
#include <set>

#include "animation/vc/vc_channel.h"
#include "controls/systems_panels/lights_panel_records.h"
#include "vc_fixture.h"

namespace {

using VcFramework = VcTest;

// Checks the building blocks that the panels share, mostly by calling them directly, and then the
// whole update. A trigger variable is read, cut to a whole code and set back to zero, which is
// what lets the same code be sent twice. A channel first steps towards its target and is then
// written, normally on a change and on a forced pass regardless. The last tests run all panels
// together and compare the sets of names written, so a variable left out of a forced pass is
// noticed.
TEST_F(VcFramework, TriggerValuesGiveTheirCodeOrAreClearedOrLeft) {
    struct Case {
        double value;
        int32_t code;
        double left;   // the variable afterwards
        bool written_back;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Values between -1 and 1 give no code and stay in the variable. From 1 up to the limit of 161
    // the fraction is dropped, so 3.9 gives 3, and the variable is cleared. Anything else is
    // cleared without a code. 4294967297 is 2^32 + 1 and would turn into code 1 if it were cut to
    // 32 bits before the range check.
    const Case cases[] = {
        {0.0, 0, 0.0, false},   {0.6, 0, 0.6, false},   {-0.99, 0, -0.99, false}, {3.9, 3, 0.0, true},
        {161.0, 161, 0.0, true}, {-2.0, 0, 0.0, true},  {162.0, 0, 0.0, true},    {nan, 0, 0.0, true},
        {1e300, 0, 0.0, true},  {inf, 0, 0.0, true},    {-inf, 0, 0.0, true},     {4294967297.0, 0, 0.0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        set_named("VC_Test_trigger_VAL", c.value);
        // Drops what was recorded up to here, so that the count below covers just the write-back
        // made by vc_take_trigger.
        clear();
        VcTrigger t;
        EXPECT_EQ(vc_take_trigger("VC_Test_trigger_VAL", t, 161), c.code);
        EXPECT_EQ(t.code, 0.0);
        EXPECT_EQ(written("VC_Test_trigger_VAL").size(), c.written_back ? 1u : 0u);
        EXPECT_EQ(sim.named_vars["VC_Test_trigger_VAL"], c.left);
    }
}

TEST_F(VcFramework, ACodeWrittenAgainIsTakenAgainAndAnOffCodeOnAnOffSwitchDoesNothing) {
    step();
    click(9);   // circuit-breaker panel light control up
    step();
    // The update before set the variable back to zero, so this second 9 is a new press and the
    // status goes from 1 to 2.
    click(9);
    step();
    EXPECT_EQ(CB_Light_Control_Status, 2);
    EXPECT_EQ(sim.named_vars["VC_Miscellaneous_trigger_VAL"], 0.0);

    Runway_Turnoff_Light_1_Switch_Status = 0;
    clear();
    click(22);   // off, already off
    step();
    EXPECT_EQ(Runway_Turnoff_Light_1_Switch_Status, 0);
    EXPECT_TRUE(played.empty());
    click(23);
    step();
    EXPECT_EQ(Runway_Turnoff_Light_1_Switch_Status, 1);
    EXPECT_EQ(played.size(), 1u);
}

TEST_F(VcFramework, ALeverMovesAtItsRateIsWrittenWhileMovingAndTurnsWithoutPassingItsTarget) {
    VcChannel ch;
    ch.current = 0.0;
    ch.last_written = 0.0;
    // Eight steps of 2.5 reach 20. The last two rounds find the value equal to the one last
    // written and add nothing, so ten rounds give eight writes.
    for (int i = 0; i < 10; ++i) {
        vc_channel_step(ch, 20.0, 2.5);
        vc_channel_write(ch, "VC_Test_SW_VAL", AnimationPass::kStep);
    }
    EXPECT_EQ(written("VC_Test_SW_VAL"), run_of(2.5, 20.0, 2.5));

    clear();
    VcChannel back;
    // These three steps reach 7.5 without a write. Turning back to 1.0 then gives 5.0, 2.5 and
    // 1.0, the last step being cut to 1.5 so that the channel does not go past its target to 0.
    for (int i = 0; i < 3; ++i) vc_channel_step(back, 20.0, 2.5);
    for (int i = 0; i < 5; ++i) {
        vc_channel_step(back, 1.0, 2.5);
        vc_channel_write(back, "VC_Test_SW_VAL", AnimationPass::kStep);
    }
    EXPECT_EQ(written("VC_Test_SW_VAL"), (std::vector<double>{5.0, 2.5, 1.0}));

    // Targets that are no number leave the channel and its last value alone; a forced pass writes it again.
    clear();
    vc_channel_step(back, std::numeric_limits<double>::quiet_NaN(), 2.5);
    vc_channel_set(back, std::numeric_limits<double>::infinity(), "VC_Test_SW_VAL", AnimationPass::kStep);
    EXPECT_TRUE(written("VC_Test_SW_VAL").empty());
    // The value is still 1.0 and already written, so an ordinary step would stay silent. The
    // forced pass writes it all the same, and this also shows that neither odd target got into the
    // channel.
    vc_channel_write(back, "VC_Test_SW_VAL", AnimationPass::kRefresh);
    EXPECT_EQ(written("VC_Test_SW_VAL"), (std::vector<double>{1.0}));
    EXPECT_FALSE(vc_channel_write(back, nullptr, AnimationPass::kRefresh));
}

TEST_F(VcFramework, LightCurve) {
    // The curve has two straight parts that meet at 0.5: 40 per unit below and 110 above. So 0.75
    // gives 20 + 0.25 x 110 = 47.5. Levels outside 0 to 1 take the value of the nearer end.
    const double cases[][2] = {{0.0, 0.0}, {0.5, 20.0}, {1.0, 75.0}, {0.25, 10.0}, {0.75, 47.5}, {-1.0, 0.0}, {2.0, 75.0}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(vc_light_curve(c[0]), c[1]) << c[0];
    EXPECT_EQ(vc_light_curve(std::numeric_limits<double>::quiet_NaN()), 0.0);
}

TEST_F(VcFramework, IndexedNamesAreOneBasedOrSidedAndBounded) {
    struct Case {
        const char* pattern;
        int32_t index;
        const char* name;   // null: no name
    };
    // %d prints the index plus one, and %s gives CAPT for 0 and FO for 1. An index of 2 has no
    // side, a negative index has no number, and %x is not a known placeholder, so these return
    // null. A pattern without a placeholder comes back unchanged, whatever the index.
    const Case cases[] = {
        {"VC_Landing_Light_%d_SW_VAL", 0, "VC_Landing_Light_1_SW_VAL"},
        {"VC_Landing_Light_%d_SW_VAL", 1, "VC_Landing_Light_2_SW_VAL"},
        {"VC_FlightCrew%d_Reading_Light_Switch_VAL", 3, "VC_FlightCrew4_Reading_Light_Switch_VAL"},
        {"VC_Map_Light_%s_VAL", 0, "VC_Map_Light_CAPT_VAL"},
        {"VC_Map_Light_%s_VAL", 1, "VC_Map_Light_FO_VAL"},
        {"VC_Map_Light_%s_VAL", 2, nullptr},
        {"VC_Landing_Light_%d_SW_VAL", -1, nullptr},
        {"VC_Plain_VAL", 5, "VC_Plain_VAL"},
        {"VC_Bad_%x_VAL", 0, nullptr},
    };
    for (const Case& c : cases) {
        VcNameBuffer b;
        const char* got = vc_indexed_name(b, c.pattern, c.index);
        if (!c.name)
            EXPECT_EQ(got, nullptr) << c.pattern << " " << c.index;
        else
            EXPECT_STREQ(got, c.name);
    }
    const std::string longest(300, 'A');
    VcNameBuffer b;
    const char* got = vc_indexed_name(b, (longest + "%d").c_str(), 7);
    // A name that is too long is cut to fit the buffer, with its last place kept for the
    // terminating zero that strlen relies on.
    EXPECT_EQ(std::strlen(got), static_cast<size_t>(kVcNameLimit - 1));
}

TEST_F(VcFramework, AForcedPassWritesEveryVariableAndTakesAPendingCode) {
    step();
    std::set<std::string> first;
    for (const auto& w : sim.named_writes) first.insert(w.first);
    first.erase("VC_Miscellaneous_trigger_VAL");
    // Guards the comparison at the end: two sets that were both nearly empty could agree without
    // proving anything.
    ASSERT_GT(first.size(), 140u);
    step(40);   // every lever and needle at its target
    clear();
    step();   // at rest only the random values change
    std::set<std::string> at_rest;
    for (const auto& w : sim.named_writes) at_rest.insert(w.first);
    EXPECT_LE(at_rest, (std::set<std::string>{"VC_Random_1_VAL", "VC_Random_2_VAL"}));

    clear();
    click(9);
    vc_update(AnimationPass::kRefresh);
    std::set<std::string> forced;
    for (const auto& w : sim.named_writes) forced.insert(w.first);
    forced.erase("VC_Miscellaneous_trigger_VAL");
    // The IAS/MACH knob alone is written on its changes only.
    EXPECT_EQ(forced.count("VC_IASMACH_SW_VAL"), 0u);
    // The knob was written in the first pass but not in the forced one, so it leaves the first set
    // before the two are compared. The trigger is taken out of both because its write comes from
    // the code, not from the drawing.
    first.erase("VC_IASMACH_SW_VAL");
    EXPECT_EQ(forced, first);
    EXPECT_EQ(CB_Light_Control_Status, 1);
    EXPECT_EQ(sim.named_vars["VC_Miscellaneous_trigger_VAL"], 0.0);
    // One more update must not count the same code again, since the forced pass has already taken
    // it and cleared the variable.
    step();
    EXPECT_EQ(CB_Light_Control_Status, 1);
}

TEST_F(VcFramework, EveryPanelTakesItsOwnTrigger) {
    const char* triggers[] = {"VC_Air_Systems_trigger_VAL", "VC_Gear_trigger_VAL", "VC_Navigation_trigger_VAL",
                              "VC_EFB_trigger_VAL", "VC_Warning_Systems_trigger_VAL"};
    // All five are set before a single update, so each panel has to clear its own variable in that
    // update. What code 7 does on each panel is not checked here.
    for (const char* t : triggers) set_named(t, 7.0);
    step();
    for (const char* t : triggers) EXPECT_EQ(sim.named_vars[t], 0.0) << t;
}

}  // namespace
