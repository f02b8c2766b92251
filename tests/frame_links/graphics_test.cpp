/*
 * Sends service ids through the module's gauge callback and checks that g_graphics_started and the
 * three thread run flags follow a start, a disconnect and a restart.
 */
#include "displays/render_thread.h"
#include "frame/du_surfaces.h"
#include "frame/graphics.h"
#include "links_fixture.h"
#include "surveillance/surveillance.h"

class GraphicsTest : public LinksTest {
protected:
    void service(int32_t id) { system.gauge_callback(&system, id, 0); }
    // Not the opposite of threads_stopped(): with one or two flags set both return false, so a
    // partial start or stop fails either check.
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
    // Set by hand so that the disconnect has state to change: each 1 must become 2.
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
    // Called with the threads running again, so it must stop them without a disconnect first.
    module_deinit();
    EXPECT_TRUE(threads_stopped());
}
