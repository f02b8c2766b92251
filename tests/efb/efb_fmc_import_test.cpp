// FMC DATA on PERFORMANCE: what each side takes from the EFB's copy of the FMC, the route and the weather.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "controls/mcp/efis_panel_records.h"
#include "efb/efb_units.h"
#include "fmc/core/fmc_perf_values.h"
#include "fmc/core/fmc_values.h"
#include "navdb/nav_tables.h"
#include "support/efb_rig.h"

namespace efb_fmc_import_test {

namespace {

constexpr int32_t kFmcData = 80;
// Also a threshold below: a wanted QNH counts as taken when it exceeds this, so the sentinel must
// lie below real pressures.
constexpr double kNone = kEfbNoValue;

class EfbFmcImport : public EfbRig {
protected:
    // The two airports' runways are interleaved in the table: KSEA holds rows 0 and 3, KPDX rows 1
    // and 2. The import's runway numbers count within one airport, so 16L is expected as 0 and
    // 10R, though in row 2, as 1.
    void SetUp() override {
        EfbRig::SetUp();
        runway(0, "KSEA", "16L");
        runway(1, "KPDX", "10L");
        runway(2, "KPDX", "10R");
        runway(3, "KSEA", "34R");
        g_runway_count = 4;
        EfbAircraft& a = g_efb_aircraft;
        std::snprintf(a.origin, sizeof a.origin, "KSEA");
        std::snprintf(a.destination, sizeof a.destination, "KPDX");
        std::snprintf(a.origin_runway, sizeof a.origin_runway, "16L");
        std::snprintf(a.destination_runway, sizeof a.destination_runway, "10R");
    }
    static void runway(int32_t i, const char* airport, const char* ident) {
        RunwayRecord& r = g_runways[i];
        r = RunwayRecord{};
        std::snprintf(r.airport_ident, sizeof r.airport_ident, "%s", airport);
        std::snprintf(r.designator, sizeof r.designator, "%s", ident);
        r.length_ft = 10000;
    }
    // A side as the pilot left it before the import: its own values, nothing taken from the FMC.
    static void unmarked(uint8_t* marks) { std::memset(marks, 0, kEfbTakeoffMarks); }
};

TEST_F(EfbFmcImport, TakeoffTakesTheThrustFlapsAndThisSidesAltimeter) {
    // Each want field has a value for "left alone", which the checks turn into the preset and a
    // mark of 0. Derates 0, 1, 2 and 3 become ratings 1, 2, 3 and 1; flaps 1, 5, 15 and 25 become
    // 1, 2, 4 and 5.
    struct Case {
        int32_t unit, derate, flaps;
        double altimeter;
        int32_t want_rating, want_flaps;   // 0: left as the pilot had it, unmarked
        double want_qnh;                   // kNone: left, unmarked
        int32_t want_qnh_unit;
    };
    const Case cases[] = {
        {0, 1, 5, 29.92, 2, 2, 29.92, 1},
        {0, 3, 25, 1013.0, 1, 5, 1013.0, 0},   // TO B is full thrust; a setting in hPa stays hPa
        {0, 0, 1, 948.0, 1, 1, 948.0, 1},      // below the plausible band: read as inches
        {0, 2, -1, kNone, 3, 0, kNone, 0},     // no flaps entered, no altimeter: both left
        {0, 7, 12, 1084.0, 0, 0, 1084.0, 0},   // a selection or flap the FMC never gives is not taken
        {1, 1, 15, 30.05, 2, 4, 30.05, 1},     // the first officer's EFB reads the first officer's altimeter
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "unit " << c.unit << " derate " << c.derate << " flaps " << c.flaps);
        EfbUnit& u = unit(c.unit);
        u.perf_side = 0;
        // 9, 7 and 29.00 match no value the cases expect from the import, so a field that still
        // holds them was not written.
        u.takeoff.rating = 9;
        u.takeoff.flaps = 9;
        u.takeoff.qnh = 29.00;
        u.takeoff.qnh_unit = 7;
        unmarked(u.takeoff_marks);
        EfbAircraft& a = g_efb_aircraft;
        a.takeoff_derate = c.derate;
        a.takeoff_flaps = c.flaps;
        a.altimeter[c.unit] = c.altimeter;
        // The other seat gets a plausible 31.00 that no case expects, so reading the wrong
        // altimeter fails the QNH check.
        a.altimeter[1 - c.unit] = 31.00;
        click_and_run(c.unit, kFmcData);
        // The other takeoff values depend on this match, as the next test shows, so a miss ends
        // the test here instead of reporting their failures too.
        ASSERT_EQ(u.takeoff.runway, 0) << "16L selected";
        EXPECT_EQ(u.takeoff.rating, c.want_rating ? c.want_rating : 9);
        EXPECT_EQ(u.takeoff_marks[kMarkRating], c.want_rating != 0);
        EXPECT_EQ(u.takeoff.flaps, c.want_flaps ? c.want_flaps : 9);
        EXPECT_EQ(u.takeoff_marks[kMarkFlaps], c.want_flaps != 0);
        EXPECT_DOUBLE_EQ(u.takeoff.qnh, c.want_qnh > kNone ? c.want_qnh : 29.00);
        EXPECT_EQ(u.takeoff.qnh_unit, c.want_qnh > kNone ? c.want_qnh_unit : 7);
        EXPECT_EQ(u.takeoff_marks[kMarkQnh], c.want_qnh > kNone);
    }
}

TEST_F(EfbFmcImport, TakeoffTakesNothingButTheRunwaysWithoutTheFmcsRunway) {
    EfbUnit& u = unit();
    // With no runway entered in the FMC the list is still filled, 16L and 34R giving a count of 2,
    // but the selection is -1 and the valid derate and altimeter are passed over.
    g_efb_aircraft.origin_runway[0] = '\0';
    g_efb_aircraft.takeoff_derate = 1;
    g_efb_aircraft.altimeter[0] = 29.92;
    u.takeoff.rating = 9;
    click_and_run(0, kFmcData);
    EXPECT_EQ(u.takeoff_runway_count, 2);
    EXPECT_EQ(u.takeoff.runway, -1);
    EXPECT_EQ(u.takeoff.rating, 9);
    EXPECT_EQ(u.takeoff_marks[kMarkQnh], 0);
}

TEST_F(EfbFmcImport, TakeoffOatCarriesThePreferredLetter) {
    EfbUnit& u = unit();
    g_takeoff_oat = 20;
    for (uint8_t unit_pref : {1, 0}) {
        u.settings.temp_unit = unit_pref;
        // Overwritten before each click so that the letter checked must come from this import. The
        // temperature is 20 under both settings: the letter follows the preference and the number
        // is not converted.
        u.takeoff_oat_letter = '?';
        click_and_run(0, kFmcData);
        EXPECT_EQ(u.takeoff.oat, 20);
        EXPECT_EQ(u.takeoff_oat_letter, unit_pref ? 'F' : 'C');
    }
}

TEST_F(EfbFmcImport, LandingTakesTheDestinationForecastInTheSidesBaroUnit) {
    struct Case {
        uint8_t baro_units;   // the side's EFIS: 0 IN, 1 HPA
        double forecast_qnh, want_qnh;
        int32_t want_unit;
    };
    // The pressure scale is judged by size. 1013.25 on an IN side becomes 29.92, while 30.10
    // passes unchanged. The last two rows pin the lower edge: 900.0 still counts as hPa and
    // becomes about 26.58 inches, but 899.0 is treated as inches and multiplied up to about 30444.
    const Case cases[] = {
        {0, 1013.25, 29.9212598, 1}, {0, 30.10, 30.10, 1}, {1, 29.9212598, 1013.25, 0}, {1, 1020.0, 1020.0, 0},
        {0, 900.0, 900.0 / 1013.25 * 29.9212598, 1}, {1, 899.0, 899.0 / 29.9212598 * 1013.25, 0},
    };
    EfbUnit& u = unit();
    EfbAircraft& a = g_efb_aircraft;
    u.perf_side = 1;
    a.dest_wind_direction = 250;
    a.dest_wind_speed = 15;
    a.dest_oat = 8;
    a.vref_additive = 7;
    g_gross_weight = 64000;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "baro " << int(c.baro_units) << " forecast " << c.forecast_qnh);
        g_efis_baro_units[0] = c.baro_units;
        // The first officer's side is set to the opposite unit, so using its selector for unit 0
        // would convert the wrong way.
        g_efis_baro_units[1] = 1 - c.baro_units;
        a.dest_qnh = c.forecast_qnh;
        unmarked(u.landing_marks);
        click_and_run(0, kFmcData);
        EXPECT_NEAR(u.landing.qnh, c.want_qnh, 1e-9);
        EXPECT_EQ(u.landing.qnh_unit, c.want_unit);
        EXPECT_EQ(u.landing_marks[kMarkQnh], 1);
    }
    EXPECT_EQ(u.landing.runway, 1) << "10R of KPDX";
    EXPECT_EQ(u.landing.wind_dir, 250);
    EXPECT_EQ(u.landing.wind_speed, 15);
    EXPECT_EQ(u.landing.oat, 8);
    EXPECT_EQ(u.landing.weight, 64000);
    EXPECT_EQ(u.landing.wind_correction, 7);
    EXPECT_EQ(u.vref_add, 7);
    for (int32_t m : {kMarkRunways, kMarkRunway, kMarkWind, kMarkOat, kMarkWeight}) EXPECT_EQ(u.landing_marks[m], 1) << m;
    EXPECT_EQ(u.takeoff_runway_count, 0) << "the takeoff side is left alone";
}

TEST_F(EfbFmcImport, LandingWithoutAForecastTakesNoWeatherAndNoWind) {
    EfbUnit& u = unit();
    EfbAircraft& a = g_efb_aircraft;
    u.perf_side = 1;
    a.dest_wind_direction = a.dest_wind_speed = a.dest_oat = a.dest_qnh = kNone;
    // Wind and weather differ here: a missing wind overwrites the pilot's 100 and 9 with -1 and 0,
    // while a missing temperature or pressure leaves 3 and 29.50 in place, unmarked.
    u.landing.oat = 3;
    u.landing.qnh = 29.50;
    u.landing.wind_dir = 100;
    u.landing.wind_speed = 9;
    click_and_run(0, kFmcData);
    EXPECT_EQ(u.landing.wind_dir, -1);
    EXPECT_EQ(u.landing.wind_speed, 0) << "no forecast wind reads as calm";
    EXPECT_EQ(u.landing.oat, 3);
    EXPECT_DOUBLE_EQ(u.landing.qnh, 29.50);
    EXPECT_EQ(u.landing_marks[kMarkOat] + u.landing_marks[kMarkQnh], 0);
}

}  // namespace

}  // namespace efb_fmc_import_test
