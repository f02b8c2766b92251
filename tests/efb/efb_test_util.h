// What the EFB tests share: an add-on folder of their own, PNG bytes, the state lock held as the simulator's
// thread holds it, and a recorded surface to draw on.
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <vector>

#include "base/state_lock.h"
#include "efb/efb.h"
#include "efb/efb_render.h"
#include "efb/efb_units.h"
#include "platform/gfx.h"
#include "sim/module_context.h"

inline std::vector<uint8_t> png_bytes(int32_t w, int32_t h, uint32_t argb) {
    plat::gfx::Dc dc = plat::gfx::create_surface_dc(w, h);
    plat::gfx::fill_rect(dc, 0, 0, w, h, argb);
    const std::string path = "/tmp/jexa_efb_png_" + std::to_string(getpid()) + ".png";
    plat::gfx::write_png(dc, path.c_str());
    plat::gfx::delete_dc(dc);
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::remove(path.c_str());
    return bytes;
}

inline std::string read_text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void write_text(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// The add-on data folder and the add-on root are one temporary folder; the state lock is held throughout.
class EfbFolderTest : public ::testing::Test {
protected:
    std::unique_lock<std::recursive_mutex> lock{g_state_mutex};
    std::string root;
    void SetUp() override {
        char tmpl[] = "/tmp/jexa_efb_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        root = tmpl;
        std::snprintf(g_addon_dir, sizeof g_addon_dir, "%s", root.c_str());
        std::snprintf(g_addon_root, sizeof g_addon_root, "%s", root.c_str());
    }
    void TearDown() override { std::filesystem::remove_all(root); }
    std::string ini_path() const { return root + "/EFB.ini"; }
};

// Unit 0 on a recorded 447 x 591 surface, a design unit a pixel, at full brightness, the pointer nowhere near a
// button.
class EfbRecordedTest : public ::testing::Test {
protected:
    EfbUnit& u = g_efb_units[0];
    plat::gfx::Dc dc = nullptr;
    std::vector<plat::gfx::DrawRecord> records;

    void SetUp() override {
        dc = plat::gfx::create_surface_dc(447, 591);
        plat::gfx::dc_start_recording(dc);
        u.screen_width = 447;
        u.screen_height = 591;
        u.brightness = 1.0;
        efb_unit_set_colours(&u);
        u.pointer_x = u.pointer_y = -50;
    }
    void TearDown() override {
        plat::gfx::delete_dc(dc);
        g_chart_client.init = nullptr;
    }

    // The whole screen of a unit drawn by the frame, its drawing recorded.
    void draw(int32_t unit = 0) {
        plat::gfx::Graphics g = plat::gfx::graphics_from_dc(dc);
        efb_draw_screen(g, unit);
        plat::gfx::graphics_delete(g);
        records = plat::gfx::dc_take_records(dc);
    }
    void draw_at(double x, double y) {
        u.pointer_x = x;
        u.pointer_y = y;
        draw();
    }
    bool has_text(const std::string& text) const {
        return std::any_of(records.begin(), records.end(),
                           [&](const plat::gfx::DrawRecord& r) { return r.text == text; });
    }
    bool has_text_starting(const std::string& head) const {
        return std::any_of(records.begin(), records.end(),
                           [&](const plat::gfx::DrawRecord& r) { return r.text.rfind(head, 0) == 0; });
    }
};
