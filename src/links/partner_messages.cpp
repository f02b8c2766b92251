/*
 * Checks the fields of quick-view and multicrew messages and turns them into state-file operations
 * or crew and ground controls. Numbers arrive as doubles, so selectors are converted and
 * range-checked before they index or choose anything. A message that fails a check is dropped
 * without an answer.
 */
#include "links/partner_messages.h"

#include <cmath>
#include <cstring>

#include "animation/animation.h"
#include "controls/ground_item_entries.h"
#include "controls/ground_items.h"
#include "controls/systems_panels/lights_panel.h"
#include "state/state_names.h"
#include "sound/sound_play.h"
#include "state/state_files.h"
#include "systems/exterior_item_requests.h"
#include "base/numeric.h"

namespace {

constexpr size_t kQvNameLimit = 32;   // the terminator must stand among the first 32 bytes

// Truncation toward zero; false for NaN and values outside int32.
bool select_int(double v, int32_t& out) {
    // The check comes first because casting a double that does not fit int32 is undefined.
    if (!fits_i32(v)) return false;
    out = static_cast<int32_t>(v);
    return true;
}

bool in_range(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

// Route selector of the route types: mode 1 or 2, 0 for anything else.
int32_t route_mode(double route) {
    // The comparison is exact: a route of 0.5 gives mode 0, which serve_state drops.
    if (route == 0.0) return 1;
    if (route == 1.0) return 2;
    return 0;
}

void serve_state(bool save, const char* name, int32_t mode) {
    if (mode == 0 || !state_name_acceptable(name, kQvNameLimit, mode)) return;
    if (save)
        save_state_file(name, mode);
    else
        load_state_file(name, mode);
}

void ground_vehicle_action(int32_t item, int32_t action) {
    exterior_item_action(item, action);
}

void normal_100_action(uint8_t play, int32_t station, int32_t action) {
    uint8_t set = g_crew_masks[station].normal_100;
    // The control only flips, so a request for the state already held must stop here: action 0
    // with the flag clear, or 1 with it set. Action 2 flips regardless.
    if ((action == 0 && !set) || (action == 1 && set)) return;
    ctl_crew_station_flip(play, station);
}

}  // namespace

void handle_qv_message(int32_t type, const char* name, double route) {
    // A name without a terminator in its first 32 bytes is refused before any string use.
    if (memchr(name, 0, kQvNameLimit) == nullptr) return;
    switch (type) {
        case 0: serve_state(true, name, 3); break;
        case 1: serve_state(false, name, 3); break;
        case 2: serve_state(true, name, route_mode(route)); break;
        case 3: serve_state(false, name, route_mode(route)); break;
        default: break;
    }
}

void handle_multicrew_message(int32_t type, double play, double value, double value2) {
    uint8_t play_flag = play != 0.0 ? 1 : 0;   // NaN counts as set
    int32_t first = 0;
    int32_t second = 0;
    // Needed by each type below, so a NaN here drops the message whatever its type.
    if (!select_int(value, first)) return;
    switch (type) {
        case 0:
        case 1:
        case 2: ground_vehicle_action(type, first); break;
        case 3:
            if (in_range(first, 0, 3)) ctl_crew_station_press(play_flag, first);
            break;
        case 4:
        case 5:
            // Station and action are both checked before g_crew_masks is indexed.
            if (!select_int(value2, second) || !in_range(first, 0, 3) || !in_range(second, 0, 2)) return;
            if (type == 4)
                ctl_crew_emergency_selector_set(play_flag, first, second);
            else
                normal_100_action(play_flag, first, second);
            break;
        case 6:
            if (in_range(first, 0, 2)) ground_chocks_action(first);
            break;
        default: break;
    }
}
