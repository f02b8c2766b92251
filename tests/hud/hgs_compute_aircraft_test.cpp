// The HGS data step in the module's own update, on an aircraft in the air with its systems ready: what the
// record shows comes from the IRS, air data and switch records the systems keep.
#include "support/ready_aircraft.h"

#include "controls/systems_panels/irs_panel_records.h"
#include "hud/hgs.h"
#include "hud/hgs_compute.h"
#include "hud/hgs_data.h"
#include "hud/hgs_flags.h"
#include "systems/irs_model.h"
#include "systems/map_display_records.h"

namespace hgs_compute_aircraft_test {

class HgsInTheAir : public ReadyAircraft {};

TEST_F(HgsInTheAir, IrsTransferAndTheAdiruSelfTest) {
    start_airborne(5000, 220, 160);
    ASSERT_EQ(g_hgs_available, 1) << "the HGS has power in the ready aircraft";
    EXPECT_NEAR(g_hgs.baro_alt_ft, g_indicated_altitude[1].value, 0.5);
    EXPECT_NEAR(g_hgs.ias_kt, g_adiru[0].ias, 0.01);
    EXPECT_EQ(g_hgs.ias_disagree, 0);

    // BOTH ON R: the first officer's air data, by which the comparator has nothing to compare.
    IRS_Switch_Status = 2;
    frame();
    g_adiru[1].ias = g_adiru[0].ias + 40;
    g_adiru[1].vertical_speed = g_adiru[0].vertical_speed - 500;
    hgs_compute_data();   // the step again on the changed air data, as the next update would begin
    EXPECT_NEAR(g_hgs.ias_kt, g_adiru[1].ias, 0.01);
    EXPECT_NEAR(g_hgs.vertical_speed_fpm, g_adiru[1].vertical_speed, 0.5);
    EXPECT_EQ(g_hgs_other_ias, g_hgs.ias_kt);
    EXPECT_NEAR(g_hgs.baro_alt_ft, g_indicated_altitude[1].value, 0.5) << "the captain's altimeter";
    EXPECT_EQ(g_hgs.irs_transfer, 2);

    // The right ADIRU's self-test in its last phase: its test attitude, and the IRS held navigating on 15.
    SYS_DSPL_Switch_Status = 1;   // the display shows IRS 2, which keeps its test running
    DSPL_SEL_Switch_Status = 0;
    g_irs_test_count[1] = 5;
    frame(3);
    ASSERT_EQ(g_irs_test_state[1], IrsTestState::kTestPosition);
    EXPECT_EQ(g_hgs.pitch_deg, 5.0f);
    EXPECT_EQ(g_hgs.roll_deg, -45.0f);
    EXPECT_EQ(g_hgs.vertical_speed_fpm, -600.0f);
    EXPECT_NEAR(g_hgs.slip_pct, -90.55f, 0.005f);
    EXPECT_EQ(g_irs_heading, 15.0);
    EXPECT_EQ(g_irs_state[1], IrsState::kNavigating);
    EXPECT_EQ(g_hgs.heading_b_deg, 15.0f) << "the magnetic heading is the one shown";
}

// The IRS navigates on magnetic headings: the HUD shows the magnetic heading and track, and no TRU.
TEST_F(HgsInTheAir, TheHeadingsAreMagneticWhileTheIrsIs) {
    start_airborne(5000, 220, 160);
    ASSERT_EQ(g_heading_is_magnetic, 1);
    frame(2);
    EXPECT_EQ(g_hgs.heading_use_a, 0);
    EXPECT_NEAR(g_hgs.heading_b_deg, g_irs_heading, 0.01);
    EXPECT_NEAR(g_hgs.track_deg, g_irs_track, 0.01);
    EXPECT_EQ(g_hgs_true_ref_ann, 0);
}

}  // namespace hgs_compute_aircraft_test
