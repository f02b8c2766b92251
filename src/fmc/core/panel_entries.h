// What the cockpit's panels and key events do to the FMC: the MCP's altitude and mode selections, the TO/GA
// and flight director switches, the course knobs, the NAV tuning keys and the FMC alert reset.
#pragma once
#include <cstdint>

// Both FMCs compute their predictions again.
void fmc_recompute_request();

// The MCP altitude made the cruise altitude: into the MOD copy too while a modification is pending, else
// the predictions computed again.
void fmc_mcp_cruise_altitude(int32_t feet);
// DES NOW (from the MCP, or executed on the CDU): the descent phase begins, as the descent request says.
void fmc_descend_now();

// TO/GA: the approach is over and the phase back to preflight.
void fmc_go_around_reset();
// TO/GA thrust in place of the takeoff thrust: the derate selection (a fixed derate stays), the assumed
// temperature and the climb thrust reduction given up.
void fmc_takeoff_thrust_reset();
// A go-around on the active route (and its MOD copy): its arrival and approach legs become plain fixes and
// their waypoints departure ones, so that the route flies on as a new departure.
void fmc_rephase_active_route();
// After a go-around: the cruise altitude is the highest of the MCP altitude (ft) and the route's altitude
// constraints, at least 1500 ft above the destination (or the ground when it has no elevation), rounded to
// hundreds; into the MOD copy too while a modification is pending.
void fmc_replan_cruise_altitude(int32_t mcp_altitude);

// A course knob turned: an auto-tuned receiver's course is no longer set by the FMC.
void fmc_course_changed(int32_t side);
// A NAV tuning key event that is not the FMC's own echo: the receiver is tuned by hand.
void fmc_nav_tuned_by_hand(int32_t side);
// The FMC alert reset: both CDU MSG lamps out.
void fmc_alert_reset();
