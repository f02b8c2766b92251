// The annunciator lenses of the 3-D cockpit: each follows its light's press timer, pressed through the command
// bus as the cockpit presses it; the reading lights' display, the oxygen panel lights and the strobes' flashes
// from the lights step as the module runs it.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "animation/vc/vc_lenses.h"
#include "animation/vc/vc_misc_state.h"
#include "controls/bus/command_bus.h"
#include "controls/systems_panels/lights_panel_records.h"
#include "sim/module_context.h"
#include "state/options.h"
#include "systems/electrical.h"
#include "systems/electrical_ids.h"
#include "systems/lights.h"
#include "systems/panel_lighting.h"
#include "systems/system_steps.h"
#include "vc_fixture.h"

namespace {

using VcLensTest = VcTest;

// The lens variables written in the last calls, with how often.
std::map<std::string, int> lens_writes(const fake::Sim& sim) {
    std::set<std::string> lenses;
    for (const VcLens& l : vc_lenses()) lenses.insert(l.name);
    std::map<std::string, int> out;
    for (const auto& [name, value] : sim.named_writes)
        if (lenses.count(name)) ++out[name];
    return out;
}

TEST_F(VcLensTest, ALensFollowsItsPressTimer) {
    struct Case {
        const char* what;
        std::vector<int32_t> timers;   // one per call
        std::vector<double> written;
    };
    const Case cases[] = {
        {"a press released at once", {1, 0, -1, -1, -1}, {2.5, 5.0, 2.5, 0.0}},
        {"a held press", {12, 11, 10, 9, 8, -1, -1, -1, -1, -1}, {2.5, 5.0, 7.5, 10.0, 7.5, 5.0, 2.5, 0.0}},
        {"no press", {-1, -1}, {}},
    };
    const VcLens& lens = vc_lenses()[0];
    ASSERT_EQ(std::string(lens.name), "VC_GENERAL_LIGHT_NOT_ARMED_VAL");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        step();
        clear();
        for (int32_t t : c.timers) {
            g_not_armed_light.timer = t;
            step();
        }
        EXPECT_EQ(written(lens.name), c.written);
    }
}

TEST_F(VcLensTest, TheFirstCallWritesEveryLensAtRestThenOnlyAForcedCall) {
    step();
    const std::map<std::string, int> first = lens_writes(sim);
    EXPECT_EQ(first.size(), static_cast<size_t>(kVcLensCount));
    for (const auto& [name, count] : first) {
        EXPECT_EQ(count, 1) << name;
        EXPECT_EQ(sim.named_vars[name], 0.0) << name;
    }
    clear();
    step(3);
    EXPECT_TRUE(lens_writes(sim).empty());
    vc_update(AnimationPass::kRefresh);
    EXPECT_EQ(lens_writes(sim).size(), static_cast<size_t>(kVcLensCount));
}

// Every lens's command presses that lens alone, and its release leaves it held for the owner's last two counts.
TEST_F(VcLensTest, EachPressCommandHoldsInItsOwnLensAlone) {
    g_options.AirStair = 1;
    g_options.IceDetectorSystem = 1;
    step();
    for (const VcLens& lens : vc_lenses()) {
        SCOPED_TRACE(lens.name);
        clear();
        dispatch_control_command(lens.command, 0.0, 0.0, 0.0);
        EXPECT_EQ(*lens.timer, 12);
        step();
        const std::map<std::string, int> moved = lens_writes(sim);
        ASSERT_EQ(moved.size(), 1u);
        EXPECT_EQ(written(lens.name), (std::vector<double>{2.5}));
        dispatch_control_command(lens.command, 0.0, 1.0, 0.0);
        EXPECT_EQ(*lens.timer, 2);
        // The owner's count is not run here: the lens goes back once the timer is idle.
        *const_cast<int32_t*>(lens.timer) = -1;
        step();
        EXPECT_EQ(sim.named_vars[lens.name], 0.0);
    }
}

// The lights step, as the module runs it before the 3-D cockpit, gives the panel its lights.
class VcLightsStep : public VcTest {
protected:
    void SetUp() override {
        VcTest::SetUp();
        g_frame_count = 10;
    }
    void update(int calls = 1) {
        for (int i = 0; i < calls; ++i) {
            update_lights();
            step();
        }
    }
};

TEST_F(VcLightsStep, ReadingLightDisplayShowsItsSwitchWhilePowered) {
    struct Case {
        int light;
        int32_t position;
        bool powered;
        double display;
    };
    const Case cases[] = {{0, 3, true, 3.0}, {0, 3, false, 0.0}, {3, 4, true, 4.0}, {3, 1, false, 0.0}, {1, 0, true, 0.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "light " << c.light + 1 << " at " << c.position << (c.powered ? " powered" : " unpowered"));
        g_reading_light_switch[c.light] = c.position;
        g_circuit_breakers[kBrkMapChartLights1] = g_circuit_breakers[kBrkMapChartLights2] = c.powered;
        update();
        const std::string n = std::to_string(c.light + 1);
        EXPECT_EQ(sim.named_vars["VC_FlightCrew" + n + "_Reading_Light_Switch_VAL"], c.position * 25.0);
        EXPECT_EQ(sim.named_vars["VC_FlightCrew" + n + "_Reading_Light_Display_VAL"], c.display);
    }
}

TEST_F(VcLightsStep, OxygenPanelLightsFollowTheirStandbyPower) {
    struct Case {
        bool powered;
        double shown;
    };
    for (const Case c : {Case{true, 1.0}, Case{false, 0.0}, Case{true, 1.0}}) {
        SCOPED_TRACE(c.powered);
        g_circuit_breakers[kBrkStandbyLights] = c.powered;
        update();
        EXPECT_EQ(sim.named_vars["VC_OxygenPanelLight_Display_L"], c.shown);
        EXPECT_EQ(sim.named_vars["VC_OxygenPanelLight_Display_R"], c.shown);
    }
}

TEST_F(VcLightsStep, StrobesFlashOnTheWingletsAndTheTailFromTheirOwnCircuits) {
    struct Case {
        const char* what;
        bool winglet_power, tail_power;
        int winglet, tail;   // updates lit in one 27-update cycle
    };
    const Case cases[] = {
        {"both", true, true, 3, 2},
        {"winglets only", true, false, 3, 0},
        {"tail only", false, true, 0, 2},
        {"neither", false, false, 0, 0},
    };
    Position_Light_Switch_Status = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_circuit_breakers[kBrkStrobeLightsWinglets] = c.winglet_power;
        g_circuit_breakers[kBrkStrobeLightsTail] = c.tail_power;
        int winglet = 0, tail = 0;
        for (int i = 0; i < 27; ++i) {
            update();
            winglet += sim.named_vars["STROBE_Winglet_Light_Flash_Display_VAL"] == 1.0;
            tail += sim.named_vars["STROBE_Tail_Light_Flash_Display_VAL"] == 1.0;
        }
        EXPECT_EQ(winglet, c.winglet);
        EXPECT_EQ(tail, c.tail);
    }
}

}  // namespace
