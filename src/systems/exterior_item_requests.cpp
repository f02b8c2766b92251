#include "systems/exterior_item_requests.h"

void exterior_item_request(int32_t item, int32_t state) { g_exterior_items[item].state = state; }

void exterior_item_action(int32_t item, int32_t action) {
    int32_t& state = g_exterior_items[item].state;
    switch (action) {
        case 0: state = 3; break;
        case 1: state = 2; break;
        case 2: state = (state == 1 || state == 2) ? 3 : 2; break;
        default: break;
    }
}

void exterior_items_clear() {
    for (ExteriorItem& item : g_exterior_items) item = ExteriorItem{};
}

void exterior_item_place(int32_t item) {
    if (item < 0 || item >= kExteriorItemCount) return;
    ExteriorItem& it = g_exterior_items[item];
    it.present = 1;
    it.state = 1;
    it.in_place = 1;
    it.position = 100.0;
    it.line_requested = 1;
    it.line = 100.0;
}
