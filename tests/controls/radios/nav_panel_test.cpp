/*
 * Types on the navigation radio keypads and checks the entry text, the stored standby and the
 * active frequency. A complete valid entry moves into the standby of the selected type, and
 * transfer exchanges standby with active, sending the new frequency as a key event except for GLS.
 * Frequencies are packed as four BCD digits without the leading 1, so 113.90 is 0x1390.
 */
#include "controls/radios/nav_panel.h"
#include "systems/nav_radios.h"

#include <string>

#include "support/panel_fixture.h"
#include "systems/radio_panel_power.h"

namespace {

using NavKeyHandler = void (*)(uint8_t, int32_t, int32_t);
// Indexed by the digit itself, so the order of the handlers must stay 0 to 9.
constexpr NavKeyHandler kDigits[10] = {ctl_nav_key_0, ctl_nav_key_1, ctl_nav_key_2, ctl_nav_key_3, ctl_nav_key_4,
                                       ctl_nav_key_5, ctl_nav_key_6, ctl_nav_key_7, ctl_nav_key_8, ctl_nav_key_9};

class NavPanel : public PanelTest {
protected:
    // Presses and releases one key per character. Only digits are allowed, because the character
    // minus '0' is the table index; the decimal point is never typed. An empty string presses
    // nothing.
    void type(int32_t side, const char* digits) {
        for (const char* p = digits; *p; ++p) {
            kDigits[*p - '0'](1, side, 0);
            kDigits[*p - '0'](1, side, 1);
        }
    }
};

}  // namespace

TEST_F(NavPanel, KeypadEntriesByStandbyType) {
    struct Case { int32_t type; const char* keys; const char* entry; const char* stored; };
    // A digit that cannot lead to a valid entry is dropped, so "118" leaves "11". A full but
    // invalid frequency stays visible and the standby keeps its old value; an accepted one empties
    // the entry.
    const Case cases[] = {
        {kNavIls, "11050", "", "110.50"},      // accepted: odd tenths
        {kNavIls, "11040", "110.40", "109.90"},
        {kNavIls, "12", "1", "109.90"},        // second digit above 1
        {kNavIls, "118", "11", "109.90"},      // 118 is above 117
        {kNavIls, "9", "", "109.90"},          // the first digit must be 1
        {kNavVor, "11390", "", "113.90"},
        {kNavVor, "11090", "110.90", "108.00"},   // an ILS frequency is no VOR
        {kNavGls, "19999", "1999", "21172"},
        {kNavGls, "20001", "", "20001"},
    };
    for (const Case& c : cases) {
        NAV_Standby_Freq_Type[0] = c.type;
        // Rejected text such as "110.40" stays in the entry, so without this it would run into the
        // next row's keys.
        g_nav_entry[0][0] = 0;
        std::snprintf(NAV_Standby_Freq_ILS[0], 8, "109.90");
        std::snprintf(NAV_Standby_Freq_VOR[0], 8, "108.00");
        std::snprintf(NAV_Standby_ID_GLS[0], 6, "21172");
        type(0, c.keys);
        EXPECT_STREQ(g_nav_entry[0], c.entry) << c.keys;
        const char* stored = c.type == kNavGls ? NAV_Standby_ID_GLS[0]
                             : c.type == kNavIls ? NAV_Standby_Freq_ILS[0] : NAV_Standby_Freq_VOR[0];
        EXPECT_STREQ(stored, c.stored) << c.keys;
    }
}

// With an empty entry, clear takes the stored "113.90" and removes its last character. When the
// entry ends in the decimal point, the point goes together with the digit before it: "110."
// becomes "11".
TEST_F(NavPanel, ClearStartsFromTheStoredStandby) {
    std::snprintf(NAV_Standby_Freq_VOR[0], 8, "113.90");
    ctl_nav_key_clr(1, 0, 0);
    EXPECT_STREQ(g_nav_entry[0], "113.9");
    std::snprintf(g_nav_entry[0], 8, "110.");
    ctl_nav_key_clr(1, 0, 0);
    EXPECT_STREQ(g_nav_entry[0], "11");
}

TEST_F(NavPanel, TransferOfATypedVor) {
    NAV1_ActiveFreq = 0x1390;
    // Three digits are enough for a transfer: 117 is completed to 117.00 and sent as 0x1700.
    type(0, "117");
    ctl_nav_transfer_press(1, 0, 0);
    EXPECT_EQ(sent(65708), std::vector<uint32_t>{0x1700});
    EXPECT_STREQ(NAV_Standby_Freq_VOR[0], "113.90");
    EXPECT_STREQ(g_nav_entry[0], "");
    EXPECT_EQ(g_nav_entry_invalid[0], 0);
}

TEST_F(NavPanel, TransferRefusals) {
    NAV_Standby_Freq_Type[1] = kNavIls;
    type(1, "11040");
    ctl_nav_transfer_press(1, 1, 0);
    EXPECT_EQ(g_nav_entry_invalid[1], 1);
    EXPECT_TRUE(sim.key_events.empty());
    ctl_nav_mode_up(1, 1, 0);   // a mode change clears the rejection
    EXPECT_EQ(g_nav_entry_invalid[1], 0);
    EXPECT_EQ(NAV_Standby_Freq_Type[1], kNavVor);

    NAV_Standby_Freq_Type[1] = kNavIls;
    type(1, "1105");
    ctl_nav_transfer_press(1, 1, 0);   // 110.5 packs as 1, 0, 5, 0
    EXPECT_EQ(sent(65709), std::vector<uint32_t>{0x1050});
    EXPECT_EQ(NAV_2_Actice_Freq_Type, kNavIls);
}

// The active frequency is what the approach checks compare between the receivers: each side's transfer
// makes it the frequency it sends, and a second transfer swaps it back into the standby.
TEST_F(NavPanel, TransferSetsTheActiveFrequencyTheApproachChecksCompare) {
    struct Case { int32_t side, type; const char* keys; uint32_t bcd; const char* standby; };
    // The rows depend on each other and must keep their order. Row three gets 109.50 back because
    // row two made it active, and row four types nothing, sending the 110.80 that row one put into
    // standby.
    const Case cases[] = {
        {0, kNavIls, "11030", 0x1030, "110.80"},   // a typed ILS; the old active, VOR 110.80, to the standby
        {1, kNavIls, "10950", 0x0950, "110.80"},
        {1, kNavVor, "11680", 0x1680, "109.50"},   // the ILS made active before goes back to standby
        {0, kNavVor, "", 0x1080, "110.30"},        // the stored standby, VOR 110.80 from the first transfer
    };
    for (const Case& c : cases) {
        NAV_Standby_Freq_Type[c.side] = c.type;
        type(c.side, c.keys);
        ctl_nav_transfer_press(1, c.side, 0);
        ctl_nav_transfer_press(1, c.side, 1);
        for (int i = 0; i < 13; ++i) nav_panel_step();
        EXPECT_EQ(c.side == 0 ? NAV1_ActiveFreq : NAV2_ActiveFreq, c.bcd) << c.keys;
        EXPECT_EQ(sent(c.side == 0 ? 65708 : 65709).back(), c.bcd) << c.keys;
        // Read after the transfer, because the standby takes over the type of the old active
        // frequency. In row one an ILS goes out and a VOR comes back, so the VOR text is compared.
        const bool ils = NAV_Standby_Freq_Type[c.side] == kNavIls;
        EXPECT_STREQ(ils ? NAV_Standby_Freq_ILS[c.side] : NAV_Standby_Freq_VOR[c.side], c.standby) << c.keys;
    }
    EXPECT_NE(NAV1_ActiveFreq, NAV2_ActiveFreq) << "the receivers tuned apart read apart";
}

// A GLS channel becomes active as an id, with no key event sent, and the old ILS 110.95 moves to
// standby along with its type. Mode down then steps from ILS to GLS to VOR.
TEST_F(NavPanel, GlsTransferAndModeCycle) {
    NAV_Standby_Freq_Type[0] = kNavGls;
    std::snprintf(NAV_Standby_ID_GLS[0], 6, "25000");
    NAV1_ActiveFreq = 0x1095;
    NAV_1_Actice_Freq_Type = kNavIls;
    ctl_nav_transfer_press(1, 0, 0);
    EXPECT_EQ(NAV_1_Actice_Freq_Type, kNavGls);
    EXPECT_EQ(NAV_1_Actice_ID_GLS, 25000);
    EXPECT_EQ(NAV_Standby_Freq_Type[0], kNavIls);
    EXPECT_STREQ(NAV_Standby_Freq_ILS[0], "110.95");
    EXPECT_TRUE(sim.key_events.empty());
    ctl_nav_mode_down(1, 0, 0);
    EXPECT_EQ(NAV_Standby_Freq_Type[0], kNavGls);
    ctl_nav_mode_down(1, 0, 0);
    EXPECT_EQ(NAV_Standby_Freq_Type[0], kNavVor);
}

TEST_F(NavPanel, UnpoweredKeysOnlyClickAndTestTimers) {
    g_nav_panel_unpowered[0] = 1;
    type(0, "1");
    ctl_nav_mode_up(1, 0, 0);
    EXPECT_STREQ(g_nav_entry[0], "");
    EXPECT_EQ(NAV_Standby_Freq_Type[0], kNavVor);
    EXPECT_EQ(g_nav_keys[0][kNavKeyModeUp].pressed, 0);
    ctl_nav_test_press(1, 0, 0);   // TEST works regardless: a VOR tuned
    EXPECT_EQ(g_vor_test_timer[0], 756);
    EXPECT_EQ(g_dme_test_timer[0], 756);

    NAV2_ActiveFreq = 0x1090;   // an ILS
    ctl_nav_test_press(1, 1, 0);
    EXPECT_EQ(g_mmr_test_timer[1], 612);
    EXPECT_EQ(g_dme_test_timer[1], 756);
    // With the VOR timer at 5 and the DME timer still running from the press before, a further
    // press must start nothing. The -1 is a marker that would be overwritten by 612 if the test
    // began again.
    g_vor_test_timer[1] = 5;
    g_mmr_test_timer[1] = -1;
    ctl_nav_test_press(1, 1, 0);
    EXPECT_EQ(g_mmr_test_timer[1], -1);
}
