/*
 * Turns an airport's map file into linked lists of surface elements and puts them in the shared
 * record. airport_map_read empties its target, indexes the document's sections through MapDoc and
 * then runs one reader per kind of element; points come before taxiways, whose ends copy their
 * positions. The loader thread reads into a local record without the lock, takes g_state_mutex
 * only to swap it in, then frees the replaced map and clears the loading flag last.
 */
#include "surveillance/airport_map.h"
#include "base/load_values.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/state_lock.h"
#include "platform/paths.h"
#include "sim/module_context.h"
#include "state/ini_doc.h"

AirportMap g_airport_map;
uint8_t g_airport_map_state = 0;
std::atomic<uint8_t> g_airport_map_loading{0};

namespace {

constexpr int32_t kCountMost = 65535;

// The document's sections by lower-case name, found once: a map of thousands of sections is then read in one
// pass instead of one walk of the document per key.
class MapDoc {
public:
    explicit MapDoc(IniNode* doc) {
        // emplace keeps the first section of a name, so a later duplicate is ignored. The map only
        // points at the document's nodes, and text() hands out pointers into them, so the document
        // must stay open as long as either is used.
        for (IniNode* s = doc; s; s = s->next_section) sections_.emplace(lower(s->section), s);
    }
    // The value, or `fallback` for a missing key or an empty value.
    const char* text(const char* section, const char* key, const char* fallback) const {
        auto it = sections_.find(lower(section));
        if (it == sections_.end()) return fallback;
        // The first key of that name decides: if its value is empty the fallback is returned, even
        // when a later duplicate holds a value.
        for (IniNode* k = it->second; k; k = k->next_key)
            if (str_compare_nocase(k->key, key) == 0) return k->value[0] ? k->value : fallback;
        return fallback;
    }
    double number(const char* section, const char* key, double fallback) const {
        // The null fallback tells a missing key from a written number. A value that converts to
        // infinity or NaN also gives the fallback, so callers only have to test ranges.
        const char* t = text(section, key, nullptr);
        if (!t) return fallback;
        double v = ini_text_to_f64(t);
        return std::isfinite(v) ? v : fallback;
    }
    int32_t integer(const char* section, const char* key) const {
        const char* t = text(section, key, nullptr);
        return t ? ini_text_to_i32(t) : 0;
    }
    int32_t count(const char* section, const char* key) const {
        int32_t n = integer(section, key);
        // Bounds the loops and allocations a file can ask for: -3 gives 0 and 70000 gives 65535.
        return n < 0 ? 0 : n > kCountMost ? kCountMost : n;
    }
    // Split at the first comma; without one the whole text is the latitude and the longitude 0.
    void position(const char* section, const char* key, const char* fallback, double* lat, double* lon) const {
        // The fallback is split like a file value, so it must not be null: "-200,-200" yields -200
        // for both. That lies outside any real latitude or longitude and marks a position as
        // unset; a part that is not finite gets it too.
        const char* t = text(section, key, fallback);
        const char* comma = std::strchr(t, ',');
        std::string first = comma ? std::string(t, static_cast<size_t>(comma - t)) : std::string(t);
        double a = ini_text_to_f64(first.c_str());
        double b = comma ? ini_text_to_f64(comma + 1) : 0.0;
        *lat = std::isfinite(a) ? a : -200.0;
        *lon = std::isfinite(b) ? b : -200.0;
    }

private:
    static std::string lower(const char* s) {
        std::string out(s);
        // tolower is undefined for negative values other than EOF, hence the step through unsigned
        // char for bytes above 127.
        for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return out;
    }
    std::unordered_map<std::string, IniNode*> sections_;
};

// The ident becomes part of a file path, so separators and dots must not pass; five characters
// also fit the six-byte ident fields with their terminator.
bool ident_ok(const char* ident) {
    size_t n = std::strlen(ident);
    if (n < 1 || n > 5) return false;
    for (size_t i = 0; i < n; ++i)
        if (!std::isalnum(static_cast<unsigned char>(ident[i]))) return false;
    return true;
}

// The caller keeps the tail, which makes each append constant time. A null tail overwrites the
// head, so a reader must start on an empty list; airport_map_read sees to that by freeing the
// record first.
template <typename Node>
void append(Node*& head, Node*& tail, Node* node) {
    node->prev = tail;
    node->next = nullptr;
    if (tail) tail->next = node;
    else head = node;
    tail = node;
}

template <typename Node>
void free_list(Node*& head) {
    for (Node* n = head; n;) {
        // Taken before the delete, since the node's own link is gone afterwards.
        Node* next = n->next;
        n->next = n->prev = nullptr;
        delete n;
        n = next;
    }
    head = nullptr;
}

// The readers' defaults fail here by design of their values: a missing length or width is -1 and a
// missing position -200, so an incomplete runway section is refused. The heading is not tested.
bool runway_usable(const MapRunway& r) {
    return r.length > 0.0 && r.width > 0.0 && r.lat >= -90.0 && r.lat <= 90.0 && r.lon >= -180.0 && r.lon <= 180.0;
}

void read_runways(const MapDoc& doc, int32_t count, AirportMap* m, MapRunwayNodes keep) {
    MapRunway* tail = nullptr;
    // Counts the nodes kept, not the sections declared: with kUsableOnly, three sections of which
    // Runway.1 has no width give 2. A refused section does not end the loop, so Runway.2 is still
    // read.
    m->runways = 0;
    for (int32_t i = 0; i < count; ++i) {
        char s[24];
        std::snprintf(s, sizeof s, "Runway.%d", i);
        auto* r = new MapRunway{};
        r->length = doc.number(s, "Length", -1.0);
        r->width = doc.number(s, "Width", -1.0);
        r->heading = doc.number(s, "Heading", -1.0);
        doc.position(s, "Position", "-200,-200", &r->lat, &r->lon);
        if (keep == MapRunwayNodes::kUsableOnly && !runway_usable(*r)) {
            delete r;
            continue;
        }
        r->closed = doc.integer(s, "RunwayClose") != 0;
        std::snprintf(r->primary_id, sizeof r->primary_id, "%.4s", doc.text(s, "PrimaryID", ""));
        std::snprintf(r->secondary_id, sizeof r->secondary_id, "%.4s", doc.text(s, "SecondaryID", ""));
        r->primary_offset = doc.number(s, "PrimaryOffset", 0.0);
        r->secondary_offset = doc.number(s, "SecondaryOffset", 0.0);
        r->primary_blast_pad = doc.number(s, "PrimaryBlastPad", 0.0);
        r->secondary_blast_pad = doc.number(s, "SecondaryBlastPad", 0.0);
        r->primary_overrun = doc.number(s, "PrimaryOverrun", 0.0);
        r->secondary_overrun = doc.number(s, "SecondaryOverrun", 0.0);
        append(m->runway_list, tail, r);
        ++m->runways;
    }
}

// Each declared point gets a node, at 0,0 when its section is missing, so that a point's place in
// by_index equals its section number. The table borrows the list's nodes and is valid only while
// the list lives.
void read_points(const MapDoc& doc, int32_t count, AirportMap* m, std::vector<const MapPoint*>* by_index) {
    MapPoint* tail = nullptr;
    by_index->assign(static_cast<size_t>(count), nullptr);
    for (int32_t i = 0; i < count; ++i) {
        char s[24];
        std::snprintf(s, sizeof s, "Point.%d", i);
        auto* p = new MapPoint{};
        p->index = i;
        p->hold_short = doc.integer(s, "HoldShort");
        doc.position(s, "Position", "0,0", &p->lat, &p->lon);
        append(m->point_list, tail, p);
        (*by_index)[static_cast<size_t>(i)] = p;
    }
    m->points = count;
}

// An index outside the table gives an unset end instead of a bad read: with 10 points, both -1 and
// 10 yield -200, -200 and no hold-short mark.
void point_end(const std::vector<const MapPoint*>& points, int32_t index, double* lat, double* lon, uint8_t* mark) {
    const MapPoint* p = index >= 0 && static_cast<size_t>(index) < points.size() ? points[static_cast<size_t>(index)] : nullptr;
    *lat = p ? p->lat : -200.0;
    *lon = p ? p->lon : -200.0;
    *mark = p ? static_cast<uint8_t>(p->hold_short) : 0;
}

void read_taxiways(const MapDoc& doc, int32_t count, AirportMap* m, const std::vector<const MapPoint*>& points) {
    MapTaxiway* tail = nullptr;
    for (int32_t i = 0; i < count; ++i) {
        char s[24];
        std::snprintf(s, sizeof s, "Taxiway.%d", i);
        auto* t = new MapTaxiway{};
        std::snprintf(t->name, sizeof t->name, "%.15s", doc.text(s, "Name", ""));
        t->index = i;
        t->type = doc.integer(s, "Type");
        t->width = doc.number(s, "Width", 0.0);
        t->start_index = doc.integer(s, "Start");
        t->end_index = doc.integer(s, "End");
        // The ends are copied, not linked, so a taxiway does not depend on the point nodes once it
        // is read.
        point_end(points, t->start_index, &t->start_lat, &t->start_lon, &t->start_hold_short);
        point_end(points, t->end_index, &t->end_lat, &t->end_lon, &t->end_hold_short);
        append(m->taxiway_list, tail, t);
    }
    m->taxiways = count;
}

void read_aprons(const MapDoc& doc, int32_t count, AirportMap* m) {
    MapApronPoint* last_apron = nullptr;
    // The corners of all aprons together are held to one list's most: a few kilobytes of sections each
    // declaring the most corners would otherwise ask for billions of nodes.
    int32_t corners_left = kCountMost;
    for (int32_t i = 0; i < count; ++i) {
        char s[24];
        std::snprintf(s, sizeof s, "Apron.%d", i);
        // An apron takes what is left of the shared allowance: after 65000 corners, one declaring
        // 1000 gets 535 and those after it none.
        const int32_t corners = std::min(doc.count(s, "Points"), corners_left);
        corners_left -= corners;
        MapApronPoint* first = nullptr;
        MapApronPoint* last = nullptr;
        for (int32_t c = 0; c < corners; ++c) {
            char key[24];
            std::snprintf(key, sizeof key, "Point.%d", c);
            auto* p = new MapApronPoint{};
            doc.position(s, key, "0,0", &p->lat, &p->lon);
            // Only the first corner joins the chain of aprons; the others hang behind it through
            // next_corner. An apron without corners therefore adds no node.
            if (!first) {
                first = p;
                p->prev_apron = last_apron;
                if (last_apron) last_apron->next_apron = p;
                else m->apron_list = p;
                last_apron = p;
            } else {
                p->prev_corner = last;
                last->next_corner = p;
            }
            last = p;
        }
    }
    m->aprons = count;
}

void read_helipads(const MapDoc& doc, int32_t count, AirportMap* m) {
    MapHelipad* tail = nullptr;
    for (int32_t i = 0; i < count; ++i) {
        char s[24];
        std::snprintf(s, sizeof s, "Helipad.%d", i);
        auto* h = new MapHelipad{};
        doc.position(s, "Position", "0,0", &h->lat, &h->lon);
        append(m->helipad_list, tail, h);
    }
    m->helipads = count;
}

void read_parkings(const MapDoc& doc, int32_t count, AirportMap* m) {
    MapParking* tail = nullptr;
    for (int32_t i = 0; i < count; ++i) {
        char s[24];
        std::snprintf(s, sizeof s, "Parking.%d", i);
        auto* p = new MapParking{};
        // A missing or empty name is replaced by one made from the section number, so Parking.12
        // becomes "PARKING 12".
        const char* name = doc.text(s, "Name", "");
        if (name[0]) std::snprintf(p->name, sizeof p->name, "%.15s", name);
        // Counts are held to 0..65535, so the number takes at most five digits.
        else std::snprintf(p->name, sizeof p->name, "PARKING %u", static_cast<unsigned>(static_cast<uint16_t>(i)));
        p->type = doc.integer(s, "Type");
        doc.position(s, "Position", "0,0", &p->lat, &p->lon);
        append(m->parking_list, tail, p);
    }
    m->parkings = count;
}

}  // namespace

bool airport_map_read(const char* ident, AirportMap* out, MapRunwayNodes runways) {
    // Comes before the ident is checked, so a failed read leaves an empty record and not the
    // previous airport's map.
    airport_map_free(out);
    if (!ident || !ident_ok(ident)) return false;
    // The 32 extra bytes cover what follows the root: 13 characters of folders, up to 5 of ident,
    // 4 of extension and the terminator.
    char path[kPathSize + 32];
    std::snprintf(path, sizeof path, "%s\\navdata\\MAP\\%s.map", navdata_root(), ident);
    if (!plat::file_exists(path)) return false;   // most airports have none: not a problem to report
    IniNode* ini = ini_doc_load(path);   // null for a file without a line: a map with nothing in it
    {
        // The inner block ends the index and its pointers into the document before the document is
        // closed.
        MapDoc doc(ini);
        std::snprintf(out->ident, sizeof out->ident, "%s", ident);
        const char* a = "Airport";
        doc.position(a, "Position", "0,0", &out->lat, &out->lon);
        read_runways(doc, doc.count(a, "Runways"), out, runways);
        std::vector<const MapPoint*> points;
        read_points(doc, doc.count(a, "Points"), out, &points);
        read_taxiways(doc, doc.count(a, "Taxiways"), out, points);
        read_aprons(doc, doc.count(a, "Aprons"), out);
        read_helipads(doc, doc.count(a, "Helipads"), out);
        read_parkings(doc, doc.count(a, "Parkings"), out);
    }
    ini_doc_close(path, ini, 0);
    return true;
}

uint32_t airport_map_load_thread(void* arg) {
    char ident[6] = "";
    if (arg) {
        std::snprintf(ident, sizeof ident, "%s", static_cast<const char*>(arg));
        delete[] static_cast<char*>(arg);
    }
    AirportMap fresh;
    uint8_t state = 0;
    // A null argument or an empty ident reads nothing: the swap below then empties the shared map,
    // while g_airport_map_state keeps its value.
    if (ident[0]) state = airport_map_read(ident, &fresh) ? 1 : 2;
    {
        std::lock_guard<std::recursive_mutex> lock(g_state_mutex);
        // Exchanges list heads and plain values only, so the lock is held briefly however large
        // the map. The old nodes are deleted after it is released, so a reader must not keep node
        // pointers beyond its own hold of the lock.
        std::swap(g_airport_map, fresh);
        if (ident[0]) g_airport_map_state = state;
    }
    airport_map_free(&fresh);   // the map it replaced
    // Last, with release order, so a thread that reads 0 with acquire order also sees the swapped
    // map and its state.
    g_airport_map_loading.store(0, std::memory_order_release);
    return 0;
}

// Leaves the record as a new one, ready to be filled or freed again. It takes no lock, so a caller
// passing the shared record must hold g_state_mutex.
void airport_map_free(AirportMap* map) {
    if (!map) return;
    map->ident[0] = 0;
    map->runways = map->points = map->taxiways = map->aprons = map->helipads = map->parkings = 0;
    map->lat = map->lon = -200.0;
    free_list(map->runway_list);
    free_list(map->helipad_list);
    free_list(map->parking_list);
    for (MapApronPoint* a = map->apron_list; a;) {
        // Saved before the corner loop, because that loop starts at the apron's own node and
        // deletes it.
        MapApronPoint* next_apron = a->next_apron;
        for (MapApronPoint* c = a; c;) {
            MapApronPoint* next = c->next_corner;
            c->next_corner = c->prev_corner = c->next_apron = c->prev_apron = nullptr;
            delete c;
            c = next;
        }
        a = next_apron;
    }
    map->apron_list = nullptr;
    free_list(map->taxiway_list);
    free_list(map->point_list);
}

LOAD_VALUES(g_airport_map, g_airport_map_state, g_airport_map_loading)
