// Renderers of the page groups that draw no page: their screens show only the scratchpad line.
#include "cdu/pages/cdu_pages.h"

void cdu_page_menu(int32_t) {}
