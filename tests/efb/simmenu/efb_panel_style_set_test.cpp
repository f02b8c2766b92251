#include <cstddef>
#include <cstring>
#include <vector>

#include "efb/efb_render.h"
#include "links/manager_exchange.h"
#include "links/manager_fields.h"
#include "links/shared_block_records.h"
#include "platform/gfx.h"
#include "state/options.h"
#include "support/efb_rig.h"

namespace {

// The group pages drawn by their renderer and clicked through the screen gauge: what the draw found under the
// pointer is what the click acts on, and SET reaches the module's options through its exchange.
class EfbPanelStyleSet : public EfbRig {
protected:
    std::vector<uint8_t> view = std::vector<uint8_t>(kManagerRecordSize + 1, 0);
    plat::gfx::Dc dc = nullptr;

    void SetUp() override {
        EfbRig::SetUp();
        g_manager_view = view.data();
        publish_options();
        dc = plat::gfx::create_surface_dc(447 * kScale, 591 * kScale);
    }
    void TearDown() override {
        plat::gfx::delete_dc(dc);
        g_manager_view = nullptr;
        EfbRig::TearDown();
    }
    // The screen drawn with the pointer at (x, y), then pressed there.
    void click_drawn(int32_t u, double x, double y) {
        unit(u).pointer_x = x;
        unit(u).pointer_y = y;
        plat::gfx::Graphics g = plat::gfx::graphics_from_dc(dc);
        efb_draw_screen(g, u);
        plat::gfx::graphics_delete(g);
        press(u, x, y);
    }
    static int32_t copy_i32(int32_t u, size_t field) {
        int32_t v;
        std::memcpy(&v, unit(u).manager_copy_ptr + kMgrOptions + field, sizeof v);
        return v;
    }
};

TEST_F(EfbPanelStyleSet, SliderAndChoiceGoToTheModuleOnSetAndNowhereElse) {
    const std::vector<uint8_t> other(unit(1).manager_copy_ptr + kMgrOptions,
                                     unit(1).manager_copy_ptr + kMgrOptions + kMgrOptionsSize);
    unit(0).page_id = 27;
    click_drawn(0, 87, 281);   // NAVIGATION DISPLAY (ND)
    frames(11);
    ASSERT_EQ(unit(0).page_id, 31);
    // HDG On Top, or TRK On Top when the heading is on top already.
    const uint8_t heading_up = g_options.HeadingUp, chosen = heading_up == 1 ? 0 : 1;
    click_drawn(0, chosen == 1 ? 300 : 80, 90);
    EXPECT_EQ(unit(0).manager_copy_ptr[kMgrOptions + offsetof(Options, HeadingUp)], chosen);
    click_drawn(0, 440, 561);  // BACK without SET: the next group opens afresh from the block
    frames(11);
    ASSERT_EQ(unit(0).page_id, 27);
    click_drawn(0, 87, 71);    // GENERAL
    frames(11);
    ASSERT_EQ(unit(0).page_id, 28);
    // The Cockpit slider's track starts 110 left of its centre at 273.5: its middle is 50.
    click_drawn(0, 163.5 + 110, 300);
    EXPECT_EQ(copy_i32(0, offsetof(Options, SoundVolumeCockpitBackground)), 50);
    EXPECT_NE(g_options.SoundVolumeCockpitBackground, 50);
    click_drawn(0, 87, 561);   // SET
    manager_exchange();
    EXPECT_EQ(g_options.SoundVolumeCockpitBackground, 50);
    EXPECT_EQ(g_options.HeadingUp, heading_up);
    EXPECT_TRUE(std::memcmp(other.data(), unit(1).manager_copy_ptr + kMgrOptions, kMgrOptionsSize) == 0);
}

}  // namespace
