/*
 * Turns electrical panel commands into switch movements, sounds and breaker changes. A command id
 * is looked up in the table at the end, which converts the values and calls one ctl_ function;
 * that moves the switch through a shared sprung or guarded helper, and the generator and ground
 * power switches then run a source action. Those actions read the live breaker, failure and supply
 * states and write the breakers at once, so their order of statements decides the result. The
 * guarded switches only record their positions, though the bus transfer lever is read back when
 * the actions decide whether a tie stays closed.
 */
#include "animation/animation.h"
#include "controls/bus/command_rows.h"
#include "controls/bus/command_values.h"
#include "controls/control_models.h"
#include "controls/electrical/electrical_handlers.h"
#include "controls/electrical/electrical_panel.h"
#include "systems/elec_maint_test.h"
#include "controls/bus/panel_commands.h"
#include "sim/sim_mirror.h"
#include "sound/sound_play.h"
#include "systems/elec_metering.h"
#include "systems/electrical.h"
#include "systems/electrical_control.h"
#include "systems/failures.h"
#include "systems/air_ground.h"
#include "systems/apu.h"
#include "systems/door_control.h"
#include "systems/exterior_item_requests.h"

namespace {

// Index 0 is side 1 and index 1 is side 2, so the source actions can be written once, with j = 1 -
// i as the opposite side.
uint8_t* const kGcb[2] = {&GCB1_Close, &GCB2_Close};
uint8_t* const kBtb[2] = {&BTB1_Close, &BTB2_Close};
bool gen_failed(int i) { return (i == 0 ? g_fail_gen_1 : g_fail_gen_2) != 0; }
bool btb_failed(int i) { return (i == 0 ? g_fail_btb_1 : g_fail_btb_2) != 0; }
constexpr int32_t kEngineRunningToken[2] = {kTokEngine1Running, kTokEngine2Running};
// The same entry as g_exterior_items[0], which ground_power_in_place reads.
constexpr int32_t kGroundPowerCart = 0;     // the exterior item
constexpr int32_t kExternalPowerDoor = 1;   // the service door

// The order must match the light numbers of the commands and of g_elec_light_click: light 4 is GEN
// OFF BUS 1, for instance.
int32_t* const kLightTimers[kElecLightCount] = {
    &g_press_grd_power_avail,
    &g_press_drive[0],
    &g_press_drive[1],
    &g_press_stby_pwr_off,
    &g_press_gen_off_bus[0],
    &g_press_gen_off_bus[1],
    &g_press_transfer_bus_off[0],
    &g_press_transfer_bus_off[1],
    &g_press_source_off[0],
    &g_press_source_off[1],
    &g_press_apu_gen_off_bus,
    &g_press_bat_discharge,
    &g_press_tr_unit,
    &g_press_elec,
};

// A sprung switch: its position, spring timer and the click flag of its last move.
struct Sprung {
    // These are references, so a helper that takes a const Sprung still writes the panel's
    // globals.
    uint8_t& position;
    int32_t& timer;
    uint8_t& click;
};
Sprung eng_gen(int i) { return {g_gen_switch[i], g_gen_switch_timer[i], g_gen_switch_click[i]}; }
Sprung apu_gen(int i) { return {g_apu_gen_switch[i], g_apu_gen_switch_timer[i], g_apu_gen_switch_click[i]}; }
Sprung ground_power() { return {g_grd_power_switch, g_grd_power_timer, g_grd_power_click}; }

// A guarded switch: the shown state, the lever under the cover, the guard timer and the cover-sound flag.
struct Guarded {
    uint8_t& shown;
    // Keeps its position while shown is 0; shown follows it again as soon as the cover opens.
    uint8_t& lever;
    int32_t& timer;
    uint8_t& click;
};
Guarded battery() { return {Battery_Switch_Status, g_battery_switch, g_battery_guard_timer, g_battery_guard_click}; }
Guarded bus_transfer() {
    return {Bus_Transfer_Switches_Status, g_bus_transfer_switch, g_bus_transfer_guard_timer,
            g_bus_transfer_guard_click};
}
Guarded standby_power() {
    return {STANDBY_POWER_Switch_Status, g_standby_power_switch, g_standby_guard_timer, g_standby_guard_click};
}

// Called before the cover or lever is looked at, so an accepted command restarts the guard time
// even if the lever then cannot move.
void guard_start(const Guarded& g, uint8_t play) {
    g.click = play;
    g.timer = kGuardUpdates;
}
// Opening the cover never moves the lever: with the lever at 2, shown goes from 0 to 2.
void cover_open(const Guarded& g, uint8_t play, const char* click) {
    sound_play(click, play);
    g.shown = g.lever;
}
// Writes both values together, so the cover counts as open afterwards. The position must be 1 or
// more, because a shown 0 means a closed cover; callers check the range.
void lever_to(const Guarded& g, int32_t position) {
    g.lever = static_cast<uint8_t>(position);
    g.shown = g.lever;
}

bool btb(int i) { return *kBtb[i] != 0; }
// A failed bus tie breaker keeps its state through every action.
void set_btb(int i, uint8_t closed) {
    // Callers must read the tie again after this call instead of assuming that it took the new
    // state.
    if (!btb_failed(i)) *kBtb[i] = closed;
}
bool engine_running(int i) { return tok(kEngineRunningToken[i]) != 0.0; }
bool ground_power_in_place() { return g_exterior_items[0].in_place != 0; }
// Position 1 of the lever is OFF. It is read from the lever, not the shown state, so it holds
// under a closed cover too.
bool bus_transfer_at_1() { return g_bus_transfer_switch == 1; }

// The three on-bus tests ask for a live source behind a closed breaker. A breaker left closed on a
// stopped engine or without a cart therefore counts as no source.
bool apu_on_bus() { return g_apu_state == ApuState::kRunning && !g_fail_apu_gen && APB_Close; }
bool ext_on_bus() { return ground_power_in_place() && EPC_Close; }
bool gen_on_bus(int i) { return g_drive_connected[i] && engine_running(i) && !gen_failed(i) && *kGcb[i]; }
bool apu_or_ext_on_bus() { return apu_on_bus() || ext_on_bus(); }

// Generator i may take its side when another source already feeds it.
bool other_source(int i) {
    const int j = 1 - i;
    // The opposite generator counts only through its own tie j. Whether tie i is closed is not
    // tested here; eng_gen_on_action tests it beside each call.
    return apu_or_ext_on_bus() || (btb(j) && gen_on_bus(j));
}

// Puts generator i on its side without joining two sources. With the APU feeding both sides and
// bus transfer at AUTO, generator 1 ON opens BTB1 and closes GCB1, leaving the APU on side 2.
// Generator 2 ON then opens BTB2, finds BTB1 open, opens APB and closes GCB2.
void eng_gen_on_action(int i) {
    const int j = 1 - i;
    if (!g_drive_connected[i] || !engine_running(i) || gen_failed(i)) return;
    // With bus transfer OFF on the ground and the APU or ground power on the bus through the
    // opposite tie, this side's tie stays as it is. If it is closed, the generator breaker is then
    // not closed below.
    const bool keep_tie = bus_transfer_at_1() && g_on_ground[i] && btb(j) && apu_or_ext_on_bus();
    if (btb(i) && other_source(i) && !keep_tie) set_btb(i, 0);
    // With the opposite tie open, the APU and ground power have no other side to feed, so they are
    // taken off before the generator breaker is considered.
    if (!btb(j)) {
        if (apu_on_bus()) APB_Close = 0;
        if (ground_power_in_place()) EPC_Close = 0;
    }
    // Tested again after the tie and the sources may have changed. If tie i is still closed onto
    // another source, for example because it failed closed, the generator breaker is left alone.
    if (!(btb(i) && other_source(i))) *kGcb[i] = 1;
    // The opposite side already has its own supply. Closing both ties now would join that supply
    // to generator i.
    if ((btb(j) && apu_or_ext_on_bus()) || gen_on_bus(j)) return;
    // No other source feeds the opposite side, so generator i carries both sides through the two
    // ties.
    set_btb(i, 1);
    set_btb(j, 1);
}

// Asks whether the APU generator could be connected, without looking at APB, whereas apu_on_bus
// needs that breaker closed already.
bool apu_gen_may_connect() { return g_apu_gcu_power && g_apu_state == ApuState::kRunning && !g_fail_apu_gen; }

// Connects the APU generator for side i and extends it to the opposite side only if that side has
// no source. With both generators on the bus, EPC control power present and generator 1 available,
// switch 1 ON opens GCB1, closes APB and BTB1, and stops there because generator 2 holds its side.
void apu_gen_on_action(int i) {
    const int j = 1 - i;
    if (!apu_gen_may_connect()) return;
    // The old sources of side i come off before APB closes. Without EPC control power neither
    // breaker is touched.
    if (g_epc_control_power) {
        if (g_gen_available[i]) *kGcb[i] = 0;
        EPC_Close = 0;
    }
    APB_Close = 1;
    if (g_epc_control_power && g_gen_available[i]) set_btb(i, 1);
    if (gen_on_bus(j)) return;
    // Reached only when EPC stayed closed for lack of control power, since otherwise it was opened
    // above.
    if (ext_on_bus() && btb(j)) return;
    if (gen_on_bus(i) && btb(0) && btb(1)) return;
    set_btb(j, 1);
}

// Takes the APU generator off side i only. With both ties closed, switch 1 OFF opens BTB1 and
// leaves APB closed for side 2; switch 2 OFF then finds both ties open and opens APB too.
void apu_gen_off_action(int i) {
    if (!g_apu_gen_online) return;
    const bool keep_tie = bus_transfer_at_1() && g_on_ground[i] && btb(0) && btb(1) && apu_or_ext_on_bus();
    if (!keep_tie) set_btb(i, 0);
    // Tested after the tie has moved, so a tie that failed closed also keeps APB closed.
    if (!btb(0) && !btb(1)) APB_Close = 0;
    elec_apu_gen_select(i, false);
}

// Moves both sides to ground power. Available generators and the APU are disconnected first, then
// EPC closes, and the ties close last so that they join the sides to a single source.
void ground_power_on_action() {
    if (!ground_power_in_place() || !g_epc_control_power) return;
    // A generator that is not available keeps its breaker state, and its side's tie is left alone
    // below as well.
    for (int i = 0; i < 2; ++i)
        if (g_gen_available[i]) *kGcb[i] = 0;
    if (g_apu_gcu_power) APB_Close = 0;
    EPC_Close = 1;
    for (int i = 0; i < 2; ++i)
        if (g_gen_available[i]) set_btb(i, 1);
}

void ground_power_off_action() {
    EPC_Close = 0;
    for (int i = 0; i < 2; ++i) {
        // Evaluated afresh for each side. If side 1 opens its tie, btb(0) is false on the second
        // pass and side 2 opens its tie as well, unless that breaker has failed.
        const bool keep_tie = bus_transfer_at_1() && g_on_ground[i] && apu_on_bus() && btb(0) && btb(1);
        if (!keep_tie) set_btb(i, 0);
    }
}

// One step of a sprung three-position switch; the spring restarts only when the switch moves.
bool sprung_step(const Sprung& s, int dir, uint8_t play, const char* on, const char* off,
                 int32_t down_updates = kReleaseUpdates) {
    // The upper limit is 2, and the direction picks the sound. If the switch does not move, its
    // timer and click flag are left as they were.
    if (!position_step(s.position, dir, 2, play, dir < 0 ? off : on)) return false;
    s.click = play;
    s.timer = dir < 0 ? down_updates : kReleaseUpdates;
    return true;
}

// The set of a sprung switch: clicks on a change, then always stores the position, the flag and the timer.
bool sprung_set(const Sprung& s, int32_t value, uint8_t play, const char* on, const char* off) {
    // The unsigned cast also rejects negatives: -1 becomes 4294967295, which is above 2.
    if (static_cast<uint32_t>(value) > 2) return false;
    // Compared before the position is stored. A move to the centre (1) uses the off sound.
    if (value != s.position) sound_play(value == 2 ? on : off, play);
    s.position = static_cast<uint8_t>(value);
    s.click = play;
    s.timer = kReleaseUpdates;
    return true;
}

// Acts on where the switch stands, not on whether it moved, so a repeated command at OFF or ON
// runs the breaker action again. The centre changes nothing.
void eng_gen_after(int i) {
    if (!g_gen_available[i]) return;
    if (g_gen_switch[i] == 0) *kGcb[i] = 0;
    if (g_gen_switch[i] == 2) eng_gen_on_action(i);
}

void eng_gen_step(int i, int dir, uint8_t play) {
    // The result is ignored on purpose of the check that follows: eng_gen_after reads the position
    // itself.
    sprung_step(eng_gen(i), dir, play, "GeneratorSwitchOn", "GeneratorSwitchOff");
    eng_gen_after(i);
}

void eng_gen_set(int i, uint8_t play, int32_t value) {
    if (!sprung_set(eng_gen(i), value, play, "GeneratorSwitchOn", "GeneratorSwitchOff")) return;
    eng_gen_after(i);
}

// The direction is tested together with the position, so only a command towards an end acts there.
// A further press at the same end repeats the action.
void apu_gen_step(int i, int dir, uint8_t play) {
    sprung_step(apu_gen(i), dir, play, "GeneratorSwitchOn", "GeneratorSwitchOff");
    if (dir > 0 && g_apu_gen_switch[i] == 2) {
        apu_gen_on_action(i);
        // The action changes no breaker when the APU generator cannot connect, so the selection is
        // made under the same condition.
        if (apu_gen_may_connect()) elec_apu_gen_select(i, true);
    }
    if (dir < 0 && g_apu_gen_switch[i] == 0) apu_gen_off_action(i);
}

// A set to 0 turns the generator off, as a down command to OFF does; any other value stands the switch at
// ON and connects it (the start-up sets 1 and relies on that).
void apu_gen_set(int i, uint8_t play, int32_t value) {
    if (static_cast<uint32_t>(value) > 2) return;
    // Must come before the position is stored, or a change could no longer be told from a repeat.
    // A repeated 0 is silent but still runs the off action.
    if (value != g_apu_gen_switch[i]) {
        sound_play(value == 2 ? "GeneratorSwitchOn" : "GeneratorSwitchOff", play);
        elec_apu_gen_select(i, value == 2);
    }
    g_apu_gen_switch_click[i] = play;
    g_apu_gen_switch_timer[i] = kReleaseUpdates;
    if (value == 0) {
        g_apu_gen_switch[i] = 0;
        apu_gen_off_action(i);
        return;
    }
    g_apu_gen_switch[i] = 2;
    apu_gen_on_action(i);
}

// The first command after the cover has closed only opens it. From lever 3 under the cover, a down
// command shows 3 and the next one moves to 2.
void standby_power_step(int dir, uint8_t play) {
    const Guarded g = standby_power();
    guard_start(g, play);
    if (g.shown == 0) return cover_open(g, play, "StandbyPowerSwitchCoverOpen");
    const int next = g.lever + dir;
    // At either end stop the lever and sound stay out of it, but the guard time has already
    // restarted.
    if (next < 1 || next > 3) return;
    sound_play("StandbyPowerSwitch", play);
    lever_to(g, next);
}

}  // namespace

// The command table binds one function to each id, so each side has thin wrappers; index 0 is
// switch 1.
void ctl_eng_gen_1_dec(uint8_t play) { eng_gen_step(0, -1, play); }
void ctl_eng_gen_1_inc(uint8_t play) { eng_gen_step(0, 1, play); }
void ctl_eng_gen_1_set(uint8_t play, int32_t value) { eng_gen_set(0, play, value); }
void ctl_eng_gen_2_dec(uint8_t play) { eng_gen_step(1, -1, play); }
void ctl_eng_gen_2_inc(uint8_t play) { eng_gen_step(1, 1, play); }
void ctl_eng_gen_2_set(uint8_t play, int32_t value) { eng_gen_set(1, play, value); }
void ctl_apu_gen_1_dec(uint8_t play) { apu_gen_step(0, -1, play); }
void ctl_apu_gen_1_inc(uint8_t play) { apu_gen_step(0, 1, play); }
void ctl_apu_gen_1_set(uint8_t play, int32_t value) { apu_gen_set(0, play, value); }
void ctl_apu_gen_2_dec(uint8_t play) { apu_gen_step(1, -1, play); }
void ctl_apu_gen_2_inc(uint8_t play) { apu_gen_step(1, 1, play); }
void ctl_apu_gen_2_set(uint8_t play, int32_t value) { apu_gen_set(1, play, value); }

void ctl_ground_power_dec(uint8_t play) {
    // Stored before the step because sprung_step writes the flag only when the switch moves.
    g_grd_power_click = play;
    // A move down runs the spring for kGuardUpdates, while the up step and the set use
    // kReleaseUpdates.
    sprung_step(ground_power(), -1, play, "GroundPowerSwitchOn", "GroundPowerSwitchOff", kGuardUpdates);
    if (g_grd_power_switch == 0 && g_ext_power_online) ground_power_off_action();
}

void ctl_ground_power_inc(uint8_t play) {
    sprung_step(ground_power(), 1, play, "GroundPowerSwitchOn", "GroundPowerSwitchOff");
    // The cart and the EPC control power are checked inside the action, so the switch still moves
    // when neither is there.
    if (g_grd_power_switch == 2) ground_power_on_action();
}

void ctl_ground_power_set(uint8_t play, int32_t value) {
    // The position, sound and spring are handled before the supply check, so the switch responds
    // even when no breaker changes.
    if (!sprung_set(ground_power(), value, play, "GroundPowerSwitchOn", "GroundPowerSwitchOff")) return;
    if (!g_ext_power_online) return;
    if (value == 2) ground_power_on_action();
    if (value == 0) ground_power_off_action();
}

void ctl_battery_guard_click(uint8_t play) {
    const Guarded g = battery();
    guard_start(g, play);
    if (g.shown == 0) return cover_open(g, play, "BatterySwitchCoverOpen");
    // The lever has two positions, so each click on an open cover swaps 1 and 2.
    const bool to_on = g.lever == 1;
    sound_play(to_on ? "BatterySwitchOn" : "BatterySwitchOff", play);
    lever_to(g, to_on ? 2 : 1);
}

// With the cover closed and the flag 0, the requested position is not taken: the call only opens
// the cover, and a second call moves the lever. A flag other than 0 moves the lever straight away.
void ctl_battery_set(uint8_t play, int32_t position, int32_t guard_open_flag) {
    if (position < 1 || position > 2) return;
    const Guarded g = battery();
    guard_start(g, play);
    if (g.shown == 0 && guard_open_flag == 0) return cover_open(g, play, "BatterySwitchCoverOpen");
    // The lever still holds its old position here, so a change away from 1 is a move to ON.
    if (g.lever != position) sound_play(g.lever == 1 ? "BatterySwitchOn" : "BatterySwitchOff", play);
    lever_to(g, position);
}

void ctl_bus_transfer_guard_click(uint8_t play) {
    const Guarded g = bus_transfer();
    guard_start(g, play);
    if (g.shown == 0) return cover_open(g, play, "ElectricalPanelBusTransferSwitch");
    sound_play("ElectricalPanelBusTransferSwitch", play);
    lever_to(g, g.lever == 1 ? 2 : 1);
}

void ctl_bus_transfer_set(uint8_t play, int32_t position, int32_t guard_open_flag) {
    if (position < 1 || position > 2) return;
    const Guarded g = bus_transfer();
    guard_start(g, play);
    if (g.shown == 0 && guard_open_flag == 0) return cover_open(g, play, "ElectricalPanelBusTransferSwitch");
    // Returns before lever_to, so a set to the present position leaves the shown state unchanged,
    // even a closed cover's 0.
    if (g.lever == position) return;
    sound_play("ElectricalPanelBusTransferSwitch", play);
    lever_to(g, position);
}

void ctl_standby_power_dec(uint8_t play) { standby_power_step(-1, play); }
void ctl_standby_power_inc(uint8_t play) { standby_power_step(1, play); }

void ctl_standby_power_set(uint8_t play, int32_t position, int32_t guard_open_flag) {
    if (position < 1 || position > 3) return;
    const Guarded g = standby_power();
    guard_start(g, play);
    if (g.shown == 0 && guard_open_flag == 0) return cover_open(g, play, "StandbyPowerSwitchCoverOpen");
    if (g.lever == position) return;
    sound_play("StandbyPowerSwitch", play);
    lever_to(g, position);
}

void ctl_battery_restore(int32_t shown) {
    const Guarded g = battery();
    // The last argument is the position under the closed cover: 2 is ON here and AUTO for bus
    // transfer, while standby power uses 3.
    guard_restore(g.shown, g.lever, g.timer, g.click, shown, 2);
}
void ctl_bus_transfer_restore(int32_t shown) {
    const Guarded g = bus_transfer();
    guard_restore(g.shown, g.lever, g.timer, g.click, shown, 2);
}
void ctl_standby_power_restore(int32_t shown) {
    const Guarded g = standby_power();
    guard_restore(g.shown, g.lever, g.timer, g.click, shown, 3);
}

// Must run after the other breakers are restored, because it reads them. With GCB1 and EPC closed,
// GCB2 open and both ties closed, only BTB1 opens: generator 1 keeps its side and ground power
// feeds side 2.
void ctl_external_power_restore(uint8_t closed) {
    EPC_Close = closed;
    if (closed) {
        exterior_item_place(kGroundPowerCart);
        service_door_restore_open(kExternalPowerDoor);
    }
    // Includes the EPC state just stored, and hides the function of the same name inside this
    // body.
    const bool other_source = APB_Close || EPC_Close;
    if (GCB1_Close && other_source) BTB1_Close = 0;
    if (GCB2_Close && other_source) BTB2_Close = 0;
    // With both generator breakers closed, each side has its own source, so both ties open even
    // without the APU or ground power. They are written directly, not through set_btb, so a failed
    // tie opens too.
    if (GCB1_Close && GCB2_Close) BTB1_Close = BTB2_Close = 0;
}

void ctl_cab_util_toggle(uint8_t play) {
    toggle_switch(CAB_UTIL_Switch_Status, play, "CabinUtilSwitchOn", "CabinUtilSwitchOff");
}
void ctl_cab_util_set(uint8_t play, int32_t value) {
    toggle_set(CAB_UTIL_Switch_Status, value, play, "CabinUtilSwitchOn", "CabinUtilSwitchOff");
}
void ctl_ife_pass_seat_toggle(uint8_t play) {
    toggle_switch(IFE_PASS_SEAT_Switch_Status, play, "IFEPassSeatOn", "IFEPassSeatOff");
}
void ctl_ife_pass_seat_set(uint8_t play, int32_t value) {
    toggle_set(IFE_PASS_SEAT_Switch_Status, value, play, "IFEPassSeatOn", "IFEPassSeatOff");
}

void ctl_dc_meters_dec(uint8_t play) {
    // The limit 7 is the test position, kDcMetersTest; the AC selector below ends at 6,
    // kAcMetersTest.
    position_step(DC_Meters_Selector_Status, -1, 7, play, "ElectricalPanelDCSwitch");
}
void ctl_dc_meters_inc(uint8_t play) {
    position_step(DC_Meters_Selector_Status, 1, 7, play, "ElectricalPanelDCSwitch");
}
void ctl_dc_meters_set(uint8_t play, int32_t value) {
    position_set(DC_Meters_Selector_Status, value, 7, play, "ElectricalPanelDCSwitch");
}
void ctl_ac_meters_dec(uint8_t play) {
    position_step(AC_Meters_Selector_Status, -1, 6, play, "ElectricalPanelACSwitch");
}
void ctl_ac_meters_inc(uint8_t play) {
    position_step(AC_Meters_Selector_Status, 1, 6, play, "ElectricalPanelACSwitch");
}
void ctl_ac_meters_set(uint8_t play, int32_t value) {
    position_set(AC_Meters_Selector_Status, value, 6, play, "ElectricalPanelACSwitch");
}

void elec_maint_button_step() { elec_maint_test_button(); }

// Value 0 is the press and anything else the release. Repeated presses while the button is in
// restart its timer but give no second sound or maintenance step.
void ctl_elec_maint_press(uint8_t play, int32_t value) {
    if (value != 0) {
        momentary_release(g_elec_maint_timer);
        return;
    }
    g_elec_maint_click = play;
    if (!g_elec_maint_button) {
        sound_play("ElectricalPanelMaintButtonIn", play);
        elec_maint_button_step();
    }
    g_elec_maint_button = 1;
    g_elec_maint_timer = kReleaseUpdates;
}

void ctl_elec_light_press(uint8_t play, int32_t light, int32_t value) {
    // The unsigned cast turns a negative light into a large number, so this one test guards both
    // array accesses below.
    if (static_cast<uint32_t>(light) >= kElecLightCount) return;
    int32_t& timer = *kLightTimers[light];
    if (value != 0) {
        momentary_release(timer);
        return;
    }
    // An idle timer marks a new press. A repeat during the hold only renews the time, without
    // another click.
    if (timer == kTimerIdle) {
        g_elec_light_click[light] = play;
        sound_play("Button", play);
    }
    timer = kReleaseUpdates;
}

void ctl_ignition_select_dec(uint8_t play) {
    position_step(Ignition_Select_Switch_Status, -1, 2, play, "EngineIgnitorSelectSwitch");
}
void ctl_ignition_select_inc(uint8_t play) {
    position_step(Ignition_Select_Switch_Status, 1, 2, play, "EngineIgnitorSelectSwitch");
}
void ctl_ignition_select_set(uint8_t play, int32_t value) {
    position_set(Ignition_Select_Switch_Status, value, 2, play, "EngineIgnitorSelectSwitch");
}

namespace {

using namespace cmd;

// The sprung and selector controls have down, up and set ids in threes: generators 1 and 2, APU generators
// 1 and 2, GRD POWER from 653, the meters from 679 and the ignition select at 700.
constexpr CommandRow kElectricalCommands[] = {
    {653, pass<ctl_eng_gen_1_dec, Play>},
    {654, pass<ctl_eng_gen_1_inc, Play>},
    {655, pass<ctl_eng_gen_1_set, Play, Int>},
    {656, pass<ctl_eng_gen_2_dec, Play>},
    {657, pass<ctl_eng_gen_2_inc, Play>},
    {658, pass<ctl_eng_gen_2_set, Play, Int>},
    {659, pass<ctl_apu_gen_1_dec, Play>},
    {660, pass<ctl_apu_gen_1_inc, Play>},
    {661, pass<ctl_apu_gen_1_set, Play, Int>},
    {662, pass<ctl_apu_gen_2_dec, Play>},
    {663, pass<ctl_apu_gen_2_inc, Play>},
    {664, pass<ctl_apu_gen_2_set, Play, Int>},
    {665, pass<ctl_ground_power_dec, Play>},
    {666, pass<ctl_ground_power_inc, Play>},
    {667, pass<ctl_ground_power_set, Play, Int>},
    {668, pass<ctl_battery_guard_click, Play>},
    {669, pass<ctl_battery_set, Play, Position, Int2>},
    {670, pass<ctl_bus_transfer_guard_click, Play>},
    {671, pass<ctl_bus_transfer_set, Play, Position, Int2>},
    {672, pass<ctl_standby_power_dec, Play>},
    {673, pass<ctl_standby_power_inc, Play>},
    {674, pass<ctl_standby_power_set, Play, Position, Int2>},
    {675, pass<ctl_cab_util_toggle, Play>},
    {676, pass<ctl_cab_util_set, Play, Int>},
    {677, pass<ctl_ife_pass_seat_toggle, Play>},
    {678, pass<ctl_ife_pass_seat_set, Play, Int>},
    {679, pass<ctl_dc_meters_dec, Play>},
    {680, pass<ctl_dc_meters_inc, Play>},
    {681, pass<ctl_dc_meters_set, Play, Int>},
    {682, pass<ctl_ac_meters_dec, Play>},
    {683, pass<ctl_ac_meters_inc, Play>},
    {684, pass<ctl_ac_meters_set, Play, Int>},
    {685, pass<ctl_elec_maint_press, Play, Int>},
    {686, 699, pass<ctl_elec_light_press, Play, Index, Int>},
    {700, pass<ctl_ignition_select_dec, Play>},
    {701, pass<ctl_ignition_select_inc, Play>},
    {702, pass<ctl_ignition_select_set, Play, Int>},
};
// A row added out of id order stops the build.
static_assert(rows_in_order(kElectricalCommands));

}  // namespace

// The 14 ids from 686 to 699 share one row and reach the light handler as an index, so 690 is
// light 4.
void electrical_panel_command(int32_t id, double play, double value, double value2) {
    run_command_rows(kElectricalCommands, id, play, value, value2);
}
