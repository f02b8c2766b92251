/*
 * Decides which ground proximity alert is due and speaks it. Each update, gpws_modes_step gathers
 * inputs from the valid sides, sets the power and inop state and, when operative, has evaluate
 * reduce all the modes to one candidate, the lowest code found. confirm then turns a candidate
 * held long enough into g_gpws_alert_code. Because dispatch runs before confirm, it speaks what
 * the previous update confirmed. Latches with countdowns space out repeated aurals. Previous bank
 * and vertical speed are stored after the modes have run, since the modes compare against them.
 */
#include "surveillance/gpws_modes.h"

#include <algorithm>
#include <cmath>

#include "animation/animation.h"
#include "autoflight/autoflight.h"
#include "controls/warning_panel_records.h"
#include "fmc/path/runway_lookup_records.h"
#include "hud/hgs_data.h"
#include "sim/sim_mirror.h"
#include "sim/sim_state.h"
#include "sim/token_ids.h"
#include "sound/sound_buffer.h"
#include "sound/sound_play.h"
#include "sound/sound_table.h"
#include "state/options.h"
#include "surveillance/alert_table.h"
#include "surveillance/egpws_lookahead.h"
#include "surveillance/egpws_records.h"
#include "surveillance/gpws_callouts.h"
#include "surveillance/speed_limits.h"
#include "surveillance/tcas_traffic.h"
#include "systems/air_ground.h"
#include "systems/electrical.h"
#include "systems/failures.h"
#include "systems/flaps.h"
#include "systems/irs_model.h"
#include "systems/nav_radios.h"

namespace {

constexpr int32_t kBrkGpws = 527;
constexpr int32_t kGpwsBus = 0;
constexpr int32_t kConfirmUpdates = 18;      // a candidate is confirmed when held longer
constexpr int32_t kBankConfirmed = 36;
constexpr int32_t kRepeatFrames = 72;
constexpr int32_t kBankRepeatFrames = 18;
constexpr int32_t kBankFlagFrames = 54;
constexpr int32_t kTakeoffFrames = 1620;     // 90 s after leaving the ground
constexpr int32_t kSettledAirborne = 1080;   // a minute in the air
constexpr double kGearDown = 90.0, kLandingFlaps = 160.0;
constexpr int32_t kNavTestEnd = 602, kNavTestDown = 549, kNavTestUp = 495;
constexpr int32_t kLowerVolume = -600;       // hundredths of a decibel

// The aural words by code; the look-ahead's have obstacle forms.
constexpr const char* kAuralWords[kGpwsCodeCount] = {
    "Windshear",  "SinkRatePullUP", "TerrainPullUP", "TerrainPullUP", "Terrain",    "TooLowTerrain", "CautionTerrain",
    nullptr,      "TooLowGear",     "TooLowFlap",    "SinkRate",      "DontSink",   "GlideSlope",    "BankAngle",
};
// Every alert aural, and the ones the call-outs wait for.
constexpr const char* kAllAurals[] = {"Windshear",     "DontSink",      "GlideSlope",     "SinkRate",      "SinkRatePullUP",
                                      "Terrain",       "TerrainPullUP", "TooLowTerrain",  "TooLowGear",    "TooLowFlap",
                                      "BankAngle",     "CautionTerrain", "ObstaclePullUP", "CautionObstacle"};
// Don't sink, glideslope, sink rate, too low gear, too low flap and bank angle are left out, so
// the call-outs do not wait for those six.
constexpr const char* kPriorityAurals[] = {"Windshear",     "SinkRatePullUP", "Terrain",        "TerrainPullUP",
                                           "TooLowTerrain", "CautionTerrain", "ObstaclePullUP", "CautionObstacle"};

// Codes sharing an aural family share the latch that keeps it from repeating.
int32_t latch_of(int32_t code) {
    // Once the sink rate aural has played, the pull-up of the same family waits for the same
    // latch, and the other way round. The look-ahead warning likewise shares with the terrain
    // pull-up.
    switch (code) {
    case kGpwsSinkRate: return kGpwsSinkRatePullUp;
    case kGpwsLookaheadWarning: return kGpwsTerrainPullUp;
    case kGpwsTooLowGear:
    case kGpwsTooLowFlaps: return kGpwsTooLowTerrain;
    default: return code;
    }
}

// Callers use the result as a yes or no: it is 0 only when every listed word is at position 0,
// which is read as none sounding.
uint32_t largest_position(const char* const* words, size_t count) {
    uint32_t most = 0;
    for (size_t i = 0; i < count; ++i) most = std::max(most, sound_slot_position(sound_slot(words[i])));
    return most;
}

// Rewinds before playing, so the word is heard from its beginning wherever the buffer was left.
void play_aural(const char* word) {
    const int32_t slot = sound_slot(word);
    sound_set_position(sound_buffer(slot), 0);
    sound_play_slot(slot, 1);
}

// evaluate sets the obstacle flag before dispatch asks for the word, so the flag is this update's
// while the code was confirmed in the last one.
const char* aural_word(int32_t code) {
    if (code == kGpwsLookaheadWarning && g_gpws_obstacle_alert) return "ObstaclePullUP";
    if (code == kGpwsLookaheadCaution && g_gpws_obstacle_alert) return "CautionObstacle";
    return kAuralWords[code];
}

// Brings an angle into -180 to 180, so a bank of 350 becomes -10 and its magnitude can be compared
// with a limit.
double half_turn(double degrees) { return std::remainder(degrees, 360.0); }

bool running() { return g_sim_paused == 0 && g_slew_active == 0; }
bool irs_navigating() { return g_irs_nav[0] || g_irs_nav[1]; }
bool irs_on() { return g_irs_state[0] != IrsState::kOff || g_irs_state[1] != IrsState::kOff; }

// What one update reads, each from the first valid side.
struct Inputs {
    bool ra_valid;
    double ra, ra_prev;
    bool speed_valid;
    double airspeed;
    double vs;
    bool attitude;   // an IRS navigating gives the attitude
    double bank, pitch;
    bool airborne;
    int32_t air_frames;
    double flaps, gear;
    bool flaps_valid;
};

// Each quantity picks its side on its own. When side 0 is invalid, side 1 is read whether or not
// it is valid, so the radio altitude and airspeed mean something only with their valid flags.
Inputs read_inputs() {
    Inputs in{};
    const int ra_side = g_radio_altimeter_valid[0] ? 0 : 1;
    in.ra_valid = g_radio_altimeter_valid[ra_side] != 0;
    in.ra = g_radio_altitude[ra_side];
    in.ra_prev = g_radio_altitude_prev[ra_side];
    const int speed_side = g_adiru[0].ias_valid ? 0 : 1;
    in.speed_valid = g_adiru[speed_side].ias_valid != 0;
    in.airspeed = g_adiru[speed_side].ias;
    // Without air data the vertical speed reads 0, which is no sink at all and keeps mode 1 quiet.
    in.vs = g_adiru[0].air_data_valid ? g_adiru[0].vertical_speed
            : g_adiru[1].air_data_valid ? g_adiru[1].vertical_speed
                                        : 0.0;
    const int att_side = g_irs_nav[0] ? 0 : 1;
    in.attitude = g_irs_nav[att_side] != 0;
    in.bank = in.attitude ? half_turn(g_adiru[att_side].bank) : 0.0;
    in.pitch = in.attitude ? half_turn(g_adiru[att_side].pitch) : 0.0;
    in.airborne = g_on_ground[0] == 0;
    in.air_frames = g_air_frames[0];
    in.flaps = g_te_flap_left;
    in.flaps_valid = g_flap_electronics_powered != 0;
    in.gear = g_gear_pos_nose;
    return in;
}

// A fault means no power or a failed computer. Inop is wider and also covers losing both radio
// altimeters, both flight control computers or both inertial units. The difference matters to the
// self-test, whose start asks about the fault only.
void power_and_inop() {
    g_gpws_powered = g_circuit_breakers[kBrkGpws] && g_bus_powered[kGpwsBus];
    if (!g_gpws_powered || g_fail_gpws) {
        g_gpws_fault = 1;
        g_gpws_inop = 1;
        return;
    }
    g_gpws_fault = 0;
    const bool no_ra = !g_radio_altimeter_valid[0] && !g_radio_altimeter_valid[1];
    const bool no_fcc = !g_fcc_available[0] && !g_fcc_available[1];
    g_gpws_inop = no_ra || !irs_on() || no_fcc;
}

// Keeps the two windows in which mode 3 may speak. The takeoff window is refilled on the ground,
// runs 90 s in the air and closes early once a valid radio altitude passes 1500 ft.
void takeoff_and_goaround(const Inputs& in) {
    const bool above_1500 = (g_radio_altimeter_valid[0] && g_radio_altitude[0] > 1500.0) ||
                            (g_radio_altimeter_valid[1] && g_radio_altitude[1] > 1500.0);
    if (above_1500)
        g_gpws_takeoff_timer = -1;
    else if (!in.airborne)
        g_gpws_takeoff_timer = kTakeoffFrames;
    else if (g_gpws_takeoff_timer >= 0)
        --g_gpws_takeoff_timer;
    if (!in.ra_valid) return;
    // Arms on a climb through 245 ft in landing configuration, for example from 240 to 250, and
    // stays armed until the radio altitude leaves 30 to 1500 ft. An invalid radio altitude returns
    // above and leaves it unchanged.
    if (in.ra_prev < 245.0 && in.ra >= 245.0 && in.gear >= kGearDown && in.flaps >= kLandingFlaps && !g_slew_active)
        g_gpws_goaround_armed = 1;
    if (in.ra < 30.0 || in.ra > 1500.0) g_gpws_goaround_armed = 0;
}

// Clearing the candidate matters as much as clearing the code: confirm still runs afterwards and,
// finding no candidate, wipes the persistence counts too. Latch countdowns can stay as they are,
// since dispatch writes a new one whenever it sets a latch.
void reset_alerts() {
    g_gpws_bank_alert = 0;
    std::fill(std::begin(g_gpws_repeat_latch), std::end(g_gpws_repeat_latch), uint8_t{0});
    g_gpws_bank_timer = kBankFlagFrames;
    g_gpws_pitch_latch = 0;
    g_gpws_alert_code = kGpwsNone;
    g_gpws_candidate = kGpwsNone;
    egpws_lookahead_reset();
}

void bank_display_flag(const Inputs& in) {
    const double bank = std::fabs(in.bank), pitch = in.pitch;
    // The timer is refilled while the bank exceeds 35 and runs out 54 updates, about 3 s, after it
    // last did. That ends the flag even if the bank stays between 10 and 35.
    if (bank > 35.0)
        g_gpws_bank_timer = kBankFlagFrames;
    else if (g_gpws_bank_timer >= 0)
        --g_gpws_bank_timer;
    // Set below -25 and kept until the pitch rises above -10 or the bank is 60 or less. Meanwhile
    // the flag needs 65 degrees of bank instead of 45.
    if (pitch < -25.0)
        g_gpws_pitch_latch = 1;
    else if (pitch > -10.0 || bank <= 60.0)
        g_gpws_pitch_latch = 0;
    const bool held_off = g_stick_shaker[0] || g_hgs.roll_disagree;
    if (!g_gpws_bank_alert) {
        const double limit = g_gpws_pitch_latch ? 65.0 : 45.0;
        if (in.attitude && bank >= limit && !held_off) g_gpws_bank_alert = 1;
    } else if (!in.attitude || bank <= 10.0 || g_gpws_bank_timer < 1 || held_off) {
        g_gpws_bank_alert = 0;
    }
}

// Records the radio altitude at which a descent begins; mode 3 measures the height lost from
// there. The second test comes last so that a total vertical speed of 0 or more wins, and -1 then
// means no reference.
void mode3_reference(const Inputs& in) {
    if (in.vs < 0.0 && g_gpws_prev_vs >= 0.0) g_gpws_mode3_ref_ra = in.ra;
    if (g_total_vertical_speed >= 0.0) g_gpws_mode3_ref_ra = -1.0;
}

void latch_countdowns() {
    for (int32_t c = 0; c < kGpwsCodeCount; ++c) {
        if (!g_gpws_repeat_latch[c]) continue;
        // A latch set with 72 is freed on the 72nd update after it, about 4 s. This runs before
        // dispatch, so the aural can sound again in that same update.
        if (g_gpws_repeat_countdown[c] >= 0) --g_gpws_repeat_countdown[c];
        if (g_gpws_repeat_countdown[c] <= 0) g_gpws_repeat_latch[c] = 0;
    }
}

// A receiver gives a glideslope when it has both signals and is not in its NAV TEST's deflections.
struct Receiver {
    // has_b is the looser mark: evaluate still judges the deviation of a receiver that has this
    // signal but is not usable.
    bool usable, has_b;
    double deviation;
    uint32_t flags;
};

Receiver receiver(int r) {
    const double a = tok(r == 0 ? kTokNav1Signal : kTokNav2Signal);
    const double b = tok(r == 0 ? kTokNav1GsFlag : kTokNav2GsFlag);
    Receiver rx{};
    rx.has_b = b != 0.0;
    rx.deviation = tok(r == 0 ? kTokNav1GsNeedle : kTokNav2GsNeedle);
    rx.flags = static_cast<uint32_t>(tok(r == 0 ? kTokNav1Flags : kTokNav2Flags));
    rx.usable = a != 0.0 && rx.has_b && g_mmr_test_timer[r] <= kNavTestEnd;
    if (r == 1 && g_mmr_test_timer[0] >= kNavTestDown && g_mmr_test_timer[0] <= kNavTestEnd) rx.usable = false;
    return rx;
}

// The side's glideslope deviation, or false when it has none.
bool side_deviation(int side, const Receiver* rx, double* dev) {
    switch (g_app_guidance_kind[side]) {
    case kGuidanceIan:
        *dev = g_ian_vertical_dev_scaled;
        return g_app_guidance_valid[side] != 0;
    case kGuidanceIls:
    case kGuidanceGls: {
        const int32_t test = g_mmr_test_timer[side];
        // The test timer replaces the real deviation from 495 up: 495 to 548 gives 60, 549 to 602
        // gives -60, and above 602 the side has none. Neither value raises the alert, because
        // evaluate asks for less than -60.
        if (test >= kNavTestUp) {
            if (test > kNavTestEnd) return false;
            *dev = test >= kNavTestDown ? -60.0 : 60.0;
            return true;
        }
        *dev = rx[side].deviation;
        return rx[side].usable;
    }
    default: return false;
    }
}

}  // namespace

// Compares the sink rate with a floor that rises as the sink grows. With s at 1 and 3000 ft/min
// down, the pull-up applies below about 888 ft and the plain sink rate below about 1228 ft. The
// pull-up is tested first because the sink rate area covers it here.
GpwsAlertCode gpws_mode1(double vs, double ra, double s) {
    if (!(ra > 10.0 && ra < 2450.0)) return kGpwsNone;
    const double d = -vs;
    if (d > 1500.0 * s) {
        // The two pieces meet at 1710 ft/min, where both give 400 ft with s at 1. At 1600 ft/min
        // the lower piece gives about 196 ft.
        const double floor = d >= 1710.0 ? (400.0 - (vs + 1710.0) / 5415.0 * 2050.0) / s
                                         : (10.0 - (vs + 1500.0) / 210.0 * 390.0) / s;
        if (ra < floor) return kGpwsSinkRatePullUp;
    }
    if (d > 1000.0 * s && ra < (10.0 - (vs + 1000.0) / 4007.0 * 2440.0) / s) return kGpwsSinkRate;
    return kGpwsNone;
}

// Only tells whether the point lies inside; evaluate counts how long it stays there. With s at 1,
// a closure of 2500 puts the upper line at about 367 ft, and near 3000 it reaches the fixed 789 ft
// cap.
bool gpws_mode2b_inside(double closure, double ra, double s) {
    const double lower = std::clamp(-66.777 - 0.667 * closure, 30.0, 600.0);
    return ra > lower && ra < 789.0 && ra < (0.843333333 * closure - 1741.0) / s;
}

// The ceiling grows with airspeed: 1650 ft up to 220 kt, 2050 ft at 265 kt and 2450 ft from 310
// kt.
GpwsAlertCode gpws_mode2a(double closure, double ra, double airspeed, double s) {
    const double upper = airspeed <= 220.0   ? 1650.0
                         : airspeed < 310.0 ? 1650.0 + (airspeed - 220.0) / 90.0 * 800.0
                                            : 2450.0;
    if (!(ra > 30.0 && ra < upper)) return kGpwsNone;
    // The terrain boundary changes slope at 1220 ft and the pull-up boundary at 1100 ft, where each one's
    // two pieces meet.
    const double terrain = ra >= 1220.0 ? 3547.0 + (ra - 1220.0) / 430.0 * 2403.0 : 2000.0 + (ra - 30.0) / 1190.0 * 1547.0;
    // With s at 1 and 625 ft, the terrain boundary is 2773.5 and the pull-up boundary about 3295,
    // so a closure of 3000 gives terrain and 3400 gives the pull-up.
    const double pull_up = ra >= 1100.0 ? 3850.0 + (ra - 1100.0) / 550.0 * 3000.0 : 2600.0 + (ra - 30.0) / 1070.0 * 1250.0;
    const double rate = s * closure;
    if (rate > pull_up) return kGpwsTerrainPullUp;
    if (rate > terrain) return kGpwsTerrain;
    return kGpwsNone;
}

// The limit rises with airspeed: with the gear up it is 500 ft at 190 kt, 750 ft at 220 kt and
// 1000 ft from 250 kt. At or above the terrain speed the answer is too low terrain, and the
// inhibit has no effect; below it the gear or flap form is given unless inhibited.
GpwsAlertCode gpws_mode4(bool gear_up, double ra, double airspeed, bool inhibited) {
    double limit;
    double terrain_speed;
    if (gear_up) {
        limit = airspeed < 190.0 ? 500.0 : airspeed < 250.0 ? 500.0 + (airspeed - 190.0) / 60.0 * 500.0 : 1000.0;
        terrain_speed = 190.0;
    } else {
        // The floor rises from 245 ft at 159 kt; below 159 kt it stays at 245.
        limit = airspeed < 159.0 ? 245.0 : airspeed < 250.0 ? 245.0 + (airspeed - 159.0) / 91.0 * 755.0 : 1000.0;
        terrain_speed = 185.0;
    }
    if (!(ra > 30.0 && ra < limit)) return kGpwsNone;
    if (airspeed >= terrain_speed) return kGpwsTooLowTerrain;
    if (inhibited) return kGpwsNone;
    return gear_up ? kGpwsTooLowGear : kGpwsTooLowFlaps;
}

// At 400 ft the allowed loss is 42.2 ft, so a descent that began at 450 ft alerts and one that
// began at 440 ft does not.
double gpws_mode3_allowed_loss(double ra) { return 0.092 * ra + 5.4; }

// At 80 ft the limit is 22.5 degrees, halfway between the 10 at 30 ft and the 35 from 130 ft.
double gpws_bank_limit(double ra) {
    if (ra < 30.0) return 10.0;
    if (ra < 130.0) return 10.0 + (ra - 30.0) / 100.0 * 25.0;
    return 35.0;
}

uint32_t gpws_sounds_playing() { return largest_position(kAllAurals, std::size(kAllAurals)); }
uint32_t gpws_priority_sounds_playing() { return largest_position(kPriorityAurals, std::size(kPriorityAurals)); }

namespace {

// A lower code has the higher priority, so the modes can report in any order. kGpwsNone must stay
// greater than the real codes: it is the starting value, and a mode returning it changes nothing.
void lower_to(int32_t& candidate, int32_t code) {
    if (code < candidate) candidate = code;
}

void evaluate(const Inputs& in) {
    int32_t& cand = g_gpws_candidate;
    cand = kGpwsNone;
    if (!in.ra_valid) return;
    const double s = g_gpws_sensitivity, ra = in.ra, vs = in.vs;
    const bool on = irs_on();
    const bool fcc = g_fcc_available[0] || g_fcc_available[1];
    const bool gear_down = in.gear >= kGearDown;
    const bool flaps_landing = in.flaps >= kLandingFlaps;
    const Receiver rx[2] = {receiver(0), receiver(1)};

    if (on) lower_to(cand, gpws_mode1(vs, ra, s));

    if (on && in.speed_valid && fcc && irs_navigating() && in.flaps_valid && in.airborne) {
        bool all_near = true;
        for (const Receiver& r : rx)
            if (r.has_b && std::fabs(r.deviation) > 100.0) all_near = false;
        // Mode 2B applies with landing flaps, with no usable glideslope receiver, or when no
        // receiver with a signal is more than 100 off. Otherwise mode 2A judges, and the 2B
        // counter starts again.
        const bool mode_2b = flaps_landing || (!rx[0].usable && !rx[1].usable) || all_near;
        if (mode_2b) {
            if (in.air_frames > kSettledAirborne && gpws_mode2b_inside(g_height_closure_rate, ra, s)) {
                ++g_gpws_mode2_counter;
                // The first 28 updates inside in a row stay at terrain; from the 29th it becomes
                // the pull-up, unless the gear is down.
                lower_to(cand, g_gpws_mode2_counter <= 28 || gear_down ? kGpwsTerrain : kGpwsTerrainPullUp);
            } else {
                g_gpws_mode2_counter = 0;
            }
        } else {
            g_gpws_mode2_counter = 0;
            lower_to(cand, gpws_mode2a(g_height_closure_rate, ra, in.airspeed, s));
        }
    }

    // Speaks only in the takeoff or go-around window, with the gear or flaps not set for landing,
    // and with a reference from mode3_reference to measure the loss from.
    if (on && in.airborne && ra > 30.0 && ra < 1500.0 && (g_gpws_goaround_armed || g_gpws_takeoff_timer > 0) &&
        ((in.flaps_valid && !flaps_landing) || !gear_down) && g_gpws_mode3_ref_ra >= 0.0 &&
        g_gpws_mode3_ref_ra - ra > gpws_mode3_allowed_loss(ra))
        lower_to(cand, kGpwsDontSink);

    if (on && in.speed_valid && in.airborne && in.air_frames > kSettledAirborne) {
        if (!gear_down)
            lower_to(cand, gpws_mode4(true, ra, in.airspeed, g_gpws_inhibit[kInhibitGear].lever != 2));
        else if (in.flaps_valid && !flaps_landing)
            lower_to(cand, gpws_mode4(false, ra, in.airspeed, g_gpws_inhibit[kInhibitFlap].lever != 2));
    }

    bool glideslope = false;
    if (on && (rx[0].usable || rx[1].usable) && g_afds_pitch_mode == PitchMode::kApp && ra > 30.0 && ra < 1000.0) {
        // The first side that has a deviation decides alone; side 1 is asked only when side 0 has
        // none.
        for (int side = 0; side < 2; ++side) {
            double dev;
            if (!side_deviation(side, rx, &dev)) continue;
            glideslope = dev < -60.0 || (dev < -90.0 && ra < 300.0);
            break;
        }
    }
    if (glideslope) {
        // The inhibit silences only the current deviation. Once the glideslope condition ends, it
        // is cleared, so a later deviation alerts again.
        if (!g_gs_inhibit) lower_to(cand, kGpwsGlideslope);
    } else {
        g_gs_inhibit = 0;
    }

    if (on && in.attitude) {
        const double limit = gpws_bank_limit(ra), bank = std::fabs(in.bank), was = g_gpws_prev_bank;
        // A call needs the bank to pass through a step, not just to lie beyond it: at 80 ft, going
        // from 20 to 24 degrees passes the 22.5 limit, while a steady 24 does not. The candidate
        // therefore lasts a single update, and confirm accepts it at once.
        auto rises_through = [&](double x) { return was <= x && x < bank; };
        if (rises_through(limit) || (ra >= 130.0 && (rises_through(40.0) || (rises_through(45.0) && !g_gpws_bank_alert))))
            lower_to(cand, kGpwsBankAngle);
    }

    const bool computer_ok = (g_irs_fault_state[0] == IrsFaultState::kNone && g_fcc_available[0]) ||
                             (g_irs_fault_state[1] == IrsFaultState::kNone && g_fcc_available[1]);
    // With a headwind rate of 0 the vertical wind must be below -1500 or above 1500; with a rate
    // of 1 the bounds are -2250 and 750. The candidate is assigned directly, so windshear replaces
    // whatever the modes above found.
    if (on && irs_navigating() && computer_ok && ra > 50.0 && ra < 1500.0 &&
        (g_vertical_wind_fpm < -(g_headwind_rate + 2.0) * 750.0 || g_vertical_wind_fpm > 1500.0 - g_headwind_rate * 750.0))
        cand = kGpwsWindshear;

    if (in.airborne && g_gpws_inhibit[kInhibitTerr].lever == 2) {
        const int32_t terrain = g_lookahead_terrain_level, obstacle = g_lookahead_obstacle_level;
        if (terrain == 2 || obstacle == 2) {
            lower_to(cand, kGpwsLookaheadWarning);
            // Terrain names the alert when both scans reach the same level. With terrain at 1 and
            // an obstacle at 2, the warning is spoken in its obstacle form.
            g_gpws_obstacle_alert = terrain != 2;
        } else if (terrain == 1 || obstacle == 1) {
            lower_to(cand, kGpwsLookaheadCaution);
            g_gpws_obstacle_alert = terrain != 1;
        }
    }
}

void dispatch(const Inputs& in) {
    const int32_t code = g_gpws_alert_code;
    const Receiver nav1 = receiver(0);
    // Full volume needs both a deviation below -90 and less than 300 ft; otherwise the word plays
    // 6 dB lower. Set ahead of the early returns, so the level is in place before the aural
    // starts.
    sound_set_slot_volume(sound_slot("GlideSlope"), nav1.deviation >= -90.0 || in.ra >= 300.0 ? kLowerVolume : 0);
    if (code == kGpwsNone || code == kGpwsUnused) return;
    if (!in.airborne && code != kGpwsWindshear) return;
    if (code == kGpwsWindshear) {
        // Windshear uses no latch. It is spoken only in the update where the code has just changed
        // to it.
        if (code != g_gpws_prev_alert_code && gpws_sounds_playing() == 0) play_aural(aural_word(code));
        return;
    }
    const int32_t latch = latch_of(code);
    // The latch is set only after a word has played, so an alert held back by another aural is
    // tried again next update while its code remains.
    if (g_gpws_repeat_latch[latch] || gpws_sounds_playing() != 0) return;
    play_aural(aural_word(code));
    g_gpws_repeat_latch[latch] = 1;
    g_gpws_repeat_countdown[latch] = code == kGpwsBankAngle ? kBankRepeatFrames : kRepeatFrames;
}

void confirm() {
    g_gpws_prev_alert_code = g_gpws_alert_code;
    const int32_t cand = g_gpws_candidate;
    if (cand == kGpwsNone) {
        std::fill(std::begin(g_gpws_alert_persist), std::end(g_gpws_alert_persist), 0);
        g_gpws_alert_code = kGpwsNone;
        return;
    }
    int32_t& held = g_gpws_alert_persist[cand];
    // 36 is above the 18 needed, so bank angle is confirmed on its first update.
    if (cand == kGpwsBankAngle)
        held = kBankConfirmed;
    else
        ++held;
    const bool confirmed = held > kConfirmUpdates;
    // Lower codes lose their count at once, higher ones only when this candidate is confirmed. If
    // terrain has held for 12 updates and a pull-up candidate appears for 3, terrain resumes at 13
    // rather than 1, while the pull-up has to start over.
    for (int32_t c = 0; c < kGpwsCodeCount; ++c)
        if (c < cand || (c > cand && !confirmed)) g_gpws_alert_persist[c] = 0;
    g_gpws_alert_code = confirmed ? cand : kGpwsNone;
}

}  // namespace

// The power state comes first because the self-test, the modes and the lights all read it. The
// panel, self-test and lights run every update, operative or not.
void gpws_modes_step() {
    const Inputs in = read_inputs();
    power_and_inop();
    gpws_panel_and_test_start(!in.airborne);
    if (g_gpws_startup_delay >= 0) --g_gpws_startup_delay;
    gpws_test_step();
    gpws_test_cursor_and_v1(!in.airborne);
    // The option is a percentage: 100 gives 1.0, and 80 is raised to 0.9. Modes 1 and 2B divide by
    // the result, so it must stay above zero.
    g_gpws_sensitivity = std::max(0.9, g_options.GPWS_Sensitivity / 100.0);
    takeoff_and_goaround(in);
    egpws_grid_recenter();

    // Until the startup delay has run out, alerts are reset every update just as when inop, so
    // nothing can build up toward confirmation.
    if (!g_gpws_inop && g_gpws_startup_delay < 1) {
        bank_display_flag(in);
        egpws_lookahead_step(in.airborne, in.air_frames, in.vs, in.bank);
        // While paused or slewing, the modes, latches and call-outs stand still, and confirm is
        // skipped below as well, so no count advances on frozen inputs.
        if (running()) {
            if (irs_navigating()) {
                mode3_reference(in);
                latch_countdowns();
                evaluate(in);
                dispatch(in);
                if (in.ra_valid) gpws_callouts(in.ra, in.ra_prev);
            } else {
                // Without a navigating inertial unit the alerts already in progress are dropped
                // rather than kept for its return.
                reset_alerts();
            }
        }
    } else {
        reset_alerts();
    }
    if (running()) {
        confirm();
        const int32_t code = g_gpws_alert_code;
        g_egpws_level = code == kGpwsLookaheadWarning || code == kGpwsLookaheadCaution ? code : 0;
        // Stored only after evaluate and mode3_reference have used the old values; any earlier,
        // and no bank step or start of a descent would be seen.
        g_gpws_prev_bank = std::fabs(in.bank);
        g_gpws_prev_vs = in.vs;
    }
    gpws_lights_step(in.speed_valid, in.airspeed);
}
