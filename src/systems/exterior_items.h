// The ground vehicles and equipment by the aircraft (item 0 the electrical ground cart): called by the
// manager program, a partner program or the systems themselves, shown by the exterior animation and used by
// the systems once in place. Records only.
#pragma once
#include <cstdint>

struct ExteriorItem {
    uint8_t present;          // the vehicle is shown
    int32_t state;            // 0 gone, 1 in service, 2 call requested, 3 release requested
    uint8_t in_place;         // connected: standing with its service line fully out
    double position;          // 100 while the vehicle stands at the aircraft
    uint8_t line_requested;   // the service line should be out
    double line;              // 0..100
};
constexpr int kExteriorItemCount = 13;
extern ExteriorItem g_exterior_items[kExteriorItemCount];
