// The INI document: any file loads into well-formed nodes, lookups find what the walk shows, and a document
// written back loads again as the same document.
#include <cstring>
#include <string>

#include "fuzz_support.h"
#include "state/ini_doc.h"

namespace {

bool terminated(const char* field) { return std::memchr(field, 0, kIniFieldSize) != nullptr; }

// The writer puts "key=value" on one line: the reader keeps 254 characters of a line, and a key that looks
// like a section header ("[x" with a value ending in "]") reads back as one.
bool writes_back_whole(const IniNode* doc) {
    for (const IniNode* s = doc; s; s = s->next_section) {
        if (std::strlen(s->section) + 2 > kIniFieldSize - 1) return false;
        for (const IniNode* k = s; k; k = k->next_key) {
            size_t kl = std::strlen(k->key), vl = std::strlen(k->value);
            if (kl + 1 + vl > kIniFieldSize - 1) return false;
            if (k->key[0] == '[' && vl > 0 && k->value[vl - 1] == ']') return false;
        }
    }
    return true;
}

// A NUL byte in a line ends the name or value that holds it, so such files may give empty names.
bool g_has_nul = false;

void check_document(IniNode* doc) {
    int nodes = 0;
    for (IniNode* s = doc; s; s = s->next_section) {
        FUZZ_CHECK(terminated(s->section) && (g_has_nul || s->section[0] != 0));
        for (IniNode* k = s; k; k = k->next_key) {
            FUZZ_CHECK(++nodes < 1000000);
            FUZZ_CHECK(terminated(k->key) && terminated(k->value));
            FUZZ_CHECK(g_has_nul || k->key[0] != 0);
            FUZZ_CHECK(k == s || k->next_section == nullptr);
            FUZZ_CHECK(std::strcmp(k->section, s->section) == 0);
            FUZZ_CHECK(std::strstr(k->value, "//") == nullptr);
            // The lookup (case-insensitive, first match) finds this very node's value: keys are unique.
            char out[kIniFieldSize];
            ini_doc_get(s->section, k->key, out, "\x01", doc);
            FUZZ_CHECK(std::strcmp(out, k->value[0] ? k->value : "\x01") == 0);
        }
    }
}

std::string dump(const IniNode* doc) {
    std::string out;
    for (const IniNode* s = doc; s; s = s->next_section)
        for (const IniNode* k = s; k; k = k->next_key) out += std::string(k->section) + '\0' + k->key + '\0' + k->value + '\0';
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = fuzz::scratch_dir() + "/doc.ini";
    static const std::string copy = fuzz::scratch_dir() + "/copy.ini";
    fuzz::write_file(path, data, size);
    g_has_nul = std::memchr(data, 0, size) != nullptr;
    IniNode* doc = ini_doc_load(path.c_str());
    check_document(doc);

    // One set of a key taken from the input's first line, as the option writers do.
    std::string first(reinterpret_cast<const char*>(data), size);
    first = first.substr(0, first.find_first_of("\r\n"));
    std::string key = first.substr(0, 40), value = first.size() > 40 ? first.substr(40) : "v";
    for (std::string* s : {&key, &value}) {
        for (char& c : *s)
            if (c == 0 || c == '=' || c == '/') c = '_';
    }
    if (!key.empty() && key[0] != '[') {
        doc = ini_doc_set("Fuzz", key.c_str(), value.c_str(), doc);
        check_document(doc);
        char out[kIniFieldSize];
        ini_doc_get("FUZZ", key.c_str(), out, "", doc);
        FUZZ_CHECK(std::strncmp(out, value.c_str(), kIniFieldSize - 1) == 0);
    }

    bool whole = !g_has_nul && writes_back_whole(doc);
    std::string before = dump(doc);
    ini_doc_close(copy.c_str(), doc, 1);
    IniNode* again = ini_doc_load(copy.c_str());
    check_document(again);
    if (whole) FUZZ_CHECK(dump(again) == before);
    ini_doc_close(copy.c_str(), again, 0);
    return 0;
}
