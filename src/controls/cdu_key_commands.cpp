/*
 * Ids count on from 1149 through both CDUs: 1221 has offset 72, giving index 1 and key 0.
 */
#include "controls/bus/command_bus.h"
#include "controls/bus/panel_commands.h"
#include "cdu/keys/cdu_key_queue.h"

void cdu_keys_command(int32_t id, double play, double value, double) {
    int32_t offset = id - kCduKeyIdFirst;
    cdu_key_command(offset / kCduKeyIdStride, offset % kCduKeyIdStride, command_play_flag(play), value == 0.0,
                    command_int(value));
}
