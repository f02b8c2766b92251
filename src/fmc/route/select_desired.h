// The ident search: every airport, navaid and fix of the navigation database bearing a typed ident, nearest
// first, in a per-CDU candidate list that the SELECT DESIRED page shows six at a time; and what the RTE TO
// entry leaves for the pilot's choice there.
#pragma once
#include <cstdint>

#include "base/geodesy.h"

constexpr int kSelectCapacity = 300;
constexpr int kSelectPerPage = 6;
constexpr int kEnteredIdentSize = 25;

enum SelectKind : int32_t { kSelectAirport = 1, kSelectNavaid = 2, kSelectFix = 3 };

// The INIT/REF sub-pages of REF NAV DATA, the SELECT DESIRED page, NAV OPTIONS and SUPP NAV DATA.
constexpr int32_t kSubpageRefNavData = 10;
constexpr int32_t kSubpageSelectDesired = 11;
constexpr int32_t kSubpageNavOptions = 13;
constexpr int32_t kSubpageSuppNavData = 15;

// What a choice on the SELECT DESIRED page finishes (g_select_origin).
enum SelectOrigin : int32_t {
    kSelectForRefNav = 1,
    kSelectForInhibit1 = 2,        // NAV OPTIONS inhibit slots 2..5
    kSelectForInhibit4 = 5,
    kSelectForRte = 6,             // RTE page TO entry
    kSelectForLegsIdent = 7,
    kSelectForLegsPlaceBearing = 8,
    kSelectForLegsCrossFirst = 9,  // place-bearing/place-bearing, first place
    kSelectForLegsCrossSecond = 10,
    kSelectForFixInfoIdent = 11,
    kSelectForFixInfoPlaceBearing = 12,
    kSelectForFixInfoCrossFirst = 13,
    kSelectForFixInfoCrossSecond = 14,
    kSelectForHoldIdent = 15,
    kSelectForHoldPlaceBearing = 16,
    kSelectForHoldCrossFirst = 17,
    kSelectForHoldCrossSecond = 18,
    kSelectForSuppNav = 25,
};

// Fields a search does not write keep what an earlier search left; readers look at them only for the kinds
// named.
struct SelectCandidate {
    char ident[6];
    char name[32];            // navaids
    int32_t kind;             // SelectKind
    char navaid_class[5];     // navaids: the record's class text ("VORD", "NDB")
    LatLon position;
    int32_t elevation;        // airports of find_place_by_ident: the first runway record's, feet
    int32_t runway_length;    // airports of find_place_by_ident: the first runway record's, feet
    double magvar;
    double distance;          // NM from the search's reference
    char frequency[8];        // navaids
};

// The leg after which the RTE TO entry puts the chosen candidate, kept by key: the leg itself may be freed
// by EXEC, ERASE or the other CDU before the pilot chooses. An empty key is the start of the route.
struct SelectAnchor {
    char key[30];
    int32_t route;            // 1 RTE 1, 2 RTE 2; 0 none
    uint8_t mod;              // the anchor is in the route's MOD list
};

extern SelectCandidate g_select_candidates[2][kSelectCapacity];
extern int32_t g_select_count[2];
extern int32_t g_select_page[2];         // from 1
extern int32_t g_select_page_count[2];
extern int32_t g_select_origin[2];       // SelectOrigin
extern SelectAnchor g_select_anchor[2];
extern char g_entered_ident[2][kEnteredIdentSize];

// Airports, navaids and fixes whose ident is exactly the text, measured from the reference (the aircraft
// when it is not a valid position); false with nothing touched for a CDU other than 0 or 1 or an empty text.
bool find_waypoint_by_ident(int32_t cdu, const char* ident, LatLon reference);
// As above over the tables that kinds selects (1 airports, 2 navaids, 3 fixes, 4 all), keeping only the
// records of that supplemental flag unless it is -1. On REF NAV DATA and SUPP NAV DATA with a runway entered,
// an airport gives one candidate per record of that runway instead.
// The CDU shows the SELECT DESIRED page for a choice of that origin.
void select_desired_open(int32_t cdu, int32_t origin);
bool find_place_by_ident(int32_t cdu, const char* ident, LatLon reference, int32_t kinds, int32_t supplemental);
