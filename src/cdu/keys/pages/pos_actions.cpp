// The position pages' keys: the reference airport and gate with the supplement files' gate positions, the
// IRS heading and position entries, the manual UTC, the copies of every source's position, and the RNP.
#include "cdu/keys/pages/pos_actions.h"
#include "base/load_values.h"

#include <cmath>
#include <cstring>

#include "base/entry_formats.h"
#include "cdu/keys/line_select.h"
#include "cdu/keys/nav_options.h"
#include "cdu/keys/pages/airport_supp.h"
#include "cdu/keys/pages/page_action_common.h"
#include "cdu/pages/page_entries.h"
#include "fmc/core/crew_value_entries.h"
#include "systems/irs_messages.h"
#include "fmc/route/airport_runways.h"
#include "fmc/route/route_derived.h"
#include "fmc/route/route_list.h"
#include "sim/sim_mirror.h"
#include "sim/sim_position.h"
#include "systems/air_ground.h"
#include "systems/irs.h"
#include "systems/irs_model.h"

namespace {

constexpr int32_t kSubNavStatus = 12;
constexpr int32_t kIdentMost = 4;

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool digits(const char* p, int n) {
    for (int i = 0; i < n; ++i)
        if (!is_digit(p[i])) return false;
    return true;
}
// Does no checking of its own: the callers run digits() over the same characters first. Passing n
// lets them read one field out of a longer entry, such as 12 and then 30 from "1230".
int number(const char* p, int n) {
    int v = 0;
    for (int i = 0; i < n; ++i) v = v * 10 + (p[i] - '0');
    return v;
}

// The position in the 15-character entry form, when the scratchpad is empty and the position valid.
void position_copy(uint32_t cdu, const LatLon& p) {
    // A pad that already holds text is left alone, so a copy cannot overwrite a half-typed entry.
    // A position that fails latlon_valid copies nothing and raises no message here.
    if (!pad_empty(cdu) || !latlon_valid(&p)) return;
    char text[kLatLonTextSize];
    format_lat_lon(p, text);
    char entry[kPositionEntryLength + 1];
    compact_position_entry(entry, text);
    entry[kPositionEntryLength] = '\0';
    pad_copy(cdu, entry);
}

// The pad decides what the key does: DELETE clears the airport, an empty pad receives the stored
// ident, and other text is taken as a new ident. A refused entry is not cleared here, so the
// stored airport stays as it was.
void ref_airport(uint32_t cdu) {
    const char* entry = pad_of(cdu);
    if (pad_is_delete(cdu)) {
        fmc_ref_airport_clear();
        pad_clear(cdu);
        return;
    }
    if (pad_empty(cdu)) {
        if (g_ref_airport[0]) pad_copy(cdu, g_ref_airport);
        return;
    }
    size_t n = std::strlen(entry);
    if (n > kIdentMost || !letters_and_digits(entry)) return invalid_entry(cdu);
    const AirportRecord* a = airport_find(entry);
    // A well-formed ident of full length that is not found counts as a database miss; a shorter
    // one, such as "KS", counts as a bad entry.
    if (!a) return entry_error(cdu, n == kIdentMost ? "NOT IN DATA BASE" : "INVALID ENTRY");
    fmc_enter_ref_airport(entry, a->position);
    pad_clear(cdu);
}

void gate(uint32_t cdu) {
    if (pad_is_delete(cdu)) {
        fmc_gate_clear();
        pad_clear(cdu);
        return;
    }
    if (pad_empty(cdu)) return;
    const char* entry = pad_of(cdu);
    // The gate field holds four characters: a longer name is refused before any file is read.
    if (!g_ref_airport[0] || std::strlen(entry) > kIdentMost) return invalid_entry(cdu);
    // Read in the found case alone; the other two results leave the stored gate unchanged.
    LatLon p;
    switch (supp_gate(g_ref_airport, entry, &p)) {
    case kSuppGateFound:
        fmc_enter_gate(entry, p);
        pad_clear(cdu);
        break;
    case kSuppGateInvalid: invalid_entry(cdu); break;
    case kSuppGateMissing: entry_error(cdu, "NOT IN DATA BASE"); break;
    }
}

void set_heading(uint32_t cdu) {
    // The drawn page decides whether a heading is accepted: without "SET" at column 1 of text row
    // 7 the key does nothing.
    if (std::memcmp(&g_cdu_text[cdu][7][1], "SET", 3) != 0 || pad_empty(cdu)) return;
    const char* entry = pad_of(cdu);
    // The length test comes first, so the digit helpers read exactly three characters. 360 passes
    // and the remainder below turns it into 0, while 361 is refused.
    if (std::strlen(entry) != 3 || !digits(entry, 3) || number(entry, 3) > 360) return invalid_entry(cdu);
    double heading = number(entry, 3) % 360;
    // The same entry as the IRS keypad's heading.
    irs_heading_entry(heading);
    pad_clear(cdu);
}

// The four forms accept any digits; a position must also have minutes below 60 and lie on the earth.
bool position_entry_sound(const char* entry, LatLon* p) {
    if (!validate_position_entry(entry)) return false;
    size_t n = std::strlen(entry);
    // The place of the longitude letter separates the two 11-character forms. In N4725.2W122 it is
    // at index 7, after a latitude with minutes; in N47W12218.1 it is at index 3 and the longitude
    // carries the minutes.
    const bool lon_whole = n == 11 && (entry[7] == 'E' || entry[7] == 'W');
    const int lat_minutes = n == 15 || lon_whole ? 3 : -1;
    const int lon_minutes = n == 15 ? 11 : n == 11 && !lon_whole ? 7 : -1;
    // Two-digit minutes are below 60 exactly when their tens digit is below 6, so one character
    // per coordinate is enough. An index of -1 marks a coordinate in whole degrees, with nothing
    // to test.
    if ((lat_minutes > 0 && entry[lat_minutes] >= '6') || (lon_minutes > 0 && entry[lon_minutes] >= '6')) return false;
    *p = parse_position_entry(entry);
    return latlon_valid(p);
}

void set_irs_position(uint32_t cdu) {
    // Compares by enumerator order, so a state inserted into IrsState between these two would also
    // count as aligning.
    auto aligning = [](int i) {
        return g_irs_state[i] >= IrsState::kAligning && g_irs_state[i] <= IrsState::kRealigningWithPosition;
    };
    if (!aligning(0) && !aligning(1)) return;
    LatLon e;
    if (!position_entry_sound(pad_of(cdu), &e)) return invalid_entry(cdu);
    // One entry serves both units, and a unit that is not aligning is skipped.
    for (int i = 0; i < 2; ++i)
        if (aligning(i)) irs_position_entry(i, e);
    pad_clear(cdu);
}

int32_t clock_seconds() {
    // The cast truncates, so the added 0.5 rounds to the nearest second. 23:59:59.6 would give
    // 86400, a full day, which the remainder in utc() brings back into range.
    return static_cast<int32_t>(tok(kTokZuluHour) * 3600.0 + tok(kTokZuluMinute) * 60.0 + tok(kTokZuluSecond) + 0.5);
}

void utc(uint32_t cdu) {
    if (pad_is_delete(cdu)) {
        g_manual_utc_offset = 0;
        pad_clear(cdu);
        return;
    }
    if (pad_empty(cdu)) return;
    const char* entry = pad_of(cdu);
    size_t n = std::strlen(entry);
    bool form = (n == 4 && digits(entry, 4)) || (n == 6 && digits(entry, 4) && entry[4] == '.' && is_digit(entry[5]));
    if (!form || number(entry, 2) > 23 || number(entry + 2, 2) > 59) return invalid_entry(cdu);
    int32_t tenths = n == 6 ? entry[5] - '0' : 0;
    // The clock tokens already carry the offset in force: the simulator's own time is what they show without it.
    constexpr int32_t kDay = 86400;
    // The remainder is taken twice because in C++ it keeps the sign of the dividend. A clock of
    // 600 s with an offset of 3600 gives -3000; adding a day makes 83400, which is 23:10:00 on the
    // previous day.
    int32_t sim_clock = ((clock_seconds() - g_manual_utc_offset) % kDay + kDay) % kDay;
    // A tenth of a minute is 6 seconds. With the simulator at 12:00:00 (43200), the entry 1230.5
    // gives 45030 - 43200 = 1830. The offset is negative when the entered time is earlier than the
    // simulator's.
    g_manual_utc_offset = number(entry, 2) * 3600 + number(entry + 2, 2) * 60 + 6 * tenths - sim_clock;
    pad_clear(cdu);
}

void route_prompt(uint32_t cdu) {
    const bool rte1 = g_rte_shows_rte1[cdu] != 0;
    const int32_t route = rte1 ? 1 : 2;
    const bool pending = (rte1 ? g_rte1_mod_pending : g_rte2_mod_pending) != 0;
    // Route 1 uses slots 0 and 1, route 2 uses slots 2 and 3; the odd slot is the modification,
    // chosen when the route is active and has one pending.
    const int32_t slot = (route - 1) * 2 + (pending && g_active_route == route ? 1 : 0);
    if (g_ref_airport[0] && !g_origin_idents[slot][0]) pad_copy(cdu, g_ref_airport);
    g_cdu_page_group[cdu] = kCduGroupRte;
    g_cdu_subpage[cdu][kCduGroupRte] = 0;
}

// D, DD, D.D, DD.D, D.DD or DD.DD nautical miles, above 0.
bool rnp_entry(const char* e, double* value) {
    size_t n = std::strlen(e);
    const char* dot = std::strchr(e, '.');
    size_t whole = dot ? static_cast<size_t>(dot - e) : n;
    // A point with nothing after it, as in "12.", has a fraction length of 0 and is refused. A
    // second point falls inside the fraction and fails the digit test.
    size_t fraction = dot ? n - whole - 1 : 0;
    if (whole < 1 || whole > 2 || !digits(e, static_cast<int>(whole))) return false;
    if (dot && (fraction < 1 || fraction > 2 || !digits(dot + 1, static_cast<int>(fraction)))) return false;
    double v = number(e, static_cast<int>(whole));
    // The number of decimals sets the divisor, so leading zeros count: 1.5 adds 5/10, while 1.05
    // adds 5/100.
    if (dot) v += number(dot + 1, static_cast<int>(fraction)) / (fraction == 1 ? 10.0 : 100.0);
    *value = v;
    return v > 0.0;
}

void rnp(uint32_t cdu) {
    if (pad_is_delete(cdu)) {
        fmc_delete_rnp();
        pad_clear(cdu);
        return;
    }
    if (pad_empty(cdu)) return;
    double v = 0.0;
    if (!rnp_entry(pad_of(cdu), &v)) return invalid_entry(cdu);
    fmc_enter_rnp(v);
    pad_clear(cdu);
}

void index_prompt(uint32_t cdu) {
    // Acts on the prompt as drawn in row 12; with other text there the sub-page stays.
    if (row_begins(cdu, 12, "<IN")) g_cdu_subpage[cdu][kCduGroupInitRef] = 0;
}

}  // namespace

void pos_init_line_select(uint32_t cdu, int32_t key) {
    // CDU numbers other than 0 and 1 are dropped before they can index the per-CDU arrays.
    if (cdu > 1) return;
    switch (key) {
    case kLsk1R: position_copy(cdu, g_position_last); break;
    case kLsk2L: ref_airport(cdu); break;
    case kLsk3L: gate(cdu); break;
    case kLsk2R:
        if (g_on_ground[0] && g_ref_airport[0]) position_copy(cdu, g_ref_airport_pos);
        break;
    case kLsk3R:
        if (g_on_ground[0] && g_gate[0]) position_copy(cdu, g_gate_pos);
        break;
    case kLsk4L: set_heading(cdu); break;
    case kLsk4R: set_irs_position(cdu); break;
    case kLsk5L: utc(cdu); break;
    case kLsk6R: route_prompt(cdu); break;
    case kLsk6L: index_prompt(cdu); break;
    default: break;
    }
}

void pos_ref_line_select(uint32_t cdu, int32_t key) {
    if (cdu > 1) return;
    switch (key) {
    case kLsk1L: position_copy(cdu, g_position); break;
    case kLsk2L:
        if (g_irs_state[0] != IrsState::kOff) position_copy(cdu, g_irs_position[0]);
        break;
    case kLsk3L:
        if (g_irs_state[1] != IrsState::kOff) position_copy(cdu, g_irs_position[1]);
        break;
    case kLsk4L: position_copy(cdu, g_gps_position[0]); break;
    case kLsk5L: position_copy(cdu, g_gps_position[1]); break;
    case kLsk6L:
        // The copy is withheld while both air/ground flags read ground; one flag reading air is
        // enough to allow it.
        if (!(g_on_ground[0] && g_on_ground[1])) position_copy(cdu, g_radio_position);
        break;
    default: break;
    }
}

void pos_shift_line_select(uint32_t cdu, int32_t key) {
    if (cdu > 1) return;
    if (key == kLsk4L) rnp(cdu);
    else if (key == kLsk6L) index_prompt(cdu);
    else if (key == kLsk5R) g_cdu_subpage[cdu][kCduGroupInitRef] = kSubNavStatus;
}

