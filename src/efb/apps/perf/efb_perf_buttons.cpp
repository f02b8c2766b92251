// The PERFORMANCE page's and the Non-Normal Configuration page's rows of the screen's button pass: both
// soft-key columns, the W&B tabs and value rows, the entry boxes' hit boxes and the drop-down lists' items.
#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>

#include "efb/apps/perf/efb_perf_buttons.h"
#include "efb/apps/perf/efb_perf_draw.h"
#include "efb/efb_buttons.h"
#include "efb/efb_units.h"

namespace {

// The drop-down lists, by their index in dropdown_open.
enum List : int32_t { kRunwayList, kConditionList, kThrustList, kFlapsList, kPacksList, kAntiIceList, kBrakesList,
                      kEnginesList, kLists };
enum : int32_t { kTakeoffSide = 0, kConfirmFuel = 0, kConfirmPayload = 1, kCargoTab = 1, kFuelTab = 3 };
constexpr int32_t kRunwayItemFirst = 84;
// The runway items end below the INTX box's id, so a long list offers one runway fewer than the list may hold
// rather than an item that would be the INTX box.
constexpr int32_t kIntersectionBox = 113, kRunwayItems = kIntersectionBox - kRunwayItemFirst;
constexpr int32_t kRunwayItemsPerColumn = 17;   // the items that fit above the screen's bottom
// In dispatch mode the condition list stops after its first two entries, DRY and WET.
constexpr int32_t kConditionItemFirst = 115, kDispatchConditions = 2, kConditions = 7;
constexpr int32_t kTakeoffFlapFirst = 132, kLandingFlapFirst = 191;
constexpr int32_t kStationRowFirst = 162, kTankRowFirst = 178, kTotalFuelRow = 183;
constexpr float kItemW = 90, kItemH = 26, kItemStep = 28, kItemTextDx = 2, kItemTextDy = 14.5f;
constexpr float kLeftX = 2, kRightX = 368, kSideW = 77, kSideH = 43, kRightLabelX = 442;

bool open(const EfbUnit& u, int32_t list) { return u.dropdown_open[list] != 0; }
// The lists are template arguments so that each combination is a plain function, whose address can
// serve as a row's hover rule or as the shown test of offer().
template <int32_t... L>
bool closed(const EfbUnit& u) {
    return (!open(u, L) && ...);
}
bool takeoff(const EfbUnit& u) { return u.perf_side == kTakeoffSide; }
bool flashing(const EfbUnit& u, int32_t id) { return u.pressed_button == id && u.press_count[id] > 0; }
// Landing side with the non-normal mode off; it shortens the condition list.
bool dispatch(const EfbUnit& u) { return !takeoff(u) && u.landing_non_normal_mode == 0; }

// ---- Labels that follow the unit ----

const char* keyboard_label(const EfbUnit& u, int i) {
    if (i != 0) return nullptr;
    // The && binds before the ?:, so HIDE needs both a usable button and the flag set; otherwise
    // the label is SHOW.
    return u.button_state[77] == kStateUsable && u.keyboard_flag ? "HIDE" : "SHOW";
}
const char* side_label(const EfbUnit& u, int i) { return i == 1 ? (takeoff(u) ? "LANDING" : "TAKEOFF") : nullptr; }
const char* landing_mode_label(const EfbUnit& u, int i) {
    // Like the side label, this names the other mode: DISPATCH is offered while the non-normal
    // mode is on.
    return i == 1 ? (u.landing_non_normal_mode ? "DISPATCH" : "ENROUTE") : nullptr;
}
// SET P3D PAYLOAD and SET P3D FUEL read "Done" while their confirmation runs.
template <int32_t Id, int32_t Confirm>
const char* set_label(const EfbUnit& u, int i) {
    static constexpr const char* kLines[] = {"SET P3D", Id == 184 ? "FUEL" : "PAYLOAD"};
    // While the button still flashes from the press, the two-line label stays; "Done" comes after
    // the flash, as long as the confirmation count is not negative.
    const bool done = u.button_state[Id] == kStateUsable && !flashing(u, Id) && u.wb_confirm_count[Confirm] >= 0;
    // Label 2 sits midway between the other two (212 between 203 and 222), so either it or the
    // two-line text is given, not both.
    if (i == 2) return done ? "Done" : nullptr;
    return done ? nullptr : kLines[i];
}
const char* result_label(const EfbUnit& u, int i) {
    thread_local char text[2][16];
    if (i == 0) {
        std::snprintf(text[0], sizeof text[0], "%.3s", u.takeoff_calc.runway);
        return text[0];
    }
    if (i != 1) return nullptr;
    if (!u.takeoff_results.valid) return "NO T/O";
    const double assumed = u.takeoff_calc.assumed_used;
    // An assumed temperature of -100 or below is shown as 0C.
    std::snprintf(text[1], sizeof text[1], "%.0fC", assumed > -100 ? assumed : 0.0);
    return text[1];
}
// A label function receives only the unit and the line number, not the row's id, so each runway
// item needs a function of its own with the index K built in. The side is read at call time, so
// the same items serve both runway lists.
template <int32_t K>
const char* runway_item(const EfbUnit& u, int i) {
    if (i != 0) return nullptr;
    return (takeoff(u) ? u.takeoff_runways : u.landing_runways)[K].ident;
}
template <size_t... K>
constexpr auto runway_item_labels(std::index_sequence<K...>) {
    return std::array{&runway_item<int32_t(K)>...};
}
// Entry k is the function for runway k. build() indexes this at compile time, so an index past its
// end would stop the compilation.
constexpr auto kRunwayItemLabels = runway_item_labels(std::make_index_sequence<kEfbPerfRunways>{});

// ---- Hover rules ----

// A CARGO row is the second-last (FromEnd 2) or the last (1) of at least five stations.
template <int32_t Station, int32_t FromEnd>
bool cargo_row(const EfbUnit& u) {
    // With six stations, station 4 matches FromEnd 2 and station 5 matches FromEnd 1. Below five
    // stations no row matches.
    return u.wb_section == kCargoTab && u.station_count >= 5 && u.station_count - Station == FromEnd;
}
bool fuel_tab(const EfbUnit& u) { return u.wb_section == kFuelTab; }
// The total stands one row under the last tank that has a state, and Last names that tank. With
// tanks 0 and 1 present, only total_fuel_row<1> is true, which belongs to the box at y = 159,
// since tank 1 is at 134.
template <int32_t Last>
bool total_fuel_row(const EfbUnit& u) {
    if (!fuel_tab(u)) return false;
    // With no tank present this stays 0, so the total takes the place under the first tank row.
    int32_t last = 0;
    for (int32_t k = 0; k < kEfbTanks; ++k)
        if (u.button_state[kTankRowFirst + k]) last = k;
    return last == Last;
}
bool takeoff_weight_box(const EfbUnit& u) { return takeoff(u) && closed<kConditionList>(u); }
bool landing_weight_box(const EfbUnit& u) { return !takeoff(u) && closed<kConditionList>(u); }

// ---- The table ----

struct Built {
    // A fixed capacity, because the table is filled at compile time; count tells how many rows are
    // in use. Adding more than 200 rows fails to compile rather than overrunning the array.
    std::array<EfbButtonRow, 200> rows{};
    size_t count = 0;
};

// The order of the labels matters: a label's position is the line number that the text function is
// called with. A label with a null text keeps the place and alignment for a text that follows the
// unit.
constexpr EfbButtonRow face(int32_t id, float x, float y, std::initializer_list<EfbButtonLabel> labels,
                            uint8_t looks = 0, bool (*hover)(const EfbUnit&) = nullptr,
                            const char* (*text)(const EfbUnit&, int) = nullptr, float w = kSideW) {
    EfbButtonRow r{};
    r.id = id;
    r.x = x;
    r.y = y;
    r.w = w;
    r.h = kSideH;
    int i = 0;
    for (const EfbButtonLabel& l : labels) r.labels[i++] = l;
    r.looks = looks;
    r.hover_allowed = hover;
    r.label_text = text;
    return r;
}

// The hit-box look is always set; extra adds further looks to it, as the INTX box does with the
// idle outline.
constexpr EfbButtonRow hit_box(int32_t id, float x, float y, float w, float h,
                               bool (*hover)(const EfbUnit&) = nullptr, uint8_t extra = 0) {
    EfbButtonRow r{};
    r.id = id;
    r.x = x;
    r.y = y;
    r.w = w;
    r.h = h;
    r.looks = kLookHitBox | extra;
    r.hover_allowed = hover;
    return r;
}

// Item k lies 28 units below the one before and is 26 high, leaving a gap of 2. Runway items pass
// a null text and a label function instead.
constexpr EfbButtonRow item(int32_t id, float x, float y0, int32_t k, const char* text,
                            const char* (*label)(const EfbUnit&, int) = nullptr) {
    EfbButtonRow r{};
    r.id = id;
    r.x = x;
    r.y = y0 + kItemStep * float(k);
    r.w = kItemW;
    r.h = kItemH;
    r.labels[0] = {text, x + kItemTextDx, r.y + kItemTextDy, kEfbLeft};
    r.looks = kLookListItem;
    r.label_text = label;
    return r;
}

constexpr EfbButtonLabel left(const char* text, float y, float x = 5) { return {text, x, y, kEfbLeft}; }
constexpr EfbButtonLabel right(const char* text, float y) { return {text, kRightLabelX, y, kEfbRight}; }
constexpr EfbButtonLabel centre(const char* text, float x, float y) { return {text, x, y, kEfbCentre}; }

// N comes from the list of texts, so ids and rows run on together. The count given to offer() for
// the same list is written separately and has to agree with N.
template <size_t N>
constexpr void items(Built& b, int32_t first, float x, float y0, const char* const (&texts)[N]) {
    for (size_t k = 0; k < N; ++k) b.rows[b.count++] = item(first + int32_t(k), x, y0, int32_t(k), texts[k]);
}

// The order is tied to the ids: WET is 116, and the click code stores 116 - 114 = 2. STNDNG WTR
// (117), SLUSH (118) and DRY SNOW (120) open the contamination dialog instead, so moving an entry
// changes what its click does.
constexpr const char* kConditionNames[] = {"DRY", "WET", "STNDNG WTR", "SLUSH", "CMPCT SNOW", "DRY SNOW", "WET ICE"};

constexpr Built build() {
    Built b;
    auto add = [&](EfbButtonRow r) { b.rows[b.count++] = r; };
    constexpr uint8_t kIdle = kLookIdleOutline, kFill = kLookDisabledFill;
    // Left soft-key column.
    add(face(74, kLeftX, 50, {left("ARPT", 63), left("INFO", 82)}, kIdle | kFill));
    add(face(75, kLeftX, 120, {left("ADD", 133), left("ARPT", 152)}, kIdle | kFill));
    add(face(76, kLeftX, 190, {left("NOTAMS", 213)}, kIdle | kFill));
    add(face(77, kLeftX, 260, {left(nullptr, 273), left("KYBD", 292)}, kIdle | kFill, nullptr, keyboard_label));
    add(face(78, kLeftX, 330, {left("WT AND", 343), left("BALANCE", 362)}));
    add(face(79, kLeftX, 400, {left("SHOW", 413), left(nullptr, 432)}, kIdle | kFill, nullptr, side_label));
    add(face(80, kLeftX, 470, {left("COPY", 483, 3), left("FMC DATA", 502, 3)}));
    // Takes the same rectangle as id 80; which of the two counts depends on their button states.
    add(face(157, kLeftX, 470, {left("READ", 483, 3), left("P3D DATA", 502, 3)}));
    add(face(81, kLeftX, 540, {left("SEND", 553), left("OUTPUT", 572)}, kIdle | kFill));
    // Right soft-key column.
    constexpr auto kResultLists = closed<kThrustList, kFlapsList, kEnginesList>;
    add(face(150, kRightX, 50, {right("CALC", 73)}, kFill, kResultLists));
    add(face(228, kRightX, 50, {right("OK", 73)}));
    add(face(188, kRightX, 50, {right("COMPLETE", 73)}));
    // Ids 151, 152 and 153 share one slot; perf_offer_list_items leaves a state to only one of
    // them.
    add(face(151, kRightX, 120, {right("SHOW", 133)}, 0, closed<kThrustList, kFlapsList>));
    add(face(152, kRightX, 120, {right("SHOW", 133), right("ATM", 152)}, 0, closed<kThrustList, kFlapsList>));
    add(face(153, kRightX, 120, {right("SHOW", 133), right("FULL", 152)}, 0, closed<kThrustList, kFlapsList>));
    add(face(195, kRightX, 120, {right("SHOW", 133), right(nullptr, 152)}, kFill,
             closed<kFlapsList, kBrakesList, kEnginesList>, landing_mode_label));
    add(face(189, kRightX, 120, {right("CANCEL", 143)}));
    add(face(154, kRightX, 190, {right("MEL", 213)}, kFill, kResultLists));
    add(face(185, kRightX, 190, {right(nullptr, 203), right(nullptr, 222), right(nullptr, 212)}, 0, nullptr,
             set_label<185, kConfirmPayload>));
    add(face(155, kRightX, 260, {right("CDL", 283)}, kFill, kResultLists));
    add(face(184, kRightX, 260, {right(nullptr, 273), right(nullptr, 292), right(nullptr, 282)}, 0, nullptr,
             set_label<184, kConfirmFuel>));
    add(face(156, kRightX, 330, {right(nullptr, 342), right(nullptr, 362)}, kLookDarkFace, kResultLists,
             result_label));
    add(face(190, kRightX, 470, {right("CLEAR", 493)}));
    // Weight-and-balance tabs.
    add(face(158, 89, 50, {centre("PAX", 121.5f, 72)}, 0, nullptr, nullptr, 65));
    add(face(159, 157, 50, {centre("CARGO", 189.5f, 72)}, 0, nullptr, nullptr, 65));
    add(face(160, 225, 50, {centre("OTHER", 257.5f, 72)}, 0, nullptr, nullptr, 65));
    add(face(161, 293, 50, {centre("FUEL", 325.5f, 72)}, 0, nullptr, nullptr, 65));
    // CARGO rows: the last two stations, whichever they are; FUEL rows: the tanks and the total under them.
    [&]<size_t... S>(std::index_sequence<S...>) {
        (add(hit_box(kStationRowFirst + int32_t(S), 285, 109, 60, 20, cargo_row<int32_t(S), 2>)), ...);
        (add(hit_box(kStationRowFirst + int32_t(S), 285, 134, 60, 20, cargo_row<int32_t(S), 1>)), ...);
    }(std::make_index_sequence<kEfbStations>{});
    for (int32_t k = 0; k < kEfbTanks; ++k) add(hit_box(kTankRowFirst + k, 285, 109 + 25.0f * k, 60, 20, fuel_tab));
    // One id at three heights: the three rules exclude each other, so at most one of these boxes
    // can be hovered at a time.
    add(hit_box(kTotalFuelRow, 285, 134, 60, 20, total_fuel_row<0>));
    add(hit_box(kTotalFuelRow, 285, 159, 60, 20, total_fuel_row<1>));
    add(hit_box(kTotalFuelRow, 285, 184, 60, 20, total_fuel_row<2>));
    // Entry boxes, each list's items right after its owner.
    add(hit_box(82, 128, 64, 90, 30));
    add(hit_box(83, 128, 101, 90, 30));
    for (int32_t k = 0; k < kRunwayItems; ++k) {
        // A list longer than the screen goes on in a second column left of the first.
        const int32_t column = k / kRunwayItemsPerColumn, row = k % kRunwayItemsPerColumn;
        // Item 16 is the last of the first column, ending at 103 + 28 * 16 + 26 = 577. Item 17
        // starts the second column at x = 223 - 92 = 131, back at y = 103.
        add(item(kRunwayItemFirst + k, 223 - (kItemW + 2) * float(column), 103, row, nullptr, kRunwayItemLabels[k]));
    }
    add(hit_box(kIntersectionBox, 128, 138, 90, 30, nullptr, kIdle));
    add(hit_box(114, 128, 175, 90, 30));
    // These items cover x = 223 to 313 and reach down to y = 371, over the right-hand entry boxes;
    // that is why many of the boxes below require the condition list to be closed.
    items(b, kConditionItemFirst, 223, 177, kConditionNames);
    add(hit_box(122, 128, 216, 90, 24));
    add(hit_box(123, 128, 253, 90, 24));
    add(hit_box(124, 128, 288, 90, 28));
    add(hit_box(125, 230, 64, 90, 30));
    items(b, 126, 325, 66, {"TO", "TO-1", "TO-2"});
    // Shares its place with box 125: that one sets the takeoff rating, this one the landing
    // reverser input.
    add(hit_box(196, 230, 64, 90, 30));
    items(b, 197, 325, 66, {"ALL OP", "ONE INOP", "ALL INOP"});
    add(hit_box(130, 230, 104, 90, 24, closed<kRunwayList>));
    add(hit_box(131, 230, 138, 90, 30, closed<kRunwayList>));
    items(b, kTakeoffFlapFirst, 325, 140, {"FLAP 1", "FLAP 5", "FLAP 10", "FLAP 15", "FLAP 25"});
    // Both flap lists open from box 131 at the same spot but have separate ids. The click code
    // counts takeoff flaps from 131 and landing flaps from 190, so FLAP 15 is 4 on takeoff and 1
    // on landing.
    items(b, kLandingFlapFirst, 325, 140, {"FLAP 15", "FLAP 30", "FLAP 40"});
    add(hit_box(137, 230, 175, 90, 30, closed<kRunwayList, kConditionList>));
    items(b, 138, 325, 177, {"A/C OFF", "A/C ON"});
    add(hit_box(140, 230, 212, 90, 30, closed<kRunwayList, kConditionList>));
    items(b, 141, 325, 214, {"A/I OFF", "ENG", "ENG+WING"});
    add(hit_box(144, 230, 249, 90, 30, closed<kRunwayList, kConditionList>));
    items(b, 145, 325, 251, {"A/B 1", "A/B 2", "A/B 3", "A/B MAX"});
    add(hit_box(200, 230, 286, 90, 30, closed<kConditionList>));
    // The weight box keeps its id on both sides but moves 20 units; the side in the hover rule
    // selects the rectangle that counts.
    add(hit_box(129, 199, 341, 63, 23, takeoff_weight_box));
    add(hit_box(129, 179, 341, 63, 23, landing_weight_box));
    add(hit_box(149, 315, 341, 38, 23, closed<kConditionList, kBrakesList>));
    add(hit_box(194, 315, 341, 38, 23, closed<kBrakesList>));
    // The Non-Normal Configuration page's list pages.
    add(face(201, kLeftX, 50, {left("PREVIOUS", 72)}));
    add(face(202, kLeftX, 120, {left("NEXT", 142)}));
    return b;
}

// Built at compile time and kept for the whole run, so the pointer in the exported table below
// stays valid.
constexpr Built kBuilt = build();

// Items exist while their list is open and their owner is offered (and, for the lists an open runway or
// condition list covers, while that list is closed).
bool always(const EfbUnit&) { return true; }
bool takeoff_shown(const EfbUnit& u) { return takeoff(u) && closed<kRunwayList>(u); }
bool landing_shown(const EfbUnit& u) { return !takeoff(u) && closed<kRunwayList>(u); }

// Only gives states and never takes one away, so the items of a closed list keep whatever state
// they had before the call. The ids from first to first + count - 1 must belong to that list
// alone.
void offer(EfbUnit& u, int32_t list, int32_t owner, int32_t first, int32_t count, bool (*shown)(const EfbUnit&)) {
    // The owner's state is read here, so an open flag left over for a box that is absent offers
    // nothing.
    if (!open(u, list) || u.button_state[owner] == kStateAbsent || !shown(u)) return;
    for (int32_t k = 0; k < count; ++k) u.button_state[first + k] = kStateUsable;
}

}  // namespace

const EfbButtonTable kEfbPerformanceButtons{kBuilt.rows.data(), kBuilt.count};

void perf_offer_list_items(EfbUnit& u) {
    const int32_t runways = takeoff(u) ? u.takeoff_runway_count : u.landing_runway_count;
    // A negative count becomes 0, and more than 29 runways are cut to 29, so the last id offered
    // is 112 and the INTX box at 113 keeps its own state.
    offer(u, kRunwayList, 83, kRunwayItemFirst, std::clamp(runways, 0, kRunwayItems), always);
    offer(u, kConditionList, 114, kConditionItemFirst, dispatch(u) ? kDispatchConditions : kConditions, always);
    offer(u, kThrustList, 125, 126, 3, always);
    offer(u, kEnginesList, 196, 197, 3, always);
    // Both calls use the same list and owner; the side lets at most one of them through.
    offer(u, kFlapsList, 131, kTakeoffFlapFirst, 5, takeoff_shown);
    offer(u, kFlapsList, 131, kLandingFlapFirst, 3, landing_shown);
    offer(u, kPacksList, 137, 138, 2, closed<kRunwayList, kConditionList>);
    offer(u, kAntiIceList, 140, 141, 3, closed<kRunwayList, kConditionList>);
    offer(u, kBrakesList, 144, 145, 4, closed<kRunwayList, kConditionList>);
    // The SHOW slot shows the first of its buttons that has a state.
    if (u.button_state[151]) u.button_state[152] = u.button_state[153] = kStateAbsent;
    else if (u.button_state[152]) u.button_state[153] = kStateAbsent;
}
