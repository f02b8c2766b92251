/*
 * Runs the IRS panel: mode and transfer selectors, the display selectors, the keypad with its
 * typed entry, and the lights. Commands come in through kIrsCommands; a digit key builds text in
 * g_isdu_entry, ENT reads that text and passes a heading or a position to the IRS, and CLR takes
 * off a character or moves on to the next message. Three mode flags say which kind of entry is
 * being typed and have to change together with the text, which is why irs_keypad_clear resets all
 * of them at once. Moving the display selectors drops an unfinished entry. irs_panel_step and
 * fmc_alert_reset_step let go of the pressed keys and the sprung selector.
 */
#include "controls/systems_panels/irs_panel.h"
#include "base/load_values.h"

#include <cstdio>
#include <cstring>

#include "autoflight/autoflight.h"
#include "fmc/core/cdu_messages.h"
#include "controls/bus/command_rows.h"
#include "controls/bus/command_values.h"
#include "controls/bus/panel_commands.h"
#include "controls/fmc_source_switch.h"
#include "sim/sim_mirror.h"
#include "sound/sound_play.h"
#include "systems/irs_control.h"
#include "systems/irs_model.h"
#include "fmc/core/scratchpad_messages.h"
#include "fmc/core/panel_entries.h"

uint8_t IRS_Switch_Status = 1;
uint8_t g_fd_source_changed[2];
uint8_t IRS_Mode_Switch_Status[2] = {2, 2};
uint8_t DSPL_SEL_Switch_Status = 2;
uint8_t SYS_DSPL_Switch_Status;
uint8_t g_irs_dspl_brightness = 20;
SpringReturn g_irs_dspl_sel_spring;
// Room for 13 characters and the closing zero, at fixed places: N or S at 0, latitude digits at 1
// to 5, W or E at 6, longitude digits at 7 to 12. N45300E010155 is 45 degrees 30.0 minutes north,
// 10 degrees 15.5 minutes east. A heading is H and up to four digits.
char g_isdu_entry[14];
// At most one of these is set at a time. Typing W or E after a full latitude moves the entry from
// the latitude flag to the longitude flag, and deleting that letter moves it back.
uint8_t g_isdu_heading_mode, g_isdu_lat_typed, g_isdu_lon_typed;
uint8_t g_isdu_entry_error;
// The lamp's own value, with 3 added while the key is down. A lamp value has to stay below 3 for
// the two to be told apart.
uint8_t g_isdu_ent_light, g_isdu_clr_light;
LitKey g_isdu_ent_key = {0, -1}, g_isdu_clr_key = {0, -1};
PushButton g_irs_digit_keys[10];
PushButton g_irs_lights[2][4];
PushButton g_nav_source_lights[3];
PushButton g_fmc_alert_reset[2];

namespace {

enum IrsMode { kOff, kAlign, kNav, kAtt };

bool valid_irs(int32_t irs) { return static_cast<uint32_t>(irs) < 2; }
// The side whose data the display shows, as an index that is 0 or 1 for any switch value.
int shown() { return SYS_DSPL_Switch_Status ? 1 : 0; }
bool display_operating() { return g_irs_power[0] == 3 || g_irs_power[1] == 3; }
bool entry_mode() { return g_isdu_heading_mode || g_isdu_lat_typed || g_isdu_lon_typed; }
bool shown_navigating_or_att() {
    return g_irs_state[shown()] == IrsState::kNavigating || g_irs_state[shown()] == IrsState::kAttitude;
}

void mode_step(uint8_t play, int32_t irs, int dir) {
    if (!valid_irs(irs)) return;
    // A reference, so the tests further down see the selector as it stands after
    // irs_mode_selected, not the position first asked for.
    uint8_t& mode = IRS_Mode_Switch_Status[irs];
    // At either end stop the step returns before the click.
    if (dir < 0 ? mode == kOff : mode == kAtt) return;
    sound_play("IRSSelector", play);
    mode = static_cast<uint8_t>(mode + dir);
    irs_mode_selected(irs, mode, dir);
    // Turning the displayed IRS towards OFF drops a half-typed entry. The other IRS, or a turn the
    // other way, leaves it.
    if (dir < 0 && irs == shown()) irs_keypad_clear();
    if (mode == kAlign || mode == kNav) irs_alignment_on_reaching(irs, mode == kNav);
}

void start_display_test() { irs_display_test_start(shown()); }

void append(char c) {
    size_t n = std::strlen(g_isdu_entry);
    // The new character needs a place for the zero after it. With 12 characters the thirteenth
    // fits; with 13 the call does nothing.
    if (n + 1 >= sizeof g_isdu_entry) return;
    g_isdu_entry[n] = c;
    g_isdu_entry[n + 1] = 0;
}

bool plain_digit_allowed() {
    size_t n = std::strlen(g_isdu_entry);
    if (!entry_mode()) return false;
    // H and four digits make five characters, so a heading takes its last digit at length 4.
    if (g_isdu_heading_mode) return n < 5;
    // Place 6 is kept for W or E, so a plain digit is refused there and the latitude has to be
    // followed by key 4 or 6.
    return n < 13 && n != 6;
}

void start_entry(uint8_t& mode, const char* text) {
    mode = 1;
    // Copied without a length check, so text has to fit the 14 bytes. The callers pass a single
    // letter.
    std::strcpy(g_isdu_entry, text);
}

void letter_digit(int d) {
    char c = static_cast<char>('0' + d);
    // The letters on these keys count only as the first character. Once an entry is open, the same
    // keys are plain digits.
    if (entry_mode()) {
        if (plain_digit_allowed()) append(c);
        return;
    }
    switch (d) {
        case 2:
            if (!shown_navigating_or_att()) start_entry(g_isdu_lat_typed, "N");
            break;
        case 8:
            if (!shown_navigating_or_att() && DSPL_SEL_Switch_Status == 2) start_entry(g_isdu_lat_typed, "S");
            break;
        case 5:
            // A heading can be started only while the displayed IRS is in attitude mode. Otherwise
            // key 5 does nothing with no entry open.
            if (g_irs_state[shown()] == IrsState::kAttitude) start_entry(g_isdu_heading_mode, "H");
            break;
        default: break;
    }
}

void east_west_digit(int d) {
    size_t n = std::strlen(g_isdu_entry);
    char letter = d == 4 ? 'W' : 'E';
    // Says whether the key still stands for a digit. The latitude has room below 6 characters; at
    // exactly 6 the key becomes the W or E that opens the longitude.
    bool room = (g_isdu_heading_mode && n < 5) || (g_isdu_lat_typed && n < 6) || (g_isdu_lon_typed && n < 13);
    if (entry_mode() && room) {
        append(static_cast<char>('0' + d));
        return;
    }
    // From N45300, key 6 puts E at place 6 and the entry goes on as a longitude, with the latitude
    // kept in front of it.
    if (n == 6 && g_isdu_lat_typed) {
        g_isdu_lat_typed = 0;
        g_isdu_lon_typed = 1;
        append(letter);
        return;
    }
    if (n == 0 && !entry_mode() && !shown_navigating_or_att()) {
        g_isdu_lon_typed = 1;
        // A longitude without a latitude: six spaces hold the latitude's places, so the letter
        // still falls at 6, where enter_position looks for it.
        std::strcpy(g_isdu_entry, "      ");
        append(letter);
    }
}

void type_digit(int d) {
    switch (d) {
        case 2:
        case 5:
        case 8: letter_digit(d); break;
        case 4:
        case 6: east_west_digit(d); break;
        default:
            if (plain_digit_allowed()) append(static_cast<char>('0' + d));
            break;
    }
}

}  // namespace

// A held key keeps the play flag of the press that found it up, for its release click.
void irs_key_digit(uint8_t play, int32_t value, int32_t d) {
    PushButton& k = g_irs_digit_keys[d];
    // Read before latched_press, which is given the new flag; the old one is put back afterwards.
    // The digit d is not checked here, so callers have to keep it in 0 to 9.
    uint8_t recorded = k.pressed ? k.play : play;
    if (!latched_press(k, play, value, "ButtonSmall")) return;
    k.play = recorded;
    // The key moves and clicks with the display dead, but types nothing until one of the two units
    // is operating.
    if (display_operating()) type_digit(d);
}

namespace {

// Returns true for a press and false for a release, so the caller does the key's work on the press
// alone. The key comes up later, in lit_key_step.
bool lit_key_press(LitKey& k, uint8_t& light, uint8_t play, int32_t value) {
    if (value != 0) {
        momentary_release(k.timer);
        return false;
    }
    if (light == 0) {
        k.play = play;
        sound_play("ButtonSmall", play);
    }
    // Adds the pressed mark once. A lamp at 1 becomes 4, and a repeated press leaves it at 4, so
    // taking off 3 on release gives back 1.
    if (light < 3) light = static_cast<uint8_t>(light + 3);
    k.timer = kReleaseUpdates;
    return true;
}

void lit_key_step(LitKey& k, uint8_t& light) {
    // timer_run_out comes first in the test, so the timer is stepped whatever the light shows.
    if (!timer_run_out(k.timer) || light < 3) return;
    light = static_cast<uint8_t>(light - 3);
    sound_play("ButtonSmall", k.play);
}

// Does not check the characters, so the text has to pass all_digits first.
int digits(const char* p, int n) {
    int v = 0;
    for (int i = 0; i < n; ++i) v = v * 10 + (p[i] - '0');
    return v;
}

// Text that ends too soon fails as well, because its closing zero is not a digit and the loop
// stops there.
bool all_digits(const char* p, int n) {
    for (int i = 0; i < n; ++i)
        if (p[i] < '0' || p[i] > '9') return false;
    return true;
}

// Degrees of dd mm t or ddd mm t, with the minutes' tens below 6; false when unreadable.
bool read_angle(const char* p, int degree_digits, int limit, double& out) {
    // The digits are degrees, two of minutes and one of tenths, so three follow the degrees.
    // Minutes of 60 or more are refused by their first digit.
    if (!all_digits(p, degree_digits + 3) || p[degree_digits] >= '6') return false;
    int deg = digits(p, degree_digits);
    if (deg > limit) return false;
    // For 010155 with three degree digits this gives 10 degrees and 15.5 minutes, which comes out
    // as about 10.258 degrees.
    double minutes = digits(p + degree_digits, 2) + (p[degree_digits + 2] - '0') / 10.0;
    out = deg + minutes / 60.0;
    return true;
}

void enter_heading() {
    size_t n = std::strlen(g_isdu_entry);
    // Takes H with three digits or with four, the fourth being tenths: H123 is 123.0 and H1235 is
    // 123.5. Anything else sets the error and leaves the text, so it can be corrected with CLR.
    if ((n != 4 && n != 5) || !all_digits(g_isdu_entry + 1, static_cast<int>(n) - 1)) {
        g_isdu_entry_error = 1;
        return;
    }
    irs_att_heading_enter(digits(g_isdu_entry + 1, 3) + (n == 5 ? (g_isdu_entry[4] - '0') / 10.0 : 0.0));
    irs_keypad_clear();
}

void enter_position() {
    const char* e = g_isdu_entry;
    size_t n = std::strlen(e);
    double lat = 0.0, lon = 0.0;
    bool has_lat = (e[0] == 'N' || e[0] == 'S') && n >= 6 && read_angle(e + 1, 2, 90, lat);
    // Either half is enough by itself. After a longitude typed alone, place 0 is a space and
    // has_lat stays false. The length is tested before place 6 is read.
    bool has_lon = n >= 13 && (e[6] == 'W' || e[6] == 'E') && read_angle(e + 7, 3, 180, lon);
    // Refused only when neither half can be read. The typed text stays, and the message goes to
    // both scratchpads.
    if (!has_lat && !has_lon) {
        g_isdu_entry_error = 1;
        scratchpad_message_add(0, 0, "ENTER IRS POSITION");
        scratchpad_message_add(1, 0, "ENTER IRS POSITION");
        return;
    }
    if (e[0] == 'S') lat = -lat;
    if (e[6] == 'W') lon = -lon;
    // The position goes to both units, not just the displayed one, passing over a unit that is
    // already navigating or in attitude mode.
    for (int i = 0; i < 2; ++i)
        if (g_irs_state[i] != IrsState::kNavigating && g_irs_state[i] != IrsState::kAttitude)
            irs_position_enter(i, has_lat, lat, has_lon, lon);
    irs_keypad_clear();
}

// The entry must not be empty, or n - 1 would wrap round and write far outside the buffer.
// ctl_irs_key_clr tests for that before the call.
void clear_entry_character() {
    size_t n = std::strlen(g_isdu_entry);
    char removed = g_isdu_entry[n - 1];
    g_isdu_entry[n - 1] = 0;
    // The letter that opened the entry has gone, so its flag goes too and the next key can start a
    // different kind.
    if (n - 1 == 0) {
        if (removed == 'H') g_isdu_heading_mode = 0;
        if (removed == 'N' || removed == 'S') g_isdu_lat_typed = 0;
        return;
    }
    // Further work is needed only when the W or E at place 6 was taken off. N45300E goes back to
    // N45300 as a latitude, while six spaces and E become an empty entry with no flag set.
    if (n - 1 != 6 || (removed != 'W' && removed != 'E')) return;
    g_isdu_lon_typed = 0;
    if (g_isdu_entry[0] == ' ')
        g_isdu_entry[0] = 0;
    else
        g_isdu_lat_typed = 1;
}

void light_press(PushButton& b, uint8_t play, int32_t value) { momentary_press(b, play, value, "Button"); }

// Leaving NORMAL tells each side whose flight director is on that its source changed.
void transfer_moved(bool moved) {
    // Position 1 is NORMAL, so returning to it marks nothing, and neither does a command that left
    // the switch where it was.
    if (!moved || IRS_Switch_Status == 1) return;
    for (int s = 0; s < 2; ++s)
        if (g_fd_switch[s]) g_fd_source_changed[s] = 1;
}

}  // namespace

// Leaves g_isdu_entry_error as it is; isdu_entry_refusal_clear and the CLR key reset that.
void irs_keypad_clear() {
    g_isdu_heading_mode = g_isdu_lat_typed = g_isdu_lon_typed = 0;
    g_isdu_entry[0] = 0;
}

// Sets the lamps and keeps the 3 that marks a key being held. With ENT held at 3, a new lamp value
// of 1 gives 4, and the key still comes up normally.
void isdu_key_lights_show(uint8_t ent, uint8_t clr) {
    g_isdu_ent_light = static_cast<uint8_t>(ent + (g_isdu_ent_light >= 3 ? 3 : 0));
    g_isdu_clr_light = static_cast<uint8_t>(clr + (g_isdu_clr_light >= 3 ? 3 : 0));
}

void isdu_entry_refusal_clear() { g_isdu_entry_error = 0; }

void ctl_irs_transfer_dec(uint8_t play) { transfer_moved(position_step(IRS_Switch_Status, -1, 2, play, "Switch")); }
void ctl_irs_transfer_inc(uint8_t play) { transfer_moved(position_step(IRS_Switch_Status, +1, 2, play, "Switch")); }
void ctl_irs_transfer_set(uint8_t play, int32_t value) {
    transfer_moved(position_set(IRS_Switch_Status, value, 2, play, "Switch"));
}

void ctl_irs_dspl_brt_dec(uint8_t play) { position_step(g_irs_dspl_brightness, -1, 20, play, "SelectorSmall"); }
void ctl_irs_dspl_brt_inc(uint8_t play) { position_step(g_irs_dspl_brightness, +1, 20, play, "SelectorSmall"); }

void ctl_irs_dspl_sel_dec(uint8_t play) {
    if (DSPL_SEL_Switch_Status > 0) {
        DSPL_SEL_Switch_Status = static_cast<uint8_t>(DSPL_SEL_Switch_Status - 1);
        sound_play("Selector", play);
        irs_keypad_clear();
        // The test starts only on arrival at 0. Further commands there skip this block.
        if (DSPL_SEL_Switch_Status == 0) start_display_test();
    }
    // Outside the block above, so a repeated command at 0 starts the spring again and holds the
    // selector in the test position.
    if (DSPL_SEL_Switch_Status == 0) spring_start(g_irs_dspl_sel_spring, play);
}

void ctl_irs_dspl_sel_inc(uint8_t play) {
    // At the upper stop nothing moves, and the entry and message cursor stay as they are.
    if (!position_step(DSPL_SEL_Switch_Status, +1, 4, play, "Selector")) return;
    irs_keypad_clear();
    irs_message_cursor_reset(shown());
}

void ctl_irs_dspl_sel_set(uint8_t play, int32_t value) {
    if (static_cast<uint32_t>(value) > 4) return;
    if (value != 0) irs_message_cursor_reset(shown());
    if (position_set(DSPL_SEL_Switch_Status, value, 4, play, "Selector")) irs_keypad_clear();
    if (value == 0) start_display_test();
}

void ctl_irs_sys_dspl_toggle(uint8_t play) { ctl_irs_sys_dspl_set(play, SYS_DSPL_Switch_Status ? 0 : 1); }

void ctl_irs_sys_dspl_set(uint8_t play, int32_t value) {
    if (!position_set(SYS_DSPL_Switch_Status, value, 1, play, "NavigationIRSDisplaySelector")) return;
    irs_keypad_clear();
    irs_message_cursor_reset(shown());
}

void ctl_irs_mode_dec(uint8_t play, int32_t irs) { mode_step(play, irs, -1); }
void ctl_irs_mode_inc(uint8_t play, int32_t irs) { mode_step(play, irs, +1); }

void ctl_irs_mode_set(uint8_t play, int32_t irs, int32_t value) {
    // The side is checked before it is used as an index, and a selector already in place returns
    // without a click.
    if (!valid_irs(irs) || static_cast<uint32_t>(value) > kAtt || value == IRS_Mode_Switch_Status[irs]) return;
    // One click for the whole movement; the steps below run with play 0. Going from OFF to ATT
    // passes through ALIGN and NAV, and the IRS code is told of each.
    sound_play("IRSSelector", play);
    // Three steps cross the selector; a step the IRS logic refused would otherwise be tried for ever.
    for (int steps = 0; steps < kAtt && IRS_Mode_Switch_Status[irs] != value; ++steps)
        mode_step(0, irs, value > IRS_Mode_Switch_Status[irs] ? 1 : -1);
}

void ctl_irs_key_0(uint8_t play, int32_t value) { irs_key_digit(play, value, 0); }
void ctl_irs_key_1(uint8_t play, int32_t value) { irs_key_digit(play, value, 1); }
void ctl_irs_key_2(uint8_t play, int32_t value) { irs_key_digit(play, value, 2); }
void ctl_irs_key_3(uint8_t play, int32_t value) { irs_key_digit(play, value, 3); }
void ctl_irs_key_4(uint8_t play, int32_t value) { irs_key_digit(play, value, 4); }
void ctl_irs_key_5(uint8_t play, int32_t value) { irs_key_digit(play, value, 5); }
void ctl_irs_key_6(uint8_t play, int32_t value) { irs_key_digit(play, value, 6); }
void ctl_irs_key_7(uint8_t play, int32_t value) { irs_key_digit(play, value, 7); }
void ctl_irs_key_8(uint8_t play, int32_t value) { irs_key_digit(play, value, 8); }
void ctl_irs_key_9(uint8_t play, int32_t value) { irs_key_digit(play, value, 9); }

void ctl_irs_key_ent(uint8_t play, int32_t value) {
    // The key press is the first condition, so the key moves and its release is handled even with
    // no entry open or the display dead.
    if (!lit_key_press(g_isdu_ent_key, g_isdu_ent_light, play, value) || !entry_mode() || !display_operating()) return;
    if (g_isdu_heading_mode)
        enter_heading();
    else
        enter_position();
}

void ctl_irs_key_clr(uint8_t play, int32_t value) {
    if (!lit_key_press(g_isdu_clr_key, g_isdu_clr_light, play, value)) return;
    g_isdu_entry_error = 0;
    irs_clr_cue_clear();
    // An open entry loses one character for each press. With none open, or the display dead, the
    // press moves on to the next message.
    if (entry_mode() && display_operating() && g_isdu_entry[0]) {
        clear_entry_character();
        return;
    }
    irs_message_cursor_next(shown());
}

void ctl_irs_align_light_press(uint8_t play, int32_t irs, int32_t value) {
    // The second index is the light: 0 ALIGN, 1 ON DC, 2 FAULT, 3 DC FAIL.
    if (valid_irs(irs)) light_press(g_irs_lights[irs][0], play, value);
}
void ctl_irs_on_dc_light_press(uint8_t play, int32_t irs, int32_t value) {
    if (valid_irs(irs)) light_press(g_irs_lights[irs][1], play, value);
}
void ctl_irs_fault_light_press(uint8_t play, int32_t irs, int32_t value) {
    if (valid_irs(irs)) light_press(g_irs_lights[irs][2], play, value);
}
void ctl_irs_dc_fail_light_press(uint8_t play, int32_t irs, int32_t value) {
    if (valid_irs(irs)) light_press(g_irs_lights[irs][3], play, value);
}
void ctl_gps_light_press(uint8_t play, int32_t value) { light_press(g_nav_source_lights[0], play, value); }
void ctl_ils_light_press(uint8_t play, int32_t value) { light_press(g_nav_source_lights[1], play, value); }
void ctl_gls_light_press(uint8_t play, int32_t value) { light_press(g_nav_source_lights[2], play, value); }

void ctl_fmc_alert_reset_press(uint8_t play, int32_t side, int32_t value) {
    // valid_irs serves for the side as well, since both run from 0 to 1. The reset takes no side,
    // so either button has the same effect.
    if (!valid_irs(side) || !latched_press(g_fmc_alert_reset[side], play, value, "ButtonSmall")) return;
    fmc_alert_reset();
}

void irs_panel_step() {
    lit_key_step(g_isdu_ent_key, g_isdu_ent_light);
    lit_key_step(g_isdu_clr_key, g_isdu_clr_light);
    for (PushButton& k : g_irs_digit_keys) latched_step(k, "ButtonSmall");
    for (auto& lights : g_irs_lights)
        for (PushButton& b : lights) momentary_step(b, "Button");
    for (PushButton& b : g_nav_source_lights) momentary_step(b, "Button");
    // countdown_step stands first so that the timer runs on even after the selector has left 0.
    // The spring then acts only on a selector still in the test position, and returns it to 1.
    if (countdown_step(g_irs_dspl_sel_spring.timer) && DSPL_SEL_Switch_Status == 0)
        spring_return(DSPL_SEL_Switch_Status, 1, g_irs_dspl_sel_spring, "Selector");
}

void fmc_alert_reset_step() {
    for (PushButton& b : g_fmc_alert_reset) latched_step(b, "ButtonSmall");
}

namespace {

using namespace cmd;

// The keypad keys 1..9 (ctl_irs_key_1 .. ctl_irs_key_9), ENT, 0 and CLR follow the mode selectors.
constexpr CommandRow kIrsCommands[] = {
    {992, pass<ctl_irs_transfer_dec, Play>},
    {993, pass<ctl_irs_transfer_inc, Play>},
    {994, pass<ctl_irs_transfer_set, Play, Int>},
    {995, pass<ctl_fmc_source_dec, Play>},
    {996, pass<ctl_fmc_source_inc, Play>},
    {997, pass<ctl_fmc_source_set, Play, Int>},
    {998, pass<ctl_irs_dspl_brt_dec, Play>},
    {999, pass<ctl_irs_dspl_brt_inc, Play>},
    {1000, pass<ctl_irs_dspl_sel_dec, Play>},
    {1001, pass<ctl_irs_dspl_sel_inc, Play>},
    {1002, pass<ctl_irs_dspl_sel_set, Play, Int>},
    {1003, pass<ctl_irs_sys_dspl_toggle, Play>},
    {1004, pass<ctl_irs_sys_dspl_set, Play, Int>},
    {1005, pass<ctl_irs_mode_dec, Play, Arg>},
    {1006, pass<ctl_irs_mode_inc, Play, Arg>},
    {1007, pass<ctl_irs_mode_set, Play, Arg, Int>},
    {1008, pass<ctl_irs_mode_dec, Play, Arg>, 1},
    {1009, pass<ctl_irs_mode_inc, Play, Arg>, 1},
    {1010, pass<ctl_irs_mode_set, Play, Arg, Int>, 1},
    {1011, 1019, pass<irs_key_digit, Play, Int, Index>, 1},
    {1020, pass<ctl_irs_key_ent, Play, Int>},
    {1021, pass<irs_key_digit, Play, Int, Arg>},
    {1022, pass<ctl_irs_key_clr, Play, Int>},
    {1023, pass<ctl_irs_align_light_press, Play, Arg, Int>},
    {1024, pass<ctl_irs_on_dc_light_press, Play, Arg, Int>},
    {1025, pass<ctl_irs_fault_light_press, Play, Arg, Int>},
    {1026, pass<ctl_irs_dc_fail_light_press, Play, Arg, Int>},
    {1027, pass<ctl_irs_align_light_press, Play, Arg, Int>, 1},
    {1028, pass<ctl_irs_on_dc_light_press, Play, Arg, Int>, 1},
    {1029, pass<ctl_irs_fault_light_press, Play, Arg, Int>, 1},
    {1030, pass<ctl_irs_dc_fail_light_press, Play, Arg, Int>, 1},
    {1031, pass<ctl_gps_light_press, Play, Int>},
    {1032, pass<ctl_ils_light_press, Play, Int>},
    {1033, pass<ctl_gls_light_press, Play, Int>},
    {1034, 1035, pass<ctl_fmc_alert_reset_press, Play, Index, Int>},
};
// Stops the build when the ids are out of order. The row for 1011 to 1019 starts from 1, so 1011
// types 1 and 1019 types 9; digit 0 has its own row at 1021, after ENT.
static_assert(rows_in_order(kIrsCommands));

}  // namespace

void irs_panel_command(int32_t id, double play, double value, double value2) {
    run_command_rows(kIrsCommands, id, play, value, value2);
}

LOAD_VALUES(DSPL_SEL_Switch_Status, IRS_Mode_Switch_Status, IRS_Switch_Status, SYS_DSPL_Switch_Status,
            g_fd_source_changed, g_fmc_alert_reset, g_irs_digit_keys, g_irs_dspl_brightness, g_irs_dspl_sel_spring,
            g_irs_lights, g_isdu_clr_key, g_isdu_clr_light, g_isdu_ent_key, g_isdu_ent_light, g_isdu_entry,
            g_isdu_entry_error, g_isdu_heading_mode, g_isdu_lat_typed, g_isdu_lon_typed, g_nav_source_lights)
