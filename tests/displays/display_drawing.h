// The engine display and lower page tests' canvas: unit 0 at the logical frame's size, every drawing call
// recorded, and look-ups over what was drawn.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "displays/display_unit.h"
#include "displays/du_frame_renderer.h"
#include "displays/du_surface_state.h"
#include "platform/gfx.h"
#include "sim/sim_mirror.h"
#include "systems/electrical.h"

namespace drawing {

using plat::gfx::DrawRecord;

class Canvas : public ::testing::Test {
protected:
    plat::gfx::Dc dc = nullptr;
    plat::gfx::Graphics g = nullptr;
    void SetUp() override {
        for (int u = 0; u < 4; ++u) {
            g_du_width[u] = 700;
            g_du_height[u] = 525;
        }
        dc = plat::gfx::create_surface_dc(700, 525);
        plat::gfx::dc_start_recording(dc);
        g = plat::gfx::graphics_from_dc(dc);
        plat::gfx::graphics_clear(g, colour(0));
    }
    void TearDown() override {
        plat::gfx::graphics_delete(g);
        plat::gfx::delete_dc(dc);
    }
    // What the drawing calls since the last take did.
    std::vector<DrawRecord> take() { return plat::gfx::dc_take_records(dc); }
    static uint32_t colour(int entry, int unit = 0) { return du_palette_argb(g_display_units[unit].palette[entry]); }
};

inline void set_token(int32_t token, double value) {
    if (TokenVar* t = token_record(token)) t->value.n = value;
}

// Every bus powered and every breaker closed, for the receivers' steps that count the self-tests shown.
inline void power_every_bus() {
    std::memset(g_bus_powered, 1, sizeof g_bus_powered);
    std::memset(g_circuit_breakers, 1, sizeof g_circuit_breakers);
}

inline std::vector<const DrawRecord*> texts(const std::vector<DrawRecord>& rs, const std::string& text) {
    std::vector<const DrawRecord*> out;
    for (const DrawRecord& r : rs)
        if (r.op == "text" && r.text == text) out.push_back(&r);
    return out;
}
inline bool has_text(const std::vector<DrawRecord>& rs, const std::string& text) { return !texts(rs, text).empty(); }
inline const DrawRecord* text_record(const std::vector<DrawRecord>& rs, const std::string& text) {
    auto t = texts(rs, text);
    return t.empty() ? nullptr : t.front();
}
// Drawing calls of one kind in one colour.
inline int count(const std::vector<DrawRecord>& rs, const std::string& op, uint32_t argb) {
    int n = 0;
    for (const DrawRecord& r : rs) n += r.op == op && r.argb == argb;
    return n;
}
inline bool any_text_in(const std::vector<DrawRecord>& rs, uint32_t argb) { return count(rs, "text", argb) > 0; }

}  // namespace drawing
