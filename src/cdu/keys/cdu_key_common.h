// What every CDU key action shares: the serving test, the press protocol with its click and key timer, the
// CDUstyle queue and the line-copy reset. Keys by their key index (cdu/keys/cdu_key_state.h).
#pragma once
#include <cstdint>

bool cdu_index_valid(int32_t cdu);
// The CDU's screen is lit and the FMC that serves both CDUs works.
bool cdu_served(int32_t cdu);
// Event 0 is a press; a release only shortens a running key timer to 2 and gives false. A press not from the
// queue clicks unless the key is already down, then marks it down with the sound flag and a timer of 4.
bool cdu_key_press(int32_t cdu, int32_t key, uint8_t play, int32_t event, uint8_t queued);
// With CDUstyle the key waits in the queue until 9 FMC steps after the last such key (a full queue drops it)
// and true is returned; the key acts at once only while the drain runs. `fresh` goes with a queued CLR.
bool cdu_key_queue_for_style(int32_t cdu, int32_t key, uint8_t fresh = 0);
// The LEGS line copy forgotten; leg_only keeps its line and page.
void cdu_copy_state_clear(int32_t cdu, bool leg_only = false);
void cdu_key_click(uint8_t play);
void cdu_key_release_click(uint8_t play);
// The page group and its sub-page that a CDU shows.
struct CduPageShown {
    int32_t group, subpage;
};
CduPageShown cdu_page_shown(int32_t cdu);
// With CDUstyle, a page other than the one shown before blanks the screen for 12 FMC steps.
void cdu_page_change_blank(int32_t cdu, CduPageShown before);
// The command id of a key of that CDU.
int32_t cdu_key_command_id(int32_t cdu, int32_t key);
