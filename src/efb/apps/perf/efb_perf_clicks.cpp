// The immediate click actions of the PERFORMANCE pages and the APPLICATION PREFERENCES page: the airport
// search that picks the performance airport, the drop-down lists' items, the contamination dialog's openers
// and depth units, the Non-Normal Configuration list, and the preference switches. Page changes stay with
// the delayed actions.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "efb/efb_entry.h"
#include "efb/efb_main_homes.h"
#include "efb/efb_perf.h"
#include "efb/efb_units.h"
#include "navdb/nav_tables.h"

namespace {

enum : int32_t {
    kKeyboard = 77, kSide = 79, kNonNormal = 200, kDepthMm = 230, kDepthInch = 231,
    kRunwayFirst = 84, kRunwayLast = 112, kConditionList = 114, kRatingList = 125, kTakeoffFlapList = 131,
    kPacksList = 137, kAntiIceList = 140, kBrakesList = 144, kLandingFlapList = 190, kReverserList = 196,
    kConfigFirst = 205, kConfigLast = 227, kConfigBase = 204,
    kNeedIls = 316, kNeedJetFuel = 317, kPairFirst = 318, kPairLast = 333,
};
// The condition rows that open the contamination dialog instead of setting the condition.
enum : int32_t { kRowStandingWater = 117, kRowSlush = 118, kRowDrySnow = 120 };
enum : int32_t { kOverlayStandingWater = 1, kOverlaySlush = 2, kOverlayDrySnow = 3 };
constexpr int32_t kNonNormalPage = 7, kFirstListPage = 1;
enum Side : int32_t { kTakeoff = 0, kLanding = 1 };
enum : int32_t { kSearchIdent = 65, kSearchAll = 66, kResultFirst = 68, kResultLast = 71, kPrevious = 72, kNext = 73 };
enum : int32_t { kMsgInvalidEntry = 41, kMsgNoAirport = 42 };
constexpr int32_t kResultsPerPage = 4;
constexpr size_t kLongestPattern = 4;   // a longer pattern is no airport ident

bool in(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

void clear_results(EfbUnit& u, int32_t side) { efb_perf_clear_results(&u, side); }

// Stores a chosen value; a change clears the side's results and, where the input has one, its FMC mark.
// True when the value changed.
bool choose(EfbUnit& u, int32_t side, int32_t& input, int32_t value, int32_t mark = -1) {
    if (input == value) return false;
    clear_results(u, side);
    input = value;
    if (mark >= 0) (side == kTakeoff ? u.takeoff_marks : u.landing_marks)[mark] = 0;
    return true;
}

void runway_row(EfbUnit& u, int32_t side, int32_t index) {
    EfbTakeoffInputs& to = u.takeoff;
    EfbLandingInputs& ld = u.landing;
    const int32_t count = side == kTakeoff ? u.takeoff_runway_count : u.landing_runway_count;
    // A row past the list's end stands for no runway.
    if (index >= count) return;
    if (choose(u, side, side == kTakeoff ? to.runway : ld.runway, index, kMarkRunway)) {
        (side == kTakeoff ? to.condition : ld.condition) = 0;
        (side == kTakeoff ? u.takeoff_marks : u.landing_marks)[kMarkCondition] = 0;
    }
}

// The drop-down rows; false for an id that is none of them.
bool list_row(EfbUnit& u, int32_t id) {
    const int32_t side = u.perf_side == kTakeoff ? kTakeoff : kLanding;
    const bool takeoff = side == kTakeoff;
    if (in(id, kRunwayFirst, kRunwayLast)) {
        runway_row(u, side, id - kRunwayFirst);
        return true;
    }
    switch (id) {
    case kRowStandingWater: u.overlay_id = kOverlayStandingWater; return true;
    case kRowSlush: u.overlay_id = kOverlaySlush; return true;
    case kRowDrySnow: u.overlay_id = kOverlayDrySnow; return true;
    default: break;
    }
    struct Range {
        int32_t owner, last, side, mark;
        int32_t* input;
    };
    const Range ranges[] = {
        {kConditionList, 121, side, kMarkCondition, takeoff ? &u.takeoff.condition : &u.landing.condition},
        {kRatingList, 128, kTakeoff, kMarkRating, &u.takeoff.rating},
        {kTakeoffFlapList, 136, kTakeoff, kMarkFlaps, &u.takeoff.flaps},
        {kLandingFlapList, 193, kLanding, kMarkFlaps, &u.landing.flaps},
        {kPacksList, 139, side, -1, takeoff ? &u.takeoff.packs : &u.landing_packs},
        {kAntiIceList, 143, side, -1, takeoff ? &u.takeoff.anti_ice : &u.landing_anti_ice},
        {kBrakesList, 148, kLanding, -1, &u.landing.autobrake},
        {kReverserList, 199, kLanding, -1, &u.landing_reverser},
    };
    for (const Range& r : ranges)
        if (in(id, r.owner + 1, r.last)) {
            choose(u, r.side, *r.input, id - r.owner, r.mark);
            return true;
        }
    return false;
}

// The preference pairs: the first id of a pair sets its value, the second clears it.
uint8_t* preference(EfbSettings& s, int32_t id) {
    uint8_t* const pairs[] = {&s.sync_units,        &s.weight_unit,  &s.temp_unit,
                              &s.wind_speed_unit,   &s.distance_unit, &s.height_unit,
                              &s.obstacle_distance_ref, &s.obstacle_height_ref};
    return pairs[(id - kPairFirst) / 2];
}

bool search_page(int32_t page) {
    return page == kEfbPageMapSearch || page == kEfbPagePerfSearch || page == kEfbPageChartSearch2;
}

void search(EfbUnit& u, bool names) {
    if (!search_page(u.page_id)) return;
    const size_t n = strnlen(u.search_text, sizeof u.search_text);
    if (n == 0 || n >= sizeof u.search_text) return;
    efb_airport_search(&u, names, u.search_text);
    u.search_page = 0;
    if (n > kLongestPattern) u.message_id = kMsgInvalidEntry;
    else if (u.search_count == 0) u.message_id = kMsgNoAirport;
}

// PREVIOUS and NEXT wrap round the result pages.
void turn_results(EfbUnit& u, bool next) {
    const int32_t count = std::clamp(u.search_count, 0, kEfbSearchResults);
    if (count == 0) {
        u.search_page = 0;
        return;
    }
    const int32_t last = (count + kResultsPerPage - 1) / kResultsPerPage - 1;
    const int32_t page = std::clamp(u.search_page, 0, last);
    u.search_page = next ? (page == last ? 0 : page + 1) : (page == 0 ? last : page - 1);
}

// A result row of the performance search: its airport's runways become the shown side's runway list.
void perf_airport(EfbUnit& u) {
    const int32_t i = u.search_hover;
    if (i < 0 || i >= std::min(u.search_count, kEfbSearchResults)) return;
    const char* ident = u.search_results[i].ident;
    const bool takeoff = u.perf_side == kTakeoff;
    EfbRunwayRow* rows = takeoff ? u.takeoff_runways : u.landing_runways;
    int32_t& count = takeoff ? u.takeoff_runway_count : u.landing_runway_count;
    count = 0;
    (takeoff ? u.takeoff.runway : u.landing.runway) = kEfbIdle;
    (takeoff ? u.takeoff.condition : u.landing.condition) = 0;
    clear_results(u, takeoff ? kTakeoff : kLanding);
    (takeoff ? u.takeoff_marks : u.landing_marks)[kMarkRunways] = 0;
    const int32_t records = std::clamp(g_runway_count, 0, kRunwayCapacity);
    for (int32_t k = 0; k < records && count < kEfbPerfRunways; ++k) {
        const RunwayRecord& r = g_runways[k];
        if (std::strncmp(r.airport_ident, ident, sizeof r.airport_ident) == 0) rows[count++] = efb_runway_row(r);
    }
}

}  // namespace

void efb_click_app_buttons(EfbUnit* unit, int32_t button, EfbClickOutcome* outcome) {
    if (!unit) return;
    EfbUnit& u = *unit;
    if (list_row(u, button)) return;
    if (in(button, kResultFirst, kResultLast)) {
        if (u.page_id == kEfbPagePerfSearch) perf_airport(u);
        return;
    }
    if (in(button, kConfigFirst, kConfigLast)) {
        u.landing_pending_config = button - kConfigBase;
        return;
    }
    if (in(button, kPairFirst, kPairLast)) {
        *preference(u.settings_edit, button) = (button - kPairFirst) % 2 == 0 ? 1 : 0;
        return;
    }
    switch (button) {
    case kSearchIdent:
    case kSearchAll: search(u, button == kSearchAll); return;
    case kPrevious:
    case kNext: turn_results(u, button == kNext); return;
    case kKeyboard:
        u.keyboard_flag = !u.keyboard_flag;
        if (outcome) outcome->commit = false;
        return;
    case kSide: u.perf_side = u.perf_side == kTakeoff ? kLanding : kTakeoff; return;
    case kNonNormal:
        // The list's page lives in the landing dispatch word.
        u.landing_dispatch = kFirstListPage;
        u.landing_pending_config = 0;
        u.page_id = kNonNormalPage;
        return;
    case kDepthMm:
    case kDepthInch: {
        uint8_t& unit_flag = u.perf_side == kTakeoff ? u.takeoff_distance_unit : u.landing_distance_unit;
        unit_flag = !unit_flag;
        return;
    }
    case kNeedIls: u.settings_edit.need_ils = !u.settings_edit.need_ils; return;
    case kNeedJetFuel: u.settings_edit.need_jet_fuel = !u.settings_edit.need_jet_fuel; return;
    default: return;
    }
}
