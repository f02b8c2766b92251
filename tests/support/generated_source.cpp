/*
 * Runs a generator script with python3 into a temporary file and expects its output to equal the
 * committed source exactly. The script and committed paths are both relative to the source tree.
 */
#include "support/generated_source.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string slurp(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

void expect_generated_source_current(const char* script, const char* committed) {
    const char* python = "/usr/bin/python3";
    if (access(python, X_OK) != 0) GTEST_SKIP() << "no " << python;
    std::string source = JEXA_SOURCE_DIR;
    char out[] = "/tmp/generated_source_XXXXXX";
    // mkstemp creates the file and writes its unique name into out; the script opens that path
    // itself, so the descriptor is closed at once.
    int fd = mkstemp(out);
    ASSERT_GE(fd, 0);
    close(fd);
    std::string cmd = std::string(python) + " " + source + "/" + script + " " + out;
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    std::string fresh = slurp(out);
    std::remove(out);
    EXPECT_EQ(fresh, slurp(source + "/" + committed));
}
