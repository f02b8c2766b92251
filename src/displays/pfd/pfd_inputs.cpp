/*
 * Fills one PFD call's copy of the records, then adds the receiver states, texts and maneuver
 * speeds derived from live records, all under the caller's lock so that they belong to one moment.
 */
#include "displays/pfd/pfd_inputs.h"

#include "displays/du_radio_texts.h"
#include "displays/pfd/pfd_sources.h"
#include "perf/vref.h"

void pfd_inputs_take(PfdInputs& s, const PfdSources& p) {
#define X DISPLAY_SNAPSHOT_COPY
#include "displays/pfd/pfd_input_records.inc"
#undef X
    s.tokens.take();
    for (int32_t n = 0; n < 2; ++n) {
        s.nav[n] = pfd_nav_receiver(n);
        s.dme_failed[n] = pfd_dme_failed(n);
        // Cleared first, so the entry holds no value of an earlier call if the ident lookup leaves
        // it unset.
        s.adf_signal[n] = 0.0;
        du_adf_ident(n, s.adf_ident[n], sizeof s.adf_ident[n], &s.adf_signal[n]);
        du_adf_freq_text(n, s.adf_freq[n], sizeof s.adf_freq[n]);
    }
    s.dme_dashed = pfd_dme_dashed();
    // The tape marks them only for a known weight; the lookups read the variant's tables.
    const double w = g_spd_ref_wt_kg > 0 ? g_spd_ref_wt_kg : g_gross_weight;
    // Without a positive weight the speeds are 0. A reference weight above zero takes precedence
    // over the gross weight.
    for (int32_t i = 0; i < kPfdBugFlapCount; ++i)
        s.flap_maneuver[i] = w > 0 ? flap_maneuver_speed(w, kPfdBugFlaps[i], p.altitude) : 0.0;
    s.flaps_up_maneuver = w > 0 ? flaps_up_maneuver_speed(w, p.altitude) : 0.0;
    s.info = pfd_info_texts(p.s2);
    s.hgs = pfd_hgs_texts();
}
