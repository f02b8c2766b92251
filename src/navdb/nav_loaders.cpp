#include <cstdio>
#include "base/load_values.h"
#include <cstdlib>
#include <cstring>

#include "navdb/loaders.h"
#include "navdb/nav_reader.h"
#include "navdb/nav_tables.h"

namespace {

// What a line decoder tells the loop.
enum LineResult : int32_t { kLineInvalid = 0, kLineStored = 1, kLineDropped = 2 };

// One loader's view of its table.
struct TableLoad {
    const char* file;            // name inside the Permanent or Supplemental folder (or a whole relative path)
    int32_t* count;
    int32_t* supp_count;         // null for tables without one
    int32_t capacity;
    int32_t min_length;          // a shorter line lacks columns the layout reads: invalid
    bool in_place;               // the decoder reads no column at or past the line's length
    LineResult (*decode)(const char* line, int32_t len, uint8_t source);
};

void count_record(const TableLoad* t, uint8_t source) {
    if (source == kSourceSupplemental && t->supp_count) ++*t->supp_count;
    ++*t->count;
}

// The common loop: capacity before decoding (so a Supplemental load onto a full table never writes past
// it), blank lines skipped, the first invalid record ends the load.
bool run_load(const TableLoad* t, uint8_t permanent, bool whole_path) {
    char relative[96];
    if (whole_path) std::snprintf(relative, sizeof relative, "%s", t->file);
    else std::snprintf(relative, sizeof relative, "navdata\\%s\\%s", permanent ? "Permanent" : "Supplemental", t->file);
    NavFile nf;
    if (!nav_open(&nf, relative)) return false;
    uint8_t source = permanent ? kSourcePermanent : kSourceSupplemental;
    char line[kNavLineSize];
    for (;;) {
        if (*t->count >= t->capacity - 1) break;
        const char* text = line;
        int32_t len = t->in_place ? nav_next_text(&nf, line, &text) : nav_next_line(&nf, line);
        if (len < 0) {
            if (nf.line_number == 0) nav_report(&nf, "empty");
            break;
        }
        if (len == 0) continue;
        bool short_line = len < t->min_length;
        LineResult r = short_line ? kLineInvalid : t->decode(text, len, source);
        if (r == kLineInvalid) {
            char why[80];
            std::snprintf(why, sizeof why, "line %d: %s", nf.line_number,
                          short_line ? "too short for its columns" : "not a valid record");
            nav_report(&nf, why);
            nav_close(&nf);
            return false;
        }
        if (r == kLineStored) count_record(t, source);
    }
    nav_close(&nf);
    return true;
}

LatLon fixed_position(const char* line, int32_t lat_col, int32_t lon_col) {
    return LatLon{nav_fixed_lat(line + lat_col), nav_fixed_lon(line + lon_col)};
}

LineResult verdict(const LatLon* p, const char* ident) {
    return latlon_valid(p) && nav_ident_ok(ident) ? kLineStored : kLineInvalid;
}

LineResult decode_fix(const char* line, int32_t, uint8_t source) {
    FixRecord* r = &g_fixes[g_fix_count];
    nav_copy_word(r->ident, line, 5);
    r->position = LatLon{nav_parse_double(line + 29, 10), nav_parse_double(line + 39, 11)};
    r->source = source;
    return verdict(&r->position, r->ident);
}

int32_t signed_elevation(const char* line, int32_t col) {
    if (line[col] != '-') return nav_digits(line + col, 5);
    char last = line[col + 5];
    return last >= '0' && last <= '9' ? -nav_digits(line + col + 1, 5) : -nav_digits(line + col + 1, 4);
}

void remove_runway(int32_t i) {
    std::memmove(&g_runways[i], &g_runways[i + 1], sizeof(RunwayRecord) * static_cast<size_t>(g_runway_count - i - 1));
    --g_runway_count;
    std::memset(&g_runways[g_runway_count], 0, sizeof(RunwayRecord));
}

// A Supplemental line naming an existing airport and runway deletes that runway instead of adding one.
bool supplemental_runway_delete(const char* line) {
    for (int c = 24; c < 28; ++c) {
        if (line[c] == ' ' || line[c] == 0) return false;
    }
    char designator[4];
    nav_copy_word(designator, line + 28, 3);
    for (int32_t i = 0; i < g_runway_count; ++i) {
        const RunwayRecord* r = &g_runways[i];
        if (std::strncmp(r->airport_ident, line + 24, 4) != 0 || std::strcmp(r->designator, designator) != 0) continue;
        remove_runway(i);
        return true;
    }
    return false;
}

LineResult decode_runway(const char* line, int32_t, uint8_t source) {
    if (source == kSourceSupplemental && g_runway_count > 0 && supplemental_runway_delete(line)) return kLineDropped;
    RunwayRecord* r = &g_runways[g_runway_count];
    std::memset(r, 0, sizeof *r);
    nav_copy_trimmed(r->airport_name, line, 24);
    nav_copy_word(r->airport_ident, line + 24, 4);
    nav_copy_word(r->designator, line + 28, 3);
    r->length_ft = nav_digits(line + 31, 5);
    r->heading = nav_digits(line + 36, 3);
    r->threshold = fixed_position(line, 39, 49);
    std::memcpy(r->ils_freq, line + 60, 6);
    r->ils_course = nav_digits(line + 66, 3);
    r->elevation_ft = signed_elevation(line, 69);
    return verdict(&r->threshold, r->airport_ident);
}

LineResult decode_airport(const char* line, int32_t, uint8_t source) {
    AirportRecord* r = &g_airports[g_airport_count];
    nav_copy_word(r->ident, line, 4);
    r->position = fixed_position(line, 4, 14);
    r->source = source;
    return verdict(&r->position, r->ident);
}

// The name runs to the first pair of spaces: a single space inside it stays.
void copy_navaid_name(char* dst, const char* src) {
    int32_t i = 0;
    for (; i < 24 && src[i] != 0 && !(src[i] == ' ' && src[i + 1] == ' '); ++i) dst[i] = src[i];
    dst[i] = 0;
}

LineResult decode_navaid(const char* line, int32_t len, uint8_t source) {
    NavaidRecord* r = &g_navaids[g_navaid_count];
    std::memset(r, 0, sizeof *r);
    copy_navaid_name(r->name, line);
    nav_copy_word(r->ident, line + 24, 4);
    nav_copy_word(r->type, line + 29, 4);
    r->position = fixed_position(line, 33, 43);
    int32_t freq_len = len == 61 ? 6 : 7;
    std::memcpy(r->freq, line + 54, static_cast<size_t>(freq_len));
    r->class_letter[0] = line[54 + freq_len];
    r->source = source;
    return verdict(&r->position, r->ident);
}

double digit(const char* line, int32_t col) { return line[col] - '0'; }

LineResult decode_gls(const char* line, int32_t len, uint8_t source) {
    bool negative = line[68] == '-';
    if (len < (negative ? 83 : 82)) return kLineInvalid;
    GlsRecord* r = &g_gls_approaches[g_gls_count];
    std::memset(r, 0, sizeof *r);
    nav_copy_word(r->airport_ident, line + 24, 4);
    nav_copy_word(r->designator, line + 28, 3);
    r->length_ft = nav_digits(line + 31, 5);
    r->heading = nav_digits(line + 36, 3);
    r->threshold = fixed_position(line, 39, 49);
    std::memcpy(r->channel, line + 60, 5);
    r->approach_course = nav_digits(line + 65, 3);
    r->elevation_ft = signed_elevation(line, 68);
    int32_t c = negative ? 74 : 73;
    for (int skipped = 0; skipped < 5 && line[c] == ' '; ++skipped) ++c;
    int32_t last = negative ? 78 : 77;
    int32_t n = 0;
    for (; c <= last && n < 5; ++c) r->approach_ident[n++] = line[c];
    int32_t g = negative ? 79 : 78;
    r->glide_path = -(digit(line, g) + digit(line, g + 2) * 0.1 + digit(line, g + 3) * 0.01);
    r->source = source;
    return verdict(&r->threshold, r->airport_ident);
}

LineResult decode_obstacle(const char* line, int32_t, uint8_t) {
    ObstacleRecord* r = &g_obstacles[g_obstacle_count];
    std::memset(r, 0, sizeof *r);
    nav_copy_trimmed(r->name, line, 32);
    r->position = LatLon{nav_parse_double(line + 32, 10), nav_parse_double(line + 42, 11)};
    r->height1_ft = nav_parse_int(line + 53, 4);
    r->height2_ft = nav_parse_int(line + 57, 4);
    r->ground_elevation = -1000.0;
    return latlon_valid(&r->position) ? kLineStored : kLineInvalid;
}

// Airways: consecutive lines of one name chain their points into one record.
char g_prev_airway_name[7];
int32_t g_prev_airway_len = -1;   // -1 until this call has started an airway

// Splits the next single-space separated field; the last field runs to the end of the line.
const char* next_field(const char* s, const char* end, int32_t* n, bool last) {
    const char* e = s;
    if (last) e = end;
    while (e < end && *e != ' ') ++e;
    *n = static_cast<int32_t>(e - s);
    return e < end ? e + 1 : e;
}

// Points are taken in order from blocks that live as long as the module: one allocation per block instead of
// one per point. A block's points stay where they are, so the airways' links never move. Each point is
// written whole when taken, so a block needs no zeroing, and a Permanent load takes the blocks again from the
// first.
constexpr int32_t kAirwayPointBlock = 1024;

struct AirwayPointBlock {
    AirwayPointBlock* next;
    AirwayPoint points[kAirwayPointBlock];
};

struct AirwayPointPool {
    AirwayPointBlock* first;
    AirwayPointBlock* current;   // null until the first point is taken
    int32_t used;                // points taken from the current block
};

AirwayPointPool g_point_pool;

AirwayPointBlock* next_point_block() {
    AirwayPointBlock** link = g_point_pool.current ? &g_point_pool.current->next : &g_point_pool.first;
    if (!*link) {
        *link = static_cast<AirwayPointBlock*>(std::malloc(sizeof(AirwayPointBlock)));
        if (!*link) return nullptr;
        (*link)->next = nullptr;
    }
    return *link;
}

AirwayPoint* new_airway_point() {
    if (!g_point_pool.current || g_point_pool.used == kAirwayPointBlock) {
        AirwayPointBlock* b = next_point_block();
        if (!b) return nullptr;
        g_point_pool.current = b;
        g_point_pool.used = 0;
    }
    return &g_point_pool.current->points[g_point_pool.used++];
}

void append_point(AirwayRecord* a, AirwayPoint* p) {
    p->sequence = a->last->sequence + 1;
    p->prev = a->last;
    a->last->next = p;
    a->last = p;
    ++a->point_count;
}

LineResult decode_airway(const char* line, int32_t len, uint8_t source) {
    int32_t n[5];
    const char* f[5];
    const char* s = line;
    for (int i = 0; i < 5; ++i) {
        f[i] = s;
        s = next_field(s, line + len, &n[i], i == 4);
    }
    if (n[0] > 6 || n[2] > 7) return kLineInvalid;
    AirwayPoint point{};
    std::memcpy(point.fix_ident, f[2], static_cast<size_t>(n[2]));
    point.position = LatLon{nav_parse_double(f[3], n[3]), nav_parse_double(f[4], n[4])};
    if (!latlon_valid(&point.position) || !nav_ident_ok(point.fix_ident)) return kLineInvalid;
    AirwayPoint* p = new_airway_point();
    if (!p) return kLineInvalid;
    *p = point;
    if (n[0] == g_prev_airway_len && std::memcmp(f[0], g_prev_airway_name, static_cast<size_t>(n[0])) == 0) {
        append_point(&g_airways[g_airway_count - 1], p);
        return kLineDropped;
    }
    AirwayRecord* a = &g_airways[g_airway_count];
    std::memset(a->name, 0, sizeof a->name);
    std::memcpy(a->name, f[0], static_cast<size_t>(n[0]));
    a->point_count = 1;
    a->first = a->last = p;
    a->source = source;
    std::memcpy(g_prev_airway_name, a->name, sizeof a->name);
    g_prev_airway_len = n[0];
    return kLineStored;
}

void reuse_airway_points() {
    g_point_pool.current = nullptr;
    g_point_pool.used = 0;
}

// Slots a table's loads may have written: the counted records and the one a failed record was built in.
// Clearing only these leaves the untouched rest of a fresh table alone (it is zero from the module's load
// and need not be faulted in).
template <typename T>
int32_t& written_extent() {
    static int32_t extent = 0;
    return extent;
}

template <typename T>
void note_written(int32_t count, int32_t capacity) {
    int32_t& e = written_extent<T>();
    int32_t n = count + 1 < capacity ? count + 1 : capacity;
    if (n > e) e = n;
}

template <typename T>
void clear_table(T* table, int32_t capacity, int32_t* count) {
    note_written<T>(*count, capacity);
    std::memset(static_cast<void*>(table), 0, sizeof(T) * static_cast<size_t>(written_extent<T>()));
    written_extent<T>() = 0;
    *count = 0;
}

// Permanent: the table starts empty; Supplemental: appended behind, its own counter from 0.
template <typename T>
void begin_load(uint8_t permanent, T* table, int32_t capacity, int32_t* count, int32_t* supp_count) {
    if (permanent) clear_table(table, capacity, count);
    else if (supp_count) *supp_count = 0;
}

template <typename T>
bool finish_load(bool result, int32_t count, int32_t capacity) {
    note_written<T>(count, capacity);
    return result;
}

}  // namespace

bool load_wpnav_fixes(uint8_t permanent) {
    begin_load(permanent, g_fixes, kFixCapacity, &g_fix_count, &g_supp_fix_count);
    TableLoad t{"wpNavFIX.txt", &g_fix_count, &g_supp_fix_count, kFixCapacity, 50, true, decode_fix};
    return finish_load<FixRecord>(run_load(&t, permanent, false), g_fix_count, kFixCapacity);
}

void clear_runway_table() { clear_table(g_runways, kRunwayCapacity, &g_runway_count); }

bool load_wpnav_runways(uint8_t permanent) {
    TableLoad t{"wpNavAPT.txt", &g_runway_count, nullptr, kRunwayCapacity, 74, false, decode_runway};
    return finish_load<RunwayRecord>(run_load(&t, permanent, false), g_runway_count, kRunwayCapacity);
}

bool load_airports_list(uint8_t permanent) {
    begin_load(permanent, g_airports, kAirportCapacity, &g_airport_count, &g_supp_airport_count);
    TableLoad t{"airports.dat", &g_airport_count, &g_supp_airport_count, kAirportCapacity, 25, true, decode_airport};
    return finish_load<AirportRecord>(run_load(&t, permanent, false), g_airport_count, kAirportCapacity);
}

bool load_wpnav_navaids(uint8_t permanent) {
    begin_load(permanent, g_navaids, kNavaidCapacity, &g_navaid_count, &g_supp_navaid_count);
    TableLoad t{"wpNavAID.txt", &g_navaid_count, &g_supp_navaid_count, kNavaidCapacity, 61, true, decode_navaid};
    return finish_load<NavaidRecord>(run_load(&t, permanent, false), g_navaid_count, kNavaidCapacity);
}

// Airway points are taken again only here, when the Permanent load replaces the whole table before anything
// refers to them; afterwards they live as long as the module.
bool load_wpnav_airways(uint8_t permanent) {
    if (permanent) reuse_airway_points();
    begin_load(permanent, g_airways, kAirwayCapacity, &g_airway_count, &g_supp_airway_count);
    g_prev_airway_len = -1;
    TableLoad t{"wpNavRTE.txt", &g_airway_count, &g_supp_airway_count, kAirwayCapacity, 1, true, decode_airway};
    return finish_load<AirwayRecord>(run_load(&t, permanent, false), g_airway_count, kAirwayCapacity);
}

bool load_wpnav_gls(uint8_t permanent) {
    begin_load(permanent, g_gls_approaches, kGlsCapacity, &g_gls_count, &g_supp_gls_count);
    TableLoad t{"wpNavGLS.txt", &g_gls_count, &g_supp_gls_count, kGlsCapacity, 82, true, decode_gls};
    return finish_load<GlsRecord>(run_load(&t, permanent, false), g_gls_count, kGlsCapacity);
}

bool load_egpws_obstacles() {
    clear_table(g_obstacles, kObstacleCapacity, &g_obstacle_count);
    TableLoad t{"EGPWS\\Obstacle.txt", &g_obstacle_count, nullptr, kObstacleCapacity, 61, true, decode_obstacle};
    return finish_load<ObstacleRecord>(run_load(&t, 1, true), g_obstacle_count, kObstacleCapacity);
}

namespace {
void point_blocks_release() {
    for (AirwayPointBlock* b = g_point_pool.first; b;) {
        AirwayPointBlock* next = b->next;
        std::free(b);
        b = next;
    }
    g_point_pool = AirwayPointPool{};
}
}  // namespace

LOAD_VALUES_RELEASE(point_blocks_release)
LOAD_VALUES(g_point_pool, g_prev_airway_len, g_prev_airway_name)
