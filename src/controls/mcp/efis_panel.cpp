/*
 * Turns EFIS control panel commands into switch positions, the values the displays use, sounds and
 * simulator altimeter settings, for two sides indexed 0 and 1. A command id finds its row in the
 * table, and the handler named there checks the side, moves the switch and, where the change
 * depends on power, updates the working value only while that side is powered. The minimums and
 * baro handlers finish by mirroring their side to the other under the single-EFIS option. The
 * display control panel switch copies one side to the other when it moves, and a periodic step
 * runs the button, range and knob timers.
 */
#include "controls/mcp/efis_panel.h"
#include "controls/panel_steps.h"
#include "base/load_values.h"

#include <climits>
#include <initializer_list>

#include "base/frame_rate.h"
#include "controls/bus/command_rows.h"
#include "controls/bus/command_bus.h"
#include "controls/bus/panel_commands.h"
#include "displays/display_unit.h"
#include "sim/altimeter_mirror.h"
#include "sim/gauge_api.h"
#include "sim/key_event_ids.h"
#include "sim/module_context.h"
#include "base/numeric.h"
#include "sim/simconnect_link.h"
#include "sound/sound_play.h"
#include "state/options.h"
#include "surveillance/pws.h"
#include "displays/display_unit_controls.h"
#include "systems/efis_clocks.h"
#include "systems/map_display_records.h"
#include "systems/nav_radios.h"
#include "systems/panel_switch_entries.h"

// Effective values by side, 0 for the EFIS_1 switches and 1 for the EFIS_2 ones. They can differ
// from the switch positions below, because a switch moved without power leaves them alone.
uint8_t g_efis_radio_mins_shown[2];
uint8_t g_efis_baro_mins_shown[2];
MinsMode g_efis_mins_mode[2];
// -1000 marks a minimum that is not set; the first upward knob click replaces it with a starting
// height.
int32_t g_efis_radio_mins[2] = {-1000, -1000};
int32_t g_efis_baro_mins[2] = {-1000, -1000};
uint8_t g_efis_baro_units[2];
uint8_t g_efis_baro_std[2];
uint8_t g_efis_baro_preselect_on[2];
// Held in inches of mercury whichever units are selected.
double g_efis_baro_preselect[2];

uint8_t g_efis_vor_adf_l[2];
uint8_t g_efis_vor_adf_r[2];
NdMode g_nd_mode[2];
uint8_t g_efis_wxr[2];
uint8_t g_efis_terr[2];

// Switch positions and map states, one variable per side. The pointer tables below let the
// handlers index them by side.
uint8_t EFIS_1_VORADF_L_Status, EFIS_2_VORADF_L_Status;
uint8_t EFIS_1_VORADF_R_Status, EFIS_2_VORADF_R_Status;
uint8_t EFIS_1_BARO_RADIO_Status, EFIS_2_BARO_RADIO_Status;
uint8_t EFIS_1_Baro_Select_Status, EFIS_2_Baro_Select_Status;
uint8_t EFIS_1_ND_Mode_Status, EFIS_2_ND_Mode_Status;
uint8_t EFIS_1_ND_Range, EFIS_2_ND_Range;
uint8_t EFIS_1_MTRS, EFIS_2_MTRS;
uint8_t EFIS_1_FPV, EFIS_2_FPV;
uint8_t EFIS_1_TFC, EFIS_2_TFC;
uint8_t EFIS_1_ND_STA, EFIS_2_ND_STA;
uint8_t EFIS_1_ND_WPT, EFIS_2_ND_WPT;
uint8_t EFIS_1_ND_ARPT, EFIS_2_ND_ARPT;
uint8_t EFIS_1_ND_DATA, EFIS_2_ND_DATA;
uint8_t EFIS_1_ND_POS, EFIS_2_ND_POS;
uint8_t EFIS_1_full_compass_rose, EFIS_2_full_compass_rose;
uint8_t EFIS_1_VSD, EFIS_2_VSD;
// These selectors start in the middle of their 0 to 2 range. For the control panel switch the
// middle means that it links neither side to the other.
uint8_t Source_Switch_Status = 1;
uint8_t Control_Panel_Switch_Status = 1;
uint8_t VHF_NAV_Switch_Status = 1;
uint8_t g_hud_brt_auto;
double g_hud_combiner;

// A range change loads 9, and the layers restart on the timer pass that brings the count to 0.
int32_t g_nd_range_timer[2] = {-1, -1};
// Measures how fast the minimums knob turns: a powered click adds 2 and the timer passes take it
// down again, so only quick turning keeps it high.
int32_t g_mins_knob_counter[2] = {-1, -1};


PushButton g_efis_map_buttons[2][kEfisMapButtonCount];
PushButton g_efis_mins_rst[2];
PushButton g_efis_baro_std_button[2];
PushButton g_efis_wxr_button[2];
PushButton g_efis_terr_button[2];
EfisKnobAnimation g_efis_anim[2];
// The first index is the side, the second 1 for the baro minimum and 0 for the radio one. A reset
// press clears the entry of the mode in use.
uint8_t g_mins_display_latch[2][2];
int32_t g_nd_plan_centre_index[2];
int32_t g_mins_knob_speed[2];
NavDisplayState g_nav_display_state[2][4];

namespace {

uint8_t* const kVorAdfL[2] = {&EFIS_1_VORADF_L_Status, &EFIS_2_VORADF_L_Status};
uint8_t* const kVorAdfR[2] = {&EFIS_1_VORADF_R_Status, &EFIS_2_VORADF_R_Status};
uint8_t* const kMinsSwitch[2] = {&EFIS_1_BARO_RADIO_Status, &EFIS_2_BARO_RADIO_Status};
uint8_t* const kBaroSwitch[2] = {&EFIS_1_Baro_Select_Status, &EFIS_2_Baro_Select_Status};
uint8_t* const kNdMode[2] = {&EFIS_1_ND_Mode_Status, &EFIS_2_ND_Mode_Status};
uint8_t* const kNdRange[2] = {&EFIS_1_ND_Range, &EFIS_2_ND_Range};
// Indexed by button first and side second. The rows must follow the numeric order of the button
// constants, or a press would change another button's state.
uint8_t* const kMapState[kEfisMapButtonCount][2] = {
    {&EFIS_1_MTRS, &EFIS_2_MTRS},
    {&EFIS_1_FPV, &EFIS_2_FPV},
    {&EFIS_1_full_compass_rose, &EFIS_2_full_compass_rose},
    {&EFIS_1_TFC, &EFIS_2_TFC},
    {&EFIS_1_ND_STA, &EFIS_2_ND_STA},
    {&EFIS_1_ND_WPT, &EFIS_2_ND_WPT},
    {&EFIS_1_ND_ARPT, &EFIS_2_ND_ARPT},
    {&EFIS_1_ND_DATA, &EFIS_2_ND_DATA},
    {&EFIS_1_ND_POS, &EFIS_2_ND_POS},
    {&EFIS_1_VSD, &EFIS_2_VSD},
};

// Keeps a side that comes from a command inside the two-element arrays, so handlers must call it
// before they index.
bool side_ok(int32_t side) { return side == 0 || side == 1; }
bool powered(int side) { return g_efis_panel_ok[side] == 1; }

// Side 0 has display units 0 and 1, side 1 has units 2 and 3; this picks the first of the pair.
DisplayUnit* inboard_unit(int side) { return &g_display_units[side == 0 ? 0 : 2]; }
// Picks the second unit of the pair while g_map_in_pfd is set for the side: for side 1 that is
// unit 3, otherwise unit 2.
DisplayUnit* nd_unit(int side) {
    int base = side == 0 ? 0 : 2;
    return &g_display_units[base + (g_map_in_pfd[side] ? 1 : 0)];
}

// Every nonzero value becomes 0, so a stored value other than 1 still goes off in one press.
void toggle(uint8_t& b) { b = b ? 0 : 1; }

// ---- three-position selectors

void vor_adf_step(uint8_t* const* sw, uint8_t* effective, uint8_t play, int side, int direction) {
    uint8_t& s = *sw[side];
    // At an end stop there is no click and no movement, but the sync still runs. The check also
    // keeps the unsigned byte from wrapping below 0.
    if ((direction < 0 && s == 0) || (direction > 0 && s >= 2)) {
        single_efis_sync(side);
        return;
    }
    sound_play("EFIS_VORADF", play);
    s = static_cast<uint8_t>(s + direction);
    // The switch turns with or without power, while the effective value follows only with power.
    // After an unpowered turn the two stay apart until a later powered change.
    if (powered(side)) effective[side] = s;
    single_efis_sync(side);
}

void vor_adf_set(uint8_t* const* sw, uint8_t* effective, uint8_t play, int side, int32_t position) {
    uint8_t& s = *sw[side];
    // A position out of range or equal to the present one is dropped without a sound, and unlike
    // the step above without a sync.
    if (position < 0 || position > 2 || position == s) return;
    sound_play("EFIS_VORADF", play);
    s = static_cast<uint8_t>(position);
    if (powered(side)) effective[side] = s;
    single_efis_sync(side);
}

// ---- minimums

int32_t& side_minimum(int side) {
    // Every mode other than radio selects the baro minimum. The reference lets callers change the
    // stored height directly.
    return g_efis_mins_mode[side] != MinsMode::kRadio ? g_efis_baro_mins[side] : g_efis_radio_mins[side];
}
uint8_t& side_minimum_shown(int side) {
    return g_efis_mins_mode[side] != MinsMode::kRadio ? g_efis_baro_mins_shown[side] : g_efis_radio_mins_shown[side];
}

// Feet per click. A hint of 2 or 1 forces 20 or 1; with other hints the knob speed decides, and
// speeds 0, 1 and 2 give 1, 10 and 20.
int32_t mins_step(int side, int32_t hint) {
    if (hint == 2) return 20;
    if (hint == 1) return 1;
    switch (g_mins_knob_speed[side]) {
    case 2: return 20;
    case 1: return 10;
    default: return 1;
    }
}

// Shared by both knob directions. While the minimum is hidden, a click only brings it back, and
// later clicks change it. An upward click on an unset minimum loads 500 feet for baro or 200 for
// radio; a downward click leaves an unset one hidden.
void mins_knob(uint8_t play, int32_t side, int32_t hint, int direction) {
    if (!side_ok(side)) return;
    sound_play("EFIS_Dial", play);
    // The two knob animation positions move even without power, one in a cycle of 36 and the other
    // in a cycle of 3.
    wrap_step(g_efis_anim[side].mins36, direction, 36);
    wrap_step(g_efis_anim[side].mins3, direction, 3);
    if (powered(side)) {
        g_mins_knob_counter[side] += 2;
        int32_t& mins = side_minimum(side);
        uint8_t& shown = side_minimum_shown(side);
        bool baro = g_efis_mins_mode[side] != MinsMode::kRadio;
        if (!shown) {
            if (direction > 0 && mins == -1000) mins = baro ? 500 : 200;
            // A minimum that was already set reappears at its old height; this click is not added
            // to it.
            if (mins != -1000) shown = 1;
        } else if (direction > 0) {
            // No upper limit, but a set value at the top of the range must not wrap around.
            if (mins <= INT32_MAX - mins_step(side, hint)) mins += mins_step(side, hint);
        } else {
            mins -= mins_step(side, hint);
            // A radio minimum becomes unset below 0, so 0 itself is still valid, while a baro
            // minimum may be negative and becomes unset at -1000 or lower. Radio 10 less a step of
            // 20 gives -10, which is stored as -1000 and hidden.
            if ((!baro && mins < 0) || (baro && mins <= -1000)) {
                mins = -1000;
                shown = 0;
            }
        }
    }
    single_efis_sync(side);
}

// ---- map buttons

// Press (kind 0) or plain toggle (kind 2) of a map button; true when the toggle is to be made.
bool map_button(int b, uint8_t play, int side, int32_t kind) {
    PushButton& btn = g_efis_map_buttons[side][b];
    // Kind 1 is the release. It works only on the timer, because the state has already changed on
    // the press.
    if (kind == 1) {
        momentary_release(btn.timer);
        return false;
    }
    // A button that is still in makes no second click, although its state may change again.
    if (!btn.pressed) sound_play("ButtonSmall", play);
    btn.play = play;
    // Only a full press moves the button in and starts the release timer that efis_panel_timers
    // works on; kind 2 changes the state with the button at rest.
    if (kind == 0) {
        btn.timer = kReleaseUpdates;
        btn.pressed = 1;
    }
    return true;
}

// Restarts the sweep of the layers that are switched on for the side and leaves the others alone.
void restart_layers(DisplayUnit* unit, int side) {
    if (g_efis_terr[side]) du_restart_terrain_sweep(unit->index);
    if (g_efis_wxr[side]) du_restart_wxr_sweep(unit->index);
}

// Common path of the map buttons whose state simply goes on and off. The button moves and clicks
// without power too, but the state changes only with it.
void map_toggle(int b, uint8_t play, int32_t side, int32_t kind) {
    if (!side_ok(side) || !map_button(b, play, side, kind)) return;
    if (powered(side)) {
        toggle(*kMapState[b][side]);
        // CTR is the one button on this path that also restarts the layers.
        if (b == kCtr) restart_layers(inboard_unit(side), side);
    }
    single_efis_sync(side);
}

// A momentary EFIS button press: click unless held, play flag kept, timer 12.
void efis_button_press(PushButton& b, uint8_t play, const char* sound) {
    if (button_press(b, play)) sound_play(sound, play);
}

// ---- baro

int altimeter_of(int side) { return side == 0 ? 1 : 2; }

// Tells whether an altimeter change on this side must also go to the other one. It must under the
// single-EFIS option, and otherwise when the control panel switch stands at this side's end, 0 for
// side 0 and 2 for side 1.
bool other_side_controlled(int side) {
    if (g_options.SingleEFIS) return true;
    return Control_Panel_Switch_Status == (side == 0 ? 0 : 2);
}

// Changes the simulator's altimeter, not a value kept here. With hPa selected the new setting is
// worked out and written; with inches the simulator's own step event does the work.
void altimeter_step(int side, int direction) {
    int other = 1 - side;
    bool both = other_side_controlled(side);
    if (g_efis_baro_units[side] == 1) {
        // One hPa per click. From 1013 a click up writes 1014, and a linked other side receives
        // the same 1014 whatever it had before.
        double hpa = g_altimeter_mb[altimeter_of(side)] + direction;
        // Ids 4 and 5 take millibars for side 0 and side 1; ids 7 and 8 in the STD handler take
        // inches. Mixing them up would send a value in the wrong unit.
        simconnect_set_data(side == 0 ? 4 : 5, hpa);
        if (both) simconnect_set_data(other == 0 ? 4 : 5, hpa);
        return;
    }
    // Here each altimeter steps from its own setting, so a difference between linked sides is not
    // evened out as it is in hPa.
    uint32_t event = direction < 0 ? key_event::kKohlsmanDec : key_event::kKohlsmanInc;
    trigger_key_event(event, static_cast<uint32_t>(altimeter_of(side)));
    if (both) trigger_key_event(event, static_cast<uint32_t>(altimeter_of(other)));
}

// While STD is on, the knob edits only the preselected setting and the simulator's altimeter keeps
// still until STD is pressed again. With STD off, each powered click moves the altimeter at once.
void baro_knob(uint8_t play, int32_t side, int direction) {
    if (!side_ok(side)) return;
    sound_play("EFIS_Dial", play);
    wrap_step(g_efis_anim[side].baro36, direction, 36);
    wrap_step(g_efis_anim[side].baro3, direction, 3);
    if (powered(side)) {
        if (g_efis_baro_std[side]) {
            // The first click only brings up the standard setting, and steps count from the
            // second. In hPa a step is 0.03 inches, about 1 hPa, so two clicks up give 29.9512598.
            if (g_efis_baro_preselect_on[side])
                g_efis_baro_preselect[side] += direction * (g_efis_baro_units[side] == 1 ? 0.03 : 0.01);
            else
                g_efis_baro_preselect[side] = 29.9212598;
            g_efis_baro_preselect_on[side] = 1;
        } else {
            altimeter_step(side, direction);
        }
    }
    single_efis_sync(side);
}

// ---- ND mode and range

void nd_mode_change(uint8_t play, int side, int32_t mode) {
    sound_play("EFIS_MapMode", play);
    *kNdMode[side] = static_cast<uint8_t>(mode);
    // Runs with the switch already moved and g_nd_mode still at its old value; the block below
    // closes that gap only with power.
    nd_mode_mismatch_restart(side);
    if (powered(side)) {
        // The selector's detents run in the modes' order.
        const NdMode was = g_nd_mode[side], to = static_cast<NdMode>(mode);
        // Entering plan mode goes back to centre index 0. Leaving it restarts the weather sweep
        // whether or not the WXR layer is on.
        if (was != NdMode::kPlan && to == NdMode::kPlan) g_nd_plan_centre_index[side] = 0;
        if (was == NdMode::kPlan && to != NdMode::kPlan) du_restart_wxr_sweep(inboard_unit(side)->index);
        g_nd_mode[side] = to;
    }
    single_efis_sync(side);
}

// The knob turns and sounds even at the ends of the scale and without power; the range itself
// moves only with power.
void nd_range_knob(uint8_t play, int32_t side, int direction) {
    if (!side_ok(side)) return;
    sound_play("EFIS_MapRange", play);
    wrap_step(g_efis_anim[side].range3, direction, 3);
    wrap_step(g_efis_anim[side].range36, direction, 36);
    uint8_t& range = *kNdRange[side];
    // The range is an index from 0 to 10. Without this check a step down from 0 would wrap the
    // unsigned byte to 255.
    if ((direction < 0 && range == 0) || (direction > 0 && range >= 10)) return;
    if (powered(side)) {
        range = static_cast<uint8_t>(range + direction);
        // Each click loads the delay again, so a run of quick clicks restarts the layers once, on
        // the ninth timer pass after the last.
        g_nd_range_timer[side] = 9;
    }
    single_efis_sync(side);
}

// ---- WXR and TERR layers

void wxr_switched_on(int side) {
    // WXR and TERR exclude each other, so switching one on clears the other.
    g_efis_terr[side] = 0;
    pws_test_start();
    DisplayUnit* unit = nd_unit(side);
    du_request_layer_refresh(unit);
    du_restart_wxr_sweep(unit->index);
}

void terr_switched_on(int side) {
    DisplayUnit* unit = nd_unit(side);
    // A refresh that is already requested is not requested again.
    if (!du_layer_refresh_requested(unit)) du_request_layer_refresh(unit);
    du_restart_terrain_sweep(unit->index);
    g_efis_wxr[side] = 0;
}


// ---- forward-panel selectors

bool selector_step(uint8_t& s, uint8_t play, int direction, const char* sound) {
    // Returning false at a stop lets the control panel commands skip their copy and layer restart.
    if ((direction < 0 && s == 0) || (direction > 0 && s >= 2)) return false;
    sound_play(sound, play);
    s = static_cast<uint8_t>(s + direction);
    return true;
}

bool selector_set(uint8_t& s, uint8_t play, int32_t position, const char* sound) {
    // Setting the present position again counts as no move: no sound, and false to the caller.
    if (position < 0 || position > 2 || position == s) return false;
    sound_play(sound, play);
    s = static_cast<uint8_t>(position);
    return true;
}

void restart_both_nd_layers() {
    // Covers both sides whichever way the switch went, and both sweeps whether or not their layers
    // are on.
    for (int side = 0; side < 2; ++side) {
        du_restart_terrain_sweep(nd_unit(side)->index);
        du_restart_wxr_sweep(nd_unit(side)->index);
    }
}

// ---- control panel copy

void copy_layers(int s, int t) {
    // Nothing to do when both layers agree. The cases below mostly use the ordinary toggles, so
    // that the effects of switching a layer on also happen at the target.
    if (g_efis_wxr[s] == g_efis_wxr[t] && g_efis_terr[s] == g_efis_terr[t]) return;
    if (!(g_efis_wxr[s] || g_efis_wxr[t])) {
        // Only TERR differs: the target takes the source's TERR.
        if (powered(t)) efis_terr_toggle(t);
    } else if (!g_efis_terr[t] && g_efis_terr[s]) {
        g_efis_terr[t] = 1;
        if (powered(t)) {
            du_restart_terrain_sweep(nd_unit(t)->index);
            g_efis_wxr[t] = 0;
        }
    } else if (g_efis_wxr[s] != g_efis_wxr[t]) {
        // With WXR on at the source and TERR at the target, one toggle is enough, because
        // switching WXR on clears TERR.
        if (powered(t)) efis_wxr_toggle(t);
    } else if (powered(t)) {
        // Reached with WXR on at both sides and TERR on at the target alone, so this toggle turns
        // TERR off.
        efis_terr_toggle(t);
    }
    single_efis_sync(t);
}

}  // namespace

// Sets the switch and the effective value together, with no sound, power check or sync, so that
// the two agree afterwards. The 0 to 3 check is shared by all the selectors, so the caller must
// pass a position that the chosen one has.
void efis_selector_restore(int32_t side, EfisSelector selector, int32_t position) {
    if (!side_ok(side) || position < 0 || position > 3) return;
    const uint8_t p = static_cast<uint8_t>(position);
    switch (selector) {
        case EfisSelector::kBaroUnits: *kBaroSwitch[side] = g_efis_baro_units[side] = p; break;
        case EfisSelector::kMins:
            *kMinsSwitch[side] = p;
            g_efis_mins_mode[side] = p ? MinsMode::kBaro : MinsMode::kRadio;
            break;
        case EfisSelector::kNdMode:
            *kNdMode[side] = p;
            g_nd_mode[side] = static_cast<NdMode>(p);
            break;
        case EfisSelector::kVorAdfL: *kVorAdfL[side] = g_efis_vor_adf_l[side] = p; break;
        case EfisSelector::kVorAdfR: *kVorAdfR[side] = g_efis_vor_adf_r[side] = p; break;
    }
}

// The caller must pass 0 or 1. The heights are kept, and the next powered knob click shows them
// again.
void efis_mins_shown_clear(int32_t side) { g_efis_baro_mins_shown[side] = g_efis_radio_mins_shown[side] = 0; }

// This and the five handlers after it only add the side check, which must come first because the
// helpers index by side at once.
void ctl_efis_vor_adf_l_dec(uint8_t play, int32_t side) {
    if (side_ok(side)) vor_adf_step(kVorAdfL, g_efis_vor_adf_l, play, side, -1);
}
void ctl_efis_vor_adf_l_inc(uint8_t play, int32_t side) {
    if (side_ok(side)) vor_adf_step(kVorAdfL, g_efis_vor_adf_l, play, side, 1);
}
void ctl_efis_vor_adf_l_set(uint8_t play, int32_t side, int32_t position) {
    if (side_ok(side)) vor_adf_set(kVorAdfL, g_efis_vor_adf_l, play, side, position);
}
void ctl_efis_vor_adf_r_dec(uint8_t play, int32_t side) {
    if (side_ok(side)) vor_adf_step(kVorAdfR, g_efis_vor_adf_r, play, side, -1);
}
void ctl_efis_vor_adf_r_inc(uint8_t play, int32_t side) {
    if (side_ok(side)) vor_adf_step(kVorAdfR, g_efis_vor_adf_r, play, side, 1);
}
void ctl_efis_vor_adf_r_set(uint8_t play, int32_t side, int32_t position) {
    if (side_ok(side)) vor_adf_set(kVorAdfR, g_efis_vor_adf_r, play, side, position);
}

// Without power only the switch moves and the mode in use stays. The sync runs even when the
// position was refused or unchanged.
void ctl_efis_mins_mode_set(uint8_t play, int32_t side, int32_t position) {
    if (!side_ok(side)) return;
    uint8_t& s = *kMinsSwitch[side];
    if ((position == 0 || position == 1) && position != s) {
        sound_play("Selector", play);
        s = static_cast<uint8_t>(position);
        if (powered(side)) g_efis_mins_mode[side] = s ? MinsMode::kBaro : MinsMode::kRadio;
    }
    single_efis_sync(side);
}

void ctl_efis_mins_dec(uint8_t play, int32_t side, int32_t hint) { mins_knob(play, side, hint, -1); }
void ctl_efis_mins_inc(uint8_t play, int32_t side, int32_t hint) { mins_knob(play, side, hint, 1); }

// Writes the minimum of the mode in use and shows it. The height is stored as given, with no range
// limit, and no sound is played.
void ctl_efis_mins_set(int32_t side, int32_t feet) {
    if (!side_ok(side)) return;
    if (powered(side)) {
        side_minimum(side) = feet;
        side_minimum_shown(side) = 1;
    }
    single_efis_sync(side);
}

// Hides or shows the minimum without changing its height, so a second press brings the same value
// back.
void ctl_efis_mins_rst_press(uint8_t play, int32_t side, int32_t release) {
    if (!side_ok(side)) return;
    if (!latched_press(g_efis_mins_rst[side], play, release, "EFIS_Mins_Reset")) return;
    if (powered(side)) {
        toggle(side_minimum_shown(side));
        g_mins_display_latch[side][g_efis_mins_mode[side] != MinsMode::kRadio ? 1 : 0] = 0;
    }
    single_efis_sync(side);
}

void ctl_efis_mtrs_press(uint8_t play, int32_t side, int32_t kind) { map_toggle(kMtrs, play, side, kind); }
void ctl_efis_fpv_press(uint8_t play, int32_t side, int32_t kind) { map_toggle(kFpv, play, side, kind); }
void ctl_efis_ctr_press(uint8_t play, int32_t side, int32_t kind) { map_toggle(kCtr, play, side, kind); }
void ctl_efis_tfc_press(uint8_t play, int32_t side, int32_t kind) { map_toggle(kTfc, play, side, kind); }
void ctl_efis_sta_press(uint8_t play, int32_t side, int32_t kind) { map_toggle(kSta, play, side, kind); }
void ctl_efis_wpt_press(uint8_t play, int32_t side, int32_t kind) { map_toggle(kWpt, play, side, kind); }
void ctl_efis_arpt_press(uint8_t play, int32_t side, int32_t kind) { map_toggle(kArpt, play, side, kind); }
void ctl_efis_data_press(uint8_t play, int32_t side, int32_t kind) { map_toggle(kData, play, side, kind); }
void ctl_efis_pos_press(uint8_t play, int32_t side, int32_t kind) { map_toggle(kPos, play, side, kind); }

void ctl_efis_vsd_press(uint8_t play, int32_t side, int32_t kind) {
    if (!side_ok(side) || !map_button(kVsd, play, side, kind)) return;
    if (powered(side)) {
        uint8_t& vsd = *kMapState[kVsd][side];
        // In map mode the press toggles the VSD, while in the other modes it can only set it.
        if (g_nd_mode[side] == NdMode::kMap)
            toggle(vsd);
        else
            vsd = 1;
        // This restarts the layers on the unit given by nd_unit, while CTR uses the inboard unit;
        // the two differ only while g_map_in_pfd is set.
        restart_layers(nd_unit(side), side);
    }
    single_efis_sync(side);
}

void ctl_efis_baro_units_set(uint8_t play, int32_t side, int32_t units) {
    if (!side_ok(side)) return;
    uint8_t& s = *kBaroSwitch[side];
    if ((units == 0 || units == 1) && units != s) {
        sound_play("Selector", play);
        s = static_cast<uint8_t>(units);
    }
    // Taken from the switch even when it did not move, so with power this also catches up with a
    // change made while the panel had none.
    if (powered(side)) g_efis_baro_units[side] = s;
    single_efis_sync(side);
}

void ctl_efis_baro_dec(uint8_t play, int32_t side) { baro_knob(play, side, -1); }
void ctl_efis_baro_inc(uint8_t play, int32_t side) { baro_knob(play, side, 1); }

void ctl_efis_baro_std_press(uint8_t play, int32_t side, int32_t release) {
    if (!side_ok(side)) return;
    if (!latched_press(g_efis_baro_std_button[side], play, release, "EFIS_RadioMinsBaro")) return;
    if (powered(side)) {
        int other = 1 - side;
        bool both = other_side_controlled(side);
        if (g_efis_baro_std[side]) {
            // Leaving STD sends the preselected inches to the altimeter. If the knob was not
            // turned meanwhile, that is the value stored on entering STD.
            simconnect_set_data(side == 0 ? 7 : 8, g_efis_baro_preselect[side]);
            if (both) {
                g_efis_baro_preselect[other] = g_efis_baro_preselect[side];
                simconnect_set_data(other == 0 ? 7 : 8, g_efis_baro_preselect[side]);
            }
        } else {
            trigger_key_event(key_event::kKohlsmanStd, static_cast<uint32_t>(altimeter_of(side)));
            g_efis_baro_preselect[side] = g_altimeter_inhg[altimeter_of(side)];
            if (both) {
                trigger_key_event(key_event::kKohlsmanStd, static_cast<uint32_t>(altimeter_of(other)));
                g_efis_baro_preselect[side] = g_altimeter_inhg[altimeter_of(other)];
            }
        }
        // Cleared both on entering and on leaving, so the first knob click of the next STD period
        // starts again from the standard setting.
        g_efis_baro_preselect_on[side] = 0;
        toggle(g_efis_baro_std[side]);
    }
    single_efis_sync(side);
}

void ctl_efis_nd_mode_dec(uint8_t play, int32_t side) {
    // Mode positions run from 0 to 3. At a stop nothing moves, sounds or syncs.
    if (side_ok(side) && *kNdMode[side] > 0) nd_mode_change(play, side, *kNdMode[side] - 1);
}
void ctl_efis_nd_mode_inc(uint8_t play, int32_t side) {
    if (side_ok(side) && *kNdMode[side] < 3) nd_mode_change(play, side, *kNdMode[side] + 1);
}
void ctl_efis_nd_mode_set(uint8_t play, int32_t side, int32_t mode) {
    if (side_ok(side) && mode >= 0 && mode <= 3 && mode != *kNdMode[side]) nd_mode_change(play, side, mode);
}

void ctl_efis_nd_range_dec(uint8_t play, int32_t side) { nd_range_knob(play, side, -1); }
void ctl_efis_nd_range_inc(uint8_t play, int32_t side) { nd_range_knob(play, side, 1); }

void ctl_efis_nd_range_set(uint8_t play, int32_t side, int32_t range) {
    // Unlike the knob, a direct set has no animation, and asking for the present range makes no
    // sound.
    if (!side_ok(side) || range < 0 || range > 10 || range == *kNdRange[side]) return;
    sound_play("EFIS_MapRange", play);
    if (powered(side)) {
        *kNdRange[side] = static_cast<uint8_t>(range);
        g_nd_range_timer[side] = 9;
    }
    single_efis_sync(side);
}

// Has no power check of its own: the press handler and the panel copy test power before they call
// it. Switching off changes only the flag; switching on also clears TERR and starts the PWS test.
void efis_wxr_toggle(int32_t side) {
    if (!side_ok(side)) return;
    toggle(g_efis_wxr[side]);
    if (g_efis_wxr[side]) wxr_switched_on(side);
}

// Switches WXR on but never off, so a call with the layer already on changes nothing. With caution
// set it also starts the PWS test and requests a layer refresh; otherwise only the sweep restarts.
void efis_wxr_auto_select(int32_t side, uint8_t caution) {
    if (!side_ok(side) || g_efis_wxr[side]) return;
    g_efis_wxr[side] = 1;
    g_efis_terr[side] = 0;
    DisplayUnit* unit = nd_unit(side);
    if (caution) {
        pws_test_start();
        du_request_layer_refresh(unit);
    }
    du_restart_wxr_sweep(unit->index);
}

// Works like the WXR toggle, with the power check left to the caller; switching TERR on clears
// WXR.
void efis_terr_toggle(int32_t side) {
    if (!side_ok(side)) return;
    toggle(g_efis_terr[side]);
    if (g_efis_terr[side]) terr_switched_on(side);
}

void efis_tfc_auto_select() {
    // Traffic on at either side blocks the automatic selection for both.
    if (EFIS_1_TFC || EFIS_2_TFC) return;
    const uint8_t full_rose[2] = {EFIS_1_full_compass_rose, EFIS_2_full_compass_rose};
    uint8_t* tfc[2] = {&EFIS_1_TFC, &EFIS_2_TFC};
    for (int32_t side = 0; side < 2; ++side) {
        const NdMode mode = g_nd_mode[side];
        // The comparison depends on the order of the NdMode values: modes up to kVor get traffic
        // only with the full compass rose off, map mode gets it in both cases.
        if (mode == NdMode::kMap || (mode <= NdMode::kVor && !full_rose[side])) *tfc[side] = 1;
    }
}

void ctl_efis_wxr_press(uint8_t play, int32_t side, int32_t animate, int32_t release) {
    if (!side_ok(side)) return;
    // A release only ends the press; the layer changed when the button went in.
    if (release != 0) {
        momentary_release(g_efis_wxr_button[side].timer);
        return;
    }
    // With animate at 0 the layer switches with neither click nor button movement.
    if (animate) efis_button_press(g_efis_wxr_button[side], play, "ButtonSmall");
    if (powered(side)) efis_wxr_toggle(side);
    single_efis_sync(side);
}

void ctl_efis_terr_press(uint8_t play, int32_t side, int32_t animate, int32_t release) {
    if (!side_ok(side)) return;
    if (release != 0) {
        momentary_release(g_efis_terr_button[side].timer);
        return;
    }
    if (animate) efis_button_press(g_efis_terr_button[side], play, "ButtonSmall");
    if (powered(side)) efis_terr_toggle(side);
    single_efis_sync(side);
}

// These selectors have no power check and no sync; they obey only their stops at 0 and 2.
void ctl_source_select_dec(uint8_t play) { selector_step(Source_Switch_Status, play, -1, "Selector"); }
void ctl_source_select_inc(uint8_t play) { selector_step(Source_Switch_Status, play, 1, "Selector"); }
void ctl_source_select_set(uint8_t play, int32_t position) {
    selector_set(Source_Switch_Status, play, position, "Selector");
}

void ctl_vhf_nav_transfer_dec(uint8_t play) { selector_step(VHF_NAV_Switch_Status, play, -1, "Switch"); }
void ctl_vhf_nav_transfer_inc(uint8_t play) { selector_step(VHF_NAV_Switch_Status, play, 1, "Switch"); }
void ctl_vhf_nav_transfer_set(uint8_t play, int32_t position) {
    selector_set(VHF_NAV_Switch_Status, play, position, "Switch");
}

void ctl_dspy_control_panel_dec(uint8_t play) {
    // Taken before the step, which overwrites the switch.
    uint8_t was = Control_Panel_Switch_Status;
    if (!selector_step(Control_Panel_Switch_Status, play, -1, "Switch")) return;
    // Moving from the middle to 0 copies side 0 onto side 1. Coming back from 2 to the middle
    // copies nothing, so each side keeps what it has.
    if (was == 1) efis_control_panel_copy(0);
    restart_both_nd_layers();
}

void ctl_dspy_control_panel_inc(uint8_t play) {
    uint8_t was = Control_Panel_Switch_Status;
    if (!selector_step(Control_Panel_Switch_Status, play, 1, "Switch")) return;
    // The mirror case: from the middle to 2, side 1 is copied onto side 0.
    if (was == 1) efis_control_panel_copy(1);
    restart_both_nd_layers();
}

void ctl_dspy_control_panel_set(uint8_t play, int32_t position) {
    if (!selector_set(Control_Panel_Switch_Status, play, position, "Switch")) return;
    // A direct set can jump from one end to the other, so the copy depends on the new position
    // alone: from 2 to 0, side 0 is copied onto side 1.
    if (position == 0) efis_control_panel_copy(0);
    if (position == 2) efis_control_panel_copy(1);
    restart_both_nd_layers();
}

void ctl_hud_brt_auto_toggle() {
    sound_play("HGS_Switch", 1);
    toggle(g_hud_brt_auto);
}

void ctl_hud_combiner_move() {
    // A combiner at any position other than 0 is stowed first, so the value always ends at 0 or
    // 100.
    if (g_hud_combiner != 0.0) {
        sound_play("HGS_Stow", 1);
        g_hud_combiner = 0.0;
        return;
    }
    sound_play("HGS_Down", 1);
    g_hud_combiner = 100.0;
}

// Copies one side's settings onto the other. A from of 1 makes side 1 the source, and any other
// value side 0. The minimums and baro values are copied even if the target has no power, while its
// range and map button states change only with power.
void efis_control_panel_copy(int32_t from) {
    int s = from == 1 ? 1 : 0;
    int t = 1 - s;
    // Written in millibars whatever units the two sides show.
    simconnect_set_data(t == 1 ? 5 : 4, g_altimeter_mb[altimeter_of(s)]);
    g_efis_radio_mins_shown[t] = g_efis_radio_mins_shown[s];
    g_efis_baro_mins_shown[t] = g_efis_baro_mins_shown[s];
    g_efis_radio_mins[t] = g_efis_radio_mins[s];
    g_efis_baro_mins[t] = g_efis_baro_mins[s];
    for (int i = 0; i < 4; ++i) g_nav_display_state[t][i] = g_nav_display_state[s][i];
    g_efis_baro_std[t] = g_efis_baro_std[s];
    g_efis_baro_preselect_on[t] = g_efis_baro_preselect_on[s];
    g_efis_baro_preselect[t] = g_efis_baro_preselect[s];

    if (*kNdRange[s] <= 10 && *kNdRange[s] != *kNdRange[t] && powered(t)) {
        *kNdRange[t] = *kNdRange[s];
        // The copied range gets the same delayed layer restart as a knob turn.
        g_nd_range_timer[t] = 9;
    }
    single_efis_sync(t);

    // CTR and VSD are left out because they also restart layers; they follow below.
    for (int b : {kMtrs, kFpv, kTfc, kSta, kWpt, kArpt, kData, kPos}) {
        if (*kMapState[b][s] == *kMapState[b][t]) continue;
        g_efis_map_buttons[t][b].play = 0;
        // The states are 0 or 1, so a toggle where the sides differ makes them equal.
        if (powered(t)) toggle(*kMapState[b][t]);
    }
    single_efis_sync(t);

    // Comes before CTR, so that the restart there covers the layers the target has just taken
    // over.
    copy_layers(s, t);

    if (*kMapState[kCtr][s] != *kMapState[kCtr][t]) {
        g_efis_map_buttons[t][kCtr].play = 0;
        if (powered(t)) {
            toggle(*kMapState[kCtr][t]);
            restart_layers(inboard_unit(t), t);
        }
        single_efis_sync(t);
    }
    // Kind 2 runs the change of state and the layer restart without moving the button in or
    // starting its timer.
    if (*kMapState[kVsd][s] != *kMapState[kVsd][t]) ctl_efis_vsd_press(0, t, 2);
}

// All durations here are counted in calls, so the caller's rate sets the range delay and how
// readily the minimums knob speeds up.
void efis_panel_timers() {
    for (int side = 0; side < 2; ++side) {
        // The range-change timer runs on to -19 after its restart so the ND can tell a recent change.
        if (g_nd_range_timer[side] >= -kFramesPerSecond && --g_nd_range_timer[side] == 0) restart_layers(inboard_unit(side), side);
        for (PushButton& b : g_efis_map_buttons[side])
            if (button_release_step(b)) sound_play("ButtonSmall", 1);
        if (button_release_step(g_efis_mins_rst[side])) sound_play("EFIS_Mins_Reset", 1);
        if (button_release_step(g_efis_baro_std_button[side])) sound_play("EFIS_RadioMinsBaro", 1);
        for (PushButton* b : {&g_efis_wxr_button[side], &g_efis_terr_button[side]})
            if (button_release_step(*b)) sound_play("ButtonSmall", 1);
        int32_t& counter = g_mins_knob_counter[side];
        // Above 4 the counter drops straight to 3, so a burst of clicks does not leave a long
        // run-down. Otherwise it loses 1 per pass until it rests at -1.
        if (counter > 4) {
            counter = 3;
        } else if (counter >= 0) {
            --counter;
        }
        int32_t& speed = g_mins_knob_speed[side];
        // Two clicks take an idle counter from -1 to 3; the pass leaves 2 and the speed becomes 1.
        // Two more make 4, the pass leaves 3 and the speed becomes 2. With no more clicks the
        // counter goes 2, 1, 0 and the speed 2, 1, 0. Rising and falling use different limits, so
        // the speed does not flicker at a border.
        switch (speed) {
        case 0: if (counter > 1) speed = 1; break;
        case 1: if (counter > 2) speed = 2; else if (counter < 1) speed = 0; break;
        default: if (counter < 1) speed = 0; else if (counter < 2) speed = 1; break;
        }
    }
}

namespace {

using namespace cmd;

// The captain's EFIS control panel from 850 and the first officer's from 885, the same 35 ids each, the
// side the fixed argument.
constexpr CommandRow kEfisCommands[] = {
    {850, pass<ctl_efis_vor_adf_l_dec, Play, Arg>},
    {851, pass<ctl_efis_vor_adf_l_inc, Play, Arg>},
    {852, pass<ctl_efis_vor_adf_l_set, Play, Arg, Int>},
    {853, pass<ctl_efis_vor_adf_r_dec, Play, Arg>},
    {854, pass<ctl_efis_vor_adf_r_inc, Play, Arg>},
    {855, pass<ctl_efis_vor_adf_r_set, Play, Arg, Int>},
    {856, pass<ctl_efis_mins_mode_set, Play, Arg, Const<0>>},
    {857, pass<ctl_efis_mins_mode_set, Play, Arg, Const<1>>},
    {858, pass<ctl_efis_mins_dec, Play, Arg, Int>},
    {859, pass<ctl_efis_mins_inc, Play, Arg, Int>},
    {860, pass<ctl_efis_mins_set, Arg, Int>},
    {861, pass<ctl_efis_mins_rst_press, Play, Arg, Int>},
    {862, pass<ctl_efis_mtrs_press, Play, Arg, Int>},
    {863, pass<ctl_efis_fpv_press, Play, Arg, Int>},
    {864, pass<ctl_efis_baro_units_set, Play, Arg, Const<1>>},
    {865, pass<ctl_efis_baro_units_set, Play, Arg, Const<0>>},
    {866, pass<ctl_efis_baro_dec, Play, Arg>},
    {867, pass<ctl_efis_baro_inc, Play, Arg>},
    {868, pass<ctl_efis_baro_std_press, Play, Arg, Int>},
    {869, pass<ctl_efis_ctr_press, Play, Arg, Int>},
    {870, pass<ctl_efis_nd_mode_dec, Play, Arg>},
    {871, pass<ctl_efis_nd_mode_inc, Play, Arg>},
    {872, pass<ctl_efis_nd_mode_set, Play, Arg, Int>},
    {873, pass<ctl_efis_tfc_press, Play, Arg, Int>},
    {874, pass<ctl_efis_nd_range_dec, Play, Arg>},
    {875, pass<ctl_efis_nd_range_inc, Play, Arg>},
    {876, pass<ctl_efis_nd_range_set, Play, Arg, Int>},
    {877, pass<ctl_efis_wxr_press, Play, Arg, Const<1>, Int>},
    {878, pass<ctl_efis_sta_press, Play, Arg, Int>},
    {879, pass<ctl_efis_wpt_press, Play, Arg, Int>},
    {880, pass<ctl_efis_arpt_press, Play, Arg, Int>},
    {881, pass<ctl_efis_data_press, Play, Arg, Int>},
    {882, pass<ctl_efis_pos_press, Play, Arg, Int>},
    {883, pass<ctl_efis_terr_press, Play, Arg, Const<1>, Int>},
    {884, pass<ctl_efis_vsd_press, Play, Arg, Int>},
    {885, pass<ctl_efis_vor_adf_l_dec, Play, Arg>, 1},
    {886, pass<ctl_efis_vor_adf_l_inc, Play, Arg>, 1},
    {887, pass<ctl_efis_vor_adf_l_set, Play, Arg, Int>, 1},
    {888, pass<ctl_efis_vor_adf_r_dec, Play, Arg>, 1},
    {889, pass<ctl_efis_vor_adf_r_inc, Play, Arg>, 1},
    {890, pass<ctl_efis_vor_adf_r_set, Play, Arg, Int>, 1},
    {891, pass<ctl_efis_mins_mode_set, Play, Arg, Const<0>>, 1},
    {892, pass<ctl_efis_mins_mode_set, Play, Arg, Const<1>>, 1},
    {893, pass<ctl_efis_mins_dec, Play, Arg, Int>, 1},
    {894, pass<ctl_efis_mins_inc, Play, Arg, Int>, 1},
    {895, pass<ctl_efis_mins_set, Arg, Int>, 1},
    {896, pass<ctl_efis_mins_rst_press, Play, Arg, Int>, 1},
    {897, pass<ctl_efis_mtrs_press, Play, Arg, Int>, 1},
    {898, pass<ctl_efis_fpv_press, Play, Arg, Int>, 1},
    {899, pass<ctl_efis_baro_units_set, Play, Arg, Const<1>>, 1},
    {900, pass<ctl_efis_baro_units_set, Play, Arg, Const<0>>, 1},
    {901, pass<ctl_efis_baro_dec, Play, Arg>, 1},
    {902, pass<ctl_efis_baro_inc, Play, Arg>, 1},
    {903, pass<ctl_efis_baro_std_press, Play, Arg, Int>, 1},
    {904, pass<ctl_efis_ctr_press, Play, Arg, Int>, 1},
    {905, pass<ctl_efis_nd_mode_dec, Play, Arg>, 1},
    {906, pass<ctl_efis_nd_mode_inc, Play, Arg>, 1},
    {907, pass<ctl_efis_nd_mode_set, Play, Arg, Int>, 1},
    {908, pass<ctl_efis_tfc_press, Play, Arg, Int>, 1},
    {909, pass<ctl_efis_nd_range_dec, Play, Arg>, 1},
    {910, pass<ctl_efis_nd_range_inc, Play, Arg>, 1},
    {911, pass<ctl_efis_nd_range_set, Play, Arg, Int>, 1},
    {912, pass<ctl_efis_wxr_press, Play, Arg, Const<1>, Int>, 1},
    {913, pass<ctl_efis_sta_press, Play, Arg, Int>, 1},
    {914, pass<ctl_efis_wpt_press, Play, Arg, Int>, 1},
    {915, pass<ctl_efis_arpt_press, Play, Arg, Int>, 1},
    {916, pass<ctl_efis_data_press, Play, Arg, Int>, 1},
    {917, pass<ctl_efis_pos_press, Play, Arg, Int>, 1},
    {918, pass<ctl_efis_terr_press, Play, Arg, Const<1>, Int>, 1},
    {919, pass<ctl_efis_vsd_press, Play, Arg, Int>, 1},
    {920, pass<ctl_source_select_dec, Play>},
    {921, pass<ctl_source_select_inc, Play>},
    {922, pass<ctl_source_select_set, Play, Int>},
    {923, pass<ctl_dspy_control_panel_dec, Play>},
    {924, pass<ctl_dspy_control_panel_inc, Play>},
    {925, pass<ctl_dspy_control_panel_set, Play, Int>},
    {989, pass<ctl_vhf_nav_transfer_dec, Play>},
    {990, pass<ctl_vhf_nav_transfer_inc, Play>},
    {991, pass<ctl_vhf_nav_transfer_set, Play, Int>},
};
// The build stops if a row is added out of id order.
static_assert(rows_in_order(kEfisCommands));

}  // namespace

// Entry for the panel's command ids. The row supplies the side as its fixed argument, which lets
// one handler serve both panels.
void efis_panel_command(int32_t id, double play, double value, double value2) {
    run_command_rows(kEfisCommands, id, play, value, value2);
}

// Mirrors the side just operated, so handlers must call it after their own changes. It covers the
// minimums and baro values only; VOR/ADF, ND mode, range and map states stay separate. A side
// other than 0 is taken as 1.
void single_efis_sync(int32_t side) {
    if (g_options.SingleEFIS == 0) return;
    int s = side == 0 ? 0 : 1;
    int t = 1 - s;
    // A source without power is not copied, so it cannot overwrite the values of the other side.
    if (g_efis_panel_ok[s] == 0) return;
    g_efis_radio_mins_shown[t] = g_efis_radio_mins_shown[s];
    g_efis_baro_mins_shown[t] = g_efis_baro_mins_shown[s];
    g_efis_mins_mode[t] = g_efis_mins_mode[s];
    g_efis_radio_mins[t] = g_efis_radio_mins[s];
    g_efis_baro_mins[t] = g_efis_baro_mins[s];
    g_efis_baro_units[t] = g_efis_baro_units[s];
    g_efis_baro_std[t] = g_efis_baro_std[s];
    g_efis_baro_preselect_on[t] = g_efis_baro_preselect_on[s];
    g_efis_baro_preselect[t] = g_efis_baro_preselect[s];
}

LOAD_VALUES(Control_Panel_Switch_Status, EFIS_1_BARO_RADIO_Status, EFIS_1_Baro_Select_Status, EFIS_1_FPV,
            EFIS_1_MTRS, EFIS_1_ND_ARPT, EFIS_1_ND_DATA, EFIS_1_ND_Mode_Status, EFIS_1_ND_POS, EFIS_1_ND_Range,
            EFIS_1_ND_STA, EFIS_1_ND_WPT, EFIS_1_TFC, EFIS_1_VORADF_L_Status, EFIS_1_VORADF_R_Status, EFIS_1_VSD,
            EFIS_1_full_compass_rose, EFIS_2_BARO_RADIO_Status, EFIS_2_Baro_Select_Status, EFIS_2_FPV, EFIS_2_MTRS,
            EFIS_2_ND_ARPT, EFIS_2_ND_DATA, EFIS_2_ND_Mode_Status, EFIS_2_ND_POS, EFIS_2_ND_Range, EFIS_2_ND_STA,
            EFIS_2_ND_WPT, EFIS_2_TFC, EFIS_2_VORADF_L_Status, EFIS_2_VORADF_R_Status, EFIS_2_VSD,
            EFIS_2_full_compass_rose, Source_Switch_Status, VHF_NAV_Switch_Status, g_efis_anim, g_efis_baro_mins,
            g_efis_baro_mins_shown, g_efis_baro_preselect, g_efis_baro_preselect_on, g_efis_baro_std,
            g_efis_baro_std_button, g_efis_baro_units, g_efis_map_buttons, g_efis_mins_mode, g_efis_mins_rst,
            g_efis_radio_mins, g_efis_radio_mins_shown, g_efis_terr, g_efis_terr_button, g_efis_vor_adf_l,
            g_efis_vor_adf_r, g_efis_wxr, g_efis_wxr_button, g_hud_brt_auto, g_hud_combiner, g_mins_display_latch,
            g_mins_knob_counter, g_mins_knob_speed, g_nav_display_state, g_nd_mode, 
            g_nd_plan_centre_index, g_nd_range_timer)
