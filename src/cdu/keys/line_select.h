// The twelve line-select handlers, each serving every page: a handler looks at the CDU's page group and hands
// the key to that group's page actions (cdu/keys/pages/) when the key has an action there. Only the front
// ends (cdu_key_lsk_1l .. cdu_key_lsk_6r) call them, from the FMC step's queue drain.
#pragma once
#include <cstdint>

// Keys 0..5 are 1L..6L, 6..11 1R..6R (their key index).
enum LineSelectKey : int32_t { kLsk1L = 0, kLsk2L, kLsk3L, kLsk4L, kLsk5L, kLsk6L, kLsk1R, kLsk2R, kLsk3R, kLsk4R,
                               kLsk5R, kLsk6R };

void lsk_1l(uint32_t cdu);
void lsk_2l(uint32_t cdu);
void lsk_3l(uint32_t cdu);
void lsk_4l(uint32_t cdu);
void lsk_5l(uint32_t cdu);
void lsk_6l(uint32_t cdu);
void lsk_1r(uint32_t cdu);
void lsk_2r(uint32_t cdu);
void lsk_3r(uint32_t cdu);
void lsk_4r(uint32_t cdu);
void lsk_5r(uint32_t cdu);
void lsk_6r(uint32_t cdu);
