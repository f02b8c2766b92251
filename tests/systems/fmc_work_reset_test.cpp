/*
 * Fills runways, idents, forecasts and a message, runs the reset once and checks what was emptied
 * and what was kept.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "cdu/screen/cdu_messages.h"
#include "fmc/core/fmc_values.h"
#include "fmc/route/route_records.h"
#include "systems/system_steps.h"

namespace {

TEST(FmcWorkReset, EmptiesRunwaysIdentsAndForecastsButKeepsTheLoadersMessages) {
    // Entries past the first, up to index 29, catch a reset that clears too little.
    g_origin_runways[1][3].length_ft = 9000;
    g_dest_runways[3][29].length_ft = 8000;
    std::strcpy(g_origin_idents[2], "KSEA");
    std::strcpy(g_dest_idents[0], "KPDX");
    std::strcpy(g_cdu_messages[1][2][0], "CHECK ALT TGT");
    g_cdu_message_counts[1][2] = 1;
    // Both the active and the modified list are filled, with altitudes 24000 to 24002.
    for (DesForecast* list : {g_des_forecasts, g_des_forecasts_mod})
        for (int i = 0; i < 3; ++i) list[i] = DesForecast{24000 + i, 270, 40, {1, 1}};

    reset_fmc_work_records();

    EXPECT_EQ(g_origin_runways[1][3].length_ft, 0);
    EXPECT_EQ(g_dest_runways[3][29].length_ft, 0);
    EXPECT_EQ(g_origin_idents[2][0], '\0');
    EXPECT_EQ(g_dest_idents[0][0], '\0');
    EXPECT_STREQ(g_cdu_messages[1][2][0], "CHECK ALT TGT");
    EXPECT_EQ(g_cdu_message_counts[1][2], 1);
    // The reset leaves messages alone, so the test removes its own.
    g_cdu_messages[1][2][0][0] = '\0';
    g_cdu_message_counts[1][2] = 0;
    for (const DesForecast* list : {g_des_forecasts, g_des_forecasts_mod}) {
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(list[i].alt, -1000) << i;
            EXPECT_EQ(list[i].wind_dir, -1) << i;
            EXPECT_EQ(list[i].wind_speed, -1) << i;
            // The OR is 0 only when both marks are 0.
            EXPECT_EQ(list[i].marks[0] | list[i].marks[1], 0) << i;
        }
    }
}

}  // namespace
