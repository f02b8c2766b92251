/*
 * Checks what the System gauge's pre-initialise and disconnect services do to the drawing threads
 * and the private fonts, and which font text really uses. Pre-initialise sets the three thread run
 * flags and fills g_font_families; disconnect clears both and can be followed by another
 * pre-initialise. The font tests build a temporary Fonts folder and must set JEXA_DOCUMENTS before
 * start(). They skip when the script that makes the fonts cannot run.
 */
#include <cstdlib>
#include <string>

#include "displays/du_fonts.h"
#include "displays/render_thread.h"
#include "displays/du_surface_making.h"
#include "frame/graphics.h"
#include "support/links_fixture.h"
#include "surveillance/surveillance.h"

class GraphicsTest : public LinksTest {
protected:
    void service(int32_t id) { system.gauge_callback(&system, id, 0); }
    bool threads_running() { return g_render_thread_run && g_terrain_thread_run && g_wxr_thread_run; }
    // Not the opposite of threads_running(): if only one or two flags are set, both functions
    // return false, so a partial start or stop fails either check.
    bool threads_stopped() { return !g_render_thread_run && !g_terrain_thread_run && !g_wxr_thread_run; }
};

TEST_F(GraphicsTest, DisconnectThenPreInitialiseRestartsTheThreads) {
    start();
    service(plat::kServicePreInitialize);
    EXPECT_EQ(g_graphics_started, 1);
    EXPECT_TRUE(threads_running());
    service(plat::kServicePreInitialize);   // already running: nothing
    EXPECT_TRUE(threads_running());
    // Marked ready by hand, with no surfaces made. Disconnect must not drop the units to kNone but
    // ask for their release.
    g_du_gdi_state[0] = DuSurfaceState::kReady;
    g_du_gdi_state[5] = DuSurfaceState::kReady;
    service(plat::kServiceDisconnect);
    EXPECT_EQ(g_graphics_started, 0);
    EXPECT_TRUE(threads_stopped());
    EXPECT_EQ(g_du_gdi_state[0], DuSurfaceState::kReleaseRequested);
    EXPECT_EQ(g_du_gdi_state[5], DuSurfaceState::kReleaseRequested);
    service(plat::kServicePreInitialize);
    EXPECT_EQ(g_graphics_started, 1);
    EXPECT_TRUE(threads_running());
    module_deinit();
    EXPECT_TRUE(threads_stopped());
}

TEST_F(GraphicsTest, PrivateFontsLoadAtPreInitialiseAndGoAtDisconnect) {
    char tmpl[] = "/tmp/jexa_fonts_XXXXXX";
    std::string docs = mkdtemp(tmpl);
    std::string fonts = docs + "/Prepar3D v5 Add-ons/Jexa737VIZ/Jexa/737VIZ/Fonts";
    // Makes the fonts, removes one HUD file and copies the CDU font over the DU file, which gives
    // one missing and one misnamed font. The steps are joined with &&, so a failure in any of them
    // leads to the skip below.
    std::string cmd = "/usr/bin/python3 " + std::string(JEXA_SOURCE_DIR) + "/scripts/make_fonts.py '" + fonts +
                      "' > /dev/null 2>&1 && rm '" + fonts + "/Jexa737VIZ_HUD_1.ttf' && cp '" + fonts +
                      "/Jexa737VIZ_CDU.ttf' '" + fonts + "/Jexa737VIZ_DU.ttf'";
    if (std::system(cmd.c_str()) != 0) GTEST_SKIP() << "font script did not run";
    setenv("JEXA_DOCUMENTS", docs.c_str(), 1);
    start();
    service(plat::kServicePreInitialize);
    EXPECT_NE(g_font_families[0], nullptr);
    EXPECT_EQ(g_font_families[1], nullptr);   // a file of another family
    EXPECT_EQ(g_font_families[2], nullptr);   // missing
    EXPECT_NE(g_font_families[3], nullptr);
    EXPECT_NE(g_font_families[4], nullptr);
    service(plat::kServiceDisconnect);
    for (plat::gfx::FontFamily f : g_font_families) EXPECT_EQ(f, nullptr);
    // The fonts must load again from the same folder after a disconnect has freed them.
    service(plat::kServicePreInitialize);
    EXPECT_NE(g_font_families[0], nullptr);
    module_deinit();
    std::system(("rm -rf '" + docs + "'").c_str());
}

namespace {

// The family and size a font draws text in, as the recording sees it.
std::string text_font(plat::gfx::Font font) {
    plat::gfx::Dc dc = plat::gfx::create_surface_dc(40, 20);
    plat::gfx::dc_start_recording(dc);
    plat::gfx::Graphics g = plat::gfx::graphics_from_dc(dc);
    plat::gfx::Brush white = plat::gfx::brush_solid(0xFFFFFFFF);
    plat::gfx::draw_string(g, "A", font, 0, 0, plat::gfx::kAlignLeftTop, white);
    // The helper frees what it makes, because its caller compares the count of live graphics
    // objects before and after.
    plat::gfx::brush_delete(white);
    plat::gfx::graphics_delete(g);
    auto records = plat::gfx::dc_take_records(dc);
    plat::gfx::delete_dc(dc);
    // The first record with text decides. The size is given in tenths as a whole number, so 17.5
    // becomes 175 and 23 becomes 230.
    for (auto& r : records)
        if (r.op == "text" || !r.text.empty()) return r.font_family + " " + std::to_string(int(r.font_size * 10));
    return "no text";
}

}  // namespace

TEST_F(GraphicsTest, FontsFallBackToSansSerifWhenTheirFileIsMissingOrMisnamed) {
    char tmpl[] = "/tmp/jexa_fonts_XXXXXX";
    std::string docs = mkdtemp(tmpl);
    std::string fonts = docs + "/Prepar3D v5 Add-ons/Jexa737VIZ/Jexa/737VIZ/Fonts";
    std::string cmd = "mkdir -p '" + fonts + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    setenv("JEXA_DOCUMENTS", docs.c_str(), 1);
    start();
    // Taken before the first pre-initialise; the same count after the disconnect shows that the
    // fonts, brushes and surfaces made in between are gone.
    int32_t live = plat::gfx::live_object_count();
    service(plat::kServicePreInitialize);   // an empty Fonts folder
    for (plat::gfx::FontFamily f : g_font_families) EXPECT_EQ(f, nullptr);
    // Every renderer's text goes to the generic family at the sizes it asked for.
    for (int32_t family : {kFontDu, kFontHud, kFontPfdBold, kFontPfdSmall}) {
        // The caller owns the font and hands it back with gdip_font_free, also when it is the
        // fallback.
        plat::gfx::Font font = du_font_create(family, 17.5f);
        EXPECT_EQ(text_font(font), "DejaVu Sans 175") << family;
        gdip_font_free(font);
    }
    plat::gfx::Font cdu = du_font_create(kFontCdu, 23.0f);
    EXPECT_EQ(text_font(cdu), "DejaVu Sans 230");
    gdip_font_free(cdu);
    // Freeing a null font must do nothing.
    gdip_font_free(nullptr);
    service(plat::kServiceDisconnect);
    EXPECT_EQ(plat::gfx::live_object_count(), live);
    // The CDU file copied under the DU name is another family: refused; the others load and are used.
    cmd = "/usr/bin/python3 " + std::string(JEXA_SOURCE_DIR) + "/scripts/make_fonts.py '" + fonts +
          "' > /dev/null 2>&1 && cp '" + fonts + "/Jexa737VIZ_CDU.ttf' '" + fonts + "/Jexa737VIZ_DU.ttf'";
    if (std::system(cmd.c_str()) != 0) GTEST_SKIP() << "font script did not run";
    service(plat::kServicePreInitialize);
    plat::gfx::Font du = du_font_create(kFontDu, 14.0f);
    // The DU file is there but refused, so its text still goes to the generic family.
    EXPECT_EQ(text_font(du), "DejaVu Sans 140");
    gdip_font_free(du);
    plat::gfx::Font pfd = du_font_create(kFontPfdBold, 21.0f);
    // A family that did load is used under its own name, so one refused file does not push the
    // others to the fallback.
    EXPECT_EQ(text_font(pfd), "Jexa737VIZ_PFD_W_B 210");
    gdip_font_free(pfd);
    module_deinit();
    std::system(("rm -rf '" + docs + "'").c_str());
}
