/*
 * Turns annunciation codes into the texts shown to the crew and reports changes as pilot messages.
 * Each text function looks its code up in a table by position, and fma_report_changes compares six
 * columns with the codes it stored at its last call.
 */
#include "autoflight/fma_texts.h"
#include "base/load_values.h"

#include <string>

#include "autoflight/autoflight.h"
#include "autoflight/autoland_alerts.h"
#include "platform/diag.h"

// Starts at zero, the blank code, so columns that are blank at first cause no message.
int32_t g_fma_reported[6];

namespace {

template <int N>
const char* pick(const char* const (&table)[N], int32_t code) {
    // The range test covers negative codes too, so callers never get null and can test the first
    // character.
    return code >= 0 && code < N ? table[code] : "";
}

// A text's position is its code in all these tables; inserting one in the middle shifts every code
// after it.
constexpr const char* kAt[] = {"", "N1", "GA", "RETARD", "FMC SPD", "MCP SPD", "THR HLD", "ARM", "TEST"};
constexpr const char* kRoll[] = {"", "HDG SEL", "VOR/LOC", "LNAV", "FAC", "B/CRS", "ROLLOUT"};
constexpr const char* kRollArmed[] = {"",     "VOR/LOC",      "LNAV",     "FAC",        "B/CRS",       "ROLLOUT",
                                      "LNAV", "LNAV VOR/LOC", "LNAV FAC", "LNAV B/CRS", "LNAV ROLLOUT"};
constexpr const char* kPitch[] = {"",        "TO/GA",   "V/S", "ALT ACQ", "ALT HOLD", "VNAV SPD",
                                  "VNAV PTH", "MCP SPD", "G/S", "FLARE",   "VNAV ALT", "G/P"};
constexpr const char* kPitchArmed[] = {"", "G/S", "V/S", "G/S V/S", "FLARE", "G/P", "VNAV"};
constexpr const char* kAutoland[] = {"",          "CMD",    "FD",     "SINGLE",      "SINGLE",
                                     "AUTOPILOT", "LAND 3", "LAND 2", "NO AUTOLAND", "TEST"};

}  // namespace

const char* fma_at_text(int32_t code) { return pick(kAt, code); }
const char* fma_roll_text(int32_t code) { return pick(kRoll, code); }
const char* fma_roll_armed_text(int32_t code) { return pick(kRollArmed, code); }
const char* fma_pitch_text(int32_t code) { return pick(kPitch, code); }
const char* fma_pitch_armed_text(int32_t code) { return pick(kPitchArmed, code); }
const char* fma_autoland_text(int32_t code) { return pick(kAutoland, code); }

void fma_report_changes() {
    struct Column {
        const char* name;
        int32_t code;
        const char* (*text)(int32_t);
    };
    // The order fixes each column's slot in g_fma_reported, so both must change together.
    const Column columns[6] = {
        {"A/T", static_cast<int32_t>(g_fma_at_mode), fma_at_text},
        {"roll", static_cast<int32_t>(g_fma_roll_mode), fma_roll_text},
        {"roll armed", g_lateral_mode, fma_roll_armed_text}, {"pitch", static_cast<int32_t>(g_fma_pitch_mode), fma_pitch_text},
        {"pitch armed", g_pitch_mode, fma_pitch_armed_text}, {"autoland", g_autoland_fma, fma_autoland_text},
    };
    for (int i = 0; i < 6; ++i) {
        const Column& c = columns[i];
        if (c.code == g_fma_reported[i]) continue;
        // Stored before the text is tested, so blanks are remembered: G/S, blank, G/S reports
        // twice. The comparison is by code, so autoland going from 3 to 4 reports SINGLE again.
        g_fma_reported[i] = c.code;
        const char* text = c.text(c.code);
        if (*text) plat::report_pilot_message("FMA", (std::string(c.name) + " " + text).c_str());
    }
}

LOAD_VALUES(g_fma_reported)
