// The PFD, the ND, the engine display, the lower pages and the flight information panel draw outside the state
// lock from the copy they take under it. Another thread changes records they read, as the simulator's update
// does, but only while it holds the lock, and puts them back before it lets go: a draw that reads only its copy
// never sees a changed value, so every picture drawn beside the writer is the quiet one. A draw that reads a
// live record after letting go of the lock draws a changed picture here (and races the writer under
// ThreadSanitizer).
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <iterator>
#include <mutex>
#include <string>
#include <thread>

#include "base/state_lock.h"
#include "displays/engine/engine_display.h"
#include "displays/lower/lower_pages.h"
#include "displays/nd/nd.h"
#include "systems/engines.h"
#include "systems/fuel.h"
#include "systems/hydraulics.h"
#include "pfd_fixture.h"

namespace {

using namespace pfd_test;

// What one draw's calls did, as text: every field a picture depends on.
std::string picture(const std::vector<plat::gfx::DrawRecord>& rs) {
    std::string out;
    char buf[64];
    for (const plat::gfx::DrawRecord& r : rs) {
        out += r.op + ' ' + r.text + ' ' + r.font_family;
        std::snprintf(buf, sizeof buf, " %08x %g %g %d %d:", r.argb, r.width, r.font_size, r.align, r.ok);
        out += buf;
        for (const plat::gfx::PointF& p : r.points) {
            std::snprintf(buf, sizeof buf, " %.3f,%.3f", p.x, p.y);
            out += buf;
        }
        for (float d : r.dash) {
            std::snprintf(buf, sizeof buf, " d%g", d);
            out += buf;
        }
        out += '\n';
    }
    return out;
}

// The draws the writer runs beside, each as the frame renderer calls it.
struct Draw {
    const char* name;
    void (*draw)(plat::gfx::Graphics g);
};
const Draw kDraws[] = {
    {"PFD", [](plat::gfx::Graphics g) { draw_pfd(g, 0, 0, 0, 0, 0, 2); }},
    {"ND", [](plat::gfx::Graphics g) { draw_nd(g, 0, 0, 0, 0, 0, 4); }},
    {"engine display", [](plat::gfx::Graphics g) { draw_engine_display(g, 0, 0, 0, 1); }},
    {"HYDRAULIC page", [](plat::gfx::Graphics g) { draw_hydraulic_page(g, 0, 0, 0); }},
    {"N1 SET page", [](plat::gfx::Graphics g) { draw_n1_speed_ref_page(g, 0, 0, 1); }},
    {"flight information panel", [](plat::gfx::Graphics g) { draw_flight_info_panel(g, 0, 0, 1); }},
};
constexpr size_t kDrawCount = std::size(kDraws);
using Pictures = std::array<std::string, kDrawCount>;

// The numeric tokens the writer changes (an ident token's value is its text's address).
constexpr int32_t kChangedTokens[] = {kTokEngine1N1, kTokEngine2N1, kTokEngine1Egt, kTokGroundSpeed, kTokMach,
                                      kTokOutsideAirTemp, kTokZuluSecond};

// The records the writer changes: each draw reads some, and each change shows in its picture.

struct Changed {
    double tokens[std::size(kChangedTokens)];
    double pfd_heading[2], map_heading, fuel_qty_1, hyd_a_qty, n1_set_both;
    int32_t mcp_altitude;
    uint8_t n1_exceed_shown;

    void keep() {
        for (size_t i = 0; i < std::size(kChangedTokens); ++i) tokens[i] = token_record(kChangedTokens[i])->value.n;
        pfd_heading[0] = g_pfd_heading[0];
        pfd_heading[1] = g_pfd_heading[1];
        map_heading = g_map_heading[0];
        fuel_qty_1 = g_fuel_qty_1;
        hyd_a_qty = g_hyd_a_qty;
        n1_set_both = g_n1_set_both;
        mcp_altitude = g_mcp_altitude;
        n1_exceed_shown = g_n1_exceed_shown[0];
    }
    static void change() {
        for (int32_t t : kChangedTokens) token_record(t)->value.n += 7.0;
        g_pfd_heading[0] += 40.0;
        g_pfd_heading[1] += 40.0;
        g_map_heading[0] += 40.0;
        g_fuel_qty_1 += 800.0;
        g_hyd_a_qty -= 0.25;
        g_n1_set_both -= 3.0;
        g_mcp_altitude += 3000;
        g_n1_exceed_shown[0] = !g_n1_exceed_shown[0];
    }
    void put_back() const {
        for (size_t i = 0; i < std::size(kChangedTokens); ++i) token_record(kChangedTokens[i])->value.n = tokens[i];
        g_pfd_heading[0] = pfd_heading[0];
        g_pfd_heading[1] = pfd_heading[1];
        g_map_heading[0] = map_heading;
        g_fuel_qty_1 = fuel_qty_1;
        g_hyd_a_qty = hyd_a_qty;
        g_n1_set_both = n1_set_both;
        g_mcp_altitude = mcp_altitude;
        g_n1_exceed_shown[0] = n1_exceed_shown;
    }
};

class DrawOutsideLock : public drawing::Canvas {
protected:
    void SetUp() override {
        drawing::Canvas::SetUp();
        level_flight();
        g_map_heading[0] = 123.0;
        g_nd_mode[0] = NdMode::kMap;
        g_adiru[0].air_data_valid = 1;
        set_token(kTokGroundSpeed, 250);
        set_token(kTokOutsideAirTemp, 15);
        for (int e = 0; e < 2; ++e) {
            g_eec_powered[e] = 1;
            g_eec_delay_36[e] = g_eec_delay_54[e] = g_eec_delay_72[e] = -1;
        }
        g_engine_secondary_shown = 1;
        set_token(kTokEngine1N1, 85.2);
        set_token(kTokEngine2N1, 84.9);
        set_token(kTokEngine1Egt, (640 + 273.0) * 1.8);
        set_token(kTokEngine2Egt, (655 + 273.0) * 1.8);
        g_fuel_qty_1 = g_fuel_qty_2 = 3000;
        g_fuel_qty_ctr = 4000;
        g_hyd_a_qty = g_hyd_b_qty = 0.9;
        g_n1_set_both = 95.0;
    }

    Pictures draw_all() {
        Pictures p;
        take();
        for (size_t d = 0; d < kDrawCount; ++d) {
            kDraws[d].draw(g);
            p[d] = picture(take());
        }
        return p;
    }
};

TEST_F(DrawOutsideLock, PicturesKeepTheirRecordsWhileAnotherThreadChangesThem) {
    const Pictures quiet = draw_all();
    {
        // The pictures repeat, and the writer's changes show in each, so a draw that read them would be seen.
        const Pictures again = draw_all();
        Changed kept;
        kept.keep();
        Changed::change();
        const Pictures changed = draw_all();
        kept.put_back();
        for (size_t d = 0; d < kDrawCount; ++d) {
            EXPECT_EQ(again[d], quiet[d]) << kDraws[d].name;
            EXPECT_NE(changed[d], quiet[d]) << kDraws[d].name;
        }
    }

    std::atomic<bool> stop{false};
    std::atomic<int> changes{0};
    std::thread writer([&] {
        Changed kept;
        while (!stop.load()) {
            {
                std::lock_guard<std::recursive_mutex> lock(g_state_mutex);
                kept.keep();
                Changed::change();
                // Held a while, as an update is: the draws that go on meanwhile are outside the lock.
                const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(300);
                while (std::chrono::steady_clock::now() < until) std::this_thread::yield();
                kept.put_back();
            }
            changes.fetch_add(1);
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
    });
    int differing[kDrawCount] = {};
    constexpr int kRounds = 40;
    for (int round = 0; round < kRounds; ++round) {
        const Pictures p = draw_all();
        for (size_t d = 0; d < kDrawCount; ++d) differing[d] += p[d] != quiet[d];
    }
    stop.store(true);
    writer.join();
    EXPECT_GT(changes.load(), kRounds);
    for (size_t d = 0; d < kDrawCount; ++d)
        EXPECT_EQ(differing[d], 0) << kDraws[d].name << " pictures that read a changed record";
}

}  // namespace
