/*
 * Works the MCP's course, speed, heading, altitude and vertical speed knobs, the IAS/Mach
 * changeover and the bank limit selector. A knob click plays its sound and turns the drawn knob
 * even on a dead panel; past mcp_gate, an acceleration counter picks the step size and the new
 * value goes to the window through the autoflight or FMC entries. Key events then pass the value
 * on to the simulator, for knobs only if the caller's send flag asks for it. The set functions
 * take a value directly and check its range, while the restore functions skip the power gate.
 */
#include "controls/mcp/mcp_knobs.h"
#include "autoflight/mcp_records.h"
#include "base/load_values.h"

#include <algorithm>
#include <cmath>

#include "autoflight/autoflight.h"
#include "autoflight/mcp_knob_entries.h"
#include "controls/control_models.h"
#include "controls/panel_switches.h"
#include "fmc/core/fmc_values.h"
#include "fmc/core/mcp_course_entries.h"
#include "fmc/core/mcp_course_records.h"
#include "fmc/core/panel_entries.h"
#include "perf/airspeed.h"
#include "sim/gauge_api.h"
#include "sim/key_event_ids.h"
#include "sim/module_context.h"
#include "sim/simconnect_link.h"
#include "sim/sim_mirror.h"
#include "sound/sound_play.h"
#include "systems/air_ground.h"
#include "systems/nav_radios.h"
#include "systems/irs_model.h"
#include "base/numeric.h"
#include "base/units.h"

// In feet; the knob and the set function keep it between 0 and 50000.
int32_t g_mcp_altitude;
// Runs from 0 to 4. The selector is mechanical here: it moves without power.
uint8_t Bank_Limit_Selector_Status;
McpKnobAnimation g_mcp_anim;

namespace {

constexpr uint32_t kEventSpeedKnots = key_event::kApSpeedSet;
constexpr uint32_t kEventSpeedMach = key_event::kApMachSet;
constexpr uint32_t kEventHeading = key_event::kApHeadingSet;
constexpr uint32_t kEventVs = key_event::kApVsSet;

bool virtual_cockpit() { return g_view_mode == ViewMode::kVirtualCockpit; }

// The speed knob's counter grows by 2 a click (4 in the virtual cockpit); the others by knob_accelerate.
int32_t speed_knob_add() { return virtual_cockpit() ? 4 : 2; }

// Step size for a counter: below 4 small, 4 to 7 middle, 8 and up large. The course knob thus goes
// by 1, 2 or 5 degrees as it is spun faster.
int32_t three_steps(int32_t counter, int32_t small, int32_t middle, int32_t large) {
    if (counter < 4) return small;
    return counter < 8 ? middle : large;
}

// The event parameter is unsigned, so a negative value travels as its two's complement: -800
// becomes 4294966496.
void send(uint32_t event, int32_t value) { trigger_key_event(event, static_cast<uint32_t>(value)); }

// The cast drops any fraction towards zero, since key events carry whole numbers.
int32_t vs_truncated() { return static_cast<int32_t>(g_mcp_vs); }

// ---- course

void course_after_change(int side) {
    fmc_course_changed(side);
}

void course_knob(int side, uint8_t play, int direction) {
    sound_play(side == 0 ? "MCPCourseKnobLeft" : "MCPCourseKnobRight", play);
    wrap_step(g_mcp_anim.course12[side], direction, 12);
    // Without power the knob still turns and clicks, but neither the course nor the acceleration
    // counter changes.
    if (!mcp_gate()) return;
    int32_t counter = knob_accelerate(g_knob_accel_course[side]);
    int32_t course = side == 0 ? g_mcp_course_1 : g_mcp_course_2;
    // Steps are at most 5 degrees, so a single wrap is enough: 358 + 5 = 363 becomes 3.
    mcp_course_set(side, wrap_degrees_once(course + direction * three_steps(counter, 1, 2, 5)));
    course_after_change(side);
}

// ---- speed

bool speed_gate() { return mcp_gate() && g_mcp_speed_window_open != 0; }

void speed_knob(uint8_t play, uint8_t send_flag, int direction) {
    sound_play("MCPAirspeedKnob", play);
    wrap_step(g_mcp_anim.speed8, direction, 8);
    wrap_step(g_mcp_anim.speed36, direction, 36);
    // Unlike the other knobs, this one counts the click and reports the turn to the autoflight
    // before the gate, so both happen with the speed window closed or the panel unpowered.
    int32_t counter = knob_accel_click(g_knob_accel_speed, speed_knob_add());
    afds_speed_knob_turned();
    if (!speed_gate()) return;
    bool fast = counter >= 4;
    if (g_mcp_ias_mach == 1) {
        mcp_speed_window_set(1, std::clamp(g_mcp_speed + direction * (fast ? 3 : 1), 100, 340));
    } else {
        // The Mach window is held in thousandths and moves in hundredths. Integer division drops
        // the last digit first, so 786 and one slow click up gives 780 + 10 = 790. The result
        // stays within 600 to 820.
        mcp_speed_window_set(0, std::clamp(g_mcp_speed / 10 * 10 + direction * (fast ? 30 : 10), 600, 820));
        afds_speed_selected();
    }
    if (send_flag) mcp_send_speed();
}

// ---- IAS/Mach conversion

double gross_weight_lb() { return g_gross_weight_kg / kKgPerPound; }

// The Mach equivalent of the IAS window in thousandths, rounded to hundredths (half up).
int32_t mach_window_for_ias() {
    double mach = airspeed_cas_to_tas(g_mcp_speed, g_tok_altitude.value.n, tok(kTokOutsideAirTemp), 1,
                                      tok(kTokStaticPressure), 1, 1, gross_weight_lb());
    // An unusable result returns 0, below every valid Mach window. The changeover button then
    // keeps the old window, while ctl_mcp_ias_mach_set clamps it up to 600.
    if (!std::isfinite(mach) || mach < 0 || mach > 10) return 0;
    // Rounds twice, first to thousandths and then to hundredths: 0.784 gives 784 and then 780,
    // 0.785 gives 785 and then 790.
    double m = std::floor(mach * 1000 + 0.5);
    return static_cast<int32_t>(std::floor(m / 10 + 0.5) * 10);
}

// The IAS equivalent of the Mach window in knots, rounded half up.
int32_t ias_for_mach_window() {
    double kt = airspeed_tas_to_cas(g_mcp_speed / 1000.0, g_tok_altitude.value.n, tok(kTokOutsideAirTemp), 1,
                                    tok(kTokStaticPressure), 1, 1, gross_weight_lb());
    // Rejecting NaN, negative and huge values here keeps the cast below in range, and lets adding
    // 0.5 and truncating round half up: 249.6 gives 250.
    if (!std::isfinite(kt) || kt < 0 || kt > 10000) return 0;
    return static_cast<int32_t>(kt + 0.5);
}

// ---- heading

void heading_change(int32_t old_heading, int32_t new_heading, bool send_flag) {
    mcp_heading_select(old_heading, new_heading);
    // Sends the stored heading and not the argument, because the knob may pass a value outside 0
    // to 359, such as 358 + 5 = 363.
    if (send_flag) send(kEventHeading, g_mcp_heading);
}

void heading_knob(uint8_t play, uint8_t send_flag, int direction) {
    sound_play("MCPHeadingKnob", play);
    wrap_step(g_mcp_anim.heading12, direction, 12);
    wrap_step(g_mcp_anim.heading36, direction, 36);
    if (!mcp_gate()) return;
    int32_t counter = knob_accelerate(g_knob_accel_heading);
    heading_change(g_mcp_heading, g_mcp_heading + direction * three_steps(counter, 1, 2, 5), send_flag != 0);
}

// ---- altitude

// The knob sends the V/S window by its send flag; a set always sends it.
void altitude_change(int32_t altitude, bool knob, bool send_flag) {
    // Stored before the autoflight is told, so anything reading the window during that call finds
    // the new altitude.
    g_mcp_altitude = altitude;
    afds_mcp_altitude_set(altitude, send_flag, knob ? send_flag : true);
}

void altitude_knob(uint8_t play, uint8_t send_flag, int direction) {
    sound_play("MCPAltitudeKnob", play);
    wrap_step(g_mcp_anim.altitude12, direction, 12);
    wrap_step(g_mcp_anim.altitude36, direction, 36);
    if (!mcp_gate()) return;
    int32_t counter = knob_accelerate(g_knob_accel_altitude);
    int32_t altitude = g_mcp_altitude + direction * three_steps(counter, 100, 200, 500);
    // The limits apply after the step, so a fast click near the top stops at the end: 49900 + 200
    // is cut to 50000.
    if (altitude < 0) altitude = 0;
    if (altitude > 50000) altitude = 50000;
    altitude_change(altitude, true, send_flag != 0);
}

// ---- vertical speed

void vs_wheel(uint8_t play, uint8_t send_flag, int direction) {
    sound_play("MCPVSDial", play);
    wrap_step(g_mcp_anim.vs12, direction, 12);
    if (!mcp_gate()) return;
    int32_t counter = knob_accelerate(g_knob_accel_vs);
    // With the window open the wheel changes its value; with it closed, a click can only open it.
    if (g_mcp_vs_window_open) {
        double vs = g_mcp_vs;
        // Slow clicks below 1000 ft/min move by 50. Otherwise the value is first cut to a whole
        // hundred, then moved by 100, or by 200 when spun fast: 750 turned up fast gives 700 + 200
        // = 900.
        if (counter < 4 && std::fabs(vs) < 1000)
            vs += direction * 50;
        else
            vs = std::trunc(vs / 100) * 100 + direction * (counter < 4 ? 100 : 200);
        mcp_vs_window_set(vs);
        if (send_flag) send(kEventVs, vs_truncated());
    }
    // The autoflight may refuse vertical speed, and then the window stays as it is. If it accepts,
    // the window starts at the present vertical speed and the click's direction adds nothing: a
    // climb of 1270 shows 1200.
    if (!afds_vs_wheel_select()) return;
    mcp_vs_window_set(mcp_vs_cut(tok(kTokVerticalSpeed)));   // the mirror's vertical speed, ft/min
    if (send_flag) send(kEventVs, vs_truncated());
}

}  // namespace

// The panel needs its own power and at least one of the two flight control computers.
bool mcp_gate() { return g_mcp_powered != 0 && (g_fcc_available[0] != 0 || g_fcc_available[1] != 0); }

// Picks the event by the window's unit. The Mach event takes hundredths and the window holds
// thousandths, so 780 is sent as 78.
void mcp_send_speed() {
    if (g_mcp_ias_mach == 1)
        send(kEventSpeedKnots, g_mcp_speed);
    else
        send(kEventSpeedMach, g_mcp_speed / 10);
}

// Cuts towards zero to the steps the window shows, 50 below 1000 ft/min and 100 from there on: 870
// gives 850 and -1270 gives -1200.
double mcp_vs_cut(double vs) {
    double step = std::fabs(vs) < 1000 ? 50 : 100;
    return std::trunc(vs / step) * step;
}

void ctl_course_1_dec(uint8_t play) { course_knob(0, play, -1); }
void ctl_course_1_inc(uint8_t play) { course_knob(0, play, 1); }
void ctl_course_2_dec(uint8_t play) { course_knob(1, play, -1); }
void ctl_course_2_inc(uint8_t play) { course_knob(1, play, 1); }

void ctl_course_set(int32_t side, int32_t degrees) {
    // Out-of-range degrees are ignored, not wrapped as the knob does.
    if (side < 0 || side > 1 || !mcp_gate() || degrees < 0 || degrees > 359) return;
    mcp_course_set(side, degrees);
    course_after_change(side);
}

void ctl_mcp_ias_mach_dec(uint8_t play, uint8_t send_flag) { speed_knob(play, send_flag, -1); }
void ctl_mcp_ias_mach_inc(uint8_t play, uint8_t send_flag) { speed_knob(play, send_flag, 1); }

// A non-zero unit means knots; zero means Mach as a plain fraction, so 0.78 is stored as 780. The
// knob turn is reported to the autoflight even if the gate then stops the set.
void ctl_mcp_speed_set(int32_t unit, double speed) {
    afds_speed_knob_turned();
    if (!speed_gate()) return;
    bool accepted = false;
    if (unit != 0 && speed >= 100 && speed < 340) {
        mcp_speed_window_set(1, static_cast<int32_t>(speed));
        accepted = true;
    } else if (unit == 0 && speed >= 0.60 && speed < 0.82) {
        mcp_speed_window_set(0, static_cast<int32_t>(speed * 1000));
        accepted = true;
    }
    if (accepted) afds_speed_selected();
    // Runs for a rejected speed too, and then repeats the window's present value to the simulator.
    mcp_send_speed();
}

void ctl_mcp_changeover_press(uint8_t play, int32_t release) {
    if (!latched_press(g_mcp_changeover, play, release, "ButtonSmall")) return;
    if (!speed_gate()) return;
    if (g_mcp_ias_mach == 1) {
        int32_t m = mach_window_for_ias();
        // The window changes unit only if the converted speed fits the Mach range at its low end;
        // a slower speed, or a failed conversion's 0, leaves it in IAS. Too high a value is cut to
        // 820.
        if (m >= 599) mcp_speed_window_set(0, std::min(m, 820));
    } else {
        int32_t k = ias_for_mach_window();
        // The same rule in the other direction: below 100 knots the window stays in Mach, above
        // 340 it is cut to 340.
        if (k > 99) mcp_speed_window_set(1, std::min(k, 340));
    }
    mcp_send_speed();
}

void ctl_mcp_ias_mach_set(int32_t unit) {
    if (!speed_gate()) return;
    if (unit == 0 && g_mcp_ias_mach == 1) {
        // In contrast to the changeover button, a set always switches the unit and forces the
        // converted speed into range, at both ends.
        mcp_speed_window_set(0, std::clamp(mach_window_for_ias(), 600, 820));
    } else if (unit == 1 && g_mcp_ias_mach == 0) {
        mcp_speed_window_set(1, std::clamp(ias_for_mach_window(), 100, 340));
    } else {
        // The window is already in that unit, or the unit is neither 0 nor 1, so nothing is sent.
        return;
    }
    mcp_send_speed();
}

void ctl_bank_limit_dec(uint8_t play) {
    // The end stop is silent and also keeps the unsigned position from wrapping below zero to 255.
    if (Bank_Limit_Selector_Status == 0) return;
    sound_play("MCPBankangleSelector", play);
    --Bank_Limit_Selector_Status;
}

void ctl_bank_limit_inc(uint8_t play) {
    if (Bank_Limit_Selector_Status >= 4) return;
    sound_play("MCPBankangleSelector", play);
    ++Bank_Limit_Selector_Status;
}

void ctl_bank_limit_set(int32_t position) {
    // Positions beyond the five detents are ignored, and a valid set makes no sound.
    if (position < 0 || position > 4) return;
    Bank_Limit_Selector_Status = static_cast<uint8_t>(position);
}

void ctl_mcp_heading_dec(uint8_t play, uint8_t send_flag) { heading_knob(play, send_flag, -1); }
void ctl_mcp_heading_inc(uint8_t play, uint8_t send_flag) { heading_knob(play, send_flag, 1); }

void ctl_mcp_heading_set(int32_t heading) {
    if (!mcp_gate() || heading < 0 || heading > 359) return;
    heading_change(g_mcp_heading, heading, true);
}

void ctl_mcp_altitude_dec(uint8_t play, uint8_t send_flag) { altitude_knob(play, send_flag, -1); }
void ctl_mcp_altitude_inc(uint8_t play, uint8_t send_flag) { altitude_knob(play, send_flag, 1); }

void ctl_mcp_altitude_set(int32_t altitude) {
    // An altitude equal to the window's ends here, before the autoflight is told of a change that
    // did not happen.
    if (!mcp_gate() || altitude < 0 || altitude > 50000 || altitude == g_mcp_altitude) return;
    // A set counts as a knob click, so it adds to the acceleration that the next clicks see.
    knob_accelerate(g_knob_accel_altitude);
    // Cut down to whole hundreds: 12345 becomes 12300.
    altitude_change(altitude / 100 * 100, false, true);
}

void ctl_mcp_vs_dec(uint8_t play, uint8_t send_flag) { vs_wheel(play, send_flag, -1); }
void ctl_mcp_vs_inc(uint8_t play, uint8_t send_flag) { vs_wheel(play, send_flag, 1); }

void ctl_mcp_vs_step(int32_t amount) {
    // These limits apply to the amount of change, not to the resulting vertical speed.
    if (!mcp_gate() || amount < -7900 || amount > 6000) return;
    int32_t counter = knob_accelerate(g_knob_accel_vs);
    if (!g_mcp_vs_window_open) return;
    double step;
    // Once the counter reaches 4 only the sign of amount matters and the step is 300. Before that,
    // amount is cut towards zero to a multiple of 50, or of 100 from 1000 up: 130 gives 100, -1250
    // gives -1200 and 30 gives no change.
    if (counter >= 4)
        step = amount > 0 ? 300 : amount < 0 ? -300 : 0;
    else
        step = std::trunc(amount / (std::abs(amount) < 1000 ? 50.0 : 100.0)) * (std::abs(amount) < 1000 ? 50 : 100);
    mcp_vs_window_set(g_mcp_vs + step);
    send(kEventVs, vs_truncated());
}

// Changes the unit and keeps the number, with no conversion. Restore the unit before the speed,
// since ctl_mcp_speed_restore picks its key event by the unit then in force.
void ctl_mcp_ias_mach_restore(uint8_t ias_mach) { mcp_speed_window_set(ias_mach, g_mcp_speed); }

void ctl_mcp_speed_restore(int32_t speed) {
    mcp_speed_window_set(g_mcp_ias_mach, speed);
    mcp_send_speed();
}

void ctl_mcp_altitude_restore(int32_t altitude) {
    g_mcp_altitude = altitude;
    // Gives the autoflight its target through a restore entry, not through afds_mcp_altitude_set
    // as a pilot's change would.
    afds_target_altitude_restore(altitude);
    // The event goes out only if the simulator's own autopilot altitude differs from the loaded
    // one.
    if (saturate_to_i32(tok(kTokApAltitude)) != altitude) send(key_event::kApAltitudeSet, altitude);
}

void ctl_mcp_heading_restore(int32_t heading) {
    mcp_heading_window_restore(heading);
    // Same comparison as for the altitude: a simulator already at this heading gets no event.
    if (saturate_to_i32(tok(kTokApHeading)) != heading) send(kEventHeading, heading);
}

LOAD_VALUES(Bank_Limit_Selector_Status, g_mcp_altitude, g_mcp_anim)
