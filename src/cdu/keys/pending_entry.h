// The pending SUPP NAV DATA entries (cdu/keys/nav_data_entry.h).
#pragma once
#include <cstdint>

// A complete entry waits for EXEC and lights the CDU's EXEC lamp; an incomplete one changes nothing.
void cdu_pending_entry_validate(int32_t cdu);
// The empty entry: no ident, kind 0, position -200, -200, elevation -1000, no frequency.
void cdu_pending_entry_reset(int32_t cdu);
// Stores the CDU's complete entry as a pilot-entered airport (with its runway "00"), navaid or waypoint and
// shows it in the CDU's view. Nothing is stored when a table it needs is full: "INVALID ENTRY" instead.
void cdu_pending_entry_store(int32_t cdu);
