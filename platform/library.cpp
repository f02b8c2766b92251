/*
 * Turns a Windows path into the path of a shared object, opens it with dlopen and keeps the handle
 * in a heap record, which the caller owns until free_library deletes it.
 */
#include "platform/library.h"

#include <dlfcn.h>
#include <strings.h>

#include <string>

#include "platform/paths.h"

namespace plat {

struct LibraryRec {
    void* handle;
};

namespace {

constexpr const char kWindowsSuffix[] = ".dll";
constexpr const char kNativeSuffix[] = ".so";

std::string shared_object_path(const char* windows_path) {
    std::string p(windows_path);
    const size_t n = sizeof(kWindowsSuffix) - 1;
    // "Foo.DLL" becomes "Foo.so", but a bare ".dll" stays as it is. The suffix is swapped before
    // native_path runs, so the case matching looks for the name that is really on disk.
    if (p.size() > n && strcasecmp(p.c_str() + p.size() - n, kWindowsSuffix) == 0) p.replace(p.size() - n, n, kNativeSuffix);
    p = native_path(p);
    // dlopen searches the system's library path for a name without a slash; the file meant is a local one.
    if (p.find('/') == std::string::npos) p = "./" + p;
    return p;
}

}  // namespace

Library load_library(const char* windows_path) {
    if (!windows_path || !*windows_path) return nullptr;
    void* handle = dlopen(shared_object_path(windows_path).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) return nullptr;
    return new LibraryRec{handle};
}

void* get_proc_address(Library lib, const char* name) {
    if (!lib || !name) return nullptr;
    return dlsym(lib->handle, name);
}

bool free_library(Library lib) {
    if (!lib) return false;
    const bool ok = dlclose(lib->handle) == 0;
    delete lib;
    return ok;
}

}  // namespace plat
