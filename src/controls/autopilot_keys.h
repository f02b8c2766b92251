// The simulator's autopilot key events on the MCP (its master, mode and knob events), and what the pilot's
// control inputs tell the autopilot while it flies.
#pragma once
#include <cstdint>

struct SimKeyEvent;

extern uint8_t g_ap_master_echo;       // autopilot master off
extern int32_t g_ap_aileron_input;     // kind of the last aileron-type event while an autopilot is engaged
extern int32_t g_ap_elevator_input;
extern int32_t g_ap_aileron_axis;      // magnitude of the last axis values
extern int32_t g_ap_elevator_axis;

void autopilot_input_key_event(const SimKeyEvent& e);
// With the joystick inhibited, the autopilot's answer to the pilot's elevator and aileron events.
void joystick_inhibit_key_event(const SimKeyEvent& e);
void mcp_key_event(const SimKeyEvent& e);
