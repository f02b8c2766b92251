// The files the module could not use, as the platform records them and jexa-sim's summary and log tell them.
#include "host/file_reports.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/sim_run.h"

#include "platform/diag.h"
#include "platform/paths.h"

namespace fs = std::filesystem;

namespace file_reports_test {

namespace {

using sim_run::read_file;

// The stream is a temporary, so it is flushed and closed before the function returns and a later
// read or child process sees all the bytes. Binary mode keeps "\r\n" and embedded nulls as given;
// the parent folder must already exist.
void write_file(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

// The search resumes one character after each match, not past its end, so matches may overlap.
// Callers look for whole lines as "\nA\n": in "\nA\nA\n" the two share a newline and still count
// as 2, where skipping the whole match would hide the duplicate.
size_t count_of(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

class TempDir : public ::testing::Test {
protected:
    fs::path tmp;
    void SetUp() override {
        // mkdtemp writes the chosen name over the X's, so this must be a writable array, not a
        // pointer to a literal.
        char tmpl[] = "/tmp/jexa_reports_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        tmp = tmpl;
    }
    void TearDown() override { fs::remove_all(tmp); }
};

using FileReports = TempDir;

// A path is kept once, spelled as the file system names it, with the first reason given.
TEST_F(FileReports, EachFileOnceWithItsFirstReason) {
    fs::create_directories(tmp / "NavData");
    write_file(tmp / "NavData/Fix.txt", "x");
    std::string dir = tmp.string();
    // This call and the next name one absent file with different case and backslashes; together
    // they must leave a single report, using the folder's spelling on disk, NavData.
    EXPECT_EQ(plat::open_file((dir + "\\navdata\\missing.txt").c_str(), "rb"), nullptr);
    EXPECT_EQ(plat::open_file((dir + "\\NAVDATA\\missing.txt").c_str(), "rb"), nullptr);
    // The folder does not exist, so creating the file fails. With nothing on disk to match, the
    // report keeps the name as given, and its reason carries the system's error text.
    EXPECT_EQ(plat::open_file((dir + "\\nowhere\\out.ini").c_str(), "w+b"), nullptr);
    plat::report_bad_file((dir + "\\navdata\\FIX.TXT").c_str(), "line 3: not a valid record");
    // Same file as the line before in another spelling, so "empty" is dropped and the first reason
    // stays.
    plat::report_bad_file((dir + "/NavData/Fix.txt").c_str(), "empty");
    // Opening a file that exists succeeds whatever the case of its name, and adds no report.
    FILE* f = plat::open_file((dir + "\\navdata\\fix.txt").c_str(), "rb");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    plat::report_bad_file(nullptr, "no path");
    plat::report_bad_file("", "no path");

    std::vector<plat::FileReport> r = plat::file_reports();
    // Eight calls leave three reports: the null and empty paths add none. The exact count needs a
    // process in which nothing was reported earlier.
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].path, dir + "/NavData/missing.txt");
    EXPECT_EQ(r[0].why, "missing");
    EXPECT_EQ(r[1].path, dir + "/nowhere/out.ini");
    EXPECT_EQ(r[1].why, "cannot write: No such file or directory");
    EXPECT_EQ(r[2].path, dir + "/NavData/Fix.txt");
    EXPECT_EQ(r[2].why, "line 3: not a valid record");
}

TEST_F(FileReports, PathsRelativeToTheirFolderAndOneLineEach) {
    fs::create_directories(tmp / "Docs");
    fs::create_directories(tmp / "Sim");
    // One folder is given with a trailing slash and the other without; both must shorten paths
    // alike.
    host::set_report_folders((tmp / "Docs").string() + "/", (tmp / "Sim").string());
    EXPECT_EQ(host::report_path((tmp / "Docs/Add-ons/a.cfg").string()), "<Documents>/Add-ons/a.cfg");
    EXPECT_EQ(host::report_path((tmp / "Sim/Sound/x.wav").string()), "<simulator>/Sound/x.wav");
    // A path starting with "./" counts as relative to the simulator folder.
    EXPECT_EQ(host::report_path("./Scenery/BASE/Scenery/magdec.bgl"), "<simulator>/Scenery/BASE/Scenery/magdec.bgl");
    // DocsOther begins with the same letters as Docs but is a different folder, so a match has to
    // end at a folder boundary and this path stays whole.
    EXPECT_EQ(host::report_path((tmp / "DocsOther/b.cfg").string()), (tmp / "DocsOther/b.cfg").string());

    // The line break inside the reason must come out as \x0D\x0A, or one report would spread over
    // two lines.
    plat::report_bad_file((tmp / "Docs/s.cfg").string().c_str(), "[Nope\r\n] flags is missing");
    char out[512] = {};
    // The stream gets one byte less than the zeroed buffer, so the text read from it below is
    // always terminated. The fclose flushes it there first.
    FILE* f = fmemopen(out, sizeof out - 1, "w");
    ASSERT_NE(f, nullptr);
    host::print_file_reports(f);
    std::fclose(f);
    // The size is read from the list, not fixed at 1, because reports from an earlier test in the
    // same process may still be in it.
    std::string head = "  file problems     " + std::to_string(plat::file_reports().size()) + "\n";
    EXPECT_EQ(std::string(out).substr(0, head.size()), head);
    EXPECT_EQ(count_of(out, "\n    <Documents>/s.cfg: [Nope\\x0D\\x0A] flags is missing\n"), 1u) << out;
}

// jexa-sim on a Documents and a simulator folder with one damaged file of each kind.
class HostFileReports : public TempDir {
protected:
    fs::path source = JEXA_SOURCE_DIR;
    // These point into the copies under tmp, so the tests can damage files without touching the
    // source tree.
    fs::path docs, nav, module_dir, aircraft, sim;

    void SetUp() override {
        TempDir::SetUp();
        sim_run::copy_documents(source / "data/Documents", tmp / "Documents");
        fs::copy(source / "data/Simulator", tmp / "Simulator", fs::copy_options::recursive);
        docs = tmp / "Documents";
        nav = docs / "Prepar3D v5 Add-ons/JexaData/navdata";
        module_dir = docs / "Prepar3D v5 Add-ons/Jexa737VIZ/Jexa/737VIZ";
        aircraft = docs / "Prepar3D v5 Add-ons/Jexa737VIZ/SimObjects/Airplanes/Jexa 737-VIZ8/aircraft.cfg";
        sim = tmp / "Simulator";
    }

    // Runs the jexa-sim beside the test binary for 60 frames and returns the raw status of
    // std::system, 0 for success. Paths are quoted because they contain spaces; extra is not, so
    // it can hold several options. A second call in one test replaces the scenario, stdout.txt and
    // stderr.txt, so read what is needed before it.
    int run(const std::string& scenario_text, const std::string& extra) {
        write_file(tmp / "scenario.txt", scenario_text);
        fs::path exe = fs::read_symlink("/proc/self/exe").parent_path() / "jexa-sim";
        std::ostringstream cmd;
        cmd << "'" << exe.string() << "' --panel '" << (source / "data/panels/panel_2d.cfg").string()
            << "' --scenario '" << (tmp / "scenario.txt").string() << "' --frames 60 --documents '" << docs.string()
            << "' --sim-dir '" << sim.string() << "' --log '" << (tmp / "sim.log").string() << "' --out '"
            << (tmp / "out").string() << "' " << extra << " > '" << (tmp / "stdout.txt").string() << "' 2> '"
            << (tmp / "stderr.txt").string() << "'";
        const auto start = std::chrono::steady_clock::now();
        const int status = std::system(cmd.str().c_str());
        sim_run::note_private_run("file reports", 60,
                                  std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        return status;
    }
};

// Ends in a newline so that a test can append its own commands.
constexpr const char* kFlight =
    "at 0 token 60 1.0\n"
    "at 0 title \"Jexa 737-8 Charter Colours\"\n"
    "at 10 view 2\n";

// The number of the file's first line that does not begin with ";", from 1.
int first_data_line(const std::string& text) {
    int n = 1;
    // Each pass steps over one header line, so two ";" lines give 3. Header lines must end in
    // "\r\n".
    for (size_t at = 0; at < text.size() && text[at] == ';'; at = text.find("\r\n", at) + 2) ++n;
    return n;
}

TEST_F(HostFileReports, SummaryAndLogNameEachDamagedFileOnce) {
    // A fix ident with a lower-case letter right after the first record; a line too short for the airport
    // columns at the end.
    std::string fixes = read_file(nav / "Permanent/wpNavFIX.txt");
    int first = first_data_line(fixes);
    size_t start = 0;
    // Skips first - 1 lines, leaving start at the offset of the first record.
    for (int i = 1; i < first; ++i) start = fixes.find("\r\n", start) + 2;
    std::string record = fixes.substr(start, fixes.find("\r\n", start) + 2 - start);
    std::string bad = record;
    bad[1] = 'x';
    write_file(nav / "Permanent/wpNavFIX.txt", fixes.substr(0, start) + record + bad + fixes.substr(start));
    std::string airports = read_file(nav / "Permanent/airports.dat");
    // Without a final line break the text appended next would join the last line instead of
    // forming its own, and the expected line number would be wrong.
    ASSERT_EQ(airports.substr(airports.size() - 2), "\r\n");
    write_file(nav / "Permanent/airports.dat", airports + "KSEA 47.4\r\n");
    int airport_lines = static_cast<int>(count_of(airports, "\r\n")) + 1;
    fs::remove(nav / "Permanent/wpNavAPT.txt");
    write_file(nav / "Permanent/wpNavAID.txt", "");
    std::string cfg = read_file(aircraft);
    size_t at = cfg.find("static_thrust=29320.0");
    ASSERT_NE(at, std::string::npos);
    // 21 is the length of the text searched for, so the key stays and just its value stops being a
    // number.
    write_file(aircraft, cfg.replace(at, 21, "static_thrust=lots"));
    std::string engine = read_file(module_dir / "Sound/Engine/sound8.cfg");
    at = engine.find("link=Eng2Fan");
    ASSERT_NE(at, std::string::npos);
    // The link now names a section that the file lacks, so the report is about [Eng2Gone], not the
    // section holding the link.
    write_file(module_dir / "Sound/Engine/sound8.cfg", engine.replace(at, 12, "link=Eng2Gone"));
    // The explicit length 16 is needed because of the nulls: without it the string would end after
    // 5 bytes.
    write_file(module_dir / "Sound/Switches/Jexa737VIZ_ACPMicPush.wav", std::string("RIFF\x10\0\0\0AVI LIST", 16));
    std::string wav = read_file(module_dir / "Sound/EGPWS/Jexa737VIZ_BankAngle.wav");
    // The front half keeps the headers, so the "data" chunk still declares more bytes than remain.
    write_file(module_dir / "Sound/EGPWS/Jexa737VIZ_BankAngle.wav", wav.substr(0, wav.size() / 2));
    std::string grid = read_file(sim / "Scenery/BASE/Scenery/magdec.bgl");
    write_file(sim / "Scenery/BASE/Scenery/magdec.bgl", grid.substr(0, grid.size() - 2));
    write_file(sim / "nav_stations.txt", "VOR SEA 116.80 47.43 -122.30 0 130\n");

    ASSERT_EQ(run(kFlight, "--companion"), 0) << read_file(tmp / "stderr.txt");
    std::string summary = read_file(tmp / "out/summary.txt");
    EXPECT_EQ(summary, read_file(tmp / "stdout.txt"));
    const std::string nav_rel = "<Documents>/Prepar3D v5 Add-ons/JexaData/navdata/";
    const std::string module_rel = "<Documents>/Prepar3D v5 Add-ons/Jexa737VIZ/Jexa/737VIZ/";
    const std::string expected[] = {
        nav_rel + "Permanent/wpNavFIX.txt: line " + std::to_string(first + 1) + ": not a valid record",
        nav_rel + "Permanent/wpNavAPT.txt: missing",
        nav_rel + "Permanent/airports.dat: line " + std::to_string(airport_lines) + ": too short for its columns",
        nav_rel + "Permanent/wpNavAID.txt: empty",
        "<simulator>/Scenery/BASE/Scenery/magdec.bgl: shorter than the whole grid",
        "<simulator>/nav_stations.txt: line 1: not a station",
        "<Documents>/Prepar3D v5 Add-ons/Jexa737VIZ/SimObjects/Airplanes/Jexa 737-VIZ8/aircraft.cfg: "
        "[TurbineEngineData] static_thrust is not a number",
        module_rel + "Sound/Switches/Jexa737VIZ_ACPMicPush.wav: not a RIFF WAVE file with a whole \"fmt \" chunk",
        module_rel + "Sound/EGPWS/Jexa737VIZ_BankAngle.wav: its \"data\" chunk is cut short",
        module_rel + "Sound/Engine/sound8.cfg: [Eng2Gone] flags is missing or malformed",
    };
    std::string log = read_file(tmp / "sim.log");
    for (const std::string& line : expected) {
        // The newlines and indent on both sides match a whole summary line, so a path inside a
        // longer line does not count.
        EXPECT_EQ(count_of(summary, "\n    " + line + "\n"), 1u) << line << "\n" << summary;
        EXPECT_EQ(count_of(log, ": file problem " + line + "\n"), 1u) << line;
    }
    // A failed Permanent load leaves its Supplemental file unread; the absent optional files are named too.
    EXPECT_EQ(count_of(summary, nav_rel + "Supplemental/wpNavFIX.txt"), 0u);
    EXPECT_EQ(count_of(summary, nav_rel + "Supplemental/wpNavGLS.txt: missing"), 1u);
    EXPECT_EQ(count_of(log, "frame 0: pilot message CDU1: DATA BASE INVALID\n"), 1u);
    EXPECT_EQ(count_of(log, "frame 0: pilot message CDU2: DATA BASE INVALID\n"), 1u);
}

// Without the companion's blocks the module's one message box appears in the log; nan and infinity go to
// the module as another program would send them, and an integer field of the manager's block refuses them.
TEST_F(HostFileReports, MessageBoxLoggedAndNonFiniteValuesSent) {
    ASSERT_EQ(run(std::string(kFlight) + "at 20 token 8 nan\nat 20 send 20 1 inf -inf\n", ""), 0)
        << read_file(tmp / "stderr.txt");
    std::string log = read_file(tmp / "sim.log");
    EXPECT_EQ(count_of(log, "message box JExa737VIZ ERROR: Can't load Jexa737VIZ.dll.\n"), 1u) << log;
    EXPECT_EQ(count_of(log, "send command 20 play 1 value inf value2 -inf\n"), 1u);
    EXPECT_EQ(count_of(log, "DATA BASE INVALID"), 0u);
    EXPECT_NE(read_file(tmp / "out/summary.txt").find("message boxes     1\n"), std::string::npos);

    // The third write, -1, is finite and must be accepted, so of three writes exactly two are
    // refused.
    ASSERT_EQ(run(std::string(kFlight) + "at 20 manager_write 427672 i32 nan\nat 20 manager_write 427672 u8 inf\n"
                  "at 20 manager_write 427672 i32 -1\n", "--companion"), 0);
    EXPECT_EQ(count_of(read_file(tmp / "stderr.txt"), "manager block not written"), 2u);
}

}  // namespace

}  // namespace file_reports_test
