// The autoflight alert lights (A/P and A/T disconnect, FMC alert; one of each per pilot), their test switch
// and press-to-reset buttons, the autopilot disconnect aural, the airspeed-deviation alert and the altitude
// alert with its horn.
//
// Light states (per side): the A/P light g_ap_disc_warning, the A/T light g_at_disc_warning (0 off, 1 amber
// flashing, 2 red flashing, 3 amber steady, 4 red steady) and the FMC light g_cdu_msg_lamp (0 off, 1 amber
// flashing, 2 amber steady). The disconnect warning itself is g_ap_disc_aural, the count of aural plays since
// it began g_ap_disc_timer.
#pragma once
#include <cstdint>

// What the lights show, for the cockpit model and the SDK block: 0 off, 1 amber, 2 amber bright, 3 red,
// 4 red bright.
extern uint8_t g_ap_light_out[2], g_at_light_out[2], g_fmc_light_out[2];
extern uint8_t g_afds_annunciator_power[2];
extern uint8_t g_at_speed_alert[2];    // the airspeed-deviation alert latch
extern uint8_t g_fmc_alert_latch[2];   // the FMC-failure latch
extern int32_t g_ap_disc_hold;         // updates since the aural's play position last moved, from 3 down

// The airspeed the A/T deviation alert compares with, in knots.
double at_deviation_target();
