// Words of the scenario's input commands: keys, modifier sets and mouse events.
#pragma once
#include <cstdint>
#include <string_view>

namespace host {

// "A".."Z", "0".."9", a key name ("BACK", "SPACE", "PGUP", "F1", ...) or a decimal virtual-key code.
bool key_code_of(std::string_view word, uint32_t* code);
// "none" or modifier names joined by '+' ("ctrl+shift"): shift 1, ctrl 2, alt 4.
bool modifiers_of(std::string_view word, uint32_t* mask);
// A mouse event name ("left", "left_release", "right", "right_release", "repeat", "drag", "move",
// "wheel_up", "wheel_down") as the gauge's mouse flags.
bool mouse_event_of(std::string_view word, uint32_t* flags);
// A CDU key's offset from its CDU's first command id: "BRT_DOWN", "BRT_UP", "INIT_REF", "RTE", "DEP_ARR",
// "ATC", "VNAV", "FIX", "LEGS", "HOLD", "FMC_COMM", "PROG", "MENU", "N1_LIMIT", "PREV_PAGE", "NEXT_PAGE",
// "EXEC", "A".."Z", "SP", "DEL", "SLASH", "CLR", "0".."9", "DOT", "PLUS_MINUS", "LSK1L".."LSK6L",
// "LSK1R".."LSK6R".
bool cdu_key_offset_of(std::string_view word, int32_t* offset);
// The key that types the character: letters, digits, space, "/", "." and "-" (PLUS_MINUS).
bool cdu_char_offset_of(char c, int32_t* offset);

}  // namespace host
