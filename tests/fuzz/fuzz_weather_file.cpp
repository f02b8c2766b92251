// The flight-plan weather text files through their reader. The input: a byte (bit 0: the export's 8 header
// lines; bits 1..7: the chunk size less one, so that lines cross chunk ends anywhere), then the file. What
// must hold: every record has 10 or 12 levels at the fixed altitudes, a terminated name of at most 19
// characters without blanks, directions -1000 or 0..360, speeds -1000 or 0..999, a list linked both ways,
// and the same records whatever the chunk size.
#include <cstring>

#include "fmc/core/weather_file.h"
#include "fuzz_support.h"

namespace {

WindRecord* parse(const uint8_t* data, size_t size, int32_t header, size_t chunk) {
    static WeatherFileParser parser;
    weather_file_begin(&parser, header);
    for (size_t at = 0; at < size; at += chunk)
        weather_file_feed(&parser, reinterpret_cast<const char*>(data) + at, size - at < chunk ? size - at : chunk);
    return weather_file_end(&parser);
}

bool same(const WindRecord* a, const WindRecord* b) {
    for (; a && b; a = a->next, b = b->next)
        if (std::strcmp(a->name, b->name) != 0 || a->level_count != b->level_count ||
            std::memcmp(a->levels, b->levels, sizeof a->levels) != 0)
            return false;
    return !a && !b;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Reader in{data, size};
    uint8_t mode = in.byte();
    int32_t header = (mode & 1) ? 8 : 0;
    size_t chunk = static_cast<size_t>(mode >> 1) + 1;
    WindRecord* chunked = parse(in.p, in.left, header, chunk);
    WindRecord* whole = parse(in.p, in.left, header, 8192);
    FUZZ_CHECK(same(chunked, whole));
    const WindRecord* prev = nullptr;
    for (const WindRecord* r = whole; r; prev = r, r = r->next) {
        FUZZ_CHECK(r->prev == prev);
        FUZZ_CHECK(r->level_count == 10 || r->level_count == 12);
        FUZZ_CHECK(std::memchr(r->name, '\0', sizeof r->name) != nullptr);
        FUZZ_CHECK(std::strlen(r->name) <= 19 && !std::strchr(r->name, ' ') && !std::strchr(r->name, '\t'));
        for (int32_t k = 0; k < kWindLevels; ++k) {
            const WindLevel& l = r->levels[k];
            if (k >= r->level_count) {
                FUZZ_CHECK(l.alt == -1000);
                continue;
            }
            FUZZ_CHECK(l.alt >= 3000 && l.alt <= 56000 && (k == 0 || l.alt > r->levels[k - 1].alt));
            FUZZ_CHECK(l.wind_dir == -1000.0 || (l.wind_dir >= 0.0 && l.wind_dir <= 360.0));
            FUZZ_CHECK(l.wind_speed == -1000.0 || (l.wind_speed >= 0.0 && l.wind_speed <= 999.0));
            FUZZ_CHECK(l.temperature >= -1000000.0 && l.temperature <= 1000000.0);
        }
    }
    wind_list_free(chunked);
    wind_list_free(whole);
    return 0;
}
