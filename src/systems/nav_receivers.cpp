/*
 * Works out whether each navigation receiver has power and is free of failures, and publishes the
 * result as flags, status codes and self-test timers. Each receiver takes its power from a breaker
 * and bus pair, then its status, then its timer. A dead VOR or MMR also moves the simulator's NAV
 * radio to a dead frequency, but an active tuning is replaced only when it is of the VOR type.
 */
#include "systems/nav_receivers.h"
#include "systems/nav_radios.h"

#include <cstdio>
#include <cstring>

#include "base/numeric.h"
#include "systems/power_gate.h"
#include "controls/panel_steps.h"
#include "controls/radios/nav_panel_records.h"
#include "controls/radios/nav_panel_standby_records.h"
#include "sim/gauge_api.h"
#include "sim/key_event_ids.h"
#include "sim/module_context.h"
#include "sim/sim_mirror.h"
#include "systems/failures.h"
#include "systems/radio_panel_power.h"

namespace {

// 108.00 MHz: no VOR answers there, so the simulator's needles and ident go quiet.
constexpr char kDeadFrequency[] = "108.00";
// The BCD form leaves out the leading 1 of the frequency, so 108.00 is 0800.
constexpr uint32_t kDeadFrequencyBcd = 0x0800;

struct Receiver {
    int breaker;
    int bus;
};
constexpr Receiver kVor[2] = {{kBrkVor1, kBusAcStandby}, {kBrkVor2, kBusXfer2}};
constexpr Receiver kMmr[2] = {{kBrkMmr1, kBusAcStandby}, {kBrkMmr2, kBusXfer2Section867}};
// Crossed against the VOR table: DME 1 shares its bus with VOR 2, and DME 2 with VOR 1.
constexpr Receiver kDme[2] = {{kBrkDme1, kBusXfer2}, {kBrkDme2, kBusAcStandby}};
constexpr Receiver kAdf[2] = {{kBrkAdf1, kBusAcStandby}, {kBrkAdf2, kBusXfer2}};
constexpr Receiver kRadioAltimeter[2] = {{kBrkRadioAltimeter1, kBusXfer1}, {kBrkRadioAltimeter2, kBusXfer2}};

bool powered(const Receiver& r) { return elec_powered(r.breaker, r.bus); }
bool nav_failure_token() { return tok(kTokNavFailure) != 0.0; }

uint8_t active_type(int side) { return side == 0 ? NAV_1_Actice_Freq_Type : NAV_2_Actice_Freq_Type; }

// The simulator's active frequency as the radio prints it: "1%d%d.%d%d" of its four BCD nibbles, high first.
// A bad token's nibbles above 9 just print differently.
void active_frequency_text(int side, char (&text)[24]) {
    // Saturated first, because converting an out-of-range double straight to an integer is
    // undefined. 0x1030 prints as 110.30.
    const uint32_t bcd = static_cast<uint32_t>(saturate_to_i32(tok(side == 0 ? kTokNav1Frequency : kTokNav2Frequency)));
    std::snprintf(text, sizeof text, "1%u%u.%u%u", (bcd >> 12) & 0xF, (bcd >> 8) & 0xF, (bcd >> 4) & 0xF, bcd & 0xF);
}

void detune_active(int side) {
    if (active_type(side) != kNavVor) return;
    char text[24];
    active_frequency_text(side, text);
    // The comparison keeps the key event from being sent again on each update once the radio is on
    // the dead frequency.
    if (std::strcmp(text, kDeadFrequency) != 0)
        trigger_key_event(side == 0 ? key_event::kNav1Set : key_event::kNav2Set, kDeadFrequencyBcd);
}

void detune(int side) {
    // Leaves the radios alone during the first 15 frames.
    if (g_frame_count <= 15) return;
    char* standby = NAV_Standby_Freq_VOR[side];
    if (std::strcmp(standby, kDeadFrequency) != 0) {
        std::snprintf(standby, sizeof NAV_Standby_Freq_VOR[side], "%s", kDeadFrequency);
        trigger_key_event(side == 0 ? key_event::kNav1StandbySet : key_event::kNav2StandbySet, kDeadFrequencyBcd);
    }
    detune_active(side);
}

// A self-test runs down while its receiver works and is cancelled when it stops.
void run_while_operating(int32_t& timer, bool operating) {
    if (!operating) {
        timer = -1;
    } else if (timer >= 0) {
        // A timer at 0 takes one more step to -1 and then rests there.
        --timer;
    }
}

void vor(int s) {
    g_vor_powered[s] = powered(kVor[s]);
    const uint8_t failed = s == 0 ? g_fail_vor_1 : g_fail_vor_2;
    if (!nav_failure_token() && g_vor_powered[s] && !failed) {
        g_vor_inop[s] = 0;
        g_vor_status[s] = 3;
        // A working VOR is detuned too while its NAV panel has no power, yet its status stays
        // operating.
        if (g_nav_panel_unpowered[s]) detune(s);
    } else {
        g_vor_inop[s] = 1;
        g_vor_status[s] = g_vor_powered[s] ? 0 : 1;
        detune(s);
    }
    run_while_operating(g_vor_test_timer[s], g_vor_status[s] == 3);
}

void mmr(int s) {
    g_mmr_powered[s] = powered(kMmr[s]);
    if (g_mmr_powered[s]) {
        g_mmr_state[s] = MmrState::kOperating;
    } else {
        // A dead MMR throws away a half-typed frequency and leaves the radio on the dead frequency.
        g_mmr_state[s] = MmrState::kNoPower;
        nav_entry_clear(s);
        std::snprintf(NAV_Standby_Freq_VOR[s], sizeof NAV_Standby_Freq_VOR[s], "%s", kDeadFrequency);
        detune_active(s);
    }
    // Depends on power alone, so the simulator's NAV failure does not cancel a running MMR test.
    run_while_operating(g_mmr_test_timer[s], g_mmr_powered[s]);
    const bool dead = nav_failure_token() || g_mmr_state[s] != MmrState::kOperating;
    g_mmr_unavailable[s] = dead;
    // A GLS approach does not use the ILS receiver, so its failure leaves GLS guidance valid.
    const uint8_t ils_failed = s == 0 ? g_fail_ils_1 : g_fail_ils_2;
    const bool invalid = dead || (ils_failed && active_type(s) != kNavGls);
    g_loc_invalid[s] = invalid;
    g_gs_invalid[s] = invalid;
    g_ils_fault[s] = g_loc_invalid[s] || g_gs_invalid[s];
}

void dme(int s) {
    g_dme_powered[s] = powered(kDme[s]);
    if (!nav_failure_token() && g_dme_powered[s]) {
        g_dme_inop[s] = 0;
        g_dme_status[s] = 3;
    } else {
        g_dme_inop[s] = 1;
        g_dme_status[s] = g_dme_powered[s] ? 1 : 0;
    }
    run_while_operating(g_dme_test_timer[s], g_dme_status[s] == 3);
    const int32_t t = g_dme_test_timer[s];
    // Uses the timer after this update's decrement: 37 gives 2, 36 down to 1 give 1, and 0 or idle
    // gives 0.
    g_dme_test_display[s] = t > 36 ? 2 : (t >= 1 ? 1 : 0);
}

}  // namespace

void nav_receivers_step() {
    // VORs go before MMRs: mmr() writes the dead frequency into the standby text without an event,
    // and detune() sends its event only while that text differs. In the other order, losing both
    // at once would skip the standby event.
    for (int s = 0; s < 2; ++s) vor(s);
    for (int s = 0; s < 2; ++s) mmr(s);
    for (int s = 0; s < 2; ++s) dme(s);
    for (int s = 0; s < 2; ++s) g_radio_altimeter_valid[s] = powered(kRadioAltimeter[s]);
}

void adf_receivers_step() {
    for (int s = 0; s < 2; ++s) {
        g_adf_powered[s] = powered(kAdf[s]);
        const uint8_t failed = s == 0 ? g_fail_adf_1 : g_fail_adf_2;
        if (tok(kTokAdfFailure) == 0.0 && g_adf_powered[s] && !failed) {
            g_adf_inop[s] = 0;
            g_adf_status[s] = 3;
        } else {
            g_adf_inop[s] = 1;
            g_adf_status[s] = g_adf_powered[s] ? 1 : 0;
        }
        // The test follows power, not status, so a failed ADF that still has power keeps counting.
        run_while_operating(g_adf_test_timer[s], g_adf_powered[s]);
    }
}
