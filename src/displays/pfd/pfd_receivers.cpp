#include "displays/pfd/pfd_receivers.h"

#include <cmath>
#include <cstdio>

#include "controls/radios/adf_panel.h"
#include "controls/radios/nav_panel.h"
#include "displays/nd/nd_frame.h"
#include "displays/nd/nd_inputs.h"
#include "sim/sim_mirror.h"
#include "sim/token_ids.h"
#include "systems/nav_radios.h"

namespace {

uint32_t word(double v) { return std::isfinite(v) && v >= 0.0 && v < 4294967296.0 ? uint32_t(v) : 0u; }

}  // namespace

bool PfdNavReceiver::test_deflection(double hi, double* d) const {
    if (!ils) return false;
    if (dev_test >= 495 && dev_test <= 548) return *d = hi, true;
    if (dev_test >= 549 && dev_test <= 602) return *d = -hi, true;
    return false;
}

PfdNavReceiver pfd_nav_receiver(int32_t n) {
    PfdNavReceiver r{};
    r.n = n = n == 1 ? 1 : 0;
    const bool one = n == 0;
    r.freq = word(tok(one ? kTokNav1Frequency : kTokNav2Frequency));
    const TokenVar* ident = token_record(one ? kTokNav1Ident : kTokNav2Ident);
    nd::narrow_text(ident ? ident->value.s : nullptr, r.ident, sizeof r.ident);
    r.signal = tok(one ? kTokNav1Signal : kTokNav2Signal);
    const double course = tok(one ? kTokNav1Course : kTokNav2Course);
    r.course = std::isfinite(course) && std::fabs(course) < 1e6 ? int32_t(course) : 0;
    r.needle = tok(one ? kTokNav1Needle : kTokNav2Needle);
    r.gs_needle = tok(one ? kTokNav1GsNeedle : kTokNav2GsNeedle);
    r.gs_flag = tok(one ? kTokNav1GsFlag : kTokNav2GsFlag);
    r.flags = word(tok(one ? kTokNav1Flags : kTokNav2Flags));
    r.code = word(tok(one ? kTokNav1Code : kTokNav2Code));
    r.dme = tok(one ? kTokDme1Distance : kTokDme2Distance);
    r.status = g_vor_status[n];
    r.test_timer = g_vor_test_timer[n];
    r.dev_test = g_nav_dev_test[n];
    r.ils = nav_freq_valid(r.freq, n);
    return r;
}

bool pfd_dme_failed(int32_t n) { return g_dme_test_display[n] == 1 || g_dme_inop[n] != 0; }
bool pfd_dme_dashed() { return g_dme_test_display[0] == 2 || g_dme_test_display[1] != 0; }

void pfd_nav_freq_text(uint32_t bcd, char* out, size_t size) {
    std::snprintf(out, size, "1%u%u.%u%u", bcd >> 12 & 0xF, bcd >> 8 & 0xF, bcd >> 4 & 0xF, bcd & 0xF);
}

void pfd_adf_ident(int32_t n, char* out, size_t size, double* signal) {
    if (n == 0) {
        const TokenVar* t = token_record(kTokAdf1Ident);
        nd::narrow_text(t ? t->value.s : nullptr, out, int32_t(size));
        *signal = tok(kTokAdf1Signal);
    } else {
        nd::narrow_text16(g_adf_ident, out, int32_t(size));
        *signal = g_adf_signal;
    }
}

void pfd_adf_freq_text(int32_t n, char* out, size_t size) {
    if (n == 0) {
        const uint32_t f = word(tok(kTokAdf1Frequency)), ext = word(tok(kTokAdf1ExtendedFrequency));
        std::snprintf(out, size, "%u%u%u%u.%u", ext >> 8 & 0xF, f >> 8 & 0xF, f >> 4 & 0xF, f & 0xF, ext & 0xF);
    } else {
        const uint8_t* d = g_adf_freq_digits[1];
        std::snprintf(out, size, "%u%u%u%u.%u", d[0], d[1], d[2], d[3], d[4]);
    }
}
