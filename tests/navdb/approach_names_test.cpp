// The cockpit names of approaches from their file codes.
#include <gtest/gtest.h>

#include <cstring>

#include "navdb/approach_names.h"

namespace {

// The table runs from the plain letter codes through the suffix forms down to texts that match no
// pattern, which come back unchanged.
TEST(ApproachNames, CodesBecomeTypeAndRunway) {
    ProcedureLeg vor_dme{};
    std::snprintf(vor_dme.name, sizeof vor_dme.name, "D27");
    ProcedureLeg other{};
    std::snprintf(other.name, sizeof other.name, "I27");
    // The D-coded approach hangs behind the head of the list, so the S09 row that expects "VOR 09"
    // passes only when the lookup follows next_proc and does not stop at the head.
    other.next_proc = &vor_dme;
    vor_dme.prev_proc = &other;
    struct {
        const ProcedureLeg* list;
        const char* code;
        const char* name;
    } cases[] = {
        {nullptr, "I04L", "ILS 04L"},
        {nullptr, "I04LY", "ILSY 04L"},
        {nullptr, "R22-Z", "RNAVZ 22"},
        {nullptr, "R22L-Z", "RNAVZ 22L"},
        {nullptr, "X27", "LDA 27"},
        {nullptr, "I04C", "ILS 04C"},
        {nullptr, "I04A", "ILSA 04"},
        {nullptr, "S09", "VORD 09"},
        {&other, "S09", "VOR 09"},   // a D-coded approach anywhere in the list so far
        {&other, "D09", "VORD 09"},
        {&other, "V09", "VOR 09"},
        {nullptr, "B16", "LOCB 16"},
        {nullptr, "J34R", "GLS 34R"},
        {nullptr, "Q05", "NDBD 05"},
        {nullptr, "I4", "I4"},
        {nullptr, "I04LX9", "I04LX9"},
        {nullptr, "K04L", "K04L"},
        {nullptr, "IA4L", "IA4L"},
        {nullptr, "", ""},
    };
    for (const auto& c : cases) {
        char out[kApproachNameSize];
        // The fill leaves no terminator in the buffer, so the comparison depends on the one the
        // function writes.
        std::memset(out, '#', sizeof out);
        int32_t n = approach_display_name(c.list, c.code, out);
        EXPECT_STREQ(out, c.name) << c.code;
        // The return value is the text length without its terminator: 7 for "ILS 04L" and 0 for
        // the empty code.
        EXPECT_EQ(n, static_cast<int32_t>(std::strlen(c.name))) << c.code;
    }
}

TEST(ApproachNames, AnUnknownCodeIsCutToTheField) {
    char code[64];
    std::memset(code, 'Z', sizeof code - 1);
    code[sizeof code - 1] = '\0';
    char out[kApproachNameSize + 2];
    // The first byte behind the field is the guard; 63 letters would run over it if the copy were
    // not cut.
    out[kApproachNameSize] = '#';
    approach_display_name(nullptr, code, out);
    EXPECT_EQ(std::strlen(out), static_cast<size_t>(kApproachNameSize - 1));
    EXPECT_EQ(out[kApproachNameSize], '#');
}

}  // namespace
