// The partner programs' messages: states saved and loaded by name, and shared cockpit states.
#pragma once
#include <cstdint>

void handle_qv_message(int32_t type, const char* name, double route);
void handle_multicrew_message(int32_t type, double play, double value, double value2);
