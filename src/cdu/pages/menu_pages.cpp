/*
 * Draws the MENU group's pages. cdu_page_menu chooses a page by the CDU's stored sub-page, and the
 * page function writes its text into fixed rows: the title in row 0, line-select prompts in the
 * even rows and small labels in the odd ones. The code reads the options and HGS state but assigns
 * neither, so a page shows whatever the key handling and HGS code left there.
 */
#include "cdu/pages/menu_pages.h"

#include <initializer_list>

#include "base/units.h"
#include "cdu/keys/cdu_key_state.h"
#include "cdu/keys/cdu_page_state.h"
#include "cdu/pages/cdu_pages.h"
#include "cdu/pages/page_draw.h"
#include "fmc/core/fmc_source.h"
#include "fmc/core/fmc_cdu.h"
#include "hud/hgs_data.h"
#include "state/options.h"

namespace {

constexpr int32_t kValueColumn = 5;   // the last column of the HGS DATA values
constexpr int32_t kFileNameBoxes = 12;

// Size tells the origin of a value: large when entered by hand, small when not.
int32_t value_size(uint8_t entered) { return entered ? kLarge : kSmall; }

void menu_page(int32_t cdu) {
    page_put(cdu, "MENU", 0, 10);
    // The FMC prompt disappears when the FMC that serves this CDU has failed, and its ACT mark
    // goes with it.
    if (!g_fmc_failed[cdu_serving_fmc()]) {
        page_put(cdu, "<FMC", 2, 0);
        // g_cdu_menu_return decides where ACT stands: beside FMC when it is zero, beside HGS
        // otherwise, so the two marks exclude each other.
        if (!g_cdu_menu_return[cdu]) page_put(cdu, "<ACT>", 2, 8);
    }
    if (g_options.ACARS) page_put(cdu, "<ACARS", 4, 0);
    page_put(cdu, "<DFDAU", 6, 0);
    if (g_options.EnableHUD) {
        page_put(cdu, "<HGS", 10, 0);
        if (g_cdu_menu_return[cdu]) page_put(cdu, "<ACT>", 10, 8);
    }
    page_put(cdu, "ACARS ", 11, 18, kSmall);
    page_put(cdu, "HOLD>", 12, 19);
}

void hgs_data_page(int32_t cdu) {
    page_put(cdu, "HGS DATA", 0, 8);
    page_put(cdu, "RWY LENGTH", 1, 1, kSmall);
    page_put(cdu, "RWY ELEV", 3, 1, kSmall);
    page_put(cdu, "G/S ANGLE", 5, 1, kSmall);
    // The labels stay on the page without an HGS; only the prompts and values depend on it.
    if (g_hgs_available) {
        for (int32_t row : {2, 4, 6}) page_put(cdu, "<", row, 0);
        page_putf_right(cdu, 2, kValueColumn, value_size(g_hgs_length_entered), kCduWhite, "%d", hgs_length_shown());
        // Tests the same option as hgs_length_shown, so the number and its unit agree.
        page_put(cdu, g_options.UNIT ? "FT" : "M", 2, 6, kSmall);
        page_putf_right(cdu, 4, kValueColumn, value_size(g_hgs_elevation_entered), kCduWhite, "%d",
                        g_hgs_runway_elevation_ft);
        page_put(cdu, "FT", 4, 6, kSmall);
        // The minus sign is part of the format, so the angle is held as a positive number: 3.0
        // reads "-3.00".
        page_putf_right(cdu, 6, kValueColumn, value_size(g_hgs_gs_angle_entered), kCduWhite, "-%.2f",
                        static_cast<double>(g_hgs_gs_angle_deg));
        page_put(cdu, "DEG", 6, 6, kSmall);
    }
    page_dashes(cdu, 9);
    page_put(cdu, "<CLR HGS", 10, 0, kLarge, g_hgs.clr_selected ? kCduReverse : kCduWhite);
    page_put(cdu, "<HGS MODES", 12, 0);
    if (g_hgs.test_active) page_put(cdu, "EXIT>", 12, 19, kLarge, kCduReverse);
    else page_put(cdu, "HGS TEST>", 12, 15);
}

// A mode in use reads without its "<", one column on, in reverse video; a selectable one is a prompt.
void mode_line(int32_t cdu, int32_t row, const char* name, bool in_use) {
    if (in_use) page_put(cdu, name, row, 1, kLarge, kCduReverse);
    else page_putf(cdu, row, 0, kLarge, kCduWhite, "<%s", name);
}

void aiii_line(int32_t cdu) {
    // Modes 2 and 3 both count as AIII in use, and so does a running countdown, which is zero or
    // more while active.
    if (g_hgs.mode == 2 || g_hgs.mode == 3 || g_aiii_engage_countdown >= 0) {
        mode_line(cdu, 8, "AIII", true);
    } else if (!g_aiii_ils_ok || g_aiii_approach_ok || g_hgs_selected_mode == HgsMode::kAiii) {
        // The line offers direct selection unless the ILS is good, the approach is not yet good
        // and AIII is not selected; in that case alone it offers arming. When the conditions fail,
        // the name loses its "<" and is no longer a prompt.
        if (g_aiii_conditions_ok) page_put(cdu, "<AIII", 8, 0);
        else page_put(cdu, "AIII", 8, 1);
    } else {
        page_put(cdu, "<AIII ARM", 8, 0, kLarge, g_aiii_armed ? kCduReverse : kCduWhite);
    }
}

void hgs_modes_page(int32_t cdu) {
    page_put(cdu, "HGS MODES", 0, 8);
    // Modes 0 and 1 both read as PRI; 2 and 3 belong to aiii_line.
    mode_line(cdu, 2, "PRI", g_hgs.mode == 0 || g_hgs.mode == 1);
    mode_line(cdu, 4, "IMC", g_hgs.mode == 4);
    mode_line(cdu, 6, "VMC", g_hgs.mode == 5);
    aiii_line(cdu);
    page_put(cdu, "<HGS DATA", 12, 0);
}

void sim_menu_page(int32_t cdu) {
    // Indexed by page - 1, then by prompt; null entries pad the shorter second page and are
    // skipped when drawn.
    static const char* const kPrompts[2][5] = {
        {"<FAILURE", "<SAVE", "<LOAD", "<PANEL STYLE", "<PUSHBACK"},
        {"<GRD SUPPORT", "<REFUEL AND PAYLOAD", "<DOORS", nullptr, nullptr},
    };
    int32_t page = g_menu_page[cdu];
    page_put(cdu, "737-VIZ SIM MENU", 0, 3);
    page_putf_right(cdu, 0, 23, kSmall, kCduWhite, "%d/2", page);
    // Guards the table index: any other page number draws the title, the dashes and INDEX without
    // prompts.
    if (page == 1 || page == 2)
        for (int32_t i = 0; i < 5; ++i)
            if (kPrompts[page - 1][i]) page_put(cdu, kPrompts[page - 1][i], 2 + 2 * i, 0);
    page_dashes(cdu, 11);
    page_put(cdu, "<INDEX", 12, 0);
}

// SAVE and LOAD: no key leads to them, so no file name has been entered.
void file_page(int32_t cdu, const char* verb) {
    page_put(cdu, verb, 0, 10);
    page_put(cdu, " FILE NAME", 1, 0, kSmall);
    page_boxes(cdu, 2, 0, kFileNameBoxes);
    page_putf_right(cdu, 4, 23, kLarge, kCduWhite, "%s RTE1>", verb);
    page_putf_right(cdu, 6, 23, kLarge, kCduWhite, "%s RTE2>", verb);
    page_putf_right(cdu, 8, 23, kLarge, kCduWhite, "%s PANEL STATE>", verb);
    page_dashes(cdu, 11);
    page_put(cdu, "<RETURN", 12, 0);
}

}  // namespace

int32_t hgs_length_shown() {
    if (g_options.UNIT) return g_hgs_runway_length_ft;
    // The length is stored in feet in either case. Adding 0.5 before the cast rounds to the
    // nearest metre: 10000 ft gives 3048.
    return static_cast<int32_t>(g_hgs_runway_length_ft / kFeetPerMetre + 0.5);
}

void cdu_page_menu(int32_t cdu) {
    // cdu indexes the array directly, so the caller must pass a valid CDU number. An unlisted
    // sub-page draws nothing.
    switch (g_cdu_subpage[cdu][kCduGroupMenu]) {
    case kMenuMain: menu_page(cdu); break;
    case kMenuHgsData: hgs_data_page(cdu); break;
    case kMenuHgsModes: hgs_modes_page(cdu); break;
    case kMenuSim: sim_menu_page(cdu); break;
    case kMenuSave: file_page(cdu, "SAVE"); break;
    case kMenuLoad: file_page(cdu, "LOAD"); break;
    default: break;
    }
}
