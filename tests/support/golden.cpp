/*
 * Compares a drawn picture with its PNG fixture pixel by pixel and returns a gtest assertion
 * result whose message says what differs and where to look. A missing fixture or a different size
 * fails before any pixel is compared; otherwise differing pixels are counted and a diff picture is
 * built in the same pass. In update mode the drawing overwrites the fixture and no comparison
 * takes place.
 */
#include "support/golden.h"

#include <cstdlib>
#include <filesystem>

namespace golden {

namespace {

using namespace plat::gfx;

// The environment variable wins over the path compiled in, so a built test can be pointed at
// another source tree.
std::string source_dir() {
    const char* s = std::getenv("JEXA_SOURCE_DIR");
    return s ? s : JEXA_SOURCE_DIR;
}

std::string out_path(const std::string& file) {
    std::string dir = std::string(JEXA_BINARY_DIR) + "/test_out/golden";
    std::filesystem::create_directories(dir);
    return dir + "/" + file;
}

int32_t channel(uint32_t px, int shift) { return static_cast<int32_t>((px >> shift) & 0xFF); }

// All four bytes of the pixel are compared, the top one included. With a tolerance of 2, channel
// values 0x10 and 0x12 match, while 0x10 and 0x13 do not.
bool within(uint32_t a, uint32_t b, int32_t tolerance) {
    for (int shift = 0; shift < 32; shift += 8)
        if (std::abs(channel(a, shift) - channel(b, shift)) > tolerance) return false;
    return true;
}

// Only the exact value "1" turns updating on; unset, empty or "true" leaves the comparison in
// force.
bool update_requested() {
    const char* u = std::getenv("JEXA_UPDATE_GOLDENS");
    return u && std::string(u) == "1";
}

}  // namespace

std::string fixture_path(const std::string& name) { return source_dir() + "/tests/fixtures/displays/" + name + ".png"; }

::testing::AssertionResult matches(Dc drawn, const std::string& name, Tolerance tolerance) {
    if (!drawn) return ::testing::AssertionFailure() << "nothing drawn for " << name;
    if (update_requested()) {
        if (!write_png(drawn, fixture_path(name).c_str()))
            return ::testing::AssertionFailure() << "cannot write " << fixture_path(name);
        return ::testing::AssertionSuccess() << "regenerated " << fixture_path(name);
    }
    Dc expected = create_dc_from_png(fixture_path(name).c_str());
    int32_t w = dc_width(drawn), h = dc_height(drawn);
    ::testing::AssertionResult result = ::testing::AssertionSuccess();
    // Without a fixture of the same size there can be no diff picture, so the drawing is saved
    // here; for equal sizes it is saved further down, and only on failure.
    if (!expected || dc_width(expected) != w || dc_height(expected) != h) write_png(drawn, out_path(name + ".png").c_str());
    if (!expected) {
        result = ::testing::AssertionFailure() << "no fixture " << fixture_path(name)
                                               << " (JEXA_UPDATE_GOLDENS=1 writes it)";
    } else if (dc_width(expected) != w || dc_height(expected) != h) {
        result = ::testing::AssertionFailure() << name << ": drawn " << w << " x " << h << ", fixture "
                                               << dc_width(expected) << " x " << dc_height(expected) << "; see "
                                               << out_path(name + ".png");
    } else {
        Dc diff = create_surface_dc(w, h);
        int32_t ds = 0, es = 0, fs = 0;
        const uint32_t* d = dc_pixels(drawn, &ds);
        const uint32_t* e = dc_pixels(expected, &es);
        uint32_t* f = dc_pixels(diff, &fs);
        int64_t differing = 0, first_x = -1, first_y = -1;
        for (int32_t y = 0; y < h; ++y)
            for (int32_t x = 0; x < w; ++x) {
                // The strides come back in bytes, so a quarter of one is the row step in 32-bit
                // pixels; each surface keeps its own, as they need not be equal.
                uint32_t a = d[static_cast<size_t>(y) * (ds / 4) + x], b = e[static_cast<size_t>(y) * (es / 4) + x];
                bool same = within(a, b, tolerance.channel);
                // Dividing the sum of three channels by 9 gives a third of their mean: white, 765
                // / 9, becomes 85, dark enough for the red pixels to stand out.
                uint32_t grey = static_cast<uint32_t>((channel(a, 16) + channel(a, 8) + channel(a, 0)) / 9);
                f[static_cast<size_t>(y) * (fs / 4) + x] = same ? 0xFF000000u | grey << 16 | grey << 8 | grey : 0xFFFF0000u;
                // The count goes up only for a differing pixel, and the position is kept when it
                // was still 0: the topmost row's leftmost difference.
                if (!same && differing++ == 0) first_x = x, first_y = y;
            }
        // Exactly the allowed number of differing pixels still passes; with the default tolerance
        // a single one fails.
        if (differing > tolerance.differing_pixels) {
            write_png(drawn, out_path(name + ".png").c_str());
            write_png(diff, out_path(name + ".diff.png").c_str());
            result = ::testing::AssertionFailure()
                     << name << ": " << differing << " pixels differ by more than " << tolerance.channel
                     << " (at most " << tolerance.differing_pixels << " may), the first at (" << first_x << ", "
                     << first_y << "); see " << out_path(name + ".diff.png");
        }
        delete_dc(diff);
    }
    // The fixture and diff surfaces are released here; the drawn one stays the caller's.
    if (expected) delete_dc(expected);
    return result;
}

}  // namespace golden
