// The FMC's share of each change of flight phase that the phase logic (autoflight/flight_phase) makes, and of
// its end-of-flight reset.
#pragma once

// The thrust reduction height is reached: CLB; with the automatic reduction the takeoff limit is asked to end.
void fmc_phase_climb();
// The cruise altitude is captured: CRZ with the cruise N1 limit; an engine-out climb speed mode carries on.
void fmc_phase_cruise();
// The top of descent is reached: DES, and both FMCs recompute.
void fmc_phase_descent();

// The end of a flight, in the reset's order: the guidance values and the phase, then the active route and its
// offsets, then (option ResetPERF) the PERF INIT entries and the transition altitudes.
void fmc_flight_end_guidance();
void fmc_flight_end_route();
void fmc_flight_end_perf();

// A company route is loading into a route (the manager's request): no route is active, and the phase is the
// preflight's.
void fmc_company_route_loading();
