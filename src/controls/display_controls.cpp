/*
 * Runs the display panel's controls: selectors, brightness knobs, the format buttons, the flight
 * recorder switch and the chrono buttons. A command enters through display_controls_command, the
 * row table picks a handler, and the handler changes the control's own record, plays its click and
 * then edits g_display_units or calls the system behind it. A unit has two halves, each with a
 * format, sub-page and cursor, and the transfer and lower-format buttons work by moving or
 * replacing these. Presses only start timers, so the step functions at the end must keep running
 * to release buttons and close the recorder cover.
 */
#include "controls/display_controls.h"
#include "base/load_values.h"

#include <utility>

#include "autoflight/autoland_alerts.h"
#include "base/frame_rate.h"
#include "controls/bus/command_rows.h"
#include "controls/bus/command_values.h"
#include "controls/bus/panel_commands.h"
#include "displays/display_unit.h"
#include "displays/display_unit_controls.h"
#include "systems/engine_control.h"
#include "systems/du_page_items.h"
#include "systems/efis_clocks.h"
#include "systems/map_display_records.h"
#include "systems/engines.h"
#include "systems/nav_radios.h"
#include "sound/sound_play.h"
#include "state/options.h"

// These two selectors run 0..2 and start in the middle position.
uint8_t CAPT_Display_Selector_Switch_Status = 1, FO_Display_Selector_Switch_Status = 1;
// Detents run 0..20, and 20 matches a brightness of 1.0 (20 / 20.0).
uint8_t CAPT_OUTBD_Brightness_Switch_Status = 20, CAPT_INBD_Brightness_Switch_Status = 20;
uint8_t FO_OUTBD_Brightness_Switch_Status = 20, FO_INBD_Brightness_Switch_Status = 20;
uint8_t CAPT_OUTBD_RADAR_Brightness_Switch_Status = 20, CAPT_INBD_RADAR_Brightness_Switch_Status = 20;
uint8_t FO_OUTBD_RADAR_Brightness_Switch_Status = 20, FO_INBD_RADAR_Brightness_Switch_Status = 20;
uint8_t Main_Background_Panel_Light_Switch_Status, AFDS_Flood_Panel_Light_Switch_Status;
// Used directly as the index of the addressed half, so the values must stay 0 or 1.
uint8_t CAPT_SELECTOR_Outer_Status = 1, FO_SELECTOR_Outer_Status = 0;
// What the switch shows: 0 is the closed cover, 1 and 2 the lever position under an open cover.
uint8_t Flight_Recorder_Switch_Status;

uint8_t g_selector_inner[2], g_selector_inner_anim[2];
PushButton g_selector_sel[2], g_eng_tfr_button, g_mfd_eng_button, g_mfd_sys_button, g_mfd_info_button,
    g_mfd_cr_button, g_chrono_button[2];
// The lever's own position, 1 or 2, remembered while the closed cover hides it.
int32_t g_flight_recorder_position = 1;
// Holds the time left before the cover may close and the play flag of its opening, which the
// closing click uses.
SpringReturn g_flight_recorder_guard;

namespace {

// SEL hands this to du_page_item_action, so the chosen item is worked as if by a left click.
constexpr uint32_t kMouseLeftClick = 0x20000000;
// One twentieth, so a full run of 20 detents covers the brightness range 0.0 to 1.0.
constexpr double kBrightnessStep = 0.05;

// Ties a knob's detent to the display unit it dims. The index into kKnobs is the knob number the
// handlers and the set ids use, so the order of the entries must not change.
struct BrightnessKnob {
    uint8_t* detent;
    int unit;
    bool radar;   // the unit's second brightness
};
// In the order of the handlers: captain outboard, its radar, captain inboard, its radar, then the first officer's.
const BrightnessKnob kKnobs[8] = {
    {&CAPT_OUTBD_Brightness_Switch_Status, 1, false}, {&CAPT_OUTBD_RADAR_Brightness_Switch_Status, 1, true},
    {&CAPT_INBD_Brightness_Switch_Status, 0, false},  {&CAPT_INBD_RADAR_Brightness_Switch_Status, 0, true},
    {&FO_OUTBD_Brightness_Switch_Status, 3, false},   {&FO_OUTBD_RADAR_Brightness_Switch_Status, 3, true},
    {&FO_INBD_Brightness_Switch_Status, 2, false},    {&FO_INBD_RADAR_Brightness_Switch_Status, 2, true},
};

// Returns a reference into the unit, so callers change the brightness in place.
double& brightness_of(const BrightnessKnob& k) {
    DisplayUnit& u = g_display_units[k.unit];
    return k.radar ? u.radar_brightness : u.brightness;
}

// Moves the detent and the brightness separately: a detent already at its end gives no click but
// does not stop the brightness from moving.
void brightness_step(int knob, uint8_t play, int dir) {
    const BrightnessKnob& k = kKnobs[knob];
    position_step(*k.detent, dir, 20, play, "SelectorSmall");
    double& b = brightness_of(k);
    // Only the bound in the direction of travel ends the step, so a knob at 0.0 can still go up.
    // Returning here also avoids rebuilding the palette for nothing.
    if (dir < 0 ? b <= 0.0 : b >= 1.0) return;
    b += dir * kBrightnessStep;
    // Clamps a step that starts off the grid: 0.98 + 0.05 = 1.03 becomes 1.0.
    if (b < 0.0) b = 0.0;
    if (b > 1.0) b = 1.0;
    // The palette is built from the unit's brightness, so it has to follow every change.
    du_build_palette(&g_display_units[k.unit]);
}

// Format 0 marks an empty half; both must be non-zero before a unit counts as split.
bool shows_both_halves(int unit) { return g_display_units[unit].format[0] != 0 && g_display_units[unit].format[1] != 0; }

// The unit a SELECTOR addresses: the inboard one when it shows both halves, else the outboard one; -1 none.
int selector_unit(int side) {
    // Units go in pairs per side: 0 and 1 for the captain, 2 and 3 for the first officer, with the
    // inboard unit first.
    int inboard = side == 0 ? 0 : 2;
    if (shows_both_halves(inboard)) return inboard;
    if (shows_both_halves(inboard + 1)) return inboard + 1;
    return -1;
}

uint8_t selector_half(int side) { return side == 0 ? CAPT_SELECTOR_Outer_Status : FO_SELECTOR_Outer_Status; }

// The knob turns and clicks in any case; the page cursor moves only when a unit on that side shows
// both halves.
void selector_inner(uint8_t play, int side, int dir) {
    wrap_step(g_selector_inner[side], dir, 3);
    wrap_step(g_selector_inner_anim[side], dir, 36);
    int unit = selector_unit(side);
    if (unit >= 0) du_page_cursor_move(unit, selector_half(side), dir);
    sound_play("SelectorSmall", play);
}

// Acts on the press and ignores the release, for which latched_press returns false. The button
// still moves and clicks when no unit can be addressed.
void selector_sel(uint8_t play, int side, int32_t value) {
    if (!latched_press(g_selector_sel[side], play, value, "ButtonSmall")) return;
    int unit = selector_unit(side);
    if (unit < 0) return;
    uint8_t half = selector_half(side);
    du_page_item_action(unit, half, g_display_units[unit].sub_page[half], kMouseLeftClick);
}

struct Half {
    int unit;
    int half;
};

// Exchanges the whole content of two halves. Sub-page and cursor must travel with the format, or a
// page would open with the other half's selection. Brightness belongs to the unit and stays.
void swap_halves(Half a, Half b) {
    DisplayUnit& x = g_display_units[a.unit];
    DisplayUnit& y = g_display_units[b.unit];
    std::swap(x.format[a.half], y.format[b.half]);
    std::swap(x.sub_page[a.half], y.sub_page[b.half]);
    std::swap(x.cursor_x[a.half], y.cursor_x[b.half]);
    std::swap(x.cursor_y[a.half], y.cursor_y[b.half]);
}

void set_formats(int unit, int32_t left, int32_t right) {
    g_display_units[unit].format[0] = left;
    g_display_units[unit].format[1] = right;
}

bool in2(int32_t v, int32_t a, int32_t b) { return v == a || v == b; }

// Repairs the format pairs after a transfer, for source unit s (0 or 1, right half) and target
// unit t (2 or 3, left half). Example: unit 1 {1, 6} and unit 3 {2, 1} are swapped to {1, 2} and
// {6, 1}; unit 3 then becomes {6, 3}. The next press swaps to {1, 6} and {2, 3}, which end as {3,
// 6} and {2, 1}.
void engine_transfer_cleanup(int s, int t) {
    int32_t* sf = g_display_units[s].format;
    int32_t* tf = g_display_units[t].format;
    // A 1 beside a 6 becomes 3, on the source's left half and on the target's right half.
    if (sf[0] == 1 && sf[1] == 6) sf[0] = 3;
    if (tf[0] == 6 && tf[1] == 1) tf[1] = 3;
    // Where no 6 is left, a pair made of 1, 2 and 3 goes back to its full form, {1, 2} on the
    // source and {2, 1} on the target.
    if (in2(sf[0], 1, 3) && in2(sf[1], 2, 3)) set_formats(s, 1, 2);
    if (in2(tf[0], 2, 3) && in2(tf[1], 1, 3)) set_formats(t, 2, 1);
    // An inboard unit does not keep a 2 or 3 received from an outboard one; it shows 5 instead.
    // This must follow the pair repair above, which could otherwise write the 2 back.
    if (s == 0 && in2(sf[1], 2, 3)) sf[1] = 5;
    if (t == 2 && in2(tf[0], 2, 3)) tf[0] = 5;
    // The reverse case: an outboard unit that received a 5 from an inboard one returns to its
    // normal pair.
    if (s == 1 && sf[1] == 5) set_formats(s, 1, 2);
    if (t == 3 && tf[0] == 5) set_formats(t, 2, 1);
}

void restart_sweeps(int unit) {
    du_restart_terrain_sweep(unit);
    du_restart_wxr_sweep(unit);
}

// Restarts the sweeps on the units that may have gained a 5 through the transfer. The last two
// cases look at the outboard unit instead, when g_map_in_pfd is set for the side and both inboard
// halves are empty.
void engine_transfer_sweeps() {
    if (g_display_units[0].format[1] == 5) restart_sweeps(0);
    if (g_display_units[2].format[0] == 5) restart_sweeps(2);
    if (g_map_in_pfd[0] && g_display_units[0].format[0] == 0 && g_display_units[0].format[1] == 0)
        restart_sweeps(1);
    if (g_map_in_pfd[1] && g_display_units[2].format[0] == 0 && g_display_units[2].format[1] == 0)
        restart_sweeps(3);
}

// One ready unit out of the two is enough for the format buttons to act.
bool electronics_ready_either() { return g_deu_ready[0] || g_deu_ready[1]; }

// The halves the lower formats may take, in their search order, with what each turns back into.
struct LowerSlot {
    // The half as unit and half index, so {3, 0} is the left half of unit 3.
    Half half;
    int32_t restore_left, restore_right;   // the unit's formats when the page is dismissed; -1 keeps the half
};
// Dismissing on unit 2 or 0 puts 5 back in the one half; on unit 3 or 1 the whole pair is
// rewritten, because place_lower changed the neighbouring half as well.
const LowerSlot kLowerSlots[4] = {{{2, 0}, -1, -1}, {{0, 1}, -1, -1}, {{3, 0}, 2, 1}, {{1, 1}, 1, 2}};

// Format 7 is the lower format and the sub-page carries its code. Only code 2 gets a cursor start
// position; other codes leave the cursor where it was.
void set_lower(Half h, int32_t code) {
    DisplayUnit& u = g_display_units[h.unit];
    u.format[h.half] = 7;
    u.sub_page[h.half] = code;
    if (code != 2) return;
    u.cursor_x[h.half] = 35;
    u.cursor_y[h.half] = 120;
}

// Handles a button press while a lower format is already up. With code 1 showing, a press for 2
// changes the sub-page in place, and a press for 1 dismisses the page. The first slot holding
// format 7 settles the matter; false means none of them does.
bool recode_shown_lower(int32_t code) {
    for (const LowerSlot& s : kLowerSlots) {
        DisplayUnit& u = g_display_units[s.half.unit];
        if (u.format[s.half.half] != 7) continue;
        if (u.sub_page[s.half.half] != code) {
            set_lower(s.half, code);
            return true;
        }
        if (s.restore_left < 0)
            u.format[s.half.half] = 5;
        else
            set_formats(s.half.unit, s.restore_left, s.restore_right);
        // Cleared so that the code of the dismissed page does not stay behind under the new
        // format.
        u.sub_page[s.half.half] = 0;
        return true;
    }
    return false;
}

// Finds room for a lower format that is not yet shown. A half with format 5 is taken first, since
// nothing else has to change. Otherwise a half with format 2 is used, and if there is none either,
// nothing happens.
void place_lower(int32_t code) {
    const Half over_nd[4] = {{2, 0}, {0, 1}, {3, 0}, {3, 1}};
    for (Half h : over_nd)
        if (g_display_units[h.unit].format[h.half] == 5) return set_lower(h, code);
    const Half over_pfd[4] = {{2, 0}, {0, 1}, {3, 0}, {1, 1}};
    for (Half h : over_pfd) {
        if (g_display_units[h.unit].format[h.half] != 2) continue;
        // 1 - half is the other half of the same unit. Taking the 2 from unit 3 {2, 1} leaves {7,
        // 3}, and dismissing the page later restores {2, 1}.
        g_display_units[h.unit].format[1 - h.half] = 3;
        return set_lower(h, code);
    }
}

void mfd_lower(uint8_t play, int32_t value, PushButton& b, int32_t code) {
    // latched_press comes first so the button moves and clicks even when no electronics unit is
    // ready; only the format change is held back.
    if (latched_press(b, play, value, "ButtonSmall") && electronics_ready_either()) du_lower_format_select(code);
}

// Clicks only when the lever really moves, but always writes the shown byte, which also opens a
// cover that was still closed.
void flight_recorder_to(uint8_t play, int32_t position) {
    if (g_flight_recorder_position != position) sound_play("FlightRecorderSwitch", play);
    g_flight_recorder_position = position;
    Flight_Recorder_Switch_Status = static_cast<uint8_t>(position);
}

}  // namespace

void ctl_du_brt_capt_outbd_dec(uint8_t play) { brightness_step(0, play, -1); }
void ctl_du_brt_capt_outbd_inc(uint8_t play) { brightness_step(0, play, +1); }
void ctl_du_brt_capt_outbd_radar_dec(uint8_t play) { brightness_step(1, play, -1); }
void ctl_du_brt_capt_outbd_radar_inc(uint8_t play) { brightness_step(1, play, +1); }
void ctl_du_brt_capt_inbd_dec(uint8_t play) { brightness_step(2, play, -1); }
void ctl_du_brt_capt_inbd_inc(uint8_t play) { brightness_step(2, play, +1); }
void ctl_du_brt_capt_inbd_radar_dec(uint8_t play) { brightness_step(3, play, -1); }
void ctl_du_brt_capt_inbd_radar_inc(uint8_t play) { brightness_step(3, play, +1); }
void ctl_du_brt_fo_outbd_dec(uint8_t play) { brightness_step(4, play, -1); }
void ctl_du_brt_fo_outbd_inc(uint8_t play) { brightness_step(4, play, +1); }
void ctl_du_brt_fo_outbd_radar_dec(uint8_t play) { brightness_step(5, play, -1); }
void ctl_du_brt_fo_outbd_radar_inc(uint8_t play) { brightness_step(5, play, +1); }
void ctl_du_brt_fo_inbd_dec(uint8_t play) { brightness_step(6, play, -1); }
void ctl_du_brt_fo_inbd_inc(uint8_t play) { brightness_step(6, play, +1); }
void ctl_du_brt_fo_inbd_radar_dec(uint8_t play) { brightness_step(7, play, -1); }
void ctl_du_brt_fo_inbd_radar_inc(uint8_t play) { brightness_step(7, play, +1); }

// Detent and brightness are set together: value 15 gives 15 / 20.0 = 0.75. A value above 20, or
// one equal to the current detent, is refused by position_set and leaves the brightness alone too.
void ctl_du_brt_set(uint8_t play, int32_t knob, int32_t value) {
    // Guards the table index; the unsigned compare also rejects negative knob numbers.
    if (static_cast<uint32_t>(knob) >= 8) return;
    const BrightnessKnob& k = kKnobs[knob];
    if (!position_set(*k.detent, value, 20, play, "SelectorSmall")) return;
    double& b = brightness_of(k);
    double wanted = value / 20.0;
    if (wanted == b) return;
    b = wanted;
    du_build_palette(&g_display_units[k.unit]);
}

void ctl_selector_l_inner_dec(uint8_t play) { selector_inner(play, 0, -1); }
void ctl_selector_l_inner_inc(uint8_t play) { selector_inner(play, 0, +1); }
void ctl_selector_r_inner_dec(uint8_t play) { selector_inner(play, 1, -1); }
void ctl_selector_r_inner_inc(uint8_t play) { selector_inner(play, 1, +1); }
void ctl_selector_l_sel_press(uint8_t play, int32_t value) { selector_sel(play, 0, value); }
void ctl_selector_r_sel_press(uint8_t play, int32_t value) { selector_sel(play, 1, value); }

// Selects the half that the inner knob and SEL address. Other sides are dropped, and so is a value
// that is already set.
void ctl_selector_outer_set(uint8_t play, int32_t side, int32_t value) {
    if (static_cast<uint32_t>(side) > 1) return;
    position_set(side == 0 ? CAPT_SELECTOR_Outer_Status : FO_SELECTOR_Outer_Status, value, 1, play, "Selector");
}

// Runs the transfer on each press command; a non-zero value only releases the button. With
// record_press 0 the button record stays untouched and just the click is played, unless the button
// is already down. The bus row for id 972 passes 1.
void ctl_eng_tfr_press(uint8_t play, uint8_t record_press, int32_t value) {
    if (value != 0) {
        momentary_release(g_eng_tfr_button.timer);
        return;
    }
    if (record_press) {
        latched_press(g_eng_tfr_button, play, 0, "ButtonSmall");
    } else if (!g_eng_tfr_button.pressed) {
        sound_play("ButtonSmall", play);
    }
    // Each side offers its inboard half when that is not empty, else the outboard one: the right
    // half for the captain, the left half for the first officer.
    Half source = g_display_units[0].format[1] != 0 ? Half{0, 1} : Half{1, 1};
    Half target = g_display_units[2].format[0] != 0 ? Half{2, 0} : Half{3, 0};
    // Format 6 on either half is enough, so the same swap carries it over and back.
    if (g_display_units[source.unit].format[1] == 6 || g_display_units[target.unit].format[0] == 6)
        swap_halves(source, target);
    // Cleanup and sweeps run even without a swap. The sweeps come last because they test the final
    // formats.
    engine_transfer_cleanup(source.unit, target.unit);
    engine_transfer_sweeps();
}

// recode_shown_lower also returns true after dismissing a page, which keeps the same press from
// placing it again.
void du_lower_format_select(int32_t code) {
    if (!recode_shown_lower(code)) place_lower(code);
}

void ctl_mfd_eng_press(uint8_t play, int32_t value) {
    if (latched_press(g_mfd_eng_button, play, value, "ButtonSmall") && electronics_ready_either())
        engine_display_secondary_toggle();
}
void ctl_mfd_sys_press(uint8_t play, int32_t value) { mfd_lower(play, value, g_mfd_sys_button, 1); }
void ctl_mfd_info_press(uint8_t play, int32_t value) { mfd_lower(play, value, g_mfd_info_button, 2); }

void ctl_mfd_cr_press(uint8_t play, int32_t value) {
    // The option is tested after the press, so without it the button still moves and clicks but
    // recalls nothing.
    if (!latched_press(g_mfd_cr_button, play, value, "ButtonSmall") || !g_options.FailOperatrionalAutoland) return;
    autoland_alert_cancel_recall();
}

// The first operation only opens the cover and the next ones move the lever. Starting from shown 0
// and position 1, three calls show 1, then 2, then 1 again.
void ctl_flight_recorder_test_toggle(uint8_t play) {
    // Every operation restarts the delay, so the cover does not fall while the switch is being
    // used.
    g_flight_recorder_guard.timer = kFramesPerSecond;
    if (Flight_Recorder_Switch_Status == 0) {
        sound_play("FlightRecorderSwitchCoverUp", play);
        g_flight_recorder_guard.play = play;
        Flight_Recorder_Switch_Status = static_cast<uint8_t>(g_flight_recorder_position);
        return;
    }
    flight_recorder_to(play, Flight_Recorder_Switch_Status == 1 ? 2 : 1);
}

// Puts back a shown state without any sound. A closed cover implies lever position 1, since the
// cover closes only there; an open one gets a fresh delay so that it can still close by itself.
void ctl_flight_recorder_restore(int32_t shown) {
    if (shown < 0 || shown > 2) return;
    Flight_Recorder_Switch_Status = static_cast<uint8_t>(shown);
    g_flight_recorder_position = shown == 0 ? 1 : shown;
    if (shown == 0) return;
    g_flight_recorder_guard.play = 0;
    g_flight_recorder_guard.timer = kFramesPerSecond;
}

// Sets the lever to 1 or 2. If the cover is closed and guard_open is 0, the command just opens the
// cover and the requested position is not taken; a second command is needed to move the lever. A
// non-zero guard_open goes straight to the position.
void ctl_flight_recorder_test_set(uint8_t play, int32_t position, int32_t guard_open) {
    g_flight_recorder_guard.timer = kFramesPerSecond;
    if (position < 1 || position > 2) return;
    if (Flight_Recorder_Switch_Status == 0 && guard_open == 0) {
        sound_play("FlightRecorderSwitchCoverUp", play);
        g_flight_recorder_guard.play = play;
        Flight_Recorder_Switch_Status = static_cast<uint8_t>(g_flight_recorder_position);
        return;
    }
    flight_recorder_to(play, position);
}

void ctl_chrono_press(uint8_t play, int32_t side, int32_t value) {
    // The side is checked before it indexes the button array, and the release ends here without
    // selecting anything.
    if (static_cast<uint32_t>(side) > 1 || !latched_press(g_chrono_button[side], play, value, "ButtonSmall")) return;
    chrono_select(side);
}

// Counts down the panel's push buttons, one count per call. The chrono buttons are left out
// because chrono_button_step counts them, and adding them here would halve their hold time
// wherever both steps run.
void display_controls_step() {
    PushButton* buttons[] = {&g_selector_sel[0], &g_selector_sel[1], &g_eng_tfr_button, &g_mfd_eng_button,
                                &g_mfd_sys_button, &g_mfd_info_button, &g_mfd_cr_button};
    for (PushButton* b : buttons) latched_step(*b, "ButtonSmall");
}

void chrono_button_step(int32_t side) {
    if (side == 0 || side == 1) latched_step(g_chrono_button[side], "ButtonSmall");
}

// The delay counts only while the lever is at 1. At 2 it stands still and the cover stays open;
// moving back to 1 restarts it, and the cover drops kFramesPerSecond calls later.
void flight_recorder_guard_step() {
    if (g_flight_recorder_position == 1 && countdown_step(g_flight_recorder_guard.timer))
        guard_drop(Flight_Recorder_Switch_Status, true, g_flight_recorder_guard, "FlightRecorderSwitchCoverDown");
}

namespace {

using namespace cmd;

// The plain selectors' steps and sets, on their records.
template <uint8_t& State, uint8_t Top>
void selector_dec(uint8_t play) { position_step(State, -1, Top, play, "Selector"); }
// With the record as a template argument, each selector gets its own plain function, which a
// constexpr row can name.
template <uint8_t& State, uint8_t Top>
void selector_inc(uint8_t play) { position_step(State, +1, Top, play, "Selector"); }
template <uint8_t& State, uint8_t Top>
void selector_set(uint8_t play, int32_t value) { position_set(State, value, Top, play, "Selector"); }

// The display selectors, the brightness knobs and the panel light selectors have down, up and set ids in
// threes from 926.
constexpr CommandRow kDisplayControlsCommands[] = {
    {926, pass<selector_dec<CAPT_Display_Selector_Switch_Status, 2>, Play>},
    {927, pass<selector_inc<CAPT_Display_Selector_Switch_Status, 2>, Play>},
    {928, pass<selector_set<CAPT_Display_Selector_Switch_Status, 2>, Play, Int>},
    {929, pass<ctl_du_brt_capt_outbd_dec, Play>},
    {930, pass<ctl_du_brt_capt_outbd_inc, Play>},
    {931, pass<ctl_du_brt_set, Play, Arg, Int>},
    {932, pass<ctl_du_brt_capt_outbd_radar_dec, Play>},
    {933, pass<ctl_du_brt_capt_outbd_radar_inc, Play>},
    {934, pass<ctl_du_brt_set, Play, Arg, Int>, 1},
    {935, pass<ctl_du_brt_capt_inbd_dec, Play>},
    {936, pass<ctl_du_brt_capt_inbd_inc, Play>},
    {937, pass<ctl_du_brt_set, Play, Arg, Int>, 2},
    {938, pass<ctl_du_brt_capt_inbd_radar_dec, Play>},
    {939, pass<ctl_du_brt_capt_inbd_radar_inc, Play>},
    {940, pass<ctl_du_brt_set, Play, Arg, Int>, 3},
    {941, pass<selector_dec<Main_Background_Panel_Light_Switch_Status, 20>, Play>},
    {942, pass<selector_inc<Main_Background_Panel_Light_Switch_Status, 20>, Play>},
    {943, pass<selector_set<Main_Background_Panel_Light_Switch_Status, 20>, Play, Int>},
    {944, pass<selector_dec<AFDS_Flood_Panel_Light_Switch_Status, 20>, Play>},
    {945, pass<selector_inc<AFDS_Flood_Panel_Light_Switch_Status, 20>, Play>},
    {946, pass<selector_set<AFDS_Flood_Panel_Light_Switch_Status, 20>, Play, Int>},
    {947, pass<selector_dec<FO_Display_Selector_Switch_Status, 2>, Play>},
    {948, pass<selector_inc<FO_Display_Selector_Switch_Status, 2>, Play>},
    {949, pass<selector_set<FO_Display_Selector_Switch_Status, 2>, Play, Int>},
    {950, pass<ctl_du_brt_fo_outbd_dec, Play>},
    {951, pass<ctl_du_brt_fo_outbd_inc, Play>},
    {952, pass<ctl_du_brt_set, Play, Arg, Int>, 4},
    {953, pass<ctl_du_brt_fo_outbd_radar_dec, Play>},
    {954, pass<ctl_du_brt_fo_outbd_radar_inc, Play>},
    {955, pass<ctl_du_brt_set, Play, Arg, Int>, 5},
    {956, pass<ctl_du_brt_fo_inbd_dec, Play>},
    {957, pass<ctl_du_brt_fo_inbd_inc, Play>},
    {958, pass<ctl_du_brt_set, Play, Arg, Int>, 6},
    {959, pass<ctl_du_brt_fo_inbd_radar_dec, Play>},
    {960, pass<ctl_du_brt_fo_inbd_radar_inc, Play>},
    {961, pass<ctl_du_brt_set, Play, Arg, Int>, 7},
    {962, pass<ctl_selector_outer_set, Play, Arg, Const<0>>},
    {963, pass<ctl_selector_outer_set, Play, Arg, Const<1>>},
    {964, pass<ctl_selector_l_inner_dec, Play>},
    {965, pass<ctl_selector_l_inner_inc, Play>},
    {966, pass<ctl_selector_l_sel_press, Play, Int>},
    {967, pass<ctl_selector_outer_set, Play, Arg, Const<0>>, 1},
    {968, pass<ctl_selector_outer_set, Play, Arg, Const<1>>, 1},
    {969, pass<ctl_selector_r_inner_dec, Play>},
    {970, pass<ctl_selector_r_inner_inc, Play>},
    {971, pass<ctl_selector_r_sel_press, Play, Int>},
    {972, pass<ctl_eng_tfr_press, Play, Arg, Int>, 1},
    {973, pass<ctl_mfd_eng_press, Play, Int>},
    {974, pass<ctl_mfd_sys_press, Play, Int>},
    {975, pass<ctl_mfd_info_press, Play, Int>},
    {976, pass<ctl_mfd_cr_press, Play, Int>},
    {977, pass<ctl_flight_recorder_test_toggle, Play>},
    {978, pass<ctl_flight_recorder_test_set, Play, Position, Int2>},
    {987, 988, pass<ctl_chrono_press, Play, Index, Int>},
};
// Breaks the build when a row is inserted out of order.
static_assert(rows_in_order(kDisplayControlsCommands));

}  // namespace

// For example, id 934 with value 10 reaches ctl_du_brt_set with knob 1, which sets the captain's
// outboard radar detent to 10 and its brightness to 0.5.
void display_controls_command(int32_t id, double play, double value, double value2) {
    run_command_rows(kDisplayControlsCommands, id, play, value, value2);
}

LOAD_VALUES(AFDS_Flood_Panel_Light_Switch_Status, CAPT_Display_Selector_Switch_Status,
            CAPT_INBD_Brightness_Switch_Status, CAPT_INBD_RADAR_Brightness_Switch_Status,
            CAPT_OUTBD_Brightness_Switch_Status, CAPT_OUTBD_RADAR_Brightness_Switch_Status,
            CAPT_SELECTOR_Outer_Status, FO_Display_Selector_Switch_Status, FO_INBD_Brightness_Switch_Status,
            FO_INBD_RADAR_Brightness_Switch_Status, FO_OUTBD_Brightness_Switch_Status,
            FO_OUTBD_RADAR_Brightness_Switch_Status, FO_SELECTOR_Outer_Status, Flight_Recorder_Switch_Status,
            Main_Background_Panel_Light_Switch_Status, g_chrono_button, g_eng_tfr_button,
            g_flight_recorder_guard, g_flight_recorder_position, g_mfd_cr_button, g_mfd_eng_button,
            g_mfd_info_button, g_mfd_sys_button, g_selector_inner, g_selector_inner_anim, g_selector_sel)
