/*
 * Runs the oxygen model once per update: passenger mask deployment, bottle pressure, the four crew
 * masks' tests and flow, the flow sound and the PASS OXY lamp. The stages share g_oxygen_pressure,
 * and at 10 psi or less crew tests and flow stop. Order matters: crew_tests first sets or clears
 * the flow targets, crew_flow then raises those of masks in emergency flow, and only after that do
 * the indicators move. The press flags are saved last, so that the next update can find press and
 * release edges.
 */
#include "systems/oxygen.h"
#include "systems/system_entries.h"
#include "base/load_values.h"

#include <algorithm>
#include <cmath>

#include "systems/power_gate.h"
#include "controls/systems_panels/lights_panel_records.h"
#include "controls/panel_steps.h"
#include "sim/module_context.h"
#include "sim/sim_mirror.h"
#include "sim/sim_state.h"
#include "sound/sound_play.h"
#include "state/options.h"
#include "systems/lamp_level.h"
#include "systems/pressurisation.h"
#include "systems/system_steps.h"

uint8_t g_crew_test_prev[4];
uint8_t g_crew_test_active[4];
// Updates left before a test ends, counted once the indicator is fully up; -1 when no test runs.
int32_t g_crew_test_hold[4] = {-1, -1, -1, -1};
double g_crew_flow_target[4], g_crew_flow_indicator[4];
uint8_t g_crew_oxygen_flow;
double g_crew_oxygen_flow_level;
uint8_t g_oxygen_flow_playing;
double g_oxygen_pressure = 1850.0;   // psi, a full crew bottle
double g_oxygen_pressure_shown;
uint8_t g_passenger_oxygen_deployed;
uint8_t g_lamp_pass_oxy, g_cond_pass_oxy;

namespace {

constexpr double kMinPressure = 10.0;

bool battery_bus(int breaker) { return elec_powered(breaker, kBusBatterySection884); }

// Only ever sets the deployed flag, so masks that have dropped stay down when the cabin altitude
// falls again. The switch works on the ground too; the automatic path needs the aircraft airborne.
void deployment() {
    if (g_frame_count < 111) return;
    if (Oxygen_Switch_Status == 2) {
        if (battery_bus(kBrkOxygenOnSwitch)) g_passenger_oxygen_deployed = 1;
        return;
    }
    if (tok(kTokOnGround) != 0.0) return;
    const bool switches = battery_bus(kBrkOxygenPressureSwitch1) && battery_bus(kBrkOxygenPressureSwitch2);
    // A high altitude landing raises the threshold: at a cabin altitude of 15,000 ft the masks
    // drop in normal operation but not with that mode active.
    if ((switches && g_high_alt_landing_active && g_cabin_altitude > 16000.0) ||
        (!g_high_alt_landing_active && g_cabin_altitude > 14000.0))
        g_passenger_oxygen_deployed = 1;
}

void crew_tests(double p) {
    bool start = false, end = false;
    for (int i = 0; i < 4; ++i) {
        const uint8_t now = g_crew_masks[i].test_pressed;
        // Only a new press starts a test, so a button kept down after the hold runs out does not
        // start another.
        if (now && !g_crew_test_prev[i]) {
            g_crew_test_active[i] = 1;
            g_crew_test_hold[i] = 15;
            start = start || p > kMinPressure;
        } else if (!now && g_crew_test_prev[i]) {
            g_crew_test_active[i] = 0;
            g_crew_test_hold[i] = -1;
            end = end || p > kMinPressure;
        }
        if (p <= kMinPressure) {
            g_crew_test_hold[i] = -1;
            g_crew_flow_target[i] = 0.0;
            g_crew_test_active[i] = 0;
        } else if (g_crew_test_active[i]) {
            // The hold of 15 starts counting only when the indicator has reached 1.0; until then
            // the target is kept at 1.0.
            if (g_crew_flow_indicator[i] < 1.0) {
                g_crew_flow_target[i] = 1.0;
            } else if (countdown_step(g_crew_test_hold[i])) {
                g_crew_test_active[i] = 0;
            }
        } else {
            g_crew_flow_target[i] = 0.0;
        }
    }
    if (start) sound_play("OxygenTestStart", 1);
    if (end) sound_play("OxygenTestEnd", 1);
}

void crew_flow(double p) {
    bool any = false;
    for (const CrewMaskStation& s : g_crew_masks) any = any || s.emergency_pressed;
    g_crew_oxygen_flow = any;
    if (p <= kMinPressure) {
        g_crew_oxygen_flow_level = 0.0;
    } else if (any) {
        g_crew_oxygen_flow_level = 1.0;
        for (int i = 0; i < 4; ++i)
            if (g_crew_masks[i].emergency_pressed) g_crew_flow_target[i] = 1.0;
    } else {
        // Ten steps of 0.1 reach 0 exactly as the crew hears it, whatever the rounding of the steps.
        g_crew_oxygen_flow_level -= 0.1;
        if (g_crew_oxygen_flow_level <= 1e-9) g_crew_oxygen_flow_level = 0.0;
    }
}

// Starts the loop once and sends a new volume only when the level has changed, which is why the
// caller passes the level from before crew_flow.
void flow_sound(double level_before) {
    if (g_sound_enabled && g_crew_oxygen_flow_level > 0.0) {
        if (!g_oxygen_flow_playing) {
            sound_play_looping("OxygenFlow", 1);
            g_oxygen_flow_playing = 1;
        }
        if (g_crew_oxygen_flow_level != level_before || level_before == 0.0) {
            // The 0.25 floor keeps the logarithm finite: volume 100 at full flow gives 0, half
            // flow gives about -408, and volume 0 gives -1204.
            const double misc = std::clamp(g_options.SoundVolumeMisc, 0, 100);
            sound_set_volume_of(
                "OxygenFlow", static_cast<int32_t>(2000.0 * std::log10(misc * g_crew_oxygen_flow_level / 100.0 * 0.75 + 0.25)));
        }
    } else if (g_oxygen_flow_playing) {
        sound_stop("OxygenFlow");
        g_oxygen_flow_playing = 0;
    }
}

}  // namespace

void update_oxygen() {
    panel_aural_timers_step();
    deployment();
    // A non-finite rate would spoil the pressure for good, so it is skipped. At rate 1 a full
    // bottle drops below the crew's 10 psi limit after about 46,000 updates.
    if (g_passenger_oxygen_deployed && g_oxygen_pressure > 1.0 && std::isfinite(g_sim_rate))
        g_oxygen_pressure -= 0.04 * g_sim_rate;
    // Without indication power the gauge keeps its last reading while the real pressure goes on
    // changing.
    if (battery_bus(kBrkOxygenIndication)) g_oxygen_pressure_shown = g_oxygen_pressure;
    const double p = g_oxygen_pressure;
    crew_tests(p);
    const double level_before = g_crew_oxygen_flow_level;
    crew_flow(p);
    flow_sound(level_before);
    for (int i = 0; i < 4; ++i) {
        double& pos = g_crew_flow_indicator[i];
        const double t = g_crew_flow_target[i];
        // Clamping to the target lands exactly on 1.0, on the seventh step from 0, and crew_tests
        // relies on that to start its hold.
        pos = pos < t ? std::min(pos + 0.15, t) : std::max(pos - 0.15, t);
        g_crew_test_prev[i] = g_crew_masks[i].test_pressed;
    }
    const bool power = g_circuit_breakers[kBrkPassOxyLamp] && (elec_powered(kBrkLampsFeedA, kBusDc1Section763) ||
                                                   elec_powered(kBrkLampsFeedB, kBusDc2Section797));
    g_cond_pass_oxy = power && g_passenger_oxygen_deployed;
    g_lamp_pass_oxy = lamp_level(power, g_cond_pass_oxy || button_held(g_pass_oxy_light));
}

LOAD_VALUES(g_cond_pass_oxy, g_crew_flow_indicator, g_crew_flow_target, g_crew_oxygen_flow,
            g_crew_oxygen_flow_level, g_crew_test_active, g_crew_test_hold, g_crew_test_prev, g_lamp_pass_oxy,
            g_oxygen_flow_playing, g_oxygen_pressure, g_oxygen_pressure_shown, g_passenger_oxygen_deployed)

void oxygen_refill() { g_oxygen_pressure = 1850.0; }
