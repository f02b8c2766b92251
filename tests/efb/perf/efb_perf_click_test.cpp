// SET P3D FUEL through the click frame: the press flash, then "Done" while the confirmation counts down.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "efb/efb_render.h"
#include "platform/gfx.h"
#include "sim/simconnect_link.h"
#include "support/efb_rig.h"

namespace {

namespace gfx = plat::gfx;

// Clicks the fuel SET button of the weight and balance view and watches its label over the
// following frames. A rig with an open simulator link takes the click; at each check a whole draw
// of unit 0 is recorded on a scratch surface and searched for a text. The link opens after the rig
// is set up and closes before it is torn down.
class PerfClicks : public EfbRig {
protected:
    void SetUp() override {
        EfbRig::SetUp();
        simconnect_open_link();
    }
    void TearDown() override {
        simconnect_close_link();
        EfbRig::TearDown();
    }
    // The texts of one draw of unit 0.
    static std::vector<std::string> texts() {
        gfx::Dc dc = gfx::create_surface_dc(kScale * 447, kScale * 591);
        gfx::dc_start_recording(dc);
        gfx::Graphics g = gfx::graphics_from_dc(dc);
        efb_draw_screen(g, 0);
        gfx::graphics_delete(g);
        std::vector<std::string> out;
        for (const gfx::DrawRecord& r : gfx::dc_take_records(dc))
            if (r.op == "text") out.push_back(r.text);
        gfx::delete_dc(dc);
        return out;
    }
    static bool shows(const char* text) {
        const std::vector<std::string> t = texts();
        return std::find(t.begin(), t.end(), text) != t.end();
    }
};

TEST_F(PerfClicks, SetFuelReadsDoneForItsConfirmation) {
    EfbUnit& u = unit();
    u.page_id = 5;
    u.perf_view = 1;
    u.wb_section = 3;
    ASSERT_TRUE(shows("FUEL"));
    click(0, 184, 400, 280);
    EXPECT_FALSE(shows("Done")) << "flashing";
    frames(11);
    ASSERT_TRUE(shows("Done"));
    int32_t shown = 0;
    // The limit of 100 frames ends the loop if the label never changes back; the range check below
    // then fails.
    while (shows("Done") && shown < 100) {
        frames(1);
        ++shown;
    }
    EXPECT_GE(shown, 50);
    EXPECT_LE(shown, 56);
    EXPECT_TRUE(shows("FUEL"));
}

}  // namespace
