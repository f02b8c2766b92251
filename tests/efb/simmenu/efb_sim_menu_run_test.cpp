// The captain's EFB through jexa-sim with the manager's block (data/scenarios/efb_sim_menu.txt): SIM MENU arms
// "No.2 Engine Flame Out" at once and PANEL STYLE puts the ND's heading on top; the block at the run's end holds
// both, and the snapshots show SET FAILURE with the failure active and the ND group with its new choice.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "platform/gfx.h"
#include "support/sim_run.h"

namespace efb_sim_menu_run_test {

namespace {

namespace gfx = plat::gfx;

constexpr size_t kRecord = 441040;
// Entries are 104 bytes apart, so entry 53 starts at 429388 + 5512 = 434900. Within an entry the
// name comes first, the armed byte is at 64 and the countdown at 68.
constexpr size_t kFailureEntry = 429388 + 104 * 53;
constexpr size_t kHeadingUp = 427432 + 80;

// The three tests all ask for this same run and differ only in which of its outputs they read: the
// dumped block or one of two snapshots.
const sim_run::Shared& sim_menu_run() {
    return sim_run::shared_run(
        {sim_run::scenario_file("efb_sim_menu.txt"), 345, "--companion --dump-manager '@RUN@/manager.bin'"});
}

// Owns the device context made from a snapshot and deletes it on destruction. Build it in place
// and don't copy it, since a copy would delete the same context again.
struct Screen {
    gfx::Dc dc;
    explicit Screen(const std::string& path) : dc(gfx::create_dc_from_png(path.c_str())) {}
    ~Screen() { gfx::delete_dc(dc); }
    // The mask drops the top byte, so the colour tests compare red, green and blue only.
    uint32_t at(int x, int y) const { return gfx::dc_pixel(dc, x, y) & 0xffffff; }
    // Counts the pixels that pass the test from (x, y) up to but not including x + w and y + h.
    int matching(int x, int y, int w, int h, bool (*test)(uint32_t)) const {
        int n = 0;
        for (int py = y; py < y + h; ++py)
            for (int px = x; px < x + w; ++px) n += test(at(px, py));
        return n;
    }
};

bool white(uint32_t v) { return (v & 0xff) > 200 && ((v >> 8) & 0xff) > 200 && ((v >> 16) & 0xff) > 200; }
bool cyan(uint32_t v) { return ((v >> 16) & 0xff) < 120 && ((v >> 8) & 0xff) > 150 && (v & 0xff) > 150; }
bool green(uint32_t v) { return ((v >> 16) & 0xff) < 100 && ((v >> 8) & 0xff) > 150 && (v & 0xff) < 100; }
// Grey needs three equal channels between 61 and 139, so a slight tint fails as surely as black or
// white.
bool grey(uint32_t v) {
    const int r = (v >> 16) & 0xff, g = (v >> 8) & 0xff, b = v & 0xff;
    return r == g && g == b && r > 60 && r < 140;
}

TEST(EfbSimMenuRun, TheBlockHoldsTheArmedFailureAndTheNewOption) {
    const sim_run::Shared& run = sim_menu_run();
    // Checked before any output is read, so a failed run reports its own problem and not a missing
    // file.
    ASSERT_EQ(run.status, 0) << run.problem;
    const std::string block = run.file("manager.bin");
    ASSERT_EQ(block.size(), kRecord);
    EXPECT_STREQ(block.c_str() + kFailureEntry, "No.2 Engine Flame Out");
    EXPECT_EQ(uint8_t(block[kFailureEntry + 64]), 1);
    int32_t countdown;
    std::memcpy(&countdown, block.data() + kFailureEntry + 68, sizeof countdown);
    EXPECT_EQ(countdown, -1);
    EXPECT_EQ(uint8_t(block[kHeadingUp]), 1);
    // No other failure was armed on the way.
    for (int32_t s = 0; s < 112; ++s)
        if (s != 53) {
            // All 112 entries lie inside the block: the last one ends at 429388 + 11648 = 441036,
            // below the 441040 bytes checked above.
            EXPECT_EQ(uint8_t(block[429388 + 104 * s + 64]), 0) << s;
        }
}

TEST(EfbSimMenuRun, SetFailureShowsTheActiveFailure) {
    const sim_run::Shared& run = sim_menu_run();
    ASSERT_EQ(run.status, 0) << run.problem;
    Screen s((run.dir / "out/EFB1_Screen_POPUP_f00252.png").string());
    ASSERT_NE(s.dc, nullptr);
    // The colour counts are lower bounds over a region, so small changes in how the text is
    // rendered don't fail the test.
    EXPECT_GT(s.matching(100, 20, 250, 20, white), 60) << "the failure's name";
    EXPECT_GT(s.matching(70, 110, 310, 20, white), 100) << "the status line";
    EXPECT_TRUE(grey(s.at(180, 225))) << "option 1's face";
    EXPECT_GT(s.matching(62, 240, 24, 20, green), 10) << "option 1 chosen";
    EXPECT_GT(s.matching(253, 218, 137, 64, cyan), 200) << "option 2 disabled";
    // This point lies inside option 2's box; option 1's matching point at x 180 is grey, so the
    // two faces must differ.
    EXPECT_FALSE(grey(s.at(380, 225)));
}

TEST(EfbSimMenuRun, NdGroupMarksHdgOnTop) {
    const sim_run::Shared& run = sim_menu_run();
    ASSERT_EQ(run.status, 0) << run.problem;
    Screen s((run.dir / "out/EFB1_Screen_POPUP_f00340.png").string());
    ASSERT_NE(s.dc, nullptr);
    EXPECT_GT(s.matching(238, 78, 24, 24, green), 20) << "HDG On Top";
    // Exactly zero is required here, because any green would mean the old choice is still marked.
    EXPECT_EQ(s.matching(14, 78, 24, 24, green), 0) << "TRK On Top";
    EXPECT_TRUE(grey(s.at(150, 80)));
}

}  // namespace

}  // namespace efb_sim_menu_run_test
