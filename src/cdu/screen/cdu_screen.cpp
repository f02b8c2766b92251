/*
 * Storage of the planes and page state that the composition, the page renderers and the drawing
 * share.
 */
#include "cdu/screen/cdu_screen.h"
#include "base/load_values.h"

char g_cdu_text[2][kCduRows][kCduColumns + 1];
char g_cdu_lsk_text[2][12][kCduLskTextSize];
uint8_t g_cdu_size[2][kCduRows][kCduColumns];
uint8_t g_cdu_colour[2][kCduRows][kCduColumns];

int32_t g_cdu_page_group[2];
int32_t g_cdu_subpage[2][kCduPageGroups];
char g_scratchpad[2][kScratchpadSize];
// Pages count from 1, so zero initialisation would not do here.
int32_t g_ident_page[2] = {1, 1};
uint8_t g_rte_shows_rte1[2] = {1, 1};

LOAD_VALUES(g_cdu_colour, g_cdu_lsk_text, g_cdu_page_group, g_cdu_size, g_cdu_subpage, g_cdu_text, g_ident_page,
            g_rte_shows_rte1, g_scratchpad)
