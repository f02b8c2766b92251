/*
 * Holds the storage for the engine records and sets what each contains at load; the only function
 * is a one-line setter for the forward thrust lever. No engine logic runs here: code that includes
 * the header reads and writes these globals directly, so they are the state the engine steps
 * share. Records without an initialiser start at zero, as static storage does. An initialiser
 * appears where zero would already mean something else, as with timers resting at -1 or delays
 * that must start at full length.
 */
#include "systems/engines.h"
#include "systems/system_entries.h"
#include "base/load_values.h"

// Both engines need the explicit 1, since zero would stand for a different switch value.
uint8_t g_start_switch_eff[2] = {1, 1};
// Loads at -1, outside the 18..0 a running count covers, so a timer that was not started differs
// from one that has just reached zero.
int32_t g_start_switch_debounce[2] = {-1, -1};
int32_t g_start_cutout_timer[2] = {-1, -1};
int32_t g_start_envelope[2];
uint8_t g_start_valve_cmd[2];
uint8_t g_start_valve_open[2];
int32_t g_lightoff_window[2] = {-1, -1};
uint8_t g_hot_start_flag[2];
uint8_t g_eng_fuel_valve_open[2];
uint8_t g_spar_valve_open[2];
int32_t g_eng_fuel_valve_transit[2] = {-1, -1};
int32_t g_spar_valve_transit[2] = {-1, -1};
int32_t g_valve_recheck_timer[2] = {-1, -1};
uint8_t g_drive_disc_idle[2];
double g_start_progress[2];
uint8_t g_start_motoring_latch[2];
// Loaded at full length, not at -1 like the timers an event starts: the count is held at 90 until
// its condition is met, so it must be whole from the first update.
int32_t g_start_idle_timer[2] = {90, 90};
uint8_t g_start_motoring_band[2];
StartSoundPhase g_start_sound_phase[2];
int32_t g_start_sound_timer[2] = {-1, -1};
int32_t g_start_sound_hold[2] = {-1, -1};
// The second index picks the sound part, 0..2. StartSoundPhase numbers the parts 1..3 and keeps 0
// for silence, so a phase is not an index: kPart3 is 3, one past the end.
double g_start_sound_level[2][3];
uint8_t g_start_sound_active[2][3];
uint8_t g_start_sound_playing[2][3];

int32_t g_engine_start_indication[2][3];
uint8_t g_engine_start_flag[2];
int32_t g_engine_start_timer[2] = {-1, -1};
uint8_t g_engine_secondary_shown = 1;
double g_engine_full_forward_lever[2];
double g_engine_idle_lever[2];
int32_t g_thrust_lever_manual_hold[2] = {-1, -1};
double g_lever_min_fraction[2];
// Zero means no limit, so no rated N1 applies until one is stored.
double g_rated_n1_limit[2];
uint8_t g_reverse_enabled[2];
uint8_t g_lever_recording[2];

uint8_t g_eec_chan_a[2], g_eec_chan_b[2];
uint8_t g_eec_powered[2];
uint8_t g_eec_normal[2];
// kNormal is 0, so without this initialiser both engines would load as normally powered.
EecMode g_eec_mode[2] = {EecMode::kUnpowered, EecMode::kUnpowered};
uint8_t g_eec_altn_annunc[2];
double g_n1_max_stored[2];
// -1 says that no maximum is known. A default of 0.0 would read as a limit at the very bottom of
// the lever's travel.
double g_lever_max[2] = {-1.0, -1.0};
uint8_t g_throttle_clamped[2];
int32_t g_throttle_cmd[2];
uint8_t g_reverser_disagree[2];
int32_t g_reverser_disagree_timer[2] = {36, 36};
uint8_t g_reverser_light[2], g_eng_control_light[2];
uint8_t g_rev_inflight_light, g_airgnd_light;
uint8_t g_rev_inflight, g_airgnd_disagree;
uint8_t g_eng_control_cond[2];

// thrust_lever_driven below stores straight into this, so its caller must pass engine 0 or 1 and a
// position already within 0..1.
double g_thrust_lever_fwd[2];
double g_reverse_lever[2];
uint8_t g_fwd_lever_usable[2];
// 26 is the idle end of the range and agrees with g_thrust_lever_fwd, which loads at 0.
double g_thrust_lever_angle[2] = {26.0, 26.0};
uint8_t g_tla_below_44[2], g_tla_below_53[2], g_tla_below_64[2];
// The zero default is the initial state, neither deploy nor stow, so no reverser command stands at
// load.
int32_t g_reverser_cmd[2];
uint8_t g_reverser_hyd_ok[2];
int32_t g_reverser_hyd_source[2];
double g_reverser_sleeve[2];
uint8_t g_reverse_interlock[2];
double g_fuel_used[2];
double g_oil_qty_offset[2];
uint8_t g_eng_run_signal[2];
int32_t g_eng_random_target[2];
double g_eng_random_offset[2];
double g_high_vib_level[2];
uint8_t g_engine_turning[2];
uint8_t g_oil_filter_bypass[2];
uint8_t g_egt_exceed[2], g_egt_exceed_latched[2], g_egt_exceed_shown[2];
uint8_t g_egt_redline[2];
uint8_t g_n1_exceed[2], g_n1_exceed_latched[2], g_n1_exceed_shown[2];
uint8_t g_n2_exceed[2], g_n2_exceed_latched[2], g_n2_exceed_shown[2];
int32_t g_egt_shutdown_timer[2];
uint8_t g_eng_fail_ind[2];
uint8_t g_engine_exceedance_recorded;

double g_n1_ind[2];
double g_ind_blend[2];
double g_n2_ind[2];
double g_egt_ind[2];
double g_ff_start_ind[2];
double g_ff_blend[2];
double g_ff_ground_factor[2] = {1.0, 1.0};

// Idles at -100 where the neighbouring timers use -1, so a test for -1 would not recognise it as
// idle.
int32_t g_egt_color_inhibit[2] = {-100, -100};
// Each delay loads at the full length its name carries, ready to count down.
int32_t g_eec_delay_36[2] = {36, 36}, g_eec_delay_54[2] = {54, 54}, g_eec_delay_72[2] = {72, 72};
int32_t g_eng_run_delay[2] = {900, 900};
uint8_t g_eng_stabilising[2];
int32_t g_eng_stable_timer[2] = {216, 216};
uint8_t g_to_ldg_inhibit;
uint8_t g_to_ldg_airborne;
// One timer for the whole aircraft, like the two flags above it, and not a pair by engine.
int32_t g_to_ldg_timer = -1;
int32_t g_eng_alert_delay[2] = {-1, -1};
uint8_t g_alert_start_valve[2], g_alert_oil_bypass[2], g_alert_low_oil[2], g_alert_eng_response[2];
uint8_t g_latch_start_valve[2], g_latch_oil_bypass[2], g_latch_low_oil[2], g_latch_eng_response[2];
int32_t g_eng_response_timer[2] = {180, 180};

// The records are passed by name in alphabetical order, not in order of definition; a renamed or
// removed record has to be changed here too.
LOAD_VALUES(g_airgnd_disagree, g_airgnd_light, g_alert_eng_response, g_alert_low_oil, g_alert_oil_bypass,
            g_alert_start_valve, g_drive_disc_idle, g_eec_altn_annunc, g_eec_chan_a, g_eec_chan_b, g_eec_delay_36,
            g_eec_delay_54, g_eec_delay_72, g_eec_mode, g_eec_normal, g_eec_powered, g_egt_color_inhibit,
            g_egt_exceed, g_egt_exceed_latched, g_egt_exceed_shown, g_egt_ind, g_egt_redline, g_egt_shutdown_timer,
            g_eng_alert_delay, g_eng_control_cond, g_eng_control_light, g_eng_fail_ind, g_eng_fuel_valve_open,
            g_eng_fuel_valve_transit, g_eng_random_offset, g_eng_random_target, g_eng_response_timer,
            g_eng_run_delay, g_eng_run_signal, g_eng_stabilising, g_eng_stable_timer, g_engine_exceedance_recorded,
            g_engine_full_forward_lever, g_engine_idle_lever, g_engine_secondary_shown, g_engine_start_flag,
            g_engine_start_indication, g_engine_start_timer, g_engine_turning, g_ff_blend, g_ff_ground_factor, g_ff_start_ind,
            g_fuel_used, g_fwd_lever_usable, g_high_vib_level, g_hot_start_flag, g_ind_blend, g_latch_eng_response,
            g_latch_low_oil, g_latch_oil_bypass, g_latch_start_valve, g_lever_max, g_lever_min_fraction,
            g_lever_recording, g_lightoff_window, g_n1_exceed, g_n1_exceed_latched, g_n1_exceed_shown, g_n1_ind,
            g_n1_max_stored, g_n2_exceed, g_n2_exceed_latched, g_n2_exceed_shown, g_n2_ind, g_oil_filter_bypass,
            g_oil_qty_offset, g_rated_n1_limit, g_rev_inflight, g_rev_inflight_light, g_reverse_enabled,
            g_reverse_interlock, g_reverse_lever, g_reverser_cmd, g_reverser_disagree, g_reverser_disagree_timer,
            g_reverser_hyd_ok, g_reverser_hyd_source, g_reverser_light, g_reverser_sleeve, g_spar_valve_open,
            g_spar_valve_transit, g_start_cutout_timer, g_start_envelope, g_start_idle_timer, g_start_motoring_band,
            g_start_motoring_latch, g_start_progress, g_start_sound_active, g_start_sound_hold, g_start_sound_level,
            g_start_sound_phase, g_start_sound_playing, g_start_sound_timer, g_start_switch_debounce,
            g_start_switch_eff, g_start_valve_cmd, g_start_valve_open, g_throttle_clamped, g_throttle_cmd,
            g_thrust_lever_angle, g_thrust_lever_fwd, g_thrust_lever_manual_hold, g_tla_below_44, g_tla_below_53,
            g_tla_below_64, g_to_ldg_airborne, g_to_ldg_inhibit, g_to_ldg_timer, g_valve_recheck_timer)

void thrust_lever_driven(int engine, double position) { g_thrust_lever_fwd[engine] = position; }
