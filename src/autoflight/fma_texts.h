// The texts the PFD shows for the flight mode annunciation codes; "" for blank and for codes outside a table.
#pragma once
#include <cstdint>

const char* fma_at_text(int32_t code);           // g_fma_at_mode
const char* fma_roll_text(int32_t code);         // g_fma_roll_mode
const char* fma_roll_armed_text(int32_t code);   // g_lateral_mode
const char* fma_pitch_text(int32_t code);        // g_fma_pitch_mode
const char* fma_pitch_armed_text(int32_t code);  // g_pitch_mode
const char* fma_autoland_text(int32_t code);     // g_autoland_fma

// Each annunciation column's code as last reported: A/T, roll, armed roll, pitch, armed pitch, autoland.
extern int32_t g_fma_reported[6];
// Reports each column whose text changed to a shown one as a pilot message "FMA" ("pitch G/S"), in the
// order the crew sees them change; a blanked column is not reported.
void fma_report_changes();
