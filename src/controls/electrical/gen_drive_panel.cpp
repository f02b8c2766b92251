/*
 * Handles clicks and direct settings of the two generator drive disconnect switches. Commands go
 * through the row table to the click or set handler, which restarts the cover timer, then opens a
 * closed cover or moves the lever and copies it to the visible state. A push also calls the
 * electrical system's disconnect. The cover's closing is counted in the electrical panel's timer
 * step.
 */
#include "controls/electrical/gen_drive_panel.h"
#include "base/load_values.h"

#include "controls/bus/command_rows.h"
#include "controls/bus/command_values.h"
#include "controls/control_models.h"
#include "controls/electrical/electrical_panel.h"
#include "controls/bus/panel_commands.h"
#include "sound/sound_play.h"
#include "systems/electrical.h"
#include "systems/electrical_control.h"
#include "systems/engines.h"

uint8_t g_gen_drive_lever[2] = {1, 1};

namespace {

void start(int32_t side, uint8_t play) {
    g_drive_disc_click[side] = play;
    g_drive_disc_timer[side] = kGuardUpdates;
}

// A lever remembered at 2 shows as pushed as soon as the cover opens, without a second disconnect
// call.
void open_cover(int32_t side, uint8_t play) {
    sound_play("GeneratorDriveSwitchCoverOpen", play);
    g_drive_disc_guard[side] = g_gen_drive_lever[side];
}

void push(int32_t side, uint8_t play) {
    sound_play("GeneratorDriveDisconnectSwitchPush", play);
    g_gen_drive_lever[side] = 2;
    elec_drive_disconnect(side);
}

// Only the lever moves back; the drive is not reconnected here.
void release(int32_t side, uint8_t play) {
    sound_play("GeneratorDriveDisconnectSwitchRelease", play);
    g_gen_drive_lever[side] = 1;
}

// The cast turns -1 into 4294967295, so one comparison rejects negative sides too.
bool valid_side(int32_t side) { return static_cast<uint32_t>(side) <= 1; }

}  // namespace

void ctl_gen_drive_disconnect_click(uint8_t play, int32_t side) {
    if (!valid_side(side)) return;
    start(side, play);
    if (g_drive_disc_guard[side] == 0) return open_cover(side, play);
    if (g_gen_drive_lever[side] == 1)
        push(side, play);
    else
        release(side, play);
    g_drive_disc_guard[side] = g_gen_drive_lever[side];
}

void ctl_gen_drive_disconnect_set(uint8_t play, int32_t side, int32_t position, int32_t cover_open) {
    if (!valid_side(side) || position < 1 || position > 2) return;
    start(side, play);
    if (g_drive_disc_guard[side] == 0 && cover_open == 0) return open_cover(side, play);
    // Compared with the visible state, not the lever: under a closed cover that is 0, so position
    // 1 or 2 still operates the switch.
    if (position == g_drive_disc_guard[side]) return;
    if (position == 2)
        push(side, play);
    else
        release(side, play);
    g_drive_disc_guard[side] = g_gen_drive_lever[side];
}

namespace {

using namespace cmd;

constexpr CommandRow kGenDriveCommands[] = {
    {649, pass<ctl_gen_drive_disconnect_click, Play, Arg>},
    {650, pass<ctl_gen_drive_disconnect_set, Play, Arg, Position, Int2>},
    {651, pass<ctl_gen_drive_disconnect_click, Play, Arg>, 1},
    {652, pass<ctl_gen_drive_disconnect_set, Play, Arg, Position, Int2>, 1},
};
static_assert(rows_in_order(kGenDriveCommands));

}  // namespace

void gen_drive_panel_command(int32_t id, double play, double value, double value2) {
    run_command_rows(kGenDriveCommands, id, play, value, value2);
}

LOAD_VALUES(g_gen_drive_lever)
