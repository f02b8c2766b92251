/*
 * Writes the shared chock, equipment and gear pin states directly, without testing whether the
 * aircraft may be serviced.
 */
#include "controls/ground_item_entries.h"

#include <cstring>

#include "controls/ground_items_records.h"

void ground_cover_set(int32_t chock, uint8_t placed, uint8_t changed) {
    g_ground_covers[chock].placed = placed;
    g_ground_covers[chock].changed = changed;
}

void ground_equipment_load(const void* words) { std::memcpy(g_ground_equipment, words, sizeof g_ground_equipment); }

void gear_pin_fit(int32_t pin, uint8_t fitted) {
    // A repeated request must not zero the timer, or a fitted pin would slide in again.
    if (fitted == g_gear_pins[pin].fitted) return;
    g_gear_pins[pin].fitted = fitted;
    g_gear_pins[pin].shown = fitted;
    g_gear_pins[pin].timer = 0.0;
}

void ground_chocks_action(int32_t action) {
    uint8_t placed = static_cast<uint8_t>(action);
    // With nine of ten chocks placed, action 2 gives placed = 1; only ten of ten gives 0.
    if (action == 2) {
        bool all = true;
        for (const GroundCover& c : g_ground_covers) all = all && c.placed;
        placed = all ? 0 : 1;
    }
    for (GroundCover& c : g_ground_covers) {
        c.placed = placed;
        c.changed = placed;
    }
}
