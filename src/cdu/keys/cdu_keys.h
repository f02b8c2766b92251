// CDU key actions (CDU 0 or 1). Scratchpad keys: (play, CDU, value 0 press / 1 release, queued);
// page keys: (play, CDU, value).
#pragma once
#include <cstdint>

using CduScratchpadKey = void (*)(uint8_t play, int32_t cdu, int32_t value, uint8_t queued);
using CduPageKey = void (*)(uint8_t play, int32_t cdu, int32_t value);

void cdu_key_a(uint8_t play, int32_t cdu, int32_t value, uint8_t queued);
void cdu_key_b(uint8_t play, int32_t cdu, int32_t value, uint8_t queued);
void cdu_key_c(uint8_t play, int32_t cdu, int32_t value, uint8_t queued);
void cdu_key_d(uint8_t play, int32_t cdu, int32_t value, uint8_t queued);
void cdu_key_e(uint8_t play, int32_t cdu, int32_t value, uint8_t queued);
void cdu_key_f(uint8_t play, int32_t cdu, int32_t value, uint8_t queued);
void cdu_key_g(uint8_t play, int32_t cdu, int32_t value, uint8_t queued);
void cdu_key_h(uint8_t play, int32_t cdu, int32_t value, uint8_t queued);
void cdu_key_i(uint8_t play, int32_t cdu, int32_t value, uint8_t queued);
void cdu_key_j(uint8_t play, int32_t cdu, int32_t value, uint8_t queued);
void cdu_key_k(uint8_t play, int32_t cdu, int32_t value, uint8_t queued);
void cdu_key_l(uint8_t play, int32_t cdu, int32_t value, uint8_t queued);
void cdu_key_m(uint8_t play, int32_t cdu, int32_t value, uint8_t queued);
void cdu_key_n(uint8_t play, int32_t cdu, int32_t value, uint8_t queued);
void cdu_key_o(uint8_t play, int32_t cdu, int32_t value, uint8_t queued);
void cdu_key_p(uint8_t play, int32_t cdu, int32_t value, uint8_t queued);
void cdu_key_q(uint8_t play, int32_t cdu, int32_t value, uint8_t queued);
void cdu_key_r(uint8_t play, int32_t cdu, int32_t value, uint8_t queued);
void cdu_key_s(uint8_t play, int32_t cdu, int32_t value, uint8_t queued);
void cdu_key_t(uint8_t play, int32_t cdu, int32_t value, uint8_t queued);
void cdu_key_u(uint8_t play, int32_t cdu, int32_t value, uint8_t queued);
void cdu_key_v(uint8_t play, int32_t cdu, int32_t value, uint8_t queued);
void cdu_key_w(uint8_t play, int32_t cdu, int32_t value, uint8_t queued);
void cdu_key_x(uint8_t play, int32_t cdu, int32_t value, uint8_t queued);
void cdu_key_y(uint8_t play, int32_t cdu, int32_t value, uint8_t queued);
void cdu_key_z(uint8_t play, int32_t cdu, int32_t value, uint8_t queued);
void cdu_key_0(uint8_t play, int32_t cdu, int32_t value, uint8_t queued);
void cdu_key_1(uint8_t play, int32_t cdu, int32_t value, uint8_t queued);
void cdu_key_2(uint8_t play, int32_t cdu, int32_t value, uint8_t queued);
void cdu_key_3(uint8_t play, int32_t cdu, int32_t value, uint8_t queued);
void cdu_key_4(uint8_t play, int32_t cdu, int32_t value, uint8_t queued);
void cdu_key_5(uint8_t play, int32_t cdu, int32_t value, uint8_t queued);
void cdu_key_6(uint8_t play, int32_t cdu, int32_t value, uint8_t queued);
void cdu_key_7(uint8_t play, int32_t cdu, int32_t value, uint8_t queued);
void cdu_key_8(uint8_t play, int32_t cdu, int32_t value, uint8_t queued);
void cdu_key_9(uint8_t play, int32_t cdu, int32_t value, uint8_t queued);
void cdu_key_sp(uint8_t play, int32_t cdu, int32_t value, uint8_t queued);
void cdu_key_dot(uint8_t play, int32_t cdu, int32_t value, uint8_t queued);
void cdu_key_slash(uint8_t play, int32_t cdu, int32_t value, uint8_t queued);
void cdu_key_plus_minus(uint8_t play, int32_t cdu, int32_t value, uint8_t queued);
void cdu_key_clr(uint8_t play, int32_t cdu, int32_t release, uint8_t queued);
void cdu_key_prev_page(uint8_t play, int32_t cdu, int32_t value);
void cdu_key_next_page(uint8_t play, int32_t cdu, int32_t value);
