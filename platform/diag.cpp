/*
 * Keeps process-wide counters, bad-file reports and pilot messages behind one mutex, and readers
 * get copies, not references into the shared containers. A thread can divert its file reports into
 * a list of its own; replaying that list later puts them through the usual path resolution and
 * duplicate check.
 */
#include "platform/diag.h"

#include <map>
#include <mutex>
#include <string>

#include "platform/paths.h"

namespace plat {

namespace {
std::mutex g_lock;
// The caller must hold g_lock for as long as it uses the returned reference.
std::map<std::string, int64_t>& counters() {
    static std::map<std::string, int64_t> c;
    return c;
}
std::vector<FileReport>& files() {
    static std::vector<FileReport> f;
    return f;
}
std::vector<std::string>& messages() {
    static std::vector<std::string> m;
    return m;
}
thread_local std::vector<FileReport>* t_held = nullptr;
}  // namespace

void publish_counter(const char* name, int64_t value) {
    if (!name) return;
    std::lock_guard<std::mutex> lock(g_lock);
    counters()[name] = value;
}

int64_t read_counter(const char* name, int64_t fallback) {
    if (!name) return fallback;
    std::lock_guard<std::mutex> lock(g_lock);
    auto it = counters().find(name);
    return it == counters().end() ? fallback : it->second;
}

void report_bad_file(const char* path, const char* why) {
    if (!path || !*path) return;
    // Held entries keep the path as written, repeats included, and need no lock because the
    // pointer is per thread.
    if (t_held) {
        t_held->push_back(FileReport{path, why ? why : ""});
        return;
    }
    // Resolved before the lock: the name matching reads directories.
    std::string native = native_path(path);
    std::lock_guard<std::mutex> lock(g_lock);
    // Compared after resolution, so two spellings of one native path leave a single entry.
    for (const FileReport& r : files())
        if (r.path == native) return;
    files().push_back(FileReport{native, why ? why : ""});
}

void hold_file_reports(std::vector<FileReport>* into) { t_held = into; }

// Clear this thread's hold first, or the reports are appended to the held list instead of
// published.
void make_file_reports(const std::vector<FileReport>& held) {
    for (const FileReport& r : held) report_bad_file(r.path.c_str(), r.why.c_str());
}

std::vector<FileReport> file_reports() {
    std::lock_guard<std::mutex> lock(g_lock);
    return files();
}

void report_pilot_message(const char* where, const char* text) {
    std::lock_guard<std::mutex> lock(g_lock);
    // Repeats are kept here; a null `where` with "X" gives ": X".
    messages().push_back(std::string(where ? where : "") + ": " + (text ? text : ""));
}

std::vector<std::string> pilot_messages() {
    std::lock_guard<std::mutex> lock(g_lock);
    return messages();
}

// A hold set by hold_file_reports stays in force.
void diag_reset() {
    std::lock_guard<std::mutex> lock(g_lock);
    counters().clear();
    files().clear();
    messages().clear();
}

}  // namespace plat
