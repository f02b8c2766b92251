/*
 * Replaces the engine readings held in the tokens with shaped ones for N1, N2, EGT and fuel flow,
 * during starting, running, windmilling and coasting down. Each step takes an engine index of 0 or
 * 1, reads the live token, moves a reading kept between calls, and writes the result back to the
 * same token. The steps lean on each other: N1 moves the blend that N2 reads, N2 leaves the speed
 * that EGT and fuel flow use, and fuel flow tests the N1 token. Calling them in that order gives
 * each one values from the current pass.
 */
#include "systems/engine_indications.h"

#include <algorithm>
#include <cmath>

#include "base/units.h"
#include "controls/electrical/electrical_panel.h"
#include "controls/systems_panels/engine_apu_panel_records.h"
#include "controls/systems_panels/hydraulics_gear_panel_records.h"
#include "perf/atmosphere.h"
#include "perf/engine_model.h"
#include "sim/sim_mirror.h"
#include "systems/electrical.h"
#include "systems/engine_start_tables.h"
#include "systems/engine_tokens.h"
#include "systems/engines.h"
#include "systems/fuel.h"

namespace {


// The unsigned cast turns a negative index into a huge number, so one comparison rejects both
// ends.
bool valid(int32_t engine) { return static_cast<uint32_t>(engine) <= 1; }
bool powered(int breaker, int bus) { return g_circuit_breakers[breaker] && g_bus_powered[bus]; }
bool running(int e) { return tok(kRunningToken[e]) != 0.0; }
bool starter(int e) { return tok(kStarterToken[e]) != 0.0; }
bool on_ground_token() { return tok(kTokOnGround) == 1.0; }
double weight_lb() { return g_gross_weight_kg / kKgPerPound; }

// The start table at the progress f, l its whole part limited to 0..120.
double start_table_at(const double* table, double f) {
    // The whole part stops at 120 but the next entry is read too, so a table needs 122 entries. At
    // 120.5 the result lies halfway between entries 120 and 121. The fraction uses the unlimited
    // progress, so callers stay below 121 to avoid running past the last entry.
    int l = static_cast<int>(std::clamp(f, 0.0, 120.0));
    return table[l] + (table[l + 1] - table[l]) * (f - l);
}
int start_index(double f) { return static_cast<int>(std::clamp(f, 0.0, 120.0)); }

// A stopped engine's indication coasting down: the factor falls from 0.998 toward 0.996 as it slows.
double coast(double p) { return p * std::clamp(0.88 + 0.08 * p / 100.0, 0.996, 0.998); }

double idle_n1() {
    return engine_n1_from_lever(0.0, g_tok_altitude.value.n, g_tok_cas.value.n, tok(kTokStaticPressure), 1,
                                g_tok_oat.value.n, 1, weight_lb());
}
double idle_shaped() {
    return engine_n1_from_lever_shaped(0.0, g_tok_altitude.value.n, g_tok_cas.value.n, tok(kTokStaticPressure),
                                       g_tok_oat.value.n, weight_lb());
}

bool start_lever_idle(int e) { return (e == 0 ? Engine_1_Start_Lever_Status : Engine_2_Start_Lever_Status) >= 3; }

// The standby supply serves the right igniter while the right control has power, and falls back to
// the left igniter when it does not. Selector 0 asks for left, 1 for either and 2 for right;
// nothing counts below the idle lever position.
bool ignition_effective(int e) {
    if (!start_lever_idle(e)) return false;
    const int left = e == 0 ? kBrkIgniter1Left : kBrkIgniter2Left;
    const int left_bus = e == 0 ? kBusXfer1Section791 : kBusXfer2Section867;
    const int standby = e == 0 ? kBrkIgniter1Standby : kBrkIgniter2Standby;
    const int standby_bus = e == 0 ? kBusAcStandby : kBusAcStandbyB;
    const int right = e == 0 ? kBrkIgniter1Right : kBrkIgniter2Right;
    bool right_control = powered(right, kBusDcStandbySection882);
    bool left_powered = powered(left, left_bus) || (powered(standby, standby_bus) && !right_control);
    bool right_powered = right_control && powered(standby, standby_bus);
    switch (Ignition_Select_Switch_Status) {
        case 0: return left_powered;
        case 1: return left_powered || right_powered;
        case 2: return right_powered;
        default: return false;
    }
}

}  // namespace

void engine_start_indication(int32_t e) {
    if (!valid(e)) return;
    TokenVar* token = token_record(kN1Token[e]);
    double& q = g_ind_blend[e];
    double& p = g_n1_ind[e];
    // The curve is applied before the value is read, so everything below compares against the
    // corrected N1.
    token->value.n = n1_altitude_curve_a(token->value.n, g_tok_altitude.value.n);
    const double n = token->value.n, prev = token->previous.n, f = g_start_progress[e];
    double m = p;
    // Cranking in the air without combustion skips the start table and takes the slow 3 percent
    // filter in the last branch.
    bool air_starter = !on_ground_token() && !running(e) && starter(e);
    if ((running(e) || starter(e)) && !air_starter) {
        if (on_ground_token()) {
            if (f < 121.0) {
                double idle = idle_n1();
                // The table is shifted by the gap between today's idle and 20.6: an idle of 22.6
                // raises each point by 2. A running engine already above idle adds that excess as
                // well.
                double target = start_table_at(kStartN1Table, f) + (idle - 20.6);
                if (running(e)) target = std::max(idle, n) + target - idle;
                target = std::clamp(target, prev - 0.1, prev + 0.1);
                q = std::min(100.0, q + 1.0);
                // The blend is the percentage given to the shaped value: at 25, a quarter comes
                // from the target and the rest from the previous reading.
                m = (100.0 - q) / 100.0 * prev + q / 100.0 * target;
                if (!running(e) && p > m && starter(e)) m = p * std::clamp(0.88 + 0.08 * p / 100.0, 0.996, 0.998);
            } else if (g_start_idle_timer[e] < 1) {
                // Once the idle timer has run out, the blend drops by 1 a call, so the live value
                // takes over fully within 100 calls without a jump.
                q = std::max(0.0, q - 1.0);
                m = (100.0 - q) / 100.0 * n + q / 100.0 * prev;
            } else {
                m = p;
                if (std::fabs(m - n) > 0.1) {
                    m += (n > m ? 1.0 : -1.0) * std::fabs(m - n) / 25.0;
                    q = std::min(100.0, q + 1.0);
                    m = (100.0 - q) / 100.0 * prev + q / 100.0 * m;
                }
            }
        } else {
            q = std::max(0.0, q - 1.0);
            m = (100.0 - q) / 100.0 * n + q / 100.0 * prev;
        }
    } else {
        q = std::min(100.0, q + 1.0);
        m = starter(e) ? 0.03 * n + 0.97 * p : coast(p);
    }
    // A windmilling engine never shows less than the ram air turns it.
    double floor = (std::clamp(g_tok_cas.value.n, 50.0, 250.0) - 50.0) / 200.0 * 11.5;
    m = std::max(m, floor);
    p = m;
    token->value.n = m;
}

// Shares the N1 blend without moving it, so the N1 step alone sets the pace of the fades here.
void engine_n2_indication(int32_t e) {
    if (!valid(e)) return;
    TokenVar* token = token_record(kN2Token[e]);
    token->value.n = n2_display_curve(token->value.n);
    const double n = token->value.n, q = g_ind_blend[e], f = g_start_progress[e];
    double& m = g_n2_ind[e];
    double v = std::clamp(g_tok_cas.value.n, 50.0, 340.0);
    const uint8_t hyd_switch = e == 0 ? ENG_1_HYD_Switch_Status : ENG_2_HYD_Switch_Status;
    bool hyd_power = e == 0 ? powered(kBrkEdp1Switch, kBusBatterySection871)
                            : powered(kBrkEdp2Switch, kBusDcStandbySection882);
    // The speed that airflow alone sustains. With the hydraulic switch at 0 and its breaker
    // powered, an airspeed of 270 gives 18; otherwise it gives 1.65.
    double g;
    if (hyd_switch == 0 && hyd_power)
        g = v < 270.0 ? (v - 50.0) / 220.0 * 18.0 : 18.0 + (v - 270.0) / 70.0 * 4.0;
    else
        g = (v - 50.0) / 200.0 * 1.5;
    double u = (m - g) / (100.0 - g);
    if (running(e) || starter(e)) {
        if (!on_ground_token()) {
            if (running(e)) {
                m = (100.0 - q) / 100.0 * n + q / 100.0 * m;
            } else if (g_start_envelope[e] == 1) {
                m = 0.03 * n + 0.97 * m;
            } else if (g_start_envelope[e] == 2) {
                if (m < 22.0) {
                    double u2 = std::clamp(0.9999 + 0.00006 * u, 0.9999, 0.99996);
                    m = (2.0 - u2) * m;
                } else {
                    m *= 1.0001 - (m - 22.0) * 0.00005 > 1.0 ? 1.0 : 1.0001;
                }
            }
        } else if (f < 121.0) {
            double idle = idle_shaped();
            double target = start_table_at(kStartN2Table, f) + (idle - 71.4);
            if (running(e)) target = std::max(idle, n) + target - idle;
            target = std::clamp(target, m - 0.15, m + 0.15);
            m = (100.0 - q) / 100.0 * m + q / 100.0 * target;
        } else if (g_start_idle_timer[e] < 1) {
            m = (100.0 - q) / 100.0 * n + q / 100.0 * m;
        } else if (std::fabs(m - n) > 0.1) {
            double toward = m + (n > m ? 1.0 : -1.0) * std::fabs(m - n) / 25.0;
            m = (100.0 - q) / 100.0 * m + q / 100.0 * toward;
        }
    } else if (g < m) {
        // Coasting down stops at the windmilling speed. With that at 0, a reading of 60 is
        // multiplied by 0.9972.
        m = std::max(g, m * std::clamp(0.996 + 0.002 * u, 0.996, 0.998));
    } else if (g > 0.0) {
        double k = std::clamp(0.996 + 0.003 * m / g, 0.996, 0.999);
        m = std::min(g, (2.0 - k) * m);
    }
    double d = m;
    if (g > d) d *= 2.0 - std::clamp(0.996 + 0.002 * d / 100.0, 0.996, 0.998);
    m = d;
    token->value.n = d;
}

void engine_egt_indication(int32_t e) {
    if (!valid(e)) return;
    TokenVar* token = token_record(kEgtToken[e]);
    const double h = g_tok_altitude.value.n, f = g_start_progress[e];
    // The token is in Rankine: 1391.4 becomes 500 Celsius. The last line of the function converts
    // back.
    double e_c = token->value.n / 1.8 - 273.0;
    double& w = g_egt_ind[e];
    double s = 0.96 + (std::clamp(e_c, 500.0, 840.0) - 500.0) / 340.0 * 0.1233333;
    double t = 1.4 - (std::clamp(e_c, 450.0, 660.0) - 450.0) / 210.0 * 0.1878788;
    // Interpolates between a sea level factor and one for 35000, so a live 500 at altitude 0 shows
    // as 480.
    double l = e_c * (s + (t - s) * h / 35000.0);
    double d = g_tok_oat.value.n - isa_temperature_c(h);
    // The deviation from the standard temperature fades out as the engine heats: 20 degrees counts
    // as 10 at 250 and as nothing from 500.
    if (d != 0.0) d *= 1.0 - std::clamp(e_c, 0.0, 500.0) / 500.0;
    double a = 0.03 * w + 0.97 * l;
    auto cooling = [&] {
        double n = g_n2_ind[e] / 100.0;
        // Cooling quickens with N2 and with heat, scales with the simulation rate and stops at the
        // outside temperature.
        return std::max(g_tok_oat.value.n, w - (n * 0.0195 + 0.0005) * (w / 500.0 * 9.0 + 1.0) * g_sim_rate);
    };
    if ((!running(e) && !starter(e)) || !on_ground_token()) {
        if (!running(e)) a = w > 0.0 ? cooling() : 0.0;
    } else {
        if (f < 121.0) {
            int i = start_index(f);
            a = start_table_at(kStartEgtTable, f) + d;
            // When the reading is already above a climbing table, it keeps rising gently instead
            // of dropping back: by 1.2 at 300, tapering to nothing at 600.
            if (w > a && running(e) && f >= 82.0 && kStartEgtTable[i] < kStartEgtTable[i + 1]) {
                if (w < 100.0)
                    a = w + 2.0;
                else if (w < 500.0)
                    a = w + 2.0 - (w - 100.0) / 400.0 * 1.6;
                else
                    a = w + 0.4 - (std::min(w, 600.0) - 500.0) / 100.0 * 0.4;
            }
        } else if (g_start_idle_timer[e] >= 1) {
            // Closes a sixtieth of the gap per call, but at least 0.35, and holds within 1 degree
            // so it does not hunt around the target.
            a = std::fabs(w - l) > 1.0 ? w + (l > w ? 1.0 : -1.0) * std::max(std::fabs(w - l) / 60.0, 0.35) : w;
        }
        if (!running(e) && w > a) a = cooling();
    }
    // Limits every branch's step, more tightly when falling: a gap of 100 allows 3 up but 2.25
    // down.
    double rate = 2.0 + std::fabs(a - w) / 200.0 * (a > w ? 2.0 : 0.5);
    a = std::clamp(a, w - rate, w + rate);
    w = a;
    token->value.n = (a + 273.0) * 1.8;
}

void engine_fuel_flow_indication(int32_t e) {
    if (!valid(e)) return;
    TokenVar* token = token_record(kFuelFlowToken[e]);
    double& ff = token->value.n;
    if (running(e)) {
        double b = g_ff_blend[e];
        if (b > 0.0) {
            ff = (1.0 - b) * ff + b * token->previous.n;
            g_ff_blend[e] -= 0.01;
        }
    } else {
        // Rearmed on each call without combustion, so a light-up begins with 99 percent weight on
        // the previous value and loses 0.01 per call.
        g_ff_blend[e] = 0.99;
        token->previous.n = ff;
        ff = std::max(0.0, ff - 20.0);
        if (!g_fuel_shutoff[e]) {
            // Fuel is open and the engine turns, but nothing ignites it: the reading climbs by 45
            // a call and settles at 680, reached from zero on the 16th call.
            if (g_n2_ind[e] > 26.0 && !ignition_effective(e)) {
                double& shown = g_ff_start_ind[e];
                shown = shown < 680.0 ? std::min(680.0, shown + 45.0) : std::max(680.0, shown - 30.0);
                ff = shown;
            } else {
                g_ff_start_ind[e] = 0.0;
            }
        }
    }
    // Low N1 on the ground scales the flow down to 0.49. The factor moves 0.015 a call both ways,
    // so crossing 40 causes no jump.
    double& factor = g_ff_ground_factor[e];
    if (g_tok_on_ground.value.n != 0.0 && tok(kN1Token[e]) <= 40.0)
        factor = std::max(0.49, factor - 0.015);
    else
        factor = std::min(1.0, factor + 0.015);
    ff *= factor;
}
