// Air conditioning, bleed air, pressurisation and equipment cooling controls.
#pragma once
#include <cstdint>

#include "controls/control_models.h"
#include "controls/systems_panels/air_systems_panel_records.h"
#include "systems/air_conditioning.h"
#include "systems/pressurisation.h"
#include "controls/panel_steps.h"

// In these functions `play` is handed on to the sound calls. A toggle changes to the other state,
// while the matching set takes the wanted state in `value`.
void ctl_engine_bleed_1_toggle(uint8_t play);
void ctl_engine_bleed_1_set(uint8_t play, int32_t value);
void ctl_engine_bleed_2_toggle(uint8_t play);
void ctl_engine_bleed_2_set(uint8_t play, int32_t value);
void ctl_apu_bleed_toggle(uint8_t play);
void ctl_apu_bleed_set(uint8_t play, int32_t value);
// `pack` is 0 or 1; other numbers are ignored.
void ctl_pack_dec(uint8_t play, int32_t pack);
void ctl_pack_inc(uint8_t play, int32_t pack);
void ctl_pack_set(uint8_t play, int32_t pack, int32_t value);
void ctl_recirc_fan_l_toggle(uint8_t play);
void ctl_recirc_fan_r_toggle(uint8_t play);
void ctl_air_test_press(uint8_t play, int32_t value);
// `zone` is 0 to 2; other numbers are ignored.
void ctl_zone_temp_dec(uint8_t play, int32_t zone);
void ctl_zone_temp_inc(uint8_t play, int32_t zone);
void ctl_zone_temp_set(uint8_t play, int32_t zone, int32_t value);
void ctl_isolation_valve_dec(uint8_t play);
void ctl_isolation_valve_inc(uint8_t play);
void ctl_isolation_valve_set(uint8_t play, int32_t value);
void ctl_trip_reset_press(uint8_t play, int32_t value);
void ctl_air_temp_source_dec(uint8_t play);
void ctl_air_temp_source_inc(uint8_t play);
void ctl_air_temp_source_set(uint8_t play, int32_t value);
void ctl_trim_air_toggle(uint8_t play);
void ctl_trim_air_set(uint8_t play, int32_t value);
// Unlike a set, `value` here tells press from release: 0 presses and anything else releases.
void ctl_outflow_valve_close_press(uint8_t play, int32_t value);
void ctl_outflow_valve_open_press(uint8_t play, int32_t value);
void ctl_flt_alt_dec(uint8_t play);
void ctl_flt_alt_inc(uint8_t play);
// Has no effect without pressurisation power or outside -1000 to 42000 feet.
void ctl_flt_alt_set(int32_t feet);
void ctl_land_alt_dec(uint8_t play);
void ctl_land_alt_inc(uint8_t play);
// Has no effect without pressurisation power or outside -1000 to 14000 feet.
void ctl_land_alt_set(int32_t feet);
void ctl_press_mode_dec(uint8_t play);
void ctl_press_mode_inc(uint8_t play);
// Takes 0 to 2 and ignores the rest.
void ctl_press_mode_set(uint8_t play, int32_t value);
void ctl_altitude_horn_cutout_press(uint8_t play, int32_t value);
void ctl_high_alt_landing_toggle(uint8_t play);
// Takes 1 for in and 0 for out, and ignores other values. It works through the toggle, so it too
// needs the switch's option.
void ctl_high_alt_landing_set(uint8_t play, int32_t value);
void ctl_equip_cooling_supply_toggle(uint8_t play);
void ctl_equip_cooling_supply_set(uint8_t play, int32_t value);
void ctl_equip_cooling_exhaust_toggle(uint8_t play);
void ctl_equip_cooling_exhaust_set(uint8_t play, int32_t value);
// `light` is an index into g_air_lights, 0 to 16; others are ignored.
void ctl_air_light_press(uint8_t play, int32_t light, int32_t value);

