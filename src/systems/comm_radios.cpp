/*
 * Works out once per update which radios and panels have power, then fills the lamp codes and
 * tuning panel displays and sends the simulator the events that make its audio match the receiver
 * switches. The panel steps run first and audio panel power follows, because the lamps and every
 * audio decision read it. Radio power comes after the audio and before the tuning panels' lamps,
 * windows and test noise, which depend on it. Call flags arrive from outside between updates and
 * are cleared when SELCAL loses power.
 */
#include "systems/comm_radios.h"
#include "base/load_values.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <string>

#include "systems/power_gate.h"
#include "controls/radios/acp_panel_records.h"
#include "controls/panel_steps.h"
#include "controls/radios/rtp_panel_records.h"
#include "controls/systems_panels/lights_panel_records.h"
#include "base/frame_rate.h"
#include "platform/win.h"
#include "sim/gauge_api.h"
#include "sim/key_event_ids.h"
#include "sim/module_context.h"
#include "sim/sim_mirror.h"
#include "sim/sim_state.h"
#include "sim/token_ids.h"
#include "sound/sound_play.h"
#include "state/options.h"
#include "systems/failures.h"
#include "systems/gls_receiver.h"
#include "systems/morse_ident.h"
#include "systems/nav_radios.h"
#include "systems/lights.h"
#include "systems/radio_panel_power.h"

uint8_t g_acp_powered[kAcpCount];
uint8_t g_acp_receiver_lamp[kReceiverCount][kAcpCount];
uint8_t g_selcal_unpowered;
uint8_t g_rtp_operating[kRtpCount];

// 0 without power, 1 powered but failed, 3 working.
int32_t g_vhf_status[3];
uint8_t g_vhf_operating[3];
uint8_t g_hf_operating[2];
uint8_t g_rtp_power[3];
uint8_t g_rtp_lamps[3][kRtpLampCount];
// Cells 0-5 hold the active window and 7-12 the standby; 6 and 13 are flags for the window before
// them, set when it shows digits or the lamp test.
uint8_t g_rtp_display[3][kRtpDisplaySize];
uint8_t g_comm_frequencies_set;
uint8_t g_vhf_noise_playing;
uint8_t g_comm_call_flag[kTransmitterCount];

namespace {

// Rows of the receiver switch table. VHF 1 to 3 must stay consecutive, because com_audio adds the
// radio's index to the first.
enum Receiver { kRxVhf1 = 0, kRxNav1 = 8, kRxNav2 = 9, kRxAdf1 = 10, kRxAdf2 = 11, kRxMkr = 12 };
// The tuning panels' selections use these numbers directly. The VHF radios come first so that
// their number is also their array index, and radio - kHf1 gives the HF index; a changed order
// would break both.
enum Radio { kVhf1, kVhf2, kVhf3, kHf1, kHf2 };

// Position 0 of the switch is the test. Position 1 gives the lamps their higher level, and the
// positions beyond it the lower.
bool lamp_test() { return Lights_Test_Status == 0; }

// ---- power

struct Power {
    int breaker;
    int bus;
};
constexpr Power kVhfPower[3] = {{kBrkVhf1, kBusDcStandbySection881}, {kBrkVhf2, kBusDc2Section797},
                                {kBrkVhf3, kBusDc2Section838}};
constexpr Power kHfPower[2] = {{kBrkHf1, kBusXfer1Section791}, {kBrkHf2, kBusXfer2Section867}};

// A panel needs its first breaker and bus live and its second breaker closed as well.
bool acp_power(int p) {
    switch (p) {
    case 0: return elec_powered(kBrkAcp1A, kBusDc2) && g_circuit_breakers[kBrkAcp1B];
    case 1: return elec_powered(kBrkAcp2A, kBusDc2) && g_circuit_breakers[kBrkAcp2B];
    default: return elec_powered(kBrkAcp3A, kBusBatterySection884) && g_circuit_breakers[kBrkAcp3B];
    }
}

// The lamps' own feed: the ACPs and tuning panel 1 on one, tuning panels 2 and 3 on the other.
bool lighting_power(int rtp) {
    // The battery feed can replace the DC bus, but not the panel group's own breaker.
    const bool battery = elec_powered(kBrkLampsFeedBattery, kBusBatterySection871);
    if (rtp == 0) return g_circuit_breakers[kBrkElecLampsA] && (elec_powered(kBrkLampsFeedA, kBusDc1Section763) || battery);
    return g_circuit_breakers[kBrkElecLampsB] && (elec_powered(kBrkLampsFeedB, kBusDc2Section797) || battery);
}

uint8_t vhf_failure(int n) { return n == 0 ? g_fail_vhf_1 : n == 1 ? g_fail_vhf_2 : g_fail_vhf_3; }
uint8_t rtp_failure(int n) { return n == 0 ? g_fail_rtp_1 : n == 1 ? g_fail_rtp_2 : g_fail_rtp_3; }
bool vhf_powered(int n) { return elec_powered(kVhfPower[n].breaker, kVhfPower[n].bus); }
bool hf_powered(int n) { return elec_powered(kHfPower[n].breaker, kHfPower[n].bus); }

// ---- frequencies at start

void write_text(char16_t (&out)[kRadioTextSize], const char* text) {
    size_t i = 0;
    for (; i + 1 < kRadioTextSize && text[i]; ++i) out[i] = static_cast<char16_t>(text[i]);
    out[i] = 0;
}

// The mean of the two radios to the whole kHz, within the band and on the 25 kHz grid. Written from whole
// kHz so that 119.825 shows as itself.
void vhf3_text(char16_t (&out)[kRadioTextSize], double a_mhz, double b_mhz) {
    const double a = std::round(a_mhz * 1000.0), b = std::round(b_mhz * 1000.0);
    // A frequency that is not finite gives 0, which the clamp lifts to 118000.
    double mean = std::isfinite(a) && std::isfinite(b) ? (a + b) / 2.0 : 0.0;
    mean = std::clamp(mean, 118000.0, 136970.0);
    // Rounds down to the grid: 118.000 and 118.025 have the mean 118012.5, which gives 4720 * 25 =
    // 118000. The band's upper limit of 136970 becomes 136950.
    const int32_t khz = static_cast<int32_t>(std::floor(mean / 25.0)) * 25;
    char text[16];
    std::snprintf(text, sizeof text, "%.3f", khz / 1000.0);
    write_text(out, text);
}

void hf_text(char16_t (&out)[kRadioTextSize]) {
    // Gives 2.00 to 28.99 MHz. Below 10 the text has only five characters, so "7.250" gets a
    // leading zero to fit the "dd.ddd" form that text_digits demands.
    const double mhz = 2 + plat::crt_rand() % 27 + (plat::crt_rand() % 100) / 100.0;
    char text[16];
    std::snprintf(text, sizeof text, "%.3f", mhz);
    if (std::char_traits<char>::length(text) == 5) std::snprintf(text, sizeof text, "0%.3f", mhz);
    write_text(out, text);
}

void start_frequencies() {
    if (g_comm_frequencies_set || g_frame_count < 5) return;
    // Set once, so that later updates don't overwrite what has been tuned since.
    g_comm_frequencies_set = 1;
    vhf3_text(VHF3_ActiveFreq, g_com_active_mhz[0], g_com_active_mhz[1]);
    vhf3_text(VHF3_StandbyFreq, g_com_standby_mhz[0], g_com_standby_mhz[1]);
    for (int h = 0; h < 2; ++h) {
        hf_text(HF_FREQ_Active[h]);
        hf_text(HF_FREQ_Standby[h]);
    }
}

// ---- audio panels

bool heard(int receiver) {
    for (int p = 0; p < kAcpCount; ++p)
        if (g_acp_powered[p] && ACP_RVC_Switch_Status[receiver][p] > 2) return true;
    return false;
}

// Codes per transmitter: 0 dark, 1-2 selected, 3-4 call waiting, 5-6 both, the even one of each
// pair being the brighter. They are cleared first, so a panel without power stays dark.
void transmitter_lamps() {
    for (auto& row : ACP_Transmitter_Switch_Status)
        for (uint8_t& code : row) code = 0;
    for (int p = 0; p < kAcpCount; ++p) {
        if (!g_acp_powered[p] || !lighting_power(0)) continue;
        if (lamp_test()) {
            const int32_t t = g_lights_test_timer % (6 * kFramesPerSecond);
            // The test repeats every six seconds: code 2 in the first second, code 4 in the next,
            // then dark for four.
            const uint8_t code = t < kFramesPerSecond ? 2 : (t < 2 * kFramesPerSecond ? 4 : 0);
            for (int x = 0; x < kTransmitterCount; ++x) ACP_Transmitter_Switch_Status[x][p] = code;
            continue;
        }
        const uint8_t b = Lights_Test_Status == 1 ? 1 : 0;
        for (int x = 0; x < kTransmitterCount; ++x) {
            const bool selected = g_acp_mic_select[p] == x;
            uint8_t code = 0;
            if (g_comm_call_flag[x]) code = selected ? 5 + b : 3 + b;
            else if (selected) code = 1 + b;
            ACP_Transmitter_Switch_Status[x][p] = code;
        }
    }
}

void receiver_lamps() {
    for (int r = 0; r < kReceiverCount; ++r)
        for (int p = 0; p < kAcpCount; ++p) {
            g_acp_receiver_lamp[r][p] = 0;
            uint8_t& v = ACP_RVC_Switch_Status[r][p];
            // One byte carries both switch and lamp: 0 is off, 3 is on, and the lamp level of 1 or
            // 2 is added on top. Here the last update's level is taken off again: 4 or 5 returns
            // to 3. An off switch lit by the test reads 0 + 2 = 2, still counts as off and returns
            // to 0.
            v = v > 2 ? 3 : 0;
        }
    for (int p = 0; p < kAcpCount; ++p) {
        if (!g_acp_powered[p] || !lighting_power(0)) continue;
        if (lamp_test()) {
            const int32_t t = g_lights_test_timer % (6 * kFramesPerSecond);
            const int first = t >= 36 && t <= 53 ? 0 : (t >= 54 && t <= 71 ? 8 : -1);
            if (first < 0) continue;
            // The groups light one after the other, rows 0-7 and then 8-15, so both tables need at
            // least 16 rows.
            for (int r = first; r < first + 8; ++r) {
                g_acp_receiver_lamp[r][p] = 2;
                ACP_RVC_Switch_Status[r][p] += 2;
            }
            continue;
        }
        const uint8_t level = Lights_Test_Status == 1 ? 2 : 1;
        for (int r = 0; r < kReceiverCount; ++r) {
            if (ACP_RVC_Switch_Status[r][p] <= 2) continue;
            g_acp_receiver_lamp[r][p] = level;
            ACP_RVC_Switch_Status[r][p] += level;
        }
    }
}

bool token_is(int32_t token, double v) { return tok(token) == v; }

// Sends an event only where the simulator's state differs from the wanted one, so nothing repeats
// while they agree. Radio power is refreshed later in the update, so g_vhf_operating is the
// previous update's.
void com_audio() {
    bool vhf_heard[3];
    int count = 0;
    for (int n = 0; n < 3; ++n) {
        vhf_heard[n] = heard(kRxVhf1 + n) && g_vhf_operating[n];
        count += vhf_heard[n];
    }
    if (count <= 1) {
        if (vhf_heard[0] && token_is(kTokCom1Receive, 0.0)) trigger_key_event(key_event::kCom1ReceiveSelect, 1);
        else if (vhf_heard[1] && token_is(kTokCom2Receive, 0.0)) trigger_key_event(key_event::kCom2ReceiveSelect, 1);
        if (token_is(kTokComReceiveBoth, 1.0)) trigger_key_event(key_event::kComReceiveBoth, 0);
        return;
    }
    // VHF 3 adds to the count but has no simulator receiver to select here. VHF 1 with VHF 3
    // therefore gets here with both false, and only turns the combined reception off.
    const bool both = vhf_heard[0] && vhf_heard[1];
    if (both && token_is(kTokComReceiveBoth, 0.0)) trigger_key_event(key_event::kComReceiveBoth, 1);
    if (!both && token_is(kTokComReceiveBoth, 1.0)) trigger_key_event(key_event::kComReceiveBoth, 0);
}

void nav_audio() {
    const int32_t signal_token[2] = {kTokNav1Signal, kTokNav2Signal};
    const int32_t audio_token[2] = {kTokNav1IdentAudio, kTokNav2IdentAudio};
    const uint32_t off_event[2] = {key_event::kNav1IdentToggle, key_event::kNav2IdentToggle};
    for (int rx = 0; rx < 2; ++rx) {
        // Called for both receivers in every update, also with false, so that an ident no longer
        // wanted can end.
        morse_ident_step(rx, heard(rx == 0 ? kRxNav1 : kRxNav2) && tok(signal_token[rx]) != 0.0);
        // The module sounds the ident itself: the simulator's own stays off.
        if (token_is(audio_token[rx], 1.0)) trigger_key_event(off_event[rx], 1);
    }
}

void adf_and_marker_audio() {
    const bool adf1 = heard(kRxAdf1) && !g_adf_inop[0] && tok(kTokAdf1Signal) != 0.0;
    if (adf1 && token_is(kTokAdf1IdentAudio, 0.0)) trigger_key_event(key_event::kAdf1IdentOn, 1);
    if (!adf1 && token_is(kTokAdf1IdentAudio, 1.0)) trigger_key_event(key_event::kAdf1IdentOff, 1);
    // The second ADF is judged by the module's mirrored signal and sound values, where the first
    // uses tokens.
    const bool adf2 = heard(kRxAdf2) && !g_adf_inop[1] && g_adf_signal != 0;
    if (adf2 && g_adf_sound == 0) trigger_key_event(key_event::kAdf2IdentOn, 1);
    if (!adf2 && g_adf_sound == 1) trigger_key_event(key_event::kAdf2IdentOff, 1);
    const bool marker = heard(kRxMkr);
    if (marker && token_is(kTokMarkerAudio, 0.0)) trigger_key_event(key_event::kMarkerSoundSet, 1);
    if (!marker && token_is(kTokMarkerAudio, 1.0)) trigger_key_event(key_event::kMarkerSoundSet, 0);
}

// ---- radios and tuning panels

void radio_power() {
    for (int n = 0; n < 3; ++n) {
        const bool power = vhf_powered(n);
        g_vhf_status[n] = !power ? 0 : (vhf_failure(n) ? 1 : 3);
        g_vhf_operating[n] = g_vhf_status[n] == 3;
        // Tuning panel n shares the breaker and bus of VHF n: pulling that breaker darkens both
        // the radio and the panel.
        g_rtp_power[n] = power;
        g_rtp_operating[n] = power && !rtp_failure(n) && !g_rtp_switched_off[n];
    }
    g_hf_operating[0] = hf_powered(0) && !g_fail_hf_1;
    g_hf_operating[1] = hf_powered(1) && !g_fail_hf_2;
    if (!g_options.ACARS)
        rtp_data_standby_clear();
}

bool radio_powered(int radio) { return radio <= kVhf3 ? vhf_powered(radio) : hf_powered(radio - kHf1); }
bool radio_operating(int radio) {
    return radio <= kVhf3 ? g_vhf_status[radio] == 3 : g_hf_operating[radio - kHf1] != 0;
}

void rtp_lamps() {
    for (int n = 0; n < kRtpCount; ++n) {
        uint8_t* lamps = g_rtp_lamps[n];
        for (int i = 0; i < kRtpLampCount; ++i) lamps[i] = 0;
        if (!g_rtp_operating[n] || !lighting_power(n)) continue;
        // Unlike the audio panels, these lamps are at the higher level during the test too.
        const uint8_t w = Lights_Test_Status <= 1 ? 2 : 1;
        if (lamp_test()) {
            // Lit for 30 of every 50 updates; rtp_window uses the same count, so the lamps and
            // windows blink together.
            if (g_lights_test_timer % 50 < 30)
                for (int i = 0; i < kRtpLampCount; ++i) lamps[i] = w;
            continue;
        }
        // The lamps in panel order: VHF 1, VHF 2, VHF 3, HF 1, HF 2; the radios' numbering is the same.
        const int radio = RTP_RadioSelect[n];
        // Power alone lights the selected radio's lamp. A failed radio keeps its lamp and shows
        // INOP in the windows.
        if (radio >= 0 && radio <= kHf2 && radio_powered(radio)) lamps[radio] = w;
        if (RTP_AM_Enable[n]) lamps[5] = w;
        bool other_on_mine = false;
        // Lamp 6 marks cross-tuning on both sides. If panel 0 selects radio 1, it lights on panel
        // 0, which is away from its own radio, and on panel 1, whose radio is being used.
        for (int m = 0; m < kRtpCount; ++m) other_on_mine |= m != n && RTP_RadioSelect[m] == n;
        if (radio != n || other_on_mine) lamps[6] = w;
    }
}

// The digits of a frequency text of `length` characters with its point at `point` ("ddd.ddd" for VHF 3,
// "dd.ddd" for HF); false for a text not of that form, so that a state file's text shows blanks.
bool text_digits(const char16_t* text, int length, int point, uint8_t* digits) {
    for (int i = 0, d = 0; i < length; ++i) {
        const char16_t c = text[i];
        if (i == point) {
            if (c != u'.') return false;
            continue;
        }
        // The terminating zero is not a digit either, so a short text ends here before anything
        // past its end is read.
        if (c < u'0' || c > u'9') return false;
        digits[d++] = static_cast<uint8_t>(c - u'0');
    }
    return text[length] == 0;
}

void khz_digits(double mhz, uint8_t (&digits)[6]) {
    // Adding 0.5 before the cut rounds to the nearest kHz: 118.3 gives 118300 and the digits 1 1 8
    // 3 0 0, even if the product falls just under. The clamp keeps the result to six digits, and a
    // value that is not finite shows zeros.
    int64_t khz = std::isfinite(mhz) ? static_cast<int64_t>(std::clamp(mhz * 1000.0 + 0.5, 0.0, 999999.0)) : 0;
    for (int i = 5; i >= 0; --i, khz /= 10) digits[i] = static_cast<uint8_t>(khz % 10);
}

void word(uint8_t* cells, std::initializer_list<uint8_t> glyphs) {
    int i = 0;
    for (uint8_t g : glyphs) cells[i++] = g;
}

// Blanks both windows first, so each early return leaves unused cells dark. The cases run in order
// of precedence: no power or switched off, lamp test, panel failure, radio not working, and last
// the frequencies.
void rtp_window(int n) {
    uint8_t* d = g_rtp_display[n];
    uint8_t* active = d;
    uint8_t* standby = d + 7;
    for (int i = 0; i < 6; ++i) active[i] = standby[i] = kGlyphBlank;
    d[6] = d[13] = 0;
    if (!g_rtp_power[n] || g_rtp_switched_off[n]) return;
    if (lamp_test()) {
        if (g_lights_test_timer % 50 >= 30) return;
        for (uint8_t* w : {active, standby}) word(w, {20, 23, 21, 23, 22, 8});
        d[6] = d[13] = 1;
        return;
    }
    if (rtp_failure(n)) {
        // Words start in the window's second cell and PANEL fills it to the end; a longer word
        // would run into the flag.
        word(active + 1, {kGlyphP, kGlyphA, kGlyphN, kGlyphE, kGlyphL});
        word(standby + 1, {kGlyphF, kGlyphA, kGlyphI, kGlyphL});
        return;
    }
    const int radio = RTP_RadioSelect[n];
    if (radio < kVhf1 || radio > kHf2) return;
    if (!radio_operating(radio)) {
        for (uint8_t* w : {active + 1, standby + 1}) word(w, {kGlyphI, kGlyphN, kGlyphO, kGlyphP});
        return;
    }
    if (radio <= kVhf3) {
        uint8_t a[6], s[6];
        // A rejected text can leave its digits partly unset, so they are copied only when the flag
        // is true.
        bool a_ok = true, s_ok = true;
        if (radio == kVhf3) {
            a_ok = text_digits(VHF3_ActiveFreq, 7, 3, a);
            s_ok = text_digits(VHF3_StandbyFreq, 7, 3, s);
        } else {
            khz_digits(g_com_active_mhz[radio], a);
            khz_digits(g_com_standby_mhz[radio], s);
        }
        // Data mode takes the place of the frequency, and the window's flag then stays 0.
        if (g_vhf_data_active[radio]) {
            word(active + 1, {kGlyphD, kGlyphA, kGlyphT, kGlyphA});
        } else if (a_ok) {
            std::copy(a, a + 6, active);
            d[6] = 1;
        }
        if (g_vhf_data_standby[radio]) {
            word(standby + 1, {kGlyphD, kGlyphA, kGlyphT, kGlyphA});
        } else if (s_ok) {
            std::copy(s, s + 6, standby);
            d[13] = 1;
        }
        return;
    }
    const int h = radio - kHf1;
    uint8_t a[5], s[5];
    // HF has five digits, so the window's first cell stays blank.
    if (text_digits(HF_FREQ_Active[h], 6, 2, a)) std::copy(a, a + 5, active + 1);
    if (text_digits(HF_FREQ_Standby[h], 6, 2, s)) std::copy(s, s + 5, standby + 1);
    d[6] = d[13] = 1;
}

void rtp_test_noise() {
    bool noise = false;
    for (int n = 0; n < kRtpCount; ++n) {
        if (!g_rtp_buttons[n][kRtpTest].pressed || !g_rtp_operating[n]) continue;
        const int radio = RTP_RadioSelect[n];
        if (radio < kVhf1 || radio > kHf2 || !radio_operating(radio)) continue;
        // VHF 3 also needs the third tuning panel operating, whichever panel's test button is
        // held.
        if (radio == kVhf3 && !g_rtp_operating[2]) continue;
        noise = true;
    }
    if (noise) {
        // The flag limits the start and the stop to the change itself; without it the loop would
        // be started anew in every update while the button is held.
        if (!g_vhf_noise_playing) sound_play_looping("VHF_Noise", 1);
        g_vhf_noise_playing = 1;
    } else {
        if (g_vhf_noise_playing) sound_stop("VHF_Noise");
        g_vhf_noise_playing = 0;
    }
}

void selcal() {
    g_selcal_unpowered = !elec_powered(kBrkSelcal, kBusDc1Section722);
    // Clears waiting calls, so none comes back with the power. comm_call_indicate takes no new
    // ones meanwhile.
    if (g_selcal_unpowered)
        for (uint8_t& f : g_comm_call_flag) f = 0;
}

}  // namespace

void update_comm_radios() {
    start_frequencies();
    rtp_panel_step();
    acp_panel_step();
    for (int p = 0; p < kAcpCount; ++p) g_acp_powered[p] = acp_power(p);
    transmitter_lamps();
    receiver_lamps();
    com_audio();
    nav_audio();
    adf_and_marker_audio();
    radio_power();
    rtp_lamps();
    for (int n = 0; n < kRtpCount; ++n) rtp_window(n);
    rtp_test_noise();
    // Follows transmitter_lamps, so call lamps lost with SELCAL power go out in the next update.
    selcal();
    if (g_frame_count > 20) gls_nearby_update();
}

LOAD_VALUES(g_acp_powered, g_acp_receiver_lamp, g_comm_call_flag, g_comm_frequencies_set, g_hf_operating,
            g_rtp_display, g_rtp_lamps, g_rtp_operating, g_rtp_power, g_selcal_unpowered, g_vhf_noise_playing,
            g_vhf_operating, g_vhf_status)
