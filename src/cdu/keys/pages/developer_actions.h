// The line-select actions of the INIT/REF group's developer pages (sub-pages 20 to 29): navigation among
// them, the roll test switch and the typed tuning values.
#pragma once
#include <cstdint>

// Key 0..11 (1L..6L, 1R..6R) on developer sub-page `page` of the CDU.
void developer_line_select(uint32_t cdu, int32_t page, int32_t key);
