// Cost of the IRS step and of the navigation, display electronics, hydraulic, gear, wind and ADF steps
// together, on the demo's state: the aircraft at a KSEA gate with both IRSs navigating, after the module's
// first few seconds.
#include <benchmark/benchmark.h>

#include "frame/gauge_table.h"
#include "host/flight_model.h"
#include "perf/wind_components.h"
#include "sim/gauge_api.h"
#include "sim/module_context.h"
#include "support/fake_sim.h"
#include "systems/system_steps.h"

namespace {

struct DemoState {
    fake::Sim sim;
    fm::FlightModel model;
    plat::GaugeHeader system = *Linkage.gauges[0];
    DemoState() {
        ImportTable.entries[0].table = &sim.api;
        model.set_elevation(433);
        model.place(47.4436, -122.3016, 433, 270, 0, true);
        sim.flight_model = &model;
        sim.fly_frame();
        system.parameters = "NORMAL_8";
        system.gauge_callback(&system, plat::kServicePreUpdate, 0);
        for (int i = 0; i < 180; ++i) {
            sim.fly_frame();
            system.gauge_callback(&system, plat::kServicePreUpdate, 0);
        }
    }
    ~DemoState() { module_deinit(); }
};

void BM_UpdateIrs(benchmark::State& state) {
    DemoState demo;
    for (auto _ : state) {
        demo.sim.tick();
        update_irs();
    }
}
BENCHMARK(BM_UpdateIrs);

void BM_NavigationHydraulicsGearIrsWind(benchmark::State& state) {
    DemoState demo;
    for (auto _ : state) {
        demo.sim.tick();
        update_hydraulics();
        update_gear_and_brake_temps();
        update_nav_radios();
        update_irs();
        update_wind_components();
        update_adf_panel_display();
    }
}
BENCHMARK(BM_NavigationHydraulicsGearIrsWind);

}  // namespace
