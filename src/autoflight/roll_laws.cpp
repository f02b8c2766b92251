/*
 * Turns a wanted bank or heading into aileron movement and into the flight director's roll
 * command. The aileron is moved in two ways: aileron_cmd integrates a stored command of its own,
 * while roll_cmd_bank and the heading law go through move_aileron, which steps from where the
 * aileron stands now. Wheel steering picks between aileron_cmd and the heading law from a state
 * kept between calls. Gains are divided by update_rate(), and the aileron axis is sent only while
 * running() holds. The flight director value is written whether or not a channel flies.
 */
#include "autoflight/roll_laws.h"

#include <algorithm>
#include <cmath>

#include "animation/animation.h"
#include "autoflight/autoflight.h"
#include "autoflight/autoflight_air.h"
#include "base/numeric.h"
#include "base/units.h"
#include "systems/axis_shaping.h"
#include "controls/keys/key_event_records.h"
#include "autoflight/pilot_input_records.h"
#include "controls/mcp/mcp_knobs_records.h"
#include "perf/wind_components.h"
#include "sim/aircraft_config.h"
#include "sim/gauge_api.h"
#include "sim/key_event_ids.h"
#include "sim/sim_mirror.h"
#include "sim/sim_state.h"
#include "state/options.h"
#include "systems/air_ground.h"
#include "systems/gear.h"
#include "systems/irs_model.h"

namespace {

constexpr double kTurnRateUnit = 360.0 / 65536.0;   // token 70's unit, degrees per second
constexpr double kKnotToMs = 1852.0 / 3600.0;
constexpr double kGravity = 9.80665;
constexpr double kHeadingCloseSeconds = 4.0;       // the heading error's time constant near the target

// The limit must not be negative. A NaN passes through unchanged because both comparisons are
// false.
double clamp(double v, double limit) { return v < -limit ? -limit : v > limit ? limit : v; }

// The factor that divides an aileron increment at the mean aileron position (never 0 in its table).
double aileron_increment_factor(double mean_aileron_deg) {
    double f = bank_angle_factor(mean_aileron_deg);
    return f != 0 && std::isfinite(f) ? f : 1.0;
}

// Averages the present and previous readings; without a record the aileron counts as centred.
double mean_aileron() {
    const TokenVar* a = token_record(kTokAileron);
    return a ? (a->value.n + a->previous.n) / 2.0 : 0.0;
}

bool any_channel() { return g_ap_cmd_a || g_ap_cmd_b || g_ap_cws_a || g_ap_cws_b; }

int ground_side() { return g_ap_side == 1 ? 1 : 0; }

// Side 1 is also read when no command channel is engaged, as in wheel steering.
double law_radio_altitude() { return g_radio_altitude[g_ap_cmd_a ? 0 : 1]; }

double low_bank_limit() { return g_options.BankLimitBelow200ft ? 15.0 : 8.0; }

// Falls with airspeed, since the same aileron rolls the aircraft harder at higher speed. The
// pieces meet at their ends, so the gain has no steps: 210 knots gives 2.75 - 10 / 20 * 0.75 =
// 2.375.
double bank_servo_gain(double v) {
    if (v < 160) return 3.25;
    if (v < 200) return 3.25 - (v - 160) / 40 * 0.5;
    if (v < 220) return 2.75 - (v - 200) / 20 * 0.75;
    if (v < 250) return 2.0 - (v - 220) / 30 * 0.75;
    if (v < 280) return 1.25 - (v - 250) / 30 * 0.25;
    if (v < 300) return 1.0 - (v - 280) / 20 * 0.25;
    if (v < 320) return 0.75 - (v - 300) / 20 * 0.05;
    return 0.7;
}

void send_aileron(int32_t value) {
    trigger_key_event(key_event::kAileronSet, static_cast<uint32_t>(value));
    g_aileron_axis_sent = value;
}

// At exactly zero bank a negative increment counts as steepening and a positive one does not.
bool steepens(double q, double bank) { return (q > 0 && bank > 0) || (q < 0 && bank <= 0); }

// The bank (degrees, positive left) that turns at the given rate (degrees per second, positive right) at the
// ground speed.
double bank_for_turn_rate(double rate) {
    // In a level turn tan(bank) = v * rate / g. The 100 knot floor keeps the bank useful at very
    // low speed: there, 3 degrees per second gives about -15.4 degrees.
    double v = std::max(tok(kTokGroundSpeed), 100.0) * kKnotToMs;
    return -std::atan(rate * kPi / 180 * v / kGravity) * 180 / kPi;
}

// The heading law's feed-forward bank: the bank that closes the heading error at a fixed time constant, so
// that the roll-out starts where the turn rate at the bank flown still leaves it time, with thrust
// asymmetry, fuel imbalance and rudder, within 0.975 of the bank limit. A term scaled from the bank limit
// alone asks for too little bank in the last degrees of the turn, and the heading then creeps in.
double feed_forward(double h, double k) {
    // An error of 4 degrees to the right asks for 1 degree per second, which at 250 knots is a
    // bank of about -12.9 degrees. Larger errors stop counting at 30 degrees.
    double c = bank_for_turn_rate(clamp(h, 30) / kHeadingCloseSeconds);
    // The corrections are small beside the turn itself: thrust and rudder add at most 2 degrees
    // each, fuel at most 1.
    double t = clamp((tok(kTokEngine2Thrust) - tok(kTokEngine1Thrust)) * 16.1 / 10000, 25);
    c += -2 * t / 25;
    double f = clamp((tok(kTokFuelQuantityRight) - tok(kTokFuelQuantityLeft)) * tok(kTokFuelWeightPerGallon) * 19 /
                         10000,
                     15);
    c += f / 15;
    c += 2 * clamp(tok(kTokRudder), 25) / 25;
    return clamp(c, 0.975 * k);
}

// Moves the aileron from where it stands by the increment q (degrees), within the output limit and never
// steepening the bank beyond the limit k; the increment it made.
double move_aileron(double q, double bank, double k, double out, bool on_ground) {
    q = clamp(q, out);
    double ab = std::fabs(bank);
    // Past the limit a steepening increment is replaced by one that rolls back, 5 for each degree
    // of excess: at 32 degrees with a limit of 30 it becomes -10.
    if (ab > k && steepens(q, bank)) q = (bank > 0 ? -1 : 1) * (ab - k) * 5;
    double margin = std::fabs(k - ab);
    // The increment fades as the bank nears the limit, so that it does not bounce against it. With
    // 0.75 degrees left a steepening increment keeps 0.1 + 1.8 * 0.25 = 0.55 of its size; below
    // 0.5 nothing is left. Increments that reduce the bank are not faded.
    if (margin < 0.5) {
        if (steepens(q, bank)) q = 0;
    } else if (margin < 1) {
        if (steepens(q, bank)) q *= 0.1 + 0.9 * 2 * (margin - 0.5);
    } else {
        q = clamp(q, out);
    }
    double increment = q / aileron_increment_factor(mean_aileron());
    // Starting from the aileron's measured position means this path keeps no integrator that could
    // drift from the surface while something else moves it.
    double u = g_heading_law_position_sign * tok(kTokAileron) + increment;
    bool flies = any_channel() || g_afds_tuning_mode != RollTest::kNone;
    if (flies && running() && !on_ground) send_aileron(axis_shape(u, 30.0, 30.0));
    // Returned even when nothing was sent, because the heading law builds its flight director
    // command from it.
    return increment;
}

}  // namespace

void roll_cmd_bank(double commanded, double limit) {
    double rate = update_rate();
    double k = std::fabs(limit);
    // A commanded bank that is not finite becomes wings level; the limit's sign does not matter.
    double target = clamp(std::isfinite(commanded) ? commanded : 0.0, k);
    double bank = law_bank();
    bool on_ground = tok(kTokOnGround) == 1.0;
    // The bank error counts up to 5 degrees, so a large change of target rolls at a bounded rate
    // instead of with full aileron.
    double q = clamp(target - bank, 5) * g_gain_bank * 2.5 / rate + g_rot_rate_z * g_gain_roll_rate / rate;
    move_aileron(q, bank, k, g_aileron_rate_limit, on_ground);
    g_fd_roll_command = tok(kTokOnGround) == 0 ? target : 0.0;
}

void aileron_cmd(double commanded) {
    double bank = law_bank();
    g_fd_roll_command = g_on_ground[ground_side()] ? 0.0 : commanded;
    double rate = update_rate();
    double gain = bank_servo_gain(tok(kTokAirspeed));
    const double* hist = g_hist_bank[law_side()];
    double integral = 0;
    // The integral is summed afresh from the bank history on each call, so there is no stored sum
    // to reset on engagement.
    for (int i = 0; i < kHistoryLength; ++i) integral += commanded - hist[i];
    double e = commanded - bank;
    double f = 0.025 / rate * gain * clamp(e, 5) + -3.8 / rate * g_rot_rate_z;
    // The integral joins in only near the target; during a long roll it would otherwise push past
    // the commanded bank.
    if (std::fabs(e) <= 5) f += 0.0005 / rate * clamp(integral, 5);
    f = clamp(f, g_aileron_rate_limit) / aileron_increment_factor(mean_aileron());

    if (!any_channel() || !running()) return;
    // On the ground the servo keeps working only in rollout, with both sides on the ground and
    // above 80 knots. Otherwise it returns with the stored command unchanged.
    if (g_on_ground[ground_side()]) {
        bool rollout = g_on_ground[0] && g_on_ground[1] && g_fma_roll_mode == FmaRoll::kRollout && tok(kTokGroundSpeed) > 80;
        if (!rollout) return;
    }
    g_aileron_command = std::clamp(g_aileron_command + f, -aileron_up_limit(), aileron_down_limit());
    // Clamping lets a NaN through, and in an integrated command it would then stay for good.
    if (!std::isfinite(g_aileron_command)) g_aileron_command = 0;
    send_aileron(axis_from_command());
}

void roll_cmd_heading_select(double heading, double limit) {
    double k = limit;
    // In heading select the bank is held to the low limit at or below 200 ft radio altitude; other
    // modes bring their own limit.
    if (g_afds_roll_mode == kRollHdgSel) k = std::min(k, law_radio_altitude() > 200 ? 30.0 : low_bank_limit());
    double target = normalise_angle_360(std::isfinite(heading) ? heading : 0.0);
    double rate = update_rate();
    double h = signed_angle(target - g_irs_heading) / rate;
    bool on_ground = tok(kTokOnGround) == 1.0;
    double bank = law_bank();

    double c = feed_forward(h, k);
    g_fd_roll_command = tok(kTokOnGround) == 0 ? c : 0.0;

    double e_gain = g_gain_roll_rate / rate, hg = g_gain_heading / rate, ig = g_gain_heading_integral / rate;
    double m = g_gain_bank * 2.5 / rate, d = g_gain_turn_rate;
    double v = tok(kTokAirspeed);
    // Below 140 knots the limit shrinks towards 20 degrees, reached at 120: a limit of 30 becomes
    // 25 at 130 knots.
    if (v < 140 && k > 20) k = std::min(k, 20 + (std::max(v, 120.0) - 120) / 20 * (k - 20));

    double s = 0;
    for (int i = 0; i < kHistoryLength; ++i) s += signed_angle(target - g_hist_heading[i]);
    double ce = clamp(c - bank, 5);

    double l = std::fabs(h);
    // The two turn-rate scalings overlap: an error of 20 degrees gives 3 * 0.75 = 2.25 times the
    // gain.
    if (l > 5) d *= 1 + (std::min(l, 15.0) - 5) / 10 * 2;
    if (l > 20) m *= 1 - (std::min(l, 30.0) - 20) / 10 * 0.4;
    if (l > 10) d *= 1 - (std::min(l, 30.0) - 10) / 20 * 0.5;
    if (v < 150) d *= 1 + (std::max(v, 120.0) - 120) / 30 * 0.15;
    // Around an error of 3 degrees the bank term is weakest (0.35) and the roll-rate term
    // strongest (1.5); both return to 1 at 0.5 and at 5 degrees, so the roll-out is damped without
    // a step in the gains.
    if (l > 3 && l < 5) {
        double o = (l - 3) * 0.5;
        e_gain *= 1.5 - 0.5 * o;
        m *= 0.35 + 0.65 * o;
    } else if (l > 0.5 && l <= 3) {
        double o = (l - 0.5) / 2.5;
        e_gain *= 1 + 0.5 * o;
        m *= 1 - 0.65 * o;
    }

    double r = tok(kTokTurnRate) * kTurnRateUnit;
    double out = g_aileron_rate_limit;
    // While the aircraft still turns away from a target more than 10 degrees off, damping is eased
    // and the output limit raised by up to 20 percent, so that the turn reverses sooner.
    if ((h < -10 && r > 0) || (h > 10 && r < 0)) {
        double away = 1 - 0.2 * std::min(std::fabs(r), 1.0);
        e_gain *= away;
        d *= away;
        out = g_aileron_rate_limit * (1 + 0.1 * std::min(std::fabs(r), 2.0));
    }

    double q = ce * m + g_rot_rate_z * e_gain - clamp(s, 5) * ig - hg * clamp(h, 20) - r * d;
    double increment = move_aileron(q, bank, k, out, on_ground);
    double ab = std::fabs(bank);

    double command = 0;
    if (tok(kTokOnGround) == 0) {
        double a = ab / 30, b = std::min(std::fabs(bank - k) / 3, 0.5), cc = increment / 25 * 1.5;
        // With a channel engaged the bars stay close to the bank flown: at -20 degrees, limit 30,
        // a right turn and no increment, f0 is 0.33 and the result -20.33. Without one they show
        // the heading error, held to the limit.
        double f0 = h > 0 ? b * a - cc : -cc - b * a;
        command = any_channel() ? f0 - bank : clamp(h, k);
    }
    g_fd_roll_command = -command;
}

void roll_cmd_wheel_steering() {
    double ra = law_radio_altitude();
    double limit = std::min(10.0 + 5.0 * Bank_Limit_Selector_Status, ra > 200 ? 30.0 : low_bank_limit());
    double bank = law_bank();
    int32_t input = g_pilot_roll_input;
    // While the pilot rolls, the bank to keep is recorded anew on each call and no aileron is sent
    // from here; the first call after release acts on the last record.
    bool rolling = (input >= 1 && input <= 5) || input == 7;
    if (rolling) {
        // With the nose gear out below 1500 ft even a small bank is held, instead of being
        // levelled as it would be at 6 degrees or less.
        bool hold = std::fabs(bank) > 6 || (g_gear_pos_nose > 0 && ra < 1500);
        g_cws_held_bank = hold ? bank : 0.0;
        g_cws_roll_state = hold ? CwsRoll::kBankHold : CwsRoll::kWingsLevel;
    } else if (g_cws_roll_state == CwsRoll::kBankHold) {
        aileron_cmd(g_cws_held_bank);
    } else if (g_cws_roll_state == CwsRoll::kWingsLevel) {
        aileron_cmd(0);
        // The heading is taken once the wings are nearly level, not at release, so the aircraft
        // does not turn back to a heading it has already passed.
        if (std::fabs(law_bank()) < 0.25) {
            g_cws_held_heading = g_irs_heading;
            g_cws_roll_state = CwsRoll::kHeadingHold;
        }
    } else {
        roll_cmd_heading_select(g_cws_held_heading, limit);
    }
    // Replaces the roll command that the law called above has just written.
    double e = signed_angle(g_roll_hold_heading - g_irs_heading) / update_rate();
    g_fd_roll_command = g_on_ground[0] && g_on_ground[1] ? 0.0 : -clamp(e, limit);
}
