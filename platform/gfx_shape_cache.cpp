#include "platform/gfx_shape_cache.h"

#include <emmintrin.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/gfx_internal.h"
#include "platform/gfx_shapes.h"

namespace plat::gfx {

thread_local std::string ShapeKey::bytes_;

namespace {

struct Coverage {
    int32_t x, y, width, height;   // device pixels of the tight box
    int32_t pitch;                 // the width rounded up to four, the rows padded with no coverage
    std::vector<uint8_t> values;
    cairo_scaled_font_t* font = nullptr;   // a reference held for the key
    ~Coverage() {
        if (font) cairo_scaled_font_destroy(font);
    }
};
using CoveragePtr = std::shared_ptr<const Coverage>;

// Larger figures (a whole-frame mask) still repeat, but each would hold that much memory.
constexpr size_t kMaxCoverageBytes = size_t(1) << 20;
// Each of the two generations holds at most this much coverage and this many figures.
constexpr size_t kGenerationBytes = size_t(24) << 20;
constexpr size_t kGenerationFigures = 8192;
// Keys seen once and not yet kept, as hashes only: a figure that never comes back (a line that moves every
// frame) costs cairo nothing more than before.
constexpr size_t kSeenLimit = 65536;

std::atomic<bool> g_enabled{true};
constexpr int32_t kUnbounded[4] = {INT32_MIN / 2, INT32_MIN / 2, INT32_MAX / 2, INT32_MAX / 2};
std::atomic<int64_t> g_hits{0};

struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view k) const { return std::hash<std::string_view>()(k); }
};
struct KeyEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return a == b; }
};

// Split by the key's hash into shards of their own lock, so that the threads drawing beside each other seldom
// wait for one another; each shard keeps its share of the limits.
constexpr size_t kShards = 16;

class CoverageCache {
public:
    CoveragePtr find(std::string_view key, size_t hash) {
        Shard& s = shard(hash);
        std::lock_guard<std::mutex> lock(s.mutex);
        if (auto it = s.current.map.find(key); it != s.current.map.end()) return it->second;
        auto old = s.previous.map.find(key);
        if (old == s.previous.map.end()) return nullptr;
        CoveragePtr c = old->second;
        s.previous.bytes -= c->values.size();
        s.previous.map.erase(old);
        keep_locked(s, key, c);
        return c;
    }

    // Whether the key was seen before; notes it when not.
    bool seen_before(size_t hash) {
        Shard& s = shard(hash);
        std::lock_guard<std::mutex> lock(s.mutex);
        if (s.seen.erase(hash)) return true;
        if (s.seen.size() >= kSeenLimit / kShards) s.seen.clear();
        s.seen.insert(hash);
        return false;
    }

    void keep(std::string_view key, size_t hash, CoveragePtr c) {
        Shard& s = shard(hash);
        std::lock_guard<std::mutex> lock(s.mutex);
        keep_locked(s, key, std::move(c));
    }

private:
    struct Generation {
        std::unordered_map<std::string, CoveragePtr, KeyHash, KeyEqual> map;
        size_t bytes = 0;
    };
    struct Shard {
        std::mutex mutex;
        Generation current, previous;
        std::unordered_set<size_t> seen;
    };
    Shard& shard(size_t hash) { return shards_[(hash >> 7) % kShards]; }
    static void keep_locked(Shard& s, std::string_view key, CoveragePtr c) {
        if (s.current.bytes + c->values.size() > kGenerationBytes / kShards ||
            s.current.map.size() >= kGenerationFigures / kShards) {
            s.previous = std::move(s.current);
            s.current = Generation();
        }
        s.current.bytes += c->values.size();
        s.current.map.emplace(std::string(key), std::move(c));
    }

    Shard shards_[kShards];
};

// Never destroyed: a thread may still draw while the program's statics go.
CoverageCache& cache() {
    static CoverageCache* c = new CoverageCache;
    return *c;
}

// One 8-bit surface per thread and target size, clear outside the drawing being taken.
struct Scratch {
    cairo_surface_t* surface = nullptr;
    int32_t width = 0, height = 0;
    ~Scratch() {
        if (surface) cairo_surface_destroy(surface);
    }
    cairo_surface_t* at(int32_t w, int32_t h) {
        if (surface && (width != w || height != h)) cairo_surface_destroy(surface), surface = nullptr;
        if (!surface) {
            surface = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
            width = w, height = h;
        }
        return cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS ? surface : nullptr;
    }
};

// The figure's coverage as cairo draws it under the context's clip and transform, found within `box`, which
// holds every pixel it can touch; null when cairo failed. A figure that covers no pixel has coverage of size
// zero.
std::shared_ptr<Coverage> take_coverage(Graphics g, int32_t sw, int32_t sh, const int32_t* box, CairoDraw draw,
                          const void* context) {
    thread_local Scratch scratch;
    cairo_surface_t* surface = scratch.at(sw, sh);
    if (!surface) return nullptr;
    cairo_t* cr = context_create(surface);
    // The clip as apply_state sets it on the target's context.
    clip_onto(cr, *g);
    cairo_set_matrix(cr, &g->world);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_set_source_rgba(cr, 1.0, 1.0, 1.0, 1.0);
    draw(cr, context);
    const bool ok = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
    context_destroy(cr);
    cairo_surface_flush(surface);
    uint8_t* data = cairo_image_surface_get_data(surface);
    const int32_t stride = cairo_image_surface_get_stride(surface);
    int32_t cx0 = box[2], cy0 = box[3], cx1 = box[0], cy1 = box[1];
    for (int32_t y = box[1]; y < box[3]; ++y) {
        const uint8_t* row = data + size_t(y) * stride;
        const uint8_t* first = std::find_if(row + box[0], row + box[2], [](uint8_t v) { return v != 0; });
        if (first == row + box[2]) continue;
        const uint8_t* last = row + box[2];
        while (last[-1] == 0) --last;
        cx0 = std::min(cx0, int32_t(first - row)), cx1 = std::max(cx1, int32_t(last - row));
        cy0 = std::min(cy0, y), cy1 = y + 1;
    }
    auto c = std::make_shared<Coverage>();
    if (cx1 > cx0) {
        c->x = cx0, c->y = cy0, c->width = cx1 - cx0, c->height = cy1 - cy0, c->pitch = (c->width + 3) & ~3;
        c->values.assign(size_t(c->pitch) * c->height, 0);
        for (int32_t y = cy0; y < cy1; ++y)
            std::memcpy(&c->values[size_t(y - cy0) * c->pitch], data + size_t(y) * stride + cx0, size_t(c->width));
    } else {
        c->x = c->y = c->width = c->height = c->pitch = 0;
    }
    for (int32_t y = box[1]; y < box[3]; ++y) std::memset(data + size_t(y) * stride + box[0], 0, size_t(box[2] - box[0]));
    cairo_surface_mark_dirty(surface);
    if (!ok) return nullptr;
    return c;
}

// Eight 16-bit channels times eight others / 255, rounded as cairo's own span fillers round (0x7f, where the
// compositing library adds 0x80).
inline __m128i mul_7f_x8(__m128i x, __m128i a) {
    const __m128i t = _mm_add_epi16(_mm_mullo_epi16(x, a), _mm_set1_epi16(0x7f));
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}
inline uint32_t mul_7f_x4(uint32_t p, uint32_t a) {
    const auto two = [a](uint32_t x) {
        uint32_t t = (x & 0x00ff00ffu) * a + 0x007f007fu;
        return ((t + ((t >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
    };
    return two(p) | two(p >> 8) << 8;
}
inline uint32_t add_sat_x4(uint32_t a, uint32_t b) {
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const uint32_t v = ((a >> shift) & 0xffu) + ((b >> shift) & 0xffu);
        out |= (v > 255 ? 255 : v) << shift;
    }
    return out;
}

// The colour through the coverage as cairo's span fillers put a solid colour on 32-bit pixels: each pixel
// goes from what it was towards the colour by its coverage (a linear step, whatever the colour's alpha).
// Reads coverage in fours up to the padded pitch, which holds no coverage past the width.
__attribute__((no_sanitize("thread"))) void lerp_coverage(uint32_t* pixels, int32_t pitch, const Coverage& c,
                                                          uint32_t colour, int32_t right) {
    const __m128i colour16 = _mm_unpacklo_epi8(_mm_set1_epi32(int32_t(colour)), _mm_setzero_si128());
    const __m128i k255 = _mm_set1_epi16(255);
    const int32_t fours = c.x + c.pitch <= right ? c.pitch : c.width & ~3;
    for (int32_t row = 0; row < c.height; ++row) {
        const uint8_t* m = &c.values[size_t(row) * c.pitch];
        uint32_t* out = pixels + size_t(c.y + row) * pitch + c.x;
        int32_t i = 0;
        for (; i < fours; i += 4) {
            uint32_t four;
            std::memcpy(&four, m + i, 4);
            if (four == 0) continue;
            __m128i* at = reinterpret_cast<__m128i*>(out + i);
            if (four == 0xffffffffu) {
                _mm_storeu_si128(at, _mm_set1_epi32(int32_t(colour)));
                continue;
            }
            const __m128i d = _mm_loadu_si128(at);
            const __m128i cover = _mm_unpacklo_epi8(_mm_cvtsi32_si128(int32_t(four)), _mm_setzero_si128());
            const __m128i c4 = _mm_unpacklo_epi16(cover, cover);
            const __m128i lo_m = _mm_unpacklo_epi32(c4, c4), hi_m = _mm_unpackhi_epi32(c4, c4);
            const __m128i src = _mm_packus_epi16(mul_7f_x8(colour16, lo_m), mul_7f_x8(colour16, hi_m));
            const __m128i lo_d = mul_7f_x8(_mm_unpacklo_epi8(d, _mm_setzero_si128()), _mm_sub_epi16(k255, lo_m));
            const __m128i hi_d = mul_7f_x8(_mm_unpackhi_epi8(d, _mm_setzero_si128()), _mm_sub_epi16(k255, hi_m));
            _mm_storeu_si128(at, _mm_adds_epu8(src, _mm_packus_epi16(lo_d, hi_d)));
        }
        for (; i < c.width; ++i) {
            const uint32_t a = m[i];
            if (a == 0) continue;
            out[i] = a == 255 ? colour : add_sat_x4(mul_7f_x4(colour, a), mul_7f_x4(out[i], 255 - a));
        }
    }
}

}  // namespace

void set_shape_cache_enabled(bool enabled) { g_enabled.store(enabled); }
int64_t shape_cache_hits() { return g_hits.load(); }

namespace {

// The pixels a figure may touch and its coverage there; what the layings share.
struct Found {
    CoveragePtr coverage;
    cairo_surface_t* surface;
    int32_t right;   // the box's right end, within which coverage is read in fours
};

// The figure's kept coverage, or cairo's new coverage of it when it was seen before (or `take_unseen`: drawing it
// through cairo would cost more than taking its coverage); false when the caller must draw it through cairo.
bool find_coverage(Graphics g, ShapeKey& key, const ShapeBounds& bounds, Laying laying, CairoDraw draw,
                   const void* context, cairo_scaled_font_t* font, bool take_unseen, Found* out) {
    ensure_usable(g);
    cairo_surface_t* surface = cairo_get_target(g->cr);
    if (cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32) return false;
    const int32_t sw = cairo_image_surface_get_width(surface), sh = cairo_image_surface_get_height(surface);
    if (!(bounds.x0 > -1e7 && bounds.y0 > -1e7 && bounds.x1 < 1e7 && bounds.y1 < 1e7)) return false;
    // The pixels the drawing may touch: its bounds within the clip and the surface.
    const int32_t* clip = g->clip_is_box ? g->clip_box : kUnbounded;
    const int32_t box[4] = {std::max({int32_t(std::floor(bounds.x0)), clip[0], 0}),
                            std::max({int32_t(std::floor(bounds.y0)), clip[1], 0}),
                            std::min({int32_t(std::ceil(bounds.x1)) + 1, clip[2], sw}),
                            std::min({int32_t(std::ceil(bounds.y1)) + 1, clip[3], sh})};
    if (box[2] <= box[0] || box[3] <= box[1]) return false;
    if (size_t(box[2] - box[0]) * size_t(box[3] - box[1]) > kMaxCoverageBytes) return false;
    // The target's size is part of the key: cairo draws within it.
    key.add(laying), key.add(sw), key.add(sh), key.add(g->world), key.add(g->clip.size());
    key.add_bytes(g->clip.data(), g->clip.size() * sizeof(Segment));
    key.add(g->clip_within.size());
    for (const std::vector<Segment>& shape : g->clip_within) {
        key.add(shape.size());
        key.add_bytes(shape.data(), shape.size() * sizeof(Segment));
    }
    const std::string_view bytes = key.view();
    const size_t hash = std::hash<std::string_view>()(bytes);
    CoveragePtr c = cache().find(bytes, hash);
    if (!c) {
        const bool seen = cache().seen_before(hash);
        if (!seen && !take_unseen) return false;
        auto taken = take_coverage(g, sw, sh, box, draw, context);
        if (!taken) return false;
        if (font) taken->font = cairo_scaled_font_reference(font);
        c = std::move(taken);
        if (seen) cache().keep(bytes, hash, c);
    } else {
        g_hits.fetch_add(1, std::memory_order_relaxed);
    }
    *out = Found{std::move(c), surface, box[2]};
    return true;
}

// The tile through the coverage as the compositing library lays a repeating picture over 32-bit pixels: each
// tile pixel times its pixel's coverage, over what is there. Most of a level's box is outside its figure and
// most of a dot tile is clear, so both are skipped in runs.
__attribute__((no_sanitize("thread"))) void lay_tile(uint32_t* pixels, int32_t pitch, const Coverage& c,
                                                     const TileSource& tile) {
    const auto wrap = [](int32_t v, int32_t n) { return ((v % n) + n) % n; };
    const int32_t first_column = wrap(c.x - tile.origin_x, tile.width);
    for (int32_t row = 0; row < c.height; ++row) {
        const uint8_t* m = &c.values[size_t(row) * c.pitch];
        uint32_t* out = pixels + size_t(c.y + row) * pitch + c.x;
        const uint32_t* t = tile.pixels + size_t(wrap(c.y + row - tile.origin_y, tile.height)) * tile.pitch;
        int32_t column = first_column;
        for (int32_t i = 0; i < c.width;) {
            uint64_t eight = 0;
            if (i + 8 <= c.pitch) std::memcpy(&eight, m + i, 8);
            if (i + 8 <= c.pitch && eight == 0) {
                i += 8, column += 8;
                if (column >= tile.width) column -= tile.width * (column / tile.width);
                continue;
            }
            const int32_t end = std::min(i + 8, c.width);
            for (; i < end; ++i) {
                const uint32_t a = m[i], p = t[column];
                if (++column == tile.width) column = 0;
                if (a == 0 || p == 0) continue;
                const uint32_t s = a == 255 ? p : scale_un8x4(p, a);
                out[i] = s + scale_un8x4(out[i], 255 - (s >> 24));
            }
        }
    }
}

}  // namespace

bool draw_through_coverage(Graphics g, ShapeKey& key, const ShapeBounds& bounds, uint32_t argb, Laying laying,
                           CairoDraw draw, const void* context, cairo_scaled_font_t* font) {
    if (!g_enabled.load(std::memory_order_relaxed)) return false;
    if ((argb >> 24) == 0) return true;   // cairo leaves the pixels as they are under a clear colour
    // A colour that is not opaque cairo lays by its span fillers or through a mask depending on the clip and
    // the figure; only an opaque one comes out the same either way.
    if (laying == Laying::kSpans && (argb >> 24) != 255) return false;
    Found f;
    if (!find_coverage(g, key, bounds, laying, draw, context, font, false, &f)) return false;
    const Coverage& c = *f.coverage;
    if (c.width == 0) return true;
    cairo_surface_flush(f.surface);
    uint32_t* pixels = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(f.surface));
    const int32_t pitch = cairo_image_surface_get_stride(f.surface) / 4;
    if (laying == Laying::kSpans) {
        lerp_coverage(pixels, pitch, c, premultiplied(argb), f.right);
    } else {
        const Target target{pixels, pitch, f.right, premultiplied(argb)};
        composite_coverage(target, c.values.data(), c.pitch, 0, c.x, c.y, c.width, c.height);
    }
    cairo_surface_mark_dirty_rectangle(f.surface, c.x, c.y, c.width, c.height);
    return true;
}

bool draw_tile_through_coverage(Graphics g, ShapeKey& key, const ShapeBounds& bounds, const TileSource& tile,
                                CairoDraw draw, const void* context) {
    if (!g_enabled.load(std::memory_order_relaxed)) return false;
    // Under any other clip cairo may lay the picture through the clip's own coverage as well.
    if (!g->clip_is_box || !tile.pixels || tile.width <= 0 || tile.height <= 0) return false;
    Found f;
    if (!find_coverage(g, key, bounds, Laying::kSpans, draw, context, nullptr, true, &f)) return false;
    const Coverage& c = *f.coverage;
    if (c.width == 0) return true;
    cairo_surface_flush(f.surface);
    lay_tile(reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(f.surface)),
             cairo_image_surface_get_stride(f.surface) / 4, c, tile);
    cairo_surface_mark_dirty_rectangle(f.surface, c.x, c.y, c.width, c.height);
    return true;
}

}  // namespace plat::gfx
