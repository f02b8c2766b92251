/*
 * Runs the module's start-up and shutdown against the fake simulator and checks what they leave
 * behind: folder paths, window message, hook and timers, CDU messages, and the shared blocks
 * exchanged with the companion program. StartupTest does not start the module in its set-up, so a
 * test first prepares the environment variable, tokens, globals or blocks it needs and then calls
 * start(). Some tests go on to module_deinit() to check the way back. Attachment to a block is
 * judged by its leading integer, 1 while attached and 0 when not.
 */
#include <cstring>
#include <filesystem>

#include "fmc/core/cdu_messages.h"
#include "frame/startup.h"
#include "links/manager_exchange.h"
#include "links/message_hook.h"
#include "links/shared_blocks.h"
#include "navdb/database_load.h"
#include "sim/module_context.h"
#include "frame_fixture.h"
#include "support/sim_run.h"
#include "platform/win.h"
#include "systems/electrical.h"
#include "systems/failures.h"
#include "gauges/key_assignments.h"
#include "sim/registered_messages.h"

class StartupTest : public FrameTest {
protected:
    plat::GaugeHeader system = system_instance("NORMAL_8");
    void start() { call(system, 0); }
};

TEST_F(StartupTest, PathsUnderTheDocumentsFolder) {
    setenv("JEXA_DOCUMENTS", "/docs", 1);
    start();
    // The backslash path is appended to the root unchanged, so /docs keeps its forward slash.
    EXPECT_STREQ(g_addon_dir, "/docs\\Prepar3D v5 Add-ons\\Jexa737VIZ\\Jexa\\737VIZ");
    EXPECT_STREQ(g_addon_root, "/docs\\Prepar3D v5 Add-ons\\Jexa737VIZ");
    EXPECT_STREQ(g_navdata_root, "/docs\\Prepar3D v5 Add-ons\\JexaData");
    EXPECT_EQ(std::u16string(g_addon_dir_w), u"/docs\\Prepar3D v5 Add-ons\\Jexa737VIZ\\Jexa\\737VIZ");
}

TEST_F(StartupTest, LinksHooksTimersAndPower) {
    start();
    EXPECT_EQ(g_sim_hwnd, sim.window);
    EXPECT_NE(g_msg_command, 0u);
    // Registering the same string again returns the same number, which is how two programs come to
    // agree on a message.
    EXPECT_EQ(g_msg_command, plat::register_window_message("Jexa737VIZ_MSG_GAU"));
    EXPECT_EQ(g_callwndproc_hook_installed, 1);
    EXPECT_EQ(sim.simconnect_client, "Jexa737VIZ_GAU");
    ASSERT_EQ(sim.subscriptions.size(), 5u);
    EXPECT_EQ(sim.subscriptions[4].second, "Frame");
    EXPECT_TRUE(plat::timer_exists(sim.window, 501));
    EXPECT_TRUE(plat::timer_exists(sim.window, 502));
    for (uint8_t b : g_bus_powered) EXPECT_EQ(b, 1);
    for (uint8_t b : g_circuit_breakers) EXPECT_EQ(b, 1);
    module_deinit();
    EXPECT_FALSE(plat::timer_exists(sim.window, 501));
    EXPECT_EQ(g_callwndproc_hook_installed, 0);
}

TEST_F(StartupTest, MissingDatabasePostsOneMessagePerCduAndLightsTheLamp) {
    start();
    for (int cdu = 0; cdu < 2; ++cdu) {
        EXPECT_EQ(g_cdu_message_counts[cdu][0], 1);
        EXPECT_STREQ(g_cdu_messages[cdu][0][0], "DATA BASE INVALID");
        EXPECT_EQ(g_cdu_msg_lamp[cdu], 2);
        EXPECT_EQ(g_cdu_msg_shown[cdu], 1);
    }
    module_deinit();
    start();
    EXPECT_EQ(g_cdu_message_counts[0][0], 1);   // not added twice
}

TEST_F(StartupTest, FullMessageListGetsNoEntryButTheLampStillLights) {
    // 32 counts as a full list: a further entry would make it 33. The lists are separate, so the
    // other CDU still gets its message.
    g_cdu_message_counts[1][0] = 32;
    start();
    EXPECT_EQ(g_cdu_message_counts[1][0], 32);
    EXPECT_EQ(g_cdu_msg_lamp[1], 2);
    EXPECT_EQ(g_cdu_message_counts[0][0], 1);
}

namespace {

void put_assignment(uint8_t* table, int id, const char* name, int16_t enabled, int32_t key, int32_t mods) {
    KeyAssignment a{};
    std::snprintf(a.name, sizeof a.name, "%s", name);
    a.enabled = enabled;
    a.virtual_key = key;
    a.modifiers = mods;
    // Copied as bytes, because a table offset into the raw block need not be aligned for
    // KeyAssignment.
    std::memcpy(table + kKeyTableOffset + static_cast<size_t>(id) * sizeof a, &a, sizeof a);
}

}  // namespace

TEST_F(StartupTest, ManagerBlockAttachesAndKeyAssignmentsAreCopied) {
    // The blocks must exist, and this test's own entries be written, before start() attaches and
    // copies.
    sim.create_companion_blocks();
    {
        plat::Mapping m = plat::open_file_mapping("Jexa737VIZ_FileMappingObject");
        auto* view = static_cast<uint8_t*>(plat::map_view(m, fake::kManagerBlockSize));
        put_assignment(view, 1405, "Last", 1, 0x41, 3);
        view[kMgrFailures + 111 * kManagerFailureEntrySize] = 1;   // an armed failure left by the manager
        write_i32(view + kMgrFailures + 111 * kManagerFailureEntrySize + kManagerFailureTimerOffset, 30);
        // A name without its terminator stays bounded.
        std::memset(view + kKeyTableOffset + 7 * sizeof(KeyAssignment) + 32, 'x', 255);
        plat::unmap_view(view);
        plat::close_mapping(m);
    }
    start();
    EXPECT_EQ(read_i32(g_manager_view), 1);
    EXPECT_STREQ(g_key_assignments[1405].name, "Last");
    EXPECT_EQ(g_key_assignments[1405].enabled, 1);
    EXPECT_EQ(g_key_assignments[1405].virtual_key, 0x41);
    EXPECT_EQ(g_key_assignments[1405].modifiers, 3);
    // Of the 255 bytes of 'x', 254 survive and the last place holds the terminator.
    EXPECT_EQ(std::strlen(g_key_assignments[7].name), 254u);
    EXPECT_EQ(read_i32(g_sdk_view), 1);
    EXPECT_EQ(read_i32(g_sdk_state), 1);
    module_deinit();
    // Shutdown hands the blocks back detached.
    plat::Mapping m = plat::open_file_mapping("Jexa737VIZ_FileMappingObject");
    auto* view = static_cast<uint8_t*>(plat::map_view(m, fake::kManagerBlockSize));
    EXPECT_EQ(read_i32(view), 0);
    // Entry 111 was armed above with timer 30, entry 0 was not touched here; both must end at 0
    // and -1.
    for (int k : {0, 111}) {
        const uint8_t* entry = view + kMgrFailures + static_cast<size_t>(k) * kManagerFailureEntrySize;
        EXPECT_EQ(entry[0], 0);
        EXPECT_EQ(read_i32(entry + kManagerFailureTimerOffset), -1);
    }
    plat::unmap_view(view);
    plat::close_mapping(m);
    EXPECT_EQ(g_manager_view, nullptr);
}

TEST_F(StartupTest, StillAttachedImageSkipsTheCopy) {
    sim.create_companion_blocks();
    // The module's own image says attached while the block's view still holds 0. Start-up maps the
    // view but neither marks it nor copies from it, so the 99 below survives.
    write_i32(g_manager_image, 1);
    g_key_assignments[3].virtual_key = 99;
    start();
    EXPECT_NE(g_manager_view, nullptr);
    EXPECT_EQ(read_i32(g_manager_view), 0);   // the view was not written
    EXPECT_EQ(g_key_assignments[3].virtual_key, 99);
}

TEST_F(StartupTest, NoCompanionLeavesEveryViewNull) {
    // A marker: were the table filled or cleared without a block, the 99 would be lost.
    g_key_assignments[3].virtual_key = 99;
    start();
    for (const SharedBlock& b : g_shared_blocks) EXPECT_EQ(b.view, nullptr) << b.name;
    EXPECT_EQ(g_key_assignments[3].virtual_key, 99);
}

TEST_F(StartupTest, AirborneAtStartUp) {
    sim.tokens[60] = 0.0;
    start();
    EXPECT_EQ(g_started_airborne, 1);
}

TEST_F(StartupTest, OnTheGroundAtStartUp) {
    sim.tokens[60] = 1.0;
    start();
    EXPECT_EQ(g_started_airborne, 0);
}

TEST_F(StartupTest, DemoDatabaseLoadsAndItsIdentsAreRead) {
    // A copy: the module writes its files (EFB.ini among them) back into the folder at shutdown.
    char tmpl[] = "/tmp/jexa_startup_XXXXXX";
    // mkdtemp writes the final name into tmpl itself, so it has to be a writable array.
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    const std::filesystem::path docs = std::filesystem::path(tmpl) / "Documents";
    sim_run::copy_documents(std::filesystem::path(JEXA_SOURCE_DIR) / "data/Documents", docs);
    setenv("JEXA_DOCUMENTS", docs.c_str(), 1);
    start();
    EXPECT_EQ(g_cdu_message_counts[0][0], 0);
    EXPECT_EQ(g_cdu_message_counts[1][0], 0);
    EXPECT_STREQ(g_cdu_database_ident, "DEMO2512001");
    EXPECT_STREQ(g_cdu_op_program, "U13.0 DEMO");
    EXPECT_STREQ(g_cdu_co_data, "JEXA0001");
    EXPECT_STREQ(g_cdu_supp_data, "SUPP DEMO 01");
    // Shutdown comes before the removal, since it still writes files into the folder.
    module_deinit();
    std::filesystem::remove_all(tmpl);
}
