// Mode control panel knobs and windows: bank angle and altitude (the course windows are the FMC's, the speed,
// heading and V/S windows the autoflight's).
// The knob handlers take a send flag: 0 when they answer the simulator's own autopilot events, so that the
// value is not sent back.
// Records and types only: the layers below the controls read them.
#pragma once
#include <cstdint>

extern int32_t g_mcp_altitude;            // saved as "Altitude_Window_Display"
extern uint8_t Bank_Limit_Selector_Status;   // 0..4

// Animation indexes for the virtual cockpit and the state export.
struct McpKnobAnimation {
    uint8_t course12[2];
    uint8_t speed36, speed8;
    uint8_t heading12, heading36;
    uint8_t altitude12, altitude36;
    uint8_t vs12;
};
extern McpKnobAnimation g_mcp_anim;
