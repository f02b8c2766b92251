// The document application's records: a manual's bookmarks, the places a page view shows, the histories, the
// requests its worker runs, the visible contents rows and the search hits.
#pragma once
#include <cstdint>

struct EfbDocument;

constexpr int32_t kDocTextSize = 255;         // keys and titles: 254 characters and the terminator
constexpr int32_t kDocBreadcrumbSize = 1024;
constexpr int32_t kDocTocRows = 15;
constexpr int32_t kDocTocLines = 3;

// One usable section of a manual's Bookmark.ini, in file order.
struct BookmarkNode {
    char key[kDocTextSize];        // "Index.3.1"
    char title[kDocTextSize];
    char breadcrumb[kDocBreadcrumbSize];
    int32_t page;                  // at least 1
    uint8_t expanded;
    uint8_t depth;                 // dots in the key less one
    BookmarkNode* next;
};

// A page of the page history (one a document and page), or a manual of the contents history (its bookmark
// head and page 1); newest first.
struct DocHistoryEntry {
    EfbDocument* document;
    BookmarkNode* chapter;
    int32_t page;
    DocHistoryEntry* next;
};

// What one page view shows; the chapter may be null.
struct DocViewSlot {
    EfbDocument* document;
    BookmarkNode* chapter;
    int32_t page;
};

enum DocIndexMode : uint8_t { kDocIndexLibrary = 0, kDocIndexSearch = 1, kDocIndexHistory = 2 };
struct DocIndexRequest {
    int32_t unit;
    uint8_t build_toc;
    uint8_t mode;                  // DocIndexMode
    EfbDocument* document;
    uint8_t check_cache;           // the cache check runs first, on the worker
};

// History modes: 0 recorded, 1 a search's page (recorded), 2 reached through the history (not recorded again).
enum DocHistoryMode : uint8_t { kDocRecord = 0, kDocRecordSearch = 1, kDocNoRecord = 2 };
enum DocPrefetch : int32_t { kDocPrefetchNone = 0, kDocPrefetchBack = 1, kDocPrefetchAhead = 2 };
struct DocPageRequest {
    int32_t unit;
    EfbDocument* document;
    BookmarkNode* chapter;
    int32_t page;
    uint8_t history_mode;          // DocHistoryMode
    int32_t prefetch;              // DocPrefetch
};

// A visible row of the contents.
struct TocRow {
    char key[kDocTextSize];
    uint8_t expanded;
    uint8_t has_children;
    uint8_t depth;
    uint8_t line_count;            // 1..4: the title's wrapped lines, of which three are kept
    char lines[kDocTocLines][kDocTextSize];
    EfbDocument* document;
    BookmarkNode* bookmark;
};

struct SearchHit {
    int32_t number;                // from 1 across one search
    int32_t button_id;             // the results row showing it, 0 when not shown
    EfbDocument* document;
    BookmarkNode* chapter;
    int32_t page;
    uint8_t selected;
    SearchHit* next;
};

// The index and page states.
enum DocIndexState : int32_t { kDocIndexIdle = 0, kDocIndexLoading = 1, kDocIndexBookmarks = 2, kDocIndexDirect = 3,
                               kDocIndexFailed = 4 };
enum DocPageState : int32_t { kDocPageIdle = 0, kDocPageLoading = 1, kDocPageShown = 2, kDocPageFailed = 3 };
