/*
 * Handles the two ADF receivers' tone, mode, test and tuning controls. Outer, middle and units
 * changes are sent to the simulator as key events and leave g_adf_freq_digits untouched. Tenths
 * have no such event, so the inner knob and adf_tenths_step change the digits first and then send
 * the whole frequency packed. Tuning passes through valid_side and then tunable, in that order,
 * since tunable indexes by side without a check.
 */
#include "controls/radios/adf_panel.h"
#include "base/load_values.h"

#include "systems/nav_radios.h"
#include "systems/radio_tests.h"

#include "sim/gauge_api.h"
#include "sim/key_event_ids.h"
#include "sim/module_context.h"
#include "sound/sound_play.h"

uint8_t ADF_Tone_Switch_Status = 1;
uint8_t ADF_Mode_Switch_Status[2];
uint8_t g_adf_freq_digits[2][5];
PushButton g_adf_test[2];
uint8_t g_adf_knob_anim[2][3];

namespace {

// These values index kKnobEvents, kKnobSounds and g_adf_knob_anim alike, so their order is fixed.
// Index 2 is the units events in the first table and the inner knob in the other two.
enum AdfKnob { kOuter, kMiddle, kUnits };
// Key events by side, knob and direction (down, up).
constexpr uint32_t kKnobEvents[2][3][2] = {
    {{key_event::kAdf1OuterDown, key_event::kAdf1OuterUp},
     {key_event::kAdf1MiddleDown, key_event::kAdf1MiddleUp},
     {key_event::kAdf1UnitsDown, key_event::kAdf1UnitsUp}},
    {{key_event::kAdf2OuterDown, key_event::kAdf2OuterUp},
     {key_event::kAdf2MiddleDown, key_event::kAdf2MiddleUp},
     {key_event::kAdf2UnitsDown, key_event::kAdf2UnitsUp}},
};
constexpr uint32_t kPackedEvent[2] = {key_event::kAdf1Set, key_event::kAdf2Set};
constexpr const char* kKnobSounds[3] = {"ADFFreqDialOuter", "ADFFreqDialMiddle", "ADFFreqDialInner"};

bool valid_side(int32_t side) { return static_cast<uint32_t>(side) < 2; }

// Power on either receiver is enough to tune both sides, but the side being tuned must not be
// switched to OFF.
bool tunable(int32_t side) { return (g_adf_powered[0] || g_adf_powered[1]) && ADF_Mode_Switch_Status[side] != 2; }

// Packs the five digits as BCD, thousands first, into the top 20 bits. Digits 0 3 5 0 5, which is
// 350.5 kHz, give 0x03505 and are sent as 0x03505000. All five digits go out, so they must be
// current.
void send_packed(int32_t side) {
    uint32_t v = 0;
    for (uint8_t d : g_adf_freq_digits[side]) v = v << 4 | (d & 15u);
    trigger_key_event(kPackedEvent[side], v << 12);
}

// Sound and knob movement do not depend on power or mode; the callers decide separately whether
// the frequency changes.
void knob(uint8_t play, int32_t side, int index, int dir) {
    if (!valid_side(side)) return;
    sound_play(kKnobSounds[index], play);
    wrap_step(g_adf_knob_anim[side][index], dir, 36);
}

void event_knob(uint8_t play, int32_t side, AdfKnob k, int dir) {
    knob(play, side, k, dir);
    // The side is checked again because knob returns nothing to show that it rejected it.
    if (valid_side(side) && tunable(side)) trigger_key_event(kKnobEvents[side][k][dir > 0], 0);
}

// Tenths with a carry into the units only; the units wrap without carrying further.
void inner_step(int32_t side, int dir) {
    uint8_t* d = g_adf_freq_digits[side];
    // While the tenths have room in the turning direction, the units stay as they are.
    if (dir > 0 ? d[4] < 9 : d[4] > 0) {
        d[4] = static_cast<uint8_t>(d[4] + dir);
        return;
    }
    // Going up, 350.9 becomes 351.0, but 359.9 becomes 350.0 because the tens are not touched.
    // Going down, 350.0 becomes 359.9.
    d[4] = dir > 0 ? 0 : 9;
    // Adding 10 keeps the sum from going negative, as -1 % 10 is -1 in C++ and would be stored as
    // 255.
    d[3] = static_cast<uint8_t>((d[3] + dir + 10) % 10);
}

}  // namespace

void ctl_adf_tone_dec(uint8_t play) { position_step(ADF_Tone_Switch_Status, -1, 2, play, "SelectorSmall"); }
void ctl_adf_tone_inc(uint8_t play) { position_step(ADF_Tone_Switch_Status, +1, 2, play, "SelectorSmall"); }

void ctl_adf_mode_dec(uint8_t play, int32_t side) {
    if (valid_side(side)) position_step(ADF_Mode_Switch_Status[side], -1, 2, play, "SelectorSmall");
}
void ctl_adf_mode_inc(uint8_t play, int32_t side) {
    if (valid_side(side)) position_step(ADF_Mode_Switch_Status[side], +1, 2, play, "SelectorSmall");
}
void ctl_adf_mode_set(uint8_t play, int32_t side, int32_t value) {
    if (valid_side(side)) position_set(ADF_Mode_Switch_Status[side], value, 2, play, "SelectorSmall");
}

void ctl_adf_test_press(uint8_t play, int32_t side, int32_t value) {
    if (!valid_side(side)) return;
    // The test needs power on its own side, unlike tuning, and is not held back by the OFF mode.
    // The button itself moves without power.
    if (latched_press(g_adf_test[side], play, value, "SwitchSmall") && g_adf_powered[side])
        adf_test_start(side);
}

void ctl_adf_freq_outer_dec(uint8_t play, int32_t side) { event_knob(play, side, kOuter, -1); }
void ctl_adf_freq_outer_inc(uint8_t play, int32_t side) { event_knob(play, side, kOuter, +1); }
void ctl_adf_freq_middle_dec(uint8_t play, int32_t side) { event_knob(play, side, kMiddle, -1); }
void ctl_adf_freq_middle_inc(uint8_t play, int32_t side) { event_knob(play, side, kMiddle, +1); }

// The digits must be stepped before they are sent, or the simulator would get the old frequency.
void ctl_adf_freq_inner_dec(uint8_t play, int32_t side) {
    knob(play, side, 2, -1);
    if (!valid_side(side) || !tunable(side)) return;
    inner_step(side, -1);
    send_packed(side);
}
void ctl_adf_freq_inner_inc(uint8_t play, int32_t side) {
    knob(play, side, 2, +1);
    if (!valid_side(side) || !tunable(side)) return;
    inner_step(side, +1);
    send_packed(side);
}

void adf_units_step(int32_t side, int dir) {
    if (valid_side(side) && tunable(side)) trigger_key_event(kKnobEvents[side][kUnits][dir > 0], 0);
}

// Wraps the tenths alone, without inner_step's carry: 350.9 stepped up gives 350.0, not 351.0.
void adf_tenths_step(int32_t side, int dir) {
    if (!valid_side(side) || !tunable(side)) return;
    uint8_t& t = g_adf_freq_digits[side][4];
    t = static_cast<uint8_t>((t + dir + 10) % 10);
    send_packed(side);
}

void adf_panel_step() {
    for (int s = 0; s < 2; ++s) {
        latched_step(g_adf_test[s], nullptr);
    }
}

LOAD_VALUES(ADF_Mode_Switch_Status, ADF_Tone_Switch_Status, g_adf_freq_digits, g_adf_knob_anim, g_adf_test)
