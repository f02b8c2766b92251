#include "links/sdk_export.h"

#include <gtest/gtest.h>

#include <cstring>

#include "autoflight/autoflight.h"
#include "cdu/screen/cdu_screen.h"
#include "controls/radios/acp_panel.h"
#include "controls/systems_panels/air_systems_panel.h"
#include "controls/display_controls.h"
#include "controls/mcp/efis_panel.h"
#include "controls/systems_panels/irs_panel.h"
#include "controls/radios/nav_panel.h"
#include "controls/radios/rtp_panel.h"
#include "controls/warning_panel.h"
#include "controls/radios/wxr_panel.h"
#include "controls/systems_panels/lights_panel.h"
#include "displays/display_unit.h"
#include "fmc/core/fmc_values.h"
#include "frame/gauge_table.h"
#include "sim/gauge_api.h"
#include "sim/module_context.h"
#include "links/shared_blocks.h"
#include "sim/sim_mirror.h"
#include "support/fake_sim.h"
#include "systems/doors.h"
#include "systems/irs_model.h"

namespace {

class SdkExport : public ::testing::Test {
protected:
    fake::Sim sim;

    void SetUp() override {
        ImportTable.entries[0].table = &sim.api;
        sim.create_companion_blocks();
        for (int id = kBlockSdk; id < kBlockCount; ++id) shared_block_open(static_cast<SharedBlockId>(id));
        for (int id = kBlockSdk; id < kBlockCount; ++id)
            std::memset(g_shared_blocks[id].view, 0xAB, g_shared_blocks[id].mapped_size);
        std::memcpy(g_sdk_local, g_sdk_view, kSdkRecordSize);   // as start-up takes it
        std::memcpy(g_sdk_p3dv5_local, g_shared_blocks[kBlockSdkP3dv5].view, sizeof g_sdk_p3dv5_local);
        std::memcpy(g_sdk_multicrew_local, g_shared_blocks[kBlockSdkMulticrew].view, sizeof g_sdk_multicrew_local);
    }
    void TearDown() override {
        for (int id = kBlockSdk; id < kBlockCount; ++id) shared_block_close(static_cast<SharedBlockId>(id));
        sim.remove_companion_blocks();
    }
    const uint8_t* block(SharedBlockId id) const { return g_shared_blocks[id].view; }
    int32_t i32(SharedBlockId id, size_t offset) const { return read_i32(block(id) + offset); }
};

}  // namespace

TEST_F(SdkExport, HeaderSwitchesAndCduCells) {
    g_variant = 1;
    g_tok_tick18.value.n = 1234.9;
    Landing_Light_2_Switch_Status = 2;
    std::memcpy(g_cdu_text[1][13], "ABCDEFGHIJKLMNOPQRSTUVWXY", 25);
    g_cdu_size[0][5][7] = 1;
    g_cdu_colour[1][2][3] = 4;
    sdk_export_state();
    EXPECT_EQ(i32(kBlockSdk, 0), 1);
    EXPECT_EQ(i32(kBlockSdk, 4), 1);
    EXPECT_EQ(i32(kBlockSdk, 8), 1234);
    EXPECT_EQ(block(kBlockSdk)[15], 2);
    EXPECT_EQ(block(kBlockSdk)[1068 + 336 + 24 * 13 + 0], 'A');
    EXPECT_EQ(block(kBlockSdk)[1068 + 336 + 24 * 13 + 23], 'X');   // the 25th column is not exported
    EXPECT_EQ(block(kBlockSdk)[1740 + 24 * 5 + 7], 1);
    EXPECT_EQ(block(kBlockSdk)[2412 + 336 + 24 * 2 + 3], 4);
    EXPECT_EQ(i32(kBlockSdk, 3136), 10);
}

TEST_F(SdkExport, PaddingBytesKeepWhatTheBlockHeld) {
    sdk_export_state();
    const size_t state_pads[] = {54, 55, 74, 79, 98, 103, 150, 151, 167, 769, 771, 793, 799, 899, 3116, 3119,
                                 3180, 3183, 3234, 3239, 3240};
    for (size_t p : state_pads) EXPECT_EQ(block(kBlockSdk)[p], 0xAB) << p;
    EXPECT_EQ(block(kBlockSdk)[53], 0);
    EXPECT_EQ(block(kBlockSdk)[56], 0);
    for (size_t p : {4, 7, 58, 63, 161, 167, 168}) EXPECT_EQ(block(kBlockSdkP3dv5)[p], 0xAB) << p;
    for (size_t p : {27, 43, 47, 48}) EXPECT_EQ(block(kBlockSdkMulticrew)[p], 0xAB) << p;
    EXPECT_EQ(block(kBlockSdkQv)[16], 0xAB);
}

TEST_F(SdkExport, MinimumsFollowThePfdsControlPanel) {
    g_efis_radio_mins[0] = 200;
    g_efis_mins_mode[0] = MinsMode::kRadio;
    g_efis_baro_mins[1] = -1000;
    g_efis_mins_mode[1] = MinsMode::kBaro;
    g_display_units[1].panel_side[0] = 0;
    g_display_units[3].panel_side[0] = 0;   // the first officer's PFD on the captain's panel
    sdk_export_state();
    EXPECT_EQ(i32(kBlockSdkQv, 0), 1);
    EXPECT_EQ(i32(kBlockSdkQv, 4), 1);
    EXPECT_EQ(i32(kBlockSdkQv, 8), 200);
    EXPECT_EQ(i32(kBlockSdkQv, 12), 200);
    g_display_units[3].panel_side[0] = 1;
    sdk_export_state();
    EXPECT_EQ(i32(kBlockSdkQv, 4), 0);
    EXPECT_EQ(i32(kBlockSdkQv, 12), -9999);
}

TEST_F(SdkExport, TimerExportsOnlyWhileTheTickStands) {
    g_tok_tick18.value.n = 10;
    sdk_timer_tick(nullptr, 0, 501, 0);
    g_tok_tick18.value.n = 11;
    sdk_timer_tick(nullptr, 0, 501, 0);
    g_tok_tick18.value.n = 12;
    sdk_timer_tick(nullptr, 0, 501, 0);
    EXPECT_EQ(g_sim_stalled, 0);
    EXPECT_EQ(block(kBlockSdk)[0], 0xAB);   // nothing exported while running
    sdk_timer_tick(nullptr, 0, 501, 0);
    EXPECT_EQ(g_sim_stalled, 0);             // 12 against 11
    sdk_timer_tick(nullptr, 0, 501, 0);
    EXPECT_EQ(g_sim_stalled, 1);             // 12 against the sample two calls back
    EXPECT_EQ(i32(kBlockSdk, 8), 12);
}

TEST_F(SdkExport, MissingBlocksAreSkipped) {
    shared_block_close(kBlockSdkQv);
    shared_block_close(kBlockSdkP3dv5);
    sdk_export_state();
    EXPECT_EQ(i32(kBlockSdk, 0), 1);
    shared_block_close(kBlockSdk);
    shared_block_close(kBlockSdkMulticrew);
    sdk_export_state();
}

TEST_F(SdkExport, PanelStatesAtTheirOffsets) {
    g_flt_alt_detent = 2;
    g_nav_keys[1][7].pressed = 1;
    g_rtp_hf_sens[2] = 2;
    IRS_Mode_Switch_Status[1] = 3;
    g_wxr_gain[1] = 6;
    sdk_export_state();
    EXPECT_EQ(block(kBlockSdk)[143], 2);
    EXPECT_EQ(block(kBlockSdk)[982 + 2 * 7], 1);
    EXPECT_EQ(block(kBlockSdk)[300 + 3 * 17 + 2], 2);
    EXPECT_EQ(block(kBlockSdk)[903], 3);
    EXPECT_EQ(block(kBlockSdk)[1062], 6);
}

TEST_F(SdkExport, AudioDisplayAndWarningStates) {
    ACP_RVC_Switch_Status[4][1] = 3;     // HF2 of panel 2
    g_acp_receiver_volume[15][2] = 6;    // SPKR of panel 3
    FO_INBD_RADAR_Brightness_Switch_Status = 7;
    g_gpws_inhibit[kInhibitRunway].state = 1;
    g_recall_button[1].state = 2;
    sdk_export_state();
    EXPECT_EQ(block(kBlockSdk)[462 + 3 * 4 + 1], 3);
    EXPECT_EQ(block(kBlockSdk)[510 + 3 * 15 + 2], 6);
    EXPECT_EQ(block(kBlockSdk)[867], 7);
    EXPECT_EQ(block(kBlockSdk)[3224], 1);
    EXPECT_EQ(block(kBlockSdk)[3202], 2);
}

// The IRS step's 30 bytes: four light pairs, the GPS, ILS and MMR lights, then the display unit's cells and
// markers; the display brightness goes to the P3Dv5 block.
TEST_F(SdkExport, IrsLightsAndDisplayCells) {
    g_irs_align_light[0] = 2;
    g_irs_on_dc_light[1] = 1;
    g_irs_dc_fail_light[1] = 2;
    g_mmr_light = 1;
    const uint8_t left[6] = {kCellN, 4, 7, 2, 6, 6}, right[7] = {kCellW, 1, 2, 2, 1, 8, 1};
    std::memcpy(g_isdu_left_cells, left, 6);
    std::memcpy(g_isdu_right_cells, right, 7);
    g_isdu_right_markers[2] = 1;
    g_isdu_brightness = 0.75;
    sdk_export_state();
    const uint8_t* b = block(kBlockSdk);
    const uint8_t lights[11] = {2, 0, 0, 1, 0, 0, 0, 2, 0, 0, 1};
    EXPECT_EQ(0, std::memcmp(b + 904, lights, 11));
    EXPECT_EQ(0, std::memcmp(b + 915, left, 6));
    EXPECT_EQ(0, std::memcmp(b + 921, right, 7));
    EXPECT_EQ(b[933], 1);
    double brightness = 0.0;
    std::memcpy(&brightness, block(kBlockSdkP3dv5) + 64, sizeof brightness);
    EXPECT_EQ(brightness, 0.75);
}

TEST_F(SdkExport, McpWindowCellsAtTheAutoflightIndications) {
    g_mcp_windows.course1[2] = 5;
    g_mcp_windows.altitude[0] = kMcpCellBlank;
    g_mcp_windows.speed_open = 1;
    sdk_export_state();
    const uint8_t* b = block(kBlockSdk);
    EXPECT_EQ(0, std::memcmp(b + 264, &g_mcp_windows, 26));
    EXPECT_EQ(b[264 + 2], 5);
    EXPECT_EQ(b[264 + 14], kMcpCellBlank);   // after three course cells twice, the speed's five, the heading's three
    EXPECT_EQ(b[289], 1);
}

TEST_F(SdkExport, DoorLampsAndPositionSwitchInTheLightsBytes) {
    for (int l = 0; l < kDoorLampCount; ++l) g_door_lamps[l] = static_cast<uint8_t>(l % 3);
    Position_Light_Switch_Status = 0;
    sdk_export_state();
    EXPECT_EQ(block(kBlockSdk)[20], 0);
    for (int l = 0; l < kDoorLampCount; ++l) EXPECT_EQ(block(kBlockSdk)[33 + l], l % 3) << l;
}

TEST_F(SdkExport, TakeoffSpeedsAtTheStartOfTheMulticrewBlock) {
    g_v1 = 141;
    g_vr = 145;
    g_v2 = 152;
    g_v1_set = 1;
    g_vr_set = g_v2_set = 0;
    TO_FLAP = 5;
    sdk_export_state();
    const uint8_t* b = block(kBlockSdkMulticrew);
    double v[3];
    std::memcpy(v, b, sizeof v);
    EXPECT_EQ(v[0], 141);
    EXPECT_EQ(v[1], 145);
    EXPECT_EQ(v[2], 152);
    EXPECT_EQ(b[24], 1);
    EXPECT_EQ(b[25], 0);
    int32_t flaps;
    std::memcpy(&flaps, b + 28, 4);
    EXPECT_EQ(flaps, 5);
    g_v1 = g_vr = g_v2 = -1.0;
    g_v1_set = 0;
    TO_FLAP = -1;
}
