/*
 * Flips one CDU's keyboard entry mode between off and entry, unless that CDU is unavailable.
 */
#include "cdu/keys/keyboard_mode.h"

#include "cdu/cdu_lamps.h"

void cdu_keyboard_mode_toggle(int32_t cdu) {
    if (g_cdu_unavailable[cdu]) return;
    // Every mode other than kOff counts as on, so a toggle ends it.
    const bool on = g_cdu_keyboard_mode[cdu] != CduKeyboardMode::kOff;
    g_cdu_keyboard_mode[cdu] = on ? CduKeyboardMode::kOff : CduKeyboardMode::kEntry;
}
