/*
 * Works the two generator drive disconnect switches from command to cover timer. The command id
 * selects the side and the handler. Both handlers restart the cover timer, then open a closed
 * cover or move the lever and copy it to the visible state. The timer step later closes a cover
 * left open at normal.
 */
#include "controls/gen_drive_panel.h"

#include "controls/command_values.h"
#include "controls/panel_commands.h"
#include "sound/sound_play.h"
#include "systems/electrical.h"
#include "systems/system_steps.h"

uint8_t g_gen_drive_switch[2];
GuardedSwitch g_gen_drive_guard[2] = {{1, {}}, {1, {}}};

namespace {

constexpr int kDriveBreaker[2] = {377, 378};

void push(int32_t side, uint8_t play) {
    sound_play("GeneratorDriveDisconnectSwitchPush", play);
    g_gen_drive_guard[side].lever = 2;
    // The lever and the sound change even if one of these flags is off, and release does not
    // connect the drive again.
    if (g_circuit_breakers[kDriveBreaker[side]] && g_bus_powered[31] && g_gen_drive_disconnect_permit[side])
        g_gen_drive_connected[side] = 0;
}

void release(int32_t side, uint8_t play) {
    sound_play("GeneratorDriveDisconnectSwitchRelease", play);
    g_gen_drive_guard[side].lever = 1;
}

bool valid_side(int32_t side) { return static_cast<uint32_t>(side) <= 1; }

}  // namespace

void ctl_gen_drive_disconnect_click(uint8_t play, int32_t side) {
    if (!valid_side(side)) return;
    GuardedSwitch& g = g_gen_drive_guard[side];
    spring_start(g.guard, play, kGuardUpdates);
    if (g_gen_drive_switch[side] == 0) {
        guard_open(g_gen_drive_switch[side], g, play, "GeneratorDriveSwitchCoverOpen");
        return;
    }
    if (g.lever == 1)
        push(side, play);
    else
        release(side, play);
    g_gen_drive_switch[side] = g.lever;
}

void ctl_gen_drive_disconnect_set(uint8_t play, int32_t side, int32_t position, int32_t cover_open) {
    if (!valid_side(side) || position < 1 || position > 2) return;
    GuardedSwitch& g = g_gen_drive_guard[side];
    spring_start(g.guard, play, kGuardUpdates);
    if (g_gen_drive_switch[side] == 0 && cover_open == 0) {
        guard_open(g_gen_drive_switch[side], g, play, "GeneratorDriveSwitchCoverOpen");
        return;
    }
    // Under a closed cover the visible state is 0, so a forced set goes through even if the lever
    // already stands at that position.
    if (position == g_gen_drive_switch[side]) return;
    if (position == 2)
        push(side, play);
    else
        release(side, play);
    g_gen_drive_switch[side] = g.lever;
}

void gen_drive_panel_timers_step() {
    for (int side = 0; side < 2; ++side) {
        // A pushed switch skips the timer, so its cover stays open until a release puts it back to
        // 1.
        if (g_gen_drive_switch[side] == 2) continue;
        if (spring_step(g_gen_drive_guard[side].guard))
            guard_close(g_gen_drive_switch[side], g_gen_drive_guard[side], 1, "GeneratorDriveSwitchCoverClose");
    }
}

void gen_drive_panel_command(int32_t id, uint8_t play, double value, double value2) {
    // Ids run in click and set pairs: 649 is a click on side 0, 650 gives 1 / 2 = 0 and a set, 652
    // gives 3 / 2 = 1 and a set.
    const int32_t side = (id - 649) / 2;
    if ((id - 649) % 2 == 0) return ctl_gen_drive_disconnect_click(play, side);
    ctl_gen_drive_disconnect_set(play, side, command_value_position(value), command_value_int(value2));
}
