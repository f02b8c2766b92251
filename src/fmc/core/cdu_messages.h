// The CDUs' scratchpad message lists: per CDU three classes (0 alerting, 1 entry errors and responses,
// 2 advisories) of up to 32 texts each, oldest first; the scratchpad line shows the newest of the lowest
// class present.
#pragma once
#include <cstdint>

constexpr int kCduMessageClasses = 3;
constexpr int kCduMessagesPerClass = 32;
constexpr int kCduMessageText = 25;

extern char g_cdu_messages[2][kCduMessageClasses][kCduMessagesPerClass][kCduMessageText];
extern int32_t g_cdu_message_counts[2][kCduMessageClasses];
extern uint8_t g_cdu_msg_shown[2];   // set: row 13 shows the newest message although the scratchpad holds text
extern int32_t g_cdu_msg_lamp[2];    // FMC alert light: 0 off, 1 flashing, 2 steady
