#include "platform/paths.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/diag.h"

namespace plat {

namespace {

bool iequal(const char* a, const char* b) {
    for (; *a && *b; ++a, ++b) {
        unsigned char x = *a, y = *b;
        if (x >= 'A' && x <= 'Z') x += 32;
        if (y >= 'A' && y <= 'Z') y += 32;
        if (x != y) return false;
    }
    return *a == *b;
}

bool exists(const std::string& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0;
}

// The entry of `dir` whose name matches `name` without regard to case; the name unchanged when none does.
std::string match_component(const std::string& dir, const std::string& name) {
    std::string exact = dir.empty() ? name : (dir == "/" ? "/" + name : dir + "/" + name);
    if (name == "." || name == ".." || exists(exact)) return exact;
    DIR* d = opendir(dir.empty() ? "." : dir.c_str());
    if (!d) return exact;
    std::string found;
    while (dirent* e = readdir(d)) {
        if (iequal(e->d_name, name.c_str())) {
            found = e->d_name;
            break;
        }
    }
    closedir(d);
    if (found.empty()) return exact;
    return dir.empty() ? found : (dir == "/" ? "/" + found : dir + "/" + found);
}

}  // namespace

std::string native_path(std::string_view windows_path) {
    std::string p(windows_path);
    for (char& c : p)
        if (c == '\\') c = '/';
    std::string out;
    size_t i = 0;
    if (!p.empty() && p[0] == '/') {
        out.push_back('/');
        i = 1;
    }
    while (i <= p.size()) {
        size_t j = p.find('/', i);
        if (j == std::string::npos) j = p.size();
        std::string comp = p.substr(i, j - i);
        if (!comp.empty()) out = match_component(out, comp);
        i = j + 1;
    }
    return out;
}

FILE* open_file(const char* windows_path, const char* mode) {
    if (!windows_path || !*windows_path) return nullptr;
    FILE* f = std::fopen(native_path(windows_path).c_str(), mode);
    if (!f) {
        int error = errno;
        bool creates = mode && (mode[0] == 'w' || mode[0] == 'a');
        std::string why = error == ENOENT && !creates ? "missing"
                          : std::string(creates ? "cannot write: " : "cannot open: ") + std::strerror(error);
        report_bad_file(windows_path, why.c_str());
    }
    return f;
}

bool file_exists(const char* windows_path) {
    if (!windows_path || !*windows_path) return false;
    struct stat st {};
    return ::stat(native_path(windows_path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool make_directories(const char* windows_path) {
    if (!windows_path) return false;
    std::string p = native_path(windows_path);
    for (size_t i = 1; i <= p.size(); ++i) {
        if (i == p.size() || p[i] == '/') {
            std::string part = p.substr(0, i);
            if (::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return false;
        }
    }
    return true;
}

}  // namespace plat
