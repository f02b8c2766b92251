// CDU screens compared with the text fixtures under tests/fixtures/cdu/: each fixture holds the 14 rows of
// text, then of size (L large, s small), then of colour (one hex digit a cell), as jexa-sim's cdu-text
// writes them. With JEXA_UPDATE_GOLDENS=1 in the environment the fixture is written from the screen instead
// (tests/fixtures/cdu/refresh.sh does that for every page case).
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace cdu_golden {

// The published screen of the CDU in the fixture format.
std::string screen_text(int32_t cdu);
::testing::AssertionResult matches(int32_t cdu, const std::string& name);

}  // namespace cdu_golden
