// The MCP's share of the autoflight step: the course windows and the simulator's own autopilot values kept
// in step, knob and button timers, the IAS/Mach changeover, the speed-limit flag, the reset on power loss
// and the window digit cells.
#pragma once
#include <cstdint>

// During the first 20 updates the courses follow the simulator; afterwards the simulator follows them.
void mcp_course_sync();
void mcp_timers();
// A CDU on its cruise page takes the MCP altitude into its scratchpad when the altitude knob settles.
void mcp_altitude_to_scratchpad();
void mcp_ias_mach_changeover();
// The speed-limit flag, the power-loss reset and the window cells.
void mcp_panel_update();
// The MCP speed in knots: the window's IAS, or the CAS of its Mach.
double mcp_speed_knots();
