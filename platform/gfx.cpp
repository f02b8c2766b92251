#include "platform/gfx.h"

#include <emmintrin.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>

#include "platform/gfx_internal.h"

namespace plat::gfx {

namespace {
std::atomic<int32_t> g_live{0};
std::atomic<uint64_t> g_surface_ids{0};

ObjectRec* new_bitmap(int32_t w, int32_t h) {
    if (w <= 0 || h <= 0) return nullptr;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return nullptr;
    }
    ++g_live;
    return new ObjectRec{s, false};
}

void record_blit(Dc dc, const char* op, bool ok, int32_t x, int32_t y, int32_t w, int32_t h, uint32_t argb) {
    DrawRecord* r = record(dc, op, ok);
    if (!r) return;
    r->points = {PointF{float(x), float(y)}, PointF{float(x + w), float(y + h)}};
    r->argb = argb;
}

// The intersection of a w x h block at (x, y) with a bitmap, moving the source origin along.
bool clip_block(int32_t bw, int32_t bh, int32_t* x, int32_t* y, int32_t* w, int32_t* h, int32_t* sx, int32_t* sy) {
    if (*x < 0) { *sx -= *x; *w += *x; *x = 0; }
    if (*y < 0) { *sy -= *y; *h += *y; *y = 0; }
    if (*x + *w > bw) *w = bw - *x;
    if (*y + *h > bh) *h = bh - *y;
    return *w > 0 && *h > 0;
}
}  // namespace

SurfaceKnown* surface_record(cairo_surface_t* surface) {
    if (SurfaceKnown* k = surface_known(surface)) return k;
    auto* k = new SurfaceKnown();
    k->id = ++g_surface_ids;
    if (cairo_surface_set_user_data(surface, surface_known_key(), k,
                                    [](void* p) { delete static_cast<SurfaceKnown*>(p); }) != CAIRO_STATUS_SUCCESS) {
        delete k;
        return nullptr;
    }
    return k;
}

Dc create_compatible_dc(Dc) {
    ObjectRec* stock = new_bitmap(1, 1);
    if (!stock) return nullptr;
    stock->selected = true;
    ++g_live;
    return new DcRec{stock, stock, nullptr, nullptr};
}

Object create_compatible_bitmap(Dc, int32_t width, int32_t height) { return new_bitmap(width, height); }

Object select_object(Dc dc, Object object) {
    if (!dc || !object || (object->selected && object != dc->bitmap)) return nullptr;
    ObjectRec* previous = dc->bitmap;
    previous->selected = false;
    object->selected = true;
    dc->bitmap = object;
    return previous;
}

bool delete_dc(Dc dc) {
    if (!dc) return false;
    // The context's own 1x1 bitmap goes with it, and so does a surface context's bitmap while still selected
    // (once swapped out, whoever took it owns it); any other selected bitmap stays for its owner to delete.
    dc->bitmap->selected = false;
    if (dc->surface && dc->surface == dc->bitmap) {
        cairo_surface_destroy(dc->surface->surface);
        delete dc->surface;
        --g_live;
    }
    cairo_surface_destroy(dc->stock->surface);
    delete dc->stock;
    delete dc;
    g_live -= 2;
    return true;
}

bool delete_object(Object object) {
    if (!object || object->selected) return false;
    cairo_surface_destroy(object->surface);
    delete object;
    --g_live;
    return true;
}

Dc create_surface_dc(int32_t width, int32_t height) {
    Dc dc = create_compatible_dc(nullptr);
    if (!dc) return nullptr;
    ObjectRec* b = new_bitmap(width, height);
    if (!b) {
        delete_dc(dc);
        return nullptr;
    }
    select_object(dc, b);
    dc->surface = b;
    return dc;
}

int32_t dc_width(Dc dc) { return dc ? cairo_image_surface_get_width(dc->bitmap->surface) : 0; }
int32_t dc_height(Dc dc) { return dc ? cairo_image_surface_get_height(dc->bitmap->surface) : 0; }

namespace {
// The pixels for reading: what is known of them stays.
const uint32_t* pixels_to_read(Dc dc, int32_t* stride) {
    cairo_surface_flush(dc->bitmap->surface);
    *stride = cairo_image_surface_get_stride(dc->bitmap->surface);
    return reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(dc->bitmap->surface));
}
}  // namespace

// The caller may write through the pointer until its next drawing call.
uint32_t* dc_pixels(Dc dc, int32_t* stride) {
    if (!dc) return nullptr;
    cairo_surface_flush(dc->bitmap->surface);
    surface_changed(dc->bitmap->surface);
    // Cairo forgets what it knew of the pixels (that they are all clear, which would let it lay the next
    // drawing as a copy) before the caller writes them.
    cairo_surface_mark_dirty(dc->bitmap->surface);
    if (stride) *stride = cairo_image_surface_get_stride(dc->bitmap->surface);
    return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(dc->bitmap->surface));
}

uint32_t dc_pixel(Dc dc, int32_t x, int32_t y) {
    if (!dc || x < 0 || y < 0 || x >= dc_width(dc) || y >= dc_height(dc)) return 0;
    int32_t stride = 0;
    const uint32_t* p = pixels_to_read(dc, &stride);
    return p[static_cast<size_t>(y) * (stride / 4) + x];
}

namespace {

// A block copied one to one; the caller has recorded it.
bool copy_block(Dc destination, int32_t x, int32_t y, int32_t w, int32_t h, Dc source, int32_t sx, int32_t sy) {
    // Between two bitmaps, a block that the source holds whole is rows of pixels (what cairo's copy comes to),
    // without a cairo context. Where the source has no pixels cairo's copy clears: that stays with cairo.
    int32_t cx = x, cy = y, cw = w, ch = h, csx = sx, csy = sy;
    if (source != destination && cairo_image_surface_get_format(source->bitmap->surface) == CAIRO_FORMAT_ARGB32 &&
        cairo_image_surface_get_format(destination->bitmap->surface) == CAIRO_FORMAT_ARGB32 &&
        (!clip_block(dc_width(destination), dc_height(destination), &cx, &cy, &cw, &ch, &csx, &csy) ||
         (csx >= 0 && csy >= 0 && csx + cw <= dc_width(source) && csy + ch <= dc_height(source)))) {
        if (cw <= 0 || ch <= 0) return true;
        x = cx, y = cy, w = cw, h = ch, sx = csx, sy = csy;
        cairo_surface_t* to = destination->bitmap->surface;
        cairo_surface_t* from = source->bitmap->surface;
        const bool whole = x == 0 && y == 0 && sx == 0 && sy == 0 && w == dc_width(destination) &&
                           h == dc_height(destination) && w == dc_width(source) && h == dc_height(source);
        SurfaceKnown* known_to = whole ? surface_record(to) : nullptr;
        const SurfaceKnown* known_from = whole ? surface_record(from) : nullptr;
        if (known_to && known_from && known_to->copy_of == known_from->id &&
            known_to->copy_of_version == known_from->version && known_to->version == known_to->version_after_copy)
            return true;
        int32_t ds = 0, ss = 0;
        uint32_t* d = dc_pixels(destination, &ds);
        const uint32_t* s = pixels_to_read(source, &ss);
        for (int32_t row = 0; row < h; ++row)
            std::memcpy(d + static_cast<size_t>(y + row) * (ds / 4) + x, s + static_cast<size_t>(sy + row) * (ss / 4) + sx,
                        static_cast<size_t>(w) * 4);
        cairo_surface_mark_dirty(to);
        if (known_to && known_from) {
            known_to->copy_of = known_from->id, known_to->copy_of_version = known_from->version;
            known_to->version_after_copy = known_to->version;
        }
        return true;
    }
    surface_changed(destination->bitmap->surface);
    cairo_t* cr = context_create(destination->bitmap->surface);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, source->bitmap->surface, x - sx, y - sy);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
    context_destroy(cr);
    cairo_surface_mark_dirty(destination->bitmap->surface);
    return true;
}

}  // namespace

bool bit_blt(Dc destination, int32_t x, int32_t y, int32_t w, int32_t h, Dc source, int32_t sx, int32_t sy) {
    bool ok = destination && source && w > 0 && h > 0;
    record_blit(destination, "bit_blt", ok, x, y, w, h, 0);
    return ok && copy_block(destination, x, y, w, h, source, sx, sy);
}

bool stretch_blt(Dc destination, int32_t x, int32_t y, int32_t w, int32_t h, Dc source, int32_t sx, int32_t sy,
                 int32_t sw, int32_t sh) {
    bool ok = destination && source && w > 0 && h > 0 && sw > 0 && sh > 0;
    record_blit(destination, "stretch_blt", ok, x, y, w, h, 0);
    if (!ok) return false;
    // The displays' hand-over to the panel is one to one: rows of pixels, with no context on the panel's thread.
    if (w == sw && h == sh) return copy_block(destination, x, y, w, h, source, sx, sy);
    surface_changed(destination->bitmap->surface);
    cairo_t* cr = context_create(destination->bitmap->surface);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, double(w) / sw, double(h) / sh);
    cairo_set_source_surface(cr, source->bitmap->surface, -sx, -sy);
    // Equal sizes must copy pixels exactly.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    context_destroy(cr);
    cairo_surface_mark_dirty(destination->bitmap->surface);
    return true;
}

bool transparent_blt(Dc destination, int32_t x, int32_t y, int32_t w, int32_t h, Dc source, int32_t sx,
                     int32_t sy, uint32_t key_rgb) {
    bool ok = destination && source && w > 0 && h > 0;
    record_blit(destination, "transparent_blt", ok, x, y, w, h, key_rgb);
    if (!ok) return false;
    if (!clip_block(dc_width(destination), dc_height(destination), &x, &y, &w, &h, &sx, &sy)) return true;
    // The source's own bounds, once for the block rather than per pixel.
    if (sx < 0) { x -= sx; w += sx; sx = 0; }
    if (sy < 0) { y -= sy; h += sy; sy = 0; }
    w = std::min(w, dc_width(source) - sx);
    h = std::min(h, dc_height(source) - sy);
    if (w <= 0 || h <= 0) return true;
    int32_t ds = 0, ss = 0;
    uint32_t* d = dc_pixels(destination, &ds);
    const uint32_t* s = pixels_to_read(source, &ss);
    const uint32_t key = key_rgb & 0xFFFFFFu;
    const __m128i key4 = _mm_set1_epi32(int32_t(key)), rgb4 = _mm_set1_epi32(0xFFFFFF);
    for (int32_t row = 0; row < h; ++row) {
        const uint32_t* from = s + static_cast<size_t>(sy + row) * (ss / 4) + sx;
        uint32_t* to = d + static_cast<size_t>(y + row) * (ds / 4) + x;
        // Four at a time: a layer is mostly the key colour, where the destination is neither read nor written,
        // or mostly picture, which is written without reading what was there.
        int32_t col = 0;
        for (; source != destination && col + 4 <= w; col += 4) {
            const __m128i src = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + col));
            const __m128i keyed = _mm_cmpeq_epi32(_mm_and_si128(src, rgb4), key4);
            const int mask = _mm_movemask_ps(_mm_castsi128_ps(keyed));
            __m128i* out = reinterpret_cast<__m128i*>(to + col);
            if (mask == 0xF) continue;
            if (mask == 0) {
                _mm_storeu_si128(out, src);
                continue;
            }
            const __m128i dst = _mm_loadu_si128(out);
            _mm_storeu_si128(out, _mm_or_si128(_mm_and_si128(keyed, dst), _mm_andnot_si128(keyed, src)));
        }
        for (; col < w; ++col) to[col] = (from[col] & 0xFFFFFFu) != key ? from[col] : to[col];
    }
    cairo_surface_mark_dirty(destination->bitmap->surface);
    return true;
}

bool fill_rect(Dc dc, int32_t x, int32_t y, int32_t w, int32_t h, uint32_t argb) {
    bool ok = dc && w > 0 && h > 0;
    record_blit(dc, "fill_rect", ok, x, y, w, h, argb);
    if (!ok) return false;
    surface_changed(dc->bitmap->surface);
    cairo_t* cr = context_create(dc->bitmap->surface);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    set_source_argb(cr, argb);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
    context_destroy(cr);
    return true;
}

namespace {
bool write_file(const char* path, const std::string& bytes) {
    FILE* f = std::fopen(path, "wb");
    if (!f) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

std::string png_bytes(cairo_surface_t* surface, bool* ok) {
    std::string bytes;
    const auto append = [](void* out, const unsigned char* data, unsigned int length) {
        static_cast<std::string*>(out)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    *ok = cairo_surface_write_to_png_stream(surface, append, &bytes) == CAIRO_STATUS_SUCCESS;
    return bytes;
}
}  // namespace

// A unit not shown, or one that drew nothing new, is snapshot again unchanged: its file is encoded once.
bool write_png(Dc dc, const char* path) {
    if (!dc || !path) return false;
    cairo_surface_t* surface = dc->bitmap->surface;
    SurfaceKnown* known = surface_record(surface);
    if (!known) return cairo_surface_write_to_png(surface, path) == CAIRO_STATUS_SUCCESS;
    if (!known->has_picture || known->picture_version != known->version) {
        known->has_picture = false;
        bool ok = false;
        std::string bytes = png_bytes(surface, &ok);
        if (!ok) return false;
        known->picture = std::move(bytes), known->picture_version = known->version, known->has_picture = true;
    }
    return write_file(path, known->picture);
}

namespace {

// A snapshot asked for: the path, which version of which surface it shows, and a copy of its pixels unless the
// writer encodes that version already (a unit snapshot again unchanged).
struct PictureJob {
    std::string path;
    uint64_t id = 0, version = 0;
    cairo_surface_t* pixels = nullptr;
};

class PictureWriter {
public:
    ~PictureWriter() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable()) thread_.join();
    }

    // Each waiting job holds a copy of a unit's pixels: a run that snapshots faster than they are encoded waits
    // for the writer rather than pile them up.
    static constexpr size_t kMostWaiting = 16;

    void add(PictureJob job) {
        std::unique_lock<std::mutex> lock(mutex_);
        done_.wait(lock, [this] { return jobs_.size() < kMostWaiting; });
        if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
        queued_[job.id] = job.version;
        jobs_.push_back(std::move(job));
        wake_.notify_all();
    }

    // Whether the last job queued for the surface shows this version, so that its encoding serves again.
    bool queued(uint64_t id, uint64_t version) {
        std::lock_guard<std::mutex> lock(mutex_);
        const auto it = queued_.find(id);
        return it != queued_.end() && it->second == version;
    }

    void finish(std::vector<std::string>* failed) {
        std::unique_lock<std::mutex> lock(mutex_);
        done_.wait(lock, [this] { return jobs_.empty() && !busy_; });
        if (failed) failed->insert(failed->end(), failed_.begin(), failed_.end());
        failed_.clear();
    }

private:
    struct Encoded {
        uint64_t version = 0;
        bool ok = false;
        std::string bytes;
    };

    void run() {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
            if (jobs_.empty()) return;
            PictureJob job = std::move(jobs_.front());
            jobs_.pop_front();
            busy_ = true;
            lock.unlock();
            const bool ok = write(job);
            lock.lock();
            busy_ = false;
            if (!ok) failed_.push_back(job.path);
            done_.notify_all();
        }
    }

    // Only the writer's thread touches the encodings.
    bool write(PictureJob& job) {
        Encoded& e = encoded_[job.id];
        if (job.pixels) {
            e.version = job.version;
            e.bytes = png_bytes(job.pixels, &e.ok);
            cairo_surface_destroy(job.pixels);
        }
        return e.version == job.version && e.ok && write_file(job.path.c_str(), e.bytes);
    }

    std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::deque<PictureJob> jobs_;
    std::unordered_map<uint64_t, uint64_t> queued_;
    std::vector<std::string> failed_;
    bool busy_ = false, stop_ = false;
    std::unordered_map<uint64_t, Encoded> encoded_;
    std::thread thread_;
};

PictureWriter& picture_writer() {
    static PictureWriter writer;
    return writer;
}

// A copy of the surface's pixels in its own format and stride.
cairo_surface_t* pixel_copy(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    const int32_t w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    cairo_surface_t* copy = cairo_image_surface_create(cairo_image_surface_get_format(surface), w, h);
    if (cairo_surface_status(copy) != CAIRO_STATUS_SUCCESS || cairo_image_surface_get_stride(copy) !=
                                                                  cairo_image_surface_get_stride(surface)) {
        cairo_surface_destroy(copy);
        return nullptr;
    }
    cairo_surface_flush(copy);
    std::memcpy(cairo_image_surface_get_data(copy), cairo_image_surface_get_data(surface),
                static_cast<size_t>(cairo_image_surface_get_stride(surface)) * static_cast<size_t>(h));
    cairo_surface_mark_dirty(copy);
    return copy;
}

}  // namespace

bool write_png_later(Dc dc, const char* path) {
    if (!dc || !path) return false;
    cairo_surface_t* surface = dc->bitmap->surface;
    const SurfaceKnown* known = surface_record(surface);
    if (!known) return write_png(dc, path);
    PictureWriter& writer = picture_writer();
    PictureJob job{path, known->id, known->version, nullptr};
    if (!writer.queued(job.id, job.version)) {
        job.pixels = pixel_copy(surface);
        if (!job.pixels) return false;
    }
    writer.add(std::move(job));
    return true;
}

void finish_png_writes(std::vector<std::string>* failed) { picture_writer().finish(failed); }

Dc create_dc_from_png(const char* path) {
    if (!path) return nullptr;
    cairo_surface_t* png = cairo_image_surface_create_from_png(path);
    bool ok = cairo_surface_status(png) == CAIRO_STATUS_SUCCESS;
    int32_t w = ok ? cairo_image_surface_get_width(png) : 0, h = ok ? cairo_image_surface_get_height(png) : 0;
    Dc dc = ok ? create_surface_dc(w, h) : nullptr;
    if (dc) copy_pixels(dc->bitmap->surface, png);
    cairo_surface_destroy(png);
    return dc;
}

int32_t live_object_count() { return g_live.load(); }

void dc_start_recording(Dc dc) {
    if (dc && !dc->records) dc->records = std::make_unique<std::vector<DrawRecord>>();
}

std::vector<DrawRecord> dc_take_records(Dc dc) {
    if (!dc || !dc->records) return {};
    std::vector<DrawRecord> out;
    out.swap(*dc->records);
    return out;
}

}  // namespace plat::gfx
