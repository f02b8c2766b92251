#include "cdu/screen/cdu_screen.h"

int32_t g_cdu_page_group[2];
int32_t g_cdu_subpage[2];
char g_scratchpad[2][kScratchpadSize];
