/*
 * Fills a spread of global FMC records with plausible values, runs the two resets of the start-up
 * once, and checks which records went back to unset and which were kept. Unset differs by kind: an
 * empty string, a zero length, -200 for a latitude, -1000 for an altitude and -1 for a wind. The
 * CDU key texts have their own reset, so both calls are needed for the checks to hold.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "fmc/core/cdu_messages.h"
#include "fmc/core/fmc_values.h"
#include "fmc/route/route_records.h"
#include "cdu/keys/vnav_entries.h"
#include "cdu/screen/cdu_compose.h"
#include "cdu/screen/cdu_screen.h"
#include "fmc/core/fmc_work_reset.h"
#include "fmc/route/route_list.h"
#include "fmc/core/route_markers.h"
#include "systems/refuel.h"

namespace {

// The seeds sit mostly at high or inner indices, such as runway 29 of list 3, so that a loop which
// stops short or skips a dimension is caught.
TEST(FmcWorkReset, EmptiesRunwaysIdentsMarkersRefuelAndForecastsButKeepsTheLoadersMessages) {
    g_origin_runways[1][3].length_ft = 9000;
    g_dest_runways[3][29].length_ft = 8000;
    std::strcpy(g_origin_idents[2], "KSEA");
    std::strcpy(g_dest_idents[0], "KPDX");
    std::strcpy(g_cdu_messages[1][2][0], "CHECK ALT TGT");
    g_cdu_message_counts[1][2] = 1;
    for (DesForecast* list : {g_des_forecasts, g_des_forecasts_mod})
        for (int i = 0; i < 3; ++i) list[i] = DesForecast{24000 + i, 270, 40, 1, 1, 1};
    // Both the state and the preselected amount are seeded, because a tank back in manual must not
    // keep its old target.
    g_refuel_tanks[2].auto_state = RefuelAuto::Filling;
    g_refuel_tanks[2].preselect_kg = 4000;
    g_td_marker.position = {47.0, -122.0};
    g_speed_markers[19].position = {46.0, -121.0};
    g_step_climb_count = 3;
    std::strcpy(g_dep_runway[1], "16L");
    std::strcpy(g_cdu_lsk_text[1][11], "<ERASE");
    g_dest_runway_data[2].airport_lat = 45.59;
    g_dest_runway_data[2].runway.threshold = {45.58, -122.58};
    g_step_altitude[0] = 37000;
    g_step_altitude[1] = 39000;

    cdu_lsk_texts_reset();   // the CDU's share of the start-up's work reset
    reset_fmc_work_records();

    EXPECT_EQ(g_dep_runway[1][0], '\0');
    EXPECT_EQ(g_cdu_lsk_text[1][11][0], '\0');
    // Zero would be a real latitude, whereas -200 lies outside the valid range and cannot be taken
    // for a place.
    EXPECT_EQ(g_dest_runway_data[2].airport_lat, -200.0);
    EXPECT_EQ(g_dest_runway_data[2].runway.threshold.lat, -200.0);
    EXPECT_EQ(g_step_altitude[0], -1000);
    EXPECT_EQ(g_step_altitude[1], -1000);
    // No marker has a position, so the displays draw none; the list counts are the FMC step's to reset.
    for (const RouteMarker* m : {&g_tc_marker, &g_td_marker, &g_dest_marker, &g_speed_markers[19], &g_route_markers[0]})
        EXPECT_EQ(m->position.lat, -200.0);
    EXPECT_EQ(g_step_climb_count, 3);
    // The reset leaves this count alone, so the test clears it for those that follow; the message
    // below is cleared for the same reason.
    g_step_climb_count = 0;
    EXPECT_EQ(g_refuel_tanks[2].auto_state, RefuelAuto::Manual);
    EXPECT_EQ(g_refuel_tanks[2].preselect_kg, 0);

    EXPECT_EQ(g_origin_runways[1][3].length_ft, 0);
    EXPECT_EQ(g_dest_runways[3][29].length_ft, 0);
    EXPECT_EQ(g_origin_idents[2][0], '\0');
    EXPECT_EQ(g_dest_idents[0][0], '\0');
    EXPECT_STREQ(g_cdu_messages[1][2][0], "CHECK ALT TGT");
    EXPECT_EQ(g_cdu_message_counts[1][2], 1);
    g_cdu_messages[1][2][0][0] = '\0';
    g_cdu_message_counts[1][2] = 0;
    for (const DesForecast* list : {g_des_forecasts, g_des_forecasts_mod}) {
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(list[i].alt, -1000) << i;
            EXPECT_EQ(list[i].wind_dir, -1) << i;
            EXPECT_EQ(list[i].wind_speed, -1) << i;
            // Joining the three flags with OR gives 0 only if none of them is still set.
            EXPECT_EQ(list[i].altitude_modified | list[i].wind_dir_modified | list[i].wind_speed_modified, 0) << i;
        }
    }
}

}  // namespace
