// One turbofan: lever to N1 with the spool lag, N2, EGT, thrust with density and Mach lapse, fuel flow.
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

// The N1 the lever asks for (idle when reverse is idle).
double lever_n1(const AircraftType& type, double lever);
// Thrust fraction of the static thrust at an N1.
double thrust_fraction(const AircraftType& type, double n1);
// The N1 that gives a thrust fraction (inverse of thrust_fraction).
double n1_for_thrust_fraction(const AircraftType& type, double fraction);
double thrust_lapse(double density_ratio, double mach);

void engine_step(const AircraftType& type, Engine* e, double dt, double density_ratio, double mach, double oat_c,
                 bool fuel_available);
// Running at once at the lever's N1.
void engine_set_running(const AircraftType& type, Engine* e, bool running, double density_ratio, double mach);

}  // namespace fm
