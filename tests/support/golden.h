// Pictures compared with the PNG fixtures under tests/fixtures/displays/. A mismatch leaves, under the
// build's test_out/golden/, what was drawn (NAME.png) and where it differs (NAME.diff.png: red where a pixel
// is beyond the tolerance, the drawn picture dimmed elsewhere). With JEXA_UPDATE_GOLDENS=1 in the
// environment the fixture is written from the drawing instead, and the comparison passes.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/gfx.h"

namespace golden {

struct Tolerance {
    int32_t channel = 0;            // largest difference of one channel (0..255) that still counts as equal
    int64_t differing_pixels = 0;   // pixels allowed beyond it
};

std::string fixture_path(const std::string& name);
::testing::AssertionResult matches(plat::gfx::Dc drawn, const std::string& name, Tolerance tolerance = {});

}  // namespace golden
