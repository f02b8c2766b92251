// The LEGS page's waypoint entry by position: a latitude/longitude, a place-bearing/distance from a database
// fix or from a waypoint of the route, or the crossing of two bearings from two database fixes. The entry
// record per CDU carries what the SELECT DESIRED choice needs to finish an entry whose place was ambiguous.
#pragma once
#include <cstdint>

#include "base/geodesy.h"

constexpr int kEntryFieldSize = 20;

extern char g_entry_text[2][kEntryFieldSize];     // the entry; for a crossing, its first part
extern char g_entry_name[2][kEntryFieldSize];     // the new waypoint's shown name
extern LatLon g_entry_position[2];
extern double g_entry_bearing[2];                 // magnetic, as typed
extern double g_entry_distance[2];                // NM
extern char g_entry_place2[2][kEntryFieldSize];   // crossing: the second place
extern char g_entry_text2[2][kEntryFieldSize];    // crossing: the second part
extern double g_entry_bearing2[2];
extern LatLon g_entry_place2_position[2];
extern int32_t g_entry_line[2];                   // LEGS line 0..3 of the new waypoint
extern uint8_t g_entry_page_follow;               // the LEGS page follows the new waypoint (both CDUs)

enum WaypointEntryResult : int32_t {
    kEntryInvalid = 0,        // "INVALID ENTRY"
    kEntryNotInDatabase = 1,  // "NOT IN DATA BASE"
    kEntryBadArguments = 2,
    kEntryDone = 3,           // g_entry_position holds the point, unless SELECT DESIRED was opened
    kEntryCrossingChoice = 5, // SELECT DESIRED opened for a crossing's place
};

// The entry (at most 24 characters) into the CDU's entry record; list is the RouteList the LEGS page shows.
// A reference that is not a position becomes the aircraft's. *opened_select tells whether this call opened
// SELECT DESIRED (may be null).
int32_t parse_waypoint_entry(int32_t cdu, const char* text, LatLon* reference, int32_t line, int32_t list,
                             bool* opened_select);

// Shared by the LEGS, HOLD AT and SELECT DESIRED entries.
// "ddd" or "ddd.d" (length 3 or 5) as a bearing.
bool entry_bearing_form(const char* s, int length, double* out);
// "d", "dd", "ddd", "d.d", "dd.d" or "ddd.d" to the end of the text.
bool entry_distance_form(const char* s, double* out);
// The point at the distance from the place on the magnetic bearing, made true at the place.
LatLon entry_place_bearing_point(LatLon place, double bearing, double distance);
