// The alerts step with every group's conditions changing: faults come and go each frame across the system
// groups, the fire group and the take-off configuration, with the lights test and both radio altimeters in
// use (target 10 us).
#include <benchmark/benchmark.h>

#include "controls/systems_panels/lights_panel_records.h"
#include "sim/sim_mirror.h"
#include "surveillance/surveillance.h"
#include "systems/air_conditioning.h"
#include "systems/air_ground.h"
#include "systems/electrical_step.h"
#include "systems/engines.h"
#include "systems/fire_protection.h"
#include "systems/fuel.h"
#include "systems/hydraulics.h"
#include "systems/nav_radios.h"

namespace {

void BM_AlertsUpdate(benchmark::State& state) {
    electrical_power_defaults();
    g_on_ground[0] = g_on_ground[1] = 1;
    g_radio_altimeter_valid[0] = g_radio_altimeter_valid[1] = 1;
    uint32_t frame = 0;
    for (auto _ : state) {
        const uint8_t on = (++frame & 1) != 0;
        for (uint8_t& c : g_hyd_light_cond) c = on;
        g_cond_pack[0] = g_cond_zone_temp[2] = on;
        g_cond_l_aft_low_press = on;
        g_eng_fire_light_cond[0] = on;
        g_thrust_lever_angle[0] = on ? 60.0 : 30.0;
        g_radio_altitude[0] = on ? 400.0 : 1600.0;
        g_radio_altitude[1] = 1000.0;
        Lights_Test_Status = (frame & 8) ? 0 : 1;
        alerts_update();
    }
}
BENCHMARK(BM_AlertsUpdate)->Unit(benchmark::kMicrosecond);

}  // namespace
