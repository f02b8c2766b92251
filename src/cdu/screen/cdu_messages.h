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
