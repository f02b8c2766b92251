// What the TERMINAL CHARTS pages draw with: the tools made for one draw from the unit's palette, the texts'
// anchors, the category pictograms, and the pages' own renderers, which efb_draw_charts dispatches to.
#pragma once
#include <cstdint>

#include "efb/efb_screen.h"
#include "platform/gfx.h"

struct EfbUnit;
struct ChartRecord;

// The application's pages besides the list (11) and the view (13), which the framework names.
enum ChartPage : int32_t { kChartPageRouteSetup = 9, kChartPageUtilities = 14, kChartPageNearest = 15 };

// The frame's tools and the charts' own: the 16 px font, the light-grey pictogram fill and the 1-unit pens.
struct ChartTools : EfbDrawTools {
    EfbUnit* u;
    plat::gfx::Font f16;
    plat::gfx::Brush light;
    plat::gfx::Pen black1, white1, grey2;
};

enum ChartAlign : int32_t { kChartLeft, kChartCentre, kChartRight };
void chart_text(const ChartTools& t, const char* text, plat::gfx::Font font, float x, float y, int32_t align,
                plat::gfx::Brush brush);
// The category's figure in a light-grey square of `side` units at (x, y) (figures scaled from 20.8).
void chart_category_box(const ChartTools& t, int32_t category, float x, float y, float side);
// The pointer within the box, edges included.
bool chart_pointer_in(const EfbUnit& u, float x, float y, float w, float h);
// A page-drawn hit box: usable, hot (outlined white) under the pointer.
void chart_hit_box(const ChartTools& t, int32_t id, float x, float y, float w, float h);
// The box's fill: dark green while its id's press flash runs, else grey.
void chart_face(const ChartTools& t, int32_t id, float x, float y, float w, float h, bool may_flash);

void chart_draw_route_setup(const ChartTools& t);   // page 9
void chart_draw_list(const ChartTools& t);          // page 11
void chart_draw_view(const ChartTools& t);          // page 13
void chart_draw_utilities(const ChartTools& t);     // page 14
void chart_draw_nearest(const ChartTools& t);       // page 15

// The slot's record of the order; null when none.
ChartRecord* chart_by_order(EfbUnit& u, int32_t slot, int32_t order);
// The chart list's mode lists the record: the clip in clip mode, else the chosen category (5 every one).
bool chart_listed(const EfbUnit& u, const ChartRecord& c);
// Whether the list shows by category (editing the clip, or the quick-use list).
bool chart_by_category(const EfbUnit& u);

// Draws the chart picture into the unit's chart layer when it is marked for redraw (ChartRecord's zoom and pan,
// the unit's rotation, night dimming) and clears the mark.
void efb_draw_chart_image(EfbUnit* unit, ChartRecord* record, plat::gfx::Image image);
// The zoom that fits a w x h picture into the view between the bands at the rotation.
double chart_fit_zoom(double w, double h, int32_t rotation);
