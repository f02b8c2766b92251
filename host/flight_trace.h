// The flight trace: a CSV file with a header and one row a frame, for plots.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

#include "host/flight_model.h"

namespace fm {

// The header line and one row, without the line end; fixed decimals, so that equal flights give equal text.
std::string trace_header();
std::string trace_row(int64_t frame, const FlightModel& m);

class FlightTrace {
public:
    FlightTrace() = default;
    FlightTrace(const FlightTrace&) = delete;
    FlightTrace& operator=(const FlightTrace&) = delete;
    ~FlightTrace() { close(); }
    // false when the file cannot be written.
    bool open(const char* path);
    void write(int64_t frame, const FlightModel& m);
    void close();
    bool is_open() const { return file_ != nullptr; }

private:
    FILE* file_ = nullptr;
};

}  // namespace fm
