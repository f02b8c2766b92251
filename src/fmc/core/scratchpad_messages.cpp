/*
 * Keeps a fixed-size message list for each CDU and class, with a count, a shown flag and an alert
 * lamp beside it. Additions go to the end and removals close the gap, so entries stay in order of
 * arrival and the one at count - 1 is the newest. The list operations take their count through
 * clamped_count, which repairs the stored number itself.
 */
#include "fmc/core/scratchpad_messages.h"

#include <cstring>

#include "platform/diag.h"

namespace {

constexpr const char* kDatabaseInvalid = "DATA BASE INVALID";

bool valid_target(int32_t cdu, int32_t message_class, const char* text) {
    // The cast turns a negative CDU into a huge number, so one comparison rejects both sides of
    // the range.
    return static_cast<uint32_t>(cdu) <= 1 && message_class >= 0 && message_class < kCduMessageClasses && text;
}

// A count brought into the list's range, so that a damaged count never indexes past the list.
int32_t& clamped_count(int32_t cdu, int32_t message_class) {
    int32_t& count = g_cdu_message_counts[cdu][message_class];
    if (count < 0) count = 0;
    if (count > kCduMessagesPerClass) count = kCduMessagesPerClass;
    return count;
}

// Needs an index below the count, and so at least one entry. Removing index 0 of 3 moves entries 1
// and 2 down, zeroes slot 2 and leaves a count of 2.
void remove_entry(int32_t cdu, int32_t message_class, int32_t index) {
    int32_t& count = clamped_count(cdu, message_class);
    auto& list = g_cdu_messages[cdu][message_class];
    for (int32_t k = index; k + 1 < count; ++k) std::memcpy(list[k], list[k + 1], kCduMessageText);
    std::memset(list[count - 1], 0, kCduMessageText);
    --count;
}

}  // namespace

void scratchpad_message_add(int32_t cdu, int32_t message_class, const char* text) {
    if (!valid_target(cdu, message_class, text)) return;
    char entry[kCduMessageText] = {};
    // Cutting before the comparison lets an overlong text match its stored, already cut form; the
    // zero-filled buffer keeps it terminated.
    std::strncpy(entry, text, kCduMessageText - 1);
    int32_t& count = clamped_count(cdu, message_class);
    bool present = false;
    for (int32_t i = 0; i < count && !present; ++i)
        present = std::strcmp(g_cdu_messages[cdu][message_class][i], entry) == 0;
    if (!present && count < kCduMessagesPerClass) {
        std::memcpy(g_cdu_messages[cdu][message_class][count], entry, kCduMessageText);
        ++count;
    }
    if (message_class == 0) g_cdu_msg_lamp[cdu] = 2;
    g_cdu_msg_shown[cdu] = 1;
}

void scratchpad_message_remove(int32_t cdu, int32_t message_class, const char* text) {
    if (!valid_target(cdu, message_class, text)) return;
    char wanted[kCduMessageText] = {};
    std::strncpy(wanted, text, kCduMessageText - 1);
    for (int32_t i = 0; i < 2; ++i) {
        if (wanted[0] == '\0') {
            for (int32_t c = 0; c < kCduMessageClasses; ++c) {
                int32_t count = clamped_count(i, c);
                if (count == 0) continue;
                remove_entry(i, c, count - 1);
                break;
            }
            continue;
        }
        int32_t count = clamped_count(i, message_class);
        for (int32_t k = 0; k < count; ++k) {
            if (std::strcmp(g_cdu_messages[i][message_class][k], wanted) != 0) continue;
            remove_entry(i, message_class, k);
            // The count is read from the array again because the local copy predates the removal.
            if (message_class == 2 && g_cdu_message_counts[i][2] == 0) g_cdu_msg_shown[i] = 0;
            break;
        }
    }
}

void post_database_invalid(int32_t cdu) {
    scratchpad_message_add(cdu, 0, kDatabaseInvalid);
    plat::report_pilot_message(cdu == 0 ? "CDU1" : "CDU2", kDatabaseInvalid);
}

void post_message(const char* text, int32_t message_class) {
    scratchpad_message_add(0, message_class, text);
    scratchpad_message_add(1, message_class, text);
}

void scratchpad_text_shown(int32_t cdu) { g_cdu_msg_shown[cdu] = 0; }
