/*
 * Plays wheel turns, drags and clicks on the EFB's pages and checks what they move: map range,
 * chart and document zoom and pan, list pages, option sliders, drop-downs and the keyboard's
 * entry. The page and the hot button under the pointer decide what a gesture acts on, so a test
 * sets the page and has a button drawn before it turns the wheel or presses. A drag is measured
 * from the anchor stored by the press, and the anchor moves along when a pan is carried out. The
 * unit is global, so pointers to a test's own objects are taken out of it again.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>

#include "efb/efb_pointer.h"
#include "efb/efb_units.h"
#include "links/manager_fields.h"
#include "state/options.h"
#include "support/efb_rig.h"

namespace {

class EfbPointer : public EfbRig {
protected:
    ChartRecord chart{};

    // The pan starts away from zero on both axes, so that scaling it gives a visible change.
    void show_chart(double zoom, double fit_zoom) {
        chart = ChartRecord{};
        chart.zoom = zoom;
        chart.fit_zoom = fit_zoom;
        chart.pan_x = 40.0;
        chart.pan_y = -20.0;
        unit().chart_view = &chart;
        unit().page_id = kEfbPageChartView;
    }
    // The unit points at the fixture's own chart record, which is about to be destroyed.
    void TearDown() override {
        unit().chart_view = nullptr;
        EfbRig::TearDown();
    }

    static int32_t option_i32(size_t field) {
        int32_t v;
        std::memcpy(&v, unit().manager_copy_ptr + kMgrOptions + field, sizeof v);
        return v;
    }
};

TEST_F(EfbPointer, TheWheelZoomsTheMapWithinItsRanges) {
    struct Case {
        double range;
        bool up;
        // A turn up multiplies the range by 0.75 and a turn down divides by it, held between 0.2
        // and 5: 0.25 * 0.75 = 0.1875 becomes 0.2, and 4 / 0.75 = 5.33 becomes 5.
        double after;
    } cases[] = {{1.0, true, 0.75}, {0.25, true, 0.2}, {0.2, true, 0.2}, {1.0, false, 1.0 / 0.75},
                 {4.0, false, 5.0}, {5.0, false, 5.0}};
    unit().page_id = kEfbPageMap;
    for (const Case& k : cases) {
        unit().map_range = k.range;
        wheel(0, k.up);
        EXPECT_DOUBLE_EQ(unit().map_range, k.after) << k.range << (k.up ? " up" : " down");
    }
    unit().page_id = 19;   // a page the wheel does not act on
    wheel(0, true);
    EXPECT_EQ(unit().map_range, 5.0);
}

TEST_F(EfbPointer, TheWheelZoomsAFittedChartAndScalesItsPan) {
    struct Case {
        double zoom, fit;
        bool up;
        // One notch changes the zoom by 0.025. The top is 1.0; the bottom is the fit zoom but no
        // less than 0.1, so 0.31 - 0.025 = 0.285 stops at 0.3, and 0.085 stops at 0.1 although the
        // fit is 0.05.
        double after;
    } cases[] = {{0.5, 0.3, true, 0.525}, {0.99, 0.3, true, 1.0}, {0.5, 0.3, false, 0.475},
                 {0.31, 0.3, false, 0.3}, {0.11, 0.05, false, 0.1}};
    for (const Case& k : cases) {
        show_chart(k.zoom, k.fit);
        unit().chart_redraw = 0;
        wheel(0, k.up);
        EXPECT_DOUBLE_EQ(chart.zoom, k.after) << k.zoom;
        // The pan scales by the ratio of new to old zoom: from 0.5 to 0.525 a pan of 40 becomes
        // 42.
        EXPECT_DOUBLE_EQ(chart.pan_x, 40.0 * k.after / k.zoom) << k.zoom;
        EXPECT_DOUBLE_EQ(chart.pan_y, -20.0 * k.after / k.zoom) << k.zoom;
        EXPECT_EQ(unit().chart_redraw, 1);
    }
    // A zoom of zero or below marks a chart not yet fitted. The wheel must leave it alone, because
    // the pan's scaling divides by the old zoom.
    for (double unfitted : {0.0, -1.0}) {
        for (bool up : {true, false}) {
            show_chart(unfitted, 0.3);
            wheel(0, up);
            EXPECT_EQ(chart.zoom, unfitted);
            EXPECT_EQ(chart.pan_x, 40.0);
        }
    }
}

TEST_F(EfbPointer, TheWheelPagesTheFileListsUnderThePointer) {
    unit().page_id = 26;
    unit().route_list_pages = 3;
    unit().route_list_page = 1;
    unit().panel_list_pages = 2;
    unit().panel_list_page = 2;
    // The cases run on from one another. Up goes back a page and down goes forward, each list
    // stopping at its first and last page, and a button outside both lists changes neither.
    struct Case {
        int32_t hot;
        bool up;
        int32_t route, panel;
    } cases[] = {{479, true, 1, 2}, {480, false, 2, 2}, {481, false, 3, 2}, {481, false, 3, 2},
                 {490, false, 3, 2}, {492, true, 3, 1}, {492, true, 3, 1}, {300, false, 3, 1}};
    for (const Case& k : cases) {
        drawn(0, k.hot);
        wheel(0, k.up);
        EXPECT_EQ(unit().route_list_page, k.route) << k.hot;
        EXPECT_EQ(unit().panel_list_page, k.panel) << k.hot;
    }
}

TEST_F(EfbPointer, DraggingTheMapMovesItsCentreOnlyWhenNorthUp) {
    unit().page_id = kEfbPageMap;
    unit().map_range = 1.0;
    const LatLon start{47.0, 8.0};
    struct Case {
        const char* name;
        uint8_t north_up;
        double dx, dy;
        // The map follows the pointer, so its centre goes the other way: a drag to the right moves
        // the centre west, and a drag down moves it north.
        int lat_sign, lon_sign;   // how the centre moves
    } cases[] = {{"right", 1, 100.0, 0.0, 0, -1}, {"down", 1, 0.0, 100.0, 1, 0}, {"up", 1, 0.0, -100.0, -1, 0},
                 {"less than a unit", 1, 0.5, -0.5, 0, 0}, {"heading-up", 0, 100.0, 100.0, 0, 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        unit().map_north_up = k.north_up;
        unit().map_heading = 0.0;
        unit().map_centre = start;
        press(0, 200.0, 300.0);
        drag_to(0, 200.0 + k.dx, 300.0 + k.dy);
        const LatLon c = unit().map_centre;
        auto sign = [](double d) { return d > 1e-4 ? 1 : d < -1e-4 ? -1 : 0; };   // a great circle west drifts a hair south
        EXPECT_EQ(sign(c.lat - start.lat), k.lat_sign);
        EXPECT_EQ(sign(c.lon - start.lon), k.lon_sign);
        const bool moved = k.lat_sign || k.lon_sign;
        // A drag of less than a unit leaves the anchor where it was, so the next movement is still
        // measured from the press.
        EXPECT_EQ(unit().press_x, moved ? 200.0 + k.dx : 200.0) << "the anchor follows a pan";
    }
    // A 100-unit drag at range 1 pans 100 / 295.5 / 0.9 NM.
    unit().map_north_up = 1;
    unit().map_centre = start;
    press(0, 200.0, 300.0);
    drag_to(0, 200.0, 400.0);
    // The expected distance is 0.376 NM, about 0.006 degrees of latitude, which is well above the
    // 1e-4 tolerance used for the signs.
    EXPECT_NEAR(gc_distance_nm(&start, &unit().map_centre), 100.0 / 295.5 / 0.9, 1e-6);
}

TEST_F(EfbPointer, DraggingAChartPansItByTheZoom) {
    show_chart(0.5, 0.3);
    unit().chart_image = reinterpret_cast<plat::gfx::Image>(&chart);   // any image will do
    press(0, 100.0, 100.0);
    drag_to(0, 110.0, 95.0);
    // Pan is kept in chart units, so a pointer movement is divided by the zoom: 10 / 0.5 adds 20,
    // giving 60.
    EXPECT_EQ(chart.pan_x, 40.0 + 10.0 / 0.5);
    EXPECT_EQ(chart.pan_y, -20.0 - 5.0 / 0.5);
    drag_to(0, 120.0, 95.0);   // by increments: the anchor followed
    // The second drag adds 10 / 0.5 to 60. Measured from the original press it would have added
    // 40.
    EXPECT_EQ(chart.pan_x, 80.0);
    // Without a zoom there is nothing to divide by, and the drag leaves the pan as it is.
    chart.zoom = 0.0;
    drag_to(0, 200.0, 200.0);
    EXPECT_EQ(chart.pan_x, 80.0);
    unit().chart_image = nullptr;
}

TEST_F(EfbPointer, DocumentViewsZoomAndPanOnlyAFittedPicture) {
    uint8_t picture = 0;
    struct Case {
        double zoom;
        bool shown;   // the page picture is loaded
        double zoom_after_wheel, pan_x_after_drag;
    } cases[] = {{0.5, true, 0.525, 40.0 + 10.0 / 0.525}, {0.0, true, 0.0, 40.0}, {0.5, false, 0.5, 40.0}};
    // The same three cases must hold on each of these document pages: a fitted picture zooms and
    // pans, while a zoom of zero or a picture not loaded blocks both.
    for (int32_t page : {47, 50, 51, 53}) {
        for (const Case& k : cases) {
            unit().page_id = page;
            unit().doc_state = 2;
            unit().doc_picture = k.shown ? reinterpret_cast<plat::gfx::Image>(&picture) : nullptr;
            unit().doc_zoom = k.zoom;
            unit().doc_fit_page_zoom = 0.3;
            unit().doc_page_width = 2000;   // a page larger than the view: the pan limits leave these pans
            unit().doc_page_height = 3000;
            unit().doc_pan_x = 40.0;
            unit().document_redraw = 0;
            wheel(0, true);
            EXPECT_DOUBLE_EQ(unit().doc_zoom, k.zoom_after_wheel) << page;
            unit().doc_pan_x = 40.0;   // the wheel scaled the pan with the zoom
            press(0, 100.0, 100.0);
            drag_to(0, 110.0, 100.0);
            EXPECT_DOUBLE_EQ(unit().doc_pan_x, k.pan_x_after_drag) << page << " zoom " << k.zoom;
            EXPECT_EQ(unit().document_redraw, k.zoom_after_wheel != k.zoom) << page;
        }
    }
    // The picture pointer refers to a local variable, so it must not outlive the test.
    unit().doc_picture = nullptr;
}

TEST_F(EfbPointer, DocumentListsPageByWheelAndScrollBar) {
    EfbDocument second{};
    EfbDocument first{};
    first.next = &second;
    first.scope_row = 3;
    second.scope_row = 4;
    unit().doc_list = &first;
    unit().page_id = 48;
    unit().doc_scope_pages = 3;
    unit().doc_scope_page = 1;
    drawn(0, 880);
    wheel(0, false);
    EXPECT_EQ(unit().doc_scope_page, 2);
    // The old row numbers 3 and 4 belong to the page just left and have to be gone from both
    // documents in the list.
    EXPECT_EQ(first.scope_row + second.scope_row, 0) << "the rows of the new page are numbered again";
    wheel(0, true);
    wheel(0, true);
    EXPECT_EQ(unit().doc_scope_page, 1);
    // Both documents are locals, so the unit must drop the list before they go out of scope.
    unit().doc_list = nullptr;

    unit().page_id = 49;
    unit().doc_hit_pages = 4;   // 74.6 units a page from y 112.5
    unit().doc_hit_page = 1;
    drawn(0, 903);
    press(0, 30.0, 120.0);
    drag_to(0, 30.0, 250.0);
    // At y 250 the pointer is 137.5 units down the track, and 137.5 / 74.6 = 1.84 gives page 2.
    EXPECT_EQ(unit().doc_hit_page, 2);
    wheel(0, false);
    EXPECT_EQ(unit().doc_hit_page, 3);
    drawn(0, 901);   // not the hit list's scroll bar
    wheel(0, false);
    EXPECT_EQ(unit().doc_hit_page, 3);
}

TEST_F(EfbPointer, ScrollBarsGoToThePageUnderThePointer) {
    unit().page_id = 26;
    unit().route_list_pages = 4;   // 27.5 units a page from y 225
    struct Case {
        double press_y, y;
        int32_t page;
    } cases[] = {{230.0, 285.0, 2}, {230.0, 335.0, 4}, {230.0, 350.0, 3}, {230.0, 200.0, 3},
                 {250.0, 260.0, 3}, {250.0, 250.5, 3}};
    for (const Case& k : cases) {
        unit().route_list_page = 3;
        drawn(0, 479);   // the thumb: the arrows beside it page on the press itself
        press(0, 30.0, k.press_y);
        drag_to(0, 30.0, k.y);
        EXPECT_EQ(unit().route_list_page, k.page) << k.press_y << " to " << k.y;
    }
    EXPECT_EQ(efb_scroll_bar_page(300.0, 225.0, 110.0, 0), 0) << "a list without pages has no page";
}

TEST_F(EfbPointer, SlidersSetTheirOptionsInTheUnitsCopy) {
    struct Case {
        int32_t page, hot;
        double x;
        int32_t value;
    } cases[] = {
        {28, 518, 90.0, 0},   {28, 518, 210.0, 50},  {28, 518, 400.0, 100}, {28, 521, 155.0, 25},
        {28, 522, 320.0, 100}, {28, 523, 100.0, 0},  {28, 519, 90.0, 200},  {28, 519, 210.0, 850},
        {28, 519, 400.0, 1500}, {33, 617, 50.0, 50}, {33, 617, 210.0, 100}, {33, 617, 400.0, 150},
    };
    for (const Case& k : cases) {
        unit().page_id = k.page;
        unit().options_changed = 0;
        slider_drawn(0, 100.0f);
        drawn(0, k.hot);
        press(0, 150.0, 200.0);
        drag_to(0, k.x, 200.0);
        int32_t v = 0;
        switch (k.hot) {
        case 518: v = option_i32(offsetof(Options, ScreenFPS)); break;
        case 519: v = option_i32(offsetof(Options, JoystickSensitivity)); break;
        case 521: v = option_i32(offsetof(Options, SoundVolumeCockpitBackground)); break;
        case 522: v = option_i32(offsetof(Options, SoundVolumePanelAural)); break;
        case 523: v = option_i32(offsetof(Options, SoundVolumeMisc)); break;
        // This option is a single byte; reading four bytes as for the others would mix in its
        // neighbours.
        default: v = unit().manager_copy_ptr[kMgrOptions + offsetof(Options, GPWS_Sensitivity)]; break;
        }
        EXPECT_EQ(v, k.value) << k.hot << " at " << k.x;
        EXPECT_EQ(unit().options_changed, 1);
    }
    unit().manager_copy_ptr = nullptr;   // no copy to write: only the change is marked
    unit().page_id = 28;
    drawn(0, 518);
    drag_to(0, 300.0, 200.0);
    EXPECT_EQ(unit().options_changed, 1);
}

TEST_F(EfbPointer, ASecondClickClosesADropDownAndAnyOtherClickClosesAll) {
    struct Case {
        int32_t button;
        int32_t open;   // the flag open afterwards, 0 none
    } cases[] = {{83, 1}, {83, 0}, {83, 1}, {114, 2}, {652, 9}, {652, 0}, {196, 8}, {5, 0}};
    // The state carries over from case to case: 83 opens, closes and reopens flag 1, then 114
    // opens flag 2 and must close flag 1. Button 5 has no drop-down and closes whatever is open.
    for (const Case& k : cases) {
        click(0, k.button);
        for (int32_t f = 0; f < kEfbDropdowns; ++f)
            EXPECT_EQ(unit().dropdown_open[f], f + 1 == k.open) << k.button << " flag " << f + 1;
    }
}

TEST_F(EfbPointer, AClickOnTheKeyboardNeverCommitsTheEntry) {
    struct Case {
        const char* name;
        double y;
        int32_t overlay;
        bool committed;
    } cases[] = {{"on the keyboard", 450.0, 0, false}, {"above it", 300.0, 0, true},
                 {"depth dialog open", 300.0, 1, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        unit().entry_field = 7;
        unit().overlay_id = k.overlay;
        keyboard_shown(0, 400);
        click(0, -1, 100.0, k.y);   // off the buttons: a key keeps the entry open whatever the position
        EXPECT_EQ(unit().entry_field, k.committed ? 0 : 7);
        EXPECT_EQ(unit().keyboard_flag, k.committed ? 0 : 1);
    }
}

TEST_F(EfbPointer, AClickArmsItsButtonsDelayedAction) {
    struct Case {
        int32_t button, count;
    } cases[] = {{0, 5}, {150, 10}, {245, 10}, {246, 5}, {925, 5}};
    for (const Case& k : cases) {
        click(0, k.button);
        EXPECT_EQ(unit().pressed_button, k.button);
        EXPECT_EQ(unit().press_count[k.button], k.count) << k.button;
    }
}

TEST_F(EfbPointer, IdsOutsideTheButtonTableIndexNothing) {
    int32_t counts[kEfbButtonCount];
    std::memcpy(counts, unit().press_count, sizeof counts);
    for (int32_t hot : {-1, 926, 100000, INT32_MIN, INT32_MAX}) {
        click(0, hot);
        // The whole table is compared, so a count written to the wrong button would show as well.
        EXPECT_EQ(std::memcmp(counts, unit().press_count, sizeof counts), 0) << hot;
    }
    // Twelve frames outlast the longest delay of 10, so an action armed by mistake would have
    // changed the page by now.
    frames(12);   // nothing is pending
    EXPECT_EQ(unit().page_id, kEfbPageMainMenu);
    // Unit numbers out of range leave nothing to compare; the calls just have to return without
    // touching memory outside the units.
    for (int32_t u : {-1, 2, 1000}) efb_handle_click(u, 0, int32_t(plat::kMouseLeftSingle));
}

TEST_F(EfbPointer, AUnitOffOrInStandbyTakesNoClick) {
    for (int step = 0; step < 2; ++step) {
        if (step == 0) unit().screen_off = 1;
        else efb_power_toggle(&unit());
        // Button 83 opens flag 1 on a working unit, so a flag still at 0 shows that the click was
        // ignored.
        click(0, 83);
        EXPECT_EQ(unit().dropdown_open[0], 0);
        // Standby is lifted so that the second pass depends on the power switch alone.
        unit().screen_off = 0;
    }
}

}  // namespace
