/*
 * Keeps the weather radar panel's settings: one system switch for both sides, and mode, gain and
 * altitude for each side. The ctl_ handlers click and move a knob through shared helpers that
 * ignore a side other than 0 or 1. Switching the system from on to off arms g_wxr_restart. The
 * altitude can change only while that side's mode is WX-M, whether it comes from the knob or from
 * wxr_alt_set.
 */
#include "controls/radios/wxr_panel.h"
#include "base/load_values.h"

#include "controls/control_models.h"
#include "sound/sound_play.h"

uint8_t g_wxr_system = 1;
WxrMode g_wxr_mode[2] = {WxrMode::kWxA, WxrMode::kWxA};
uint8_t g_wxr_gain[2] = {3, 3};
int32_t g_wxr_altitude[2] = {10000, 10000};
uint8_t g_wxr_alt_detent[2], g_wxr_alt_anim[2];
WxrRestart g_wxr_restart = {0, 0, -1, 0};

namespace {

constexpr const char* kClick = "SelectorSmall";
constexpr int32_t kAltitudeTop = 60000;

// The cast turns a negative side into a huge number, so one comparison rejects -1 as well as 2.
bool valid_side(int32_t side) { return static_cast<uint32_t>(side) < 2; }

void set_system(uint8_t play, uint8_t on) {
    uint8_t was = g_wxr_system;
    g_wxr_system = on;
    sound_play(kClick, play);
    // Only the change from on to off starts the restart; switching on leaves its state alone.
    if (was != 1 || on != 0) return;
    g_wxr_restart.running = 1;
    g_wxr_restart.start = 1;
    g_wxr_restart.timer = 270;
}

void alt_knob(uint8_t play, int32_t side, int dir) {
    if (!valid_side(side)) return;
    sound_play(kClick, play);
    wrap_step(g_wxr_alt_detent[side], dir, 3);
    wrap_step(g_wxr_alt_anim[side], dir, 36);
    // The knob clicks and turns in every mode, but the setting follows it only in WX-M.
    if (g_wxr_mode[side] != WxrMode::kWxM) return;
    int32_t& a = g_wxr_altitude[side];
    // Held within 0 to 60000: a step down from 500 gives 0, and a step up from 59500 gives 60000.
    a = dir < 0 ? (a >= 1000 ? a - 1000 : 0) : (a <= kAltitudeTop - 1000 ? a + 1000 : kAltitudeTop);
}

}  // namespace

void ctl_wxr_system_control_toggle(uint8_t play) { set_system(play, g_wxr_system ? 0 : 1); }

void ctl_wxr_system_control_set(uint8_t play, int32_t value) {
    // Setting the position the switch already has makes no click.
    if (static_cast<uint32_t>(value) > 1 || value == g_wxr_system) return;
    set_system(play, static_cast<uint8_t>(value));
}

// The mode knob turns through its detents, which run in the modes' order.
template <typename Turn>
void mode_knob(int32_t side, Turn turn) {
    if (!valid_side(side)) return;
    // The position helpers work on a uint8_t, so the mode is copied out, turned and written back.
    uint8_t detent = static_cast<uint8_t>(g_wxr_mode[side]);
    turn(detent, static_cast<uint8_t>(WxrMode::kWxM));
    g_wxr_mode[side] = static_cast<WxrMode>(detent);
}

void ctl_wxr_mode_dec(uint8_t play, int32_t side) {
    mode_knob(side, [&](uint8_t& detent, uint8_t top) { position_step(detent, -1, top, play, kClick); });
}
void ctl_wxr_mode_inc(uint8_t play, int32_t side) {
    mode_knob(side, [&](uint8_t& detent, uint8_t top) { position_step(detent, +1, top, play, kClick); });
}
void ctl_wxr_mode_set(uint8_t play, int32_t side, int32_t value) {
    mode_knob(side, [&](uint8_t& detent, uint8_t top) { position_set(detent, value, top, play, kClick); });
}
void ctl_wxr_gain_dec(uint8_t play, int32_t side) {
    if (valid_side(side)) position_step(g_wxr_gain[side], -1, 6, play, kClick);
}
void ctl_wxr_gain_inc(uint8_t play, int32_t side) {
    if (valid_side(side)) position_step(g_wxr_gain[side], +1, 6, play, kClick);
}
void ctl_wxr_gain_set(uint8_t play, int32_t side, int32_t value) {
    if (valid_side(side)) position_set(g_wxr_gain[side], value, 6, play, kClick);
}
void ctl_wxr_alt_dec(uint8_t play, int32_t side) { alt_knob(play, side, -1); }
void ctl_wxr_alt_inc(uint8_t play, int32_t side) { alt_knob(play, side, +1); }

void wxr_alt_set(int32_t side, double feet) {
    // The range test is written as a negated "inside" so that NaN, which fails both comparisons,
    // is rejected too.
    if (!valid_side(side) || g_wxr_mode[side] != WxrMode::kWxM || !(feet >= 0.0 && feet <= kAltitudeTop)) return;
    g_wxr_altitude[side] = static_cast<int32_t>(feet / 1000.0 + 0.5) * 1000;
}

LOAD_VALUES(g_wxr_alt_anim, g_wxr_alt_detent, g_wxr_altitude, g_wxr_gain, g_wxr_mode, g_wxr_restart, g_wxr_system)
