// Every simulator token the flight model writes: its meaning, its raw unit (as the module's mirror converts it)
// and the value. The NAV receivers' tokens are listed with their writer but filled by the host's radios.
#pragma once
#include <cstddef>
#include <cstdint>

namespace fm {

class FlightModel;

struct TokenRow {
    int32_t id;
    const char* meaning;
    const char* unit;
    const char* writer;                         // "flight model" or "NAV radios"
    double (*value)(const FlightModel& m);      // null: written by another part of the host
};

extern const TokenRow kTokenTable[];
extern const size_t kTokenTableSize;

}  // namespace fm
