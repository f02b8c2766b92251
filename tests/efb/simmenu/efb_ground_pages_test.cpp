/*
 * Draws the EFB's ground pages (26, 40 and 41) onto a recorded surface and checks the texts,
 * fills, outlines and button states that result. A test sets fields of the shared unit u and a few
 * simulator globals, calls draw, then reads the records and u.button_state. The draw has to come
 * after the last change, since it is what refreshes both the picture and the states. Saving,
 * quantity formatting and entry parsing are also called directly, without a draw. The fixture
 * gives each test a temporary folder and puts the globals it touches back afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string>

#include "efb/apps/simmenu/efb_ground_pages.h"
#include "efb/efb_buttons.h"
#include "efb/efb_entry.h"
#include "efb/efb_files.h"
#include "efb/efb_main_homes.h"
#include "efb/efb_sim_menu.h"
#include "efb_sim_menu_draw.h"
#include "efb/efb_test_util.h"
#include "links/manager_fields.h"
#include "sim/module_context.h"
#include "sim/sim_mirror.h"
#include "state/options.h"
#include "systems/doors.h"
#include "systems/exterior_items.h"
#include "systems/refuel.h"

namespace {

namespace gfx = plat::gfx;

// The pages on a recorded surface, with an add-on and navigation-data folder of the test's own.
class EfbGroundPages : public EfbSimMenuDraw {
protected:
    std::string root;
    // Read when the fixture is constructed, so it holds the value from before the door test
    // changes g_variant; TearDown writes it back.
    int32_t variant = g_variant;

    void SetUp() override {
        efb_unit_reset(&u);
        EfbSimMenuDraw::SetUp();
        // mkdtemp replaces the X's in place, so this must be a writable array and not a pointer to
        // a literal.
        char tmpl[] = "/tmp/jexa_efb_ground_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        root = tmpl;
        // Both search folders point at the same root, so removing that one tree clears the route
        // files and the panel files together.
        std::snprintf(g_addon_dir, sizeof g_addon_dir, "%s", root.c_str());
        std::snprintf(g_navdata_root, sizeof g_navdata_root, "%s", root.c_str());
    }
    void TearDown() override {
        g_variant = variant;
        // These globals outlive the fixture, and a value left behind would change what a later
        // test draws.
        g_exterior_items[7].present = 0;
        std::fill(std::begin(g_fuel_weight_kg), std::end(g_fuel_weight_kg), 0.0);
        for (DoorState& d : g_doors) d.open = 0;
        std::filesystem::remove_all(root);
        efb_unit_reset(&u);
        EfbSimMenuDraw::TearDown();
    }
    // Empty files in the folders the lists are read from, then each list's first page.
    void files(int32_t routes, int32_t panels) {
        // Counting from 10 keeps every name at two digits, so alphabetical and numerical order
        // agree: 7 routes are R10 to R16, 12 panels are P10 to P21. Tests that expect a name on a
        // given row or page depend on this.
        for (int32_t i = 0; i < routes; ++i) write_text(root + "/navdata/FLTPLAN/R" + std::to_string(10 + i) + ".Route", "");
        for (int32_t i = 0; i < panels; ++i) write_text(root + "/Panel/P" + std::to_string(10 + i) + ".PNL", "");
        efb_list_route_files();
        efb_list_panel_files();
        // The fill functions work from the current page number, so it is set before they run.
        u.route_list_page = u.panel_list_page = 1;
        efb_fill_route_list_page(&u);
        efb_fill_panel_list_page(&u);
    }
    // The bottom of the outline drawn from (x, y); -1 when none.
    float outline_bottom(float x, float y) const {
        // Takes the first rectangle whose first point equals (x, y) exactly, so callers must pass
        // the very coordinates the page draws with. The largest y among its points is the bottom.
        for (const gfx::DrawRecord& r : records)
            if (r.op == "rectangle" && !r.points.empty() && r.points[0].x == x && r.points[0].y == y) {
                float bottom = y;
                for (const gfx::PointF& p : r.points) bottom = std::max(bottom, p.y);
                return bottom;
            }
        return -1;
    }
    // Reads the request code from the test's own buffer and not through g_manager_view, so it
    // still works in the case where that pointer is null.
    int32_t request() const {
        int32_t r;
        std::memcpy(&r, view.data() + kMgrRequest, sizeof r);
        return r;
    }
};

TEST_F(EfbGroundPages, ListsPageByFiveWithTheThumbAtTheCurrentPage) {
    const uint32_t thumb = colour(kEfbGrey);
    struct Case {
        int32_t routes, panels, route_page, panel_page;
        const char* route_counter;
        const char* panel_counter;
        // The thumb travels 55 units however many pages there are, split evenly between them. Two
        // pages put it at 225 or 280; three pages step by 27.5, giving 440, 467.5 and 495.
        float route_thumb, panel_thumb;   // the thumb's top, -1 without one
    } cases[] = {
        {7, 12, 1, 1, "PG: 1/2", "PG: 1/3", 225, 440},
        {7, 12, 2, 3, "PG: 2/2", "PG: 3/3", 280, 495},
        {7, 12, 2, 2, "PG: 2/2", "PG: 2/3", 280, 467.5f},
        {3, 0, 1, 1, "PG: 1/1", "PG: 1/1", -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.routes) + " " + std::to_string(c.route_page) + " " + std::to_string(c.panel_page));
        // Files of the previous case would otherwise still be listed: the last case expects 3
        // routes and would find the earlier 7.
        std::filesystem::remove_all(root);
        files(c.routes, c.panels);
        // files() has just gone back to page one, so the wanted pages are set here and the rows
        // filled again.
        u.route_list_page = c.route_page;
        u.panel_list_page = c.panel_page;
        efb_fill_route_list_page(&u);
        efb_fill_panel_list_page(&u);
        draw(26);
        ASSERT_NE(text_at(c.route_counter, 300), nullptr);
        ASSERT_NE(text_at(c.panel_counter, 300), nullptr);
        // One pass per list, with the outline's top, the thumb's button id, the track's top and
        // the expected thumb position. The ids run in parallel: the arrows are first + 3 and first
        // + 4, so 482 and 483 for routes, 493 and 494 for panels.
        for (auto [top, first, track_top, thumb_y] :
             {std::tuple{195.f, 479, 225.f, c.route_thumb}, std::tuple{410.f, 490, 440.f, c.panel_thumb}}) {
            const bool paged = thumb_y >= 0;
            const uint8_t want = paged ? kStateUsable : kStateDisabled;
            EXPECT_EQ(u.button_state[first], want);       // the thumb
            EXPECT_EQ(u.button_state[first + 3], want);   // the arrows
            EXPECT_EQ(u.button_state[first + 4], want);
            if (paged) {
                EXPECT_EQ(fill_at(290, thumb_y), thumb);
                // On page one the thumb covers the top of the track; on a later page the bare
                // track shows there.
                EXPECT_EQ(fill_at(290, track_top), thumb_y == track_top ? thumb : colour(kEfbDarkGrey));
            } else {
                EXPECT_EQ(fill_at(290, track_top), 0u);   // outlined, no thumb
                EXPECT_EQ(fill_at(290, top), 0u);
                EXPECT_GT(outline_bottom(290, top), 0);
            }
        }
        // Rows left for this page, at most five: 7 routes on page 2 leave 7 - 5 = 2, so 484 and
        // 485 are usable and 486 to 488 absent.
        const int32_t route_rows = std::min(5, c.routes - 5 * (c.route_page - 1));
        for (int32_t j = 0; j < 5; ++j) EXPECT_EQ(u.button_state[484 + j], j < route_rows ? kStateUsable : kStateAbsent);
        const int32_t panel_rows = std::max(0, std::min(5, c.panels - 5 * (c.panel_page - 1)));
        for (int32_t j = 0; j < 5; ++j) EXPECT_EQ(u.button_state[495 + j], j < panel_rows ? kStateUsable : kStateAbsent);
        // These two stay usable in every case, even for panels when the list is empty.
        EXPECT_EQ(u.button_state[489], kStateUsable);
        EXPECT_EQ(u.button_state[500], kStateUsable);
    }
}

TEST_F(EfbGroundPages, TheKeyboardShrinksTheLoadFrameAndTakesThePanelList) {
    files(7, 12);
    for (bool keyboard : {false, true}) {
        SCOPED_TRACE(keyboard);
        u.keyboard_flag = keyboard;
        draw(26);
        EXPECT_FLOAT_EQ(outline_bottom(5, 160), keyboard ? 375 : 590);
        EXPECT_EQ(has_text("Panel Status:"), !keyboard);
        // The panel list's whole id range has to go, otherwise a hidden row or arrow could still
        // be found under the keyboard.
        for (int32_t id = 490; id <= 500; ++id) {
            if (keyboard) {
                EXPECT_EQ(u.button_state[id], kStateAbsent) << id;
            }
        }
        EXPECT_EQ(u.button_state[495], keyboard ? kStateAbsent : kStateUsable);
        EXPECT_EQ(u.button_state[484], kStateUsable);
        if (keyboard) {
            // The keyboard begins 5 below the shortened frame's foot at 375.
            EXPECT_EQ(u.keyboard_top, 380);
        }
    }
}

TEST_F(EfbGroundPages, ThePointerFindsTheTrackPartTheArrowOrTheRowUnderIt) {
    files(7, 12);
    // For routes the thumb is 479, the track above it 480 and the track below it 481. The same
    // point (300, 300) is therefore 481 on page 1, with the thumb at 225, and 479 on page 2, with
    // the thumb at 280. Rows are 33.6 high from y 197. The third row on page 2 gives 0, because 7
    // routes leave just two rows there.
    struct Case {
        int32_t route_page;
        double x, y;
        int32_t hot;
    } cases[] = {
        {1, 300, 230, 479}, {1, 300, 300, 481}, {2, 300, 250, 480}, {2, 300, 300, 479},
        {1, 100, 202, 484}, {1, 100, 197 + 33.6 * 4 + 10, 488}, {2, 100, 197 + 33.6 * 2 + 10, 0},
        {1, 300, 455, 490}, {1, 300, 520, 492}, {1, 100, 417, 495}, {1, 200, 120, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + " " + std::to_string(c.y));
        u.route_list_page = c.route_page;
        efb_fill_route_list_page(&u);
        u.pointer_x = c.x;
        u.pointer_y = c.y;
        draw(26);
        EXPECT_EQ(u.hot_button_draw, c.hot);
    }
}

TEST_F(EfbGroundPages, TheSelectedNameLightsItsRowAndSaveNoticesFollowTheirTimers) {
    files(7, 12);
    std::snprintf(u.route_selected, sizeof u.route_selected, "R11");
    std::snprintf(u.panel_selected, sizeof u.panel_selected, "P21");   // on page 3, not on the page shown
    draw(26);
    // R11 is the second of R10 to R14, one row height below the first at 197.
    EXPECT_EQ(fill_at(22, 197 + 33.6f), colour(kEfbDarkGreen));
    EXPECT_EQ(fill_at(22, 197), colour(kEfbDarkGrey));
    for (int32_t j = 0; j < 5; ++j) EXPECT_EQ(fill_at(22, 412 + 33.6f * float(j)), colour(kEfbDarkGrey)) << j;
    struct Case {
        // A count of -1 means no notice; from 0 upward the button reads as saved, and the two
        // counts act independently.
        int32_t plan, panel;
        const char* plan_label;
        const char* panel_label;
    } cases[] = {
        {-1, -1, "Save FlightPlan", "Save Panel Status"},
        {0, -1, "Saved Successfully", "Save Panel Status"},
        {-1, 36, "Save FlightPlan", "Saved Successfully"},
    };
    for (const Case& c : cases) {
        u.plan_saved_count = c.plan;
        u.panel_saved_count = c.panel;
        draw(26);
        const gfx::DrawRecord* plan = nullptr;
        const gfx::DrawRecord* panel = nullptr;
        for (const gfx::DrawRecord& r : records) {
            // Both save buttons centre their label at x 348.5, so y tells them apart: 55 is the
            // flight plan, any other height the panel. The pointers refer into records and are
            // used before the next draw.
            if (r.op != "text" || r.points[0].x != 348.5f) continue;
            (r.points[0].y == 55 ? plan : panel) = &r;
        }
        ASSERT_NE(plan, nullptr);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(plan->text, c.plan_label);
        EXPECT_EQ(panel->text, c.panel_label);
    }
}

TEST_F(EfbGroundPages, OnlyAPlainTypedNameReachesTheSaveRequest) {
    struct Case {
        const char* name;
        bool asked;
        // False takes the manager block away, so even a good name must not start a request.
        bool block = true;
    } cases[] = {{"DEMO", true},     {"../X", false}, {"A/B", false},           {"..", false},
                 {".hidden", false}, {"", false},     {"DEMO", false, false}};
    for (const Case& c : cases) {
        g_manager_view = c.block ? view.data() : nullptr;
        for (auto [button, field, code, timer] : {std::tuple{476, 45, kFileRequestSaveRoute, &u.plan_saved_count},
                                                  std::tuple{478, 46, kFileRequestSavePanel, &u.panel_saved_count}}) {
            SCOPED_TRACE(std::string(c.name) + " " + std::to_string(button));
            // Clears the code and the name behind it, so a request left by the previous button or
            // case cannot pass for a new one.
            std::memset(view.data() + kMgrRequest, 0, sizeof(int32_t) + kMgrRequestNameSize);
            *timer = -1;
            std::snprintf(u.entry_text[field], sizeof u.entry_text[field], "%s", c.name);
            efb_click_sim_menu(&u, button, nullptr);
            EXPECT_EQ(request(), c.asked ? code : 0);
            // The notice's timer starts together with the request; a refused name leaves it at -1,
            // so no success is shown.
            EXPECT_EQ(*timer >= 0, c.asked);
            if (c.asked) {
                EXPECT_STREQ(reinterpret_cast<const char*>(view.data() + kMgrRequestName), c.name);
            }
        }
    }
}

TEST_F(EfbGroundPages, TankQuantitiesAreTruncatedToHundredthsOfThousands) {
    // Kilograms are cut to hundredths of a thousand before any conversion: 3868.9 becomes 3.86,
    // and 3.86 in pounds is 8.5098, shown as 8.51. Converting 3868.9 directly would give about
    // 8.53. Negative and NaN quantities show dashes, while zero is a real reading.
    struct Case {
        double kg;
        uint8_t pounds;
        const char* text;
    } cases[] = {
        {3868.9, 0, "3.86"}, {3869.0, 0, "3.86"}, {3870.0, 0, "3.87"}, {12990, 0, "12.99"}, {0, 0, "0.00"}, {-1, 0, "--.--"},
        {std::numeric_limits<double>::quiet_NaN(), 0, "--.--"}, {3868.9, 1, "8.51"}, {12990, 1, "28.64"},
    };
    char text[32];
    for (const Case& c : cases) {
        efb_refuel_quantity_text(c.kg, c.pounds, text, sizeof text);
        EXPECT_STREQ(text, c.text) << c.kg << " " << int(c.pounds);
    }
    g_fuel_weight_kg[1] = 3868.9;   // tank 1
    g_fuel_weight_kg[0] = -1;       // the centre tank, not yet read
    draw(40);
    EXPECT_NE(text_at("3.86", 268.5f), nullptr);
    EXPECT_NE(text_at("--.--", 268.5f), nullptr);
}

TEST_F(EfbGroundPages, MaximaAreShownInTheWeightUnitAndTheShownMaximumIsAccepted) {
    // Maxima are rounded, unlike the tank quantities: 3869 kg shows as 3.87 here but as 3.86 when
    // it is a reading.
    for (auto [pounds, tanks, centre] : {std::tuple{0, "(Max: 3.87)", "(Max: 12.99)"},
                                         std::tuple{1, "(Max: 8.53)", "(Max: 28.64)"}}) {
        u.settings.weight_unit = uint8_t(pounds);
        draw(40);
        EXPECT_NE(text_at(tanks, 283.5f), nullptr);
        EXPECT_NE(text_at(centre, 283.5f), nullptr);
        EXPECT_TRUE(has_text(pounds ? "(lbs x 1000)" : "(kgs x 1000)"));
    }
    // A typed maximum may exceed the true limit through rounding, and is then stored as the limit:
    // 3.87 means 3870 kg but gives 3869. One hundredth more, 3.88, is refused.
    struct Case {
        uint8_t pounds;
        int32_t tank;
        const char* typed;
        int32_t message, kg;
    } cases[] = {
        {1, 0, "8.53", 0, 3869},   {1, 0, "8.54", kEfbMsgRefuelTooMuch, -7}, {1, 2, "28.64", 0, 12990},
        {1, 2, "28.65", kEfbMsgRefuelTooMuch, -7}, {0, 1, "3.87", 0, 3869}, {0, 1, "3.88", kEfbMsgRefuelTooMuch, -7},
        {0, 1, "3.5", 0, 3500},    {0, 2, "12.99", 0, 12990},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        u.settings.weight_unit = c.pounds;
        // A value no entry would produce, so the check below shows that a refused entry leaves the
        // earlier target untouched.
        u.refuel_target[c.tank] = -7;
        std::snprintf(u.entry_text[61 + c.tank], sizeof u.entry_text[61], "%s", c.typed);
        EXPECT_EQ(efb_parse_refuel_entry(&u, c.tank), c.message);
        EXPECT_EQ(u.refuel_target[c.tank], c.kg);
    }
}

TEST_F(EfbGroundPages, DesiredBoxesShowTypingTheChoiceOrNothing) {
    // Each box gets a different source: index 0 a stored target, index 1 neither, index 2 typed
    // digits in entry field 61 + 2 = 63.
    u.refuel_target[0] = 3500;
    u.refuel_target[1] = -1;
    std::snprintf(u.entry_text[63], sizeof u.entry_text[63], "7.2");
    u.pointer_x = 240;
    u.pointer_y = 165 + 35;   // inside tank 2's box
    draw(40);
    EXPECT_NE(text_at("3.50", 268.5f), nullptr);
    EXPECT_NE(text_at("7.2", 268.5f), nullptr);
    int32_t desired = 0;
    // Counts texts at the exact spot of tank 2's desired box, since the same x is shared by the
    // other boxes.
    for (const gfx::DrawRecord& r : records)
        if (r.op == "text" && r.points[0].x == 268.5f && r.points[0].y == 205) ++desired;
    EXPECT_EQ(desired, 0);   // tank 2 has neither digits nor a choice
    EXPECT_EQ(u.hot_button_draw, 750);
    for (int32_t id = 749; id <= 751; ++id) EXPECT_EQ(u.button_state[id], kStateUsable);
    EXPECT_EQ(u.button_state[754], kStateDisabled);
    // Button 754 stays disabled until an edit is flagged.
    u.refuel_changed = 1;
    draw(40);
    EXPECT_EQ(u.button_state[754], kStateUsable);
    EXPECT_EQ(u.button_state[755], kStateUsable);
}

TEST_F(EfbGroundPages, DoorsAreOfferedByTheGroundServiceTheVariantAndTheAirstair) {
    // All doors need the manager block and a clear inhibit byte. The middle exits also need
    // variant 2, and the airstair needs its option fitted and exterior item 7 not present.
    struct Case {
        bool block;
        uint8_t inhibited;
        int32_t variant;
        uint8_t stair_option, truck;
        uint8_t forward, middle, stair;   // 766, 778/780 and 790: offered, or drawn unavailable (absent)
    } cases[] = {
        {true, 0, 2, 1, 0, kStateUsable, kStateUsable, kStateUsable},
        {true, 0, 1, 1, 0, kStateUsable, kStateAbsent, kStateUsable},
        {true, 0, 3, 1, 1, kStateUsable, kStateAbsent, kStateAbsent},
        {true, 0, 2, 0, 0, kStateUsable, kStateUsable, kStateAbsent},
        {true, 1, 2, 1, 0, kStateAbsent, kStateAbsent, kStateAbsent},
        {false, 0, 2, 1, 0, kStateAbsent, kStateAbsent, kStateAbsent},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        g_manager_view = c.block ? view.data() : nullptr;
        g_manager_image[429349] = c.inhibited;
        g_variant = c.variant;
        u.manager_copy_ptr[kMgrOptions + offsetof(Options, AirStair)] = c.stair_option;
        g_exterior_items[7].present = c.truck;
        u.page_values[kEfbDoorsPage] = 1;
        draw(41);
        EXPECT_EQ(u.button_state[766], c.forward);
        EXPECT_EQ(u.button_state[778], c.middle);
        // The caption is drawn in every case, including those where the exit's button is absent.
        EXPECT_TRUE(has_text("Left Middle Exit (737-8200 only)"));
        u.page_values[kEfbDoorsPage] = 2;
        draw(41);
        EXPECT_EQ(u.button_state[780], c.middle);
        EXPECT_EQ(u.button_state[782], c.forward);
        EXPECT_EQ(u.button_state[790], c.stair);
        // Page 1's button must be withdrawn once page 2 is drawn, or it could still be hit there.
        EXPECT_EQ(u.button_state[766], kStateAbsent);
        EXPECT_TRUE(has_text("Retract"));
    }
    // TearDown does not reset this byte, so the test clears it itself.
    g_manager_image[429349] = 0;
}

}  // namespace
