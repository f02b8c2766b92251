/*
 * Searches the bookmark titles of a unit's ticked manuals on a worker thread. doc_start_search
 * raises the running flag and starts the thread, whose procedure runs doc_search and lowers the
 * flag at the end. In between, the term is split into tokens, each title is copied in capitals and
 * tested with find_bytes, and matches join the unit's hit chain one by one so that the page can
 * show them early. The state lock guards the chain, counters and flag, and is released while a
 * manual's index loads.
 */
#include "efb/apps/docs/doc_search.h"

#include <cstdio>
#include <cstring>
#include <mutex>
#include <new>
#include <vector>

#include "base/load_values.h"
#include "base/state_lock.h"
#include "efb/apps/docs/doc_cache.h"
#include "efb/efb_units.h"
#include "platform/win.h"

namespace {

enum SearchMode : int32_t { kAllWords = 0, kExactPhrase = 1, kAnyWord = 2 };

// One handle a unit; it outlives the finished search until the next start or join collects it.
plat::Thread g_doc_search_threads[kEfbUnitCount];

bool valid_unit(int32_t unit) { return unit >= 0 && unit < kEfbUnitCount; }
bool word_byte(uint8_t c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'); }

void keep_token(char (*tokens)[kDocTokenSize], int32_t& n, const char* from, size_t length) {
    if (n >= kDocSearchTokens) return;
    // The precision stops the copy at the word's end, as the term runs on behind it; a word over
    // 63 characters is cut by snprintf.
    std::snprintf(tokens[n++], kDocTokenSize, "%.*s", int(length), from);
}

}  // namespace

int32_t doc_search_tokens(const char* term, int32_t mode, char (*tokens)[kDocTokenSize]) {
    if (!term || !tokens || !term[0]) return 0;
    int32_t n = 0;
    const size_t length = std::strlen(term);
    if (mode == kExactPhrase) {
        keep_token(tokens, n, term, length);
        return n;
    }
    size_t start = 0;
    // Starting at 1 leaves a leading space in the first word. "A B" gives "A" and "B", while "A
    // B" gives "A" and " B".
    for (size_t i = 1; i < length; ++i)
        if (term[i] == ' ' && i > start) {
            keep_token(tokens, n, term + start, i - start);
            start = i + 1;
            ++i;   // the character behind the skipped space starts the next word, a space included
        }
    if (start < length) keep_token(tokens, n, term + start, length - start);
    return n;
}

int32_t find_bytes(const uint8_t* text, int32_t length, const uint8_t* pattern, int32_t count, uint32_t whole) {
    if (!text || !pattern || length <= 0 || count <= 0 || whole > 1) return -1;
    for (int32_t i = 0; i + count <= length; ++i) {
        if (std::memcmp(text + i, pattern, size_t(count)) != 0) continue;
        if (!whole) return i;
        // Only capitals and digits count as word characters, so the text must be in capitals
        // already. "ILS" in "ILS2 ILS" fails at 0 because of the 2 and matches at 5.
        const bool before = i > 0 && word_byte(text[i - 1]);
        const bool after = i + count < length && word_byte(text[i + count]);
        if (!before && !after) return i;
    }
    return -1;
}

void doc_search(int32_t unit) {
    if (!valid_unit(unit)) return;
    EfbUnit& u = g_efb_units[unit];
    char tokens[kDocSearchTokens][kDocTokenSize];
    int32_t token_count, mode;
    uint32_t whole;
    // The manuals ticked as the search starts: the pilot may tick others meanwhile. The list itself stays while
    // the search runs (a new listing waits for it), and each manual's bookmarks are read once.
    std::vector<EfbDocument*> ticked;
    {
        std::lock_guard<std::recursive_mutex> lock(g_state_mutex);
        for (EfbDocument* d = u.doc_list; d; d = d->next)
            if (d->search_mark[0]) ticked.push_back(d);
        free_chain(u.doc_hits);
        mode = u.doc_search_mode;
        whole = u.doc_whole_words ? 1 : 0;
        token_count = doc_search_tokens(u.doc_search_text, mode, tokens);
        u.doc_search_progress = 0.0;
    }
    int32_t number = 0, done = 0;
    // Hits are appended through this pointer without walking the chain; doc_free_hits refuses
    // while the running flag is set, so the node it points into stays.
    SearchHit** tail = &u.doc_hits;
    for (EfbDocument* d : ticked) {
        doc_cache_check(d);
        {
            std::lock_guard<std::recursive_mutex> lock(g_state_mutex);
            // No contents rows are asked for, and the cache check is off because doc_cache_check
            // has just run.
            u.doc_index_request = DocIndexRequest{unit, 0, kDocIndexSearch, d, 0};
        }
        doc_build_index_thread(&u.doc_index_request);
        for (BookmarkNode* b = d->bookmarks; b; b = b->next) {
            // The copy gets no terminator; find_bytes works from the length.
            uint8_t title[kDocTextSize];
            const int32_t length = int32_t(std::strlen(b->title));
            for (int32_t i = 0; i < length; ++i) {
                const uint8_t c = uint8_t(b->title[i]);
                title[i] = c >= 'a' && c <= 'z' ? uint8_t(c - 'a' + 'A') : c;
            }
            bool any = false, all = true;
            for (int32_t k = 0; k < token_count; ++k) {
                const bool found = find_bytes(title, length, reinterpret_cast<const uint8_t*>(tokens[k]),
                                              int32_t(std::strlen(tokens[k])), whole) >= 0;
                any |= found;
                all &= found;
            }
            // With no tokens `all` stays true and the any-word mode is let through explicitly, so
            // an empty term lists every bookmark of the ticked manuals.
            if (!(mode == kAnyWord ? any || token_count == 0 : all)) continue;
            ++number;
            std::lock_guard<std::recursive_mutex> lock(g_state_mutex);
            auto* hit = new (std::nothrow) SearchHit{number, 0, d, b, b->page, 0, nullptr};
            if (hit) {
                *tail = hit;
                tail = &hit->next;
            }
            if (!b->breadcrumb[0]) {
                DocViewSlot slot{d, b, b->page};
                doc_bookmark_lookup(&slot);
            }
        }
        std::lock_guard<std::recursive_mutex> lock(g_state_mutex);
        u.doc_search_progress = double(++done) / double(ticked.size());
    }
    std::lock_guard<std::recursive_mutex> lock(g_state_mutex);
    // 0 to 15 hits make one page, 16 make two.
    u.doc_hit_pages = number > 0 ? (number - 1) / kDocHitsPerPage + 1 : 1;
    u.doc_search_progress = 1.0;
}

namespace {
uint32_t search_for(int32_t unit) {
    doc_search(unit);
    std::lock_guard<std::recursive_mutex> lock(g_state_mutex);
    // Lowered last and under the lock, so whoever sees 0 also finds the hits and page count
    // complete.
    g_efb_units[unit].doc_search_running = 0;
    return 0;
}
}  // namespace

uint32_t doc_search_thread_capt(void*) { return search_for(0); }
uint32_t doc_search_thread_fo(void*) { return search_for(1); }

bool doc_start_search(int32_t unit) {
    if (!valid_unit(unit)) return false;
    std::lock_guard<std::recursive_mutex> lock(g_state_mutex);
    EfbUnit& u = g_efb_units[unit];
    if (u.doc_search_running) return false;
    // The worker lowers its flag in its last locked section, so with the flag at 0 it needs the
    // lock no more and this join cannot deadlock.
    if (g_doc_search_threads[unit]) plat::thread_join(g_doc_search_threads[unit]);   // it has ended
    u.doc_hit_page = u.doc_hit_pages = 1;
    u.doc_search_progress = 0.0;
    u.doc_search_running = 1;
    // The procedures ignore their argument, so the choice of procedure carries the unit.
    g_doc_search_threads[unit] = plat::thread_start(unit == 0 ? doc_search_thread_capt : doc_search_thread_fo, nullptr);
    if (!g_doc_search_threads[unit]) u.doc_search_running = 0;
    return true;
}

bool doc_free_hits(int32_t unit) {
    if (!valid_unit(unit)) return false;
    std::lock_guard<std::recursive_mutex> lock(g_state_mutex);
    EfbUnit& u = g_efb_units[unit];
    if (u.doc_search_running) return false;
    free_chain(u.doc_hits);
    return true;
}

void doc_search_join_unit(int32_t unit) {
    if (!valid_unit(unit)) return;
    plat::Thread& t = g_doc_search_threads[unit];
    // A running search still needs the state lock to finish; waiting with it held would deadlock.
    if (t) join_releasing_state_lock(t);
    t = nullptr;
    g_efb_units[unit].doc_search_running = 0;
}

LOAD_VALUES(g_doc_search_threads)
