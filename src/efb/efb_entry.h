// What the pilot types on an EFB: the on-screen keyboard's keys, the entry fields they fill and the buttons
// that open them, and the check and conversion of each field's text when it is committed.
#pragma once
#include <cstdint>

#include "efb/efb_main_homes.h"

struct EfbUnit;

// Message numbers of the message box that entries produce by name elsewhere.
constexpr int32_t kEfbMsgRefuelInvalid = 65;
constexpr int32_t kEfbMsgRefuelTooMuch = 66;

// The most characters the field (1..65) holds; 0 for a number that is no field.
int32_t efb_entry_capacity(int32_t field);
// Commits the refuel row's text (0..4): 0 accepted or empty, else a message.
int32_t efb_parse_refuel_entry(EfbUnit* unit, int32_t index);
// Fills the unit's airport-search results with the airports whose ident (or, with names, name) holds the
// pattern, "?" matching any character.
void efb_airport_search(EfbUnit* unit, bool names, const char* pattern);
// The entry buttons: opens the button's field. False for a button that opens none.
bool efb_entry_button(EfbUnit* unit, int32_t button, EfbClickOutcome* outcome);
