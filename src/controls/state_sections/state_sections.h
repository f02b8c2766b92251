// The sections of the saved-state and panel files, with the controls they restore. The file frame
// (state/state_keys.h) writes and reads them through the tables installed here.
#pragma once

#include "state/state_keys.h"

// Installs the panel sections with the file frame; the start-up does it before any state file is used.
void state_sections_startup();
// Installs the cold-and-dark and engines-running cockpits with the file frame (state_sections_startup does).
void startup_states_startup();

// The display units take the brightness their knobs, the standby instrument's and the CDUs' say, each unit
// rebuilding its palette only when its brightness changed.
void display_brightness_from_knobs();

// The sections, each a table of its keys.
extern const StateSection kGeneralSection;
extern const StateSection kAirSystemsSection;
extern const StateSection kAutopilotSection;
extern const StateSection kAntiIceSection;
extern const StateSection kCommunicationsSection;
extern const StateSection kElectricalSection;
extern const StateSection kEnginesApuSection;
extern const StateSection kFireProtectionSection;
extern const StateSection kFlightControlsSection;
extern const StateSection kFlightInstrumentsSection;
extern const StateSection kFlightManagementSection;
extern const StateSection kFixPageSections[6];   // the FIX INFO pages, "FIX.0" to "FIX.5"
extern const StateSection kFuelSection;
extern const StateSection kHydraulicsSection;
extern const StateSection kLandingGearSection;

// Table rows. Integer keys are written "%d"; `fallback` is what a value outside 0..high gives.
constexpr StateKey state_u8(const char* key, uint8_t* record, int32_t initial, int32_t high, int32_t fallback) {
    return {key, StateForm::Int, StateRecord::U8, record, double(initial), StateTest::Range, 0.0, double(high),
            double(fallback), nullptr, nullptr, 0, 0};
}
constexpr StateKey state_i32(const char* key, int32_t* record, int32_t initial, int32_t high, int32_t fallback) {
    return {key, StateForm::Int, StateRecord::I32, record, double(initial), StateTest::Range, 0.0, double(high),
            double(fallback), nullptr, nullptr, 0, 0};
}
// An on/off record: any non-zero value stores 1.
constexpr StateKey state_flag(const char* key, uint8_t* record, int32_t initial) {
    return {key, StateForm::Int, StateRecord::U8, record, double(initial), StateTest::Flag, 0.0, 1.0, 0.0,
            nullptr, nullptr, 0, 0};
}
// A key whose value is computed for writing and whose read is an action, with its test.
constexpr StateKey state_computed(const char* key, double (*get)(int32_t), void (*apply)(int32_t, double),
                                  int32_t index, int32_t initial, StateTest test, int32_t high = 0,
                                  int32_t fallback = 0) {
    return {key, StateForm::Int, StateRecord::Computed, nullptr, double(initial), test, 0.0, double(high),
            double(fallback), get, apply, index, 0};
}
