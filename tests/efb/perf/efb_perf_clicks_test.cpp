// The PERFORMANCE pages' and the preferences page's immediate click actions, through the screen's click path:
// a list item stores its value on the right side and closes its list, the dialogs and the Non-Normal
// Configuration page open, and the preference switches set the edit copy.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "efb/efb_pointer.h"
#include "navdb/nav_tables.h"
#include "support/efb_rig.h"

namespace {

// Drives the performance, search and preferences pages by button number and checks the unit's
// state straight after a click, mostly without letting frames pass. The base fixture shows the
// performance page; its tests plant recognisable results on both sides, click, and see which side
// lost them, which list closed and which input or mark changed. The search fixture builds on it,
// switches to the search page and appends rows to the shared runway table, whose count a test sets
// to zero before adding its own.
constexpr int32_t kPerfSearchPage = 6, kPerformancePage = 5, kNonNormalPage = 7, kPreferencesPage = 20;
enum : int32_t { kTakeoff = 0, kLanding = 1 };

class PerfItemClicks : public EfbRig {
protected:
    void SetUp() override {
        EfbRig::SetUp();
        unit().page_id = kPerformancePage;
    }
    // Results on both sides, so that a clearing shows.
    static void with_results() {
        unit().takeoff_results.valid = 1;
        unit().landing_results.valid = 1;
        unit().takeoff_calc.v1 = 140;
        unit().landing_calc.vref = 135;
    }
    // Needs both the valid flag and the planted speed, so a side counts as cleared as soon as
    // either is gone.
    static bool results(int32_t side) {
        return side == kTakeoff ? unit().takeoff_results.valid && unit().takeoff_calc.v1 == 140
                                : unit().landing_results.valid && unit().landing_calc.vref == 135;
    }
    static bool any_list_open() {
        for (uint8_t open : unit().dropdown_open)
            if (open) return true;
        return false;
    }
    // Sets the count alone and leaves the rows as they are, which is enough for a test that looks
    // at the chosen index and not at the runway's data.
    static void runways(int32_t side, int32_t n) {
        (side == kTakeoff ? unit().takeoff_runway_count : unit().landing_runway_count) = n;
    }
};

struct ItemCase {
    const char* name;
    int32_t side;       // the side shown when clicked
    int32_t list;       // the button that opens the list
    int32_t item;
    int32_t value;
    int32_t changed;    // the side whose input and results the item touches
    int32_t mark;       // the FMC mark the choice clears, -1 none
    int32_t* (*input)(EfbUnit&);
};

// A value is the item's distance from its list button: 121 - 114 = 7 for wet ice, 128 - 125 = 3
// for TO-2. Landing flaps are the exception, sharing list button 131 with the takeoff flaps but
// using items from 191 on, so 193 stores 3. Items 117, 118 and 120 are absent because they open a
// dialog instead of storing a value.
const ItemCase kItems[] = {
    {"condition dry", kTakeoff, 114, 115, 1, kTakeoff, kMarkCondition, [](EfbUnit& u) { return &u.takeoff.condition; }},
    {"condition wet ice", kLanding, 114, 121, 7, kLanding, kMarkCondition,
     [](EfbUnit& u) { return &u.landing.condition; }},
    {"condition compact snow", kTakeoff, 114, 119, 5, kTakeoff, kMarkCondition,
     [](EfbUnit& u) { return &u.takeoff.condition; }},
    {"thrust TO-2", kTakeoff, 125, 128, 3, kTakeoff, kMarkRating, [](EfbUnit& u) { return &u.takeoff.rating; }},
    // Thrust rating and takeoff flaps are takeoff inputs whichever side shows.
    {"thrust TO from landing", kLanding, 125, 126, 1, kTakeoff, kMarkRating, [](EfbUnit& u) { return &u.takeoff.rating; }},
    {"takeoff flap 25", kTakeoff, 131, 136, 5, kTakeoff, kMarkFlaps, [](EfbUnit& u) { return &u.takeoff.flaps; }},
    {"takeoff flap 5", kTakeoff, 131, 133, 2, kTakeoff, kMarkFlaps, [](EfbUnit& u) { return &u.takeoff.flaps; }},
    {"landing flap 40", kLanding, 131, 193, 3, kLanding, kMarkFlaps, [](EfbUnit& u) { return &u.landing.flaps; }},
    {"landing flap 15 from takeoff", kTakeoff, 131, 191, 1, kLanding, kMarkFlaps,
     [](EfbUnit& u) { return &u.landing.flaps; }},
    {"takeoff packs on", kTakeoff, 137, 139, 2, kTakeoff, -1, [](EfbUnit& u) { return &u.takeoff.packs; }},
    {"landing packs off", kLanding, 137, 138, 1, kLanding, -1, [](EfbUnit& u) { return &u.landing_packs; }},
    {"takeoff anti-ice eng+wing", kTakeoff, 140, 143, 3, kTakeoff, -1, [](EfbUnit& u) { return &u.takeoff.anti_ice; }},
    {"landing anti-ice eng", kLanding, 140, 142, 2, kLanding, -1, [](EfbUnit& u) { return &u.landing_anti_ice; }},
    {"autobrake max", kLanding, 144, 148, 4, kLanding, -1, [](EfbUnit& u) { return &u.landing.autobrake; }},
    {"autobrake 1 from takeoff", kTakeoff, 144, 145, 1, kLanding, -1, [](EfbUnit& u) { return &u.landing.autobrake; }},
    {"reverser all inop", kLanding, 196, 199, 3, kLanding, -1, [](EfbUnit& u) { return &u.landing_reverser; }},
    {"reverser one inop", kLanding, 196, 198, 2, kLanding, -1, [](EfbUnit& u) { return &u.landing_reverser; }},
};

TEST_F(PerfItemClicks, ListItemStoresItsValueOnItsSideAndClosesTheList) {
    for (const ItemCase& c : kItems) {
        SCOPED_TRACE(c.name);
        EfbUnit& u = unit();
        u.perf_side = c.side;
        // Each case starts from empty inputs: choosing a value that is already stored leaves the
        // results alone, so a leftover from an earlier case could hide the clearing.
        u.takeoff = EfbTakeoffInputs{};
        u.landing = EfbLandingInputs{};
        u.landing_packs = u.landing_anti_ice = u.landing_reverser = 0;
        // Both sides start with every mark set, so that a mark cleared by mistake shows up as well
        // as the expected one.
        std::memset(u.takeoff_marks, 1, sizeof u.takeoff_marks);
        std::memset(u.landing_marks, 1, sizeof u.landing_marks);
        with_results();
        click(0, c.list);
        // efb_dropdown_of() counts lists from 1 and dropdown_open from 0, hence the - 1. Asserting
        // that the list is open makes the later check for a closed list meaningful.
        ASSERT_TRUE(u.dropdown_open[efb_dropdown_of(c.list) - 1]);
        click(0, c.item);
        EXPECT_EQ(*c.input(u), c.value);
        EXPECT_FALSE(any_list_open());
        const int32_t other = c.changed == kTakeoff ? kLanding : kTakeoff;
        EXPECT_FALSE(results(c.changed));
        EXPECT_TRUE(results(other));
        const uint8_t* marks = c.changed == kTakeoff ? u.takeoff_marks : u.landing_marks;
        const uint8_t* other_marks = c.changed == kTakeoff ? u.landing_marks : u.takeoff_marks;
        if (c.mark >= 0) {
            EXPECT_EQ(marks[c.mark], 0);
        }
        // One loop covers the arrays of both sides, so landing_marks must hold at least
        // kEfbTakeoffMarks entries. A case with mark -1 matches no index, and then every mark of
        // its own side has to survive too.
        for (int32_t m = 0; m < kEfbTakeoffMarks; ++m) {
            EXPECT_EQ(other_marks[m], 1) << m;
            if (m != c.mark) {
                EXPECT_EQ(marks[m], 1) << m;
            }
        }
        // Chosen again, the same value leaves the fresh results alone.
        with_results();
        // The list was closed by the first choice and is not opened again, so the item's action is
        // reached through its button number alone.
        click(0, c.item);
        EXPECT_TRUE(results(c.changed));
        EXPECT_EQ(*c.input(u), c.value);
    }
}

// A row stores its distance from button 84 as the runway index. A new runway puts the condition
// back to 0 and drops the results, because both belonged to the runway selected before.
TEST_F(PerfItemClicks, RunwayRowSelectsTheRunwayAndResetsTheCondition) {
    EfbUnit& u = unit();
    struct Case {
        int32_t side, count, row;
        bool taken;
    };
    // With 3 runways, row 86 gives index 2, the last one. With 30, row 112 gives index 28. Row 90
    // would be index 6 in a list of 3 and is refused, although the list still closes.
    const Case cases[] = {{kTakeoff, 3, 86, true}, {kLanding, 30, 112, true}, {kLanding, 3, 90, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        u.perf_side = c.side;
        runways(c.side, c.count);
        EfbTakeoffInputs& to = u.takeoff;
        EfbLandingInputs& ld = u.landing;
        int32_t& runway = c.side == kTakeoff ? to.runway : ld.runway;
        int32_t& condition = c.side == kTakeoff ? to.condition : ld.condition;
        runway = -1;
        condition = 2;
        with_results();
        click(0, 83);
        click(0, c.row);
        EXPECT_FALSE(any_list_open());
        if (!c.taken) {
            // Past the list's end there is no runway to take.
            EXPECT_EQ(runway, -1);
            EXPECT_EQ(condition, 2);
            EXPECT_TRUE(results(c.side));
            continue;
        }
        EXPECT_EQ(runway, c.row - 84);
        EXPECT_EQ(condition, 0);
        EXPECT_FALSE(results(c.side));
        // The runway already selected changes nothing, not even the condition chosen since.
        condition = 1;
        // Results are planted again because the first click cleared them; without this the check
        // after the repeated click could not pass.
        with_results();
        click(0, c.row);
        EXPECT_EQ(condition, 1);
        EXPECT_TRUE(results(c.side));
    }
}

// These three rows store nothing themselves. They open dialogs 1, 2 and 3, so the earlier
// condition and the results must outlive the click, while the list closes as for an ordinary item.
TEST_F(PerfItemClicks, ContaminatedConditionsOpenTheDepthDialog) {
    EfbUnit& u = unit();
    const int32_t rows[][2] = {{117, 1}, {118, 2}, {120, 3}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r[0]);
        // The dialog opened by the previous row would otherwise still be up and its number could
        // be mistaken for this row's.
        u.overlay_id = 0;
        u.takeoff.condition = 1;
        with_results();
        click(0, 114);
        click(0, r[0]);
        EXPECT_EQ(u.overlay_id, r[1]);
        EXPECT_EQ(u.takeoff.condition, 1);   // set only by the dialog's OK
        EXPECT_TRUE(results(kTakeoff));
        EXPECT_FALSE(any_list_open());
    }
}

// The buttons flip the unit and do not each stand for a fixed one: 230 takes the takeoff side from
// 1 to 0 and then the landing side to 1. The other side's unit must stay put.
TEST_F(PerfItemClicks, DepthUnitButtonsToggleTheShownSidesUnit) {
    EfbUnit& u = unit();
    u.overlay_id = 1;
    u.perf_side = kTakeoff;
    click(0, 231);
    EXPECT_EQ(u.takeoff_distance_unit, 1);
    click(0, 230);
    EXPECT_EQ(u.takeoff_distance_unit, 0);
    u.perf_side = kLanding;
    click(0, 230);
    EXPECT_EQ(u.landing_distance_unit, 1);
    EXPECT_EQ(u.takeoff_distance_unit, 0);
}

// On this page landing_dispatch holds the number of the list page shown. Opening the page sets it
// to 1 and forgets an earlier pick, which is why 2 and 9 are planted first.
TEST_F(PerfItemClicks, NonNormalOpensItsFirstPageAndRowsPickAConfiguration) {
    EfbUnit& u = unit();
    u.perf_side = kLanding;
    u.landing_non_normal_mode = 1;
    u.landing_dispatch = 2;
    u.landing_pending_config = 9;
    click(0, 200);
    EXPECT_EQ(u.page_id, kNonNormalPage);
    EXPECT_EQ(u.landing_dispatch, 1);
    EXPECT_EQ(u.landing_pending_config, 0);
    // A row's configuration is its button number less 204: 205 picks 1, 218 picks 14 and 227 picks
    // 23, the two ends of the first list page and the end of the second.
    for (const int32_t row : {205, 218, 227}) {
        click(0, row);
        EXPECT_EQ(u.landing_pending_config, row - 204);
    }
    // The pick waits for COMPLETE.
    EXPECT_EQ(u.landing.non_normal, 0);
    // Enough frames pass for a delayed action to have run, so this also catches a pick that leaves
    // the page late.
    frames(11);
    EXPECT_EQ(u.page_id, kNonNormalPage);
}

// Showing or hiding the keyboard must not disturb a half-typed value: the field number and its
// text stay through both clicks. Button 79 then flips between the two sides.
TEST_F(PerfItemClicks, KeyboardToggleKeepsTheEntryAndSideToggles) {
    EfbUnit& u = unit();
    u.entry_field = 12;
    std::strcpy(u.entry_text[12], "5");
    click(0, 77);
    EXPECT_EQ(u.keyboard_flag, 1);
    EXPECT_EQ(u.entry_field, 12);
    EXPECT_STREQ(u.entry_text[12], "5");
    click(0, 77);
    EXPECT_EQ(u.keyboard_flag, 0);
    EXPECT_EQ(u.entry_field, 12);
    u.perf_side = kTakeoff;
    click(0, 79);
    EXPECT_EQ(u.perf_side, kLanding);
    click(0, 79);
    EXPECT_EQ(u.perf_side, kTakeoff);
}

TEST_F(PerfItemClicks, PreferenceSwitchesSetTheEditCopyOnly) {
    EfbUnit& u = unit();
    u.page_id = kPreferencesPage;
    struct Pref {
        int32_t set, clear;
        // A pointer to member lets one loop check every switch and, for each, that the other
        // fields did not move.
        uint8_t EfbSettings::* field;
    };
    const Pref prefs[] = {
        {318, 319, &EfbSettings::sync_units},      {320, 321, &EfbSettings::weight_unit},
        {322, 323, &EfbSettings::temp_unit},       {324, 325, &EfbSettings::wind_speed_unit},
        {326, 327, &EfbSettings::distance_unit},   {328, 329, &EfbSettings::height_unit},
        {330, 331, &EfbSettings::obstacle_distance_ref}, {332, 333, &EfbSettings::obstacle_height_ref},
    };
    for (const Pref& p : prefs) {
        SCOPED_TRACE(p.set);
        const EfbSettings before = u.settings_edit, saved = u.settings;
        click(0, p.set);
        EXPECT_EQ(u.settings_edit.*p.field, 1);
        // Clicking the same button again must leave 1 in place, which tells a switch with separate
        // set and clear buttons from a toggle.
        click(0, p.set);
        EXPECT_EQ(u.settings_edit.*p.field, 1);
        for (const Pref& q : prefs)
            if (q.field != p.field) {
                EXPECT_EQ(u.settings_edit.*q.field, before.*q.field) << q.set;
            }
        click(0, p.clear);
        EXPECT_EQ(u.settings_edit.*p.field, 0);
        EXPECT_EQ(u.settings.*p.field, saved.*p.field);
    }
    // These two are toggles, unlike the pairs above, and are told apart by flipping one while the
    // other is watched. Comparing with !ils works because the fields hold 0 or 1.
    const uint8_t ils = u.settings_edit.need_ils, fuel = u.settings_edit.need_jet_fuel;
    click(0, 316);
    EXPECT_EQ(u.settings_edit.need_ils, !ils);
    EXPECT_EQ(u.settings_edit.need_jet_fuel, fuel);
    click(0, 317);
    EXPECT_EQ(u.settings_edit.need_jet_fuel, !fuel);
    click(0, 316);
    EXPECT_EQ(u.settings_edit.need_ils, ils);
}

class PerfSearchClicks : public PerfItemClicks {
protected:
    void SetUp() override {
        PerfItemClicks::SetUp();
        unit().page_id = kPerfSearchPage;
    }
    // Appends at g_runway_count without a bounds check, so the caller keeps the total within
    // g_runways. The length is fixed at 10000 ft, and texts longer than their fields are cut off.
    static void runway(const char* airport, const char* designator, const char* name = "SOMEWHERE") {
        RunwayRecord& r = g_runways[g_runway_count++];
        r = RunwayRecord{};
        std::snprintf(r.airport_ident, sizeof r.airport_ident, "%s", airport);
        std::snprintf(r.designator, sizeof r.designator, "%s", designator);
        std::snprintf(r.airport_name, sizeof r.airport_name, "%s", name);
        r.length_ft = 10000;
        r.threshold = {47.0, -122.0};
    }
    static void typed(const char* text) { std::snprintf(unit().search_text, sizeof unit().search_text, "%s", text); }
};

TEST_F(PerfSearchClicks, SearchReportsWhatItFound) {
    g_runway_count = 0;
    runway("KSEA", "16L", "SEATTLE TACOMA");
    runway("KPDX", "10R", "PORTLAND");
    struct Case {
        const char* text;
        int32_t button, count, message;
    };
    // Button 65 matches idents, also in part, so SEA finds KSEA while PORT finds nothing. Button
    // 66 also looks at airport names and finds PORTLAND from PORT. Message 42 reports no match, 41
    // a text too long for an ident.
    const Case cases[] = {
        {"KSEA", 65, 1, 0}, {"TACOMA", 65, 0, 41}, {"SEA", 65, 1, 0}, {"ZZZZ", 66, 0, 42},
        {"PORT", 66, 1, 0}, {"PORT", 65, 0, 42},
        // Too long for an ident: refused, though the search still runs.
        {"TACOMA", 66, 1, 41},
    };
    EfbUnit& u = unit();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        typed(c.text);
        u.message_id = 0;
        // A stale page and count are planted so that a search which fails to reset them is
        // noticed.
        u.search_page = 3;
        u.search_count = 7;
        click(0, c.button);
        EXPECT_EQ(u.search_count, c.count);
        EXPECT_EQ(u.message_id, c.message);
        EXPECT_EQ(u.search_page, 0);
    }
    // Nothing typed, or no search page shown: the old results stand.
    typed("");
    // The count of 1 comes from the last case above, the name search for TACOMA, and an empty text
    // must not replace it.
    click(0, 65);
    EXPECT_EQ(u.search_count, 1);
    typed("KPDX");
    u.page_id = kPerformancePage;
    click(0, 66);
    EXPECT_EQ(u.search_count, 1);
    EXPECT_STREQ(u.search_results[0].ident, "KSEA");
}

TEST_F(PerfSearchClicks, ResultPagesWrapRound) {
    EfbUnit& u = unit();
    struct Case {
        int32_t count, page, button, expected;
    };
    // Four results fit on a page, so 8 make two pages and 9 make three. Button 73 goes forward and
    // 72 back, both wrapping: with 9 results, 72 leads from page 0 to page 2 and 73 from page 2 to
    // page 0. With one page or none the number stays 0.
    const Case cases[] = {
        {8, 0, 72, 1}, {8, 1, 73, 0}, {8, 0, 73, 1}, {9, 2, 73, 0}, {9, 0, 72, 2}, {9, 1, 72, 0},
        {4, 0, 73, 0}, {0, 0, 73, 0}, {0, 0, 72, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " " << c.page << " " << c.button);
        u.search_count = c.count;
        u.search_page = c.page;
        click(0, c.button);
        EXPECT_EQ(u.search_page, c.expected);
    }
}

// Taking a result copies the airport's runways into the shown side's list in table order, skipping
// other airports in between. It also deselects the runway, resets the condition, clears the runway
// mark and drops that side's results, leaving the other side alone.
TEST_F(PerfSearchClicks, ResultRowFillsTheShownSidesRunwayList) {
    g_runway_count = 0;
    runway("KSEA", "16L", "SEATTLE TACOMA");
    runway("KSEA", "34R", "SEATTLE TACOMA");
    runway("KPDX", "10R", "PORTLAND");
    runway("KSEA", "16C", "SEATTLE TACOMA");
    for (int32_t k = 0; k < 40; ++k) runway("CYVR", "08");
    EfbUnit& u = unit();
    u.perf_side = kLanding;
    u.landing_runway_count = 2;
    u.landing.runway = 1;
    u.landing.condition = 3;
    u.landing_marks[kMarkRunways] = 1;
    runways(kTakeoff, 5);
    with_results();
    typed("KSEA");
    click(0, 65);
    ASSERT_EQ(u.search_count, 1);
    // A row under no result does nothing.
    u.search_hover = 1;
    // With one result, hover index 1 points at nothing, so the old list of two must remain.
    click(0, 69);
    EXPECT_EQ(u.landing_runway_count, 2);
    u.search_hover = 0;
    click(0, 68);
    ASSERT_EQ(u.landing_runway_count, 3);
    EXPECT_STREQ(u.landing_runways[0].ident, "16L");
    EXPECT_STREQ(u.landing_runways[2].ident, "16C");
    EXPECT_STREQ(u.landing_runways[1].airport_name, "SEATTLE TACOMA");
    // The table keeps feet and the list metres: 10000 ft x 0.3048 = 3048 m.
    EXPECT_DOUBLE_EQ(u.landing_runways[1].length_m, 3048.0);
    EXPECT_EQ(u.landing.runway, -1);
    EXPECT_EQ(u.landing.condition, 0);
    EXPECT_EQ(u.landing_marks[kMarkRunways], 0);
    EXPECT_FALSE(results(kLanding));
    EXPECT_TRUE(results(kTakeoff));
    EXPECT_EQ(u.takeoff_runway_count, 5);
    // An airport of more runways than the list holds keeps the first ones.
    u.perf_side = kTakeoff;
    typed("CYVR");
    click(0, 66);
    u.search_hover = 0;
    // Row button 71 is the fourth, yet hover index 0 takes the first result: the hover index
    // decides which airport is used, not the button.
    click(0, 71);
    EXPECT_EQ(u.takeoff_runway_count, kEfbPerfRunways);
    EXPECT_STREQ(u.takeoff_runways[kEfbPerfRunways - 1].ident, "08");
}

}  // namespace
