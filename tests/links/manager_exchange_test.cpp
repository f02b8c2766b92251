/*
 * Plays the manager's side of the shared block against manager_exchange, with a fake simulator and
 * a recorder in place of the state files. A test writes a record and its request or changed flag
 * into the block, calls manager_exchange once per update, then checks the module's globals and the
 * answer left in the block. Loads run on a separate thread, so tests wait for that thread before
 * they read the recorder. Saves are finished when the call returns.
 */
#include "links/manager_exchange.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <thread>

#include "animation/animation.h"
#include "autoflight/autoflight_entries.h"
#include "autoflight/cruise_automation.h"
#include "controls/ground_items.h"
#include "controls/panel_switches.h"
#include "frame/gauge_table.h"
#include "sim/gauge_api.h"
#include "sim/module_context.h"
#include "links/shared_blocks.h"
#include "sim/sim_mirror.h"
#include "base/state_lock.h"
#include "state_file_recorder.h"
#include "support/fake_sim.h"
#include "systems/failures.h"
#include "fmc/core/fmc_values.h"
#include "fmc/route/route_list.h"
#include "gauges/key_assignments.h"
#include "systems/failure_scheduler.h"

namespace {

class ManagerExchange : public ::testing::Test {
protected:
    fake::Sim sim;
    uint8_t* view = nullptr;

    void SetUp() override {
        // The module's simulator calls go through this table, so it must point at the fake before
        // anything is exchanged; the key events checked below arrive that way.
        ImportTable.entries[0].table = &sim.api;
        sim.create_companion_blocks();
        // The block has to exist before it can be opened, and opening it is what sets
        // g_manager_view. If the view is null, the fatal assertion in SetUp keeps the test body
        // from running.
        shared_block_open(kBlockManager);
        view = g_manager_view;
        ASSERT_NE(view, nullptr);
        failure_slots_reset();
    }
    void TearDown() override {
        // The loader is joined first, so that no thread is still at work when the block and the
        // fake simulator go away.
        manager_exchange_join_loader();
        shared_block_close(kBlockManager);
        sim.remove_companion_blocks();
    }
    int32_t i32(size_t offset) const { return read_i32(view + offset); }
    void set_i32(size_t offset, int32_t v) { write_i32(view + offset, v); }
    // Clearing the field first ends the name with a zero and removes the rest of a longer earlier
    // one. The name must be shorter than kMgrRequestNameSize, as its length is not checked here.
    void request(int32_t kind, const char* name) {
        set_i32(kMgrRequest, kind);
        std::memset(view + kMgrRequestName, 0, kMgrRequestNameSize);
        std::memcpy(view + kMgrRequestName, name, std::strlen(name));
    }
    // Polls for about two seconds at least before joining, so the recorder's list is complete when
    // a test reads it.
    void wait_for_loader() {
        for (int i = 0; i < 2000 && g_state_loading; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        manager_exchange_join_loader();
    }
};

}  // namespace

TEST_F(ManagerExchange, OptionsThenRequestTakeTwoUpdates) {
    Options o{};
    // Starts from the block's own record, so the fields not set below keep what the block already
    // held.
    std::memcpy(&o, view + kMgrOptions, sizeof o);
    g_options.ACARS = 1;
    o.ACARS = 0;
    o.MuteOnLostFocus = 0;
    g_options.MuteOnLostFocus = 1;
    std::memcpy(view + kMgrOptions, &o, sizeof o);
    set_i32(kMgrOptionsChanged, 1);
    request(2, "Saved");

    // Changed options take up the whole update; the request stays at 2 until the next call.
    manager_exchange();
    EXPECT_EQ(g_options.ACARS, 0);
    EXPECT_EQ(g_options.MuteOnLostFocus, 1);   // the module keeps its own
    EXPECT_EQ(i32(kMgrOptionsChanged), 0);
    EXPECT_EQ(i32(kMgrRequest), 2);
    EXPECT_TRUE(state_file_calls().empty());

    manager_exchange();
    ASSERT_EQ(state_file_calls().size(), 1u);
    EXPECT_EQ(state_file_calls()[0].kind, 's');
    EXPECT_EQ(state_file_calls()[0].name, "Saved");
    EXPECT_EQ(state_file_calls()[0].mode, 3);
    EXPECT_EQ(i32(kMgrRequest), 0);
    EXPECT_EQ(view[kMgrRequestName], 0);
}

// Kinds 1 and 3 are loads and need the wait, while 2 and 4 are saves. Kinds 1 and 2 use mode 3,
// kinds 3 and 4 use mode 1. Kind 3 also stores the route's name in capitals.
TEST_F(ManagerExchange, RequestsReachTheStateFilesWithTheirModes) {
    request(1, "Panel A");
    manager_exchange();
    wait_for_loader();
    request(3, "klax-kjfk");
    manager_exchange();
    wait_for_loader();
    request(4, "ROUTE");
    manager_exchange();
    std::vector<StateFileCall> calls = state_file_calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].kind, 't'); EXPECT_EQ(calls[0].name, "Panel A"); EXPECT_EQ(calls[0].mode, 3);
    EXPECT_EQ(calls[1].kind, 't'); EXPECT_EQ(calls[1].name, "klax-kjfk"); EXPECT_EQ(calls[1].mode, 1);
    EXPECT_EQ(calls[2].kind, 's'); EXPECT_EQ(calls[2].name, "ROUTE"); EXPECT_EQ(calls[2].mode, 1);
    EXPECT_STREQ(g_co_route_name[0], "KLAX-KJFK");
    EXPECT_EQ(g_flight_phase, FlightPhase::Preflight);
}

TEST_F(ManagerExchange, UnsafeNamesAreRefused) {
    // Each name breaks a rule by itself: a path separator, a drive colon, two dots even without a
    // separator, or a wildcard.
    const char* names[] = {"..\\Styles", "a/b", "a\\b", "c:panel", "x..y", "bad*name"};
    for (const char* name : names) {
        request(2, name);
        manager_exchange();
        EXPECT_EQ(i32(kMgrRequest), 0) << name;
        request(1, name);
        manager_exchange();
    }
    // A load started by mistake would record its call late, so the empty list proves something
    // only after this wait.
    wait_for_loader();
    EXPECT_TRUE(state_file_calls().empty());
}

TEST_F(ManagerExchange, NameFillingItsWholeFieldIsRefused) {
    set_i32(kMgrRequest, 2);
    // No zero is left in the field, so the name has no end within it.
    std::memset(view + kMgrRequestName, 'a', kMgrRequestNameSize);
    manager_exchange();
    EXPECT_TRUE(state_file_calls().empty());
    EXPECT_EQ(i32(kMgrRequest), 0);
}

TEST_F(ManagerExchange, SecondLoadWhileOneRunsIsRefusedAndEachKeepsItsName) {
    // The loader needs this mutex, so holding it keeps the first load unfinished while the second
    // is asked for. It must be released before wait_for_loader, or the join would wait for a
    // thread that cannot go on.
    std::unique_lock<std::recursive_mutex> hold(g_state_mutex);   // the main thread inside an update
    request(1, "first");
    manager_exchange();
    request(1, "second");
    manager_exchange();
    EXPECT_STREQ(g_state_load_request.name, "first");
    hold.unlock();
    wait_for_loader();
    // The second request was dropped, not queued: one call is recorded, and a new load is accepted
    // once the first has ended.
    ASSERT_EQ(state_file_calls().size(), 1u);
    EXPECT_EQ(state_file_calls()[0].name, "first");
    request(1, "third");
    manager_exchange();
    wait_for_loader();
    ASSERT_EQ(state_file_calls().size(), 2u);
    EXPECT_EQ(state_file_calls()[1].name, "third");
}

TEST_F(ManagerExchange, FailureCountdownArmsInFramesAndPublishesBack) {
    // Failure entries are 104 bytes apart, with the mode in byte 0 and the countdown as an int32
    // at byte 4. A countdown of 30 becomes 30 * 18 = 540 frames; 0x7fffffff times 18 would
    // overflow, so the timer stops at INT32_MAX.
    uint8_t* entry = view + kMgrFailures + 104 * 5;
    entry[0] = 1;
    write_i32(entry + 4, 30);
    uint8_t* huge = view + kMgrFailures + 104 * 6;
    huge[0] = 1;
    write_i32(huge + 4, 0x7fffffff);
    set_i32(kMgrFailuresChanged, 1);
    manager_exchange();
    EXPECT_EQ(g_failures[5].mode, 1);
    EXPECT_EQ(g_failures[5].timer, 540);
    EXPECT_EQ(g_failures[6].timer, INT32_MAX);
    EXPECT_EQ(i32(kMgrFailuresChanged), 0);

    g_failures[5].timer = -1;   // the scheduler fires it once the timer has run out
    set_failure_active(5, 1);
    manager_exchange();
    EXPECT_EQ(entry[0], 1);
    // The -1 of a fired failure goes back as it is, not divided by 18.
    EXPECT_EQ(read_i32(entry + 4), -1);
}

TEST_F(ManagerExchange, GroundRequestWhileUnbrakedIsRefused) {
    sim.tokens[60] = 1.0;
    token_record(60)->value.n = 1.0;
    Parking_Brake_Lever_Status = 0;
    // Ground items are 32 bytes apart with the state at byte 4, so item 4 is at 132. In the status
    // word 1 asks, 2 answers refused and 0 answers applied.
    write_i32(view + kMgrGround + 4 * 32 + 4, 2);   // ask for item 4
    set_i32(kMgrGroundStatus, 1);
    manager_exchange();
    EXPECT_EQ(i32(kMgrGroundStatus), 2);
    // Refusal also puts the item's real state back into the block, so the manager does not go on
    // showing the 2 it asked for.
    EXPECT_EQ(read_i32(view + kMgrGround + 4 * 32 + 4), 0);
    EXPECT_EQ(g_exterior_items[4].state, 0);
}

TEST_F(ManagerExchange, GroundRequestWhileBrakedIsApplied) {
    token_record(60)->value.n = 1.0;
    Parking_Brake_Lever_Status = 1;
    write_i32(view + kMgrGround + 4 * 32 + 4, 2);
    // Chocks are 16 bytes apart and gear pins one byte, unlike the items; one request applies all
    // three groups.
    view[kMgrGround + kGroundChocks + 16 * 3] = 1;
    view[kMgrGround + kGroundGearPins + 1] = 1;
    set_i32(kMgrGroundStatus, 1);
    manager_exchange();
    EXPECT_EQ(g_exterior_items[4].state, 2);
    EXPECT_EQ(g_ground_covers[3].placed, 1);
    EXPECT_EQ(g_gear_pins[1].fitted, 1);
    EXPECT_EQ(i32(kMgrGroundStatus), 0);
}

TEST_F(ManagerExchange, KeyAssignmentsCopiedAndFlagCleared) {
    KeyAssignment k{};
    std::strcpy(k.name, "GEAR");
    k.enabled = 1;
    k.virtual_key = 71;
    // Records are 304 bytes apart, and a high index such as 1337 shows that the copy reaches far
    // into the table. The changed flag is a single byte here, not an int32.
    std::memcpy(view + kKeyTableOffset + 304 * 1337, &k, sizeof k);
    view[kMgrKeysChanged] = 1;
    manager_exchange();
    EXPECT_EQ(view[kMgrKeysChanged], 0);
    EXPECT_EQ(g_key_assignments[1337].virtual_key, 71);
}

TEST_F(ManagerExchange, PushbackStartReleasesTheBrake) {
    Parking_Brake_Lever_Status = 1;
    PushbackRecord r{12.0, 1, 0, 3, {}};
    std::memcpy(view + kMgrPushback, &r, sizeof r);
    set_i32(kMgrPushbackRequest, 1);
    manager_exchange();
    // Fatal, because the next lines index both events; their order is checked too.
    ASSERT_EQ(sim.key_events.size(), 2u);
    EXPECT_EQ(sim.key_events[0].id, 65752u);
    EXPECT_EQ(sim.key_events[1].id, 66483u);
    EXPECT_EQ(Parking_Brake_Lever_Status, 0);
    EXPECT_EQ(g_parking_brake_release_flag, 1);
    EXPECT_EQ(g_pushback.distance, 12.0);

    r.sim_state = static_cast<int32_t>(PushbackState::kLeft);   // running: a second start only copies the record
    std::memcpy(view + kMgrPushback, &r, sizeof r);
    set_i32(kMgrPushbackRequest, 1);
    manager_exchange();
    EXPECT_EQ(sim.key_events.size(), 2u);
}

TEST_F(ManagerExchange, NoBlockNoAction) {
    // TearDown closes the block a second time, so closing must accept one already closed. The
    // fixture's view is not used after this point.
    shared_block_close(kBlockManager);
    manager_exchange();
    EXPECT_TRUE(state_file_calls().empty());
}

TEST_F(ManagerExchange, CruiseAccelerationSwitchedOffAboveRateOneAsksForRateOne) {
    struct Case {
        double rate;
        uint8_t before, after;
        uint8_t request;
    };
    // The request needs both the option going from 1 to 0 and a rate of at least 2. At 1.5, with
    // the option left on, or with it off all along, nothing is asked.
    for (const Case& c : {Case{2.0, 1, 0, 1}, Case{1.5, 1, 0, 0}, Case{2.0, 1, 1, 0}, Case{4.0, 0, 0, 0}}) {
        SCOPED_TRACE(c.rate);
        g_options.IntelligentCruiseAccelMode = c.before;
        g_sim_rate = c.rate;
        g_sim_rate_request = 0;
        // Target 4 and timer 5 differ from the expected 1 and -1, so values left over from before
        // cannot pass.
        g_sim_rate_target = 4;
        g_sim_rate_step_timer = 5;
        Options o = g_options;
        o.IntelligentCruiseAccelMode = c.after;
        std::memcpy(view + kMgrOptions, &o, sizeof o);
        set_i32(kMgrOptionsChanged, 1);
        manager_exchange();
        EXPECT_EQ(g_sim_rate_request, c.request);
        if (c.request) {
            EXPECT_EQ(g_sim_rate_target, 1);
            EXPECT_EQ(g_sim_rate_step_timer, -1);
        }
    }
    // These are globals, so they are put back for the tests that follow.
    g_options.IntelligentCruiseAccelMode = 0;
    g_sim_rate = 1.0;
    g_sim_rate_request = 0;
}

// The loaders' publishing: the record into the block with state 2, whatever else the manager wrote kept.
TEST_F(ManagerExchange, PublishedOptionsKeepTheRestOfTheBlock) {
    set_i32(kMgrRequest, 0);
    // A marker in the ground area, outside the options: publishing may write only the record and
    // its flag, not a whole block image.
    view[kMgrGround + 3] = 0x5C;
    g_options.UNIT = 1;
    g_options.RAAS_DistanceRemainingLength = 612.5;
    publish_options();
    EXPECT_EQ(std::memcmp(view + kMgrOptions, &g_options, sizeof g_options), 0);
    EXPECT_EQ(i32(kMgrOptionsChanged), kOptionsPublished);
    EXPECT_EQ(view[kMgrGround + 3], 0x5C);
    Options back{};
    // Reading back depends on the published state in the flag, which differs from the 1 the
    // manager writes for its own changes.
    ASSERT_TRUE(manager_published_options(&back));
    EXPECT_EQ(std::memcmp(&back, &g_options, sizeof back), 0);
}

// A rate of 2 and above steps back to 1; 1 to 2, or a rate that is no number, asks nothing.
TEST_F(ManagerExchange, NormalRateRequestByRate) {
    struct Case {
        double rate;
        uint8_t request;
    };
    // Comparing NaN with 2 is false either way round, so the rate must be tested as at least 2; a
    // test for not below 2 would let NaN through.
    for (const Case& c : {Case{1.5, 0}, Case{1.0, 0}, Case{2.0, 1}, Case{4.0, 1}, Case{std::nan(""), 0}}) {
        SCOPED_TRACE(c.rate);
        g_sim_rate = c.rate;
        g_sim_rate_request = 0;
        g_sim_rate_target = 4;
        g_sim_rate_step_timer = 5;
        request_normal_sim_rate();
        EXPECT_EQ(g_sim_rate_request, c.request);
        // Without a request the target and timer must keep their 4 and 5, so a step already under
        // way is not disturbed.
        EXPECT_EQ(g_sim_rate_target, c.request ? 1 : 4);
        EXPECT_EQ(g_sim_rate_step_timer, c.request ? -1 : 5);
    }
    g_sim_rate = 1.0;
    g_sim_rate_request = 0;
}
