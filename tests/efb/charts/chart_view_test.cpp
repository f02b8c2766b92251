/*
 * Tests the chart view page by drawing it or clicking its buttons, then reading what the unit
 * holds and what was recorded. A test adds picture records, picks one through chart_view_number,
 * and calls draw() or click(). Drawing a page fits the picture, paints it into the chart layer and
 * sets the button states. The layer's own drawing is recorded apart from the screen's, so a test
 * can tell a repainted picture from a layer that was merely copied. The unit's flags carry over
 * from one draw to the next, which several tests depend on.
 */
#include <cmath>

#include "efb/apps/charts/chart_clicks.h"
#include "efb/apps/charts/chart_tools.h"
#include "efb/charts/chart_screen_fixture.h"
#include "efb/efb_docs.h"
#include "efb/efb_main_homes.h"
#include "efb/efb_test_util.h"

namespace chart_view_test {

namespace gfx = plat::gfx;

class ChartView : public ChartScreenTest {
protected:
    void SetUp() override {
        ChartScreenTest::SetUp();
        u.screen_dc = dc;
        efb_unit_create_surfaces(&u);
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
        // null layer dc.
        ASSERT_NE(u.chart_surface.dc, nullptr);
        gfx::dc_start_recording(u.chart_surface.dc);
        u.page_id = kEfbPageChartView;
        u.chart_view_slot = 0;
        u.chart_drawn_brightness = 1.0;
    }
    ChartRecord* picture_chart(int order, int w, int h, bool clip = true, bool night = false) {
        char index[16];
        std::snprintf(index, sizeof index, "%02d-1", order);
        ChartRecord* r = add(0, index, order, kChartAirport, clip);
        const auto png = png_bytes(w, h, 0xFF808080);
        r->day_image = gfx::image_from_memory(png.data(), png.size());
        if (night) r->night_image = gfx::image_from_memory(png.data(), png.size());
        // A clip chart starts at zoom -1 and a preview at 0. Neither is a real scale: the draw
        // that shows the picture replaces it with the fitted zoom.
        r->zoom = r->fit_zoom = clip ? -1.0 : 0.0;
        return r;
    }
    int layer_draws() {
        int n = 0;
        // Taking the records also empties them, so a call counts only the pictures drawn since the
        // call before.
        for (const auto& r : gfx::dc_take_records(u.chart_surface.dc)) n += r.op == "image";
        return n;
    }
    void click(int id) {
        EfbClickOutcome out;
        efb_click_charts(&u, id, &out);
    }
};

TEST_F(ChartView, FitsByRotationAndRedrawsTheLayerOnlyWhenTheViewChanged) {
    ChartRecord* r = picture_chart(0, 1700, 2200);
    u.chart_view_number = 0;
    draw();
    // The fit is the smaller of the two side ratios: 471 / 2200 = 0.2141 by height against 447 /
    // 1700 = 0.2629 by width.
    EXPECT_NEAR(r->zoom, 0.2141, 5e-5);
    EXPECT_EQ(r->fit_zoom, r->zoom);
    EXPECT_EQ(layer_draws(), 1);
    EXPECT_EQ(u.chart_redraw, 0);
    EXPECT_EQ(u.chart_view, r);
    draw();
    EXPECT_EQ(layer_draws(), 0) << "a clean layer is only copied";
    u.brightness = 0.8;
    efb_unit_set_colours(&u);
    draw();
    draw();
    EXPECT_EQ(layer_draws(), 1) << "a brightness change redraws it once";
    // Turned a quarter, the portrait chart is fitted by its height across the screen.
    click(298);
    // Back to -1, so that the next draw fits the chart anew for the quarter turn.
    r->zoom = -1;
    draw();
    EXPECT_EQ(u.chart_rotation, 90);
    EXPECT_NEAR(r->zoom, 447.0 / 2200.0, 1e-9);
    EXPECT_NEAR(r->zoom, 0.2032, 5e-5);
    // A landscape chart turned a quarter is held by the view's height.
    EXPECT_NEAR(chart_fit_zoom(2200, 1700, 90), 471.0 / 2200.0, 1e-12);
    EXPECT_EQ(chart_fit_zoom(0, 1700, 0), 0.0);
}

TEST_F(ChartView, NightWithoutItsPictureShowsLoadingAndTheButtonsFollowTheMode) {
    ChartRecord* r = picture_chart(0, 400, 500);
    u.chart_view_number = 0;
    u.chart_night = 1;
    draw();
    EXPECT_TRUE(has_text("LOADING CHART..."));
    EXPECT_EQ(u.chart_view, r);
    EXPECT_EQ(u.chart_image, nullptr);
    // The redraw flag stays up while the picture is missing, so a later draw still has the layer
    // to paint.
    EXPECT_EQ(u.chart_redraw, 1);
    u.chart_night = 0;
    draw();
    EXPECT_TRUE(has_text("KSEA AIRPORT CHARTS"));
    EXPECT_TRUE(has_text("CHART (KSEA)"));
    EXPECT_TRUE(has_text("1 / 1"));
    EXPECT_EQ(u.button_state[301], 2) << "one chart in the clip: CYCLE VIEW disabled";
    EXPECT_EQ(u.button_state[297], 0) << "the menu hidden";
    click(295);
    draw();
    // State 0 is hidden, 1 shown and usable, 2 shown but disabled; the click on 295 opened the
    // menu.
    EXPECT_EQ(u.button_state[297], 1);
    EXPECT_EQ(u.button_state[299], 2) << "at its fitted zoom";
    EXPECT_TRUE(has_text("NIGHT"));
    EXPECT_EQ(u.button_state[294], 0);
}

TEST_F(ChartView, APreviewIsFittedAndCountsItsCategoryAndNoChartMeansAnEmptyPage) {
    for (int i = 0; i < 12; ++i) picture_chart(i, 300, 400, false);
    u.chart_clip_edit = 1;
    u.chart_type = kChartCategoryAll;
    // Chart numbers count from 0 and the label from 1, so 7 reads as 8 / 12.
    u.chart_view_number = 7;
    draw();
    EXPECT_TRUE(has_text("8 / 12"));
    EXPECT_TRUE(has_text("PREVIEW CHART (KSEA)"));
    ChartRecord* shown = u.chart_view;
    ASSERT_NE(shown, nullptr);
    EXPECT_GT(shown->zoom, 0.0) << "a preview at zoom 0 is fitted";
    EXPECT_EQ(u.button_state[294], 1);
    EXPECT_EQ(u.chart_current, shown);
    EXPECT_TRUE(has_text("ADD TO"));
    click(294);
    EXPECT_EQ(shown->clip_mark, 1);
    // Neither slot 6, order -1 nor slot -1 leads to a chart. The page must then clear the buttons
    // and both chart pointers, which the preview above left set.
    for (const auto& [slot, order] : {std::pair{6, 0}, {0, -1}, {-1, 0}}) {
        u.chart_view_slot = slot;
        u.chart_view_number = order;
        draw();
        int shown_buttons = 0;
        for (uint8_t s : u.button_state) shown_buttons += s != 0;
        EXPECT_EQ(shown_buttons, 0) << slot << " " << order;
        EXPECT_EQ(u.chart_view, nullptr);
        EXPECT_EQ(u.chart_current, nullptr);
    }
}

TEST_F(ChartView, TheLayerShowsThePartOfThePictureTheViewAsks) {
    ChartRecord* r = picture_chart(0, 894, 1182, true, true);
    r->zoom = r->fit_zoom = 1.0;
    r->pan_x = 10;
    u.chart_view_number = 0;
    u.chart_redraw = 1;
    u.brightness = 0.5;
    // Equal to the current brightness, so the raised redraw flag alone asks for the repaint.
    u.chart_drawn_brightness = 0.5;
    u.chart_night = 1;
    draw();
    const auto layer = gfx::dc_take_records(u.chart_surface.dc);
    const auto it = std::find_if(layer.begin(), layer.end(), [](const gfx::DrawRecord& d) { return d.op == "image"; });
    ASSERT_NE(it, layer.end());
    // 0.35 * 255 = 89.25, which becomes 89 in the top byte of the colour.
    EXPECT_EQ((it->argb >> 24) & 0xff, 89u) << "night at brightness 0.5: alpha 0.35";
    EfbSourceRect src{};
    ASSERT_TRUE(efb_image_source_rect(894, 1182, 1.0, 10, 0, 0, &src));
    // Without a pan the part starts a quarter into the picture, at 894 / 4 = 223.5 and 1182 / 4 =
    // 295.5. The pan of 10 is taken off x.
    EXPECT_DOUBLE_EQ(src.x, 213.5);
    EXPECT_DOUBLE_EQ(src.y, 295.5);
    // The picture drawn into nothing: no layer, no record or picture.
    efb_draw_chart_image(&u, nullptr, u.chart_image);
    efb_draw_chart_image(&u, r, nullptr);
}

TEST_F(ChartView, CycleShowsTheNextClipChartFromTheHeadAgain) {
    picture_chart(0, 300, 400);
    ChartRecord* second = picture_chart(1, 300, 400);
    // Outside the clip, so CYCLE must pass it over and go back to chart 0 after the second one.
    add(0, "30-1", 2, kChartAirport, false);
    u.chart_view_number = 0;
    click(301);
    EXPECT_EQ(u.chart_view_number, second->number);
    click(301);
    EXPECT_EQ(u.chart_view_number, 0) << "past the last clip chart: from the head";
    u.chart_rotation = 180;
    u.chart_menu_shown = 1;
    click(301);
    EXPECT_EQ(u.chart_rotation, 0);
    EXPECT_EQ(u.chart_menu_shown, 0);
    for (int k = 0; k < 4; ++k) click(298);
    EXPECT_EQ(u.chart_rotation, 0) << "ROTATE four times";
}

}  // namespace chart_view_test
