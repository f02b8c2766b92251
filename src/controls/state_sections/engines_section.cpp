// Section "EnginesAPU": ignition, start switches and levers, whether each engine burns fuel, the EEC buttons and
// the APU switch.
#include "controls/state_sections/state_sections.h"

#include <cmath>

#include "controls/electrical/electrical_panel.h"
#include "controls/systems_panels/engine_apu_panel.h"
#include "sim/sim_mirror.h"
#include "sim/token_ids.h"
#include "systems/engine_control.h"

namespace {

// This array and the two below share one index e, 0 for engine 1 and 1 for engine 2, handed over
// by the key table with no bounds check here.
constexpr int32_t kRunningToken[2] = {kTokEngine1Running, kTokEngine2Running};
// The getters read through these pointers at the moment of saving, but restoring goes through the
// ctl_ functions, never through the pointers.
uint8_t* const kLever[2] = {&Engine_1_Start_Lever_Status, &Engine_2_Start_Lever_Status};
uint8_t* const kEec[2] = {&EEC_1_Switch_Status, &EEC_2_Switch_Status};

// The key is a flag and not the lever's position: a record of 3 or more saves as 1, and a record
// of 2 saves as 0.
double lever_idle(int32_t e) { return *kLever[e] >= 3; }
void restore_lever(int32_t e, double idle) { ctl_start_lever_restore(e, idle != 0.0); }

double running(int32_t e) { return tok(kRunningToken[e]); }
// The number is the text's whole part, as an integer key's; only 0 and 1 mean anything.
void restore_running(int32_t e, double v) {
    // Truncation goes toward zero, so 0.9 gives 0 and 1.7 gives 1, while 2 or a missing key's -1
    // passes on -1.
    const double whole = std::trunc(v);
    engine_combustion_restore(e, whole == 0.0 ? 0 : whole == 1.0 ? 1 : -1);
}

double eec(int32_t e) { return *kEec[e]; }
// The cast drops a fraction; the key's Range test bounds the number to 11 before it gets here.
void restore_eec(int32_t e, double v) { ctl_eec_restore(e, static_cast<int32_t>(v)); }

double apu_switch(int32_t) { return APU_Switch_Status; }
void restore_apu_switch(int32_t, double v) { ctl_apu_switch_restore(static_cast<int32_t>(v)); }

// Spelled out in full because the initial value must be -1.0, which lets a missing key reach
// restore_running as neither 0 nor 1.
constexpr StateKey running_key(const char* key, int32_t e) {
    return {key, StateForm::Fixed0, StateRecord::Computed, nullptr, -1.0, StateTest::None, 0.0, 0.0, 0.0,
            running, restore_running, e, 0};
}

// The levers come before the running keys, whose read each engine's lever decides.
const StateKey kEnginesApuKeys[] = {
    state_u8("Ignition_Select_Switch_Status", &Ignition_Select_Switch_Status, 1, 2, 1),
    state_u8("Engine_1_Start_Switch_Status", &Engine_1_Start_Switch_Status, 1, 3, 1),
    state_u8("Engine_2_Start_Switch_Status", &Engine_2_Start_Switch_Status, 1, 3, 1),
    state_computed("Engine_1_Start_Lever_Status", lever_idle, restore_lever, 0, 1, StateTest::Flag),
    state_computed("Engine_2_Start_Lever_Status", lever_idle, restore_lever, 1, 1, StateTest::Flag),
    running_key("Engine_1_Running", 0),
    running_key("Engine_2_Running", 1),
    state_computed("EEC_1_Switch_Status", eec, restore_eec, 0, 6, StateTest::Range, 11, 6),
    state_computed("EEC_2_Switch_Status", eec, restore_eec, 1, 6, StateTest::Range, 11, 6),
    state_computed("APU_Switch_Status", apu_switch, restore_apu_switch, 0, 1, StateTest::Range, 2, 1),
};

}  // namespace

// The count follows the table's size, so a new key needs no change here; the null says that
// nothing runs after the last key.
const StateSection kEnginesApuSection = {"EnginesAPU", kEnginesApuKeys,
                                         sizeof kEnginesApuKeys / sizeof kEnginesApuKeys[0], nullptr};
