// Fonts and text: faces from font files through FreeType, installed families through fontconfig.
#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SFNT_NAMES_H
#include FT_TRUETYPE_IDS_H

#include <algorithm>
#include <cmath>
#include <mutex>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/gfx_shapes.h"
#include "platform/diag.h"
#include "platform/paths.h"

namespace plat::gfx {

struct FontFamilyRec {
    cairo_font_face_t* cairo_face;
    std::string name;
};

struct FontRec {
    cairo_font_face_t* cairo_face;   // a reference of its own
    std::string family;
    float size;
};

namespace {

std::mutex g_ft_mutex;   // FreeType's library object is not safe for concurrent face loading
FT_Library g_ft = nullptr;

// Family name record (id 1) of the file, Windows Unicode first, then Macintosh Roman.
std::string sfnt_family_name(FT_Face face) {
    std::string mac;
    FT_UInt n = FT_Get_Sfnt_Name_Count(face);
    for (FT_UInt i = 0; i < n; ++i) {
        FT_SfntName rec;
        if (FT_Get_Sfnt_Name(face, i, &rec) || rec.name_id != TT_NAME_ID_FONT_FAMILY) continue;
        if (rec.platform_id == TT_PLATFORM_MICROSOFT) {
            std::string out;
            for (FT_UInt k = 0; k + 1 < rec.string_len; k += 2) {
                unsigned c = (unsigned(rec.string[k]) << 8) | rec.string[k + 1];
                out.push_back(c < 0x80 ? char(c) : '?');
            }
            return out;
        }
        if (rec.platform_id == TT_PLATFORM_MACINTOSH && mac.empty())
            mac.assign(reinterpret_cast<const char*>(rec.string), rec.string_len);
    }
    if (!mac.empty()) return mac;
    return face->family_name ? face->family_name : "";
}

void release_face(void* face) {
    std::lock_guard<std::mutex> lock(g_ft_mutex);
    FT_Done_Face(static_cast<FT_Face>(face));
}

FontFamily family_from_pattern(FcPattern* wanted, const char* exact_name) {
    FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, wanted, &result);
    FcPatternDestroy(wanted);
    if (!match) return nullptr;
    FcChar8* family = nullptr;
    FcPatternGetString(match, FC_FAMILY, 0, &family);
    std::string name = family ? reinterpret_cast<const char*>(family) : "";
    if (exact_name && name != exact_name) {
        FcPatternDestroy(match);
        return nullptr;
    }
    cairo_font_face_t* cf = cairo_ft_font_face_create_for_pattern(match);
    FcPatternDestroy(match);
    if (cairo_font_face_status(cf) != CAIRO_STATUS_SUCCESS) {
        cairo_font_face_destroy(cf);
        return nullptr;
    }
    return new FontFamilyRec{cf, name};
}

}  // namespace

FontFamily font_family_from_file(const char* windows_path) {
    if (!windows_path) return nullptr;
    std::string path = native_path(windows_path);
    std::lock_guard<std::mutex> lock(g_ft_mutex);
    if (!g_ft && FT_Init_FreeType(&g_ft)) return nullptr;
    FT_Face face = nullptr;
    if (FT_New_Face(g_ft, path.c_str(), 0, &face)) {
        report_bad_file(windows_path, file_exists(windows_path) ? "not a font file" : "missing");
        return nullptr;
    }
    cairo_font_face_t* cf = cairo_ft_font_face_create_for_ft_face(face, 0);
    // Fonts made from the family hold references to the cairo face; the FreeType face goes with the last.
    static const cairo_user_data_key_t key{};
    if (cairo_font_face_status(cf) != CAIRO_STATUS_SUCCESS ||
        cairo_font_face_set_user_data(cf, &key, face, release_face) != CAIRO_STATUS_SUCCESS) {
        cairo_font_face_destroy(cf);
        FT_Done_Face(face);
        return nullptr;
    }
    return new FontFamilyRec{cf, sfnt_family_name(face)};
}

FontFamily font_family_installed(const char* name) {
    if (!name || !*name) return nullptr;
    FcPattern* p = FcPatternCreate();
    FcPatternAddString(p, FC_FAMILY, reinterpret_cast<const FcChar8*>(name));
    return family_from_pattern(p, name);
}

FontFamily font_family_generic_sans() {
    // The match reads the font configuration (milliseconds); renderers fall back to it for every font they make
    // when a private family is missing, so it is made once and shared.
    static std::mutex mutex;
    static FontFamily shared = nullptr;
    std::lock_guard<std::mutex> lock(mutex);
    if (!shared) {
        FcPattern* p = FcPatternCreate();
        FcPatternAddString(p, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
        shared = family_from_pattern(p, nullptr);
        if (!shared) return nullptr;
    }
    return new FontFamilyRec{cairo_font_face_reference(shared->cairo_face), shared->name};
}

void font_family_delete(FontFamily family) {
    if (!family) return;
    cairo_font_face_destroy(family->cairo_face);
    delete family;
}

std::string font_family_name(FontFamily family) { return family ? family->name : std::string(); }

Font font_create(FontFamily family, float em_pixels) {
    if (!family || !std::isfinite(em_pixels) || em_pixels <= 0.0f) return nullptr;
    return new FontRec{cairo_font_face_reference(family->cairo_face), family->name, em_pixels};
}

void font_delete(Font font) {
    if (!font) return;
    cairo_font_face_destroy(font->cairo_face);
    delete font;
}

namespace {

// The module's texts are 8-bit (the degree sign is 0xB0); cairo wants UTF-8 and would stop drawing on a
// context that was given anything else.
std::string to_utf8(const char* text) {
    std::string out;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
        if (*p < 0x80) {
            out.push_back(char(*p));
        } else {
            out.push_back(char(0xC0 | (*p >> 6)));
            out.push_back(char(0x80 | (*p & 0x3F)));
        }
    }
    return out;
}

void select_font(cairo_t* cr, Font font) {
    cairo_set_font_face(cr, font->cairo_face);
    cairo_set_font_size(cr, font->size);
}

// Left edge and baseline of a text `width` wide for an anchor at (x, y), in world units.
PointF text_origin(const cairo_font_extents_t& fe, double width, float x, float y, int32_t align) {
    double h = fe.ascent + fe.descent;
    double left = x - width * (align % 3) / 2.0;
    double top = y - h * (align / 3) / 2.0;
    return PointF{float(left), float(top + fe.ascent)};
}

// ---- Glyph runs ------------------------------------------------------------------------------------
// Turning a text into glyphs (a character lookup in the face for each), twice, and measuring it took a
// third of each text's time, and the displays draw the same few hundred texts every frame. A run is what
// cairo's own text drawing computes from a text in one scaled font: the glyphs and each one's advance.
// Placed from the same origin with the advances added in the same order, the glyphs land where cairo's
// text drawing puts them, to the bit. A scaled font stands for its face, size, transform and options, and
// a run holds a reference to it, so the font cannot go and another take its address while the run is kept.
//
// Only axis-aligned transforms are kept: a rotated text turns with the aircraft, so every frame would
// bring new scaled fonts to pin and runs that are never drawn again.

constexpr size_t kRunMaxBytes = 64;          // longer texts are turned into glyphs each time
constexpr size_t kRunsPerGeneration = 2048;  // the two generations hold at most twice this

struct RunGlyph {
    unsigned long index;
    double x_advance, y_advance;
};

struct ScaledFontRef {
    cairo_scaled_font_t* font;
    explicit ScaledFontRef(cairo_scaled_font_t* f) : font(cairo_scaled_font_reference(f)) {}
    ScaledFontRef(ScaledFontRef&& o) noexcept : font(o.font) { o.font = nullptr; }
    ScaledFontRef(const ScaledFontRef&) = delete;
    ScaledFontRef& operator=(const ScaledFontRef&) = delete;
    ScaledFontRef& operator=(ScaledFontRef&&) = delete;
    ~ScaledFontRef() {
        if (font) cairo_scaled_font_destroy(font);
    }
};

struct RunKey {
    cairo_scaled_font_t* font;
    std::string text;
};
struct RunKeyView {
    cairo_scaled_font_t* font;
    std::string_view text;
};

struct Run {
    ScaledFontRef hold;
    std::vector<RunGlyph> glyphs;
    double width;   // as cairo measures the text: the advances summed from 0 in order
};

struct RunKeyHash {
    using is_transparent = void;
    size_t operator()(const RunKeyView& k) const {
        return std::hash<std::string_view>()(k.text) ^ (std::hash<const void*>()(k.font) * 0x9E3779B97F4A7C15ull);
    }
    size_t operator()(const RunKey& k) const { return (*this)(RunKeyView{k.font, k.text}); }
};
struct RunKeyEqual {
    using is_transparent = void;
    static RunKeyView view(const RunKey& k) { return RunKeyView{k.font, k.text}; }
    static RunKeyView view(const RunKeyView& k) { return k; }
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
        RunKeyView x = view(a), y = view(b);
        return x.font == y.font && x.text == y.text;
    }
};

using RunMap = std::unordered_map<RunKey, Run, RunKeyHash, RunKeyEqual>;

// What a caller takes out of the cache.
struct RunCopy {
    RunGlyph glyphs[kRunMaxBytes];
    int count;
    double width;
};

// Shared by every thread that draws or measures; runs are copied out under the lock. Two generations: a run
// found in the older one moves to the newer; when the newer is full the older is dropped, and its runs
// release their fonts after the lock is given back.
class RunCache {
public:
    bool find(cairo_scaled_font_t* font, std::string_view text, RunCopy* out) {
        RunMap retired;
        std::lock_guard<std::mutex> lock(mutex_);
        const RunKeyView key{font, text};
        auto it = current_.find(key);
        if (it == current_.end()) {
            auto old = previous_.find(key);
            if (old == previous_.end()) return false;
            auto node = previous_.extract(old);
            if (current_.size() >= kRunsPerGeneration) retired = rotate();
            it = current_.insert(std::move(node)).position;
        }
        const Run& run = it->second;
        out->count = int(run.glyphs.size());
        std::copy(run.glyphs.begin(), run.glyphs.end(), out->glyphs);
        out->width = run.width;
        return true;
    }

    void insert(cairo_scaled_font_t* font, std::string_view text, std::vector<RunGlyph> glyphs, double width) {
        RunMap retired;
        std::lock_guard<std::mutex> lock(mutex_);
        const RunKeyView key{font, text};
        if (current_.find(key) != current_.end()) return;
        if (auto old = previous_.find(key); old != previous_.end()) previous_.erase(old);
        if (current_.size() >= kRunsPerGeneration) retired = rotate();
        current_.emplace(RunKey{font, std::string(text)}, Run{ScaledFontRef(font), std::move(glyphs), width});
    }

private:
    RunMap rotate() {
        RunMap retired = std::move(previous_);
        previous_ = std::move(current_);
        current_ = RunMap();
        return retired;
    }

    std::mutex mutex_;
    RunMap current_, previous_;
};

// Never destroyed: a thread may still draw while the program's statics go.
RunCache& run_cache() {
    static RunCache* cache = new RunCache;
    return *cache;
}

bool keeps_runs(cairo_scaled_font_t* font, size_t bytes) {
    if (bytes > kRunMaxBytes || cairo_scaled_font_status(font) != CAIRO_STATUS_SUCCESS) return false;
    cairo_matrix_t ctm;
    cairo_scaled_font_get_ctm(font, &ctm);
    return ctm.xy == 0.0 && ctm.yx == 0.0;
}

// The run as cairo's text drawing makes it: the glyphs, each one's advance, and the width its extents give.
bool make_run(cairo_scaled_font_t* font, const std::string& utf8, RunCopy* out) {
    cairo_glyph_t* glyphs = nullptr;
    int count = 0;
    if (cairo_scaled_font_text_to_glyphs(font, 0.0, 0.0, utf8.data(), int(utf8.size()), &glyphs, &count, nullptr,
                                         nullptr, nullptr) != CAIRO_STATUS_SUCCESS)
        return false;
    bool ok = count <= int(kRunMaxBytes);
    double x = 0.0;
    for (int i = 0; ok && i < count; ++i) {
        cairo_glyph_t one{glyphs[i].index, 0.0, 0.0};
        cairo_text_extents_t e;
        cairo_scaled_font_glyph_extents(font, &one, 1, &e);
        out->glyphs[i] = RunGlyph{glyphs[i].index, e.x_advance, e.y_advance};
        x += e.x_advance;
    }
    cairo_glyph_free(glyphs);
    if (!ok || cairo_scaled_font_status(font) != CAIRO_STATUS_SUCCESS) return false;
    out->count = count;
    out->width = x;
    run_cache().insert(font, utf8, std::vector<RunGlyph>(out->glyphs, out->glyphs + count), x);
    return true;
}

// The held run of the text in the context's font, or a new one kept for next time; false when the text is
// not kept (too long, turned, or the font failed).
bool run_of(cairo_t* cr, const std::string& utf8, RunCopy* out) {
    cairo_scaled_font_t* font = cairo_get_scaled_font(cr);
    if (!keeps_runs(font, utf8.size())) return false;
    return run_cache().find(font, utf8, out) || make_run(font, utf8, out);
}

// The width of the text in the context's font, as cairo's text extents give it.
double text_width(cairo_t* cr, const std::string& utf8, const RunCopy* run) {
    if (run) return run->width;
    cairo_text_extents_t te;
    cairo_text_extents(cr, utf8.c_str(), &te);
    return te.x_advance;
}

// `recorded` is what the recording keeps of the text, as the caller gave it.
bool draw_utf8(Graphics g, const std::string& utf8, const char* recorded, Font font, float x, float y,
               int32_t align, Brush brush) {
    bool ok = g && recorded && font && brush && std::isfinite(x) && std::isfinite(y) && align >= 0 && align <= 8;
    DrawRecord* r = record(g ? g->dc : nullptr, "text", ok);
    if (r) {
        r->points.push_back(transform_point(g, PointF{x, y}));
        r->argb = brush_colour(brush);
        if (font) r->font_family = font->family, r->font_size = font->size;
        r->align = align;
        if (recorded) r->text = recorded;
    }
    if (!ok) return false;
    apply_state(g);
    cairo_t* cr = g->cr;
    select_font(cr, font);
    RunCopy run;
    const bool held = run_of(cr, utf8, &run);
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    PointF o = text_origin(fe, text_width(cr, utf8, held ? &run : nullptr), x, y, align);
    cairo_move_to(cr, o.x, o.y);
    set_brush_source(cr, brush);
    if (!held) {
        cairo_show_text(cr, utf8.c_str());
        return cairo_status(cr) == CAIRO_STATUS_SUCCESS;
    }
    // The origin cairo's text drawing starts from: the point as the path keeps it, back in world units.
    double gx, gy;
    cairo_get_current_point(cr, &gx, &gy);
    cairo_glyph_t glyphs[kRunMaxBytes];
    for (int i = 0; i < run.count; ++i) {
        glyphs[i] = cairo_glyph_t{run.glyphs[i].index, gx, gy};
        gx += run.glyphs[i].x_advance;
        gy += run.glyphs[i].y_advance;
    }
    if (run.count > 0) cairo_show_glyphs(cr, glyphs, run.count);
    return cairo_status(cr) == CAIRO_STATUS_SUCCESS;
}

// UTF-16 as the wide-text calls take it; a lone surrogate becomes U+FFFD.
std::string utf16_to_utf8(const char16_t* text) {
    std::string out;
    for (const char16_t* p = text; *p; ++p) {
        uint32_t c = *p;
        if (c >= 0xD800 && c <= 0xDBFF && p[1] >= 0xDC00 && p[1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (uint32_t(p[1]) - 0xDC00);
            ++p;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        if (c < 0x80) {
            out.push_back(char(c));
        } else if (c < 0x800) {
            out.push_back(char(0xC0 | (c >> 6)));
            out.push_back(char(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(char(0xE0 | (c >> 12)));
            out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(char(0x80 | (c & 0x3F)));
        } else {
            out.push_back(char(0xF0 | (c >> 18)));
            out.push_back(char(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(char(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

}  // namespace

bool draw_string(Graphics g, const char* text, Font font, float x, float y, int32_t align, Brush brush) {
    std::string utf8 = text ? to_utf8(text) : std::string();
    return draw_utf8(g, utf8, text, font, x, y, align, brush);
}

bool draw_string_utf16(Graphics g, const char16_t* text, Font font, float x, float y, int32_t align, Brush brush) {
    std::string utf8 = text ? utf16_to_utf8(text) : std::string();
    return draw_utf8(g, utf8, text ? utf8.c_str() : nullptr, font, x, y, align, brush);
}

SizeF measure_string(Graphics g, const char* text, Font font) {
    if (!g || !text || !font) return SizeF{0, 0};
    ensure_usable(g);
    cairo_t* cr = g->cr;
    cairo_save(cr);
    cairo_identity_matrix(cr);
    // A point left by an earlier drawing would move where cairo measures from.
    cairo_new_path(cr);
    select_font(cr, font);
    const std::string utf8 = to_utf8(text);
    RunCopy run;
    const bool held = run_of(cr, utf8, &run);
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    const double width = text_width(cr, utf8, held ? &run : nullptr);
    cairo_restore(cr);
    return SizeF{float(width), float(fe.ascent + fe.descent)};
}

}  // namespace plat::gfx
