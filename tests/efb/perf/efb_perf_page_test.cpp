// The PERFORMANCE page as the screen frame draws it: the sections, their values, and the controls the button
// pass offers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "efb/apps/perf/efb_perf_entries.h"
#include "efb/efb_page_homes.h"
#include "perf_screen.h"

namespace perf_test {
namespace {

// Sets up a unit's inputs and results by hand, draws the performance page and reads back what was
// recorded: texts with their position and colour, button states, and the button under the pointer.
// The fixture's helpers fill a complete takeoff or landing, from which a test removes or changes
// single values. Its tests then cover the airport, weight and balance, entry and result sections,
// the lists that overlay them, and the readiness check and text formatters called directly. Button
// states read 0 for not offered, 1 for available and 2 for disabled.
constexpr double kMetresPerFoot = 0.3048;

// Clears the row first so nothing remains from an earlier case. Length is given in feet and kept
// in metres, while elevation stays in feet, so the page converts the two in opposite directions.
void runway(EfbRunwayRow& r, const char* ident, double length_ft, double elevation_ft) {
    r = EfbRunwayRow{};
    std::snprintf(r.ident, sizeof r.ident, "%s", ident);
    std::snprintf(r.airport_ident, sizeof r.airport_ident, "KSEA");
    std::snprintf(r.airport_name, sizeof r.airport_name, "SEATTLE-TACOMA INTL");
    r.length_m = length_ft * kMetresPerFoot;
    r.elevation_ft = elevation_ft;
}

class PerfPage : public PerfScreen {
protected:
    // The first row is 16L and every later one 34R. The selected index is stored unchecked, which
    // lets tests pass -1 or an index past the list.
    void takeoff_airport(int32_t runways = 2, int32_t selected = 0) {
        u.perf_side = 0;
        u.takeoff_runway_count = runways;
        for (int32_t i = 0; i < runways; ++i) runway(u.takeoff_runways[i], i ? "34R" : "16L", 11901, 433);
        u.takeoff.runway = selected;
    }
    void landing_airport() {
        u.perf_side = 1;
        u.landing_runway_count = 1;
        runway(u.landing_runways[0], "10R", 9000, 30);
        u.landing.runway = 0;
    }
    // Every takeoff entry CALC needs.
    void takeoff_entered() {
        // Also switches the page to the takeoff side, as landing_airport() does to the landing
        // side. When both helpers run, the later one decides which side shows.
        takeoff_airport();
        EfbTakeoffInputs& t = u.takeoff;
        t.condition = 1;
        t.wind_dir = 160;
        t.wind_speed = 5;
        t.oat = 15;
        t.rating = 1;
        t.flaps = 2;
        t.packs = 2;
        t.anti_ice = 1;
        t.weight = 65000;
        u.takeoff_cg = 25;
    }
    // The wind direction is left alone, since a landing is complete without it. The configuration
    // number matters to the page in the enroute mode; 0 stands for nothing picked and 1 for NONE.
    void landing_entered(uint8_t enroute, int32_t nnc) {
        landing_airport();
        u.landing_non_normal_mode = enroute;
        EfbLandingInputs& l = u.landing;
        l.condition = 1;
        l.wind_speed = 0;
        l.oat = 10;
        l.flaps = 2;
        l.autobrake = 2;
        l.weight = 60000;
        l.non_normal = nnc;
        u.landing_packs = 2;
        u.landing_anti_ice = 1;
        u.landing_reverser = 1;
        u.vref_add = 5;
    }
    void takeoff_results(uint8_t assumed, int32_t condition) {
        u.takeoff_results.valid = 1;
        EfbTakeoffCalc& c = u.takeoff_calc;
        c.assumed_mode = assumed;
        c.inputs.condition = condition;
        c.inputs.rating = 1;
        // -100 stands for no assumed temperature, as it does for other unset temperatures and
        // speeds here.
        c.assumed_used = assumed ? 45 : -100;
        c.flap = 5;
        c.v1 = 140;
        std::snprintf(c.runway, sizeof c.runway, "16L");
        c.weight = 65000;
    }
    // The device anchor of a text drawn once.
    gfx::PointF at(const std::string& s) const {
        const gfx::DrawRecord* r = text(s);
        // A text that was not drawn gives (-1, -1), so a position check fails on it instead of
        // reading through a null pointer.
        return r && !r->points.empty() ? r->points[0] : gfx::PointF{-1, -1};
    }
};

// The height and distance units are switched separately, so each has to act on its own texts
// alone. 433 ft become 132 m, and 11901 ft become 3627 m. The length appears three times because
// the full runway serves all three distances.
TEST_F(PerfPage, AirportSectionShowsTheRunwayInTheUnitsChosen) {
    u.perf_view = 2;
    struct Case {
        double elevation;
        uint8_t height_feet, distance_feet;
        const char *elevation_text, *length_text, *obstacle_unit;
    } cases[] = {{433, 0, 0, "132 m", "3627 m", "Runway (m)"},
                 {-50, 0, 0, "-14 m", "3627 m", "Runway (m)"},
                 {433, 1, 0, "433 ft", "3627 m", "Runway (m)"},
                 {433, 0, 1, "132 m", "11901 ft", "Runway (ft)"}};
    for (const Case& c : cases) {
        takeoff_airport(2, 1);
        u.takeoff_runways[1].elevation_ft = c.elevation;
        u.settings.height_unit = c.height_feet;
        u.settings.distance_unit = c.distance_feet;
        draw();
        EXPECT_TRUE(has_text(c.elevation_text)) << c.elevation_text;
        EXPECT_EQ(count_text(c.length_text), 3) << "TORA, ASDA and LDA";
        EXPECT_EQ(count_text(c.obstacle_unit), 2) << c.obstacle_unit;
        EXPECT_TRUE(has_text("KSEA (SEATTLE-TACOMA INTL)"));
        EXPECT_TRUE(has_text("RUNWAY 34R"));
    }
    EXPECT_EQ(u.button_state[74], 3);
    EXPECT_EQ(u.button_state[228], 1);
    EXPECT_EQ(u.button_state[79], 0);

    // No runway selected, or one past the list: the labels alone.
    for (int32_t selected : {-1, 2}) {
        takeoff_airport(2, selected);
        draw();
        EXPECT_TRUE(has_text("TORA: "));
        EXPECT_FALSE(has_text("3627 m")) << selected;
        EXPECT_FALSE(has_text("RUNWAY 16L")) << selected;
    }
}

// Units 2 and -1 lie outside the valid range and must be turned away before anything is recorded.
TEST_F(PerfPage, OtherUnitsDrawNothing) {
    gfx::Graphics g = gfx::graphics_from_dc(dc);
    efb_draw_performance(g, 2);
    efb_draw_performance(g, -1);
    gfx::graphics_delete(g);
    EXPECT_TRUE(gfx::dc_take_records(dc).empty());
}

// State 3 marks the button of the section being shown: 74 in view 2 and 78 in view 1. With the
// keyboard up, the lower buttons 79, 80, 157 and 81 drop to 0 in the views tested, because it
// takes their place.
TEST_F(PerfPage, SideButtonsBySection) {
    struct Case {
        int32_t view;
        uint8_t keyboard;
        uint8_t states[9];   // 74, 75, 76, 77, 78, 79, 80, 157, 81
    } cases[] = {{2, 0, {3, 0, 2, 2, 2, 0, 0, 0, 0}},
                 {1, 0, {2, 2, 2, 1, 3, 2, 0, 1, 2}},
                 {1, 1, {2, 2, 2, 1, 3, 0, 0, 0, 0}},
                 {0, 0, {1, 2, 2, 1, 1, 1, 1, 0, 2}},
                 {0, 1, {1, 2, 2, 1, 1, 0, 0, 0, 0}},
                 {4, 0, {1, 2, 2, 1, 1, 1, 1, 0, 2}}};
    const int32_t ids[] = {74, 75, 76, 77, 78, 79, 80, 157, 81};
    for (const Case& c : cases) {
        takeoff_airport();
        u.perf_view = c.view;
        u.keyboard_flag = c.keyboard;
        draw();
        for (int i = 0; i < 9; ++i) EXPECT_EQ(u.button_state[ids[i]], c.states[i]) << c.view << " " << ids[i];
    }
    u.keyboard_flag = 0;
    u.perf_view = 0;
    u.takeoff.runway = -1;
    draw();
    EXPECT_EQ(u.button_state[74], 2) << "no runway selected";
    EXPECT_TRUE(has_text("LANDING")) << "79 offers the other side";
}

TEST_F(PerfPage, AnOpenRunwayListCoversTheBoxesAndListsBelowIt) {
    takeoff_entered();
    // Opens the runway list together with the lists from index 3 on, a mix meant to show that the
    // runway list wins: the lower lists neither draw their items nor offer them.
    for (int list = 0; list < 7; ++list) u.dropdown_open[list] = list == 0 || list >= 3;
    u.dropdown_open[1] = u.dropdown_open[2] = 0;
    const struct {
        int32_t id;
        double x, y;
    } boxes[] = {{130, 300, 115}, {131, 300, 150}, {137, 300, 190}, {140, 300, 225}, {144, 300, 262}};
    u.perf_side = 0;
    // Each point lies in a box that would be hot with the runway list closed, as the flaps box
    // proves further down.
    for (const auto& b : boxes) {
        draw_at(b.x, b.y);
        EXPECT_NE(u.hot_button, b.id);
    }
    EXPECT_TRUE(has_text("34R")) << "the runway list's items";
    EXPECT_EQ(u.button_state[85], 1);
    EXPECT_EQ(u.button_state[86], 0) << "one item per runway";
    for (int32_t item : {132, 138, 141}) EXPECT_EQ(u.button_state[item], 0) << item;
    EXPECT_FALSE(has_text("FLAP 25"));
    EXPECT_FALSE(has_text("ENG+WING"));
    // Closed, the flaps box is hot and its list shows.
    u.dropdown_open[0] = 0;
    draw_at(300, 150);
    EXPECT_EQ(u.hot_button, 131);
    EXPECT_TRUE(has_text("FLAP 25"));
    // An item is hot over its box: the runway items start at y 103, 28 apart.
    u.dropdown_open[0] = 1;
    // y 141 falls in the second row, since (141 - 103) / 28 is a little over 1, and the second
    // runway has button 85.
    draw_at(260, 103 + 28 + 10);
    EXPECT_EQ(u.hot_button, 85);
}

// The first column stands at x 223 and holds 17 runways; the second stands to its left at x 131.
// Button numbers run on from 84, so row 11 of the second column is item 28, button 112. Pointer
// positions are a corner plus 45 and 13, near the middle of an item.
TEST_F(PerfPage, LongRunwayListsGoOnInASecondColumn) {
    takeoff_airport(30);
    u.dropdown_open[0] = 1;
    draw_at(131 + 45, 103 + 28 * 11 + 13);   // the second column's 12th row: item 17 + 11
    EXPECT_EQ(u.hot_button, 84 + 28);
    draw_at(223 + 45, 103 + 28 * 16 + 13);
    EXPECT_EQ(u.hot_button, 84 + 16);
    // The 30th runway would take the INTX box's id: the list stops before it and the box stays disabled.
    draw_at(131 + 45, 103 + 28 * 12 + 13);
    EXPECT_EQ(u.hot_button, 0);
    EXPECT_EQ(u.button_state[113], 2) << "disabled";
    EXPECT_EQ(u.button_state[112], 1);
    draw_at(131 + 45, 138 + 15);   // the INTX box under the second column's first rows
    // This spot also belongs to the second column's row 1, so the list item has to win over the
    // box beneath it.
    EXPECT_NE(u.hot_button, 113);
}

TEST_F(PerfPage, ThrustOrFlapsListOpenKeepsTheResultButtonsCold) {
    takeoff_entered();
    takeoff_results(0, 1);
    const struct {
        int32_t id;
        double x, y;
    } buttons[] = {{150, 400, 70}, {152, 400, 140}, {156, 400, 350}};
    // The same points are first shown to be hot with every list closed; otherwise the checks below
    // could pass merely because a point misses its button.
    for (const auto& b : buttons) {
        draw_at(b.x, b.y);
        EXPECT_EQ(u.hot_button, b.id) << "all lists closed";
    }
    for (int list : {2, 3}) {
        // Just one list is open at a time, so each of the two is shown to be enough to block the
        // buttons.
        std::memset(u.dropdown_open, 0, sizeof u.dropdown_open);
        u.dropdown_open[list] = 1;
        for (const auto& b : buttons) {
            draw_at(b.x, b.y);
            EXPECT_NE(u.hot_button, b.id) << list;
        }
    }
}

// The takeoff and the enroute landing offer seven conditions, the dispatch landing the first two.
// The others must have state 0, so that a click cannot reach a condition that is not drawn.
TEST_F(PerfPage, ConditionListOffersTwoConditionsForDispatch) {
    u.dropdown_open[1] = 1;
    struct Case {
        int32_t side;
        uint8_t enroute;
        int32_t items;
    } cases[] = {{0, 0, 7}, {1, 1, 7}, {1, 0, 2}};
    for (const Case& c : cases) {
        u.perf_side = c.side;
        u.landing_non_normal_mode = c.enroute;
        draw();
        for (int32_t k = 0; k < 7; ++k) EXPECT_EQ(u.button_state[115 + k], k < c.items) << c.side << " " << k;
        EXPECT_EQ(has_text("WET ICE"), c.items == 7);
    }
}

TEST_F(PerfPage, SlotOfShowAndTheResultBox) {
    takeoff_airport();
    u.takeoff_results.valid = 0;
    // A runway name is left in the calculation while the valid flag is 0, to show that the flag
    // decides and not the presence of old data.
    std::snprintf(u.takeoff_calc.runway, sizeof u.takeoff_calc.runway, "16L");
    draw_at(400, 140);
    EXPECT_EQ(u.button_state[151], 2);
    EXPECT_NE(u.hot_button, 151);
    EXPECT_TRUE(has_text("NO T/O"));
    bool cyan_show = false;
    for (const gfx::DrawRecord& r : records)
        cyan_show |= r.op == "text" && r.text == "SHOW" && r.points[0].x > 400 && r.argb == colour(kEfbCyan);
    EXPECT_TRUE(cyan_show);
    // Captures the records by reference, so it searches the latest draw whenever it is called. The
    // x limit keeps equal words elsewhere on the page from counting.
    auto right_column_has = [&](const char* line) {
        return std::any_of(records.begin(), records.end(),
                           [&](const gfx::DrawRecord& r) { return r.op == "text" && r.text == line && r.points[0].x > 400; });
    };
    EXPECT_FALSE(right_column_has("ATM"));

    // Results for full thrust: SHOW ATM, disabled on a contaminated runway; for an assumed temperature, FULL.
    struct Case {
        uint8_t assumed;
        int32_t condition, id;
        uint8_t state;
        const char* second_line;
    } cases[] = {{0, 2, 152, 1, "ATM"}, {0, 4, 152, 2, "ATM"}, {1, 1, 153, 1, "FULL"}};
    for (const Case& c : cases) {
        takeoff_results(c.assumed, c.condition);
        draw();
        EXPECT_EQ(u.button_state[c.id], c.state) << c.condition;
        EXPECT_EQ(u.button_state[151], 0);
        EXPECT_TRUE(right_column_has(c.second_line));
        // Without an assumed temperature the stored value is -100, but the box shows 0C.
        EXPECT_TRUE(has_text(c.assumed ? "45C" : "0C"));
    }
}

TEST_F(PerfPage, SetButtonsReadDoneWhileTheirConfirmationRuns) {
    u.perf_view = 1;
    u.wb_section = 3;
    // A running count above zero selects the label, and index 0 belongs to the fuel button. The
    // payload button has its own, so one SET P3D remains.
    u.wb_confirm_count[0] = 54;
    draw();
    EXPECT_EQ(count_text("Done"), 1);
    EXPECT_EQ(count_text("SET P3D"), 1) << "PAYLOAD keeps its lines";
    EXPECT_EQ(at("Done").y, 282);
    // Flashing, or its confirmation over: SET P3D FUEL again.
    u.pressed_button = 184;
    // The count is still 54 here, which shows that the press flash takes precedence over the
    // confirmation.
    u.press_count[184] = 3;
    draw();
    EXPECT_FALSE(has_text("Done"));
    u.press_count[184] = 0;
    u.wb_confirm_count[0] = -1;
    draw();
    EXPECT_EQ(count_text("SET P3D"), 2);
}

// Buttons run from 162 by station index. With 12 stations the cargo rows are 172 and 173, with 16
// they are 176 and 177. Four stations are too few to have cargo rows at all.
TEST_F(PerfPage, CargoRowsAreTheLastTwoStations) {
    u.perf_view = 1;
    u.wb_section = 1;
    for (int32_t n : {4, 12, 16}) {
        u.station_count = n;
        // Names beyond the count are emptied, since the loop goes from 4 to 16 stations and a
        // leftover name could pass for a station.
        for (int k = 0; k < 16; ++k) name(u, k, k < n ? "HOLD" : "");
        draw_at(300, 140);
        for (int32_t id = 162; id < 178; ++id) {
            const bool row = n >= 5 && (id - 162 == n - 2 || id - 162 == n - 1);
            EXPECT_EQ(u.button_state[id] != 0, row) << n << " " << id;
        }
        if (n >= 5) EXPECT_EQ(u.hot_button, 162 + n - 1) << "the last station's box at y 134";
        else EXPECT_EQ(u.hot_button, 0);
    }
}

// Stored values are in knots, Celsius and kilograms, and the settings choose how they read: 15 kt
// are 7.7 m/s and show as 8, 15 C is 59 F, 70000 kg are 154324 lb. A condition with a depth takes
// two lines, 13 apart around the middle of the box.
TEST_F(PerfPage, EntriesShowTheirValues) {
    takeoff_entered();
    u.settings.wind_speed_unit = 0;
    u.takeoff.wind_dir = 270;
    u.takeoff.wind_speed = 15;
    u.takeoff.oat = 15;
    u.takeoff_oat_letter = 'F';
    u.takeoff.qnh = 29.92;
    u.takeoff.qnh_unit = 1;
    u.takeoff.condition = 3;
    u.takeoff_depth = 6;
    u.takeoff_distance_unit = 0;
    u.settings.weight_unit = 1;
    u.takeoff.weight = 70000;
    u.takeoff_marks[kMarkWeight] = 1;
    draw();
    EXPECT_TRUE(has_text("270/8 M/S"));
    EXPECT_TRUE(has_text("59 F"));
    EXPECT_TRUE(has_text("29.92 IN HG"));
    EXPECT_EQ(at("STNDNG WTR").y, 184.5);
    EXPECT_EQ(at("(6 mm)").y, 197.5);
    EXPECT_EQ(text_colour("154324"), colour(kEfbMagenta)) << "an imported weight";
    EXPECT_EQ(text_colour("FLAP 5"), colour(kEfbGreen));
    EXPECT_EQ(u.button_state[150], 1);
    EXPECT_EQ(u.button_state[130], 1);

    // The box being typed into shows its text, with the cursor in the first half of its period.
    u.entry_field = 1;
    std::snprintf(u.entry_text[1], sizeof u.entry_text[1], "27015");
    draw();
    // Both forms are accepted because the cursor blinks, and the test does not fix which half of
    // its period the draw falls in.
    EXPECT_TRUE(has_text("27015|") || has_text("27015"));
    EXPECT_FALSE(has_text("270/8 M/S"));

    // No weight: ATM is not offered and reads MAX in cyan.
    u.entry_field = 0;
    u.entry_text[1][0] = 0;
    // -1 means that no weight was entered. It also makes CALC disabled, as checked at the end.
    u.takeoff.weight = -1;
    u.takeoff.condition = 3;
    u.takeoff_depth = 0;
    draw();
    EXPECT_EQ(u.button_state[130], 0);
    EXPECT_EQ(text_colour("MAX"), colour(kEfbCyan));
    EXPECT_EQ(at("STNDNG WTR").y, 191.5) << "no depth: the name alone, centred";
    EXPECT_EQ(u.button_state[150], 2);
}

// With a non-normal configuration picked, the reverser, flaps, packs, anti-ice and brake boxes are
// disabled, yet CALC is available because those inputs are no longer asked for. The landing wind
// text has two blanks before its unit, unlike the takeoff one.
TEST_F(PerfPage, LandingEntriesByMode) {
    landing_entered(1, 16);   // STAB TRIM
    u.settings.wind_speed_unit = 0;
    u.landing.wind_dir = 270;
    u.landing.wind_speed = 15;
    u.landing.qnh = 1013;
    u.landing.qnh_unit = 0;
    draw();
    for (int32_t id : {196, 131, 137, 140, 144}) EXPECT_EQ(u.button_state[id], 2) << id;
    EXPECT_EQ(u.button_state[200], 1);
    EXPECT_EQ(at("STAB TRIM").y, 302.5);
    EXPECT_TRUE(has_text("270/8  M/S"));
    EXPECT_TRUE(has_text("1013.0 HPa"));
    EXPECT_TRUE(has_text("PERFORMANCE - LANDING - ENROUTE"));
    EXPECT_EQ(u.button_state[129], 1);
    EXPECT_EQ(u.button_state[150], 1) << "the configuration is the non-normal one's";
    landing_entered(1, 6);
    draw();
    // A two-line name is spread evenly about the place of a one-line name: 295.5 and 309.5 lie 7
    // above and below 302.5.
    EXPECT_EQ(at("FLT CTRL").y, 295.5);
    EXPECT_EQ(at("JAM").y, 309.5);
    // DISPATCH draws no weight; its hit box is not offered.
    landing_entered(0, 0);
    draw();
    EXPECT_EQ(u.button_state[129], 0);
    EXPECT_FALSE(has_text("Landing Wt"));
    EXPECT_EQ(u.button_state[196], 0);
    EXPECT_EQ(u.button_state[200], 0);
    EXPECT_TRUE(has_text("PERFORMANCE - LANDING - DISPATCH"));
}

// Each case takes one complete calculation and spoils or relaxes a single part. Takeoff needs a
// centre of gravity but accepts one still being typed, and does without QNH. Dispatch needs
// neither weight nor reverser. Enroute with NONE needs both, and with a configuration it drops
// reverser and flaps but keeps VREF ADD.
TEST_F(PerfPage, CalcNeedsTheEntriesOfTheShownCalculation) {
    struct Case {
        const char* what;
        int32_t side;
        uint8_t enroute;
        int32_t nnc;
        void (*change)(EfbUnit&);
        bool ready;
    } cases[] = {
        {"takeoff", 0, 0, 0, [](EfbUnit&) {}, true},
        {"takeoff without CG", 0, 0, 0, [](EfbUnit& e) { e.takeoff_cg = -1; }, false},
        {"takeoff, CG typed", 0, 0, 0, [](EfbUnit& e) { e.takeoff_cg = -1; std::strcpy(e.entry_text[6], "2"); }, true},
        {"takeoff without packs", 0, 0, 0, [](EfbUnit& e) { e.takeoff.packs = 0; }, false},
        {"takeoff, no QNH", 0, 0, 0, [](EfbUnit& e) { e.takeoff.qnh = -100; }, true},
        {"takeoff, no runway", 0, 0, 0, [](EfbUnit& e) { e.takeoff.runway = -1; }, false},
        {"dispatch", 1, 0, 0, [](EfbUnit& e) { e.landing.weight = -1; e.landing_reverser = 0; }, true},
        {"dispatch without brakes", 1, 0, 0, [](EfbUnit& e) { e.landing.autobrake = 0; }, false},
        {"enroute, nothing picked", 1, 1, 0, [](EfbUnit&) {}, false},
        {"enroute NONE", 1, 1, 1, [](EfbUnit&) {}, true},
        {"enroute NONE without reverser", 1, 1, 1, [](EfbUnit& e) { e.landing_reverser = 0; }, false},
        {"enroute NONE without weight", 1, 1, 1, [](EfbUnit& e) { e.landing.weight = -1; }, false},
        {"enroute NNC", 1, 1, 5, [](EfbUnit& e) { e.landing_reverser = 0; e.landing.flaps = 0; }, true},
        {"enroute NNC without VREF ADD", 1, 1, 5, [](EfbUnit& e) { e.vref_add = -1; }, false},
    };
    for (const Case& c : cases) {
        // Typed texts count as entries, so the one left by the CG case has to go before the next
        // case.
        std::memset(u.entry_text, 0, sizeof u.entry_text);
        takeoff_entered();
        landing_entered(c.enroute, c.nnc);
        // Has to follow the two helpers, because landing_entered() leaves the landing side
        // showing. The case's change comes last so that no helper fills the value in again.
        u.perf_side = c.side;
        c.change(u);
        EXPECT_EQ(efb_calc_ready(u), c.ready) << c.what;
    }
}

// Unset values have their own marks: direction -1 leaves the speed alone, while speed or
// temperature -100 and weight 0 give an empty text. Directions are padded to three digits, so 5
// reads 005. Without a direction, the M/S text has two blanks even for takeoff.
TEST_F(PerfPage, ValueTexts) {
    char s[32];
    struct Wind {
        double dir, kt;
        uint8_t knots;
        bool takeoff;
        const char* text;
    } winds[] = {{270, 15, 0, true, "270/8 M/S"}, {270, 15, 0, false, "270/8  M/S"}, {-1, 10, 1, true, "10 KT"},
                 {5, 10, 1, false, "005/10 KT"},  {-1, 10, 0, true, "5  M/S"},      {90, -100, 1, true, ""}};
    for (const Wind& w : winds) {
        efb_wind_text(s, sizeof s, w.dir, w.kt, w.knots, w.takeoff);
        EXPECT_STREQ(s, w.text);
    }
    efb_oat_text(s, sizeof s, 15, true);
    EXPECT_STREQ(s, "59 F");
    efb_oat_text(s, sizeof s, -100, false);
    EXPECT_STREQ(s, "");
    efb_qnh_text(s, sizeof s, 29.92, true);
    EXPECT_STREQ(s, "29.92 IN HG");
    efb_qnh_text(s, sizeof s, 1013, false);
    EXPECT_STREQ(s, "1013.0 HPa");
    efb_weight_text(s, sizeof s, 70000, true);
    EXPECT_STREQ(s, "154324");
    efb_weight_text(s, sizeof s, 0, false);
    EXPECT_STREQ(s, "");
    EXPECT_STREQ(efb_nnc_box_text(16).first, "STAB TRIM");
    EXPECT_EQ(efb_nnc_box_text(16).second, nullptr);
    EXPECT_STREQ(efb_nnc_box_text(22).second, "DISAGREE");
    // A number outside the known configurations falls back to a general label, so the box is not
    // left blank.
    EXPECT_STREQ(efb_nnc_box_text(99).first, "NON NORM");
}

// The same calculation is drawn with and without an assumed temperature: with one the thrust reads
// D-TO and the chosen temperature gets a line, without one both the D- and the line are gone.
TEST_F(PerfPage, TakeoffResults) {
    takeoff_entered();
    takeoff_results(1, 1);
    draw();
    EXPECT_TRUE(has_text("737-VIZ8 / LEAP-1B25"));
    EXPECT_TRUE(has_text("D-TO"));
    EXPECT_TRUE(has_text("SEL TEMP"));
    EXPECT_TRUE(has_text("45 C"));
    EXPECT_TRUE(has_text("140KT"));
    takeoff_results(0, 1);
    draw();
    EXPECT_TRUE(has_text("TO"));
    EXPECT_FALSE(has_text("SEL TEMP"));
    u.keyboard_flag = 1;
    draw();
    EXPECT_FALSE(has_text("TOGW")) << "the keyboard covers the results";
}

TEST_F(PerfPage, LandingResults) {
    landing_entered(1, 1);
    u.settings.distance_unit = 0;
    u.landing_results.valid = 1;
    // The runway is 9000 ft, or 2743 m, so 2800 m do not fit and the label and value turn amber.
    // The later 2700 m fit and are white.
    u.landing_calc.distance = 2800.4;
    u.landing_calc.flap = 30;
    u.landing_calc.vref = 140;
    u.vref_add = 5;
    draw();
    EXPECT_TRUE(has_text("2743 M")) << "9000 ft";
    EXPECT_EQ(text_colour("2800 M"), colour(kEfbAmber));
    EXPECT_EQ(text_colour("Landing Distance Required:"), colour(kEfbAmber));
    EXPECT_TRUE(has_text("Vref30+5:"));
    EXPECT_TRUE(has_text("145 KT"));
    u.landing_calc.distance = 2700;
    // The label follows the configuration stored with the calculation, not the one in the current
    // inputs, which is still 1. The speed is the reference speed plus the addition: 140 + 15 =
    // 155.
    u.landing_calc.inputs.non_normal = 6;
    u.vref_add = 15;
    draw();
    EXPECT_EQ(text_colour("2700 M"), colour(kEfbWhite));
    EXPECT_TRUE(has_text("NNC SPD+15:"));
    EXPECT_TRUE(has_text("155 KT"));

    landing_entered(0, 0);
    // With no addition the label drops its plus sign. The calculation still carries configuration
    // 6 from above, but the dispatch page names the flap setting.
    u.vref_add = 0;
    u.landing_results.valid = 1;
    u.landing_calc.flap = 30;
    draw();
    EXPECT_TRUE(has_text("Vref30:"));
    EXPECT_TRUE(has_text("Dispatch Related Landing Info:"));
    EXPECT_EQ(count_text("140 KT"), 3);
    EXPECT_EQ(u.button_state[195], 1);
}

// With 12 stations the passenger rows are indices 3 to 9, buttons 165 to 171; the two after them
// are cargo and stay off until that section is shown. Seven rows are drawn, so one with 30 seats
// leaves six reading 0.
TEST_F(PerfPage, WeightAndBalanceRows) {
    u.perf_view = 1;
    u.station_count = 12;
    for (int k = 0; k < 12; ++k) name(u, k, "ZONE");
    u.station_rows[4][kWbSeats] = 30;
    draw();
    for (int k = 3; k <= 9; ++k) EXPECT_EQ(u.button_state[162 + k], 1) << k;
    EXPECT_EQ(u.button_state[172], 0);
    EXPECT_EQ(at("ZONE (30)").y, 145);
    EXPECT_EQ(count_text("ZONE (0)"), 6);
    // The section makes a PAX box hot itself.
    draw_at(280, 270);
    EXPECT_EQ(u.hot_button, 162 + 9);

    u.wb_section = 1;
    draw();
    EXPECT_EQ(count_text("ZONE (0 kg)"), 2);
    EXPECT_EQ(u.button_state[172], 1);
    EXPECT_EQ(u.button_state[173], 1);

    u.wb_section = 0;
    // With five stations the last two are cargo and the first three are not passenger zones, so no
    // passenger row remains.
    u.station_count = 5;
    draw();
    for (int k = 0; k < 16; ++k) EXPECT_EQ(u.button_state[162 + k], 0) << k;

    u.wb_section = 3;
    draw();
    EXPECT_EQ(at("Total Fuel (0 kg)").y, 195);
    EXPECT_EQ(at("Taxi Out Fuel (kg)").y, 230);
    EXPECT_EQ(at("Planned Trip Fuel (kg)").y, 255);
    EXPECT_EQ(u.button_state[184], 1);
    EXPECT_EQ(u.button_state[190], 2) << "nothing to clear";
    // One fuel entry is enough to make the clear button available; before it there is nothing to
    // clear.
    u.trip_fuel = 500;
    draw_at(300, 250);
    EXPECT_EQ(u.hot_button, 187);
    EXPECT_EQ(u.button_state[190], 1);
}

TEST_F(PerfPage, WeightsAndTheTakeoffPoint) {
    u.perf_view = 1;
    u.settings.weight_unit = 1;
    u.basic_weight = 45000;
    draw();
    // Nothing is loaded and no fuel is burnt, so the four weights are equal: 45000 kg are 99208
    // lb.
    EXPECT_EQ(count_text("99208"), 4) << "taxi, takeoff, landing and zero-fuel weights";
    EXPECT_TRUE(has_text("(181698)")) << "the 737-8's taxi limit in lb";
    EXPECT_TRUE(has_text("175")) << "the weight grid in lb";

    u.settings.weight_unit = 0;
    u.basic_weight = 0;
    draw();
    EXPECT_EQ(at("TOW").y, 547) << "nothing loaded: the bottom line";
    EXPECT_TRUE(has_text("Weight (1000 kg)"));

    u.basic_weight = 45000;
    u.station_count = 12;
    for (int k = 0; k < 12; ++k) name(u, k, "S");
    // Taxi weight is 45000 + 10000 + 5000 = 60000. Taking off 200 of taxi fuel gives 59800, and
    // 3000 of trip fuel 56800 at landing. Zero-fuel weight leaves out the tanks: 55000.
    u.station_rows[6][kWbWeight] = 10000;
    u.tank_rows[2][kWbWeight] = 5000;
    u.taxi_fuel = 200;
    u.trip_fuel = 3000;
    draw();
    EXPECT_TRUE(has_text("60000")) << "taxi";
    EXPECT_TRUE(has_text("59800")) << "takeoff";
    EXPECT_TRUE(has_text("56800")) << "landing";
    EXPECT_TRUE(has_text("55000")) << "zero fuel";
    // The grid spans 35000 kg from 40000 up over 136 units, with the text one unit below its
    // point. 59800 lies 19800 above the bottom, about 76.9 units, so the text stands near y 470.
    // The earlier zero weight is held at the bottom line, y 547.
    EXPECT_NEAR(at("TOW").y, 546 - (59800 - 40000) / 35000.0 * 136 + 1, 0.01);

    // An unknown variant has no grid and no limit lines, but the point.
    g_efb_aircraft.variant = 7;
    // The variant supplies the grid and the limits, so the labels vanish and the limits read 0,
    // while the weights come from the unit and the point is still drawn.
    draw();
    EXPECT_FALSE(has_text("75"));
    EXPECT_TRUE(has_text("TOW"));
    EXPECT_TRUE(has_text("(0)"));
    // The keyboard covers this part of the page, so neither the point nor the clear button may
    // remain.
    u.keyboard_flag = 1;
    draw();
    EXPECT_FALSE(has_text("TOW"));
    EXPECT_EQ(u.button_state[190], 0);
}

}  // namespace
}  // namespace perf_test
