// The in-memory INI document: a file loaded whole into linked nodes, looked up and set by section and key,
// written back or freed on close. Callers also walk the nodes, so the layout is part of the interface.
#pragma once
#include <cstdint>

constexpr int kIniFieldSize = 255;   // 254 characters and the terminating NUL

struct IniSectionIndex;

struct IniNode {
    char section[kIniFieldSize];
    char key[kIniFieldSize];
    char value[kIniFieldSize];
    IniNode* next_key;       // next key of the same section
    IniNode* next_section;   // first node of the next section; set only in a section's first node
    IniSectionIndex* sections;   // the document's own, in its first node only: its sections by name
};

// 0 when the strings match (same length, equal bytes, ASCII letters without regard to case), else 1.
int32_t str_compare_nocase(const char* a, const char* b);

IniNode* ini_doc_load(const char* path);
// The same for a file its reader needs: one that is there but gives no "[section]" with a key is reported
// (a missing one is reported by the open).
IniNode* ini_doc_load_needed(const char* path);
// `out` must hold the longer of a value (255 bytes) and the default.
void ini_doc_get(const char* section, const char* key, char* out, const char* fallback, IniNode* doc);
IniNode* ini_doc_set(const char* section, const char* key, const char* value, IniNode* doc);
// With `write` 1 the file is replaced in one step (never left half-written); the nodes are freed either way.
// True when the file was written.
bool ini_doc_close(const char* path, IniNode* doc, int32_t write);

// A value's leading number, as every option and state key reads its text: leading white space, a sign and
// decimal digits; no digits give 0. A number beyond 32 bits saturates at the int32 limits, so a byte taken
// from it afterwards is 255 or 0, not whatever its low bits happened to be.
int32_t ini_text_to_i32(const char* text);
// The same with a fraction and an exponent, decimal only (no "inf", "nan" or hex forms); a number beyond the
// double range saturates at the largest finite one.
double ini_text_to_f64(const char* text);
