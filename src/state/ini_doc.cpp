#include "state/ini_doc.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/diag.h"
#include "platform/ini_text.h"
#include "platform/paths.h"

// A document's sections by their name with ASCII letters folded, and its last section, where a new one goes:
// a file of thousands of sections is read and looked up without walking them for every key.
struct IniSectionIndex {
    std::unordered_map<std::string, IniNode*> by_name;
    IniNode* last = nullptr;
};

namespace {

constexpr int kMaxLine = kIniFieldSize - 1;
static_assert(plat::kDocumentRules.max_line == static_cast<size_t>(kMaxLine), "a line the reader keeps fits a field");

// Copies at most 254 characters; longer names and values are cut rather than overflow a field.
void copy_field(char* dst, const char* src, size_t n) {
    if (n > static_cast<size_t>(kMaxLine)) n = kMaxLine;
    if (n) std::memcpy(dst, src, n);   // an empty name or value may have no characters to point at
    dst[n] = 0;
}

IniNode* new_node(const char* section, const char* key, const char* value) {
    auto* n = static_cast<IniNode*>(std::calloc(1, sizeof(IniNode)));
    if (!n) return nullptr;
    copy_field(n->section, section, std::strlen(section));
    copy_field(n->key, key, std::strlen(key));
    copy_field(n->value, value, std::strlen(value));
    return n;
}

std::string folded(const char* name) {
    std::string out(name);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + ('a' - 'A'));
    return out;
}

// Without memory for its index a document is still whole: its lookups walk the sections.
void drop_index(IniNode* doc) {
    delete doc->sections;
    doc->sections = nullptr;
}

void index_section(IniNode* doc, IniNode* section) {
    if (!doc->sections) return;
    try {
        doc->sections->by_name.emplace(folded(section->section), section);
        doc->sections->last = section;
    } catch (...) {
        drop_index(doc);
    }
}

IniNode* new_document(IniNode* first) {
    try {
        first->sections = new IniSectionIndex;
    } catch (...) {
        first->sections = nullptr;
    }
    index_section(first, first);
    return first;
}

// The section's first node, or null; `last` receives the last section when there is none.
IniNode* find_section(IniNode* doc, const char* section, IniNode** last) {
    if (doc && doc->sections) {
        try {
            auto it = doc->sections->by_name.find(folded(section));
            if (it != doc->sections->by_name.end()) return it->second;
            if (last) *last = doc->sections->last;
            return nullptr;
        } catch (...) {
            drop_index(doc);
        }
    }
    IniNode* s = doc;
    IniNode* prev = nullptr;
    while (s) {
        if (str_compare_nocase(s->section, section) == 0) return s;
        prev = s;
        s = s->next_section;
    }
    if (last) *last = prev;
    return nullptr;
}

IniNode* find_key(IniNode* first, const char* key, IniNode** last) {
    IniNode* k = first;
    IniNode* prev = nullptr;
    while (k) {
        if (str_compare_nocase(k->key, key) == 0) return k;
        prev = k;
        k = k->next_key;
    }
    if (last) *last = prev;
    return nullptr;
}

// Adds or updates a key; returns the document (null only when the first node cannot be allocated).
IniNode* put(IniNode* doc, const char* section, const char* key, const char* value) {
    IniNode* last_section = nullptr;
    IniNode* s = find_section(doc, section, &last_section);
    if (!s) {
        IniNode* n = new_node(section, key, value);
        if (!n) return doc;
        if (!doc) return new_document(n);
        last_section->next_section = n;
        index_section(doc, n);
        return doc;
    }
    IniNode* last_key = nullptr;
    IniNode* k = find_key(s, key, &last_key);
    if (k) {
        copy_field(k->value, value, std::strlen(value));
        return doc;
    }
    // New keys carry the section's name as stored.
    IniNode* n = new_node(s->section, key, value);
    if (n) last_key->next_key = n;
    return doc;
}

// `section` holds the last section named; a header that names none ("[]") leaves it.
IniNode* parse_line(IniNode* doc, std::string_view text, char* section, bool* have_section) {
    const plat::IniLine line = plat::ini_read_line(text, plat::kDocumentRules);
    if (line.kind == plat::IniLine::kSection) {
        if (!line.name.empty()) {
            copy_field(section, line.name.data(), line.name.size());
            *have_section = true;
        }
        return doc;
    }
    if (line.kind != plat::IniLine::kKey) return doc;
    char key[kIniFieldSize];
    char value[kIniFieldSize];
    copy_field(key, line.name.data(), line.name.size());
    copy_field(value, line.value.data(), line.value.size());
    if (!*have_section || key[0] == 0) return doc;
    return put(doc, section, key, value);
}

}  // namespace

int32_t str_compare_nocase(const char* a, const char* b) {
    // Every lookup walks a chain of names that mostly differ in their first letter: those are told apart
    // before the names are measured.
    auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c; };
    if (fold(a[0]) != fold(b[0])) return 1;
    return plat::ini_same_name(a, b) ? 0 : 1;
}

namespace {

bool c_space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

int32_t ini_text_to_i32(const char* text) {
    if (!text) return 0;
    const char* p = text;
    while (c_space(*p)) ++p;
    bool negative = *p == '-';
    if (*p == '+' || *p == '-') ++p;
    // Gathered toward the sign's own limit, which is one larger below zero.
    const int64_t limit = negative ? -static_cast<int64_t>(INT32_MIN) : INT32_MAX;
    int64_t v = 0;
    for (; digit(*p); ++p) v = std::min<int64_t>(v * 10 + (*p - '0'), limit);
    return static_cast<int32_t>(negative ? -v : v);
}

double ini_text_to_f64(const char* text) {
    if (!text) return 0.0;
    const char* p = text;
    while (c_space(*p)) ++p;
    const char* start = p;
    if (*p == '+' || *p == '-') ++p;
    size_t digits = 0;
    for (; digit(*p); ++p) ++digits;
    if (*p == '.')
        for (++p; digit(*p); ++p) ++digits;
    if (digits == 0) return 0.0;
    if (*p == 'e' || *p == 'E') {
        const char* e = p + 1;
        if (*e == '+' || *e == '-') ++e;
        if (digit(*e)) {
            while (digit(*e)) ++e;
            p = e;
        }
    }
    // Only the decimal form found above reaches strtod, so its wider syntax never applies.
    const std::string number(start, p);
    double v = std::strtod(number.c_str(), nullptr);
    if (std::isinf(v)) v = std::copysign(std::numeric_limits<double>::max(), v);
    return v;
}

IniNode* ini_doc_load(const char* path) {
    // Read access only: a read-only option or state file still reads.
    FILE* f = plat::open_file(path, "rb");
    if (!f) return nullptr;
    std::string bytes;
    char chunk[8192];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, f)) > 0) bytes.append(chunk, got);
    std::fclose(f);
    if (bytes.empty()) return nullptr;
    IniNode* doc = nullptr;
    bool have_section = false;
    char section[kIniFieldSize] = {0};
    plat::ini_for_each_line(bytes, plat::kDocumentRules, [&](std::string_view text, std::string_view) {
        doc = parse_line(doc, text, section, &have_section);
    });
    return doc;
}

IniNode* ini_doc_load_needed(const char* path) {
    IniNode* doc = ini_doc_load(path);
    if (doc || !plat::file_exists(path)) return doc;
    plat::report_bad_file(path, plat::file_empty(path) ? "empty" : "no [section] with a key");
    return nullptr;
}

void ini_doc_get(const char* section, const char* key, char* out, const char* fallback, IniNode* doc) {
    if (!out) return;
    const char* result = fallback ? fallback : "";
    if (IniNode* s = find_section(doc, section, nullptr))
        if (IniNode* k = find_key(s, key, nullptr))
            if (k->value[0]) result = k->value;
    std::memmove(out, result, std::strlen(result) + 1);
}

IniNode* ini_doc_set(const char* section, const char* key, const char* value, IniNode* doc) {
    return put(doc, section ? section : "", key ? key : "", value ? value : "");
}

bool ini_doc_close(const char* path, IniNode* doc, int32_t write) {
    bool written = false;
    if (write == 1) {
        std::string bytes;
        for (IniNode* s = doc; s; s = s->next_section) {
            if (s != doc) bytes += "\r\n";
            bytes.append("[").append(s->section).append("]\r\n");
            for (IniNode* k = s; k; k = k->next_key) bytes.append(k->key).append("=").append(k->value).append("\r\n");
        }
        written = plat::replace_file(path, bytes);
    }
    if (doc) drop_index(doc);
    for (IniNode* s = doc; s;) {
        IniNode* next_section = s->next_section;
        for (IniNode* k = s; k;) {
            IniNode* next_key = k->next_key;
            std::free(k);
            k = next_key;
        }
        s = next_section;
    }
    return written;
}
