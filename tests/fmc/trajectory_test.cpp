/*
 * Runs the descent integration over straight routes due south of the aircraft and checks the
 * points, speeds and leg altitudes it produces. A test lays its legs with route(), may change
 * constraints on them, then calls run() and reads g_trajectory, g_vertical_path and the vpath
 * fields of the legs. The path is built backwards from the destination, so point 0 is the landing
 * end. Nearly all inputs are globals, which is why SetUp fills them and TearDown puts them back.
 * The plan fuel test goes through predictions_run() instead and looks at the weight chosen there.
 */
#include <cmath>
#include <cstring>

#include "cdu/keys/vnav_entries.h"
#include "fmc/core/fmc_fuel.h"
#include "fmc/core/fmc_values.h"
#include "fmc/core/predictions.h"
#include "fmc/core/route_markers.h"
#include "fmc/core/trajectory.h"
#include "fmc/core/trajectory_run.h"
#include "fmc/route/route_path.h"
#include "fmc/route/route_path_state.h"
#include "perf/vref.h"
#include "route_fixture.h"
#include "sim/sim_mirror.h"
#include "state/options.h"
#include "support/path_layout.h"
#include "systems/air_ground.h"
#include "systems/irs_model.h"

namespace {

constexpr double kLat = 47.0, kLon = -122.0;

// A straight route due south of the aircraft: legs at the given distances (NM), the last a runway leg unless
// asked otherwise; the destination KDST at 500 ft.
class DescentPath : public RouteTest {
protected:
    void SetUp() override {
        g_position = {kLat, kLon};
        g_cruise_alt = 35000;
        g_zfw = 50000.0;
        g_pred_rebuild = 1;
        std::strcpy(g_dest_idents[0], "KDST");
        g_dest_runways[0][0].elevation_ft = 500;
        // The speed restriction used throughout: 240 kt below 10,000 ft.
        g_speed_restriction[0] = 240;
        g_speed_restriction_alt[0] = 10000;
        g_dist_to_active_wpt = 0.0;
    }
    void TearDown() override {
        RouteTest::TearDown();
        g_position = kUnsetPosition;
        g_cruise_alt = 0;
        g_zfw = -1.0;
        g_pred_rebuild = 0;
        g_dest_idents[0][0] = 0;
        g_dest_runways[0][0].elevation_ft = -1000;
        g_trajectory_count = g_vertical_path_count = 0;
        g_dest_threshold = kUnsetPosition;
    }
    // The distances are measured from the aircraft and are not leg lengths: {40, 80, 120} gives
    // three legs of 40 NM, the last ending 120 / 60 = 2 degrees south, at 45N. The list must not
    // be empty when a runway is wanted, because the last leg is then changed through its pointer.
    static FlightPlanLeg* route(std::initializer_list<double> at, bool runway = true) {
        FlightPlanLeg* last = nullptr;
        int i = 0;
        for (double nm : at) {
            char name[16];
            std::snprintf(name, sizeof name, "W%d", i++);
            last = add(0, name, kLat - nm / 60.0, kLon, LegType::kFix, WaypointType::kStar);
            last->cross_this_point = 1;
        }
        if (runway) {
            last->type = LegType::kRunway;
            last->map = 1;
        }
        // The FROM leg sits at the aircraft's position and gives the first leg its starting point,
        // so it has to exist before the path is laid.
        g_from_legs[0] = new_leg("FROM", kLat, kLon);
        lay_straight_path(0);
        from_leg_path_lengths();
        return last;
    }
    // Counts from 0 along the active list and returns null when the route has fewer legs.
    static FlightPlanLeg* leg(int i) {
        FlightPlanLeg* l = g_route_heads[0];
        while (l && i--) l = l->next;
        return l;
    }
    // The result is passed by pointer because the return value alone does not tell everything:
    // some runs return false and still write it, others leave it as it was.
    static bool run(double altitude, int32_t mode, double* result, double weight = 60000.0) {
        return trajectory_integrate(0, g_route_heads[0], weight, altitude, g_cruise_alt, mode, result);
    }
};

TEST_F(DescentPath, WithoutARunwayLegItStartsBeyondTheLastLegAtTheDestination) {
    route({40, 80, 120}, false);
    // The threshold is 10 NM beyond the last leg at 120 NM, so the path has to begin at 130 NM to
    // go, carrying the destination's ident and its 500 ft elevation.
    g_dest_threshold = {kLat - 130.0 / 60.0, kLon};
    double result = 0.0;
    run(35000, 3, &result);
    ASSERT_GT(g_vertical_path_count, 1);
    EXPECT_STREQ(g_vertical_path[0].key, "KDST");
    EXPECT_DOUBLE_EQ(g_vertical_path[0].altitude, 500.0);
    EXPECT_NEAR(g_vertical_path[0].distance_to_go, 130.0, 1e-6);
    EXPECT_EQ(leg(2)->vpath_valid, 1) << "the last leg is reached from beyond it";
}

TEST_F(DescentPath, WithoutAVrefTheEndSpeedIsFlapsFortyForTheApproachWeight) {
    route({40, 80, 120});
    // -1 stands for no entered VREF, which makes the end speed a table value for flaps 40 plus the
    // wind correction of 5 kt.
    g_approach_vref = -1;
    g_wind_corr = 5;
    double result = 0.0;
    g_approach_gross_weight = 52000.0;
    run(35000, 3, &result);
    ASSERT_GT(g_trajectory_count, 0);
    const double end_alt = g_trajectory[0].altitude;
    EXPECT_DOUBLE_EQ(g_trajectory[0].speed, vref_lookup(52000.0, 40, end_alt) + 5);
    g_approach_gross_weight = 0.0;   // none: the weight the run arrives with
    run(35000, 3, &result);
    EXPECT_DOUBLE_EQ(g_trajectory[0].speed, vref_lookup(g_trajectory[0].weight, 40, end_alt) + 5);
    // The run starts at 60,000 and still arrives above 52,000, so a higher speed proves that the
    // arrival weight was really used in the second run.
    EXPECT_GT(g_trajectory[0].speed, vref_lookup(52000.0, 40, end_alt) + 5) << "heavier than the entered weight";
}

TEST_F(DescentPath, AnAtOrBelowConstraintWellUnderThePathRestartsIt) {
    route({30, 60, 90, 120});
    FlightPlanLeg* x = leg(1);
    x->waypoint_type = WaypointType::kEnRoute;
    x->last_sid_point = 1;   // checked on the path, never a target of it
    double result = 0.0;
    run(35000, 3, &result);
    // The unconstrained altitude at this leg is measured first, and the constraints below are set
    // relative to it, so the cases hold whatever the performance data give.
    const double natural = x->vpath_alt;
    ASSERT_GT(natural, 3000.0);
    ASSERT_LT(natural, 34000.0);
    const struct {
        double below;
        bool restarts;
    } cases[] = {{300.0, true}, {150.0, false}};
    // The limit for a restart lies between the two cases: 150 ft below the path is tolerated and
    // leaves the altitude exactly as it was, while 300 ft below pulls the path to within 200 ft of
    // the constraint.
    for (const auto& c : cases) {
        x->alt_kind = AltitudeConstraint::kAtOrBelow;
        x->alt1 = static_cast<int32_t>(natural - c.below);
        run(35000, 3, &result);
        if (c.restarts)
            EXPECT_NEAR(x->vpath_alt, x->alt1, 200.0) << c.below;
        else
            EXPECT_DOUBLE_EQ(x->vpath_alt, natural) << c.below;
    }
}

TEST_F(DescentPath, BelowFifteenHundredFeetThreeDegreesOrTheLegsAngle) {
    FlightPlanLeg* rwy = route({30, 60, 70});
    double result = 0.0;
    run(35000, 3, &result);
    int low = 0;
    // Point 0 is the starting state at the runway, so the angle checks begin with the first
    // integrated step.
    for (int32_t i = 1; i < g_trajectory_count; ++i) {
        const TrajectoryPoint& p = g_trajectory[i];
        if (p.altitude >= 1500.0 || std::strcmp(p.key, rwy->key) != 0) continue;
        ++low;
        EXPECT_EQ(p.path_mode, PathAngleMode::kLowDefault);
        EXPECT_DOUBLE_EQ(p.path_angle, -3.0);
    }
    // Without this count the loop above would pass even if no point matched.
    EXPECT_GT(low, 0);
    // The slope is entered as a positive number and flown as a negative angle. It replaces the 3
    // degree default on the whole leg, and once the target altitude is reached the path is level,
    // with angle 0.
    rwy->slope = 3.5;
    run(35000, 3, &result);
    for (int32_t i = 1; i < g_trajectory_count; ++i) {
        const TrajectoryPoint& p = g_trajectory[i];
        if (std::strcmp(p.key, rwy->key) != 0) continue;
        EXPECT_EQ(p.path_mode, PathAngleMode::kLegSlope);
        EXPECT_DOUBLE_EQ(p.path_angle, p.altitude < p.target_altitude ? -3.5 : 0.0);
    }
}

TEST_F(DescentPath, TheRestrictionCapsEveryTargetBelowItsAltitude) {
    route({40, 80, 110, 130});
    // This leg asks for 250 kt at a place where the restriction allows 240, so the constraint must
    // cause no speed retry.
    FlightPlanLeg* slow = leg(2);
    slow->speed_constraint = 1;
    slow->speed_in_knots = 1;
    slow->speed_kind = SpeedConstraint::kAt;
    slow->speed_kt = 250;
    // A selected speed well above 240 kt gives the restriction something to cap; without it the
    // targets might stay below 240 by themselves.
    g_des_speed_mode[0] = SpeedMode::SelectedCas;   // a selected 300 kt
    g_des_sel_speed[0] = 300;
    double result = 0.0;
    run(35000, 3, &result);
    // Restored before the checks, because a failing ASSERT leaves the test at once.
    g_des_speed_mode[0] = SpeedMode::None;
    g_des_sel_speed[0] = -1;
    int capped = 0;
    for (int32_t i = 1; i < g_trajectory_count; ++i) {
        const TrajectoryPoint& p = g_trajectory[i];
        if (p.altitude < 10000.0) {
            EXPECT_LE(p.target_speed, 240.0) << i;
        }
        capped += p.speed_code == 69;
        EXPECT_EQ(p.speed_retries, 0) << "250 kt there is above the restriction: not honoured";
    }
    EXPECT_GT(capped, 0);
    ASSERT_LT(slow->vpath_alt, 10000.0) << "the constrained leg lies below the restriction altitude";
}

TEST_F(DescentPath, PastTheTopOfDescentTheResultIsTheHeightAboveThePath) {
    route({20, 40, 60});
    double result = 0.0;
    ASSERT_TRUE(run(30000, 3, &result, 40000.0));
    // The result is the height above the path, so subtracting it gives the path's altitude here.
    // Starting again 500 ft above that altitude must give 500, since the path is built from the
    // ground and does not depend on the aircraft's height.
    const double path = 30000 - result;
    ASSERT_TRUE(run(path + 500.0, 3, &result, 40000.0));
    EXPECT_NEAR(result, 500.0, 1e-6);
}

TEST_F(DescentPath, FarBelowThePathInTheClimbTheRestOfTheClimbIsEstimated) {
    route({30, 60, 90});
    double result = 0.0;
    run(35000, 3, &result);
    const double path = 35000 - result;
    ASSERT_LT(path, 34000.0);
    // Mode 1 is the climb case; 5,000 ft under the path there is no descent to join yet.
    const double current = path - 5000.0;
    EXPECT_FALSE(run(current, 1, &result));
    const TrajectoryPoint& last = g_trajectory[g_trajectory_count - 1];
    const double v = std::max(std::fabs(last.vertical_speed), 2500.0);
    EXPECT_GT(result, 0.0);
    // The remaining climb in minutes times the true airspeed gives a distance in NM. For example,
    // 10,000 ft at the 2,500 ft/min floor takes 4 minutes, which at 300 kt is 20 NM. The airspeed
    // has a floor of its own, 150 kt.
    EXPECT_NEAR(result, (35000 - current) / v * std::max(150.0, last.tas) / 60.0, 1e-9);
    EXPECT_LT(std::fabs(last.vertical_speed), 2500.0) << "the case the 2,500 ft/min floor is for";
}

TEST_F(DescentPath, TheStepCapEndsTheRunAndPublishes) {
    route({5, 1450, 1500});
    // Built backwards from 1,500 NM, the path may not climb above 5,000 ft until it has passed
    // this leg, only 5 NM from the aircraft, so the steps run out on the level part.
    leg(0)->alt_kind = AltitudeConstraint::kAtOrBelow;   // level at 5,000 ft for more than 1,000 NM
    leg(0)->alt1 = 5000;
    // An arbitrary start value, to show that a run ended by the cap does not write the result,
    // although its points are still published.
    double result = 12345.0;
    EXPECT_FALSE(run(35000, 3, &result));
    EXPECT_DOUBLE_EQ(result, 12345.0);
    EXPECT_GT(g_trajectory_count, 2000);
    EXPECT_EQ(g_vertical_path_count, g_trajectory_count);
}

TEST_F(DescentPath, NoDestinationOrListNoPath) {
    route({20, 40});
    double result = 0.0;
    // No leg list is given here, while the destination is still set; below it is the other way
    // round. Either one missing gives false and a result of 10,000.
    EXPECT_FALSE(trajectory_integrate(4, nullptr, 60000, 30000, 35000, 3, &result));
    EXPECT_DOUBLE_EQ(result, 10000.0);
    g_dest_idents[0][0] = 0;
    EXPECT_FALSE(run(30000, 3, &result));
    EXPECT_DOUBLE_EQ(result, 10000.0);
}

TEST_F(DescentPath, ThePublishedPathKeepsNoLegPointers) {
    route({20, 40, 60});
    double result = 0.0;
    run(30000, 3, &result);
    ASSERT_GT(g_vertical_path_count, 1);
    // Legs can be freed while the published path is still in use, so a pointer left in it could
    // dangle; the points identify their legs by key.
    for (int32_t i = 0; i < g_vertical_path_count; ++i)
        ASSERT_TRUE(!g_vertical_path[i].leg && !g_vertical_path[i].constraint_leg) << i;
}

class PlanFuel : public DescentPath {};

TEST_F(PlanFuel, OnTheGroundOnlyWithTheOption) {
    route({20, 40, 60});
    g_active_route = 1;
    g_gross_weight = 62000.0;
    g_fuel_reserves = 2000.0;
    g_cost_index = 30;
    // With the option on, the weight is the zero fuel weight from SetUp plus this fuel, 50,000 +
    // 9,000 = 59,000; with it off, the gross weight of 62,000 is used.
    g_perf_plan_fuel = 9000.0;
    token_record(kTokOnGround)->value.n = 1.0;
    const struct {
        uint8_t option;
        double weight;
    } cases[] = {{0, 62000.0}, {1, 59000.0}};
    for (const auto& c : cases) {
        g_options.PlanFuel = c.option;
        ASSERT_TRUE(predictions_run());
        EXPECT_DOUBLE_EQ(g_prediction_context.weight, c.weight) << int(c.option);
    }
    g_options.PlanFuel = 0;
    g_perf_plan_fuel = -1.0;
    g_active_route = 0;
    g_gross_weight = -1.0;
    g_fuel_reserves = -1.0;
    g_cost_index = -1;
    token_record(kTokOnGround)->value.n = 0.0;
}

}  // namespace
