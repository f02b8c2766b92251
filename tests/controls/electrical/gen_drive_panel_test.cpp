/*
 * Drives the generator drive disconnect switch through its click and set handlers and reads back
 * the cover state: 0 closed, 1 open, 2 pushed. Clicks step through those states, and
 * electrical_update closes a released cover after a delay. A push moves the switch with or without
 * power, but the drive stays connected when its bus is dead.
 */
#include "controls/electrical/gen_drive_panel.h"
#include "controls/electrical/electrical_panel.h"
#include "support/controls_fixture.h"
#include "systems/electrical.h"
#include "systems/electrical_step.h"
#include "systems/engines.h"

namespace {

class GenDrivePanel : public ControlsTest {
protected:
    void disconnect_allowed(int side) {
        g_circuit_breakers[377 + side] = 1;
        g_bus_powered[31] = 1;
        g_drive_disc_idle[side] = 1;
    }
};

TEST_F(GenDrivePanel, ThreeClicksOpenPushAndRelease) {
    disconnect_allowed(0);
    ctl_gen_drive_disconnect_click(1, 0);
    EXPECT_EQ(g_drive_disc_guard[0], 1);
    ctl_gen_drive_disconnect_click(1, 0);
    EXPECT_EQ(g_drive_disc_guard[0], 2);
    EXPECT_EQ(g_drive_connected[0], 0);
    updates(electrical_update, 40);
    EXPECT_EQ(g_drive_disc_guard[0], 2);  // pushed keeps its cover open
    ctl_gen_drive_disconnect_click(1, 0);
    EXPECT_EQ(g_drive_disc_guard[0], 1);
    updates(electrical_update, 18);
    EXPECT_EQ(g_drive_disc_guard[0], 1);
    // The cover is still open after 18 updates and closed by 20, so the delay is pinned from both
    // sides.
    updates(electrical_update, 2);
    EXPECT_EQ(g_drive_disc_guard[0], 0);
    EXPECT_EQ(g_gen_drive_lever[0], 1);
}

TEST_F(GenDrivePanel, DisconnectNeedsBreakerBusAndPermission) {
    g_circuit_breakers[378] = 1;
    g_drive_disc_idle[1] = 1;
    ctl_gen_drive_disconnect_set(1, 1, 2, 1);  // second value: pushed at once under the closed cover
    EXPECT_EQ(g_drive_disc_guard[1], 2);
    EXPECT_EQ(g_drive_connected[1], 1);  // bus 31 unpowered
}

TEST_F(GenDrivePanel, SetOpensACoverFirstAndIgnoresBadValues) {
    ctl_gen_drive_disconnect_set(1, 0, 1, 0);
    EXPECT_EQ(g_drive_disc_guard[0], 1);
    // Position 3, position 0 and side 2 are each dropped and leave the cover open at 1; a valid 2
    // then pushes.
    ctl_gen_drive_disconnect_set(1, 0, 3, 0);
    ctl_gen_drive_disconnect_set(1, 0, 0, 1);
    ctl_gen_drive_disconnect_set(1, 2, 2, 1);
    EXPECT_EQ(g_drive_disc_guard[0], 1);
    ctl_gen_drive_disconnect_set(1, 0, 2, 0);
    EXPECT_EQ(g_drive_disc_guard[0], 2);
}

}  // namespace
