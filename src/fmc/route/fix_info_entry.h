// The FIX INFO fix entry: a route point (with a distance along the route), a database ident, a position or
// a place with a bearing, made into the shown record's fix; an ambiguous ident stages the entry for the
// SELECT DESIRED choice, which finishes it here.
#pragma once
#include <cstdint>
#include <optional>

#include "base/geodesy.h"

struct SelectCandidate;

// The entry staged for the SELECT DESIRED choice, per CDU.
extern char g_sel_entry[2][25];     // the entry; for a crossing its first part
extern char g_sel_entry2[2][25];    // a crossing's second part
extern char g_sel_ident[2][8];      // the reference places' idents
extern char g_sel_ident2[2][8];
extern int32_t g_sel_bearing[2];    // magnetic, degrees
extern int32_t g_sel_bearing2[2];
extern double g_sel_distance[2];    // NM
extern LatLon g_sel_ref1[2];        // reference places already resolved
extern LatLon g_sel_ref2[2];

// The FIX INFO record the CDU shows (0..5), -1 for a page number out of range.
int32_t fix_info_shown_record(int32_t cdu);
// 1L with the CDU's scratchpad: DELETE, or a new fix for the shown record.
void fix_info_fix_entry(int32_t cdu);
// The SELECT DESIRED choice of a FIX INFO entry (origins 11 to 14).
void fix_info_choice(int32_t cdu, const SelectCandidate& chosen, int32_t origin);

// A RAD/DIS line (0..2) of record 0..5. An empty half clears that value; a radial above 360 or a distance beyond
// the longest is refused and leaves its value, each half on its own. An accepted half drops the line's results
// and searches its crossing again.
struct FixRadDisRefused {
    bool radial, distance;
};
FixRadDisRefused fix_info_rad_dis_entry(int32_t record, int32_t line, std::optional<int32_t> radial,
                                        std::optional<double> distance);
// DELETE on a RAD/DIS line: its values and results go, its point stays.
void fix_info_rad_dis_delete(int32_t record, int32_t line);
// The ABEAM line selected: shown once the abeam point is found; the map draws it after a delay.
void fix_info_abeam_show(int32_t record);
void fix_info_abeam_hide(int32_t record);
