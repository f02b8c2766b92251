/*
 * Turns NAV panel key presses into a typed entry, a standby tuning and, on TFR, the active tuning
 * of one of two sides. Digits collect in g_nav_entry, and a complete entry that suits the side's
 * standby type moves into that type's stored text. The mode keys step the type, CLR edits
 * backwards, and TFR puts the entry, or the stored standby when nothing is typed, in place of the
 * active tuning, which becomes the standby. ILS and VOR tunings also go to the simulator as key
 * events. Commands arrive by id through a table whose fixed argument is the side.
 */
#include "controls/radios/nav_panel.h"
#include "base/load_values.h"

#include "systems/nav_radios.h"
#include "systems/radio_tests.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "controls/bus/command_rows.h"
#include "controls/bus/command_values.h"
#include "controls/bus/panel_commands.h"
#include "sim/gauge_api.h"
#include "sim/key_event_ids.h"
#include "sim/module_context.h"
#include "sound/sound_play.h"
#include "systems/radio_panel_power.h"

uint8_t NAV_1_Actice_Freq_Type = kNavVor, NAV_2_Actice_Freq_Type = kNavVor;
// The digit for hundreds of MHz is left out, since it is 1 throughout the band: 0x1080 reads as
// 110.80.
uint32_t NAV1_ActiveFreq = 0x1080, NAV2_ActiveFreq = 0x1080;
int32_t NAV_1_Actice_ID_GLS = 21172, NAV_2_Actice_ID_GLS = 21172;

int32_t NAV_Standby_Freq_Type[2] = {kNavVor, kNavVor};
char NAV_Standby_Freq_ILS[2][8] = {"109.90", "109.90"};
char NAV_Standby_Freq_VOR[2][8] = {"108.00", "108.00"};
char NAV_Standby_ID_GLS[2][6] = {"21172", "21172"};
// Six characters of "1dd.dd" and the terminator fit with a byte to spare; the digit handlers stop
// at full length, so they stay inside.
char g_nav_entry[2][8];
uint8_t g_nav_entry_invalid[2];
PushButton g_nav_keys[2][kNavKeyCount];

namespace {

constexpr uint32_t kEventNavSet[2] = {key_event::kNav1Set, key_event::kNav2Set};
constexpr int32_t kGlsLow = 20001, kGlsHigh = 39999;

// The cast turns a negative side into a large number, so one comparison rejects both ends.
bool valid_side(int32_t side) { return static_cast<uint32_t>(side) < 2; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

uint8_t& active_type(int32_t side) { return side == 0 ? NAV_1_Actice_Freq_Type : NAV_2_Actice_Freq_Type; }
uint32_t& active_freq(int32_t side) { return side == 0 ? NAV1_ActiveFreq : NAV2_ActiveFreq; }
int32_t& active_gls(int32_t side) { return side == 0 ? NAV_1_Actice_ID_GLS : NAV_2_Actice_ID_GLS; }

// Picks the text by the standby type, any value but GLS and ILS landing on VOR. The GLS text has 6
// bytes and the others 8, so a caller that writes through the pointer would have to know which it
// got.
char* stored_standby(int32_t side) {
    switch (NAV_Standby_Freq_Type[side]) {
        case kNavGls: return NAV_Standby_ID_GLS[side];
        case kNavIls: return NAV_Standby_Freq_ILS[side];
        default: return NAV_Standby_Freq_VOR[side];
    }
}

// Cuts the text to size - 1 characters and terminates it, so size must be at least 1. The two
// buffers must not overlap, because memcpy is used.
void set_text(char* to, size_t size, const char* from) {
    size_t n = strnlen(from, size - 1);
    std::memcpy(to, from, n);
    to[n] = 0;
}

// "1%d%d.%d%d" from four BCD digits.
void bcd_text(uint32_t f, char* text, size_t size) {
    // The shift binds tighter than the mask, so each term is one nibble: 0x0805 gives "108.05".
    std::snprintf(text, size, "1%u%u.%u%u", f >> 12 & 15, f >> 8 & 15, f >> 4 & 15, f & 15);
}

// Five digits forming a channel of 20001..39999.
bool gls_channel_valid(const char* t) {
    // Checking the length first keeps the digit loop within the text.
    if (std::strlen(t) != 5) return false;
    for (int i = 0; i < 5; ++i)
        if (!is_digit(t[i])) return false;
    int v = std::atoi(t);
    return v >= kGlsLow && v <= kGlsHigh;
}

// 1dd, 1dd.d or 1dd.dd with dd 08..17: the digits in hundredths of MHz above 100 (0 when malformed).
int freq_text_hundredths(const char* t) {
    // Length 4 is refused because it can only be a frequency ending in its point, such as "110.".
    // Missing decimals count as zero: "110.9" gives 1090, the same as "110.90". Zero can stand for
    // malformed since the lowest accepted value is 800.
    size_t n = std::strlen(t);
    if (n != 3 && n != 5 && n != 6) return 0;
    if (t[0] != '1' || !is_digit(t[1]) || !is_digit(t[2])) return 0;
    if (n > 3 && (t[3] != '.' || !is_digit(t[4]))) return 0;
    if (n == 6 && !is_digit(t[5])) return 0;
    int dd = (t[1] - '0') * 10 + (t[2] - '0');
    if (dd < 8 || dd > 17) return 0;
    int tenths = n > 3 ? t[4] - '0' : 0;
    int hundredths = n == 6 ? t[5] - '0' : 0;
    return dd * 100 + tenths * 10 + hundredths;
}

// Undoes the hundredths into one nibble per digit: 1175, which is 111.75, gives 0x1175. It expects
// a nonzero result of freq_text_hundredths.
uint32_t bcd_of(int hundredths) {
    int dd = hundredths / 100;
    return static_cast<uint32_t>((dd / 10) << 12 | (dd % 10) << 8 | (hundredths / 10 % 10) << 4 | hundredths % 10);
}

// The side is tested before the key array is indexed. Callers put this first in their conditions,
// so a false result also keeps them from indexing the power and timer arrays with a bad side.
bool press(int32_t side, NavKey key, uint8_t play, int32_t value) {
    if (!valid_side(side)) return false;
    return latched_press(g_nav_keys[side][key], play, value, "ButtonSmall");
}

// Drops a digit that cannot lead to 108..117 and leaves the entry as it was. Typing 1 1 0 9 0
// builds "1", "11", "110", "110.9" and "110.90".
void frequency_digit(int32_t side, int32_t d) {
    char* e = g_nav_entry[side];
    size_t n = std::strlen(e);
    if (n >= 6) return;
    if (n == 0 && d != 1) return;
    if (n == 1 && d > 1) return;
    // The third digit depends on the second: after "10" only 8 and 9 pass, after "11" only 0 to 7.
    if (n == 2) {
        int first = 100 + (e[1] - '0') * 10 + d;
        if (first < 108 || first > 117) return;
    }
    // The point is put in with the fourth digit, so the user never types it and the text goes from
    // three characters to five.
    if (n == 3) e[n++] = '.';
    e[n++] = static_cast<char>('0' + d);
    e[n] = 0;
    if (n < 6) return;
    // A full frequency is stored only when it is of the selected type. Otherwise it stays in the
    // entry, where the length test at the top ignores further digits until it is shortened or
    // cleared, and TFR will mark it invalid.
    bool ils = ils_freq_text_valid(e);
    if (NAV_Standby_Freq_Type[side] == kNavIls && ils) {
        set_text(NAV_Standby_Freq_ILS[side], 8, e);
        e[0] = 0;
    } else if (NAV_Standby_Freq_Type[side] == kNavVor && !ils) {
        set_text(NAV_Standby_Freq_VOR[side], 8, e);
        e[0] = 0;
    }
}

// Digits are taken unchecked until the fifth, when the whole channel is judged.
void gls_digit(int32_t side, int32_t d) {
    char* e = g_nav_entry[side];
    size_t n = std::strlen(e);
    if (n >= 5) return;
    e[n] = static_cast<char>('0' + d);
    e[n + 1] = 0;
    if (n + 1 < 5) return;
    // Only the last digit is taken back, so another can be tried: "2000" refuses 0, as 20000 is
    // below the range, but then accepts 1 and stores 20001.
    if (!gls_channel_valid(e)) {
        e[n] = 0;
        return;
    }
    set_text(NAV_Standby_ID_GLS[side], 6, e);
    e[0] = 0;
}

// The key is pressed before power is looked at, so it still moves on an unpowered panel while the
// digit is ignored.
void digit_key(uint8_t play, int32_t side, int32_t value, int32_t d) {
    if (press(side, static_cast<NavKey>(kNavKeyDigit0 + d), play, value) && !g_nav_panel_unpowered[side])
        nav_key_digit(side, d);
}

void mode_key(uint8_t play, int32_t side, int32_t value, NavKey key, int dir) {
    if (!valid_side(side)) return;
    // Without power a press gives only the sound, leaving both the key's latch and the standby
    // type alone; the pressed test keeps a key already down silent.
    if (g_nav_panel_unpowered[side]) {
        if (value == 0 && !g_nav_keys[side][key].pressed) sound_play("ButtonSmall", play);
        return;
    }
    if (!press(side, key, play, value)) return;
    int32_t& t = NAV_Standby_Freq_Type[side];
    // Adding 3 keeps the remainder from going negative: down from GLS (0) gives 2, VOR, and up
    // from VOR gives 0, GLS.
    t = (t + dir + 3) % 3;
    // What was typed belongs to the previous type's format, so it is dropped together with any
    // invalid mark.
    nav_entry_clear(side);
}

// The old active becomes the standby of its type.
void active_to_standby(int32_t side) {
    // Must run while the active record still holds the old tuning, so transfer calls it before
    // writing the new one. It also changes the standby type, which transfer has therefore saved
    // beforehand.
    uint8_t type = active_type(side);
    NAV_Standby_Freq_Type[side] = type;
    char text[16];
    if (type == kNavGls) {
        // The remainder limits the number to five digits, which with the terminator exactly fill
        // the 6-byte record.
        std::snprintf(text, sizeof text, "%05u", static_cast<uint32_t>(active_gls(side)) % 100000u);
        set_text(NAV_Standby_ID_GLS[side], 6, text);
        return;
    }
    bcd_text(active_freq(side), text, sizeof text);
    set_text(type == kNavIls ? NAV_Standby_Freq_ILS[side] : NAV_Standby_Freq_VOR[side], 8, text);
}

void transfer(int32_t side) {
    char candidate[8];
    // The candidate is a copy because active_to_standby may overwrite the very standby text it
    // came from, which happens when active and standby share a type.
    set_text(candidate, sizeof candidate, g_nav_entry[side][0] ? g_nav_entry[side] : stored_standby(side));
    int32_t type = NAV_Standby_Freq_Type[side];
    if (type == kNavGls) {
        // A channel that does not pass leaves entry, standby and active unchanged, and the invalid
        // mark as it was.
        if (!gls_channel_valid(candidate)) return;
    } else {
        int hundredths = freq_text_hundredths(candidate);
        // The zero test comes first, so a malformed text never reaches the ILS check. The type
        // must then agree: an ILS standby needs an ILS frequency, a VOR standby one that is not.
        bool ils = hundredths != 0 && ils_freq_text_valid(candidate);
        if (hundredths == 0 || (type == kNavIls) != ils) {
            g_nav_entry_invalid[side] = 1;
            return;
        }
    }
    g_nav_entry_invalid[side] = 0;
    active_to_standby(side);
    g_nav_entry[side][0] = 0;
    active_type(side) = static_cast<uint8_t>(type);
    if (type == kNavGls) {
        active_gls(side) = std::atoi(candidate);
        // A channel is kept only in the record; no key event is sent and the active frequency
        // keeps its last value.
        return;
    }
    const uint32_t bcd = bcd_of(freq_text_hundredths(candidate));
    trigger_key_event(kEventNavSet[side], bcd);
    // The simulator's receiver follows the event; the active record follows at once, as the autotuning's
    // does, for the readers that compare the two receivers' tunings in this frame.
    active_freq(side) = bcd;
}

// With nothing typed, the stored standby is first copied into the entry, so CLR starts editing it
// while the stored text stays intact.
void clear_key(int32_t side) {
    char* e = g_nav_entry[side];
    if (!e[0]) set_text(e, 8, stored_standby(side));
    size_t n = std::strlen(e);
    if (n == 0) return;
    bool frequency = NAV_Standby_Freq_Type[side] != kNavGls;
    // At four characters the point goes together with the digit before it: "110.90" shrinks to
    // "110.9", "110.", "11", "1" and then nothing.
    e[frequency && n == 4 ? 2 : n - 1] = 0;
}

}  // namespace

// Indexes without a check, so the caller must have tested the side; mode_key does so first.
void nav_entry_clear(int32_t side) {
    g_nav_entry[side][0] = 0;
    g_nav_entry_invalid[side] = 0;
}

// Checks side and digit itself because it can be called without going through a key. It does not
// look at power, which is digit_key's part.
void nav_key_digit(int32_t side, int32_t digit) {
    if (!valid_side(side) || static_cast<uint32_t>(digit) > 9) return;
    if (NAV_Standby_Freq_Type[side] == kNavGls)
        gls_digit(side, digit);
    else
        frequency_digit(side, digit);
}

void ctl_nav_transfer_press(uint8_t play, int32_t side, int32_t value) {
    if (press(side, kNavKeyTfr, play, value) && !g_nav_panel_unpowered[side]) transfer(side);
}

void ctl_nav_test_press(uint8_t play, int32_t side, int32_t value) {
    // A running VOR test blocks any new test, while a running MMR test, checked further down,
    // blocks only another MMR test. The press comes first, so the key moves in either case.
    if (!press(side, kNavKeyTest, play, value) || g_vor_test_timer[side] > 0) return;
    if (nav_freq_valid(active_freq(side), side)) {
        if (g_mmr_test_timer[side] > 0) return;
        nav_mmr_test_start(side, active_type(side) != kNavGls);
        return;
    }
    nav_vor_test_start(side);
}

// Up runs GLS, ILS, VOR and back to GLS; down runs the other way.
void ctl_nav_mode_down(uint8_t play, int32_t side, int32_t value) { mode_key(play, side, value, kNavKeyModeDown, -1); }
void ctl_nav_mode_up(uint8_t play, int32_t side, int32_t value) { mode_key(play, side, value, kNavKeyModeUp, +1); }

void ctl_nav_key_0(uint8_t play, int32_t side, int32_t value) { digit_key(play, side, value, 0); }
void ctl_nav_key_1(uint8_t play, int32_t side, int32_t value) { digit_key(play, side, value, 1); }
void ctl_nav_key_2(uint8_t play, int32_t side, int32_t value) { digit_key(play, side, value, 2); }
void ctl_nav_key_3(uint8_t play, int32_t side, int32_t value) { digit_key(play, side, value, 3); }
void ctl_nav_key_4(uint8_t play, int32_t side, int32_t value) { digit_key(play, side, value, 4); }
void ctl_nav_key_5(uint8_t play, int32_t side, int32_t value) { digit_key(play, side, value, 5); }
void ctl_nav_key_6(uint8_t play, int32_t side, int32_t value) { digit_key(play, side, value, 6); }
void ctl_nav_key_7(uint8_t play, int32_t side, int32_t value) { digit_key(play, side, value, 7); }
void ctl_nav_key_8(uint8_t play, int32_t side, int32_t value) { digit_key(play, side, value, 8); }
void ctl_nav_key_9(uint8_t play, int32_t side, int32_t value) { digit_key(play, side, value, 9); }

void ctl_nav_key_clr(uint8_t play, int32_t side, int32_t value) {
    if (press(side, kNavKeyClr, play, value) && !g_nav_panel_unpowered[side]) clear_key(side);
}

// Steps the keys of both sides whether powered or not, since keys can be pressed on an unpowered
// panel too.
void nav_panel_step() {
    for (auto& side : g_nav_keys)
        for (PushButton& k : side) latched_step(k, "ButtonSmall");
}

namespace {

using namespace cmd;

// The NAV panels from 1075 and 1090, 15 ids each, the side the fixed argument; NAV 2's mode key ids come up
// before down.
constexpr CommandRow kNavCommands[] = {
    {1075, pass<ctl_nav_transfer_press, Play, Arg, Int>},
    {1076, pass<ctl_nav_test_press, Play, Arg, Int>},
    {1077, pass<ctl_nav_mode_down, Play, Arg, Int>},
    {1078, pass<ctl_nav_mode_up, Play, Arg, Int>},
    {1079, pass<ctl_nav_key_0, Play, Arg, Int>},
    {1080, pass<ctl_nav_key_1, Play, Arg, Int>},
    {1081, pass<ctl_nav_key_2, Play, Arg, Int>},
    {1082, pass<ctl_nav_key_3, Play, Arg, Int>},
    {1083, pass<ctl_nav_key_4, Play, Arg, Int>},
    {1084, pass<ctl_nav_key_5, Play, Arg, Int>},
    {1085, pass<ctl_nav_key_6, Play, Arg, Int>},
    {1086, pass<ctl_nav_key_7, Play, Arg, Int>},
    {1087, pass<ctl_nav_key_8, Play, Arg, Int>},
    {1088, pass<ctl_nav_key_9, Play, Arg, Int>},
    {1089, pass<ctl_nav_key_clr, Play, Arg, Int>},
    {1090, pass<ctl_nav_transfer_press, Play, Arg, Int>, 1},
    {1091, pass<ctl_nav_test_press, Play, Arg, Int>, 1},
    {1092, pass<ctl_nav_mode_up, Play, Arg, Int>, 1},
    {1093, pass<ctl_nav_mode_down, Play, Arg, Int>, 1},
    {1094, pass<ctl_nav_key_0, Play, Arg, Int>, 1},
    {1095, pass<ctl_nav_key_1, Play, Arg, Int>, 1},
    {1096, pass<ctl_nav_key_2, Play, Arg, Int>, 1},
    {1097, pass<ctl_nav_key_3, Play, Arg, Int>, 1},
    {1098, pass<ctl_nav_key_4, Play, Arg, Int>, 1},
    {1099, pass<ctl_nav_key_5, Play, Arg, Int>, 1},
    {1100, pass<ctl_nav_key_6, Play, Arg, Int>, 1},
    {1101, pass<ctl_nav_key_7, Play, Arg, Int>, 1},
    {1102, pass<ctl_nav_key_8, Play, Arg, Int>, 1},
    {1103, pass<ctl_nav_key_9, Play, Arg, Int>, 1},
    {1104, pass<ctl_nav_key_clr, Play, Arg, Int>, 1},
};
// Breaks the build if the rows are out of order, so a new row must go where its id belongs.
static_assert(rows_in_order(kNavCommands));

}  // namespace

// The same handlers serve both sides: 1075 reaches TFR with side 0, the value of rows that give
// none, and 1090 reaches it with side 1.
void nav_panel_command(int32_t id, double play, double value, double value2) {
    run_command_rows(kNavCommands, id, play, value, value2);
}

LOAD_VALUES(NAV1_ActiveFreq, NAV2_ActiveFreq, NAV_1_Actice_Freq_Type, NAV_1_Actice_ID_GLS, NAV_2_Actice_Freq_Type,
            NAV_2_Actice_ID_GLS, NAV_Standby_Freq_ILS, NAV_Standby_Freq_Type, NAV_Standby_Freq_VOR, NAV_Standby_ID_GLS,
            g_nav_entry, g_nav_entry_invalid, g_nav_keys)
