// The ground vehicles and equipment by the aircraft (item 0 the electrical ground cart): called by the
// manager program, a partner program or the systems themselves, shown by the exterior animation and used by
// the systems once in place. Records only.
#pragma once
#include <cstdint>

struct ExteriorItem {
    uint8_t present;    // the vehicle is called
    int32_t state;      // 0 gone, 1 present, 2 arrival requested, 3 departure requested
    uint8_t in_place;   // 1 once the vehicle has arrived
};
constexpr int kExteriorItemCount = 13;
extern ExteriorItem g_exterior_items[kExteriorItemCount];
