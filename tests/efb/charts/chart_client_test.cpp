// The chart client stand-in the build ships beside jexa-sim: its sign-in answers the environment, an airport
// request copies the sample airport into the add-on's chart cache and announces it to the simulator's window
// from a thread of its own, a later one fetches only the charts marked for download, and only plain idents name
// a folder.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "efb/efb_test_util.h"
#include "platform/diag.h"
#include "platform/library.h"
#include "platform/win.h"

namespace chart_client_test {

using InitFn = int32_t (*)(int32_t);
using ReadFn = int32_t (*)(const char16_t*, const char16_t*, int32_t);
using IntFn = int32_t (*)();

struct Seen {
    int messages = 0;
    uint32_t tag = 0, size = 0, mode = 99;
    std::u16string icao;
    int32_t index = 0;
    std::vector<std::pair<uint32_t, int32_t>> announced;   // mode and index of each message, in order
};
Seen g_seen;

intptr_t window_proc(plat::Window, uint32_t msg, uintptr_t, intptr_t lparam) {
    if (msg != plat::kWmCopyData) return 0;
    const auto* cd = reinterpret_cast<const plat::CopyData*>(lparam);
    ++g_seen.messages;
    g_seen.tag = uint32_t(cd->data);
    g_seen.size = cd->size;
    const auto* bytes = static_cast<const uint8_t*>(cd->ptr);
    std::memcpy(&g_seen.mode, bytes, 4);
    const auto* wide = reinterpret_cast<const char16_t*>(bytes + 4);
    g_seen.icao = wide;
    std::memcpy(&g_seen.index, bytes + 20, 4);
    g_seen.announced.emplace_back(g_seen.mode, g_seen.index);
    return 1;
}

class ChartClient : public EfbFolderTest {
protected:
    plat::Library lib = nullptr;
    plat::Window window = nullptr;
    void SetUp() override {
        EfbFolderTest::SetUp();
        g_seen = Seen{};
        lib = plat::load_library((std::string(JEXA_BINARY_DIR) + "/outside/OidcClient.dll").c_str());
        ASSERT_NE(lib, nullptr);
        window = plat::create_window("FS98MAIN", window_proc);
    }
    void TearDown() override {
        unsetenv("JEXA_CHART_INIT");
        plat::free_library(lib);   // answers what its announcements still wait for
        plat::destroy_window(window);
        EfbFolderTest::TearDown();
    }
    template <class Fn>
    Fn fn(const char* name) {
        return reinterpret_cast<Fn>(plat::get_proc_address(lib, name));
    }
    // Runs this thread's loop until the client's announcements of one request have come.
    static void wait_for(size_t messages) {
        for (int i = 0; i < 2000 && g_seen.announced.size() < messages; ++i) {
            plat::run_due_timers();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
};

TEST_F(ChartClient, TheSignInAnswersTheEnvironment) {
    auto init = fn<InitFn>("TerminalChartInit");
    ASSERT_NE(init, nullptr);
    struct Case {
        const char* value;
        int32_t result;
    } cases[] = {{nullptr, 1}, {"2", 2}, {"-1", -1}, {"-2", -2}, {"0", 0}, {"x", 1}, {"", 1}};
    for (const Case& c : cases) {
        if (c.value) setenv("JEXA_CHART_INIT", c.value, 1);
        else unsetenv("JEXA_CHART_INIT");
        EXPECT_EQ(init(0), c.result) << (c.value ? c.value : "unset");
    }
    EXPECT_EQ(fn<IntFn>("TerminalChartGetTokenExpireTime")(), 3600);
}

TEST_F(ChartClient, ARequestCopiesTheAirportAndAnnouncesItFromItsOwnThread) {
    auto read = fn<ReadFn>("TerminalChartReadICAO");
    ASSERT_NE(read, nullptr);
    const std::u16string folder(root.begin(), root.end());
    const int64_t before = plat::read_counter("chart_read_icao_calls", 0);
    EXPECT_EQ(read(folder.c_str(), u"KPDX", 1), 1);
    EXPECT_EQ(plat::read_counter("chart_read_icao_calls", 0), before + 1);
    EXPECT_TRUE(std::filesystem::exists(root + "/EFB/Airport/KPDX/Data.ini"));
    EXPECT_TRUE(std::filesystem::exists(root + "/EFB/Airport/KPDX/Day/KPDX_0.png"));
    EXPECT_EQ(g_seen.messages, 0) << "sent from another thread: it waits for this thread's loop";
    for (int i = 0; i < 2000 && g_seen.messages == 0; ++i) {
        plat::run_due_timers();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(g_seen.messages, 1);
    EXPECT_EQ(g_seen.tag, plat::register_window_message("Jexa737NG_EFB_MSG_SDK"));
    EXPECT_EQ(g_seen.size, 24u);
    EXPECT_EQ(g_seen.mode, 0u);
    EXPECT_EQ(g_seen.icao, u"KPDX");
    EXPECT_EQ(g_seen.index, -1);

    // Idents that are no plain letters and digits name no folder; an airport without charts announces nothing.
    for (const char16_t* bad : {u"..\\X", u"KS", u"K/SEA", u"KSEAKSEA"}) EXPECT_EQ(read(folder.c_str(), bad, 1), -1);
    EXPECT_EQ(read(folder.c_str(), u"KXYZ", 1), 0);
    EXPECT_EQ(plat::read_counter("chart_read_icao_calls", 0), before + 6);
    EXPECT_FALSE(std::filesystem::exists(root + "/EFB/Airport/KXYZ"));
}

TEST_F(ChartClient, ALaterRequestFetchesOnlyTheChartsMarkedForDownload) {
    auto read = fn<ReadFn>("TerminalChartReadICAO");
    ASSERT_NE(read, nullptr);
    const std::u16string folder(root.begin(), root.end());
    const std::string cache = root + "/EFB/Airport/KPDX";
    const std::string index = root + "\\EFB\\Airport\\KPDX\\Data.ini";
    ASSERT_EQ(read(folder.c_str(), u"KPDX", 1), 1);
    wait_for(1);
    auto exists = [&](const char* side, int n) {
        return std::filesystem::exists(cache + "/" + side + "/KPDX_" + std::to_string(n) + ".png");
    };
    auto section = [](int n) { return "Charts." + std::to_string(n); };
    auto mark = [&](int n) { plat::write_private_profile_string(section(n).c_str(), "download", "1", index.c_str()); };
    auto marked = [&](int n) {
        char v[8];
        plat::get_private_profile_string(section(n).c_str(), "download", "", v, sizeof v, index.c_str());
        return std::string(v);
    };
    for (int n : {3, 5, 7})
        for (const char* side : {"Day", "Night"})
            std::filesystem::remove(cache + "/" + side + "/KPDX_" + std::to_string(n) + ".png");
    // A section beyond the sample's charts is marked too: it has no picture to fetch and is not announced.
    plat::write_private_profile_string("Setting", "Items", "40", index.c_str());
    for (int n : {3, 7, 30}) mark(n);

    g_seen.announced.clear();
    EXPECT_EQ(read(folder.c_str(), u"KPDX", 0), 1);
    wait_for(2);
    const std::vector<std::pair<uint32_t, int32_t>> one_by_one{{1u, 3}, {1u, 7}};
    EXPECT_EQ(g_seen.announced, one_by_one);
    EXPECT_EQ(g_seen.icao, u"KPDX");
    for (int n : {3, 7}) EXPECT_TRUE(exists("Day", n) && exists("Night", n)) << n;
    EXPECT_FALSE(exists("Day", 5)) << "an unmarked chart is not fetched";
    for (int n : {3, 7, 30}) EXPECT_EQ(marked(n), "") << n;
    EXPECT_EQ(plat::get_private_profile_int("Setting", "Items", 0, index.c_str()), 40)
        << "the index is not copied again";

    // Nothing marked, or a first request: the whole airport again, announced as one.
    for (int32_t first : {0, 1}) {
        mark(3);
        if (!first) plat::write_private_profile_string("Charts.3", "download", nullptr, index.c_str());
        g_seen.announced.clear();
        EXPECT_EQ(read(folder.c_str(), u"KPDX", first), 1);
        wait_for(1);
        const std::vector<std::pair<uint32_t, int32_t>> whole{{0u, -1}};
        EXPECT_EQ(g_seen.announced, whole) << first;
        EXPECT_TRUE(exists("Day", 5)) << first;
        EXPECT_EQ(plat::get_private_profile_int("Setting", "Items", 0, index.c_str()), 12) << first;
        std::filesystem::remove(cache + "/Day/KPDX_5.png");
    }
    // Only a chart the sample lacks marked: nothing to fetch, nothing announced.
    plat::write_private_profile_string("Setting", "Items", "40", index.c_str());
    mark(30);
    g_seen.announced.clear();
    EXPECT_EQ(read(folder.c_str(), u"KPDX", 0), 0);
    wait_for(1);
    EXPECT_TRUE(g_seen.announced.empty());
}

}  // namespace chart_client_test
