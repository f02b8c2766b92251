// The soft keys click the first button of their list that the last draw showed as usable.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "efb/efb.h"
#include "efb/efb_main.h"
#include "efb/efb_render.h"
#include "efb/efb_units.h"
#include "platform/gauge.h"
#include "platform/gfx.h"
#include "sound/sound_play.h"
#include "sound/sound_table.h"
#include "support/efb_rig.h"

namespace {

namespace gfx = plat::gfx;

// The keys take the mouse event as an int32_t third argument, so the platform's codes are
// converted once here.
constexpr int32_t kSoftPress = int32_t(plat::kMouseLeftSingle);
constexpr int32_t kSoftRelease = int32_t(plat::kMouseLeftRelease);

using SoftKey = void (*)(int32_t, int32_t, int32_t);
// The order is part of the tests: index k here is also the index into key_pressed and into
// kReached, so L1 to L8 come first and R1 to R8 follow.
constexpr SoftKey kSoftKeys[] = {efb_key_l1, efb_key_l2, efb_key_l3, efb_key_l4, efb_key_l5, efb_key_l6,
                                 efb_key_l7, efb_key_l8, efb_key_r1, efb_key_r2, efb_key_r3, efb_key_r4,
                                 efb_key_r5, efb_key_r6, efb_key_r7, efb_key_r8};

// At file scope because the sound observer is a lambda without captures and can only count into
// something global.
int32_t g_soft_clicks = 0;
int32_t soft_chart_init(int32_t) { return 1; }

class EfbSoftKeys : public EfbRig {
protected:
    // The base fixture runs first, so the values set here are the ones a test starts from.
    void SetUp() override {
        EfbRig::SetUp();
        g_soft_clicks = 0;
        g_sound_play_observer = [](int32_t slot, uint8_t play) {
            // Other sounds, and calls with play at 0, leave the count alone, so it rises only when
            // the key click starts.
            if (play && slot == sound_slot("CDUKeyPress")) ++g_soft_clicks;
        };
        unit().page_id = kEfbPageMainMenu;
        unit().pointer_x = unit().pointer_y = -50;   // on no button
        unit().pressed_button = kEfbIdle;
    }
    void TearDown() override {
        // The observer and the chart hook are globals that outlive the fixture, so they are
        // cleared before the next test can run with them.
        g_sound_play_observer = nullptr;
        g_chart_client.init = nullptr;
        EfbRig::TearDown();
    }
    // The render thread's draw of unit 0, which publishes the button states the keys read.
    static void draw() {
        EfbUnit& u = unit();
        gfx::Dc dc = gfx::create_surface_dc(u.screen_width, u.screen_height);
        gfx::Graphics g = gfx::graphics_from_dc(dc);
        efb_draw_screen(g, 0);
        // The graphics object was made from the surface, so it goes first.
        gfx::graphics_delete(g);
        gfx::delete_dc(dc);
    }
    // Writes the states straight into the unit in place of a draw. Ids not listed become 0, which
    // a key passes over like the disabled state 2.
    static void only_shown(std::initializer_list<std::pair<int32_t, uint8_t>> states) {
        std::memset(unit().button_state, 0, sizeof unit().button_state);
        for (auto [id, state] : states) unit().button_state[id] = state;
    }
};

TEST_F(EfbSoftKeys, L1OnlyClicksWhileAirportMapIsDisabledThenOpensIt) {
    EfbUnit& u = unit();
    u.power_ramp_count = 30;   // still starting up: AIRPORT MAP disabled
    draw();
    ASSERT_EQ(u.button_state[1], 2);
    efb_key_l1(0, 0, kSoftPress);
    EXPECT_EQ(g_soft_clicks, 1);
    EXPECT_EQ(u.key_pressed[kEfbKeyL1], 1);
    EXPECT_EQ(u.key_anim_count[kEfbKeyL1], 6);
    EXPECT_EQ(u.pressed_button, kEfbIdle);
    EXPECT_EQ(u.press_count[1], kEfbIdle);
    efb_key_l1(0, 0, kSoftRelease);
    EXPECT_EQ(u.key_anim_count[kEfbKeyL1], 2);
    EXPECT_EQ(g_soft_clicks, 1) << "a release does not click";

    frames(8);   // the key back at rest
    u.power_ramp_count = -1;
    draw();
    ASSERT_EQ(u.button_state[1], 1);
    efb_key_l1(0, 0, kSoftPress);
    EXPECT_EQ(g_soft_clicks, 2);
    EXPECT_EQ(u.hot_button, 1);
    EXPECT_EQ(u.pressed_button, 1);
    EXPECT_EQ(u.press_count[1], kEfbPressFrames);
    // Without a route's airports AIRPORT MAP opens the search at the press, and the flash's end keeps it there.
    EXPECT_EQ(u.page_id, kEfbPageMapSearch);
    // The press count starts at kEfbPressFrames, so two frames more carry the test past the end of
    // the flash.
    frames(kEfbPressFrames + 2);
    EXPECT_EQ(u.page_id, kEfbPageMapSearch);
}

TEST_F(EfbSoftKeys, EachKeyReachesTheMainMenuButtonBesideIt) {
    EfbUnit& u = unit();
    u.power_ramp_count = -1;
    // Set before the draw, because the draw is what publishes the states the keys look at.
    g_chart_client.init = soft_chart_init;
    u.chart_state = 0;
    draw();
    // L1..L8, R1..R8; 0 where the MAIN MENU has no button beside the key (CANCEL, 4, has none).
    constexpr int32_t kReached[] = {1, 2, 3, 0, 0, 0, 5, 6, 7, 8, 0, 0, 0, 0, 0, 9};
    for (size_t k = 0; k < std::size(kSoftKeys); ++k) {
        SCOPED_TRACE(k);
        // Without this a key that reaches no button would still show the button of the key before
        // it.
        u.pressed_button = kEfbIdle;
        kSoftKeys[k](0, 0, kSoftPress);
        EXPECT_EQ(u.pressed_button, kReached[k] ? kReached[k] : kEfbIdle);
        EXPECT_EQ(u.key_pressed[k], 1);
    }
    // Eight of the sixteen keys reach no button, yet they click too.
    EXPECT_EQ(g_soft_clicks, 16);
}

TEST_F(EfbSoftKeys, TheEarliestUsableCandidateWins) {
    EfbUnit& u = unit();
    struct Case {
        const char* what;
        SoftKey key;
        std::initializer_list<std::pair<int32_t, uint8_t>> states;
        int32_t reached;
    };
    // The pairs land in an array indexed by id, so their order here has no effect; the key's own
    // list decides. For L2, button 2 is disabled and 10 is highlighted, so 11 is the first in
    // state 1 and wins over 73.
    const Case cases[] = {
        {"R8: 9 before 15", efb_key_r8, {{15, 1}, {9, 1}}, 9},
        {"L7: 80 second, though L4 tries it too", efb_key_l7, {{80, 1}, {157, 1}}, 80},
        {"L4: 80 only after 428", efb_key_l4, {{80, 1}, {428, 1}}, 428},
        {"L2: disabled and highlighted passed over", efb_key_l2, {{2, 2}, {10, 3}, {11, 1}, {73, 1}}, 11},
        {"R6: the list's last", efb_key_r6, {{416, 1}}, 416},
        {"R1: none of its own shown", efb_key_r1, {{8, 1}, {1, 1}}, kEfbIdle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A press can open another page, so the page is put back before the next case.
        u.page_id = kEfbPageMainMenu;
        only_shown(c.states);
        u.pressed_button = kEfbIdle;
        c.key(0, 0, kSoftPress);
        EXPECT_EQ(u.pressed_button, c.reached);
    }
}

TEST_F(EfbSoftKeys, AKeyOfAUnitOffOrInStandbyOnlyClicksAndAnimates) {
    EfbUnit& u = unit(1);
    for (bool standby : {true, false}) {
        SCOPED_TRACE(standby);
        if (standby) {
            u.screen_off = 1;
        } else {
            // Standby is cleared so that the second pass depends on the power alone.
            u.screen_off = 0;
            efb_power_toggle(&u);   // off
            ASSERT_FALSE(u.power_on);
        }
        std::memset(u.button_state, 0, sizeof u.button_state);
        // Set after the power toggle, so button 7 is usable in both passes and only standby or
        // missing power can hold the press back.
        u.button_state[7] = 1;
        u.pressed_button = kEfbIdle;
        u.key_pressed[kEfbKeyR1] = 0;
        g_soft_clicks = 0;
        efb_key_r1(1, 0, kSoftPress);
        EXPECT_EQ(g_soft_clicks, 1);
        EXPECT_EQ(u.key_pressed[kEfbKeyR1], 1);
        EXPECT_EQ(u.pressed_button, kEfbIdle);
    }
    efb_key_r1(2, 0, kSoftPress);   // no such unit
    efb_key_r1(-1, 0, kSoftPress);
    // The count still holds the one click of the last pass, so the two calls with a bad unit index
    // added none.
    EXPECT_EQ(g_soft_clicks, 1);
}

}  // namespace
