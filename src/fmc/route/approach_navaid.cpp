/*
 * Derives the approach's frequency or channel, ident and course from the active route's runway leg
 * and leaves them in three shared globals. The leg's own frequency text is tried first; if it is
 * neither an ILS frequency nor a GLS channel, the selected approach's name decides between a GLS
 * lookup, a back course and the runway's own aid. On the ILS paths the runway record supplies the
 * course and the threshold, and the threshold then serves to find the nearest navaid on that
 * frequency for the ident.
 */
#include "fmc/route/approach_navaid.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "controls/radios/nav_panel_records.h"
#include "systems/nav_frequencies.h"
#include "fmc/route/active_route.h"
#include "fmc/route/dep_arr_common.h"
#include "fmc/route/procedure_legs.h"

namespace {

constexpr double kIdentRangeNm = 20.0;

void clear_aid() {
    g_approach_freq_text[0] = g_approach_ident[0] = 0;
    // 65535 stands for no course; the field is unsigned, so it cannot hold -1.
    g_approach_course = 65535;
}

void set_text(char* dst, const char* src) { std::snprintf(dst, 8, "%s", src); }

// "RW" and two digits up to 36.
bool runway_name(const char* n) {
    if (n[0] != 'R' || n[1] != 'W' || n[2] < '0' || n[2] > '9' || n[3] < '0' || n[3] > '9') return false;
    return (n[2] - '0') * 10 + (n[3] - '0') <= 36;
}

// A list entry for the runway text "RWnn" or "RWnnX".
bool entry_matches(const RunwayRecord& r, const char* rw) {
    // Without a side letter the text matches whichever side comes first: "RW27" accepts 27L, while
    // "RW27L" accepts only 27L. The text must have at least four characters, which runway_name has
    // checked.
    if (r.designator[0] != rw[2] || r.designator[1] != rw[3]) return false;
    return std::strlen(rw) < 5 || r.designator[2] == rw[4];
}

bool gls_channel(const char* t) {
    if (std::strlen(t) != 5) return false;
    for (int32_t i = 0; i < 5; ++i)
        if (t[i] < '0' || t[i] > '9') return false;
    int32_t v = std::atoi(t);
    return v >= 20001 && v <= 39999;
}

struct EndInUse {
    const RunwayRecord* runways;   // null: none in use
    const char* airport;
    const ProcedureLeg* approach;
    int32_t vfr_index;
};

// Reads the active state only. The origin end goes first, so an approach or runway chosen there (a
// return to the origin) hides one at the destination.
EndInUse end_in_use(int32_t route) {
    int32_t slot = route_state_slot(route, 0);
    int32_t base = (route - 1) * 10;
    const ProcedureLeg* origin_app = g_selected_procedures[base + 4][0];
    const ProcedureLeg* dest_app = g_selected_procedures[base + 8][0];
    int32_t origin_vfr = g_vfr_runway_index[route - 1][0][0], dest_vfr = g_vfr_runway_index[route - 1][1][0];
    if (origin_app || origin_vfr >= 0) return {g_origin_runways[slot], g_origin_idents[slot], origin_app, origin_vfr};
    if (dest_app || dest_vfr >= 0) return {g_dest_runways[slot], g_dest_idents[slot], dest_app, dest_vfr};
    return {nullptr, "", nullptr, -1};
}

void gls_search(const EndInUse& end, const char* rw) {
    for (int32_t i = 0; i < g_gls_count; ++i) {
        const GlsRecord& g = g_gls_approaches[i];
        // The designator is wrapped in a runway entry so that entry_matches applies the same
        // side-letter rule to GLS records.
        RunwayRecord as_entry{};
        std::memcpy(as_entry.designator, g.designator, sizeof as_entry.designator);
        if (!text_is(g.airport_ident, end.airport) || !entry_matches(as_entry, rw)) continue;
        set_text(g_approach_freq_text, g.channel);
        set_text(g_approach_ident, g.approach_ident);
        // Rounded to the nearest degree: 273.5 gives 274.
        g_approach_course = static_cast<uint16_t>(static_cast<int32_t>(g.approach_course + 0.5));
        return;
    }
    clear_aid();
}

// The first entry for the runway; its first valid landing aid. False when the results were cleared.
bool runway_search(const EndInUse& end, const char* rw, LatLon* reference) {
    for (int32_t i = 0; i < kRouteRunwayListSize; ++i) {
        const RunwayRecord& r = end.runways[i];
        if (!r.designator[0] || !entry_matches(r, rw)) continue;
        if (ils_freq_text_valid(r.ils_freq)) {
            set_text(g_approach_freq_text, r.ils_freq);
            g_approach_course = static_cast<uint16_t>(r.ils_course);
        } else if (ils_freq_text_valid(r.ils2_freq)) {
            set_text(g_approach_freq_text, r.ils2_freq);
            g_approach_course = static_cast<uint16_t>(r.ils2_course);
        }
        *reference = r.threshold;
        return true;
    }
    clear_aid();
    return false;
}

// The runway a back-course approach ("Bnn" and a letter) flies: the reciprocal, its side letter swapped.
void back_course_runway(const char* approach, char* rw, size_t size) {
    // "B27L" gives 27 + 18 = 45, less 36 is 9, and L becomes R: "RW09R". The caller ensures three
    // characters, so approach[3] is at worst the terminator and means no side.
    int32_t n = (approach[1] - '0') * 10 + (approach[2] - '0') + 18;
    if (n > 36) n -= 36;
    char side = approach[3] == 'L' ? 'R' : approach[3] == 'R' ? 'L' : approach[3] == 'C' ? 'C' : 0;
    if (side) std::snprintf(rw, size, "RW%02d%c", n, side);
    else std::snprintf(rw, size, "RW%02d", n);
}

void ident_from_navaids(const LatLon& reference) {
    // Starting from the limit makes one loop do both tests: a navaid has to be nearer than 20 NM
    // and nearer than the best so far. With no match the ident stays as it was.
    double best = kIdentRangeNm;
    const NavaidRecord* found = nullptr;
    for (int32_t i = 0; i < g_navaid_count; ++i) {
        const NavaidRecord& n = g_navaids[i];
        if (!text_is(n.freq, g_approach_freq_text)) continue;
        double d = gc_distance_nm(&reference, &n.position);
        if (d < best) {
            best = d;
            found = &n;
        }
    }
    if (found) set_text(g_approach_ident, found->ident);
}

}  // namespace

void approach_navaid_select() {
    int32_t route = g_active_route;
    if (!route_number_valid(route)) return;
    // For the active state the list number is the route number less one; a pending modification is
    // not looked at.
    const FlightPlanLeg* first = g_route_heads[route - 1];
    const FlightPlanLeg* l = first;
    bool any_map = false;
    for (const FlightPlanLeg* x = first; x; x = x->next) any_map |= x->map != 0;
    while (l && l->type != LegType::kRunway) l = l->next;
    if (!any_map || !leg_has_position(first) || !l) {
        clear_aid();
        return;
    }
    if (!runway_name(l->name)) return;
    char rw[sizeof(FlightPlanLeg::name)];
    std::snprintf(rw, sizeof rw, "%s", l->name);
    EndInUse end = end_in_use(route);
    LatLon reference = kUnsetPosition;
    // A frequency on the leg itself still has to appear on a matching runway entry, because only
    // the entry knows the course and threshold; otherwise the results are cleared.
    if (ils_freq_text_valid(l->frequence)) {
        set_text(g_approach_freq_text, l->frequence);
        set_text(g_approach_ident, l->frequence_id);
        if (!end.runways) return;
        bool found = false;
        for (int32_t i = 0; i < kRouteRunwayListSize && !found; ++i) {
            const RunwayRecord& r = end.runways[i];
            if (!r.designator[0] || !entry_matches(r, rw)) continue;
            if (text_is(r.ils_freq, l->frequence)) g_approach_course = static_cast<uint16_t>(r.ils_course);
            else if (text_is(r.ils2_freq, l->frequence)) g_approach_course = static_cast<uint16_t>(r.ils2_course);
            else continue;
            reference = r.threshold;
            found = true;
        }
        if (!found) {
            clear_aid();
            return;
        }
    } else if (gls_channel(l->frequence)) {
        if (!end.runways) return;
        gls_search(end, rw);
        return;
    } else {
        if (!end.runways) return;
        const char* name = end.approach ? end.approach->name : "";
        if (name[0] == 'J') {
            gls_search(end, rw);
            return;
        }
        // From here the search uses the reciprocal runway, whose landing aid the back course
        // flies.
        if (name[0] == 'B' && std::strlen(name) >= 3) back_course_runway(name, rw, sizeof rw);
        if (!runway_search(end, rw, &reference)) return;
    }
    // Only the ILS paths get here, as the GLS ones have returned with their ident set. A navaid
    // found nearby replaces the ident taken from the leg.
    if (g_approach_freq_text[0] && latlon_valid(&reference)) ident_from_navaids(reference);
}
