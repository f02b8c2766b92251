// Autoflight values the FMC's speed schedule reads. Records only.
#pragma once
#include <cstdint>

// ft, the altitude the autoflight climbs or descends to, published once an update after the step sets
// g_target_altitude: the speed target the step asks of the FMC earlier in the update sees the last update's,
// not a knob turn or ALT INTV press of this frame.
extern double g_af_target_alt;
extern int32_t g_flaps_up_hold;         // not 0: no raise to the flaps-up manoeuvre speed in descent
extern uint8_t g_in_hold;               // LNAV is flying the hold
// With the MCP speed window open (g_mcp_speed_window_open) and VNAV speed intervention (g_spd_intv) the schedule
// flies the MCP speed while the FMC is available.
extern uint8_t g_fmc_avail;
extern int32_t g_mcp_speed_held;        // the MCP speed kept from before takeoff (kt, or Mach x 1000)
// Set by a go-around, counted down each update below 2000 ft radio height, -1 at or above: while it runs the
// speed schedule leaves the approach speeds alone.
extern int32_t g_toga_countdown;
constexpr int32_t kTogaCountdownStart = 3240;   // three minutes
