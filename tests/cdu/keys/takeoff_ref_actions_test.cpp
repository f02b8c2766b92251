/*
 * Exercises the keys of the two TAKEOFF REF pages: flaps, V speeds, CG with trim, runway wind and
 * slope, heights, temperatures and the prompts that lead to other pages. The helpers page1 and
 * page2 type a text and press a key on their page, and the tests then read the takeoff globals,
 * the message lists and the scratchpad. A refused entry has to raise a message and stay in the
 * scratchpad for correction. Trim commands are observed as key events recorded by the simulated
 * host.
 */
#include <cmath>

#include "cdu/keys/cdu_selections.h"
#include "cdu/keys/pages/takeoff_ref_actions.h"
#include "cdu/pages/init_ref_subpages.h"
#include "fmc/route/dep_arr.h"
#include "navdb/procedure_reader.h"
#include "perf_entry_rig.h"
#include "sim/key_event_ids.h"
#include "systems/flight_controls.h"
#include "systems/irs_model.h"

namespace {

class TakeoffRefKeys : public PerfEntryRig {
protected:
    void SetUp() override {
        PerfEntryRig::SetUp();
        set_token(kTokAltitude, 0.0);
        set_token(kTokOutsideAirTemp, 15.0);
        // The token holds a fraction; an empty CG entry later reads it back as 25.0 percent.
        set_token(kTokCenterOfGravity, 0.25);
        // Trim is sent only with both this flag and the AutoSetTrim option set, so the fixture
        // turns both on.
        g_stab_trim_elec_ok = 1;
        g_options.AutoSetTrim = 1;
        g_accel_ht = THR_REDUCTION = 1500;
        ACCEL_HT_EO = 1500;
        g_takeoff_heights_entered[0] = g_takeoff_heights_entered[1] = g_takeoff_heights_entered[2] = 0;
    }
    static void page1(const char* text, int32_t key) { enter(kCduGroupInitRef, kPageTakeoff1, text, key); }
    static void page2(const char* text, int32_t key) { enter(kCduGroupInitRef, kPageTakeoff2, text, key); }
    // Refusals go to message list 1, while notices such as TAKEOFF SPEEDS DELETED appear in list
    // 0.
    static void expect_refused(const char* text) {
        EXPECT_EQ(message(1), "INVALID ENTRY") << text;
        EXPECT_EQ(pad(), text);
    }
    // Counts the trim events in the whole record, so a test compares running totals rather than
    // the effect of its last key alone.
    int trim_events() const {
        int n = 0;
        for (const fake::KeyEvent& e : sim.key_events) n += e.id == key_event::kElevatorTrimSet;
        return n;
    }
};

// A new flap setting clears speeds confirmed for the previous one. DELETE stores -1, and DELETE
// with anything after it is taken as a bad entry.
TEST_F(TakeoffRefKeys, FlapsResetConfirmedSpeeds) {
    for (const char* refused : {"2", "20", "05", "DELETE5"}) {
        clear_messages();
        page1(refused, left(1));
        expect_refused(refused);
    }
    g_v1_set = 1;
    page1("25", left(1));
    EXPECT_EQ(TO_FLAP, 25);
    EXPECT_EQ(message(0), "TAKEOFF SPEEDS DELETED");
    EXPECT_EQ(g_v1_set, 0);
    g_vr_set = 1;
    page1("DELETE", left(1));
    EXPECT_EQ(TO_FLAP, -1);
    EXPECT_EQ(g_vr_set, 1) << "a deletion keeps the confirmations";
}

// 99 and 200 fall outside the accepted speeds and 1455 has a digit too many; none of them may set
// the confirmation flag.
TEST_F(TakeoffRefKeys, VSpeedEntryAndConfirmation) {
    for (const char* refused : {"99", "200", "ABC", "1455"}) {
        clear_messages();
        page1(refused, right(1));
        expect_refused(refused);
        EXPECT_EQ(g_v1_set, 0);
    }
    page1("145", right(1));
    EXPECT_DOUBLE_EQ(g_v1, 145.0);
    EXPECT_EQ(g_v1_set, 1);
    // A computed VR shown on the page is confirmed by an empty scratchpad.
    g_gross_weight = 70000.0;
    // Weight and flaps together let the step compute a VR. The assertion makes sure there is a
    // speed to confirm before the empty entry is tried.
    TO_FLAP = 5;
    step();
    ASSERT_GT(g_vr, 100.0);
    double computed = g_vr;
    page1("", right(2));
    EXPECT_EQ(g_vr_set, 1);
    EXPECT_DOUBLE_EQ(g_vr, computed);
    page1("DELETE", right(2));
    EXPECT_EQ(g_vr_set, 0);
    // Nothing shown: an empty scratchpad does nothing.
    TO_FLAP = -1;
    g_v2 = -1.0;
    page1("", right(3));
    EXPECT_EQ(g_v2_set, 0);
}

// The axis falls linearly from 16383 at -0.2 units to -16383 at 16.9, with zero midway at 8.35.
// For 4.0 that is (8.35 - 4.0) / 8.55 * 16383 = 8335. Trims beyond either end are held at the end
// value.
TEST_F(TakeoffRefKeys, TrimAxisEndsAreExactAndHeld) {
    struct Case {
        double trim;
        int32_t axis;
    } cases[] = {{-0.2, 16383}, {16.9, -16383}, {8.35, 0}, {4.0, 8335}, {20.0, -16383}, {-3.0, 16383}};
    for (const Case& c : cases) EXPECT_EQ(takeoff_trim_axis(c.trim), c.axis) << c.trim;
}

// The CG must lie above 0 and below 60 with at most one decimal, so 59.9 passes and 25.55 does
// not.
TEST_F(TakeoffRefKeys, CgEntrySetsTheTrim) {
    for (const char* refused : {"60", "0", "123", "25.55"}) {
        clear_messages();
        page1(refused, left(3));
        expect_refused(refused);
    }
    EXPECT_EQ(trim_events(), 0);
    g_gross_weight = 70000.0;
    TO_FLAP = 5;
    page1("59.9", left(3));
    EXPECT_DOUBLE_EQ(g_takeoff_cg, 59.9);
    page1("", left(3));
    EXPECT_DOUBLE_EQ(g_takeoff_cg, 25.0) << "the simulator's CG";
    // One event for 59.9 and one for the simulator's CG; the refused entries sent none.
    ASSERT_EQ(trim_events(), 2);
    // The axis can be negative, so the event's value is compared as a signed number.
    EXPECT_EQ(static_cast<int32_t>(sim.key_events.back().value), takeoff_trim_axis(g_takeoff_trim));
    // No trim is sent while the stabilizer cannot be driven, nor without the option.
    g_stab_trim_elec_ok = 0;
    // Each of the two entries switches off one condition at a time, and the total must stay at 2
    // after both.
    page1("20", left(3));
    g_stab_trim_elec_ok = 1;
    g_options.AutoSetTrim = 0;
    page1("21", left(3));
    EXPECT_EQ(trim_events(), 2);
    page1("DELETE", left(3));
    EXPECT_DOUBLE_EQ(g_takeoff_cg, -1.0);
}

// The cases run in order and share their state. A lone half is accepted only when the other half
// is already known: /20 is refused at first, but after 270/15 it keeps 270 and changes the speed.
// Direction 360 is stored as 0, and a refused entry changes neither half.
TEST_F(TakeoffRefKeys, RunwayWindHalves) {
    struct Case {
        const char* entry;
        int32_t dir, speed;   // after the entry
        bool accepted;
    } cases[] = {
        {"090/", -1, -1, false}, {"/20", -1, -1, false}, {"270/15", 270, 15, true}, {"/20", 270, 20, true},
        {"090/", 90, 20, true},  {"270/X5", 90, 20, false}, {"27A/5", 90, 20, false}, {"361/5", 90, 20, false},
        {"360/5", 0, 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        clear_messages();
        page2(c.entry, left(1));
        EXPECT_EQ(g_rw_wind_dir, c.dir);
        EXPECT_EQ(g_rw_wind_speed, c.speed);
        if (!c.accepted) expect_refused(c.entry);
    }
}

// U gives a positive slope and D a negative one, and a signed number works as well. The heading
// after the slash turns automatic heading off; DELETE turns it on again and resets the slope to 0.
TEST_F(TakeoffRefKeys, RunwaySlopeAndHeading) {
    page2("U1.5/275", left(2));
    EXPECT_DOUBLE_EQ(g_rw_slope, 1.5);
    EXPECT_EQ(g_rw_heading, 275);
    EXPECT_EQ(g_rw_heading_auto, 0);
    page2("D2", left(2));
    EXPECT_DOUBLE_EQ(g_rw_slope, -2.0);
    page2("-0.5", left(2));
    EXPECT_DOUBLE_EQ(g_rw_slope, -0.5);
    for (const char* refused : {"1.55", "U12", "/361", "X1"}) {
        clear_messages();
        page2(refused, left(2));
        expect_refused(refused);
    }
    // None of the refused texts may have changed the slope last entered.
    EXPECT_DOUBLE_EQ(g_rw_slope, -0.5);
    page2("DELETE", left(2));
    EXPECT_DOUBLE_EQ(g_rw_slope, 0.0);
    EXPECT_EQ(g_rw_heading, -1);
    EXPECT_EQ(g_rw_heading_auto, 1);
}

// 4L takes 400 to 9999 feet, and 5L starts at 800. The limit applies to the value and not to the
// number of digits: 01000 is accepted as 1000.
TEST_F(TakeoffRefKeys, HeightsOnTheGroundOnly) {
    struct Case {
        int32_t key;
        const char* entry;
        int32_t feet;   // -1 refused
    } cases[] = {
        {left(4), "399", -1},  {left(4), "400", 400},   {left(4), "9999", 9999}, {left(4), "01000", 1000},
        {left(4), "10000", -1}, {left(5), "799", -1},   {left(5), "800", 800},   {right(4), "450", 450},
    };
    // Picks the height that belongs to the key, so one loop can check three separate variables.
    auto height = [](int32_t key) {
        return key == left(4) ? g_accel_ht : key == left(5) ? THR_REDUCTION : static_cast<int32_t>(ACCEL_HT_EO);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        clear_messages();
        // Taken before the key, because a refused entry must leave whatever the cases before it
        // have set.
        int32_t before = height(c.key);
        page2(c.entry, c.key);
        if (c.feet < 0) {
            expect_refused(c.entry);
            EXPECT_EQ(height(c.key), before);
        } else {
            EXPECT_EQ(height(c.key), c.feet);
        }
    }
    EXPECT_EQ(g_takeoff_heights_entered[0], 1);
    page2("DELETE", left(4));
    EXPECT_EQ(g_accel_ht, 1500);
    EXPECT_EQ(g_takeoff_heights_entered[0], 0);
    // In flight the key is dead rather than refusing: the text stays in the scratchpad, but no
    // message appears.
    set_token(kTokOnGround, 0.0);
    page2("2000", left(4));
    EXPECT_EQ(g_accel_ht, 1500) << "in the air";
    EXPECT_EQ(pad(), "2000");
    EXPECT_EQ(message(1), "");
}

TEST_F(TakeoffRefKeys, RestoreConditionAndCutback) {
    g_options.QuietClimb = 1;
    g_cutback_armed = 1;
    for (const char* entry : {"3000", "FL030", "30"}) {
        // Cleared each time, so that each spelling has to write the 3000 feet itself: in full, as
        // a flight level and in hundreds.
        RESTORE_ALT = 0;
        page2(entry, right(5));
        EXPECT_EQ(RESTORE_ALT, 3000) << entry;
    }
    page2("50000", right(5));
    expect_refused("50000");
    clear_messages();
    page2("DELETE", right(5));
    EXPECT_EQ(message(1), "INVALID DELETE");
    // One press goes from 2 straight to 0, whereas 6R simply toggles the cutback between armed and
    // off.
    g_rw_cond = 2;
    page2("", right(1));
    EXPECT_EQ(g_rw_cond, 0) << "SK-R steps back to DRY";
    page2("", right(6));
    EXPECT_EQ(g_cutback_armed, 0);
    page2("", right(6));
    EXPECT_EQ(g_cutback_armed, 1);
}

// Before the slash stands the assumed temperature and after it the OAT. A typed OAT also ends its
// automatic value.
TEST_F(TakeoffRefKeys, SelOatEntryALoneValueIsTheOat) {
    g_takeoff_oat = 15.0;
    g_takeoff_oat_auto = 1;
    page2("50/25", right(2));
    EXPECT_DOUBLE_EQ(g_assumed_temp, 50.0);
    EXPECT_DOUBLE_EQ(g_takeoff_oat, 25.0);
    EXPECT_EQ(g_takeoff_oat_auto, 0);
    page2("20", right(2));
    EXPECT_DOUBLE_EQ(g_takeoff_oat, 20.0);
    EXPECT_DOUBLE_EQ(g_assumed_temp, 50.0);
    // In this unit setting a number without a letter is converted: (113 - 32) * 5 / 9 = 45.
    g_options.UNIT = 1;
    g_options.UNIT_OAT = 0;
    page2("113/", right(2));
    EXPECT_DOUBLE_EQ(g_assumed_temp, 45.0) << "Fahrenheit without a letter";
    page2("85C/", right(2));
    expect_refused("85C/");
}

TEST_F(TakeoffRefKeys, PromptsFollowTheirRows) {
    // With the IRS off, 4L leads to POS INIT.
    g_irs_state[0] = IrsState::kOff;
    page1("", left(4));
    EXPECT_EQ(g_cdu_subpage[0][kCduGroupInitRef], kPagePosInit);
    page1("", left(5));
    EXPECT_EQ(g_cdu_subpage[0][kCduGroupInitRef], kPagePerfInit);
    g_active_route = 0;
    page1("", right(4));
    EXPECT_EQ(g_cdu_page_group[0], kCduGroupRte);
    // DEPARTURE> without an origin opens the DEP/ARR index.
    std::strcpy(g_origin_idents[0], "");
    append_leg(kRte1, "SEA", LegType::kUnset);
    page1("", right(5));
    // Waits for procedure loading the key may have started, so that it does not run on into the
    // steps below.
    procedure_loaders_join();
    EXPECT_EQ(g_cdu_page_group[0], kCduGroupDepArr);
    EXPECT_EQ(g_cdu_subpage[0][kCduGroupDepArr], 0);
    // With an origin it opens DEPARTURES of the route shown.
    std::strcpy(g_origin_idents[0], "KSEA");
    // Set to an arrival mode first, so the check proves that the key itself selects the departures
    // of RTE 1.
    g_dep_arr_mode[0] = kArrRte1Dest;
    page1("", right(5));
    procedure_loaders_join();
    EXPECT_EQ(g_cdu_subpage[0][kCduGroupDepArr], 1);
    EXPECT_EQ(g_dep_arr_mode[0], kDepRte1);
    EXPECT_EQ(g_dep_arr_page[0], 1);
    page2("", left(6));
    EXPECT_EQ(g_cdu_subpage[0][kCduGroupInitRef], 0);
}

}  // namespace
