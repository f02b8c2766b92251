/*
 * Turns one CDU's screen arrays into text and compares it with a stored fixture, or writes the
 * fixture when updating is requested.
 */
#include "screen_golden.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "cdu/screen/cdu_screen.h"

namespace cdu_golden {

namespace {

// The environment variable takes precedence over the source directory compiled in, so a moved tree
// can still find its fixtures.
std::string fixture_path(const std::string& name) {
    const char* s = std::getenv("JEXA_SOURCE_DIR");
    return std::string(s ? s : JEXA_SOURCE_DIR) + "/tests/fixtures/cdu/" + name + ".txt";
}

bool update_requested() {
    const char* u = std::getenv("JEXA_UPDATE_GOLDENS");
    return u && std::string(u) == "1";
}

}  // namespace

std::string screen_text(int32_t cdu) {
    std::string out;
    for (int r = 0; r < kCduRows; ++r) {
        // An unwritten cell holds NUL and is printed as a space. The bar ending the row keeps
        // trailing spaces visible in the fixture.
        for (int c = 0; c < kCduColumns; ++c) out += g_cdu_text[cdu][r][c] ? g_cdu_text[cdu][r][c] : ' ';
        out += "|\n";
    }
    out += "\n";
    for (int r = 0; r < kCduRows; ++r) {
        for (int c = 0; c < kCduColumns; ++c) out += g_cdu_size[cdu][r][c] ? 's' : 'L';
        out += '\n';
    }
    out += "\n";
    for (int r = 0; r < kCduRows; ++r) {
        for (int c = 0; c < kCduColumns; ++c) out += "0123456789abcdef"[g_cdu_colour[cdu][r][c] & 0xF];
        out += '\n';
    }
    return out;
}

::testing::AssertionResult matches(int32_t cdu, const std::string& name) {
    std::string drawn = screen_text(cdu);
    std::string path = fixture_path(name);
    // Updating passes without comparing, so a changed fixture has to be read by a person.
    if (update_requested()) {
        std::ofstream(path, std::ios::binary) << drawn;
        return ::testing::AssertionSuccess();
    }
    // Binary mode here and in the writer keeps line ends byte for byte.
    std::ifstream in(path, std::ios::binary);
    if (!in) return ::testing::AssertionFailure() << "no fixture " << path << " (JEXA_UPDATE_GOLDENS=1 writes it)";
    std::stringstream expected;
    expected << in.rdbuf();
    if (expected.str() == drawn) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << name << " differs; drawn:\n" << drawn << "fixture:\n" << expected.str();
}

}  // namespace cdu_golden
