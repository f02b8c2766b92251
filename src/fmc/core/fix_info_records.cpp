/*
 * Holds the FIX INFO records and puts a crossing or a whole record back to its unset values. The
 * record reset clears the entered lines and the abeam point through the crossing reset, but leaves
 * the record's abeam selection and delay to the caller.
 */
#include "fmc/core/fix_info_records.h"
#include "base/load_values.h"

#include <cstring>

FixInfoRecord g_fix_info[kFixInfoRecords];
uint8_t g_fix_abeam_shown[kFixInfoRecords];
int32_t g_fix_abeam_delay[kFixInfoRecords] = {-1, -1, -1, -1, -1, -1};

void fix_crossing_reset(FixCrossing* c) {
    c->position = kUnsetPosition;
    c->radial = -1.0;
    c->radial_entered = 0;
    c->distance = -1.0;
    c->distance_entered = 0;
    c->eta = -1;
    c->dist_to_go = -1.0;
    c->pred_alt = -1000;
    c->route = -1;
    c->leg = nullptr;
    c->leg_key[0] = 0;
    c->dist_to_leg_end = 0.0;
}

void fix_info_record_reset(FixInfoRecord* r) {
    r->ident[0] = 0;
    r->name[0] = 0;
    r->kind = 0;
    r->crossing_found = 0;
    r->position = kUnsetPosition;
    r->bearing = r->distance = -1.0;
    for (FixCrossing& c : r->entries) fix_crossing_reset(&c);
    fix_crossing_reset(&r->abeam);
}

LOAD_VALUES(g_fix_abeam_delay, g_fix_abeam_shown, g_fix_info)
