// Messages of the partner programs: the QV program saves and loads states by name, the multicrew program
// relays a second crew member's ground-service, oxygen-mask and chock actions.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr size_t kQvMessageSize = 48;         // int32 type, char name[36], f64 route
constexpr size_t kQvNameField = 36;
constexpr size_t kMulticrewMessageSize = 32;  // the shape of a control command

// type 0 save panel, 1 load panel, 2 save route, 3 load route; route exactly 0.0 RTE 1, exactly 1.0 RTE 2.
// The name is read within its field only: 1 to 31 characters.
void handle_qv_message(int32_t type, const char* name, double route);
void handle_multicrew_message(int32_t type, double play, double value, double value2);

// The payloads as they arrive through the call-window hook; shorter payloads are ignored.
void qv_message_received(const uint8_t* data, size_t size);
void multicrew_message_received(const uint8_t* data, size_t size);
