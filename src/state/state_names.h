// Names of panel-state and route files that other programs ask the module to save or load. The name becomes
// part of a file path, so only plain file names that fit the path are taken.
#pragma once
#include <cstddef>
#include <cstdint>

// Letters, digits, space, '_', '-' and '.' only, not empty, no "..", terminated within field_size bytes, and
// the path of the given mode (as save_state_file and load_state_file build it) fits their 1024-byte buffer.
bool state_name_acceptable(const char* name, size_t field_size, int32_t mode);
