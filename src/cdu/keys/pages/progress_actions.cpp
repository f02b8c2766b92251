#include "cdu/keys/pages/progress_actions.h"

#include <cstdlib>
#include <cstring>

#include "cdu/keys/line_select.h"
#include "cdu/keys/nav_options.h"
#include "cdu/screen/cdu_screen.h"
#include "controls/scratchpad_messages.h"
#include "fmc/core/fmc_fuel.h"
#include "fmc/route/route_rnp.h"

namespace {

enum ProgressPage : int32_t { kProgress1 = 0, kRtaProgress = 2, kRnpProgress = 3, kFuelProgress = 4 };
constexpr int32_t kInitRefNavStatus = 12;
constexpr double kDefaultRnp = 2.0, kDefaultVertRnp = 400.0;

char* pad(uint32_t cdu) { return g_scratchpad[cdu]; }
bool is_delete(uint32_t cdu) { return std::strcmp(pad(cdu), "DELETE") == 0; }
void invalid_entry(uint32_t cdu) { scratchpad_message_add(static_cast<int32_t>(cdu), 1, "INVALID ENTRY"); }
bool digit(char c) { return c >= '0' && c <= '9'; }

// D, DD, D.D, DD.D, D.DD or DD.DD.
bool rnp_form(const char* s) {
    size_t n = 0;
    while (digit(s[n])) ++n;
    if (n < 1 || n > 2) return false;
    if (s[n] == '\0') return true;
    if (s[n] != '.') return false;
    size_t m = 0;
    while (digit(s[n + 1 + m])) ++m;
    return m >= 1 && m <= 2 && s[n + 1 + m] == '\0';
}

void rnp_entry(uint32_t cdu) {
    if (!pad(cdu)[0]) return;
    if (is_delete(cdu)) {
        g_rnp = kDefaultRnp;
        g_rnp_manual = 0;
    } else {
        // An RNP of zero is no navigation performance at all.
        double value = rnp_form(pad(cdu)) ? std::atof(pad(cdu)) : 0.0;
        if (value <= 0.0) {
            invalid_entry(cdu);
            return;
        }
        g_rnp = value;
        g_rnp_manual = 1;
    }
    pad(cdu)[0] = '\0';
}

// DD, DDD, DD/ or DDD/ feet, at least 10.
void vert_rnp_entry(uint32_t cdu) {
    const char* s = pad(cdu);
    if (!s[0]) return;
    if (is_delete(cdu)) {
        g_vert_rnp_ft = kDefaultVertRnp;
        g_vert_rnp_manual = 0;
    } else {
        size_t n = 0;
        while (digit(s[n])) ++n;
        bool form = n >= 2 && n <= 3 && (s[n] == '\0' || (s[n] == '/' && s[n + 1] == '\0'));
        int value = form ? std::atoi(s) : 0;
        if (value < 10) {
            invalid_entry(cdu);
            return;
        }
        g_vert_rnp_ft = value;
        g_vert_rnp_manual = 1;
    }
    pad(cdu)[0] = '\0';
}

bool row_ends_with(uint32_t cdu, int32_t row, const char* text) {
    size_t n = std::strlen(text);
    return std::memcmp(&g_cdu_text[cdu][row][kCduColumns - n], text, n) == 0;
}

}  // namespace

void progress_line_select(uint32_t cdu, int32_t key) {
    if (cdu > 1) return;
    switch (g_cdu_subpage[cdu][kCduGroupProgress]) {
    case kProgress1:
        if (key == kLsk6R && row_ends_with(cdu, 12, "US>")) {
            g_cdu_page_group[cdu] = kCduGroupInitRef;
            g_cdu_subpage[cdu][kCduGroupInitRef] = kInitRefNavStatus;
        }
        break;
    case kRnpProgress:
        if (key == kLsk2L) rnp_entry(cdu);
        if (key == kLsk2R) vert_rnp_entry(cdu);
        break;
    case kFuelProgress:
        if (key == kLsk6L) g_fuel_source_sensed = 1;
        if (key == kLsk6R) g_fuel_source_sensed = 0;
        break;
    default: break;
    }
}
