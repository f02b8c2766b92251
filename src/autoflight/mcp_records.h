// The MCP's speed, heading and V/S windows, the V/S window's opening and the A/T ARM switch as the autoflight
// keeps them: the knobs and the switch change them through the autoflight's operations, and its own steps move
// them (the speed and heading synchronised to the airplane's, the speed's changeover, the V/S window opened and
// shut with the modes, the switch tripped off by a disconnect).
// Records and types only: the layers below the autoflight read them.
#pragma once
#include <cstdint>
extern int32_t g_mcp_speed;               // saved as "IASMACH_Window": knots, or Mach x 1000
extern uint8_t g_mcp_ias_mach;                  // 1 IAS shown, 0 Mach
extern double g_mcp_vs;                   // ft/min
extern int32_t g_mcp_heading;             // saved as "Heading_Window"
extern uint8_t g_hdg_sel_turn_dir;      // 0 none, else kTurnLeft or kTurnRight
extern uint8_t g_at_arm_switch;   // 1 ARM, 0 OFF
extern uint8_t g_mcp_vs_window_open;
