// The APU's fuel: what it burns and the tank it burns from.
#pragma once

// The pumps and crossfeed valve as the APU's feed sees them.
struct ApuFeed {
    bool center_left = false;    // the centre tank's left pump delivers
    bool center_right = false;
    bool left_main = false;      // one of the left main tank's pumps delivers
    bool right_main = false;
    bool crossfeed_open = false;
};

// Kilograms burned in one second of simulated time: the altitude's rate, raised by the load's EGT, times
// the simulation rate once (a burn step stands for rate seconds).
double apu_fuel_burn_kg(double altitude_ft, double load_egt, double rate);
// 0 centre, 1 left main, 2 right main; -1 when no tank feeds the APU (the left main feeds it by suction while
// it holds fuel).
int apu_source_tank(const ApuFeed& feed);
