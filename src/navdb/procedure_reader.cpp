/*
 * Reads an airport's procedure files into sorted lists of legs and runs those loads on background
 * threads. A request gets a serial and a loader slot, or waits in a queue that busy threads drain.
 * Each load copies what it needs from shared state under g_state_mutex, reads the Permanent file
 * and then the Supplemental one over it, has the builder complete the legs and publishes the
 * result with the ticket taken at the start. When a request's loads are through, the registered
 * hook is called with its code and serial. Procedures are chained through their first legs, and
 * each first leg heads its own chain of legs.
 */
#include "navdb/procedure_reader.h"
#include "base/load_values.h"
#include "base/text_field.h"
#include "cdu/keys/cdu_selections.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <atomic>
#include <mutex>

#include "fmc/route/route_records.h"
#include "state/ini_doc.h"
#include "sim/sim_position.h"
#include "sim/module_context.h"
#include "base/state_lock.h"
#include "navdb/approach_names.h"
#include "navdb/nav_tables.h"
#include "navdb/num_conv.h"
#include "navdb/procedure_builder.h"
#include "platform/diag.h"
#include "platform/win.h"
#include "base/numeric.h"

namespace {

// Entries and legs are numbered from 0 and reading stops at the first missing number, so these are
// only upper bounds.
constexpr int32_t kMaxEntries = 512;
constexpr int32_t kMaxLegs = 64;

struct KindFile {
    const char* folder;
    const char* extension;
};
// By kind modulo 10 (the other-airport kinds 20-25 follow the origin's six).
constexpr KindFile kKindFiles[10] = {{"SID", "sid"},     {"SID", "sidtrs"},   {"STAR", "star"}, {"STAR", "startrs"},
                                     {"STAR", "app"},    {"STAR", "apptrs"},  {"STAR", "star"}, {"STAR", "startrs"},
                                     {"STAR", "app"},    {"STAR", "apptrs"}};

// Loads of one kind read their files one at a time; loads of different kinds may overlap. Never held while
// waiting for g_state_mutex, so the main thread may read a kind directly while holding that lock.
std::mutex g_kind_load_mutex[kProcedureKinds];

// The ident becomes a file name and is copied into a five-byte field, so only one to four digits
// or capitals pass.
bool airport_ident_ok(const char* a) {
    if (!a[0] || std::strlen(a) > 4) return false;
    for (const char* c = a; *c; ++c)
        if (!((*c >= '0' && *c <= '9') || (*c >= 'A' && *c <= 'Z'))) return false;
    return true;
}

// Puts the output last. Callers pass buffers of kIniFieldSize characters.
void get(IniNode* doc, const char* section, const char* key, const char* fallback, char* out) {
    ini_doc_get(section, key, out, fallback, doc);
}

// Text that is not a number reads as 0, so callers needing to tell "absent" from zero pass a
// fallback outside the valid range, such as -200.0 for a latitude.
double get_double(IniNode* doc, const char* section, const char* key, const char* fallback) {
    char v[kIniFieldSize];
    get(doc, section, key, fallback, v);
    return std::atof(v);
}

// Takes the first runway in table order; on false the output is left untouched.
bool first_runway_elevation(const char* airport, int32_t* elevation) {
    for (int32_t i = 0; i < g_runway_count; ++i) {
        if (std::strcmp(g_runways[i].airport_ident, airport) != 0) continue;
        *elevation = g_runways[i].elevation_ft;
        return true;
    }
    return false;
}

// The navaid nearest the reference wins; a non-NDB less than 10 NM farther still beats an NDB.
int32_t resolve_navaid(const char* v, const LatLon* reference) {
    int32_t found = -1;
    double best = 200000.0;
    for (int32_t i = 0; i < g_navaid_count; ++i) {
        const NavaidRecord* n = &g_navaids[i];
        if (std::strcmp(n->freq, v) != 0 && std::strcmp(n->ident, v) != 0) continue;
        double d = gc_distance_nm(reference, &n->position);
        bool nearer = d < best;
        // With an NDB found at 5 NM, a non-NDB at 12 NM replaces it because 12 is below 5 + 10.
        // The best distance then grows to 12, and later records are measured against that.
        bool preferred = found >= 0 && d < best + 10.0 && n->class_letter[0] != 'N' && g_navaids[found].class_letter[0] == 'N';
        if (!nearer && !preferred) continue;
        best = d;
        found = i;
    }
    return found;
}

// Resolves the text as an ident or a frequency and fills the leg's navaid fields. Empty text
// leaves the position unset, and read_leg then skips the bearing and distance from the navaid.
void read_navaid(ProcedureLeg* leg, const char* v, const LatLon* reference) {
    leg->navaid_position = kUnsetPosition;
    if (!v[0]) return;
    copy_text_field(leg->navaid_freq, sizeof leg->navaid_freq, v);
    int32_t i = resolve_navaid(v, reference);
    if (i < 0) {
        // An unresolved navaid leaves neither text behind, so the fields never name a station that
        // has no position.
        leg->navaid_freq[0] = leg->navaid_ident[0] = 0;
        return;
    }
    const NavaidRecord* n = &g_navaids[i];
    // Five or more characters, or a first character that is not a capital, count as a frequency,
    // which stays as written. An ident such as "ABC" is replaced in the frequency field by the
    // frequency of the navaid it resolved to.
    bool was_frequency = std::strlen(v) >= 5 || !(v[0] >= 'A' && v[0] <= 'Z');
    copy_text_field(leg->navaid_ident, sizeof leg->navaid_ident, n->ident);
    if (!was_frequency) copy_text_field(leg->navaid_freq, sizeof leg->navaid_freq, n->freq);
    leg->navaid_position = n->position;
}

// What one load needs of the main thread's records, copied under the lock at its start.
struct LoadContext {
    int32_t kind;
    char airport[5];
    LatLon route_reference;   // threshold of the first runway of the route's list for this kind, or unset
    LatLon sim_position;
    BuildContext build;
};

// Fills one leg from its section. The leg must arrive zeroed, since some fields are set only under
// conditions, and with its transition already copied, since a runway name may be built from it.
void read_leg(IniNode* doc, const char* section, const LoadContext* ctx, ProcedureLeg* leg) {
    char v[kIniFieldSize];
    get(doc, section, "Leg", "", v);
    copy_text_field(leg->path_terminator, sizeof leg->path_terminator, v);
    get(doc, section, "Name", "", v);
    copy_text_field(leg->fix_ident, sizeof leg->fix_ident, v);
    leg->position.lat = get_double(doc, section, "Latitude", "-200.0");
    // Longitude is read only behind a latitude in range; otherwise the latitude alone marks the
    // position as invalid.
    if (leg->position.lat >= -90.0 && leg->position.lat <= 90.0)
        leg->position.lon = get_double(doc, section, "Longitude", "-200.0");
    // A named fix at exactly 0/0 is taken as having no coordinates, so it does not become a real
    // point in the Gulf of Guinea.
    if (leg->fix_ident[0] && leg->position.lat == 0.0 && leg->position.lon == 0.0) leg->position = kUnsetPosition;
    leg->course_from_fix = std::strcmp(leg->path_terminator, "FA") == 0 ? leg->position : kUnsetPosition;
    leg->overfly = get_double(doc, section, "CrossThisPoint", "0") != 0.0;
    leg->course = get_double(doc, section, "Heading", "-1");
    get(doc, section, "TurnDirection", "0", v);
    leg->turn_direction = std::strcmp(v, "L") == 0 ? 1 : std::strcmp(v, "R") == 0 ? 2 : 0;
    get(doc, section, "Speed", "", v);
    procedure_parse_speed(v, leg);
    get(doc, section, "Altitude", "", v);
    procedure_parse_altitude(v, &leg->alt_type, &leg->alt_upper, &leg->alt_lower);
    get(doc, section, "MAP", "0", v);
    // A missed-approach point is always overflown. This block must follow the altitude parsing,
    // because it supplies the runway elevation only where the file gave no constraint.
    if (text_to_int32(v) != 0) {
        leg->missed_approach = 1;
        leg->overfly = 1;
        int32_t elevation = 0;
        if (leg->alt_type == AltitudeConstraint::kNone && first_runway_elevation(ctx->airport, &elevation)) {
            leg->alt_type = AltitudeConstraint::kAt;
            leg->alt_upper = elevation;
        }
        // An unnamed point takes its name from the transition: "27L" gives "RW27L".
        if (!leg->fix_ident[0]) std::snprintf(leg->fix_ident, sizeof leg->fix_ident, "RW%s", leg->transition);
    }
    get(doc, section, "Frequency", "", v);
    // The navaid search is centred on the leg's own position if it has one, then on the route's
    // runway, and last on the aircraft. Idents and frequencies repeat around the world, so the
    // reference decides which station is meant.
    const LatLon* reference = latlon_valid(&leg->position)          ? &leg->position
                              : latlon_valid(&ctx->route_reference) ? &ctx->route_reference
                                                                    : &ctx->sim_position;
    read_navaid(leg, v, reference);
    leg->glide_slope = get_double(doc, section, "Slope", "");
    // Dist is the leg's length only for these three terminators. For FD it serves further down as
    // the distance from the navaid when NavDist gives none.
    bool keeps_distance = !std::strcmp(leg->path_terminator, "CF") || !std::strcmp(leg->path_terminator, "FC") ||
                          !std::strcmp(leg->path_terminator, "PI");
    double dist = get_double(doc, section, "Dist", "");
    leg->leg_distance = keeps_distance ? dist : 0.0;
    if (latlon_valid(&leg->navaid_position)) {
        leg->navaid_bearing = saturate_to_i32(get_double(doc, section, "NavBear", "-1"));
        leg->navaid_distance = get_double(doc, section, "NavDist", "");
    }
    if (leg->navaid_distance == 0.0 && !std::strcmp(leg->path_terminator, "FD")) leg->navaid_distance = dist;
    leg->arc_centre = LatLon{get_double(doc, section, "CenterLat", "-200.0"), get_double(doc, section, "CenterLon", "-200.0")};
}

// Orders by name and then by transition, with the same sign convention as strcmp.
int32_t compare_key(const ProcedureLeg* a, const char* name, const char* transition, bool by_display) {
    int32_t c = std::strcmp(by_display ? a->display_name : a->name, name);
    return c != 0 ? c : std::strcmp(a->transition, transition);
}

// Links only the first leg into the procedure chain; the legs behind it hang on next_leg. The list
// must already be sorted by the same name choice. An equal key goes in front of the existing one.
void insert_sorted(ProcedureLeg** head, ProcedureLeg* first, bool by_display) {
    const char* name = by_display ? first->display_name : first->name;
    ProcedureLeg* prev = nullptr;
    ProcedureLeg* at = *head;
    while (at && compare_key(at, name, first->transition, by_display) < 0) {
        prev = at;
        at = at->next_proc;
    }
    first->prev_proc = prev;
    first->next_proc = at;
    if (at) at->prev_proc = first;
    if (prev) prev->next_proc = first;
    else *head = first;
}

// Compares the name from the file, not the display name, so it also finds approaches that were
// renamed for the cockpit.
ProcedureLeg* find_procedure(ProcedureLeg* head, const char* name, const char* transition) {
    for (ProcedureLeg* p = head; p; p = p->next_proc)
        if (!std::strcmp(p->name, name) && !std::strcmp(p->transition, transition)) return p;
    return nullptr;
}

// One entry ("NAME.TRANSITION") and its leg sections; null when its first leg section is missing.
ProcedureLeg* read_entry(IniNode* doc, const char* entry, const LoadContext* ctx) {
    char name[30], transition[20];
    // Only the first dot splits: "ABC1.RW27" gives name "ABC1" and transition "RW27". Without a
    // dot the transition is empty. The leg sections still use the whole entry, as in
    // "ABC1.RW27.0".
    const char* dot = std::strchr(entry, '.');
    size_t n = dot ? static_cast<size_t>(dot - entry) : std::strlen(entry);
    std::snprintf(name, sizeof name, "%.*s", static_cast<int>(n), entry);
    copy_text_field(transition, sizeof transition, dot ? dot + 1 : "");
    ProcedureLeg* first = nullptr;
    ProcedureLeg* last = nullptr;
    for (int32_t i = 0; i < kMaxLegs; ++i) {
        // The entry name, a dot and any leg number.
        char section[kIniFieldSize + 16], v[kIniFieldSize];
        std::snprintf(section, sizeof section, "%s.%d", entry, i);
        get(doc, section, "Leg", "", v);
        // The first number without a Leg value ends the procedure, so legs after a gap are not
        // read.
        if (!v[0]) break;
        // Zeroed memory gives the null links and zero defaults that read_leg and the list code
        // rely on.
        auto* leg = static_cast<ProcedureLeg*>(std::calloc(1, sizeof(ProcedureLeg)));
        // When memory runs out, the legs read so far are kept and returned.
        if (!leg) break;
        copy_text_field(leg->name, sizeof leg->name, name);
        copy_text_field(leg->display_name, sizeof leg->display_name, name);
        copy_text_field(leg->transition, sizeof leg->transition, transition);
        read_leg(doc, section, ctx, leg);
        leg->prev_leg = last;
        if (last) last->next_leg = leg;
        else first = leg;
        last = leg;
    }
    return first;
}

// One folder's file into the list being built; true when it yielded a procedure.
bool read_pass(const char* folder, const LoadContext* ctx, bool supplemental, ProcedureLeg** head) {
    const KindFile& kf = kKindFiles[ctx->kind % 10];
    char path[kPathSize + 96];
    std::snprintf(path, sizeof path, "%s\\navdata\\%s\\%s\\%s.%s", navdata_root(), folder, kf.folder, ctx->airport,
                  kf.extension);
    IniNode* doc = ini_doc_load_needed(path);
    // Approaches are named and sorted by their cockpit names.
    bool approaches = ctx->kind % 10 == 4 || ctx->kind % 10 == 8;
    bool any = false;
    for (int32_t e = 0; e < kMaxEntries; ++e) {
        char key[32], entry[kIniFieldSize];
        std::snprintf(key, sizeof key, "Procedure.%d", e);
        get(doc, "list", key, "", entry);
        if (!entry[0]) {
            // Reported only for a file that opened, because an airport may simply have no file of
            // this kind.
            if (e == 0 && doc) plat::report_bad_file(path, "[list] names no Procedure.0");
            break;
        }
        ProcedureLeg* first = read_entry(doc, entry, ctx);
        if (!first) {
            char why[kIniFieldSize + 64];
            std::snprintf(why, sizeof why, "[list] %s: no [%s.0] with a Leg", key, entry);
            plat::report_bad_file(path, why);
            // One bad entry is reported and skipped; the entries after it are still read.
            continue;
        }
        if (approaches) {
            // The display name is worked out against the list so far, and before insertion because
            // approaches are sorted by it. The loop then gives all further legs the same name.
            approach_display_name(*head, first->name, first->display_name);
            for (ProcedureLeg* leg = first->next_leg; leg; leg = leg->next_leg)
                std::memcpy(leg->display_name, first->display_name, sizeof leg->display_name);
        }
        // A supplemental procedure replaces the one with the same name and transition. The old one
        // goes before the new one is linked, since the search could otherwise find the new one.
        if (supplemental) procedure_list_free_in(head, find_procedure(*head, first->name, first->transition));
        insert_sorted(head, first, approaches);
        any = true;
    }
    ini_doc_close(path, doc, 0);
    return any;
}

// The first runway of the route's origin list (kinds 0-5, 10-15) or destination list (6-9, 16-19), when that
// route's airport is set.
LatLon route_reference(int32_t kind) {
    // Kinds from 20 up belong to airports outside the routes, so they have no runway list to refer
    // to.
    if (kind >= 20) return kUnsetPosition;
    // Kind 16, for example, uses slot 2, and 16 % 10 = 6 selects the destination list.
    int32_t slot = kind < 10 ? 0 : 2;
    bool origin = kind % 10 < 6;
    const char* ident = origin ? g_origin_idents[slot] : g_dest_idents[slot];
    const RunwayRecord* r = origin ? &g_origin_runways[slot][0] : &g_dest_runways[slot][0];
    return ident[0] && latlon_valid(&r->threshold) ? r->threshold : kUnsetPosition;
}

}  // namespace

// Resets all speed fields first, so text without a positive number leaves no constraint. "250B"
// gives at or below 250. "90" is stored as 90, but speed_valid stays 0 because it lies outside 100
// to 499.
void procedure_parse_speed(const char* text, ProcedureLeg* leg) {
    leg->speed_block = 1;
    leg->speed_block_value = 0.0;
    leg->speed_valid = 0;
    leg->speed_type = SpeedConstraint::kNone;
    leg->speed = 0;
    if (!text[0] || text_to_int32(text) < 1) return;
    char t[kIniFieldSize];
    copy_text_field(t, sizeof t, text);
    size_t n = std::strlen(t);
    leg->speed_type = SpeedConstraint::kAt;
    if (t[n - 1] == 'A') leg->speed_type = SpeedConstraint::kAtOrAbove;
    if (t[n - 1] == 'B') leg->speed_type = SpeedConstraint::kAtOrBelow;
    // The suffix is cut off so that only the number is converted.
    if (leg->speed_type != SpeedConstraint::kAt) t[n - 1] = 0;
    leg->speed = text_to_int32(t);
    leg->speed_valid = leg->speed >= 100 && leg->speed <= 499;
}

// Walks the text once, giving each number to the letter behind it. "5000A8000B" sets lower 5000,
// then upper 8000, and becomes a window. "FL190B" becomes "19000B", which is at or below 19000. A
// bound that is not given stays -1000.
void procedure_parse_altitude(const char* text, AltitudeConstraint* type, int32_t* upper, int32_t* lower) {
    *type = AltitudeConstraint::kNone;
    *upper = *lower = -1000;
    // A flight level becomes feet in place, so that the letter after it ("FL190B") still tells its kind.
    char t[kIniFieldSize];
    size_t n = 0;
    for (const char* c = text; *c && n + 1 < sizeof t;) {
        if (c[0] == 'F' && c[1] == 'L' && c[2] >= '0' && c[2] <= '9') {
            c += 2;
            while (*c >= '0' && *c <= '9' && n + 1 < sizeof t) t[n++] = *c++;
            // Flight levels count hundreds of feet, so two zeros finish the conversion: "190"
            // becomes "19000".
            for (int zeros = 0; zeros < 2 && n + 1 < sizeof t; ++zeros) t[n++] = '0';
        } else {
            t[n++] = *c++;
        }
    }
    t[n] = 0;
    // The value also marks that no digit has been seen, so the first digit replaces it instead of
    // extending it.
    int32_t number = -1000;   // unset until the first digit
    bool seen_a = false, seen_b = false;
    for (const char* c = t; *c; ++c) {
        if (*c >= '0' && *c <= '9') {
            // Held below a billion feet: longer digit strings would overflow.
            if (number < 100000000) number = number == -1000 ? *c - '0' : number * 10 + (*c - '0');
            continue;
        }
        switch (*c) {
        case 'A':
            *lower = number;
            *type = seen_b ? AltitudeConstraint::kWindow : AltitudeConstraint::kAtOrAbove;
            seen_a = true;
            // Cleared so that the digits after the letter start a new number rather than extend
            // this one.
            number = 0;
            break;
        case 'B':
            *upper = number;
            *type = seen_a ? AltitudeConstraint::kWindow : AltitudeConstraint::kAtOrBelow;
            seen_b = true;
            number = 0;
            break;
        case 'S':
            *type = seen_a || seen_b ? AltitudeConstraint::kS : AltitudeConstraint::kAt;
            *upper = seen_a || seen_b ? number : 0;
            // Ends the parse at once: text after the S is ignored and the ordering step below is
            // skipped.
            return;
        default: break;
        }
    }
    // A number without any letter, such as "5000", means exactly that altitude.
    if (!seen_a && !seen_b && number >= 0) {
        *upper = number;
        *type = AltitudeConstraint::kAt;
    }
    // Bounds written the wrong way round are exchanged: "8000A5000B" ends as lower 5000 and upper
    // 8000.
    if (*type == AltitudeConstraint::kWindow && *upper < *lower) {
        int32_t swap = *upper;
        *upper = *lower;
        *lower = swap;
    }
}

// Loads one kind for one airport on the calling thread. An out-of-range kind or an unacceptable
// ident returns before a ticket is taken.
void procedure_file_read(int32_t kind, const char* airport) {
    if (kind < 0 || kind >= kProcedureKinds || !airport_ident_ok(airport)) return;
    // Taken before any waiting or reading, so the ticket reflects when the load began and not when
    // it finished.
    uint32_t ticket = procedure_take_ticket(kind);
    LoadContext ctx{};
    ctx.kind = kind;
    copy_text_field(ctx.airport, sizeof ctx.airport, airport);
    {
        // Everything needed from shared records is copied in this short scope, so the lock is free
        // again during the slow file reading.
        std::lock_guard<std::recursive_mutex> lock(g_state_mutex);
        ctx.route_reference = route_reference(kind);
        ctx.sim_position = g_sim_position;
        ctx.build = procedure_build_context(kind);
    }
    ProcedureLeg* head = nullptr;
    {
        std::lock_guard<std::mutex> serial(g_kind_load_mutex[kind]);
        bool any = read_pass("Permanent", &ctx, false, &head);
        // The call stands left of the || so that the supplemental file is read even when the
        // permanent one already gave procedures.
        any = read_pass("Supplemental", &ctx, true, &head) || any;
        // Nothing was inserted in this case, so there is no list to free.
        if (!any) return;
        procedure_build_legs(kind, airport, &ctx.build, &head);
    }
    procedure_publish(kind, head, ticket);
}

void procedure_load_and_report(int32_t code, uint32_t serial);

namespace {

struct AirportsOfRequest {
    char origin[5];
    char dest[5];
};

// A route's airports come from its modification slot while a modification is pending.
AirportsOfRequest route_airports(int32_t route) {
    std::lock_guard<std::recursive_mutex> lock(g_state_mutex);
    bool mod = route == 1 ? g_rte1_mod_pending : g_rte2_mod_pending;
    // Route 1 owns slots 0 and 1, route 2 slots 2 and 3; the odd one holds the modification. Route
    // 2 with a modification pending gives 2 + 1 = 3.
    int32_t slot = (route == 1 ? 0 : 2) + (mod ? 1 : 0);
    AirportsOfRequest a{};
    copy_text_field(a.origin, sizeof a.origin, g_origin_idents[slot]);
    copy_text_field(a.dest, sizeof a.dest, g_dest_idents[slot]);
    return a;
}

// The output must hold five characters, terminator included.
void other_airport(int32_t index, char* out) {
    std::lock_guard<std::recursive_mutex> lock(g_state_mutex);
    copy_text_field(out, 5, g_other_airport_idents[index]);
}

// Kinds first..first+5 for the origin, first+6..first+9 for the destination.
void load_route(int32_t route) {
    // Both idents are copied once, under one lock, so a route change during the ten reads cannot
    // mix airports within this load.
    AirportsOfRequest a = route_airports(route);
    int32_t base = route == 1 ? 0 : 10;
    for (int32_t k = 0; k < 10; ++k) procedure_file_read(base + k, k < 6 ? a.origin : a.dest);
}

// Reads an inclusive range of kinds for one of the other airports.
void load_other(int32_t index, int32_t first_kind, int32_t last_kind) {
    char airport[5];
    other_airport(index, airport);
    for (int32_t k = first_kind; k <= last_kind; ++k) procedure_file_read(k, airport);
}

constexpr int32_t kLoaderSlots = 8;
constexpr int32_t kPendingCapacity = 32;
// The done flag is set by the thread itself as its last act under the lock; the handle stays until
// someone joins it.
struct LoaderSlot {
    plat::Thread thread;
    bool done;
};
// Guarded by g_loader_mutex: the threads, and the requests waiting for one of them when all are busy.
LoaderSlot g_loader_slots[kLoaderSlots];
struct PendingRequest {
    int32_t code;
    uint32_t serial;
};
PendingRequest g_pending[kPendingCapacity];
// Entries 0 to count - 1 are waiting, the oldest first.
int32_t g_pending_count;
// Raised before use, so the first request gets 1; loads run directly report 0.
uint32_t g_request_serial;
std::mutex g_loader_mutex;

// Allocated by the requester and deleted by the new thread once it has copied it.
struct LoaderStart {
    int32_t code;
    uint32_t serial;
    int32_t slot;
};

// Runs its request, then any that arrived while every thread was busy.
uint32_t procedure_loader_thread(void* arg) {
    auto* start = static_cast<LoaderStart*>(arg);
    LoaderStart s = *start;
    delete start;
    PendingRequest request{s.code, s.serial};
    for (;;) {
        procedure_load_and_report(request.code, request.serial);
        // Checking the queue and marking the slot done happen under one hold of the lock. A
        // request that finds every slot busy is therefore queued before this thread can see an
        // empty queue, and is not left behind.
        std::lock_guard<std::mutex> lock(g_loader_mutex);
        if (g_pending_count == 0) {
            g_loader_slots[s.slot].done = true;
            return 0;
        }
        request = g_pending[0];
        --g_pending_count;
        std::memmove(g_pending, g_pending + 1, sizeof(PendingRequest) * static_cast<size_t>(g_pending_count));
    }
}

// Joins finished threads; the index of a free slot, or -1 when every slot runs.
int32_t free_loader_slot() {
    // The caller must hold g_loader_mutex. Joining under it cannot deadlock: done is visible only
    // after the thread has released the lock for the last time, so it has nothing left but to
    // return.
    int32_t free_slot = -1;
    for (int32_t i = 0; i < kLoaderSlots; ++i) {
        LoaderSlot& s = g_loader_slots[i];
        if (s.thread && s.done) {
            plat::thread_join(s.thread);
            s.thread = nullptr;
        }
        if (!s.thread && free_slot < 0) free_slot = i;
    }
    return free_slot;
}

}  // namespace

namespace {

// Atomic because the hook is set by one thread while loader threads read it.
std::atomic<ProcedureLoadEnd> g_load_end{nullptr};

void load_request(int32_t code) {
    switch (code) {
    case kRequestRoute2: load_route(2); break;
    case kRequestRoute1: load_route(1); break;
    case kRequestBoth:
        load_route(1);
        load_route(2);
        break;
    case kRequestDep1: load_other(0, 20, 20); break;
    // Arrivals need STARs, approaches and the transitions of both, kinds 22 to 25, while a
    // departure reads only kind 20.
    case kRequestArr1: load_other(1, 22, 25); break;
    case kRequestDep2: load_other(2, 20, 20); break;
    case kRequestArr2: load_other(3, 22, 25); break;
    default: break;
    }
}

}  // namespace

// The hook runs on the loading thread with g_state_mutex held, after every file of the request has
// been handled. It is called even if nothing was found, so the requester still learns that the
// load ended.
void procedure_load_and_report(int32_t code, uint32_t serial) {
    load_request(code);
    ProcedureLoadEnd hook = g_load_end.load();
    if (!hook) return;
    std::lock_guard<std::recursive_mutex> lock(g_state_mutex);
    hook(code, serial);
}

// Loads on the calling thread and returns only when finished.
void procedure_load_request(int32_t code) { procedure_load_and_report(code, 0); }

void procedure_set_load_end(ProcedureLoadEnd hook) { g_load_end.store(hook); }

// Returns without waiting for the load; the serial lets the caller recognise its request when the
// hook reports it.
uint32_t procedure_request(int32_t code) {
    std::lock_guard<std::mutex> lock(g_loader_mutex);
    uint32_t serial = ++g_request_serial;
    int32_t slot = free_loader_slot();
    if (slot < 0) {
        if (g_pending_count < kPendingCapacity) g_pending[g_pending_count++] = PendingRequest{code, serial};
        return serial;
    }
    // Cleared before the start, and both lines run under the lock, so even a very quick thread can
    // mark itself done only after its handle is stored.
    g_loader_slots[slot].done = false;
    g_loader_slots[slot].thread = plat::thread_start(procedure_loader_thread, new LoaderStart{code, serial, slot});
    return serial;
}

// Waits for each loader thread, including any queued requests it still takes on.
void procedure_loaders_join() {
    for (int32_t i = 0; i < kLoaderSlots; ++i) {
        plat::Thread t = nullptr;
        {
            // The handle is taken out under the lock but joined outside it, because a running
            // thread needs this lock to finish. Clearing the slot also keeps the handle from being
            // joined twice.
            std::lock_guard<std::mutex> lock(g_loader_mutex);
            t = g_loader_slots[i].thread;
            g_loader_slots[i].thread = nullptr;
        }
        if (t) plat::thread_join(t);
    }
}

LOAD_VALUES(g_kind_load_mutex, g_load_end, g_loader_mutex, g_loader_slots, g_pending, g_pending_count,
            g_request_serial)
