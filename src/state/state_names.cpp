/*
 * Tests a name's text first and the room its full path takes last, so path_length measures only
 * names of 1 to 128 characters.
 */
#include "state/state_names.h"

#include <cstring>

#include "sim/module_context.h"

namespace {

bool name_char_allowed(char c) {
    if (c >= 'a' && c <= 'z') return true;
    if (c >= 'A' && c <= 'Z') return true;
    if (c >= '0' && c <= '9') return true;
    return c == ' ' || c == '_' || c == '-' || c == '.';
}

// Length of "<root>\<folder><name><ext>" plus its terminator.
size_t path_length(int32_t mode, size_t name_length) {
    switch (mode) {
        case 0: return strnlen(g_addon_dir, kPathSize) + 1 + name_length + 5 + 1;                       // \%s.Save
        case 1:
        case 2: return strnlen(g_navdata_root, kPathSize) + 17 + name_length + 6 + 1;  // \navdata\FLTPLAN\ .Route
        case 3: return strnlen(g_addon_dir, kPathSize) + 7 + name_length + 4 + 1;     // \Panel\ .PNL
        // One more than the buffer holds, so a mode without a path of its own fails the final
        // comparison whatever the name.
        default: return kPathSize + 1;
    }
}

}  // namespace

bool state_name_acceptable(const char* name, size_t field_size, int32_t mode) {
    if (!name) return false;
    size_t length = strnlen(name, field_size);
    // strnlen stops at field_size, so a length equal to it means the field holds no terminator.
    if (length == 0 || length == field_size || length > kStateNameMax || name[0] == '.') return false;
    for (size_t i = 0; i < length; ++i) {
        if (!name_char_allowed(name[i])) return false;
        if (name[i] == '.' && i + 1 < length && name[i + 1] == '.') return false;
    }
    return path_length(mode, length) <= kPathSize;
}
