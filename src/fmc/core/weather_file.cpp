/*
 * Turns weather text, fed in pieces, into a linked list of wind records. weather_file_feed
 * collects characters until a newline, then end_line pairs lines two by two into one pending
 * record, and keep_record copies that record to the list if its level count fits a known altitude
 * table. Call begin first, feed as often as needed, then end once, which also closes a last line
 * without a newline. The list is freed with wind_list_free.
 */
#include "fmc/core/weather_file.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int32_t kMaxLine = 127;
constexpr int32_t kTokensPerLine = 6;
// The text carries no altitudes: a token's position gives its level. In a record of ten the sixth
// token is 30000 ft, in one of twelve it is 24000 ft.
constexpr int32_t kAlt10[10] = {6000, 9000, 12000, 18000, 24000, 30000, 34000, 39000, 44000, 49000};
constexpr int32_t kAlt12[12] = {3000, 6000, 9000, 12000, 18000, 24000, 30000, 34000, 39000, 44000, 49000, 56000};

// The cast matters because isdigit is undefined for negative values, which a plain char above 127
// can have.
bool digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// The level tokens of one line appended to the record (at most six a line, twelve a record).
void read_tokens(const char* s, int32_t len, WindRecord* r) {
    double dir = -1000.0, speed = -1000.0, temp = -1000.0;
    int32_t found = 0;
    int32_t i = 0;
    while (found < kTokensPerLine) {
        const char* at = static_cast<const char*>(std::memchr(s + i, '@', static_cast<size_t>(len - i)));
        if (!at) break;
        int32_t k = static_cast<int32_t>(at - s);
        ++found;
        // The direction is the three digits before the '@'. For "270@45(-12)" this gives 270, then
        // the speed 45 and the temperature -12, and the search goes on after the ')'.
        if (k >= 4) {
            if (digit(s[k - 3]) && digit(s[k - 2]) && digit(s[k - 1]))
                dir = (s[k - 3] - '0') * 100 + (s[k - 2] - '0') * 10 + (s[k - 1] - '0');
            if (dir > 360.0) dir = -1000.0;
        }
        int32_t next = k + 1;
        // Four characters must follow the '@', since the speed digits and the '(' are looked for
        // as far as s[k + 4].
        if (len - k - 1 >= 4) {
            int32_t n = 0;
            while (n < 3 && digit(s[k + 1 + n])) ++n;
            if (n >= 1 && s[k + 1 + n] == '(') {
                speed = 0.0;
                for (int32_t d = 0; d < n; ++d) speed = speed * 10.0 + (s[k + 1 + d] - '0');
            }
            int32_t open = -1;
            for (int32_t d = 2; d <= 4 && open < 0; ++d)
                if (s[k + d] == '(') open = k + d;
            if (open < 0) {
                temp = 0.0;
            } else {
                int32_t j = open + 1;
                bool negative = j < len && s[j] == '-';
                double value = 0.0;
                int32_t digits = 0;
                for (; j < len && s[j] != ')'; ++j)
                    if (digit(s[j]) && digits < 6) {
                        value = value * 10.0 + (s[j] - '0');
                        ++digits;
                    }
                temp = negative ? -value : value;
                next = j < len ? j + 1 : len;
            }
        }
        if (r->level_count < kWindLevels) {
            WindLevel& l = r->levels[r->level_count++];
            l.alt = -1000;
            l.pressure = 0.0;
            l.temperature = temp;
            l.wind_dir = dir;
            l.wind_speed = speed;
        }
        i = next;
        if (i >= len) break;
    }
}

void read_name(const char* s, int32_t len, WindRecord* r) {
    int32_t n = 0;
    while (n < len && s[n] != ' ' && s[n] != '\t' && n < kWindNameSize - 1) ++n;
    std::memcpy(r->name, s, static_cast<size_t>(n));
    r->name[n] = '\0';
}

void keep_record(WeatherFileParser* p) {
    WindRecord& r = p->pending;
    const int32_t* alts = r.level_count == 10 ? kAlt10 : r.level_count == 12 ? kAlt12 : nullptr;
    // Only exactly 10 or 12 levels can be given altitudes. Any other count drops the record, and
    // only the first drop's line number is kept for the report.
    if (!alts || p->record_bad) {
        if (!p->dropped_line) p->dropped_line = p->record_line;
        return;
    }
    for (int32_t k = 0; k < r.level_count; ++k) r.levels[k].alt = alts[k];
    // Slots past the count get altitude -1000, the mark that readers of the record take as not in
    // use.
    for (int32_t k = r.level_count; k < kWindLevels; ++k) r.levels[k] = WindLevel{-1000, 0.0, 0.0, -1000.0, -1000.0};
    auto* rec = static_cast<WindRecord*>(std::calloc(1, sizeof(WindRecord)));
    if (!rec) return;
    *rec = r;
    rec->prev = p->tail;
    rec->next = nullptr;
    if (p->tail) p->tail->next = rec;
    else p->head = rec;
    p->tail = rec;
}

void end_line(WeatherFileParser* p) {
    int32_t len = p->line_len;
    if (len > 0 && p->line[len - 1] == '\r') --len;
    bool bad = p->line_too_long;
    p->line_len = 0;
    p->line_too_long = false;
    if (p->lines_seen++ < p->header_lines) return;
    if (!p->have_first) {
        std::memset(&p->pending, 0, sizeof p->pending);
        p->record_line = p->lines_seen;
        p->record_bad = bad;
        if (!bad) {
            read_name(p->line, len, &p->pending);
            read_tokens(p->line, len, &p->pending);
        }
        p->have_first = true;
        return;
    }
    // A bad second line spoils the whole record but still completes the pair, so the next line is
    // again read as a first line.
    if (bad) p->record_bad = true;
    else read_tokens(p->line, len, &p->pending);
    keep_record(p);
    p->have_first = false;
}

}  // namespace

void weather_file_begin(WeatherFileParser* p, int32_t header_lines) {
    std::memset(p, 0, sizeof *p);
    p->header_lines = header_lines;
}

void weather_file_feed(WeatherFileParser* p, const char* data, size_t size) {
    for (size_t i = 0; i < size; ++i) {
        char c = data[i];
        if (c == '\n') {
            end_line(p);
            continue;
        }
        // The buffer holds 127 characters and one more for a CR, which end_line strips.
        if (p->line_len < kMaxLine + 1) p->line[p->line_len++] = c;
        else p->line_too_long = true;
        // A CR that ends the line does not count toward its length.
        if (p->line_len == kMaxLine + 1 && p->line[kMaxLine] != '\r') p->line_too_long = true;
    }
}

WindRecord* weather_file_end(WeatherFileParser* p) {
    if (p->line_len > 0 || p->line_too_long) end_line(p);
    WindRecord* head = p->head;
    // The parser lets go of the list here, so the caller alone owns it.
    p->head = p->tail = nullptr;
    return head;
}

void wind_list_free(WindRecord* head) {
    while (head) {
        WindRecord* next = head->next;
        std::free(head);
        head = next;
    }
}
