/*
 * Puts scratchpad text on the line select keys of the performance initialisation and limits pages,
 * then checks what each key leaves behind. An accepted entry normally lands in the copy of a
 * pending modification, while the active value waits for EXEC; a few values are written at once.
 * The table tests run one entry per row against shared globals, so most loops drop the pending
 * modification before each row and also reset by hand what that does not undo. Refusals are read
 * from the message lines and from the text kept in the scratchpad.
 */
#include <cmath>

#include "cdu/pages/init_ref_subpages.h"
#include "perf/atmosphere.h"
#include "perf_entry_rig.h"

namespace {

class PerfInitKeys : public PerfEntryRig {
protected:
    // Empty text presses the key on an empty scratchpad. That is an action of its own: 3L then
    // takes the simulator's weight, 6L erases and 6R goes to another page.
    static void perf_init(const char* text, int32_t key) { enter(kCduGroupInitRef, kPagePerfInit, text, key); }
    static void perf_limits(const char* text, int32_t key) { enter(kCduGroupInitRef, kPagePerfLimits, text, key); }
    // Ends the modification with 0, which throws it away; 1 makes it active, as EXEC does. Active
    // values are not restored, so a test that changes one directly must reset it itself.
    static void erase() {
        mod_end_group1(0);
        clear_messages();
    }
    // A refused entry: INVALID ENTRY, the text kept, no modification left behind.
    static void expect_refused(const char* text) {
        EXPECT_EQ(message(1), "INVALID ENTRY") << text;
        EXPECT_EQ(pad(), text);
        EXPECT_EQ(g_mod_pending, 0) << text;
    }
};

TEST_F(PerfInitKeys, GrossWeightAndCgEntries) {
    struct Case {
        uint8_t unit;
        const char* entry;
        bool accepted;
        // Weights are entered in thousands. With unit 1, "150" is 150000 lb, or 68038.86 kg, which
        // is within the 0.05 kg tolerance of 68038.9.
        double weight_kg, cg;
    } cases[] = {
        {1, "150/25", true, 68038.9, 25.0}, {0, "150", false, 0, 0}, {0, "/9", false, 0, 0},
        {0, "90", true, 90000.0, -1},        {0, "29.9", false, 0, 0}, {0, "/40.5", false, 0, 0},
        {0, "/", false, 0, 0},               {0, "70/X", false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        erase();
        // The unit decides whether a number is in range: "150" passes in pounds and is refused in
        // kilograms, so it must be set before the key is pressed.
        g_options.UNIT = c.unit;
        perf_init(c.entry, left(1));
        if (!c.accepted) {
            expect_refused(c.entry);
            continue;
        }
        EXPECT_EQ(g_mod_pending, 1);
        EXPECT_NEAR(g_mod_gross_weight, c.weight_kg, 0.05);
        // A cg of -1 marks a row that enters the weight alone, for which the centre of gravity is
        // not compared.
        if (c.cg > 0) {
            EXPECT_DOUBLE_EQ(g_cruise_cg_mod, c.cg);
            EXPECT_EQ(g_cruise_cg_default_mod, 0);
        }
        EXPECT_EQ(pad(), "");
    }
}

TEST_F(PerfInitKeys, ZeroFuelWeightGoesThroughTheModificationOnceReservesAreSet) {
    struct Case {
        const char* entry;
        // Both limits are exclusive: 30 and 80 are refused, 30.1 and 79.9 pass. DELETE gets the
        // same INVALID ENTRY as a bad number here.
        bool accepted;
    } cases[] = {{"30", false}, {"30.1", true}, {"80", false}, {"79.9", true}, {"DELETE", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        erase();
        // With no reserves set the entry goes straight into the active weight, which erase() does
        // not undo. Without this reset an accepted row would leave its weight to the next one.
        g_zfw = -1.0;
        perf_init(c.entry, left(3));
        if (c.accepted) EXPECT_NEAR(g_zfw, std::atof(c.entry) * 1000.0, 1e-6);
        else expect_refused(c.entry);
    }
    // Before the reserves the entry is active at once; after them it opens the modification.
    erase();
    perf_init("60", left(3));
    EXPECT_EQ(g_mod_pending, 0);
    EXPECT_DOUBLE_EQ(g_zfw, 60000.0);
    perf_init("3.0", left(4));
    EXPECT_DOUBLE_EQ(g_fuel_reserves, 3000.0);
    EXPECT_EQ(g_mod_pending, 0);
    // With 3000 kg of reserves set, the same key now writes 61000 to the copy and leaves the
    // active 60000 alone.
    perf_init("61", left(3));
    EXPECT_EQ(g_mod_pending, 1);
    EXPECT_DOUBLE_EQ(g_mod_zfw, 61000.0);
    EXPECT_DOUBLE_EQ(g_zfw, 60000.0);
}

TEST_F(PerfInitKeys, ZeroFuelWeightFromTheSimulatorWithNoFmcFuel) {
    g_gross_weight_kg = 65000.0;
    g_fuel_total_kg = 5000.0;
    g_fuel_auto = 0;
    // If this unset value were used as the fuel, the result would be 65000 + 1 = 65001 kg. The
    // sensed 5000 kg gives 60000.
    g_fmc_fuel = -1.0;
    perf_init("", left(3));
    EXPECT_DOUBLE_EQ(g_zfw, 60000.0) << "the sensed fuel, not an unset -1 kg";
    // Inside a modification the copy takes it too, so that EXEC keeps it.
    perf_init("250", right(1));
    ASSERT_EQ(g_mod_pending, 1);
    // The simulator's weight changes so that the new result, 66000 - 5000 = 61000, differs from
    // the 60000 already active and shows which of the two was written.
    g_gross_weight_kg = 66000.0;
    perf_init("", left(3));
    EXPECT_DOUBLE_EQ(g_mod_zfw, 61000.0);
    mod_end_group1(1);
    EXPECT_DOUBLE_EQ(g_zfw, 61000.0);
}

TEST_F(PerfInitKeys, PlanAndFuel) {
    g_options.PlanFuel = 1;
    perf_init("12.5/20", left(2));
    EXPECT_DOUBLE_EQ(g_perf_plan_fuel, 12500.0);
    EXPECT_DOUBLE_EQ(g_mod_fuel, 20000.0);
    // Fuel entered by hand switches automatic fuel off in the modification.
    EXPECT_EQ(g_fuel_auto_mod, 0);
    erase();
    // The plan is written directly, not to a modification copy, so it is put back to unset here.
    // Otherwise the 12500 of the first entry would hide whether the next one wrote it.
    g_perf_plan_fuel = -1.0;
    set_token(kTokEngine2Running, 1.0);
    perf_init("12.5/20", left(2));
    EXPECT_DOUBLE_EQ(g_perf_plan_fuel, -1.0) << "no plan with an engine running";
    EXPECT_DOUBLE_EQ(g_mod_fuel, 20000.0);
    // The engine must be off again for the malformed entry below. With it running the plan would
    // stay at -1 anyway and the check would prove nothing.
    set_token(kTokEngine2Running, 0.0);
    // One half wrong: neither is written.
    erase();
    perf_init("12.5/2X", left(2));
    expect_refused("12.5/2X");
    EXPECT_DOUBLE_EQ(g_perf_plan_fuel, -1.0);
    // Too heavy in either unit: 166000 kg, or 166000 lb, which is about 75296 kg.
    for (uint8_t unit : {0, 1}) {
        erase();
        g_options.UNIT = unit;
        perf_init("166", left(2));
        expect_refused("166");
    }
}

TEST_F(PerfInitKeys, CruiseAltitudeFormsAndTheMaximum) {
    struct Case {
        const char* entry;
        // Up to three digits count hundreds of feet, so "5" is 500 and "350" is 35000. Four or
        // five digits are feet as they stand, and FL always counts hundreds.
        int32_t feet;
    } cases[] = {{"350", 35000}, {"FL350", 35000}, {"35000", 35000}, {"3500", 3500}, {"5", 500}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        erase();
        perf_init(c.entry, right(1));
        EXPECT_EQ(g_cruise_alt_mod, c.feet);
        EXPECT_EQ(pad(), "");
    }
    erase();
    perf_init("F350", right(1));
    expect_refused("F350");
    // The FMC's maximum above the transition altitude is held as its flight level.
    erase();
    g_gross_weight = 70000.0;
    // Weight and centre of gravity are both given here so that the FMC's computed maximum applies
    // and not the fixed ceiling that the next test checks.
    g_cruise_cg = 25.0;
    g_max_alt = 37780;
    perf_init("FL380", right(1));
    EXPECT_EQ(message(2), "MAX ALT FL378");
    // -1000 is the unset altitude: the refused entry has written nothing.
    EXPECT_EQ(g_cruise_alt_mod, -1000);
    g_max_alt = 37780;
    perf_init("FL378", right(1));
    // 37780 ft is held as FL378, so 37800 passes although it is 20 ft above the raw maximum.
    EXPECT_EQ(g_cruise_alt_mod, 37800);
}

TEST_F(PerfInitKeys, WithoutAWeightTheCeilingHoldsTheCruiseAltitude) {
    struct Case {
        const char* entry;
        // The ceiling itself is allowed: FL410 passes and FL411, one level higher, does not.
        int32_t feet;   // -1000 refused
    } cases[] = {{"FL410", 41000}, {"41000", 41000}, {"FL411", -1000}, {"FL500", -1000}, {"99999", -1000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        erase();
        perf_init(c.entry, right(1));
        // The refusal mark in the table equals the unset altitude, so one comparison serves both
        // kinds of row.
        EXPECT_EQ(g_cruise_alt_mod, c.feet);
        EXPECT_EQ(message(2), c.feet == -1000 ? "MAX ALT FL410" : "");
        EXPECT_EQ(pad(), c.feet == -1000 ? c.entry : "");
    }
    erase();
    perf_init("FL410", right(1));
    compose(0);
    EXPECT_NE(row(0, 2).find("FL410"), std::string::npos) << row(0, 2);
}

TEST_F(PerfInitKeys, CruiseWindHalves) {
    struct Case {
        const char* entry;
        // The rows build on each other and must keep their order. "25" sets only the speed, "270/"
        // adds the direction and keeps 25, and the refused "361/20" must leave 270 and 25
        // standing.
        int32_t dir, speed;   // after the entry; a refused one leaves the values
        bool accepted;
    } cases[] = {
        {"25", -1, 25, true}, {"270/", 270, 25, true}, {"361/20", 270, 25, false},
        {"360/20", 360, 20, true}, {"36/20", 360, 20, false}, {"090/1234", 360, 20, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        // No erase() here: the wind is written directly, and the refused rows, which expect no
        // pending modification, also show that the accepted rows before them opened none.
        clear_messages();
        perf_init(c.entry, right(2));
        EXPECT_EQ(g_perf_cruise_wind_dir, c.dir);
        EXPECT_EQ(g_perf_cruise_wind_speed, c.speed);
        if (!c.accepted) expect_refused(c.entry);
    }
}

TEST_F(PerfInitKeys, TemperatureEntries) {
    // The two temperatures are tied together through the standard temperature at the cruise
    // altitude, so one has to be set.
    g_cruise_alt = 35000;
    struct Case {
        int32_t key;
        const char* entry;
        bool accepted;
        // A deviation in Fahrenheit is only scaled, 9F x 5/9 = 5 C. An outside air temperature
        // also loses the 32 degree offset: (-40 - 32) x 5/9 = -40 C.
        double isa, tc;   // deg C after the FMC step
    } cases[] = {
        {right(3), "5C", true, 5, 0},   {right(3), "+5", true, 5, 0},   {right(3), "5", true, 5, 0},
        {right(3), "9F", true, 5, 0},   {right(3), "45F", true, 25, 0}, {right(3), "-45", false, 0, 0},
        {right(3), "5K", false, 0, 0},  {right(4), "-40F", true, 0, -40}, {right(4), "212F", false, 0, 0},
        {right(4), "-99", true, 0, -99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        erase();
        // Both are unset so that neither can pass with a value left by an earlier row.
        g_isa_dev = g_tc_oat = -1000.0;
        perf_init(c.entry, c.key);
        if (!c.accepted) {
            expect_refused(c.entry);
            continue;
        }
        if (c.key == right(3)) EXPECT_NEAR(g_isa_dev, c.isa, 1e-9);
        else EXPECT_NEAR(g_tc_oat, c.tc, 1e-9);
        // Whichever temperature was entered, the other is derived from it. The standard value at
        // 35000 ft is about -54.3 C, so a deviation of 5 gives about -49.3 C.
        EXPECT_NEAR(g_tc_oat - g_isa_dev, isa_temperature_c(35000), 1e-9);
    }
}

TEST_F(PerfInitKeys, TransitionAltitudeBeginsTheModificationOnlyWhenAccepted) {
    struct Case {
        const char* entry;
        // Up to three digits count hundreds, so "45" and "4500" mean the same altitude. "450"
        // would be 45000 ft, just past the highest accepted value in the table, 44900.
        int32_t feet;   // -1 refused
    } cases[] = {{"180", 18000}, {"FL18", 1800}, {"4500", 4500}, {"45", 4500}, {"450", -1}, {"45000", -1},
                 {"DELETE", -1}, {"1", -1}, {"FL449", 44900}, {"FL450", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        erase();
        perf_init(c.entry, right(5));
        if (c.feet < 0) {
            expect_refused(c.entry);
        } else {
            EXPECT_EQ(g_transition_altitude_mod, c.feet);
            EXPECT_EQ(g_mod_pending, 1);
        }
    }
}

TEST_F(PerfInitKeys, DeleteOfACompletePerfInit) {
    g_gross_weight = 70000.0;
    g_fuel_reserves = 3000.0;
    g_cost_index = 30;
    g_cruise_alt = 35000;
    // Once weight, reserves, cost index and cruise altitude are all set, none of these three can
    // be deleted, and the attempt must not open a modification.
    for (int32_t key : {left(4), left(5), right(1)}) {
        clear_messages();
        perf_init("DELETE", key);
        EXPECT_EQ(message(1), "INVALID DELETE");
        EXPECT_EQ(g_mod_pending, 0);
    }
    EXPECT_EQ(g_cost_index, 30);
    // Incomplete, with reserves entered: the deletion goes into a modification.
    g_cost_index = -1;
    perf_init("DELETE", left(4));
    EXPECT_EQ(g_mod_pending, 1);
    EXPECT_DOUBLE_EQ(g_fuel_reserves_mod, -1.0);
    EXPECT_DOUBLE_EQ(g_fuel_reserves, 3000.0);
}

TEST_F(PerfInitKeys, EntriesThenExecMakeThePageActive) {
    perf_init("60.0", left(3));
    perf_init("3.0", left(4));
    perf_init("30", left(5));
    perf_init("FL350", right(1));
    // The modification comes from the later entries: the zero fuel weight and the reserves, made
    // before any reserves were set, are already active.
    ASSERT_EQ(g_mod_pending, 1);
    compose(0);
    EXPECT_EQ(row(0, 12).substr(0, 6), "<ERASE");
    tap(0, kRigExec);
    step();
    EXPECT_EQ(g_mod_pending, 0);
    EXPECT_DOUBLE_EQ(g_zfw, 60000.0);
    EXPECT_DOUBLE_EQ(g_fuel_reserves, 3000.0);
    EXPECT_EQ(g_cost_index, 30);
    EXPECT_EQ(g_cruise_alt, 35000);
    // ERASE on 6L throws a modification away.
    perf_init("31", left(5));
    ASSERT_EQ(g_mod_pending, 1);
    perf_init("", left(6));
    EXPECT_EQ(g_mod_pending, 0);
    EXPECT_EQ(g_cost_index, 30);
    perf_init("", right(6));
    // With nothing pending, 6R leads on to the N1 limit page.
    EXPECT_EQ(g_cdu_page_group[0], kCduGroupN1Limit);
}

TEST_F(PerfInitKeys, VerifyTakeoffSpeedsAfterAWeightChange) {
    g_v1_set = 1;
    perf_init("70", left(1));
    EXPECT_EQ(message(0), "VERIFY TAKEOFF SPEEDS");
    // The message is only advice: the speeds stay set after the weight changes.
    EXPECT_EQ(g_v1_set, 1);
}

TEST_F(PerfInitKeys, TimeErrorTolerance) {
    struct Case {
        const char* entry;
        // The limits 5 and 30 are included. "030" is refused for its form, although its value is
        // in range.
        int32_t seconds;   // -1 refused
    } cases[] = {{"4", -1}, {"31", -1}, {"030", -1}, {"5", 5}, {"30", 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        erase();
        perf_limits(c.entry, left(1));
        if (c.seconds < 0) {
            expect_refused(c.entry);
        } else {
            EXPECT_EQ(g_rta_tolerance_mod, c.seconds);
            // A mark of 0 says that the value was entered and is not the default.
            EXPECT_EQ(g_rta_tolerance_mark_mod, 0);
        }
    }
}

TEST_F(PerfInitKeys, SpeedLimitForms) {
    struct Case {
        int32_t key;
        const char* entry;
        bool accepted;
        // The half left out keeps its default: "250" leaves Mach 0.4 and "/.72" leaves 100 knots.
        // A Mach alone needs the slash, and "/0.7250" has one decimal too many.
        double cas, mach;   // the climb limit of that key after the entry
    } cases[] = {
        {left(2), "250/.720", true, 250, 0.72}, {left(2), "250", true, 250, 0.4}, {left(2), "/.72", true, 100, 0.72},
        {left(2), "99", false, 0, 0},           {left(2), "099", false, 0, 0},   {right(2), "195", false, 0, 0},
        {right(2), "360", false, 0, 0},          {right(2), ".86", false, 0, 0},  {left(2), "/.7", true, 100, 0.7},
        {left(2), "/0.7", true, 100, 0.7},       {left(2), "/.725", true, 100, 0.725}, {left(2), "/0.7250", false, 0, 0},
        {left(2), "/", false, 0, 0},             {right(2), "350/.850", true, 350, 0.85},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        erase();
        perf_limits(c.entry, c.key);
        if (!c.accepted) {
            expect_refused(c.entry);
            continue;
        }
        const PerfLimitSpeeds& m = g_perf_limits_speeds_mod;
        bool maximum = c.key == right(2);
        EXPECT_DOUBLE_EQ(maximum ? m.max_cas[0] : m.min_cas[0], c.cas);
        EXPECT_NEAR(maximum ? m.max_mach[0] : m.min_mach[0], c.mach, 1e-12);
    }
}

TEST_F(PerfInitKeys, ALimitCrossesNeitherTheActiveNorTheModifiedOpposite) {
    perf_limits("200", right(2));
    ASSERT_DOUBLE_EQ(g_perf_limits_speeds_mod.max_cas[0], 200.0);
    perf_limits("300", left(2));
    // expect_refused() does not fit here, because the maximum of 200 entered just before is still
    // pending.
    EXPECT_EQ(message(1), "INVALID ENTRY") << "above the modified maximum";
    EXPECT_DOUBLE_EQ(g_perf_limits_speeds_mod.min_cas[0], 100.0);
    erase();
    perf_limits("350", right(2));
    // 345 is below the modified maximum of 350 but above the active 340, and a minimum has to
    // respect both.
    perf_limits("345", left(2));
    EXPECT_EQ(message(1), "INVALID ENTRY") << "above the active maximum of 340";
    clear_messages();
    // Equal to the active maximum is still allowed.
    perf_limits("340", left(2));
    EXPECT_DOUBLE_EQ(g_perf_limits_speeds_mod.min_cas[0], 340.0);
    // Nor does a restored default: a maximum of 340 under a minimum of 345.
    erase();
    perf_limits("350", right(3));
    // The maximum of 350 must become active first, since a minimum of 345 would be refused against
    // an active 340.
    mod_end_group1(1);
    perf_limits("345", left(3));
    mod_end_group1(1);
    ASSERT_DOUBLE_EQ(g_perf_limits_speeds.min_cas[1], 345.0);
    perf_limits("DELETE", right(3));
    EXPECT_EQ(message(1), "INVALID DELETE");
    EXPECT_DOUBLE_EQ(g_perf_limits_speeds.max_cas[1], 350.0);
    EXPECT_EQ(g_mod_pending, 0);
}

TEST_F(PerfInitKeys, DeleteRestoresTheDefaultsShownSmall) {
    perf_limits("300/.800", right(3));
    ASSERT_EQ(g_perf_limits_speeds_mod.max_cas_mark[1], 0);
    perf_limits("DELETE", right(3));
    const PerfLimitSpeeds& m = g_perf_limits_speeds_mod;
    EXPECT_DOUBLE_EQ(m.max_cas[1], 340.0);
    EXPECT_DOUBLE_EQ(m.max_mach[1], 0.82);
    g_scratchpad[0][0] = '\0';
    compose(0);
    EXPECT_EQ(row(0, 6).substr(16, 8), "340/.820");
    // The eight characters of "340/.820" fill columns 16 to 23, and size 1 is the small type of a
    // default.
    for (int c = 16; c < 24; ++c) EXPECT_EQ(g_cdu_size[0][6][c], 1) << c;
    perf_limits("", right(6));
    EXPECT_EQ(g_cdu_page_group[0], kCduGroupProgress);
    EXPECT_EQ(g_cdu_subpage[0][kCduGroupProgress], 2);
}

}  // namespace
