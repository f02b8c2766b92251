// The text forms of CDU entries and positions: splitting an entry at "/" or ",", latitudes and longitudes as
// the pages show them ("N47 25.3 W122 18.6"), and the position, latitude and longitude entry forms
// (hemisphere letter, degrees, optional minutes with tenths: "N4725.3W12218.6", "N47W122", "N47", "W122").
#pragma once
#include <cstddef>

#include "base/geodesy.h"

constexpr size_t kLatLonTextSize = 19;         // 18 characters and a NUL
constexpr size_t kLatitudeTextSize = 9;        // 8 characters and a NUL
constexpr size_t kLongitudeTextSize = 10;      // 9 characters and a NUL
constexpr size_t kLatLonCompactSize = 18;      // 17 characters and a NUL
constexpr size_t kPositionEntryLength = 15;

// The entry split at its first "/": the text before it into `first`, after it into `second` (which keeps
// any further "/"). Without a "/" the whole entry goes to `first`, or to `second` when mode is 1. Both outputs
// are written; each must hold as many bytes as the entry.
void split_slash_entry(const char* entry, char* first, char* second, int mode);
void split_comma_entry(const char* entry, char* first, char* second);

void format_lat_lon(LatLon pair, char* out);           // "N47 25.3 W122 18.6"
void format_latitude(LatLon pair, char* out);          // "N47 25.3"
void format_longitude(LatLon pair, char* out);         // "W122 18.6"
void format_lat_lon_compact(LatLon pair, char* out);   // "N47 25.3W122 18.6"
// The 15-character entry form of a text made by format_lat_lon (its spaces left out); no NUL is written.
void compact_position_entry(char* dst, const char* src);

// 1 when the entry is one of the four position forms.
int validate_position_entry(const char* entry);
// 1 for a position form or a latitude form.
int validate_latitude_entry(const char* entry);
// 1 for a longitude form only.
int validate_longitude_entry(const char* entry);

// The value of a position form (validated by the caller); -200 in both halves when the length fits none.
LatLon parse_position_entry(const char* entry);
// A position form gives both halves, a latitude or longitude form its half and -200 in the other; anything
// else -200 in both.
LatLon parse_lat_or_lon_entry(const char* entry);
