// The shared scenario runs: one folder for the same inputs and another for any input changed, each published
// whole, and a failed run reported to every test that asks for it.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "support/sim_run.h"

namespace {

namespace fs = std::filesystem;

// Short and its own: no other test asks for these runs.
const std::string kShort = "at 0 token 60 1.0   # the shared runs' own test\nat 2 key-event 66069 0\n";

TEST(SharedRun, TheSameInputsShareAFolderAndEachChangedInputHasItsOwn) {
    const sim_run::RunInputs base{kShort, 4, "", sim_run::kSystemOnly};
    // Each copy gets one change below, so a different folder can be put down to that input alone.
    sim_run::RunInputs more_frames = base, other_args = base, other_panel = base, with_file = base, other_text = base;
    more_frames.frames = 5;
    other_args.args = "--dump-sdk '@RUN@/sdk.bin' --companion";
    other_panel.panel = "panel_2d.cfg";
    with_file.documents.emplace_back("Shared Run/note.txt", "kept");
    other_text.scenario += "at 3 key-event 66069 0\n";
    // This reference is used again after later shared_run calls, so stored results must keep their
    // address as more runs are added.
    const sim_run::Shared& first = sim_run::shared_run(base);
    ASSERT_EQ(first.status, 0) << first.problem;
    // Asking twice in one process returns the same object; the copied inputs on the next line show
    // that the match goes by content, not by address.
    EXPECT_EQ(&sim_run::shared_run(base), &first);
    EXPECT_EQ(sim_run::shared_run(sim_run::RunInputs(base)).dir, first.dir) << "a copy of the inputs";
    EXPECT_TRUE(fs::exists(first.dir / "status"));
    EXPECT_FALSE(fs::exists(first.ran_in)) << "published by renaming its whole folder";
    EXPECT_NE(first.log().find("frame 2: "), std::string::npos);
    // With 4 frames the log stops before frame 5; the run with 5 frames must reach it, as checked
    // at the end.
    EXPECT_EQ(first.log().find("frame 5: "), std::string::npos);

    // Seeded with the base folder, so a failed insert exposes a clash with the base or between two
    // changed runs.
    std::set<fs::path> folders{first.dir};
    for (const sim_run::RunInputs* changed : {&more_frames, &other_args, &other_panel, &with_file, &other_text}) {
        const sim_run::Shared& run = sim_run::shared_run(*changed);
        ASSERT_EQ(run.status, 0) << run.problem;
        EXPECT_TRUE(folders.insert(run.dir).second) << run.dir;
    }
    EXPECT_EQ(sim_run::shared_run(with_file).file("Documents/Shared Run/note.txt"), "kept");
    EXPECT_FALSE(fs::exists(first.dir / "Documents/Shared Run/note.txt"));
    EXPECT_EQ(sim_run::shared_run(other_args).file("sdk.bin").empty(), false) << "@RUN@ names the run's folder";
    EXPECT_NE(sim_run::shared_run(more_frames).log().find("frame 5: "), std::string::npos);
}

TEST(SharedRun, AFailedRunIsReportedToEveryTestThatAsks) {
    // The bad line fails the whole scenario at parsing, which gives a non-zero status and a
    // problem text naming the command.
    const sim_run::RunInputs broken{kShort + "at 3 no-such-command 1\n", 4, "", sim_run::kSystemOnly};
    const sim_run::Shared& run = sim_run::shared_run(broken);
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.problem.find("no-such-command"), std::string::npos) << run.problem;
    EXPECT_TRUE(fs::exists(run.dir / "status")) << "published, so that other processes read the failure";
    // Another process reads the published folder: its status and its standard error say the same.
    EXPECT_EQ(std::stoi(run.file("status")), run.status);
    EXPECT_NE(run.file("stderr.txt").find("no-such-command"), std::string::npos);
}

TEST(SharedRun, TheLogUpToAFrameKeepsItsLinesInOrder) {
    // Frame numbers have to be compared as numbers: a limit of 14 keeps frame 14 but not 140.
    // Frame 3 stands after later frames and is still kept, so reading cannot stop at the first
    // frame past the limit. The line without a frame number is dropped even at 200.
    const std::string log = "frame 1: a\nframe 14: b\nframe 15: c\nframe 140: d\nnot a frame line\nframe 3: e\n";
    struct Case {
        int frame;
        const char* kept;
    };
    for (const Case& c : {Case{0, ""}, Case{1, "frame 1: a\n"}, Case{14, "frame 1: a\nframe 14: b\nframe 3: e\n"},
                          Case{200, "frame 1: a\nframe 14: b\nframe 15: c\nframe 140: d\nframe 3: e\n"}})
        EXPECT_EQ(sim_run::log_until(log, c.frame), c.kept) << c.frame;
}

}  // namespace
