// The chart client stand-in the build ships beside jexa-sim: its sign-in answers the environment, an airport
// request copies the sample airport into the add-on's chart cache and announces it to the simulator's window
// from a thread of its own, and only plain idents name a folder.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>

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

}  // namespace chart_client_test
