/*
 * Clicks buttons of unit 0 by their ids and checks what the click handlers do to the simulation.
 * Most results are read from a byte buffer that stands as the manager's block behind
 * g_manager_view, at fixed offsets: a handler writes its values there and raises a request or
 * changed field. Doors, refuel tanks and the unit's own counters are checked directly. Tests clear
 * a request field before a click when they need to tell a new request from an old one.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "efb/efb_files.h"
#include "efb/efb_units.h"
#include "links/manager_fields.h"
#include "links/shared_block_records.h"
#include "sim/sim_state.h"
#include "sim/sim_mirror.h"
#include "support/efb_rig.h"
#include "systems/doors.h"
#include "systems/refuel.h"

namespace {

// Start of row 0, placed so that kMgrFailures itself is that row's active byte at +64, with the
// timer at +68. For failure 7 the row lies 7 * 104 = 728 further on, so its timer is at
// kMgrFailures + 732.
constexpr size_t kFailures = kMgrFailures - 64;
constexpr size_t kFailureStride = 104;

class EfbSimMenu : public EfbRig {
protected:
    // Starts zeroed for each test, so a field reads 0 until a test or a click writes it.
    std::vector<uint8_t> view = std::vector<uint8_t>(kManagerRecordSize + 1, 0);

    void SetUp() override {
        EfbRig::SetUp();
        g_manager_view = view.data();
    }
    // The pointer is cleared before the base teardown and before the vector is freed, so nothing
    // can reach the buffer through it afterwards.
    void TearDown() override {
        g_manager_view = nullptr;
        EfbRig::TearDown();
    }
    // Copied with memcpy because an offset into a byte buffer is no int32_t object and need not be
    // aligned for one.
    int32_t i32(size_t at) const {
        int32_t v;
        std::memcpy(&v, view.data() + at, sizeof v);
        return v;
    }
    void set_i32(size_t at, int32_t v) { std::memcpy(view.data() + at, &v, sizeof v); }
    // Returns a reference, so tests both read and set the byte through it.
    uint8_t& active(int32_t k) { return view[kFailures + kFailureStride * k + 64]; }
    int32_t timer(int32_t k) const { return i32(kFailures + kFailureStride * k + 68); }
    void set_timer(int32_t k, int32_t s) { set_i32(kFailures + kFailureStride * k + 68, s); }
};

TEST_F(EfbSimMenu, SetTogglesOrTimesTheChosenFailure) {
    // Option 1 toggles: an active failure ends, a pending one (timer 120) is cancelled rather than
    // started, an idle one starts. Option 2 arms a delay in seconds, 5 minutes giving 300; with
    // minutes at -1 the row keeps its values, though the changed field is still raised.
    struct Case {
        uint8_t active;
        int32_t timer, option, minutes;
        uint8_t active_after;
        int32_t timer_after;
    } cases[] = {
        {1, -1, 1, -1, 0, -1}, {0, 120, 1, -1, 0, -1}, {0, -1, 1, -1, 1, -1},
        {0, -1, 2, 5, 1, 300}, {1, 60, 2, -1, 1, 60},
    };
    for (const Case& c : cases) {
        active(7) = c.active;
        set_timer(7, c.timer);
        set_i32(kMgrFailuresChanged, 0);
        unit().failure_selected = 7;
        unit().failure_option = c.option;
        unit().failure_minutes = c.minutes;
        click(0, 472);
        EXPECT_EQ(active(7), c.active_after);
        EXPECT_EQ(timer(7), c.timer_after);
        EXPECT_EQ(i32(kMgrFailuresChanged), 1);
        EXPECT_EQ(unit().set_done_count > 0, true);
    }
}

// Failure 3 is active with no timer, and no press may touch it; the other 111 are drawn afresh at
// each press.
TEST_F(EfbSimMenu, RandomFailuresLeaveActiveOnesAndGiveWholeMinutes) {
    active(3) = 1;
    set_timer(3, -1);
    std::set<int32_t> minutes;
    int32_t timed = 0, draws = 0;
    for (int32_t press = 0; press < 40; ++press) {
        // The module's write-back reads every pending failure disarmed again.
        for (int32_t k = 0; k < 112; ++k)
            if (k != 3) active(k) = 0;
        click(0, 342);
        EXPECT_EQ(active(3), 1);
        EXPECT_EQ(timer(3), -1);
        for (int32_t k = 0; k < 112; ++k) {
            if (k == 3) continue;
            ++draws;
            const int32_t t = timer(k);
            // A delay goes out armed, so that the module schedules it.
            ASSERT_EQ(active(k), t == -1 ? 0 : 1);
            if (t == -1) continue;
            ++timed;
            ASSERT_EQ(t % 60, 0);
            ASSERT_GE(t / 60, 1);
            ASSERT_LE(t / 60, 60);
            minutes.insert(t / 60);
        }
    }
    // 40 presses over 111 failures make 4440 draws, about 740 of them timed. The spread of that
    // share is near 0.006, so the 0.03 margin leaves room for chance.
    EXPECT_NEAR(double(timed) / draws, 1.0 / 6.0, 0.03);
    // Not only every sixth minute.
    EXPECT_GT(minutes.size(), 30u);
}

// Covers both kinds of failure, one active and one pending, at the two ends of the 112 rows.
TEST_F(EfbSimMenu, ClearAllEndsEveryFailure) {
    active(0) = 1;
    set_timer(111, 600);
    click(0, 343);
    EXPECT_EQ(active(0), 0);
    EXPECT_EQ(timer(111), -1);
    EXPECT_EQ(i32(kMgrFailuresChanged), 1);
}

TEST_F(EfbSimMenu, SavesAskOnlyWithANameAndABlock) {
    EfbUnit& u = unit();
    click(0, 478);   // empty name
    EXPECT_EQ(i32(kMgrRequest), 0);
    EXPECT_EQ(u.panel_saved_count, 0);
    std::strcpy(u.entry_text[46], "DEMO");
    g_manager_view = nullptr;
    click(0, 478);
    EXPECT_EQ(u.panel_saved_count, 0);   // no confirmation without the request
    g_manager_view = view.data();
    // With both name and block present, the click writes the request and the name into the block
    // and starts the confirmation count at 36.
    click(0, 478);
    EXPECT_EQ(i32(kMgrRequest), kFileRequestSavePanel);
    EXPECT_STREQ(reinterpret_cast<char*>(view.data() + kMgrRequestName), "DEMO");
    EXPECT_EQ(u.panel_saved_count, 36);
}

// The button works as a toggle on row 1: the first click copies its text to route_selected, the
// second empties it again, which leaves LOAD nothing to start.
TEST_F(EfbSimMenu, RowsSelectAndDeselect) {
    EfbUnit& u = unit();
    std::strcpy(u.route_rows[1], "KSEAKPDX");
    click(0, 485);
    EXPECT_STREQ(u.route_selected, "KSEAKPDX");
    click(0, 485);
    EXPECT_STREQ(u.route_selected, "");
    click(0, 489);   // LOAD with nothing selected
    EXPECT_EQ(u.plan_load_count, 0);
}

TEST_F(EfbSimMenu, PushbackStartsOnlyWhenReadyOrRunning) {
    struct Case {
        int32_t state, request;
    } cases[] = {{3, 1}, {0, 2}, {2, 2}, {4, 0}, {-1, 0}};
    // State 3 asks for 1, states 0 and 2 ask for 2, and the others ask for nothing. The state is
    // read from g_manager_image while the request goes to the view, so the two are set and checked
    // in different places.
    for (const Case& c : cases) {
        std::memcpy(g_manager_image + kMgrPushback + 16, &c.state, sizeof c.state);
        set_i32(kMgrPushbackRequest, 0);
        click(0, 685);
        EXPECT_EQ(i32(kMgrPushbackRequest), c.request) << c.state;
    }
    // The state is still -1 from the last row, so choosing a direction goes out even when a start
    // would not.
    click(0, 682);   // left
    EXPECT_EQ(i32(kMgrPushback + 8), 1);
    EXPECT_EQ(i32(kMgrPushbackRequest), 3);
}

TEST_F(EfbSimMenu, GroundSetKeepsWhatOthersChangedMeanwhile) {
    EfbUnit& u = unit();
    // The snapshot must come before the manager's change below, so that the unit's copy holds an
    // older value for that item. SET may write only what the unit changed; writing the whole copy
    // back would return item 3 to 0.
    efb_ground_snapshot(&u);
    constexpr size_t kItem3 = 428772, kItem5 = 428836;
    set_i32(kItem3, 1);   // the manager connects Air Conditioning
    click(0, 698);        // unit 0 asks for Vacuum Lavatory Service
    click(0, 747);
    EXPECT_EQ(i32(kItem3), 1);
    EXPECT_EQ(i32(kItem5), 2);
    EXPECT_EQ(i32(kMgrGroundStatus), 1);
    // Connect on a requested item does nothing.
    set_i32(kMgrGroundStatus, 0);
    u.ground_changed = 0;
    // Brings the unit's copy up to the requested value 2, so that the click meets an item already
    // asked for.
    std::memcpy(u.manager_copy_ptr + kItem5, view.data() + kItem5, 4);
    click(0, 698);
    EXPECT_EQ(u.ground_changed, 0);
}

TEST_F(EfbSimMenu, RefuelSetStopsAtTheFirstBadRow) {
    EfbUnit& u = unit();
    // One good row ahead of a bad one: the first SET must report the bad row without having set
    // tank 0 from the good one.
    std::strcpy(u.entry_text[61], "3.8");
    std::strcpy(u.entry_text[62], "x");
    click(0, 761);
    click(0, 754);
    EXPECT_EQ(u.message_id, 65);
    EXPECT_EQ(g_refuel_tanks[0].auto_state, RefuelAuto::Manual);
    EXPECT_EQ(i32(kMgrGroundStatus), 0);
    click(0, 754);   // the rows are parsed: now it sets
    EXPECT_EQ(g_refuel_tanks[0].auto_state, RefuelAuto::Filling);
    // The entry is in thousands of kilograms: 3.8 becomes 3800.
    EXPECT_EQ(g_refuel_tanks[0].preselect_kg, 3800);
    EXPECT_EQ(i32(428804), 2);   // Fueling asked for
    EXPECT_EQ(i32(kMgrGroundStatus), 1);
}

TEST_F(EfbSimMenu, DoorButtonsActOnlyOnTheOtherState) {
    // Button 766 closes and 767 opens. Pressing the one that matches the present state changes
    // nothing, and in the air the door stays shut.
    struct Case {
        bool on_ground;
        uint8_t open;
        int32_t button;
        uint8_t after;
    } cases[] = {{true, 0, 766, 0}, {true, 0, 767, 1}, {true, 1, 767, 1}, {true, 1, 766, 0}, {false, 0, 767, 0}};
    for (const Case& c : cases) {
        g_tok_on_ground.value.n = c.on_ground ? 1.0 : 0.0;
        g_doors[0].open = c.open;
        click(0, c.button);
        EXPECT_EQ(g_doors[0].open, c.after) << c.button << " " << c.on_ground;
    }
    g_doors[12].open = 0;
    // The last row left the aircraft in the air, where the airstair click could be refused as the
    // door's was.
    g_tok_on_ground.value.n = 1.0;
    click(0, 791);   // airstair extend
    EXPECT_EQ(g_doors[12].open, 1);
}

}  // namespace
