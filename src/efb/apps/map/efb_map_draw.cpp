/*
 * Draws a unit's loaded airport map for one frame. efb_draw_airport_map makes the pens, brushes
 * and fonts, fills a View with the centre, range and scale, and passes both to the layer
 * functions, which paint from the aprons up to the aircraft and its ring. Positions reach the
 * screen through efb_map_project, which turns course and distance from the map centre into
 * design-screen pixels. The layers share pens, the clip and the transform, so a function that
 * changes one for its own use must put it back for the next.
 */
#include "efb/apps/map/efb_map.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "base/geodesy.h"
#include "base/units.h"
#include "efb/efb_main_homes.h"
#include "efb/efb_page_homes.h"
#include "efb/efb_units.h"
#include "efb/efb_screen.h"
#include "sim/magvar.h"
#include "systems/map_display_records.h"

namespace gfx = plat::gfx;

namespace {

// The map centre's height on the screen, which also serves as the scale's base: with 0.9 of it for
// the range, a 1 NM north-up map has 265.95 pixels to the mile. The heading-up centre lies lower
// and leaves more map ahead.
constexpr double kNorthUpCentreY = 295.5;
constexpr double kHeadingUpCentreY = 394.0;
constexpr double kScaleFill = 0.9;   // the range's distance lies this share of the way to the top
// Both coordinates of a point that cannot be projected, outside the screen's top left corner.
constexpr double kOffScreen = -100.0;
constexpr double kFallbackRange = 0.2;
constexpr double kDiagonal = 740.0;   // past the 447 x 591 screen's diagonal from any point on it

constexpr float kClipTop = 43.0f, kClipHeight = 529.0f;
// The limits are inclusive: a layer is left out only once the range is greater than its value.
constexpr double kLabelsBelowNm = 2.5, kHelipadsBelowNm = 1.0, kParkingsBelowNm = 0.5, kNamesBelowNm = 3.0;
constexpr double kHoldBarCode2Nm = 2.0, kHoldBarCode4Nm = 3.0;
constexpr int32_t kHoldShortNear = 2, kHoldShortFar = 4;
enum : int32_t { kTaxiwayPaved = 1, kTaxiwayPath = 4, kTaxiwayRunway = 6 };
enum : int32_t { kParkingGate = 8, kParkingLast = 10 };
constexpr double kChevronStep = 15.0, kChevronDepth = 7.5;
constexpr double kRingImperialNm = 0.1645788334431447;   // 1000 ft
constexpr double kRingMetricNm = 0.16198704103671707;    // 300 m
constexpr double kMinNameLength = 20.0;
constexpr float kPenWidth = 2.0f, kWidePen = 4.0f;

bool valid(const LatLon& p) { return latlon_valid(&p); }

double metres_to_nm(double m) { return m / kMetresPerNm; }

// 1 at 0.25 NM, 2 at 0.5, 4 at 1, 8 at 2.5, 16 at 5: the closed-runway crosses' spacing shrinks with it.
double range_factor(double r) {
    if (r <= 0.5) return (r - 0.25) * 4.0 + 1.0;
    if (r <= 1.0) return (r - 0.5) * 4.0 + 2.0;
    if (r <= 2.5) return (r - 1.0) / 1.5 * 4.0 + 4.0;
    return (r - 2.5) / 2.5 * 8.0 + 8.0;
}

// The runway number's distance beyond the runway's end, metres.
double label_offset_m(double r) {
    if (r <= 0.5) return 175.0 / (8.0 - 16.0 * (r - 0.25));
    if (r <= 1.0) return 175.0 / (4.0 - 4.0 * (r - 0.5));
    return 175.0 / (2.0 - (r - 1.0) / 1.5);
}

// The frame's tools and the map's own pens, fills and fonts.
struct MapTools : EfbDrawTools {
    float sx, sy;   // the frame's scale from the design screen
    gfx::Pen thin_white, amber, grey_pen, taxiway, runway, centreline;
    gfx::Brush amber_fill, magenta;
    gfx::Font font14, font16;
};

MapTools make_tools(gfx::Graphics g, const EfbUnit& u) {
    const auto c = [&u](int32_t slot) { return efb_colour_argb(u, slot); };
    MapTools t{};
    t.g = g;
    // This fills the inherited tools, among them the font family that the two fonts below are made
    // from.
    efb_draw_tools_make(t, u);
    t.sx = float(u.screen_width / kEfbScreenWidth);
    t.sy = float(u.screen_height / kEfbScreenHeight);
    t.thin_white = gfx::pen_create(c(kEfbWhite), 1.0f);
    t.amber = gfx::pen_create(c(kEfbAmber), kPenWidth);
    t.grey_pen = gfx::pen_create(c(kEfbDarkGrey), kPenWidth);
    t.taxiway = gfx::pen_create(c(kEfbGrey), kPenWidth);
    gfx::pen_set_caps(t.taxiway, gfx::kCapRound);
    t.runway = gfx::pen_create(c(kEfbPaleGrey), kPenWidth);
    t.centreline = gfx::pen_create(c(kEfbDarkGrey), kPenWidth);
    const float dash[] = {10.0f, 20.0f};
    gfx::pen_set_dash(t.centreline, dash, 2);
    t.amber_fill = gfx::brush_solid(c(kEfbAmber));
    t.magenta = gfx::brush_solid(c(kEfbMagenta));
    t.font14 = gfx::font_create(t.family, 14.0f);
    t.font16 = gfx::font_create(t.family, 16.0f);
    return t;
}

// The map's own objects go first and the shared frame tools last, as the fonts were made from the
// family held there.
void release_tools(MapTools& t) {
    for (gfx::Pen p : {t.thin_white, t.amber, t.grey_pen, t.taxiway, t.runway, t.centreline}) gfx::pen_delete(p);
    for (gfx::Brush b : {t.amber_fill, t.magenta}) gfx::brush_delete(b);
    gfx::font_delete(t.font14);
    gfx::font_delete(t.font16);
    efb_draw_tools_release(t);
}

// Back to the frame's scale after a rotated element.
void frame_transform(const MapTools& t) {
    gfx::reset_transform(t.g);
    gfx::scale_transform(t.g, t.sx, t.sy);
}

void rotated_at(const MapTools& t, EfbPoint at, double degrees) {
    // The move comes before the turn, so that what follows is drawn around `at` as its origin.
    gfx::translate_transform(t.g, float(at.x), float(at.y));
    gfx::rotate_transform(t.g, float(degrees));
}

void line(const MapTools& t, gfx::Pen pen, EfbPoint a, EfbPoint b) {
    gfx::draw_line(t.g, pen, float(a.x), float(a.y), float(b.x), float(b.y));
}

// A name as a black-outlined cyan text, readable over any surface.
void outlined_text(const MapTools& t, const char* text, gfx::Font font, float x, float y) {
    if (!text[0]) return;
    gfx::Path p = gfx::path_create();
    if (gfx::path_add_string(p, text, font, x, y, gfx::kAlignCentre)) {
        // The outline goes first; the fill then covers the inner half of its stroke and the
        // letters keep their full shape.
        gfx::draw_path(t.g, t.background_pen, p);
        gfx::fill_path(t.g, t.cyan, p);
    }
    gfx::path_delete(p);
}

struct View {
    const EfbUnit* u;
    LatLon centre;
    double range;
    uint8_t north_up;
    double px_per_nm;   // on the screen
    double turn;        // the heading-up map's turn of runway marks and labels, 0 north-up
    EfbPoint project(const LatLon& p) const {
        EfbPoint out;
        efb_map_project(&out, &centre, range, north_up, &p);
        return out;
    }
    double pixels(double metres) const { return metres_to_nm(metres) * px_per_nm; }
};

void draw_aprons(const MapTools& t, const View& v) {
    // The list has two directions: next_apron leads to the next polygon, next_corner along one
    // polygon's outline, and the apron's own record is its first corner.
    for (const MapApronPoint* a = v.u->map_data.apron_list; a; a = a->next_apron) {
        gfx::Path p = gfx::path_create();
        gfx::path_start_figure(p);
        EfbPoint last{};
        bool first = true;
        for (const MapApronPoint* c = a; c; c = c->next_corner) {
            const EfbPoint q = v.project(LatLon{c->lat, c->lon});
            if (!first) gfx::path_add_line(p, float(last.x), float(last.y), float(q.x), float(q.y));
            last = q;
            first = false;
        }
        gfx::path_close_figure(p);
        // The apron is painted by clipping the whole screen to its outline. The clip must then
        // return to the map's band, or the next apron would be cut to its overlap with this one.
        if (gfx::intersect_clip_path(t.g, p)) {
            gfx::fill_rectangle(t.g, t.grey, 0.0f, 0.0f, float(kEfbScreenWidth), float(kEfbScreenHeight));
            gfx::set_clip_rect(t.g, 0.0f, kClipTop, float(kEfbScreenWidth), kClipHeight);
        }
        gfx::path_delete(p);
    }
}

bool hold_bar_shown(int32_t code, double range) {
    return (code == kHoldShortNear && range <= kHoldBarCode2Nm) || (code == kHoldShortFar && range <= kHoldBarCode4Nm);
}

void hold_bar(const MapTools& t, const View& v, const LatLon& at, double course, double width_m) {
    // The bar crosses the taxiway at right angles, reaching half the width to each side of the end
    // point.
    const double half = metres_to_nm(width_m) / 2.0;
    const LatLon a = gc_destination(&at, course - 90.0, half), b = gc_destination(&at, course + 90.0, half);
    gfx::pen_set_width(t.amber, kWidePen);
    line(t, t.amber, v.project(a), v.project(b));
    gfx::pen_set_width(t.amber, kPenWidth);
}

void draw_taxiways(const MapTools& t, const View& v) {
    for (const MapTaxiway* w = v.u->map_data.taxiway_list; w; w = w->next) {
        const LatLon s{w->start_lat, w->start_lon}, e{w->end_lat, w->end_lon};
        if (!valid(s) || !valid(e)) continue;
        gfx::Pen pen = w->type == kTaxiwayPaved || w->type == kTaxiwayPath ? t.taxiway
                       : w->type == kTaxiwayRunway                         ? t.runway
                                                                           : nullptr;
        // Other types get no surface, yet their hold bars are still drawn below.
        if (pen) {
            // Round caps close the gaps where segments meet at an angle. They are set on each use
            // because the runway pen is also used with flat caps.
            gfx::pen_set_caps(pen, gfx::kCapRound);
            gfx::pen_set_width(pen, float(std::max(v.pixels(w->width), 0.0)));
            line(t, pen, v.project(s), v.project(e));
            gfx::pen_set_width(pen, kPenWidth);
        }
        const double course = gc_initial_course(&s, &e);
        if (hold_bar_shown(w->start_hold_short, v.range)) hold_bar(t, v, s, course, w->width);
        if (hold_bar_shown(w->end_hold_short, v.range)) hold_bar(t, v, e, course, w->width);
    }
}

void draw_taxiway_names(const MapTools& t, const View& v) {
    if (v.range > kNamesBelowNm) return;
    for (const MapTaxiway* w = v.u->map_data.taxiway_list; w; w = w->next) {
        // A paved taxiway without a name passes here, but outlined_text draws nothing for an empty
        // string.
        if (w->type != kTaxiwayPaved && !(w->type == kTaxiwayPath && w->name[0])) continue;
        const LatLon s{w->start_lat, w->start_lon}, e{w->end_lat, w->end_lon};
        if (!valid(s) || !valid(e)) continue;
        const EfbPoint a = v.project(s), b = v.project(e);
        // Written as a negated comparison so that a length that is not a number is skipped too.
        if (!(std::hypot(b.x - a.x, b.y - a.y) > kMinNameLength)) continue;
        const LatLon mid = gc_destination(&s, gc_initial_course(&s, &e), gc_distance_nm(&s, &e) / 2.0);
        const EfbPoint m = v.project(mid);
        outlined_text(t, w->name, t.font14, float(m.x), float(m.y));
    }
}

// The stretch of distances from `at`, along any line through it, that can lie on the screen: marks spaced
// along a runway or pad are laid only there, so that a huge length costs no more than the screen holds.
struct Stretch {
    double from, to;
};
Stretch on_screen(EfbPoint at, double length) {
    // Measured from the screen's middle, which no screen point is farther from than half the
    // diagonal. A mark 1000 pixels away on a 5000 pixel runway is thus laid only from 260 to 1740.
    const double d = std::hypot(at.x - kEfbScreenWidth / 2.0, at.y - kNorthUpCentreY);
    return Stretch{std::max(0.0, d - kDiagonal), std::min(length, d + kDiagonal)};
}

// Overrun and blast pad beyond one end: the surface, then chevrons every 15 pixels pointing at the runway.
// `dir` is +1 for the secondary end, -1 for the primary.
void end_pad(const MapTools& t, EfbPoint end, double turn, double length_px, double w, double dir) {
    rotated_at(t, end, turn);
    gfx::pen_set_caps(t.runway, gfx::kCapFlat);
    gfx::pen_set_width(t.runway, float(std::max(w, 0.0)));
    // The caller's turn is the runway heading plus 180 degrees, so local +y runs along the
    // heading: out past the secondary end with `dir` +1, past the primary with -1.
    gfx::draw_line(t.g, t.runway, 0.0f, 0.0f, 0.0f, float(dir * length_px));
    gfx::pen_set_width(t.grey_pen, kWidePen);
    const Stretch seen = on_screen(end, length_px);
    // Rounding down to a whole step keeps the chevrons fixed to the runway end while the map
    // moves: from 260 the first is number 17, at 255. Each tip lies 7.5 pixels nearer the runway
    // than its arms.
    for (double k = std::floor(seen.from / kChevronStep); seen.to > kChevronStep * k; ++k) {
        const float y = float(dir * kChevronStep * k), tip = float(dir * (kChevronStep * k - kChevronDepth));
        gfx::draw_line(t.g, t.grey_pen, float(-w / 2.0), y, 0.0f, tip);
        gfx::draw_line(t.g, t.grey_pen, float(w / 2.0), y, 0.0f, tip);
    }
    gfx::pen_set_width(t.grey_pen, kPenWidth);
    frame_transform(t);
}

void closed_crosses(const MapTools& t, EfbPoint centre, double turn, double half_px, double w, double range) {
    // Spacing and half height shrink together: 60 and 15 pixels at 0.25 NM, 15 and 3.75 at 1 NM.
    const double f = range_factor(range), s = 60.0 / f, h = 15.0 / f;
    // A step of zero would never end the loops below, and an infinite one would spoil their start.
    if (!(s > 0.0) || !std::isfinite(s)) return;
    rotated_at(t, centre, turn);
    gfx::pen_set_width(t.amber, kWidePen);
    const Stretch seen = on_screen(centre, half_px);
    const auto cross = [&](double p) {
        gfx::draw_line(t.g, t.amber, float(-w / 2.0), float(p + h), float(w / 2.0), float(p - h));
        gfx::draw_line(t.g, t.amber, float(-w / 2.0), float(p - h), float(w / 2.0), float(p + h));
    };
    const double first = std::floor(seen.from / s) * s;
    // Crosses run from the centre outwards, and one is drawn only if it ends before the runway
    // does. With a half length of 150 pixels at 0.25 NM they lie at 0, 60 and 120, and likewise on
    // the other side.
    for (double p = first; seen.to > p + h; p += s) cross(p);
    for (double p = -first; p - h > -seen.to; p -= s) cross(p);
    gfx::pen_set_width(t.amber, kPenWidth);
    frame_transform(t);
}

void runway_label(const MapTools& t, EfbPoint at, double turn, const char* id, bool closed) {
    rotated_at(t, at, turn);
    gfx::Pen pen = closed ? t.amber : t.cyan_pen;
    if (closed) gfx::pen_set_width(t.amber, kWidePen);
    // Two lines and two half circles make a rounded frame 40 by 16 pixels around the origin, where
    // the number is centred.
    gfx::draw_line(t.g, pen, -12.0f, -8.0f, 12.0f, -8.0f);
    gfx::draw_line(t.g, pen, -12.0f, 8.0f, 12.0f, 8.0f);
    gfx::draw_arc(t.g, pen, -20.0f, -8.0f, 16.0f, 16.0f, 90.0f, 180.0f);
    gfx::draw_arc(t.g, pen, 4.0f, -8.0f, 16.0f, 16.0f, -90.0f, 180.0f);
    gfx::draw_string(t.g, id, t.font16, 0.0f, 0.0f, gfx::kAlignCentre, closed ? t.amber_fill : t.white);
    gfx::pen_set_width(t.amber, kPenWidth);
    frame_transform(t);
}

void draw_runways(const MapTools& t, const View& v) {
    for (const MapRunway* r = v.u->map_data.runway_list; r; r = r->next) {
        const LatLon c{r->lat, r->lon};
        // The negated comparisons drop a heading or length that is negative or not a number.
        if (!valid(c) || !(r->heading >= 0.0) || !(r->length >= 0.0)) continue;
        const double w = std::max(v.pixels(r->width), 0.0), half_nm = metres_to_nm(r->length) / 2.0;
        const LatLon e1 = gc_destination(&c, r->heading, half_nm), e2 = gc_destination(&c, r->heading, -half_nm);
        const EfbPoint pc = v.project(c), p1 = v.project(e1), p2 = v.project(e2);
        // Round caps would lengthen the runway by half its width at each end.
        gfx::pen_set_caps(t.runway, gfx::kCapFlat);
        gfx::pen_set_width(t.runway, float(w));
        gfx::pen_set_width(t.centreline, kPenWidth);
        // Each half is drawn from the centre outwards, so the centreline's dashes lie evenly about
        // the middle.
        for (EfbPoint end : {p1, p2}) {
            line(t, t.runway, pc, end);
            line(t, t.centreline, pc, end);
        }
        const double back = r->heading + 180.0 + v.turn;
        // Overrun and blast pad are drawn as one surface of their joint length.
        const double secondary_pad = r->secondary_overrun + r->secondary_blast_pad;
        const double primary_pad = r->primary_overrun + r->primary_blast_pad;
        if (r->secondary_overrun > 0.0 || r->secondary_blast_pad > 0.0) end_pad(t, p1, back, v.pixels(secondary_pad), w, 1.0);
        if (r->primary_overrun > 0.0 || r->primary_blast_pad > 0.0) end_pad(t, p2, back, v.pixels(primary_pad), w, -1.0);
        // The stretch before a displaced threshold is painted over the surface at the full runway
        // width, from the end inwards; hence the opposite signs of the two distances.
        gfx::pen_set_width(t.amber, float(w));
        if (r->secondary_offset > 0.0)
            line(t, t.amber, p1, v.project(gc_destination(&e1, r->heading, -metres_to_nm(r->secondary_offset))));
        if (r->primary_offset > 0.0)
            line(t, t.amber, p2, v.project(gc_destination(&e2, r->heading, metres_to_nm(r->primary_offset))));
        gfx::pen_set_width(t.amber, kPenWidth);
        if (r->closed) closed_crosses(t, pc, back, v.pixels(r->length) / 2.0, w, v.range);
        if (v.range > kLabelsBelowNm) continue;
        const double s = label_offset_m(v.range);
        // The label stands clear of the pad as well: for a 3000 metre runway without pads at 1 NM
        // it lies 1500 + 87.5 metres from the centre.
        const LatLon l2 = gc_destination(&c, r->heading, metres_to_nm(r->length / 2.0 + secondary_pad + s));
        const LatLon l1 = gc_destination(&c, r->heading, -metres_to_nm(r->length / 2.0 + primary_pad + s));
        runway_label(t, v.project(l2), back, r->secondary_id, r->closed);
        // The two labels are turned 180 degrees apart, so that the top of each number faces the
        // runway.
        runway_label(t, v.project(l1), r->heading + v.turn, r->primary_id, r->closed);
    }
}

void draw_helipads(const MapTools& t, const View& v) {
    if (v.range > kHelipadsBelowNm) return;
    for (const MapHelipad* h = v.u->map_data.helipad_list; h; h = h->next) {
        const LatLon at{h->lat, h->lon};
        if (!valid(at)) continue;
        const EfbPoint p = v.project(at);
        const float x = float(p.x), y = float(p.y);
        // The first corner is repeated because draw_lines does not close the figure. The symbol
        // has a fixed pixel size and stays upright however the map is turned.
        const gfx::PointF tri[] = {{x, y - 10.0f}, {x + 11.0f, y + 6.5f}, {x - 11.0f, y + 6.5f}, {x, y - 10.0f}};
        gfx::draw_lines(t.g, t.cyan_pen, tri, 4);
        gfx::draw_line(t.g, t.white_pen, x - 1.5f, y - 2.5f, x - 1.5f, y + 2.5f);
        gfx::draw_line(t.g, t.white_pen, x + 1.5f, y - 2.5f, x + 1.5f, y + 2.5f);
        gfx::draw_line(t.g, t.white_pen, x + 1.5f, y, x - 1.5f, y);
    }
}

void draw_parkings(const MapTools& t, const View& v) {
    if (v.range > kParkingsBelowNm) return;
    for (const MapParking* p = v.u->map_data.parking_list; p; p = p->next) {
        const LatLon at{p->lat, p->lon};
        if (p->type < kParkingGate || p->type > kParkingLast || !p->name[0] || !valid(at)) continue;
        const EfbPoint q = v.project(at);
        outlined_text(t, p->name, t.font14, float(q.x), float(q.y + 1.0));
    }
}

double deg_sin(double d) { return std::sin(d / 180.0 * std::numbers::pi); }
double deg_cos(double d) { return std::cos(d / 180.0 * std::numbers::pi); }

// The aircraft's heading made true when headings are magnetic.
double true_heading(const LatLon& at) {
    const double h = g_efb_aircraft.irs_heading;
    // The reverse of efb_map_project, which adds the same variation to turn a true course into a
    // magnetic one.
    return g_heading_is_magnetic ? h - magvar_at(&at) : h;
}

void draw_compass(const MapTools& t, const View& v) {
    constexpr float cx = 380.0f, cy = 80.0f;
    const double turn = v.north_up ? 0.0 : true_heading(g_efb_aircraft.position);
    const float c = float(deg_cos(turn)), s = float(deg_sin(turn));
    // North points to the left of up by the heading: at 90 degrees N stands at the left of the
    // cross and E at the top.
    gfx::draw_line(t.g, t.white_pen, cx - 20 * c, cy + 20 * s, cx + 20 * c, cy - 20 * s);
    gfx::draw_line(t.g, t.white_pen, cx - 20 * s, cy - 20 * c, cx + 20 * s, cy + 20 * c);
    for (double side : {-17.5, 17.5})
        gfx::draw_line(t.g, t.white_pen, cx - 20 * s, cy - 20 * c, cx - 12 * float(deg_sin(turn + side)),
                       cy - 12 * float(deg_cos(turn + side)));
    const struct {
        const char* letter;
        float x, y;
    } letters[] = {{"N", cx - 30 * s, cy - 30 * c}, {"S", cx + 30 * s, cy + 30 * c},
                   {"W", cx - 30 * c, cy + 30 * s}, {"E", cx + 30 * c, cy - 30 * s}};
    for (const auto& l : letters) gfx::draw_string(t.g, l.letter, t.font16, l.x, l.y, gfx::kAlignCentre, t.white);
}

EfbPoint draw_aircraft(const MapTools& t, const View& v) {
    const EfbPoint a = v.project(g_efb_aircraft.position);
    // On the heading-up map the map itself is turned, so the symbol points straight up.
    const double h = v.north_up ? true_heading(g_efb_aircraft.position) : 0.0;
    const gfx::PointF tri[] = {
        {float(a.x), float(a.y)},
        {float(a.x - 25 * deg_cos(h + 250)), float(a.y - 25 * deg_sin(h + 250))},
        {float(a.x - 25 * deg_cos(h + 290)), float(a.y - 25 * deg_sin(h + 290))},
    };
    gfx::fill_polygon(t.g, t.magenta, tri, 3);
    gfx::draw_polygon(t.g, t.thin_white, tri, 3);
    return a;
}

void draw_ring(const MapTools& t, const View& v, EfbPoint a) {
    const bool feet = v.u->settings.distance_unit == 1;
    const double r = v.px_per_nm * (feet ? kRingImperialNm : kRingMetricNm);
    const float x = float(a.x), y = float(a.y), rf = float(r);
    gfx::draw_ellipse(t.g, t.white_pen, x - rf, y - rf, 2 * rf, 2 * rf);
    const float half = feet ? 25.0f : 18.0f;
    // The background patch breaks the circle at its rightmost point so that the label can be read
    // there.
    gfx::fill_rectangle(t.g, t.background, x + rf - half, y - 10.0f, 2 * half, 18.0f);
    gfx::draw_string(t.g, feet ? "1000ft" : "300m", t.font16, x + rf, y, gfx::kAlignCentre, t.white);
}

}  // namespace

EfbPoint* efb_map_project(EfbPoint* out, const LatLon* centre, double range, uint8_t north_up, const LatLon* point) {
    if (!out) return out;
    // A failed comparison (NaN) must not pass for a position on the globe.
    if (!centre || !point || !latlon_valid(point) || !latlon_valid(centre) || !(range > 0.0)) {
        *out = EfbPoint{kOffScreen, kOffScreen};
        return out;
    }
    double d = 0.0;
    // The call also stores the distance in `d`, in nautical miles.
    double b = gc_initial_course(centre, point, &d);
    if (!north_up) {
        if (g_heading_is_magnetic) b += magvar_at(point);
        // A negative heading counts as none and leaves the map unturned by it.
        if (g_efb_aircraft.irs_heading >= 0.0) b -= g_efb_aircraft.irs_heading;
    }
    b = b / 180.0 * std::numbers::pi;
    const double r = north_up ? kNorthUpCentreY : kHeadingUpCentreY;
    out->x = kEfbScreenWidth / 2.0 + std::sin(b) * r * kScaleFill * d / range;
    // Screen y grows downwards, hence the minus. A point 1 NM due north on a 2 NM north-up map
    // lands at 295.5 - 132.975, about 162.5.
    out->y = r - std::cos(b) * r * kScaleFill * d / range;
    return out;
}

void efb_draw_airport_map(gfx::Graphics g, int32_t unit) {
    if (!g || unit < 0 || unit >= kEfbUnitCount) return;
    const EfbUnit& u = g_efb_units[unit];
    if (efb_map_hidden_by_press(u)) return;
    MapTools t = make_tools(g, u);
    View v{};
    v.u = &u;
    v.centre = u.map_centre;
    // The scale divides by the range, and efb_map_project puts every point off the screen for one
    // that is not above zero.
    v.range = std::isfinite(u.map_range) && u.map_range > 0.0 ? u.map_range : kFallbackRange;
    v.north_up = u.map_north_up;
    v.px_per_nm = (v.north_up ? kNorthUpCentreY : kHeadingUpCentreY) * kScaleFill / v.range;
    if (!v.north_up) {
        // The heading is limited as in efb_map_project, so that marks turn with the surfaces; the
        // variation is taken once, at the map centre, instead of at each point.
        v.turn = -std::max(g_efb_aircraft.irs_heading, 0.0);
        if (g_heading_is_magnetic && valid(v.centre)) v.turn += magvar_at(&v.centre);
    }
    gfx::set_clip_rect(g, 0.0f, kClipTop, float(kEfbScreenWidth), kClipHeight);
    if (valid(v.centre)) {
        // Later layers cover earlier ones: runways paint over taxiways and their names, while
        // parking names stay on top of the surfaces.
        draw_aprons(t, v);
        draw_taxiways(t, v);
        draw_taxiway_names(t, v);
        draw_runways(t, v);
        draw_helipads(t, v);
        draw_parkings(t, v);
    }
    draw_compass(t, v);
    const EfbPoint a = draw_aircraft(t, v);
    if (u.map_rings_shown == 1) draw_ring(t, v, a);
    // The captions at y 583 lie below the clip band, which ends at 572, and would not appear with
    // the clip still set.
    gfx::reset_clip(g);
    char range[32];
    if (u.settings.distance_unit == 1) std::snprintf(range, sizeof range, "%.1f NM", v.range);
    else std::snprintf(range, sizeof range, "%.1f KM", v.range * kMetresPerNm / 1000.0);
    gfx::draw_string(g, range, t.font16, 153.5f, 583.0f, gfx::kAlignRightMiddle, t.white);
    gfx::draw_string(g, u.map_airport_name, t.font16, 173.5f, 583.0f, gfx::kAlignLeftMiddle, t.white);
    // The early returns come before make_tools, so each set of tools made is released here.
    release_tools(t);
}
