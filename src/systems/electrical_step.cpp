/*
 * Solves the electrical network on each update and derives the lamps, meters and simulator
 * switches from it. Each of two passes goes from sources and breakers to ties and relays, then to
 * the transfer buses, AC buses, transformer rectifiers and DC buses. Control power and relays read
 * bus flags the previous pass left, so the second pass carries a change further within the same
 * update. Battery discharge and the charger fault counts move in the first pass only. Metering,
 * annunciators and key events come after both passes, so that they read the settled flags.
 */
#include "systems/lamp_level.h"
#include "base/load_values.h"
#include "base/frame_rate.h"
#include "systems/electrical_step.h"
#include "systems/electrical.h"
#include "systems/electrical_control.h"

#include <algorithm>
#include <cstring>

#include "controls/panel_steps.h"
#include "controls/electrical/electrical_panel.h"
#include "systems/autopilot_engaged.h"
#include "sim/gauge_api.h"
#include "sim/key_event_ids.h"
#include "sim/module_context.h"
#include "sim/sim_mirror.h"
#include "animation/animation.h"
#include "autoflight/autoflight.h"
#include "sound/sound_play.h"
#include "state/options.h"
#include "base/control_primitives.h"
#include "controls/systems_panels/lights_panel_records.h"
#include "systems/power_gate.h"
#include "systems/air_ground.h"
#include "systems/apu.h"
#include "systems/elec_metering_step.h"
#include "systems/engines.h"
#include "systems/failures.h"

uint8_t g_gcu_power[2], g_gcu_on[2];

// Charge and voltage start at the full-battery entries, so the first update's current is not a step from 0.

uint8_t g_lamp_drive[2], g_cond_drive[2];
uint8_t g_lamp_gen_off_bus[2], g_cond_gen_off_bus[2];
uint8_t g_lamp_transfer_bus_off[2], g_cond_transfer_bus_off[2];
uint8_t g_lamp_source_off[2], g_cond_source_off[2];

namespace {

// Battery tables by whole minutes of discharge 0..70.
constexpr double kBatteryAh[71] = {
    53.501, 52.968, 52.434, 51.901, 51.368, 50.834, 50.301, 49.768, 49.234, 48.701, 48.168, 47.634, 47.101,
    46.568, 46.034, 45.501, 44.967, 44.434, 43.901, 43.367, 42.834, 42.3,   41.767, 41.234, 40.701, 40.167,
    39.634, 39.101, 38.567, 38.034, 37.501, 36.967, 36.434, 35.901, 35.368, 34.834, 34.301, 33.768, 33.234,
    32.701, 32.168, 31.635, 31.101, 30.568, 30.035, 29.501, 28.968, 28.435, 27.902, 27.368, 26.835, 26.302,
    25.768, 25.235, 24.702, 24.169, 23.635, 23.102, 22.569, 22.035, 21.538, 21.164, 20.889, 20.676, 20.507,
    20.364, 20.267, 20.169, 20.098, 20.044, 20.0};
constexpr double kBatteryVolts[71] = {
    31.028, 30.4,   29.65,  28.919, 28.193, 27.479, 26.783, 26.11,  25.446, 24.754, 24.0,   23.657, 23.34,
    23.055, 22.788, 22.523, 22.287, 22.041, 21.79,  21.54,  21.296, 21.048, 20.801, 20.56,  20.315, 20.087,
    19.854, 19.622, 19.39,  19.17,  18.94,  18.716, 18.498, 18.28,  18.058, 17.836, 17.625, 17.41,  17.199,
    16.99,  16.776, 16.567, 16.364, 16.16,  15.962, 15.759, 15.553, 15.351, 15.145, 14.945, 14.744, 14.532,
    14.321, 14.114, 13.912, 13.71,  13.494, 13.268, 12.996, 12.684, 12.327, 11.972, 11.625, 11.276, 10.93,
    10.576, 10.253, 9.894,  9.514,  9.174,  8.739};
// These are the last entries of the two tables; battery_charged asks for more than both, so a
// battery run down to 70 minutes no longer counts as charged.
constexpr double kBatteryMinVolts = 8.739;
constexpr double kBatteryMinAh = 20.0;
constexpr double kMaxDischargeMinutes = 70.0;
// 1080 updates to the minute, or 18 a second: the tables advance one entry per 1080 updates of
// ordinary discharge.
constexpr double kMinutesPerUpdate = 1.0 / 1080.0;

constexpr int kStandbyBat = 1, kStandbyAuto = 3;
constexpr int kTransferAuto = 2;

bool brk(int n) { return g_circuit_breakers[n] != 0; }
bool bus(int n) { return g_bus_powered[n] != 0; }
bool powered(int breaker, int b) { return elec_powered(breaker, b); }

bool battery_on() { return g_battery_switch == 2; }
bool standby_bat() { return g_standby_power_switch == kStandbyBat; }
bool standby_auto() { return g_standby_power_switch == kStandbyAuto; }
bool transfer_auto() { return g_bus_transfer_switch == kTransferAuto; }
bool apu_starting() { return g_apu_state == ApuState::kStarting; }
bool ground_power_connected() { return g_exterior_items[0].in_place != 0; }

bool engine_running(int i) { return tok(i == 0 ? kTokEngine1Running : kTokEngine2Running) != 0.0; }
bool gen_failed(int i) { return (i == 0 ? g_fail_gen_1 : g_fail_gen_2) != 0; }
bool drive_failed(int i) { return (i == 0 ? g_fail_drive_1 : g_fail_drive_2) != 0; }
bool btb_failed(int i) { return (i == 0 ? g_fail_btb_1 : g_fail_btb_2) != 0; }
bool tr_failed(int i) {
    const uint8_t* flags[3] = {&g_fail_tr_1, &g_fail_tr_2, &g_fail_tr_3};
    return *flags[i] != 0;
}
uint8_t& gcb(int i) { return i == 0 ? GCB1_Close : GCB2_Close; }
uint8_t& btb(int i) { return i == 0 ? BTB1_Close : BTB2_Close; }
// A failed bus tie stays as it is.
void set_btb(int i, uint8_t closed) {
    if (!btb_failed(i)) btb(i) = closed;
}
bool gen_produces(int i) { return g_drive_connected[i] && engine_running(i) && !gen_failed(i); }

// --- Network solution -----------------------------------------------------------------------------------

struct Pass {
    bool gen_on[2];   // generator producing with its breaker closed, as found in this pass
    // Output of the third unit as the previous pass left it, since relays runs before
    // transformer_rectifiers sets it anew.
    bool tr3_before;
};

void startup_connection() {
    int32_t n = g_frame_count;
    if ((n != 10 && n != 15) || (g_options.StartupState != 0 && g_options.StartupState != 2)) return;
    if (engine_running(0)) ctl_eng_gen_1_inc(0);
    if (engine_running(1)) ctl_eng_gen_2_inc(0);
    // With exactly one generator breaker closed the ties start open, and bus_ties can close them
    // later in the same pass.
    if ((GCB1_Close != 0) != (GCB2_Close != 0)) {
        BTB1_Close = BTB2_Close = 0;
    } else if (!GCB1_Close && !GCB2_Close) {
        // Set to ON, so that both sides count the APU generator as selected.
        ctl_apu_gen_1_set(0, 2);
        ctl_apu_gen_2_set(0, 2);
    }
}

void generators(Pass& p) {
    for (int i = 0; i < 2; ++i) {
        // Up to frame 10 an engine that does not report running still counts, so a breaker found
        // closed at the start is not tripped below for that reason.
        g_gen_available[i] = g_drive_connected[i] && !drive_failed(i) && (engine_running(i) || g_frame_count <= 10);
    }
    startup_connection();
    for (int i = 0; i < 2; ++i) {
        g_gcu_power[i] = powered(i == 0 ? kBrkGcu1 : kBrkGcu2, kBusBatterySection885);
        // A producing generator keeps its own control unit on, so losing the battery bus does not
        // trip it.
        g_gcu_on[i] = g_gcu_power[i] || gen_produces(i);
        if (!g_gen_available[i] || !g_gcu_on[i]) gcb(i) = 0;
        p.gen_on[i] = gen_produces(i) && gcb(i);
    }
}

void apu_generator(const Pass& p) {
    g_apu_gcu_power = powered(kBrkApuGcu, kBusDc2) || powered(kBrkApuGcuBattery, kBusBatterySwitchB);
    if (!g_apu_gcu_power || g_apu_state != ApuState::kRunning) APB_Close = 0;
    if (!APB_Close) g_apu_gen_selected[0] = g_apu_gen_selected[1] = 0;
    g_apu_gen_online = APB_Close && g_apu_state == ApuState::kRunning && !g_fail_apu_gen;
    if (g_frame_count == 10 && g_options.StartupState != 1 && !p.gen_on[0] && g_apu_state == ApuState::kRunning && !g_fail_apu_gen) {
        APB_Close = 1;
        set_btb(0, 1);
        set_btb(1, 1);
        // Set by hand because the flag was worked out above, when the breaker may still have been
        // open.
        g_apu_gen_online = 1;
    }
}

// Returns whether the contactor has control power and reports through ext_on whether ground power
// is on line; the contactor opens as soon as ground power or the last of three control feeds is
// gone.
bool external_power(bool& ext_on) {
    bool control = (brk(kBrkEpcGroundPower) && ground_power_connected()) || powered(kBrkEpcBattery, kBusBatterySwitchB) ||
                   powered(kBrkEpcDc1, kBusDc1);
    if (!ground_power_connected() || !control) EPC_Close = 0;
    ext_on = ground_power_connected() && EPC_Close;
    return control;
}

// Remembers that the APU generator was on line with both ties closed. When its breaker then opens
// in flight, each producing generator's breaker closes, but p.gen_on is already settled for this
// pass, so that generator comes on line in the next one.
void apu_both_buses_latch() {
    if (g_apu_gen_online && APB_Close && BTB1_Close && BTB2_Close) {
        g_apu_both_buses_latch = 1;
        return;
    }
    if (g_apu_both_buses_latch && !APB_Close) {
        for (int i = 0; i < 2; ++i)
            if (gen_produces(i) && !g_on_ground[i]) gcb(i) = 1;
    }
    g_apu_both_buses_latch = 0;
}

// Works on the breakers in sequence, so later lines see what earlier ones moved. Example at AUTO:
// generator 1 on, generator 2 off, APU on line. Both ties close, then tie 1 opens because tie 2 is
// closed and another source exists; bus 1 stays on its generator and bus 2 takes the APU.
void bus_ties(const Pass& p, bool ext_on) {
    bool other_source = g_apu_gen_online || ext_on;
    if (!transfer_auto()) {
        if (gen_produces(0) && gen_produces(1) && GCB1_Close && GCB2_Close) {
            set_btb(0, 0);
            set_btb(1, 0);
        }
        if (!g_fail_gen_1 && GCB1_Close && BTB1_Close && BTB2_Close && !GCB2_Close) set_btb(0, 0);
        if (gen_produces(1) && GCB2_Close && BTB1_Close && BTB2_Close && !GCB1_Close) set_btb(1, 0);
        if (gen_produces(0) && GCB1_Close && other_source && BTB2_Close) set_btb(0, 0);
        if (gen_produces(1) && GCB2_Close && other_source && BTB1_Close) set_btb(1, 0);
    } else if (p.gen_on[0] != p.gen_on[1]) {
        set_btb(0, 1);
        set_btb(1, 1);
    }
    if (p.gen_on[0] && (p.gen_on[1] || (BTB2_Close && other_source))) set_btb(0, 0);
    if (p.gen_on[1] && (p.gen_on[0] || (BTB1_Close && other_source))) set_btb(1, 0);
}

void relays(const Pass& p) {
    bool dcp = g_dc_control_power;
    for (int i = 0; i < 2; ++i) {
        // A side whose control unit is off has no producing generator either, so its bus is left
        // to the tie.
        if (g_gcu_on[i]) continue;
        gcb(i) = 0;
        set_btb(i, 1);
    }
    // The third unit is fed from transfer bus 2 and moves to bus 1 only when bus 1 is live and bus
    // 2 is not.
    g_tr3_transfer = brk(kBrkTr3Transfer) && bus(kBusSwitchedHotBattery) && dcp && transfer_auto() &&
                     powered(kBrkTr3FromXfer1, kBusXfer1) && !powered(kBrkTr3FromXfer2, kBusXfer2);
    // Lets ground power feed the service buses without the external power contactor closed, and
    // drops out once a generator is on line.
    g_ground_service_relay = g_epc_control_power && Ground_Service_Switch_Status && !g_gen_online[0] &&
                             !g_gen_online[1] && !g_apu_gen_online && ground_power_connected() &&
                             bus(kBusSwitchedHotBattery);
    g_dc_bus_tie = brk(kBrkTr3Transfer) && bus(kBusSwitchedHotBattery) && dcp && g_afds_pitch_mode == PitchMode::kApp &&
                   transfer_auto() &&
                   (powered(kBrkTr3FromXfer1, kBusXfer1) || powered(kBrkTr3FromXfer2, kBusXfer2));

    bool battery_side = bus(kBusHotBattery) && dcp;
    // This relay and the next exclude each other: the battery feeds the battery bus when the third
    // unit was out or the standby switch is at BAT, otherwise the third unit does.
    g_batbus_battery_relay = battery_side && ((battery_on() && !p.tr3_before) || standby_bat());
    g_batbus_tr3_relay = p.tr3_before && dcp && battery_on() && !standby_bat();
    bool normal_feed = powered(kBrkAcStandbyNormal, kBusXfer1Section792) && bus(kBusDc1TieNode);
    bool battery_feed = standby_bat() || (standby_auto() && battery_on() && !normal_feed) || g_afds_pitch_mode == PitchMode::kApp;
    g_stby_battery_relay = battery_side && battery_feed;
    g_stby_normal_relay = battery_side && standby_auto() && normal_feed;

    uint8_t relay = brk(kBrkBatterySwitchBus) && bus(kBusHotBattery) && battery_on();
    // Compared before the new value is stored, so the relay sounds once per change and not in both
    // passes.
    if (relay != g_battery_relay) sound_play("BatteryBusRelay", 1);
    g_battery_relay = relay;

    g_inverter_enable = dcp && (standby_bat() || battery_on());
    g_aux_bat_connected = dcp && !apu_starting() && (g_batbus_battery_relay || g_stby_battery_relay);
}

// Charge and voltage both follow from the minutes of discharge. An APU start drains 13 times as
// fast, the charger gives back at the ordinary rate, and a battery neither draining nor charging
// stays where it is.
void battery_step(int b) {
    bool supplied = bus(b == 0 ? 12 : 10);
    bool discharging = !supplied && (b == 0 ? battery_on() : g_aux_bat_connected != 0);
    double& minutes = g_bat_minutes[b];
    if (discharging)
        minutes = std::min(kMaxDischargeMinutes, minutes + (apu_starting() ? 13.0 : 1.0) * kMinutesPerUpdate);
    else if (supplied && g_charger_on[b] && !apu_starting())
        minutes = std::max(0.0, minutes - kMinutesPerUpdate);
    // Stopping at 69 keeps k + 1 inside the tables, and 70 minutes then gives f = 1, the last
    // entry. At 10.5 minutes k is 10 and f is 0.5: 47.901 Ah and about 23.83 V.
    int k = std::clamp(static_cast<int>(minutes), 0, 69);
    double f = minutes - k;
    // Read before the charge is overwritten, as the current comes from the difference; a falling
    // charge gives negative amps.
    double previous_ah = g_bat_ah[b];
    g_bat_ah[b] = kBatteryAh[k] + f * (kBatteryAh[k + 1] - kBatteryAh[k]);
    g_bat_volts[b] = kBatteryVolts[k] + f * (kBatteryVolts[k + 1] - kBatteryVolts[k]);
    if (apu_starting() && discharging)
        g_bat_amps[b] = b == 0 ? -401.0 : -4.0;
    else
        g_bat_amps[b] = (g_bat_ah[b] - previous_ah) / g_bat_volts[b] * kFramesPerSecond * 3600.0 * 30.0;
    // One update takes in a twentieth of the new value: from 0, an APU start at -401 A reads
    // -20.05, then about -39.1.
    g_bat_amps_filtered[b] = 0.05 * g_bat_amps[b] + 0.95 * g_bat_amps_filtered[b];
}

// Counted once per update: a charger whose AC is there but that is not supplied faults after 2161 updates.
void charger_faults() {
    // Each charger watches the bus of the opposite number. 2161 updates are just over two minutes
    // at 1080 a minute, and losing the bus, regaining supply or starting the APU sets count and
    // fault back to 0.
    const int ac_bus[2] = {1, 0};
    for (int c = 0; c < 2; ++c) {
        if (bus(ac_bus[c]) && !g_charger_on[c] && !apu_starting()) {
            if (++g_charger_fault_count[c] >= 2161) g_charger_fault[c] = 1;
        } else {
            g_charger_fault_count[c] = 0;
            g_charger_fault[c] = 0;
        }
    }
}

// The order of the tests is the priority, and the result uses the codes of g_xfer_source. The
// other engine's generator needs both ties closed, the APU and ground power just the tie of this
// side.
int transfer_source(int side, bool ext_on) {
    int other = 1 - side;
    if (g_gen_online[side]) return 1;
    if (g_gen_online[other] && BTB1_Close && BTB2_Close) return 2;
    if (g_apu_gen_online && btb(side)) return 3;
    if (ext_on && btb(side)) return 4;
    return 0;
}

// Called only when a side's source has changed, so one change raises its flags once. The flight
// director flag needs both switches on, no autopilot and a radio altitude above 800; the drop
// needs VNAV with this side's channel in command.
void power_interrupts(int side, int source) {
    if (g_fd_switch[0] && g_fd_switch[1] && !ap_engaged() && g_radio_altitude[side] > 800.0)
        g_fd_bus_transfer_flag[side] = 1;
    if (g_afds_pitch_mode == PitchMode::kVnav && (side == 0 ? g_ap_cmd_a : g_ap_cmd_b))
        g_ap_bus_transfer_drop[side] = 1;
    g_xfer_source[side] = source;
}

void transfer_buses(bool ext_on) {
    int source[2] = {transfer_source(0, ext_on), transfer_source(1, ext_on)};
    for (int s = 0; s < 2; ++s)
        if (source[s] != g_xfer_source[s]) power_interrupts(s, source[s]);
    // The sounds compare against their own memory, because the loop above has already brought
    // g_xfer_source up to date.
    bool apu_change = false, change = false;
    for (int s = 0; s < 2; ++s) {
        // True when a side goes to or from the APU, whose relay sound then replaces the ordinary
        // one.
        apu_change |= (source[s] == 3) != (g_bus_sound_source[s] == 3);
        change |= source[s] != g_bus_sound_source[s];
        g_bus_sound_source[s] = source[s];
    }
    uint8_t audible = g_frame_count > 50;
    if (apu_change)
        sound_play("APUBusRelay", audible);
    else if (change)
        sound_play("Bus", audible);
    g_bus_powered[kBusXfer1] = source[0] != 0;
    g_bus_powered[kBusXfer2] = source[1] != 0;
}

// Buses fed from one bus through one breaker, in the order they are solved.
struct Branch {
    int16_t bus, from, breaker;
};
constexpr Branch kTransferBranches[] = {{kBusXfer1Section791, kBusXfer1, kBrkXfer1Section791},
                                        {kBusXfer1Section792, kBusXfer1, kBrkXfer1Section792},
                                        {kBusXfer2Section866, kBusXfer2, kBrkXfer2Section866},
                                        {kBusXfer2Section867, kBusXfer2, kBrkXfer2Section867},
                                        {kBusXfer1Section793, kBusXfer1, kBrkXfer1Section793},
                                        {kBusXfer2Section868, kBusXfer2, kBrkXfer2Section868}};
// Needs the first ground service bus and the transfer bus sections already solved; one breaker can
// feed two entries, as for kBusXfer1Sub649 and kBusXfer1Sub649B.
constexpr Branch kServiceBranches[] = {{kBusGndSvc1Section780, kBusGndSvc1, kBrkGndSvc1Section780},
                                       {kBusGndSvc1Section787, kBusGndSvc1, kBrkGndSvc1Section787},
                                       {kBusXfer1Sub649, kBusXfer1Section791, kBrkXfer1Sub649},
                                       {kBusXfer1Sub649B, kBusXfer1Section791, kBrkXfer1Sub649},
                                       {kBusXfer2Sub347, kBusXfer2Section867, kBrkXfer2Sub347},
                                       {kBusXfer2Sub347B, kBusXfer2Section867, kBrkXfer2Sub347},
                                       {kBusXfer2Section869, kBusXfer2, kBrkXfer2Section869},
                                       {kBusXfer2Section870, kBusXfer2, kBrkXfer2Section870},
                                       {kBusXfer1Section794, kBusXfer1, kBrkXfer1Section794},
                                       {kBusXfer1Section795, kBusXfer1, kBrkXfer1Section795}};
constexpr Branch kDcBranches[] = {{kBusDc1Section722, kBusDc1, kBrkDc1Section722},
                                  {kBusDc1Section763, kBusDc1, kBrkDc1Section763}};
constexpr Branch kDc2Branches[] = {{kBusDc2Section838, kBusDc2, kBrkDc2Section838},
                                   {kBusDc2Section797, kBusDc2, kBrkDc2Section797}};

void set_bus(int n, bool on) { g_bus_powered[n] = on; }

template <size_t N>
void branches(const Branch (&table)[N]) {
    // Each row writes a bus flag that later rows and tables may read, so a feeding bus has to be
    // solved before its branches.
    for (const Branch& b : table) set_bus(b.bus, powered(b.breaker, b.from));
}

void ac_buses() {
    branches(kTransferBranches);
    bool stby = g_stby_normal_relay ? powered(kBrkAcStandbyNormal, kBusXfer1Section792)
                                    : (g_inverter_enable && bus(kBusHotBattery) && !g_fail_static_inverter);
    set_bus(kBusAcStandby, stby);
    set_bus(kBusAcStandbyB, stby);
    bool gsr = g_ground_service_relay, gp = ground_power_connected();
    // With the relay in, ground power reaches these buses directly, even while both transfer buses
    // are dead.
    set_bus(kBusGndSvc1, gsr ? brk(kBrkGndSvcGroundPower) && gp : powered(kBrkGndSvc1Normal, kBusXfer1));
    set_bus(kBusGndSvc2, gsr ? brk(kBrkGndSvcGroundPower) && gp : powered(kBrkGndSvc2Normal, kBusXfer2));
    set_bus(kBusGndSvc2Section856, brk(kBrkGndSvc2Section856) &&
                                       (gsr ? brk(kBrkGndSvc2GroundPower) && gp : powered(kBrkGndSvc2Normal, kBusXfer2)));
    set_bus(kBusAcStandbySection348, brk(kBrkAcStandbySection348) && stby);
    branches(kServiceBranches);
}

void transformer_rectifiers() {
    g_tr_output[0] = powered(kBrkTr1, kBusXfer1) && !tr_failed(0);
    g_tr_output[1] = powered(kBrkTr2, kBusXfer2) && !tr_failed(1);
    g_tr_output[2] = !tr_failed(2) && (g_tr3_transfer ? powered(kBrkTr3FromXfer1, kBusXfer1)
                                                      : powered(kBrkTr3FromXfer2, kBusXfer2));
}

bool battery_charged(int b) { return g_bat_volts[b] > kBatteryMinVolts && g_bat_ah[b] > kBatteryMinAh; }

void dc_buses() {
    bool tr1 = g_tr_output[0], tr2 = g_tr_output[1], tr3 = g_tr_output[2];
    bool tie = g_dc_bus_tie, dcp = g_dc_control_power;
    // Comes first because the switched, battery and standby buses below read this flag within the
    // same pass. Either a supplied charger or a charged battery holds it up, the auxiliary pair
    // only when connected.
    set_bus(kBusHotBattery, (powered(kBrkCharger1, kBusGndSvc2) && g_charger_on[0]) || battery_charged(0) ||
                    (g_aux_bat_connected &&
                     (battery_charged(1) || (powered(kBrkCharger2, kBusGndSvc1) && g_charger_on[1]))));
    set_bus(kBusDc1TieNode, (tr1 && brk(kBrkTr1Output)) || (tr2 && brk(kBrkTr2Output) && tie) || (tr3 && tie));
    set_bus(kBusSwitchedHotBattery, dcp && powered(kBrkSwitchedHotBattery, kBusHotBattery));
    // The normal feed, kBusDc1Section763, is solved further down, so this reads its state from the
    // previous pass.
    set_bus(kBusDcGndSvc, g_ground_service_relay ? powered(kBrkDcGndSvcGroundPower, kBusSwitchedHotBattery)
                                                 : powered(kBrkDcGndSvcNormal, kBusDc1Section763));
    bool battery_switch_bus = g_battery_relay && powered(kBrkBatterySwitchBus, kBusHotBattery);
    set_bus(kBusBatterySwitch, battery_switch_bus);
    set_bus(kBusBatterySwitchB, battery_switch_bus);
    bool battery_bus = (g_batbus_tr3_relay && tr3) || (g_batbus_battery_relay && bus(kBusHotBattery));
    set_bus(kBusBatterySection884, dcp && brk(kBrkBatterySection884) && battery_bus);
    set_bus(kBusBatterySection885, dcp && brk(kBrkBatterySection885) && battery_bus);
    set_bus(kBusBatterySection871, dcp && brk(kBrkBatterySection871) && battery_bus);
    bool dc_standby =
        (g_stby_normal_relay && brk(kBrkTr1Output) && tr1) || (g_stby_battery_relay && bus(kBusHotBattery));
    set_bus(kBusDcStandbySection881, dcp && brk(kBrkDcStandbySection881) && dc_standby);
    set_bus(kBusDcStandbySection882, dcp && brk(kBrkDcStandbySection882) && dc_standby);
    // Another unit reaches this bus only through the tie and the breaker kBrkTr1Output, while unit
    // 1 feeds it directly; losing unit 1 with the tie open leaves it dead.
    set_bus(kBusDc1, tr1 || (tr2 && brk(kBrkTr2Output) && tie && brk(kBrkTr1Output)) ||
                         (tr3 && tie && brk(kBrkTr1Output)));
    branches(kDcBranches);
    set_bus(kBusDc2, tr2 || (tr1 && brk(kBrkTr1Output) && tie && brk(kBrkTr2Output)) || (tr3 && brk(kBrkTr1Output)));
    branches(kDc2Branches);
}

void network_pass(bool first) {
    Pass p{{false, false}, g_tr_output[2] != 0};
    // Read from the DC buses the previous pass left, since dc_buses runs last; the relays below
    // depend on this flag.
    g_dc_control_power =
        powered(kBrkDcControlTie, kBusDc1TieNode) || (powered(kBrkDcControlBattery, kBusHotBattery) && g_battery_relay);
    g_charger_on[0] = bus(kBusGndSvc2);
    g_charger_on[1] = bus(kBusGndSvc1);
    generators(p);
    apu_generator(p);
    bool ext_on = false;
    bool epc_control = external_power(ext_on);
    apu_both_buses_latch();
    bus_ties(p, ext_on);
    g_gen_online[0] = p.gen_on[0];
    g_gen_online[1] = p.gen_on[1];
    g_ext_power_online = ext_on;
    g_epc_control_power = epc_control;
    relays(p);
    // Time moves on only in the first pass; run in both, the batteries would drain and the fault
    // counters climb at double speed.
    if (first) {
        battery_step(0);
        battery_step(1);
        charger_faults();
    }
    g_inverter_fault = ((battery_on() && standby_auto()) || standby_bat()) && g_fail_static_inverter;
    g_spcu_fault = battery_on() && !g_dc_control_power;
    transfer_buses(ext_on);
    ac_buses();
    transformer_rectifiers();
    dc_buses();
}

// --- Annunciators ---------------------------------------------------------------------------------------

void discharge_timers() {
    const double threshold[3] = {-5.0, -15.0, -100.0};
    // Amps are negative on discharge, so the smaller value is the battery drained harder.
    double worst = std::min(g_bat_amps_filtered[0], g_bat_amps_filtered[1]);
    for (int t = 0; t < 3; ++t) g_bat_discharge_count[t] = worst <= threshold[t] ? g_bat_discharge_count[t] + 1 : 0;
}

bool discharge_ran_out() {
    // At 18 updates a second this is about 95 s at 5 A, 25 s at 15 A and 1.3 s at 100 A. A steady
    // -20 A runs the first two counters, and the second trips at update 451.
    const int32_t limit[3] = {1711, 451, 23};
    for (int t = 0; t < 3; ++t)
        if (g_bat_discharge_count[t] >= limit[t]) return true;
    return false;
}

// A press lights the lamp without touching the condition, so readers of cond see only the system's
// state; without power the condition is false.
void lamp(uint8_t& out, uint8_t& cond, bool power, bool condition, int32_t press) {
    cond = power && condition;
    out = lamp_level(power, cond || press > 0);
}

void annunciators() {
    // Two lamp feeds, each behind its own breaker and DC section, with the battery section as the
    // common fallback.
    bool a = brk(kBrkElecLampsA) &&
             (powered(kBrkLampsFeedA, kBusDc1Section763) || powered(kBrkLampsFeedBattery, kBusBatterySection871));
    bool b = brk(kBrkElecLampsB) &&
             (powered(kBrkLampsFeedB, kBusDc2Section797) || powered(kBrkLampsFeedBattery, kBusBatterySection871));
    bool ground = g_on_ground[0] != 0;
    discharge_timers();

    bool gp_power = g_epc_control_power;
    g_cond_grd_power_avail = gp_power && ground_power_connected() && tok(kTokOnGround) != 0.0;
    bool gp_lit = Lights_Test_Status == 0 || g_press_grd_power_avail > 0 || g_cond_grd_power_avail;
    g_lamp_grd_power_avail = gp_power && gp_lit ? 2 : 0;

    for (int i = 0; i < 2; ++i) {
        bool power = i == 0 ? a : b;
        // Both drive lamps hang on feed a, unlike the two pairs below, which take the feed of
        // their side.
        lamp(g_lamp_drive[i], g_cond_drive[i], a, !g_gen_available[i] && g_gcu_on[i], g_press_drive[i]);
        lamp(g_lamp_gen_off_bus[i], g_cond_gen_off_bus[i], power, !gcb(i), g_press_gen_off_bus[i]);
        lamp(g_lamp_transfer_bus_off[i], g_cond_transfer_bus_off[i], power, !bus(i), g_press_transfer_bus_off[i]);
    }
    lamp(g_lamp_stby_pwr_off, g_cond_stby_pwr_off, a,
         !powered(kBrkAcStandbyMeter, kBusAcStandbyB) || !powered(kBrkDcStandbyMeter, kBusDcStandbySection882) ||
             (!powered(kBrkBatteryMeter, kBusBatterySection885) && battery_on()),
         g_press_stby_pwr_off);
    bool apu_source = g_epc_control_power && APB_Close;
    lamp(g_lamp_source_off[0], g_cond_source_off[0], a,
         g_gcu_on[0] && (!bus(kBusXfer1) || (apu_source && !g_apu_gen_selected[0])), g_press_source_off[0]);
    lamp(g_lamp_source_off[1], g_cond_source_off[1], b,
         g_gcu_on[1] && (!bus(kBusXfer2) || (apu_source && BTB2_Close && !g_apu_gen_selected[1])), g_press_source_off[1]);
    lamp(g_lamp_apu_gen_off_bus, g_cond_apu_gen_off_bus, b, g_apu_state == ApuState::kRunning && !g_fail_apu_gen && !APB_Close,
         g_press_apu_gen_off_bus);
    lamp(g_lamp_bat_discharge, g_cond_bat_discharge, b, discharge_ran_out(), g_press_bat_discharge);
    bool tr1 = g_tr_output[0], tr2 = g_tr_output[1], tr3 = g_tr_output[2];
    // On the ground a dead rectifier with its supply live lights the lamp; in the air it takes
    // units 2 and 3 both out with both buses live, so the loss of unit 1 alone stays dark.
    bool tr_fault = ground ? (!tr1 && bus(kBusXfer1)) || (!tr2 && bus(kBusXfer2)) ||
                                 (!tr3 && bus(kBusXfer1) && bus(kBusXfer2))
                           : !tr2 && !tr3 && bus(kBusXfer2) && bus(kBusXfer1);
    lamp(g_lamp_tr_unit, g_cond_tr_unit, a, tr_fault, g_press_tr_unit);
    lamp(g_lamp_elec, g_cond_elec, a,
         ground && (g_charger_fault[0] || g_charger_fault[1] || g_inverter_fault || g_spcu_fault), g_press_elec);
}

// --- The simulator's own switches -------------------------------------------------------------------------

void follow(uint32_t event, double token_value, uint8_t wanted) {
    // Sends the event only on a difference, so a simulator switch that already agrees is not set
    // again on each update.
    if (token_value != wanted) trigger_key_event(event, wanted);
}

void simulator_switches() {
    follow(key_event::kEngine1GeneratorSet, tok(kTokEngine1Generator), g_gen_online[0]);
    follow(key_event::kEngine2GeneratorSet, tok(kTokEngine2Generator), g_gen_online[1]);
    uint8_t master = battery_on() || g_ext_power_online;
    follow(key_event::kElecMasterSet, tok(kTokElecMaster), master);
    follow(key_event::kElecMaster2Set, tok(kTokElecMaster2), master);
    uint8_t apu = g_apu_gen_online || g_ext_power_online;
    // The clamp keeps the conversion to an integer within range, and the truncation gives a whole
    // number to compare with 0 or 1.
    follow(key_event::kApuGeneratorSet, static_cast<double>(static_cast<int64_t>(std::clamp(tok(kTokApuOrExternalPower), -1e9, 1e9))), apu);
}

}  // namespace

void electrical_update() {
    g_lamp_drive[0] = g_lamp_drive[1] = g_lamp_stby_pwr_off = 0;
    g_lamp_gen_off_bus[0] = g_lamp_gen_off_bus[1] = 0;
    g_lamp_transfer_bus_off[0] = g_lamp_transfer_bus_off[1] = 0;
    g_lamp_source_off[0] = g_lamp_source_off[1] = g_lamp_apu_gen_off_bus = 0;
    g_lamp_bat_discharge = g_lamp_tr_unit = g_lamp_elec = g_lamp_grd_power_avail = 0;
    electrical_panel_timers_step();
    network_pass(true);
    network_pass(false);
    elec_metering_update();
    elec_maint_page_text();
    annunciators();
    g_ground_power_avail = ground_power_connected();
    g_ground_power_waiting = ground_power_connected() && !EPC_Close;
    simulator_switches();
}

void electrical_power_defaults() {
    std::memset(g_bus_powered, 1, sizeof g_bus_powered);
    std::memset(g_circuit_breakers, 1, sizeof g_circuit_breakers);
    std::memset(g_circuit_breaker_companion, 0, sizeof g_circuit_breaker_companion);
}

// Clears the buses only; breakers and relays keep their positions, and the next electrical_update
// solves the network from there.
void electrical_power_off() { std::memset(g_bus_powered, 0, sizeof g_bus_powered); }

LOAD_VALUES(g_cond_drive, g_cond_gen_off_bus, g_cond_source_off, g_cond_transfer_bus_off, g_gcu_on, g_gcu_power,
            g_lamp_drive, g_lamp_gen_off_bus, g_lamp_source_off, g_lamp_transfer_bus_off)

void elec_drive_disconnect(int32_t side) {
    // Works one way: an open breaker, a dead battery section or a missing idle condition makes the
    // push do nothing, and nothing here connects the drive again. The side must be 0 or 1.
    constexpr int kDriveBreaker[2] = {kBrkDriveDisconnect1, kBrkDriveDisconnect2};
    if (g_circuit_breakers[kDriveBreaker[side]] && g_bus_powered[kBusBatterySection885] && g_drive_disc_idle[side])
        g_drive_connected[side] = 0;
}
