// What the host gives as the simulator does, reaching the crew through the running module: SEA's DME distance
// on the PFD and the ND, the headwind of PROGRESS 2/5 from both wind sources, a climb derate lowering the EEC's
// N1 maximum, and the crew oxygen bottle in the SDK block.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "base/geodesy.h"
#include "platform/gfx.h"
#include "support/sim_run.h"

namespace host_inputs_run_test {

namespace {

namespace gfx = plat::gfx;

sim_run::RunInputs inputs_run() {
    return {sim_run::scenario_file("host_inputs.txt"), 201, "--companion --trace '@RUN@/trace.csv'", "panel_2d.cfg"};
}


const std::map<std::string, double>* trace_at(const std::vector<std::map<std::string, double>>& rows, int frame) {
    for (const auto& r : rows)
        if (r.at("frame") == frame) return &r;
    return nullptr;
}

// The station file's DME of that ident: false when it has none.
bool dme_position(const std::string& ident, double* lat, double* lon) {
    std::ifstream in(std::string(JEXA_SOURCE_DIR) + "/data/Simulator/nav_stations.txt");
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string kind, name;
        double mhz;
        if (words >> kind >> name >> mhz >> *lat >> *lon && kind == "DME" && name == ident) return true;
    }
    return false;
}

// Reads the distance a display unit draws as "DME" and a right-aligned "%.1f" in the DU font at 10.8 (frame
// units, the element 696 x 521 for the 700 x 525 frame): each candidate is drawn with the label the same way on
// a scratch surface, and the one whose lit pixels differ least from the snapshot's within the pair's box wins.
struct DmeReading {
    double nm = -1.0;
    int differing = -1;   // the winner's
    int runner_up = -1;   // the best of the other values
};

DmeReading read_dme(gfx::Dc shot, float label_x, float label_y, float value_x, float value_y) {
    DmeReading out;
    const std::string fonts = std::string(JEXA_SOURCE_DIR) + "/data/Documents/Prepar3D v5 Add-ons/Jexa737VIZ/Jexa/737VIZ/Fonts/";
    gfx::FontFamily family = gfx::font_family_from_file((fonts + "Jexa737VIZ_DU.ttf").c_str());
    if (!family) return out;
    gfx::Font label_font = gfx::font_create(family, 9.5f), value_font = gfx::font_create(family, 10.8f);
    const int32_t w = gfx::dc_width(shot), h = gfx::dc_height(shot);
    const float sx = float(w) / 700.0f, sy = float(h) / 525.0f;
    const int32_t x0 = int32_t((label_x - 2) * sx), x1 = int32_t((value_x + 3) * sx);
    const int32_t y0 = int32_t((value_y - 15) * sy), y1 = int32_t((value_y + 3) * sy);
    // The text's colour: the greenest pixel of the box; a pixel is lit above half its green.
    uint32_t peak = 0;
    for (int32_t y = y0; y < y1; ++y)
        for (int32_t x = x0; x < x1; ++x)
            if ((gfx::dc_pixel(shot, x, y) >> 8 & 0xFF) > (peak >> 8 & 0xFF)) peak = gfx::dc_pixel(shot, x, y);
    const uint32_t half = (peak >> 8 & 0xFF) / 2;
    auto lit = [half](uint32_t argb) { return (argb >> 8 & 0xFF) > half; };

    gfx::Dc scratch = gfx::create_surface_dc(w, h);
    gfx::Graphics g = gfx::graphics_from_dc(scratch);
    gfx::scale_transform(g, sx, sy);
    gfx::Brush brush = gfx::brush_solid(peak | 0xFF000000u);
    std::vector<int> differing(1000);
    for (int tenths = 0; tenths < 1000; ++tenths) {
        gfx::fill_rect(scratch, x0, y0, x1 - x0, y1 - y0, 0xFF000000u);
        char text[16];
        std::snprintf(text, sizeof text, "%.1f", tenths / 10.0);
        gfx::draw_string(g, "DME", label_font, label_x, label_y, gfx::kAlignLeftBottom, brush);
        gfx::draw_string(g, text, value_font, value_x, value_y, gfx::kAlignRightBottom, brush);
        int n = 0;
        for (int32_t y = y0; y < y1; ++y)
            for (int32_t x = x0; x < x1; ++x) n += lit(gfx::dc_pixel(shot, x, y)) != lit(gfx::dc_pixel(scratch, x, y));
        differing[tenths] = n;
    }
    int best = 0;
    for (int i = 1; i < 1000; ++i)
        if (differing[i] < differing[best]) best = i;
    out.nm = best / 10.0;
    out.differing = differing[best];
    for (int i = 0; i < 1000; ++i)
        if (i != best && (out.runner_up < 0 || differing[i] < out.runner_up)) out.runner_up = differing[i];
    gfx::brush_delete(brush);
    gfx::graphics_delete(g);
    gfx::delete_dc(scratch);
    gfx::font_delete(label_font);
    gfx::font_delete(value_font);
    gfx::font_family_delete(family);
    return out;
}

}  // namespace

// NAV 1 on SEA with the left VOR/ADF selector at VOR: the PFD's and the ND's lower-left VOR 1 block give the
// distance the host's DME measures, within 0.2 NM of the great-circle distance from the traced position.
TEST(SimRun, HostDmeDistanceOnThePfdAndNd) {
    const sim_run::Shared& run = sim_run::shared_run(inputs_run());
    ASSERT_EQ(run.status, 0) << run.problem;
    const auto rows = sim_run::trace_rows(run.file("trace.csv"));
    const auto* at = trace_at(rows, 158);
    ASSERT_NE(at, nullptr);
    LatLon station{}, aircraft{at->at("lat"), at->at("lon")};
    ASSERT_TRUE(dme_position("SEA", &station.lat, &station.lon));
    const double expected = gc_distance_nm(&aircraft, &station);
    ASSERT_GT(expected, 10.0) << "placed well away from the station";

    struct Case {
        const char* file;
        float label_x, label_y, value_x, value_y;   // frame units
    };
    const Case cases[] = {
        {"out/PFD_CAPT_CAPT_IFR_f00158.png", 243, 518, 286, 519},   // the PFD at 235 in its unit, block at +5
        {"out/ND_CAPT_CAPT_IFR_f00158.png", 8, 518, 51, 519},
    };
    for (const Case& c : cases) {
        gfx::Dc shot = gfx::create_dc_from_png((run.dir / c.file).c_str());
        ASSERT_NE(shot, nullptr) << c.file;
        const DmeReading r = read_dme(shot, c.label_x, c.label_y, c.value_x, c.value_y);
        gfx::delete_dc(shot);
        ASSERT_GE(r.differing, 0) << "the generated fonts are missing";
        EXPECT_NEAR(r.nm, expected, 0.2) << c.file;
        EXPECT_LE(r.differing, 4) << c.file << ": the drawn distance reads " << r.nm;
        EXPECT_GE(r.runner_up, r.differing + 6) << c.file << ": no other value reads as well";
    }
}

// A wind from the nose is a headwind on PROGRESS 2/5 whether the components come from the ambient wind (3000 ft
// above the ground) or, below 2000 ft, from the simulator's body wind (AIRCRAFT WIND X and Z).
TEST(SimRun, HostWindOnTheNoseIsAHeadwindFromBothSources) {
    const sim_run::Shared& run = sim_run::shared_run(inputs_run());
    ASSERT_EQ(run.status, 0) << run.problem;
    const auto rows = sim_run::trace_rows(run.file("trace.csv"));
    struct Case {
        int frame;
        double radio_ft;
    };
    for (const Case c : {Case{160, 3000}, Case{200, 1500}}) {
        const auto* at = trace_at(rows, c.frame);
        ASSERT_NE(at, nullptr) << c.frame;
        EXPECT_NEAR(at->at("agl_ft"), c.radio_ft, 20.0) << c.frame;
        char name[32];
        std::snprintf(name, sizeof name, "out/CDU1_%05d.txt", c.frame);
        const std::string screen = run.file(name);
        ASSERT_EQ(screen.size(), sim_run::kCduTextBytes) << name;
        EXPECT_EQ(sim_run::cdu_row(screen, 0), "           PROGRESS 2/5 ") << c.frame;
        EXPECT_EQ(sim_run::cdu_row(screen, 1), " HEADWIND      CROSSWIND") << c.frame;
        EXPECT_EQ(sim_run::cdu_row(screen, 2).substr(0, 5), "30KT ") << c.frame;
        EXPECT_EQ(sim_run::cdu_row(screen, 2).substr(19), "  0KT") << c.frame << ": no crosswind";
    }
}

// CLB-2 in the climb lowers the N1 LIMIT page's climb limit by 6 (below 10,000 ft) and with it the EEC's N1
// maximum: the levers, held full forward, are stopped again lower, once, and stay there.
TEST(SimRun, HostClimbDerateLowersTheEecMaximum) {
    const sim_run::Shared& run = sim_run::shared_run(inputs_run());
    ASSERT_EQ(run.status, 0) << run.problem;
    const std::string before = run.file("out/CDU1_00175.txt"), after = run.file("out/CDU1_00185.txt");
    ASSERT_EQ(before.size(), sim_run::kCduTextBytes);
    ASSERT_EQ(after.size(), sim_run::kCduTextBytes);
    EXPECT_EQ(sim_run::cdu_row(before, 0), "      N1 LIMIT      1/1 ");
    double clb[2][2];
    ASSERT_EQ(std::sscanf(sim_run::cdu_row(before, 8).c_str(), "<CLB %lf/ %lf", &clb[0][0], &clb[0][1]), 2) << sim_run::cdu_row(before, 8);
    ASSERT_EQ(std::sscanf(sim_run::cdu_row(after, 8).c_str(), "<CLB %lf/ %lf", &clb[1][0], &clb[1][1]), 2) << sim_run::cdu_row(after, 8);
    for (int e = 0; e < 2; ++e) EXPECT_NEAR(clb[1][e], clb[0][e] - 6.0, 0.11) << e;
    EXPECT_EQ(sim_run::cdu_row(before, 12), "<CLB-1            CLB-2>");
    EXPECT_EQ(sim_run::cdu_row(after, 12), "<CLB-1      <SEL> CLB-2>");

    // Each lever's set events from the module after the throttles went full forward: the stop at the EEC's
    // maximum, then the lower one after CLB-2, and nothing else; the lever stays at the lower stop.
    const auto keys = sim_run::key_lines(run.log());
    const auto rows = sim_run::trace_rows(run.file("trace.csv"));
    const auto* held = trace_at(rows, 185);
    ASSERT_NE(held, nullptr);
    struct Lever {
        unsigned set_event;
        const char* column;
    };
    for (const Lever lever : {Lever{65820, "lever1"}, Lever{65821, "lever2"}}) {
        std::vector<sim_run::KeyLine> sets;
        for (const auto& k : keys)
            if (k.id == lever.set_event && k.frame >= 164) sets.push_back(k);
        ASSERT_EQ(sets.size(), 2u) << lever.column;
        EXPECT_LT(sets[0].frame, 177) << lever.column;
        EXPECT_GE(sets[1].frame, 177) << lever.column;
        EXPECT_LT(sets[1].frame, 185) << lever.column;
        EXPECT_LT(sets[1].value, sets[0].value - 300) << lever.column << ": a lower stop";
        EXPECT_GT(sets[1].value, 0) << lever.column;
        EXPECT_NEAR(held->at(lever.column), sets[1].value / 16384.0, 0.002) << lever.column << ": held at the new stop";
    }
}

// The crew oxygen bottle starts full and stays so on the ground: 1850 psi in the SDK state block (a double at
// offset 56), in both of the demo's dumps.
TEST(SimRun, DemoCrewOxygenInTheSdkBlock) {
    const sim_run::Shared& run = sim_run::shared_run(sim_run::demo_flight());
    ASSERT_EQ(run.status, 0) << run.problem;
    for (int frames : {40, 242}) {
        const std::string sdk = run.file(sim_run::sdk_after(frames));
        ASSERT_GE(sdk.size(), 3240u) << frames;
        double psi;
        std::memcpy(&psi, sdk.data() + 56, sizeof psi);
        EXPECT_EQ(psi, 1850.0) << frames;
    }
}

}  // namespace host_inputs_run_test
