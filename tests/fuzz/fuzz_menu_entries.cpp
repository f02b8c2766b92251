// The MENU group's entries as the CDU keys hand them over: each line of the input is one press, its first byte
// choosing the page (MENU, HGS DATA, HGS MODES, or a change of the units, the HGS's state or the AIII checks)
// and the key, the rest the scratchpad text. The HGS values stay in their ranges and the texts terminated.
#include <cstdio>
#include <cstring>

#include "cdu/keys/pages/menu_actions.h"
#include "cdu/screen/cdu_compose.h"
#include "cdu/screen/cdu_screen.h"
#include "cdu/keys/cdu_key_state.h"
#include "fuzz_support.h"
#include "hud/hgs_data.h"
#include "state/options.h"

namespace {

void check_values() {
    FUZZ_CHECK(std::memchr(g_scratchpad[0], '\0', kScratchpadSize) != nullptr);
    FUZZ_CHECK(g_cdu_page_group[0] >= 0 && g_cdu_page_group[0] < kCduPageGroups);
    if (g_hgs_length_entered) FUZZ_CHECK(g_hgs_runway_length_ft > 0 && g_hgs_runway_length_ft <= 99999);
    if (g_hgs_elevation_entered)
        FUZZ_CHECK(g_hgs_runway_elevation_ft >= -9999 && g_hgs_runway_elevation_ft <= 99999);
    if (g_hgs_gs_angle_entered) FUZZ_CHECK(g_hgs_gs_angle_deg > 0.0f && g_hgs_gs_angle_deg <= 9.995f);
    FUZZ_CHECK(g_hgs_selected_mode == HgsMode::kPri || g_hgs_selected_mode == HgsMode::kAiii ||
               g_hgs_selected_mode == HgsMode::kImc || g_hgs_selected_mode == HgsMode::kVmc);
    FUZZ_CHECK(g_aiii_engage_countdown == -1 || g_aiii_engage_countdown == 90);
}

void press(uint8_t byte, const char* text) {
    int32_t key = byte % 12;
    int32_t page = (byte / 12) % 4;
    if (page == 3) {
        switch (key) {
        case 0: g_options.UNIT ^= 1; break;
        case 1: g_hgs_available ^= 1; break;
        case 2: g_hgs.on_ground ^= 1; break;
        case 3: g_hgs.ias_kt = g_hgs.ias_kt < 80.0f ? 150.0f : 0.0f; break;
        case 4: g_aiii_ils_ok ^= 1; break;
        case 5: g_aiii_approach_ok ^= 1; break;
        case 6:
            g_hgs_test_state =
                g_hgs_test_state == HgsTestState::kKeyHeld ? HgsTestState::kIdle : HgsTestState::kKeyHeld;
            break;
        case 7: g_hgs.mode = (g_hgs.mode + 1) % 6; break;
        default: g_cdu_last_page[0] = key; break;
        }
        return;
    }
    g_cdu_page_group[0] = kCduGroupMenu;
    g_cdu_subpage[0][kCduGroupMenu] = page;
    std::snprintf(g_scratchpad[0], kScratchpadSize, "%s", text);
    cdu_compose_screen(nullptr, 0);
    std::snprintf(g_scratchpad[0], kScratchpadSize, "%s", text);
    menu_line_select(0, key);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::begin_module_input(false);
    g_hgs_available = 1;
    fuzz::for_each_press(data, size, 64, [](uint8_t key, const char* text) {
        press(key, text);
        check_values();
    });
    fuzz::end_module_input();
    return 0;
}
