// A generator script under scripts/ run into a temporary file, for the tests that check a committed
// generated source is current.
#pragma once
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "support/sim_run.h"

// The script's fresh output; an empty string (and a failure) when it does not run. Skips without python3.
inline std::string generated_source(const std::string& script) {
    const char* python = "/usr/bin/python3";
    if (access(python, X_OK) != 0) return {};
    char out[] = "/tmp/generated_source_XXXXXX";
    int fd = mkstemp(out);
    if (fd < 0) return {};
    close(fd);
    std::string cmd = std::string(python) + " " + JEXA_SOURCE_DIR + "/scripts/" + script + " " + out;
    int status = std::system(cmd.c_str());
    std::string fresh = sim_run::read_file(out);
    std::remove(out);
    EXPECT_EQ(status, 0) << script;
    return fresh;
}

// The committed source beside the generator's output.
inline void expect_generated_source_current(const std::string& script, const std::string& committed) {
    if (access("/usr/bin/python3", X_OK) != 0) GTEST_SKIP() << "no python3";
    EXPECT_EQ(generated_source(script), sim_run::read_file(std::string(JEXA_SOURCE_DIR) + "/" + committed));
}
