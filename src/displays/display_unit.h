// The seven display units: what each half shows, brightness, palette, source sides and layer state.
#pragma once
#include <cstdint>

constexpr int kDisplayUnitCount = 7;
constexpr int kPaletteSize = 20;

struct Rgb {
    int32_t r, g, b;
};

struct DisplayUnit {
    double brightness;
    double radar_brightness;
    double vc_dim_factor;
    uint8_t wxr_sweep_done;
    uint8_t blank;
    uint8_t terrain_sweep_done;
    int32_t index;
    double terrain_layer_angle;
    uint8_t terrain_layer_dir;
    double terrain_sweep_angle;
    uint8_t terrain_sweep_dir;
    int32_t terrain_count_at_end;
    uint8_t terrain_release_request;
    uint8_t terrain_copying;
    uint8_t terrain_drawing;
    int32_t terrain_picture_ready;
    int32_t terrain_picture_count;
    int32_t terrain_picture_stamp[2];
    uint8_t terrain_attention;
    int32_t terrain_popup_countdown;
    double wxr_layer_angle;
    uint8_t wxr_layer_dir;
    double wxr_sweep_angle;
    uint8_t wxr_sweep_dir;
    int32_t wxr_count_at_end;
    uint8_t wxr_release;
    uint8_t wxr_copying;
    uint8_t wxr_busy;
    int32_t wxr_new_picture;
    int32_t wxr_picture_count;
    int32_t wxr_picture_generation[2];
    uint8_t wxr_timer_on;
    int32_t wxr_timer;
    int32_t frame_ready;
    int32_t last_tick;
    uint8_t busy;
    int32_t vc_keepalive;
    int32_t vc_palette;
    int32_t rebuild_hold;   // updates before the unit's surfaces are made again; -1 idle
    int32_t format[2];
    int32_t sub_page[2];
    int32_t cursor_x[2];
    int32_t cursor_y[2];
    int32_t page_item[2];
    int32_t panel_side[2];
    int32_t source_side[2];
    int32_t irs_side[2];
    Rgb palette[kPaletteSize];
};

extern DisplayUnit g_display_units[kDisplayUnitCount];
// 1 while the side's wide PFD carries the map area because its inboard unit shows no ND.
extern uint8_t g_map_in_pfd[2];

