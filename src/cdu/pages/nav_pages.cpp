// REF and SUPP NAV DATA, NAV SUMMARY, SEL DESIRED, NAV STATUS and NAV OPTIONS.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "base/entry_formats.h"
#include "base/numeric.h"
#include "cdu/keys/cdu_page_state.h"
#include "cdu/keys/cdu_selections.h"
#include "cdu/keys/nav_data_entry.h"
#include "cdu/keys/nav_options.h"
#include "cdu/pages/init_ref_subpages.h"
#include "cdu/pages/page_draw.h"
#include "cdu/pages/page_entries.h"
#include "cdu/pages/page_route.h"
#include "controls/radios/nav_panel_records.h"
#include "systems/nav_frequencies.h"
#include "fmc/core/fmc_values.h"
#include "fmc/route/route_checks.h"
#include "fmc/route/route_list.h"
#include "fmc/route/route_records.h"
#include "fmc/route/select_desired.h"
#include "navdb/database_load.h"
#include "navdb/nav_tables.h"
#include "sim/magvar.h"
#include "sim/sim_mirror.h"
#include "state/options.h"
#include "systems/irs_model.h"
#include "systems/nav_radios.h"

namespace {

// Runway lengths are held in feet, so the metre figure beside them is derived, as 10000 ft gives
// 3048 m.
constexpr double kFeetToMetres = 0.3048;

// Scans the runway table for the first record whose airport ident and designator both match
// exactly. An empty name or no match gives 0, which nav_data_page shows as dashes.
int32_t runway_length(const char* airport, const char* runway) {
    if (!airport[0] || !runway[0]) return 0;
    for (int32_t i = 0; i < g_runway_count; ++i)
        if (std::strcmp(g_runways[i].airport_ident, airport) == 0 && std::strcmp(g_runways[i].designator, runway) == 0)
            return g_runways[i].length_ft;
    return 0;
}

// With a pending entry, a latitude outside -90..90 means it still has to be entered, so boxes are
// drawn in the layout of the finished text: cells 0..2, 4..5 and 7, with the point at 6. Without
// an entry no range check is made here; nav_data_page calls this only for a valid position then.
void latitude_row(int32_t cdu, const PendingNavEntry* entry, LatLon p) {
    if (entry && (p.lat < -90.0 || p.lat > 90.0)) {
        page_boxes(cdu, 6, 0, 3);
        page_boxes(cdu, 6, 4, 2);
        page_put(cdu, ".", 6, 6);
        page_boxes(cdu, 6, 7, 1);
    } else {
        char text[32];
        format_latitude(p, text);
        page_put(cdu, text, 6, 0);
    }
    // Drawn after either form, because the degree cell has to replace whatever the text put in
    // column 3.
    page_degree(cdu, 6, 3);
}

// The counterpart of latitude_row for the right side, with the limit at 180 degrees. The boxes
// take cells 15..18, 20..21 and 23, leaving 19 for the degree sign, and the formatted text ends at
// column 23.
void longitude_row(int32_t cdu, const PendingNavEntry* entry, LatLon p) {
    if (entry && (p.lon < -180.0 || p.lon > 180.0)) {
        page_boxes(cdu, 6, 15, 4);
        page_boxes(cdu, 6, 20, 2);
        page_put(cdu, ".", 6, 22);
        page_boxes(cdu, 6, 23, 1);
    } else {
        char text[32];
        format_longitude(p, text);
        page_put_right(cdu, text, 6, 23);
    }
    page_degree(cdu, 6, 19);
}

// The received station ident, cut to the four cells its field has; blank without one.
void station_ident(int32_t receiver, char* out, size_t size) {
    const TokenVar* t = token_record(receiver == 0 ? kTokNav1Ident : kTokNav2Ident);
    std::snprintf(out, size, "%.4s", t && t->value.s ? t->value.s : "");
}

// Tests that the ident token has a string, not that the string has characters: an empty ident
// still counts as known and then draws as nothing.
bool station_known(int32_t receiver) {
    const TokenVar* t = token_record(receiver == 0 ? kTokNav1Ident : kTokNav2Ident);
    return t && t->value.s;
}

// The token is numeric, so it is brought into integer range first and then taken as unsigned,
// ready for the digit shifts in frequency_text.
uint32_t active_frequency(int32_t receiver) {
    return static_cast<uint32_t>(saturate_to_i32(tok(receiver == 0 ? kTokNav1Frequency : kTokNav2Frequency)));
}

// Reads the low 16 bits as four decimal digits of four bits each and puts the constant hundreds
// digit in front: 0x1130 gives "111.30". Higher bits are ignored.
void frequency_text(uint32_t bcd, char* out, size_t size) {
    std::snprintf(out, size, "1%u%u.%u%u", (bcd >> 12) & 0xF, (bcd >> 8) & 0xF, (bcd >> 4) & 0xF, bcd & 0xF);
}

// The order of the tests sets the priority: the tuning flag wins over the autotune state, and "A"
// needs both the automatic state and the AutoRadioTuning option. Anything else reads as "M".
const char* tuning_letter(int32_t receiver) {
    if (g_nav_tuning_flag[receiver]) return "P";
    if (g_nav_autotune_state[receiver] == NavTuneMode::kAuto && g_options.AutoRadioTuning) return "A";
    return "M";
}

// Draws one receiver's half of NAV STATUS, the right half mirroring the left. On the left the
// ident has cells 0..3, the tuning letter 4 and the frequency 5..10; on the right they are 13..16,
// 17 and 18..23. A change to one branch normally needs its twin in the other.
void receiver_block(int32_t cdu, int32_t receiver) {
    bool left = receiver == 0;
    uint32_t bcd = active_frequency(receiver);
    // This one test picks the ILS or VOR label and also which failure flag applies below.
    bool ils = nav_freq_valid(bcd, receiver);
    char freq[16], ident[8];
    frequency_text(bcd, freq, sizeof freq);
    station_ident(receiver, ident, sizeof ident);
    bool known = station_known(receiver);
    // Bit 0 of the receiver's code token decides whether the DME row has any data; when it is
    // clear only the DME label is drawn.
    bool dme_bit = (static_cast<uint32_t>(saturate_to_i32(tok(left ? kTokNav1Code : kTokNav2Code))) & 1u) != 0;
    // A raised flag removes only the ident in row 2. The frequency and tuning letter stay, so the
    // crew still sees what is tuned.
    bool kind_flag = ils ? g_loc_invalid[receiver] != 0 : g_vor_inop[receiver] != 0;
    const char* label = left ? (ils ? "ILS-L" : "VOR-L") : (ils ? "ILS-R" : "VOR-R");
    if (left) {
        page_put(cdu, label, 1, 3, kSmall);
        page_put(cdu, freq, 2, 5, kLarge, kCduGreen);
        page_put(cdu, tuning_letter(0), 2, 4, kSmall);
        if (known && !kind_flag) page_put(cdu, ident, 2, 0, kLarge, kCduGreen);
        page_put(cdu, "DME-L", 3, 3, kSmall);
        if (dme_bit) {
            page_put(cdu, freq, 4, 5, kLarge, kCduGreen);
            if (!g_dme_inop[0] && known) page_put(cdu, ident, 4, 0, kLarge, kCduGreen);
        }
    } else {
        page_put_right(cdu, label, 1, 20, kSmall);
        page_put_right(cdu, freq, 2, 23, kLarge, kCduGreen);
        page_put(cdu, tuning_letter(1), 2, 17, kSmall);
        if (known && !kind_flag) page_put_right(cdu, ident, 2, 16, kLarge, kCduGreen);
        page_put_right(cdu, "DME-R", 3, 20, kSmall);
        if (dme_bit) {
            page_put_right(cdu, freq, 4, 23, kLarge, kCduGreen);
            if (!g_dme_inop[1] && known) page_put_right(cdu, ident, 4, 16, kLarge, kCduGreen);
        }
    }
}

// Indices 0 and 1 are the DME stations and 2 and 3 the VOR stations, as nav_options_page passes
// them. An empty ident shows four dashes.
void inhibit_text(int32_t cdu, int32_t index, int32_t row, bool right) {
    const char* text = g_nav_inhibit_idents[index][0] ? g_nav_inhibit_idents[index] : "----";
    if (right) page_put_right(cdu, text, row, 23);
    else page_put(cdu, text, row, 0);
}

// "<ON/OFF" at columns 0..4.
void update_switch(int32_t cdu, int32_t row, bool off) {
    page_put(cdu, "<", row, 0);
    // The caller passes the OFF state while page_on_off expects the ON state, hence the inversion.
    // ON takes cells 1..2 and OFF 4..6, leaving 3 for the slash.
    page_on_off(cdu, row, 1, 4, !off);
    page_put(cdu, "/", row, 3);
}

}  // namespace

// The shown kind selects the fields: 0 offers the waypoint, airport and navaid idents together, 1
// is an airport or runway, 2 a navaid and 3 a waypoint. A pending entry takes the place of the
// stored view, and its fields not yet filled in are drawn as boxes. The supplemental page differs
// only in its title, the effective date and the delete prompt.
void nav_data_page(int32_t cdu, bool supplemental) {
    const NavDataView& v = g_nav_data_view[cdu];
    // A pending entry exists only while its ident is non-empty. The null pointer stands for "no
    // entry" in the tests that follow and in the two position rows.
    const PendingNavEntry* entry = g_pending_entry[cdu].ident[0] ? &g_pending_entry[cdu] : nullptr;
    int32_t kind = v.shown_kind;
    if (supplemental) page_put(cdu, "SUPP NAV DATA", 0, 2);
    else page_put(cdu, "REF NAV DATA", 0, 3);
    char ident[24];
    // Both sources are cut to five characters in the one shared buffer, so each returned pointer
    // must be drawn before the next call overwrites it.
    auto entry_or = [&](const char* own) {
        std::snprintf(ident, sizeof ident, "%.5s", entry ? entry->ident : own);
        return ident;
    };
    if (kind == 0 || kind == 3) {
        page_put(cdu, " WPT IDENT", 1, 0, kSmall);
        const char* t = entry_or(v.wpt_ident);
        page_put(cdu, t[0] ? t : "-----", 2, 0);
    }
    if (kind == 1 && !entry) {
        page_put(cdu, " RUNWAY IDENT", 1, 0, kSmall);
        if (v.runway_ident[0]) page_putf(cdu, 2, 0, kLarge, kCduWhite, "RW%s", v.runway_ident);
        else page_put(cdu, "-----", 2, 0);
    }
    if (kind == 0 || kind == 1) {
        page_put(cdu, " AIRPORT IDENT", 3, 0, kSmall);
        const char* t = entry_or(v.airport_ident);
        // Boxes ask for the airport when a runway ident stands without one; dashes mark the field
        // as optional.
        if (t[0]) page_put(cdu, t, 4, 0);
        else if (v.runway_ident[0]) page_boxes(cdu, 4, 0, 4);
        else page_put(cdu, "----", 4, 0);
    }
    LatLon p = entry ? LatLon{entry->latitude, entry->longitude} : LatLon{v.latitude, v.longitude};
    bool position_valid = latlon_valid(&p);
    // An entry shows the position rows even while its coordinates are out of range, since that is
    // when the boxes are needed. A stored view needs a valid position.
    if (kind >= 1 && kind <= 3 && (entry || position_valid)) {
        page_put(cdu, " LATITUDE", 5, 0, kSmall);
        latitude_row(cdu, entry, p);
        page_put_right(cdu, "LONGITUDE", 5, 23, kSmall);
        longitude_row(cdu, entry, p);
    }
    if (kind == 2) {
        page_put(cdu, " FREQ", 7, 0, kSmall);
        if (!entry) {
            page_put(cdu, v.frequency, 8, 0);
        } else if (entry->frequency[0]) {
            page_put(cdu, entry->frequency, 8, 0);
        } else {
            page_boxes(cdu, 8, 0, 3);
            page_put(cdu, ".", 8, 3);
            page_boxes(cdu, 8, 4, 2);
        }
    }
    // Unlike the position rows, this needs valid coordinates for an entry too, because its
    // variation is computed from them. A stored view brings its own value.
    if (kind >= 1 && kind <= 3 && position_valid) {
        page_put(cdu, " MAG VAR", 9, 0, kSmall);
        double var = entry ? magvar_at(&p) : v.magvar;
        // The sign becomes the letter, zero counting as west, and the magnitude is printed without
        // it: -3.4 reads "E" and "3".
        page_put(cdu, var >= 0.0 ? "W" : "E", 10, 0);
        page_putf_right(cdu, 10, 3, kLarge, kCduWhite, "%.0f", std::fabs(var));
        page_degree(cdu, 10, 4);
    }
    page_put(cdu, "------------", 11, 0);
    page_put(cdu, "<INDEX", 12, 0);
    if (kind == 0 || kind == 2) {
        page_put_right(cdu, "NAVAID IDENT", 1, 23, kSmall);
        const char* t = entry_or(v.navaid_ident);
        page_put_right(cdu, t[0] ? t : "----", 2, 23);
    }
    if (kind == 0 && g_supp_data_present) page_put_right(cdu, "SUMMARY>", 4, 23);
    if (supplemental && kind == 0) {
        page_put_right(cdu, "EFF FRM MON DY/YR", 5, 23, kSmall);
        page_put_right(cdu, g_cdu_supp_data, 6, 23);
    }
    // Elevations below -999 count as not set. A stored view then leaves the field out, while an
    // entry keeps it and shows five boxes.
    if (kind == 1 && (entry || v.elevation >= -999)) {
        page_put_right(cdu, "ELEVATION", 7, 23, kSmall);
        int32_t elevation = entry ? entry->elevation : v.elevation;
        if (entry && elevation < -999) page_boxes(cdu, 8, 17, 5);
        else page_putf_right(cdu, 8, 21, kLarge, kCduWhite, "%d", elevation);
        page_put(cdu, "FT", 8, 22, kSmall);
    }
    // The length comes from the runway table, so it needs both idents of a stored view and is left
    // out while an entry is pending.
    if (kind == 1 && !entry && v.airport_ident[0] && v.runway_ident[0]) {
        page_put_right(cdu, "LENGTH", 9, 23, kSmall);
        int32_t length = runway_length(v.airport_ident, v.runway_ident);
        if (length >= 1) {
            page_putf_right(cdu, 10, 16, kLarge, kCduWhite, "%d", length);
            page_putf_right(cdu, 10, 22, kLarge, kCduWhite, "%.0f", length * kFeetToMetres);
        } else {
            page_put_right(cdu, "----", 10, 16);
            page_put_right(cdu, "----", 10, 22);
        }
        page_put_right(cdu, "FT", 10, 18, kSmall);
        page_put(cdu, "M", 10, 23, kSmall);
    }
    int32_t route = page_shown_route(cdu);
    // Deletion is offered only with no route active and no origin in the route this CDU shows.
    // Index 0 is the origin of RTE 1 and 2 that of RTE 2. The prompt shares row 12 with NAV
    // OPTIONS, so it has to be tested first.
    if (supplemental && g_active_route == 0 && !g_origin_idents[route == 1 ? 0 : 2][0]) {
        page_put_right(cdu, "DELETE ALL", 11, 23, kSmall);
        page_put_right(cdu, "SUPP DATA>", 12, 23);
    } else if (kind == 0) {
        page_put_right(cdu, "NAV OPTIONS>", 12, 23);
    }
}

// The temporary and supplemental halves are numbered as one run of pages, temporary first.
void nav_summary_page(int32_t cdu) {
    bool temp = g_nav_summary_half[cdu] == 2;
    page_put(cdu, temp ? "TEMP NAV SUMMARY" : "SUPP NAV SUMMARY", 0, 2);
    int32_t temp_pages = g_navdb_summary_pages[2], supp_pages = g_navdb_summary_pages[1];
    // With 2 temporary and 3 supplemental pages, the first supplemental page reads "3/5".
    int32_t page = temp ? g_navdb_summary_page[cdu][2] : temp_pages + g_navdb_summary_page[cdu][1];
    page_putf_right(cdu, 0, 22, kSmall, kCduWhite, "%d/%d", page, temp_pages + supp_pages);
    int32_t count = g_navdb_summary_line_count[cdu];
    // Rows 1..11 are free between the title and the prompt row, so further lines are cut rather
    // than drawn over "<INDEX".
    if (count > 11) count = 11;
    for (int32_t i = 1; i <= count; ++i) {
        const NavdbSummaryLine& line = g_navdb_summary_lines[cdu][i - 1];
        page_put(cdu, line.text, i, 0, kSmall);
        page_position(cdu, LatLon{line.lat, line.lon}, i, true, kSmall);
    }
    page_put(cdu, "<INDEX", 12, 0);
}

void sel_desired_page(int32_t cdu) {
    int32_t count = g_select_count[cdu];
    // Keeps the index below inside the candidate array, whatever the count says.
    if (count > kSelectCapacity) count = kSelectCapacity;
    page_putf(cdu, 0, 2, kLarge, kCduWhite, "SEL DESIRED %s", count > 0 ? g_select_candidates[cdu][0].ident : "");
    int32_t page = g_select_page[cdu];
    page_putf_right(cdu, 0, 22, kSmall, kCduWhite, "%d/%d", page, g_select_page_count[cdu]);
    // Page numbers start at 1; a lower one would give a negative index, so only the title is
    // drawn.
    if (page < 1) return;
    for (int32_t k = 0; k < kSelectPerPage; ++k) {
        // The first index of the page plus k, so page 1 starts at 0 and page 2 at kSelectPerPage.
        // The 64-bit product cannot overflow for a large page number.
        int64_t index = static_cast<int64_t>(page) * kSelectPerPage - kSelectPerPage + k;
        if (index >= count) break;
        const SelectCandidate& c = g_select_candidates[cdu][index];
        // Each candidate takes two rows: k = 0 uses 1 and 2, k = 2 uses 5 and 6.
        int32_t label = 2 * k + 1, data = 2 * k + 2;
        // Navaids show class, name and frequency, and fixes a plain "WPT". Any other kind gets its
        // position alone.
        if (c.kind == kSelectNavaid) {
            page_put(cdu, c.navaid_class, label, 1, kSmall);
            page_put(cdu, c.name, label, 8, kSmall);
            page_put(cdu, c.frequency, data, 0);
        } else if (c.kind == kSelectFix) {
            page_put(cdu, "WPT", label, 1, kSmall);
        }
        char text[32];
        format_lat_lon_compact(c.position, text);
        page_put(cdu, text, data, 7);
        page_degree(cdu, data, 10);
        page_degree(cdu, data, 19);
    }
}

// Page 1 of the pair with NAV OPTIONS: the two radio halves, then the GPS and IRS units in use.
void nav_status_page(int32_t cdu) {
    page_put(cdu, "NAV STATUS", 0, 6);
    page_put_right(cdu, "1/2", 0, 22, kSmall);
    receiver_block(cdu, 0);
    receiver_block(cdu, 1);
    // With GPS updating off the label is left out even if both receivers are valid. The label is
    // null when neither is, so it is tested before drawing.
    if (g_gps_update)
        if (const char* t = page_pair_label(!g_gps_invalid[0], !g_gps_invalid[1], "GPS (2)", "GPS (L)", "GPS (R)"))
            page_put(cdu, t, 10, 3, kSmall);
    // An IRS counts only once it is navigating; in any other state it drops out of the label.
    if (const char* t = page_pair_label(g_irs_state[0] == IrsState::kNavigating,
                                        g_irs_state[1] == IrsState::kNavigating, "IRS (2)", "IRS (L)", "IRS (R)"))
        page_put(cdu, t, 10, 14, kSmall);
    page_put(cdu, "<INDEX", 12, 0);
    page_put_right(cdu, "POS SHIFT>", 12, 23);
}

void nav_options_page(int32_t cdu) {
    page_put(cdu, "NAV OPTIONS", 0, 6);
    page_put_right(cdu, "2/2", 0, 22, kSmall);
    page_put(cdu, "DME INHIBIT", 1, 7, kSmall);
    inhibit_text(cdu, 0, 2, false);
    inhibit_text(cdu, 1, 2, true);
    page_put(cdu, "VOR INHIBIT", 3, 7, kSmall);
    inhibit_text(cdu, 2, 4, false);
    inhibit_text(cdu, 3, 4, true);
    page_put(cdu, " DME UPDATE", 5, 0, kSmall);
    // A non-zero DME or VOR flag lights OFF, the opposite sense to g_gps_update below, where
    // non-zero lights ON.
    update_switch(cdu, 6, g_dme_update_flag != 0);
    page_put(cdu, " VOR UPDATE", 7, 0, kSmall);
    update_switch(cdu, 8, g_vor_update_flag != 0);
    page_put(cdu, "<INDEX", 12, 0);
    page_put_right(cdu, "GPS UPDATE", 5, 23, kSmall);
    page_on_off(cdu, 6, 17, 20, g_gps_update != 0);
    page_put(cdu, "/", 6, 19);
    page_put(cdu, ">", 6, 23);
}
