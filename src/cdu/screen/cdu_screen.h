// The CDU screens as the last complete composition left them: 14 rows of 24 characters per CDU (text rows of
// 25 bytes, the 25th a NUL), with one size byte (0 large, 1 small) and one colour code per cell; the page
// shown, the scratchpad and the IDENT page number. CDU 0 is the captain's, shown by display unit 4.
#pragma once
#include <cstdint>

constexpr int kCduRows = 14;
constexpr int kCduColumns = 24;
constexpr int kCduPageGroups = 12;
constexpr int kScratchpadSize = 25;
constexpr int kCduScratchpadRow = 13;

// One CDU's three planes, as a page renderer writes them.
struct CduScreen {
    char text[kCduRows][kCduColumns + 1];
    uint8_t size[kCduRows][kCduColumns];
    uint8_t colour[kCduRows][kCduColumns];
};

// Cell colour codes.
enum CduColour : uint8_t {
    kCduWhite = 0,
    kCduGreen = 1,
    kCduCyan = 2,
    kCduMagenta = 3,
    kCduReverse = 4,        // grey cell, white character
    kCduBox = 5,            // empty entry box
    kCduDegree = 6,         // white degree sign
    kCduReverseDegree = 7,  // grey cell with the white degree sign
    kCduMagentaDegree = 8,
    kCduArrowLeft = 9,
    kCduArrowRight = 10,
};

extern char g_cdu_text[2][kCduRows][kCduColumns + 1];
extern uint8_t g_cdu_size[2][kCduRows][kCduColumns];
extern uint8_t g_cdu_colour[2][kCduRows][kCduColumns];
// The texts of the page's selectable lines as drawn: 0-5 left keys 1-6, 6-11 right keys 1-6; empty when the
// line offers nothing. The DEP/ARR selections take the pressed line's text from here.
constexpr int kCduLskTextSize = 30;
extern char g_cdu_lsk_text[2][12][kCduLskTextSize];

// Page groups; ATC and FMC COMM have no page.
enum CduPageGroup : int32_t {
    kCduGroupInitRef = 0,
    kCduGroupRte = 1,
    kCduGroupDepArr = 2,
    kCduGroupAtc = 3,
    kCduGroupVnav = 4,   // CLB/CRZ/DES
    kCduGroupFixInfo = 5,
    kCduGroupLegs = 6,
    kCduGroupHold = 7,
    kCduGroupFmcComm = 8,
    kCduGroupProgress = 9,
    kCduGroupMenu = 10,
    kCduGroupN1Limit = 11,
};

extern int32_t g_cdu_page_group[2];
extern int32_t g_cdu_subpage[2][kCduPageGroups];   // per CDU and page group; CLB/CRZ/DES: 1 CRZ, 4 DES
extern char g_scratchpad[2][kScratchpadSize];
extern int32_t g_ident_page[2];   // IDENT page 1 or 2
// The RTE, LEGS and related pages show RTE 1 (else RTE 2).
extern uint8_t g_rte_shows_rte1[2];
