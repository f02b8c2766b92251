// REF NAV DATA looks up the Permanent tables, SUPP NAV DATA the Supplemental ones; an ident found nowhere
// begins a pilot entry that always continues on REF NAV DATA, where its position and elevation are typed,
// and that EXEC stores.
#include "cdu/keys/pages/nav_data_actions.h"
#include "base/text_field.h"
#include "fmc/core/mcp_course_entries.h"
#include "base/load_values.h"
#include "cdu/keys/cdu_selections.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

#include "base/entry_formats.h"
#include "base/state_lock.h"
#include "cdu/keys/line_select.h"
#include "cdu/keys/cdu_page_state.h"
#include "cdu/keys/nav_data_entry.h"
#include "cdu/keys/nav_options.h"
#include "cdu/keys/pending_entry.h"
#include "cdu/pages/page_entries.h"
#include "cdu/screen/cdu_screen.h"
#include "controls/mcp/mcp_knobs_records.h"
#include "fmc/core/scratchpad_messages.h"
#include "fmc/core/fmc_values.h"
#include "fmc/core/crew_value_entries.h"
#include "fmc/core/radio_autotune.h"
#include "fmc/route/route_checks.h"
#include "fmc/route/select_desired.h"
#include "fmc/core/nav_tuning_entries.h"
#include "navdb/nav_tables.h"
#include "navdb/pilot_entries.h"
#include "sim/gauge_api.h"
#include "sim/key_event_ids.h"
#include "sim/magvar.h"
#include "systems/irs_model.h"

// Remembers which page opened the summary, so that 6L there returns to it.
uint8_t g_nav_summary_from_supp;

namespace {

// Sub-page numbers within the INIT/REF group, which all these pages belong to.
enum NavSubpage : int32_t {
    kIndex = 0, kRefNavData = 10, kNavStatus = 12, kNavOptions = 13, kPosShift = 4, kSuppNavData = 15,
    kNavSummary = 16,
};

// The ident fields of the view have six characters, which leaves room for five and the terminator.
constexpr size_t kNewIdentMost = 5;
constexpr int32_t kElevationMost = 17500;
// Lies outside both the latitude and the longitude range, so it can never be mistaken for a typed
// position.
constexpr double kUnset = -200.0;

// Returns a reference, so assigning to it changes the page this CDU shows.
int32_t& subpage(uint32_t cdu) { return g_cdu_subpage[cdu][kCduGroupInitRef]; }
char* pad(uint32_t cdu) { return g_scratchpad[cdu]; }
bool pad_is(uint32_t cdu, const char* text) { return std::strcmp(pad(cdu), text) == 0; }
bool is_delete(uint32_t cdu) { return pad_is(cdu, "DELETE"); }
void clear_pad(uint32_t cdu) { pad(cdu)[0] = '\0'; }
void invalid_entry(uint32_t cdu) { scratchpad_message_add(static_cast<int32_t>(cdu), 1, "INVALID ENTRY"); }
void not_in_database(uint32_t cdu) { scratchpad_message_add(static_cast<int32_t>(cdu), 1, "NOT IN DATA BASE"); }

bool row_ends_with(uint32_t cdu, int32_t row, const char* text) {
    size_t n = std::strlen(text);
    // Counts back from the right edge, so the text must not be longer than a row. "Y>" is compared
    // with the last two columns.
    return std::memcmp(&g_cdu_text[cdu][row][kCduColumns - n], text, n) == 0;
}

bool all_digits(const char* s, size_t n) {
    for (size_t i = 0; i < n; ++i)
        if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
    return true;
}

// Idents of the pilot's entries reach the tables and their files: letters and digits only.
bool new_ident_ok(const char* s) {
    size_t n = std::strlen(s);
    if (n == 0 || n > kNewIdentMost) return false;
    for (size_t i = 0; i < n; ++i)
        if (!std::isupper(static_cast<unsigned char>(s[i])) && !std::isdigit(static_cast<unsigned char>(s[i])))
            return false;
    return true;
}

// RWdd, dd, RWd, d, RWddX, ddX, RWdX, dX (X one of C, L, R, T) as a two-digit designator.
bool runway_designator(const char* entry, char (&out)[4]) {
    // The RW prefix is optional. "RW9L" and "9L" both become "09L", the form in which find_runway
    // compares designators.
    const char* s = std::strncmp(entry, "RW", 2) == 0 ? entry + 2 : entry;
    size_t n = std::strlen(s);
    size_t digits = 0;
    while (digits < n && digits < 2 && std::isdigit(static_cast<unsigned char>(s[digits]))) ++digits;
    if (digits == 0) return false;
    const char* suffix = s + digits;
    // The empty suffix is tested first because strchr also finds the terminating zero. "123" fails
    // here, as its third digit is no runway letter.
    if (suffix[0] != '\0' && (std::strchr("CLRT", suffix[0]) == nullptr || suffix[1] != '\0')) return false;
    // Four characters hold exactly two digits, one letter and the terminator.
    std::snprintf(out, sizeof out, "%s%.*s%s", digits == 1 ? "0" : "", static_cast<int>(digits), s, suffix);
    return true;
}

const RunwayRecord* find_runway(const char* airport, const char* designator) {
    // Both the airport and the designator must match exactly, since designators repeat from
    // airport to airport.
    for (int32_t i = 0; i < g_runway_count; ++i)
        if (!std::strcmp(g_runways[i].airport_ident, airport) && !std::strcmp(g_runways[i].designator, designator))
            return &g_runways[i];
    return nullptr;
}

void pending_restart(uint32_t cdu) {
    cdu_pending_entry_reset(static_cast<int32_t>(cdu));
    cdu_pending_entry_validate(static_cast<int32_t>(cdu));
}

// A new pilot entry of that kind named by the scratchpad, continued on REF NAV DATA.
void begin_entry(uint32_t cdu, uint8_t kind) {
    // The entry continues on REF NAV DATA even when it began on SUPP NAV DATA, where
    // nav_data_line_select passes on no position or elevation key.
    subpage(cdu) = kRefNavData;
    cdu_pending_entry_reset(static_cast<int32_t>(cdu));
    PendingNavEntry& e = g_pending_entry[cdu];
    // The ident is copied before clear_pad empties its source, and the validation comes last so
    // that it sees both ident and kind.
    copy_text_field(e.ident, pad(cdu));
    e.kind = kind;
    g_nav_data_view[cdu].shown_kind = kind;
    clear_pad(cdu);
    cdu_pending_entry_validate(static_cast<int32_t>(cdu));
}

// A DELETE that leaves the page showing nothing and the pilot's entry restarted.
void nothing_shown(uint32_t cdu) {
    clear_pad(cdu);
    // The kind decides which rows accept a key, so resetting it frees the page for a search of
    // another kind.
    g_nav_data_view[cdu].shown_kind = kPendingNone;
    pending_restart(cdu);
}

// An ident found nowhere: a new entry of that kind for up to five letters and digits; a longer text is ignored.
void begin_unless_long(uint32_t cdu, uint8_t kind) {
    // Six or more characters give no message at all, while a shorter text with any other sign in
    // it, such as "AB-1", gives INVALID ENTRY.
    if (std::strlen(pad(cdu)) > kNewIdentMost) return;
    if (!new_ident_ok(pad(cdu))) {
        invalid_entry(cdu);
        return;
    }
    begin_entry(cdu, kind);
}

// The outcome of a search that found something: several open SEL DESIRED WPT, one is shown in the row's
// ident. False when nothing was found.
bool search_outcome(uint32_t cdu, int32_t kind, bool supplemental, char (&row_ident)[6]) {
    // A true result means the key is used up. With several matches nothing is in the view yet, and
    // nav_data_show_choice fills it after the choice.
    if (!find_place_by_ident(static_cast<int32_t>(cdu), pad(cdu), g_position, kind, supplemental ? 1 : 0))
        return false;
    if (g_select_count[cdu] > 1) {
        clear_pad(cdu);
        select_desired_open(static_cast<int32_t>(cdu), supplemental ? kSelectForSuppNav : kSelectForRefNav);
        return true;
    }
    const SelectCandidate& c = g_select_candidates[cdu][0];
    NavDataView& v = g_nav_data_view[cdu];
    // The row takes the typed text itself, so this must come before clear_pad.
    copy_text_field(row_ident, pad(cdu));
    v.latitude = c.position.lat;
    v.longitude = c.position.lon;
    v.shown_kind = static_cast<uint8_t>(c.kind);
    v.magvar = c.magvar;
    // Frequency and elevation are copied only for the kind that has them; the view otherwise keeps
    // its old values.
    if (c.kind == kSelectNavaid) copy_text_field(v.frequency, c.frequency);
    if (c.kind == kSelectAirport) v.elevation = c.elevation;
    clear_pad(cdu);
    return true;
}

// One key serves two fields. Text in runway form is taken as a runway while the page is empty or
// shows an airport; otherwise it is looked up as a fix.
void wpt_or_runway(uint32_t cdu, bool supplemental) {
    NavDataView& v = g_nav_data_view[cdu];
    if (is_delete(cdu)) {
        // DELETE on a waypoint empties the page, but with an airport shown it removes only the
        // runway and the airport stays.
        if (v.shown_kind == kPendingWaypoint) {
            v.wpt_ident[0] = '\0';
            nothing_shown(cdu);
        } else if (v.shown_kind == kPendingAirport) {
            v.runway_ident[0] = '\0';
            clear_pad(cdu);
        }
        return;
    }
    char designator[4];
    // Relies on the numeric order of the kinds. While this holds, "27" or "9L" is never searched
    // as a waypoint ident.
    if (v.shown_kind <= kPendingAirport && runway_designator(pad(cdu), designator)) {
        if (v.airport_ident[0]) {
            const RunwayRecord* r = find_runway(v.airport_ident, designator);
            if (r == nullptr) {
                not_in_database(cdu);
                return;
            }
            // The threshold's position, elevation and variation replace those of the airport in
            // the view.
            copy_text_field(v.runway_ident, designator);
            v.latitude = r->threshold.lat;
            v.longitude = r->threshold.lon;
            v.elevation = r->elevation_ft;
            v.magvar = magvar_at(&r->threshold);
            clear_pad(cdu);
        } else if (v.shown_kind == kPendingNone) {
            // A runway typed before its airport is kept with no position. airport() then looks it
            // up once the airport is known. The elevation of -1000 is the same mark
            // entry_elevation stores for a deleted one.
            copy_text_field(v.runway_ident, designator);
            v.elevation = -1000;
            v.latitude = v.longitude = kUnset;
            v.shown_kind = kPendingAirport;
            clear_pad(cdu);
        }
        return;
    }
    // A page that shows another kind must be emptied with DELETE before a waypoint is accepted.
    if (v.shown_kind != kPendingNone && v.shown_kind != kPendingWaypoint) return;
    if (!search_outcome(cdu, kSelectFix, supplemental, v.wpt_ident)) begin_unless_long(cdu, kPendingWaypoint);
}

void airport(uint32_t cdu, bool supplemental) {
    NavDataView& v = g_nav_data_view[cdu];
    if (is_delete(cdu)) {
        // The runway goes too, since it means nothing without its airport.
        v.airport_ident[0] = v.runway_ident[0] = '\0';
        nothing_shown(cdu);
        return;
    }
    if (search_outcome(cdu, kSelectAirport, supplemental, v.airport_ident)) {
        // With several matches SEL DESIRED WPT is open and no airport is chosen yet, so the runway
        // cannot be looked up.
        if (subpage(cdu) == kSubpageSelectDesired || !v.runway_ident[0]) return;
        // The runway's elevation replaces the airport's. If this airport has no such runway, the
        // airport's own stays.
        if (const RunwayRecord* r = find_runway(v.airport_ident, v.runway_ident)) v.elevation = r->elevation_ft;
        return;
    }
    // A new airport needs exactly four letters or digits and no runway in the view; "ABC" is
    // refused.
    if (v.runway_ident[0] || std::strlen(pad(cdu)) != 4 || !new_ident_ok(pad(cdu))) {
        invalid_entry(cdu);
        return;
    }
    begin_entry(cdu, kPendingAirport);
}

void navaid(uint32_t cdu, bool supplemental) {
    NavDataView& v = g_nav_data_view[cdu];
    if (is_delete(cdu)) {
        v.navaid_ident[0] = '\0';
        nothing_shown(cdu);
        return;
    }
    // The new entry is begun only after the search fails, so an ident the searched tables hold is
    // shown, not entered again.
    if (!search_outcome(cdu, kSelectNavaid, supplemental, v.navaid_ident)) begin_unless_long(cdu, kPendingNavaid);
}

// LATITUDE (true) or LONGITUDE of the pilot's entry.
void entry_position(uint32_t cdu, bool latitude) {
    PendingNavEntry& e = g_pending_entry[cdu];
    // Without an ident there is no pilot's entry to fill, and positions shown from the tables
    // cannot be typed over.
    if (!e.ident[0]) return;
    double& half = latitude ? e.latitude : e.longitude;
    if (is_delete(cdu)) {
        half = kUnset;
    } else {
        bool form = latitude ? validate_latitude_entry(pad(cdu)) : validate_longitude_entry(pad(cdu));
        // A wrong form yields the unset value, which fails the range test below, so both errors
        // end in the same message.
        LatLon p = form ? parse_lat_or_lon_entry(pad(cdu)) : LatLon{kUnset, kUnset};
        double value = latitude ? p.lat : p.lon;
        double most = latitude ? 90.0 : 180.0;
        // Written as a negated range so that a value that is not a number is refused as well.
        if (!(value >= -most && value <= most)) {
            invalid_entry(cdu);
            return;
        }
        half = value;
    }
    clear_pad(cdu);
    // Each changed field is followed by a validation, also after DELETE, which may have made a
    // complete entry incomplete.
    cdu_pending_entry_validate(static_cast<int32_t>(cdu));
}

// ddd.dd, ddd.d or ddd as hundredths of a megahertz; -1 for any other form.
int32_t frequency_hundredths(const char* s) {
    size_t n = std::strlen(s);
    // The length is tested first so that no character beyond the terminator is read.
    if (n < 3 || !all_digits(s, 3)) return -1;
    int32_t whole = (s[0] - '0') * 100 + (s[1] - '0') * 10 + (s[2] - '0');
    if (n == 3) return whole * 100;
    // A length of 4 is refused, so "110." is no frequency.
    if (s[3] != '.' || n > 6 || n < 5 || !all_digits(s + 4, n - 4)) return -1;
    int32_t tenths = s[4] - '0', hundredths = n == 6 ? s[5] - '0' : 0;
    // "113.95" gives 11300 + 90 + 5 = 11395, and "110.3" gives 11030. Whole numbers make the band
    // test exact.
    return whole * 100 + tenths * 10 + hundredths;
}

// The VOR band, up to its last 50 kHz channel.
constexpr int32_t kBandLow = 10800, kBandHigh = 11795;

void entry_frequency(uint32_t cdu) {
    PendingNavEntry& e = g_pending_entry[cdu];
    if (!e.ident[0] || g_nav_data_view[cdu].shown_kind != kPendingNavaid) return;
    if (is_delete(cdu)) {
        e.frequency[0] = '\0';
    } else {
        int32_t f = frequency_hundredths(pad(cdu));
        // The -1 of a wrong form is below the band, so this one test refuses it too.
        if (f < kBandLow || f > kBandHigh) {
            invalid_entry(cdu);
            return;
        }
        // Two digits are always written: 11005 becomes "110.05", and a typed "110.3" is stored as
        // "110.30".
        std::snprintf(e.frequency, sizeof e.frequency, "%d.%02d", f / 100, f % 100);
    }
    clear_pad(cdu);
    cdu_pending_entry_validate(static_cast<int32_t>(cdu));
}

// "-" with 1 to 3 digits, or 1 to 5 digits, at most 17500 ft.
void entry_elevation(uint32_t cdu) {
    PendingNavEntry& e = g_pending_entry[cdu];
    // Only a pilot's airport with a four-character ident takes an elevation.
    if (g_nav_data_view[cdu].shown_kind != kPendingAirport || std::strlen(e.ident) != 4) return;
    if (is_delete(cdu)) {
        // Means no elevation. It cannot be typed, because a negative entry has at most three
        // digits and ends at -999.
        e.elevation = -1000;
    } else {
        const char* s = pad(cdu);
        bool negative = s[0] == '-';
        const char* digits = negative ? s + 1 : s;
        size_t n = std::strlen(digits);
        bool form = n >= 1 && n <= (negative ? 3u : 5u) && all_digits(digits, n);
        // At most five digits arrive here, so atoi cannot overflow. The limit tests the size
        // without the sign.
        int32_t value = form ? std::atoi(digits) : 0;
        if (!form || value > kElevationMost) {
            invalid_entry(cdu);
            return;
        }
        e.elevation = negative ? -value : value;
    }
    clear_pad(cdu);
    cdu_pending_entry_validate(static_cast<int32_t>(cdu));
}

void summary(uint32_t cdu, bool supplemental) {
    // Only a shown prompt in row 4 makes 2R open the summary.
    if (!row_ends_with(cdu, 4, "Y>")) return;
    g_nav_summary_from_supp = supplemental ? 1 : 0;
    g_nav_summary_half[cdu] = 2;
    // Both halves start again at page 1, and the text of the half shown first is built before the
    // page appears.
    g_navdb_summary_page[cdu][1] = g_navdb_summary_page[cdu][2] = 1;
    navdb_summary_text(static_cast<int32_t>(cdu), 2);
    subpage(cdu) = kNavSummary;
}

// 1dd.dd, 1dd.d or 1dd with its two digits after the 1 from 08 to 17; the BCD of the frequency, -1 for none.
int32_t tuning_frequency(const char* s) {
    size_t n = std::strlen(s);
    // The length is tested before the digits: "110.3" and "110.30" pass, "110." does not.
    bool form = (n == 3 || n == 5 || n == 6) && s[0] == '1' && all_digits(s, 3) &&
                (n == 3 || (s[3] == '.' && all_digits(s + 4, n - 4)));
    int32_t band = form ? (s[1] - '0') * 10 + (s[2] - '0') : 0;
    // "108" gives 8 and is accepted; "118" gives 18 and is refused.
    return band >= 8 && band <= 17 ? nav_frequency_bcd(s) : -1;
}

// The nearest VOR bearing the ident; its frequency's BCD, -1 for none.
int32_t vor_frequency(const char* ident) {
    // Without a valid present position no distance can be measured, so no ident is found.
    if (!latlon_valid(&g_position)) return -1;
    const NavaidRecord* best = nullptr;
    // More than any distance on the Earth, so the first match is always taken and later ones only
    // if they are nearer.
    double best_nm = 20000.0;
    for (int32_t i = 0; i < g_navaid_count; ++i) {
        const NavaidRecord& n = g_navaids[i];
        // Idents repeat across the world and among navaid types, so both are compared. A type that
        // merely begins with "VOR" counts.
        if (std::strcmp(n.ident, ident) != 0 || std::strncmp(n.type, "VOR", 3) != 0) continue;
        double d = gc_distance_nm(&g_position, &n.position);
        if (d < best_nm) {
            best_nm = d;
            best = &n;
        }
    }
    return best ? nav_frequency_bcd(best->freq) : -1;
}

// NAV STATUS 1L or 1R: the receiver tuned by frequency (with a course) or by a VOR's ident, or handed back
// to the FMC's tuning.
void tune_receiver(uint32_t cdu, int32_t side) {
    const char* s = pad(cdu);
    if (!s[0]) return;
    if (is_delete(cdu)) {
        fmc_nav_tuning_to_fmc(side);
        clear_pad(cdu);
        return;
    }
    char frequency[kScratchpadSize] = {}, course[kScratchpadSize] = {};
    // Takes "110.30/125" apart into frequency and course; the scratchpad itself stays whole for
    // the tests below.
    split_slash_entry(s, frequency, course, 0);
    int32_t bcd = tuning_frequency(frequency);
    int32_t new_course = -1;
    if (bcd >= 0 && std::strchr(s, '/')) {
        // A slash promises a course of exactly three digits. Anything else drops the frequency
        // too, so nothing is tuned by half.
        if (std::strlen(course) != 3 || !all_digits(course, 3)) {
            bcd = -1;
        } else if ((new_course = std::atoi(course)) > 360) {
            invalid_entry(cdu);
            return;
        }
    }
    // Tried only after the frequency, so "110" is always a frequency. An entry with a slash is
    // never taken for an ident.
    if (bcd < 0 && !std::strchr(s, '/') && std::strlen(s) <= 4) bcd = vor_frequency(s);
    if (bcd < 0) {
        // A refused text with a capital letter is answered as an unknown ident, one without as a
        // wrong number: "118.5" gives INVALID ENTRY.
        bool letters = false;
        for (const char* c = s; *c; ++c) letters = letters || std::isupper(static_cast<unsigned char>(*c));
        letters ? not_in_database(cdu) : invalid_entry(cdu);
        return;
    }
    fmc_nav_tune_from_cdu(side, bcd);
    // The course is set only when one was typed; -1 leaves the selected course alone.
    if (new_course >= 0) mcp_course_set(side, new_course);
    clear_pad(cdu);
}

// A NAV OPTIONS inhibit slot: the station by its ident, chosen on SELECT DESIRED when there are several.
void inhibit(uint32_t cdu, int32_t slot) {
    // The key line already screens nothing here, so the empty scratchpad is refused first; DELETE
    // then clears only this slot.
    if (!pad(cdu)[0]) return;
    if (is_delete(cdu)) {
        nav_inhibit_clear(slot);
        clear_pad(cdu);
        return;
    }
    if (!find_place_by_ident(static_cast<int32_t>(cdu), pad(cdu), g_position, kSelectNavaid, -1)) {
        not_in_database(cdu);
        return;
    }
    if (g_select_count[cdu] > 1) {
        clear_pad(cdu);
        // The slot travels in the purpose code, which needs the four inhibit codes to be
        // consecutive.
        select_desired_open(static_cast<int32_t>(cdu), kSelectForInhibit1 + slot);
        return;
    }
    // The position is stored with the ident because an ident alone may belong to several stations.
    nav_inhibit_set(slot, pad(cdu), g_select_candidates[cdu][0].position);
    clear_pad(cdu);
}

}  // namespace

void nav_data_delete_supplemental(int32_t cdu) {
    // The mutex is recursive, so a thread that already holds it can call this without blocking
    // itself.
    std::lock_guard<std::recursive_mutex> lock(g_state_mutex);
    // The message says only what went: the pilot's stored entries stay.
    int32_t removed = navdb_delete_supplemental();
    // A number outside 0 and 1 still deletes but shows no message, and neither does a deletion
    // that removed nothing.
    if (removed > 0 && cdu >= 0 && cdu <= 1) scratchpad_message_add(cdu, 2, "SUPP NAV DELETED");
}

void nav_data_line_select(uint32_t cdu, int32_t key, bool supplemental) {
    if (cdu > 1) return;
    // 6L, 2R and 6R are prompts and work with an empty scratchpad. All other keys need text, so
    // the field handlers can take it as given.
    bool entry_key = key != kLsk6L && key != kLsk2R && key != kLsk6R;
    if (entry_key && pad(cdu)[0] == '\0') return;
    switch (key) {
    case kLsk1L: wpt_or_runway(cdu, supplemental); break;
    case kLsk2L: airport(cdu, supplemental); break;
    case kLsk3L:
        if (!supplemental) entry_position(cdu, true);
        break;
    case kLsk3R:
        if (!supplemental) entry_position(cdu, false);
        break;
    case kLsk4L: entry_frequency(cdu); break;
    case kLsk4R:
        if (!supplemental) entry_elevation(cdu);
        break;
    case kLsk1R: navaid(cdu, supplemental); break;
    case kLsk2R: summary(cdu, supplemental); break;
    case kLsk6L: subpage(cdu) = kIndex; break;
    case kLsk6R:
        // The prompt shown decides between opening NAV OPTIONS and deleting the supplemental data,
        // so the text must be checked before either.
        if (row_ends_with(cdu, 12, "NS>"))
            subpage(cdu) = kNavOptions;
        else if (row_ends_with(cdu, 12, "TA>"))
            nav_data_delete_supplemental(static_cast<int32_t>(cdu));
        break;
    default: break;
    }
}

void nav_summary_line_select(uint32_t cdu, int32_t key) {
    if (cdu > 1 || key != kLsk6L) return;
    // Returns to the page recorded when summary() opened this one.
    subpage(cdu) = g_nav_summary_from_supp ? kSuppNavData : kRefNavData;
}

void nav_status_line_select(uint32_t cdu, int32_t key) {
    if (cdu > 1) return;
    // Side 0 is the left receiver key and side 1 the right; the same number selects the course
    // that goes with it.
    if (key == kLsk1L) tune_receiver(cdu, 0);
    if (key == kLsk1R) tune_receiver(cdu, 1);
    if (key == kLsk6L) subpage(cdu) = kIndex;
    if (key == kLsk6R) subpage(cdu) = kPosShift;
}

void nav_options_line_select(uint32_t cdu, int32_t key) {
    if (cdu > 1) return;
    switch (key) {
    // The slots run across the page, left then right: 1L is 0, 1R is 1, 2L is 2 and 2R is 3.
    case kLsk1L: inhibit(cdu, 0); break;
    case kLsk1R: inhibit(cdu, 1); break;
    case kLsk2L: inhibit(cdu, 2); break;
    case kLsk2R: inhibit(cdu, 3); break;
    // Flips between 0 and 1, which holds only as long as the flag has no other value.
    case kLsk3L: g_dme_update_flag ^= 1; break;
    case kLsk4L: g_vor_update_flag ^= 1; break;
    case kLsk3R: g_gps_update ^= 1; break;
    case kLsk6L: subpage(cdu) = kIndex; break;
    default: break;
    }
}

// Finishes a search that had several matches. It fills the view as search_outcome does for a
// single one, but takes the ident from the candidate because the scratchpad was cleared when the
// choice opened.
void nav_data_show_choice(uint32_t cdu, const SelectCandidate& c, int32_t origin) {
    NavDataView& v = g_nav_data_view[cdu];
    v.latitude = c.position.lat;
    v.longitude = c.position.lon;
    v.shown_kind = static_cast<uint8_t>(c.kind);
    v.magvar = c.magvar;
    switch (c.kind) {
    case kSelectAirport:
        v.elevation = c.elevation;
        copy_text_field(v.airport_ident, c.ident);
        break;
    case kSelectNavaid:
        copy_text_field(v.frequency, c.frequency);
        copy_text_field(v.navaid_ident, c.ident);
        break;
    case kSelectFix: copy_text_field(v.wpt_ident, c.ident); break;
    default: break;
    }
    // Any origin other than SUPP NAV DATA returns to REF NAV DATA.
    g_cdu_subpage[cdu][kCduGroupInitRef] = origin == kSelectForSuppNav ? kSubpageSuppNavData : kSubpageRefNavData;
}

LOAD_VALUES(g_nav_summary_from_supp)
