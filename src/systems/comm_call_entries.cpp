/*
 * Sets and clears the call flags that the radio update turns into transmitter lamps.
 */
#include "systems/comm_call_entries.h"

#include "sound/sound_play.h"
#include "systems/comm_radios.h"
#include "systems/radio_panel_power.h"

void comm_call_indicate(int32_t transmitter) {
    // As unsigned, a negative number becomes huge, so one comparison guards both ends of the
    // array.
    if (static_cast<uint32_t>(transmitter) >= kTransmitterCount || transmitter == kTransmitterPa) return;
    if (g_selcal_unpowered || g_comm_call_flag[transmitter]) return;
    sound_play("ACARS", 1);
    g_comm_call_flag[transmitter] = 1;
}

void comm_call_reset(int32_t transmitter) {
    if (static_cast<uint32_t>(transmitter) < kTransmitterCount) g_comm_call_flag[transmitter] = 0;
}
