// The weather radar's link records and picture planes, per side (0 captain, 1 first officer), as the displays
// read them. Records and types only.
#pragma once
#include <atomic>
#include <cstdint>

#include "base/geodesy.h"

// The largest picture the receive rows hold (2n bytes a row), and the rows kept after the halving.
constexpr int32_t kWxrLargestPicture = 512;
constexpr int32_t kWxrReceiveColumns = 2 * kWxrLargestPicture;
constexpr int32_t kWxrRows = 150;
constexpr int32_t kWxrColumns = 2 * kWxrRows;
constexpr int32_t kWxrLevels = 9;

struct WxrPictureInfo {
    int32_t tick;   // the millisecond tick at arrival
    int32_t n;      // rows; the columns are twice as many
    double latitude, longitude, heading;
};

// The shown and the previous pictures: tick, rows and heading shared by the sides, the position per side.
struct WxrSidesInfo {
    int32_t tick;
    int32_t n;
    double heading;
    LatLon position[2];   // -200, -200 when none
};

// Row 0 the farthest, n - 1 the nearest; columns left to right across the track, 160 NM ahead and aside.
using WxrPlane = uint8_t[kWxrRows][kWxrColumns];
extern WxrPlane g_wxr_raw_planes[2];          // intensities 0..255 of the shown picture
extern WxrPlane g_wxr_level_planes[2];        // colour levels 0..9 of the shown picture
extern WxrPlane g_wxr_prev_raw_planes[2];
extern WxrPlane g_wxr_prev_level_planes[2];
extern WxrSidesInfo g_wxr_shown_info, g_wxr_prev_info;

extern std::atomic<uint8_t> g_wxr_new_picture[2];   // a received picture waits for the side
extern std::atomic<int32_t> g_wxr_picture_count;    // pictures received
extern std::atomic<int32_t> g_wxr_request_tick;     // 18 Hz tick of the last parameter request or picture

extern uint8_t g_wxr_available[2];                  // the side's radar can run
extern double g_wxr_tilt[2];                        // antenna tilt, degrees, -15..15
extern double g_wxr_thresholds[2][kWxrLevels];      // intensity at which each colour level starts
extern uint8_t g_wxr_cleared[2];                    // the side's planes were cleared: its radar cannot show
