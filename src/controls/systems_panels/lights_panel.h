// Lights and signs: the lights test switch, the door lock selector, exterior lights, dome light, the guarded
// emergency exit lights switch, passenger signs with the cabin chime, panel lighting knobs, the guarded
// passenger oxygen and ELT switches, this panel's press-to-test lights and call buttons, and the crew items
// that only the virtual cockpit, the exterior model or the multicrew message reach.
#pragma once
#include <cstdint>

#include "controls/control_models.h"
#include "controls/systems_panels/lights_panel_records.h"
#include "controls/panel_steps.h"

void ctl_lights_test_dec(uint8_t play);
void ctl_lights_test_inc(uint8_t play);
void ctl_lights_test_set(uint8_t play, int32_t position);
void ctl_door_lock_dec(uint8_t play);
void ctl_door_lock_inc(uint8_t play);
void ctl_door_lock_set(uint8_t play, int32_t value);
void ctl_lock_fail_light_press(uint8_t play, int32_t value);
void ctl_auto_unlk_light_press(uint8_t play, int32_t value);
void ctl_landing_light_1_dec(uint8_t play);
void ctl_landing_light_1_inc(uint8_t play);
void ctl_landing_light_1_set(uint8_t play, int32_t value);
void ctl_landing_light_2_dec(uint8_t play);
void ctl_landing_light_2_inc(uint8_t play);
void ctl_landing_light_2_set(uint8_t play, int32_t value);
void ctl_rwy_turnoff_light_1_toggle(uint8_t play);
void ctl_rwy_turnoff_light_2_toggle(uint8_t play);
void ctl_taxi_light_toggle(uint8_t play);
void ctl_logo_light_toggle(uint8_t play);
void ctl_anti_collision_light_toggle(uint8_t play);
void ctl_wing_light_toggle(uint8_t play);
void ctl_wheel_well_light_toggle(uint8_t play);
void ctl_position_light_dec(uint8_t play);
void ctl_position_light_inc(uint8_t play);
void ctl_position_light_set(uint8_t play, int32_t value);
void ctl_dome_light_dec(uint8_t play);
void ctl_dome_light_inc(uint8_t play);
void ctl_dome_light_set(uint8_t play, int32_t value);
// Guard-toggle form (play, value): a non-zero value opens a closed guard.
void ctl_emergency_light_dec(uint8_t play, int32_t value);
void ctl_emergency_light_inc(uint8_t play, int32_t value);
void ctl_emergency_light_set(uint8_t play, int32_t position, int32_t guard_open);
// A saved switch as shown (0 guard closed, else the position with the guard open): an ARMED switch closes its
// guard silently when the guard's time runs out, OFF and ON leave it open.
void ctl_emergency_light_restore(int32_t shown);
void ctl_not_armed_light_press(uint8_t play, int32_t value);
void ctl_no_smoking_dec(uint8_t play);
void ctl_no_smoking_inc(uint8_t play);
void ctl_no_smoking_set(uint8_t play, int32_t value);
void ctl_fasten_belts_dec(uint8_t play);
void ctl_fasten_belts_inc(uint8_t play);
void ctl_fasten_belts_set(uint8_t play, int32_t value);
// Door lights 0..13 in command order; 13 (AIRSTAIR) exists only with the option AirStair.
void ctl_door_light_press(uint8_t play, int32_t light, int32_t value);
// Lighting knobs 0..5: CAPT main panel, FO main panel, circuit breakers, overhead panel, aft electronics
// flood, aft electronics panel.
void ctl_panel_light_knob_dec(uint8_t play, int32_t knob);
void ctl_panel_light_knob_inc(uint8_t play, int32_t knob);
void ctl_panel_light_knob_set(uint8_t play, int32_t knob, int32_t value);
void ctl_oxygen_switch_toggle(uint8_t play, int32_t value);
void ctl_oxygen_switch_set(uint8_t play, int32_t position, int32_t guard_open);
void ctl_pass_oxy_light_press(uint8_t play, int32_t value);
void ctl_elt_switch_toggle(uint8_t play, int32_t value);
void ctl_elt_switch_set(uint8_t play, int32_t position, int32_t guard_open);
void ctl_elt_light_press(uint8_t play, int32_t value);
void ctl_attend_call_press(uint8_t play, int32_t value);
void ctl_grd_call_press(uint8_t play, int32_t value);

void ctl_map_light_dec(int32_t side);
void ctl_map_light_inc(int32_t side);
void ctl_chart_light_dec(int32_t side);
void ctl_chart_light_inc(int32_t side);
void ctl_crew_item_pos_inc(int32_t side);
void ctl_crew_item_pos_dec(int32_t side);
void ctl_crew_station_toggle(int32_t station);
// A visor that the option "SunBlinds" hides is stowed at once, without a sound.
void ctl_crew_station_stow(int32_t station);
void ctl_crew_station_press(uint8_t play, int32_t station);
void ctl_crew_station_flip(uint8_t play, int32_t station);
void ctl_crew_station_switch(uint8_t play, int32_t station, int32_t action);
// The partner's EMERGENCY selector message: 0 or 1 turns the selector (a station in range, as the caller
// checks), 2 presses it as the switch does.
void ctl_crew_emergency_selector_set(uint8_t play, int32_t station, int32_t action);
void ext_nose_gear_light_toggle();
void ext_pilot_call_press(int32_t value);

