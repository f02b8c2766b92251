// The two EFBs through jexa-sim: the render thread's pace in the virtual cockpit, the screens while the units are
// off, and EFB.ini written back at shutdown.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "platform/gfx.h"
#include "support/sim_run.h"

namespace efb_run_test {

namespace {

constexpr int kFrames = 190;
constexpr int kViewFrame = 10;

const sim_run::Shared& vc_run() {
    return sim_run::shared_run(
        {"at " + std::to_string(kViewFrame) + " view 2\nat 150 snapshot EFB1_Screen\n", kFrames, "", "panel_vc.cfg"});
}

// The numbers after a summary line's label.
std::vector<long> numbers_after(const std::string& text, const std::string& label) {
    std::vector<long> out;
    const size_t at = text.find(label);
    if (at == std::string::npos) return out;
    std::istringstream line(text.substr(at + label.size(), text.find('\n', at) - at - label.size()));
    std::string word;
    while (line >> word) {
        const size_t digits = word.find_first_of("0123456789");
        if (digits != std::string::npos) out.push_back(std::stol(word.substr(digits)));
    }
    return out;
}

// About eight frames a second per unit (a 25 + 25 + 75 ms cycle), none twice in a tick.
TEST(EfbRun, VirtualCockpitDrawsBothScreensAtTheThreadsPace) {
    const sim_run::Shared& run = vc_run();
    ASSERT_EQ(run.status, 0) << run.problem;
    const std::string summary = run.file("out/summary.txt");
    const std::vector<long> n = numbers_after(summary, "EFB frames drawn");
    ASSERT_EQ(n.size(), 4u) << summary;
    const double seconds = double(kFrames - kViewFrame) / 18.0;
    for (int u = 0; u < 2; ++u) {
        EXPECT_GT(n[u], long(seconds * 7)) << summary;
        EXPECT_LT(n[u], long(seconds * 9)) << summary;
        EXPECT_EQ(n[2 + u], 0) << summary;
    }
}

TEST(EfbRun, AnOffScreenShowsNothingButItsDarkBackground) {
    const sim_run::Shared& run = vc_run();
    ASSERT_EQ(run.status, 0) << run.problem;
    const std::string png = (run.dir / "out/EFB1_Screen_VC_f00150.png").string();
    plat::gfx::Dc dc = plat::gfx::create_dc_from_png(png.c_str());
    ASSERT_NE(dc, nullptr) << png;
    const uint32_t first = plat::gfx::dc_pixel(dc, 0, 0);
    EXPECT_LE(first & 0xff, 14u);
    EXPECT_EQ(first & 0xff, (first >> 8) & 0xff);
    int other = 0;
    for (int y = 0; y < plat::gfx::dc_height(dc); y += 3)
        for (int x = 0; x < plat::gfx::dc_width(dc); x += 3) other += plat::gfx::dc_pixel(dc, x, y) != first;
    EXPECT_EQ(other, 0);
    plat::gfx::delete_dc(dc);
}

TEST(EfbRun, ShutdownWritesBothUnitsSettings) {
    const sim_run::Shared& run = vc_run();
    ASSERT_EQ(run.status, 0) << run.problem;
    const std::string ini = run.file("Documents/Prepar3D v5 Add-ons/Jexa737VIZ/Jexa/737VIZ/EFB.ini");
    for (const char* section : {"[EFB1]", "[EFB2]"}) {
        const size_t at = ini.find(section);
        ASSERT_NE(at, std::string::npos) << ini;
        const size_t end = ini.find("\n[", at + 1);
        const std::string body = ini.substr(at, end == std::string::npos ? std::string::npos : end - at);
        EXPECT_EQ(std::count(body.begin(), body.end(), '='), 12) << body;
        EXPECT_NE(body.find("NearestAirportRunwayLength=1500.00000"), std::string::npos) << body;
    }
}

}  // namespace

}  // namespace efb_run_test
