/*
 * Gathers switch, lever, CDU and minimums states into records and publishes them as shared memory
 * blocks for other programs. sdk_export_state fills each record, then publish copies it to a local
 * block and from there to the shared view, leaving padding bytes alone. The export normally runs
 * as a step of the frame chain; sdk_timer_tick watches the simulator's tick and does the export
 * itself while that tick stands still. The records persist between exports, so a field that is not
 * filled keeps its earlier value.
 */
#include "frame/sdk_export.h"

#include <cmath>
#include <cstring>
#include <mutex>

#include "cdu/screen/cdu_screen.h"
#include "controls/efis_panel.h"
#include "controls/electrical_panel.h"
#include "controls/engine_apu_panel.h"
#include "controls/fire_panel.h"
#include "controls/flight_control_panel.h"
#include "controls/fuel_panel.h"
#include "controls/hydraulics_gear_panel.h"
#include "controls/levers.h"
#include "controls/lights_panel.h"
#include "controls/panel_switches.h"
#include "displays/display_unit.h"
#include "frame/gauge_table.h"
#include "frame/shared_blocks.h"
#include "frame/sim_mirror.h"
#include "frame/state_lock.h"
#include "state/options.h"

SdkStateBlock g_sdk_record;
uint8_t g_sdk_p3dv5_local[sizeof(SdkP3dv5Block)];
uint8_t g_sdk_qv_local[sizeof(SdkQvBlock)];
uint8_t g_sdk_multicrew_local[sizeof(SdkMulticrewBlock)];

namespace {

// Each pair is a byte offset and a length. Pairs must rise and not overlap, because copy_fields
// subtracts its position from the next offset in unsigned arithmetic. They follow the block's
// layout, so a changed field means a changed table.
constexpr SdkPadding kStatePadding[] = {{54, 2},  {74, 6},  {98, 6},    {150, 2},   {167, 1},   {769, 3},
                                        {793, 7}, {899, 1}, {3116, 4}, {3180, 4}, {3234, 6}};
constexpr SdkPadding kP3dv5Padding[] = {{4, 4}, {58, 6}, {161, 7}};
constexpr SdkPadding kMulticrewPadding[] = {{27, 1}, {43, 5}};
// What readers of the QV block get for minimums that are not set; the panel itself marks them with
// -1000.
constexpr int32_t kMinimumsUnset = -9999;

SdkP3dv5Block g_p3dv5_record;
SdkQvBlock g_qv_record;
SdkMulticrewBlock g_multicrew_record;
// The last three timer samples, oldest first.
int32_t g_tick_samples[3];

// Copies the record's bytes that are not padding; the padding keeps what the destination holds.
template <size_t N>
void copy_fields(uint8_t* to, const void* record, size_t size, const SdkPadding (&pads)[N]) {
    const uint8_t* from = static_cast<const uint8_t*>(record);
    size_t at = 0;
    // Copies the run before each gap, then jumps over the gap. With {54, 2} and {74, 6} that is
    // bytes 0 to 53, then 56 to 73, then on from 80.
    for (const SdkPadding& p : pads) {
        std::memcpy(to + at, from + at, p.offset - at);
        at = size_t{p.offset} + p.size;
    }
    // The tail after the last gap; without it the fields behind the final padding would never be
    // published.
    std::memcpy(to + at, from + at, size - at);
}
// Chosen by publish when it is given no padding table, as for the QV block.
void copy_fields(uint8_t* to, const void* record, size_t size) { std::memcpy(to, record, size); }

// The block only when its local copy and its view exist; local first, then the view from it.
template <typename... Pads>
void publish(SharedBlockId id, uint8_t* local, const void* record, size_t size, const Pads&... pads) {
    uint8_t* view = g_shared_blocks[id].view;
    if (!local || !view) return;
    copy_fields(local, record, size, pads...);
    // Reads back from the local block, not from the record, so local block and view carry the same
    // field bytes.
    copy_fields(view, local, size, pads...);
}

int32_t tick_now() {
    double t = g_tok_tick18.value.n;
    // The bounds lie one outside the int32 range because the cast cuts off the fraction:
    // 2147483647.9 still fits as 2147483647. Written as a negated test, it also turns NaN into 0,
    // where the cast would be undefined.
    if (!(t > -2147483649.0 && t < 2147483648.0)) return 0;
    return static_cast<int32_t>(t);
}

void fill_lights(SdkStateBlock& b) {
    // The array order is the byte order of exterior_lights in the block; readers depend on it.
    const uint8_t lights[11] = {Lights_Test_Status,
                                Landing_Light_1_Switch_Status,
                                Landing_Light_2_Switch_Status,
                                Runway_Turnoff_Light_1_Switch_Status,
                                Runway_Turnoff_Light_2_Switch_Status,
                                Taxi_Light_Switch_Status,
                                Logo_Light_Switch_Status,
                                Position_Light_Switch_Status,
                                Anti_Collision_Light_Switch_Status,
                                Wing_Light_Switch_Status,
                                Wheel_Well_Light_Switch_Status};
    std::memcpy(b.exterior_lights, lights, sizeof lights);
    b.option_landing_alternate_flash = g_options.LandingLlightAlternateFlash;
    b.dome_light = Dome_Light_Switch_Status;
    b.emergency_light = Emergency_Light_Switch_Status;
    b.no_smoking = No_Smoking_Switch_Status;
    b.fasten_belts = Fasten_Belts_Switch_Status;
    b.panel_lights[0] = CAPT_Main_Panel_Light_Switch_Status;
    b.panel_lights[1] = FO_Main_Panel_Light_Switch_Status;
    b.panel_lights[4] = Aft_Electronics_Flood_Light_Switch_Status;
    b.panel_lights[5] = Aft_Electronics_Panel_Light_Switch_Status;
    b.oxygen = Oxygen_Switch_Status;
    b.elt = ELT_Switch_Status;
    b.cb_light = CB_Light_Control_Status;
    b.ovht_panel_light = OVHT_Panel_Light_Control_Status;
    b.door_lock = Door_Lock_Selector_Status;
}

void fill_electrical_and_engines(SdkStateBlock& b) {
    b.ac_meters = AC_Meters_Selector_Status;
    b.dc_meters = DC_Meters_Selector_Status;
    b.battery = Battery_Switch_Status;
    b.cab_util = CAB_UTIL_Switch_Status;
    b.ife_pass_seat = IFE_PASS_SEAT_Switch_Status;
    b.standby_power = STANDBY_POWER_Switch_Status;
    b.ground_power = g_grd_power_switch;
    b.bus_transfer = Bus_Transfer_Switches_Status;
    b.generator_switches[0] = g_gen_switch[0];
    b.generator_switches[1] = g_gen_switch[1];
    b.generator_switches[2] = g_apu_gen_switch[0];
    b.generator_switches[3] = g_apu_gen_switch[1];
    b.ground_service = Ground_Service_Switch_Status;
    b.ignition_select = Ignition_Select_Switch_Status;
    b.engine_start[0] = Engine_1_Start_Switch_Status;
    b.engine_start[1] = Engine_2_Start_Switch_Status;
    b.start_levers[0] = Engine_1_Start_Lever_Status;
    b.start_levers[1] = Engine_2_Start_Lever_Status;
    b.eec[0] = EEC_1_Switch_Status;
    b.eec[1] = EEC_2_Switch_Status;
    b.fuel_flow_switch = g_fuel_flow_switch;
    b.apu_switch = APU_Switch_Status;
    b.apu_fire = APU_Fire_Switch_Status;
    b.engine_fire[0] = Engine_1_Fire_Switch_Status;
    b.engine_fire[1] = Engine_2_Fire_Switch_Status;
    b.ovht_det[0] = OVHT_DET_1_Switch_Status;
    b.ovht_det[1] = OVHT_DET_2_Switch_Status;
    b.cargo_fire[0] = FWD_Cargo_FIRE_Switch_Status;
    b.cargo_fire[1] = AFT_Cargo_FIRE_Switch_Status;
    b.cargo_fire[2] = CARGO_FIRE_Discharge_Switch_Status;
    b.det_select[0] = DET_Select_1_Switch_Status;
    b.det_select[1] = DET_Select_2_Switch_Status;
}

void fill_flight_controls_fuel_gear(SdkStateBlock& b) {
    const uint8_t pairs[5] = {Flight_Control_A_Switch_Status, Flight_Control_B_Switch_Status,
                              Spoiler_A_Switch_Status, Spoiler_B_Switch_Status, Altn_Flap_Master_Switch_Status};
    // Each switch goes to the first byte of its pair: index 3, Spoiler B, lands at 6. The odd
    // bytes are not touched here.
    for (int i = 0; i < 5; ++i) b.flight_control_pairs[2 * i] = pairs[i];
    b.altn_flap = g_altn_flap_switch;
    b.yaw_damper = Yaw_Damper_Switch_Status;
    b.trim_pairs[0] = Stab_Trim_Primary_Switch_Status;
    b.trim_pairs[2] = Stab_Trim_Backup_Switch_Status;
    b.trim_pairs[4] = Stabilizer_Trim_Override_Switch_Status;
    b.flap_lever = g_flap_lever;
    b.speedbrake_lever = g_speedbrake_lever;
    b.elevator_jam = Elevator_Jam_Landing_Assist_Switch_Status;
    const uint8_t fuel[7] = {Fuel_Crossfeed_Selector_Status, Fuel_CENTER_L_Switch_Status,
                             Fuel_CENTER_R_Switch_Status,    Fuel_L_AFT_Switch_Status,
                             Fuel_L_FWD_Switch_Status,       Fuel_R_FWD_Switch_Status,
                             Fuel_R_AFT_Switch_Status};
    std::memcpy(b.fuel_switches, fuel, sizeof fuel);
    // Constant content, the same on every export: a 10 followed by fourteen zeros.
    const uint8_t fixed[15] = {10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    std::memcpy(b.fixed_table, fixed, sizeof fixed);
    // The order is not the numeric one: electric pump 2 comes before electric pump 1. Sorting
    // these lines would swap them for every reader.
    b.hyd_switches[0] = ENG_1_HYD_Switch_Status;
    b.hyd_switches[1] = ELEC_2_HYD_Switch_Status;
    b.hyd_switches[2] = ELEC_1_HYD_Switch_Status;
    b.hyd_switches[3] = ENG_2_HYD_Switch_Status;
    b.nose_wheel_steering[0] = Nose_Wheel_Steering_Switch_Status;
    b.nose_wheel_steering[1] = g_nose_steering.lever;
    b.gear_lever = g_gear_lever;
    b.parking_brake = Parking_Brake_Lever_Status;
    b.autobrake = g_autobrake_selector;
    b.gear_warning_cutout = g_gear_warning_cutout_pressed;
}

void fill_cdus(SdkStateBlock& b) {
    for (int c = 0; c < 2; ++c)
        for (int r = 0; r < kCduRows; ++r) std::memcpy(b.cdu_text[c][r], g_cdu_text[c][r], kCduColumns);
    // The sizes come from the block's fields, so the source arrays must be at least as large.
    std::memcpy(b.cdu_size, g_cdu_size, sizeof b.cdu_size);
    std::memcpy(b.cdu_colour, g_cdu_colour, sizeof b.cdu_colour);
}

void fill_state(SdkStateBlock& b) {
    b.valid = 1;
    b.variant = g_variant;
    b.tick = tick_now();
    b.option_unit = g_options.UNIT;
    fill_lights(b);
    fill_electrical_and_engines(b);
    fill_flight_controls_fuel_gear(b);
    b.xpdr_mode = Transponder_Mode_Switch_Status;
    fill_cdus(b);
}

void fill_qv(SdkQvBlock& q) {
    for (int s = 0; s < 2; ++s) {
        // Side 0 looks at display unit 1 and side 1 at unit 3 to learn which EFIS panel feeds it.
        // A value other than 0 or 1 falls back to the side's own panel.
        int32_t panel = g_display_units[s == 0 ? 1 : 3].panel_side[0];
        if (panel > 1 || panel < 0) panel = s;
        bool radio = g_efis_mins_mode[panel] == 0;
        int32_t value = radio ? g_efis_radio_mins[panel] : g_efis_baro_mins[panel];
        bool set = value != -1000;
        // Kind is 1 for radio, 2 for baro and 0 for unset. Radio minimums of 200 export as 1 and
        // 200; a value of -1000 in either mode exports as 0 and -9999.
        q.minimums_kind[s] = set ? (radio ? 1 : 2) : 0;
        q.minimums_value[s] = set ? value : kMinimumsUnset;
    }
}

void fill_multicrew(SdkMulticrewBlock& m) {
    m.efis_baro_std[0] = g_efis_baro_std[0];
    m.efis_baro_std[1] = g_efis_baro_std[1];
}

}  // namespace

void sdk_export_state() {
    fill_state(g_sdk_record);
    // Has to come before publish, which takes the block from g_sdk_state and not from the record.
    std::memcpy(g_sdk_state, &g_sdk_record, sizeof g_sdk_record);
    publish(kBlockSdk, g_sdk_local, g_sdk_state, sizeof g_sdk_record, kStatePadding);

    g_p3dv5_record.option_air_stair = g_options.AirStair;
    g_p3dv5_record.option_high_altitude_landing = g_options.HighAltitudeLandingSwitch;
    publish(kBlockSdkP3dv5, g_sdk_p3dv5_local, &g_p3dv5_record, sizeof g_p3dv5_record, kP3dv5Padding);

    fill_qv(g_qv_record);
    publish(kBlockSdkQv, g_sdk_qv_local, &g_qv_record, sizeof g_qv_record);

    fill_multicrew(g_multicrew_record);
    publish(kBlockSdkMulticrew, g_sdk_multicrew_local, &g_multicrew_record, sizeof g_multicrew_record,
            kMulticrewPadding);
}

void sdk_timer_tick(plat::Window, uint32_t, uintptr_t, uint32_t) {
    // The timer's call comes from outside the frame chain, so it takes the state lock before
    // touching shared state. The mutex is recursive, so a thread that already holds it can enter
    // again.
    std::lock_guard<std::recursive_mutex> lock(g_state_mutex);
    g_tick_samples[0] = g_tick_samples[1];
    g_tick_samples[1] = g_tick_samples[2];
    g_tick_samples[2] = tick_now();
    // Compares the newest sample with the one two ticks older, so one repeat is not a stall: 0,
    // 40, 40 is running, 40, 40, 40 is stalled. The flag also stops the scheduler's frame count.
    g_sim_stalled = g_tick_samples[2] == g_tick_samples[0] ? 1 : 0;
    if (g_sim_stalled) sdk_export_state();
}
