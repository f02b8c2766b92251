/*
 * Sets up files, folders and global loader state for navigation database tests. The data root and
 * the working directory are process-wide, so a change made here lasts until something sets them
 * again. The world tables and the variation grid are costly to make and are therefore kept: the
 * first for the process, the second in the build tree.
 */
#include "support/navdb_test_util.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "frame/startup.h"
#include "navdb/loaders.h"
#include "sim/module_context.h"

namespace fs = std::filesystem;

TempDir::TempDir() {
    char templ[] = "/tmp/navdb_test_XXXXXX";
    char* p = mkdtemp(templ);
    path = p ? p : "/tmp";
}

// When mkdtemp fails the path falls back to /tmp itself, which must not be removed with its
// contents.
TempDir::~TempDir() {
    std::error_code ec;
    if (path != "/tmp") fs::remove_all(path, ec);
}

void write_raw(const std::string& dir, const std::string& relative, const std::string& bytes) {
    fs::path p = fs::path(dir) / relative;
    fs::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary);
    out << bytes;
}

// A final newline adds no empty line: "a\nb" and "a\nb\n" both give two lines, each ended by CR
// LF. Empty input writes an empty file.
void write_crlf(const std::string& dir, const std::string& relative, const std::string& lines) {
    std::string out;
    size_t start = 0;
    while (start < lines.size()) {
        size_t nl = lines.find('\n', start);
        if (nl == std::string::npos) nl = lines.size();
        out += lines.substr(start, nl - start) + "\r\n";
        start = nl + 1;
    }
    write_raw(dir, relative, out);
}

void set_navdata_root(const std::string& dir) {
    std::snprintf(g_navdata_root, sizeof g_navdata_root, "%s", dir.c_str());
}

std::string source_dir() {
    const char* s = std::getenv("JEXA_SOURCE_DIR");
    return s ? s : JEXA_SOURCE_DIR;
}

std::string fixture_dir() { return source_dir() + "/tests/fixtures/navdb"; }

// Beside the main checkout, or two levels up from a worktree.
std::string world_dir() {
    for (const char* up : {"/..", "/../.."}) {
        std::string d = source_dir() + up + "/shared/data/world-navdata";
        if (fs::exists(d + "/Permanent/wpNavFIX.txt")) return d;
    }
    return "";
}

bool load_world_tables() {
    // -1 means not tried yet, 0 failed, 1 loaded. It goes to 0 before the work starts, so a failed
    // attempt is not repeated by later tests.
    static int loaded = -1;
    if (loaded >= 0) return loaded == 1;
    loaded = 0;
    std::string world = world_dir();
    if (world.empty()) return false;
    // Static, so the folder the data root points to lives until the program ends rather than until
    // this call returns.
    static TempDir root;
    fs::create_directories(root.path + "/navdata");
    fs::create_directory_symlink(world + "/Permanent", root.path + "/navdata/Permanent");
    set_navdata_root(root.path);
    clear_runway_table();
    loaded = load_wpnav_fixes(1) && load_wpnav_runways(1) && load_airports_list(1) && load_wpnav_navaids(1);
    return loaded == 1;
}

std::string generated_magdec() {
    std::string out = std::string(JEXA_BINARY_DIR) + "/navdb/magdec.bgl";
    // An existing grid is reused as it is; delete it from the build tree to have it generated
    // again.
    if (fs::exists(out)) return out;
    if (!fs::exists("/usr/bin/python3")) return "";
    std::string cmd = "/usr/bin/python3 '" + source_dir() + "/scripts/gen_magdec.py' --out '" + out + "'";
    if (std::system(cmd.c_str()) != 0) return "";
    return fs::exists(out) ? out : "";
}

void enter_simulator_folder(const std::string& dir, const std::string& magdec) {
    fs::path target = fs::path(dir) / "Scenery" / "BASE" / "Scenery";
    fs::create_directories(target);
    if (!magdec.empty()) fs::copy_file(magdec, target / "magdec.bgl", fs::copy_options::overwrite_existing);
    // Relative paths resolve inside dir from here on, and the previous working directory is not
    // restored.
    fs::current_path(dir);
}
