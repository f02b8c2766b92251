// The DOCUMENTS application's costs: the cache stamp's CRC-32 over a 20 MB manual (target 500 MB/s), a search of
// 500 bookmark titles (target 5 ms), one page view whose layer is clean (target 1 ms) and the contents rows
// built over 500 bookmarks (target 0.2 ms).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "efb_bench_screen.h"
#include "efb/apps/docs/doc_cache.h"
#include "efb/apps/docs/doc_search.h"
#include "efb/efb_render.h"
#include "efb/efb_units.h"
#include "frame/graphics_state.h"
#include "platform/gfx.h"

namespace {

// Each chapter contributes itself and its sections, so the list holds 100 x (1 + 4) = 500 nodes.
constexpr int32_t kChapters = 100, kSections = 4;   // 500 bookmarks

// A manual of 100 chapters of 4 sections each, every chapter expanded.
EfbDocument* manual() {
    // Everything here comes from new, and the caller has to release it. One benchmark frees the
    // document through free_chain, the other with delete.
    auto* d = new EfbDocument{};
    std::snprintf(d->name, sizeof d->name, "FCTM");
    // Holds the address of the link to fill next. The first bookmark therefore lands in
    // d->bookmarks and later ones in the previous node's next, with no case for an empty list, and
    // the order stays that of the calls.
    BookmarkNode** tail = &d->bookmarks;
    int32_t page = 1;
    auto add = [&](const char* key, const char* title, uint8_t depth) {
        auto* b = new BookmarkNode{};
        std::snprintf(b->key, sizeof b->key, "%s", key);
        std::snprintf(b->title, sizeof b->title, "%s", title);
        // Pages run from 1 in list order, so chapter c starts at page 5c + 1: chapter 2 is on page
        // 11 and its sections on 12 to 15.
        b->page = page++;
        b->depth = depth;
        b->expanded = 1;
        *tail = b;
        tail = &b->next;
    };
    char key[64], title[96];
    for (int32_t c = 0; c < kChapters; ++c) {
        std::snprintf(key, sizeof key, "Index.%d", c);
        std::snprintf(title, sizeof title, "CHAPTER %d - FUEL SYSTEM AND ENGINES", c);
        add(key, title, 0);
        for (int32_t s = 0; s < kSections; ++s) {
            std::snprintf(key, sizeof key, "Index.%d.%d", c, s);
            std::snprintf(title, sizeof title, "Section %d.%d boost pump and crossfeed", c, s);
            add(key, title, 1);
        }
    }
    return d;
}

void BM_DocCrc32(benchmark::State& state) {
    std::vector<uint8_t> bytes(20u << 20);
    // The product is formed before the shift, so each byte is bits 13 to 20 of it: byte 0 is 0 and
    // byte 1 is 187. The buffer is varied, yet identical on every run.
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = uint8_t(i * 2654435761u >> 13);
    uint32_t crc = 0;
    for (auto _ : state) {
        // Starts again from 0 over the whole buffer instead of chaining the previous result, so
        // every iteration does the same work.
        crc = doc_crc32(0, bytes.data(), bytes.size());
        benchmark::DoNotOptimize(crc);
    }
    // Both factors are widened first, because 103 passes over 20,971,520 bytes already exceed a
    // 32-bit signed count.
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}
BENCHMARK(BM_DocCrc32)->Unit(benchmark::kMillisecond);

void BM_DocSearch500Bookmarks(benchmark::State& state) {
    EfbUnit& u = g_efb_units[0];
    u.doc_list = manual();
    u.doc_list->search_mark[0] = 1;
    // FUEL occurs only in the chapter titles and pump only in the section titles, so no single
    // title holds both words.
    std::snprintf(u.doc_search_text, sizeof u.doc_search_text, "FUEL PUMP");
    u.doc_search_mode = 2;
    u.doc_whole_words = 1;
    for (auto _ : state) doc_search(0);
    state.counters["hits"] = double(u.doc_hit_pages);
    free_chain(u.doc_hits);
    free_chain(u.doc_list);
}
BENCHMARK(BM_DocSearch500Bookmarks)->Unit(benchmark::kMillisecond);

void BM_DocTocRows500Bookmarks(benchmark::State& state) {
    EfbUnit& u = g_efb_units[0];
    EfbDocument* d = manual();
    u.toc_page = 20;
    for (auto _ : state) doc_rebuild_toc(&u, d, 0);
    state.counters["pages"] = double(u.toc_pages);
    // The unit is global and outlives this function, so the rows built from the document are
    // cleared before it is deleted.
    std::memset(u.toc_rows, 0, sizeof u.toc_rows);
    delete d;
}
BENCHMARK(BM_DocTocRows500Bookmarks)->Unit(benchmark::kMicrosecond);

void BM_DocPageViewCleanLayer(benchmark::State& state) {
    g_graphics_started = 1;
    EfbBenchScreen s({.unit_surfaces = true});
    EfbUnit& u = s.u;
    u.power_on = 1;
    plat::gfx::Dc page = plat::gfx::create_surface_dc(1000, 1400);
    plat::gfx::fill_rect(page, 0, 0, 1000, 1400, 0xffffffff);
    plat::gfx::write_png(page, "/tmp/jexa_doc_bench_page.png");
    plat::gfx::delete_dc(page);
    // The picture takes a round trip through a PNG because it is loaded from a file. The drawing
    // surface is released once written, and the file is removed once loaded.
    u.doc_picture = plat::gfx::image_from_file("/tmp/jexa_doc_bench_page.png");
    std::remove("/tmp/jexa_doc_bench_page.png");
    u.page_id = 47;
    u.doc_state = kDocPageShown;
    u.doc_zoom = -1.0;
    // Puts the pointer outside the screen, so that no control lies under it.
    u.pointer_x = u.pointer_y = -50;
    efb_render_unit(0);   // fits the picture and draws the layer once
    for (auto _ : state) efb_render_unit(0);
    // Reports the flag as the last frame left it, not a count of redraws.
    state.counters["redrawn"] = double(u.document_redraw);
    plat::gfx::image_delete(u.doc_picture);
    u.doc_picture = nullptr;
    g_graphics_started = 0;
}
BENCHMARK(BM_DocPageViewCleanLayer)->Unit(benchmark::kMicrosecond);

}  // namespace
