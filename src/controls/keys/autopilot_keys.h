// The simulator's autopilot key events on the MCP (its master, mode and knob events), and what the pilot's
// control inputs tell the autopilot while it flies.
#pragma once
#include <cstdint>

struct SimKeyEvent;

void autopilot_input_key_event(const SimKeyEvent& e);
// With the joystick inhibited, the autopilot's answer to the pilot's elevator and aileron events.
void joystick_inhibit_key_event(const SimKeyEvent& e);
void mcp_key_event(const SimKeyEvent& e);
