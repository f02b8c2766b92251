// One turbofan as the simulator runs it: lever to N1 by its engine tables with the spool lag, N2, EGT, net
// thrust, fuel flow.
#pragma once
#include "host/aircraft_type.h"

namespace fm {

struct Engine {
    double lever = 0.0;        // -1 (full reverse) .. 1
    double n1 = 0.0, n2 = 0.0; // percent
    double egt_c = 15.0;
    double thrust_n = 0.0;
    double fuel_flow_kg_s = 0.0;
    bool running = false;
    bool starter = false;      // starter engaged, fuel not yet on
    bool fuel_on = false;
    int selector = 0;          // the tank the engine draws from as the simulator shows it: 2 left, 3 right, 6 centre
    bool fuel_valve = true;    // the simulator's engine fuel valve, toggled by its key event
    double start_s = 0.0;      // time on the starter with fuel, towards idle
};

// The condition the engine runs in.
struct EngineAir {
    double density_ratio;    // to the standard sea-level density
    double pressure_ratio;   // static pressure to the standard sea-level pressure
    double mach;
    double oat_c;
};

// The steady N1 a lever position gives at the condition; reverse levers by their magnitude.
double lever_n1(double lever, const EngineAir& air);
// Net thrust (N) at an N1: the gross thrust less the ram drag of the intake's air; negative at idle when fast.
double net_thrust(const AircraftType& type, double n1, const EngineAir& air);
// The lever (0..1) that gives this net thrust (N) per engine.
double lever_for_net_thrust(const AircraftType& type, double newtons, const EngineAir& air);

void engine_step(const AircraftType& type, Engine* e, double dt, const EngineAir& air, bool fuel_available);
// Running at once at the lever's N1.
void engine_set_running(const AircraftType& type, Engine* e, bool running, const EngineAir& air);

}  // namespace fm
