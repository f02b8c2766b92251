#include "cdu/keys/pages/menu_actions.h"

#include <cstdio>

#include "base/units.h"
#include "cdu/keys/line_select.h"
#include "cdu/keys/pages/page_action_common.h"
#include "cdu/pages/menu_pages.h"
#include "cdu/keys/cdu_key_state.h"
#include "hud/hgs_data.h"
#include "hud/hgs_entries.h"
#include "state/options.h"

namespace {

constexpr int32_t kMaxLengthFt = 99999;
constexpr int32_t kMinElevationFt = -9999, kMaxElevationFt = 99999;
constexpr double kMaxGsAngle = 9.99;
// Digits beyond what any HGS value needs saturate here, so a long entry is out of range, never an overflow.
constexpr int64_t kDigitCeiling = 10000000;

int32_t& subpage(uint32_t cdu) { return g_cdu_subpage[cdu][kCduGroupMenu]; }

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// A whole number: an optional sign (when allowed) and at least one digit, nothing else.
bool read_whole(const char* text, bool allow_sign, int64_t* value) {
    bool negative = false;
    if (allow_sign && (*text == '+' || *text == '-')) negative = *text++ == '-';
    if (!*text) return false;
    int64_t v = 0;
    for (; *text; ++text) {
        if (!is_digit(*text)) return false;
        v = v * 10 + (*text - '0');
        if (v > kDigitCeiling) v = kDigitCeiling;
    }
    *value = negative ? -v : v;
    return true;
}

// D.DD, .DD, D.D, .D or D, with an optional sign; the angle's size.
bool read_gs_angle(const char* text, double* angle) {
    if (*text == '+' || *text == '-') ++text;
    int32_t whole = -1, hundredths = 0, decimals = 0;
    if (is_digit(*text)) whole = *text++ - '0';
    if (*text == '.') {
        ++text;
        for (; decimals < 2 && is_digit(*text); ++decimals) hundredths = hundredths * 10 + (*text++ - '0');
        if (decimals == 0) return false;
        if (decimals == 1) hundredths *= 10;
    } else if (whole < 0) {
        return false;
    }
    if (*text) return false;
    *angle = (whole < 0 ? 0 : whole) + hundredths / 100.0;
    return true;
}

// DELETE hands the value back to the HGS's own; an empty scratchpad takes the value as the page shows it.
// True when the press was either.
bool delete_or_recall(uint32_t cdu, void (*delete_entry)(), const char* shown) {
    if (pad_is_delete(cdu)) {
        delete_entry();
        pad_clear(cdu);
        return true;
    }
    if (!pad_empty(cdu)) return false;
    pad_copy(cdu, shown);
    return true;
}

bool delete_or_recall(uint32_t cdu, void (*delete_entry)(), int32_t shown) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", shown);
    return delete_or_recall(cdu, delete_entry, text);
}

void runway_length(uint32_t cdu) {
    if (delete_or_recall(cdu, hgs_runway_length_delete, hgs_length_shown())) return;
    int64_t v = 0;
    if (!read_whole(pad_of(cdu), false, &v)) return entry_error(cdu, "*INVALID LENGTH*");
    double feet = g_options.UNIT ? static_cast<double>(v) : v * kFeetPerMetre;
    if (feet <= 0 || feet > kMaxLengthFt) return entry_error(cdu, "*INVALID LENGTH*");
    hgs_runway_length_enter(static_cast<int32_t>(feet + 0.5));
    pad_clear(cdu);
}

void runway_elevation(uint32_t cdu) {
    if (delete_or_recall(cdu, hgs_runway_elevation_delete, g_hgs_runway_elevation_ft)) return;
    int64_t v = 0;
    if (!read_whole(pad_of(cdu), true, &v) || v < kMinElevationFt || v > kMaxElevationFt)
        return entry_error(cdu, "*INVALID ELEVATION*");
    hgs_runway_elevation_enter(static_cast<int32_t>(v));
    pad_clear(cdu);
}

// The empty scratchpad takes the angle as the page shows it, "-d.dd" in columns 1 to 5 of row 6.
void gs_angle(uint32_t cdu) {
    const char* row = g_cdu_text[cdu][6];
    char shown[8];
    std::snprintf(shown, sizeof shown, "-%c.%c%c", row[2], row[4], row[5]);
    if (delete_or_recall(cdu, hgs_gs_angle_delete, shown)) return;
    double angle = 0;
    if (!read_gs_angle(pad_of(cdu), &angle) || angle <= 0 || angle > kMaxGsAngle)
        return entry_error(cdu, "*INVALID G/S*");
    hgs_gs_angle_enter(static_cast<float>(angle));
    pad_clear(cdu);
}

void hgs_data(uint32_t cdu, int32_t key) {
    if (key == kLsk6L) {
        subpage(cdu) = kMenuHgsModes;
        return;
    }
    if (!g_hgs_available) return;
    switch (key) {
    case kLsk1L: runway_length(cdu); break;
    case kLsk2L: runway_elevation(cdu); break;
    case kLsk3L: gs_angle(cdu); break;
    case kLsk5L: hgs_clear_toggle(); break;
    case kLsk6R: hgs_test_press(); break;
    default: break;
    }
}

void aiii(uint32_t cdu) {
    if (!hgs_aiii_press()) scratchpad_message_add(static_cast<int32_t>(cdu), 0, "AIII NOT AVAILABLE");
}

void hgs_modes(uint32_t cdu, int32_t key) {
    if (key == kLsk6L) {
        subpage(cdu) = kMenuHgsData;
        return;
    }
    if (!g_hgs_available) return;
    switch (key) {
    case kLsk1L: hgs_mode_select(HgsMode::kPri); break;
    case kLsk2L: hgs_mode_select(HgsMode::kImc); break;
    case kLsk3L: hgs_mode_select(HgsMode::kVmc); break;
    case kLsk4L: aiii(cdu); break;
    default: break;
    }
}

// Back to the page group shown before MENU with the sub-page it had; the serving test keeps a CDU whose FMC
// has failed from getting here.
void back_to_fmc(uint32_t cdu) {
    int32_t group = g_cdu_last_page[cdu];
    if (group < 0 || group >= kCduPageGroups || group == kCduGroupMenu) return;
    g_cdu_page_group[cdu] = group;
    g_cdu_subpage[cdu][group] = g_cdu_last_subpage[cdu];
}

void menu(uint32_t cdu, int32_t key) {
    switch (key) {
    case kLsk1L: back_to_fmc(cdu); break;
    case kLsk5L: subpage(cdu) = kMenuHgsData; break;
    case kLsk6L:
        if (row_begins(cdu, 12, "<SI")) subpage(cdu) = kMenuSim;
        break;
    default: break;
    }
}

}  // namespace

void menu_line_select(uint32_t cdu, int32_t key) {
    switch (subpage(cdu)) {
    case kMenuMain: menu(cdu, key); break;
    case kMenuHgsData: hgs_data(cdu, key); break;
    case kMenuHgsModes: hgs_modes(cdu, key); break;
    default: break;
    }
}
