/*
 * Gathers cockpit and system values into four records and copies them to shared memory blocks that
 * other programs can read. Tables of rows, checked at compile time, say where each value comes
 * from and where it lies in its block; copy_rows runs them, while fill_qv works out the minimums
 * by hand. Each record then goes through publish, first to a local copy and from there to the
 * mapped view. A timer watches the simulator tick and runs the export itself while the simulator
 * is stalled. Attaching and detaching set the first word of the main block to 1 and 0.
 */
#include "links/sdk_export.h"
#include "base/load_values.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <type_traits>
#include <utility>

#include "autoflight/alert_annunciators.h"
#include "surveillance/alert_lights.h"
#include "autoflight/autoflight.h"
#include "cdu/screen/cdu_screen.h"
#include "cdu/keys/cdu_key_queue.h"
#include "controls/radios/acp_panel.h"
#include "controls/radios/adf_panel.h"
#include "controls/systems_panels/air_systems_panel.h"
#include "controls/systems_panels/anti_ice_panel.h"
#include "controls/display_controls.h"
#include "controls/mcp/efis_panel.h"
#include "controls/electrical/electrical_panel.h"
#include "controls/systems_panels/engine_apu_panel.h"
#include "controls/systems_panels/fire_panel.h"
#include "systems/air_conditioning.h"
#include "systems/apu.h"
#include "systems/brakes.h"
#include "systems/doors.h"
#include "systems/flaps.h"
#include "systems/flight_controls.h"
#include "systems/fire_protection.h"
#include "controls/systems_panels/flight_control_panel.h"
#include "controls/systems_panels/fuel_panel.h"
#include "systems/fuel.h"
#include "controls/systems_panels/hydraulics_gear_panel.h"
#include "systems/gear.h"
#include "systems/hydraulics.h"
#include "controls/mcp/mcp_engage.h"
#include "controls/systems_panels/irs_panel.h"
#include "controls/systems_panels/levers.h"
#include "systems/lever_records.h"
#include "controls/systems_panels/lights_panel.h"
#include "controls/radios/nav_panel.h"
#include "systems/comm_radios.h"
#include "systems/panel_lighting.h"
#include "systems/radio_panels.h"
#include "controls/panel_switches.h"
#include "controls/radios/rtp_panel.h"
#include "controls/radios/transponder_panel.h"
#include "controls/warning_panel.h"
#include "controls/radios/wxr_panel.h"
#include "displays/display_unit.h"
#include "fmc/route/route_records.h"
#include "sim/gauge_api.h"
#include "sim/module_context.h"
#include "sim/module_context_ops.h"
#include "links/shared_blocks.h"
#include "fmc/core/fmc_values.h"
#include "sim/sim_mirror.h"
#include "systems/irs_model.h"
#include "systems/oxygen.h"
#include "systems/pressurisation.h"
#include "state/options.h"
#include "sim/module_entry.h"
#include "base/numeric.h"
#include "systems/radio_panel_power.h"

// Kept between exports. The rows overwrite just the bytes they cover, so values that other code
// places in uncovered fields, such as display_switches[0], [1] and [4], survive and are exported
// with the rest.
SdkStateBlock g_sdk_record;
uint8_t g_sdk_p3dv5_local[sizeof(SdkP3dv5Block)];
uint8_t g_sdk_qv_local[sizeof(SdkQvBlock)];
uint8_t g_sdk_multicrew_local[sizeof(SdkMulticrewBlock)];
// The lighting state after its conversion to the block's field type. It is refreshed by each
// export, even when the P3dv5 block has no view.
int32_t g_sdk_panel_lighting;

namespace {

// Pairs of offset and size in bytes. Each list must ascend without overlaps, because copy_fields
// subtracts the end of one gap from the start of the next in unsigned arithmetic, and a list out
// of order would wrap to a huge length.
constexpr SdkPadding kStatePadding[] = {{54, 2},  {74, 6},  {98, 6},    {150, 2},   {167, 1},   {769, 3},
                                        {793, 7}, {899, 1}, {3116, 4}, {3180, 4}, {3234, 6}};
constexpr SdkPadding kP3dv5Padding[] = {{4, 4}, {58, 6}, {161, 7}};
constexpr SdkPadding kMulticrewPadding[] = {{27, 1}, {43, 5}};
// Exported instead of the internal unset mark of -1000, which fill_qv tests for.
constexpr int32_t kMinimumsUnset = -9999;

// These records are filled on each export whether or not their blocks are open; publish alone
// decides if they go any further.
SdkP3dv5Block g_p3dv5_record;
SdkQvBlock g_qv_record;
SdkMulticrewBlock g_multicrew_record;
// The last three timer samples, oldest first. Element 2 also serves as the fallback of tick_now
// when the simulator's value is not finite.
int32_t g_tick_samples[3];

// Copies the record's bytes that are not padding; the padding keeps what the destination holds.
template <size_t N>
void copy_fields(uint8_t* to, const void* record, size_t size, const SdkPadding (&pads)[N]) {
    const uint8_t* from = static_cast<const uint8_t*>(record);
    // The first byte not yet handled. With kP3dv5Padding the loop copies bytes 0 to 3, 8 to 57 and
    // 64 to 160, and the last memcpy takes whatever follows from byte 168.
    size_t at = 0;
    for (const SdkPadding& p : pads) {
        std::memcpy(to + at, from + at, p.offset - at);
        at = size_t{p.offset} + p.size;
    }
    std::memcpy(to + at, from + at, size - at);
}
// Chosen by publish when it is given no padding list, as for the quick-view block: the whole
// record is copied.
void copy_fields(uint8_t* to, const void* record, size_t size) { std::memcpy(to, record, size); }

// The block only when its local copy and its view exist; local first, then the view from it.
template <typename... Pads>
void publish(SharedBlockId id, uint8_t* local, const void* record, size_t size, const Pads&... pads) {
    uint8_t* view = g_shared_blocks[id].view;
    // Without a view the local copy is left alone too, so the local copy never runs ahead of a
    // block that is not open.
    if (!local || !view) return;
    copy_fields(local, record, size, pads...);
    // Taken from the local copy and not from the record, so both hold the same field bytes. The
    // same padding list is applied again, because the view's padding must also keep its own
    // contents.
    copy_fields(view, local, size, pads...);
}

// The tick as a 32-bit counter gives it: past 2^31 (years of ticks) it wraps and goes on moving, so the stall
// test still sees a running simulator.
int32_t tick_now() {
    const double t = g_tok_tick18.value.n;
    // Repeating the last timer sample makes a lasting NaN or infinity look like a tick that stands
    // still, so the stall test in sdk_timer_tick eventually fires. It also keeps a non-finite
    // value out of the casts below.
    if (!std::isfinite(t)) return g_tick_samples[2];
    // Reduced into the range of 32 bits before the cast, since converting a larger double to
    // uint32_t is undefined. A tick of 4294967301 becomes 5.
    const double wrapped = std::fmod(std::trunc(t), 4294967296.0);
    // fmod keeps the sign of its input, so a negative remainder is lifted by 2^32 first: -1
    // becomes 4294967295 and ends as -1 again. A tick of 3000000000 comes out as -1294967296.
    return static_cast<int32_t>(static_cast<uint32_t>(wrapped < 0.0 ? wrapped + 4294967296.0 : wrapped));
}

struct SdkRow;
// How a row's values are written into the block.
using SdkForm = void (*)(uint8_t* block, const SdkRow& row);

// `count` values taken `from_step` bytes apart in their records and laid `to_step` bytes apart in the block,
// each `width` bytes wide there.
struct SdkRow {
    // Byte offset of the first value in the block. The offset, count and steps are held in 16
    // bits, and the row builders cast to that width, so blocks and record strides must stay below
    // 65536 bytes.
    uint16_t offset;
    uint16_t count;
    // A step larger than the value's width lays the values down a column of a two-dimensional
    // field instead of side by side.
    uint16_t to_step;
    // In bytes, not elements. Giving the size of a whole struct picks the same member out of each
    // struct of an array.
    uint16_t from_step;
    // Read only by rows_apart. The forms take their width from their template argument or from the
    // value itself, so a row written by hand must state the same width here as its form writes.
    uint16_t width;
    // Address of the first value, fixed at compile time, while the value behind it is read afresh
    // on each export. It is null for the tick and reset-button rows, whose forms find their own
    // sources.
    const void* from;
    SdkForm form;
};

// Each value as an assignment to the block's field converts it.
template <typename To, typename From>
void as_value(uint8_t* block, const SdkRow& row) {
    const uint8_t* from = static_cast<const uint8_t*>(row.from);
    for (size_t i = 0; i < row.count; ++i) {
        // Read through a typed pointer, so the start address and the step must keep each value
        // aligned for From. The cast follows the language's rules: a fractional value going into
        // an integer field is cut toward zero.
        const To v = static_cast<To>(*reinterpret_cast<const From*>(from + i * row.from_step));
        // memcpy is used because the block is addressed by byte offset, and it makes no demand on
        // alignment.
        std::memcpy(block + row.offset + i * row.to_step, &v, sizeof v);
    }
}

// The records' bytes as they lie.
template <size_t N>
void as_bytes(uint8_t* block, const SdkRow& row) {
    const uint8_t* from = static_cast<const uint8_t*>(row.from);
    for (size_t i = 0; i < row.count; ++i)
        std::memcpy(block + row.offset + i * row.to_step, from + i * row.from_step, N);
}

void as_tick(uint8_t* block, const SdkRow& row) {
    // Uses the same reduction as the stall test, so the exported tick wraps exactly as the samples
    // do. The row's from pointer is not touched.
    const int32_t tick = tick_now();
    std::memcpy(block + row.offset, &tick, sizeof tick);
}

// Each side's press-to-reset buttons as bits: autopilot 1, autothrottle 2, FMC 4.
void as_reset_bits(uint8_t* block, const SdkRow& row) {
    // Built from three separate button arrays, which a single source pointer could not describe.
    // With autopilot and FMC pressed and autothrottle released, the side's byte is 1 + 4 = 5.
    for (int s = 0; s < row.count; ++s)
        block[row.offset + s * row.to_step] =
            static_cast<uint8_t>((g_ap_reset_light[s].pressed ? 1 : 0) | (g_at_reset_light[s].pressed ? 2 : 0) |
                                 (g_fmc_alert_reset[s].pressed ? 4 : 0));
}

// To is the block's field type and From the source's, and together they pick the as_value
// instance. Left at their defaults, the steps describe two tightly packed arrays; pass from_step
// when the source is a struct member, and to_step as well when the target is a column.
template <typename To, typename From>
constexpr SdkRow value_row(size_t offset, const From* from, size_t count = 1, size_t from_step = sizeof(From),
                           size_t to_step = sizeof(To)) {
    return {static_cast<uint16_t>(offset), static_cast<uint16_t>(count), static_cast<uint16_t>(to_step),
            static_cast<uint16_t>(from_step), sizeof(To), from, &as_value<To, From>};
}

// The block side is packed, with a step of N, while the source step may be larger. The CDU text
// uses this to leave out the byte that ends each source row. No conversion takes place, so source
// and field must share one layout.
template <size_t N>
constexpr SdkRow bytes_row(size_t offset, const void* from, size_t count = 1, size_t from_step = N) {
    return {static_cast<uint16_t>(offset), static_cast<uint16_t>(count), static_cast<uint16_t>(N),
            static_cast<uint16_t>(from_step), N, from, &as_bytes<N>};
}

void copy_rows(uint8_t* block, const SdkRow* rows, size_t n) {
    // Each form receives its own row and so finds its offset, count and steps there. The block
    // pointer must be the start of the block, as the offsets count from it.
    for (const SdkRow* r = rows; r != rows + n; ++r) r->form(block, *r);
}

// The element type of a block's field, converted to by a value row.
#define SDK_FIELD_TYPE(Block, field) \
    std::remove_all_extents_t<std::remove_cvref_t<decltype(std::declval<Block&>().field)>>
// A field (or its first element) from a record: count, the record's step and the block's step may follow.
#define SDK_VALUE(Block, field, from, ...) \
    value_row<SDK_FIELD_TYPE(Block, field)>(offsetof(Block, field), &(from) __VA_OPT__(, ) __VA_ARGS__)
// N bytes copied as they lie; count and the record's step may follow.
#define SDK_BYTES(Block, field, n, from, ...) bytes_row<n>(offsetof(Block, field), (from) __VA_OPT__(, ) __VA_ARGS__)
#define S_VALUE(field, from, ...) SDK_VALUE(SdkStateBlock, field, from __VA_OPT__(, ) __VA_ARGS__)
// The width comes from the block's field, not from the source, which therefore has to hold at
// least that many bytes. The source arrives as an untyped pointer, so the compiler does not
// compare the two sizes.
#define S_BYTES(field, from) SDK_BYTES(SdkStateBlock, field, sizeof(SdkStateBlock::field), from)

// A named constant because a row needs an address to read from. Each export thus writes 1 into the
// valid field again.
constexpr int32_t kValid = 1;
constexpr uint8_t kFixedTable[15] = {10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
// Distance in bytes between neighbouring keys of one panel, for rows that walk through the keys
// and not through the panels.
constexpr size_t kButton = sizeof(PushButton);

// Where a field is a table with a column per panel or side, the row names the column's first cell
// and steps by the column count. For example, the row for rtp[5][1] reads lamps 0 to 5 of panel 1
// one byte apart and writes them kRtpCount bytes apart, into rtp[5][1] to rtp[10][1]; lamp 6 goes
// to rtp[18] by another row. When adding a row, count in values and give steps in bytes.
constexpr SdkRow kStateRows[] = {
    S_VALUE(valid, kValid),
    S_VALUE(variant, g_variant),
    {offsetof(SdkStateBlock, tick), 1, 4, 0, 4, nullptr, &as_tick},
    S_VALUE(option_unit, g_options.UNIT),
    // Lights: lights test, landing 1/2, turnoff 1/2, taxi, logo, position, anti-collision, wing, wheel well.
    S_VALUE(exterior_lights[0], Lights_Test_Status),
    S_VALUE(exterior_lights[1], Landing_Light_1_Switch_Status),
    S_VALUE(exterior_lights[2], Landing_Light_2_Switch_Status),
    S_VALUE(exterior_lights[3], Runway_Turnoff_Light_1_Switch_Status),
    S_VALUE(exterior_lights[4], Runway_Turnoff_Light_2_Switch_Status),
    S_VALUE(exterior_lights[5], Taxi_Light_Switch_Status),
    S_VALUE(exterior_lights[6], Logo_Light_Switch_Status),
    S_VALUE(exterior_lights[7], Position_Light_Switch_Status),
    S_VALUE(exterior_lights[8], Anti_Collision_Light_Switch_Status),
    S_VALUE(exterior_lights[9], Wing_Light_Switch_Status),
    S_VALUE(exterior_lights[10], Wheel_Well_Light_Switch_Status),
    S_VALUE(option_landing_alternate_flash, g_options.LandingLlightAlternateFlash),
    S_VALUE(dome_light, Dome_Light_Switch_Status),
    S_VALUE(emergency_light, Emergency_Light_Switch_Status),
    S_VALUE(no_smoking, No_Smoking_Switch_Status),
    S_VALUE(fasten_belts, Fasten_Belts_Switch_Status),
    S_VALUE(panel_lights[0], CAPT_Main_Panel_Light_Switch_Status),
    S_VALUE(panel_lights[1], FO_Main_Panel_Light_Switch_Status),
    S_VALUE(panel_lights[4], Aft_Electronics_Flood_Light_Switch_Status),
    S_VALUE(panel_lights[5], Aft_Electronics_Panel_Light_Switch_Status),
    S_VALUE(aural_value, g_oxygen_pressure),
    S_VALUE(oxygen, Oxygen_Switch_Status),
    S_VALUE(elt, ELT_Switch_Status),
    S_VALUE(cb_light, CB_Light_Control_Status),
    S_VALUE(ovht_panel_light, OVHT_Panel_Light_Control_Status),
    S_VALUE(door_lock, Door_Lock_Selector_Status),
    S_BYTES(door_indications, g_door_lamps),
    S_VALUE(option_auto_off_taxi, g_options.AutoOffTaxiLlight),

    // Electrical, engines, APU and fire.
    S_VALUE(ac_meters, AC_Meters_Selector_Status),
    S_VALUE(dc_meters, DC_Meters_Selector_Status),
    S_VALUE(battery, Battery_Switch_Status),
    S_VALUE(cab_util, CAB_UTIL_Switch_Status),
    S_VALUE(ife_pass_seat, IFE_PASS_SEAT_Switch_Status),
    S_VALUE(standby_power, STANDBY_POWER_Switch_Status),
    S_VALUE(ground_power, g_grd_power_switch),
    S_VALUE(bus_transfer, Bus_Transfer_Switches_Status),
    S_VALUE(generator_switches[0], g_gen_switch[0], 2),
    S_VALUE(generator_switches[2], g_apu_gen_switch[0], 2),
    S_VALUE(ground_service, Ground_Service_Switch_Status),
    S_VALUE(ignition_select, Ignition_Select_Switch_Status),
    S_VALUE(engine_start[0], Engine_1_Start_Switch_Status),
    S_VALUE(engine_start[1], Engine_2_Start_Switch_Status),
    S_VALUE(start_levers[0], Engine_1_Start_Lever_Status),
    S_VALUE(start_levers[1], Engine_2_Start_Lever_Status),
    S_VALUE(eec[0], EEC_1_Switch_Status),
    S_VALUE(eec[1], EEC_2_Switch_Status),
    S_VALUE(fuel_flow_switch, g_fuel_flow_switch),
    S_VALUE(apu_switch, APU_Switch_Status),
    S_VALUE(apu_fire, APU_Fire_Switch_Status),
    S_VALUE(engine_fire[0], Engine_1_Fire_Switch_Status),
    S_VALUE(engine_fire[1], Engine_2_Fire_Switch_Status),
    S_VALUE(ovht_det[0], OVHT_DET_1_Switch_Status),
    S_VALUE(ovht_det[1], OVHT_DET_2_Switch_Status),
    S_VALUE(cargo_fire[0], FWD_Cargo_FIRE_Switch_Status),
    S_VALUE(cargo_fire[1], AFT_Cargo_FIRE_Switch_Status),
    S_VALUE(cargo_fire[2], CARGO_FIRE_Discharge_Switch_Status),
    S_VALUE(det_select[0], DET_Select_1_Switch_Status),
    S_VALUE(det_select[1], DET_Select_2_Switch_Status),
    S_VALUE(apu_indications[0], g_apu_light_level[0], 4),
    S_VALUE(fire_indications[0], g_fire_lamps[0], kFireLampCount),

    // Flight controls, fuel, hydraulics and gear.
    S_VALUE(flight_control_pairs[0], Flight_Control_A_Switch_Status),
    S_VALUE(flight_control_pairs[2], Flight_Control_B_Switch_Status),
    S_VALUE(flight_control_pairs[4], Spoiler_A_Switch_Status),
    S_VALUE(flight_control_pairs[6], Spoiler_B_Switch_Status),
    S_VALUE(flight_control_pairs[8], Altn_Flap_Master_Switch_Status),
    S_VALUE(altn_flap, g_altn_flap_switch),
    S_VALUE(yaw_damper, Yaw_Damper_Switch_Status),
    S_VALUE(trim_pairs[0], Stab_Trim_Primary_Switch_Status),
    S_VALUE(trim_pairs[2], Stab_Trim_Backup_Switch_Status),
    S_VALUE(trim_pairs[4], Stabilizer_Trim_Override_Switch_Status),
    S_VALUE(flap_lever, g_flap_lever),
    S_VALUE(flaps_indications[0], g_le_flaps_left_lamp),
    S_VALUE(flaps_indications[1], g_le_flaps_right_lamp),
    S_VALUE(flaps_indications[2], g_le_slats_left_lamp),
    S_VALUE(flaps_indications[3], g_le_slats_right_lamp),
    S_VALUE(flaps_indications[4], g_auto_slat_fail_lamp),
    S_VALUE(stab_trim, g_trim_units),
    S_VALUE(speedbrake_lever, g_speedbrake_lever),
    S_VALUE(elevator_jam, Elevator_Jam_Landing_Assist_Switch_Status),
    S_VALUE(fuel_switches[0], Fuel_Crossfeed_Selector_Status),
    S_VALUE(fuel_switches[1], Fuel_CENTER_L_Switch_Status),
    S_VALUE(fuel_switches[2], Fuel_CENTER_R_Switch_Status),
    S_VALUE(fuel_switches[3], Fuel_L_AFT_Switch_Status),
    S_VALUE(fuel_switches[4], Fuel_L_FWD_Switch_Status),
    S_VALUE(fuel_switches[5], Fuel_R_FWD_Switch_Status),
    S_VALUE(fuel_switches[6], Fuel_R_AFT_Switch_Status),
    S_VALUE(fuel_indications_1[0], g_lamp_eng_valve_closed[0], 2),
    S_VALUE(fuel_indications_1[2], g_lamp_spar_valve_closed[0], 2),
    S_VALUE(fuel_indications_1[4], g_lamp_filter_bypass[0], 2),
    S_VALUE(fuel_indications_1[6], g_lamp_xfeed_valve_open),
    // The LOW PRESSURE lamps in the order of their switches.
    S_VALUE(fuel_indications_2[0], g_lamp_ctr_l_low_press),
    S_VALUE(fuel_indications_2[1], g_lamp_ctr_r_low_press),
    S_VALUE(fuel_indications_2[2], g_lamp_l_aft_low_press),
    S_VALUE(fuel_indications_2[3], g_lamp_l_fwd_low_press),
    S_VALUE(fuel_indications_2[4], g_lamp_r_fwd_low_press),
    S_VALUE(fuel_indications_2[5], g_lamp_r_aft_low_press),
    S_BYTES(fixed_table, kFixedTable),
    S_VALUE(hyd_switches[0], ENG_1_HYD_Switch_Status),
    S_VALUE(hyd_switches[1], ELEC_2_HYD_Switch_Status),
    S_VALUE(hyd_switches[2], ELEC_1_HYD_Switch_Status),
    S_VALUE(hyd_switches[3], ENG_2_HYD_Switch_Status),
    S_BYTES(hyd_indications, g_hyd_lamps),
    S_BYTES(gear_indications_1, g_gear_lamps),
    S_BYTES(gear_indications_2, g_gear_lamps + sizeof(SdkStateBlock::gear_indications_1)),
    S_VALUE(nose_wheel_steering[0], Nose_Wheel_Steering_Switch_Status),
    S_VALUE(nose_wheel_steering[1], g_nose_steering.lever),
    S_VALUE(gear_lever, g_gear_lever),
    S_VALUE(parking_brake, Parking_Brake_Lever_Status),
    S_VALUE(parking_brake_indication, g_lamp_parking_brake),
    S_VALUE(brake_accumulator, g_brake_pressure_gauge),
    S_VALUE(autobrake, g_autobrake_selector),
    S_VALUE(autobrake_indications[0], g_lamp_autobrake_disarm),
    S_VALUE(autobrake_indications[1], g_lamp_antiskid_inop),
    S_VALUE(gear_warning_cutout, g_gear_warning_cutout_pressed),

    // Air conditioning, pressurisation, anti-ice and wipers.
    S_VALUE(air_temp_source, Air_Temperature_Source_Selector_Status),
    S_VALUE(trim_air, Trim_Air_Switch_Status),
    S_BYTES(temp_selectors, Temperature_Selector_Status),
    S_VALUE(recirc_fans[0], RecircFan_Switch_1_Status),
    S_VALUE(recirc_fans[1], RecircFan_Switch_2_Status),
    S_VALUE(packs[0], Pack_Switch_1_Status),
    S_VALUE(packs[1], Pack_Switch_2_Status),
    S_VALUE(trip_reset, g_trip_reset_button.pressed),
    S_VALUE(engine_bleeds[0], Engine_Bleed_Air_Switch_1_Status),
    S_VALUE(engine_bleeds[1], Engine_Bleed_Air_Switch_2_Status),
    S_VALUE(apu_bleed, APU_Bleed_Air_Switch_Status),
    S_VALUE(isolation_valve, Isolation_Valve_Switch_Status),
    S_VALUE(air_cond_value, g_air_temp_indicator),
    S_BYTES(zone_values, g_lamp_zone_temp),
    S_VALUE(air_cond_indication, g_lamp_dual_bleed),
    S_VALUE(air_cond_pair[0], g_duct_pressure_needle[0], 2),
    S_VALUE(air_cond_indication_2, g_trim_air_on),
    SDK_BYTES(SdkStateBlock, air_cond_arrays[0], 2, g_lamp_bleed_trip_off),
    SDK_BYTES(SdkStateBlock, air_cond_arrays[1], 2, g_lamp_wing_body_ovht),
    SDK_BYTES(SdkStateBlock, air_cond_arrays[2], 2, g_lamp_pack),
    S_VALUE(press_indications[0], g_lamp_auto_fail),
    S_VALUE(press_indications[1], g_lamp_altn),
    S_VALUE(press_indications[2], g_lamp_manual),
    S_VALUE(press_indications[3], g_lamp_off_sched_descent),
    S_BYTES(air_cond_indications_3, g_flt_alt_digit),
    S_BYTES(air_cond_indications_4, g_land_alt_digit),
    S_VALUE(flt_alt_counter, g_flt_alt_detent),
    S_VALUE(land_alt_counter, g_land_alt_detent),
    S_VALUE(press_value, g_outflow_indicator),
    S_VALUE(cooling_indications[0], g_lamp_cooling_off[0], 2),
    S_VALUE(cooling_indications[2], g_lamp_cooling_aux),
    S_VALUE(press_values[0], g_cabin_altitude),
    S_VALUE(press_values[1], g_cabin_vs),
    S_VALUE(press_values[2], g_cabin_diff),
    S_VALUE(outflow_switch, g_outflow_valve_switch),
    S_VALUE(press_mode, Pressurization_Mode_Selector_Status),
    S_VALUE(cooling_supply, Equipment_COOLING_SUPPLY_Switch_Status),
    S_VALUE(cooling_exhaust, Equipment_COOLING_EXHAUST_Switch_Status),
    S_VALUE(alt_horn_cutout, g_alt_horn_cutout.pressed),
    S_VALUE(high_altitude_landing, High_Altitude_Landing_Switch_Status),
    S_VALUE(option_ice_detector, g_options.IceDetectorSystem),
    S_VALUE(window_heat_test, g_window_heat_test),
    S_BYTES(window_heat, Window_Heat_Switch_Status),
    S_VALUE(probe_heat[0], Probe_Heat_Switch_1_Status),
    S_VALUE(probe_heat[1], Probe_Heat_Switch_2_Status),
    S_VALUE(wing_anti_ice, Wing_AntiIce_Switch_Status),
    S_VALUE(engine_anti_ice[0], Eng_1_AntiIce_Switch_Status),
    S_VALUE(engine_anti_ice[1], Eng_2_AntiIce_Switch_Status),
    S_VALUE(wipers[0], Wiper_L_Switch_Status),
    S_VALUE(wipers[1], Wiper_R_Switch_Status),

    // The radio tuning panels, a column per panel.
    S_VALUE(rtp[0][0], g_rtp_buttons[0][kRtpOff].pressed, kRtpCount, sizeof g_rtp_buttons[0]),
    S_VALUE(rtp[2][0], g_rtp_buttons[0][kRtpTfr].pressed, kRtpCount, sizeof g_rtp_buttons[0]),
    S_VALUE(rtp[3][0], g_rtp_outer_detent[0], kRtpCount),
    S_VALUE(rtp[4][0], g_rtp_inner_detent[0], kRtpCount),
    S_VALUE(rtp[17][0], g_rtp_hf_sens[0], kRtpCount),
    S_VALUE(rtp[5][0], g_rtp_lamps[0][0], 6, 1, kRtpCount),
    S_VALUE(rtp[5][1], g_rtp_lamps[1][0], 6, 1, kRtpCount),
    S_VALUE(rtp[5][2], g_rtp_lamps[2][0], 6, 1, kRtpCount),
    S_VALUE(rtp[18][0], g_rtp_lamps[0][6], kRtpCount, sizeof g_rtp_lamps[0]),
    S_VALUE(rtp[19][0], g_rtp_display[0][0], kRtpDisplaySize, 1, kRtpCount),
    S_VALUE(rtp[19][1], g_rtp_display[1][0], kRtpDisplaySize, 1, kRtpCount),
    S_VALUE(rtp[19][2], g_rtp_display[2][0], kRtpDisplaySize, 1, kRtpCount),
    // IRS: the mode select unit's lights per IRS, the GPS, ILS and MMR lights, then the display unit's cells and
    // markers: left sign and five digits, right sign and six digits, three left and three right markers.
    S_VALUE(irs_switch, IRS_Switch_Status),
    S_VALUE(dspl_sel, DSPL_SEL_Switch_Status),
    S_VALUE(sys_dspl, SYS_DSPL_Switch_Status),
    S_VALUE(irs_mode[0], IRS_Mode_Switch_Status[0], 2),
    S_VALUE(irs_keys[0], g_isdu_clr_light),
    S_VALUE(irs_keys[1], g_isdu_ent_light),
    S_VALUE(irs_keys[2], g_irs_digit_keys[0].pressed, 10, sizeof g_irs_digit_keys[0]),
    SDK_BYTES(SdkStateBlock, irs_indications[0], 2, g_irs_align_light),
    SDK_BYTES(SdkStateBlock, irs_indications[2], 2, g_irs_on_dc_light),
    SDK_BYTES(SdkStateBlock, irs_indications[4], 2, g_irs_fault_light),
    SDK_BYTES(SdkStateBlock, irs_indications[6], 2, g_irs_dc_fail_light),
    S_VALUE(irs_indications[8], g_gps_light),
    S_VALUE(irs_indications[9], g_ils_light),
    S_VALUE(irs_indications[10], g_mmr_light),
    SDK_BYTES(SdkStateBlock, irs_indications[11], 6, g_isdu_left_cells),
    SDK_BYTES(SdkStateBlock, irs_indications[17], 7, g_isdu_right_cells),
    SDK_BYTES(SdkStateBlock, irs_indications[24], 3, g_isdu_left_markers),
    SDK_BYTES(SdkStateBlock, irs_indications[27], 3, g_isdu_right_markers),
    // ADF, NAV, weather radar and transponder, a column per side.
    S_VALUE(adf_tone, ADF_Tone_Switch_Status),
    S_VALUE(adf_test[0], g_adf_test[0].pressed, 2, sizeof g_adf_test[0]),
    S_VALUE(adf_mode[0], ADF_Mode_Switch_Status[0], 2),
    S_VALUE(nav_buttons[0][0], g_nav_keys[0][kNavKeyTfr].pressed, 2, sizeof g_nav_keys[0]),
    S_VALUE(nav_buttons[1][0], g_nav_keys[0][kNavKeyTest].pressed, 2, sizeof g_nav_keys[0]),
    S_VALUE(nav_buttons[2][0], g_nav_keys[0][kNavKeyModeUp].pressed, 2, sizeof g_nav_keys[0]),
    S_VALUE(nav_buttons[3][0], g_nav_keys[0][kNavKeyModeDown].pressed, 2, sizeof g_nav_keys[0]),
    S_VALUE(nav_keys[0][0], g_nav_keys[0][0].pressed, kNavKeyClr + 1, kButton, 2),
    S_VALUE(nav_keys[0][1], g_nav_keys[1][0].pressed, kNavKeyClr + 1, kButton, 2),
    S_VALUE(wxr_gain[0], g_wxr_gain[0], 2),
    S_VALUE(wxr_altitude_counter[0], g_wxr_alt_detent[0], 2),
    S_VALUE(wxr_mode[0], g_wxr_mode[0], 2),
    S_VALUE(xpdr_mode, Transponder_Mode_Switch_Status),
    S_VALUE(xpdr_test, g_xpdr_test.pressed),
    S_VALUE(xpdr_selector, Transponder_Selector_Status),
    S_VALUE(tcas_airspace, Transponder_TCAS_Airspace_Selector_Status),
    S_VALUE(xpdr_keys[0], g_xpdr_keys[0].pressed, 8, sizeof g_xpdr_keys[0]),
    S_VALUE(xpdr_keys[8], g_xpdr_clr.pressed),
    S_VALUE(xpdr_alt_source, Transponder_Alt_Source_Selector_Status),
    S_VALUE(xpdr_reply, Transponder_Reply_Selector_Status),
    S_VALUE(xpdr_indications[0], g_xpdr_fail_lamp),
    S_VALUE(xpdr_indications[1], g_xpdr_ident.pressed),
    S_VALUE(xpdr_indications[2], g_xpdr_display.digits[0], 4),
    S_VALUE(xpdr_indications[6], g_xpdr_display.state),
    // The ADF windows' cells, a column per window.
    S_VALUE(adf_cells[0][0], g_adf_panel_display[0].digits[0], 2, sizeof(AdfPanelDisplay)),
    S_VALUE(adf_cells[1][0], g_adf_panel_display[0].digits[1], 2, sizeof(AdfPanelDisplay)),
    S_VALUE(adf_cells[2][0], g_adf_panel_display[0].digits[2], 2, sizeof(AdfPanelDisplay)),
    S_VALUE(adf_cells[3][0], g_adf_panel_display[0].digits[3], 2, sizeof(AdfPanelDisplay)),
    S_VALUE(adf_cells[4][0], g_adf_panel_display[0].digits[4], 2, sizeof(AdfPanelDisplay)),
    S_VALUE(adf_cells[5][0], g_adf_panel_display[0].ant, 2, sizeof(AdfPanelDisplay)),
    S_VALUE(adf_cells[6][0], g_adf_panel_display[0].adf, 2, sizeof(AdfPanelDisplay)),
    S_VALUE(adf_cells[7][0], g_adf_panel_display[0].test_segments[0], 2, sizeof(AdfPanelDisplay)),
    S_VALUE(adf_cells[8][0], g_adf_panel_display[0].test_segments[1], 2, sizeof(AdfPanelDisplay)),
    S_VALUE(adf_cells[9][0], g_adf_panel_display[0].test_segments[2], 2, sizeof(AdfPanelDisplay)),
    S_VALUE(adf_cells[10][0], g_adf_panel_display[0].shown, 2, sizeof(AdfPanelDisplay)),
    // The NAV windows' cells, a column per window: captain active, standby, first officer active, standby.
    S_VALUE(nav_freq_types[0][0], g_nav_panel_display[0][0].type, 4, sizeof(NavPanelDisplay)),
    S_VALUE(nav_freq_types[1][0], g_nav_panel_display[0][0].digits[0], 4, sizeof(NavPanelDisplay)),
    S_VALUE(nav_freq_types[2][0], g_nav_panel_display[0][0].digits[1], 4, sizeof(NavPanelDisplay)),
    S_VALUE(nav_freq_types[3][0], g_nav_panel_display[0][0].digits[2], 4, sizeof(NavPanelDisplay)),
    S_VALUE(nav_freq_types[4][0], g_nav_panel_display[0][0].digits[3], 4, sizeof(NavPanelDisplay)),
    S_VALUE(nav_freq_types[5][0], g_nav_panel_display[0][0].digits[4], 4, sizeof(NavPanelDisplay)),
    S_VALUE(nav_freq_types[6][0], g_nav_panel_display[0][0].point, 4, sizeof(NavPanelDisplay)),
    S_VALUE(nav_freq_types[7][0], g_nav_panel_display[0][0].test_cell, 4, sizeof(NavPanelDisplay)),
    S_VALUE(nav_freq_types[8][0], g_nav_panel_display[0][0].test_flag, 4, sizeof(NavPanelDisplay)),
    S_VALUE(wxr_system, g_wxr_system),

    // Audio control panels.
    S_BYTES(acp_alt_norm, ACP_AltNorm_Switch_Status),
    S_BYTES(acp_filter, ACP_Filter_Switch_Status),
    SDK_BYTES(SdkStateBlock, acp_arrays[2], sizeof(SdkStateBlock::acp_arrays[2]), g_acp_ptt),
    S_BYTES(acp_receiver_switches, ACP_RVC_Switch_Status),
    S_BYTES(acp_receiver_indications, g_acp_receiver_lamp),
    S_BYTES(acp_transmitters, ACP_Transmitter_Switch_Status),
    S_BYTES(acp_receiver_knobs, g_acp_receiver_volume),

    // The MCP windows' digit cells as the autoflight step left them; the alert lights as the crew sees them,
    // then their test switches and press-to-reset buttons.
    SDK_BYTES(SdkStateBlock, autoflight_indications, sizeof g_mcp_windows, &g_mcp_windows),
    S_VALUE(alert_annunciators[0][0], g_ap_light_out[0], 2),
    S_VALUE(alert_annunciators[1][0], g_at_light_out[0], 2),
    S_VALUE(alert_annunciators[2][0], g_fmc_light_out[0], 2),
    S_VALUE(alert_annunciators[3][0], g_afs_test_switch[0], 2),
    {offsetof(SdkStateBlock, alert_annunciators[4][0]), 2, 1, 0, 1, nullptr, &as_reset_bits},

    // Displays and warnings. Source, control panel and ISFD brightness (0, 1, 4) belong to the instrument
    // switches.
    S_VALUE(display_switches[2], CAPT_Display_Selector_Switch_Status),
    S_VALUE(display_switches[3], FO_Display_Selector_Switch_Status),
    S_VALUE(display_switches[5], CAPT_OUTBD_Brightness_Switch_Status),
    S_VALUE(display_switches[6], CAPT_OUTBD_RADAR_Brightness_Switch_Status),
    S_VALUE(display_switches[7], CAPT_INBD_Brightness_Switch_Status),
    S_VALUE(display_switches[8], CAPT_INBD_RADAR_Brightness_Switch_Status),
    S_VALUE(display_switches[9], FO_OUTBD_Brightness_Switch_Status),
    S_VALUE(display_switches[10], FO_OUTBD_RADAR_Brightness_Switch_Status),
    S_VALUE(display_switches[11], FO_INBD_Brightness_Switch_Status),
    S_VALUE(display_switches[12], FO_INBD_RADAR_Brightness_Switch_Status),
    S_VALUE(panel_lights[2], Main_Background_Panel_Light_Switch_Status),
    S_VALUE(panel_lights[3], AFDS_Flood_Panel_Light_Switch_Status),
    S_VALUE(display_selectors[0], CAPT_SELECTOR_Outer_Status),
    S_VALUE(display_selectors[1], g_selector_inner[0]),
    S_VALUE(display_selectors[2], g_selector_sel[0].pressed),
    S_VALUE(display_selectors[3], FO_SELECTOR_Outer_Status),
    S_VALUE(display_selectors[4], g_selector_inner[1]),
    S_VALUE(display_selectors[5], g_selector_sel[1].pressed),
    S_VALUE(display_buttons[0], g_eng_tfr_button.pressed),
    S_VALUE(display_buttons[1], g_mfd_eng_button.pressed),
    S_VALUE(display_buttons[2], g_mfd_sys_button.pressed),
    S_VALUE(display_buttons[3], g_mfd_info_button.pressed),
    S_VALUE(display_buttons[4], g_mfd_cr_button.pressed),
    S_VALUE(flight_recorder, Flight_Recorder_Switch_Status),
    S_VALUE(chrono_buttons[0], g_chrono_button[0].pressed, 2, sizeof g_chrono_button[0]),
    S_BYTES(alerts_array, g_fire_warn_lights),
    S_BYTES(master_caution, g_master_caution_lights),
    S_BYTES(alerts_indications, g_system_annunciator_lights),
    S_BYTES(alerts_arrays[0], g_takeoff_config_lights),
    S_BYTES(alerts_arrays[1], g_cabin_altitude_lights),
    S_VALUE(annunciator_recall[0], g_recall_button[0].state, 2, sizeof g_recall_button[0]),
    S_VALUE(gpws_switches[0], g_gpws_inhibit[0].state, kGpwsInhibitCount, sizeof g_gpws_inhibit[0]),
    S_VALUE(gpws_switches[4], g_gpws_test_button),

    // The CDUs: their rows without the terminating NUL.
    SDK_BYTES(SdkStateBlock, cdu_text, kCduColumns, g_cdu_text, 2 * kCduRows, sizeof g_cdu_text[0][0]),
    S_BYTES(cdu_size, g_cdu_size),
    S_BYTES(cdu_colour, g_cdu_colour),
    S_BYTES(cdu_brightness, g_cdu_brightness),
};

// The screen frame's bezel follows the state as this block carries it to the simulator's own panel.
constexpr SdkRow kP3dv5Rows[] = {
    SDK_VALUE(SdkP3dv5Block, lighting_state, g_gauge_lighting_mode),
    SDK_VALUE(SdkP3dv5Block, option_air_stair, g_options.AirStair),
    SDK_VALUE(SdkP3dv5Block, option_high_altitude_landing, g_options.HighAltitudeLandingSwitch),
    SDK_VALUE(SdkP3dv5Block, irs_value, g_isdu_brightness),
};

// The three speeds travel beside separate flags, so a reader can tell a speed that has been set
// from a leftover number without relying on a special value.
constexpr SdkRow kMulticrewRows[] = {
    SDK_VALUE(SdkMulticrewBlock, v1, g_v1),
    SDK_VALUE(SdkMulticrewBlock, vr, g_vr),
    SDK_VALUE(SdkMulticrewBlock, v2, g_v2),
    SDK_VALUE(SdkMulticrewBlock, takeoff_speed_flags[0], g_v1_set),
    SDK_VALUE(SdkMulticrewBlock, takeoff_speed_flags[1], g_vr_set),
    SDK_VALUE(SdkMulticrewBlock, takeoff_speed_flags[2], g_v2_set),
    SDK_VALUE(SdkMulticrewBlock, takeoff_flaps, TO_FLAP),
    SDK_VALUE(SdkMulticrewBlock, transition_altitude, g_transition_altitude),
    SDK_VALUE(SdkMulticrewBlock, transition_level, g_transition_level),
    SDK_VALUE(SdkMulticrewBlock, efis_baro_std[0], g_efis_baro_std[0], 2),
};

#undef S_BYTES
#undef S_VALUE
#undef SDK_BYTES
#undef SDK_VALUE
#undef SDK_FIELD_TYPE

// Every row inside its block, clear of the padding (which keeps what the block holds) and of every other row, so
// that the rows' order never matters.
template <size_t N, size_t P>
constexpr bool rows_apart(const SdkRow (&rows)[N], size_t size, const SdkPadding (&pads)[P]) {
    // One mark per byte. The array has the size of the main state block for the smaller checks
    // too; an index past its end would not be a constant expression and would stop the build.
    std::array<bool, sizeof(SdkStateBlock)> taken{};
    // Padding is marked as taken beforehand, so a row that reaches into it fails in the same way
    // as one that overlaps another row.
    for (const SdkPadding& p : pads)
        for (size_t b = p.offset; b < size_t{p.offset} + p.size; ++b) taken[b] = true;
    for (const SdkRow& r : rows)
        for (size_t i = 0; i < r.count; ++i)
            for (size_t b = r.offset + i * r.to_step; b < r.offset + i * r.to_step + r.width; ++b) {
                // The bound is tested before the array is read. Two rows that both cover byte 100
                // fail at the second one, and a row that runs past the block fails at its first
                // byte outside.
                if (b >= size || taken[b]) return false;
                taken[b] = true;
            }
    return true;
}
// A wrong offset, count, step or width in a table stops the build here. Bytes that no row covers
// pass the check, so a forgotten field does not show up this way.
static_assert(rows_apart(kStateRows, sizeof(SdkStateBlock), kStatePadding));
static_assert(rows_apart(kP3dv5Rows, sizeof(SdkP3dv5Block), kP3dv5Padding));
static_assert(rows_apart(kMulticrewRows, sizeof(SdkMulticrewBlock), kMulticrewPadding));
// The windows are copied as one run of bytes, so the field must match the whole struct in size.
static_assert(sizeof(SdkStateBlock::autoflight_indications) == sizeof g_mcp_windows);
// One row writes the lines of both CDUs in sequence. That works only if a line takes exactly
// kCduColumns bytes in the block and the second CDU starts right after the last line of the first.
static_assert(sizeof(SdkStateBlock::cdu_text[0][0]) == kCduColumns &&
              sizeof(SdkStateBlock::cdu_text[0]) == kCduRows * kCduColumns);
// The panel tables step by kRtpCount to go down a column, which lands on the next line only while
// a line is exactly that many bytes long.
static_assert(sizeof(SdkStateBlock::rtp[0]) == kRtpCount);

template <typename Block, size_t N>
void copy_rows(Block& block, const SdkRow (&rows)[N]) {
    // Takes the row count from the array's type, so a table can grow without a count to maintain.
    copy_rows(reinterpret_cast<uint8_t*>(&block), rows, N);
}

// Gives each side a kind, 0 for none, 1 for radio and 2 for barometric, together with its value. A
// radio minimum of 200 gives 1 and 200; a barometric setting of -1000 gives 0 and -9999.
void fill_qv(SdkQvBlock& q) {
    for (int s = 0; s < 2; ++s) {
        // The minimums follow the panel that display unit 1 or 3 is assigned to, so both sides can
        // report the same panel's setting.
        int32_t panel = g_display_units[s == 0 ? 1 : 3].panel_side[0];
        // Any assignment other than 0 or 1 falls back to the side's own panel. This has to happen
        // before the value indexes the arrays below.
        if (panel > 1 || panel < 0) panel = s;
        bool radio = g_efis_mins_mode[panel] == MinsMode::kRadio;
        int32_t value = radio ? g_efis_radio_mins[panel] : g_efis_baro_mins[panel];
        // Only the number selected by the mode is tested: with radio selected and unset, the side
        // reports none even if a barometric value exists.
        bool set = value != -1000;
        q.minimums_kind[s] = set ? (radio ? 1 : 2) : 0;
        q.minimums_value[s] = set ? value : kMinimumsUnset;
    }
}

}  // namespace

// Fills and publishes the four blocks in turn. A block without a view is skipped by publish and
// does not hold up those after it. The function is called from the timer while the simulator is
// stalled, so it relies only on values already in memory and on the last known tick.
void sdk_export_state() {
    copy_rows(g_sdk_record, kStateRows);
    // The complete record goes into g_sdk_state first, because the publish call below reads from
    // there and not from the record.
    std::memcpy(g_sdk_state, &g_sdk_record, sizeof g_sdk_record);
    publish(kBlockSdk, g_sdk_local, g_sdk_state, sizeof g_sdk_record, kStatePadding);

    copy_rows(g_p3dv5_record, kP3dv5Rows);
    // Read back from the record after its rows have run, so it carries the value in the form that
    // the block shows.
    g_sdk_panel_lighting = g_p3dv5_record.lighting_state;
    publish(kBlockSdkP3dv5, g_sdk_p3dv5_local, &g_p3dv5_record, sizeof g_p3dv5_record, kP3dv5Padding);

    fill_qv(g_qv_record);
    publish(kBlockSdkQv, g_sdk_qv_local, &g_qv_record, sizeof g_qv_record);

    copy_rows(g_multicrew_record, kMulticrewRows);
    publish(kBlockSdkMulticrew, g_sdk_multicrew_local, &g_multicrew_record, sizeof g_multicrew_record,
            kMulticrewPadding);
}

// Runs on a system timer, so it goes on being called when the simulator's own tick stands still.
void sdk_timer_tick(plat::Window, uint32_t, uintptr_t, uint32_t) {
    ModuleEntry entry;
    // The shift runs from the oldest sample to the newest. In the opposite order one value would
    // spread over the whole array and each call would report a stall.
    g_tick_samples[0] = g_tick_samples[1];
    g_tick_samples[1] = g_tick_samples[2];
    // When the tick is not finite, tick_now returns element 2, which still holds the previous
    // sample at this point.
    g_tick_samples[2] = tick_now();
    // The newest sample is compared with the one from two calls earlier, so a single repeat is
    // tolerated: 40, 41, 41 counts as running, and the next 41 makes it 41, 41, 41 and a stall.
    module_stalled_set(g_tick_samples[2] == g_tick_samples[0]);
    // While the simulator runs, this function only takes samples and leaves the blocks alone.
    if (g_sim_stalled) sdk_export_state();
}

// Opens the main block alone. The other three are not opened here, and publish passes over them
// for as long as they have no view.
void sdk_block_attach() {
    shared_block_open(kBlockSdk);
    if (!g_sdk_view) return;
    // The view's present contents are taken over first, so that the copy back changes nothing but
    // the first word. Skipping this step would overwrite the block with whatever the local copy
    // held.
    std::memcpy(g_sdk_local, g_sdk_view, kSdkRecordSize);
    // g_sdk_state is marked along with the local copy, so that the module's own state agrees with
    // what the view shows before the first export.
    write_i32(g_sdk_state, 1);
    write_i32(g_sdk_local, 1);
    std::memcpy(g_sdk_view, g_sdk_local, kSdkRecordSize);
}

// Puts 0 in the first word while the view is still mapped, so programs reading the block can see
// that the module has gone, and only then closes the blocks.
void sdk_blocks_detach() {
    if (g_sdk_view) {
        // Refreshed from the view for the same reason as on attaching: the rest of the block stays
        // as readers last saw it.
        std::memcpy(g_sdk_local, g_sdk_view, kSdkRecordSize);
        write_i32(g_sdk_state, 0);
        write_i32(g_sdk_local, 0);
        std::memcpy(g_sdk_view, g_sdk_local, kSdkRecordSize);
    }
    // Covers the ids from kBlockSdk up to the end of the enumeration, so a block added after
    // kBlockSdk is closed here as well. The loop runs even when the main block has no view.
    for (int id = kBlockSdk; id < kBlockCount; ++id) shared_block_close(static_cast<SharedBlockId>(id));
}

LOAD_VALUES(g_multicrew_record, g_p3dv5_record, g_qv_record, g_sdk_multicrew_local, g_sdk_p3dv5_local,
            g_sdk_panel_lighting, g_sdk_qv_local, g_sdk_record, g_tick_samples)
