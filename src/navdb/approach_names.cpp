/*
 * Splits a compact approach code into type letter, runway digits, runway letter and suffix, then
 * prints them type first. A code that does not fit falls through to a plain copy of itself.
 */
#include "navdb/approach_names.h"

#include <cstdio>
#include <cstring>

namespace {

bool digit(char c) { return c >= '0' && c <= '9'; }
bool runway_letter(char c) { return c == 'C' || c == 'L' || c == 'R'; }

// Matches names such as D04 or those starting "VORD "; a null list gives false.
bool vor_dme_in(const ProcedureLeg* list) {
    for (const ProcedureLeg* p = list; p; p = p->next_proc)
        if ((p->name[0] == 'D' && digit(p->name[1]) && digit(p->name[2])) || std::strncmp(p->name, "VORD ", 5) == 0)
            return true;
    return false;
}

const char* type_name(char letter, const ProcedureLeg* list) {
    switch (letter) {
    case 'B': return "LOCB";
    case 'D': return "VORD";
    case 'G': return "IGS";
    case 'I': return "ILS";
    case 'J': return "GLS";
    case 'L': return "LOC";
    case 'N': return "NDB";
    case 'P': return "GPS";
    case 'Q': return "NDBD";
    case 'R': return "RNAV";
    case 'S': return vor_dme_in(list) ? "VOR" : "VORD";
    case 'T': return "TAC";
    case 'U': return "SDF";
    case 'V': return "VOR";
    case 'X': return "LDA";
    default: return nullptr;
    }
}

}  // namespace

int32_t approach_display_name(const ProcedureLeg* list, const char* code, char* display_name) {
    if (display_name == nullptr) return 0;
    if (code == nullptr) code = "";
    const char* type = code[0] ? type_name(code[0], list) : nullptr;
    // An empty code leaves r on its NUL, so n is 0 and the plain copy is taken.
    const char* r = code + (code[0] ? 1 : 0);
    size_t n = std::strlen(r);
    int written = -1;
    if (type && n >= 2 && digit(r[0]) && digit(r[1])) {
        char letter = 0, suffix = 0;
        bool fits = true;
        // After the type letter, 04L gives letter L, 04Z suffix Z, 04-Z the same suffix, and 04LZ
        // or 04L-Z both; 04 alone also fits.
        if (n == 3 && runway_letter(r[2])) letter = r[2];
        else if (n == 3) suffix = r[2];
        else if (n == 4 && runway_letter(r[2]) && r[3] != '-') letter = r[2], suffix = r[3];
        else if (n == 4 && r[2] == '-') suffix = r[3];
        else if (n == 5 && runway_letter(r[2]) && r[3] == '-') letter = r[2], suffix = r[4];
        else fits = n == 2;
        if (fits) {
            // With no letter, the zero in its place ends the string after the digits.
            char runway[4] = {r[0], r[1], letter, 0};
            written = suffix ? std::snprintf(display_name, kApproachNameSize, "%s%c %s", type, suffix, runway)
                             : std::snprintf(display_name, kApproachNameSize, "%s %s", type, runway);
        }
    }
    if (written < 0) written = std::snprintf(display_name, kApproachNameSize, "%s", code);
    // snprintf returns the length it needed, so a cut name is reported as the 29 characters
    // stored.
    return written < kApproachNameSize ? written : kApproachNameSize - 1;
}
