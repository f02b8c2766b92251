// The engine models' records: start, thrust levers and EEC, engine state, reversers, indications and alerts.
// Index 0 of every pair is engine 1 (left).
#pragma once
#include <cstdint>

// ---- Start
extern uint8_t g_start_switch_eff[2];        // the start switch as the start logic acts on it (OFF at a hot start)
extern int32_t g_start_switch_debounce[2];   // 18 from entering GND; the cut-out waits for it
extern int32_t g_start_cutout_timer[2];      // 54 from the spring back to OFF
extern int32_t g_start_envelope[2];          // 0 outside, 1 starter assisted, 2 windmill; [1] copies [0]
extern uint8_t g_start_valve_cmd[2];
extern uint8_t g_start_valve_open[2];
extern int32_t g_lightoff_window[2];         // 720 on the ground, 72 in the air, from the engine's first run
extern uint8_t g_hot_start_flag[2];
extern uint8_t g_eng_fuel_valve_open[2];
extern uint8_t g_spar_valve_open[2];
extern int32_t g_eng_fuel_valve_transit[2];  // 18: the valve is moving
extern int32_t g_spar_valve_transit[2];
extern int32_t g_valve_recheck_timer[2];     // 90 from IDLE (or progress past 75) on the ground
extern uint8_t g_drive_disc_idle[2];         // the start lever at IDLE as the generator drive disconnect sees it
extern double g_start_progress[2];           // 0..121, about one step a second of start
extern uint8_t g_start_motoring_latch[2];
extern int32_t g_start_idle_timer[2];        // 90 until the engine runs at 121, then counting down
extern uint8_t g_start_motoring_band[2];     // progress within 13..75 this update
// The starter sound plays its three parts in turn, each fading into the next.
enum class StartSoundPhase : uint8_t { kSilent = 0, kPart1 = 1, kPart2 = 2, kPart3 = 3 };
extern StartSoundPhase g_start_sound_phase[2];
extern int32_t g_start_sound_timer[2];       // cross-fade, 36
extern int32_t g_start_sound_hold[2];        // part 3, 630
extern double g_start_sound_level[2][3];
extern uint8_t g_start_sound_active[2][3];
extern uint8_t g_start_sound_playing[2][3];

// Records the engine controls load besides the start's own.
extern int32_t g_engine_start_indication[2][3];
extern uint8_t g_engine_start_flag[2];
extern int32_t g_engine_start_timer[2];         // 180 from the start lever while the start flag is set
extern uint8_t g_engine_secondary_shown;        // the engine display shows the secondary indications (1 at load)
extern double g_engine_full_forward_lever[2];   // lever fractions kept by the thrust lever step
extern double g_engine_idle_lever[2];
extern int32_t g_thrust_lever_manual_hold[2];   // updates the autothrottle leaves the lever alone
extern double g_lever_min_fraction[2];
extern double g_rated_n1_limit[2];              // 0 or less: none
extern uint8_t g_reverse_enabled[2];
extern uint8_t g_lever_recording[2];

// ---- Thrust levers and EEC
extern uint8_t g_eec_chan_a[2], g_eec_chan_b[2];
extern uint8_t g_eec_powered[2];
extern uint8_t g_eec_normal[2];
enum class EecMode : int32_t { kUnpowered = -1, kNormal = 0, kSoftAlternate = 1, kHardAlternate = 2 };
extern EecMode g_eec_mode[2];
extern uint8_t g_eec_altn_annunc[2];     // ALTN selected on a healthy EEC
extern double g_n1_max_stored[2];        // the last normal-mode maximum N1
extern double g_lever_max[2];            // the throttle fraction of the maximum N1; -1 none, 1.0 unrestricted
extern uint8_t g_throttle_clamped[2];
extern int32_t g_throttle_cmd[2];
extern uint8_t g_reverser_disagree[2];
extern int32_t g_reverser_disagree_timer[2];   // 36
extern uint8_t g_reverser_light[2], g_eng_control_light[2];
extern uint8_t g_rev_inflight_light, g_airgnd_light;
extern uint8_t g_rev_inflight, g_airgnd_disagree;
extern uint8_t g_eng_control_cond[2];

// ---- Engine state and reversers
extern double g_thrust_lever_fwd[2];   // 0..1, also written by the thrust lever controls and the throttle clamp
extern double g_reverse_lever[2];
extern uint8_t g_fwd_lever_usable[2];
extern double g_thrust_lever_angle[2];   // 26 idle .. 84 full forward
extern uint8_t g_tla_below_44[2], g_tla_below_53[2], g_tla_below_64[2];
extern int32_t g_reverser_cmd[2];        // 0 initial, 1 deploy, 2 stow
extern uint8_t g_reverser_hyd_ok[2];
extern int32_t g_reverser_hyd_source[2]; // 0 none, 1 standby (3 %/update), 2 main (4.5 %/update)
extern double g_reverser_sleeve[2];      // 0 stowed .. 100 deployed
extern uint8_t g_reverse_interlock[2];
extern double g_fuel_used[2];            // kilograms
extern double g_oil_qty_offset[2];       // quarts, -3 stopped .. -8 running; the mirror adds it
extern uint8_t g_eng_run_signal[2];
extern int32_t g_eng_random_target[2];
extern double g_eng_random_offset[2];
extern double g_high_vib_level[2];         // 0..1, blended into the vibration the mirror shows
extern uint8_t g_engine_turning[2];         // running or on its starter: the oil pressure follows N2
extern uint8_t g_oil_filter_bypass[2];
extern uint8_t g_egt_exceed[2], g_egt_exceed_latched[2], g_egt_exceed_shown[2];
extern uint8_t g_egt_redline[2];
extern uint8_t g_n1_exceed[2], g_n1_exceed_latched[2], g_n1_exceed_shown[2];
extern uint8_t g_n2_exceed[2], g_n2_exceed_latched[2], g_n2_exceed_shown[2];
extern int32_t g_egt_shutdown_timer[2];
extern uint8_t g_eng_fail_ind[2];
extern uint8_t g_engine_exceedance_recorded;

// ---- Indications (the mirror's tokens hold the shaped values)
extern double g_n1_ind[2];
extern double g_ind_blend[2];        // 0..100, shared by N1 and N2
extern double g_n2_ind[2];
extern double g_egt_ind[2];          // deg C
extern double g_ff_start_ind[2];     // pounds per hour
extern double g_ff_blend[2];
extern double g_ff_ground_factor[2];

// ---- Indication timers and alerts
extern int32_t g_egt_color_inhibit[2];   // -100 idle
extern int32_t g_eec_delay_36[2], g_eec_delay_54[2], g_eec_delay_72[2];
extern int32_t g_eng_run_delay[2];
extern uint8_t g_eng_stabilising[2];
extern int32_t g_eng_stable_timer[2];
extern uint8_t g_to_ldg_inhibit;
extern uint8_t g_to_ldg_airborne;
extern int32_t g_to_ldg_timer;
extern int32_t g_eng_alert_delay[2];
extern uint8_t g_alert_start_valve[2], g_alert_oil_bypass[2], g_alert_low_oil[2], g_alert_eng_response[2];
extern uint8_t g_latch_start_valve[2], g_latch_oil_bypass[2], g_latch_low_oil[2], g_latch_eng_response[2];
extern int32_t g_eng_response_timer[2];
