/*
 * Draws the HGS maintenance pages, choosing one from g_hgs.test_page. Page 8 calls the normal
 * flight symbology parts; the other pages from 0 to 9 are text and line layouts drawn through a
 * Page, which bundles the graphics object with its pens, brush and fonts. The layouts use fixed
 * design coordinates and set no transform themselves, so the caller must have the design transform
 * in force. The selections, the aircraft identifier and the typed characters are only read from
 * g_hgs, never changed here.
 */
#include <cstdint>

#include "hud/draw/hud_frame.h"
#include "hud/draw/hud_parts.h"
#include "hud/hgs_data.h"
#include "hud/hgs_flags.h"

namespace {

namespace gfx = plat::gfx;

// The option pins the computer reports, with their states.
struct OpcItem {
    const char* name;
    // Any nonzero value reads TRUE on the page.
    uint8_t status;
};
constexpr OpcItem kOpcItems[] = {
    {"DUAL FMC INSTALLATION", 1},     {"DUAL ADF INSTALLATION", 1},
    {"A/T INSTALLATION", 1},          {"AIII MODE", 1},
    {"GROUND DECEL SCALE", 1},        {"TAIL STRIKE SYMBOLOGY", 1},
    {"RUNWAY LENGTH METERS", 0},      {"GROUND LOC DEV SCALE", 0},
    {"ROLLOUT GUIDANCE", 1},          {"AOA SYMBOLOGY", 1},
    {"DIGITAL HAP INSTALLATION", 1},  {"FD ARMED MODES DISPLAY", 0},
    {"MCDU DATA INPUT", 0},           {"DUAL HGS INSTALLATION", 0},
    {"FLASHING ATTITUDE CMP", 0},     {"RA DISPLAY LIMIT", 0},
    {"GLS AIII APP GUIDANCE", 0},     {"GLS TAKEOFF GUIDANCE", 0},
    {"AP SINGLE CHAN ANNUN", 0},      {"AIII WITH LAND2/3 ENGAGED", 0},
    {"LVTO DISABLED", 0},             {"TWO POS TAIL SKID INSTALLATION", 0},
    {"AUTONOMOUS FLARE", 0},          {"RNP SCALES", 0},
    {"IAN", 0},
};
constexpr int32_t kOpcCount = int32_t(sizeof kOpcItems / sizeof kOpcItems[0]);
constexpr int32_t kOpcRowsShown = 8;

// Gives the character count only while aircraft_id is an array; for a pointer, sizeof would give
// the pointer's size.
constexpr int32_t kIdLength = int32_t(sizeof g_hgs.aircraft_id);

struct Page {
    gfx::Graphics g;
    HudTools tools;

    void text(const char* s, HudAnchor anchor, float x, float y) {
        hud_draw_text(g, tools.brush, s, tools.font(22), anchor, x, y);
    }
    void left(const char* s, float x, float y) { text(s, HudAnchor::LeftMiddle, x, y); }
    void centre(const char* s, float x, float y) { text(s, HudAnchor::CentreMiddle, x, y); }
    void line(float x1, float y1, float x2, float y2) { gfx::draw_line(g, tools.pen, x1, y1, x2, y2); }
    // The identifier is a field of eight characters with no terminator of its own.
    void aircraft_id(const char* format_prefix, HudAnchor anchor, float x, float y) {
        // The precision stops the read after kIdLength characters, which is what makes an
        // unterminated field printable. A shorter, terminated identifier ends at its null.
        hud_draw_textf(g, tools.brush, tools.font(22), anchor, x, y, "%s%.*s ", format_prefix, kIdLength,
                       g_hgs.aircraft_id);
    }
    // The fault tables' frame: the header rule and the column rule.
    void fault_table() {
        line(93, 225, 707, 225);
        line(260, 183, 260, 335);
    }
};

// Row n names the page that draw_hgs_test_pages knows as n + 1: row 0 is page 1, and row 8, the
// OPC configuration, is page 9. Row 9 has no page there. Reordering the rows means renumbering the
// switch.
void menu(Page& p) {
    static const char* const kRows[] = {
        "TOP LEVEL PART NUMBERS", "HGS CAPABILITY",          "RECORDED FAULTS",  "SENSOR DATA",
        "EXISTING FAULTS",        "HC PART NUMBERS",         "AIRCRAFT IDENTIFICATION",
        "HGS TEST DISPLAY",       "HGS OPC CONFIGURATION",   "PERFORM SOFTWARE LOAD",
    };
    p.centre("HGS TEST MENU", 400, 123);
    p.aircraft_id("A/C ID #", HudAnchor::CentreMiddle, 400, 149);
    for (int32_t i = 0; i < 10; ++i) p.left(kRows[i], 260, 227.0f + 26.0f * i);
    p.left("<TEST> TO EXIT", 260, 500);
    const int32_t row = g_hgs.test_select_a;
    // The mark ends at x 260, where the row texts begin. Row 3, for example, is marked at y 227 +
    // 78 = 305; a selection outside 0 to 9 leaves the menu without a mark.
    if (row >= 0 && row <= 9) p.text("> ", HudAnchor::RightMiddle, 260, 227.0f + 26.0f * row);
}

void part_numbers(Page& p) {
    p.centre("TOP LEVEL PART NUMBERS", 400, 123);
    p.text("OPS", HudAnchor::RightMiddle, 230, 227);
    p.left("341E-FLD-S00-40", 320, 227);
    p.left("(9801-2810-016)", 320, 253);
    p.text("OPC", HudAnchor::RightMiddle, 230, 305);
    p.left("3403-FLD-C00-90", 320, 305);
    p.left("(9801-5430-301)", 320, 331);
    p.text("H/W", HudAnchor::RightMiddle, 230, 383);
    p.left("1500-2460-003", 320, 383);
}

void capability(Page& p) {
    p.centre("HGS CAPABILITY", 400, 97);
    p.left("CAPABILITY", 87, 207);
    p.left("FAULT", 266, 207);
    p.fault_table();
    p.left("AIII", 87, 249);
    p.left("NO CAPABILITY FAULTS DETECTED", 87, 380);
}

void recorded_faults(Page& p) {
    p.left("LEG# 1", 152, 97);
    p.aircraft_id("A/C ID #", HudAnchor::LeftMiddle, 442, 97);
    p.left("EFFECT", 87, 207);
    p.left("FAULT", 266, 207);
    p.fault_table();
    p.left("NO FAULTS DETECTED", 87, 380);
}

void sensor_menu(Page& p) {
    static const char* const kItems[] = {"ADIRU-IR", "ADIRU-ADR", "RAD ALT", "MMR / ILS", "VOR / MKR", "DME / ADF",
                                         "FCC / AT", "FMC",       "SMYDC",   "CDS / GPWS", "TCAS",    "DISCRETES"};
    p.centre("SENSOR MENU", 400, 97);
    // Two columns of six, filled downwards: item 8 lands in the right column at y 200 + 26 * 2 =
    // 252. Labels and selection mark both use this function, so they cannot drift apart.
    auto place = [](int32_t i, float& x, float& y) {
        x = i < 6 ? 217.0f : 446.0f;
        y = 200.0f + 26.0f * float(i % 6);
    };
    for (int32_t i = 0; i < 12; ++i) {
        float x, y;
        place(i, x, y);
        p.left(kItems[i], x, y);
    }
    const int32_t item = g_hgs.test_select_b;
    // A selection outside the twelve items draws no mark.
    if (item >= 0 && item <= 11) {
        float x, y;
        place(item, x, y);
        p.text("> ", HudAnchor::RightMiddle, x, y);
    }
}

void existing_faults(Page& p) {
    p.centre("EXISTING FAULTS", 400, 97);
    p.fault_table();
    p.left("NO FAULTS DETECTED", 87, 380);
}

void hc_part_numbers(Page& p) {
    static const char* const kTable[6][3] = {
        {"S/W", "EXPECTED P/N", "INSTALLED P/N"},   {"CLP", "9801-2820-803", "9801-2820-803"},
        {"SM", "9801-2820-803", "9801-2820-803"},   {"VDP", "9801-2840-802", "9801-2840-802"},
        {"OPC", "9801-5070-XXX", "9801-5070-00X"},  {"HCCI", "9801-2810-002", "9801-2810-002"},
    };
    static const float kColumns[3] = {118, 218, 443};
    // The first gap is 30 units and the others 26, which leaves room for the rule at y 86 under
    // the heading row.
    static const float kRowsY[6] = {72, 102, 128, 154, 180, 206};
    p.centre("HC PART NUMBERS", 400, 20);
    p.line(114, 86, 686, 86);
    p.line(202, 60, 202, 215);
    p.line(440, 60, 440, 215);
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 3; ++c) p.left(kTable[r][c], kColumns[c], kRowsY[r]);
    p.centre("H/W CFG ID", 222, 243);
    p.centre("00000-0001-005", 222, 275);
    p.centre("A/C", 507, 243);
    p.centre("737-8", 507, 275);
    p.centre("123456P", 648, 243);
    p.centre("OGOOOOO", 648, 275);
    p.line(37, 303, 763, 303);
    p.centre("HGS COMPATIBILITY/INTEGRITY FAULTS", 400, 328);
    p.line(133, 342, 667, 342);
}

void identification(Page& p) {
    p.centre("AIRCRAFT IDENTIFICATION", 400, 100);
    p.left("CURRENT ID:", 231, 230);
    p.aircraft_id("", HudAnchor::LeftMiddle, 542, 230);
    p.left("ENTER NEW ID:", 231, 272);
    // The typed characters end at the entry mark (or where nothing was typed), four at most.
    const char* typed = g_hgs.hcp_gs_text;
    // The limit is tested before the character is read, so the loop never looks past the fourth
    // one.
    for (int i = 0; i < 4 && typed[i] != '_' && typed[i] != '\0'; ++i) {
        // Each character is drawn as its own short string at a fixed pitch of 15 units, so the
        // fourth starts at x 587, still inside the box that ends at 607.
        const char one[2] = {typed[i], '\0'};
        p.left(one, 542.0f + 15.0f * i, 272);
    }
    gfx::draw_rectangle(p.g, p.tools.pen, 543, 260, 64, 24);
}

// Uses the same live data as in flight. The attitude part leaves the design transform on g, and
// the altitude part relies on finding it there, since it receives no size and sets no transform of
// its own.
void test_display(gfx::Graphics g, int32_t w, int32_t h) {
    draw_hud_attitude(g, w, h);
    if (!g_hgs_declutter) draw_hud_bearings(g, w, h);
    draw_hud_speed(g);
    draw_hud_altitude(g);
    if (!g_hgs_declutter) draw_hud_heading_modes(g, w, h);
}

void opc_configuration(Page& p) {
    p.centre("OPC CONFIGURATION", 400, 130);
    p.line(90, 220, 710, 220);
    p.left("OPC ITEM", 135, 196);
    p.left("STATUS", 572, 196);
    // The index of the item in the top row. With 20, the rows show items 20 to 24 and the loop
    // ends at the sixth row, because the table has 25 entries.
    const int32_t first = g_hgs.test_index;
    for (int32_t r = 0; r < kOpcRowsShown; ++r) {
        // Widened so that a first row near the int range's end cannot overflow.
        const int64_t n = int64_t(first) + r;
        if (n >= kOpcCount) break;
        // A negative start leaves the upper rows blank instead of reading before the table: with
        // -2, item 0 appears in the third row at y 292.
        if (n < 0) continue;
        const float y = 240.0f + 26.0f * r;
        p.left(kOpcItems[n].name, 90, y);
        p.left(kOpcItems[n].status ? "TRUE" : "FALSE", 572, y);
    }
    // The upward arrow appears only when items lie above the first row.
    if (first > 0) {
        p.line(80, 231, 80, 247);
        const gfx::PointF head[3] = {{76, 237}, {80, 231}, {84, 237}};
        gfx::draw_lines(p.g, p.tools.pen, head, 3);
    }
    if (first <= 15) {
        p.line(80, 414, 80, 430);
        const gfx::PointF head[3] = {{76, 424}, {80, 430}, {84, 424}};
        gfx::draw_lines(p.g, p.tools.pen, head, 3);
    }
}

}  // namespace

void draw_hgs_test_pages(plat::gfx::Graphics g, int32_t w, int32_t h) {
    const int32_t page = g_hgs.test_page;
    if (page == 8) {
        test_display(g, w, h);
    } else if (page >= 0 && page <= 9) {
        // The tools are built anew for each drawn page and released when the Page goes out of
        // scope.
        Page p{g, {}};
        switch (page) {
        case 0: menu(p); break;
        case 1: part_numbers(p); break;
        case 2: capability(p); break;
        case 3: recorded_faults(p); break;
        case 4: sensor_menu(p); break;
        case 5: existing_faults(p); break;
        case 6: hc_part_numbers(p); break;
        case 7: identification(p); break;
        // Only page 9 can get here, since page 8 and numbers outside 0 to 9 were sorted out before
        // the switch.
        default: opc_configuration(p); break;
        }
    }
    // Runs for every page number, also one that draws nothing, so later parts find the design
    // transform in place whatever happened above.
    hud_design_transform(g, w, h);
}
