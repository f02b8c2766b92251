/*
 * Checks which display units are lit and which formats their two halves show after
 * display_electronics_step(). Tests set selector switches, failures, breakers and option flags,
 * run the step once or many times, and read g_display_units together with the DEU ready flags and
 * timers. The step works from the formats already in the units, so the outcome depends on what an
 * earlier update left there; several tests therefore run once to reach the normal layout before
 * they disturb it.
 */
#include "step_fixture.h"

#include "controls/display_controls.h"
#include "controls/mcp/efis_panel.h"
#include "displays/display_unit.h"
#include "state/options.h"
#include "systems/display_electronics.h"
#include "systems/irs_model.h"
#include "systems/nav_radios.h"

namespace {

constexpr int kFailDpc1 = 67, kFailCaptOutboard = 69;

class DisplayElectronicsTest : public StepTest {
protected:
    void SetUp() override {
        StepTest::SetUp();
        // Format 0 is an empty half, so the first update lays out the formats from nothing.
        for (DisplayUnit& u : g_display_units) u.format[0] = u.format[1] = u.sub_page[0] = u.sub_page[1] = 0;
        Source_Switch_Status = 1;
        CAPT_Display_Selector_Switch_Status = FO_Display_Selector_Switch_Status = 1;
    }
    static void run(int updates = 1) {
        for (int i = 0; i < updates; ++i) display_electronics_step();
    }
    // Units 0 and 1 are the captain's inboard and outboard, 2 and 3 the first officer's inboard
    // and outboard.
    static std::pair<int, int> formats(int unit) {
        return {g_display_units[unit].format[0], g_display_units[unit].format[1]};
    }
    // Counts units 0 to 3; the units above them are left out.
    static int blank_units() {
        int n = 0;
        for (int u = 0; u < 4; ++u) n += g_display_units[u].blank;
        return n;
    }
};

TEST_F(DisplayElectronicsTest, RealStartKeepsEveryUnitBlankForItsStartTime) {
    g_options.DU_RealStart = 1;
    // One update short of the start time: the 1350th, run below, lights all four units together.
    run(1349);
    EXPECT_EQ(blank_units(), 4);
    EXPECT_EQ(g_deu_ready[0], 0);
    run();
    EXPECT_EQ(blank_units(), 0);
    EXPECT_EQ(g_deu_ready[0], 1);
    EXPECT_EQ(g_deu_ready[1], 1);
    // A DEU that loses its power starts over.
    g_circuit_breakers[kBrkDeu1Standby] = g_circuit_breakers[kBrkDeu1Battery] = 0;
    // With both of DEU 1's breakers out, a single update puts its timer back to the full 1350.
    run();
    EXPECT_EQ(g_deu_start_timer[0], 1350);
    g_options.DU_RealStart = 0;
}

TEST_F(DisplayElectronicsTest, WithoutRealStartTheUnitsShowAtOnce) {
    run();
    EXPECT_EQ(blank_units(), 0);
}

TEST_F(DisplayElectronicsTest, TheSourceSwitchDecidesWhichDpcFailureBlanks) {
    set_failure_active(kFailDpc1, 1);
    // With the switch at 1 or 2 the failed DPC 1 blanks nothing; at 0 all four units depend on it
    // and go dark.
    struct Case { uint8_t source; int blank; } cases[] = {{1, 0}, {0, 4}, {2, 0}};
    for (const Case& c : cases) {
        Source_Switch_Status = c.source;
        run();
        EXPECT_EQ(blank_units(), c.blank) << int(c.source);
    }
}

TEST_F(DisplayElectronicsTest, MachCrossingPointFourRestartsTheDisplayTestTimer) {
    g_adr_airspeed_valid[0] = 1;
    TokenVar* mach = token_record(kTokMach);
    // A crossing in either direction sets the timer to 180, and an update without one counts it
    // down to 179. Previous and current values are both written so that each step defines its own
    // edge.
    struct Step { double before, now; int32_t timer; } steps[] = {
        {0.39, 0.41, 180}, {0.41, 0.42, 179}, {0.42, 0.39, 180}, {0.39, 0.39, 179},
    };
    for (const Step& s : steps) {
        mach->previous.n = s.before;
        mach->value.n = s.now;
        run();
        EXPECT_EQ(g_irs_display_test_timer, s.timer) << s.before << " " << s.now;
    }
    g_adr_airspeed_valid[0] = 0;
    run();
    EXPECT_EQ(g_irs_display_test_timer, -1);
    // With no DEU ready it is left alone.
    g_irs_display_test_timer = 50;
    // Failure 67 alone leaves the units lit with the source switch at 1, so 68 is set as well to
    // take out both sides.
    set_failure_active(67, 1);
    set_failure_active(68, 1);
    g_adr_airspeed_valid[0] = 1;
    run();
    EXPECT_EQ(g_irs_display_test_timer, 50);
}

TEST_F(DisplayElectronicsTest, NormalFromEmptyHalves) {
    run();
    EXPECT_EQ(formats(1), std::make_pair(1, 2));
    EXPECT_EQ(formats(0), std::make_pair(5, 6));
    EXPECT_EQ(formats(4).first, 8);
    EXPECT_EQ(formats(5).first, 8);
    EXPECT_EQ(formats(6).first, 9);
}

TEST_F(DisplayElectronicsTest, ACaptainOutboardFailureMovesThePfdInboard) {
    run();
    set_failure_active(kFailCaptOutboard, 1);
    run();
    EXPECT_EQ(formats(1), std::make_pair(0, 0));
    // Format 3 takes the half that held 5, while the engine display, 6, keeps its place.
    EXPECT_EQ(formats(0), std::make_pair(3, 6));
}

TEST_F(DisplayElectronicsTest, TheEngineDisplayCrossesWhenOneSideGoesDark) {
    run();
    // The rest means nothing unless the engine display starts on the captain's side, hence the
    // ASSERT.
    ASSERT_EQ(formats(0).second, 6);
    g_circuit_breakers[kBrkDuCaptInboard] = g_circuit_breakers[kBrkDuCaptOutboard] = 0;
    run();
    EXPECT_EQ(formats(0), std::make_pair(0, 0));
    EXPECT_EQ(formats(2).first, 6);
}

TEST_F(DisplayElectronicsTest, OutboardSelectorsMirrorEachOther) {
    // The engine display on the first officer's inboard unit goes with everything else to the outboard one.
    g_display_units[2].format[0] = 6;
    g_display_units[2].format[1] = 5;
    FO_Display_Selector_Switch_Status = 2;
    run();
    EXPECT_EQ(formats(3), std::make_pair(6, 3));
    EXPECT_EQ(formats(2), std::make_pair(0, 0));
    // On the captain's selector 0 sends everything to the outboard unit, as 2 does on the first
    // officer's, and the halves come out in mirrored order: (3, 6) against (6, 3).
    CAPT_Display_Selector_Switch_Status = 0;
    FO_Display_Selector_Switch_Status = 1;
    // Empties the halves so the engine display placed by the first part doesn't carry over into
    // the captain's case.
    for (DisplayUnit& u : g_display_units) u.format[0] = u.format[1] = 0;
    run();
    EXPECT_EQ(formats(1), std::make_pair(3, 6));
    EXPECT_EQ(formats(0), std::make_pair(0, 0));
}

}  // namespace
