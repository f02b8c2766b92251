// The manuals' cache under EFB\temp (the pictures, bookmark file and stamp the PDF reader writes), the
// bookmark list and contents rows built from it, the breadcrumb of a page, and the unit's worker that runs its
// index and page requests one after another, in the order they came.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "efb/apps/docs/doc_records.h"

struct EfbUnit;
struct EfbDocument;

// CRC-32 of ISO 3309 (the ZIP one) continued over more bytes: start from 0.
uint32_t doc_crc32(uint32_t crc, const uint8_t* data, size_t size);
// The stamp of a file: its CRC-32 as "%08X"; "" when it cannot be read.
std::string doc_file_stamp(const char* windows_path);

// A name that may become a folder of the cache: not empty, not "." or "..", without a path separator.
bool doc_cacheable(const EfbDocument* document);
// "<data>\Manual\<prefix><name>.pdf" and "<data>\EFB\temp\<prefix><name>\<file>".
std::string doc_pdf_path(const EfbDocument& document);
std::string doc_cache_file(const EfbDocument& document, const char* file);

// Empties and stamps the cache folder again when the PDF's stamp differs from Config.ini's.
void doc_cache_check(EfbDocument* document);
// Reads the document's Bookmark.ini into its list once; true when it has one.
bool doc_read_bookmarks(int32_t unit, EfbDocument* document);
// The breadcrumb ("Name>>Chapter>>Section") of what the slot shows, kept in its chapter.
void doc_bookmark_lookup(DocViewSlot* slot);
// Fills the contents rows of the unit's toc_page from the children of prefix; page and row run on across the
// tree. With check_history the contents-history cursor must still be in its list, else nothing is built.
void doc_build_toc_page(EfbUnit* unit, EfbDocument* document, const char* prefix, int32_t* page, int32_t* row,
                        int32_t check_history);
// The contents rows of the unit's toc_page rebuilt from the document's bookmarks; the page count set.
void doc_rebuild_toc(EfbUnit* unit, EfbDocument* document, int32_t check_history);

// Thread bodies taking a request; the worker runs them on its copies, the search calls the index load itself.
uint32_t doc_build_index_thread(void* request);
uint32_t doc_render_page_thread(void* request);

// Hands a request to the unit's worker (the caller holds the state lock). A newer page request replaces one
// still waiting.
void doc_start_index(const DocIndexRequest& request);
void doc_start_page(const DocPageRequest& request);
// True while the unit's worker or search runs: its documents stay.
bool doc_unit_busy(int32_t unit);
// Waits for both units' workers and searches; the caller holds the state lock once.
void doc_workers_join();
// The same for one unit; nothing when neither was started.
void doc_unit_join(int32_t unit);

// PGUP and PGDN on a page view: the page before or after, rendering the one four further on once cached.
void doc_turn_page(EfbUnit* unit, bool forward);

// Removes a history entry (the cursor cleared when it pointed at it) and pushes a new one at the head.
void doc_history_push(DocHistoryEntry** head, DocHistoryEntry** cursor, EfbDocument* document, BookmarkNode* chapter,
                      int32_t page, bool match_page);
// True when the entry is one of the list's.
bool doc_history_holds(const DocHistoryEntry* head, const DocHistoryEntry* entry);
