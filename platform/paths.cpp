/*
 * Maps Windows-style paths onto the local file system and builds file opening, positioned reads,
 * whole-file replacement and directory searches on that mapping. The functions here that take a
 * path pass it, or its folder part, through native_path, which resolves one component at a time
 * against the folders on disk. open_file and replace_file report their failures, while the handle,
 * existence and search functions only return them. A search reads its folder once, at the start,
 * and then serves the stored results until find_close.
 */
#include "platform/paths.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/audio.h"
#include "platform/diag.h"

namespace plat {

namespace {

// Folds only ASCII letters, whatever the locale; other bytes must be equal. The loop stops at the
// shorter name's end, so the last test rejects "ab" against "abc".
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
    // The spelling as given wins when it exists, which spares the folder scan and picks the right
    // file where two names differ only in case.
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
    // The bound includes p.size(), and a missing separator sets j to the end, so i then becomes
    // size + 1 and the loop stops. Empty components are dropped: "Data\\Maps\" is resolved as
    // "Data", then "Data/Maps", with no slash at the end. Each component is looked up in the
    // folder already resolved, so the order matters.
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
    const size_t n = std::strlen(windows_path);
    if (f && n > 4 && strcasecmp(windows_path + n - 4, ".wav") == 0) audio::note_sound_source(windows_path);
    if (!f) {
        // Saved at once, because the string work below may change errno.
        int error = errno;
        bool creates = mode && (mode[0] == 'w' || mode[0] == 'a');
        // A mode that creates the file gets ENOENT when its folder is absent, so that case is
        // reported as "cannot write" and not as "missing".
        std::string why = error == ENOENT && !creates ? "missing"
                          : std::string(creates ? "cannot write: " : "cannot open: ") + std::strerror(error);
        report_bad_file(windows_path, why.c_str());
    }
    return f;
}

int open_read_handle(const char* windows_path) {
    if (!windows_path || !*windows_path) return kNoFile;
    int fd = ::open(native_path(windows_path).c_str(), O_RDONLY | O_CLOEXEC);
    return fd < 0 ? kNoFile : fd;
}

// Repeats pread until the buffer is full or the file ends, since one call may return less than
// asked. An error after some bytes were read returns that shorter count; -1 means nothing was
// read.
long read_at(int handle, void* out, size_t size, long long offset) {
    if (handle < 0 || offset < 0) return -1;
    size_t got = 0;
    while (got < size) {
        ssize_t n = ::pread(handle, static_cast<char*>(out) + got, size - got, static_cast<off_t>(offset) + static_cast<off_t>(got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return got ? static_cast<long>(got) : -1;
        if (n == 0) break;
        got += static_cast<size_t>(n);
    }
    return static_cast<long>(got);
}

void close_read_handle(int handle) {
    if (handle >= 0) ::close(handle);
}

bool file_exists(const char* windows_path) {
    if (!windows_path || !*windows_path) return false;
    struct stat st {};
    return ::stat(native_path(windows_path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool file_empty(const char* windows_path) {
    if (!windows_path || !*windows_path) return false;
    struct stat st {};
    return ::stat(native_path(windows_path).c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size == 0;
}

bool make_directories(const char* windows_path) {
    if (!windows_path) return false;
    std::string p = native_path(windows_path);
    // Makes each prefix in turn: "a/b/c" gives "a", "a/b" and "a/b/c". Starting at 1 keeps a
    // leading "/" from producing an empty name. An empty path makes nothing and returns true.
    for (size_t i = 1; i <= p.size(); ++i) {
        if (i == p.size() || p[i] == '/') {
            std::string part = p.substr(0, i);
            if (::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return false;
        }
    }
    return true;
}

namespace {

bool replace_target(const char* windows_path, std::string_view bytes) {
    std::string target = native_path(windows_path);
    struct stat st {};
    // lstat looks at the link itself. A rename onto a link would replace the link, so the target's
    // real path is used instead; a link whose target is missing makes realpath fail, and nothing
    // is written.
    bool existed = ::lstat(target.c_str(), &st) == 0;
    if (existed && S_ISLNK(st.st_mode)) {
        char resolved[PATH_MAX];
        if (!::realpath(target.c_str(), resolved)) return false;
        target = resolved;
        existed = ::stat(target.c_str(), &st) == 0;
    }
    if (existed && !S_ISREG(st.st_mode)) return false;
    size_t slash = target.rfind('/');
    // The folder keeps its slash so that names can be appended directly: "out/save.dat" splits
    // into "out/" and "save.dat". An empty folder means the working one.
    std::string dir = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    std::string base = slash == std::string::npos ? target : target.substr(slash + 1);

    static std::atomic<unsigned> counter{0};
    std::string temp;
    int fd = -1;
    // The process id and the shared counter keep writers apart, and O_EXCL refuses a name already
    // present, such as one left by an earlier run. Only that collision is tried again, with the
    // next counter value.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = dir + "." + base + "." + std::to_string(::getpid()) + "." + std::to_string(counter++) + ".tmp";
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) return false;
    }
    if (fd < 0) return false;
    // The mode given to open is cut down by the umask, so an existing file's permissions are set
    // explicitly. A new file keeps what the umask left.
    bool ok = !existed || ::fchmod(fd, st.st_mode & 07777) == 0;
    for (size_t done = 0; ok && done < bytes.size();) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) ok = false;
        else done += static_cast<size_t>(n);
    }
    // The bytes must reach the disk before the rename, or a crash could leave the file's name on
    // incomplete contents.
    ok = ok && ::fsync(fd) == 0;
    // close comes first in the expression so that the descriptor is released even after an earlier
    // failure.
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    // The rename itself reaches the disk with the folder's entry.
    int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

}  // namespace

bool replace_file(const char* windows_path, std::string_view bytes) {
    if (!windows_path || !*windows_path) return false;
    // Cleared so that an error left by earlier, unrelated calls is not given as the reason.
    errno = 0;
    if (replace_target(windows_path, bytes)) return true;
    int error = errno;
    report_bad_file(windows_path, error ? (std::string("cannot write: ") + std::strerror(error)).c_str() : "cannot write");
    return false;
}

struct FindRec {
    std::vector<FindData> found;
    size_t next = 0;
};

// Matches without recursion by going back only to the latest star. For "*.txt" and "a.b.txt" the
// star first takes "a"; the "." then matches but "t" fails against "b", so the star grows until it
// holds "a.b" and the rest matches.
bool wildcard_match(const char* pattern, const char* name) {
    if (!pattern || !name) return false;
    // The last "*" seen and where the name stood then: a mismatch retries with the star taking one more.
    const char* star = nullptr;
    const char* resume = nullptr;
    while (*name) {
        if (*pattern == '*') {
            star = pattern++;
            resume = name;
        } else if (*pattern == '?' ||
                   (*pattern && std::tolower(static_cast<unsigned char>(*pattern)) ==
                                    std::tolower(static_cast<unsigned char>(*name)))) {
            ++pattern;
            ++name;
        } else if (star) {
            pattern = star + 1;
            name = ++resume;
        } else {
            return false;
        }
    }
    while (*pattern == '*') ++pattern;
    return *pattern == '\0';
}

// Collects and sorts all matches before returning the first, so later changes to the folder do not
// affect a running search. The folder part is matched to the disk by native_path; only the last
// component may hold wildcards.
FindHandle find_first_file(const char* windows_pattern, FindData* out) {
    if (!windows_pattern || !out) return nullptr;
    const std::string_view p(windows_pattern);
    const size_t cut = p.find_last_of("\\/");
    const std::string folder = cut == std::string_view::npos ? "." : native_path(p.substr(0, cut));
    const std::string wild(cut == std::string_view::npos ? p : p.substr(cut + 1));
    DIR* dir = opendir(folder.c_str());
    if (!dir) return nullptr;
    auto* rec = new FindRec;
    while (const dirent* e = readdir(dir)) {
        const char* n = e->d_name;
        if (std::strcmp(n, ".") == 0 || std::strcmp(n, "..") == 0) continue;
        // A name must leave room for its terminator, which comes from the zeroed FindData; longer
        // names are skipped rather than cut.
        if (std::strlen(n) >= sizeof(FindData::name) || !wildcard_match(wild.c_str(), n)) continue;
        FindData d{};
        std::memcpy(d.name, n, std::strlen(n));
        struct stat st {};
        const std::string full = folder + "/" + n;
        // An entry that stat cannot follow, such as a dangling link, is still listed, without the
        // directory flag.
        if (stat(full.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) d.attributes |= kFileDirectory;
        if (n[0] == '.') d.attributes |= kFileHidden;
        rec->found.push_back(d);
    }
    closedir(dir);
    std::sort(rec->found.begin(), rec->found.end(),
              [](const FindData& a, const FindData& b) { return strcasecmp(a.name, b.name) < 0; });
    if (rec->found.empty()) {
        delete rec;
        return nullptr;
    }
    *out = rec->found[0];
    // Entry 0 has just been handed out, so find_next_file continues from 1.
    rec->next = 1;
    return rec;
}

bool find_next_file(FindHandle handle, FindData* out) {
    if (!handle || !out || handle->next >= handle->found.size()) return false;
    *out = handle->found[handle->next++];
    return true;
}

// Deleting null does nothing, so the result of a failed search may be passed here.
void find_close(FindHandle handle) { delete handle; }

}  // namespace plat
