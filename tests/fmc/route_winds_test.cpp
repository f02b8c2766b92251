/*
 * Tests the winds of a route from keyed entry to the value the predictions use. An entry goes
 * through CDU 0's scratchpad into leg_wind_entry, which writes the leg, or its modification copy
 * on an active route, and carries the wind down the cruise legs. Descent forecasts sit in a short
 * list ordered by altitude. The prediction then mixes the cruise wind or those forecasts with the
 * sensed wind according to the distance ahead. The fixture clears all of these shared inputs
 * before each test, because the functions read them from globals.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "cdu/keys/cdu_page_state.h"
#include "fmc/core/cdu_messages.h"
#include "cdu/screen/cdu_screen.h"
#include "fmc/core/fmc_values.h"
#include "fmc/core/prediction_wind.h"
#include "fmc/route/route_mod.h"
#include "fmc/route/route_records.h"
#include "fmc/route/route_winds.h"
#include "route_fixture.h"
#include "sim/magvar.h"
#include "sim/sim_mirror.h"
#include "sim/token_ids.h"

namespace {

class RouteWinds : public RouteTest {
protected:
    void SetUp() override {
        // With zero variation everywhere, magnetic and true directions are the same and the
        // expected winds need no correction.
        std::memset(g_magvar_grid, 0, sizeof g_magvar_grid);
        g_active_route = 0;
        g_rte1_mod_pending = g_rte2_mod_pending = 0;
        g_rte_shows_rte1[0] = 1;
        g_legs_data_page[0] = 1;
        g_perf_cruise_wind_dir = g_perf_cruise_wind_speed = -1;
        g_mod_group4_pending = 0;
        // Altitude -1000 and wind -1 mean an empty slot; both lists begin with three of them.
        for (DesForecast* list : {g_des_forecasts, g_des_forecasts_mod})
            for (int i = 0; i < 3; ++i) list[i] = DesForecast{-1000, -1, -1, 0, 0, 0};
        std::memset(g_cdu_message_counts, 0, sizeof g_cdu_message_counts);
        sensed(0.0, 0.0);
    }
    void TearDown() override {
        g_rte1_mod_pending = g_rte2_mod_pending = 0;
        g_active_route = 0;
        RouteTest::TearDown();
    }
    static void sensed(double from, double speed) {
        token_record(kTokWindDirection)->value.n = from;
        token_record(kTokWindSpeed)->value.n = speed;
    }
    // CLB, five cruise legs, DES.
    static void route(int32_t list) {
        add(list, "CLB1")->flt_phase = LegPhase::kClimb;
        for (const char* n : {"CR1", "CR2", "CR3", "CR4", "CR5"}) add(list, n)->flt_phase = LegPhase::kCruise;
        add(list, "DES1")->flt_phase = LegPhase::kDescent;
    }
    // Counts from 0, so n matches the LEGS line on page 1; past the end of the list the result is
    // null.
    static FlightPlanLeg* nth(int32_t list, int n) {
        FlightPlanLeg* leg = g_route_heads[list];
        while (leg && n-- > 0) leg = leg->next;
        return leg;
    }
    static std::string wind(const FlightPlanLeg* leg) {
        return std::to_string(leg->weather[0].wind_dir) + "/" + std::to_string(leg->weather[0].wind_speed);
    }
    static void entry(const char* text, int32_t line) {
        std::snprintf(g_scratchpad[0], sizeof g_scratchpad[0], "%s", text);
        leg_wind_entry(0, line);
    }
    // Reads just as many messages as the count says, so text left in the slots from earlier does
    // not matter.
    static bool invalid_shown() {
        for (int i = 0; i < g_cdu_message_counts[0][1]; ++i)
            if (!std::strcmp(g_cdu_messages[0][1][i], "INVALID ENTRY")) return true;
        return false;
    }
    // Fills the active list from the front and leaves the slots after the given ones as they were.
    static void forecasts(std::initializer_list<DesForecast> list) {
        int i = 0;
        for (const DesForecast& f : list) g_des_forecasts[i++] = f;
    }
};

TEST_F(RouteWinds, EntryOnTheActiveRouteGoesToItsModCopyAndCarriesDownTheCruiseLegs) {
    route(kRte1);
    g_active_route = 1;
    g_perf_cruise_wind_dir = 300;
    g_perf_cruise_wind_speed = 20;
    // Runs before the entry, so the copy made by the entry already holds 300/20 on the cruise
    // legs.
    route_propagate_cruise_wind(kRte1);
    entry("270/45", 2);   // CR2
    ASSERT_EQ(g_rte1_mod_pending, 1);
    EXPECT_STREQ(g_scratchpad[0], "");
    // Looked up after the entry, as the modification list does not exist before it.
    FlightPlanLeg* cr2 = nth(kRte1Mod, 2);
    EXPECT_EQ(cr2->weather[0].manual, 1);
    EXPECT_EQ(cr2->mod_weather[0][0], 1);
    EXPECT_EQ(cr2->mod_weather[0][1], 1);
    EXPECT_EQ(wind(nth(kRte1Mod, 1)), "300/20") << "the leg before keeps the PERF INIT wind";
    for (int i = 2; i <= 5; ++i) EXPECT_EQ(wind(nth(kRte1Mod, i)), "270/45") << i;
    EXPECT_EQ(wind(nth(kRte1Mod, 0)), "-1/-1") << "no wind on a climb leg";
    EXPECT_EQ(wind(nth(kRte1, 3)), "300/20") << "the active route waits for EXEC";
    // A later own wind stops the carry; DELETE makes the leg carried again at the next propagation.
    entry("200/10", 4);
    EXPECT_EQ(wind(nth(kRte1Mod, 5)), "200/10");
    // DELETE empties CR4 at once but carries nothing; the gap stays until the next propagation
    // refills CR4 and CR5 from CR2.
    entry("DELETE", 4);
    EXPECT_EQ(wind(nth(kRte1Mod, 4)), "-1/-1");
    route_propagate_cruise_wind(kRte1Mod);
    EXPECT_EQ(wind(nth(kRte1Mod, 4)), "270/45");
    EXPECT_EQ(wind(nth(kRte1Mod, 5)), "270/45");
}

// A direction needs three digits and may not exceed 360, and a speed has one to three digits. 360
// is stored as 360 and 000 as 0, so north keeps the form in which it was entered.
TEST_F(RouteWinds, EntryForms) {
    route(kRte2);
    g_rte_shows_rte1[0] = 0;   // inactive RTE 2: edited in place, no marks
    struct Case {
        const char* text;
        bool taken;
        const char* wind;
    } cases[] = {
        {"45", false, ""}, {"/45", false, ""}, {"361/10", false, ""}, {"27/10", false, ""}, {"270/1000", false, ""},
        {"270/", false, ""}, {"A70/10", false, ""}, {"360/5", true, "360/5"}, {"000/999", true, "0/999"},
    };
    for (const Case& c : cases) {
        std::memset(g_cdu_message_counts, 0, sizeof g_cdu_message_counts);
        // Back to no wind before each case; otherwise the wind of an accepted entry could pass for
        // the result of the next.
        nth(kRte2, 1)->weather[0] = {-1000, -1, -1, -1000, 0};
        entry(c.text, 1);
        EXPECT_EQ(invalid_shown(), !c.taken) << c.text;
        EXPECT_STREQ(g_scratchpad[0], c.taken ? "" : c.text) << c.text;
        if (c.taken) EXPECT_EQ(wind(nth(kRte2, 1)), c.wind) << c.text;
        else EXPECT_EQ(wind(nth(kRte2, 1)), "-1/-1") << c.text;
        EXPECT_EQ(nth(kRte2, 1)->mod_weather[0][0], 0) << c.text;
    }
    EXPECT_EQ(g_rte2_mod_pending, 0);
}

// A climb leg takes no wind, but the form is valid: the text stays in the scratchpad without a
// message.
TEST_F(RouteWinds, ClimbLegAndLineBeyondTheRouteLeaveNoModification) {
    route(kRte1);
    g_active_route = 1;
    entry("270/45", 0);   // CLB1
    EXPECT_EQ(g_rte1_mod_pending, 0) << "the copy the key made is dropped";
    EXPECT_STREQ(g_scratchpad[0], "270/45");
    EXPECT_FALSE(invalid_shown());
    g_legs_data_page[0] = 2;
    entry("270/45", 4);   // the 10th leg: none
    EXPECT_EQ(wind(nth(kRte1, 1)), "-1/-1");
}

TEST_F(RouteWinds, ForecastListKeepsAltitudeOrder) {
    auto alts = [](const DesForecast* l) {
        return std::to_string(l[0].alt) + " " + std::to_string(l[1].alt) + " " + std::to_string(l[2].alt);
    };
    forecast_list_insert(10000);
    forecast_list_insert(30000);
    forecast_list_insert(20000);
    EXPECT_EQ(alts(g_des_forecasts), "10000 20000 30000");
    EXPECT_EQ(g_des_forecasts[0].altitude_modified, 0) << "no marks in the active list";
    // 35000 belongs behind 30000, and no fourth slot exists for it.
    forecast_list_insert(35000);
    EXPECT_EQ(alts(g_des_forecasts), "10000 20000 30000") << "a full list takes nothing above its last";
    g_des_forecasts[1].wind_dir = 270;
    g_des_forecasts[1].wind_speed = 50;
    // 5000 goes to the front and pushes 30000 off the end; 20000 moves from slot 1 to slot 2 with
    // its wind.
    forecast_list_insert(5000);
    EXPECT_EQ(alts(g_des_forecasts), "5000 10000 20000");
    EXPECT_EQ(g_des_forecasts[2].wind_dir, 270) << "the wind moves with its altitude";
    EXPECT_EQ(g_des_forecasts[0].wind_dir, -1);
    forecast_list_remove(0);
    EXPECT_EQ(alts(g_des_forecasts), "10000 20000 -1000");
    EXPECT_EQ(g_des_forecasts[1].wind_speed, 50);
    forecast_list_insert(10000);   // equal: after the existing one
    EXPECT_EQ(alts(g_des_forecasts), "10000 10000 20000");
    EXPECT_EQ(g_des_forecasts[2].wind_speed, 50);
    // An index beyond the slots still empties the last one: 20000 goes and both 10000 entries
    // stay.
    forecast_list_remove(7);
    EXPECT_EQ(alts(g_des_forecasts), "10000 10000 -1000");
    // While the descent modification is pending the MOD copy is edited, its new slot marked.
    g_mod_group4_pending = 1;
    forecast_list_insert(15000);
    EXPECT_EQ(alts(g_des_forecasts_mod), "15000 -1000 -1000");
    EXPECT_EQ(g_des_forecasts_mod[0].altitude_modified, 1);
    EXPECT_EQ(alts(g_des_forecasts), "10000 10000 -1000");
}

// The weight is the share of the route wind against the sensed wind: none at or behind the
// aircraft, all of it from 80 NM on. It rises unevenly: 0.075 over the first 5 NM, then 0.25 over
// the next 10.
TEST_F(RouteWinds, BlendWeightByDistance) {
    struct Case {
        double nm, weight;
    } cases[] = {{-5, 0}, {0, 0}, {5, 0.075}, {15, 0.325}, {35, 0.7875}, {80, 1}, {100, 1}};
    for (const Case& c : cases) EXPECT_NEAR(prediction_wind_blend(c.nm), c.weight, 1e-9) << c.nm;
}

// The result is the wind component along the leg's course, a tailwind positive and a headwind
// negative. In these calls a last argument of 3 uses the descent forecasts and 2 the leg's cruise
// wind.
TEST_F(RouteWinds, PredictionWindAlongTheLeg) {
    EXPECT_EQ(prediction_wind_at_leg(nullptr, 100, 20000, 0, 3), 0.0);
    FlightPlanLeg* leg = add(kRte1, "CR1", 47.0, -122.0);
    leg->course = 90.0;
    // Winds from the east half must not be mirrored: 090/40 on both forecasts is a headwind on course 090.
    forecasts({{10000, 90, 40, 0, 0, 0}, {30000, 90, 40, 0, 0, 0}});
    EXPECT_NEAR(prediction_wind_at_leg(leg, 100, 20000, 0, 3), -40.0, 1e-9);
    // 20000 lies midway, so the speed is (20 + 60) / 2 = 40. In the next check 6000 is half the
    // way from 2000 up to 10000, which leaves 10 of the 20, and 45 degrees off the course that is
    // about -7.1.
    forecasts({{10000, 45, 20, 0, 0, 0}, {30000, 135, 60, 0, 0, 0}});
    EXPECT_NEAR(prediction_wind_at_leg(leg, 100, 20000, 0, 3), -40.0, 1e-9) << "mean speed, from 090 between";
    // Below the lowest forecast (045/20) its speed fades to nothing at the reference elevation.
    EXPECT_NEAR(prediction_wind_at_leg(leg, 100, 6000, 2000, 3), -20.0 * 4000 / 8000 * std::sqrt(0.5), 1e-9);
    // An altitude without its wind is not a forecast: one forecast left, used above it too.
    forecasts({{10000, 270, 30, 0, 0, 0}, {30000, -1, -1, 0, 0, 0}});
    EXPECT_NEAR(prediction_wind_at_leg(leg, 100, 25000, 0, 3), 30.0, 1e-9);
    // At the aircraft the sensed wind alone (true, like the course), forecasts or not.
    sensed(270.0, 25.0);
    token_record(kTokHeading)->value.n = 40.0;   // the aircraft's heading plays no part
    EXPECT_NEAR(prediction_wind_at_leg(leg, 0, 20000, 0, 3), 25.0, 1e-9);
    // In cruise the leg's cruise wind, blended by distance.
    leg->weather[0] = {-1000, 180, 50, -1000, 1};
    // At 100 NM the weight is 1, so the sensed 25 drops out and the crosswind gives 0.
    EXPECT_NEAR(prediction_wind_at_leg(leg, 100, 35000, 0, 2), 0.0, 1e-9) << "a crosswind";
    leg->weather[0] = {-1000, 90, 50, -1000, 1};
    // -16.25 from the cruise wind and 16.875 from the sensed wind leave 0.625.
    EXPECT_NEAR(prediction_wind_at_leg(leg, 15, 35000, 0, 2), 0.325 * -50 + 0.675 * 25, 1e-9);
    leg->weather[0] = {-1000, -1, -1, -1000, 0};
    // A missing cruise wind counts as calm: its share of 0.325 is lost, not handed to the sensed
    // wind.
    EXPECT_NEAR(prediction_wind_at_leg(leg, 15, 35000, 0, 2), 0.675 * 25, 1e-9) << "no cruise wind";
}

}  // namespace
