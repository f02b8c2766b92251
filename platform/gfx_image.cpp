// Pictures: PNG through cairo's decoder, JPEG through libjpeg-turbo, both into premultiplied ARGB surfaces
// drawn under the context's clip and world transform.
#include <cairo.h>

#include <atomic>
#include <cmath>
#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include <jpeglib.h>   // after <cstdio>: it uses FILE and size_t without including their headers

#include "platform/gfx_internal.h"
#include "platform/gfx_shapes.h"
#include "platform/paths.h"

namespace plat::gfx {

struct ImageRec {
    cairo_surface_t* surface;   // ARGB32, premultiplied
    // The picture halved once, twice, ...: made at the first draw that shrinks it that far, so that a strong
    // reduction filters a few source pixels per screen pixel instead of every one.
    std::vector<cairo_surface_t*> halves;
    std::mutex halves_lock;
};

namespace {

std::atomic<int32_t> g_live_images{0};

// A draw that would shrink a picture below this (device pixels per picture pixel) draws from a halved copy
// instead, halved again while that still holds: the filter then reads a few source pixels per device pixel.
constexpr double kHalvingShrink = 0.5;

// The surface at half its size (rounded up), filtered; null when it is a pixel wide or high already.
cairo_surface_t* halved(cairo_surface_t* from) {
    const int w = cairo_image_surface_get_width(from), h = cairo_image_surface_get_height(from);
    if (w < 2 || h < 2) return nullptr;
    cairo_surface_t* half = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, (w + 1) / 2, (h + 1) / 2);
    if (cairo_surface_status(half) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(half);
        return nullptr;
    }
    cairo_t* cr = cairo_create(half);
    cairo_scale(cr, 0.5, 0.5);
    cairo_set_source_surface(cr, from, 0, 0);
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    return half;
}

// A file larger than this is no picture the module draws (a document page is a few megabytes).
constexpr long long kMaxFileBytes = 64ll << 20;
// Progressive JPEG can be built to take thousands of scans, each a pass over the whole picture.
constexpr int kMaxJpegScans = 200;

constexpr uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr uint8_t kJpegStart[3] = {0xff, 0xd8, 0xff};
// The IHDR chunk that must follow the signature: its length (13), type, then width and height.
constexpr size_t kPngIhdrWidth = 16, kPngIhdrEnd = 24;

bool size_allowed(int64_t w, int64_t h) {
    return w > 0 && h > 0 && w <= kImageMaxSide && h <= kImageMaxSide && w * h <= kImageMaxPixels;
}

uint32_t be32(const uint8_t* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }

Image wrap(cairo_surface_t* surface) {
    if (!surface) return nullptr;
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    ++g_live_images;
    auto* rec = new ImageRec;
    rec->surface = surface;
    return rec;
}

struct Cursor {
    const uint8_t* p;
    size_t left;
};

cairo_status_t read_png_bytes(void* closure, unsigned char* out, unsigned int length) {
    auto* c = static_cast<Cursor*>(closure);
    if (length > c->left) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(out, c->p, length);
    c->p += length;
    c->left -= length;
    return CAIRO_STATUS_SUCCESS;
}

cairo_surface_t* decode_png(const uint8_t* data, size_t size) {
    // The decoder allocates the whole picture from the header's size before it reads a row: check it first.
    if (size < kPngIhdrEnd || std::memcmp(data + 12, "IHDR", 4) != 0) return nullptr;
    if (!size_allowed(be32(data + kPngIhdrWidth), be32(data + kPngIhdrWidth + 4))) return nullptr;
    Cursor cursor{data, size};
    cairo_surface_t* png = cairo_image_surface_create_from_png_stream(read_png_bytes, &cursor);
    if (cairo_surface_status(png) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(png);
        return nullptr;
    }
    const int32_t w = cairo_image_surface_get_width(png), h = cairo_image_surface_get_height(png);
    if (cairo_image_surface_get_format(png) == CAIRO_FORMAT_ARGB32) return png;
    cairo_surface_t* argb = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    if (cairo_surface_status(argb) == CAIRO_STATUS_SUCCESS) copy_pixels(argb, png);
    cairo_surface_destroy(png);
    return argb;
}

struct JpegError {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
};

[[noreturn]] void jpeg_fail(j_common_ptr cinfo) { std::longjmp(reinterpret_cast<JpegError*>(cinfo->err)->jump, 1); }
void jpeg_quiet(j_common_ptr) {}

void jpeg_scan_limit(j_common_ptr cinfo) {
    auto* d = reinterpret_cast<j_decompress_ptr>(cinfo);
    if (d->input_scan_number > kMaxJpegScans) jpeg_fail(cinfo);
}

// Nothing with a destructor lives in this frame: a decoding error leaves it by longjmp.
cairo_surface_t* decode_jpeg(const uint8_t* data, size_t size) {
    jpeg_decompress_struct cinfo;
    JpegError err;
    jpeg_progress_mgr progress;
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = jpeg_fail;
    err.mgr.output_message = jpeg_quiet;
    cairo_surface_t* volatile surface = nullptr;
    cinfo.mem = nullptr;   // what the destroy tests when creation itself failed
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        if (surface) cairo_surface_destroy(surface);
        return nullptr;
    }
    jpeg_create_decompress(&cinfo);
    progress.progress_monitor = jpeg_scan_limit;
    cinfo.progress = &progress;
    jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
    jpeg_read_header(&cinfo, TRUE);
    if (!size_allowed(cinfo.image_width, cinfo.image_height)) jpeg_fail(reinterpret_cast<j_common_ptr>(&cinfo));
    // Byte order B, G, R, A is cairo's ARGB32 on this little-endian machine; the alpha comes out opaque.
    cinfo.out_color_space = JCS_EXT_BGRA;
    jpeg_start_decompress(&cinfo);
    surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(cinfo.output_width), int(cinfo.output_height));
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) jpeg_fail(reinterpret_cast<j_common_ptr>(&cinfo));
    unsigned char* pixels = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = pixels + size_t(cinfo.output_scanline) * size_t(stride);
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    cairo_surface_mark_dirty(surface);
    return surface;
}

bool finite_box(float x, float y, float w, float h) {
    return std::isfinite(x) && std::isfinite(y) && std::isfinite(w) && std::isfinite(h) && w > 0.0f && h > 0.0f;
}

}  // namespace

Image image_from_memory(const uint8_t* data, size_t size) {
    if (!data) return nullptr;
    if (size >= sizeof kPngSignature && std::memcmp(data, kPngSignature, sizeof kPngSignature) == 0)
        return wrap(decode_png(data, size));
    if (size >= sizeof kJpegStart && std::memcmp(data, kJpegStart, sizeof kJpegStart) == 0)
        return wrap(decode_jpeg(data, size));
    return nullptr;
}

Image image_from_file(const char* windows_path) {
    if (!windows_path || !*windows_path) return nullptr;
    const int handle = open_read_handle(windows_path);
    if (handle == kNoFile) return nullptr;
    std::string bytes;
    char chunk[1 << 16];
    long long offset = 0;
    for (;;) {
        const long n = read_at(handle, chunk, sizeof chunk, offset);
        if (n <= 0 || offset + n > kMaxFileBytes) {
            if (n != 0) bytes.clear();
            break;
        }
        bytes.append(chunk, size_t(n));
        offset += n;
    }
    close_read_handle(handle);
    return image_from_memory(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

int32_t image_width(Image image) { return image ? cairo_image_surface_get_width(image->surface) : 0; }
int32_t image_height(Image image) { return image ? cairo_image_surface_get_height(image->surface) : 0; }

bool draw_image(Graphics g, Image image, float x, float y, float w, float h) {
    return draw_image_part(g, image, x, y, w, h, 0.0f, 0.0f, float(image_width(image)), float(image_height(image)),
                           1.0f);
}

bool draw_image_part(Graphics g, Image image, float x, float y, float w, float h, float sx, float sy, float sw,
                     float sh, float alpha) {
    const bool ok = g && image && finite_box(x, y, w, h) && finite_box(sx, sy, sw, sh) && std::isfinite(alpha);
    if (DrawRecord* r = record(g ? g->dc : nullptr, "image", ok)) {
        for (PointF p : {PointF{x, y}, PointF{x + w, y}, PointF{x + w, y + h}, PointF{x, y + h}})
            r->points.push_back(transform_point(g, p));
        const float shown = std::isfinite(alpha) ? std::fmin(std::fmax(alpha, 0.0f), 1.0f) : 0.0f;
        r->argb = uint32_t(std::lround(shown * 255.0f)) << 24 | 0xffffffu;   // white at the opacity drawn
    }
    if (!ok) return false;
    const double iw = image_width(image), ih = image_height(image);
    // The part of the asked rectangle that lies on the picture, in picture pixels.
    const double x0 = std::fmax(sx, 0.0), y0 = std::fmax(sy, 0.0);
    const double x1 = std::fmin(double(sx) + sw, iw), y1 = std::fmin(double(sy) + sh, ih);
    const double a = std::fmin(std::fmax(double(alpha), 0.0), 1.0);
    if (x1 <= x0 || y1 <= y0 || a <= 0.0) return true;
    apply_state(g);
    cairo_t* cr = g->cr;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, w / double(sw), h / double(sh));
    cairo_translate(cr, -double(sx), -double(sy));
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    cairo_clip(cr);
    // One picture pixel's size on the device, whatever the rotation: each halving doubles it.
    double ux = 1.0, uy = 0.0, vx = 0.0, vy = 1.0;
    cairo_user_to_device_distance(cr, &ux, &uy);
    cairo_user_to_device_distance(cr, &vx, &vy);
    const double shrink = std::fmin(std::hypot(ux, uy), std::hypot(vx, vy));
    cairo_surface_t* source = image->surface;
    double factor = 1.0;
    {
        std::lock_guard<std::mutex> lock(image->halves_lock);
        for (size_t level = 0; shrink * factor < kHalvingShrink; ++level) {
            cairo_surface_t* half = level < image->halves.size() ? image->halves[level] : halved(source);
            if (!half) break;
            if (level == image->halves.size()) image->halves.push_back(half);
            source = half;
            factor *= 2.0;
        }
    }
    cairo_scale(cr, factor, factor);
    cairo_set_source_surface(cr, source, 0, 0);
    // Edge pixels repeat outward, so that a scaled picture's border is not blended with transparency.
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint_with_alpha(cr, a);
    cairo_restore(cr);
    return cairo_status(cr) == CAIRO_STATUS_SUCCESS;
}

void image_delete(Image image) {
    if (!image) return;
    for (cairo_surface_t* half : image->halves) cairo_surface_destroy(half);
    cairo_surface_destroy(image->surface);
    delete image;
    --g_live_images;
}

int32_t live_image_count() { return g_live_images.load(); }

}  // namespace plat::gfx
