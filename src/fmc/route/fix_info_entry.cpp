/*
 * Turns scratchpad text into the fix of the shown FIX INFO record, and sets the record's radial,
 * distance and abeam values. fix_info_fix_entry tries the entry forms in a fixed order; the form
 * that fits fills a NewFix, which accept() copies into the record. When a database ident has
 * several candidates the entry pauses: its parsed parts wait per CDU in the g_sel_ variables until
 * fix_info_choice resumes with the chosen place. Accepting a fix or a line value also asks for a
 * prediction run, which supplies the results shown for the lines.
 */
#include "fmc/route/fix_info_entry.h"
#include "base/load_values.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/entry_formats.h"
#include "base/text_field.h"
#include "cdu/keys/cdu_page_state.h"
#include "cdu/screen/cdu_screen.h"
#include "fmc/core/scratchpad_messages.h"
#include "fmc/core/fix_info.h"
#include "fmc/core/fix_info_records.h"
#include "fmc/core/fmc_values.h"
#include "fmc/core/predictions.h"
#include "fmc/route/route_list.h"
#include "fmc/route/rte_edits.h"
#include "fmc/route/select_desired.h"
#include "fmc/route/waypoint_entry.h"
#include "fmc/route/waypoint_naming.h"
#include "navdb/magnetic_courses.h"
#include "sim/magvar.h"
#include "state/options.h"
#include "systems/irs_model.h"

// The parts of an entry, kept per CDU while a choice is open. A form can write some of them and
// still be refused, so they have a meaning only within the entry or choice that staged them.
char g_sel_entry[2][25];
char g_sel_entry2[2][25];
char g_sel_ident[2][8];
char g_sel_ident2[2][8];
int32_t g_sel_bearing[2];
int32_t g_sel_bearing2[2];
double g_sel_distance[2];
LatLon g_sel_ref1[2] = {kUnsetPosition, kUnsetPosition};
LatLon g_sel_ref2[2] = {kUnsetPosition, kUnsetPosition};

namespace {

// The page shows at most nine characters of a name.
constexpr size_t kShownNameMost = 9;
constexpr size_t kIdentSearchMost = 5;
// A crossing's part: an ident and three bearing digits.
constexpr int kCrossingPartMost = kIdentSearchMost + 3;
// 1 to 4 are the navaid kinds that candidate_kind gives out.
constexpr int32_t kKindAirport = 0, kKindWaypoint = 5, kKindPlaceBearing = 6, kKindCrossing = 7, kKindPosition = 8;

// kRefused means the text does not fit a form, so long_forms goes on to the next one. kNotFound
// means it fits but names no known place or yields no crossing, which ends the search with a
// further message. kChoosing leaves the record as it is until fix_info_choice is called.
enum Outcome { kAccepted, kRefused, kNotFound, kChoosing };

// Collects the new fix apart from the record, so an entry that fails halfway leaves the record's
// old fix in place.
struct NewFix {
    char entry[sizeof FixInfoRecord::ident];
    char name[kShownNameMost + 1];
    LatLon position;
    int32_t kind;
};

bool is_upper(char c) { return c >= 'A' && c <= 'Z'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

void name_of(NewFix& f, const char* entry, int32_t list) {
    char name[kWaypointNameSize] = {};
    make_waypoint_name(entry, name, list, 0);
    copy_text_field(f.name, name);
}

// The letters at the start of s (at most 5) and their count; 0 when there are none or more than 5.
size_t leading_letters(const char* s) {
    size_t n = 0;
    while (is_upper(s[n])) ++n;
    return n <= kIdentSearchMost ? n : 0;
}

int32_t three_digits(const char* s) { return (s[0] - '0') * 100 + (s[1] - '0') * 10 + (s[2] - '0'); }

// The terminator is not a digit, so a text that is too short fails here before anything behind its
// end is read. Callers rely on this when they look at the character after the digits.
bool digits(const char* s, size_t n) {
    for (size_t i = 0; i < n; ++i)
        if (!is_digit(s[i])) return false;
    return true;
}

// An optional sign, one to three digits, optionally a point and one digit.
bool signed_distance(const char* s, double* out) {
    // "-12.5" and "+7" pass; "1000", ".5" and "12." do not.
    const char* p = (*s == '+' || *s == '-') ? s + 1 : s;
    size_t n = 0;
    while (is_digit(p[n])) ++n;
    if (n < 1 || n > 3) return false;
    if (p[n] == '.') {
        if (!is_digit(p[n + 1]) || p[n + 2] != '\0') return false;
    } else if (p[n] != '\0') {
        return false;
    }
    *out = std::atof(s);
    return true;
}

// Minutes of a latitude or longitude part (after its hemisphere letter and degree digits) below 60.
bool minutes_ok(const char* part, size_t degree_digits) {
    // n counts the digits and points up to the next letter or the end. For a latitude part
    // "4730.5" with two degree digits the minutes are 30 and pass, "4760" gives 60 and fails, and
    // "47" has no minutes to check.
    size_t n = 0;
    while (is_digit(part[n]) || part[n] == '.') ++n;
    if (n <= degree_digits) return true;
    return (part[degree_digits] - '0') * 10 + (part[degree_digits + 1] - '0') < 60;
}

// The latitude/longitude forms, ranges and minutes checked.
bool position_form(const char* text, LatLon* out) {
    if (!parse_position_form(text, kPositionFormsHold, out, nullptr)) return false;
    const char* lon = std::strpbrk(text + 1, "EW");
    return lon && std::fabs(out->lat) <= 90.0 && std::fabs(out->lon) <= 180.0 && minutes_ok(text + 1, 2) &&
           minutes_ok(lon + 1, 3);
}

const FlightPlanLeg* leg_named(int32_t list, const char* name) {
    // A list number out of range counts as a list without the leg. When a name occurs twice, the
    // one nearer the head is found.
    if (list < 0 || list >= kRouteLists) return nullptr;
    for (const FlightPlanLeg* l = g_route_heads[list]; l; l = l->next)
        if (std::strcmp(l->name1, name) == 0) return l;
    return nullptr;
}

LatLon leg_position(const FlightPlanLeg* l) { return {l->lat, l->lon}; }

const FlightPlanLeg* previous_with_position(const FlightPlanLeg* l) {
    // Legs without coordinates are passed over, so the course back runs to the nearest earlier leg
    // that has a position.
    for (l = l->prev; l; l = l->prev) {
        LatLon p = leg_position(l);
        if (latlon_valid(&p)) return l;
    }
    return nullptr;
}

// A point |D| back along the leg toward its previous fix, or D along the next leg, within that leg.
bool route_point_distance(const char* text, int32_t list, NewFix& f) {
    const char* slash = std::strchr(text, '/');
    if (!slash || slash - text < 1 || slash - text > 8) return false;
    char place[sizeof NewFix::entry];
    copy_text_field(place, text, static_cast<size_t>(slash - text));
    double d = 0.0;
    if (!signed_distance(slash + 1, &d)) return false;
    const FlightPlanLeg* leg = leg_named(list, place);
    if (!leg) return false;
    LatLon fix = leg_position(leg);
    if (!latlon_valid(&fix)) return false;
    LatLon point = kUnsetPosition;
    // For "ABC/-10" with the previous fix 30 nm away, the point lies 10 nm from ABC on the course
    // toward that fix. Were it only 8 nm away, the point would stay unset and the form would fail
    // below. Forward, only the directly following leg counts, and it must have a position itself.
    if (d <= 0.0) {
        const FlightPlanLeg* prev = previous_with_position(leg);
        LatLon from = prev ? leg_position(prev) : kUnsetPosition;
        if (prev && -d < gc_distance_nm(&from, &fix)) point = gc_destination(&fix, gc_initial_course(&fix, &from), -d);
    } else if (leg->next) {
        LatLon next = leg_position(leg->next);
        if (latlon_valid(&next) && d < gc_distance_nm(&fix, &next))
            point = gc_destination(&fix, gc_initial_course(&fix, &next), d);
    }
    if (!latlon_valid(&point)) return false;
    copy_text_field(f.entry, text);
    name_of(f, text, list);
    f.position = point;
    f.kind = kKindWaypoint;
    return true;
}

int32_t candidate_kind(const SelectCandidate& c) {
    switch (c.kind) {
    case kSelectAirport: return kKindAirport;
    case kSelectNavaid:
        // The first letter is tested before the length: a class that starts with N or D gives 1 or
        // 4 even when it is three characters long.
        if (c.navaid_class[0] == 'N') return 1;
        if (c.navaid_class[0] == 'D') return 4;
        return std::strlen(c.navaid_class) == 3 ? 2 : 3;
    default: return kKindWaypoint;
    }
}

LatLon place_bearing_point(LatLon place, double bearing, double distance) {
    // The entered bearing is magnetic and the great circle needs a true course, so the variation
    // at the place is subtracted: bearing 090 with a magvar_at of 10 goes out on 080.
    return gc_destination(&place, bearing - magvar_at(&place), distance);
}

bool find(int32_t cdu, const char* ident) { return find_place_by_ident(cdu, ident, g_position, 4, -1); }

// Place/bearing/distance on a database place: letters, three bearing digits, "/", a distance.
Outcome place_bearing_distance(int32_t cdu, const char* text, int32_t list, NewFix& f) {
    size_t letters = leading_letters(text);
    double distance = 0.0;
    if (letters == 0 || !digits(text + letters, 3) || text[letters + 3] != '/' ||
        !entry_distance_form(text + letters + 4, &distance))
        return kRefused;
    // Staged before the look-up, because fix_info_choice needs the bearing and the distance if the
    // ident turns out to be ambiguous.
    g_sel_bearing[cdu] = three_digits(text + letters);
    g_sel_distance[cdu] = distance;
    if (g_sel_bearing[cdu] > 360) return kRefused;
    copy_text_field(g_sel_ident[cdu], text, letters);
    if (!find(cdu, g_sel_ident[cdu])) return kNotFound;
    if (g_select_count[cdu] > 1) {
        copy_text_field(g_sel_entry[cdu], text);
        select_desired_open(cdu, kSelectForFixInfoPlaceBearing);
        // text points into this scratchpad, so it may be cleared only after the entry has been
        // copied.
        g_scratchpad[cdu][0] = '\0';
        return kChoosing;
    }
    f.position = place_bearing_point(g_select_candidates[cdu][0].position, g_sel_bearing[cdu], distance);
    copy_text_field(f.entry, text);
    name_of(f, text, list);
    f.kind = kKindPlaceBearing;
    return kAccepted;
}

// Place/bearing/distance on a route point: letters and two digits, the bearing ddd or ddd.d, "/", a distance;
// whole degrees and whole miles.
Outcome route_place_bearing_distance(int32_t cdu, const char* text, int32_t list, NewFix& f) {
    size_t letters = leading_letters(text);
    if (letters == 0 || !digits(text + letters, 5)) return kRefused;
    // "ABC01090.5/12.7" reads as the leg ABC01, bearing 090 and distance 12: the two digits after
    // the letters belong to the leg's name, and the decimals of the bearing and the distance are
    // dropped.
    const char* bearing = text + letters + 2;
    const char* slash = bearing + 3;
    if (*slash == '.') {
        if (!is_digit(slash[1])) return kRefused;
        slash += 2;
    }
    double distance = 0.0;
    if (*slash != '/' || !entry_distance_form(slash + 1, &distance)) return kRefused;
    g_sel_bearing[cdu] = three_digits(bearing);
    g_sel_distance[cdu] = std::floor(distance);
    if (g_sel_bearing[cdu] > 360) return kRefused;
    char ident[8];
    copy_text_field(ident, text, letters + 2);
    const FlightPlanLeg* leg = leg_named(list, ident);
    if (!leg) return kNotFound;
    f.position = place_bearing_point(leg_position(leg), g_sel_bearing[cdu], g_sel_distance[cdu]);
    copy_text_field(f.entry, text);
    char without_series[sizeof NewFix::entry];
    // The name is made from the text without the leg's two digits, here "ABC090.5/12.7", while the
    // record's entry keeps the text as typed.
    std::snprintf(without_series, sizeof without_series, "%.*s%s", static_cast<int>(letters), text, bearing);
    name_of(f, without_series, list);
    f.kind = kKindPlaceBearing;
    return kAccepted;
}

// One part of a crossing: 1 to 5 letters and three bearing digits.
bool crossing_part(const char* part, char (&ident)[8], int32_t* bearing) {
    size_t n = std::strlen(part);
    size_t letters = leading_letters(part);
    if (letters == 0 || n != letters + 3 || !digits(part + letters, 3)) return false;
    copy_text_field(ident, part, letters);
    *bearing = three_digits(part + letters);
    return true;
}

// The crossing of the two staged places' bearings into the new fix.
Outcome crossing_fix(int32_t cdu, int32_t list, NewFix& f) {
    // Works from the staged values alone, so crossing() and fix_info_choice can both end here;
    // both places and both bearings must be set by then.
    LatLon x = course_intersection(&g_sel_ref1[cdu], g_sel_bearing[cdu], &g_sel_ref2[cdu], g_sel_bearing2[cdu]);
    if (!latlon_valid(&x)) return kNotFound;
    // Two parts of 8 characters and the slash make 17, so the field needs at least 18 with its
    // terminator.
    static_assert(sizeof f.entry > 2 * kCrossingPartMost + 1, "a crossing's entry is kept whole");
    std::snprintf(f.entry, sizeof f.entry, "%.*s/%.*s", kCrossingPartMost, g_sel_entry[cdu], kCrossingPartMost,
                  g_sel_entry2[cdu]);
    name_of(f, f.entry, list);
    f.position = x;
    f.kind = kKindCrossing;
    return kAccepted;
}

Outcome crossing(int32_t cdu, const char* text, int32_t list, NewFix& f) {
    const char* slash = std::strchr(text, '/');
    if (!slash) return kRefused;
    char first[sizeof g_sel_entry[0]] = {}, second[sizeof g_sel_entry[0]] = {};
    copy_text_field(first, text, static_cast<size_t>(slash - text));
    copy_text_field(second, slash + 1);
    // Both parts are parsed and staged before the first look-up. If the first ident is ambiguous,
    // the entry stops there, and fix_info_choice later takes the second ident and both bearings
    // from the staged values.
    if (!crossing_part(first, g_sel_ident[cdu], &g_sel_bearing[cdu]) ||
        !crossing_part(second, g_sel_ident2[cdu], &g_sel_bearing2[cdu]))
        return kRefused;
    if (g_sel_bearing[cdu] > 360 || g_sel_bearing2[cdu] > 360) return kRefused;
    copy_text_field(g_sel_entry[cdu], first);
    copy_text_field(g_sel_entry2[cdu], second);
    if (!find(cdu, g_sel_ident[cdu])) return kNotFound;
    if (g_select_count[cdu] > 1) {
        select_desired_open(cdu, kSelectForFixInfoCrossFirst);
        return kChoosing;
    }
    // Copied out now, because the look-up of the second ident refills the candidate list.
    g_sel_ref1[cdu] = g_select_candidates[cdu][0].position;
    if (!find(cdu, g_sel_ident2[cdu])) return kNotFound;
    if (g_select_count[cdu] > 1) {
        select_desired_open(cdu, kSelectForFixInfoCrossSecond);
        return kChoosing;
    }
    g_sel_ref2[cdu] = g_select_candidates[cdu][0].position;
    return crossing_fix(cdu, list, f);
}

Outcome long_forms(int32_t cdu, const char* text, int32_t list, NewFix& f) {
    if (position_form(text, &f.position)) {
        copy_text_field(f.entry, text);
        name_of(f, text, list);
        f.kind = kKindPosition;
        return kAccepted;
    }
    // A form the position parser knows but whose values lie outside the globe.
    LatLon unchecked;
    if (parse_position_form(text, kPositionFormsHold, &unchecked, nullptr)) return kRefused;
    // Only kRefused passes the text on to the next form. A place that is not found, or a choice
    // that has been opened, ends the search, since the text has already fitted a form.
    Outcome o = place_bearing_distance(cdu, text, list, f);
    if (o != kRefused) return o;
    o = route_place_bearing_distance(cdu, text, list, f);
    if (o != kRefused) return o;
    return crossing(cdu, text, list, f);
}

FixInfoRecord* shown(int32_t cdu) {
    int32_t r = fix_info_shown_record(cdu);
    return r < 0 ? nullptr : &g_fix_info[r];
}

// The new fix replaces the record's: the lines lose their values and results (their points stay), the
// abeam selection goes, the crossings are searched again.
void accept(int32_t cdu, const NewFix& f) {
    // Not checked here: callers make sure beforehand that a record is shown, as -1 would index
    // outside g_fix_info.
    int32_t r = fix_info_shown_record(cdu);
    FixInfoRecord& rec = g_fix_info[r];
    copy_text_field(rec.ident, f.entry);
    copy_text_field(rec.name, f.name, kShownNameMost);
    rec.position = f.position;
    rec.kind = f.kind;
    rec.bearing = rec.distance = -1.0;
    for (FixCrossing& c : rec.entries) {
        LatLon keep = c.position;
        fix_crossing_reset(&c);
        c.position = keep;
    }
    g_fix_abeam_shown[r] = 0;
    rec.crossing_found = 0;
    fix_info_abeam_point(r);
    g_pred_request = 1;
    g_pred_rebuild = 0;
    g_scratchpad[cdu][0] = '\0';
}

void show_fix_info(int32_t cdu) {
    g_cdu_page_group[cdu] = kCduGroupFixInfo;
    g_cdu_subpage[cdu][kCduGroupFixInfo] = 0;
}

}  // namespace

int32_t fix_info_shown_record(int32_t cdu) {
    if (cdu < 0 || cdu > 1) return -1;
    int32_t page = g_fix_page[cdu];
    // Pages count from 1 and records from 0. With STDfix set only two pages have a record, so page
    // 3 gives -1 and an entry made there is ignored.
    int32_t records = g_options.STDfix ? 2 : kFixInfoRecords;
    return page >= 1 && page <= records ? page - 1 : -1;
}

void fix_info_fix_entry(int32_t cdu) {
    FixInfoRecord* rec = shown(cdu);
    if (!rec) return;
    const char* text = g_scratchpad[cdu];
    if (std::strcmp(text, "DELETE") == 0) {
        fix_info_record_reset(rec);
        g_fix_abeam_shown[fix_info_shown_record(cdu)] = 0;
        g_scratchpad[cdu][0] = '\0';
        return;
    }
    if (!text[0]) return;
    const int32_t list = rte_shown_list(cdu);
    NewFix f{};
    Outcome o = kRefused;
    // The route is asked first, so a name on the shown route wins over a database place with the
    // same ident. Likewise "ABC090/10" is a point along the route if a leg is named ABC090, and
    // only otherwise a bearing and distance from ABC.
    if (route_point_distance(text, list, f)) {
        o = kAccepted;
    } else if (const FlightPlanLeg* leg = leg_named(list, text)) {
        copy_text_field(f.entry, leg->name);
        copy_text_field(f.name, leg->name1);
        f.position = leg_position(leg);
        f.kind = kKindWaypoint;
        o = kAccepted;
    } else if (std::strlen(text) <= kIdentSearchMost) {
        // A short text without a match keeps kRefused and so shows INVALID ENTRY alone. It does
        // not go on to the long forms, which get texts of six characters or more, and those only
        // without STDfix.
        if (find(cdu, text)) {
            if (g_select_count[cdu] > 1) {
                copy_text_field(g_sel_entry[cdu], text);
                select_desired_open(cdu, kSelectForFixInfoIdent);
                g_scratchpad[cdu][0] = '\0';
                o = kChoosing;
            } else {
                copy_text_field(f.entry, text);
                copy_text_field(f.name, text);
                f.position = g_select_candidates[cdu][0].position;
                f.kind = candidate_kind(g_select_candidates[cdu][0]);
                o = kAccepted;
            }
        }
    } else if (!g_options.STDfix) {
        o = long_forms(cdu, text, list, f);
    }
    switch (o) {
    case kAccepted: accept(cdu, f); break;
    case kChoosing: break;
    case kNotFound:
        scratchpad_message_add(cdu, 1, "NOT IN DATA BASE");
        scratchpad_message_add(cdu, 1, "INVALID ENTRY");
        break;
    case kRefused: scratchpad_message_add(cdu, 1, "INVALID ENTRY"); break;
    }
}

void fix_info_choice(int32_t cdu, const SelectCandidate& chosen, int32_t origin) {
    if (cdu < 0 || cdu > 1 || fix_info_shown_record(cdu) < 0) return;
    show_fix_info(cdu);
    const int32_t list = rte_shown_list(cdu);
    NewFix f{};
    switch (origin) {
    case kSelectForFixInfoIdent:
        copy_text_field(f.entry, g_sel_entry[cdu]);
        copy_text_field(f.name, g_sel_entry[cdu]);
        f.position = chosen.position;
        f.kind = candidate_kind(chosen);
        accept(cdu, f);
        return;
    case kSelectForFixInfoPlaceBearing:
        copy_text_field(f.entry, g_sel_entry[cdu]);
        name_of(f, g_sel_entry[cdu], list);
        f.position = place_bearing_point(chosen.position, g_sel_bearing[cdu], g_sel_distance[cdu]);
        f.kind = kKindPlaceBearing;
        accept(cdu, f);
        return;
    case kSelectForFixInfoCrossFirst:
        // When both idents are ambiguous the entry takes two rounds: this choice sets the first
        // place and opens the list for the second, whose choice then completes the crossing. With
        // a single match for the second ident the crossing follows at once.
        g_sel_ref1[cdu] = chosen.position;
        if (!find(cdu, g_sel_ident2[cdu])) {
            scratchpad_message_add(cdu, 1, "NOT IN DATA BASE");
            return;
        }
        if (g_select_count[cdu] > 1) {
            select_desired_open(cdu, kSelectForFixInfoCrossSecond);
            return;
        }
        g_sel_ref2[cdu] = g_select_candidates[cdu][0].position;
        break;
    case kSelectForFixInfoCrossSecond: g_sel_ref2[cdu] = chosen.position; break;
    default: return;
    }
    if (crossing_fix(cdu, list, f) == kAccepted) {
        accept(cdu, f);
        return;
    }
    scratchpad_message_add(cdu, 1, "INVALID ENTRY");
    // After the first place's choice a failed crossing only adds the message; the record and the
    // scratchpad are not changed here.
    if (origin != kSelectForFixInfoCrossSecond) return;
    // The second place's choice finishes the entry either way: the record's crossings are searched again.
    const int32_t r = fix_info_shown_record(cdu);
    g_fix_info[r].crossing_found = 0;
    fix_info_abeam_point(r);
    g_pred_request = 1;
    g_pred_rebuild = 0;
    g_scratchpad[cdu][0] = '\0';
}

namespace {

constexpr double kDistanceMost = 9999.0, kStdDistanceMost = 511.0;
constexpr int32_t kAbeamDrawDelay = 90;   // FMC updates before the map draws the abeam point

bool valid_line(int32_t record, int32_t line) {
    return record >= 0 && record < kFixInfoRecords && line >= 0 && line < kFixInfoEntries;
}

void results_cleared(FixCrossing& c) {
    // Only the results return to their unset values. The radial, the distance and the point stay,
    // since the caller has just stored one of them.
    c.eta = -1;
    c.dist_to_go = -1.0;
    c.pred_alt = -1000;
    c.route = -1;
    c.leg = nullptr;
    c.leg_key[0] = '\0';
    c.dist_to_leg_end = 0.0;
}

// The new line's crossing is searched at once, so that the prediction run it asks for finds its leg and gives
// its ETA, rather than the run after the next periodic search.
void predict() {
    fix_info_update();
    predictions_request_without_rebuild();
}

}  // namespace

FixRadDisRefused fix_info_rad_dis_entry(int32_t record, int32_t line, std::optional<int32_t> radial,
                                        std::optional<double> distance) {
    // The radial and the distance are handled independently: radial 400 with distance 20 is
    // reported as a refused radial, which keeps its old value, while 20 is stored. A missing
    // argument clears its value to -1 instead of leaving it, so a caller that changes one must
    // pass the other again. An invalid record or line changes nothing and reports no refusal.
    FixRadDisRefused refused{false, false};
    if (!valid_line(record, line)) return refused;
    FixCrossing& c = g_fix_info[record].entries[line];
    if (!radial) {
        c.radial = -1.0;
        c.radial_entered = 0;
    } else if (*radial > 360) {
        refused.radial = true;
    } else {
        // 360 is stored as 0, so north has a single value.
        c.radial = *radial == 360 ? 0.0 : *radial;
        c.radial_entered = 1;
        results_cleared(c);
        predict();
    }
    if (!distance) {
        c.distance = -1.0;
        c.distance_entered = 0;
    } else if (*distance > (g_options.STDfix ? kStdDistanceMost : kDistanceMost)) {
        refused.distance = true;
    } else {
        c.distance = *distance;
        c.distance_entered = 1;
        results_cleared(c);
        predict();
    }
    return refused;
}

void fix_info_rad_dis_delete(int32_t record, int32_t line) {
    if (!valid_line(record, line)) return;
    FixCrossing& c = g_fix_info[record].entries[line];
    // Saved around the reset so that the line keeps its point, as in accept().
    const LatLon keep = c.position;
    fix_crossing_reset(&c);
    c.position = keep;
}

void fix_info_abeam_show(int32_t record) {
    // The range test stands first because the abeam search takes the record's index. If no abeam
    // point is found, the record stays as it was and no prediction run is requested.
    if (record < 0 || record >= kFixInfoRecords || !fix_info_abeam_point(record)) return;
    g_fix_abeam_shown[record] = 1;
    g_fix_abeam_delay[record] = kAbeamDrawDelay;
    predictions_request();
}

void fix_info_abeam_hide(int32_t record) {
    // Drops only the flag; the delay is set again the next time the point is shown.
    if (record >= 0 && record < kFixInfoRecords) g_fix_abeam_shown[record] = 0;
}

LOAD_VALUES(g_sel_bearing, g_sel_bearing2, g_sel_distance, g_sel_entry, g_sel_entry2, g_sel_ident, g_sel_ident2,
            g_sel_ref1, g_sel_ref2)
