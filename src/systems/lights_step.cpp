// The passenger signs and lights steps.
#include "systems/lights.h"
#include "base/load_values.h"
#include "base/numeric.h"

#include <cmath>

#include "animation/animation.h"
#include "animation/vc/vc_misc_state.h"
#include "controls/display_controls_records.h"
#include "controls/keys/key_event_records.h"
#include "controls/systems_panels/levers.h"
#include "systems/lever_records.h"
#include "controls/systems_panels/lights_panel_records.h"
#include "controls/panel_steps.h"
#include "sim/key_echoes.h"
#include "sim/gauge_api.h"
#include "sim/key_event_ids.h"
#include "sim/module_context.h"
#include "sim/sim_mirror.h"
#include "sim/sim_state.h"
#include "state/options.h"
#include "systems/electrical.h"
#include "systems/flaps.h"
#include "systems/gear.h"
#include "systems/lamp_level.h"
#include "systems/oxygen.h"
#include "systems/panel_lighting.h"
#include "systems/system_steps.h"

namespace {

// The last-three-updates flash window in the header starts at 24 and relies on the cycle ending at
// 26, so the two must change together.
constexpr int32_t kFlashPhases = 27;   // strobe and beacon phase counters 0..26

// Whether each light was lit in the previous update, which tells one just switched on from one
// already partway through its cycle.
uint8_t g_strobes_were_lit, g_beacon_was_lit;

// A closed breaker on a dead bus counts as no power, and so does an open breaker on a live one.
bool powered(int breaker, int bus) { return g_circuit_breakers[breaker] && g_bus_powered[bus]; }

uint8_t sign_value(uint8_t sw, bool power, bool masks) {
    if (!power) return 0;
    switch (sw) {
    case 1: return g_gear_lever == 1 || g_te_flap_left != 0.0 || g_te_flap_right != 0.0 || masks;
    case 2: return 1;
    default: return 0;
    }
}

// Each sign has two feeds with their own breaker and bus, and both depend on the common chime
// breaker as well. Losing one feed darkens only its half of the cabin; losing the common one
// darkens everything.
void signs() {
    const bool common = powered(kBrkPassengerSignsChime, kBusDc1Section722);
    for (int i = 0; i < 2; ++i) {
        const int bus = i == 0 ? kBusXfer1Sub649B : kBusXfer2Sub347B;
        const bool no_smoking = common && powered(i == 0 ? kBrkNoSmoking1 : kBrkNoSmoking2, bus);
        const bool belts = common && powered(i == 0 ? kBrkFastenBelts1 : kBrkFastenBelts2, bus);
        g_no_smoking_sign[i] = sign_value(No_Smoking_Switch_Status, no_smoking, false);
        // Only the belts sign is told of the deployed oxygen masks; the no smoking sign gets false
        // above.
        g_fasten_belts_sign[i] = sign_value(Fasten_Belts_Switch_Status, belts, g_passenger_oxygen_deployed != 0);
    }
}

// The simulator's exterior light switches taken once, as the module's own starts to drive them.
void import_simulator_lights() {
    // A lit landing light maps to 2, steady on, because 1 is the alternate flash position.
    Landing_Light_1_Switch_Status = Landing_Light_2_Switch_Status = tok(kTokLandingLights) != 0.0 ? 2 : 0;
    Taxi_Light_Switch_Status = tok(kTokTaxiLights) != 0.0;
    Logo_Light_Switch_Status = tok(kTokLogoLights) != 0.0;
    Anti_Collision_Light_Switch_Status = tok(kTokBeaconLights) != 0.0;
    Wing_Light_Switch_Status = tok(kTokWingLights) != 0.0;
    // Strobes are tested first because position 0 lights both strobes and position lights: strobes
    // on gives 0, position lights alone 2, neither 1, which is off.
    Position_Light_Switch_Status = tok(kTokStrobeLights) != 0.0 ? 0 : tok(kTokNavLights) != 0.0 ? 2 : 1;
}

// One live bus of the five is enough for lit gauges. The time of day is considered only while
// SimConnect is open; otherwise the gauges count as lit whenever there is power.
void gauge_lighting() {
    bool any = false;
    for (int bus : {kBusDc1, kBusDc2, kBusBatterySection884, kBusBatterySection885, kBusBatterySection871})
        any = any || g_bus_powered[bus];
    if ((g_simconnect_open && g_time_of_day == 1) || !any)
        g_gauge_lighting_mode = GaugeLighting::kNone;
    else
        g_gauge_lighting_mode = tok(kTokPanelLights) != 0.0 ? GaugeLighting::kLitPanelLightsOn : GaugeLighting::kLit;
}

// A toggling event that brings the simulator's light to the lit state, with its echo flag.
void mirror_toggle(bool lit, int32_t token, uint32_t event, KeyEcho echo) {
    // A toggle carries no wanted state, so one sent while both sides agree would turn the
    // simulator's light the wrong way.
    if (lit == (tok(token) != 0.0)) return;
    key_echo_answer(echo, event, 0);
}
// A setting event carrying the wanted state.
void mirror_set(bool lit, int32_t token, uint32_t event, KeyEcho echo) {
    if (lit == (tok(token) != 0.0)) return;
    key_echo_answer(echo, event, lit ? 1 : 0);
}

// The first lit update is phase 0 and later ones count 1 to 26, then 0 again. Going dark resets
// the phase, so a light switched on again starts a full cycle. was_lit must be read before it is
// overwritten, or the first lit update would already be phase 1.
void flash_phase(bool lit, uint8_t& was_lit, int32_t& phase) {
    phase = !lit ? 0 : was_lit ? (phase + 1) % kFlashPhases : 0;
    was_lit = lit;
}

// Landing outranks taxi when both are lit on one side.
LightBeam beam(uint8_t landing_on, uint8_t taxi_on) {
    return landing_on ? LightBeam::kLanding : taxi_on ? LightBeam::kTaxi : LightBeam::kNone;
}

// Works out the module's own lights from switches and power first, then brings the simulator's
// landing and taxi lights into line with them.
void landing_and_taxi_lights() {
    // Without the option the switch itself is moved from flash to steady, so the flash test below
    // never meets a 1.
    if (!g_options.LandingLlightAlternateFlash) {
        if (Landing_Light_1_Switch_Status == 1) Landing_Light_1_Switch_Status = 2;
        if (Landing_Light_2_Switch_Status == 1) Landing_Light_2_Switch_Status = 2;
    }
    // A cycle of 48 ticks, with the sides half a cycle apart: left lit on ticks 0 to 3, right on
    // 24 to 27. Tick 100 gives 4, just past the left flash; tick 120 gives 24, the start of the
    // right one.
    const int32_t t = static_cast<int32_t>(saturate_to_i64(g_tok_tick18.value.n) % 48);
    const bool flash_l = t < 4, flash_r = t >= 24 && t <= 27;
    const bool left = powered(kBrkLandingTaxiLightsL, kBusXfer1Section791);
    const bool right = powered(kBrkLandingTaxiLightsR, kBusXfer2Section866);
    auto landing = [](uint8_t sw, bool flash) { return sw == 2 || (sw == 1 && flash); };
    g_landing_light_l_on = left && landing(Landing_Light_1_Switch_Status, flash_l);
    g_landing_light_r_on = right && landing(Landing_Light_2_Switch_Status, flash_r);
    // With the automatic option the taxi light needs the nose gear both out of the up position and
    // locked, so it stays dark during gear travel.
    const bool nose_down = g_gear_nose_not_up[0] && g_gear_nose_locked[0];
    const bool taxi = Taxi_Light_Switch_Status == 1 && (!g_options.AutoOffTaxiLlight || nose_down);
    g_taxi_light_l_on = left && taxi;
    g_taxi_light_r_on = right && taxi;
    // The turnoff lights share the landing and taxi breakers but ignore the gear and the automatic
    // option.
    g_turnoff_light_l_on = left && Runway_Turnoff_Light_1_Switch_Status != 0;
    g_turnoff_light_r_on = right && Runway_Turnoff_Light_2_Switch_Status != 0;

    const bool taxi_lit = g_taxi_light_l_on || g_taxi_light_r_on;
    // A taxi light on either side holds the simulator's landing light off. With both switches on,
    // the simulator shows only its taxi light, while the module's own landing flags and beam state
    // still say landing.
    const bool landing_lit = (g_landing_light_l_on || g_landing_light_r_on) && !taxi_lit;
    const double landing_token = tok(kTokLandingLights);
    // Separate on and off events are used here, sent only while the token differs from the wanted
    // value. In alternate flash landing_lit changes with the flashes, so the simulator is made to
    // follow them.
    if (landing_lit && landing_token != 1.0) {
        key_echo_answer(KeyEcho::kLandingLights, key_event::kLandingLightsOn, 1);
    } else if (!landing_lit && landing_token != 0.0) {
        key_echo_answer(KeyEcho::kLandingLights, key_event::kLandingLightsOff, 1);
    }
    // The turnoff lights have no simulator light of their own here, so either one also lights the
    // taxi light.
    mirror_toggle(taxi_lit || g_turnoff_light_l_on || g_turnoff_light_r_on, kTokTaxiLights,
                  key_event::kTaxiLightsToggle, KeyEcho::kTaxiLights);
    g_light_beam_state[0] = beam(g_landing_light_l_on, g_taxi_light_l_on);
    g_light_beam_state[1] = beam(g_landing_light_r_on, g_taxi_light_r_on);
}

void airframe_lights() {
    g_logo_light_on = powered(kBrkLogoLights, kBusXfer1Section793) && Logo_Light_Switch_Status != 0;
    // The switch has strobe and position at 0, off at 1 and position only at 2, so everything but
    // 1 lights the position lights.
    const bool position = Position_Light_Switch_Status != 1;
    g_position_light_on[0] = g_position_light_on[1] =
        powered(kBrkPositionLightsWing, kBusGndSvc1Section780) && position;
    g_position_light_on[2] = powered(kBrkPositionLightsTail, kBusGndSvc1Section780) && position;
    const bool strobe = Position_Light_Switch_Status == 0;
    g_strobe_light_on[kStrobeWinglets] = powered(kBrkStrobeLightsWinglets, kBusGndSvc1Section780) && strobe;
    g_strobe_light_on[kStrobeTail] = powered(kBrkStrobeLightsTail, kBusGndSvc1Section780) && strobe;
    const bool strobes = g_strobe_light_on[0] || g_strobe_light_on[1];
    // Winglet and tail strobes share one phase, which runs while either is lit. The call is made
    // when both are dark too, since that is what resets the phase.
    flash_phase(strobes, g_strobes_were_lit, g_strobe_phase);
    g_beacon_light_on = powered(kBrkBeaconLights, kBusXfer1Section791) && Anti_Collision_Light_Switch_Status == 1;
    flash_phase(g_beacon_light_on, g_beacon_was_lit, g_beacon_phase);
    g_wing_light_on = powered(kBrkWingLights, kBusGndSvc1Section780) && Wing_Light_Switch_Status == 1;

    // The simulator follows the powered result and not the switch, so a light that loses its bus
    // also goes out there.
    mirror_toggle(g_logo_light_on, kTokLogoLights, key_event::kLogoLightsToggle, KeyEcho::kLogoLights);
    mirror_toggle(g_position_light_on[0] || g_position_light_on[1] || g_position_light_on[2], kTokNavLights,
                  key_event::kNavLightsToggle, KeyEcho::kNavLights);
    mirror_set(strobes, kTokStrobeLights, key_event::kStrobesSet, KeyEcho::kStrobes);
    mirror_toggle(g_beacon_light_on, kTokBeaconLights, key_event::kBeaconToggle, KeyEcho::kAntiCollisionLights);
    mirror_set(g_wing_light_on, kTokWingLights, key_event::kWingLightsToggle, KeyEcho::kWingLights);

    const bool well = powered(kBrkWheelWellLights, kBusGndSvc2Section856);
    g_wheel_well_light_on = well && Wheel_Well_Light_Switch_Status == 1;
    // An external value of 1 lights the nose gear light whatever the cockpit switch says, 0 hands
    // it to that switch, and other values keep it dark. All of it needs the wheel well supply.
    g_nose_gear_light_on =
        well && (g_ext_nose_gear_light == 1 || (Wheel_Well_Light_Switch_Status == 1 && g_ext_nose_gear_light == 0));
}

double level(bool power, double value) { return power ? value : 0.0; }
// Knob settings run in twentieths of full brightness: 20 gives 1.0 and 5 gives 0.25. The divisor
// is a double, as integer division would lose every step below 20.
double twentieths(int32_t v) { return v / 20.0; }

// Nearly every output here is its knob's setting gated by breaker and bus; the exceptions are the
// outputs that fall back to standby power and then ignore their knob.
void cockpit_lighting() {
    // Both window breakers and the bus feed the whole overhead panel, so opening either darkens
    // all six outputs.
    const bool overhead = g_circuit_breakers[kBrkAltWindows1] && g_circuit_breakers[kBrkAltWindows2] &&
                          g_bus_powered[kBusXfer2Section867];
    // Outputs 1 and 2 share one breaker and go dark together.
    const int overhead_breakers[6] = {kBrkOverheadPanelLights, kBrkAltWindows3,           kBrkAltWindows3,
                                      kBrkOverheadPanelLights2, kBrkOverheadPanelLights3, kBrkOverheadPanelLights4};
    for (int i = 0; i < 6; ++i)
        g_overhead_panel_light[i] =
            level(overhead && g_circuit_breakers[overhead_breakers[i]], twentieths(OVHT_Panel_Light_Control_Status));
    g_cb_panel_light = level(powered(kBrkCbPanelLights, kBusXfer2Sub347B), twentieths(CB_Light_Control_Status));
    // The middle switch position is off: 0 gives 1, 1 gives 0, 2 gives 2. The limit in the
    // condition keeps larger values from reading past the table and leaves the light dark.
    const int32_t dome[3] = {1, 0, 2};
    g_dome_light = powered(kBrkDomeLights, kBusBatterySection871) && Dome_Light_Switch_Status <= 2
                       ? dome[Dome_Light_Switch_Status] : 0;
    g_capt_panel_light =
        level(powered(kBrkCaptPanelLights, kBusDc1Section763), twentieths(CAPT_Main_Panel_Light_Switch_Status));
    g_fo_panel_light = level(powered(kBrkFoPanelLights, kBusDc2Section797), twentieths(FO_Main_Panel_Light_Switch_Status));

    const bool background = powered(kBrkBackgroundLights, kBusXfer2Section867);
    if (background) {
        g_background_light_raw = Main_Background_Panel_Light_Switch_Status;
        g_background_light = twentieths(g_background_light_raw);
    } else {
        // On the standby feed the knob has no effect: the light is either full, raw 20 and level
        // 1.0, or dark.
        const bool standby = powered(kBrkBackgroundLightsStandby, kBusAcStandbyB);
        g_background_light_raw = standby ? 20 : 0;
        g_background_light = standby ? 1.0 : 0.0;
    }
    // The flood light uses the normal background supply only, so it goes dark when the background
    // lights change over to standby.
    g_afds_flood_light_raw = background ? AFDS_Flood_Panel_Light_Switch_Status : 0;
    g_afds_flood_light = twentieths(g_afds_flood_light_raw);

    const bool aft = powered(kBrkAftElectronicsLights, kBusXfer2Sub347B);
    const int aft_breakers[5] = {kBrkAftElectronicsLights1, kBrkAftElectronicsLights2, kBrkAftElectronicsLights3,
                                 kBrkAftElectronicsLights4, kBrkAftElectronicsLights5};
    for (int i = 0; i < 5; ++i)
        g_aft_electronics_light[i] =
            level(aft && g_circuit_breakers[aft_breakers[i]], twentieths(Aft_Electronics_Panel_Light_Switch_Status));
    // The further outputs repeat breakers 494, 493, 495 and 496, or light fully on standby power.
    const int repeats[4] = {4, 3, 2, 0};
    const bool standby = powered(kBrkStandbyLights, kBusAcStandbySection348);
    for (int i = 0; i < 4; ++i)
        g_aft_electronics_light[5 + i] = aft ? g_aft_electronics_light[repeats[i]] : standby ? 1.0 : 0.0;
    g_aft_electronics_flood_light =
        level(powered(kBrkAftElectronicsFlood, kBusXfer2Sub347B), twentieths(Aft_Electronics_Flood_Light_Switch_Status));

    // This one supply serves the map and chart lights of both pilots and the first two reading
    // lights.
    const bool map_chart = powered(kBrkMapChartLights1, kBusXfer1Sub649B);
    const uint8_t map_pull[2] = {CAPT_Map_Light_PushPull_Switch_Status, FO_Map_Light_PushPull_Switch_Status};
    const uint8_t chart_pull[2] = {CAPT_Chart_Light_PushPull_Switch_Status, FO_Chart_Light_PushPull_Switch_Status};
    // A light needs its push-pull switch at 1 as well as a knob setting above zero.
    for (int s = 0; s < 2; ++s) {
        g_map_light_level[s] = level(map_chart && map_pull[s] == 1, twentieths(g_map_light[s]));
        g_chart_light_level[s] = level(map_chart && chart_pull[s] == 1, twentieths(g_chart_light[s]));
    }
    // As with the dome light the middle position is off; 0 gives half brightness and 2 full.
    const double compass[3] = {0.5, 0.0, 1.0};
    g_compass_light = powered(kBrkCompassLight, kBusBatterySection871) && Compass_Light_Switch_Status <= 2
                          ? compass[Compass_Light_Switch_Status] : 0.0;
    const bool reading_fwd = map_chart, reading_aft = powered(kBrkMapChartLights2, kBusXfer2Sub347B);
    for (int i = 0; i < 4; ++i)
        g_reading_light_level[i] = level(i < 2 ? reading_fwd : reading_aft, g_reading_light_switch[i] * 0.25);
    // This is the standby lights supply read before the aft outputs, not the background lights'
    // standby feed, whose variable ends with its own branch.
    g_standby_lighting[0] = g_standby_lighting[1] = standby;
}

// Position 3 lights the exit lights with or without power. Position 2 is armed: dark while the DC
// bus is live, lit once it fails. The not-armed warning needs that same power, so with the bus
// dead it stays dark even in an unarmed position.
void emergency_exit_lights() {
    const bool power = powered(kBrkEmergencyExitLights, kBusDc1Section722);
    const int32_t sw = g_emergency_light_position;
    g_emer_exit_lights_on = sw == 3 || (sw == 2 && !power);
    g_emer_exit_not_armed = power && sw != 2;
    g_emer_exit_not_armed_lamp = lamp_level(power, g_emer_exit_not_armed || button_held(g_not_armed_light));
}

}  // namespace

void update_passenger_signs() {
    g_lights_test_timer = Lights_Test_Status == 0 ? g_lights_test_timer + 1 : 0;
    // Both lamps are at 0 while the panel timers step runs and get their real level further down.
    g_lock_fail_lamp = g_auto_unlk_lamp = 0;
    passenger_signs_panel_timers_step();
    signs();
    // Either of the two lamp feeds keeps these lit, provided the forward panel breaker is closed.
    const bool door_lamps = g_circuit_breakers[kBrkForwardPanelLamps] &&
                            (powered(kBrkLampsFeedA, kBusDc1Section763) || powered(kBrkLampsFeedB, kBusDc2Section797));
    // No system condition enters here, so these two lamps light only when pressed or in the lights
    // test.
    g_lock_fail_lamp = lamp_level(door_lamps, button_held(g_lock_fail_light));
    g_auto_unlk_lamp = lamp_level(door_lamps, button_held(g_auto_unlk_light));
    const bool elt = g_circuit_breakers[kBrkElecLampsB] &&
                     (powered(kBrkLampsFeedB, kBusDc2Section797) || powered(kBrkLampsFeedBattery, kBusBatterySection871));
    // Transmission is tied to the lamp supply too: without it, switch position 2 neither transmits
    // nor lights the lamp.
    g_elt_active = elt && ELT_Switch_Status == 2;
    g_elt_lamp = lamp_level(elt, g_elt_active || button_held(g_elt_light));
}

// Runs the exterior, cockpit and emergency lights from the fifth frame count on; before that only
// the not-armed lamp is cleared.
void update_lights() {
    g_emer_exit_not_armed_lamp = 0;
    if (g_frame_count < 5) return;
    // The import has to come before the mirroring below, which would otherwise push the module's
    // initial switch positions onto the simulator's lights. It happens on this one frame count
    // only.
    if (g_frame_count == 5) import_simulator_lights();
    lights_panel_timers_step();
    gauge_lighting();
    // Repeated each update until the simulator reports its recognition lights on, and again if
    // they are ever turned off.
    if (tok(kTokRecognitionLights) == 0.0) trigger_key_event(key_event::kRecognitionLights, 1);
    landing_and_taxi_lights();
    airframe_lights();
    cockpit_lighting();
    emergency_exit_lights();
}

// These belong with the two phases: a phase continues from its value only if its flag says the
// light was lit.
LOAD_VALUES(g_beacon_was_lit, g_strobes_were_lit)
