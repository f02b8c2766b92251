/*
 * Moves the flaps and slats one step per update and works the lamps, sounds and simulator handle
 * that go with them. update_flaps picks the source of movement in order: the alternate switches, a
 * lock-out when the two sides have split, load relief, then the normal drive toward the lever's
 * detent, which needs hydraulic system B. Trailing edge positions run from 0 to 200 and leading
 * edge positions from 0 to 100, held per side in shared globals. Sounds and lamps are worked after
 * the drives because they read the positions the drives leave.
 */
#include "systems/flaps.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "animation/animation.h"
#include "base/countdown.h"
#include "base/numeric.h"
#include "systems/power_gate.h"
#include "controls/systems_panels/flight_control_panel_records.h"
#include "controls/panel_steps.h"
#include "controls/systems_panels/levers.h"
#include "systems/lever_records.h"
#include "controls/systems_panels/lights_panel_records.h"
#include "sim/gauge_api.h"
#include "sim/key_event_ids.h"
#include "sim/module_context.h"
#include "sim/sim_mirror.h"
#include "sim/sim_state.h"
#include "sound/sound_play.h"
#include "sound/sound_update.h"
#include "sound/sound_volume.h"
#include "state/options.h"
#include "surveillance/alert_table.h"
#include "surveillance/speed_limits.h"
#include "systems/flight_controls.h"
#include "systems/hydraulics.h"
#include "systems/irs_model.h"
#include "systems/system_steps.h"

namespace {

constexpr double kDetentTarget[9] = {0, 20, 40, 60, 80, 100, 120, 160, 200};
constexpr const char* kDetentLabel[9] = {"0", "1", "2", "5", "10", "15", "25", "30", "40"};
constexpr int kAutoSlatFailButton = 7;
constexpr int kRecallAutoSlat = 3;   // the recall found the two yaw damper computers apart
constexpr uint8_t kAltnArm = 2;
constexpr uint8_t kAltnUp = 0, kAltnDown = 2;

constexpr double kAltnTeRate = 1.0 / 9.0;
constexpr double kAltnLeFlapRate = 0.2777777777777778;
constexpr double kAltnSlatRate = 0.15432098765432098;
// Short of the 100 that the normal drive reaches, so le_flap_state and slat_state both give 1
// here. From 0 the leading edge flaps need about 346 updates and the slats about 623.
constexpr double kAltnLeGoal = 96.0;
constexpr double kLeFlapRise = 1.1111111111111112, kLeFlapFall = 0.7777777777777778;
constexpr double kSlatRise = 0.6172839506172839, kSlatFall = 0.43209876543209874;

// Load relief by lever position: the level it engages above a speed, releases below another, and where it
// takes the flaps.
struct ReliefRow {
    uint8_t lever;
    double engage_kt, release_kt, target;
};
// Rows run from lever 8 down to 4 because load_relief finds them by 8 - lever, and level n uses
// row n - 1. Each target is the detent one below the lever's own: lever 8 at 168 kt goes from 200
// to 160, and relief ends under 162.
constexpr ReliefRow kRelief[5] = {
    {8, 167, 162, 160}, {7, 176, 171, 120}, {6, 191, 186, 100}, {5, 201, 196, 80}, {4, 211, 206, 60},
};

// The normal drive's rate by where the trailing edge stands: slow near up, fast beyond 25.
double te_rate(double p) {
    if (p <= 20.0) return 0.0966183574879227;
    if (p >= 120.0) return 0.5797101449275361;
    return 0.3864734299516908;
}

void drive_trailing_edge(double target) {
    for (double* p : {&g_te_flap_left, &g_te_flap_right}) *p = step_toward(*p, target, te_rate(*p));
}

// The simulator's flap handle scale (0..16384) turned into flap degrees.
double handle_to_degrees(double x) {
    // The pieces meet at their ends, so the result never jumps: 2048 gives 5, and 3072 gives 5 + 5
    // * 1024 / 2048 = 7.5.
    if (x <= 409) return x / 409;
    if (x <= 819) return 1 + (x - 409) / 410;
    if (x <= 2048) return 2 + 3 * (x - 819) / 1229;
    if (x <= 4096) return 5 + 5 * (x - 2048) / 2048;
    if (x <= 6144) return 10 + 5 * (x - 4096) / 2048;
    if (x <= 10240) return 15 + 10 * (x - 6144) / 4096;
    if (x <= 12288) return 25 + 5 * (x - 10240) / 2048;
    return 30 + 10 * (x - 12288) / 4096;
}

// The two sides differ by more than the split allowed where the flaps stand. Positions are taken to handle
// units first, the scale the split table is drawn on.
bool flap_asymmetry() {
    // Multiplying by 81.92 maps 0..200 onto 0..16384. With the sides at 100 and 74, the lower is
    // 6062, the allowed split is 2.5, and 20.0 against 14.8 degrees counts as an asymmetry.
    const double hl = g_te_flap_left * 81.92, hr = g_te_flap_right * 81.92;
    const double lower = std::min(hl, hr);
    const double threshold = lower <= 819    ? 0.4
                             : lower <= 2048 ? 1.2
                             : lower <= 4096 ? 2.0
                             : lower <= 6144 ? 2.5
                             : lower <= 10240 ? 5.0
                             : lower <= 12288 ? 2.5
                                              : 5.0;
    return std::fabs(handle_to_degrees(hl) - handle_to_degrees(hr)) >= threshold;
}

bool le_hydraulics() {
    return g_hyd_b_pressurised || (g_hyd_a_pressurised && g_le_auto) || (g_stby_hyd_pressurised && g_altn_flap_latch);
}

// Returns true whenever the master switch is armed, even without power, and update_flaps then
// skips the asymmetry check, load relief and the normal drive. Armed but unpowered, the trailing
// edge stays where it is.
bool alternate_drive() {
    const uint8_t master = g_flt_guards[4].lever;
    const bool power = elec_powered(82, 37);
    if (master == kAltnArm && power) {
        // The latch outlives the switch: after DOWN the leading edge keeps extending with the
        // switch released or at UP, until the master switch leaves the armed position or power is
        // lost. UP retracts the trailing edge alone.
        if (g_altn_flap_switch == kAltnDown) g_altn_le_latch = 1;
    } else {
        g_altn_le_latch = 0;
    }
    if (master != kAltnArm) return false;
    g_flap_mode = FlapMode::kAlternate;
    if (power && g_circuit_breakers[160] && g_bus_powered[5]) {
        for (double* p : {&g_te_flap_left, &g_te_flap_right}) {
            if (g_altn_flap_switch == kAltnDown) *p = std::min(200.0, *p + kAltnTeRate);
            if (g_altn_flap_switch == kAltnUp) *p = std::max(0.0, *p - kAltnTeRate);
        }
    }
    if (g_altn_le_latch) {
        g_le_flap_left_goal = g_le_flap_right_goal = g_le_slat_left_goal = g_le_slat_right_goal = kAltnLeGoal;
        if (le_hydraulics()) {
            g_le_flap_left = step_toward(g_le_flap_left, kAltnLeGoal, kAltnLeFlapRate);
            g_le_flap_right = step_toward(g_le_flap_right, kAltnLeGoal, kAltnLeFlapRate);
            g_le_slat_left = step_toward(g_le_slat_left, kAltnLeGoal, kAltnSlatRate);
            g_le_slat_right = step_toward(g_le_slat_right, kAltnLeGoal, kAltnSlatRate);
        }
    }
    return true;
}

// The mode of load relief level 1..5.
FlapMode relief_mode(int32_t level) {
    return static_cast<FlapMode>(static_cast<int32_t>(FlapMode::kLoadRelief1) + level - 1);
}

// True while a relief level drives the flaps.
bool load_relief() {
    if (!g_flap_electronics_powered || !elec_powered(81, 37) || !g_adr_airspeed_valid[0] || !g_hyd_b_pressurised) {
        g_flap_relief_level = 0;
        return false;
    }
    const double v = g_adc_cas[0];
    if (g_flap_lever < 4) {
        g_flap_relief_level = 0;
    } else {
        const ReliefRow& row = kRelief[8 - g_flap_lever];
        // Between the two speeds neither branch runs and the level keeps its value, so the flaps
        // don't hunt around one speed. Lever 6 at 192 kt sets level 3, and slowing to 188 kt
        // leaves it there.
        if (v > row.engage_kt)
            g_flap_relief_level = 9 - g_flap_lever;
        else if (v < row.release_kt)
            g_flap_relief_level = 0;
    }
    if (g_flap_relief_level == 0) return false;
    drive_trailing_edge(kRelief[g_flap_relief_level - 1].target);
    g_flap_mode = relief_mode(g_flap_relief_level);
    return true;
}

int handle_band() {
    // The limits lie halfway between neighbouring detent targets, such as 140 between 120 and 160.
    // One side under a limit is enough, so the lower side decides: 125 and 95 give band 5.
    constexpr double kLimit[8] = {10, 30, 50, 70, 90, 110, 140, 180};
    for (int d = 0; d < 8; ++d)
        if (g_te_flap_left <= kLimit[d] || g_te_flap_right <= kLimit[d]) return d;
    return 8;
}

void follow_sim_handle() {
    const double h = tok(kTokFlapHandle);
    for (int d = 0; d <= 8; ++d)
        if (h == d * 2048.0) g_flap_lever = static_cast<uint8_t>(d);
}

// Handles one side, with p as that side's trailing edge position. With the lever out of 0 the flap
// can only extend; with the lever at 0 both devices can only retract, and they wait for the
// trailing edge to come in.
void leading_edge_side(double p, double& flap, double& flap_goal, double& slat, double& slat_goal) {
    if (g_flap_lever != 0) {
        if (p > 12.0) {
            flap_goal = 100.0;
            flap = std::min(100.0, flap + kLeFlapRise);
        }
        // A minimum manoeuvre speed of -1 turns autoslat off. While active it asks for the full
        // 100 where the trailing edge alone would give 50 or 0, and the goal drops back once the
        // speed rises.
        const bool autoslat = g_autoslat_valid && g_tok_on_ground.value.n == 0.0 &&
                              g_min_manoeuvre_speed != -1.0 && g_tok_cas.value.n <= g_min_manoeuvre_speed;
        slat_goal = autoslat || p >= 132.0 ? 100.0 : p > 12.0 ? 50.0 : 0.0;
        slat = step_toward(slat, slat_goal, slat < slat_goal ? kSlatRise : kSlatFall);
        return;
    }
    flap_goal = p < 10.0 ? 0.0 : 100.0;
    if (flap > flap_goal) flap = std::max(flap_goal, flap - kLeFlapFall);
    // Coming in from 200, the slat starts back to 50 once the trailing edge is under 160 and goes
    // on to 0 under 10.
    slat_goal = p < 10.0 ? 0.0 : p < 160.0 ? 50.0 : 100.0;
    if (slat > slat_goal) slat = std::max(slat_goal, slat - kSlatFall);
}

void normal_drive() {
    g_flap_mode = FlapMode::kNormal;
    // The trailing edge moves first, so the leading edge follows this update's position.
    drive_trailing_edge(kDetentTarget[std::min<int>(g_flap_lever, 8)]);
    leading_edge_side(g_te_flap_left, g_le_flap_left, g_le_flap_left_goal, g_le_slat_left, g_le_slat_left_goal);
    leading_edge_side(g_te_flap_right, g_le_flap_right, g_le_flap_right_goal, g_le_slat_right, g_le_slat_right_goal);
}

bool sound_hold() { return g_sound_start_delay >= 1; }

void lever_sounds() {
    if (sound_hold()) return;
    const double a = g_flap_lever_detent_anim, b = g_flap_lever_detent_anim_prev;
    const char* label = kDetentLabel[std::min<int>(g_flap_lever, 8)];
    char word[16];
    // A still lever or a negative animation value resets the state, so the next movement clicks
    // again. Continued movement one way stays silent after its first click, and a reversal plays
    // the other sound at once.
    if (a < 0.0 || b < 0.0 || a == b) {
        g_flap_lever_click_state = FlapLeverClick::kNone;
    } else if (g_flap_lever_click_state != FlapLeverClick::kLifted && a > b) {
        g_flap_lever_click_state = FlapLeverClick::kLifted;
        std::snprintf(word, sizeof word, "FlapsUp%s", label);
        sound_play(word, 1);
    } else if (g_flap_lever_click_state != FlapLeverClick::kDropped && b > a) {
        g_flap_lever_click_state = FlapLeverClick::kDropped;
        std::snprintf(word, sizeof word, "FlapsDown%s", label);
        sound_play(word, 1);
    }
    g_flap_lever_detent_anim_prev = a;
}

bool cockpit_sounds_audible() {
    return g_sound_enabled && (g_view_mode == ViewMode::kCockpit2D || g_view_mode == ViewMode::kVirtualCockpit) &&
           !g_sim_paused;
}

// The states run idle, starting, moving, stopping and back to idle. Motion that ends during the
// start goes straight to stopping, and motion that begins while stopping is not taken up until
// idle is reached.
void drive_sound(bool moved) {
    countdown_step(g_flap_motion_timer);
    switch (g_flap_motion_state) {
    case FlapMotion::kIdle:
        if (moved) {
            g_flap_motion_state = FlapMotion::kStarting;
            g_flap_motion_timer = 7;
        }
        break;
    case FlapMotion::kStarting:
        if (g_flap_motion_timer < 0) {
            g_flap_motion_state = moved ? FlapMotion::kMoving : FlapMotion::kStopping;
            if (!moved) g_flap_motion_timer = 35;
        }
        break;
    case FlapMotion::kMoving:
        if (!moved) {
            g_flap_motion_state = FlapMotion::kStopping;
            g_flap_motion_timer = 35;
        }
        break;
    default:
        if (g_flap_motion_timer < 0) g_flap_motion_state = FlapMotion::kIdle;
        break;
    }
    if (sound_hold()) return;
    // Word i belongs to state i + 1, so this order must match FlapMotion. The middle sound loops
    // and needs an explicit stop.
    static constexpr const char* kWords[3] = {"FlapMotorStart", "FlapMotorMovement", "FlapMotorStop"};
    // The tiny value keeps log10 finite when the sound should be inaudible: 0.00001 becomes
    // -10000, while a factor of 1 becomes about -443.
    const double v = cockpit_sounds_audible() ? sound_option_factor(g_options.SoundVolumeMisc) * 0.6 : 0.00001;
    for (int i = 0; i < 3; ++i) {
        const bool in_state = g_flap_motion_state == static_cast<FlapMotion>(i + 1);
        if (in_state && !g_flap_motor_playing[i]) {
            g_flap_motor_playing[i] = 1;
            if (i == 1)
                sound_play_looping(kWords[i], 1);
            else
                sound_play(kWords[i], 1);
        } else if (!in_state && g_flap_motor_playing[i]) {
            g_flap_motor_playing[i] = 0;
            if (i == 1) sound_stop(kWords[i]);
        }
        if (g_flap_motor_playing[i]) sound_set_volume_of(kWords[i], static_cast<int32_t>(2000.0 * std::log10(v)));
    }
}

// LE DEVICES: 0 retracted, 1 transit, 2 extended, 3 fully extended (slats only).
uint8_t le_flap_state(double x) { return x == 100.0 ? 2 : x > 0.0 ? 1 : 0; }
uint8_t slat_state(double x) { return x == 100.0 ? 3 : x == 50.0 ? 2 : x > 0.0 ? 1 : 0; }

uint8_t le_lamp(uint8_t state, bool slat) {
    // Even codes are bright and the odd code just below is the dim form. Code 6 is full extension
    // on a slat but the lamp test on a flap, whose states end at 2.
    const uint8_t test = slat ? 8 : 6;
    if (Lights_Test_Status == 0) return test;
    const bool bright = Lights_Test_Status == 1;
    if (g_le_devices_test) return bright ? test : test - 1;
    switch (state) {
    case 1: return bright ? 2 : 1;
    case 2: return bright ? 4 : 3;
    case 3: return bright ? 6 : 5;
    default: return 0;
    }
}

void le_devices_lamps() {
    const bool power = g_circuit_breakers[273] && (elec_powered(239, 40) || elec_powered(237, 32)) &&
                       g_flap_electronics_powered;
    // Without power the lamps keep the 0 set by update_flaps, even during a lights test.
    if (!power) return;
    g_le_flaps_left_lamp = le_lamp(le_flap_state(g_le_flap_left), false);
    g_le_flaps_right_lamp = le_lamp(le_flap_state(g_le_flap_right), false);
    g_le_slats_left_lamp = le_lamp(slat_state(g_le_slat_left), true);
    g_le_slats_right_lamp = le_lamp(slat_state(g_le_slat_right), true);
}

void auto_slat_fail() {
    const bool power = g_circuit_breakers[257] && (elec_powered(238, 37) || elec_powered(239, 40));
    if (!power) {
        g_auto_slat_fail = 0;
        return;
    }
    // Pressing the lamp's button lights the lamp further down but does not set this flag, which
    // carries the fault alone.
    g_auto_slat_fail = !g_autoslat_valid || g_recall_flags[kRecallAutoSlat];
    if (Lights_Test_Status == 0) {
        g_auto_slat_fail_lamp = 2;
    } else if (g_auto_slat_fail || g_flt_lights[kAutoSlatFailButton].timer > 0) {
        g_auto_slat_fail_lamp = Lights_Test_Status == 1 ? 2 : 1;
    }
}

}  // namespace

void update_flaps() {
    const double te_before[2] = {g_te_flap_left, g_te_flap_right};
    g_flap_mode = FlapMode::kNone;
    g_le_flaps_left_lamp = g_le_flaps_right_lamp = g_le_slats_left_lamp = g_le_slats_right_lamp = 0;
    g_auto_slat_fail_lamp = 0;
    flaps_panel_timers_step();

    g_flap_electronics_powered = elec_powered(83, 37) || elec_powered(84, 40);
    g_autoslat_valid = (g_flap_electronics_powered || (elec_powered(137, 37) && elec_powered(113, 40))) &&
                       (g_yd_computer_valid[0] || g_yd_computer_valid[1]) && !g_adr_unpowered[0] &&
                       !g_adr_unpowered[1];

    const bool alternate = alternate_drive();
    bool relief = false;
    if (!alternate) {
        if (flap_asymmetry()) {
            g_flap_mode = FlapMode::kAsymmetryLockOut;
            g_flap_relief_level = 0;
        } else {
            relief = load_relief();
        }
    }
    // -1 means no handle event is sent. In the alternate and relief modes the handle follows where
    // the flaps stand, and the range test relies on the order of FlapMode.
    int detent = -1;
    if (g_flap_mode >= FlapMode::kAlternate && g_flap_mode <= FlapMode::kLoadRelief5) detent = handle_band();
    // In the first ten updates the lever takes its position from the simulator's handle, and the
    // normal drive waits.
    if (g_frame_count < 10) {
        follow_sim_handle();
    } else if (!alternate && g_flap_mode != FlapMode::kAsymmetryLockOut && !relief && g_hyd_b_pressurised) {
        normal_drive();
        detent = g_flap_lever;
    }
    // Sent only on a difference, so a settled handle causes no events; detent 3 asks for 6144.
    if (detent >= 0 && static_cast<int>(std::trunc(tok(kTokFlapHandle))) != detent * 2048) {
        trigger_key_event(key_event::kFlapsDetentSet, static_cast<uint32_t>(detent * 2048));
    }
    lever_sounds();
    drive_sound(g_te_flap_left != te_before[0] || g_te_flap_right != te_before[1]);
    le_devices_lamps();
    auto_slat_fail();
}
