#include "controls/keys/nav_tuning_keys.h"

#include "sim/key_event_input.h"
#include "fmc/core/fmc_values.h"
#include "sim/key_event_ids.h"

void nav_tuning_key_event(const SimKeyEvent& e) {
    for (int side = 0; side < 2; ++side) {
        if (!key_event_in(e.id, key_event::kNavTuning[side])) continue;
        if (take_key_echo(g_nav_tuning_echo[side])) continue;
        g_nav_tuning_flag[side] = 0;
        g_nav_tuning_changed[side] = 1;
    }
}
