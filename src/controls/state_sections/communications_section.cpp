// Section "Communications": the three audio control panels, the three radio tuning panels and the
// frequencies of VHF 1 to 3 and HF 1 and 2.
#include "controls/state_sections/state_sections.h"

#include <cmath>

#include "base/numeric.h"
#include "controls/radios/acp_panel_records.h"
#include "controls/radios/rtp_panel_records.h"
#include "sim/simconnect_link.h"

namespace {

static_assert(kRadioTextSize == kStateWideTextSize, "the frame holds a radio's text whole");

// The three panels' keys of one receiver or transmitter, in panel order.
#define ACP_THREE(prefix, name, records, index, top)                                   \
    state_u8(prefix name "_Switch_1_Status", &records[index][0], 0, top, 0),            \
        state_u8(prefix name "_Switch_2_Status", &records[index][1], 0, top, 0),        \
        state_u8(prefix name "_Switch_3_Status", &records[index][2], 0, top, 0)
// A receiver's control holds on or off and its lamp (0..5), a transmitter key its lamp (0..6).
#define RECEIVER(name, r) ACP_THREE("ACP_RVC_", name, ACP_RVC_Switch_Status, r, 5)
#define TRANSMITTER(name, t) ACP_THREE("ACP_Transmitter_", name, ACP_Transmitter_Switch_Status, t, 6)

// COM 1 and 2 (index radio * 2 + standby). Only a text of the writer's seven characters is a frequency; it is
// taken to the nearest hertz, since a plain truncation of 128.200 x 10^6 gives 128199999, and one that no
// 32-bit event value holds is skipped.
double com_frequency(int32_t index) {
    const size_t radio = static_cast<size_t>(index / 2) & 1u;
    return index % 2 ? g_com_standby_mhz[radio] : g_com_active_mhz[radio];
}
void restore_com_frequency(int32_t index, double mhz) {
    const int64_t hz = saturate_to_i64(std::round(mhz * 1e6), -1);
    if (hz < 0 || hz > INT32_MAX) return;
    com_frequency_tune(index / 2, index % 2 != 0, static_cast<int32_t>(hz));
}
constexpr StateKey com(const char* key, int32_t index) {
    return {key, StateForm::Fixed3, StateRecord::Computed, nullptr, 0.0, StateTest::Length, 7.0, 7.0, 0.0,
            com_frequency, restore_com_frequency, index, 0};
}

// VHF 3 "118.000" and HF "02.800": taken whole when the length fits, characters as they stand.
constexpr StateKey text(const char* key, char16_t* record, int32_t length) {
    return {key, StateForm::Int, StateRecord::WideText, record, 0.0, StateTest::Length, double(length),
            double(length), 0.0, nullptr, nullptr, 0, 0};
}

// A selection outside the five radios keeps the panel's own.
constexpr StateKey radio_select(const char* key, int32_t panel) {
    return {key, StateForm::Int, StateRecord::I32, &RTP_RadioSelect[panel], double(panel), StateTest::Keep, 0.0,
            4.0, 0.0, nullptr, nullptr, 0, 0};
}
constexpr StateKey am_enable(const char* key, int32_t panel) {
    return {key, StateForm::Int, StateRecord::U8, &RTP_AM_Enable[panel], 0.0, StateTest::Flag, 0.0, 0.0, 0.0,
            nullptr, nullptr, 0, 0};
}

const StateKey kCommunicationsKeys[] = {
    state_u8("ACP_AltNorm_Switch_1_Status", &ACP_AltNorm_Switch_Status[0], 1, 1, 1),
    state_u8("ACP_AltNorm_Switch_2_Status", &ACP_AltNorm_Switch_Status[1], 1, 1, 1),
    state_u8("ACP_AltNorm_Switch_3_Status", &ACP_AltNorm_Switch_Status[2], 1, 1, 1),
    state_u8("ACP_Filter_Switch_1_Status", &ACP_Filter_Switch_Status[0], 1, 2, 1),
    state_u8("ACP_Filter_Switch_2_Status", &ACP_Filter_Switch_Status[1], 1, 2, 1),
    state_u8("ACP_Filter_Switch_3_Status", &ACP_Filter_Switch_Status[2], 1, 2, 1),
    RECEIVER("VHF1", 0),
    RECEIVER("VHF2", 1),
    RECEIVER("VHF3", 2),
    RECEIVER("HF1", 3),
    RECEIVER("HF2", 4),
    RECEIVER("INT", 5),
    RECEIVER("CABIN", 6),
    RECEIVER("PA", 7),
    RECEIVER("NAV1", 8),
    RECEIVER("NAV2", 9),
    RECEIVER("ADF1", 10),
    RECEIVER("ADF2", 11),
    RECEIVER("MKR", 12),
    RECEIVER("SAT1", 13),
    RECEIVER("SAT2", 14),
    RECEIVER("SPKR", 15),
    TRANSMITTER("VHF1", 0),
    TRANSMITTER("VHF2", 1),
    TRANSMITTER("VHF3", 2),
    TRANSMITTER("HF1", 3),
    TRANSMITTER("HF2", 4),
    TRANSMITTER("INT", 5),
    TRANSMITTER("CABIN", 6),
    TRANSMITTER("PA", 7),
    TRANSMITTER("SAT1", 8),
    TRANSMITTER("SAT2", 9),
    com("VHF1_ActiveFreq", 0),
    com("VHF1_StandbyFreq", 1),
    com("VHF2_ActiveFreq", 2),
    com("VHF2_StandbyFreq", 3),
    text("VHF3_ActiveFreq", VHF3_ActiveFreq, 7),
    text("VHF3_StandbyFreq", VHF3_StandbyFreq, 7),
    text("HF1_FREQ_Active", HF_FREQ_Active[0], 6),
    text("HF1_FREQ_Standby", HF_FREQ_Standby[0], 6),
    text("HF2_FREQ_Active", HF_FREQ_Active[1], 6),
    text("HF2_FREQ_Standby", HF_FREQ_Standby[1], 6),
    radio_select("RTP_1_RadioSelect", 0),
    radio_select("RTP_2_RadioSelect", 1),
    radio_select("RTP_3_RadioSelect", 2),
    am_enable("RTP_1_AM_Enable", 0),
    am_enable("RTP_2_AM_Enable", 1),
    am_enable("RTP_3_AM_Enable", 2),
};

#undef TRANSMITTER
#undef RECEIVER
#undef ACP_THREE

}  // namespace

const StateSection kCommunicationsSection = {"Communications", kCommunicationsKeys,
                                             sizeof kCommunicationsKeys / sizeof kCommunicationsKeys[0], nullptr};
