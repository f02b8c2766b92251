// The weather radar picture: the weather program's pictures received on its thread, taken over side by side
// at a sweep's end, and levelled by the gain's thresholds.
#pragma once
#include <cstdint>

#include "surveillance/wxr_records.h"

// Called by the weather program, on its own thread: n rows of 2n intensity bytes, the nearest row first.
// A picture that does not fit the receive rows (n below 1 or above 512) is dropped.
void wxr_picture_callback(int32_t n, const uint8_t* data);
// What a picture arriving now is stamped with; the link sets it every frame on the main thread.
void wxr_arrival_stamp_set(double latitude, double longitude, double heading, int32_t tick18);
// The gain's nine thresholds, for gains 0..6.
void wxr_thresholds_for_gain(int32_t gain, double out[kWxrLevels]);
// The colour level 0..9 of an intensity with the side's thresholds; the side is clamped to 0..1.
uint8_t wxr_level(uint8_t intensity, int32_t side);
// At a sweep's end: the shown picture becomes the previous one and a waiting picture the shown one, else the
// shown one is levelled again with the present gain. Sides other than 0 and 1 are ignored.
void wxr_copy_side(int32_t side);
// The side's shown and previous levels cleared over the rows in use, and its positions unset.
void wxr_clear_side(int32_t side);
void wxr_unset_side(int32_t side);

// What the drawing takes of a side under the planes' lock, so that a sweep's end never changes it mid-draw.
struct WxrDrawCopy {
    WxrSidesInfo info[2];   // shown, previous
    WxrPlane raw[2];
    WxrPlane level[2];
};
void wxr_draw_copy_take(int32_t side, WxrDrawCopy* out);
