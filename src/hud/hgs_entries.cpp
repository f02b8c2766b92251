/*
 * Applies key presses from the CDU and the HGS control panel to the shared HGS state and to the
 * panel's text entry buffers. Values and flags are set directly, without range checks, so callers
 * pass numbers already converted to feet or degrees.
 */
#include "hud/hgs_entries.h"

#include <cstring>

#include "hud/hgs_data.h"
#include "hud/hgs_modes_records.h"

namespace {

constexpr int32_t kTestSpeedKt = 80;
constexpr int32_t kAiiiEngageUpdates = 90;

// Gives null for a value outside the enum, which both callers check.
char* hcp_entry(HcpEntry which) {
    switch (which) {
    case HcpEntry::kRunwayLength: return g_hcp_runway_entry[0];
    case HcpEntry::kRunwayElevation: return g_hcp_runway_entry[1];
    case HcpEntry::kGsAngle: return g_hcp_gs_entry;
    case HcpEntry::kAircraftId: return g_hcp_id_entry;
    }
    return nullptr;
}

}  // namespace

void hgs_runway_length_enter(int32_t feet) {
    g_hgs_runway_length_ft = feet;
    g_hgs_length_entered = 1;
}

// Clears only the flag; the number stays until something else writes it.
void hgs_runway_length_delete() { g_hgs_length_entered = 0; }

void hgs_runway_elevation_enter(int32_t feet) {
    g_hgs_runway_elevation_ft = feet;
    g_hgs_elevation_entered = 1;
}

void hgs_runway_elevation_delete() { g_hgs_elevation_entered = 0; }

void hgs_gs_angle_enter(float degrees) {
    g_hgs_gs_angle_deg = degrees;
    g_hgs_gs_angle_entered = 1;
}

void hgs_gs_angle_delete() { g_hgs_gs_angle_entered = 0; }

void hgs_test_press() {
    if (g_hgs.on_ground && g_hgs.ias_kt < kTestSpeedKt) {
        g_hgs.clr_selected = 0;
        // A held TEST key blocks the toggle, but CLR is still cancelled.
        if (g_hgs_test_state != HgsTestState::kKeyHeld) g_hgs.test_active ^= 1;
    } else {
        // Airborne or at 80 kt or more, a press can only end a test.
        g_hgs.test_active = 0;
        g_hgs_display_test = 0;
    }
}

void hgs_clear_toggle() { g_hgs.clr_selected ^= 1; }

void hgs_mode_select(HgsMode mode) {
    g_hgs_selected_mode = mode;
    g_hgs.clr_selected = 0;
}

// Returns false only when AIII may not be armed; true does not mean that anything changed.
bool hgs_aiii_press() {
    if (!g_aiii_ils_ok) return false;
    if (g_aiii_approach_ok) {
        g_aiii_engage_countdown = kAiiiEngageUpdates;
    } else if (g_hgs_selected_mode != HgsMode::kAiii) {
        g_aiii_armed ^= 1;
        // Disarming leaves g_hgs_armed_mode as it was.
        if (g_aiii_armed) g_hgs_armed_mode = HgsMode::kAiii;
    }
    return true;
}

void hcp_entry_type(HcpEntry which, char c) {
    char* entry = hcp_entry(which);
    if (entry == nullptr || c == '\0') return;
    const size_t n = strnlen(entry, kHcpEntrySize);
    // Keeps one byte for the terminator, so a character typed into a full entry is dropped.
    if (n + 1 >= kHcpEntrySize) return;
    entry[n] = c;
    entry[n + 1] = '\0';
}

void hcp_entry_clear(HcpEntry which) {
    if (char* entry = hcp_entry(which)) std::memset(entry, 0, kHcpEntrySize);
}
