// Fonts and text: faces from font files through FreeType, installed families through fontconfig.
#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SFNT_NAMES_H
#include FT_TRUETYPE_IDS_H

#include <cmath>
#include <mutex>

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

// Left edge and baseline of the text for an anchor at (x, y), in world units.
PointF text_origin(cairo_t* cr, const char* text, float x, float y, int32_t align) {
    cairo_font_extents_t fe;
    cairo_text_extents_t te;
    cairo_font_extents(cr, &fe);
    cairo_text_extents(cr, text, &te);
    double w = te.x_advance, h = fe.ascent + fe.descent;
    double left = x - w * (align % 3) / 2.0;
    double top = y - h * (align / 3) / 2.0;
    return PointF{float(left), float(top + fe.ascent)};
}

}  // namespace

namespace {

// `recorded` is what the recording keeps of the text, as the caller gave it.
bool draw_utf8(Graphics g, const std::string& utf8, bool given, const std::string& recorded, Font font, float x,
               float y, int32_t align, Brush brush) {
    bool ok = g && given && font && brush && std::isfinite(x) && std::isfinite(y) && align >= 0 && align <= 8;
    DrawRecord* r = record(g ? g->dc : nullptr, "text", ok);
    if (r) {
        r->points.push_back(transform_point(g, PointF{x, y}));
        r->argb = brush_colour(brush);
        if (font) r->font_family = font->family, r->font_size = font->size;
        r->align = align;
        r->text = recorded;
    }
    if (!ok) return false;
    apply_state(g);
    cairo_t* cr = g->cr;
    select_font(cr, font);
    PointF o = text_origin(cr, utf8.c_str(), x, y, align);
    cairo_move_to(cr, o.x, o.y);
    set_brush_source(cr, brush);
    cairo_show_text(cr, utf8.c_str());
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
    return draw_utf8(g, utf8, text != nullptr, text ? std::string(text) : std::string(), font, x, y, align, brush);
}

bool draw_string_utf16(Graphics g, const char16_t* text, Font font, float x, float y, int32_t align, Brush brush) {
    std::string utf8 = text ? utf16_to_utf8(text) : std::string();
    return draw_utf8(g, utf8, text != nullptr, utf8, font, x, y, align, brush);
}

SizeF measure_string(Graphics g, const char* text, Font font) {
    if (!g || !text || !font) return SizeF{0, 0};
    ensure_usable(g);
    cairo_t* cr = g->cr;
    cairo_save(cr);
    cairo_identity_matrix(cr);
    select_font(cr, font);
    cairo_font_extents_t fe;
    cairo_text_extents_t te;
    cairo_font_extents(cr, &fe);
    cairo_text_extents(cr, to_utf8(text).c_str(), &te);
    cairo_restore(cr);
    return SizeF{float(te.x_advance), float(fe.ascent + fe.descent)};
}

}  // namespace plat::gfx
