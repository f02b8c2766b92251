// The CDU screen through the module: the render thread composes and draws it, the CDU gauge shows it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "cdu/screen/cdu_screen.h"
#include "fmc/core/scratchpad_messages.h"
#include "gauges/gauge_fixture.h"
#include "sim/module_entry.h"
#include "support/links_fixture.h"

namespace {

class CduFrames : public LinksTest {};

const std::string kIndexTitle = "    INIT/REF INDEX      ";

}  // namespace

TEST_F(CduFrames, TheGaugeShowsWholeScreensWhileMessagesComeAndGo) {
    sim.visible_windows[10185] = true;   // the CDU 1 pop-up
    start();
    system.gauge_callback(&system, plat::kServicePreInitialize, 0);
    Instance cdu("CDU1", "Standard");
    plat::gfx::Dc screen = cdu.dc(3);
    const uint32_t background = plat::gfx::dc_pixel(screen, 0, 0);
    bool shown = false;
    for (int i = 0; i < 2000 && !shown; ++i) {
        update();
        cdu.pre_draw();
        {
            ModuleEntry entry;   // as a key handler reads the screen
            std::string title(g_cdu_text[0][0], 24);
            // Before the first frame the planes are zero; after it every read finds a whole screen.
            if (title[0] != '\0') {
                ASSERT_EQ(title, kIndexTitle);
            }
            if (i % 2)
                scratchpad_message_add(0, 1, "INVALID ENTRY");
            else
                scratchpad_message_remove(0, 1, "INVALID ENTRY");
        }
        for (int x = 0; x < 120 && !shown; ++x)
            for (int y = 30; y < 50 && !shown; ++y) shown = plat::gfx::dc_pixel(screen, x, y) != background;
        plat::advance_clock(56);   // a frame on the manual clock: the render thread takes its steps
    }
    EXPECT_TRUE(shown) << "the CDU gauge never showed the composed screen";
    ModuleEntry entry;
    EXPECT_EQ(std::string(g_cdu_text[0][0], 24), kIndexTitle);
    EXPECT_EQ(std::string(g_cdu_text[0][2], 24), "<IDENT         NAV DATA>");
}
