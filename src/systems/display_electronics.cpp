/*
 * Each step works out which electronics units are powered and ready, then which display units are
 * blank, and then which formats fill the two halves of units 0 to 3. The formats and sub-pages
 * kept in the display units are both input and output: the layout code reads what the last step
 * left and moves only what no longer fits. The order therefore matters: readiness feeds the blank
 * flags, the blank flags feed both layouts, and the first officer's side runs second so that it
 * sees where the captain's side has just put the engine display.
 */
#include "systems/display_electronics.h"
#include "systems/nav_radios.h"

#include "cdu/cdu_lamps.h"
#include "controls/display_controls_records.h"
#include "controls/panel_steps.h"
#include "systems/power_gate.h"
#include "controls/mcp/efis_panel_records.h"
#include "displays/display_unit.h"
#include "sim/sim_mirror.h"
#include "state/options.h"
#include "systems/irs_model.h"
#include "systems/failures.h"

namespace {

// kNone marks an empty half. The full PFD is paired with the info format on one unit, while the
// shared PFD sits beside the engine display, the ND or a lower page.
enum Format : int32_t { kNone = 0, kInfo = 1, kPfdFull = 2, kPfdShared = 3, kNd = 5, kEngine = 6, kLower = 7,
                        kCdu = 8, kStandby = 9 };
constexpr int32_t kDeuStartUpdates = 1350;

DisplayUnit& du(int unit) { return g_display_units[unit]; }
bool shows_two(int unit) { return du(unit).format[0] != kNone && du(unit).format[1] != kNone; }
bool has_empty_half(int unit) { return du(unit).format[0] == kNone || du(unit).format[1] == kNone; }

void set(int unit, int32_t first, int32_t second) {
    du(unit).format[0] = first;
    du(unit).format[1] = second;
}
void clear(int unit) {
    set(unit, kNone, kNone);
    du(unit).sub_page[0] = du(unit).sub_page[1] = 0;
}
void set_half(int unit, int half, int32_t format) {
    du(unit).format[half] = format;
    du(unit).sub_page[half] = 0;
}

// Either of a unit's two feeds keeps it powered. Without power the start timer is held at 1350;
// with power and the real start option it drops by one a step, so the unit is ready on the 1350th
// powered step, and the timer then rests at -1. A failure takes readiness away without touching
// the timer, so a unit whose failure is cleared is ready at once.
void deu_power() {
    g_deu_powered[0] = elec_powered(kBrkDeu1Standby, kBusDcStandbySection881) ||
                       elec_powered(kBrkDeu1Battery, kBusSwitchedHotBattery);
    g_deu_powered[1] = elec_powered(kBrkDeu2Battery, kBusSwitchedHotBattery) ||
                       elec_powered(kBrkDeu2Dc2, kBusDc2Section797);
    const uint8_t failed[2] = {g_fail_dpc_1, g_fail_dpc_2};
    for (int d = 0; d < 2; ++d) {
        int32_t& t = g_deu_start_timer[d];
        if (!g_deu_powered[d])
            t = kDeuStartUpdates;
        else if (!g_options.DU_RealStart)
            t = -1;
        else if (t >= 0)
            --t;
        g_deu_ready[d] = t < 1 && !failed[d];
    }
}

// The displays' test pattern timer restarts whenever the Mach number crosses 0.4.
void mach_crossing() {
    if (!g_deu_ready[0] && !g_deu_ready[1]) return;
    if (!g_adr_airspeed_valid[0] && !g_adr_airspeed_valid[1]) {
        g_irs_display_test_timer = -1;
        return;
    }
    const TokenVar* mach = token_record(kTokMach);
    // A step from Mach 0.39 to 0.41, or back, makes the two comparisons differ and restarts the
    // timer at 180. It then runs down to rest at -1.
    const bool crossed = mach && (mach->previous.n < 0.4) != (mach->value.n < 0.4);
    if (crossed)
        g_irs_display_test_timer = 180;
    else if (g_irs_display_test_timer >= 0)
        --g_irs_display_test_timer;
}

// Positions 0 and 2 tie every display to one electronics unit, so losing that one is enough. In
// any other position both must be lost.
bool source_failed() {
    switch (Source_Switch_Status) {
    case 0: return !g_deu_ready[0];
    case 2: return !g_deu_ready[1];
    default: return !g_deu_ready[0] && !g_deu_ready[1];
    }
}

// The feeds stand in display unit order, captain inboard and outboard, then first officer inboard
// and outboard, because the loop uses the unit number as index.
void blank_flags() {
    struct Feed {
        int breaker, bus;
        const uint8_t* failure;
    };
    const Feed feeds[4] = {{kBrkDuCaptInboard, kBusDcStandbySection881, &g_fail_du_capt_inbd},
                           {kBrkDuCaptOutboard, kBusDcStandbySection881, &g_fail_du_capt_outbd},
                           {kBrkDuFoInboard, kBusDc2Section797, &g_fail_du_fo_inbd},
                           {kBrkDuFoOutboard, kBusDc2Section797, &g_fail_du_fo_outbd}};
    const bool source = source_failed();
    for (int u = 0; u < 4; ++u)
        du(u).blank = source || !elec_powered(feeds[u].breaker, feeds[u].bus) || *feeds[u].failure;
    du(4).blank = g_cdu_unavailable[0];
    du(5).blank = g_cdu_unavailable[1];
}

// The multi-function half of an inboard unit: the ND or a lower page while the other side shows the engine
// display, else the engine display.
void mfd_half(int unit, int half, bool engine_elsewhere) {
    DisplayUnit& u = du(unit);
    // A half that already shows something is kept, so a page chosen earlier survives the step. A
    // sub-page left on an empty half brings its lower page back.
    if (u.format[half] != kNone) return;
    if (engine_elsewhere && u.sub_page[half] != 0) {
        u.format[half] = kLower;
        return;
    }
    set_half(unit, half, engine_elsewhere ? kNd : kEngine);
}

// The captain's units hold the engine display in their second half and the first officer's in
// their first, which is why the two sides test different halves. The four combinations of blank
// units are handled one after another, and each of the first three returns.
void captain_side() {
    const bool engine_on_fo = du(2).format[0] == kEngine || du(3).format[0] == kEngine;
    const bool outboard_blank = du(1).blank, inboard_blank = du(0).blank;
    if (!outboard_blank && inboard_blank) {
        // Two formats on the blank inboard unit mean that its contents have not been moved yet.
        // Clearing it below makes this a single action and not one repeated every step.
        if (shows_two(0)) {
            if (du(0).format[1] == kEngine) {
                if (du(2).blank) {
                    set(1, kPfdShared, kEngine);
                } else {
                    ctl_eng_tfr_press(0, 0, 0);
                    set(1, kInfo, kPfdFull);
                }
                du(1).sub_page[0] = du(1).sub_page[1] = 0;
            }
            clear(0);
        }
        if (has_empty_half(1)) {
            // The formats are read again here instead of using engine_on_fo, since the transfer
            // press above comes after that value was taken.
            if (du(2).format[0] == kEngine || du(3).format[0] == kEngine) set(1, kInfo, kPfdFull); else set(1, kPfdShared, kEngine);
            du(1).sub_page[1] = 0;
        }
        return;
    }
    if (!outboard_blank && !inboard_blank) {
        switch (CAPT_Display_Selector_Switch_Status) {
        case 0:
            // The outboard unit takes the engine display if the inboard one had it or the first
            // officer's side has none, so collapsing onto one unit does not lose it.
            if (du(0).format[1] == kEngine || !engine_on_fo) set(1, kPfdShared, kEngine); else set(1, kInfo, kPfdFull);
            du(1).sub_page[1] = 0;
            clear(0);
            return;
        case 1:
            set(1, kInfo, kPfdFull);
            du(1).sub_page[1] = 0;
            // Only an empty half or the PFD left from the inboard selection is replaced. With the
            // engine display on unit 2, and unit 0 empty with no sub-page, both halves of unit 0
            // become the ND.
            if (du(0).format[0] == kNone || du(0).format[0] == kPfdShared) set_half(0, 0, kNd);
            mfd_half(0, 1, engine_on_fo);
            return;
        default:
            set_half(0, 0, kPfdShared);
            mfd_half(0, 1, engine_on_fo);
            clear(1);
            return;
        }
    }
    if (outboard_blank && inboard_blank) {
        clear(0);
        clear(1);
        // With both captain's units dark, the engine display has to go to the other side: unit 2
        // if its first half is in use, else unit 3.
        if (!engine_on_fo) {
            if (du(2).format[0] != kNone) du(2).format[0] = kEngine;
            else if (du(3).format[0] != kNone) du(3).format[0] = kEngine;
        }
        return;
    }
    // The PFD moves inboard on the step that finds the outboard unit blank but still filled. Later
    // steps touch the first half only if it is empty.
    if (shows_two(1)) {
        clear(1);
        set_half(0, 0, kPfdShared);
    } else if (du(0).format[0] == kNone) {
        set_half(0, 0, kPfdShared);
    }
    mfd_half(0, 1, engine_on_fo);
}

// The mirror image: the first officer's units keep the PFD in their second half.
void first_officer_side() {
    // The captain's side has already run in this step, so this is its new layout, not the last
    // one.
    const bool engine_on_capt = du(0).format[1] == kEngine || du(1).format[1] == kEngine;
    const bool outboard_blank = du(3).blank, inboard_blank = du(2).blank;
    if (outboard_blank && inboard_blank) {
        set(2, kNone, kNone);
        set(3, kNone, kNone);
        du(2).sub_page[0] = du(3).sub_page[0] = 0;
        if (!engine_on_capt) {
            if (du(0).format[1] != kNone) du(0).format[1] = kEngine;
            else if (du(1).format[1] != kNone) du(1).format[1] = kEngine;
        }
        return;
    }
    if (outboard_blank) {
        if (shows_two(3)) {
            set(3, kNone, kNone);
            du(3).sub_page[0] = 0;
            set_half(2, 1, kPfdShared);
        } else if (du(2).format[1] == kNone) {
            set_half(2, 1, kPfdShared);
        }
        mfd_half(2, 0, engine_on_capt);
        return;
    }
    if (inboard_blank) {
        if (shows_two(2)) {
            if (du(2).format[0] == kEngine) {
                if (du(0).blank) {
                    set(3, kEngine, kPfdShared);
                } else {
                    ctl_eng_tfr_press(0, 0, 0);
                    set(3, kPfdFull, kInfo);
                }
                du(3).sub_page[1] = 0;
            }
            set(2, kNone, kNone);
            du(2).sub_page[0] = 0;
        }
        if (has_empty_half(3)) {
            if (du(0).format[1] == kEngine || du(1).format[1] == kEngine) set(3, kPfdFull, kInfo); else set(3, kEngine, kPfdShared);
            du(3).sub_page[0] = 0;
        }
        return;
    }
    // The positions run opposite to the captain's: 0 gathers everything on the inboard unit here
    // and on the outboard one there.
    switch (FO_Display_Selector_Switch_Status) {
    case 0:
        set_half(2, 1, kPfdShared);
        mfd_half(2, 0, engine_on_capt);
        set(3, kNone, kNone);
        du(3).sub_page[0] = 0;
        return;
    case 1:
        set(3, kPfdFull, kInfo);
        du(3).sub_page[0] = 0;
        if (du(2).format[1] == kNone || du(2).format[1] == kPfdShared) set_half(2, 1, kNd);
        mfd_half(2, 0, engine_on_capt);
        return;
    default:
        if (du(2).format[0] == kEngine || !engine_on_capt) set(3, kEngine, kPfdShared); else set(3, kPfdFull, kInfo);
        set(2, kNone, kNone);
        du(2).sub_page[0] = 0;
        du(3).sub_page[0] = 0;
        return;
    }
}

}  // namespace

void display_electronics_step() {
    deu_power();
    mach_crossing();
    blank_flags();
    captain_side();
    first_officer_side();
    du(4).format[0] = kCdu;
    du(5).format[0] = kCdu;
    du(6).format[0] = kStandby;
}
