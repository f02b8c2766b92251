// The six FIX INFO records with their crossings of the active route's path, and their unset values: the FMC
// keeps them, the CDU's FIX INFO page enters them and the map draws them.
#pragma once
#include <cstdint>

#include "base/geodesy.h"

struct FlightPlanLeg;

struct FixCrossing {
    LatLon position;                   // -200 unset
    double radial;                     // magnetic, from the fix; -1
    uint8_t radial_entered;
    double distance;                   // NM from the fix; -1
    uint8_t distance_entered;
    int32_t eta;                       // seconds of fast time; -1
    double dist_to_go;                 // NM along the path; -1
    int32_t pred_alt;                  // ft; -1000
    int32_t route;                     // 0 RTE 1, 1 RTE 2; -1
    FlightPlanLeg* leg;                // registered: null once the leg is freed
    char leg_key[32];                  // the leg's key, which outlives the leg's copies
    double dist_to_leg_end;            // NM
};

constexpr int kFixInfoRecords = 6;
constexpr int kFixInfoEntries = 3;

struct FixInfoRecord {
    char ident[20];                    // empty: not in use
    char name[25];
    int32_t kind;
    uint8_t crossing_found;
    LatLon position;                   // -200 unset
    double bearing;                    // magnetic, fix to aircraft; -1
    double distance;                   // NM; -1
    FixCrossing entries[kFixInfoEntries];
    FixCrossing abeam;
};

extern FixInfoRecord g_fix_info[kFixInfoRecords];
// The ABEAM line selected on the record's page, and the FMC updates before the map draws its point (counted
// down while not negative; drawn at 0 or less).
extern uint8_t g_fix_abeam_shown[kFixInfoRecords];
extern int32_t g_fix_abeam_delay[kFixInfoRecords];

void fix_crossing_reset(FixCrossing* c);
void fix_info_record_reset(FixInfoRecord* r);
