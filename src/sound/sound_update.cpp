/*
 * Runs on each 100 ms timer tick and turns aircraft state into sound. Each faded loop gets a gate
 * and a target; run_loop moves its stored level toward that target and starts, re-levels or stops
 * the buffer. The APU sound is a state machine following g_apu_state, which also remembers where a
 * start or shutdown sound was cut off. The exterior hydraulics sound is plainly on or off. All of
 * this state lives in globals that carry over from tick to tick, so the order of calls within a
 * tick matters.
 */
#include "sound/sound_update.h"
#include "base/load_values.h"

#include "base/numeric.h"

#include <algorithm>
#include <cmath>

#include "animation/animation.h"
#include "animation/vc/vc_misc_state.h"
#include "controls/systems_panels/levers.h"
#include "systems/lever_records.h"
#include "sim/aircraft_config.h"
#include "sound/sound_state.h"
#include "sim/gear_position.h"
#include "sim/module_context.h"
#include "sim/sim_mirror.h"
#include "sim/simconnect_link.h"
#include "sound/engine_sounds.h"
#include "sound/sound_buffer.h"
#include "sound/sound_table.h"
#include "state/options.h"
#include "systems/electrical.h"
#include "systems/air_conditioning.h"
#include "systems/apu.h"
#include "systems/gear.h"
#include "systems/hydraulics.h"
#include "sim/module_entry.h"
#include "sound/sound_volume.h"

// Counts 54 down to -1, so the first 55 ticks, about 5.5 seconds, run the engine sounds only.
int32_t g_sound_start_delay = 54;
ApuSound g_apu_sound_state = ApuSound::kNone;
uint32_t g_apu_start_resume_pos = 0;
uint32_t g_apu_stop_resume_pos = 0;
FadedLoop g_sound_loops[kLoopCount];
uint8_t g_hydraulics_ext_playing = 0;
double g_nose_gear_prev = -1.0;

namespace {

struct LoopRule {
    const char* word;
    double small_step;   // while the level is 0.01 or less
    double large_step;
};
// Indexed by SoundLoop, so the rows must keep the order of that enum.
constexpr LoopRule kLoopRules[kLoopCount] = {
    {"Drag", 0.008, 0.015},
    {"NoseGearRattle", 0.015, 0.025},
    {"SpeedbrakeCockpitRattle", 0.008, 0.015},
    {"Electrics", 0.008, 0.015},
    {"Packs", 0.008, 0.015},
    {"Cockpit", 0.008, 0.015},
    {"DragGear", 0.04, 0.04},
    {"NoseGearAirflow", 0.04, 0.04},
    {"NoseGearAirflow_ext", 0.04, 0.04},
    {"NoseGearGroundroll", 0.04, 0.04},
    {"AirportAmbient", 0.075, 0.075},
};
// Lowest stored level; it keeps the argument of log10 above zero.
constexpr double kLevelFloor = 0.00001;
// At or below this level, -80 dB, a loop is stopped instead of played very quietly.
constexpr double kLevelSilent = 0.0001;

plat::audio::Buffer buffer_of(const char* word) { return sound_buffer(sound_slot(word)); }

bool bus(int index) { return g_bus_powered[index] != 0; }

bool inside_view() { return g_view_mode == ViewMode::kCockpit2D || g_view_mode == ViewMode::kVirtualCockpit; }

// What every gate of this update asks besides the view.
bool sound_can_run() {
    return !g_sound_shut_down && g_sim_paused == 0 && g_slew_active == 0 && !g_sim_stalled && g_sound_enabled != 0;
}

// A closed gate stops the sound at once but keeps the level, so a reopened loop carries on from
// there. To fade out, the gate has to stay open while the target falls.
void run_loop(SoundLoop id, bool gate, double target) {
    FadedLoop& loop = g_sound_loops[id];
    const LoopRule& rule = kLoopRules[id];
    plat::audio::Buffer buffer = buffer_of(rule.word);
    if (!gate) {
        if (loop.playing) {
            loop.playing = 0;
            sound_stop(buffer);
        }
        return;
    }
    loop.level = step_toward(loop.level, target, loop.level <= 0.01 ? rule.small_step : rule.large_step);
    bool audible = true;
    // The cap at 1.0 keeps the volume at or below 0. Negative targets are allowed: the floor
    // catches them and the loop counts as silent.
    if (loop.level > 1.0) {
        loop.level = 1.0;
    } else if (loop.level < kLevelFloor) {
        loop.level = kLevelFloor;
        audible = false;
    } else if (loop.level <= kLevelSilent) {
        audible = false;
    }
    if (!audible) {
        if (loop.playing) {
            loop.playing = 0;
            sound_stop(buffer);
        }
        return;
    }
    if (!loop.playing) {
        loop.playing = 1;
        if (!buffer) return;
        sound_play(buffer, 1);
    }
    // Amplitude to hundredths of a decibel: level 0.5 gives -602, level 0.1 gives -2000. It is
    // sent on every audible tick, also when the level has not moved.
    sound_set_volume(buffer, static_cast<int32_t>(2000.0 * std::log10(loop.level)));
}

double ias() { return g_tok_cas.value.n; }

// 0 at lo, 1 at hi, linear between and clamped outside; lo and hi must differ. ramp(140, 80, 200)
// is 0.5.
double ramp(double v, double lo, double hi) { return (std::clamp(v, lo, hi) - lo) / (hi - lo); }

// The larger of flap and spoiler counts, not their sum. Flaps at 3072 with spoilers in give 0.5,
// and 140 kt halves that to 0.25.
double drag_target() {
    double spoiler = ramp((tok(kTokSpoilerLeft) + tok(kTokSpoilerRight)) / 2.0, 2000.0, 10000.0);
    double flap = std::clamp((tok(kTokFlapLeft) + tok(kTokFlapRight)) / 2.0, 0.0, 6144.0) / 6144.0;
    return std::max(flap, spoiler) * ramp(ias(), 80.0, 200.0);
}

double nose_rattle_target() {
    // Rattles only while the nose gear moves, that is by 0.1 or more since the last tick.
    // run_loops must therefore update g_nose_gear_prev after this call, not before.
    if (std::fabs(g_gear_position[0] - g_nose_gear_prev) < 0.1) return 0.0;
    return ramp(ias(), 80.0, 200.0) * 0.5;
}

bool any_bus_powered() { return bus(kBusXfer1) || bus(kBusXfer2) || bus(kBusDc1) || bus(kBusDc2); }

// One running pack on high flow decides for both; a pack that is off is ignored whatever its mode.
// The floor returned otherwise lies below the silent limit, so the loop fades out and stops.
double packs_target() {
    if (!any_bus_powered()) return kLevelFloor;
    bool high = false, normal = false;
    for (int side = 0; side < 2; ++side) {
        if (!g_pack_on[side]) continue;
        high |= g_pack_flow_mode[side] >= PackFlow::kHigh;
        normal |= g_pack_flow_mode[side] == PackFlow::kNormal;
    }
    return high ? 0.7 : normal ? 0.4 : kLevelFloor;
}

// Needs a DC bus: DC alone gives 0.2, DC with a transfer bus 0.4, and a transfer bus without DC
// gives silence.
double cockpit_target() {
    if (!bus(kBusDc1) && !bus(kBusDc2)) return 0.0;
    return bus(kBusXfer1) || bus(kBusXfer2) ? 0.4 : 0.2;
}

double nose_airflow_target() { return ramp(g_gear_pos_nose, 1.0, 80.0) * ramp(ias(), 30.0, 270.0); }

// Applies the volume factor c itself, boosted by 1.2 and capped at 1. The wider open window sets
// the scale: at 50, up to 30 kt and with c = 1 the result is 0.55. The first speed factor reaches
// zero near 54 kt; beyond that the target is negative, which run_loop treats as silence.
double airport_ambient_target(double c) {
    double s = std::clamp(ias(), 30.0, 60.0);
    double window = std::max(g_vc_window_pos[0], g_vc_window_pos[1]);
    return (1.0 - (s - 10.0) / 40.0 * 0.9) * (1.0 - (s - 30.0) / 30.0 * 0.5) * (window / 50.0) *
           std::clamp(1.2 * c, 0.0, 1.0);
}

void run_loops() {
    // The option factor goes into the targets, so a changed volume option fades in by the loop's
    // steps instead of jumping.
    double c = sound_option_factor(g_options.SoundVolumeCockpitBackground);
    // When sound_can_run is false both in and out are false, so a pause or slew closes every loop.
    bool in = sound_can_run() && inside_view();
    bool out = sound_can_run() && !inside_view();
    bool after_frame_10 = g_frame_count > 10;
    double gear_mean = (g_gear_pos_nose + g_gear_pos_left + g_gear_pos_right) / 3.0;
    run_loop(kLoopDrag, in && ias() >= 50.0, drag_target() * c);
    // A negative value means no earlier position; taking the current one makes the first
    // comparison zero, so no false rattle.
    if (g_nose_gear_prev < 0.0) g_nose_gear_prev = g_gear_position[0];
    run_loop(kLoopNoseGearRattle, in && ias() >= 50.0, nose_rattle_target() * c);
    // Stored even while the gate is closed, so that a reopened gate compares with the last tick
    // and not with an old position.
    g_nose_gear_prev = g_gear_position[0];
    // The rattle builds over 120 kt above its onset, so at 200 kt it has reached only two thirds.
    run_loop(kLoopSpeedbrakeCockpitRattle, in && ias() >= 120.0,
             (g_speedbrake_lever - 35) / 224.0 * 0.8 * (std::clamp(ias(), 120.0, 200.0) - 120.0) / 120.0 * 0.75 * c);
    // Electrics and Packs also wait for their buffer, because run_loop sets the playing flag
    // before it checks for one.
    run_loop(kLoopElectrics, in && after_frame_10 && buffer_of("Electrics"),
             (any_bus_powered() ? 0.8 : kLevelFloor) * c);
    run_loop(kLoopPacks, in && after_frame_10 && buffer_of("Packs"), packs_target() * c);
    run_loop(kLoopCockpit, in, cockpit_target() * c);
    run_loop(kLoopDragGear, in && ias() >= 50.0, ramp(gear_mean, 1.0, 80.0) * ramp(ias(), 50.0, 150.0) * 0.2 * c);
    run_loop(kLoopNoseGearAirflow, in && ias() >= 30.0, nose_airflow_target() * c);
    // Same target as the inside loop but the opposite view, with its own level; a view change
    // stops one and lets the other start.
    run_loop(kLoopNoseGearAirflowExt, out && ias() >= 30.0, nose_airflow_target() * c);
    double gs = g_tok_ground_speed.value.n;
    run_loop(kLoopNoseGearGroundroll, in && gs >= 5.0 && g_tok_on_ground.value.n != 0.0, ramp(gs, 5.0, 80.0) * 0.7 * c);
    run_loop(kLoopAirportAmbient, in && g_tok_radio_altitude.value.n <= 50.0 && ias() <= 60.0,
             airport_ambient_target(c));
}

// APU sound state machine.

bool apu_inhibited() {
    if (!sound_can_run() || g_view_mode == ViewMode::kCockpit2D || !g_view_changed) return true;
    // In the virtual cockpit the APU is heard only with a side window open by at least 1. Outside
    // views have no such condition.
    return g_view_mode == ViewMode::kVirtualCockpit && g_vc_window_pos[0] < 1.0 && g_vc_window_pos[1] < 1.0;
}

// Saves the position of the one-shot start and shutdown sounds; the running loop needs none.
// Repeated calls while inhibited find kNone and leave the saved positions alone.
void apu_silence() {
    switch (g_apu_sound_state) {
    case ApuSound::kStart:
        g_apu_start_resume_pos = sound_play_position(buffer_of("APUStartup"));
        sound_stop(buffer_of("APUStartup"));
        break;
    case ApuSound::kRunning:
        sound_stop(buffer_of("APU"));
        break;
    case ApuSound::kShutdown:
        g_apu_stop_resume_pos = sound_play_position(buffer_of("APUShutdown"));
        sound_stop(buffer_of("APUShutdown"));
        break;
    default:
        break;
    }
    g_apu_sound_state = ApuSound::kNone;
}

// Plays once from 0 and moves on to the saved position (0 when none was saved).
void play_from(plat::audio::Buffer buffer, uint32_t position) {
    sound_play(buffer, 0);
    sound_set_position(buffer, position);
}

// Chooses by what the APU does now, not by what was silenced: if a start was cut off and the APU
// has since reached running, the loop plays and the saved position is dropped.
void apu_resume() {
    switch (g_apu_state) {
    case ApuState::kOff:
        g_apu_sound_state = ApuSound::kShutdown;
        // With the APU off and at 40 or less, and nothing saved, the state becomes kShutdown
        // without a sound. That is the resting state from which a later start is noticed.
        if (g_apu_n > 40.0 || g_apu_stop_resume_pos) play_from(buffer_of("APUShutdown"), g_apu_stop_resume_pos);
        break;
    case ApuState::kStarting:
        g_apu_sound_state = ApuSound::kStart;
        play_from(buffer_of("APUStartup"), g_apu_start_resume_pos);
        break;
    default:
        g_apu_sound_state = ApuSound::kRunning;
        sound_play(buffer_of("APU"), 1);
        break;
    }
    // Both positions are good for one resume only.
    g_apu_start_resume_pos = 0;
    g_apu_stop_resume_pos = 0;
}

// stop_word is the sound of the state being left; stopping it first keeps two APU sounds from
// overlapping.
void apu_enter(ApuSound state, const char* stop_word) {
    sound_stop(buffer_of(stop_word));
    g_apu_sound_state = state;
    if (state == ApuSound::kRunning) sound_play(buffer_of("APU"), 1);
    if (state == ApuSound::kStart) sound_play(buffer_of("APUStartup"), 0);
    if (state == ApuSound::kShutdown) sound_play(buffer_of("APUShutdown"), 0);
}

void apu_transitions() {
    switch (g_apu_sound_state) {
    case ApuSound::kStart:
        if (g_apu_state != ApuState::kRunning && g_apu_state != ApuState::kOff) break;
        g_apu_start_resume_pos = 0;
        apu_enter(g_apu_state == ApuState::kRunning ? ApuSound::kRunning : ApuSound::kShutdown, "APUStartup");
        break;
    case ApuSound::kRunning:
        if (g_apu_state == ApuState::kOff) apu_enter(ApuSound::kShutdown, "APU");
        break;
    case ApuSound::kShutdown:
        // An APU restarted while still above 40 goes straight to the running loop; below 40 it
        // gets the start sound.
        if (g_apu_state == ApuState::kRunning || (g_apu_state == ApuState::kStarting && g_apu_n > 40.0)) {
            g_apu_stop_resume_pos = 0;
            apu_enter(ApuSound::kRunning, "APUShutdown");
        } else if (g_apu_state == ApuState::kStarting && g_apu_n < 40.0) {
            g_apu_stop_resume_pos = 0;
            apu_enter(ApuSound::kStart, "APUShutdown");
        }
        break;
    default:
        break;
    }
}

void apu_sound_update() {
    if (apu_inhibited()) {
        apu_silence();
        return;
    }
    // After a resume the transitions run in the same tick, so the chosen state is checked against
    // the APU at once.
    if (g_apu_sound_state == ApuSound::kNone) apu_resume();
    apu_transitions();
}

void hydraulics_ext_update() {
    bool pumps = g_edp_a_on || g_edp_b_on || g_emdp_a_on || g_emdp_b_on || g_stby_hyd_pressurised;
    plat::audio::Buffer buffer = buffer_of("Hydraulics_ext");
    if (sound_can_run() && pumps && !inside_view()) {
        // The flag limits sound_play to once per period of running; there is no fade.
        if (g_hydraulics_ext_playing) return;
        g_hydraulics_ext_playing = 1;
        sound_play(buffer, 1);
        return;
    }
    if (!g_hydraulics_ext_playing) return;
    g_hydraulics_ext_playing = 0;
    sound_stop(buffer);
}

}  // namespace

void sound_update(plat::Window, uint32_t, uintptr_t, uint32_t) {
    ModuleEntry entry;
    // Comes before the delay test because engine sounds also run during the quiet period.
    engine_sounds_update();
    if (g_sound_start_delay >= 0) {
        --g_sound_start_delay;
        return;
    }
    apu_sound_update();
    run_loops();
    hydraulics_ext_update();
    // Cleared last, so the calls above still see the flag and stop their sounds; the next tick may
    // start them again.
    if (g_sound_shut_down && g_sound_started) g_sound_shut_down = 0;
}

LOAD_VALUES(g_apu_sound_state, g_apu_start_resume_pos, g_apu_stop_resume_pos, g_hydraulics_ext_playing,
            g_nose_gear_prev, g_sound_loops, g_sound_start_delay)
