#include "navdb/database_load.h"
#include "base/load_values.h"

#include <array>
#include <cstring>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "navdb/loaders.h"
#include "platform/diag.h"
#include "sim/module_context.h"
#include "state/ini_doc.h"

char g_cdu_database_ident[25];
char g_cdu_op_program[25];
char g_cdu_co_data[25];
char g_cdu_supp_data[25];

namespace {

using Loader = bool (*)(uint8_t);

// Permanent first; Supplemental only on top of a Permanent file that was read.
bool load_pair(Loader loader) {
    if (!loader(1)) return false;
    loader(0);
    return true;
}

// An ident field holds at most 24 characters; it is empty when the key is absent.
void read_ident(const std::string& path, const char* key, char* field) {
    IniNode* doc = ini_doc_load(path.c_str());
    char value[kIniFieldSize];
    ini_doc_get("Ident", key, value, "", doc);
    ini_doc_close(path.c_str(), doc, 0);
    if (!value[0]) plat::report_bad_file(path.c_str(), (std::string("[Ident] ") + key + " is missing").c_str());
    size_t n = strnlen(value, 24);
    std::memcpy(field, value, n);
    field[n] = 0;
}

// Each table with its own loads; no two write the same records, so they may run at once. The first five are
// those the FMC cannot do without.
bool runways_table() {
    clear_runway_table();
    return load_pair(load_wpnav_runways);
}
constexpr std::array<bool (*)(), 7> kTables = {
    [] { return load_pair(load_wpnav_fixes); },
    runways_table,
    [] { return load_pair(load_airports_list); },
    [] { return load_pair(load_wpnav_navaids); },
    [] { return load_pair(load_wpnav_airways); },
    [] { return load_pair(load_wpnav_gls); },
    [] { return load_egpws_obstacles(); },
};
constexpr size_t kNeededTables = 5;

struct TableRun {
    bool ok = false;
    std::vector<plat::FileReport> reports;
};

void run_table(size_t i, TableRun* run) {
    plat::hold_file_reports(&run->reports);
    run->ok = kTables[i]();
    plat::hold_file_reports(nullptr);
}

}  // namespace

bool load_navigation_tables(NavLoadThreads threads) {
    std::array<TableRun, kTables.size()> runs;
    std::vector<std::thread> started;
    const bool parallel = threads == NavLoadThreads::kParallel ||
                          (threads == NavLoadThreads::kByMachine && std::thread::hardware_concurrency() > 1);
    for (size_t i = 1; i < kTables.size() && parallel; ++i) {
        try {
            started.emplace_back(run_table, i, &runs[i]);
        } catch (const std::system_error&) {
            break;   // no thread to be had: the rest load here
        }
    }
    run_table(0, &runs[0]);
    for (std::thread& t : started) t.join();
    for (size_t i = started.size() + 1; i < kTables.size(); ++i) run_table(i, &runs[i]);
    bool needed = true;
    for (size_t i = 0; i < kTables.size(); ++i) {
        plat::make_file_reports(runs[i].reports);
        if (i < kNeededTables) needed = needed && runs[i].ok;
    }
    return needed;
}

bool load_navigation_database() {
    if (load_navigation_tables(NavLoadThreads::kByMachine)) {
        std::string root = g_navdata_root;
        std::string permanent = root + "\\navdata\\Permanent\\fmc_ident.txt";
        read_ident(permanent, "NavData", g_cdu_database_ident);
        read_ident(permanent, "OpProgram", g_cdu_op_program);
        read_ident(permanent, "CoData", g_cdu_co_data);
        read_ident(root + "\\navdata\\Supplemental\\fmc_ident.txt", "SuppData", g_cdu_supp_data);
        return true;
    }
    return false;
}

LOAD_VALUES(g_cdu_co_data, g_cdu_database_ident, g_cdu_op_program, g_cdu_supp_data)
