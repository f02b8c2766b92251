// The SUPP NAV DATA entry each CDU builds field by field until EXEC stores it in the navigation database, and
// what the REF and SUPP NAV DATA pages show. Index 0 CDU 1, 1 CDU 2. Records only.
#pragma once
#include <cstdint>

enum PendingNavKind : uint8_t { kPendingNone = 0, kPendingAirport = 1, kPendingNavaid = 2, kPendingWaypoint = 3 };

struct PendingNavEntry {
    char ident[16];       // the databases take at most 5 characters
    uint8_t kind;         // PendingNavKind
    double latitude;      // degrees, north positive; -200 not entered
    double longitude;     // degrees, east positive; -200 not entered
    int32_t elevation;    // feet; -1000 not entered
    char frequency[12];   // a navaid's frequency as typed; the navaid record takes 7 characters
};

struct NavDataView {
    uint8_t shown_kind;   // 0 nothing shown
    char wpt_ident[6];
    char airport_ident[6];
    char runway_ident[6];
    char navaid_ident[6];
    double latitude, longitude;
    double magvar;        // degrees
    int32_t elevation;    // feet
    char frequency[8];
};

extern PendingNavEntry g_pending_entry[2];
extern uint8_t g_pending_entry_ready[2];   // complete, waiting for EXEC
extern NavDataView g_nav_data_view[2];
// 1 while the database holds any supplementary or pilot-entered item.
extern uint8_t g_supp_data_present;
