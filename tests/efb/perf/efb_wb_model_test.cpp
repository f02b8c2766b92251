// The weight-and-balance model: what each frame takes from the simulator, the variants' limits, the CG of a
// loading and the envelope chart's mapping.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "efb/apps/perf/efb_wb_model.h"
#include "efb/efb_frame.h"
#include "efb/efb_units.h"
#include "efb/efb_wb.h"
#include "sim/sim_mirror.h"
#include "support/efb_rig.h"
#include "systems/fuel.h"

namespace {

// Calculator codes count stations from 1, while station_names and station_rows count from 0: the
// text set for station 10 is expected in station_names[9].
std::string name_code(int k) {
    char code[64];
    std::snprintf(code, sizeof code, "(A:PAYLOAD STATION NAME:%d, String)", k);
    return code;
}

class WbModel : public EfbRig {
protected:
    // The count is a double, so a test can also report a fraction or a negative number; 4.9 is
    // read as 4 and -3 as 0.
    void stations(double count) { sim.set_aircraft_var("PAYLOAD STATION COUNT", "Number", 0, count); }
};

// read_payload_stations runs twice on the same units: first with too many stations, then with
// fewer, to show what a smaller count removes and what it leaves in place.
TEST_F(WbModel, StationsAreClippedNamedAndWeighedByTheirCrew) {
    stations(20);
    sim.set_aircraft_var("EMPTY WEIGHT", "Pounds", 0, 100000);
    for (int k = 1; k <= 20; ++k) sim.calculator_texts[name_code(k)] = "zone " + std::to_string(k);
    sim.calculator_texts[name_code(1)] = "Flight deck crew seats";   // longer than a name holds
    token_record(kTokFuelCapacityLeft)->value.n = 3800;
    token_record(kTokFuelCapacityRight)->value.n = 3810;
    token_record(kTokFuelCapacityCenter)->value.n = 12990;
    g_seat_map = 1;
    for (EfbUnit& u : g_efb_units) {
        u.station_rows[0][kWbPassengers] = 2;
        u.station_rows[1][kWbPassengers] = 7;
        u.station_rows[2][kWbPassengers] = 1;
        u.station_rows[5][kWbWeight] = 1234;   // a zone keeps what was typed
    }
    // Clearing the log makes the call count exact: 20 stations are clipped to 16, and two units
    // read 16 names each, which gives 32 calls.
    sim.calculator_calls.clear();
    read_payload_stations();
    EXPECT_EQ(sim.calculator_calls.size(), 32u) << "names of stations 1..16 for each unit";
    EXPECT_EQ(sim.calculator_calls.back(), name_code(16));
    for (const EfbUnit& u : g_efb_units) {
        EXPECT_EQ(u.station_count, 16);
        // The simulator reports pounds and the unit keeps kilograms: 100000 x 0.45359237 =
        // 45359.237.
        EXPECT_NEAR(u.basic_weight, 45359.237, 1e-6);
        // A name keeps 15 characters, so the text is cut inside CREW.
        EXPECT_STREQ(u.station_names[0], "FLIGHT DECK CRE");
        EXPECT_STREQ(u.station_names[9], "ZONE 10");
        // The weight follows from the head count and replaces what the row held: 2 x 108.9 = 217.8
        // here, and 1 x 95.256 in row 2.
        EXPECT_NEAR(u.station_rows[0][kWbWeight], 217.8, 1e-9);
        EXPECT_NEAR(u.station_rows[2][kWbWeight], 95.256, 1e-9);
        EXPECT_EQ(u.station_rows[5][kWbWeight], 1234);
        EXPECT_EQ(u.station_rows[1][kWbSeats], 2);
        // Rows 3 to 9 are the seven zones; layout 1 gives them 178 seats together.
        const int32_t zones[] = {12, 30, 36, 28, 24, 24, 24};
        for (int z = 0; z < 7; ++z) EXPECT_EQ(u.station_rows[3 + z][kWbSeats], zones[z]) << z;
        EXPECT_EQ(u.station_rows[10][kWbMaxWeight], 3479);
        EXPECT_EQ(u.station_rows[11][kWbMaxWeight], 4849);
        EXPECT_EQ(u.station_rows[11][kWbSeats], 0);
        EXPECT_EQ(u.tank_rows[0][kWbMaxWeight], 3800);
        EXPECT_EQ(u.tank_rows[1][kWbMaxWeight], 3810);
        EXPECT_EQ(u.tank_rows[2][kWbMaxWeight], 12990);
    }

    // Fewer stations reported: the ones above go, so that they neither show nor weigh; an unknown layout
    // leaves the zones' seats.
    g_seat_map = 9;
    stations(4.9);
    read_payload_stations();
    const EfbUnit& u = unit(1);
    EXPECT_EQ(u.station_count, 4);
    EXPECT_STREQ(u.station_names[3], "ZONE 4");
    EXPECT_STREQ(u.station_names[4], "");
    // Row 5 lies above the new count of 4, so the typed 1234 that survived the first read is now
    // zeroed.
    EXPECT_EQ(u.station_rows[5][kWbWeight], 0);
    EXPECT_EQ(u.station_rows[4][kWbSeats], 30);
}

TEST_F(WbModel, NamesKeepWhatIsNotALowerCaseLetter) {
    stations(1);
    // The hex escape ends at x because x is no hex digit. Byte 0xE9 lies outside a to z and stays
    // as it is, and the letter after it is still raised.
    sim.calculator_texts[name_code(1)] = "a-z 09 \xe9x";
    read_payload_stations();
    EXPECT_STREQ(unit().station_names[0], "A-Z 09 \xe9X");
    stations(-3);
    read_payload_stations();
    EXPECT_EQ(unit().station_count, 0);
    EXPECT_STREQ(unit().station_names[0], "");
}

// A variant outside the table, 5 or -1, gives a limit of 0, while the selectors 7 and -1 still
// give variant 3 a real limit.
TEST_F(WbModel, LimitsByVariantAndSelector) {
    struct Case {
        int32_t variant, selector;
        double limit;
    } cases[] = {{0, kLimitZeroFuel, 62913}, {0, kLimitTaxi, 80512},  {1, kLimitTakeoff, 82190},
                 {2, kLimitLanding, 69308},  {3, 7, 74343},            {3, -1, 70987},
                 {4, kLimitTaxi, 89992},     {5, kLimitTakeoff, 0},    {-1, kLimitZeroFuel, 0}};
    for (const Case& c : cases) {
        g_efb_aircraft.variant = c.variant;
        EXPECT_EQ(efb_weight_limit(c.selector), c.limit) << c.variant << " " << c.selector;
    }
}

TEST_F(WbModel, CgOfTheBasicWeightStationsAndTanks) {
    g_efb_aircraft.variant = 1;
    EXPECT_NEAR(payload_weight_and_cg(0), 20.98, 0.005) << "the basic weight alone";
    unit(0).station_rows[0][kWbWeight] = 217.8;
    EXPECT_NEAR(payload_weight_and_cg(0), 18.97, 0.005) << "crew at arm 0";
    // A station aft (negative arm) moves the CG aft; every slot counts, whatever the station count.
    unit(0).station_rows[0][kWbWeight] = 0;
    // Row 14 is far above this count and still weighs. That is why read_payload_stations has to
    // zero the rows it drops.
    unit(0).station_count = 2;
    unit(0).station_rows[14][kWbWeight] = 1000;
    unit(0).station_rows[14][kWbArm] = -80;
    const double aft = payload_weight_and_cg(0);
    EXPECT_GT(aft, 20.98);
    // An arm of -30 lies forward of the loaded CG, so fuel there pulls the CG back below the value
    // with the aft station alone.
    unit(0).tank_rows[2][kWbWeight] = 1000;
    unit(0).tank_rows[2][kWbArm] = -30;
    EXPECT_LT(payload_weight_and_cg(0), aft);
    EXPECT_EQ(payload_weight_and_cg(2), 0);
    EXPECT_EQ(payload_weight_and_cg(-1), 0);
    // An unknown variant with nothing loaded has no weight to divide by.
    g_efb_aircraft.variant = 5;
    // Unit 1 is used because unit 0 still carries the station and tank loads set above. The result
    // must be 0, not the NaN of 0 / 0.
    const double none = payload_weight_and_cg(1);
    EXPECT_EQ(none, 0);
}

// CG 0 to 35 spans x 125 to 352, and weight 40000 to 75000 kg spans y 546 up to 410. The middle,
// 57500 and 17.5, lands on 238.5, 478. Values outside stop at the edge, and NaN goes to the low
// end of both axes.
TEST_F(WbModel, EnvelopePointsClampToTheChart) {
    constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInf = std::numeric_limits<double>::infinity();
    struct Case {
        uint8_t lb;
        double weight, cg, x, y;
    } cases[] = {
        {0, 40000, 0, 125, 546},         {0, 75000, 35, 352, 410},        {0, 57500, 17.5, 238.5, 478},
        {0, 10000, 40, 352, 546},        {0, 90000, -1, 125, 410},        {1, 85000 * kKgPerLb, 5, 125 + 227 / 7.0, 546},
        {1, 175000 * kKgPerLb, 0, 125, 410}, {1, 0, 0, 125, 546},      {0, kNan, kNan, 125, 546},
        {0, kInf, 10, 125 + 227 * 10 / 35.0, 410},
    };
    for (const Case& c : cases) {
        // The weight is passed in kilograms in either unit, but the setting picks the axis: with 1
        // it runs from 85000 to 175000 lb.
        unit(1).settings.weight_unit = c.lb;
        const EfbChartPoint p = wb_envelope_to_pixels(1, c.weight, c.cg);
        EXPECT_NEAR(p.x, c.x, 1e-9) << c.weight << " " << c.cg;
        EXPECT_NEAR(p.y, c.y, 1e-9) << c.weight << " " << c.cg;
    }
}

}  // namespace
