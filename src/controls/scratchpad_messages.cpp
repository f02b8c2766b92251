/*
 * Adds messages to a CDU's per-class lists and sets its shown flag and MSG lamp. Both functions
 * keep a text from appearing twice in a list, but only post_database_invalid sets the flags when
 * nothing was added.
 */
#include "controls/scratchpad_messages.h"

#include <cstdio>
#include <cstring>

#include "platform/diag.h"

namespace {
constexpr const char* kDatabaseInvalid = "DATA BASE INVALID";
}  // namespace

void scratchpad_message_add(int32_t cdu, int32_t message_class, const char* text) {
    if (cdu < 0 || cdu > 1 || message_class < 0 || message_class >= kCduMessageClasses || text == nullptr) return;
    // Zero-filled and copied one short, so the text always ends in a terminator. Duplicates are
    // compared after the cut.
    char entry[kCduMessageText] = {};
    std::strncpy(entry, text, kCduMessageText - 1);
    int32_t& count = g_cdu_msg_count[cdu][message_class];
    for (int i = 0; i < count; ++i)
        if (std::strcmp(g_cdu_messages[cdu][message_class][i], entry) == 0) return;
    if (count < 0 || count >= kCduMessagesPerClass) return;
    std::memcpy(g_cdu_messages[cdu][message_class][count], entry, kCduMessageText);
    ++count;
    g_cdu_msg_shown[cdu] = 1;
    if (message_class == 0) g_cdu_msg_lamp[cdu] = 2;
}

// The caller must pass cdu 0 or 1, since it indexes the lists directly.
void post_database_invalid(int32_t cdu) {
    int32_t& count = g_cdu_msg_count[cdu][0];
    bool present = false;
    for (int i = 0; i < count && i < kCduMessagesPerClass; ++i)
        if (std::strcmp(g_cdu_messages[cdu][0][i], kDatabaseInvalid) == 0) present = true;
    if (count < kCduMessagesPerClass && !present) {
        std::snprintf(g_cdu_messages[cdu][0][count], kCduMessageText, "%s", kDatabaseInvalid);
        ++count;
    }
    // Outside the test above, so a full list or a duplicate still lights the lamp.
    g_cdu_msg_lamp[cdu] = 2;
    g_cdu_msg_shown[cdu] = 1;
    plat::report_pilot_message(cdu == 0 ? "CDU1" : "CDU2", kDatabaseInvalid);
}
