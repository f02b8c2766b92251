/*
 * Decides whether a NAV frequency, typed or in BCD, is a localizer's, which an odd tenths digit
 * marks.
 */
#include "systems/nav_frequencies.h"

#include <cstring>

#include "controls/radios/nav_panel_records.h"

bool ils_freq_text_valid(const char* t) {
    if (t == nullptr) return false;
    size_t n = std::strlen(t);
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (n < 5 || n > 7 || t[0] != '1' || !digit(t[1]) || !digit(t[2]) || t[3] != '.' || !digit(t[4])) return false;
    int mhz = 100 + (t[1] - '0') * 10 + (t[2] - '0');
    if (mhz < 108 || mhz > 111 || (t[4] - '0') % 2 == 0) return false;
    if (n >= 6 && t[5] != '0' && t[5] != '5') return false;
    return n < 7 || t[6] == '0';
}

bool nav_freq_valid(uint32_t bcd, int32_t side) {
    // The unsigned cast turns a negative side into a large number, so it falls through to the
    // frequency rule.
    if (static_cast<uint32_t>(side) < 2 && (side == 0 ? NAV_1_Actice_Freq_Type : NAV_2_Actice_Freq_Type) == kNavGls)
        return true;
    return bcd_is_ils(bcd);
}

bool bcd_is_ils(uint32_t bcd) {
    uint32_t tens = bcd >> 12 & 0xF, units = bcd >> 8 & 0xF, tenths = bcd >> 4 & 0xF, hundredths = bcd & 0xF;
    if (bcd > 0xFFFF || tens > 9 || units > 9 || tenths > 9 || hundredths > 9) return false;
    // In hundredths of a MHz: 0x0835 gives 10835 and passes, while 0x0840 fails on its even
    // tenths.
    uint32_t f = (100 + tens * 10 + units) * 100 + tenths * 10 + hundredths;
    return f >= 10810 && f <= 11195 && tenths % 2 == 1 && (hundredths == 0 || hundredths == 5);
}
