// What the generator drive disconnect switches do to the electrical system.
#pragma once
#include <cstdint>

// A disconnect switch pushed: the drive disconnects when its circuit has power and the start lever is at IDLE.
void elec_drive_disconnect(int32_t side);
