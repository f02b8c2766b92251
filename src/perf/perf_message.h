// The performance message of the takeoff and landing functions: a code of the EFB's performance message box
// and a text of up to 63 characters, both out-parameters the caller clears; a function only sets them.
#pragma once
#include <cstdint>

constexpr int kPerfMessageSize = 64;   // text buffer, with its terminator

// Either pointer may be null (the caller does not want that part); the text is cut at 63 characters.
void perf_message_set(int32_t* code, char* text, int32_t value, const char* message);
