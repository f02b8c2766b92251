/*
 * Runs two inertial reference units from power-up through alignment to navigation or attitude
 * mode, and builds from them, GPS and radio the aircraft position, heading and accuracy that other
 * systems read. irs_update drives one fixed chain: power and panel input, states and timers,
 * sensor positions, the chosen position, heading, validity, then lights, messages, horn and
 * display cells. Each link reads globals written by the links before it, so the order must be
 * kept. The entry and test functions change the same per-unit arrays, indexed 0 and 1, between or
 * within those updates. Countdowns use -1 for idle.
 */
#include "systems/irs.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/countdown.h"
#include "base/frame_rate.h"
#include "base/geodesy.h"
#include "base/numeric.h"
#include "base/units.h"
#include "cdu/keys/nav_options.h"
#include "systems/power_gate.h"
#include "controls/systems_panels/irs_panel_records.h"
#include "controls/panel_steps.h"
#include "systems/irs_messages.h"
#include "controls/systems_panels/lights_panel_records.h"
#include "fmc/route/route_rnp.h"
#include "perf/wind_components.h"
#include "platform/win.h"
#include "sim/module_context.h"
#include "sim/sim_mirror.h"
#include "sim/sim_position.h"
#include "sim/sim_state.h"
#include "sound/sound_play.h"
#include "state/options.h"
#include "systems/air_ground.h"
#include "systems/electrical_ids.h"
#include "systems/failures.h"
#include "systems/irs_model.h"
#include "systems/lamp_level.h"
#include "systems/map_display_records.h"
#include "systems/nav_radios.h"

namespace {

constexpr int32_t kHeadingEntryUpdates = 36;

// Latitude and longitude are tested separately, and a difference of exactly 1.0 already counts as
// off.
bool off_by_a_degree(const LatLon& p) {
    return std::fabs(p.lat - g_sim_position.lat) >= 1.0 || std::fabs(p.lon - g_sim_position.lon) >= 1.0;
}

// A test timer runs down to 5 while its condition holds and is idle (-1) otherwise.
void test_timer(int32_t& t, bool condition) {
    // An idle timer is left alone, so a test starts only when other code loads a count. At 5 the
    // count rests and the last phase lasts while the condition holds.
    if (t < 0) return;
    if (!condition) t = -1;
    else if (t > 5) --t;
}

// Multiply by this to get radians, divide by it to get degrees.
constexpr double kDeg = kPi / 180.0;
// 3600 seconds at 18 updates each. irs_update takes the simulation rate off the count, so at rate
// 4 the hour passes in 15 real minutes.
constexpr int32_t kGpsMemoryUpdates = 64800;   // an hour of GPS memory
constexpr double kGpsAccuracy = 0.018;         // NM
// The values are the positions of the mode switch, compared with IRS_Mode_Switch_Status.
enum Mode { kOff, kAlign, kNav, kAtt };

// The code is the key by which a message is taken back and also the number shown in the status
// cells, so it must be the same for adding and removing.
struct Message {
    int32_t code;
    const char* maint_code;
    const char* text;
};
constexpr Message kIrFailure{2, "34-21002", "IR FAILURE"};
constexpr Message kExcessiveMotion{3, "34-21003", "EXCESSIVE MOTION"};
constexpr Message kAlignFault{4, "34-21004", "ALIGN FAULT"};
constexpr Message kEnterPpos{8, "34-21008", "ENTER PPOS"};
constexpr Message kEnterHeading{9, "34-21009", "ENTER HEADING"};
constexpr Message kAdrFail{20, "34-21020", "ADR FAIL"};
constexpr Message kAoaSignalFail{23, "34-21023", "AOA SIGNAL FAIL"};
constexpr Message kAirGndInvalid{38, "34-21038", "AIR/GND LOGIC INVLD"};

// A message comes and goes with its shown flag, so each is listed and taken back once.
void show(int i, const Message& m, uint8_t* shown) {
    if (shown[i]) return;
    irs_message_add(i, m.code, m.maint_code, m.text);
    shown[i] = 1;
}
void hide(int i, const Message& m, uint8_t* shown) {
    if (!shown[i]) return;
    irs_message_remove(i, m.code);
    shown[i] = 0;
}
// Takes the condition as a level and can be called on each update, because show and hide act only
// when the shown flag has to change.
void show_if(bool present, int i, const Message& m, uint8_t* shown) {
    if (present)
        show(i, m, shown);
    else
        hide(i, m, shown);
}

// Either supply keeps a unit alive. A failed unit has its AC counted as lost, yet it is still
// supplied while its DC holds, and so can report its failure.
bool supplied(int i) { return !g_irs_ac_lost[i] || !g_irs_dc_lost[i]; }
bool any_supply() { return supplied(0) || supplied(1); }
double ground_speed() { return g_tok_ground_speed.value.n; }
bool stationary() { return ground_speed() < 0.5; }
bool valid(const LatLon& p) { return latlon_valid(&p); }
// Strictly less than 1.0 in both axes, so exactly one degree is not near.
bool near_sim(const LatLon& p) {
    return std::fabs(p.lat - g_sim_position.lat) < 1.0 && std::fabs(p.lon - g_sim_position.lon) < 1.0;
}
bool navigating_or_att(int i) {
    return g_irs_state[i] == IrsState::kNavigating || g_irs_state[i] == IrsState::kAttitude;
}
// The self-test's phase from its count, which rests at 5 so the last phase lasts until the test stops.
IrsTestState test_phase(int32_t count) {
    // Counting down, 234 and above light everything, 233 to 90 show the fault lights, and 89 down
    // to the resting 5 give the test position.
    return count < 0      ? IrsTestState::kIdle
           : count >= 234 ? IrsTestState::kAllLights
           : count >= 90  ? IrsTestState::kFaultLights
                          : IrsTestState::kTestPosition;
}
// Any non-zero switch position selects the second unit.
int shown_irs() { return SYS_DSPL_Switch_Status ? 1 : 0; }

// Both valid: their mean; one: that one; none: unset.
LatLon mean_of(const LatLon& a, const LatLon& b) {
    bool va = valid(a), vb = valid(b);
    if (va && vb) return LatLon{(a.lat + b.lat) * 0.5, (a.lon + b.lon) * 0.5};
    if (va) return a;
    if (vb) return b;
    return kUnsetPosition;
}

// Sorts each unit into power 0 (no supply), 1 (supplied but failed) or 3 (good). irs_update
// switches off a unit that is not at 3.
void read_power() {
    // The failure is folded into AC only. A failed unit therefore drops to 1 while DC remains and
    // to 0 when DC goes as well.
    const bool ac[2] = {elec_powered(kBrkIrs1Ac, kBusAcStandby) && !g_fail_irs_1,
                        elec_powered(kBrkIrs2Ac, kBusXfer2Section867) && !g_fail_irs_2};
    const bool dc[2] = {elec_powered(kBrkIrs1Dc, kBusBatterySwitch), elec_powered(kBrkIrs2Dc, kBusBatterySwitchB)};
    const bool failed[2] = {g_fail_irs_1 != 0, g_fail_irs_2 != 0};
    for (int i = 0; i < 2; ++i) {
        g_irs_ac_lost[i] = !ac[i];
        g_irs_dc_lost[i] = !dc[i];
        g_irs_power[i] = !ac[i] && !dc[i] ? 0 : failed[i] ? 1 : 3;
    }
    g_isdu_brightness = any_supply() ? g_irs_dspl_brightness / 20.0 : 0.0;
}

// Real time: 7.5 minutes at the equator to 10 at 60 degrees, longer towards the poles; none beyond 78.25.
bool alignment_updates(double latitude, int32_t& real, int32_t& fast) {
    const double lat = std::fabs(latitude);
    if (lat <= 60.0) {
        // Grows evenly with latitude: 5400 updates at the equator, 9450 at 45 degrees and 10800 at
        // 60, where 1080 updates make a minute. The fast time is a fifth, 1890 at 45 degrees.
        const double t = lat / 60.0 * 5400.0 + 5400.0;
        real = static_cast<int32_t>(t);
        fast = static_cast<int32_t>(t / 5.0);
    } else if (lat <= 70.2) {
        real = 10800;
        fast = 2160;
    } else if (lat <= 78.25) {
        real = 18360;
        fast = 3672;
    } else {
        // The two outputs are left untouched, so the caller must test the result before using
        // them.
        return false;
    }
    return true;
}

void set_alignment_time(int i) {
    int32_t real = 0, fast = 0;
    // Beyond the latitude limit no time is loaded and the state stays as it was.
    if (!alignment_updates(tok(kTokLatitude), real, fast)) return;
    IrsState& state = g_irs_state[i];
    switch (g_options.IRU_Alignment_FullTime) {
        case 0: g_irs_align_timer[i] = real; break;
        case 1: g_irs_align_timer[i] = fast; break;
        // The product is formed in 64 bits and clamped, so a large number of seconds cannot
        // overflow the 32-bit timer.
        case 2: g_irs_align_timer[i] = clamp_to_i32(int64_t{g_options.IRS_Second} * kFramesPerSecond); break;
        case 3:
            // Immediate alignment has no countdown: both timers go idle and the unit waits for its
            // position. The return keeps the state from being set back to aligning below.
            g_irs_align_timer[i] = -1;
            g_irs_power_up_delay[i] = -1;
            state = IrsState::kAlignedWaitingPosition;
            return;
        default: return;
    }
    // A position entered before the time was loaded must not be forgotten, so the two states that
    // hold one are kept. Other states, kRealigning included, become kAligning.
    if (state != IrsState::kAligningWithPosition && state != IrsState::kRealigningWithPosition)
        state = IrsState::kAligning;
}

// Moves one unit through its alignment for one update. The motion timer decides when the alignment
// time is loaded, the alignment timer when it is over, and the mode switch whether navigation may
// begin.
void align(int i) {
    IrsState& state = g_irs_state[i];
    if (g_irs_power_up_delay[i] >= 0) --g_irs_power_up_delay[i];
    // When the motion countdown ends with the aircraft still rolling, it waits another 540
    // updates, or 30 seconds. The full alignment time is loaded only at a standstill.
    if (countdown_step(g_irs_motion_timer[i])) {
        if (stationary())
            set_alignment_time(i);
        else
            g_irs_motion_timer[i] = 540;
    }
    // Alignment itself waits for the power-up delay to pass 0 and reach -1.
    if (g_irs_power_up_delay[i] != -1) return;
    int32_t& timer = g_irs_align_timer[i];
    if (timer >= 0) {
        // Movement, or a motion timer still running, pauses the count without changing it.
        if (stationary() && g_irs_motion_timer[i] <= 0) --timer;
        // Compares with the previous speed so that the message and the restart come once, as the
        // aircraft begins to move. The motion timer set here later reloads the whole alignment
        // time.
        if (g_tok_ground_speed.previous.n < 0.5 && ground_speed() >= 0.5) {
            show(i, kExcessiveMotion, g_irs_excessive_motion_shown);
            g_irs_motion_timer[i] = 540;
        }
    }
    const bool selector_nav = IRS_Mode_Switch_Status[i] == kNav;
    // The result is judged while the count is exactly 0. The next update at rest takes it to -1,
    // and a position already entered is then handled by the last test of this function.
    if (timer == 0) {
        if (state == IrsState::kAligning || state == IrsState::kRealigning) {
            state = IrsState::kAlignedWaitingPosition;
            show(i, kEnterPpos, g_irs_enter_ppos_shown);
        } else if (state == IrsState::kAligningWithPosition || state == IrsState::kRealigningWithPosition) {
            // An entry a degree or more from the aircraft raises the fault instead of starting
            // navigation. With a good entry but the selector not at NAV the state simply stays.
            if (!near_sim(g_irs_position[i]))
                show(i, kAlignFault, g_irs_align_fault_shown);
            else if (selector_nav)
                state = IrsState::kNavigating;
        }
    }
    // A running count means a new attempt, so the messages of the last one are withdrawn.
    if (timer > 0) {
        hide(i, kEnterPpos, g_irs_enter_ppos_shown);
        hide(i, kAlignFault, g_irs_align_fault_shown);
    }
    // Covers a good position accepted, or the selector turned to NAV, after the count has already
    // gone idle.
    if (timer < 0 && state == IrsState::kAligningWithPosition && near_sim(g_irs_position[i]) && selector_nav)
        state = IrsState::kNavigating;
}

void count_timers(int i) {
    int32_t& s = g_irs_second_counter[i];
    // Runs from kFramesPerSecond down to 0 and reloads. drift uses the update where it stands at 0
    // for its random creep.
    s = s <= 0 ? kFramesPerSecond : s - 1;
    if (g_irs_att_timer[i] >= 0) --g_irs_att_timer[i];
    if (g_irs_heading_entry_timer[i] >= 0) --g_irs_heading_entry_timer[i];
}

// ENT lights for an entry to send; CLR for a message to step through or a refused entry.
void keypad_lights() {
    // The lights test outranks the self-test and the entry state, but needs at least one supplied
    // unit.
    if (Lights_Test_Status == 0 && any_supply()) {
        isdu_key_lights_show(2, 2);
        return;
    }
    // The cue and the refused entry are dropped with the supply, so the CLR light does not return
    // with the power for something long past.
    if (!any_supply()) {
        isdu_key_lights_show(0, 0);
        g_isdu_clr_cue = 0;
        isdu_entry_refusal_clear();
        return;
    }
    const IrsTestState t = g_irs_test_state[shown_irs()];
    const uint8_t v = Lights_Test_Status == 2 ? 1 : 2;
    const char* e = g_isdu_entry;
    // A latitude begins the entry with N or S, and a longitude has E or W as its seventh
    // character. The length is tested first, so that character is read only when it exists.
    const bool has_entry = e[0] == 'N' || e[0] == 'S' || (std::strlen(e) >= 7 && (e[6] == 'E' || e[6] == 'W'));
    uint8_t ent = 0, clr = 0;
    if (t == IrsTestState::kAllLights)
        ent = v;
    else if (t != IrsTestState::kFaultLights && (has_entry || g_isdu_heading_mode))
        ent = v;
    // The fault light phase keeps both keys dark even with a message or a refused entry waiting.
    if (t == IrsTestState::kAllLights || (t != IrsTestState::kFaultLights && (g_isdu_clr_cue || g_isdu_entry_error)))
        clr = v;
    isdu_key_lights_show(ent, clr);
}

// Also hands back k, the weight of the simulator's position in the blends that follow, so it must
// run before fmc_position and position_differences.
void gps_positions(double& k) {
    g_position_source = 0;
    for (int i = 0; i < 2; ++i)
        g_gps_position[i] = g_gps_update && !g_gps_invalid[i] ? g_sim_position : kUnsetPosition;
    k = 1.0;
    if (valid(g_gps_position[0]) || valid(g_gps_position[1])) {
        g_gps_mean_position = mean_of(g_gps_position[0], g_gps_position[1]);
        g_gps_memory_timer = kGpsMemoryUpdates;
        return;
    }
    g_gps_mean_position = kUnsetPosition;
    // While the memory count runs, k falls evenly with it: with 32400 of 64800 updates left it is
    // 0.5.
    if (g_gps_memory_timer >= 0) k = g_gps_memory_timer / static_cast<double>(kGpsMemoryUpdates);
}

// A DME fix: the error grows from 0.03 NM at the station to 0.5 NM at 150 NM.
void radio_position() {
    g_radio_position = kUnsetPosition;
    const double signal[2] = {tok(kTokNav1Signal), tok(kTokNav2Signal)};
    // No fix is formed on the ground, without any signal, or while both update flags are set; the
    // position then stays unset.
    if ((signal[0] == 0.0 && signal[1] == 0.0) || (g_vor_update_flag && g_dme_update_flag) ||
        g_tok_on_ground.value.n != 0.0)
        return;
    LatLon fix[2] = {kUnsetPosition, kUnsetPosition};
    for (int s = 0; s < 2; ++s) {
        const LatLon station{g_vor_latlon[s][0], g_vor_latlon[s][1]};
        // A station within 0.01 degree of latitude 0 and longitude 0 is taken as having no
        // coordinates.
        if (signal[s] == 0.0 || (std::fabs(station.lat) <= 0.01 && std::fabs(station.lon) <= 0.01)) continue;
        // The fix is pushed away from the station by the error. At 75 NM that is 75 / 150 * 0.47 +
        // 0.03 = 0.265 NM, and beyond 150 NM it stays at 0.5.
        const double e = std::min(150.0, gc_distance_nm(&g_sim_position, &station)) / 150.0 * 0.47 + 0.03;
        fix[s] = gc_destination(&g_sim_position, gc_initial_course(&station, &g_sim_position), e);
    }
    auto usable = [](const LatLon& p) { return valid(p) && p.lat != 0.0 && p.lon != 0.0; };
    if (usable(fix[0]) && usable(fix[1]))
        g_radio_position = mean_of(fix[0], fix[1]);
    else if (usable(fix[0]))
        g_radio_position = fix[0];
    else if (usable(fix[1]))
        g_radio_position = fix[1];
}

// The navigating IRS's error vector grows with the accelerations it sees, and creeps when it sees none.
void drift(int i) {
    // The factors turn feet into metres and metres into nautical miles, so the step m has the same
    // unit as the error distance d.
    const double a = g_accel_long * 0.3048 / 1852.0 * 0.05;
    const double b = g_accel_lat * 0.3048 / 1852.0 * 0.05;
    const double m = std::sqrt(a * a + b * b);
    const double heading = tok(kTokPlaneHeading);
    // Without a forward part the quotient b / a would divide by zero, so the step is put at a
    // right angle to the heading.
    const double theta = a == 0.0 ? heading + (b >= 0.0 ? 90.0 : -90.0) : 90.0 - std::atan(b / a) / kDeg + heading;
    double& c = g_irs_drift_course[i];
    double& d = g_irs_drift_dist[i];
    // The old error d and the new step m form two sides of a triangle. The cosine rule gives the
    // new distance and the sine rule the turn of the course: sides 4 and 3 at 90 degrees give 5,
    // and a turn of about 36.9 degrees.
    const double alpha = (180.0 - theta + c) * kDeg;
    // Rounding can take the square's argument below 0 and the sine's beyond 1: a NaN would lose the position.
    const double d2 = std::sqrt(std::max(0.0, m * m + d * d - 2.0 * d * m * std::cos(alpha)));
    // A zero distance has no direction, and dividing by it is avoided by leaving the course alone.
    if (d2 != 0.0) c += safe_asin(std::sin(alpha) * m / d2) / kDeg;
    // The creep is 2e-6 NM per update. When the second counter is 0 it is multiplied by a random 0
    // to 2 instead of 1.
    if (m == 0.0) {
        const double k = g_irs_second_counter[i] != 0 ? 1.0 : (plat::crt_rand() % 10) / 4.5;
        d += 2e-6 * k;
    } else {
        d = d2;
    }
    // Course and distance feed the next update, so one value that is not finite would otherwise
    // spoil the position for good.
    if (!std::isfinite(c)) c = 0.0;
    if (!std::isfinite(d)) d = 0.0;
    // The error vector is what carries over; the position is rebuilt from the simulator's on each
    // update and so moves with the aircraft.
    g_irs_position[i] = gc_destination(&g_sim_position, c, d);
}

void irs_positions() {
    for (int i = 0; i < 2; ++i) {
        const IrsState state = g_irs_state[i];
        // The fixed test position replaces the unit's own, but the drift course and distance are
        // untouched, so a navigating unit returns to its old error after the test.
        if (state != IrsState::kOff && g_irs_test_state[i] == IrsTestState::kTestPosition) {
            g_irs_position[i] = LatLon{22.5, 22.5};
            continue;
        }
        switch (state) {
            case IrsState::kOff:
            case IrsState::kAttitude: g_irs_position[i] = kUnsetPosition; break;
            case IrsState::kRealigning:
            case IrsState::kRealigningWithPosition:
                // A realigning unit without a position has nothing to correct and stays unset.
                if (!valid(g_irs_position[i])) break;
                // Realigning shrinks the old error a little per update instead of jumping. At
                // 0.998 it halves in about 346 updates and at 0.96 in about 17; with option 3 and
                // an entered position it is left as it is.
                if (state == IrsState::kRealigning)
                    g_irs_drift_dist[i] *= 0.998;
                else if (g_options.IRU_Alignment_FullTime == 0)
                    g_irs_drift_dist[i] *= 0.995;
                else if (g_options.IRU_Alignment_FullTime != 3)
                    g_irs_drift_dist[i] *= 0.96;
                g_irs_position[i] = gc_destination(&g_sim_position, g_irs_drift_course[i], g_irs_drift_dist[i]);
                break;
            case IrsState::kNavigating: drift(i); break;
            // The aligning and waiting states keep the position they have, which preserves an
            // entry until navigation starts.
            default: break;
        }
    }
    g_irs_mean_position = mean_of(g_irs_position[0], g_irs_position[1]);
}

// Within the hour after the last GPS position the FMC position moves from the simulator's to the sensor's.
void fmc_position(double k) {
    // With k at 0.75 the result lies a quarter of the way from the simulator's position to the
    // sensor's.
    auto blend = [k](const LatLon& p) {
        return LatLon{(1.0 - k) * p.lat + k * g_sim_position.lat, (1.0 - k) * p.lon + k * g_sim_position.lon};
    };
    // GPS comes first, then radio, then the mean of the inertial units. The source number stays at
    // the 0 set in gps_positions when none is valid.
    if (valid(g_gps_mean_position)) {
        g_position = g_gps_mean_position;
        g_position_source = 1;
    } else if (valid(g_radio_position)) {
        g_position = blend(g_radio_position);
        g_position_source = 2;
    } else if (valid(g_irs_mean_position)) {
        g_position = blend(g_irs_mean_position);
        g_position_source = 3;
    } else {
        g_position = kUnsetPosition;
        return;
    }
    // Reached only with a valid position, so the last good one survives when every sensor is lost.
    g_position_last = g_position;
}

void heading_and_track() {
    const double drift_angle = g_drift_angle;
    auto take = [drift_angle](double offset) {
        // An unset position is treated like a polar one: both use the true heading and load the
        // 180-update timer, which irs_update counts down only once the heading is good again.
        if (valid(g_position) && std::fabs(g_position.lat) < 82.0) {
            g_irs_heading = tok(kTokPlaneHeading) + offset;
            g_irs_track = tok(kTokPlaneHeading) + drift_angle + offset;
            g_irs_heading_good = 1;
        } else {
            g_irs_heading = tok(kTokTrueHeading) + offset;
            g_irs_track = tok(kTokTrueHeading) + drift_angle + offset;
            g_irs_heading_good_timer = 180;
            g_irs_heading_good = 0;
        }
    };
    const bool nav = g_irs_state[0] == IrsState::kNavigating || g_irs_state[1] == IrsState::kNavigating;
    const bool att = g_irs_state[0] == IrsState::kAttitude || g_irs_state[1] == IrsState::kAttitude;
    if (nav) {
        // A navigating unit outranks attitude mode, and its heading needs no correction.
        take(0.0);
    } else if (att && g_irs_att_heading >= 0.0 && !(g_irs_att_timer[0] > 0 && g_irs_att_timer[1] > 0)) {
        // Attitude mode needs an entered heading and at least one attitude timer run out; the
        // offset then carries the entry along as the aircraft turns.
        take(g_irs_att_heading_offset);
    } else {
        // -1 marks heading and track as missing, and the display tests for it before showing the
        // track.
        g_irs_heading = -1.0;
        g_irs_track = -1.0;
        g_irs_heading_good = 1;
        // The entered heading is forgotten once no unit is in attitude mode, so a later change to
        // that mode needs a new entry.
        if (!(att && g_irs_att_heading >= 0.0)) g_irs_att_heading = -1.0;
        return;
    }
    // Adding drift angle and offset can leave the 0 to 360 range, so both are brought back after
    // the branches.
    g_irs_heading = normalise_angle_360(g_irs_heading);
    g_irs_track = normalise_angle_360(g_irs_track);
}

void validity() {
    // The first unit's two breakers hang on one shared bus, while each breaker of the second has a
    // bus of its own. Losing one bus can therefore stop the first unit but not the second.
    g_adr_unpowered[0] =
        !((g_circuit_breakers[kBrkAdr1Primary] || g_circuit_breakers[kBrkAdr1Alternate]) &&
          g_bus_powered[kBusAcStandbySection348]);
    g_adr_unpowered[1] = !(elec_powered(kBrkAdr2Primary, kBusXfer1Sub649) ||
                           elec_powered(kBrkAdr2Alternate, kBusXfer2Sub347B));
    for (int i = 0; i < 2; ++i) {
        // Only full navigation counts here; attitude mode leaves both this flag and the vertical
        // speed invalid.
        g_irs_nav[i] = g_irs_state[i] == IrsState::kNavigating;
        g_irs_vs_valid[i] = g_irs_nav[i] && tok(kTokVerticalSpeedFailure) == 0.0;
        g_adr_airspeed_valid[i] = supplied(i) && tok(kTokAirspeedFailure) == 0.0;
        g_adr_altitude_valid[i] = supplied(i) && tok(kTokAltimeterFailure) == 0.0;
        // What the MCP, the autoflight laws and the display logic read as the unit's air data and attitude;
        // pitch nose up positive, bank left wing down positive (0..360).
        AdiruAirData& a = g_adiru[i];
        a.altitude = g_indicated_altitude[i].value;
        a.vertical_speed = g_total_vertical_speed;
        a.mach = tok(kTokMach);
        a.ias = g_adc_cas[i];
        a.pitch = -g_pitch_deg[i].value;
        a.bank = g_bank_deg[i].value;
        a.air_data_valid = !g_adr_unpowered[i] && supplied(i);
        a.altitude_valid = a.air_data_valid && g_adr_altitude_valid[i];
        a.ias_valid = a.mach_valid = a.air_data_valid && g_adr_airspeed_valid[i];
    }
    // Each side's instruments may be used while the unit the IRS transfer switch gives it has air data.
    g_side_instrument_ok[0] = g_adiru[IRS_Switch_Status == 2 ? 1 : 0].air_data_valid;
    // Switch position 0 gives both sides the first unit, 2 gives both the second, and the position
    // between leaves each side its own.
    g_side_instrument_ok[1] = g_adiru[IRS_Switch_Status == 0 ? 0 : 1].air_data_valid;
}

// Vertical ANP: by altitude, widened by manoeuvring.
double vertical_anp() {
    // Straight lines between the table points: 5500 feet lies halfway from 4000 to 7000 and gives
    // 65. The search stops at the last segment, so altitudes above 39000 continue its slope.
    static constexpr double kAlt[] = {0, 3000, 4000, 7000, 16000, 17000, 21000, 39000};
    static constexpr double kVal[] = {30, 50, 60, 70, 90, 100, 130, 185};
    constexpr int n = 8;
    const double alt = std::max(0.0, g_tok_altitude.value.n);
    int seg = 0;
    while (seg < n - 2 && alt > kAlt[seg + 1]) ++seg;
    const double f = kVal[seg] + (alt - kAlt[seg]) * (kVal[seg + 1] - kVal[seg]) / (kAlt[seg + 1] - kAlt[seg]);
    // A load factor of 1.2 widens the value by 1.09. The 1.25 limit is reached about 0.56 g away
    // from level flight.
    return f * std::min(1.25, std::fabs(tok(kTokLoadFactor) - 1.0) * 0.45 + 1.0);
}

// Measures how far each sensor lies from the simulator's position and derives the accuracy from
// the one in use. It has to follow fmc_position, which chooses the position.
void position_differences(double k) {
    if (!valid(g_position)) {
        // Without a position the accuracy is set to very large values and the sensors to -1, so
        // that readers cannot take an old figure as current.
        for (int s = 0; s < kSensorCount; ++s) {
            g_sensor_distance[s] = -1.0;
            g_sensor_bearing[s] = 0.0;
        }
        g_anp = 20000.0;
        g_anp_bearing = 0.0;
        g_vertical_anp = 10000.0;
        return;
    }
    const LatLon* sources[kSensorCount] = {&g_gps_mean_position, &g_irs_mean_position, &g_irs_position[0],
                                           &g_irs_position[1], &g_radio_position};
    // Bearings and ANP are renewed only on ticks divisible by the frame rate and keep their values
    // in between; the distances follow on each update.
    const bool refresh = saturate_to_i64(g_tok_tick18.value.n) % kFramesPerSecond == 0;
    for (int s = 0; s < kSensorCount; ++s) {
        const LatLon& p = *sources[s];
        if (!valid(p)) {
            g_sensor_distance[s] = -1.0;
            // A lost sensor other than GPS keeps its last bearing, so the distance of -1 is what
            // tells that it is missing.
            if (s == kSensorGps) g_sensor_bearing[s] = 0.0;
            continue;
        }
        // GPS has a fixed accuracy instead of a measured distance. The others are held to 9.9 NM.
        g_sensor_distance[s] = s == kSensorGps ? kGpsAccuracy : std::min(9.9, gc_distance_nm(&g_sim_position, &p));
        if (s == kSensorGps)
            g_sensor_bearing[s] = 0.0;
        else if (refresh)
            g_sensor_bearing[s] = gc_initial_course(&p, &g_sim_position);
    }
    if (refresh) {
        double o = 0.0, bearing = 0.0;
        // The memory of GPS improves the figure as it does the position: with k at 0.5 a distance
        // of 0.4 NM counts as 0.209.
        auto blended = [k](double distance) {
            return g_gps_memory_timer < 0 ? distance : (1.0 - k) * distance + kGpsAccuracy * k;
        };
        // The same order of sensors as in fmc_position, so the accuracy belongs to the source
        // actually used.
        if (valid(g_gps_mean_position)) {
            o = kGpsAccuracy;
            bearing = g_sensor_bearing[kSensorGps];
        } else if (valid(g_radio_position)) {
            o = blended(g_sensor_distance[kSensorRadio]);
            bearing = g_sensor_bearing[kSensorRadio];
        } else if (valid(g_irs_mean_position)) {
            o = blended(g_sensor_distance[kSensorIrsMean]);
            bearing = g_sensor_bearing[kSensorIrsMean];
        }
        // With an automatic RNP of 0.3 the part above 0.2 is reduced to a quarter. 0.3 NM becomes
        // 0.225, which gives an ANP of about 0.214.
        if (!g_rnp_manual && g_rnp == 0.3 && o > 0.2) o = 0.2 + (o - 0.2) / 0.1 * 0.025;
        g_anp = o * 0.95;
        g_anp_bearing = std::min(360.0, bearing);
    }
    g_vertical_anp = vertical_anp();
}

void flight_path_angle() {
    // Paused or slewing, the last angle is held and not cleared.
    if (g_sim_paused || g_slew_active) return;
    const bool left = navigating_or_att(0);
    if (g_tok_on_ground.value.n != 0.0 || (!left && !navigating_or_att(1))) {
        g_flight_path_angle = 0.0;
        return;
    }
    const double mach = tok(kTokMach);
    // True airspeed in knots from Mach and outside air temperature in Celsius: Mach 1 at 15
    // degrees gives about 661. The floor keeps the root's argument from going negative.
    const double tas = 38.967854 * mach * std::sqrt(std::max(0.0, g_tok_oat.value.n + 273.15));
    const bool vs_valid = g_irs_vs_valid[0] || g_irs_vs_valid[1];
    const double vs = g_total_vertical_speed;
    const double s = g_wind_along_track + tas;
    // The speed along the track is the divisor below, so 0 must be caught here.
    if (s == 0.0 || !vs_valid) {
        g_flight_path_angle = 0.0;
        return;
    }
    // Turns feet per minute into nautical miles per hour. A climb of 1000 feet per minute is about
    // 9.9 knots; at 250 knots along the track the ratio is 0.0395, an angle of about 2.3 degrees.
    const double r = vs * 3600.0 / 60.0 * 0.305 / 1000.0 / 1.852 / s;
    // A climb faster than the forward speed has no arcsine, so the angle falls back to 0.
    g_flight_path_angle = r > 1.0 || r < -1.0 || !std::isfinite(r) ? 0.0 : std::asin(r) / kDeg;
}

// Annunciator with a recall latch: the latch holds while the pair disagrees.
bool recall_condition(uint8_t& latch, bool a, bool b) {
    // Agreement, good or bad, clears the latch. One faulty side alone lights nothing unless the
    // latch was set before.
    if (a == b) latch = 0;
    return (a && b) || latch;
}

// The stored condition leaves out the pressed lamp, so pushing a light to test it does not look
// like a fault to code that reads the condition.
uint8_t fault_light(uint8_t& cond, bool power, bool condition, const PushButton& press) {
    cond = power && condition;
    return lamp_level(power, cond || button_held(press));
}

void mode_select_unit_lights() {
    const bool power = elec_powered(kBrkIrsModeSelectUnit, kBusBatterySection871);
    // Lit on ticks 6 to 9 of every ten, and shared by both units so that their lights blink
    // together.
    const bool blink_on = saturate_to_i64(g_tok_tick18.value.n) % 10 > 5;
    for (int i = 0; i < 2; ++i) {
        const IrsState state = g_irs_state[i];
        const IrsTestState test = g_irs_test_state[i];
        const bool on = power && supplied(i);
        // True both at 0 and when idle at -1.
        const bool ended = g_irs_align_timer[i] < 1;
        const bool self_test = test == IrsTestState::kAllLights || test == IrsTestState::kFaultLights;
        const bool holds_entry =
            state == IrsState::kAligningWithPosition || state == IrsState::kRealigningWithPosition;
        // The first matching case decides. Self-test and shutdown light it steadily, a fault or a
        // missing position makes it blink, and only then does normal alignment at rest, or the
        // attitude timer, light it steadily.
        bool align = false;
        if (test == IrsTestState::kAllLights || g_irs_shutdown_timer[i] > 0)
            align = true;
        else if (g_irs_align_fault_shown[i] && (holds_entry || state == IrsState::kNavigating))
            align = blink_on;
        else if (state == IrsState::kAlignedWaitingPosition || (holds_entry && ended))
            align = blink_on;
        else if (g_irs_power_up_delay[i] < 0)
            align =
                ((state == IrsState::kAligning || state == IrsState::kRealigning || holds_entry) && stationary()) ||
                (state == IrsState::kAttitude && g_irs_att_timer[i] > 0);
        // Also lit during the power-up delay, when AC need not be lost.
        const bool on_dc = self_test || g_irs_power_up_delay[i] >= 0 || (g_irs_ac_lost[i] && state != IrsState::kOff);
        // Besides a failed unit this catches an entry that was not accepted: the time is over,
        // both coordinates are in, and the unit still has not moved on.
        const bool fault = self_test || g_irs_power[i] == 1 ||
                           (g_irs_align_timer[i] < 0 && state == IrsState::kAligningWithPosition &&
                            g_irs_lat_entered[i] && g_irs_lon_entered[i]);
        const bool dc_fail = self_test || g_irs_dc_lost[i];
        g_irs_align_light[i] = lamp_level(on, align || button_held(g_irs_lights[i][0]));
        g_irs_on_dc_light[i] = fault_light(g_cond_irs_on_dc[i], on, on_dc, g_irs_lights[i][1]);
        g_irs_fault_light[i] = fault_light(g_cond_irs_fault[i], on, fault, g_irs_lights[i][2]);
        g_irs_dc_fail_light[i] = fault_light(g_cond_irs_dc_fail[i], on, dc_fail, g_irs_lights[i][3]);
    }
    const bool both_invalid = g_gps_invalid[0] && g_gps_invalid[1];
    // Both receivers must stay invalid until the delay passes below 0, which takes 181 updates
    // from 180. One valid receiver reloads it.
    if (both_invalid) {
        if (g_gps_light_delay >= 0) --g_gps_light_delay;
    } else if (!g_gps_invalid[0] || !g_gps_invalid[1]) {
        g_gps_light_delay = 180;
    }
    if (g_gps_invalid[0] == g_gps_invalid[1]) g_gps_light_latch = 0;
    g_gps_light = fault_light(g_cond_gps, power, (both_invalid && g_gps_light_delay < 0) || g_gps_light_latch,
                              g_nav_source_lights[0]);
    g_ils_light = fault_light(g_cond_ils, power, recall_condition(g_ils_light_latch, g_ils_fault[0], g_ils_fault[1]),
                              g_nav_source_lights[1]);
    g_mmr_light = fault_light(g_cond_mmr, power,
                              recall_condition(g_mmr_light_latch, g_mmr_unavailable[0], g_mmr_unavailable[1]),
                              g_nav_source_lights[2]);
    // Done last, so these lights are dark without the panel's supply whatever a held button or the
    // lights test gave above.
    if (!power) {
        g_gps_light = g_ils_light = g_mmr_light = 0;
        for (int i = 0; i < 2; ++i) g_irs_align_light[i] = g_irs_on_dc_light[i] = g_irs_fault_light[i] = g_irs_dc_fail_light[i] = 0;
    }
}

// The ground call horn: an IRS on DC alone for 25 seconds, or the equipment cooling, on the ground.
void ground_call_horn() {
    // Without powered cooling sensing the cooling term restarts every update.
    g_horn_cooling_timer = 1080;
    bool due = false;
    for (int i = 0; i < 2; ++i) {
        if (g_irs_ac_lost[i] && g_irs_state[i] != IrsState::kOff) {
            // 450 updates are 25 seconds. The count stops at -1, and the return of AC or switching
            // the unit off reloads it.
            if (g_horn_dc_timer[i] >= 0) --g_horn_dc_timer[i];
        } else {
            g_horn_dc_timer[i] = 450;
        }
        due = due || g_horn_dc_timer[i] < 1;
    }
    // The horn needs a ground flag as well as the elapsed time, so a unit on DC in flight stays
    // silent but may sound at touchdown.
    const bool sound = g_sound_enabled && g_pseu_powered && (g_on_ground[0] || g_on_ground[1]) && due;
    // The playing flag makes the start and the stop happen once each, not on every update.
    if (sound && !g_horn_playing) {
        sound_play_looping("GroundCall_Ext", 1);
        g_horn_playing = 1;
    } else if (!sound && g_horn_playing) {
        sound_stop("GroundCall_Ext");
        g_horn_playing = 0;
    }
}

// Display cells ------------------------------------------------------------------------------------------

uint8_t* const kLeft = g_isdu_left_cells;
uint8_t* const kRight = g_isdu_right_cells;

// Everything not written afterwards stays blank, so the display code writes only the cells it
// needs.
void blank_cells() {
    std::fill(g_isdu_left_cells, g_isdu_left_cells + 6, kCellBlank);
    std::fill(g_isdu_right_cells, g_isdu_right_cells + 7, kCellBlank);
}
void set_markers(bool l0, bool l1, bool l2, bool r0, bool r1, bool r2) {
    g_isdu_left_markers[0] = l0;
    g_isdu_left_markers[1] = l1;
    g_isdu_left_markers[2] = l2;
    g_isdu_right_markers[0] = r0;
    g_isdu_right_markers[1] = r1;
    g_isdu_right_markers[2] = r2;
}
// n digits of v into cells[first..], leading zeros blank when asked.
void put_digits(uint8_t* cells, int first, int n, int64_t v, bool blank_leading) {
    // Filled from the right, so digits that do not fit are lost at the left: 1234 in three cells
    // shows 234. The value must not be negative.
    for (int k = n - 1; k >= 0; --k) {
        cells[first + k] = static_cast<uint8_t>(v % 10);
        v /= 10;
    }
    if (!blank_leading) return;
    // The last digit is left out of the blanking, so a value of 0 still shows one 0.
    for (int k = 0; k < n - 1 && cells[first + k] == 0; ++k) cells[first + k] = kCellBlank;
}
uint8_t char_cell(char c) {
    if (c >= '0' && c <= '9') return static_cast<uint8_t>(c - '0');
    switch (c) {
        case 'E': return kCellE;
        case 'N': return kCellN;
        case 'S': return kCellS;
        case 'W': return kCellW;
        case 'H': return kCellH;
        default: return kCellBlank;
    }
}
int64_t rounded(double v) { return static_cast<int64_t>(std::floor(v + 0.5)); }
int64_t tenths_of_degrees(double angle) {
    // Rounding can reach a full turn: 359.96 degrees becomes 3600 tenths, which must show as 0.
    int64_t t = rounded(normalise_angle_360(angle) * 10.0);
    return t >= 3600 ? t - 3600 : t;
}
// Degrees, minutes and tenths of minutes, rounded to the nearest tenth with the carry.
void put_angle(uint8_t* cells, int degree_digits, double angle) {
    // A hair above the half so that a value entered as x.x5 minutes carries despite its binary form.
    int64_t tenths = static_cast<int64_t>(std::floor(std::fabs(angle) * 600.0 + 0.5 + 1e-7));
    // A degree holds 600 tenths of a minute, so 22.5 degrees is 13500 tenths and splits into 22
    // and 300, read as 30.0 minutes. Rounding before the split lets 59.96 minutes carry into the
    // next degree.
    put_digits(cells, 1, degree_digits, tenths / 600, false);
    put_digits(cells, 1 + degree_digits, 3, tenths % 600, false);
}
// Rounds up, so 1 and 1080 updates both give 1 and 1081 gives 2. Idle timers give 0 and long times
// stop at 15.
int minutes_left(int32_t updates) { return std::min(15, static_cast<int>((std::max(0, updates) + 1079) / 1080)); }

void keypad_echo() {
    const char* e = g_isdu_entry;
    const size_t n = std::strlen(e);
    // Positions past the end read as a space, which turns into a blank cell, so a half-typed entry
    // can be shown at any length.
    auto at = [e, n](size_t k) { return k < n ? e[k] : ' '; };
    kLeft[0] = at(0) == 'N' ? kCellN : at(0) == 'S' ? kCellS : kCellBlank;
    for (int k = 1; k <= 5; ++k) kLeft[k] = char_cell(at(k));
    kRight[0] = at(6) == 'E' ? kCellE : at(6) == 'W' ? kCellW : kCellBlank;
    // The longitude's digits follow its letter at index 6, so they are taken from 7 to 12.
    for (int k = 1; k <= 6; ++k) kRight[k] = char_cell(at(6 + k));
}

void heading_echo(int i) {
    const char* e = g_isdu_entry;
    const size_t n = std::strlen(e);
    kLeft[1] = kCellH;
    // The first character of the entry is passed over because the H takes its place; up to four
    // digits follow.
    for (int k = 1; k <= 4; ++k) kLeft[1 + k] = k < static_cast<int>(n) ? char_cell(e[k]) : kCellBlank;
    // The right side shows the time left on the attitude timer, minutes in cells 3 and 4 and
    // seconds in 5 and 6.
    const int64_t seconds = rounded(frames_to_seconds(std::max(0, g_irs_att_timer[i])));
    put_digits(kRight, 3, 2, seconds / 60, true);
    put_digits(kRight, 5, 2, seconds % 60, false);
}

void status_code(int i) {
    const int32_t cursor = g_irs_msg_cursor[i];
    // A cursor at or past the count shows nothing rather than a stale slot.
    if (cursor < 0 || cursor >= g_irs_msg_count[i] || cursor >= kIrsMessageSlots) return;
    // Two cells are available, so the code is held to 0 to 99.
    put_digits(kRight, 5, 2, std::clamp(g_irs_messages[i][cursor].code, 0, 99), false);
}

// Builds the display of the selected unit from blank on each update. The cases are tested in order
// of rank: no supply, self-test or lights test, a typed entry, the heading entry, and last the
// selector's normal page.
void display_cells() {
    const int i = shown_irs();
    const IrsState state = g_irs_state[i];
    const IrsTestState phase = g_irs_test_state[i];
    blank_cells();
    set_markers(false, false, false, false, false, false);
    const bool lamp_test = Lights_Test_Status == 0 && any_supply();
    if (!lamp_test && !any_supply()) return;
    // This phase is meant to leave the display dark, so it returns while the cells are still
    // blank.
    if (phase == IrsTestState::kFaultLights) return;
    if (phase == IrsTestState::kAllLights || lamp_test) {
        kLeft[0] = kCellLeftSignLit;
        std::fill(kLeft + 1, kLeft + 6, 8);
        kRight[0] = kCellRightSignLit;
        kRight[1] = 1;
        std::fill(kRight + 2, kRight + 7, 8);
        set_markers(true, true, true, true, true, true);
        return;
    }
    const uint8_t sel = DSPL_SEL_Switch_Status;
    auto markers_for = [sel] {
        switch (sel) {
            case 1: set_markers(false, true, true, false, false, false); break;
            case 2: set_markers(true, true, true, true, true, true); break;
            case 3: set_markers(false, true, true, false, true, false); break;
            case 4: set_markers(false, true, true, false, false, false); break;
            default: break;
        }
    };
    if (phase == IrsTestState::kTestPosition) {
        // Shows the fixed 22.5 degree test position as 22 and 3 on the left and 022 and 3 on the
        // right, the cells behind them staying blank.
        if (sel == 2) {
            kLeft[0] = kCellN;
            kLeft[1] = 2;
            kLeft[2] = 2;
            kLeft[3] = 3;
            kRight[0] = kCellE;
            kRight[1] = 0;
            kRight[2] = 2;
            kRight[3] = 2;
            kRight[4] = 3;
        }
        markers_for();
        return;
    }
    markers_for();
    // Typed coordinates are echoed only while the unit could still use them, not once it navigates
    // or is in attitude mode.
    if (!navigating_or_att(i) && (g_isdu_lat_typed || g_isdu_lon_typed)) {
        keypad_echo();
        return;
    }
    if (state == IrsState::kAttitude && g_isdu_heading_mode) {
        heading_echo(i);
        return;
    }
    switch (sel) {
        case 1:
            if ((state == IrsState::kNavigating || (state == IrsState::kAttitude && g_irs_att_heading >= 0.0)) &&
                g_irs_track >= 0.0)
                put_digits(kLeft, 2, 4, tenths_of_degrees(g_irs_track), false);
            // Ground speed is limited to the three cells it has; without the limit 1000 would show
            // as 000.
            if (state == IrsState::kNavigating)
                put_digits(kRight, 4, 3, std::min<int64_t>(999, rounded(std::max(0.0, ground_speed()))), true);
            break;
        case 2: {
            const LatLon& p = g_irs_position[i];
            // A unit that is off or has no valid position leaves the cells blank instead of
            // showing zeros.
            if (state == IrsState::kOff || !valid(p)) break;
            kLeft[0] = p.lat < 0.0 ? kCellS : kCellN;
            put_angle(kLeft, 2, p.lat);
            kRight[0] = p.lon < 0.0 ? kCellW : kCellE;
            put_angle(kRight, 3, p.lon);
            break;
        }
        case 3:
            if (state != IrsState::kNavigating) break;
            // The wind is shown relative to the heading; adding 360 keeps the difference positive
            // before it is normalised.
            put_digits(kLeft, 2, 4, tenths_of_degrees(tok(kTokWindDirection) - tok(kTokHeading) + 360.0), false);
            put_digits(kRight, 3, 3, std::min<int64_t>(399, rounded(std::max(0.0, tok(kTokWindSpeed)))), true);
            kRight[6] = 0;
            break;
        case 4:
            if (state == IrsState::kNavigating)
                put_digits(kLeft, 2, 4, tenths_of_degrees(tok(kTokTrueHeading)), false);
            else if (state == IrsState::kAttitude && g_irs_att_heading >= 0.0 && !g_isdu_heading_mode)
                put_digits(kLeft, 2, 4, tenths_of_degrees(g_irs_att_heading_offset + tok(kTokPlaneHeading) + 360.0), false);
            // Cells 2 and 3 take the minutes left and status_code uses 5 and 6, so both fit on the
            // right side together.
            if (state == IrsState::kAligning || state == IrsState::kAligningWithPosition ||
                state == IrsState::kRealigning || state == IrsState::kRealigningWithPosition)
                put_digits(kRight, 2, 2, minutes_left(g_irs_align_timer[i]), true);
            else if (state == IrsState::kAttitude)
                put_digits(kRight, 2, 2, minutes_left(g_irs_att_timer[i]), true);
            status_code(i);
            break;
        default: break;
    }
}

}  // namespace

// Advances both units by one update. Inputs and states settle first, because the position, the
// lights and the messages further down all judge the state reached here.
void irs_update() {
    if (g_irs_heading_good && g_irs_heading_good_timer >= 0) --g_irs_heading_good_timer;
    // The flags mark an entry that still waits for a verdict. They go once the unit is off, has
    // moved on, or holds a position near the aircraft.
    for (int i = 0; i < 2; ++i) {
        if (g_irs_state[i] == IrsState::kOff || navigating_or_att(i) || near_sim(g_irs_position[i]))
            g_irs_lat_entered[i] = g_irs_lon_entered[i] = 0;
    }
    // Set before gps_positions and the lights read them, so a failed receiver drops out in the
    // same update.
    g_gps_invalid[0] = g_mmr_state[0] != MmrState::kOperating || g_fail_gps_1;
    g_gps_invalid[1] = g_mmr_state[1] != MmrState::kOperating || g_fail_gps_2;
    read_power();
    irs_panel_step();
    for (int i = 0; i < 2; ++i) {
        // The switch is read again when the delay ends, so passing through ATT briefly does not
        // change the mode. The timer of 540 updates gives 30 seconds.
        if (countdown_step(g_irs_att_select_delay[i]) && IRS_Mode_Switch_Status[i] == kAtt) {
            g_irs_state[i] = IrsState::kAttitude;
            g_irs_att_timer[i] = 540;
            if (i == shown_irs()) irs_keypad_clear();
        }
    }
    // A negative rate counts as 0, so the memory can shrink but not grow.
    if (g_gps_memory_timer >= 0) g_gps_memory_timer -= saturate_to_i32(std::max(0.0, g_sim_rate));
    for (int i = 0; i < 2; ++i) {
        if (g_irs_state[i] == IrsState::kOff) {
            if (g_irs_shutdown_timer[i] >= 0) --g_irs_shutdown_timer[i];
        } else {
            g_irs_shutdown_timer[i] = -1;
        }
    }
    // Only the second unit has a limit on DC: 5400 updates, five minutes, after which it goes off.
    // Losing DC as well ends it at once, and AC coming back reloads the time.
    if (!g_irs_ac_lost[1]) {
        g_irs_dc_timer = 5400;
    } else {
        if (g_irs_dc_timer >= 0) --g_irs_dc_timer;
        if (g_irs_dc_lost[1] || g_irs_dc_timer == 0) {
            g_irs_dc_timer = -1;
            g_irs_state[1] = IrsState::kOff;
        }
    }
    for (int i = 0; i < 2; ++i) align(i);
    for (int i = 0; i < 2; ++i) count_timers(i);
    keypad_lights();
    for (int i = 0; i < 2; ++i) {
        // Comes after align, so a state or timer set there cannot outlive the loss of power.
        if (g_irs_power[i] != 3 || g_irs_state[i] == IrsState::kOff) {
            g_irs_state[i] = IrsState::kOff;
            g_irs_motion_timer[i] = g_irs_power_up_delay[i] = g_irs_align_timer[i] = -1;
        }
    }
    double k = 1.0;
    // The next steps depend on each other: the three sensor positions must exist before
    // fmc_position picks one, and the heading depends on whether that position is valid and how
    // far north or south it lies.
    gps_positions(k);
    radio_position();
    irs_positions();
    fmc_position(k);
    heading_and_track();
    // Where the IRS gives true headings (the polar regions) every map and heading scale turns to true with it.
    g_heading_is_magnetic = g_irs_heading_good;
    // Needed before the messages, which read the unpowered flags it sets.
    validity();
    position_differences(k);
    mode_select_unit_lights();
    flight_path_angle();
    adiru_fault_monitor();
    ground_call_horn();
    display_cells();
}

// Keeps the test phases and the message list in step with the states. It does nothing during the
// first ten frames.
void adiru_fault_monitor() {
    if (g_frame_count < 10) return;
    for (int i = 0; i < 2; ++i) {
        for (int32_t* count : {&g_irs_test_count[i], &g_irs_display_test_count[i]}) {
            if (*count < 0) continue;
            // The first unit's test goes on below 30 knots whatever the display switches say.
            // Otherwise a test ends when the selector leaves position 0 or the other unit is
            // shown.
            const bool keeps_on = i == 0 && ground_speed() < 30.0;
            if (!keeps_on && (DSPL_SEL_Switch_Status != 0 || shown_irs() != i))
                *count = -1;
            else if (*count > 5)
                --*count;
        }
        const int32_t t = g_irs_test_count[i];
        g_irs_test_state[i] = test_phase(t);
        const int32_t d = g_irs_display_test_count[i];
        const int32_t phase = d < 0 ? 0 : d >= 180 ? 1 : d >= 90 ? 2 : 3;
        // The timer is loaded only on entering this phase; without the comparison with the old
        // phase it would be refilled on each update and could not run out.
        if (phase == kIrsDisplayTestValues && g_irs_display_test[i] != kIrsDisplayTestValues) g_irs_display_test_timer = 180;
        g_irs_display_test[i] = phase;
    }
    for (int i = 0; i < 2; ++i) {
        const bool powered = supplied(i);
        const IrsState state = g_irs_state[i];
        show_if(powered && g_irs_power[i] != 3, i, kIrFailure, g_irs_fail_shown);
        // The motion message stays until the waiting time is over and the aircraft stands on the
        // ground, or until the unit loses all supply.
        if (!powered || (g_irs_motion_timer[i] <= 0 && g_tok_on_ground.value.n == 1.0 && stationary()))
            hide(i, kExcessiveMotion, g_irs_excessive_motion_shown);
        const bool aligned_near =
            powered &&
            (state == IrsState::kAligningWithPosition || state == IrsState::kRealigningWithPosition ||
             state == IrsState::kNavigating || state == IrsState::kAttitude) &&
            valid(g_irs_position[i]) && near_sim(g_irs_position[i]);
        if (aligned_near || !powered || IRS_Mode_Switch_Status[i] == kOff) hide(i, kAlignFault, g_irs_align_fault_shown);
        if (!(powered && state == IrsState::kAlignedWaitingPosition)) hide(i, kEnterPpos, g_irs_enter_ppos_shown);
        // Asks for a heading only when the attitude timer has run out and none has been entered.
        show_if(powered && state == IrsState::kAttitude && g_irs_att_timer[i] <= 0 && g_irs_att_heading < 0.0, i,
                kEnterHeading, g_irs_enter_heading_shown);
        show_if(powered && g_adr_unpowered[i], i, kAoaSignalFail, g_irs_aoa_fail_shown);
        show_if(g_irs_power[i] != 3 && (powered || g_irs_aoa_fail_shown[i]), i, kAdrFail, g_irs_adr_fail_shown);
        show_if(powered && !g_pseu_powered, i, kAirGndInvalid, g_irs_air_gnd_shown);
    }
}

// Stores the difference from the present heading. An entry of 100 at a plane heading of 90 gives
// an offset of 10, so after a turn to 120 the unit shows 130.
void irs_heading_entry(double heading) {
    g_irs_att_heading = heading;
    g_irs_att_heading_offset = heading - tok(kTokPlaneHeading);
    for (int i = 0; i < 2; ++i)
        if (g_irs_state[i] == IrsState::kAttitude) g_irs_heading_entry_timer[i] = kHeadingEntryUpdates;
}

void irs_position_entry(int i, const LatLon& e) {
    // Kept before it is overwritten, because the fault test at the end needs the previous entry as
    // well as the new one.
    const LatLon before = g_irs_position[i];
    g_irs_position[i] = e;
    g_irs_lat_entered[i] = g_irs_lon_entered[i] = 1;
    // The entry is also stored as an error vector from the true position, so a small typing error
    // stays with the unit when it navigates and fades when it realigns.
    g_irs_drift_dist[i] = gc_distance_nm(&g_sim_position, &e);
    g_irs_drift_course[i] = gc_initial_course(&g_sim_position, &e);
    IrsState& state = g_irs_state[i];
    // An entry during alignment is only noted; align judges it when the time is over.
    if (state == IrsState::kAligning) {
        state = IrsState::kAligningWithPosition;
    } else if (state == IrsState::kRealigning) {
        state = IrsState::kRealigningWithPosition;
    } else if (state == IrsState::kAlignedWaitingPosition || state == IrsState::kAligningWithPosition) {
        // A good entry starts navigation at once if the unit was waiting for it, and otherwise
        // just replaces the earlier one.
        if (!off_by_a_degree(e)) {
            if (state == IrsState::kAlignedWaitingPosition) state = IrsState::kNavigating;
        } else {
            if (!g_irs_align_fault_shown[i]) {
                // The code must match kAlignFault, or hide would later fail to take this message
                // back.
                irs_message_add(i, 4, "34-21004", "ALIGN FAULT");
                g_irs_align_fault_shown[i] = 1;
            }
            // A second entry in a row that far off: only a previous entry counts, not the empty position.
            if (latlon_valid(&before) && off_by_a_degree(before)) g_irs_fault_state[i] = IrsFaultState::kPositionFault;
        }
    }
}

// Steps the tests from their two held conditions, one per unit; a condition that ends sets its
// count idle. adiru_fault_monitor lowers the same counts, so a change to a test's length has to
// consider both.
void irs_tests_step(const bool (&irs_test)[2], const bool (&display_test)[2]) {
    for (int32_t i = 0; i < 2; ++i) test_timer(g_irs_test_count[i], irs_test[i]);
    for (int32_t i = 0; i < 2; ++i) test_timer(g_irs_display_test_count[i], display_test[i]);
    for (int32_t i = 0; i < 2; ++i) {
        int32_t t = g_irs_test_count[i];
        g_irs_test_state[i] = test_phase(t);
        t = g_irs_display_test_count[i];
        // The limits are the same as in adiru_fault_monitor and must stay so, or the two would set
        // different stages for one count: 180 and above is 1, 90 to 179 is 2, below that 3.
        int32_t stage = t < 0 ? 0 : t >= 180 ? 1 : t >= 90 ? 2 : 3;
        if (stage == kIrsDisplayTestValues && g_irs_display_test[i] != kIrsDisplayTestValues) g_irs_display_test_timer = 180;
        g_irs_display_test[i] = stage;
    }
}
