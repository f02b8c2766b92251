// The control command bus: every action on a cockpit control travels as one command (id 0..1405, play flag,
// value, second value), sent as a registered message to the simulator window and run by the dispatcher.
#pragma once
#include <cstdint>

constexpr int kCommandCount = 1406;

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

// The sender declares two bytes more than the record; they are sent as zero.
constexpr uint32_t kCommandMessageSize = 34;

// Sends one command and returns once it has been handled.
void send_control_command(int32_t id, double play, double value, double value2);
void dispatch_control_command(int32_t id, double play, double value, double value2);

// The conversions of the command's doubles: play is 1 when non-zero (NaN included); an integer value is
// truncated toward zero, NaN and values outside the int32 range giving INT32_MIN.
uint8_t command_play_flag(double play);
int32_t command_int(double value);
// A set id's wanted state: on when the value is non-zero (NaN included).
inline bool command_wants_on(double value) { return !(value == 0.0); }
