/*
 * Plays the simulator towards the CDU gauges and checks what comes back: clicks pass through the
 * mouse rectangles and turn into commands, popup windows or keyboard modes, while update and draw
 * calls are judged by hidden flags and pixels. The element chain read here holds three lighting
 * bitmaps at 0 to 2, the screen at 3, and from 4 on three sets of seven lamps, one set per bitmap.
 * CDU 1's screen is fed by display unit 4. Much of the input is global state, which the tests
 * write directly before the call that reads it.
 */
#include <algorithm>
#include <set>

#include "cdu/cdu_lamps.h"
#include "displays/display_unit.h"
#include "gauges/cdu_gauges.h"
#include "displays/du_surface_making.h"
#include "sim/simconnect_link.h"
#include "gauge_fixture.h"
#include "state/options.h"
#include "systems/panel_lighting.h"

namespace {

using fake::Command;

class CduGauges : public GaugeTest {};

// Exact comparison of the numbers is enough, since the expected ones are literals such as 0.0 and
// 1.0 and not computed.
bool same(const Command& a, const Command& b) {
    return a.id == b.id && a.play == b.play && a.value == b.value && a.value2 == b.value2;
}

// A press, repeat or wheel step is expected to send 0.0 and a release 1.0, so each row fixes both
// the id and the phase of the key.
TEST_F(CduGauges, KeyRectanglesSendTheirCommands) {
    constexpr uint32_t L = plat::kMouseLeftSingle, LR = plat::kMouseLeftRelease, RP = plat::kMouseRightSingle,
                       RR = plat::kMouseRightRelease, REP = plat::kMouseDownRepeat, WU = plat::kMouseWheelUp,
                       WD = plat::kMouseWheelDown;
    struct Case {
        const char* gauge;
        int32_t x, y;
        uint32_t flags;
        int32_t id;   // -1: no rectangle takes the event
        double value;
    } cases[] = {
        {"CDU1", 190, 420, L, 1167, 0.0},       // A
        {"CDU1", 190, 420, LR, 1167, 1.0},
        {"CDU2", 190, 420, L, 1239, 0.0},       // CDU 2: plus 72
        {"CDU1", 5, 75, L, 1209, 0.0},          // 1L
        {"CDU2_IFR", 260, 172, LR, 1292, 1.0},  // 6R, compact layout
        {"CDU1_THR", 123, 277, L, 1167, 0.0},   // A, compact layout
        {"CDU1", 340, 375, L, 1166, 0.0},       // EXEC: presses only
        {"CDU1", 340, 375, LR, -1, 0.0},
        {"CDU1", 350, 625, L, 1196, 0.0},       // CLR: press, repeats, release
        {"CDU1", 350, 625, REP, 1196, 0.0},
        {"CDU1", 350, 625, LR, 1196, 1.0},
        {"CDU1", 47, 505, L, 1198, 0.0},        // 1
        {"CDU1", 90, 625, L, 1197, 0.0},        // 0
        {"CDU1", 133, 625, LR, 1208, 1.0},      // plus-minus
        {"CDU1", 230, 625, L, 1193, 0.0},       // SP
        {"CDU1", 340, 330, L, 1149, 0.0},       // BRT: left press decreases
        {"CDU1", 340, 330, RP, 1150, 0.0},      // right press increases
        {"CDU1", 340, 330, RR, 1149, 1.0},      // either release is the decrease id's release
        {"CDU1", 340, 330, LR, 1149, 1.0},
        {"CDU1", 340, 330, WD, 1149, 0.0},
        {"CDU1", 340, 330, WU, 1150, 0.0},
        {"CDU2", 340, 330, REP, 1222, 0.0},
    };
    for (const Case& k : cases) {
        Instance cdu(k.gauge, nullptr);
        // Cleared after the instance is made, so that the command counted below can only come from
        // this click.
        sim.commands.clear();
        bool taken = cdu.click(k.x, k.y, k.flags);
        if (k.id < 0) {
            EXPECT_TRUE(!taken && sim.commands.empty()) << k.gauge << " " << k.x << "," << k.y;
            continue;
        }
        // Has to stop the test on failure, because the next check reads element 0 of the list.
        ASSERT_EQ(sim.commands.size(), 1u) << k.gauge << " " << k.x << "," << k.y;
        EXPECT_TRUE(same(sim.commands[0], Command{k.id, 1.0, k.value, 0.0}))
            << k.gauge << " " << k.x << "," << k.y << " sent " << sim.commands[0].id << " "
            << sim.commands[0].value;
    }
}

// Every key of every layout has its own rectangle; CDU 2's layouts mirror CDU 1's with ids plus 72.
TEST_F(CduGauges, EveryKeyOnceInEveryLayout) {
    // The callbacks are called directly and not through click(), so a rectangle covered by a later
    // one is still counted.
    for (int layout = 0; layout < 2; ++layout) {
        // A multiset keeps duplicates: a key with two rectangles makes it larger than the set of
        // distinct ids below.
        std::multiset<int32_t> ids[2];
        for (int cdu = 0; cdu < 2; ++cdu) {
            for (const plat::MouseRect& r : g_cdu_mouse_rects[cdu][layout]) {
                if (r.type != plat::kMouseChild) continue;
                sim.commands.clear();
                plat::PixelPoint p{r.x + 1, r.y + 1};
                r.callback(&p, int32_t(plat::kMouseLeftSingle));
                // Brings CDU 2's ids back to CDU 1's range, for example 1239 - 72 = 1167, so that
                // the two collections can be compared. A rectangle that sends no command adds
                // nothing.
                for (const Command& c : sim.commands) ids[cdu].insert(c.id - cdu * kCduIdOffset);
            }
        }
        EXPECT_EQ(ids[0], ids[1]);
        std::set<int32_t> distinct(ids[0].begin(), ids[0].end());
        EXPECT_EQ(distinct.size(), ids[0].size());
        EXPECT_EQ(distinct.size(), 70u);   // 69 keys and the BRT rocker's decrease
        // 1149 to 1220 spans 72 ids, of which 70 turn up, so two ids inside the range belong to no
        // left press. CDU 2 starts at 1149 + 72 = 1221, just past the end, and the ranges don't
        // overlap.
        EXPECT_EQ(*distinct.begin(), 1149);
        EXPECT_EQ(*distinct.rbegin(), 1220);
    }
}

TEST_F(CduGauges, ScreenOfTheFullLayoutTogglesThePopup) {
    Instance full("CDU2", nullptr), compact("CDU2_THR", nullptr);
    EXPECT_FALSE(compact.click(100, 100, plat::kMouseLeftSingle));
    full.click(100, 100, plat::kMouseLeftSingle);
    EXPECT_TRUE(sim.visible_windows[10205]);
    g_options.InhibitPopupRightCDU = 1;
    // Without the option this second click would close the window again; it staying open shows
    // that the click was ignored.
    full.click(100, 100, plat::kMouseLeftSingle);
    EXPECT_TRUE(sim.visible_windows[10205]);
}

TEST_F(CduGauges, KeyboardStripFlipsTheModeOfAPoweredCdu) {
    Instance cdu1("CDU1", nullptr), cdu2("CDU2_IFR", nullptr);
    cdu1.click(300, 5, plat::kMouseLeftSingle);
    cdu2.click(190, 5, plat::kMouseLeftSingle);
    EXPECT_EQ(g_cdu_keyboard_mode[0], CduKeyboardMode::kEntry);
    EXPECT_EQ(g_cdu_keyboard_mode[1], CduKeyboardMode::kEntry);
    cdu1.click(300, 5, plat::kMouseLeftSingle);
    EXPECT_EQ(g_cdu_keyboard_mode[0], CduKeyboardMode::kOff);
    // The mode is off at this point, so a click that still worked would show up as kEntry.
    g_cdu_unavailable[0] = 1;
    cdu1.click(300, 5, plat::kMouseLeftSingle);
    EXPECT_EQ(g_cdu_keyboard_mode[0], CduKeyboardMode::kOff);
}

TEST_F(CduGauges, LampsShowTheirCduStateInEverySet) {
    Instance cdu2("CDU2", nullptr);
    // 3 bitmaps + 1 screen + 3 sets of 7 lamps = 25; the index arithmetic below depends on this
    // layout.
    ASSERT_EQ(cdu2.chain.size(), 25u);
    g_cdu_lamp_exec[1] = 2;
    g_cdu_lamp_kbd[0] = 1;
    for (int set = 0; set < 3; ++set) {
        // For the last set this is element 4 + 2 * 7 + 1 = 19, with resource id 4114 + 0x2000 =
        // 12306. Each set repeats the same lamps with ids 0x1000 higher.
        const plat::GaugeElement& exec = cdu2.chain[4 + set * 7 + 1];
        EXPECT_EQ(exec.resource_id, 4114 + set * 0x1000);
        EXPECT_EQ(exec.value(&exec), 2.0);
        const plat::GaugeElement& kbd = cdu2.chain[4 + set * 7 + 6];
        EXPECT_EQ(kbd.value(&kbd), 0.0);   // CDU 1's lamp does not show on CDU 2
    }
    Instance thr("CDU2_THR", nullptr);
    EXPECT_EQ(thr.chain[0].resource_id, 4167);
    // Element 18 is the first lamp of the third set, hence the offset of two times 0x1000.
    EXPECT_EQ(thr.chain[4 + 14].resource_id, 4158 + 0x2000);
}

// The bitmap and its seven lamps must change together, or lamps of one lighting would lie over the
// bitmap of another. A value outside the listed modes, here 7, falls to set 1, like
// kLitPanelLightsOn.
TEST_F(CduGauges, PanelLightingPicksTheBitmapSet) {
    struct Case {
        GaugeLighting lighting;
        int shown_set;
    } cases[] = {{GaugeLighting::kNone, 0},
                 {GaugeLighting::kLit, 2},
                 {GaugeLighting::kLitPanelLightsOn, 1},
                 {static_cast<GaugeLighting>(7), 1}};
    for (const Case& k : cases) {
        Instance cdu("CDU1_THR", nullptr);
        g_gauge_lighting_mode = k.lighting;
        cdu.pre_update();
        for (int set = 0; set < 3; ++set) {
            EXPECT_EQ(cdu.hidden(set), set != k.shown_set) << static_cast<int32_t>(k.lighting);
            for (int l = 0; l < 7; ++l)
                EXPECT_EQ(cdu.hidden(4 + set * 7 + l), set != k.shown_set) << static_cast<int32_t>(k.lighting);
        }
        // The screen belongs to no set and stays visible in every mode.
        EXPECT_FALSE(cdu.hidden(3));
    }
}

// A frame reaches the screen one presentation late. Red is presented first and waits on the
// display surface; green is presented while the screen is blanked; when white comes, the waiting
// frame shows. That must be green: red would mean that the blanked draw had not moved the frames
// on.
TEST_F(CduGauges, BlankedScreenIsBlackWhileTheNewestFrameMovesUp) {
    Instance cdu("CDU1", nullptr);
    g_display_units[4].frame_ready = 1;
    // The first draw makes the element's size known, which the surfaces made next depend on.
    cdu.pre_draw();
    du_create_surfaces_pass();
    ASSERT_EQ(g_du_gdi_state[4], DuSurfaceState::kReady);
    auto render = [](uint32_t argb) {
        plat::gfx::fill_rect(g_du_mem_dc[4].dc, 0, 0, 4096, 4096, argb);
        g_display_units[4].frame_ready = 1;
    };
    render(kRed);
    cdu.pre_draw();
    g_cdu_blank_timer[0] = 3;
    render(kGreen);   // drawn during the page change
    cdu.pre_draw();
    EXPECT_EQ(cdu.pixel(3), kBlack);
    g_cdu_blank_timer[0] = -1;
    render(kWhite);
    cdu.pre_draw();
    EXPECT_EQ(cdu.pixel(3), kGreen);
}

// Cutting the link after element 2 puts the screen, element 3, out of reach. The draw must then
// leave the frame pending and record no element surface for the unit.
TEST_F(CduGauges, ShortChainDrawsNothing) {
    Instance cdu("CDU1", nullptr);
    cdu.chain[2].child = nullptr;
    g_display_units[4].frame_ready = 1;
    cdu.pre_draw();
    EXPECT_EQ(g_display_units[4].frame_ready, 1);
    EXPECT_EQ(g_du_element_dc[4], nullptr);
}

// Each digit of the expected string answers for the parameter at the same place: with window 10185
// open, "10001" means that "Standard" and the instance without a parameter show the CDU. The
// latter shows in every row, and with nothing open all do.
TEST_F(CduGauges, InstanceChoiceFollowsTheCduWindows) {
    const char* params[] = {"Standard", "THR", "CAPT_IFR", "VC", nullptr};
    struct Case {
        uint32_t window;
        const char* shown;
    } cases[] = {{10185, "10001"}, {10, "01001"}, {10195, "00101"}, {1, "00011"}, {0, "11111"}};
    for (const Case& k : cases) {
        sim.visible_windows.clear();
        // Window number 1 is not opened as a window; it stands for the virtual-cockpit view.
        g_view_mode = k.window == 1 ? ViewMode::kVirtualCockpit : ViewMode::kNone;
        if (k.window > 1) sim.visible_windows[k.window] = true;
        std::string got;
        for (const char* p : params) {
            Instance cdu("CDU1", p);
            // Starts from white, so that black can only come from the draw that rejects the
            // instance.
            cdu.fill(3, kWhite);
            cdu.pre_draw();
            got += cdu.pixel(3) == kBlack ? '0' : '1';
        }
        EXPECT_EQ(got, k.shown) << k.window;
    }
}

}  // namespace
