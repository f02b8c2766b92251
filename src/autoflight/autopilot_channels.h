// The autopilot channels (0 A, 1 B) as the engage rules, the laws and the MCP's buttons take them.
#pragma once
#include <cstdint>

// The IRS (and air-data side) channel or side 0 or 1 uses, by the IRS transfer switch.
int channel_irs(int channel);
// A channel's engage bytes and disconnect reason.
uint8_t& ap_cmd(int channel);
uint8_t& ap_cws(int channel);
int32_t& ap_disconnect_reason(int channel);
