// The transmitters' call lights: an incoming call lights one, the audio control panels put it out.
#pragma once
#include <cstdint>

// An incoming call on `transmitter`: its light comes on with the chime, unless SELCAL has no power or the
// light is on already. PA takes no calls.
void comm_call_indicate(int32_t transmitter);
// The call answered or dismissed: the light goes out.
void comm_call_reset(int32_t transmitter);
