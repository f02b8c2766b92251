/*
 * Formats radio values into the caller's buffers with bounded writes. Token values pass through
 * du_token_word before their BCD digits are picked out, and the VOR block falls back to the NAV
 * frequency text when it has no ident to show.
 */
#include "displays/du_radio_texts.h"

#include <cmath>
#include <cstdio>

#include "controls/radios/adf_panel_records.h"
#include "displays/nd/nd_frame.h"
#include "sim/sim_mirror.h"
#include "sim/token_ids.h"

// The range test comes before the cast because converting an out-of-range double is undefined; a
// fraction is cut off.
uint32_t du_token_word(double v) { return std::isfinite(v) && v >= 0.0 && v < 4294967296.0 ? uint32_t(v) : 0u; }

// Four BCD digits follow a fixed leading 1: 0x1030 gives "110.30".
void du_nav_freq_text(uint32_t bcd, char* out, size_t size) {
    std::snprintf(out, size, "1%u%u.%u%u", bcd >> 12 & 0xF, bcd >> 8 & 0xF, bcd >> 4 & 0xF, bcd & 0xF);
}

void du_adf_freq_text(int32_t n, char* out, size_t size) {
    if (n == 0) {
        // The extended word carries the outer digits: f = 0x0234 with ext = 0x0105 gives "1234.5".
        const uint32_t f = du_token_word(tok(kTokAdf1Frequency)), ext = du_token_word(tok(kTokAdf1ExtendedFrequency));
        std::snprintf(out, size, "%u%u%u%u.%u", ext >> 8 & 0xF, f >> 8 & 0xF, f >> 4 & 0xF, f & 0xF, ext & 0xF);
    } else {
        const uint8_t* d = g_adf_freq_digits[1];
        std::snprintf(out, size, "%u%u%u%u.%u", d[0], d[1], d[2], d[3], d[4]);
    }
}

void du_adf_ident(int32_t n, char* out, size_t size, double* signal) {
    if (n == 0) {
        const TokenVar* t = token_record(kTokAdf1Ident);
        nd::narrow_text(t ? t->value.s : nullptr, out, int32_t(size));
        *signal = tok(kTokAdf1Signal);
    } else {
        nd::narrow_text16(g_adf_ident, out, int32_t(size));
        *signal = g_adf_signal;
    }
}

void du_vor_block_text(bool ils, double signal, const char* ident, uint32_t bcd, char* out, size_t size) {
    if (ils)
        std::snprintf(out, size, "------");
    else if (signal != 0.0 && ident[0])
        std::snprintf(out, size, "%s", ident);
    else
        du_nav_freq_text(bcd, out, size);
}
