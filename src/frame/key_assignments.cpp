/*
 * Takes over a table of kCommandCount key assignments supplied as raw bytes.
 */
#include "frame/key_assignments.h"

#include <cstring>

KeyAssignment g_key_assignments[kCommandCount];

void key_assignments_copy_from(const uint8_t* table) {
    for (int i = 0; i < kCommandCount; ++i) {
        KeyAssignment src;
        // Copied into a local first, since a byte pointer promises no alignment for reading a
        // KeyAssignment in place.
        std::memcpy(&src, table + static_cast<size_t>(i) * sizeof(KeyAssignment), sizeof src);
        KeyAssignment& dst = g_key_assignments[i];
        // Another program wrote the name: it may lack its terminator.
        size_t n = strnlen(src.name, sizeof src.name - 1);
        std::memcpy(dst.name, src.name, n);
        dst.name[n] = 0;
        dst.enabled = src.enabled;
        dst.virtual_key = src.virtual_key;
        dst.modifiers = src.modifiers;
    }
}
