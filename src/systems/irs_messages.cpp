/*
 * Keeps one newest-first array per unit, with entries 0 to count - 1 in use, and moves the unit's
 * display cursor to suit each change.
 */
#include "systems/irs_messages.h"

#include <cstdio>

#include "systems/irs_model.h"

namespace {
bool valid_irs(int32_t irs) { return static_cast<uint32_t>(irs) < 2; }
}  // namespace

void irs_message_add(int32_t irs, int32_t code, const char* maint_code, const char* text) {
    if (!valid_irs(irs)) return;
    // Removing first moves a repeated code to the front, and lets it back into a full list.
    irs_message_remove(irs, code);
    int32_t& count = g_irs_msg_count[irs];
    if (count >= kIrsMessageLimit) return;
    IrsMessage* list = g_irs_messages[irs];
    // Shifts from the old end so that no entry is overwritten before it is copied.
    for (int32_t i = count; i > 0; --i) list[i] = list[i - 1];
    list[0].code = code;
    std::snprintf(list[0].maint_code, sizeof list[0].maint_code, "%s", maint_code ? maint_code : "");
    std::snprintf(list[0].text, sizeof list[0].text, "%s", text ? text : "");
    ++count;
    g_irs_msg_cursor[irs] = 0;
    if (count > 1) g_isdu_clr_cue = 0;
}

void irs_message_remove(int32_t irs, int32_t code) {
    if (!valid_irs(irs) || g_irs_msg_count[irs] <= 0) return;
    int32_t& count = g_irs_msg_count[irs];
    IrsMessage* list = g_irs_messages[irs];
    int32_t at = 0;
    while (at < count && list[at].code != code) ++at;
    if (at == count) return;
    int32_t& cursor = g_irs_msg_cursor[irs];
    // Keeps the cursor on the same message: removing entry 0 moves cursor 2 to 1.
    if (at < cursor) cursor = cursor > 0 ? cursor - 1 : 0;
    for (int32_t i = at; i + 1 < count; ++i) list[i] = list[i + 1];
    --count;
    list[count] = IrsMessage{};
    if (count <= 1) g_isdu_clr_cue = 0;
}
