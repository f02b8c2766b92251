// What one PFD call reads of the module's records, copied under the state lock before it draws: the records
// its elements read, the mirror's token values, and what the radio texts and the maneuver speeds derive from
// records of other units. The elements read only this copy (and constant tables), so the picture is drawn
// outside the lock and still shows one update's values.
#pragma once
#include <cstdint>

#include "displays/display_snapshot.h"
#include "surveillance/gpws_records.h"
#include "autoflight/mcp_records.h"
#include "displays/pfd/pfd_info_texts.h"
#include "displays/pfd/pfd_receivers.h"
#include "autoflight/autoflight.h"
#include "autoflight/fd_checks.h"
#include "cdu/keys/nav_options.h"
#include "cdu/keys/vnav_entries.h"
#include "cdu/pages/page_entries.h"
#include "systems/du_page_items.h"
#include "controls/mcp/efis_panel_records.h"
#include "controls/mcp/mcp_knobs_records.h"
#include "controls/radios/nav_panel_records.h"
#include "controls/radios/nav_panel_standby_records.h"
#include "controls/radios/transponder_panel_records.h"
#include "controls/systems_panels/irs_panel_records.h"
#include "controls/systems_panels/levers.h"
#include "controls/warning_panel_records.h"
#include "displays/display_unit.h"
#include "displays/du_surface_state.h"
#include "displays/nd/nd_inputs.h"
#include "displays/pfd/pfd_records.h"
#include "fmc/core/fmc_cdu.h"
#include "fmc/core/fmc_values.h"
#include "fmc/core/path_deviation_records.h"
#include "fmc/route/dep_arr.h"
#include "fmc/route/route_rnp.h"
#include "hud/hgs_data.h"
#include "perf/wind_components.h"
#include "sim/altimeter_mirror.h"
#include "sim/module_context.h"
#include "sim/sim_mirror.h"
#include "state/options.h"
#include "surveillance/alert_table.h"
#include "surveillance/attitude_alert_records.h"
#include "surveillance/raas.h"
#include "surveillance/speed_limits.h"
#include "systems/air_ground.h"
#include "systems/efis_clocks.h"
#include "systems/flaps.h"
#include "systems/irs_model.h"
#include "systems/lever_records.h"
#include "systems/map_display_records.h"
#include "systems/nav_radios.h"
#include "systems/pfd_nd_annunciations.h"
#include "systems/pfd_source_records.h"
#include "systems/radio_panels.h"
#include "systems/speedbrake.h"

// The flaps whose maneuver speeds the speed tape can mark.
constexpr int32_t kPfdBugFlaps[] = {1, 2, 5, 10, 15, 25};
constexpr int32_t kPfdBugFlapCount = 6;
constexpr int32_t pfd_bug_flap_index(int32_t flap) {
    for (int32_t i = 0; i < kPfdBugFlapCount; ++i)
        if (kPfdBugFlaps[i] == flap) return i;
    return 0;
}

struct PfdInputs {
#define X DISPLAY_SNAPSHOT_MEMBER
#include "displays/pfd/pfd_input_records.inc"
#undef X
    TokenSnapshot tokens;
    PfdNavReceiver nav[2];
    bool dme_failed[2];
    bool dme_dashed;
    char adf_ident[2][16];
    double adf_signal[2];
    char adf_freq[2][32];
    // The maneuver speeds at the speed bugs' weight and the control-panel side's altitude, by flap.
    double flap_maneuver[kPfdBugFlapCount];
    double flaps_up_maneuver;
    InfoTexts info;
    HgsTexts hgs;

    double tok(int32_t token) const { return tokens.tok(token); }
};

struct PfdSources;
// Takes the copy; the caller holds the state lock.
void pfd_inputs_take(PfdInputs& s, const PfdSources& p);
