// Records that the electrical step and the failure scheduler read (or, for the autoflight's power
// interrupts, write), under their owners' names and meanings.
#pragma once
#include <cstdint>

#include "sim/sim_mirror.h"   // g_indicated_altitude, g_radio_altitude

// FMC takeoff data (knots; -1.0 while not computed), the pilot-entered flags, gross weight (kg, -1.0 not
// entered), takeoff flap (-1 not entered) and the thrust-reduction altitude (ft).
extern double g_v1, g_vr, g_v2;
extern uint8_t g_v1_set, g_vr_set, g_v2_set;
extern double GR_WT;
extern int32_t TO_FLAP;
extern int32_t THR_REDUCTION;

// APU: 1 while starting, 2 while running with its generator usable.
extern int32_t g_apu_state;

// Lights test switch (the lights panel's control): 0 TEST, 1 BRT, 2 DIM.
extern uint8_t Lights_Test_Status;
