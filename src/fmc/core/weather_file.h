// The reader of the flight-plan weather text files (the outside weather program's export and the module's
// own file): per waypoint two lines, the name first, up to six level tokens "DDD@SS(T)" a line.
#pragma once
#include <cstddef>
#include <cstdint>

#include "fmc/core/wind_records.h"

// Fed with the file in chunks of any size; lines that span chunks are read whole. Lines over 127 characters
// are outside the format: the record they belong to is dropped.
struct WeatherFileParser {
    int32_t header_lines;       // lines skipped before the first record
    char line[128];
    int32_t line_len;
    bool line_too_long;
    bool have_first;            // the record's first line has been read
    bool record_bad;
    WindRecord pending;
    WindRecord* head;
    WindRecord* tail;
    int32_t lines_seen;
    int32_t record_line;    // line number of the pending record's first line
    int32_t dropped_line;   // of the first record dropped, 0 while none is
};

void weather_file_begin(WeatherFileParser* p, int32_t header_lines);
void weather_file_feed(WeatherFileParser* p, const char* data, size_t size);
// Ends the last line; returns the list of kept records in file order (the caller owns it).
WindRecord* weather_file_end(WeatherFileParser* p);
void wind_list_free(WindRecord* head);
