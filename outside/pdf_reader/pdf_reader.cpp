// The add-on's PDF reader, as the EFB binds it from the gauges folder: the page count, the outline written as
// the bookmark file, and one page rendered into a JPEG picture about 1000 pixels wide. Poppler parses and
// draws the page through Cairo; libjpeg writes the picture. Paths are the file system's own.
#include <cairo.h>
#include <poppler.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include <jpeglib.h>   // after the standard headers, whose FILE and size_t it uses

#define PDF_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

constexpr double kPictureWidth = 1000.0;
constexpr int kJpegQuality = 85;
constexpr int kOutlineDepthMax = 32;   // a deeper outline is cut: its keys would outgrow the reader's fields
constexpr int kOutlineSiblingsMax = 256;

struct DocumentCloser {
    void operator()(PopplerDocument* d) const { g_object_unref(d); }
};
using Document = std::unique_ptr<PopplerDocument, DocumentCloser>;

Document open(const char* pdf_path) {
    if (!pdf_path || !*pdf_path) return nullptr;
    gchar* uri = g_filename_to_uri(pdf_path, nullptr, nullptr);
    if (!uri) return nullptr;
    PopplerDocument* d = poppler_document_new_from_file(uri, nullptr, nullptr);
    g_free(uri);
    return Document(d);
}

// Written beside the target and renamed over it, so that a reader never sees half a file.
bool write_whole(const std::string& path, const std::string& bytes) {
    const std::string temp = path + ".part";
    FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    if (std::fclose(f) != 0 || !ok || std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

// A title as one INI value: line breaks and the format's own brackets would split or end it.
std::string ini_value(const char* title) {
    std::string v = title ? title : "";
    for (char& c : v)
        if (c == '\r' || c == '\n' || c == '\0') c = ' ';
    return v;
}

int destination_page(PopplerDocument* doc, PopplerAction* action) {
    if (!action || action->type != POPPLER_ACTION_GOTO_DEST) return 0;
    PopplerDest* dest = action->goto_dest.dest;
    if (!dest) return 0;
    if (dest->type != POPPLER_DEST_NAMED) return dest->page_num;
    PopplerDest* named = poppler_document_find_dest(doc, dest->named_dest);
    const int page = named ? named->page_num : 0;
    if (named) poppler_dest_free(named);
    return page;
}

void write_level(PopplerDocument* doc, PopplerIndexIter* it, const std::string& key, int depth, std::string& out) {
    int i = 0;
    do {
        PopplerAction* action = poppler_index_iter_get_action(it);
        const std::string mine = key + "." + std::to_string(i);
        out += "[" + mine + "]\nText=" + ini_value(action ? action->any.title : nullptr) +
               "\nPage=" + std::to_string(destination_page(doc, action)) + "\n\n";
        if (action) poppler_action_free(action);
        PopplerIndexIter* child = poppler_index_iter_get_child(it);
        if (child) {
            if (depth + 1 < kOutlineDepthMax) write_level(doc, child, mine, depth + 1, out);
            poppler_index_iter_free(child);
        }
    } while (++i < kOutlineSiblingsMax && poppler_index_iter_next(it));
}

bool write_jpeg(const std::string& path, const unsigned char* data, int width, int height, int stride) {
    const std::string temp = path + ".part";
    FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) return false;
    jpeg_compress_struct c{};
    jpeg_error_mgr err{};
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    jpeg_stdio_dest(&c, f);
    c.image_width = JDIMENSION(width);
    c.image_height = JDIMENSION(height);
    c.input_components = 3;
    c.in_color_space = JCS_RGB;
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, kJpegQuality, TRUE);
    jpeg_start_compress(&c, TRUE);
    std::unique_ptr<unsigned char[]> row(new unsigned char[size_t(width) * 3]);
    while (c.next_scanline < c.image_height) {
        const auto* px = reinterpret_cast<const uint32_t*>(data + size_t(c.next_scanline) * size_t(stride));
        for (int x = 0; x < width; ++x) {
            row[size_t(x) * 3] = uint8_t(px[x] >> 16);
            row[size_t(x) * 3 + 1] = uint8_t(px[x] >> 8);
            row[size_t(x) * 3 + 2] = uint8_t(px[x]);
        }
        JSAMPROW rows[] = {row.get()};
        jpeg_write_scanlines(&c, rows, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    const bool ok = std::fclose(f) == 0;
    if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

}  // namespace

PDF_EXPORT int32_t GetPdfTotalPage(const char* pdf_path) {
    Document doc = open(pdf_path);
    return doc ? poppler_document_get_n_pages(doc.get()) : 0;
}

PDF_EXPORT int32_t GetPdfIndex(const char* pdf_path, const char* bookmark_path) {
    if (!bookmark_path || !*bookmark_path) return -1;
    Document doc = open(pdf_path);
    if (!doc) return -1;
    std::string out;
    PopplerIndexIter* it = poppler_index_iter_new(doc.get());
    if (it) {
        write_level(doc.get(), it, "Index", 0, out);
        poppler_index_iter_free(it);
    }
    if (out.empty()) out = "[Index.None]\n";
    return write_whole(bookmark_path, out) ? 0 : -1;
}

PDF_EXPORT int32_t GetPdfDocument(const char* pdf_path, uint32_t page_number, const char* image_path) {
    if (!image_path || !*image_path || page_number < 1) return -1;
    Document doc = open(pdf_path);
    if (!doc || page_number > uint32_t(poppler_document_get_n_pages(doc.get()))) return -1;
    PopplerPage* page = poppler_document_get_page(doc.get(), int(page_number - 1));
    if (!page) return -1;
    double w = 0, h = 0;
    poppler_page_get_size(page, &w, &h);
    if (!(w > 0) || !(h > 0) || !std::isfinite(w) || !std::isfinite(h)) {
        g_object_unref(page);
        return -1;
    }
    const double scale = kPictureWidth / w;
    const int pw = int(std::lround(kPictureWidth)), ph = std::max(1, int(std::lround(h * scale)));
    if (ph > 20000) {   // a page many times taller than wide: no picture the EFB could show
        g_object_unref(page);
        return -1;
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, pw, ph);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_scale(cr, scale, scale);
    poppler_page_render(page, cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    const bool ok = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS &&
                    write_jpeg(image_path, cairo_image_surface_get_data(surface), pw, ph,
                               cairo_image_surface_get_stride(surface));
    cairo_surface_destroy(surface);
    g_object_unref(page);
    return ok ? 0 : -1;
}
