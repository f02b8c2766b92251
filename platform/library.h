// Outside libraries the module loads by path, as the simulator's system loads a DLL: a Windows-style path to
// "name.dll" opens the shared object "name.so" beside where the DLL would be (matched as platform/paths does).
#pragma once

namespace plat {

using Library = struct LibraryRec*;

// Null when the file is missing or is no loadable library. A path without a folder names a file in the
// working folder, never one found along the system's library search path.
Library load_library(const char* windows_path);
// Null when the library does not export the name, or for a null library.
void* get_proc_address(Library lib, const char* name);
// False for a null library or when the system refused to unload it; the handle is gone either way.
bool free_library(Library lib);

}  // namespace plat
