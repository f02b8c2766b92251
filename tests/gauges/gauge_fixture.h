// Gauge instances as the simulator makes them: a copy of the module's header with its own copy of the
// element chain and a surface for each element that has a size.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "frame/gauge_table.h"
#include "sim/gauge_api.h"
#include "sim/module_context.h"
#include "frame/graphics.h"
#include "sim/registered_messages.h"
#include "platform/gfx.h"
#include "support/fake_sim.h"

// The header and the child links point into this object's own chain, so the chain must not grow
// after construction.
struct Instance {
    plat::GaugeHeader header{};
    std::vector<plat::GaugeElement> chain;

    Instance(const char* name, const char* parameter, int32_t width = 0, int32_t height = 0) {
        // Empty slots in the table are skipped. An unknown name leaves the header blank, fails the
        // check below and gives an empty chain.
        for (plat::GaugeHeader* h : Linkage.gauges)
            if (h && std::strcmp(h->name, name) == 0) header = *h;
        EXPECT_NE(header.name, nullptr) << name;
        header.parameters = parameter;
        // Copied completely before any link is set, since growing the vector moves its elements
        // and would leave earlier links dangling.
        for (plat::GaugeElement* e = header.element; e; e = e->child) chain.push_back(*e);
        for (size_t i = 0; i < chain.size(); ++i) {
            plat::GaugeElement& e = chain[i];
            e.child = i + 1 < chain.size() ? &chain[i + 1] : nullptr;
            if (e.width > 0) {
                // A width of 0 keeps the module's own size; otherwise both dimensions are
                // replaced, in every element that has a size.
                if (width) e.width = width, e.height = height;
                e.dc = plat::gfx::create_surface_dc(e.width, e.height);
            }
        }
        header.element = chain.empty() ? nullptr : &chain[0];
    }
    // Walks the vector and not the links, so surfaces are freed even where a test has cut the
    // chain.
    ~Instance() {
        for (plat::GaugeElement& e : chain)
            if (e.dc) plat::gfx::delete_dc(static_cast<plat::gfx::Dc>(e.dc));
    }
    // A copy would point into the first object's chain and delete its surfaces a second time.
    Instance(const Instance&) = delete;

    void service(int32_t id) { header.gauge_callback(&header, id, 0); }
    void pre_draw() { service(plat::kServicePreDraw); }
    void pre_update() { service(plat::kServicePreUpdate); }
    plat::gfx::Dc dc(int element) { return static_cast<plat::gfx::Dc>(chain[element].dc); }
    uint32_t pixel(int element, int x = 1, int y = 1) { return plat::gfx::dc_pixel(dc(element), x, y); }
    void fill(int element, uint32_t argb) { plat::gfx::fill_rect(dc(element), 0, 0, 4096, 4096, argb); }
    bool hidden(int element) { return chain[element].image_flags & plat::kImageHidden; }

    // The event goes to the last rectangle under the point that takes it (inner rectangles follow outer ones).
    bool click(int32_t x, int32_t y, uint32_t flags) {
        // Bounds are half open: x = 10 with w = 5 takes 10 to 14. The callback gets the point as
        // clicked, not relative to the rectangle.
        const plat::MouseRect* hit = nullptr;
        for (const plat::MouseRect* r = header.mouse_rect; r && r->type != plat::kMouseEnd; ++r)
            if (r->type == plat::kMouseChild && x >= r->x && x < r->x + r->w && y >= r->y && y < r->y + r->h &&
                (static_cast<uint32_t>(r->event_mask) & flags))
                hit = r;
        if (!hit) return false;
        plat::PixelPoint p{x, y};
        hit->callback(&p, static_cast<int32_t>(flags));
        return true;
    }
};

// GoogleTest makes a new object for each test, so the recorded commands and open windows start
// afresh.
class GaugeTest : public ::testing::Test {
protected:
    fake::Sim sim;
    void SetUp() override {
        ImportTable.entries[0].table = &sim.api;
        g_graphics_started = 1;
        g_msg_command = plat::register_window_message("Jexa737VIZ_MSG_GAU");
    }
    // Runs before the sim member is destroyed, so the import table never keeps a pointer to a dead
    // one.
    void TearDown() override {
        g_graphics_started = 0;
        ImportTable.entries[0].table = nullptr;
    }
    std::vector<int32_t> sent_ids() {
        std::vector<int32_t> ids;
        for (const fake::Command& c : sim.commands) ids.push_back(c.id);
        return ids;
    }
};

// Opaque ARGB. Black is 0xFF000000 and a cleared pixel is 0, so the tests can tell painted black
// from empty.
constexpr uint32_t kBlack = 0xFF000000, kWhite = 0xFFFFFFFF, kRed = 0xFFFF0000, kGreen = 0xFF00FF00;
