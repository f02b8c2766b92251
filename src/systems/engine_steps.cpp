// The engine start, thrust lever and EEC, and engine state steps.
#include <algorithm>
#include "base/load_values.h"
#include <cmath>

#include "autoflight/autoflight.h"
#include "autoflight/autoflight_modes.h"
#include "base/countdown.h"
#include "base/frame_rate.h"
#include "base/numeric.h"
#include "base/units.h"
#include "systems/du_page_items.h"
#include "systems/throttle_levers.h"
#include "controls/systems_panels/engine_apu_panel_records.h"
#include "controls/panel_steps.h"
#include "controls/systems_panels/fire_panel_records.h"
#include "controls/systems_panels/lights_panel_records.h"
#include "fmc/core/fmc_values.h"
#include "perf/engine_model.h"
#include "platform/win.h"
#include "sim/gauge_api.h"
#include "sim/key_event_ids.h"
#include "sim/module_context.h"
#include "sim/sim_mirror.h"
#include "sim/sim_state.h"
#include "sim/simconnect_link.h"
#include "sound/sound_play.h"
#include "sound/sound_state.h"
#include "sound/sound_table.h"
#include "sound/sound_update.h"
#include "sound/sound_volume.h"
#include "state/options.h"
#include "systems/air_conditioning.h"
#include "systems/air_ground.h"
#include "systems/electrical.h"
#include "systems/engine_control.h"
#include "systems/engine_start_tables.h"
#include "systems/engine_tokens.h"
#include "systems/engines.h"
#include "systems/failures.h"
#include "systems/hydraulics.h"
#include "systems/nav_radios.h"
#include "systems/system_steps.h"

namespace {

constexpr uint8_t kGnd = 0, kOff = 1, kCont = 2, kFlt = 3;
constexpr uint32_t kStarterEvent[2] = {key_event::kEngine1Starter, key_event::kEngine2Starter};

// Pointers to the panel's own switch bytes, indexed by engine, so a write through them moves the
// switch itself. The start cut-out and the EEC light code both do this.
uint8_t* const kStartSwitch[2] = {&Engine_1_Start_Switch_Status, &Engine_2_Start_Switch_Status};
uint8_t* const kStartLever[2] = {&Engine_1_Start_Lever_Status, &Engine_2_Start_Lever_Status};
uint8_t* const kEecSwitch[2] = {&EEC_1_Switch_Status, &EEC_2_Switch_Status};
uint8_t* const kFireSwitch[2] = {&Engine_1_Fire_Switch_Status, &Engine_2_Fire_Switch_Status};

// A consumer has power only with its breaker in and its bus live; one without the other counts as
// dead.
bool powered(int breaker, int bus) { return g_circuit_breakers[breaker] && g_bus_powered[bus]; }
bool running(int e) { return tok(kRunningToken[e]) != 0.0; }
bool on_ground_token() { return tok(kTokOnGround) == 1.0; }
// The lever byte holds more than two positions; 3 and above count as idle, anything lower as
// cutoff.
bool lever_idle(int e) { return *kStartLever[e] >= 3; }
bool fire_stowed(int e) { return *kFireSwitch[e] <= 2; }
bool either_on_ground() { return g_on_ground[0] || g_on_ground[1]; }
bool deu_available() { return g_deu_ready[0] || g_deu_ready[1]; }
bool paused_or_slewing() { return g_sim_paused != 0 || g_slew_active != 0; }
// The token is in degrees Rankine: dividing by 1.8 gives kelvin, and subtracting 273 gives
// Celsius. A token of 1751.4 becomes 973 K, then 700 C, the hot start threshold used below.
double egt_c(int e) { return tok(kEgtToken[e]) / 1.8 - 273.0; }
double weight_lb() { return g_gross_weight_kg / kKgPerPound; }

bool fuel_valve_powered(int e) {
    return powered(e == 0 ? kBrkEngine1FuelValve : kBrkEngine2FuelValve, kBusBatterySection871);
}
// The valve needs its own breaker and either of two feeds, the switched hot battery bus or DC bus
// 2, so losing one feed doesn't stop it.
bool spar_valve_powered(int e) {
    return g_circuit_breakers[e == 0 ? kBrkEngine1SparValve : kBrkEngine2SparValve] &&
           (powered(kBrkShutoffHotBattery, kBusSwitchedHotBattery) || powered(kBrkShutoffDc, kBusDc2));
}
bool fuel_valve_stuck_open(int e) { return e == 0 ? g_fail_eng_fuel_valve_open_1 : g_fail_eng_fuel_valve_open_2; }

// The simulator's token answers only in the next update: one engage or release an update is enough.
uint8_t g_starter_sent[2];
void starter(int e, bool engage) {
    // The token must disagree with the wish before anything is sent: 0 for an engage, 1 for a
    // release. Repeating the same call in a steady state therefore sends no event.
    double t = tok(kStarterToken[e]);
    if (g_starter_sent[e]) return;
    if ((engage && t == 0.0) || (!engage && t == 1.0)) {
        trigger_key_event(kStarterEvent[e], engage ? 1 : 0);
        g_starter_sent[e] = 1;
    }
}

// The start air of engine e from the bleed states; the pneumatic cart always suffices.
bool start_air_sufficient(int e) {
    // With APU bleed the air falls short only when a pack draws on it and no engine bleed reaches
    // this engine. Without it, the air falls short only when both packs run on a single engine
    // source. No source at all still gives true, so engine_starting also tests the duct pressure.
    if (g_ground_air_supply) return true;
    const int o = 1 - e;
    const bool own = g_eng_bleed_supply[e], other = g_eng_bleed_supply[o], iso = g_isolation_valve_open;
    const bool own_pack = g_pack_on[e], other_pack = g_pack_on[o];
    bool insufficient;
    if (g_apu_bleed_supply) {
        // The sides differ here: for engine 0 the other side's pack counts as a load only through
        // an open isolation valve, while for engine 1 either pack counts regardless of that valve.
        bool packs = e == 0 ? own_pack || (other_pack && iso) : own_pack || other_pack;
        insufficient = !own && (!other || !iso) && packs;
    } else {
        insufficient = own_pack && other_pack && ((own && (!other || !iso)) || (!own && other && iso));
    }
    return !insufficient;
}

bool engine_starting(int e) {
    // Envelope code 1 is the starter-assisted range. The effective switch is read rather than the
    // panel's, so a hot start that forces it to OFF ends the starting state as well.
    return g_start_valve_open[e] && start_air_sufficient(e) && !running(e) && g_duct_pressure[e] > 10.0 &&
           g_start_envelope[0] == 1 && g_start_switch_eff[e] == kGnd;
}

void update_start_envelope() {
    // Result codes: 0 is outside the envelope, 1 allows a starter-assisted start, 2 a windmill
    // start with the switch in FLT. On the ground the answer is 1 whatever the speed.
    if (tok(kTokOnGround) != 0.0) {
        g_start_envelope[0] = 1;
    } else {
        // The ceiling rises linearly with airspeed from 15000 ft at 140 kt to 27000 ft at 250 kt,
        // where it meets the next band. At 195 kt it is 55 / 110 * 12000 + 15000 = 21000 ft. A
        // speed outside the three bands leaves the earlier result in place.
        const double v = g_tok_cas.value.n, h = g_tok_altitude.value.n;
        if (v > 140.0 && v <= 250.0)
            g_start_envelope[0] = h < (v - 140.0) / 110.0 * 12000.0 + 15000.0 ? 1 : 0;
        else if (v > 250.0 && v <= 270.0)
            g_start_envelope[0] = h < 27000.0 ? 1 : 0;
        else if (v > 270.0 && v <= 340.0)
            g_start_envelope[0] = h < 27000.0 ? 2 : 0;
    }
    g_start_envelope[1] = g_start_envelope[0];
}

// ---- The start progress, advanced by the engine state step.
void start_progress_step(int e) {
    // Progress moves one unit per second at the nominal frame rate. It spans 0 to 121: motoring by
    // the starter ends at 82, and 121 is a finished start.
    constexpr double kStep = 1.0 / kFramesPerSecond;
    double& f = g_start_progress[e];
    g_start_motoring_band[e] = 0;
    // Held at 90 until the engine runs with full progress, so the countdown measures the time
    // since the start was completed.
    if (!running(e) || f < 121.0)
        g_start_idle_timer[e] = 90;
    else
        countdown_step(g_start_idle_timer[e]);
    if (running(e) && on_ground_token()) {
        // Light-off jumps any lower progress to 82, then one unit a second carries it to 121,
        // about 39 seconds later.
        f = f < 82.0 ? 82.0 : std::min(121.0, f + kStep);
        g_start_motoring_latch[e] = 0;
    } else if (g_start_valve_open[e] && on_ground_token()) {
        // Once per motoring, progress is matched to the N2 already shown, so an engine still
        // turning doesn't restart from zero. If entry 20 is the first above the present N2,
        // progress becomes 19; entry 0 would give -1 and is clamped to 0. The latch stops the
        // lookup from repeating and holding progress back.
        if (!g_start_motoring_latch[e]) {
            for (int i = 0; i <= 120; ++i)
                if (kStartN2Table[i] > g_n2_ind[e]) {
                    f = std::clamp(i - 1.0, 0.0, 121.0);
                    break;
                }
            g_start_motoring_latch[e] = 1;
        }
        const double target = f >= 82.0 && running(e) ? 121.0 : 82.0;
        if (f > target) {
            f = std::max(target, f - kStep);
        } else if (f < target) {
            double r = kStep;
            // Full speed up to 78, then easing off over the last four units: at 80 the rate is 2 *
            // 0.25 * 0.99 + 0.01 = 0.505 units a second. The added 0.01 keeps the rate above zero,
            // so progress can't stall just short of 82.
            if (target == 82.0) r = (std::clamp(82.0 - f, 0.0, 4.0) * 0.25 * 0.99 + 0.01) / kFramesPerSecond;
            const double before = f;
            f += r;
            if (f >= 13.0 && f <= 75.0) {
                g_start_motoring_band[e] = 1;
                // With a cool EGT this stretch runs eleven times as fast, the normal step plus ten
                // more.
                if (g_egt_ind[e] < 80.0 && f >= 33.0 && f <= 71.0) f += 10.0 * r;
            }
            // Tests the crossing of 75, not the level, so the delay is armed once per pass.
            // valve_transit_step then counts it down and opens the valves.
            if (before <= 75.0 && f > 75.0) g_valve_recheck_timer[e] = on_ground_token() ? 90 : -1;
            f = std::min(f, target);
        }
    } else if (!running(e) && !g_start_valve_open[e]) {
        // Spool-down with the start valve closed. From 121 progress drops to 82, falls a unit a
        // second to 75, skips to just under 25 and then runs down to 0. Clearing the latch lets
        // the next start look up its N2 afresh.
        g_start_motoring_latch[e] = 0;
        if (f > 82.0)
            f = 82.0;
        else if (f >= 25.0 && f <= 75.0)
            f = 24.944444;
        else
            f = std::max(0.0, f - kStep);
    } else {
        // Reached off the ground with the engine running or the start valve open: there is no
        // gradual progress in the air, so the start counts as complete at once.
        f = 121.0;
        g_start_motoring_latch[e] = 0;
    }
}

// ---- The valves' delayed opening after IDLE on the ground, run by the thrust step.
void valve_transit_step(int e) {
    // The count stands still, without being lost, while the lever is out of idle or progress is
    // below 75.
    if (g_valve_recheck_timer[e] < 0 || !lever_idle(e) || g_start_progress[e] < 75.0) return;
    // Acts on the single update that brings the timer to 0. The next one takes it to -1, which the
    // test above treats as idle.
    if (--g_valve_recheck_timer[e] != 0) return;
    if (fuel_valve_powered(e)) {
        g_eng_fuel_valve_open[e] = 1;
        g_eng_fuel_valve_transit[e] = kFramesPerSecond;
    }
    if (spar_valve_powered(e)) {
        g_spar_valve_open[e] = 1;
        g_spar_valve_transit[e] = kFramesPerSecond;
    }
}

void eec_power(int e) {
    g_eec_chan_a[e] = g_eec_chan_b[e] = g_eec_powered[e] = 0;
    // From 8.5 N2 up both channels are powered whatever the breakers and buses do. Below that,
    // aircraft power counts only with the lever at idle or the start switch in GND or CONT.
    if (tok(kN2Token[e]) >= 8.5) {
        g_eec_chan_a[e] = g_eec_chan_b[e] = 1;
    } else if (lever_idle(e) || *kStartSwitch[e] == kGnd || *kStartSwitch[e] == kCont) {
        if (e == 0 && powered(kBrkEec1, kBusDcStandbySection882)) {
            g_eec_chan_b[0] = powered(kBrkEecChannelB1, kBusXfer1Section791);
            g_eec_chan_a[0] = powered(kBrkEecChannelA1, kBusXfer1Section791) ||
                              powered(kBrkEecChannelA1Standby, kBusDcStandbySection881);
        } else if (e == 1 && powered(kBrkEngine2Control, kBusDc2) && powered(kBrkEecChannelB1, kBusXfer1Section791)) {
            g_eec_chan_a[1] = 1;
            g_eec_chan_b[1] = powered(kBrkEecChannelB2, kBusXfer2Section867);
        }
    }
    g_eec_powered[e] = g_eec_chan_a[e] || g_eec_chan_b[e];
}

void eec_mode(int e) {
    const bool on = *kEecSwitch[e] >= 6;
    const bool failed = e == 0 ? g_fail_eec_alt_1 : g_fail_eec_alt_2;
    // Power is tested first, since an unpowered EEC has no other mode. A powered one needs no
    // failure and both DEUs ready to be normal. Otherwise it is in soft alternate with its switch
    // on, hard alternate with it off.
    if (!g_eec_powered[e]) {
        g_eec_normal[e] = 0;
        g_eec_mode[e] = EecMode::kUnpowered;
    } else if (!failed && g_deu_ready[0] && g_deu_ready[1]) {
        g_eec_normal[e] = 1;
        // g_eec_normal stays 1 even when the switch selects hard alternate on a healthy EEC.
        // eec_switch_light lights ALTN on exactly that pair.
        g_eec_mode[e] = on ? EecMode::kNormal : EecMode::kHardAlternate;
    } else {
        g_eec_normal[e] = 0;
        g_eec_mode[e] = on ? EecMode::kSoftAlternate : EecMode::kHardAlternate;
    }
}

void lever_limit(int e) {
    const double h = g_tok_altitude.value.n, v = g_tok_cas.value.n, t = g_tok_oat.value.n;
    const double p = tok(kTokStaticPressure);
    // The most N1 the model gives at lever 0.98 in the present air, and at most 104.3.
    const double cap = std::min(104.3, engine_n1_from_lever(0.98, h, v, p, 1, t, 1, weight_lb()));
    const FmcN1Values& f = g_fmc_n1_values[e];
    // The highest of the FMC limits with their margins. With selected 95, cap 98, cruise 90,
    // con_ga 94 and climb 92 the candidates are 98, 91, 95 and 93, so 98 wins. The cap bounds only
    // the selected value.
    double n1max = std::max({std::min(f.selected + 4.0, cap), f.cruise + 1.0, f.con_ga + 1.0, f.climb + 1.0});
    if (e == 1) n1max = std::max(n1max, f.further + 1.0);
    if (n1max > 0.0 && g_eec_mode[e] == EecMode::kNormal) {
        // Kept because the alternate modes take their limit from the last N1 stored in normal
        // mode.
        g_n1_max_stored[e] = n1max;
        g_lever_max[e] = lever_for_target_n1(n1max, h, v, p, t, weight_lb());
    } else if (g_eec_mode[e] == EecMode::kUnpowered) {
        // Full travel: without EEC power no N1 limit is applied to the lever.
        g_lever_max[e] = 1.0;
    } else if (g_n1_max_stored[e] > 0.0) {
        // The alternate modes allow 3 above the stored N1, still under the cap: a stored 96 gives
        // 99, or the cap if that is lower. A result of zero or less becomes -1, which
        // throttle_clamp reads as no limit.
        double lever = lever_for_target_n1(std::min(cap, g_n1_max_stored[e] + 3.0), h, v, p, t, weight_lb());
        g_lever_max[e] = lever > 0.0 ? lever : -1.0;
    } else {
        g_lever_max[e] = -1.0;
    }
}

void throttle_clamp(int e) {
    const double max = g_lever_max[e];
    // Written as negated comparisons so that a NaN also returns here. The 0.001 margin keeps a
    // lever resting at its limit from being clamped again every update.
    if (!(max > 0.0) || !(tok(kThrottleToken[e]) > max + 0.001)) return;
    g_throttle_clamped[e] = 1;
    // Ten units of 16384 below the limit, about 0.0006 of travel, so the simulator's answer lands
    // under the threshold above. A limit of 0.9 gives a command near 14735.
    g_throttle_cmd[e] = saturate_to_i32(max * 16384.0 - 10.0);
    g_thrust_lever_fwd[e] = g_throttle_cmd[e] / (max * 16384.0);
    // As the module's own lever: taken for a pilot's, the key-event handler would scale it into the lever's
    // range once more, pulling the lever below the limit, and end the autothrottle's takeoff hold.
    throttle_send_own_lever(e, g_throttle_cmd[e]);
    // Both values are overwritten so that steps reading this token before its next refresh see the
    // limit, and see no lever movement between the two.
    TokenVar* token = token_record(kThrottleToken[e]);
    token->value.n = token->previous.n = max;
}

// ---- Starter sounds: three parts per engine (spool-up, the starter's run, the light-off), each a cockpit and an
// exterior buffer, cross-faded by level.
constexpr double kSoundFade = 0.025;
constexpr const char* kCockpitStartWords[2][3] = {{"StartL_Part1", "StartL_Part2", "StartL_Part3"},
                                                  {"StartR_Part1", "StartR_Part2", "StartR_Part3"}};
constexpr const char* kExteriorStartWords[3] = {"StartX_Part1", "StartX_Part2", "StartX_Part3"};

void fade(int e, int part, bool in) {
    double& level = g_start_sound_level[e][part];
    // Each update moves the level by 0.025. The 36-update fades reach only about 0.9, and
    // starter_sound_levels then sets the end values outright once the timer has run out.
    level = std::clamp(level + (in ? kSoundFade : -kSoundFade), 0.0, 1.0);
    if (in) g_start_sound_active[e][part] = 1;
}

void starter_sound_levels(int e) {
    const bool fading = g_start_sound_timer[e] >= 1;
    double* level = g_start_sound_level[e];
    uint8_t* active = g_start_sound_active[e];
    switch (g_start_sound_phase[e]) {
        case StartSoundPhase::kSilent:
            // All three parts fade, because an aborted start can leave more than one of them
            // audible.
            for (int p = 0; p < 3; ++p) fade(e, p, false);
            break;
        case StartSoundPhase::kPart1:
            // A new start drops whatever remains of the later parts at once. Part 1 fades in only
            // if its timer was set, otherwise it begins at full level.
            active[0] = 1;
            active[1] = active[2] = 0;
            level[1] = level[2] = 0.0;
            if (fading)
                fade(e, 0, true);
            else
                level[0] = 1.0;
            break;
        default: {
            // Phase 2 hands part 1 over to part 2, phase 3 part 2 over to part 3.
            const int from = g_start_sound_phase[e] == StartSoundPhase::kPart2 ? 0 : 1, to = from + 1;
            // Light-off can come before the first handover has finished, so any rest of part 1 is
            // cut here instead of lingering under part 3.
            if (g_start_sound_phase[e] == StartSoundPhase::kPart3) level[0] = 0.0;
            if (fading) {
                fade(e, from, false);
                fade(e, to, true);
            } else {
                level[from] = 0.0;
                level[to] = 1.0;
                active[to] = 1;
            }
        }
    }
    // A part faded to nothing is marked inactive, which makes the playback step stop its buffers.
    // Part 1's phase is left out because it sets the flags itself.
    for (int p = 0; p < 3; ++p)
        if (level[p] <= 0.0 && g_start_sound_phase[e] != StartSoundPhase::kPart1) active[p] = 0;
}

int32_t sound_volume(double v) { return static_cast<int32_t>(std::clamp(2000.0 * std::log10(v), -10000.0, 0.0)); }

void starter_sound_playback(int e) {
    if (g_sound_start_delay >= 1) return;
    // Quiet states only lower the volume; the buffers keep running, so the sound isn't restarted
    // from its beginning when the pause ends.
    const bool quiet = !g_sound_enabled || g_sim_paused || g_slew_active || g_sim_stalled || g_sound_shut_down;
    const bool cockpit_view = g_view_mode == ViewMode::kCockpit2D || g_view_mode == ViewMode::kVirtualCockpit;
    const double cockpit_factor = sound_option_factor(g_options.SoundVolumeCockpitBackground);
    const double exterior_factor = sound_option_factor(g_options.SoundVolumeMisc);
    for (int p = 0; p < 3; ++p) {
        const int32_t cockpit = sound_slot(kCockpitStartWords[e][p]);
        // The exterior names are shared by both engines, so the engine number picks the buffer;
        // the cockpit names already differ by side.
        const int32_t exterior = sound_slot(kExteriorStartWords[p], e);
        const double level = g_start_sound_level[e][p];
        uint8_t& playing = g_start_sound_playing[e][p];
        if (g_start_sound_active[e][p] && level > 0.0) {
            // Both buffers start together and only their volumes choose which is heard. A change
            // of view in mid-start thus switches between sounds that are equally far along.
            if (!playing) {
                // Only the middle part loops, since the starter's run has no fixed length; it
                // lasts until light-off or an abort.
                if (p == 1) {
                    sound_play_slot_looping(cockpit, 1);
                    sound_play_slot_looping(exterior, 1);
                } else {
                    sound_play_slot(cockpit, 1);
                    sound_play_slot(exterior, 1);
                }
                playing = 1;
            }
            sound_set_slot_volume(cockpit, sound_volume(!quiet && cockpit_view ? level * cockpit_factor : 0.00001));
            sound_set_slot_volume(exterior, sound_volume(!quiet && !cockpit_view ? level * exterior_factor : 0.00001));
        } else if (playing) {
            sound_stop_slot(cockpit);
            sound_stop_slot(exterior);
            playing = 0;
        }
    }
}

void starter_sounds(int e) {
    countdown_step(g_start_sound_timer[e]);
    countdown_step(g_start_sound_hold[e]);
    const bool starting = engine_starting(e);
    StartSoundPhase& phase = g_start_sound_phase[e];
    switch (phase) {
        case StartSoundPhase::kSilent:
            if (starting) {
                phase = StartSoundPhase::kPart1;
                // With N2 already at 10 or more the spool-up fades in over 36 updates; from a
                // slower engine it starts at full level.
                g_start_sound_timer[e] = tok(kN2Token[e]) >= 10.0 ? 36 : -1;
            }
            break;
        case StartSoundPhase::kPart1:
            if (!starting) {
                phase = StartSoundPhase::kSilent;
            } else if (g_start_progress[e] > 38.0) {
                phase = StartSoundPhase::kPart2;
                g_start_sound_timer[e] = 36;
            }
            break;
        case StartSoundPhase::kPart2:
            // Running must be tested before starting: engine_starting turns false as soon as the
            // engine runs, so the reverse order would go silent at light-off and skip part 3.
            if (running(e)) {
                phase = StartSoundPhase::kPart3;
                g_start_sound_timer[e] = 36;
                g_start_sound_hold[e] = 630;
            } else if (!starting) {
                phase = StartSoundPhase::kSilent;
            }
            break;
        default:
            // Part 3 doesn't depend on the starter any more. Its hold of 630 updates alone decides
            // when the phase ends.
            if (g_start_sound_hold[e] < 1) phase = StartSoundPhase::kSilent;
    }
    starter_sound_levels(e);
    starter_sound_playback(e);
}

// A panel light: bright in the lights test; lit by its press-to-test or its condition, bright or dim by the
// lights switch.
uint8_t panel_light(bool lit, const PushButton& test) {
    // Returns 0 for dark, 1 for dim and 2 for bright. The status byte is 0 in the lights test, 1
    // for bright, and anything else is dim. Lamp power isn't considered here, so callers check it
    // first.
    if (Lights_Test_Status == 0) return 2;
    if (lit || test.timer > 0) return Lights_Test_Status == 1 ? 2 : 1;
    return 0;
}

bool engine_light_power(int e) {
    // Each side has its own DC feed, and the battery section backs up both; the side's lamp
    // breaker must be in either way.
    const bool feed = e == 0 ? powered(kBrkLampsFeedA, kBusDc1Section763) : powered(kBrkLampsFeedB, kBusDc2Section797);
    return g_circuit_breakers[e == 0 ? kBrkElecLampsA : kBrkElecLampsB] &&
           (feed || powered(kBrkLampsFeedBattery, kBusBatterySection871));
}

// The EEC switch's light code: the guard and button kept, the light as the EEC asks.
void eec_switch_light(int e) {
    uint8_t& v = *kEecSwitch[e];
    const bool on = v >= 6;
    // The switch byte packs three things: 6 is added when on, and the rest gives the guard and
    // light. Codes 0, 2 and 3 are guard closed with the light off, dim and bright; 1, 4 and 5 the
    // same with it open.
    uint8_t base = v % 6;
    const bool open = base == 1 || base == 4 || base == 5;
    g_eec_altn_annunc[e] = 0;
    uint8_t level = 0;
    if (engine_light_power(e)) {
        g_eec_altn_annunc[e] = g_eec_normal[e] && g_eec_mode[e] != EecMode::kNormal;
        if (Lights_Test_Status == 0)
            level = 2;
        else if (g_eec_altn_annunc[e])
            level = Lights_Test_Status == 1 ? 2 : 1;
    }
    // Rebuilds the code from the guard and the new light level. A byte of 10 is on, open and dim;
    // turned bright it becomes 6 + 5 = 11. The on part is kept, so eec_mode reads the same
    // selection next update.
    base = open ? (level == 0 ? 1 : level == 1 ? 4 : 5) : (level == 0 ? 0 : level == 1 ? 2 : 3);
    v = static_cast<uint8_t>((on ? 6 : 0) + base);
}

void reverser_lights(int e) {
    g_reverser_disagree[e] = 0;
    g_eng_control_cond[e] = 0;
    if (!engine_light_power(e)) return;
    const double sleeve = g_reverser_sleeve[e];
    // Out of agreement means not yet 99 percent open when commanded out, more than 1 percent open
    // when commanded in, or no command given yet.
    const bool out = g_reverser_cmd[e] == 1 ? sleeve < 99.0 : g_reverser_cmd[e] != 2 || sleeve > 1.0;
    // The light waits for 36 updates of unbroken disagreement. Normal travel stays below that: 99
    // percent takes 22 updates at 4.5 each on main pressure and 33 at 3.0 on standby. Agreement
    // reloads the timer.
    if (out) {
        if (g_reverser_disagree_timer[e] >= 0) --g_reverser_disagree_timer[e];
        g_reverser_disagree[e] = g_reverser_disagree_timer[e] <= 0;
    } else {
        g_reverser_disagree_timer[e] = 36;
    }
    g_reverser_light[e] = panel_light(g_reverser_disagree[e], g_engine_lights[2 + e]);
    // Tells of a powered EEC that isn't normal, but only when slower than 80 kt or after more than
    // 540 frames on the ground, so it stays dark early in a fast landing roll.
    g_eng_control_cond[e] = g_eec_powered[e] && !g_eec_normal[e] && deu_available() &&
                            (g_ground_frames[e] > 540 || g_tok_ground_speed.value.n < 80.0);
    g_eng_control_light[e] = panel_light(g_eng_control_cond[e], g_engine_lights[e]);
}

}  // namespace

void update_engine_start() {
    engine_start_panel_timers_step();
    // Must be cleared before the engine loops, since a flag left set would block every later
    // starter event.
    g_starter_sent[0] = g_starter_sent[1] = 0;
    for (int e = 0; e < 2; ++e) {
        countdown_step(g_start_cutout_timer[e]);
        // Copied afresh each update, so a switch forced to OFF below lasts only while its cause
        // does, and the panel's own switch doesn't move.
        g_start_switch_eff[e] = *kStartSwitch[e];
    }
    if (g_frame_count > 10) {
        // Without power the last lever position is kept.
        if (powered(kBrkDriveDiscIdle1, kBusBatterySection884)) g_drive_disc_idle[0] = lever_idle(0);
        if (powered(kBrkDriveDiscIdle2, kBusBatterySection885)) g_drive_disc_idle[1] = lever_idle(1);
    }
    for (int e = 0; e < 2; ++e) {
        // The early frames are skipped so that a running token settling after loading isn't taken
        // for a light-off.
        if (g_frame_count >= 451) {
            const TokenVar* run = token_record(kRunningToken[e]);
            // The change from stopped to running opens the light-off window: 720 updates on the
            // ground, 72 in the air. While it is open the start valve may stay open and the
            // stricter EGT limit applies.
            if (run->previous.n == 0.0 && run->value.n != 0.0)
                g_lightoff_window[e] = on_ground_token() ? 720 : 72;
            else
                countdown_step(g_lightoff_window[e]);
            // An EGT of 700 C or more before or just after light-off makes the switch act as if at
            // OFF. The valve command further down then drops and the starter is released.
            if (egt_c(e) >= 700.0 && (!running(e) || g_lightoff_window[e] >= 1)) {
                g_start_switch_eff[e] = kOff;
                if (either_on_ground()) g_hot_start_flag[e] = 1;
            }
        }
        // Clearing comes after setting, so it wins when both hold in one update: in the air, below
        // 15 N2, with the switch at OFF, or soon after the EEC got power.
        if (!either_on_ground() || tok(kN2Token[e]) < 15.0 || *kStartSwitch[e] == kOff || g_eec_delay_36[e] > 0)
            g_hot_start_flag[e] = 0;
    }
    // Has to come before the loop below, whose valve commands and starter decisions read the
    // envelope.
    update_start_envelope();
    for (int e = 0; e < 2; ++e) {
        // A powered valve follows the lever and an unpowered one stays where it is. The stuck-open
        // failure is applied last, so it overrides both.
        if (fuel_valve_powered(e)) g_eng_fuel_valve_open[e] = lever_idle(e);
        if (fuel_valve_stuck_open(e)) g_eng_fuel_valve_open[e] = 1;
        if (spar_valve_powered(e)) g_spar_valve_open[e] = lever_idle(e);

        // This is the command alone; the valve itself may differ through a failure or lost power.
        // The start valve alert uses that difference to tell an uncommanded opening.
        g_start_valve_cmd[e] = g_start_envelope[0] == 1 && g_start_switch_eff[e] == kGnd &&
                               (!running(e) || g_lightoff_window[e] >= 1);
        const bool stuck = e == 0 ? g_fail_start_valve_open_1 : g_fail_start_valve_open_2;
        if (stuck)
            g_start_valve_open[e] = 1;
        else if (e == 0 ? powered(kBrkStartValve1, kBusDcStandbySection881)
                        : powered(kBrkStartValve2, kBusBatterySection885))
            g_start_valve_open[e] = g_start_valve_cmd[e];

        const bool windmill = g_start_switch_eff[e] == kFlt && g_start_envelope[0] == 2;
        if (!running(e) && (windmill || engine_starting(e)))
            starter(e, true);
        else if (*kStartSwitch[e] == kGnd && !running(e))
            starter(e, false);

        if (deu_available() && powered(kBrkStartValve2, kBusBatterySection885) && running(e) &&
            *kStartSwitch[e] == kGnd && g_start_switch_debounce[e] < 1) {
            // Inside the light-off window the switch trips only as N2 rises through 63, for
            // example from 62.4 to 63.2; once the window has closed, running is enough. The
            // debounce lets a switch just turned to GND stay there for a moment.
            const TokenVar* n2 = token_record(kN2Token[e]);
            if (g_lightoff_window[e] < 1 || (n2->previous.n <= 63.0 && n2->value.n > 63.0)) {
                sound_play("EngineStartSwitch_CutOut", 1);
                *kStartSwitch[e] = kOff;
                g_start_cutout_timer[e] = 54;
            }
        }
        // Air pressure matters only for a starter-assisted start, so low duct pressure doesn't end
        // a windmill start in envelope 2.
        if ((g_duct_pressure[e] <= 10.0 && g_start_envelope[0] == 1) || g_start_envelope[0] == 0 ||
            *kStartSwitch[e] == kOff || g_start_switch_eff[e] == kOff)
            starter(e, false);
        starter_sounds(e);
    }
}

void update_engine_thrust() {
    engine_thrust_panel_timers_step();
    for (int e = 0; e < 2; ++e) {
        // The order matters: the mode needs the power state, the limit needs the mode, and the
        // clamp needs the limit. The lights further down use all of these results.
        valve_transit_step(e);
        eec_power(e);
        eec_mode(e);
        lever_limit(e);
        throttle_clamp(e);
    }
    // Lights start dark and are set again only where lamp power exists, so losing it puts them out
    // within one update.
    g_reverser_light[0] = g_reverser_light[1] = g_eng_control_light[0] = g_eng_control_light[1] = 0;
    g_rev_inflight_light = g_airgnd_light = 0;
    g_rev_inflight = g_airgnd_disagree = 0;
    for (int e = 0; e < 2; ++e) {
        eec_switch_light(e);
        reverser_lights(e);
    }
    if (engine_light_power(0)) {
        g_rev_inflight = !either_on_ground() && deu_available() && (g_reverse_lever[0] > 0.0 || g_reverse_lever[1] > 0.0);
        g_rev_inflight_light = panel_light(g_rev_inflight, g_engine_lights[4]);
    }
    if (engine_light_power(1)) {
        // The two air/ground systems report as one; a split between them is what the light tells of.
        g_airgnd_disagree = g_on_ground[0] != g_on_ground[1];
        g_airgnd_light = panel_light(g_airgnd_disagree, g_engine_lights[5]);
    }
}

void update_engine_state() {
    engine_state_panel_timers_step();
    // The first frames seed the lever positions and oil offsets from the loaded state, so nothing
    // slides there from zero. Full reverse is -0.418 on the throttle token, so -0.209 gives a
    // reverse lever of 0.5.
    if (g_frame_count <= 8) {
        for (int e = 0; e < 2; ++e) {
            g_oil_qty_offset[e] = running(e) ? -8.0 : -3.0;
            const double v = tok(kThrottleToken[e]);
            g_thrust_lever_fwd[e] = v >= 0.0 ? v : 0.0;
            g_reverse_lever[e] = v >= 0.0 ? 0.0 : -v / 0.418;
        }
    }
    if (g_fuel_flow_reset_timer == 0) g_fuel_used[0] = g_fuel_used[1] = 0.0;
    const TokenVar& tick = g_tok_tick18;
    const double ticks = tick.value.n - tick.previous.n;
    if (ticks != 0.0 && !paused_or_slewing()) {
        for (int e = 0; e < 2; ++e) {
            if (tok(kRunningToken[e]) == 1.0 && g_eec_normal[e] && deu_available()) {
                // A tick gone back (a reloaded flight) adds nothing.
                if (ticks > 0.0)
                    g_fuel_used[e] += tok(kFuelFlowToken[e]) * kKgPerPound / 3600.0 / kFramesPerSecond * ticks * g_sim_rate;
            } else {
                g_fuel_used[e] = 0.0;
            }
        }
    }
    const int64_t tick_count = saturate_to_i64(tok(kTokTick18));
    for (int e = 0; e < 2; ++e) {
        g_engine_turning[e] = running(e) || tok(kStarterToken[e]) != 0.0;
        g_oil_filter_bypass[e] = (e == 0 ? g_fail_oil_filter_1 : g_fail_oil_filter_2) && running(e);
        // The start progress and the slow settling stand still in pause and slew.
        if (paused_or_slewing()) continue;
        start_progress_step(e);
        int32_t& target = g_eng_random_target[e];
        // A new drift target from -15 to 14 is drawn every 2000 ticks, the second engine 1000
        // ticks after the first so that the two don't change together.
        if (tick_count % 2000 == (e == 0 ? 0 : 1000)) target = plat::crt_rand() % 30 - 15;
        const double n1 = tok(kN1Token[e]);
        // This and the next three tests drop the target to zero rather than the offset, so the
        // drift recedes gradually. An upward drift is given up near an N1 or EGT limit, a downward
        // one at low oil pressure, and both with the engine stopped.
        if (target > 0 && ((n1 > g_fmc_n1_values[e].selected && g_at_mode != AtMode::kNone) || n1 > g_n1_max_stored[e])) target = 0;
        if (!running(e)) target = 0;
        if (target < 0 && tok(e == 0 ? kTokEngine1OilPressure : kTokEngine2OilPressure) / 144.0 < 21.0) target = 0;
        if (target > 0 && egt_c(e) > 1013.0) target = 0;
        double& offset = g_eng_random_offset[e];
        // Moves at most 0.005 an update, so going from 0 to 14 takes 2800 updates.
        offset += std::clamp(target - offset, -0.005, 0.005);
        if (std::fabs(target - offset) < 0.01) offset = target;
        double& oil = g_oil_qty_offset[e];
        // Oil quantity settles at -8 when running and -3 when stopped. The 5 units between them
        // take about 1000 updates.
        if (tok(kRunningToken[e]) == 1.0) {
            if (oil > -8.0) oil -= 0.005;
        } else if (oil < -3.0) {
            oil += 0.005;
        }
        const bool vib = e == 0 ? g_fail_high_vib_1 : g_fail_high_vib_2;
        g_high_vib_level[e] = std::clamp(g_high_vib_level[e] + (vib ? 0.025 : -0.025), 0.0, 1.0);
    }
    for (int e = 0; e < 2; ++e) {
        // The forward lever, its angle and the reverse lever.
        const double throttle = tok(kThrottleToken[e]);
        if (throttle >= 0.0) {
            // Forward and reverse exclude each other: the forward lever stays blocked at zero
            // until the reverse lever has come back to 0.05 or less.
            if (g_reverse_lever[e] > 0.05) {
                g_fwd_lever_usable[e] = 0;
                g_thrust_lever_fwd[e] = 0.0;
            } else {
                g_fwd_lever_usable[e] = 1;
            }
        } else {
            g_fwd_lever_usable[e] = 0;
            if (g_thrust_lever_fwd[e] > 0.0) g_thrust_lever_fwd[e] = std::max(0.0, g_thrust_lever_fwd[e] - 0.1);
        }
        // Maps the lever fraction to 26 to 84 degrees. Half travel gives 55, which is below the 64
        // threshold but not below 44 or 53.
        g_thrust_lever_angle[e] = 26.0 + 58.0 * std::clamp(g_thrust_lever_fwd[e], 0.0, 1.0);
        g_tla_below_44[e] = g_thrust_lever_angle[e] < 44.0;
        g_tla_below_53[e] = g_thrust_lever_angle[e] < 53.0;
        g_tla_below_64[e] = g_thrust_lever_angle[e] < 64.0;

        const bool reverser_power = e == 0 ? powered(kBrkReverser1, kBusDcStandbySection881)
                                           : powered(kBrkReverser2, kBusBatterySection884);
        const bool main = e == 0 ? g_hyd_a_pressurised : g_hyd_b_pressurised;
        const bool standby = g_stby_hyd_pressurised != 0;
        // In flight the reverser also deploys with a flight control computer operational below 10 ft of valid
        // radio altitude; without those computers' validity it deploys on the ground only.
        const bool deploy_allowed = g_on_ground[1] != 0;
        const bool commanded = (g_reverser_cmd[e] == 1 && deploy_allowed) || g_reverser_cmd[e] == 2;
        g_reverser_hyd_ok[e] = reverser_power && fire_stowed(e) && g_eec_chan_a[e] && commanded && (main || standby) &&
                               g_thrust_lever_fwd[e] <= 0.05;
        g_reverser_hyd_source[e] = main ? 2 : standby ? 1 : 0;
        if (throttle < 0.0)
            g_reverser_cmd[e] = 1;
        else
            g_reverser_cmd[e] = 2;
        double& sleeve = g_reverser_sleeve[e];
        // Percent of sleeve travel per update: 4.5 on the main system, 3.0 on standby, none
        // without pressure.
        const double rate = g_reverser_hyd_source[e] == 2 ? 4.5 : g_reverser_hyd_source[e] == 1 ? 3.0 : 0.0;
        if (g_reverser_hyd_ok[e]) {
            const bool cockpit = g_view_mode == ViewMode::kCockpit2D || g_view_mode == ViewMode::kVirtualCockpit;
            const char* exterior = g_reverser_hyd_source[e] == 2 ? "ReverserCowl" : "ReverserCowlSlow";
            if (g_reverser_cmd[e] == 1 && sleeve < 100.0) {
                // The sound plays only when the sleeve leaves a fully closed or fully open
                // position. The exact comparison works because the clamp below makes the travel
                // end on exactly 0 or 100.
                if (sleeve == 0.0 && rate > 0.0) sound_play(cockpit ? "ReverseThrustActivate" : exterior, 1);
                sleeve += rate;
            } else if (g_reverser_cmd[e] == 2 && sleeve > 0.0) {
                if (sleeve == 100.0 && rate > 0.0) sound_play(cockpit ? "ReverseThrustDeActivate" : exterior, 1);
                sleeve -= rate;
            }
            sleeve = std::clamp(sleeve, 0.0, 100.0);
        }
        const bool logic = e == 0 ? powered(kBrkReverserLogic1, kBusDcStandbySection881)
                                  : powered(kBrkReverserLogic2, kBusDcStandbySection882);
        uint8_t& interlock = g_reverse_interlock[e];
        // The interlock holds the reverse lever at idle reverse until the sleeve is well out. It
        // releases above 60 percent and engages below 40, and in between it keeps its state so
        // that it can't flicker. Losing logic power engages it.
        if (!logic)
            interlock = 1;
        else if (!interlock && sleeve < 40.0 && g_eec_chan_a[e] && g_reverser_cmd[e] == 2)
            interlock = 1;
        else if (interlock && sleeve > 60.0 && g_eec_chan_a[e] && g_reverser_cmd[e] == 1)
            interlock = 0;
        double& rev = g_reverse_lever[e];
        if (g_reverser_cmd[e] == 1) {
            if (interlock) {
                if (rev < 0.2) rev = std::min(0.2, rev + 0.1);
            } else {
                const double l = -0.418;
                // Spreads the throttle over the lever's travel beyond idle reverse: 0 gives 0.2,
                // -0.209 gives 0.6 and -0.418 gives 1.0. The low end equals the interlock stop, so
                // releasing the interlock causes no jump.
                const double target = std::clamp(1.0 - (throttle - l) / (0.0 - l) * 0.8, 0.0, 1.0);
                rev += std::clamp(target - rev, -0.1, 0.1);
            }
        } else if (rev > 0.0) {
            // The lever stows twice as fast once forward thrust is asked for.
            rev -= throttle > 0.0 ? 0.2 : 0.1;
        }
        rev = std::clamp(rev, 0.0, 1.0);
    }
    // Exceedances are watched only after the first ten frames, so values still settling after
    // loading aren't recorded.
    if (g_frame_count <= 10) return;
    for (int e = 0; e < 2; ++e) {
        const int egt = saturate_to_i32(egt_c(e));
        // Reloaded while running, so after a shutdown the 750 C limit for a stopped engine waits
        // 90 updates before it applies.
        if (tok(kRunningToken[e]) == 1.0)
            g_egt_shutdown_timer[e] = 90;
        else
            countdown_step(g_egt_shutdown_timer[e]);
        const bool eec = g_eec_powered[e];
        const bool egt_now = eec && ((!running(e) && g_egt_shutdown_timer[e] < 1 && egt >= 750) ||
                                     (running(e) && egt >= 1038) ||
                                     (running(e) && egt >= 750 && g_lightoff_window[e] > 0));
        // Recorded on the rise only; an exceedance that lasts counts as one event.
        if (egt_now && !g_egt_exceed[e]) g_engine_exceedance_recorded = 1;
        g_egt_exceed[e] = egt_now;
        if (egt_now) g_egt_exceed_latched[e] = 1;
        const bool ground = g_on_ground[0] && g_on_ground[1];
        // Live values need a powered EEC. Once both EECs are unpowered on the ground, a latched
        // exceedance is shown instead, so it can still be seen after shutdown.
        g_egt_exceed_shown[e] = (g_egt_exceed[e] && eec) ||
                                (g_egt_exceed_latched[e] && ground && !g_eec_powered[0] && !g_eec_powered[1]);
        // The redline at 1013 C lies below the 1038 C exceedance and is held back while the
        // takeoff inhibit timer runs.
        const bool redline = eec && running(e) && egt >= 1013 && g_egt_color_inhibit[e] <= 0;
        if (redline && !g_egt_redline[e]) g_engine_exceedance_recorded = 1;
        g_egt_redline[e] = redline;
        // Shared handling for N1 and N2: record the rise, latch it, then choose what is shown.
        // Here a latched value appears on the ground as soon as this engine's own EEC is
        // unpowered, whereas EGT waits for both.
        auto pattern = [&](bool now, uint8_t& flag, uint8_t& latched, uint8_t& shown) {
            if (now && !flag) g_engine_exceedance_recorded = 1;
            flag = now;
            if (now) latched = 1;
            shown = (flag && eec) || (latched && ground && !eec);
        };
        pattern(eec && tok(kN1Token[e]) >= 104.3, g_n1_exceed[e], g_n1_exceed_latched[e], g_n1_exceed_shown[e]);
        pattern(eec && tok(kN2Token[e]) >= 117.5, g_n2_exceed[e], g_n2_exceed_latched[e], g_n2_exceed_shown[e]);

        const bool failed = tok(e == 0 ? kTokEngine1Failed : kTokEngine2Failed) != 0.0 ||
                            (e == 0 ? g_fail_flameout_1 : g_fail_flameout_2);
        // With the lever at cutoff or the fire switch pulled the stop is intended, so no failure
        // is indicated.
        const bool fail_ind = failed && fire_stowed(e) && lever_idle(e);
        if (fail_ind && !g_eng_fail_ind[e] && !either_on_ground()) g_engine_exceedance_recorded = 1;
        g_eng_fail_ind[e] = fail_ind;

        const bool run_power = e == 0 ? powered(kBrkEngine1RunSignal, kBusDc1) : powered(kBrkEngine2Control, kBusDc2);
        g_eng_run_signal[e] = run_power && running(e) && deu_available() && lever_idle(e) && fire_stowed(e);
    }
}

namespace {

void count_unless_paused(int32_t& timer) {
    if (!paused_or_slewing()) countdown_step(timer);
}

// An alert follows its latch; the latch's rise starts the alert's display delay.
void raise(uint8_t& latch, uint8_t& alert, bool on, bool delay_on_rise, int32_t& delay) {
    // The delay is loaded on the rise only, so a lasting condition doesn't keep restarting it. The
    // latch and alert follow the condition in both directions.
    if (on && !latch && delay_on_rise) delay = 180;
    latch = on;
    alert = on;
}

void takeoff_landing_inhibit() {
    // Seeds the phase once, so a flight loaded in the air starts in the airborne half of the
    // logic.
    if (g_frame_count == 10) g_to_ldg_airborne = tok(kTokOnGround) == 0.0;
    count_unless_paused(g_to_ldg_timer);
    const bool air = tok(kTokOnGround) == 0.0;
    const double radio = g_tok_radio_altitude.value.n, cas = g_tok_cas.value.n;
    // Two flags make four states. A takeoff inhibits from 80 kt until 540 updates have passed, 400
    // ft is exceeded or speed falls below 60 kt. An approach inhibits from below 200 ft and stays
    // so until a climb above 400 ft or until 540 updates after touchdown.
    if (!g_to_ldg_airborne) {
        if (!g_to_ldg_inhibit) {
            if (air) {
                g_to_ldg_airborne = 1;
            } else if (cas > 80.0) {
                g_to_ldg_inhibit = 1;
                g_to_ldg_timer = 540;
            }
        } else if (!(g_to_ldg_timer > 0 && radio <= 400.0 && cas >= 60.0)) {
            g_to_ldg_inhibit = 0;
        }
    } else if (!g_to_ldg_inhibit) {
        if (air && radio < 200.0) g_to_ldg_inhibit = 1;
    } else if (air) {
        // Reloaded while airborne, so the count effectively starts at touchdown; a bounce starts
        // it again.
        g_to_ldg_timer = 540;
        if (radio > 400.0) g_to_ldg_inhibit = 0;
    } else if (g_to_ldg_timer < 1) {
        g_to_ldg_airborne = 0;
        g_to_ldg_inhibit = 0;
    } else if (radio > 400.0) {
        g_to_ldg_inhibit = 0;
    }
    // Cancels any display delay still running, for both engines, as long as the inhibit lasts.
    if (g_to_ldg_inhibit) g_eng_alert_delay[0] = g_eng_alert_delay[1] = -1;
}

}  // namespace

void update_engine_indication_timers() {
    const double h = g_tok_altitude.value.n, v = g_tok_cas.value.n, t = g_tok_oat.value.n;
    const double p = tok(kTokStaticPressure);
    for (int e = 0; e < 2; ++e) {
        int32_t& inhibit = g_egt_color_inhibit[e];
        if (g_at_mode == AtMode::kToga) {
            // Only the resting value of -100 can be armed, so one TOGA period gives one inhibit.
            // Once run out, the timer stops just below zero and stays there until TOGA is left or
            // the reset below applies.
            if (inhibit < -99) inhibit = 5400;
        } else {
            inhibit = -100;
        }
        if (!running(e) || g_flight_phase >= FlightPhase::Climb)
            inhibit = -100;
        else if (inhibit >= 0)
            inhibit -= saturate_to_i32(g_sim_rate);

        if (!g_eec_powered[e]) {
            // Held at full value while the EEC is unpowered, so each delay counts from the moment
            // power arrives. The run delay also waits for the engine to be running.
            g_eec_delay_36[e] = 36;
            g_eec_delay_54[e] = 54;
            g_eec_delay_72[e] = 72;
            g_eng_run_delay[e] = 900;
        } else {
            countdown_step(g_eec_delay_36[e]);
            countdown_step(g_eec_delay_54[e]);
            countdown_step(g_eec_delay_72[e]);
            if (!running(e))
                g_eng_run_delay[e] = 900;
            else
                countdown_step(g_eng_run_delay[e]);
        }

        const TokenVar* throttle = token_record(kThrottleToken[e]);
        const double commanded_n2 = engine_n1_from_lever_shaped(throttle->previous.n, h, v, p, t, weight_lb());
        // Stabilising begins when a powered EEC sees a stopped engine. It ends after 216
        // consecutive updates running within 1.0 of the model's value, and one update outside that
        // restarts the count.
        if (!g_eec_powered[e]) {
            g_eng_stabilising[e] = 0;
            g_eng_stable_timer[e] = 216;
        } else if (!g_eng_stabilising[e]) {
            if (!running(e)) {
                g_eng_stabilising[e] = 1;
                g_eng_stable_timer[e] = 216;
            }
        } else if (!running(e) || std::fabs(tok(kN2Token[e]) - commanded_n2) > 1.0) {
            g_eng_stable_timer[e] = 216;
        } else if (--g_eng_stable_timer[e] <= 0) {
            g_eng_stabilising[e] = 0;
        }
    }
    takeoff_landing_inhibit();
    for (int e = 0; e < 2; ++e) {
        // The delay is shared by four latches of an engine and returns to idle only when all of
        // them are clear.
        if (!g_latch_start_valve[e] && !g_latch_oil_bypass[e] && !g_latch_low_oil[e] && !g_latch_eng_response[e])
            g_eng_alert_delay[e] = -1;
        else
            count_unless_paused(g_eng_alert_delay[e]);

        // A valve opened by command raises the alert without loading the delay; only an
        // uncommanded opening loads it.
        raise(g_latch_start_valve[e], g_alert_start_valve[e], g_start_valve_open[e], !g_start_valve_cmd[e],
              g_eng_alert_delay[e]);
        raise(g_latch_oil_bypass[e], g_alert_oil_bypass[e], g_oil_filter_bypass[e], true, g_eng_alert_delay[e]);
        // The token is in pounds per square foot, so 144 converts it to psi: 1440 is the 10 psi
        // limit.
        const double oil_psi = tok(e == 0 ? kTokEngine1OilPressure : kTokEngine2OilPressure) / 144.0;
        raise(g_latch_low_oil[e], g_alert_low_oil[e], oil_psi <= 10.0, running(e), g_eng_alert_delay[e]);

        const TokenVar* n1 = token_record(kN1Token[e]);
        const TokenVar* throttle = token_record(kThrottleToken[e]);
        const double c = engine_n1_from_lever(throttle->previous.n, h, v, p, 1, t, 1, weight_lb());
        const double r = n1->value.n - n1->previous.n;
        // The engine counts as following when within 2.0 of the expected N1 or moving towards it
        // by more than 0.01 an update. With 90 expected, 85 and rising by 0.05 is following; 85
        // and steady isn't.
        const bool following = !running(e) || std::fabs(n1->value.n - c) < 2.0 || (n1->value.n < c && r > 0.01) ||
                               (n1->value.n > c && r < -0.01) || throttle->value.n < 0.0 || g_lightoff_window[e] > 0;
        if (following) {
            // One following update clears the alert and reloads the timer, so the alert needs
            // about 180 updates in a row without a response.
            g_eng_response_timer[e] = 180;
            g_latch_eng_response[e] = g_alert_eng_response[e] = 0;
        } else {
            count_unless_paused(g_eng_response_timer[e]);
            if (g_eng_response_timer[e] < 0) raise(g_latch_eng_response[e], g_alert_eng_response[e], true, true,
                                                   g_eng_alert_delay[e]);
        }
    }
    du_page_air_ground_resets();
    if (!g_deu_ready[0] && !g_deu_ready[1]) g_engine_exceedance_recorded = 1;
}

LOAD_VALUES(g_starter_sent)

void engine_start_switch_moved(int32_t engine, uint8_t position) {
    g_start_switch_eff[engine] = position;
    // Gives the switch a second in GND before the cut-out in update_engine_start may return it to
    // OFF on a running engine.
    if (position == kStartSwitchGrd) g_start_switch_debounce[engine] = kFramesPerSecond;
}

void engine_start_switch_debounce_step() {
    for (int32_t& hold : g_start_switch_debounce) countdown_step(hold);
}

void engine_start_lever_idle(int32_t engine) {
    // On the ground this arms the delayed opening in valve_transit_step; in the air the timer is
    // left idle and no delayed opening follows.
    g_valve_recheck_timer[engine] = g_tok_on_ground.value.n != 0.0 ? 90 : kTimerIdle;
    if (g_engine_start_flag[engine]) g_engine_start_timer[engine] = 180;
}

void engine_start_lever_cutoff(int32_t engine) {
    const int fuel_valve_breaker = engine == 0 ? kBrkEngine1FuelValve : kBrkEngine2FuelValve;
    // A valve without power can't move, so moving the lever to cutoff leaves it where it was. The
    // two valves have separate supplies and are tested separately.
    if (powered(fuel_valve_breaker, kBusBatterySection871)) {
        g_eng_fuel_valve_open[engine] = 0;
        g_eng_fuel_valve_transit[engine] = kFramesPerSecond;
    }
    const int spar_breaker = engine == 0 ? kBrkEngine1SparValve : kBrkEngine2SparValve;
    if (g_circuit_breakers[spar_breaker] &&
        (powered(kBrkShutoffHotBattery, kBusSwitchedHotBattery) || powered(kBrkShutoffDc, kBusDc2))) {
        g_spar_valve_open[engine] = 0;
        g_spar_valve_transit[engine] = kFramesPerSecond;
    }
    // A shutdown in flight brings up the secondary engine display.
    if (!g_on_ground[0] && !g_on_ground[1]) g_engine_secondary_shown = 1;
}

void engine_fuel_valves_restore(int32_t engine, uint8_t open) {
    if (engine < 0 || engine > 1) return;
    // Sets both valves directly, without asking for power or starting a transit, because this
    // restores a saved state rather than moving the valves.
    g_eng_fuel_valve_open[engine] = open;
    g_spar_valve_open[engine] = open;
}

void engine_combustion_restore(int32_t engine, int32_t running) {
    if (engine < 0 || engine > 1) return;
    const bool idle = lever_idle(engine);
    // Acts only when the saved state agrees with the lever: stopped with cutoff, or running with
    // idle. Any other pair changes nothing.
    if (running == 0 && !idle) {
        simconnect_set_data(static_cast<uint32_t>(kDefEngineCombustion1 + engine), 0.0);
        g_engine_start_timer[engine] = kTimerIdle;
        g_oil_qty_offset[engine] = -3.0;
    } else if (running == 1 && idle) {
        simconnect_set_data(static_cast<uint32_t>(kDefEngineCombustion1 + engine), 1.0);
        // The delays are ended and the oil offset is set to its final running value, so the
        // restored engine appears settled instead of freshly started.
        g_eec_delay_36[engine] = g_eec_delay_54[engine] = g_eec_delay_72[engine] = kTimerIdle;
        g_eng_run_delay[engine] = kTimerIdle;
        g_oil_qty_offset[engine] = -8.0;
    }
}

void engine_thrust_lever_forward(int32_t engine, double fraction) { g_thrust_lever_fwd[engine] = fraction; }

void engine_thrust_lever_hold(int32_t engine, int32_t hold) {
    // Zero or a negative value is ignored, so this call can't cancel a hold. Longer requests are
    // cut to 64 updates.
    if (hold >= 1) g_thrust_lever_manual_hold[engine] = hold < 64 ? hold : 64;
}

void engine_thrust_lever_hold_step(int32_t engine) { countdown_step(g_thrust_lever_manual_hold[engine]); }

void engine_display_secondary_toggle() { g_engine_secondary_shown ^= 1; }
