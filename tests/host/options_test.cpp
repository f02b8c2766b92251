/*
 * Feeds made-up command lines to the option parser and checks the fields, defaults and error texts
 * that come back. Each test goes through one helper, which puts a program name in front, builds a
 * C-style argv and returns the verdict, the error and the options together. Every call starts from
 * a fresh options object, so a field the arguments do not mention shows its default. The last test
 * looks only at the usage text and parses nothing.
 */
#include "host/options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Result of one parse. On failure the tests read only ok and error, not the options.
struct Parsed {
    bool ok;
    std::string error;
    host::HostOptions options;
};

// Takes the arguments by value because argv needs writable strings that outlive the parse. The
// program name goes in before the pointers are collected, since a later insert could move the
// strings and leave argv dangling. The closing null pointer is not counted in argc, so parse({})
// passes argc 1.
Parsed parse(std::vector<std::string> args) {
    args.insert(args.begin(), "jexa-sim");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    Parsed p;
    p.ok = host::parse_options(static_cast<int>(args.size()), argv.data(), &p.options, &p.error);
    return p;
}

}  // namespace

TEST(HostOptions, EveryOptionSetsItsField) {
    // The numbers differ from the defaults, 300 against 120 frames and version 4 against 5, so a
    // value that was never stored would show. Flags stand between options with values, which also
    // checks that a flag does not swallow the word behind it.
    Parsed p = parse({"--module", "m.so", "--panel", "p.cfg", "--scenario", "s.txt", "--frames", "300", "--out", "o",
                      "--log", "l.txt", "--trace", "t.csv", "--audio-out", "a.wav", "--dump-sdk", "d.bin",
                      "--dump-manager", "mgr.bin",
                      "--realtime", "--simconnect-version", "4", "--companion", "--documents", "docs", "--sim-dir",
                      "sim", "--help"});
    // The parse succeeds even with --help in the line: help is only a flag in the options, left
    // for the caller to act on.
    ASSERT_TRUE(p.ok) << p.error;
    const host::HostOptions& o = p.options;
    EXPECT_EQ(o.module_path, "m.so");
    EXPECT_EQ(o.panel, "p.cfg");
    EXPECT_EQ(o.scenario, "s.txt");
    EXPECT_EQ(o.frames, 300);
    EXPECT_EQ(o.out_dir, "o");
    EXPECT_EQ(o.log_path, "l.txt");
    EXPECT_EQ(o.trace, "t.csv");
    EXPECT_EQ(o.audio_out, "a.wav");
    EXPECT_EQ(o.dump_sdk, "d.bin");
    EXPECT_EQ(o.dump_manager, "mgr.bin");
    EXPECT_TRUE(o.realtime);
    EXPECT_EQ(o.simconnect_version, 4u);
    EXPECT_TRUE(o.companion);
    EXPECT_EQ(o.documents, "docs");
    EXPECT_EQ(o.sim_dir, "sim");
    EXPECT_TRUE(o.help);
}

TEST(HostOptions, NoArgumentsKeepTheDefaults) {
    Parsed p = parse({});
    ASSERT_TRUE(p.ok);
    EXPECT_EQ(p.options.frames, 120);
    EXPECT_EQ(p.options.out_dir, "out");
    EXPECT_EQ(p.options.simconnect_version, 5u);
    EXPECT_FALSE(p.options.realtime || p.options.companion || p.options.help);
    EXPECT_TRUE(p.options.module_path.empty() && p.options.panel.empty() && p.options.dump_sdk.empty());
}

// Values are taken as they come: one that looks like an option is still the value, a repeated option's last
// value stands, numbers may carry spaces and reach their bounds.
TEST(HostOptions, ValuesAsGiven) {
    // Read in pairs: --out takes "--frames" as its folder, the next --frames takes " 7 ", and the
    // one after it replaces that with 2147483647, the largest 32-bit int. 1000 is the highest
    // version accepted.
    Parsed p = parse({"--out", "--frames", "--frames", " 7 ", "--frames", "2147483647", "--simconnect-version",
                      "1000", "--log", "-"});
    ASSERT_TRUE(p.ok) << p.error;
    EXPECT_EQ(p.options.out_dir, "--frames");
    EXPECT_EQ(p.options.frames, 2147483647);
    EXPECT_EQ(p.options.simconnect_version, 1000u);
    EXPECT_EQ(p.options.log_path, "-");
    // A second parse is needed to see the 7, because the later --frames overwrote it above. It
    // also covers the lower bound of the version, 0.
    p = parse({"--frames", " 7 ", "--simconnect-version", "0"});
    ASSERT_TRUE(p.ok) << p.error;
    EXPECT_EQ(p.options.frames, 7);
    EXPECT_EQ(p.options.simconnect_version, 0u);
}

// The first fault in the line is the one reported, one line each; parsed again in the same process each time.
TEST(HostOptions, BadArgumentsGiveTheirReason) {
    // The error is compared as a whole, so the empty argument expects "unknown option " with its
    // trailing space. An empty value gets two different answers: --out and --module say a value is
    // needed, while --frames passes it on to the number check. 2147483648 is one more than an int
    // holds and must be refused, not wrapped.
    struct Case {
        std::vector<std::string> args;
        const char* error;
    } cases[] = {
        {{"--bogus"}, "unknown option --bogus"},
        {{"--fram", "5"}, "unknown option --fram"},              // no abbreviations
        {{"--frames=5"}, "unknown option --frames=5"},           // value in the same word
        {{"--help=1"}, "unknown option --help=1"},
        {{"-h"}, "unknown option -h"},
        {{"-"}, "unknown option -"},
        {{"--"}, "unknown option --"},
        {{""}, "unknown option "},
        {{"scenario.txt"}, "unknown option scenario.txt"},
        {{"--realtime", "extra", "--frames", "x"}, "unknown option extra"},
        {{"--bogus", "--frames", "x"}, "unknown option --bogus"},
        {{"--frames", "x", "--bogus"}, "--frames wants a whole number from 0: x"},
        {{"--frames"}, "--frames needs a value"},
        {{"--companion", "--dump-sdk"}, "--dump-sdk needs a value"},
        {{"--out", ""}, "--out needs a value"},
        {{"--module", ""}, "--module needs a value"},
        {{"--frames", ""}, "--frames wants a whole number from 0: "},
        {{"--frames", "-1"}, "--frames wants a whole number from 0: -1"},
        {{"--frames", "2147483648"}, "--frames wants a whole number from 0: 2147483648"},
        {{"--frames", "12x"}, "--frames wants a whole number from 0: 12x"},
        {{"--simconnect-version"}, "--simconnect-version needs a value"},
        {{"--simconnect-version", "1001"}, "--simconnect-version wants a whole number from 0 to 1000: 1001"},
        {{"--simconnect-version", "-3"}, "--simconnect-version wants a whole number from 0 to 1000: -3"},
    };
    for (const Case& c : cases) {
        // Brackets around each argument keep empty ones visible in a failure message: --out with
        // an empty value prints as [--out][].
        std::string line;
        for (const std::string& a : c.args) line += "[" + a + "]";
        Parsed p = parse(c.args);
        EXPECT_FALSE(p.ok) << line;
        EXPECT_EQ(p.error, c.error) << line;
        // A good line must still parse right after each bad one, so a failed parse may leave no
        // state behind in the process.
        EXPECT_TRUE(parse({"--frames", "3"}).ok) << "after " << line;
    }
}

TEST(HostOptions, UsageNamesEveryOption) {
    const std::string usage = host::kUsage;
    // The two spaces before and the one after each name tie the match to a whole option word in
    // the usage layout. Changing that indentation, or putting a line break straight after a name,
    // fails the test.
    for (const char* name : {"--module", "--panel", "--scenario", "--frames", "--out", "--log", "--trace",
                             "--audio-out", "--dump-sdk", "--realtime", "--simconnect-version", "--companion",
                             "--documents", "--sim-dir", "--help"})
        EXPECT_NE(usage.find(std::string("  ") + name + " "), std::string::npos) << name;
}
