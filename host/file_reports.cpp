#include "host/file_reports.h"

#include <vector>

#include "host/sim_state.h"
#include "platform/diag.h"
#include "platform/paths.h"

namespace host {

namespace {

std::string g_documents;
std::string g_sim_dir;
size_t g_files_logged = 0;
size_t g_messages_logged = 0;

// The folder as the platform spells the paths under it, with a closing "/".
std::string folder_prefix(const std::string& dir) {
    if (dir.empty()) return "";
    std::string p = plat::native_path(dir);
    if (p.empty() || p.back() != '/') p += '/';
    return p;
}

bool starts_with(const std::string& s, const std::string& prefix) {
    return !prefix.empty() && s.compare(0, prefix.size(), prefix) == 0;
}

// Texts from the files themselves may hold line breaks or other control bytes: one report stays one line.
std::string printable(const std::string& s) {
    std::string out;
    for (unsigned char c : s) {
        if (c >= 0x20 && c != 0x7F) {
            out += static_cast<char>(c);
            continue;
        }
        char hex[5];
        std::snprintf(hex, sizeof hex, "\\x%02X", c);
        out += hex;
    }
    return out;
}

std::string report_line(const plat::FileReport& r) { return printable(report_path(r.path) + ": " + r.why); }

}  // namespace

void set_report_folders(const std::string& documents, const std::string& sim_dir) {
    g_documents = folder_prefix(documents);
    g_sim_dir = folder_prefix(sim_dir);
}

std::string report_path(const std::string& path) {
    if (starts_with(path, g_documents)) return "<Documents>/" + path.substr(g_documents.size());
    if (starts_with(path, g_sim_dir)) return "<simulator>/" + path.substr(g_sim_dir.size());
    // The module names the simulator's files from its working directory, which is the simulator folder.
    if (!path.empty() && path[0] != '/') return "<simulator>/" + (starts_with(path, "./") ? path.substr(2) : path);
    return path;
}

void log_new_reports() {
    std::vector<plat::FileReport> files = plat::file_reports();
    for (; g_files_logged < files.size(); ++g_files_logged)
        sim_log("file problem %s", report_line(files[g_files_logged]).c_str());
    std::vector<std::string> messages = plat::pilot_messages();
    for (; g_messages_logged < messages.size(); ++g_messages_logged)
        sim_log("pilot message %s", printable(messages[g_messages_logged]).c_str());
}

void print_file_reports(FILE* f) {
    std::vector<plat::FileReport> files = plat::file_reports();
    std::fprintf(f, "  file problems     %zu\n", files.size());
    for (const plat::FileReport& r : files) std::fprintf(f, "    %s\n", report_line(r).c_str());
}

}  // namespace host
