// A ready aircraft in the air: the module and the host's flight model run frame by frame on the fake
// simulator. The module's systems come to an airborne, ready state through their own records: power and
// hydraulic pressure from the running engines, both IRSs navigating at the flight model's position (aligned
// at once), air data valid, the trim and DISENGAGE switches normal. Each frame the simulator steps its model,
// reports it, and the System gauge runs one update.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

#include "autoflight/autoflight.h"
#include "controls/mcp/mcp_engage.h"
#include "controls/mcp/mcp_knobs.h"
#include "controls/panel_switches.h"
#include "controls/systems_panels/engine_apu_panel.h"
#include "controls/systems_panels/irs_panel.h"
#include "frame/gauge_table.h"
#include "host/flight_model.h"
#include "sim/gauge_api.h"
#include "sim/module_context.h"
#include "sim/sim_mirror.h"
#include "sim/sim_state.h"
#include "support/fake_sim.h"
#include "systems/air_ground.h"
#include "systems/electrical.h"
#include "systems/engines.h"
#include "systems/flaps.h"
#include "systems/hydraulics.h"
#include "systems/irs_model.h"
#include "systems/nav_radios.h"

class ReadyAircraft : public ::testing::Test {
protected:
    static constexpr double kDeg = 3.14159265358979323846 / 180.0;
    static constexpr double kFt = 0.3048;

    fake::Sim sim;
    fm::FlightModel model;
    plat::GaugeHeader system{};
    // The fixture's own altitude hold through the elevator, while the autopilot flies only the roll axis.
    bool hold_altitude = true;
    // Runs after each update, where the lateral mode logic calls its law.
    std::function<void()> lateral_law;
    double altitude_ref_m = 0.0;
    // The NAV receivers' station positions the simulator reports (the VOR's, for the radio modes).
    SimLatLonAlt nav_station[2]{};

    void SetUp() override {
        ImportTable.entries[0].table = &sim.api;
        system = *Linkage.gauges[0];
        system.parameters = "NORMAL_8";
    }
    // The simulator's table goes with the fixture's simulator: a later test in the program calls no dead one.
    void TearDown() override {
        module_deinit();
        ImportTable.entries[0].table = nullptr;
    }

    // In the air at the altitude (feet), the airspeed (knots) and the true heading (degrees), engines running,
    // with the flaps at the detent.
    void start_airborne(double alt_ft, double kias, double heading_true, int flap_detent = 0) {
        model.set_weight(65000);
        model.set_elevation(0);
        model.place(47.45, -122.31, alt_ft, heading_true, kias, false);
        if (flap_detent > 0) {
            for (int i = 0; i < flap_detent; ++i) model.key_event(65758, 0);
            for (int i = 0; i < 18 * 60; ++i) model.frame();
            model.place(47.45, -122.31, alt_ft, heading_true, kias, false);
        }
        altitude_ref_m = alt_ft * kFt;
        pitch_ref_ = model.state().theta / kDeg;
        sim.flight_model = &model;
        sim.fly_frame();
        system.gauge_callback(&system, 0, 0);   // start-up
        // The start levers at IDLE with the fuel valves open: the engines keep running.
        Engine_1_Start_Lever_Status = Engine_2_Start_Lever_Status = 4;
        for (int e = 0; e < 2; ++e) g_eng_fuel_valve_open[e] = g_spar_valve_open[e] = 1;
        hold_altitude = false;
        for (int i = 0; i < 20; ++i) frame();
        // The module's start-up sends the takeoff trim: the aircraft is trimmed for level flight again.
        model.place(47.45, -122.31, alt_ft, heading_true, kias, false);
        pitch_ref_ = model.state().theta / kDeg;
        hold_altitude = true;
        make_ready();
        for (int i = 0; i < 5; ++i) frame();
        if (flap_detent > 0) settle_flaps(alt_ft, kias, heading_true);
    }

    // The module's flap indication runs out toward the model's flaps; until it arrives the speed-limit logic
    // sees the flaps of the way out, and its stick shaker keeps the autopilot from engaging.
    void settle_flaps(double alt_ft, double kias, double heading_true) {
        double last = -1;
        for (int i = 0; i < 18 * 60 && g_te_flap_left != last; ++i) {
            last = g_te_flap_left;
            frame();
        }
        model.place(47.45, -122.31, alt_ft, heading_true, kias, false);
        pitch_ref_ = model.state().theta / kDeg;
        for (int i = 0; i < 5; ++i) frame();
    }

    // The systems' records in their ready state (what the systems keep each update stays theirs).
    void make_ready() {
        for (int s = 0; s < 2; ++s) {
            IRS_Mode_Switch_Status[s] = 2;
            g_irs_state[s] = IrsState::kNavigating;
            g_irs_drift_dist[s] = 0;
            g_side_instrument_ok[s] = 1;
        }
        IRS_Switch_Status = 1;
        g_ap_disengage_bar = 1;
        g_wheel_trim_switch[0] = g_wheel_trim_switch[1] = 1;
    }

    // The attitude and air data of the flight model's state, as the air data and attitude outputs report them.
    void report_sensors() {
        const fm::State& s = model.state();
        double bank = -s.phi / kDeg;
        for (int side = 0; side < 2; ++side) {
            AdiruAirData& a = g_adiru[side];
            a.bank = bank < 0 ? bank + 360 : bank;
            a.pitch = s.theta / kDeg;
            a.altitude = s.alt_m / kFt;
            a.vertical_speed = model.vs_fpm();
            a.ias = model.ias_kt();
            a.mach = model.mach();
            a.air_data_valid = a.altitude_valid = a.mach_valid = a.ias_valid = 1;
        }
    }

    // The simulator's data definition 0: the body rates as the host reports them, and the title.
    void report_simconnect() {
        SimConnectAircraftData d{};
        body_rates_into(d);
        d.vor[0] = nav_station[0];
        d.vor[1] = nav_station[1];
        std::strncpy(d.title, "Jexa 737-8", sizeof d.title - 1);
        sim.deliver_object_data(0, &d, sizeof d);
    }

    void body_rates_into(SimConnectAircraftData& d) const {
        fm::BodyRates r = fm::body_rates(model.state());
        d.rotation_x = r.x;
        d.rotation_y = r.y;
        d.rotation_z = r.z;
    }

    void altitude_hold() {
        if (!hold_altitude) return;
        const fm::State& s = model.state();
        double pitch_want = pitch_ref_ + (altitude_ref_m - s.alt_m) / kFt * 0.01 - model.vs_fpm() * 0.002;
        if (pitch_want > pitch_ref_ + 6) pitch_want = pitch_ref_ + 6;
        if (pitch_want < pitch_ref_ - 6) pitch_want = pitch_ref_ - 6;
        // A positive elevator command pitches the nose down.
        double error = pitch_want - s.theta / kDeg;
        elevator_ += 0.005 * error;
        double command = -(elevator_ + 1.0 * error - 2.0 * s.q / kDeg);
        if (command > 10) command = 10;
        if (command < -10) command = -10;
        model.key_event(65694, fm::degrees_to_axis(command, 19.5, 22.5));
    }

    void frame(int n = 1) {
        for (int i = 0; i < n; ++i) {
            altitude_hold();
            sim.fly_frame();
            report_simconnect();
            report_sensors();
            system.gauge_callback(&system, plat::kServicePreUpdate, 0);
            if (lateral_law) lateral_law();
        }
    }

    double bank_deg() const { return -model.state().phi / kDeg; }   // left wing down positive
    double heading_mag() const { return g_irs_heading; }

    size_t count_of(uint32_t id) const {
        size_t n = 0;
        for (const fake::KeyEvent& e : sim.key_events) n += e.id == id;
        return n;
    }

private:
    double elevator_ = 0.0;
    double pitch_ref_ = 0.0;
};
