// Posting into the CDUs' scratchpad message lists: the controls, the CDU, the FMC, the autoflight and the
// start-up post, so the lists and their posting live with the lowest of them, the FMC.
#pragma once
#include <cstdint>

#include "fmc/core/cdu_messages.h"

// Adds the text (cut to 24 characters) to the CDU's list of that class (0 alerting, 1 entry error or
// response, 2 advisory) unless the list holds it already or is full; in every case sets the CDU's shown flag,
// and a class-0 add sets the side's FMC alert light steady. A CDU outside 0..1, a class outside 0..2 or a null
// text changes nothing.
void scratchpad_message_add(int32_t cdu, int32_t message_class, const char* text);
// On both CDUs: a non-empty text leaves that class's list (removing the last advisory clears the shown flag);
// an empty text takes the newest message of the lowest class each CDU has. `cdu` only has to be 0 or 1.
void scratchpad_message_remove(int32_t cdu, int32_t message_class, const char* text);
// "DATA BASE INVALID" as an alerting message, also reported to the host.
void post_database_invalid(int32_t cdu);
// Posts a message in the class on both CDUs.
void post_message(const char* text, int32_t message_class = 0);
// The CDU's scratchpad shows its own text again (the crew typed, or a page put text there) rather than the
// newest waiting message. `cdu` must be 0 or 1.
void scratchpad_text_shown(int32_t cdu);
