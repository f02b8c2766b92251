/*
 * Drives the FMC's periodic route upkeep one step at a time through shared globals: a test sets up
 * a route and the state a step reads, calls the step, and checks what it wrote back. The steps
 * cover hold leg lengths, fix info records, vertical path deviations, missed approach marking,
 * marker timers and offset names. The path alert test chains two of them, since the display update
 * reads the deviation that the path step has just smoothed. Because the globals outlive a test,
 * the fixture's teardown or the test's own last lines put them back.
 */
#include <cmath>
#include <cstring>

#include "cdu/keys/nav_options.h"
#include "displays/pfd/pfd_display_data.h"
#include "fmc/core/fix_info_records.h"
#include "fmc/core/fmc_steps.h"
#include "fmc/core/fmc_values.h"
#include "fmc/core/path_deviations.h"
#include "fmc/core/route_markers.h"
#include "fmc/core/trajectory.h"
#include "fmc/route/route_path_state.h"
#include "route_fixture.h"
#include "sim/sim_mirror.h"
#include "state/options.h"
#include "support/path_layout.h"
#include "systems/irs_model.h"

namespace {

class Upkeep : public RouteTest {
protected:
    // The aircraft halfway along the active route's one leg, whose published vertical path is level at
    // 10,000 ft in three points.
    void on_a_level_path() {
        // The leg runs from 47.0 to 46.9 north, so the aircraft at 46.95 is abeam its middle.
        FlightPlanLeg* a = add(0, "AAA", 46.9, -122.0);
        lay_segments(a, {{47.0, -122.0}, {46.9, -122.0}});
        g_active_route = 1;
        g_position = {46.95, -122.0};
        g_cruise_alt = 35000;
        g_vertical_path_count = 3;
        for (int i = 0; i < 3; ++i) {
            g_vertical_path[i] = TrajectoryPoint{};
            // Each path point carries the leg's key, which ties the published path to this leg of
            // the route.
            std::strcpy(g_vertical_path[i].key, a->key);
            g_vertical_path[i].leg_flown = i * 2.0;
            g_vertical_path[i].altitude = 10000.0;
        }
    }
    void TearDown() override {
        RouteTest::TearDown();
        g_active_route = 0;
        g_position = kUnsetPosition;
        g_vertical_path_count = 0;
        // -100000 marks a deviation as unset; 0 would mean exactly on the path.
        g_vnav_path_dev = g_vnav_path_dev_display = -100000.0;
        g_vnav_dev_settle = 0;
        g_cruise_alt = 0;
        g_indicated_altitude[0].value = 0.0;
        g_options.STDfix = 0;
        for (FixInfoRecord& r : g_fix_info) fix_info_record_reset(&r);
    }
};

TEST_F(Upkeep, HoldLegLengthFromItsTimeAndPredictedSpeed) {
    add(0, "AAA", 47.0, -122.0);
    FlightPlanLeg* hold = add(0, "AAA", 47.0, -122.0, LegType::kHold);
    // A negative distance leaves the leg time to define the hold.
    hold->hold->leg_dist = -1.0;
    hold->hold->leg_time = 1.5;
    hold->pred_alt = 8000;
    const struct {
        double speed, length;
    } cases[] = {{220.0, 5.5}, {80.0, 2.5}};
    for (const auto& c : cases) {
        hold->pred_speed = c.speed;
        hold_leg_lengths_update();
        EXPECT_NEAR(hold->hold->hold_speed_dist, c.length, 1e-9) << c.speed;
    }
    hold->hold->leg_dist = 4.0;
    // Zeroed so that a write by the second update would show.
    hold->hold->hold_speed_dist = 0.0;
    hold_leg_lengths_update();
    EXPECT_EQ(hold->hold->hold_speed_dist, 0.0) << "a hold with a leg distance keeps it";
}

TEST_F(Upkeep, FixInfoChecksTwoRecordsWithStdFix) {
    // With STDfix set, records 0 and 1 are checked and the later ones keep their flag; without it
    // every record is checked.
    for (uint8_t std_fix : {uint8_t{1}, uint8_t{0}}) {
        g_options.STDfix = std_fix;
        for (FixInfoRecord& r : g_fix_info) {
            std::strcpy(r.ident, "SEA");
            // Set again for both passes, so a flag found at 0 means the upkeep reached that
            // record.
            r.crossing_found = 1;
        }
        for (int frame = 0; frame < 218; ++frame) fix_info_upkeep();
        for (int i = 0; i < kFixInfoRecords; ++i)
            EXPECT_EQ(g_fix_info[i].crossing_found, std_fix && i >= 2 ? 1 : 0) << int(std_fix) << " record " << i;
    }
}

// Two filters run in series: the raw 100 ft feeds the path deviation, and its new value feeds the
// display. The first step gives 1.5 and 0.0075, the second 1.5 x 0.99 + 1 = 2.485 and 0.0075 x
// 0.95 + 2.485 x 0.05 = 0.131.
TEST_F(Upkeep, TheDeviationsFollowTheRawValueAtTheirRates) {
    on_a_level_path();
    g_indicated_altitude[0].value = 10100.0;   // 100 ft above the path
    g_vnav_path_dev = g_vnav_path_dev_display = 0.0;
    g_vnav_dev_settle = 0;
    path_values_update();
    EXPECT_NEAR(g_vnav_path_dev, 1.5, 1e-9) << "0.015 of the step";
    EXPECT_NEAR(g_vnav_path_dev_display, 1.5 * 0.005, 1e-9);
    EXPECT_EQ(g_vnav_dev_settle, -1) << "within 100 ft the display settles";
    // Kept from before the second step, because the expected values blend the old result with the
    // new input.
    const double d = g_vnav_path_dev, e = g_vnav_path_dev_display;
    path_values_update();
    EXPECT_NEAR(g_vnav_path_dev, d * 0.99 + 100.0 * 0.01, 1e-9) << "moving away from zero: 0.01";
    EXPECT_NEAR(g_vnav_path_dev_display, e * 0.95 + g_vnav_path_dev * 0.05, 1e-9);
    EXPECT_NE(g_xtk_error, -100000.0);

    // Without path points both deviations go straight to unset instead of fading; the cross-track
    // error needs the active route and is cleared further down.
    g_vertical_path_count = 0;
    path_values_update();
    EXPECT_EQ(g_vnav_path_dev, -100000.0) << "no published path";
    EXPECT_EQ(g_vnav_path_dev_display, -100000.0);
    g_active_route = 0;
    path_values_update();
    EXPECT_EQ(g_xtk_error, -100000.0);
    EXPECT_EQ(g_dist_to_active_wpt, 0.0);
}

// The PFD's VNAV path alert weighs the deviation the FMC step smooths for the displays against the vertical
// RNP in force: inside the ANP bars the alert holds at 360 frames, outside it runs down.
TEST_F(Upkeep, ThePathAlertWeighsTheDisplayedDeviationAgainstTheVerticalRnp) {
    on_a_level_path();
    g_indicated_altitude[0].value = 10300.0;   // 300 ft above the path
    // Saved here and put back at the end, as the fixture's teardown does not touch them.
    const double rnp = g_vert_rnp_ft, anp = g_vertical_anp;
    g_vertical_anp = 50.0;
    // The bars are 300 x 50 / 400 = 37.5, 300 x 50 / 250 = 60 and 300 x 50 / 1000 = 15. 60 is over
    // 50 before the ANP bar is even taken off.
    const struct {
        double vertical_rnp;
        bool inside;   // bar 300 x 50 / RNP below 50 less the ANP bar
    } cases[] = {{400.0, true}, {250.0, false}, {1000.0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.vertical_rnp);
        // From the unset value the first step takes the raw 300 ft at once, so one call is enough;
        // from 0 it would only creep towards it.
        g_vnav_path_dev = g_vnav_path_dev_display = -100000.0;
        g_vnav_dev_settle = 0;
        g_vert_rnp_ft = c.vertical_rnp;
        // A start of 100 separates the outcomes: 360 when the alert is held, 99 when it runs down
        // by one.
        g_vpath_alert_timer = 100;
        path_values_update();
        ASSERT_NEAR(g_vnav_path_dev_display, 300.0, 1e-9);
        update_pfd_display_data();
        EXPECT_EQ(g_vpath_alert_timer, c.inside ? 360 : 99);
    }
    g_vert_rnp_ft = rnp;
    g_vertical_anp = anp;
    g_vpath_alert_timer = -1;
}

TEST_F(Upkeep, LegsAfterTheMissedApproachPointAreMarkedAndLoseTheirPredictions) {
    g_active_route = 1;
    add(0, "AAA", 46.0, -122.0);
    FlightPlanLeg* map = add(0, "RW10R", 45.6, -122.6, LegType::kRunway);
    // The flag on the runway leg divides the list: the runway itself stays unmarked, the two legs
    // behind it become missed approach.
    map->map = 1;
    FlightPlanLeg* after[2] = {add(0, "BBB", 45.5, -122.4), add(0, "CCC", 45.4, -122.2)};
    // Both legs start with descent predictions, so each reset value checked below must come from
    // the step.
    for (FlightPlanLeg* l : after) l->pred_alt = 5000, l->alt1 = 5000, l->pred_time = 100, l->flt_phase = LegPhase::kDescent;
    after[1]->alt_kind = AltitudeConstraint::kAtOrAbove;
    after[1]->alt2 = 4000;
    prediction_schedule();
    for (const FlightPlanLeg* l = g_route_heads[0]; l; l = l->next)
        EXPECT_EQ(l->missed_approach, l == after[0] || l == after[1] ? 1 : 0) << l->name;
    for (const FlightPlanLeg* l : after) {
        EXPECT_EQ(l->pred_alt, -1000) << l->name;
        EXPECT_EQ(l->pred_time, 0) << l->name;
        EXPECT_EQ(l->flt_phase, LegPhase::kNone) << l->name;
    }
    EXPECT_EQ(after[0]->alt1, -1000) << "no constraint: both slots unset";
    EXPECT_EQ(after[1]->alt2, 4000) << "an at-or-above constraint keeps its altitude";
}

TEST_F(Upkeep, MarkerTimersCountDownToIdle) {
    // One timer is running and one is at 0, the last value before idle, which is -1.
    g_td_marker.display_timer = 2;
    g_step_climb_markers[3].display_timer = 0;
    route_marker_timers_count();
    EXPECT_EQ(g_td_marker.display_timer, 1);
    EXPECT_EQ(g_step_climb_markers[3].display_timer, -1);
    route_marker_timers_count();
    EXPECT_EQ(g_step_climb_markers[3].display_timer, -1) << "idle stays idle";
    g_td_marker.display_timer = -1;
}

// Each route's offset start and end names are checked against its own list, by display name or ident; the
// modification's names wait for EXEC.
TEST_F(Upkeep, OffsetNamesGoWithTheirLegs) {
    FlightPlanLeg* shown = add(kRte1, "SEA", 47.4, -122.3);
    // The display name now differs from the ident SEA, so an offset end of SEA/270 can match by
    // display name alone.
    std::strcpy(shown->name1, "SEA/270");
    add(kRte1, "OLM", 46.9, -122.9);
    add(kRte2, "BTG", 45.7, -122.6);
    const struct {
        int32_t slot;
        const char *start, *end;
        bool start_kept, end_kept;
    } cases[] = {
        {0, "OLM", "SEA/270", true, true},   // ident and display name
        {0, "BTG", "LEWIS", false, false},   // BTG is RTE 2's, LEWIS nobody's
        {2, "BTG", "OLM", true, false},      // RTE 2 against its own list
        {1, "LEWIS", "BTG", true, true},     // RTE 1 MOD: left to EXEC
        {3, "LEWIS", "", true, true},
    };
    for (const auto& c : cases) {
        std::strcpy(g_offset_start[c.slot], c.start);
        std::strcpy(g_offset_end[c.slot], c.end);
        init_ref_names_upkeep();
        EXPECT_STREQ(g_offset_start[c.slot], c.start_kept ? c.start : "") << c.slot << " " << c.start;
        EXPECT_STREQ(g_offset_end[c.slot], c.end_kept ? c.end : "") << c.slot << " " << c.end;
        // Cleared after each case, since names in the modification slots survive the upkeep and
        // would carry over.
        g_offset_start[c.slot][0] = g_offset_end[c.slot][0] = '\0';
    }
}

}  // namespace
