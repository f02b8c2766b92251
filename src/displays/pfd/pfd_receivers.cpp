/*
 * Gathers one navigation receiver's tokens and test records into a PfdNavReceiver value, so an
 * element works from one consistent reading. The copied test timer later drives test_deflection,
 * while the two DME queries read the test records directly.
 */
#include "displays/pfd/pfd_receivers.h"

#include <cmath>

#include "controls/radios/nav_panel_records.h"
#include "systems/nav_frequencies.h"
#include "displays/du_radio_texts.h"
#include "displays/nd/nd_frame.h"
#include "displays/nd/nd_inputs.h"
#include "sim/sim_mirror.h"
#include "sim/token_ids.h"
#include "systems/nav_radios.h"

// Leaves *d untouched when it returns false, so callers must check the result. With hi = 2.0, a
// dev_test of 500 gives 2.0 and 549 gives -2.0.
bool PfdNavReceiver::test_deflection(double hi, double* d) const {
    if (!ils) return false;
    if (dev_test >= 495 && dev_test <= 548) return *d = hi, true;
    if (dev_test >= 549 && dev_test <= 602) return *d = -hi, true;
    return false;
}

PfdNavReceiver pfd_nav_receiver(int32_t n) {
    PfdNavReceiver r{};
    // Anything but 1 becomes 0, which keeps the record indexes below within 0..1.
    r.n = n = n == 1 ? 1 : 0;
    const bool one = n == 0;
    r.freq = du_token_word(tok(one ? kTokNav1Frequency : kTokNav2Frequency));
    const TokenVar* ident = token_record(one ? kTokNav1Ident : kTokNav2Ident);
    nd::narrow_text(ident ? ident->value.s : nullptr, r.ident, sizeof r.ident);
    r.signal = tok(one ? kTokNav1Signal : kTokNav2Signal);
    const double course = tok(one ? kTokNav1Course : kTokNav2Course);
    // Converting a NaN or out-of-range double to int32_t is undefined, hence the check first.
    r.course = std::isfinite(course) && std::fabs(course) < 1e6 ? int32_t(course) : 0;
    r.needle = tok(one ? kTokNav1Needle : kTokNav2Needle);
    r.gs_needle = tok(one ? kTokNav1GsNeedle : kTokNav2GsNeedle);
    r.gs_flag = tok(one ? kTokNav1GsFlag : kTokNav2GsFlag);
    r.flags = du_token_word(tok(one ? kTokNav1Flags : kTokNav2Flags));
    r.code = du_token_word(tok(one ? kTokNav1Code : kTokNav2Code));
    r.dme = tok(one ? kTokDme1Distance : kTokDme2Distance);
    r.status = g_vor_status[n];
    r.test_timer = g_vor_test_timer[n];
    r.dev_test = g_mmr_test_timer[n];
    r.ils = nav_freq_valid(r.freq, n);
    return r;
}

bool pfd_dme_failed(int32_t n) { return g_dme_test_display[n] == 1 || g_dme_inop[n] != 0; }
bool pfd_dme_dashed() { return g_dme_test_display[0] == 2 || g_dme_test_display[1] != 0; }
