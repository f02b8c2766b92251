// The shared jexa-sim runs: one folder a key under ${JEXA_BINARY_DIR}/scenario_runs, made under a file lock and
// published by renaming a finished folder, so that parallel test processes wait for one run and a killed run
// leaves only a partial folder, which the next holder of the lock clears.
#include "support/sim_run.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <memory>
#include <mutex>

namespace sim_run {

namespace {

const fs::path kSource = JEXA_SOURCE_DIR;
const fs::path kRuns = fs::path(JEXA_BINARY_DIR) / "scenario_runs";

struct Hash {
    uint64_t h = 1469598103934665603ull;
    void add(const std::string& text) {
        for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
        // The length ends each field, so that no two splits of the same bytes hash alike.
        for (size_t n = text.size(), i = 0; i < 8; ++i, n >>= 8) h = (h ^ (n & 0xFF)) * 1099511628211ull;
    }
    std::string hex() const {
        char out[17];
        std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(h));
        return out;
    }
};

// A file's identity: its size and modification time, which a rebuild or a regenerated file changes.
std::string identity(const fs::path& p) {
    struct stat st{};
    if (::stat(p.c_str(), &st) != 0) return p.string() + " absent";
    return p.string() + " " + std::to_string(st.st_size) + " " + std::to_string(st.st_mtim.tv_sec) + "." +
           std::to_string(st.st_mtim.tv_nsec);
}

// The Documents tree every run copies: its files' names and identities, in name order.
const std::string& documents_identity() {
    static const std::string text = [] {
        std::vector<std::string> files;
        for (auto& e : fs::recursive_directory_iterator(kSource / "data/Documents"))
            if (e.is_regular_file()) files.push_back(identity(e.path()));
        std::sort(files.begin(), files.end());
        std::string all;
        for (const std::string& f : files) all += f + "\n";
        return all;
    }();
    return text;
}

fs::path program_dir() { return fs::read_symlink("/proc/self/exe").parent_path(); }

std::string replace_all(std::string text, const std::string& what, const std::string& with) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

void append_line(const fs::path& file, const std::string& line) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (fd < 0) return;
    const std::string text = line + "\n";
    (void)!::write(fd, text.data(), text.size());   // one write with O_APPEND: whole lines from every process
    ::close(fd);
}

// The frames a finished run reports in its summary, or -1.
int64_t frames_run(const std::string& summary) {
    const std::string label = "frames run";
    const size_t at = summary.find(label);
    return at == std::string::npos ? -1 : std::atoll(summary.c_str() + at + label.size());
}

std::string first_line(const std::string& scenario) { return scenario.substr(0, scenario.find('\n')); }

// The generated terrain tiles: tens of megabytes, read only, so a run links them rather than copying.
const fs::path kTileFolder = "Prepar3D v5 Add-ons/JexaData/EGPWS/DEM";

// Runs jexa-sim into the folder; its exit status, its standard error kept beside the log.
int run_into(const fs::path& dir, const RunInputs& inputs, const fs::path& panel) {
    copy_documents(kSource / "data/Documents", dir / "Documents");
    for (const auto& [relative, bytes] : inputs.documents) {
        // A run that brings a tile of its own writes it into a folder of its own, never through the link.
        const fs::path tiles = dir / "Documents" / kTileFolder;
        const fs::path rel(relative);
        if (std::mismatch(kTileFolder.begin(), kTileFolder.end(), rel.begin(), rel.end()).first == kTileFolder.end() &&
            fs::is_symlink(tiles)) {
            const fs::path shared = fs::read_symlink(tiles);
            fs::remove(tiles);
            fs::copy(shared, tiles, fs::copy_options::recursive);
        }
        fs::create_directories((dir / "Documents" / relative).parent_path());
        std::ofstream(dir / "Documents" / relative, std::ios::binary) << bytes;
    }
    std::ofstream(dir / "scenario.txt", std::ios::binary) << inputs.scenario;
    std::ostringstream cmd;
    cmd << "'" << (program_dir() / "jexa-sim").string() << "' --panel '" << panel.string() << "' --scenario '"
        << (dir / "scenario.txt").string() << "' --frames " << inputs.frames << " "
        << replace_all(inputs.args, "@RUN@", dir.string()) << " --documents '" << (dir / "Documents").string()
        << "' --log '" << (dir / "sim.log").string() << "' --out '" << (dir / "out").string() << "' > '"
        << (dir / "stdout.txt").string() << "' 2> '" << (dir / "stderr.txt").string() << "'";
    const int status = std::system(cmd.str().c_str());
    return status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

Shared make_shared_run(const RunInputs& inputs) {
    const fs::path panel = kSource / "data/panels" / inputs.panel;
    Hash key;
    key.add("shared run 1");   // a new number when the way a run is made changes, so old folders go unread
    key.add(inputs.scenario);
    key.add(std::to_string(inputs.frames));
    key.add(inputs.args);
    key.add(inputs.panel);
    key.add(read_file(panel));
    for (const auto& [relative, bytes] : inputs.documents) {
        key.add(relative);
        key.add(bytes);
    }
    key.add(identity(program_dir() / "jexa-sim"));
    key.add(identity(program_dir() / "libjexa737viz.so"));
    key.add(identity(program_dir() / "libjexa_platform.so"));
    key.add(identity(program_dir() / "gauges/PDFParser.so"));
    key.add(documents_identity());

    Shared run;
    run.dir = kRuns / key.hex();
    run.ran_in = kRuns / (key.hex() + ".partial");
    std::error_code ec;
    fs::create_directories(kRuns, ec);
    const fs::path lock_path = kRuns / (key.hex() + ".lock");
    const int lock = ::open(lock_path.c_str(), O_RDWR | O_CREAT, 0644);
    if (lock < 0 || ::flock(lock, LOCK_EX) != 0) {
        run.problem = "cannot lock " + lock_path.string();
        if (lock >= 0) ::close(lock);
        return run;
    }
    const fs::path status_file = run.dir / "status";
    if (!fs::exists(status_file)) {
        // Under the lock a partial folder can only be a killed run's.
        const fs::path& partial = run.ran_in;
        fs::remove_all(partial, ec);
        fs::create_directories(partial);
        const auto start = std::chrono::steady_clock::now();
        const int status = run_into(partial, inputs, panel);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        char line[512];
        std::snprintf(line, sizeof line, "%s shared %6d frames %7.1f s status %d panel %s: %s", key.hex().c_str(),
                      inputs.frames, seconds, status, inputs.panel.c_str(), first_line(inputs.scenario).c_str());
        append_line(kRuns / "runs.log", line);
        // A signal stops jexa-sim early with status 0, or kills it (the shell's status above 128): not the
        // run's result, so nothing is published and the next test to ask runs it again. A failure jexa-sim
        // reports is the run's own, published for every test that asks.
        const int64_t ran = frames_run(read_file(partial / "stdout.txt"));
        if (status < 0 || status > 128 || (status == 0 && ran != inputs.frames)) {
            run.status = status == 0 ? -1 : status;
            run.problem = "jexa-sim was stopped (status " + std::to_string(status) + ", " + std::to_string(ran) +
                          " of " + std::to_string(inputs.frames) + " frames) in " + partial.string();
            ::flock(lock, LOCK_UN);
            ::close(lock);
            return run;
        }
        std::ofstream(partial / "status") << status << "\n";
        std::ofstream(partial / "key.txt") << "frames " << inputs.frames << "\nargs " << inputs.args << "\npanel "
                                           << inputs.panel << "\nscenario " << first_line(inputs.scenario) << "\n";
        fs::rename(partial, run.dir, ec);
        if (ec) run.problem = "cannot publish " + run.dir.string() + ": " + ec.message();
    }
    ::flock(lock, LOCK_UN);
    ::close(lock);
    std::istringstream(read_file(status_file)) >> run.status;
    if (run.status != 0 && run.problem.empty())
        run.problem = "jexa-sim exited with " + std::to_string(run.status) + " in " + run.dir.string() + ": " +
                      read_file(run.dir / "stderr.txt");
    return run;
}

}  // namespace

void copy_documents(const fs::path& from, const fs::path& to) {
    const fs::path tiles = kTileFolder;
    fs::create_directories(to);
    for (auto it = fs::recursive_directory_iterator(from); it != fs::recursive_directory_iterator(); ++it) {
        const fs::path relative = fs::relative(it->path(), from);
        if (relative == tiles) {
            fs::create_directory_symlink(fs::absolute(it->path()), to / relative);
            it.disable_recursion_pending();
        } else if (it->is_directory()) {
            fs::create_directories(to / relative);
        } else {
            fs::copy_file(it->path(), to / relative);
        }
    }
    // The outside libraries the build makes for the add-on (the PDF reader) go where the module binds them.
    std::error_code ec;
    const fs::path gauges = program_dir() / "gauges";
    const fs::path addon_gauges = to / "Prepar3D v5 Add-ons/Jexa737VIZ/gauges";
    for (fs::directory_iterator it(gauges, ec), end; !ec && it != end; it.increment(ec)) {
        fs::create_directories(addon_gauges);
        fs::create_symlink(it->path(), addon_gauges / it->path().filename());
    }
}

const Shared& shared_run(const RunInputs& inputs) {
    static std::mutex mutex;
    static std::map<std::string, std::unique_ptr<Shared>> done;
    std::string id = inputs.scenario + '\0' + std::to_string(inputs.frames) + '\0' + inputs.args + '\0' + inputs.panel;
    for (const auto& [relative, bytes] : inputs.documents) id += '\0' + relative + '\0' + bytes;
    std::lock_guard<std::mutex> hold(mutex);
    std::unique_ptr<Shared>& run = done[id];
    if (!run) run = std::make_unique<Shared>(make_shared_run(inputs));
    return *run;
}

std::string scenario_file(const std::string& name) { return read_file(kSource / "data/scenarios" / name); }

std::string first_difference(const std::string& a, const std::string& b) {
    std::istringstream in_a(a), in_b(b);
    std::string line_a, line_b;
    for (int n = 1;; ++n) {
        const bool more_a = static_cast<bool>(std::getline(in_a, line_a));
        const bool more_b = static_cast<bool>(std::getline(in_b, line_b));
        if (!more_a && !more_b) return "";
        if (more_a != more_b || line_a != line_b)
            return "line " + std::to_string(n) + ": " + (more_a ? line_a : "(end)") + " / " +
                   (more_b ? line_b : "(end)");
    }
}

std::string log_until(const std::string& log, int frame) {
    std::istringstream in(log);
    std::string out;
    for (std::string line; std::getline(in, line);) {
        int at = 0;
        if (std::sscanf(line.c_str(), "frame %d:", &at) == 1 && at <= frame) out += line + "\n";
    }
    return out;
}

int log_frame_of(const std::string& log, const std::string& what) {
    const size_t at = log.find(what);
    if (at == std::string::npos) return -1;
    const size_t line = log.rfind('\n', at);
    const size_t start = line == std::string::npos ? 0 : line + 1;
    if (log.compare(start, 6, "frame ") != 0) return -1;
    return std::stoi(log.substr(start + 6));
}

void note_private_run(const std::string& what, int frames, double seconds) {
    std::error_code ec;
    fs::create_directories(kRuns, ec);
    char line[512];
    std::snprintf(line, sizeof line, "%-16s private %5d frames %7.1f s: %s", "-", frames, seconds, what.c_str());
    append_line(kRuns / "runs.log", line);
}

}  // namespace sim_run
