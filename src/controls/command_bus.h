// The control command bus: every action on a cockpit control travels as one command (id 0..1405, play flag,
// value, second value), sent as a registered message to the simulator window and run by the dispatcher.
#pragma once
#include <cstdint>

#pragma pack(push, 4)
struct ControlCommand {
    int32_t id;
    uint8_t padding[4];
    double play;
    double value;
    double value2;
};
#pragma pack(pop)
static_assert(sizeof(ControlCommand) == 32);

// Sends one command and returns once it has been handled.
void send_control_command(int32_t id, double play, double value, double value2);
void dispatch_control_command(int32_t id, double play, double value, double value2);
