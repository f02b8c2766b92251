// Section "Fire_Protection": the fire handles, the overheat and cargo detector selectors and the cargo fire
// controls.
#include "controls/state_sections/state_sections.h"

#include "controls/systems_panels/fire_panel.h"

namespace {

// Indexed by engine, 0 or 1, and used for reading only.
uint8_t* const kEngineHandle[2] = {&Engine_1_Fire_Switch_Status, &Engine_2_Fire_Switch_Status};
double engine_handle(int32_t e) { return *kEngineHandle[e]; }
// An engine handle comes back through the panel's own function, whereas the APU handle's key below
// is given its record directly.
void restore_engine_handle(int32_t e, double v) { ctl_engine_fire_restore(e, static_cast<int32_t>(v)); }

// This is the highest position accepted, not a count: for the three handles 11 is kept as read,
// while 12 falls back to 0.
constexpr int32_t kHandleTop = 11;
// Also inclusive: a cargo switch saved at 5 comes back at 5, and a 6 comes back as 0.
constexpr int32_t kCargoArmTop = 5;

const StateKey kFireKeys[] = {
    state_u8("APU_Fire_Switch_Status", &APU_Fire_Switch_Status, 0, kHandleTop, 0),
    state_computed("Engine_1_Fire_Switch_Status", engine_handle, restore_engine_handle, 0, 0, StateTest::Range,
                   kHandleTop, 0),
    state_computed("Engine_2_Fire_Switch_Status", engine_handle, restore_engine_handle, 1, 0, StateTest::Range,
                   kHandleTop, 0),
    state_u8("OVHT_DET_1_Switch_Status", &OVHT_DET_1_Switch_Status, 1, 2, 1),
    state_u8("OVHT_DET_2_Switch_Status", &OVHT_DET_2_Switch_Status, 1, 2, 1),
    state_u8("FWD_Cargo_FIRE_Switch_Status", &FWD_Cargo_FIRE_Switch_Status, 0, kCargoArmTop, 0),
    state_u8("AFT_Cargo_FIRE_Switch_Status", &AFT_Cargo_FIRE_Switch_Status, 0, kCargoArmTop, 0),
    // Saved while pressed (6 or 7) it comes back under its closed guard.
    state_u8("CARGO_FIRE_Discharge_Switch_Status", &CARGO_FIRE_Discharge_Switch_Status, 0, 5, 0),
    state_u8("DET_Select_1_Switch_Status", &DET_Select_1_Switch_Status, 1, 2, 1),
    state_u8("DET_Select_2_Switch_Status", &DET_Select_2_Switch_Status, 1, 2, 1),
};

}  // namespace

// The null means that no step follows the keys, so what a handle's restore has to bring about must
// happen inside that restore.
const StateSection kFireProtectionSection = {"Fire_Protection", kFireKeys, sizeof kFireKeys / sizeof kFireKeys[0],
                                             nullptr};
