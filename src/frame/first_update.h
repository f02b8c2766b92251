// The first-update set-up: options, magnetic variation, the variant's aircraft.cfg, the livery, the start state.
#pragma once
#include <cstdint>

#include "state/ini_doc.h"
#include "platform/win.h"

extern uint8_t g_state_loaded;     // the set-up has run in this load of the module
extern uint8_t g_sound_started;
extern plat::Thread g_sound_start_thread;   // joined at shutdown, before the sound device goes
extern double g_cfg_elevator_trim_limit;   // degrees; from aircraft.cfg
extern double g_cfg_min_throttle_limit;    // reverse limit, "min_throttle_limit" of [GeneralEngineData]
extern double g_cfg_aileron_up_limit;
extern double g_cfg_aileron_down_limit;
extern double g_cfg_elevator_up_limit;
extern double g_cfg_elevator_down_limit;
extern double g_cfg_rudder_limit;
extern double g_cfg_static_thrust;
extern double g_cfg_inlet_area;
extern double g_cfg_fuel_flow_scalar;
extern double g_cfg_tsfc;

// From the livery section that matches the simulator's title.
extern char g_atc_id[255];
extern int32_t g_engine_rating;    // 0 LEAP-1B25, 1 LEAP-1B27, 2 LEAP-1B28
extern char g_selcal[5];

void first_update_setup();
// The configured elevator trim limit when it is a positive number, else the default 15.
double elevator_trim_limit();
// The other surface limits likewise: the configured value when positive, else its default.
double aileron_up_limit();
double aileron_down_limit();
double elevator_up_limit();
double elevator_down_limit();
double rudder_limit();

// The variant's aircraft.cfg path (empty for a variant outside 0..4).
void aircraft_cfg_path(int32_t variant, char* out, uint32_t size);
// The number N of the first "fltsim.N" section whose title is the title or whose ui_type is the title in
// double quotes; the search ends at the first section without a title. -1 when none matches.
int32_t find_livery_section(IniNode* cfg, const char* title);
// The livery option file "<add-on>\MyConfig\<name>.ini"; false when the name is empty or is not a plain
// file name (a path separator, a drive or "..").
bool myconfig_path(const char* name, char* out, uint32_t size);
// "MSBD" stays unless the value has four characters, or five with a hyphen in the middle.
void apply_selcal(const char* value);
