// The two sub-pages of the LEGS page group, which cdu_page_legs draws by the CDU's group-6 sub-page.
#pragma once
#include <cstdint>

void legs_page_draw(int32_t cdu);
void rte_data_page_draw(int32_t cdu);
