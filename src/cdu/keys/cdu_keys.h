// CDU key actions (CDU 0 or 1). Scratchpad keys: (play, CDU, value 0 press / 1 release, queued);
// page keys: (play, CDU, value).
#pragma once
#include <cstddef>
#include <cstdint>

using CduScratchpadKey = void (*)(uint8_t play, int32_t cdu, int32_t value, uint8_t queued);
using CduPageKey = void (*)(uint8_t play, int32_t cdu, int32_t value);

// The letter keys share one path: the press is clicked and animated, and with CDUstyle it waits in
// the queue before the letter is added. A CDU other than 0 or 1 is ignored.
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
// Digits take the same path as the letters but have lower key indexes, 27 to 36, ahead of A at 39.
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
// Types a real blank, which takes up a place in the entry like any other character.
void cdu_key_sp(uint8_t play, int32_t cdu, int32_t value, uint8_t queued);
void cdu_key_dot(uint8_t play, int32_t cdu, int32_t value, uint8_t queued);
void cdu_key_slash(uint8_t play, int32_t cdu, int32_t value, uint8_t queued);
// The first press adds a minus; a further press turns the sign at the end of the entry round.
void cdu_key_plus_minus(uint8_t play, int32_t cdu, int32_t value, uint8_t queued);
// Here just the value 1 is a release. Any other value counts as a press, while the other
// scratchpad keys take every nonzero value as a release. Call it again while the key is held to
// make it repeat.
void cdu_key_clr(uint8_t play, int32_t cdu, int32_t release, uint8_t queued);
// The two paging keys act on the group shown and do nothing on groups without further pages, such
// as N1 LIMIT.
void cdu_key_prev_page(uint8_t play, int32_t cdu, int32_t value);
void cdu_key_next_page(uint8_t play, int32_t cdu, int32_t value);
// Puts the word DELETE in place of the entry, whatever its length.
void cdu_key_del(uint8_t play, int32_t cdu, int32_t value, uint8_t queued);
// Brightness, the other page keys and the line-select keys: (play, CDU, value); EXEC: (play, CDU, queued).
void cdu_key_brt_down(uint8_t play, int32_t cdu, int32_t value);
// Works without a serving FMC, unlike the page keys. The brightness does not change while the
// CDU's screen is blank.
void cdu_key_brt_up(uint8_t play, int32_t cdu, int32_t value);
// The sub-page depends on the inertial alignment, the air/ground state and the performance
// entries.
void cdu_key_init_ref(uint8_t play, int32_t cdu, int32_t value);
void cdu_key_rte(uint8_t play, int32_t cdu, int32_t value);
void cdu_key_dep_arr(uint8_t play, int32_t cdu, int32_t value);
// Clicks, and forgets the procedure marks and the copied line, but leaves the page as it is.
void cdu_key_atc(uint8_t play, int32_t cdu, int32_t value);
void cdu_key_vnav(uint8_t play, int32_t cdu, int32_t value);
// Pressed again on FIX INFO, it turns to the next fix page.
void cdu_key_fix(uint8_t play, int32_t cdu, int32_t value);
void cdu_key_legs(uint8_t play, int32_t cdu, int32_t value);
// Shows LEGS instead when the route shown holds no hold.
void cdu_key_hold(uint8_t play, int32_t cdu, int32_t value);
void cdu_key_fmc_comm(uint8_t play, int32_t cdu, int32_t value);
void cdu_key_prog(uint8_t play, int32_t cdu, int32_t value);
void cdu_key_menu(uint8_t play, int32_t cdu, int32_t value);
void cdu_key_n1_limit(uint8_t play, int32_t cdu, int32_t value);
// The third argument is the queued flag and not a press or release value, so this key fits neither
// function type above.
void cdu_key_exec(uint8_t play, int32_t cdu, uint8_t queued);
// A line-select key acts when the group shown is in its own list of groups, and otherwise just
// clicks. 1L, for example, has no action on HOLD.
void cdu_key_lsk_1l(uint8_t play, int32_t cdu, int32_t value);
void cdu_key_lsk_2l(uint8_t play, int32_t cdu, int32_t value);
void cdu_key_lsk_3l(uint8_t play, int32_t cdu, int32_t value);
void cdu_key_lsk_4l(uint8_t play, int32_t cdu, int32_t value);
void cdu_key_lsk_5l(uint8_t play, int32_t cdu, int32_t value);
void cdu_key_lsk_6l(uint8_t play, int32_t cdu, int32_t value);
// The right-hand keys have no action on FIX INFO, which takes the left ones.
void cdu_key_lsk_1r(uint8_t play, int32_t cdu, int32_t value);
void cdu_key_lsk_2r(uint8_t play, int32_t cdu, int32_t value);
void cdu_key_lsk_3r(uint8_t play, int32_t cdu, int32_t value);
void cdu_key_lsk_4r(uint8_t play, int32_t cdu, int32_t value);
// Has the fewest groups of the twelve: none of HOLD, PROGRESS, MENU or N1 LIMIT.
void cdu_key_lsk_5r(uint8_t play, int32_t cdu, int32_t value);
void cdu_key_lsk_6r(uint8_t play, int32_t cdu, int32_t value);

// "CRZ WIND %s UPLINK" with the cruise altitude as the uplink posts it and EXEC removes it: a flight level
// above the transition altitude, else feet to the nearest 10.
void cruise_wind_uplink_message(char* text, size_t size, int32_t cruise_alt);
