#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "support/sim_run.h"

namespace {

using sim_run::read_file;

// The generator checks each family's shape rules and writes nothing when one fails, so a current source is
// also one whose tables keep them.
TEST(PerfTables, GeneratedSourceIsCurrent) {
    const char* python = "/usr/bin/python3";
    if (access(python, X_OK) != 0) GTEST_SKIP() << "no " << python;
    std::string source = JEXA_SOURCE_DIR;
    char out[] = "/tmp/perf_tables_XXXXXX";
    int fd = mkstemp(out);
    ASSERT_GE(fd, 0);
    close(fd);
    std::string cmd = std::string(python) + " " + source + "/scripts/gen_perf_tables.py " + out;
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    std::string fresh = read_file(out);
    std::remove(out);
    EXPECT_EQ(fresh, read_file(source + "/src/perf/perf_tables.cpp"));
}

}  // namespace
