// What the alerts step shows and keeps between frames: the warning and annunciator lights (0 off, 1 dim,
// 2 bright; a push-button light adds 3 while its button is held), the aural power, the lights test and the
// radio-altitude gates the traffic logic reads. Records only: the panels, the virtual cockpit and the state
// export read them.
#pragma once
#include <cstdint>

constexpr int kAlertSides = 2;
extern uint8_t g_fire_warn_lights[kAlertSides];
extern uint8_t g_master_caution_lights[kAlertSides];
extern uint8_t g_system_annunciator_lights[12];
extern uint8_t g_takeoff_config_lights[kAlertSides];
extern uint8_t g_cabin_altitude_lights[kAlertSides];
// The FDR OFF and MAINT press-to-test lights.
extern uint8_t g_fdr_off_test_light, g_maint_test_light;

extern uint8_t g_aural_unpowered;     // the aural warning module has no power: no horn sounds or starts
extern uint8_t g_lights_test_active;  // the lights test switch went to TEST; MASTER CAUTION ends it early
extern uint8_t g_lights_test_latch;
extern uint8_t g_cabin_altitude_horn;   // the cabin altitude horn sounds: ALT HORN CUTOUT silences it

// Below a radio altitude, with a margin before each clears.
extern uint8_t g_tcas_below_1550, g_tcas_below_1100, g_tcas_below_1000, g_tcas_below_500;

// The alerts step's own timers, updates, -1 idle.
extern int32_t g_fuel_alert_delays[2];     // the two delayed fuel conditions, 180 while absent
extern int32_t g_flap_device_timer;        // 18 while the flap devices are in position
extern int32_t g_gear_lever_timer;         // 215 while the gear lever is down
extern int32_t g_gear_horn_hold;           // 18 from a horn's start
extern uint8_t g_awm_tests_active;         // bit 0 and bit 1: the aural warning module's two tests
extern int32_t g_awm_clacker_timer;        // 71 from the end of the tests
