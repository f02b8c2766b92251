// Names of saved-state, panel and route files. The name becomes part of a file path, so only a plain file name
// that fits the path is taken: nothing a caller hands over can reach another folder.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr size_t kStateNameMax = 128;

// 1 to 128 characters, letters, digits, space, '_', '-' and '.' only, the first not '.', no "..", terminated
// within field_size bytes, and the path of the given mode (as save_state_file and load_state_file build it)
// fits their 1024-byte buffer.
bool state_name_acceptable(const char* name, size_t field_size, int32_t mode);
