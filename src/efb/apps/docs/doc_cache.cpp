/*
 * Prepares manuals for display: it keeps a cache folder for each document in step with the PDF,
 * reads the contents from it, renders pages to pictures and lays out the contents rows.
 * doc_start_index and doc_start_page queue requests, and a worker thread for each unit hands them
 * to index_load or page_load, which publish their results in the EfbUnit under g_state_mutex.
 * Cache files are handled under a folder lock, released before the state lock is taken. The
 * history functions and doc_build_toc_page take no lock themselves and rely on their caller for
 * it.
 */
#include "efb/apps/docs/doc_cache.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <new>
#include <system_error>
#include <vector>

#include "base/load_values.h"
#include "base/state_lock.h"
#include "efb/apps/common/efb_word_wrap.h"
#include "efb/apps/docs/doc_search.h"
#include "efb/efb.h"
#include "efb/efb_docs.h"
#include "efb/efb_units.h"
#include "platform/paths.h"
#include "platform/win.h"
#include "sim/module_context.h"
#include "state/ini_doc.h"

namespace fs = std::filesystem;

namespace {

constexpr int32_t kPageToc = 46, kPageView = 47, kPageSearch = 48, kPageResults = 49, kPageTocHistory = 52;
constexpr int32_t kTocSiblingsMax = 256;
constexpr int32_t kTocWrapBase = 64;
constexpr int32_t kTocWrapMin = 8;      // the wrap width never reaches 0 in a deep tree
constexpr int32_t kPrefetchStep = 4;
constexpr int32_t kStampSize = 64;
constexpr int32_t kQueueSize = 8;
constexpr uint32_t kCrcPolynomial = 0xEDB88320u;   // ISO 3309, reflected
constexpr size_t kCrcChunk = 1 << 16;

// Eight tables: the CRC of a byte followed by 0..7 zero bytes, so that eight bytes go in one step.
using CrcTables = std::array<std::array<uint32_t, 256>, 8>;
constexpr CrcTables make_crc_tables() {
    CrcTables t{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        for (int k = 0; k < 8; ++k) c = c & 1 ? kCrcPolynomial ^ (c >> 1) : c >> 1;
        t[0][i] = c;
    }
    for (size_t k = 1; k < 8; ++k)
        for (uint32_t i = 0; i < 256; ++i) t[k][i] = (t[k - 1][i] >> 8) ^ t[0][t[k - 1][i] & 0xFF];
    return t;
}
constexpr CrcTables kCrc = make_crc_tables();

// One lock per cache folder (by a hash of its name, so two folders may share one: never less serialised):
// the cache checks and the reader's calls for one manual never interleave, whichever unit or search asks.
constexpr size_t kFolderLocks = 16;
std::mutex s_folder_locks[kFolderLocks];

// Prefix and name are hashed as one run of characters, just as they are joined in the folder's
// path, so "A" + "BC" and "AB" + "C" get the same lock. Names that differ only in case share one
// too.
std::mutex& folder_lock(const EfbDocument& d) {
    size_t h = 5381;
    for (const char* s : {d.prefix, d.name})
        for (; *s; ++s) h = h * 33 + static_cast<unsigned char>(std::tolower(static_cast<unsigned char>(*s)));
    return s_folder_locks[h % kFolderLocks];
}

// A unit's worker: the requests in the order they came, run one after another on one thread.
enum JobKind : uint8_t { kJobIndex = 1, kJobPage = 2 };
struct DocJob {
    uint8_t kind;
    DocIndexRequest index;
    DocPageRequest page;
};
// The waiting jobs are jobs[0] to jobs[count - 1], oldest first. The thread itself clears running
// under the state lock as it leaves; its handle stays in thread until enqueue or doc_unit_join
// joins it.
struct DocWorker {
    DocJob jobs[kQueueSize];
    int32_t count;
    uint8_t running;
    plat::Thread thread;
};
DocWorker g_doc_workers[kEfbUnitCount];

bool valid_unit(int32_t unit) { return unit >= 0 && unit < kEfbUnitCount; }

std::string native(const std::string& windows_path) { return plat::native_path(windows_path); }

bool file_there(const std::string& windows_path) {
    std::error_code ec;
    return fs::is_regular_file(native(windows_path), ec);
}

// FNV-1a over the lower-cased key. It must ignore case as str_compare_nocase does, or keys that
// compare equal would start their search at different slots.
uint32_t key_hash(const char* key) {
    uint32_t h = 2166136261u;
    for (; *key; ++key) h = (h ^ uint8_t(std::tolower(static_cast<unsigned char>(*key)))) * 16777619u;
    return h;
}

// The document's nodes by key (letter case aside), the first of equal keys in file order: the contents walk
// asks for every sibling and child by key, most of them absent.
class KeyTable {
public:
    // The slot count is a power of two, so that a mask can pick the slot, and at least twice the
    // node count: 100 nodes get 256 slots. With half the slots free, each probe meets an empty one
    // and ends. The table holds pointers only and must not outlive the chain.
    explicit KeyTable(BookmarkNode* head) {
        size_t n = 0;
        for (BookmarkNode* b = head; b; b = b->next) ++n;
        size_t slots = 16;
        while (slots < 2 * n) slots <<= 1;
        slots_.assign(slots, nullptr);
        for (BookmarkNode* b = head; b; b = b->next) {
            size_t at = key_hash(b->key) & (slots - 1);
            while (slots_[at] && str_compare_nocase(slots_[at]->key, b->key) != 0) at = (at + 1) & (slots - 1);
            if (!slots_[at]) slots_[at] = b;
        }
    }
    BookmarkNode* find(const char* key) const {
        const size_t mask = slots_.size() - 1;
        for (size_t at = key_hash(key) & mask; slots_[at]; at = (at + 1) & mask)
            if (str_compare_nocase(slots_[at]->key, key) == 0) return slots_[at];
        return nullptr;
    }

private:
    std::vector<BookmarkNode*> slots_;
};

void build_rows(EfbUnit& u, EfbDocument* document, const KeyTable& keys, const char* prefix, int32_t* page,
                int32_t* row);

void copy_text(char* out, size_t size, const char* text) { std::snprintf(out, size, "%s", text ? text : ""); }

void run_job(const DocJob& job);

// Finding the queue empty and clearing running happen in one hold of the lock, so enqueue sees
// either a worker that will still take its job or one that has finished. The job runs with the
// lock released, so other threads can go on meanwhile.
uint32_t worker_main(void* arg) {
    DocWorker& w = g_doc_workers[reinterpret_cast<intptr_t>(arg)];
    for (;;) {
        DocJob job{};
        {
            std::lock_guard<std::recursive_mutex> lock(g_state_mutex);
            if (w.count == 0) {
                w.running = 0;
                return 0;
            }
            job = w.jobs[0];
            std::memmove(w.jobs, w.jobs + 1, sizeof(DocJob) * size_t(w.count - 1));
            --w.count;
        }
        run_job(job);
    }
}

// A waiting page request is overwritten in place, while index requests are appended: with an index
// job and page 3 waiting, asking for page 7 leaves the index job and page 7. Overwriting works
// even when the queue is full.
void enqueue(int32_t unit, const DocJob& job) {
    if (!valid_unit(unit)) return;
    std::lock_guard<std::recursive_mutex> lock(g_state_mutex);
    DocWorker& w = g_doc_workers[unit];
    int32_t at = w.count;
    if (job.kind == kJobPage)
        for (int32_t i = 0; i < w.count; ++i)
            if (w.jobs[i].kind == kJobPage) at = i;   // the newest page asked for is the one to show
    if (at == kQueueSize) return;                      // a full queue takes nothing more
    w.jobs[at] = job;
    if (at == w.count) ++w.count;
    if (w.running) return;
    if (w.thread) {
        plat::thread_join(w.thread);   // it has left its loop: its end is at hand
        w.thread = nullptr;
    }
    // Set before the thread exists; the new thread then waits for the state lock held here. If the
    // start fails it is cleared again, or later requests would never start a thread.
    w.running = 1;
    w.thread = plat::thread_start(worker_main, reinterpret_cast<void*>(intptr_t(unit)));
    if (!w.thread) w.running = 0, w.count = 0;
}

void set_index_state(EfbUnit& u, int32_t state) {
    std::lock_guard<std::recursive_mutex> lock(g_state_mutex);
    u.doc_index_state = state;
}

void index_load(const DocIndexRequest& r);
void page_load(const DocPageRequest& r);

void run_job(const DocJob& job) {
    if (job.kind == kJobIndex) {
        index_load(job.index);
    } else if (job.kind == kJobPage) {
        page_load(job.page);
    }
}

// Brings the cache up to date, has the bookmark file made if it is absent, reads the bookmarks and
// moves the unit to the page its mode asks for. Without both reader functions the unit is left as
// it was.
void index_load(const DocIndexRequest& r) {
    PdfTotalPageFn total_page;
    PdfIndexFn get_index;
    {
        std::lock_guard<std::recursive_mutex> lock(g_state_mutex);
        total_page = g_pdf_parser.get_total_page;
        get_index = g_pdf_parser.get_index;
    }
    if (!total_page || !get_index) return;
    if (!r.document || !valid_unit(r.unit)) {
        if (valid_unit(r.unit)) set_index_state(g_efb_units[r.unit], kDocIndexFailed);
        return;
    }
    EfbUnit& u = g_efb_units[r.unit];
    EfbDocument& d = *r.document;
    auto fail = [&] {
        if (r.mode != kDocIndexLibrary) return;
        std::lock_guard<std::recursive_mutex> lock(g_state_mutex);
        u.doc_index_state = kDocIndexFailed;
        u.page_id = kPageToc;
    };
    if (!doc_cacheable(&d)) return fail();
    set_index_state(u, kDocIndexLoading);
    // Must come before the folder lock below: doc_cache_check takes the same lock, and one thread
    // cannot take a std::mutex twice.
    if (r.check_cache) doc_cache_check(&d);
    const std::string pdf = native(doc_pdf_path(d));
    const std::string bookmarks = doc_cache_file(d, "Bookmark.ini");
    char first_page[kStampSize] = "";
    int32_t pages = 0;
    bool indexed = false;
    {
        // The folder's lock is never held while the state lock is taken: the simulator's thread takes them the
        // other way round.
        std::lock_guard<std::mutex> folder(folder_lock(d));
        pages = total_page(pdf.c_str());
        // An existing Bookmark.ini is used as it is; doc_cache_check removes it with its folder
        // when the PDF's stamp has changed.
        indexed = file_there(bookmarks) || get_index(pdf.c_str(), native(bookmarks).c_str()) == 0;
        if (indexed) {
            // Index.0 is the first top entry; when its page is empty, the document counts as
            // having no contents and its bookmarks are not read.
            IniNode* ini = ini_doc_load(bookmarks.c_str());
            char value[kIniFieldSize];
            ini_doc_get("Index.0", "Page", value, "", ini);
            ini_doc_close(bookmarks.c_str(), ini, 0);
            copy_text(first_page, sizeof first_page, value);
        }
    }
    {
        std::lock_guard<std::recursive_mutex> lock(g_state_mutex);
        d.pages = pages;
    }
    if (!indexed) return fail();
    const bool listed = first_page[0] && doc_read_bookmarks(r.unit, &d);
    std::lock_guard<std::recursive_mutex> lock(g_state_mutex);
    if (first_page[0]) u.doc_index_state = kDocIndexBookmarks;
    if (listed) {
        if (r.build_toc) {
            u.toc_page = 1;
            doc_rebuild_toc(&u, &d, r.mode == kDocIndexHistory);
        }
        if (r.mode != kDocIndexHistory)
            doc_history_push(&u.doc_toc_history, &u.doc_toc_history_cursor, &d, d.bookmarks, 1, false);
    } else if (r.mode == kDocIndexLibrary) {
        // No contents: the first page is opened at once.
        u.doc_index_state = kDocIndexDirect;
        u.doc_zoom = u.doc_fit_page_zoom = -1.0;
        u.doc_pan_x = u.doc_pan_y = 0.0;
        u.page_id = kPageView;
        u.doc_state = kDocPageLoading;
        // Queued, not run here. enqueue takes the state lock again while this function holds it,
        // which works only because the mutex is recursive.
        doc_start_page(DocPageRequest{r.unit, &d, nullptr, 1, kDocRecord, kDocPrefetchNone});
        return;
    }
    switch (r.mode) {
    case kDocIndexLibrary: u.page_id = kPageToc; break;
    case kDocIndexSearch:
        // The results come back only to a pilot still on the search pages.
        if (u.page_id == kPageSearch || u.page_id == kPageResults) u.page_id = kPageResults;
        break;
    default:
        u.doc_toc_return_page = u.page_id;
        u.page_id = kPageTocHistory;
        break;
    }
}

// Takes the page's picture from the cache, or has it rendered there, and swaps it into the unit.
// Picture, sizes and visit list change in one hold of the state lock, so a reader under that lock
// never pairs a new picture with old sizes.
void page_load(const DocPageRequest& r) {
    if (!r.document || !valid_unit(r.unit)) return;
    EfbUnit& u = g_efb_units[r.unit];
    EfbDocument& d = *r.document;
    PdfDocumentFn render;
    {
        std::lock_guard<std::recursive_mutex> lock(g_state_mutex);
        render = g_pdf_parser.get_document;
    }
    auto fail = [&] {
        std::lock_guard<std::recursive_mutex> lock(g_state_mutex);
        u.doc_state = kDocPageFailed;
    };
    if (!doc_cacheable(&d) || r.page < 1) return fail();
    char file[32];
    std::snprintf(file, sizeof file, "page%d.jpg", r.page);
    const std::string picture = doc_cache_file(d, file);
    const std::string pdf = native(doc_pdf_path(d));
    bool cached;
    plat::gfx::Image image = nullptr;
    {
        std::lock_guard<std::mutex> folder(folder_lock(d));
        cached = file_there(picture);
        if (!cached && (!render || render(pdf.c_str(), uint32_t(r.page), native(picture).c_str()) != 0)) return fail();
        if (!file_there(picture)) return fail();
        image = plat::gfx::image_from_file(picture.c_str());
    }
    const int32_t w = plat::gfx::image_width(image), h = plat::gfx::image_height(image);
    int32_t pages;
    {
        std::lock_guard<std::recursive_mutex> lock(g_state_mutex);
        if (!image || w <= 0 || h <= 0) {
            plat::gfx::image_delete(image);
            u.doc_state = kDocPageFailed;
            return;
        }
        // Swapped under the lock the render thread draws under: it never draws a picture being freed.
        plat::gfx::Image old = u.doc_picture;
        u.doc_picture = image;
        plat::gfx::image_delete(old);
        u.document_redraw = 1;
        u.doc_page_width = w;
        u.doc_page_height = h;
        u.doc_state = kDocPageShown;
        if (r.history_mode != kDocNoRecord)
            doc_history_push(&u.doc_visit_list, &u.doc_visit_current, &d, r.chapter, r.page, true);
        pages = d.pages;
    }
    // A neighbour is rendered in advance only when this page was itself cached. From page 10,
    // ahead means page 14 if the document has that many; back from page 5 means page 1, and from
    // page 4 nothing.
    if (!cached || !render) return;
    int32_t target = 0;
    if (r.prefetch == kDocPrefetchBack && r.page - kPrefetchStep >= 1) target = r.page - kPrefetchStep;
    // Added in 64 bits, so that a page near INT32_MAX does not overflow.
    if (r.prefetch == kDocPrefetchAhead && int64_t(r.page) + kPrefetchStep <= pages) target = r.page + kPrefetchStep;
    if (!target) return;
    std::snprintf(file, sizeof file, "page%d.jpg", target);
    std::lock_guard<std::mutex> folder(folder_lock(d));
    render(pdf.c_str(), uint32_t(target), native(doc_cache_file(d, file)).c_str());
}

// Walks one key's levels, appending each level's title found.
void walk_key(std::string& text, const EfbDocument& d, const BookmarkNode& node) {
    const char* p = node.key;
    if (std::strncmp(p, "Index.", 6) != 0) return;
    p += 6;
    std::string running = "Index";
    for (int32_t level = 0; level <= node.depth && *p; ++level) {
        int32_t n = 0;
        bool digits = false;
        while (*p >= '0' && *p <= '9') {
            // Digits past the ninth are read but dropped: n stays at most 999,999,999 and cannot
            // overflow.
            if (n < 100000000) n = n * 10 + (*p - '0');
            ++p;
            digits = true;
        }
        if (!digits) return;
        running += "." + std::to_string(n);
        for (const BookmarkNode* b = d.bookmarks; b; b = b->next)
            if (str_compare_nocase(b->key, running.c_str()) == 0) {
                text += ">>";
                text += b->title;
                break;
            }
        if (*p == '.') ++p;
    }
}

}  // namespace

// The complement on entry undoes the one on return, so a file can be fed in chunks: start with 0
// and pass each result to the next call. Of 19 bytes, two steps take eight each and the last loop
// takes three.
uint32_t doc_crc32(uint32_t crc, const uint8_t* data, size_t size) {
    uint32_t c = ~crc;
    size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        const uint32_t lo = c ^ (uint32_t(data[i]) | uint32_t(data[i + 1]) << 8 | uint32_t(data[i + 2]) << 16 |
                                 uint32_t(data[i + 3]) << 24);
        // The first byte has seven more behind it in this step and so uses table 7; the last uses
        // table 0.
        c = kCrc[7][lo & 0xFF] ^ kCrc[6][(lo >> 8) & 0xFF] ^ kCrc[5][(lo >> 16) & 0xFF] ^ kCrc[4][lo >> 24] ^
            kCrc[3][data[i + 4]] ^ kCrc[2][data[i + 5]] ^ kCrc[1][data[i + 6]] ^ kCrc[0][data[i + 7]];
    }
    for (; i < size; ++i) c = kCrc[0][(c ^ data[i]) & 0xFF] ^ (c >> 8);
    return ~c;
}

std::string doc_file_stamp(const char* windows_path) {
    FILE* f = windows_path ? plat::open_file(windows_path, "rb") : nullptr;
    if (!f) return "";
    // Static to keep 64 KiB off the stack, and one for each thread because several workers may
    // read at once.
    static thread_local uint8_t buffer[kCrcChunk];
    uint32_t crc = 0;
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) crc = doc_crc32(crc, buffer, n);
    const bool failed = std::ferror(f);
    std::fclose(f);
    if (failed) return "";
    char text[16];
    std::snprintf(text, sizeof text, "%08X", crc);
    return text;
}

// Prefix and name together become one folder name, and doc_cache_check may delete that folder with
// all it holds. They are tested joined, since "." and "." make "..", which like a slash would lead
// out of the temp folder.
bool doc_cacheable(const EfbDocument* d) {
    if (!d || !d->name[0]) return false;
    const std::string whole = std::string(d->prefix) + d->name;
    if (whole == "." || whole == "..") return false;
    return whole.find_first_of("\\/") == std::string::npos;
}

std::string doc_pdf_path(const EfbDocument& d) {
    return std::string(g_addon_dir) + "\\Manual\\" + d.prefix + d.name + ".pdf";
}

std::string doc_cache_file(const EfbDocument& d, const char* file) {
    return std::string(g_addon_dir) + "\\EFB\\temp\\" + d.prefix + d.name + "\\" + (file ? file : "");
}

// Compares the PDF's stamp with the one stored in its folder. When they differ, the pictures and
// Bookmark.ini go with the folder, so later loads make them anew. The lock is held throughout, so
// no render writes there in between.
void doc_cache_check(EfbDocument* document) {
    if (!document || !doc_cacheable(document)) return;
    EfbDocument& d = *document;
    std::lock_guard<std::mutex> folder(folder_lock(d));
    const std::string stamp = doc_file_stamp(doc_pdf_path(d).c_str());
    const std::string config = doc_cache_file(d, "Config.ini");
    IniNode* ini = ini_doc_load(config.c_str());
    char stored[kIniFieldSize];
    ini_doc_get("General", "CRC32", stored, "", ini);
    ini_doc_close(config.c_str(), ini, 0);
    stored[kStampSize - 1] = '\0';
    if (stamp == stored) return;
    const std::string folder_path = doc_cache_file(d, "");
    // Config.ini lies in this folder, so the new stamp can be written only after the delete and
    // the new folder.
    delete_directory_tree(folder_path.c_str());
    std::error_code ec;
    fs::create_directories(native(folder_path), ec);
    IniNode* fresh = ini_doc_set("General", "CRC32", stamp.c_str(), nullptr);
    ini_doc_close(config.c_str(), fresh, 1);
}

// The file is parsed without the state lock, and the chain is attached in one step at the end, so
// other threads never see it half built. The result is true even when no section gave a usable
// entry.
bool doc_read_bookmarks(int32_t unit, EfbDocument* document) {
    if (!valid_unit(unit) || !document || document->kind != 0) return false;
    {
        std::lock_guard<std::recursive_mutex> lock(g_state_mutex);
        if (document->bookmarks) return true;
    }
    const std::string path = doc_cache_file(*document, "Bookmark.ini");
    IniNode* ini;
    {
        std::lock_guard<std::mutex> folder(folder_lock(*document));
        ini = ini_doc_load(path.c_str());
    }
    if (!ini) return false;
    if (std::strcmp(ini->section, "Index.None") == 0) {
        ini_doc_close(path.c_str(), ini, 0);
        return false;
    }
    BookmarkNode* head = nullptr;
    // Appending at the tail keeps the file's order, on which KeyTable relies to prefer the first
    // of equal keys.
    BookmarkNode** tail = &head;
    for (IniNode* s = ini; s; s = s->next_section) {
        char text[kIniFieldSize], page[kIniFieldSize];
        ini_doc_get(s->section, "Text", text, "", ini);
        ini_doc_get(s->section, "Page", page, "0", ini);
        const int32_t n = ini_text_to_i32(page);
        if (!text[0] || n <= 0) continue;
        auto* b = new (std::nothrow) BookmarkNode{};
        if (!b) continue;
        copy_text(b->key, sizeof b->key, s->section);
        copy_text(b->title, sizeof b->title, text);
        b->page = n;
        // The depth is the number of dots less one: Index.2 has depth 0 and Index.2.1 depth 1.
        int32_t dots = 0;
        for (const char* c = b->key; *c; ++c) dots += *c == '.';
        b->depth = uint8_t(std::min(std::max(dots - 1, 0), 255));
        *tail = b;
        tail = &b->next;
    }
    ini_doc_close(path.c_str(), ini, 0);
    std::lock_guard<std::recursive_mutex> lock(g_state_mutex);
    if (document->bookmarks) {
        free_chain(head);   // another load listed them meanwhile
    } else {
        document->bookmarks = head;
    }
    return true;
}

void doc_bookmark_lookup(DocViewSlot* slot) {
    if (!slot) return;
    std::string text = slot->document ? slot->document->name : "N/A";
    if (slot->document && slot->chapter) {
        const BookmarkNode* node = slot->chapter;
        if (node->page != slot->page) {
            node = nullptr;
            for (const BookmarkNode* b = slot->document->bookmarks; b && !node; b = b->next)
                if (b->page >= slot->chapter->page) node = b;
        }
        if (node) walk_key(text, *slot->document, *node);
    }
    if (slot->chapter) copy_text(slot->chapter->breadcrumb, sizeof slot->chapter->breadcrumb, text.c_str());
}

namespace {

// Walks the tree depth first. All levels of the recursion share page and row, so these count each
// visible entry. Rows are filled only while the count is on u.toc_page, but the walk goes on past
// it, as doc_rebuild_toc takes the number of pages from the final count.
void build_rows(EfbUnit& u, EfbDocument* document, const KeyTable& keys, const char* prefix, int32_t* page,
                int32_t* row) {
    char key[kDocTextSize + 16];
    const size_t stem = std::min(std::strlen(prefix), size_t(kDocTextSize));
    std::memcpy(key, prefix, stem);
    key[stem] = '.';
    for (int32_t i = 0; i < kTocSiblingsMax; ++i) {
        // "%s.%d" without the formatter: the walk asks for every sibling and every child.
        char digits[4];
        int32_t n = 0;
        // The digits come out last first and the next loop turns them round: 12 gives '2', '1',
        // then "12". The test n == 0 lets 0 yield one digit; i stays below 256, so three are
        // enough.
        for (int32_t v = i; n == 0 || v > 0; v /= 10) digits[n++] = char('0' + v % 10);
        for (int32_t k = 0; k < n; ++k) key[stem + 1 + size_t(k)] = digits[n - 1 - k];
        key[stem + 1 + size_t(n)] = '\0';
        BookmarkNode* node = keys.find(key);
        // The first missing number ends the siblings: with Index.0, Index.1 and Index.3 the walk
        // stops after Index.1.
        if (!node) return;
        if (*page == u.toc_page && *row >= 0 && *row < kDocTocRows) {
            TocRow& r = u.toc_rows[*row];
            r = TocRow{};
            copy_text(r.key, sizeof r.key, node->key);
            r.expanded = node->expanded;
            char child[kDocTextSize + 16];
            std::snprintf(child, sizeof child, "%s.0", node->key);
            r.has_children = keys.find(child) != nullptr;
            r.depth = node->depth;
            char lines[kEfbWrapLines][kEfbWrapSlot] = {};
            // Deeper titles are wrapped narrower: depth 3 gives 58 characters. From depth 28 on
            // the minimum of 8 applies, and efb_word_wrap then leaves the title on one line.
            const int32_t width = std::max(kTocWrapBase - 2 * int32_t(node->depth), kTocWrapMin);
            r.line_count = uint8_t(efb_word_wrap(node->title, lines, width));
            for (int32_t k = 0; k < kDocTocLines; ++k) copy_text(r.lines[k], sizeof r.lines[k], lines[k]);
            r.document = document;
            r.bookmark = node;
            u.doc_zoom = u.doc_fit_page_zoom = -1.0;
            u.doc_pan_x = u.doc_pan_y = 0.0;
        }
        if (++*row >= kDocTocRows) {
            *row = 0;
            ++*page;
        }
        if (node->expanded) build_rows(u, document, keys, node->key, page, row);
    }
}

}  // namespace

// The count goes on from the caller's page and row. With check_history set, a cursor that is no
// longer in the list is cleared and no rows are built.
void doc_build_toc_page(EfbUnit* unit, EfbDocument* document, const char* prefix, int32_t* page, int32_t* row,
                        int32_t check_history) {
    if (!unit || !document || !prefix || !page || !row) return;
    EfbUnit& u = *unit;
    if (check_history) {
        if (!doc_history_holds(u.doc_toc_history, u.doc_toc_history_cursor)) u.doc_toc_history_cursor = nullptr;
        if (!u.doc_toc_history_cursor) return;
    }
    build_rows(u, document, KeyTable(document->bookmarks), prefix, page, row);
}

void doc_rebuild_toc(EfbUnit* unit, EfbDocument* document, int32_t check_history) {
    if (!unit) return;
    EfbUnit& u = *unit;
    std::memset(u.toc_rows, 0, sizeof u.toc_rows);
    int32_t page = 1, row = 0;
    doc_build_toc_page(&u, document, "Index", &page, &row, check_history);
    // A full last page leaves the counter on the page after it, which holds nothing.
    u.toc_pages = row == 0 && page > 1 ? page - 1 : page;
}

namespace {
// A request copied as the thread starts: the unit's record may be filled again meanwhile.
template <class Request, void (*Load)(const Request&)>
uint32_t run_copy(void* request) {
    if (!request) return 0;
    Request r;
    {
        std::lock_guard<std::recursive_mutex> lock(g_state_mutex);
        r = *static_cast<const Request*>(request);
    }
    Load(r);
    return 0;
}
}  // namespace

uint32_t doc_build_index_thread(void* request) { return run_copy<DocIndexRequest, index_load>(request); }
uint32_t doc_render_page_thread(void* request) { return run_copy<DocPageRequest, page_load>(request); }

void doc_start_index(const DocIndexRequest& request) {
    DocJob job{};
    job.kind = kJobIndex;
    job.index = request;
    enqueue(request.unit, job);
}

void doc_start_page(const DocPageRequest& request) {
    DocJob job{};
    job.kind = kJobPage;
    job.page = request;
    enqueue(request.unit, job);
}

bool doc_unit_busy(int32_t unit) {
    if (!valid_unit(unit)) return false;
    std::lock_guard<std::recursive_mutex> lock(g_state_mutex);
    return g_doc_workers[unit].running || g_efb_units[unit].doc_search_running;
}

// A worker needs the state lock for each job and for its exit, so a caller that kept the lock
// while joining would wait forever; hence the join that releases it. enqueue can use the plain
// join, because running is already 0 there.
void doc_unit_join(int32_t unit) {
    if (!valid_unit(unit)) return;
    DocWorker& w = g_doc_workers[unit];
    // The worker ends once its queue, at most a few requests, is done.
    if (w.thread) join_releasing_state_lock(w.thread);
    // Cleared so that enqueue starts a new thread instead of joining this handle a second time.
    w.thread = nullptr;
    w.running = 0;
    doc_search_join_unit(unit);
}

void doc_workers_join() {
    for (int32_t unit = 0; unit < kEfbUnitCount; ++unit) doc_unit_join(unit);
}

// Puts the new entry first and removes an older one for the same document name, with match_page
// only if the page is equal too. Pages 3 and 5 of one manual thus stay two entries with match_page
// and become one without it.
void doc_history_push(DocHistoryEntry** head, DocHistoryEntry** cursor, EfbDocument* document, BookmarkNode* chapter,
                      int32_t page, bool match_page) {
    if (!head || !document) return;
    // The loop holds the address of the link, not the entry, so removing the first entry updates
    // *head with no special case.
    for (DocHistoryEntry** at = head; *at; at = &(*at)->next) {
        DocHistoryEntry* e = *at;
        if (e->document && std::strcmp(e->document->name, document->name) == 0 && (!match_page || e->page == page)) {
            if (cursor && *cursor == e) *cursor = nullptr;
            *at = e->next;
            delete e;
            break;
        }
    }
    auto* e = new (std::nothrow) DocHistoryEntry{document, chapter, page, *head};
    if (e) *head = e;
}

// Compares addresses and never reads through entry, so it can be asked about a pointer whose entry
// has already been deleted.
bool doc_history_holds(const DocHistoryEntry* head, const DocHistoryEntry* entry) {
    if (!entry) return false;
    for (; head; head = head->next)
        if (head == entry) return true;
    return false;
}

LOAD_VALUES(s_folder_locks, g_doc_workers)
