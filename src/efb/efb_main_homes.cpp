#include "efb/efb_main_homes.h"

#include <cmath>
#include <numbers>

#include "efb/efb_units.h"

namespace {
constexpr double kNorthUpCentreY = 295.5;
constexpr double kHeadingUpCentreY = 394.0;
constexpr double kScaleFill = 0.9;   // the range's distance lies this share of the way to the top
constexpr double kOffScreen = -100.0;
}  // namespace

EfbPoint* efb_map_project(EfbPoint* out, const LatLon* centre, double range, uint8_t north_up, const LatLon* point) {
    if (!out) return out;
    if (!centre || !point || !latlon_valid(point) || !(range > 0.0)) {
        *out = EfbPoint{kOffScreen, kOffScreen};
        return out;
    }
    const double d = gc_distance_nm(centre, point);
    const double b = gc_initial_course(centre, point) / 180.0 * std::numbers::pi;
    const double r = north_up ? kNorthUpCentreY : kHeadingUpCentreY;
    out->x = kEfbScreenWidth / 2.0 + std::sin(b) * r * kScaleFill * d / range;
    out->y = r - std::cos(b) * r * kScaleFill * d / range;
    return out;
}

void efb_draw_video_pictures(EfbUnit*) {}

void efb_click_app_buttons(EfbUnit*, int32_t, EfbClickOutcome*) {}
