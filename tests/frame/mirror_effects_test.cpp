// The failures and system states the running module applies to the simulator's values: each set through its
// own entry (a failure, a cover, a button), then the update chain, then the value the mirror gives the module.
#include <functional>
#include <string>

#include "controls/ground_items.h"
#include "controls/panel_switches.h"
#include "controls/radios/nav_panel.h"
#include "controls/radios/nav_panel_records.h"
#include "frame_fixture.h"
#include "sim/sim_mirror.h"
#include "systems/failure_scheduler.h"
#include "systems/nav_radios.h"

namespace mirror_effects {

constexpr int32_t kVorBcd = 0x1300;   // 113.00
constexpr int32_t kLocBcd = 0x0910;   // 109.10

class MirrorEffects : public FrameTest {
protected:
    plat::GaugeHeader system = system_instance("NORMAL_8");

    void SetUp() override {
        FrameTest::SetUp();
        sim.tokens[60] = 1.0;   // on the ground
        sim.tokens[49] = sim.tokens[58] = 256.0;
        sim.tokens[44] = sim.tokens[53] = 1.0;
        sim.tokens[20] = 5.0;
        sim.tokens[642] = sim.tokens[661] = 100.0;
        call(system, 0);
        update(system, 20);
    }
    void tune(int32_t bcd, uint8_t type) {
        sim.tokens[24] = sim.tokens[27] = bcd;
        NAV_1_Actice_Freq_Type = NAV_2_Actice_Freq_Type = type;
    }
};

// On the battery only the first side's receivers (on the standby bus) work: the failure takes their value
// and its clearing gives it back.
TEST_F(MirrorEffects, EachFailureTakesItsValueUntilCleared) {
    struct Case {
        const char* name;
        int32_t failure;
        int32_t bcd;    // both NAV receivers' frequency and type; 0 leaves them
        uint8_t type;
        std::function<void(bool failed)> check;
    };
    const Case cases[] = {
        {"VOR 1 on a VOR frequency", 79, kVorBcd, 2,
         [](bool failed) { EXPECT_DOUBLE_EQ(tok(kTokNav1Signal), failed ? 0.0 : 256.0); }},
        {"ILS 1 on a localizer", 83, kLocBcd, 1,
         [](bool failed) {
             EXPECT_DOUBLE_EQ(tok(kTokNav1Signal), failed ? 0.0 : 256.0);
             EXPECT_DOUBLE_EQ(tok(kTokNav1GsFlag), failed ? 0.0 : 1.0);
         }},
        {"VOR 1 on a localizer", 79, kLocBcd, 1,
         [](bool) {
             EXPECT_DOUBLE_EQ(tok(kTokNav1Signal), 256.0);
             EXPECT_DOUBLE_EQ(tok(kTokNav1GsFlag), 1.0);
         }},
        {"ADF 1", 87, 0, 0,
         [](bool failed) { EXPECT_DOUBLE_EQ(tok(kTokAdf1Signal), failed ? 0.0 : 5.0); }},
        {"engine 1 high vibration", 54, 0, 0,
         [](bool failed) {
             EXPECT_DOUBLE_EQ(tok(kTokEngine1Vibration), failed ? 0.0375 * 100.0 + 4.0 : 4.0 * 0.0375 * 100.0);
             EXPECT_DOUBLE_EQ(tok(kTokEngine2Vibration), 4.0 * 0.0375 * 100.0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.bcd != 0) tune(c.bcd, c.type);
        update(system, 2);
        c.check(false);
        set_failure_active(c.failure, 1);
        update(system, 45);   // the vibration's blend takes 40 updates
        c.check(true);
        set_failure_active(c.failure, 0);
        sim.tokens[24] = sim.tokens[27] = c.bcd != 0 ? c.bcd : sim.tokens[24];   // retuned after a detune
        update(system, 45);
        c.check(false);
    }
}

TEST_F(MirrorEffects, TheNavFailuresComeBackWhenCleared) {
    tune(kVorBcd, 2);
    set_failure_active(79, 1);
    update(system, 2);
    ASSERT_DOUBLE_EQ(tok(kTokNav1Signal), 0.0);
    set_failure_active(79, 0);
    sim.tokens[24] = kVorBcd;   // the crew tunes the station again
    update(system, 2);
    EXPECT_DOUBLE_EQ(tok(kTokNav1Signal), 256.0);
}

TEST_F(MirrorEffects, ACoveredPitotHoldsItsSidesAirspeed) {
    Parking_Brake_Lever_Status = 1;
    ground_toggle_equipment(0);   // COVER_L_PITOT
    ASSERT_EQ(g_ground_equipment[0], 1);
    update(system, 2);
    const double held = g_adc_cas[0];
    sim.tokens[61] = 120.0;
    update(system, 60);
    EXPECT_DOUBLE_EQ(g_adc_cas[0], held);
    EXPECT_NEAR(g_adc_cas[1], 120.0, 0.5);
    ground_toggle_equipment(0);
    update(system, 2);
    EXPECT_NEAR(g_adc_cas[0], 120.0, 0.5);
}

TEST_F(MirrorEffects, NavOneTestShowsTheMarkerInItsWindow) {
    tune(kVorBcd, 2);
    update(system, 2);
    ASSERT_EQ(g_vor_status[0], 3);
    ctl_nav_test_press(1, 0, 0);
    struct Step {
        int updates;
        double marker;
    } steps[] = {{50, 0.0}, {10, 4.0}, {40, 4.0}, {10, 0.0}};
    for (const Step& s : steps) {
        update(system, s.updates);
        EXPECT_DOUBLE_EQ(tok(kTokMarker), s.marker) << g_vor_test_timer[0];
    }
}

}  // namespace mirror_effects
