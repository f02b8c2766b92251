// The search of the ticked manuals' bookmark titles: the term split into words, each title tested in
// capitals, the hits appended in library and file order while the results page shows them.
#pragma once
#include <cstdint>

constexpr int32_t kDocSearchTokens = 32;
constexpr int32_t kDocTokenSize = 64;   // 63 characters and the terminator
constexpr int32_t kDocHitsPerPage = 15;

// The term's words for the mode (0 all words, 1 exact phrase, 2 any word): one space ends a word, a second
// one in a row begins the next. Returns their number.
int32_t doc_search_tokens(const char* term, int32_t mode, char (*tokens)[kDocTokenSize]);
// Position of the first match of the pattern in the text, or -1; with whole set the match must not touch a
// capital letter or digit on either side. -1 for a null or empty text or pattern, or whole not 0 or 1.
int32_t find_bytes(const uint8_t* text, int32_t length, const uint8_t* pattern, int32_t count, uint32_t whole);

// Fills the unit's hits from its ticked manuals, loading each one's index on this thread.
void doc_search(int32_t unit);
uint32_t doc_search_thread_capt(void*);
uint32_t doc_search_thread_fo(void*);
// Starts the unit's search (the caller holds the state lock); false, with nothing changed, while one runs.
bool doc_start_search(int32_t unit);
// Frees the unit's hits unless its search runs; true when they went.
bool doc_free_hits(int32_t unit);
// Waits for the unit's search; the caller holds the state lock once when one was started.
void doc_search_join_unit(int32_t unit);
