// The exterior model's moving airframe and cabin: the steps the exterior step calls at their places in its
// order, and the state they keep. A forced pass advances nothing: it writes what the last step left.
#pragma once
#include <cstdint>

#include "animation/animation_step.h"
#include "animation/vc/vc_channel.h"

// Surfaces, flaps, cowls, reversers, gear and steering, wing flex, radome, tail skid, ram-air doors, outflow
// valve, wipers and the APU inlet door.
void exterior_airframe_update(AnimationPass pass);
// Brake pressure, tyre temperatures and smoke.
void exterior_brakes_update(AnimationPass pass);
// Engines running and the fire effects.
void exterior_engines_update(AnimationPass pass);

// Window shades, doors, service doors and the airstair with the gear.
void exterior_openings_update(AnimationPass pass);
// The cabin light's phase and level, and the cargo-hold lights.
void exterior_cabin_light_update(AnimationPass pass);
// The door-area lights and the safety straps.
void exterior_door_lights_update(AnimationPass pass);
// The forward emergency exit light and the 3-D cockpit's passenger-sign pairs.
void exterior_signs_update(AnimationPass pass);
// A click on shade 1..15 of a side (0 left, 1 right); refused while the shades are held open.
void exterior_shade_click(int32_t side, int32_t shade);

// Oscillator of the wing flex: taxi bumps on the ground, turbulence in the air.
struct WingFlex {
    double intensity = 0.0;   // turbulence, 0..1
    uint8_t turbulent = 0;
    double pos_mean = 0.0, neg_mean = 0.0;
    double offset = 0.0, amplitude = 0.0, step_factor = 1.0, decay = 1.0;
    int32_t hold = -1;
};
// A wiper's sweep: position 0..100, outbound or returning, the intermittent pause.
struct WiperSweep {
    double position = 0.0;
    int32_t returning = 0;
    int32_t timer = 0;
    int32_t held = 0;
};
struct ExteriorAirframe {
    VcChannel spoilers[12];
    VcChannel ailerons[2], aileron_tabs[2], rudder, stabilizer[2], stabilizer_shake[2];
    VcChannel elevators[2], elevator_tabs[2], te_flaps[2], le_flaps[2], le_slats[2], reverse_flow[2];
    VcChannel fan_cowls[4], reverser_cowls[4];
    uint8_t fan_cowl_open[4] = {}, reverser_cowl_open[4] = {};   // no writer yet: the cowls stay shut
    double gear_mirror_prev[3] = {};   // the simulator's gear positions of the update before
    VcChannel reversers[2], gear[3], steering, wings[2], radome, tail_skid, ram_doors[4], outflow;
    uint8_t tail_skid_extended = 0;
    VcChannel wipers[2];
    WiperSweep wiper[2];
    VcChannel apu_inlet, brake_pressure[2], tyres[4], smoke[4], engines[2], fire[3];
    WingFlex flex;
};
extern ExteriorAirframe g_exterior_airframe;

// Samples of the load factor less 1/cos(bank) that the wing flex's turbulence reads, newest last.
constexpr int kLoadDeviationSamples = 100;
extern double g_load_deviation[kLoadDeviationSamples];

constexpr int kShadesPerSide = 50;
constexpr int kClickableShades = 15;
struct CabinShade {
    double target;    // 0 open, 100 closed
    double current;   // -1 takes the target at once
    VcChannel channel;
};
extern CabinShade g_cabin_shades[2][kShadesPerSide];
extern uint8_t g_shade_clicks[2][kClickableShades];   // 0 none, 1 open asked, 2 closed asked
extern int32_t g_shades_locked;                        // 1 while held open for takeoff or landing
extern int32_t g_shade_timer;                          // updates to the next sun step

// 0 off (no power), 1 ground, 2 takeoff, 3 climb, 4 cruise, 5 descent, 6 approach, 7 after landing; -1 unset.
extern int32_t g_cabin_light_phase;
extern double g_cabin_light_reference;   // feet: where the phase began, or the approach's lowest
extern double g_cabin_light_level;       // the light's target, 0..1
extern double g_cabin_light;             // the light now

struct ExteriorCabin {
    VcChannel doors[13], service_doors[16], airstair_with_gear, cabin_light, cargo_lights[2];
    VcChannel door_lights[13], straps[4], exit_light, signs[4];
    double light_rate = 0.05;   // this update's cabin-light rate, which the door lights follow
};
extern ExteriorCabin g_exterior_cabin;

// The doors' safety straps are the ground items' (animation/exterior/exterior_records.h).
