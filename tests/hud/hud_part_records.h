// One drawing part of the HUD on an 800 x 600 recording surface, so that device pixels are design units, and its
// texts with their anchor points.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "platform/gfx.h"

namespace hud_part_records {

namespace gfx = plat::gfx;

// What the part draws; every point recorded must be finite.
inline std::vector<gfx::DrawRecord> draw_part(void (*part)(gfx::Graphics)) {
    gfx::Dc dc = gfx::create_surface_dc(800, 600);
    gfx::dc_start_recording(dc);
    gfx::Graphics g = gfx::graphics_from_dc(dc);
    part(g);
    std::vector<gfx::DrawRecord> r = gfx::dc_take_records(dc);
    gfx::graphics_delete(g);
    gfx::delete_dc(dc);
    for (const gfx::DrawRecord& x : r)
        for (const gfx::PointF& p : x.points) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << x.op;
    return r;
}

struct Text {
    std::string text;
    float x, y;
    bool operator==(const Text& o) const {
        return text == o.text && std::fabs(x - o.x) < 0.01f && std::fabs(y - o.y) < 0.01f;
    }
};
inline std::ostream& operator<<(std::ostream& os, const Text& t) { return os << t.text << " at " << t.x << ", " << t.y; }

// The texts, of one font size when one is given.
inline std::vector<Text> texts(const std::vector<gfx::DrawRecord>& r, float font_size = 0.0f) {
    std::vector<Text> t;
    for (const gfx::DrawRecord& x : r)
        if (x.op == "text" && (font_size == 0.0f || x.font_size == font_size))
            t.push_back({x.text, x.points[0].x, x.points[0].y});
    return t;
}

inline bool has(const std::vector<Text>& t, const Text& want) {
    for (const Text& x : t)
        if (x == want) return true;
    return false;
}

}  // namespace hud_part_records
