// What the IRS mode selectors, the ISDU keypad and its display test do to the inertial reference units.
#pragma once
#include <cstdint>

// A mode selector moved one step in direction `dir` (+1 or -1) to `mode` (0 OFF, 1 ALIGN, 2 NAV, 3 ATT).
void irs_mode_selected(int32_t irs, uint8_t mode, int dir);
// The selector reached ALIGN or NAV (`at_nav`): a unit off or realigning waits for the aircraft to settle; a
// unit with its position starts the alignment the options time.
void irs_alignment_on_reaching(int32_t irs, bool at_nav);
// The display selector at TEST: a unit that is on and on the ground runs its display test.
void irs_display_test_start(int32_t irs);
// A heading typed on the keypad for the units in ATT.
void irs_att_heading_enter(double heading);
// A position typed on the keypad, with its latitude where `has_lat` and its longitude where `has_lon`.
void irs_position_enter(int32_t irs, bool has_lat, double lat, bool has_lon, double lon);
// The CLR key puts out the CLR cue; without an entry to shorten it steps through the unit's messages.
void irs_clr_cue_clear();
void irs_message_cursor_next(int32_t irs);
void irs_message_cursor_reset(int32_t irs);
