// jexa-sim runs on scenarios, the way the simulator and outside programs would drive the module: shared runs
// (sim_run::shared_run) that every test asking for the same inputs reads, and SimRun's private run in a fresh
// temporary folder with a copy of the demo's Documents tree, for a test that changes the files or needs a run
// of its own.
#pragma once
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace sim_run {

namespace fs = std::filesystem;

inline std::string read_file(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The rows of a --trace file, each the row's numbers by the header's column names; a short row is skipped.
inline std::vector<std::map<std::string, double>> trace_rows(const std::string& text) {
    std::istringstream in(text);
    std::string line;
    std::vector<std::string> names;
    if (std::getline(in, line)) {
        std::istringstream h(line);
        for (std::string name; std::getline(h, name, ',');) names.push_back(name);
    }
    std::vector<std::map<std::string, double>> rows;
    while (std::getline(in, line)) {
        std::map<std::string, double> row;
        std::istringstream r(line);
        size_t i = 0;
        for (std::string cell; i < names.size() && std::getline(r, cell, ','); ++i) row[names[i]] = std::stod(cell);
        if (i == names.size()) rows.push_back(std::move(row));
    }
    return rows;
}

// The key events of a jexa-sim log, "frame N: key ID VALUE", in order.
struct KeyLine {
    int frame;
    unsigned id;
    long long value;
};

inline std::vector<KeyLine> key_lines(const std::string& log) {
    std::vector<KeyLine> out;
    std::istringstream in(log);
    std::string line;
    while (std::getline(in, line)) {
        KeyLine k{};
        if (std::sscanf(line.c_str(), "frame %d: key %u %lld", &k.frame, &k.id, &k.value) == 3) out.push_back(k);
    }
    return out;
}

// The first channel of a 16-bit PCM WAV file as --audio-out writes it.
inline std::vector<int16_t> wav_left_channel(const std::string& wav) {
    std::vector<int16_t> out;
    if (wav.size() < 44) return out;
    uint16_t channels;
    std::memcpy(&channels, wav.data() + 22, 2);
    if (channels == 0) return out;
    size_t at = 12;
    while (at + 8 <= wav.size()) {
        uint32_t size;
        std::memcpy(&size, wav.data() + at + 4, 4);
        if (wav.compare(at, 4, "data") == 0) {
            for (size_t i = at + 8; i + 2u * channels <= wav.size() && i < at + 8 + size; i += 2u * channels) {
                int16_t v;
                std::memcpy(&v, wav.data() + i, 2);
                out.push_back(v);
            }
            break;
        }
        at += 8 + size + (size & 1);
    }
    return out;
}

// One jexa-sim run shared by every test program that asks for the same inputs: the first to ask runs it under
// the build tree, the others (and later processes) read its folder. The outputs are shared, so a test that
// changes a file works on its own copy.
struct RunInputs {
    RunInputs(std::string text, int frame_count = 60, std::string more = "", std::string panel_file = "panel_2d.cfg")
        : scenario(std::move(text)), frames(frame_count), args(std::move(more)), panel(std::move(panel_file)) {}
    std::string scenario;   // the scenario's text
    int frames;
    std::string args;       // more jexa-sim arguments; @RUN@ stands for the run's folder
    std::string panel;      // under data/panels
    // Files written into the run's Documents copy before it starts, by path relative to Documents.
    std::vector<std::pair<std::string, std::string>> documents;
};

struct Shared {
    fs::path dir;          // sim.log, out/, Documents/ and the files @RUN@ arguments named
    fs::path ran_in;       // the folder it ran in before it was published, as the log's paths name it
    int status = -1;       // jexa-sim's exit status; -1 when it could not be started
    std::string problem;   // what went wrong, for the failure message
    std::string log() const { return read_file(dir / "sim.log"); }
    std::string file(const std::string& relative) const { return read_file(dir / relative); }
};

const Shared& shared_run(const RunInputs& inputs);

// The panel of the System gauge alone, for runs whose checks read no pixels and no display text: nothing is
// drawn, so they run several times faster.
inline constexpr const char* kSystemOnly = "panel_system_only.cfg";
// The System gauge and the captain's CDU: the render thread runs, so the FMC's path is rebuilt between frames as
// on the 2-D panel (LNAV flies the same), and the CDU's screens are composed, at the cost of the CDU's drawing.
inline constexpr const char* kCduOnly = "panel_cdu_only.cfg";
// The captain's ND, PFD and CDU 1 and the ND pop-ups, the units the demo's pictures and text come from.
inline constexpr const char* kNdCdu = "panel_nd_cdu.cfg";

// A cdu-text file: rows 0..13 the text, 14..27 the sizes, 28..41 the colours, 24 characters and a line end a row.
inline constexpr size_t kCduTextBytes = 42 * 25;
inline std::string cdu_row(const std::string& screen, int row) { return screen.substr(static_cast<size_t>(row) * 25, 24); }

// The text of data/scenarios/NAME.
std::string scenario_file(const std::string& name);

// The log's lines of frames up to the given one: what a run of that many frames would have logged by then.
std::string log_until(const std::string& log, int frame);
// The frame of the log's first line holding the text, or -1.
int log_frame_of(const std::string& log, const std::string& what);
// The first line where two texts differ, with both versions; empty when they are the same.
std::string first_difference(const std::string& a, const std::string& b);

// The demo's runs, each shared by every check that reads it. The flight: every page, ND snapshot and log line of
// the demo to the FMC failure, with the manager's blocks.
// The SDK blocks are written at the frames the checks read them (sdk_after).
inline RunInputs demo_flight() {
    return {scenario_file("demo.txt") + "at 41 sdk-dump\nat 243 sdk-dump\n", 845, "--companion", kNdCdu};
}
// The SDK blocks a run's sdk-dump wrote as a run of that many frames would end with them: the command at the
// next frame acts before that frame's update.
inline std::string sdk_after(int frames) {
    char name[32];
    std::snprintf(name, sizeof name, "out/SDK_%05d.bin", frames + 1);
    return name;
}
// Without the manager's blocks the aircraft stays on its battery: no ground power. Its checks read the key
// events and the sounds of the log, which are the same without the display units (only the mouse lines tell of
// them). In the flight the standby instrument's ATT RST is clicked at once, and later held.
inline RunInputs demo_on_battery() {
    return {scenario_file("demo.txt") + "at 380 send 981 1 0 0\nat 380 send 981 1 1 0\nat 386 send 981 1 0 0\n", 400,
            "", kSystemOnly};
}
// The SDK blocks are dumped at the end of a run: a check of them at a frame has a run ending there. Their checks
// read the CDU's text and screens, and the SDK blocks, which are the same on the CDU's panel.
inline RunInputs demo_with_sdk_at(int frames) {
    return {scenario_file("demo.txt"), frames, "--companion --dump-sdk '@RUN@/sdk.bin'", kCduOnly};
}

// The DISENGAGE bar scenario with its SDK blocks and trace, which the panels' comparison reads too.
inline RunInputs disengage_at(int frames, const char* panel) {
    return {scenario_file("disengage.txt"), frames, "--companion --dump-sdk '@RUN@/sdk.bin' --trace '@RUN@/trace.csv'",
            panel};
}
inline RunInputs with_audio(RunInputs inputs) {
    inputs.args += " --audio-out '@RUN@/cockpit.wav'";
    return inputs;
}

// Counts a private jexa-sim run beside the shared ones, for the runs' record.
void note_private_run(const std::string& what, int frames, double seconds);

}  // namespace sim_run

class SimRun : public ::testing::Test {
protected:
    std::filesystem::path tmp;
    std::filesystem::path source = JEXA_SOURCE_DIR;
    std::string panel = "panel_2d.cfg";   // under data/panels

    void SetUp() override {
        char tmpl[] = "/tmp/jexa_sim_run_XXXXXX";
        tmp = mkdtemp(tmpl);
        std::filesystem::copy(source / "data/Documents", tmp / "Documents",
                              std::filesystem::copy_options::recursive);
    }
    void TearDown() override { std::filesystem::remove_all(tmp); }

    // Runs jexa-sim (beside the test program) on the scenario file; its exit status.
    int run_file(const std::filesystem::path& scenario, int frames, const std::string& extra = "") {
        std::filesystem::path sim = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "jexa-sim";
        std::ostringstream cmd;
        cmd << "'" << sim.string() << "' --panel '" << (source / "data/panels" / panel).string()
            << "' --scenario '" << scenario.string() << "' --frames " << frames << " " << extra << " --documents '"
            << (tmp / "Documents").string() << "' --log '" << (tmp / "sim.log").string() << "' --out '"
            << (tmp / "out").string() << "' > /dev/null 2>&1";
        const auto start = std::chrono::steady_clock::now();
        const int status = std::system(cmd.str().c_str());
        sim_run::note_private_run(scenario.filename().string(), frames,
                                  std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        return status;
    }
    // The same with the scenario's text.
    int run(const std::string& scenario_text, int frames = 60, const std::string& extra = "") {
        std::ofstream(tmp / "scenario.txt") << scenario_text;
        return run_file(tmp / "scenario.txt", frames, extra);
    }
    std::string log() const { return sim_run::read_file(tmp / "sim.log"); }
};
