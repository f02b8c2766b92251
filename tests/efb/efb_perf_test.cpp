/*
 * Drives the performance and weight-and-balance pages by their buttons and checks the entries, the
 * results and the values written to the simulator. The fixture opens the simulator link on top of
 * the shared rig; loads then travel both ways between the unit's station and tank rows and the
 * simulated aircraft. Takeoff and landing keep separate entries, marks and results, and perf_side
 * picks the side a shared button acts on. CALC, button 150, copies the entries into a calculation
 * record, so later edits to the entries do not alter a finished result. A refused calculation
 * leaves a message number and its argument in the unit.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "efb/efb_perf.h"
#include "efb/efb_units.h"
#include "efb/efb_wb.h"
#include "fmc/core/fmc_perf_values.h"
#include "fmc/core/fmc_values.h"
#include "navdb/nav_tables.h"
#include "sim/sim_mirror.h"
#include "sim/simconnect_link.h"
#include "support/efb_rig.h"
#include "support/efb_takeoff.h"
#include "systems/refuel.h"

namespace {

class EfbPerf : public EfbRig {
protected:
    void SetUp() override {
        EfbRig::SetUp();
        simconnect_open_link();
        // Drops whatever was recorded while the link opened, so that writes() returns the test's
        // own writes.
        sim.set_data.clear();
    }
    void TearDown() override {
        simconnect_close_link();
        EfbRig::TearDown();
    }

    static void ready_takeoff(double weight) { efb_ready_takeoff(unit(), weight); }

    // The simulator reports n payload stations named S0, S1, ..., which every frame takes again.
    void sim_stations(int n) {
        // The simulator counts payload stations from 1 and the rows here count from 0, so the name
        // S0 belongs to simulator station 1.
        sim.set_aircraft_var("PAYLOAD STATION COUNT", "Number", 0, n);
        for (int s = 0; s < n; ++s) {
            char code[64];
            std::snprintf(code, sizeof code, "(A:PAYLOAD STATION NAME:%d, String)", s + 1);
            sim.calculator_texts[code] = "S" + std::to_string(s);
        }
    }

    // Returns the definition and value of each recorded write in the order sent, so comparing the
    // list also checks the order.
    std::vector<std::pair<uint32_t, double>> writes() const {
        std::vector<std::pair<uint32_t, double>> w;
        for (const auto& d : sim.set_data) w.emplace_back(d.define_id, d.as_double());
        return w;
    }
};

TEST(EfbPerfMath, HeadwindComponent) {
    struct Case {
        double heading, dir, speed, headwind;
    } cases[] = {{270, 90, 10, -10}, {270, 270, 10, 10}, {360, 90, 20, 0}, {90, -1, -7, -7}, {161, 161, 0, 0}};
    for (const Case& c : cases)
        EXPECT_NEAR(efb_headwind(c.heading, c.dir, c.speed), c.headwind, 1e-9) << c.heading << " " << c.dir;
}

TEST(EfbPerfMath, AvailableLengthForTheAssumedTemperature) {
    struct Case {
        double runway;
        int32_t rating;
        // Runways of 1800 and 2000 come back whole. From 4000, rating 0 at 60000 leaves 3000,
        // rating 1 a tenth more and rating 2 at 70000 a fifth more; at rating 0 a weight of 80000
        // also adds the tenth.
        double weight, length;
    } cases[] = {{1800, 0, 60000, 1800},   {2000, 2, 80000, 2000}, {4000, 0, 60000, 3000},
                 {4000, 1, 60000, 3300},   {4000, 2, 70000, 3600}, {4000, 0, 80000, 3000 * 1.1},
                 {3000, 0, 75000, 2500}};
    for (const Case& c : cases)
        EXPECT_NEAR(efb_assumed_available_length(c.runway, c.rating, c.weight), c.length, 1e-9)
            << c.runway << " " << c.rating << " " << c.weight;
}

TEST_F(EfbPerf, WeightLimitsAndTheLoadedCg) {
    struct Case {
        int32_t variant, selector;
        double limit;
    } cases[] = {{1, kLimitLanding, 69308}, {2, 7, 69308}, {4, kLimitZeroFuel, 72574}, {0, kLimitTakeoff, 80285},
                 {5, kLimitLanding, 0}};
    // The last case leaves variant 5 selected, which has no limit and no basic weight. The CG
    // checks after the loop depend on that.
    for (const Case& c : cases) {
        g_efb_aircraft.variant = c.variant;
        EXPECT_EQ(efb_weight_limit(c.selector), c.limit) << c.variant << " " << c.selector;
    }
    // No basic weight for an unknown variant: one station alone, its arm forward positive, at mid-chord.
    EfbUnit& u = unit(1);
    EXPECT_EQ(payload_weight_and_cg(1), 0) << "no weight";
    u.station_rows[2][0] = 1000;
    // The last column holds the arm. With a single load the CG is that arm whatever the weight:
    // (58.816 - 52.241) / 13.150 = 0.5, or 50 percent of the chord.
    u.station_rows[2][kEfbWbColumns - 1] = -(52.24102076319979 + 13.150219808127392 / 2);
    EXPECT_NEAR(payload_weight_and_cg(1), 50.0, 1e-9);
    EXPECT_EQ(payload_weight_and_cg(2), 0);
}

TEST_F(EfbPerf, SelectorsAndDialogs) {
    EfbUnit& u = unit();
    click_and_run(0, 74);
    EXPECT_EQ(u.perf_view, 2);
    // A non-zero section beforehand, so that the return to 0 made by button 78 can be seen.
    u.wb_section = 3;
    click_and_run(0, 78);
    EXPECT_EQ(u.perf_view, 1);
    EXPECT_EQ(u.wb_section, 0);
    click_and_run(0, 160);
    EXPECT_EQ(u.wb_section, 2);
    click_and_run(0, 228);
    EXPECT_EQ(u.perf_view, 0);
    // Non-normal mode drops a contaminated landing condition and the landing results.
    u.landing.condition = 4;
    u.landing_results.valid = 1;
    click_and_run(0, 195);
    EXPECT_EQ(u.landing_non_normal_mode, 1);
    EXPECT_EQ(u.landing.condition, 0);
    EXPECT_EQ(u.landing_results.valid, 0);
    // Button 202 goes first so that both presses have to change the value, to 2 and then to 1.
    click_and_run(0, 202);
    EXPECT_EQ(u.landing_dispatch, 2);
    click_and_run(0, 201);
    EXPECT_EQ(u.landing_dispatch, 1);
    // The chosen configuration waits in the pending field; button 203 copies it to the landing
    // entries and leads to page 5.
    u.landing_pending_config = 7;
    click_and_run(0, 203);
    EXPECT_EQ(u.landing.non_normal, 7);
    EXPECT_EQ(u.page_id, 5);
    u.message_id = 24;
    click_and_run(0, 236);
    EXPECT_EQ(u.message_id, 0);
}

TEST_F(EfbPerf, ContaminationOkSetsTheShownSidesCondition) {
    struct Case {
        int32_t side, button, condition;
    } cases[] = {{0, 232, 3}, {0, 233, 4}, {1, 234, 6}};
    for (const Case& c : cases) {
        EfbUnit& u = unit();
        u.perf_side = c.side;
        u.overlay_id = 9;
        // Results and marks are set on both sides first. The press must clear the shown side's and
        // leave the other side's result valid, because a new runway condition affects one
        // calculation only.
        u.takeoff_results.valid = u.landing_results.valid = 1;
        u.takeoff_marks[kMarkCondition] = u.landing_marks[kMarkCondition] = 1;
        click_and_run(0, c.button);
        EXPECT_EQ(u.overlay_id, 0);
        EXPECT_EQ(c.side == 0 ? u.takeoff.condition : u.landing.condition, c.condition) << c.button;
        EXPECT_EQ(c.side == 0 ? u.takeoff_results.valid : u.landing_results.valid, 0) << c.button;
        EXPECT_EQ((c.side == 0 ? u.takeoff_marks : u.landing_marks)[kMarkCondition], 0) << c.button;
        EXPECT_EQ((c.side == 0 ? u.landing_results : u.takeoff_results).valid, 1) << "the other side keeps";
    }
}

TEST_F(EfbPerf, FmcDataFillsTheTakeoffSideFromTheOrigin) {
    EfbUnit& u = unit();
    auto runway = [](int32_t i, const char* airport, const char* ident, int32_t heading) {
        RunwayRecord& r = g_runways[i];
        r = RunwayRecord{};
        std::snprintf(r.airport_ident, sizeof r.airport_ident, "%s", airport);
        // The designator is copied without a terminator, up to the field's size. The record was
        // zeroed above, so a shorter name is padded with zeros.
        std::memcpy(r.designator, ident, std::min(std::strlen(ident), sizeof r.designator));
        r.length_ft = 10000;
        r.heading = heading;
        r.elevation_ft = 400;
    };
    runway(0, "KSEA", "16L", 161);
    // A runway of another airport sits between the two KSEA ones. 34R is therefore entry 2 of the
    // table but entry 1 of the unit's list, and the selected runway must be the list's index.
    runway(1, "KPDX", "10R", 100);
    runway(2, "KSEA", "34R", 341);
    g_runway_count = 3;
    // An origin the database does not hold leaves the list as it is.
    std::snprintf(g_efb_aircraft.origin, sizeof g_efb_aircraft.origin, "KXXX");
    // A count that the failed lookup would disturb if it cleared or refilled the list.
    u.takeoff_runway_count = 1;
    click_and_run(0, 80);
    EXPECT_EQ(u.takeoff_runway_count, 1);

    std::snprintf(g_efb_aircraft.origin, sizeof g_efb_aircraft.origin, "KSEA");
    std::snprintf(g_efb_aircraft.origin_runway, sizeof g_efb_aircraft.origin_runway, "34R");
    g_rw_cond = 1;
    g_rw_wind_dir = 200;
    g_rw_wind_speed = 0;
    g_takeoff_oat = 12;
    g_gross_weight = 65000;
    u.takeoff_results.valid = 1;
    click_and_run(0, 80);
    ASSERT_EQ(u.takeoff_runway_count, 2);
    EXPECT_STREQ(u.takeoff_runways[1].ident, "34R");
    // 10000 ft * 0.3048 = 3048 m.
    EXPECT_NEAR(u.takeoff_runways[1].length_m, 3048.0, 1e-9);
    EXPECT_EQ(u.takeoff.runway, 1);
    EXPECT_EQ(u.takeoff_results.valid, 0);
    EXPECT_EQ(u.takeoff.condition, 2) << "wet";
    EXPECT_EQ(u.takeoff.wind_dir, -1) << "a calm wind is no direction";
    EXPECT_EQ(u.takeoff.wind_speed, 0);
    EXPECT_EQ(u.takeoff.oat, 12);
    EXPECT_EQ(u.takeoff.weight, 65000);
    // Every entry taken from the FMC is marked, which tells it apart from one typed by hand.
    for (int32_t m : {kMarkRunways, kMarkRunway, kMarkCondition, kMarkWind, kMarkOat, kMarkWeight})
        EXPECT_EQ(u.takeoff_marks[m], 1) << m;
}

TEST_F(EfbPerf, SendFuelClampsEachTankToItsCapacity) {
    EfbUnit& u = unit();
    // The simulator takes fuel as a fraction of capacity: 5000 of 4000 is held at 1.0, 2000 of
    // 4000 is 0.5, and a tank without capacity gets 0.0 instead of a division by zero.
    const double rows[kEfbTanks][2] = {{5000, 4000}, {2000, 4000}, {100, 0}};   // quantity, capacity
    const int32_t capacity_tokens[kEfbTanks] = {kTokFuelCapacityLeft, kTokFuelCapacityRight, kTokFuelCapacityCenter};
    for (int t = 0; t < kEfbTanks; ++t) {
        u.tank_rows[t][0] = rows[t][0];
        token_record(capacity_tokens[t])->value.n = rows[t][1];   // the capacities come with every frame
    }
    click_and_run(0, 184);
    const std::vector<std::pair<uint32_t, double>> expected = {
        {kDefFuelLeftMain, 1.0}, {kDefFuelRightMain, 0.5}, {kDefFuelCenter, 0.0}};
    EXPECT_EQ(writes(), expected);
    EXPECT_GT(u.wb_confirm_count[0], 0);
    // The button commits the entry first and keeps only a fuel message: an earlier message goes, the fuel is sent.
    sim.set_data.clear();
    u.message_id = 24;
    click_and_run(0, 184);
    EXPECT_EQ(u.message_id, 0);
    EXPECT_EQ(writes(), expected);
}

TEST_F(EfbPerf, SendPayloadWritesOnlyStationsWithADefinition) {
    EfbUnit& u = unit();
    sim_stations(kEfbStations);
    sim.calculator_texts["(A:PAYLOAD STATION NAME:5, String)"] = "";   // a station without a name is not sent
    // Row s holds s + 1 pounds expressed in kilograms, so the value sent should be simply s + 1.
    for (int s = 0; s < kEfbStations; ++s) u.station_rows[s][0] = 0.45359237 * (s + 1);
    // Stations 0 to 2 are sent as a head count times a fixed weight per person. The fractional
    // counts here make those products 1, 2 and 3 pounds, in line with the other rows.
    u.station_rows[0][2] = 0.45359237 / (240.08340351933168 * 0.45359237);   // the crew's weight is by count
    u.station_rows[1][2] = 2 * 0.45359237 / (210.00353246682698 * 0.45359237);
    u.station_rows[2][2] = 3 * 0.45359237 / (210.00353246682698 * 0.45359237);
    click_and_run(0, 185);
    std::vector<std::pair<uint32_t, double>> expected;
    // Definitions exist for the first twelve stations. Without the unnamed station 4, eleven
    // writes remain.
    for (int s = 0; s < 12; ++s)
        if (s != 4) expected.emplace_back(kDefPayloadStation1 + s, s + 1.0);
    const auto got = writes();
    // The sizes have to agree before the loop indexes both lists.
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].first, expected[i].first);
        EXPECT_NEAR(got[i].second, expected[i].second, 1e-9);
    }
    EXPECT_GT(u.wb_confirm_count[1], 0);
}

TEST_F(EfbPerf, ReadPayloadConvertsPoundsAndCountsPassengers) {
    EfbUnit& u = unit();
    sim_stations(kEfbStations);
    // 240.0834 lb is 108.9 kg, the weight of one person at station 0.
    sim.set_aircraft_var("PAYLOAD STATION WEIGHT", "Pounds", 1, 240.0834);
    sim.set_aircraft_var("PAYLOAD STATION WEIGHT", "Pounds", 2, 420.0);
    sim.set_aircraft_var("PAYLOAD STATION WEIGHT", "Pounds", 4, 1000.0);
    u.station_rows[3][4] = 2000;   // a cargo station keeps no passenger count
    // Still 5 after the read: the 1000 lb at this station must not be turned into a head count.
    u.station_rows[3][2] = 5;
    g_refuel_tanks[0].quantity_kg = 3000;
    g_refuel_tanks[2].quantity_kg = 1500;
    click_and_run(0, 157);
    EXPECT_NEAR(u.station_rows[0][0], 108.9, 1e-3);
    EXPECT_EQ(u.station_rows[0][2], 1);
    EXPECT_EQ(u.station_rows[1][2], 2) << "190.5 kg at 95.256 kg a passenger";
    // The 420 lb read are 190.509 kg, but the row ends with the count's weight, 2 * 95.256 =
    // 190.512 kg.
    EXPECT_NEAR(u.station_rows[1][0], 2 * 95.256, 1e-9) << "a crew station weighs its count";
    EXPECT_EQ(u.station_rows[3][2], 5);
    // The refuelling tanks already hold kilograms, so these quantities are taken over without
    // conversion.
    EXPECT_EQ(u.tank_rows[0][0], 3000);
    EXPECT_EQ(u.tank_rows[2][0], 1500);
    EXPECT_EQ(u.station_marks[15], 1);
    EXPECT_EQ(u.all_fuel_mark, 1);
}

TEST_F(EfbPerf, WeightsGoToTheShownSideAndClearKeepsTheCrew) {
    EfbUnit& u = unit();
    sim_stations(kEfbStations);
    sim.set_aircraft_var("EMPTY WEIGHT", "Pounds", 0, 45000.4 / 0.45359237);
    // The head count alone is enough: the station's weight of 108.9 kg is worked out from it, and
    // the weight column is filled too, as the check after the clearing shows.
    u.station_rows[0][2] = 1;   // 108.9 kg
    u.station_rows[5][0] = 1999.5;
    u.tank_rows[2][0] = 8000;
    u.taxi_fuel = 200;
    u.perf_view = 1;
    click_and_run(0, 188);
    // The loads add up to 45000.4 + 108.9 + 1999.5 + 8000 - 200 = 54908.8 kg, entered as 54909.
    EXPECT_EQ(u.takeoff.weight, 45000 + 109 + 2000 + 8000 - 200);
    EXPECT_EQ(u.perf_view, 0);
    u.perf_side = 1;
    // -1 stands for no entry. Subtracting it as a number would make the weight 1 kg too high.
    u.taxi_fuel = -1;
    click_and_run(0, 188);
    EXPECT_EQ(u.landing.weight, 45000 + 109 + 2000 + 8000);

    u.trip_fuel = 3000;
    // Clearing empties the other stations, the tanks and the trip fuel, whose empty value is -1,
    // not 0.
    click_and_run(0, 190);
    EXPECT_NEAR(u.station_rows[0][0], 108.9, 1e-9) << "stations 0 to 2 keep their loads";
    EXPECT_EQ(u.station_rows[5][0], 0);
    EXPECT_EQ(u.tank_rows[2][0], 0);
    EXPECT_EQ(u.trip_fuel, -1);
}

TEST_F(EfbPerf, TakeoffCalcAssumedTemperatureMode) {
    EfbUnit& u = unit();
    ready_takeoff(60000);
    u.takeoff.assumed_temp = -100;   // MAX
    click_and_run(0, 150);
    // A reference to the unit's record, so the checks after each later press read the new
    // calculation.
    const EfbTakeoffCalc& c = u.takeoff_calc;
    ASSERT_EQ(u.message_id, 0) << u.message_text;
    EXPECT_EQ(c.assumed_mode, 1);
    EXPECT_GT(c.max_assumed, c.min_assumed);
    EXPECT_EQ(c.assumed_used, c.max_assumed);
    EXPECT_GT(c.v1, 100);
    EXPECT_GE(c.vr, c.v1);
    EXPECT_GT(c.v2, c.vr);
    EXPECT_EQ(u.takeoff_results.valid, 1);
    EXPECT_STREQ(c.runway, "16L");
    // The toggle computes the full-thrust takeoff from the same snapshot.
    u.takeoff.weight = 1;
    click_and_run(0, 152);
    EXPECT_EQ(c.assumed_mode, 0);
    // -100 in the result means that no assumed temperature is used, while in the entry it asks for
    // the maximum.
    EXPECT_EQ(c.assumed_used, -100);
    EXPECT_EQ(c.weight, 60000);
    // An entry above the maximum is refused with the maximum shown.
    u.takeoff.weight = 60000;
    u.takeoff.assumed_temp = 90;
    click_and_run(0, 150);
    EXPECT_EQ(u.message_id, 14);
    // The message's argument is the maximum with its fraction cut off, not rounded.
    EXPECT_EQ(std::string(u.message_text), std::to_string(int(c.max_assumed)));
}

TEST_F(EfbPerf, ARunwayTooShortForTheMaximumLowersItByBisection) {
    EfbUnit& u = unit();
    ready_takeoff(78000);
    u.takeoff_runways[0].length_m = 4500;
    click_and_run(0, 150);
    ASSERT_EQ(u.message_id, 0) << u.message_text;
    // Copied by value, because each further press overwrites the calculation record they come
    // from.
    const double table_max = u.takeoff_calc.max_assumed, table_min = u.takeoff_calc.min_assumed;
    bool lowered = false;
    // Shortens the runway by 50 m at a time and stops at the first length that is refused with
    // message 14. That is where the maximum no longer fits but a lower assumed temperature still
    // does.
    for (double length = 4500; length >= 1500 && !lowered; length -= 50) {
        // The previous pass may have left a message, and the checks below must see this pass's
        // outcome.
        u.message_id = 0;
        u.takeoff_runways[0].length_m = length;
        click_and_run(0, 150);
        if (u.message_id != 14) continue;
        lowered = true;
        const EfbTakeoffCalc& c = u.takeoff_calc;
        EXPECT_LT(c.max_assumed, table_max) << length;
        EXPECT_GT(c.max_assumed, table_min) << length;
        EXPECT_EQ(std::string(u.message_text), std::to_string(int(c.max_assumed)));
        EXPECT_EQ(c.assumed_used, table_max) << "the maximum asked for stays what was asked";
    }
    // Without this the loop could end without meeting such a length, and none of its checks would
    // have run.
    EXPECT_TRUE(lowered) << "some runway length lies between the minimum's and the maximum's needs";
}

TEST_F(EfbPerf, TakeoffCalcOnStandingWaterAndAboveTheFieldLimit) {
    EfbUnit& u = unit();
    ready_takeoff(60000);
    // Standing water rules out an assumed temperature, so the calculation runs at full thrust and
    // takes the depth along.
    u.takeoff.condition = 3;
    u.takeoff_depth = 6;
    click_and_run(0, 150);
    EXPECT_EQ(u.takeoff_calc.assumed_mode, 0);
    EXPECT_EQ(u.takeoff_calc.assumed_used, -100);
    EXPECT_EQ(u.takeoff_calc.depth, 6);

    // No assumed temperature fits a runway too short for the weight.
    u.message_id = 0;
    ready_takeoff(60000);
    u.takeoff_runways[0].length_m = 1200;
    click_and_run(0, 150);
    EXPECT_EQ(u.message_id, 25);
    EXPECT_EQ(u.takeoff_results.valid, 0);

    u.message_id = 0;
    // With an assumed temperature the short runway gives message 25. At full thrust the same
    // runway gives a field limit instead, and message 24 quotes that limit without its fraction.
    u.takeoff.condition = 5;   // compact snow: full thrust
    click_and_run(0, 150);
    const EfbTakeoffCalc& c = u.takeoff_calc;
    ASSERT_GT(c.field_limit, 0);
    ASSERT_LT(c.field_limit, 60000);
    EXPECT_EQ(u.message_id, 24);
    EXPECT_EQ(std::atof(u.message_text), std::trunc(c.field_limit));
    EXPECT_EQ(u.takeoff_results.valid, 0);
    // The refused calculation still records its runway and weight, although its results are not
    // valid.
    EXPECT_STREQ(c.runway, "16L");
    EXPECT_EQ(c.weight, 60000);
    // CALC clears the shown message before it validates the entry and calculates again.
    u.takeoff.weight = 50000;
    click_and_run(0, 150);
    EXPECT_EQ(c.weight, 50000);
}

TEST_F(EfbPerf, LandingCalc) {
    EfbUnit& u = unit();
    u.perf_side = 1;
    u.landing_runway_count = 1;
    u.landing_runways[0] = EfbRunwayRow{"10R", 3353.0, 100.0, 30.0, "", ""};
    EfbLandingInputs& l = u.landing;
    l.runway = 0;
    l.condition = 1;
    // The runway's heading is 100, so wind from 280 blows exactly along it from behind, and wind
    // from 100 later is a full headwind.
    l.wind_dir = 280;   // a tailwind of 10 kt
    l.wind_speed = 10;
    l.oat = 15;
    l.flaps = 2;
    l.autobrake = 2;
    l.weight = 60000;
    click_and_run(0, 150);
    const EfbLandingCalc& c = u.landing_calc;
    ASSERT_EQ(u.message_id, 0) << u.message_text;
    EXPECT_EQ(u.landing_results.valid, 1);
    // The entry is a choice from a list: choice 2 stands for flaps 30.
    EXPECT_EQ(c.flap, 30);
    EXPECT_GT(c.vref, 100);
    EXPECT_GT(c.vref30, 100);
    EXPECT_GT(c.reference_weight, 0);
    EXPECT_GT(c.distance, 0);
    EXPECT_LE(c.weight_limit, 69308);
    // Kept by value, since the next press replaces the record behind c.
    const double tailwind_distance = c.distance;
    l.wind_dir = 100;
    click_and_run(0, 150);
    EXPECT_LT(c.distance, tailwind_distance) << "a headwind shortens the landing";

    // Non-normal: configuration 6 flies flaps-15 VREF plus 15 kt, configuration 3 plain flaps-15 VREF.
    u.landing_non_normal_mode = 1;
    double vref[2];
    const int32_t configs[] = {3, 6};
    for (int i = 0; i < 2; ++i) {
        l.non_normal = configs[i];
        // Weight, wind and runway stay the same in both passes, so the difference in VREF comes
        // from the configuration alone.
        click_and_run(0, 150);
        ASSERT_EQ(u.message_id, 0) << u.message_text;
        vref[i] = c.vref;
    }
    EXPECT_NEAR(vref[1] - vref[0], 15.0, 1e-9);
}

}  // namespace
