// The navigation receivers' power, failure and self-test states, and the detuning of the simulator's NAV radios
// while a receiver is dead.
#pragma once

// VOR, MMR, DME and radio altimeters: the first section of the navigation radio step.
void nav_receivers_step();
// ADF: the first section of the ADF panel step.
void adf_receivers_step();
