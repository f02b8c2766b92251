/*
 * Keeps each unit's chart lists in step with the index files on disk. A window message reaches
 * efb_copydata_hook, chart_announcement checks it and reads the named sections, and chart_list_add
 * puts each record into every slot whose request names that airport. Pictures are decoded later,
 * when chart_record_picture is first asked for one. Each record owns its two pictures, so copying
 * and freeing go through chart_record_load_images and chart_list_free, which keep a picture from
 * having two owners or leaving a view pointer behind.
 */
#include "efb/apps/charts/chart_index.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "efb/efb.h"
#include "efb/efb_units.h"
#include "platform/paths.h"
#include "platform/win.h"
#include "sim/module_context.h"
#include "sim/module_entry.h"

namespace {

constexpr const char* kDiagram = "10-9";
constexpr size_t kIdentMin = 3, kIdentMax = 7;
constexpr size_t kPayloadIdentChars = 8;
// The payload is a 4-byte mode, eight 16-bit characters at bytes 4 to 19 and a 4-byte section
// number at byte 20.
constexpr size_t kPayloadIdentOffset = 4, kPayloadIndexOffset = 20;
// An index naming more sections than any airport has charts would keep the simulator's thread reading.
constexpr int32_t kMaxSections = 512;
constexpr double kFitAtNextShow = -1.0;

constexpr const char* kCategoryNames[] = {"AIRPORT", "DEPARTURE", "ARRIVAL", "APPROACH", "AIRSPACE"};

template <size_t N>
void copy_text(char (&out)[N], const char* in) {
    std::snprintf(out, N, "%s", in);
}

// A picture's file name from the index: only a plain name inside the airport's Day or Night folder.
bool plain_file_name(const char* name) {
    // Refusing separators, the colon and double dots keeps the finished path in the folder
    // picture_path builds.
    if (!name[0] || std::strstr(name, "..")) return false;
    return !std::strchr(name, '\\') && !std::strchr(name, '/') && !std::strchr(name, ':');
}

template <size_t N>
void picture_path(char (&out)[N], uint8_t& file, const char* ident, const char* mode, const char* name) {
    out[0] = '\0';
    file = 0;
    if (!plain_file_name(name)) return;
    const int n = std::snprintf(out, N, "%s\\EFB\\Airport\\%s\\%s\\%s", addon_dir(), ident, mode, name);
    // A path cut short could name some other file, so it is emptied and the file flag stays 0.
    if (n < 0 || static_cast<size_t>(n) >= N) {
        out[0] = '\0';
        return;
    }
    file = plat::file_exists(out) ? 1 : 0;
}

void drop_picture(plat::gfx::Image& image) {
    plat::gfx::image_delete(image);
    image = nullptr;
}

// The whole ident must match, so a slot that has asked for nothing never does: chart_ident_ok has
// already required three characters.
bool slot_asks(const EfbUnit& u, int32_t slot, const char* ident) {
    return std::strncmp(u.chart_slot_requests[slot].icao, ident, sizeof u.chart_slot_requests[slot].icao) == 0;
}

int32_t read_items(const char* path) {
    char text[16];
    plat::get_private_profile_string("Setting", "Items", "", text, sizeof text, path);
    const long n = std::strtol(text, nullptr, 10);
    // Missing or non-numeric text gives 0, so the caller reads no sections; 600 is held to 512.
    if (n <= 0) return 0;
    return n > kMaxSections ? kMaxSections : static_cast<int32_t>(n);
}

// Section N of the index as a record to add; false when the section names no chart.
bool read_section(const char* path, const char* ident, int32_t n, ChartRecord* c) {
    char section[32];
    std::snprintf(section, sizeof section, "Charts.%d", n);
    *c = ChartRecord{};
    c->number = n;
    // The airport comes from the announcement, not from the section, so it equals the ident the
    // slots asked for.
    copy_text(c->airport, ident);
    plat::get_private_profile_string(section, "index_number", "", c->index_number, sizeof c->index_number, path);
    // A section without an index number (or no section at all) would be a chart with nothing to show or file.
    if (!c->index_number[0]) return false;
    plat::get_private_profile_string(section, "procedure_identifier", "", c->title, sizeof c->title, path);
    char category[32], day[32], night[32];
    plat::get_private_profile_string(section, "Category", "", category, sizeof category, path);
    plat::get_private_profile_string(section, "file_day", "", day, sizeof day, path);
    plat::get_private_profile_string(section, "file_night", "", night, sizeof night, path);
    c->category = chart_category_of(category);
    picture_path(c->day_path, c->day_file, ident, "Day", day);
    picture_path(c->night_path, c->night_file, ident, "Night", night);
    if (std::strcmp(c->index_number, kDiagram) == 0) {
        // This chart starts in the clip, so cycle can reach it before the user has marked
        // anything.
        c->in_clip = 1;
        c->zoom = c->fit_zoom = kFitAtNextShow;
    }
    return true;
}

void clear_pointers_into(EfbUnit& u, const ChartRecord* r) {
    // The image pointer is cleared along with the view, since the record's pictures are deleted
    // right after this.
    if (u.chart_view == r) {
        u.chart_view = nullptr;
        u.chart_image = nullptr;
    }
    if (u.chart_current == r) u.chart_current = nullptr;
}

}  // namespace

// A name's place in kCategoryNames is the value returned, so the order there must follow the
// category constants. The match is exact, case included; anything else, empty text too, counts as
// kChartAirport.
int32_t chart_category_of(const char* text) {
    for (int32_t k = 0; k < static_cast<int32_t>(std::size(kCategoryNames)); ++k)
        if (std::strcmp(text, kCategoryNames[k]) == 0) return k;
    return kChartAirport;
}

bool chart_index_path(char (&out)[kChartIndexPathSize], const char* ident) {
    const int n = std::snprintf(out, sizeof out, "%s\\EFB\\Airport\\%s\\Data.ini", addon_dir(), ident);
    return n >= 0 && static_cast<size_t>(n) < sizeof out;
}

// Accepts three to seven letters or digits. The ident becomes a folder name in the index and
// picture paths, so no dot or separator may pass; the length test also stops the scan at the
// eighth character.
bool chart_ident_ok(const char* ident) {
    size_t n = 0;
    for (; ident[n]; ++n) {
        const char c = ident[n];
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (!ok || n >= kIdentMax) return false;
    }
    return n >= kIdentMin;
}

bool chart_list_add(ChartRecord*& head, const ChartRecord& chart) {
    ChartRecord* at = head;
    ChartRecord* last = nullptr;
    for (; at; last = at, at = at->next) {
        // Order is by characters, not by number: 10-10 comes before 10-9 because 1 sorts before 9,
        // and 10-9A follows 10-9.
        const int cmp = std::strcmp(at->index_number, chart.index_number);
        if (cmp == 0) {
            // A chart announced again keeps its record, with its clip state, zoom and place, so
            // pointers to it stay valid. Only paths and file flags are renewed, which lets a
            // picture downloaded since then be found.
            copy_text(at->day_path, chart.day_path);
            copy_text(at->night_path, chart.night_path);
            if (!at->day_image) at->day_file = chart.day_file;
            if (!at->night_image) at->night_file = chart.night_file;
            return true;
        }
        if (cmp > 0) break;
    }
    auto* r = new (std::nothrow) ChartRecord(chart);
    if (!r) return false;
    // The new record must not share the picture handles of the one it was copied from, as each
    // record deletes its own.
    r->day_image = r->night_image = nullptr;
    r->previous = last;
    r->next = at;
    if (at) at->previous = r;
    (last ? last->next : head) = r;
    return true;
}

void chart_list_free(EfbUnit& u, int32_t slot) {
    if (slot < 0 || slot >= kEfbChartSlots) return;
    ChartRecord*& head = u.chart_lists[slot];
    while (ChartRecord* r = head) {
        // The head moves on before the record is deleted, so the list never starts at a freed
        // record.
        head = r->next;
        clear_pointers_into(u, r);
        drop_picture(r->day_image);
        drop_picture(r->night_image);
        delete r;
    }
}

void chart_record_load_images(ChartRecord* dst, const ChartRecord* src) {
    // Copying a record onto itself would delete its pictures and then lose them.
    if (!dst || !src || dst == src) return;
    ChartRecord* next = dst->next;
    ChartRecord* previous = dst->previous;
    drop_picture(dst->day_image);
    drop_picture(dst->night_image);
    *dst = *src;
    // The assignment brought in the source's links and picture handles. The links are put back so
    // the record stays in its own list, and the handles are nulled because the source still owns
    // those pictures.
    dst->next = next;
    dst->previous = previous;
    dst->day_image = dst->night_image = nullptr;
    // Checked on disk, not copied: the source's flag is 0 once its picture has been decoded, and
    // the copy would then never load its own.
    dst->day_file = dst->day_path[0] && plat::file_exists(dst->day_path) ? 1 : 0;
    dst->night_file = dst->night_path[0] && plat::file_exists(dst->night_path) ? 1 : 0;
}

plat::gfx::Image chart_record_picture(ChartRecord* r, bool night) {
    if (!r) return nullptr;
    plat::gfx::Image& image = night ? r->night_image : r->day_image;
    uint8_t& file = night ? r->night_file : r->day_file;
    // The flag means a file is waiting to be decoded. After a failed decode the result stays null
    // until chart_list_add sets the flag again.
    if (!image && file) {
        image = plat::gfx::image_from_file(night ? r->night_path : r->day_path);
        // Decoded once: a file that gives no picture is not read again each frame.
        file = 0;
    }
    // A picture without width or height counts as none, so callers get either null or something
    // with a size.
    if (image && (plat::gfx::image_width(image) <= 0 || plat::gfx::image_height(image) <= 0)) drop_picture(image);
    return image;
}

void chart_announcement(const void* payload, size_t size) {
    if (!payload || size < kChartPayloadSize) return;
    const auto* bytes = static_cast<const uint8_t*>(payload);
    uint32_t mode;
    int32_t index;
    char16_t wide[kPayloadIdentChars];
    // Copied out byte by byte because the payload need not be aligned for these types.
    std::memcpy(&mode, bytes, sizeof mode);
    std::memcpy(wide, bytes + kPayloadIdentOffset, sizeof wide);
    std::memcpy(&index, bytes + kPayloadIndexOffset, sizeof index);
    if (mode != kAnnounceAll && mode != kAnnounceOne) return;
    // Forces an end to the text, so at most seven characters are read, the longest ident
    // chart_ident_ok accepts.
    wide[kPayloadIdentChars - 1] = 0;
    char ident[kPayloadIdentChars] = {};
    for (size_t i = 0; i < kPayloadIdentChars && wide[i]; ++i) {
        // Refused instead of narrowed, as cutting a wide character to one byte could turn it into
        // a different, valid letter.
        if (wide[i] > 0x7F) return;
        ident[i] = static_cast<char>(wide[i]);
    }
    if (!chart_ident_ok(ident)) return;
    bool asked = false;
    for (const EfbUnit& u : g_efb_units)
        for (int32_t s = 0; s < kEfbChartSlots; ++s) asked = asked || slot_asks(u, s, ident);
    // The index is not opened for an airport no slot is waiting for.
    if (!asked) return;
    char path[kChartIndexPathSize];
    if (!chart_index_path(path, ident)) return;
    int32_t first = 0, last = -1;
    if (mode == kAnnounceOne && index >= 0) {
        first = last = index;
    } else {
        // Sections count from 0, so 12 items are read as 0 to 11, and 0 items give -1, which skips
        // the loop. A single announcement with a negative index also comes here and reads them
        // all.
        last = read_items(path) - 1;
    }
    for (int32_t k = first; k <= last; ++k) {
        ChartRecord chart;
        if (!read_section(path, ident, k, &chart)) continue;
        for (EfbUnit& u : g_efb_units)
            for (int32_t s = 0; s < kEfbChartSlots; ++s)
                if (slot_asks(u, s, ident)) chart_list_add(u.chart_lists[s], chart);
    }
}

intptr_t efb_copydata_hook(int32_t code, uintptr_t wparam, intptr_t lparam) {
    if (code == 0 && lparam) {
        const auto* info = reinterpret_cast<const plat::CallWndProcInfo*>(lparam);
        const auto* cd = info->message == plat::kWmCopyData ? reinterpret_cast<const plat::CopyData*>(info->lparam)
                                                             : nullptr;
        // Until the message id is set it is 0, and without that test any data message carrying 0
        // would match.
        if (cd && g_efb_msg_id && cd->data == g_efb_msg_id && cd->ptr) {
            ModuleEntry entry;
            // The sender's data is valid only while the message is being handled, so everything
            // needed is copied out before this returns.
            chart_announcement(cd->ptr, cd->size);
        }
    }
    // Reached on every path, whether or not the message was ours, so other hooks in the chain
    // still see it.
    return plat::call_next_hook(g_efb_hook, code, wparam, lparam);
}
