// The PFD, the ND and the engine display draw outside the state lock from the copy they take under it. Another
// thread changes records the three read, as the simulator's update does, but only while it holds the lock, and
// puts them back before it lets go: a draw that reads only its copy never sees a changed value, so every
// picture drawn beside the writer is the quiet one. A draw that reads a live record after letting go of the lock
// draws a changed picture here (and races the writer under ThreadSanitizer).
#include <atomic>
#include <chrono>
#include <cstdio>
#include <iterator>
#include <mutex>
#include <string>
#include <thread>

#include "base/state_lock.h"
#include "displays/engine/engine_display.h"
#include "displays/nd/nd.h"
#include "systems/engines.h"
#include "systems/fuel.h"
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

struct Pictures {
    std::string pfd, nd, engine;
};

// The records the writer changes: read by each of the three, each change visible in its picture.
// The numeric tokens changed (an ident token's value is its text's address).
constexpr int32_t kChangedTokens[] = {kTokEngine1N1, kTokEngine2N1, kTokEngine1Egt, kTokGroundSpeed, kTokMach,
                                      kTokOutsideAirTemp};

struct Changed {
    double tokens[std::size(kChangedTokens)];
    double pfd_heading[2], map_heading, fuel_qty_1;
    int32_t mcp_altitude;
    uint8_t n1_exceed_shown;

    void keep() {
        for (size_t i = 0; i < std::size(kChangedTokens); ++i) tokens[i] = token_record(kChangedTokens[i])->value.n;
        pfd_heading[0] = g_pfd_heading[0];
        pfd_heading[1] = g_pfd_heading[1];
        map_heading = g_map_heading[0];
        fuel_qty_1 = g_fuel_qty_1;
        mcp_altitude = g_mcp_altitude;
        n1_exceed_shown = g_n1_exceed_shown[0];
    }
    static void change() {
        for (int32_t t : kChangedTokens) token_record(t)->value.n += 7.0;
        g_pfd_heading[0] += 40.0;
        g_pfd_heading[1] += 40.0;
        g_map_heading[0] += 40.0;
        g_fuel_qty_1 += 800.0;
        g_mcp_altitude += 3000;
        g_n1_exceed_shown[0] = !g_n1_exceed_shown[0];
    }
    void put_back() const {
        for (size_t i = 0; i < std::size(kChangedTokens); ++i) token_record(kChangedTokens[i])->value.n = tokens[i];
        g_pfd_heading[0] = pfd_heading[0];
        g_pfd_heading[1] = pfd_heading[1];
        g_map_heading[0] = map_heading;
        g_fuel_qty_1 = fuel_qty_1;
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
        g_nd_mode[0] = 2;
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
    }

    Pictures draw_all() {
        Pictures p;
        take();
        draw_pfd(g, 0, 0, 0, 0, 0, 2);
        p.pfd = picture(take());
        draw_nd(g, 0, 0, 0, 0, 0, 4);
        p.nd = picture(take());
        draw_engine_display(g, 0, 0, 0, 1);
        p.engine = picture(take());
        return p;
    }
};

TEST_F(DrawOutsideLock, PicturesKeepTheirRecordsWhileAnotherThreadChangesThem) {
    const Pictures quiet = draw_all();
    {
        // The writer's changes show in each picture, so a draw that read them would be seen.
        const Pictures again = draw_all();
        EXPECT_EQ(again.pfd, quiet.pfd);
        EXPECT_EQ(again.nd, quiet.nd);
        EXPECT_EQ(again.engine, quiet.engine);
        Changed kept;
        kept.keep();
        Changed::change();
        const Pictures changed = draw_all();
        kept.put_back();
        EXPECT_NE(changed.pfd, quiet.pfd);
        EXPECT_NE(changed.nd, quiet.nd);
        EXPECT_NE(changed.engine, quiet.engine);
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
    int differing[3] = {};
    for (int round = 0; round < 40; ++round) {
        const Pictures p = draw_all();
        differing[0] += p.pfd != quiet.pfd;
        differing[1] += p.nd != quiet.nd;
        differing[2] += p.engine != quiet.engine;
    }
    stop.store(true);
    writer.join();
    EXPECT_GT(changes.load(), 40);
    EXPECT_EQ(differing[0], 0) << "PFD pictures that read a changed record";
    EXPECT_EQ(differing[1], 0) << "ND pictures that read a changed record";
    EXPECT_EQ(differing[2], 0) << "engine display pictures that read a changed record";
}

}  // namespace
