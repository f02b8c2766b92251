// Section "Flight_Controls": the guarded flight control switches, the yaw damper, the door lock and, in the
// saved state only, the stabilizer trim.
#include "controls/state_sections/state_sections.h"

#include <cstring>

#include "controls/systems_panels/flight_control_panel.h"
#include "controls/systems_panels/lights_panel_records.h"
#include "state/ini_doc.h"
#include "state/state_files.h"
#include "systems/flight_controls.h"
#include "systems/flight_controls_step.h"

namespace {

// In the order of g_flt_guards.
const uint8_t* const kShown[kFltGuardCount] = {
    &Flight_Control_A_Switch_Status, &Flight_Control_B_Switch_Status, &Spoiler_A_Switch_Status,
    &Spoiler_B_Switch_Status,        &Altn_Flap_Master_Switch_Status, &Stab_Trim_Primary_Switch_Status,
    &Stab_Trim_Backup_Switch_Status, &Stabilizer_Trim_Override_Switch_Status,
    &Elevator_Jam_Landing_Assist_Switch_Status,
};
// The number g means the same guard here and in ctl_flt_guard_restore, so kShown must not be
// reordered on its own.
double guarded(int32_t g) { return *kShown[g]; }
void restore_guarded(int32_t g, double v) { ctl_flt_guard_restore(g, static_cast<int32_t>(v)); }

// The top is the highest position accepted: with 2, a saved 3 comes back as 0, which is also the
// missing key's value.
constexpr StateKey guard_key(const char* key, int32_t g, int32_t top) {
    return state_computed(key, guarded, restore_guarded, g, 0, StateTest::Range, top, 0);
}

double trim_units(int32_t) { return g_trim_units; }
// The text "-100" (the missing key's) means no trim was saved; any other, "-100.0" among them, is a trim.
void restore_trim(int32_t, const char* text) {
    // The test is on the text because as numbers "-100" and "-100.0" would be equal. An empty text
    // also leaves the trim as it is.
    if (text[0] == 0 || std::strcmp(text, "-100") == 0) return;
    // The trim counts as loaded only if stab_trim_restore accepts the value.
    if (stab_trim_restore(ini_text_to_f64(text))) trim_loaded_set();
}

// The guard numbers follow kShown and not the row, so rows without a guard, such as the yaw
// damper's, can stand between them.
const StateKey kFlightControlsKeys[] = {
    guard_key("Flight_Control_A_Switch_Status", 0, 3),
    guard_key("Flight_Control_B_Switch_Status", 1, 3),
    guard_key("Spoiler_A_Switch_Status", 2, 2),
    guard_key("Spoiler_B_Switch_Status", 3, 2),
    guard_key("Altn_Flap_Master_Switch_Status", 4, 2),
    state_u8("Yaw_Damper_Switch_Status", &Yaw_Damper_Switch_Status, 1, 1, 1),
    guard_key("Stab_Trim_Primary_Switch_Status", 5, 2),
    guard_key("Stab_Trim_Backup_Switch_Status", 6, 2),
    guard_key("Stabilizer_Trim_Override_Switch_Status", 7, 2),
    state_u8("Door_Lock_Selector_Status", &Door_Lock_Selector_Status, 1, 2, 1),
    guard_key("Elevator_Jam_Landing_Assist_Switch_Status", 8, 2),
    {"Trim", StateForm::Fixed2, StateRecord::Computed, nullptr, -100.0, StateTest::None, 0.0, 0.0, 0.0, trim_units,
     nullptr, 0, 1, restore_trim},
};

}  // namespace

// Nothing runs after the keys; the trim reports its own load from within restore_trim.
const StateSection kFlightControlsSection = {"Flight_Controls", kFlightControlsKeys,
                                             sizeof kFlightControlsKeys / sizeof kFlightControlsKeys[0], nullptr};
