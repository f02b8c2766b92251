/*
 * Reads and writes single values of a FIX INFO record, so that its page can be saved and loaded.
 * Access goes through record_of and line_of, so an index out of range reads as 0 or an empty text
 * and writes nothing. A load puts the values and texts back in whatever order and then calls
 * fix_page_restored, which drops what was computed and keeps the fix and its entered lines.
 */
#include "fmc/core/fix_info_restore.h"

#include <cstring>

#include "fmc/core/fix_info_records.h"

namespace {

constexpr size_t kEntrySize = sizeof(FixInfoRecord::ident);
// Nine characters, as the FIX INFO entry names a fix.
constexpr size_t kNameSize = 10;

FixInfoRecord* record_of(int32_t record) {
    return record >= 0 && record < kFixInfoRecords ? &g_fix_info[record] : nullptr;
}
FixCrossing* line_of(int32_t record, int32_t line) {
    FixInfoRecord* r = record_of(record);
    return r && line >= 0 && line < kFixInfoEntries ? &r->entries[line] : nullptr;
}

void copy_if_fits(char* out, size_t size, const char* text) {
    // A text that is too long is dropped whole, not cut. With size 10, nine characters and the
    // terminator just fit.
    const size_t n = std::strlen(text);
    if (n < size) std::memcpy(out, text, n + 1);
}

}  // namespace

double fix_page_value(int32_t record, FixPageValue value, int32_t line) {
    const FixInfoRecord* r = record_of(record);
    if (!r) return 0.0;
    switch (value) {
        case FixPageValue::Latitude: return r->position.lat;
        case FixPageValue::Longitude: return r->position.lon;
        case FixPageValue::Kind: return r->kind;
        // The remaining values belong to a line, so the line index is checked only from here on.
        default: break;
    }
    const FixCrossing* c = line_of(record, line);
    if (!c) return 0.0;
    switch (value) {
        case FixPageValue::LineBearing: return c->radial;
        case FixPageValue::LineBearingEntered: return c->radial_entered;
        case FixPageValue::LineDistance: return c->distance;
        case FixPageValue::LineDistanceEntered: return c->distance_entered;
        default: return 0.0;
    }
}

void fix_page_restore(int32_t record, FixPageValue value, int32_t line, double v) {
    FixInfoRecord* r = record_of(record);
    if (!r) return;
    switch (value) {
        case FixPageValue::Latitude: r->position.lat = v; return;
        case FixPageValue::Longitude: r->position.lon = v; return;
        case FixPageValue::Kind: r->kind = static_cast<int32_t>(v); return;
        default: break;
    }
    FixCrossing* c = line_of(record, line);
    if (!c) return;
    switch (value) {
        case FixPageValue::LineBearing: c->radial = v; return;
        // Any number but 0 becomes 1, so the mark holds only 0 or 1.
        case FixPageValue::LineBearingEntered: c->radial_entered = v != 0.0; return;
        case FixPageValue::LineDistance: c->distance = v; return;
        case FixPageValue::LineDistanceEntered: c->distance_entered = v != 0.0; return;
        default: return;
    }
}

const char* fix_page_entry(int32_t record) {
    const FixInfoRecord* r = record_of(record);
    return r ? r->ident : "";
}
const char* fix_page_name(int32_t record) {
    const FixInfoRecord* r = record_of(record);
    return r ? r->name : "";
}

void fix_page_entry_restore(int32_t record, const char* text) {
    if (FixInfoRecord* r = record_of(record)) copy_if_fits(r->ident, kEntrySize, text);
}
void fix_page_name_restore(int32_t record, const char* text) {
    // The limit is 10 bytes though the field has 25, so a name of ten characters leaves the old
    // one.
    if (FixInfoRecord* r = record_of(record)) copy_if_fits(r->name, kNameSize, text);
}

bool fix_page_in_use(int32_t record) {
    const FixInfoRecord* r = record_of(record);
    return r && r->ident[0];
}

void fix_page_restored(int32_t record) {
    FixInfoRecord* r = record_of(record);
    if (!r) return;
    // Latitude and longitude are restored one at a time, so the pair can be judged only once both
    // are in.
    if (!latlon_valid(&r->position)) r->position = kUnsetPosition;
    r->crossing_found = 0;
    r->bearing = r->distance = -1.0;
    for (FixCrossing& c : r->entries) {
        // The reset clears every field, so the line is copied first and only the entered values
        // and their marks are put back. The old leg pointer in the copy is not carried over.
        FixCrossing kept = c;
        fix_crossing_reset(&c);
        c.radial = kept.radial;
        c.radial_entered = kept.radial_entered;
        c.distance = kept.distance;
        c.distance_entered = kept.distance_entered;
    }
    fix_crossing_reset(&r->abeam);
    g_fix_abeam_shown[record] = 0;
}
