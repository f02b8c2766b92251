// jexa-sim run on a scenario in a fresh temporary folder with a copy of the demo's Documents tree, the way the
// simulator and outside programs would drive the module; the log and the other outputs stay in that folder.
#pragma once
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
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

}  // namespace sim_run

class SimRun : public ::testing::Test {
protected:
    std::filesystem::path tmp;
    std::filesystem::path source = JEXA_SOURCE_DIR;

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
        cmd << "'" << sim.string() << "' --panel '" << (source / "data/panels/panel_2d.cfg").string()
            << "' --scenario '" << scenario.string() << "' --frames " << frames << " " << extra << " --documents '"
            << (tmp / "Documents").string() << "' --log '" << (tmp / "sim.log").string() << "' --out '"
            << (tmp / "out").string() << "' > /dev/null 2>&1";
        return std::system(cmd.str().c_str());
    }
    // The same with the scenario's text.
    int run(const std::string& scenario_text, int frames = 60, const std::string& extra = "") {
        std::ofstream(tmp / "scenario.txt") << scenario_text;
        return run_file(tmp / "scenario.txt", frames, extra);
    }
    std::string log() const { return sim_run::read_file(tmp / "sim.log"); }
};
