/*
 * Runs the flight predictions over a demo route and checks what they leave on the legs, the
 * markers and the displays. A cycle begins with predictions_run, which prepares the shared
 * prediction context, and goes on through repeated calls of predictions_markers until the
 * in-progress flag drops; prediction_schedule does both as requests arrive. Some tests fly a whole
 * cycle, while others start one, overwrite the context and call a single stage such as
 * prediction_leg_passage. Nearly all of the state is global, so several tests put back what they
 * changed.
 */
#include <cmath>
#include <cstring>
#include <string>

#include "autoflight/autoflight.h"
#include "autoflight/autoflight_modes.h"
#include "cdu/screen/cdu_screen.h"
#include "fmc/core/fmc_fuel.h"
#include "fmc/core/fmc_perf_values.h"
#include "fmc/core/fmc_steps.h"
#include "sim/module_context.h"
#include "fmc/core/fmc_values.h"
#include "fmc/route/route_derived.h"
#include "perf/atmosphere.h"
#include "fmc/core/predictions.h"
#include "fmc/core/route_markers.h"
#include "fmc/core/trajectory.h"
#include "fmc/core/trajectory_run.h"
#include "fmc/route/route_path.h"
#include "fmc/route/route_path_state.h"
#include "fmc/route/route_tidy.h"
#include "navdb/nav_tables.h"
#include "navdb/procedure_reader.h"
#include "navdb/procedures.h"
#include "route_fixture.h"
#include "sim/magvar.h"
#include "sim/sim_mirror.h"
#include "support/demo_route.h"
#include "systems/irs_model.h"

namespace {

class DemoRoute : public RouteTest {
protected:
    // A fatal failure in SetUp skips the test body, so no test runs on a route that was not built.
    void SetUp() override { ASSERT_TRUE(demo_route_build()); }
    void TearDown() override { demo_route_clear(); }
    static FlightPlanLeg* leg_named(const char* name) {
        for (FlightPlanLeg* l = g_route_heads[0]; l; l = l->next)
            if (!std::strcmp(l->name, name)) return l;
        // Null means that no leg of the route bears the name; of several namesakes the first is
        // returned.
        return nullptr;
    }
    // Runs a cycle to its end; the number of calls it took.
    static int cycle() {
        // The -1 fails the callers' check for a count above 0, so a cycle that cannot start is not
        // taken for a short one.
        if (!predictions_run()) return -1;
        g_pred_in_progress = 1;
        int calls = 0;
        // The limit keeps a cycle that never finishes from hanging the test. In that case the flag
        // is still set on return and the count is 1000.
        while (g_pred_in_progress && calls < 1000) {
            predictions_markers();
            ++calls;
        }
        return calls;
    }
};

TEST_F(DemoRoute, OneCycleFliesTheRouteToTheRunway) {
    const int calls = cycle();
    ASSERT_GT(calls, 0) << "predictions_run starts a cycle";
    EXPECT_LE(calls, 100);
    EXPECT_EQ(g_pred_in_progress, 0);
    EXPECT_EQ(g_pred_rebuild, 0) << "the end of the route ends the request";
    ASSERT_TRUE(g_tc_marker.valid && g_td_marker.valid);
    const FlightPlanLeg* lewis = leg_named("LEWIS");
    ASSERT_NE(lewis, nullptr);
    EXPECT_LT(g_td_marker.distance_from_aircraft, lewis->pred_distance) << "T/D before LEWIS";
    EXPECT_LT(g_tc_marker.distance_from_aircraft, g_td_marker.distance_from_aircraft);
    EXPECT_LE(lewis->vpath_alt, 19200);
    EXPECT_GE(leg_named("COLUM")->vpath_alt, 10000);
    EXPECT_LE(leg_named("COLUM")->vpath_alt, 11200);
    EXPECT_GE(leg_named("PDXIF")->vpath_alt, 3800);
    // The starting values lie outside the predicted range, so the first leg passes the
    // comparisons. After it, time must rise and fuel must fall strictly from leg to leg.
    int32_t last_time = -1;
    double last_fuel = 1e9;
    bool after_runway = false;
    for (const FlightPlanLeg* l = g_route_heads[0]; l; l = l->next) {
        // A latitude of -200 marks a leg without a position; before the runway such legs are left
        // out of the comparison.
        if (!after_runway && l->lat != -200.0) {
            EXPECT_NE(l->pred_alt, -1000) << l->name;
            EXPECT_GT(l->pred_time, last_time) << l->name;
            EXPECT_LT(l->pred_fuel, last_fuel) << l->name;
            last_time = l->pred_time;
            last_fuel = l->pred_fuel;
        } else if (after_runway) {
            // An altitude of -1000 and a time of -1 stand for no prediction.
            EXPECT_EQ(l->pred_alt, -1000) << l->name;
            EXPECT_EQ(l->pred_time, -1) << l->name;
        }
        // Set after the checks, so the runway leg itself still counts as predicted and the legs
        // behind it must be empty.
        after_runway = after_runway || l->type == LegType::kRunway;
    }
    EXPECT_EQ(g_dest_marker.time, leg_named("RW10R")->pred_time);
}

// Legs past the missed-approach point lose what an earlier cycle, on another route shape, predicted for them.
TEST_F(DemoRoute, TheCycleClearsEarlierPredictionsPastTheMissedApproachPoint) {
    FlightPlanLeg* map = nullptr;
    for (FlightPlanLeg* l = g_route_heads[0]; l && !map; l = l->next)
        if (l->map) map = l;
    ASSERT_NE(map, nullptr);
    ASSERT_NE(map->next, nullptr) << "the demo's missed approach follows the runway";
    for (FlightPlanLeg* l = map->next; l; l = l->next) {
        // These values look like real predictions, so the empty marks found below can only come
        // from the cycle.
        l->pred_alt = 4000;
        l->pred_time = 900;
        l->pred_fuel = 3000.0;
    }
    ASSERT_GT(cycle(), 0);
    EXPECT_NE(map->pred_alt, -1000) << "the runway itself is predicted";
    for (const FlightPlanLeg* l = map->next; l; l = l->next) {
        EXPECT_EQ(l->pred_alt, -1000) << l->name;
        EXPECT_EQ(l->pred_time, -1) << l->name;
        EXPECT_EQ(l->pred_fuel, -1.0) << l->name;
    }
}

TEST_F(DemoRoute, LegsShowKnotsBelowTheCrossoverAndMachAbove) {
    // Starting a cycle fills the context; the test then replaces the values that matter and calls
    // the leg passage directly, without flying to the leg.
    ASSERT_TRUE(predictions_run());
    PredictionContext& s = g_prediction_context;
    FlightPlanLeg* cheha = leg_named("CHEHA");
    s.leg = cheha;
    s.phase = 2;
    s.weight = 60000.0;
    g_climb_crossover_alt = 29000;
    const struct {
        double altitude, speed;
        // The change to Mach comes below the crossover altitude set above: 27,000 ft already shows
        // Mach with the crossover at 29,000 ft, while 20,000 ft still shows knots.
        uint8_t knots;
    } cases[] = {{20000.0, 290.0, 1}, {27000.0, 290.0, 0}, {37000.0, 260.0, 0}};
    for (const auto& c : cases) {
        s.altitude = c.altitude;
        s.speed = c.speed;
        s.temperature = isa_temperature_c(c.altitude);
        s.scheduled_speed = c.speed;
        // Cleared in each round, so that no speed restriction on the leg enters the result.
        cheha->speed_constraint = 0;
        prediction_leg_passage(&s, &g_prediction_previous);
        EXPECT_EQ(cheha->speed_in_knots, c.knots) << c.altitude;
        if (c.knots) {
            EXPECT_EQ(cheha->speed_kt, static_cast<int32_t>(c.speed));
        } else {
            EXPECT_GT(cheha->speed_mach, 0.6);
        }
    }
    g_climb_crossover_alt = 0;
}

TEST_F(DemoRoute, TheTopOfDescentRechecksEndTheirCall) {
    ASSERT_TRUE(predictions_run());
    PredictionContext& s = g_prediction_context;
    s.phase = 2;
    s.altitude = s.cruise_altitude = 20000.0;
    s.speed = 280.0;
    s.elapsed = 600;
    // The leg's end is far away, so no leg passage falls into the few steps flown here.
    s.leg_distance_to_go = 400.0;
    for (double mark : {50.0, 15.0}) {
        // Starting half a mile before the mark, the cruise passes it within seconds.
        s.distance_to_td = mark + 0.5;
        const int32_t before = s.elapsed;
        predictions_markers();
        // A step lasts at least one second, so 50 steps would add 50 s or more. A smaller gain
        // shows that the call ended early.
        EXPECT_LT(s.elapsed - before, 10 * 5) << "the call ends at the re-check, not after 50 steps: " << mark;
        // Flying on past the mark would leave a distance below it; a larger one must have been
        // measured anew.
        EXPECT_GT(s.distance_to_td, mark) << "the re-check measured the distance again";
    }
}

// The level rows after the 30 s row change one value each: the distance to the top of descent, the
// distance to the leg or the elapsed time. Each change alone brings the step down to 2 s. Near the
// cruise altitude in climb or descent it is 1 s, and far below it in the climb 5 s.
TEST(PredictionStepSeconds, ByDistanceToTheCruiseAltitudeAndTheTopOfDescent) {
    const struct {
        const char* what;
        double altitude, td, to_go;
        int32_t phase, elapsed, seconds;
    } cases[] = {
        {"1,000 ft below the cruise altitude", 34000, 200, 50, 1, 600, 1},
        {"1,500 ft above it", 36500, 200, 50, 3, 600, 1},
        {"level, far from the T/D", 35000, 200, 50, 2, 600, 30},
        {"level, 10 NM to the T/D", 35000, 10, 50, 2, 600, 2},
        {"half a mile to the leg", 35000, 200, 0.5, 2, 600, 2},
        {"the first minute", 35000, 200, 50, 2, 30, 2},
        {"climbing far below", 20000, 200, 50, 1, 600, 5},
    };
    for (const auto& c : cases) {
        // The function needs nothing but the context, so a zeroed one with six fields set will do
        // and no route is built.
        PredictionContext s{};
        s.altitude = c.altitude;
        s.cruise_altitude = 35000;
        s.distance_to_td = c.td;
        s.leg_distance_to_go = c.to_go;
        s.phase = c.phase;
        s.elapsed = c.elapsed;
        EXPECT_EQ(prediction_step_seconds(s), c.seconds) << c.what;
    }
}

TEST_F(DemoRoute, WithoutACostIndexTheScheduleEmptiesThePathAndMarkers) {
    // A finished cycle comes first, so that there is a path and a marker for the schedule to
    // remove.
    ASSERT_GT(cycle(), 0);
    ASSERT_GT(g_vertical_path_count, 0);
    ASSERT_TRUE(g_td_marker.valid);
    g_cost_index = -1;
    prediction_schedule();
    EXPECT_EQ(g_vertical_path_count, 0);
    EXPECT_EQ(g_trajectory_count, 0);
    EXPECT_EQ(g_td_marker.valid, 0);
    EXPECT_EQ(g_tc_marker.valid, 0);
    EXPECT_EQ(g_pred_in_progress, 0);
    EXPECT_EQ(g_pred_rebuild, 1) << "the next possible cycle rebuilds";
}

TEST_F(DemoRoute, ARequestRestartsARunningCycle) {
    g_frame_count = 100;
    g_pred_request = 1;
    prediction_schedule();
    ASSERT_EQ(g_pred_in_progress, 1);
    // The first call only has to start the cycle; after this second one the elapsed time must be
    // above zero, which gives the restart something to undo.
    prediction_schedule();
    const int32_t running = g_prediction_context.elapsed;
    ASSERT_GT(running, 0);
    // The request arrives while the cycle is still running. It must be consumed and the elapsed
    // time fall back, with the cycle still in progress.
    g_pred_request = 1;
    prediction_schedule();
    EXPECT_EQ(g_pred_request, 0);
    EXPECT_LT(g_prediction_context.elapsed, running) << "started again from the aircraft";
    EXPECT_EQ(g_pred_in_progress, 1);
    g_frame_count = 0;
}

TEST_F(DemoRoute, StepAltitudesMakeStepClimbMarkersOnlyTheFirstDueNow) {
    ASSERT_TRUE(predictions_run());
    PredictionContext& s = g_prediction_context;
    s.phase = 2;
    s.altitude = s.cruise_altitude = 20000.0;
    s.step_seconds = 2;
    const struct {
        const char* leg;
        int32_t step_alt;
        double flown;
        int32_t elapsed;
        // Due means that the marker carries -10 as its distance instead of a real one. The first
        // row is reached after 8 s, the second after 400 s.
        bool due;
    } cases[] = {{"CHEHA", 24000, 20.0, 8, true}, {"LEWIS", 26000, 45.0, 400, false}};
    for (int i = 0; i < 2; ++i) {
        FlightPlanLeg* leg = leg_named(cases[i].leg);
        // This kind of constraint makes alt1 the altitude of a step climb at the leg.
        leg->alt_kind = AltitudeConstraint::kS;
        leg->alt1 = cases[i].step_alt;
        s.leg = leg;
        s.leg_distance_to_go = 0.0;
        s.distance_flown = cases[i].flown;
        s.elapsed = cases[i].elapsed;
        prediction_leg_passage(&s, &g_prediction_previous);
        EXPECT_EQ(g_step_climb_count, i + 1) << cases[i].leg;
        // The step becomes the new cruise altitude, so the second leg climbs from 24,000 to 26,000
        // ft and not from the first 20,000.
        EXPECT_DOUBLE_EQ(s.cruise_altitude, cases[i].step_alt) << cases[i].leg;
        const RouteMarker& m = g_step_climb_markers[i];
        EXPECT_TRUE(m.valid) << cases[i].leg;
        EXPECT_EQ(m.distance_from_aircraft == -10.0, cases[i].due) << cases[i].leg;
        if (cases[i].due) {
            EXPECT_EQ(m.altitude, cases[i].step_alt);
        }
    }
    EXPECT_EQ(g_step_climb_hold, 18);
}

TEST_F(DemoRoute, TheStepClimbListStopsAtTwentyMarkers) {
    ASSERT_TRUE(predictions_run());
    PredictionContext& s = g_prediction_context;
    FlightPlanLeg* leg = leg_named("CHEHA");
    leg->alt_kind = AltitudeConstraint::kS;
    leg->alt1 = 30000;
    s.leg = leg;
    s.cruise_altitude = 20000.0;
    s.distance_flown = 30.0;
    // The list is declared full directly instead of passing twenty legs. One more passage must
    // neither raise the count nor touch the last entry.
    g_step_climb_count = kRouteMarkerListSize;
    // The copy is compared byte by byte after the passage, to show that the last marker was not
    // overwritten.
    const RouteMarker last = g_step_climb_markers[kRouteMarkerListSize - 1];
    prediction_leg_passage(&s, &g_prediction_previous);
    EXPECT_EQ(g_step_climb_count, kRouteMarkerListSize);
    EXPECT_EQ(std::memcmp(&last, &g_step_climb_markers[kRouteMarkerListSize - 1], sizeof last), 0);
    EXPECT_DOUBLE_EQ(s.cruise_altitude, 30000.0) << "the step altitude is flown all the same";
    g_step_climb_count = 0;
}

// A top of descent found behind switches the flight phase to descent and the CLB/CRZ/DES pages to DES, but
// leaves the autothrottle in its mode: no autothrottle law knows a mode the predictions could set.
TEST_F(DemoRoute, ATopOfDescentBehindSwitchesToDescentAndLeavesTheAutothrottleMode) {
    ASSERT_GT(cycle(), 0);
    const struct {
        int32_t flight_phase;
        PitchMode pitch_mode;
        bool switches;
    } cases[] = {{3, PitchMode::kVnav, true}, {1, PitchMode::kGoAround, false}};
    for (const auto& c : cases) {
        g_flight_phase = static_cast<FlightPhase>(c.flight_phase);
        g_afds_pitch_mode = c.pitch_mode;
        g_at_mode = AtMode::kVnav;
        // The request to descend now is what puts the top of descent behind the aircraft.
        g_descend_now_request = 1;
        g_indicated_altitude[0].value = g_cruise_alt;
        // Cleared beforehand, as is the marker time set to 1234, so that the values checked below
        // must come from this run.
        g_pred_rebuild = 0;
        g_td_marker.time = 1234;
        // Both CDUs remember sub-page 1 for the VNAV group, but only the first one is showing that
        // group.
        g_cdu_page_group[0] = kCduGroupVnav;
        g_cdu_page_group[1] = kCduGroupLegs;
        g_cdu_subpage[0][kCduGroupVnav] = g_cdu_subpage[1][kCduGroupVnav] = 1;
        ASSERT_TRUE(predictions_run()) << c.flight_phase;
        EXPECT_EQ(g_prediction_context.phase, 3) << c.flight_phase;
        EXPECT_EQ(g_td_marker.time, -10000) << c.flight_phase;
        EXPECT_EQ(g_at_mode, AtMode::kVnav) << c.flight_phase;
        EXPECT_EQ(g_flight_phase, c.switches ? FlightPhase::Descent : static_cast<FlightPhase>(c.flight_phase));
        EXPECT_EQ(g_cdu_subpage[0][kCduGroupVnav], c.switches ? 4 : 1) << "the CDU on the group shows DES";
        EXPECT_EQ(g_cdu_subpage[1][kCduGroupVnav], 1) << "a CDU on another group keeps its sub-page";
        EXPECT_EQ(g_pred_rebuild, c.switches ? 1 : 0) << c.flight_phase;
    }
    // The globals go back to their idle values, so that later tests do not start in a descent.
    g_descend_now_request = 0;
    g_flight_phase = FlightPhase::None;
    g_afds_pitch_mode = PitchMode::kNone;
    g_at_mode = AtMode::kNone;
    g_indicated_altitude[0].value = 0.0;
    g_cdu_page_group[0] = g_cdu_page_group[1] = 0;
    g_cdu_subpage[0][kCduGroupVnav] = g_cdu_subpage[1][kCduGroupVnav] = 0;
    g_pred_rebuild = 0;
}

}  // namespace
