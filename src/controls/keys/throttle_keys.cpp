/*
 * Turns throttle events into a recorded fraction of the lever range, a forward lever position and
 * an answering set event. throttle_inhibit_key_event has to see an event first, because it
 * swallows the pilot's moves while the autothrottle drives. throttle_key_event then separates
 * direct positions, which set_lever records and answers, from echoes and from the remaining moves,
 * which get no answer. reverse_lock_key_event follows and sends -1 back for reverse events while
 * reverse is not enabled. The echo flags tie an answer to the set event it causes.
 */
#include "controls/keys/throttle_keys.h"
#include "controls/keys/key_event_records.h"

#include <algorithm>
#include <cmath>

#include "autoflight/autoflight.h"
#include "autoflight/autoflight_entries.h"
#include "base/numeric.h"
#include "base/units.h"
#include "sim/key_event_input.h"
#include "perf/engine_model.h"
#include "perf/perf_steps.h"
#include "sim/key_event_ids.h"
#include "sim/sim_mirror.h"
#include "sim/thrust_lever_tokens.h"
#include "state/options.h"
#include "systems/engine_control.h"
#include "systems/engines.h"
#include "systems/throttle_lever_entries.h"
#include "systems/throttle_lever_records.h"

using namespace key_event;

namespace {

constexpr double kAxis = SimKeyEvent::kAxis;

TokenVar* lever_record(int engine, int nth) { return token_record(engine == 0 ? kTokThrottle1 : kTokThrottle2, nth); }
uint32_t throttle_axis(int engine) { return engine == 0 ? kThrottle1Axis : kThrottle2Axis; }

// The autothrottle drives the lever: the answer carries its command and holds the mirror's lever records.
void autothrottle_answer(int engine) {
    int32_t command = engine == 0 ? g_thrust_lever_cmd_1 : g_thrust_lever_cmd_2;
    throttle_send_own_lever(engine, command);
    // Value and previous are written alike, so these records show the commanded position and no
    // movement.
    for (int nth : {0, 2}) {
        if (TokenVar* r = lever_record(engine, nth)) r->value.n = r->previous.n = command / kAxis;
    }
    thrust_lever_tokens_hold(engine);
}

bool throttle_event_of(int engine, uint32_t id) {
    // These events concern both levers, so they match for either engine.
    if (id == kThrottlesAxis || id == kThrottlesFull || key_event_in(id, kThrottlesReverseSteps) ||
        key_event_in(id, kThrottlesOtherMoves))
        return true;
    if (engine == 0)
        return id == kThrottle1Set || id == kThrottle1Full || id == kThrottle1Axis || id == kThrottle1ReverseStep ||
               key_event_in(id, kThrottle1OtherMoves);
    return id == kThrottle2Set || id == kThrottle2Full || id == kThrottle2Axis || id == kThrottle2ReverseStep ||
           key_event_in(id, kThrottle2OtherMoves);
}

}  // namespace

namespace {

// The cockpit lever stands where its fraction of the range puts it; the engine step turns that into the lever
// angle the brakes, the autobrake and the speed brake read. A lever in reverse is at the forward idle stop.
void set_forward_lever(int engine, double fraction) {
    // A NaN from an empty range is dropped here, and the lever keeps its position.
    if (std::isfinite(fraction)) engine_thrust_lever_forward(engine, std::clamp(fraction, 0.0, 1.0));
}

// The lever's fraction of its range [idle, max]; NaN when the range is empty.
double range_fraction(int engine, double lever) {
    double idle = throttle_lever_idle(engine);
    double span = throttle_lever_max(engine) - idle;
    return span != 0 ? (lever - idle) / span : std::nan("");
}

void set_lever(int engine, double fraction) {
    double idle = throttle_lever_idle(engine);
    double max = throttle_lever_max(engine);
    throttle_lever_fraction_record(engine, fraction);
    // With idle 0.1 and max 0.9, a fraction of 0.25 gives 0.3. The cap holds the upper end alone,
    // so a negative fraction lands below idle.
    double lever = std::min(max, idle + (max - idle) * fraction);
    if (TokenVar* r = lever_record(engine, 1)) r->value.n = r->previous.n = lever;
    throttle_send_own_lever(engine, saturate_to_i32(lever * kAxis));
    set_forward_lever(engine, fraction);   // after the answer's echo, which carries the lever rounded to the axis
}

void record_lever_fraction(int engine, double lever) {
    double fraction = range_fraction(engine, lever);
    // An empty range has no fraction, so the last recorded one stays.
    if (std::isnan(fraction)) return;
    throttle_lever_fraction_record(engine, fraction);
    set_forward_lever(engine, fraction);
}

}  // namespace

bool throttle_inhibit_key_event(const SimKeyEvent& e) {
    if (!g_options.InhibitThrottle || g_at_mode <= AtMode::kArmed) return false;
    if (e.id == kThrottlesAxis) {
        for (int engine = 0; engine < 2; ++engine)
            if (g_at_servo_engaged[engine]) autothrottle_answer(engine);
        // Swallowed when both servos are engaged. With one engaged the event goes on, so that the
        // other engine still gets it.
        return g_at_servo_engaged[0] && g_at_servo_engaged[1];
    }
    for (int engine = 0; engine < 2; ++engine) {
        // A set event with an echo pending is taken as the module's own and let through; otherwise
        // an answer would itself be answered.
        bool own = e.id == throttle_axis(engine) || (e.id == throttle_set(engine) && !g_throttle_echo[engine]);
        if (own && g_at_servo_engaged[engine]) {
            autothrottle_answer(engine);
            return true;
        }
    }
    return false;
}

void throttle_key_event(int engine, const SimKeyEvent& e) {
    if (!throttle_event_of(engine, e.id)) return;
    uint32_t own = throttle_set(engine);
    // Refreshed first because the path at the end of this method reads the lever from this record.
    if (TokenVar* r = lever_record(engine, 1)) refresh_token(*r);
    if (e.id != own) g_takeoff_hold = 0;
    bool full = e.id == kThrottlesFull || e.id == (engine == 0 ? kThrottle1Full : kThrottle2Full);
    bool axis = e.id == kThrottlesAxis || e.id == throttle_axis(engine);
    if (full || axis) {
        set_lever(engine, full ? 1.0 : e.lever_fraction());
        return;
    }
    if (e.id == own) {
        // The module's own lever: an answer here, the autothrottle's drive or the thrust limit's clamp.
        if (throttle_echo_take(engine) || throttle_echo_second_take(engine)) {
            // An echo sets the forward lever but sends nothing, since an answer would cause
            // another set event. It leaves g_takeoff_hold alone as well.
            set_forward_lever(engine, range_fraction(engine, e.axis_fraction()));
            return;
        }
        g_takeoff_hold = 0;
        set_lever(engine, e.axis_fraction());
        return;
    }
    TokenVar* r = lever_record(engine, 1);
    // The remaining moves are recorded from the refreshed lever and nothing is sent back; a
    // missing record counts as 0.
    record_lever_fraction(engine, r ? r->value.n : 0.0);
    thrust_lever_tokens_refresh(engine);
}

void reverse_lock_key_event(int engine, const SimKeyEvent& e) {
    if (g_reverse_enabled[engine]) return;
    TokenVar* first = lever_record(engine, 0);
    double lever = first ? first->value.n : 0.0;
    uint32_t own = throttle_set(engine);
    uint32_t reverse_axis = engine == 0 ? kThrottle1ReverseAxis : kThrottle2ReverseAxis;
    bool answer_it;
    // At or below zero the reverse steps are answered too; above zero the reverse axis alone is.
    if (lever <= 0) {
        uint32_t reverse_step = engine == 0 ? kThrottle1ReverseStep : kThrottle2ReverseStep;
        // A set value of exactly -1 does not pass v < -1, so the answer sent below does not
        // trigger itself.
        answer_it = key_event_in(e.id, kThrottlesReverseSteps) || e.id == reverse_step || e.id == reverse_axis ||
                    (e.id == own && e.v < -1);
    } else {
        answer_it = e.id == reverse_axis;
    }
    if (!answer_it) return;
    throttle_send_own_lever(engine, -1);   // the answer to the engine's own set event
    if (lever <= 0 && g_lever_recording[engine]) record_lever_fraction(engine, lever);
}
