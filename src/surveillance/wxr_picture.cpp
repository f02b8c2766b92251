/*
 * Turns incoming intensity pictures into colour-level planes for two sides. wxr_picture_callback
 * flips and shrinks a picture into the buffer that is not the newest, stamps it with the last
 * values from wxr_arrival_stamp_set, publishes the buffer's index and raises a flag for each side.
 * wxr_copy_side later moves the shown planes to the previous ones and takes the waiting picture
 * in. Drawing works from its own copy, made by wxr_draw_copy_take. Locks nest in one direction:
 * the writer lock or the plane lock first, a buffer's lock inside it.
 */
#include "surveillance/wxr_picture.h"
#include "base/load_values.h"

#include <algorithm>
#include <cstring>
#include <mutex>

#include "platform/win.h"
#include "surveillance/weather_link.h"

WxrPlane g_wxr_raw_planes[2];
WxrPlane g_wxr_level_planes[2];
WxrPlane g_wxr_prev_raw_planes[2];
WxrPlane g_wxr_prev_level_planes[2];
WxrSidesInfo g_wxr_shown_info = {0, 0, 0.0, {{kUnsetCoord, kUnsetCoord}, {kUnsetCoord, kUnsetCoord}}};
WxrSidesInfo g_wxr_prev_info = {0, 0, 0.0, {{kUnsetCoord, kUnsetCoord}, {kUnsetCoord, kUnsetCoord}}};
std::atomic<uint8_t> g_wxr_new_picture[2];
std::atomic<int32_t> g_wxr_picture_count{0};
std::atomic<int32_t> g_wxr_request_tick{0};
uint8_t g_wxr_available[2];
double g_wxr_tilt[2];
double g_wxr_thresholds[2][kWxrLevels] = {{72, 76, 80, 84, 116, 124, 156, 164, 240},
                                           {72, 76, 80, 84, 116, 124, 156, 164, 240}};
uint8_t g_wxr_cleared[2];

namespace {

// Two receive buffers: the weather program fills the one the main thread is not taking, and publishes it.
struct WxrReceived {
    WxrPictureInfo info;
    uint8_t rows[kWxrLargestPicture][kWxrReceiveColumns];
};
WxrReceived g_wxr_picture[2];
std::atomic<int32_t> g_wxr_picture_latest{-1};   // the buffer holding the newest whole picture
// Each buffer's lock is held by its writer while filling and by the main thread while taking it over; they
// meet only when two pictures arrive during one take-over.
std::mutex g_wxr_picture_lock_0, g_wxr_picture_lock_1;
std::mutex& picture_lock(int32_t b) { return b == 0 ? g_wxr_picture_lock_0 : g_wxr_picture_lock_1; }
std::mutex g_wxr_writer_lock;   // one picture at a time, whichever thread the weather program calls from

// The main thread's view of the aircraft for a picture's stamp.
struct ArrivalStamp {
    double latitude, longitude, heading;
    int32_t tick18;
};
ArrivalStamp g_wxr_arrival = {kUnsetCoord, kUnsetCoord, 0.0, 0};
std::mutex g_wxr_arrival_lock;

// The planes are replaced at a sweep's end while the drawing thread may be reading them: both take this.
std::mutex g_wxr_plane_lock;

int32_t used_rows(int32_t n) { return std::clamp(n, 0, kWxrRows); }

// Levels the 256 possible intensities once and looks the cells up. A level is the number of
// thresholds reached before the first one above the intensity, so they must ascend: with the
// starting values, 80 gives 3 (72, 76, 80) and 240 gives 9.
void level_rows(int32_t side, const WxrPlane& raw, WxrPlane& level, int32_t rows) {
    const double* t = g_wxr_thresholds[side];
    uint8_t table[256];
    for (int32_t i = 0; i < 256; ++i) {
        uint8_t l = 0;
        while (l < kWxrLevels && static_cast<double>(i) >= t[l]) ++l;
        table[i] = l;
    }
    for (int32_t r = 0; r < rows; ++r)
        for (int32_t c = 0; c < 2 * rows; ++c) level[r][c] = table[raw[r][c]];
}

// Cells beyond the used rows and columns keep their old content in the destination, so readers
// must stay within the matching row count.
void copy_rows(WxrPlane& to, const WxrPlane& from, int32_t rows) {
    if (rows == kWxrRows) {   // the used cells are the whole plane, in one block
        std::memcpy(to, from, sizeof(WxrPlane));
        return;
    }
    for (int32_t r = 0; r < rows; ++r) std::memcpy(to[r], from[r], static_cast<size_t>(2 * rows));
}

}  // namespace

void wxr_arrival_stamp_set(double latitude, double longitude, double heading, int32_t tick18) {
    std::lock_guard<std::mutex> lock(g_wxr_arrival_lock);
    g_wxr_arrival = ArrivalStamp{latitude, longitude, heading, tick18};
}

void wxr_picture_callback(int32_t n, const uint8_t* data) {
    if (n < 1 || n > kWxrLargestPicture || !data) return;
    std::lock_guard<std::mutex> writer(g_wxr_writer_lock);
    ArrivalStamp stamp;
    {
        std::lock_guard<std::mutex> lock(g_wxr_arrival_lock);
        stamp = g_wxr_arrival;
    }
    // The first picture goes to buffer 0, as the start value -1 is not 0; then the buffers
    // alternate. The writer lock keeps the choice valid until the new index is stored.
    const int32_t b = g_wxr_picture_latest.load(std::memory_order_acquire) == 0 ? 1 : 0;
    {
        std::lock_guard<std::mutex> lock(picture_lock(b));
        WxrReceived& p = g_wxr_picture[b];
        const size_t columns = static_cast<size_t>(2 * n);
        // Rows are stored in reverse order of arrival, so that row 0 becomes the farthest, as the
        // planes expect.
        for (int32_t r = 0; r < n; ++r) std::memcpy(p.rows[n - 1 - r], data + static_cast<size_t>(r) * columns, columns);
        // Keeps every second row and column until the picture fits the planes: 512 rows become
        // 256, then 128; 300 become 150 in one pass. This works in place because cell (r, c) is
        // read from (2r, 2c), which has not been overwritten yet.
        while (n > kWxrRows) {
            const int32_t half = n / 2;
            for (int32_t r = 0; r < half; ++r) {
                const uint8_t* from = p.rows[2 * r];
                uint8_t* to = p.rows[r];
                for (int32_t c = 0; c < 2 * half; ++c) to[c] = from[2 * c];
            }
            n = half;
        }
        p.info = WxrPictureInfo{static_cast<int32_t>(plat::get_tick_count()), n, stamp.latitude, stamp.longitude,
                                stamp.heading};
    }
    // The index is stored after the buffer is complete and the flags after the index, so a raised
    // flag implies that a finished buffer exists.
    g_wxr_picture_latest.store(b, std::memory_order_release);
    g_wxr_picture_count.fetch_add(1, std::memory_order_relaxed);
    g_wxr_request_tick.store(stamp.tick18, std::memory_order_relaxed);
    g_wxr_new_picture[0].store(1, std::memory_order_release);
    g_wxr_new_picture[1].store(1, std::memory_order_release);
}

// Gain shifts the first eight thresholds together: by +64 at gain 0, 0 at gain 3 and -40 at gain
// 6, so the first one is 136, 72 or 32. The ninth stays at 240, above the eighth even at gain 0
// (228), which keeps the order ascending.
void wxr_thresholds_for_gain(int32_t gain, double out[kWxrLevels]) {
    const double g = std::clamp(gain, 0, 6);
    const double base = g < 3 ? (16.0 - 16.0 * g / 3.0) * 4.0 : -(g - 3.0) / 3.0 * 10.0 * 4.0;
    static constexpr double kSteps[kWxrLevels - 1] = {72, 76, 80, 84, 116, 124, 156, 164};
    for (int32_t i = 0; i < kWxrLevels - 1; ++i) out[i] = base + kSteps[i];
    out[kWxrLevels - 1] = 240.0;
}

uint8_t wxr_level(uint8_t intensity, int32_t side) {
    const double* t = g_wxr_thresholds[std::clamp(side, 0, 1)];
    uint8_t level = 0;
    while (level < kWxrLevels && static_cast<double>(intensity) >= t[level]) ++level;
    return level;
}

void wxr_copy_side(int32_t side) {
    if (side != 0 && side != 1) return;
    std::lock_guard<std::mutex> planes(g_wxr_plane_lock);
    const int32_t shown_rows = used_rows(g_wxr_shown_info.n);
    g_wxr_prev_info.position[side] = g_wxr_shown_info.position[side];
    g_wxr_prev_info.n = g_wxr_shown_info.n;
    g_wxr_prev_info.tick = g_wxr_shown_info.tick;
    g_wxr_prev_info.heading = g_wxr_shown_info.heading;
    copy_rows(g_wxr_prev_raw_planes[side], g_wxr_raw_planes[side], shown_rows);
    copy_rows(g_wxr_prev_level_planes[side], g_wxr_level_planes[side], shown_rows);

    const int32_t b = g_wxr_picture_latest.load(std::memory_order_acquire);
    // An inactive weather program leaves the flag raised, so the waiting picture can still be
    // taken once it is active again. The test of b keeps -1 from being used as an index.
    if (!g_wxr_new_picture[side].load(std::memory_order_acquire) || !g_wxr_active || b < 0) {
        level_rows(side, g_wxr_raw_planes[side], g_wxr_level_planes[side], shown_rows);
        return;
    }
    std::lock_guard<std::mutex> lock(picture_lock(b));
    const WxrReceived& p = g_wxr_picture[b];
    const int32_t rows = used_rows(p.info.n);
    g_wxr_shown_info.tick = p.info.tick;
    g_wxr_shown_info.n = rows;
    g_wxr_shown_info.heading = p.info.heading;
    g_wxr_shown_info.position[side] = LatLon{p.info.latitude, p.info.longitude};
    for (int32_t r = 0; r < rows; ++r) std::memcpy(g_wxr_raw_planes[side][r], p.rows[r], static_cast<size_t>(2 * rows));
    level_rows(side, g_wxr_raw_planes[side], g_wxr_level_planes[side], rows);
    // Only this side's flag is lowered; the other side still finds the picture waiting at its own
    // sweep's end.
    g_wxr_new_picture[side].store(0, std::memory_order_release);
}

void wxr_clear_side(int32_t side) {
    if (side != 0 && side != 1) return;
    std::lock_guard<std::mutex> planes(g_wxr_plane_lock);
    const int32_t rows = used_rows(g_wxr_shown_info.n);
    for (int32_t r = 0; r < rows; ++r) {
        // The raw intensities stay, so a later wxr_copy_side levels them again even without a new
        // picture.
        std::memset(g_wxr_level_planes[side][r], 0, static_cast<size_t>(2 * rows));
        std::memset(g_wxr_prev_level_planes[side][r], 0, static_cast<size_t>(2 * rows));
    }
}

void wxr_unset_side(int32_t side) {
    if (side != 0 && side != 1) return;
    // Must run before the lock below is taken: wxr_clear_side locks the same std::mutex, which one
    // thread cannot lock twice.
    wxr_clear_side(side);
    std::lock_guard<std::mutex> planes(g_wxr_plane_lock);
    g_wxr_shown_info.position[side] = g_wxr_prev_info.position[side] = LatLon{kUnsetCoord, kUnsetCoord};
}

void wxr_draw_copy_take(int32_t side, WxrDrawCopy* out) {
    side = std::clamp(side, 0, 1);
    std::lock_guard<std::mutex> planes(g_wxr_plane_lock);
    // The row counts and both pictures are read under one hold of the lock, so the counts in out
    // fit the planes copied with them.
    out->info[0] = g_wxr_shown_info;
    out->info[1] = g_wxr_prev_info;
    copy_rows(out->raw[0], g_wxr_raw_planes[side], used_rows(g_wxr_shown_info.n));
    copy_rows(out->level[0], g_wxr_level_planes[side], used_rows(g_wxr_shown_info.n));
    copy_rows(out->raw[1], g_wxr_prev_raw_planes[side], used_rows(g_wxr_prev_info.n));
    copy_rows(out->level[1], g_wxr_prev_level_planes[side], used_rows(g_wxr_prev_info.n));
}

LOAD_VALUES(g_wxr_arrival, g_wxr_arrival_lock, g_wxr_available, g_wxr_cleared, g_wxr_level_planes,
            g_wxr_new_picture, g_wxr_picture, g_wxr_picture_count, g_wxr_picture_latest, g_wxr_picture_lock_0,
            g_wxr_picture_lock_1, g_wxr_plane_lock, g_wxr_prev_info, g_wxr_prev_level_planes, g_wxr_prev_raw_planes,
            g_wxr_raw_planes, g_wxr_request_tick, g_wxr_shown_info, g_wxr_thresholds, g_wxr_tilt, g_wxr_writer_lock)
