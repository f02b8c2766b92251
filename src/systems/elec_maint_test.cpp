/*
 * Turns presses of the maintenance button into changes of the page state, timers and fault cursor,
 * which advance_page in the metering step then counts down on each update.
 */
#include "systems/elec_maint_test.h"

#include "base/frame_rate.h"
#include "controls/electrical/electrical_panel.h"
#include "systems/air_ground.h"
#include "systems/elec_metering.h"

bool elec_maint_test_position() {
    return g_on_ground[0] && DC_Meters_Selector_Status == kDcMetersTest && AC_Meters_Selector_Status == kAcMetersTest;
}

void elec_maint_test_button() {
    if (!elec_maint_test_position()) return;
    switch (g_elec_maint_state) {
    case ElecMaintState::kMeters:
    case ElecMaintState::kBlank:
        if (g_elec_maint_press_timer < 0) {
            // advance_page takes this through 3, 2, 1 and 0, so a second press counts only before
            // the fifth update, which starts the display test.
            g_elec_maint_press_timer = 4;
            return;
        }
        g_elec_maint_press_timer = -1;
        if (g_elec_fault_head) {
            g_elec_fault_cursor = g_elec_fault_head;
            g_elec_maint_state = ElecMaintState::kBrowsing;
        } else {
            g_elec_maint_state = ElecMaintState::kNoFaults;
            g_elec_maint_countdown = 45;
        }
        break;
    case ElecMaintState::kBrowsing:
        if (g_elec_fault_cursor) g_elec_fault_cursor = g_elec_fault_cursor->next;
        if (!g_elec_fault_cursor) g_elec_maint_state = ElecMaintState::kClearPrompt;
        break;
    case ElecMaintState::kClearPrompt:
        g_elec_maint_hold = 12;
        g_elec_maint_state = ElecMaintState::kClearing;
        g_elec_maint_countdown = 6 * kFramesPerSecond;
        break;
    // The hold lasts 12 updates and the page drops out on the 13th, so the press has to be
    // repeated before then to keep the clearing going.
    case ElecMaintState::kClearing: g_elec_maint_hold = 12; break;
    case ElecMaintState::kCleared: g_elec_maint_countdown = kFramesPerSecond; break;
    default: break;
    }
}
