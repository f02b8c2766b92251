#include "state/ini_doc.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/diag.h"
#include "platform/paths.h"

namespace {

constexpr int kMaxLine = kIniFieldSize - 1;

// Copies at most 254 characters; longer names and values are cut rather than overflow a field.
void copy_field(char* dst, const char* src, size_t n) {
    if (n > static_cast<size_t>(kMaxLine)) n = kMaxLine;
    std::memcpy(dst, src, n);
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

// The section's first node, or null; `last` receives the last section visited.
IniNode* find_section(IniNode* doc, const char* section, IniNode** last) {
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
        if (!doc) return n;
        last_section->next_section = n;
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

IniNode* parse_line(IniNode* doc, const char* line, size_t len, char* section, bool* have_section) {
    if (len == 0) return doc;
    if (line[0] == '[' && line[len - 1] == ']') {
        if (len > 2) {
            copy_field(section, line + 1, len - 2);
            *have_section = true;
        }
        return doc;
    }
    char key[kIniFieldSize];
    char value[kIniFieldSize];
    const char* eq = static_cast<const char*>(std::memchr(line, '=', len));
    size_t key_len = eq ? static_cast<size_t>(eq - line) : len;
    copy_field(key, line, key_len);
    if (eq)
        copy_field(value, eq + 1, len - key_len - 1);
    else
        value[0] = 0;
    if (char* c = std::strstr(value, "//")) *c = 0;
    if (!*have_section || key[0] == 0) return doc;
    return put(doc, section, key, value);
}

}  // namespace

int32_t str_compare_nocase(const char* a, const char* b) {
    for (;; ++a, ++b) {
        unsigned char x = static_cast<unsigned char>(*a), y = static_cast<unsigned char>(*b);
        if (x >= 'A' && x <= 'Z') x += 32;
        if (y >= 'A' && y <= 'Z') y += 32;
        if (x != y) return 1;
        if (x == 0) return 0;
    }
}

IniNode* ini_doc_load(const char* path) {
    FILE* f = plat::open_file(path, "r+b");
    if (!f) return nullptr;
    IniNode* doc = nullptr;
    char chunk[8192];
    char line[kIniFieldSize];
    size_t len = 0;
    bool skip_next = false;   // the byte after a CR belongs to the line break (the LF of a CR LF)
    bool have_section = false;
    char section[kIniFieldSize] = {0};
    bool first = true;
    for (;;) {
        size_t got = std::fread(chunk, 1, sizeof chunk, f);
        if (got == 0) {
            if (first) {
                std::fclose(f);
                return nullptr;
            }
            break;
        }
        first = false;
        for (size_t i = 0; i < got; ++i) {
            char c = chunk[i];
            if (skip_next) {
                skip_next = false;
                continue;
            }
            // Files saved on Linux end their lines in LF alone.
            if (c == '\r' || c == '\n') {
                doc = parse_line(doc, line, len, section, &have_section);
                len = 0;
                skip_next = c == '\r';
                continue;
            }
            if (len < static_cast<size_t>(kMaxLine)) line[len++] = c;
        }
    }
    doc = parse_line(doc, line, len, section, &have_section);
    std::fclose(f);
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

void ini_doc_close(const char* path, IniNode* doc, int32_t write) {
    if (write == 1) {
        std::string bytes;
        for (IniNode* s = doc; s; s = s->next_section) {
            if (s != doc) bytes += "\r\n";
            bytes.append("[").append(s->section).append("]\r\n");
            for (IniNode* k = s; k; k = k->next_key) bytes.append(k->key).append("=").append(k->value).append("\r\n");
        }
        plat::replace_file(path, bytes);
    }
    for (IniNode* s = doc; s;) {
        IniNode* next_section = s->next_section;
        for (IniNode* k = s; k;) {
            IniNode* next_key = k->next_key;
            std::free(k);
            k = next_key;
        }
        s = next_section;
    }
}
