#include "sim/sim_mirror.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "animation/animation.h"
#include "sim/magvar.h"
#include "sim/altimeter_mirror.h"
#include "sim/aircraft_config.h"
#include "sim/gear_position.h"
#include "sim/sim_position.h"
#include "sim/gauge_api.h"
#include "sim/module_context.h"
#include "sim/ipc_link.h"
#include "base/numeric.h"
#include "perf/speed_trend.h"
#include "sim/simconnect_link.h"
#include "state/options.h"
#include "systems/failures.h"
#include "systems/system_steps.h"
#include "controls/panel_switches.h"
#include "systems/doors.h"
#include "systems/mirror_inputs.h"
#include "systems/nav_radios.h"
#include "base/units.h"

const int32_t kTokenRefreshOrder[kTokenRefreshCount] = {
    1, 131, 166, 60, 761, 763, 762, 764, 751, 752, 73, 624, 643, 625, 644, 567,
    577, 638, 657, 638, 657, 563, 573, 61, 341, 342, 336, 832, 556, 306, 305, 304,
    303, 635, 654, 291, 297, 289, 895, 896, 130, 165, 564, 574, 975, 976, 977, 978,
    980, 565, 575, 364, 558, 568, 558, 568, 558, 568, 614, 979, 932, 933, 934, 331,
    320, 321, 343, 344, 82, 81, 86, 70, 77, 79, 323, 114, 783, 784, 64, 782,
    786, 328, 324, 325, 326, 327, 329, 330, 785, 787, 883, 884, 905, 13, 284, 288,
    286, 276, 274, 275, 283, 277, 273, 285, 622, 14, 369, 620, 619, 11, 368, 621,
    10, 951, 23, 617, 870, 871, 874, 875, 876, 877, 878, 880, 881, 887, 888, 71,
    72, 24, 27, 872, 873, 49, 58, 45, 54, 48, 57, 25, 28, 40, 50, 42,
    51, 44, 53, 41, 882, 351, 16, 18, 19, 39, 20, 38, 69, 47, 56, 31,
    35, 46, 55, 550, 59, 6, 7, 5, 9, 8, 3, 4, 350, 642, 561, 562,
    149, 661, 571, 572, 184, 991, 349, 67, 354, 789, 120, 103, 123, 2, 633, 652,
    795, 116, 118, 117, 115, 109, 107, 337, 290, 292, 298, 992, 993, 135, 170,
};

namespace {

// Each record's token id is set once, before the first refresh.
struct TokenTable {
    TokenTable(TokenVar* vars) {
        for (int i = 0; i < kTokenRefreshCount; ++i) vars[i].id = kTokenRefreshOrder[i];
    }
};

}  // namespace

TokenVar g_token_vars[kTokenRefreshCount];
static TokenTable s_token_table(g_token_vars);

// The simulator's second electrical master switch: the electrical step makes it follow the battery, so it
// is read back after the ordered refreshes.
TokenVar g_tok_elec_master_2{740, nullptr, 0, {}, {}};

TokenVar* token_record(int32_t token, int nth) {
    for (int i = 0; i < kTokenRefreshCount; ++i)
        if (kTokenRefreshOrder[i] == token && nth-- == 0) return &g_token_vars[i];
    if (token == 740 && nth == 0) return &g_tok_elec_master_2;
    return nullptr;
}

double tok(int32_t token) {
    TokenVar* r = token_record(token);
    return r ? r->value.n : 0.0;
}

TokenVar& g_tok_tick18 = *token_record(1);
TokenVar& g_tok_on_ground = *token_record(60);
TokenVar& g_tok_cas = *token_record(61);
TokenVar& g_tok_altitude = *token_record(73);
TokenVar& g_tok_heading = *token_record(82);
TokenVar& g_tok_oat = *token_record(341);
TokenVar& g_tok_ground_speed = *token_record(832);
TokenVar& g_tok_eng1_n1 = *token_record(624);
TokenVar& g_tok_eng2_n1 = *token_record(643);
TokenVar& g_tok_eng1_n2 = *token_record(625);
TokenVar& g_tok_eng2_n2 = *token_record(644);
TokenVar& g_tok_radio_altitude = *token_record(614);
TokenVar& g_sim_rate_token = *token_record(336);

double g_sim_rate = 1.0;
double g_gross_weight_kg = 0.0;
double g_adc_cas[2];
ValuePair g_indicated_altitude[4];
double g_fuel_weight_display[3];
double g_fuel_weight_kg[3];
uint8_t g_fuel_total_jumped = 0;
double g_fuel_total_kg = 0.0;
double g_radio_altitude[2];
double g_radio_altitude_prev[2];
LatLon g_sim_position_prev = kUnsetPosition;
double g_altimeter_mb_prev[4];
double g_steering_smoothed = 0.0;
int32_t g_adf_frequency_bcd = 0;
char16_t g_adf_ident[16];
double g_adf_radial = 0.0;
int32_t g_adf_signal = 0;
int32_t g_adf_sound = 0;
int32_t g_nav_tofrom[2];
int32_t g_pushback_state = 0;
double g_unlimited_fuel = 0.0;
double g_total_vertical_speed = 0.0;
double g_speed_trend = 0.0;
double g_wind_y_kt = 0.0, g_wind_z_kt = 0.0;
double g_ground_elevation_ft = 0.0;
double g_rudder_gain = 1.0;
double g_engine_leak_factor[2] = {1.0, 1.0};
int32_t g_sim_month = 1, g_sim_day = 1;
double g_clock_offset_s = 0.0;
int32_t g_thrust_lever_refresh_count[2] = {-1, -1};
int32_t g_thrust_lever_hold_count[2] = {-1, -1};

namespace {

constexpr double kRadToDeg = 180.0 / kPi;
constexpr char kBlankText[] = "";

double g_pitot_held_cas[2];
double g_pitot_held_altitude[2];

// Walks the records in their fixed refresh order: each call takes the next record.
int g_cursor = 0;

TokenVar& take() { return g_token_vars[g_cursor++]; }
TokenVar& refresh() {
    TokenVar& r = take();
    refresh_token(r);
    return r;
}
// A record that is not refreshed this time still moves its value into previous.
TokenVar& hold() {
    TokenVar& r = take();
    r.previous = r.value;
    return r;
}
TokenVar& refresh_if(bool condition) { return condition ? refresh() : hold(); }
void refresh_n(int n) {
    while (n-- > 0) refresh();
}

double avar(const char* name, const char* units, int32_t index) {
    if (!g_panels || !g_panels->aircraft_varget || !g_panels->get_aircraft_var_enum || !g_panels->get_units_enum)
        return 0.0;
    return g_panels->aircraft_varget(g_panels->get_aircraft_var_enum(name), g_panels->get_units_enum(units), index);
}

bool in_slew() { return g_slew_active != 0; }
bool paused_or_slewing() { return g_sim_paused != 0 || g_slew_active != 0; }

// Records 624, 643, 625, 644, 567, 577 and the first of 638, 657, each kind for engine 1 then engine 2.
void step_engines() {
    const int32_t running[2] = {131, 166};
    int first = g_cursor;
    g_cursor += 8;
    if (paused_or_slewing()) return;
    for (int e = 0; e < 2; ++e) {
        TokenVar& n1 = g_token_vars[first + e];
        refresh_token(n1);
        n1.value.n = n1_altitude_curve_a((1.0 - g_mirror_inputs.n1_failure_factor[e]) * n1.value.n,
                                         g_tok_altitude.value.n);
        engine_start_indication(e);
    }
    for (int e = 0; e < 2; ++e) {
        TokenVar& n2 = g_token_vars[first + 2 + e];
        refresh_token(n2);
        n2.value.n = n1_display_curve(n2.value.n);
        engine_n2_indication(e);
    }
    for (int e = 0; e < 2; ++e) {
        refresh_token(g_token_vars[first + 4 + e]);
        engine_egt_indication(e);
    }
    for (int e = 0; e < 2; ++e) {
        TokenVar& ignition = g_token_vars[first + 6 + e];
        if (tok(running[e]) != 0.0)
            refresh_token(ignition);
        else
            ignition.previous = ignition.value;
        engine_ignition_indication(e);
    }
}

void step_airspeed() {
    TokenVar& cas = take();
    double before = cas.value.n;
    cas.previous = cas.value;
    if (!in_slew() && g_panels && g_panels->refresh_token) g_panels->refresh_token(&cas);
    double raw = in_slew() ? before : cas.value.n;
    cas.value.n = std::min(0.8 * before + 0.2 * raw, 999.0);
    for (int s = 0; s < 2; ++s) {
        if (g_mirror_inputs.pitot_blocked[s]) {
            g_adc_cas[s] = g_pitot_held_cas[s] + pitot_blocked_delta(g_tok_altitude.value.n - g_pitot_held_altitude[s]);
            continue;
        }
        g_adc_cas[s] = cas.value.n;
        g_pitot_held_cas[s] = cas.value.n;
        g_pitot_held_altitude[s] = g_tok_altitude.value.n;
    }
}

void step_weights_and_rate() {
    refresh_n(2);   // 341, 342
    g_gross_weight_kg = avar("TOTAL WEIGHT", "Pounds", 0) * kKgPerPound;
    TokenVar& rate = g_ipc_exchange_enabled ? take() : refresh();
    if (!g_ipc_exchange_enabled) {
        rate.value.n /= 256.0;
        g_sim_rate = rate.value.n;
    }
    TokenVar& gs = refresh_if(!in_slew());
    if (!in_slew()) gs.value.n *= 3.6 / 1.852;
    if (tok(992) != 0.0) gs.value.n = 0.0;
    TokenVar& vs = refresh();
    vs.value.n *= 60.0;
    g_total_vertical_speed = vs.value.n;
    for (int i = 0; i < 4; ++i) {
        g_indicated_altitude[i].previous = g_indicated_altitude[i].value;
        g_indicated_altitude[i].value = avar("Indicated Altitude", "feet", i);
    }
    g_indicated_altitude[3].value *= 1.005;
}

void step_fuel() {
    double per_gallon = refresh().value.n;   // 306
    double total = 0.0;
    for (int t = 0; t < 3; ++t) {
        double pounds = refresh().value.n * per_gallon;   // 305, 304, 303
        g_fuel_weight_kg[t] = pounds * kKgPerPound;
        g_fuel_weight_display[t] = g_options.UNIT ? pounds : g_fuel_weight_kg[t];
        total += g_fuel_weight_kg[t];
    }
    g_fuel_total_jumped = std::fabs(total - g_fuel_total_kg) > 50.0;
    g_fuel_total_kg = total;
}

void step_thrust_levers() {
    refresh_n(2);   // first records of 558, 568
    for (int e = 0; e < 2; ++e) {
        int32_t& count = g_thrust_lever_refresh_count[e];
        bool now = g_frame_count <= 10 || count >= 0;
        refresh_if(now);
        if (now && count >= 0) --count;
    }
    for (int e = 0; e < 2; ++e) {
        int32_t& count = g_thrust_lever_hold_count[e];
        if (count >= 0) --count;
        refresh_if(count < 0);
    }
}

void step_radio_altitude() {
    TokenVar& ra = refresh();
    ra.value.n *= kFeetPerMetre;
    std::memcpy(g_radio_altitude_prev, g_radio_altitude, sizeof g_radio_altitude);
    g_radio_altitude[0] = g_radio_altitude[1] = ra.value.n - 17.0;
    refresh_n(4);   // 979, 932, 933, 934
}

void step_speed_trend() {
    double gradient = perf_gradient(g_tok_altitude.value.n, g_tok_cas.value.n, g_total_vertical_speed);
    double projection = heading_projection_delta();
    g_speed_trend = tok(934) - gradient + projection / 0.5924838012958963;
    if (g_tok_ground_speed.value.n < 0.1 && g_tok_on_ground.value.n != 0.0) g_speed_trend = 0.0;
}

void step_gear() {
    for (int g = 0; g < 3; ++g) {
        double position = avar("GEAR ANIMATION POSITION", "keyframe", g);
        if (g_mirror_inputs.gear_leg_hold[g] && g_gear_position[g] <= 99.0) {
            if (g_mirror_inputs.gear_manual_extension && g_mirror_inputs.gear_uplock_released[g])
                g_gear_position[g] += 0.5;
        } else {
            g_gear_position[g] = position;
        }
        if (g_gear_position[g] > 99.95 && g_gear_position[g] < 100.0) g_gear_position[g] = 100.0;
    }
    g_steering_smoothed = 0.15 * g_mirror_inputs.steering_input + 0.85 * g_steering_smoothed;
}

void step_attitude_and_controls() {
    refresh_n(10);   // 331, 320, 321, 343, 344, 82, 81, 86, 70, 77
    TokenVar& bank = refresh();
    if (bank.value.n < 0.0) bank.value.n += 360.0;
    g_wind_y_kt = avar("AIRCRAFT WIND Y", "Knots", 0);
    g_wind_z_kt = avar("AIRCRAFT WIND Z", "Knots", 0);
    refresh_n(2);   // 323, 114
    refresh().value.n *= kRadToDeg;   // 783
    refresh().value.n *= kRadToDeg;   // 784
    refresh().value.n *= 3.2 / 65536.0;   // 64
    refresh().value.n *= kRadToDeg;   // 782
    TokenVar& rudder = refresh();     // 786
    g_rudder_gain = rudder_airspeed_gain(g_tok_cas.value.n);
    if (g_rudder_gain != 0.0) rudder.value.n /= g_rudder_gain;
    rudder.value.n *= kRadToDeg;
    refresh_n(7);   // 328, 324..327, 329, 330
    refresh().value.n *= kRadToDeg;   // 785
    refresh().value.n *= kRadToDeg;   // 787
    refresh_n(34);   // 883 .. 880
    g_adf_sound = static_cast<int32_t>(avar("ADF SOUND", "Bool", 2));
    refresh_n(3);   // 881, 887, 888
    for (int i = 0; i < 4; ++i) {
        g_altimeter_mb_prev[i] = g_altimeter_mb[i];
        g_altimeter_mb[i] = avar("KOHLSMAN SETTING MB", "Millibars", i);
        g_altimeter_inhg[i] = avar("KOHLSMAN SETTING HG", "inHg ", i);
    }
}

void step_position() {
    TokenVar& lat = refresh();
    lat.value.n *= 360.0 / 40007000.0;
    TokenVar& lon = refresh();
    lon.value.n *= 360.0 / 281474976710656.0;
    if (!g_sim_paused) g_sim_position_prev = g_sim_position;
    g_sim_position = LatLon{lat.value.n, lon.value.n};
    refresh_n(4);   // 24, 27, 872, 873
}

int32_t bcd_token(int32_t token) { return static_cast<int32_t>(tok(token)); }

void step_nav_signals() {
    TokenVar* signal[2] = {&refresh(), &refresh()};   // 49, 58
    const int32_t freq_token[2] = {24, 27};
    const MirrorInputs& f = g_mirror_inputs;
    for (int s = 0; s < 2; ++s) {
        bool loc = is_localizer_bcd(bcd_token(freq_token[s]));
        bool both_ils = f.ils_receiver_failed[s][0] && f.ils_receiver_failed[s][1];
        if (g_nav_freq_type[s] != 0) {
            if (((f.nav_failed[s] || f.vor_receiver_failed[s]) && !loc) || (both_ils && loc)) signal[s]->value.n = 0.0;
            continue;
        }
        const GlsApproachData& gls = g_gls_approach[s];
        signal[s]->value.n = gls.list_index >= 0 && gls.received && !both_ils ? 256.0 : 0.0;
    }
    refresh_n(2);                             // 45, 54
    refresh().value.n *= 360.0 / 65536.0;     // 48
    refresh().value.n *= 360.0 / 65536.0;     // 57
    refresh_n(2);                             // 25, 28
    TokenVar* course[2] = {&refresh(), &refresh()};   // 40, 50
    TokenVar* flags[2] = {&refresh(), &refresh()};    // 42, 51
    TokenVar* gs_flag[2] = {&refresh(), &refresh()};  // 44, 53
    for (int s = 0; s < 2; ++s) {
        const GlsApproachData& gls = g_gls_approach[s];
        if (g_nav_freq_type[s] == 0) {
            course[s]->value.n = gls.course;
            flags[s]->value.n = static_cast<double>(static_cast<int32_t>(flags[s]->value.n) & ~4);
            gs_flag[s]->value.n = gls.received ? 1.0 : 0.0;
        } else if (f.gs_failed[s]) {
            gs_flag[s]->value.n = 0.0;
        }
        if (f.gs_receiver_failed[s]) gs_flag[s]->value.n = 0.0;
    }
    refresh_n(2);   // 41, 882
    refresh().value.n /= 624.0;   // 351
}

bool adf_mode_blocks(uint8_t mode) { return mode == 1 || mode == 2; }

void step_adf() {
    const MirrorInputs& f = g_mirror_inputs;
    refresh_n(2);   // 16, 18
    g_adf_frequency_bcd = static_cast<int32_t>(avar("ADF ACTIVE FREQUENCY", "Frequency BCD32", 2));
    TokenVar& ident1 = refresh();   // 19
    if (f.adf_failed) ident1.value.s = kBlankText;
    const char* text = "";
    if (g_panels && g_panels->execute_calculator_code)
        g_panels->execute_calculator_code("(A:ADF IDENT:2, String)", nullptr, nullptr, &text);
    std::memset(g_adf_ident, 0, sizeof g_adf_ident);
    for (size_t i = 0; !f.adf_failed && text && text[i] && i + 1 < sizeof g_adf_ident / sizeof g_adf_ident[0]; ++i)
        g_adf_ident[i] = static_cast<unsigned char>(text[i]);
    TokenVar& radial1 = refresh();   // 39
    if (adf_mode_blocks(ADF_1_Mode_Switch_Status) || f.adf_unavailable[0]) radial1.value.n = -10000.0;
    g_adf_radial = avar("ADF RADIAL", "Degrees", 2);
    if (adf_mode_blocks(ADF_2_Mode_Switch_Status) || f.adf_unavailable[1]) g_adf_radial = -10000.0;
    TokenVar& signal1 = refresh();   // 20
    if (f.adf_unavailable[0] || ADF_1_Mode_Switch_Status == 2 || f.adf_failed) signal1.value.n = 0.0;
    g_adf_signal = static_cast<int32_t>(avar("ADF SIGNAL", "Number", 2));
    if (f.adf_unavailable[1] || ADF_2_Mode_Switch_Status == 2 || f.adf_failed) g_adf_signal = 0;
    refresh();   // 38
}

void step_exits_and_needle() {
    const int door[4] = {0, 4, 10, 11};
    for (int i = 0; i < 4; ++i) g_doors[door[i]].open = avar("EXIT CONTROL", "Bool", i) != 0.0;
    TokenVar& needle = refresh();   // 69
    if (!g_mirror_inputs.needle_damping) return;
    double r = g_cfg_rudder_limit;
    double by_rudder = r > 0.0 ? 0.2 + 0.8 * std::min(r, std::fabs(tok(786))) / r : 0.2;
    double by_engines = 0.2 + 0.8 * std::min(std::fabs(tok(633) - tok(652)), 5000.0) / 5000.0;
    needle.value.n *= std::max(by_rudder, by_engines);
}

void step_nav_idents() {
    TokenVar* ident[2] = {&refresh(), &refresh()};   // 47, 56
    TokenVar* signal[2] = {token_record(49), token_record(58)};
    for (int s = 0; s < 2; ++s)
        if (signal[s]->value.n == 0.0) ident[s]->value.s = kBlankText;
    refresh_n(4);   // 31, 35, 46, 55
    TokenVar* bearing[2] = {&refresh(), &refresh()};   // 550, 59
    const int32_t radial_token[2] = {48, 57};
    for (int s = 0; s < 2; ++s) {
        LatLon station{g_vor_latlon[s][0], g_vor_latlon[s][1]};
        bool valid = std::fabs(station.lat) <= 90.0 && std::fabs(station.lon) <= 180.0;
        if (signal[s]->value.n == 0.0 || !valid) continue;
        bearing[s]->value.n -= tok(radial_token[s]) - magvar_at(&station);
    }
    for (int s = 0; s < 2; ++s) g_nav_tofrom[s] = static_cast<int32_t>(avar("NAV TOFROM", "Enum", s + 1));
}

// Hours wrap at midnight and carry into the day of the year (and the year past its last day).
void step_clock() {
    TokenVar& hours = refresh();
    TokenVar& minutes = refresh();
    TokenVar& seconds = refresh();
    TokenVar& year = refresh();
    TokenVar& day = refresh();
    if (g_clock_offset_s != 0.0) {
        double total = hours.value.n * 3600.0 + minutes.value.n * 60.0 + seconds.value.n + g_clock_offset_s;
        int64_t whole = static_cast<int64_t>(std::floor(total + 0.5));
        int64_t days = whole >= 0 ? whole / 86400 : -((-whole + 86399) / 86400);
        int64_t in_day = whole - days * 86400;
        hours.value.n = static_cast<double>(in_day / 3600);
        minutes.value.n = static_cast<double>(in_day / 60 % 60);
        seconds.value.n = static_cast<double>(in_day % 60);
        int32_t y = static_cast<int32_t>(year.value.n), d = static_cast<int32_t>(day.value.n) + static_cast<int32_t>(days);
        while (d > (is_leap_year(y) ? 366 : 365)) d -= is_leap_year(y++) ? 366 : 365;
        while (d < 1) d += is_leap_year(--y) ? 366 : 365;
        year.value.n = y;
        day.value.n = d;
    }
    day_of_year_to_date(static_cast<int32_t>(year.value.n), static_cast<int32_t>(day.value.n), &g_sim_month, &g_sim_day);
    refresh_n(2);   // 3, 4
    refresh().value.n *= 256.0;   // 350
}

void step_engine_indications() {
    const int32_t n2_token[2] = {625, 644};
    const int32_t leak_failure[2] = {46, 47};
    for (int e = 0; e < 2; ++e) {
        double k = g_mirror_inputs.engine_failure_blend[e];
        TokenVar& first = refresh();
        first.value.n = (4.0 - 3.0 * k) * 0.0375 * first.value.n + 4.0 * k;
        refresh();
        TokenVar& quantity = refresh();
        double change = quantity.value.n - quantity.previous.n;
        if (std::fabs(change) > 0.01 && g_frame_count > 10 && g_mirror_inputs.engine_turning[e]) {
            double n2 = std::clamp(tok(n2_token[e]), 25.0, 65.0);
            double q = (n2 - 25.0) / 40.0 * 0.074;
            quantity.value.n = quantity.previous.n + std::clamp(change, -144.0 * (0.075 - q), 144.0 * (q + 0.001));
        }
        double& leak = g_engine_leak_factor[e];
        if (g_failures[leak_failure[e]].active && leak > 0.1)
            leak *= 0.995;
        else if (!g_failures[leak_failure[e]].active)
            leak = 1.0;
        quantity.value.n *= leak;
        TokenVar& fourth = refresh();
        fourth.value.n = std::max(0.0, fourth.value.n * 23.0 / 16384.0 + g_mirror_inputs.engine_indication_offset[e]) *
                         16384.0 / 23.0;
    }
}

void step_misc() {
    refresh();   // 991
    TokenVar& t349 = refresh();
    if (g_tok_on_ground.value.n != 0.0) t349.value.n = 32767.0;
    refresh();   // 67
    TokenVar& t354 = refresh();
    int32_t test = g_mirror_inputs.nav_test_countdown[0];
    if (test >= 649 && test <= 701) t354.value.n = 4.0;
    refresh_n(4);   // 789, 120, 103, 123
    g_ground_elevation_ft = refresh().value.n * kFeetPerMetre / 256.0;   // 2
    refresh_n(10);   // 633 .. 337
    bool pushback_blocked = g_tok_on_ground.value.n == 0.0 || tok(558) > 0.1 || tok(568) > 0.1 || g_towing_lever < 5.0;
    g_pushback_state = pushback_blocked ? 4 : static_cast<int32_t>(avar("PUSHBACK STATE", "Enum", 0));
    double per_gallon = tok(306);
    for (int i = 0; i < 3; ++i) refresh().value.n *= per_gallon * kKgPerPound;   // 290, 292, 298
    refresh_n(4);   // 992, 993, 135, 170
}

}  // namespace

double pitot_blocked_delta(double d) {
    if (d < 0.0) return -pitot_blocked_delta(-d);
    if (d < 10000.0) return d / 10000.0 * 80.0;
    if (d < 20000.0) return (d - 10000.0) / 10000.0 * 50.0 + 80.0;
    if (d < 30000.0) return (d - 20000.0) / 10000.0 * 30.0 + 130.0;
    return (d - 30000.0) / 10000.0 * 10.0 + 160.0;
}

double rudder_airspeed_gain(double cas) {
    static constexpr double kCas[] = {0, 50, 100, 200, 400};
    static constexpr double kGain[] = {0.6, 0.9, 1.0, 0.975, 0.9};
    int i = 0;
    while (i < 3 && cas > kCas[i + 1]) ++i;
    return kGain[i] + (cas - kCas[i]) * (kGain[i + 1] - kGain[i]) / (kCas[i + 1] - kCas[i]);
}

bool is_localizer_bcd(int32_t bcd) {
    int32_t mhz = 100 + ((bcd >> 12) & 0xF) * 10 + ((bcd >> 8) & 0xF);
    int32_t tenths = (bcd >> 4) & 0xF, hundredths = bcd & 0xF;
    return mhz >= 108 && mhz <= 111 && tenths % 2 == 1 && (hundredths == 0 || hundredths == 5);
}

bool is_leap_year(int32_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

void day_of_year_to_date(int32_t year, int32_t day_of_year, int32_t* month, int32_t* day) {
    static constexpr int32_t kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int32_t d = std::max(day_of_year, 1);
    int32_t m = 0;
    while (m < 11) {
        int32_t length = kDays[m] + (m == 1 && is_leap_year(year));
        if (d <= length) break;
        d -= length;
        ++m;
    }
    *month = m + 1;
    *day = d;
}

void refresh_token(TokenVar& var) {
    var.previous = var.value;
    if (g_panels && g_panels->refresh_token) g_panels->refresh_token(&var);
}

void read_sim_variables() {
    g_cursor = 0;
    refresh_n(10);   // 1 .. 752
    refresh().value.n *= kFeetPerMetre;   // 73
    step_engines();
    refresh_n(4);   // second records of 638, 657; 563, 573
    step_airspeed();
    step_weights_and_rate();
    step_fuel();
    refresh_n(2);   // 635, 654
    g_unlimited_fuel = avar("UNLIMITED FUEL", "Bool", 0);
    refresh_n(17);   // 291 .. 364
    step_thrust_levers();
    step_radio_altitude();
    step_speed_trend();
    step_gear();
    step_attitude_and_controls();
    step_position();
    step_nav_signals();
    step_adf();
    step_exits_and_needle();
    step_nav_idents();
    step_clock();
    step_engine_indications();
    step_misc();
    refresh_token(g_tok_elec_master_2);
}
