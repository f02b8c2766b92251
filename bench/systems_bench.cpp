// Cost of the IRS step, of the navigation, display electronics, hydraulic, gear, wind and ADF steps
// together, of the air, APU, protection and oxygen steps together, of the autobrake, parking brake, flight
// control and flap steps together, and of the speed brake, lights, doors and refuelling steps together (both
// groups together under 10 us an update), on the demo's state: the aircraft at a KSEA gate with both IRSs
// navigating, after the module's first few seconds.
#include <benchmark/benchmark.h>

#include "controls/panel_switches.h"
#include "controls/systems_panels/engine_apu_panel.h"
#include "controls/systems_panels/levers.h"
#include "systems/lever_records.h"
#include "controls/systems_panels/lights_panel.h"
#include "frame/gauge_table.h"
#include "host/flight_model.h"
#include "perf/wind_components.h"
#include "sim/gauge_api.h"
#include "sim/module_context.h"
#include "sim/sim_mirror.h"
#include "systems/hydraulics.h"
#include "support/fake_sim.h"
#include "systems/doors.h"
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

// The air, APU, protection and oxygen steps together, the APU starting.
void BM_AirApuProtectionOxygen(benchmark::State& state) {
    DemoState demo;
    ctl_apu_switch_set(0, 1);
    ctl_apu_switch_set(0, 2);
    for (auto _ : state) {
        demo.sim.tick();
        update_air_conditioning();
        update_pressurisation();
        update_equipment_cooling();
        update_apu();
        update_ice_rain();
        update_fire_protection();
        update_oxygen();
        update_fire_panel();
    }
}
BENCHMARK(BM_AirApuProtectionOxygen);

// The brakes, flight controls and flaps, the flaps running out to 15 on system B and the trim moving.
void BM_BrakesFlightControlsFlaps(benchmark::State& state) {
    DemoState demo;
    g_hyd_b_pressurised = 1;
    g_flap_lever = 5;
    double trim = 0.0;
    for (auto _ : state) {
        demo.sim.tick();
        token_record(kTokElevatorTrim)->value.n = trim;
        trim = trim > 5.0 ? 0.0 : trim + 0.05;
        update_autobrake();
        update_parking_brake();
        update_flight_controls();
        update_flaps();
        demo.sim.key_events.clear();
    }
}
BENCHMARK(BM_BrakesFlightControlsFlaps);

// The speed brake, rudder trim, signs, lights, doors and refuelling steps together (target: under 10 us an
// update with the other steps of their issue), the strobes and the taxi light on, a door opening.
void BM_SpeedbrakeLightsDoorsRefuel(benchmark::State& state) {
    DemoState demo;
    Position_Light_Switch_Status = 0;
    Taxi_Light_Switch_Status = 1;
    Parking_Brake_Lever_Status = 1;
    g_doors[0].open = 1;
    for (auto _ : state) {
        demo.sim.tick();
        update_fuel_tanks();
        update_speedbrake();
        update_rudder_trim_indicator();
        update_passenger_signs();
        update_lights();
        update_doors();
    }
}
BENCHMARK(BM_SpeedbrakeLightsDoorsRefuel);

}  // namespace
