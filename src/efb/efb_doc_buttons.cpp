// The document pages' immediate click actions: the library, the contents tree and its pages, the side menu,
// the search options, paging and hits, the histories, and the view's rotation and zoom.
#include <algorithm>
#include <cstring>

#include "efb/apps/docs/doc_cache.h"
#include "efb/apps/docs/doc_search.h"
#include "efb/efb_buttons.h"
#include "efb/efb_main_homes.h"
#include "efb/efb_screen.h"
#include "efb/efb_units.h"

namespace {

constexpr int32_t kQuarterTurn = 90;
constexpr int32_t kFullTurn = 360;

// The pan is cleared with the zoom, since an offset chosen at the old zoom would misplace the
// page; the rotation is kept.
void view_reset(EfbUnit& u, double zoom) {
    u.doc_menu_open = 0;
    u.doc_zoom = zoom;
    u.doc_pan_x = u.doc_pan_y = 0.0;
    u.document_redraw = 1;
}

// Pages count from 1, and a step past either end leaves the page where it is. Until the rows are
// numbered again a scope_row of 0 matches none of the buttons 871 to 874, so a click in between
// marks no wrong manual.
void scope_page(EfbUnit& u, int32_t step) {
    if (step < 0 && u.doc_scope_page >= 2) --u.doc_scope_page;
    if (step > 0 && u.doc_scope_page < u.doc_scope_pages) ++u.doc_scope_page;
    // The renderer numbers the newly shown rows again.
    for (EfbDocument* d = u.doc_list; d; d = d->next) d->scope_row = 0;
}

// The ranges fix the row counts: 12 tiles, and 15 each of contents expanders, history expanders,
// contents rows, history rows and hits. Contents and history ids both index the same toc_rows,
// from 0 to 14, so a range cannot grow without moving its neighbour and checking that array.
enum : int32_t {
    kPageToc = 46, kPageView = 47, kPageSearchView = 50, kPageHistoryView = 51, kPageTocHistoryView = 53,
    kTileFirst = 796, kTileLast = 807, kExpandToc = 808, kExpandHistory = 823, kExpandLast = 837,
    kCollapseToc = 838, kCollapseHistory = 839, kRowToc = 840, kRowHistory = 855, kRowLast = 869,
    kSelectAll = 870, kScopeRowLast = 874, kSearch = 885, kHitFirst = 887, kHitLast = 901, kOpenHit = 907,
};

void render(EfbUnit& u, DocViewSlot& slot, uint8_t history_mode, int32_t prefetch = kDocPrefetchNone) {
    // The lookup gets the slot itself and may change it, so it comes before the slot's fields are
    // copied into the request.
    if (slot.chapter) doc_bookmark_lookup(&slot);
    u.doc_page_request = DocPageRequest{u.unit_index, slot.document, slot.chapter, slot.page, history_mode, prefetch};
    doc_start_page(u.doc_page_request);
}

void load_index(EfbUnit& u, EfbDocument* document, uint8_t mode, uint8_t check_cache) {
    u.doc_index_request = DocIndexRequest{u.unit_index, 1, mode, document, check_cache};
    doc_start_index(u.doc_index_request);
}

void open_tile(EfbUnit& u, int32_t slot) {
    for (EfbDocument* d = u.doc_list; d; d = d->next) {
        if (d->library_row != slot) continue;
        u.doc_open_place.document = d;
        // Cleared so that a bookmark of the manual opened before does not stay with the new one.
        u.doc_open_place.chapter = nullptr;
        // The cache check reads the whole PDF: it runs first on the worker, while the contents say so.
        u.doc_index_state = kDocIndexLoading;
        u.page_id = kPageToc;
        load_index(u, d, kDocIndexLibrary, 1);
        return;
    }
}

void rebuild(EfbUnit& u, EfbDocument* d, int32_t check_history) {
    if (!d) return;
    doc_rebuild_toc(&u, d, check_history);
    // Folding can leave fewer pages than the one shown: on page 4 with 2 left, the view moves to
    // page 2.
    u.toc_page = std::min(u.toc_page, u.toc_pages);
}

void open_row(EfbUnit& u, int32_t row, bool toc) {
    const TocRow& r = u.toc_rows[row];
    // The contents and the history each keep a place of their own, so opening a history row does
    // not move the place opened from the library.
    DocViewSlot& slot = toc ? u.doc_open_place : u.doc_bookmark_place;
    u.doc_state = kDocPageLoading;
    u.page_id = toc ? kPageView : kPageTocHistoryView;
    // A row without a document keeps the one the slot already names.
    if (r.document) slot.document = r.document;
    slot.chapter = r.bookmark;
    slot.page = r.bookmark ? r.bookmark->page : 1;
    if (slot.document && slot.chapter) render(u, slot, kDocRecord);
}

void select_hit(EfbUnit& u, int32_t id) {
    // At most one hit stays selected: the clicked one toggles, so a second click clears it, and
    // the others are cleared.
    for (SearchHit* h = u.doc_hits; h; h = h->next) h->selected = h->button_id == id ? !h->selected : 0;
}

void open_hit(EfbUnit& u) {
    for (SearchHit* h = u.doc_hits; h; h = h->next) {
        if (!h->selected) continue;
        u.doc_state = kDocPageLoading;
        // A hit with a chapter opens at the chapter's first page, another at its own page.
        u.doc_search_place = DocViewSlot{h->document, h->chapter, h->chapter ? h->chapter->page : h->page};
        u.doc_zoom = u.doc_fit_page_zoom = -1.0;
        render(u, u.doc_search_place, kDocRecordSearch);
        return;
    }
}

// A history's cursor one entry older (previous) or newer, dropped first when it left the list; without one,
// PREVIOUS takes the entry `start` picks.
template <class Start>
void move_cursor(DocHistoryEntry* head, DocHistoryEntry*& c, bool previous, Start start) {
    if (!doc_history_holds(head, c)) c = nullptr;
    if (previous) {
        // With no cursor, NEXT does nothing; PREVIOUS on the oldest entry stays there.
        if (!c) c = start();
        else if (c->next) c = c->next;
    } else if (c && c != head) {
        // The list links only towards older entries, so the newer neighbour is found by walking
        // from the head: in A, B, C with the cursor on C, the walk stops at B.
        DocHistoryEntry* newer = head;
        while (newer && newer->next != c) newer = newer->next;
        if (newer) c = newer;
    }
}

// PREVIOUS and NEXT HISTORY ITEM: the cursor moves, and a page of 2 or more is shown from the history.
void history_step(EfbUnit& u, bool previous) {
    u.doc_menu_open = 0;
    DocHistoryEntry*& c = u.doc_visit_current;
    move_cursor(u.doc_visit_list, c, previous, [&] {
        // The newest entry, unless it is the page the view shows.
        DocHistoryEntry* newest = u.doc_visit_list;
        // With page 7 open and a history of 7 then 3, the first PREVIOUS goes straight to 3, as
        // picking 7 would seem to do nothing. Manuals are compared by name, and a sole entry is
        // returned even when it is the page shown.
        const DocViewSlot& open = u.doc_open_place;
        if (newest && u.page_id == kPageView && open.document && newest->document &&
            std::strcmp(newest->document->name, open.document->name) == 0 && newest->page == open.page &&
            newest->next)
            return newest->next;
        return newest;
    });
    // The cursor has moved by now, so an entry that is not shown still counts as a step and the
    // next press goes on from it.
    if (!c || u.doc_state != kDocPageShown || c->page < 2) return;
    u.doc_state = kDocPageLoading;
    // The return page is noted only on entering the history view; further steps inside it would
    // otherwise replace it with the history view itself.
    if (u.page_id != kPageHistoryView) {
        u.doc_return_page = u.page_id;
        u.page_id = kPageHistoryView;
    }
    u.doc_history_place = DocViewSlot{c->document, c->chapter, c->page};
    // Not recorded, since adding entries while stepping would change the very list being walked.
    render(u, u.doc_history_place, kDocNoRecord);
}

// PREVIOUS and NEXT BOOKMARK: the contents history's cursor moves and that manual's contents load.
void bookmark_step(EfbUnit& u, bool previous) {
    u.doc_menu_open = 0;
    DocHistoryEntry*& c = u.doc_toc_history_cursor;
    move_cursor(u.doc_toc_history, c, previous, [&] {
        // The newest entry's older neighbour when the newest names a manual: that one is shown already.
        DocHistoryEntry* newest = u.doc_toc_history;
        // Unlike in history_step, a sole entry that names a manual gives null here, so the press
        // only closes the menu.
        return newest && newest->document ? newest->next : newest;
    });
    if (!c) return;
    u.doc_bookmark_place = DocViewSlot{c->document, c->chapter, c->page};
    load_index(u, c->document, kDocIndexHistory, 0);
}

void collapse(EfbUnit& u, bool toc) {
    const TocRow& first = u.toc_rows[0];
    for (BookmarkNode* b = first.bookmark; b; b = b->next) b->expanded = 0;
    // The rows are made from the expanded flags, so they are rebuilt after the flags change; a
    // first row without a document rebuilds nothing.
    rebuild(u, first.document, toc ? 0 : 1);
}

}  // namespace

// The bottom buttons the screen's button pass draws: COLLAPSE BOOKMARKS, COLLAPSE TOC, DOCUMENT LIBRARY and OPEN
// DOCUMENT; the pages set their states.
constexpr EfbButtonRow kRows[] = {
    {838, 335, 533, 110, 57, 440, 590, {{"COLLAPSE", 444, 553, kEfbRight}, {"BOOKMARKS", 444, 571, kEfbRight}},
     0, nullptr, nullptr},
    {839, 335, 533, 110, 57, 440, 590, {{"COLLAPSE TOC", 444, 562, kEfbRight}}, 0, nullptr, nullptr},
    {886, 335, 253, 110, 57, 440, 310, {{"DOCUMENT", 444, 273, kEfbRight}, {"LIBRARY", 444, 291, kEfbRight}}, 0,
     nullptr, nullptr},
    {907, 335, 533, 110, 57, 440, 590, {{"OPEN", 444, 553, kEfbRight}, {"DOCUMENT", 444, 571, kEfbRight}}, 0,
     nullptr, nullptr},
};

const EfbButtonTable kEfbDocumentButtons{kRows};

void efb_click_documents(EfbUnit* unit, int32_t button, EfbClickOutcome*) {
    if (!unit) return;
    EfbUnit& u = *unit;
    // Single ids are handled in the switch, and runs of consecutive ids in the range tests after
    // it. The cases return, so an id moved into the switch no longer reaches its range.
    switch (button) {
    case 0: u.doc_menu_open = 0; return;
    case 795: u.doc_menu_open = !u.doc_menu_open; return;
    // Buttons 875, 876 and 877 give search modes 0, 1 and 2.
    case 875: case 876: case 877: u.doc_search_mode = button - 875; return;
    case 878: u.doc_whole_words = !u.doc_whole_words; return;
    case 880: case 882: scope_page(u, -1); return;
    case 881: case 883: scope_page(u, 1); return;
    case 903: case 905: if (u.doc_hit_page > 1) --u.doc_hit_page; return;
    case 904: case 906: if (u.doc_hit_page < u.doc_hit_pages) ++u.doc_hit_page; return;
    case 921: case 922:
        if (!u.doc_picture) return;
        u.doc_menu_open = 0;
        // The % operator keeps the sign of a negative number, hence the added full turn: from 0, a
        // turn back gives -90, then 270; from 270, a turn forward gives 360, then 0.
        u.doc_rotation = ((u.doc_rotation + (button == 921 ? kQuarterTurn : -kQuarterTurn)) % kFullTurn + kFullTurn) %
                         kFullTurn;
        u.document_redraw = 1;
        return;
    case 923: case 925: if (u.doc_picture) view_reset(u, u.doc_fit_page_zoom); return;
    case 924: if (u.doc_picture) view_reset(u, u.doc_fit_width_zoom); return;
    case kCollapseToc: case kCollapseHistory: collapse(u, button == kCollapseToc); return;
    case kSelectAll: {
        // Marks every manual unless all are marked already, in which case it clears them; a mixed
        // list ends fully marked. The first loop must finish before the second changes the marks.
        bool all = true;
        for (const EfbDocument* d = u.doc_list; d; d = d->next) all &= d->search_mark[0] != 0;
        for (EfbDocument* d = u.doc_list; d; d = d->next) d->search_mark[0] = !all;
        return;
    }
    case kSearch: doc_start_search(u.unit_index); return;
    case kOpenHit: open_hit(u); return;
    case 912: case 913: history_step(u, button == 912); return;
    case 915: case 916: bookmark_step(u, button == 915); return;
    case 917:
        u.doc_menu_open = 0;
        // No cache check here, unlike when a tile is opened.
        if (u.doc_open_place.document) load_index(u, u.doc_open_place.document, kDocIndexLibrary, 0);
        return;
    case 918:
        if (!u.doc_open_place.document) return;
        u.doc_menu_open = 0;
        u.doc_state = kDocPageLoading;
        render(u, u.doc_open_place, kDocRecord);
        u.page_id = kPageTocHistoryView;
        return;
    default: break;
    }
    if (button >= kTileFirst && button <= kTileLast) {
        // Library rows count from 1, so button 796 opens row 1.
        open_tile(u, button - kTileFirst + 1);
    } else if (button >= kExpandToc && button <= kExpandLast) {
        const bool toc = button < kExpandHistory;
        TocRow& r = u.toc_rows[button - (toc ? kExpandToc : kExpandHistory)];
        // A row without a bookmark has nothing to fold.
        if (!r.bookmark) return;
        r.bookmark->expanded = !r.bookmark->expanded;
        // The rebuild takes the manual of the place the row belongs to: the open one for the
        // contents, the history's for the rest.
        rebuild(u, toc ? u.doc_open_place.document : u.doc_bookmark_place.document, toc ? 0 : 1);
    } else if (button >= kRowToc && button <= kRowLast) {
        const bool toc = button < kRowHistory;
        open_row(u, button - (toc ? kRowToc : kRowHistory), toc);
    } else if (button > kSelectAll && button <= kScopeRowLast) {
        // Button 871 is scope row 1 and 874 is row 4.
        for (EfbDocument* d = u.doc_list; d; d = d->next)
            if (d->scope_row == button - kSelectAll) d->search_mark[0] = !d->search_mark[0];
    } else if (button >= kHitFirst && button <= kHitLast) {
        select_hit(u, button);
    }
}

void doc_turn_page(EfbUnit* unit, bool forward) {
    // Presses are ignored until the page is shown, so quick repeats cannot run ahead of the
    // renderer.
    if (!unit || unit->doc_state != kDocPageShown) return;
    EfbUnit& u = *unit;
    DocViewSlot* slot = u.page_id == kPageView         ? &u.doc_open_place
                        : u.page_id == kPageSearchView  ? &u.doc_search_place
                        : u.page_id == kPageHistoryView ? &u.doc_history_place
                        : u.page_id == kPageTocHistoryView ? &u.doc_bookmark_place
                                                           : nullptr;
    if (!slot) return;
    // Forward stops at the manual's last page, or at once without a manual; back stops at page 1.
    if (forward ? !slot->document || slot->page >= slot->document->pages : slot->page <= 1) return;
    u.doc_state = kDocPageLoading;
    slot->page += forward ? 1 : -1;
    // A page turned inside the history view is recorded, unlike one reached by history_step. The
    // prefetch follows the direction of the turn.
    render(u, *slot, u.page_id == kPageSearchView ? kDocRecordSearch : kDocRecord,
           forward ? kDocPrefetchAhead : kDocPrefetchBack);
}
