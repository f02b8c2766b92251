// Windows-style paths on this file system: "\" becomes "/" and each component that exists is matched without
// regard to case, because the data files' names vary in case.
#pragma once
#include <cstdio>
#include <string>
#include <string_view>

namespace plat {

std::string native_path(std::string_view windows_path);
// A file that cannot be opened is reported (diag.h).
FILE* open_file(const char* windows_path, const char* mode);
bool file_exists(const char* windows_path);
bool file_empty(const char* windows_path);   // a regular file of no bytes
bool make_directories(const char* windows_path);
// Replaces the file's contents with `bytes` in one step: they go to a temporary file in the same folder, which
// is then renamed over the file, so a failure part-way leaves the old file whole. A new file is created; an
// existing one keeps its permissions (through a symbolic link, the link's target is replaced). False when the
// file was not replaced.
bool replace_file(const char* windows_path, std::string_view bytes);

// A read-only handle for positioned reads: each handle keeps no position of its own, so several threads may
// read one file through handles of their own without seeking. kNoFile when the file cannot be opened; nothing
// is reported, since a reader that expects missing files treats them as empty.
constexpr int kNoFile = -1;
int open_read_handle(const char* windows_path);
// Reads up to `size` bytes at `offset`; the count read (short at the end of the file), or -1 on failure.
long read_at(int handle, void* out, size_t size, long long offset);
void close_read_handle(int handle);

// A directory search in the Windows manner: the pattern's last component holds "*" and "?" wildcards, matched
// without regard to case ("*.Route" finds "x.route"); "." and ".." are never found. Names beginning with "."
// count as hidden. Found in name order, compared without regard to case.
constexpr uint32_t kFileHidden = 0x2;
constexpr uint32_t kFileDirectory = 0x10;
struct FindData {
    char name[260];
    uint32_t attributes;
};
using FindHandle = struct FindRec*;
// The first match into `out`; null when the folder is missing or nothing matches.
FindHandle find_first_file(const char* windows_pattern, FindData* out);
bool find_next_file(FindHandle handle, FindData* out);
void find_close(FindHandle handle);
// Whether the name matches the wildcard pattern as a Windows search matches it.
bool wildcard_match(const char* pattern, const char* name);

}  // namespace plat
