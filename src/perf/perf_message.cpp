/*
 * Stores a performance message, writing its code and text independently of each other.
 */
#include "perf/perf_message.h"

#include <cstdio>

void perf_message_set(int32_t* code, char* text, int32_t value, const char* message) {
    if (code) *code = value;
    if (text) std::snprintf(text, kPerfMessageSize, "%s", message);
}
