// Posting into the CDUs' scratchpad message lists: the controls, the systems and the FMC post.
#pragma once
#include <cstdint>

#include "cdu/screen/cdu_messages.h"

// Adds a text (cut to 24 characters) to the CDU's list of that class (0 advisory, 1 entry error, 2 intercept);
// duplicates and a full list drop it. An advisory lights the MSG lamp.
void scratchpad_message_add(int32_t cdu, int32_t message_class, const char* text);
// "DATA BASE INVALID" as an advisory that lights the MSG lamp even when the list already holds it.
void post_database_invalid(int32_t cdu);
