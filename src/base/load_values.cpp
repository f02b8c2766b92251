#include "base/load_values.h"

#include <cstdlib>

namespace load_values {

namespace {

// Filled at static initialisation, in the units' order; constant-initialised so that any unit may add first.
Entry* g_entries = nullptr;
constexpr size_t kMaxReleases = 64;
void (*g_releases[kMaxReleases])() = {};
size_t g_release_count = 0;

constexpr size_t kPage = 4096;

bool zero_bytes(const unsigned char* p, size_t n) {
    size_t i = 0;
    for (; i + sizeof(uint64_t) <= n; i += sizeof(uint64_t)) {
        uint64_t w;
        std::memcpy(&w, p + i, sizeof w);
        if (w) return false;
    }
    for (; i < n; ++i)
        if (p[i]) return false;
    return true;
}

}  // namespace

Entry::Entry() {
    next = g_entries;
    g_entries = this;
}

bool all_zero(const void* record, size_t size) { return zero_bytes(static_cast<const unsigned char*>(record), size); }

// A large table the last flight never touched stays unmapped: reading its zero pages costs no memory, writing
// them would.
void clear_written_pages(void* record, size_t size) {
    auto* p = static_cast<unsigned char*>(record);
    for (size_t at = 0; at < size; at += kPage) {
        size_t n = size - at < kPage ? size - at : kPage;
        if (!zero_bytes(p + at, n)) std::memset(p + at, 0, n);
    }
}

void add_release(void (*release)()) {
    // Only a handful of units own what values cannot give back; more is a fault caught at the first load.
    if (g_release_count == kMaxReleases) std::abort();
    g_releases[g_release_count++] = release;
}

std::string name_of(const Entry& e) {
    std::string list = e.names, name;
    int place = 0;
    for (char c : list) {
        if (c == ',') {
            if (place++ == e.place) break;
            name.clear();
        } else if (c != ' ' && c != '\n') {
            name += c;
        }
    }
    return name;
}

std::vector<std::string> changed_records() {
    std::vector<std::string> out;
    for (Entry* e = g_entries; e; e = e->next)
        if (!e->unchanged()) out.push_back(name_of(*e));
    return out;
}

}  // namespace load_values

void load_values_restore() {
    using namespace load_values;
    for (size_t i = 0; i < g_release_count; ++i) g_releases[i]();
    for (Entry* e = g_entries; e; e = e->next) e->restore();
}
