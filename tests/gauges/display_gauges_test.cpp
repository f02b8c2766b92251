/*
 * Follows a display unit's picture from the unit's memory surface through its display surface to
 * the gauge element, with the tests doing the work of the render thread and the System gauge. The
 * order matters: a first draw reports the element's size, surfaces are made for it, and only then
 * do rendered frames move, each showing one presentation late. The remaining tests cover which
 * instance may show the unit, popup clicks, and draws that must do nothing.
 */
#include <memory>
#include <string>

#include "displays/display_unit.h"
#include "displays/du_surface_making.h"
#include "sim/simconnect_link.h"
#include "gauge_fixture.h"
#include "state/options.h"

namespace {

class DisplayGauges : public GaugeTest {
protected:
    // The System gauge's part: surfaces for the unit at the size its shown element reported.
    void make_surfaces(int unit) {
        g_display_units[unit].rebuild_hold = -1;
        du_create_surfaces_pass();
        ASSERT_EQ(g_du_gdi_state[unit], DuSurfaceState::kReady);
    }
    // Takes the render thread's place: paint first, then raise the flag that lets the next draw
    // take the frame. The surfaces must exist by then.
    void render(int unit, uint32_t argb) {
        plat::gfx::fill_rect(g_du_mem_dc[unit].dc, 0, 0, 4096, 4096, argb);
        g_display_units[unit].frame_ready = 1;
    }
};

TEST_F(DisplayGauges, FrameReachesTheElementAtTheSecondPresentation) {
    Instance nd("ND_CAPT", nullptr);
    g_display_units[0].frame_ready = 1;
    nd.pre_draw();   // the first sight of the element is a size change: nothing to copy yet
    EXPECT_EQ(g_du_width[0], nd.chain[0].width);
    EXPECT_EQ(g_display_units[0].frame_ready, 0);
    make_surfaces(0);

    // White tells a copied empty frame, which reads 0, from an element that was never touched.
    nd.fill(0, kWhite);
    render(0, kRed);
    nd.pre_draw();
    EXPECT_EQ(nd.pixel(0), 0u);   // the display surface's previous (empty) frame
    EXPECT_EQ(g_display_units[0].frame_ready, 0);
    render(0, kGreen);
    nd.pre_draw();
    EXPECT_EQ(nd.pixel(0), kRed);
    // No new frame: the element keeps what it shows.
    nd.pre_draw();
    EXPECT_EQ(nd.pixel(0), kRed);
    render(0, kWhite);
    nd.pre_draw();
    EXPECT_EQ(nd.pixel(0), kGreen);
}

// Surfaces of the old size can't serve the new element, so the pending green frame is dropped: the
// white fill survives and the ready flag is cleared.
TEST_F(DisplayGauges, ResizeCopiesNothingAndRebuildsTheSurfaces) {
    Instance nd("ND_CAPT", nullptr);
    g_display_units[0].frame_ready = 1;
    nd.pre_draw();
    make_surfaces(0);
    render(0, kRed);
    nd.pre_draw();
    render(0, kGreen);
    nd.pre_draw();
    ASSERT_EQ(nd.pixel(0), kRed);

    // A second instance of the same gauge at another size looks to the unit just like a resize, as
    // both feed unit 0.
    Instance bigger("ND_CAPT", nullptr, 800, 600);
    bigger.fill(0, kWhite);
    render(0, kGreen);
    bigger.pre_draw();
    EXPECT_EQ(bigger.pixel(0), kWhite);
    EXPECT_EQ(g_du_width[0], 800);
    EXPECT_EQ(g_du_height[0], 600);
    // The render thread releases, the System gauge makes them anew.
    EXPECT_EQ(g_du_gdi_state[0], DuSurfaceState::kReleaseRequested);
    EXPECT_EQ(g_display_units[0].frame_ready, 0);
    EXPECT_EQ(g_du_element_dc[0], bigger.dc(0));
}

// Which instances of ND_CAPT show the unit for each open window; the others are painted black.
TEST_F(DisplayGauges, OnlyTheInstanceOfTheOpenWindowShowsTheUnit) {
    // "vc" and "VCX" are there to show that the parameter must match in full and in case: neither
    // is shown in the virtual cockpit.
    const char* params[] = {"POPUP", nullptr, "CAPT_IFR", "CAPT_VFR", "VC", "vc", "VCX"};
    struct Case {
        const char* name;
        uint32_t window;   // 0: none; 1: the virtual-cockpit view
        std::string shown;   // per parameter above: 1 shown
    } cases[] = {
        {"captain's ND popup", 10220, "1100000"},
        {"captain's IFR panel", 10195, "0110000"},
        {"captain's VFR panel", 10155, "0101000"},
        {"virtual cockpit", 1, "0100100"},
        {"nothing open", 0, "1111111"},
        {"first officer's popup only", 10225, "1111111"},
    };
    for (const Case& k : cases) {
        sim.visible_windows.clear();
        g_view_mode = k.window == 1 ? ViewMode::kVirtualCockpit : ViewMode::kNone;
        if (k.window > 1) sim.visible_windows[k.window] = true;
        g_display_units[0].frame_ready = 0;
        g_display_units[0].vc_keepalive = -1;
        // All seven instances live at once and share unit 0. They are held by pointer because an
        // Instance can't be copied.
        std::vector<std::unique_ptr<Instance>> instances;
        for (const char* p : params) instances.push_back(std::make_unique<Instance>("ND_CAPT", p));
        std::string got;
        for (auto& i : instances) {
            i->fill(0, kWhite);
            i->pre_draw();
            got += i->pixel(0) == kBlack ? '0' : '1';
        }
        EXPECT_EQ(got, k.shown) << k.name;
        // The counter goes from -1 to 18 only where no window of this unit is open. The first
        // officer's popup, 10225, counts as none for the captain's display.
        EXPECT_EQ(g_display_units[0].vc_keepalive, k.window == 0 || k.window == 10225 ? 18 : -1) << k.name;
    }
}

TEST_F(DisplayGauges, PfdClicksToggleTheirPopupUnlessInhibited) {
    Instance capt("PFD_CAPT", nullptr), fo("PFD_FO", nullptr);
    EXPECT_TRUE(capt.click(10, 10, plat::kMouseLeftSingle));
    EXPECT_TRUE(sim.visible_windows[10210]);
    EXPECT_FALSE(capt.click(10, 10, plat::kMouseLeftRelease));   // the rectangle takes presses only
    // The same click is made with the option on and then off, so the closed window is down to the
    // option and not to a missed rectangle.
    g_options.InhibitPopupRightOutboard = 1;
    fo.click(10, 10, plat::kMouseLeftSingle);
    EXPECT_FALSE(sim.visible_windows[10215]);
    g_options.InhibitPopupRightOutboard = 0;
    fo.click(10, 10, plat::kMouseLeftSingle);
    EXPECT_TRUE(sim.visible_windows[10215]);
}

TEST_F(DisplayGauges, NothingIsDrawnWithoutGraphicsOrElement) {
    Instance nd("ND_CAPT", "VC");
    // With this popup open the "VC" instance would be painted black, so white proves that the draw
    // was skipped.
    sim.visible_windows[10220] = true;
    nd.fill(0, kWhite);
    g_graphics_started = 0;
    nd.pre_draw();
    EXPECT_EQ(nd.pixel(0), kWhite);
    g_graphics_started = 1;
    // Only the header loses its element; the chain still owns the surface, so its pixel can be
    // read afterwards.
    nd.header.element = nullptr;
    nd.pre_draw();
    nd.service(plat::kServicePreUpdate);
    EXPECT_EQ(nd.pixel(0), kWhite);
}

}  // namespace
