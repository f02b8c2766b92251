// jexa-sim: plays the simulator's part for the module, headless.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "host/aircraft_title.h"
#include "host/companion.h"
#include "host/outside_libraries.h"
#include "host/weather.h"
#include "host/file_reports.h"
#include "host/gauge_api.h"
#include "host/sim_aircraft.h"
#include "host/options.h"
#include "host/panel_file.h"
#include "host/panel_host.h"
#include "host/scenario.h"
#include "host/sim_connect.h"
#include "host/sim_loop.h"
#include "host/sound_log.h"
#include "host/sim_state.h"
#include "platform/audio.h"
#include "platform/diag.h"
#include "platform/gfx.h"
#include "platform/win.h"

namespace {

// Exit code for unusable options, files or folders; a run that fails to start or stalls ends with
// 1 instead.
constexpr int kExitBadInput = 2;
// The calendar time a headless run starts at (2026-01-01 00:00 UTC), so that its random draws repeat.
constexpr uint32_t kManualClockEpoch = 1767225600;

// Returns the exit code, so that main can report and leave in one statement.
int bad_input(const std::string& message) {
    std::fprintf(stderr, "jexa-sim: %s\n", message.c_str());
    return kExitBadInput;
}

int bad_file(const std::string& path, const host::ParseError& e) {
    if (e.line == 0) return bad_input(e.message);
    return bad_input(path + ":" + std::to_string(e.line) + ": " + e.message);
}

// "/" and "." are their own parents, which gives the upward search in find_repository its two
// stopping points. "/a" gives "/", and a bare name gives ".".
std::string parent_dir(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string executable_dir() {
    char buf[4096];
    // readlink writes no terminating zero, so one byte is held back for it.
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return ".";
    buf[n] = 0;
    return parent_dir(buf);
}

bool is_file(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool is_dir(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// One known file stands for the whole data folder, so that an unrelated directory named data does
// not end the search.
bool holds_data(const std::string& dir) { return is_file(dir + "/data/panels/panel_2d.cfg"); }

// The repository holding data/: searched upwards from the executable (build trees usually live inside it),
// then from the working directory, then the checkout the program was built from.
std::string find_repository(const std::string& cwd) {
    for (std::string start : {executable_dir(), cwd}) {
        for (std::string dir = start;; dir = parent_dir(dir)) {
            // Tested before the stop condition, so that the topmost directory is tried too.
            if (holds_data(dir)) return dir;
            if (dir == "/" || dir == ".") break;
        }
    }
#ifdef JEXA_SOURCE_DIR
    if (holds_data(JEXA_SOURCE_DIR)) return JEXA_SOURCE_DIR;
#endif
    return "";
}

// An empty path stays empty, because empty means "not given" to the code that tests these paths
// later.
std::string absolute(const std::string& cwd, const std::string& path) {
    if (path.empty() || path[0] == '/') return path;
    return cwd + "/" + path;
}

std::string absolute_path(const std::string& path) {
    char buf[4096];
    return absolute(getcwd(buf, sizeof buf) ? buf : ".", path);
}

bool make_dirs(const std::string& path) {
    // Creates each parent in turn: "/a/b" makes "/a" and then "/a/b". Starting at 1 passes over a
    // leading slash. A part that exists already is accepted, and the is_dir check at the end
    // catches the case where it is a plain file.
    for (size_t i = 1; i <= path.size(); ++i) {
        if (i != path.size() && path[i] != '/') continue;
        std::string part = path.substr(0, i);
        if (mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return false;
    }
    return is_dir(path);
}

// There is nobody to press a button, so the text goes to stderr and the log, and the call returns
// 1 at once instead of waiting.
int32_t show_message_box(const char* text, const char* caption, uint32_t) {
    std::fprintf(stderr, "%s: %s\n", caption ? caption : "", text ? text : "");
    ++host::g_sim.message_boxes;
    host::sim_log("message box %s: %s", caption ? caption : "", text ? text : "");
    return 1;
}

intptr_t sim_window_proc(plat::Window, uint32_t, uintptr_t, intptr_t) { return 0; }

// Asks for a stop and does not exit, so that main still reaches its teardown.
void on_signal(int) { host::request_stop(); }

// The pace against the simulator's and the module's update per frame; the render thread's drawing per unit, which
// the module publishes as counters.
void print_frame_costs(FILE* f, int64_t frames) {
    const host::FrameCosts& c = host::frame_costs();
    // Guards the division by the wall time and the indexing of the sorted times below.
    if (c.update_seconds.empty() || c.wall_seconds <= 0.0) return;
    const double rate = static_cast<double>(frames) / c.wall_seconds;
    std::fprintf(f, "  frames a second   %.1f (%.1f times the simulator's %d)\n", rate, rate / host::kFrameRate,
                 static_cast<int>(host::kFrameRate));
    // A copy, since sorting needs to reorder the times and the costs are const here.
    std::vector<double> u = c.update_seconds;
    std::sort(u.begin(), u.end());
    // Picks the sample at fraction q of the sorted list, without interpolation, and turns seconds
    // into milliseconds. With five samples, 0.5 gives index 2, the middle one; the min keeps the
    // index inside the list.
    const auto at = [&](double q) { return u[std::min(u.size() - 1, static_cast<size_t>(q * u.size()))] * 1e3; };
    std::fprintf(f, "  module update     %.2f ms median, %.2f ms 99th percentile\n", at(0.5), at(0.99));
    bool any = false;
    for (int unit = 0; unit < 7; ++unit) {
        const int64_t drawn = plat::read_counter(("du_frames_" + std::to_string(unit)).c_str(), 0);
        // The default of -1 tells a counter that was never published from a genuine 0.
        const int64_t us = plat::read_counter(("du_draw_us_" + std::to_string(unit)).c_str(), -1);
        // A unit that drew nothing has no mean and would divide by zero. Otherwise 30000
        // microseconds over 20 frames prints as 1.50 ms.
        if (drawn <= 0 || us < 0) continue;
        // The label waits for the first unit that has a figure, so a run without any prints no
        // empty line.
        if (!any) std::fprintf(f, "  unit draw time   ");
        any = true;
        std::fprintf(f, " %d:%.2f ms", unit, static_cast<double>(us) / 1e3 / static_cast<double>(drawn));
    }
    if (any) std::fprintf(f, "\n");
}

void print_summary(FILE* f, int64_t frames) {
    std::fprintf(f,
                 "jexa-sim summary\n"
                 "  frames run        %lld\n"
                 "  active updates    %lld\n"
                 "  counted frames    %lld\n"
                 "  message boxes     %lld\n"
                 "  key events sent   %lld\n"
                 "  set-data calls    %lld\n"
                 "  messages sent     %lld\n",
                 static_cast<long long>(frames), static_cast<long long>(plat::read_counter("active_updates", 0)),
                 static_cast<long long>(plat::read_counter("frame_count", 0)),
                 static_cast<long long>(host::g_sim.message_boxes), static_cast<long long>(host::g_sim.key_events),
                 static_cast<long long>(host::g_sim.set_data_calls), static_cast<long long>(host::g_sim.messages_sent));
    // The frames the render thread drew per display unit (0..6): one a tick while the unit is seen.
    std::fprintf(f, "  unit frames drawn");
    for (int u = 0; u < 7; ++u) {
        std::string name = "du_frames_" + std::to_string(u);
        std::fprintf(f, " %lld", static_cast<long long>(plat::read_counter(name.c_str(), 0)));
    }
    std::fprintf(f, "\n");
    // The EFB's render thread: frames drawn per unit, and frames drawn in a tick that already had one (none).
    std::fprintf(f, "  EFB frames drawn ");
    for (int u = 0; u < 2; ++u)
        std::fprintf(f, " %lld", static_cast<long long>(plat::read_counter(("efb_frames_" + std::to_string(u)).c_str(), 0)));
    std::fprintf(f, " (again in a tick");
    for (int u = 0; u < 2; ++u)
        std::fprintf(f, " %lld",
                     static_cast<long long>(plat::read_counter(("efb_ticks_twice_" + std::to_string(u)).c_str(), 0)));
    std::fprintf(f, ")\n");
    // The mean divides by the number of updates, so the line is left out when there were none.
    if (host::g_sim.named_write_updates > 0)
        std::fprintf(f, "  named writes      %.1f an active update, at most %lld\n",
                     static_cast<double>(host::g_sim.named_writes_in_updates) /
                         static_cast<double>(host::g_sim.named_write_updates),
                     static_cast<long long>(host::g_sim.named_writes_most));
    // The chart client's airport requests, when its stand-in was asked any.
    if (const int64_t n = plat::read_counter("chart_read_icao_calls", 0); n > 0)
        std::fprintf(f, "  chart requests    %lld\n", static_cast<long long>(n));
    print_frame_costs(f, frames);
    host::print_file_reports(f);
}

// The models' names, one a line; blank lines and lines from "#" are skipped.
bool declare_models(const std::string& models, std::string* error) {
    // No list is not an error: no names are declared here, and check_named_variable answers -1 for
    // a name until something registers it.
    if (models.empty()) return true;
    // The word "all" is a switch, not a file: from then on, checking an unknown name registers it.
    if (models == "all") {
        host::g_sim.models_declare_all = true;
        return true;
    }
    FILE* f = std::fopen(models.c_str(), "r");
    if (!f) {
        *error = "cannot read the models' names " + models;
        return false;
    }
    char line[512];
    while (std::fgets(line, sizeof line, f)) {
        std::string name = line;
        const size_t hash = name.find('#');
        // The comment is cut before trimming, so "  name  # note" gives "name", and a line with
        // only a comment becomes blank and is skipped.
        if (hash != std::string::npos) name.resize(hash);
        const size_t first = name.find_first_not_of(" \t\r\n");
        if (first == std::string::npos) continue;
        name = name.substr(first, name.find_last_not_of(" \t\r\n") - first + 1);
        host::declare_named_variable(name.c_str());
    }
    std::fclose(f);
    return true;
}

struct Paths {
    std::string module, panel, scenario, out_dir, log, trace, audio_out, dump_sdk, dump_manager, documents, sim_dir;
};

// Every path made absolute before the working directory changes; defaults from the repository.
bool resolve_paths(const host::HostOptions& o, Paths* p, std::string* error) {
    char buf[4096];
    std::string cwd = getcwd(buf, sizeof buf) ? buf : ".";
    // The default module is looked for beside the executable, not in the working directory, so the
    // program can be started from anywhere.
    p->module = o.module_path.empty() ? executable_dir() + "/libjexa737viz.so" : absolute(cwd, o.module_path);
    p->scenario = absolute(cwd, o.scenario);
    p->out_dir = absolute(cwd, o.out_dir);
    p->log = absolute(cwd, o.log_path);
    p->trace = absolute(cwd, o.trace);
    p->audio_out = absolute(cwd, o.audio_out);
    p->dump_sdk = absolute(cwd, o.dump_sdk);
    p->dump_manager = absolute(cwd, o.dump_manager);
    p->panel = absolute(cwd, o.panel);
    p->documents = absolute(cwd, o.documents);
    p->sim_dir = absolute(cwd, o.sim_dir);
    // The repository is needed only for a default. With the panel, the simulator folder and the
    // documents all given, the program runs without one; a JEXA_DOCUMENTS variable counts as
    // giving the documents.
    bool needs_repo = o.panel.empty() || o.sim_dir.empty() || (o.documents.empty() && !std::getenv("JEXA_DOCUMENTS"));
    if (!needs_repo) return true;
    std::string repo = find_repository(cwd);
    if (repo.empty()) {
        *error = "cannot find the repository's data/ folder; give --panel, --sim-dir and --documents";
        return false;
    }
    if (o.panel.empty()) p->panel = repo + "/data/panels/panel_2d.cfg";
    if (o.sim_dir.empty()) p->sim_dir = repo + "/data/Simulator";
    // With the variable set and no option, the path stays empty, and set_environment then leaves
    // the variable alone.
    if (o.documents.empty() && !std::getenv("JEXA_DOCUMENTS")) p->documents = repo + "/data/Documents";
    return true;
}

void set_environment(const Paths& p) {
    // The last argument overwrites, so the option wins over a variable inherited from the shell.
    if (!p.documents.empty()) setenv("JEXA_DOCUMENTS", p.documents.c_str(), 1);
    // Parallel runs must not see each other's shared memory.
    if (!std::getenv("JEXA_SHM_PREFIX")) {
        // The process id tells the runs apart: process 4321 gets "jexa_4321_". A prefix already in
        // the environment is kept.
        std::string prefix = "jexa_" + std::to_string(getpid()) + "_";
        setenv("JEXA_SHM_PREFIX", prefix.c_str(), 1);
    }
}

// A summary file that cannot be written is passed over; the same text has already gone to stdout,
// and the exit code does not change.
void write_summary_file(const std::string& out_dir, int64_t frames) {
    std::string path = out_dir + "/summary.txt";
    if (FILE* f = std::fopen(path.c_str(), "w")) {
        print_summary(f, frames);
        std::fclose(f);
    }
}

}  // namespace

// Reads and checks the inputs, sets up the process, loads the module and runs the frames, then
// takes everything down. The set-up steps depend on their order, as noted at each. Returns 0 for
// help or a completed run, 2 for bad input and 1 when the module does not start or the frames
// stall.
int main(int argc, char** argv) {
    host::HostOptions options;
    std::string error;
    if (!host::parse_options(argc, argv, &options, &error)) {
        std::fprintf(stderr, "jexa-sim: %s (see jexa-sim --help)\n", error.c_str());
        return kExitBadInput;
    }
    if (options.help) {
        std::fputs(host::kUsage, stdout);
        return 0;
    }
    Paths paths;
    if (!resolve_paths(options, &paths, &error)) return bad_input(error);

    host::Panel panel;
    host::ParseError parse_error;
    if (!host::load_panel(paths.panel.c_str(), &panel, &parse_error)) return bad_file(paths.panel, parse_error);
    // "all" is passed on as it is, because absolute_path would turn it into the name of a file in
    // the working directory.
    if (!declare_models(options.models == "all" ? options.models : absolute_path(options.models), &error))
        return bad_input(error);
    std::vector<host::ScenarioCommand> scenario;
    // Without a scenario the command list stays empty and the run goes ahead.
    if (!paths.scenario.empty() && !host::load_scenario(paths.scenario.c_str(), &scenario, &parse_error))
        return bad_file(paths.scenario, parse_error);
    // Only a module named by the option is checked this early; a missing default one fails at
    // module_load and gives exit code 1.
    if (!options.module_path.empty() && !is_file(paths.module)) return bad_input("no module at " + paths.module);
    if (!options.documents.empty() && !is_dir(paths.documents))
        return bad_input("no Documents folder at " + paths.documents);
    // Comes after the checks that only read, so that a mistyped option or a bad panel file leaves
    // no new folder behind.
    if (!make_dirs(paths.out_dir)) return bad_input("cannot create the output folder " + paths.out_dir);
    if (!paths.log.empty()) {
        host::g_sim.log = std::fopen(paths.log.c_str(), "w");
        if (!host::g_sim.log) return bad_input("cannot write the log " + paths.log);
    }
    if (!paths.audio_out.empty() && !plat::audio::open_wav_sink(paths.audio_out.c_str()))
        return bad_input("cannot write the sound file " + paths.audio_out);
    host::g_sim.out_dir = paths.out_dir;
    // Must come before the calls to plat::documents_folder below and before the module is loaded,
    // since the module shares this process's environment.
    set_environment(paths);
    if (!host::install_outside_libraries(executable_dir() + "/outside", plat::documents_folder(), &error))
        return bad_input(error);
    // From here on, relative paths resolve in the simulator folder, which is why every path was
    // made absolute beforehand.
    if (chdir(paths.sim_dir.c_str()) != 0) return bad_input("cannot enter the simulator folder " + paths.sim_dir);
    host::set_report_folders(plat::documents_folder(), paths.sim_dir);

    std::signal(SIGINT, on_signal);
    std::signal(SIGTERM, on_signal);
    plat::set_message_box_handler(show_message_box);
    // A run that is not in real time uses a clock moved by hand from a fixed date. This is set
    // before the window, the links and the module exist, so that none of them starts on the real
    // clock.
    if (!options.realtime) {
        plat::use_manual_clock(true);
        plat::set_manual_epoch(kManualClockEpoch);
        plat::hold_new_threads(true);
    }
    plat::Window window = plat::create_window("FS98MAIN", sim_window_proc);
    host::links_start(options.simconnect_version);
    host::sound_log_start();
    for (const host::PanelWindow& w : panel.windows)
        if (!w.virtual_cockpit) host::g_sim.windows.push_back(host::WindowState{w.ident, w.visible});
    host::flight_model_init(plat::documents_folder());
    // The simulator always names the aircraft it loaded; a scenario's title command names another.
    const std::string title = host::aircraft_cfg_title(plat::documents_folder(), host::panel_aircraft_folder(panel));
    if (!title.empty()) {
        // Set before the frames run, so that a title from the scenario comes later and replaces
        // it. The unit part of the key is empty because a text has none.
        host::SimValue v{};
        v.is_text = true;
        v.text = title;
        host::g_sim.simvars[host::simvar_key("TITLE", "")] = v;
    }
    if (!paths.trace.empty() && !host::flight_trace_open(paths.trace.c_str())) {
        plat::destroy_window(window);
        host::links_stop();
        return bad_input("cannot write the trace " + paths.trace);
    }

    // From here failures set rc instead of returning, so that they all pass through the teardown
    // below.
    int rc = 0;
    int64_t frames = 0;
    // The simulator's process has the connector loaded before any aircraft module starts.
    if (options.weather) host::weather_start();
    // The companion's blocks are created before module_load, so that they are there when the
    // module starts.
    if (options.companion && !host::companion_create_blocks()) {
        rc = 1;
    } else if (!host::module_load(paths.module.c_str())) {
        rc = 1;
    } else if (!host::module_install_panel(panel, &parse_error)) {
        // The module did load in this branch, so it has to be unloaded; the two branches above
        // have nothing to unload.
        rc = bad_file(paths.panel, parse_error);
        host::module_unload();
    } else {
        frames = host::run_frames(host::LoopSettings{options.frames, options.realtime}, scenario);
        std::vector<std::string> unwritten;
        // Snapshots may still be in progress when the frames end, so the list of failed ones is
        // complete only after this wait. A failed snapshot is reported but leaves the exit code at
        // 0.
        plat::gfx::finish_png_writes(&unwritten);
        for (const std::string& path : unwritten) std::fprintf(stderr, "jexa-sim: cannot write the snapshot %s\n", path.c_str());
        // A stalled run still writes its dumps and unloads the module, but it ends with 1 and
        // prints no summary.
        if (host::frames_stalled()) rc = 1;
        // Taken while the module is still loaded; a dump that cannot be written gives a warning
        // and does not fail the run.
        if (!paths.dump_sdk.empty() && !host::companion_dump_sdk(paths.dump_sdk.c_str()))
            std::fprintf(stderr, "jexa-sim: cannot write the SDK dump %s\n", paths.dump_sdk.c_str());
        // Before the unload, whose detach disarms every failure in the block.
        if (!paths.dump_manager.empty() && !host::companion_dump_manager(paths.dump_manager.c_str()))
            std::fprintf(stderr, "jexa-sim: cannot write the manager dump %s\n", paths.dump_manager.c_str());
        host::module_unload();
    }

    // Reached by every outcome of the branches above, including a module that never loaded.
    host::weather_stop();
    host::log_new_reports();
    host::links_stop();
    host::sound_log_stop();
    plat::destroy_window(window);
    host::companion_remove_blocks();
    host::flight_trace_close();
    // A failed run prints no totals, so a summary on stdout means that the frames ran through.
    if (rc == 0) {
        print_summary(stdout, frames);
        // Out before the exit handlers run: a leak report there ends the process without flushing.
        std::fflush(stdout);
        write_summary_file(paths.out_dir, frames);
    }
    plat::audio::close_sink();
    // Closed last, because the teardown steps before it may still write to the log.
    if (host::g_sim.log) std::fclose(host::g_sim.log);
    return rc;
}
