// The host's flight model flown in-process: fixed steps, no clock.
#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <cstdio>
#include <limits>
#include <vector>
#include <string>

#include "host/flight_model.h"
#include "base/units.h"
#include "host/flight_trace.h"
#include "host/host_pilot.h"
#include "host/magvar_grid.h"
#include "host/atmosphere.h"
#include "support/fake_sim.h"

namespace {

constexpr double kDeg = 3.14159265358979323846 / 180.0;
constexpr double kFt = 0.3048;
constexpr double kKt = 1852.0 / 3600.0;
constexpr double kKseaLat = 47.45, kKseaLon = -122.31;

// The IAS that gives this TAS at that altitude in the standard atmosphere.
double kias_for_tas(double tas_kt, double alt_ft) {
    return fm::cas_from_tas(tas_kt * kKt, fm::air_at(alt_ft * kFt, 0.0)) / kKt;
}

struct Flight {
    fm::FlightModel model;
    fm::HostPilot pilot;
    void frame() {
        for (const fm::AxisEvent& e : pilot.frame(model)) model.key_event(e.id, e.value);
        model.frame();
    }
    void run(double seconds) {
        for (int i = 0; i < static_cast<int>(std::lround(seconds * 18.0)); ++i) frame();
    }
};

Flight level_at(double alt_ft, double kias, double heading = 0.0) {
    Flight f;
    f.model.set_weight(65000);
    f.model.set_elevation(-1400);
    f.model.place(kKseaLat, kKseaLon, alt_ft, heading, kias, false);
    return f;
}

double heading_change(double from, double to) { return std::remainder(to - from, 360.0); }

// The body rates the model publishes, in the simulator's signs.
struct BodyRates : fm::OutputSink {
    double x = 0.0, y = 0.0;
    void token(int32_t, double) override {}
    void aircraft_var(const char*, const char*, int32_t, double) override {}
    void simvar(const char* name, const char*, double value) override {
        if (std::string(name) == "ROTATION VELOCITY BODY X") x = value;
        if (std::string(name) == "ROTATION VELOCITY BODY Y") y = value;
    }
};

// A 25-degree bank held by the host pilot: g tan(bank) / V, with the altitude held.
TEST(FlightModelTurn, RateAtTwentyFiveDegreesOfBank) {
    struct Case {
        double alt_ft, kias, rate_deg_s;
    };
    const Case cases[] = {
        {0, kias_for_tas(250, 0), 2.04},   // 360 degrees in 177 s, radius 1.95 NM
        {10000, 250, 1.76},                // 288.7 kt TAS
    };
    for (const Case& c : cases) {
        Flight f = level_at(c.alt_ft, c.kias);
        f.pilot.fly_bank(25, f.model);
        f.run(15);
        EXPECT_NEAR(f.model.state().phi / kDeg, 25.0, 0.5);
        double h0 = f.model.heading_true_deg(), amin = 1e9, amax = -1e9, tas = 0.0;
        for (int i = 0; i < 18 * 30; ++i) {
            f.frame();
            amin = std::min(amin, f.model.state().alt_m / kFt);
            amax = std::max(amax, f.model.state().alt_m / kFt);
            tas += f.model.state().tas / (18 * 30);
        }
        double rate = heading_change(h0, f.model.heading_true_deg()) / 30.0;
        EXPECT_NEAR(rate, c.rate_deg_s, 0.02 * c.rate_deg_s) << c.alt_ft;
        EXPECT_GT(amin, c.alt_ft - 100) << c.alt_ft;
        EXPECT_LT(amax, c.alt_ft + 100) << c.alt_ft;
        if (c.alt_ft == 0) {
            EXPECT_NEAR(tas / (rate * kDeg) / 1852.0, 1.95, 0.05);
        }
        // The bank token reads left wing down positive, the turn-rate token right positive.
        EXPECT_GT(f.model.state().turn_rate, 0.0);
        // Level in the turn: the body reads the turn's nose-up part (X nose down positive) and its yaw part,
        // which cancel in the horizontal frame (the bank left wing down positive, as the autopilot reads it).
        BodyRates b;
        f.model.publish(b);
        double omega = rate * kDeg, phi = -f.model.state().phi;
        EXPECT_NEAR(b.x, -omega * std::sin(25 * kDeg), 0.1 * omega) << c.alt_ft;
        EXPECT_NEAR(b.y, omega * std::cos(25 * kDeg), 0.1 * omega) << c.alt_ft;
        EXPECT_NEAR(std::cos(phi) * b.x - std::sin(phi) * b.y, 0.0, 0.05 * omega) << c.alt_ft;
    }
}

TEST(FlightModelPitch, StepWithMatchingThrustGivesFifteenHundredFeetPerMinute) {
    Flight f = level_at(0, kias_for_tas(250, 0));
    const fm::State& s = f.model.state();
    double t0 = s.engine[0].thrust_n + s.engine[1].thrust_n;
    f.model.set_throttle(f.model.lever_for_thrust(t0 + s.mass_kg * 9.80665 * std::sin(3.4 * kDeg)));
    f.pilot.fly_pitch(s.theta / kDeg + 3.4, f.model);
    double vs6 = 0.0, vmax = 0.0;
    for (int i = 1; i <= 18 * 20; ++i) {
        f.frame();
        vmax = std::max(vmax, f.model.vs_fpm());
        if (i == 18 * 6) vs6 = f.model.vs_fpm();
    }
    double vs = f.model.vs_fpm();
    EXPECT_NEAR(vs, 1500, 150);
    EXPECT_NEAR(s.gamma / kDeg, 3.40, 0.2);
    EXPECT_GE(vs6, 0.63 * vs);
    EXPECT_LT(vmax, 1.10 * vs);
}

// Hands off for 300 s. With the weight held (the tanks topped up each frame) the trim holds to +-20 ft and
// +-2 kt; with the fuel burning (some 180 kg) at a fixed lever the lighter aircraft climbs gently.
TEST(FlightModelCruise, TrimmedAtFl350HandsOff) {
    double tas = 0.78 * fm::air_at(35000 * kFt, 0).sound_speed / kKt;
    EXPECT_NEAR(tas, 449.6, 0.2);
    for (bool burn : {false, true}) {
        Flight f = level_at(35000, kias_for_tas(tas, 35000), 90);
        const fm::State& s = f.model.state();
        double full[3];
        for (int t = 0; t < 3; ++t) full[t] = s.fuel_gal[t] / f.model.type().tank_capacity_gal[t];
        double kg0 = s.mass_kg, amin = 1e9, amax = -1e9, smin = 1e9, smax = -1e9;
        for (int i = 0; i < 18 * 300; ++i) {
            f.frame();
            if (!burn) {
                f.model.set_data(1, full[2]);
                f.model.set_data(2, full[0]);
                f.model.set_data(3, full[1]);
            }
            amin = std::min(amin, s.alt_m / kFt);
            amax = std::max(amax, s.alt_m / kFt);
            smin = std::min(smin, s.tas / kKt);
            smax = std::max(smax, s.tas / kKt);
        }
        EXPECT_GT(smin, tas - 2) << burn;
        EXPECT_LT(smax, tas + 2) << burn;
        EXPECT_GT(amin, 35000 - 20) << burn;
        if (!burn) {
            EXPECT_NEAR(s.mass_kg, kg0, 1.0);
            EXPECT_LT(amax, 35000 + 20);
        } else {
            EXPECT_NEAR(kg0 - s.mass_kg, 180, 40);
            EXPECT_LT(amax, 35000 + 35);
        }
    }
}

Flight parked(double kg = 65000) {
    Flight f;
    f.model.set_weight(kg);
    f.model.place(kKseaLat, kKseaLon, 0, 160, 0, true);
    f.model.set_engines(true);
    return f;
}

TEST(FlightModelEngines, IdleToFullLeverSpoolsWithinEightSeconds) {
    Flight f = parked();
    f.model.key_event(65752, 0);   // parking brake
    f.run(5);
    const fm::EngineAir still{1.0, 1.0, 0.0, 15.0};
    double idle = fm::lever_n1(0.0, still);
    EXPECT_NEAR(f.model.state().engine[0].n1, idle, 0.1);
    f.model.key_event(65820, 16383);
    f.run(2);
    double early = f.model.state().engine[0].n1;
    f.run(6);
    double target = fm::lever_n1(1.0, still);
    EXPECT_GE(f.model.state().engine[0].n1, 0.95 * target);
    EXPECT_LT(early, 0.95 * target);   // a lag, not a jump
    EXPECT_NEAR(f.model.state().engine[1].n1, idle, 0.1);
    EXPECT_EQ(f.model.state().tas, 0.0);   // held by the parking brake
}

TEST(FlightModelEngines, StarterAndFuelBringAnEngineToIdle) {
    Flight f = parked();
    f.model.set_engines(false);
    f.model.key_event(65932, 1);
    f.run(10);
    EXPECT_FALSE(f.model.state().engine[0].running);
    f.model.key_event(65919, 16384);
    f.run(35);
    EXPECT_FALSE(f.model.state().engine[0].running);
    f.run(10);
    EXPECT_TRUE(f.model.state().engine[0].running);
    EXPECT_FALSE(f.model.state().engine[1].running);
    f.run(10);
    EXPECT_NEAR(f.model.state().engine[0].n1, fm::lever_n1(0.0, {1.0, 1.0, 0.0, 15.0}), 1.0);
    f.model.key_event(65919, 0);
    f.run(1);
    EXPECT_FALSE(f.model.state().engine[0].running);
}

TEST(FlightModelGround, TakeOffAtFlapsFiveAndFullLevers) {
    Flight f = parked();
    f.model.key_event(65698, static_cast<int32_t>(std::lround(3 * 16383.0 / 8)));   // detent 3: flaps 5
    f.run(10);
    EXPECT_DOUBLE_EQ(f.model.state().flap_deg, 5.0);
    double fuel = f.model.state().fuel_gal[0] + f.model.state().fuel_gal[1];
    f.model.key_event(65765, 16383);
    int frames = 0;
    while (f.model.ias_kt() < 145 && frames < 18 * 120) {
        f.frame();
        ++frames;
    }
    EXPECT_GE(frames / 18.0, 20.0);   // full levers: the engine tables' most, about 107 % N1 on the roll
    EXPECT_LE(frames / 18.0, 40.0);
    EXPECT_LT(f.model.state().fuel_gal[0] + f.model.state().fuel_gal[1], fuel);
    // Rotation: pulled back, the aircraft leaves the ground and climbs.
    f.model.key_event(65762, -9000);
    f.run(15);
    EXPECT_FALSE(f.model.state().on_ground);
    EXPECT_GT(f.model.height_agl_ft(), 50);
}

TEST(FlightModelGround, NeverBelowTheGroundAndAHardTouchdownIsLogged) {
    Flight f = level_at(300, 200);
    f.model.set_elevation(0);
    f.model.key_event(65762, 16383);   // full nose down
    f.run(30);
    EXPECT_TRUE(f.model.state().on_ground);
    EXPECT_GE(f.model.state().alt_m, f.model.state().ground_elev_m);
    std::vector<const char*> events = f.model.take_events();
    ASSERT_FALSE(events.empty());
    EXPECT_NE(std::string(events[0]).find("hard touchdown"), std::string::npos);
}

// What the module's converters send comes back as the degrees it meant, through the surfaces' lag.
TEST(FlightModelControls, AxisValuesInvertTheModulesCurve) {
    const double commands[] = {0.0, 1.0, 2.5, 5.0, 6.25, 12.5, 20.0, -1.0, -12.5, -20.0};
    for (double c : commands) {
        double back = fm::axis_to_degrees(fm::degrees_to_axis(c, 20.0, 20.0), 20.0, 20.0);
        EXPECT_NEAR(back, c, 0.003) << c;
    }
    EXPECT_EQ(fm::degrees_to_axis(5.0, 19.5, 22.5), 6966);
    EXPECT_EQ(fm::degrees_to_axis(-5.0, 19.5, 22.5), -6219);
    EXPECT_DOUBLE_EQ(fm::axis_to_degrees(40000, 19.5, 22.5), 19.5);   // saturates
    EXPECT_DOUBLE_EQ(fm::axis_to_degrees(-40000, 19.5, 22.5), -22.5);

    Flight f = level_at(5000, 250);
    f.model.key_event(65695, fm::degrees_to_axis(5.0, 20.0, 20.0));
    f.model.key_event(65694, fm::degrees_to_axis(-2.0, 19.5, 22.5));
    f.model.key_event(65763, fm::degrees_to_axis(3.0, 20.0, 20.0));   // the last in a frame wins
    f.run(2);
    EXPECT_NEAR(f.model.state().aileron, 3.0, 0.01);
    EXPECT_NEAR(f.model.state().elevator, -2.0, 0.01);
    EXPECT_LT(f.model.state().phi, 0.0);   // a positive aileron command rolls left
}

TEST(FlightModelControls, TrimEventsAndLimits) {
    fm::FlightModel m;
    m.key_event(65706, 16383);
    EXPECT_DOUBLE_EQ(m.state().trim_deg, 15.0);
    m.key_event(65766, 16383);
    EXPECT_DOUBLE_EQ(m.state().trim_deg, -15.0);
    m.key_event(65766, -8192);
    double t = m.state().trim_deg;
    m.key_event(65615, 0);
    EXPECT_GT(m.state().trim_deg, t);
    m.key_event(65607, 0);
    m.key_event(65607, 0);
    EXPECT_LT(m.state().trim_deg, t);
}

TEST(FlightModelConfiguration, GearFlapsAndSpeedbrake) {
    Flight f = level_at(3000, 220);
    const fm::State& s = f.model.state();
    EXPECT_EQ(s.gear_pos[1], 0.0);   // placed in the air: gear up
    f.model.key_event(66080, 0);
    f.run(3.5);
    EXPECT_NEAR(s.gear_pos[1], 50.0, 1.0);
    f.run(4);
    EXPECT_EQ(s.gear_pos[1], 100.0);   // 7 s a transit
    EXPECT_EQ(s.gear_handle, 1.0);
    f.model.key_event(65570, 0);
    EXPECT_EQ(s.gear_handle, 0.0);

    for (int i = 0; i < 3; ++i) f.model.key_event(65758, 0);
    EXPECT_EQ(s.flap_detent, 3);
    f.model.key_event(65759, 0);
    EXPECT_EQ(s.flap_detent, 2);
    f.model.key_event(66534, -12288);   // the flap axis at flaps 1
    EXPECT_EQ(s.flap_detent, 1);
    f.model.key_event(65603, 0);
    EXPECT_EQ(s.flap_detent, 8);
    f.model.key_event(65595, 0);
    EXPECT_EQ(s.flap_detent, 0);

    // The speedbrake's drag slows the aircraft against the same lever, the altitude held.
    Flight clean = level_at(10000, 280), braked = level_at(10000, 280);
    clean.pilot.fly_bank(0, clean.model);
    braked.pilot.fly_bank(0, braked.model);
    braked.model.key_event(66064, 0);
    EXPECT_EQ(braked.model.state().speedbrake, 1.0);
    clean.run(20);
    braked.run(20);
    EXPECT_LT(braked.model.ias_kt(), clean.model.ias_kt() - 10);
    braked.model.key_event(65589, 0);
    EXPECT_EQ(braked.model.state().speedbrake, 0.0);
}

TEST(FlightModelEvents, RatePauseAndTheSimulatorsAutopilot) {
    Flight f = level_at(5000, 250);
    EXPECT_TRUE(f.model.key_event(65789, 0));
    f.model.key_event(65789, 0);
    EXPECT_DOUBLE_EQ(f.model.rate(), 4.0);   // token 336 = 1024
    for (int i = 0; i < 6; ++i) f.model.key_event(65789, 0);
    EXPECT_DOUBLE_EQ(f.model.rate(), 16.0);
    for (int i = 0; i < 9; ++i) f.model.key_event(65790, 0);
    EXPECT_DOUBLE_EQ(f.model.rate(), 0.25);

    f.model.key_event(65794, 1);
    std::string before = fm::trace_row(1, f.model);
    f.run(2);
    EXPECT_EQ(fm::trace_row(1, f.model), before);
    f.model.set_pause(false);
    f.run(1);
    EXPECT_NE(fm::trace_row(1, f.model), before);
    f.model.set_slew(true);   // slew holds the state too
    before = fm::trace_row(1, f.model);
    f.run(1);
    EXPECT_EQ(fm::trace_row(1, f.model), before);
    f.model.set_slew(false);

    f.model.key_event(66042, 270);
    f.model.key_event(66124, 12000);
    f.model.key_event(66036, -1500);
    f.model.key_event(65716, 45);
    f.model.key_event(65717, -10);
    const fm::State& s = f.model.state();
    EXPECT_EQ(s.ap_heading, 270);
    EXPECT_EQ(s.ap_altitude, 12000);
    EXPECT_EQ(s.ap_vs, -1500);
    EXPECT_EQ(s.obs[0], 45);
    EXPECT_EQ(s.obs[1], 350);
    EXPECT_FALSE(f.model.key_event(99999, 1));
    f.model.set_autopilot_master(1);
    f.model.key_event(65860, 9);
    EXPECT_EQ(s.ap_master, 1);
    f.model.key_event(65860, 10);
    EXPECT_EQ(s.ap_master, 0);
    f.model.set_autopilot_master(1);
    f.model.key_event(65791, 0);
    EXPECT_EQ(s.ap_master, 0);
}

TEST(FlightModelInputs, NonFiniteAndOutOfRangeInputsChangeNothingHarmful) {
    Flight f = parked();
    std::string before = fm::trace_row(0, f.model);
    f.model.set_data(1, std::nan(""));
    f.model.set_data(29, std::numeric_limits<double>::infinity());
    f.model.set_weight(std::nan(""));
    f.model.set_wind(std::nan(""), 10);
    f.model.place(std::nan(""), 0, 0, 0, 0, true);
    EXPECT_EQ(fm::trace_row(0, f.model), before);
    // Absurd but finite values are brought into range: the state stays finite.
    Flight g;
    g.model.place(10, 20, 1e300, 90, 1e300, false);
    g.run(1);
    EXPECT_TRUE(std::isfinite(g.model.state().tas));
    EXPECT_TRUE(std::isfinite(g.model.state().alt_m));
    EXPECT_LE(g.model.ias_kt(), 501.0);
    EXPECT_TRUE(g.model.take_events().empty());
    f.model.set_data(2, 0.5);   // left main half full
    EXPECT_NEAR(f.model.state().fuel_gal[0], 0.5 * f.model.type().tank_capacity_gal[0], 1e-9);
    f.model.set_data(30, 0.0);
    EXPECT_FALSE(f.model.state().engine[1].running);
    f.model.set_data(23, 0.25);
    EXPECT_DOUBLE_EQ(f.model.state().gear_pos[0], 25.0);
}

TEST(FlightModelPosition, ThePoleAndTheAntimeridianKeepThePositionValid) {
    Flight f;
    f.model.set_elevation(-1400);
    f.model.place(89.99, 10.0, 5000, 0, 250, false);
    f.run(30);
    EXPECT_LE(f.model.state().lat_deg, 90.0);
    EXPECT_GE(f.model.state().lon_deg, -180.0);
    EXPECT_LE(f.model.state().lon_deg, 180.0);
    EXPECT_GT(std::fabs(heading_change(0.0, f.model.heading_true_deg())), 90.0);   // now flying south

    Flight g;
    g.model.set_elevation(-1400);
    g.model.place(0.0, 179.99, 5000, 90, 250, false);
    g.run(30);
    EXPECT_LT(g.model.state().lon_deg, -179.9);
}

TEST(FlightModelTrace, TwoRunsGiveTheSameTrace) {
    auto fly = [] {
        Flight f = level_at(5000, 250, 340);
        f.model.set_wind(270, 20);
        f.pilot.fly_bank(25, f.model);
        std::string text = fm::trace_header() + "\n";
        for (int i = 1; i <= 18 * 30; ++i) {
            f.frame();
            text += fm::trace_row(i, f.model) + "\n";
        }
        return text;
    };
    std::string a = fly();
    EXPECT_EQ(a, fly());
    EXPECT_EQ(std::count(a.begin(), a.end(), '\n'), 18 * 30 + 1);
}

// The fake simulator flies the same model: the module's key events and set-data reach it, its outputs land in
// the tables the module reads.
TEST(FlightModelFakeSim, KeyEventsInOutputsOut) {
    fake::Sim sim;
    fm::FlightModel model;
    model.set_weight(65000);
    model.place(kKseaLat, kKseaLon, 5000, 340, 250, false);
    sim.flight_model = &model;
    sim.api.trigger_key_event(65695, static_cast<uint32_t>(fm::degrees_to_axis(-4.0, 20.0, 20.0)));
    sim.api.trigger_key_event(65694, static_cast<uint32_t>(fm::degrees_to_axis(1.5, 19.5, 22.5)));
    sim.api.trigger_key_event(65789, 0);
    sim.api.trigger_key_event(65789, 0);
    for (int i = 0; i < 36; ++i) sim.fly_frame();
    EXPECT_NEAR(sim.tokens[784], 4.0 * kDeg, 1e-3);    // minus the command, radians
    EXPECT_NEAR(sim.tokens[782], -1.5 * kDeg, 1e-3);
    EXPECT_EQ(sim.tokens[336], 1024.0);
    EXPECT_EQ(sim.tokens[1], 36.0);
    EXPECT_LT(sim.tokens[79], 0.0);                     // rolling right: the bank token goes negative
    EXPECT_NEAR(sim.tokens[73], model.state().alt_m, 1e-9);
    EXPECT_NEAR(sim.aircraft_vars["TOTAL WEIGHT|Pounds|0"], model.total_weight_kg() / kKgPerPound, 1e-6);
    EXPECT_EQ(sim.aircraft_vars["GEAR ANIMATION POSITION|keyframe|1"], 0.0);   // up in the air
}

TEST(FlightModelFakeSim, EngineAndFuelTokensFollowTheirEvents) {
    fake::Sim sim;
    fm::FlightModel model;
    model.set_weight(65000);
    model.place(kKseaLat, kKseaLon, 0, 340, 0, true);
    model.set_engines(false);
    sim.flight_model = &model;
    model.set_data(2, 0.5);   // left main half full
    model.set_data(3, 0.25);
    sim.api.trigger_key_event(65932, 1);
    sim.api.trigger_key_event(65962, 2);
    sim.api.trigger_key_event(66523, 6);
    sim.api.trigger_key_event(65920, 16384);
    sim.api.trigger_key_event(66495, 0);
    sim.fly_frame();
    EXPECT_EQ(sim.tokens[563], 1.0);
    EXPECT_EQ(sim.tokens[573], 0.0);
    EXPECT_EQ(sim.tokens[635], 2.0);
    EXPECT_EQ(sim.tokens[654], 6.0);
    EXPECT_EQ(sim.tokens[130], 0.0);
    EXPECT_EQ(sim.tokens[165], 16384.0);
    EXPECT_EQ(sim.tokens[895], 1.0);
    EXPECT_EQ(sim.tokens[896], 0.0);   // toggled closed
    // The tanks by side: 304 and 291 the left main, 303 and 297 the right main.
    EXPECT_NEAR(sim.tokens[291], 0.5 * 8388608.0, 1.0);
    EXPECT_NEAR(sim.tokens[297], 0.25 * 8388608.0, 1.0);
    EXPECT_NEAR(sim.tokens[304], 2.0 * sim.tokens[303], 1e-9);
    EXPECT_EQ(sim.tokens[306], 6.7);
    EXPECT_NEAR(sim.tokens[567] / 1.8 - 273.15, model.state().engine[0].egt_c, 1e-9);   // Rankine
    EXPECT_EQ(sim.tokens[638], 0.0);   // fuel flow beside the selector, not in its place
}

TEST(FlightModelFakeSim, OnTheWheels) {
    fake::Sim sim;
    fm::FlightModel model;
    model.set_elevation(430);
    model.place(kKseaLat, kKseaLon, 430, 160, 0, true);
    sim.flight_model = &model;
    sim.fly_frame();
    EXPECT_EQ(sim.tokens[60], 1.0);
    EXPECT_NEAR(sim.tokens[614] * 3.28084, 17.0, 1e-3);    // 17 ft with the wheels on the ground
    EXPECT_NEAR(sim.tokens[2] / 256.0 * 3.28084, 430.0, 1e-3);
    double gear = sim.aircraft_vars["GEAR ANIMATION POSITION|keyframe|0"];
    EXPECT_GT(gear, 100.0);                                 // the strut carries the weight
    EXPECT_LE(gear, 200.0);
}

// The variation follows the position through the simulator's grid; a cut-short grid gives none.
TEST(FlightModelMagvar, FromTheSimulatorsGrid) {
    std::string path = std::string(JEXA_SOURCE_DIR) + "/data/Simulator/Scenery/BASE/Scenery/magdec.bgl";
    fm::MagvarGrid grid;
    ASSERT_TRUE(grid.load(path.c_str()));
    EXPECT_NEAR(grid.at(kKseaLat, kKseaLon), 15.0, 1.5);   // Seattle: some 15 degrees east
    EXPECT_NEAR(grid.at(0.0, 180.0), grid.at(0.0, -180.0), 1e-9);
    EXPECT_TRUE(std::isfinite(grid.at(90.0, 0.0)));
    Flight f = level_at(5000, 250);
    f.model.set_magvar_grid(&grid);
    EXPECT_NEAR(f.model.environment().magvar_deg, grid.at(kKseaLat, kKseaLon), 1e-9);

    std::string cut = testing::TempDir() + "/magdec_cut.bgl";
    FILE* out = std::fopen(cut.c_str(), "wb");
    ASSERT_NE(out, nullptr);
    std::fwrite("short", 1, 5, out);
    std::fclose(out);
    fm::MagvarGrid none;
    EXPECT_FALSE(none.load(cut.c_str()));
    EXPECT_EQ(none.at(kKseaLat, kKseaLon), 0.0);
}

}  // namespace

namespace {

// Metres the aircraft moved from a point, along a bearing (true degrees) and across it (positive to the right).
struct Moved {
    double along, across;
};
Moved moved_from(const fm::FlightModel& m, double lat0, double lon0, double bearing) {
    constexpr double kR = 6371008.8;
    double north = (m.state().lat_deg - lat0) * kDeg * kR;
    double east = (m.state().lon_deg - lon0) * kDeg * kR * std::cos(lat0 * kDeg);
    double b = bearing * kDeg;
    return {north * std::cos(b) + east * std::sin(b), -north * std::sin(b) + east * std::cos(b)};
}

}  // namespace

// The simulator's tug: its key brings it pushing the aircraft tail first along the heading at a walking pace,
// the stop key ends it, and the aircraft comes to rest behind it; the tokens follow.
TEST(FlightModelPushback, TheTugPushesTailFirstAtItsSpeedAndStops) {
    fake::Sim sim;
    Flight f = parked();
    f.model.set_engines(false);
    sim.flight_model = &f.model;
    const double lat0 = f.model.state().lat_deg, lon0 = f.model.state().lon_deg;
    sim.fly_frame();
    EXPECT_EQ(sim.aircraft_vars["PUSHBACK STATE|Enum|0"], 3.0);
    f.model.key_event(66483, 1);
    for (int i = 0; i < 18 * 20; ++i) sim.fly_frame();
    EXPECT_EQ(sim.aircraft_vars["PUSHBACK STATE|Enum|0"], 0.0);
    EXPECT_NEAR(sim.tokens[832], 1.0, 1e-9);     // ground speed, m/s
    EXPECT_DOUBLE_EQ(sim.tokens[86], 160.0);     // the heading holds
    Moved m = moved_from(f.model, lat0, lon0, 340.0);
    EXPECT_NEAR(m.along, 19.0, 0.1);             // 20 s at 1 m/s, less the metre taking up the speed
    EXPECT_NEAR(m.across, 0.0, 0.01);
    EXPECT_NEAR(sim.tokens[71], f.model.state().lat_deg * 40007000.0 / 360.0, 1e-6);

    f.model.key_event(66533, 1);
    for (int i = 0; i < 18 * 10; ++i) sim.fly_frame();
    EXPECT_EQ(sim.aircraft_vars["PUSHBACK STATE|Enum|0"], 3.0);
    EXPECT_EQ(sim.tokens[832], 0.0);
    EXPECT_NEAR(moved_from(f.model, lat0, lon0, 340.0).along, 20.0, 0.1) << "a metre to come to rest";
    EXPECT_TRUE(f.model.state().on_ground);
}

// The turn keys swing the tail while the tug pushes (tail left: the nose comes round to the right) at the
// tug's radius; without a tug they do nothing, and the tug's own key sends it away again.
TEST(FlightModelPushback, TurnKeysSwingTheTailAndTheTugKeyToggles) {
    struct Case {
        uint32_t key;
        int state;
        double turn_deg;   // in 10 s at 1 m/s on a 12 m radius
    } cases[] = {{65538, 1, 47.75}, {65539, 2, -47.75}};
    for (const Case& c : cases) {
        Flight f = parked();
        f.model.set_engines(false);
        f.model.key_event(c.key, 1);
        EXPECT_EQ(f.model.state().pushback, 3) << "no tug to steer";
        f.model.key_event(66483, 1);
        f.run(2);   // up to speed
        f.model.key_event(c.key, 1);
        EXPECT_EQ(f.model.state().pushback, c.state);
        f.run(10);
        EXPECT_NEAR(heading_change(160.0, f.model.heading_true_deg()), c.turn_deg, 0.3) << c.key;
        f.model.key_event(66483, 1);
        EXPECT_EQ(f.model.state().pushback, 3) << "toggled away";
        f.run(5);
        EXPECT_EQ(f.model.ground_speed(), 0.0);
    }
    Flight air = level_at(5000, 250);
    air.model.key_event(66483, 1);
    EXPECT_EQ(air.model.state().pushback, 3) << "no tug in the air";
}

// The altimeter settings the module reads back: standard until set, the module's set-data in hPa or inHg on
// its own altimeter only, the knob events a 0.01 inHg step, STD the standard setting; a setting beyond the
// window stops at its end and an event for no altimeter changes nothing.
TEST(FlightModelFakeSim, AltimeterSettingsFollowTheModulesWritesAndEvents) {
    struct Case {
        const char* what;
        uint32_t define;   // 0: none
        double value;
        uint32_t event;    // 0: none
        int32_t event_value;
        double hpa[4];
    } cases[] = {
        {"untouched", 0, 0, 0, 0, {1013.25, 1013.25, 1013.25, 1013.25}},
        {"captain in hPa", 4, 1000.0, 0, 0, {1013.25, 1000.0, 1013.25, 1013.25}},
        {"standby in inHg", 9, 29.50, 0, 0, {1013.25, 1013.25, 1013.25, 29.50 * 33.8638866667}},
        {"first officer beyond the window", 5, 2000.0, 0, 0, {1013.25, 1013.25, 1084.0, 1013.25}},
        {"captain up a step", 0, 0, 65883, 1, {1013.25, 1013.25 + 0.338638866667, 1013.25, 1013.25}},
        {"first officer in hPa then STD", 5, 990.0, 66846, 2, {1013.25, 1013.25, 1013.25, 1013.25}},
        {"standby down from 1000", 6, 1000.0, 65884, 3, {1013.25, 1013.25, 1013.25, 1000.0 - 0.338638866667}},
        {"no such altimeter", 0, 0, 65883, 7, {1013.25, 1013.25, 1013.25, 1013.25}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fake::Sim sim;
        Flight f = parked();
        sim.flight_model = &f.model;
        if (c.define) f.model.set_data(c.define, c.value);
        if (c.event) f.model.key_event(c.event, c.event_value);
        sim.fly_frame();
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(sim.aircraft_vars["KOHLSMAN SETTING MB|Millibars|" + std::to_string(i)], c.hpa[i], 1e-6) << i;
            EXPECT_NEAR(sim.aircraft_vars["KOHLSMAN SETTING HG|inHg |" + std::to_string(i)], c.hpa[i] / 33.8638866667,
                        1e-6) << i;
        }
    }
}
