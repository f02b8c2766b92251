#include "autoflight/fma_texts.h"

namespace {

template <int N>
const char* pick(const char* const (&table)[N], int32_t code) {
    return code >= 0 && code < N ? table[code] : "";
}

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
