// AIII through jexa-sim on the KSEA 16L ILS: the captain's HGS MODES page as the approach goes on, from AIII
// that may only be armed, to AIII proposed once both receivers hold the beams, to AIII in use after its key, and
// kept down to the flare; and the HGS field of the first officer's PFD reading AIII, then FLARE.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/gfx.h"
#include "support/sim_run.h"

namespace gfx = plat::gfx;

namespace hgs_run_test {

namespace {

// The approach flight's own run, which its autoflight test reads too.
const sim_run::Shared& approach() {
    return sim_run::shared_run(
        {sim_run::scenario_file("approach.txt"), 6400, "--companion --trace '@RUN@/trace.csv'", sim_run::kSystemOnly});
}

// One row's 24 characters, and its colour codes, of the CDU text written at the frame.
struct CduScreen {
    std::string all;
    std::string row(int r) const { return all.substr(static_cast<size_t>(r) * 25, 24); }
    std::string colours(int r) const { return all.substr(static_cast<size_t>(28 + r) * 25, 24); }
};

CduScreen screen_at(const sim_run::Shared& run, int frame) {
    char name[32];
    std::snprintf(name, sizeof name, "out/CDU1_%05d.txt", frame);
    return {run.file(name)};
}

// The same flight with the first officer's PFD drawn, whose unit shows the flight information panel (and its HGS
// field) in its second half, written with AIII in use and in the flare, the run ending there; and the head-up
// display on the approach at about 500 ft and in the flare.
const sim_run::Shared& approach_fo_pfd() {
    return sim_run::shared_run({sim_run::scenario_file("approach.txt") +
                                    "at 2700 snapshot PFD_FO\n"
                                    "at 4600 snapshot HUD\n"
                                    "at 5380 snapshot PFD_FO\n"
                                    "at 5380 snapshot HUD\n",
                                5381, "--companion", "panel_pfd_fo.cfg"});
}

// The green pixels of a snapshot's rectangle, given in the 700 x 525 frame the picture is scaled from, and the
// frame's columns they span.
struct GreenInk {
    int count = 0, left = 10000, right = -1;
    int width() const { return right < left ? 0 : right - left + 1; }
};

GreenInk green_in(gfx::Dc png, int fx0, int fy0, int fx1, int fy1) {
    const double sx = gfx::dc_width(png) / 700.0, sy = gfx::dc_height(png) / 525.0;
    const int x0 = int(fx0 * sx + 0.5), x1 = int(fx1 * sx + 0.5), y0 = int(fy0 * sy + 0.5), y1 = int(fy1 * sy + 0.5);
    GreenInk ink;
    for (int x = x0; x < x1; ++x)
        for (int y = y0; y < y1; ++y) {
            const uint32_t c = gfx::dc_pixel(png, x, y);
            const uint32_t r = c >> 16 & 0xFF, g = c >> 8 & 0xFF, b = c & 0xFF;
            if (g > 0x80 && r < 0x80 && b < 0x80) {
                ++ink.count;
                ink.left = std::min(ink.left, int(x / sx + 0.5));
                ink.right = std::max(ink.right, int(x / sx + 0.5));
            }
        }
    return ink;
}

}  // namespace

TEST(AiiiRun, AiiiProposedOnTheLocalizerThenEngagedByItsKey) {
    const sim_run::Shared& run = approach();
    ASSERT_EQ(run.status, 0) << run.problem;
    struct Case {
        int frame;
        const char* pri_row;
        const char* aiii_row;
    };
    const Case cases[] = {
        {972, " PRI", "<AIII ARM"},   // on the intercept: only arming
        {2500, " PRI", "<AIII    "},  // on both beams: proposed, the key engages
        {2602, " PRI", " AIII    "},  // counting down to engagement
        {2700, "<PRI", " AIII    "},  // in use
        {5380, "<PRI", " AIII    "},  // still in use in the flare, no fallback on the way down
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        const CduScreen s = screen_at(run, c.frame);
        ASSERT_EQ(s.all.size(), sim_run::kCduTextBytes);
        EXPECT_EQ(s.row(0).substr(8, 9), "HGS MODES");
        EXPECT_EQ(s.row(2).substr(0, 4), c.pri_row);
        EXPECT_EQ(s.row(8).substr(0, 9), c.aiii_row);
    }
    for (int frame : {2700, 5380}) EXPECT_EQ(screen_at(run, frame).colours(8).substr(1, 4), "4444") << frame;
}

// The HGS field beside the first officer's PFD: AIII on its first row, boxed as it has just engaged; in the flare
// FLARE on the second row, wider than AIII, boxed as it has just come on, and AIII's box gone.
TEST(AiiiRun, PfdHgsFieldReadsAiiiThenFlare) {
    const sim_run::Shared& run = approach_fo_pfd();
    ASSERT_EQ(run.status, 0) << run.problem;
    struct Case {
        int frame;
        bool aiii_boxed, flare;
    };
    for (const Case c : {Case{2700, true, false}, Case{5380, false, true}}) {
        SCOPED_TRACE(c.frame);
        char name[48];
        std::snprintf(name, sizeof name, "out/PFD_FO_FO_IFR_f%05d.png", c.frame);
        gfx::Dc png = gfx::create_dc_from_png((run.dir / name).c_str());
        ASSERT_NE(png, nullptr);
        // The field's rows in the panel at x 465: AIII about y 23.5 in a box from (472, 15) to (534, 30), the
        // second row about 38.5 in a box from (472, 30) to (534, 45); a box's left side tells it apart.
        const GreenInk aiii = green_in(png, 475, 17, 531, 29), row2 = green_in(png, 475, 32, 531, 44);
        const GreenInk aiii_box = green_in(png, 470, 17, 475, 28), row2_box = green_in(png, 470, 33, 475, 43);
        gfx::delete_dc(png);
        EXPECT_GT(aiii.count, 20);
        EXPECT_GT(aiii.width(), 10);
        EXPECT_EQ(aiii_box.count > 10, c.aiii_boxed) << aiii_box.count;
        if (c.flare) {
            EXPECT_GT(row2.count, 20);
            EXPECT_GT(row2.width(), aiii.width() + 8) << "FLARE is longer than AIII";
            EXPECT_GT(row2_box.count, 10);
        } else {
            EXPECT_EQ(row2.count, 0);
            EXPECT_EQ(row2_box.count, 0);
        }
    }
}

// The head-up display in the running module on the ILS: green symbology on a clear surface, the horizon across
// most of its width, and the radio altitude's readout below the boresight changing from the approach to the flare.
TEST(AiiiRun, HudDrawsTheApproachOnAClearSurface) {
    const sim_run::Shared& run = approach_fo_pfd();
    ASSERT_EQ(run.status, 0) << run.problem;
    std::vector<std::string> readouts;
    for (int frame : {4600, 5380}) {
        SCOPED_TRACE(frame);
        char name[48];
        std::snprintf(name, sizeof name, "out/HUD_1_f%05d.png", frame);
        gfx::Dc png = gfx::create_dc_from_png((run.dir / name).c_str());
        ASSERT_NE(png, nullptr);
        ASSERT_EQ(gfx::dc_width(png), 1000);
        EXPECT_EQ(gfx::dc_pixel(png, 2, 2) >> 24, 0u) << "the scene shows through where nothing is drawn";
        EXPECT_EQ(gfx::dc_pixel(png, 500, 700) >> 24, 0u);
        // The horizon of the 3 degree descent: its widest green row in the upper half spans most of the width.
        int widest = 0;
        for (int y = 100; y < 375; ++y) {
            int row = 0;
            for (int x = 0; x < 1000; ++x) {
                const uint32_t c = gfx::dc_pixel(png, x, y);
                if ((c >> 8 & 0xFF) > 0x80 && (c >> 16 & 0xFF) < 0x80) ++row;
            }
            widest = std::max(widest, row);
        }
        EXPECT_GT(widest, 600);
        // The radio altitude's readout under the boresight: pixels 460..540 across, 395..445 down.
        std::string ink;
        for (int y = 395; y < 445; ++y)
            for (int x = 460; x < 540; ++x) ink += (gfx::dc_pixel(png, x, y) >> 8 & 0xFF) > 0x80 ? '#' : '.';
        EXPECT_GT(std::count(ink.begin(), ink.end(), '#'), 50);
        readouts.push_back(ink);
        gfx::delete_dc(png);
    }
    ASSERT_EQ(readouts.size(), 2u);
    EXPECT_TRUE(readouts[0] != readouts[1]) << "the radio altitude falls from the approach to the flare";
}

}  // namespace hgs_run_test
