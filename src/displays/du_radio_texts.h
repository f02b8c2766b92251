// The radio texts the PFD and the ND share: a NAV frequency from its BCD word, an ADF's five-digit frequency,
// and an ADF's station ident narrowed to safe text with its signal.
#pragma once
#include <cstddef>
#include <cstdint>

void du_nav_freq_text(uint32_t bcd, char* out, size_t size);
// The second line of a VOR block: dashes on an ILS frequency, the station's ident while it is received, else
// the frequency.
void du_vor_block_text(bool ils, double signal, const char* ident, uint32_t bcd, char* out, size_t size);
void du_adf_freq_text(int32_t n, char* out, size_t size);
void du_adf_ident(int32_t n, char* out, size_t size, double* signal);
// A token value as a word; 0 when it is not a whole number in range.
uint32_t du_token_word(double v);
