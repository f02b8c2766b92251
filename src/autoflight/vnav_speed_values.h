// Autoflight values the FMC's speed schedule reads. Records only.
#pragma once
#include <cstdint>

extern double g_af_target_alt;          // ft, the altitude the autoflight climbs or descends to
extern int32_t g_flaps_up_hold;         // not 0: no raise to the flaps-up manoeuvre speed in descent
extern uint8_t g_in_hold;               // LNAV is flying the hold
// With the MCP speed window open (g_mcp_speed_window_open) and VNAV speed intervention (g_spd_intv) the schedule
// flies the MCP speed while the FMC is available.
extern uint8_t g_fmc_avail;
extern int32_t g_mcp_speed_held;        // the MCP speed kept from before takeoff (kt, or Mach x 1000)
extern int32_t g_toga_countdown;        // 3240 from a TO/GA engage below 2000 ft radio height; -1 at or above
