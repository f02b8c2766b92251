// What the generator drive disconnect switches, the APU generator switches and the autoflight do to the
// electrical system.
#pragma once
#include <cstdint>

// A disconnect switch pushed: the drive disconnects when its circuit has power and the start lever is at IDLE.
void elec_drive_disconnect(int32_t side);

// The autoflight has taken a channel's bus transfer drop (or no longer flies the mode it drops).
void elec_ap_bus_transfer_taken(int32_t channel);

// An APU generator switch put the generator on that transfer bus (selected) or took it off; the APU
// generator's breaker opening takes it off both.
void elec_apu_gen_select(int32_t side, bool selected);
