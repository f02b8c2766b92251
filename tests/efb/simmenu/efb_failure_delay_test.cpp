#include <cstring>
#include <vector>

#include "efb/apps/simmenu/efb_failure_names.h"
#include "links/manager_exchange.h"
#include "links/shared_block_records.h"
#include "support/efb_rig.h"
#include "systems/failure_scheduler.h"
#include "systems/failures.h"

namespace {

// Both EFBs set failures through their clicks while the module runs its exchange with the block and its
// failure scheduler each frame, in the frame's order.
class EfbFailureDelay : public EfbRig {
protected:
    std::vector<uint8_t> view = std::vector<uint8_t>(kManagerRecordSize + 1, 0);

    void SetUp() override {
        EfbRig::SetUp();
        g_manager_view = view.data();
        for (int32_t s = 0; s < kEfbFailureSlots; ++s) set_countdown(s, -1);
    }
    void TearDown() override {
        g_manager_view = nullptr;
        EfbRig::TearDown();
    }
    void set_countdown(int32_t s, int32_t v) {
        std::memcpy(view.data() + kEfbFailureEntries + kEfbFailureStride * size_t(s) + kEfbFailureCountdown, &v, 4);
    }
    int32_t countdown(int32_t s) const {
        int32_t v;
        std::memcpy(&v, view.data() + kEfbFailureEntries + kEfbFailureStride * size_t(s) + kEfbFailureCountdown, 4);
        return v;
    }
    uint8_t armed(int32_t s) const { return view[kEfbFailureEntries + kEfbFailureStride * size_t(s) + kEfbFailureArmed]; }
    static void run(int32_t n) {
        for (int32_t i = 0; i < n; ++i) {
            manager_exchange();
            update_failure_scheduler();
            frames(1);
        }
    }
    // SET FAILURE of slot s on unit e with the option and minutes the page took.
    static void set(int32_t e, int32_t s, int32_t option, int32_t minutes) {
        unit(e).page_id = 25;
        unit(e).failure_selected = s;
        unit(e).failure_option = option;
        unit(e).failure_minutes = minutes;
        click(e, 472);
    }
};

TEST_F(EfbFailureDelay, DelaySetOnOneUnitFiresOnTimeWhileTheOtherArmsAnother) {
    constexpr int32_t kFlameOut = 53, kGenerator = 34, kFramesPerMinute = 1080;
    set(0, kFlameOut, 2, 1);
    int32_t frame = 0;
    for (; frame < kFramesPerMinute / 2; ++frame) run(1);
    EXPECT_EQ(armed(kFlameOut), 0);
    EXPECT_GT(countdown(kFlameOut), 0);
    EXPECT_LE(countdown(kFlameOut), 31);
    set(1, kGenerator, 1, -1);
    run(40);
    frame += 40;
    EXPECT_EQ(armed(kGenerator), 1);
    EXPECT_EQ(g_failures[kGenerator].active, 1);
    // Still pending, and counting down, after the other unit's change went through.
    EXPECT_EQ(armed(kFlameOut), 0);
    EXPECT_GE(countdown(kFlameOut), 0);
    EXPECT_LT(countdown(kFlameOut), 30);
    EXPECT_EQ(g_failures[kFlameOut].active, 0);
    while (frame < kFramesPerMinute - 5) {
        run(1);
        ++frame;
    }
    EXPECT_EQ(g_failures[kFlameOut].active, 0);
    run(10);
    EXPECT_EQ(g_failures[kFlameOut].active, 1);
    EXPECT_EQ(g_fail_flameout_2, 1);
    run(1);
    EXPECT_EQ(armed(kFlameOut), 1);
    EXPECT_EQ(countdown(kFlameOut), -1);
}

TEST_F(EfbFailureDelay, ClearingAPendingDelayStopsIt) {
    set(0, 12, 2, 1);
    run(100);
    EXPECT_EQ(g_failures[12].mode, 1);
    set(0, 12, 1, -1);   // its option 1 reads CLEAR while it counts down
    run(40);
    EXPECT_EQ(armed(12), 0);
    EXPECT_EQ(countdown(12), -1);
    run(1200);
    EXPECT_EQ(g_failures[12].active, 0);
}

}  // namespace
