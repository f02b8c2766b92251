// The pitch modes and the autothrottle flying the host's flight model closed loop on a ready aircraft.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "autoflight/autoflight.h"
#include "autoflight/roll_laws.h"
#include "controls/mcp/mcp_engage.h"
#include "controls/mcp/mcp_knobs.h"
#include "controls/mcp/mcp_modes.h"
#include "sim/key_event_ids.h"
#include "sim/sim_mirror.h"
#include "support/ready_aircraft.h"

namespace {

class PitchFlight : public ReadyAircraft {
protected:
    double altitude_ft() const { return model.state().alt_m / kFt; }
    double ias() const { return model.ias_kt(); }

    // CMD A with the A/T armed at the MCP speed, wings level on the heading.
    void engage(double speed, int altitude, double heading) {
        frame(60);   // the engines past their start, where the A/T switch would trip
        hold_altitude = false;
        ctl_mcp_at_arm_set(0, 1);
        ctl_mcp_speed_set(1, speed);
        ctl_mcp_altitude_set(altitude);
        ctl_mcp_cmd_a_press(0, 0);
        ASSERT_EQ(g_ap_cmd_a, 1);
        lateral_law = [heading] { roll_cmd_heading_select(heading, 25); };
        frame();
    }
};

}  // namespace

TEST_F(PitchFlight, Explore) {
    start_airborne(5000, 250, 90);
    engage(250, 10000, 90);
    ctl_mcp_vs_press(0, 0);
    frame();
    ctl_mcp_vs_step(1500);
    for (int i = 0; i < 18 * 400; ++i) {
        frame();
        if (i % 90 == 0)
            std::printf("t=%d alt=%.0f ias=%.1f vs=%.0f pm=%d fma=%d at=%d atfma=%d mcpvs=%.0f elev=%.2f trim=%.2f n1=%.1f lever=%.3f armed=%d\n", i / 18,
                        altitude_ft(), ias(), model.vs_fpm(), g_afds_pitch_mode, g_pitch_fma, g_at_mode, g_fma_at_mode,
                        g_mcp_vs, g_elevator_cmd, tok(kTokElevatorTrim), tok(kTokEngine1N1), tok(kTokThrottle1), g_afds_pitch_armed);
    }
}
