/*
 * Turns clicks on the transponder and TCAS panel into switch positions, a squawk code and timed
 * tests. The digit, CLR and TEST handlers take a value of 0 as the press; any other value only
 * releases the button's timer. Digits collect in g_xpdr_entry until the fourth one sends the whole
 * code as a key event and empties the buffer, and CLR edits the same buffer. The step functions
 * count down the tests that TEST started and step the button latches.
 */
#include "controls/radios/transponder_panel.h"
#include "base/load_values.h"

#include "sim/key_event_ids.h"
#include "sim/sim_mirror.h"

#include <cstring>

#include "controls/panel_switches.h"
#include "sim/gauge_api.h"
#include "sim/module_context.h"
#include "sim/ipc_link.h"
#include "platform/ipc.h"
#include "sound/sound_play.h"
#include "systems/air_ground.h"
#include "systems/radio_panel_power.h"

uint8_t Transponder_Selector_Status;
uint8_t Transponder_Alt_Source_Selector_Status;
uint8_t Transponder_TCAS_Airspace_Selector_Status = 1;
uint8_t Transponder_Reply_Selector_Status = 2;
// One hex digit per code digit, so 0x2000 stands for code 2000.
uint32_t Transponder_Code = 0x2000;
// The digits typed so far, at most four, and the terminator. An empty string means that no entry
// is in progress.
char g_xpdr_entry[5];
// Indexed by transponder unit. A value of -1 means that no test is running, as it does for
// g_tcas_test_timer.
int32_t g_xpdr_test_timer[2] = {-1, -1};
int32_t g_tcas_test_timer = -1;
PushButton g_xpdr_test, g_xpdr_ident, g_xpdr_keys[8], g_xpdr_clr;

namespace {

constexpr uint32_t kEventSquawk = key_event::kTransponderSet;
constexpr uint32_t kIpcIdentOffset = 0x7B93;
constexpr const char* kSelectorClick = "TransponderAtcALTSwitch";

}  // namespace

void xpdr_key_digit(uint8_t play, int32_t value, int32_t d) {
    PushButton& k = g_xpdr_keys[d];
    if (value != 0) {
        momentary_release(k.timer);
        return;
    }
    if (d >= 5) k.pressed = 0;   // keys 5 to 7 click on every press
    latched_press(k, play, 0, "ButtonSmall");
    size_t n = std::strlen(g_xpdr_entry);
    // A fifth character would put the terminator past the end of the array, so the digit is
    // dropped. The key has already been latched above and moves even when the panel is
    // inoperative.
    if (g_xpdr_inoperative || n >= 4) return;
    // A lone blank counts as an empty entry, and the first digit overwrites it.
    if (n == 1 && g_xpdr_entry[0] == ' ') n = 0;
    g_xpdr_entry[n] = static_cast<char>('0' + d);
    g_xpdr_entry[n + 1] = 0;
    if (n + 1 < 4) return;
    uint32_t code = 0;
    // Each digit shifts in four bits: keys 1, 2, 0, 0 build 0x1200.
    for (int i = 0; i < 4; ++i) code = code << 4 | static_cast<uint32_t>(g_xpdr_entry[i] - '0');
    trigger_key_event(kEventSquawk, code);
    // Emptied so that the next key starts a new code. Transponder_Code is not written here; only
    // the event carries the new code.
    g_xpdr_entry[0] = 0;
}

void ctl_xpdr_mode_dec(uint8_t play) {
    position_step(Transponder_Mode_Switch_Status, -1, 3, play, "TransponderModeKnobSelect");
}
void ctl_xpdr_mode_inc(uint8_t play) {
    position_step(Transponder_Mode_Switch_Status, +1, 3, play, "TransponderModeKnobSelect");
}

void ctl_xpdr_test_press(uint8_t play, int32_t value) {
    if (value != 0) {
        momentary_release(g_xpdr_test.timer);
        return;
    }
    // The TCAS test restarts on every press event, while the transponder test below starts only
    // when the button is not yet latched. That is why the latch is read before latched_press is
    // called.
    if (g_tcas_powered && g_on_ground[0]) g_tcas_test_timer = 234;
    if (!g_xpdr_test.pressed) {
        // Only the selected unit is tested, and it needs its own power and its own on-ground
        // signal.
        int unit = Transponder_Selector_Status ? 1 : 0;
        if (g_xpdr_powered[unit] && g_on_ground[unit]) g_xpdr_test_timer[unit] = 612;
    }
    latched_press(g_xpdr_test, play, 0, "TransponderIdentSwitchIn");
}

void ctl_xpdr_ident_press(uint8_t play, int32_t value) {
    if (!latched_press(g_xpdr_ident, play, value, "TransponderIdentSwitchIn")) return;
    // The button latches in any case; the ident itself needs a working transponder and an open IPC
    // link.
    if (g_xpdr_inoperative || !g_ipc_open) return;
    const uint8_t one = 1;
    plat::ipc::write(kIpcIdentOffset, 1, &one);
    plat::ipc::process();
}

void ctl_xpdr_atc_set(uint8_t play, int32_t value) {
    position_set(Transponder_Selector_Status, value, 1, play, kSelectorClick);
}
void ctl_xpdr_alt_source_set(uint8_t play, int32_t value) {
    position_set(Transponder_Alt_Source_Selector_Status, value, 1, play, kSelectorClick);
}
void ctl_xpdr_airspace_dec(uint8_t play) {
    position_step(Transponder_TCAS_Airspace_Selector_Status, -1, 2, play, kSelectorClick);
}
void ctl_xpdr_airspace_inc(uint8_t play) {
    position_step(Transponder_TCAS_Airspace_Selector_Status, +1, 2, play, kSelectorClick);
}
void ctl_xpdr_reply_dec(uint8_t play) { position_step(Transponder_Reply_Selector_Status, -1, 2, play, kSelectorClick); }
void ctl_xpdr_reply_inc(uint8_t play) { position_step(Transponder_Reply_Selector_Status, +1, 2, play, kSelectorClick); }

void ctl_xpdr_key_0(uint8_t play, int32_t value) { xpdr_key_digit(play, value, 0); }
void ctl_xpdr_key_1(uint8_t play, int32_t value) { xpdr_key_digit(play, value, 1); }
void ctl_xpdr_key_2(uint8_t play, int32_t value) { xpdr_key_digit(play, value, 2); }
void ctl_xpdr_key_3(uint8_t play, int32_t value) { xpdr_key_digit(play, value, 3); }
void ctl_xpdr_key_4(uint8_t play, int32_t value) { xpdr_key_digit(play, value, 4); }
void ctl_xpdr_key_5(uint8_t play, int32_t value) { xpdr_key_digit(play, value, 5); }
void ctl_xpdr_key_6(uint8_t play, int32_t value) { xpdr_key_digit(play, value, 6); }
void ctl_xpdr_key_7(uint8_t play, int32_t value) { xpdr_key_digit(play, value, 7); }

void ctl_xpdr_key_clr(uint8_t play, int32_t value) {
    if (value != 0) {
        momentary_release(g_xpdr_clr.timer);
        return;
    }
    g_xpdr_clr.pressed = 0;   // clicks on every press
    latched_press(g_xpdr_clr, play, 0, "ButtonSmall");
    if (g_xpdr_inoperative) return;
    size_t n = std::strlen(g_xpdr_entry);
    if (n > 0) {
        g_xpdr_entry[n - 1] = 0;
        return;
    }
    // CLR on an empty entry brings back the first three digits of the current code, as if its last
    // digit had been deleted: 0x1234 gives "123", and one more key completes a new code.
    for (int i = 0; i < 3; ++i) g_xpdr_entry[i] = static_cast<char>('0' + (Transponder_Code >> (12 - 4 * i) & 15));
    g_xpdr_entry[3] = 0;
}

void xpdr_test_timers_step() {
    for (int x = 0; x < 2; ++x) {
        // Loss of power cancels the unit's test. Otherwise the timer runs from 612 through 0 to -1
        // and rests there.
        if (!g_xpdr_powered[x]) g_xpdr_test_timer[x] = -1;
        else if (g_xpdr_test_timer[x] >= 0) --g_xpdr_test_timer[x];
    }
}

// True on exactly one step per test, the one that takes the timer from 1 to 0. The next step moves
// it to the idle -1 and returns false, and losing TCAS power ends the test without a true.
bool tcas_test_timer_step() {
    if (!g_tcas_powered) {
        g_tcas_test_timer = -1;
        return false;
    }
    return g_tcas_test_timer >= 0 && --g_tcas_test_timer == 0;
}

void transponder_panel_step() {
    latched_step(g_xpdr_test, "TransponderIdentSwitchOut");
    latched_step(g_xpdr_ident, "TransponderIdentSwitchOut");
    for (PushButton& k : g_xpdr_keys) latched_step(k, "ButtonSmall");
    latched_step(g_xpdr_clr, "ButtonSmall");
}

void transponder_startup_mode() {
    // Starting in the air selects the top mode position, starting on the ground the lowest.
    Transponder_Mode_Switch_Status = g_tok_on_ground.value.n == 0.0 ? 3 : 0;
}

LOAD_VALUES(Transponder_Alt_Source_Selector_Status, Transponder_Code, Transponder_Reply_Selector_Status,
            Transponder_Selector_Status, Transponder_TCAS_Airspace_Selector_Status, g_tcas_test_timer,
            g_xpdr_clr, g_xpdr_entry, g_xpdr_ident, g_xpdr_keys, g_xpdr_test, g_xpdr_test_timer)
