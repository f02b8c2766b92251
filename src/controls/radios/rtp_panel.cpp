/*
 * Runs three radio tuning panels, each of which can select and tune any of five radios. A select
 * key stores the radio number for its panel, and the knobs and the transfer key then act on that
 * radio. VHF 1 and 2 are read from the simulator and changed by key events, while VHF 3 and the HF
 * radios are texts edited in place. Keys and knobs move, sound and accelerate even on a panel that
 * is not operating, but tuning, selecting and transferring need it to operate. The DATA flags
 * belong to the radios, so all panels share them, and rtp_panel_step has to run for the OFF key's
 * timing to work.
 */
#include "controls/radios/rtp_panel.h"
#include "controls/panel_steps.h"
#include "base/load_values.h"

#include <cstdio>
#include <utility>

#include "controls/bus/command_rows.h"
#include "controls/bus/command_values.h"
#include "controls/bus/panel_commands.h"
#include "sim/gauge_api.h"
#include "sim/key_event_ids.h"
#include "sim/module_context.h"
#include "sim/sim_mirror.h"
#include "sim/simconnect_link.h"
#include "sound/sound_play.h"
#include "state/options.h"
#include "systems/radio_panel_power.h"

// Radio numbers are 0 to 2 for VHF 1 to 3 and 3 to 4 for HF 1 and 2. Each panel starts on the VHF
// radio of its own number.
int32_t RTP_RadioSelect[kRtpCount] = {0, 1, 2};
uint8_t RTP_AM_Enable[kRtpCount];
uint8_t g_rtp_switched_off[kRtpCount];
// -1 means the OFF key is at rest. Press calls raise the count and each step lowers it, so only a
// held key gets it high enough to switch.
int32_t g_rtp_off_hold[kRtpCount] = {-1, -1, -1};
// Cleared when the key has switched and set again once the hold count has run out, so one long
// hold switches once.
uint8_t g_rtp_off_armed[kRtpCount] = {1, 1, 1};
PushButton g_rtp_buttons[kRtpCount][kRtpButtonCount];
uint8_t g_rtp_hf_sens[kRtpCount];
uint8_t g_rtp_hf_sens_anim[kRtpCount];
uint8_t g_rtp_outer_anim[kRtpCount], g_rtp_outer_detent[kRtpCount];
uint8_t g_rtp_inner_anim[kRtpCount], g_rtp_inner_detent[kRtpCount];
int32_t g_rtp_knob_accel[kRtpCount] = {-1, -1, -1};

char16_t VHF3_ActiveFreq[kRadioTextSize];
char16_t VHF3_StandbyFreq[kRadioTextSize];
char16_t HF_FREQ_Active[2][kRadioTextSize];
char16_t HF_FREQ_Standby[2][kRadioTextSize];
// Indexed by radio, VHF 1 to 3. A set flag means that side is in the DATA position, while the
// frequency beneath it is kept.
uint8_t g_vhf_data_active[3], g_vhf_data_standby[3];

namespace {

constexpr uint32_t kEventCom1StandbyBcd = key_event::kCom1StandbySet;
constexpr uint32_t kEventCom2StandbyBcd = key_event::kCom2StandbySet;
constexpr uint32_t kEventCom1StandbyHz = key_event::kCom1StandbyHzSet;
constexpr uint32_t kEventCom2StandbyHz = key_event::kCom2StandbyHzSet;
constexpr uint32_t kEventCom1Swap = key_event::kCom1Swap;
constexpr uint32_t kEventCom2Swap = key_event::kCom2Swap;
constexpr int32_t kComStandbyBcdToken[2] = {kTokCom1Standby, kTokCom2Standby};
constexpr int kVhf3 = 2;
// The panel whose operation VHF 3 depends on. It equals kVhf3 in value, but one indexes panels and
// the other radios.
constexpr int kVhf3Panel = 2;

// As unsigned, a negative panel becomes too large and fails the same test.
bool valid_panel(int32_t panel) { return static_cast<uint32_t>(panel) < kRtpCount; }

// Returns false for a bad panel before any array is touched, which lets callers index the
// operating flags after it in the same condition.
bool press(int32_t panel, RtpButtonIndex button, uint8_t play, int32_t value) {
    if (!valid_panel(panel)) return false;
    return latched_press(g_rtp_buttons[panel][button], play, value, "ButtonSmall");
}

void select_radio(uint8_t play, int32_t panel, int32_t value, RtpButtonIndex button, int32_t radio) {
    if (press(panel, button, play, value) && g_rtp_operating[panel]) RTP_RadioSelect[panel] = radio;
}

int digit(char16_t c) { return c - u'0'; }
char16_t digit_char(int d) { return static_cast<char16_t>(u'0' + d); }

// Formats in narrow characters, then widens them one by one, cutting to the record size and
// terminating. The format must take exactly two ints.
void write_freq(char16_t* text, int mhz, int khz, const char* format) {
    char buf[16];
    std::snprintf(buf, sizeof buf, format, mhz, khz);
    int i = 0;
    for (; buf[i] && i < kRadioTextSize - 1; ++i) text[i] = static_cast<char16_t>(buf[i]);
    text[i] = 0;
}

// The 8.33 kHz channel names: one step of the kHz within the megahertz.
int channel_step(int khz, int dir) {
    // The names ending in 20, 45, 70 and 95 do not exist, so steps across them are 10 instead of
    // 5: 015 goes up to 025, and 025 down to 015. The ends wrap without touching the megahertz:
    // 990 up gives 000, and 000 down gives 990.
    int t = khz % 100;
    if (dir < 0) {
        khz -= (t == 0 || t == 25 || t == 50 || t == 75) ? 10 : 5;
        return khz < 0 ? khz + 1000 : khz;
    }
    khz += (t == 15 || t == 40 || t == 65 || t == 90) ? 10 : 5;
    return khz > 999 ? khz - 1000 : khz;
}

// Turns the acceleration count into steps per click. The outer knob stops at 2, the inner one
// reaches 4 from a count of 8, having more positions to cross.
int steps_for(int32_t panel, bool outer) {
    int32_t c = knob_accelerate(g_rtp_knob_accel[panel]);
    if (outer) return c < 4 ? 1 : 2;
    return c < 4 ? 1 : (c < 8 ? 2 : 4);
}

constexpr int kVhfLowestMhz = 118, kVhfHighestMhz = 136;

// One whole-megahertz step of a VHF radio at mhz (118..136), with the DATA position beyond the stops.
// Returns the new megahertz.
int vhf_whole_step(int mhz_hundredths_f, int mhz, int dir, uint8_t& data) {
    // Downwards, everything below 119.00 is at the stop, since a whole step would leave the band:
    // 118.50 stays. Upwards it is everything from 136.00.
    bool at_stop = dir < 0 ? mhz_hundredths_f < 11900 : mhz_hundredths_f >= 13600;
    if (at_stop) {
        if (g_options.ACARS) data = 1;
        return mhz;
    }
    // The first step back out of DATA only clears the flag. From DATA at 136, one click down shows
    // 136 again and the next gives 135.
    if (data) {
        data = 0;
        return mhz;
    }
    return mhz + dir;
}

void sim_vhf_whole(int radio, int steps, int dir) {
    // The low 16 bits hold four digits without the leading 1: 0x1825 gives 118 MHz and a fraction
    // of 25. The third decimal is not in this form.
    uint32_t bcd = static_cast<uint32_t>(tok(kComStandbyBcdToken[radio])) & 0xFFFF;
    int mhz = 100 + 10 * ((bcd >> 12) & 15) + ((bcd >> 8) & 15);
    int fraction = static_cast<int>(((bcd >> 4) & 15) * 10 + (bcd & 15));
    int start = mhz;
    int i = 0;
    // A standby the simulator set outside the COM band: the first step takes it to the nearer band edge.
    if (mhz < kVhfLowestMhz || mhz > kVhfHighestMhz) {
        mhz = mhz < kVhfLowestMhz ? kVhfLowestMhz : kVhfHighestMhz;
        // Reaching the edge uses up one step: two steps up from 110 end at 119, the first going to
        // 118.
        ++i;
    }
    for (; i < steps; ++i)
        mhz = vhf_whole_step(mhz * 100 + fraction, mhz, dir, g_vhf_data_standby[radio]);
    // No event is needed when the megahertz stayed, even though the DATA flag may have changed in
    // the loop.
    if (mhz == start) return;
    // The fraction digits are passed back untouched in the low byte, so 0x1825 stepped up once
    // becomes 0x1925.
    uint32_t packed = static_cast<uint32_t>(((mhz - 100) / 10) << 12 | ((mhz - 100) % 10) << 8) | (bcd & 0xFF);
    trigger_key_event(radio == 0 ? kEventCom1StandbyBcd : kEventCom2StandbyBcd, packed);
}

// Works in Hz, because the four-digit form used for whole megahertz cannot carry the 5 kHz digit.
void sim_vhf_fraction(int radio, int steps, int dir) {
    double f = g_com_standby_mhz[radio];
    // Written as a negated range so that a NaN is refused as well.
    if (!(f > 0.0 && f < 1000.0)) return;
    // The added half rounds to the nearest kHz; plain truncation could turn a stored 118.005 into
    // 118004.
    int total = static_cast<int>(f * 1000.0 + 0.5);
    int mhz = total / 1000;
    int khz = total % 1000;
    for (int i = 0; i < steps; ++i) khz = channel_step(khz, dir);
    // 118.015 stepped up once goes out as 118025000. The range test above keeps the product within
    // 32 bits.
    uint32_t hz = static_cast<uint32_t>(mhz * 1000 + khz) * 1000u;
    trigger_key_event(radio == 0 ? kEventCom1StandbyHz : kEventCom2StandbyHz, hz);
}

// Does not check the characters, so the text must have passed text_form before; tune sees to that.
int text_mhz(const char16_t* text, int digits) {
    int v = 0;
    for (int i = 0; i < digits; ++i) v = v * 10 + digit(text[i]);
    return v;
}

// The point's index is 3 for VHF 3 and 2 for HF, and three digits must follow it.
int text_khz(const char16_t* text, int point) {
    return digit(text[point + 1]) * 100 + digit(text[point + 2]) * 10 + digit(text[point + 3]);
}

void vhf3_whole(int steps, int dir) {
    char16_t* t = VHF3_StandbyFreq;
    int mhz = text_mhz(t, 3);
    // The fraction can be left out of the hundredths here, because both stops lie on whole
    // megahertz and no fraction changes the outcome.
    for (int i = 0; i < steps; ++i) mhz = vhf_whole_step(mhz * 100, mhz, dir, g_vhf_data_standby[kVhf3]);
    // Only the three megahertz digits are rewritten, so the point and the kHz stay as they are.
    t[0] = digit_char(mhz / 100);
    t[1] = digit_char(mhz / 10 % 10);
    t[2] = digit_char(mhz % 10);
}

// Ends at the first difference, the terminator of a shorter text included, and requires both to
// end together.
bool text_equals(const char16_t* text, const char16_t* what) {
    for (; *what; ++text, ++what)
        if (*text != *what) return false;
    return *text == 0;
}

void vhf3_fraction(int steps, int dir) {
    char16_t* t = VHF3_StandbyFreq;
    for (int i = 0; i < steps; ++i) {
        // Tested anew on every step, so a fast click that reaches 118.000 going down can enter
        // DATA with its next step instead of wrapping to 118.990.
        if (text_equals(t, dir < 0 ? u"118.000" : u"136.095")) {
            if (g_options.ACARS) g_vhf_data_standby[kVhf3] = 1;
            continue;
        }
        // Leaving DATA costs one step and brings back the frequency as it was.
        if (g_vhf_data_standby[kVhf3]) {
            g_vhf_data_standby[kVhf3] = 0;
            continue;
        }
        write_freq(t, text_mhz(t, 3), channel_step(text_khz(t, 3), dir), "%03d.%03d");
    }
}

void hf_whole(char16_t* t, int steps, int dir) {
    int mhz = text_mhz(t, 2);
    // A ring from 2 to 28 MHz without stops: 28 up gives 2, and 2 down gives 28. HF has no DATA
    // position.
    for (int i = 0; i < steps; ++i) mhz = dir < 0 ? (mhz <= 2 ? 28 : mhz - 1) : (mhz >= 28 ? 2 : mhz + 1);
    t[0] = digit_char(mhz / 10);
    t[1] = digit_char(mhz % 10);
}

void hf_fraction(char16_t* t, int steps, int dir) {
    int khz = text_khz(t, 2);
    // Single kHz steps that wrap without a carry: 000 down gives 999 in the same megahertz. Adding
    // 1000 keeps the remainder from going negative.
    for (int i = 0; i < steps; ++i) khz = (khz + dir + 1000) % 1000;
    t[3] = digit_char(khz / 100);
    t[4] = digit_char(khz / 10 % 10);
    t[5] = digit_char(khz % 10);
}

// "ddd.ddd" (VHF 3) or "dd.ddd" (HF): only a text of its form is tuned.
bool text_form(const char16_t* t, int mhz_digits) {
    // The digits, the point and three more digits must fill the text exactly. A short or empty
    // text fails at its terminator, so nothing beyond it is read.
    for (int i = 0; i < mhz_digits + 4; ++i) {
        bool point = i == mhz_digits;
        if (point ? t[i] != u'.' : (t[i] < u'0' || t[i] > u'9')) return false;
    }
    return t[mhz_digits + 4] == 0;
}

void tune(int32_t panel, bool outer, int dir, int steps) {
    int32_t radio = RTP_RadioSelect[panel];
    switch (radio) {
        case 0:
        case 1:
            if (outer)
                sim_vhf_whole(radio, steps, dir);
            else
                sim_vhf_fraction(radio, steps, dir);
            break;
        case 2:
            // VHF 3 can be tuned from any panel, but only while the third panel operates.
            if (!g_rtp_operating[kVhf3Panel] || !text_form(VHF3_StandbyFreq, 3)) break;
            if (outer)
                vhf3_whole(steps, dir);
            else
                vhf3_fraction(steps, dir);
            break;
        case 3:
        case 4:
            // Radios 3 and 4 map to HF records 0 and 1. A text not of the form is left alone
            // rather than edited into nonsense.
            if (!text_form(HF_FREQ_Standby[radio - 3], 2)) break;
            if (outer)
                hf_whole(HF_FREQ_Standby[radio - 3], steps, dir);
            else
                hf_fraction(HF_FREQ_Standby[radio - 3], steps, dir);
            break;
        default: break;
    }
}

void freq_knob(uint8_t play, int32_t panel, bool outer, int dir) {
    if (!valid_panel(panel)) return;
    wrap_step(outer ? g_rtp_outer_anim[panel] : g_rtp_inner_anim[panel], dir, 36);
    sound_play(outer ? "CommFreqDialOuter" : "CommFreqDialInner", play);
    // Taken before the operating test, so the acceleration count follows the knob on a panel that
    // is off as well.
    int steps = steps_for(panel, outer);
    if (g_rtp_operating[panel]) tune(panel, outer, dir, steps);
    wrap_step(outer ? g_rtp_outer_detent[panel] : g_rtp_inner_detent[panel], dir, 3);
}

// Moves the drawn knob and its setting whether or not the panel operates.
void hf_sens(uint8_t play, int32_t panel, int dir) {
    if (!valid_panel(panel)) return;
    wrap_step(g_rtp_hf_sens_anim[panel], dir, 36);
    sound_play("CommHFSensDial", play);
    wrap_step(g_rtp_hf_sens[panel], dir, 3);
}

// Swaps the full record length, not just up to the terminator, so both must hold kRadioTextSize
// characters.
void swap_texts(char16_t* a, char16_t* b) {
    for (int i = 0; i < kRadioTextSize; ++i) std::swap(a[i], b[i]);
}

void transfer(int32_t panel) {
    int32_t radio = RTP_RadioSelect[panel];
    switch (radio) {
        case 0:
        case 1:
            // The simulator swaps only the frequencies, so the DATA flags have to change places
            // here to stay with them.
            std::swap(g_vhf_data_active[radio], g_vhf_data_standby[radio]);
            trigger_key_event(radio == 0 ? kEventCom1Swap : kEventCom2Swap, 1);
            break;
        case 2:
            if (!g_rtp_operating[kVhf3Panel]) break;
            std::swap(g_vhf_data_active[kVhf3], g_vhf_data_standby[kVhf3]);
            swap_texts(VHF3_ActiveFreq, VHF3_StandbyFreq);
            break;
        case 3:
        case 4: swap_texts(HF_FREQ_Active[radio - 3], HF_FREQ_Standby[radio - 3]); break;
        default: break;
    }
}

}  // namespace

void ctl_rtp_off_press(uint8_t play, int32_t panel, int32_t value) {
    if (!valid_panel(panel)) return;
    if (value == 0) {
        // The count is compared before this call adds to it. With one press call per step it reads
        // -1, 1, 3 and 5, so the fourth call switches; a single click drains away and switches
        // nothing.
        if (g_rtp_off_hold[panel] >= 5 && g_rtp_off_armed[panel]) {
            g_rtp_switched_off[panel] ^= 1;
            g_rtp_off_armed[panel] = 0;
        }
        g_rtp_off_hold[panel] += 3;
    }
    // Called for press and release alike, and its result is not needed: OFF must work on a panel
    // that is not operating, or it could not be switched on again.
    press(panel, kRtpOff, play, value);
}

void ctl_rtp_vhf1_press(uint8_t play, int32_t panel, int32_t value) { select_radio(play, panel, value, kRtpVhf1, 0); }
void ctl_rtp_vhf2_press(uint8_t play, int32_t panel, int32_t value) { select_radio(play, panel, value, kRtpVhf2, 1); }
void ctl_rtp_vhf3_press(uint8_t play, int32_t panel, int32_t value) { select_radio(play, panel, value, kRtpVhf3, 2); }
void ctl_rtp_hf1_press(uint8_t play, int32_t panel, int32_t value) { select_radio(play, panel, value, kRtpHf1, 3); }
void ctl_rtp_hf2_press(uint8_t play, int32_t panel, int32_t value) { select_radio(play, panel, value, kRtpHf2, 4); }

// Each accepted press flips AM for this panel, not for the selected radio.
void ctl_rtp_am_press(uint8_t play, int32_t panel, int32_t value) {
    if (press(panel, kRtpAm, play, value) && g_rtp_operating[panel]) RTP_AM_Enable[panel] ^= 1;
}

void ctl_rtp_hf_sens_dec(uint8_t play, int32_t panel) { hf_sens(play, panel, -1); }
void ctl_rtp_hf_sens_inc(uint8_t play, int32_t panel) { hf_sens(play, panel, +1); }

// On a panel that is not operating the key still moves, but nothing is swapped.
void ctl_rtp_transfer_press(uint8_t play, int32_t panel, int32_t value) {
    if (press(panel, kRtpTfr, play, value) && g_rtp_operating[panel]) transfer(panel);
}

void ctl_rtp_freq_fract_dec(uint8_t play, int32_t panel) { freq_knob(play, panel, false, -1); }
void ctl_rtp_freq_fract_inc(uint8_t play, int32_t panel) { freq_knob(play, panel, false, +1); }
void ctl_rtp_freq_whole_dec(uint8_t play, int32_t panel) { freq_knob(play, panel, true, -1); }
void ctl_rtp_freq_whole_inc(uint8_t play, int32_t panel) { freq_knob(play, panel, true, +1); }

// The key only moves; no test is started from here.
void ctl_rtp_test_press(uint8_t play, int32_t panel, int32_t value) { press(panel, kRtpTest, play, value); }

// Takes all three VHF standbys out of DATA, leaving the active flags and the frequencies alone.
void rtp_data_standby_clear() {
    for (uint8_t& d : g_vhf_data_standby) d = 0;
}

void rtp_panel_step() {
    for (int n = 0; n < kRtpCount; ++n) {
        for (PushButton& b : g_rtp_buttons[n]) latched_step(b, "ButtonSmall");
        // The cap comes before the countdown, so however often the key was called, it takes at
        // most seven steps to arm again.
        if (g_rtp_off_hold[n] > 6) g_rtp_off_hold[n] = 6;
        // Arms only on the step that passes from 0 to -1; at rest the first test fails and the
        // count stays at -1.
        if (g_rtp_off_hold[n] >= 0 && --g_rtp_off_hold[n] < 0) g_rtp_off_armed[n] = 1;
        knob_accel_step(g_rtp_knob_accel[n], 10);
    }
}

namespace {

using namespace cmd;

// The three radio tuning panels from 273, 15 ids each, the panel the fixed argument.
constexpr CommandRow kRadioTuningCommands[] = {
    {273, pass<ctl_rtp_off_press, Play, Arg, Int>},
    {274, pass<ctl_rtp_vhf1_press, Play, Arg, Int>},
    {275, pass<ctl_rtp_vhf2_press, Play, Arg, Int>},
    {276, pass<ctl_rtp_vhf3_press, Play, Arg, Int>},
    {277, pass<ctl_rtp_hf1_press, Play, Arg, Int>},
    {278, pass<ctl_rtp_am_press, Play, Arg, Int>},
    {279, pass<ctl_rtp_hf2_press, Play, Arg, Int>},
    {280, pass<ctl_rtp_hf_sens_dec, Play, Arg>},
    {281, pass<ctl_rtp_hf_sens_inc, Play, Arg>},
    {282, pass<ctl_rtp_transfer_press, Play, Arg, Int>},
    {283, pass<ctl_rtp_freq_fract_dec, Play, Arg>},
    {284, pass<ctl_rtp_freq_fract_inc, Play, Arg>},
    {285, pass<ctl_rtp_freq_whole_dec, Play, Arg>},
    {286, pass<ctl_rtp_freq_whole_inc, Play, Arg>},
    {287, pass<ctl_rtp_test_press, Play, Arg, Int>},
    {288, pass<ctl_rtp_off_press, Play, Arg, Int>, 1},
    {289, pass<ctl_rtp_vhf1_press, Play, Arg, Int>, 1},
    {290, pass<ctl_rtp_vhf2_press, Play, Arg, Int>, 1},
    {291, pass<ctl_rtp_vhf3_press, Play, Arg, Int>, 1},
    {292, pass<ctl_rtp_hf1_press, Play, Arg, Int>, 1},
    {293, pass<ctl_rtp_am_press, Play, Arg, Int>, 1},
    {294, pass<ctl_rtp_hf2_press, Play, Arg, Int>, 1},
    {295, pass<ctl_rtp_hf_sens_dec, Play, Arg>, 1},
    {296, pass<ctl_rtp_hf_sens_inc, Play, Arg>, 1},
    {297, pass<ctl_rtp_transfer_press, Play, Arg, Int>, 1},
    {298, pass<ctl_rtp_freq_fract_dec, Play, Arg>, 1},
    {299, pass<ctl_rtp_freq_fract_inc, Play, Arg>, 1},
    {300, pass<ctl_rtp_freq_whole_dec, Play, Arg>, 1},
    {301, pass<ctl_rtp_freq_whole_inc, Play, Arg>, 1},
    {302, pass<ctl_rtp_test_press, Play, Arg, Int>, 1},
    {303, pass<ctl_rtp_off_press, Play, Arg, Int>, 2},
    {304, pass<ctl_rtp_vhf1_press, Play, Arg, Int>, 2},
    {305, pass<ctl_rtp_vhf2_press, Play, Arg, Int>, 2},
    {306, pass<ctl_rtp_vhf3_press, Play, Arg, Int>, 2},
    {307, pass<ctl_rtp_hf1_press, Play, Arg, Int>, 2},
    {308, pass<ctl_rtp_am_press, Play, Arg, Int>, 2},
    {309, pass<ctl_rtp_hf2_press, Play, Arg, Int>, 2},
    {310, pass<ctl_rtp_hf_sens_dec, Play, Arg>, 2},
    {311, pass<ctl_rtp_hf_sens_inc, Play, Arg>, 2},
    {312, pass<ctl_rtp_transfer_press, Play, Arg, Int>, 2},
    {313, pass<ctl_rtp_freq_fract_dec, Play, Arg>, 2},
    {314, pass<ctl_rtp_freq_fract_inc, Play, Arg>, 2},
    {315, pass<ctl_rtp_freq_whole_dec, Play, Arg>, 2},
    {316, pass<ctl_rtp_freq_whole_inc, Play, Arg>, 2},
    {317, pass<ctl_rtp_test_press, Play, Arg, Int>, 2},
};
// Checked while compiling, so rows must be added in id order.
static_assert(rows_in_order(kRadioTuningCommands));

}  // namespace

// Each panel's block repeats the same order 15 ids further on: OFF is 273, 288 and 303 for panels
// 0, 1 and 2. AM sits between the two HF keys, so the ids do not follow the radio numbers.
void radio_tuning_panel_command(int32_t id, double play, double value, double value2) {
    run_command_rows(kRadioTuningCommands, id, play, value, value2);
}

LOAD_VALUES(HF_FREQ_Active, HF_FREQ_Standby, RTP_AM_Enable, RTP_RadioSelect, VHF3_ActiveFreq, VHF3_StandbyFreq,
            g_rtp_buttons, g_rtp_hf_sens, g_rtp_hf_sens_anim, g_rtp_inner_anim, g_rtp_inner_detent, g_rtp_knob_accel,
            g_rtp_off_armed, g_rtp_off_hold, g_rtp_outer_anim, g_rtp_outer_detent, g_rtp_switched_off,
            g_vhf_data_active, g_vhf_data_standby)
