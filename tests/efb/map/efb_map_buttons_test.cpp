// The AIRPORT MAP page's own buttons: orientation, range ring, menu and CENTER A/C, clicked through the
// pointer and then drawn.
#include <gtest/gtest.h>

#include <cstdio>
#include <mutex>

#include "base/state_lock.h"
#include "efb/apps/map/efb_map.h"
#include "efb/efb_main.h"
#include "efb/efb_buttons.h"
#include "efb/efb_test_util.h"
#include "efb/efb_units.h"
#include "platform/gauge.h"
#include "support/efb_rig.h"

namespace efb_map_buttons {

// Three different positions, so the map's centre after a click tells which of them it was taken
// from.
constexpr LatLon kAirport{47.0, 8.0};
constexpr LatLon kAircraft{47.02, 8.03};
constexpr LatLon kPanned{46.9, 7.9};

// Where a click leaves the map's centre: untouched, on the airport or on the aircraft.
enum class Centre { Kept, Airport, Aircraft };

class EfbMapButtons : public EfbRig {};

// A click has to change the view before any frame runs, and the press's delayed action must not
// apply it a second time. The buttons toggle, so a repeat would undo the click: SHOW RNG would go
// from 0 to 1 and back to 0.
TEST_F(EfbMapButtons, AClickSetsTheMapsViewAtOnceAndThePressKeepsIt) {
    // Each row gives the state before the click, then the state wanted after it. With the aircraft
    // unknown the two centring buttons differ: HDG-UP falls back to the airport, while CENTER A/C
    // leaves the centre alone. The last three rows use the map's ids on another page, where they
    // must change nothing.
    struct Case {
        const char* what;
        int32_t page, button;
        uint8_t north_up, rings, hidden;
        bool aircraft_known;
        uint8_t want_north_up, want_rings, want_hidden;
        Centre centre;
    } cases[] = {
        {"HDG-UP follows the aircraft", kEfbPageMap, 10, 1, 0, 0, true, 0, 0, 0, Centre::Aircraft},
        {"HDG-UP, aircraft unknown", kEfbPageMap, 10, 1, 0, 0, false, 0, 0, 0, Centre::Airport},
        {"NORTH-UP back on the airport", kEfbPageMap, 11, 0, 0, 0, true, 1, 0, 0, Centre::Airport},
        {"SHOW RNG", kEfbPageMap, 14, 1, 0, 0, true, 1, 1, 0, Centre::Kept},
        {"HIDE RNG", kEfbPageMap, 14, 1, 1, 0, true, 1, 0, 0, Centre::Kept},
        {"HIDE MENU", kEfbPageMap, 15, 1, 1, 0, true, 1, 1, 1, Centre::Kept},
        {"SHOW MENU", kEfbPageMap, 15, 1, 0, 1, true, 1, 0, 0, Centre::Kept},
        {"CENTER A/C", kEfbPageMap, 16, 1, 0, 0, true, 1, 0, 0, Centre::Aircraft},
        {"CENTER A/C, aircraft unknown", kEfbPageMap, 16, 1, 0, 0, false, 1, 0, 0, Centre::Kept},
        {"a ring id off the map page", kEfbPageMainMenu, 14, 1, 0, 0, true, 1, 0, 0, Centre::Kept},
        {"a menu id off the map page", kEfbPageMainMenu, 15, 1, 0, 0, true, 1, 0, 0, Centre::Kept},
        {"an orientation id off the map page", kEfbPageMainMenu, 10, 1, 0, 0, true, 1, 0, 0, Centre::Kept},
    };
    for (const Case& k : cases) {
        EfbUnit& u = unit();
        u.page_id = k.page;
        u.map_north_up = k.north_up;
        u.map_rings_shown = k.rings;
        u.map_menu_hidden = k.hidden;
        u.map_airport_centre = kAirport;
        // The map starts away from both the airport and the aircraft; otherwise a centre that was
        // kept could not be told from one that was set.
        u.map_centre = kPanned;
        g_efb_aircraft.position = k.aircraft_known ? kAircraft : kUnsetPosition;
        const LatLon want = k.centre == Centre::Kept ? kPanned : k.centre == Centre::Airport ? kAirport : kAircraft;
        click(0, k.button);
        // The same checks run right after the click and again once the press is over, and the
        // suffix in the message tells which of the two failed.
        const auto check = [&](const char* when) {
            EXPECT_EQ(u.map_north_up, k.want_north_up) << k.what << when;
            EXPECT_EQ(u.map_rings_shown, k.want_rings) << k.what << when;
            EXPECT_EQ(u.map_menu_hidden, k.want_hidden) << k.what << when;
            EXPECT_EQ(u.map_centre.lat, want.lat) << k.what << when;
            EXPECT_EQ(u.map_centre.lon, want.lon) << k.what << when;
        };
        check(", on the click");
        frames(11);   // the press runs out and its delayed action runs
        EXPECT_EQ(u.page_id, k.page) << k.what;
        check(", after the press");
    }
}

TEST_F(EfbMapButtons, AirportMapReopensARememberedMapAsItWasLeft) {
    // The mutex is recursive, so code called on this thread may lock it again without blocking.
    std::unique_lock<std::recursive_mutex> lock{g_state_mutex};   // as the simulator's thread holds it
    EfbUnit& u = unit();
    std::snprintf(g_efb_aircraft.origin, sizeof g_efb_aircraft.origin, "KSEA");
    g_efb_aircraft.origin_position = kAirport;
    g_efb_aircraft.position = kUnsetPosition;
    const int32_t map_app = efb_page_application(kEfbPageMap);
    u.page_id = kEfbPageMainMenu;
    // A remembered page for the map's application is what makes the main menu's button reopen the
    // map instead of loading it. Ring and range are set to values that a fresh start would not
    // keep.
    u.app_last_page[map_app] = kEfbPageMap;
    u.map_rings_shown = 1;
    u.map_range = 3.0;
    click(0, 1);
    EXPECT_EQ(u.map_loading.load(), 0) << "no new load";
    // The page changes only after the press has run out, so these frames must pass before it is
    // checked.
    frames(11);
    EXPECT_EQ(u.page_id, kEfbPageMap);
    EXPECT_EQ(u.map_rings_shown, 1);
    EXPECT_EQ(u.map_range, 3.0);

    // Never opened: the route's airport loads and the ring starts hidden.
    u.page_id = kEfbPageMainMenu;
    // 0 stands for an application with no remembered page, and the same click now takes the
    // loading path. The ring is still shown from the first half, so finding it at 0 shows that the
    // click reset it.
    u.app_last_page[map_app] = 0;
    click(0, 1);
    EXPECT_EQ(u.map_loading.load(), 1);
    EXPECT_EQ(u.map_rings_shown, 0);
    // The airport is loaded on another thread. Joining it first makes sure that the identifier has
    // been written before it is read, and that no loader outlives the test.
    efb_map_threads_join();
    EXPECT_STREQ(u.map_airport_ident, "KSEA");
}

// The frame draws what a click on the screen changed: the pointer rests on the button, as a pilot's does.
class EfbMapButtonsDrawn : public EfbRecordedTest {
protected:
    // The base class sets up the unit and its recording first; the map's own state goes on top of
    // it.
    void SetUp() override {
        EfbRecordedTest::SetUp();
        u.page_id = kEfbPageMap;
        u.map_north_up = 1;
        u.map_range = 1.0;
        u.map_centre = u.map_airport_centre = kAirport;
        g_efb_aircraft.position = kAirport;   // the ring goes round the aircraft, here in the middle
    }
    // The click is not given x and y. It acts on the button that the draw before it made hot, so
    // that draw cannot be left out, and the draw after it puts the result into the records.
    void click_at(double x, double y) {
        draw_at(x, y);   // leaves the button under the pointer hot
        efb_handle_click(0, 0, int32_t(plat::kMouseLeftSingle));
        draw();
    }
    uint8_t state(int32_t id) const { return u.button_state[id]; }
};

TEST_F(EfbMapButtonsDrawn, TheRingButtonShowsAndHidesTheRing) {
    draw();
    EXPECT_FALSE(has_text("300m"));
    EXPECT_TRUE(has_text("SHOW RNG"));
    click_at(400, 420);
    EXPECT_EQ(u.hot_button, 14);
    EXPECT_TRUE(has_text("300m"));
    EXPECT_TRUE(has_text("HIDE RNG"));
    EXPECT_FALSE(has_text("SHOW RNG"));
    // The label changes with the unit to a round figure of its own, 1000ft, and is not a
    // conversion of 300 m, which would be 984 ft.
    u.settings.distance_unit = 1;
    draw();
    EXPECT_TRUE(has_text("1000ft"));
    click_at(400, 420);
    EXPECT_FALSE(has_text("1000ft"));
    // Both labels are checked, so the ring cannot stay behind in the other unit.
    EXPECT_FALSE(has_text("300m"));
    EXPECT_TRUE(has_text("SHOW RNG"));
}

TEST_F(EfbMapButtonsDrawn, HideMenuLeavesOnlyShowMenuAndTheMap) {
    // The buttons that go with the menu in north-up. 15 is not among them, because it has to
    // remain usable to bring the menu back.
    const int32_t menu[] = {10, 14, 16, 17};
    draw();
    for (int32_t id : menu) EXPECT_EQ(state(id), kStateUsable) << id;
    click_at(400, 560);
    EXPECT_EQ(u.map_menu_hidden, 1);
    for (int32_t id : menu) EXPECT_EQ(state(id), kStateAbsent) << id;
    EXPECT_EQ(state(15), kStateUsable);
    EXPECT_TRUE(has_text("SHOW MENU"));
    for (const char* label : {"HIDE MENU", "SHOW RNG", "CENTER", "ARPT"}) EXPECT_FALSE(has_text(label)) << label;
    EXPECT_TRUE(has_text("NORTH-UP"));   // the orientation line stays
    EXPECT_TRUE(has_text("1.9 KM"));     // and so does the map
    // A click where the ring's button was does nothing while the menu is hidden.
    click_at(400, 420);
    // An absent button does not become hot under the pointer, so the click finds nothing to act
    // on.
    EXPECT_EQ(u.map_rings_shown, 0);
    click_at(400, 560);
    EXPECT_EQ(u.map_menu_hidden, 0);
    for (int32_t id : menu) EXPECT_EQ(state(id), kStateUsable) << id;
    EXPECT_TRUE(has_text("HIDE MENU"));
}

TEST_F(EfbMapButtonsDrawn, HdgUpTurnsTheHeaderAndOffersNorthUp) {
    // Buttons 10 and 11 share one place and only one of them is present at a time, so the same
    // point turns the map both ways. The label names the orientation on offer, the header the
    // current one.
    click_at(50, 140);
    EXPECT_EQ(u.map_north_up, 0);
    EXPECT_TRUE(has_text("HDG-UP"));
    EXPECT_TRUE(has_text("NORTH-UP"));   // now the button's label
    EXPECT_EQ(state(11), kStateUsable);
    EXPECT_EQ(state(10), kStateAbsent);
    EXPECT_EQ(state(16), kStateAbsent);   // heading-up follows the aircraft already
    click_at(50, 140);
    EXPECT_EQ(u.map_north_up, 1);
    EXPECT_EQ(state(10), kStateUsable);
}

}  // namespace efb_map_buttons
