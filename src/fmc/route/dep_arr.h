// The DEP/ARR pages' model: per CDU (index 0 CDU 1, 1 CDU 2) what the page lists, the view flags, the page
// number and the line counts; the other airport's runways; and the landing aid of the active route's
// approach. Records only.
#pragma once
#include <cstdint>

#include "fmc/route/route_records.h"

// Page modes: 0 RTE 1 departures, 1 RTE 1 origin arrivals, 2 RTE 1 destination arrivals, 3 RTE 2 departures,
// 4 RTE 2 origin arrivals, 5 RTE 2 destination arrivals, 6 the other airport's departures, 7 its arrivals.
enum DepArrMode : int32_t { kDepRte1 = 0, kArrRte1Origin = 1, kArrRte1Dest = 2, kDepRte2 = 3, kArrRte2Origin = 4,
                            kArrRte2Dest = 5, kDepOther = 6, kArrOther = 7 };
// View flags: 0 SID or STAR shown as chosen, 1 its transition, 2 runway (DEPARTURES) or approach or runway
// (ARRIVALS), 3 the approach transition.
enum DepArrFlag : int32_t { kFlagProcedure = 0, kFlagTransition = 1, kFlagRunway = 2, kFlagApproachTransition = 3 };
// Line counts: left list 1, left list 2, right list 1, right list 2.
constexpr int32_t kDepArrLinesPerPage = 5;

extern uint8_t g_dep_arr_flags[2][4];
extern int32_t g_dep_arr_page[2];             // from 1
extern int32_t g_dep_arr_page_count[2];       // at least 1
extern int32_t g_dep_arr_line_counts[2][4];
extern RunwayRecord g_other_runways[kRouteRunwayListSize];

// The landing aid of the active route's approach: the ILS frequency text or the GLS channel, the aid's ident
// (both empty when none) and the final approach course (degrees; 65535 none).
extern char g_approach_freq_text[8];
extern char g_approach_ident[8];
extern uint16_t g_approach_course;
