// The route layer of a map: the lists' computed paths with their pens, the waypoints with names, constraints
// and times, the profile markers, and the route ends' runways or airports. The ND draws it at full size; the
// wide PFD's map area at 0.8 with its smaller font. The route lists may be freed by EXEC on the simulator's
// thread, so the layer is gathered into a scene under the state lock and drawn from the scene after.
#pragma once
#include <cstdint>
#include <vector>

#include "displays/du_draw_kit.h"
#include "platform/gfx.h"

namespace nd {

struct Frame;

// What the two maps draw differently.
struct RouteLook {
    float scale;          // symbol sizes against the ND's
    float em;             // label font
    float time_dy;        // the time line below the line above it
    bool step_climbs;     // S/C markers
    bool airport_ranges;  // the airport symbol from 80 NM and no runway below 5 NM; else always the runway
    double runway_width_nm;   // 0: the ND's four map units at its range
};
extern const RouteLook kNdRouteLook;
extern const RouteLook kPfdRouteLook;

// Route pen patterns, in pen widths.
enum RoutePattern : uint8_t { kPatternSolid, kPattern8_3, kPattern4_3, kPattern10_3_3_3, kPattern7_2, kPattern5_5 };

struct RouteItem {
    enum Kind : uint8_t { kLine, kArc, kCircle, kStar, kText } kind;
    uint8_t colour;    // palette entry
    uint8_t pattern;   // RoutePattern
    float width;
    float v[5];        // line x1 y1 x2 y2; arc cx cy r start sweep; circle x y diameter; star x y size; text x y
    int32_t align;     // text
    char text[24];
};

struct RouteView {
    int32_t unit, panel, irs, half, format;
    bool lines;    // the route paths and waypoints
    bool extras;   // the profile markers and the route ends
    bool pfd_window;   // symbols only inside the PFD's map window, else inside the frame's margin
    float x_offset;    // the PFD's x offset
};

// The lists drawn by slot (a later one over an earlier one); -1 none.
void route_slot_lists(int32_t active, bool shows_rte1, bool rte1_mod, bool rte2_mod, int32_t out[4]);
// A time in seconds of the day as a clock shows it: whole days off, while 86400 itself stays 24:00.
int64_t route_clock_seconds(int64_t t);
// The current UTC time of day in whole seconds.
int64_t route_utc_now();

// Takes the state lock for the gathering only.
void route_scene_collect(const RouteView& view, const RouteLook& look, std::vector<RouteItem>* scene);
void route_scene_draw(DuDrawKit& kit, const std::vector<RouteItem>& scene, const RouteLook& look);

// The ND's step: the scene gathered under the state lock with the call's copy, then drawn from the copy.
void collect_route(const Frame& f, std::vector<RouteItem>* scene);
void draw_route(Frame& f);

}  // namespace nd
