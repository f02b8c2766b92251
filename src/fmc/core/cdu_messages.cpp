/*
 * Zero-initialised storage for the message lists, counts, shown flags and alert light of both
 * CDUs.
 */
#include "fmc/core/cdu_messages.h"
#include "base/load_values.h"

char g_cdu_messages[2][kCduMessageClasses][kCduMessagesPerClass][kCduMessageText];
int32_t g_cdu_message_counts[2][kCduMessageClasses];
uint8_t g_cdu_msg_shown[2];
int32_t g_cdu_msg_lamp[2];

LOAD_VALUES(g_cdu_message_counts, g_cdu_messages, g_cdu_msg_lamp, g_cdu_msg_shown)
