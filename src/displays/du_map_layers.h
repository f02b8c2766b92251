// The terrain and weather-radar pictures under a moving map (the ND, or the wide PFD's map area): the older of
// the producer's two pictures as the base, the newer revealed in the sector the sweep has covered, and the
// hand-over of a finished picture pair into the unit's layer buffers. Runs on the render thread; the producer
// threads and the release share only the unit's byte and int flags.
#pragma once
#include <cstdint>

#include "platform/gfx.h"
#include "surveillance/gpws_callout_records.h"   // g_terrain_fail
#include "systems/irs_model.h"

enum MapLayer : int32_t { kMapLayerTerrain = 0, kMapLayerWeather = 1 };

// Where the pictures show, in the 700 x 525 frame. The base picture keeps the figure and everything below cy;
// the band above cy outside it becomes background. The newer picture shows in the swept sector of the circle,
// within [area_left, area_right] (the sector's radius to the left edge in direction 0, the right one in 1).
struct MapLayerShape {
    float cx, cy, radius;
    float arc_start, arc_sweep;          // the figure's arc, degrees clockwise from 3 o'clock
    bool to_bottom;                      // the arc goes on to (bottom_right, 525), (bottom_left, 525); else its chord
    float bottom_left, bottom_right;
    float area_left, area_right;
};

// Mode 6 (navigating) while the side's ADIRU test shows the displays as navigating, else the IRS state.
IrsState du_effective_irs_mode(int32_t irs_side);
// Whether the data and selections allow the layer: graphics running, the IRS side navigating with attitude, a
// position, the map settled after a change; terrain also working with its altitude and either TERR selected
// (not inhibited) or the GPWS self-test early in its run; weather a radar with data on either side and WXR.
bool du_map_layer_wanted(int32_t layer, int32_t panel_side, int32_t irs_side);
// Composes the layer onto the unit's work surface (g the context drawing on it, under the unit's scale), when
// its buffers are ready and no release is asked; with keyed_base the base copy keeps what lies under black.
// Returns whether it composed.
bool du_compose_map_layer(plat::gfx::Graphics g, int32_t unit, int32_t layer, const MapLayerShape& shape,
                          bool keyed_base);
// The same in two steps, for a renderer that draws outside the state lock: the take, under the lock, decides
// whether the layer composes and marks its surfaces in use (a release asked meanwhile waits for the mark); the
// compose, after, copies and clears the mark.
struct MapLayerCompose {
    int32_t unit, layer;
    bool marked;   // the copying mark is set
    bool ready;    // buffers ready and no release asked
    plat::gfx::Dc work, scratch, base, newer;
    int32_t width, height;
    uint8_t dir;
    double angle;
    uint32_t background;   // the unit's background colour
};
MapLayerCompose du_map_layer_compose_take(int32_t unit, int32_t layer);
// The map figure, in the 700 x 525 frame: the arc of the map circle, closed along the foot of the area or by
// its chord. The caller deletes the path.
plat::gfx::Path du_map_figure(const MapLayerShape& shape);
// The sector swept so far, in the same frame: from the circle's left end clockwise (direction 0) or its
// right end counter-clockwise (direction 1), back to the centre and out to the area's edge at the centre's
// height. The caller deletes the path.
plat::gfx::Path du_swept_sector(const MapLayerShape& shape, double angle, uint8_t dir);
bool du_map_layer_compose(plat::gfx::Graphics g, const MapLayerCompose& c, const MapLayerShape& shape,
                          bool keyed_base);
// Adopts a finished picture pair of the producer into the unit's layer buffers with the sweep of the moment.
void du_hand_over_map_layer(int32_t unit, int32_t layer, int32_t pilot_side);
// The producer's release of the unit's layer surfaces: only when asked and while no copy, picture or drawing
// is under way; true when it released.
bool du_release_map_layer_when_idle(int32_t unit, int32_t layer);
