// What reaches the document library and the picture view from outside, by the input's first byte: a file
// name of the Manual folder (a manual only when it ends in ".pdf" after a name, the name always cut to its
// field), a picture's size with any zoom, pan and rotation the view holds (a rectangle only for a zoom that
// is a positive number, and then always the view's size at that zoom), or (first byte 2) the text of a
// manual's Bookmark.ini: every node kept has a title and a page, every breadcrumb starts with the manual's name
// and fits its field, and the contents rows of any page name nodes of the list.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "efb/apps/docs/doc_cache.h"
#include "efb/efb_docs.h"
#include "efb/efb_units.h"
#include "fuzz_support.h"
#include "sim/module_context.h"

namespace {

#pragma pack(push, 1)
struct View {
    double w, h, zoom, pan_x, pan_y;
    int32_t rotation;
};
#pragma pack(pop)

void file_name(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    char name[16];
    std::memset(name, 'x', sizeof name);
    const bool manual = doc_manual_name(text.c_str(), name, sizeof name);
    const size_t n = std::strlen(text.c_str());
    FUZZ_CHECK(!manual || n > 4);
    if (manual) FUZZ_CHECK(std::memchr(name, 0, sizeof name) != nullptr);
}

void view(const uint8_t* data, size_t size) {
    View v{};
    std::memcpy(&v, data, std::min(size, sizeof v));
    EfbSourceRect r{};
    const bool drawn = efb_image_source_rect(v.w, v.h, v.zoom, v.pan_x, v.pan_y, v.rotation, &r);
    FUZZ_CHECK(drawn == (std::isfinite(v.zoom) && v.zoom > 0));
    if (drawn) {
        FUZZ_CHECK(!(r.width < 0) && !(r.height < 0));
        if (std::isfinite(r.width) && r.width > 1e-300) FUZZ_CHECK(std::fabs(r.width * v.zoom - 447.0) < 1e-6);
    }
}

bool in_list(const BookmarkNode* head, const BookmarkNode* node) {
    for (; head; head = head->next)
        if (head == node) return true;
    return false;
}

void bookmarks(const uint8_t* data, size_t size) {
    if (size < 1) return;
    static const std::string dir = fuzz::scratch_dir();
    std::snprintf(g_addon_dir, sizeof g_addon_dir, "%s", dir.c_str());
    fuzz::write_file(dir + "/EFB/temp/F/Bookmark.ini", data + 1, size - 1);
    EfbDocument d{};
    std::snprintf(d.name, sizeof d.name, "F");
    if (!doc_read_bookmarks(0, &d)) {
        FUZZ_CHECK(d.bookmarks == nullptr);
        return;
    }
    for (BookmarkNode* b = d.bookmarks; b; b = b->next) {
        FUZZ_CHECK(b->title[0] != '\0' && b->page >= 1);
        FUZZ_CHECK(std::memchr(b->key, 0, sizeof b->key) && std::memchr(b->title, 0, sizeof b->title));
        // A page beyond the bookmark, as the view may show; the bookmark file may name the last int32 page.
        for (int32_t shown : {b->page, int32_t(std::min<int64_t>(int64_t(b->page) + 3, INT32_MAX))}) {
            DocViewSlot slot{&d, b, shown};
            doc_bookmark_lookup(&slot);
            FUZZ_CHECK(std::memchr(b->breadcrumb, 0, sizeof b->breadcrumb) != nullptr);
            FUZZ_CHECK(b->breadcrumb[0] == 'F');
        }
    }
    EfbUnit& u = g_efb_units[0];
    u.toc_page = 1 + data[0] % 4;
    doc_rebuild_toc(&u, &d, 0);
    FUZZ_CHECK(u.toc_pages >= 1);
    for (const TocRow& r : u.toc_rows) {
        if (!r.bookmark) continue;
        FUZZ_CHECK(in_list(d.bookmarks, r.bookmark) && r.document == &d);
        FUZZ_CHECK(r.line_count >= 1 && r.line_count <= 4);
    }
    std::memset(u.toc_rows, 0, sizeof u.toc_rows);   // they name the list that goes now
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    if (data[0] == 2) bookmarks(data + 1, size - 1);
    else if (data[0] & 1) view(data + 1, size - 1);
    else file_name(data + 1, size - 1);
    return 0;
}
