// The failure scheduler's records: 112 slots armed by the manager program, a failure message or the EFB, and
// one effect flag per failure that the owning system reads. Only set_failure_active writes the flags.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr int kFailureSlotCount = 112;

struct FailureSlot {
    int32_t index;
    int32_t mode;            // -1 idle, 0 clear request, 1 timer, 2 speed crossing, 3 height or altitude crossing
    int32_t timer;           // mode 1: updates left, negative = due; -1 not armed
    int32_t speed_kind;      // 1 V1, 2 VR, 3 V2 (+ offset), 4 absolute speed
    double speed_value;      // kind 4: knots above 1.0, Mach at or below
    double speed_offset;     // kinds 1..3: knots
    int32_t altitude_kind;   // 1 height above ground, 2 indicated altitude, 3 relative to thrust reduction
    int32_t altitude_value;  // kinds 1 and 2: feet
    double altitude_offset;  // kind 3: feet
    uint8_t active;
};
extern FailureSlot g_failures[kFailureSlotCount];

// The wire record of "Jexa737VIZ_FAILURE_MSG_SDK" (little-endian; the timer in seconds).
struct FailureMessage {
    int32_t index;
    int32_t mode;
    int32_t timer;
    int32_t kind;
    double value;
    double offset;
    int32_t condition;
    int32_t condition_value;
    double relative_value;
    uint8_t active;          // 1 activate, 0 clear, other arm only
};
static_assert(offsetof(FailureMessage, value) == 16 && offsetof(FailureMessage, relative_value) == 40 &&
              offsetof(FailureMessage, active) == 48);

// The manager block's failure entries: 112 of 104 bytes, a request byte first and an int32 timer in seconds
// (-1 none) at byte 4.
constexpr int kManagerFailureEntrySize = 104;
constexpr int kManagerFailureTimerOffset = 4;

// Equipment cooling and pressurisation: failures 0..2.
extern uint8_t g_fail_equip_cooling_supply, g_fail_equip_cooling_exhaust, g_fail_press_auto_ch1;
// Air conditioning and bleed air: failures 3..13.
extern uint8_t g_fail_pack_trip_1, g_fail_pack_trip_2, g_fail_duct_ovht_cont_cab, g_fail_duct_ovht_fwd_pass,
    g_fail_duct_ovht_aft_pass, g_fail_bleed_trip_1, g_fail_bleed_trip_2, g_fail_wing_body_ovht_l,
    g_fail_wing_body_ovht_r, g_fail_isln_valve_closed, g_fail_isln_valve_open;
// Ice and rain protection: failures 14..22.
extern uint8_t g_fail_window_heat_l_side, g_fail_window_heat_r_side, g_fail_window_heat_l_fwd,
    g_fail_window_heat_r_fwd, g_fail_cowl_sov_1_closed, g_fail_cowl_sov_2_closed, g_fail_wing_ai_sov_l_closed,
    g_fail_wing_ai_sov_r_closed, g_fail_capt_pitot_heat;
// Autoflight: failures 23..25.
extern uint8_t g_fail_fcc_1, g_fail_fcc_2, g_fail_autothrottle;
// Communication radios: failures 26..33.
extern uint8_t g_fail_vhf_1, g_fail_vhf_2, g_fail_vhf_3, g_fail_hf_1, g_fail_hf_2, g_fail_rtp_1, g_fail_rtp_2,
    g_fail_rtp_3;
// Electrical: failures 34..44.
extern uint8_t g_fail_gen_1, g_fail_gen_2, g_fail_apu_gen, g_fail_btb_1, g_fail_btb_2, g_fail_tr_1, g_fail_tr_2,
    g_fail_tr_3, g_fail_drive_1, g_fail_drive_2, g_fail_static_inverter;
// APU: failure 45.
extern uint8_t g_fail_apu_fault;
// Engines: failures 46..59.
extern uint8_t g_fail_low_oil_press_1, g_fail_low_oil_press_2, g_fail_reverser_unlocked_1,
    g_fail_reverser_unlocked_2, g_fail_oil_filter_1, g_fail_oil_filter_2, g_fail_flameout_1, g_fail_flameout_2,
    g_fail_high_vib_1, g_fail_high_vib_2, g_fail_start_valve_open_1, g_fail_start_valve_open_2, g_fail_eec_alt_1,
    g_fail_eec_alt_2;
// Fire protection: failures 60..64.
extern uint8_t g_fail_eng_fire_1, g_fail_eng_fire_2, g_fail_apu_fire, g_fail_cargo_fire_fwd, g_fail_cargo_fire_aft;
// Speed brake and yaw damper: failures 65..66.
extern uint8_t g_fail_auto_speedbrake, g_fail_yaw_damper;
// Displays, EFIS panels, standby instrument and head-up display: failures 67..76.
extern uint8_t g_fail_dpc_1, g_fail_dpc_2, g_fail_du_capt_outbd, g_fail_du_fo_outbd, g_fail_du_capt_inbd,
    g_fail_du_fo_inbd, g_fail_efis_cp_capt, g_fail_efis_cp_fo, g_fail_isfd, g_fail_hud;
// IRS, FMC and navigation receivers: failures 77..88.
extern uint8_t g_fail_irs_1, g_fail_irs_2, g_fail_vor_1, g_fail_vor_2, g_fail_fmc_l, g_fail_fmc_r, g_fail_ils_1,
    g_fail_ils_2, g_fail_gps_1, g_fail_gps_2, g_fail_adf_1, g_fail_adf_2;
// Engine fuel valves and fuel system: failures 89..97.
extern uint8_t g_fail_eng_fuel_valve_open_1, g_fail_eng_fuel_valve_open_2, g_fail_crossfeed_open,
    g_fail_fuel_pump_ctr_l, g_fail_fuel_pump_ctr_r, g_fail_fuel_pump_fwd_1, g_fail_fuel_pump_fwd_2,
    g_fail_fuel_pump_aft_1, g_fail_fuel_pump_aft_2;
// Hydraulics: failures 98..107.
extern uint8_t g_fail_edp_1, g_fail_edp_2, g_fail_emdp_1, g_fail_emdp_2, g_fail_emdp_ovht_1, g_fail_emdp_ovht_2,
    g_fail_hyd_qty_a, g_fail_hyd_qty_b, g_fail_hyd_qty_stby, g_fail_stby_hyd_pump;
// Autobrake, air/ground, TCAS and GPWS: failures 108..111.
extern uint8_t g_fail_autobrake, g_fail_pseu, g_fail_tcas, g_fail_gpws;
