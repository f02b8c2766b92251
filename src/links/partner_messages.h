// The partner programs' messages: the QV program saves and loads states by name, the multicrew program
// relays a second crew member's ground-service, oxygen-mask and chock actions.
#pragma once
#include <cstdint>

// type 0 save panel, 1 load panel, 2 save route, 3 load route; route exactly 0.0 RTE 1, exactly 1.0 RTE 2.
// The name is read within its first 32 bytes only: 1 to 31 characters.
void handle_qv_message(int32_t type, const char* name, double route);
void handle_multicrew_message(int32_t type, double play, double value, double value2);
