// The FIX INFO pages a saved cockpit keeps: what the state file writes of each record and how a loaded value is
// put back. The crossings, bearings and distances the FMC computes from them are not kept; a restored page has
// them searched again.
#pragma once
#include <cstdint>

// A record's kept numbers; the four of a RAD/DIS line follow one another from LineBearing.
enum class FixPageValue : int32_t {
    Latitude, Longitude, Kind, LineBearing, LineBearingEntered, LineDistance, LineDistanceEntered,
};
constexpr int32_t kFixLineValues = 4;

// Record 0..5, line 0..2 (the line is ignored before LineBearing); 0 for any other.
double fix_page_value(int32_t record, FixPageValue value, int32_t line);
void fix_page_restore(int32_t record, FixPageValue value, int32_t line, double v);
// The fix as entered ("" while the page is not in use) and the fix's name.
const char* fix_page_entry(int32_t record);
const char* fix_page_name(int32_t record);
// A text that does not fit with its terminator (20 bytes the entry, 10 the name) leaves the record's.
void fix_page_entry_restore(int32_t record, const char* text);
void fix_page_name_restore(int32_t record, const char* text);
bool fix_page_in_use(int32_t record);
// After a page's values: a position off the globe is no position, and the crossings are searched afresh.
void fix_page_restored(int32_t record);
