// The CDUs' scratchpad message lists: three classes of up to 32 texts per CDU.
#pragma once
#include <cstdint>

constexpr int kCduMessageClasses = 3;
constexpr int kCduMessagesPerClass = 32;
constexpr int kCduMessageText = 25;

extern char g_cdu_messages[2][kCduMessageClasses][kCduMessagesPerClass][kCduMessageText];
extern int32_t g_cdu_msg_count[2][kCduMessageClasses];
extern uint8_t g_cdu_msg_shown[2];
extern int32_t g_cdu_msg_lamp[2];

// Adds a text (cut to 24 characters) to the CDU's list of that class (0 advisory, 1 entry error, 2 intercept);
// duplicates and a full list drop it. An advisory lights the MSG lamp.
void scratchpad_message_add(int32_t cdu, int32_t message_class, const char* text);
// "DATA BASE INVALID" as an advisory that lights the MSG lamp even when the list already holds it.
void post_database_invalid(int32_t cdu);
