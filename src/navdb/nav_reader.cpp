/*
 * Cuts a byte stream into lines and turns text fields into values. nav_open sets the state in
 * NavFile, which each later read advances: next_data_line drops leading comments from what
 * raw_line delivers, and raw_line calls refill when the chunk runs out. The field conversions at
 * the end keep no state between calls.
 */
#include "navdb/nav_reader.h"

#include <cstdlib>
#include <cstring>

#include "sim/module_context.h"
#include "navdb/num_conv.h"
#include "platform/diag.h"
#include "platform/paths.h"

namespace {

bool refill(NavFile* nf) {
    // At the end of the file or on a read error both pos and len end up 0, so a later read tries
    // again and fails the same way.
    nf->pos = 0;
    nf->len = static_cast<int32_t>(std::fread(nf->chunk, 1, kNavChunkSize, nf->f));
    return nf->len > 0;
}

// The byte after a CR is taken for LF without being looked at.
void skip_byte(NavFile* nf) {
    if (nf->pos < nf->len || refill(nf)) ++nf->pos;
}

// One raw line, cut at kNavLineSize - 1 characters; -1 when no byte is left. With in_place the text may be
// left in the chunk instead of being copied into line.
int32_t raw_line(NavFile* nf, char* line, const char** text, bool in_place) {
    if (nf->pos >= nf->len && !refill(nf)) return -1;
    if (in_place) {
        // A hit has already counted the line, so line_number is raised below only for copied
        // lines.
        int32_t n = nav_line_in_chunk(nf, text);
        if (n >= 0) return n;
    }
    *text = line;
    ++nf->line_number;
    int32_t n = 0;
    for (;;) {
        const char* s = nf->chunk + nf->pos;
        int32_t avail = nf->len - nf->pos;
        const char* cr = static_cast<const char*>(std::memchr(s, '\r', static_cast<size_t>(avail)));
        int32_t seg = cr ? static_cast<int32_t>(cr - s) : avail;
        int32_t room = kNavLineSize - 1 - n;
        int32_t take = seg < room ? seg : room;
        std::memcpy(line + n, s, static_cast<size_t>(take));
        n += take;
        // Moves by seg, not take, so the cut part is consumed too: of 120 characters 99 are kept
        // and 21 skipped.
        nf->pos += seg;
        if (cr) {
            ++nf->pos;
            skip_byte(nf);
            break;
        }
        // A last line without a CR is still returned.
        if (!refill(nf)) break;
    }
    // A 60-character line after one of 74 clears 14 bytes.
    if (nf->last_len > n) std::memset(line + n, 0, static_cast<size_t>(nf->last_len - n));
    nf->last_len = n;
    return n;
}

int32_t next_data_line(NavFile* nf, char* line, const char** text, bool in_place) {
    for (;;) {
        int32_t n = raw_line(nf, line, text, in_place);
        if (n < 0) return -1;
        // An empty line also ends the leading comments.
        if (!nf->data_started && (*text)[0] == ';') continue;
        nf->data_started = true;
        return n;
    }
}

}  // namespace

bool nav_open(NavFile* nf, const char* relative) {
    std::snprintf(nf->path, sizeof nf->path, "%s\\%s", navdata_root(), relative);
    nf->f = plat::open_file(nf->path, "rb");
    nf->pos = nf->len = 0;
    nf->data_started = false;
    // Makes the first copied line clear the whole rest of the caller's uninitialised buffer.
    nf->last_len = kNavLineSize;
    nf->line_number = 0;
    return nf->f != nullptr;
}

void nav_report(const NavFile* nf, const char* why) { plat::report_bad_file(nf->path, why); }

void nav_close(NavFile* nf) {
    if (nf->f) std::fclose(nf->f);
    nf->f = nullptr;
}

int32_t nav_next_line(NavFile* nf, char* line) {
    const char* text;
    return next_data_line(nf, line, &text, false);
}

int32_t nav_next_text_slow(NavFile* nf, char* line, const char** text) { return next_data_line(nf, line, text, true); }

// Exponents, hex, "nan" and long digit strings.
double nav_parse_double_slow(const char* text, int32_t n) {
    char buf[kNavLineSize];
    int32_t len = n < kNavLineSize - 1 ? n : kNavLineSize - 1;
    // The field has no terminator of its own, so strtod could run on into the next column.
    std::memcpy(buf, text, static_cast<size_t>(len));
    buf[len] = 0;
    return std::strtod(buf, nullptr);
}

int32_t nav_parse_int(const char* text, int32_t n) {
    char buf[16];
    int32_t len = n < 15 ? n : 15;
    std::memcpy(buf, text, static_cast<size_t>(len));
    buf[len] = 0;
    return text_to_int32(buf);
}

void nav_copy_trimmed(char* dst, const char* src, int32_t n) {
    // dst needs n + 1 bytes; an all-blank field becomes an empty string.
    std::memcpy(dst, src, static_cast<size_t>(n));
    while (n > 0 && (dst[n - 1] == ' ' || dst[n - 1] == 0)) --n;
    dst[n] = 0;
}
