// Fonts and text: faces from font files through FreeType, installed families through fontconfig.
#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SFNT_NAMES_H
#include FT_TRUETYPE_IDS_H
#include FT_DRIVER_H
#include FT_MODULE_H

#include <emmintrin.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/gfx_shape_cache.h"
#include "platform/gfx_shapes.h"
#include "platform/diag.h"
#include "platform/gfx_internal.h"
#include "platform/paths.h"

namespace plat::gfx {

// A font file's bytes, read once: the face reads these, whatever the file holds later.
using FontBytes = std::shared_ptr<const std::vector<FT_Byte>>;

struct FontFamilyRec {
    cairo_font_face_t* cairo_face;
    std::string name;
    bool from_config;   // matched through fontconfig's configuration
};

struct FontRec {
    cairo_font_face_t* cairo_face;   // a reference of its own
    std::string family;
    float size;
    bool from_config;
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

// What a cairo face made from a FreeType face holds until its last reference goes.
struct HeldFace {
    FT_Face face;
    FontBytes bytes;
};

void release_face(void* held) {
    std::unique_ptr<HeldFace> h(static_cast<HeldFace*>(held));
    std::lock_guard<std::mutex> lock(g_ft_mutex);
    FT_Done_Face(h->face);
}

// ---- Steady sizes ---------------------------------------------------------------------------------------
// cairo sets the face's size again for each scaled font it loads a glyph of, and a TrueType face then runs its
// size program again (some 30 us here, where loading a glyph takes 1): a text turned to a new angle each frame
// is a new scaled font at the size the face already has. The faces are opened on a copy of FreeType's own
// TrueType driver that passes on only a size request that differs from the last one the size object took;
// everything else is the driver's own. FreeType keeps the driver class out of its public headers: this is its
// layout, unchanged since FreeType 2.2, and the copy is made only when the module it is taken from looks as
// that layout says.

struct DriverClass {
    FT_Module_Class root;
    FT_Long face_object_size, size_object_size, slot_object_size;
    void *init_face, *done_face, *init_size, *done_size, *init_slot, *done_slot;
    void *load_glyph, *get_kerning, *attach_file, *get_advances;
    FT_Error (*request_size)(FT_Size size, FT_Size_Request request);
    void* select_size;
};

constexpr const char* kSteadyDriverName = "truetype-steady-size";
DriverClass g_steady_class;
FT_Error (*g_truetype_request_size)(FT_Size, FT_Size_Request) = nullptr;
FT_Module g_steady_driver = nullptr;
bool g_steady_tried = false;

bool same_request(const FT_Size_RequestRec& a, const FT_Size_RequestRec& b) {
    return a.type == b.type && a.width == b.width && a.height == b.height && a.horiResolution == b.horiResolution &&
           a.vertResolution == b.vertResolution;
}

void forget_request(void* size) {
    FT_Size s = static_cast<FT_Size>(size);
    delete static_cast<FT_Size_RequestRec*>(s->generic.data);
    s->generic.data = nullptr;
}

FT_Error steady_request_size(FT_Size size, FT_Size_Request request) {
    auto* last = static_cast<FT_Size_RequestRec*>(size->generic.data);
    if (last && same_request(*last, *request)) return FT_Err_Ok;
    const FT_Error error = g_truetype_request_size(size, request);
    if (error) {
        forget_request(size);
        return error;
    }
    if (!last) {
        size->generic.data = last = new FT_Size_RequestRec;
        size->generic.finalizer = forget_request;
    }
    *last = *request;
    return error;
}

// Called with g_ft_mutex held, once the library is made.
FT_Module steady_driver() {
    if (g_steady_tried) return g_steady_driver;
    g_steady_tried = true;
    FT_Module truetype = FT_Get_Module(g_ft, "truetype");
    if (!truetype) return nullptr;
    const auto* clazz = *reinterpret_cast<const DriverClass* const*>(truetype);
    if (!clazz || !(clazz->root.module_flags & FT_MODULE_FONT_DRIVER) || !clazz->root.module_name ||
        std::strcmp(clazz->root.module_name, "truetype") != 0 || clazz->root.module_size <= 0 ||
        clazz->face_object_size < FT_Long(sizeof(FT_FaceRec)) || clazz->size_object_size < FT_Long(sizeof(FT_SizeRec)) ||
        clazz->slot_object_size < FT_Long(sizeof(FT_GlyphSlotRec)) || !clazz->request_size || !clazz->load_glyph)
        return nullptr;
    g_steady_class = *clazz;
    g_steady_class.root.module_name = kSteadyDriverName;
    g_truetype_request_size = clazz->request_size;
    g_steady_class.request_size = steady_request_size;
    if (FT_Add_Module(g_ft, &g_steady_class.root)) return nullptr;
    g_steady_driver = FT_Get_Module(g_ft, kSteadyDriverName);
    // The library's properties (from the environment among others) were given to the driver it started with.
    FT_UInt version;
    if (g_steady_driver && !FT_Property_Get(g_ft, "truetype", "interpreter-version", &version))
        FT_Property_Set(g_ft, kSteadyDriverName, "interpreter-version", &version);
    return g_steady_driver;
}

// A cairo face over a new FreeType face (`*made`) on the bytes; null when either cannot be made. Called with
// g_ft_mutex held.
cairo_font_face_t* face_on_bytes(const FontBytes& bytes, FT_Face* made) {
    FT_Face face = nullptr;
    FT_Open_Args args{};
    args.flags = FT_OPEN_MEMORY | FT_OPEN_DRIVER;
    args.memory_base = bytes->data();
    args.memory_size = static_cast<FT_Long>(bytes->size());
    args.driver = steady_driver();
    // Any other kind of font file opens on the driver FreeType chooses.
    if ((!args.driver || FT_Open_Face(g_ft, &args, 0, &face)) &&
        FT_New_Memory_Face(g_ft, bytes->data(), static_cast<FT_Long>(bytes->size()), 0, &face))
        return nullptr;
    cairo_font_face_t* cf = cairo_ft_font_face_create_for_ft_face(face, 0);
    static const cairo_user_data_key_t key{};
    auto held = std::make_unique<HeldFace>(HeldFace{face, bytes});
    if (cairo_font_face_status(cf) != CAIRO_STATUS_SUCCESS ||
        cairo_font_face_set_user_data(cf, &key, held.get(), release_face) != CAIRO_STATUS_SUCCESS) {
        cairo_font_face_destroy(cf);
        FT_Done_Face(face);
        return nullptr;
    }
    held.release();
    *made = face;
    return cf;
}

FontBytes read_font_bytes(const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return nullptr;
    auto bytes = std::make_shared<std::vector<FT_Byte>>();
    FT_Byte chunk[65536];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, f)) > 0) bytes->insert(bytes->end(), chunk, chunk + got);
    const bool ok = !std::ferror(f);
    std::fclose(f);
    return ok && !bytes->empty() ? bytes : nullptr;
}

// fontconfig's configuration is loaded by the first match and kept until the last family or font made through
// it goes: then the shared fallback goes too and the configuration is released, which would otherwise stay
// allocated for the life of the process. A later match loads it again. The lock also keeps a match from
// running while the configuration is released.
std::mutex g_config_mutex;
int64_t g_config_users = 0;
FontFamilyRec* g_generic_sans = nullptr;

void config_user_added() {
    std::lock_guard<std::mutex> lock(g_config_mutex);
    ++g_config_users;
}

void config_user_gone() {
    std::lock_guard<std::mutex> lock(g_config_mutex);
    if (--g_config_users > 0) return;
    if (g_generic_sans) {
        cairo_font_face_destroy(g_generic_sans->cairo_face);
        delete g_generic_sans;
        g_generic_sans = nullptr;
    }
    FcFini();
}

// Called with g_config_mutex held.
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
    return new FontFamilyRec{cf, name, true};
}

}  // namespace

FontFamily font_family_from_file(const char* windows_path) {
    if (!windows_path) return nullptr;
    std::string path = native_path(windows_path);
    const FontBytes bytes = read_font_bytes(path);
    std::lock_guard<std::mutex> lock(g_ft_mutex);
    if (!g_ft && FT_Init_FreeType(&g_ft)) return nullptr;
    FT_Face face = nullptr;
    // Fonts made from the family hold references to the cairo face; the FreeType face goes with the last.
    cairo_font_face_t* cf = bytes ? face_on_bytes(bytes, &face) : nullptr;
    // A cut or shifted file may still open, with no glyphs, no character map or no readable family name.
    if (!cf || face->num_glyphs <= 0 || !face->charmap || sfnt_family_name(face).empty()) {
        if (cf) {
            g_ft_mutex.unlock();   // the face's release takes the lock
            cairo_font_face_destroy(cf);
            g_ft_mutex.lock();
        }
        report_bad_file(windows_path, file_exists(windows_path) ? "not a font file" : "missing");
        return nullptr;
    }
    return new FontFamilyRec{cf, sfnt_family_name(face), false};
}

FontFamily font_family_installed(const char* name) {
    if (!name || !*name) return nullptr;
    FcPattern* p = FcPatternCreate();
    FcPatternAddString(p, FC_FAMILY, reinterpret_cast<const FcChar8*>(name));
    std::lock_guard<std::mutex> lock(g_config_mutex);
    FontFamily family = family_from_pattern(p, name);
    if (family) ++g_config_users;
    return family;
}

FontFamily font_family_generic_sans() {
    // The match reads the font configuration (milliseconds); renderers fall back to it for every font they make
    // when a private family is missing, so it is made once and shared.
    std::lock_guard<std::mutex> lock(g_config_mutex);
    if (!g_generic_sans) {
        FcPattern* p = FcPatternCreate();
        FcPatternAddString(p, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
        g_generic_sans = family_from_pattern(p, nullptr);
        if (!g_generic_sans) return nullptr;
    }
    ++g_config_users;
    return new FontFamilyRec{cairo_font_face_reference(g_generic_sans->cairo_face), g_generic_sans->name, true};
}

void font_family_delete(FontFamily family) {
    if (!family) return;
    bool from_config = family->from_config;
    cairo_font_face_destroy(family->cairo_face);
    delete family;
    if (from_config) config_user_gone();
}

std::string font_family_name(FontFamily family) { return family ? family->name : std::string(); }

Font font_create(FontFamily family, float em_pixels) {
    if (!family || !std::isfinite(em_pixels) || em_pixels <= 0.0f) return nullptr;
    if (family->from_config) config_user_added();
    return new FontRec{cairo_font_face_reference(family->cairo_face), family->name, em_pixels, family->from_config};
}

void font_delete(Font font) {
    if (!font) return;
    bool from_config = font->from_config;
    cairo_font_face_destroy(font->cairo_face);
    delete font;
    if (from_config) config_user_gone();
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

// Where a text's glyphs put ink, laid from the origin 0 (user units): their extents' union. A glyph may reach
// well outside the line and the em around it.
struct Ink {
    double x0 = 0.0, y0 = 0.0, x1 = 0.0, y1 = 0.0;
    bool any = false;
    void add(double x, double y, const cairo_text_extents_t& e) {
        if (e.width <= 0.0 && e.height <= 0.0) return;
        const double ax = x + e.x_bearing, ay = y + e.y_bearing, bx = ax + e.width, by = ay + e.height;
        x0 = any ? std::fmin(x0, ax) : ax, y0 = any ? std::fmin(y0, ay) : ay;
        x1 = any ? std::fmax(x1, bx) : bx, y1 = any ? std::fmax(y1, by) : by;
        any = true;
    }
};

struct Run {
    ScaledFontRef hold;
    std::vector<RunGlyph> glyphs;
    double width;   // as cairo measures the text: the advances summed from 0 in order
    Ink ink;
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
    Ink ink;
};

void copy_out(const Run& run, RunCopy* out) {
    out->count = int(run.glyphs.size());
    std::copy(run.glyphs.begin(), run.glyphs.end(), out->glyphs);
    out->width = run.width;
    out->ink = run.ink;
}

// Two generations of kept entries: one found in the older moves to the newer; when the newer is full the older
// is dropped, handed back so that its entries release their fonts after the lock is given back.
template <class Map>
class Generations {
protected:
    Map rotate() {
        Map retired = std::move(previous_);
        previous_ = std::move(current_);
        current_ = Map();
        return retired;
    }

    std::mutex mutex_;
    Map current_, previous_;
};

// Shared by every thread that draws or measures; runs are copied out under the lock.
class RunCache : Generations<RunMap> {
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
        copy_out(it->second, out);
        return true;
    }

    void insert(cairo_scaled_font_t* font, std::string_view text, const RunCopy& run) {
        RunMap retired;
        std::lock_guard<std::mutex> lock(mutex_);
        const RunKeyView key{font, text};
        if (current_.find(key) != current_.end()) return;
        if (auto old = previous_.find(key); old != previous_.end()) previous_.erase(old);
        if (current_.size() >= kRunsPerGeneration) retired = rotate();
        current_.emplace(RunKey{font, std::string(text)},
                         Run{ScaledFontRef(font), std::vector<RunGlyph>(run.glyphs, run.glyphs + run.count), run.width,
                             run.ink});
    }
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

// The run as cairo's text drawing makes it: the glyphs, each one's advance, the width its extents give and their
// ink.
bool make_run(cairo_scaled_font_t* font, const std::string& utf8, RunCopy* out) {
    cairo_glyph_t* glyphs = nullptr;
    int count = 0;
    if (cairo_scaled_font_text_to_glyphs(font, 0.0, 0.0, utf8.data(), int(utf8.size()), &glyphs, &count, nullptr,
                                         nullptr, nullptr) != CAIRO_STATUS_SUCCESS)
        return false;
    bool ok = count <= int(kRunMaxBytes);
    double x = 0.0, y = 0.0;
    out->ink = Ink();
    for (int i = 0; ok && i < count; ++i) {
        cairo_glyph_t one{glyphs[i].index, 0.0, 0.0};
        cairo_text_extents_t e;
        cairo_scaled_font_glyph_extents(font, &one, 1, &e);
        out->glyphs[i] = RunGlyph{glyphs[i].index, e.x_advance, e.y_advance};
        out->ink.add(x, y, e);
        x += e.x_advance;
        y += e.y_advance;
    }
    cairo_glyph_free(glyphs);
    if (!ok || cairo_scaled_font_status(font) != CAIRO_STATUS_SUCCESS) return false;
    out->count = count;
    out->width = x;
    run_cache().insert(font, utf8, *out);
    return true;
}

// Each drawing thread's own copies of the runs it used: found without the shared cache's lock, which the
// threads drawing beside each other would otherwise take for every text.
constexpr size_t kThreadRunsMost = 4096;   // beyond this the thread starts again

class ThreadRuns {
public:
    bool find(cairo_scaled_font_t* font, std::string_view text, RunCopy* out) const {
        auto it = held_.find(RunKeyView{font, text});
        if (it == held_.end()) return false;
        copy_out(it->second, out);
        return true;
    }
    void keep(cairo_scaled_font_t* font, std::string_view text, const RunCopy& run) {
        if (held_.size() >= kThreadRunsMost) held_.clear();
        held_.emplace(RunKey{font, std::string(text)},
                      Run{ScaledFontRef(font), std::vector<RunGlyph>(run.glyphs, run.glyphs + run.count), run.width,
                          run.ink});
    }

private:
    RunMap held_;
};

thread_local ThreadRuns t_runs;

// The held run of the text in the scaled font, or a new one kept for next time; false when the text is not
// kept (too long, turned, or the font failed).
bool run_of(cairo_scaled_font_t* font, const std::string& utf8, RunCopy* out) {
    if (!keeps_runs(font, utf8.size())) return false;
    if (t_runs.find(font, utf8, out)) return true;
    if (!run_cache().find(font, utf8, out) && !make_run(font, utf8, out)) return false;
    t_runs.keep(font, utf8, *out);
    return true;
}

// ---- Scaled fonts held per thread -------------------------------------------------------------------
// Choosing a font on a context, and each change of its transform, makes cairo find the scaled font again in a
// map that one lock guards for every thread: the threads that draw beside each other queued there. For an
// axis-aligned text on an image surface the scaled font follows from the face, the size and the transform's
// scales alone, so each thread keeps the ones it was given and lays such texts without choosing the font on
// the context. Each held font holds its face, whose address no other face can take meanwhile.

constexpr size_t kHeldFontsMost = 256;   // beyond this the thread starts again: sizes that change every frame

class HeldFonts {
public:
    ~HeldFonts() { clear(); }
    cairo_scaled_font_t* find(cairo_font_face_t* face, double size, double xx, double yy) const {
        for (const Held& h : held_)
            if (h.face == face && h.size == size && h.xx == xx && h.yy == yy) return h.font;
        return nullptr;
    }
    void keep(cairo_font_face_t* face, double size, double xx, double yy, cairo_scaled_font_t* font) {
        if (held_.size() >= kHeldFontsMost) clear();
        held_.push_back(Held{face, size, xx, yy, cairo_scaled_font_reference(font)});
    }

private:
    struct Held {
        cairo_font_face_t* face;
        double size, xx, yy;
        cairo_scaled_font_t* font;
    };
    void clear() {
        for (const Held& h : held_) cairo_scaled_font_destroy(h.font);
        held_.clear();
    }
    std::vector<Held> held_;
};

thread_local HeldFonts t_held_fonts;

bool holds_fonts(Graphics g) {
    return g->world.xy == 0.0 && g->world.yx == 0.0 &&
           cairo_surface_get_type(cairo_get_target(g->cr)) == CAIRO_SURFACE_TYPE_IMAGE;
}

// The scaled font cairo gives the context for the font, from the thread's own when it holds it; `chosen` says
// whether the font was chosen on the context for it.
cairo_scaled_font_t* scaled_font_for(Graphics g, Font font, bool* chosen) {
    const bool holds = holds_fonts(g);
    if (holds)
        if (cairo_scaled_font_t* f = t_held_fonts.find(font->cairo_face, font->size, g->world.xx, g->world.yy)) {
            *chosen = false;
            return f;
        }
    select_font(g->cr, font);
    *chosen = true;
    cairo_scaled_font_t* f = cairo_get_scaled_font(g->cr);
    if (holds && cairo_scaled_font_status(f) == CAIRO_STATUS_SUCCESS)
        t_held_fonts.keep(font->cairo_face, font->size, g->world.xx, g->world.yy, f);
    return f;
}

// The text's width in the context's font, as cairo's text extents give it, and its ink.
struct TextExtent {
    double width;
    Ink ink;
};
TextExtent text_extent(cairo_t* cr, const std::string& utf8, const RunCopy* run) {
    if (run) return TextExtent{run->width, run->ink};
    cairo_text_extents_t te;
    cairo_text_extents(cr, utf8.c_str(), &te);
    TextExtent out{te.x_advance, Ink()};
    out.ink.add(0.0, 0.0, te);
    return out;
}

// ---- Glyph masks ------------------------------------------------------------------------------------
// cairo's text drawing spends most of its time per call (some 10 us) rather than per pixel. With a solid
// colour under a box clip of whole pixels, the glyphs are laid here instead, as cairo's image backend lays
// them: each glyph's coverage image placed at its origin rounded to whole device pixels, the images of one
// text added (saturating) into one mask, and the colour composited through the mask over the pixels with
// the compositing library's rounding. The images are cairo's own, drawn once per glyph and scaled font
// (white on a clear 8-bit surface gives the coverage itself) and kept like the runs.

constexpr size_t kMasksPerGeneration = 4096;

struct GlyphMask {
    ScaledFontRef hold;
    int32_t left, top;   // of the image, from the glyph's origin on whole pixels
    int32_t width, height;
    int32_t pitch;       // the width rounded up to four, the rows padded with no coverage
    std::vector<uint8_t> coverage;
};
using MaskPtr = std::shared_ptr<const GlyphMask>;

struct MaskKey {
    cairo_scaled_font_t* font;
    unsigned long index;
    bool operator==(const MaskKey& o) const { return font == o.font && index == o.index; }
};
struct MaskKeyHash {
    size_t operator()(const MaskKey& k) const {
        return std::hash<const void*>()(k.font) * 0x9E3779B97F4A7C15ull ^ std::hash<unsigned long>()(k.index);
    }
};
using MaskMap = std::unordered_map<MaskKey, MaskPtr, MaskKeyHash>;

// The coverage image of one glyph as cairo draws it on an image surface at a whole-pixel origin; null when
// cairo would not draw it through the same scaled font.
MaskPtr render_mask(cairo_scaled_font_t* font, unsigned long index) {
    cairo_matrix_t ctm;
    cairo_scaled_font_get_ctm(font, &ctm);
    ctm.x0 = ctm.y0 = 0.0;
    cairo_glyph_t at_zero{index, 0.0, 0.0};
    cairo_text_extents_t e;
    cairo_scaled_font_glyph_extents(font, &at_zero, 1, &e);
    double x0 = e.x_bearing, y0 = e.y_bearing, x1 = e.x_bearing + e.width, y1 = e.y_bearing + e.height;
    cairo_matrix_transform_point(&ctm, &x0, &y0);
    cairo_matrix_transform_point(&ctm, &x1, &y1);
    constexpr int32_t kPad = 3;
    const int32_t left = int32_t(std::floor(std::min(x0, x1))) - kPad, top = int32_t(std::floor(std::min(y0, y1))) - kPad;
    const int32_t w = int32_t(std::ceil(std::max(x0, x1))) + kPad - left;
    const int32_t h = int32_t(std::ceil(std::max(y0, y1))) + kPad - top;
    if (!(w > 0 && h > 0 && w <= 512 && h <= 512)) return nullptr;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
    cairo_t* cr = context_create(surface);
    cairo_set_matrix(cr, &ctm);
    cairo_set_scaled_font(cr, font);
    bool same = cairo_get_scaled_font(cr) == font;
    // The origin on the pixel (-left, -top), in the font's user units.
    cairo_matrix_t inverse = ctm;
    double ux = -left, uy = -top;
    if (cairo_matrix_invert(&inverse) != CAIRO_STATUS_SUCCESS) same = false;
    cairo_matrix_transform_point(&inverse, &ux, &uy);
    cairo_set_source_rgba(cr, 1.0, 1.0, 1.0, 1.0);
    cairo_glyph_t glyph{index, ux, uy};
    if (same) cairo_show_glyphs(cr, &glyph, 1);
    same = same && cairo_status(cr) == CAIRO_STATUS_SUCCESS;
    context_destroy(cr);
    cairo_surface_flush(surface);
    MaskPtr mask;
    if (same && cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
        // Down to the pixels it covers (none for a space).
        const uint8_t* data = cairo_image_surface_get_data(surface);
        const int32_t stride = cairo_image_surface_get_stride(surface);
        int32_t cx0 = w, cy0 = h, cx1 = 0, cy1 = 0;
        for (int32_t y = 0; y < h; ++y)
            for (int32_t x = 0; x < w; ++x)
                if (data[size_t(y) * stride + x])
                    cx0 = std::min(cx0, x), cy0 = std::min(cy0, y), cx1 = std::max(cx1, x + 1), cy1 = std::max(cy1, y + 1);
        if (cx1 <= cx0) cx0 = cy0 = cx1 = cy1 = 0;
        const int32_t cw = cx1 - cx0;
        auto m = std::make_shared<GlyphMask>(GlyphMask{ScaledFontRef(font), left + cx0, top + cy0, cw, cy1 - cy0, (cw + 3) & ~3, {}});
        m->coverage.assign(size_t(m->pitch) * m->height, 0);
        for (int32_t y = cy0; y < cy1; ++y)
            std::copy(data + size_t(y) * stride + cx0, data + size_t(y) * stride + cx1, &m->coverage[size_t(y - cy0) * m->pitch]);
        mask = std::move(m);
    }
    cairo_surface_destroy(surface);
    return mask;
}

// Shared like the run cache, in two generations; a caller keeps what it took while it draws.
class MaskCache : Generations<MaskMap> {
public:
    MaskPtr get(cairo_scaled_font_t* font, unsigned long index) {
        const MaskKey key{font, index};
        {
            MaskMap retired;
            std::lock_guard<std::mutex> lock(mutex_);
            if (auto it = current_.find(key); it != current_.end()) return it->second;
            if (auto old = previous_.find(key); old != previous_.end()) {
                MaskPtr m = old->second;
                previous_.erase(old);
                if (current_.size() >= kMasksPerGeneration) retired = rotate();
                current_.emplace(key, m);
                return m;
            }
        }
        MaskPtr m = render_mask(font, index);
        if (!m) return nullptr;
        MaskMap retired;
        std::lock_guard<std::mutex> lock(mutex_);
        if (current_.size() >= kMasksPerGeneration) retired = rotate();
        current_.emplace(key, m);
        return m;
    }
};

MaskCache& mask_cache() {
    static MaskCache* cache = new MaskCache;
    return *cache;
}

// Each drawing thread's own hold on the masks it used: found without the shared cache's lock and without
// touching the count of holders that every thread laying the same glyph would pass back and forth. What it
// hands out stays valid until the thread's next text.
constexpr size_t kThreadMasksMost = 8192;   // beyond this the thread starts again

class ThreadMasks {
public:
    void start_text() {
        if (held_.size() >= kThreadMasksMost) held_.clear();
    }
    const GlyphMask* get(cairo_scaled_font_t* font, unsigned long index) {
        const MaskKey key{font, index};
        if (auto it = held_.find(key); it != held_.end()) return it->second.get();
        MaskPtr m = mask_cache().get(font, index);
        if (!m) return nullptr;
        return held_.emplace(key, std::move(m)).first->second.get();
    }

private:
    MaskMap held_;
};

thread_local ThreadMasks t_masks;

// Eight 16-bit channels times eight others / 255, rounded as mul_un8 does.
inline __m128i mul_un8x8(__m128i x, __m128i a) {
    const __m128i t = _mm_add_epi16(_mm_mullo_epi16(x, a), _mm_set1_epi16(0x80));
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}

}  // namespace

// Like cairo's own pixel loops, unchecked by the thread checker, which would multiply the time of every text.
__attribute__((no_sanitize("thread"))) void composite_coverage(const Target& t, const uint8_t* m, int32_t m_pitch,
                                                              int32_t column, int32_t x, int32_t y, int32_t w,
                                                              int32_t h) {
    const uint32_t colour = t.colour, alpha = colour >> 24;
    const __m128i colour16 = _mm_unpacklo_epi8(_mm_set1_epi32(int32_t(colour)), _mm_setzero_si128());
    const int32_t up = (w + 3) & ~3;
    const int32_t fours = x + up <= t.right && column + up <= m_pitch ? up : w & ~3;
    m += column;
    for (int32_t row = 0; row < h; ++row, m += m_pitch) {
        uint32_t* out = t.pixels + size_t(y + row) * t.pitch + x;
        int32_t i = 0;
        for (; i < fours; i += 4) {
            uint32_t four;
            std::memcpy(&four, m + i, 4);
            if (four == 0) continue;
            __m128i* at = reinterpret_cast<__m128i*>(out + i);
            const __m128i d = _mm_loadu_si128(at);
            const __m128i cover = _mm_unpacklo_epi8(_mm_cvtsi32_si128(int32_t(four)), _mm_setzero_si128());
            // Each pixel's coverage across its four channels.
            const __m128i c4 = _mm_unpacklo_epi16(cover, cover);
            const __m128i lo_m = _mm_unpacklo_epi32(c4, c4), hi_m = _mm_unpackhi_epi32(c4, c4);
            const __m128i lo_s = mul_un8x8(colour16, lo_m), hi_s = mul_un8x8(colour16, hi_m);
            const __m128i k255 = _mm_set1_epi16(255);
            const __m128i lo_inv = _mm_sub_epi16(k255, _mm_shufflehi_epi16(_mm_shufflelo_epi16(lo_s, 0xFF), 0xFF));
            const __m128i hi_inv = _mm_sub_epi16(k255, _mm_shufflehi_epi16(_mm_shufflelo_epi16(hi_s, 0xFF), 0xFF));
            const __m128i lo = _mm_add_epi16(lo_s, mul_un8x8(_mm_unpacklo_epi8(d, _mm_setzero_si128()), lo_inv));
            const __m128i hi = _mm_add_epi16(hi_s, mul_un8x8(_mm_unpackhi_epi8(d, _mm_setzero_si128()), hi_inv));
            _mm_storeu_si128(at, _mm_packus_epi16(lo, hi));
        }
        for (; i < w; ++i) {
            if (m[i] == 0) continue;
            if (m[i] == 255 && alpha == 255) {
                out[i] = colour;
                continue;
            }
            const uint32_t s = m[i] == 255 ? colour : scale_un8x4(colour, m[i]);
            out[i] = s + scale_un8x4(out[i], 255 - (s >> 24));
        }
    }
}

namespace {

// The glyphs (world units) in the solid colour; false, with nothing drawn, when cairo must draw them.
bool lay_glyphs(Graphics g, cairo_scaled_font_t* font, const cairo_glyph_t* glyphs, int count, uint32_t argb) {
    if (!g->clip_is_box) return false;
    cairo_surface_t* surface = cairo_get_target(g->cr);
    if (cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32) return false;
    t_masks.start_text();
    const GlyphMask* masks[kRunMaxBytes];
    int32_t px[kRunMaxBytes], py[kRunMaxBytes];
    int32_t x0 = INT32_MAX, y0 = INT32_MAX, x1 = INT32_MIN, y1 = INT32_MIN;
    for (int i = 0; i < count; ++i) {
        double x = glyphs[i].x, y = glyphs[i].y;
        cairo_matrix_transform_point(&g->world, &x, &y);
        if (!(std::fabs(x) < 1e7 && std::fabs(y) < 1e7)) return false;
        masks[i] = t_masks.get(font, glyphs[i].index);
        if (!masks[i]) return false;
        px[i] = int32_t(std::floor(x + 0.5)) + masks[i]->left;
        py[i] = int32_t(std::floor(y + 0.5)) + masks[i]->top;
        x0 = std::min(x0, px[i]), y0 = std::min(y0, py[i]);
        x1 = std::max(x1, px[i] + masks[i]->width), y1 = std::max(y1, py[i] + masks[i]->height);
    }
    const int32_t sw = cairo_image_surface_get_width(surface), sh = cairo_image_surface_get_height(surface);
    const int32_t bx0 = std::max({x0, g->clip_box[0], 0}), by0 = std::max({y0, g->clip_box[1], 0});
    const int32_t bx1 = std::min({x1, g->clip_box[2], sw}), by1 = std::min({y1, g->clip_box[3], sh});
    if (count == 0 || bx1 <= bx0 || by1 <= by0) return true;
    cairo_surface_flush(surface);
    uint32_t* pixels = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface));
    const int32_t pitch = cairo_image_surface_get_stride(surface) / 4;
    const uint32_t colour = premultiplied(argb);
    const Target target{pixels, pitch, bx1, colour};
    const auto composite = [&](const uint8_t* m, int32_t m_pitch, int32_t column, int32_t x, int32_t y, int32_t w,
                               int32_t h) { composite_coverage(target, m, m_pitch, column, x, y, w, h); };
    const auto cut = [&](int i, int32_t* xa, int32_t* ya, int32_t* xb, int32_t* yb) {
        *xa = std::max(px[i], bx0), *ya = std::max(py[i], by0);
        *xb = std::min(px[i] + masks[i]->width, bx1), *yb = std::min(py[i] + masks[i]->height, by1);
        return *xa < *xb && *ya < *yb;
    };
    // Glyphs whose images do not overlap go straight onto the pixels, each on its own; that is the same as
    // through the summed mask.
    bool apart = true;
    for (int i = 0; i < count && apart; ++i)
        for (int j = i + 1; j < count && apart; ++j)
            apart = px[i] + masks[i]->width <= px[j] || px[j] + masks[j]->width <= px[i] ||
                    py[i] + masks[i]->height <= py[j] || py[j] + masks[j]->height <= py[i];
    int32_t xa, ya, xb, yb;
    if (apart) {
        for (int i = 0; i < count; ++i)
            if (cut(i, &xa, &ya, &xb, &yb))
                composite(&masks[i]->coverage[size_t(ya - py[i]) * masks[i]->pitch], masks[i]->pitch, xa - px[i], xa,
                          ya, xb - xa, yb - ya);
        cairo_surface_mark_dirty_rectangle(surface, bx0, by0, bx1 - bx0, by1 - by0);
        return true;
    }
    const int32_t w = bx1 - bx0, h = by1 - by0, sum_pitch = (w + 3) & ~3;
    thread_local std::vector<uint8_t> sum;
    sum.assign(size_t(sum_pitch) * h, 0);
    for (int i = 0; i < count; ++i) {
        if (!cut(i, &xa, &ya, &xb, &yb)) continue;
        const GlyphMask& m = *masks[i];
        for (int32_t y = ya; y < yb; ++y) {
            const uint8_t* from = &m.coverage[size_t(y - py[i]) * m.pitch + (xa - px[i])];
            uint8_t* to = &sum[size_t(y - by0) * sum_pitch + (xa - bx0)];
            for (int32_t x = 0; x < xb - xa; ++x) {
                const uint32_t v = uint32_t(to[x]) + from[x];
                to[x] = uint8_t(v > 255 ? 255 : v);
            }
        }
    }
    composite(sum.data(), sum_pitch, 0, bx0, by0, w, h);
    cairo_surface_mark_dirty_rectangle(surface, bx0, by0, w, h);
    return true;
}

struct TextDraw {
    Font font;
    const std::string* utf8;        // the text from the origin, or
    PointF origin;
    const cairo_glyph_t* glyphs;    // its glyphs placed
    int count;
};

void show_text_on(cairo_t* cr, const void* context) {
    const TextDraw& d = *static_cast<const TextDraw*>(context);
    select_font(cr, d.font);
    if (d.glyphs) {
        cairo_show_glyphs(cr, d.glyphs, d.count);
        return;
    }
    cairo_move_to(cr, d.origin.x, d.origin.y);
    cairo_show_text(cr, d.utf8->c_str());
}

// Device pixels that hold the text's glyphs: its line from the origin, with an em's room all round for
// bearings and overhangs, and wherever its ink reaches beyond that (with room for the glyphs' origins, which
// cairo puts on whole pixels).
ShapeBounds text_bounds(Graphics g, Font font, const cairo_font_extents_t& fe, PointF o, const TextExtent& extent) {
    const auto corners = [&](double xa, double ya, double xb, double yb) {
        ShapeBounds b{INFINITY, INFINITY, -INFINITY, -INFINITY};
        for (double px : {xa, xb})
            for (double py : {ya, yb}) {
                double dx = px, dy = py;
                cairo_matrix_transform_point(&g->world, &dx, &dy);
                b = ShapeBounds{std::fmin(b.x0, dx), std::fmin(b.y0, dy), std::fmax(b.x1, dx), std::fmax(b.y1, dy)};
            }
        return b;
    };
    const double pad = font->size + 2.0;
    ShapeBounds b = corners(o.x - pad, o.y - fe.ascent - pad, o.x + extent.width + pad, o.y + fe.descent + pad);
    if (const Ink& ink = extent.ink; ink.any) {
        constexpr double kRoom = 2.0;
        const ShapeBounds i = corners(o.x + ink.x0, o.y + ink.y0, o.x + ink.x1, o.y + ink.y1);
        b = ShapeBounds{std::fmin(b.x0, i.x0 - kRoom), std::fmin(b.y0, i.y0 - kRoom), std::fmax(b.x1, i.x1 + kRoom),
                        std::fmax(b.y1, i.y1 + kRoom)};
    }
    return b;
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
    bool chosen;
    cairo_scaled_font_t* const scaled_font = scaled_font_for(g, font, &chosen);
    // What cairo draws itself needs the font chosen on the context.
    const auto choose = [&] {
        if (!chosen) select_font(cr, font);
        chosen = true;
    };
    RunCopy run;
    const bool held = run_of(scaled_font, utf8, &run);
    cairo_font_extents_t fe;
    cairo_scaled_font_extents(scaled_font, &fe);
    if (!held) choose();
    const TextExtent extent = text_extent(cr, utf8, held ? &run : nullptr);
    PointF o = text_origin(fe, extent.width, x, y, align);
    cairo_move_to(cr, o.x, o.y);
    // What cairo draws for a text it lays itself: kept as coverage when the same text comes again.
    const TextDraw draw{font, &utf8, o, nullptr, 0};
    const ShapeBounds bounds = text_bounds(g, font, fe, o, extent);
    if (!held) {
        if (brush_is_solid(brush)) {
            cairo_scaled_font_t* scaled = cairo_get_scaled_font(cr);
            ShapeKey key('t');
            key.add(scaled), key.add(o), key.add_bytes(utf8.data(), utf8.size());
            if (draw_through_coverage(g, key, bounds, brush_colour(brush), Laying::kMask, show_text_on, &draw, scaled))
                return true;
        }
        set_brush_source(cr, brush);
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
    if (brush_is_solid(brush) && lay_glyphs(g, scaled_font, glyphs, run.count, brush_colour(brush))) return true;
    choose();
    if (brush_is_solid(brush) && run.count > 0) {
        cairo_scaled_font_t* scaled = cairo_get_scaled_font(cr);
        ShapeKey key('g');
        key.add(scaled), key.add_bytes(glyphs, sizeof(cairo_glyph_t) * size_t(run.count));
        const TextDraw glyph_draw{font, nullptr, o, glyphs, run.count};
        if (draw_through_coverage(g, key, bounds, brush_colour(brush), Laying::kMask, show_text_on, &glyph_draw,
                                  scaled))
            return true;
    }
    set_brush_source(cr, brush);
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

bool path_add_string(Path path, const char* text, Font font, float x, float y, int32_t align) {
    if (!path || !text || !font || !std::isfinite(x) || !std::isfinite(y) || align < 0 || align > 8) return false;
    const std::string utf8 = to_utf8(text);
    // The face's outlines as cairo takes them from FreeType, laid out on a scratch context. Its surface is
    // unbounded: on a bounded one cairo leaves out the glyphs that fall outside it.
    cairo_surface_t* scratch = cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr);
    cairo_t* cr = context_create(scratch);
    select_font(cr, font);
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    const PointF o = text_origin(fe, text_extent(cr, utf8, nullptr).width, x, y, align);
    cairo_move_to(cr, o.x, o.y);
    cairo_text_path(cr, utf8.c_str());
    cairo_path_t* outline = cairo_copy_path(cr);
    const bool ok = outline && outline->status == CAIRO_STATUS_SUCCESS;
    for (int i = 0; ok && i < outline->num_data; i += outline->data[i].header.length) {
        const cairo_path_data_t* d = &outline->data[i];
        const auto at = [d](int k) { return PointF{float(d[k].point.x), float(d[k].point.y)}; };
        switch (d->header.type) {
        case CAIRO_PATH_MOVE_TO: path->segments.push_back(Segment{kSegMove, {at(1), {}, {}}}); break;
        case CAIRO_PATH_LINE_TO: path->segments.push_back(Segment{kSegLine, {at(1), {}, {}}}); break;
        case CAIRO_PATH_CURVE_TO: path->segments.push_back(Segment{kSegCurve, {at(1), at(2), at(3)}}); break;
        case CAIRO_PATH_CLOSE_PATH: path->segments.push_back(Segment{kSegClose, {}}); break;
        }
    }
    if (ok) path->figure_open = false;
    if (outline) cairo_path_destroy(outline);
    context_destroy(cr);
    cairo_surface_destroy(scratch);
    return ok;
}

SizeF measure_string(Graphics g, const char* text, Font font) {
    if (!g || !text || !font) return SizeF{0, 0};
    usable_target(g);
    cairo_t* cr = g->cr;
    cairo_save(cr);
    cairo_identity_matrix(cr);
    // A point left by an earlier drawing would move where cairo measures from.
    cairo_new_path(cr);
    select_font(cr, font);
    const std::string utf8 = to_utf8(text);
    RunCopy run;
    const bool held = run_of(cairo_get_scaled_font(cr), utf8, &run);
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    const double width = text_extent(cr, utf8, held ? &run : nullptr).width;
    cairo_restore(cr);
    return SizeF{float(width), float(fe.ascent + fe.descent)};
}

}  // namespace plat::gfx
