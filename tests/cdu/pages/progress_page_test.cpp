/*
 * Composes progress pages on CDU 0 from simulator tokens and FMC globals, then compares the text
 * and colour cells with literal values. The fixture first gives clock, position, fuel and phase
 * known values; a test changes what it needs, composes the sub-page and only then reads the cells.
 * After a further change it has to compose again before the next check. Sub-pages 0, 1 and 4 are
 * covered here.
 */
#include <cstring>
#include <string>

#include "cdu/keys/cdu_selections.h"
#include "cdu/pages/page_entries.h"
#include "cdu/pages/progress_pages.h"
#include "cdu/keys/nav_options.h"
#include "fmc/core/fmc_fuel.h"
#include "fmc/core/fmc_messages.h"
#include "fmc/core/route_markers.h"
#include "page_fixture.h"
#include "perf/wind_components.h"
#include "sim/sim_mirror.h"
#include "systems/apu.h"
#include "systems/irs_model.h"

namespace progress_page_test {

namespace {

void set_token(int32_t token, double value) { token_record(token)->value.n = value; }

class ProgressPage : public PageTest {
protected:
    // The base set-up runs first so that these values are the ones a test starts from. The clock
    // stands at 23:00, so a flight time of three hours crosses midnight, and a fuel of -1 is the
    // case shown as dashes.
    void SetUp() override {
        PageTest::SetUp();
        set_token(kTokZuluHour, 23);
        set_token(kTokZuluMinute, 0);
        set_token(kTokZuluSecond, 0);
        g_position = {47.0, -122.0};
        g_fmc_fuel = -1.0;
        g_flight_phase = FlightPhase::Preflight;
        std::strcpy(g_flt_no[0], "JX123");
    }
    // Legs go to the end of RTE 1, so the order of calls is the order flown. The returned pointer
    // lets the test fill in predictions afterwards.
    static FlightPlanLeg* leg(const char* name, double lat, double lon) {
        FlightPlanLeg* l = PageTest::append_leg(kRte1, "DIRECT", name, LegType::kFix);
        l->lat = lat;
        l->lon = lon;
        return l;
    }
};

TEST_F(ProgressPage, TextForms) {
    // One decimal is kept below 10 NM. 9.94 reads 9.9, but 9.96 would round to 10.0 and so drops
    // its decimal.
    struct Distance {
        double nm;
        const char* text;
    } distances[] = {{9.94, "9.9"}, {9.96, "10"}, {123.4, "123"}, {0.0, "0.0"}};
    for (const Distance& d : distances) {
        char text[16];
        progress_distance_text(d.nm, text, sizeof text);
        EXPECT_STREQ(text, d.text) << d.nm;
    }
    char text[16];
    progress_fuel_text(12345.0, text, sizeof text);
    EXPECT_STREQ(text, "12.3");
    // 12345 kg is about 27216 lb, hence 27.2 thousand.
    g_options.UNIT = 1;
    progress_fuel_text(12345.0, text, sizeof text);
    EXPECT_STREQ(text, "27.2");
}

TEST_F(ProgressPage, PageOneRoutesAndTimes) {
    compose(0, kCduGroupProgress, 0);
    EXPECT_EQ(row(0, 0).substr(0, 22), "     JX123 PROGRESS 1/");
    EXPECT_EQ(cells(0, 3, 10, 23), "DTG  ETA  FUEL") << "an empty route keeps the labels";
    EXPECT_EQ(row(0, 4), std::string(24, ' '));
    EXPECT_EQ(cells(0, 7, 0, 4), "INACT");
    FlightPlanLeg* to = leg("ALPHA", 47.5, -122.0);
    to->pred_time = 3 * 3600;   // 26:00, the next day's 0200
    to->pred_fuel = 12345.0;
    to->path_dist = 0.0;
    FlightPlanLeg* next = leg("BRAVO", 48.0, -122.0);
    next->pred_time = -1;
    next->path_dist = 30.0;   // along the built path
    g_active_route = 1;
    compose(0, kCduGroupProgress, 0);
    EXPECT_EQ(cells(0, 4, 0, 4), "ALPHA");
    EXPECT_EQ(colours(0, 4, 0, 0), "3");
    EXPECT_EQ(cells(0, 4, 10, 12), " 30") << "a DTG not yet computed is the direct distance";
    EXPECT_EQ(cells(0, 4, 14, 18), "0200Z");
    EXPECT_EQ(cells(0, 4, 20, 23), "12.3");
    EXPECT_EQ(cells(0, 6, 0, 4), "BRAVO");
    // 30 NM direct from the aircraft to ALPHA plus BRAVO's own 30 NM path.
    EXPECT_EQ(cells(0, 6, 10, 12), " 60");
    EXPECT_EQ(cells(0, 7, 0, 3), "DEST");
    EXPECT_EQ(cells(0, 10, 20, 23), "--.-") << "no FMC fuel";
    g_fmc_fuel = 12345.0;
    compose(0, kCduGroupProgress, 0);
    EXPECT_EQ(cells(0, 10, 20, 23), "12.3");
    g_fmc_msg.verify_gw_fuel = 1;
    compose(0, kCduGroupProgress, 0);
    EXPECT_EQ(cells(0, 10, 20, 23), "--.-") << "not while the fuel wants verifying";
    // This class's SetUp does not reset the flag, so the test clears it itself.
    g_fmc_msg.verify_gw_fuel = 0;
}

TEST_F(ProgressPage, PageTwoWindsAndAirData) {
    g_wind_along_track = -12.0;
    g_crosswind = 0.4;
    // At -40 C sound travels at about 595 kt, and 0.78 of that is the 464 expected below.
    set_token(kTokOutsideAirTemp, -40.0);
    set_token(kTokMach, 0.78);
    // One navigating IRS is enough for a TAS; the figure goes blank once neither navigates.
    g_irs_state[0] = IrsState::kNavigating;
    g_irs_state[1] = IrsState::kAligningWithPosition;
    compose(0, kCduGroupProgress, 1);
    EXPECT_EQ(cells(0, 1, 0, 8), " HEADWIND");
    EXPECT_EQ(cells(0, 2, 0, 1), "12");
    EXPECT_EQ(cells(0, 2, 18, 21), "   0") << "a crosswind that reads 0 has no side";
    EXPECT_EQ(cells(0, 8, 19, 21), "464");
    g_irs_state[0] = IrsState::kAligningWithPosition;
    compose(0, kCduGroupProgress, 1);
    EXPECT_EQ(cells(0, 8, 19, 21), "   ") << "no TAS without an IRS navigating";
}

TEST_F(ProgressPage, FuelProgressShowsBothQuantitiesAndTheSource) {
    g_totalizer_fuel = 9000.0;
    g_calc_fuel = -5.0;
    g_apu_fuel_used = 45.0;
    // The flag places ACT: 1 beside the totalizer quantity on the left, 0 beside the calculated
    // one on the right.
    g_fuel_source_sensed = 1;
    compose(0, kCduGroupProgress, 4);
    EXPECT_EQ(cells(0, 0, 4, 16), "FUEL PROGRESS");
    EXPECT_EQ(cells(0, 8, 2, 4), "0.0") << "45 kg in thousands";
    EXPECT_EQ(cells(0, 12, 0, 9), "  9.0<ACT>");
    EXPECT_EQ(cells(0, 12, 20, 23), "0.0>") << "a negative calculated fuel reads 0.0";
    g_fuel_source_sensed = 0;
    compose(0, kCduGroupProgress, 4);
    EXPECT_EQ(cells(0, 12, 0, 0), "<");
    EXPECT_EQ(cells(0, 12, 14, 18), "<ACT>");
}

}  // namespace

}  // namespace progress_page_test
