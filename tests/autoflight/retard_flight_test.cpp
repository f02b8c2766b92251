// The landing retard outside the approach mode, flying the host's flight model closed loop on a ready
// aircraft: the pilot lands by hand with the autothrottle holding the MCP speed.
#include "autoflight/autoflight.h"
#include "autoflight/mcp_records.h"
#include "controls/mcp/mcp_knobs.h"
#include "controls/mcp/mcp_modes.h"
#include "sim/key_event_ids.h"
#include "sim/sim_mirror.h"
#include "support/ready_aircraft.h"

namespace {

class RetardFlight : public ReadyAircraft {};

}  // namespace

// Below 27 ft the retard holds every frame down to the touchdown (RETARD, then ARM once the levers are at
// idle, never MCP SPD again); two seconds on the ground end it together with the A/T ARM switch.
TEST_F(RetardFlight, HoldsFromTwentySevenFeetToTwoSecondsAfterTheTouchdown) {
    start_airborne(300, 150, 180, 6);
    model.key_event(key_event::kGearDown, 0);
    frame(60);
    ctl_mcp_at_arm_set(0, 1);
    ctl_mcp_speed_set(1, 145);
    frame();
    ASSERT_EQ(g_at_mode, AtMode::kSpeed);
    altitude_ref_m = -100 * kFt;   // the pilot flies a shallow descent onto the ground
    int set = -1, touchdown = -1;
    for (int i = 0; i < 18 * 120 && touchdown < 0; ++i) {
        frame();
        if (set < 0 && g_at_retard) {
            set = i;
            EXPECT_LT(g_radio_altitude[0], 27);
        }
        if (set >= 0) {
            ASSERT_EQ(g_at_retard, 1) << i;
            EXPECT_TRUE(g_fma_at_mode == FmaAt::kRetard || g_fma_at_mode == FmaAt::kArm) << i << " " << static_cast<int32_t>(g_fma_at_mode);
        }
        if (model.state().on_ground) touchdown = i;
    }
    ASSERT_GT(set, 0) << "the retard below 27 ft";
    ASSERT_GT(touchdown, set);
    frame(30);
    EXPECT_EQ(g_at_retard, 1) << "still on the ground roll's first seconds";
    EXPECT_EQ(g_at_arm_switch, 1);
    frame(10);
    EXPECT_EQ(g_at_retard, 0);
    EXPECT_EQ(g_at_arm_switch, 0) << "the A/T disarms two seconds after the touchdown";
}
