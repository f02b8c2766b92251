// What the CDU's HGS DATA and HGS MODES pages enter into the head-up guidance: the pilot's runway length,
// elevation and glide-slope angle (DELETE hands each back to the HGS's own value), the test, the clear
// selection and the mode choice.
#pragma once
#include <cstdint>

#include "hud/hgs_data.h"

void hgs_runway_length_enter(int32_t feet);
void hgs_runway_length_delete();
void hgs_runway_elevation_enter(int32_t feet);
void hgs_runway_elevation_delete();
void hgs_gs_angle_enter(float degrees);
void hgs_gs_angle_delete();
// On the ground below 80 kt the test toggles (held while the control panel's test runs); otherwise it ends.
void hgs_test_press();
void hgs_clear_toggle();
void hgs_mode_select(HgsMode mode);
// AIII: engaged in 90 updates on an approach that allows it, else armed or disarmed; false when AIII may not
// be armed at all.
bool hgs_aiii_press();

// The HGS control panel's typed entries: a character goes on while the entry has room for it and its end.
enum class HcpEntry : int32_t { kRunwayLength, kRunwayElevation, kGsAngle, kAircraftId };
void hcp_entry_type(HcpEntry which, char c);
void hcp_entry_clear(HcpEntry which);
