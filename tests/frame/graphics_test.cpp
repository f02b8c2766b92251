#include <cstdlib>
#include <string>

#include "displays/render_thread.h"
#include "gauges/du_surfaces.h"
#include "frame/graphics.h"
#include "support/links_fixture.h"
#include "surveillance/surveillance.h"

class GraphicsTest : public LinksTest {
protected:
    void service(int32_t id) { system.gauge_callback(&system, id, 0); }
    bool threads_running() { return g_render_thread_run && g_terrain_thread_run && g_wxr_thread_run; }
    bool threads_stopped() { return !g_render_thread_run && !g_terrain_thread_run && !g_wxr_thread_run; }
};

TEST_F(GraphicsTest, DisconnectThenPreInitialiseRestartsTheThreads) {
    start();
    service(plat::kServicePreInitialize);
    EXPECT_EQ(g_graphics_started, 1);
    EXPECT_TRUE(threads_running());
    service(plat::kServicePreInitialize);   // already running: nothing
    EXPECT_TRUE(threads_running());
    g_du_gdi_state[0] = 1;
    g_du_gdi_state[5] = 1;
    service(plat::kServiceDisconnect);
    EXPECT_EQ(g_graphics_started, 0);
    EXPECT_TRUE(threads_stopped());
    EXPECT_EQ(g_du_gdi_state[0], 2);
    EXPECT_EQ(g_du_gdi_state[5], 2);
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
    service(plat::kServicePreInitialize);
    EXPECT_NE(g_font_families[0], nullptr);
    module_deinit();
    std::system(("rm -rf '" + docs + "'").c_str());
}
