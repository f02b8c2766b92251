// Loaded departure, arrival and approach procedures: 26 lists by kind, each a doubly linked list of
// procedures whose first legs carry the procedure links and whose further legs hang in a leg chain.
#pragma once
#include <cstdint>

#include "base/geodesy.h"
#include "navdb/leg_kinds.h"

// Within each group of ten: 0 SID, 1 SID transition, 2 STAR, 3 STAR transition, 4 approach, 5 approach
// transition (origin airport), 6-9 the STAR and approach kinds of the destination. 0-9 route 1, 10-19
// route 2, 20-25 an airport looked up on the DEP/ARR pages.
constexpr int32_t kProcedureKinds = 26;


struct ProcedureLeg {
    char name[30];
    char display_name[30];
    char transition[20];
    char fix_ident[24];
    LatLon position;
    uint8_t overfly;
    LegClass leg_class;
    double course;            // magnetic; -1 none
    uint8_t no_fix;
    uint8_t speed_valid;
    uint8_t speed_block;      // always 1
    SpeedConstraint speed_type;
    int32_t speed;            // knots
    double speed_block_value; // always 0
    AltitudeConstraint alt_type;
    int32_t alt_upper;        // -1000 unset
    int32_t alt_lower;        // -1000 unset
    LabelKind label_kind;
    int32_t label_altitude;
    int32_t radial;           // -1 unset
    double distance;
    int32_t intercept_course;
    int32_t next_course;
    char navaid_freq[8];
    char navaid_ident[8];
    int32_t turn_direction;   // 0 none, 1 left, 2 right
    char path_terminator[8];
    int32_t navaid_bearing;   // -1 unset
    double navaid_distance;
    double leg_distance;
    double glide_slope;
    LatLon navaid_position;
    LatLon arc_centre;
    LatLon course_from_fix;
    uint8_t missed_approach;
    ProcedureLeg* next_leg;
    ProcedureLeg* prev_leg;
    ProcedureLeg* next_proc;
    ProcedureLeg* prev_proc;
};

// The list heads, null when empty. Written only under g_state_mutex; the main thread reads them under it.
extern ProcedureLeg* g_procedure_lists[kProcedureKinds];
// A list's first leg, null when empty.
inline ProcedureLeg* procedure_list_head(int32_t kind) { return g_procedure_lists[kind]; }
// The whole list of a kind taken out, its head left null; the caller frees it.
ProcedureLeg* procedure_list_take(int32_t kind);

bool procedure_kind_is_approach(int32_t kind);

// Removes one leg and frees it; a first leg hands the procedure links to its next leg.
void procedure_unlink(int32_t kind, ProcedureLeg* leg);
// Removes a whole procedure from its list and frees its legs.
void procedure_list_free(int32_t kind, ProcedureLeg* first);
// The same on a list that is still being built (not yet published).
void procedure_unlink_in(ProcedureLeg** head, ProcedureLeg* leg);
void procedure_list_free_in(ProcedureLeg** head, ProcedureLeg* first);
void procedure_free_chain(ProcedureLeg* head);

// Loads of a kind take a ticket when they start; a list built aside is published (under g_state_mutex) only
// when no later-started load of the kind has published already, so the newest request wins whatever the
// order in which loads finish. The list it replaces is kept aside (selections may still point into it)
// until procedure_release_retired frees it.
uint32_t procedure_take_ticket(int32_t kind);
void procedure_publish(int32_t kind, ProcedureLeg* head, uint32_t ticket);
// Frees the lists of a kind that reloads have replaced; for the owner of the selections to call once none of
// them points into those lists any more (route clearing, state loading).
void procedure_release_retired(int32_t kind);
