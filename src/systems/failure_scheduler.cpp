/*
 * Arms, times and fires simulated failures. Each failure number selects a slot in g_failures,
 * which says how it is to be triggered, and an entry in kFailureFlags, which points at the flag
 * that carries its effect. Slots are filled by apply_failure_message or manager_failure_exchange;
 * update_failure_scheduler then counts timers down or looks for a speed or altitude crossing.
 * Firing goes through set_failure_active, which changes flag and slot together. Outside programs
 * give delays in seconds, while slots hold them in updates.
 */
#include "systems/failure_scheduler.h"
#include "base/load_values.h"
#include "base/frame_rate.h"
#include "systems/failures.h"

#include <cmath>
#include <cstring>

#include "sim/sim_mirror.h"
#include "fmc/core/fmc_values.h"
#include "base/numeric.h"

uint8_t g_fail_pack_trip_1, g_fail_pack_trip_2, g_fail_duct_ovht_cont_cab, g_fail_duct_ovht_fwd_pass,
    g_fail_duct_ovht_aft_pass, g_fail_bleed_trip_1, g_fail_bleed_trip_2, g_fail_wing_body_ovht_l,
    g_fail_wing_body_ovht_r, g_fail_isln_valve_closed, g_fail_isln_valve_open;
uint8_t g_fail_window_heat_l_side, g_fail_window_heat_r_side, g_fail_window_heat_l_fwd, g_fail_window_heat_r_fwd,
    g_fail_cowl_sov_1_closed, g_fail_cowl_sov_2_closed, g_fail_wing_ai_sov_l_closed, g_fail_wing_ai_sov_r_closed,
    g_fail_capt_pitot_heat;
uint8_t g_fail_vhf_1, g_fail_vhf_2, g_fail_vhf_3, g_fail_hf_1, g_fail_hf_2, g_fail_rtp_1, g_fail_rtp_2,
    g_fail_rtp_3;
uint8_t g_fail_gen_1, g_fail_gen_2, g_fail_apu_gen, g_fail_btb_1, g_fail_btb_2, g_fail_tr_1, g_fail_tr_2,
    g_fail_tr_3, g_fail_drive_1, g_fail_drive_2, g_fail_static_inverter;
uint8_t g_fail_low_oil_press_1, g_fail_low_oil_press_2, g_fail_reverser_unlocked_1, g_fail_reverser_unlocked_2,
    g_fail_oil_filter_1, g_fail_oil_filter_2, g_fail_flameout_1, g_fail_flameout_2, g_fail_high_vib_1,
    g_fail_high_vib_2, g_fail_start_valve_open_1, g_fail_start_valve_open_2, g_fail_eec_alt_1, g_fail_eec_alt_2;
uint8_t g_fail_dpc_1, g_fail_dpc_2, g_fail_du_capt_outbd, g_fail_du_fo_outbd, g_fail_du_capt_inbd,
    g_fail_du_fo_inbd, g_fail_efis_cp_capt, g_fail_efis_cp_fo, g_fail_isfd, g_fail_hud;
uint8_t g_fail_irs_1, g_fail_irs_2, g_fail_vor_1, g_fail_vor_2, g_fail_fmc_l, g_fail_fmc_r, g_fail_ils_1,
    g_fail_ils_2, g_fail_gps_1, g_fail_gps_2, g_fail_adf_1, g_fail_adf_2;
uint8_t g_fail_eng_fuel_valve_open_1, g_fail_eng_fuel_valve_open_2, g_fail_crossfeed_open, g_fail_fuel_pump_ctr_l,
    g_fail_fuel_pump_ctr_r, g_fail_fuel_pump_fwd_1, g_fail_fuel_pump_fwd_2, g_fail_fuel_pump_aft_1,
    g_fail_fuel_pump_aft_2;
uint8_t g_fail_edp_1, g_fail_edp_2, g_fail_emdp_1, g_fail_emdp_2, g_fail_emdp_ovht_1, g_fail_emdp_ovht_2,
    g_fail_hyd_qty_a, g_fail_hyd_qty_b, g_fail_hyd_qty_stby, g_fail_stby_hyd_pump;

namespace {

// Failure number -> its effect flag.
uint8_t* const kFailureFlags[kFailureSlotCount] = {
    &g_fail_equip_cooling_supply, &g_fail_equip_cooling_exhaust, &g_fail_press_auto_ch1,
    &g_fail_pack_trip_1, &g_fail_pack_trip_2, &g_fail_duct_ovht_cont_cab,
    &g_fail_duct_ovht_fwd_pass, &g_fail_duct_ovht_aft_pass, &g_fail_bleed_trip_1,
    &g_fail_bleed_trip_2, &g_fail_wing_body_ovht_l, &g_fail_wing_body_ovht_r,
    &g_fail_isln_valve_closed, &g_fail_isln_valve_open, &g_fail_window_heat_l_side,
    &g_fail_window_heat_r_side, &g_fail_window_heat_l_fwd, &g_fail_window_heat_r_fwd,
    &g_fail_cowl_sov_1_closed, &g_fail_cowl_sov_2_closed, &g_fail_wing_ai_sov_l_closed,
    &g_fail_wing_ai_sov_r_closed, &g_fail_capt_pitot_heat, &g_fail_fcc_1,
    &g_fail_fcc_2, &g_fail_autothrottle, &g_fail_vhf_1,
    &g_fail_vhf_2, &g_fail_vhf_3, &g_fail_hf_1,
    &g_fail_hf_2, &g_fail_rtp_1, &g_fail_rtp_2,
    &g_fail_rtp_3, &g_fail_gen_1, &g_fail_gen_2,
    &g_fail_apu_gen, &g_fail_btb_1, &g_fail_btb_2,
    &g_fail_tr_1, &g_fail_tr_2, &g_fail_tr_3,
    &g_fail_drive_1, &g_fail_drive_2, &g_fail_static_inverter,
    &g_fail_apu_fault, &g_fail_low_oil_press_1, &g_fail_low_oil_press_2,
    &g_fail_reverser_unlocked_1, &g_fail_reverser_unlocked_2, &g_fail_oil_filter_1,
    &g_fail_oil_filter_2, &g_fail_flameout_1, &g_fail_flameout_2,
    &g_fail_high_vib_1, &g_fail_high_vib_2, &g_fail_start_valve_open_1,
    &g_fail_start_valve_open_2, &g_fail_eec_alt_1, &g_fail_eec_alt_2,
    &g_fail_eng_fire_1, &g_fail_eng_fire_2, &g_fail_apu_fire,
    &g_fail_cargo_fire_fwd, &g_fail_cargo_fire_aft, &g_fail_auto_speedbrake,
    &g_fail_yaw_damper, &g_fail_dpc_1, &g_fail_dpc_2,
    &g_fail_du_capt_outbd, &g_fail_du_fo_outbd, &g_fail_du_capt_inbd,
    &g_fail_du_fo_inbd, &g_fail_efis_cp_capt, &g_fail_efis_cp_fo,
    &g_fail_isfd, &g_fail_hud, &g_fail_irs_1,
    &g_fail_irs_2, &g_fail_vor_1, &g_fail_vor_2,
    &g_fail_fmc_l, &g_fail_fmc_r, &g_fail_ils_1,
    &g_fail_ils_2, &g_fail_gps_1, &g_fail_gps_2,
    &g_fail_adf_1, &g_fail_adf_2, &g_fail_eng_fuel_valve_open_1,
    &g_fail_eng_fuel_valve_open_2, &g_fail_crossfeed_open, &g_fail_fuel_pump_ctr_l,
    &g_fail_fuel_pump_ctr_r, &g_fail_fuel_pump_fwd_1, &g_fail_fuel_pump_fwd_2,
    &g_fail_fuel_pump_aft_1, &g_fail_fuel_pump_aft_2, &g_fail_edp_1,
    &g_fail_edp_2, &g_fail_emdp_1, &g_fail_emdp_2,
    &g_fail_emdp_ovht_1, &g_fail_emdp_ovht_2, &g_fail_hyd_qty_a,
    &g_fail_hyd_qty_b, &g_fail_hyd_qty_stby, &g_fail_stby_hyd_pump,
    &g_fail_autobrake, &g_fail_pseu, &g_fail_tcas,
    &g_fail_gpws,
};

// Seconds from another program into updates; a huge count saturates instead of wrapping.
int32_t seconds_to_updates(int32_t seconds) { return clamp_to_i32(int64_t{seconds} * kFramesPerSecond); }

// Whole part of the simulation rate, toward zero; a rate that is not a number stands the timers still.
int64_t whole_sim_rate() {
    // The negated comparison also catches NaN, and the bound keeps the cast within int64_t. A rate
    // of 0.5 gives 0 and holds the timers, while 2.7 takes 2 off per update.
    if (!(std::fabs(g_sim_rate) < 1e12)) return 0;
    return static_cast<int64_t>(g_sim_rate);
}

// True when the value arrives at or passes x from either side between two samples. Leaving x does
// not count: with x at 80, going from 79 to 80 fires, but 80 to 81 does not, because previous must
// be strictly on one side.
bool crossed(double previous, double current, double x) {
    return (previous < x && current >= x) || (previous > x && current <= x);
}

// Two successive samples and the threshold to hold them against. With armed false the threshold
// cannot be judged yet, and fire_on_crossing leaves the slot pending.
struct Watch {
    bool armed;
    double previous, current, x;
};

// Takes the earlier sample from the token record itself, so the scheduler keeps no history of its
// own. A null record gives a disarmed watch.
Watch token_watch(const TokenVar* var, double x) {
    if (!var) return {false, 0, 0, 0};
    return {true, var->previous.n, var->value.n, x};
}

Watch takeoff_speed_watch(const FailureSlot& s) {
    const double speeds[3] = {g_v1, g_vr, g_v2};
    const uint8_t entered[3] = {g_v1_set, g_vr_set, g_v2_set};
    // speed_watch calls this only for kinds 1 to 3, so k is 0 to 2 and stays inside both arrays.
    int k = s.speed_kind - 1;
    // -1 marks a missing value. A speed is usable when weight and take-off flap are both present
    // or its own set flag is up, and it must not itself be -1. A V1 of 140 with an offset of -5
    // then fires as g_tok_cas crosses 135.
    bool takeoff_data = g_gross_weight != -1.0 && TO_FLAP != -1;
    if (!(takeoff_data || entered[k]) || speeds[k] == -1.0) return {false, 0, 0, 0};
    return token_watch(&g_tok_cas, speeds[k] + s.speed_offset);
}

Watch speed_watch(const FailureSlot& s) {
    switch (s.speed_kind) {
    case 1:
    case 2:
    case 3: return takeoff_speed_watch(s);
    // One field serves both scales: 250 is compared with g_tok_cas, 0.78 with the Mach token.
    // Exactly 1.0 counts as Mach.
    case 4: return token_watch(s.speed_value > 1.0 ? &g_tok_cas : token_record(kTokMach), s.speed_value);
    default: return {false, 0, 0, 0};
    }
}

Watch altitude_watch(const FailureSlot& s) {
    const ValuePair& alt = g_indicated_altitude[0];
    switch (s.altitude_kind) {
    case 1: return token_watch(&g_tok_radio_altitude, s.altitude_value);
    case 2: return {true, alt.previous, alt.value, static_cast<double>(s.altitude_value)};
    // The threshold is worked out anew on each update: a reduction altitude of 1500 with an offset
    // of 200 gives 1700. Only the aircraft's movement can fire it; if the threshold itself jumps
    // past the aircraft, both samples lie on the same side and nothing happens.
    case 3: return {true, alt.previous, alt.value, THR_REDUCTION + s.altitude_offset};
    default: return {false, 0, 0, 0};
    }
}

void run_timer(int i, FailureSlot& s) {
    // Fires below zero, not at zero. At rate 1 a timer of 2 goes to 1, 0 and -1 and fires on the
    // fourth call; at rate 4 it goes to -2 and fires on the second.
    if (s.timer < 0) {
        set_failure_active(i, 1);
        return;
    }
    // Subtracts in 64 bits and clamps afterwards, since a large simulation rate could take the
    // result outside 32 bits.
    s.timer = clamp_to_i32(int64_t{s.timer} - whole_sim_rate());
}

void fire_on_crossing(int i, const Watch& w) {
    if (w.armed && crossed(w.previous, w.current, w.x)) set_failure_active(i, 1);
}

}  // namespace

void failure_slots_reset() {
    // Zero filling alone is not enough: mode 0 asks the scheduler to clear the failure, so idle
    // slots need -1. Effect flags are not touched here.
    std::memset(g_failures, 0, sizeof g_failures);
    for (int i = 0; i < kFailureSlotCount; ++i) {
        g_failures[i].index = i;
        g_failures[i].mode = -1;
        g_failures[i].timer = -1;
    }
}

// Drops the effects but leaves each slot's active and mode as they were, so a full reset also
// needs failure_slots_reset.
void failure_effects_clear() {
    for (uint8_t* flag : kFailureFlags) *flag = 0;
}

// Sets the effect flag and the slot's active mark together, so the two agree. Mode -1 disarms the
// slot: a trigger fires once, and switching a failure off also cancels a schedule still pending.
// An index outside the table is ignored.
void set_failure_active(int32_t index, uint8_t on) {
    if (index < 0 || index >= kFailureSlotCount) return;
    *kFailureFlags[index] = on;
    g_failures[index].active = on;
    g_failures[index].mode = -1;
}

void update_failure_scheduler() {
    for (int i = 0; i < kFailureSlotCount; ++i) {
        FailureSlot& s = g_failures[i];
        switch (s.mode) {
        // Mode 0 lasts a single update, because the call sets the mode to -1.
        case 0: set_failure_active(i, 0); break;
        case 1: run_timer(i, s); break;
        case 2: fire_on_crossing(i, speed_watch(s)); break;
        case 3: fire_on_crossing(i, altitude_watch(s)); break;
        // Idle slots, at mode -1, end here, as does a mode outside 0..3.
        default: break;
        }
    }
}

void apply_failure_message(const FailureMessage& m) {
    // The index comes from a message, so it is checked before it selects a slot.
    if (m.index < 0 || m.index >= kFailureSlotCount) return;
    FailureSlot& s = g_failures[m.index];
    // The new trigger replaces the old one whole, before the active field is looked at; the calls
    // below may then disarm it again.
    s.mode = m.mode;
    // A negative delay stays negative, which in mode 1 means firing at the next update.
    s.timer = seconds_to_updates(m.timer);
    s.speed_kind = m.kind;
    s.speed_value = m.value;
    s.speed_offset = m.offset;
    s.altitude_kind = m.condition;
    s.altitude_value = m.condition_value;
    s.altitude_offset = m.relative_value;
    // Active 1 with a negative timer switches an inactive failure on at once. With a timer of 10
    // the slot stays armed in the mode just stored. Active 0 switches the failure off and discards
    // that schedule, since set_failure_active resets the mode.
    if (!s.active && m.active == 1 && m.timer < 0)
        set_failure_active(m.index, 1);
    else if (m.active == 0)
        set_failure_active(m.index, 0);
}

// Copies one way per call: into the slots when request_flag is set, otherwise out to the entries.
// The buffer must hold kFailureSlotCount entries of kManagerFailureEntrySize bytes, with the
// active mark in byte 0 and a 32-bit delay in seconds at kManagerFailureTimerOffset.
void manager_failure_exchange(uint8_t* entries, uint8_t request_flag) {
    for (int i = 0; i < kFailureSlotCount; ++i) {
        uint8_t* entry = entries + i * kManagerFailureEntrySize;
        FailureSlot& s = g_failures[i];
        int32_t timer;
        if (request_flag) {
            // Copied bytewise because the entry is a plain byte buffer with no promise of int32_t
            // alignment.
            std::memcpy(&timer, entry + kManagerFailureTimerOffset, sizeof timer);
            // A scheduled slot reads back as disarmed with its remaining delay: that echo leaves it pending,
            // so that another writer's change does not cancel it; a removed countdown stops it.
            if (!s.active && entry[0] == 1) {
                // Nothing fires here: even a negative delay waits for the next
                // update_failure_scheduler, which finds the timer below zero.
                s.mode = 1;
                s.timer = seconds_to_updates(timer);
            } else if (entry[0] == 0 && (s.active || (s.mode > 0 && timer < 0))) {
                // Leaves the switching off to the next update, where mode 0 clears the flag and
                // disarms the slot.
                s.mode = 0;
                s.timer = -1;
            }
            continue;
        }
        entry[0] = s.active;
        // Whole seconds, rounded down, so a countdown in its last second reads 0. That stays
        // distinct from -1, which the reading branch takes as a removed countdown when it comes
        // back.
        timer = s.timer < 0 ? -1 : s.timer / kFramesPerSecond;
        std::memcpy(entry + kManagerFailureTimerOffset, &timer, sizeof timer);
    }
}

// Lists flags defined in this source; those the table only points at, such as g_fail_tcas and
// g_fail_apu_fire, are not among them.
LOAD_VALUES(g_fail_adf_1, g_fail_adf_2, g_fail_apu_gen, g_fail_bleed_trip_1, g_fail_bleed_trip_2, g_fail_btb_1,
            g_fail_btb_2, g_fail_capt_pitot_heat, g_fail_cowl_sov_1_closed, g_fail_cowl_sov_2_closed,
            g_fail_crossfeed_open, g_fail_dpc_1, g_fail_dpc_2, g_fail_drive_1, g_fail_drive_2, g_fail_du_capt_inbd,
            g_fail_du_capt_outbd, g_fail_du_fo_inbd, g_fail_du_fo_outbd, g_fail_duct_ovht_aft_pass,
            g_fail_duct_ovht_cont_cab, g_fail_duct_ovht_fwd_pass, g_fail_edp_1, g_fail_edp_2, g_fail_eec_alt_1,
            g_fail_eec_alt_2, g_fail_efis_cp_capt, g_fail_efis_cp_fo, g_fail_emdp_1, g_fail_emdp_2,
            g_fail_emdp_ovht_1, g_fail_emdp_ovht_2, g_fail_eng_fuel_valve_open_1, g_fail_eng_fuel_valve_open_2,
            g_fail_flameout_1, g_fail_flameout_2, g_fail_fmc_l, g_fail_fmc_r, g_fail_fuel_pump_aft_1,
            g_fail_fuel_pump_aft_2, g_fail_fuel_pump_ctr_l, g_fail_fuel_pump_ctr_r, g_fail_fuel_pump_fwd_1,
            g_fail_fuel_pump_fwd_2, g_fail_gen_1, g_fail_gen_2, g_fail_gps_1, g_fail_gps_2, g_fail_hf_1,
            g_fail_hf_2, g_fail_high_vib_1, g_fail_high_vib_2, g_fail_hud, g_fail_hyd_qty_a, g_fail_hyd_qty_b,
            g_fail_hyd_qty_stby, g_fail_ils_1, g_fail_ils_2, g_fail_irs_1, g_fail_irs_2, g_fail_isfd,
            g_fail_isln_valve_closed, g_fail_isln_valve_open, g_fail_low_oil_press_1, g_fail_low_oil_press_2,
            g_fail_oil_filter_1, g_fail_oil_filter_2, g_fail_pack_trip_1, g_fail_pack_trip_2,
            g_fail_reverser_unlocked_1, g_fail_reverser_unlocked_2, g_fail_rtp_1, g_fail_rtp_2, g_fail_rtp_3,
            g_fail_start_valve_open_1, g_fail_start_valve_open_2, g_fail_static_inverter, g_fail_stby_hyd_pump,
            g_fail_tr_1, g_fail_tr_2, g_fail_tr_3, g_fail_vhf_1, g_fail_vhf_2, g_fail_vhf_3, g_fail_vor_1,
            g_fail_vor_2, g_fail_window_heat_l_fwd, g_fail_window_heat_l_side, g_fail_window_heat_r_fwd,
            g_fail_window_heat_r_side, g_fail_wing_ai_sov_l_closed, g_fail_wing_ai_sov_r_closed,
            g_fail_wing_body_ovht_l, g_fail_wing_body_ovht_r)
