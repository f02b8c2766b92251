/*
 * Lets other units start, stop or mark autoflight actions by writing a few shared globals. Most
 * functions only set a value, which takes effect when the code that reads it next runs. Timers use
 * -1 for stopped, and the throttle marks are set before an event is sent and taken when its echo
 * returns.
 */
#include "autoflight/autoflight_entries.h"

#include "autoflight/autoland_alerts.h"
#include "autoflight/ap_engagement.h"
#include "autoflight/autoflight.h"
#include "autoflight/cruise_automation.h"
#include "autoflight/lnav.h"
#include "base/countdown.h"
#include "fmc/route/active_route.h"
#include "sim/key_event_input.h"
#include "sim/sim_mirror.h"

namespace {
constexpr int32_t kEarlyDescentCountdown = 270;
}  // namespace

void request_normal_sim_rate() {
    // The cast truncates, so 1.9 counts as 1 and requests nothing, while 2.0 does.
    if (g_sim_rate > 1.0 && static_cast<int32_t>(g_sim_rate) != 1) {
        g_sim_rate_target = 1;
        g_sim_rate_request = 1;
        g_sim_rate_step_timer = -1;
    }
}

void departure_countdown_step() {
    countdown_step(g_departure_countdown);
    bool route = route_active();
    if (!route || active_route_first_leg() == nullptr) g_departure_flag = 0;
}

void vnav_descend_now_start() { g_vnav_restriction_timer = kEarlyDescentCountdown; }

void vnav_descend_now_end() { g_vnav_restriction_timer = -1; }

void afds_pilot_trim(int32_t code) {
    g_af_auto_trim = 0;
    afds_trim_disengage(code);
}

void autoland_fma_show() { g_autoland_fma_shown = g_autoland_fma; }

void throttle_echo_second_expect(int32_t engine) { g_throttle_echo_second[engine] = 1; }

bool throttle_echo_second_take(int32_t engine) { return take_key_echo(g_throttle_echo_second[engine]); }
