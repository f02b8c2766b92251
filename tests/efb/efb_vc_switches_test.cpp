// The 3-D cockpit's EFB keys: the trigger's codes run the bezel's key actions, and each key's travel follows
// its press state.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "animation/animation_step.h"
#include "animation/vc_fixture.h"
#include "efb/efb_main.h"
#include "efb/efb_units.h"
#include "state/options.h"

namespace {

// The trigger carries a code into the cockpit's step, which writes 0 back once it has taken it.
// Reading the variable after a step therefore shows whether the code was consumed.
constexpr const char* kEfbTrigger = "VC_EFB_trigger_VAL";
constexpr const char* kCaptPwr = "VC_EFB_CAPT_PWR_SW_VAL";
constexpr const char* kCaptBrt = "VC_EFB_CAPT_BRT_SW_VAL";

// Sends codes through the trigger variable and reads back the travel variables, sounds and windows
// that the step produced. The units are globals, so the tests also set and read their state
// directly.
class EfbVcSwitches : public VcTest {
protected:
    void SetUp() override {
        VcTest::SetUp();
        // This is the aircraft's supply only. The units themselves still start switched off, until
        // code 48 or efb_power_toggle turns one on.
        g_efb_aircraft.power[0] = g_efb_aircraft.power[1] = 1;
    }
    // One simulator frame: the EFB's updates count the keys down, then the 3-D cockpit's step.
    void frame(AnimationPass pass = AnimationPass::kStep) {
        // The count-down comes before the step, so a press taken by this frame's step is first
        // counted down in the next frame.
        for (int32_t u = 0; u < kEfbUnitCount; ++u) efb_main_update(u);
        vc_update(pass);
    }
    void code(double value) { set_named(kEfbTrigger, value); }
    // Frames until every key of both units is at rest and its travel sent.
    void settle() {
        // Twelve frames outlast the six that a key needs to travel in and back. clear() then drops
        // the writes and sounds recorded so far, so what a test reads afterwards comes from its
        // own codes.
        for (int i = 0; i < 12; ++i) frame();
        clear();
    }
    // Both conditions are needed: the trigger and the two BRT_VAL brightnesses share the VC_EFB_
    // prefix, but their names lack _SW_VAL.
    size_t efb_key_writes() const {
        size_t n = 0;
        for (const auto& [name, value] : sim.named_writes)
            n += name.rfind("VC_EFB_", 0) == 0 && name.find("_SW_VAL") != std::string::npos;
        return n;
    }
};

TEST_F(EfbVcSwitches, PwrSwitchesTheCaptainsUnitOnAndItsKeyTravelsInAndBack) {
    EfbUnit& u = g_efb_units[0];
    ASSERT_FALSE(u.power_on);
    settle();
    code(48);
    frame();
    EXPECT_TRUE(u.power_on);
    EXPECT_EQ(u.page_id, kEfbPageMainMenu);
    EXPECT_EQ(sim.named_vars[kEfbTrigger], 0.0);
    code(49);   // released at once: the key stays down for its short hold
    for (int i = 0; i < 8; ++i) frame();
    // The key moves 3.5 a frame and stops at its ends: 3.5, 7, then 10 instead of 10.5, and back
    // through 6.5 and 3 to 0 instead of -0.5.
    EXPECT_EQ(written(kCaptPwr), (std::vector<double>{3.5, 7, 10, 6.5, 3, 0}));
    EXPECT_TRUE(written("VC_EFB_FO_PWR_SW_VAL").empty());
    EXPECT_FALSE(g_efb_units[1].power_on);
}

TEST_F(EfbVcSwitches, BrtRaiseMovesTheRockerTowardTwentyAndBrightensTheScreen) {
    EfbUnit& u = g_efb_units[0];
    efb_power_toggle(&u);
    settle();
    u.power_ramp_count = -1;   // the start-up fade done
    u.brightness = 0.5;
    code(34);
    frame();
    EXPECT_DOUBLE_EQ(u.brightness, 0.55);
    EXPECT_EQ(u.key_pressed[kEfbKeyBrt], 2);
    // Code 35 is the release for both sides of the rocker, 33 as well as 34.
    code(35);
    for (int i = 0; i < 8; ++i) frame();
    // The rocker rests at 10, not 0, so a raise runs up to 20 and its return ends at 10. The lower
    // side starts the other way, 10 - 3.5 = 6.5.
    EXPECT_EQ(written(kCaptBrt), (std::vector<double>{13.5, 17, 20, 16.5, 13, 10}));
    EXPECT_DOUBLE_EQ(u.brightness, 0.55) << "the release changes nothing";
    code(33);   // the lower side
    frame();
    EXPECT_DOUBLE_EQ(u.brightness, 0.5);
    EXPECT_EQ(sim.named_vars[kCaptBrt], 6.5);
}

TEST_F(EfbVcSwitches, EachCodeReachesItsKeyOnItsUnit) {
    for (EfbUnit& u : g_efb_units) efb_power_toggle(&u);
    // Adding 100 to a code addresses the first officer's unit, so 101 is his L1. Up to 31 the
    // presses are odd and two apart: R1 is 17, and R1 + 7 is 17 + 2 * 7 = 31. The presses from 36
    // on in this table are even.
    const struct {
        int code;
        int32_t unit, key;
        uint8_t pressed;
    } cases[] = {
        {1, 0, kEfbKeyL1, 1},          {101, 1, kEfbKeyL1, 1},        {31, 0, kEfbKeyR1 + 7, 1},
        {17, 0, kEfbKeyR1, 1},         {33, 0, kEfbKeyBrt, 0},        {134, 1, kEfbKeyBrt, 2},
        {36, 0, kEfbKeyMenu, 1},       {146, 1, kEfbKeyEnter, 1},     {50, 0, kEfbKeyZoomIn, 1},
        {160, 1, kEfbKeyArrowRight, 1}, {158, 1, kEfbKeyArrowLeft, 1}, {42, 0, kEfbKeyPgDn, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        settle();
        // Both units are copied, so the loop below can show that the code changed one key on one
        // unit and left the others as they were.
        uint8_t before[kEfbUnitCount][kEfbKeyCount];
        for (int32_t u = 0; u < kEfbUnitCount; ++u) std::memcpy(before[u], g_efb_units[u].key_pressed, kEfbKeyCount);
        code(c.code);
        // The step runs here without the units' updates, so no hold is counted down between the
        // press and the checks, and the count read after the release is the one the release left.
        vc_update(AnimationPass::kStep);
        EXPECT_EQ(sim.named_vars[kEfbTrigger], 0.0);
        EXPECT_EQ(plays("CDUKeyPress"), 1);
        for (int32_t u = 0; u < kEfbUnitCount; ++u)
            for (int32_t k = 0; k < kEfbKeyCount; ++k)
                EXPECT_EQ(g_efb_units[u].key_pressed[k], u == c.unit && k == c.key ? c.pressed : before[u][k])
                    << "unit " << u << " key " << k;
        // Its release code, one above, lets the key go early.
        code(c.code + (c.code % 100 == 33 || c.code % 100 == 34 ? 35 - c.code % 100 : 1));
        vc_update(AnimationPass::kStep);
        // A release leaves a count of 2 instead of lifting the key at once. For the rocker the
        // release is 35 in either case: 33 adds 2, and 134 adds 1 to make 135.
        EXPECT_EQ(g_efb_units[c.unit].key_anim_count[c.key], 2);
    }
}

TEST_F(EfbVcSwitches, CodesWithoutMeaningAreClearedAndFractionsLeft) {
    for (EfbUnit& u : g_efb_units) efb_power_toggle(&u);
    const double kNaN = std::numeric_limits<double>::quiet_NaN();
    const double kInf = std::numeric_limits<double>::infinity();
    // A value that truncates to 0 is no code and stays in the trigger; the others are cleared. 3e9
    // is beyond int32_t's 2147483647 and, like NaN and the infinities, has no defined conversion
    // to it. 63 and 163 lie one above the panel codes, which have no release, and -48 must not
    // pass for 48.
    const struct {
        double value, left;
    } cases[] = {{80, 0},  {63, 0},   {100, 0},  {163, 0},     {-48, 0},    {3e9, 0},     {-3e9, 0},
                 {kNaN, 0}, {kInf, 0}, {-kInf, 0}, {0.5, 0.5}, {-0.5, -0.5}, {0.999, 0.999}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        settle();
        // Page and brightness are kept beside the keys, because a key's action can show there too.
        struct Kept {
            uint8_t keys[kEfbKeyCount];
            int32_t page;
            double brightness;
        } before[kEfbUnitCount];
        for (int32_t u = 0; u < kEfbUnitCount; ++u) {
            std::memcpy(before[u].keys, g_efb_units[u].key_pressed, kEfbKeyCount);
            before[u].page = g_efb_units[u].page_id;
            before[u].brightness = g_efb_units[u].brightness;
        }
        code(c.value);
        vc_update(AnimationPass::kStep);
        EXPECT_EQ(sim.named_vars[kEfbTrigger], c.left);
        EXPECT_EQ(efb_key_writes(), 0u);
        EXPECT_TRUE(played.empty());
        EXPECT_FALSE(sim.visible_windows[10265] || sim.visible_windows[10270]);
        for (int32_t u = 0; u < kEfbUnitCount; ++u) {
            EXPECT_EQ(std::memcmp(before[u].keys, g_efb_units[u].key_pressed, kEfbKeyCount), 0);
            EXPECT_EQ(before[u].page, g_efb_units[u].page_id);
            EXPECT_EQ(before[u].brightness, g_efb_units[u].brightness);
        }
    }
}

TEST_F(EfbVcSwitches, PanelCodesToggleTheirWindowUnlessInhibited) {
    const struct {
        int code;
        uint8_t inhibit_left, inhibit_right;
        bool left_open, right_open;
    } cases[] = {{62, 0, 0, true, false}, {162, 0, 0, false, true}, {62, 1, 0, false, false},
                 {162, 0, 1, false, false}, {162, 1, 0, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // Each case starts with both windows closed. Otherwise the inhibited 62 would find the
        // left window still open from the first case.
        sim.visible_windows.clear();
        g_options.InhibitPopupLeftEFB = c.inhibit_left;
        g_options.InhibitPopupRightEFB = c.inhibit_right;
        code(c.code);
        vc_update(AnimationPass::kStep);
        // The code is consumed even when its window is inhibited. Each option holds back its own
        // side alone: 162 still opens the right window with the left one inhibited.
        EXPECT_EQ(sim.named_vars[kEfbTrigger], 0.0);
        EXPECT_EQ(sim.visible_windows[10265], c.left_open);
        EXPECT_EQ(sim.visible_windows[10270], c.right_open);
        EXPECT_TRUE(played.empty());
    }
}

TEST_F(EfbVcSwitches, AForcedPassWritesEveryKeyAndBothBrightnessesStayAtOne) {
    // The dimmed screen must not reach the cockpit's variable: VC_EFB_FO_BRT_VAL is expected at 1
    // although this unit stands at 0.3.
    g_efb_units[1].brightness = 0.3;
    settle();
    vc_update(AnimationPass::kStep);
    EXPECT_EQ(efb_key_writes(), 0u) << "keys at rest are not written again";
    EXPECT_EQ(written("VC_EFB_CAPT_BRT_VAL"), std::vector<double>{1.0});
    EXPECT_EQ(written("VC_EFB_FO_BRT_VAL"), std::vector<double>{1.0});
    clear();
    vc_update(AnimationPass::kRefresh);
    // A refresh writes the travel of keys that have not moved as well, each at its rest: 0 for R8,
    // 10 for the rocker.
    EXPECT_EQ(efb_key_writes(), 60u);
    EXPECT_EQ(written("VC_EFB_FO_R8_SW_VAL"), std::vector<double>{0.0});
    EXPECT_EQ(written("VC_EFB_FO_BRT_SW_VAL"), std::vector<double>{10.0});
    EXPECT_EQ(sim.named_vars["VC_EFB_FO_BRT_VAL"], 1.0);
}

TEST_F(EfbVcSwitches, ARefreshFrameTakesThePressOnceAndMovesTheKeySeven) {
    efb_power_toggle(&g_efb_units[1]);
    settle();
    code(103);   // the first officer's L2
    // The refresh takes the code and moves the key its first 3.5. The step after it adds the
    // second 3.5 and finds the trigger already at 0, so the press sounds once.
    frame(AnimationPass::kRefresh);
    vc_update(AnimationPass::kStep);
    EXPECT_EQ(written("VC_EFB_FO_L2_SW_VAL"), (std::vector<double>{3.5, 7}));
    EXPECT_EQ(plays("CDUKeyPress"), 1);
    EXPECT_EQ(sim.named_vars[kEfbTrigger], 0.0);
}

}  // namespace
